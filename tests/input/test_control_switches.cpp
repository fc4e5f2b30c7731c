// Control switches and the maximum-step command: control files are read into
// the input-record store as the input phase does (work array with MSTRU,
// SETDEF, RDINPF), then Pro_MaxStep and Pro_Switches run over the store.
#include "input/control_switches.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/process_records.h"
#include "data/array_catalogue.h"
#include "data/array_start_index.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "data/raf/results_file.h"
#include "data/raf/results_file_internals.h"
#include "data/work_array_store.h"
#include "driver/startup_defaults.h"
#include "input/input_record_store.h"
#include "platform/units.h"
#include "support/print_file.h"
#include "support/store_parameters.h"
#include "support/test_paths.h"

namespace fs = std::filesystem;

namespace zanto {
namespace {

constexpr int kPrintUnit = kUnitPrint;
constexpr int kControlSwitchesInUnit = 41;
constexpr std::int32_t kControlSwitchesWords = 200000;
constexpr int kControlSwitchesMstruWords = 6010;
constexpr int kControlSwitchesReadStart = 50001;

class ControlSwitches : public ::testing::Test {
 protected:
  void SetUp() override {
    static int counter = 0;
    dir_ = fs::temp_directory_path() /
           ("zanto_switches_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
    fs::create_directories(dir_);
    set_terminal_streams(nullptr, &terminal_);
    ASSERT_EQ(unit_open(kPrintUnit, OpenSpec{(dir_ / "run.out").string(), OpenStatus::Unknown}),
              0);
    arpnts() = ArrayStartIndexes{};
    iwa_.assign(kControlSwitchesWords, 0);
    std::int32_t err = 0;
    DMSOPN_32(iwa_.data(), kControlSwitchesWords, -1000, 0, kPrintUnit, err);
    ARINIT(iwa_.data(), kArrayCatalogue, 8, MXNAMS, 0, kPrintUnit, err);
    ARPOIN(iwa_.data(), "NUMRAF", arpnts().NUMRAF, kPrintUnit, err);
    ARPOIN(iwa_.data(), "KEYRAF", arpnts().KEYRAF, kPrintUnit, err);
    ARBOOK(iwa_.data(), "MSTRU", arpnts().MSTRU, kControlSwitchesMstruWords, "CTRL", "IN",
           kPrintUnit, err);
    ASSERT_EQ(err, 0);
    int serr = 0;
    STROPN(mstru(), kControlSwitchesMstruWords, 1, 1, kPrintUnit, serr);
    ASSERT_EQ(serr, 0);
    InputPhaseTables& t = input_phase_tables();
    SETDEF(iwa_.data(), rwa(), 570, 5, 3, 128, t.occurrences, t.first_positions,
           t.last_positions, t.file_units, t.wide_text, t.UNIEXT, t.long_texts, t.heading_lines,
           t.file_names, t.short_text);
    rdinpf_new_run();
    print_file();
  }

  void TearDown() override {
    set_terminal_streams(nullptr, nullptr);
    units_close_all();
    process_records() = ProcessRecords{};
    input_phase_tables() = InputPhaseTables{};
    arpnts() = ArrayStartIndexes{};
    raf_library() = RafLibrary{};
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  double* rwa() { return reinterpret_cast<double*>(iwa_.data()); }
  std::int32_t* mstru() { return iwa_.data() + (arpnts().MSTRU - 1); }
  const std::int32_t* nocc() { return input_phase_tables().occurrences.data(); }
  const std::int32_t* first() { return input_phase_tables().first_positions.data(); }
  const std::int32_t* last() { return input_phase_tables().last_positions.data(); }

  void read(const std::string& text) {
    const fs::path file = dir_ / ("input" + std::to_string(++files_) + ".fem");
    std::ofstream(file, std::ios::binary) << text;
    read_file(file.string());
  }
  void read_file(const std::string& file) {
    ASSERT_EQ(unit_open(kControlSwitchesInUnit, OpenSpec{file, OpenStatus::Old}), 0);
    InputPhaseTables& t = input_phase_tables();
    int nlines = 0;
    int err = 0;
    RDINPF("control.fem", t.occurrences.data(), t.first_positions.data(), t.last_positions.data(),
           pos_, std::span<double>(rwa(), static_cast<std::size_t>(kControlSwitchesWords / 2)), 1,
           nlines, 6, kPrintUnit, kControlSwitchesInUnit, err);
    unit_close(kControlSwitchesInUnit);
    ASSERT_EQ(err, 0);
  }

  int max_step(int mxstep, int idynsw, int& ierr) {
    Pro_MaxStep(rwa(), first(), last(), mxstep, nocc(), idynsw, kPrintUnit, ierr);
    return mxstep;
  }
  int switches() {
    int ierr = 0;
    Pro_Switches(rwa(), first(), last(), mstru(), nocc(), kPrintUnit, ierr);
    return ierr;
  }
  void put(const char* name, int value) { param_put(mstru(), name, value, kPrintUnit, true); }
  int geti(const std::string& name) { return param_int(mstru(), name, kPrintUnit, true); }
  double getr(const std::string& name) { return param_real(mstru(), name, kPrintUnit, true); }

  std::string print_file() { return print_file_since(kPrintUnit, dir_ / "run.out", print_seen_); }

  fs::path dir_;
  int files_ = 0;
  std::vector<std::int32_t> iwa_;
  int pos_ = kControlSwitchesReadStart;
  std::ostringstream terminal_;
  std::size_t print_seen_ = 0;
};

// ---- Maximum steps ------------------------------------------------------------

TEST_F(ControlSwitches, IntervalRecordsSetTheStepLimitOfADynamicRun) {
  struct Case {
    const char* text;
    int mxstep_in;
    int idynsw;
    int mxstep_out;
  };
  const Case cases[] = {
      // k = 10 / 0.05 + 1 = 201: 100 * (221 / 100) + 100.
      {"DYNAMIC 10.0 0.01 0.05\n", 2048, 1, 300},
      {"DYNAMIC 10.0 0.01 0.05\n", 2048, 2, 300},
      {"DYNAMIC 10.0 0.01 0.05\n", 2048, 0, 2048},
      {"DYNAMIC 10.0 0.01 0.05\n", 201, 1, 201},  // k equal to the limit
      {"DYNAMIC 4999.0 0.1 1.0\n", 6000, 1, 5600},  // k = 5000
      {"STATIC 1.0 0.1 0.1\nSTATIC 2.0 0.1 0.1\n", 2048, 1, 2048},
      // Rows of DYNAMIC, then STATIC: 201 + 201 + 6 = 408.
      {"STATIC 5.0 0.1 1.0\nDYNAMIC 10.0 0.01 0.05\nDYNAMIC 20.0 0.01 0.1\n", 2048, 1, 500},
      // The count stops at the first row whose time is below 1.0e-20.
      {"DYNAMIC 0.0 0.01 0.05\nDYNAMIC 10.0 0.01 0.05\n", 2048, 1, 100},
      // Only the first eight values of a record are taken.
      {"DYNAMIC 10.0 0.01 0.05 1 2 3 4 5 6 7 8\n", 2048, 1, 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TearDown();
    SetUp();
    read(c.text);
    int ierr = 0;
    EXPECT_EQ(max_step(c.mxstep_in, c.idynsw, ierr), c.mxstep_out);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(print_file(), "");
  }
}

TEST_F(ControlSwitches, IntervalRecordWithOneValueIsRefused) {
  struct Case {
    const char* text;
    std::string print;
  };
  const Case cases[] = {
      {"DYNAMIC 10.0\n",
       "\n  *** ERROR IN Pro_MaxStep  ***\n\n\n   Error during read of *DYNAMIC *  input: \n"
       "   Too few parameters given     :          1\n"
       "      in line       1 of file control.fem\n"},
      {"DYNAMIC 10.0 0.01 0.05\nSTATIC\n",
       "\n  *** ERROR IN Pro_MaxStep  ***\n\n\n   Error during read of *STATIC  *  input: \n"
       "   Too few parameters given     :          0\n"
       "      in line       2 of file control.fem\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TearDown();
    SetUp();
    read(c.text);
    int ierr = 0;
    EXPECT_EQ(max_step(2048, 1, ierr), 2048);
    EXPECT_EQ(ierr, -1);
    EXPECT_EQ(print_file(), c.print);
  }
}

TEST_F(ControlSwitches, MoreThanAThousandIntervalsLeaveTheLimitUnchanged) {
  std::string text;
  for (int i = 0; i < 1001; ++i) text += "DYNAMIC 1.0 0.1 0.1\n";
  read(text);
  int ierr = 0;
  EXPECT_EQ(max_step(2048, 1, ierr), 2048);
  EXPECT_EQ(ierr, 0);
  // A thousand rows are counted: 1000 * 11 result steps.
  TearDown();
  SetUp();
  text.clear();
  for (int i = 0; i < 1000; ++i) text += "DYNAMIC 1.0 0.1 0.1\n";
  read(text);
  EXPECT_EQ(max_step(2048, 1, ierr), 100 * ((11 * 11000 / 10) / 100) + 100);
}

int dtrchk(const std::vector<double>& table) {
  int ierr = 0;
  const int k = DTRCHK(table.data(), 0, ierr);
  EXPECT_EQ(ierr, 0);
  return k;
}

TEST(ControlSwitchesDtrchk, SumsTheResultStepsOfTheRows) {
  std::vector<double> table(kIntervalRows * kIntervalRowValues, 0.0);
  EXPECT_EQ(dtrchk(table), 0);
  table[0] = 10.0;
  table[2] = 0.05;
  table[10] = 1.0;
  table[12] = 0.3;  // 3.33 rounds to 3
  EXPECT_EQ(dtrchk(table), 201 + 4);
  table[20] = 1.0e-21;  // ends the count
  table[22] = 0.0;
  table[30] = 5.0;
  table[32] = 1.0;
  EXPECT_EQ(dtrchk(table), 205);
}

TEST(ControlSwitchesDtrchk, HugeStepCountsSaturate) {
  std::vector<double> table(kIntervalRows * kIntervalRowValues, 0.0);
  table[0] = 1.0e30;
  table[2] = 1.0e-30;
  EXPECT_EQ(dtrchk(table), 2147483647);
}

TEST_F(ControlSwitches, TooSmallResultStepIsReportedAndRefusesTheRecords) {
  // The second interval record has no result time step; the table holds
  // the DYNAMIC records before the STATIC ones, so the record is named with
  // its own line.
  read("DYNAMIC 10.0 0.01 0.05\nSTATIC 20.0 1.0 1.0\nDYNAMIC 1 1.0\n");
  int ierr = 0;
  EXPECT_EQ(max_step(2048, 1, ierr), 2048);
  EXPECT_EQ(ierr, -1);
  const std::string printed = print_file();
  EXPECT_NE(printed.find("\n\n*** Too Small dtRes:   0.0000E+00\n"
                         "   Interval record no          :          2\n"
                         "      in line       3 of file control.fem\n"
                         "\n  *** ERROR IN Pro_MaxStep  ***\n"),
            std::string::npos)
      << printed;
}

// ---- Switches -------------------------------------------------------------------

// Every switch parameter with its default as put without SWITCHES records.
struct Default {
  const char* name;
  bool real;
  double value;
};
const Default kDefaults[] = {
    {"xIndfLim", true, 0.0005}, {"xIndfMax", true, 0.01},   {"iVerDefs", false, 870},
    {"iSkipWav", false, 0},     {"iDoppOff", false, 0},     {"iHydAccu", false, 1},
    {"nStoHist", false, 0},     {"dTStoHst", true, 1.0},    {"dTWavCal", true, 0.0},
    {"SyrupAcc", true, 0.0},    {"TidalLev", true, 0.0},    {"SeaDimX", true, 0.0},
    {"SeaDimY", true, 0.0},     {"nOrdStrm", false, 10},    {"i2ndOrdr", false, 0},
    {"ZCurDopp", true, 0.0},    {"iViz2wav", false, 0},     {"VizTime1", true, 0.0},
    {"VizTime2", true, 1.0e6},  {"iKCCDDpt", false, 1},     {"iVtkFlag", false, 0},
    {"iEresUSW", false, 0},     {"iDoubNod", false, 0},     {"MXSTA2", false, 10},
    {"ARCLIM", true, 0.0},      {"iRLFCalc", false, -1},    {"iWriStru", false, 0},
    {"iWrIDadd", false, -1},    {"Wri_Time", true, 0.0},    {"iWriCase", false, 0},
    {"iWriStep", false, 0},     {"iWriLDep", false, 0},     {"iWriDrag", false, 0},
    {"iWriPrss", false, 0},     {"iRotErr", false, 0},      {"MxFraRep", false, 10},
    {"iFracSW", false, 0},      {"iRisEcc", false, 0},      {"iPlatEdg", false, 0},
    {"PlatEdge", true, 0.0},    {"UnLoFact", true, 0.02},   {"iUpAxSpr", false, 0},
    {"iChkRott", false, 0},     {"iReNumNP", false, 1},     {"iElongCr", false, 0},
    {"iSpriOTM", false, 0},     {"iHingLim", false, -1},    {"iPanCake", false, 0},
    {"iNoRemFr", false, 0},     {"InclDent", false, 1},     {"iAlgStrn", false, 2},
    {"iVizStrn", false, 0},     {"iEqAcStr", false, 1},     {"nEresShl", false, 5},
    {"ReacXCoo", true, -1e20},  {"ReacYCoo", true, -1e20},  {"ReacZCoo", true, -1e20},
    {"iReDepCd", false, 0},     {"TimeLoop", true, 0.0},    {"iTranGWF", false, 0},
    {"iQuakDly", false, 0},     {"QuakDly", true, 0.0},     {"iQuakStr", false, 0},
    {"QuakStr", true, 1.0},     {"iEqDrift", false, 1},     {"iForDisp", false, 0},
    {"iShrtCan", false, 0},     {"iJntEcc", false, 0},      {"EyeLift", true, 0.0},
    {"iJntFire", false, 1},     {"VizPYfac", true, 1.0},    {"VizTZfac", true, 100.0},
    {"iQZModel", false, 0},     {"iSDmpCof", false, 0},     {"HingStif", true, 0.0},
    {"RLSStiff", true, 0.0},    {"IdAddH2E", false, 0},     {"iCrazyRg", false, 0},
    {"CrazyRig", true, 0.0},    {"CrazySft", true, 0.0},    {"iThinSW", false, 0},
    {"iSoftSW", false, 1},      {"iShootSW", false, 1},     {"iBenDent", false, 0},
    {"iConRefn", false, 0},     {"iSyrpAcc", false, 0},     {"iHin2Elm", false, 0},
    {"Z_OvtMom", true, -1e20},
};
static_assert(std::size(kDefaults) == 88);

double relative(double v) { return 1.0e-6 * std::max(1.0, std::fabs(v)); }

TEST_F(ControlSwitches, WithoutRecordsEverySwitchParameterIsPutWithItsDefault) {
  ASSERT_EQ(switches(), 0);
  for (const Default& d : kDefaults) {
    if (d.real) {
      EXPECT_NEAR(getr(d.name), d.value, relative(d.value)) << d.name;
    } else {
      EXPECT_EQ(geti(d.name), d.value) << d.name;
    }
  }
  EXPECT_EQ(print_file(), "");
}

struct Expect {
  const char* name;
  double value;
};
struct SwitchCase {
  const char* text;
  std::vector<Expect> expect;  // parameters whose value differs from the default
};

const SwitchCase kSwitchCases[] = {
    {"SWITCHES 1 101 0.001 0.05\n", {{"xIndfLim", 0.001}, {"xIndfMax", 0.05}}},
    {"SWITCHES 2 21 880\n", {{"iVerDefs", 880}}},
    {"SWITCHES 2 21 850\n", {{"iVerDefs", 850}, {"iAlgStrn", 0}, {"iHydAccu", 0}}},
    {"SWITCHES 2 21 850\nSWITCHES 81 82 1\nSWITCHES 11 4 3\n",
     {{"iVerDefs", 850}, {"iAlgStrn", 1}, {"iHydAccu", 3}}},
    {"SWITCHES 2 21 840\nSWITCHES 81 82 5\nSWITCHES 11 4 0\n",
     {{"iVerDefs", 840}, {"iAlgStrn", 5}, {"iHydAccu", 0}}},
    {"SWITCHES 81 82 0\nSWITCHES 11 4 4\n", {{"iAlgStrn", 0}, {"iHydAccu", 4}}},
    {"SWITCHES 11 1\n", {{"iSkipWav", 1}}},
    {"SWITCHES 11 2\n", {{"iDoppOff", 1}}},
    {"SWITCHES 11 2 0\nSPOOLWAV 1\n", {}},
    {"SPOOLWAV 1\n", {{"iDoppOff", 1}}},
    {"SWITCHES 11 2 5\n", {{"iDoppOff", 1}}},
    {"SWITCHES 11 5 10 7.6\n", {{"nStoHist", 8}}},
    {"SWITCHES 11 5 11 0.25\n", {{"dTStoHst", 0.25}}},
    {"SWITCHES 11 5 12 0.25\n", {}},
    {"HBODYDAT 1\n", {{"nStoHist", 1000}, {"dTStoHst", 0.1}}},
    {"SWITCHES 11 5 10 5\nSWITCHES 11 5 10 9\n", {{"nStoHist", 9}}},
    {"SWITCHES 11 11 0.2\nSWITCHES 11 13 -3.5\nSWITCHES 11 17 -10\n",
     {{"dTWavCal", 0.2}, {"TidalLev", -3.5}, {"ZCurDopp", -10.0}}},
    {"SWITCHES 11 12 1.0E-9\n", {{"SyrupAcc", 1.0e-9}, {"iSyrpAcc", 1}}},
    {"SWITCHES 11 12 1.0E-11\n", {{"SyrupAcc", 1.0e-11}}},
    {"SWITCHES 11 14 3.5\n", {{"SeaDimX", 3.5}, {"SeaDimY", 3.5}}},
    {"SWITCHES 11 14 3.5 2\n", {{"SeaDimX", 3.5}, {"SeaDimY", 2.0}}},
    {"SWITCHES 11 15 5\nSWITCHES 11 16 1\nSWITCHES 11 19 0\nSWITCHES 11 -11 1\n",
     {{"nOrdStrm", 5}, {"i2ndOrdr", 1}, {"iKCCDDpt", 0}, {"iVtkFlag", 1}}},
    {"SWITCHES 11 18 1 5 50\n", {{"iViz2wav", 1}, {"VizTime1", 5.0}, {"VizTime2", 50.0}}},
    {"SWITCHES 11\n", {}},
    {"SWITCHES 21\n", {{"iEresUSW", 1}}},
    {"SWITCHES 21 1\n", {}},
    {"SWITCHES 21 3\n", {{"iEresUSW", 1}}},
    {"SWITCHES 31 1\n", {{"iDoubNod", 1}}},
    {"SWITCHES 31 1 4\n", {{"iDoubNod", 4}}},
    {"SWITCHES 41 1 25\n", {{"MXSTA2", 25}}},
    {"SWITCHES 51 -1 0.4\n", {{"ARCLIM", 0.4}}},
    {"SWITCHES 51 -2 1\n", {{"iRLFCalc", 1}}},
    {"SWITCHES 51 -2 1\nSWITCHES 51 -2 0\n", {}},
    {"SWITCHES 51 -2 1\nSWITCHES 51 -2 7\n", {{"iRLFCalc", 1}}},
    {"SWITCHES 61 61 5 2 3\n",
     {{"iWriStru", 1}, {"iWrIDadd", 5}, {"iWriCase", 2}, {"iWriStep", 3}}},
    {"SWITCHES 61 62 1\nSWITCHES 61 63 2\nSWITCHES 61 64 3\n",
     {{"iWriLDep", 1}, {"iWriDrag", 2}, {"iWriPrss", 3}}},
    {"SWITCHES 71 71 1\nSWITCHES 71 72 3\nSWITCHES 71 73 1\nSWITCHES 71 74 2\n",
     {{"iRotErr", 1}, {"MxFraRep", 3}, {"iFracSW", 1}, {"iRisEcc", 2}}},
    {"SWITCHES 71 75 1\n", {{"iPlatEdg", 1}, {"PlatEdge", 2.0}}},
    {"SWITCHES 71 75 1 0.5\n", {{"iPlatEdg", 1}, {"PlatEdge", 0.5}}},
    {"SWITCHES 71 76 71 0.05\n", {{"UnLoFact", 0.05}}},
    {"SWITCHES 71 76 70 0.05\n", {}},
    {"SWITCHES 71 77 1\nSWITCHES 71 78 1\nSWITCHES 71 79 0\n",
     {{"iUpAxSpr", 1}, {"iChkRott", 1}, {"iReNumNP", 0}}},
    {"SWITCHES 71 1080 1\nSWITCHES 71 1081 1\nSWITCHES 71 1082 2\nSWITCHES 71 1083 1\n",
     {{"iElongCr", 1}, {"iSpriOTM", 1}, {"iHingLim", 2}, {"iPanCake", 1}}},
    {"SWITCHES 71 1084 10841\n", {{"iNoRemFr", 1}}},
    {"SWITCHES 71 1084 10840\n", {}},
    {"SWITCHES 81 81 7\n", {}},
    {"SWITCHES 81 81 0\n", {{"InclDent", 0}}},
    {"SWITCHES 81 83 1\nSWITCHES 81 84 0\n", {{"iVizStrn", 1}, {"iEqAcStr", 0}}},
    {"SWITCHES 91 91 11.6\n", {{"nEresShl", 11}}},
    {"SWITCHES 91 92 1 2 3\n",
     {{"ReacXCoo", 1.0}, {"ReacYCoo", 2.0}, {"ReacZCoo", 3.0}, {"Z_OvtMom", 3.0}}},
    {"SWITCHES 111 111 0\nSWITCHES 111 112 30\nSWITCHES 111 113 1\n",
     {{"iReDepCd", -1}, {"TimeLoop", 30.0}, {"iTranGWF", 1}}},
    {"SWITCHES 121 121 2.5\nSWITCHES 121 122 0.8\n",
     {{"iQuakDly", 1}, {"QuakDly", 2.5}, {"iQuakStr", 1}, {"QuakStr", 0.8}}},
    {"SWITCHES 121 123 0\nSWITCHES 121 124 1\n", {{"iEqDrift", 0}, {"iForDisp", 1}}},
    {"SWITCHES 131 131 1\nSWITCHES 131 132 0\nSWITCHES 131 133 0.3\nSWITCHES 131 134 0\n",
     {{"iShrtCan", 1}, {"iJntEcc", -1}, {"EyeLift", 0.3}, {"iJntFire", 0}}},
    {"SWITCHES 141 141 2 50\nSWITCHES 141 142 1\nSWITCHES 141 143 2\n",
     {{"VizPYfac", 2.0}, {"VizTZfac", 50.0}, {"iQZModel", 1}, {"iSDmpCof", 2}}},
    {"SWITCHES 151 151 151 5.0E6\nSWITCHES 151 151 152 7\nSWITCHES 151 151 153 3\n",
     {{"HingStif", 5.0e6}, {"RLSStiff", 7.0}, {"IdAddH2E", 3}}},
    {"SWITCHES 151 151 1\n", {}},  // the hinge flag counts only with INPUFO 1
    {"SWITCHES 151 152 154 2.0 3.0\n", {{"iCrazyRg", 1}, {"CrazyRig", 2.0}, {"CrazySft", 3.0}}},
    {"SWITCHES 151 152 155\n", {}},
    {"SWITCHES 161 161 1\nSWITCHES 161 162 0\nSWITCHES 161 163 0\n",
     {{"iThinSW", 1}, {"iSoftSW", 0}, {"iShootSW", 0}}},
    {"SWITCHES 171 171 2\nSWITCHES 300 308 4\n", {{"iBenDent", 2}, {"iConRefn", 4}}},
    {"SWITCHES 200 201 5\nSWITCHES 200 207 300\nSWITCHES 200 207\nSWITCHES 300 301 1\n"
     "SWITCHES 400 401 1\nSWITCHES 400 402\nSWITCHES 500 1\nSWITCHES 99 99 9\n",
     {}},
};

TEST_F(ControlSwitches, EachSwitchSetsItsParametersAndLeavesTheOthers) {
  for (const SwitchCase& c : kSwitchCases) {
    SCOPED_TRACE(c.text);
    TearDown();
    SetUp();
    read(c.text);
    ASSERT_EQ(switches(), 0);
    EXPECT_EQ(print_file(), "");
    for (const Default& d : kDefaults) {
      double want = d.value;
      for (const Expect& e : c.expect)
        if (std::string(e.name) == d.name) want = e.value;
      if (d.real) {
        EXPECT_NEAR(getr(d.name), want, relative(want)) << d.name;
      } else {
        EXPECT_EQ(geti(d.name), want) << d.name;
      }
    }
  }
}

TEST_F(ControlSwitches, RunKindAndInputFormatChangeWhatSomeSwitchesSet) {
  put("NEWLTY", 1);
  read("SWITCHES 61 61 5 2.5 3\n");
  ASSERT_EQ(switches(), 0);
  EXPECT_EQ(geti("iWriStru"), 1);
  EXPECT_EQ(geti("iWrIDadd"), 5);
  EXPECT_NEAR(getr("Wri_Time"), 2.5, 1e-9);
  EXPECT_EQ(geti("iWriCase"), 0);
  EXPECT_EQ(geti("iWriStep"), 0);

  for (int flag : {0, 1}) {
    TearDown();
    SetUp();
    put("INPUFO", 1);
    read(flag == 1 ? "SWITCHES 151 151 1\n" : "SWITCHES 151 151 0\n");
    ASSERT_EQ(switches(), 0);
    EXPECT_EQ(geti("iHin2Elm"), flag == 1 ? 1 : -1);
  }
}

TEST_F(ControlSwitches, RefusedRecordsPutNothing) {
  const std::string heading = "\n  *** ERROR IN Pro_Switches  ***\n";
  const std::string read_error = "\n\n   Error during read of *SWITCHES*  input: \n";
  const std::string line1 = "      in line       1 of file control.fem\n";
  const auto too_few = [&](int n) {
    return heading + read_error + "   Too few parameters given      : " +
           std::string(10 - std::to_string(n).size(), ' ') + std::to_string(n) + "\n" + line1;
  };
  struct Case {
    const char* text;
    int newlty;
    std::string print;
  };
  const Case cases[] = {
      {"SWITCHES 11 5 10\n", 0, too_few(3)},
      {"SWITCHES 151 151 151\n", 0, too_few(3)},
      {"SWITCHES 151 152 154\n", 0, too_few(3)},
      {"SWITCHES 141 141 2\n", 0, too_few(3)},
      {"SWITCHES 41 1\n", 0, too_few(2)},
      {"SWITCHES 200 203\n", 0, too_few(2)},
      {"SWITCHES 300 307\n", 0, too_few(2)},
      {"SWITCHES 400 401\n", 0, too_few(2)},
      {"SWITCHES 81 81\n", 0, too_few(2)},
      {"SWITCHES\n", 0, too_few(0)},
      {"SWITCHES 91 91 11.6\nSWITCHES 200 207 150\n", 0, heading},
      {"SWITCHES 51 -2 1\n", 1,
       heading + read_error + "   Cannot use RLF calc for Dynamic analysis \n" + line1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TearDown();
    SetUp();
    put("NEWLTY", c.newlty);
    read(c.text);
    EXPECT_EQ(switches(), -1);
    EXPECT_EQ(print_file(), c.print);
    // Nothing was put: the store does not know the switch parameters.
    EXPECT_EQ(geti("iVerDefs"), 0);
    EXPECT_EQ(geti("nEresShl"), 0);
  }
}

TEST_F(ControlSwitches, PartExampleFromItsControlFile) {
  read_file(std::string(ZANTO_FIXTURES) + "/control/dynamic_run.fem");
  ASSERT_EQ(switches(), 0);
  EXPECT_EQ(geti("nStoHist"), 8);
  EXPECT_EQ(geti("nEresShl"), 11);
  EXPECT_EQ(geti("InclDent"), 1);
  int ierr = 0;
  EXPECT_EQ(max_step(2048, 1, ierr), 300);
  EXPECT_EQ(ierr, 0);

  TearDown();
  SetUp();
  read_file(std::string(ZANTO_FIXTURES) + "/control/switches_refused.fem");
  EXPECT_EQ(switches(), -1);
  EXPECT_EQ(geti("nEresShl"), 0);
}

}  // namespace
}  // namespace zanto
