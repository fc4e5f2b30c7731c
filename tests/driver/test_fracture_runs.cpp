// Member fracture during a static run, end to end on the decks of
// tests/fixtures/accidental: a user fracture record (type 2, combination 1
// at load level 0.5) fractures a pipe cantilever; with "MxFraRep" 0 the run
// stops at the first fracture, by default the fractured member's forces are
// released in a load step of their own and the loading goes on.
#include <gtest/gtest.h>

#include <string>

#include "support/program_run.h"
#include "support/test_paths.h"

namespace {

class FractureRuns : public zanto::ProgramRunTest {
 protected:
  zanto::ProgramRun run_deck(const std::string& name) {
    const std::string deck = std::string(ZANTO_FIXTURES) + "/accidental/" + name;
    return run("4", deck + "_control\n" + deck + "_structure\n\nrun\n");
  }
};

TEST_F(FractureRuns, FirstFractureStopsTheRunWhenNoRepeatIsAllowed) {
  const zanto::ProgramRun r = run_deck("fracture");
  EXPECT_EQ(r.status, 0) << r.terminal;
  // The fracture is logged in the step of level 0.5 and ends the run there.
  EXPECT_NE(r.print_file.find("Fracture at midspan"), std::string::npos) << r.print_file;
  EXPECT_NE(r.terminal.find("     1     2      0.500"), std::string::npos) << r.terminal;
  EXPECT_NE(r.terminal.find("1   FRACT    MID"), std::string::npos) << r.terminal;
  EXPECT_NE(r.terminal.find("Run ended: fracture failure; last step     2, load level  5.0000E-01"),
            std::string::npos)
      << r.terminal;
  EXPECT_NE(r.terminal.find("F R A C T U R E                 F A I L U R E"), std::string::npos);
  EXPECT_EQ(r.terminal.find("0.750"), std::string::npos) << r.terminal;
}

TEST_F(FractureRuns, ReleaseStepFollowsTheFractureAndTheLoadingGoesOn) {
  const zanto::ProgramRun r = run_deck("release");
  EXPECT_EQ(r.status, 0) << r.terminal;
  const std::string& t = r.terminal;
  const std::size_t fracture = t.find("1   FRACT    MID");
  ASSERT_NE(fracture, std::string::npos) << t;
  EXPECT_NE(r.print_file.find("Fracture at midspan"), std::string::npos);
  // The release entry: a combination of its own (3, after the model's two),
  // five steps of 0.2 up to level 1, then combination 1 goes on from 0.75.
  std::size_t at = fracture;
  for (const char* row : {"     3     1      0.200", "     3     2      0.400",
                          "     3     5      1.000", "     1     3      0.750",
                          "     1     4      1.000"}) {
    at = t.find(row, at);
    ASSERT_NE(at, std::string::npos) << row << "\n" << t;
  }
  EXPECT_NE(t.find("REMOVING FORCES IN FRACTURED ELEMENT(S)"), std::string::npos);
  EXPECT_NE(t.find("Run ended: the largest load level of the load history is reached"),
            std::string::npos);
  EXPECT_NE(t.find("A N A L Y S I S    C O M P L E T E D"), std::string::npos);
  // The second member is never reported fractured.
  EXPECT_EQ(t.find("2   FRACT"), std::string::npos);
}

}  // namespace
