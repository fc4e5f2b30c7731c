// A cantilever strip of corotated quadrilaterals rolled up by an end moment:
// the corotated kernel against the closed form of pure bending at large
// rotations, solved by Newton's method in the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "elements/shells/corotated/kernel_entries.h"
#include "elements/shells/corotated_test_support.h"

namespace zanto {
namespace {

const double kStripPi = std::acos(-1.0);

// Solves a x = b (n x n, by rows, not symmetric) by Gauss elimination with
// partial pivoting; a and b are overwritten.
std::vector<double> strip_solve(std::vector<double> a, std::vector<double> b, int n) {
  for (int c = 0; c < n; ++c) {
    int piv = c;
    for (int r = c + 1; r < n; ++r)
      if (std::fabs(a[n * r + c]) > std::fabs(a[n * piv + c])) piv = r;
    if (piv != c) {
      for (int j = 0; j < n; ++j) std::swap(a[n * c + j], a[n * piv + j]);
      std::swap(b[c], b[piv]);
    }
    for (int r = c + 1; r < n; ++r) {
      const double m = a[n * r + c] / a[n * c + c];
      if (m == 0.0) continue;
      for (int j = c; j < n; ++j) a[n * r + j] -= m * a[n * c + j];
      b[r] -= m * b[c];
    }
  }
  std::vector<double> x(n);
  for (int r = n - 1; r >= 0; --r) {
    double s = b[r];
    for (int j = r + 1; j < n; ++j) s -= a[n * r + j] * x[j];
    x[r] = s / a[n * r + r];
  }
  return x;
}

// A strip of nel quadrilaterals (or of 2 nel triangles) along x, clamped at
// x = 0, with nu = 0 so that it bends as a beam of EI = E b t^3/12. The
// default one: length 12, width 1, thickness 0.1, E = 1.2e6, EI = 100.
struct Strip {
  static constexpr double kLength = 12.0, kWidth = 1.0, kThick = 0.1, kE = 1.2e6;
  int nel;
  int nnode;
  double length, width, thick, e_mod;
  bool triangles;
  std::vector<double> x0, u, t;  // per node
  std::vector<double> residuals;  // largest unbalance of each iteration of the last solution

  explicit Strip(int elements, double l = kLength, double b = kWidth, double th = kThick,
                 double e = kE, bool tri = false)
      : nel(elements), nnode(2 * (elements + 1)), length(l), width(b), thick(th), e_mod(e),
        triangles(tri) {
    for (int i = 0; i <= nel; ++i)
      for (double y : {0.0, width}) {
        x0.insert(x0.end(), {length * i / nel, y, 0.0});
        u.insert(u.end(), {0.0, 0.0, 0.0});
        t.insert(t.end(), {1, 0, 0, 0, 1, 0, 0, 0, 1});
      }
  }

  double ei() const { return e_mod * width * thick * thick * thick / 12.0; }

  // Internal force and tangent of the whole strip (6 per node, by rows).
  void assemble(std::vector<double>& fint, std::vector<double>& kg) const {
    const int nd = 6 * nnode;
    fint.assign(nd, 0.0);
    kg.assign(static_cast<size_t>(nd) * nd, 0.0);
    const int ecc[4] = {0, 0, 0, 0}, trans[4] = {0, 0, 0, 0};
    const double props[15] = {e_mod, 0.0, 1e30 * e_mod};
    const double sec[6] = {thick};
    const double vref[3] = {0, 0, 1}, offsets[12] = {}, temps[4] = {};
    const double* sys[4] = {nullptr, nullptr, nullptr, nullptr};
    std::vector<std::vector<int>> els;
    for (int e = 0; e < nel; ++e) {
      const int a = 2 * e, b = 2 * e + 2, c = 2 * e + 3, d = 2 * e + 1;
      if (triangles) {
        els.push_back({a, b, c});
        els.push_back({a, c, d});
      } else {
        els.push_back({a, b, c, d});
      }
    }
    for (const auto& nodes : els) {
      const int n = static_cast<int>(nodes.size()), ne = 6 * n;
      double ex0[12], eu[12], et[36];
      for (int a = 0; a < n; ++a) {
        for (int i = 0; i < 3; ++i) {
          ex0[3 * a + i] = x0[3 * nodes[a] + i];
          eu[3 * a + i] = u[3 * nodes[a] + i];
        }
        for (int i = 0; i < 9; ++i) et[9 * a + i] = t[9 * nodes[a] + i];
      }
      double frame[9], ms[25] = {}, nm[30] = {}, st[40] = {}, f[24], k[576];
      corElement(0, n == 4 ? 40 : 30, 1, ecc, trans, props, sec, vref, ex0, offsets, eu, et, sys,
                 frame, ms, nm, st, f, k, 0, 1.0, 1.0, 1.0, temps);
      for (int a = 0; a < n; ++a)
        for (int i = 0; i < 6; ++i) {
          const int gi = 6 * nodes[a] + i;
          fint[gi] += f[6 * a + i];
          for (int b = 0; b < n; ++b)
            for (int j = 0; j < 6; ++j)
              kg[static_cast<size_t>(nd) * gi + 6 * nodes[b] + j] += k[ne * (6 * a + i) + 6 * b + j];
        }
    }
  }

  // Equilibrium under the tip loads, half at each tip node: the end moment
  // m about -y and the force pz along z. Newton's method with the node
  // rotation matrices turned by the rotation increments (a spin about global
  // axes); converged when the largest unbalance is at most tol times the
  // load. Returns false when that takes more than 40 iterations.
  bool solve_for(double m, double pz = 0.0, double tol = 1e-9) {
    const int nd = 6 * nnode;
    const int nfree = nd - 12;  // nodes 0 and 1 clamped
    residuals.clear();
    for (int iter = 0; iter < 40; ++iter) {
      std::vector<double> fint, kg;
      assemble(fint, kg);
      std::vector<double> r(nfree), kf(static_cast<size_t>(nfree) * nfree);
      for (int i = 0; i < nfree; ++i) {
        r[i] = -fint[12 + i];
        for (int j = 0; j < nfree; ++j) kf[static_cast<size_t>(nfree) * i + j] = kg[static_cast<size_t>(nd) * (12 + i) + 12 + j];
      }
      for (int node : {nnode - 1, nnode - 2}) {
        r[6 * node + 4 - 12] -= 0.5 * m;
        r[6 * node + 2 - 12] += 0.5 * pz;
      }
      double rn = 0.0;
      for (double v : r) rn = std::max(rn, std::fabs(v));
      residuals.push_back(rn);
      if (rn <= tol * std::max(std::fabs(pz), std::fabs(m))) return true;
      const auto dx = strip_solve(kf, r, nfree);
      for (int node = 2; node < nnode; ++node) {
        const double* dn = &dx[6 * node - 12];
        for (int i = 0; i < 3; ++i) u[3 * node + i] += dn[i];
        const auto rot = corotated_rotation(dn + 3);
        double nt[9];
        for (int i = 0; i < 3; ++i)
          for (int j = 0; j < 3; ++j)
            nt[3 * i + j] = rot[3 * i] * t[9 * node + j] + rot[3 * i + 1] * t[9 * node + 3 + j] +
                            rot[3 * i + 2] * t[9 * node + 6 + j];
        for (int i = 0; i < 9; ++i) t[9 * node + i] = nt[i];
      }
    }
    return false;
  }

  // Mean tip displacement (x, z).
  std::array<double, 2> tip() const {
    const int a = nnode - 2, b = nnode - 1;
    return {0.5 * (u[3 * a] + u[3 * b]), 0.5 * (u[3 * a + 2] + u[3 * b + 2])};
  }
};

TEST(CorotatedLargeRotation, EndMomentRollsACantileverStripAlongACircle) {
  // Pure bending: curvature M/EI, the strip an arc of angle phi = ML/EI, tip
  // at u = L(sin phi/phi - 1), w = L(1 - cos phi)/phi.
  const double ei = Strip::kE * Strip::kWidth * std::pow(Strip::kThick, 3) / 12.0;
  const double l = Strip::kLength;
  Strip strip(16);
  const int steps_per_quarter = 4;
  for (int step = 1; step <= 4 * steps_per_quarter; ++step) {
    const double phi = 0.5 * kStripPi * step / steps_per_quarter;
    const double m = phi * ei / l;
    ASSERT_TRUE(strip.solve_for(m)) << "no equilibrium at phi = " << phi;
    const auto tip = strip.tip();
    const double ue = l * (std::sin(phi) / phi - 1.0);
    const double we = l * (1.0 - std::cos(phi)) / phi;
    if (step == steps_per_quarter || step == 2 * steps_per_quarter) {
      EXPECT_NEAR(tip[0], ue, 0.01 * std::fabs(ue)) << "phi = " << phi;
      EXPECT_NEAR(tip[1], we, 0.01 * std::fabs(we)) << "phi = " << phi;
    }
  }
  // M = 50 pi/3 = 2 pi EI/L closes the circle: the tip comes back to the root.
  EXPECT_NEAR(2.0 * kStripPi * ei / l, 50.0 * kStripPi / 3.0, 1e-12);
  const auto tip = strip.tip();
  EXPECT_NEAR(tip[0], -l, 1e-3 * l);
  EXPECT_NEAR(tip[1], 0.0, 1e-3 * l);
  // The tip has turned a full turn: its node matrix is back to the identity.
  const int a = strip.nnode - 1;
  EXPECT_NEAR(strip.t[9 * a], 1.0, 0.01);
  EXPECT_NEAR(strip.t[9 * a + 8], 1.0, 0.01);
}

TEST(CorotatedLargeRotation, StiffStripConvergesQuadraticallyToTheBeamDeflection) {
  // Length 2, width 0.2, thickness 0.02, E = 2.1e11 (a steel plate strip):
  // the membrane is some 1e10 times stiffer than the bending, so the
  // unbalance of a small tip load is made of membrane forces of tiny
  // translations. Full Newton from the unloaded strip: the largest
  // unbalance falls at least tenfold in each iteration down to 1e-8 of the
  // load, reached within four iterations, and goes on down to 1e-11; the
  // tip deflection is P L^3 / 3EI (the strip is ten elements, 0.1 %).
  for (bool tri : {false, true}) {
    const char* name = tri ? "triangles" : "quadrilaterals";
    for (double p : {1.0, 100.0}) {
      Strip strip(10, 2.0, 0.2, 0.02, 2.1e11, tri);
      ASSERT_TRUE(strip.solve_for(0.0, -p, 1e-11)) << name << ", load " << p;
      const auto& r = strip.residuals;
      int to_1e8 = -1;
      for (size_t i = 0; i < r.size(); ++i) {
        if (to_1e8 < 0 && r[i] <= 1e-8 * p) to_1e8 = static_cast<int>(i);
        if (i >= 1 && r[i - 1] <= 1e-2 * p && r[i] > 1e-10 * p) {
          EXPECT_LT(r[i], 0.1 * r[i - 1]) << name << ", load " << p << ", iteration " << i;
        }
      }
      EXPECT_GE(to_1e8, 1) << name;
      EXPECT_LE(to_1e8, 4) << name << ", load " << p;
      const double want = -p * 8.0 / (3.0 * strip.ei());
      EXPECT_NEAR(strip.tip()[1] / want, 1.0, 2e-3) << name << ", load " << p;
    }
  }
}

TEST(CorotatedLargeRotation, TipForceBendsTheStripAlongTheElastica) {
  // The default strip (EI = 100, L = 12) under a dead tip force across it
  // up to P L^2 / EI = 3, in twelve load steps: the tip displacements
  // against the elastica solved by shooting (about 0.6 L across and 0.25 L
  // back at the last level).
  for (bool tri : {false, true}) {
    Strip strip(16, Strip::kLength, Strip::kWidth, Strip::kThick, Strip::kE, tri);
    const double l = Strip::kLength, ei = strip.ei();
    const int steps = 12;
    for (int step = 1; step <= steps; ++step) {
      const double k = 3.0 * step / steps;
      const double p = k * ei / (l * l);
      ASSERT_TRUE(strip.solve_for(0.0, p, 1e-10)) << "no equilibrium at P L^2/EI = " << k;
      if (step % 4 != 0) continue;
      const auto want = corotated_elastica_tip(p / ei, l);
      const auto got = strip.tip();
      EXPECT_NEAR(got[1], want[1], 1e-3 * l) << (tri ? "triangles" : "quads") << ", k = " << k;
      EXPECT_NEAR(got[0], want[0], 1e-3 * l) << (tri ? "triangles" : "quads") << ", k = " << k;
    }
  }
}

}  // namespace
}  // namespace zanto
