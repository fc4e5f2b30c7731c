// Coupling blocks of the joint springs: pointers from the springs at each
// joint node, the values read from unit 43 (the values of the JIM records),
// the identity blocks when no values were given, and the refusals.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/joint_spring_blocks.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using IVec = std::vector<std::int32_t>;
using Vec = std::vector<double>;

constexpr int kJointSpring = 491;

// Nodes with their elements (MNELNP, MELNP rows of mxelnp words) and the
// element types.
struct JointSpringBlocksModel {
  int mxelnp = 0;
  IVec mnelnp, melnp, meltyp;
  JointSpringBlocksModel(int nnp, int rows)
      : mxelnp(rows), mnelnp(nnp, 0), melnp(std::size_t(nnp) * rows, 0) {}
  // An element of the type at the nodes listed.
  void add(int type, IVec nodes) {
    meltyp.push_back(type);
    const int e = int(meltyp.size());
    for (int n : nodes) melnp[std::size_t(n - 1) * mxelnp + mnelnp[n - 1]++] = e;
  }
};

class JointSprings : public TerminalTest {
 protected:
  void SetUp() override {
    OpenSpec spec;
    spec.status = OpenStatus::Scratch;
    spec.form = OpenForm::Unformatted;
    ASSERT_EQ(unit_open(kUnitJointCoupling, spec), 0);
  }
  void TearDown() override { unit_close(kUnitJointCoupling); }
  void write(const Vec& values) {
    ASSERT_EQ(unit_write_record(kUnitJointCoupling, values.data(), values.size() * sizeof(double)),
              0);
    ASSERT_EQ(unit_rewind(kUnitJointCoupling), 0);
  }
  struct Blocks {
    IVec mpdiv, mpjim;
    Vec tjim;
    int ierr = 0;
  };
  Blocks jimptr(const JointSpringBlocksModel& m, const IVec& mjntda) {
    const int nj = int(mjntda.size());
    Blocks b{IVec(nj + 1, -9), IVec(nj + 1, -9), Vec(std::size_t(100) * nj, -1.0)};
    JIMPTR(nj, mjntda.data(), b.mpjim.data(), b.tjim.data(), b.mpdiv.data(), m.mxelnp,
           m.mnelnp.data(), m.melnp.data(), m.meltyp.data(), 6, b.ierr);
    return b;
  }
};

TEST_F(JointSprings, ThreeSpringsAtAJoint) {
  // Joint 1 at node 2: three springs and a beam; joint 2 at node 4: a
  // spring listing the node twice; joint 3 at node 5: beams only.
  JointSpringBlocksModel m(5, 4);
  m.add(kJointSpring, {2, 1});
  m.add(15, {2, 3});
  m.add(kJointSpring, {3, 2});
  m.add(kJointSpring, {2, 1});
  m.add(kJointSpring, {4, 4});
  m.add(15, {5, 1});
  Vec values;
  for (int k = 1; k <= 9 + 4 + 2; ++k) values.push_back(0.5 * k);
  write(values);
  const Blocks b = jimptr(m, {2, 4, 5});
  EXPECT_EQ(b.ierr, 0);
  EXPECT_EQ(b.mpdiv, (IVec{1, 4, 6, 6}));
  EXPECT_EQ(b.mpjim, (IVec{1, 10, 14, 14}));
  // 13 values read from the record; the rest of TJIM is untouched.
  for (int k = 1; k <= 13; ++k) EXPECT_EQ(b.tjim[k - 1], 0.5 * k) << k;
  EXPECT_EQ(b.tjim[13], -1.0);
  EXPECT_EQ(printed(), "");
}

TEST_F(JointSprings, JointsWithoutSpringsReadNothing) {
  JointSpringBlocksModel m(2, 2);
  m.add(15, {1, 2});
  // No record on the unit: nothing is read.
  const Blocks b = jimptr(m, {1, 2});
  EXPECT_EQ(b.ierr, 0);
  EXPECT_EQ(b.mpdiv, (IVec{1, 1, 1}));
  EXPECT_EQ(b.mpjim, (IVec{1, 1, 1}));
  EXPECT_EQ(printed(), "");
}

TEST_F(JointSprings, Refusals) {
  // Eleven springs at the one joint need 121 values; TJIM holds 100.
  JointSpringBlocksModel crowded(12, 11);
  for (int n = 2; n <= 12; ++n) crowded.add(kJointSpring, {1, n});
  JointSpringBlocksModel three(4, 3);
  for (int n = 2; n <= 4; ++n) three.add(kJointSpring, {1, n});
  struct Case {
    const char* what;
    const JointSpringBlocksModel& model;
    Vec record;  // empty: no record
    std::string out;
  } const cases[] = {
      {"more than booked", crowded, Vec(121, 1.0),
       "*** ERROR IN JIMPTR ***\n"
       "   Coupling values needed    :        121\n"
       "   Room for coupling values  :        100\n"},
      {"record one value short", three, Vec(8, 1.0),
       "*** ERROR IN JIMPTR ***\n"
       "   Coupling values needed    :          9\n"
       "   Values given with JIM     :          8\n"},
      {"no record", three, Vec{},
       "*** ERROR IN JIMPTR ***\n"
       "   Coupling values needed    :          9\n"
       "   Values given with JIM     :          0\n"},
  };
  for (const Case& c : cases) {
    unit_close(kUnitJointCoupling);
    SetUp();
    if (!c.record.empty()) write(c.record);
    const Blocks b = jimptr(c.model, {1});
    EXPECT_EQ(b.ierr, -1) << c.what;
    EXPECT_EQ(b.tjim, Vec(100, -1.0)) << c.what;
    EXPECT_EQ(printed(), c.out) << c.what;
  }
}

// JIM records without values leave the unit closed: every joint's block is
// the identity (of its own spring count), so that each spring is weakened by
// its own measure alone.
TEST_F(JointSprings, WithoutValuesEveryBlockIsTheIdentity) {
  unit_close(kUnitJointCoupling);
  JointSpringBlocksModel m(6, 3);
  for (int n = 2; n <= 4; ++n) m.add(kJointSpring, {1, n});
  m.add(kJointSpring, {5, 6});
  m.add(15, {6, 2});
  const Blocks b = jimptr(m, {1, 5, 6});
  EXPECT_EQ(b.ierr, 0);
  EXPECT_EQ(b.mpdiv, (IVec{1, 4, 5, 6}));
  EXPECT_EQ(b.mpjim, (IVec{1, 10, 11, 12}));
  const Vec three = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  for (int k = 0; k < 9; ++k) EXPECT_EQ(b.tjim[k], three[k]) << k;
  EXPECT_EQ(b.tjim[9], 1.0);   // joint 2: its one spring
  EXPECT_EQ(b.tjim[10], 1.0);  // joint 3: the spring that ends at node 6
  EXPECT_EQ(b.tjim[11], -1.0);
  EXPECT_EQ(printed(), "");
}

}  // namespace
}  // namespace zanto
