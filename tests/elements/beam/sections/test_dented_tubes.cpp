#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "elements/beam/sections/dented_tubes.h"
#include "elements/beam/sections/impacted_tubes.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

constexpr double kPi = 3.141592653589793;

// A stocky pipe: D = 1, t = 0.04 (D/t = 25), fy = 355, E = 2.1e5.
struct Pipe {
  std::array<double, 20> sec{};
  std::array<double, 20> relpa{};
  Pipe() {
    sec[0] = 0.12;   // area
    sec[4] = 0.03;   // plastic modulus
    sec[8] = 0.06;   // torsional modulus
    sec[9] = 1.0;    // diameter
    sec[10] = 0.04;  // wall thickness
    relpa[3] = 2.1e5;
    relpa[5] = 355.0;
  }
  double np() const { return sec[0] * relpa[5]; }
  double mp() const { return sec[4] * relpa[5]; }
  double tp() const { return sec[8] * relpa[5] / 1.7320508075688772; }
  // Forces from normalised values n = -N/Np, mx = -Mx/Tp, my, mz.
  std::array<double, 6> forces(double n, double mx, double my, double mz) const {
    return {-n * np(), 0.0, 0.0, -mx * tp(), my * mp(), mz * mp()};
  }
};

enum class Model { Cy, Tub, Tub2, Imp };
const char* name(Model m) {
  switch (m) {
    case Model::Cy: return "Dent_CapCy";
    case Model::Tub: return "Dent_CapTub";
    case Model::Tub2: return "Dent_CapTub2";
    default: return "Imp_CapTub";
  }
}

// One call of a set-up with a fresh dent state; returns ierr.
struct Call {
  double depth = 0.0, state = 0.0, angle = 0.0, e = -1.0, f = 123.0, ks = 0.0;
  double u1 = 0.0, u2 = 0.0, dfu1 = 0.0, dfu2 = 0.0, rho = 0.0, imp_force = 0.0;
  std::array<double, 6> g{9, 9, 9, 9, 9, 9};
  int impst = 0;
  int run(Model m, const Pipe& p, const std::array<double, 6>& s, int iflag) {
    std::array<double, 12> upl{};
    int ierr = 0;
    switch (m) {
      case Model::Cy:
        Dent_CapCy(0, 2, 1, iflag, s.data(), p.sec.data(), p.relpa.data(), depth, state, angle,
                   rho, 0.0, upl.data(), e, f, g.data(), ks, 0, ierr);
        break;
      case Model::Tub:
        Dent_CapTub(0, 2, 1, iflag, s.data(), p.sec.data(), p.relpa.data(), depth, state, angle,
                    0.0, e, f, g.data(), ks, 0, ierr);
        break;
      case Model::Tub2:
        Dent_CapTub2(0, 2, 1, iflag, s.data(), p.sec.data(), p.relpa.data(), depth, state,
                     angle, 0.0, e, f, g.data(), ks, 0, u1, u2, dfu1, dfu2, ierr);
        break;
      case Model::Imp:
        Imp_CapTub(0, 2, 1, iflag, s.data(), p.sec.data(), p.relpa.data(), imp_force, 0.0, 0.0,
                   depth, state, angle, 0.0, e, f, g.data(), impst, ks, ierr);
        break;
    }
    return ierr;
  }
};

const Model kModels[] = {Model::Cy, Model::Tub, Model::Tub2, Model::Imp};

TEST(DentedTubes, UndentedPipeGivesTheIntactThinTubeInteraction) {
  struct Case {
    double n, mx, m, theta;
  };
  const Case cases[] = {
      {0.0, 0.0, 0.7, 0.0},         {0.3, 0.0, 0.5, 0.0},        {-0.4, 0.0, 0.9, kPi},
      {0.0, 0.0, 1.0, kPi / 4},     {0.2, 0.0, 0.8, kPi / 2},    {-0.2, 0.0, 0.6, -kPi / 2},
      {0.5, 0.0, 0.3, 3 * kPi / 4}, {0.1, 0.0, 1.2, -2.5},       {0.4, 0.0, 0.80901699, 0.3},
      {0.0, 0.5, 0.6, 1.0},         {-0.3, -0.6, 0.4, -0.7},
  };
  Pipe p;
  for (Model model : kModels) {
    for (const Case& c : cases) {
      Call call;
      auto s = p.forces(c.n, c.mx, c.m * std::cos(c.theta), c.m * std::sin(c.theta));
      ASSERT_EQ(call.run(model, p, s, 0), 0);
      const double st = std::sqrt(1.0 - c.mx * c.mx);
      const double expect = c.m - st * std::cos(kPi * c.n / (2.0 * st));
      // Torsion raises the dent wall's relative stress, so an undented
      // section is only close to the thin-tube value there.
      const double tol = c.mx == 0.0 ? 2e-6 : 2e-3;
      EXPECT_NEAR(call.f, expect, tol) << name(model) << " n=" << c.n << " theta=" << c.theta;
      EXPECT_LE(call.e, 1e-6) << name(model);
    }
  }
}

TEST(DentedTubes, UndentedGradientMatchesTheThinTubeGradient) {
  Pipe p;
  const double n = 0.3, m = 0.6, th = 0.8;
  for (Model model : kModels) {
    Call call;
    auto s = p.forces(n, 0.0, m * std::cos(th), m * std::sin(th));
    ASSERT_EQ(call.run(model, p, s, 1), 0);
    // F = m - cos(pi n / 2), n = -N/Np.
    const double dfdn = std::sin(kPi * n / 2) * kPi / 2;
    EXPECT_NEAR(call.g[0], -dfdn / p.np(), 0.02 * dfdn / p.np()) << name(model);
    EXPECT_EQ(call.g[1], 0.0);
    EXPECT_EQ(call.g[2], 0.0);
    EXPECT_EQ(call.g[3], 0.0) << "no torsion: no torsional derivative";
    EXPECT_NEAR(call.g[4], std::cos(th) / p.mp(), 0.01 / p.mp()) << name(model);
    EXPECT_NEAR(call.g[5], std::sin(th) / p.mp(), 0.01 / p.mp()) << name(model);
  }
}

// Central differences of F over the unscaled forces.
std::array<double, 6> numeric_gradient(Model model, const Pipe& p, std::array<double, 6> s,
                                       const Call& proto) {
  std::array<double, 6> g{};
  const double scale[6] = {p.np(), 1, 1, p.tp(), p.mp(), p.mp()};
  for (int i : {0, 3, 4, 5}) {
    const double h = 2e-3 * scale[i];
    auto sp = s, sm = s;
    sp[i] += h;
    sm[i] -= h;
    Call a = proto, b = proto;
    a.run(model, p, sp, 0);
    b.run(model, p, sm, 0);
    g[i] = (a.f - b.f) / (2 * h);
  }
  return g;
}

TEST(DentedTubes, DentedGradientIsConsistentWithTheFunction) {
  Pipe p;
  struct Case {
    double n, mx, my, mz, angle;
  };
  const Case cases[] = {
      {0.2, 0.0, 0.6, 0.3, 0.0},
      {-0.3, 0.2, -0.5, 0.4, 0.4},
      {0.1, 0.0, 0.2, -0.7, kPi / 2},
  };
  for (Model model : {Model::Cy, Model::Tub, Model::Imp}) {
    for (const Case& c : cases) {
      Call proto;
      proto.depth = 0.1;
      proto.angle = c.angle;
      auto s = p.forces(c.n, c.mx, c.my, c.mz);
      // A reference axial force beyond the perturbed ones keeps the axial
      // history the same in every call.
      proto.state = 2.0 * s[0];
      Call call = proto;
      ASSERT_EQ(call.run(model, p, s, 1), 0);
      auto gn = numeric_gradient(model, p, s, proto);
      const double scale[6] = {p.np(), 1, 1, p.tp(), p.mp(), p.mp()};
      for (int i : {0, 3, 4, 5}) {
        EXPECT_NEAR(call.g[i] * scale[i], gn[i] * scale[i], 0.05)
            << name(model) << " component " << i + 1 << " n=" << c.n;
      }
    }
  }
}

TEST(DentedTubes, ValueOnlyLeavesTheGradientAndRequestMinusOneOnlyTheDepth) {
  Pipe p;
  auto s = p.forces(0.1, 0.0, 0.5, 0.1);
  for (Model model : kModels) {
    Call call;
    call.depth = 0.05;
    ASSERT_EQ(call.run(model, p, s, 0), 0);
    EXPECT_EQ(call.g[0], 9.0) << name(model);
    Call only;
    only.depth = 0.05;
    ASSERT_EQ(only.run(model, p, s, -1), 0);
    EXPECT_EQ(only.f, 123.0) << name(model);
    EXPECT_NEAR(only.e, 0.05, 1e-9) << name(model);
  }
}

TEST(DentedTubes, MomentTowardsTheDentGivesLessCapacityThanItsMirror) {
  Pipe p;
  const double th = 1.17, m = 0.5;
  for (Model model : kModels) {
    Call up, down;
    up.depth = down.depth = 0.02;
    ASSERT_EQ(up.run(model, p, p.forces(0.0, 0.0, m * std::cos(th), m * std::sin(th)), 0), 0);
    ASSERT_EQ(down.run(model, p, p.forces(0.0, 0.0, m * std::cos(th), -m * std::sin(th)), 0),
              0);
    EXPECT_NEAR(down.f, m - 1.0, 1e-6) << name(model) << ": mirror keeps the undented value";
    EXPECT_GT(up.f, down.f + 5e-4) << name(model);
  }
}

// Under compression the dented section's moment contour is centred off the
// origin, at c0 = sin(alpha) (q - 1) / 2 towards the dent (q < 1). A dent of
// 0.1 D on this pipe: alpha = arccos(0.8), sin(alpha) = 0.6; the dent wall
// term X = sqrt(t^2 + 4 b^2) - 2 b with b = (0.6 / alpha - 0.8) R = 0.0662
// gives X = 0.0059 and q = 80 X / D = 0.47, so c0 = -0.16. A force
// point of a nearly concentric load, my = +eps or -eps, lies on the same
// ray from that centre either way: the contour point is the same and F
// differs by the 2 eps between the two points, and the gradient in my is
// that of the distance from the centre, +1 / Mp.
TEST(DentedTubes, NearlyConcentricCompressionIsJudgedFromTheContourCentre) {
  Pipe p;
  const double eps = 1e-6;
  for (Model model : kModels) {
    for (double n : {0.3, 0.6, 0.8}) {
      Call plus, minus;
      plus.depth = minus.depth = 0.1;
      ASSERT_EQ(plus.run(model, p, p.forces(n, 0.0, eps, 0.0), 1), 0);
      ASSERT_EQ(minus.run(model, p, p.forces(n, 0.0, -eps, 0.0), 1), 0);
      EXPECT_NEAR(plus.f - minus.f, 2.0 * eps, 1e-7) << name(model) << " n " << n;
      EXPECT_NEAR(plus.g[4] * p.mp(), 1.0, 1e-3) << name(model) << " n " << n;
      EXPECT_NEAR(minus.g[4] * p.mp(), 1.0, 1e-3) << name(model) << " n " << n;
    }
  }
}

// The dent of 0.1 D of the test above, a moment along the bending axis
// away from the dent (my below the centre c0, mz = 0): the boundary on that
// side is that of the intact thin tube, my = -cos(pi n / 2), while the
// axial ratio is at most 1 - 2 alpha / pi (alpha = arccos(0.8), so up to
// n = 0.59) and never beyond it above. The dent takes no capacity from the
// undented side, and adds none.
TEST(DentedTubes, BendingAwayFromTheDentKeepsTheIntactTubeBoundary) {
  const double D = 1.0, t = 0.04, fy = 355.0, d = 0.1;
  const double alpha = std::acos(0.8);
  const double rp = dent_reduced_stress(kPi, D, d, fy);
  for (double n : {0.0, 0.2, 0.4, 0.55, 0.7, 0.85}) {
    for (double my : {-0.95, -0.6}) {
      double ks = 0.0, f = 0.0, el = 0.0;
      int flag = 0;
      const DentForcePoint fp = dent_force_point(false, false, n, 0.0, my, 0.0);
      dent_capacity(fp, false, false, "DENTCY", 0, 1, D, t, d, fy, ks, rp, my, 0.0, f, el,
                    flag);
      const double q = ks * (std::sqrt(t * t + 4.0 * std::pow((0.6 / alpha - 0.8) * 0.5 * D, 2)) -
                             (0.6 / alpha - 0.8) * D) /
                       D;
      const double c0 = n > 0.0 ? 0.5 * 0.6 * (q - 1.0) : 0.0;
      const double boundary = c0 - el;  // on the axis, beyond the centre
      const double intact = std::cos(kPi * n / 2.0);
      if (n <= 1.0 - 2.0 * alpha / kPi) {
        EXPECT_NEAR(boundary, -intact, 1e-9) << "n " << n;
      } else {
        EXPECT_GE(boundary, -intact - 1e-9) << "n " << n;
      }
      EXPECT_NEAR(f, std::abs(my - c0) - el, 1e-12);
    }
  }
}

// The squash load of the dented section by its geometry: the dent's arc of
// 2 alpha out of the 2 pi of the wall carries the dent wall stress q fy,
// the rest fy, so n_max = 1 - (1 - q) alpha / pi (0.89 for the dent of
// 0.1 D above, q = 80 X / D). Just below it a force point at the contour's
// centre is inside; just above it every force point on the bending axis is
// outside, on either side of the centre.
TEST(DentedTubes, DentedSectionSquashesAtTheAxialCapacityOfItsWall) {
  const double D = 1.0, t = 0.04, fy = 355.0, d = 0.1;
  const double alpha = std::acos(0.8), b = (0.6 / alpha - 0.8) * 0.5 * D;
  const double q = 80.0 * (std::sqrt(t * t + 4.0 * b * b) - 2.0 * b) / D;
  const double c0 = 0.5 * 0.6 * (q - 1.0);
  const double nmax = 1.0 - (1.0 - q) * alpha / kPi;
  const double rp = dent_reduced_stress(kPi, D, d, fy);
  auto yield = [&](double n, double my) {
    double ks = 0.0, f = 0.0, el = 0.0;
    int flag = 0;
    const DentForcePoint fp = dent_force_point(false, false, n, 0.0, my, 0.0);
    dent_capacity(fp, false, false, "DENTCY", 0, 1, D, t, d, fy, ks, rp, my, 0.0, f, el, flag);
    EXPECT_EQ(ks, 80.0);
    return f;
  };
  EXPECT_LT(yield(nmax - 0.005, c0), 0.0);
  for (double dn : {0.005, 0.02, 0.05}) {
    for (double dm : {-0.3, -0.02, -0.001, 0.0, 0.001, 0.02, 0.3}) {
      EXPECT_GT(yield(nmax + dn, c0 + dm), 0.0) << "n " << nmax + dn << " my " << c0 + dm;
    }
  }
}

// The dented section's contour in the plane of the dent against the fully
// plastic interaction of the section worked out by stress blocks: the thin
// ring whose dent arc (|theta| <= alpha about the dent's direction,
// alpha = arccos(1 - d / R)) yields at q fy in compression and at fy in
// tension, the rest of the wall at fy in both. For a neutral axis across
// the dent's axis at cos(theta) = c, the fibres beyond it on the dent's
// side (bending towards the dent) or on the other side (away from it) are
// compressed; n = N / (2 pi R t fy) and m = M / (4 R^2 t fy), M about the
// ring's centre, are summed over 20000 fibres. Every such (n, m), from
// tension to just below the dented squash load, lies on the kernel's
// contour: F = 0 there. q is the dent wall stress the kernel uses (its
// factor ks times X / D); dents of 0.05 D and 0.1 D.
TEST(DentedTubes, ContourInTheDentPlaneIsThePlasticInteractionOfTheDentedRing) {
  const double D = 1.0, t = 0.04, fy = 355.0;
  for (double d : {0.05, 0.1}) {
    const double alpha = std::acos(1.0 - 2.0 * d / D);
    const double b = (std::sin(alpha) / alpha - std::cos(alpha)) * 0.5 * D;
    const double x = std::sqrt(t * t + 4.0 * b * b) - 2.0 * b;
    const double rp = dent_reduced_stress(kPi, D, d, fy);
    auto yield = [&](double n, double my, double& ks) {
      double f = 0.0, el = 0.0;
      int flag = 0;
      ks = 0.0;
      const DentForcePoint fp = dent_force_point(false, false, n, 0.0, my, 0.0);
      dent_capacity(fp, false, false, "DENTCY", 0, 1, D, t, d, fy, ks, rp, my, 0.0, f, el, flag);
      return f;
    };
    double ks = 0.0;
    yield(0.0, 0.0, ks);
    const double q = ks * x / D;
    ASSERT_GT(q, 0.2);
    ASSERT_LT(q, 1.0);
    const int fibres = 20000;
    const double nmax = 1.0 - (1.0 - q) * alpha / kPi;
    for (int side : {1, -1}) {
      for (int k = 1; k < 100; ++k) {
        const double c = -1.0 + 2.0 * k / 100.0;
        double n = 0.0, m = 0.0;
        for (int i = 0; i < fibres; ++i) {
          const double th = kPi * (2.0 * (i + 0.5) / fibres - 1.0);
          const bool compressed = side > 0 ? std::cos(th) > c : std::cos(th) < c;
          const bool dent = std::abs(th) <= alpha;
          const double stress = compressed ? (dent ? q : 1.0) : -1.0;
          n += stress / fibres;
          m += stress * std::cos(th) * 2.0 * kPi / (4.0 * fibres);
        }
        if (n > nmax - 0.01 || n < -0.9) continue;
        double unused = 0.0;
        EXPECT_NEAR(yield(n, m, unused), 0.0, 1e-3)
            << "d " << d << (side > 0 ? " towards" : " away") << " n " << n << " m " << m;
      }
    }
  }
}

TEST(DentedTubes, DentOrientationOfNinetyDegreesTurnsTheBendingAxes) {
  Pipe p;
  // A dent at 90 degrees under My behaves as a dent at 0 under Mz.
  Call a, b;
  a.depth = b.depth = 0.1;
  a.angle = kPi / 2;
  ASSERT_EQ(a.run(Model::Cy, p, p.forces(0.1, 0.0, 0.0, -0.6), 1), 0);
  ASSERT_EQ(b.run(Model::Cy, p, p.forces(0.1, 0.0, 0.6, 0.0), 1), 0);
  EXPECT_NEAR(a.f, b.f, 1e-6);
  EXPECT_NEAR(a.g[5], -b.g[4], 1e-9);
}

TEST(DentedTubes, ReferenceAxialForceKeepsTheLargestOfTheCurrentSign) {
  Pipe p;
  struct Case {
    double stored, n_force, expect;
  };
  const Case cases[] = {
      {-500.0, -200.0, -500.0},  // larger, same sign: kept
      {-100.0, -200.0, -200.0},  // smaller: replaced by the current force
      {300.0, -200.0, -200.0},   // other sign: replaced
      {0.0, 150.0, 150.0},
  };
  for (const Case& c : cases) {
    double st = c.stored;
    dent_reference_force(st, c.n_force);
    EXPECT_DOUBLE_EQ(st, c.expect) << c.stored << " " << c.n_force;
    Call call;
    call.state = c.stored;
    std::array<double, 6> s{c.n_force, 0, 0, 0, 10.0, 0};
    ASSERT_EQ(call.run(Model::Tub, p, s, 0), 0);
    EXPECT_DOUBLE_EQ(call.state, c.expect);
  }
  Call cy;
  cy.state = -999.0;
  ASSERT_EQ(cy.run(Model::Cy, p, std::array<double, 6>{-77.0, 0, 0, 0, 1.0, 0}, 0), 0);
  EXPECT_EQ(cy.state, -77.0) << "the dented cylinder stores the current axial force";
}

TEST(DentedTubes, ZeroDentGivesFullReducedStress) {
  EXPECT_DOUBLE_EQ(dent_reduced_stress(3.141592654, 1.0, 0.0, 355.0), 355.0);
  EXPECT_LT(dent_reduced_stress(3.141592654, 1.0, 0.2, 355.0), 355.0);
}

TEST(DentedTubes, GrowingDentOfTheSecondModelStopsAtThreeQuartersOfTheDiameter) {
  Pipe p;
  struct Case {
    double u, expect_depth;
  };
  // w0 = 8 / 25^1.15, w1 = w0 + 0.008.
  const double w0 = 8.0 / std::pow(25.0, double(1.15f));
  const double w1 = w0 + double(0.008f);
  const Case cases[] = {
      {0.0, 0.1},
      {0.5 * w1, 0.1 + double(0.1f) * 0.25},
      {5.0, 0.75},
  };
  for (const Case& c : cases) {
    Call call;
    call.depth = 0.1;
    call.u1 = c.u;
    ASSERT_EQ(call.run(Model::Tub2, p, p.forces(0.0, 0.0, 0.3, 0.0), -1), 0);
    EXPECT_NEAR(call.e, c.expect_depth, 1e-9) << c.u;
  }
}

TEST(DentedTubes, SecondModelReturnsTheBendingValueDerivatives) {
  Pipe p;
  Call call;
  call.depth = 0.05;
  call.u1 = 0.02;
  call.u2 = 0.0;
  ASSERT_EQ(call.run(Model::Tub2, p, p.forces(0.1, 0.0, 0.6, 0.1), 1), 0);
  // A growing dent weakens the section: F rises with the bending value.
  EXPECT_GT(call.dfu1, 0.0);
  EXPECT_EQ(call.dfu2, 0.0) << "a zero bending value gets no derivative";
}

TEST(DentedTubes, DentStressFactorIsFixedAtEightyForThinWalls) {
  // D/t = 200: 80 S X / D stays below the reduced stress.
  Pipe p;
  p.sec[10] = 0.005;
  Call call;
  call.depth = 0.0;
  ASSERT_EQ(call.run(Model::Cy, p, p.forces(0.0, 0.0, 0.3, 0.0), 0), 0);
  EXPECT_EQ(call.ks, 80.0);
  // Stocky walls keep a factor below 80 that is recomputed on every call.
  Pipe q;
  Call c2;
  ASSERT_EQ(c2.run(Model::Cy, q, q.forces(0.0, 0.0, 0.3, 0.0), 0), 0);
  EXPECT_LT(c2.ks, 79.999);
}

TEST(DentedTubes, TorsionAtFullCapacityIsClamped) {
  Pipe p;
  Call call;
  ASSERT_EQ(call.run(Model::Cy, p, p.forces(0.0, 1.0, 0.0, 0.0), 0), 0);
  EXPECT_TRUE(std::isfinite(call.f));
  EXPECT_GT(call.f, -0.01);
  EXPECT_LT(call.f, 0.0);
}

using DentedTubeMessages = TerminalTest;

TEST_F(DentedTubeMessages, SectionNeverSetUpIsRefused) {
  struct Case {
    int slot;  // section slot zeroed (-1: yield stress, -4: Young's modulus)
    Model model;
  };
  const Case cases[] = {{0, Model::Cy}, {4, Model::Tub}, {9, Model::Tub2}, {10, Model::Imp},
                        {-1, Model::Cy}, {-4, Model::Tub}};
  for (const Case& c : cases) {
    Pipe p;
    if (c.slot >= 0) p.sec[c.slot] = 0.0;
    if (c.slot == -1) p.relpa[5] = 0.0;
    if (c.slot == -4) p.relpa[3] = 0.0;
    std::array<double, 6> s{-10, 0, 0, 0, 5, 5};
    Call call;
    std::array<double, 12> upl{};
    int ierr = 0;
    double dv = 0.0;
    switch (c.model) {
      case Model::Cy:
        Dent_CapCy(6, 1, 0, 1, s.data(), p.sec.data(), p.relpa.data(), call.depth, call.state,
                   0.0, dv, 0.0, upl.data(), call.e, call.f, call.g.data(), call.ks, 0, ierr);
        break;
      case Model::Tub:
        Dent_CapTub(6, 1, 0, 1, s.data(), p.sec.data(), p.relpa.data(), call.depth, call.state,
                    0.0, 0.0, call.e, call.f, call.g.data(), call.ks, 0, ierr);
        break;
      case Model::Tub2:
        Dent_CapTub2(6, 1, 0, 1, s.data(), p.sec.data(), p.relpa.data(), call.depth,
                     call.state, 0.0, 0.0, call.e, call.f, call.g.data(), call.ks, 0, 0.0, 0.0,
                     call.dfu1, call.dfu2, ierr);
        break;
      case Model::Imp:
        Imp_CapTub(6, 1, 0, 1, s.data(), p.sec.data(), p.relpa.data(), 1.0, 0.0, 0.0,
                   call.depth, call.state, 0.0, 0.0, call.e, call.f, call.g.data(), call.impst,
                   call.ks, ierr);
        break;
    }
    EXPECT_EQ(ierr, -1) << name(c.model);
    EXPECT_EQ(call.f, 123.0) << name(c.model);
    const std::string out = printed();
    EXPECT_EQ(out.rfind(std::string("*** ERROR IN ") + name(c.model) + " ***\n", 0), 0u) << out;
  }
}

TEST_F(DentedTubeMessages, DentPertStepsAndRefusal) {
  struct Case {
    double my, mz, upl5, upl6, d1, d2;
  };
  // D/t = 25: step 25 * 0.017 / 100; elastic moment fy * W = 100.
  const double delta = 25.0 * double(0.017f) / 100.0;
  const Case cases[] = {
      {30.0, 40.0, 0.0, 0.0, 0.3 * delta, 0.4 * delta},
      {300.0, -400.0, 0.0, 0.0, 0.6 * delta, -0.8 * delta},
      {300.0, -400.0, -0.1, 0.2, -0.6 * delta, 0.8 * delta},
      {0.0, 0.0, 0.1, 0.1, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    std::array<double, 6> s{0, 0, 0, 0, c.my, c.mz};
    std::array<double, 12> upl{};
    upl[4] = c.upl5;
    upl[5] = c.upl6;
    double d1 = 9, d2 = 9;
    int ierr = 5;
    Dent_Pert(1.0, 0.04, 50.0, 2.0, s.data(), upl.data(), d1, d2, 6, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_NEAR(d1, c.d1, 1e-12) << c.my;
    EXPECT_NEAR(d2, c.d2, 1e-12) << c.mz;
  }
  std::array<double, 6> s{0, 0, 0, 0, 1.0, 1.0};
  std::array<double, 12> upl{};
  double d1 = 9, d2 = 9;
  int ierr = 0;
  Dent_Pert(1.0, 0.0, 50.0, 2.0, s.data(), upl.data(), d1, d2, 6, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(),
            "*** ERROR IN Dent_Pert ***\n"
            " Section values not set up (diameter, thickness or elastic moment)\n");
}

TEST_F(DentedTubeMessages, RegimesThatKeepHandingOverWarnAndStillGiveFiniteValues) {
  // Force points near the squash load of a D/t = 25 pipe with a dent of D/50
  // at which the regimes of the moment contour hand over more than twice:
  // the kernel warns, naming the element, and takes the point reached,
  // which stays a finite distance from the forces.
  struct Case {
    double n, my, mz;
  };
  const Case cases[] = {{0.99, -1.5, 0.66}, {0.99, 0.3, -0.3}, {0.99, 1.5, -0.99}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.n) + " " + std::to_string(c.my) + " " + std::to_string(c.mz));
    double d0 = 0.01, ks = 0.0, d = 0.0, f = 0.0, el = 0.0;
    int flag = -1, ierr = 0;
    DENTUB(kUnitTerminalOut, 0, 0, 0.5, 0.02, 0.1, 0.1, d0, 3.55e8, ks, 3.0e8, c.n, 0.5, 0.0,
           c.my, c.mz, 1, 0.5, std::abs(c.n), 0.0, 0.0, d, f, el, flag, 17, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(printed(), "*** W A R N I N G ***\n"
                         "Some inaccuracies may have been introduced !\n"
                         "The element did not converge in routine DENTUB\n"
                         "Occurs for Element :      17\n");
    EXPECT_TRUE(std::isfinite(f)) << f;
    EXPECT_TRUE(std::isfinite(el)) << el;
    EXPECT_TRUE(std::isfinite(d)) << d;
    // The contour point reached lies within the unit moment capacity.
    EXPECT_GE(el, 0.0);
    EXPECT_LE(el, 1.0);
    EXPECT_EQ(flag, 0);
  }
}

}  // namespace
}  // namespace zanto

namespace zanto {
namespace {

// The moment angle reduced to a quarter turn (divisor 1.570796326794897):
// the angle itself below the divisor, its difference from a half turn (pi of
// the routine's precision) beyond, so that both halves of the bending axis
// give 0 and the reduced angle grows towards the perpendicular axis.
TEST(DentedTubes, MomentAngleIsReducedToAQuarterTurn) {
  const double quarter = 1.570796326794897;
  struct Case {
    double my, mz;
  };
  const Case cases[] = {{1.0, 0.0},  {0.3, 0.4},  {0.0, 1.0},   {-1e-9, 1.0}, {-0.6, 0.2},
                        {-1.0, 1e-12}, {-1.0, 0.0}, {-0.3, -0.4}, {1.0, -1e-3}};
  for (const Case& c : cases) {
    for (const bool single : {false, true}) {
      const DentForcePoint fp = dent_force_point(single, false, 0.2, 0.1, c.my, c.mz);
      const double theta = std::atan2(c.mz, c.my);
      EXPECT_EQ(fp.theta, theta);
      EXPECT_EQ(fp.th, std::abs(theta));
      const double pi = single ? static_cast<double>(static_cast<float>(kPi)) : kPi;
      const double th = std::abs(theta);
      EXPECT_EQ(fp.tr, th < quarter ? th : std::max(0.0, pi - th)) << c.my << " " << c.mz;
      EXPECT_GE(fp.tr, 0.0);
      EXPECT_LE(fp.tr, quarter + 1e-6);
    }
  }
}

}  // namespace
}  // namespace zanto
