// A pushover of a small jacket whose braces meet the legs in code joint
// springs: the joints yield on the way, every step reaches equilibrium at
// its first try, the base shear balances the push, and the run ends at the
// largest load level of its load history.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>

#include "support/program_run.h"
#include "support/test_paths.h"

namespace {

class JacketJointRuns : public zanto::ProgramRunTest {};

TEST_F(JacketJointRuns, PushoverWithYieldingJointsKeepsEveryStepInEquilibrium) {
  const std::string fixtures = std::string(ZANTO_FIXTURES) + "/joints/";
  const zanto::ProgramRun r =
      run("4", fixtures + "jacket_joints_control\n" + fixtures + "jacket_joints_structure\n\nrun\n");
  ASSERT_EQ(r.status, 0) << r.terminal;
  EXPECT_NE(r.print_file.find(" Run ended: the largest load level of the load history is reached"),
            std::string::npos)
      << r.terminal;
  // Joint springs yield before the end, and no step is taken again.
  EXPECT_NE(r.print_file.find("Yield at joint"), std::string::npos);
  EXPECT_EQ(r.print_file.find("taken again"), std::string::npos) << r.terminal;
  EXPECT_EQ(r.print_file.find("NO EQUILIBRIUM"), std::string::npos);
  // Statics: the push is 4 x 0.25E+06 N per unit of load level in X on the
  // top nodes; at the last step (level 44) the base reactions in X sum to
  // minus the push.
  const std::string level_label = "New load level                         =";
  const std::size_t level_at = r.print_file.rfind(level_label);
  ASSERT_NE(level_at, std::string::npos);
  const double level = std::stod(r.print_file.substr(level_at + level_label.size(), 16));
  EXPECT_NEAR(level, 44.0, 1e-6);
  const std::size_t total_at = r.print_file.find("TOTAL:", level_at);
  ASSERT_NE(total_at, std::string::npos);
  const double base_shear = std::stod(r.print_file.substr(total_at + 6, 20));
  const double push = level * 4.0 * 0.25e6;
  EXPECT_NEAR(base_shear, -push, 1e-3 * push);
}

}  // namespace
