// The built program on jacket decks with wave and current load cases
// (tests/fixtures/waves): the input processing builds the records and the
// special data of the Airy, Stokes and stream-function waves, and a current
// load case is printed with its profile.
#include <gtest/gtest.h>

#include <string>

#include "support/program_run.h"
#include "support/test_paths.h"

namespace zanto {
namespace {

class WaveInputRuns : public ProgramRunTest {
 protected:
  static std::string answers(const std::string& name) {
    const std::string deck = std::string(ZANTO_FIXTURES) + "/waves/" + name;
    return deck + "_control\n" + deck + "_structure\n\nrun\n";
  }
};

TEST_F(WaveInputRuns, WavesAndCurrentPassTheInputProcessing) {
  const ProgramRun r = run("4", answers("jacket"));
  EXPECT_NE(r.terminal.find("Required special Data space for Wave Load   2:     30"),
            std::string::npos);
  EXPECT_NE(r.terminal.find("Required special Data space for Wave Load   4:   1681"),
            std::string::npos);
  EXPECT_NE(r.terminal.find("No Special Data generated   for Wave Load   1"), std::string::npos);
  EXPECT_NE(r.terminal.find("Special Data generated for Stoke 5th order "), std::string::npos);
  EXPECT_NE(r.terminal.find("Special Data generated for Stream Function Wave "),
            std::string::npos);
  EXPECT_EQ(r.print_file.find("Error return from routine  -INPPRO"), std::string::npos)
      << r.print_file;
  EXPECT_EQ(r.print_file.find("*** ERROR IN Pro_"), std::string::npos) << r.print_file;
}

TEST_F(WaveInputRuns, CurrentLoadCaseIsPrinted) {
  const ProgramRun r = run("4", answers("current"));
  EXPECT_EQ(r.status, 0) << r.print_file;
  for (const char* line : {
           "              2   Currnt     1.2           90           0.00   30.00\n",
           "                                                        0.00    1.00\n",
           "                                                      -30.00    0.50\n",
           "            ****** Current Blockage Factor     = 1.00 *****\n",
           "            --   Z_coord for Bottom         :    -30.0   --\n",
       }) {
    EXPECT_NE(r.print_file.find(line), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace zanto
