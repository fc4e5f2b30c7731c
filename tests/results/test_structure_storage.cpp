// Structure storage at the start of an analysis: the sizes mirrored into
// MSTRU, the history row, the load-set rows, the text arrays and
// the structure and control classes on a real results file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/process_records.h"
#include "data/array_catalogue.h"
#include "data/identifier_table.h"
#include "data/named_array_register.h"
#include "data/named_arrays_on_file.h"
#include "data/named_parameters.h"
#include "data/raf/results_file.h"
#include "data/work_array_store.h"
#include "platform/clock.h"
#include "platform/units.h"
#include "results/structure_storage.h"
#include "support/store_parameters.h"
#include "support/terminal_capture.h"
#include "support/file_contents.h"

namespace zanto {
namespace {

using i32 = std::int32_t;

constexpr int kTerminal = kUnitTerminalOut;
constexpr int kRaf = 83;
// The identifier table inside MSTRU starts at word (6010 - 10) / 3 = 2000, so this length both
// sizes the array and fixes where the order test looks for the names.
constexpr int kMstruWords = 6010;

// Gives each test its own work array, results file and blank process records. The sizes set in
// SetUp and the array lengths booked in build() describe the same small model: two nodes with six
// masses each, three elements with two nodes each, and room for three load sets, of which two are
// used. A change to one of these sizes usually needs a matching change to the booked lengths.
class StructureStorage : public TerminalTest {
 protected:
  void SetUp() override {
    // The process records are global to the test program. They are saved before being blanked so
    // that TearDown can hand them back and no size set here reaches another test.
    saved_ = process_records();
    process_records() = ProcessRecords{};
    // The history row holds the date and the time of day, so the expected text is only
    // reproducible with a fixed clock. The 41 seconds do not show up in the row.
    clock_fix(ClockReading{2026, 3, 7, 9, 5, 41});
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Process number and test name together keep test programs running at the same time out of
    // each other's directory.
    dir_ = std::filesystem::temp_directory_path() /
           ("zanto_stostr_" + std::to_string(::getpid()) + "_" + info->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    UnitNumbers& u = unitcm();
    u.LPU = kTerminal;
    u.LUNRAF = kRaf;
    CapacityLimits& m = maxcom();
    // Four rows (MXLSPC) of five words (MXLDPR) give the 20 words booked for MLSPEC and TLSPEC.
    // With two loads per run, the table is full after two runs.
    m.MXLSPC = 4;
    m.MXLDPR = 5;
    m.MXLDS = 3;
    ModelSizes& s = sizcom();
    s.NNP = 2;
    s.NEL = 3;
    s.NWMNPC = 6;
    s.NLOADS = 2;
    build();
    i32 ierr = 0;
    INIRAF("NEW", raf_path(), 2000, kRaf, kTerminal, 0, ierr);
    ASSERT_EQ(ierr, 0);
    // Drops whatever the set-up printed, so that a test comparing the whole output sees only the
    // text of its own calls.
    printed();
  }
  void TearDown() override {
    // The status is not checked, because the failure test has already closed the file itself.
    // Closing comes before the directory is removed.
    i32 ierr = 0;
    RAFCLS(kRaf, ierr);
    clock_release();
    process_records() = saved_;
    std::filesystem::remove_all(dir_);
  }

  std::string raf_path() const { return (dir_ / "results.raf").string(); }

  void build() {
    // 40000 doubles are the 80000 32-bit words passed to DMSOPN_32. Allocating doubles keeps the
    // memory aligned for the real view as well as the integer view.
    mem_.assign(40000, 0.0);
    i32 err = 0;
    DMSOPN_32(iw(), 80000, -1000, 0, kTerminal, err);
    ARINIT(iw(), kArrayCatalogue, 8, MXNAMS, 0, kTerminal, err);
    const struct {
      const char* name;
      int len;
      const char* cls;
      const char* type;
    } arrays[] = {
        {"MSTRU", kMstruWords, "CTRL", "IN"}, {"MLOADI", 6, "CTRL", "IN"},
        {"MLOADR", 15, "CTRL", "RE"},         {"MLSPEC", 20, "CTRL", "IN"},
        {"TLSPEC", 20, "CTRL", "RE"},         {"TNMASS", 12, "STRU", "RE"},
        {"USERMASS", 12, "STRU", "RE"},       {"MELTYP", 3, "STRU", "IN"},
        {"MELMOD", 3, "STRU", "IN"},          {"MPMNPC", 4, "STRU", "IN"},
        {"MELECC", 6, "STRU", "IN"},
    };
    for (const auto& a : arrays) {
      // The booked position is not kept; ints() and reals() look an array up by name each time.
      i32 ptr = 0;
      ARBOOK(iw(), a.name, ptr, a.len, a.cls, a.type, kTerminal, err);
    }
    ASSERT_EQ(err, 0);
    int ierr = 0;
    // The parameter store has to be opened in MSTRU before param() or STOSTR can find names in it.
    STROPN(ints("MSTRU"), kMstruWords, 1, 1, kTerminal, ierr);
    ASSERT_EQ(ierr, 0);
    const int mloadi[] = {11, 3, 12, 4};
    // Each load owns five reals. The 9.0 in fifth place is a marker: the load-set test expects 0.0
    // there, which shows that only the first four are carried over.
    const double mloadr[] = {1.5, 2.5, 3.5, 4.5, 9.0, -1.0, -2.0, -3.0, -4.0, 9.0};
    std::copy(std::begin(mloadi), std::end(mloadi), ints("MLOADI"));
    std::copy(std::begin(mloadr), std::end(mloadr), reals("MLOADR"));
    // The two mass arrays get ranges that do not overlap, 10 to 21 and 500 to 511, so a value read
    // from the file tells which array it came from.
    for (int k = 0; k < 12; ++k) {
      reals("USERMASS")[k] = 10.0 + k;
      reals("TNMASS")[k] = 500.0 + k;
    }
    const int types[] = {15, 495, 495};
    // One-based start of each element's nodes, plus an end entry. Element 3 owns entries 5 and 6,
    // so its offsets in MELECC are the last two values, 0 and 2.
    const int mpmnpc[] = {1, 3, 5, 7};
    const int melecc[] = {1, 1, 0, 0, 0, 2};
    std::copy(std::begin(types), std::end(types), ints("MELTYP"));
    std::copy(std::begin(mpmnpc), std::end(mpmnpc), ints("MPMNPC"));
    std::copy(std::begin(melecc), std::end(melecc), ints("MELECC"));
  }

  // Integer view of the same memory that rw() shows as doubles; a position in one view is not an
  // index in the other.
  i32* iw() { return reinterpret_cast<i32*>(mem_.data()); }
  double* rw() { return mem_.data(); }
  i32* ints(std::string_view name) {
    i32 err = 0;
    return int_array_at(iw(), name, 0, err);
  }
  double* reals(std::string_view name) {
    i32 err = 0;
    return real_array_at(iw(), rw(), name, 0, err);
  }
  int param(std::string_view name) { return param_int(ints("MSTRU"), name, kTerminal); }

  int stostr() {
    // Starts at a value STOSTR is not expected to return, so a 0 proves that the call set it. The
    // counts 3, 5 and 128 passed below must match the sizes of headings_, files_ and history_.
    int ierr = 7;
    STOSTR(iw(), rw(), headings_, files_, history_, 3, 5, 128, run_text_, ierr);
    return ierr;
  }

  // The file slot of a named array in the structure block.
  i32 slot(std::string_view name) {
    i32 slot = 0, t = 0, wpi = 0, len = 0, cls = 0, s1 = 0, s2 = 0, s3 = 0, single = 0, ierr = 0;
    std::string ct, tt;
    ARKEYS(iw(), name, 0, slot, t, wpi, len, cls, s1, s2, s3, single, ct, tt, 0, ierr);
    return slot;
  }
  // The singles of an "RE" array on the file; empty when it cannot be read.
  std::vector<float> file_reals(std::string_view name, int n) {
    std::vector<float> v(static_cast<std::size_t>(n));
    i32 ierr = 0;
    RAFGRE(v.data(), n, slot(name), kRaf, ierr);
    if (ierr != 0) return {};
    return v;
  }
  std::string file_bytes() {
    i32 ierr = 0;
    // The file is still open on its unit while the stream reads it by path, so it is updated
    // first.
    RAFUPD(kRaf, ierr);
    std::ifstream in(raf_path(), std::ios::binary);
    return zanto::test::stream_contents(in);
  }

  // The blank second heading and third file name check that an empty text still takes up its full
  // slot.
  std::vector<std::string> headings_{"Jacket collapse", "", "Third line"};
  std::vector<std::string> files_{"ctrl.fem", "stru.fem", "", "out.lis", "res.raf"};
  std::vector<std::string> history_ = std::vector<std::string>(128, std::string(76, ' '));
  std::string run_text_ = "Pushover, wave from north";
  std::filesystem::path dir_;

 private:
  std::vector<double> mem_;
  ProcessRecords saved_;
};

TEST_F(StructureStorage, SizesGoIntoMstruInOrderWithTheConvergenceCriterionScaled) {
  sizcom().NNP = 2, sizcom().NBEAM = 7;
  maxcom().MXTHST = 33, maxcom().NLOHST = 44, maxcom().MXGLPR = 37;
  swtcom().DENTSW = 1;
  ASSERT_EQ(stostr(), 0);
  // The EPSIT default sp(0.0001) scaled by 1e8 is 10000 to the nearest integer.
  EXPECT_EQ(param("IEPSIT"), 10000);
  const struct {
    const char* name;
    int value;
  } values[] = {{"NNP", 2}, {"NEL", 3}, {"NBEAM", 7}, {"NLOADS", 2}, {"MXLSPC", 4},
                {"MXGLPR", 37}, {"DENTSW", 1}, {"MXTHST", 33}, {"NLOHST", 44}};
  for (const auto& v : values) EXPECT_EQ(param(v.name), v.value) << v.name;

  // The names come into the store in this order (MXTHST only once).
  const char* order[] = {
      "NNP",    "NEL",    "NBEAM",  "NSPRNG", "NSHELL", "NDAMEL", "NDEL",   "NIMPG",  "NMA",
      "NGE",    "NLDCS",  "NLC",    "NTRANS", "NROT",   "NECC",   "NLDP",   "NCEQ",   "NMMCEQ",
      "NTOTBR", "NOLGRP", "NOLBRA", "NSURNP", "NLOADS", "NCNODS", "NLCOMB", "NEQ",    "NTK",
      "NBW",    "NSHSIZ", "MXELNP", "MXLDCS", "MX2DEL", "NEWFRA", "NFRACT", "NEWSTR", "NJOINT",
      "NJNTNP", "NWMNPC", "NQUAD",  "NSHIP",  "NSHPCH", "MXARPR", "MXNAMS", "NTRAN1", "NLDCS1",
      "NTEMP1", "NLC1",   "MXNPEL", "MXELIE", "MXMAPR", "MXHAPR", "MXGEPR", "MXELRE", "MXELRX",
      "MXSTEP", "MXLSPC", "MXGLPR", "MXLDPR", "MXHIPR", "MXFARR", "MXELHI", "MXRSCP", "MXZYB",
      "MXEIG",  "MXTPEL", "MXLDS",  "MXCNDS", "MXLCMB", "ISOLVR", "NWSOL",  "NEIG",   "MXTHPR",
      "MXDPPR", "MXSTA1", "MXSTA2", "MXSTA3", "ITMAX",  "IEPSIT", "MXWLPR", "NEWLTY", "DENTSW",
      "MXTHST", "NPASS",  "NDEPCY", "NTHIST", "NLOHST"};
  // Skips the first 2000 words of MSTRU to reach the names. Since positions are compared one by
  // one, a name added or dropped in the middle shifts every later one and fails from there on.
  const i32* table = ints("MSTRU") + (kMstruWords - 10) / 3;
  int expected = 3;  // after ISTTYP and MXSTRU
  for (const char* name : order) {
    EXPECT_EQ(IDXIST(table, name), expected++) << name;
  }
}

TEST_F(StructureStorage, HistoryRowCarriesRunDateTimeElapsedTimeAndRunText) {
  ASSERT_EQ(stostr(), 0);
  // Reads as run " 0", date "26-03-07", time "09:05" and elapsed "000:00:00", 24 characters
  // without separators. The 25 characters of run text follow, then blanks up to 76.
  EXPECT_EQ(history_[0], " 026-03-0709:05000:00:00" + run_text_ + std::string(76 - 24 - 25, ' '));
  EXPECT_EQ(history_[1], std::string(76, ' '));
  // A second run number and an elapsed time of 1 h 2 min 3 s.
  const std::string row = history_row(3, 3723.0, "x");
  EXPECT_EQ(row.substr(0, 25), " 326-03-0709:05001:02:03x");
  EXPECT_EQ(row.size(), 76u);
}

TEST_F(StructureStorage, LoadSetIsAppendedBehindTheRowsOfEarlierRuns) {
  ASSERT_EQ(stostr(), 0);
  const i32* mlspec = ints("MLSPEC");
  const double* tlspec = reals("TLSPEC");
  // Each row is the run number, the load's two integers and two zeros. The run number is 0 here,
  // which is why a leading 0 cannot mark a row as free.
  EXPECT_EQ(std::vector<i32>(mlspec, mlspec + 10),
            (std::vector<i32>{0, 11, 3, 0, 0, 0, 12, 4, 0, 0}));
  EXPECT_EQ(std::vector<double>(tlspec, tlspec + 10),
            (std::vector<double>{1.5, 2.5, 3.5, 4.5, 0.0, -1.0, -2.0, -3.0, -4.0, 0.0}));
  // A second run on the same tables: run 0's rows start with 0 but hold
  // loads, so they stay and the new set goes to rows 3 and 4.
  ints("MLOADI")[0] = 21;
  // The pointers taken above are read again after this call, so the test also relies on the tables
  // staying where they are in the work array.
  ASSERT_EQ(stostr(), 0);
  EXPECT_EQ(std::vector<i32>(mlspec, mlspec + 20),
            (std::vector<i32>{0, 11, 3, 0, 0, 0, 12, 4, 0, 0, 0, 21, 3, 0, 0, 0, 12, 4, 0, 0}));
  // A third set does not fit into MXLSPC = 4 rows: refused, nothing written.
  ASSERT_EQ(stostr(), -48);
  const std::string text = printed();
  EXPECT_NE(text.find("Assign load spec. parameters"), std::string::npos) << text;
  EXPECT_NE(text.find("901"), std::string::npos) << text;
  EXPECT_EQ(mlspec[11], 21);
}

TEST_F(StructureStorage, LspaddLeavesWordsBeyondTheFifthAndSkipsWithoutLoads) {
  // With six words per row, the last word of row 1 lies at index 5, where the markers 77 and 7.5
  // must survive. LSPADD works on local tables here, without the work array.
  maxcom().MXLDPR = 6;
  std::vector<i32> mlspec(12, 0);
  std::vector<double> tlspec(12, 0.0);
  mlspec[5] = 77;
  tlspec[5] = 7.5;
  const i32 mloadi[] = {1, 2};
  const double mloadr[] = {1, 2, 3, 4, 5};
  sizcom().NLOADS = 1;
  stpcom().IRUNNO = 4;
  int ierr = 9;
  LSPADD(mloadi, mloadr, mlspec.data(), tlspec.data(), ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(mlspec, (std::vector<i32>{4, 1, 2, 0, 0, 77, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(tlspec[3], 4.0);
  EXPECT_EQ(tlspec[4], 0.0);
  EXPECT_EQ(tlspec[5], 7.5);
  sizcom().NLOADS = 0;
  LSPADD(mloadi, mloadr, mlspec.data(), tlspec.data(), ierr);
  EXPECT_EQ(ierr, 0);
  // Index 6 starts the second row. It would hold run number 4 had the call with no loads added a
  // row.
  EXPECT_EQ(mlspec[6], 0);
}

TEST_F(StructureStorage, NewRunStoresStructureWithUserMassesUnderTnmass) {
  ASSERT_EQ(stostr(), 0);
  const std::vector<float> tnmass = file_reals("TNMASS", 12);
  ASSERT_EQ(tnmass.size(), 12u);
  // The file holds singles, but whole numbers this small are exact in single precision, so
  // comparing for equality works.
  for (int k = 0; k < 12; ++k) EXPECT_EQ(tnmass[static_cast<std::size_t>(k)], 10.0f + k);
  // The model in memory keeps its total masses.
  EXPECT_EQ(reals("TNMASS")[0], 500.0);
  EXPECT_FALSE(file_reals("MLOADR", 15).empty());  // control class
  const std::string bytes = file_bytes();
  // Headings lie in 72-character slots: 15 characters and 57 blanks, then 72 blanks for the empty
  // line, then the third heading.
  EXPECT_NE(bytes.find("Jacket collapse" + std::string(72 - 15, ' ') + std::string(72, ' ') +
                       "Third line"),
            std::string::npos);
  // File names lie in 256-character slots, so the 8 characters of the first are followed by 248
  // blanks.
  EXPECT_NE(bytes.find("ctrl.fem" + std::string(248, ' ') + "stru.fem"), std::string::npos);
  EXPECT_NE(bytes.find(history_[0]), std::string::npos);
}

TEST_F(StructureStorage, RestartWritesControlDataButNoStructureAndNoTnmass) {
  sizcom().IRSTRT = 1;
  ASSERT_EQ(stostr(), 0);
  // Both mass arrays were booked in class STRU, which a restart does not write; MLOADR is in class
  // CTRL and is still stored.
  EXPECT_TRUE(file_reals("TNMASS", 12).empty());
  EXPECT_TRUE(file_reals("USERMASS", 12).empty());
  EXPECT_FALSE(file_reals("MLOADR", 15).empty());
  EXPECT_NE(file_bytes().find(history_[0]), std::string::npos);
}

TEST_F(StructureStorage, OffsetsOfBearingSpringsAreRemovedInMemoryOnly) {
  ASSERT_EQ(stostr(), 0);
  // Element 1 (a beam) keeps its offsets; element 2 (no offsets) is left
  // alone; element 3 (offset at its second node only) is cleared.
  const i32* melecc = ints("MELECC");
  EXPECT_EQ(std::vector<i32>(melecc, melecc + 6), (std::vector<i32>{1, 1, 0, 0, 0, 0}));
  // The whole output is compared, so the message must come exactly once, although two of the
  // elements are springs.
  EXPECT_EQ(printed(), " Member Offset Included in BEAM3D ...\n");
}

TEST_F(StructureStorage, FailuresAreReportedWithTheirLabels) {
  // Results file closed: the text arrays cannot be written.
  i32 ierr = 0;
  RAFCLS(kRaf, ierr);
  EXPECT_EQ(stostr(), -48);
  const std::string text = printed();
  // Labels 903 and 905 must both appear after a single call: STOSTR goes on to the identifier
  // arrays after the text arrays have failed, and returns -48 at the end.
  for (const char* piece : {"PUTFIX", "Store subarray CHEAD", "903", "STOSTR",
                            "Store global ident. arrays", "905"})
    EXPECT_NE(text.find(piece), std::string::npos) << piece << "\n" << text;
}

TEST(ReservedArrayNumbers, ItemCodesMapToTheirArrays) {
  // The two negative results differ by a factor of ten: codes 2 and 5 give -10000000, while 11, 16
  // and 19 give -1000000. Codes 0, 6 and 21 give 0.
  const std::pair<int, int> cases[] = {{1, 15},         {12, 2},        {13, 3},       {14, 4},
                                       {15, 5},         {20, 10},       {2, -10000000}, {5, -10000000},
                                       {11, -1000000},  {16, -1000000}, {19, -1000000}, {6, 0},
                                       {0, 0},          {21, 0}};
  for (const auto& [code, number] : cases) EXPECT_EQ(RESTYP(code), number) << code;
}

}  // namespace
}  // namespace zanto
