// Set-up of the shell super-elements while the module is not part of the
// build.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "data/named_array_register.h"
#include "elements/superelement/superelement_setup.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

class SuperElementSetUp : public SizingDeck {
 protected:
  int run(std::int32_t element) {
    set_param("NELSUB", 1);
    std::int32_t e = 0, at = 0;
    ARBOOK(iwa(), "MELSUB", at, 1, "STRU", "IN", kPrint, e);
    iwa()[at - 1] = element;
    ARBOOK(iwa(), "MPSUB", at, 2, "STRU", "IN", kPrint, e);
    ARBOOK(iwa(), "MPSUB2", at, 2, "STRU", "IN", kPrint, e);
    ARBOOK(iwa(), "MELMOD", at, 3, "STRU", "IN", kPrint, e);
    EXPECT_EQ(e, 0);
    int ierr = 0;
    KMB000(iwa(), rwa(), kPrint, ierr);
    return ierr;
  }
};

TEST_F(SuperElementSetUp, FailsWhereTheModuleIsNeeded) {
  EXPECT_EQ(run(2), -1);
  const std::string printed = print_file();
  EXPECT_NE(printed.find("KMB010 is not available in this build"), std::string::npos);
  EXPECT_EQ(printed.substr(printed.size() - 24), "*** ERROR IN KMB000 ***\n");
  EXPECT_EQ(terminal(), "");
}

TEST_F(SuperElementSetUp, ASuperElementWithoutElementFails) {
  EXPECT_EQ(run(0), -1);
  EXPECT_EQ(print_file(), "*** ERROR IN KMB000 ***\n");
}

}  // namespace
}  // namespace zanto
