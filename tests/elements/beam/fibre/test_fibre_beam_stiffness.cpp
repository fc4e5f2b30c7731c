// Stiffness and update of the beam models 1, 3, 4 and 6 on one initiated
// element: the elastic cantilever against beam theory, the correction
// vector, the compression cut of the tension bar, the axial-only bar, the
// elongation of model 4, the forces model 6 keeps, rigid motions, the
// refusal of a record never through a stiffness evaluation, and BeamU6.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "elements/beam/beam_models.h"
#include "support/fibre_beam_model.h"
#include "support/rotation_matrix.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

constexpr double kStiffE = 2.0e5, kStiffL = 4.0;

using FibreBeamStiffness = TerminalTest;

// x := A^-1 b for the n x n matrix A (column by column, leading dimension
// lda), by elimination with partial pivoting.
std::vector<double> fibre_beam_stiffness_solve(const double* a0, int lda, int n,
                                               std::vector<double> b) {
  std::vector<double> a(static_cast<std::size_t>(n) * n);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) a[i + n * j] = a0[i + lda * j];
  for (int k = 0; k < n; ++k) {
    int p = k;
    for (int i = k + 1; i < n; ++i)
      if (std::abs(a[i + n * k]) > std::abs(a[p + n * k])) p = i;
    for (int j = 0; j < n; ++j) std::swap(a[k + n * j], a[p + n * j]);
    std::swap(b[k], b[p]);
    for (int i = k + 1; i < n; ++i) {
      const double f = a[i + n * k] / a[k + n * k];
      for (int j = k; j < n; ++j) a[i + n * j] -= f * a[k + n * j];
      b[i] -= f * b[k];
    }
  }
  std::vector<double> x(n);
  for (int i = n - 1; i >= 0; --i) {
    double s = b[i];
    for (int j = i + 1; j < n; ++j) s -= a[i + n * j] * x[j];
    x[i] = s / a[i + n * i];
  }
  return x;
}

// An initiated elastic element of the model at the reference temperature.
FibreBeamModel fibre_beam_stiffness_element(int model, int kind = -1) {
  FibreBeamModel m;
  m.elastic(kStiffE, kind);
  m.tempt[0] = 0.0;
  EXPECT_EQ(m.init(model, FibreBeamModel::pipe_length(model)), 0);
  return m;
}

TEST_F(FibreBeamStiffness, ElasticPipeCantileverFollowsBeamTheory) {
  FibreBeamModel m = fibre_beam_stiffness_element(1);
  ASSERT_EQ(m.stiffness(1, 1), 0) << printed();
  // EI from the element's own points, EA from their areas.
  double area = 0.0, iy = 0.0;
  const int ip = static_cast<int>(m.w(4));
  for (int p = 0; p < 8; ++p) {
    const double z = m.w(ip + 3 * p + 1), a = m.w(ip + 3 * p + 2);
    area += a;
    iy += a * z * z;
  }
  const double g = kStiffE / 2.6, j = m.w(16);
  struct Case {
    int dof;  // end 2, element axes
    double want;
  };
  const double p = 1.0;
  const Case cases[] = {
      {7, p * kStiffL / (kStiffE * area)},
      {8, p * kStiffL * kStiffL * kStiffL / (3 * kStiffE * iy)},
      {9, p * kStiffL * kStiffL * kStiffL / (3 * kStiffE * iy)},
      {10, p * kStiffL / (g * j)},
  };
  for (const auto& c : cases) {
    std::vector<double> rhs(6, 0.0);
    rhs[static_cast<std::size_t>(c.dof - 7)] = p;
    const auto u = fibre_beam_stiffness_solve(m.sk.data() + 6 + 12 * 6, 12, 6, rhs);
    EXPECT_NEAR(u[static_cast<std::size_t>(c.dof - 7)], c.want, 1e-8 * c.want) << c.dof;
  }
}

TEST_F(FibreBeamStiffness, CorrectionIsZeroWhenNothingChangedSinceTheUpdate) {
  FibreBeamModel m = fibre_beam_stiffness_element(1);
  m.u_real[6] = 1e-3;
  m.u_real[8] = 2e-3;
  ASSERT_EQ(m.stiffness(1, 1), 0);
  ASSERT_EQ(m.update(1), 0);
  const std::vector<double> stored = m.fe;
  EXPECT_NE(stored[0], 0.0);
  ASSERT_EQ(m.stiffness(1, 0), 0);
  for (int i = 0; i < 12; ++i) EXPECT_NEAR(m.fcorr[i], 0.0, 1e-9 * std::abs(stored[0])) << i;
  // A temperature increment in the first iteration shows as a correction.
  m.tempi[0] = 10.0;
  m.tmapa[4] = 1e-5;
  ASSERT_EQ(m.stiffness(1, 0), 0);
  EXPECT_GT(std::abs(m.fcorr[0]), 0.1);
}

TEST_F(FibreBeamStiffness, TensionBarCutsCompressionUnlessItsLawSaysOtherwise) {
  struct Case {
    int kind;
    double strain;  // along the bar
    double factor;  // model 3 over model 4
  };
  const Case cases[] = {{-1, -1e-3, 0.01}, {-5, -1e-3, 1.0}, {-1, 1e-3, 1.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind * 10 + (c.strain > 0));
    FibreBeamModel bar = fibre_beam_stiffness_element(3, c.kind);
    FibreBeamModel ref = fibre_beam_stiffness_element(4, c.kind);
    for (FibreBeamModel* m : {&bar, &ref}) m->u_real[6] = c.strain * kStiffL;
    ASSERT_EQ(bar.stiffness(3, 1), 0) << printed();
    ASSERT_EQ(ref.stiffness(4, 1), 0);
    EXPECT_EQ(bar.fe[0] > 0.0, c.strain < 0.0);  // component 1 positive: compression
    EXPECT_NEAR(bar.fe[0], c.factor * ref.fe[0], 1e-12 * std::abs(ref.fe[0]));
    EXPECT_NEAR(bar.fe[6], c.factor * ref.fe[6], 1e-12 * std::abs(ref.fe[0]));
    for (int i = 0; i < 144; ++i) EXPECT_NEAR(bar.sk[i], c.factor * ref.sk[i], 1e-9 * ref.sk[0]);
    // The update cuts its forces the same way.
    ASSERT_EQ(bar.update(3), 0);
    EXPECT_NEAR(bar.fe[0], c.factor * ref.fe[0], 1e-12 * std::abs(ref.fe[0]));
  }
}

TEST_F(FibreBeamStiffness, BarsCarryNoMomentsOrShears) {
  for (int model : {3, 4}) {
    for (int call = 0; call < 2; ++call) {
      SCOPED_TRACE(model * 10 + call);
      FibreBeamModel m;
      m.elastic(kStiffE);
      m.tempt[0] = 0.0;
      m.melecc = {0, 1};
      m.ecc = {0, 0.2, 0.3, 0, 0, 0, 0, 0, 0};
      ASSERT_EQ(m.init(model, 287), 0);
      m.u_real[6] = 2e-3;  // tension
      m.u_real[7] = 0.05;
      m.u_real[11] = 0.01;
      ASSERT_EQ(m.stiffness(model, 1), 0) << printed();
      if (call == 1) {
        ASSERT_EQ(m.update(model), 0) << printed();
      }
      EXPECT_LT(m.fe[0], 0.0);
      for (int i : {1, 2, 3, 4, 5, 7, 8, 9, 10, 11}) EXPECT_EQ(m.fe[i], 0.0) << i;
    }
  }
}

TEST_F(FibreBeamStiffness, BarElongationAfterTheUpdate) {
  FibreBeamModel m = fibre_beam_stiffness_element(4);
  m.u_real[0] = 0.002;
  m.u_real[6] = 0.012;
  ASSERT_EQ(m.stiffness(4, 1), 0);
  ASSERT_EQ(m.update(4), 0);
  EXPECT_NEAR(m.w(38), 0.01, 1e-14);
  // The forces are stored at iF.
  const int iff = static_cast<int>(m.w(6));
  for (int i = 0; i < 12; ++i) EXPECT_EQ(m.w(iff + i), m.fe[i]);
}

TEST_F(FibreBeamStiffness, ModelSixKeepsTheElementAxesForcesOfTheStiffness) {
  FibreBeamModel six = fibre_beam_stiffness_element(6);
  FibreBeamModel one = fibre_beam_stiffness_element(1);
  for (FibreBeamModel* m : {&six, &one}) {
    m->u_real[6] = 1e-3;
    m->u_real[7] = 4e-3;
  }
  ASSERT_EQ(six.stiffness(6, 1), 0);
  ASSERT_EQ(one.stiffness(1, 1), 0);
  const int ie = static_cast<int>(six.w(8));
  for (int i = 0; i < 12; ++i) EXPECT_NEAR(six.w(ie + i), one.fe[i], 1e-9 * std::abs(one.fe[0]));
  // The update at other displacements leaves them.
  six.u_real[7] = 0.0;
  ASSERT_EQ(six.update(6), 0);
  for (int i = 0; i < 12; ++i) EXPECT_NEAR(six.w(ie + i), one.fe[i], 1e-9 * std::abs(one.fe[0]));
}

TEST_F(FibreBeamStiffness, UpdateAfterARigidRotationGivesNoForces) {
  FibreBeamModel m = fibre_beam_stiffness_element(1);
  ASSERT_EQ(m.stiffness(1, 1), 0);
  const std::vector<double> rot = rotation_about({0.3, -0.5, 1.0}, 0.7);
  const std::vector<double> t = transpose3(rot);
  std::copy(t.begin(), t.end(), m.tnrot.begin());
  std::copy(t.begin(), t.end(), m.tnrot.begin() + 9);
  for (int i = 0; i < 3; ++i) m.u_real[6 + i] = rot[i] * kStiffL - (i == 0 ? kStiffL : 0.0);
  ASSERT_EQ(m.update(1), 0) << printed();
  for (double f : m.fe) EXPECT_NEAR(f, 0.0, 1e-6);
}

TEST_F(FibreBeamStiffness, RecordNeverThroughAStiffnessEvaluationIsRefused) {
  for (int model : {1, 3, 4, 6}) {
    FibreBeamModel m = fibre_beam_stiffness_element(model);
    EXPECT_EQ(m.update(model), -1) << model;
    const std::string name = model == 1 ? "Beam12" : model == 3 ? "Beam32" : model == 4 ? "Beam42"
                                                                                       : "Beam62";
    EXPECT_EQ(printed(), "*** ERROR IN " + name + " ***\n");
    // A record the initiation did not write is refused by the stiffness too.
    m.hist[4] += 1.0;
    EXPECT_EQ(m.stiffness(model, 1), -1) << model;
    printed();
  }
}

TEST_F(FibreBeamStiffness, CorrectionVectorTurnedIntoTheNodeSystems) {
  std::vector<int32_t> mnpc = {1, 2}, mpmnpc = {1, 3}, mnt = {2, 0};
  std::vector<double> trot(18, 0.0);
  const std::vector<double> r = rotation_about({0, 0, 1}, 0.5);
  std::copy(r.begin(), r.end(), trot.begin() + 9);
  std::array<double, 12> v{};
  for (int i = 0; i < 12; ++i) v[i] = i + 1;
  const std::array<double, 12> before = v;
  int ierr = 0;
  BeamU6(1, v.data(), mnpc.data(), mpmnpc.data(), trot.data(), mnt.data(), kFibreBeamLpu, ierr);
  EXPECT_EQ(ierr, 0);
  for (int b = 0; b < 2; ++b)
    for (int i = 0; i < 3; ++i) {
      double want = 0.0;
      for (int k = 0; k < 3; ++k) want += r[i + 3 * k] * before[3 * b + k];
      EXPECT_NEAR(v[3 * b + i], want, 1e-12);
    }
  for (int i = 6; i < 12; ++i) EXPECT_EQ(v[i], before[i]);  // node 2 has no system
}

}  // namespace
}  // namespace zanto
