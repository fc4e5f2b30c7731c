// Opening an existing results file checks its directory against its key: a
// file whose directory holds an array beyond the highest number the key
// states is refused with its own message, and nothing is written to it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data/raf/results_file.h"
#include "data/raf/results_file_internals.h"
#include "platform/clock.h"
#include "platform/units.h"
#include "support/file_contents.h"

namespace fs = std::filesystem;

namespace zanto {
namespace {

constexpr std::int32_t kFileUnit = 10;
constexpr std::int32_t kMessageUnit = 40;

std::string bytes_of(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return zanto::test::stream_contents(in);
}

class ResultsFileOpenCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("zanto_rafcheck_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    clock_fix(ClockReading{2026, 3, 15, 14, 5, 7});
    ASSERT_EQ(unit_open(kMessageUnit, OpenSpec{(dir_ / "messages.txt").string()}), 0);
    raf_library() = RafLibrary{};
    RAFINI(kMessageUnit);
  }
  void TearDown() override {
    units_close_all();
    raf_library() = RafLibrary{};
    clock_release();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  // A file of eight directory entries holding arrays 1, 2, 3 and 5, whose
  // key then states `mfpcur` as the highest array number.
  fs::path file_with_key_count(int mfpcur) {
    const fs::path p = dir_ / ("results" + std::to_string(mfpcur) + ".raf");
    std::int32_t ierr = 0;
    RAFNEW(kFileUnit, p.string(), "U", 8, ierr);
    const std::vector<std::int32_t> data(100, 7);
    for (std::int32_t a : {1, 2, 3, 5}) RAFPIN(data.data(), 100, a, kFileUnit, ierr);
    RAFCLS(kFileUnit, ierr);
    EXPECT_EQ(ierr, 0);
    std::string b = bytes_of(p);
    std::string field = std::to_string(mfpcur);
    field.insert(0, 8 - field.size(), ' ');
    b.replace(132, 8, field);  // MFPCUR, columns 133..140 of the key
    std::ofstream(p, std::ios::binary | std::ios::trunc) << b;
    return p;
  }

  std::string messages() {
    unit_flush(kMessageUnit);
    return bytes_of(dir_ / "messages.txt");
  }

  fs::path dir_;
};

TEST_F(ResultsFileOpenCheck, ADirectoryBeyondTheKeyIsRefusedAndTheFileKeptAsItWas) {
  const fs::path p = file_with_key_count(3);
  const std::string before = bytes_of(p);
  std::int32_t ierr = 0;
  RAFOLD(kFileUnit, p.string(), ierr);
  EXPECT_EQ(ierr, -1072);
  const std::string printed = messages();
  EXPECT_NE(printed.find("Inconsistent CHKEY: directory holds array 5 beyond MFPCUR"),
            std::string::npos)
      << printed;
  EXPECT_FALSE(unit_is_open(kFileUnit));
  // Nothing later can reach the file through the unit, and its bytes are
  // those it had.
  std::vector<std::int32_t> got(100);
  RAFGIN(got.data(), 100, 5, kFileUnit, ierr);
  EXPECT_NE(ierr, 0);
  RAFCLS(kFileUnit, ierr);
  EXPECT_EQ(bytes_of(p), before);
}

TEST_F(ResultsFileOpenCheck, AKeyThatCountsEveryArrayOpensAndKeepsArrayFiveThroughACompaction) {
  const fs::path p = file_with_key_count(5);
  std::int32_t ierr = 0;
  RAFOLD(kFileUnit, p.string(), ierr);
  ASSERT_EQ(ierr, 0) << messages();
  RAFDEL(kFileUnit, 2, 2, ierr);
  ASSERT_EQ(ierr, 0);
  RAFSHR(kFileUnit, ierr);
  ASSERT_EQ(ierr, 0);
  std::vector<std::int32_t> got(100);
  RAFGIN(got.data(), 100, 5, kFileUnit, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(got, std::vector<std::int32_t>(100, 7));
  RAFCLS(kFileUnit, ierr);
}

}  // namespace
}  // namespace zanto
