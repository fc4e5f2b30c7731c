// The drag-load file's "INIT" and the set-up of a line-segment record: a
// drag store that cannot be read is reported by each caller in turn.
#include "loads/hydro/drag_load_setup.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/named_array_register.h"
#include "loads/hydro/drag_load_sizes.h"
#include "platform/units.h"
#include "support/print_file.h"

namespace fs = std::filesystem;

namespace zanto {
namespace {

constexpr int kDragPrint = 32;

class DragLoadSetup : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("zanto_dls_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    OpenSpec s;
    s.file = (dir_ / "print.out").string();
    ASSERT_EQ(unit_open(kDragPrint, s), 0);
  }
  void TearDown() override {
    units_close_all();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::string print_file() { return print_file_since(kDragPrint, dir_ / "print.out", seen_); }
  fs::path dir_;
  std::size_t seen_ = 0;
  // LTI, LTO, LWAVE1..3, NEL, NNP, 2 NwRwDrag
  std::vector<std::int32_t> ctx = {5, 6, 41, 42, 43, 2, 3, 200};
};

TEST_F(DragLoadSetup, AStoreTooSmallToOpenFailsEachCaller) {
  std::vector<double> work(100, 0.0);
  int size = -1, ierr = 0;
  Loai22(work.data(), "INIT", size, ctx.data(), nullptr, kDragPrint, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(size, 0);
  std::string out = print_file();
  EXPECT_NE(out.find("*** ERROR IN LOA_1230    ***\n*** ERROR IN Loai22 ***\n"), std::string::npos)
      << out;

  // The set-up stops after the failing read: the sub-model is not asked for.
  const std::int32_t flags[2] = {1, 1};
  const double values[4] = {1, 0, 10, 0};
  ierr = 5;
  LoaIni_Drag(work.data(), ctx.data(), 3, 2, nullptr, nullptr, nullptr, nullptr, flags, values,
              kDragPrint, ierr);
  EXPECT_LT(ierr, 0);
  out = print_file();
  EXPECT_EQ(out.find("LOA_1236"), std::string::npos) << out;
  EXPECT_NE(out.find("*** ERROR IN Loai22 ***\n*** ERROR IN LoaIni_Drag ***\n"), std::string::npos)
      << out;
}

TEST_F(DragLoadSetup, InitReadsTheFileAndTiesTheBeamToItsSegment) {
  // One beam (0,0,0)-(4,0,0) and one segment along its middle part.
  {
    std::ofstream f(dir_ / "drag.dat");
    f << "nSegm 1\nMxStep 2\nBEGINDRAGDATA\nLINESEGM 12 1 0 0 3 0 0\n"
         "DRAGLOAD 12 0 0 100 0 0 0 0 1025 1 0 200 0 0 0 0 1025\nENDDRAGDATA\n";
  }
  OpenSpec s;
  s.file = (dir_ / "drag.dat").string();
  s.status = OpenStatus::Old;
  ASSERT_EQ(unit_open(41, s), 0);
  std::vector<double> work(50000, 0.0);
  std::vector<std::int32_t> c = ctx;
  c[7] = static_cast<std::int32_t>(2 * work.size());
  const std::int32_t meltyp[1] = {15}, mnpc[2] = {1, 2}, mpmnpc[2] = {1, 3}, flags[1] = {1};
  const double tcoord[6] = {0, 0, 0, 4, 0, 0};
  const double values[4] = {1e-3, 0, 10, 0};
  int ierr = 5;
  LoaIni_Drag(work.data(), c.data(), 2, 1, meltyp, mnpc, mpmnpc, tcoord, flags, values, kDragPrint,
              ierr);
  ASSERT_EQ(ierr, 0) << print_file();
  auto* iw = reinterpret_cast<std::int32_t*>(work.data());
  std::int32_t st = 0;
  const std::int32_t* mpms25 = int_array_at(iw, "MPMS25", kDragPrint, st);
  const std::int32_t* ms25 = int_array_at(iw, "MS25", kDragPrint, st);
  const double* ts25 = real_array_at(iw, work.data(), "TS25", kDragPrint, st);
  ASSERT_EQ(st, 0);
  EXPECT_EQ(mpms25[0], 1);
  EXPECT_EQ(mpms25[1], 2);
  EXPECT_EQ(ms25[0], 1);
  EXPECT_DOUBLE_EQ(ts25[0], 1.0);
}

}  // namespace
}  // namespace zanto
