// Fibre laws: stress and tangent of each kind at the strains where its
// branches change, the temperature switch at 20 degrees, rupture, the
// hardening return mapping and the refused inputs with their lines.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "elements/beam/fibre/fibre_laws.h"
#include "model/material_input.h"
#include "model/temperature_reduction.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using FibreLaws = TerminalTest;

constexpr double kE = 2.0e5, kSy = 300.0;
const std::int32_t kBuiltin[4] = {0, 0, 0, 0};
const std::int32_t kIllegal[4] = {-1, -1, -1, -1};

// A material record with E, the yield stress and the kind code, and the
// law's own words from word 7.
std::vector<double> fibre_law_material(int kind, std::vector<double> own) {
  std::vector<double> m(40, 0.0);
  m[0] = kE;
  m[1] = 0.3;
  m[2] = kSy;
  m[5] = kind;
  for (std::size_t i = 0; i < own.size(); ++i) m[6 + i] = own[i];
  return m;
}

struct LawResult {
  double sf = -1234.0, ct = -1234.0;
  int ierr = 0;
  std::vector<double> rec = std::vector<double>(20, 0.0);
};

// Calls the law of the material's kind, or the law named by its kind code
// LAW; rec0 only for kind -1.
LawResult fibre_law_call(const std::vector<double>& m, double eps, double t = 0.0,
                         const std::int32_t* curves = kBuiltin, std::vector<double> rec0 = {},
                         std::vector<double> rec = std::vector<double>(20, 0.0), int flag = 1,
                         int law = 0) {
  LawResult r;
  r.rec = rec;
  rec0.resize(20, 0.0);
  switch (law != 0 ? law : static_cast<int>(m[5])) {
    case -3:
      Mat_Point_03(r.rec.data(), 20, m.data(), t, 1, curves, nullptr, eps, r.ct, r.sf, 6, r.ierr);
      break;
    case -4:
      Mat_Point_04(r.rec.data(), 20, m.data(), t, 1, curves, nullptr, eps, r.ct, r.sf, 6, r.ierr);
      break;
    case -5:
      Mat_Point_05(r.rec.data(), 20, m.data(), t, 1, curves, nullptr, eps, r.ct, r.sf, 6, r.ierr);
      break;
    default:
      Mat_Point_01(r.rec.data(), 20, m.data(), t, eps, r.ct, r.sf, 1, curves, nullptr, 1, 1, flag,
                   rec0.data(), 6, r.ierr);
  }
  return r;
}

// REC0 of an untouched point: strength factor 1.
std::vector<double> fibre_law_fresh() {
  std::vector<double> r0(20, 0.0);
  r0[12] = 1.0;
  return r0;
}

TEST_F(FibreLaws, StressAndTangentByKind) {
  const double ey = kSy / kE;
  const auto plastic = fibre_law_material(-1, {});
  const auto tri = fibre_law_material(-3, {400.0, 0.02, 450.0, 0.1});
  const auto tri_low = fibre_law_material(-3, {250.0, 0.02, 450.0, 0.1});
  const auto curve = fibre_law_material(-4, {4, -0.01, -300, 0.0, 0.0, 0.01, 300, 0.02, 350});
  const double ef = 1.0e4, x0 = 2.0;
  const auto power = fibre_law_material(-5, {ef, x0});
  const auto power_default = fibre_law_material(-5, {ef, 0.0});
  std::vector<double> no_strength = fibre_law_fresh();
  no_strength[12] = 0.0;
  const double e2 = 100.0 / (0.02 - ey), e3 = 50.0 / 0.08;
  struct Case {
    const char* what;
    const std::vector<double>* m;
    double eps, t;
    std::vector<double> rec0;
    double sf, ct;
  };
  const Case cases[] = {
      {"perfectly plastic, elastic", &plastic, 1e-3, 0.0, fibre_law_fresh(), 200.0, kE},
      {"perfectly plastic, tension", &plastic, 3e-3, 0.0, fibre_law_fresh(), kSy, 0.0},
      {"perfectly plastic, compression", &plastic, -3e-3, 0.0, fibre_law_fresh(), -kSy, 0.0},
      {"strength factor 0 never yields", &plastic, 3e-3, 0.0, no_strength, 600.0, kE},
      {"below 20 degrees nothing is reduced", &plastic, 3e-3, 19.9, fibre_law_fresh(), kSy, 0.0},
      {"trilinear elastic", &tri, -1e-3, 0.0, {}, -200.0, kE},
      {"trilinear second branch", &tri, 0.01, 0.0, {}, kSy + (0.01 - ey) * e2, e2},
      {"trilinear second branch, compression", &tri, -0.01, 0.0, {}, -kSy - (0.01 - ey) * e2, e2},
      {"trilinear third branch", &tri, 0.05, 0.0, {}, 400.0 + 0.03 * e3, e3},
      {"trilinear rupture", &tri, 0.1, 0.0, {}, 1e-10, 1e-10},
      {"trilinear falling second branch", &tri_low, 0.01, 0.0, {},
       kSy + (0.01 - ey) * kE / 10000, kE / 10000},
      {"curve inside", &curve, 0.005, 0.0, {}, 150.0, 3.0e4},
      {"curve at zero strain", &curve, 0.0, 0.0, {}, 0.0, 3.0e4},
      {"curve beyond its end", &curve, 0.03, 0.0, {}, 400.0, 5.0e3},
      {"curve before its start", &curve, -0.02, 0.0, {}, -600.0, 3.0e4},
      {"power law at zero strain", &power, 0.0, 0.0, {}, 0.0, 0.2 * ef},
      {"power law in deep compression", &power, -1.0, 0.0, {}, -x0, 0.0},
      {"power law on its final slope", &power, 1.0, 0.0, {},
       ef * (50 * x0 / ef) / 2 + ef * (1.0 + 10 * x0 / ef - 50 * x0 / ef) - x0, ef},
      {"power law default limit", &power_default, -1.0, 0.0, {}, -1.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const LawResult r = fibre_law_call(*c.m, c.eps, c.t, kIllegal, c.rec0);
    EXPECT_EQ(r.ierr, 0);
    EXPECT_NEAR(r.sf, c.sf, 1e-9 * std::max(1.0, std::fabs(c.sf)));
    EXPECT_NEAR(r.ct, c.ct, 1e-9 * std::max(1.0, std::fabs(c.ct)));
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(FibreLaws, RecordWords) {
  // The utilisation of the hardening law; the strain and stress it keeps.
  const auto plastic = fibre_law_material(-1, {});
  LawResult r = fibre_law_call(plastic, 1e-3, 0.0, kBuiltin, fibre_law_fresh());
  EXPECT_DOUBLE_EQ(r.rec[0], 200.0 / kSy);
  EXPECT_EQ(r.rec[5], 1e-3);
  EXPECT_EQ(r.rec[15], 200.0);
  // The curve's utilisation is the stress over the last curve stress.
  const auto curve = fibre_law_material(-4, {3, 0.0, 0.0, 0.01, 300, 0.02, 350});
  r = fibre_law_call(curve, 0.005);
  EXPECT_DOUBLE_EQ(r.rec[0], 150.0 / 350.0);
  // A ruptured fibre carries nothing in tension but its compression again,
  // and stays ruptured.
  const auto tri = fibre_law_material(-3, {400.0, 0.02, 450.0, 0.1});
  r = fibre_law_call(tri, 0.12);
  EXPECT_EQ(r.rec[1], 1.0);
  EXPECT_EQ(r.rec[0], 0.0);
  LawResult after = fibre_law_call(tri, 1e-3, 0.0, kBuiltin, {}, r.rec);
  EXPECT_EQ(after.sf, 1e-10);
  EXPECT_EQ(after.ct, 1e-10);
  after = fibre_law_call(tri, -1e-3, 0.0, kBuiltin, {}, r.rec);
  EXPECT_DOUBLE_EQ(after.sf, -200.0);
  EXPECT_EQ(after.rec[1], 1.0);
}

// From 20 degrees on the hardening law reduces its modulus and yield
// stress: an illegal curve is reached at 20, not at 19.9; the previous
// stress follows the modulus unless the temperatures are kept.
TEST_F(FibreLaws, TemperatureFromTwentyDegrees) {
  const auto plastic = fibre_law_material(-1, {});
  LawResult r = fibre_law_call(plastic, 1e-3, 19.9, kIllegal, fibre_law_fresh());
  EXPECT_EQ(r.ierr, 0);
  EXPECT_EQ(printed(), "");
  r = fibre_law_call(plastic, 1e-3, 20.0, kIllegal, fibre_law_fresh());
  EXPECT_EQ(r.ierr, -1);
  EXPECT_NE(printed().find("*** ERROR IN TMPRED_2 ***"), std::string::npos);

  std::vector<double> r0 = fibre_law_fresh();
  r0[4] = 20.0;     // temperature of the converged state
  r0[5] = 5e-4;     // its strain
  r0[15] = 100.0;   // its stress
  double t = 400.0, fe = 0.0, fe0 = 0.0, fy = 0.0;
  Tmp_EmodDef(t, fe);
  t = 20.0;
  Tmp_EmodDef(t, fe0);
  Tmp_YieldDef(400.0, fy);
  r = fibre_law_call(plastic, 5e-4, 400.0, kBuiltin, r0, std::vector<double>(20, 0.0), 0);
  EXPECT_DOUBLE_EQ(r.sf, 100.0 * fe / fe0);
  EXPECT_DOUBLE_EQ(r.ct, kE * fe);
  EXPECT_DOUBLE_EQ(r.rec[0], 100.0 * fe / fe0 / (kSy * fy));
  r = fibre_law_call(plastic, 5e-4, 400.0, kBuiltin, r0, std::vector<double>(20, 0.0), 1);
  EXPECT_DOUBLE_EQ(r.sf, 100.0);
}

// Kinematic hardening: a plastic step ends on the shifted yield surface, the
// history words follow it, the thermal strain in word 9 stays; an elastic
// step afterwards takes the history of the converged state, not of an
// earlier plastic iteration.
TEST_F(FibreLaws, HardeningReturnMapping) {
  const auto hard = fibre_law_material(-1, {200.0, 100.0});
  std::vector<double> rec(20, 0.0);
  rec[8] = 0.123;  // thermal strain
  const LawResult r = fibre_law_call(hard, 5e-3, 0.0, kBuiltin, fibre_law_fresh(), rec);
  ASSERT_EQ(r.ierr, 0);
  const double alpha = r.rec[16];
  EXPECT_GT(alpha, 0.0);
  EXPECT_LT(alpha, 100.0);
  EXPECT_NEAR(std::fabs(r.sf - alpha) - kSy, 0.0, 1e-4 * kSy);
  EXPECT_GT(r.ct, 0.0);
  EXPECT_LT(r.ct, kE);
  EXPECT_EQ(r.rec[8], 0.123);
  EXPECT_GT(r.rec[13], 0.0);                       // plastic multiplier
  EXPECT_DOUBLE_EQ(r.rec[7], r.rec[13]);           // signed plastic strain
  EXPECT_DOUBLE_EQ(r.rec[14], r.rec[13]);          // accumulated
  EXPECT_NEAR(r.rec[13], (5e-3 * kE - r.sf) / kE, 1e-15);
  // Reversal from the converged state into compressive yield (the strength
  // factor is the final update's word).
  std::vector<double> converged = r.rec;
  converged[12] = 1.0;
  const LawResult back = fibre_law_call(hard, -5e-3, 0.0, kBuiltin, converged);
  EXPECT_LT(back.sf, 0.0);
  EXPECT_NEAR(std::fabs(back.sf - back.rec[16]) - kSy, 0.0, 1e-4 * kSy);
  EXPECT_LT(back.rec[7], r.rec[7]);
  // An elastic step from the converged state: stale plastic words are
  // replaced by the converged ones.
  std::vector<double> stale(20, 777.0);
  const LawResult el = fibre_law_call(hard, r.rec[5] - 1e-4, 0.0, kBuiltin, converged, stale);
  for (int w : {8, 10, 14, 15, 17, 18, 19, 20}) EXPECT_EQ(el.rec[w - 1], r.rec[w - 1]) << w;
  EXPECT_NEAR(el.sf, r.sf - 1e-4 * kE, 1e-9);
}

// The hardening law's tangent is the slope of its stress: central
// differences of the stress in the strain against the tangent, from a
// fresh point and from a converged plastic state, loading on and reversing
// into the other yield, for the first back stress alone (a soft and a
// nearly saturating one, gamma1 of 14.545 times the yield stress)
// and with the words the return holds (second back stress, isotropic
// terms) given too. Each returned stress lies on its surface to rounding.
TEST_F(FibreLaws, HardeningTangentIsTheSlopeOfTheStress) {
  struct Case {
    const char* what;
    std::vector<double> own;  // words 7 to 14
    double from, to;          // strain of the converged state, strain probed
  };
  const double ey = kSy / kE;
  const Case cases[] = {
      {"soft back stress, first yield", {200.0, 100.0}, 0.0, 3 * ey},
      {"soft back stress, on from plastic", {200.0, 100.0}, 3 * ey, 5 * ey},
      {"soft back stress, reversed", {200.0, 100.0}, 3 * ey, -2 * ey},
      {"saturating back stress", {14.545 * kSy, 0.097 * kSy}, 0.0, 1.5 * ey},
      {"saturating back stress, on from plastic", {14.545 * kSy, 0.097 * kSy}, 1.5 * ey, 4 * ey},
      {"all hardening words given", {200.0, 100.0, 50.0, 30.0, 10.0, 20.0, 5.0, 8.0}, 3 * ey,
       6 * ey},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto m = fibre_law_material(-1, c.own);
    // The converged state at c.from, reached from a fresh point.
    std::vector<double> converged = fibre_law_fresh();
    if (c.from != 0.0) {
      const LawResult first = fibre_law_call(m, c.from, 0.0, kBuiltin, fibre_law_fresh());
      ASSERT_EQ(first.ierr, 0);
      converged = first.rec;
      converged[12] = 1.0;
    }
    const LawResult at = fibre_law_call(m, c.to, 0.0, kBuiltin, converged);
    ASSERT_EQ(at.ierr, 0);
    // On the surface of the first back stress to rounding.
    EXPECT_NEAR(std::fabs(at.sf - (at.rec[16] + converged[17])) - kSy, 0.0, 1e-9 * kSy);
    const double h = 1e-7 * ey;
    const LawResult up = fibre_law_call(m, c.to + h, 0.0, kBuiltin, converged);
    const LawResult down = fibre_law_call(m, c.to - h, 0.0, kBuiltin, converged);
    EXPECT_NEAR(at.ct, (up.sf - down.sf) / (2 * h), 1e-5 * kE);
    EXPECT_LT(at.ct, kE);
  }
}

// The hardening law with the defaults of a material given without hardening
// values, strained in small steps (1e-6) from 0 to 0.03, the same steel in
// three units of stress. Worked by hand: elastic, sigma = E eps, up to
// sigma = fy; beyond it the back stress alpha = sigma - fy follows
// d alpha / d ep = gamma1 (Q1 - alpha) from 0, that is
//   alpha = Q1 (1 - exp(-gamma1 ep)),  ep = eps - sigma / E,
// with the pure rate gamma1 = 14.545 and Q1 = 0.097 fy; for E = 2.1e5,
// fy = 355 sigma is 358.912 (1.01102 fy) at eps = 0.01 and 366.604
// (1.03269 fy) at eps = 0.03 (the fixed point of the relation). The curve
// in units of fy is the same in every unit of stress.
TEST_F(FibreLaws, DefaultHardeningIsTheSameCurveInEveryUnitOfStress) {
  struct Case {
    const char* what;
    double e, fy;
  };
  const Case cases[] = {
      {"N and mm", 2.1e5, 355.0}, {"N and m", 2.1e11, 3.55e8}, {"kN and m", 2.1e8, 3.55e5}};
  const double step = 1.0e-6;
  const int steps = 30000;
  std::vector<double> first_curve;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<double> m(40, 0.0);
    m[0] = c.e;
    m[1] = 0.3;
    m[2] = c.fy;
    MATDEF(m.data());
    ASSERT_EQ(m[5], -1.0);
    const double gamma1 = double(14.545f), q1 = double(0.097f) * c.fy;
    std::vector<double> curve, state = fibre_law_fresh();
    for (int k = 1; k <= steps; ++k) {
      const double eps = k * step;
      const LawResult r = fibre_law_call(m, eps, 0.0, kBuiltin, state);
      ASSERT_EQ(r.ierr, 0) << k;
      if (eps <= c.fy / c.e) {
        ASSERT_NEAR(r.sf, c.e * eps, 1e-12 * c.fy) << k;
      } else {
        const double ep = eps - r.sf / c.e;
        ASSERT_NEAR(r.sf - c.fy, q1 * (1.0 - std::exp(-gamma1 * ep)), 1e-5 * q1) << k;
      }
      curve.push_back(r.sf / c.fy);
      state = r.rec;
      state[12] = 1.0;
    }
    EXPECT_NEAR(curve[10000 - 1], 358.91194 / 355.0, 1e-6);
    EXPECT_NEAR(curve[steps - 1], 366.60409 / 355.0, 1e-6);
    if (first_curve.empty()) {
      first_curve = curve;
    } else {
      for (int k = 0; k < steps; ++k) ASSERT_NEAR(curve[k], first_curve[k], 1e-9) << k;
    }
  }
}

TEST_F(FibreLaws, RefusedInputs) {
  struct Case {
    const char* what;
    std::vector<double> m;
    int law;
    std::string lines;
  };
  const Case cases[] = {
      {"hardening law of kind -2", fibre_law_material(-2, {}), -1,
       "*** ERROR IN Mat_Point_01 ***\nIllegal Material Type :   -2\n"},
      {"trilinear of a kind beyond 10", [] {
         auto m = fibre_law_material(-3, {400.0, 0.02, 450.0, 0.1});
         m[5] = -13.0;
         return m;
       }(),
       -3, "*** ERROR IN Mat_Point_03 ***\nIllegal Material Type :    0\n"},
      {"curve of one point", fibre_law_material(-4, {1, 0.01, 300}), -4,
       "*** ERROR IN Mat_Point_04 ***\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const LawResult r = fibre_law_call(c.m, 1e-3, 0.0, kBuiltin, fibre_law_fresh(),
                                       std::vector<double>(20, 0.0), 1, c.law);
    EXPECT_EQ(r.ierr, -1);
    EXPECT_EQ(printed(), c.lines);
  }
  const auto power = fibre_law_material(-4, {2, 0.0, 0.0, 1.0, 1.0});
  LawResult r;
  Mat_Point_05(r.rec.data(), 20, power.data(), 0.0, 1, kBuiltin, nullptr, 0.0, r.ct, r.sf, 6,
               r.ierr);
  EXPECT_EQ(r.ierr, -1);
  EXPECT_EQ(printed(), "*** ERROR IN Mat_Point_05 ***\nIllegal Material Type :   -4\n");
  // A record too short for the hardening history.
  std::vector<double> rec(2, 0.0), r0 = fibre_law_fresh();
  const auto plastic = fibre_law_material(-1, {});
  Mat_Point_01(rec.data(), 2, plastic.data(), 0.0, 1e-3, r.ct, r.sf, 1, kBuiltin, nullptr, 1, 1,
               1, r0.data(), 6, r.ierr = 0);
  EXPECT_EQ(r.ierr, -1);
  EXPECT_EQ(printed(), "*** ERROR IN Mat_Point_01 ***\n");
}

// The linear law through CONS1D: code 10 only, and a positive modulus.
TEST_F(FibreLaws, LinearElastic) {
  std::vector<double> mats = {0, 0, 0, 0, 0, 210.0, 0, 0, 0, 0, 0.0, 0, 0, 0, 0};
  double ct = -1, sf = -1;
  std::vector<double> rec(2, 0.0);
  int ierr = 7;
  CONS1D(0, 6, 6, 10, 0.01, mats.data(), rec.data(), 2, ct, sf, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_DOUBLE_EQ(sf, 2.1);
  EXPECT_EQ(ct, 210.0);
  EXPECT_EQ(rec[0], 0.01);
  EXPECT_DOUBLE_EQ(rec[1], 2.1);
  EXPECT_EQ(printed(), "");

  CONS1D(0, 6, 6, 12, 0.01, mats.data(), rec.data(), 2, ct, sf, ierr);
  EXPECT_EQ(ierr, -2);
  EXPECT_EQ(printed(),
            " *** ERROR RETURN FROM CONS1D\n"
            "     ERROR FLAG =    -2\n"
            "     WITH INPUT PARAMETERS:\n"
            "     MADDR  =            6     MTYP   =           12\n"
            "     EF     =   1.000000E-02\n"
            " LEAVING SUBROUTINE CONS1D\n"
            "     WITH OUTPUT PARAMETERS:\n"
            "     CT     =   2.100000E+02     SF     =   2.100000E+00\n");

  // A modulus of 0: the tangent is set, the stress and record are not.
  ct = sf = -1;
  CONS1D(0, 6, 11, 10, 0.01, mats.data(), rec.data(), 2, ct, sf, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(ct, 0.0);
  EXPECT_EQ(sf, -1.0);
  const std::string out = printed();
  EXPECT_EQ(out.rfind(" *** ERROR RETURN FROM ELAS1D\n     ERROR FLAG =    -1\n", 0), 0u);
  EXPECT_NE(out.find(" LEAVING SUBROUTINE ELAS1D\n"), std::string::npos);
  EXPECT_NE(out.find("     RWMAT = \n"), std::string::npos);
  EXPECT_NE(out.find(" *** ERROR RETURN FROM CONS1D\n     ERROR FLAG =    -1\n"),
            std::string::npos);
}

}  // namespace
}  // namespace zanto
