// Load-case titles of MERLA interface files: the TDLOAD records of the input
// files whose names end in "fem", stored per internal load case.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "formats/merla/merla_loads.h"

namespace zanto {
namespace {

constexpr int kFileUnit = 57;
constexpr int kLablen = 80;

class MerlaLoadTitles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("zanto_tdload_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  // Writes a file and enters its name as input file `slot` of ICFILE.
  void file(int slot, const std::string& name, const std::string& text) {
    const std::string path = (dir_ / name).string();
    std::ofstream(path) << text;
    for (std::size_t k = 0; k < 256; ++k)
      icfile_[256 * slot + k] = k < path.size() ? path[k] : ' ';
  }
  std::string title(int c) const {
    std::string s;
    for (int k = 0; k < kLablen; ++k) s += static_cast<char>(icloty_[kLablen * (c - 1) + k]);
    return s.substr(0, s.find_last_not_of(' ') + 1);
  }
  int run(const std::vector<std::int32_t>& mexloa) {
    icloty_.assign(kLablen * mexloa.size(), ' ');
    int ierr = 0;
    Pro_TDLOAD(static_cast<int>(mexloa.size()), mexloa.data(), icloty_.data(), kLablen,
               icfile_.data(), kFileUnit, 0, ierr);
    return ierr;
  }
  std::filesystem::path dir_;
  std::vector<std::int32_t> icfile_ = std::vector<std::int32_t>(3 * 256, ' ');
  std::vector<std::int32_t> icloty_;
};

TEST_F(MerlaLoadTitles, TitlesOfTheStructureFileLabelTheirLoadCases) {
  file(1, "structure.fem",
       "BNLOAD    1.00000000E+01  1.00000000E+00  0.00000000E+00  0.00000000E+00\n"
       "TDLOAD    4.00000000E+00  2.00000000E+01  1.00000000E+02  0.00000000E+00\n"
       "          Storm   from   north\n"
       "TDLOAD    4.00000000E+00  1.00000000E+01  1.00000000E+02  0.00000000E+00\n"
       "          Dead weight\n"
       "TDLOAD    4.00000000E+00  9.90000000E+01  1.00000000E+02  0.00000000E+00\n"
       "          Unused case\n");
  // The additional file does not end in "fem": its record is not read.
  file(2, "additional.dat",
       "TDLOAD    4.00000000E+00  1.00000000E+01  1.00000000E+02  0.00000000E+00\n"
       "          Wrong title\n");
  ASSERT_EQ(run({10, 20}), 0);
  EXPECT_EQ(title(1), "DEAD WEIGHT");
  // The reader upper-cases the words; runs of blanks between them come out
  // as one.
  EXPECT_EQ(title(2), "STORM FROM NORTH");
}

TEST_F(MerlaLoadTitles, NumbersInATitleKeepTheirFields) {
  file(0, "control.fem",
       "TDLOAD    4.00000000E+00  3.00000000E+01  1.00000000E+02  0.00000000E+00\n"
       "          Wave 12 height 2.5\n");
  ASSERT_EQ(run({30}), 0);
  EXPECT_EQ(title(1), "WAVE 12 HEIGHT 2.500");
}

TEST_F(MerlaLoadTitles, AFileThatCannotBeOpenedFails) {
  for (std::size_t k = 0; k < 256; ++k) icfile_[256 + k] = ' ';
  const std::string missing = (dir_ / "missing.fem").string();
  for (std::size_t k = 0; k < missing.size(); ++k) icfile_[256 + k] = missing[k];
  EXPECT_EQ(run({1}), -1);
  // No title array booked.
  int ierr = 0;
  const std::vector<std::int32_t> mexloa = {1};
  Pro_TDLOAD(1, mexloa.data(), nullptr, kLablen, icfile_.data(), kFileUnit, 0, ierr);
  EXPECT_EQ(ierr, -1);
}

// The manual's form: the title in words on the record's own line, here as
// the file's last line (the search for the next record must not find this
// one again).
TEST_F(MerlaLoadTitles, TitleOnTheRecordsLineAtTheEndOfTheFile) {
  file(1, "structure.fem",
       "BNLOAD    1.00000000E+00  3.00000000E+00  0.00000000E+00  0.00000000E+00\n"
       "TDLOAD 4 3 0 0 Storm_100yr_wave");
  ASSERT_EQ(run({3}), 0);
  EXPECT_EQ(title(1), "STORM_100YR_WAVE");
}

}  // namespace
}  // namespace zanto
