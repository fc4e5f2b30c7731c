#include "platform/units.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/process.h"
#include "support/file_contents.h"

namespace fs = std::filesystem;

namespace zanto {
namespace {

class UnitsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static int counter = 0;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() /
           ("zanto_units_" + std::to_string(::getpid()) + "_" + std::to_string(++counter) + "_" +
            info->name());
    fs::create_directories(dir_);
  }
  void TearDown() override {
    set_terminal_streams(nullptr, nullptr);  // the test's streams are gone by now
    units_close_all();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  std::string path(const std::string& name) const { return (dir_ / name).string(); }

  static std::string slurp(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return zanto::test::stream_contents(in);
  }
  static void spit(const std::string& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary);
    out << bytes;
  }

  static OpenSpec spec(const std::string& file, OpenStatus status,
                       OpenAccess access = OpenAccess::Sequential,
                       OpenForm form = OpenForm::Formatted, int recl = 0) {
    OpenSpec s;
    s.file = file;
    s.status = status;
    s.access = access;
    s.form = form;
    s.recl = recl;
    return s;
  }

  fs::path dir_;
};

std::string str(const std::vector<unsigned char>& v) { return std::string(v.begin(), v.end()); }

// ---------------------------------------------------------------------------
// Direct access

TEST_F(UnitsTest, DirectAccessRecordsOutOfOrderPaddedAndBeyondEnd) {
  const std::string file = path("results.raf") + "   ";  // trailing blanks ignored
  ASSERT_EQ(unit_open(10, spec(file, OpenStatus::New, OpenAccess::Direct,
                               OpenForm::Unformatted, 8)), 0);
  // Record 3 first: records 1 and 2 exist as zeros afterwards.
  ASSERT_EQ(unit_write_direct(10, 3, "CCC", 3), 0);
  ASSERT_EQ(unit_write_direct(10, 1, "AAAAAAAA", 8), 0);

  char buf[8];
  ASSERT_EQ(unit_read_direct(10, 3, buf, 8), 0);
  EXPECT_EQ(std::string(buf, 8), std::string("CCC\0\0\0\0\0", 8));
  ASSERT_EQ(unit_read_direct(10, 2, buf, 8), 0);
  EXPECT_EQ(std::string(buf, 8), std::string(8, '\0'));
  EXPECT_EQ(unit_read_direct(10, 4, buf, 8), -1);
  EXPECT_EQ(unit_read_direct(10, 1000, buf, 8), -1);

  // Writes and reads alternate on the same unit.
  ASSERT_EQ(unit_write_direct(10, 2, "BB", 2), 0);
  ASSERT_EQ(unit_read_direct(10, 1, buf, 4), 0);
  EXPECT_EQ(std::string(buf, 4), "AAAA");
  ASSERT_EQ(unit_write_direct(10, 4, "DDDDDDDD", 8), 0);
  ASSERT_EQ(unit_read_direct(10, 4, buf, 8), 0);
  EXPECT_EQ(std::string(buf, 8), "DDDDDDDD");

  UnitInquiry info;
  ASSERT_TRUE(unit_inquire(10, info));
  EXPECT_EQ(info.access, OpenAccess::Direct);
  EXPECT_EQ(info.recl, 8);
  EXPECT_EQ(info.size_bytes, 32);
  EXPECT_EQ(info.file, path("results.raf"));

  unit_close(10);
  EXPECT_EQ(slurp(path("results.raf")),
            std::string("AAAAAAAABB\0\0\0\0\0\0CCC\0\0\0\0\0DDDDDDDD", 32));

  // Reopened: the records are there, the one after them is not.
  ASSERT_EQ(unit_open(10, spec(file, OpenStatus::Old, OpenAccess::Direct,
                               OpenForm::Unformatted, 8)), 0);
  ASSERT_EQ(unit_read_direct(10, 3, buf, 3), 0);
  EXPECT_EQ(std::string(buf, 3), "CCC");
  EXPECT_EQ(unit_read_direct(10, 5, buf, 8), -1);
}

TEST_F(UnitsTest, DirectAccessRefusesBadRecordNumbersAndLengths) {
  ASSERT_EQ(unit_open(11, spec(path("d.bin"), OpenStatus::Unknown, OpenAccess::Direct,
                               OpenForm::Unformatted, 4)), 0);
  char buf[8] = {};
  EXPECT_EQ(unit_write_direct(11, 0, buf, 4), kUnitErrBadRecord);
  EXPECT_EQ(unit_read_direct(11, -3, buf, 4), kUnitErrBadRecord);
  EXPECT_EQ(unit_write_direct(11, 1, buf, 5), kUnitErrRecordLength);
  EXPECT_EQ(unit_read_direct(11, 1, buf, 5), kUnitErrRecordLength);
  std::string line;
  EXPECT_EQ(unit_read_line(11, line), kUnitErrWrongAccess);
  EXPECT_EQ(unit_open(12, spec(path("e.bin"), OpenStatus::Unknown, OpenAccess::Direct,
                               OpenForm::Unformatted, 0)),
            kUnitErrRecordLength);
  EXPECT_FALSE(unit_is_open(12));
}

TEST_F(UnitsTest, DirectAccessRecordCutShortByTheFileEndReadsAsZeros) {
  spit(path("short.raf"), "12345678ab");  // a file of another program, not whole records
  ASSERT_EQ(unit_open(10, spec(path("short.raf"), OpenStatus::Old, OpenAccess::Direct,
                               OpenForm::Unformatted, 8)), 0);
  char buf[8];
  ASSERT_EQ(unit_read_direct(10, 2, buf, 8), 0);
  EXPECT_EQ(std::string(buf, 8), std::string("ab\0\0\0\0\0\0", 8));
  EXPECT_EQ(unit_read_direct(10, 3, buf, 8), -1);
}

TEST_F(UnitsTest, DirectAccessOf512ByteRecordsKeepsEveryRecord) {
  ASSERT_EQ(unit_open(10, spec(path("big.raf"), OpenStatus::New, OpenAccess::Direct,
                               OpenForm::Unformatted, 512)), 0);
  std::vector<unsigned char> rec(512);
  const int n = 200;
  for (int r = n; r >= 1; --r) {  // written backwards, read forwards
    for (int k = 0; k < 512; ++k) rec[k] = static_cast<unsigned char>((r * 7 + k) & 0xFF);
    ASSERT_EQ(unit_write_direct(10, r, rec.data(), rec.size()), 0);
  }
  for (int r = 1; r <= n; ++r) {
    ASSERT_EQ(unit_read_direct(10, r, rec.data(), rec.size()), 0);
    for (int k = 0; k < 512; k += 97) {
      ASSERT_EQ(rec[k], static_cast<unsigned char>((r * 7 + k) & 0xFF)) << r << " " << k;
    }
  }
  EXPECT_EQ(unit_read_direct(10, n + 1, rec.data(), rec.size()), -1);
}

// The results file's pattern: a long run of records (many stream buffers
// long) with a look back at an early record and a rewrite of the first one
// every so often. Nothing pending in the buffer may be lost or land in the
// wrong place, and the size seen while the file is open is the written one.
TEST_F(UnitsTest, DirectAccessLongRunWithLookBacksKeepsEveryRecord) {
  const std::string file = path("long.raf");
  ASSERT_EQ(unit_open(10, spec(file, OpenStatus::New, OpenAccess::Direct, OpenForm::Unformatted, 512)), 0);
  const auto fill = [](int r, int version, std::vector<unsigned char>& rec) {
    for (std::size_t k = 0; k < rec.size(); ++k)
      rec[k] = static_cast<unsigned char>((r * 31 + version * 7 + static_cast<int>(k)) & 0xFF);
  };
  std::vector<unsigned char> rec(512), back(512), want(512);
  const int n = 1000;  // 512 000 bytes
  int header_version = 0;
  for (int r = 1; r <= n; ++r) {
    fill(r, 0, rec);
    ASSERT_EQ(unit_write_direct(10, r, rec.data(), 300), 0);  // padded to 512 with zeros
    if (r % 97 == 0) {
      ASSERT_EQ(unit_read_direct(10, r / 2, back.data(), 300), 0);
      fill(r / 2, r / 2 == 1 ? header_version : 0, want);
      ASSERT_EQ(std::string(back.begin(), back.begin() + 300), std::string(want.begin(), want.begin() + 300)) << r;
      fill(1, ++header_version, rec);
      ASSERT_EQ(unit_write_direct(10, 1, rec.data(), 300), 0);
    }
  }
  UnitInquiry info;
  ASSERT_TRUE(unit_inquire(10, info));
  EXPECT_EQ(info.size_bytes, std::int64_t{n} * 512);
  unit_close(10);

  const std::string bytes = slurp(file);
  ASSERT_EQ(bytes.size(), static_cast<std::size_t>(n) * 512);
  for (int r = 1; r <= n; ++r) {
    fill(r, r == 1 ? header_version : 0, want);
    const std::string got = bytes.substr(static_cast<std::size_t>(r - 1) * 512, 512);
    ASSERT_EQ(got.substr(0, 300), std::string(want.begin(), want.begin() + 300)) << r;
    ASSERT_EQ(got.substr(300), std::string(212, '\0')) << r;
  }
}

// ---------------------------------------------------------------------------
// Sequential unformatted

TEST_F(UnitsTest, UnformattedRecordsHaveLittleEndianMarkersAndBackspace) {
  const std::string file = path("series.bin");
  ASSERT_EQ(unit_open(20, spec(file, OpenStatus::New, OpenAccess::Sequential,
                               OpenForm::Unformatted)), 0);
  std::string long_rec(300, 'x');
  ASSERT_EQ(unit_write_record(20, "abc", 3), 0);
  ASSERT_EQ(unit_write_record(20, long_rec.data(), long_rec.size()), 0);
  ASSERT_EQ(unit_write_record(20, "", 0), 0);
  unit_flush(20);

  const std::string bytes = slurp(file);
  ASSERT_EQ(bytes.size(), 8u + 3 + 8 + 300 + 8);
  EXPECT_EQ(bytes.substr(0, 11), std::string("\x03\0\0\0abc\x03\0\0\0", 11));
  EXPECT_EQ(bytes.substr(11, 4), std::string("\x2c\x01\0\0", 4));  // 300
  EXPECT_EQ(bytes.substr(315, 4), std::string("\x2c\x01\0\0", 4));
  EXPECT_EQ(bytes.substr(319), std::string(8, '\0'));

  std::vector<unsigned char> rec;
  ASSERT_EQ(unit_rewind(20), 0);
  ASSERT_EQ(unit_read_record(20, rec), 0);
  EXPECT_EQ(str(rec), "abc");
  ASSERT_EQ(unit_read_record(20, rec), 0);
  EXPECT_EQ(str(rec), long_rec);
  ASSERT_EQ(unit_read_record(20, rec), 0);
  EXPECT_TRUE(rec.empty());
  EXPECT_EQ(unit_read_record(20, rec), -1);
  EXPECT_EQ(unit_read_record(20, rec), -1);

  // Back over the empty record and the long one.
  ASSERT_EQ(unit_backspace(20), 0);
  ASSERT_EQ(unit_backspace(20), 0);
  ASSERT_EQ(unit_read_record(20, rec), 0);
  EXPECT_EQ(str(rec), long_rec);
  ASSERT_EQ(unit_backspace(20), 0);
  ASSERT_EQ(unit_backspace(20), 0);
  ASSERT_EQ(unit_backspace(20), 0);  // at the start: stays there
  ASSERT_EQ(unit_read_record(20, rec), 0);
  EXPECT_EQ(str(rec), "abc");

  // A write after the read makes the new record the last one.
  ASSERT_EQ(unit_write_record(20, "zz", 2), 0);
  ASSERT_EQ(unit_rewind(20), 0);
  ASSERT_EQ(unit_read_record(20, rec), 0);
  ASSERT_EQ(unit_read_record(20, rec), 0);
  EXPECT_EQ(str(rec), "zz");
  EXPECT_EQ(unit_read_record(20, rec), -1);
}

TEST_F(UnitsTest, UnformattedFileOfAnotherProgramIsReadAndDamageReported) {
  // Two records as a record-oriented compiler writes them: 2 bytes, 5 bytes.
  const std::string good = std::string("\x02\0\0\0hi\x02\0\0\0\x05\0\0\0world\x05\0\0\0", 23);
  struct Case {
    const char* what;
    std::string bytes;
    int second;  // result of the second read
  };
  const Case cases[] = {
      {"intact", good, 0},
      {"trailing marker differs", good.substr(0, 10) + std::string("\x05\0\0\0world\x06\0\0\0", 13), kUnitErrBadRecord},
      {"cut inside the data", good.substr(0, 16), kUnitErrBadRecord},
      {"cut inside the marker", good.substr(0, 12), kUnitErrBadRecord},
      {"length beyond the file", good.substr(0, 10) + std::string("\xff\xff\xff\x7f", 4), kUnitErrBadRecord},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    spit(path("f.bin"), c.bytes);
    ASSERT_EQ(unit_open(21, spec(path("f.bin"), OpenStatus::Old, OpenAccess::Sequential,
                                 OpenForm::Unformatted)), 0);
    std::vector<unsigned char> rec;
    ASSERT_EQ(unit_read_record(21, rec), 0);
    EXPECT_EQ(str(rec), "hi");
    EXPECT_EQ(unit_read_record(21, rec), c.second);
    if (c.second == 0) {
      EXPECT_EQ(str(rec), "world");
    }
    std::string line;
    EXPECT_EQ(unit_read_line(21, line), kUnitErrWrongAccess);
    unit_close(21);
  }
}

// ---------------------------------------------------------------------------
// Sequential formatted

TEST_F(UnitsTest, FormattedLinesPaddedCutAndCrlfStripped) {
  spit(path("deck.fem"), "first\nsecond line\r\nthird\tx\n\nlast");
  ASSERT_EQ(unit_open(7, spec(path("deck.fem"), OpenStatus::Old)), 0);
  std::string line;
  ASSERT_EQ(unit_read_line(7, line, 8), 0);
  EXPECT_EQ(line, "first   ");
  ASSERT_EQ(unit_read_line(7, line), 0);
  EXPECT_EQ(line, "second line");
  ASSERT_EQ(unit_read_line(7, line, 3), 0);
  EXPECT_EQ(line, "thi");
  ASSERT_EQ(unit_backspace(7), 0);
  ASSERT_EQ(unit_read_line(7, line), 0);
  EXPECT_EQ(line, "third\tx");
  ASSERT_EQ(unit_read_line(7, line, 4), 0);
  EXPECT_EQ(line, "    ");
  ASSERT_EQ(unit_read_line(7, line), 0);
  EXPECT_EQ(line, "last");  // final line without a line end

  line = "unchanged";
  EXPECT_EQ(unit_read_line(7, line, 10), -1);
  EXPECT_EQ(line, "unchanged");
  EXPECT_EQ(unit_read_line(7, line), -1);

  // After the end: back to the last line, then two lines back from there.
  ASSERT_EQ(unit_backspace(7), 0);
  ASSERT_EQ(unit_read_line(7, line), 0);
  EXPECT_EQ(line, "last");
  ASSERT_EQ(unit_backspace(7), 0);
  ASSERT_EQ(unit_backspace(7), 0);
  ASSERT_EQ(unit_backspace(7), 0);
  ASSERT_EQ(unit_read_line(7, line), 0);
  EXPECT_EQ(line, "third\tx");

  ASSERT_EQ(unit_rewind(7), 0);
  ASSERT_EQ(unit_read_line(7, line), 0);
  EXPECT_EQ(line, "first");
  ASSERT_EQ(unit_backspace(7), 0);
  ASSERT_EQ(unit_backspace(7), 0);  // at the start: stays there
  ASSERT_EQ(unit_read_line(7, line), 0);
  EXPECT_EQ(line, "first");
}

TEST_F(UnitsTest, FormattedBackspaceOverLongLinesAndManyLines) {
  std::string text;
  const std::string long_line(10000, 'L');  // longer than any scan chunk
  for (int i = 0; i < 3000; ++i) text += (i == 1500 ? long_line : "line " + std::to_string(i)) + "\n";
  spit(path("many.txt"), text);
  ASSERT_EQ(unit_open(8, spec(path("many.txt"), OpenStatus::Old)), 0);
  std::string line;
  for (int i = 0; i < 1502; ++i) ASSERT_EQ(unit_read_line(8, line), 0);
  EXPECT_EQ(line, "line 1501");
  for (int i = 0; i < 3; ++i) ASSERT_EQ(unit_backspace(8), 0);
  ASSERT_EQ(unit_read_line(8, line), 0);
  EXPECT_EQ(line, "line 1499");
  ASSERT_EQ(unit_read_line(8, line), 0);
  EXPECT_EQ(line, long_line);
  int count = 1501;
  while (unit_read_line(8, line) == 0) ++count;
  EXPECT_EQ(count, 3000);
  EXPECT_EQ(line, "line 2999");
}

TEST_F(UnitsTest, FormattedWriteRewindReadAndWriteAfterRead) {
  ASSERT_EQ(unit_open(17, spec(path("run.out"), OpenStatus::Unknown)), 0);
  ASSERT_EQ(unit_write_line(17, " line a"), 0);
  ASSERT_EQ(unit_write_prompt(17, " b"), 0);
  ASSERT_EQ(unit_write_line(17, "c"), 0);
  ASSERT_EQ(unit_write_line(17, ""), 0);
  ASSERT_EQ(unit_backspace(17), 0);  // back over the line just written
  std::string line = "x";
  ASSERT_EQ(unit_read_line(17, line), 0);
  EXPECT_EQ(line, "");
  ASSERT_EQ(unit_rewind(17), 0);
  ASSERT_EQ(unit_read_line(17, line), 0);
  EXPECT_EQ(line, " line a");
  ASSERT_EQ(unit_read_line(17, line), 0);
  EXPECT_EQ(line, " bc");
  // A line written in the middle becomes the last line of the file.
  ASSERT_EQ(unit_write_line(17, "new end"), 0);
  unit_close(17);
  EXPECT_EQ(slurp(path("run.out")), " line a\n bc\nnew end\n");
}

TEST_F(UnitsTest, WrongKindOfTransferIsRefused) {
  ASSERT_EQ(unit_open(30, spec(path("t.txt"), OpenStatus::Unknown)), 0);
  std::vector<unsigned char> rec;
  char buf[4];
  EXPECT_EQ(unit_write_record(30, "ab", 2), kUnitErrWrongAccess);
  EXPECT_EQ(unit_read_record(30, rec), kUnitErrWrongAccess);
  EXPECT_EQ(unit_read_direct(30, 1, buf, 4), kUnitErrWrongAccess);
  EXPECT_EQ(unit_write_direct(30, 1, buf, 4), kUnitErrWrongAccess);
  ASSERT_EQ(unit_open(31, spec(path("u.bin"), OpenStatus::Unknown, OpenAccess::Sequential,
                               OpenForm::Unformatted)), 0);
  EXPECT_EQ(unit_write_line(31, "text"), kUnitErrWrongAccess);
}

// ---------------------------------------------------------------------------
// Opening, closing, inquiry

TEST_F(UnitsTest, OpenStatusRules) {
  spit(path("there.fem"), "x\n");
  struct Case {
    const char* file;
    OpenStatus status;
    int rc;
  };
  const Case cases[] = {
      {"missing.fem", OpenStatus::Old, kUnitErrNotFound},
      {"there.fem", OpenStatus::Old, 0},
      {"there.fem", OpenStatus::New, kUnitErrExists},
      {"fresh.fem", OpenStatus::New, 0},
      {"there.fem", OpenStatus::Unknown, 0},
      {"created.fem", OpenStatus::Unknown, 0},
      {"no_dir/x.fem", OpenStatus::Unknown, ENOENT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(unit_open(9, spec(path(c.file), c.status)), c.rc);
    EXPECT_EQ(unit_is_open(9), c.rc == 0);
    unit_close(9);
  }
  EXPECT_TRUE(file_exists(path("fresh.fem")));
  EXPECT_TRUE(file_exists(path("created.fem") + "  "));
  EXPECT_FALSE(file_exists(path("missing.fem")));
  EXPECT_EQ(slurp(path("there.fem")), "x\n");  // opening alone changes nothing

  EXPECT_EQ(unit_open(9, spec("   ", OpenStatus::Old)), kUnitErrNotFound);
  EXPECT_EQ(unit_open(9, spec(dir_.string(), OpenStatus::Old)), EISDIR);
}

TEST_F(UnitsTest, OldOnReadOnlyFileOpensForReading) {
  spit(path("ro.fem"), "only line\n");
  ::chmod(path("ro.fem").c_str(), 0444);
  ASSERT_EQ(unit_open(7, spec(path("ro.fem"), OpenStatus::Old)), 0);
  std::string line;
  ASSERT_EQ(unit_read_line(7, line), 0);
  EXPECT_EQ(line, "only line");
  if (::geteuid() != 0) {
    EXPECT_NE(unit_write_line(7, "more"), 0);
  }
}

TEST_F(UnitsTest, ScratchFileHasUniqueNameAndIsRemoved) {
  ASSERT_EQ(unit_open(40, spec("ignored.name", OpenStatus::Scratch)), 0);
  ASSERT_EQ(unit_open(41, spec("ignored.name", OpenStatus::Scratch, OpenAccess::Direct,
                               OpenForm::Unformatted, 16)), 0);
  UnitInquiry a, b;
  ASSERT_TRUE(unit_inquire(40, a));
  ASSERT_TRUE(unit_inquire(41, b));
  EXPECT_EQ(a.status, OpenStatus::Scratch);
  EXPECT_NE(a.file, b.file);
  EXPECT_TRUE(file_exists(a.file));
  EXPECT_FALSE(file_exists("ignored.name"));

  ASSERT_EQ(unit_write_line(40, "scratch"), 0);
  ASSERT_EQ(unit_rewind(40), 0);
  std::string line;
  ASSERT_EQ(unit_read_line(40, line), 0);
  EXPECT_EQ(line, "scratch");

  unit_close(40);
  EXPECT_FALSE(file_exists(a.file));
  EXPECT_TRUE(file_exists(b.file));
  units_close_all();
  EXPECT_FALSE(file_exists(b.file));
}

TEST_F(UnitsTest, CloseKeepsOrDeletesNamedFile) {
  ASSERT_EQ(unit_open(12, spec(path("keep.txt"), OpenStatus::New)), 0);
  ASSERT_EQ(unit_write_line(12, "kept"), 0);
  unit_close(12);
  EXPECT_EQ(slurp(path("keep.txt")), "kept\n");
  ASSERT_EQ(unit_open(12, spec(path("keep.txt"), OpenStatus::Old)), 0);
  unit_close(12, true);
  EXPECT_FALSE(file_exists(path("keep.txt")));

  // Reopening an open unit closes the first file, keeping it.
  ASSERT_EQ(unit_open(12, spec(path("one.txt"), OpenStatus::New)), 0);
  ASSERT_EQ(unit_write_line(12, "1"), 0);
  ASSERT_EQ(unit_open(12, spec(path("two.txt"), OpenStatus::New)), 0);
  EXPECT_EQ(slurp(path("one.txt")), "1\n");

  EXPECT_EQ(file_delete(path("one.txt")), 0);
  EXPECT_FALSE(file_exists(path("one.txt")));
  EXPECT_EQ(file_delete(path("one.txt")), ENOENT);
}

TEST_F(UnitsTest, UnitNumbersOutsideTheTableAndUnitsNotOpen) {
  for (int unit : {0, 5, 6, 100, -1}) {
    SCOPED_TRACE(unit);
    EXPECT_EQ(unit_open(unit, spec(path("x.txt"), OpenStatus::Unknown)), kUnitErrBadNumber);
  }
  std::string line;
  std::vector<unsigned char> rec;
  char buf[4];
  EXPECT_EQ(unit_read_line(100, line), kUnitErrBadNumber);
  EXPECT_EQ(unit_write_line(100, "x"), kUnitErrBadNumber);
  EXPECT_EQ(unit_write_line(-2, "x"), kUnitErrBadNumber);

  EXPECT_EQ(unit_read_line(33, line), kUnitErrNotOpen);
  EXPECT_EQ(unit_read_record(33, rec), kUnitErrNotOpen);
  EXPECT_EQ(unit_read_direct(33, 1, buf, 4), kUnitErrNotOpen);
  EXPECT_EQ(unit_write_direct(33, 1, buf, 4), kUnitErrNotOpen);
  EXPECT_EQ(unit_rewind(33), kUnitErrNotOpen);
  EXPECT_EQ(unit_backspace(33), kUnitErrNotOpen);
  unit_close(33);  // silent
  unit_close(100);
  EXPECT_FALSE(unit_is_open(33));
  UnitInquiry info;
  EXPECT_FALSE(unit_inquire(33, info));
  EXPECT_FALSE(info.opened);
}

TEST_F(UnitsTest, FreeUnitSkipsOpenUnitsAndTheTerminal) {
  EXPECT_EQ(unit_free(1), 1);
  ASSERT_EQ(unit_open(1, spec(path("a"), OpenStatus::Unknown)), 0);
  ASSERT_EQ(unit_open(2, spec(path("b"), OpenStatus::Unknown)), 0);
  EXPECT_EQ(unit_free(1), 3);
  EXPECT_EQ(unit_free(-4), 3);
  EXPECT_EQ(unit_free(5), 7);
  ASSERT_EQ(unit_open(99, spec(path("c"), OpenStatus::Unknown)), 0);
  EXPECT_EQ(unit_free(99), 0);
  EXPECT_EQ(unit_free(100), 0);
}

TEST_F(UnitsTest, WritingAnUnopenedUnitCreatesThePrefixFile) {
  set_unopened_prefix(path("job"));
  ASSERT_EQ(unit_write_line(3, "to unit three"), 0);
  ASSERT_EQ(unit_write_line(42, "to unit 42"), 0);
  UnitInquiry info;
  ASSERT_TRUE(unit_inquire(3, info));
  EXPECT_EQ(info.file, path("job_unit03.txt"));
  units_close_all();
  EXPECT_EQ(slurp(path("job_unit03.txt")), "to unit three\n");
  EXPECT_EQ(slurp(path("job_unit42.txt")), "to unit 42\n");
}

// Messages to the print unit before the print file is open reach standard
// error as well as the prefix file; once the print file is open they go only
// to it. Other units are not echoed.
TEST_F(UnitsTest, PrintUnitWrittenBeforeItIsOpenedAlsoReachesStandardError) {
  set_unopened_prefix(path("job"));
  std::ostringstream err;
  set_terminal_streams(nullptr, nullptr, &err);
  ASSERT_EQ(unit_write_line(kUnitPrint, " *** early message"), 0);
  ASSERT_EQ(unit_write_line(3, "to unit three"), 0);
  ASSERT_EQ(unit_open(kUnitPrint, spec(path("run.out"), OpenStatus::Unknown)), 0);
  ASSERT_EQ(unit_write_line(kUnitPrint, "on the print file"), 0);
  set_terminal_streams(nullptr, nullptr, nullptr);
  units_close_all();
  EXPECT_EQ(err.str(), " *** early message\n");
  EXPECT_EQ(slurp(path("job_unit17.txt")), " *** early message\n");
  EXPECT_EQ(slurp(path("run.out")), "on the print file\n");
}

// ---------------------------------------------------------------------------
// Terminal

TEST_F(UnitsTest, TerminalStreamsPromptWithoutLineEnd) {
  std::istringstream in("answer  \r\n\nlast");
  std::ostringstream out;
  set_terminal_streams(&in, &out);
  EXPECT_TRUE(unit_is_open(kUnitTerminalIn));
  ASSERT_EQ(unit_write_prompt(kUnitTerminalOut, " Control   file  prefix  : "), 0);
  EXPECT_EQ(out.str(), " Control   file  prefix  : ");
  std::string line;
  ASSERT_EQ(unit_read_line(kUnitTerminalIn, line), 0);
  EXPECT_EQ(line, "answer  ");
  ASSERT_EQ(unit_read_line(kUnitTerminalIn, line, 3), 0);
  EXPECT_EQ(line, "   ");
  ASSERT_EQ(unit_read_line(kUnitTerminalIn, line), 0);
  EXPECT_EQ(line, "last");
  EXPECT_EQ(unit_read_line(kUnitTerminalIn, line), -1);
  ASSERT_EQ(unit_write_line(kUnitTerminalOut, "done"), 0);
  EXPECT_EQ(out.str(), " Control   file  prefix  : done\n");
  EXPECT_EQ(unit_read_line(kUnitTerminalOut, line), kUnitErrWrongAccess);
  EXPECT_EQ(unit_rewind(kUnitTerminalIn), kUnitErrWrongAccess);
}

// ---------------------------------------------------------------------------
// Ending the run

TEST_F(UnitsTest, StopRunClosesUnitsAndExitsWithTheCode) {
  const std::string file = path("stopped.out");
  const std::string tmp = dir_.string();
  struct Case {
    int code;
    int status;  // as the parent sees it: the low byte
  };
  for (const Case& c : {Case{3, 3}, Case{0, 0}, Case{-200, 56}}) {
    SCOPED_TRACE(c.code);
    EXPECT_EXIT(
        {
          ::setenv("TMPDIR", tmp.c_str(), 1);
          unit_open(17, spec(file, OpenStatus::Unknown));
          unit_write_line(17, "written before the stop");
          unit_open(18, spec("", OpenStatus::Scratch));
          unit_write_line(18, "scratch");
          stop_run(c.code);
        },
        ::testing::ExitedWithCode(c.status), "");
    EXPECT_EQ(slurp(file), "written before the stop\n");
    // The only file left in the directory is the one written.
    int files = 0;
    for (const auto& e : fs::directory_iterator(dir_)) {
      EXPECT_EQ(e.path().filename(), "stopped.out");
      ++files;
    }
    EXPECT_EQ(files, 1);
  }
}

}  // namespace
}  // namespace zanto
