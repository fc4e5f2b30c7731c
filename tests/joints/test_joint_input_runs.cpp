// Runs of the program on frames with tubular joints: a joint input that
// names an element missing from the model ends the model input with the
// joint input's report; a sound joint input runs through the joint
// expansion: the joints become joint nodes and joint elements, the joint
// springs are classified before the steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "support/program_run.h"
#include "support/results_file_reader.h"
#include "support/test_paths.h"
#include "support/file_contents.h"

namespace {

class JointInputRuns : public zanto::ProgramRunTest {
 protected:
  std::string fixture(const std::string& name) {
    std::ifstream in(std::string(ZANTO_FIXTURES) + "/joints/" + name);
    return zanto::test::stream_contents(in);
  }
  zanto::ProgramRun run_deck(const std::string& structure) {
    std::ofstream(dir_ / "joint.fem") << structure;
    const std::string control = std::string(ZANTO_FIXTURES) + "/joints/joint_frame_control";
    return run("4", control + "\njoint\n\nrun\n");
  }
  // A run with the frame control and the extra control records `extra`.
  zanto::ProgramRun run_with_control(const std::string& structure, const std::string& extra) {
    std::ofstream(dir_ / "joint.fem") << structure;
    std::ofstream(dir_ / "ctrl.fem")
        << fixture("joint_frame_control.fem") << "\n" << extra;
    return run("4", (dir_ / "ctrl").string() + "\njoint\n\nrun\n");
  }
  std::string file(const std::string& name) {
    std::ifstream in(dir_ / name);
    return zanto::test::stream_contents(in);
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

TEST_F(JointInputRuns, SoundJointInputRunsThroughTheJointExpansion) {
  const zanto::ProgramRun r = run_deck(fixture("joint_frame_structure.fem"));
  EXPECT_EQ(r.status, 0) << r.print_file;
  EXPECT_EQ(r.print_file.find("ERROR IN"), std::string::npos) << r.print_file;
  EXPECT_NE(r.print_file.find("A N A L Y S I S    C O M P L E T E D"), std::string::npos);
}

std::size_t count_of(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
    ++n;
  return n;
}

TEST_F(JointInputRuns, KJointRunsWithTwoSpringJointElements) {
  const zanto::ProgramRun r = run_deck(fixture("k_joint_structure.fem"));
  ASSERT_EQ(r.status, 0) << r.print_file;
  EXPECT_NE(r.print_file.find("A N A L Y S I S    C O M P L E T E D"), std::string::npos);
  // The joint elements take the external numbers -(10 b + end) of their
  // braces 3 and 4 and are nonlinear springs.
  EXPECT_TRUE(std::regex_search(r.print_file, std::regex(R"(\n +-31 +5 NLSPRNG)")))
      << r.print_file;
  EXPECT_TRUE(std::regex_search(r.print_file, std::regex(R"(\n +-41 +6 NLSPRNG)")));
  EXPECT_NE(r.print_file.find("Rule: API RP2A-WSD"), std::string::npos);
  // Classified before steps 1 and 2 (and every step by default).
  const std::string table = file("run_jntclass.jnt");
  EXPECT_NE(table.find("Load step no                           =        1"),
            std::string::npos);
  EXPECT_NE(table.find("Load step no                           =        2"),
            std::string::npos);
  EXPECT_NE(table.find("API RP2A-WSD"), std::string::npos) << table;
  EXPECT_EQ(count_of(table, "J O I N T   C L A S S I F I C A T I O N"), 4u);
}

TEST_F(JointInputRuns, WrongJointModelForTheRuleIsRefused) {
  std::string deck = fixture("k_joint_structure.fem");
  deck += "JNT_FORM 1\n";
  const zanto::ProgramRun r = run_deck(deck);
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.print_file.find("      Illegal Jnt_Form =   1 for Joint Rule: WSD"),
            std::string::npos)
      << r.print_file;
}

TEST_F(JointInputRuns, FlatBraceIsRefused) {
  // The second brace at 15 degrees to the chord (slope 0.2679).
  std::string deck = fixture("k_joint_structure.fem");
  const std::string node = "NODE     5    6.0  0.0  12.0";
  deck.replace(deck.find(node), node.size(), "NODE     5    1.6077  0.0  12.0");
  const zanto::ProgramRun r = run_deck(deck);
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.print_file.find("The angle of inclination of actual brace is too small"),
            std::string::npos)
      << r.print_file;
  EXPECT_NE(r.print_file.find("ERROR RETURN FROM COOSHE"), std::string::npos);
}


TEST_F(JointInputRuns, OlderApiRuleKeepsBeamJointElementsWithTheChordMaterial) {
  std::string deck = fixture("k_joint_structure.fem");
  deck.replace(deck.rfind("-7"), 2, "-1");
  const zanto::ProgramRun r = run_deck(deck);
  ASSERT_EQ(r.status, 0) << r.print_file;
  // Joint elements of model 0 stay beams with the chord-material copy -2.
  EXPECT_TRUE(std::regex_search(r.print_file, std::regex(R"(\n +-31 +5 +BEAM +-3 +-2 +2 +-6)")))
      << r.print_file;
  EXPECT_TRUE(std::regex_search(r.print_file, std::regex(R"(\n +-41 +6 +BEAM +-4 +-2 +2 +-7)")));
  // Braces at 45 degrees meet the chord (radius 0.6) 0.6 either side of
  // the node; their footprints are 0.6 / sin 45 long: gap 1.2 - 0.8485.
  const double gap = 1.2 - 0.6 / std::sin(3.141592653589793 / 4.0);
  char line[64];
  std::snprintf(line, sizeof line, "K       45%15.3f", gap);
  EXPECT_NE(r.print_file.find(line), std::string::npos) << line << r.print_file;
}

TEST_F(JointInputRuns, JointOptionsScaleCapacitiesSetCanLengthsAndSkipConnections) {
  std::string deck = fixture("k_joint_structure.fem");
  deck +=
      "JNTOPTION 102 1.5 4\n"
      "JNTOPTION 201 0.8 2 2 3\n"
      "JNTOPTION 207 0.5 4\n"
      "JNTOPTION 300 2 2 4\n";
  const zanto::ProgramRun r = run_deck(deck);
  ASSERT_EQ(r.status, 0) << r.print_file;
  // Code 102: the tension factor of every connection; 300: brace 4 is not
  // checked.
  EXPECT_NE(r.print_file.find("               1                3   1.00  1.50  1.00  1.00"),
            std::string::npos)
      << r.print_file;
  EXPECT_NE(r.print_file.find("       2         4     NoChk      45"), std::string::npos);
  // Code 201 on node 2, brace 3: its can length; 207 changes nothing.
  EXPECT_NE(r.print_file.find("       1         3    0.800   1.200   0.040   0.040   0.600"),
            std::string::npos);
  EXPECT_EQ(file("short_can_info.usl"),
            " BeginLabel\n"
            " Heading Short Can Parameters\n"
            " ElementLabel\n"
            "         3  Joint         2, Brace         3:   Lc =     0.800\n"
            " EndLabel\n");
}

TEST_F(JointInputRuns, JointOptionErrorsNameTheRecord) {
  struct Case {
    const char* record;
    const char* message;
  } cases[] = {
      {"JNTOPTION 102 1.5 2 2 9", "   Nonexistent Connection"},
      {"JNTOPTION 102 1.5 1 7", "   Nonexsisting Node ID     :          7"},
      {"JNTOPTION 102 1.5 1 1", "   No Brace(s) attached to node :          1"},
      {"JNTOPTION 102 1.5 3", "   Illegal List Type                     :          3"},
      {"JNTOPTION 300 4 2 3", "   Illegal List Type                     :          4"},
      {"JNTOPTION 102 1.5", "   Too few parameters specified          :          2"},
  };
  for (const Case& c : cases) {
    const zanto::ProgramRun r = run_deck(fixture("k_joint_structure.fem") + c.record + "\n");
    EXPECT_NE(r.status, 0) << c.record;
    const std::string report = std::string("  *** ERROR IN Pro_JntOpt ***\n\n") +
                               "   Error during read of \"JNTOPTIO\" input \n" + c.message;
    EXPECT_NE(r.print_file.find(report), std::string::npos) << c.record << "\n" << r.print_file;
  }
}


TEST_F(JointInputRuns, GroutedJointGetsModelOneSpringSets) {
  // Option 1 grouts the joint although neither chord is grouted. A joint of
  // model 0 with three braces gets three new material sets of five (the
  // sets -3, -8 and -13 after the chord copy -2) and spring elements.
  std::string deck = fixture("k_joint_structure.fem");
  deck.replace(deck.rfind("-7"), 2, "-1");
  deck +=
      "NODE     6   -6.0  0.0   6.0  1 1 1 1 1 1\n"
      "BEAM     5    2    6    1    2\n"
      "JNTOPTION 1\n";
  const zanto::ProgramRun r = run_deck(deck);
  EXPECT_NE(r.print_file.find("       -3   3        -4         -7         -7         -7         -5"
                              "         -6\n"
                              "       -8   3        -9        -12        -12        -12        -10"
                              "        -11\n"
                              "      -13   3       -14        -17        -17        -17        -15"
                              "        -16\n"),
            std::string::npos)
      << r.print_file;
  for (const char* e : {R"(\n +-31 +6 NLSPRNG)", R"(\n +-41 +7 NLSPRNG)", R"(\n +-51 +8 NLSPRNG)"})
    EXPECT_TRUE(std::regex_search(r.print_file, std::regex(e))) << e;
  // The grouted axial spring carries 1.2 times the brace area in
  // compression but the chord's axial capacity in tension: its curve is not
  // symmetric about zero, a single-iteration step is never in equilibrium,
  // and with equilibrium iterations the model-0 joint runs to the end.
  const zanto::ProgramRun it = run_with_control(deck, "CITER   0.0 -2.0 20\n");
  EXPECT_EQ(it.status, 0) << it.print_file;
  EXPECT_EQ(it.print_file.find("is not in equilibrium"), std::string::npos);
  EXPECT_NE(it.print_file.find("A N A L Y S I S    C O M P L E T E D"), std::string::npos)
      << it.terminal;
  // A joint already of model 1 keeps its sets and runs.
  std::string model1 = fixture("k_joint_structure.fem");
  model1.replace(model1.rfind("-7"), 2, "-1");
  model1 += "JNT_FORM 1\nJNTOPTION 1\n";
  const zanto::ProgramRun m1 = run_deck(model1);
  EXPECT_EQ(m1.status, 0) << m1.print_file;
  EXPECT_NE(m1.print_file.find("       -3   3        -4         -7         -7         -7"),
            std::string::npos);
}


TEST_F(JointInputRuns, CanDetectionGivesTheCanLengthOrAWarning) {
  // Can walls 0.5 either side of the node, brace of diameter 0.6: the toe
  // lies 0.5 - 0.3 inside the can, Lc = 2 * 0.2 + 0.6.
  const std::string can = fixture("can_joint_structure.fem");
  const std::string detect = "SWITCHES 131 131 1\nILLEGAL  -99\n";
  zanto::ProgramRun r = run_with_control(can, detect);
  ASSERT_EQ(r.status, 0) << r.print_file;
  EXPECT_EQ(file("short_can_info.usl"),
            " BeginLabel\n Heading Short Can Parameters\n ElementLabel\n"
            "         3  Joint         2, Brace         3:   Lc =     1.000\n EndLabel\n");
  EXPECT_EQ(r.print_file.find("S h o r t   C a n   W a r n i n g"), std::string::npos);
  // Can ends 0.25 from the node: the toe lies 0.05 outside the can.
  std::string short_can = can;
  short_can.replace(short_can.find("5.5\n"), 4, "5.75\n");
  short_can.replace(short_can.find("6.5\n"), 4, "6.25\n");
  std::filesystem::remove(dir_ / "short_can_info.usl");
  r = run_with_control(short_can, detect);
  ASSERT_EQ(r.status, 0) << r.print_file;
  EXPECT_NE(r.print_file.find("     -----  S h o r t   C a n   W a r n i n g      -----\n"),
            std::string::npos);
  EXPECT_NE(r.print_file.find("          2         3      Weld is     0.050 outside can\n"),
            std::string::npos)
      << r.print_file;
  EXPECT_EQ(file("short_can_info.usl"),
            " BeginLabel\n Heading Message from auto detect of can geo\n ElementLabel\n"
            "         3  Joint         2, Brace         3:  Weld is     0.050 outside can\n"
            " EndLabel\n");
}

TEST_F(JointInputRuns, ShortCanSwitchedOffClearsEveryCanLength) {
  // A can length given by option 201 is dropped with the switch at 0.
  const std::string deck = fixture("k_joint_structure.fem") + "JNTOPTION 201 0.8 2 2 3\n";
  const zanto::ProgramRun r = run_with_control(deck, "SWITCHES 131 131 0\n");
  ASSERT_EQ(r.status, 0) << r.print_file;
  EXPECT_FALSE(std::filesystem::exists(dir_ / "short_can_info.usl"));
  EXPECT_NE(r.print_file.find("       1         3      N/A   1.200"), std::string::npos)
      << r.print_file;
}


TEST_F(JointInputRuns, NewBraceNodesLieOnTheLiftedChordCylinder) {
  // Chord D 1.2, braces at 45 degrees: with the lift 1.9 the new nodes lie
  // 1.9 * 0.6 from the chord axis and as far along it; with the default
  // lift of the input processing, 1.2 * 0.6.
  for (const auto& [extra, r] : {std::pair{std::string("SWITCHES 131 133 1.9\n"), 1.14},
                                 std::pair{std::string(), 0.72}}) {
    const zanto::ProgramRun run = run_with_control(fixture("k_joint_structure.fem"), extra);
    ASSERT_EQ(run.status, 0) << run.print_file;
    char below[96], above[96];
    std::snprintf(below, sizeof below, "       -6     2%15.6f%15.6f%15.6f", r, 0.0, 6.0 - r);
    std::snprintf(above, sizeof above, "       -7     6%15.6f%15.6f%15.6f", r, 0.0, 6.0 + r);
    EXPECT_NE(run.print_file.find(below), std::string::npos) << below << run.print_file;
    EXPECT_NE(run.print_file.find(above), std::string::npos) << above;
    // The new nodes carry no boundary codes.
    EXPECT_EQ(run.print_file.find(std::string(below) + "  X"), std::string::npos);
  }
}


TEST_F(JointInputRuns, YJointPushedIntoTheChordYieldsAndCollapsesOnItsCurve) {
  // API RP2A-WSD, Y brace in compression: Qu = 2.8 + (20 + 0.8 gamma)
  // beta^1.6 (at most 2.8 + 36 beta^1.6), capacity Pa = Qu Qf Fy T^2 /
  // sin(theta); no chord load when the joint is first classified, Qf = 1.
  // The joint curve starts to yield at 0.6 Pa and peaks at Pa: beta 0.5,
  // gamma 15, Qu = 2.8 + 32 * 0.5^1.6 = 13.357, Pa = 7.586E+06 N.
  const double D = 1.2, T = 0.04, d = 0.6, fy = 3.55e8, load = 1.0e7, increment = 0.05;
  const double beta = d / D, gamma = D / (2.0 * T);
  const double qu = 2.8 + std::min(20.0 + 0.8 * gamma, 36.0) * std::pow(beta, 1.6);
  const double peak = qu * fy * T * T / load, first_yield = 0.6 * peak;
  std::ofstream(dir_ / "joint.fem") << fixture("y_joint_structure.fem");
  const std::string control = std::string(ZANTO_FIXTURES) + "/joints/y_joint_control";
  const zanto::ProgramRun r = run("4", control + "\njoint\n\nrun\n");
  // The load levels of the steps, and where each step's report starts.
  const std::string level_label = "New load level                         =";
  std::vector<double> levels;
  std::vector<std::size_t> starts;
  for (std::size_t at = r.print_file.find(level_label); at != std::string::npos;
       at = r.print_file.find(level_label, at + 1)) {
    levels.push_back(std::stod(r.print_file.substr(at + level_label.size(), 16)));
    starts.push_back(at);
  }
  ASSERT_GE(levels.size(), 3u) << r.print_file;
  // The yield is reported in the first step whose level passes 0.6 Pa.
  const std::size_t event = r.print_file.find("Yield at joint 1");
  ASSERT_NE(event, std::string::npos) << r.print_file;
  const std::size_t k = static_cast<std::size_t>(
      std::upper_bound(starts.begin(), starts.end(), event) - starts.begin() - 1);
  ASSERT_GE(k, 1u);
  // (A step scaled to the yield ends on it; the brace's small end moment
  // takes part in the interaction, so that the yield comes a few per mille
  // before the axial value.)
  EXPECT_LT(levels[k - 1], first_yield) << levels[k - 1];
  EXPECT_GE(levels[k], first_yield * (1.0 - 5e-3)) << levels[k];
  // The brace reaches its joint before it yields itself.
  EXPECT_EQ(r.print_file.find("Yield at midspan", 0), std::string::npos);
  // Collapse at the curve's peak: the joint never carries more than Pa;
  // the steps of at most `increment` climb to within one increment of it;
  // past the peak the load falls while the joint deforms further.
  const auto top = std::max_element(levels.begin(), levels.end());
  EXPECT_LE(*top, peak * (1.0 + 1e-3)) << *top;
  EXPECT_GE(*top, peak - increment) << *top;
  ASSERT_NE(top + 1, levels.end()) << "no step after the peak";
  EXPECT_LT(*(top + 1), *top);
  EXPECT_LT(levels.back(), *top);
}


TEST_F(JointInputRuns, TJointPushedPastItsPeakEndsByTheCollapseRule) {
  // The squeezed T joint (chord D 1.2, T 0.04; brace d 0.6 at 90 degrees;
  // Fy 355 MPa; 10 MN a level on the brace and back on the chord node, so
  // the chord carries no force and Qf = 1), pushed by load with equilibrium
  // iterations. Capacity Pa = Qu Fy T^2 / sin(theta), beta 0.5, gamma 15:
  // - NORSOK N-004 rev. 2 (2004), 6.4.3: Qu = (1.9 + 19 beta) Qbeta^0.5,
  //   Qbeta = 1 for beta <= 0.6: Qu = 11.4, Pa = 6.4752 MN;
  // - API RP 2A-WSD 21st ed. Suppl. 3 (2007), 4.3: Qu = 2.8 + (20 + 0.8
  //   gamma) beta^1.6 (at most 2.8 + 36 beta^1.6): Qu = 13.357, Pa = 7.586 MN.
  // Past the peak there is no equilibrium at a higher load; the brace goes
  // down the joint's falling curve until the curve's tangent is zero, and
  // the run ends by the collapse rule with exit status 0 (it used to end
  // "the equations are singular" with a failure status).
  const double D = 1.2, T = 0.04, d = 0.6, fy = 3.55e8, load = 1.0e7;
  const double beta = d / D, gamma = D / (2.0 * T);
  struct Case {
    const char* code;
    double qu;
  };
  const Case cases[] = {
      {"-6", 1.9 + 19.0 * beta},
      {"-7", 2.8 + std::min(20.0 + 0.8 * gamma, 36.0) * std::pow(beta, 1.6)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    std::string deck = fixture("t_joint_squeezed_structure.fem");
    const std::size_t at = deck.find("1   -6\n");
    ASSERT_NE(at, std::string::npos);
    deck.replace(at, 6, std::string("1   ") + c.code);
    std::ofstream(dir_ / "joint.fem") << deck;
    const std::string control = std::string(ZANTO_FIXTURES) + "/joints/y_joint_control";
    const zanto::ProgramRun r = run("4", control + "\njoint\n\nrun\n");
    EXPECT_EQ(r.status, 0) << r.terminal;
    const std::string end = " Run ended: the structure is unstable in";
    EXPECT_NE(r.print_file.find(end), std::string::npos) << r.terminal;
    EXPECT_EQ(r.print_file.find("the equations are singular"), std::string::npos);
    EXPECT_EQ(r.print_file.find("ERRSOL"), std::string::npos);
    const std::string label = "New load level                         =";
    double top = 0.0, last = 0.0;
    for (std::size_t p = r.print_file.find(label); p != std::string::npos;
         p = r.print_file.find(label, p + 1)) {
      last = std::stod(r.print_file.substr(p + label.size(), 16));
      EXPECT_TRUE(std::isfinite(last));
      top = std::max(top, last);
    }
    const double peak = c.qu * fy * T * T / load;
    EXPECT_NEAR(top, peak, 2e-3 * peak);
    EXPECT_LT(last, top);
    EXPECT_FALSE(std::regex_search(r.print_file, std::regex(R"(\b([Nn]a[Nn]|NAN|[Ii]nf|INF)\b)")));
  }
}



// The Y joint above with the interaction of its joint springs switched on
// (JIM): bare, every joint's coupling block is the identity; with values, the
// JIM records give the blocks (one value here, the joint's one spring). Both
// used to stop the model input, as no one kept the values for it to read
// ("Values read from unit 43"). The spring's own measure is 0 until its
// curve passes its peak, so the joint still carries its API RP2A-WSD
// capacity Pa = Qu Fy T^2 (Qu = 2.8 + (20 + 0.8 gamma) beta^1.6) and no more.
TEST_F(JointInputRuns, YJointWithJointInteractionCarriesItsCapacity) {
  const double D = 1.2, T = 0.04, d = 0.6, fy = 3.55e8, load = 1.0e7, increment = 0.05;
  const double beta = d / D, gamma = D / (2.0 * T);
  const double qu = 2.8 + std::min(20.0 + 0.8 * gamma, 36.0) * std::pow(beta, 1.6);
  const double peak = qu * fy * T * T / load;
  for (const char* extra : {"JIM\n", "JIM 1.0\n"}) {
    SCOPED_TRACE(extra);
    std::ofstream(dir_ / "joint.fem") << fixture("y_joint_structure.fem");
    std::ofstream(dir_ / "ctrl.fem") << fixture("y_joint_control.fem") << extra;
    const zanto::ProgramRun r = run("4", (dir_ / "ctrl").string() + "\njoint\n\nrun\n");
    EXPECT_EQ(r.print_file.find("ERROR IN JIMPTR"), std::string::npos) << r.print_file;
    const std::string label = "New load level                         =";
    std::vector<double> levels;
    for (std::size_t at = r.print_file.find(label); at != std::string::npos;
         at = r.print_file.find(label, at + 1))
      levels.push_back(std::stod(r.print_file.substr(at + label.size(), 16)));
    ASSERT_GE(levels.size(), 3u) << r.print_file;
    EXPECT_NE(r.print_file.find("Yield at joint 1"), std::string::npos);
    const double top = *std::max_element(levels.begin(), levels.end());
    EXPECT_LE(top, peak * (1.0 + 1e-3)) << top;
    EXPECT_GE(top, peak - increment) << top;
  }
}

TEST_F(JointInputRuns, OlderApiTJointCarriesItsCapacity) {
  // T joint (brace at 90 degrees, s = 1) of the older API rule: chord D 1,
  // T 0.05, brace d 0.5; beta 0.5, gamma = D / 2T = 10, Fy 3.55E+08; brace
  // load 1E+07 per unit level. The brace (A Fy = 20.5E+06 N) stays elastic.
  // - Beam-joint element (the rule's default): capacity per unit yield
  //   P = (3.4 + 19 beta) T^2 Qf / s with the rule's fixed chord factor
  //   Qf = 1 - 0.03 gamma / 4 = 0.925: P Fy = 10.590E+06 N. The joint yields
  //   on its yield surface at 0.5 P (surface sizes 0.5, 1) and hardens to a
  //   plastic hinge on the bounding surface at P, where the load stops.
  // - Joint springs from the classification: Q = Fy (3.4 + 19 beta) T^2 / s
  //   = 11.449E+06 N times the chord factor of the chord's bending,
  //   Qf = 1 - 0.03 gamma (M / Mp)^2 >= 0.990 with M <= Q L / 8 = 2.9E+06
  //   and Mp = Fy (D^3 - (D - 2T)^3) / 6 = 16.0E+06; the curve carries
  //   0.75 Q from 0.001 D and Q from 0.01 D on.
  const double fy = 3.55e8, T = 0.05, D = 1.0, beta = 0.5, gamma = D / (2.0 * T), load = 1.0e7;
  const double older = (3.4 + 19.0 * beta) * T * T * (1.0 - 0.03 * gamma / 4.0) * fy / load;
  const double curve = fy * (3.4 + 19.0 * beta) * T * T / load;
  struct Case {
    const char* extra;
    double capacity, low;
    const char* event;
  } const cases[] = {
      {"", older, older * (1.0 - 1e-3), "Plastic hinge at joint 1"},
      {"JNT_FORM 3\n", curve, 0.99 * curve, "Yield at joint 1"},
  };
  for (const Case& c : cases) {
    std::ofstream(dir_ / "joint.fem") << fixture("t_joint_structure.fem") << c.extra;
    const std::string control = std::string(ZANTO_FIXTURES) + "/joints/y_joint_control";
    const zanto::ProgramRun r = run("4", control + "\njoint\n\nrun\n");
    const std::string label = "New load level                         =";
    double top = 0.0;
    int steps = 0;
    for (std::size_t at = r.print_file.find(label); at != std::string::npos;
         at = r.print_file.find(label, at + 1)) {
      top = std::max(top, std::stod(r.print_file.substr(at + label.size(), 16)));
      ++steps;
    }
    ASSERT_GE(steps, 3) << c.extra << r.print_file;
    EXPECT_NE(r.print_file.find(c.event), std::string::npos) << c.extra;
    EXPECT_GE(top, c.low) << c.extra;
    EXPECT_LE(top, c.capacity * (1.0 + 1e-3)) << c.extra;
  }
}


TEST_F(JointInputRuns, CapacityFormulasOutsideTheirValidityRangeAreReportedOncePerJoint) {
  // The Y joint deck: chord D 1.2, T 0.04 (gamma 15), brace d 0.6 (beta
  // 0.5) square to the chord, Fy 355 MPa, code -7; the validity ranges of
  // the design codes' capacity formulas: 0.2 <= beta <= 1, 10 <= gamma
  // <= 50, 30 <= theta <= 90 degrees, Fy <= 500 MPa.
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> edits;  // (from, to) of the deck
    std::vector<std::string> lines;  // the parameter lines, none for no warning
  };
  const std::string head =
      "\n  *** WARNING: joint capacity formulas outside their validity range ***\n"
      "      Joint node         2, formulation code";
  const Case cases[] = {
      {"within every range", {}, {}},
      {"thin chord and slim brace",
       {{"PIPE     1    1.2  0.040", "PIPE     1    1.2  0.010"},
        {"PIPE     2    0.6  0.020", "PIPE     2    0.2  0.020"}},
       {"      beta  =      0.167 (brace       3), range      0.200 to      1.000\n",
        "      gamma =     60.000, range     10.000 to     50.000\n"}},
      {"thick chord", {{"PIPE     1    1.2  0.040", "PIPE     1    1.2  0.080"}},
       {"      gamma =      7.500, range     10.000 to     50.000\n"}},
      {"flat brace at 18.4 degrees",
       {{"NODE     4    3.0  0.0   0.0", "NODE     4    1.0  0.0   3.0"}},
       {"      theta =     18.435 degrees (brace       3), range 30 to 90 degrees\n"}},
      {"high-strength chord", {{"3.55E+08", "6.90E+08"}},
       {"      Fy    =    690.000 MPa, at most 500 MPa\n"}},
      {"an older rule of its own (DoE) is not checked",
       {{"PIPE     1    1.2  0.040", "PIPE     1    1.2  0.010"}, {"1   -7", "1   -2"}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string deck = fixture("y_joint_structure.fem");
    for (const auto& [from, to] : c.edits) {
      const std::size_t at = deck.find(from);
      ASSERT_NE(at, std::string::npos) << from;
      deck.replace(at, from.size(), to);
    }
    const zanto::ProgramRun r = run_deck(deck);
    const std::size_t at = r.print_file.find(head);
    if (c.lines.empty()) {
      EXPECT_EQ(r.print_file.find("*** WARNING: joint capacity formulas"), std::string::npos);
      continue;
    }
    ASSERT_NE(at, std::string::npos) << r.print_file.substr(0, 4000);
    EXPECT_EQ(r.print_file.find(head, at + 1), std::string::npos) << "a second warning";
    std::string block;
    for (const std::string& line : c.lines) block += line;
    const std::size_t body = r.print_file.find('\n', at + head.size()) + 1;
    EXPECT_EQ(r.print_file.substr(body, block.size()), block);
  }
}


TEST_F(JointInputRuns, ConnectionResultsAreStoredEveryStep) {
  namespace rr = zanto::results_reader;
  const zanto::ProgramRun r = run_deck(fixture("k_joint_structure.fem"));
  ASSERT_EQ(r.status, 0) << r.print_file;
  const rr::ResultsFile f(dir_ / "run.raf");
  ASSERT_TRUE(f.readable());
  const rr::Register reg(f);
  ASSERT_TRUE(reg.readable());
  // Four steps stored; the connection results of each hold values, and the
  // growing load changes them from step to step.
  std::vector<std::vector<float>> sets;
  for (int set = 1; set <= 4; ++set) {
    const long slot = reg.slot("CONNRES", set);
    ASSERT_GT(slot, 0) << set;
    sets.push_back(f.reals(slot));
    ASSERT_FALSE(sets.back().empty()) << set;
  }
  for (int k = 1; k < 4; ++k) EXPECT_NE(sets[k], sets[k - 1]) << k;
}


TEST_F(JointInputRuns, JointElementTypesAndModelsByJointModel) {
  // Joint model 3 (code -7): spring elements of type 491, element model 2;
  // the older API rule (model 0): beams of type 15, element model -1.
  namespace rr = zanto::results_reader;
  struct Case {
    const char* code;
    int type, model;
  } cases[] = {{"-7", 491, 2}, {"-1", 15, -1}};
  for (const Case& c : cases) {
    std::string deck = fixture("k_joint_structure.fem");
    deck.replace(deck.rfind("-7"), 2, c.code);
    const zanto::ProgramRun r = run_deck(deck);
    ASSERT_EQ(r.status, 0) << r.print_file;
    const rr::ResultsFile f(dir_ / "run.raf");
    const rr::Register reg(f);
    ASSERT_TRUE(reg.readable());
    const std::vector<std::int32_t> meltyp = f.ints(reg.slot("MELTYP", 0));
    const std::vector<std::int32_t> melmod = f.ints(reg.slot("MELMOD", 0));
    ASSERT_GE(meltyp.size(), 6u);
    ASSERT_GE(melmod.size(), 6u);
    for (int e : {5, 6}) {
      EXPECT_EQ(meltyp[e - 1], c.type) << c.code << " element " << e;
      EXPECT_EQ(melmod[e - 1], c.model) << c.code << " element " << e;
    }
  }
}

}  // namespace
