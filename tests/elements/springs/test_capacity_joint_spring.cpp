// Spring model 2, the capacity-interaction joint spring: initiation, the
// elastic update, the cut-back of a reversal, the clipped interaction
// function, the fracture procedure and its decay, the fracture event and
// the joint algorithm limit, the size limit of the material slots and the
// element force vector with its linear degrees of freedom.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/process_records.h"
#include "elements/springs/capacity_joint_spring.h"
#include "elements/springs/spring_models.h"
#include "joints/joint_sections.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

constexpr int kJointTestLpu = kUnitTerminalOut;
constexpr double kJointTestK0 = 10000.0, kJointTestS = 100.0, kJointTestKLin = 500.0;

// Material slot 1: dof 1, 5, 6 on curve slot 2, dof 2 on the linear slot 3;
// exponents (1, 0, 2, 2, 1). Curve slot 2: the classic points (100, 0.01),
// (150, 0.05), (0, 0.2) and from word 20 K0, S, NP2 = 3 and the ordinates
// (0.01, 1), (0.05, 1.5), (0.2, 0).
struct JointSpringModel {
  int mx;
  std::vector<double> tmapa;
  std::vector<std::int32_t> melmat{1}, melex{4567}, mnpex{0, 0, 1234}, mfract{0};
  std::vector<std::int32_t> mjcd{7, 3, 1, 1, 0, 0, 0, 0, 0, 0}, mpmjcd{1, 11};
  std::vector<double> hist = std::vector<double>(182, 0.0);
  std::vector<double> relpa = std::vector<double>(13, 0.0);
  explicit JointSpringModel(int mxmapr = 60) : mx(mxmapr), tmapa(3 * mxmapr, 0.0) {
    double* m = tmapa.data();
    m[0] = 2, m[1] = 3, m[4] = 2, m[5] = 2;
    const double ex[5] = {1, 0, 2, 2, 1};
    for (int a = 0; a < 5; ++a) m[40 + a] = ex[a];
    double* c = tmapa.data() + mx;
    c[6] = 20, c[7] = 3;
    const double pts[6] = {100, 0.01, 150, 0.05, 0, 0.2};
    for (int i = 0; i < 6; ++i) c[8 + i] = pts[i];
    c[19] = kJointTestK0, c[20] = kJointTestS, c[21] = 3;
    const double ord[6] = {0.01, 1.0, 0.05, 1.5, 0.2, 0.0};
    for (int i = 0; i < 6; ++i) c[22 + i] = ord[i];
    double* l = tmapa.data() + 2 * mx;
    l[6] = 10, l[9] = kJointTestKLin;
  }
  int init(int hl = 182) {
    int ierr = 0;
    Spring20(1, hist.data(), hl, tmapa.data(), mx, melmat.data(), kJointTestLpu, ierr);
    return ierr;
  }
  std::vector<double> update(std::vector<double> u, int step, int& ev, int& ierr) {
    Spring22(1, 1, step, u.data(), mx, tmapa.data(), hist.data(), relpa.data(), melex.data(),
             mnpex.data(), mjcd.data(), mpmjcd.data(), 1, ev, kJointTestLpu, ierr);
    return std::vector<double>(hist.begin() + 176, hist.end());
  }
  std::vector<double> update(std::vector<double> u, int step, int& ev) {
    int ierr = 0;
    std::vector<double> f = update(u, step, ev, ierr);
    EXPECT_EQ(ierr, 0);
    return f;
  }
  std::vector<double> tangent(int& ierr) {
    std::vector<double> k(36, -1.0);
    Spring21(1, 1, mx, tmapa.data(), hist.data(), k.data(), relpa.data(), kJointTestLpu, ierr);
    return k;
  }
  void commit() {
    int ierr = 0, ev = 0;
    Spring23(1, hist.data(), relpa.data(), tmapa.data(), mx, melmat.data(), melex.data(),
             mnpex.data(), mjcd.data(), mpmjcd.data(), mfract.data(), ev, kJointTestLpu, ierr);
    EXPECT_EQ(ierr, 0);
  }
  // The state the fracture tests start from: a small deformation on the
  // rising curves committed, with the tangent kept for after a fracture.
  void commit_small_deformation(int& ev, int& ierr) {
    update({0.005, 0, 0, 0, 0.002, 0}, 0, ev);
    commit();
    tangent(ierr);
    commit();
  }
  // Committed state of interacting degree of freedom j (1-based): plastic.
  void set_committed(int j, double u0, double up0, double f0) {
    hist[96 + 3] = 1.0;
    hist[96 + 4 + 25 * (j - 1)] = u0;
    hist[96 + 6 + 25 * (j - 1)] = up0;
    hist[96 + 7 + 25 * (j - 1)] = f0;
    hist[21 + 3] = 1.0;
  }
};

using CapacityJointSpring = TerminalTest;

TEST_F(CapacityJointSpring, InitiationWritesTheSelfDescribingHead) {
  JointSpringModel m;
  ASSERT_EQ(m.init(), 0);
  const double head[16] = {182, 7, 22, 97, 172, 177, 25, 3, 1, 5, 6, 3, 2, 3, 4, 0};
  for (int w = 1; w <= 16; ++w) EXPECT_EQ(m.hist[w - 1], head[w - 1]) << w;
  const double ex[5] = {1, 0, 2, 2, 1};
  for (int a = 0; a < 5; ++a) EXPECT_EQ(m.hist[171 + a], ex[a]);
  EXPECT_EQ(m.init(181), -1);
  EXPECT_EQ(printed(), "*** Error in Spring20 ***\n");
}

TEST_F(CapacityJointSpring, ElasticUpdateAddsKeTimesTheIncrement) {
  JointSpringModel m;
  ASSERT_EQ(m.init(), 0);
  int ev = -9;
  std::vector<double> f = m.update({0.005, 0.01, 0.3, 0.4, 0.002, 0.0}, 0, ev);
  const double want[6] = {50.0, 5.0, 0.0, 0.0, 20.0, 0.0};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(f[i], want[i], 1e-9) << i;
  EXPECT_EQ(ev, 0);
  EXPECT_EQ(m.hist[21 + 3], 0.0);  // state
  m.commit();
  // From the committed state: the increment only.
  f = m.update({0.006, 0.01, 0, 0, 0.001, 0.0}, 1, ev);
  EXPECT_NEAR(f[0], 60.0, 1e-9);
  EXPECT_NEAR(f[4], 10.0, 1e-9);
  EXPECT_EQ(m.hist[21 + 6], 0.0);  // no plastic displacement
  // The utilisation of the committed forces against the curve's largest.
  const double x[6] = {50.0 / 150.0, 0, 0, 0, 20.0 / 150.0, 0};
  const double ex[5] = {1, 0, 2, 2, 1};
  int st = 0;
  EXPECT_NEAR(m.relpa[7], JNTGAM(x, ex, 0, st) + 1.0, 1e-12);
  EXPECT_EQ(m.relpa[12], m.relpa[7]);
  int ierr = 0;
  const std::vector<double> k = m.tangent(ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(k[0], kJointTestK0);
  EXPECT_EQ(k[28], kJointTestK0);
  EXPECT_EQ(k[35], kJointTestK0);
  EXPECT_EQ(k[7], kJointTestKLin);
  EXPECT_EQ(k[14], 0.0);  // no curve: no stiffness
  EXPECT_EQ(printed(), "");
}

TEST_F(CapacityJointSpring, ReversalThroughZeroForceAsksForMoreSubSteps) {
  JointSpringModel m;
  const double ke[9] = {kJointTestK0, 0, 0, 0, kJointTestK0, 0, 0, 0, kJointTestK0};
  const double s[3] = {kJointTestS, kJointTestS, kJointTestS};
  const double plastic[3][4] = {{0, 1, 0.035, 1.5}, {0, 1, 0.035, 1.5}, {0, 1, 0.035, 1.5}};
  const int np2[3] = {2, 2, 2};
  const double ex[5] = {1, 0, 2, 2, 1};
  struct Case {
    double du;
    int refine;
  };
  // From 50: an elastic trial of -200 reaches zero at c = 0.25; of -70 at 5/7.
  for (const Case c : {Case{-0.02, 5}, Case{-0.007, 2}}) {
    const double du[3] = {c.du, 0, 0}, up[3] = {}, f[3] = {50, 0, 0};
    double lambda = 0, dup[3], df[3], yield = 0;
    int state = 1, refine = -1, ierr = 0;
    Spr2_SubStep(1, 1, du, up, f, 3, &plastic[0][0], ex, state, np2, ke, s, 4, lambda, dup, df,
                 m.hist.data(), yield, 0, refine, 4567, ierr, kJointTestLpu);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(refine, c.refine) << c.du;
    EXPECT_EQ(state, 0);
  }
}

TEST_F(CapacityJointSpring, VanishingPlasticModulusKeepsTheElasticTangent) {
  // The axial force on its surface (S cap = 100) and a plastic curve that
  // falls by k0 / S per unit plastic displacement: the modulus is zero.
  JointSpringModel m;
  const double ke[9] = {kJointTestK0, 0, 0, 0, kJointTestK0, 0, 0, 0, kJointTestK0};
  const double s[3] = {kJointTestS, kJointTestS, kJointTestS};
  const double curves[3][4] = {{0, 1, 0.005, 0.5}, {0, 1, 0.035, 1.5}, {0, 1, 0.035, 1.5}};
  const int np2[3] = {2, 2, 2};
  const double ex[5] = {1, 0, 2, 2, 1};
  const double f[3] = {100.0, 0, 0}, up[3] = {};
  for (int state : {1, 0}) {
    double kt[9], yield = 0;
    int ierr = 0;
    SPRINGSTF(1, 1, 3, state, &curves[0][0], ex, np2, ke, s, 4, f, up, kt, m.hist.data(), yield,
              ierr, kJointTestLpu);
    EXPECT_EQ(ierr, 0);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(kt[i], ke[i]) << state << " " << i;
  }
  double kt[9], yield = 0;
  int ierr = 0;
  SPRINGSTF(1, 1, 3, 2, &curves[0][0], ex, np2, ke, s, 4, f, up, kt, m.hist.data(), yield, ierr,
            kJointTestLpu);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(), "**** ERROR IN ROUTINE - SPRINGSTF  \n");
}

TEST_F(CapacityJointSpring, NormalisedForcesBeyondFiveAreTakenAtTheLimit) {
  const double ex[5] = {1, 0, 2, 2, 1};
  const double s[3] = {100, 100, 100}, cap[3] = {1.0, 1.0, 2.0};
  struct Case {
    double f[3];
    double yield;
  };
  const Case cases[] = {
      {{1000.0, 0, 0}, 4.900000095367432 - 1.0},
      {{-600.0, 0, 0}, 4.900000095367432 - 1.0},
      {{0, 0, 1200.0}, 4.900000095367432 * 4.900000095367432 - 1.0},
      {{499.0, 0, 0}, 4.99 - 1.0},
  };
  for (const Case& c : cases) {
    double yield = 0, g[3], dfdcap[3];
    int ierr = 0;
    Spr2_YieldFn(1, 3, c.f, ex, s, cap, yield, g, dfdcap, ierr, kJointTestLpu);
    EXPECT_EQ(ierr, 0);
    EXPECT_NEAR(yield, c.yield, 1e-12) << c.f[0] << " " << c.f[2];
  }
}

TEST_F(CapacityJointSpring, UnsettledStepStartsTheFractureProcedureAndTheForcesDecay) {
  JointSpringModel m;
  ASSERT_EQ(m.init(), 0);
  int ev = 0;
  int ierr = 0;
  m.commit_small_deformation(ev, ierr);
  // Far beyond the zero-capacity end of the curve: no sub-division settles.
  std::vector<double> f = m.update({1.0, 0.01, 0, 0, 0.002, 0}, 1, ev);
  EXPECT_EQ(printed(), "     Fracture Procedure started for elem:      4567\n");
  EXPECT_EQ(ev, 0);
  EXPECT_NEAR(f[0], 0.9 * 50.0, 1e-9);
  EXPECT_NEAR(f[4], 0.9 * 20.0, 1e-9);
  EXPECT_NEAR(f[1], 5.0, 1e-12);  // the linear spring carries on
  m.commit();
  f = m.update({1.0, 0.01, 0, 0, 0.002, 0}, 2, ev);
  EXPECT_NEAR(f[0], 0.81 * 50.0, 1e-9);
  std::vector<double> k = m.tangent(ierr);
  EXPECT_EQ(ierr, 0);
  // The force stands at the residual of the force at the start: a further
  // stretch leaves it there, its tangent is zero.
  EXPECT_EQ(k[0], 0.0);
  EXPECT_EQ(k[4 + 6 * 0], 0.0);
  for (int step = 3; step <= 80; ++step) {
    m.commit();
    f = m.update({1.0, 0.01, 0, 0, 0.002, 0}, step, ev);
    ASSERT_GE(f[0], 0.001 * 50.0 - 1e-12) << step;
  }
  EXPECT_NEAR(f[0], 0.001 * 50.0, 1e-12);
  // Unloaded from there by d = 1e-3 in the next step: the force falls by the
  // committed factor (the floor 0.001) times the kept diagonal times d, the
  // tangent that the stiffness phase assembles.
  m.commit();
  f = m.update({1.0 - 1e-3, 0.01, 0, 0, 0.002, 0}, 81, ev);
  EXPECT_NEAR(f[0], 0.001 * 50.0 - 0.001 * kJointTestK0 * 1e-3, 1e-12);
  k = m.tangent(ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_NEAR(k[0], 0.001 * kJointTestK0, 1e-9);
  EXPECT_EQ(printed(), "");
}

// A fractured spring carries no more than the residual factor times the
// force it carried at the start of its fracture procedure, in either sense,
// and the procedure starts from the committed displacements, not from those
// of the update that could not settle. By hand (the model's numbers): the
// procedure starts at u1 = 1.0 from the committed force 50 at u1 = 0.005
// with the elastic diagonal K0 = 10000 kept. The next iterate of that step,
// at u1 = 0.005 + e, carries 0.9 x 50 + K0 e held within -45 and 45, with
// the tangent K0 inside and zero at the bounds. (Taken from the update that
// could not settle, at u1 = 1.0, the committed state itself would carry
// 45 - K0 x 0.995 = -9905.)
TEST_F(CapacityJointSpring, FracturedSpringStartsFromTheCommittedStateWithinItsResidualForce) {
  struct Case {
    double u1;     // the iterate after the start
    double force;  // its force on dof 1
    double slope;  // its tangent on dof 1
  };
  const Case cases[] = {
      {1.0, 45.0, 0.0},                    // stretched on: held at the residual
      {0.005, 45.0, 0.0},                  // back at the committed state: 0.9 x 50
      {0.004, 45.0 - kJointTestK0 * 0.001, kJointTestK0},  // unloading elastically
      {0.0, 45.0 - kJointTestK0 * 0.005, kJointTestK0},
      {-0.5, -45.0, 0.0},                  // pushed through: held at the residual
  };
  for (const Case& c : cases) {
    JointSpringModel m;
    ASSERT_EQ(m.init(), 0);
    int ev = 0, ierr = 0;
    m.commit_small_deformation(ev, ierr);
    m.update({1.0, 0.01, 0, 0, 0.002, 0}, 1, ev);  // no sub-division settles: the start
    EXPECT_EQ(printed(), "     Fracture Procedure started for elem:      4567\n");
    const std::vector<double> f = m.update({c.u1, 0.01, 0, 0, 0.002, 0}, 2, ev);
    EXPECT_NEAR(f[0], c.force, 1e-9) << c.u1;
    EXPECT_NEAR(f[4], 0.9 * 20.0, 1e-9) << c.u1;  // dof 5 as it was committed
    const std::vector<double> k = m.tangent(ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_NEAR(k[0], c.slope, 1e-6) << c.u1;
  }
}

// After the fracture procedure has started, the forces of the interacting
// degrees of freedom are a function of the displacements whose derivative
// is the tangent of the stiffness phase (the committed factor times the
// kept diagonal), and the fall of the factor, a tenth in a whole step, is
// released in proportion to the step: an attempt taken with a fraction c
// of its increment falls by 0.9^c, so two halves fall as one whole step.
// By hand (the model's numbers): the procedure starts at u1 = 1.0 from the
// committed forces 50 (dof 1) and 20 (dof 5) with the elastic diagonal
// K0 = 10000 kept; in the next whole step, at u5 = 0.002 - d, the force
// of dof 5 is 0.81 x 20 - 0.9 x K0 x d, while dof 1 stretched on to
// u1 = 1.0 + d stays at 0.81 x 50 with a zero tangent (a fractured spring
// carries no more than the residual of its force at the start).
TEST_F(CapacityJointSpring, FracturedSpringForcesFollowTheirTangentAndFallWithTheStep) {
  struct Case {
    const char* name;
    std::vector<double> fractions;  // the attempts' fractions of the steps after the start
    double factor;                  // the residual factor after them
  };
  const Case cases[] = {
      {"one whole step", {1.0}, 0.81},
      {"a step taken again with half its increment", {0.5}, 0.9 * std::sqrt(0.9)},
      {"two half steps", {0.5, 0.5}, 0.81},
      {"a step cut three times", {0.125}, 0.9 * std::pow(0.9, 0.125)},
  };
  for (const Case& c : cases) {
    JointSpringModel m;
    ASSERT_EQ(m.init(), 0);
    int ev = 0, ierr = 0;
    m.commit_small_deformation(ev, ierr);
    std::vector<double> f = m.update({1.0, 0.01, 0, 0, 0.002, 0}, 1, ev);
    ASSERT_NEAR(f[0], 0.9 * 50.0, 1e-9) << c.name;
    m.commit();
    double rc = 0.9;
    int step = 2;
    for (double fr : c.fractions) {
      stpcom().step_fraction = fr;
      f = m.update({1.0, 0.01, 0, 0, 0.002, 0}, step++, ev);
      m.commit();
      rc *= std::pow(0.9, fr);
    }
    EXPECT_NEAR(rc, c.factor, 1e-12) << c.name;
    EXPECT_NEAR(f[0], c.factor * 50.0, 1e-9) << c.name;
    EXPECT_NEAR(f[4], c.factor * 20.0, 1e-9) << c.name;
    // A further deformation from there, in a whole step: the tangent is the
    // derivative of the forces, and no force turns NaN.
    stpcom().step_fraction = 1.0;
    const double d = 1.0e-3;
    const std::vector<double> f1 = m.update({1.0 + d, 0.01, 0, 0, 0.002 - d, 0}, step, ev);
    EXPECT_NEAR(f1[0], 0.9 * c.factor * 50.0, 1e-7) << c.name;
    EXPECT_NEAR(f1[4], 0.9 * c.factor * 20.0 - c.factor * kJointTestK0 * d, 1e-7) << c.name;
    const std::vector<double> f2 = m.update({1.0 + 2 * d, 0.01, 0, 0, 0.002 - 2 * d, 0}, step, ev);
    const std::vector<double> k = m.tangent(ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_NEAR((f2[0] - f1[0]) / d, k[0], 1e-6 * kJointTestK0) << c.name;
    EXPECT_NEAR(-(f2[4] - f1[4]) / d, k[4 + 6 * 4], 1e-6 * kJointTestK0) << c.name;
    for (double v : f2) EXPECT_TRUE(std::isfinite(v)) << c.name;
  }
  stpcom().step_fraction = 1.0;
  printed();
}

TEST_F(CapacityJointSpring, LowCommittedForcePastHalfTheCurveIsAFractureEvent) {
  JointSpringModel m;
  ASSERT_EQ(m.init(), 0);
  // On the softening branch: capacity 0.1 S at up = 0.189.
  m.set_committed(1, 0.19, 0.189, 10.0);
  int ev = 0;
  m.update({0.1901, 0, 0, 0, 0, 0}, 3, ev);
  EXPECT_EQ(m.hist[21 + 3], 1.0);  // ended plastic
  EXPECT_EQ(ev, 6);
  EXPECT_EQ(m.hist[21 + 2], -1.0);
  EXPECT_EQ(printed(), "");
}

// A spring that stays in the structure past its fracture condition (the run
// releases no fractures) reports the fracture once: not again in the later
// iterations of the step, nor in later steps from its committed state, while
// it goes on along its curve's last branch.
TEST_F(CapacityJointSpring, FractureEventIsReportedOnceOverIterationsAndSteps) {
  JointSpringModel m;
  ASSERT_EQ(m.init(), 0);
  m.set_committed(1, 0.19, 0.189, 10.0);
  int events = 0;
  double u = 0.1901;
  for (int step = 0; step < 3; ++step) {
    for (int it = 0; it < 4; ++it) {
      int ev = 0;
      const std::vector<double> f = m.update({u + 1e-5 * it, 0, 0, 0, 0, 0}, it, ev);
      if (ev == 6) ++events;
      EXPECT_EQ(m.hist[22], 0.0) << step << " " << it;  // no fracture procedure
      // On the falling branch, below the committed force.
      EXPECT_LT(f[0], 10.0) << step << " " << it;
    }
    m.commit();
    u += 1e-4;
  }
  EXPECT_EQ(events, 1);
  EXPECT_EQ(printed(), "");
}

TEST_F(CapacityJointSpring, ShorteningPastNineTenthsOfTheLastDisplacementStopsTheAnalysis) {
  JointSpringModel m;
  ASSERT_EQ(m.init(), 0);
  m.set_committed(1, -0.185, -0.183, -20.0);
  int ev = 0, ierr = 0;
  m.update({-0.1851, 0, 0, 0, 0, 0}, 3, ev, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(),
            "     -----     JOINT ALGORITHM LIMIT      -----\n"
            "     Excessive chord ovalisation.\n"
            "     Joint element shortening exceeds chord radius\n"
            "     Joint    1234       Brace     456     DOF 1\n"
            "     Joint deformation =  -1.850E-01\n"
            "     Max   deformation =   2.000E-01 x 0.9\n"
            "\n"
            "     Use different joint formulation (JNT_FORM) \n"
            "     if results are required beyond this point\n");
}

TEST_F(CapacityJointSpring, MaterialSlotsOfMoreThan1000WordsAreRefused) {
  for (int mx : {1000, 1001}) {
    JointSpringModel m(mx);
    ASSERT_EQ(m.init(), 0);
    int ierr = 0;
    m.tangent(ierr);
    int ev = 0, uerr = 0;
    m.update({0.001, 0, 0, 0, 0, 0}, 0, ev, uerr);
    if (mx == 1000) {
      EXPECT_EQ(ierr, 0);
      EXPECT_EQ(uerr, 0);
      EXPECT_EQ(printed(), "");
    } else {
      EXPECT_EQ(ierr, -1);
      EXPECT_EQ(uerr, -1);
      const std::string size = "   MxMaPr exceeds Local Size.      \n"
                               "   Local Size                    :       1000\n"
                               "   Global Size                   :       1001\n";
      EXPECT_EQ(printed(), "**** ERROR IN ROUTINE - Spring21d   \n" + size +
                               "**** ERROR IN ROUTINE - Spring21    \n"
                               "**** ERROR IN ROUTINE - Spring22   \n" + size);
    }
  }
}

TEST_F(CapacityJointSpring, ElementForceVectorTakesTheLinearForcesFromTheElementVector) {
  JointSpringModel m;
  ASSERT_EQ(m.init(), 0);
  for (int i = 0; i < 6; ++i) m.hist[176 + i] = 10.0 * (i + 1);
  std::vector<double> tfle(12);
  for (int i = 0; i < 12; ++i) tfle[i] = -(i + 1);
  std::vector<double> fe(12, 0.0);
  int ierr = 0;
  Spring2_Aux1(m.hist.data(), tfle.data(), 2, fe.data(), kJointTestLpu, ierr);
  EXPECT_EQ(ierr, 0);
  // Linear dofs 2, 3, 4 from node 2 of the element vector.
  const double f6[6] = {10, -8, -9, -10, 50, 60};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(fe[i], -f6[i]) << i;
    EXPECT_EQ(fe[i + 6], f6[i]) << i;
  }
  Spring2_Aux1(m.hist.data(), tfle.data(), 1, fe.data(), kJointTestLpu, ierr);
  const double g6[6] = {10, -2, -3, -4, 50, 60};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(fe[i], g6[i]) << i;
  Spring2_Aux1(m.hist.data(), tfle.data(), 3, fe.data(), kJointTestLpu, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(), "*** ERROR IN Spring2_Aux1 ***\n");
}

TEST_F(CapacityJointSpring, LastDisplacementAndConnectionLookUp) {
  JointSpringModel m;
  EXPECT_EQ(Crv_LastDisp(m.tmapa.data() + m.mx), 0.2);
  EXPECT_EQ(Spr2_FindConn(1, m.mjcd.data(), m.mpmjcd.data(), 1), 1);
  EXPECT_EQ(Spr2_FindConn(2, m.mjcd.data(), m.mpmjcd.data(), 1), 0);
  EXPECT_EQ(Spr2_FindConn(1, m.mjcd.data(), m.mpmjcd.data(), 0), 0);
  const std::vector<std::int32_t> empty{1, 1};  // an empty record ends the walk
  EXPECT_EQ(Spr2_FindConn(1, m.mjcd.data(), empty.data(), 1), 0);
}

}  // namespace
}  // namespace zanto
