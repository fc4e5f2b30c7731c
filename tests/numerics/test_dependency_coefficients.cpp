// Coefficients of linear dependencies from the current geometry: a slave
// node interpolated along its master element (t = 0 at the first node, 1 at
// the second), the master dofs turned into the element axes, the torsion
// coupling of an off-axis slave, skipped fixed master dofs, and the
// failures.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "numerics/dependency_coefficients.h"

namespace zanto {
namespace {

// One master beam from node 1 to node 2 and a slave node 3, one dependency
// with the given dof flags; nodes free unless NBOUN says otherwise.
struct Dependency {
  std::vector<double> tcoord;           // 3 nodes
  std::array<double, 9> trot{};         // element axes, by columns
  std::array<std::int32_t, 8> mtceq{};  // slave, element, six flags
  std::vector<std::int32_t> nboun = std::vector<std::int32_t>(18, 0);
  std::vector<std::int32_t> melecc = {0, 0};
  std::vector<double> ecc = std::vector<double>(18, 0.0);
  std::vector<double> ttcc;
  int ierr = 0;

  // Runs the update; each flagged dof's equation has room for 13 words.
  void run() {
    const std::array<std::int32_t, 2> mnpc = {1, 2};
    const std::array<std::int32_t, 2> mpmnpc = {1, 3};
    int neq = 0;
    for (int k = 2; k < 8; ++k) neq += mtceq[k] != 0;
    std::vector<std::int32_t> mpmceq;
    for (int c = 0; c <= neq; ++c) mpmceq.push_back(1 + 13 * c);
    ttcc.assign(static_cast<std::size_t>(13 * neq), -99.0);
    LIDPFC(mpmceq.data(), mtceq.data(), nboun.data(), melecc.data(), mnpc.data(), tcoord.data(),
           ecc.data(), nullptr, trot.data(), ttcc.data(), nullptr, mpmnpc.data(), 1,
           static_cast<int>(ttcc.size()), ierr);
  }
  // Words of equation c (1-based): constant, then the coefficients.
  std::vector<double> equation(int c, int words = 13) const {
    const auto at = ttcc.begin() + 13 * (c - 1);
    return {at, at + words};
  }
};

constexpr std::array<double, 9> kDependencyCoefficientsIdentity = {1, 0, 0, 0, 1, 0, 0, 0, 1};

std::vector<double> interpolation_row(int k, double t) {
  std::vector<double> row(13, 0.0);
  row[static_cast<std::size_t>(k)] = 1 - t;
  row[static_cast<std::size_t>(6 + k)] = t;
  return row;
}

TEST(DependencyCoefficients, SlaveInterpolatedAlongTheMaster) {
  struct Case {
    const char* where;
    double x;
    double t;
  };
  for (const Case c : {Case{"at node A", 0.0, 0.0}, Case{"at node B", 4.0, 1.0},
                       Case{"at mid-length", 2.0, 0.5}}) {
    SCOPED_TRACE(c.where);
    Dependency d;
    d.tcoord = {0, 0, 0, 4, 0, 0, c.x, 0, 0};
    d.trot = kDependencyCoefficientsIdentity;
    d.mtceq = {3, 1, 1, 1, 1, 1, 1, 1};
    d.run();
    EXPECT_EQ(d.ierr, 0);
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(d.equation(k), interpolation_row(k, c.t)) << k;
  }
}

TEST(DependencyCoefficients, MasterDofsTurnedIntoTheElementAxes) {
  // Master along global y: local x = global y, local y = -global x.
  Dependency d;
  d.tcoord = {0, 0, 0, 0, 4, 0, 0, 0, 0};
  d.trot = {0, -1, 0, 1, 0, 0, 0, 0, 1};
  d.mtceq = {3, 1, 1, 1, 0, 0, 0, 0};
  d.run();
  EXPECT_EQ(d.ierr, 0);
  // Slave local x follows node A's global y; local y minus node A's global x.
  EXPECT_EQ(d.equation(1), (std::vector<double>{0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(d.equation(2), (std::vector<double>{0, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(DependencyCoefficients, TorsionCouplingOnlyForFlagOne) {
  struct Case {
    int flag;
    double coupling;
  };
  // Slave at mid-length, 1.5 off the axis along local y.
  for (const Case c : {Case{1, 1.5 * 0.5}, Case{2, 0.0}}) {
    SCOPED_TRACE(c.flag);
    Dependency d;
    d.tcoord = {0, 0, 0, 4, 0, 0, 2, 1.5, 0};
    d.trot = kDependencyCoefficientsIdentity;
    d.mtceq = {3, 1, 0, c.flag, c.flag, 0, 0, 0};
    d.run();
    EXPECT_EQ(d.ierr, 0);
    // Dof 2 couples with -z = 0; dof 3 with y (1 - t) and t y.
    std::vector<double> two = interpolation_row(2, 0.5);
    std::vector<double> three = interpolation_row(3, 0.5);
    three[4] = c.coupling;
    three[10] = c.coupling;
    EXPECT_EQ(d.equation(1), two);
    EXPECT_EQ(d.equation(2), three);
  }
}

TEST(DependencyCoefficients, FixedMasterDofsAreSkipped) {
  Dependency d;
  d.tcoord = {0, 0, 0, 4, 0, 0, 1, 0, 0};
  d.trot = kDependencyCoefficientsIdentity;
  d.mtceq = {3, 1, 1, 0, 0, 0, 0, 0};
  d.nboun[0] = 1;       // node A dof 1 fixed
  d.nboun[4] = 3;       // node A dof 5
  d.nboun[6 + 2] = 2;   // node B dof 3: another code, kept
  d.run();
  EXPECT_EQ(d.ierr, 0);
  // Constant, node A dofs 2, 3, 4, 6, node B dofs 1 to 6.
  EXPECT_EQ(d.equation(1, 11),
            (std::vector<double>{0, 0, 0, 0, 0, 0.25, 0, 0, 0, 0, 0}));
  EXPECT_EQ(d.ttcc[11], -99.0);  // the equation is two words shorter
}

TEST(DependencyCoefficients, EccentricEndsAndFailures) {
  // End A offset by (0, 0, 1): the operator maps node A's rotations to the
  // end's translation; the slave's dof 1 picks up the rotation about y.
  Dependency d;
  d.tcoord = {0, 0, 0, 4, 0, 0, 0, 0, 1};
  d.trot = kDependencyCoefficientsIdentity;
  d.mtceq = {3, 1, 1, 0, 0, 0, 0, 0};
  d.melecc = {1, 0};
  const double ex = 0, ey = 0, ez = 1;
  const double op[9] = {0, -ez, ey, ez, 0, -ex, -ey, ex, 0};
  for (int q = 0; q < 9; ++q) d.ecc[static_cast<std::size_t>(q)] = op[q];
  d.run();
  EXPECT_EQ(d.ierr, 0);
  std::vector<double> one = interpolation_row(1, 0.0);
  one[5] = ez;  // u_x = theta_y e_z
  EXPECT_EQ(d.equation(1), one);

  Dependency zero;  // master of zero length
  zero.tcoord = {1, 1, 1, 1, 1, 1, 2, 2, 2};
  zero.trot = kDependencyCoefficientsIdentity;
  zero.mtceq = {3, 1, 1, 0, 0, 0, 0, 0};
  zero.run();
  EXPECT_EQ(zero.ierr, -1);
  EXPECT_EQ(zero.ttcc[0], -99.0);
}

}  // namespace
}  // namespace zanto
