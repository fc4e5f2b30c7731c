// Joint classification of a step on a booked model without joint
// connections: nothing at all when the classification is switched off, the
// title and step block otherwise, with the scratch record array released.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/model_array_access.h"
#include "joints/joint_classification.h"
#include "support/element_model.h"

namespace zanto {
namespace {

class JointClassificationDriver : public ElementModel {
 protected:
  void adjust_sizes(ModelSizes& s) override { s.NJOINT = 2; }
};

// Two joints at node 2 on the chord elements 1 (nodes 1, 2) and 2 (nodes 2,
// 3): joint 1 with the brace element 3, joint 2 with the brace elements 3
// and 4, each joint record 3 words, the brace element numbers, 40 values per
// brace row and 30 joint values. Connections 1 and 3 lie at joint 1 (joint
// form `form1`), 2 and 4 at joint 2 (form 3, formulation code -5, which
// has no capacity routine and stores no entries: a record of 25 reals each).
class JointClassificationChain : public JointClassificationDriver {
 protected:
  static constexpr int kNv = 40;
  static constexpr int kJoint1Words = 3 + 1 + kNv + 30;
  static constexpr int kJoint2Words = 3 + 2 + 2 * kNv + 30;

  void build_joints(int form1, int joint_of_first = 1) {
    build({{15, 0, {1, 2}}, {15, 0, {2, 3}}, {15, 0, {2, 4}}, {15, 0, {2, 5}}},
          {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {1, 1, 0}, {0, 1, 0}}, 1,
          {{"nConnect", 4}, {"NwMJCD", 20}, {"NwTJPD", kJoint1Words + kJoint2Words}});
    put("JntClass", 1);
    put("nConnect", 4);
    const std::int32_t mjcd[] = {joint_of_first, 2, 3, 1, -5,  //
                                 2, 2, 3, 1, -5,  //
                                 1, 2, 3, 1, -5,  //
                                 2, 2, 4, 2, -5};
    for (int k = 0; k < 20; ++k) ints("MJCD")[k] = mjcd[k];
    for (int i = 0; i <= 4; ++i) ints("MPMJCD")[i] = 1 + 5 * i;
    ints("MPTJPD")[0] = 1;
    ints("MPTJPD")[1] = 1 + kJoint1Words;
    ints("MPTJPD")[2] = 1 + kJoint1Words + kJoint2Words;
    ints("MJNTFORM")[0] = form1;
    ints("MJNTFORM")[1] = 3;
    joint(reals("TJPD"), 1);
    joint(reals("TJPD") + kJoint1Words, 2);
    for (int k = 0; k < 40; ++k) reals("SCALEJNT")[k] = 1.0;
    element_vector("TFLE", 3)[0] = -100.0;  // brace forces 100 and -100
    element_vector("TFLE", 4)[0] = 100.0;
  }

  // A joint record of nb braces (elements 3, 4, ...) at 45 degrees, d 0.5,
  // t 0.02 on a chord D 1, T 0.04, yield 355.
  static void joint(double* t, int nb) {
    t[0] = 1.0;
    t[1] = nb;
    t[2] = kNv;
    for (int k = 1; k <= nb; ++k) {
      t[2 + k] = 2 + k;
      double* row = t + 3 + nb + (k - 1) * kNv;
      row[0] = 0.5;
      row[1] = 0.02;
      row[2] = 3.141592653589793 / 4;
      row[3] = 2.0 * (k - 1);
      row[4] = 1.0;
      row[7] = 355.0;
      row[8] = 2.1e5;
      row[18] = -9999.9;
      row[30] = 1.0;
    }
    double* jv = t + 3 + nb + nb * kNv;
    jv[0] = 1.0, jv[1] = 0.04, jv[2] = 355.0, jv[6] = 1e9, jv[7] = 1e9;
    jv[8] = 1, jv[9] = 1.0, jv[10] = 2, jv[12] = -1.0, jv[13] = 355.0;
  }
};

// Connections of joints whose form is 0, 1 or 2 get empty records, also the
// first one; the records of the classified ones follow each other without
// gaps (25 reals for a record without entries).
TEST_F(JointClassificationChain, SkippedJointsGetEmptyRecordsInTheChain) {
  for (const int form : {0, 1, 2}) {
    build_joints(form);
    int ierr = 0;
    Jnt_Class00(iw(), rw(), kLpu, ierr, 1, 1, 1.0, 0, "");
    EXPECT_EQ(ierr, 0) << form;
    const std::int32_t* mptjcr = ints("MPTJCR");
    EXPECT_EQ(std::vector<int>(mptjcr, mptjcr + 5), (std::vector<int>{1, 1, 26, 26, 51}))
        << form;
    ModelArrays m(iw(), rw(), kLpu);
    EXPECT_FALSE(m.booked("TJCR")) << form;
  }
}

// A classified joint (form 3) stores records for all four connections.
TEST_F(JointClassificationChain, EveryConnectionOfClassifiedJointsHasARecord) {
  build_joints(3);
  int ierr = 0;
  Jnt_Class00(iw(), rw(), kLpu, ierr, 1, 1, 1.0, 0, "");
  EXPECT_EQ(ierr, 0);
  const std::int32_t* mptjcr = ints("MPTJCR");
  EXPECT_EQ(std::vector<int>(mptjcr, mptjcr + 5), (std::vector<int>{1, 26, 51, 76, 101}));
}

// A connection record naming no joint stops the classification with the
// message naming the connection; the status drops by one.
TEST_F(JointClassificationChain, RottenJointNumberFails) {
  build_joints(3, 0);
  int ierr = 2;
  Jnt_Class00(iw(), rw(), kLpu, ierr, 1, 1, 1.0, 0, "");
  EXPECT_EQ(ierr, 1);
  const std::string out = printed();
  EXPECT_NE(out.find(" *** Error in Jnt_Class00 ** \n"
                     " Rotten iJoint :                 0\n"
                     " Connect no    =                 1\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("\n\n  *** ERROR IN ROUTINE Jnt_Class00 ***\n\n\n"), std::string::npos)
      << out;
}

TEST_F(JointClassificationDriver, SwitchedOffDoesNothing) {
  build({{15, 0, {1, 2}}}, {{0, 0, 0}, {1, 0, 0}});
  put("JntClass", 0);
  int ierr = 3;
  Jnt_Class00(iw(), rw(), kLpu, ierr, 1, 1, 1.0, 0, "");
  EXPECT_EQ(ierr, 3);
  EXPECT_EQ(printed(), "");
  ModelArrays m(iw(), rw(), kLpu);
  EXPECT_FALSE(m.booked("TJCR"));
}

TEST_F(JointClassificationDriver, WithoutConnectionsPrintsTheStepBlock) {
  build({{15, 0, {1, 2}}}, {{0, 0, 0}, {1, 0, 0}});
  put("JntClass", 2);
  put("nConnect", 0);
  int ierr = 0;
  Jnt_Class00(iw(), rw(), kLpu, ierr, 3, 4, 0.5, 0, "");
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(printed(),
            "\n\n     -----     J O I N T   C L A S S I F I C A T I O N      -----\n\n"
            "               ZANTO load combination no              =        3\n"
            "               Load step no                           =        4\n"
            "               Load level                             =    0.500\n");
  ModelArrays m(iw(), rw(), kLpu);
  EXPECT_FALSE(m.booked("TJCR"));
}

}  // namespace
}  // namespace zanto
