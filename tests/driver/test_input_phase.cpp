// Input phase: the results database beside the print file (RAFOPN), the
// restart-step search in an old print file (STPSCH), and whole runs of the
// phase on a work array set up as start-up leaves it, with the terminal
// answers fed in: the files asked for, the store filled, the banners, the
// print and results files created under the result prefix, a second run on
// the same prefix, and the fatal message naming the step that failed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "base/process_records.h"
#include "data/array_catalogue.h"
#include "data/array_start_index.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "data/raf/results_file.h"
#include "data/work_array_store.h"
#include "driver/input_phase.h"
#include "driver/startup_defaults.h"
#include "platform/clock.h"
#include "platform/edit.h"
#include "platform/fixed_text.h"
#include "platform/units.h"
#include "support/print_file.h"
#include "support/test_paths.h"

namespace zanto {
namespace {

namespace fs = std::filesystem;

constexpr int kInputPhaseLto = 6;
constexpr int kRafUnit = 10;
constexpr int kDumpUnit = 64;

std::string fixture_path(const std::string& leaf) {
  return std::string(ZANTO_FIXTURES) + "/" + leaf;
}

void write_file(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

bool ends_with(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

std::string fatal_frame(const std::string& step8) {
  return "\n\n\n      ------   F A T A L    E R R O R   I N   \"" + step8 + "\"  ------\n";
}

// Runs in a fresh working directory of its own with the terminal replaced by
// strings and units written before they are opened kept in that directory.
class InputPhaseDir : public testing::Test {
 protected:
  void SetUp() override {
    old_cwd_ = fs::current_path();
    dir_ =
        fs::temp_directory_path() / ("zanto_input_phase_" + std::to_string(::getpid()) + "_" +
                                     std::to_string(std::random_device{}()) + "_" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    fs::current_path(dir_);
    set_unopened_prefix((dir_ / "stray").string());
    RAFINI(0);
    terminal("");
  }
  void TearDown() override {
    std::int32_t ierr = 0;
    RAFCLS(kRafUnit, ierr);
    for (int unit : {7, 8, 9, kBifurcationFileUnit, kPrintFileUnit, kDumpUnit}) unit_close(unit);
    set_terminal_streams(nullptr, nullptr);
    set_unopened_prefix("zanto" + std::to_string(static_cast<long>(::getpid())));
    fs::current_path(old_cwd_);
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  void terminal(const std::string& answers) {
    in_.str(answers);
    in_.clear();
    out_.str("");
    set_terminal_streams(&in_, &out_);
  }
  std::string printed() const { return out_.str(); }

  fs::path old_cwd_;
  fs::path dir_;
  std::istringstream in_;
  std::ostringstream out_;
};

// ---- RAFOPN -------------------------------------------------------------------

using ResultsDatabaseOpen = InputPhaseDir;

TEST_F(ResultsDatabaseOpen, OpensBesideThePrintFileOrReportsStatusOne) {
  enum class Before { Nothing, Database, TextFile };
  struct Case {
    const char* what;
    const char* print_name;
    const char* status;
    Before before;
    int expect_ierr;
    const char* expect_name;
  };
  const Case cases[] = {
      {"new database", "run.out", "UNKNOWN", Before::Nothing, 0, "run.raf"},
      {"new database over an old one", "run.out", "UNKNOWN", Before::Database, 0, "run.raf"},
      {"restart: the old database", "run.out", "OLD", Before::Database, 0, "run.raf"},
      {"restart without a database", "run.out", "OLD", Before::Nothing, 1, "run.raf"},
      {"restart on a file that is no database", "run.out", "OLD", Before::TextFile, 1, "run.raf"},
      {"name with a directory", "sub/case.out", "UNKNOWN", Before::Nothing, 0, "sub/case.raf"},
      {"directory that does not exist", "nodir/case.out", "UNKNOWN", Before::Nothing, 1,
       "nodir/case.raf"},
  };
  fs::create_directories("sub");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::error_code ec;
    fs::remove(c.expect_name, ec);
    std::int32_t ierr = 0;
    if (c.before == Before::Database) {
      RAFNEW(kRafUnit, c.expect_name, "N", 50, ierr);
      const std::int32_t marker = 4711;
      RAFPIN(&marker, 1, 7, kRafUnit, ierr);
      RAFCLS(kRafUnit, ierr);
      ASSERT_EQ(ierr, 0);
    } else if (c.before == Before::TextFile) {
      write_file(c.expect_name, "not a results database\n");
    }
    terminal("");

    std::string name =
        std::string(c.print_name) + std::string(256 - std::string(c.print_name).size(), ' ');
    int status = -99;
    RAFOPN("raf    ", c.status, 50, kInputPhaseLto, kRafUnit, name, status);
    EXPECT_EQ(status, c.expect_ierr);
    EXPECT_EQ(name.size(), 256u);
    EXPECT_EQ(name.substr(0, name.find(' ')), c.expect_name);

    if (c.expect_ierr == 0) {
      EXPECT_EQ(printed(), "");
      // The database is open on the unit; closed, it opens again as a
      // results file. A new one does not keep the arrays of an old one.
      std::int32_t marker = 0;
      RAFGIN(&marker, 1, 7, kRafUnit, ierr);
      const bool kept = ierr == 0 && marker == 4711;
      EXPECT_EQ(kept, std::string(c.status) == "OLD");
      RAFCLS(kRafUnit, ierr);
      RAFOLD(kRafUnit, c.expect_name, ierr);
      EXPECT_EQ(ierr, 0);
      RAFCLS(kRafUnit, ierr);
    } else {
      std::istringstream lines(printed());
      std::string first, second, reason, rest;
      std::getline(lines, first);
      std::getline(lines, second);
      // The library's reason follows: its own message unit is not the
      // terminal and may not be open yet.
      ASSERT_TRUE(std::getline(lines, reason));
      EXPECT_EQ(reason.rfind(std::string(21, ' ') + "Reason                  : ", 0), 0u) << reason;
      if (c.before == Before::TextFile) {
        EXPECT_EQ(reason.substr(47), "File is not a RAFLIB file");
      }
      EXPECT_FALSE(std::getline(lines, rest));
      EXPECT_EQ(first, std::string(21, ' ') + "Error  opening  file    : " + c.expect_name);
      const std::string label = std::string(21, ' ') + "IOSTAT (file system)    : ";
      ASSERT_EQ(second.size(), label.size() + 10);
      EXPECT_EQ(second.substr(0, label.size()), label);
      EXPECT_NE(std::stoi(second.substr(label.size())), 0);
    }
  }
}

// ---- STPSCH -------------------------------------------------------------------

using RestartStepSearch = InputPhaseDir;

// Lines of the old print file fixture.
const std::vector<std::string>& old_print_lines() {
  static const std::vector<std::string> lines = lines_of(fixture_path("input_phase/old_print.out"));
  return lines;
}

TEST_F(RestartStepSearch, NewOutputFollowsTheLineAfterTheSecondHeader) {
  struct Case {
    const char* what;
    int irest1;
    int irest2;
    std::size_t old_lines_kept;  // lines of the old file before the new output
  };
  const Case cases[] = {
      {"step 1 / 1", 1, 1, 5},
      {"step 2 / 1: the first headers of step 2", 2, 1, 9},
      {"second value is a lower bound", 2, 2, 13},
      {"second value above every header", 2, 4, 14},
      {"step not in the file", 3, 1, 14},
  };
  ASSERT_EQ(old_print_lines().size(), 14u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::copy_file(fixture_path("input_phase/old_print.out"), "old.out",
                  fs::copy_options::overwrite_existing);
    OpenSpec spec;
    spec.file = "old.out";
    spec.status = OpenStatus::Old;
    ASSERT_EQ(unit_open(kPrintFileUnit, spec), 0);
    terminal("");

    int ierr = -5;
    STPSCH("old.out   ", c.irest1, c.irest2, kInputPhaseLto, kPrintFileUnit, ierr);
    EXPECT_EQ(ierr, 0);
    unit_write_line(kPrintFileUnit, " NEW OUTPUT");
    unit_close(kPrintFileUnit);

    std::vector<std::string> expect(
        old_print_lines().begin(), old_print_lines().begin() + static_cast<long>(c.old_lines_kept));
    expect.push_back(" NEW OUTPUT");
    EXPECT_EQ(lines_of("old.out"), expect);
    EXPECT_EQ(printed(), std::string(16, ' ') + "Reading  file  old.out  line     1\n");
  }
}

TEST_F(RestartStepSearch, ProgressLinesOnlyOnAPositiveTerminalUnit) {
  std::string text;
  for (int k = 1; k <= 250; ++k) text += " line " + std::to_string(k) + " of an old print file\n";
  write_file("long.out", text);
  const std::string progress = std::string(16, ' ') + "Reading  file  long.out  line ";
  for (int lto : {kInputPhaseLto, -kInputPhaseLto}) {
    SCOPED_TRACE(lto);
    OpenSpec spec;
    spec.file = "long.out";
    spec.status = OpenStatus::Old;
    ASSERT_EQ(unit_open(kPrintFileUnit, spec), 0);
    terminal("");
    int ierr = -5;
    STPSCH("long.out extra words", 1, 1, lto, kPrintFileUnit, ierr);
    EXPECT_EQ(ierr, 0);
    unit_close(kPrintFileUnit);
    const std::string expect =
        lto > 0 ? progress + "    1\n" + progress + "  100\n" + progress + "  200\n" : "";
    EXPECT_EQ(printed(), expect);
  }
  EXPECT_EQ(read_file("long.out"), text);
}

TEST_F(RestartStepSearch, ReadErrorIsReportedOnTheTerminalAndStatusStaysZero) {
  // The print unit is not open: the first read fails.
  for (int lto : {kInputPhaseLto, -kInputPhaseLto}) {
    SCOPED_TRACE(lto);
    terminal("");
    int ierr = -5;
    STPSCH("gone.out", 4, 12, lto, kPrintFileUnit, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_TRUE(ends_with(printed(), std::string(20, ' ') + "Error in file           : gone.out\n" +
                                         std::string(21, ' ') +
                                         "Cannot locate step      :   4 / 12\n"))
        << printed();
  }
  // No print unit: nothing is read or written.
  terminal("");
  int ierr = -5;
  STPSCH("gone.out", 4, 12, kInputPhaseLto, 0, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(printed(), "");
}

// ---- Whole runs of the phase ----------------------------------------------------

constexpr std::int32_t kInputPhaseWords = 1000000;
constexpr int kReadStart = ((kInputPhaseWords / 2) / 100) * 90;
const std::string kRelease = "R7.3.01 ";
const std::string kVersion = "2.1";

const std::string kPromptControl = " " + std::string(20, ' ') + "Control   file  prefix  : ";
const std::string kPromptStructure = " " + std::string(20, ' ') + "Structure file  prefix  : ";
const std::string kPromptAdditional = " " + std::string(20, ' ') + "Additional file (Opt)   : ";
const std::string kPromptBifurcation = " " + std::string(20, ' ') + "Bifurc    file  prefix  : ";
const std::string kPromptResult = " " + std::string(20, ' ') + "Result    file  prefix  : ";

// Identifier slots of the records used here.
constexpr int kSlotCpropar = 1, kSlotCzanto = 2, kSlotCprint = 7, kSlotHead = 15;
constexpr int kSlotNode = 131, kSlotBeam = 132, kSlotElastic = 163;

const std::string kTinyControl = read_file(fixture_path("input_phase/tiny_control.fem"));
const std::string kStructurePrefix = fixture_path("input_phase/tiny_structure");

class InputPhaseRun : public InputPhaseDir {
 protected:
  void SetUp() override {
    InputPhaseDir::SetUp();
    clock_fix({2024, 3, 7, 9, 5, 41});
  }
  void TearDown() override {
    clock_release();
    arpnts() = ArrayStartIndexes{};
    process_records() = ProcessRecords{};
    InputPhaseDir::TearDown();
  }

  // The work array as start-up leaves it before the input phase.
  void start_up() {
    mem_.assign(kInputPhaseWords / 2, 0.0);
    tables_ = std::make_unique<InputPhaseTables>();
    std::int32_t* w = iwa();
    ArrayStartIndexes& rec = arpnts();
    rec = ArrayStartIndexes{};
    std::int32_t ierr = 0;
    DMSOPN_32(w, kInputPhaseWords, -1000, 0, 0, ierr);
    ARINIT(w, kArrayCatalogue, 8, MXNAMS, 0, 0, ierr);
    ARPOIN(w, "NUMRAF", rec.NUMRAF, 0, ierr);
    ARPOIN(w, "KEYRAF", rec.KEYRAF, 0, ierr);
    ARBOOK(w, "MSTRU", rec.MSTRU, 6010, "CTRL", "IN", 0, ierr);
    ARBOOK(w, "ICTEXT", rec.ICTEXT, 5120, "CTRL", "IN", 0, ierr);
    std::int32_t icfile = 0, xwl = 0;
    ARBOOK(w, "ICRPRE", icrpre_, 256, "STRU", "IN", 0, ierr);
    ARBOOK(w, "ICFILE", icfile, 2560, "STRU", "IN", 0, ierr);
    ARBOOK(w, "XWL", xwl, 100000, "STRU", "DP", 0, ierr);
    ASSERT_EQ(ierr, 0);
    int serr = 0;
    STROPN(mstru(), 6010, 1, 1, 0, serr);
    ASSERT_EQ(serr, 0);
    InputPhaseTables& t = *tables_;
    SETDEF(w, mem_.data(), NUMIDS(), kFileTableSize, kHeadingLinesCleared, kLongTextCount,
           t.occurrences, t.first_positions, t.last_positions, t.file_units, t.wide_text, t.UNIEXT,
           t.long_texts, t.heading_lines, t.file_names, t.short_text);
    RAFINI(0);
  }

  // Start-up and the input phase with the terminal answers given; the print
  // file and the results database are closed afterwards.
  void run(const std::string& answers) {
    start_up();
    terminal(answers);
    InputPhaseTables& t = *tables_;
    int serr = 0;
    const int lpudmp = GTSTRU(mstru(), "LPUDMP", 0, serr);
    ierr_ = -99;
    nlines_ = -1;
    read_end_ = 0;
    INPUT(nlines_, t.UNIEXT, mstru(), iwa() + icrpre_ - 1, kRelease, kVersion, t.occurrences.data(),
          t.first_positions.data(), t.last_positions.data(), t.file_units, t.heading_lines,
          t.file_names, irest1_, irest2_, t.short_text, std::span<double>(mem_.data(), mem_.size()),
          kReadStart, read_end_, lpudmp, surfplot_, ierr_);
    std::int32_t rerr = 0;
    RAFCLS(kRafUnit, rerr);
    unit_close(kPrintFileUnit);
  }

  std::int32_t* iwa() { return reinterpret_cast<std::int32_t*>(mem_.data()); }
  std::int32_t* mstru() { return iwa() + arpnts().MSTRU - 1; }
  int occurrences(int slot) const {
    return tables_->occurrences[static_cast<std::size_t>(slot - 1)];
  }
  std::string result_prefix() {
    std::string s;
    for (const std::int32_t* p = iwa() + icrpre_ - 1; *p != 0; ++p) s += static_cast<char>(*p);
    return s;
  }
  static std::string answers(const std::string& control, const std::string& structure,
                             const std::string& result) {
    return control + "\n" + structure + "\n\n" + result + "\n";
  }
  // A control file of the tiny frame with lines added, in the working directory.
  static std::string control_with(const std::string& leaf, const std::string& extra) {
    write_file(leaf + ".fem", kTinyControl + extra);
    return leaf;
  }

  std::vector<double> mem_;
  std::unique_ptr<InputPhaseTables> tables_;
  std::int32_t icrpre_ = 0;
  int nlines_ = 0, irest1_ = 0, irest2_ = 0, read_end_ = 0, ierr_ = 0;
  double surfplot_[20] = {};
};

std::string banner_fixture(const std::string& leaf) {
  return read_file(fixture_path("banners/" + leaf));
}

TEST_F(InputPhaseRun, NewAnalysisReadsTheFilesAndCreatesPrintAndResultsFiles) {
  const std::string control = fixture_path("input_phase/tiny_control");
  run(answers(control, kStructurePrefix, "run"));
  ASSERT_EQ(ierr_, 0) << printed();

  // The terminal: start banner, the four prompts in order, each on a line of
  // its own (the answers come from a stream, not typed at a terminal), the
  // logo.
  EXPECT_EQ(printed(), banner_fixture("start_banner.txt") + kPromptControl + "\n" +
                           kPromptStructure + "\n" + kPromptAdditional + "\n" + kPromptResult +
                           "\n" + banner_fixture("logo.txt"));

  // The file table.
  const InputPhaseTables& t = *tables_;
  const std::vector<int> units(t.file_units.begin(), t.file_units.end());
  EXPECT_EQ(units, (std::vector<int>{7, 8, 0, kPrintFileUnit, kRafUnit}));
  const std::string expect_names[] = {control + ".fem", kStructurePrefix + ".fem", "", "run.out",
                                      "run.raf"};
  for (int f = 0; f < kFileTableSize; ++f) {
    EXPECT_EQ(t.file_names[static_cast<std::size_t>(f)].size(), 256u);
    EXPECT_EQ(std::string(trim_right(t.file_names[static_cast<std::size_t>(f)])), expect_names[f]);
  }

  // The store holds the records of both files, one after the other.
  struct Count {
    int slot;
    int records;
  };
  for (const Count& c :
       {Count{kSlotHead, 1}, Count{kSlotCpropar, 1}, Count{kSlotCzanto, 1}, Count{kSlotCprint, 1},
        Count{kSlotNode, 3}, Count{kSlotBeam, 2}, Count{kSlotElastic, 1}}) {
    EXPECT_EQ(occurrences(c.slot), c.records) << "slot " << c.slot;
  }
  EXPECT_EQ(t.first_positions[kSlotHead - 1], kReadStart);
  EXPECT_EQ(nlines_, 11);
  // Control file: HEAD 2+54, CPROPAR 2+2, CZANTO 2+9, CPRINT 2+3; structure
  // file: three NODE 2+4, two BEAM 2+5, ELASTIC 2+5.
  EXPECT_EQ(read_end_, kReadStart + 76 + 39);
  EXPECT_EQ(mem_[static_cast<std::size_t>(read_end_ - 1)], 0.0);
  EXPECT_EQ(mem_[static_cast<std::size_t>(read_end_)], 0.0);

  // Headings from the HEAD record, the program name in the fourth line.
  EXPECT_EQ(std::string(trim_right(t.heading_lines[0])), "Tiny portal frame");
  EXPECT_EQ(t.heading_lines[3], "Z A N T O" + std::string(63, ' '));

  // Result prefix, print file with its banner, a valid results database.
  EXPECT_EQ(result_prefix(), "run");
  EXPECT_EQ(read_file("run.out"), banner_fixture("logo_with_start_time.txt"));
  std::int32_t rerr = 0;
  RAFOLD(kRafUnit, "run.raf", rerr);
  EXPECT_EQ(rerr, 0);
  RAFCLS(kRafUnit, rerr);
  EXPECT_FALSE(fs::exists("stray_unit17.txt"));
}

// The first run of the tiny frame leaves a print file with step headers
// after its banner (as the analysis loop would write them) and an array on
// the results database.
class SecondRun : public InputPhaseRun {
 protected:
  void first_run() {
    run(answers(fixture_path("input_phase/tiny_control"), kStructurePrefix, "run"));
    ASSERT_EQ(ierr_, 0) << printed();
    std::ofstream(dir_ / "run.out", std::ios::app) << kSteps;
    std::int32_t rerr = 0;
    RAFOLD(kRafUnit, "run.raf", rerr);
    const std::int32_t marker = 4711;
    RAFPIN(&marker, 1, 5, kRafUnit, rerr);
    RAFCLS(kRafUnit, rerr);
    ASSERT_EQ(rerr, 0);
  }
  static int marker_on_database() {
    std::int32_t rerr = 0, marker = 0;
    RAFOLD(kRafUnit, "run.raf", rerr);
    EXPECT_EQ(rerr, 0);
    RAFGIN(&marker, 1, 5, kRafUnit, rerr);
    std::int32_t cerr = 0;
    RAFCLS(kRafUnit, cerr);
    return rerr == 0 ? marker : 0;
  }
  static constexpr const char* kStepsKept =
      " LOAD STEP   1 /   1\n   iterations of step 1\n LOAD STEP   1 /   1\n   results of step 1\n";
  static constexpr const char* kSteps =
      " LOAD STEP   1 /   1\n   iterations of step 1\n LOAD STEP   1 /   1\n   results of step 1\n"
      " LOAD STEP   2 /   1\n   results of step 2\n";
};

TEST_F(SecondRun, NewAnalysisOnTheSamePrefixStartsBothFilesAfresh) {
  first_run();
  run(answers(fixture_path("input_phase/tiny_control"), kStructurePrefix, "run"));
  ASSERT_EQ(ierr_, 0) << printed();
  EXPECT_EQ(read_file("run.out"), banner_fixture("logo_with_start_time.txt"));
  EXPECT_EQ(marker_on_database(), 0);
  EXPECT_EQ(occurrences(kSlotNode), 3);
}

TEST_F(SecondRun, RestartContinuesTheOldPrintFileAndKeepsTheDatabase) {
  first_run();
  const std::string control = control_with("restart", "CRESTART 1 1\n");
  run(answers(control, kStructurePrefix, "run"));
  ASSERT_EQ(ierr_, 0) << printed();
  EXPECT_EQ(irest1_, 1);
  EXPECT_EQ(irest2_, 1);
  // The new banner follows the line after the second header of step 1 / 1;
  // what the old run printed after it is gone.
  const std::string banner = banner_fixture("logo_with_start_time.txt");
  EXPECT_EQ(read_file("run.out"), banner + kStepsKept + banner);
  EXPECT_EQ(marker_on_database(), 4711);
  // A restart reads the control file only.
  EXPECT_EQ(occurrences(kSlotNode), 0);
  EXPECT_EQ(occurrences(kSlotCprint), 1);
  EXPECT_EQ(nlines_, 6);
  EXPECT_EQ(result_prefix(), "run");
}

TEST_F(InputPhaseRun, PrintLevelSixEchoesTheStoreAndQuietOffShowsProgress) {
  // Only the first CPRINT record counts: the tiny frame's own is replaced.
  std::string text = kTinyControl;
  const std::size_t at = text.find("CPRINT  1 2 1");
  ASSERT_NE(at, std::string::npos);
  text.replace(at, 13, "CPRINT  6 2 0");
  write_file("verbose.fem", text);
  const std::string control = "verbose";
  run(answers(control, kStructurePrefix, "run"));
  ASSERT_EQ(ierr_, 0) << printed();
  // Progress lines for the structure file only: the control file is read
  // while the quiet switch still has its default.
  const std::string progress = std::string(16, ' ') + "reading  file  ";
  EXPECT_EQ(printed().find(progress + "verbose.fem"), std::string::npos) << printed();
  EXPECT_NE(printed().find(progress + kStructurePrefix + ".fem  line     1\n"), std::string::npos)
      << printed();
  // The motto of second 41 after the logo.
  EXPECT_NE(printed().find("+" + std::string(20, ' ') + "      D O N 'T      P A N I C"),
            std::string::npos);
  // The store printed after the banner on the print file.
  const std::string out = read_file("run.out");
  const std::string banner = banner_fixture("logo_with_start_time.txt");
  ASSERT_EQ(out.compare(0, banner.size(), banner), 0);
  EXPECT_NE(out.find("\n HEAD    Tiny portal frame", banner.size() - 1), std::string::npos) << out;
  EXPECT_NE(out.find("\n NODE    ", banner.size() - 1), std::string::npos) << out;
  EXPECT_NE(out.find("\n ELASTIC ", banner.size() - 1), std::string::npos) << out;
}

TEST_F(InputPhaseRun, BifurcationFileAndArrayDumpAreAskedForWhenTheControlFileSaysSo) {
  const std::string control = control_with("bifurc", "CBIFURC\nDUMPWORK 1\n");
  write_file("modes.bif", "NODE 9 1.0 2.0 3.0\n");
  run(control + "\n" + kStructurePrefix + "\n\nmodes\nrun\ndump.txt\n");
  ASSERT_EQ(ierr_, 0) << printed();
  const std::string shown = printed();
  const std::size_t additional = shown.find(kPromptAdditional);
  const std::size_t bifurcation = shown.find(kPromptBifurcation);
  const std::size_t result = shown.find(kPromptResult);
  ASSERT_NE(bifurcation, std::string::npos) << shown;
  EXPECT_LT(additional, bifurcation);
  EXPECT_LT(bifurcation, result);
  EXPECT_NE(shown.find(" Complete arraydump file name:  ", result), std::string::npos) << shown;
  // The bifurcation file is this run's output: what an earlier run left in
  // it is not read (the node records are the structure file's three) and is
  // gone; its unit stays open. The dump file is open on its unit.
  EXPECT_EQ(occurrences(kSlotNode), 3);
  EXPECT_TRUE(unit_is_open(kBifurcationFileUnit));
  EXPECT_EQ(fs::file_size("modes.bif"), 0u);
  EXPECT_TRUE(unit_is_open(kDumpUnit));
  EXPECT_TRUE(fs::exists("dump.txt"));
  // Only the five files of the table are kept.
  EXPECT_EQ(std::string(trim_right(tables_->file_names[3])), "run.out");
}

TEST_F(InputPhaseRun, FailedStepEndsThePhaseWithTheFatalMessage) {
  struct Case {
    const char* what;
    const char* control_lines;  // added to the tiny control file (nullptr: no control file)
    bool old_print_file;        // run.out exists before the run
    const char* answers;        // "%c" stands for the control prefix
    const char* step;
    int expect_ierr;
    const char* message_file;  // where the fatal message is written
    bool stored;               // records were read before the failure
  };
  const Case cases[] = {
      {"control file missing", nullptr, false, "nofile\nnofile\nnofile\nnofile\nnofile\nnofile\n",
       "FILEOP  ", -1, "stray_unit17.txt", false},
      {"unknown parameter word", "CPRINT  1 2 NOSUCH\n", false, "%c\n", "READIN  ", -1,
       "stray_unit17.txt", true},
      {"SURFPLOT with too many values",
       "SURFPLOT 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21\n", false, "%c\n",
       "CTRPAR  ", 0, "stray_unit17.txt", true},
      {"restart without its old print file", "CRESTART 1 1\n", false,
       "%c\n\n\nrun\nrun\nrun\nrun\nrun\nrun\n", "FILEOP  ", -1, "stray_unit17.txt", true},
      {"restart without its results database", "CRESTART 1 1\n", true, "%c\n\n\nrun\n", "FILRAF  ",
       1, "run.out", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const char* leaf : {"stray_unit17.txt", "run.out", "run.raf"}) {
      std::error_code ec;
      fs::remove(leaf, ec);
    }
    if (c.old_print_file) write_file("run.out", " old print file\n");
    const std::string control = c.control_lines ? control_with("failing", c.control_lines) : "";
    std::string feed = c.answers;
    if (const std::size_t at = feed.find("%c"); at != std::string::npos)
      feed.replace(at, 2, control);

    run(feed);
    if (c.expect_ierr != 0) {
      EXPECT_EQ(ierr_, c.expect_ierr);
    } else {
      EXPECT_GT(ierr_, 0);
    }
    unit_close(kPrintFileUnit);
    const std::string text = read_file(c.message_file);
    EXPECT_TRUE(ends_with(text, fatal_frame(c.step))) << text;
    // A restart keeps the old print file when it fails before finding its step.
    if (c.old_print_file) {
      EXPECT_EQ(text.rfind(" old print file\n", 0), 0u) << text;
    }
    EXPECT_EQ(read_end_ > kReadStart, c.stored);
    EXPECT_EQ(result_prefix(), "");
  }
}

}  // namespace
}  // namespace zanto
