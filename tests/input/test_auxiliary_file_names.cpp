// Auxiliary file names from FILENAME lines of the model files, their
// environment references, and the line-scanning services.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/message_store.h"
#include "input/auxiliary_file_names.h"
#include "platform/fixed_text.h"
#include "platform/text_conversion.h"
#include "platform/units.h"
#include "support/print_file.h"

namespace zanto {
namespace {

constexpr int kSearchUnit = 41;

class AuxiliaryFileNames : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("zanto_aux_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    OpenSpec s;
    s.file = (dir_ / "print.out").string();
    ASSERT_EQ(unit_open(kUnitPrint, s), 0);
  }
  void TearDown() override {
    unit_close(kUnitPrint);
    std::filesystem::remove_all(dir_);
  }
  // Writes the file and returns its full name.
  std::string file(const std::string& name, const std::string& text) {
    std::ofstream((dir_ / name).string(), std::ios::binary) << text;
    return (dir_ / name).string();
  }
  // The three names as character codes (256 a name).
  std::vector<std::int32_t> names(const std::vector<std::string>& list) {
    std::vector<std::int32_t> codes(3 * kAuxFileNameLength, 0);
    for (std::size_t i = 0; i < list.size(); ++i)
      CH2WRD(list[i], codes.data() + i * kAuxFileNameLength, static_cast<int>(list[i].size()));
    return codes;
  }
  // The answer to the key (trimmed) and the status.
  std::string search(const std::vector<std::string>& list, const std::string& key, int& ierr) {
    const std::vector<std::int32_t> codes = names(list);
    std::string found;
    ierr = 0;
    std::int32_t msg = kUnitPrint;
    INP_0200(codes.data(), kSearchUnit, key, found, &msg, ierr);
    EXPECT_FALSE(unit_is_open(kSearchUnit));
    EXPECT_EQ(found.size(), static_cast<std::size_t>(kAuxFileNameLength));
    return std::string(trim_right(found));
  }
  std::string printed() { return print_file_since(kUnitPrint, dir_ / "print.out", seen_); }

  std::filesystem::path dir_;
  std::size_t seen_ = 0;
};

TEST_F(AuxiliaryFileNames, FileNameLinesOfTheModelFiles) {
  const std::string model = file("model.fem", "NODE 1 0 0 0\n! FILENAME Grid commented.gwf\n");
  const std::string loads = file(
      "loads.fem",
      "ELEM 1\n"
      "FILENAME Grid\n"                     // no third token: passed over
      "FILENAME Wind 1.5\n"                 // a number does not answer
      "filename Control ctrl.txt ' note\n"  // upper-cased key word
      "FILENAME Grid waves.gwf ! grid waves\n"
      "FILENAME Drag drag.dat\n");
  const std::string upper = file("other.FEM", "FILENAME Spec spectrum.dat\n");
  struct Case {
    std::vector<std::string> list;
    const char* key;
    const char* answer;
  } const cases[] = {
      {{model, loads, ""}, "Grid", "waves.gwf"},
      {{model, loads, ""}, "grid waves", "waves.gwf"},  // four characters compared
      {{model, loads, ""}, "Drag", "drag.dat"},
      {{model, loads, ""}, "Control", "ctrl.txt"},
      {{model, loads, ""}, "Wind", ""},
      {{model, loads, ""}, "", ""},
      // A file whose name ends in upper-case FEM is not searched.
      {{upper, loads, ""}, "Spec", ""},
      {{loads, model, upper}, "Spec", ""},
  };
  for (const Case& c : cases) {
    int ierr = 0;
    EXPECT_EQ(search(c.list, c.key, ierr), c.answer) << c.key;
    EXPECT_EQ(ierr, 0) << c.key;
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(AuxiliaryFileNames, AFileThatCannotBeOpenedFails) {
  int ierr = 0;
  EXPECT_EQ(search({(dir_ / "missing.fem").string(), "", ""}, "Grid", ierr), "");
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(), "*** ERROR IN INP_0200 ***\n");
}

TEST_F(AuxiliaryFileNames, EnvironmentReferences) {
  ::setenv("ZANTO_AUX_DATA", "C:\\proj", 1);
  ::unsetenv("ZANTO_AUX_UNSET");
  const std::string head = "*** ERROR IN INP_0221 ***\n";
  struct Case {
    const char* in;
    const char* out;
    int status;
    std::string message;
  } const cases[] = {
      {"$(ZANTO_AUX_DATA)/wave/grid.bin", "C:\\proj/wave/grid.bin", 0, ""},
      {"$(ZANTO_AUX_DATA)\\grid.bin", "C:\\proj\\grid.bin", 0, ""},
      {"waves.gwf", "waves.gwf", 0, ""},
      // An unset variable or a reference without parentheses would point
      // at the root: refused.
      {"$(ZANTO_AUX_UNSET)/wave/grid.bin", "", -1, head},
      {"$ZANTO_AUX_DATA/grid.bin", "", -1, head},
      {"$(ZANTO_AUX_DATA)", "", -1, head},
      {"   ", "", -1, head},
      {"model$1.fem", "", -1, head + "Illegal File Name        : model$1.fem\n"},
  };
  for (const Case& c : cases) {
    std::string out;
    int ierr = 0;
    std::int32_t msg = kUnitPrint;
    INP_0221(c.in, out, &msg, ierr);
    EXPECT_EQ(ierr, c.status) << c.in;
    EXPECT_EQ(trim_right(out), c.out) << c.in;
    EXPECT_EQ(printed(), c.message) << c.in;
  }
  // The misplaced "$" lowers the status by one; a long name shows 203
  // characters.
  std::string out;
  int ierr = -2;
  std::int32_t msg = kUnitPrint;
  const std::string longname = std::string(230, 'a') + "$x";
  INP_0221(longname, out, &msg, ierr);
  EXPECT_EQ(ierr, -3);
  EXPECT_EQ(printed(), head + "Illegal File Name        : " + std::string(203, 'a') + "\n");
}

TEST(LineScanning, TokenClasses) {
  struct Case {
    const char* token;
    int cls;
    double value;
  } const cases[] = {
      {"0", 1, 0.0},        {"120", 1, 120.0},     {"1.5", 2, 1.5},      {"-5", 2, -5.0},
      {"+5", 2, 5.0},       {".5", 2, 0.5},        {"12.", 2, 12.0},     {"1E5", 2, 1e5},
      {"2.5e-3", 2, 2.5e-3}, {"-1.0E+09", 2, -1e9}, {"1.2.3", 3, 0.0},    {"E5", 3, 0.0},
      {"e", 3, 0.0},        {"12+3", 3, 0.0},      {"1-2", 3, 0.0},      {"+", 3, 0.0},
      {"---", 3, 0.0},      {"--5", 3, 0.0},       {"+-1.", 3, 0.0},     {"1+2+3+4", 3, 0.0},
      {"abc", 3, 0.0},      {"1.5x", 3, 0.0},      {"waves.gwf", 3, 0.0},
      // Forms beyond the rules: a lone point and an exponent letter without
      // digits are text, as is a sign in the middle of a mantissa.
      {".", 3, 0.0},        {"1E", 3, 0.0},        {"1.5E+", 3, 0.0},    {"-.E2", 3, 0.0},
      {"1.5-3", 3, 0.0},    {"1E5E6", 3, 0.0},
  };
  for (const Case& c : cases) {
    int cls = 0;
    double value = -7.0;
    TOKTYP(c.token, cls, value);
    EXPECT_EQ(cls, c.cls) << c.token;
    EXPECT_DOUBLE_EQ(value, c.value) << c.token;
  }
}

TEST(LineScanning, SplittingTrimmingAndTabs) {
  std::string line = "FILENAME Grid 42 waves.gwf ' comment";
  TRMLIN(line, static_cast<int>(line.size()));
  EXPECT_EQ(trim_right(line), "FILENAME Grid 42 waves.gwf");
  std::string blank(10, ' ');
  TRMLIN(blank, 10);
  EXPECT_EQ(blank, std::string(10, ' '));

  std::string word;
  WRDLIN(word, 6, "   FILENAME Grid", 16);
  EXPECT_EQ(word, "FILENA");
  WRDLIN(word, 6, "  ab c", 6);
  EXPECT_EQ(word, "ab    ");

  int count = 0, ierr = 0;
  int classes[kLineTokenCapacity] = {};
  double numbers[kLineTokenCapacity] = {};
  std::string texts[kLineTokenCapacity];
  NUMLIN(count, classes, numbers, texts, 6, line, static_cast<int>(line.size()), ierr);
  ASSERT_EQ(count, 4);
  EXPECT_EQ(classes[0], 3);
  EXPECT_EQ(texts[0], "FILENA");
  EXPECT_EQ(texts[1], "Grid  ");
  EXPECT_EQ(classes[2], 1);
  EXPECT_EQ(numbers[2], 42.0);
  EXPECT_EQ(texts[3], "waves.");
  EXPECT_EQ(ierr, 0);

  // More tokens than the caller's arrays hold: a negative count.
  std::string many;
  for (int k = 0; k <= kLineTokenCapacity; ++k) many += " 1";
  NUMLIN(count, classes, numbers, texts, 6, many, static_cast<int>(many.size()), ierr);
  EXPECT_EQ(count, -1);
  EXPECT_EQ(ierr, 0);

  std::string tabbed = "A\tB   ";
  int used = 6;
  TAB2BL(tabbed, 6, used);
  EXPECT_EQ(tabbed, "A B   ");
  EXPECT_EQ(used, 3);
  // Only the used part is searched for tabs.
  std::string late = "A \tB";
  used = 2;
  TAB2BL(late, 4, used);
  EXPECT_EQ(late, "A \tB");
  EXPECT_EQ(used, 4);
}

TEST(LineScanning, Digits) {
  for (char c = '0'; c <= '9'; ++c) EXPECT_TRUE(ISDIGT(c)) << c;
  for (char c : std::string(" aE+-./:")) EXPECT_FALSE(ISDIGT(c)) << c;
}

}  // namespace
}  // namespace zanto
