// Member buckling information: column-curve labels, imperfection in per
// cent and the reduced slenderness from the row's own values.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/edit.h"
#include "print/buckling_info_print.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

class BucklingInfo : public TerminalTest {
 protected:
  // Two beams and a spring; beam 2 has no critical load.
  std::string run(double sizindef) {
    const std::int32_t melex[] = {11, 12, 13};
    const std::int32_t melso[] = {3, 1, 2};
    const std::int32_t meltyp[] = {15, 15, 18};
    const double buck[] = {2.5e6, 0.0015, 12.0, 4.0e7, 9.0e6, 0, 0, 0, 0, 0,
                           1.0e6, 0.001, 1.0, 1.0, 1.0};
    int ierr = 0;
    Pri_BuckInfo(3, melex, melso, meltyp, 5, buck, 0, nullptr, sizindef, 0.001, 0.002,
                 kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, 0);
    return printed();
  }
};

TEST_F(BucklingInfo, RowShowsPercentSlendernessAndCurve) {
  const std::string out = run(16.2);
  const double slender = std::sqrt(9.0e6 / (9.869604401089358 * 4.0e7 / (12.0 * 12.0)));
  const std::string row = Edit().x(5).i(11, 8).e(2.5e6, 12, 3).a("       0.150      12.000")
                              .f(slender, 12, 3).x(4).a(" ISO_19902  ").str();
  EXPECT_NE(out.find(row + "\n"), std::string::npos) << out;
  EXPECT_NE(out.find("Minimum Imperfection (in CINIDEF) :     0.100%\n"), std::string::npos);
  EXPECT_EQ(out.find("      12 "), std::string::npos);  // no critical load, no row
  EXPECT_EQ(out.find("      13 "), std::string::npos);  // not a beam
}

TEST_F(BucklingInfo, ColumnCurveLabels) {
  const std::pair<double, const char*> cases[] = {
      {71, " None       "}, {17, " .. UnDef .."}, {0.2, " None       "}, {70, " Chen       "},
      {0.5, " Chen       "}};  // 0.5 keeps the curve of the call before
  for (const auto& [code, label] : cases)
    EXPECT_NE(run(code).find(std::string(label) + "\n"), std::string::npos) << code;
}

TEST_F(BucklingInfo, NothingWithoutACriticalLoad) {
  const std::int32_t melex[] = {11};
  const std::int32_t melso[] = {1};
  const std::int32_t meltyp[] = {15};
  const double buck[] = {1.0e-21, 0.0015, 12.0, 4.0e7, 9.0e6};
  int ierr = 0;
  Pri_BuckInfo(1, melex, melso, meltyp, 5, buck, 0, nullptr, 16, 0, 0, kUnitTerminalOut, ierr);
  EXPECT_EQ(printed(), "");
}

}  // namespace
}  // namespace zanto
