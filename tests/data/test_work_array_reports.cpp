// Work-array reports: the usage report and the register dump as printed
// blocks, their early ends on failure, and the ordering of the usage list.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/named_array_copy.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "data/work_array_reports.h"
#include "data/work_array_store.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {
namespace {

using Lines = std::vector<std::string>;
using i32 = std::int32_t;

// Checks the sorted usage list, the dump of array contents and an index sort. Each report test
// books named arrays in a block in memory, lets a routine print them on unit 84, which is tied to
// a temporary file, and compares the lines read back from it. A report that succeeds closes the
// unit and one that fails leaves it open, so a test that prints more than once opens the unit
// again before each call. The expected sizes and percentages follow from the booked lengths, so a
// changed booking changes the expected texts too.
class WorkArrayReports : public ::testing::Test {
 protected:
  static constexpr int kUnit = 84;

  // The path carries the process id and the test name, so tests running in parallel do not share a
  // file. An old file is removed first because the unit is opened with status New, and a failed
  // ASSERT here keeps the test body from running.
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = (std::filesystem::temp_directory_path() /
             ("zanto_war_" + std::to_string(::getpid()) + "_" + info->name() + ".txt"))
                .string();
    std::filesystem::remove(path_);
    ASSERT_EQ(unit_open(kUnit, OpenSpec{path_, OpenStatus::New}), 0);
  }
  void TearDown() override {
    unit_close(kUnit);
    std::filesystem::remove(path_);
  }

  Lines printed() {
    // The flush brings buffered output into the file before a separate stream reads it from the
    // first line. Nothing is remembered between calls, so tests that reopen the unit rely on the
    // new output starting at the top of the file.
    unit_flush(kUnit);
    Lines all;
    std::ifstream in(path_);
    for (std::string line; std::getline(in, line);) all.push_back(line);
    return all;
  }

  std::string path_;
};

// Owns the words of one store together with its name register. Positions from the register count
// from 1, hence the subtraction wherever a pointer is formed. The helpers check with EXPECT
// because a gtest ASSERT returns void and cannot stand in a constructor or in a function with a
// result.
struct WorkArrayReportsWork {
  std::vector<i32> iwa;
  WorkArrayReportsWork(const std::vector<std::string_view>& names, i32 nch, i32 words)
      : iwa(static_cast<std::size_t>(words), 0) {
    i32 ierr = 0;
    // 30 slots hold either catalogue plus the register's own three arrays: 24 + 3 = 27 for the
    // usage tests and 16 + 3 = 19 for the dump tests. Print unit 0 means the store prints no
    // messages of its own.
    DMSOPN_32(w(), words, 30, 0, 0, ierr);
    ARINIT(w(), names, nch, static_cast<i32>(names.size()), 0, 0, ierr);
    EXPECT_EQ(ierr, 0);
  }
  i32* w() { return iwa.data(); }
  // Views the same words as doubles: position p covers words 2p-1 and 2p. A position booked for DP
  // or RE must index this view, and one booked for IN or SP must index w().
  double* r() { return reinterpret_cast<double*>(iwa.data()); }
  // The length counts elements, not words, so 250000 elements of type DP take 500000 words. The
  // returned position counts in units of the array's type.
  i32 book(std::string_view name, i32 len, std::string_view cls, std::string_view type) {
    i32 ptr = 0, ierr = 0;
    ARBOOK(w(), name, ptr, len, cls, type, 0, ierr);
    EXPECT_EQ(ierr, 0) << name;
    return ptr;
  }
  void release(std::string_view name) {
    i32 ierr = 0;
    ARFREE(w(), name, "NOCLEAN", 0, ierr);
    EXPECT_EQ(ierr, 0) << name;
  }
  i32 pos(std::string_view name) {
    i32 p = 0, ierr = 0;
    ARPOIN(w(), name, p, 0, ierr);
    return p;
  }
  std::vector<i32> words(std::string_view name) {
    // Query 3 gives the start word, and queries 1 and 2 the length and the words per element, so
    // their product is the extent in words whatever the type.
    const i32 s = DMSIFN(w(), name, 3);
    const i32 n = DMSIFN(w(), name, 1) * DMSIFN(w(), name, 2);
    return std::vector<i32>(iwa.begin() + (s - 1), iwa.begin() + (s - 1 + n));
  }
};

// ---- Usage report -----------------------------------------------------------

// Array numbers 11..24; the register's own arrays are 25..27.
const std::vector<std::string_view> kWorkArrayReportsCatalogue = {
    "",       "",      "",      "",      "",       "",      "",      "",
    "",       "",      "MSTRU", "COORD", "ELPROP", "DISPL", "FORCE", "STATE",
    "STRESS", "ICTRL", "GLOBV", "EXCLA", "MSCRA",  "SCRAT", "EXTRA", "RESTB",
};

// Booked sizes in words: FORCE 1000000, COORD and DISPL 500000 each (listed
// in array-number order), MSTRU 6010, KEYRAF 270, IARRNM 54, EXCLA and
// NUMRAF 20 each, ELPROP 7: 2006381 words in 9 arrays. SCRAT is released.
WorkArrayReportsWork usage_work(int niwork, int nwiwdr) {
  // The register's own arrays grow with the catalogue: KEYRAF takes ten words and IARRNM two for
  // each array number, so 27 numbers give the 270 and 54 words counted above.
  WorkArrayReportsWork a(kWorkArrayReportsCatalogue, 8, 3000000);
  const i32 m = a.book("MSTRU", 6010, "STRU", "IN");
  int ierr = 0;
  // MSTRU is opened as a parameter store before anything is put into it. A zero argument stores no
  // value at all, which is how the tests reach the fallbacks of the report: NIWORK, then NWIWDR,
  // then the size the store was opened with.
  STROPN(a.w() + (m - 1), 6010, 1, 1, 0, ierr);
  if (niwork != 0) PTSTRU(a.w() + (m - 1), "NIWORK", niwork, 0, ierr);
  if (nwiwdr != 0) PTSTRU(a.w() + (m - 1), "NWIWDR", nwiwdr, 0, ierr);
  EXPECT_EQ(ierr, 0);
  a.book("COORD", 250000, "STRU", "DP");
  a.book("ELPROP", 7, "S+RS", "SP");
  a.book("DISPL", 250000, "POST", "RE");
  a.book("FORCE", 1000000, "POST", "IN");
  a.book("EXCLA", 10, "EXCL", "I8");
  a.book("SCRAT", 100, "SCRA", "IN");
  // A released array keeps its type but has no size, so the list shows SCRAT as integer with size
  // 0, while names that were never booked get a blank type.
  a.release("SCRAT");
  return a;
}

TEST_F(WorkArrayReports, UsageReportListsTheLargestArraysFirst) {
  WorkArrayReportsWork a = usage_work(0, 0);
  // The two percentages in the list have different bases. FORCE is 1000000 / 2006381 = 49.841% of
  // the accumulated array size, not of this used part, and 1000000 / 3000000 = 33.333% of the
  // total.
  const double used = ARUSED(a.w());
  i32 ierr = 0;
  ArWrit_Info2(a.w(), a.r(), kUnit, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_FALSE(unit_is_open(kUnit));
  // Used and free space depend on the store's book-keeping words.
  const Lines expected = {
      "",
      "  Number of Active Arrays    :        9",
      "  Number of Arrays in List   :      100",
      "  Accum Array Size   [MWords]:    2.006",
      "  Total size of IW   [MWords]:    3.000",
      "  Used  part of IW   [MWords]:" + edit_f(used * 1.0e-6, 9, 3),
      "  Free  part of IW   [MWords]:" + edit_f((3000000 - used + 1) * 1.0e-6, 9, 3),
      "",
      "",
      "",
      " ------------------------------------------",
      " ---       S O R T E D    P R I N T     ---",
      " ------------------------------------------",
      "",
      " Name       Type                MWord  FractOfUsed  FractOfAvail",
      " FORCE    - integer   . Size :   1.000 (  49.841%) (  33.333%)",
      " COORD    - double    . Size :   0.500 (  24.920%) (  16.667%)",
      " DISPL    - double    . Size :   0.500 (  24.920%) (  16.667%)",
      " MSTRU    - integer   . Size :   0.006 (   0.300%) (   0.200%)",
      " KEYRAF   - integer   . Size :   0.000 (   0.013%) (   0.009%)",
      " IARRNM   - integer   . Size :   0.000 (   0.003%) (   0.002%)",
      " EXCLA    - integer*8 . Size :   0.000 (   0.001%) (   0.001%)",
      " NUMRAF   - integer   . Size :   0.000 (   0.001%) (   0.001%)",
      " ELPROP   - single    . Size :   0.000 (   0.000%) (   0.000%)",
      // Then the arrays of size 0 in array-number order: reserved names,
      // and the released SCRAT.
      " STATE                . Size :   0.000 (   0.000%) (   0.000%)",
      " STRESS               . Size :   0.000 (   0.000%) (   0.000%)",
      " ICTRL                . Size :   0.000 (   0.000%) (   0.000%)",
      " GLOBV                . Size :   0.000 (   0.000%) (   0.000%)",
      " MSCRA                . Size :   0.000 (   0.000%) (   0.000%)",
      " SCRAT    - integer   . Size :   0.000 (   0.000%) (   0.000%)",
      " EXTRA                . Size :   0.000 (   0.000%) (   0.000%)",
      " RESTB                . Size :   0.000 (   0.000%) (   0.000%)",
      "",
      "",
      " End dumpfile",
  };
  EXPECT_EQ(printed(), expected);
}

TEST_F(WorkArrayReports, UsageReportTakesTheTotalFromTheParameterStore) {
  struct Case {
    int niwork, nwiwdr;
    std::string total, force;
  };
  // NIWORK wins when both values are stored, and NWIWDR counts when NIWORK is absent; either one
  // replaces the 3000000 words of the opening. Only the second percentage follows the total: 1 / 4
  // gives 25% and 1 / 2.5 gives 40%.
  const Case cases[] = {
      {4000000, 3500000, "    4.000",
       " FORCE    - integer   . Size :   1.000 (  49.841%) (  25.000%)"},
      {0, 2500000, "    2.500", " FORCE    - integer   . Size :   1.000 (  49.841%) (  40.000%)"},
  };
  for (const Case& c : cases) {
    WorkArrayReportsWork a = usage_work(c.niwork, c.nwiwdr);
    const i32 total = c.niwork > 0 ? c.niwork : c.nwiwdr;
    // The first pass finds the unit still open from SetUp, and the second finds it closed by the
    // first report.
    ASSERT_EQ(unit_open(kUnit, OpenSpec{path_, OpenStatus::Unknown}), 0);
    i32 ierr = 0;
    ArWrit_Info2(a.w(), a.r(), kUnit, ierr);
    const Lines lines = printed();
    // Index 15 is the first array of the sorted list, after the summary and the heading, so
    // shorter output must stop the test before it is indexed.
    ASSERT_GT(lines.size(), 15u);
    EXPECT_EQ(lines[4], "  Total size of IW   [MWords]:" + c.total);
    EXPECT_EQ(lines[6], "  Free  part of IW   [MWords]:" +
                            edit_f((total - ARUSED(a.w())) * 1.0e-6, 9, 3));
    EXPECT_EQ(lines[15], c.force);
  }
}

// ---- Register dump ----------------------------------------------------------

const std::vector<std::string_view> kDumpCatalogue = {
    "", "", "", "", "", "", "", "", "", "", "INTS", "SINGLES", "DOUBLES", "REALS", "LONGS", "SCR",
};

// Books six arrays with six different storage classes. Their places in the catalogue number them
// 11 to 16, behind ten empty names, and the register's own arrays follow as 17 to 19.
WorkArrayReportsWork dump_work() {
  WorkArrayReportsWork a(kDumpCatalogue, 8, 4000);
  i32 p = a.book("INTS", 12, "STRU", "IN");
  // Twelve values from -4000 to 7000 fill one printed row of ten and leave two for a short second
  // row.
  for (i32 k = 0; k < 12; ++k) a.iwa[static_cast<std::size_t>(p - 1 + k)] = (k + 1) * 1000 - 5000;
  p = a.book("SINGLES", 3, "POST", "SP");
  const float singles[3] = {0.5f, -1.25e-3f, 3.0e20f};
  std::memcpy(a.w() + (p - 1), singles, sizeof singles);
  p = a.book("DOUBLES", 4, "S+PO", "DP");
  // 1.0e40 lies beyond the range of a float, about 3.4e38, and the dump is expected to show it as
  // zero, whereas 3.0e20 in the single array prints as it is.
  const double doubles[4] = {1.5, -2.25, 1.0e40, 0.1};
  std::memcpy(a.r() + (p - 1), doubles, sizeof doubles);
  p = a.book("REALS", 2, "REST", "RE");
  const double reals[2] = {1.0 / 3.0, -1.0e-5};
  std::memcpy(a.r() + (p - 1), reals, sizeof reals);
  // LONGS gets no values because the dump prints only the head lines of an integer*8 array.
  a.book("LONGS", 2, "EXCL", "I8");
  p = a.book("SCR", 2, "SCRA", "IN");
  a.iwa[static_cast<std::size_t>(p - 1)] = 7;
  a.iwa[static_cast<std::size_t>(p)] = 8;
  return a;
}

// Integers ten to a line in fields of 12.
Lines int_rows(const std::vector<i32>& v) {
  Lines out;
  for (std::size_t k = 0; k < v.size(); k += 10) {
    std::string line;
    // The bound lets the last row hold fewer than ten fields; an empty vector gives no row at all.
    for (std::size_t i = k; i < std::min(v.size(), k + 10); ++i) line += edit_i(v[i], 12);
    out.push_back(line);
  }
  return out;
}

Lines head(std::string_view first, i32 size, i32 num, i32 pos) {
  return {std::string(first), " Size      :" + edit_i(size, 10), " Hob-no    :" + edit_i(num, 10),
          " Pointer   :" + edit_i(pos, 10)};
}

TEST_F(WorkArrayReports, DumpDescribesEveryArrayAndPrintsItsContents) {
  WorkArrayReportsWork a = dump_work();
  Lines expected;
  const auto add = [&expected](const Lines& l) {
    expected.insert(expected.end(), l.begin(), l.end());
  };
  add(head(" Array name: INTS     - integer   structure array -        ", 12, 11, a.pos("INTS")));
  add({"       -4000       -3000       -2000       -1000           0        1000        2000"
       "        3000        4000        5000",
       "        6000        7000"});
  add(head(" Array name: SINGLES  - single    result  array -          ", 3, 12, a.pos("SINGLES")));
  add({"  5.00000E-01 -1.25000E-03  3.00000E+20"});
  add(head(" Array name: DOUBLES  - double    struct and result array -", 4, 13, a.pos("DOUBLES")));
  add({"  1.50000E+00 -2.25000E+00  0.00000E+00  1.00000E-01"});
  add(head(" Array name: REALS    - double    restart array -          ", 2, 14, a.pos("REALS")));
  add({"  3.33333E-01 -1.00000E-05"});
  add(head(" Array name: LONGS    - integer*8 exclusive stored array - ", 2, 15, a.pos("LONGS")));
  add(head(" Array name: SCR      - integer   scratch array -          ", 2, 16, a.pos("SCR")));
  add({"           7           8"});
  // With 19 array numbers KEYRAF has 19 x 10 = 190 words and IARRNM 19 x 2 = 38, so another name
  // in the catalogue changes these sizes and the numbers 17 to 19.
  const struct {
    std::string_view name;
    i32 size, num;
  } own[] = {{"NUMRAF", 20, 17}, {"KEYRAF", 190, 18}, {"IARRNM", 38, 19}};
  for (const auto& o : own) {
    add(head(" Array name: " + std::string(o.name) +
                 "   - integer   *AR* book-keeping array- ",
             o.size, o.num, a.pos(o.name)));
    // The contents are copied from the block before the dump runs, so the comparison also fails if
    // ARWRIT alters the register before printing it.
    add(int_rows(a.words(o.name)));
  }
  add({" End dumpfile"});

  i32 ierr = 0;
  ARWRIT(a.w(), a.r(), kUnit, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_FALSE(unit_is_open(kUnit));
  EXPECT_EQ(printed(), expected);
}

// SCR has the highest number of the booked arrays, so the dump prints 11 to 15 and stops before
// the register's own arrays. ARWRIT returns -1, while ARDUMP adds a line of its own and leaves the
// status at 0.
TEST_F(WorkArrayReports, AReleasedArrayEndsTheDumpAndIsSkippedByTheUsageReport) {
  WorkArrayReportsWork a = dump_work();
  a.release("SCR");
  const Lines stop = {"",
                      "  *** ERROR IN ARPOIN ***",
                      "",
                      "  *** Array is released   : SCR",
                      "",
                      "",
                      " **** ERROR IN ARWRIT *****",
                      " * ARRAY-NAME: SCR     "};
  for (const bool through_ardump : {false, true}) {
    ASSERT_EQ(unit_open(kUnit, OpenSpec{path_, OpenStatus::Unknown}), 0);
    i32 ierr = 0;
    if (through_ardump)
      ARDUMP(a.w(), a.r(), "**Dump all arrays      **", 0, kUnit, ierr);
    else
      ARWRIT(a.w(), a.r(), kUnit, ierr);
    EXPECT_EQ(ierr, through_ardump ? 0 : -1);
    EXPECT_TRUE(unit_is_open(kUnit)) << "the unit stays open after a failure";
    Lines lines = printed();
    ASSERT_GE(lines.size(), stop.size());
    // The bool counts as 0 or 1: through ARDUMP the eight compared lines end one line before the
    // last, which is ARDUMP's own.
    EXPECT_EQ(Lines(lines.end() - static_cast<std::ptrdiff_t>(stop.size() + through_ardump),
                    lines.end() - through_ardump),
              stop);
    EXPECT_EQ(lines.back(), through_ardump ? " **** ERROR IN ARDUMP *****" : stop.back());
    EXPECT_EQ(lines[0], " Array name: INTS     - integer   structure array -        ");
    // Closed by hand because the failed report did not do it, and the unit is opened again for the
    // next pass or for the usage report.
    unit_close(kUnit);
  }

  ASSERT_EQ(unit_open(kUnit, OpenSpec{path_, OpenStatus::Unknown}), 0);
  i32 ierr = 0;
  ArWrit_Info2(a.w(), a.r(), kUnit, ierr);
  EXPECT_EQ(ierr, 0);
  const Lines lines = printed();
  ASSERT_GT(lines.size(), 2u);
  // Six booked arrays less the released SCR, plus the register's own three, make 8.
  EXPECT_EQ(lines[1], "  Number of Active Arrays    :        8");
  EXPECT_EQ(lines.back(), " End dumpfile");
}

// ---- Ordering ---------------------------------------------------------------

TEST(WorkArrayReportOrder, IndexesInOrderOfValueWithTiesInIndexOrder) {
  struct Case {
    std::vector<i32> values;
    i32 nmax, direction;
    std::vector<i32> order;
  };
  // Direction 1 lists the largest first: in {5, 9, 5, 1} that is index 2, then the equal values 1
  // and 3, then 4. Direction -1 lists the smallest first, and 0 picks nothing. Indexes count from
  // 1, so 0 fills places left over when nmax exceeds the number of values.
  const Case cases[] = {
      {{5, 9, 5, 1}, 6, 1, {2, 1, 3, 4, 0, 0}},
      {{5, 9, 5, 1}, 6, -1, {4, 1, 3, 2, 0, 0}},
      {{5, 9, 5, 1}, 2, 1, {2, 1}},
      {{5, 9, 5, 1}, 4, 0, {0, 0, 0, 0}},
      // Values at the starting bounds are never chosen.
      {{-999999999, 3}, 2, 1, {2, 0}},
      {{999999999, 3}, 2, -1, {2, 0}},
  };
  for (const Case& c : cases) {
    // The fill of -7 differs from every expected entry, so a place that SRTIDI leaves unwritten
    // shows up, including the trailing zeros.
    std::vector<i32> idx(static_cast<std::size_t>(c.nmax), -7);
    SRTIDI(c.values.data(), idx.data(), static_cast<i32>(c.values.size()), c.nmax, c.direction);
    EXPECT_EQ(idx, c.order);
  }
}

}  // namespace
}  // namespace zanto
