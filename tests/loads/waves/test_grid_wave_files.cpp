// "INIT" of the file-based wave types: the text grid wave file read whole
// into its record (type 9), refusals of data that have no room in the
// record, values kept per record, and the VTK file names of type 11.
#include "loads/waves/grid_wave_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "loads/waves/load_type_common.h"
#include "loads/waves/load_type_sizes.h"
#include "loads/waves/vtk_grid_files.h"
#include "platform/units.h"
#include "support/print_file.h"

namespace fs = std::filesystem;

namespace zanto {
namespace {

constexpr int kGridPrint = 35;

// 2 x 2 x 2 nodes, 2 steps, velocity and elevation (code 1001). Elevations
// come with iy fastest, velocities per node (ix, then iy, then iz).
const char* const kGridFile =
    "' grid wave file\n"
    "GWF TYPE 132\n"
    "GWF KEYDATA SIZE 2 2 2 2 1001\n"
    "GWF GRID X CONST 0.0 10.0\n"
    "GWF GRID Y FREE 0.0 4.0\n"
    "GWF GRID Z FREE -8.0 0.0\n"
    "GWF IGNORED 1 2 3\n"
    "GWF TIME 0.5\n"
    "GWF ELEV 11 12 21 22\n"
    "GWF VELO 1 2 3 4 5 6 7 8 9 10 11 12\n"
    "      13 14 15 16 17 18 19 20 21 22 23 24\n"
    "GWF TIME 1.5\n"
    "GWF ELEV 111 112 121 122\n"
    "GWF VELO 101 102 103 104 105 106 107 108 109 110 111 112\n"
    "      113 114 115 116 117 118 119 120 121 122 123 124\n"
    "GWF END\n";

class GridWaveFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    static int counter = 0;
    dir_ = fs::temp_directory_path() /
           ("zanto_gwf_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
    fs::create_directories(dir_);
    set_terminal_streams(&in_, &out_);
    OpenSpec s;
    s.file = (dir_ / "print.out").string();
    ASSERT_EQ(unit_open(kGridPrint, s), 0);
    ctx_ = {5, 6, 48, 49, 50, 10, 20, 100000000, 0, 0, 0};
    icfile_.assign(5 * 256, 0);
    load_type_forget_kept();
  }
  void TearDown() override {
    set_terminal_streams(nullptr, nullptr);
    units_close_all();
    load_type_forget_kept();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::string print_file() { return print_file_since(kGridPrint, dir_ / "print.out", seen_); }
  std::string terminal() {
    unit_flush(kUnitTerminalOut);
    std::string s = out_.str();
    out_.str("");
    return s;
  }
  std::string write(const std::string& name, const std::string& text) {
    const std::string file = (dir_ / name).string();
    std::ofstream(file) << text;
    return file;
  }
  // A type-9 record sized from the file: 22 input values behind item j = 9.
  std::vector<double> sized_record(const std::string& file, int& size) {
    std::vector<double> w(9 + 22, 0.0);
    w[0] = 9;
    in_.clear();
    in_.str(file + "\n");
    int ierr = 0;
    LOAI09(w.data(), "SIZE", size, ctx_.data(), kGridPrint, ierr);
    EXPECT_EQ(ierr, 0) << print_file();
    w.resize(static_cast<std::size_t>(9 + size + 1), 0.0);
    for (int k = 0; k < 22; ++k) w[static_cast<std::size_t>(8 + k)] = 100.0 + k;
    return w;
  }
  int init(std::vector<double>& w) {
    int size = 0, ierr = 0;
    LOAI09(w.data(), "INIT", size, ctx_.data(), kGridPrint, ierr);
    return ierr;
  }
  fs::path dir_;
  std::istringstream in_;
  std::ostringstream out_;
  std::size_t seen_ = 0;
  std::vector<std::int32_t> ctx_;
  std::vector<std::int32_t> icfile_;
};

TEST_F(GridWaveFiles, TextFileReadWholeIntoTheRecord) {
  const std::string file = write("grid.gwf", kGridFile);
  load_type_record_key(1, 1);
  int size = 0;
  std::vector<double> w = sized_record(file, size);
  // nS nX nY iElev + 3 N iVelo + nS + nX + nY + nZ + 194, N = 16.
  ASSERT_EQ(size, 8 + 48 + 2 + 2 + 2 + 2 + 194);
  load_type_record_key(1, 1);
  ASSERT_EQ(init(w), 0) << print_file();
  auto r = [&](int item) { return w[static_cast<std::size_t>(item - 1)]; };
  const int j = 9;
  // Offsets: velocity 91 + 8, acceleration and pressure empty, times, axes.
  const int off[] = {1, 21, 71, 76, 79, 91, 99, 147, 147, 147, 149, 152, 155, 158};
  EXPECT_EQ(r(j), size);
  for (int k = 1; k <= 14; ++k) EXPECT_EQ(r(j + k), off[k - 1]) << k;
  EXPECT_EQ(r(j + 21), 100.0);  // T1
  EXPECT_EQ(r(j + 41), 120.0);  // the last transformation word
  EXPECT_EQ(r(j + 71), 1.0);    // iElev
  EXPECT_EQ(r(j + 72), 1.0);    // iVelo
  EXPECT_EQ(r(j + 73), 0.0);
  EXPECT_EQ(r(j + 79), 109.0);  // transformation points again
  // nS, nX, nY, nZ, grid kind (X CON, Y and Z FRE: 122), 0, dTMax.
  const double tail[] = {2, 2, 2, 2, 122, 0, 121};
  for (int k = 0; k < 7; ++k) EXPECT_EQ(r(j + 42 + k), tail[k]) << k;
  // E(ix, iy, step), ix fastest, from the file's iy-fastest order.
  const double elev[] = {11, 21, 12, 22, 111, 121, 112, 122};
  for (int k = 0; k < 8; ++k) EXPECT_EQ(r(j + 91 + k), elev[k]) << k;
  // K(c, ix, iy, iz, step): node (ix 2, iy 1, iz 1) is the file's fifth
  // node (ix 2 comes after the four nodes of ix 1): 13 14 15 at step 1, and
  // 113 114 115 one step (24 words) later; node (1, 2, 1) is the third.
  EXPECT_EQ(r(j + 99 + 3), 13.0);
  EXPECT_EQ(r(j + 99 + 24 + 3), 113.0);
  EXPECT_EQ(r(j + 99 + 6), 7.0);
  EXPECT_EQ(r(j + 147), 0.5);
  EXPECT_EQ(r(j + 148), 1.5);
  // CON: first and last coordinate; FRE: all of them.
  EXPECT_EQ(r(j + 149), 0.0);
  EXPECT_EQ(r(j + 150), 10.0);
  EXPECT_EQ(r(j + 152), 0.0);
  EXPECT_EQ(r(j + 153), 4.0);
  EXPECT_EQ(r(j + 155), -8.0);
  EXPECT_NE(terminal().find("Special Data generated for GWF Wave"), std::string::npos);
}

TEST_F(GridWaveFiles, DataWithoutRoomInTheRecordAreRefused) {
  struct Case {
    const char* what;
    std::string from, to;
    const char* detail;
  } cases[] = {
      {"elevation before the first time", "GWF TIME 0.5\n", "",
       "Data record before the first TIM record   : ELE"},
      {"acceleration not in the code", "GWF END\n", "GWF ACC 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24\nGWF END\n",
       "Data for a block not in the content code  : ACC"},
      {"a third time step", "GWF END\n", "GWF TIME 2.5\nGWF END\n",
       "More TIM records than time steps          :          2"},
      {"one coordinate too many", "GWF GRID Y FREE 0.0 4.0\n", "GWF GRID Y FREE 0.0 4.0 8.0\n",
       "Too few/many coords in direction : Y"},
      {"one elevation too few", "GWF ELEV 11 12 21 22\n", "GWF ELEV 11 12 21\n",
       "Too few/many data specified for data type : ELE"},
  };
  for (const auto& c : cases) {
    std::string text = kGridFile;
    text.replace(text.find(c.from), c.from.size(), c.to);
    load_type_forget_kept();
    load_type_record_key(1, 1);
    int size = 0;
    std::vector<double> w = sized_record(write("bad.gwf", text), size);
    print_file();
    EXPECT_LT(init(w), 0) << c.what;
    const std::string p = print_file();
    EXPECT_NE(p.find(std::string("*** ERROR IN LOAI09a ***\n") + c.detail), std::string::npos) << c.what << "\n" << p;
    EXPECT_NE(p.find("*** ERROR IN LOAI09 ***"), std::string::npos) << c.what;
  }
  // A coordinate count error is followed by the data-type line at its time.
  std::string text = kGridFile;
  text.replace(text.find("Y FREE 0.0 4.0"), 14, "Y FREE 0.0");
  load_type_forget_kept();
  load_type_record_key(1, 1);
  int size = 0;
  std::vector<double> w = sized_record(write("few.gwf", text), size);
  print_file();
  EXPECT_LT(init(w), 0);
  const std::string p = print_file();
  EXPECT_NE(p.find("*** ERROR IN LOAI09a ***\nToo few/many coords in direction : Y\n"
                   "Too few/many data specified for data type : GRI\n"
                   "Occurs at time                            :   0.000000E+00\n"),
            std::string::npos)
      << p;
}

TEST_F(GridWaveFiles, EachRecordKeepsItsOwnFileAndCounts) {
  // Two records sized one after the other: the first is generated from its
  // own file, not from the one the second sizing opened last.
  std::string other = kGridFile;
  other.replace(other.find("SIZE 2 2 2 2"), 12, "SIZE 2 2 2 1");
  other.replace(other.find("GWF TIME 1.5"), std::string::npos, "GWF END\n");
  load_type_record_key(1, 1);
  int size1 = 0, size2 = 0;
  std::vector<double> a = sized_record(write("a.gwf", kGridFile), size1);
  load_type_record_key(1, 2);
  std::vector<double> b = sized_record(write("b.gwf", other), size2);
  EXPECT_LT(size2, size1);
  load_type_record_key(1, 1);
  ASSERT_EQ(init(a), 0) << print_file();
  EXPECT_EQ(a[9 + 42 - 1], 2.0);
  load_type_record_key(1, 2);
  ASSERT_EQ(init(b), 0) << print_file();
  EXPECT_EQ(b[9 + 42 - 1], 1.0);
}

TEST_F(GridWaveFiles, BinaryWorkAreaIsRoundedUp) {
  EXPECT_EQ(gwf_adjusted_words(123456), 134000);
  EXPECT_EQ(gwf_adjusted_words(123000), 134000);
  EXPECT_EQ(gwf_adjusted_words(0), 11000);
}

TEST_F(GridWaveFiles, VtkNamesFromTheModelFiles) {
  // Only files whose names end in "fem" are searched; comment lines and
  // other keywords are passed over.
  const std::string other = write("first.dat", "FILENAME VTK_GRID Suffix wrong.vtk\n");
  const std::string fem = write("model.fem",
                                "# FILENAME VTK_GRID Suffix commented.vtk\n"
                                "FILENAME GRID Suffix notvtk.vtk\n"
                                "FILENAME VTK_GRID Suffix .vts\n"
                                "filename vtk_grid path /data/Sea\n"
                                "FILENAME VTK_GRID PressN p.vts\n");
  for (std::size_t k = 0; k < other.size(); ++k) icfile_[k] = static_cast<unsigned char>(other[k]);
  for (std::size_t k = 0; k < fem.size(); ++k) icfile_[256 + k] = static_cast<unsigned char>(fem[k]);
  ctx_[10] = 2;
  std::vector<double> w(9 + 2463 + 1, 0.0);
  w[0] = 11;
  for (int k = 0; k < 13; ++k) w[static_cast<std::size_t>(8 + k)] = 1.0 + k;
  int size = 0, ierr = 0;
  LOAI11(w.data(), "SIZE", size, ctx_.data(), icfile_.data(), kGridPrint, ierr);
  terminal();
  LOAI11(w.data(), "INIT", size, ctx_.data(), icfile_.data(), kGridPrint, ierr);
  ASSERT_EQ(ierr, 0) << print_file();
  auto r = [&](int item) { return w[static_cast<std::size_t>(item - 1)]; };
  const int j = 9;
  EXPECT_EQ(r(j), 2463.0);
  EXPECT_EQ(r(j + 5), 1363.0);
  EXPECT_EQ(r(j + 21), 13.0);  // time zone
  EXPECT_EQ(r(j + 71), 1.0);
  EXPECT_EQ(r(j + 82), 12.0);
  EXPECT_EQ(r(j + 83), double('.'));
  EXPECT_EQ(r(j + 83 + 256), double('/'));  // the path, case kept
  EXPECT_EQ(r(j + 83 + 512), 0.0);          // no volume-fraction file
  EXPECT_EQ(r(j + 1363), 1000.0);
  const std::string t = terminal();
  EXPECT_NE(t.find("  VTK_FLAG :          2\n"), std::string::npos);
  EXPECT_NE(t.find("VTK_Grid Trans 1  :  1.000000E+00  2.000000E+00  3.000000E+00\n"), std::string::npos);
  EXPECT_NE(t.find("File names read from WALOPR  :\nVTK_Grid Suffix: .vts\nVTK_Grid Path  : /data/Sea\n"
                   "VTK_Grid vFrac : \nVTK_Grid Velo  : \nVTK_Grid Press : p.vts\n"),
            std::string::npos)
      << t;
  EXPECT_NE(t.find(" --- Dump from VTKF_INI -----\n"), std::string::npos);
  EXPECT_NE(t.find("Special Data generated for VTK_Grid file"), std::string::npos);
  std::string name;
  INP_0220(icfile_.data(), 48, "VTK_GRID", " ", name, kGridPrint, ierr);
  EXPECT_EQ(name, "");
}

}  // namespace
}  // namespace zanto
