// Stability functions, analytic shape coefficients and large-displacement
// kernels of the classic beam: the stability functions against the exact
// solution of the beam-column equation, the shape coefficients against the
// end values they must reproduce, the kernels against their defining
// integrals evaluated by quadrature and against the rigid rotation of a bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <vector>

#include "base/process_records.h"
#include "base/views.h"
#include "elements/beam/classic/large_displacement_kernels.h"
#include "elements/beam/classic/stability_functions.h"
#include "support/beam_column_exact.h"

namespace zanto {
namespace {

constexpr double kStabilityFunctionsPi = std::numbers::pi;

struct Stab {
  double s[6];
};

Stab bcstab(double r) {
  Stab x;
  BCSTAB(r * 7.0, 7.0, 0.1, x.s[0], x.s[1], x.s[2], x.s[3], x.s[4], x.s[5]);
  return x;
}

// The six functions from the exact beam-column solution (EI = 1, L = 1,
// P = r pi^2, so that r is the ratio to the Euler load).
Stab exact_stab(double r) {
  const double p = r * kStabilityFunctionsPi * kStabilityFunctionsPi;
  Stab x;
  BeamColumn a(1.0, p, 1.0);
  a.solve(1.0, 0.0, 0.0, 0.0);
  x.s[0] = a.f1() / 12.0;
  x.s[1] = a.m1() / 6.0;
  a.solve(0.0, 1.0, 0.0, 0.0);
  x.s[2] = a.m1() / 4.0;
  x.s[3] = a.m2() / 2.0;
  // Fixed-end moments of a triangular load: near end (load 1 at end 1)
  // and far end (load 1 at end 2), as loads on the nodes.
  BeamColumn near(1.0, p, 1.0, 1.0, -1.0);
  near.solve(0.0, 0.0, 0.0, 0.0);
  x.s[4] = -near.m1() * 20.0;
  BeamColumn far(1.0, p, 1.0, 0.0, 1.0);
  far.solve(0.0, 0.0, 0.0, 0.0);
  x.s[5] = -far.m1() * 30.0;
  return x;
}

TEST(StabilityFunctions, SeriesAtTheThresholdAndClosedFormsJustAbove) {
  const Stab a = bcstab(0.1);
  EXPECT_NEAR(a.s[0], 1.0 - 0.098696 - 0.000115963, 1e-7);
  EXPECT_NEAR(a.s[4], 1.0149, 1e-4);
  EXPECT_NEAR(a.s[5], 1.0191, 1e-4);
  const Stab b = bcstab(0.1001);
  // Above the threshold s5 is the near-end factor of a triangular load and
  // s6 the far-end one, as in the series: all six are continuous across
  // the switch to about four digits.
  EXPECT_NEAR(b.s[4], 1.0152, 1e-4);
  EXPECT_NEAR(b.s[5], 1.0193, 1e-4);
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(a.s[i], b.s[i], 5e-4) << "s" << i + 1;
  // The closed forms above the threshold are the exact ones.
  const Stab e = exact_stab(0.1001);
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(b.s[i], e.s[i], 1e-6) << "s" << i + 1;
}

TEST(StabilityFunctions, AtTheEulerLoad) {
  const Stab a = bcstab(1.0);
  EXPECT_NEAR(a.s[1], kStabilityFunctionsPi * kStabilityFunctionsPi / 12.0, 1e-6);
  EXPECT_NEAR(a.s[0], 0.0, 1e-6);
}

TEST(StabilityFunctions, ClosedFormsAreTheExactBeamColumnSolution) {
  for (double r : {0.3, 1.0, 2.5, 3.5, -0.3, -1.0, -5.0, -20.0}) {
    const Stab a = bcstab(r);
    const Stab e = exact_stab(r);
    for (int i = 0; i < 6; ++i) {
      EXPECT_NEAR(a.s[i], e.s[i], 1e-6 * std::max(1.0, std::abs(e.s[i])))
          << "r " << r << " s" << i + 1;
    }
  }
}

TEST(StabilityFunctions, StrongTensionKeepsTheLimitsOfTheClosedForms) {
  // Tension with k = pi sqrt(-P/PE) far beyond the range of cosh k (a long
  // tether: k = L sqrt(T / EI)). With cosh k = sinh k to double precision
  // (e^-2k below 1e-260 from k = 300 on), D = 2 (1 - cosh k) + k sinh k
  // is sinh k (k - 2) and the closed forms become
  //   s1 = k^3 / (12 (k - 2))   (12 EI s1 / L^3 = T/L k / (k - 2), a string)
  //   s2 = k^2 / (6 (k - 2)),   s3 = k (k - 1) / (4 (k - 2)),
  //   s4 = k / (2 (k - 2)),
  //   s5 = 10 (2/3 - 3/k + 4/k^2) / (k - 2),  s6 = 5 (1 - 3/k) / (k - 2).
  // Either side of the switch of form at k = 300 alike.
  const double pi_sp = double(3.1415927f);
  for (double k : {40.0, 299.9, 300.1, 710.0, 1000.0, 11700.0, 1.0e5}) {
    const double ratio = -(k / pi_sp) * (k / pi_sp);
    Stab a;
    BCSTAB(ratio * 7.0, 7.0, 0.1, a.s[0], a.s[1], a.s[2], a.s[3], a.s[4], a.s[5]);
    const double m = k - 2.0;
    const double want[6] = {k * k * k / (12.0 * m),
                            k * k / (6.0 * m),
                            k * (k - 1.0) / (4.0 * m),
                            k / (2.0 * m),
                            10.0 * (2.0 / 3.0 - 3.0 / k + 4.0 / (k * k)) / m,
                            5.0 * (1.0 - 3.0 / k) / m};
    // At k = 40 the neglected e^-2k is 2e-35: the same limits hold.
    for (int i = 0; i < 6; ++i) {
      ASSERT_TRUE(std::isfinite(a.s[i])) << "k " << k << " s" << i + 1;
      EXPECT_NEAR(a.s[i], want[i], 1e-12 * std::abs(want[i])) << "k " << k << " s" << i + 1;
    }
  }
}

TEST(StabilityFunctions, SeriesNearZeroAxialForce) {
  const Stab z = bcstab(0.0);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(z.s[i], 1.0) << "s" << i + 1;
  // s1 to s4 follow the exact functions to second order.
  for (double r : {0.05, -0.05, 0.1, -0.1}) {
    const Stab a = bcstab(r);
    const Stab e = exact_stab(r);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(a.s[i], e.s[i], 2e-5) << "r " << r << " s" << i + 1;
  }
}

// ---- Analytic shape coefficients --------------------------------------------

class ShapeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = swtcom();
    swtcom().SHFLEV = sp(0.05);
    swtcom().ISHAPE = 2;
  }
  void TearDown() override { swtcom() = saved_; }
  AnalysisSwitches saved_;
};

// Element record: L, Euler load z plane, Euler load y plane, E.
struct Rec {
  double v[4];
};

// Basis of a plane's deflection: compression cos kx, sin kx, x; tension
// e^kx, e^-kx, x; with the derivative order n.
double shape_basis(bool comp, double k, int i, int n, double x) {
  if (i == 2) return n == 0 ? x : (n == 1 ? 1.0 : 0.0);
  const double kn = std::pow(k, n);
  if (comp) {
    const double ph = n * kStabilityFunctionsPi / 2.0;
    return kn * (i == 0 ? std::cos(k * x + ph) : std::sin(k * x + ph));
  }
  return i == 0 ? kn * std::exp(k * x) : std::pow(-k, n) * std::exp(-k * x);
}

TEST_F(ShapeTest, CoefficientsReproduceTheEndValuesWithTheExpectedParameter) {
  const double el = 2.5;
  const Rec rec{{el, 40.0, 90.0, 2.1e5}};
  const double lam = sp(0.05);
  struct Case {
    double n;
  };
  // Compression above and below the load level (also zero), tension above
  // and below a hundredth of the Euler loads.
  for (const Case c : {Case{30.0}, Case{0.0}, Case{1.0}, Case{-300.0}, Case{-0.2}, Case{-0.45}}) {
    for (int plane = 0; plane < 2; ++plane) {
      const double pe = plane == 0 ? rec.v[2] : rec.v[1];
      const bool comp = c.n >= 0.0;
      const double ratio = comp ? std::max(c.n, lam * pe) / pe : std::max(-c.n, pe / 100.0) / pe;
      // pi in single precision, as the shapes take it: at the smallest
      // parameters the shapes amplify any difference in it.
      const double k = sp(3.1415927) * std::sqrt(ratio);
      for (int col = 0; col < 4; ++col) {
        double d[12] = {};
        // y plane: v1, rz1, v2, rz2 = d2, d6, d8, d12; z plane: w1, ry1,
        // w2, ry2 = d3, d5, d9, d11.
        static const int ydof[4] = {1, 5, 7, 11}, zdof[4] = {2, 4, 8, 10};
        d[plane == 0 ? ydof[col] : zdof[col]] = 1.0;
        double a[3], b[3], by[12], bz[12];
        BCSHAP(rec.v, c.n, d, a, b, by, bz);
        const double* co = plane == 0 ? a : b;
        const double* bm = plane == 0 ? by : bz;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(co[i], bm[i + 3 * col]);
        // End values: v(0), v(1) and the slopes L*rotation (about z for y,
        // minus about y for z).
        auto v = [&](int n, double x) {
          double s = 0.0;
          for (int i = 0; i < 3; ++i) s += co[i] * shape_basis(comp, k, i, n, x);
          return s;
        };
        const double rot_sign = plane == 0 ? 1.0 : -1.0;
        const double want[4] = {col == 0 ? 1.0 : 0.0, col == 1 ? rot_sign * el : 0.0,
                                col == 2 ? 1.0 : 0.0, col == 3 ? rot_sign * el : 0.0};
        // The constant is free: compare differences of values.
        EXPECT_NEAR(v(0, 1.0) - v(0, 0.0), want[2] - want[0], 1e-6) << c.n << " " << col;
        EXPECT_NEAR(v(1, 0.0), want[1], 1e-6 * el) << c.n << " " << col;
        EXPECT_NEAR(v(1, 1.0), want[3], 1e-6 * el) << c.n << " " << col;
      }
    }
  }
}

TEST_F(ShapeTest, StrongTensionGivesFiniteCoefficientsOfTheSameShapes) {
  // y plane (Euler load 90) in tension with k = 200 and 500, either side of
  // the form that divides e^k out: the coefficients still reproduce the end
  // values. At k = 5000 the coefficient of e^(kx) is below the range of
  // doubles, e^k above it: every coefficient stays finite and the slope at
  // end 1 (where e^(kx) is 1) is still reproduced.
  const double el = 800.0;
  const Rec rec{{el, 40.0, 90.0, 2.1e5}};
  const double pi_sp = double(3.1415927f);
  for (double k : {200.0, 500.0, 5000.0}) {
    const double n = -(k / pi_sp) * (k / pi_sp) * rec.v[2];
    for (int col = 0; col < 4; ++col) {
      static const int ydof[4] = {1, 5, 7, 11};
      double d[12] = {};
      d[ydof[col]] = 1.0;
      double a[3], b[3], by[12], bz[12];
      BCSHAP(rec.v, n, d, a, b, by, bz);
      for (int i = 0; i < 12; ++i) ASSERT_TRUE(std::isfinite(by[i])) << k << " " << i;
      auto v = [&](int order, double x) {
        double sum = 0.0;
        for (int i = 0; i < 3; ++i) {
          if (a[i] != 0.0) sum += a[i] * shape_basis(false, k, i, order, x);
        }
        return sum;
      };
      const double want[4] = {col == 0 ? 1.0 : 0.0, col == 1 ? el : 0.0, col == 2 ? 1.0 : 0.0,
                              col == 3 ? el : 0.0};
      EXPECT_NEAR(v(1, 0.0), want[1], 1e-9 * el) << k << " " << col;
      if (k > 700.0) continue;
      EXPECT_NEAR(v(0, 1.0) - v(0, 0.0), want[2] - want[0], 1e-9) << k << " " << col;
      EXPECT_NEAR(v(1, 1.0), want[3], 1e-9 * el) << k << " " << col;
    }
  }
}

// ---- Kernels against their defining integrals ------------------------------

// Gauss-Legendre points and weights on 0..1, composite over NSUB parts.
struct StabilityFunctionsQuadrature {
  std::vector<double> x, w;
};
StabilityFunctionsQuadrature gauss_stability_functions(int n, int nsub) {
  std::vector<double> t(n), wt(n);
  for (int i = 0; i < n; ++i) {
    double z = std::cos(kStabilityFunctionsPi * (i + 0.75) / (n + 0.5));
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
  StabilityFunctionsQuadrature q;
  for (int s = 0; s < nsub; ++s) {
    for (int i = 0; i < n; ++i) {
      q.x.push_back((s + 0.5 + 0.5 * t[i]) / nsub);
      q.w.push_back(0.5 * wt[i] / nsub);
    }
  }
  return q;
}

enum class Family { cubic, compression, tension };

// Slope basis p_k (k = 0..2) at x.
double slope_basis(Family f, double k, int i, double x) {
  if (i == 2) return 1.0;
  switch (f) {
    case Family::cubic:
      return i == 0 ? 3.0 * x * x : 2.0 * x;
    case Family::compression:
      return i == 0 ? -k * std::sin(k * x) : k * std::cos(k * x);
    case Family::tension:
      return i == 0 ? k * std::exp(k * x) : -k * std::exp(-k * x);
  }
  return 0.0;
}

// Internal-mode slope q_j (j = 0, 1) at x.
double mode_slope(Family f, double k, int j, double x) {
  switch (f) {
    case Family::cubic:
      return j == 0 ? 3.0 * x * x - 1.0 : 2.0 * x - 1.0;
    case Family::compression:
      return j == 0 ? (1.0 - std::cos(k)) - k * std::sin(k * x) : k * std::cos(k * x) - std::sin(k);
    case Family::tension:
      return j == 0 ? k * std::exp(k * x) - (std::exp(k) - 1.0)
                    : -k * std::exp(-k * x) - (std::exp(-k) - 1.0);
  }
  return 0.0;
}

using StabilityFunctionsMat = std::vector<double>;  // column-major

// The kernel from its definition: parameters of the y and z bases, of the
// y-z terms, of the internal modes of each plane's couplings and of the
// internal-mode inverses of the pairs yy, yz, zz.
struct KernelSetup {
  Family f;
  double ky, kz, k3, mode_y, mode_z, hyy, hyz, hzz;
};

StabilityFunctionsMat reference_kernel(const KernelSetup& ks, double c, double el, const double* a,
                                       const double* b, const double* by, const double* bz) {
  const StabilityFunctionsQuadrature q =
      gauss_stability_functions(24, ks.f == Family::tension ? 40 : 8);
  auto slope = [&](const double* co, double k, double x) {
    double s = 0.0;
    for (int i = 0; i < 3; ++i) s += co[i] * slope_basis(ks.f, k, i, x);
    return s;
  };
  auto integrate = [&](const std::function<double(double)>& g) {
    double s = 0.0;
    for (std::size_t i = 0; i < q.x.size(); ++i) s += q.w[i] * g(q.x[i]);
    return s;
  };
  std::array<double, 3> gy{}, gz{};
  for (int k = 0; k < 3; ++k) {
    gy[k] = c / el * integrate([&](double x) {
              return slope(a, ks.ky, x) * slope_basis(ks.f, ks.ky, k, x);
            });
    gz[k] = c / el * integrate([&](double x) {
              return slope(b, ks.kz, x) * slope_basis(ks.f, ks.kz, k, x);
            });
  }
  auto quad = [&](const double* u, const double* w, double k) {
    StabilityFunctionsMat s(9);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        s[i + 3 * j] = c / (el * el) * integrate([&](double x) {
                         return slope(u, k, x) * slope(w, k, x) * slope_basis(ks.f, k, i, x) *
                                slope_basis(ks.f, k, j, x);
                       });
    return s;
  };
  StabilityFunctionsMat syy = quad(a, a, ks.ky), syz = quad(a, b, ks.k3), szz = quad(b, b, ks.kz);
  auto couplings = [&](const double* u, double k, double km) {
    StabilityFunctionsMat t(6);
    for (int j = 0; j < 2; ++j)
      for (int i = 0; i < 3; ++i)
        t[j + 2 * i] =
            c / el * integrate([&](double x) {
              return slope(u, k, x) * slope_basis(ks.f, k, i, x) * mode_slope(ks.f, km, j, x);
            });
    return t;
  };
  const StabilityFunctionsMat ty = couplings(a, ks.ky, ks.mode_y),
                              tz = couplings(b, ks.kz, ks.mode_z);
  auto inverse = [&](double km) {
    double m[4];
    for (int i = 0; i < 2; ++i)
      for (int j = 0; j < 2; ++j)
        m[i + 2 * j] = c * integrate([&](double x) {
                         return mode_slope(ks.f, km, i, x) * mode_slope(ks.f, km, j, x);
                       });
    const double det = m[0] * m[3] - m[1] * m[2];
    return StabilityFunctionsMat{m[3] / det, -m[1] / det, -m[2] / det, m[0] / det};
  };
  auto condense = [&](StabilityFunctionsMat& s, const StabilityFunctionsMat& t1,
                      const StabilityFunctionsMat& h, const StabilityFunctionsMat& t2) {
    for (int k = 0; k < 3; ++k)
      for (int l = 0; l < 3; ++l)
        for (int i = 0; i < 2; ++i)
          for (int j = 0; j < 2; ++j) s[k + 3 * l] -= t1[i + 2 * k] * h[i + 2 * j] * t2[j + 2 * l];
  };
  condense(syy, ty, inverse(ks.hyy), ty);
  condense(syz, ty, inverse(ks.hyz), tz);
  condense(szz, tz, inverse(ks.hzz), tz);
  StabilityFunctionsMat kk(144, 0.0);
  static const int ydof[4] = {2, 6, 8, 12}, zdof[4] = {3, 5, 9, 11};
  auto at = [&](int i, int j) -> double& { return kk[(i - 1) + 12 * (j - 1)]; };
  for (int j = 0; j < 4; ++j) {
    double uy = 0.0, uz = 0.0;
    for (int k = 0; k < 3; ++k) {
      uy += gy[k] * by[k + 3 * j];
      uz += gz[k] * bz[k + 3 * j];
    }
    at(7, ydof[j]) = at(ydof[j], 7) = uy;
    at(1, ydof[j]) = at(ydof[j], 1) = -uy;
    at(7, zdof[j]) = at(zdof[j], 7) = uz;
    at(1, zdof[j]) = at(zdof[j], 1) = -uz;
  }
  auto block = [&](const StabilityFunctionsMat& s, const double* b1, const double* b2,
                   const int* d1, const int* d2) {
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) {
        double v = 0.0;
        for (int k = 0; k < 3; ++k)
          for (int l = 0; l < 3; ++l) v += b1[k + 3 * i] * s[k + 3 * l] * b2[l + 3 * j];
        at(d1[i], d2[j]) = v;
        at(d2[j], d1[i]) = v;
      }
  };
  block(syy, by, by, ydof, ydof);
  block(szz, bz, bz, zdof, zdof);
  block(syz, by, bz, ydof, zdof);
  return kk;
}

// Deterministic values in [-1, 1).
std::vector<double> values(std::size_t n, unsigned seed) {
  std::vector<double> v(n);
  std::uint64_t s = 0x9E3779B97F4A7C15ULL * (seed + 1);
  for (auto& x : v) {
    s = s * 6364136223846793005ULL + 1442695040888963407ULL;
    x = double(s >> 11) / double(1ULL << 53) * 2.0 - 1.0;
  }
  return v;
}

void expect_matrix_near(const StabilityFunctionsMat& want, const double* got, double rel,
                        const char* what) {
  double scale = 0.0;
  for (double x : want) scale = std::max(scale, std::abs(x));
  for (int j = 0; j < 12; ++j)
    for (int i = 0; i < 12; ++i)
      EXPECT_NEAR(got[i + 12 * j], want[i + 12 * j], rel * scale)
          << what << " entry (" << i + 1 << "," << j + 1 << ")";
}

class KernelTest : public ShapeTest {};

TEST_F(KernelTest, KernelsMatchTheirDefiningIntegrals) {
  const double el = 3.0, area = 5.0, e = 210000.0;
  const double c = e * area / el;
  const double s[1] = {area};
  struct Case {
    const char* name;
    Family f;
    double n;  // axial force
    double pez, pey;
  };
  const Case cases[] = {
      {"cubic", Family::cubic, 0.0, 400.0, 900.0},
      {"compression", Family::compression, 600.0, 400.0, 900.0},
      {"compression at the load level", Family::compression, 1.0, 400.0, 900.0},
      {"tension", Family::tension, -1500.0, 400.0, 900.0},
      {"tension, equal Euler loads", Family::tension, -1500.0, 700.0, 700.0},
  };
  const double lam = sp(0.05);
  for (const Case& cs : cases) {
    const double r[4] = {el, cs.pez, cs.pey, e};
    const double f[12] = {cs.n};
    const std::vector<double> v = values(30, 3);
    const double* a = &v[0];
    const double* b = &v[3];
    const double* by = &v[6];
    const double* bz = &v[18];
    double k[144];
    KernelSetup ks{cs.f, 0, 0, 0, 0, 0, 0, 0, 0};
    if (cs.f == Family::cubic) {
      BCLPOL(r, s, nullptr, nullptr, a, b, by, bz, nullptr, k);
    } else if (cs.f == Family::compression) {
      const double pi = sp(3.1415927);
      ks.ky = pi * std::sqrt(std::max(cs.n, lam * cs.pey) / cs.pey);
      ks.kz = pi * std::sqrt(std::max(cs.n, lam * cs.pez) / cs.pez);
      ks.k3 = std::sqrt(ks.ky * ks.kz);
      ks.mode_y = ks.hyy = ks.ky;
      ks.mode_z = ks.hzz = ks.kz;
      ks.hyz = ks.k3;
      BCLCMP(r, s, nullptr, f, a, b, by, bz, nullptr, k);
    } else {
      ks.ky = 3.141592654 * std::sqrt(-cs.n / cs.pey);
      ks.kz = 3.141592654 * std::sqrt(-cs.n / cs.pez);
      ks.k3 = std::sqrt(ks.ky * ks.kz);
      ks.mode_y = ks.mode_z = ks.hyy = ks.hyz = ks.hzz = ks.k3;
      BCLTEN(r, s, nullptr, f, a, b, by, bz, nullptr, k);
    }
    const StabilityFunctionsMat want = reference_kernel(ks, c, el, a, b, by, bz);
    // The cubic kernel keeps some coefficients in single precision.
    expect_matrix_near(want, k, cs.f == Family::cubic ? 2e-7 : 1e-9, cs.name);
    for (int j = 0; j < 12; ++j)
      for (int i = 0; i < 12; ++i) EXPECT_EQ(k[i + 12 * j], k[j + 12 * i]) << cs.name;
    for (int i = 0; i < 12; ++i) {
      EXPECT_EQ(k[3 + 12 * i], 0.0) << cs.name;  // torsion end 1
      EXPECT_EQ(k[9 + 12 * i], 0.0) << cs.name;  // torsion end 2
    }
    EXPECT_EQ(k[0], 0.0);
    EXPECT_EQ(k[6 + 12 * 6], 0.0);
    EXPECT_EQ(k[0 + 12 * 6], 0.0);
  }
}

// A pipe rotated rigidly by theta about z and phi about y: for every shape
// family the kernel is that of a rotated bar, c times the products of the
// chord slopes theta and -phi with the nodal patterns (-1, 0, 1, 0).
TEST_F(KernelTest, RigidRotationGivesTheRotatedBarForEveryShape) {
  const double el = 4.0, area = 0.02, e = 2.1e8;
  const double c = e * area / el;
  const double r[4] = {el, 5000.0, 5000.0, e};
  const double s[1] = {area};
  const double theta = 0.03, phi = -0.02;
  double d[12] = {};
  d[5] = theta;
  d[7] = theta * el;
  d[11] = theta;
  d[4] = phi;
  d[8] = -phi * el;
  d[10] = phi;
  const double slope_y = theta, slope_z = -phi;
  static const int ydof[4] = {2, 6, 8, 12}, zdof[4] = {3, 5, 9, 11};
  const double delta[4] = {-1.0, 0.0, 1.0, 0.0};
  StabilityFunctionsMat want(144, 0.0);
  auto at = [&](int i, int j) -> double& { return want[(i - 1) + 12 * (j - 1)]; };
  for (int i = 0; i < 4; ++i) {
    at(7, ydof[i]) = at(ydof[i], 7) = c * slope_y * delta[i];
    at(1, ydof[i]) = at(ydof[i], 1) = -c * slope_y * delta[i];
    at(7, zdof[i]) = at(zdof[i], 7) = c * slope_z * delta[i];
    at(1, zdof[i]) = at(zdof[i], 1) = -c * slope_z * delta[i];
    for (int j = 0; j < 4; ++j) {
      at(ydof[i], ydof[j]) = c * slope_y * slope_y * delta[i] * delta[j];
      at(zdof[i], zdof[j]) = c * slope_z * slope_z * delta[i] * delta[j];
      at(ydof[i], zdof[j]) = at(zdof[j], ydof[i]) = c * slope_y * slope_z * delta[i] * delta[j];
    }
  }
  struct Case {
    const char* name;
    double n;
    int kernel;  // 0 cubic (cubic shapes), 1 compression, 2 tension
    double tol;  // relative to the largest entry
  };
  // The cubic kernel keeps some coefficients in single precision. The
  // tension kernel takes pi to ten digits while the shapes take it in
  // single precision; at the smallest parameter (a hundredth of the Euler
  // load) the shapes are ill-conditioned and the difference shows.
  for (const Case cs :
       {Case{"cubic", 0.0, 0, 1e-6}, Case{"cubic with force", 800.0, 0, 1e-6},
        Case{"compression", 3000.0, 1, 1e-8}, Case{"compression at zero", 0.0, 1, 1e-8},
        Case{"tension", -9000.0, 2, 2e-7}, Case{"tension, small", -1.0, 2, 2e-5}}) {
    double a[3], b[3], by[12], bz[12], k[144];
    const double f[12] = {cs.n};
    if (cs.kernel == 0) {
      // Cubic coefficients of the rigid rotation: only the linear term.
      const double hy[12] = {2, -3, 0, el, -2 * el, el, -2, 3, 0, el, -el, 0};
      for (int i = 0; i < 12; ++i) {
        by[i] = hy[i];
        bz[i] = (i / 3) % 2 == 1 ? -hy[i] : hy[i];
      }
      for (int i = 0; i < 3; ++i) {
        a[i] = by[i] * d[1] + by[i + 3] * d[5] + by[i + 6] * d[7] + by[i + 9] * d[11];
        b[i] = bz[i] * d[2] + bz[i + 3] * d[4] + bz[i + 6] * d[8] + bz[i + 9] * d[10];
      }
      BCLPOL(r, s, nullptr, f, a, b, by, bz, d, k);
    } else {
      BCSHAP(r, cs.n, d, a, b, by, bz);
      if (cs.kernel == 1) {
        BCLCMP(r, s, nullptr, f, a, b, by, bz, d, k);
      } else {
        BCLTEN(r, s, nullptr, f, a, b, by, bz, d, k);
      }
    }
    expect_matrix_near(want, k, cs.tol, cs.name);
  }
}

TEST(Kernels, CubicKernelOfAStraightElementAndOfNoDeflection) {
  const double el = 2.0, area = 3.0, e = 100.0;
  const double c = e * area / el;
  const double r[4] = {el, 1.0, 1.0, e};
  const double s[1] = {area};
  // By = [I | 0] exposes the coupling vector in the rows of u1 and u2.
  const double by[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
  const double bz[12] = {};
  const double zero[3] = {};
  double k[144];
  BCLPOL(r, s, nullptr, nullptr, zero, zero, by, by, nullptr, k);
  for (double x : k) EXPECT_EQ(x, 0.0);
  const double a[3] = {0.0, 0.0, 1.0};
  BCLPOL(r, s, nullptr, nullptr, a, zero, by, bz, nullptr, k);
  // dofs 2, 6, 8 take the three coupling values (c/L)(1, 1, 1).
  for (int dof : {2, 6, 8}) {
    EXPECT_DOUBLE_EQ(k[0 + 12 * (dof - 1)], -c / el) << dof;
    EXPECT_DOUBLE_EQ(k[6 + 12 * (dof - 1)], c / el) << dof;
  }
  EXPECT_EQ(k[0 + 12 * 11], 0.0);
}

TEST_F(KernelTest, AnalyticKernelsHoldTheirParameterLimits) {
  const double r[4] = {3.0, 100.0, 200.0, 1000.0};
  const double s[1] = {2.0};
  const std::vector<double> v = values(30, 11);
  double k1[144], k2[144];
  // Compression below the load level takes the load level, in both planes.
  const double f0[12] = {0.0}, flam[12] = {sp(0.05) * 100.0};
  BCLCMP(r, s, nullptr, f0, &v[0], &v[3], &v[6], &v[18], nullptr, k1);
  BCLCMP(r, s, nullptr, flam, &v[0], &v[3], &v[6], &v[18], nullptr, k2);
  for (int i = 0; i < 144; ++i) EXPECT_EQ(k1[i], k2[i]) << i;
  // Tension beyond 250 Euler loads is taken at 250.
  const double ft1[12] = {-250.0 * 200.0}, ft2[12] = {-1000.0 * 200.0};
  BCLTEN(r, s, nullptr, ft1, &v[0], &v[3], &v[6], &v[18], nullptr, k1);
  BCLTEN(r, s, nullptr, ft2, &v[0], &v[3], &v[6], &v[18], nullptr, k2);
  for (int i = 0; i < 144; ++i) EXPECT_EQ(k1[i], k2[i]) << i;
}

TEST(Kernels, AssemblyPlacesTheBlocks) {
  double gy[8], gz[8], kyy[16], kyz[16], kzz[16], k[144];
  for (int i = 0; i < 8; ++i) {
    gy[i] = 100 + i;
    gz[i] = 200 + i;
  }
  for (int i = 0; i < 16; ++i) {
    kyz[i] = 400 + i;
    kyy[i] = kzz[i] = 0.0;
  }
  // Symmetric yy and zz blocks.
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      kyy[i + 4 * j] = 300 + std::min(i, j) * 4 + std::max(i, j);
      kzz[i + 4 * j] = 500 + std::min(i, j) * 4 + std::max(i, j);
    }
  BCASSM(gy, kyy, gz, kyz, kzz, k);
  auto at = [&](int i, int j) { return k[(i - 1) + 12 * (j - 1)]; };
  struct Entry {
    int i, j;
    double v;
  };
  const Entry entries[] = {
      {1, 2, 100},  {7, 2, 101}, {1, 12, 106}, {7, 12, 107},  {1, 3, 200},
      {7, 11, 207}, {2, 2, 300}, {2, 12, 303}, {12, 12, 315}, {3, 3, 500},
      {5, 9, 506},  {2, 3, 400}, {6, 5, 405},  {12, 11, 415}, {8, 3, 402},
      {2, 11, 412}, {1, 1, 0},   {4, 4, 0},    {1, 7, 0},     {10, 2, 0},
  };
  for (const Entry& en : entries) {
    EXPECT_EQ(at(en.i, en.j), en.v) << en.i << "," << en.j;
    EXPECT_EQ(at(en.j, en.i), en.v) << en.j << "," << en.i;
  }
}

}  // namespace
}  // namespace zanto
