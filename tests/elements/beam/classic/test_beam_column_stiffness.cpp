// Beam-column stiffness and first-iteration loads of the classic beam: the
// element matrix against the classic and the exact beam-column matrices,
// shear flexibility against the Timoshenko beam, fixed-end loads against the
// exact fixed-end actions, the choice of the large-displacement kernel, the
// temperature, damage and pressure loads and the fully plastic half element.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "base/process_records.h"
#include "base/views.h"
#include "elements/beam/classic/beam_column_loads.h"
#include "elements/beam/classic/beam_column_stiffness.h"
#include "elements/beam/classic/large_displacement_kernels.h"
#include "elements/beam/classic/stability_functions.h"
#include "support/beam_column_exact.h"

namespace zanto {
namespace {

constexpr double kPi = std::numbers::pi;
using BeamColumnStiffnessMat = std::array<double, 144>;
using Vec = std::array<double, 12>;

// 4 x 4 stiffness of one bending plane (v1, t1, v2, t2), t the slope.
std::array<double, 16> exact_plane(double ei, double p, double el) {
  std::array<double, 16> k{};
  for (int j = 0; j < 4; ++j) {
    double u[4] = {};
    u[j] = 1.0;
    const auto f = BeamColumn(ei, p, el).solve(u[0], u[1], u[2], u[3]).actions();
    for (int i = 0; i < 4; ++i) k[i + 4 * j] = f[i];
  }
  return k;
}

// Gauss-Legendre points and weights on 0..1 (composite).
struct Quadrature {
  std::vector<double> x, w;
};
Quadrature gauss(int n, int nsub) {
  std::vector<double> t(n), wt(n);
  for (int i = 0; i < n; ++i) {
    double z = std::cos(kPi * (i + 0.75) / (n + 0.5));
    for (int it = 0; it < 100; ++it) {
      double p0 = 1.0, p1 = z;
      for (int k = 2; k <= n; ++k) {
        const double p2 = ((2 * k - 1) * z * p1 - (k - 1) * p0) / k;
        p0 = p1;
        p1 = p2;
      }
      const double dp = n * (z * p1 - p0) / (z * z - 1.0);
      const double dz = p1 / dp;
      z -= dz;
      if (std::abs(dz) < 1e-16) {
        t[i] = z;
        wt[i] = 2.0 / ((1.0 - z * z) * dp * dp);
        break;
      }
    }
  }
  Quadrature q;
  for (int s = 0; s < nsub; ++s)
    for (int i = 0; i < n; ++i) {
      q.x.push_back((s + 0.5 + 0.5 * t[i]) / nsub);
      q.w.push_back(0.5 * wt[i] / nsub);
    }
  return q;
}

// ---- The test element -------------------------------------------------------

constexpr double kL = 3.0, kE = 2.1e5, kNu = 0.3, kA = 0.012, kIt = 2.0e-4, kIy = 1.2e-4,
                 kIz = 0.8e-4, kAlpha = 1.2e-5, kD = 0.5, kT = 0.02;
const double kG = kE / (2.0 * (1.0 + kNu));

struct Element {
  double r[7] = {kL, kPi* kPi* kE* kIy / (kL * kL), kPi* kPi* kE* kIz / (kL * kL), kE, 0.0, 355.0,
                 0.0};
  double s[20] = {kA, kIt, kIy, kIz, 0, 0, 0, 0, 0, kD, kT};
  double m[5] = {kE, kNu, 355.0, 0.0, kAlpha};
};

// Dof numbers of the planes and the sign of their rotations against the
// slope of the displacement.
constexpr int kYDofs[4] = {2, 6, 8, 12}, kZDofs[4] = {3, 5, 9, 11};
constexpr double kZSign[4] = {1.0, -1.0, 1.0, -1.0};

double& at_beam_column_stiffness(BeamColumnStiffnessMat& k, int i, int j) {
  return k[(i - 1) + 12 * (j - 1)];
}
double at_beam_column_stiffness(const double* k, int i, int j) { return k[(i - 1) + 12 * (j - 1)]; }

class BeamColumnTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = swtcom();
    swtcom().ISHAPE = 2;
    swtcom().SHFLEV = sp(0.05);
    swtcom().IPRSSW = 0;
  }
  void TearDown() override { swtcom() = saved_; }
  AnalysisSwitches saved_;
};

// ---- Stiffness ----------------------------------------------------------------

// The classic matrix: axial, torsion and the two bending sets.
TEST_F(BeamColumnTest, WithoutAxialForceTheClassicMatrix) {
  const Element el;
  const double ey = kE * kIy, ez = kE * kIz, l2 = kL * kL, l3 = l2 * kL;
  struct Entry {
    int i, j;
    double v;
  };
  const Entry entries[] = {
      {1, 1, kE * kA / kL},  {1, 7, -kE * kA / kL},   {7, 7, kE * kA / kL},
      {4, 4, kG * kIt / kL}, {4, 10, -kG * kIt / kL}, {10, 10, kG * kIt / kL},
      {2, 2, 12 * ez / l3},  {2, 6, 6 * ez / l2},     {2, 8, -12 * ez / l3},
      {2, 12, 6 * ez / l2},  {6, 6, 4 * ez / kL},     {6, 8, -6 * ez / l2},
      {6, 12, 2 * ez / kL},  {8, 8, 12 * ez / l3},    {8, 12, -6 * ez / l2},
      {12, 12, 4 * ez / kL}, {3, 3, 12 * ey / l3},    {3, 5, -6 * ey / l2},
      {3, 9, -12 * ey / l3}, {3, 11, -6 * ey / l2},   {5, 5, 4 * ey / kL},
      {5, 9, 6 * ey / l2},   {5, 11, 2 * ey / kL},    {9, 9, 12 * ey / l3},
      {9, 11, 6 * ey / l2},  {11, 11, 4 * ey / kL},
  };
  BeamColumnStiffnessMat want{};
  for (const Entry& e : entries)
    at_beam_column_stiffness(want, e.i, e.j) = at_beam_column_stiffness(want, e.j, e.i) = e.v;
  struct Case {
    int mode;
    double n;
  };
  // Without axial force every mode gives it; mode 0 also with one.
  for (const Case c : {Case{0, 0.0}, Case{1, 0.0}, Case{2, 0.0}, Case{0, 0.7 * el.r[1]}}) {
    const double f[12] = {c.n};
    const double q[6] = {};
    double k[144], qv[12];
    BCSTF1(1, c.mode, el.r, el.s, el.m, f, q, k, qv);
    for (int i = 0; i < 144; ++i)
      EXPECT_NEAR(k[i], want[i], 1e-12 * std::abs(want[i]) + 1e-12)
          << "mode " << c.mode << " " << i;
  }
}

TEST_F(BeamColumnTest, AxialForceGivesTheExactBeamColumnMatrix) {
  const Element el;
  // Ratios to the smaller Euler load (Iz plane); the Iy plane sees less.
  for (double ratio : {0.3, 0.9, 1.6, 3.0, -0.3, -2.0, -15.0, 0.05, -0.08}) {
    const double n = ratio * el.r[2];
    const double f[12] = {n};
    const double q[6] = {};
    double k[144], qv[12];
    BCSTF1(1, 1, el.r, el.s, el.m, f, q, k, qv);
    // The series near zero axial force is second-order accurate; above it
    // the functions take pi in single precision. Entries are compared on
    // the scale of the elastic ones.
    const bool series = std::abs(n / el.r[1]) <= 0.1 || std::abs(n / el.r[2]) <= 0.1;
    const double tol = series ? 1e-5 : 1e-6;
    const auto ky = exact_plane(kE * kIz, n, kL);
    const auto kz = exact_plane(kE * kIy, n, kL);
    const auto ky0 = exact_plane(kE * kIz, 0.0, kL);
    const auto kz0 = exact_plane(kE * kIy, 0.0, kL);
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) {
        const double scale = std::abs(ky0[i + 4 * i]) + std::abs(ky0[j + 4 * j]);
        EXPECT_NEAR(at_beam_column_stiffness(k, kYDofs[i], kYDofs[j]), ky[i + 4 * j], tol * scale)
            << "ratio " << ratio << " y " << i << j;
        const double zscale = std::abs(kz0[i + 4 * i]) + std::abs(kz0[j + 4 * j]);
        EXPECT_NEAR(at_beam_column_stiffness(k, kZDofs[i], kZDofs[j]),
                    kZSign[i] * kZSign[j] * kz[i + 4 * j], tol * zscale)
            << "ratio " << ratio << " z " << i << j;
      }
    EXPECT_DOUBLE_EQ(at_beam_column_stiffness(k, 1, 1), kE * kA / kL);
    EXPECT_DOUBLE_EQ(at_beam_column_stiffness(k, 4, 10), -kG * kIt / kL);
    for (int j = 1; j <= 12; ++j)
      for (int i = 1; i <= 12; ++i)
        EXPECT_EQ(at_beam_column_stiffness(k, i, j), at_beam_column_stiffness(k, j, i));
  }
}

TEST_F(BeamColumnTest, ShearAreasGiveTheTimoshenkoBeam) {
  Element el;
  el.s[6] = 0.004;  // shear area with Iz
  el.s[7] = 0.003;  // shear area with Iy
  const double f[12] = {};
  const double q[6] = {};
  double k[144], qv[12];
  BCSTF1(1, 1, el.r, el.s, el.m, f, q, k, qv);
  struct Plane {
    double ei, as;
    const int* dofs;
    double sign;  // sign of the coupling entries (1,2)
  };
  for (const Plane p :
       {Plane{kE * kIz, 0.004, kYDofs, 1.0}, Plane{kE * kIy, 0.003, kZDofs, -1.0}}) {
    const double phi = 12.0 * p.ei / (kG * p.as * kL * kL);
    EXPECT_NEAR(at_beam_column_stiffness(k, p.dofs[0], p.dofs[0]),
                12 * p.ei / (kL * kL * kL * (1 + phi)), 1e-9);
    EXPECT_NEAR(at_beam_column_stiffness(k, p.dofs[0], p.dofs[1]),
                p.sign * 6 * p.ei / (kL * kL * (1 + phi)), 1e-9);
    EXPECT_NEAR(at_beam_column_stiffness(k, p.dofs[1], p.dofs[1]),
                (4 + phi) * p.ei / (kL * (1 + phi)), 1e-9);
    EXPECT_NEAR(at_beam_column_stiffness(k, p.dofs[1], p.dofs[3]),
                (2 - phi) * p.ei / (kL * (1 + phi)), 1e-9);
  }
}

// ---- Fixed-end loads ------------------------------------------------------------

TEST_F(BeamColumnTest, FixedEndLoadsOfALinearlyVaryingLoad) {
  const Element el;
  struct Case {
    double q[6];
    double n;
  };
  const Case cases[] = {
      {{0.0, 4.0, -3.0, 0.0, 4.0, -3.0}, 0.0},            // uniform
      {{2.0, 5.0, 1.0, -1.0, 0.0, 3.0}, 0.0},             // trapezoidal
      {{2.0, 5.0, 1.0, -1.0, 0.0, 3.0}, 0.6 * el.r[1]},   // with compression
      {{0.0, 5.0, 1.0, 0.0, 0.0, -3.0}, -2.0 * el.r[1]},  // with tension
  };
  for (const Case& c : cases) {
    const double f[12] = {c.n};
    double k[144];
    Vec qv;
    qv.fill(99.0);
    BCSTF1(1, 2, el.r, el.s, el.m, f, c.q, k, qv.data());
    for (int comp = 0; comp < 3; ++comp) {
      const double q1 = c.q[comp], q2 = c.q[3 + comp];
      EXPECT_DOUBLE_EQ(qv[comp], kL * (0.35 * q1 + 0.15 * q2));
      EXPECT_DOUBLE_EQ(qv[6 + comp], kL * (0.15 * q1 + 0.35 * q2));
    }
    EXPECT_EQ(qv[3], 0.0);
    EXPECT_EQ(qv[9], 0.0);
    // End moments from the exact fixed-end actions: qy bends the Iz plane,
    // qz the Iy plane (rotation about y against the slope of w).
    const auto y =
        BeamColumn(kE * kIz, c.n, kL, c.q[1], (c.q[4] - c.q[1]) / kL).solve(0, 0, 0, 0).actions();
    const auto z =
        BeamColumn(kE * kIy, c.n, kL, c.q[2], (c.q[5] - c.q[2]) / kL).solve(0, 0, 0, 0).actions();
    EXPECT_NEAR(qv[5], -y[1], 1e-7 * std::abs(y[1]) + 1e-12) << c.n;
    EXPECT_NEAR(qv[11], -y[3], 1e-7 * std::abs(y[3]) + 1e-12) << c.n;
    EXPECT_NEAR(qv[4], z[1], 1e-7 * std::abs(z[1]) + 1e-12) << c.n;
    EXPECT_NEAR(qv[10], z[3], 1e-7 * std::abs(z[3]) + 1e-12) << c.n;
    if (c.n == 0.0) {
      // Without axial force the exact end forces too.
      EXPECT_NEAR(qv[1], -y[0], 1e-9);
      EXPECT_NEAR(qv[7], -y[2], 1e-9);
    }
  }
  // Uniform load without axial force: qL^2/12.
  const double q[6] = {0.0, 4.0, 0.0, 0.0, 4.0, 0.0};
  const double f[12] = {};
  double k[144], qv[12];
  BCSTF1(1, 2, el.r, el.s, el.m, f, q, k, qv);
  EXPECT_DOUBLE_EQ(qv[5], 4.0 * kL * kL / 12.0);
  EXPECT_DOUBLE_EQ(qv[11], -4.0 * kL * kL / 12.0);
  // Stiffness only: the load vector is left alone.
  Vec keep;
  keep.fill(99.0);
  BCSTF1(1, 1, el.r, el.s, el.m, f, q, k, keep.data());
  for (double x : keep) EXPECT_EQ(x, 99.0);
}

TEST(CubicShape, CoefficientsReproduceTheEndValues) {
  const double el = 2.0;
  const double ds[3][12] = {{0, 1.0, -0.5, 0, 0.2, 0.1, 0, 0.3, 0.7, 0, -0.4, 0.05},
                            {0, 0.0, 0.0, 0, 1.0, -1.0, 0, 0.0, 0.0, 0, 1.0, -1.0},
                            {0, 2.0, 2.0, 0, 0.0, 0.0, 0, 2.0, 2.0, 0, 0.0, 0.0}};
  for (const auto& d : ds) {
    double cy[3], cz[3], by[12], bz[12];
    HERMCO(el, d, cy, cz, by, bz);
    // u(s) = c1 s^3 + c2 s^2 + c3 s + u(0): values and slopes (per L) at
    // both ends; the z plane's rotations turn against the slope.
    struct Plane {
      const double* c;
      double u1, t1, u2, t2;
    };
    for (const Plane p :
         {Plane{cy, d[1], d[5], d[7], d[11]}, Plane{cz, d[2], -d[4], d[8], -d[10]}}) {
      EXPECT_NEAR(p.c[0] + p.c[1] + p.c[2] + p.u1, p.u2, 1e-14);
      EXPECT_NEAR(p.c[2] / el, p.t1, 1e-14);
      EXPECT_NEAR((3 * p.c[0] + 2 * p.c[1] + p.c[2]) / el, p.t2, 1e-14);
    }
    for (int i = 0; i < 3; ++i) {
      EXPECT_DOUBLE_EQ(cy[i],
                       by[i] * d[1] + by[i + 3] * d[5] + by[i + 6] * d[7] + by[i + 9] * d[11]);
      EXPECT_DOUBLE_EQ(cz[i],
                       bz[i] * d[2] + bz[i + 3] * d[4] + bz[i + 6] * d[8] + bz[i + 9] * d[10]);
    }
  }
}

// ---- The element matrix and the choice of kernel ------------------------------

enum class Kernel { cubic, compression, tension };

// The kernel for the deformations D and axial force N, by direct calls.
BeamColumnStiffnessMat kernel_of(Kernel kind, const double* r, const double* s, double n,
                                 const double* d) {
  double cy[3], cz[3], by[12], bz[12];
  BeamColumnStiffnessMat k{};
  const double f[12] = {n};
  if (kind == Kernel::cubic) {
    HERMCO(r[0], d, cy, cz, by, bz);
    BCLPOL(r, s, nullptr, f, cy, cz, by, bz, d, k.data());
  } else {
    BCSHAP(r, n, d, cy, cz, by, bz);
    if (kind == Kernel::tension) {
      BCLTEN(r, s, nullptr, f, cy, cz, by, bz, d, k.data());
    } else {
      BCLCMP(r, s, nullptr, f, cy, cz, by, bz, d, k.data());
    }
  }
  return k;
}

const double kBent[12] = {0.001,  0.004, -0.003, 0.002,  0.01,   -0.02,
                          -0.002, 0.006, 0.001,  -0.001, -0.015, 0.012};

TEST_F(BeamColumnTest, KernelChoiceByShapeOptionAndLoadLevel) {
  Element el;
  // Euler loads that make the ratio to the larger one exact.
  el.r[1] = 512.0;
  el.r[2] = 1024.0;
  const double lam = sp(0.05);
  struct Case {
    int option;
    double level;
    double n;
    Kernel want;
  };
  const Case cases[] = {
      {2, lam, lam * 1024.0, Kernel::cubic},  // at the load level
      {2, lam, std::nextafter(lam * 1024.0, 1e9), Kernel::compression},
      {2, lam, -lam * 1024.0, Kernel::cubic},
      {2, lam, -0.06 * 1024.0, Kernel::tension},
      {3, lam, 3000.0, Kernel::cubic},
      {3, lam, -3000.0, Kernel::cubic},
      {1, lam, 0.0, Kernel::compression},  // zero force: compression shapes
      {1, lam, -1.0, Kernel::tension},
      {1, lam, 700.0, Kernel::compression},
      // Without a positive load level the compression shapes have no
      // parameter at zero force; their limit, the cubic shape, is used.
      {1, 0.0, 0.0, Kernel::cubic},
      {1, -0.1, 0.0, Kernel::cubic},
      {1, 0.0, 5.0, Kernel::compression},
  };
  for (const Case& c : cases) {
    swtcom().ISHAPE = c.option;
    swtcom().SHFLEV = c.level;
    const double f[12] = {c.n};
    const double q[6] = {}, t[3] = {};
    double k[144], k0[144], qv[12];
    EL01BC(1, 2, 1, el.r, el.s, el.m, q, q, t, t, 0.0, 0.0, f, kBent, k, qv, kBent, 0);
    BCSTF1(1, 1, el.r, el.s, el.m, f, q, k0, qv);
    const BeamColumnStiffnessMat kg = kernel_of(c.want, el.r, el.s, c.n, kBent);
    for (int i = 0; i < 144; ++i) {
      ASSERT_TRUE(std::isfinite(k[i])) << c.option << " " << c.n;
      EXPECT_DOUBLE_EQ(k[i], k0[i] + kg[i]) << "option " << c.option << " n " << c.n << " " << i;
    }
  }
}

// A load level of 0 (a deck's own choice) leaves the compression shapes
// to every small axial force an elastic member carries. Their kernel must
// stay what the shapes tend to as the force vanishes, the cubic kernel of
// the same deflection, whatever tiny force an iteration gives the member:
// the analytic forms lose every digit to cancellation as k goes to zero,
// so the shapes are formed with at least a hundredth of the Euler load
// (a parameter of pi / 10: a few per cent from the cubic shapes).
TEST_F(BeamColumnTest, VanishingCompressionWithoutLoadLevelKeepsTheCubicLimit) {
  Element el;
  el.r[1] = 512.0;
  el.r[2] = 1024.0;
  swtcom().SHFLEV = 0.0;
  const BeamColumnStiffnessMat cubic = kernel_of(Kernel::cubic, el.r, el.s, 0.0, kBent);
  double largest = 0.0;
  for (double v : cubic) largest = std::max(largest, std::abs(v));
  const BeamColumnStiffnessMat floor = kernel_of(Kernel::compression, el.r, el.s, 5.12, kBent);
  for (double n : {1e-9, 1e-6, 1e-3, 0.1, 5.12}) {
    const BeamColumnStiffnessMat k = kernel_of(Kernel::compression, el.r, el.s, n, kBent);
    for (int i = 0; i < 144; ++i) {
      EXPECT_NEAR(k[i], cubic[i], 0.05 * largest) << "n " << n << " entry " << i;
      EXPECT_EQ(k[i], floor[i]) << "n " << n << " entry " << i;
    }
  }
}

TEST_F(BeamColumnTest, UndeflectedElementIsTheBeamColumnAlone) {
  const Element el;
  const double d[12] = {};
  for (double n : {0.0, 0.5 * el.r[2], -3.0 * el.r[2]}) {
    const double f[12] = {n};
    const double q[6] = {1, 2, 3, 4, 5, 6}, t[3] = {};
    double k[144], k0[144], q0[12];
    Vec qv;
    qv.fill(99.0);
    EL01BC(1, 2, 1, el.r, el.s, el.m, q, q, t, t, 0.0, 0.0, f, d, k, qv.data(), d, 0);
    BCSTF1(1, 1, el.r, el.s, el.m, f, q, k0, q0);
    for (int i = 0; i < 144; ++i) EXPECT_EQ(k[i], k0[i]) << n;
    // Later iterations leave the load vector alone.
    for (double x : qv) EXPECT_EQ(x, 99.0);
  }
}

TEST_F(BeamColumnTest, HeldGeometryGivesNoStiffnessToATurnOfTheChord) {
  // With the node coordinates held the forces carry no share of the axial
  // force on a turn of the chord: a rigid turn of the element (in either
  // bending plane) meets no resistance, whatever the axial force, while the
  // beam-column stiffness of a moving geometry resists it by the chord
  // term N/L. The deformation stiffness is the same in both. (The
  // beam-column functions are series of a few parts in 1e8: tolerance 1e-6
  // of the chord term.)
  const Element el;
  const double d[12] = {};
  const double q[6] = {}, t[3] = {};
  for (double n : {0.0, 0.5 * el.r[2], -3.0 * el.r[2]}) {
    SCOPED_TRACE(n);
    const double f[12] = {n};
    double held[144], moving[144], qv[12];
    EL01BC(1, 2, 1, el.r, el.s, el.m, q, q, t, t, 0.0, 0.0, f, d, held, qv, d, 0, true);
    EL01BC(1, 2, 1, el.r, el.s, el.m, q, q, t, t, 0.0, 0.0, f, d, moving, qv, d, 0);
    // Turns psi about z (uy = x psi, rz = psi) and about y (uz = -x psi,
    // ry = psi).
    const double psi = 1e-3;
    double turn_z[12] = {}, turn_y[12] = {};
    turn_z[5] = turn_z[11] = psi, turn_z[7] = kL * psi;
    turn_y[4] = turn_y[10] = psi, turn_y[8] = -kL * psi;
    for (const double* v : {turn_z, turn_y}) {
      for (int i = 1; i <= 12; ++i) {
        double fh = 0.0, fm = 0.0;
        for (int j = 1; j <= 12; ++j) {
          fh += at_beam_column_stiffness(held, i, j) * v[j - 1];
          fm += at_beam_column_stiffness(moving, i, j) * v[j - 1];
        }
        EXPECT_NEAR(fh, 0.0, 1e-6 * std::abs(n * psi) + 1e-12 * kE * kIy / kL * psi)
            << "row " << i;
      }
    }
    // The moving geometry resists the turn about z with the chord term.
    double shear = 0.0;
    for (int j = 1; j <= 12; ++j) shear += at_beam_column_stiffness(moving, 8, j) * turn_z[j - 1];
    EXPECT_NEAR(shear, -n * psi, 1e-6 * std::abs(n * psi) + 1e-12);
    for (int i : {1, 4, 5, 6, 7, 10, 11, 12})
      for (int j : {1, 4, 5, 6, 7, 10, 11, 12})
        EXPECT_EQ(at_beam_column_stiffness(held, i, j), at_beam_column_stiffness(moving, i, j));
  }
}

TEST_F(BeamColumnTest, PipeEndCapForceOfTheTotalPressure) {
  const Element el;
  const double d[12] = {}, q[6] = {}, t[3] = {};
  const double n = -0.4 * el.r[2];
  const double cap = 3.0 * (kD - kT) * (kD - kT) * kPi / 4.0;
  struct Case {
    int geometry;
    double presst;
    double effective;
  };
  for (const Case c : {Case{1, 3.0, n + cap}, Case{1, 1e-6, n}, Case{2, 3.0, n}}) {
    const double f[12] = {n};
    double k[144], qv[12];
    EL01BC(1, c.geometry, 1, el.r, el.s, el.m, q, q, t, t, 0.0, c.presst, f, d, k, qv, d, 0);
    const double fe[12] = {c.effective};
    double want[144];
    BCSTF1(1, 1, el.r, el.s, el.m, fe, q, want, qv);
    for (int i = 0; i < 144; ++i) EXPECT_NEAR(k[i], want[i], 1e-12 * std::abs(want[i])) << c.presst;
  }
}

// ---- First-iteration loads ----------------------------------------------------

// The first-iteration load vector of EL01BC.
Vec first_loads(const Element& el, int geometry, const double* q, const double* tempi,
                const double* tempt, double pressi, double presst, double n, const double* d,
                const double* rindef, int damaged, BeamColumnStiffnessMat* kout = nullptr) {
  const double f[12] = {n};
  BeamColumnStiffnessMat k;
  Vec qv;
  EL01BC(1, geometry, 0, el.r, el.s, el.m, q, q, tempi, tempt, pressi, presst, f, d, k.data(),
         qv.data(), rindef, damaged);
  if (kout) *kout = k;
  return qv;
}

Vec fixed_end(const Element& el, const double* q, double n) {
  const double f[12] = {n};
  double k[144];
  Vec qv;
  BCSTF1(1, 2, el.r, el.s, el.m, f, q, k, qv.data());
  return qv;
}

TEST_F(BeamColumnTest, UniformLoadOnTheFirstIteration) {
  const Element el;
  const double q[6] = {0.0, 6.0, -2.0, 0.0, 6.0, -2.0}, t[3] = {}, d[12] = {};
  const Vec qv = first_loads(el, 2, q, t, t, 0.0, 0.0, 0.0, d, d, 0);
  const Vec want = {0, 3 * kL, -kL, 0, 2 * kL * kL / 12,  6 * kL * kL / 12,
                    0, 3 * kL, -kL, 0, -2 * kL * kL / 12, -6 * kL * kL / 12};
  for (int i = 0; i < 12; ++i) EXPECT_NEAR(qv[i], want[i], 1e-12) << i;
}

// Elastic stiffness without axial force.
BeamColumnStiffnessMat elastic_matrix(const Element& el) {
  const double f[12] = {}, q[6] = {};
  BeamColumnStiffnessMat k0;
  double qv[12];
  BCSTF1(1, 1, el.r, el.s, el.m, f, q, k0.data(), qv);
  return k0;
}

TEST_F(BeamColumnTest, ChangeOfYoungsModulusOfADamagedElement) {
  Element el;
  el.r[4] = -0.25 * kE;  // the modulus drops by a quarter
  const double q[6] = {1, 2, 3, 1, 2, 3}, t[3] = {}, tt[3] = {50, 0, 0};
  const double d[12] = {-0.001, 0.01, 0.02,  0.003, 0.004, -0.005,
                        0.002,  0.03, -0.01, 0.001, 0.006, 0.002};
  const double ref[12] = {0, 0, 0, 0, 0.001, -0.002, 0, 0, 0, 0, 0.003, 0.004};
  const Vec qfix = fixed_end(el, q, 0.0);
  const BeamColumnStiffnessMat k0 = elastic_matrix(el);
  struct Case {
    int damaged;
    const double* rindef;
  };
  // Total temperatures alone are no increment.
  for (const Case c : {Case{1, ref}, Case{0, ref}, Case{1, d}}) {
    const Vec qv = first_loads(el, 2, q, t, tt, 0.0, 0.0, 0.0, d, c.rindef, c.damaged);
    // The stress change of the elastic deformation: the axial one and the
    // end rotations less their reference values.
    Vec w{};
    w[0] = d[0];
    w[6] = d[6];
    for (int i : {4, 5, 10, 11}) w[i] = d[i] - c.rindef[i];
    for (int i = 0; i < 12; ++i) {
      double want = qfix[i];
      if (c.damaged)
        for (int j = 0; j < 12; ++j) want += 0.25 * k0[i + 12 * j] * w[j];
      EXPECT_NEAR(qv[i], want, 1e-9 * (std::abs(want) + 1.0)) << c.damaged << " " << i;
    }
  }
  // Later iterations: no loads at all.
  const double f0[12] = {};
  BeamColumnStiffnessMat kk;
  Vec keep;
  keep.fill(99.0);
  EL01BC(1, 2, 1, el.r, el.s, el.m, q, q, t, tt, 0.0, 0.0, f0, d, kk.data(), keep.data(), ref, 1);
  for (double x : keep) EXPECT_EQ(x, 99.0);
}

// The deformation of a free element under the temperatures T (axial T0,
// gradients Ty, Tz).
Vec free_thermal(const double* t) {
  Vec u{};
  u[4] = -kL * kAlpha * t[2] / 2;
  u[5] = kL * kAlpha * t[1] / 2;
  u[6] = kL * kAlpha * t[0];
  u[10] = kL * kAlpha * t[2] / 2;
  u[11] = -kL * kAlpha * t[1] / 2;
  return u;
}

TEST_F(BeamColumnTest, TemperatureLoadsRestrainTheFreeThermalDeformation) {
  Element el;
  el.r[4] = -0.1 * kE;
  const double e = -0.1;
  const double q[6] = {}, zero[12] = {};
  const double tt[3] = {100.0, 500.0, 250.0};
  const Vec ut = free_thermal(tt);
  struct Case {
    const char* name;
    std::array<double, 3> ti;
    Vec d;
    double n;        // axial end force (compression positive)
    bool increment;  // the increment counts (above 1e-10 in magnitude)
  };
  // Without an axial increment the deflected shape carries no bow load.
  const Case cases[] = {
      {"undeformed", {40.0, 300.0, -200.0}, Vec{}, 0.0, true},
      {"free thermal shape of the totals", {0.0, 300.0, -200.0}, ut, 0.0, true},
      {"carrying an axial force", {40.0, 0.0, 0.0}, Vec{}, 150.0, true},
      {"increment just above none", {0.0, 0.0, -1.5e-10}, Vec{}, 0.0, true},
      {"increment at none", {1e-10, -1e-10, 1e-10}, Vec{}, 0.0, false},
  };
  for (const Case& c : cases) {
    const Vec qv = first_loads(el, 2, q, c.ti.data(), tt, 0.0, 0.0, c.n, c.d.data(), zero, 0);
    // The matrix at the start of the step, of the axial force carried.
    const double fn[12] = {c.n};
    BeamColumnStiffnessMat k0;
    double fixed[12];
    BCSTF1(1, 1, el.r, el.s, el.m, fn, q, k0.data(), fixed);
    // The thermal strains act on the length less the axial deformation.
    const double f = (kL - (c.d[6] - c.d[0])) / kL;
    const Vec ui = free_thermal(c.ti.data());
    Vec w{};
    for (int i : {4, 5, 10, 11}) w[i] = c.d[i] - f * ut[i];
    for (int i = 0; i < 12; ++i) {
      // K0 u_free(increment) at the modulus of the step's end restrains
      // the increment; the modulus change e acts on the elastic end
      // rotations (less the totals' free rotations) and on the axial force.
      double want = 0.0;
      for (int j = 0; j < 12 && c.increment; ++j) {
        want += (1.0 + e) * f * k0[i + 12 * j] * ui[j];
        want -= e * k0[i + 12 * j] * w[j];
      }
      if (c.increment && i == 0) want -= e * c.n;
      if (c.increment && i == 6) want += e * c.n;
      EXPECT_NEAR(qv[i], want, 1e-9 * (std::abs(want) + 1.0)) << c.name << " " << i;
    }
  }
}

// A member heated in steps while its modulus falls: solved with the
// element's own matrix, a member free to expand (held at end 1 along its
// axis) stretches by alpha dT times its unstretched length in every step,
// whatever the modulus does; held at both ends it carries the force of its
// total thermal strain at the modulus of the end of the step,
// N = E A alpha T (Hooke's law with the free thermal strain).
TEST_F(BeamColumnTest, HeatingWhileTheModulusFalls) {
  const double q[6] = {}, none[12] = {};
  const double dt = 60.0;
  struct Case {
    const char* name;
    double ratio;  // modulus at the end of the step over that at its start
  };
  for (const Case& c : {Case{"modulus unchanged", 1.0}, Case{"modulus -20 %", 0.8},
                        Case{"modulus halved", 0.5}, Case{"modulus -90 %", 0.1}}) {
    SCOPED_TRACE(c.name);
    // Free: already stretched by 0.004 (at the start of the step, its
    // current length that much longer), no force.
    Element free;
    free.r[0] = kL + 0.004;
    free.r[4] = (c.ratio - 1.0) * kE;
    Vec d{};
    d[6] = 0.004;
    const double ti[3] = {dt, 0.0, 0.0}, tt[3] = {0.004 / (kAlpha * kL), 0.0, 0.0};
    BeamColumnStiffnessMat k;
    Vec qv = first_loads(free, 2, q, ti, tt, 0.0, 0.0, 0.0, d.data(), none, 0, &k);
    const double stretch = qv[6] / at_beam_column_stiffness(k, 7, 7);
    EXPECT_NEAR(stretch, kAlpha * dt * kL, 1e-12);
    // Held at both ends with the force of its thermal strain of 100
    // degrees at the modulus at the start; the ends give the force change.
    Element held;
    held.r[4] = (c.ratio - 1.0) * kE;
    const double t0 = 100.0, before = kE * kA * kAlpha * t0;
    const double tt2[3] = {t0, 0.0, 0.0};
    qv = first_loads(held, 2, q, ti, tt2, 0.0, 0.0, before, none, none, 0);
    EXPECT_NEAR(before - qv[0], c.ratio * kE * kA * kAlpha * (t0 + dt), 1e-9 * before);
    EXPECT_NEAR(qv[6], -qv[0], 1e-12 * before);
  }
}

// Bow loads: an axial force h L acting on the deflected shape loads each
// nodal value j with h L times the integral of v' phi_j' over the element,
// phi_j the exact beam-column shape of the shape family's axial force
// (none for the cubic shape).
Vec expected_bow(const Element& el, double h, double shape_force, const double* d) {
  const Quadrature g = gauss(20, 4);
  Vec w{};
  for (int plane = 0; plane < 2; ++plane) {
    const double pe = plane == 0 ? el.r[2] : el.r[1];
    const double ei = pe * kL * kL / (kPi * kPi);
    const int* dofs = plane == 0 ? kYDofs : kZDofs;
    std::vector<BeamColumn> phi;
    for (int j = 0; j < 4; ++j) {
      double u[4] = {};
      u[j] = 1.0;
      phi.push_back(BeamColumn(ei, shape_force, kL));
      phi.back().solve(u[0], u[1], u[2], u[3]);
    }
    const double sign[4] = {1.0, plane == 0 ? 1.0 : -1.0, 1.0, plane == 0 ? 1.0 : -1.0};
    for (int j = 0; j < 4; ++j) {
      double sum = 0.0;
      for (std::size_t p = 0; p < g.x.size(); ++p) {
        const double x = g.x[p] * kL;
        double vx = 0.0;
        for (int i = 0; i < 4; ++i) vx += sign[i] * d[dofs[i] - 1] * phi[i].deriv(1, x);
        sum += g.w[p] * kL * vx * sign[j] * phi[j].deriv(1, x);
      }
      w[dofs[j] - 1] = h * kL * sum;
    }
  }
  return w;
}

TEST_F(BeamColumnTest, BowLoadsOfTemperatureAndPressureOnTheDeflectedShape) {
  const double lam = sp(0.05);
  struct Case {
    const char* name;
    int option;
    int geometry;
    double n;       // end force F1
    double presst;  // total pressure (end cap)
    bool pressure;  // source: pressure increment instead of temperature
  };
  const Element base;
  const double cap = 2.0 * (kD - kT) * (kD - kT) * kPi / 4.0;
  const Case cases[] = {
      {"cubic, temperature", 3, 2, 0.0, 0.0, false},
      {"compression, temperature", 2, 2, 0.8 * base.r[2], 0.0, false},
      {"compression at the load level", 1, 2, 0.0, 0.0, false},
      {"tension, temperature", 2, 2, -4.0 * base.r[2], 0.0, false},
      {"cubic, pressure", 3, 1, 0.0, 0.0, true},
      {"compression, pressure", 2, 1, 0.8 * base.r[2], 0.0, true},
      {"tension, pressure", 2, 1, -4.0 * base.r[2], 0.0, true},
      // The end cap turns a small tension into compression: the shapes and
      // the bow loads both follow the effective force.
      {"end cap, temperature", 1, 1, -0.5 * cap, 2.0, false},
  };
  for (const Case& c : cases) {
    swtcom().ISHAPE = c.option;
    swtcom().IPRSSW = 0;  // no axial pressure load: the bow alone
    Element el;
    const double q[6] = {}, none[3] = {};
    const double ti[3] = {c.pressure ? 0.0 : 30.0, 0.0, 0.0};
    const double dp = c.pressure ? 4.0 : 0.0;
    const Vec qv = first_loads(el, c.geometry, q, ti, none, dp, c.presst, c.n, kBent, kBent, 0);
    const double n_eff = c.n + (c.geometry == 1 && c.presst > 1e-6 ? cap : 0.0);
    Vec rest = fixed_end(el, q, n_eff);
    double h = 0.0;
    if (c.pressure) {
      h = kNu * dp * kA / kL;
    } else {
      // The thermal force acts on the length less the axial deformation.
      const double f = (kL - (kBent[6] - kBent[0])) / kL;
      h = kE * kA / kL * kAlpha * ti[0] * f;
      rest[0] -= kE * kA * kAlpha * ti[0] * f;
      rest[6] += kE * kA * kAlpha * ti[0] * f;
    }
    double shape_force = 0.0;
    const double pemax = std::max(el.r[1], el.r[2]);
    const bool cubic = c.option == 3 || (c.option == 2 && std::abs(n_eff) / pemax <= lam);
    if (!cubic) shape_force = n_eff;
    // The analytic shapes hold their smallest forces plane by plane.
    Vec want{};
    for (int plane = 0; plane < 2; ++plane) {
      const double pe = plane == 0 ? el.r[2] : el.r[1];
      double nf = shape_force;
      if (!cubic && nf >= 0.0) nf = std::max(nf, lam * pe);
      if (!cubic && nf < 0.0 && std::abs(nf) < pe / 100.0) nf = -pe / 100.0;
      const Vec w = expected_bow(el, h, nf, kBent);
      const int* dofs = plane == 0 ? kYDofs : kZDofs;
      for (int j = 0; j < 4; ++j) want[dofs[j] - 1] = w[dofs[j] - 1];
    }
    // The cubic bow loads keep two coefficients in single precision.
    double scale = 0.0;
    for (double x : want) scale = std::max(scale, std::abs(x));
    ASSERT_GT(scale, 0.0) << c.name;
    for (int i = 0; i < 12; ++i) {
      const double got = qv[i] - rest[i];
      EXPECT_NEAR(got, want[i], 1e-6 * scale) << c.name << " dof " << i + 1;
    }
  }
}

TEST_F(BeamColumnTest, AxialLoadOfAPressureIncrementBySwitch) {
  const Element el;
  const double q[6] = {}, t[3] = {}, d[12] = {};
  const double dp = 2.5;
  const double poisson = kA * (kD - kT) * kNu * dp / (2.0 * kT);
  const double cap = dp * (kD - kT) * (kD - kT) * kPi / 4.0;
  struct Case {
    int geometry;
    int sw;
    double pressi;
    double np;
  };
  const Case cases[] = {
      {1, 1, dp, poisson},        {1, 11, dp, poisson}, {1, 2, dp, poisson - cap},
      {1, 12, dp, poisson - cap}, {1, 3, dp, 0.0},      {1, 0, dp, 0.0},
      {1, -22, dp, 0.0},          {1, 1, 1e-6, 0.0},    {2, 1, dp, 0.0},
  };
  for (const Case& c : cases) {
    swtcom().IPRSSW = c.sw;
    const Vec qv = first_loads(el, c.geometry, q, t, t, c.pressi, 0.0, 0.0, d, d, 0);
    EXPECT_NEAR(qv[0], c.np, 1e-12) << c.sw;
    EXPECT_NEAR(qv[6], -c.np, 1e-12) << c.sw;
    for (int i : {1, 2, 3, 4, 5, 7, 8, 9, 10, 11}) EXPECT_EQ(qv[i], 0.0) << c.sw;
  }
}

// ---- Fully plastic half element -------------------------------------------------

TEST_F(BeamColumnTest, FullyPlasticHalfElement) {
  Element el;
  el.r[6] = -20.0;  // yield stress drops
  const double h = 0.02;
  const double q[6] = {1.0, 2.0, 3.0, 3.0, 2.0, 1.0}, t0[3] = {}, ti[3] = {0.0, 0.0, 5.0};
  const double d[12] = {0, 0.01, -0.02, 0, 0, 0, 0.001, 0.04, 0.01, 0, 0, 0};
  const double ey = kE * kIy, ez = kE * kIz, l2 = kL * kL;
  const double string = 355.0 * kA / kL;
  struct Entry {
    int i, j;
    double v;
  };
  const Entry entries[] = {
      {4, 4, 0.001 * kG * kIt / kL},
      {2, 6, 0.001 * 6 * ez / l2},
      {6, 6, 0.001 * 4 * ez / kL},
      {6, 12, 0.001 * 2 * ez / kL},
      {3, 5, -0.001 * 6 * ey / l2},
      {5, 5, 0.001 * 4 * ey / kL},
      {5, 11, 0.001 * 2 * ey / kL},
  };
  struct Case {
    int iter;
    const double* tempi;
    int damaged;
    double f1;
    bool plastic_change;
    double stretch;  // length over the length without plastic elongation
    double ka;       // the axial stiffness
  };
  // The axial stiffness: the hardening share of E A / L; in tension (f1
  // negative) on the area A / stretch of constant volume, less the force
  // over the length. In compression the stretch is not read.
  const double hardening = kE * kA / kL * 0.02 / 1.02;
  const Case cases[] = {
      {0, t0, 0, 50.0, false, 1.0, hardening},
      {0, ti, 0, 50.0, true, 1.0, hardening},
      {0, t0, 1, -50.0, true, 1.0, hardening - 50.0 / kL},
      {1, ti, 1, 50.0, false, 1.0, hardening},
      {1, t0, 0, -50.0, false, 1.25, hardening / 1.25 - 50.0 / kL},
      {1, t0, 0, 50.0, false, 1.25, hardening},
  };
  for (const Case& c : cases) {
    const double f[12] = {c.f1};
    double k[144];
    Vec qv;
    qv.fill(99.0);
    EL01FP(1, c.iter, el.r, el.s, el.m, h, q, q, c.tempi, t0, f, d, k, qv.data(), c.damaged,
           c.stretch);
    EXPECT_NEAR(at_beam_column_stiffness(k, 1, 1), c.ka, 1e-12 * hardening) << c.f1;
    EXPECT_NEAR(at_beam_column_stiffness(k, 1, 7), -c.ka, 1e-12 * hardening) << c.f1;
    EXPECT_NEAR(at_beam_column_stiffness(k, 7, 7), c.ka, 1e-12 * hardening) << c.f1;
    // The string of the plastic axial force fy A on the chord rotation:
    // N / L in tension, -N / L in compression (f1 positive), where it
    // destabilises the half.
    const double lateral = c.f1 > 0.0 ? -string : string;
    for (const Entry& e : {Entry{2, 2, lateral}, Entry{2, 8, -lateral}, Entry{8, 8, lateral},
                           Entry{3, 3, lateral}, Entry{3, 9, -lateral}, Entry{9, 9, lateral}})
      EXPECT_NEAR(at_beam_column_stiffness(k, e.i, e.j), e.v, 1e-12 * string)
          << e.i << "," << e.j << " " << c.f1;
    for (const Entry& e : entries) {
      EXPECT_NEAR(at_beam_column_stiffness(k, e.i, e.j), e.v, 1e-12 * std::abs(e.v))
          << e.i << "," << e.j;
      EXPECT_EQ(at_beam_column_stiffness(k, e.i, e.j), at_beam_column_stiffness(k, e.j, e.i));
    }
    if (c.iter != 0) {
      for (double x : qv) EXPECT_EQ(x, 99.0);
      continue;
    }
    Vec want{};
    for (int comp = 0; comp < 3; ++comp) {
      want[comp] = kL * (0.35 * q[comp] + 0.15 * q[3 + comp]);
      want[6 + comp] = kL * (0.15 * q[comp] + 0.35 * q[3 + comp]);
    }
    if (c.plastic_change) {
      // The change of the plastic axial force against the sign of the end
      // force, with its components on the chord rotation.
      const double j = c.f1 < 0.0 ? -20.0 * kA : 20.0 * kA;
      want[0] += j;
      want[6] -= j;
      want[1] += -j * (d[1] - d[7]) / kL;
      want[7] -= -j * (d[1] - d[7]) / kL;
      want[2] += -j * (d[2] - d[8]) / kL;
      want[8] -= -j * (d[2] - d[8]) / kL;
    }
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(qv[i], want[i], 1e-12) << c.f1 << " " << i;
  }
  // The axial stiffness keeps at least a thousandth.
  double k[144], qv[12];
  const double f[12] = {};
  EL01FP(1, 1, el.r, el.s, el.m, 0.0, q, q, t0, t0, f, d, k, qv, 0);
  EXPECT_DOUBLE_EQ(at_beam_column_stiffness(k, 7, 7), 0.001 * kE * kA / kL);
}

}  // namespace
}  // namespace zanto
