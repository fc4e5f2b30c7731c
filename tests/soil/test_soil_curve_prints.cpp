// The parameter print of a version-1 layer and the soil curve table: line
// counts, labels, the rounding of flags, the header and the curve lines.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "soil/curves/soil_curve_prints.h"
#include "soil/soil_curve_capture.h"

namespace zanto {
namespace {

std::vector<std::string> prints_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class SoilCurvePrints : public SoilCurveTest {};

TEST_F(SoilCurvePrints, ParameterPrintOfEachSoil) {
  struct Case {
    const char* name;
    int isoil, iload;
    std::size_t lines;  // blank, 7 header lines, blank, the section
    std::vector<std::string> expected;
    int ierr;
  };
  const Case cases[] = {
      {"soft clay: 7 + 23 lines", 1, 2, 32,
       {"  Soil Type          : SoftClay", "  Load Type          : Cyclic  ",
        "  Depth              :        5.000", "  Average Soil Weight:    17810.000",
        "  iPlug   :            1", "  IDyn    :            1", "  NCyc    :           10",
        "  sPeak   :       24.000"},
       0},
      {"sand: 21 lines", 3, 1, 30, {"  Soil Type          : Sand    ", "  Plim     :      20.000"}, 0},
      {"silt: 27 lines", 4, 1, 36, {"  Soil Type          : Silt    ", "  sPeak    :      27.000"}, 0},
      {"soil type 5", 5, 1, 2, {"  *** Illegal Soil Type, iSoilTyp =       5"}, -1},
      {"load type 0", 1, 0, 2, {"  *** Illegal Load Type, iLoadTyp =       0"}, -1},
  };
  // Record word j holds j, but for the rounded flags: iPlug 0.6, FMaxUsr 55
  // (no line of its own), IDyn 1, NCyc 10.4.
  std::vector<double> rec(27);
  for (int j = 1; j <= 27; ++j) rec[static_cast<std::size_t>(j - 1)] = j;
  rec[1] = 0.6, rec[7] = 55.0, rec[8] = 1.0, rec[13] = 10.4;
  for (const Case& c : cases) {
    int ierr = 0;
    API_Soil1Pri(c.isoil, c.iload, rec.data(), "P-Y", 5.0, 2.0, 17810.0, 0.0, 0.1, 0, kLpu, ierr);
    const std::vector<std::string> lines = prints_lines(printed());
    EXPECT_EQ(ierr, c.ierr) << c.name;
    EXPECT_EQ(lines.size(), c.lines) << c.name;
    for (const std::string& e : c.expected) {
      EXPECT_NE(std::find(lines.begin(), lines.end(), e), lines.end()) << c.name << ": " << e;
    }
  }
}

TEST_F(SoilCurvePrints, CurveTable) {
  int ierr = 0;
  Pils20(-999, 0, "", 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0, nullptr, kLpu, ierr);
  EXPECT_EQ(printed(),
            "\n\n\n -------------------------  A P I  _  S O I L  ------------------------------\n"
            "\n\n"
            " Type     Dir      Ztop     Zbotm     Depth       Do    GamAvg   Np    For/Strss   "
            "Disp      F2/S2      d2       F3/S3      d3       F4/S4      d4     \n"
            "                   [m]       [m]       [m]h      [m]    [kN/m3]        [MN/MPa]    "
            "[m]     [MN/MPa]    [m]     [MN/MPa]    [m]     \n");
  // A soft-clay static lateral curve of P = 0.36 MN/m: 4 pairs printed.
  const double p = 360000.0;
  const double lateral[18] = {-p, -20.0, -p, -0.4, -0.72 * p, -0.15, -0.5 * p, -0.05, 0.0, 0.0,
                              0.5 * p, 0.05, 0.72 * p, 0.15, p, 0.4, p, 20.0};
  Pils20(1, 1, "P-Y", 2.0, 17810.0, 0.0, 3.0, -2.0, -4.0, 9, lateral, kLpu, ierr);
  EXPECT_EQ(printed(),
            " SoftClay P-Y    -2.000    -4.000     3.000     2.000    17.810   4     0.180     "
            "0.050     0.259     0.150     0.360     0.400     0.360    20.000\n");
  // A skin friction of 1e6 N/m on a 2 m pile: 1 / (2 pi) = 0.159 MPa.
  const double skin[6] = {-1e6, -0.01, 0.0, 0.0, 1e6, 0.01};
  Pils20(4, 2, "T-Z", 2.0, 17810.0, 0.0, 3.0, -2.0, -4.0, 3, skin, kLpu, ierr);
  EXPECT_EQ(printed(),
            " Silt     T-Z    -2.000    -4.000     3.000     2.000    17.810   1     0.159     "
            "0.010\n");
  // A stored tip curve: two tension points, the origin, six compression points.
  const double tip[18] = {-1e-6, -2.0, -1e-6, -2e-9, 0.0, 0.0, 0.25e6, 0.002, 0.5e6, 0.013,
                          0.75e6, 0.042, 0.9e6, 0.073, 1e6, 0.1, 1e6, 10.0};
  Pils20(3, 1, "Q-Z", 1.0, 19810.0, 0.0, 3.0, -2.0, -4.0, 9, tip, kLpu, ierr);
  const std::string line = printed();
  EXPECT_EQ(line.substr(0, 67), " Sand     Q-Z    -2.000    -4.000     3.000     1.000    19.810   6");
  EXPECT_EQ(ierr, 0);
  Pils20(7, 1, "P-Y", 2.0, 17810.0, 0.0, 3.0, -2.0, -4.0, 9, lateral, kLpu, ierr);
  EXPECT_EQ(printed(), "\n  *** Illegal Soil Type, iSoilTyp =       7\n");
  EXPECT_EQ(ierr, -1);
}

}  // namespace
}  // namespace zanto
