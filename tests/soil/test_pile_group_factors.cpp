// The pile-group factor models of soft clay, stiff clay and sand: one table
// of cases through the three models, the values worked by hand in the
// comments.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "soil/curves/pile_group_factors.h"
#include "soil/soil_curve_capture.h"

namespace zanto {
namespace {

struct GroupModelIn {
  int soil = 1;  // 1 soft clay, 2 stiff clay, 3 sand
  const char* label = "P-Y";
  double s = 1.0, r = 3.0;
  int n = 4, row = 1, dynp = 0, dyna = 0, k = 0;
  double kval = 0.0, phi = 35.0;
  int tipcap = 0, corp = 0, cort = 0, corq = 0, cmod = 0;
  double rho = 1800.0;
  double k2 = 0.0, k3 = 10.0;
};

struct GroupModelOut {
  double pgltmf = 0.0, pgdmf = 0.0, t = 0.0, beta = 0.0, g = 0.0, nu = 0.0;
  int ierr = 0;
};

GroupModelOut group_model_run(const GroupModelIn& in) {
  GroupModelOut o;
  const double key[3] = {0.0, in.k2, in.k3};
  if (in.soil == 3) {
    PGMSAND(in.label, in.s, in.n, in.row, in.dynp, in.phi, in.r, o.pgltmf, o.pgdmf, in.dyna, o.ierr,
            kUnitPrint, in.tipcap, in.corp, in.cort, in.corq, in.cmod, o.t, o.beta, o.g, o.nu,
            in.rho, key);
  } else {
    auto* model = in.soil == 1 ? PGMCSOFT : PGMCSTIF;
    model(in.label, in.s, in.n, in.row, in.dynp, kUnitPrint, o.ierr, in.r, in.dyna, o.pgltmf,
          o.pgdmf, in.k, in.kval, in.tipcap, in.corp, in.cort, in.corq, in.cmod, o.t, o.beta, o.g,
          o.nu, in.rho, key);
  }
  return o;
}

class PileGroupFactors : public SoilCurveTest {};

TEST_F(PileGroupFactors, FollowTheModelsOfEachSoil) {
  struct Case {
    const char* name;
    GroupModelIn in;
    double pgltmf, pgdmf;
    int ierr;
  };
  const double e_tz = 1.0 - 0.155 * std::exp(-0.16);  // 0.86792
  const double e_qz = 1.0 - 0.35 * std::exp(-1.6);    // 0.92934
  const double pi = 3.14159265;
  GroupModelIn soft_py;                   // soft clay, P-Y, row 1, r 3
  GroupModelIn soft_tz = soft_py;
  soft_tz.label = "T-Z";
  GroupModelIn soft_tz2 = soft_tz;
  soft_tz2.r = 2.0;
  GroupModelIn soft_tz_k = soft_tz;
  soft_tz_k.k = 1, soft_tz_k.kval = 2.0;
  GroupModelIn sand_tz = soft_tz;
  sand_tz.soil = 3;
  GroupModelIn sand_tz20 = sand_tz;
  sand_tz20.phi = 20.0;
  GroupModelIn sand_qz = sand_tz;
  sand_qz.label = "Q-Z", sand_qz.r = 2.0;
  GroupModelIn clay_qz = soft_tz;
  clay_qz.label = "Q-Z", clay_qz.r = 2.0, clay_qz.k = 2, clay_qz.kval = 1.0;
  GroupModelIn clay_qz_cap = clay_qz;
  clay_qz_cap.tipcap = 1;
  GroupModelIn row2 = soft_py;
  row2.row = 2, row2.k2 = 1.0, row2.s = 0.01;
  GroupModelIn stiff_low = soft_py;
  stiff_low.soil = 2, stiff_low.row = 0, stiff_low.r = 1.2;
  GroupModelIn cmod3 = soft_py;
  cmod3.corp = 1, cmod3.cmod = 3;
  GroupModelIn single = soft_py;
  single.n = 1, single.dynp = 1;
  GroupModelIn single_axial = soft_tz;
  single_axial.n = 1, single_axial.dyna = 1;
  GroupModelIn dyn = soft_py;
  dyn.dynp = 1, dyn.n = 3, dyn.s = 20.0;
  GroupModelIn bad = soft_py;
  bad.label = "X-Z";

  // Dynamic lateral factor: omega = 2 pi / 10, Cp = sqrt(2 G (1 - nu) /
  // (rho (1 - 2 nu))) with the soft-clay defaults G 16335000, nu 0.4.
  const double omega = 2.0 * pi / 10.0;
  const double cp = std::sqrt(2.0 * 16335000.0 * 0.6 / (1800.0 * 0.2));
  const double arg = omega * 20.0 / cp;
  const double dyn_expected = 1.0 + 2.0 * std::sqrt(1.0 / 6.0) * std::exp(-0.05 * arg) * std::cos(arg);
  // Sand tip: X = tan 30 / tan 35 = 0.57735 / 0.70021 = 0.82454.
  const double sand_x = std::tan(30.0 * pi / 180.0) / std::tan(35.0 * pi / 180.0);
  // Clay tip, k 2: m = 0.5 + 0.85 exp(-0.5) = 1.01555; R = 1 / (m pi) + 0.5 = 0.81344.
  const double clay_m = 0.5 + 0.85 * std::exp(-0.5);
  const Case cases[] = {
      // R = 0.397 ln 3 + 0.221 = 0.65715; E = 1 - 0.35 = 0.65 raised to 0.8.
      {"soft clay P-Y, row 1, r 3", soft_py, 0.65715 * 0.8, 1.0, 0},
      // P(3) = 0.69620; 0.69620 * 0.86792 = 0.60425, raised to 0.7 as r > 2.5.
      {"soft clay T-Z, r 3: raised to 0.7", soft_tz, 0.7, 1.0, 0},
      // P(2) = 0.0512 - 0.6688 + 3.164 - 7.1068 + 7.7952 - 2.6878 = 0.5470.
      {"soft clay T-Z, r 2: no raise", soft_tz2, 0.5470 * e_tz, 1.0, 0},
      {"clay T-Z with k 1 and kval 2: G_t 1", soft_tz_k, 1.0, 1.0, 0},
      // R = 0.55964 + 1.62909 - 1.09512 + 0.26910 - 0.01521 - 0.00222 = 1.34528.
      {"sand T-Z, r 3, phi 35", sand_tz, 1.34528 * e_tz, 1.0, 0},
      {"sand T-Z, phi 20: R 0.85", sand_tz20, 0.85 * e_tz, 1.0, 0},
      {"sand Q-Z, phi 35: X 0.82454", sand_qz, (1.0 / (sand_x * pi) + 0.5) * e_qz, 1.0, 0},
      {"clay Q-Z, k 2", clay_qz, (1.0 / (clay_m * pi) + 0.5) * e_qz, 1.0, 0},
      {"clay Q-Z with the tip cap: 0.5", clay_qz_cap, 0.5, 1.0, 0},
      // R = 0.15 * 3 - 0.2 = 0.25; E = 1 - 0.35 exp(-18000) = 1.
      {"soft clay P-Y, row 2", row2, 0.25, 1.0, 0},
      // R = 0.335 ln 1.2 - 0.339 = -0.278, below 0.1: 0.2 for stiff clay; E 0.8.
      {"stiff clay P-Y, row 0, low efficiency: 0.2", stiff_low, 0.2 * 0.8, 1.0, 0},
      {"correction model 3: V 1", cmod3, 0.65715 * 0.8, 1.0, 0},
      {"one pile, dynamic lateral: PGDMF 1", single, 1.0, 1.0, 0},
      {"one pile, dynamic axial: PGDMF 1", single_axial, 1.0, 1.0, 0},
      {"three piles, dynamic lateral", dyn, 1.0, dyn_expected, 0},
      {"unknown curve kind: status 4", bad, 1.0, 1.0, 4},
  };
  for (const Case& c : cases) {
    const GroupModelOut o = group_model_run(c.in);
    EXPECT_EQ(o.ierr, c.ierr) << c.name;
    EXPECT_NEAR(o.pgltmf, c.pgltmf, 2e-5) << c.name;
    EXPECT_NEAR(o.pgdmf, c.pgdmf, 1e-9) << c.name;
  }
  EXPECT_TRUE(soil_has(printed(), "\n  **** ILLEGAL FORCE DIRECTION ****\n"));
}

TEST_F(PileGroupFactors, DefaultsAreWrittenBackForEachSoil) {
  struct Case {
    int soil;
    double g, nu;
  };
  for (const Case& c : {Case{1, 16335000.0, 0.4}, Case{2, 65340000.0, 0.4}, Case{3, 66832500.0, 0.33}}) {
    GroupModelIn in;
    in.soil = c.soil;
    const GroupModelOut o = group_model_run(in);
    EXPECT_EQ(o.g, c.g) << c.soil;
    EXPECT_NEAR(o.nu, c.nu, 1e-7) << c.soil;
    EXPECT_NEAR(o.beta, 0.05, 1e-8) << c.soil;
    EXPECT_EQ(o.t, 10.0) << c.soil;
  }
}

}  // namespace
}  // namespace zanto
