#include "input/input_record_store.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/process_records.h"
#include "input/identifier_vocabulary.h"
#include "input/input_notes.h"
#include "input/input_record_walk.h"
#include "input/parameter_words.h"
#include "input/record_places.h"
#include "platform/clock.h"
#include "platform/edit.h"
#include "platform/fixed_text.h"
#include "platform/units.h"
#include "support/print_file.h"
#include "support/test_paths.h"

namespace fs = std::filesystem;

namespace zanto {
namespace {

constexpr int kInputRecordStoreInUnit = 31;
constexpr int kInputRecordStorePrintUnit = 32;
constexpr int kStart = 101;  // read-in start of the tests' stores

int slot_of(const char* ident) {
  int slot = 0, iflag = 0;
  GTIDEN(ident, slot, -1, iflag);
  return slot;
}

class InputRecordStore : public ::testing::Test {
 protected:
  void SetUp() override {
    static int counter = 0;
    dir_ = fs::temp_directory_path() /
           ("zanto_irs_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
    fs::create_directories(dir_);
    set_terminal_streams(nullptr, &out_);
    OpenSpec s;
    s.file = (dir_ / "print.out").string();
    ASSERT_EQ(unit_open(kInputRecordStorePrintUnit, s), 0);
    reset();
  }
  // An empty store and a new run, keeping the files of the test.
  void reset() {
    rdinpf_new_run();
    rwa_.assign(2000, -1.0);
    nocc_.fill(0);
    first_.fill(0);
    last_.fill(0);
    pos_ = kStart;
    nlines_ = 0;
    ierr_ = 0;
    terminal();
    print_file();
  }
  void TearDown() override {
    set_terminal_streams(nullptr, nullptr);
    units_close_all();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  void open_input(const std::string& file) {
    OpenSpec s;
    s.file = file;
    s.status = OpenStatus::Old;
    ASSERT_EQ(unit_open(kInputRecordStoreInUnit, s), 0);
  }

  // Reads `text` as a file into the store from the current position.
  void read(const std::string& text, int quiet = 1, std::string_view name = "ctl.fem",
            std::size_t size = 2000) {
    const std::string file = (dir_ / "input.fem").string();
    std::ofstream(file, std::ios::binary) << text;
    read_file(file, quiet, name, size);
  }
  void read_file(const std::string& file, int quiet = 1, std::string_view name = "ctl.fem",
                 std::size_t size = 2000) {
    open_input(file);
    RDINPF(name, nocc_.data(), first_.data(), last_.data(), pos_,
           std::span<double>(rwa_.data(), size), quiet, nlines_, 6, kInputRecordStorePrintUnit,
           kInputRecordStoreInUnit, ierr_);
    unit_close(kInputRecordStoreInUnit);
  }

  // Position p of the real view.
  double at(int p) const { return rwa_[static_cast<std::size_t>(p - 1)]; }
  std::vector<double> words(int p, int n) const {
    return std::vector<double>(rwa_.begin() + p - 1, rwa_.begin() + p - 1 + n);
  }
  int entry(const std::array<std::int32_t, kIdentifierTableSize>& t, const char* ident) const {
    return t[static_cast<std::size_t>(slot_of(ident) - 1)];
  }

  std::string terminal() {
    unit_flush(kUnitTerminalOut);
    std::string s = out_.str();
    out_.str("");
    return s;
  }
  std::string print_file() {
    return print_file_since(kInputRecordStorePrintUnit, dir_ / "print.out", print_seen_);
  }

  fs::path dir_;
  std::ostringstream out_;
  std::size_t print_seen_ = 0;
  std::vector<double> rwa_;
  std::array<std::int32_t, kIdentifierTableSize> nocc_{}, first_{}, last_{};
  int pos_ = kStart;
  int nlines_ = 0;
  int ierr_ = 0;
};

// ------------------------------------------------------------------ reading

TEST_F(InputRecordStore, SmallControlFileGivesTheRecordsCountsAndPositions) {
  read_file(std::string(ZANTO_FIXTURES) + "/input/small_control.fem", 0,
            "small_control.fem with trailing words");
  EXPECT_EQ(ierr_, 0);
  EXPECT_EQ(words(kStart, 6), (std::vector<double>{1, 4, 1, 2, 3, 4}));
  EXPECT_EQ(words(kStart + 6, 3), (std::vector<double>{131, 1, 5}));
  EXPECT_EQ(pos_, kStart + 9);
  EXPECT_EQ(words(pos_, 2), (std::vector<double>{0, 0}));  // the end marker
  EXPECT_EQ(nocc_[0], 1);
  EXPECT_EQ(first_[0], kStart);
  EXPECT_EQ(last_[0], kStart);
  EXPECT_EQ(nocc_[130], 1);
  EXPECT_EQ(first_[130], kStart + 6);
  EXPECT_EQ(last_[130], kStart + 6);
  int others = 0;
  for (std::size_t s = 0; s < nocc_.size(); ++s) {
    if (s != 0 && s != 130) others += nocc_[s] + first_[s] + last_[s];
  }
  EXPECT_EQ(others, 0);
  EXPECT_EQ(nlines_, 3);
  EXPECT_EQ(terminal(), "                reading  file  small_control.fem  line     1\n");
  EXPECT_EQ(print_file(), "");

  // A second file appends behind the first and overwrites its end marker.
  read("NODE 6\n");
  EXPECT_EQ(words(kStart + 9, 5), (std::vector<double>{131, 1, 6, 0, 0}));
  EXPECT_EQ(nocc_[130], 2);
  EXPECT_EQ(first_[130], kStart + 6);
  EXPECT_EQ(last_[130], kStart + 9);
  EXPECT_EQ(nlines_, 4);
}

TEST_F(InputRecordStore, ProgressLinesOnTheFirstAndEveryHundredthLine) {
  std::string text;
  for (int i = 1; i <= 250; ++i) text += "NODE " + std::to_string(i) + "\n";
  read(text, 0, "big.fem");
  EXPECT_EQ(terminal(),
            "                reading  file  big.fem  line     1\n"
            "                reading  file  big.fem  line   100\n"
            "                reading  file  big.fem  line   200\n");
  EXPECT_EQ(nlines_, 250);
  EXPECT_EQ(nocc_[130], 250);
  // Quiet: no progress lines.
  read(text, 1, "big.fem");
  EXPECT_EQ(terminal(), "");
  EXPECT_EQ(nlines_, 500);
}

TEST_F(InputRecordStore, UnknownIdentifiersAreReportedUnderTheirRuleAndSkipped) {
  struct Reported {
    const char* id;
    int line;  // its line in the file
  };
  struct Case {
    const char* text;
    std::vector<Reported> reported;
    std::vector<double> store;  // from the start to the end marker
  };
  const Case cases[] = {
      // A number before any identifier: skipped without a message.
      {"5 6\nNODE 1\n", {}, {131, 1, 1}},
      // The unknown identifier and its continuation lines are dropped.
      {"FOO 1 2\n3\nNODE 5\n7\n", {{"FOO     ", 1}}, {131, 2, 5, 7}},
      // Interface-file header names silence unknown identifiers until the
      // next known identifier.
      {"DATE 2020\nXYZ1 a\nXYZ2\nNODE 1\nXYZ3\n", {{"XYZ3    ", 5}}, {131, 1, 1}},
      // The text lines after TDSETNAM are accepted.
      {"TDSETNAM 1\nMYSET\nMYSET2\n", {{"MYSET2  ", 3}}, {429, 1, 1}},
      // After a line without identifier nothing is reported.
      {"NODE 1\n2\nXYZ\nABC\n", {{"ABC     ", 4}}, {131, 2, 1, 2}},
      // Only the first 8 characters are the identifier.
      {"NODEXTRA9 4\nTDSETNAMXYZ 2\n", {{"NODEXTRA", 1}}, {429, 1, 2}},
      // Each misspelt keyword in its place.
      {"SPRIDIAQ 1 2\nNODE 1\n' note\nPIPF 3 4\n", {{"SPRIDIAQ", 1}, {"PIPF    ", 4}},
       {131, 1, 1}},
  };
  for (const Case& c : cases) {
    reset();
    read(c.text);
    EXPECT_EQ(ierr_, 0) << c.text;
    std::string want_terminal, want_print;
    std::vector<std::string> want_notes;
    for (const Reported& r : c.reported) {
      // The keyword's file and line follow the message.
      const std::string where =
          "      in line" + edit_i(r.line, 8) + " of file ctl.fem: the line is skipped\n";
      want_terminal += "\n  *** Unknown identificator: " + std::string(r.id) + "\n" + where;
      want_print += "\n ****   " + std::string(r.id) + "  Unknown identificator\n" + where + "\n";
      want_notes.push_back(std::string(trim_right(r.id)) + " ctl.fem " + std::to_string(r.line));
    }
    EXPECT_EQ(terminal(), want_terminal) << c.text;
    EXPECT_EQ(print_file(), want_print) << c.text;
    // They are kept for the errors that the skipped lines cause later.
    std::vector<std::string> notes;
    for (const SkippedLine& l : input_notes().skipped) {
      notes.push_back(l.keyword + " " + l.file + " " + std::to_string(l.line));
    }
    EXPECT_EQ(notes, want_notes) << c.text;
    std::vector<double> want = c.store;
    want.push_back(0);
    want.push_back(0);
    EXPECT_EQ(words(kStart, static_cast<int>(want.size())), want) << c.text;
  }
}

TEST_F(InputRecordStore, AnUnknownFirstKeywordOfEveryFileIsReported) {
  const auto reported = [](const char* id, int line) {
    return "\n  *** Unknown identificator: " + std::string(id) + "\n      in line" +
           edit_i(line, 8) + " of file ctl.fem: the line is skipped\n";
  };
  read("XYZ 1\nNODE 1\n");
  EXPECT_EQ(terminal(), reported("XYZ     ", 1));
  // The first line of a later file continues no text of the file before:
  // its misspelt keyword is reported as on any other line, after a file
  // that ends with a line without identifier or with a text record too.
  read("XYZ 1\nABC 2\n");
  EXPECT_EQ(terminal(), reported("XYZ     ", 1) + reported("ABC     ", 2));
  read("NODE 1\n2\n");
  read("WAVEDTA 1\n");
  EXPECT_EQ(terminal(), reported("WAVEDTA ", 1));
  read("TDSETNAM 1\nMYSET\n");
  read("WAVEDTA 1\n");
  EXPECT_EQ(terminal(), reported("WAVEDTA ", 1));
  EXPECT_EQ(input_notes().skipped_total, 5);
  // A new run starts over, with nothing skipped yet.
  rdinpf_new_run();
  EXPECT_EQ(input_notes().skipped_total, 0);
  read("XYZ 1\n");
  EXPECT_EQ(terminal(), reported("XYZ     ", 1));
}

TEST_F(InputRecordStore, CommentOnlyFileAndNoFileWriteOnlyTheEndMarker) {
  read("' one\n! two\n   \n\t\n* star line with no open record\n");
  EXPECT_EQ(pos_, kStart);
  EXPECT_EQ(words(kStart, 3), (std::vector<double>{0, 0, -1}));
  EXPECT_EQ(nlines_, 0);
  EXPECT_EQ(terminal(), "");

  rwa_.assign(rwa_.size(), -1.0);
  RDINPF("", nocc_.data(), first_.data(), last_.data(), pos_, rwa_, 0, nlines_, 6,
         kInputRecordStorePrintUnit, 0, ierr_);
  EXPECT_EQ(pos_, kStart);
  EXPECT_EQ(words(kStart, 3), (std::vector<double>{0, 0, -1}));
  EXPECT_EQ(ierr_, 0);
}

TEST_F(InputRecordStore, HeadRecordTakesTheNextTwoLinesAsTheyStand) {
  read_file(std::string(ZANTO_FIXTURES) + "/input/head_lines.fem");
  ASSERT_EQ(at(kStart), 15);
  ASSERT_EQ(at(kStart + 1), 54);
  std::string text;
  for (int w = 0; w < 54; ++w) {
    char bytes[8];
    const double word = at(kStart + 2 + w);
    std::memcpy(bytes, &word, 8);
    EXPECT_EQ(std::string(bytes + 4, 4), "    ");
    text.append(bytes, 4);
  }
  const auto pad72 = [](std::string s) { return s.append(72 - s.size(), ' '); };
  EXPECT_EQ(text, pad72("Platform A-12, pushover to collapse") +
                      pad72("load case 3 (storm from north-east)") + pad72("  J. Doe"));
  EXPECT_EQ(words(kStart + 56, 3), (std::vector<double>{131, 1, 5}));
  EXPECT_EQ(nlines_, 2);  // the HEAD record counts once

  int ierr = 5;
  PRICTR(std::span<const double>(rwa_).subspan(kStart - 1), kInputRecordStorePrintUnit, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(print_file(),
            " HEAD    " + pad72("Platform A-12, pushover to collapse") + "\n" +
                "         " + pad72("load case 3 (storm from north-east)") + "\n" +
                "         " + pad72("  J. Doe") + "\n" +
                " NODE      5.00000000E+00\n");
}

TEST_F(InputRecordStore, PrictrLayoutsByIdentifier) {
  read("NODE 1 2 3 4 5\nCNODES 1 -2 3 4 5\nCZANTO 1 2 3 4 5 6 -7\nBEAM\nCPROPAR 0.5\n");
  int ierr = 0;
  PRICTR(std::span<const double>(rwa_).subspan(kStart - 1), kInputRecordStorePrintUnit, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(print_file(),
            " NODE      1.00000000E+00  2.00000000E+00  3.00000000E+00  4.00000000E+00\n"
            "           5.00000000E+00\n"
            " CNODES    1.00000000E+00\n"
            "          -2.00000000E+00  3.00000000E+00  4.00000000E+00\n"
            "           5.00000000E+00\n"
            " CZANTO    1.00000000E+00  2.00000000E+00  3.00000000E+00  4.00000000E+00\n"
            "           5.00000E+00  6.00000E+00 -7.00000E+00\n"
            " BEAM    \n"
            " CPROPAR   5.00000000E-01\n");
}

TEST_F(InputRecordStore, PrictrRefusesSlotsItCannotNameAndStoresWithoutEnd) {
  const std::vector<double> unnamed = {131, 1, 5, 600, 0, 0, 0};
  int ierr = 0;
  PRICTR(unnamed, kInputRecordStorePrintUnit, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_NE(print_file().find("  *** ERROR IN GTCHID ***"), std::string::npos);

  const std::vector<double> endless = {131, 1, 5, 131, 4, 1};  // count beyond the store
  PRICTR(endless, kInputRecordStorePrintUnit, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(print_file(),
            " NODE      5.00000000E+00\n"
            "\n  *** ERROR IN PRICTR ***\n"
            "      No valid record at store position          4\n");
}

// ------------------------------------------------------------------ parameter words

// A word of the vocabulary, given in lower case and cut to the shortest form
// that still selects it alone, is stored as its number; a form that selects
// two words is refused with the ambiguity report.
TEST_F(InputRecordStore, ParameterWordsAreStoredAsTheirNumbers) {
  const auto usable = [](const ParameterWord& w) {
    int slot = 0, iflag = 0;
    GTIDEN(kIdentifierTable[static_cast<std::size_t>(w.slot - 1)], slot, -1, iflag);
    return slot == w.slot && kIdentifierTable[static_cast<std::size_t>(w.slot - 1)] != "HEAD    " &&
           std::isalpha(static_cast<unsigned char>(w.word[0])) && w.word != "PI";
  };
  const auto same_list = [](const ParameterWord& a, const ParameterWord& b) {
    return a.slot == b.slot && a.position == b.position;
  };
  const auto line_for = [](const ParameterWord& w, std::string_view text) {
    std::string line(kIdentifierTable[static_cast<std::size_t>(w.slot - 1)]);
    for (int p = 1; p < w.position; ++p) line += " 0";
    return line + " " + std::string(text) + "\n";
  };

  // The shortest unique abbreviation of the first usable word.
  const ParameterWord* found = nullptr;
  std::string abbrev;
  for (const ParameterWord& w : kParameterWords) {
    if (!usable(w)) continue;
    for (std::size_t n = 1; n <= w.word.size() && abbrev.empty(); ++n) {
      const std::string_view p = w.word.substr(0, n);
      if (p == "PI") continue;  // PI alone is the number pi
      bool unique = true;
      for (const ParameterWord& o : kParameterWords) {
        if (&o != &w && same_list(o, w) && o.word.substr(0, std::min(n, o.word.size())) == p) unique = false;
      }
      if (unique) abbrev = std::string(p);
    }
    if (!abbrev.empty()) {
      found = &w;
      break;
    }
  }
  ASSERT_NE(found, nullptr);
  std::string lower = abbrev;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  read(line_for(*found, lower) + line_for(*found, found->word));
  EXPECT_EQ(ierr_, 0);
  const int n = found->position;
  EXPECT_EQ(at(kStart + 1), n);
  EXPECT_EQ(at(kStart + 1 + n), found->number) << abbrev;
  EXPECT_EQ(at(kStart + 2 + n + 1 + n), found->number) << found->word;

  // Two words of one list with a common beginning: that beginning is ambiguous.
  const ParameterWord* a = nullptr;
  std::string common;
  for (std::size_t i = 0; i + 1 < kParameterWords.size() && a == nullptr; ++i) {
    const ParameterWord& w = kParameterWords[i];
    if (!usable(w)) continue;
    for (std::size_t j = i + 1; j < kParameterWords.size() && same_list(kParameterWords[j], w); ++j) {
      const std::string_view o = kParameterWords[j].word;
      std::size_t k = 0;
      while (k < w.word.size() && k < o.size() && w.word[k] == o[k]) ++k;
      if (k > 0 && w.word.substr(0, k) != "PI") {
        a = &w;
        common = std::string(w.word.substr(0, k));
        break;
      }
    }
  }
  ASSERT_NE(a, nullptr);
  reset();
  read(line_for(*a, common));
  EXPECT_EQ(ierr_, -1);
  EXPECT_EQ(at(kStart + 1), a->position - 1);  // the word is not stored
  const std::string shown = terminal();
  EXPECT_NE(shown.find("   Ambiguous Parameter : " + common + " . Add more characters.\n"
                       "   Select among the following parameters:\n"),
            std::string::npos)
      << shown;
  EXPECT_NE(shown.find(Edit("\n  *** Unknown parameter no").i(a->position, 2).a("      : ")
                           .a(common + std::string(8 - common.size(), ' ')).str() +
                       "\n      given under identificator   : " +
                       std::string(kIdentifierTable[static_cast<std::size_t>(a->slot - 1)]) + "\n"),
            std::string::npos)
      << shown;
}

TEST_F(InputRecordStore, UnknownParameterWordsLowerTheStatusAndAreLeftOut) {
  bool covered = false;
  for (const CoveredPositions& c : kCoveredPositions) covered = covered || c.slot == 1;
  ASSERT_FALSE(covered);  // CPROPAR accepts no words
  read("CPROPAR 1 XYZ 3\n4 Abcdefghij\n");
  EXPECT_EQ(ierr_, -2);
  EXPECT_EQ(words(kStart, 6), (std::vector<double>{1, 3, 1, 3, 4, 0}));
  const std::string shown = terminal();
  EXPECT_NE(shown.find("\n  *** Unknown parameter no 2      : XYZ     \n"
                       "      given under identificator   : CPROPAR \n"),
            std::string::npos)
      << shown;
  // On a continuation line the identificator is that of the record the line
  // continues, with the line; the parameter numbers run on across the lines.
  EXPECT_NE(shown.find("\n  *** Unknown parameter no 5      : ABCDEFGH\n"
                       "      given under identificator   : CPROPAR \n"
                       "      as read                     : ABCDEFGHIJ\n"
                       "      in line       2 of file "),
            std::string::npos)
      << shown;
}

// A load case's title in words is the title reader's: the store passes the
// words over without a message and keeps the numbers of the record.
TEST_F(InputRecordStore, TheWordsOfALoadCaseTitleArePassedOver) {
  read("TDLOAD 4 3 0 0 Storm_100yr_wave\n");
  EXPECT_EQ(ierr_, 0);
  EXPECT_EQ(terminal().find("Unknown parameter"), std::string::npos) << terminal();
}

TEST_F(InputRecordStore, NumbersTooBigForAnIntegerAreNeverStoredAsWrongValues) {
  read("CPROPAR 2147483647 2147483648 -2147483647 99999999999999999999 1E3 2147483648.5\n");
  EXPECT_EQ(ierr_, -3);
  EXPECT_EQ(words(kStart, 6), (std::vector<double>{1, 3, 2147483647.0, -2147483647.0, 1000.0, 0}));
  const std::string shown = terminal();
  EXPECT_NE(shown.find("  *** Unknown parameter no 2      : 21474836\n"), std::string::npos) << shown;
  EXPECT_NE(shown.find("  *** Unknown parameter no 4      : 99999999\n"), std::string::npos) << shown;
  EXPECT_NE(shown.find("  *** Unknown parameter no 6      : 21474836\n"), std::string::npos) << shown;
}

// ------------------------------------------------------------------ capacity

TEST_F(InputRecordStore, ReadingStopsWithAMessageWhenTheStoreIsFull) {
  // Room for positions 1 .. kStart + 9: the CPROPAR record, one NODE record
  // and the end marker; the words after the view must stay untouched.
  const std::size_t size = kStart + 10;
  read("CPROPAR 1 2\n3 4\nNODE 5\nNODE 6\nNODE 7\n", 1, "ctl.fem", size);
  EXPECT_EQ(ierr_, -1);
  EXPECT_EQ(pos_, kStart + 9);
  EXPECT_EQ(words(kStart, 12), (std::vector<double>{1, 4, 1, 2, 3, 4, 131, 1, 5, 0, 0, -1}));
  EXPECT_EQ(words(kStart + 9, 2), (std::vector<double>{0, 0}));
  for (std::size_t k = size; k < rwa_.size(); ++k) ASSERT_EQ(rwa_[k], -1.0) << k;
  EXPECT_EQ(nocc_[130], 1);
  EXPECT_EQ(last_[130], kStart + 6);
  const std::string message =
      "\n  *** ERROR IN RDINPF ***\n"
      "      No room in the input record store for line        4 of file ctl.fem\n"
      "      The store ends at position        111\n";
  EXPECT_EQ(print_file(), message);
  EXPECT_EQ(terminal(), message);

  // A value that does not fit ends the record where it stands.
  reset();
  read("CPROPAR 1 2 3 4 5 6 7 8 9\n", 1, "ctl.fem", kStart + 6);
  EXPECT_EQ(ierr_, -1);
  EXPECT_EQ(words(kStart, 7), (std::vector<double>{1, 3, 1, 2, 3, 0, 0}));
  EXPECT_EQ(rwa_[kStart + 6], -1.0);

  // The HEAD record needs its 54 words at once.
  reset();
  read("HEAD title\n\n\n", 1, "ctl.fem", kStart + 40);
  EXPECT_EQ(ierr_, -1);
  EXPECT_EQ(pos_, kStart);
  EXPECT_EQ(nocc_[14], 0);
  EXPECT_EQ(words(kStart, 3), (std::vector<double>{0, 0, -1}));
}

TEST_F(InputRecordStore, AStartPositionWithoutRoomIsRefused) {
  for (const int start : {0, -5, 110, 111, 5000}) {
    reset();
    pos_ = start;
    read("NODE 1\n", 1, "ctl.fem", 110);
    EXPECT_EQ(ierr_, -1) << start;
    EXPECT_EQ(pos_, start);
    for (const double w : rwa_) ASSERT_EQ(w, -1.0) << start;
    EXPECT_EQ(print_file(), "\n  *** ERROR IN RDINPF ***\n" +
                                Edit("      Illegal position in the input record store:").i(start, 11).str() +
                                "\n      The store ends at position        110\n");
  }
  // The last position that still takes the end marker.
  reset();
  pos_ = 109;
  read("' nothing\n", 1, "ctl.fem", 110);
  EXPECT_EQ(ierr_, 0);
  EXPECT_EQ(words(109, 2), (std::vector<double>{0, 0}));
}

// ------------------------------------------------------------------ queries

TEST_F(InputRecordStore, GtnoccCountsAndReportsTextsWithoutSlot) {
  read("NODE 1\nNODE 2\nCPROPAR 3\n");
  struct Case {
    const char* ident;
    int count;
    int ierr;
  };
  for (const Case c : {Case{"NODE", 2, 0}, Case{"CPROPAR ", 1, 0}, Case{"BEAM", 0, 0},
                       Case{"XYZ", 0, -1}, Case{"DATE", 0, -1}}) {
    int ierr = 0;
    EXPECT_EQ(GTNOCC(c.ident, nocc_.data(), kInputRecordStorePrintUnit, ierr), c.count) << c.ident;
    EXPECT_EQ(ierr, c.ierr) << c.ident;
    const std::string printed = print_file();
    if (c.ierr != 0) {
      EXPECT_EQ(printed.substr(printed.size() - 27), "\n  *** ERROR IN GTNOCC ***\n") << c.ident;
    } else {
      EXPECT_EQ(printed, "") << c.ident;
    }
  }
}

TEST_F(InputRecordStore, RmidenHidesTheRecordsOfAnIdentifier) {
  read("ELASTIC 1 2\nNODE 1\nELASTIC 3 4\n");
  ASSERT_EQ(entry(nocc_, "ELASTIC"), 2);
  int ierr = 0;
  EXPECT_EQ(RMIDEN("ELASTIC", first_.data(), nocc_.data(), kInputRecordStorePrintUnit), 0);
  EXPECT_EQ(GTNOCC("ELASTIC", nocc_.data(), kInputRecordStorePrintUnit, ierr), 0);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(entry(first_, "ELASTIC"), 0);
  EXPECT_EQ(entry(last_, "ELASTIC"), kStart + 7);  // kept
  int pos = 0;
  GTNREC(slot_of("ELASTIC"), first_.data(), last_.data(), rwa_.data(), pos);
  EXPECT_EQ(pos, 0);
  EXPECT_EQ(words(kStart, 4), (std::vector<double>{163, 2, 1, 2}));  // the records stay
  EXPECT_EQ(print_file(), "");

  const auto before = nocc_;
  EXPECT_EQ(RMIDEN("DATE", first_.data(), nocc_.data(), kInputRecordStorePrintUnit), 0);
  EXPECT_EQ(print_file(), "");
  EXPECT_EQ(RMIDEN("XYZ", first_.data(), nocc_.data(), kInputRecordStorePrintUnit), -1);
  const std::string printed = print_file();
  EXPECT_EQ(printed.substr(printed.size() - 27), "\n  *** ERROR IN RMIDEN ***\n");
  EXPECT_EQ(nocc_, before);
}

// A store with records of NODE (slot 131) and BEAM (slot 132), among them a
// NODE record without values.
class RecordWalks : public InputRecordStore {
 protected:
  void SetUp() override {
    InputRecordStore::SetUp();
    read("NODE 5 1\nBEAM 5\nNODE 7\nNODE\nNODE 5 2\nNODE 4.6\n");
    read("CPROPAR 1\nNODE 131\n");
  }
  // Positions of the records: NODE S, BEAM S+4, NODE S+7, NODE S+10,
  // NODE S+12, NODE S+16, CPROPAR S+19, NODE S+22.
};

TEST_F(RecordWalks, FndrecFindsRecordsByTheirFirstValue) {
  struct Case {
    int slot, value, from, want;
  };
  const Case cases[] = {
      {131, 5, 0, kStart},
      {131, 5, kStart, kStart + 12},
      {131, 5, kStart + 12, kStart + 16},  // 4.6 is 5 to the nearest integer
      {131, 5, kStart + 16, 0},
      {131, 9, 0, 0},
      {131, 7, 0, kStart + 7},
      {131, 131, 0, kStart + 22},  // the record without values never matches
      {132, 5, 0, kStart + 4},
      {132, 5, kStart + 4, 0},
      {2, 5, 0, 0},                // a slot without records
      {0, 5, 0, 0},
      {1000, 5, 0, 0},
      {1001, 5, 0, 0},
      {131, 5, kStart + 22, 0},    // the slot's last record
  };
  for (const Case& c : cases) {
    int pos = c.from;
    FNDREC(c.slot, c.value, first_.data(), last_.data(), rwa_.data(), pos);
    EXPECT_EQ(pos, c.want) << c.slot << " " << c.value << " from " << c.from;
  }
}

TEST_F(RecordWalks, GtnrecStepsThroughTheRecordsOfOneSlot) {
  const auto walk = [&](int slot) {
    std::vector<int> got;
    int pos = 0;
    for (GTNREC(slot, first_.data(), last_.data(), rwa_.data(), pos); pos != 0;
         GTNREC(slot, first_.data(), last_.data(), rwa_.data(), pos)) {
      got.push_back(pos - kStart);
      if (got.size() > 20) break;
    }
    return got;
  };
  // Across the records of other slots, the record without values and both files.
  EXPECT_EQ(walk(131), (std::vector<int>{0, 7, 10, 12, 16, 22}));
  EXPECT_EQ(walk(132), (std::vector<int>{4}));
  EXPECT_EQ(walk(1), (std::vector<int>{19}));
  for (const int slot : {2, 0, -1, 1001}) EXPECT_EQ(walk(slot), std::vector<int>{}) << slot;
  // The value count of a record and its values follow its position.
  int pos = 0;
  GTNREC(131, first_.data(), last_.data(), rwa_.data(), pos);
  GTNREC(131, first_.data(), last_.data(), rwa_.data(), pos);
  EXPECT_EQ(rwa_[static_cast<std::size_t>(pos)], 1);
  EXPECT_EQ(rwa_[static_cast<std::size_t>(pos) + 1], 7);
}

// ------------------------------------------------------------------ date stamp

TEST(InputRecordStoreDate, DatintIsTheDateAsYyyymmdd) {
  struct Case {
    int year, month, day, want;
  };
  for (const Case c : {Case{2024, 3, 7, 20240307}, Case{1999, 12, 31, 19991231},
                       Case{99, 1, 2, 19990102}, Case{0, 6, 30, 19000630}}) {
    ClockReading r;
    r.year = c.year;
    r.month = c.month;
    r.day = c.day;
    clock_fix(r);
    EXPECT_EQ(DATINT(), c.want) << c.year;
  }
  clock_release();
}

}  // namespace
}  // namespace zanto

namespace zanto {
namespace {

// ---- Items the reader refuses or cuts, named with what was read -----------------

TEST_F(InputRecordStore, NonFiniteNumbersAreRefusedWithTheRecordAndTheValue) {
  read_file(std::string(ZANTO_FIXTURES) + "/input/not_finite_numbers.fem", 1, "bad.fem");
  EXPECT_EQ(ierr_, -2);
  // Neither value is stored: CPROPAR 1 3, CSAVE 2.
  EXPECT_EQ(words(kStart, 7), (std::vector<double>{1, 2, 1, 3, double(slot_of("CSAVE")), 1, 2}));
  const std::string expected =
      "\n  *** Not a finite number no 2    : 1E999\n"
      "      given under identificator   : CPROPAR \n"
      "      in line       2 of file bad.fem\n"
      "\n  *** Not a finite number no 1    : SQRT(-1)\n"
      "      given under identificator   : CSAVE   \n"
      "      in line       3 of file bad.fem\n";
  EXPECT_NE(terminal().find(expected), std::string::npos);
  EXPECT_NE(print_file().find(expected), std::string::npos);
}

TEST_F(InputRecordStore, ADivisionByZeroIsRefusedAsANumberThatIsNotFinite) {
  read("NODE     3  15.0/0  0.0  12.0\nNODE     4  0.0  0/0\n", 1, "s.fem");
  EXPECT_EQ(ierr_, -2);
  const std::string shown = print_file();
  EXPECT_NE(shown.find("\n  *** Not a finite number no 2    : 15.0/0\n"
                       "      given under identificator   : NODE    \n"
                       "      in line       1 of file s.fem\n"),
            std::string::npos)
      << shown;
  EXPECT_NE(shown.find("\n  *** Not a finite number no 3    : 0/0\n"
                       "      given under identificator   : NODE    \n"
                       "      in line       2 of file s.fem\n"),
            std::string::npos)
      << shown;
}

TEST_F(InputRecordStore, EveryValueKeepsTheLineAndFileItWasReadFrom) {
  // The HEAD record takes its two lines past the reader; they still count,
  // so the lines after it keep their numbers in the file.
  rdinpf_new_run();
  read("HEAD    a\n        b\n        c\nCPROPAR 1 2\n' note\n3\n\n4 5\nNODE 7\n", 1, "s.fem");
  ASSERT_EQ(ierr_, 0);
  const int cpropar = entry(first_, "CPROPAR");
  const int node = entry(first_, "NODE");
  struct Case {
    int pos, k, line;
  };
  const Case cases[] = {
      {cpropar, 0, 4}, {cpropar, 1, 4}, {cpropar, 2, 4}, {cpropar, 3, 6},
      {cpropar, 4, 8}, {cpropar, 5, 8}, {cpropar, 9, 8}, {node, 1, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.k);
    std::string file;
    int line = 0;
    ASSERT_TRUE(record_place(c.pos, c.k, file, line));
    EXPECT_EQ(file, "s.fem");
    EXPECT_EQ(line, c.line);
  }
  EXPECT_EQ(record_place_line(node, 1), "      in line       9 of file s.fem");
  EXPECT_EQ(record_place_line(node + 1, 1), "");  // no record there
  rdinpf_new_run();
  EXPECT_EQ(record_place_line(node, 1), "");  // a new run forgets the places
}

TEST_F(InputRecordStore, AnUnknownParameterLongerThanEightCharactersIsShownAsRead) {
  read_file(std::string(ZANTO_FIXTURES) + "/input/long_parameter.fem");
  EXPECT_EQ(ierr_, -1);
  const std::string shown = terminal();
  EXPECT_NE(shown.find("  *** Unknown parameter no 2      : 99999999\n"
                       "      given under identificator   : CPROPAR \n"
                       "      as read                     : 9999999999\n"),
            std::string::npos)
      << shown;
}

TEST_F(InputRecordStore, ALineLongerThanTheReaderIsReportedOncePerFileWithItsNumber) {
  const std::string file = std::string(ZANTO_FIXTURES) + "/input/line_too_long.fem";
  read_file(file);
  EXPECT_EQ(ierr_, 0);
  // Column 133 is not read: the record holds 1 2 only.
  EXPECT_EQ(words(kStart, 4), (std::vector<double>{1, 2, 1, 2}));
  const std::string warning =
      "\n *** WARNING: line       2 is longer than  132 characters; the rest of the line is not "
      "read\n";
  // The reader's messages go to the terminal while it reads a file.
  std::string printed = terminal();
  EXPECT_NE(printed.find(warning), std::string::npos) << printed;
  // Trailing blanks beyond the width (line 3) and the second long line are
  // not reported again; the next file is reported anew.
  EXPECT_EQ(printed.find("WARNING", printed.find(warning) + warning.size()), std::string::npos) << printed;
  read_file(file);
  EXPECT_NE(terminal().find(warning), std::string::npos);
}

}  // namespace
}  // namespace zanto
