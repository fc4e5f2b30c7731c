// Whether a step goes to an output: the instructions of SCySto under the time
// and the step schedule, and the step intervals of INCCHK.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "base/process_records.h"
#include "data/named_parameters.h"
#include "platform/units.h"
#include "print/step_results.h"
#include "support/store_parameters.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

constexpr int kLpu = kUnitTerminalOut;

class OutputSchedule : public TerminalTest {
 protected:
  // A store that adds names on put and reads unknown names as 0.
  void SetUp() override {
    int err = 0;
    STROPN(store_.data(), static_cast<int>(store_.size()), 0, 1, kLpu, err);
    ASSERT_EQ(err, 0);
    saved_ = stpcom();
  }
  void TearDown() override { stpcom() = saved_; }
  void put(std::string_view name, int value) { param_put(store_.data(), name, value, kLpu, true); }
  // Step N of the combination, step k of its entry, steps_run of the run.
  void at_step(int n, int k, int steps_run) {
    stpcom().ICSTEP = n;
    stpcom().IESTEP = k;
    put("ITOTST", steps_run);
  }
  std::int32_t* mstru() { return store_.data(); }

  std::vector<std::int32_t> store_ = std::vector<std::int32_t>(400, 0);
  StepState saved_;
};

// Under the step schedule (NEWLTY 0) every instruction is answered yes, an
// unknown one too, and nothing is written.
TEST_F(OutputSchedule, StepScheduleAnswersYesToEveryInstruction) {
  put("NEWLTY", 0);
  put("ISTFIL", 0);
  put("ISTTRM", 0);
  for (const char* instr : {"File", "TermPri", "OutFile", "RafFile", "Restart", "outFile"}) {
    int ierr = 0;
    EXPECT_EQ(SCySto(mstru(), instr, kLpu, ierr), 1) << instr;
    EXPECT_EQ(ierr, 0) << instr;
  }
  EXPECT_EQ(printed(), "");
}

// Under the time schedule the answers follow ISTFIL, ISTTRM and the
// intervals; SCySto asks INCCHK with scaling code 0 and no entry length.
TEST_F(OutputSchedule, TimeScheduleAnswers) {
  struct Case {
    const char* instr;
    int istfil, isttrm, incpri, incres, incrst;
    int step, entry_step, steps_run;
    int answer;
  };
  const Case cases[] = {
      // ISTFIL 0: the interval outputs are off whatever their interval.
      {"File", 0, 1, 1, 1, 1, 4, 4, 4, 0},
      {"OutFile", 0, 1, 1, 1, 1, 4, 4, 4, 0},
      {"RafFile", 0, 1, 1, 1, 1, 4, 4, 4, 0},
      {"Restart", 0, 1, 1, 1, 1, 4, 4, 4, 0},
      {"TermPri", 0, 1, 0, 0, 0, 4, 4, 4, 1},
      {"TermPri", 1, 0, 1, 1, 1, 4, 4, 4, 0},
      // ISTFIL 1.
      {"File", 1, 0, 0, 0, 0, 4, 4, 4, 1},
      {"Filexyz", 1, 0, 0, 0, 0, 4, 4, 4, 1},  // only the first 4 characters count
      {"OutFile", 1, 0, 2, 0, 0, 4, 4, 4, 1},
      {"OutFile", 1, 0, 3, 0, 0, 4, 4, 4, 0},
      {"RafFile", 1, 0, 0, -10, 0, 20, 1, 5, 1},
      {"RafFile", 1, 0, 0, -10, 0, 7, 7, 5, 0},  // the entry's length is not known here
      {"Restart", 1, 0, 0, 0, 0, 4, 4, 4, 0},
      {"Restart", 1, 0, 0, 0, 0, 4, 4, 1, 1},  // the first step run always qualifies
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.instr) + " step " + std::to_string(c.step));
    put("NEWLTY", 1);
    put("ISTFIL", c.istfil);
    put("ISTTRM", c.isttrm);
    put("INCPRI", c.incpri);
    put("INCRES", c.incres);
    put("INCRST", c.incrst);
    at_step(c.step, c.entry_step, c.steps_run);
    int ierr = 0;
    EXPECT_EQ(SCySto(mstru(), c.instr, kLpu, ierr), c.answer);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(printed(), "");
  }
}

// An unknown instruction (the comparison is case-sensitive) and a store
// that cannot give the switches: a message, the status lowered by one, no.
TEST_F(OutputSchedule, UnknownInstructionAndFailedReadAnswerNo) {
  put("NEWLTY", 1);
  put("ISTFIL", 1);
  int ierr = -2;
  EXPECT_EQ(SCySto(mstru(), "outFile", kLpu, ierr), 0);
  EXPECT_EQ(ierr, -3);
  EXPECT_EQ(printed(), "\n  *** Unknown instruction: outFile\n");

  std::vector<std::int32_t> closed(400, 0);  // unknown names are errors here
  int err = 0;
  STROPN(closed.data(), 400, 0, 0, kLpu, err);
  ASSERT_EQ(err, 0);
  ierr = 0;
  EXPECT_EQ(SCySto(closed.data(), "File", kLpu, ierr), 0);
  EXPECT_EQ(ierr, -1);
  const std::string out = printed();
  EXPECT_NE(out.find("\n  *** ERROR IN SCySto ***\n"), std::string::npos) << out;
}

// The step intervals: positive every INC-th step, 0 off, negative every
// |INC|-th step plus the step at the maximum load level and the last step of
// each entry; the first step run always qualifies.
TEST_F(OutputSchedule, IntervalOfANamedParameter) {
  struct Case {
    int inc, step, entry_step, entry_steps, code, steps_run;
    int answer;
  };
  const Case cases[] = {
      {3, 3, 3, 10, 0, 3, 1},  {3, 6, 6, 10, 0, 6, 1},  {3, 9, 9, 10, 0, 9, 1},
      {3, 4, 4, 10, 0, 4, 0},  {3, 1, 1, 10, 0, 1, 1},  {3, 2, 2, 10, 0, 2, 0},
      {0, 5, 5, 10, 0, 5, 0},  {0, 1, 1, 10, 0, 1, 1},  {3, 10, 10, 10, 7, 10, 0},
      {-10, 13, 3, 99, 7, 13, 1},   // maximum load level reached
      {-10, 13, 3, 99, 0, 13, 0},
      {-10, 13, 4, 4, 0, 13, 1},    // last step of the entry
      {-10, 20, 4, 8, 0, 20, 1},    // a multiple of |INC|
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("INC " + std::to_string(c.inc) + " step " + std::to_string(c.step) +
                 " code " + std::to_string(c.code));
    put("INCRES", c.inc);
    at_step(c.step, c.entry_step, c.steps_run);
    EXPECT_EQ(INCCHK(mstru(), "INCRES", c.code, c.entry_steps), c.answer);
  }
}

// A parameter that cannot be read answers -1.
TEST_F(OutputSchedule, UnreadableIntervalAnswersMinusOne) {
  const auto dir = std::filesystem::temp_directory_path() / "zanto_output_schedule";
  std::filesystem::create_directories(dir);
  set_unopened_prefix((dir / "run").string());
  std::vector<std::int32_t> closed(400, 0);
  int err = 0;
  STROPN(closed.data(), 400, 0, 0, kLpu, err);
  ASSERT_EQ(err, 0);
  at_step(1, 1, 1);
  EXPECT_EQ(INCCHK(closed.data(), "INCPRI", 0, 5), -1);
  unit_close(kUnitPrint);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zanto
