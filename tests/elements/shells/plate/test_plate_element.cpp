// The membrane plate element's handler on a unit square in the XY plane:
// the matrix and its stabilisation, the pressure transfer, offset corners,
// the fixed answers and the first-yield event.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "base/step_state.h"
#include "elements/element_instructions.h"
#include "elements/shells/classic_shells.h"
#include "elements/shells/plate/membrane_quad.h"
#include "elements/shells/plate/plate_state.h"
#include "model/temperature_reduction.h"
#include "support/element_model.h"

namespace zanto {
namespace plate_element_test {

constexpr double kE = 2.0e5, kNu = 0.3, kFy = 250.0, kThick = 0.02, kSpring = 0.5;

class PlateElement : public ElementModel {
 protected:
  void SetUp() override {
    ElementModel::SetUp();
    // Two plates on the same square; element 1 is the one under test, the
    // second only gives the result records room for twelve values.
    build({{9, 0, {1, 2, 3, 4}}, {9, 0, {1, 2, 3, 4}}},
          {{1, 1, 0}, {0, 1, 0}, {0, 0, 0}, {1, 0, 0}});
    maxcom().MXELRE = 12;
    ints("MPELHI")[1] = ints("MPELHI")[2] = 6;  // five history values
    double* mat = reals("TMAPA");
    mat[0] = kE, mat[1] = kNu, mat[2] = kFy, mat[4] = 1.2e-5;
    reals("TGEPA")[0] = kThick;
    reals("TCRGEO")[0] = kSpring;
    step_iteration_state().NEV = 0;
    step_iteration_state().NEVMAX = 16;
  }

  int send(std::string_view instr, int& w1, int& w2, double& w3, double* work, int ierr = 0) {
    PLATE(iw(), rw(), element_instruction(instr), 1, w1, w2, w3, work, kLpu, ierr);
    return ierr;
  }
  std::vector<double> stiffness(std::string_view instr = kInstrCalculateStiffness) {
    std::vector<double> a(24 * 24, -7.0);
    int ndof = 0, it = 0;
    double w3 = 0.0;
    EXPECT_EQ(send(instr, ndof, it, w3, a.data()), 0);
    EXPECT_EQ(ndof, 24);
    return a;
  }
  // K8 of the square formed independently of the handler.
  std::array<double, 64> square_k8() {
    std::array<double, 64> k8{};
    std::array<double, 32> g{};
    double d[9];
    plate_elastic_matrix(kE, kNu, d);
    const double x[4] = {1, 0, 0, 1}, y[4] = {1, 1, 0, 0}, th[4] = {kThick, kThick, kThick, kThick};
    int ierr = 0;
    QUAD31(k8.data(), g.data(), d, x, y, th, 1, kLpu, 0, ierr);
    EXPECT_EQ(ierr, 0);
    return k8;
  }
};

TEST_F(PlateElement, FlatPlateIsStabilisedOutOfItsPlane) {
  // Membrane entries are K8's (element axes are the global axes here);
  // each z translation gets e = 1e-6 cmin with -e/3 to the other corners'
  // z, each rotation cmin min(s^2/12, 1e-4).
  const auto k8 = square_k8();
  const auto a = stiffness();
  double cmin = 1e35;
  for (int i = 0; i < 8; ++i) cmin = std::min(cmin, k8[i + 8 * i]);
  const double e = 1e-6 * cmin, spring = cmin * std::min(kSpring * kSpring / 12.0, 1e-4);
  auto at = [&](int r, int c) { return a[r + 24 * c]; };
  for (int n = 0; n < 4; ++n)
    for (int m = 0; m < 4; ++m)
      for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
          EXPECT_NEAR(at(6 * n + i, 6 * m + j), k8[(2 * n + i) + 8 * (2 * m + j)], 1e-9 * cmin);
  for (int n = 0; n < 4; ++n) {
    EXPECT_NEAR(at(6 * n + 2, 6 * n + 2), e, 1e-12 * e);
    for (int m = 0; m < 4; ++m)
      if (m != n) {
        EXPECT_NEAR(at(6 * n + 2, 6 * m + 2), -e / 3.0, 1e-12 * e);
      }
    for (int k = 3; k < 6; ++k) EXPECT_NEAR(at(6 * n + k, 6 * n + k), spring, 1e-12 * spring);
  }
  // The recalled matrix is the same.
  const auto b = stiffness(kInstrRecallStiffness);
  for (int i = 0; i < 24 * 24; ++i) {
    EXPECT_NEAR(b[i], a[i], 1e-12 * cmin) << i;
  }
}

TEST_F(PlateElement, PressureBecomesNodalLoadsOncePerStep) {
  // A mean pressure p over the unit square: p/4 along +z at each node.
  const double p[4] = {8.0, 8.0, 4.0, 4.0};
  for (int k = 0; k < 4; ++k) reals("DLOADI")[k] = p[k];
  stiffness();
  stiffness();
  stiffness(kInstrRecallStiffness);
  for (int n = 0; n < 4; ++n) {
    const double* c = reals("CLOADI") + 6 * n;
    EXPECT_DOUBLE_EQ(c[2], 6.0 / 4.0) << n;
    EXPECT_EQ(c[0], 0.0);
    EXPECT_EQ(c[1], 0.0);
  }
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(reals("DLOADI")[k], 0.0);
  }
}

TEST_F(PlateElement, OffsetCornerMovesWithTheNodeRotation) {
  // Node 1's corner sits e = (0, 0, 0.5) above it: a rotation theta of
  // the node moves the corner by theta x e = (ty ez, -tx ez, 0).
  ints("MELECC")[0] = 1;
  double* ecc = reals("ECC");
  ecc[7] = 0.0, ecc[2] = 0.0, ecc[3] = 0.5;
  stiffness();
  double* du = reals("DU");
  du[3] = 0.002, du[4] = 0.003;  // tx, ty of node 1
  int w1 = 0, w2 = 0;
  double w3 = 0.0;
  ASSERT_EQ(send("**Calculate full increment**", w1, w2, w3, nullptr), 0);
  const double* dul = reals("DUL");
  EXPECT_NEAR(dul[0], 0.003 * 0.5, 1e-15);
  EXPECT_NEAR(dul[1], -0.002 * 0.5, 1e-15);
  for (int k = 2; k < 8; ++k) {
    EXPECT_EQ(dul[k], 0.0) << k;
  }
}

TEST_F(PlateElement, FixedAnswersAndStatusPaths) {
  struct Case {
    const char* name;
    const char* instr;
    int ierr_in, ierr_out;
    bool error_lines;
  };
  const Case cases[] = {
      {"unloading", "**Elastic unloading ?**", 0, 0, false},
      {"scaling", "**Any scaling here ?**", 0, 0, false},
      {"scaling after a failure", "**Any scaling here ?**", -1, -2, true},
      {"unknown", "**No such thing**", -3, -3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int w1 = 0, w2 = 5;
    double w3 = 0.25;
    EXPECT_EQ(send(c.instr, w1, w2, w3, nullptr, c.ierr_in), c.ierr_out);
    const std::string out = printed();
    if (std::string(c.instr).find("unloading") != std::string::npos) {
      EXPECT_EQ(w2, 0);
    }
    if (std::string(c.instr).find("scaling") != std::string::npos) {
      EXPECT_EQ(w3, 1.0);
    }
    EXPECT_EQ(out.find("*** ERROR IN PLATE  ***\n") != std::string::npos, c.error_lines) << out;
    if (std::string(c.name) == "unknown") {
      // The instruction is printed with its 40 characters.
      EXPECT_EQ(out, "** UNKNOWN INSTRUCTION: **\n" + element_instruction(c.instr) + "\n");
    }
  }
}

TEST_F(PlateElement, HeatedPlateCorrectsItsForcesAtIterationZeroOnly) {
  // At 400 degrees with a step of +50 the built-in curve changes the
  // modulus from E f(400) to E f(450); the stiffness of iteration 0 (the
  // iteration number the assembly passes in w2) also takes
  // -(f(450) - f(400))/f(400) of the element's total forces into its load
  // vector, a later iteration does not.
  // A small expansion coefficient keeps the restrained thermal stress
  // E a T / (1 - nu) below yield: the plate stays elastic.
  reals("TMAPA")[4] = 1e-7;
  reals("TEMPT")[0] = 400.0;
  reals("TEMPI")[0] = 50.0;
  double* tfle = element_vector("TFLE", 1);
  for (int n = 0; n < 4; ++n) tfle[6 * n] = 1000.0 * (n + 1), tfle[6 * n + 1] = -300.0 * (n + 1);
  std::vector<double> by_iteration[2];
  for (int iter : {0, 1}) {
    std::vector<double> a(24 * 24);
    int ndof = 0, it = iter;
    double w3 = 0.0;
    ASSERT_EQ(send(kInstrCalculateStiffness, ndof, it, w3, a.data()), 0);
    const double* dql = element_vector("DQL", 1);
    by_iteration[iter].assign(dql, dql + 24);
  }
  int st = 0;
  const std::int32_t* matdep = ints("MATDEP");
  const double* tmpdep = reals("TMPDEP");
  const double f0 = TMPRED("EMOD", 400.0, 1, maxcom().MXTHPR, maxcom().MXDPPR, matdep, tmpdep, 0, st);
  const double f1 = TMPRED("EMOD", 450.0, 1, maxcom().MXTHPR, maxcom().MXDPPR, matdep, tmpdep, 0, st);
  ASSERT_EQ(st, 0);
  ASSERT_GT(std::fabs(f1 - f0), 1e-6);
  for (int n = 0; n < 4; ++n) {
    for (int k = 0; k < 2; ++k) {
      const int i = 6 * n + k;
      EXPECT_NEAR(by_iteration[0][i] - by_iteration[1][i], -(f1 - f0) / f0 * tfle[i],
                  1e-9 * std::fabs(tfle[i]))
          << i;
    }
    // The thermal strain loads both iterations: corner 1 is pushed out.
    EXPECT_GT(by_iteration[1][0], 0.0);
    for (int k = 2; k < 6; ++k) {
      EXPECT_EQ(by_iteration[1][6 * n + k], 0.0);
    }
  }
}

TEST_F(PlateElement, UnevaluableStressPointFailsTheStiffness) {
  // Node 4 moved onto the diagonal from node 3 to node 1: the corner's
  // Jacobian is zero and its stress cannot be formed. The stiffness fails
  // with the plate's error lines rather than returning a zero matrix with
  // success; the matrix still gets its stabilisation.
  double* x4 = reals("TCOORD") + 9;
  x4[0] = 0.5, x4[1] = 0.5;
  std::vector<double> a(24 * 24, -7.0);
  int ndof = 0, it = 0;
  double w3 = 0.0;
  EXPECT_EQ(send(kInstrCalculateStiffness, ndof, it, w3, a.data()), -2);
  const std::string out = printed();
  EXPECT_NE(out.find("*** ERROR IN PLATE  ***\n"), std::string::npos) << out;
  EXPECT_EQ(a[0], 1e35 * 1e-4);  // no membrane entry: cmin stays 1e35
}

TEST_F(PlateElement, FirstYieldIsOneEvent) {
  // The total displacements of a uniaxial stress 1.1 fy: u = ex x, v = -nu ex y.
  const double ex = 1.1 * kFy / kE;
  const double x[4] = {1, 0, 0, 1}, y[4] = {1, 1, 0, 0};
  double* ul = reals("UL");
  for (int n = 0; n < 4; ++n) ul[2 * n] = ex * x[n], ul[2 * n + 1] = -kNu * ex * y[n];
  for (int pass = 0; pass < 2; ++pass) {
    int w1 = 0, w2 = 0;
    double w3 = 0.0;
    ASSERT_EQ(send("**Update status**", w1, w2, w3, nullptr), 0);
  }
  const std::int32_t* ev = ints("MEVENT");
  EXPECT_EQ(step_iteration_state().NEV, 1);
  EXPECT_EQ((std::vector<std::int32_t>{ev[0], ev[1], ev[2]}), (std::vector<std::int32_t>{101, 4, 8}));
  // After yield the stiffness is 1e-4 of the elastic one.
  const auto k8 = square_k8();
  stiffness();
  const double* kept = kept_stiffness(1);
  for (int i = 0; i < 64; ++i) {
    EXPECT_NEAR(kept[i], 1e-4 * k8[i], 1e-12 * kE * kThick) << i;
  }
}

}  // namespace plate_element_test
}  // namespace zanto
