// The hydrodynamic and aerodynamic input: input of the parts this build
// does not carry is refused, naming the routine, before anything is written.
#include <gtest/gtest.h>

#include <string>

#include "loads/hydro/hydro_aero_input.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

class HydroAeroInput : public SizingDeck {};

TEST_F(HydroAeroInput, InputOfLaterPartsIsRefused) {
  struct Case {
    const char* deck;
    const char* count;  // a count of the sizing pass set to 1 ("" none)
    const char* routine;
  };
  const Case cases[] = {
      {"", "IRRWSW", "LoaI07_00"},
      {"", "nCoeff", "Pro_Coeffs"},
      {"W_COEFFS 1 1\n", "", "Pro_Coeffs"},
  };
  for (const Case& c : cases) {
    start_up();
    read(c.deck);
    if (*c.count != '\0') set_param(c.count, 1);
    int ierr = 0;
    Pro_Hydro_and_Aero(iwa(), rwa(), first(), last(), kPrint, ierr);
    EXPECT_EQ(ierr, -1) << c.deck << c.count;
    const std::string out = print_file();
    EXPECT_NE(out.find(std::string(c.routine) + " is not available in this build"),
              std::string::npos)
        << c.deck << c.count << out;
    EXPECT_NE(out.find("*** ERROR IN Pro_Hydro_and_Aero ***"), std::string::npos);
  }
}

}  // namespace
}  // namespace zanto
