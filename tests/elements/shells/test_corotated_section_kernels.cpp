// Triangle and quadrilateral section kernels of the corotated shells:
// constant-strain behaviour, section state handling, patch tests on the
// standard distorted mesh, and square plates against the classical plate
// solutions.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "elements/shells/corotated/quad_kernels.h"
#include "elements/shells/corotated/triangle_kernels.h"
#include "elements/shells/corotated_test_support.h"

namespace zanto {
namespace {

// The family parameter sets the corotated kernel hands its local kernels.
ShellKernelParams kernel_params_triangle() { return {{1, 2, 0}, 2, 0.0, 3, 1.0, 1, 1.5, 1, 0.5}; }
ShellKernelParams kernel_params_quad() { return {{1, 2, 1}, 2, 0.0, 1, 1.3, 1, 1.5, 1, 1.0}; }

enum class Kernel { kShell3, kLinQuad, kStfpanQuad };

int kernel_nodes(Kernel k) { return k == Kernel::kShell3 ? 3 : 4; }

// The section state of one element: 5 points at most, 15 reals of material
// state per point for the stiffened panel.
struct KernelState {
  std::vector<double> mat = std::vector<double>(75, 0.0);
  std::vector<double> nm = std::vector<double>(30, 0.0);
  std::vector<double> strains = std::vector<double>(40, 0.0);
};

// Material properties: E, nu, sigma_y, H, alpha, -, eps1, sigma_u, eps_u,
// ..., F.
std::vector<double> kernel_props(double e, double nu) {
  std::vector<double> p(14, 0.0);
  p[0] = e;
  p[1] = nu;
  p[2] = 300.0;
  p[3] = 1000.0;
  p[6] = 0.01;
  p[7] = 400.0;
  p[8] = 0.05;
  p[13] = 0.7;
  return p;
}

// One kernel call: xy holds 2 reals per node (the plane z = 0); the local
// coordinates handed to the kernel are taken about the nodes' mean.
void kernel_run(Kernel kind, int commit, const double* xy, double t, int mat,
                const std::vector<double>& props, KernelState& st, const double* d, double* f,
                double* k, int thermal = 0, double temp = 0.0) {
  const int n = kernel_nodes(kind);
  double xc = 0.0, yc = 0.0;
  for (int a = 0; a < n; ++a) {
    xc += xy[2 * a] / n;
    yc += xy[2 * a + 1] / n;
  }
  double xl[12];
  for (int a = 0; a < n; ++a) {
    xl[3 * a] = xy[2 * a] - xc;
    xl[3 * a + 1] = xy[2 * a + 1] - yc;
    xl[3 * a + 2] = 0.0;
  }
  switch (kind) {
    case Kernel::kShell3:
      k_shell3(commit, kernel_params_triangle(), xl, t, mat, props.data(), st.mat.data(),
               st.nm.data(), st.strains.data(), d, f, k, thermal, 1.0, 1.0, 1.0, temp);
      break;
    case Kernel::kLinQuad:
      k_lin_quad(commit, kernel_params_quad(), xl, t, mat, props.data(), st.mat.data(),
                 st.nm.data(), st.strains.data(), d, f, k, thermal, 1.0, 1.0, 1.0, temp);
      break;
    case Kernel::kStfpanQuad:
      k_stfpan_quad(commit, kernel_params_quad(), xl, t, mat, props.data(), st.mat.data(),
                    st.nm.data(), st.strains.data(), d, f, k, thermal, 1.0, 1.0, 1.0, temp);
      break;
  }
}

// Nodal values of a displacement field: membrane u, v with theta_z their
// rotation; bending w with theta_x = dw/dy, theta_y = -dw/dx.
struct Field {
  double ux, uy, vx, vy;     // linear membrane field gradients
  double wxx, wxy, wyy;      // w = (wxx x^2 + 2 wxy x y + wyy y^2) / 2
};

void field_dofs(const Field& fd, double x, double y, double* dof6) {
  dof6[0] = fd.ux * x + fd.uy * y;
  dof6[1] = fd.vx * x + fd.vy * y;
  dof6[2] = 0.5 * (fd.wxx * x * x + 2.0 * fd.wxy * x * y + fd.wyy * y * y);
  dof6[3] = fd.wxy * x + fd.wyy * y;
  dof6[4] = -(fd.wxx * x + fd.wxy * y);
  dof6[5] = 0.5 * (fd.vx - fd.uy);
}

const double kUnitTriangle[6] = {0.0, 0.0, 1.0, 0.0, 0.0, 1.0};
const double kSkewTriangle[6] = {0.1, 0.2, 1.3, 0.1, 0.4, 0.9};
const double kRectangle[8] = {0.0, 0.0, 2.0, 0.0, 2.0, 1.0, 0.0, 1.0};
const double kSkewQuad[8] = {0.0, 0.0, 2.0, 0.1, 2.3, 1.2, -0.2, 0.9};

TEST(ShellSectionKernels, ConstantMembraneStrainHasNoHigherOrderPart) {
  // u = a x, v = b y, theta_z = 0 (and a constant shear): every material
  // point gets the basic strains; f = K d for the elastic section, and f is
  // the nodal lumping of the constant resultants.
  const auto props = kernel_props(1e6, 0.25);
  const double t = 0.01;
  struct Case {
    Kernel kind;
    const double* xy;
    const char* name;
  };
  const Case cases[] = {{Kernel::kShell3, kUnitTriangle, "unit triangle"},
                        {Kernel::kShell3, kSkewTriangle, "skew triangle"},
                        {Kernel::kLinQuad, kRectangle, "rectangle"},
                        {Kernel::kLinQuad, kSkewQuad, "skew quadrilateral"},
                        {Kernel::kStfpanQuad, kSkewQuad, "skew stiffened panel"}};
  const Field fd{2e-3, 1e-3, 1e-3, -1e-3, 0.0, 0.0, 0.0};
  for (const auto& c : cases) {
    const int n = kernel_nodes(c.kind), nd = 6 * n;
    std::vector<double> d(nd), f(nd), k(nd * nd);
    for (int a = 0; a < n; ++a) field_dofs(fd, c.xy[2 * a], c.xy[2 * a + 1], &d[6 * a]);
    KernelState st;
    kernel_run(c.kind, 1, c.xy, t, 1, props, st, d.data(), f.data(), k.data());
    for (int p = 0; p <= n; ++p) {
      if (c.kind == Kernel::kShell3 && p == n) break;
      EXPECT_NEAR(st.strains[8 * p], 2e-3, 1e-15) << c.name << " point " << p;
      EXPECT_NEAR(st.strains[8 * p + 1], -1e-3, 1e-15) << c.name << " point " << p;
      EXPECT_NEAR(st.strains[8 * p + 2], 2e-3, 1e-15) << c.name << " point " << p;
    }
    // Resultants of the elastic section.
    const double a = 1e6 * t / (1.0 - 0.0625);
    const double nx = a * (2e-3 - 0.25e-3), ny = a * (-1e-3 + 0.5e-3), nxy = a * 0.375 * 2e-3;
    EXPECT_NEAR(st.nm[0], nx, 1e-9);
    EXPECT_NEAR(st.nm[2], nxy, 1e-9);
    for (int r = 0; r < nd; ++r) {
      double kd = 0.0;
      for (int cc = 0; cc < nd; ++cc) kd += k[r * nd + cc] * d[cc];
      EXPECT_NEAR(f[r], kd, 1e-9) << c.name << " row " << r;
    }
    // The nodal forces of constant resultants: half the neighbouring edge
    // normals (u: (y_next - y_prev)/2 Nx + (x_prev - x_next)/2 Nxy).
    for (int i = 0; i < n; ++i) {
      const int ip = (i + n - 1) % n, in = (i + 1) % n;
      const double dy = 0.5 * (c.xy[2 * in + 1] - c.xy[2 * ip + 1]);
      const double dx = 0.5 * (c.xy[2 * ip] - c.xy[2 * in]);
      EXPECT_NEAR(f[6 * i], dy * nx + dx * nxy, 1e-9) << c.name << " u" << i;
      EXPECT_NEAR(f[6 * i + 1], dx * ny + dy * nxy, 1e-9) << c.name << " v" << i;
    }
  }
}

TEST(ShellSectionKernels, UnitRightTriangleMembraneLumping) {
  // Stored Nx = 1 at the basic point only and d = 0: f(u) is the sigma_xx
  // column of Lm, (y23, y31, y12) / 2 = (-0.5, 0.5, 0).
  const auto props = kernel_props(1e6, 0.25);
  KernelState st;
  st.nm[0] = 1.0;
  double d[18] = {}, f[18], k[324];
  kernel_run(Kernel::kShell3, 0, kUnitTriangle, 0.01, 1, props, st, d, f, k);
  EXPECT_NEAR(f[0], -0.5, 1e-15);
  EXPECT_NEAR(f[6], 0.5, 1e-15);
  EXPECT_NEAR(f[12], 0.0, 1e-15);
  for (int i : {1, 7, 13}) EXPECT_NEAR(f[i], 0.0, 1e-15) << i;
}

TEST(ShellSectionKernels, DrillingDifferencesGiveHigherOrderMembraneStrains) {
  // On a rectangle, drilling rotations that differ between corners (no
  // translations) leave the Gauss-point strains different from the basic
  // ones; equal rotations with the matching rigid rotation do not strain.
  const auto props = kernel_props(1e6, 0.25);
  double d[24] = {}, f[24], k[576];
  d[5] = 1e-3;
  d[17] = -1e-3;
  KernelState st;
  kernel_run(Kernel::kLinQuad, 1, kRectangle, 0.01, 1, props, st, d, f, k);
  double diff = 0.0;
  for (int p = 1; p <= 4; ++p)
    for (int i = 0; i < 3; ++i) diff += std::fabs(st.strains[8 * p + i] - st.strains[i]);
  EXPECT_GT(diff, 1e-5);
}

TEST(ShellSectionKernels, ElasticStiffnessIsSymmetricAndFreeOfRigidModes) {
  const auto props = kernel_props(1e6, 0.3);
  struct Case {
    Kernel kind;
    const double* xy;
  };
  const Case cases[] = {{Kernel::kShell3, kSkewTriangle},
                        {Kernel::kLinQuad, kSkewQuad},
                        {Kernel::kStfpanQuad, kSkewQuad}};
  for (const auto& c : cases) {
    const int n = kernel_nodes(c.kind), nd = 6 * n;
    std::vector<double> d(nd, 0.0), f(nd), k(nd * nd);
    KernelState st;
    kernel_run(c.kind, 0, c.xy, 0.05, 1, props, st, d.data(), f.data(), k.data());
    double kmax = 0.0;
    for (double v : k) kmax = std::max(kmax, std::fabs(v));
    for (int r = 0; r < nd; ++r)
      for (int cc = 0; cc < nd; ++cc)
        EXPECT_NEAR(k[r * nd + cc], k[cc * nd + r], 1e-12 * kmax) << r << "," << cc;
    // Translations along x, y, z; rotations about z (with theta_z), x and y.
    for (int mode = 0; mode < 6; ++mode) {
      std::vector<double> rm(nd, 0.0);
      for (int a = 0; a < n; ++a) {
        const double x = c.xy[2 * a], y = c.xy[2 * a + 1];
        double* v = &rm[6 * a];
        if (mode < 3) v[mode] = 1.0;
        if (mode == 3) { v[0] = -y; v[1] = x; v[5] = 1.0; }
        if (mode == 4) { v[2] = y; v[3] = 1.0; }
        if (mode == 5) { v[2] = -x; v[4] = 1.0; }
      }
      for (int r = 0; r < nd; ++r) {
        double kr = 0.0;
        for (int cc = 0; cc < nd; ++cc) kr += k[r * nd + cc] * rm[cc];
        EXPECT_NEAR(kr, 0.0, 1e-11 * kmax) << "mode " << mode << " row " << r;
      }
    }
  }
}

TEST(ShellSectionKernels, CommitOffLeavesTheStoredStateAlone) {
  // Plastic material: without commit only entries 2 and 3 of each point's
  // material state change; with commit the stored resultants and strains
  // take the new values and entry 1 takes entry 2.
  const auto props = kernel_props(2.1e5, 0.3);
  struct Case {
    Kernel kind;
    const double* xy;
    int points, stride;
  };
  const Case cases[] = {{Kernel::kShell3, kSkewTriangle, 4, 5},
                        {Kernel::kLinQuad, kSkewQuad, 5, 5},
                        {Kernel::kStfpanQuad, kSkewQuad, 5, 15}};
  for (const auto& c : cases) {
    const int n = kernel_nodes(c.kind), nd = 6 * n;
    std::vector<double> d(nd), f(nd), k(nd * nd);
    const Field fd{0.01, 0.002, 0.0, -0.004, 0.3, 0.1, -0.2};
    for (int a = 0; a < n; ++a) field_dofs(fd, c.xy[2 * a], c.xy[2 * a + 1], &d[6 * a]);
    KernelState st;
    for (auto& v : st.mat) v = 0.25;
    for (auto& v : st.nm) v = 0.125;
    for (auto& v : st.strains) v = 1e-5;
    const KernelState before = st;
    kernel_run(c.kind, 0, c.xy, 0.01, 6, props, st, d.data(), f.data(), k.data());
    EXPECT_EQ(st.nm, before.nm);
    EXPECT_EQ(st.strains, before.strains);
    for (int p = 0; p < c.points; ++p) {
      EXPECT_EQ(st.mat[c.stride * p], 0.25) << p;
      EXPECT_NE(st.mat[c.stride * p + 1], 0.25) << "plastic at point " << p;
      EXPECT_NE(st.mat[c.stride * p + 2], 0.25) << p;
      for (int e = 3; e < c.stride; ++e) EXPECT_EQ(st.mat[c.stride * p + e], 0.25) << p;
    }
    KernelState committed = before;
    kernel_run(c.kind, 1, c.xy, 0.01, 6, props, committed, d.data(), f.data(), k.data());
    for (int p = 0; p < c.points; ++p) {
      EXPECT_EQ(committed.mat[c.stride * p], st.mat[c.stride * p + 1]) << p;
      for (int i = 0; i < 6; ++i) EXPECT_NE(committed.nm[6 * p + i], 0.125) << p;
    }
  }
}

TEST(ShellSectionKernels, ThermalStrainIsSubtractedAndStoredAtCommit) {
  // A free element heated by dT: d from u = alpha dT x, v = alpha dT y has
  // no resultants; the commit stores the temperature and the thermal strain.
  auto props = kernel_props(1e6, 0.25);
  props[4] = 1.2e-5;
  const double dt = 50.0;
  const double eps = 1.2e-5 * dt;
  for (Kernel kind : {Kernel::kShell3, Kernel::kLinQuad}) {
    const double* xy = kind == Kernel::kShell3 ? kSkewTriangle : kSkewQuad;
    const int n = kernel_nodes(kind), nd = 6 * n;
    std::vector<double> d(nd), f(nd), k(nd * nd);
    for (int a = 0; a < n; ++a) field_dofs({eps, 0, 0, eps, 0, 0, 0}, xy[2 * a], xy[2 * a + 1], &d[6 * a]);
    KernelState st;
    kernel_run(kind, 1, xy, 0.01, 1, props, st, d.data(), f.data(), k.data(), 1, dt);
    for (int r = 0; r < nd; ++r) EXPECT_NEAR(f[r], 0.0, 1e-9) << r;
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(st.nm[i], 0.0, 1e-9) << i;
    EXPECT_EQ(st.strains[6], dt);
    EXPECT_NEAR(st.strains[7], eps, 1e-18);
  }
}

TEST(ShellSectionKernels, LinearTriangleAgreesAndScalesItsHigherOrderMembrane) {
  // k_shell3_lin with Dm = t Cps, Db = t^3/12 Cps equals k_shell3 with the
  // elastic section; with beta_m = 0.5 its higher-order membrane part is half
  // that of beta_m = 1 (the basic part taken with beta_m = beta_b = 0).
  const double e = 1e6, nu = 0.25, t = 0.02;
  const double c = e / (1.0 - nu * nu);
  const double cps[9] = {c, nu * c, 0, nu * c, c, 0, 0, 0, 0.5 * (1.0 - nu) * c};
  double dm[9], db[9];
  for (int i = 0; i < 9; ++i) {
    dm[i] = t * cps[i];
    db[i] = t * t * t / 12.0 * cps[i];
  }
  double xl[9];
  for (int a = 0; a < 3; ++a) {
    xl[3 * a] = kSkewTriangle[2 * a] - (0.1 + 1.3 + 0.4) / 3.0;
    xl[3 * a + 1] = kSkewTriangle[2 * a + 1] - (0.2 + 0.1 + 0.9) / 3.0;
    xl[3 * a + 2] = 0.0;
  }
  ShellKernelParams par = kernel_params_triangle();
  std::vector<double> klin(324), kref(324), f(18);
  k_shell3_lin(par, xl, dm, db, klin.data());
  KernelState st;
  const double d[18] = {};
  kernel_run(Kernel::kShell3, 0, kSkewTriangle, t, 1, kernel_props(e, nu), st, d, f.data(),
             kref.data());
  double kmax = 0.0;
  for (double v : kref) kmax = std::max(kmax, std::fabs(v));
  for (int i = 0; i < 324; ++i) EXPECT_NEAR(klin[i], kref[i], 1e-12 * kmax) << i;

  std::vector<double> k0(324), k1(324);
  ShellKernelParams p0 = par, p1 = par;
  p0.beta_m = 0.0;
  p0.beta_b = 0.0;
  p1.beta_m = 1.0;
  p1.beta_b = 0.0;
  par.beta_b = 0.0;
  k_shell3_lin(p0, xl, dm, db, k0.data());
  k_shell3_lin(p1, xl, dm, db, k1.data());
  k_shell3_lin(par, xl, dm, db, klin.data());
  double hmax = 0.0;
  for (int i = 0; i < 324; ++i) {
    EXPECT_NEAR(klin[i] - k0[i], 0.5 * (k1[i] - k0[i]), 1e-12 * kmax) << i;
    hmax = std::max(hmax, std::fabs(k1[i] - k0[i]));
  }
  EXPECT_GT(hmax, 1e-3 * kmax) << "the higher-order part is not empty";
}

TEST(ShellSectionKernels, BothQuadKernelsAgreeForElasticSections) {
  const auto props = kernel_props(1e6, 0.3);
  double d[24];
  for (int i = 0; i < 24; ++i) d[i] = 1e-4 * std::sin(1.0 + i);
  KernelState a, b;
  for (int p = 0; p < 5; ++p)
    for (int i = 0; i < 6; ++i) a.nm[6 * p + i] = b.nm[6 * p + i] = 0.1 * (i + 1) + p;
  double fa[24], fb[24], ka[576], kb[576];
  kernel_run(Kernel::kLinQuad, 1, kSkewQuad, 0.02, 1, props, a, d, fa, ka);
  kernel_run(Kernel::kStfpanQuad, 1, kSkewQuad, 0.02, 1, props, b, d, fb, kb);
  for (int i = 0; i < 24; ++i) EXPECT_EQ(fa[i], fb[i]) << i;
  for (int i = 0; i < 576; ++i) EXPECT_EQ(ka[i], kb[i]) << i;
  EXPECT_EQ(a.nm, b.nm);
}

TEST(ShellSectionKernels, HigherOrderCurvaturesFollowACubicDeflection) {
  // w = x^3 / 6 has kappa_xx = x. On the rectangle the corner curvatures are
  // exact, so a Gauss point at x_p gets kappa_0 + sqrt(beta_b) (x_p - mean
  // x) with beta_b = 1.3; the basic curvature is the mean, 1.
  const auto props = kernel_props(1e6, 0.3);
  double d[24], f[24], k[576];
  for (int a = 0; a < 4; ++a) {
    const double x = kRectangle[2 * a];
    for (int i = 0; i < 6; ++i) d[6 * a + i] = 0.0;
    d[6 * a + 2] = x * x * x / 6.0;
    d[6 * a + 4] = -x * x / 2.0;
  }
  KernelState st;
  kernel_run(Kernel::kLinQuad, 1, kRectangle, 0.01, 1, props, st, d, f, k);
  EXPECT_NEAR(st.strains[3], 1.0, 1e-12);
  const double g = 1.0 / std::sqrt(3.0);
  const double xp[4] = {1.0 - g, 1.0 - g, 1.0 + g, 1.0 + g};  // xi varies slowest
  for (int p = 1; p <= 4; ++p) {
    EXPECT_NEAR(st.strains[8 * p + 3], 1.0 + std::sqrt(1.3) * (xp[p - 1] - 1.0), 1e-6) << p;
    EXPECT_NEAR(st.strains[8 * p + 4], 0.0, 1e-9) << p;
  }
}

TEST(ShellSectionKernels, AShortEdgeIsReportedAndTheKernelGoesOn) {
  // Side 2-3 of length 1e-25 (index 0): one line per integration point on
  // standard output, each followed by a blank; no stop.
  CorotatedCapture cap;
  const double xl[9] = {-2.0 / 3.0, -1e-25 / 3.0, 0.0, 1.0 / 3.0, -1e-25 / 3.0, 0.0,
                        1.0 / 3.0, 2e-25 / 3.0, 0.0};
  const double dm[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  double k[324];
  EXPECT_EQ(corotated_stop_status([&] { k_shell3_lin(kernel_params_triangle(), xl, dm, dm, k); }),
            -1);
  EXPECT_EQ(cap.out(), "Zero Length detected for i = 0 \n Zero Length detected for i = 0 \n "
                       "Zero Length detected for i = 0 \n ");
  EXPECT_EQ(cap.err(), "");
}

TEST(ShellSectionKernels, PlasticTangentUnderAUniformState) {
  // Elastic-plastic section (code 6) under a constant strain and curvature
  // field, so that every material point has the same plastic state: K by
  // rows against central differences of f over d. (Where the points differ,
  // the stiffness of the kernels leaves out the coupling of the basic and
  // higher-order strains; it is exact only for a uniform state.)
  const auto props = kernel_props(2.1e5, 0.3);
  struct Case {
    Kernel kind;
    const double* xy;
  };
  for (const Case c : {Case{Kernel::kShell3, kSkewTriangle}, Case{Kernel::kLinQuad, kRectangle},
                       Case{Kernel::kStfpanQuad, kRectangle}}) {
    const int n = kernel_nodes(c.kind), nd = 6 * n;
    const int points = c.kind == Kernel::kShell3 ? 4 : 5;
    const int stride = c.kind == Kernel::kStfpanQuad ? 15 : 5;
    std::vector<double> d(nd), f(nd), k(nd * nd), fp(nd), fm(nd), kk(nd * nd);
    const Field f1{0.006, 0.002, 0.0, -0.004, 0.4, 0.1, -0.2};
    for (int a = 0; a < n; ++a) field_dofs(f1, c.xy[2 * a], c.xy[2 * a + 1], &d[6 * a]);
    KernelState st;
    kernel_run(c.kind, 0, c.xy, 0.01, 6, props, st, d.data(), f.data(), k.data());
    for (int p = 0; p < points; ++p) ASSERT_GT(st.mat[stride * p + 1], 0.0) << "plastic " << p;
    double kmax = 0.0;
    for (double v : k) kmax = std::max(kmax, std::fabs(v));
    for (int j = 0; j < nd; ++j) {
      const double h = 1e-8;
      std::vector<double> dp = d, dm = d;
      dp[j] += h;
      dm[j] -= h;
      KernelState sp, sm;
      kernel_run(c.kind, 0, c.xy, 0.01, 6, props, sp, dp.data(), fp.data(), kk.data());
      kernel_run(c.kind, 0, c.xy, 0.01, 6, props, sm, dm.data(), fm.data(), kk.data());
      for (int i = 0; i < nd; ++i)
        EXPECT_NEAR((fp[i] - fm[i]) / (2 * h), k[i * nd + j], 1e-5 * kmax)
            << "kernel " << static_cast<int>(c.kind) << " K(" << i << "," << j << ")";
    }
  }
}

TEST(ShellSectionKernels, ElasticForceIsStiffnessTimesDeformation) {
  // Elastic section, zero stored state, an arbitrary d: f = K d on the
  // triangle and on parallelograms (whose higher-order membrane strains
  // average to zero over the element).
  const auto props = kernel_props(1e6, 0.3);
  const double parallelogram[8] = {0.0, 0.0, 2.0, 0.3, 2.5, 1.3, 0.5, 1.0};
  struct Case {
    Kernel kind;
    const double* xy;
  };
  for (const Case c : {Case{Kernel::kShell3, kSkewTriangle}, Case{Kernel::kLinQuad, kRectangle},
                       Case{Kernel::kLinQuad, parallelogram}}) {
    const int n = kernel_nodes(c.kind), nd = 6 * n;
    std::vector<double> d(nd), f(nd), k(nd * nd);
    for (int i = 0; i < nd; ++i) d[i] = 1e-4 * std::sin(1.0 + i);
    KernelState st;
    kernel_run(c.kind, 0, c.xy, 0.02, 1, props, st, d.data(), f.data(), k.data());
    double fmax = 0.0;
    for (double v : f) fmax = std::max(fmax, std::fabs(v));
    for (int r = 0; r < nd; ++r) {
      double kd = 0.0;
      for (int cc = 0; cc < nd; ++cc) kd += k[r * nd + cc] * d[cc];
      EXPECT_NEAR(f[r], kd, 1e-12 * fmax) << static_cast<int>(c.kind) << " row " << r;
    }
  }
}

TEST(ShellSectionKernels, ElasticStepsAddUpFromTheStoredState) {
  // With the elastic section, a committed step to d1 followed by a step to
  // d2 gives the force of a single step to d2: the material sees the
  // increment from the stored strains and adds it to the stored resultants.
  const auto props = kernel_props(1e6, 0.3);
  for (Kernel kind : {Kernel::kShell3, Kernel::kLinQuad}) {
    const double* xy = kind == Kernel::kShell3 ? kSkewTriangle : kSkewQuad;
    const int n = kernel_nodes(kind), nd = 6 * n;
    std::vector<double> d1(nd), d2(nd), f1(nd), f2(nd), fs(nd), k(nd * nd);
    for (int i = 0; i < nd; ++i) {
      d1[i] = 1e-4 * std::sin(1.0 + i);
      d2[i] = 1e-4 * std::cos(0.5 + 2.0 * i);
    }
    KernelState two;
    kernel_run(kind, 1, xy, 0.02, 1, props, two, d1.data(), f1.data(), k.data());
    kernel_run(kind, 0, xy, 0.02, 1, props, two, d2.data(), f2.data(), k.data());
    KernelState one;
    kernel_run(kind, 0, xy, 0.02, 1, props, one, d2.data(), fs.data(), k.data());
    double fmax = 0.0;
    for (double v : fs) fmax = std::max(fmax, std::fabs(v));
    for (int i = 0; i < nd; ++i) EXPECT_NEAR(f2[i], fs[i], 1e-12 * fmax) << i;
  }
}

// ---- Assembled meshes ----------------------------------------------------

// Dense Gaussian elimination with partial pivoting; a (n x n by rows) and b
// are overwritten; b returns the solution.
void mesh_solve(std::vector<double>& a, std::vector<double>& b, int n) {
  for (int c = 0; c < n; ++c) {
    int piv = c;
    for (int r = c + 1; r < n; ++r)
      if (std::fabs(a[r * n + c]) > std::fabs(a[piv * n + c])) piv = r;
    if (piv != c) {
      for (int j = 0; j < n; ++j) std::swap(a[c * n + j], a[piv * n + j]);
      std::swap(b[c], b[piv]);
    }
    for (int r = c + 1; r < n; ++r) {
      const double m = a[r * n + c] / a[c * n + c];
      if (m == 0.0) continue;
      for (int j = c; j < n; ++j) a[r * n + j] -= m * a[c * n + j];
      b[r] -= m * b[c];
    }
  }
  for (int r = n - 1; r >= 0; --r) {
    double s = b[r];
    for (int j = r + 1; j < n; ++j) s -= a[r * n + j] * b[j];
    b[r] = s / a[r * n + r];
  }
}

struct Mesh {
  std::vector<std::array<double, 2>> xy;
  std::vector<std::vector<int>> elements;  // 3 or 4 node numbers, counter-clockwise
};

Kernel mesh_kernel(const std::vector<int>& el) {
  return el.size() == 3 ? Kernel::kShell3 : Kernel::kLinQuad;
}

// The elastic stiffness of every element, by rows, and its node coordinates.
struct MeshElement {
  Kernel kind;
  std::vector<double> xy;
  std::vector<double> k;
};

std::vector<MeshElement> mesh_stiffness(const Mesh& m, const std::vector<double>& props,
                                        double t) {
  std::vector<MeshElement> out;
  for (const auto& el : m.elements) {
    MeshElement me{mesh_kernel(el), {}, {}};
    const int n = static_cast<int>(el.size()), nd = 6 * n;
    for (int node : el) {
      me.xy.push_back(m.xy[node][0]);
      me.xy.push_back(m.xy[node][1]);
    }
    me.k.assign(nd * nd, 0.0);
    std::vector<double> d(nd, 0.0), f(nd);
    KernelState st;
    kernel_run(me.kind, 0, me.xy.data(), t, 1, props, st, d.data(), f.data(), me.k.data());
    out.push_back(std::move(me));
  }
  return out;
}

// Solves for the free freedoms (fixed[dof] false) of the mesh under nodal
// loads, with the fixed ones at the values in u; six freedoms per node.
void mesh_static(const Mesh& m, const std::vector<MeshElement>& els,
                 const std::vector<bool>& fixed, const std::vector<double>& load,
                 std::vector<double>& u) {
  const int ndof = 6 * static_cast<int>(m.xy.size());
  std::vector<int> eq(ndof, -1);
  int neq = 0;
  for (int i = 0; i < ndof; ++i)
    if (!fixed[i]) eq[i] = neq++;
  std::vector<double> a(static_cast<size_t>(neq) * neq, 0.0), b(neq, 0.0);
  for (int i = 0; i < ndof; ++i)
    if (eq[i] >= 0) b[eq[i]] = load[i];
  for (size_t e = 0; e < els.size(); ++e) {
    const auto& el = m.elements[e];
    const int nd = 6 * static_cast<int>(el.size());
    for (int r = 0; r < nd; ++r) {
      const int gr = 6 * el[r / 6] + r % 6;
      if (eq[gr] < 0) continue;
      for (int c = 0; c < nd; ++c) {
        const int gc = 6 * el[c / 6] + c % 6;
        const double kv = els[e].k[r * nd + c];
        if (eq[gc] >= 0)
          a[static_cast<size_t>(eq[gr]) * neq + eq[gc]] += kv;
        else
          b[eq[gr]] -= kv * u[gc];
      }
    }
  }
  mesh_solve(a, b, neq);
  for (int i = 0; i < ndof; ++i)
    if (eq[i] >= 0) u[i] = b[eq[i]];
}

// The MacNeal-Harder patch: 0.24 x 0.12 with four inner nodes; five
// quadrilaterals, or each split into two triangles.
Mesh patch_mesh(bool triangles) {
  Mesh m;
  m.xy = {{0.0, 0.0}, {0.24, 0.0}, {0.24, 0.12}, {0.0, 0.12},
          {0.04, 0.02}, {0.18, 0.03}, {0.16, 0.08}, {0.08, 0.08}};
  const std::vector<std::vector<int>> quads = {
      {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}, {4, 5, 6, 7}};
  for (const auto& q : quads) {
    if (triangles) {
      m.elements.push_back({q[0], q[1], q[2]});
      m.elements.push_back({q[0], q[2], q[3]});
    } else {
      m.elements.push_back(q);
    }
  }
  return m;
}

TEST(ShellSectionKernels, PatchTestsOnTheDistortedMesh) {
  // Edge nodes prescribed from the exact field, inner nodes free; every
  // material point of every element must carry the exact resultants.
  // E = 1e6, nu = 0.25, t = 0.001: membrane eps = (1, 1, 1) e-3 gives
  // N / t = E/(1 - nu^2) (1 + nu) e-3 = 1333.33 and G gamma = 400; bending
  // kappa = (1, 1, 1) e-3 gives M = D (1 + nu) e-3 = 1.111e-7 and
  // D (1 - nu)/2 e-3 = 3.333e-8, D = E t^3 / (12 (1 - nu^2)).
  const double e = 1e6, nu = 0.25, t = 0.001;
  const auto props = kernel_props(e, nu);
  const double c = e / (1.0 - nu * nu);
  const double dd = c * t * t * t / 12.0;
  struct Case {
    bool triangles, bending;
  };
  for (const Case cs : {Case{false, false}, Case{false, true}, Case{true, false}, Case{true, true}}) {
    const char* name = cs.triangles ? (cs.bending ? "code 30 bending" : "code 30 membrane")
                                    : (cs.bending ? "code 40 bending" : "code 40 membrane");
    const Mesh m = patch_mesh(cs.triangles);
    const auto els = mesh_stiffness(m, props, t);
    const Field fd = cs.bending ? Field{0, 0, 0, 0, 1e-3, 0.5e-3, 1e-3}
                                : Field{1e-3, 0.5e-3, 0.5e-3, 1e-3, 0, 0, 0};
    const int nn = static_cast<int>(m.xy.size());
    std::vector<double> u(6 * nn, 0.0), load(6 * nn, 0.0), exact(6 * nn);
    std::vector<bool> fixed(6 * nn, false);
    for (int a = 0; a < nn; ++a) field_dofs(fd, m.xy[a][0], m.xy[a][1], &exact[6 * a]);
    for (int a = 0; a < 4; ++a)
      for (int i = 0; i < 6; ++i) {
        fixed[6 * a + i] = true;
        u[6 * a + i] = exact[6 * a + i];
      }
    mesh_static(m, els, fixed, load, u);
    for (int i = 24; i < 6 * nn; ++i) EXPECT_NEAR(u[i], exact[i], 1e-9 * 0.24e-3) << name << " dof " << i;
    const double want[6] = {cs.bending ? 0.0 : c * t * 1.25e-3, cs.bending ? 0.0 : c * t * 1.25e-3,
                            cs.bending ? 0.0 : c * t * 0.375e-3, cs.bending ? dd * 1.25e-3 : 0.0,
                            cs.bending ? dd * 1.25e-3 : 0.0, cs.bending ? dd * 0.375e-3 : 0.0};
    const double scale = cs.bending ? dd * 1.25e-3 : c * t * 1.25e-3;
    for (size_t el = 0; el < m.elements.size(); ++el) {
      const int n = static_cast<int>(m.elements[el].size()), nd = 6 * n;
      std::vector<double> d(nd), f(nd), k(nd * nd);
      for (int a = 0; a < n; ++a)
        for (int i = 0; i < 6; ++i) d[6 * a + i] = u[6 * m.elements[el][a] + i];
      KernelState st;
      kernel_run(els[el].kind, 1, els[el].xy.data(), t, 1, props, st, d.data(), f.data(), k.data());
      const int points = n == 3 ? 4 : 5;
      for (int p = 0; p < points; ++p)
        for (int i = 0; i < 6; ++i)
          EXPECT_NEAR(st.nm[6 * p + i], want[i], 1e-8 * scale)
              << name << " element " << el << " point " << p << " resultant " << i;
    }
  }
  EXPECT_NEAR(c * 1.25e-3, 1333.33, 0.01);
  EXPECT_NEAR(dd * 1.25e-3, 1.111e-7, 1e-10);
  EXPECT_NEAR(dd * 0.375e-3, 3.333e-8, 1e-11);
}

TEST(ShellSectionKernels, PatchTestsInTheInternalForce) {
  // Every node of the distorted patch at the exact field of a constant
  // membrane strain or a constant curvature; the elements' internal forces
  // (not a solution with their stiffness) added up at the nodes. Exact
  // nodal forces: none at the four inner nodes; at the corners of the
  // 0.24 x 0.12 rectangle, for the membrane, the resultants on the two
  // edges, half to each end, F = 1/2 sum N (dy, -dx) over the corner's two
  // edges (counter-clockwise); and for both states the work of the nodal
  // forces on every exact linear membrane or quadratic plate field equals
  // the resultants' work on its strains over the area 0.0288.
  const double e = 1e6, nu = 0.25, t = 0.001;
  const auto props = kernel_props(e, nu);
  const double c = e / (1.0 - nu * nu);
  const double dd = c * t * t * t / 12.0;
  const Field states[] = {{1e-3, 0.5e-3, 0.5e-3, 1e-3, 0, 0, 0}, {0, 0, 0, 0, 1e-3, 0.5e-3, 1e-3}};
  // Resultants of those states: N = c t (1.25, 1.25, 0.375) e-3, M = dd (the same).
  const double nm[2][6] = {{c * t * 1.25e-3, c * t * 1.25e-3, c * t * 0.375e-3, 0, 0, 0},
                           {0, 0, 0, dd * 1.25e-3, dd * 1.25e-3, dd * 0.375e-3}};
  // Virtual fields: three constant strains, three rigid in-plane motions;
  // three constant curvatures, three rigid out-of-plane motions.
  struct Virtual {
    Field fd;
    double w0, wx, wy;  // a rigid out-of-plane motion w0 + wx x + wy y
  };
  const Virtual virtuals[] = {
      {{1, 0, 0, 0, 0, 0, 0}, 0, 0, 0},  {{0, 0, 0, 1, 0, 0, 0}, 0, 0, 0},
      {{0, 1, 1, 0, 0, 0, 0}, 0, 0, 0},  {{0, -1, 1, 0, 0, 0, 0}, 0, 0, 0},
      {{0, 0, 0, 0, 1, 0, 0}, 0, 0, 0},  {{0, 0, 0, 0, 0, 1, 0}, 0, 0, 0},
      {{0, 0, 0, 0, 0, 0, 1}, 0, 0, 0},  {{0, 0, 0, 0, 0, 0, 0}, 1, 0, 0},
      {{0, 0, 0, 0, 0, 0, 0}, 0, 1, 0},  {{0, 0, 0, 0, 0, 0, 0}, 0, 0, 1}};
  const double area = 0.24 * 0.12;
  const Kernel kinds[] = {Kernel::kLinQuad, Kernel::kStfpanQuad, Kernel::kShell3};
  for (const Kernel kind : kinds)
    for (int s = 0; s < 2; ++s) {
      const std::string name = std::string(kind == Kernel::kShell3 ? "triangles" :
                                           kind == Kernel::kLinQuad ? "quadrilaterals" :
                                                                      "stiffened panels") +
                               (s == 0 ? ", membrane" : ", bending");
      const Mesh m = patch_mesh(kind == Kernel::kShell3);
      const int nn = static_cast<int>(m.xy.size());
      std::vector<double> exact(6 * nn), force(6 * nn, 0.0);
      for (int a = 0; a < nn; ++a) field_dofs(states[s], m.xy[a][0], m.xy[a][1], &exact[6 * a]);
      for (const auto& el : m.elements) {
        const int n = static_cast<int>(el.size()), nd = 6 * n;
        std::vector<double> xy, d(nd), f(nd), k(nd * nd);
        for (int a = 0; a < n; ++a) {
          xy.push_back(m.xy[el[a]][0]);
          xy.push_back(m.xy[el[a]][1]);
          for (int i = 0; i < 6; ++i) d[6 * a + i] = exact[6 * el[a] + i];
        }
        KernelState st;
        kernel_run(kind, 0, xy.data(), t, 1, props, st, d.data(), f.data(), k.data());
        for (int a = 0; a < n; ++a)
          for (int i = 0; i < 6; ++i) force[6 * el[a] + i] += f[6 * a + i];
      }
      double scale = 0.0;
      for (double v : force) scale = std::max(scale, std::fabs(v));
      ASSERT_GT(scale, 0.0) << name;
      for (int i = 24; i < 6 * nn; ++i)
        EXPECT_NEAR(force[i], 0.0, 1e-10 * scale) << name << ", inner dof " << i;
      if (s == 0)
        for (int a = 0; a < 4; ++a) {
          double fx = 0.0, fy = 0.0;
          for (int b : {(a + 3) % 4, a}) {
            const int e2 = (b + 1) % 4;
            const double vx = m.xy[e2][1] - m.xy[b][1], vy = m.xy[b][0] - m.xy[e2][0];
            fx += 0.5 * (nm[0][0] * vx + nm[0][2] * vy);
            fy += 0.5 * (nm[0][2] * vx + nm[0][1] * vy);
          }
          EXPECT_NEAR(force[6 * a], fx, 1e-10 * scale) << name << ", corner " << a;
          EXPECT_NEAR(force[6 * a + 1], fy, 1e-10 * scale) << name << ", corner " << a;
        }
      for (const auto& v : virtuals) {
        double work = 0.0;
        for (int a = 0; a < nn; ++a) {
          double dv[6];
          field_dofs(v.fd, m.xy[a][0], m.xy[a][1], dv);
          dv[2] += v.w0 + v.wx * m.xy[a][0] + v.wy * m.xy[a][1];
          dv[3] += v.wy;
          dv[4] -= v.wx;
          for (int i = 0; i < 6; ++i) work += force[6 * a + i] * dv[i];
        }
        const double strains[6] = {v.fd.ux, v.fd.vy, v.fd.uy + v.fd.vx,
                                   v.fd.wxx, v.fd.wyy, 2.0 * v.fd.wxy};
        double expected = 0.0;
        for (int i = 0; i < 6; ++i) expected += area * nm[s][i] * strains[i];
        EXPECT_NEAR(work, expected, 1e-10 * scale) << name;
      }
    }
}

// Square plate a x a of n x n quadrilaterals (or each split into two
// triangles) under uniform load q lumped to the nodes by tributary area;
// returns the centre deflection.
double plate_centre_deflection(int n, bool triangles, bool clamped, double e, double nu,
                               double t, double q) {
  const double a = 1.0;
  Mesh m;
  for (int j = 0; j <= n; ++j)
    for (int i = 0; i <= n; ++i) m.xy.push_back({a * i / n, a * j / n});
  auto node = [&](int i, int j) { return j * (n + 1) + i; };
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      const std::vector<int> qd = {node(i, j), node(i + 1, j), node(i + 1, j + 1), node(i, j + 1)};
      if (triangles) {
        // Alternate the diagonal so that the mesh has no preferred direction.
        if ((i + j) % 2 == 0) {
          m.elements.push_back({qd[0], qd[1], qd[2]});
          m.elements.push_back({qd[0], qd[2], qd[3]});
        } else {
          m.elements.push_back({qd[0], qd[1], qd[3]});
          m.elements.push_back({qd[1], qd[2], qd[3]});
        }
      } else {
        m.elements.push_back(qd);
      }
    }
  const auto els = mesh_stiffness(m, kernel_props(e, nu), t);
  const int nn = static_cast<int>(m.xy.size());
  std::vector<double> u(6 * nn, 0.0), load(6 * nn, 0.0);
  std::vector<bool> fixed(6 * nn, false);
  const double h = a / n;
  for (int j = 0; j <= n; ++j)
    for (int i = 0; i <= n; ++i) {
      const int k = node(i, j);
      // Membrane freedoms play no part in a flat elastic plate.
      fixed[6 * k] = fixed[6 * k + 1] = fixed[6 * k + 5] = true;
      const bool ex = i == 0 || i == n, ey = j == 0 || j == n;
      if (ex || ey) {
        fixed[6 * k + 2] = true;
        // Simple support: the rotation along the edge (theta_x = dw/dy on
        // x = const, theta_y = -dw/dx on y = const) is zero; clamping fixes both.
        if (clamped || ex) fixed[6 * k + 3] = true;
        if (clamped || ey) fixed[6 * k + 4] = true;
      }
      load[6 * k + 2] = q * h * h * (ex ? 0.5 : 1.0) * (ey ? 0.5 : 1.0);
    }
  mesh_static(m, els, fixed, load, u);
  return u[6 * node(n / 2, n / 2) + 2];
}

TEST(ShellSectionKernels, SquarePlatesTendToTheClassicalCentreDeflection) {
  // Simply supported: the Navier series w = 16 q a^4 / (pi^6 D) sum over odd
  // m, n of sin(m pi/2) sin(n pi/2) / (m n (m^2 + n^2)^2), 0.00406 q a^4 / D;
  // clamped: 0.00126 q a^4 / D (classical plate tables).
  const double e = 1e6, nu = 0.3, t = 0.01, q = 1.0;
  const double dd = e * t * t * t / (12.0 * (1.0 - nu * nu));
  const double pi = std::acos(-1.0);
  double series = 0.0;
  for (int mm = 1; mm < 400; mm += 2)
    for (int nn = 1; nn < 400; nn += 2) {
      const double sgn = ((mm / 2 + nn / 2) % 2 == 0) ? 1.0 : -1.0;
      series += sgn / (mm * nn * std::pow(mm * mm + nn * nn, 2.0));
    }
  const double ss = 16.0 / std::pow(pi, 6) * series;
  EXPECT_NEAR(ss, 0.00406, 0.000005);
  for (bool triangles : {false, true})
    for (bool clamped : {false, true}) {
      const double exact = (clamped ? 0.00126 : ss) * q / dd;
      double err_prev = 1e9;
      for (int n : {4, 8, 16}) {
        const double w = plate_centre_deflection(n, triangles, clamped, e, nu, t, q);
        const double err = std::fabs(w / exact - 1.0);
        RecordProperty((std::string(triangles ? "tri" : "quad") + (clamped ? "_clamped_" : "_ss_") +
                        std::to_string(n)).c_str(), std::to_string(w / exact));
        if (n == 16) {
          EXPECT_LT(err, 0.02) << (triangles ? "code 30" : "code 40")
                               << (clamped ? " clamped" : " simply supported")
                               << ": w / exact = " << w / exact;
        }
        EXPECT_LT(err, err_prev + 0.005) << n;
        err_prev = err;
      }
    }
}

TEST(ShellSectionKernels, QuadIsExactForInPlaneBendingOfRectangles) {
  // nu = 0, pure in-plane bending u = -k x y, v = k x^2 / 2, theta_z = k x
  // (strain eps_x = -k y only): the element energy d^T K d / 2 equals
  // E t k^2 a b^3 / 24 for a rectangle a x b of any aspect ratio.
  const double e = 1e6, t = 0.01, kap = 1e-3;
  for (double a : {0.25, 1.0, 2.0, 5.0}) {
    const double b = 1.0;
    const double xy[8] = {-a / 2, -b / 2, a / 2, -b / 2, a / 2, b / 2, -a / 2, b / 2};
    double d[24] = {}, f[24], k[576];
    for (int n = 0; n < 4; ++n) {
      const double x = xy[2 * n], y = xy[2 * n + 1];
      d[6 * n] = -kap * x * y;
      d[6 * n + 1] = kap * x * x / 2.0;
      d[6 * n + 5] = kap * x;
    }
    KernelState st;
    const double zero[24] = {};
    kernel_run(Kernel::kLinQuad, 0, xy, t, 1, kernel_props(e, 0.0), st, zero, f, k);
    double energy = 0.0;
    for (int r = 0; r < 24; ++r)
      for (int c = 0; c < 24; ++c) energy += 0.5 * d[r] * k[r * 24 + c] * d[c];
    const double exact = e * t * kap * kap * a * b * b * b / 24.0;
    // The Gauss abscissa is tabled to nine digits.
    EXPECT_NEAR(energy / exact, 1.0, 1e-8) << "aspect ratio " << a;
  }
}

}  // namespace
}  // namespace zanto
