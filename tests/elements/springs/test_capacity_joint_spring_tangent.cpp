// Spring model 2, the capacity-interaction joint spring, within the
// iterations of a step: the tangent is the derivative of the forces the
// update returns (checked against central differences of those forces),
// the forces are continuous in the displacements within a step, a curve
// lowered between steps does not make the force drop (the spring goes on
// along the new curve from its force), a raised one does not lift a joint
// past its peak back up, and the step
// scaling stops a step just past the next point of the joint's curves,
// and a first solution that unloads a plastic spring releases it to its
// elastic tangent.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "elements/springs/capacity_joint_spring.h"
#include "elements/springs/spring_models.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

constexpr int kLpu = kUnitTerminalOut;
constexpr double kK0 = 10000.0, kS = 100.0;

// Material slot 1: local dof 1 on curve slot 2, dofs 5 and 6 on curve slot
// 3; exponents (1, 0, 2, 2, 1): f = |N1| + N5^2 + N6^2 - 1. Each curve slot
// holds from its word 20 K0 = 1e4, S = 100 and the ordinates of the curve
// (deformation, capacity / S). Axial: yield at 0.01 (force 100), hardening
// to 150 at 0.05, softening to 0 at 0.2; plastic curve (0, 1), (0.035,
// 1.5), (0.2, 0). Moments: hardening to 2 at 0.2; plastic curve (0, 1),
// (0.18, 2).
struct Spring {
  int mx = 60;
  std::vector<double> tmapa = std::vector<double>(3 * 60, 0.0);
  std::vector<std::int32_t> melmat{1}, melex{4567}, mnpex{0, 0, 1234}, mfract{0};
  std::vector<std::int32_t> mjcd{7, 3, 1, 1, 0, 0, 0, 0, 0, 0}, mpmjcd{1, 11};
  std::vector<double> hist = std::vector<double>(182, 0.0);
  std::vector<double> relpa = std::vector<double>(13, 0.0);
  Spring() {
    double* m = tmapa.data();
    m[0] = 2, m[4] = 3, m[5] = 3;
    const double ex[5] = {1, 0, 2, 2, 1};
    std::copy(ex, ex + 5, m + 40);
    curve(2, {0.01, 1.0, 0.05, 1.5, 0.2, 0.0});
    curve(3, {0.01, 1.0, 0.2, 2.0});
    int ierr = 0;
    Spring20(1, hist.data(), 182, tmapa.data(), mx, melmat.data(), kLpu, ierr);
  }
  // Curve slot c: the classic points (force, deformation) for the checks
  // of the update, and from word 20 K0, S and the ordinates.
  void curve(int c, std::vector<double> ord) {
    double* w = tmapa.data() + (c - 1) * mx;
    const int n = static_cast<int>(ord.size()) / 2;
    w[6] = 20, w[7] = n;
    for (int k = 0; k < n; ++k) {
      w[8 + 2 * k] = ord[2 * k + 1] * kS;
      w[9 + 2 * k] = ord[2 * k];
    }
    w[19] = kK0, w[20] = kS, w[21] = n;
    std::copy(ord.begin(), ord.end(), w + 22);
  }
  // The capacity ordinates of curve slot c times f (a classification that
  // rewrites the curve).
  void scale_curve(int c, double f) {
    double* w = tmapa.data() + (c - 1) * mx;
    const int n = static_cast<int>(w[21]);
    for (int k = 0; k < n; ++k) w[23 + 2 * k] *= f;
  }
  // The three interacting forces after an update to the relative
  // displacements u1, u5, u6.
  std::vector<double> update(double u1, double u5, double u6, int it = 1) {
    const double u[6] = {u1, 0, 0, 0, u5, u6};
    int ev = 0, ierr = 0;
    Spring22(1, 1, it, u, mx, tmapa.data(), hist.data(), relpa.data(), melex.data(), mnpex.data(),
             mjcd.data(), mpmjcd.data(), 1, ev, kLpu, ierr);
    EXPECT_EQ(ierr, 0);
    return {hist[176], hist[180], hist[181]};
  }
  // The 3 x 3 tangent of the interacting degrees of freedom.
  std::vector<double> tangent() {
    std::vector<double> k(36, 0.0), t(9);
    int ierr = 0;
    Spring21(1, 1, mx, tmapa.data(), hist.data(), k.data(), relpa.data(), kLpu, ierr);
    EXPECT_EQ(ierr, 0);
    const int d[3] = {0, 4, 5};
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) t[i + 3 * j] = k[d[i] + 6 * d[j]];
    return t;
  }
  void commit() {
    int ierr = 0, ev = 0;
    Spring23(1, hist.data(), relpa.data(), tmapa.data(), mx, melmat.data(), melex.data(),
             mnpex.data(), mjcd.data(), mpmjcd.data(), mfract.data(), ev, kLpu, ierr);
    EXPECT_EQ(ierr, 0);
  }
  int committed_state() const { return static_cast<int>(hist[96 + 3]); }
  double plastic(int j) const { return hist[21 + 6 + 25 * (j - 1)]; }
};

// The central-difference derivative of the forces the update returns
// around u (a copy of the spring: the differences leave the spring as it
// was).
std::vector<double> force_derivative(const Spring& s, const double* u, double h) {
  std::vector<double> d(9);
  for (int j = 0; j < 3; ++j) {
    Spring up = s, down = s;
    double a[3] = {u[0], u[1], u[2]}, b[3] = {u[0], u[1], u[2]};
    a[j] += h;
    b[j] -= h;
    const std::vector<double> fa = up.update(a[0], a[1], a[2]);
    const std::vector<double> fb = down.update(b[0], b[1], b[2]);
    for (int i = 0; i < 3; ++i) d[i + 3 * j] = (fa[i] - fb[i]) / (2.0 * h);
  }
  return d;
}

using CapacityJointSpringSteps = TerminalTest;

TEST_F(CapacityJointSpringSteps, TangentIsTheDerivativeOfTheForces) {
  struct Case {
    const char* what;
    double start[3];  // committed in a step before (0: none)
    double u[3];      // displacements of the last update
  };
  const Case cases[] = {
      {"elastic", {0, 0, 0}, {0.004, 0.001, -0.002}},
      {"first yield, axial", {0, 0, 0}, {0.02, 0, 0}},
      {"hardening, axial with moments", {0.02, 0.001, 0.0}, {0.03, 0.003, -0.002}},
      {"softening, axial", {0.06, 0, 0}, {0.09, 0, 0}},
      {"compression with moments", {-0.015, 0.002, 0.001}, {-0.025, 0.004, 0.002}},
      {"moment-led", {0.0, 0.015, 0.0}, {0.001, 0.025, 0.004}},
  };
  for (const Case& c : cases) {
    Spring s;
    if (c.start[0] != 0.0 || c.start[1] != 0.0 || c.start[2] != 0.0) {
      s.update(c.start[0], c.start[1], c.start[2], 0);
      s.commit();
    }
    s.update(c.u[0], c.u[1], c.u[2]);
    const std::vector<double> k = s.tangent();
    const std::vector<double> d = force_derivative(s, c.u, 1e-7);
    // The tangent is symmetric; compare it with the symmetric part of the
    // derivative, to a small share of the elastic stiffness.
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) {
        const double sym = 0.5 * (d[i + 3 * j] + d[j + 3 * i]);
        EXPECT_NEAR(k[i + 3 * j], sym, 1e-3 * kK0) << c.what << " (" << i << ", " << j << ")";
      }
    }
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(CapacityJointSpringSteps, TangentAtTheStartOfAStepFollowsTheCommittedBranch) {
  // Plastic in tension on the hardening branch: with no increment yet the
  // tangent is that of further loading, 1D: K0 S c' / (K0 + S c') with the
  // plastic curve's slope c' = 0.5 / 0.035.
  Spring s;
  s.update(0.02, 0, 0, 0);
  s.commit();
  ASSERT_EQ(s.committed_state(), 1);
  const double slope = kS * 0.5 / 0.035;
  EXPECT_NEAR(s.tangent()[0], kK0 * slope / (kK0 + slope), 1e-6 * kK0);
  // After an update that unloads: elastic.
  s.update(0.015, 0, 0);
  EXPECT_EQ(s.tangent()[0], kK0);
  EXPECT_EQ(printed(), "");
}

TEST_F(CapacityJointSpringSteps, ForcesAreContinuousWithinTheIterationsOfAStep) {
  // From the committed yield point, updates to large increments of the
  // axial displacement and a rotation (up to the axial curve's peak) need
  // more sub-steps (force
  // increments beyond the capacity), and the sub-step integration of the
  // interacting forces depends on their count. As the iterations of one
  // step sweep the displacements up and back, the count the step reached
  // is kept: the forces change in proportion to the displacements (here by
  // at most 4 K0 per unit of axial displacement, the jumps of a changed
  // count are several times that at these intervals), except where the
  // count grows; back at small
  // increments the count is that of the large ones, where a fresh step
  // would take fewer (and land elsewhere).
  Spring s;
  s.update(0.01, 0.0, 0.0, 0);
  s.commit();
  const Spring committed = s;
  const auto u5 = [](double u1) { return 0.5 * (u1 - 0.01); };
  std::vector<double> us;
  for (int k = 1; k <= 700; ++k) us.push_back(0.01 + 0.00005 * k);
  for (int k = 700; k >= 1; --k) us.push_back(0.01 + 0.00005 * k + 0.00002);
  double u_prev = us[0], n_prev = 0.0;
  std::vector<double> f_prev = s.update(u_prev, u5(u_prev), 0.0);
  int grown = 0;
  for (std::size_t k = 1; k < us.size(); ++k) {
    const std::vector<double> f = s.update(us[k], u5(us[k]), 0.0);
    const double n = s.hist[21 + 5];
    if (n != n_prev) {
      ++grown;
      EXPECT_GT(n, n_prev) << us[k];
    } else {
      const double du = std::abs(us[k] - u_prev);
      for (int i = 0; i < 2; ++i) {
        EXPECT_LE(std::abs(f[i] - f_prev[i]), 4.0 * kK0 * du + 1e-9) << us[k] << " " << i;
      }
    }
    f_prev = f;
    u_prev = us[k];
    n_prev = n;
  }
  EXPECT_GT(grown, 0);
  Spring fresh = committed;
  fresh.update(u_prev, u5(u_prev), 0.0);
  EXPECT_LT(fresh.hist[21 + 5], n_prev);
  EXPECT_EQ(printed(), "");
}

TEST_F(CapacityJointSpringSteps, LoweredCurveKeepsTheForceAndMovesThePlasticDisplacement) {
  // Yielded in tension at u = 0.0232 on the hardening branch and committed:
  // F = S (1 + up 0.5 / 0.035), u = up + F / K0 give up0 = 0.0132 / 1.142857
  // and F0 = 100 (1 + 14.2857 up0) = 116.5. The classification then scales
  // the capacities of the axial curve by a factor c (its deformations
  // stay), so its plastic curve, up = u - F / K0, has the points
  // (0.01 - 0.01 c, c), (0.05 - 0.015 c, 1.5 c) = (x1, c), (x2, 1.5 c) and
  // (0.2, 0). At an unchanged deformation the force stays F0 (no jump),
  // and the next 0.001 of loading goes on from F0, with h the slope of the
  // force against the plastic displacement, in series with K0:
  // - c = 0.9: F0 lies below the new peak (135); the plastic displacement
  //   moves on to where the new curve reaches F0, up' = x1 + (F0 / S - c)
  //   (x2 - x1) / (0.5 c), and the spring hardens along the new curve,
  //   h = 0.5 c S / (x2 - x1);
  // - c = 0.7: F0 lies above the new peak (105); the plastic displacement
  //   goes to the peak x2 and the curve is raised there by F0 / 105, so the
  //   spring falls along the raised falling branch, h = -F0 / (0.2 - x2);
  // - c = 1.3: F0 lies inside the new surface: elastic, K0.
  struct Case {
    const char* what;
    double factor;
    bool moves, elastic;
  };
  const Case cases[] = {{"lowered below the force", 0.9, true, false},
                        {"lowered below the force at its peak", 0.7, true, false},
                        {"raised", 1.3, false, true}};
  const double slope0 = 0.5 / 0.035;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Spring s;
    s.update(0.0232, 0, 0, 0);
    s.commit();
    const double f0 = s.hist[96 + 7];
    const double up0 = s.plastic(1);
    ASSERT_NEAR(up0, 0.0132 / (1.0 + kS * slope0 / kK0), 1e-9);
    ASSERT_NEAR(f0, kS * (1.0 + slope0 * up0), 1e-6);
    s.scale_curve(2, c.factor);
    EXPECT_NEAR(s.update(0.0232, 0, 0)[0], f0, 1e-6 * f0);
    if (c.elastic) {
      EXPECT_NEAR(s.update(0.0242, 0, 0)[0], f0 + kK0 * 0.001, 1e-6 * f0);
      EXPECT_EQ(s.hist[21 + 3], 0.0);
      continue;
    }
    const double peak = c.factor * 1.5 * kS;
    const double x1 = 0.01 - 0.01 * c.factor, x2 = 0.05 - 0.015 * c.factor;
    double up_moved = 0.0, h = 0.0;
    if (f0 < peak) {
      up_moved = x1 + (f0 / kS - c.factor) * (x2 - x1) / (0.5 * c.factor);
      h = 0.5 * c.factor * kS / (x2 - x1);
    } else {
      up_moved = x2;
      h = -f0 / (0.2 - x2);
    }
    const double k = kK0 * h / (kK0 + h);
    EXPECT_NEAR(s.update(0.0242, 0, 0)[0], f0 + k * 0.001, 1e-6 * f0);
    // The plastic displacement of the update: the moved one plus the flow.
    EXPECT_NEAR(s.plastic(1), up_moved + (0.001 - k * 0.001 / kK0), 1e-9);
    EXPECT_GT(s.plastic(1), up0);
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(CapacityJointSpringSteps, RaisedCurveKeepsAJointPastItsPeakOnItsFallingBranch) {
  // Committed on the falling branch of the axial curve at u = 0.06: F0 =
  // 140, up0 = 0.046 (worked in the next test). A classification then
  // raises the axial curve by 1.3 (the joint's loads fell): a joint past
  // its peak does not regain strength. At an unchanged deformation the
  // force stays 140; loading on by 0.001 falls along the new curve lowered
  // through the force: the new falling branch runs from its peak to (0.2,
  // 0), so through F0 at up0 its slope is h = -F0 / (0.2 - up0) = -909.09,
  // in series with K0: k = K0 h / (K0 + h) = -1000, F = 139. Unloading by
  // 0.001 instead is elastic: F = 140 - K0 0.001 = 130.
  for (const double du : {0.001, -0.001}) {
    Spring s;
    s.update(0.06, 0, 0, 0);
    s.commit();
    const double f0 = s.hist[96 + 7];
    const double up0 = s.plastic(1);
    ASSERT_NEAR(f0, 140.0, 1e-6);
    ASSERT_NEAR(up0, 0.046, 1e-9);
    s.scale_curve(2, 1.3);
    EXPECT_NEAR(s.update(0.06, 0, 0)[0], f0, 1e-6 * f0);
    const double h = -f0 / (0.2 - up0), k = kK0 * h / (kK0 + h);
    const double expected = du > 0.0 ? f0 + k * du : f0 + kK0 * du;
    EXPECT_NEAR(s.update(0.06 + du, 0, 0)[0], expected, 1e-6 * f0) << du;
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(CapacityJointSpringSteps, SpringBackOnTheBranchItLeftIsHeldAtItsCommittedCapacity) {
  // Committed on the falling branch of the axial curve at u = 0.06: with
  // the plastic curve c(up) = 1.5 - (up - 0.035) 1.5 / 0.165 and
  // u = up + F / K0, F = S c(up) = 150 - 909.09 (0.025 - F / 1e4), so
  // F0 = 127.27 / 0.90909 = 140 and up0 = 0.06 - 0.014 = 0.046.
  // The iterations of the next step go to u1 (loading: it falls), u2
  // (unloading: elastic), u1 again: back on the branch it left, it is held
  // on its plastic branch at the committed capacity for the rest of the
  // step, whatever the displacement: F = 140 (where the free update would
  // give 140 - K0 0.0005 = 135 unloading and the falling curve loading),
  // with the derivative of that force (0 along the axis) as its tangent.
  // A spring that started inside its surface is never held; the next step
  // starts free.
  struct Case {
    const char* what;
    double committed;        // axial displacement committed in a step before
    double moment;           // rotation u5 held through the step
    double u1, u2, u_after;  // the cycle, then the next iterate
    bool held;
  };
  const Case cases[] = {
      {"falling branch, axial", 0.06, 0.0, 0.061, 0.059, 0.0595, true},
      {"falling branch, with a moment", 0.06, 0.002, 0.061, 0.059, 0.0604, true},
      {"inside its surface at the start", 0.005, 0.0, 0.012, 0.008, 0.009, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Spring s;
    s.update(c.committed, c.moment, 0.0, 0);
    s.commit();
    const double fc = s.hist[96 + 7];
    s.update(c.u1, c.moment, 0.0, 1);
    s.update(c.u2, c.moment, 0.0, 2);
    s.update(c.u1, c.moment, 0.0, 3);
    Spring free = s;
    free.hist[21 + 35] = 0.0;  // the same state, not held
    const std::vector<double> f = s.update(c.u_after, c.moment, 0.0, 4);
    const std::vector<double> ff = free.update(c.u_after, c.moment, 0.0, 4);
    if (c.held) {
      // (With the moment the held axial force is the committed surface's
      // at the moment reached.)
      if (c.moment == 0.0) {
        EXPECT_NEAR(f[0], 140.0, 1e-6);
        EXPECT_NEAR(f[0], fc, 1e-9 * fc);
        EXPECT_NEAR(ff[0], 135.0, 1e-6);
      }
      EXPECT_NE(f, ff);
      EXPECT_EQ(s.hist[21 + 3], 1.0);
    } else {
      EXPECT_EQ(f, ff);
      EXPECT_NEAR(f[0], kK0 * c.u_after, 1e-9);
    }
    // The tangent is the derivative of the forces of the update as it
    // stands (held or not).
    const double u[3] = {c.u_after, c.moment, 0.0};
    const std::vector<double> k = s.tangent();
    const std::vector<double> d = force_derivative(s, u, 1e-7);
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) {
        const double sym = 0.5 * (d[i + 3 * j] + d[j + 3 * i]);
        EXPECT_NEAR(k[i + 3 * j], sym, 1e-3 * kK0) << "(" << i << ", " << j << ")";
      }
    }
    // The next step starts free: unloading from the committed state is
    // elastic.
    s.commit();
    const double fn = s.hist[96 + 7];
    EXPECT_NEAR(s.update(c.u_after - 0.0005, c.moment, 0.0, 0)[0], fn - kK0 * 0.0005,
                1e-6 * kK0);
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(CapacityJointSpringSteps, StepScaleStopsJustPastTheNextCurvePoint) {
  // One node pair; the step's trial increment of the relative axial
  // displacement is du (node 2 minus node 1). Hand values, 1D:
  // - from rest, yield at u = S / K0 = 0.01: fraction 0.01 / du;
  // - from the yield point, the plastic displacement reaches the peak of
  //   the plastic curve (0.035, capacity 150) at u = 0.035 + 150 / K0 =
  //   0.05: fraction (0.05 - 0.01) / du;
  // - within one segment the step is not cut.
  const double past = static_cast<double>(1.00001f);
  struct Case {
    double committed, du, fraction;
  };
  const Case cases[] = {{0.0, 0.04, 0.01 / 0.04 * past},
                        {0.0, 0.005, 1.0},
                        {0.01, 0.06, 0.04 / 0.06 * past},
                        {0.01, 0.02, 1.0},
                        {0.0, -0.03, 0.01 / 0.03 * past}};
  for (const Case& c : cases) {
    Spring s;
    if (c.committed != 0.0) {
      s.update(c.committed, 0, 0, 0);
      s.commit();
    }
    std::vector<std::int32_t> mpelhi{1};
    double dul[12] = {};
    dul[6] = c.du;
    double f = 1.0;
    int ierr = 0;
    Spr2_StepScale(1, f, s.melmat.data(), s.tmapa.data(), s.mx, s.hist.data(), mpelhi.data(),
                   dul, 2, kLpu, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_NEAR(f, c.fraction, 1e-8) << c.committed << " " << c.du;
    // The running fraction scales the trial increment: half of it reaches
    // the point at twice the fraction, or not at all.
    f = 0.5;
    Spr2_StepScale(1, f, s.melmat.data(), s.tmapa.data(), s.mx, s.hist.data(), mpelhi.data(),
                   dul, 2, kLpu, ierr);
    EXPECT_NEAR(f, 0.5 * std::min(1.0, 2.0 * c.fraction), 1e-8) << c.committed << " " << c.du;
  }
  EXPECT_EQ(printed(), "");
}


TEST_F(CapacityJointSpringSteps, FirstSolutionThatUnloadsAPlasticSpringReleasesIt) {
  // The spring ended its last step plastic in tension on the hardening
  // branch (u = 0.02); its tangent at the start of the next step is the
  // plastic one, 1D: K0 S c' / (K0 + S c'), c' = 0.5 / 0.035. The first
  // solution moves its nodes by du (node 2 minus node 1) in the direction
  // drmin: an increment that shortens it unloads it elastically (the
  // spring is released: its tangent is K0 until an update puts it back on
  // its surface), one that stretches it, or a rotation alone (the moments
  // at zero add to the interaction function only in second order, so the
  // forces stay on the surface: plastic flow), keeps it plastic.
  const double slope = kS * 0.5 / 0.035, plastic_k = kK0 * slope / (kK0 + slope);
  struct Case {
    const char* what;
    double du1, drmin;
    bool released;
  } cases[] = {{"shortened", -0.001, 1.0, true},
               {"stretched", 0.001, 1.0, false},
               {"stretched, load turned down", 0.001, -1.0, true},
               {"shortened, load turned down", -0.001, -1.0, false}};
  for (const Case& c : cases) {
    Spring s;
    s.update(0.02, 0, 0, 0);
    s.commit();
    ASSERT_EQ(s.committed_state(), 1);
    EXPECT_NEAR(s.tangent()[0], plastic_k, 1e-6 * kK0) << c.what;
    std::vector<std::int32_t> mpelhi{1};
    double dul[12] = {};
    dul[6] = c.du1;
    int ierr = 0;
    EXPECT_EQ(Spr2_Unloads(1, s.melmat.data(), s.tmapa.data(), s.mx, s.hist.data(),
                           mpelhi.data(), dul, 2, c.drmin, kLpu, ierr),
              c.released)
        << c.what;
    EXPECT_EQ(ierr, 0);
    EXPECT_NEAR(s.tangent()[0], c.released ? kK0 : plastic_k, 1e-6 * kK0) << c.what;
    // Released once in a step: not tested again.
    if (c.released) {
      EXPECT_FALSE(Spr2_Unloads(1, s.melmat.data(), s.tmapa.data(), s.mx, s.hist.data(),
                                mpelhi.data(), dul, 2, c.drmin, kLpu, ierr));
      // The update of the step unloads it: its forces K0 du below the
      // committed ones, and the next step starts from its own branch.
      const double f1 = s.update(0.02 + c.drmin * c.du1, 0, 0, 0)[0];
      EXPECT_NEAR(f1, s.hist[96 + 4 + 3] - kK0 * 0.001, 1e-9 * kS) << c.what;
    }
  }
  // A spring inside its surface is never released: its tangent is K0 already.
  Spring elastic;
  elastic.update(0.004, 0, 0, 0);
  elastic.commit();
  std::vector<std::int32_t> mpelhi{1};
  double dul[12] = {};
  dul[6] = -0.001;
  int ierr = 0;
  EXPECT_FALSE(Spr2_Unloads(1, elastic.melmat.data(), elastic.tmapa.data(), elastic.mx,
                            elastic.hist.data(), mpelhi.data(), dul, 2, 1.0, kLpu, ierr));
  EXPECT_EQ(printed(), "");
}
}  // namespace
}  // namespace zanto
