// Change from rotation-vector to spin variables in the corotated kernels.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "elements/shells/corotated/tangent_transformation.h"

namespace zanto {
namespace {

using M3 = std::array<double, 9>;  // by rows

M3 skew(const double* a) { return {0, -a[2], a[1], a[2], 0, -a[0], -a[1], a[0], 0}; }

M3 mul(const M3& a, const M3& b) {
  M3 c{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k) c[3 * i + j] += a[3 * i + k] * b[3 * k + j];
  return c;
}

// Ts = I + (1 - cos phi)/phi^2 S + (phi - sin phi)/phi^3 S^2.
M3 ts(const double* th) {
  const double phi = std::sqrt(th[0] * th[0] + th[1] * th[1] + th[2] * th[2]);
  const M3 s = skew(th);
  const M3 s2 = mul(s, s);
  M3 t = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  if (phi == 0.0) return t;
  // 1 - cos phi as 2 sin^2(phi/2), and phi - sin phi by its Taylor series
  // for small phi, so that neither loses its digits.
  const double a = 2 * std::pow(std::sin(phi / 2), 2) / (phi * phi);
  const double p2 = phi * phi;
  const double b = phi < 0.1 ? 1.0 / 6 - p2 / 120 + p2 * p2 / 5040 - p2 * p2 * p2 / 362880
                             : (phi - std::sin(phi)) / std::pow(phi, 3);
  for (int k = 0; k < 9; ++k) t[k] += a * s[k] + b * s2[k];
  return t;
}

std::vector<std::array<double, 3>> vectors() {
  std::vector<std::array<double, 3>> v;
  const std::array<double, 3> axes[] = {{1, 0, 0}, {0.2, -0.5, 0.8}, {-1, 2, 2}};
  for (double phi : {1e-6, 0.01, 0.0499999, 0.05, 0.3, 1.0, 2.5})
    for (const auto& a : axes) {
      const double n = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
      v.push_back({phi * a[0] / n, phi * a[1] / n, phi * a[2] / n});
    }
  return v;
}

TEST(CorotatedTangent, InverseTangentTimesTangentIsTheIdentity) {
  for (const auto& th : vectors()) {
    M3 h;
    tinv_rotvec(th.data(), h.data());
    const M3 p = mul(h, ts(th.data()));
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        EXPECT_NEAR(p[3 * i + j], i == j ? 1.0 : 0.0, 1e-14) << th[0] << " " << i << j;
  }
}

TEST(CorotatedTangent, SeriesAndClosedFormsAgreeAcrossTheSwitch) {
  const double a[3] = {0.6, 0.0, 0.8};
  const double m[3] = {3.0, -1.0, 2.0};
  for (double d : {1e-10, 1e-7}) {
    const double lo[3] = {a[0] * (0.05 - d), a[1] * (0.05 - d), a[2] * (0.05 - d)};
    const double hi[3] = {a[0] * 0.05, a[1] * 0.05, a[2] * 0.05};
    M3 hl, hh, kl, kh;
    tinv_rotvec(lo, hl.data());
    tinv_rotvec(hi, hh.data());
    moment_stiffness(lo, m, kl.data());
    moment_stiffness(hi, m, kh.data());
    for (int k = 0; k < 9; ++k) {
      EXPECT_NEAR(hl[k], hh[k], 1e-12 + d) << k;
      EXPECT_NEAR(kl[k], kh[k], 1e-10 + 10 * d) << k;
    }
  }
}

TEST(CorotatedTangent, MomentStiffnessIsTheDerivativeOfTheTransformedMoment) {
  // Kh = d(H^T m)/d(theta) H with H = Ts^-1, by central differences.
  const double m[3] = {1.5, -2.0, 0.7};
  for (const auto& th : vectors()) {
    M3 h, kh;
    tinv_rotvec(th.data(), h.data());
    moment_stiffness(th.data(), m, kh.data());
    M3 jac{};
    const double step = 1e-5;
    for (int j = 0; j < 3; ++j) {
      auto tp = th, tm = th;
      tp[j] += step;
      tm[j] -= step;
      M3 hp, hm;
      tinv_rotvec(tp.data(), hp.data());
      tinv_rotvec(tm.data(), hm.data());
      for (int i = 0; i < 3; ++i) {
        double fp = 0.0, fm = 0.0;
        for (int k = 0; k < 3; ++k) {
          fp += hp[3 * k + i] * m[k];
          fm += hm[3 * k + i] * m[k];
        }
        jac[3 * i + j] = (fp - fm) / (2 * step);
      }
    }
    const M3 expected = mul(jac, h);
    for (int k = 0; k < 9; ++k) EXPECT_NEAR(kh[k], expected[k], 1e-8) << th[0] << " entry " << k;
  }
}

TEST(CorotatedTangent, NoRotationGivesTheIdentityAndNoMomentTerm) {
  const double zero[3] = {0, 0, 0};
  M3 h, kh;
  tinv_rotvec(zero, h.data());
  moment_stiffness(zero, zero, kh.data());
  for (int k = 0; k < 9; ++k) {
    EXPECT_EQ(h[k], k % 4 == 0 ? 1.0 : 0.0);
    EXPECT_EQ(kh[k], 0.0);
  }
  // With a moment and no rotation the term is -S(m)/2.
  const double m[3] = {2.0, -4.0, 6.0};
  moment_stiffness(zero, m, kh.data());
  const M3 s = skew(m);
  for (int k = 0; k < 9; ++k) EXPECT_EQ(kh[k], -0.5 * s[k]);
}

TEST(CorotatedNodeTransforms, ZeroOffsetAndIdentitySystemLeaveKAndFUnchanged) {
  for (int n : {2, 3, 4}) {
    const int nd = 6 * n;
    std::vector<double> k(nd * nd), f(nd);
    for (int i = 0; i < nd * nd; ++i) k[i] = std::sin(1.0 + 0.37 * i);
    for (int i = 0; i < nd; ++i) f[i] = std::cos(0.5 + 1.3 * i);
    const std::vector<double> k0 = k, f0 = f;
    const double zero[3] = {0, 0, 0};
    const double w[3] = {0.4, -0.2, 0.9};
    M3 t = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    const M3 s = skew(w);
    for (int i = 0; i < 9; ++i) t[i] += s[i];  // any node matrix: the offset is zero
    const M3 ident = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int node = 0; node < n; ++node) {
      eccentric_node_offset(n, node, t.data(), zero, k.data(), f.data());
      node_system_transformation(n, node, ident.data(), k.data(), f.data());
    }
    EXPECT_EQ(k, k0) << n;
    EXPECT_EQ(f, f0) << n;
  }
}

TEST(CorotatedNodeTransforms, AnOffsetAddsTheMomentOfTheForceAboutTheNode) {
  // Two nodes; node 2 connected through the offset (0, 0, 2), turned a
  // quarter turn about x by its node matrix: e = (0, -2, 0). A force
  // n = (3, 0, 0) at the connection point gives the node the moment
  // e x n = (0, 0, 6) besides its own.
  const M3 t = {1, 0, 0, 0, 0, -1, 0, 1, 0};
  const double offset[3] = {0, 0, 2};
  std::vector<double> k(144, 0.0), f(12, 0.0);
  f[6] = 3.0;
  f[9] = 1.0;
  eccentric_node_offset(2, 1, t.data(), offset, k.data(), f.data());
  const double expected[12] = {0, 0, 0, 0, 0, 0, 3, 0, 0, 1, 0, 6};
  for (int i = 0; i < 12; ++i) EXPECT_DOUBLE_EQ(f[i], expected[i]) << i;
  // The geometric offset term S(n) S(e) on node 2's rotations.
  const double n3[3] = {3, 0, 0}, e[3] = {0, -2, 0};
  const M3 g = mul(skew(n3), skew(e));
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) EXPECT_DOUBLE_EQ(k[12 * (9 + i) + 9 + j], g[3 * i + j]);
}

}  // namespace
}  // namespace zanto
