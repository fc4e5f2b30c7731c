// The pile manager on a model without piles, and its refusal of piles.
#include <gtest/gtest.h>

#include <string>

#include "soil/pile_manager.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

class PileManager : public SizingDeck {};

TEST_F(PileManager, ModelsWithoutPilesAreLeftAlone) {
  struct Case {
    int npile;
    int status;
  };
  for (const Case& c : {Case{0, 0}, Case{2, -1}}) {
    start_up();
    set_param("NPILE", c.npile);
    int nel = 3, nnp = 4, nge = 1, nma = 1, necc = 0, ierr = 0;
    PILEMAN(iwa(), rwa(), first(), last(), nel, nnp, nge, nma, necc, kPrint, ierr);
    EXPECT_EQ(ierr, c.status) << c.npile;
    EXPECT_EQ(nel + nnp + nge + nma + necc, 9) << c.npile;
    const std::string text = print_file();
    if (c.status == 0) {
      EXPECT_EQ(text, "");
    } else {
      EXPECT_NE(text.find("PILEMAN is not available in this build"), std::string::npos) << text;
      EXPECT_NE(text.find(" * ERROR   IN ROUTINE PILEMAN -  \n"), std::string::npos) << text;
    }
  }
}

}  // namespace
}  // namespace zanto
