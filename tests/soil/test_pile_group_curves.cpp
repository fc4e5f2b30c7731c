// The pile-group modification of the version-0 curves: the switch, the
// force and displacement factors with their limits, the liquefaction cut,
// and the refusals, one table through the curve of a layer; the SU check
// that ends the run on its own.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/process.h"
#include "soil/curves/soil_curve_generation.h"
#include "soil/soil_curve_capture.h"

namespace zanto {
namespace {

// Soil-material buffers (value j is word j + 2 of the material column).
std::vector<double> group_clay_buffer(double su, double qplim) {
  return {18000.0, 1.0, su, 0.01, 0.5, 0.8, qplim, 0.0, 0.0, 0.0, 0.0, 1.0, 1.0, 0.0, 0.0, 20.0,
          0.0,     0.0, 0.0, 0.0, 0.0};
}
std::vector<double> group_sand_buffer() {
  return {19810.0, 1.0, 30.0, 25.0, 0.0, 1e7, 0.0, 0.0, 0.0, 0.0, 1.0, 1.0, 0.0, 0.0, 0.0, 0.0};
}

struct GroupCurve {
  int ierr = 0, npts = 0;
  std::array<double, 60> c{};
};

GroupCurve group_curve(int soil, const char* label, std::vector<double> par,
                       const std::array<double, 20>& group) {
  GroupCurve g;
  API_Soil(soil, 1, par.data(), label, 5.0, 1.0, 18000.0, 0.0, g.npts, g.c.data(), kUnitPrint,
           g.ierr, 0.05, group.data());
  return g;
}

class PileGroupCurves : public SoilCurveTest {};

TEST_F(PileGroupCurves, ScaleTheStoredCurveByTheLimitedFactors) {
  struct Case {
    const char* name;
    int soil;
    const char* label;
    std::vector<double> par;
    std::array<double, 20> group;
    double force_factor;  // expected ratio of the last force to the single-pile curve
    double disp_factor;   // and of the last displacement
    int failed;           // 1: the curve fails
    const char* print;
  };
  // Group words: 1 S, 2 r, 3 n, 4 k, 5 kval, 6 row, 7 tip cap, 8/9 dynamic
  // switches, 10-12 corrections, 13 correction model, 14-18 T, beta, G, nu,
  // rho, 19 phi, 20 liquefaction.
  auto words = [](std::initializer_list<std::pair<int, double>> set) {
    std::array<double, 20> g{};
    g[1] = 3.0, g[2] = 4.0, g[5] = 1.0, g[17] = 1800.0, g[18] = 35.0;
    for (const auto& [w, v] : set) g[static_cast<std::size_t>(w - 1)] = v;
    return g;
  };
  const std::vector<Case> cases = {
      {"word 1 at 1e-8: off", 1, "P-Y", group_clay_buffer(50000.0, 0.0), words({{1, 1e-8}}), 1.0,
       1.0, 0, ""},
      // R = 0.397 ln 3 + 0.221 = 0.65715; E = 1 (S tiny against yc).
      {"word 1 at 2e-8: on", 1, "P-Y", group_clay_buffer(50000.0, 0.0), words({{1, 2e-8}}),
       0.65715, 1.0, 0, "PGLTMF= 0.657E+00  PGDMF= 0.100E+01"},
      // Row 2 with r 7.7333: R 0.96; E 1 - 0.35 exp(-9) = 0.99996; V held at
      // 1.25: PGLTMF 1.2 survives the stiff-clay limit 1.25, FF = 1.
      {"stiff clay PGLTMF 1.2: force factor 1", 2, "P-Y", group_clay_buffer(150000.0, 0.0),
       words({{1, 0.5}, {2, 7.73333}, {6, 2.0}, {10, 1.0}, {13, 1.0}}), 1.0, 1.0, 0,
       "PGLTMF= 0.120E+01"},
      // Row 2 with r 5.3333: R 0.6, E 1: liquefiable sand cuts it to 0.01.
      {"liquefiable sand: 0.6 becomes 0.01", 3, "P-Y", group_sand_buffer(),
       words({{1, 1e-3}, {2, 5.33333}, {6, 2.0}, {20, 1.0}}), 0.01, 1.0, 0,
       "\n  *** WARNING: LIQUFACTION RISK IN SAND LAYER***\n\n"
       "  *** SOIL RESISTANCE MIGHT BE TOO LOW ***\n"},
      // Twenty piles 0.01 m apart: 1 + 19 sqrt(1/6) (about 1) = 8.76, held at 4.5.
      {"dynamic displacement factor held at 4.5", 1, "P-Y", group_clay_buffer(50000.0, 0.0),
       words({{1, 0.01}, {3, 20.0}, {8, 1.0}}), 1.0, 4.5, 0, "PGLTMF= 0.100E+01  PGDMF= 0.450E+01"},
      {"clay tip without QPLIM", 1, "Q-Z", group_clay_buffer(50000.0, 0.0), words({{1, 1.0}}), 0.0,
       0.0, 1,
       "  *** API 93  CODE: ERROR IN TIP RESISTANCE DATAIERR=    1\n\n"
       "  *** ERROR IN API_PilGrp ***\n\n  *** ERROR IN API_Soil ***\n"},
      {"row option 5: refused", 1, "P-Y", group_clay_buffer(50000.0, 0.0),
       words({{1, 1.0}, {6, 5.0}}), 0.0, 0.0, 1,
       "  *** Illegal Pile-Group Data for SoftClay, row option   =       5\n\n"
       "  *** ERROR IN API_PilGrp ***\n"},
      {"clay axial option 3: refused", 1, "T-Z", group_clay_buffer(50000.0, 0.0),
       words({{1, 1.0}, {4, 3.0}}), 0.0, 0.0, 1,
       "  *** Illegal Pile-Group Data for SoftClay, axial option =       3\n"},
      {"dynamic factor without density: refused", 3, "T-Z", group_sand_buffer(),
       words({{1, 1.0}, {9, 1.0}, {18, 0.0}}), 0.0, 0.0, 1,
       "  *** Illegal Pile-Group Data for Sand, dynamic factor without soil density ="},
  };
  for (const Case& c : cases) {
    const std::array<double, 20> none{};
    const GroupCurve single = group_curve(c.soil, c.label, c.par, none);
    ASSERT_EQ(single.ierr, 0) << c.name;
    printed();
    const GroupCurve grouped = group_curve(c.soil, c.label, c.par, c.group);
    const std::string print = printed();
    const std::string term = screen();
    if (c.failed != 0) {
      EXPECT_LT(grouped.ierr, 0) << c.name;
    } else {
      ASSERT_EQ(grouped.ierr, 0) << c.name << print;
      ASSERT_EQ(grouped.npts, single.npts) << c.name;
      const int last = single.npts - 1;
      EXPECT_NEAR(grouped.c[2 * last] / single.c[2 * last], c.force_factor, 2e-5) << c.name;
      EXPECT_NEAR(grouped.c[2 * last + 1] / single.c[2 * last + 1], c.disp_factor, 1e-12) << c.name;
    }
    if (std::string(c.name) == "word 1 at 2e-8: on") {
      // The factor data (n 4 first) and the factors applied, on the terminal.
      EXPECT_TRUE(soil_has(term, "\n\n PGF-CLAY :  Contents of Data2  \n"
                                 " Data2 parameter no:  1 :    0.400E+01\n"))
          << term;
      EXPECT_TRUE(soil_has(term, " ForceFac, DispFac and Depth: 0.657E+00 0.100E+01 0.500E+01\n"))
          << term;
    }
    if (*c.print != '\0') {
      EXPECT_TRUE(soil_has(print, c.print)) << c.name << "\n" << print;
    }
  }
}

[[noreturn]] void group_curves_stop(int code) {
  throw std::runtime_error("stop " + std::to_string(code));
}

TEST_F(PileGroupCurves, SoftClayStrongerThanTheLimitEndsTheRun) {
  std::array<double, 20> group{};
  group[0] = 1.0, group[1] = 3.0, group[2] = 4.0, group[5] = 1.0;
  set_stop_hook(group_curves_stop);
  bool stopped = false;
  try {
    group_curve(1, "P-Y", group_clay_buffer(150000.0, 0.0), group);
  } catch (const std::runtime_error&) {
    stopped = true;
  }
  set_stop_hook(nullptr);
  EXPECT_TRUE(stopped);
  EXPECT_TRUE(soil_has(printed(),
                       "\n  *** API CODE93: ERROE IN USING SOFT CLAY APPROACH        ERROR "
                       "REFERS.TO:SOIL TYPE SELECTION OR SUSTIF VALUE\n"));
}

}  // namespace
}  // namespace zanto
