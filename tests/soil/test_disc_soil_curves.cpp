// The code-98 curves of the disc soil materials: one table of cases through
// the dispatcher (the stored table, its messages) and, for the limits and
// defaults the builders write into their record, through the builders.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "soil/curves/api93_curves.h"
#include "soil/curves/disc_soil_curves.h"
#include "soil/soil_curve_capture.h"

namespace zanto {
namespace {

constexpr double d32(double x) { return static_cast<double>(static_cast<float>(x)); }

// Clay: unit weight, iPlug, c, phi', delta', nu, w, m, OCR, IDyn, -, fRho,
// rLamda, rLamdas, NCyc, ICycdf, G, PlI, r, QPLim.
std::vector<double> disc_clay() {
  return {18000.0, 1.0, 50000.0, 30.0, 20.0, 0.4, 0.9, 0.0, 1.0, 0.0,
          0.0,     0.0, 1.0,     1.0,  0.0,  0.0, 0.0, 20.0, 0.8, 0.0};
}
// Sand: unit weight, iPlug, phi, delta, nu, w, m, OCR, K0, IDyn, liquefaction,
// fRho, rLamda, rLamdas, NCyc, ICycdf, G, PlI, r, QPLim.
std::vector<double> disc_sand() {
  return {19810.0, 1.0, 35.0, 25.0, 0.33, 0.9, 0.0, 1.0, 0.0, 0.0,
          0.0,     0.0, 1.0,  1.0,  0.0,  0.0, 0.0, 20.0, 0.8, 0.0};
}

struct DiscIn {
  int soil = 1, load = 1;
  const char* ctype = "P-Y";
  double depth = 5.0, d = 1.0, gamavg = 18000.0;
  std::vector<double> rec;
};

struct DiscOut {
  int ierr = 0, npts = 0;
  std::vector<double> p;         // stored (force, displacement) pairs
  std::vector<double> rec;       // the builder's record after its limits
  double f(int i) const { return p[static_cast<std::size_t>(2 * i)]; }
  double u(int i) const { return p[static_cast<std::size_t>(2 * i + 1)]; }
  int first_positive() const {
    for (int i = 0; i < npts; ++i) {
      if (u(i) > 0.0) return i;
    }
    return npts;
  }
};

DiscOut disc_run(const DiscIn& in) {
  DiscOut o;
  o.p.assign(60, 0.0);
  DISK_Soil(in.soil, in.load, in.rec.data(), in.ctype, in.depth, in.d, in.gamavg, 0.0, o.npts,
            o.p.data(), kUnitPrint, o.ierr, 0.05);
  o.rec = in.rec;
  if (in.soil == 1 || in.soil == 2) {
    double raw[60];
    int n = 0, st = 0;
    const SoilLayerCurve layer{in.load == 2 ? "Cyclic  " : "Static  ", in.ctype, in.depth, in.d,
                               in.gamavg, 0.0, 0.05, 10.0 * in.d, 10.0 * in.d, nullptr, 0};
    if (in.soil == 1) {
      DISK_ClAY(o.rec.data(), layer, n, raw, st);
    } else {
      DISK_Sand(o.rec.data(), layer, n, raw, st);
    }
  }
  return o;
}

class DiscSoilCurves : public SoilCurveTest {};

TEST_F(DiscSoilCurves, FollowTheCodeAtItsLimitsAndBranches) {
  struct Case {
    const char* name;
    DiscIn in;
    std::function<double(const DiscOut&)> measure;
    double expected;
    int ierr;
    const char* print;
  };
  auto rec_word = [](int w) { return [w](const DiscOut& o) { return o.rec[static_cast<std::size_t>(w - 1)]; }; };
  auto with = [](std::vector<double> r, int w, double v) {
    r[static_cast<std::size_t>(w - 1)] = v;
    return r;
  };
  // The residual factor: the last force over the fifth (the peak) of a T-Z table.
  auto residual = [](const DiscOut& o) { return o.f(o.npts - 1) / o.f(o.npts - 3); };
  auto fifth_disp = [](const DiscOut& o) { return o.u(o.first_positive() + 4); };
  auto tip = [](const DiscOut& o) { return o.f(o.npts - 1); };
  const double pi = d32(3.1415);
  // Clay lateral peak at z = 5 D (Np 4.5), D 1, c 50 kPa, phi' 30, delta'
  // 20, OCR 1: P = 225000 N/m, K1 = (1 - s) K'; Y is raised to 0.2 D and Z
  // cut to 3.8 / Y, and as Y Z = 3.42 / 0.9 = 3.8 before, Ze Y = 3.8; with
  // m 2.2, M = 2.5: p5 = P K1 T(3.8) / (0.5 w M).
  const double ra = 30.0 * d32(3.1415) / 180.0, rb = 20.0 * d32(3.1415) / 180.0;
  const double ratio = std::cos(ra) / std::cos(rb);
  const double k1 = (1.0 - std::sqrt(1.0 - ratio * ratio)) * 0.5 * std::sin(2.0 * rb) / std::sin(ra);
  const double clay_p5 = 225000.0 * k1 * std::tanh(1.9) / (0.5 * d32(0.9) * 2.5);
  const std::vector<Case> cases = {
      {"clay P-Y peak: M = m + 0.3 = 2.5", {1, 1, "P-Y", 5.0, 1.0, 18000.0, disc_clay()}, tip,
       clay_p5, 0, ""},
      {"r 0.5 becomes 0.7", {1, 1, "T-Z", 5.0, 1.0, 18000.0, with(disc_clay(), 19, 0.5)}, residual,
       d32(0.7), 0, ""},
      {"r 0.8 stays", {1, 1, "T-Z", 5.0, 1.0, 18000.0, disc_clay()}, residual, d32(0.8), 0, ""},
      {"r 0.95 becomes 0.9", {1, 1, "T-Z", 5.0, 1.0, 18000.0, with(disc_clay(), 19, 0.95)},
       residual, d32(0.9), 0, ""},
      {"OCR 0 becomes 1", {1, 1, "P-Y", 5.0, 1.0, 18000.0, with(disc_clay(), 9, 0.0)}, rec_word(9),
       1.0, 0, ""},
      {"OCR 150 becomes 100", {1, 1, "P-Y", 5.0, 1.0, 18000.0, with(disc_clay(), 9, 150.0)},
       rec_word(9), 100.0, 0, ""},
      {"m 0 with OCR 1: 2.2", {1, 1, "P-Y", 5.0, 1.0, 18000.0, disc_clay()}, rec_word(8), d32(2.2),
       0, ""},
      {"m 0 with OCR 10: 1.5", {1, 1, "P-Y", 5.0, 1.0, 18000.0, with(disc_clay(), 9, 10.0)},
       rec_word(8), 1.5, 0, ""},
      {"m 0 with OCR 11: 1.1", {1, 1, "P-Y", 5.0, 1.0, 18000.0, with(disc_clay(), 9, 11.0)},
       rec_word(8), d32(1.1), 0, ""},
      {"w 0.5 becomes 0.75", {1, 1, "P-Y", 5.0, 1.0, 18000.0, with(disc_clay(), 7, 0.5)},
       rec_word(7), 0.75, 0, ""},
      {"clay QPLim 0: 9 c", {1, 1, "Q-Z", 5.0, 1.0, 18000.0, disc_clay()}, tip,
       9.0 * 50000.0 * pi / 4.0, 0, ""},
      // delta 25: (0.0163 625 - 0.2763 25 + 2.1543) 1e6 = 5.4343e6 Pa, below
      // sigma'v Nq = 400000 * 20.3386 at 40 m.
      {"sand QPLim 0: the fitted limit", {2, 1, "Q-Z", 40.0, 1.0, 19810.0, disc_sand()}, tip,
       5.4343e6 * pi / 4.0, 0, ""},
      // c / sigma'v = 50000 / 40950 >= 1: K1 = (1 + s) K' = 0.8923; G = 1000 c
      // / 2.8; z_m = 0.882 * 2.2 * 44615 / (0.9 G) = 0.0054 m, below 0.01 D.
      {"clay T-Z: z_m stretched to 0.01 D", {1, 1, "T-Z", 5.0, 1.0, 18000.0, disc_clay()},
       fifth_disp, d32(0.01), 0, ""},
      // G raised to 3800 m f / (Np w): z_m = 0.0009 Np D = 0.002025 m for D
      // 0.5, below min(0.005, 0.00254).
      {"sand T-Z: plateau at 2.54 mm", {2, 1, "T-Z", 2.0, 0.5, 19810.0, disc_sand()}, fifth_disp,
       d32(0.00254), 0, ""},
      {"sand T-Z, D 1: z_m = 0.0009 * 4.5 D", {2, 1, "T-Z", 2.0, 1.0, 19810.0, disc_sand()},
       fifth_disp, d32(3.8) * d32(0.9) * 4.5 / 3800.0, 0, ""},
      {"clay P-Y: 13 stored points", {1, 1, "P-Y", 5.0, 1.0, 18000.0, disc_clay()},
       [](const DiscOut& o) { return o.npts; }, 13.0, 0, ""},
      {"sand P-Y: 13 stored points", {2, 1, "P-Y", 5.0, 1.0, 19810.0, disc_sand()},
       [](const DiscOut& o) { return o.npts; }, 13.0, 0, ""},
      {"clay without strength", {1, 1, "P-Y", 5.0, 1.0, 18000.0, with(disc_clay(), 3, 0.0)},
       nullptr, 0.0, -1,
       "\n  *** DISK CODE 98: ERROR FROM PPEAK DATA IERR=    1\n\n  *** ERROR IN API_Soil ***\n"},
      {"soil type 3", {3, 1, "P-Y", 5.0, 1.0, 18000.0, disc_clay()}, nullptr, 0.0, -1,
       "\n  *** Illegal Soil Type, iSoilTyp =       3\n"},
      {"pile friction angle above the soil's", {1, 1, "P-Y", 5.0, 1.0, 18000.0,
                                                 with(disc_clay(), 5, 40.0)},
       nullptr, 0.0, -1, "*** DISK CODE 98: PILE-SOIL FRICTION ANGLE ABOVE SOIL FRICTION ANGLE"},
      {"cyclic liquefiable sand with the rate option: warning",
       {2, 2, "T-Z", 5.0, 1.0, 19810.0, with(with(disc_sand(), 10, 1.0), 11, 1.0)}, nullptr, 0.0,
       0, "*** WARNING: LIQUEFIABLE SAND LAYER, RATE EFFECT NOT APPLIED (FACTOR 1) ***"},
      {"unknown curve kind", {2, 1, "A-B", 5.0, 1.0, 19810.0, disc_sand()}, nullptr, 0.0, -1,
       "\n  **** ILLEGAL FORCE DIRECTION ****\n"},
  };
  for (const Case& c : cases) {
    const DiscOut o = disc_run(c.in);
    const std::string print = printed();
    screen();
    EXPECT_EQ(o.ierr, c.ierr) << c.name << "\n" << print;
    if (c.measure && o.ierr == 0) {
      EXPECT_NEAR(c.measure(o), c.expected, 1e-4 * std::max(1e-3, std::fabs(c.expected))) << c.name;
    }
    if (*c.print != '\0') {
      EXPECT_TRUE(soil_has(print, c.print)) << c.name << "\n" << print;
    }
  }
}

TEST(DiscSoilFactors, BearingFactorAndModulus) {
  const double d = 2.0;
  struct Case {
    const char* name;
    double z, np;
  };
  // 0.5 (5 (z + 10 D) / (10 D) + 4 (7 D + z) / (8 D)): 6.75 just below 5 D, 8.25 at 8 D.
  const Case cases[] = {{"5 D", 5 * d, 4.5},
                        {"just below 5 D", 5 * d + 1e-9, 6.75},
                        {"8 D", 8 * d, 8.25},
                        {"below 8 D", 8 * d + 1e-9, 9.0}};
  for (const Case& c : cases) EXPECT_NEAR(soil_disc_np(c.z, d), c.np, 1e-8) << c.name;
  // -0.021 42875 + 2.6795 1225 - 85.9329 35 + 761.7708 = 136.13
  EXPECT_NEAR(soil_sand_modulus(35.0, false, false), 136.13, 0.01);
  // Without the 29-degree rule the polynomial stays in force below 29.
  EXPECT_NE(soil_sand_modulus(25.0, true, false), d32(11.0072));
}

}  // namespace
}  // namespace zanto
