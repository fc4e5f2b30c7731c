// Node triads of joint-flexibility elements from the current coordinates,
// with their count checks, and spring axes that follow a node's rotation.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/member_axes.h"
#include "model/node_rotation_data.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

// Elements 1 and 2 beams (nodes 2-1 and 1-3), element 3 a joint element of
// nodes 1, 4, 5 whose chord element is element 1.
struct NodeRotationDataJoint {
  std::vector<double> tcoord = {0, 0, 0, 2, 0, 0, 0, 5, 0, 0, 0, 3, 0, 4, 4};
  std::vector<std::int32_t> mnpc = {2, 1, 1, 3, 1, 4, 5};
  std::vector<std::int32_t> mpmnpc = {1, 3, 5, 8};
  std::vector<std::int32_t> mnenod = {3, 3};
  std::vector<std::int32_t> mchelm = {0, 1, 0};
  std::vector<std::int32_t> mnt = std::vector<std::int32_t>(5, 0);
  std::vector<double> trot = std::vector<double>(9 * 4, 7.0);
  int nrot = 4;
  int ipri = 9;
  int ierr = 0;
  void run() {
    ADDROT(1, 3, nrot, mnpc.data(), mpmnpc.data(), mnenod.data(), mchelm.data(), mnt.data(),
           tcoord.data(), trot.data(), ipri, 6, ierr);
  }
  // Row i (1-based) of TROT entry p.
  std::array<double, 3> row(int p, int i) const {
    const double* t = trot.data() + 9 * (p - 1);
    return {t[i - 1], t[i + 2], t[i + 5]};
  }
};

class NodeRotationData : public TerminalTest {};

TEST_F(NodeRotationData, JointTriadsFollowTheCoordinates) {
  NodeRotationDataJoint j;
  j.run();
  EXPECT_EQ(j.ierr, 0);
  EXPECT_EQ(j.ipri, 0);
  // Node 4: x towards the chord's other node 2, z towards node 4.
  EXPECT_EQ(j.row(3, 1), (std::array<double, 3>{1, 0, 0}));
  EXPECT_EQ(j.row(3, 2), (std::array<double, 3>{0, 1, 0}));
  EXPECT_EQ(j.row(3, 3), (std::array<double, 3>{0, 0, 1}));
  // Node 5 at (0, 4, 4): z along (0, 1, 1)/sqrt(2).
  const double r = 1 / std::sqrt(2.0);
  EXPECT_NEAR(j.row(4, 3)[1], r, 1e-15);
  EXPECT_NEAR(j.row(4, 3)[2], r, 1e-15);
  EXPECT_NEAR(j.row(4, 2)[1], r, 1e-15);
  EXPECT_NEAR(j.row(4, 2)[2], -r, 1e-15);
  EXPECT_EQ(j.mnt[3], 3);
  EXPECT_EQ(j.mnt[4], 4);
  EXPECT_EQ(j.mnt[0], 0);
  // The element transformations before them are not touched.
  EXPECT_EQ(j.trot[0], 7.0);
  EXPECT_EQ(j.trot[17], 7.0);
  // A moved node moves its triad at the next call.
  j.tcoord[3 * 3 + 1] = 3.0;  // node 4 to (0, 3, 3)
  j.run();
  EXPECT_NEAR(j.row(3, 3)[1], r, 1e-15);
  EXPECT_EQ(printed(), "");
}

TEST_F(NodeRotationData, JointCountsAndRoom) {
  NodeRotationDataJoint mismatch;
  mismatch.mnenod[1] = 4;
  mismatch.run();
  EXPECT_EQ(mismatch.ierr, -1);
  EXPECT_EQ(printed(),
            "*** ERROR IN ADDROT ***\n"
            "NUMBER OF NODES,(NENOD), PR ELEM MISMATCHES\n"
            "     ELEMENT NO  =        3\n"
            "     NENOD INPUT =        4\n"
            "     NENOD CALC. =        3\n");
  EXPECT_EQ(mismatch.trot[18], 7.0);

  NodeRotationDataJoint small;  // room for one triad only
  small.nrot = 3;
  small.run();
  EXPECT_EQ(small.ierr, -1);
  EXPECT_EQ(small.trot.size(), 36u);
  EXPECT_EQ(small.trot[27], 7.0);

  NodeRotationDataJoint degenerate;  // the chord's other node on top of the first node
  degenerate.tcoord[3] = 0.0;
  degenerate.run();
  EXPECT_EQ(degenerate.ierr, -1);
  EXPECT_EQ(degenerate.mnt[4], 4);  // every triad was attempted
  EXPECT_NE(printed().find("Division by zero"), std::string::npos);
}

TEST_F(NodeRotationData, SpringAxesFollowTheirNode) {
  // Element 1 a type-49 spring following node 2, element 2 one with its
  // own axes, element 3 a beam with a negative MELLOC.
  const std::array<std::int32_t, 3> meltyp = {49, 49, 15};
  const std::array<std::int32_t, 3> melloc = {-2, 1, -2};
  const std::array<double, 12> du = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0.1, -0.2, 0.3};
  const std::array<double, 9> t0 = {0, 1, 0, -1, 0, 0, 0, 0, 1};
  std::array<double, 27> trot;
  for (int e = 0; e < 3; ++e)
    for (int q = 0; q < 9; ++q) trot[9 * e + q] = t0[q];
  int ierr = 0;
  SPRTRA2(3, meltyp.data(), melloc.data(), du.data(), trot.data(), 6, ierr);
  EXPECT_EQ(ierr, 0);
  std::array<double, 9> expected = t0;
  int st = 0;
  ROTRA1(du.data() + 9, expected.data(), 0, 6, st);
  for (int q = 0; q < 9; ++q) {
    EXPECT_EQ(trot[q], expected[q]) << q;
    EXPECT_EQ(trot[9 + q], t0[q]);
    EXPECT_EQ(trot[18 + q], t0[q]);
  }
  EXPECT_NE(trot[0], t0[0]);
}

TEST(NodeRotationIdentities, EveryBlockOfBothArraysBecomesTheIdentity) {
  std::vector<std::int32_t> list(3, 0);
  std::vector<double> a(27, 5.0), b(27, -5.0);
  ROTID3(2, list.data(), a.data(), b.data());
  const std::vector<double> id = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  for (const std::vector<double>* m : {&a, &b}) {
    EXPECT_EQ(std::vector<double>(m->begin(), m->begin() + 9), id);
    EXPECT_EQ(std::vector<double>(m->begin() + 9, m->begin() + 18), id);
    EXPECT_EQ((*m)[18], m == &a ? 5.0 : -5.0);
  }
  EXPECT_EQ(list, (std::vector<std::int32_t>{1, 2, 0}));
  // The same array twice.
  ROTID3(3, list.data(), a.data(), a.data());
  EXPECT_EQ(std::vector<double>(a.begin() + 18, a.end()), id);
}

}  // namespace
}  // namespace zanto
