// Two-node beam kernels of the corotated kernel, against the closed forms of
// a cantilever and of the shear-flexible bending stiffness.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "elements/shells/corotated/beam_kernels.h"

namespace zanto {
namespace {

using BeamMat = std::array<double, 144>;  // by rows

BeamMat beam_stiffness(int code, double e, double g, const std::array<double, 6>& sec, double l) {
  BeamMat k;
  k.fill(-99.0);  // the kernels zero it first
  if (code == 20)
    k_beam_lin(e, g, sec.data(), l, k.data());
  else
    k_beam_red(e, g, sec.data(), l, k.data());
  return k;
}

// Solves the 6 x 6 system of node 2 (node 1 clamped) for the tip load p.
std::array<double, 6> beam_cantilever_tip(const BeamMat& k, std::array<double, 6> p) {
  double a[6][7];
  for (int i = 0; i < 6; ++i) {
    for (int j = 0; j < 6; ++j) a[i][j] = k[12 * (6 + i) + 6 + j];
    a[i][6] = p[i];
  }
  for (int c = 0; c < 6; ++c) {
    int piv = c;
    for (int r = c + 1; r < 6; ++r)
      if (std::fabs(a[r][c]) > std::fabs(a[piv][c])) piv = r;
    for (int j = 0; j < 7; ++j) std::swap(a[c][j], a[piv][j]);
    for (int r = 0; r < 6; ++r) {
      if (r == c) continue;
      const double m = a[r][c] / a[c][c];
      for (int j = c; j < 7; ++j) a[r][j] -= m * a[c][j];
    }
  }
  std::array<double, 6> x;
  for (int i = 0; i < 6; ++i) x[i] = a[i][6] / a[i][i];
  return x;
}

const double kE = 2.1e11, kG = 8.1e10;

struct BeamCase {
  const char* what;
  int code;
  std::array<double, 6> sec;  // A, shear area y, shear area z, J, Iy (x-z), Iz (x-y)
  double l;
};

std::vector<BeamCase> beam_cases() {
  return {
      {"Euler-Bernoulli, zero shear areas", 20, {0.01, 0.0, 0.0, 3e-5, 2e-5, 5e-5}, 2.0},
      {"Euler-Bernoulli, positive shear areas", 20, {0.01, 0.004, 0.006, 3e-5, 2e-5, 5e-5}, 2.0},
      {"shear-flexible", 20, {0.01, -0.004, -0.006, 3e-5, 2e-5, 5e-5}, 0.8},
      {"reduced shear integration", 21, {0.01, 0.004, 0.006, 3e-5, 2e-5, 5e-5}, 0.8},
  };
}

TEST(CorotatedBeamKernels, SymmetricAndFreeOfRigidMotion) {
  for (const auto& c : beam_cases()) {
    const BeamMat k = beam_stiffness(c.code, kE, kG, c.sec, c.l);
    for (int i = 0; i < 12; ++i)
      for (int j = 0; j < 12; ++j) EXPECT_EQ(k[12 * i + j], k[12 * j + i]) << c.what;
    // Nodes at x = 0 and x = l: translations and the three small rotations
    // u = w x r, theta = w give no force.
    const double x[2] = {0.0, c.l};
    for (int mode = 0; mode < 6; ++mode) {
      double u[12] = {};
      for (int node = 0; node < 2; ++node) {
        if (mode < 3) {
          u[6 * node + mode] = 1.0;
        } else {
          const int a = mode - 3;
          u[6 * node + 3 + a] = 1.0;
          // w = e_a, r = (x, 0, 0): w x r
          if (a == 1) u[6 * node + 2] = -x[node];
          if (a == 2) u[6 * node + 1] = x[node];
        }
      }
      for (int i = 0; i < 12; ++i) {
        double s = 0.0;
        for (int j = 0; j < 12; ++j) s += k[12 * i + j] * u[j];
        EXPECT_NEAR(s, 0.0, 1e-9 * kE) << c.what << " mode " << mode << " row " << i;
      }
    }
  }
}

TEST(CorotatedBeamKernels, CantileverTipAgainstClosedForms) {
  // Node 1 clamped; unit loads at node 2, one at a time.
  for (const auto& c : beam_cases()) {
    const BeamMat k = beam_stiffness(c.code, kE, kG, c.sec, c.l);
    const double l = c.l;
    const double a = c.sec[0], j = c.sec[3], iy = c.sec[4], iz = c.sec[5];
    const double asy = std::fabs(c.sec[1]), asz = std::fabs(c.sec[2]);
    const bool shear_y = c.code == 21 || c.sec[1] < 0.0;
    const bool shear_z = c.code == 21 || c.sec[2] < 0.0;
    // Bending part of the tip deflection under a tip load: PL^3/3EI, or, with
    // one-point shear integration, PL^3/4EI; plus PL/(G As) when shear-flexible.
    const double bend = c.code == 21 ? 4.0 : 3.0;
    const double p = 1000.0;
    auto tip = [&](int dof) {
      std::array<double, 6> load{};
      load[dof] = p;
      return beam_cantilever_tip(k, load);
    };
    const auto ax = tip(0);
    EXPECT_NEAR(ax[0], p * l / (kE * a), 1e-12 * ax[0]) << c.what;
    const auto tor = tip(3);
    EXPECT_NEAR(tor[3], p * l / (kG * j), 1e-12 * tor[3]) << c.what;
    const auto py = tip(1);
    const double vy = p * l * l * l / (bend * kE * iz) + (shear_y ? p * l / (kG * asy) : 0.0);
    EXPECT_NEAR(py[1], vy, 1e-10 * vy) << c.what;
    EXPECT_NEAR(py[5], p * l * l / (2 * kE * iz), 1e-10 * vy / l) << c.what;
    const auto pz = tip(2);
    const double wz = p * l * l * l / (bend * kE * iy) + (shear_z ? p * l / (kG * asz) : 0.0);
    EXPECT_NEAR(pz[2], wz, 1e-10 * wz) << c.what;
    EXPECT_NEAR(pz[4], -p * l * l / (2 * kE * iy), 1e-10 * wz / l) << c.what;
    // A tip moment about z: rotation ML/EI in every variant.
    const auto mz = tip(5);
    EXPECT_NEAR(mz[5], p * l / (kE * iz), 1e-10 * mz[5]) << c.what;
    for (int i : {0, 2, 3, 4}) EXPECT_NEAR(mz[i], 0.0, 1e-10 * mz[5]) << c.what;
  }
}

TEST(CorotatedBeamKernels, ShearFlexibleBendingDiagonal) {
  // c2 = -As: (4 + phi)/(1 + phi) EI/L on the diagonal, (2 - phi)/(1 + phi)
  // EI/L off it, phi = 12 EI/(G As L^2); the translational diagonal is
  // 12 EI/(L^3 (1 + phi)).
  for (double l : {0.3, 1.0, 5.0}) {
    const std::array<double, 6> sec = {0.01, -0.004, -0.006, 3e-5, 2e-5, 5e-5};
    const BeamMat k = beam_stiffness(20, kE, kG, sec, l);
    const double phiz = 12 * kE * sec[5] / (kG * 0.004 * l * l);
    const double phiy = 12 * kE * sec[4] / (kG * 0.006 * l * l);
    const double ez = kE * sec[5] / l, ey = kE * sec[4] / l;
    auto at = [&](int i, int j) { return k[12 * (i - 1) + (j - 1)]; };
    EXPECT_NEAR(at(6, 6), (4 + phiz) / (1 + phiz) * ez, 1e-12 * ez) << l;
    EXPECT_NEAR(at(12, 12), (4 + phiz) / (1 + phiz) * ez, 1e-12 * ez) << l;
    EXPECT_NEAR(at(6, 12), (2 - phiz) / (1 + phiz) * ez, 1e-12 * ez) << l;
    EXPECT_NEAR(at(5, 5), (4 + phiy) / (1 + phiy) * ey, 1e-12 * ey) << l;
    EXPECT_NEAR(at(5, 11), (2 - phiy) / (1 + phiy) * ey, 1e-12 * ey) << l;
    EXPECT_NEAR(at(2, 2), 12 * ez / (l * l * (1 + phiz)), 1e-12 * ez / (l * l)) << l;
  }
}

TEST(CorotatedBeamKernels, ReducedIntegrationStaysFiniteForVeryShortBeams) {
  // The shear terms G As/2 do not grow as L -> 0; the bending diagonal
  // EI/L + G As L/4 tends to EI/L.
  const std::array<double, 6> sec = {0.01, 0.004, 0.006, 3e-5, 2e-5, 5e-5};
  for (double l : {1e-2, 1e-4, 1e-6}) {
    const BeamMat k = beam_stiffness(21, kE, kG, sec, l);
    for (double v : k) EXPECT_TRUE(std::isfinite(v)) << l;
    EXPECT_EQ(k[12 * 1 + 5], kG * 0.004 / 2);
    EXPECT_EQ(k[12 * 2 + 4], -kG * 0.006 / 2);
    // Ratio to EI/L: 1 + G As L^2/(4 EI), within 1e-9 of 1 at L = 1e-6.
    const double rz = k[12 * 5 + 5] * l / (kE * sec[5]);
    const double ry = k[12 * 4 + 4] * l / (kE * sec[4]);
    EXPECT_NEAR(rz, 1.0 + kG * 0.004 * l * l / (4 * kE * sec[5]), 1e-13) << l;
    EXPECT_NEAR(ry, 1.0 + kG * 0.006 * l * l / (4 * kE * sec[4]), 1e-13) << l;
    if (l <= 1e-6) {
      EXPECT_NEAR(rz, 1.0, 1e-9);
      EXPECT_NEAR(ry, 1.0, 1e-9);
    }
  }
}

}  // namespace
}  // namespace zanto
