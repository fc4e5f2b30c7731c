// Set-up of the shell super-elements: the module's input area of each one,
// then the module's driver.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/named_array_register.h"
#include "elements/superelement/superelement_setup.h"
#include "support/booked_arrays.h"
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

TEST_F(SuperElementSetUp, InputAreaIsBuiltThenTheDriverIsReached) {
  // One vertical pipe beam of 10 length units.
  const int mxgepr = param("MXGEPR"), mxmapr = param("MXMAPR");
  set_param("NEL", 1);
  std::vector<double> geo(static_cast<std::size_t>(mxgepr), 0.0);
  geo[1] = 1.0;  // a pipe without wall thickness: its mesh has no plate
  book_filled(iwa(), rwa(), "TCRGEO", geo, kPrint);
  book_filled(iwa(), rwa(), "TMAPA", std::vector<double>(static_cast<std::size_t>(mxmapr), 1.0),
              kPrint);
  book_filled(iwa(), rwa(), "TCOORD", std::vector<double>{0, 0, 0, 0, 0, 10}, kPrint);
  for (const auto& [name, values] :
       std::vector<std::pair<std::string_view, std::vector<std::int32_t>>>{
           {"MELTYP", {15}}, {"MELEX", {5}},    {"MELMAT", {1}},     {"MELGEO", {1}},
           {"MGETYP", {1}},  {"MNPC", {1, 2}},  {"MPMNPC", {1, 3}},  {"MNPEX", {1, 2}}})
    book_filled(iwa(), rwa(), name, values, kPrint);
  EXPECT_EQ(run(1), -1);
  const std::string printed = print_file();
  EXPECT_EQ(printed.find("KMB010"), std::string::npos) << printed;
  // The driver is entered and reports its failure (the transfer finds no
  // plate thickness for the shells of this bare beam).
  EXPECT_NE(printed.find("  ========  K O M B R A    A N A L Y S I S\n      F A I L E D    ========\n"),
            std::string::npos)
      << printed;
  EXPECT_NE(terminal().find(" ------- Entering KOMBRA -------- "), std::string::npos);
  EXPECT_EQ(printed.substr(printed.size() - 24), "*** ERROR IN KMB000 ***\n");
}

TEST_F(SuperElementSetUp, AModelWithoutTheParentsArraysFails) {
  EXPECT_EQ(run(2), -1);
  EXPECT_EQ(print_file(), "*** ERROR IN KMB010 ***\n*** ERROR IN KMB000 ***\n");
  EXPECT_EQ(terminal(), "");
}

TEST_F(SuperElementSetUp, ASuperElementWithoutElementFails) {
  EXPECT_EQ(run(0), -1);
  EXPECT_EQ(print_file(), "*** ERROR IN KMB000 ***\n");
}

}  // namespace
}  // namespace zanto
