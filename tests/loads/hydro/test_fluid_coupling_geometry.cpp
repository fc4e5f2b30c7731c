// The geometry of the fluid-structure coupling: option 1 sets nothing up;
// otherwise every beam goes to the element set-up and the model to the
// final set-up, which runs also without beams.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "loads/environment/environmental_options.h"
#include "platform/units.h"
#include "support/print_file.h"

namespace fs = std::filesystem;

namespace zanto {
namespace {

constexpr int kCouplingPrint = 32;

class FluidCouplingGeometry : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("zanto_fcg_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    OpenSpec s;
    s.file = (dir_ / "print.out").string();
    ASSERT_EQ(unit_open(kCouplingPrint, s), 0);
  }
  void TearDown() override {
    units_close_all();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  int run(double option, const std::vector<std::int32_t>& meltyp) {
    // Kind-10 record: item 4 the coupling option, W(8) = 0 so j = 9.
    record.assign(40, 7.0);
    record[0] = 10;
    record[3] = option;
    record[7] = 0;
    int st = 0;
    FSII10(static_cast<int>(meltyp.size()), mnpc.data(), mpmnpc.data(), melloc.data(), zloc.data(),
           meltyp.data(), tcoord.data(), melecc.data(), ecc.data(), record.data(), kCouplingPrint,
           st);
    return st;
  }
  std::string print_file() { return print_file_since(kCouplingPrint, dir_ / "print.out", seen_); }

  fs::path dir_;
  std::size_t seen_ = 0;
  std::vector<double> record;
  std::vector<double> tcoord = {0, 0, 0, 0, 0, 10};
  std::vector<std::int32_t> mnpc = {1, 2}, mpmnpc = {1, 3}, melloc = {0}, melecc = {0, 0};
  std::vector<double> zloc = {0, 0, 0}, ecc = std::vector<double>(9, 0.0);
};

TEST_F(FluidCouplingGeometry, OptionOneLeavesTheTablesAlone) {
  EXPECT_EQ(run(1.0, {15}), 0);
  EXPECT_EQ(run(0.6, {15}), 0);  // rounds to 1
  for (std::size_t k = 8; k < record.size(); ++k) EXPECT_EQ(record[k], 7.0);
  EXPECT_EQ(print_file(), "");
}

// The set-up of beams and of the whole model into a coupling store is shown
// with the exchange itself (tests/loads/hydro/test_fluid_structure_exchange.cpp).

}  // namespace
}  // namespace zanto
