// Named-array register: set-up in both numbering modes, booking with data
// types and store classes, re-use and re-booking, finding, shrinking,
// refreshing positions, the record routines, results-file slots and the
// exact texts of every refusal.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "base/message_store.h"
#include "data/named_array_register.h"
#include "data/work_array_store.h"
#include "platform/units.h"

namespace zanto {
namespace {

using Lines = std::vector<std::string>;
using i32 = std::int32_t;

std::string temp_path_named_array_register() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "_" + info->name();
  for (char& c : name)
    if (c == '/') c = '_';
  return (std::filesystem::temp_directory_path() /
          ("zanto_nar_" + std::to_string(::getpid()) + "_" + name + ".txt"))
      .string();
}

// A small array catalogue: list indexes 1..10 blank, names at 11..20.
const std::vector<std::string> kCatalogue = {
    "", "", "", "", "", "", "", "", "", "",
    "MSTRU",    "ICTEXT", "XWL",   "COORD", "DISPL",
    "RESTA  ",  "SCRAT",  "ELEMS", "RESULTS123", "",
};
constexpr i32 kMaxArr = 20;
constexpr i32 kN = kMaxArr + 3;

const std::string kStoreHead = " *** ERROR return from a  H O B  library routine";
const std::string kLabel0 = "     Detected by a DMS-routine called with label     0";

class NamedArrayRegister : public ::testing::Test {
 protected:
  static constexpr int kUnit = 72;

  void SetUp() override {
    path_ = temp_path_named_array_register();
    std::filesystem::remove(path_);
    ASSERT_EQ(unit_open(kUnit, OpenSpec{path_, OpenStatus::New}), 0);
  }
  void TearDown() override { unit_close(kUnit, true); }

  // Opens a store of `words` words with `slots` array numbers and sets up
  // the register in it.
  void open(i32 words = 4000, i32 slots = 30, i32 impl = 0, i32 fill = 0) {
    iwa.assign(static_cast<std::size_t>(words), fill);
    i32 ierr = 0;
    DMSOPN_32(w(), words, fill == 0 ? slots : -slots, 0, kUnit, ierr);
    ASSERT_EQ(ierr, 0);
    ARINIT(w(), kCatalogue, 8, kMaxArr, impl, kUnit, ierr);
    ASSERT_EQ(ierr, 0);
    ASSERT_TRUE(take().empty());
  }

  i32* w() { return iwa.data(); }
  i32& word(i32 k) { return iwa[static_cast<std::size_t>(k - 1)]; }
  i32 start(std::string_view name) { return DMSIFN(w(), name, 3); }
  // NUMRAF(k) and word k of the KEYRAF record of array num.
  i32 numraf(int k) { return word(start("NUMRAF") + k - 1); }
  std::vector<i32> record(i32 num) {
    const i32 s = start("KEYRAF") + (num - 1) * 10;
    return std::vector<i32>(iwa.begin() + (s - 1), iwa.begin() + (s - 1) + 10);
  }
  i32 num(std::string_view name) { return DMSNUM(w(), name, 0); }

  // Books and expects success.
  i32 book(std::string_view name, i32 len, std::string_view cls, std::string_view type) {
    i32 ptr = -1, ierr = 0;
    ARBOOK(w(), name, ptr, len, cls, type, kUnit, ierr);
    EXPECT_EQ(ierr, 0) << name;
    return ptr;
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

  std::vector<i32> iwa;

 private:
  std::string path_;
  std::size_t seen_ = 0;
};

// A message buffer of the message store and its text.
struct Buffer {
  std::vector<i32> words = std::vector<i32>(400, 0);
  Buffer() {
    words[0] = kMessageBufferMarker;
    words[1] = 400;
    words[3] = 11;
    words[4] = 11;
  }
  i32* data() { return words.data(); }
  i32 status() const { return words[2]; }
  std::string text() {
    std::string t(390, ' ');
    MSGSTO(words.data(), 0, t, "Flush");
    return t.substr(0, t.find('\0'));
  }
};

// ---- Set-up -----------------------------------------------------------------------

TEST_F(NamedArrayRegister, ExplicitSetUpReservesTheCatalogueAndBooksItsOwnArrays) {
  open();
  // Header words.
  const std::vector<i32> header = {3, 0, 0, 0, 0, 0, 10, kN, 8, 100, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  for (int k = 1; k <= 20; ++k) EXPECT_EQ(numraf(k), header[static_cast<std::size_t>(k - 1)]) << k;
  // The register's arrays follow the catalogue, as first bookings of "-AR-".
  const std::vector<std::string> own = {"NUMRAF", "KEYRAF", "IARRNM"};
  const std::vector<i32> lengths = {20, 10 * kN, 2 * kN};
  for (int k = 0; k < 3; ++k) {
    const i32 n = kMaxArr + 1 + k;
    EXPECT_EQ(num(own[static_cast<std::size_t>(k)]), n);
    EXPECT_EQ(record(n), (std::vector<i32>{1, 1, lengths[static_cast<std::size_t>(k)], 51, k + 1,
                                           0, 0, 0, 0, start(own[static_cast<std::size_t>(k)]) / 100}));
  }
  // Catalogue names are reserved at their list index (10 words per element,
  // length 0), cut to 8 characters and trimmed; blank entries are skipped.
  EXPECT_EQ(num("MSTRU"), 11);
  EXPECT_EQ(num("RESTA"), 16);
  EXPECT_EQ(num("RESULTS1"), 19);
  EXPECT_EQ(DMSIFA(w(), 20, 2), 0);
  EXPECT_EQ(DMSIFN(w(), "MSTRU", 2), 10);
  EXPECT_EQ(DMSIFN(w(), "MSTRU", 1), 0);
  EXPECT_EQ(DMSIFN(w(), "MSTRU", 3), 0);
  // Packed names by number: MSTRU at 11, NUMRAF at 21, nothing at 20.
  const i32 nm = start("IARRNM");
  EXPECT_EQ(word(nm + 20), 47535452);
  EXPECT_EQ(word(nm + 21), 55000000);
  EXPECT_EQ(word(nm + 40), 48554752);
  EXPECT_EQ(word(nm + 41), 35400000);
  EXPECT_EQ(word(nm + 38), 0);
  EXPECT_EQ(word(nm + 39), 0);
  EXPECT_EQ(record(11), std::vector<i32>(10, 0));
}

TEST_F(NamedArrayRegister, ImplicitSetUpNumbersEveryNameInTurn) {
  open(4000, 30, 1);
  EXPECT_EQ(num("NUMRAF"), 11);
  EXPECT_EQ(num("KEYRAF"), 12);
  EXPECT_EQ(num("IARRNM"), 13);
  EXPECT_EQ(numraf(1), 3);
  EXPECT_EQ(record(13)[4], 3);
  EXPECT_EQ(num("MSTRU"), 0);  // the catalogue is not used
  // Any name can be booked and takes the next number; its packed name goes
  // into IARRNM.
  book("ANY", 4, "STRU", "IN");
  EXPECT_EQ(num("ANY"), 14);
  EXPECT_EQ(word(start("IARRNM") + 26), 35485900);  // A N Y: 35, 48, 59
  EXPECT_EQ(record(14)[4], 4);
  // Records exist for numbers up to MAXARR + 3 only: 14..23 can be booked.
  for (i32 k = 15; k <= kN; ++k) book("A" + std::to_string(k), 1, "SCRA", "IN");
  i32 ptr = -1, ierr = 0;
  ARBOOK(w(), "ONEMORE", ptr, 1, "SCRA", "IN", kUnit, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(take(), (Lines{"*** ERROR IN ARBOOK ***"}));
  EXPECT_EQ(num("ONEMORE"), 0);
  EXPECT_EQ(DMSERR(w()), 0);
}

TEST_F(NamedArrayRegister, SetUpRefusals) {
  // Too few array numbers: N is reported with the slots available.
  iwa.assign(4000, 0);
  i32 ierr = -5;
  DMSOPN_32(w(), 4000, 22, 0, kUnit, ierr);
  ARINIT(w(), kCatalogue, 8, kMaxArr, 0, kUnit, ierr);
  EXPECT_EQ(ierr, -6);
  EXPECT_EQ(take(), (Lines{"", "  *** ERROR IN ARINIT ***",
                           "      DMS initiated with too few array_numbers ",
                           "      Required :       23", "      Available:       22"}));

  // A name length above 8: the status is set to -1 and the message store
  // receives the error line.
  iwa.assign(4000, 0);
  ierr = -5;
  DMSOPN_32(w(), 4000, 30, 0, kUnit, ierr);
  ARINIT(w(), kCatalogue, 9, kMaxArr, 0, kUnit, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(take(), (Lines{"*** ERROR IN ARINIT ***"}));

  // Names enabled already: the store refuses, and so does the register.
  ierr = 0;
  ARINIT(w(), kCatalogue, 8, kMaxArr, 0, kUnit, ierr);
  ARINIT(w(), kCatalogue, 8, kMaxArr, 0, kUnit, ierr);
  EXPECT_EQ(ierr, -1);
  const Lines out = take();
  ASSERT_FALSE(out.empty());
  EXPECT_EQ(out.back(), "*** ERROR IN ARINIT ***");
  EXPECT_EQ(out[3], kStoreHead);
}

// ---- Booking ----------------------------------------------------------------------

TEST_F(NamedArrayRegister, ClassesRaiseTheirGroupCountersAndRecordThem) {
  struct Case {
    std::string cls;
    i32 code;
    std::vector<i32> counters;  // NUMRAF(1..3) after the booking = record words 5..7
    bool counted;               // words 5..7 written
  };
  const std::vector<Case> cases = {
      {"SCRA", 0, {3, 0, 0}, false}, {"SKIP", 0, {3, 0, 0}, false},
      {"STRU", 1, {4, 0, 0}, true},  {"REST", 2, {3, 0, 1}, true},
      {"POST", 3, {3, 1, 0}, true},  {"S+RS", 4, {4, 0, 1}, true},
      {"RS+S", 4, {4, 0, 1}, true},  {"S+PO", 5, {4, 1, 0}, true},
      {"PO+S", 5, {4, 1, 0}, true},  {"CTRL", 11, {4, 0, 0}, true},
      {"GLOB", 13, {4, 0, 0}, true}, {"EXCL", 50, {4, 0, 0}, true},
      {"-AR-", 51, {4, 0, 0}, true},
  };
  for (const Case& c : cases) {
    open();
    const i32 ptr = book("MSTRU", 5, c.cls, "IN");
    EXPECT_EQ(ptr, start("MSTRU")) << c.cls;
    EXPECT_EQ((std::vector<i32>{numraf(1), numraf(2), numraf(3)}), c.counters) << c.cls;
    const std::vector<i32> rec = record(11);
    EXPECT_EQ(rec[3], c.code) << c.cls;
    const std::vector<i32> seq(rec.begin() + 4, rec.begin() + 7);
    EXPECT_EQ(seq, c.counted ? c.counters : std::vector<i32>(3, 0)) << c.cls;
    // No position is kept for scratch arrays.
    EXPECT_EQ(rec[9], c.cls == "SCRA" ? 0 : ptr / 100) << c.cls;
  }
}

TEST_F(NamedArrayRegister, TypesGiveCodesWordsPerItemAndPositionsInTheirView) {
  struct Case {
    std::string type;
    i32 code, wpi, single;
  };
  const std::vector<Case> cases = {
      {"IN", 1, 1, 0}, {"SP", 2, 1, 0}, {"DP", 3, 2, 0}, {"RE", 3, 2, 1}, {"I8", 4, 2, 0},
      {"DPX", 3, 2, 0},  // only the first two characters count
  };
  for (const Case& c : cases) {
    open();
    book("XWL", 1, "STRU", "IN");  // leaves the first free word even
    const i32 ptr = book("MSTRU", 7, "STRU", c.type);
    const std::vector<i32> rec = record(11);
    EXPECT_EQ(rec[0], c.code) << c.type;
    EXPECT_EQ(rec[1], c.wpi) << c.type;
    EXPECT_EQ(rec[2], 7) << c.type;
    EXPECT_EQ(rec[7], c.single) << c.type;
    // A two-word array starts at an odd word; its position indexes the real view.
    const i32 s = start("MSTRU");
    EXPECT_EQ(c.wpi == 2 ? 2 * ptr - 1 : ptr, s) << c.type;
    if (c.wpi == 2) {
      double* rwa = reinterpret_cast<double*>(w());
      rwa[ptr - 1] = 2.5;
      double back = 0;
      std::memcpy(&back, &word(s), sizeof back);
      EXPECT_EQ(back, 2.5);
    }
  }
}

TEST_F(NamedArrayRegister, NewArraysAreClearedOnlyWithTheZeroSwitchAtZero) {
  // A store opened over old contents keeps them (zero switch 1).
  open(4000, 30, 0, 7);
  EXPECT_EQ(numraf(1), 3);  // the register's own arrays are cleared anyway
  i32 ptr = book("MSTRU", 4, "SCRA", "IN");
  EXPECT_EQ(word(ptr), 7);
  DMSOPT(w(), 0);
  EXPECT_EQ(DMSINF(w(), 3), 0);
  ptr = book("XWL", 4, "SCRA", "IN");
  EXPECT_EQ((std::vector<i32>(iwa.begin() + ptr - 1, iwa.begin() + ptr + 3)),
            std::vector<i32>(4, 0));
  DMSOPT(w(), 5);
  EXPECT_EQ(DMSINF(w(), 3), 1);
}

TEST_F(NamedArrayRegister, BookingAnAllocatedArrayAgainReturnsItUnchangedOrFails) {
  open();
  const i32 ptr = book("MSTRU", 10, "S+RS", "IN");
  word(ptr + 3) = 44;
  const std::vector<i32> rec = record(11);

  // Same length, type and class (or a synonym of the class): same storage.
  for (std::string_view cls : {"S+RS", "RS+S"}) {
    EXPECT_EQ(book("MSTRU   ", 10, cls, "IN"), ptr);
    EXPECT_EQ(word(ptr + 3), 44);
    EXPECT_EQ(record(11), rec);
    EXPECT_EQ(numraf(1), 4);
    EXPECT_EQ(numraf(3), 1);
  }
  EXPECT_TRUE(take().empty());

  struct Case {
    i32 len;
    std::string cls, type, reason;
  };
  const std::vector<Case> cases = {
      {11, "S+RS", "IN", "Re-allocatng with new lengthfor array: MSTRU"},
      {10, "S+RS", "DP", "Re-allocatng with new data-type for array: MSTRU"},
      {10, "STRU", "IN", "Re-allocatng with new store-type for array: MSTRU"},
      {10, "QQQQ", "IN", ""},  // a class outside the table: the plain error line
  };
  for (const Case& c : cases) {
    i32 p = -1, ierr = -2;
    ARBOOK(w(), "MSTRU", p, c.len, c.cls, c.type, kUnit, ierr);
    EXPECT_EQ(ierr, -3) << c.reason;
    EXPECT_EQ(p, 0);
    Lines expected = {"*** ERROR IN ARBOOK ***"};
    if (!c.reason.empty()) expected.push_back(c.reason);
    EXPECT_EQ(take(), expected);
    EXPECT_EQ(record(11), rec);
  }

  // Through a message buffer: the two lines joined by a line break, the name
  // as passed; the text (cut to 256 characters) is stored at level -1.
  Buffer buf;
  i32 p = 0, ierr = 0;
  ARBOOK(w(), "MSTRU  ", p, 12, "S+RS", "IN", buf.data(), ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(buf.status(), -1);
  EXPECT_EQ(buf.text(), "*** ERROR IN ARBOOK ***\nRe-allocatng with new lengthfor array: MSTRU");
  EXPECT_TRUE(take().empty());
}

TEST_F(NamedArrayRegister, SpaceIsCheckedInWordsBeforeBooking) {
  for (const i32 free_words : {199, 200}) {
    open();
    if (ARUSED(w()) % 2 == 0) book("XWL", 1, "SCRA", "IN");
    const i32 first = ARUSED(w());
    DMSUPD(w(), first - 1 + free_words);
    Buffer buf;
    i32 ptr = -1, ierr = 0;
    ARBOOK(w(), "MSTRU", ptr, 100, "STRU", "DP", buf.data(), ierr);
    if (free_words == 199) {
      EXPECT_EQ(ierr, -1);
      EXPECT_EQ(buf.status(), -101);
      EXPECT_EQ(buf.text(), "*** ERROR IN ARBOOK ***\nInsufficient space for array MSTRU");
      EXPECT_EQ(ArStat(w(), "MSTRU", kUnit, ierr), 1);  // still never booked
      EXPECT_EQ(DMSERR(w()), 0);
    } else {
      EXPECT_EQ(ierr, 0);
      EXPECT_EQ(buf.status(), 0);
      EXPECT_EQ(2 * ptr - 1, first);
      EXPECT_EQ(ARUSED(w()), first + 200);
    }
  }
}

TEST_F(NamedArrayRegister, ExplicitModeBooksOnlyCatalogueNames) {
  open();
  i32 ptr = -1, ierr = 0;
  ARBOOK(w(), "OTHER", ptr, 5, "STRU", "IN", kUnit, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(take(), (Lines{"", "", "", kStoreHead, "     Array  OTHER  cannot be defined/redefined",
                           "     Implicit numbering is requested, but not specified", kLabel0,
                           "*** ERROR IN ARBOOK ***"}));
  EXPECT_EQ(num("OTHER"), 0);
  EXPECT_EQ(numraf(1), 3);
  // The store counts the error in its status, but the failure belongs to
  // that booking alone: a catalogue name is booked next without a word.
  EXPECT_EQ(DMSERR(w()), -1);
  EXPECT_GT(book("MSTRU", 5, "STRU", "IN"), 0);
  EXPECT_TRUE(take().empty());
  EXPECT_EQ(DMSERR(w()), -1);
}

TEST_F(NamedArrayRegister, BookingNeedsAStoreWithNames) {
  iwa.assign(1000, 0);
  i32 ierr = 0, ptr = -1;
  DMSOPN_32(w(), 1000, 30, 0, kUnit, ierr);
  ARBOOK(w(), "MSTRU", ptr, 5, "STRU", "IN", kUnit, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(take(), (Lines{"*** ERROR IN ARBOOK ***", "DMS not prepared for Name Option  ",
                           "Occured during booking of: MSTRU"}));
}

TEST_F(NamedArrayRegister, UnknownTypeOrClassIsRefusedByTheRecordWriter) {
  open();
  i32 ptr = -1, ierr = 0;
  ARBOOK(w(), "MSTRU", ptr, 5, "stru", "IN", kUnit, ierr);  // classes are case-sensitive
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(take(), (Lines{"", "  *** ERROR IN ARINFO ***", "      UNKNOWN STORE-INFO:stru",
                           "      LEAVING ARINFO", "", "", "", "*** ERROR IN ARBOOK ***"}));
  EXPECT_EQ(record(11), std::vector<i32>(10, 0));
  EXPECT_EQ(numraf(1), 3);

  // An unknown type keeps the words per item of the previous booking.
  book("XWL", 3, "STRU", "DP");
  ARBOOK(w(), "COORD", ptr, 5, "STRU", "XX", kUnit, ierr);
  EXPECT_EQ(ierr, -2);
  EXPECT_EQ(take(), (Lines{"", "  *** ERROR IN ARINFO ***", "      UNKNOWN ARRAY-TYPE:XX",
                           "      LEAVING ARINFO", "", "", "", "*** ERROR IN ARBOOK ***"}));
  EXPECT_EQ(DMSIFN(w(), "COORD", 2), 2);
}

TEST_F(NamedArrayRegister, RebookingAReleasedArrayUpdatesLengthAndPositionOnly) {
  open();
  book("MSTRU", 10, "S+RS", "IN");
  const i32 ptr_x = book("XWL", 300, "POST", "IN");
  const std::vector<i32> before = record(11);
  const std::vector<i32> counters = {numraf(1), numraf(2), numraf(3)};
  DMSRLN(w(), "MSTRU", 0);
  EXPECT_EQ(start("XWL"), ptr_x - 10);  // slid down
  i32 ierr = 0;
  EXPECT_EQ(ArStat(w(), "MSTRU", kUnit, ierr), 2);

  // Another words per item is still refused.
  i32 ptr = -1;
  ARBOOK(w(), "MSTRU", ptr, 25, "S+RS", "DP", kUnit, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(take(), (Lines{"*** ERROR IN ARBOOK ***",
                           "Re-allocatng with new data-type for array: MSTRU"}));

  ptr = book("MSTRU", 25, "S+RS", "IN");
  EXPECT_EQ(ptr, ARUSED(w()) - 25);  // fresh storage at the top
  std::vector<i32> expected = before;
  expected[2] = 25;
  expected[9] = ptr / 100;
  EXPECT_NE(expected[9], before[9]);
  EXPECT_EQ(record(11), expected);
  EXPECT_EQ((std::vector<i32>{numraf(1), numraf(2), numraf(3)}), counters);

  // A scratch array rewrites its type words and keeps no position.
  book("SCRAT", 4, "SCRA", "DP");
  DMSRLN(w(), "SCRAT", 0);
  book("SCRAT", 9, "SCRA", "RE");
  EXPECT_EQ(record(17), (std::vector<i32>{3, 2, 9, 0, 0, 0, 0, 1, 0, 0}));
}

// ---- Finding and state --------------------------------------------------------------

TEST_F(NamedArrayRegister, StateOfReservedBookedReleasedAndUnknownNames) {
  open();
  i32 ierr = 0;
  EXPECT_EQ(ArStat(w(), "MSTRU", kUnit, ierr), 1);
  book("MSTRU", 3, "SCRA", "IN");
  EXPECT_EQ(ArStat(w(), "MSTRU", kUnit, ierr), 3);
  DMSRLN(w(), "MSTRU", 0);
  EXPECT_EQ(ArStat(w(), "MSTRU  ", kUnit, ierr), 2);
  EXPECT_EQ(ArStat(w(), "NOSUCH", kUnit, ierr), 3);
  EXPECT_EQ(ierr, 0);
  EXPECT_TRUE(take().empty());

  // A store without names cannot answer.
  iwa.assign(1000, 0);
  DMSOPN_32(w(), 1000, 30, 0, kUnit, ierr);
  EXPECT_EQ(ArStat(w(), "MSTRU", 5, ierr), 0);
  EXPECT_EQ(ierr, -1);
  EXPECT_TRUE(take().empty());
  ArStat(w(), "MSTRU", kUnit, ierr);
  EXPECT_EQ(ierr, -2);
  EXPECT_EQ(take(), (Lines{"", "  *** ERROR IN ArStat ***"}));
}

TEST_F(NamedArrayRegister, FindingPositionsAndItsRefusals) {
  open();
  const i32 ptr = book("MSTRU", 4, "SCRA", "DP");
  book("XWL", 4, "SCRA", "IN");
  DMSRLN(w(), "XWL", 0);

  i32 p = -1, ierr = 0;
  ARPOIN(w(), "MSTRU  ", p, kUnit, ierr);
  EXPECT_EQ(p, ptr);
  EXPECT_EQ(ARGTIP(w(), "MSTRU", kUnit, ierr), ptr);
  EXPECT_EQ(ierr, 0);

  struct Case {
    std::string name;
    i32 lpu;
    bool argtip;
    Lines lines;
  };
  const std::string pointer = "     Pointer requested for an undefined array (NOSUCH)";
  const std::vector<Case> cases = {
      {"ICTEXT", kUnit, false,
       {"", "  *** ERROR IN ARPOIN ***", "", "  *** Array not allocated : ICTEXT", "", ""}},
      {"XWL", kUnit, false,
       {"", "  *** ERROR IN ARPOIN ***", "", "  *** Array is released   : XWL", "", ""}},
      {"NOSUCH", kUnit, false,
       {"", "", "", kStoreHead, pointer, kLabel0, "", "  *** ERROR IN ARPOIN ***"}},
      {"XWL", kUnit, true,
       {"", "  *** ERROR IN ARGTIP ***", "", "  *** Array is released   : XWL", "", ""}},
      {"ICTEXT", 5, true, {}},  // ARGTIP prints only on units from 6 on
      {"XWL", 5, true, {}},
  };
  for (const Case& c : cases) {
    ierr = -3;
    p = -1;
    if (c.argtip) {
      p = ARGTIP(w(), c.name, c.lpu, ierr);
    } else {
      ARPOIN(w(), c.name, p, c.lpu, ierr);
    }
    EXPECT_EQ(ierr, -4) << c.name;
    EXPECT_EQ(p, 0) << c.name;
    EXPECT_EQ(take(), c.lines) << c.name;
  }
}

TEST_F(NamedArrayRegister, AFailedLookUpFailsThatCallOnly) {
  // A look-up of a name the store does not know lowers the store's error
  // status for good; every later call on that store still answers for its
  // own name.
  open();
  const i32 ptr = book("MSTRU", 4, "SCRA", "DP");
  book("XWL", 6, "SCRA", "IN");
  i32 p = -1, ierr = 0;
  ARPOIN(w(), "NOSUCH", p, kUnit, ierr);
  ASSERT_EQ(ierr, -1);
  ASSERT_LT(DMSERR(w()), 0);
  take();

  struct Case {
    const char* what;
    std::function<i32(i32& ierr)> call;
    i32 expected;
  };
  const std::vector<Case> cases = {
      {"ARPOIN", [&](i32& e) { i32 q = -1; ARPOIN(w(), "MSTRU", q, kUnit, e); return q; }, ptr},
      {"ARGTIP", [&](i32& e) { return ARGTIP(w(), "MSTRU", kUnit, e); }, ptr},
      {"ARNUMB", [&](i32& e) { i32 n = -1; ARNUMB(w(), "MSTRU", n, kUnit, e); return n; }, 11},
      {"ARSIZE", [&](i32& e) { return ARSIZE(w(), "MSTRU", kUnit, e); }, 4},
      {"ARBOOK again", [&](i32& e) {
         i32 q = -1;
         ARBOOK(w(), "MSTRU", q, 4, "SCRA", "DP", kUnit, e);
         return q;
       }, ptr},
      {"ArShri", [&](i32& e) { ArShri(w(), "XWL", 3, kUnit, e); return ARSIZE(w(), "XWL", kUnit, e); },
       3},
      {"ARUPSP", [&](i32& e) {
         ARUPSP(w(), "XWL", kUnit, e);
         return ARGTIP(w(), "XWL", kUnit, e);
       }, DMSIFN(w(), "XWL", 3)},
      {"ARBOOK new", [&](i32& e) {
         i32 q = -1;
         ARBOOK(w(), "COORD", q, 2, "SCRA", "IN", kUnit, e);
         return q > 0 ? 1 : 0;
       }, 1},
  };
  for (const Case& c : cases) {
    i32 e = 0;
    EXPECT_EQ(c.call(e), c.expected) << c.what;
    EXPECT_EQ(e, 0) << c.what;
    EXPECT_TRUE(take().empty()) << c.what;
  }
  // A later failure is still reported, and counted once.
  ierr = 0;
  ARPOIN(w(), "NOSUCH", p, kUnit, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(p, 0);
}

TEST_F(NamedArrayRegister, ZeroSizeNumberAndExistence) {
  open();
  const i32 ptr = book("MSTRU", 3, "SCRA", "DP");
  double* rwa = reinterpret_cast<double*>(w());
  rwa[ptr - 1] = 1.5;
  rwa[ptr + 1] = -2.0;
  i32 ierr = 0;
  ARZERO(w(), "MSTRU", kUnit, ierr);
  EXPECT_EQ(rwa[ptr - 1], 0.0);
  EXPECT_EQ(rwa[ptr + 1], 0.0);
  ARZERO(w(), "ICTEXT", kUnit, ierr);  // no storage: nothing to do
  EXPECT_EQ(ARSIZE(w(), "MSTRU", kUnit, ierr), 3);
  i32 n = -1;
  ARNUMB(w(), "MSTRU", n, kUnit, ierr);
  EXPECT_EQ(n, 11);
  ARNUMB(w(), "NOSUCH", n, kUnit, ierr);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(ierr, 0);
  EXPECT_TRUE(take().empty());

  ARZERO(w(), "NOSUCH", kUnit, ierr);
  EXPECT_EQ(ARSIZE(w(), "NOSUCH", kUnit, ierr), 0);
  EXPECT_EQ(ierr, -2);
  EXPECT_EQ(take(), (Lines{"", "  *** ERROR IN ARZERO ***", "", "  *** ERROR IN ARSIZE ***"}));

  // ARXIST upper-cases the caller's text and looks for the packed name.
  std::string name = "mstru";
  EXPECT_EQ(ARXIST(w(), name), -1);
  EXPECT_EQ(name, "MSTRU");
  name = "RESTA   ";
  EXPECT_EQ(ARXIST(w(), name), -1);  // reserved names are listed too
  name = "nosuch";
  EXPECT_EQ(ARXIST(w(), name), 0);
  EXPECT_EQ(name, "NOSUCH");
}

TEST_F(NamedArrayRegister, ExistenceOfANameBookedInLowerCase) {
  open(4000, 30, 1);
  book("Lower", 2, "SCRA", "IN");
  book("UPPER", 2, "SCRA", "IN");
  std::string name = "Lower";
  EXPECT_EQ(ARXIST(w(), name), 0);
  EXPECT_EQ(name, "LOWER");
  name = "upper";
  EXPECT_EQ(ARXIST(w(), name), -1);
}

// ---- Shrinking and refreshing positions ----------------------------------------------

TEST_F(NamedArrayRegister, ShrinkingSlidesTheArraysAboveAndPositionsCanBeRefreshed) {
  open();
  book("MSTRU", 300, "STRU", "IN");
  const i32 ptr_d = book("COORD", 5, "STRU", "DP");
  const i32 ptr_i = book("ICTEXT", 3, "SCRA", "IN");
  double* rwa = reinterpret_cast<double*>(w());
  for (int k = 0; k < 5; ++k) rwa[ptr_d - 1 + k] = 0.5 * (k + 1);
  for (int k = 0; k < 3; ++k) word(ptr_i + k) = 10 + k;
  const i32 word10 = record(14)[9];

  i32 ierr = 0;
  ArShri(w(), "MSTRU", 300, kUnit, ierr);  // equal: nothing
  ArShri(w(), "MSTRU", 301, 5, ierr);      // bigger, silent below unit 6
  EXPECT_EQ(ierr, -1);
  EXPECT_TRUE(take().empty());
  ArShri(w(), "MSTRU", 301, kUnit, ierr);
  EXPECT_EQ(ierr, -2);
  EXPECT_EQ(take(), (Lines{"", "  *** ERROR IN ArShri ***",
                           "      New Size is bigger than existing for  array :MSTRU", ""}));

  ierr = 0;
  ArShri(w(), "MSTRU", 50, kUnit, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(ARSIZE(w(), "MSTRU", kUnit, ierr), 50);
  EXPECT_EQ(DMSIFN(w(), "MSTRU", 1), 50);
  // The arrays above moved down with their contents.
  i32 p = 0;
  ARPOIN(w(), "COORD", p, kUnit, ierr);
  EXPECT_EQ(p, ptr_d - 125);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(rwa[p - 1 + k], 0.5 * (k + 1));
  ARPOIN(w(), "ICTEXT", p, kUnit, ierr);
  EXPECT_EQ(p, ptr_i - 250);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(word(p + k), 10 + k);
  // Record word 10 is stale until refreshed.
  EXPECT_EQ(record(14)[9], word10);
  ARUPSP(w(), "COORD", kUnit, ierr);
  EXPECT_EQ(record(14)[9], (ptr_d - 125) / 100);
  EXPECT_NE(record(14)[9], word10);
  EXPECT_EQ(ierr, 0);
  EXPECT_TRUE(take().empty());
}

TEST_F(NamedArrayRegister, RefreshingAllPositions) {
  open();
  ARSETN(w(), 11, 7);  // record positions in units of 7
  book("MSTRU", 40, "STRU", "IN");
  const i32 ptr = book("XWL", 6, "STRU", "IN");
  EXPECT_EQ(record(13)[9], ptr / 7);
  DMSSHN(w(), "MSTRU", 10, 0);
  book("DISPL", 2, "SKIP", "IN");
  DMSRLN(w(), "DISPL", 0);  // released: "*ALL*" gives it storage again
  i32 ierr = 0;
  ARUPSP(w(), "*ALL*", kUnit, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(record(13)[9], (ptr - 30) / 7);
  EXPECT_EQ(record(11)[9], start("MSTRU") / 7);
  EXPECT_EQ(record(kMaxArr + 1)[9], start("NUMRAF") / 7);
  EXPECT_GT(start("DISPL"), 0);
  EXPECT_EQ(DMSIFN(w(), "ICTEXT", 3), 0);  // reserved names are left alone

  ARUPSP(w(), "NOSUCH", kUnit, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(take(), (Lines{"", "  *** ERROR IN ARUPSP ***"}));
}

// ---- Records, texts and slots -----------------------------------------------------

TEST_F(NamedArrayRegister, RecordOfOneArrayWithItsTexts) {
  struct Case {
    std::string name, cls, type, ctext, ttext;
    i32 itype, nwpi, iclass, single;
  };
  const std::vector<Case> cases = {
      {"MSTRU", "STRU", "IN", "STRU", "IN", 1, 1, 1, 0},
      {"ICTEXT", "RS+S", "SP", "S+RS", "SP", 2, 1, 4, 0},
      {"XWL", "PO+S", "DP", "S+PO", "DP", 3, 2, 5, 0},
      {"COORD", "SCRA", "RE", "SKIP", "RE", 3, 2, 0, 1},
      {"DISPL", "REST", "I8", "REST", "??", 4, 2, 2, 0},
      {"RESTA", "GLOB", "IN", "GLOB", "IN", 1, 1, 13, 0},
  };
  open();
  for (const Case& c : cases) book(c.name, 6, c.cls, c.type);
  for (const Case& c : cases) {
    i32 slot = -1, itype = -1, nwpi = -1, len = -1, iclass = -1, s1 = -1, s2 = -1, s3 = -1,
        single = -1, ierr = 0;
    std::string ctext, ttext;
    ARKEYS(w(), c.name, 1, slot, itype, nwpi, len, iclass, s1, s2, s3, single, ctext, ttext, kUnit,
           ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(ctext, c.ctext);
    EXPECT_EQ(ttext, c.ttext);
    EXPECT_EQ((std::vector<i32>{itype, nwpi, len, iclass, single}),
              (std::vector<i32>{c.itype, c.nwpi, 6, c.iclass, c.single}))
        << c.name;
    const std::vector<i32> rec = record(num(c.name));
    EXPECT_EQ((std::vector<i32>{s1, s2, s3}), (std::vector<i32>{rec[4], rec[5], rec[6]}));
    EXPECT_EQ(slot, 0);  // nothing frozen for the results file yet
  }
  // Once the results-file layer froze the groups the slot is given.
  const i32 nr = start("NUMRAF");
  word(nr + 3) = numraf(1);
  i32 slot = 0, a = 0, ierr = 0;
  std::string ctext, ttext;
  ARKEYS(w(), "MSTRU", 1, slot, a, a, a, a, a, a, a, a, ctext, ttext, kUnit, ierr);
  EXPECT_EQ(slot, 100 + record(11)[4]);

  ARKEYS(w(), "NOSUCH", 1, slot, a, a, a, a, a, a, a, a, ctext, ttext, kUnit, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(take(), (Lines{"", "  *** ERROR IN ARKEYS ***"}));
}

TEST(NamedArrayRecords, ResultsFileSlots) {
  // NUMRAF with the frozen groups (40, 5, 7) and the first slot offset 100.
  std::vector<i32> numraf(20, 0);
  numraf[3] = 40;
  numraf[4] = 5;
  numraf[5] = 7;
  numraf[6] = 10;
  numraf[9] = 100;
  struct Case {
    i32 code, seq1, seq2, seq3, istep, slot;
  };
  const std::vector<Case> cases = {
      {3, 3, 2, 0, 3, 166},  // POST, sequence number 2, step 3: 100 + 40 + 2*12 + 2
      {3, 3, 2, 0, 1, 142},  {3, 3, 2, 0, 0, 0},    {3, 3, 2, 0, -2, 0},
      {5, 6, 2, 0, 3, 166},  {5, 6, 2, 0, 0, 106},  {2, 3, 0, 3, 3, 172},
      {2, 3, 0, 3, 0, 0},    {4, 6, 0, 3, 2, 160},  {4, 6, 0, 3, -1, 106},
      {1, 4, 0, 0, 3, 104},  {1, 4, 0, 0, 0, 104},  {11, 8, 0, 0, 5, 108},
      {13, 9, 0, 0, 0, 109}, {50, 10, 0, 0, 2, 110}, {51, 1, 0, 0, 1, 101},
      {0, 0, 0, 0, 3, 0},    {0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    std::vector<i32> keyraf(30, 0);  // record 2
    keyraf[13] = c.code;
    keyraf[14] = c.seq1;
    keyraf[15] = c.seq2;
    keyraf[16] = c.seq3;
    EXPECT_EQ(ARSLOT(2, c.istep, numraf.data(), keyraf.data()), c.slot)
        << c.code << " step " << c.istep;
  }
  // No slots while nothing is frozen.
  std::vector<i32> keyraf(30, 0);
  keyraf[13] = 3;
  keyraf[15] = 2;
  numraf[3] = numraf[4] = numraf[5] = 0;
  EXPECT_EQ(ARSLOT(2, 3, numraf.data(), keyraf.data()), 0);
}

TEST_F(NamedArrayRegister, RecordWritersAndReaders) {
  std::vector<i32> numraf(20, 0);
  numraf[0] = 4;
  numraf[1] = 2;
  numraf[2] = 1;
  numraf[6] = 10;
  numraf[10] = 100;
  std::vector<i32> keyraf(30, 0);
  i32 ierr = 0;
  ARINFO(keyraf.data(), 2, "S+RS", "RE", 12, 2, 10, numraf.data(), 567, kUnit, ierr);
  EXPECT_EQ(std::vector<i32>(keyraf.begin() + 10, keyraf.begin() + 20),
            (std::vector<i32>{3, 2, 12, 4, 4, 2, 1, 1, 0, 5}));
  i32 t, wpi, len, cls, single, s1, s2, s3;
  ARGREC(2, numraf.data(), keyraf.data(), t, wpi, len, cls, single);
  EXPECT_EQ((std::vector<i32>{t, wpi, len, cls, single}), (std::vector<i32>{3, 2, 12, 4, 1}));
  ARGCNT(2, numraf.data(), keyraf.data(), s1, s2, s3);
  EXPECT_EQ((std::vector<i32>{s1, s2, s3}), (std::vector<i32>{4, 2, 1}));
  EXPECT_EQ(ARSTCK(keyraf.data(), 2, "RS+S", 10, kUnit, ierr), 0);
  EXPECT_EQ(ARSTCK(keyraf.data(), 2, "STRU", 10, kUnit, ierr), -1);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(ARSTCK(keyraf.data(), 2, "ABCD", 10, kUnit, ierr), 0);
  EXPECT_EQ(ierr, -1);

  // An update of a counted class changes the length and position only.
  ARUPDA(keyraf.data(), 2, "STRU", "IN", 20, 1, numraf.data(), 10, 1234, kUnit, ierr);
  EXPECT_EQ(std::vector<i32>(keyraf.begin() + 10, keyraf.begin() + 20),
            (std::vector<i32>{3, 2, 20, 4, 4, 2, 1, 1, 0, 12}));
  // An update with class code 0 rewrites the type words and clears the class.
  ARUPDA(keyraf.data(), 2, "SKIP", "IN", 21, 1, numraf.data(), 10, 250, kUnit, ierr);
  EXPECT_EQ(std::vector<i32>(keyraf.begin() + 10, keyraf.begin() + 20),
            (std::vector<i32>{1, 1, 21, 0, 4, 2, 1, 0, 0, 2}));
  EXPECT_TRUE(take().empty());

  const std::vector<i32> kept = keyraf;
  ARUPDA(keyraf.data(), 2, "ABCD", "IN", 3, 1, numraf.data(), 10, 250, kUnit, ierr);
  ARINFO(keyraf.data(), 3, "STRU", "D", 3, 1, 10, numraf.data(), 250, kUnit, ierr);
  EXPECT_EQ(ierr, -3);
  EXPECT_EQ(keyraf, kept);
  EXPECT_EQ(take(), (Lines{"", "  *** ERROR IN ARUPDA ***", "      UNKNOWN STORE-INFO:ABCD",
                           "      LEAVING ARUPDA", "", "", "", "", "  *** ERROR IN ARINFO ***",
                           "      UNKNOWN ARRAY-TYPE:D ", "      LEAVING ARINFO", "", "", ""}));
}

TEST_F(NamedArrayRegister, HeaderWordsAboveTenAndTheFirstFreeWord) {
  open();
  ARSETN(w(), 10, 55);
  ARSETN(w(), 21, 55);
  EXPECT_EQ(numraf(10), 100);
  ARSETN(w(), 20, 55);
  EXPECT_EQ(numraf(20), 55);
  const i32 used = ARUSED(w());
  EXPECT_EQ(used, DMSINF(w(), 4));
  book("MSTRU", 5, "SCRA", "IN");
  EXPECT_EQ(ARUSED(w()), used + 5);
}

// ---- Finding by name while arrays come and go -------------------------------------

// Every array found by name where its contents are, after bookings, a
// release that slides arrays down, a rename and a re-booking; names that no
// array holds any more fail with the store's message.
TEST_F(NamedArrayRegister, NamesAreFoundWhereverTheirArraysMove) {
  open(4000, 60, 1);
  const std::vector<std::string> names = {"LOW", "MID1", "MID2", "HIGH", "REAL"};
  for (const std::string& n : names) {
    book(n, 6, "SCRA", n == "REAL" ? "DP" : "IN");
  }
  // A marker in every array, written through the position ARGTIP gives.
  const auto marker = [](const std::string& n) { return static_cast<i32>(1000 + n.size() * 7 + n[0]); };
  i32 ierr = 0;
  for (const std::string& n : names) {
    if (n == "REAL") continue;
    word(ARGTIP(w(), n, kUnit, ierr)) = marker(n);
  }
  double* rw = reinterpret_cast<double*>(w());
  rw[ARGTIP(w(), "REAL", kUnit, ierr) - 1] = 2.5;
  ASSERT_EQ(ierr, 0);

  // Releasing the lowest slides the others down: each name still leads to
  // its own contents.
  DMSRLN(w(), "LOW", 0);
  for (const std::string n : {"MID1", "MID2", "HIGH"}) {
    const i32 p = ARGTIP(w(), n, kUnit, ierr);
    ASSERT_GT(p, 0) << n;
    EXPECT_EQ(word(p), marker(n)) << n;
  }
  EXPECT_EQ(rw[ARGTIP(w(), "REAL", kUnit, ierr) - 1], 2.5);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(ARGTIP(w(), "LOW", kUnit, ierr), 0);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(take(), (Lines{"", "  *** ERROR IN ARGTIP ***", "", "  *** Array is released   : LOW", "", ""}));

  // A rename: the new name finds the array, the old one is undefined.
  i32 p1 = 0, p2 = 0, err = 0;
  DMSPAK(w(), "NEWNAME", p1, p2, 0, err);
  ASSERT_EQ(err, 0);
  DMSSTN(w(), num("MID2"), p1, p2);
  ierr = 0;
  EXPECT_EQ(word(ARGTIP(w(), "NEWNAME", kUnit, ierr)), marker("MID2"));
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(ARGTIP(w(), "MID2", kUnit, ierr), 0);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(take(), (Lines{"", "", "", kStoreHead,
                           "     Pointer requested for an undefined array (MID2)", kLabel0, "",
                           "  *** ERROR IN ARGTIP ***"}));
  DMSSET(w(), 0, 1);

  // The released array booked again lies above the others.
  const i32 again = book("LOW", 6, "SCRA", "IN");
  EXPECT_EQ(ARGTIP(w(), "LOW", kUnit, ierr), again);
  EXPECT_GT(again, ARGTIP(w(), "HIGH", kUnit, ierr));
  EXPECT_EQ(ierr, -1);  // unchanged since the failure above
}

// Many arrays: each name finds its own array, and names booked in the
// store's upper-case folding are found in any case.
TEST_F(NamedArrayRegister, EveryOneOfManyNamesFindsItsArray) {
  constexpr i32 kMany = 300;
  iwa.assign(20000, 0);
  i32 ierr = 0;
  DMSOPN_32(w(), 20000, kMany + 20, 0, kUnit, ierr);
  ARINIT(w(), std::span<const std::string>{}, 8, kMany + 10, 1, kUnit, ierr);
  ASSERT_EQ(ierr, 0);
  std::vector<i32> pos;
  for (int k = 0; k < kMany; ++k) pos.push_back(book("A" + std::to_string(k), 3, "SCRA", "IN"));
  for (int k = kMany - 1; k >= 0; --k) {
    EXPECT_EQ(ARGTIP(w(), "A" + std::to_string(k), kUnit, ierr), pos[static_cast<std::size_t>(k)]);
    EXPECT_EQ(ierr, 0);
  }
  EXPECT_EQ(ARGTIP(w(), "A" + std::to_string(kMany), 5, ierr), 0);
  EXPECT_EQ(ierr, -1);
  // The store's own message (ARGTIP adds nothing below unit 6).
  EXPECT_EQ(take(), (Lines{"", "", "", kStoreHead,
                           "     Pointer requested for an undefined array (A300)", kLabel0}));
}

// The generation changes when an array gains, moves or loses storage or a
// name is written, and stands while arrays are only found or read.
TEST_F(NamedArrayRegister, GenerationChangesWhenArraysMove) {
  open(4000, 60, 1);
  book("FIRST", 4, "SCRA", "IN");
  book("SECOND", 4, "SCRA", "IN");
  i32 ierr = 0;
  const auto unchanged_by = [&](auto&& action, const char* what) {
    const std::uint64_t g = store_generation();
    action();
    EXPECT_EQ(store_generation(), g) << what;
  };
  const auto changed_by = [&](auto&& action, const char* what) {
    const std::uint64_t g = store_generation();
    action();
    EXPECT_NE(store_generation(), g) << what;
  };
  unchanged_by([&] { ARGTIP(w(), "SECOND", kUnit, ierr); }, "a look-up");
  unchanged_by([&] { ARSIZE(w(), "SECOND", kUnit, ierr); }, "a size");
  unchanged_by([&] { ARZERO(w(), "SECOND", kUnit, ierr); }, "clearing");
  i32 ptr = 0;
  unchanged_by([&] { ARBOOK(w(), "SECOND", ptr, 4, "SCRA", "IN", kUnit, ierr); },
               "booking an allocated array again");
  changed_by([&] { book("THIRD", 2, "SCRA", "IN"); }, "a booking");
  changed_by([&] { DMSRLN(w(), "FIRST", 0); }, "a release that slides arrays down");
  changed_by([&] { ArShri(w(), "SECOND", 2, kUnit, ierr); }, "shrinking");
  changed_by([&] { DMSSTN(w(), num("THIRD"), 35000000, 0); }, "a rename");
  // A block written back from a copy taken before THIRD was booked and
  // FIRST released: the generation changes and the names lead to the
  // arrays of the copy.
  const std::vector<i32> copy = iwa;
  const i32 second = ARGTIP(w(), "SECOND", kUnit, ierr);
  book("FOURTH", 3, "SCRA", "IN");
  DMSRLN(w(), "SECOND", 0);
  changed_by([&] {
    std::copy(copy.begin(), copy.end(), iwa.begin());
    store_words_replaced(w());
  }, "words written back");
  EXPECT_EQ(ARGTIP(w(), "SECOND", kUnit, ierr), second);
  EXPECT_EQ(DMSIFN(w(), "FOURTH", 3), -1);
  changed_by([&] { open(4000, 60, 1); }, "opening a store");
  EXPECT_EQ(ierr, 0);
}

}  // namespace
}  // namespace zanto
