// Start-up defaults: after SETDEF on a work array set up as at start-up,
// every field of the process-wide records, every file extension, every text
// table and every default named parameter has its start value, the fields
// without a start value keep theirs, and the results-file library reports on
// the bifurcation unit.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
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
#include "platform/edit.h"
#include "platform/units.h"
#include "support/print_file.h"

namespace zanto {
namespace {

constexpr int kPrintUnit = kUnitPrint;
constexpr int kBifurcationUnit = 12;
constexpr std::int32_t kStartupDefaultsWords = 100000;
constexpr int kMstruWords = 6010;
constexpr int kVocabulary = 570;

// A value no default has: fields that SETDEF leaves alone still hold it.
constexpr std::int32_t kKept = -7777;
constexpr double kKeptReal = -77.5;
const std::string kDirty = "dirty";

std::string temp_path(const std::string& tag) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  return (std::filesystem::temp_directory_path() /
          ("zanto_setdef_" + std::to_string(::getpid()) + "_" + info->name() + "_" + tag))
      .string();
}

// ---- Every field of every record, with its start value or "kept" --------------

template <class Record, class T>
struct FieldCase {
  const char* name;
  T Record::*field;
  bool set;  // false: SETDEF leaves the field alone
  T value;
};

using UnitCase = FieldCase<UnitNumbers, std::int32_t>;
const UnitCase kUnitCases[] = {
    {"LTO", &UnitNumbers::LTO, true, 6},          {"LPU", &UnitNumbers::LPU, true, 17},
    {"LUNRAF", &UnitNumbers::LUNRAF, true, 10},   {"LRUFEM", &UnitNumbers::LRUFEM, true, 7},
    {"LRUFEM2", &UnitNumbers::LRUFEM2, true, 8},  {"LRUFEM3", &UnitNumbers::LRUFEM3, true, 9},
    {"LTI", &UnitNumbers::LTI, true, 5},          {"LUNAUX", &UnitNumbers::LUNAUX, true, 15},
    {"LUNSTF", &UnitNumbers::LUNSTF, true, 11},   {"LUNBIF", &UnitNumbers::LUNBIF, true, 12},
};
static_assert(sizeof(UnitNumbers) == std::size(kUnitCases) * sizeof(std::int32_t));

using LimitCase = FieldCase<CapacityLimits, std::int32_t>;
const LimitCase kLimitCases[] = {
    {"MXNPEL", &CapacityLimits::MXNPEL, true, 2},
    {"MXELIE", &CapacityLimits::MXELIE, true, 2},
    {"MXELRE", &CapacityLimits::MXELRE, true, 24},
    {"MXELRX", &CapacityLimits::MXELRX, true, 606},
    {"MXMAPR", &CapacityLimits::MXMAPR, true, 83},
    {"MXGEPR", &CapacityLimits::MXGEPR, true, 20},
    {"MXLCMB", &CapacityLimits::MXLCMB, true, 128},
    {"MXLDS", &CapacityLimits::MXLDS, true, 250},
    {"MXCNDS", &CapacityLimits::MXCNDS, true, 128},
    {"MXSTEP", &CapacityLimits::MXSTEP, true, 2048},
    {"MXLSPC", &CapacityLimits::MXLSPC, true, 128},
    {"MXELHI", &CapacityLimits::MXELHI, true, 24},
    {"MXRSCP", &CapacityLimits::MXRSCP, true, 12},
    {"MXEIG", &CapacityLimits::MXEIG, true, 18},
    {"MXGLPR", &CapacityLimits::MXGLPR, true, 37},
    {"MXLDPR", &CapacityLimits::MXLDPR, true, 5},
    {"MXHIPR", &CapacityLimits::MXHIPR, true, 120},
    {"MXFARR", &CapacityLimits::MXFARR, true, 100 * 2048 + 50},
    {"MXHAPR", &CapacityLimits::MXHAPR, true, 31},
    {"MXADPR", &CapacityLimits::MXADPR, true, 3},
    {"MXAMPR", &CapacityLimits::MXAMPR, true, 50},
    {"MXDPPR", &CapacityLimits::MXDPPR, true, 51},
    {"MXTHPR", &CapacityLimits::MXTHPR, true, 10},
    {"MXARPR", &CapacityLimits::MXARPR, false, 0},
    {"MXNAMS", &CapacityLimits::MXNAMS, false, 0},
    {"MXZYB", &CapacityLimits::MXZYB, true, 6},
    {"NEIG", &CapacityLimits::NEIG, false, 0},
    {"MXWLPR", &CapacityLimits::MXWLPR, true, 1},
    {"MXSTA1", &CapacityLimits::MXSTA1, true, 10},
    {"MXSTA2", &CapacityLimits::MXSTA2, true, 10},
    {"MXSTA3", &CapacityLimits::MXSTA3, true, 10},
    {"NEWLTY", &CapacityLimits::NEWLTY, false, 0},
    {"NLOHST", &CapacityLimits::NLOHST, false, 0},
    {"NTHIST", &CapacityLimits::NTHIST, false, 0},
    {"MXTHST", &CapacityLimits::MXTHST, true, 2002},
    {"MXDNPR", &CapacityLimits::MXDNPR, true, 25},
};
static_assert(sizeof(CapacityLimits) == std::size(kLimitCases) * sizeof(std::int32_t));

// Single-precision defaults as their exact widened doubles.
using SwitchRealCase = FieldCase<AnalysisSwitches, double>;
const SwitchRealCase kSwitchRealCases[] = {
    {"PCOLP3", &AnalysisSwitches::PCOLP3, true, 0.009999999776482582},
    {"PCOLP2", &AnalysisSwitches::PCOLP2, true, 1.0},
    {"SHFLEV", &AnalysisSwitches::SHFLEV, true, 0.05000000074505806},
    {"SPBCST", &AnalysisSwitches::SPBCST, true, 999.0},
    {"EPSSUR", &AnalysisSwitches::EPSSUR, true, 0.10000000149011612},
    {"EPSSOL", &AnalysisSwitches::EPSSOL, true, 9.999999682655225e-21},
};
using SwitchCase = FieldCase<AnalysisSwitches, std::int32_t>;
const SwitchCase kSwitchCases[] = {
    {"NPCSTP", &AnalysisSwitches::NPCSTP, true, 5},  {"ISHAPE", &AnalysisSwitches::ISHAPE, true, 2},
    {"MXUNLR", &AnalysisSwitches::MXUNLR, true, 5},  {"IUNFAL", &AnalysisSwitches::IUNFAL, true, 0},
    {"DENTSW", &AnalysisSwitches::DENTSW, true, 1},  {"ISURF1", &AnalysisSwitches::ISURF1, true, 0},
    {"IMPCSW", &AnalysisSwitches::IMPCSW, true, 0},  {"IDETSW", &AnalysisSwitches::IDETSW, true, 1},
    {"IBIFSW", &AnalysisSwitches::IBIFSW, true, 0},  {"IDYNSW", &AnalysisSwitches::IDYNSW, false, 0},
    {"ISUBSW", &AnalysisSwitches::ISUBSW, false, 0}, {"ICORSP", &AnalysisSwitches::ICORSP, false, 0},
    {"IPRSSW", &AnalysisSwitches::IPRSSW, false, 0}, {"ISUBOP", &AnalysisSwitches::ISUBOP, false, 0},
    {"ITMAX", &AnalysisSwitches::ITMAX, false, 0},
};
// Plus the three unnamed words.
static_assert(sizeof(AnalysisSwitches) ==
              std::size(kSwitchRealCases) * sizeof(double) +
                  (std::size(kSwitchCases) + 3) * sizeof(std::int32_t));

using SizeCase = FieldCase<ModelSizes, std::int32_t>;
#define ZERO(n) SizeCase{#n, &ModelSizes::n, true, 0}
#define KEPT(n) SizeCase{#n, &ModelSizes::n, false, 0}
#define SET(n, v) SizeCase{#n, &ModelSizes::n, true, v}
const SizeCase kSizeCases[] = {
    ZERO(NNP),    ZERO(NEL),    ZERO(NBEAM),  ZERO(NSPRNG), ZERO(NSHELL), ZERO(NIMPG),
    ZERO(NDEL),   ZERO(NDAMEL), ZERO(NMA),    ZERO(NGE),    ZERO(NLDCS),  ZERO(NLC),
    ZERO(NTRANS), ZERO(NROT),   ZERO(NECC),   ZERO(NLDP),   ZERO(NCEQ),   ZERO(NMMCEQ),
    ZERO(NWMNPC), ZERO(NQUAD),  ZERO(NEL70),  ZERO(NNOD70), ZERO(NAMD),   ZERO(NDEPCY),
    ZERO(NTOTBR), ZERO(NOLBRA), ZERO(NOLGRP), ZERO(NSURNP), ZERO(NLCOMB), ZERO(NLOADS),
    ZERO(NCNODS), ZERO(NEQ),    ZERO(NTK),    ZERO(NBW),    ZERO(MX2DEL), ZERO(NEWFRA),
    ZERO(NFRACT), ZERO(NJOINT), ZERO(NSHPCH), ZERO(NUSFRA),
    KEPT(NSHL3),  KEPT(NSHL4),  KEPT(NSHSIZ), KEPT(NTRAN1), KEPT(NLDCS1), KEPT(NTEMP1),
    KEPT(NLC1),   KEPT(NJNTNP), KEPT(NEWSTR), KEPT(NPASS),  KEPT(NSHIP),
    SET(MXELNP, 10), SET(MXLDCS, 10), SET(MXUFPR, 10), SET(MXTPEL, 3),
    SET(INCRST, 0),  SET(IRSTRT, 0),  SET(IPRIN1, 1),  SET(IPRIN2, 2),
    SET(IPRIN3, 1),  SET(INCRES, -10), SET(IDUMPW, 0), SET(IFRASW, 0),
    SET(ITFRSW, 0),
    KEPT(LENS70), KEPT(NZANRA),
};
#undef ZERO
#undef KEPT
#undef SET
// Plus the three unnamed counts.
static_assert(sizeof(ModelSizes) == (std::size(kSizeCases) + 3) * sizeof(std::int32_t));

// Every default named parameter, as listed for the store.
struct IntegerParameter {
  const char* name;
  int value;
};
const IntegerParameter kIntegerParameters[] = {
    {"MXGEPR", 20},    {"MXMAPR", 83},    {"MXTHPR", 10},    {"MXDPPR", 51},
    {"MXTPEL", 3},     {"MXDNPR", 25},    {"MXHYDP", 46},    {"MXENGP", 5},
    {"MxESub", 20},    {"LTI", 5},        {"LTO", 6},        {"LUNRAF", 10},
    {"LPUDMP", 64},    {"LPUJNTCL", 65},  {"LWAVE1", 66},    {"LWAVE2", 67},
    {"LWAVE3", 68},    {"LPULOA", 69},    {"LPUDYN", 70},    {"LPUTDC", 71},
    {"LPUUPD", 72},    {"LPUWELD", 73},   {"LPUF2S", 74},    {"LPUA2S", 75},
    {"LPUK64", 76},    {"LRURAO", 77},    {"LWind1", 86},    {"LWind2", 87},
    {"LWind3", 88},    {"NMAPRJNT", 1},   {"MXSPRDMP", 25},  {"MXEVTPR", 3},
    {"MXSIREC", 10000}, {"MXSIRCPR", 12}, {"MXEVREC", 10000}, {"MXDRPACK", 1000},
    {"MXICEGPR", 40},  {"MXICRES", 40},   {"MXITUNLO", 0},   {"MXCURFLD", 3},
    {"ISEALUPD", 1},   {"LRUFEM", 7},     {"LRUFEM2", 8},    {"LRUFEM3", 9},
    {"MXSPRFRC", 25},  {"LABLEN", 80},    {"MXJNTOPT", 3},   {"MXMILLPR", 50},
    {"NpMBlade", 5},   {"NpTBlade", 100}, {"MxEresTy", 6},   {"MxElIce", 150},
    {"MXADPR", 3},     {"MXWLDLIN", 3},   {"iEresUSW", 0},   {"MxDmpDat", 50},
    {"nDmpData", 0},   {"MaxElLin", 4},   {"MxWLELM", 2},    {"iF2SMeth", 11},
    {"MxWghtPr", 24},  {"MxCtrlpr", 3000}, {"MxAccFld", 10}, {"MxOccPr", 20},
    {"MxBucInf", 7},   {"MxPilOpt", 1000}, {"MxSoilXD", 20}, {"MxConRes", 100},
    {"nInTDep", 10},   {"MxTWNMAS", 13},  {"nKinPlot", 100}, {"MxTWNDRG", 8},
    {"MxTWNDMP", 14},  {"MxBrace", 12},   {"MxReaRes", 20},  {"MxPilInf", 10},
    {"MxDamgPr", 2},   {"MxDamDef", 10},  {"MxSrfImp", 10},  {"MxAuxElm", 10},
    {"MxFlowPr", 10},  {"MxPrElfo", 17},  {"MxUsrTrm", 5},   {"MXHAPR", 31},
    {"MxICNSET", 32},
};
struct RealParameter {
  const char* name;
  double value;
};
const RealParameter kRealParameters[] = {{"F2SStScl", 1.12}, {"dT_WavTS", 0.1}};
static_assert(std::size(kIntegerParameters) + std::size(kRealParameters) == 87);

// ---- Fixture: the main work array as at start-up --------------------------------

// The eleven real words of step values of the step state.
constexpr double StepState::* kStepReals[] = {
    &StepState::dRMin,  &StepState::DRMLIM, &StepState::CURLOD, &StepState::PRVLOD,
    &StepState::DETERM, &StepState::DETOLD, &StepState::CTLDEF, &StepState::CTLOLD,
    &StepState::DWEXT,  &StepState::TIME,   &StepState::TDELTA};

// A work array opened with 1000 array slots, the register over the array
// catalogue, MSTRU booked and opened as the parameter store; the print unit
// and the bifurcation unit on temporary files. Every record field and table
// entry is dirtied first, so that what SETDEF leaves alone shows.

class StartupDefaults : public ::testing::Test {
 protected:
  void SetUp() override {
    print_path_ = temp_path("print");
    bif_path_ = temp_path("bif");
    ASSERT_EQ(unit_open(kPrintUnit, OpenSpec{print_path_, OpenStatus::Unknown}), 0);

    arpnts() = ArrayStartIndexes{};
    iwa_.assign(kStartupDefaultsWords, 0);
    std::int32_t ierr = 0;
    DMSOPN_32(iwa_.data(), kStartupDefaultsWords, -1000, 0, kPrintUnit, ierr);
    ARINIT(iwa_.data(), kArrayCatalogue, 8, MXNAMS, 0, kPrintUnit, ierr);
    ARPOIN(iwa_.data(), "NUMRAF", arpnts().NUMRAF, kPrintUnit, ierr);
    ARPOIN(iwa_.data(), "KEYRAF", arpnts().KEYRAF, kPrintUnit, ierr);
    ARBOOK(iwa_.data(), "MSTRU", arpnts().MSTRU, kMstruWords, "CTRL", "IN", kPrintUnit, ierr);
    ASSERT_EQ(ierr, 0);
    int serr = 0;
    STROPN(mstru(), kMstruWords, 1, 1, kPrintUnit, serr);
    ASSERT_EQ(serr, 0);

    dirty_records();
    dirty_tables();
  }

  void TearDown() override {
    process_records() = ProcessRecords{};
    input_phase_tables() = InputPhaseTables{};
    arpnts() = ArrayStartIndexes{};
    raf_library() = RafLibrary{};
    unit_close(kPrintUnit, true);
    unit_close(kBifurcationUnit, true);
    std::filesystem::remove(print_path_);
    std::filesystem::remove(bif_path_);
  }

  static void dirty_records() {
    ProcessRecords& r = process_records();
    for (const UnitCase& c : kUnitCases) r.UNITCM.*c.field = kKept;
    for (const LimitCase& c : kLimitCases) r.MAXCOM.*c.field = kKept;
    for (const SwitchRealCase& c : kSwitchRealCases) r.SWTCOM.*c.field = kKeptReal;
    for (const SwitchCase& c : kSwitchCases) r.SWTCOM.*c.field = kKept;
    r.SWTCOM.unnamed_words.fill(kKept);
    for (const SizeCase& c : kSizeCases) r.SIZCOM.*c.field = kKept;
    r.SIZCOM.unnamed_counts.fill(kKept);
    for (double StepState::*f : kStepReals) r.STPCOM.*f = kKeptReal;
    r.STPCOM.NEV = kKept;
  }

  static void dirty_tables() {
    InputPhaseTables& t = input_phase_tables();
    t.occurrences.fill(kKept);
    t.first_positions.fill(kKept);
    t.last_positions.fill(kKept);
    t.file_names.fill(kDirty);
    t.file_units.fill(kKept);
    t.heading_lines.fill(kDirty);
    t.long_texts.fill(kDirty);
    t.short_text = kDirty;
    t.wide_text = kDirty;
    t.UNIEXT.fill(kDirty);
  }

  // SETDEF as the main routine calls it.
  void run_setdef(int nids = kVocabulary, int nfile = 5, int nhead = 3, int ntext = 128) {
    InputPhaseTables& t = input_phase_tables();
    SETDEF(iwa_.data(), reinterpret_cast<double*>(iwa_.data()), nids, nfile, nhead, ntext,
           t.occurrences, t.first_positions, t.last_positions, t.file_units, t.wide_text,
           t.UNIEXT, t.long_texts, t.heading_lines, t.file_names, t.short_text);
  }

  std::int32_t* mstru() { return iwa_.data() + (arpnts().MSTRU - 1); }

  std::vector<std::int32_t> iwa_;
  std::string print_path_;
  std::string bif_path_;
};

TEST_F(StartupDefaults, EveryRecordFieldHasItsStartValueOrKeepsItsOwn) {
  run_setdef();
  const ProcessRecords& r = process_records();
  for (const UnitCase& c : kUnitCases) EXPECT_EQ(r.UNITCM.*c.field, c.value) << c.name;
  for (const LimitCase& c : kLimitCases)
    EXPECT_EQ(r.MAXCOM.*c.field, c.set ? c.value : kKept) << c.name;
  for (const SwitchRealCase& c : kSwitchRealCases) EXPECT_EQ(r.SWTCOM.*c.field, c.value) << c.name;
  for (const SwitchCase& c : kSwitchCases)
    EXPECT_EQ(r.SWTCOM.*c.field, c.set ? c.value : kKept) << c.name;
  EXPECT_EQ(r.SWTCOM.unnamed_words, (std::array<std::int32_t, 3>{0, 0, 0}));
  for (const SizeCase& c : kSizeCases)
    EXPECT_EQ(r.SIZCOM.*c.field, c.set ? c.value : kKept) << c.name;
  EXPECT_EQ(r.SIZCOM.unnamed_counts, (std::array<std::int32_t, 3>{0, 0, 0}));
  for (double StepState::*f : kStepReals) EXPECT_EQ(r.STPCOM.*f, 0.0);
  EXPECT_EQ(r.STPCOM.NEV, 0);
}

TEST_F(StartupDefaults, SinglePrecisionToleranceStillPrintsAsItsDecimalValue) {
  run_setdef();
  EXPECT_EQ(edit_e(swtcom().EPSSOL, 10, 3), " 1.000E-20");
  EXPECT_NE(swtcom().EPSSOL, 1.0e-20);
}

TEST_F(StartupDefaults, FileExtensionsByUnit) {
  run_setdef();
  const std::array<std::string_view, kExtensionUnits> expected = {
      "   ", "   ", "   ", "   ", "   ", "   ", "fem", "fem", "fem", "raf", "dat", "bif", "   ",
      "   ", "dat", "dsp", "out", "com", "   ", "   ", "   ", "   ", "   ", "   ", "   ",
  };
  for (int unit = 1; unit <= kExtensionUnits; ++unit)
    EXPECT_EQ(input_phase_tables().UNIEXT[static_cast<std::size_t>(unit - 1)],
              expected[static_cast<std::size_t>(unit - 1)])
        << "unit " << unit;
}

TEST_F(StartupDefaults, TextTablesAreBlankedAndTheIdentifierTablesClearedOverTheVocabulary) {
  run_setdef();
  const InputPhaseTables& t = input_phase_tables();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(t.heading_lines[i], std::string(72, ' ')) << i;
  EXPECT_EQ(t.heading_lines[3], kDirty);  // the line the input phase sets is not one of NHEAD
  for (const std::string& name : t.file_names) EXPECT_EQ(name, std::string(256, ' '));
  EXPECT_EQ(t.file_units, (std::array<std::int32_t, 5>{0, 0, 0, 0, 0}));
  EXPECT_EQ(t.short_text, std::string(48, ' '));
  for (const std::string& text : t.long_texts) EXPECT_EQ(text, std::string(76, ' '));
  EXPECT_EQ(t.wide_text, kDirty);  // handed in but not used

  for (const auto* table : {&t.occurrences, &t.first_positions, &t.last_positions}) {
    for (std::size_t slot = 1; slot <= table->size(); ++slot)
      ASSERT_EQ((*table)[slot - 1], slot <= kVocabulary ? 0 : kKept) << "slot " << slot;
  }
}

TEST_F(StartupDefaults, CountsSelectHowMuchOfEachTableIsCleared) {
  // Small counts clear only the leading entries; counts beyond a table's
  // size clear the whole table and nothing past it.
  run_setdef(/*nids=*/3, /*nfile=*/2, /*nhead=*/1, /*ntext=*/4);
  const InputPhaseTables& t = input_phase_tables();
  EXPECT_EQ(t.occurrences[2], 0);
  EXPECT_EQ(t.occurrences[3], kKept);
  EXPECT_EQ(t.file_names[1], std::string(256, ' '));
  EXPECT_EQ(t.file_names[2], kDirty);
  EXPECT_EQ(t.file_units[1], 0);
  EXPECT_EQ(t.file_units[2], kKept);
  EXPECT_EQ(t.heading_lines[0], std::string(72, ' '));
  EXPECT_EQ(t.heading_lines[1], kDirty);
  EXPECT_EQ(t.long_texts[3], std::string(76, ' '));
  EXPECT_EQ(t.long_texts[4], kDirty);

  run_setdef(/*nids=*/5000, /*nfile=*/9, /*nhead=*/9, /*ntext=*/500);
  for (std::int32_t e : t.last_positions) ASSERT_EQ(e, 0);
  for (const std::string& line : t.heading_lines) EXPECT_EQ(line, std::string(72, ' '));
  for (const std::string& name : t.file_names) EXPECT_EQ(name, std::string(256, ' '));
}

TEST_F(StartupDefaults, NamedParametersReadBackFromTheStore) {
  run_setdef();
  int ierr = 0;
  for (const IntegerParameter& p : kIntegerParameters)
    EXPECT_EQ(GTSTRU(mstru(), p.name, kPrintUnit, ierr), p.value) << p.name;
  for (const RealParameter& p : kRealParameters)
    EXPECT_EQ(GTTSTR(mstru(), p.name, kPrintUnit, ierr), p.value) << p.name;
  EXPECT_EQ(ierr, 0);

  // Names are folded: any case finds them.
  EXPECT_EQ(GTSTRU(mstru(), "MXESUB", kPrintUnit, ierr), 20);
  EXPECT_EQ(GTSTRU(mstru(), "lwind2", kPrintUnit, ierr), 87);
  EXPECT_EQ(GTTSTR(mstru(), "DT_WAVTS", kPrintUnit, ierr), 0.1);
  EXPECT_EQ(ierr, 0);

  // The list is complete: the store holds its own two identifiers and the 87.
  const int capacity = (kMstruWords - 10) / 3;
  EXPECT_EQ(mstru()[capacity + 3 - 1], 2 + 87);
  // Nothing was printed.
  unit_flush(kPrintUnit);
  EXPECT_TRUE(lines_of(print_path_).empty());
}

TEST_F(StartupDefaults, ResultsLibraryReportsOnTheBifurcationUnit) {
  run_setdef();
  ASSERT_EQ(unit_open(kBifurcationUnit, OpenSpec{bif_path_, OpenStatus::Unknown}), 0);

  // A failing open makes the library write its error lines.
  std::int32_t ierr = 0;
  RAFOLD(20, "/nonexistent/dir/x.raf", ierr);
  EXPECT_NE(ierr, 0);
  unit_flush(kBifurcationUnit);
  unit_flush(kPrintUnit);

  const std::vector<std::string> bif = lines_of(bif_path_);
  ASSERT_FALSE(bif.empty());
  EXPECT_EQ(bif.back(), " *** Error return from RAFOLD");
  EXPECT_TRUE(lines_of(print_path_).empty());
}

}  // namespace
}  // namespace zanto
