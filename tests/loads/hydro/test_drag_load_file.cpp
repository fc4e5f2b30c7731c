// The drag-load file of line segments read into a drag store: parameter
// lines, heading, segments, their force series and supports, the derived
// fluid acceleration, and the refused records.
#include "loads/hydro/drag_load_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "platform/units.h"
#include "support/print_file.h"
#include "support/terminal_capture.h"

namespace fs = std::filesystem;

namespace zanto {
namespace {

constexpr int kPrint = 32, kFile = 41;

class DragLoadFile : public TerminalTest {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("zanto_dlf_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    OpenSpec s;
    s.file = (dir_ / "print.out").string();
    ASSERT_EQ(unit_open(kPrint, s), 0);
  }
  void TearDown() override {
    units_close_all();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  // Reads `text` as a drag-load file into the store; the status.
  int read(const std::string& text) {
    const fs::path path = dir_ / "drag.dat";
    std::ofstream(path) << text;
    OpenSpec s;
    s.file = path.string();
    s.status = OpenStatus::Old;
    EXPECT_EQ(unit_open(kFile, s), 0);
    store_.assign(20000, 0.0);
    int ierr = 0;
    LOA_1230(iw(), store_.data(), static_cast<int>(store_.size()), kFile, kPrint, ierr);
    return ierr;
  }
  std::int32_t* iw() { return reinterpret_cast<std::int32_t*>(store_.data()); }
  int ipar(std::string_view name) {
    std::int32_t st = 0;
    int e = 0;
    return GTSTRU(int_array_at(iw(), "MSTRU", kPrint, st), name, kPrint, e);
  }
  double rpar(std::string_view name) {
    std::int32_t st = 0;
    int e = 0;
    return GTTSTR(int_array_at(iw(), "MSTRU", kPrint, st), name, kPrint, e);
  }
  const double* reals(std::string_view name) {
    std::int32_t st = 0;
    return real_array_at(iw(), store_.data(), name, kPrint, st);
  }
  std::string print_out() { return print_file_since(kPrint, dir_ / "print.out", seen_); }

  fs::path dir_;
  std::size_t seen_ = 0;
  std::vector<double> store_;
};

// Two segments of eight values per step, one of them given 15 values only,
// and a third segment shorter than xLSegMin.
const char* const kFile1 =
    "nSegm 40\n"
    "MxStep 3\n"
    "xLSegMin 0.5\n"
    "nSupport 4\n"
    "BEGINDRAGDATA\n"
    "LINESEGM 7 0 0 0 1 0 0\n"
    "LINESEGM 9 1 0 0 1 2 0\n"
    "LINESEGM 3 5 5 5 5 5 5.2\n"
    "DRAGLOAD 7 0.0 1 2 3 0 0 0 1025 2.0 4 6 8 1 -2 4 1000\n"
    "DRAGLOAD 9 0.0 5 5 5 0 0 0 1000 1.0 6 6 6 2 0 0\n"
    "DRAGLOAD 3 0.0 9 9 9 9 9 9 9\n"
    "SUPPORT 9 11.5 12.5\n"
    "ENDDRAGDATA\n";

TEST_F(DragLoadFile, SegmentsSeriesAndParametersOfAFileWithoutHeading) {
  ASSERT_EQ(read(kFile1), 0) << print_out();
  // Parameter lines: an I..N name is an integer, another name a real.
  EXPECT_EQ(ipar("nSegm"), 2);  // capacity 40 replaced by the count read
  EXPECT_DOUBLE_EQ(rpar("xLSegMin"), 0.5);
  EXPECT_EQ(ipar("MxDragPr"), 8);
  EXPECT_EQ(ipar("nSupport"), 1);
  EXPECT_EQ(ipar("LINESEGM"), 3);  // the last LINESEGM record's id, read by nothing

  // No HEADING: the heading is blank, stored as an empty text (no codes).
  std::int32_t st = 0;
  const std::int32_t* head = int_array_at(iw(), "ICHEAD01", kPrint, st);
  ASSERT_EQ(st, 0);
  for (int k = 0; k < 80; ++k) EXPECT_EQ(head[k], 0) << k;

  const std::int32_t* ids = int_array_at(iw(), "MSEGMID", kPrint, st);
  EXPECT_EQ(ids[0], 7);
  EXPECT_EQ(ids[1], 9);
  const double* seg = reals("SEGMDATA");
  EXPECT_EQ(seg[8 + 4], 2.0);  // y2 of segment 9

  // 16 values after the id: two steps; 15 values: two steps, the last 0.
  const double* drag = reals("DRAGDATA");
  const int per = 8 * 3;
  EXPECT_EQ(drag[8 + 0], 2.0);
  EXPECT_EQ(drag[8 + 7], 1000.0);
  EXPECT_EQ(drag[16], 0.0);  // no third step
  EXPECT_EQ(drag[per + 8 + 4], 2.0);
  EXPECT_EQ(drag[per + 8 + 7], 0.0);

  // Acceleration: (v2 - v1) / (t2 - t1) = (1, -2, 4) / 2 for segment 7;
  // 0 at step 1 and at step 3, whose time difference is not positive.
  const double* acc = reals("ACCFIELD");
  const double want[9] = {0, 0, 0, 0.5, -1.0, 2.0, 0, 0, 0};
  for (int k = 0; k < 9; ++k) EXPECT_DOUBLE_EQ(acc[k], want[k]) << k;
  EXPECT_DOUBLE_EQ(acc[9 + 3], 2.0);  // segment 9: (2 - 0) / 1

  const double* supp = reals("SUPPDATA");
  EXPECT_EQ(supp[0], 9.0);
  EXPECT_EQ(supp[2], 12.5);

  const std::string out = printed();
  EXPECT_NE(out.find(" Skipping Segm shorter than:     0.50000\n\n\n"), std::string::npos) << out;
  EXPECT_NE(out.find(" Skipping Segm:       3     0.20000\n"), std::string::npos) << out;
  EXPECT_NE(print_out().find(" Skipping Segm:       3     0.20000\n"), std::string::npos);
}

TEST_F(DragLoadFile, HeadingValuesBecomeOneText) {
  ASSERT_EQ(read("nSegm 1\nMxStep 1\n"
                 "BEGINHEADING\n"
                 "Jacket   drag case 12 at 0.5\n"
                 "ENDHEADING\n"
                 "BEGINDRAGDATA\nLINESEGM 1 0 0 0 0 0 1\nENDDRAGDATA\n"),
            0);
  std::int32_t st = 0;
  const std::int32_t* head = int_array_at(iw(), "ICHEAD01", kPrint, st);
  std::string text;
  for (int k = 0; k < 80 && head[k] != 0; ++k) text += static_cast<char>(head[k]);
  // Texts keep their case; the integer takes 8 columns and the real 12 with
  // three decimals before runs of blanks shrink to one.
  EXPECT_EQ(text, "Jacket drag case 12 at 0.500");
  EXPECT_NE(print_out().find("HEAD     Jacket drag case 12 at 0.500\n\n\n"), std::string::npos);
}

TEST_F(DragLoadFile, RefusedRecords) {
  const std::string params = "nSegm 2\nMxStep 1\nnSupport 2\nxLSegMin 0.5\nBEGINDRAGDATA\n";
  struct Case {
    const char* records;
    const char* lines;  // expected in the print file, in order
  };
  const Case cases[] = {
      {"LINESEGM 1 0 0 0 1 0\n",
       "*** ERROR in Cmd_Read80 ***\nToo few parameters specified.\n"
       "Occured during read of   : DRAGDATA\nSub command              : LINESEGM\n"},
      {"LINESEGM 1 0 0 0 1 0 0\nLINESEGM 1 0 0 0 2 0 0\n",
       "*** ERROR in Cmd_Read80 ***\nDoubley defined segment  :       1\n*** ERROR IN LOA_1230"},
      {"LINESEGM 1 0 0 0 1 0 0\nLINESEGM 2 0 0 0 2 0 0\nLINESEGM 3 0 0 0 3 0 0\n",
       "Too many segments found."},
      // A skipped segment's DRAGLOAD is ignored, its SUPPORT is undefined.
      {"LINESEGM 4 0 0 0 0.1 0 0\nDRAGLOAD 4 1 1 1 1 1 1 1 1\nSUPPORT 4 1\n",
       "*** ERROR in Cmd_Read80 ***\nUndefined Segment        :       4\n"},
      {"LINESEGM 1 0 0 0 1 0 0\nDRAGLOAD 1 0 1 1 1 0 0 0 1 1 1 1 1 0 0 0 1\n",
       "To many steps for segm   :       1\n"},
      {"LINESEGM 1 0 0 0 1 0 0\nDRAGLOAD 5 0 1 1 1 0 0 0 1\n", "Undefined Segment        :       5\n"},
      {"LINESEGM 1 0 0 0 1 zero 0\n", "Illegal character in number input.\n"},
      {"LINESEGM 1 0 0 0 1 0 0\nSUPPORT 1\n", "Too few parameters specified.\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(read(params + c.records + "ENDDRAGDATA\n"), -1) << c.records;
    const std::string out = print_out();
    EXPECT_NE(out.find(c.lines), std::string::npos) << c.records << out;
    EXPECT_NE(out.find("*** ERROR IN LOA_1230    ***\n"), std::string::npos) << out;
  }
}

}  // namespace
}  // namespace zanto
