// Joint classification of a step on a booked model without joint
// connections: nothing at all when the classification is switched off, the
// title and step block otherwise, with the scratch record array released.
#include <gtest/gtest.h>

#include <string>

#include "data/model_array_access.h"
#include "joints/joint_classification.h"
#include "support/element_model.h"

namespace zanto {
namespace {

class JointClassificationDriver : public ElementModel {};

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
