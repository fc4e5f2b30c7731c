// Member lengths and Euler buckling loads: members walked through plain
// nodes, ended by kinks, joints and marked nodes; the Euler loads, their cap
// and the flexural-torsional reduction of angle sections; the root scan.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "model/member_buckling.h"
#include "numerics/number_utilities.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

constexpr int kMemberBucklingLpu = kUnitTerminalOut;
constexpr int kMxElNp = 4;
constexpr double kPi2 = 9.869604950382893;

// Two-node beams over the given points; MNELNP and MELNP from the
// connectivity, one geometry (type 1) for all, no eccentricities.
struct MemberBucklingFrame {
  std::vector<double> tcoord;
  std::vector<std::int32_t> mnpc, mpmnpc{1}, meltyp, melecc, melgeo, mgetyp{1, 1}, mnelnp, melnp,
      mnt;
  std::vector<double> ecc{0.0};

  MemberBucklingFrame(const std::vector<std::array<double, 3>>& points,
                      const std::vector<std::pair<int, int>>& beams) {
    for (const auto& p : points) tcoord.insert(tcoord.end(), p.begin(), p.end());
    const std::size_t nnp = points.size();
    mnelnp.assign(nnp, 0);
    melnp.assign(nnp * kMxElNp, 0);
    mnt.assign(nnp, 0);
    for (const auto& [a, b] : beams) {
      const int e = static_cast<int>(meltyp.size()) + 1;
      mnpc.insert(mnpc.end(), {a, b});
      melecc.insert(melecc.end(), {0, 0});
      mpmnpc.push_back(mpmnpc.back() + 2);
      meltyp.push_back(15);
      melgeo.push_back(1);
      for (int n : {a, b}) melnp[(n - 1) * kMxElNp + mnelnp[n - 1]++] = e;
    }
  }
  int nel() const { return static_cast<int>(meltyp.size()); }

  std::vector<double> lengths() {
    std::vector<double> m(meltyp.size(), -1.0);
    std::vector<std::int32_t> l1(meltyp.size()), l2(meltyp.size());
    int ierr = 0;
    MEMLEN(nel(), kMxElNp, mnpc.data(), mpmnpc.data(), meltyp.data(), melecc.data(), tcoord.data(),
           ecc.data(), mnelnp.data(), melnp.data(), l1.data(), l2.data(), m.data(), melgeo.data(),
           mgetyp.data(), mnt.data(), kMemberBucklingLpu, ierr);
    EXPECT_EQ(ierr, 0);
    return m;
  }
};

class MemberLengths : public TerminalTest {};

TEST_F(MemberLengths, CollinearBeamsThroughPlainNodesShareTheirMember) {
  MemberBucklingFrame f({{0, 0, 0}, {2, 0, 0}, {5, 0, 0}, {9, 0, 0}}, {{1, 2}, {2, 3}, {3, 4}});
  for (double m : f.lengths()) EXPECT_DOUBLE_EQ(m, 9.0);
}

TEST_F(MemberLengths, AKinkOfMoreThanAboutSevenDegreesEndsTheMember) {
  // Two beams of length 1 meeting at angle a: the far ends are 2 cos(a/2)
  // apart, 0.998 of 2 at a = 7.25 degrees.
  for (double deg : {5.0, 7.0, 7.5, 10.0}) {
    const double a = deg * 3.141592653589793 / 180.0;
    MemberBucklingFrame f({{0, 0, 0}, {1, 0, 0}, {1 + std::cos(a), std::sin(a), 0}},
                          {{1, 2}, {2, 3}});
    const std::vector<double> m = f.lengths();
    if (deg < 7.2) {
      EXPECT_NEAR(m[0], 2.0 * std::cos(a / 2.0), 1e-12) << deg;
      EXPECT_NEAR(m[1], m[0], 1e-15) << deg;
    } else {
      EXPECT_NEAR(m[0], 1.0, 1e-12) << deg;
      EXPECT_NEAR(m[1], 1.0, 1e-12) << deg;
    }
  }
}

TEST_F(MemberLengths, PortalCornersJointsAndOtherSectionsEndMembers) {
  // A portal: columns of 12 and a beam of 15 meeting at right angles.
  MemberBucklingFrame portal({{0, 0, 0}, {0, 0, 12}, {15, 0, 12}, {15, 0, 0}},
                             {{1, 2}, {2, 3}, {3, 4}});
  const std::vector<double> m = portal.lengths();
  EXPECT_DOUBLE_EQ(m[0], 12.0);
  EXPECT_DOUBLE_EQ(m[1], 15.0);
  EXPECT_DOUBLE_EQ(m[2], 12.0);

  // A joint of three beams ends the member; so does a section of another type.
  MemberBucklingFrame joint({{0, 0, 0}, {3, 0, 0}, {7, 0, 0}, {3, 4, 0}}, {{1, 2}, {2, 3}, {2, 4}});
  const std::vector<double> j = joint.lengths();
  EXPECT_DOUBLE_EQ(j[0], 3.0);
  EXPECT_DOUBLE_EQ(j[1], 4.0);
  MemberBucklingFrame sections({{0, 0, 0}, {2, 0, 0}, {5, 0, 0}}, {{1, 2}, {2, 3}});
  sections.melgeo[1] = 2;
  sections.mgetyp[1] = 4;
  const std::vector<double> s = sections.lengths();
  EXPECT_DOUBLE_EQ(s[0], 2.0);
  EXPECT_DOUBLE_EQ(s[1], 3.0);
}

TEST_F(MemberLengths, AMarkedNodeEndsTheWalkThere) {
  // Node 3 is marked: the member of beam 1 reaches it (length 5), and beam 2
  // is not recorded on that walk; beam 3 beyond it is measured on its own.
  MemberBucklingFrame f({{0, 0, 0}, {2, 0, 0}, {5, 0, 0}, {9, 0, 0}}, {{1, 2}, {2, 3}, {3, 4}});
  f.mnt[2] = 1;
  const std::vector<double> m = f.lengths();
  EXPECT_DOUBLE_EQ(m[0], 5.0);
  EXPECT_DOUBLE_EQ(m[1], 5.0);
  EXPECT_DOUBLE_EQ(m[2], 4.0);
}

class EulerLoads : public TerminalTest {};

TEST_F(EulerLoads, BeamsGetTheEulerLoadsOfTheirLengthCappedAt1e15) {
  double tcrgeo[20] = {}, tgepa[20] = {};
  tgepa[0] = 0.01, tgepa[2] = 2e-4, tgepa[3] = 5e-5;
  double relpa[14] = {};
  relpa[0] = 12.0, relpa[3] = 2.1e11, relpa[13] = 24.0;
  int ierr = 0;
  EU_BUC(tcrgeo, tgepa, relpa, 1, kMemberBucklingLpu, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_DOUBLE_EQ(relpa[1], kPi2 * 2.1e11 * 2e-4 / 144.0);
  EXPECT_DOUBLE_EQ(relpa[2], kPi2 * 2.1e11 * 5e-5 / 144.0);

  relpa[0] = 1e-4;
  EU_BUC(tcrgeo, tgepa, relpa, 1, kMemberBucklingLpu, ierr);
  EXPECT_EQ(relpa[1], 999999986991104.0);
  EXPECT_EQ(relpa[2], 999999986991104.0);
}

TEST_F(EulerLoads, AnAngleSectionIsReducedByItsFlexuralTorsionalRoots) {
  // An equal-leg angle 100 x 10: shear centre 2.8 from the centroid along
  // both section axes, principal axes taken along the legs.
  double tcrgeo[20] = {}, tgepa[20] = {};
  tgepa[0] = 1.9e-3, tgepa[1] = 6.3e-8, tgepa[2] = 2.8e-6, tgepa[3] = 7.4e-7;
  tgepa[11] = 0.0;
  tcrgeo[8] = 0.0, tcrgeo[9] = 0.0, tcrgeo[10] = 0.028, tcrgeo[11] = 0.028;
  double relpa[14] = {};
  relpa[0] = 1.0, relpa[3] = 2.1e11, relpa[13] = 2.0;
  int ierr = 0;
  EU_BUC(tcrgeo, tgepa, relpa, 5, kMemberBucklingLpu, ierr);
  ASSERT_EQ(ierr, 0);
  const double p3 = kPi2 * 2.1e11 * 2.8e-6, p4 = kPi2 * 2.1e11 * 7.4e-7;
  // The roots of the cubic, found in the test from its own coefficients.
  double record[6] = {};
  BUCPAR(tcrgeo, tgepa, 2.0, 2.1e11, record, kMemberBucklingLpu, ierr);
  const double pem3 = p3 / 4.0, pem4 = p4 / 4.0;
  const double top = static_cast<double>(1.1f) * pem3, h = top / 200.0;
  std::vector<double> roots;
  double prev = POLVAL(record, 0.0);
  for (int k = 1; k <= 200; ++k) {
    const double p = POLVAL(record, k * h);
    if ((prev < 0) != (p < 0)) roots.push_back(k * h);
    prev = p;
  }
  ASSERT_GE(roots.size(), 1u);
  // P4 <= P3: the lower root reduces the z load when below its member load.
  const double mn = roots.size() >= 2 ? std::min(roots[0], roots[1]) : roots[0];
  const double mx = roots.size() >= 2 ? std::max(roots[0], roots[1]) : 2.0 * top;
  const double f4 = mn < pem4 ? pem4 / mn : 1.0, f3 = mx < pem3 ? pem3 / mx : 1.0;
  EXPECT_NEAR(relpa[1], p3 / f3, 1e-6 * p3);
  EXPECT_NEAR(relpa[2], p4 / f4, 1e-6 * p4);
  EXPECT_LT(relpa[2], p4);
}

TEST_F(EulerLoads, RootScanFindsEachSignChangeOnItsGrid) {
  // (x - 1.05)(x - 2.55)(x - 9) scanned over 0..10 in 10 steps.
  const double r1 = 1.05, r2 = 2.55, r3 = 9.0;
  const double record[6] = {3.0, -r1 * r2 * r3, r1 * r2 + r1 * r3 + r2 * r3, -(r1 + r2 + r3), 1.0,
                            10.0};
  double roots[11] = {};
  int n = 0, ierr = 0;
  BUCITR(record, 0.0, 10.0, 10, n, roots, kMemberBucklingLpu, ierr);
  EXPECT_EQ(ierr, 0);
  ASSERT_EQ(n, 3) << roots[0] << " " << roots[1] << " " << roots[2];
  // Each root is the first grid point past its sign change; a root on the
  // grid itself is found there.
  EXPECT_EQ(roots[0], 2.0);
  EXPECT_EQ(roots[1], 3.0);
  EXPECT_EQ(roots[2], 9.0);

  BUCITR(record, 0.0, 10.0, 0, n, roots, kMemberBucklingLpu, ierr);
  EXPECT_EQ(ierr, -1);
}

}  // namespace
}  // namespace zanto
