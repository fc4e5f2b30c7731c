// Joint connection results after a converged step: a model without joint
// connections has nothing to store; connections the arrays were not booked
// for are refused.
#include <gtest/gtest.h>

#include <string>

#include "joints/joint_results.h"
#include "support/element_model.h"

namespace zanto {
namespace {

class JointResults : public ElementModel {};

TEST_F(JointResults, WithoutConnectionsNothingIsStoredAndTheStatusStays) {
  build({{15, 0, {1, 2}}}, {{0, 0, 0}, {1, 0, 0}});
  for (const int nconnect : {0, -1}) {
    put("nConnect", nconnect);
    int ierr = 3;
    Jnt_Res00(iw(), rw(), kLpu, ierr);
    EXPECT_EQ(ierr, 3) << nconnect;
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(JointResults, ConnectionsBeyondTheBookedRecordsAreRefused) {
  build({{15, 0, {1, 2}}}, {{0, 0, 0}, {1, 0, 0}});
  put("nConnect", 1);  // the arrays were booked for none
  int ierr = 0;
  Jnt_Res00(iw(), rw(), kLpu, ierr);
  EXPECT_EQ(ierr, -1);
  const std::string out = printed();
  EXPECT_NE(out.find("*** ERROR IN Jnt_Res00 ***"), std::string::npos) << out;
}

}  // namespace
}  // namespace zanto
