// The point-load responses of a cylindrical shell used to generate the
// joint library's influence tables, against closed forms and an independent
// quadrature of the same axial transforms.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "cylinder_influence.h"

namespace zanto::bench {
namespace {

constexpr double kPi = std::numbers::pi;

CylinderShell shell_of(double r_over_t, ShellTheory theory) {
  CylinderShell s;
  s.r_over_t = r_over_t;
  s.theory = theory;
  return s;
}

// The axisymmetric harmonic of Donnell's shell is a beam on an elastic
// foundation (Hetenyi 1946): integral_0^inf cos(l x) / (k l^4 + c) dl =
// pi beta / (2 c) exp(-beta x) (cos beta x + sin beta x), beta^4 = c / (4 k),
// c = 1 - nu^2, k = T^2 / (12 R^2).
TEST(CylinderInfluence, RingLoadOfDonnellShellIsBeamOnElasticFoundation) {
  struct Case {
    double r_over_t, x;
  };
  for (const Case c : {Case{5.0, 0.0}, Case{5.0, 0.3}, Case{5.0, 1.5}, Case{50.0, 0.0},
                       Case{50.0, 0.2}, Case{50.0, 0.9}}) {
    const CylinderShell s = shell_of(c.r_over_t, ShellTheory::donnell);
    const double k = 1.0 / (12.0 * c.r_over_t * c.r_over_t), cc = 1.0 - s.nu * s.nu;
    const double beta = std::pow(cc / (4.0 * k), 0.25);
    const double expected = kPi * beta / (2.0 * cc) * std::exp(-beta * c.x) *
                            (std::cos(beta * c.x) + std::sin(beta * c.x));
    EXPECT_NEAR(long_harmonic(s, 0, Pair::ww).value(c.x), expected, 1e-9 * std::abs(expected))
        << "R/T " << c.r_over_t << " x " << c.x;
  }
}

// Simpson's rule over lambda in [0, top] with the 1 / lambda^p tail beyond
// (at x = 0): an evaluation of integral_0^inf cos(l x) K^-1(l) dl that
// shares nothing with the characteristic roots but the operator.
double quadrature(const CylinderShell& s, int n, Pair pair, double x) {
  const double top = 200.0;
  const int panels = 80000;
  const double h = top / panels;
  double sum = 0.0;
  for (int i = 0; i <= panels; ++i) {
    const double l = i * h;
    const double w = (i == 0 || i == panels) ? 1.0 : (i % 2 ? 4.0 : 2.0);
    sum += w * std::cos(l * x) * inverse_operator(s, n, pair, l);
  }
  sum *= h / 3.0;
  if (x == 0.0) {
    const double last = inverse_operator(s, n, pair, top);
    const double p = pair == Pair::vv ? 2.0 : (pair == Pair::vw ? 6.0 : 4.0);
    sum += last * top / (p - 1.0);
  }
  return sum;
}

TEST(CylinderInfluence, CharacteristicRootsMatchQuadratureOfTheAxialTransform) {
  struct Case {
    ShellTheory theory;
    int n;
    Pair pair;
    double x;
  };
  const ShellTheory D = ShellTheory::donnell, F = ShellTheory::flugge;
  for (const Case c : {Case{D, 2, Pair::ww, 0.0}, Case{D, 2, Pair::vw, 0.4},
                       Case{D, 3, Pair::vv, 0.0}, Case{F, 2, Pair::ww, 0.0},
                       Case{F, 2, Pair::ww, 0.6}, Case{F, 3, Pair::vw, 0.0},
                       Case{F, 5, Pair::vv, 0.3}, Case{F, 8, Pair::ww, 0.1}}) {
    const CylinderShell s = shell_of(15.0, c.theory);
    const double expected = quadrature(s, c.n, c.pair, c.x);
    EXPECT_NEAR(long_harmonic(s, c.n, c.pair).value(c.x), expected, 2e-4 * std::abs(expected))
        << "n " << c.n << " pair " << static_cast<int>(c.pair) << " x " << c.x;
  }
}

// Fluegge's harmonic n = 1 holds the chord's beam bending and n = 0 (load
// round the circumference) its torsion, which the long-cylinder response
// leaves to the chord's beam: for long waves K^-1 tends to the beam's
// flexibilities. Bending: w E T / P = (1 / pi^2) integral cos(l x) / l^4
// with the tube's I = pi R^3 T (1 + T^2 / 4 R^2) = pi R^3 T (1 + 3 k), so
// K^-1_ww -> 1 / ((1 - nu^2) (1 + 3 k) l^4). Torsion: v E T / P = ((1 + nu)
// / pi^2) integral cos(l x) / l^2 with J = 2 pi R^3 T (1 + 3 k), so K^-1_vv
// -> 2 / ((1 - nu) (1 + 3 k) l^2).
TEST(CylinderInfluence, LongWavesOfFlueggeShellAreBeamBendingAndTorsion) {
  for (const double r_over_t : {5.0, 40.0}) {
    const CylinderShell s = shell_of(r_over_t, ShellTheory::flugge);
    const double l = 1e-3, thick = 1.0 + 3.0 / (12.0 * r_over_t * r_over_t);
    const double bending = 1.0 / ((1.0 - s.nu * s.nu) * thick);
    const double torsion = 2.0 / ((1.0 - s.nu) * thick);
    EXPECT_NEAR(std::pow(l, 4) * inverse_operator(s, 1, Pair::ww, l), bending, 1e-3 * bending)
        << "R/T " << r_over_t;
    EXPECT_NEAR(l * l * inverse_operator(s, 0, Pair::vv, l), torsion, 1e-3 * torsion)
        << "R/T " << r_over_t;
  }
  // Donnell's shell gives the rigid translation a spurious stiffness: its
  // n = 1 stays finite for long waves.
  const CylinderShell d = shell_of(5.0, ShellTheory::donnell);
  EXPECT_LT(std::pow(1e-3, 4) * inverse_operator(d, 1, Pair::ww, 1e-3), 1e-6);
}

// The finite cylinder's shear-diaphragm ends hold w = v = 0 at x = +-l.
// Its thick, short n = 1 response carries the simply supported beam
// w = P L^3 / (48 E I): for D/T = 10 and L = 10 R, w E R / P = 5 * 1000 /
// (48 pi) = 33.16 from bending, with the shell's shear and local
// deformation on top (the long cylinder's local response, 27.6, bounds
// the rest from above together with the beam's shear).
TEST(CylinderInfluence, FiniteCylinderEndsHoldAndCarryTheBeam) {
  const CylinderShell s = shell_of(5.0, ShellTheory::flugge);
  const PointResponse end = finite_cylinder_response(s, 5.0, 5.0, 0.3, 30, 601, 0.0);
  EXPECT_NEAR(end.a, 0.0, 1e-9);
  EXPECT_NEAR(end.b, 0.0, 1e-9);
  const PointResponse centre = finite_cylinder_response(s, 5.0, 0.0, 0.0, 60, 2001, 0.02);
  const double beam = 5.0 * 1000.0 / (48.0 * kPi);
  const double local = LongCylinder(s, 60).response(0.0, 0.0, 0.0).a;
  EXPECT_GT(centre.a, beam);
  EXPECT_LT(centre.a, 1.5 * (beam + local));
}

}  // namespace
}  // namespace zanto::bench
