// The main routine ZANTO with doubles in its phase table: the order of the
// phases of a new analysis, a restart and the runs that end before the loop;
// the name reported for each failing phase; service failures that end the
// run without a name; the memory split of the read-in; what the start-up
// leaves for the loop (units, kept switches, heading); the resumption
// options; and one run of the real input, sizing and allocation phases on a
// small deck.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "base/process_records.h"
#include "data/array_start_index.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "data/raf/results_file.h"
#include "driver/main_routine.h"
#include "platform/clock.h"
#include "platform/edit.h"
#include "platform/fixed_text.h"
#include "platform/units.h"
#include "support/print_file.h"
#include "support/store_parameters.h"
#include "support/test_paths.h"

namespace zanto {
namespace {

namespace fs = std::filesystem;

constexpr std::int32_t kWords = 1000001;  // 500000 reals

// ---- Phase doubles --------------------------------------------------------------

// What the doubles do and what they saw. A double records its label in
// `calls` and returns the status set for that label (0 when none is set).
struct Script {
  std::vector<std::string> calls;
  std::map<std::string, int> status;
  // Left by the input phase.
  int irstrt = 0;
  int newlty = 0;
  int isubsw = 0;
  std::map<std::string, int> input_puts;
  bool read_end_past_array = false;
  std::size_t heading_count = 0;
  // Left by the sizing pass and the input processing.
  int njoint = 0;
  int itmax = 25;
  // Left by the restart phases.
  std::map<std::string, int> recalled_puts;
  double recalled_arclim = 0.0;
  int recalled_itotst = 0;
  // Seen by ZERORA.
  int zero_first = 0, zero_last = 0;
};
Script g_main_routine;

int step(const std::string& label) {
  g_main_routine.calls.push_back(label);
  const auto it = g_main_routine.status.find(label);
  return it == g_main_routine.status.end() ? 0 : it->second;
}

std::int32_t* store(std::int32_t* iwa) { return iwa + arpnts().MSTRU - 1; }

void book_mhinlim(std::int32_t* iwa) {
  std::int32_t pos = 0, ierr = 0;
  ARBOOK(iwa, "MHINLIM", pos, 2, "STRU", "IN", 0, ierr);
}

void fake_INPUT(int& nlines, std::span<const std::string>, std::int32_t* mstru, std::int32_t*,
                std::string_view, std::string_view, std::int32_t*, std::int32_t*, std::int32_t*,
                std::span<std::int32_t>, std::span<std::string> heading_lines,
                std::span<std::string>, int&, int&, std::string_view, std::span<double> rwa,
                int read_start, int& read_end, int, double*, int& ierr) {
  ierr = step("INPUT");
  nlines = 12;
  OpenSpec spec;
  spec.file = "run.out";
  unit_open(kUnitPrint, spec);
  g_main_routine.heading_count = heading_lines.size();
  const char* heads[] = {"Portal frame pushover", "lateral load", "test deck", "Z A N T O"};
  for (std::size_t k = 0; k < heading_lines.size() && k < 4; ++k)
    heading_lines[k] = pad_to(heads[k], 72);
  read_end =
      g_main_routine.read_end_past_array ? static_cast<int>(rwa.size()) + 1 : read_start + 100;
  sizcom().IRSTRT = g_main_routine.irstrt;
  maxcom().NEWLTY = g_main_routine.newlty;
  maxcom().MXGLPR = 3;
  swtcom().ISUBSW = g_main_routine.isubsw;
  int e = 0;
  for (const auto& [name, value] : g_main_routine.input_puts) PTSTRU(mstru, name, value, 0, e);
}
void fake_STOTXT(std::int32_t*, int, int, std::span<const std::string>,
                 std::span<const std::string>, std::string_view, std::string_view, int, int& ierr) {
  if (int s = step("STOTXT")) ierr = s;
}
void fake_STGRES(std::int32_t*, int, int, int, int, int, int& ierr) {
  if (int s = step("STGRES")) ierr = s;
}
void fake_PROPAR(std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, double*,
                 int, int& ierr) {
  if (int s = step("PROPAR")) ierr = s;
  sizcom().NJOINT = g_main_routine.njoint;
}
void fake_NEWMAN(std::int32_t* iwa, double*, const std::int32_t*, std::int32_t mode,
                 std::int32_t& ierr) {
  ierr = step("NEWMAN " + std::to_string(mode));
  if (mode == 1) book_mhinlim(iwa);
}
void fake_INPPRO(std::int32_t*, double*, std::int32_t*, std::int32_t*, std::int32_t*, int,
                 int& ierr) {
  ierr = step("INPPRO");
  swtcom().ITMAX = g_main_routine.itmax;
}
void fake_ITSKDF(std::int32_t*, int, int& ierr) {
  if (int s = step("ITSKDF")) ierr = s;
}
void fake_OPRFIL(std::int32_t*, std::string_view, int, int& ierr) {
  if (int s = step("OPRFIL")) ierr = s;
}
void fake_ZERORA(std::int32_t*, double*, int first, int last) {
  step("ZERORA");
  g_main_routine.zero_first = first;
  g_main_routine.zero_last = last;
}
// The data generation of a model of one element with six free degrees of
// freedom.
void fake_DTGEND(std::int32_t*, double*, int& ierr) {
  sizcom().NEL = 1;
  sizcom().NEQ = 6;
  ierr = step("DTGEND");
}
void fake_RECSTR(std::int32_t* iwa, double*, std::span<std::string>, std::span<std::string>,
                 std::span<std::string>, std::int32_t*, int, int, int, int& ierr) {
  ierr = step("RECSTR");
  book_mhinlim(iwa);
  int e = 0;
  for (const auto& [name, value] : g_main_routine.recalled_puts)
    PTSTRU(store(iwa), name, value, 0, e);
  PTTSTR(store(iwa), "ARCLIM", g_main_routine.recalled_arclim, 0, e);
}
void fake_RECCUT(std::int32_t*, double*, int& ierr) { ierr = step("RECCUT"); }
void fake_INPRES(std::int32_t*, double*, std::int32_t*, std::int32_t*, int, int, int& ierr) {
  ierr = step("INPRES");
}
void fake_RECRES(std::int32_t* iwa, double*, int, int, double&, double&, double&, int&, int&, int&,
                 int& bad_steps, int& ierr) {
  ierr = step("RECRES");
  bad_steps = 2;
  int e = 0;
  PTSTRU(store(iwa), "ITOTST", g_main_routine.recalled_itotst, 0, e);
}
void fake_SETPTR(std::int32_t*, std::int32_t, std::int32_t& ierr) {
  if (int s = step("SETPTR")) ierr = s;
}
void fake_WAVMAX(std::int32_t*, double*, int, int, int& ierr) {
  if (int s = step("WAVMAX")) ierr = s;
}
void fake_WindMax00(std::int32_t*, double*, int, int, int& ierr) {
  if (int s = step("WindMax00")) ierr = s;
}
void fake_IceMax00(std::int32_t*, double*, int, int, int& ierr) {
  if (int s = step("IceMax00")) ierr = s;
}
void fake_Inp_2050(std::int32_t*, double*, int, int& ierr) {
  if (int s = step("Inp_2050")) ierr = s;
}
void fake_DTGENI(std::int32_t*, double*, int, int& ierr) { ierr = step("DTGENI"); }
void fake_DTGENR(std::int32_t*, double*, int& ierr) { ierr = step("DTGENR"); }
void fake_PRIINP(std::int32_t*, double*, int, int, int, int, std::span<const std::string>,
                 std::int32_t*, int& ierr) {
  ierr = step("PRIINP");
}
void fake_STOSTR(std::int32_t*, double*, std::span<const std::string>, std::span<const std::string>,
                 std::span<std::string>, int, int, int, std::string_view, int& ierr) {
  ierr = step("STOSTR");
}
void fake_SUBSTR(std::int32_t*, double*, int& ierr) {
  if (int s = step("SUBSTR")) ierr = s;
}
std::int32_t fake_loop(std::int32_t*, double*, std::int32_t&, MainRoutineState& st,
                       LoopEntry entry) {
  const char* names[] = {"loop:Loop", "loop:Completion", "loop:EndOfRun"};
  step(names[static_cast<int>(entry)]);
  if (entry == LoopEntry::kLoop) ++st.pass_counter;
  return st.IERR;
}

void install_doubles_main_routine() {
  MainRoutinePhases& p = main_routine_phases();
  p.INPUT = &fake_INPUT;
  p.STOTXT = &fake_STOTXT;
  p.STGRES = &fake_STGRES;
  p.PROPAR = &fake_PROPAR;
  p.NEWMAN = &fake_NEWMAN;
  p.INPPRO = &fake_INPPRO;
  p.ITSKDF = &fake_ITSKDF;
  p.OPRFIL = &fake_OPRFIL;
  p.ZERORA = &fake_ZERORA;
  p.DTGEND = &fake_DTGEND;
  p.RECSTR = &fake_RECSTR;
  p.INPRES = &fake_INPRES;
  p.RECRES = &fake_RECRES;
  p.RECCUT = &fake_RECCUT;
  p.SETPTR = &fake_SETPTR;
  p.WAVMAX = &fake_WAVMAX;
  p.WindMax00 = &fake_WindMax00;
  p.IceMax00 = &fake_IceMax00;
  p.Inp_2050 = &fake_Inp_2050;
  p.DTGENI = &fake_DTGENI;
  p.DTGENR = &fake_DTGENR;
  p.PRIINP = &fake_PRIINP;
  p.STOSTR = &fake_STOSTR;
  p.SUBSTR = &fake_SUBSTR;
  p.analysis_loop = &fake_loop;
}

using Calls = std::vector<std::string>;

const Calls kNewAnalysis = {"INPUT",  "STOTXT", "STGRES", "PROPAR",   "NEWMAN 1", "INPPRO",
                            "ITSKDF", "ZERORA", "DTGEND", "NEWMAN 4", "SETPTR",   "Inp_2050",
                            "DTGENI", "PRIINP", "STOSTR", "loop:Loop"};

// Runs in a working directory of its own, with the terminal replaced by
// strings and every process-wide record of a run fresh.
class MainRoutine : public testing::Test {
 protected:
  void SetUp() override {
    old_cwd_ = fs::current_path();
    dir_ = fs::temp_directory_path() / ("zanto_main_routine_" + std::to_string(::getpid()) + "_" +
                                        std::to_string(std::random_device{}()));
    fs::create_directories(dir_);
    fs::current_path(dir_);
    set_unopened_prefix((dir_ / "stray").string());
    set_terminal_streams(&in_, &out_);
    clock_fix({2026, 12, 16, 9, 5, 41});
    g_main_routine = Script{};
    install_doubles_main_routine();
  }
  void TearDown() override {
    std::int32_t rerr = 0;
    RAFCLS(10, rerr);
    units_close_all();
    clock_release();
    set_terminal_streams(nullptr, nullptr);
    reset_main_routine_phases();
    main_routine_state() = MainRoutineState{};
    process_records() = ProcessRecords{};
    arpnts() = ArrayStartIndexes{};
    input_phase_tables() = InputPhaseTables{};
    set_unopened_prefix("zanto" + std::to_string(static_cast<long>(::getpid())));
    fs::current_path(old_cwd_);
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  std::int32_t run(std::int32_t iopt = 0, std::int32_t nwiwa = kWords) {
    mem_.assign(static_cast<std::size_t>(nwiwa + 1) / 2, 0.0);
    iopt_ = iopt;
    return ZANTO(iwa(), mem_.data(), nwiwa, iopt_);
  }
  std::int32_t* iwa() { return reinterpret_cast<std::int32_t*>(mem_.data()); }
  int get(std::string_view name) { return param_int(store(iwa()), name, 0); }
  std::string print_file() { return print_file_closed(kUnitPrint, dir_ / "run.out"); }
  std::string terminal() {
    unit_flush(kUnitTerminalOut);
    std::string s = out_.str();
    out_.str("");
    return s;
  }

  fs::path old_cwd_, dir_;
  std::istringstream in_;
  std::ostringstream out_;
  std::vector<double> mem_;
  std::int32_t iopt_ = 0;
};

// ---- Phase order ------------------------------------------------------------------

TEST_F(MainRoutine, PhasesRunInTheirOrderForEachKindOfRun) {
  struct Case {
    const char* what;
    int irstrt, newlty, isubsw, njoint, itotst;
    std::map<std::string, int> puts;
    Calls calls;
  };
  const Case cases[] = {
      {"new analysis", 0, 0, 0, 0, 0, {}, kNewAnalysis},
      {"new analysis with joint classification and the three maximum-load searches",
       0,
       0,
       0,
       2,
       0,
       {{"JNTCLASS", 1}, {"IWAVMAX", 1}, {"IWINMAX", 1}, {"ICEMAX", 1}},
       {"INPUT",    "STOTXT",   "STGRES", "PROPAR",   "NEWMAN 1", "INPPRO",   "ITSKDF",
        "OPRFIL",   "ZERORA",   "DTGEND", "NEWMAN 4", "SETPTR",   "WAVMAX",   "WindMax00",
        "IceMax00", "Inp_2050", "DTGENI", "PRIINP",   "STOSTR",   "loop:Loop"}},
      {"joint classification asked for a model without joints",
       0,
       0,
       0,
       0,
       0,
       {{"JNTCLASS", 1}},
       kNewAnalysis},
      {"restart from a stored step",
       1,
       0,
       0,
       0,
       7,
       {},
       {"INPUT", "STOTXT", "STGRES", "RECSTR", "SETPTR", "INPRES", "SETPTR", "RECRES", "SETPTR",
        "Inp_2050", "DTGENR", "SETPTR", "RECCUT", "PRIINP", "STOSTR", "loop:Loop"}},
      {"restart without a stored step",
       1,
       0,
       0,
       0,
       0,
       {},
       {"INPUT", "STOTXT", "STGRES", "RECSTR", "SETPTR", "INPRES", "SETPTR", "RECRES", "SETPTR",
        "Inp_2050", "DTGENI", "RECCUT", "PRIINP", "STOSTR", "loop:Loop"}},
      {"wave-maximum run ends before the loop",
       0,
       1,
       0,
       0,
       0,
       {{"IWAVMAX", 1}},
       {"INPUT", "STOTXT", "STGRES", "PROPAR", "NEWMAN 1", "INPPRO", "ITSKDF", "ZERORA", "DTGEND",
        "NEWMAN 4", "SETPTR", "WAVMAX", "Inp_2050", "DTGENI", "PRIINP", "STOSTR",
        "loop:Completion"}},
      {"substructure-only run",
       0,
       0,
       1,
       0,
       0,
       {},
       {"INPUT", "STOTXT", "STGRES", "PROPAR", "NEWMAN 1", "INPPRO", "ITSKDF", "ZERORA", "DTGEND",
        "NEWMAN 4", "SETPTR", "Inp_2050", "DTGENI", "PRIINP", "STOSTR", "SUBSTR",
        "loop:Completion"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_main_routine = Script{};
    g_main_routine.irstrt = c.irstrt;
    g_main_routine.newlty = c.newlty;
    g_main_routine.isubsw = c.isubsw;
    g_main_routine.njoint = c.njoint;
    g_main_routine.recalled_itotst = c.itotst;
    g_main_routine.input_puts = c.puts;
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(g_main_routine.calls, c.calls);
    EXPECT_EQ(main_routine_state().ITOTST, c.itotst);
    // The units are switched after the stored model, except in a run that
    // only searches the maximum wave.
    EXPECT_EQ(unitcm().LTI, c.newlty == 1 ? 5 : 18);
    EXPECT_EQ(print_file().find("Error return"), std::string::npos);
  }
}

// ---- Phase failures ---------------------------------------------------------------

TEST_F(MainRoutine, FailingPhaseIsNamedAndTheRunEndsWithStatusMinus200) {
  struct Case {
    const char* label;  // the double that fails
    int status;
    int irstrt;
    int isubsw;
    const char* phase;  // the name reported
    int iret;           // IRET afterwards
  };
  const Case cases[] = {
      {"INPUT", 1, 0, 0, "INPUT", 1},       {"PROPAR", -1, 0, 0, "PROPAR", 0},
      {"NEWMAN 1", -2, 0, 0, "NEWMAN", -2}, {"INPPRO", 3, 0, 0, "INPPRO", 3},
      {"DTGEND", 1, 0, 0, "DTGEND", 1},     {"NEWMAN 4", -1, 0, 0, "NEWMAN-4", -1},
      {"DTGENI", -1, 0, 0, "DTGENI", -1},   {"PRIINP", 1, 0, 0, "PRIINP", 1},
      {"STOSTR", -1, 0, 0, "STOSTR", -1},   {"RECSTR", -1, 1, 0, "RECSTR", -1},
      {"INPRES", 2, 1, 0, "INPRES", 2},     {"RECRES", -1, 1, 0, "RECRES", -1},
      {"RECCUT", -48, 1, 0, "RECRES", -48},
      {"SUBSTR", -3, 0, 1, "SUBSTR", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    g_main_routine = Script{};
    g_main_routine.status[c.label] = c.status;
    g_main_routine.irstrt = c.irstrt;
    g_main_routine.isubsw = c.isubsw;
    EXPECT_EQ(run(), -200);
    const MainRoutineState& st = main_routine_state();
    EXPECT_EQ(st.failing_phase, pad_to(c.phase, 8));
    EXPECT_EQ(st.IRET, c.iret);
    ASSERT_GE(g_main_routine.calls.size(), 2u);
    EXPECT_EQ(g_main_routine.calls[g_main_routine.calls.size() - 2], c.label);
    EXPECT_EQ(g_main_routine.calls.back(), "loop:EndOfRun");
    EXPECT_NE(print_file().find("     Error return from routine  -" + pad_to(c.phase, 8) + "-\n"),
              std::string::npos);
  }
}

TEST_F(MainRoutine, PhaseFailureReportOnThePrintFile) {
  g_main_routine.status["INPPRO"] = 1;
  EXPECT_EQ(run(), -200);
  EXPECT_EQ(print_file(),
            "\n"
            " *** ERROR FROM THE   Z A N T O - A M ***\n"
            "     Error return from routine  -INPPRO  -\n"
            "     Analysis aborted \n"
            "     Detected by routine -ZANTO - called at or near label   7900\n");
}

TEST_F(MainRoutine, ServiceFailureEndsTheRunWithItsStatusAndNoPhaseName) {
  struct Case {
    const char* label;
    int status;
    std::map<std::string, int> puts;
  };
  const Case cases[] = {
      {"STOTXT", -1, {}}, {"STGRES", -1, {}},   {"ITSKDF", -1, {}},
      {"SETPTR", -1, {}}, {"Inp_2050", -1, {}}, {"WAVMAX", -2, {{"IWAVMAX", 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    g_main_routine = Script{};
    g_main_routine.status[c.label] = c.status;
    g_main_routine.input_puts = c.puts;
    EXPECT_EQ(run(), c.status);
    EXPECT_EQ(main_routine_state().failing_phase, std::string(8, ' '));
    ASSERT_GE(g_main_routine.calls.size(), 2u);
    EXPECT_EQ(g_main_routine.calls[g_main_routine.calls.size() - 2], c.label);
    EXPECT_EQ(g_main_routine.calls.back(), "loop:EndOfRun");
    EXPECT_EQ(print_file(), "");
  }
}

TEST_F(MainRoutine, WorkArrayTooSmallForTheControlArraysEndsBeforeTheInputPhase) {
  const std::int32_t status = run(0, 100000);
  EXPECT_LT(status, 0);
  EXPECT_NE(status, -200);
  EXPECT_EQ(g_main_routine.calls, Calls{"loop:EndOfRun"});
}

// ---- Memory split of the read-in ------------------------------------------------------

TEST_F(MainRoutine, ReadInShareFromTheRunOption) {
  const auto box = [](int scratch, int permanent) {
    return std::string("\n\n ***************************************\n") +
           "   Memory Use Specified by the User    \n" +
           " - Scratch   during Read-In: " + edit_i(scratch, 4) + "%\n" +
           " - Permanent during Read-In: " + edit_i(permanent, 4) + "%\n" +
           " ***************************************\n\n\n";
  };
  struct Case {
    std::int32_t iopt;
    std::int32_t nwiwa;
    int share;
    std::int32_t start;
    std::string printed;
  };
  const Case cases[] = {
      {0, kWords, 90, 450000, ""},           {-1, kWords, 90, 450000, ""},
      {6, kWords, 6, 30000, box(94, 6)},     {99, kWords, 99, 495000, box(1, 99)},
      {250, kWords, 99, 495000, box(1, 99)}, {0, 1000000, 90, 450000, ""},
      {0, 999999, 90, 449910, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.iopt);
    SCOPED_TRACE(c.nwiwa);
    g_main_routine = Script{};
    terminal();
    EXPECT_EQ(run(c.iopt, c.nwiwa), 0);
    EXPECT_EQ(terminal(), c.printed);
    EXPECT_EQ(main_routine_state().read_start, c.start);
    EXPECT_EQ(get("iIWFrac"), c.share);
    EXPECT_EQ(get("NIWORK"), c.nwiwa);
    // The read-in store is cleared from its start to its end.
    EXPECT_EQ(g_main_routine.zero_first, c.start);
    EXPECT_EQ(g_main_routine.zero_last, c.start + 100);
  }
}

TEST_F(MainRoutine, ClearingOfAReadInStoreThatFilledTheWorkArrayStaysInside) {
  g_main_routine.read_end_past_array = true;
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(g_main_routine.zero_first, 450000);
  EXPECT_EQ(g_main_routine.zero_last, kWords / 2);
}

// ---- What the start-up leaves for the loop ------------------------------------------

TEST_F(MainRoutine, StartUpLeavesUnitsHeadingAndLimitsForTheLoop) {
  EXPECT_EQ(run(), 0);
  const MainRoutineState& st = main_routine_state();
  // Every heading line of the input phase, the fourth for the completion banner.
  EXPECT_EQ(g_main_routine.heading_count, 4u);
  EXPECT_EQ(st.completion_text, "Z A N T O      ");
  EXPECT_EQ(st.completion_length, 9);
  // The unit switch.
  const UnitNumbers& u = unitcm();
  EXPECT_EQ(u.LTO, 6);
  EXPECT_EQ(u.LPU, 17);
  EXPECT_EQ(u.LRUFEM, 13);
  EXPECT_EQ(u.LRUFEM2, 16);
  EXPECT_EQ(u.LRUFEM3, 12);
  EXPECT_EQ(u.LTI, 18);
  EXPECT_EQ(u.LUNAUX, 15);
  EXPECT_EQ(st.saved_itmax, 25);
  EXPECT_EQ(st.pass_counter, 1);  // reset at the switch, one pass of the double
  EXPECT_TRUE(st.element_damping_pending);
  EXPECT_EQ(maxcom().MXNAMS, 580);
  // The control arrays: the text store headed by its slot size and count.
  ASSERT_GT(arpnts().ICTEXT, 0);
  EXPECT_EQ(iwa()[arpnts().ICTEXT - 1], 256);
  EXPECT_EQ(iwa()[arpnts().ICTEXT], 20);
  std::int32_t err = 0;
  EXPECT_EQ(ARSIZE(iwa(), "ICGRES", 0, err), 3 * 40);
  EXPECT_GT(st.MHINLIM, 0);
}

TEST_F(MainRoutine, ReactionLoadCalculationIsSwitchedOnForIteratedLoadControlledRuns) {
  struct Case {
    int itmax, newlty, given;
    int expect;
  };
  const Case cases[] = {{25, 0, 0, 1}, {0, 0, 0, 0}, {25, 1, 0, 0}, {25, 0, -1, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.itmax * 100 + c.newlty * 10 + c.given);
    g_main_routine = Script{};
    g_main_routine.itmax = c.itmax;
    g_main_routine.newlty = c.newlty;
    g_main_routine.input_puts = {{"iRLFCalc", c.given}};
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(get("iRLFCalc"), c.expect);
    EXPECT_EQ(main_routine_state().iRLFCalc, c.expect);
  }
}

TEST_F(MainRoutine, SwitchesForTheLoopAreFetchedInANewAnalysisAndInARestart) {
  const std::map<std::string, int> switches = {
      {"NDYNRES", 4}, {"nUsrTerm", 2}, {"JNTCLASS", 1}, {"nHingLim", 3}, {"INI_TIME", 1}};
  for (int irstrt : {0, 1}) {
    SCOPED_TRACE(irstrt);
    g_main_routine = Script{};
    g_main_routine.irstrt = irstrt;
    g_main_routine.recalled_itotst = 7;
    // A new analysis finds them in the store after the input; a restart in
    // the store recalled from the results file.
    if (irstrt == 0) {
      g_main_routine.input_puts = switches;
    } else {
      g_main_routine.recalled_puts = switches;
      g_main_routine.recalled_arclim = 0.25;
    }
    EXPECT_EQ(run(), 0);
    const MainRoutineState& st = main_routine_state();
    EXPECT_EQ(st.NDYNRES, 4);
    EXPECT_EQ(st.nUsrTerm, 2);
    EXPECT_EQ(st.JNTCLASS, 1);
    EXPECT_EQ(st.nHingLim, 3);
    EXPECT_EQ(st.INI_TIME, 1);
    EXPECT_EQ(st.ARCLIM, irstrt == 0 ? 0.0 : 0.25);
    EXPECT_GT(st.MHINLIM, 0);
    EXPECT_EQ(stpcom().NPCCNT, irstrt == 0 ? 0 : 2);  // recalled with the stored step
  }
}

// ---- Run options 1 to 5 ------------------------------------------------------------

TEST_F(MainRoutine, ResumptionWithoutARunInTheLoopIsRefused) {
  for (std::int32_t iopt : {1, 5}) {
    SCOPED_TRACE(iopt);
    g_main_routine = Script{};
    terminal();
    EXPECT_EQ(run(iopt), -1);
    EXPECT_TRUE(g_main_routine.calls.empty());
    EXPECT_EQ(terminal(), "\n Run option" + edit_i(iopt, 3) +
                              " continues an analysis left in the loop by an\n"
                              " earlier call in this process; there is none. Use 0, -1 or 6 to "
                              "99.\n");
  }
  // A run that failed before the loop cannot be continued either.
  g_main_routine = Script{};
  g_main_routine.status["INPPRO"] = 1;
  EXPECT_EQ(run(), -200);
  iopt_ = 1;
  g_main_routine.calls.clear();
  EXPECT_EQ(ZANTO(iwa(), mem_.data(), kWords, iopt_), -1);
  EXPECT_TRUE(g_main_routine.calls.empty());
}

TEST_F(MainRoutine, ResumptionContinuesTheLoopOfTheRunInTheSameWorkArray) {
  EXPECT_EQ(run(-1), 0);
  EXPECT_EQ(main_routine_state().pass_counter, 1);
  g_main_routine.calls.clear();
  iopt_ = 1;
  EXPECT_EQ(ZANTO(iwa(), mem_.data(), kWords, iopt_), 0);
  EXPECT_EQ(g_main_routine.calls, Calls{"loop:Loop"});
  EXPECT_EQ(main_routine_state().pass_counter, 2);

  // Another work array holds no such run.
  std::vector<double> other(mem_.size(), 0.0);
  g_main_routine.calls.clear();
  EXPECT_EQ(ZANTO(reinterpret_cast<std::int32_t*>(other.data()), other.data(), kWords, iopt_), -1);
  EXPECT_TRUE(g_main_routine.calls.empty());
}

// ---- The real input, sizing and allocation phases ------------------------------------

TEST_F(MainRoutine, RealPhasesTakeASmallDeckThroughInputSizingAndAllocation) {
  reset_main_routine_phases();
  // The texts of the run and the global-result names are stored by routines
  // of the results subsystem; they are replaced here so that the run reaches
  // the phases after the allocation.
  main_routine_phases().STOTXT = &fake_STOTXT;
  main_routine_phases().STGRES = &fake_STGRES;
  const std::string deck = std::string(ZANTO_FIXTURES) + "/main_routine/portal_";
  in_.str(deck + "control\n" + deck + "structure\n\nrun\n");

  const std::int32_t status = run(0, 4000000);
  const std::string out = print_file();
  const std::string failed(trim_right(main_routine_state().failing_phase));
  // The sizing pass counted the deck and the allocation booked the model
  // arrays from its counts; the run went on through every phase.
  EXPECT_EQ(get("NNP"), 4);
  EXPECT_EQ(get("NEL"), 3);
  EXPECT_GT(arpnts().TCOORD, 0);
  EXPECT_GT(arpnts().MNPC, 0);
  EXPECT_EQ(status, 0) << out;
  EXPECT_TRUE(failed.empty()) << failed;
  EXPECT_EQ(out.find("     Error return from routine  -"), std::string::npos) << out;
  EXPECT_TRUE(fs::exists(dir_ / "run.raf"));
  EXPECT_EQ(std::string(trim_right(input_phase_tables().heading_lines[0])),
            "Portal frame pushover");
}

}  // namespace
}  // namespace zanto
