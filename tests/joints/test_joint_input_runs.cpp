// Runs of the program on a frame with a tubular joint: a joint input that
// names an element missing from the model ends the model input with the
// joint input's report; a sound joint input is read and the run stops by
// name where the joint expansion is not available yet.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "support/program_run.h"
#include "support/test_paths.h"

namespace {

class JointInputRuns : public zanto::ProgramRunTest {
 protected:
  std::string fixture(const std::string& name) {
    std::ifstream in(std::string(ZANTO_FIXTURES) + "/joints/" + name);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  zanto::ProgramRun run_deck(const std::string& structure) {
    std::ofstream(dir_ / "joint.fem") << structure;
    const std::string control = std::string(ZANTO_FIXTURES) + "/joints/joint_frame_control";
    return run("4", control + "\njoint\n\nrun\n");
  }
};

TEST_F(JointInputRuns, MissingChordEndsTheModelInput) {
  std::string deck = fixture("joint_frame_structure.fem");
  const std::string joint = "CHJOINT  2    1    2";
  const std::size_t at = deck.find(joint);
  ASSERT_NE(at, std::string::npos);
  deck.replace(at, joint.size(), "CHJOINT  2    9    2");
  const zanto::ProgramRun r = run_deck(deck);
  EXPECT_NE(r.status, 0);
  const std::string report =
      "  *** ERROR IN PROJNT ***\n"
      "\n"
      "   Error during read of \"CHJOINT\" input \n"
      "   Incorrect chord-1 for joint specification:          1\n"
      "   Input element number (external no)       :          9\n";
  const std::size_t pos = r.print_file.find(report);
  ASSERT_NE(pos, std::string::npos) << r.print_file;
  EXPECT_NE(r.print_file.find("Error return from routine  -INPPRO  -", pos), std::string::npos);
}

TEST_F(JointInputRuns, SoundJointInputStopsAtTheJointExpansion) {
  const zanto::ProgramRun r = run_deck(fixture("joint_frame_structure.fem"));
  EXPECT_NE(r.status, 0);
  EXPECT_EQ(r.print_file.find("ERROR IN PROJNT"), std::string::npos) << r.print_file;
  EXPECT_NE(r.print_file.find("JNTEXP is not available in this build"), std::string::npos)
      << r.print_file;
  EXPECT_NE(r.print_file.find("Error return from routine  -INPPRO  -"), std::string::npos);
}

}  // namespace
