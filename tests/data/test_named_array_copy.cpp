// Release, copy and transfer of named arrays: the options of a release,
// sliding of the arrays above a released one, copies inside one work array
// and between two, class-wide transfers and their refusals.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/named_array_copy.h"
#include "data/named_array_register.h"
#include "data/work_array_store.h"
#include "platform/units.h"

namespace zanto {
namespace {

using Lines = std::vector<std::string>;
using i32 = std::int32_t;

// The path is built from the running test's names and the process id, so that neither two tests
// nor two runs share a file. Names of parameterized tests contain slashes, which would otherwise
// be taken for directories.
std::string temp_path_named_array_copy() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "_" + info->name();
  for (char& c : name)
    if (c == '/') c = '_';
  return (std::filesystem::temp_directory_path() /
          ("zanto_nac_" + std::to_string(::getpid()) + "_" + name + ".txt"))
      .string();
}

// A small array catalogue: list indexes 1..10 blank, names at 11..18.
const std::vector<std::string_view> kNamedArrayCopyCatalogue = {
    "", "",      "",       "",    "",      "",      "",      "",     "",
    "", "MSTRU", "ICTEXT", "XWL", "COORD", "DISPL", "SCRAT", "SCRB", "EXCLA",
};
constexpr i32 kNamedArrayCopyMaxArr = 18;

// One work array with the register set up in explicit mode.
struct NamedArrayCopyWork {
  std::vector<i32> iwa;
  explicit NamedArrayCopyWork(i32 unit, i32 fill = 0, i32 words = 3000)
      : iwa(static_cast<std::size_t>(words), fill) {
    i32 ierr = 0;
    DMSOPN_32(w(), words, fill == 0 ? 30 : -30, 0, unit, ierr);
    ARINIT(w(), kNamedArrayCopyCatalogue, 8, kNamedArrayCopyMaxArr, 0, unit, ierr);
    EXPECT_EQ(ierr, 0);
  }
  i32* w() { return iwa.data(); }
  i32& word(i32 k) { return iwa[static_cast<std::size_t>(k - 1)]; }
  // The last argument of DMSIFN selects the figure: 1 is the length in items, 2 the words per
  // item, 3 the first word of the storage, counted from 1. A start of 0 or less means that the
  // array has no storage.
  i32 start(std::string_view name) { return DMSIFN(w(), name, 3); }
  i32 length(std::string_view name) { return DMSIFN(w(), name, 1); }
  std::vector<i32> record(std::string_view name) {
    // KEYRAF keeps ten words for each array number, so the record of number 11 begins 100 words
    // after its start.
    const i32 s = start("KEYRAF") + (DMSNUM(w(), name, 0) - 1) * 10;
    return std::vector<i32>(iwa.begin() + (s - 1), iwa.begin() + (s - 1) + 10);
  }
  // Books an array and fills its words with base, base+1, ...
  i32 book(std::string_view name, i32 len, std::string_view cls, std::string_view type, i32 base) {
    // The pointer that ARBOOK returns counts doubles for a DP array, while start() counts 32-bit
    // words. The filling therefore goes by start() and by length times words per item: a DP array
    // of 5 items gets 10 words, base to base + 9.
    i32 ptr = 0, ierr = 0;
    ARBOOK(w(), name, ptr, len, cls, type, 0, ierr);
    EXPECT_EQ(ierr, 0) << name;
    const i32 s = start(name);
    for (i32 k = 0; k < len * DMSIFN(w(), name, 2); ++k) word(s + k) = base + k;
    return ptr;
  }
  // The words of an array's storage.
  std::vector<i32> words(std::string_view name) {
    const i32 s = start(name);
    if (s <= 0) return {};
    const i32 n = length(name) * DMSIFN(w(), name, 2);
    return std::vector<i32>(iwa.begin() + (s - 1), iwa.begin() + (s - 1) + n);
  }
};

std::vector<i32> run(i32 base, i32 n) {
  std::vector<i32> v;
  for (i32 k = 0; k < n; ++k) v.push_back(base + k);
  return v;
}

class NamedArrayCopy : public ::testing::Test {
 protected:
  static constexpr int kUnit = 73;

  void SetUp() override {
    path_ = temp_path_named_array_copy();
    std::filesystem::remove(path_);
    ASSERT_EQ(unit_open(kUnit, OpenSpec{path_, OpenStatus::New}), 0);
  }
  void TearDown() override { unit_close(kUnit, true); }

  // Returns only the lines written since the last call: the file is read from the top each time
  // and the first seen_ lines are skipped. With 3 lines seen and 7 now in the file, the last 4
  // come back. The flush is needed because the file is read through a second stream. A bare call
  // discards the messages so far.
  Lines take() {
    unit_flush(kUnit);
    Lines all;
    std::ifstream in(path_);
    for (std::string line; std::getline(in, line);) all.push_back(line);
    Lines fresh(all.begin() + static_cast<std::ptrdiff_t>(std::min(seen_, all.size())), all.end());
    seen_ = all.size();
    return fresh;
  }

 private:
  std::string path_;
  std::size_t seen_ = 0;
};

Lines arfree_error(const std::string& detail) {
  return {"", "  *** ERROR IN ARFREE ***", "      " + detail, ""};
}

// ---- Release ----------------------------------------------------------------------

TEST_F(NamedArrayCopy, ReleaseOptionsAreCheckedOnTheirLeadingCharacters) {
  NamedArrayCopyWork a(kUnit);
  a.book("SCRAT", 4, "SCRA", "IN", 1);
  a.book("SCRB", 4, "SCRA", "IN", 1);
  take();
  i32 ierr = 0;
  // An option counts when it begins with CLEAN or NOCLEAN in capitals, and what follows is
  // ignored. So clean and NOCLEA are refused, while CLEANUP and NOCLEAN-please pass below. Each
  // refusal lowers ierr by one from the value it came in with, here from 0 to -1 and then to -2.
  ARFREE(a.w(), "SCRAT", "clean", kUnit, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(take(), arfree_error("Illegal release message for array :SCRAT"));
  ARFREE(a.w(), "SCRAT", "NOCLEA", 5, ierr);  // refused, silent below unit 6
  EXPECT_EQ(ierr, -2);
  EXPECT_TRUE(take().empty());
  EXPECT_GT(a.start("SCRAT"), 0);

  ierr = 0;
  ARFREE(a.w(), "SCRAT", "CLEANUP", kUnit, ierr);
  ARFREE(a.w(), "SCRB  ", "NOCLEAN-please", kUnit, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(ArStat(a.w(), "SCRAT", kUnit, ierr), 2);
  EXPECT_EQ(ArStat(a.w(), "SCRB", kUnit, ierr), 2);
  EXPECT_TRUE(take().empty());
}

TEST_F(NamedArrayCopy, CleanClearsTheWordsBeforeTheRelease) {
  // A store that keeps freed words (zero switch 1) shows what was cleared.
  for (const bool clean : {true, false}) {
    NamedArrayCopyWork a(kUnit, 9);
    DMSOPT(a.w(), 1);
    const i32 ptr = a.book("SCRAT", 4, "SCRA", "IN", 100);
    const std::vector<i32> rec = a.record("SCRAT");
    i32 ierr = 0;
    ARFREE(a.w(), "SCRAT", clean ? "CLEAN" : "NOCLEAN", kUnit, ierr);
    EXPECT_EQ(ierr, 0);
    // ptr counts from 1, so the four words are iwa[ptr - 1] to iwa[ptr + 2]. They are read
    // directly because words() finds nothing once the array is released.
    const std::vector<i32> left(a.iwa.begin() + ptr - 1, a.iwa.begin() + ptr + 3);
    EXPECT_EQ(left, clean ? std::vector<i32>(4, 0) : run(100, 4));
    EXPECT_EQ(ArStat(a.w(), "SCRAT", kUnit, ierr), 2);
    EXPECT_EQ(a.record("SCRAT"), rec);  // a scratch record stays as it was
    // A later booking with another length succeeds.
    i32 p = 0;
    ARBOOK(a.w(), "SCRAT", p, 9, "SCRA", "IN", kUnit, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(ARSIZE(a.w(), "SCRAT", kUnit, ierr), 9);
    EXPECT_EQ(ArStat(a.w(), "SCRAT", kUnit, ierr), 3);
  }
  EXPECT_TRUE(take().empty());
}

TEST_F(NamedArrayCopy, ReleaseSlidesTheArraysAboveDownKeepingTheirContents) {
  NamedArrayCopyWork a(kUnit);
  // With this odd length, one spare word follows SCRAT so that the DP array behind it can start on
  // an odd word. The size also moves both later arrays by more than 100 positions, enough to
  // change the position / 100 kept in word 10 of their records.
  a.book("SCRAT", 301, "SCRA", "IN", 1);
  const i32 ptr_m = a.book("MSTRU", 5, "STRU", "DP", 500);
  const i32 ptr_x = a.book("XWL", 7, "POST", "IN", 900);
  double* rwa = reinterpret_cast<double*>(a.w());
  // ptr_m counts doubles from 0, so this view of the same storage reaches the first item of MSTRU.
  // The write has to come before words() takes the reference copy below.
  rwa[ptr_m] = 3.25;
  const std::vector<i32> m = a.words("MSTRU");
  const std::vector<i32> x = a.words("XWL");
  const i32 word10 = a.record("XWL")[9];

  i32 ierr = 0;
  ARFREE(a.w(), "SCRAT", "NOCLEAN", kUnit, ierr);
  EXPECT_EQ(ierr, 0);
  i32 p = 0;
  ARPOIN(a.w(), "MSTRU", p, kUnit, ierr);
  EXPECT_EQ(p, ptr_m - 151);  // 301 words down, then up one to an odd word
  EXPECT_EQ(rwa[p], 3.25);
  EXPECT_EQ(a.words("MSTRU"), m);
  ARPOIN(a.w(), "XWL", p, kUnit, ierr);
  // XWL is of type IN, so its pointer moves by 302 words, the same distance as the 151 doubles of
  // MSTRU: the 301 words of SCRAT and the spare one.
  EXPECT_EQ(p, ptr_x - 302);
  EXPECT_EQ(a.words("XWL"), x);

  // The positions kept in the records are stale until refreshed.
  EXPECT_EQ(a.record("XWL")[9], word10);
  ARUPSP(a.w(), "*ALL*", kUnit, ierr);
  // Word 10 holds the pointer divided by 100, counted in words for XWL and in doubles for MSTRU.
  EXPECT_EQ(a.record("XWL")[9], (ptr_x - 302) / 100);
  EXPECT_EQ(a.record("MSTRU")[9], (ptr_m - 151) / 100);
  EXPECT_NE(a.record("XWL")[9], word10);
  // Refreshing every position gives the released array storage again, at the top.
  EXPECT_EQ(a.start("SCRAT"), ARUSED(a.w()) - 301);
  EXPECT_EQ(ierr, 0);
  EXPECT_TRUE(take().empty());
}

TEST_F(NamedArrayCopy, ArraysWithAPlaceOnTheResultsFileAreNotReleased) {
  for (const char* option : {"CLEAN", "NOCLEAN"}) {
    NamedArrayCopyWork a(kUnit);
    // Class STRU gives the array a place on the results file, and neither option overrides that.
    // The refusal comes before anything is cleared, as the untouched words under CLEAN show.
    const i32 ptr = a.book("MSTRU", 6, "STRU", "IN", 40);
    const std::vector<i32> rec = a.record("MSTRU");
    i32 ierr = 0;
    ARFREE(a.w(), "MSTRU", option, kUnit, ierr);
    EXPECT_EQ(ierr, -1);
    EXPECT_EQ(take(), arfree_error("Illegal raf - number for array :MSTRU"));
    EXPECT_EQ(a.words("MSTRU"), run(40, 6));
    EXPECT_EQ(a.record("MSTRU"), rec);
    EXPECT_EQ(ArStat(a.w(), "MSTRU", kUnit, ierr), 3);
    EXPECT_EQ(ARGTIP(a.w(), "MSTRU", kUnit, ierr), ptr);
  }
}

TEST_F(NamedArrayCopy, ReleaseOfANameTheStoreDoesNotKnow) {
  NamedArrayCopyWork a(kUnit);
  i32 ierr = 0;
  ARFREE(a.w(), "NOSUCH", "NOCLEAN", kUnit, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(take(), (Lines{"", "", "", " *** ERROR return from a  H O B  library routine",
                           "     Storage allocation/release attempted for a non-",
                           "     existing array (NOSUCH)",
                           "     Detected by a DMS-routine called with label     0", "",
                           "  *** ERROR IN ARFREE ***"}));
  // The failure belongs to that release: a booked array is released next
  // without a word, though the store keeps the error in its status.
  ASSERT_LT(DMSERR(a.w()), 0);
  a.book("MSTRU", 4, "SCRA", "IN", 1);
  ierr = 0;
  ARFREE(a.w(), "MSTRU", "NOCLEAN", kUnit, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(a.start("MSTRU"), 0);
  EXPECT_TRUE(take().empty());
}

// ---- Copy within one work array ---------------------------------------------------

TEST_F(NamedArrayCopy, CopyInOneWorkArrayTakesTheShorterLength) {
  NamedArrayCopyWork a(kUnit);
  a.book("SCRAT", 10, "SCRA", "IN", 1);
  a.book("SCRB", 6, "SCRA", "IN", 100);
  a.book("XWL", 3, "SCRA", "DP", 500);
  i32 ierr = 0;
  arcopy_2(a.w(), "scrat", "scrb    ", kUnit, ierr);  // names are upper-cased
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(a.words("SCRB"), run(1, 6));
  EXPECT_EQ(a.words("SCRAT"), run(1, 10));

  a.book("COORD", 10, "SCRA", "IN", 50);
  arcopy_2(a.w(), "XWL", "SCRB", kUnit, ierr);  // 2 words per item into 1: refused
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(take(), (Lines{"", "  *** ERROR IN arcopy_2 ***"}));
  EXPECT_EQ(a.words("SCRB"), run(1, 6));

  // The shorter length, 6, is copied, and the last four words of COORD keep their own 56 to 59.
  // ierr is still -1 from the refusal before; a copy that succeeds does not reset it, so the next
  // failure makes it -2.
  arcopy_2(a.w(), "SCRB", "COORD", kUnit, ierr);
  std::vector<i32> expected = run(1, 6);
  for (i32 k = 6; k < 10; ++k) expected.push_back(50 + k);
  EXPECT_EQ(a.words("COORD"), expected);

  arcopy_2(a.w(), "SCRB", "ICTEXT", kUnit, ierr);  // never booked
  EXPECT_EQ(ierr, -2);
}

// ---- Transfer between work arrays ---------------------------------------------------

TEST_F(NamedArrayCopy, TransferBooksTheNameInTheTargetAndCopiesIt) {
  NamedArrayCopyWork src(kUnit), tgt(kUnit);
  src.book("COORD", 3, "PO+S", "RE", 10);
  src.book("SCRAT", 5, "SCRA", "IN", 70);
  tgt.book("SCRAT", 2, "SCRA", "IN", 0);
  tgt.book("XWL", 4, "STRU", "IN", 0);  // above SCRAT: slides when SCRAT is released

  i32 ierr = 0;
  ARTRAN(src.w(), tgt.w(), "COORD", kUnit, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(tgt.words("COORD"), run(10, 6));
  const std::vector<i32> rec = tgt.record("COORD");
  EXPECT_EQ((std::vector<i32>{rec[0], rec[1], rec[2], rec[3], rec[7]}),
            (std::vector<i32>{3, 2, 3, 5, 1}));  // "S+PO", "RE"

  // A scratch namesake of another length is released and booked anew.
  ARTRAN(src.w(), tgt.w(), "SCRAT", kUnit, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(tgt.words("SCRAT"), run(70, 5));
  EXPECT_EQ(tgt.words("XWL"), run(0, 4));
  // ... and one of the same length is used again.
  const i32 s = tgt.start("SCRAT");
  src.book("SCRAT", 5, "SCRA", "IN", 80);
  ARTRAN(src.w(), tgt.w(), "SCRAT", kUnit, ierr);
  EXPECT_EQ(tgt.start("SCRAT"), s);
  EXPECT_EQ(tgt.words("SCRAT"), run(80, 5));
  EXPECT_EQ(ierr, 0);
  EXPECT_TRUE(take().empty());

  // An earlier store error of the target is forgotten.
  DMSSET(tgt.w(), -4, 1);
  src.book("DISPL", 2, "SCRA", "IN", 5);
  ARTRAN(src.w(), tgt.w(), "DISPL", kUnit, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(DMSERR(tgt.w()), 0);
  EXPECT_EQ(tgt.words("DISPL"), run(5, 2));
}

TEST_F(NamedArrayCopy, TransferOverAResultsFileNamesakeOfAnotherLengthFails) {
  NamedArrayCopyWork src(kUnit), tgt(kUnit);
  src.book("MSTRU", 5, "STRU", "IN", 10);
  tgt.book("MSTRU", 3, "STRU", "IN", 90);
  i32 ierr = 0;
  // The lengths differ, so ARTRAN has to release the namesake first. ARFREE refuses because of
  // class STRU, and the error passes up with both headings printed, while the three words in the
  // target stay as they were.
  ARTRAN(src.w(), tgt.w(), "MSTRU", kUnit, ierr);
  EXPECT_EQ(ierr, -1);
  Lines expected = arfree_error("Illegal raf - number for array :MSTRU");
  expected.insert(expected.end(), {"", "  *** ERROR IN ARTRAN ***"});
  EXPECT_EQ(take(), expected);
  EXPECT_EQ(tgt.words("MSTRU"), run(90, 3));

  ARTRAN(src.w(), tgt.w(), "NOSUCH", kUnit, ierr);
  EXPECT_EQ(ierr, -2);
  EXPECT_EQ(take(), (Lines{"", "  *** ERROR IN ARKEYS ***", "", "  *** ERROR IN ARTRAN ***"}));
}

TEST_F(NamedArrayCopy, CopyOptionsBetweenWorkArrays) {
  NamedArrayCopyWork src(kUnit), tgt(kUnit);
  src.book("SCRAT", 6, "SCRA", "IN", 10);
  tgt.book("SCRAT", 4, "SCRA", "IN", 90);
  i32 ierr = 0;
  // Equal demands the same length, so 6 against 4 is refused with nothing copied. Partly copies
  // the shorter length, 4 words. Diff books the target anew with 6, after which Equal succeeds
  // too.
  ARCOPY(src.w(), tgt.w(), "SCRAT", "Equal", kUnit, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(take(), (Lines{"", "  *** ERROR IN ARCOPY ***"}));
  EXPECT_EQ(tgt.words("SCRAT"), run(90, 4));

  ARCOPY(src.w(), tgt.w(), "SCRAT", "Partly", kUnit, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(tgt.words("SCRAT"), run(10, 4));

  ARCOPY(src.w(), tgt.w(), "SCRAT", "equal", kUnit, ierr);  // options are case-sensitive
  EXPECT_EQ(ierr, -2);
  take();

  ARCOPY(src.w(), tgt.w(), "SCRAT", "Diff", kUnit, ierr);
  EXPECT_EQ(ierr, -2);
  EXPECT_EQ(tgt.words("SCRAT"), run(10, 6));
  src.book("SCRAT", 6, "SCRA", "IN", 30);
  ARCOPY(src.w(), tgt.w(), "SCRAT", "Equal", kUnit, ierr);
  EXPECT_EQ(ierr, -2);
  EXPECT_EQ(tgt.words("SCRAT"), run(30, 6));

  // "Partly" needs the namesake in the target.
  src.book("DISPL", 2, "SCRA", "IN", 1);
  ARCOPY(src.w(), tgt.w(), "DISPL", "Partly", kUnit, ierr);
  EXPECT_EQ(ierr, -3);
}

TEST_F(NamedArrayCopy, ClassWideCopyTakesTheSelectedClassesInNumberOrder) {
  NamedArrayCopyWork src(kUnit), tgt(kUnit);
  src.book("MSTRU", 2, "STRU", "IN", 10);
  src.book("ICTEXT", 3, "POST", "IN", 20);
  src.book("XWL", 2, "S+PO", "DP", 30);
  src.book("COORD", 1, "PO+S", "IN", 40);
  src.book("DISPL", 2, "REST", "IN", 50);
  src.book("SCRAT", 2, "SCRA", "IN", 60);
  // Booked in another order in the source: the target follows the numbers.
  src.book("EXCLA", 1, "POST", "SP", 70);
  // A copy must not alter a single word of the source, bookkeeping included, so the whole work
  // array is kept for comparison.
  const std::vector<i32> before = src.iwa;

  i32 ierr = 0;
  // Result data takes in the classes POST, S+PO and PO+S, here ICTEXT, XWL, COORD and EXCLA with
  // the catalogue indexes 12, 13, 14 and 18. STRU, REST and SCRA stay behind; the restart
  // instruction further down then picks up DISPL with its class REST.
  ArMove_2(src.w(), tgt.w(), "**Copy result data    ** ", kUnit, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_TRUE(take().empty());
  EXPECT_EQ(src.iwa, before);
  for (const char* name : {"ICTEXT", "XWL", "COORD", "EXCLA"})
    EXPECT_EQ(tgt.words(name), src.words(name)) << name;
  for (const char* name : {"MSTRU", "DISPL", "SCRAT"}) EXPECT_LE(tgt.start(name), 0) << name;
  EXPECT_LT(tgt.start("ICTEXT"), tgt.start("XWL"));
  EXPECT_LT(tgt.start("XWL"), tgt.start("COORD"));
  EXPECT_LT(tgt.start("COORD"), tgt.start("EXCLA"));
  EXPECT_EQ(tgt.record("COORD")[3], 5);

  ArMove_2(src.w(), tgt.w(), "**Copy restart data   ** ", kUnit, ierr);
  EXPECT_EQ(tgt.words("DISPL"), run(50, 2));
  EXPECT_EQ(ierr, 0);
}

TEST_F(NamedArrayCopy, ClassWideMoveFailsAtTheFirstRelease) {
  NamedArrayCopyWork src(kUnit), tgt(kUnit);
  src.book("MSTRU", 2, "STRU", "IN", 10);
  src.book("ICTEXT", 3, "POST", "IN", 20);
  src.book("XWL", 2, "POST", "IN", 30);
  // ArMove_2 sets ierr afresh: 5 here and -5 below both end as -1, whereas ARFREE and ARCOPY count
  // on from the value given.
  i32 ierr = 5;
  // A move transfers an array and then releases it in the source, one array after another. ICTEXT
  // reaches the target, but its release is refused because class POST has a place on the results
  // file, and the work stops before XWL. ICTEXT is then present in both work arrays.
  ArMove_2(src.w(), tgt.w(), "**Move result data    ** ", kUnit, ierr);
  EXPECT_EQ(ierr, -1);
  Lines expected = arfree_error("Illegal raf - number for array :ICTEXT");
  expected.push_back(" **** ERROR IN ArMove_2 *****");
  EXPECT_EQ(take(), expected);
  EXPECT_EQ(tgt.words("ICTEXT"), run(20, 3));  // transferred before the failure
  EXPECT_EQ(src.words("ICTEXT"), run(20, 3));
  EXPECT_LE(tgt.start("XWL"), 0);

  ierr = -5;
  ArMove_2(src.w(), tgt.w(), "**copy result data    ** ", kUnit, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(take(), (Lines{" **** UNKNOWN INSTRUCTON ****copy result data    ** "}));
}

}  // namespace
}  // namespace zanto
