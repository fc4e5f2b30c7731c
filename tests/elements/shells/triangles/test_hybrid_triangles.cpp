// The hybrid membrane and plate triangles in their own plane: rigid
// motions, constant stress and moment states against the elasticity by
// hand, the area checks and their messages, rank and thickness scaling.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "elements/shells/triangles/flat_triangle_library.h"
#include "elements/shells/triangles/hybrid_triangles.h"
#include "elements/shells/triangles/flat_triangle_support.h"
#include "platform/units.h"

namespace zanto {
namespace {

using namespace flat_tri_test;

// A general counter-clockwise triangle.
const double kX[3] = {0.1, 2.0, 0.6};
const double kY[3] = {0.2, 0.5, 1.7};

class HybridTriangles : public TerminalTest {
 protected:
  void TearDown() override { flat_triangle_messages() = {}; }
  std::vector<double> d = plane_stress(210.0, 0.3);
  double s[81] = {}, w[81] = {};
  int membrane(int option, const double* x = kX, const double* y = kY, double t = 0.02) {
    int ierr = 99;
    HLST31(s, w, d.data(), x, y, t, option, 12, kUnitTerminalOut, 0, ierr);
    return ierr;
  }
  int plate(const double* h, const double* x = kX, const double* y = kY) {
    int ierr = 99;
    TEBA31(s, w, d.data(), x, y, h, 12, kUnitTerminalOut, 0, ierr);
    return ierr;
  }
  double s_norm() const { return max_abs(std::vector<double>(s, s + 81)); }
};

// Membrane freedoms (u, v, θz) per corner from a field.
template <class F>
std::vector<double> membrane_q(F f) {
  std::vector<double> q(9);
  for (int k = 0; k < 3; ++k) {
    const auto v = f(kX[k], kY[k]);
    q[3 * k] = v[0];
    q[3 * k + 1] = v[1];
    q[3 * k + 2] = v[2];
  }
  return q;
}

TEST_F(HybridTriangles, MembraneMotionsWithAndWithoutForces) {
  const double om = 0.3;
  struct Case {
    const char* what;
    std::vector<double> q;
    bool free;  // S q = 0 for both edge options
  };
  const std::vector<Case> cases = {
      {"rigid translation",
       membrane_q([](double, double) { return std::vector<double>{0.4, -0.7, 0.0}; }), true},
      // The drilling term acts on the corner rotations less the rotation of
      // the linear translation field, so a rigid rotation is free under
      // edge option 1 too.
      {"rigid rotation", membrane_q([om](double x, double y) {
         return std::vector<double>{-om * y, om * x, om};
       }),
       true},
      {"equal θz without translation",
       membrane_q([](double, double) { return std::vector<double>{0.0, 0.0, 0.01}; }), false},
  };
  for (int option : {1, 0}) {
    ASSERT_EQ(membrane(option), 0);
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + ", option " + std::to_string(option));
      const double f = max_abs(mat_vec(s, 9, 9, c.q));
      const double scale = s_norm() * max_abs(c.q);
      if (c.free)
        EXPECT_LT(f, 1e-12 * scale);
      else
        EXPECT_GT(f, 1e-3 * scale);
    }
  }
}

TEST_F(HybridTriangles, MembraneUniformStrainGivesTheElasticForces) {
  // u = eps x, v = 0, θz = 0: Nx = t D11 eps, Ny = t D21 eps, Nxy = 0 and
  // no linear part. (Edge option 0 interpolates the normal translation with
  // the corner rotations as its slopes, so there θz = 0 is not this field on
  // an edge that is oblique to x.)
  const double eps = 1e-3, t = 0.02;
  const auto q = membrane_q([eps](double x, double) { return std::vector<double>{eps * x, 0, 0}; });
  for (int option : {1, 2}) {
    SCOPED_TRACE(option);
    ASSERT_EQ(membrane(option, kX, kY, t), 0);
    const auto beta = mat_vec(w, 7, 9, q);
    EXPECT_NEAR(beta[0], t * d[0] * eps, 1e-12);
    EXPECT_NEAR(beta[1], t * d[1] * eps, 1e-12);
    for (int k = 2; k < 7; ++k) EXPECT_NEAR(beta[k], 0.0, 1e-12) << k;
    // At any point the field is the same constant state.
    double r[27];
    const double al[3] = {0.7, 0.2, 0.1};
    HLSS31(r, w, kX, kY, al);
    const auto n = mat_vec(r, 3, 9, q);
    EXPECT_NEAR(n[0], t * d[0] * eps, 1e-12);
    EXPECT_NEAR(n[1], t * d[1] * eps, 1e-12);
    EXPECT_NEAR(n[2], 0.0, 1e-12);
  }
}

TEST_F(HybridTriangles, MembraneStressAtAPointFromTheParameters) {
  ASSERT_EQ(membrane(1), 0);
  double r[27];
  const double centroid[3] = {1.0 / 3, 1.0 / 3, 1.0 / 3};
  HLSS31(r, w, kX, kY, centroid);
  for (int c = 0; c < 9; ++c)
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(r[i + 3 * c], w[i + 7 * c], 1e-12 * s_norm());
  // At corner 2 (x̄, ȳ its centroidal coordinates): Nx = β1 + β4 x̄ + β6 ȳ,
  // Ny = β2 + β5 x̄ + β7 ȳ, Nxy = β3 − β4 ȳ − β7 x̄.
  const double corner2[3] = {0.0, 1.0, 0.0};
  HLSS31(r, w, kX, kY, corner2);
  const double xb = kX[1] - (kX[0] + kX[1] + kX[2]) / 3, yb = kY[1] - (kY[0] + kY[1] + kY[2]) / 3;
  for (int c = 0; c < 9; ++c) {
    const double* b = w + 7 * c;
    EXPECT_NEAR(r[3 * c], b[0] + b[3] * xb + b[5] * yb, 1e-9);
    EXPECT_NEAR(r[3 * c + 1], b[1] + b[4] * xb + b[6] * yb, 1e-9);
    EXPECT_NEAR(r[3 * c + 2], b[2] - b[3] * yb - b[6] * xb, 1e-9);
  }
}

TEST_F(HybridTriangles, MembraneStiffnessFreeOnlyForTheThreeRigidMotions) {
  // Nine freedoms less two translations and the rigid rotation.
  for (int option : {1, 0}) {
    ASSERT_EQ(membrane(option), 0);
    EXPECT_EQ(rank_of(std::vector<double>(s, s + 81), 9, 1e-10), 6) << option;
    for (int i = 0; i < 9; ++i)
      for (int j = 0; j < 9; ++j) EXPECT_EQ(s[i + 9 * j], s[j + 9 * i]);
  }
}

TEST_F(HybridTriangles, AreaAndOrientationChecksOfBothTriangles) {
  // Base L = 25/16 and height L/25 = 1/16 make 50 A = L^2 exactly.
  const double L = 1.5625;
  const double h3[3] = {0.1, 0.1, 0.1};
  struct Case {
    const char* what;
    double x[3], y[3];
    int status;
  };
  const Case cases[] = {
      {"area equal to Lmax^2/50", {0, L, L / 2}, {0, 0, 0.0625}, -2},
      {"slightly larger", {0, L, L / 2}, {0, 0, 0.0625 * (1 + 1e-9)}, 0},
      {"collinear", {0, 1, 2}, {0, 0, 0}, -2},
      {"clockwise", {0, 0.6, 2.0}, {0, 1.7, 0.5}, -1},
  };
  for (const auto& c : cases) {
    for (int part = 0; part < 2; ++part) {
      const char* name = part == 0 ? "HLST31" : "TEBA31";
      SCOPED_TRACE(std::string(c.what) + " " + name);
      const int st = part == 0 ? membrane(1, c.x, c.y) : plate(h3, c.x, c.y);
      EXPECT_EQ(st, c.status);
      const std::string out = printed();
      if (c.status == 0) {
        EXPECT_EQ(out, "");
      } else {
        char flag[8];
        std::snprintf(flag, sizeof flag, "%3d", c.status);
        EXPECT_EQ(out, std::string("\n\n\n *** ERROR RETURN FROM ") + name +
                           " ***\n\n     ERROR FLAG =" + flag +
                           "\n\n     ELEMENT    12   IN ERROR\n");
      }
    }
  }
}

TEST_F(HybridTriangles, ElasticityThatIsNotInvertibleGivesStatusThree) {
  d = {1.0, 1.0, 0.0, 1.0, 1.0, 0.0, 0.0, 0.0, 1.0};
  EXPECT_EQ(membrane(1), -3);
  const std::string out = printed();
  EXPECT_NE(out.find(" *** ERROR RETURN FROM CHOL12 ***"), std::string::npos);
  EXPECT_NE(out.find("     ERROR FLAG = -3\n\n     ELEMENT    12   IN ERROR"), std::string::npos);
  const double h3[3] = {0.1, 0.1, 0.1};
  EXPECT_EQ(plate(h3), -3);
}

TEST_F(HybridTriangles, ZeroThicknessIsRefusedNotCarriedAsNumbersThatAreNot) {
  // t = 0 makes the flexibility infinite; the factor sees a pivot that is
  // not a number and the routines fail with status -4.
  EXPECT_EQ(membrane(1, kX, kY, 0.0), -4);
  const double h0[3] = {0.0, 0.0, 0.0};
  EXPECT_EQ(plate(h0), -4);
  const std::string out = printed();
  EXPECT_NE(out.find(" *** ERROR RETURN FROM HLST31 ***\n\n     ERROR FLAG = -4"), std::string::npos)
      << out;
  EXPECT_NE(out.find(" *** ERROR RETURN FROM TEBA31 ***\n\n     ERROR FLAG = -4"), std::string::npos)
      << out;
  std::vector<double> a = {std::nan(""), 0.0, 0.0, 1.0};
  int ierr = 0;
  CHOL12(a.data(), 2, 1e-6, ierr);
  EXPECT_EQ(ierr, -2);
}

TEST_F(HybridTriangles, TraceLinesOfBothTriangles) {
  flat_triangle_messages().trace = 4;
  int ierr = 1;
  HLST31(s, w, d.data(), kX, kY, 0.02, 1, 12, kUnitTerminalOut, 2, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(flat_triangle_messages().trace, 4) << "the library level is put back";
  const std::string out = printed();
  EXPECT_EQ(out.rfind("\n\n\n ENTERING HLST31 FOR ELEMENT    12 :\n\n     ELEMENT THICKNESS :", 0),
            0u)
      << out;
  EXPECT_EQ(out.find(" ENTERING SINV12"), std::string::npos) << "inversions run untraced";
  EXPECT_EQ(out.find("     Z1 ="), std::string::npos);
  EXPECT_NE(out.find("\n\n\n LEAVING HLST31 FOR ELEMENT    12\n"), std::string::npos);
  const double h[3] = {0.05, 0.08, 0.06};
  TEBA31(s, w, d.data(), kX, kY, h, 12, kUnitTerminalOut, 3, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(flat_triangle_messages().trace, 0);
  const std::string out2 = printed();
  EXPECT_EQ(out2.rfind("\n\n\n ENTERING TEBA31 FOR ELEMENT    12 :\n\n     CORNER THICKNESSES :\n"
                       "     H1 =",
                       0),
            0u)
      << out2;
  EXPECT_NE(out2.find("\n     ELEMENT STIFFNESS MATRIX :\n\n"), std::string::npos);
  EXPECT_NE(out2.find("\n    9 "), std::string::npos) << "nine matrix rows";
}

// Plate freedoms (w, θx = dw/dy, θy = -dw/dx) per corner of a field
// returning (w, dw/dx, dw/dy).
template <class F>
std::vector<double> plate_q(F f, const double* x = kX, const double* y = kY) {
  std::vector<double> q(9);
  for (int k = 0; k < 3; ++k) {
    const auto v = f(x[k], y[k]);
    q[3 * k] = v[0];
    q[3 * k + 1] = v[2];
    q[3 * k + 2] = -v[1];
  }
  return q;
}

TEST_F(HybridTriangles, PlateRigidMotionsAreFree) {
  const double h[3] = {0.05, 0.08, 0.06};
  ASSERT_EQ(plate(h), 0);
  const std::vector<std::vector<double>> motions = {
      plate_q([](double, double) { return std::vector<double>{0.3, 0, 0}; }),
      plate_q([](double, double y) { return std::vector<double>{y, 0, 1}; }),
      plate_q([](double x, double) { return std::vector<double>{-x, -1, 0}; }),
  };
  for (const auto& q : motions) EXPECT_LT(max_abs(mat_vec(s, 9, 9, q)), 1e-12 * s_norm());
}

TEST_F(HybridTriangles, PlateConstantCurvatureGivesMomentsAndEnergyByHand) {
  // w = x^2/2, constant h: M = -(h^3/12) D (1, 0, 0) at every corner, and
  // the strain energy q^T S q = A (h^3/12) D11 (the integral of M kappa).
  const double hh = 0.07, h[3] = {hh, hh, hh};
  ASSERT_EQ(plate(h), 0);
  const auto q = plate_q([](double x, double) { return std::vector<double>{x * x / 2, x, 0}; });
  const auto beta = mat_vec(w, 9, 9, q);
  const double b = hh * hh * hh / 12.0;
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(beta[i], -d[0] * b, 1e-7 * d[0] * b) << i;
    EXPECT_NEAR(beta[3 + i], -d[1] * b, 1e-7 * d[0] * b) << i;
    EXPECT_NEAR(beta[6 + i], 0.0, 1e-7 * d[0] * b) << i;
  }
  const double area = 0.5 * (kX[0] * (kY[1] - kY[2]) + kX[1] * (kY[2] - kY[0]) +
                             kX[2] * (kY[0] - kY[1]));
  const auto sq = mat_vec(s, 9, 9, q);
  double energy = 0.0;
  for (int k = 0; k < 9; ++k) energy += q[k] * sq[k];
  // The closed-form integrals A/12 (1 + δij) of the quadrature sum to A; the
  // rule's single-precision constants leave about 1e-8.
  EXPECT_NEAR(energy / (area * b * d[0]), 1.0, 1e-7);
  // The moments at a point are those of the corners.
  double r[27];
  const double al[3] = {0.2, 0.5, 0.3};
  TEBS31(r, w, al);
  const auto m = mat_vec(r, 3, 9, q);
  EXPECT_NEAR(m[0], -d[0] * b, 1e-7 * d[0] * b);
  EXPECT_NEAR(m[1], -d[1] * b, 1e-7 * d[0] * b);
  EXPECT_NEAR(m[2], 0.0, 1e-7 * d[0] * b);
}

TEST_F(HybridTriangles, PlateThicknessScaling) {
  const double h[3] = {0.05, 0.08, 0.06}, half[3] = {0.025, 0.04, 0.03};
  ASSERT_EQ(plate(h), 0);
  const std::vector<double> full(s, s + 81);
  ASSERT_EQ(plate(half), 0);
  for (int k = 0; k < 81; ++k) EXPECT_NEAR(s[k] * 8.0, full[k], 1e-10 * max_abs(full)) << k;
  EXPECT_EQ(rank_of(full, 9, 1e-10), 6);
}

}  // namespace
}  // namespace zanto
