// Time-series file library: the file layout read back by a reader of its
// own (header, directory, text, version tables and data), the reuse of a
// version's records, the refused series and version numbers and a file of
// another format.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/time_series_file.h"
#include "platform/units.h"
#include "support/file_contents.h"

namespace zanto {
namespace {

namespace fs = std::filesystem;

constexpr int kTsUnit = 31;
constexpr int kTsPrint = 6;  // the terminal, captured

// Reads the file as 4-byte words, independently of the library.
class TsReader {
 public:
  explicit TsReader(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes_text = zanto::test::stream_contents(in);
    const std::vector<char> bytes(bytes_text.begin(), bytes_text.end());
    words_.resize(bytes.size() / 4);
    std::memcpy(words_.data(), bytes.data(), words_.size() * 4);
  }
  std::size_t records() const { return words_.size() / 128; }
  // Word w (1-based) of record r (1-based), possibly continuing into the
  // following records.
  std::int32_t at(int r, int w) const {
    return words_.at(static_cast<std::size_t>((r - 1) * 128 + w - 1));
  }
  std::string text(int r, int w) const {
    std::int32_t v = at(r, w);
    std::string s(4, ' ');
    std::memcpy(s.data(), &v, 4);
    return s;
  }
  // Entry of version v in the version table of series s: first record and
  // the four block lengths.
  std::vector<std::int32_t> entry(int s, int v) const {
    const int table = at(at(1, 1), s);
    std::vector<std::int32_t> e;
    for (int k = 1; k <= 5; ++k) e.push_back(at(table, 5 * (v - 1) + k));
    return e;
  }

 private:
  std::vector<std::int32_t> words_;
};

std::int32_t ts_word(const char* four) {
  std::int32_t w = 0;
  std::memcpy(&w, four, 4);
  return w;
}

class TimeSeriesFile : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("zanto_tsf_" + std::to_string(std::random_device{}()));
    fs::create_directories(dir_);
    path_ = (dir_ / "run_Kveldoran.ts").string();
    set_terminal_streams(nullptr, &out_);
  }
  void TearDown() override {
    unit_close(kTsUnit);
    set_terminal_streams(nullptr, nullptr);
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  // Opens and initialises a new file with ten text words.
  void start() {
    std::string name = path_;
    int ierr = 0;
    OPNTSF(kTsUnit, name, 1, kTsPrint, ierr);
    ASSERT_EQ(ierr, 0) << out_.str();
    EXPECT_EQ(fs::path(name), fs::absolute(path_).lexically_normal());
    std::vector<std::int32_t> text(10);
    std::iota(text.begin(), text.end(), 100);
    TSFINI(kTsUnit, 10, text.data(), kTsPrint, ierr);
    ASSERT_EQ(ierr, 0) << out_.str();
  }
  void write(int s, int v, int n1, int n2, std::int32_t value, int& ierr) {
    std::vector<std::int32_t> head(static_cast<std::size_t>(std::max(n1, 1)));
    std::vector<std::int32_t> samples(static_cast<std::size_t>(std::max(n2, 1)));
    std::iota(head.begin(), head.end(), 1000 * s + v);
    std::iota(samples.begin(), samples.end(), 50000 + v);
    WTS(kTsUnit, s, v, n1, n2, value, head.data(), samples.data(), kTsPrint, ierr);
  }
  void close() {
    int ierr = 0;
    CLSTSF(kTsUnit, 1, kTsPrint, ierr);
    EXPECT_EQ(ierr, 0);
  }

  fs::path dir_;
  std::string path_;
  std::ostringstream out_;
};

TEST_F(TimeSeriesFile, NewFileHeaderDirectoryTextAndFirstVersion) {
  start();
  int ierr = 0;
  write(1, 1, 20, 1000, 77, ierr);
  ASSERT_EQ(ierr, 0) << out_.str();
  close();

  const TsReader f(path_);
  EXPECT_EQ(f.at(1, 1), 2);
  EXPECT_EQ(f.text(1, 2), "TSF ");
  EXPECT_EQ(f.text(1, 3), " 2.1");
  EXPECT_NE(f.at(1, 6), 0);  // date of the last write
  EXPECT_EQ(f.at(1, 21), 6);
  EXPECT_EQ(f.at(1, 22), 10);
  // Directory in records 2-5: series 1 has its version table in record 7.
  EXPECT_EQ(f.at(2, 1), 7);
  for (int s : {2, 129, 512}) EXPECT_EQ(f.at(2, s), 0);
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(f.at(6, k), 99 + k);
  // Version 1 from record 11: 1 + 1 + 8 records, next free record 21.
  EXPECT_EQ(f.entry(1, 1), (std::vector<std::int32_t>{11, 0, 2, 20, 1000}));
  EXPECT_EQ(f.at(1, 25), 21);
  EXPECT_EQ(f.at(11, 1), 77);
  EXPECT_EQ(f.at(11, 2), 0);
  EXPECT_EQ(f.at(12, 1), 1001);
  EXPECT_EQ(f.at(12, 20), 1020);
  EXPECT_EQ(f.at(13, 1), 50001);
  EXPECT_EQ(f.at(13, 1000), 51000);  // the samples continue over 8 records
  EXPECT_EQ(f.records(), 20u);
  EXPECT_EQ(out_.str(), "");
}

TEST_F(TimeSeriesFile, RewrittenVersionReusesItsRecordsOnlyWhenItFits) {
  start();
  int ierr = 0;
  write(1, 1, 20, 1000, 1, ierr);
  ASSERT_EQ(ierr, 0);
  write(1, 1, 20, 500, 2, ierr);  // fewer samples: same records, next free unchanged
  ASSERT_EQ(ierr, 0);
  {
    const TsReader f(path_);
    EXPECT_EQ(f.entry(1, 1), (std::vector<std::int32_t>{11, 0, 2, 20, 500}));
    EXPECT_EQ(f.at(1, 25), 21);
    EXPECT_EQ(f.at(11, 1), 2);
  }
  write(1, 1, 20, 1200, 3, ierr);  // more samples: to the end of the file
  ASSERT_EQ(ierr, 0);
  write(2, 3, 0, 4, 4, ierr);  // a second series: its table, then its data
  ASSERT_EQ(ierr, 0);
  close();
  const TsReader f(path_);
  EXPECT_EQ(f.entry(1, 1), (std::vector<std::int32_t>{21, 0, 2, 20, 1200}));
  EXPECT_EQ(f.at(21, 1), 3);
  EXPECT_EQ(f.at(23, 1200), 50001 + 1199);
  EXPECT_EQ(f.at(2, 2), 33);  // 21 + 1 + 1 + 10 records
  EXPECT_EQ(f.entry(2, 3), (std::vector<std::int32_t>{37, 0, 2, 0, 4}));
  EXPECT_EQ(f.entry(2, 1), (std::vector<std::int32_t>{0, 0, 0, 0, 0}));
  EXPECT_EQ(f.at(38, 4), 50006);
  EXPECT_EQ(f.at(1, 25), 39);
}

TEST_F(TimeSeriesFile, ReopenedFileIsContinued) {
  start();
  int ierr = 0;
  write(5, 1, 3, 3, 9, ierr);
  close();
  std::string name = path_;
  OPNTSF(kTsUnit, name, 2, kTsPrint, ierr);
  ASSERT_EQ(ierr, 0);
  write(5, 2, 3, 3, 10, ierr);
  ASSERT_EQ(ierr, 0) << out_.str();
  close();
  const TsReader f(path_);
  EXPECT_EQ(f.entry(5, 1), (std::vector<std::int32_t>{11, 0, 2, 3, 3}));
  EXPECT_EQ(f.entry(5, 2), (std::vector<std::int32_t>{14, 0, 2, 3, 3}));
  EXPECT_EQ(f.at(1, 25), 17);
}

TEST_F(TimeSeriesFile, IllegalSeriesOrVersionWritesNothing) {
  start();
  const auto before = fs::file_size(path_);
  struct Case {
    int series, version, status;
    const char* line;
  } cases[] = {{513, 1, -3, " Illegal series number..:    513"},
               {0, 1, -3, " Illegal series number..:      0"},
               {1, 103, -4, " Illegal version number.:    103"},
               {1, 0, -4, " Illegal version number.:      0"}};
  for (const Case& c : cases) {
    out_.str("");
    int ierr = 0;
    write(c.series, c.version, 2, 2, 0, ierr);
    EXPECT_EQ(ierr, c.status);
    EXPECT_NE(out_.str().find(" *** ERROR *** KVELDORAN.LIBRARY routine: -WTS-\n"),
              std::string::npos);
    EXPECT_NE(out_.str().find(c.line), std::string::npos) << out_.str();
  }
  EXPECT_EQ(fs::file_size(path_), before);
  EXPECT_EQ(TsReader(path_).at(2, 1), 0);
}

TEST_F(TimeSeriesFile, FileOfAnotherFormatIsRefused) {
  {
    std::vector<std::int32_t> rec(128, 0);
    rec[0] = 2;
    rec[1] = ts_word("RAF ");
    rec[2] = ts_word(" 2.1");
    std::ofstream out(path_, std::ios::binary);
    out.write(reinterpret_cast<const char*>(rec.data()), 512);
  }
  std::string name = path_;
  int ierr = 0;
  OPNTSF(kTsUnit, name, 2, kTsPrint, ierr);
  ASSERT_EQ(ierr, 0);
  write(1, 1, 2, 2, 0, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(out_.str(),
            " *** ERROR *** KVELDORAN.LIBRARY routine: -TSFVER-\n"
            " The current file is not initialized as a\n"
            " KVELDORAN.TSFile\n"
            " *** ERROR *** KVELDORAN.LIBRARY routine: -WTS-\n");
  EXPECT_EQ(fs::file_size(path_), 512u);
}

TEST_F(TimeSeriesFile, HeaderVersionConflictAndMissingDirectory) {
  struct Case {
    const char* format;
    int directory;
    int status;
    const char* line;
  } cases[] = {{" 1.0", 2, -1, " File version conflict"},
               {" 2.1", 0, -1, " The current file is probably not initialized as a"}};
  for (const Case& c : cases) {
    {
      std::vector<std::int32_t> rec(128, 0);
      rec[0] = c.directory;
      rec[1] = ts_word("TSF ");
      rec[2] = ts_word(c.format);
      std::ofstream out(path_, std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(rec.data()), 512);
    }
    out_.str("");
    std::string name = path_;
    int ierr = 0;
    OPNTSF(kTsUnit, name, 2, kTsPrint, ierr);
    ASSERT_EQ(ierr, 0);
    write(1, 1, 2, 2, 0, ierr);
    EXPECT_EQ(ierr, c.status);
    EXPECT_NE(out_.str().find(c.line), std::string::npos) << out_.str();
    close();
  }
}

TEST_F(TimeSeriesFile, NameIsCutToEightyCharacters) {
  const std::string longer = path_ + std::string(100, 'x');
  std::string name = longer;
  int ierr = 0;
  OPNTSF(kTsUnit, name, 1, kTsPrint, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(name, longer.substr(0, 80));
  EXPECT_TRUE(fs::exists(name));
}

TEST_F(TimeSeriesFile, OpenFailureIsReported) {
  std::string name = (dir_ / "none" / "x.ts").string();
  int ierr = 0;
  OPNTSF(kTsUnit, name, 2, kTsPrint, ierr);
  EXPECT_LT(ierr, 0);
  EXPECT_NE(out_.str().find("\n *** ERROR *** KVELDORAN.LIBRARY routine: -OPNTSF-\n"
                            " File name..........:" + name + "\n"),
            std::string::npos)
      << out_.str();
  EXPECT_NE(out_.str().find(" *** Computer error flag ="), std::string::npos);
}

TEST_F(TimeSeriesFile, CloseModeTwoDeletesTheFile) {
  start();
  int ierr = 0;
  CLSTSF(kTsUnit, 2, kTsPrint, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_FALSE(fs::exists(path_));
}

TEST(TimeSeriesBlocks, IllegalUnitOrAddressAndTheirPrint) {
  std::ostringstream out;
  set_terminal_streams(nullptr, &out);
  const std::int32_t w[2] = {1, 2};
  int ierr = 0;
  TSF_PutBlock(100, 1, w, 2, ierr);
  EXPECT_EQ(ierr, -991);
  TSF_TransferError(100, 1, ierr, kTsPrint);
  TSF_PutBlock(kTsUnit, 0, w, 2, ierr);
  EXPECT_EQ(ierr, -992);
  TSF_TransferError(kTsUnit, 0, ierr, kTsPrint);
  TSF_IoErr(5, kTsPrint);
  set_terminal_streams(nullptr, nullptr);
  EXPECT_EQ(out.str(),
            "\n\n\n*** ERROR DURING DATA TRANSFER TO/FROM :\n"
            "FILE UNIT 100  (AT ADDRESS       1  )\nILLEGAL FILE UNIT\n"
            "\n\n\n*** ERROR DURING DATA TRANSFER TO/FROM :\n"
            "FILE UNIT  31  (AT ADDRESS       0  )\nILLEGAL FILE ADDRESS\n"
            "\n *** Computer error flag =    5\n");
}

}  // namespace
}  // namespace zanto
