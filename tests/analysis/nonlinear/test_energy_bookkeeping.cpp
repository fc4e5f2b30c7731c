// Energy bookkeeping: the running energy sums of a converged step, the
// beams' deformation increments and one element's work increment by the size
// of its element vectors.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/nonlinear/energy_bookkeeping.h"
#include "support/element_model.h"

namespace zanto {
namespace {

TEST(BeamDeformationIncrements, ChordRotationAndTwistTakenOutTranslationsSplit) {
  const std::vector<std::int32_t> meltyp{15, 24};
  std::vector<double> dul{0, 0.2, 0.4, 0.1, 0.3, 0.5, 1, 2, 3, 0.7, 0.8, 0.9,
                          1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  const std::vector<double> untouched(dul.begin() + 12, dul.end());
  const int mxelre = 3;
  const std::vector<double> relpa{2.0, 0, 0, 5.0, 0, 0};  // beam length 2
  ENGBM(2, meltyp.data(), dul.data(), mxelre, relpa.data());
  // t = u4 = 0.1, f = u3/L = 0.2, g = u2/L = 0.1.
  const std::vector<double> want{-0.5, -1.0, -1.5, 0.0, 0.5, 0.4, 0.5, 1.0, 1.5, 0.6, 1.0, 0.8};
  for (int k = 0; k < 12; ++k) EXPECT_NEAR(dul[k], want[k], 1e-15) << k + 1;
  EXPECT_EQ(std::vector<double>(dul.begin() + 12, dul.end()), untouched);
}

// Element vectors of 12, 6, 24 and 18 entries.
TEST(ElementWorkIncrement, ByTheSizeOfTheElementVectors) {
  const std::vector<std::int32_t> mpevec{1, 13, 19, 43, 61};
  std::vector<double> total(60), increment(60), disp(48);
  for (int k = 0; k < 60; ++k) {
    total[k] = 1.0 + 0.5 * k;
    increment[k] = 0.25 * k;
  }
  for (int k = 0; k < 48; ++k) disp[k] = 0.1 * (k % 7 + 1);
  const auto term = [&](int at, int dk) { return (total[at] - 0.5 * increment[at]) * disp[dk]; };

  double w12 = 0.0;
  for (int k = 0; k < 12; ++k) w12 += term(k, k);
  double w6 = 0.0;
  for (int k = 0; k < 6; ++k) w6 += term(12 + k, 12 + k);
  double w24 = 0.0;
  const int picks[] = {1, 2, 7, 8, 13, 14, 19, 20};
  for (int k = 0; k < 8; ++k) w24 += term(18 + picks[k] - 1, 24 + k);

  EXPECT_DOUBLE_EQ(ENGEL(1, mpevec.data(), total.data(), disp.data(), increment.data()), w12);
  EXPECT_DOUBLE_EQ(ENGEL(2, mpevec.data(), total.data(), disp.data(), increment.data()), w6);
  EXPECT_DOUBLE_EQ(ENGEL(3, mpevec.data(), total.data(), disp.data(), increment.data()), w24);
  EXPECT_EQ(ENGEL(4, mpevec.data(), total.data(), disp.data(), increment.data()), 0.0);
}

// A beam along x of length 3, a three-node shell (18 vector entries) and a
// spring to ground (6 entries), three equations, two prescribed degrees of
// freedom.
class EnergySums : public ElementModel {
 protected:
  static constexpr int kNeq = 3;
  static constexpr double kLength = 3.0;
  void adjust_sizes(ModelSizes& s) override {
    s.NEQ = kNeq;
    s.NTK = 6;  // a full 3 x 3 skyline matrix
    // The dynamic arrays are booked for a dynamic run (the process records
    // were set afresh by the build).
    swtcom().IDYNSW = idynsw_;
  }
  int idynsw_ = 0;
  void model(int idynsw, int isolvr = 1) {
    idynsw_ = idynsw;
    swtcom().IDYNSW = idynsw;
    build({{15, 0, {1, 2}}, {25, 0, {1, 2, 3}}, {18, 0, {3}}},
          {{0, 0, 0}, {kLength, 0, 0}, {0, 1, 0}}, 1, {{"NPDOF", 2}, {"NWSOL", kNeq}});
    put("NEQ", kNeq);
    put("IDYNSW", idynsw);
    put("ISOLVR", isolvr);
    put("IWYKOD", 0);
    reals("RELPA")[0] = kLength;
    // Prescribed: the x and z translations of node 3.
    ints("MPDOFS")[0] = 13;
    ints("MPDOFS")[1] = 15;
    for (std::string_view name : {"W", "Wp", "We", "Wk", "Wi", "Wpb", "Wext", "Wd", "Wn"})
      put_real(name, 0.0);
  }
  // The beam stretched by delta with axial force n (increment dn) in the
  // step: end forces -n and n, end translations 0 and delta along x.
  void stretch(double delta, double n, double dn) {
    element_vector("TFLE", 1)[0] = -n;
    element_vector("TFLE", 1)[6] = n;
    element_vector("TDFLE", 1)[0] = -dn;
    element_vector("TDFLE", 1)[6] = dn;
    reals("DUL")[6] = delta;
  }
  int run() {
    int ierr = 0;
    ENG000(iw(), rw(), kLpu, ierr);
    return ierr;
  }
  std::array<double, 7> sums() {
    std::array<double, 7> v{};
    int k = 0;
    for (std::string_view name : {"W", "Wp", "We", "Wk", "Wi", "Wpb", "Wext"})
      v[k++] = real_param(name);
    return v;
  }
};

// Internal work is the element forces (mean of start and end) over the
// deformation increments: the beam's elongation, the spring's six values;
// the shell with 18 entries adds nothing. Plastic work is the beams'
// accumulated LAMBAC values and the positive plastic work of the other
// elements; the rest is elastic energy.
TEST_F(EnergySums, InternalPlasticAndElasticWorkOfAStep) {
  model(0);
  stretch(0.01, 10.0, 4.0);  // (10 - 4/2) * 0.01 = 0.08
  for (int k = 0; k < 18; ++k) {
    element_vector("TFLE", 2)[k] = 5.0;
    reals("DUL")[12 + (k % 12)] = 0.5;
  }
  double* spring_f = element_vector("TFLE", 3);
  double* spring_df = element_vector("TDFLE", 3);
  double* spring_d = reals("DUL") + 24;
  spring_f[2] = 6.0, spring_df[2] = 2.0, spring_d[2] = 0.5;  // (6 - 1) * 0.5 = 2.5
  double* spring_dp = reals("DUPL") + 24;
  spring_dp[2] = 0.1;  // plastic: (6 - 1) * 0.1 = 0.5
  reals("LAMBAC")[0] = 0.25, reals("LAMBAC")[2] = 0.5;  // beam: 0.75
  ASSERT_EQ(run(), 0) << printed();
  const auto v = sums();
  const double wi = 0.08 + 2.5, wp = 0.75 + 0.5;
  EXPECT_NEAR(v[4], wi, 1e-6);
  EXPECT_NEAR(v[1], wp, 1e-6);
  EXPECT_NEAR(v[5], 0.75, 1e-6);
  EXPECT_NEAR(v[2], wi - wp, 1e-6);
  EXPECT_NEAR(v[0], wi, 1e-6);  // elastic + plastic, no kinetic energy
  EXPECT_EQ(v[3], 0.0);

  // Next step: the spring unloads plastically (negative plastic work adds
  // nothing) and the beam's plastic work grows by 0.25 only.
  spring_dp = reals("DUPL") + 24;
  spring_dp[2] = -0.1;
  reals("LAMBAC")[1] = 0.25;
  ASSERT_EQ(run(), 0) << printed();
  const auto w = sums();
  EXPECT_NEAR(w[1], wp + 0.25, 1e-6);
  EXPECT_NEAR(w[5], 1.0, 1e-6);
  EXPECT_NEAR(w[4], 2 * wi, 1e-6);
  EXPECT_EQ(printed(), "");
}

TEST_F(EnergySums, EdgeCasesOfTheSums) {
  struct Case {
    const char* what;
    int iwykod;
    double wp, wpb, wk;           // sums before the step
    std::array<double, 7> want;  // W, Wp, We, Wk, Wi, Wpb, Wext after it
  };
  const Case cases[] = {
      // Coordinate update suspended: nothing changes.
      {"suspended", 1, 1.0, 3.0, 7.0, {0, 1.0, 0, 7.0, 0, 3.0, 0}},
      // Wp never below the beams' plastic work (4): 1 + (4 - 3) = 2 is raised
      // to 4; a static run has no kinetic energy, whatever was stored.
      {"plastic work of the beams", 0, 1.0, 3.0, 7.0, {0, 4.0, -1.0, 0, 0, 4.0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    model(0);
    put("IWYKOD", c.iwykod);
    put_real("Wp", c.wp);
    put_real("Wpb", c.wpb);
    put_real("Wk", c.wk);
    reals("LAMBAC")[0] = 4.0;
    ASSERT_EQ(run(), 0) << printed();
    const auto v = sums();
    for (int k = 0; k < 7; ++k) EXPECT_NEAR(v[k], c.want[k], 1e-6) << k;
  }
}

// External work: DUI.R - 1/2 DUI.DR2 and, at the prescribed positions,
// DU times the mean of this and the previous step's reactions; the
// reactions are then kept as the previous ones.
TEST_F(EnergySums, ExternalWorkWithPrescribedDisplacements) {
  model(0);
  const double dui[kNeq] = {0.1, -0.2, 0.3}, r[kNeq] = {5.0, 1.0, 2.0}, dr2[kNeq] = {2.0, 4.0, 2.0};
  for (int i = 0; i < kNeq; ++i) {
    reals("DUI")[i] = dui[i];
    reals("R")[i] = r[i];
    reals("DR2")[i] = dr2[i];
  }
  reals("DU")[12] = 0.5, reals("REAC")[12] = 8.0, reals("PREAC")[12] = 4.0;
  reals("DU")[14] = -0.2, reals("REAC")[14] = 3.0, reals("PREAC")[14] = 1.0;
  reals("DU")[13] = 9.0, reals("REAC")[13] = 9.0;  // not prescribed
  ASSERT_EQ(run(), 0) << printed();
  const double want = (0.5 - 0.2 + 0.6) - 0.5 * (0.2 - 0.8 + 0.6) + 0.5 * 6.0 - 0.2 * 2.0;
  EXPECT_NEAR(real_param("Wext"), want, 1e-6);
  EXPECT_EQ(reals("PREAC")[12], 8.0);
  EXPECT_EQ(reals("PREAC")[14], 3.0);
}

// A dynamic run: Wk is 1/2 v.M v of the step's velocities with the mass
// matrix (a full symmetric skyline matrix), not a running sum; W takes the
// change. The steps are those of the trapezoidal rule from rest (the
// displacement increment h (v0 + v1) / 2, the accelerations from dv = h
// (a0 + a1) / 2), whose inertia forces do work equal to the change of the
// kinetic energy: no numerical damping. A mass matrix changed between two
// steps (doubled) changes the kinetic energy of the velocities the step
// starts with, 1/2 v0.(M2 - M1) v0, which the structure receives as work;
// velocities given at a step's start bring their kinetic energy as work.
TEST_F(EnergySums, KineticEnergyOfADynamicRun) {
  model(1);
  StepState& st = stpcom();
  const double alpha = st.ALPHA;
  st.ALPHA = 0.0;
  const double m[3][3] = {{4.0, 1.0, 0.5}, {1.0, 3.0, -0.25}, {0.5, -0.25, 2.0}};
  const std::int32_t msky[kNeq] = {1, 3, 6};
  const double sm[6] = {m[0][0], m[0][1], m[1][1], m[0][2], m[1][2], m[2][2]};
  for (int i = 0; i < kNeq; ++i) ints("MSOL")[i] = msky[i];
  for (int i = 0; i < 6; ++i) reals("SMASS")[i] = sm[i];
  const auto kinetic = [&](const std::array<double, 3>& v, double scale) {
    double e = 0.0;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) e += 0.5 * v[i] * scale * m[i][j] * v[j];
    return e;
  };
  const double h = 0.01, given = 5.0;
  const std::array<std::array<double, 3>, 2> velocities = {{{1.0, -2.0, 0.5}, {0.25, 0.5, -1.0}}};
  std::array<double, 3> v0{}, a0{};
  for (std::size_t n = 0; n < velocities.size(); ++n) {
    const auto& v = velocities[n];
    for (int i = 0; i < kNeq; ++i) {
      const double a = 2.0 * (v[i] - v0[i]) / h - a0[i];
      reals("DYNV")[i] = v[i];
      reals("DYNA")[i] = a;
      reals("DUI")[i] = 0.5 * h * (v0[i] + v[i]);
      a0[i] = a;
    }
    ASSERT_EQ(run(), 0) << printed();
    const double ek = kinetic(v, 1.0);
    EXPECT_NEAR(real_param("Wk"), ek, 1e-5 * ek) << n;
    EXPECT_NEAR(real_param("W"), ek, 1e-5 * ek) << n;
    EXPECT_NEAR(real_param("Wn"), 0.0, 1e-5 * ek) << n;
    EXPECT_EQ(real_param("Wext"), 0.0) << n;  // no load acts
    v0 = v;
    // The next step starts: its start velocities kept with the mass of
    // this step.
    int ierr = 0;
    ENGSTA(iw(), rw(), 0.0, kLpu, ierr);
    ASSERT_EQ(ierr, 0) << printed();
  }
  // Velocities given at the start of the next step, then its mass matrix
  // doubled while the structure keeps its velocities (a step that neither
  // moves nor accelerates it).
  int ierr = 0;
  ENGSTA(iw(), rw(), given, kLpu, ierr);
  ASSERT_EQ(ierr, 0) << printed();
  for (int i = 0; i < 6; ++i) reals("SMASS")[i] = 2.0 * sm[i];
  for (int i = 0; i < kNeq; ++i) reals("DYNA")[i] = reals("DUI")[i] = 0.0;
  ASSERT_EQ(run(), 0) << printed();
  const double ek = kinetic(v0, 2.0);
  EXPECT_NEAR(real_param("Wk"), ek, 1e-5 * ek);
  EXPECT_NEAR(real_param("Wn"), 0.0, 1e-5 * ek);
  EXPECT_NEAR(real_param("Wext"), ek - kinetic(v0, 1.0) + given, 1e-5 * ek);
  st.ALPHA = alpha;
}

// The balance of a dynamic run over two steps: the external work is the
// mean of the loads at the step's ends on its displacement increment (the
// first step from no load), the damping work the mean of the damping forces
// ALFA1 M v + ALFA2 KT v; W takes the damping work with the kinetic energy
// (and the numerical damping of the scheme, which these states, set by
// hand, do not follow).
TEST_F(EnergySums, ExternalAndDampingWorkOfADynamicRunByTheTrapezoidalRule) {
  model(1);
  const double m[3][3] = {{4.0, 1.0, 0.5}, {1.0, 3.0, -0.25}, {0.5, -0.25, 2.0}};
  const double k[3][3] = {{10.0, -2.0, 0.0}, {-2.0, 8.0, 1.0}, {0.0, 1.0, 6.0}};
  const std::int32_t msky[kNeq] = {1, 3, 6};
  for (int i = 0; i < kNeq; ++i) ints("MSOL")[i] = msky[i];
  const double sm[6] = {m[0][0], m[0][1], m[1][1], m[0][2], m[1][2], m[2][2]};
  const double sk[6] = {k[0][0], k[0][1], k[1][1], k[0][2], k[1][2], k[2][2]};
  for (int i = 0; i < 6; ++i) reals("SMASS")[i] = sm[i], reals("TKBCK")[i] = sk[i];
  StepState& st = stpcom();
  st.C0ALFA1 = 0.3;
  st.C0ALFA2 = 0.02;
  struct Step {
    std::array<double, 3> r, dui, v;
  };
  const Step steps[] = {{{5.0, 1.0, 2.0}, {0.1, -0.2, 0.3}, {1.0, -2.0, 0.5}},
                        {{4.0, -1.0, 3.0}, {-0.05, 0.1, 0.2}, {0.25, 0.5, -1.0}}};
  const auto damping = [&](const std::array<double, 3>& v) {
    std::array<double, 3> f{};
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) f[i] += (0.3 * m[i][j] + 0.02 * k[i][j]) * v[j];
    return f;
  };
  std::array<double, 3> r0{}, f0{};
  double wext = 0.0, wd = 0.0;
  for (const Step& s : steps) {
    const std::array<double, 3> f = damping(s.v);
    double ek = 0.0;
    for (int i = 0; i < kNeq; ++i) {
      reals("R")[i] = s.r[i];
      reals("DUI")[i] = s.dui[i];
      reals("DYNV")[i] = s.v[i];
      reals("DR2")[i] = 100.0;  // the last right-hand side: no part of the work
      wext += 0.5 * (r0[i] + s.r[i]) * s.dui[i];
      wd += 0.5 * (f0[i] + f[i]) * s.dui[i];
      for (int j = 0; j < kNeq; ++j) ek += 0.5 * s.v[i] * m[i][j] * s.v[j];
    }
    r0 = s.r;
    f0 = f;
    ASSERT_EQ(run(), 0) << printed();
    EXPECT_NEAR(real_param("Wext"), wext, 1e-5);
    EXPECT_NEAR(real_param("Wd"), wd, 1e-5);
    EXPECT_NEAR(real_param("Wk"), ek, 1e-5 * ek);
    EXPECT_NEAR(real_param("W"), ek + wd + real_param("Wn"), 1e-5);
  }
  st.C0ALFA1 = st.C0ALFA2 = 0.0;
}

// A failing mass-matrix product (no such solver) fails the bookkeeping;
// the sums stay as they were.
TEST_F(EnergySums, FailureLeavesTheSums) {
  model(1, 7);
  put_real("W", 2.0);
  reals("DYNV")[0] = 1.0;
  EXPECT_LT(run(), 0);
  EXPECT_EQ(real_param("W"), 2.0);
  EXPECT_EQ(real_param("Wk"), 0.0);
  const std::string out = printed();
  EXPECT_NE(out.find("*** ERROR IN ENG000 ***"), std::string::npos) << out;
}

}  // namespace
}  // namespace zanto
