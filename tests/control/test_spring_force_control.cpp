// Controlled spring forces: displacement feedback, the pitch-following
// spring, the avrSWAP turbine controller with its SWAP parameter file, and
// the dump files of the exchange.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "control/spring_force_control_swap.h"
#include "control/spring_force_controllers.h"
#include "control/turbine_command_file.h"
#include "control/turbine_record.h"
#include "platform/units.h"
#include "support/print_file.h"

namespace zanto {
namespace {

// Terminal input and output replaced, messages on the terminal, and a
// scratch directory as the working directory (the dump files go there).
class SpringControl : public ::testing::Test {
 protected:
  void SetUp() override {
    static int serial = 0;
    dir_ = std::filesystem::temp_directory_path() /
           ("zanto_sprctl_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
    std::filesystem::create_directories(dir_);
    cwd_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
    set_terminal_streams(&in_, &out_);
  }
  void TearDown() override {
    units_close_all();
    set_terminal_streams(nullptr, nullptr);
    std::filesystem::current_path(cwd_);
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  void answers(const std::string& text) {
    in_.clear();
    in_.str(text);
  }
  std::string printed() {
    unit_flush(kUnitTerminalOut);
    std::string s = out_.str();
    out_.str("");
    return s;
  }
  static void write(const std::string& name, const std::string& text) {
    std::ofstream(name) << text;
  }

  std::istringstream in_;
  std::ostringstream out_;
  std::filesystem::path dir_, cwd_;
};

constexpr int kLpu = kUnitTerminalOut;

// ---------------------------------------------------------------- CTR_1200

TEST_F(SpringControl, DisplacementFeedback) {
  // Nodes 101 and 205; displacements 6 per node.
  const std::int32_t mnpex[2] = {101, 205};
  double u[12] = {};
  u[2] = 0.5;          // node 101, dof 3
  u[6 + 0] = 2.0;      // node 205, dof 1
  struct Case {
    const char* name;
    std::vector<double> row;
    double force;
  } cases[] = {
      // The gain is used as given, not taken to a whole number.
      {"one node, gain 2.6", {2, 1, 1, 2, 1, 101, 3, 2.6}, 2.6 * 0.5},
      {"one node, gain 2.4", {2, 1, 1, 2, 1, 101, 3, 2.4}, 2.4 * 0.5},
      {"one node, gain 0.4 below one half", {2, 1, 1, 2, 1, 101, 3, 0.4}, 0.4 * 0.5},
      {"two nodes: b minus a", {2, 1, 1, 2, 2, 101, 3, 205, 1, 4.0}, 4 * (2.0 - 0.5)},
      {"two nodes, gain 0.25", {2, 1, 1, 2, 2, 101, 3, 205, 1, 0.25}, 0.25 * (2.0 - 0.5)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double f = -1.0;
    int ierr = 0;
    CTR_1200(f, c.row.data(), nullptr, nullptr, mnpex, u, nullptr, 2, kLpu, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_DOUBLE_EQ(f, c.force);
  }
  struct Refusal {
    const char* name;
    std::vector<double> row;
    std::string lines;
  } refusals[] = {
      {"type", {3, 1, 1, 2, 1, 101, 3, 1.0}, "*** Illegel Control Type:       3\n"},
      {"algorithm", {2, 2, 1, 2, 1, 101, 3, 1.0}, "*** Illegel Algorith.   :       2\n"},
      {"input and output control", {2, 1, 2, 2, 1, 101, 3, 1.0},
       "*** Illegel Inp/out control       2       2\n"},
      {"displacement type", {2, 1, 1, 2, 3, 101, 3, 1.0}, "*** Illegel Disp Type   :       3\n"},
      {"node below 1", {2, 1, 1, 2, 1, 0, 3, 1.0}, "*** Illegel Node ID     :       0\n"},
      {"node not in the model", {2, 1, 1, 2, 1, 102, 3, 1.0}, "*** Illegel Node ID     :     102\n"},
      {"second node not in the model", {2, 1, 1, 2, 2, 101, 3, 999, 1, 1.0},
       "*** Illegel Node ID     :     999\n"},
      {"first node of two not in the model", {2, 1, 1, 2, 2, 7, 3, 205, 1, 1.0},
       "*** Illegel Node ID     :       7\n"},
      {"degree of freedom", {2, 1, 1, 2, 1, 101, 7, 1.0}, "*** Illegel Dof         :       7\n"},
  };
  for (const Refusal& c : refusals) {
    SCOPED_TRACE(c.name);
    double f = -1.0;
    int ierr = 0;
    CTR_1200(f, c.row.data(), nullptr, nullptr, mnpex, u, nullptr, 2, kLpu, ierr);
    EXPECT_EQ(ierr, -1);
    EXPECT_EQ(f, -1.0);
    EXPECT_EQ(printed(), "*** ERROR IN CTR_1200 ***\n" + c.lines);
  }
}

// -------------------------------------------------- pitch moment, CTR_1400

TEST_F(SpringControl, PitchMomentClipsTheChange) {
  struct Case {
    double measured, demanded, moment;
  } cases[] = {
      {0.10, 0.15, 500.0 - 1000.0 * 0.05},
      {0.10, 0.50, 500.0 - 1000.0 * 0.2},   // clipped to the largest change
      {0.50, 0.10, 500.0 + 1000.0 * 0.2},   // ... in both directions
      {0.30, 0.30, 500.0},
  };
  for (const Case& c : cases) {
    double m = 0.0;
    int ierr = 0;
    Ctr_PitchMoment(m, c.measured, c.demanded, 500.0, 0.0, 0.0, 1000.0, 0.2, kLpu, ierr);
    EXPECT_NEAR(m, c.moment, 1e-9) << c.measured << " " << c.demanded;
  }
}

// A turbine record of `type`: three blades with pitch elements 5, 6, 7,
// stiffness 1000 per rad, largest change 0.2 rad.
std::vector<double> spring_record(int type) {
  std::vector<double> rec(kCtrRecordLength, 0.0);
  int ierr = 0;
  CTR_0010(rec.data(), kCtrRecordLength, type, kLpu, ierr);
  CtrRecord r(rec.data());
  r.m(0) = 3;
  r.m(1) = 5;
  r.m(2) = 6;
  r.m(3) = 7;
  r.m(17) = 1000.0;
  r.m(18) = 0.2;
  r.m(21) = 0.1;
  for (int b = 1; b <= 3; ++b) {
    r.k(1 + b) = 0.1 * b;        // measured
    r.k(16 + b) = 0.1 * b + 0.05;  // demanded
  }
  return rec;
}

TEST_F(SpringControl, PitchFollowingSpring) {
  auto rec = spring_record(4);
  struct Case {
    int element;
    double force;
  } cases[] = {{5, 300.0 - 50.0}, {6, 300.0 - 50.0}, {7, 300.0 - 50.0}, {8, 0.0}, {1, 0.0}};
  for (const Case& c : cases) {
    double f = -1.0;
    int ierr = 0;
    CTR_1400(c.element, f, rec.data(), 300.0, 1.0, 0.01, kLpu, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_NEAR(f, c.force, 1e-9) << c.element;
  }
  // Only the first m0 pitch elements count.
  CtrRecord(rec.data()).m(0) = 2;
  double f = -1.0;
  int ierr = 0;
  CTR_1400(7, f, rec.data(), 300.0, 1.0, 0.01, kLpu, ierr);
  EXPECT_EQ(f, 0.0);
  auto three = spring_record(3);
  CTR_1400(5, f, three.data(), 300.0, 1.0, 0.01, kLpu, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(), "*** ERROR IN CTR_1400 ***\n*** Illegel Control Type:       3\n");
}

// ------------------------------------------------------------- CTR_1300

TEST_F(SpringControl, TheAvrSwapControllerEndsAtItsFirstCallWithoutALibrary) {
  write("swap.par", "' index and value\n7\n3 0.05\n20 1.5\n");
  auto rec = spring_record(3);
  CtrRecord r(rec.data());
  r.k(16) = -1;  // initiated
  // A wrong name first: the prompt is repeated.
  answers("discon.in\ndiscon.log\nnone.par\nswap.par\nn\n");
  double f = -1.0;
  int ierr = 0;
  CTR_1300(5, f, rec.data(), 300.0, 0.0, 0.01, kLpu, ierr);
  EXPECT_EQ(ierr, -1);
  const std::string out = printed();
  EXPECT_NE(out.find("Give discon input  file             :  "), std::string::npos);
  EXPECT_NE(out.find("*** ERROR Opening File:none.par\n      Try once more !\n"), std::string::npos)
      << out;
  // The record of one number is skipped; (3, 0.05) is the specified step.
  EXPECT_NE(out.find(" Specified  dTContr   :   5.00000E-02\n"), std::string::npos) << out;
  EXPECT_NE(out.find(" Computed   dTContr   :   5.00000E-02\n nSkpCall             :       5\n"
                     " nLag                 :       2\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find(" *** ERROR.   Control Unavailable ! "), std::string::npos);
  EXPECT_NE(out.find(" JERR = "), std::string::npos);
  EXPECT_NE(out.find("*** ERROR IN CTR_3010 ***"), std::string::npos);
  EXPECT_NE(out.find("*** ERROR IN CTR_1300 ***"), std::string::npos);
  EXPECT_EQ(r.k(27), 5.0);
  EXPECT_NEAR(r.k(29), 0.05, 1e-15);
  EXPECT_EQ(r.k(30), 2.0);
  EXPECT_EQ(avr_swap()[49], 9.0f);   // "discon.in"
  EXPECT_EQ(avr_swap()[50], 10.0f);  // "discon.log"

  // Steps between controller calls use the stored demands; a spring that is
  // no pitch element gets 0.
  for (const auto& [element, force] : {std::pair{6, 300.0 - 50.0}, std::pair{9, 0.0}}) {
    ierr = 0;
    CTR_1300(element, f, rec.data(), 300.0, 0.01, 0.01, kLpu, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_NEAR(f, force, 1e-9) << element;
  }
  EXPECT_EQ(r.k(28), 2.0);

  // The end of the terminal input ends the prompting with a failure.
  auto fresh = spring_record(3);
  CtrRecord(fresh.data()).k(16) = -1;
  answers("discon.in\ndiscon.log\nnone.par\n");
  ierr = 0;
  CTR_1300(5, f, fresh.data(), 300.0, 0.0, 0.01, kLpu, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_NE(printed().find("*** ERROR IN CTR_1300 ***"), std::string::npos);
  // A record of another type.
  auto four = spring_record(4);
  CTR_1300(5, f, four.data(), 300.0, 0.0, 0.01, kLpu, ierr);
  EXPECT_EQ(printed(), "*** ERROR IN CTR_1300 ***\n*** Illegel Control Type:       4\n");
}

// ------------------------------------------------------ exchange and dumps

TEST_F(SpringControl, SwapParameterFileRecords) {
  write("bad.par", "3 0.05\n4 abc\n");
  OpenSpec spec;
  spec.file = "bad.par";
  spec.status = OpenStatus::Old;
  ASSERT_EQ(unit_open(kSwapParameterUnit, spec), 0);
  int n = 0, ierr = 0;
  std::vector<int> index;
  std::vector<double> value;
  CTR_3011(n, index, value, kSwapParameterUnit, kLpu, ierr);
  EXPECT_EQ(ierr, -1);
  const std::string out = printed();
  EXPECT_NE(out.find("*** ERROR IN CTR_3011 ***\n*** Illegal Parameter 1 :4\n"), std::string::npos)
      << out;
  EXPECT_NE(out.find("*** Illegal Parameter 2 :ABC"), std::string::npos) << out;
}

TEST_F(SpringControl, ParametersOutOfBoundsAreRefused) {
  const int index[2] = {3, 1001};
  const double value[2] = {1.0, 2.0};
  double out[1];
  std::string msg;
  int ierr = 0;
  answers("n\n");
  CTR_3010(2, index, value, 0, nullptr, out, "p", msg, "o", kLpu, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(), "*** Param. out of bounds:    1001\n*** ERROR IN CTR_3010 ***\n");
}

TEST_F(SpringControl, DumpListsAndTheDumpHeader) {
  struct Case {
    const char* name;
    std::string list;
    std::vector<int> indexes;
    std::string notice;
  } cases[] = {
      {"-5: entries 1 to 5", "-5\n", {1, 2, 3, 4, 5}, " Dump all all param up to cell:     5\n"},
      {"-1000: entries 1 to 200", "-1000\n", {}, " Dump all all param up to cell:   200\n"},
      {"listed", "3\n 4 20\n 47\n", {4, 20, 47}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    write("dump.lst", c.list);
    answers("y\ndump.lst\n");
    double out[1];
    std::string msg;
    int ierr = 0;
    const int index[1] = {3};
    const double value[1] = {0.02};
    CTR_3010(1, index, value, 0, nullptr, out, "p", msg, "o", kLpu, ierr);
    ASSERT_EQ(ierr, 0);
    EXPECT_EQ(out[0], double(0.02f));
    const std::string said = printed();
    if (!c.notice.empty()) {
      EXPECT_NE(said.find(c.notice), std::string::npos) << said;
    }
    unit_close(kSwapDumpUnit);
    const auto dump = lines_of("swap.dump");
    ASSERT_GE(dump.size(), 3u);
    EXPECT_EQ(dump[0], "Contents of avrSWAP After  Call to DISCON");
    std::string heading = "#";
    std::vector<int> expected = c.indexes;
    if (expected.empty())
      for (int i = 1; i <= 200; ++i) expected.push_back(i);
    for (int i : expected) {
      std::string col = std::to_string(i);
      heading += "    Swap(" + std::string(3 - col.size(), ' ') + col + ")";
    }
    EXPECT_EQ(dump[1], heading);
    EXPECT_EQ(std::stoi(dump[2]), static_cast<int>(expected.size()));
  }
  // Answering anything but "y" dumps nothing.
  std::filesystem::remove("swap.dump");
  answers("N\n");
  double out[1];
  std::string msg;
  int ierr = 0;
  CTR_3010(0, nullptr, nullptr, 0, nullptr, out, "p", msg, "o", kLpu, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_FALSE(std::filesystem::exists("swap.dump"));
}

TEST_F(SpringControl, DumpHeadingAndLogVariables) {
  const int list[2] = {7, 142};
  int ierr = 0;
  OpenSpec spec;
  spec.file = "dump.txt";
  ASSERT_EQ(unit_open(50, spec), 0);
  CTR_3012(1, avr_swap(), "title", 2, list, 50, ierr);
  EXPECT_EQ(ierr, 0);
  std::vector<int> many(400, 1);
  CTR_3012(1, avr_swap(), "title", 400, many.data(), 50, ierr);  // 1 + 400 * 13 > 5000
  EXPECT_EQ(ierr, -1);
  Ctr_LogVarList("GenSpeed;Pitch1;BladeRootMomentThatIsLong;tail", 5, 50);
  unit_close(50);
  const auto lines = lines_of("dump.txt");
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[1], "#    Swap(  7)    Swap(142)");
  const std::vector<std::string> tail(lines.end() - 6, lines.end());
  EXPECT_EQ(tail, (std::vector<std::string>{
                      " Index         Log Variable  ", "     5         GenSpeed",
                      "     6         Pitch1", "     7         BladeRootMomentThatIsLong",
                      " Length of ChOutName       46",
                      " ---------------- e o f --------------------"}));
}

}  // namespace
}  // namespace zanto
