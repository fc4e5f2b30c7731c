// The incompatible-mode membrane quadrilateral: shape checks, condensed
// stiffness, corner stresses and the initial-strain load, against closed
// forms of plane stress.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "elements/shells/plate/membrane_quad.h"
#include "elements/shells/plate/plate_state.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace membrane_quad_test {

struct Quad {
  std::array<double, 4> x, y;
};

constexpr double kE = 2.1e5, kNu = 0.3, kT = 0.02;

std::array<double, 9> isotropic() {
  std::array<double, 9> d{};
  plate_elastic_matrix(kE, kNu, d.data());
  return d;
}

struct Condensed {
  std::array<double, 64> k8{};
  std::array<double, 32> g{};
  int ierr = 99;
};

Condensed condense(const Quad& q, int lpu = 0) {
  Condensed c;
  const auto d = isotropic();
  const double th[4] = {kT, kT, kT, kT};
  QUAD31(c.k8.data(), c.g.data(), d.data(), q.x.data(), q.y.data(), th, 7, lpu, 0, c.ierr);
  return c;
}

// Corner displacements of the linear field u = a0 + a1 x + a2 y,
// v = b0 + b1 x + b2 y.
std::array<double, 8> linear_field(const Quad& q, double a0, double a1, double a2, double b0,
                                   double b1, double b2) {
  std::array<double, 8> d{};
  for (int n = 0; n < 4; ++n) {
    d[2 * n] = a0 + a1 * q.x[n] + a2 * q.y[n];
    d[2 * n + 1] = b0 + b1 * q.x[n] + b2 * q.y[n];
  }
  return d;
}

double quad_area(const Quad& q) {
  // Shoelace formula over the corners 1-2-3-4.
  double s = 0.0;
  for (int n = 0; n < 4; ++n) s += q.x[n] * q.y[(n + 1) % 4] - q.x[(n + 1) % 4] * q.y[n];
  return 0.5 * s;
}

const Quad kRectangle{{3.0, 0.0, 0.0, 3.0}, {2.0, 2.0, 0.0, 0.0}};
const Quad kParallelogram{{4.0, 1.0, 0.0, 3.0}, {2.0, 2.0, 0.0, 0.0}};

TEST(MembraneQuad, DistortedOrClockwiseShapesAreRefused) {
  // A rhombus with diagonal 1-3 of 2a along x and 2-4 of 2 along y: the
  // check refuses a ratio of 25 (equality fails) and accepts 24.9.
  struct Case {
    const char* name;
    Quad q;
    int ierr;
  };
  const Case cases[] = {
      {"ratio 25", {{25.0, 0.0, -25.0, 0.0}, {0.0, 1.0, 0.0, -1.0}}, -1},
      {"ratio 24.9", {{24.9, 0.0, -24.9, 0.0}, {0.0, 1.0, 0.0, -1.0}}, 0},
      {"rectangle", kRectangle, 0},
      {"clockwise", {{3.0, 3.0, 0.0, 0.0}, {2.0, 0.0, 0.0, 2.0}}, -2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TerminalCapture out;
    const Condensed k = condense(c.q, 6);
    EXPECT_EQ(k.ierr, c.ierr);
    const std::string text = out.take();
    if (c.ierr == 0) {
      EXPECT_EQ(text, "");
    } else {
      EXPECT_NE(text.find("*** ERROR RETURN FROM QUAD31 ***\nERROR FLAG =" +
                          std::string(c.ierr == -1 ? "  -1" : "  -2") +
                          "\nELEMENT       7 IN ERROR\n"),
                std::string::npos)
          << text;
    }
  }
}

TEST(MembraneQuad, LinearFieldsGiveConstantStressAndNoModes) {
  // For a rectangle and a parallelogram the modes do not take part in a
  // linear field: their amplitudes -G^T d vanish, every point has the
  // stress D eps of the field, and the strain energy d^T K8 d equals
  // eps^T D eps times the volume t A.
  const auto d = isotropic();
  const double a1 = 1e-3, a2 = -4e-4, b1 = 6e-4, b2 = 2e-4;
  const double eps[3] = {a1, b2, a2 + b1};
  double sig[3];
  for (int r = 0; r < 3; ++r) sig[r] = d[r] * eps[0] + d[r + 3] * eps[1] + d[r + 6] * eps[2];
  for (const Quad& q : {kRectangle, kParallelogram}) {
    SCOPED_TRACE(q.x[0]);
    const Condensed k = condense(q);
    ASSERT_EQ(k.ierr, 0);
    const auto u = linear_field(q, 0.01, a1, a2, -0.02, b1, b2);
    for (int m = 0; m < 4; ++m) {
      double amp = 0.0;
      for (int c = 0; c < 8; ++c) amp += k.g[c + 8 * m] * u[c];
      EXPECT_NEAR(amp, 0.0, 1e-12) << m;
    }
    std::array<double, 120> sn{};
    int nbad = -1;
    QDSTRM(sn.data(), k.g.data(), d.data(), q.x.data(), q.y.data(), nbad);
    EXPECT_EQ(nbad, 0);
    for (int p = 0; p < 5; ++p)
      for (int r = 0; r < 3; ++r) {
        double s = 0.0;
        for (int c = 0; c < 8; ++c) s += sn[(3 * p + r) + 15 * c] * u[c];
        EXPECT_NEAR(s, sig[r], 1e-9 * kE) << p << " " << r;
      }
    double energy = 0.0;
    for (int r = 0; r < 8; ++r)
      for (int c = 0; c < 8; ++c) energy += u[r] * k.k8[r + 8 * c] * u[c];
    const double exact = (eps[0] * sig[0] + eps[1] * sig[1] + eps[2] * sig[2]) * kT * quad_area(q);
    EXPECT_NEAR(energy, exact, 1e-9 * exact);
    for (int r = 0; r < 8; ++r)
      for (int c = 0; c < r; ++c)
        EXPECT_NEAR(k.k8[r + 8 * c], k.k8[c + 8 * r], 1e-9 * kE * kT) << r << " " << c;
  }
}

TEST(MembraneQuad, UniformThermalStrainGivesTheEdgeForcesOfItsStress) {
  // A 3 x 2 rectangle under eps0 = (aT, aT, 0): the stress E aT / (1 - nu)
  // in both directions; each corner carries half of each edge it touches,
  // pointing out of the element; the modes take no load.
  const auto d = isotropic();
  const double at = 1.2e-5 * 40.0;
  const double s0 = kE * at / (1.0 - kNu);
  const Condensed k = condense(kRectangle);
  ASSERT_EQ(k.ierr, 0);
  double eps0[12];
  for (int n = 0; n < 4; ++n) eps0[3 * n] = eps0[3 * n + 1] = at, eps0[3 * n + 2] = 0.0;
  const double th[4] = {kT, kT, kT, kT};
  double f8[8], f4[4];
  QDTHLD(f8, f4, k.g.data(), d.data(), kRectangle.x.data(), kRectangle.y.data(), eps0, th);
  for (double f : f4) {
    EXPECT_NEAR(f, 0.0, 1e-12 * s0);
  }
  const double fx = s0 * kT * 2.0 / 2.0, fy = s0 * kT * 3.0 / 2.0;
  const double sx[4] = {1, -1, -1, 1}, sy[4] = {1, 1, -1, -1};
  for (int n = 0; n < 4; ++n) {
    EXPECT_NEAR(f8[2 * n], sx[n] * fx, 1e-9 * fx) << n;
    EXPECT_NEAR(f8[2 * n + 1], sy[n] * fy, 1e-9 * fy) << n;
  }
}

TEST(MembraneQuad, JacobianOfARectangle) {
  // x = 1.5 (1 + xi), y = 1 + eta over the 3 x 2 rectangle: det J = 1.5,
  // d xi/dx = 1/1.5, d eta/dy = 1; no inverse without the flag.
  double jinv[4], det = 0.0;
  QDJACO(jinv, kRectangle.x.data(), kRectangle.y.data(), 0.3, -0.2, det, 1);
  EXPECT_DOUBLE_EQ(det, 1.5);
  EXPECT_DOUBLE_EQ(jinv[0], 1.0 / 1.5);
  EXPECT_DOUBLE_EQ(jinv[1], 0.0);
  EXPECT_DOUBLE_EQ(jinv[2], 0.0);
  EXPECT_DOUBLE_EQ(jinv[3], 1.0);
  QDJACO(jinv, kRectangle.x.data(), kRectangle.y.data(), 0.3, -0.2, det, 0);
  EXPECT_EQ(jinv[0], 0.0);
}

}  // namespace membrane_quad_test
}  // namespace zanto
