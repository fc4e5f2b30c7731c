// Additional material data: user-defined fracture lists, steel grades and
// nonlinear-elastic points.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "print/material_data_prints.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

// printed() hands over the text since its last call, so each check sees just the prints made in
// between.
class MaterialData : public TerminalTest {};

TEST_F(MaterialData, FractureListOfSevenElementsAndSingleElementRecord) {
  const int mx = 12;
  std::vector<double> t(2 * mx, 0.0);
  // A negative first value is a list of that many elements, whose internal numbers start at the
  // fourth value; 3 + 7 = 10 values fit in the record of 12. The second value is the criterion,
  // with 0 printed as JustCut.
  t[0] = -7, t[1] = 0;
  for (int k = 0; k < 7; ++k) t[3 + k] = k + 1;
  // A positive first value is the element itself: internal number 3 prints as 103. Criterion 1
  // also uses the third value, the time 2.5.
  t[mx] = 3, t[mx + 1] = 1, t[mx + 2] = 2.5;
  std::vector<std::int32_t> melex = {101, 102, 103, 104, 105, 106, 107};
  int ierr = 0;
  Pri_UserFrac(2, melex.data(), t.data(), mx, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, 0);
  // The whole text is compared, which fixes the wrap after five elements and shows that the time
  // line belongs to the second record alone.
  EXPECT_EQ(printed(),
            "           Fracture Criteria:  JustCut       \n"
            "           For following element(s):\n"
            "                                     101       102       103       104       105\n"
            "                                     106       107\n"
            "           Fracture Criteria:  Time          \n"
            "           Actual Time      :    2.500\n"
            "           For following element(s):\n"
            "                                     103\n");
}

TEST_F(MaterialData, SteelGradeLabels) {
  const int mx = 28;
  const double grades[] = {-1, 0, -4, 3};
  std::vector<double> h(4 * mx, 0.0);
  // The grade is the 25th value of each material's record of 28. Zero and the negative codes give
  // UserDefined, while 3 gives S355.
  for (int m = 0; m < 4; ++m) h[m * mx + 24] = grades[m];
  const std::int32_t mexmat[] = {1, 2, 3, 4};
  const std::int32_t matyp[] = {1, 1, 1, 1};
  int ierr = 0;
  Pri_StrainMod(4, mexmat, h.data(), mx, matyp, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, 0);
  const std::string out = printed();
  EXPECT_NE(out.find("       1    UserDefined"), std::string::npos) << out;
  EXPECT_NE(out.find("       2    UserDefined"), std::string::npos);
  EXPECT_NE(out.find("       3    UserDefined"), std::string::npos);
  EXPECT_NE(out.find("       4    S355       "), std::string::npos);
  // A positive code without a label is a failure; ierr was 0 before, so the -1 comes from this
  // second call.
  h[24] = 7;
  Pri_StrainMod(4, mexmat, h.data(), mx, matyp, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, -1);
}

TEST_F(MaterialData, NonlinearElasticPointsOnlyForCodeMinus4) {
  const int mx = 12;
  std::vector<double> v(2 * mx, 0.0);
  // The sixth value is the code, the seventh the number of points, and the pairs follow: two
  // points end at index 10, within the record of 12.
  v[5] = -4, v[6] = 2, v[7] = 0.001, v[8] = 2.0e8, v[9] = 0.002, v[10] = 3.0e8;
  // The code -3 must keep material 6 out of the table altogether.
  v[mx + 5] = -3;
  const std::int32_t mexmat[] = {5, 6};
  const std::int32_t matyp[] = {1, 1};
  int ierr = 0;
  Pri_NLElast1(2, mexmat, v.data(), matyp, mx, kUnitTerminalOut, ierr);
  const std::string out = printed();
  EXPECT_NE(out.find("       5          2\n"
                     "                         1.000E-03     2.000E+08\n"
                     "                         2.000E-03     3.000E+08\n"),
            std::string::npos)
      << out;
  EXPECT_EQ(out.find("       6 "), std::string::npos);
}

}  // namespace
}  // namespace zanto
