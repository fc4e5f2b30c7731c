// Transformations of spring-like elements: taken over from a master beam at
// a node, from a main beam, kept or refused when no master is found, the
// identity for bearings and short elements, and the step update.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/element_transformations.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

constexpr int kElementTransformationsLpu = kUnitTerminalOut;

// Beam 1 (nodes 1-2) and beam 2 (nodes 4-5); element 3 of the type given
// between nodes 2 and 3 (node 3 at node 2's place, or 1 away when apart).
struct Springs {
  std::vector<std::int32_t> mnpc{1, 2, 4, 5, 2, 3}, mpmnpc{1, 3, 5, 7}, meltyp{15, 15, 494},
      meltrans{0, 0, 0}, melex{101, 102, 103}, mnpex{11, 12, 13, 14, 15}, melloc{0, 0, 0, 0};
  std::vector<double> tcoord{0, 0, 0, 1, 0, 0, 1, 0, 0, 5, 0, 0, 6, 0, 0}, zloc{0, 0, 1};
  std::vector<double> t = std::vector<double>(27, 0.0);
  explicit Springs(int type, bool apart = false) {
    meltyp[2] = type;
    if (apart) tcoord[6] = 2.0;
    for (int k = 0; k < 9; ++k) {
      t[k] = 1.0 + k;       // beam 1
      t[9 + k] = 20.0 + k;  // beam 2
      t[18 + k] = -1.0;     // the spring
    }
  }
  std::vector<double> spring() const { return {t.begin() + 18, t.end()}; }
  std::vector<double> beam(int b) const { return {t.begin() + 9 * (b - 1), t.begin() + 9 * b}; }
  int init() {
    int ierr = 0;
    Init_ElmTrans(3, mnpc.data(), mpmnpc.data(), t.data(), meltrans.data(), meltyp.data(),
                  melex.data(), mnpex.data(), tcoord.data(), kElementTransformationsLpu, ierr);
    return ierr;
  }
};

const std::vector<double> kUnchanged(9, -1.0);
const std::vector<double> kIdentity{1, 0, 0, 0, 1, 0, 0, 0, 1};

class ElementTransformations : public TerminalTest {};

TEST_F(ElementTransformations, SpringsTakeTheAxesOfTheirMaster) {
  struct Case {
    int type, rule;
    bool apart;
    int master;  // 0: unchanged
    bool reversed = false;  // the spring from node 3 to node 2
  };
  const Case cases[] = {
      {494, -1, false, 1},   // own end 1 is node 2, where beam 1 is
      {49, 2, false, 1},     // global node 2
      {111, 3, false, 1, true},  // node 3 has no beam: the spring's second node has
      {111, 3, false, 0},        // neither node 3 nor the second node (3) has one
      {494, -2, true, 0},    // own end 2 without a beam, nodes apart: kept
      {498, 0, false, 0},    // no rule
      {18, -1, false, 0},    // a type without the master search
      {495, -999, false, 0}, // mean rotation: no master
  };
  for (const Case& c : cases) {
    Springs s(c.type, c.apart);
    if (c.reversed) std::swap(s.mnpc[4], s.mnpc[5]);
    s.meltrans[2] = c.rule;
    EXPECT_EQ(s.init(), 0) << c.type << " " << c.rule;
    EXPECT_EQ(s.spring(), c.master == 0 ? kUnchanged : s.beam(c.master)) << c.type << " " << c.rule;
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(ElementTransformations, AMainBeamRuleFollowsTheSharedNode) {
  Springs s(494);
  s.meltrans[2] = -1000001;
  EXPECT_EQ(s.init(), 0);
  EXPECT_EQ(s.spring(), s.beam(1));
  EXPECT_EQ(s.meltrans[2], 2);
  // Beam 2 shares no node with the spring; the spring itself is no main beam.
  for (int rule : {-1000002, -1000003}) {
    Springs bad(494);
    bad.meltrans[2] = rule;
    EXPECT_EQ(bad.init(), -1);
    EXPECT_EQ(printed(),
              "*** ERROR IN Init_ElmTrans        ***\n*** OOps, I did it again... ***\n");
  }
}

TEST_F(ElementTransformations, AZeroLengthSpringWithoutAMasterIsRefused) {
  Springs s(494);
  s.meltrans[2] = -2;
  EXPECT_EQ(s.init(), -1);
  EXPECT_EQ(printed(),
            "*** ERROR IN Init_ElmTrans        ***\n"
            " No Master Elements Found For Elem :        103\n"
            " Specified Local Spring Element End:          2\n"
            " Found  Node                       :         13\n");
}

TEST_F(ElementTransformations, BearingsAndShortElementsGetTheIdentity) {
  Springs bearing(495);
  int ierr = 0;
  Init_ElmTrans_2(3, bearing.mnpc.data(), bearing.mpmnpc.data(), bearing.t.data(),
                  bearing.meltrans.data(), bearing.meltyp.data(), bearing.melex.data(),
                  bearing.mnpex.data(), bearing.tcoord.data(), kElementTransformationsLpu, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(bearing.spring(), kIdentity);
  // Without a bearing nothing is done, not even the master search.
  Springs spring(494);
  spring.meltrans[2] = -1;
  Init_ElmTrans_2(3, spring.mnpc.data(), spring.mpmnpc.data(), spring.t.data(),
                  spring.meltrans.data(), spring.meltyp.data(), spring.melex.data(),
                  spring.mnpex.data(), spring.tcoord.data(), kElementTransformationsLpu, ierr);
  EXPECT_EQ(spring.spring(), kUnchanged);

  for (bool apart : {false, true}) {
    Springs body(112, apart);
    Init_ElmTrans_3(3, body.mnpc.data(), body.mpmnpc.data(), body.t.data(), body.melloc.data(),
                    body.meltyp.data(), body.melex.data(), body.mnpex.data(), body.tcoord.data(),
                    body.zloc.data(), kElementTransformationsLpu, ierr);
    EXPECT_EQ(ierr, 0);
    // Apart: x along the segment (global x), z towards global z.
    EXPECT_EQ(body.spring(), kIdentity) << apart;
    EXPECT_EQ(body.beam(1)[0], 1.0);
  }
}

TEST_F(ElementTransformations, TheStepUpdateTurnsTheStartAxesWithTheNodeRotation) {
  Springs s(494);
  std::vector<std::int32_t> rules{0, 0, -2};
  std::vector<double> rot(45, 0.0);
  for (int n = 0; n < 5; ++n)
    for (int k : {0, 4, 8}) rot[9 * n + k] = 1.0;
  std::vector<double> trot(27, 7.0);
  int ierr = 0;
  Update_ElmTrans00(3, s.mnpc.data(), s.mpmnpc.data(), s.t.data(), rot.data(), trot.data(),
                    rules.data(), kElementTransformationsLpu, ierr);
  EXPECT_EQ(std::vector<double>(trot.begin() + 18, trot.end()), s.spring());
  EXPECT_EQ(trot[0], 7.0);
  // A quarter turn about z at node 3: T = T0 R.
  const double r[9] = {0, 1, 0, -1, 0, 0, 0, 0, 1};
  for (int k = 0; k < 9; ++k) rot[18 + k] = r[k];
  for (int k = 0; k < 9; ++k) s.t[18 + k] = kIdentity[k];
  Update_ElmTrans00(3, s.mnpc.data(), s.mpmnpc.data(), s.t.data(), rot.data(), trot.data(),
                    rules.data(), kElementTransformationsLpu, ierr);
  EXPECT_EQ(std::vector<double>(trot.begin() + 18, trot.end()), std::vector<double>(r, r + 9));
  EXPECT_EQ(ierr, 0);
}

TEST_F(ElementTransformations, TheStepUpdateRefusesARuleWithoutNodeRotations) {
  Springs s(494);
  std::vector<double> trot(27, 7.0);
  int ierr = 0;
  // No rule: nothing to do, no rotations needed.
  std::vector<std::int32_t> none{0, 0, 0};
  Update_ElmTrans00(3, s.mnpc.data(), s.mpmnpc.data(), s.t.data(), nullptr, trot.data(),
                    none.data(), kElementTransformationsLpu, ierr);
  EXPECT_EQ(ierr, 0);
  // A rule but no rotations (or no start axes): refused, the axes untouched.
  std::vector<std::int32_t> rules{0, 0, -2};
  std::vector<double> rot(45, 0.0);
  Update_ElmTrans00(3, s.mnpc.data(), s.mpmnpc.data(), s.t.data(), nullptr, trot.data(),
                    rules.data(), kElementTransformationsLpu, ierr);
  EXPECT_EQ(ierr, -1);
  ierr = 0;
  Update_ElmTrans00(3, s.mnpc.data(), s.mpmnpc.data(), nullptr, rot.data(), trot.data(),
                    rules.data(), kElementTransformationsLpu, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(trot, std::vector<double>(27, 7.0));
}

}  // namespace
}  // namespace zanto
