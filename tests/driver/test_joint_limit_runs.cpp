// The end of a pushover at the limit of the joint formulation, end to end
// on the deck of tests/fixtures/joint_limit: a T joint of API joint
// springs, its brace pushed into the chord past the joint's peak while a
// soft bar holds the brace end, until the joint has shortened past 0.9 of
// its compression curve's last deformation (half the chord diameter,
// 0.2 m). The joint has failed past the structure's peak: the run ends
// there by its own reason and exit 0 (it ended with an element error and
// exit 255, without the "Run ended:" line).
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "support/program_run.h"
#include "support/test_paths.h"

namespace {

class JointLimitRuns : public zanto::ProgramRunTest {};

TEST_F(JointLimitRuns, CrushedJointPastThePeakEndsThePushover) {
  const std::string dir = std::string(ZANTO_FIXTURES) + "/joint_limit/";
  const zanto::ProgramRun r =
      run("4", dir + "crushed_joint_control\n" + dir + "crushed_joint_structure\n\nrun\n");
  EXPECT_EQ(r.status, 0) << r.terminal;
  EXPECT_NE(r.print_file.find("JOINT ALGORITHM LIMIT"), std::string::npos);
  // The joint's shortening when the limit is met lies past 0.9 x 0.5 D.
  std::smatch m;
  ASSERT_TRUE(std::regex_search(r.print_file, m, std::regex(R"(Joint deformation =\s*(\S+))")));
  EXPECT_LT(std::stod(m[1].str()), -0.9 * 0.5 * 0.4);
  const std::regex end(
      R"( Run ended: a joint reaches the limit of its formulation past the peak \(joint       2, brace       3\); last step\s+(\d+), load level\s+(\S+); peak load level\s+(\S+) at step\s+(\d+))");
  ASSERT_TRUE(std::regex_search(r.print_file, m, end)) << r.print_file.substr(
      r.print_file.size() > 3000 ? r.print_file.size() - 3000 : 0);
  EXPECT_TRUE(std::regex_search(r.terminal, end));
  // The last step lies on the falling branch, well below the peak.
  EXPECT_LT(std::stod(m[2].str()), 0.9 * std::stod(m[3].str()));
  EXPECT_GT(std::stoi(m[1].str()), std::stoi(m[4].str()));
  EXPECT_NE(r.print_file.find("Z A N T O    A N A L Y S I S    C O M P L E T E D"),
            std::string::npos);
}

}  // namespace
