// The special data of the riser load type 5 generated from the Vuxel
// coefficient file: header words and offsets, the coefficient table in
// (line, value, cylinder) order, the block records and the BOU block, and
// the file kept from the sizing read for the records' "INIT".
#include "loads/hydro/vuxel_coefficient_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "loads/waves/load_type_common.h"
#include "platform/units.h"
#include "support/print_file.h"

namespace fs = std::filesystem;

namespace zanto {
namespace {

constexpr int kVuxelPrint = 32;
constexpr int kVuxelWave1 = 41;

// The value of line l, column k of cylinder c (over all blocks) in the files
// written below: every entry of the table is different.
double entry(int l, int k, int c) { return 1000.0 * c + 100.0 * k + l; }

// Two blocks of 3 cylinders, 12 lines of 5 numbers each.
std::string two_block_file(const std::string& coeff1, const std::string& coeff2,
                           const std::string& tail) {
  std::ostringstream f;
  f << "' two blocks\n";
  int c = 0;
  for (int b = 1; b <= 2; ++b) {
    f << (b == 1 ? coeff1 : coeff2) << "\n";
    for (int cb = 1; cb <= 3; ++cb) {
      ++c;
      f << "CYLINDER " << cb << "\n";
      for (int l = 1; l <= 12; ++l) {
        for (int k = 1; k <= 5; ++k) f << entry(l, k, c) << (k < 5 ? " " : "\n");
      }
    }
  }
  f << tail;
  return f.str();
}

class VuxelCoefficientFile : public ::testing::Test {
 protected:
  void SetUp() override {
    static int counter = 0;
    dir_ = fs::temp_directory_path() /
           ("zanto_vcf_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
    fs::create_directories(dir_);
    set_terminal_streams(&in_, &out_);
    OpenSpec s;
    s.file = (dir_ / "print.out").string();
    ASSERT_EQ(unit_open(kVuxelPrint, s), 0);
    load_type_forget_kept();
    // LTI, LTO, LWAVE1..3, NEL
    ctx_ = {5, 6, kVuxelWave1, 42, 43, 100, 0, 0, 0, 0};
  }
  void TearDown() override {
    set_terminal_streams(nullptr, nullptr);
    units_close_all();
    load_type_forget_kept();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::string write(const std::string& name, const std::string& text) {
    const std::string file = (dir_ / name).string();
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }
  // SIZE with the file named on the terminal (no file beside the program).
  int size_with(const std::string& file) {
    in_.clear();
    in_.str(file + "\n");
    double w[10] = {5};
    int size = -1;
    LOAI05(w, "SIZE", size, ctx_.data(), kVuxelPrint, ierr_);
    return size;
  }
  std::string terminal() {
    unit_flush(kUnitTerminalOut);
    std::string s = out_.str();
    out_.str("");
    return s;
  }
  std::string print_file() { return print_file_since(kVuxelPrint, dir_ / "print.out", seen_); }

  fs::path dir_;
  std::istringstream in_;
  std::ostringstream out_;
  std::size_t seen_ = 0;
  std::vector<std::int32_t> ctx_;
  int ierr_ = 0;
};

TEST_F(VuxelCoefficientFile, InitWritesHeaderTableBlocksAndBoundaries) {
  const std::string file = write(
      "riser.hdb", two_block_file("COEFF 1.5 STRAKE", "COEFF 0.5 STRAKE", "BOUNDS 1 2 3 4 5 6\n"));
  // nLin 12, nv 5, nCyl 6, nBlk 2, nb 3, N 100: h = 1001/2 + 1 = 501,
  // m = 360 + 3000 + 2 * 501 + 20 + 6 + 20 = 4408, also the size of "SIZE".
  EXPECT_EQ(size_with(file), 4408);
  ASSERT_EQ(ierr_, 0);
  EXPECT_EQ(vuxel_special_words(100), 4408);

  // The record: type 5, W(8) = 0 pairs, so the special data start at j = 9.
  std::vector<double> w(9 + 4408 + 5, -7.0);
  w[0] = 5;
  w[7] = 0;
  int size = -1;
  LOAI05(w.data(), "INIT", size, ctx_.data(), kVuxelPrint, ierr_);
  ASSERT_EQ(ierr_, 0) << print_file();
  EXPECT_NE(terminal().find("Special Data generated for Vuxel Loading\n"), std::string::npos);
  const int j = 9;
  auto item = [&](int i) { return w[static_cast<std::size_t>(i - 1)]; };
  // o3 = 21 + 360, o4 = o3 + 3000, o5 = o4 + 501, o6 = o5 + 501, o7 = o6 + 20,
  // o8 = o7 + 1 + 6.
  const double head[20] = {4408, 11,  21,  381, 3381, 3882, 4383, 4403, 4410, 4410,
                           kVuxelWave1, 42, 43, 100, 12, 5, 6, 0.1, 2, 0};
  for (int i = 0; i < 20; ++i) EXPECT_EQ(item(j + i), head[i]) << "item j + " << i;
  // Offset o names item j + o - 1: the table T(line, value, cylinder).
  int wrong = 0;
  for (int c = 1; c <= 6; ++c) {
    for (int k = 1; k <= 5; ++k) {
      for (int l = 1; l <= 12; ++l) {
        const int o = 21 + (l - 1) + 12 * ((k - 1) + 5 * (c - 1));
        if (item(j + o - 1) != entry(l, k, c)) ++wrong;
      }
    }
  }
  EXPECT_EQ(wrong, 0);
  // The elements' words are not written.
  EXPECT_EQ(item(j + 381 - 1), -7.0);
  // Block records: 1.5 with its strake flag; 0.5 becomes 1.0 without one.
  const int o6 = 4383, o7 = 4403;
  const double b1[4] = {1.5, 1, 12, 3}, b2[4] = {1.0, 0, 12, 3};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(item(j + o6 - 1 + i), b1[i]) << "block 1 word " << i + 1;
    EXPECT_EQ(item(j + o6 + 9 + i), b2[i]) << "block 2 word " << i + 1;
  }
  const double bou[7] = {3, 1, 2, 3, 4, 5, 6};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(item(j + o7 - 1 + i), bou[i]);
  // Nothing beyond item j + m.
  EXPECT_EQ(item(j + 4408 + 1), -7.0);
}

TEST_F(VuxelCoefficientFile, CoeffWithoutValueAndTheSizeWithoutBoundaries) {
  const std::string file = write("riser.hdb", two_block_file("COEFF", "COEFF 2.0", ""));
  // With 100 elements and nb = 0: 360 + 3000 + 2 * 501 + 20 + 0 + 20 = 4402.
  EXPECT_EQ(size_with(file), 4402);
  EXPECT_NE(terminal().find("\nRequired special Data space for Wave Load   5:   4402\n"),
            std::string::npos);
  std::vector<double> w(9 + 4402, 0.0);
  w[0] = 5;
  int size = -1;
  LOAI05(w.data(), "INIT", size, ctx_.data(), kVuxelPrint, ierr_);
  ASSERT_EQ(ierr_, 0);
  EXPECT_EQ(w[8], 4402);
  const int o6 = 21 + 360 + 3000 + 2 * 501, o7 = o6 + 20;
  EXPECT_EQ(w[8 + o6 - 1], 1.0);   // no value: 1.0
  EXPECT_EQ(w[8 + o6], 0.0);       // no strake
  EXPECT_EQ(w[8 + o6 + 9], 2.0);   // the second block keeps its 2.0
  EXPECT_EQ(w[8 + o7 - 1], 0.0);   // nb
}

TEST_F(VuxelCoefficientFile, TheSizedFileServesEveryRecord) {
  const std::string a = write("a.hdb", two_block_file("COEFF", "COEFF", ""));
  const std::string b = write("b.hdb", two_block_file("COEFF", "COEFF", "BOU 1 2\n"));
  double w[10] = {5};
  int size = -1;
  // "INIT" without a sizing read.
  LOAI05(w, "INIT", size, ctx_.data(), kVuxelPrint, ierr_);
  EXPECT_EQ(ierr_, -1);
  EXPECT_EQ(print_file(), "*** ERROR IN LOAI05 ***\nSpecial data space of the record not sized\n");
  EXPECT_EQ(vuxel_special_words(100), -1);

  ierr_ = 0;
  EXPECT_EQ(size_with(a), 4402);
  EXPECT_EQ(size_with(a), 4402);  // a second record on the same file
  ASSERT_EQ(ierr_, 0);
  // A record naming another file would need other counts: refused.
  EXPECT_EQ(size_with(b), 0);
  EXPECT_EQ(ierr_, -1);
  EXPECT_EQ(print_file(), "*** ERROR IN LOAI05 ***\n"
                          "Vuxel Coefficients File differs from an earlier record's: " + b + "\n");

  // Another load type has taken LWAVE1 since: "INIT" reads the kept file.
  OpenSpec s;
  s.file = b;
  s.status = OpenStatus::Old;
  ASSERT_EQ(unit_open(kVuxelWave1, s), 0);
  std::vector<double> rec(9 + 4402, 0.0);
  rec[0] = 5;
  ierr_ = 0;
  LOAI05(rec.data(), "INIT", size, ctx_.data(), kVuxelPrint, ierr_);
  EXPECT_EQ(ierr_, 0) << print_file();
  EXPECT_EQ(rec[8 + 20], entry(1, 1, 1));
}

TEST_F(VuxelCoefficientFile, AMissingOrDamagedFileIsRefusedByName) {
  // No file beside the program; the name answered on the terminal. The
  // print file names the file that could not serve, and the status falls.
  struct Case {
    const char* what;
    const char* text;  // nullptr: the file does not exist
    std::string printed;
  };
  const Case cases[] = {
      {"missing, and no further answer", nullptr,
       "Vuxel Coefficients File could not be opened: "},
      {"empty", "", "Vuxel Coefficients File holds no coefficient table: "},
      {"words only", "' a note\nCOEFF 1.0\nBOUNDARY 0 3 100 3\n",
       "Vuxel Coefficients File holds no coefficient table: "},
      {"a cylinder without data lines", "COEFF\nCYL 1\n",
       "Vuxel Coefficients File holds no coefficient table: "},
      {"a line of another length", "COEFF\nCYL 1\n1 2 3\n4 5\n",
       "Vuxel Coefficients File is inconsistent: "},
      {"lines of one value", "COEFF\nCYL 1\n1\n2\nCYL 2\n3\n4\n",
       "Vuxel Coefficients File lines hold no position x/D, y/D: "},
  };
  for (const Case& c : cases) {
    load_type_forget_kept();
    ierr_ = 0;
    const std::string file = c.text != nullptr ? write("damaged.hdb", c.text)
                                               : (dir_ / "nothere.hdb").string();
    if (c.text == nullptr) fs::remove(file);
    EXPECT_EQ(size_with(file), 0) << c.what;
    EXPECT_EQ(ierr_, -1) << c.what;
    EXPECT_EQ(print_file(), "*** ERROR IN LOAI05 ***\n" + c.printed + file + "\n") << c.what;
    if (c.text == nullptr) {
      EXPECT_NE(terminal().find("*** ERROR Opening File: " + file + "\n      Try once more !\n"),
                std::string::npos);
    }
    terminal();
  }
}

TEST_F(VuxelCoefficientFile, InitRefusesAFileLargerThanSizedAndDataBeforeACylinder) {
  // Sized with 2 lines per cylinder; the file then holds a third line.
  const std::string file = write("small.hdb", "COEFF\nCYL 1\n1 2\n3 4\n");
  EXPECT_EQ(size_with(file), 4 + 3000 + 2 * 501 + 10 + 20);
  ASSERT_EQ(ierr_, 0);
  write("small.hdb", "COEFF\nCYL 1\n1 2\n3 4\n5 6\n");
  std::vector<double> w(9 + 5000, 0.0);
  w[0] = 5;
  int size = -1;
  terminal();
  LOAI05(w.data(), "INIT", size, ctx_.data(), kVuxelPrint, ierr_);
  EXPECT_EQ(ierr_, -1);
  EXPECT_EQ(terminal(),
            "*** ERROR IN LOAI05a ***\nInconsistent Data \n Cylinder no    :      1\n"
            " Line     no    :      3\n");
  EXPECT_EQ(print_file(), "*** ERROR IN LOAI05 ***\n");

  // A data line before any cylinder has no place in the table.
  load_type_forget_kept();
  ierr_ = 0;
  const std::string early = write("early.hdb", "COEFF\n1 2\nCYL 1\n1 2\n");
  EXPECT_EQ(size_with(early), 0);
  EXPECT_EQ(ierr_, -1);
  EXPECT_NE(terminal().find("Inconsistent Data \n Cylinder no    :      0\n Line     no    :      1\n"),
            std::string::npos);
}

}  // namespace
}  // namespace zanto
