// The direction of the load after a step whose load does no work, end to
// end on the deck of tests/fixtures/load_direction: a tube heated between
// held ends against a cold one fails at its limit temperature (500 degrees
// C, level 0.706), its force is released in a load combination of its own,
// and the heating goes on. The fractured tube's temperature load no longer
// loads the structure: the next step of the heating carries only the
// round-off of the element corrections. Its current stiffness, the
// reference work over that round-off, read as a spring-back: the heating
// went one step back (to 0.657) with the stiffness printed in asterisks.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/test_paths.h"

namespace {

class LoadDirectionRuns : public zanto::ProgramRunTest {};

// The (load level, current stiffness text) of every printed step.
std::vector<std::pair<double, std::string>> printed_steps(const std::string& print) {
  std::vector<std::pair<double, std::string>> out;
  const std::regex level(R"(New load level\s+=\s+(\S+)\s*\n\s*\n\s*Current stiffness parameter\s+=\s+(\S+))");
  for (auto it = std::sregex_iterator(print.begin(), print.end(), level);
       it != std::sregex_iterator(); ++it)
    out.emplace_back(std::stod((*it)[1].str()), (*it)[2].str());
  return out;
}

TEST_F(LoadDirectionRuns, HeatingGoesOnAfterTheReleaseOfAFracturedTube) {
  const std::string dir = std::string(ZANTO_FIXTURES) + "/load_direction/";
  const zanto::ProgramRun r =
      run("4", dir + "heated_tube_control\n" + dir + "heated_tube_structure\n\nrun\n");
  ASSERT_EQ(r.status, 0) << r.terminal;
  const auto steps = printed_steps(r.print_file);
  // 14 steps of 0.05 to 0.700, the step scaled to the limit (500 C: level
  // 480 / 680 = 0.706), the least step to 0.707, the five release steps
  // (0.2 to 1.0), then the heating on from 0.707 in steps of 0.05.
  ASSERT_GE(steps.size(), 23u) << r.print_file;
  const double limit = 480.0 / 680.0;
  EXPECT_NEAR(steps[14].first, limit, 1e-3);
  for (int k = 16; k < 21; ++k) EXPECT_NEAR(steps[k].first, 0.2 * (k - 15), 1e-3);
  EXPECT_NEAR(steps[21].first, 0.707 + 0.05, 1.5e-3);
  EXPECT_NEAR(steps[22].first, 0.707 + 0.10, 1.5e-3);
  for (const auto& s : steps) EXPECT_EQ(s.second.find('*'), std::string::npos) << s.first;
  // The heating reaches its last level, 1.0, in 6 steps after the release.
  EXPECT_EQ(steps.size(), 27u);
  EXPECT_NEAR(steps.back().first, 1.0, 1e-3);
  EXPECT_NE(r.print_file.find("Run ended: the largest load level of the load history is reached"),
            std::string::npos);
}

}  // namespace
