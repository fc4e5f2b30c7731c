// Member fracture during a static run, end to end on the decks of
// tests/fixtures/accidental: a user fracture record (type 2, combination 1
// at load level 0.5) fractures a pipe cantilever; with "MxFraRep" 0 the run
// stops at the first fracture, by default the fractured member's forces are
// released in a load step of their own and the loading goes on, with or
// without equilibrium iterations.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/results_file_reader.h"
#include "support/test_paths.h"

namespace {

class FractureRuns : public zanto::ProgramRunTest {
 protected:
  zanto::ProgramRun run_deck(const std::string& name) {
    return run_decks(name + "_control", name + "_structure");
  }
  zanto::ProgramRun run_decks(const std::string& control, const std::string& structure) {
    const std::string dir = std::string(ZANTO_FIXTURES) + "/accidental/";
    return run("4", dir + control + "\n" + dir + structure + "\n\nrun\n");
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

TEST_F(FractureRuns, FractureThatLeavesAMechanismEndsAtTheLevelReached) {
  // The bar force is 100 kN a level: 450 kN at level 4.5 stays below the
  // limit of 474 kN, 500 kN at level 5.0 passes it, so the bar fractures in
  // the step to 5.0 (step 10). Its release leaves node 3 held by nothing:
  // the release step's equations are singular, and the end line names the
  // last accepted step and its level, 5.0 (it used to print 0).
  const zanto::ProgramRun r = run_deck("lone_bar");
  EXPECT_NE(r.status, 0);
  const std::string line =
      " Run ended: the equations are singular: the structure can move freely; last step    10, "
      "load level  5.0000E+00";
  EXPECT_NE(r.print_file.find(line), std::string::npos) << r.terminal;
  EXPECT_NE(r.terminal.find(line), std::string::npos) << r.terminal;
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

// The twin bars of twin_structure (two equal tubes 0.5 m apart joined by a
// stiff cross beam pulled at its middle by P0 = 100 kN a load level) with
// equilibrium iterations. By hand: each bar carries P0 * level / 2 until
// bar 1 passes its limit 474 kN, at level 9.48, so it fractures in the step
// to 9.5; its release step goes from 0 to 1 like any other entry, and from
// then on bar 2 alone carries the whole load, P0 * level (statics: the
// fractured bar carries nothing), up to 2 MN at level 20.
TEST_F(FractureRuns, IteratedRunReleasesTheFracturedBarAndGoesOn) {
  using namespace zanto::results_reader;
  const zanto::ProgramRun r = run_decks("twin_iterated_control", "twin_structure");
  ASSERT_EQ(r.status, 0) << r.terminal;
  const std::string& t = r.terminal;
  EXPECT_EQ(t.find("ERROR"), std::string::npos) << t;
  const std::size_t fracture = t.find("1   FRACT    MID");
  ASSERT_NE(fracture, std::string::npos) << t;
  EXPECT_NE(t.rfind("     1    19      9.500", fracture), std::string::npos) << t;
  // One fracture only: bar 2 is never reported fractured.
  EXPECT_EQ(t.find("FRACT    ", fracture + 5), std::string::npos) << t;
  EXPECT_EQ(t.find("2   FRACT"), std::string::npos) << t;
  EXPECT_NE(t.find("REMOVING FORCES IN FRACTURED ELEMENT(S)", fracture), std::string::npos);
  EXPECT_NE(t.find("Run ended: the largest load level of the load history is reached"),
            std::string::npos)
      << t;

  const ResultsFile f(dir_ / "run.raf");
  const Register reg(f);
  ASSERT_TRUE(reg.readable());
  const StoredRows rows = stored_rows(f, reg);
  const std::vector<i32> start = f.ints(reg.slot("MPEVEC", 0));
  ASSERT_GE(start.size(), 2u);
  // The axial force at end 1 of bar e (1 or 2), tension positive.
  const auto tension = [&](int row, int e) {
    const std::vector<float> tfle = f.reals(reg.slot("TFLE", row));
    const std::size_t at = static_cast<std::size_t>(start[static_cast<std::size_t>(e - 1)] - 1);
    return at < tfle.size() ? -double(tfle[at]) : std::nan("");
  };
  const double p0 = 1.0e5;
  bool released = false, before = false;
  double last_level = 0.0;
  for (int row = 1; row <= rows.rows; ++row) {
    const int combination = rows.word(row, 2);
    const double level = rows.value(row, 1);
    SCOPED_TRACE(testing::Message() << "row " << row << ", level " << level);
    if (combination == 2) {
      // The release entry: its steps end at level 1.
      EXPECT_FALSE(released && level > 1.0 + 1e-5);
      if (level > 1.0 - 1e-5) released = true;
      continue;
    }
    ASSERT_EQ(combination, 1);
    if (!released) {
      if (level > 9.0 - 1e-4 && level < 9.0 + 1e-4) before = true;
      if (level < 9.4) {
        EXPECT_NEAR(tension(row, 1), p0 * level / 2, 1e-4 * p0 * level);
        EXPECT_NEAR(tension(row, 2), p0 * level / 2, 1e-4 * p0 * level);
      }
      continue;
    }
    // After the release: bar 2 carries the whole load (within the small
    // turn of the cross beam about its hinges), bar 1 nothing.
    EXPECT_NEAR(tension(row, 1), 0.0, 1.0);
    EXPECT_NEAR(tension(row, 2), p0 * level, 1e-3 * p0 * level);
    last_level = level;
  }
  EXPECT_TRUE(before);
  EXPECT_TRUE(released);
  EXPECT_GE(last_level, 20.0 - 1e-4);
  EXPECT_NEAR(tension(rows.rows, 2), p0 * last_level, 1e-4 * p0 * last_level);
}

}  // namespace
