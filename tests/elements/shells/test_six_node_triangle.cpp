// The six-node triangle of model code 2: the energy kernels against the
// entries of the unit triangle worked by hand, against the gradient and
// Jacobian of the energy computed here, the constant-curvature patch test
// against the plate bending energy of the exact field, the invariances of
// the element, and the three workers (record, once-formed stiffness,
// update before any stiffness).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "elements/shells/shell_workers.h"
#include "elements/shells/triangles/six_node_energy_kernels.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {
namespace six_node_test {

using Vec = std::vector<double>;

// Element freedom (node 1..6, freedom 1..6: ux uy uz rx ry rz) as a 0-based index.
constexpr int dof(int node, int f) { return 6 * (node - 1) + f - 1; }
enum { UX = 1, UY, UZ, RX, RY, RZ };

// Corners (0,0,0), (1,0,0), (0,1,0); the midside nodes anywhere.
Vec six_node_unit_triangle() {
  return {0, 0, 0, 1, 0, 0, 0, 1, 0, 0.5, 0.5, 0, 0, 0.5, 0, 0.5, 0, 0};
}

Vec stiffness(const Vec& x0, double e, double nu, double t, const Vec& ue) {
  Vec k(36 * 36, -1.0);
  TriSh13k(x0.data(), e, nu, t, ue.data(), k.data());
  return k;
}

Vec force(const Vec& x0, double e, double nu, double t, const Vec& ue) {
  Vec f(36, -1.0);
  TriSh13a(x0.data(), e, nu, t, ue.data(), f.data());
  return f;
}

double kat(const Vec& k, int i, int j) { return k[static_cast<std::size_t>(i + 36 * j)]; }

// The element energy as written for the element: skew basis a = x1 - x3,
// b = x2 - x3, its inverse metric taken by inverting the covariant one,
// strains and curvatures as 2 x 2 tensors contracted over all sixteen index
// combinations. The midside slope is the rotation along the
// counter-clockwise edge tangent.
double element_energy(const Vec& x, double e, double nu, double t, const Vec& ue) {
  auto p = [&](int i, int c) { return x[static_cast<std::size_t>(3 * i + c)]; };
  auto u = [&](int node, int c) { return ue[static_cast<std::size_t>(dof(node, 1 + c))]; };
  auto th = [&](int node, int c) { return ue[static_cast<std::size_t>(dof(node, 4 + c))]; };
  std::array<double, 3> a{}, b{}, n{};
  for (int c = 0; c < 3; ++c) a[c] = p(0, c) - p(2, c), b[c] = p(1, c) - p(2, c);
  n = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
  const double two_a = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
  const double area = two_a / 2;
  for (double& c : n) c /= two_a;
  auto dot = [](const std::array<double, 3>& x1, const std::array<double, 3>& x2) {
    return x1[0] * x2[0] + x1[1] * x2[1] + x1[2] * x2[2];
  };
  const double gaa = dot(a, a), gbb = dot(b, b), gab = dot(a, b), det = gaa * gbb - gab * gab;
  const double gi[2][2] = {{gbb / det, -gab / det}, {-gab / det, gaa / det}};
  std::array<double, 3> edge[3];
  double len2[3], len[3];
  const int from[3] = {1, 2, 0}, to[3] = {2, 0, 1};
  for (int k = 0; k < 3; ++k) {
    for (int c = 0; c < 3; ++c) edge[k][c] = p(to[k], c) - p(from[k], c);
    len2[k] = dot(edge[k], edge[k]);
    len[k] = std::sqrt(len2[k]);
  }
  const double c1 = len2[1] + len2[2] - len2[0], c2 = len2[2] + len2[0] - len2[1],
               c3 = len2[0] + len2[1] - len2[2];
  double w[3], d[3][3];
  for (int i = 0; i < 3; ++i) {
    w[i] = 0;
    for (int c = 0; c < 3; ++c) w[i] += n[c] * u(i + 1, c), d[i][c] = u(i + 1, c) - u(3, c);
  }
  double s[3];
  for (int k = 0; k < 3; ++k) {
    double r = 0;
    for (int c = 0; c < 3; ++c) r += th(4 + k, c) * edge[k][c] / len[k];
    s[k] = area / len[k] * r;
  }
  const double b1 = 4 * s[0] + 4 * s[2] - c1 / len2[2] * w[0] +
                    (c3 / len2[0] + c1 / len2[2]) * w[1] - c3 / len2[0] * w[2];
  const double b2 = 4 * s[1] + 4 * s[2] + (c3 / len2[1] + c2 / len2[2]) * w[0] -
                    c2 / len2[2] * w[1] - c3 / len2[1] * w[2];
  const double b3 = 4 * s[2] + c2 / len2[2] * w[0] + c1 / len2[2] * w[1] - 2 * w[2];
  std::array<double, 3> d1{}, d2{};
  for (int c = 0; c < 3; ++c) d1[c] = d[0][c], d2[c] = d[1][c];
  const double dw1 = w[0] - w[2], dw2 = w[1] - w[2];
  double eps[2][2], kap[2][2] = {{b1, b3}, {b3, b2}};
  eps[0][0] = dot(a, d1) + dw1 * dw1 / 2 + b1 * b1 / 24 + b1 * b2 / 12 - b3 * b3 / 12;
  eps[1][1] = dot(b, d2) + dw2 * dw2 / 2 + b2 * b2 / 24 + b1 * b2 / 12 - b3 * b3 / 12;
  eps[0][1] = eps[1][0] =
      (dot(a, d2) + dot(b, d1)) / 2 + dw1 * dw2 / 2 + b3 * (2 * b1 + 2 * b2 - 3 * b3) / 24;
  const double dd = e * t / (1 - nu * nu);
  double mem = 0, ben = 0;
  for (int al = 0; al < 2; ++al)
    for (int be = 0; be < 2; ++be)
      for (int ga = 0; ga < 2; ++ga)
        for (int de = 0; de < 2; ++de) {
          const double h = dd * ((1 - nu) / 2 * (gi[al][ga] * gi[be][de] + gi[al][de] * gi[be][ga]) +
                                 nu * gi[al][be] * gi[ga][de]);
          mem += h * eps[al][be] * eps[ga][de];
          ben += h * kap[al][be] * kap[ga][de];
        }
  return area * (mem / 2 + t * t / 12 * ben / 2);
}

// The freedoms that carry anything: corner translations, midside rotations.
bool active(int i) { return (i / 6 < 3) == (i % 6 < 3); }

TEST(SixNodeKernels, UnitTriangleStiffnessEntriesWorkedByHand) {
  const Vec k = stiffness(six_node_unit_triangle(), 1.0, 0.0, 1.0, Vec(36, 0.0));
  struct Entry { int ni, fi, nj, fj; double value; };
  const Entry entries[] = {
      // membrane (constant-strain triangle, rigidity 1)
      {1, UX, 1, UX, 0.75}, {1, UY, 1, UY, 0.75}, {1, UX, 1, UY, 0.25}, {1, UX, 2, UX, -0.5},
      {2, UX, 2, UX, 0.5}, {2, UY, 2, UY, 0.25},
      // deflections (Morley, D = 1/12)
      {1, UZ, 1, UZ, 1.0 / 3}, {1, UZ, 2, UZ, -1.0 / 6}, {1, UZ, 3, UZ, -1.0 / 6},
      {2, UZ, 2, UZ, 1.0 / 6}, {3, UZ, 3, UZ, 1.0 / 6}, {2, UZ, 3, UZ, 0.0},
      // deflection-rotation couplings, slopes along the signed edge tangents
      {1, UZ, 4, RX, 1.0 / 6}, {1, UZ, 4, RY, -1.0 / 6}, {2, UZ, 4, RX, -1.0 / 12},
      {3, UZ, 4, RX, -1.0 / 12}, {2, UZ, 5, RY, 1.0 / 12}, {3, UZ, 5, RY, -1.0 / 12},
      {2, UZ, 6, RX, 1.0 / 12}, {3, UZ, 6, RX, -1.0 / 12},
      // midside block
      {4, RX, 4, RX, 1.0 / 6}, {4, RY, 4, RY, 1.0 / 6}, {5, RY, 5, RY, 1.0 / 6},
      {6, RX, 6, RX, 1.0 / 6}, {4, RX, 4, RY, -1.0 / 6}, {4, RX, 5, RY, 1.0 / 12},
      {4, RX, 6, RX, -1.0 / 12}, {5, RY, 6, RX, 0.0}};
  for (const Entry& c : entries) {
    const int i = dof(c.ni, c.fi), j = dof(c.nj, c.fj);
    EXPECT_NEAR(kat(k, i, j), c.value, 1e-12) << "row " << i << " column " << j;
    EXPECT_NEAR(kat(k, j, i), c.value, 1e-12) << "row " << j << " column " << i;
  }
  // Rows without stiffness: rz4, rx5, rz5, ry6, rz6, the corner rotations
  // and the midside translations.
  const int empty[] = {dof(4, RZ), dof(5, RX), dof(5, RZ), dof(6, RY), dof(6, RZ),
                       dof(1, RX), dof(2, RY), dof(3, RZ), dof(4, UX), dof(5, UY), dof(6, UZ)};
  for (int i : empty)
    for (int j = 0; j < 36; ++j) EXPECT_EQ(kat(k, i, j), 0.0) << i << "," << j;
}

TEST(SixNodeKernels, UnitTriangleForceUnderCornerDeflection) {
  // uz1 = 0.1: eps11 = w^2/6, eps22 = w^2/3, eps12 = w^2/6, and the cubic
  // terms add 1/18000 to the linear 1/30 of F(uz1).
  Vec ue(36, 0.0);
  ue[dof(1, UZ)] = 0.1;
  const Vec f = force(six_node_unit_triangle(), 1.0, 0.0, 1.0, ue);
  Vec want(36, 0.0);
  want[dof(1, UX)] = want[dof(1, UY)] = -1.0 / 1200;
  want[dof(2, UX)] = want[dof(3, UY)] = 1.0 / 1200;
  want[dof(1, UZ)] = 601.0 / 18000;
  want[dof(2, UZ)] = want[dof(3, UZ)] = -601.0 / 36000;
  want[dof(4, RX)] = 299.0 / 18000;
  want[dof(4, RY)] = -299.0 / 18000;
  for (int i = 0; i < 36; ++i) EXPECT_NEAR(f[i], want[i], 1e-14) << "entry " << i;
}

// A general triangle out of every coordinate plane and a general state.
Vec skew_triangle() {
  return {0.3, -0.2, 0.1, 2.1, 0.4, -0.3, 0.7, 1.6, 0.5, 9, 9, 9, -4, 2, 7, 0, 0, 0};
}

Vec general_state(double scale) {
  Vec ue(36, 0.0);
  for (int i = 0; i < 36; ++i) ue[i] = scale * std::sin(1.7 * i + 0.3);
  return ue;
}

TEST(SixNodeKernels, ForceIsTheGradientOfTheEnergyAndStiffnessItsJacobian) {
  const double e = 210.0, nu = 0.3, t = 0.12;
  const Vec x = skew_triangle();
  const Vec ue = general_state(0.05);
  const Vec f = force(x, e, nu, t, ue);
  const Vec k = stiffness(x, e, nu, t, ue);
  const double h = 1e-6;
  double fmax = 0, kmax = 0;
  for (int i = 0; i < 36; ++i) fmax = std::fmax(fmax, std::fabs(f[i]));
  for (double v : k) kmax = std::fmax(kmax, std::fabs(v));
  for (int j = 0; j < 36; ++j) {
    Vec up = ue, dn = ue;
    up[j] += h;
    dn[j] -= h;
    const double grad = (element_energy(x, e, nu, t, up) - element_energy(x, e, nu, t, dn)) / (2 * h);
    EXPECT_NEAR(f[j], active(j) ? grad : 0.0, 1e-6 * fmax) << "force " << j;
    const Vec fp = force(x, e, nu, t, up), fm = force(x, e, nu, t, dn);
    for (int i = 0; i < 36; ++i)
      EXPECT_NEAR(kat(k, i, j), (fp[i] - fm[i]) / (2 * h), 1e-6 * kmax) << i << "," << j;
  }
}

TEST(SixNodeKernels, UndeformedAndRigidTranslationGiveNoForce) {
  const Vec x = skew_triangle();
  const Vec zero(36, 0.0);
  const Vec k = stiffness(x, 3.0, 0.25, 0.2, zero);
  for (int i = 0; i < 36; ++i)
    for (int j = 0; j < 36; ++j) EXPECT_NEAR(kat(k, i, j), kat(k, j, i), 1e-12);
  Vec shift(36, 0.0);
  for (int node = 1; node <= 3; ++node) {
    shift[dof(node, UX)] = 0.4, shift[dof(node, UY)] = -0.7, shift[dof(node, UZ)] = 1.3;
  }
  for (const Vec& ue : {zero, shift}) {
    const Vec f = force(x, 3.0, 0.25, 0.2, ue);
    for (double v : f) EXPECT_NEAR(v, 0.0, 1e-13);
  }
}

TEST(SixNodeKernels, InPlaneCornerMotionGivesALinearForce) {
  // Flat triangle in the xy plane: the in-plane motion of the corners
  // leaves no normal deflection, so the force is K0 u for any amplitude.
  const Vec x = {0.0, 0.0, 0.0, 3.0, 0.5, 0.0, 1.0, 2.0, 0.0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  const Vec k0 = stiffness(x, 5.0, 0.3, 0.1, Vec(36, 0.0));
  for (double amp : {1e-3, 0.5, 20.0}) {
    Vec ue(36, 0.0);
    for (int node = 1; node <= 3; ++node) {
      ue[dof(node, UX)] = amp * std::cos(node);
      ue[dof(node, UY)] = amp * std::sin(2.0 * node);
    }
    const Vec f = force(x, 5.0, 0.3, 0.1, ue);
    for (int i = 0; i < 36; ++i) {
      double ku = 0;
      for (int j = 0; j < 36; ++j) ku += kat(k0, i, j) * ue[j];
      EXPECT_NEAR(f[i], ku, 1e-12 * (1 + std::fabs(ku))) << "amplitude " << amp << " entry " << i;
    }
  }
}

// Rotation about the axis (1, 2, 2)/3 by 0.9 rad.
std::array<double, 9> rotation() {
  const double ax[3] = {1.0 / 3, 2.0 / 3, 2.0 / 3}, c = std::cos(0.9), s = std::sin(0.9);
  std::array<double, 9> r{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) r[3 * i + j] = (i == j ? c : 0.0) + (1 - c) * ax[i] * ax[j];
  r[1] -= s * ax[2], r[2] += s * ax[1], r[3] += s * ax[2];
  r[5] -= s * ax[0], r[6] -= s * ax[1], r[7] += s * ax[0];
  return r;
}

// Every 3-vector block of a 36-vector (or 18 coordinates) turned by r.
Vec turned(const std::array<double, 9>& r, const Vec& v) {
  Vec out(v.size());
  for (std::size_t b = 0; b < v.size(); b += 3)
    for (int i = 0; i < 3; ++i)
      out[b + i] = r[3 * i] * v[b] + r[3 * i + 1] * v[b + 1] + r[3 * i + 2] * v[b + 2];
  return out;
}

TEST(SixNodeKernels, RotatingTheReferenceTriangleRotatesForceAndStiffness) {
  const auto r = rotation();
  const Vec x = skew_triangle(), xr = turned(r, x);
  for (double scale : {0.0, 0.04}) {
    const Vec ue = general_state(scale), uer = turned(r, ue);
    const Vec f = force(x, 7.0, 0.2, 0.3, ue), fr = force(xr, 7.0, 0.2, 0.3, uer);
    const Vec want_f = turned(r, f);
    for (int i = 0; i < 36; ++i) EXPECT_NEAR(fr[i], want_f[i], 1e-12) << i;
    const Vec k = stiffness(x, 7.0, 0.2, 0.3, ue), kr = stiffness(xr, 7.0, 0.2, 0.3, uer);
    // Column j of Kr R equals R times column j of K.
    for (int j = 0; j < 36; ++j) {
      Vec col(k.begin() + 36 * j, k.begin() + 36 * (j + 1));
      const Vec want = turned(r, col);
      const int b = j - j % 3;
      for (int i = 0; i < 36; ++i) {
        double got = 0;
        for (int m = 0; m < 3; ++m) got += kat(kr, i, b + m) * r[3 * m + j % 3];
        EXPECT_NEAR(got, want[i], 1e-10) << i << "," << j;
      }
    }
  }
}

TEST(SixNodeKernels, MidsideNodePositionsChangeNothing) {
  Vec x = skew_triangle(), moved = x;
  for (int i = 9; i < 18; ++i) moved[i] = -3.0 + i;
  const Vec ue = general_state(0.03);
  EXPECT_EQ(force(x, 2.0, 0.3, 0.1, ue), force(moved, 2.0, 0.3, 0.1, ue));
  EXPECT_EQ(stiffness(x, 2.0, 0.3, 0.1, ue), stiffness(moved, 2.0, 0.3, 0.1, ue));
}

// Constant-curvature patch test: a quadratic deflection w(x, y) taken at
// the corners, and at each midside node the rotation of its slope field
// (about x: w,y; about y: -w,x), must carry through the undeformed
// stiffness exactly the plate bending energy
//   U = D A / 2 [kxx^2 + kyy^2 + 2 nu kxx kyy + 2 (1 - nu) kxy^2],
// D = E T^3 / (12 (1 - nu^2)).
TEST(SixNodeKernels, ConstantCurvatureFieldsCarryTheExactBendingEnergy) {
  struct Field { const char* name; double kxx, kyy, kxy; };
  const Field fields[] = {{"x^2/2", 1, 0, 0}, {"y^2/2", 0, 1, 0}, {"xy", 0, 0, 1},
                          {"mixed", 0.7, -1.3, 0.4}};
  struct Tri { const char* name; Vec x; };
  const Tri tris[] = {{"unit", six_node_unit_triangle()},
                      {"general", {0.2, -0.1, 0, 2.3, 0.6, 0, 0.9, 1.7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
                      {"obtuse", {-1.0, 0.3, 0, 4.0, -0.2, 0, 0.4, 0.9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}};
  const double e = 3.0, nu = 0.3, t = 0.4;
  const double d = e * t * t * t / (12 * (1 - nu * nu));
  for (const Tri& tri : tris) {
    const Vec k = stiffness(tri.x, e, nu, t, Vec(36, 0.0));
    const double area = 0.5 * std::fabs((tri.x[3] - tri.x[6]) * (tri.x[1] - tri.x[7]) -
                                        (tri.x[0] - tri.x[6]) * (tri.x[4] - tri.x[7]));
    for (const Field& f : fields) {
      auto w = [&](double x, double y) { return f.kxx * x * x / 2 + f.kyy * y * y / 2 + f.kxy * x * y; };
      Vec ue(36, 0.0);
      for (int c = 0; c < 3; ++c) ue[dof(c + 1, UZ)] = w(tri.x[3 * c], tri.x[3 * c + 1]);
      const int ends[3][2] = {{1, 2}, {2, 0}, {0, 1}};
      for (int m = 0; m < 3; ++m) {
        const double x = (tri.x[3 * ends[m][0]] + tri.x[3 * ends[m][1]]) / 2;
        const double y = (tri.x[3 * ends[m][0] + 1] + tri.x[3 * ends[m][1] + 1]) / 2;
        ue[dof(m + 4, RX)] = f.kyy * y + f.kxy * x;     // w,y
        ue[dof(m + 4, RY)] = -(f.kxx * x + f.kxy * y);  // -w,x
      }
      double energy = 0;
      for (int i = 0; i < 36; ++i)
        for (int j = 0; j < 36; ++j) energy += 0.5 * ue[i] * kat(k, i, j) * ue[j];
      const double exact = d * area / 2 *
                           (f.kxx * f.kxx + f.kyy * f.kyy + 2 * nu * f.kxx * f.kyy +
                            2 * (1 - nu) * f.kxy * f.kxy);
      EXPECT_NEAR(energy / exact, 1.0, 1e-8) << tri.name << " " << f.name;
    }
  }
}

// ---------------------------------------------------------------- workers

// One six-node triangle with its model arrays.
struct SixNodeElement {
  static constexpr int kMxMaPr = 11;
  std::vector<std::int32_t> mnpc = {1, 2, 3, 4, 5, 6}, mpmnpc = {1, 7}, melmat = {1},
                            melgeo = {1}, matyp = {1}, mgetyp = {1};
  Vec tcoord = six_node_unit_triangle();
  Vec tmapa = {1.0, 0.0, 0.5, 0, 0, 0, 0, 0, 0, 0, 0};
  Vec tcrgeo = {1.0};
  Vec disp = Vec(36, 0.0);
  Vec hist = Vec(1367, 0.0);

  int initiate(int nhist = 1367) {
    int ierr = 0;
    TriSh20(1, mnpc.data(), mpmnpc.data(), melmat.data(), melgeo.data(), tcoord.data(), kMxMaPr,
            tmapa.data(), 1, tcrgeo.data(), matyp.data(), mgetyp.data(), 30, 6, hist.data(), nhist,
            kUnitTerminalOut, ierr);
    return ierr;
  }
  int stiffness(Vec& ek, Vec& fe) {
    ek.assign(36 * 36, -9.0);
    fe.assign(36, -9.0);
    int ierr = 0;
    TriSh21(1, ek.data(), mnpc.data(), mpmnpc.data(), disp.data(), fe.data(), hist.data(),
            kUnitTerminalOut, ierr);
    return ierr;
  }
  int update(Vec& fe) {
    fe.assign(36, -9.0);
    int ierr = 0;
    TriSh22(1, mnpc.data(), mpmnpc.data(), disp.data(), fe.data(), hist.data(), kUnitTerminalOut,
            ierr);
    return ierr;
  }
};

TEST(SixNodeWorkers, InitiationWritesTheRecord) {
  SixNodeElement el;
  el.tcrgeo[0] = 0.25;
  el.tmapa = {2.0e5, 0.3, 300.0, 0, 0, 0, 0, 0, 0, 0, 0};
  ASSERT_EQ(el.initiate(), 0);
  const double header[] = {-1367, 6, 36, 1332, 1368, 0.25, 30, 1.0};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(el.hist[i], header[i]) << "word " << i + 1;
  for (int i = 0; i < 18; ++i) EXPECT_EQ(el.hist[8 + i], el.tcoord[i]) << "word " << 9 + i;
  EXPECT_EQ(el.hist[26], 2.0e5);
  EXPECT_EQ(el.hist[27], 0.3);
  EXPECT_EQ(el.hist[28], 300.0);
  EXPECT_DOUBLE_EQ(el.hist[29], 2.0);  // no explicit curve: E x 1e-5
}

TEST(SixNodeWorkers, HardeningModulusFromAnExplicitCurve) {
  struct Case { double word6, want; };
  // E 2e5, yield 300, word 7 (stress) 400, word 8 (strain) 0.0115:
  // (400 - 300) / (0.0115 - 0.0015) = 1e4.
  const Case cases[] = {{-3.0, 1.0e4}, {12.0, 2.0}, {-3.4, 1.0e4}, {-30.0, 2.0}};
  for (const Case& c : cases) {
    SixNodeElement el;
    el.tmapa = {2.0e5, 0.3, 300.0, 0, 0, c.word6, 400.0, 0.0115, 0, 0, 0};
    ASSERT_EQ(el.initiate(), 0);
    EXPECT_NEAR(el.hist[29], c.want, 1e-9 * c.want) << "word 6 = " << c.word6;
  }
}

TEST(SixNodeWorkers, InitiationRefusesOtherMaterialsAndLengths) {
  struct Case { int matyp, nhist; };
  const Case cases[] = {{10, 1367}, {22, 1367}, {1, 1366}, {1, 574}};
  for (const Case& c : cases) {
    TerminalCapture capture;
    SixNodeElement el;
    el.matyp[0] = c.matyp;
    EXPECT_EQ(el.initiate(c.nhist), -1);
    EXPECT_NE(capture.take().find("*** ERROR IN TriSh20 ***"), std::string::npos);
    for (double v : el.hist) ASSERT_EQ(v, 0.0) << "type " << c.matyp << " length " << c.nhist;
  }
}

// The hold of the midside rotations that the energy does not take: a
// spring of 1e-3 E t^3 / (12 (1 - nu^2)) on the rotation of each midside
// node less its component along the edge. For the unit triangle (E = 1,
// t = 1, nu = 0) the spring is 1/12000 and the unit edge tangents of nodes
// 4, 5, 6 (edges 2-3, 3-1, 1-2) are (-1, 1, 0)/sqrt2, (0, -1, 0), (1, 0, 0).
constexpr double kUnitHold = 1.0e-3 / 12.0;

Vec unit_triangle_hold() {
  const double r = 1.0 / std::sqrt(2.0);
  const double tangent[3][3] = {{-r, r, 0}, {0, -1, 0}, {1, 0, 0}};
  Vec k(36 * 36, 0.0);
  for (int m = 0; m < 3; ++m)
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        k[dof(4 + m, RX + i) + 36 * dof(4 + m, RX + j)] =
            kUnitHold * ((i == j ? 1.0 : 0.0) - tangent[m][i] * tangent[m][j]);
  return k;
}

TEST(SixNodeWorkers, StiffnessIsFormedOnceAndTheUpdateFollowsTheDisplacements) {
  SixNodeElement el;
  ASSERT_EQ(el.initiate(), 0);
  Vec k1, f1, k2, f2, fu;
  ASSERT_EQ(el.stiffness(k1, f1), 0);
  EXPECT_EQ(el.hist[0], 1367);
  const Vec kernel = stiffness(six_node_unit_triangle(), 1.0, 0.0, 1.0, Vec(36, 0.0));
  const Vec hold = unit_triangle_hold();
  for (int i = 0; i < 36 * 36; ++i) EXPECT_NEAR(k1[i], kernel[i] + hold[i], 1e-15) << i;
  for (double v : f1) EXPECT_EQ(v, 0.0);

  el.disp[dof(1, UZ)] = 0.1;  // node 1 of the element is node 1 of the model
  ASSERT_EQ(el.stiffness(k2, f2), 0);
  EXPECT_EQ(k2, k1);
  EXPECT_EQ(f2, f1);  // the stored force, not that of the new displacements
  ASSERT_EQ(el.update(fu), 0);
  EXPECT_NEAR(fu[dof(1, UZ)], 601.0 / 18000, 1e-14);
  ASSERT_EQ(el.stiffness(k2, f2), 0);
  EXPECT_EQ(k2, k1);
  EXPECT_EQ(f2, fu);  // the force of the last update
}

// A rotation of a midside node across its edge (about the edge's normal in
// the plane, or about the triangle's normal) takes no part in the energy:
// the element holds it with the spring alone, and no other freedom feels
// it. A rotation along the edge is the slope of the energy, which the hold
// leaves alone.
TEST(SixNodeWorkers, MidsideRotationsAcrossTheEdgesAreHeldBySpringsAlone) {
  const double r = 1.0 / std::sqrt(2.0);
  struct Case {
    const char* what;
    int node;
    double rot[3];
    double held;  // the spring's share: kUnitHold times the rotation
  };
  const Case cases[] = {
      {"node 4 about the in-plane normal of edge 2-3", 4, {1e-3 * r, 1e-3 * r, 0}, 1.0},
      {"node 5 about the triangle's normal", 5, {0, 0, 2e-3}, 1.0},
      {"node 6 along edge 1-2", 6, {1e-3, 0, 0}, 0.0},
  };
  for (const Case& c : cases) {
    SixNodeElement el;
    ASSERT_EQ(el.initiate(), 0);
    for (int i = 0; i < 3; ++i) el.disp[dof(c.node, RX + i)] = c.rot[i];
    Vec k, f, fu;
    ASSERT_EQ(el.stiffness(k, f), 0);
    ASSERT_EQ(el.update(fu), 0);
    const Vec energy_force = force(six_node_unit_triangle(), 1.0, 0.0, 1.0, el.disp);
    for (int i = 0; i < 36; ++i) {
      double want = energy_force[i];
      if (i >= dof(c.node, RX) && i <= dof(c.node, RZ))
        want += c.held * kUnitHold * c.rot[i - dof(c.node, RX)];
      EXPECT_NEAR(fu[i], want, 1e-18) << c.what << " entry " << i;
      EXPECT_NEAR(f[i], want, 1e-18) << c.what << " entry " << i;  // first request
    }
    if (c.held != 0.0) {
      for (int i = 0; i < 36; ++i) {
        const bool own = i >= dof(c.node, RX) && i <= dof(c.node, RZ);
        if (!own) {
          EXPECT_EQ(energy_force[i], 0.0) << c.what;
        }
      }
    }
  }
}

TEST(SixNodeWorkers, UpdateOrStiffnessWithoutAnInitiatedRecordFails) {
  struct Case { bool initiate; bool stiffness_phase; const char* line; };
  const Case cases[] = {{true, false, "*** ERROR IN TriSh22 ***"},
                        {false, false, "*** ERROR IN TriSh22 ***"},
                        {false, true, "*** ERROR IN TriSh21 ***"}};
  for (const Case& c : cases) {
    TerminalCapture capture;
    SixNodeElement el;
    if (c.initiate) {
      ASSERT_EQ(el.initiate(), 0);
    }
    Vec ek, fe;
    EXPECT_EQ(c.stiffness_phase ? el.stiffness(ek, fe) : el.update(fe), -1);
    EXPECT_NE(capture.take().find(c.line), std::string::npos) << c.line;
  }
}

}  // namespace six_node_test
}  // namespace
}  // namespace zanto
