// The hydrodynamic and aerodynamic input of a model without any, and its
// refusal of such input.
#include <gtest/gtest.h>

#include <string>

#include "loads/hydro/hydro_aero_input.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

class HydroAeroInput : public SizingDeck {};

TEST_F(HydroAeroInput, OnlyAModelWithoutHydroOrAeroInputPasses) {
  struct Case {
    const char* deck;
    const char* count;  // a count of the sizing pass set to 1 ("" none)
    int status;
  };
  const Case cases[] = {
      {"", "", 0},
      {"", "nWavData", -1},
      {"", "nPipFlow", -1},
      {"", "IRRWSW", -1},
      {"HYDROPAR 1 1.0\n", "", -1},
      {"W_COEFFS 1 1\n", "", -1},
  };
  for (const Case& c : cases) {
    start_up();
    read(c.deck);
    if (*c.count != '\0') set_param(c.count, 1);
    int ierr = 0;
    Pro_Hydro_and_Aero(iwa(), rwa(), first(), last(), kPrint, ierr);
    EXPECT_EQ(ierr, c.status) << c.deck << c.count;
    EXPECT_EQ(print_file().find("Pro_Hydro_and_Aero is not available in this build") !=
                  std::string::npos,
              c.status != 0)
        << c.deck << c.count;
  }
}

}  // namespace
}  // namespace zanto
