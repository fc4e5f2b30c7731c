// Plastic-hinge modification of the classic beam element matrix, checked on
// the closed-form elastic matrix of a prismatic pipe element: a hinge at one
// end turns the element into the propped (pinned-fixed) beam in the plane of
// the hinge moment, hinges at both ends remove that plane's bending
// stiffness, and the load-vector correction returns the force point of the
// hinge section to its yield surface.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "base/views.h"
#include "elements/beam/classic/plastic_hinge_stiffness.h"
#include "elements/beam/classic/section_plasticity.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using PlasticHingeStiffnessVec = std::vector<double>;
using PlasticHingeStiffnessIVec = std::vector<std::int32_t>;

constexpr double kPlasticHingeStiffnessPi = std::numbers::pi;
constexpr int kPlasticHingeStiffnessPipe = 1;
constexpr int kExtension = 20;

// A pipe of outer diameter 0.5 and wall 0.02 in steel.
struct PlasticHingeStiffnessPipe {
  double e = 2.1e11, g = 8.1e10, fy = 3.55e8, length = 4.0;
  double dm = 0.48, t = 0.02;
  double area() const { return kPlasticHingeStiffnessPi * dm * t; }
  double inertia() const { return kPlasticHingeStiffnessPi * dm * dm * dm * t / 8.0; }
  double plastic() const { return dm * dm * t; }  // plastic modulus
  double mp() const { return fy * plastic(); }
  PlasticHingeStiffnessVec section() const {
    PlasticHingeStiffnessVec s(20, 0.0);
    s[0] = area();
    s[1] = 2.0 * inertia();
    s[2] = s[3] = inertia();
    s[4] = s[5] = plastic();
    s[6] = s[7] = area() / 2.0;
    s[8] = area() * dm / 2.0;
    s[9] = dm;
    s[10] = t;
    return s;
  }
  PlasticHingeStiffnessVec relpa() const {
    PlasticHingeStiffnessVec r(60, 0.0);
    r[0] = length;
    r[3] = e;
    r[5] = fy;
    r[16] = kExtension;
    return r;
  }
  // Elastic 12 x 12 matrix of the element in its axes, column by column.
  PlasticHingeStiffnessVec stiffness() const {
    PlasticHingeStiffnessVec k(144, 0.0);
    auto K = [&k](int i, int j) -> double& { return k[(i - 1) + 12 * (j - 1)]; };
    const double l = length, ei = e * inertia();
    const double ax = e * area() / l, tor = g * 2.0 * inertia() / l;
    K(1, 1) = K(7, 7) = ax, K(1, 7) = K(7, 1) = -ax;
    K(4, 4) = K(10, 10) = tor, K(4, 10) = K(10, 4) = -tor;
    // Bending in the x-y plane (uy, rz: dofs 2, 6, 8, 12) and in the x-z
    // plane (uz, ry: dofs 3, 5, 9, 11, rotation sign reversed).
    for (int plane = 0; plane < 2; ++plane) {
      const int u1 = plane == 0 ? 2 : 3, r1 = plane == 0 ? 6 : 5;
      const int u2 = u1 + 6, r2 = r1 + 6;
      const double s = plane == 0 ? 1.0 : -1.0;
      const double a = 12 * ei / (l * l * l), b = 6 * ei / (l * l), c = 4 * ei / l,
                   d = 2 * ei / l;
      K(u1, u1) = K(u2, u2) = a, K(u1, u2) = K(u2, u1) = -a;
      K(u1, r1) = K(r1, u1) = K(u1, r2) = K(r2, u1) = s * b;
      K(u2, r1) = K(r1, u2) = K(u2, r2) = K(r2, u2) = -s * b;
      K(r1, r1) = K(r2, r2) = c, K(r1, r2) = K(r2, r1) = d;
    }
    return k;
  }
};

// Everything EL01S2 reads and writes, for one call.
struct HingeCall {
  PlasticHingeStiffnessPipe pipe;
  PlasticHingeStiffnessVec f = PlasticHingeStiffnessVec(12, 0.0), relpa = pipe.relpa(),
                           section = pipe.section();
  PlasticHingeStiffnessVec thapa = PlasticHingeStiffnessVec(12, 0.0);  // no hardening
  PlasticHingeStiffnessVec bso = PlasticHingeStiffnessVec(12, 0.0),
                           yso = PlasticHingeStiffnessVec(12, 0.0),
                           tempi = PlasticHingeStiffnessVec(3, 0.0);
  PlasticHingeStiffnessVec tdent = PlasticHingeStiffnessVec(25, 0.0),
                           rscpar = PlasticHingeStiffnessVec(12, 0.0);
  PlasticHingeStiffnessVec trla = PlasticHingeStiffnessVec(36, -7.0);
  double lambda1 = -7.0, lambda2 = -7.0;
  PlasticHingeStiffnessVec k = pipe.stiffness(), q = PlasticHingeStiffnessVec(12, 0.0),
                           kept = PlasticHingeStiffnessVec(12, 0.0),
                           upl = PlasticHingeStiffnessVec(12, 0.0);
  PlasticHingeStiffnessIVec aux = PlasticHingeStiffnessIVec(10, 0);
  PlasticHingeStiffnessVec taux = PlasticHingeStiffnessVec(10, 0.0);
  int iter = 1, dentsw = 0, damage = 0, igtyp = kPlasticHingeStiffnessPipe;
  int ierr = 5;

  void run(int mode) {
    EL01S2(f.data(), relpa.data(), section.data(), thapa.data(), thapa.data(), 1.0, 1.0,
           bso.data(), bso.data() + 6, tempi.data(), yso.data(), yso.data() + 6, 1.0, 1.0, 0.0,
           0.0, dentsw, 0, 0.0, 0.0, 0.0, iter, igtyp, 6, 2, mode, tdent.data(), rscpar.data(),
           trla.data(), trla.data() + 18, lambda1, lambda2, k.data(), q.data(), kept.data(),
           upl.data(), damage, aux.data(), taux.data(), ierr);
  }
  double K(int i, int j) const { return k[(i - 1) + 12 * (j - 1)]; }
};

class PlasticHingeStiffness : public TerminalTest {};

// Largest magnitude of a matrix' entries.
double largest(const PlasticHingeStiffnessVec& m) {
  double x = 0;
  for (double v : m) x = std::max(x, std::abs(v));
  return x;
}

TEST_F(PlasticHingeStiffness, HingeAtOneEndGivesThePinnedFixedBeam) {
  // A bending moment at the plastic moment about y at the hinge end, in the
  // plane of uz and ry; the other plane keeps its elastic matrix.
  struct Case {
    int mode, hinge_rot, other_rot, moment_slot;
  } const cases[] = {{1, 5, 11, 4}, {2, 11, 5, 10}};
  for (const auto& c : cases) {
    HingeCall h;
    h.f[c.moment_slot] = h.pipe.mp();
    const PlasticHingeStiffnessVec elastic = h.k;
    h.run(c.mode);
    ASSERT_EQ(h.ierr, 0) << c.mode;
    const double ei = h.pipe.e * h.pipe.inertia(), l = h.pipe.length;
    const double tol = 1e-9 * largest(elastic);
    // The propped beam: 3EI/L at the other end, 3EI/L^3 across, nothing at
    // the hinge rotation.
    EXPECT_NEAR(h.K(c.other_rot, c.other_rot), 3 * ei / l, tol);
    EXPECT_NEAR(h.K(3, 3), 3 * ei / (l * l * l), tol);
    EXPECT_NEAR(h.K(3, c.other_rot), -3.0 * ei / (l * l), tol);
    for (int i = 1; i <= 12; ++i) EXPECT_NEAR(h.K(i, c.hinge_rot), 0.0, tol) << i;
    // Axial, torsion and the other bending plane are untouched.
    for (int i : {1, 2, 4, 6, 7, 8, 10, 12})
      for (int j : {1, 2, 4, 6, 7, 8, 10, 12})
        EXPECT_NEAR(h.K(i, j), elastic[(i - 1) + 12 * (j - 1)], tol) << i << "," << j;
    // The inactive section's state is not written.
    const double* other_trla = h.trla.data() + (c.mode == 1 ? 18 : 0);
    EXPECT_EQ(other_trla[0], -7.0);
    EXPECT_EQ(c.mode == 1 ? h.lambda2 : h.lambda1, -7.0);
    // The active section's state: its normal first.
    const double* trla = h.trla.data() + (c.mode == 1 ? 0 : 18);
    EXPECT_NEAR(std::abs(trla[4]), 1.0 / h.pipe.mp(), 1e-12 / h.pipe.mp());
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(PlasticHingeStiffness, CorrectionReturnsTheForcePointToTheSurface) {
  // End 1 carries 1.1 Mp: the correction puts the excess 0.1 Mp into the load
  // vector at the hinge rotation and carries half of it over to the far end.
  HingeCall h;
  h.f[4] = 1.1 * h.pipe.mp();
  h.run(1);
  ASSERT_EQ(h.ierr, 0);
  const double mp = h.pipe.mp(), l = h.pipe.length;
  EXPECT_NEAR(std::abs(h.q[4]), 0.1 * mp, 1e-9 * mp);
  EXPECT_NEAR(h.q[10], h.q[4] / 2.0, 1e-9 * mp);
  EXPECT_NEAR(h.q[2], -h.q[4] * 1.5 / l, 1e-9 * mp);  // shear of the two end moments
  for (int i : {0, 1, 3, 5, 6, 7, 9, 11}) EXPECT_EQ(h.q[i], 0.0) << i;
  EXPECT_NEAR(h.lambda1 * h.pipe.e * h.pipe.inertia() * 4.0 / l / mp, std::abs(h.q[4]),
              1e-9 * mp);
  // On the surface nothing is corrected.
  HingeCall on;
  on.f[4] = on.pipe.mp();
  on.run(1);
  EXPECT_NEAR(largest(on.q), 0.0, 1e-9 * mp);
}

// A dented pipe hinge on a later iteration, in the damaged-section branch
// (dent depth 5 % of the diameter): the return brings the force point onto
// the dented surface as it stands, lambda = z / (n . K n) without
// hardening. Its dent depth, a length, never shifts the function: were it
// subtracted from the residual the multiplier would grow by depth / (n . K n)
// and a hinge on its surface would still flow.
TEST_F(PlasticHingeStiffness, DentedHingeReturnsToTheSurfaceAsItStands) {
  for (double share : {0.7, 0.9}) {
    SCOPED_TRACE(share);
    HingeCall h;
    h.dentsw = 1;
    h.tdent[0] = 0.05 * (h.pipe.dm + h.pipe.t);  // dent depth of section 1
    h.f[4] = share * h.pipe.mp();
    h.f[0] = -0.1 * h.pipe.fy * h.pipe.area();
    // The section's value and normal as the hinge sees them, from the same
    // evaluation and the same dent factor.
    const SectionEvaluationCarry carry = EL01PL_carry();
    PlasticHingeStiffnessVec tdent = h.tdent;
    double dentst = tdent[6], e = 0.0, z = 0.0, n[6] = {}, shared[9] = {};
    int impst = 0, st = 0;
    EL01PL(h.f.data(), h.relpa.data(), h.section.data(), h.rscpar.data(), h.yso.data(),
           tdent[9], tdent[3], tdent[0], dentst, 1.0, kPlasticHingeStiffnessPipe, 1, 1, 1, 6, 1,
           1, 0, 0.0, 0.0, 0.0, e, z, n, impst, shared, h.upl.data(), tdent[13], 0, 0,
           h.aux.data(), 0, st);
    ASSERT_EQ(st, 0);
    EXPECT_EQ(e, 0.0);  // no shift of the function for a tube
    EL01PL_set_carry(carry);
    double nkn = 0.0;
    for (int i = 1; i <= 6; ++i)
      for (int j = 1; j <= 6; ++j) nkn += n[i - 1] * h.K(i, j) * n[j - 1];
    h.run(1);
    ASSERT_EQ(h.ierr, 0);
    EXPECT_NEAR(h.lambda1, z / nkn, 1e-9 * std::abs(z / nkn) + 1e-15);
  }
}

// The return of a force state outside the surface, for a hinge at end 1
// without hardening: the end forces less the load-vector correction lie on
// the tube's interaction curve |M| / Mp = cos(pi N / (2 Np)) (thin tube,
// Np = fy pi Dm t, Mp = fy Dm^2 t), up to the second-order error of one
// linear return. End 1 carries the axial force with its sign reversed (a
// compression N < 0 is a positive end force). The correction moves the
// forces along K n: for axial force alone it is a pure axial force, and
// under tension or compression at 5 % past the squash load it brings the
// section back to Np itself.
TEST_F(PlasticHingeStiffness, ReturnBringsAxialAndBendingStatesBackToTheInteractionCurve) {
  struct Case {
    const char* name;
    double n;  // N / Np
    double m;  // My / Mp at end 1
  } const cases[] = {
      {"compression alone", -1.05, 0.0},
      {"tension alone", 1.05, 0.0},
      {"compression with bending", -0.5, 1.05 * std::cos(kPlasticHingeStiffnessPi / 4.0)},
      {"tension with bending", 0.3, 1.04 * std::cos(0.15 * kPlasticHingeStiffnessPi)},
      {"tension near squash with bending", 0.9, 1.1 * std::cos(0.45 * kPlasticHingeStiffnessPi)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HingeCall h;
    const double np = h.pipe.fy * h.pipe.area(), mp = h.pipe.mp();
    h.f[0] = -c.n * np;
    h.f[4] = c.m * mp;
    h.run(1);
    ASSERT_EQ(h.ierr, 0);
    const double n = -(h.f[0] - h.q[0]) / np, m = (h.f[4] - h.q[4]) / mp;
    // Distance from the curve, in moment ratio.
    const double off = std::abs(m) - std::cos(kPlasticHingeStiffnessPi * n / 2.0);
    if (c.m == 0.0) {
      EXPECT_NEAR(std::abs(n), 1.0, 2e-3);
      EXPECT_NEAR(h.q[4], 0.0, 1e-9 * mp);
      EXPECT_NEAR(h.q[6], -h.q[0], 1e-9 * np);  // the far end takes the axial force
    } else {
      EXPECT_NEAR(off, 0.0, 5e-3) << "n " << n << " m " << m;
    }
    EXPECT_GT(h.lambda1, 0.0);
  }
}

TEST_F(PlasticHingeStiffness, HingesAtBothEndsRemoveTheBendingPlane) {
  HingeCall h;
  h.f[4] = -h.pipe.mp();
  h.f[10] = h.pipe.mp();
  const PlasticHingeStiffnessVec elastic = h.k;
  h.run(3);
  ASSERT_EQ(h.ierr, 0);
  const double tol = 1e-9 * largest(elastic);
  for (int i : {3, 5, 9, 11})
    for (int j : {3, 5, 9, 11}) EXPECT_NEAR(h.K(i, j), 0.0, tol) << i << "," << j;
  for (int i : {1, 2, 4, 6, 7, 8, 10, 12})
    for (int j : {1, 2, 4, 6, 7, 8, 10, 12})
      EXPECT_NEAR(h.K(i, j), elastic[(i - 1) + 12 * (j - 1)], tol) << i << "," << j;
  EXPECT_NE(h.trla[0 + 4], -7.0);
  EXPECT_NE(h.trla[18 + 4], -7.0);
}

TEST_F(PlasticHingeStiffness, UncoupledHingesAtBothEndsEqualOneAfterTheOther) {
  // End 1 yields about y, end 2 about z: the two hinges do not interact,
  // and the force points lie outside their surfaces so the loads change.
  auto load = [](HingeCall& h) {
    h.f[4] = 1.2 * h.pipe.mp();
    h.f[11] = -1.05 * h.pipe.mp();
    h.q[2] = 1.0e3;
    h.q[8] = -2.0e3;
  };
  HingeCall both, one;
  load(both);
  load(one);
  both.run(3);
  one.run(1);
  one.run(2);
  ASSERT_EQ(both.ierr, 0);
  ASSERT_EQ(one.ierr, 0);
  const double tol = 1e-10 * largest(both.k);
  for (int i = 0; i < 144; ++i) EXPECT_NEAR(both.k[i], one.k[i], tol) << i;
  for (int i = 0; i < 12; ++i) EXPECT_NEAR(both.q[i], one.q[i], 1e-9 * largest(one.q)) << i;
  EXPECT_NEAR(both.lambda1, one.lambda1, 1e-12 * std::abs(one.lambda1));
  EXPECT_NEAR(both.lambda2, one.lambda2, 1e-12 * std::abs(one.lambda2));
  EXPECT_NE(both.q[4], 0.0);
}

TEST_F(PlasticHingeStiffness, FailuresAreReportedWithTheFailingStep) {
  const std::string tail = "\n\n\n";
  struct Case {
    const char* name;
    void (*setup)(HingeCall&);
    std::string printed_start;
  } const cases[] = {
      {"auxiliary switch 2",
       [](HingeCall& h) {
         h.aux[0] = 3;
         h.aux[2] = 2;
       },
       "\n     **** EL01S2 : ERROR RETURN FROM SWI=2 " + tail},
      {"no moment capacity for the hardening",
       [](HingeCall& h) { h.section[4] = h.section[5] = 0.0; },
       "\n     **** EL01S2 : ERROR RETURN FROM EL01SH" + tail},
      {"temperature correction without yield stress",
       [](HingeCall& h) {
         h.iter = 0;
         h.relpa[5] = 0.0;
         h.tempi[0] = 100.0;
       },
       "\n     **** EL01S2 : ERROR RETURN FROM EL01TP" + tail},
  };
  for (const auto& c : cases) {
    HingeCall h;
    h.f[4] = h.pipe.mp();
    c.setup(h);
    h.run(1);
    EXPECT_LT(h.ierr, 0) << c.name;
    const std::string out = printed();
    EXPECT_NE(out.find(c.printed_start), std::string::npos) << c.name << "\n" << out;
    EXPECT_TRUE(out.ends_with(c.printed_start)) << c.name << "\n" << out;
  }
}

TEST_F(PlasticHingeStiffness, SectionWithoutGradientIsRefused) {
  // A geometry type without an interaction formula leaves the normal zero:
  // the hinge would divide by a zero stiffness term.
  HingeCall h;
  h.igtyp = 0;
  h.f[4] = h.pipe.mp();
  const PlasticHingeStiffnessVec elastic = h.k;
  h.run(1);
  EXPECT_EQ(h.ierr, -1);
  EXPECT_EQ(h.k, elastic);
  for (double v : h.k) EXPECT_TRUE(std::isfinite(v));
  EXPECT_NE(printed().find("Hinge stiffness term is zero:"), std::string::npos);
}

}  // namespace
}  // namespace zanto
