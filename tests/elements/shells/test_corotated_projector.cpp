// The projector that removes an element's rigid motion from its local
// degrees of freedom, and the frame-rotation matrix G it is built from.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "elements/shells/corotated/tangent_transformation.h"
#include "elements/shells/corotated_test_support.h"

namespace zanto {
namespace {

struct ProjCase {
  const char* what;
  int n;
  std::vector<double> xl;  // local current coordinates about the centroid
  std::array<double, 6> nodevec;
};

std::vector<ProjCase> proj_cases() {
  auto centred = [](std::vector<double> x) {
    const int n = static_cast<int>(x.size()) / 3;
    for (int j = 0; j < 3; ++j) {
      double c = 0.0;
      for (int k = 0; k < n; ++k) c += x[3 * k + j];
      for (int k = 0; k < n; ++k) x[3 * k + j] -= c / n;
    }
    return x;
  };
  return {
      {"beam", 2, {-1.5, 0, 0, 1.5, 0, 0}, {0.1, 0.0, 1.0, -0.05, 0.2, 0.9}},
      {"triangle", 3, centred({0, 0, 0, 2.0, 0.3, 0, 0.5, 1.7, 0}), {}},
      {"square", 4, centred({0, 0, 0, 2, 0, 0, 2, 2, 0, 0, 2, 0}), {}},
      {"quadrilateral", 4, centred({0, 0, 0, 2.2, 0.1, 0, 1.9, 1.6, 0, -0.2, 1.4, 0}), {}},
      {"warped", 4, centred({0, 0, 0.1, 2.2, 0.1, -0.1, 1.9, 1.6, 0.1, -0.2, 1.4, -0.1}), {}},
  };
}

// u_k = w x x_k and theta_k = w: an infinitesimal rigid rotation.
std::vector<double> rigid_rotation(const ProjCase& c, const double* w) {
  std::vector<double> u(6 * c.n);
  for (int k = 0; k < c.n; ++k) {
    const double* x = &c.xl[3 * k];
    u[6 * k] = w[1] * x[2] - w[2] * x[1];
    u[6 * k + 1] = w[2] * x[0] - w[0] * x[2];
    u[6 * k + 2] = w[0] * x[1] - w[1] * x[0];
    for (int j = 0; j < 3; ++j) u[6 * k + 3 + j] = w[j];
  }
  return u;
}

std::vector<double> project_vector(const std::vector<double>& p, const std::vector<double>& u) {
  const int nd = static_cast<int>(u.size());
  std::vector<double> r(nd, 0.0);
  for (int i = 0; i < nd; ++i)
    for (int j = 0; j < nd; ++j) r[i] += p[24 * i + j] * u[j];
  return r;
}

TEST(CorotatedProjector, RigidMotionsAreRemoved) {
  const double w[3] = {0.3, -0.7, 0.45};
  for (const auto& c : proj_cases()) {
    std::vector<double> p(24 * 24), g(3 * 24);
    pmat_nonlin(c.n, c.xl.data(), c.nodevec.data(), p.data());
    gmat(c.n, c.xl.data(), c.nodevec.data(), g.data());
    std::vector<double> t(6 * c.n, 0.0);
    for (int k = 0; k < c.n; ++k) {
      t[6 * k] = 1.0;
      t[6 * k + 1] = -2.0;
      t[6 * k + 2] = 0.5;
    }
    for (double v : project_vector(p, t)) EXPECT_NEAR(v, 0.0, 1e-14) << c.what;
    const auto u = rigid_rotation(c, w);
    // G applied to a rigid rotation returns it.
    for (int i = 0; i < 3; ++i) {
      double s = 0.0;
      for (int j = 0; j < 6 * c.n; ++j) s += g[24 * i + j] * u[j];
      EXPECT_NEAR(s, w[i], 1e-14) << c.what << " row " << i;
    }
    for (double v : project_vector(p, u)) EXPECT_NEAR(v, 0.0, 1e-14) << c.what;
  }
}

TEST(CorotatedProjector, IsAProjection) {
  for (const auto& c : proj_cases()) {
    std::vector<double> p(24 * 24);
    pmat_nonlin(c.n, c.xl.data(), c.nodevec.data(), p.data());
    const int nd = 6 * c.n;
    for (int i = 0; i < nd; ++i)
      for (int j = 0; j < nd; ++j) {
        double s = 0.0;
        for (int k = 0; k < nd; ++k) s += p[24 * i + k] * p[24 * k + j];
        EXPECT_NEAR(s, p[24 * i + j], 1e-13) << c.what << " " << i << " " << j;
      }
    // A deformation that is not rigid is kept: stretching the first edge.
    std::vector<double> u(nd, 0.0);
    u[6] = 1e-3;
    const auto pu = project_vector(p, u);
    double norm = 0.0;
    for (double v : pu) norm += v * v;
    EXPECT_GT(norm, 1e-8) << c.what;
  }
}

TEST(CorotatedProjector, AFlatQuadrilateralHasNoWarpingTerm) {
  // In-plane rotation row: no out-of-plane translation enters it when flat;
  // lifting one corner brings it in.
  auto c = proj_cases()[3];
  std::vector<double> g(3 * 24);
  gmat(4, c.xl.data(), nullptr, g.data());
  for (int k = 0; k < 4; ++k) EXPECT_EQ(g[48 + 6 * k + 2], 0.0) << k;
  c.xl[2] = 0.2;
  c.xl[8] = -0.2;
  gmat(4, c.xl.data(), nullptr, g.data());
  double s = 0.0;
  for (int k = 0; k < 4; ++k) s += std::fabs(g[48 + 6 * k + 2]);
  EXPECT_GT(s, 1e-3);
}

TEST(CorotatedProjector, NodeCountsOtherThanTwoToFourEndTheRun) {
  for (int n : {5, 1}) {
    CorotatedCapture cap;
    std::vector<double> xl(15, 0.0), p(24 * 24);
    const double nv[6] = {};
    EXPECT_EQ(corotated_stop_status([&] { pmat_nonlin(n, xl.data(), nv, p.data()); }), 1);
    EXPECT_EQ(cap.err(), "\nIlligal number of nodes in pmat_nonlin!\n   nnodes = " +
                             std::to_string(n) + "\n");
  }
}

}  // namespace
}  // namespace zanto
