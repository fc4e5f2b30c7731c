// The record readers and the input-record store on damaged input: random
// bytes, over-long lines and over-long numbers. Nothing may crash or write
// outside its arrays, and every failure the status counts is a message.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "base/process_records.h"
#include "input/free_format_reader.h"
#include "input/identifier_vocabulary.h"
#include "input/input_record_store.h"
#include "input/input_record_walk.h"
#include "input/record_readers.h"
#include "platform/units.h"

namespace fs = std::filesystem;

namespace zanto {
namespace {

constexpr int kInputRobustnessInUnit = 31;
constexpr int kInputRobustnessStart = 11;

// Number of times `what` occurs in `text`.
int occurrences(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
  return n;
}

// A few hundred lines of random bytes (fixed seed), some behind a known
// identifier, some of number-like tokens, and a few lines far longer than
// any line the reader keeps.
std::string damaged_input() {
  std::mt19937 gen(20240611u);
  const auto next = [&](unsigned n) { return static_cast<unsigned>(gen() % n); };
  std::vector<std::string_view> idents;
  for (const std::string_view id : kIdentifierTable) {
    if (id[0] >= 'A' && id[0] <= 'Z') idents.push_back(id);
  }
  const std::string tokens = "0123456789+-*/.E(),PISNCOQRT !'#%";
  std::string text;
  for (int line = 0; line < 400; ++line) {
    if (line % 4 == 0) text += std::string(idents[next(static_cast<unsigned>(idents.size()))]) + " ";
    const unsigned len = next(220);
    for (unsigned k = 0; k < len; ++k) {
      char c = line % 7 == 0 ? tokens[next(static_cast<unsigned>(tokens.size()))]
                             : static_cast<char>(next(256));
      if (c == '\n') c = ' ';
      text += c;
    }
    text += line % 11 == 0 ? "\r\n" : "\n";
  }
  // Over-long lines: random bytes, one huge number, a record of many values.
  for (const unsigned len : {2049u, 4100u, 9000u}) {
    for (unsigned k = 0; k < len; ++k) {
      const char c = static_cast<char>(next(256));
      text += c == '\n' ? 'x' : c;
    }
    text += "\n";
  }
  text += "NODE " + std::string(3000, '9') + "\n";
  text += std::string(3000, '7') + "\n";
  text += "CPROPAR";
  for (int k = 0; k < 1500; ++k) text += " " + std::to_string(k);
  text += "\nNODE 1 2 3\n";
  return text;
}

class InputRobustness : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("zanto_rob_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    file_ = (dir_ / "damaged.fem").string();
    std::ofstream(file_, std::ios::binary) << damaged_input();
    set_terminal_streams(nullptr, &out_);
  }
  void TearDown() override {
    set_terminal_streams(nullptr, nullptr);
    units_close_all();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  void open_input() {
    OpenSpec s;
    s.file = file_;
    s.status = OpenStatus::Old;
    ASSERT_EQ(unit_open(kInputRobustnessInUnit, s), 0);
  }
  std::string terminal() {
    unit_flush(kUnitTerminalOut);
    std::string s = out_.str();
    out_.str("");
    return s;
  }

  fs::path dir_;
  std::string file_;
  std::ostringstream out_;
};

TEST_F(InputRobustness, StoreKeepsItsLayoutAndReportsEveryFailure) {
  // A roomy store, and one that fills up part way through the file.
  for (const std::size_t size : {std::size_t{200000}, std::size_t{kInputRobustnessStart + 120}}) {
    std::vector<double> rwa(size + 64, -1.0);  // the words after the view are a guard
    std::array<std::int32_t, kIdentifierTableSize> nocc{}, first{}, last{};
    int pos = kInputRobustnessStart;
    int nlines = 0;
    int ierr = 0;
    rdinpf_new_run();
    open_input();
    RDINPF("damaged.fem", nocc.data(), first.data(), last.data(), pos,
           std::span<double>(rwa.data(), size), 0, nlines, 6, -1, kInputRobustnessInUnit, ierr);
    unit_close(kInputRobustnessInUnit);
    const std::string shown = terminal();

    // Every lowering of the status has its message.
    const int full = occurrences(shown, "  *** ERROR IN RDINPF ***");
    EXPECT_EQ(-ierr, occurrences(shown, "  *** Unknown parameter no") + full) << size;
    EXPECT_EQ(full, size < 1000 ? 1 : 0) << pos;
    EXPECT_GT(occurrences(shown, "  *** Unknown identificator: "), 0);
    for (std::size_t k = size; k < rwa.size(); ++k) ASSERT_EQ(rwa[k], -1.0) << size;

    // The store is a chain of whole records up to the end marker at the
    // returned position, and the tables agree with it.
    std::map<int, std::vector<int>> positions;
    int p = kInputRobustnessStart;
    while (p < pos) {
      const double slot = rwa[static_cast<std::size_t>(p - 1)];
      const double n = rwa[static_cast<std::size_t>(p)];
      ASSERT_TRUE(slot >= 1 && slot <= kIdentifierSlots && slot == static_cast<int>(slot)) << p;
      ASSERT_TRUE(n >= 0 && n == static_cast<int>(n)) << p;
      positions[static_cast<int>(slot)].push_back(p);
      p += static_cast<int>(n) + 2;
    }
    ASSERT_EQ(p, pos);
    EXPECT_EQ(rwa[static_cast<std::size_t>(pos - 1)], 0.0);
    EXPECT_EQ(rwa[static_cast<std::size_t>(pos)], 0.0);
    EXPECT_GT(positions.size(), 10u);
    for (int slot = 1; slot <= kIdentifierTableSize; ++slot) {
      const auto it = positions.find(slot);
      const std::size_t e = static_cast<std::size_t>(slot - 1);
      if (it == positions.end()) {
        ASSERT_EQ(nocc[e] + first[e] + last[e], 0) << slot;
        continue;
      }
      EXPECT_EQ(nocc[e], static_cast<int>(it->second.size())) << slot;
      EXPECT_EQ(first[e], it->second.front()) << slot;
      EXPECT_EQ(last[e], it->second.back()) << slot;
      // The walk visits exactly these records.
      std::vector<int> walked;
      int w = 0;
      for (GTNREC(slot, first.data(), last.data(), rwa.data(), w); w != 0 && walked.size() <= it->second.size();
           GTNREC(slot, first.data(), last.data(), rwa.data(), w)) {
        walked.push_back(w);
      }
      EXPECT_EQ(walked, it->second) << slot;
    }
    // The echo print goes through the whole store.
    int status = 5;
    PRICTR(std::span<const double>(rwa.data(), size).subspan(kInputRobustnessStart - 1), 6, status);
    EXPECT_EQ(status, 0);
    terminal();
  }
}

TEST_F(InputRobustness, RecordReadersEndEveryRecordAndReportEveryFailure) {
  open_input();
  int ierr = 0;
  INIFII(kInputRobustnessInUnit, 6, ierr);
  ASSERT_EQ(ierr, 0);
  std::vector<int> itype(6);
  std::vector<double> rval(6);
  std::vector<std::string> cval(6, std::string(12, ' '));
  std::string cnext(8, ' ');

  // One line at a time, to the end of the input.
  int records = 0;
  for (int npar = 0; npar != -1 && records < 100000; ++records) {
    RDMIX(npar, itype, rval, cval, kInputRobustnessInUnit, 6, ierr);
    ASSERT_LE(npar, 6);
  }
  EXPECT_GT(records, 300);

  // Multi-line records and command records, until the end of the input.
  for (const int mode : {0, 1, 2}) {
    FIIREW();
    FIISET(0, 13);
    int calls = 0;
    while (!FIIEOF() && ++calls < 100000) {
      int npar = calls % 9 - 4;
      if (mode == 0) {
        GEN_RDMIX(npar, itype, rval, cval, cnext, 6, ierr);
      } else if (mode == 1) {
        GEN_RDMIX_32(npar, itype, rval, cval, cnext, 6, ierr);
      } else {
        CMD_RDMIX(npar, itype, rval, cval, "CTR", 6, ierr);
      }
      ASSERT_LE(npar, 6);
    }
    EXPECT_LT(calls, 100000) << mode;
  }

  // Keyword searches run to the end quietly, forwards and backwards.
  for (const char* mode : {"Forw", "Back"}) {
    FIIREW();
    for (const char* key : {"NODE", "BEGIN", "ZZZZ"}) {
      int nchar = 4;
      FIIFND(key, nchar, mode, 6, ierr);
      nchar = 3;
      FIIBEG(key, nchar, mode, 6, ierr);
    }
  }
  const std::string shown = terminal();
  EXPECT_GT(occurrences(shown, "*** Max Par Exceeded. Current Max is:"), 0);
  EXPECT_EQ(-ierr, occurrences(shown, "*** ERROR IN "));
}

}  // namespace
}  // namespace zanto
