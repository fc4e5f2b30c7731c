// Cross-section checks: the first illegal value of tubes, I-profiles and
// boxes with its printed report, general beams judged against their area,
// and the use flags of the geometries.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/section_checks.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using RV = std::vector<double>;

class SectionChecks : public TerminalTest {};

TEST_F(SectionChecks, TubeIAndBox) {
  struct Case {
    int type;
    RV params;
    std::string text;  // trimmed
    int ierr;
  };
  // Parameters are numbered from 1, so Do is params[1]. The type 2 row has zeros at 2 and 4, and
  // the lower one is named. The last two rows show zeros that are accepted: the sixth value of
  // type 3, and all values of type 9.
  const Case cases[] = {
      {1, {0, 0, 0.02, 0, 0, 0}, " Illegal Parameter :  Do", -1},
      {1, {0, 0.5, 0.02, 0, 0, 0}, "OK  :)", 0},
      {2, {1, 0, 1, 0, 1, 1}, " Illegal Parameter :  T_Web", -1},
      {3, {1, 1, 1, 1, 1, 0}, "OK  :)", 0},
      {9, {0, 0, 0, 0, 0, 0}, "OK  :)", 0},
  };
  for (const Case& c : cases) {
    std::string text;
    int ierr = 0;
    GeoCheck(c.params.data(), c.type, text, 0, 6, ierr);
    // The text comes back blank-padded to 40 characters, so trailing blanks are cut before
    // comparing.
    EXPECT_EQ(text.size(), 40u);
    EXPECT_EQ(text.substr(0, text.find_last_not_of(' ') + 1), c.text);
    EXPECT_EQ(ierr, c.ierr);
  }
  // Read once after the loop, so this holds the reports of all the cases together.
  const std::string out = printed();
  EXPECT_NE(out.find("\n\n   Illegal parameter no  2 :  Do         \n"), std::string::npos) << out;
  EXPECT_NE(out.find("   Par   2   Do          :         0.00000\n"), std::string::npos) << out;
  EXPECT_NE(out.find("   Par   3   Thickness   :         0.02000\n"), std::string::npos);
  EXPECT_NE(out.find("\n*** ERROR IN GeoCheck ***\n"), std::string::npos);
  // Only the first of the two zero I-profile values is reported.
  EXPECT_EQ(out.find("Illegal parameter no  4"), std::string::npos);
}

TEST_F(SectionChecks, GeneralBeamAgainstItsArea) {
  // p[0] is the area and p[1] the torsional stiffness, judged by their ratio: 1e-12 / 1 fails,
  // while 1e-12 / 1e-3 = 1e-9 passes.
  RV p = {1, 1e-12, 1, 1, 0, 1, 1, 1, 1, 1};
  std::string text;
  int ierr = 0;
  GeoCheck(p.data(), 4, text, 0, 6, ierr);
  EXPECT_EQ(text, " Torsional Stiffness  / Area too small  ");
  EXPECT_EQ(ierr, -1);
  p[0] = 1e-3;
  ierr = 0;
  GeoCheck(p.data(), 4, text, 0, 6, ierr);
  EXPECT_EQ(text, "OK" + std::string(38, ' '));
  EXPECT_EQ(ierr, 0);
  // Drops the GeoCheck output, so that the next capture begins with the PRIGBM table.
  printed();
  PRIGBM(p.data(), 0, 6);
  EXPECT_EQ(printed().substr(0, 35), " Area                :   0.100E-02\n");
}

TEST(GeometryUse, FlagsAndCount) {
  const std::vector<std::int32_t> melgeo = {2, 0, 2, 3};
  // The 9s show that every flag gets written. Geometries 2 and 3 are referenced and get 0, while 1
  // and 4 get 1; the 0 entry in melgeo refers to none.
  std::vector<std::int32_t> flag(4, 9);
  int nused = -1;
  GEOUSE(melgeo.data(), 4, 4, flag.data(), nused);
  EXPECT_EQ(flag, (std::vector<std::int32_t>{1, 0, 0, 1}));
  EXPECT_EQ(nused, 2);
  // With no elements the count keeps its earlier 2.
  GEOUSE(melgeo.data(), 0, 4, flag.data(), nused);
  EXPECT_EQ(nused, 2);
}

}  // namespace
}  // namespace zanto
