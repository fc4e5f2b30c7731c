// Array catalogue, start-index record and the pointer check: the catalogue's
// slots, the record's fields, the classes of the check table, the comparison
// and the check on a work array set up as at start-up.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "base/process_records.h"
#include "data/array_catalogue.h"
#include "data/array_start_index.h"
#include "data/named_array_copy.h"
#include "data/named_array_register.h"
#include "data/work_array_store.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {
namespace {

using Lines = std::vector<std::string>;

std::string trim(std::string_view s) {
  const auto end = s.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string() : std::string(s.substr(0, end + 1));
}

// ---- Catalogue ----------------------------------------------------------------

TEST(ArrayCatalogue, HasTheNamedSlotsInOrderAndBlanksWhereNoArrayIs) {
  EXPECT_EQ(MXNAMS, 580);
  ASSERT_EQ(kArrayCatalogue.size(), 580u);

  std::int32_t named = 0;
  std::set<std::string> seen;
  for (std::int32_t j = 1; j <= MXNAMS; ++j) {
    std::string_view entry = catalogue_name(j);
    ASSERT_EQ(entry.size(), 8u) << "slot " << j;
    const std::string name = trim(entry);
    const bool blank_slot = j <= 10 || j == 134 || (j >= 574 && j <= 579);
    EXPECT_EQ(name.empty(), blank_slot) << "slot " << j;
    if (name.empty()) continue;
    ++named;
    EXPECT_EQ(name.find(' '), std::string::npos) << "slot " << j;
    EXPECT_TRUE(seen.insert(name).second) << name << " repeats at slot " << j;
    EXPECT_EQ(catalogue_slot(name), j) << name;
  }
  EXPECT_EQ(named, 563);

  struct Case {
    std::int32_t slot;
    const char* name;
  };
  const Case cases[] = {
      {11, "MNPEX"},    {20, "STATUS"},   {90, "ICGRES"},   {102, "ICTEXT"},
      {133, "CLOADT"},  {135, "TRLA"},    {159, "DQL"},     {233, "MSCRA"},
      {240, "MSTRU"},   {296, "ICRPRE"},  {369, "ICFILE"},  {377, "MPMNPC_0"},
      {380, "MELGROUT"}, {518, "TCOORD_0"}, {559, "XWL"},   {566, "MHINLIM"},
      {570, "TWNDMP"},   {572, "ENVLOTOT"}, {573, "ENERGYST"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(trim(catalogue_name(c.slot)), c.name) << "slot " << c.slot;
    EXPECT_EQ(catalogue_slot(c.name), c.slot) << c.name;
  }
}

TEST(ArrayCatalogue, LookupOfUnknownBlankOrOutOfRange) {
  EXPECT_EQ(catalogue_slot("NUMRAF"), 0);  // the register's own, not catalogued
  EXPECT_EQ(catalogue_slot("KEYRAF"), 0);
  EXPECT_EQ(catalogue_slot("mstru"), 0);  // names are compared exactly
  EXPECT_EQ(catalogue_slot("        "), 0);
  EXPECT_EQ(catalogue_slot("MSTRU   "), 240);
  EXPECT_EQ(catalogue_name(0), "        ");
  EXPECT_EQ(catalogue_name(581), "        ");
}

// ---- Record -------------------------------------------------------------------

TEST(ArrayStartIndexRecord, FieldsAreTheRecordedArraysInOrder) {
  const auto fields = arpnts_fields();
  ASSERT_EQ(fields.size(), 204u);
  EXPECT_EQ(fields[0].name, "MNPEX");
  EXPECT_EQ(fields[111].name, "MELDIV");  // last of the first group
  EXPECT_EQ(fields[112].name, "DUL");     // first of the second group
  EXPECT_EQ(fields[203].name, "MPELHI");

  // Each entry reaches its own field, and the names are those of the
  // catalogue apart from the register's NUMRAF and KEYRAF.
  ArrayStartIndexes rec{};
  std::set<std::string_view> names;
  for (std::size_t k = 0; k < fields.size(); ++k) {
    EXPECT_TRUE(names.insert(fields[k].name).second) << fields[k].name;
    rec.*fields[k].field = static_cast<std::int32_t>(k + 1);
    const bool own = fields[k].name == "NUMRAF" || fields[k].name == "KEYRAF";
    EXPECT_EQ(catalogue_slot(fields[k].name) == 0, own) << fields[k].name;
  }
  for (std::size_t k = 0; k < fields.size(); ++k)
    EXPECT_EQ(rec.*fields[k].field, static_cast<std::int32_t>(k + 1)) << fields[k].name;
  EXPECT_EQ(rec.MNPEX, 1);
  EXPECT_EQ(rec.U, 1 + 112 + 14);
  EXPECT_EQ(rec.MPELHI, 204);
}

TEST(ArrayStartIndexRecord, EveryNamedSlotHasExactlyOneCheckClass) {
  std::int32_t recorded = 0, exempt = 0, looked_up = 0, blank = 0;
  for (std::int32_t j = 1; j <= MXNAMS; ++j) {
    const bool named = !trim(catalogue_name(j)).empty();
    switch (pointer_check_class(j)) {
      case PointerCheckClass::Recorded: ++recorded; break;
      case PointerCheckClass::Exempt: ++exempt; break;
      case PointerCheckClass::LookedUp: ++looked_up; break;
      case PointerCheckClass::Blank:
        ++blank;
        EXPECT_FALSE(named) << j;
        break;
    }
  }
  EXPECT_EQ(recorded, 202);
  EXPECT_EQ(exempt, 80);
  EXPECT_EQ(looked_up, 281);
  EXPECT_EQ(blank, 17);

  struct Case {
    const char* name;
    PointerCheckClass cls;
  };
  const Case cases[] = {
      {"MNPEX", PointerCheckClass::Recorded},  {"DQL", PointerCheckClass::Recorded},
      {"MSTRU", PointerCheckClass::Recorded},  {"ICTEXT", PointerCheckClass::Recorded},
      {"MPELHI", PointerCheckClass::Recorded}, {"MSCRA", PointerCheckClass::Exempt},
      {"KMBSCR", PointerCheckClass::Exempt},   {"U_REAL", PointerCheckClass::Exempt},
      {"XWL", PointerCheckClass::LookedUp},    {"ICRPRE", PointerCheckClass::LookedUp},
      {"MHINLIM", PointerCheckClass::LookedUp}, {"TWNDMP", PointerCheckClass::LookedUp},
  };
  for (const Case& c : cases)
    EXPECT_EQ(pointer_check_class(catalogue_slot(c.name)), c.cls) << c.name;
  EXPECT_EQ(pointer_check_class(0), PointerCheckClass::Blank);
  EXPECT_EQ(pointer_check_class(581), PointerCheckClass::Blank);
}

// ---- ARCHCK on a hand-made register -------------------------------------------

TEST(ArrayStartIndexCheck, ComparesInBlocksOfTheUnitAndStopsAtTheFirstDifference) {
  struct Case {
    const char* what;
    std::int32_t mxnams;
    std::vector<std::pair<std::int32_t, std::int32_t>> pntref;  // slot, value
    std::vector<std::pair<std::int32_t, std::int32_t>> word10;  // record, value
    std::int32_t slot;                                          // 0: passes
  };
  const Case cases[] = {
      {"nothing booked", 40, {}, {}, 0},
      {"same block of 100", 40, {{15, 250}}, {{15, 2}}, 0},
      {"last position of the block", 40, {{15, 299}}, {{15, 2}}, 0},
      {"next block", 40, {{15, 300}}, {{15, 2}}, 15},
      {"record without a start index", 40, {{15, 99}}, {{15, 1}}, 15},
      {"start index the register does not know", 40, {{22, 4000}}, {}, 22},
      {"first of two", 40, {{20, 500}, {30, 700}}, {{20, 4}, {30, 6}}, 20},
      {"beyond the slots compared", 25, {{30, 700}}, {}, 0},
      {"no slots", 0, {{11, 700}}, {}, 0},
  };
  for (const Case& c : cases) {
    std::vector<std::int32_t> keyraf(10 * 43, 0);
    std::vector<std::int32_t> pntref(1000, 0);
    for (auto [slot, v] : c.pntref) pntref[static_cast<std::size_t>(slot - 1)] = v;
    for (auto [rec, v] : c.word10) keyraf[static_cast<std::size_t>((rec - 1) * 10 + 9)] = v;
    std::int32_t islot = -7;
    std::int32_t ierr = 0;
    ARCHCK(keyraf.data(), c.mxnams, 10, 100, pntref.data(), islot, ierr);
    EXPECT_EQ(islot, c.slot) << c.what;
    EXPECT_EQ(ierr, c.slot == 0 ? 0 : -1) << c.what;
  }
}

// ---- SETPTR on a work array set up as at start-up -------------------------------

std::string temp_path_array_start_index(const std::string& tag) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "_" + info->name() + "_" + tag;
  for (char& c : name)
    if (c == '/') c = '_';
  return (std::filesystem::temp_directory_path() /
          ("zanto_asi_" + std::to_string(::getpid()) + "_" + name + ".txt"))
      .string();
}

// A main work array with the register in explicit numbering over the
// catalogue, the register's own start indexes in the record, and messages on
// a unit on a temporary file.
class PointerCheck : public ::testing::Test {
 protected:
  static constexpr int kUnit = 73;
  static constexpr std::int32_t kWords = 200000;

  void SetUp() override {
    path_ = temp_path_array_start_index("print");
    std::filesystem::remove(path_);
    ASSERT_EQ(unit_open(kUnit, OpenSpec{path_, OpenStatus::New}), 0);
    arpnts() = ArrayStartIndexes{};
    iwa.assign(kWords, 0);
    std::int32_t ierr = 0;
    DMSOPN_32(w(), kWords, -1000, 0, kUnit, ierr);
    ARINIT(w(), kArrayCatalogue, 8, MXNAMS, 0, kUnit, ierr);
    ARPOIN(w(), "NUMRAF", arpnts().NUMRAF, kUnit, ierr);
    ARPOIN(w(), "KEYRAF", arpnts().KEYRAF, kUnit, ierr);
    ASSERT_EQ(ierr, 0);
  }
  void TearDown() override {
    arpnts() = ArrayStartIndexes{};
    unit_close(kUnit, true);
  }

  std::int32_t* w() { return iwa.data(); }

  // Books every catalogued array that is checked, except those named in
  // `skip`, as the allocation does: recorded arrays write their field,
  // looked-up arrays only the register. Exempt arrays are left unbooked.
  void book_checked(const std::set<std::string>& skip = {}) {
    std::int32_t ierr = 0;
    for (const ArrayStartIndexField& f : arpnts_fields()) {
      if (catalogue_slot(f.name) == 0 || skip.count(std::string(f.name))) continue;
      ARBOOK(w(), f.name, arpnts().*f.field, 3, "STRU", "RE", kUnit, ierr);
    }
    for (std::int32_t j = 1; j <= MXNAMS; ++j) {
      const std::string name = trim(catalogue_name(j));
      if (pointer_check_class(j) != PointerCheckClass::LookedUp || skip.count(name)) continue;
      std::int32_t scratch = 0;
      ARBOOK(w(), name, scratch, 2, "STRU", "IN", kUnit, ierr);
    }
    ASSERT_EQ(ierr, 0);
  }

  std::int32_t word10(std::string_view name) {
    std::int32_t num = 0, ierr = 0;
    ARNUMB(w(), name, num, kUnit, ierr);
    return iwa[static_cast<std::size_t>(arpnts().KEYRAF - 1 + (num - 1) * 10 + 9)];
  }

  Lines take() {
    unit_flush(kUnit);
    Lines all;
    std::ifstream in(path_);
    for (std::string line; std::getline(in, line);) all.push_back(line);
    Lines fresh(all.begin() + static_cast<std::ptrdiff_t>(std::min(seen_, all.size())), all.end());
    seen_ = all.size();
    return fresh;
  }

  static Lines message(std::string_view name, std::int32_t stored, std::int32_t common) {
    std::string padded(name);
    padded.resize(8, ' ');
    return {"***E R R O R   IN  ARCHCK***", "POINTER ERROR : " + padded,
            "STORED POINTER: " + edit_i(stored, 10), "COMMON POINTER: " + edit_i(common, 10)};
  }

  std::vector<std::int32_t> iwa;
  std::string path_;
  std::size_t seen_ = 0;
};

TEST_F(PointerCheck, PassesRightAfterAConsistentSetOfBookings) {
  book_checked();
  const ArrayStartIndexes before = arpnts();
  const std::int32_t used = ARUSED(w());
  maxcom().MXARPR = 0;

  std::int32_t ierr = 0;
  SETPTR(w(), kUnit, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_TRUE(take().empty());
  // The register's record length becomes the limit MXARPR.
  EXPECT_EQ(maxcom().MXARPR, 10);
  maxcom().MXARPR = 0;
  // The check changes no start index and books nothing.
  EXPECT_EQ(ARUSED(w()), used);
  for (const ArrayStartIndexField& f : arpnts_fields())
    EXPECT_EQ(arpnts().*f.field, before.*f.field) << f.name;
}

TEST_F(PointerCheck, ReportsARecordedArrayMovedWithoutRewritingItsField) {
  book_checked({"DQL"});
  std::int32_t ierr = 0;
  ARBOOK(w(), "DQL", arpnts().DQL, 10, "SKIP", "RE", kUnit, ierr);
  const std::int32_t old_start = arpnts().DQL;
  std::int32_t spacer = 0;
  ARBOOK(w(), "TSCRA", spacer, 1000, "SCRA", "RE", kUnit, ierr);
  ASSERT_EQ(ierr, 0);

  // Release DQL (as a release of a "SKIP" array does, the record stays) and
  // re-book it: it lands above TSCRA, and only the register learns of it.
  DMSRLN(w(), "DQL", 0);
  std::int32_t new_start = 0;
  ARBOOK(w(), "DQL", new_start, 20, "SKIP", "RE", kUnit, ierr);
  ASSERT_EQ(ierr, 0);
  ASSERT_NE(new_start / 100, old_start / 100);
  ASSERT_EQ(word10("DQL"), new_start / 100);

  SETPTR(w(), kUnit, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(take(), message("DQL", new_start / 100, old_start));

  // The routine that moved it writes the field; the check passes again.
  arpnts().DQL = new_start;
  ierr = 0;
  SETPTR(w(), kUnit, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_TRUE(take().empty());
}

TEST_F(PointerCheck, DetectsALookedUpArrayWhoseMoveTheRegisterMissed) {
  book_checked({"ICRPRE"});
  std::int32_t ierr = 0, spacer = 0, icrpre = 0;
  ARBOOK(w(), "TSCRA", spacer, 1000, "SCRA", "RE", kUnit, ierr);
  ARBOOK(w(), "ICRPRE", icrpre, 256, "STRU", "IN", kUnit, ierr);
  ASSERT_EQ(ierr, 0);

  DMSRLN(w(), "TSCRA", 0);  // ICRPRE slides down 2000 words
  const std::int32_t moved = DMSPTN(w(), "ICRPRE", 0);
  ASSERT_EQ(moved, icrpre - 2000);

  SETPTR(w(), kUnit, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(take(), message("ICRPRE", icrpre / 100, moved));

  ierr = 0;
  ARUPSP(w(), "ICRPRE", kUnit, ierr);
  SETPTR(w(), kUnit, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_TRUE(take().empty());
}

TEST_F(PointerCheck, ScratchArraysNeverFailTheCheck) {
  book_checked();
  std::int32_t ierr = 0, mscra = 0, ures = 0, tscra = 0;
  ARBOOK(w(), "MSCRA", mscra, 500, "SCRA", "IN", kUnit, ierr);
  ARBOOK(w(), "URES", ures, 300, "SCRA", "RE", kUnit, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(word10("MSCRA"), 0);
  SETPTR(w(), kUnit, ierr);
  EXPECT_EQ(ierr, 0);

  // Released, re-booked with another length above a new array: still 0.
  DMSRLN(w(), "MSCRA", 0);
  ARBOOK(w(), "TSCRA", tscra, 700, "SCRA", "RE", kUnit, ierr);
  ARBOOK(w(), "MSCRA", mscra, 900, "SCRA", "IN", kUnit, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(word10("MSCRA"), 0);
  SETPTR(w(), kUnit, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_TRUE(take().empty());
}

// Scratch arrays booked with class "SKIP" keep a position in their record
// after their release; the check leaves them alone all the same.
TEST_F(PointerCheck, ReleasedSkipScratchArraysNeverFailTheCheck) {
  book_checked();
  std::int32_t ierr = 0, ptr = 0;
  for (std::string_view name : {"MSCRA", "TSCRA", "CONLOA", "VOLMLO"})
    ARBOOK(w(), name, ptr, 40, "SKIP", name == "MSCRA" ? "IN" : "RE", kUnit, ierr);
  ASSERT_EQ(ierr, 0);
  ASSERT_NE(word10("CONLOA"), 0);
  for (std::string_view name : {"VOLMLO", "CONLOA", "TSCRA", "MSCRA"})
    ARFREE(w(), name, "CLEAN", kUnit, ierr);
  ASSERT_EQ(ierr, 0);
  ASSERT_NE(word10("CONLOA"), 0);
  SETPTR(w(), kUnit, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_TRUE(take().empty());
}

TEST_F(PointerCheck, ExemptArraysBookedAsSkipNeverFailTheCheck) {
  // The assembly, the load vector and the iteration set-up book TSCRA of
  // class "SKIP" (its record keeps the position) and release it with or
  // without clearing; the check passes while it is booked and after.
  book_checked();
  struct Case {
    std::int32_t length;
    const char* release;
  };
  for (const Case& c : {Case{700, "NOCLEAN"}, Case{30, "CLEAN"}, Case{4000, "NOCLEAN"}}) {
    SCOPED_TRACE(c.length);
    std::int32_t ierr = 0, tscra = 0, elk = 0;
    ARBOOK(w(), "ELK", elk, 144, "SCRA", "RE", kUnit, ierr);
    ARBOOK(w(), "TSCRA", tscra, c.length, "SKIP", "RE", kUnit, ierr);
    ASSERT_EQ(ierr, 0);
    ASSERT_NE(word10("TSCRA"), 0);
    SETPTR(w(), kUnit, ierr);
    EXPECT_EQ(ierr, 0);
    ARFREE(w(), "TSCRA", c.release, kUnit, ierr);
    ARFREE(w(), "ELK", "NOCLEAN", kUnit, ierr);
    ASSERT_EQ(ierr, 0);
    SETPTR(w(), kUnit, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_TRUE(take().empty());
  }
  // A recorded array still fails while an exempt one is booked.
  std::int32_t ierr = 0, tscra = 0;
  ARBOOK(w(), "TSCRA", tscra, 50, "SKIP", "RE", kUnit, ierr);
  const std::int32_t mnpex = arpnts().MNPEX;
  arpnts().MNPEX += 1000;
  SETPTR(w(), kUnit, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(take(), message("MNPEX", mnpex / 100, mnpex + 1000));
  arpnts().MNPEX = mnpex;
}

TEST_F(PointerCheck, ReportsOnlyTheFirstFailingSlot) {
  book_checked();
  const std::int32_t mnpex = arpnts().MNPEX;
  arpnts().MNPEX += 1000;  // slot 11
  arpnts().DQL += 1000;    // slot 159
  arpnts().MSTRU += 1000;  // slot 240

  std::int32_t ierr = 0;
  SETPTR(w(), kUnit, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(take(), message("MNPEX", mnpex / 100, mnpex + 1000));
}

TEST_F(PointerCheck, RefusesWithoutTheRegistersStartIndexes) {
  book_checked();
  arpnts().KEYRAF = 0;
  std::int32_t ierr = 0;
  SETPTR(w(), kUnit, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(take(), (Lines{" *** ERROR IN SETPTR ***",
                           "     Start index of NUMRAF or KEYRAF not set"}));
}

TEST_F(PointerCheck, ALookedUpArrayTheStoreCannotPlaceEndsTheRun) {
  book_checked({"XWL"});
  // No free word left: the lookup of the never-booked XWL has to allocate.
  DMSUPD(w(), ARUSED(w()) - 1);
  ASSERT_EQ(DMSERR(w()), 0);
  EXPECT_EXIT(
      {
        std::int32_t ierr = 0;
        SETPTR(w(), kUnit, ierr);
      },
      ::testing::ExitedWithCode(kStoreStopCode), "");
}

}  // namespace
}  // namespace zanto
