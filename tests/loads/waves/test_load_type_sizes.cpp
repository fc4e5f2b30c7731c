// The "SIZE" answers of the load-type routines: the special-data words of
// each wave, wind and drag load type, the size lines on the terminal, the
// data files they read and the refusals of the protocol.
#include "loads/waves/load_type_sizes.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <span>
#include <string_view>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "data/named_array_register.h"
#include "data/named_arrays_on_file.h"
#include "data/named_parameters.h"
#include "data/raf/results_file.h"
#include "data/work_array_store.h"
#include "loads/waves/load_type_common.h"
#include "platform/units.h"
#include "support/print_file.h"
#include "support/test_paths.h"

namespace fs = std::filesystem;

namespace zanto {
namespace {

// Unit numbers. The tests open kPrint themselves and hand it to the routines as the last argument
// but one; the three wave units reach the routines through ctx_.
constexpr int kPrint = 32;
constexpr int kWave1 = 41;
constexpr int kWave2 = 42;
constexpr int kWave3 = 43;

std::string fixture(const std::string& name) {
  return std::string(ZANTO_FIXTURES) + "/sizing/" + name;
}

// Gives each test its own directory, string streams in place of the terminal and a print file open
// on kPrint. A test puts its answers in, calls a routine, then takes the terminal and print text
// written since it last looked. The routines also keep state between calls outside this class, so
// SetUp clears the wind part of it.
class LoadTypeSizes : public ::testing::Test {
 protected:
  void SetUp() override {
    // The counter separates the tests of one process and the process number separates parallel
    // runs, so two tests do not share a directory.
    static int counter = 0;
    dir_ = fs::temp_directory_path() /
           ("zanto_lts_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
    fs::create_directories(dir_);
    // The terminal units now work on members of this object, so TearDown must detach them before
    // the streams are destroyed.
    set_terminal_streams(&in_, &out_);
    OpenSpec s;
    s.file = (dir_ / "print.out").string();
    ASSERT_EQ(unit_open(kPrint, s), 0);
    // LTI, LTO, LWAVE1..3, NEL, NNP, NIWORK, nOrdStrm, i2ndOrdr, iVtkFlag
    ctx_ = {5, 6, kWave1, kWave2, kWave3, 10, 20, 100000000, 0, 0, 0};
    // Five names of 256 cells, one character code per 32-bit cell. All zeros stands for no name
    // given.
    icfile_.assign(5 * 256, 0);
    // The wind routines remember their file from one call to the next and refuse a second one, so
    // what an earlier test left must be forgotten.
    wind_field_forget_kept();
  }
  void TearDown() override {
    set_terminal_streams(nullptr, nullptr);
    // Units are closed before the directory goes, so no open file is deleted under a unit. The
    // removal takes an error code and therefore does not throw out of TearDown.
    units_close_all();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  void answers(const std::string& text) {
    // An earlier test step may have read to the end of the input, and str() does not reset the
    // stream's end and fail flags. Without clear() the new answers would not be read.
    in_.clear();
    in_.str(text);
  }
  std::string terminal() {
    // The unit buffers its output, so it is flushed before the text is taken. Emptying the stream
    // afterwards makes each call return just what was written since the call before.
    unit_flush(kUnitTerminalOut);
    std::string s = out_.str();
    out_.str("");
    return s;
  }
  // Returns what was added to the print file since the last call; seen_ carries the reading
  // position from call to call.
  std::string print_file() { return print_file_since(kPrint, dir_ / "print.out", seen_); }
  std::string write(const std::string& name, const std::string& text) {
    const std::string file = (dir_ / name).string();
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // when a routine opens it. Binary mode keeps the line ends as given.
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }
  // Name i (1..5) of the ICFILE array.
  void set_file_name(int i, const std::string& name) {
    // Name i starts at cell 256 (i - 1), so name 2 starts at cell 256. Cells behind the name keep
    // what they held, which is zero after SetUp; the name must not be longer than 256 characters.
    for (std::size_t k = 0; k < name.size(); ++k) {
      icfile_[static_cast<std::size_t>(i - 1) * 256 + k] = static_cast<unsigned char>(name[k]);
    }
  }

  fs::path dir_;
  std::istringstream in_;
  std::ostringstream out_;
  // Must go back to 0 whenever a test starts the print file anew after reading from it.
  std::size_t seen_ = 0;
  // The tests change single entries by zero-based index: 5 is NEL, 7 NIWORK, 8 nOrdStrm, 9
  // i2ndOrdr and 10 iVtkFlag.
  std::vector<std::int32_t> ctx_;
  std::vector<std::int32_t> icfile_;
  // Starts at a value that no test expects as a size, so a routine that leaves it unset does not
  // pass for one that reports 0.
  int size_ = -1;
  // The routines count this down at a refusal instead of setting it, so a test that expects -1
  // after an earlier refusal has to reset it to 0 first.
  int ierr_ = 0;
};

// ---------------------------------------------------------------- sizes from W and the context

TEST_F(LoadTypeSizes, FixedAndContextSizes) {
  struct Case {
    const char* what;
    int type;
    int ord;    // nOrdStrm
    int order2; // i2ndOrdr
    int expected;
    const char* lines;  // terminal output
  };
  // For type 4 the size is 123 times the order plus 451, and order 0 means 10: 1230 + 451 = 1681,
  // and for order 5, 615 + 451 = 1066. The second-order sea adds 8000000 to 202220; the seven
  // digits of 8202220 do not fit the six-column field, so the line shows asterisks while size_
  // still holds the number.
  const Case cases[] = {
      {"Airy", 1, 0, 0, 0, "\nRequired special Data space for Wave Load   1:      0\n\n"},
      {"Stokes", 2, 0, 0, 30, "\nRequired special Data space for Wave Load   2:     30\n\n"},
      {"user defined", 3, 0, 0, 30, "\nRequired special Data space for Wave Load   3:     30\n\n"},
      {"stream function of default order", 4, 0, 0, 1681,
       "Stream Function Order                        :     10\n"
       "\nRequired special Data space for Wave Load   4:   1681\n\n"},
      {"stream function of order 5", 4, 5, 0, 1066,
       "Stream Function Order                        :      5\n"
       "\nRequired special Data space for Wave Load   4:   1066\n\n"},
      {"spectral sea", 8, 0, 0, 202220, "\nRequired special Data space for Wave Load   8: 202220\n\n"},
      {"spectral sea, second order", 8, 0, 1, 8202220,
       "Required extra data due to 2nd order wave      :  8000000\n"
       "\nRequired special Data space for Wave Load   8: ******\n\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ctx_[8] = c.ord;
    ctx_[9] = c.order2;
    // Item 1 of the record is the load type, which the routine compares with its own. The other
    // items are zero and take no part in these sizes.
    double w[10] = {double(c.type)};
    ierr_ = 0;
    switch (c.type) {
      case 1: LOAI01(w, "SIZE", size_, ctx_.data(), kPrint, ierr_); break;
      case 2: LOAI02(w, "SIZE", size_, ctx_.data(), kPrint, ierr_); break;
      case 3: LOAI03(w, "SIZE", size_, ctx_.data(), kPrint, ierr_); break;
      case 4: LOAI04(w, "SIZE", size_, ctx_.data(), kPrint, ierr_); break;
      case 8: LOAI08(w, "SIZE", size_, ctx_.data(), icfile_.data(), kPrint, ierr_); break;
    }
    EXPECT_EQ(ierr_, 0);
    EXPECT_EQ(size_, c.expected);
    EXPECT_EQ(terminal(), c.lines);
  }
  // Sizing reports on the terminal alone; the print file stays empty over all the cases, also
  // where the number did not fit its field.
  EXPECT_EQ(print_file(), "");
}

// Order 50 is the last one accepted and gives 6150 + 451 = 6601. With 51 the explanation goes to
// the terminal, while the error heading and the order go to the print file.
TEST_F(LoadTypeSizes, StreamFunctionOrderAboveFiftyIsNotSized) {
  double w[10] = {4};
  ctx_[8] = 50;
  ierr_ = 0;
  LOAI04(w, "SIZE", size_, ctx_.data(), kPrint, ierr_);
  EXPECT_EQ(ierr_, 0);
  EXPECT_EQ(size_, 123 * 50 + 451);
  // Drops the size line of the accepted order, so that the search below sees just the text of the
  // refused one.
  terminal();
  ctx_[8] = 51;
  LOAI04(w, "SIZE", size_, ctx_.data(), kPrint, ierr_);
  EXPECT_EQ(ierr_, -1);
  EXPECT_NE(terminal().find("THE THEORY ORDER CAN NOT EXCEED 50\n"), std::string::npos);
  const std::string out = print_file();
  EXPECT_NE(out.find("*** ERROR IN LOAI04 ***"), std::string::npos) << out;
  EXPECT_NE(out.find("Stream Function Order                        :     51"), std::string::npos)
      << out;
}

// Type 11 prints the VTK flag before its size. Type 10 takes its option from item 4 of the record:
// option 1 needs no file and gives the bare size of 10, while option 2 reads a geometry file.
TEST_F(LoadTypeSizes, VtkGridAndCouplingOptionOne) {
  ctx_[10] = 3;
  double w11[14] = {11};
  LOAI11(w11, "SIZE", size_, ctx_.data(), icfile_.data(), kPrint, ierr_);
  EXPECT_EQ(size_, 2463);
  EXPECT_EQ(terminal(),
            "  VTK_FLAG :          3\n\nRequired special Data space for Wave Load  11:   2463\n\n");
  // Option 1 of the coupling asks nothing.
  double w10[4] = {10, 0, 0, 1};
  LOAI10(w10, "SIZE", size_, ctx_.data(), kPrint, ierr_);
  EXPECT_EQ(size_, 10);
  EXPECT_EQ(ierr_, 0);
}

TEST_F(LoadTypeSizes, IrregularWaveStepsArePowersOfTwoAndTheSizeAtMostAQuarter) {
  // (7, elements, nodes, steps, NIWORK, grid count)
  double p[6] = {7, 10, 20, 1000, 100000000, 0};
  // Grid count 0 is taken as 33. A quarter of the 100000000 words is 25000000, far above the
  // 1430176 needed, so the limit does not act here.
  LOAI07(p, "SIZE", size_, ctx_.data(), kPrint, ierr_);
  // 1024 steps, grid 33: 20*10*1024 + 1024*(10 + 33*33) + 100000
  EXPECT_EQ(size_, 20 * 10 * 1024 + 1024 * (10 + 33 * 33) + 100000);
  // The base-2 logarithm of 1000 is 9.9658, which is raised to 10 and gives 1024 steps. The
  // warning comes before the size line because the raised count enters the size.
  EXPECT_EQ(terminal(),
            "**Warning from Loai07 *********\n"
            "  Specified  Steps not a power of 2\n"
            "  Specified  Steps:      1000\n"
            "  Calculated Power:    9.9658\n"
            "  Increased  Power:        10\n"
            "  Increased  Steps:      1024\n"
            "\nRequired special Data space for Wave Load   7:  1430176\n\n");
  p[4] = 4000000;  // a quarter of the work array is less
  // 4000000 / 4 = 1000000 is less than the 1430176 computed, so the quarter is reported, without
  // an error. The limit follows item 5 of the record; the NIWORK in ctx_ is unchanged.
  LOAI07(p, "SIZE", size_, ctx_.data(), kPrint, ierr_);
  EXPECT_EQ(size_, 1000000);
  EXPECT_EQ(ierr_, 0);
}

TEST_F(LoadTypeSizes, PowerOfTwoSteps) {
  struct Case {
    int in, out;
    bool warned;
  };
  // A power of two stays as it is and gives no warning, other counts go up to the next power.
  // 536870912 is 2^29, so one more gives 2^30 = 1073741824. Above 2^30 the next power would be
  // 2^31, which a signed 32-bit integer can not hold, and the result is 0 with a warning. A count
  // of 0 stays 0 without one.
  const Case cases[] = {{1, 1, false},    {2, 2, false},       {3, 4, true},
                        {1000, 1024, true}, {1024, 1024, false}, {536870912, 536870912, false},
                        {536870913, 1073741824, true}, {1073741825, 0, true}, {0, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    // The routine changes its argument in place, so it gets a copy and the case keeps its input.
    int n = c.in;
    Loai07_Pow2(n, 6);
    EXPECT_EQ(n, c.out);
    EXPECT_EQ(!terminal().empty(), c.warned);
  }
}

// ---------------------------------------------------------------- the protocol's refusals

TEST_F(LoadTypeSizes, WrongTypeIllegalMessageAndInit) {
  // A record of type 3 given to the routine of type 2: the type is refused and the size is set to
  // 0.
  double w[10] = {3};
  LOAI02(w, "SIZE", size_, ctx_.data(), kPrint, ierr_);
  EXPECT_EQ(size_, 0);
  EXPECT_EQ(ierr_, -1);
  EXPECT_EQ(print_file(), "*** ERROR IN LOAI02 ***\nIllegal Load Type      :          3\n");

  w[0] = 1;
  LOAI01(w, "XYZW", size_, ctx_.data(), kPrint, ierr_);
  // The second refusal in a row gives -2, because ierr_ is not reset between the calls; the two
  // below it go on to -3 and -4.
  EXPECT_EQ(ierr_, -2);
  EXPECT_EQ(print_file(), "*** ERROR IN LOAI01 ***\nIllegal Message        : XYZW\n");

  // A grid wave record whose sizing pass kept nothing cannot be generated.
  double w9[10] = {9};
  // A grid wave file sized by an earlier test in the same process would still be remembered and
  // "INIT" could go on with it, so the memory is cleared first.
  load_type_forget_kept();
  LOAI09(w9, "INIT", size_, ctx_.data(), kPrint, ierr_);
  EXPECT_EQ(ierr_, -3);
  EXPECT_EQ(print_file(),
            "*** ERROR IN LOAI09 ***\n"
            "Special data space of the record not sized\n");
  // None of the three refusals so far has written to the terminal; they are found in the print
  // file alone.
  EXPECT_EQ(terminal(), "");

  // A message that is neither: refused by every type, also the file-based ones.
  double w12[2] = {12};
  LOAI12(w12, "WHAT", size_, ctx_.data(), icfile_.data(), kPrint, ierr_);
  EXPECT_EQ(ierr_, -4);
  EXPECT_EQ(print_file(), "*** ERROR IN LOAI12 ***\nIllegal Message        : WHAT\n");

  // The wind type 20 names its type without a trailing blank.
  double w20[3] = {21, 10, 20};
  ierr_ = 0;
  LOAI20(w20, "SIZE", size_, ctx_.data(), kPrint, ierr_);
  EXPECT_EQ(ierr_, -1);
  EXPECT_EQ(print_file(), "*** ERROR IN LOAI20 ***\nIllegal Load Type      :        21\n");
}

// ---------------------------------------------------------------- file-based wave types

TEST_F(LoadTypeSizes, VuxelFileCountsGiveTheSize) {
  // No coefficient file beside the program: the name is asked for; a wrong
  // name is asked again.
  answers(dir_.string() + "/missing.hdb\n" + fixture("sizing_loads_vuxel.hdb") + "\n");
  // The element count NEL is the N of the sum below; it is raised from 10 to 100 so that its part
  // of the size stands out.
  ctx_[5] = 100;
  double w[10] = {5};
  LOAI05(w, "SIZE", size_, ctx_.data(), kPrint, ierr_);
  EXPECT_EQ(ierr_, 0);
  // nLin 12, nv 5, nCyl 6, nBlk 2, nb 3, N 100:
  // 360 + 3000 + 2 * 500 + 20 + 6 + 22
  EXPECT_EQ(size_, 4408);
  const std::string t = terminal();
  // A name that does not open is reported on the terminal and asked for again. It does not count
  // as an error as long as a good name follows, which is why ierr_ is still 0.
  EXPECT_NE(t.find("*** ERROR Opening File: " + dir_.string() + "/missing.hdb\n      Try once more !\n"),
            std::string::npos);
  EXPECT_NE(t.find("\nRequired special Data space for Wave Load   5:   4408\n\n"), std::string::npos);
}

TEST_F(LoadTypeSizes, VuxelFileInconsistencies) {
  struct Case {
    const char* what;
    const char* text;
    const char* lines;
  };
  // The report names the cylinder that the reader was counting, not the number in the file: after
  // cylinder 1 it expects 2 and says 2, although the file says 3. The first data line sets the
  // number of values, so the second line of the second case, with two values after three, is the
  // one reported. In the third case cylinder 2 ends after one line where cylinder 1 had two.
  const Case cases[] = {
      {"cylinders 1, 3", "COEFF\nCYL 1\n1 2\n1 2\nCYL 3\n1 2\n",
       "*** ERROR IN LOAI05a ***\nInconsistent Data \n Cylinder no    :      2\n Line     no    :      2\n"},
      {"a short data line", "COEFF\nCYL 1\n1 2 3\n1 2\n",
       "*** ERROR IN LOAI05a ***\nInconsistent Data \n Cylinder no    :      1\n Line     no    :      2\n"},
      {"a last cylinder with fewer lines", "CYL 1\n1 2\n1 2\nCYL 2\n1 2\n",
       "*** ERROR IN LOAI05a ***\nInconsistent Data \n Cylinder no    :      2\n Line     no    :      1\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string file = write("vuxel.hdb", c.text);
    // The reader works on a unit that is already open, so the test opens it here; LOAI05 does this
    // itself after asking for the name.
    OpenSpec s;
    s.file = file;
    s.status = OpenStatus::Old;
    ASSERT_EQ(unit_open(kWave1, s), 0);
    int nlin = 0, nv = 0, ncyl = 0, nblk = 0, nb = 0;
    ierr_ = 0;
    // With "SIZE" the reader just counts, so the coefficient tables can be null pointers.
    LOAI05a(nullptr, nullptr, "SIZE", nlin, nv, ncyl, nblk, nb, nullptr, kWave1, 6, ierr_);
    EXPECT_EQ(ierr_, -1);
    EXPECT_EQ(terminal(), c.lines);
    // The next case writes the same file name and opens the same unit again, so the unit has to be
    // free.
    unit_close(kWave1);
  }
  // Blocks of one cylinder each are accepted; a BOU record of 7 items has 3 pairs.
  const std::string file = write("vuxel.hdb", "COEFF\nCYL 1\n1 2\n1 2\nCOEFF 2.0\nCYL 1\n1 2\nBOU 1 2 3 4 5 6\n");
  OpenSpec s;
  s.file = file;
  s.status = OpenStatus::Old;
  ASSERT_EQ(unit_open(kWave1, s), 0);
  int nlin = 0, nv = 0, ncyl = 0, nblk = 0, nb = 0;
  ierr_ = 0;
  // Cylinder numbers start again at 1 in each COEFF block, while nCyl counts over the blocks: one
  // cylinder in each gives 2. The second block has one line against two in the first and is still
  // accepted; nLin stays at 2.
  LOAI05a(nullptr, nullptr, "SIZE", nlin, nv, ncyl, nblk, nb, nullptr, kWave1, 6, ierr_);
  EXPECT_EQ(ierr_, 0);
  EXPECT_EQ(nlin, 2);
  EXPECT_EQ(nv, 2);
  EXPECT_EQ(ncyl, 2);
  EXPECT_EQ(nblk, 2);
  EXPECT_EQ(nb, 3);
}

TEST_F(LoadTypeSizes, TerminalInputEndingStopsTheQuestions) {
  // One wrong name and then the end of the input. The reader must stop there instead of asking for
  // ever, and the print file names the last file that was tried.
  answers(dir_.string() + "/missing.hdb\n");
  double w[10] = {5};
  LOAI05(w, "SIZE", size_, ctx_.data(), kPrint, ierr_);
  EXPECT_EQ(ierr_, -1);
  EXPECT_EQ(size_, 0);
  EXPECT_EQ(print_file(), "*** ERROR IN LOAI05 ***\nVuxel Coefficients File could not be opened: " +
                              dir_.string() + "/missing.hdb\n");
}

TEST_F(LoadTypeSizes, SurfaceGeometryAndPressureFiles) {
  // The header holds groups, nodes, panels and connectivity entries: ng 2, nn 100, np 90, nc 360.
  // The file holds far less than these counts announce, so sizing depends on the header alone. The
  // pressure file starts with its number of steps, nT 50.
  const std::string geo = write("surface.geo", "2 100 90 360\n1 2 3 4\n");
  const std::string pres = write("surface.prs", "  50 0.1\n");
  // The answers must follow the order of the questions: format, geometry file, pressure file.
  answers("1\n" + geo + "\n" + pres + "\n");
  double w[10] = {6};
  LOAI06(w, "SIZE", size_, ctx_.data(), kPrint, ierr_);
  // The size is 7 nn nT + nT + 5 np + nc + 4 nn + 2 ng + 10001. With the counts above, 7 * 100 *
  // 50 gives 35000 and 5 * 90 gives 450.
  EXPECT_EQ(ierr_, 0);
  // 35000 + 50 + 450 + 360 + 400 + 4 + 10001
  EXPECT_EQ(size_, 46265);
  EXPECT_EQ(terminal(),
            " Give Format. (1: Old, 2: New)       :  "
            " Give Surface Geometry File Name     :  "
            " Give Pressure File Name             :  "
            "\nRequired special Data space for Wave Load   6:    46265\n\n");

  // The coupling type sizes from the same header.
  answers(geo + "\n");
  double w10[4] = {10, 0, 0, 2};
  LOAI10(w10, "SIZE", size_, ctx_.data(), kPrint, ierr_);
  EXPECT_EQ(ierr_, 0);
  // The counts are weighted differently here: 110 np + 130 nn + 120 ng + 10 nc + 10010, which is
  // 9900 + 13000 + 240 + 3600 + 10010 = 36750.
  EXPECT_EQ(size_, 110 * 90 + 130 * 100 + 120 * 2 + 10 * 360 + 10010);
}

TEST_F(LoadTypeSizes, PressureFilesOfFormat1ReadAtInitIntoTheSizedSpace) {
  // One square panel of four nodes, two steps of nodal pressures.
  const std::string geo = write("square.geo", "1 4 1 4\n1 1\n0 0 0  1 0 0  1 1 0  0 1 0\n1 2 3 -4\n");
  // Two steps at times 0 and 1 with one pressure per node. The values differ between the steps, so
  // a mix-up of steps would show in the checks below.
  const std::string pres = write("square.prs", "2\n0.0 1.0\n100 100 100 100 200 200 200 200\n");
  answers("1\n" + geo + "\n" + pres + "\n");
  // 7 nn nT + nT + 5 np + nc + 4 nn + 2 ng + 10001 = 56 + 2 + 5 + 4 + 16 + 2 + 10001
  const int S = 10086;
  // Nine items stand before the data set, and the data set takes the S words that the sizing pass
  // reports. A shorter array would be written past its end.
  std::vector<double> w(S + 9, 0.0);
  w[0] = 6;
  LOAI06(w.data(), "SIZE", size_, ctx_.data(), kPrint, ierr_);
  ASSERT_EQ(ierr_, 0) << print_file();
  EXPECT_EQ(size_, S);
  terminal();
  int init_size = -1;
  // The three answers were used up by the sizing pass, so "INIT" can not ask for the files again
  // and relies on what that pass kept. Both calls must come in this order.
  LOAI06(w.data(), "INIT", init_size, ctx_.data(), kPrint, ierr_);
  ASSERT_EQ(ierr_, 0) << print_file();
  // Item j = 2 W(8) + 9 holds the size reported; the data set follows.
  EXPECT_EQ(w[8], static_cast<double>(S));
  EXPECT_NE(terminal().find("Special Data generated for FSI Pressure Loading"), std::string::npos);
  // The register of the named arrays is made of 32-bit integers and the values are 64-bit reals,
  // both in the same memory, so the look-up takes one address under two types.
  auto* area = reinterpret_cast<std::int32_t*>(w.data() + 9);
  std::int32_t st = 0;
  const double* tims = real_array_at(area, w.data() + 9, "TIMS", kPrint, st);
  const double* press = real_array_at(area, w.data() + 9, "PRESS", kPrint, st);
  ASSERT_EQ(st, 0);
  EXPECT_EQ(tims[1], 1.0);
  // The nodal pressures of the second step as vertical vectors.
  EXPECT_EQ(press[3 * 4 + 2], 200.0);
  EXPECT_EQ(press[3 * 4 + 0], 0.0);
}

TEST_F(LoadTypeSizes, SurfaceGeometryFileReadWhole) {
  // Two panels: (1 2 3) and (1 3 4).
  const std::string good = "1 4 2 6\n1 2\n0 0 0  1 0 0  1 1 0  0 1 0\n1 2 -3 1 3 -4\n";
  const std::string no_end_mark = "1 4 2 6\n1 2\n0 0 0  1 0 0  1 1 0  0 1 0\n1 2 -3 1 3 4\n";
  for (const bool consistent : {true, false}) {
    const std::string& text = consistent ? good : no_end_mark;
    OpenSpec s;
    s.file = write("surface.geo", text);
    s.status = OpenStatus::Old;
    ASSERT_EQ(unit_open(kWave1, s), 0);
    // The counts have to agree with the header, since the tables below are sized from them: six
    // connectivity entries for nc, twelve coordinates for four nodes, and np + 1 = 3 panel
    // pointers.
    int np = 2, nn = 4, ng = 1, nc = 6;
    std::int32_t mnpc[6] = {}, mp[3] = {}, groups[2] = {};
    double coords[12] = {};
    ierr_ = 0;
    RDMGEO(mnpc, mp, np, nn, groups, ng, nc, 2, coords, kWave1, kPrint, ierr_);
    if (consistent) {
      EXPECT_EQ(ierr_, 0);
      EXPECT_EQ(std::vector<std::int32_t>(mnpc, mnpc + 6), (std::vector<std::int32_t>{1, 2, 3, 1, 3, 4}));
      // One-based starts of the panels in the connectivity, with one entry more for the end: panel
      // 1 is entries 1 to 3, panel 2 entries 4 to 6. The sign that closes a panel is not kept in
      // the table.
      EXPECT_EQ(std::vector<std::int32_t>(mp, mp + 3), (std::vector<std::int32_t>{1, 4, 7}));
      EXPECT_EQ(coords[3], 1.0);  // x of node 2
    } else {
      EXPECT_EQ(ierr_, -1);
      EXPECT_EQ(print_file(), "*** ERROR IN RDMGEO ***\n");
    }
    unit_close(kWave1);
  }
}

TEST_F(LoadTypeSizes, VtfFile) {
  // Format 2 holds geometry and results in one file, so there is one name to give after the
  // format. The size follows the same sum as format 1: 7 * 4 * 3 = 84, 5 * 2 = 10 and 4 * 4 = 16.
  answers("2\n" + fixture("sizing_loads_surface.vtf") + "\n");
  double w[10] = {6};
  LOAI06(w, "SIZE", size_, ctx_.data(), kPrint, ierr_);
  EXPECT_EQ(ierr_, 0);
  // nn 4, np 2, nc 6, ng 1, nT 3: 84 + 3 + 10 + 6 + 16 + 2 + 10001
  EXPECT_EQ(size_, 10122);

  struct Case {
    const char* what;
    const char* text;
    const char* lines;
  };
  // The number of steps is the highest step number, not the count of step lines: the vectors have
  // two lines, 1 and 10, and the message says 10. Part numbers must run on without a gap, so part
  // 3 after part 1 is refused. Step 1001 is one above the limit of 1000.
  const Case cases[] = {
      {"heading of eight characters", "*VTF-1.0\n",
       "*** ERROR IN Vtf_rGeo ***\n   Illegal File Heading: *VTF-1.0\n"},
      {"parts 1, 3", "*VTF-1.00\n*NODES 1\n1 0 0 0\n*INDEXEDFACESET 1\n1 1 1 1\n*INDEXEDFACESET 3\n",
       "*** ERROR IN Vtf_rGeo ***\n   Error during read of \"*INDEXEDFACESET\" input \n"
       "   Part ID vs counted parts conflict for ID:         3\n"},
      {"a panel of one node", "*VTF-1.00\n*NODES 1\n1 0 0 0\n*INDEXEDFACESET 1\n1 1\n",
       "*** ERROR IN Vtf_rGeo ***\n   Error during read of \"*INDEXEDFACESET\" input \n"
       "   Illegal Elemet Type specified under part:         1\n"},
      {"10 vector steps, 9 scalar steps",
       "*VTF-1.00\n*GLVIEWVECTOR 1\n%STEP 1\n1\n%STEP 10\n10\n*GLVIEWSCALAR 1\n%STEP 9\n9\n",
       "*** ERROR IN Vtf_rGeo ***\n   Different number of steps for vec/scl \n"
       "   No of steps specified for vectors    :        10\n"
       "   No of steps specified for scalar     :         9\n"},
      {"step 1001", "*VTF-1.00\n*GLVIEWVECTOR 1\n%STEP 1001\n",
       "*** ERROR IN Vtf_rGeo ***\n   Max number of Steps Exceeded ! Limit is :      1000\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    answers("2\n" + write("bad.vtf", c.text) + "\n");
    ierr_ = 0;
    LOAI06(w, "SIZE", size_, ctx_.data(), kPrint, ierr_);
    EXPECT_EQ(ierr_, -1);
    // The reader writes its reason first and the calling routine then adds its own heading.
    // Comparing the whole text shows that nothing else was printed.
    EXPECT_EQ(print_file(), std::string(c.lines) + "*** ERROR IN LOAI06 ***\n");
    terminal();
  }
  // Vector steps alone are accepted.
  answers("2\n" + write("vec.vtf", "*VTF-1.00\n*GLVIEWVECTOR 1\n%STEP 1\n%STEP 10\n") + "\n");
  ierr_ = 0;
  LOAI06(w, "SIZE", size_, ctx_.data(), kPrint, ierr_);
  EXPECT_EQ(ierr_, 0);
  // With no nodes, panels or parts the sum shrinks to nT + 10001, and nT is 10 although two steps
  // are named.
  EXPECT_EQ(size_, 10001 + 10);
}

// Records of a VTF file item by item.
TEST_F(LoadTypeSizes, VtfRecordItems) {
  ASSERT_EQ(unit_open(kWave1, OpenSpec{.file = write("items.vtf", "  *nodes 12, -3.5e1 abc ! note\n\n*INDEXEDFACESET 1\n"),
                                       .status = OpenStatus::Old}),
            0);
  int count = 0, st = 0;
  std::vector<int> kinds;
  std::vector<double> values;
  std::vector<std::string> words;
  // Kinds are 1 for an integer, 2 for a real and 3 for a word. Values and words are parallel
  // lists: an item fills one of them and leaves 0 or an empty text in the other. Words become
  // upper case, the comma only separates, and the text from the exclamation mark on is dropped.
  Vtf_RdMix(count, kinds, values, words, 16, kWave1, kPrint, st);
  EXPECT_EQ(count, 4);
  EXPECT_EQ(kinds, (std::vector<int>{3, 1, 2, 3}));
  EXPECT_EQ(values, (std::vector<double>{0, 12, -35, 0}));
  EXPECT_EQ(words, (std::vector<std::string>{"*NODES", "", "", "ABC"}));
  Vtf_RdMix(count, kinds, values, words, 16, kWave1, kPrint, st);
  EXPECT_EQ(count, 0);  // the empty line
  // No positive unit: nothing is read.
  Vtf_RdMix(count, kinds, values, words, 16, 0, kPrint, st);
  EXPECT_EQ(count, 0);
  // The call without a unit has not used up a line, so this one gets the third record. The width 4
  // cuts the word down to its first four characters.
  Vtf_RdMix(count, kinds, values, words, 4, kWave1, kPrint, st);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(words[0], "*IND");
  Vtf_RdMix(count, kinds, values, words, 16, kWave1, kPrint, st);
  // A count of -1 marks the end of the file and is not an error; an empty line gave 0, so a caller
  // can tell the two apart.
  EXPECT_EQ(count, -1);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(print_file(), "");
}

// The geometry of a VTF file read whole: external node numbers 10..40 become
// internal numbers 1..4, three panels of 3, 4 and 2 nodes in two parts.
TEST_F(LoadTypeSizes, VtfGeometryReadWhole) {
  const std::string file = fixture("surface_two_parts.vtf");
  OpenSpec s;
  s.file = file;
  s.status = OpenStatus::Old;
  ASSERT_EQ(unit_open(kWave1, s), 0);
  int nn = 0, np = 0, nc = 0, ng = 0;
  std::int32_t block = 0;
  // Pass 1 counts and takes null pointers for the tables; pass 2 reads the same open unit again
  // and fills tables that the caller has sized from these counts.
  Vtf_rGeo(1, kWave1, nullptr, nullptr, nn, nullptr, block, nullptr, np, nullptr, nullptr, nc, ng, nullptr,
           "", "", "", "", kPrint, ierr_);
  ASSERT_EQ(ierr_, 0);
  EXPECT_EQ((std::vector<int>{nn, np, nc, ng}), (std::vector<int>{4, 3, 9, 2}));

  // The pointer table has np + 1 entries, because the last one marks the end of the last panel.
  std::vector<std::int32_t> ext(4), ids(3), conn(9), ptr(4), parts(4);
  // Filled with -1 so that the zero z of node 30 is seen to come from the reader and not from the
  // start value.
  std::vector<double> xyz(12, -1.0);
  Vtf_rGeo(2, kWave1, ext.data(), ids.data(), nn, xyz.data(), block, nullptr, np, conn.data(), ptr.data(), nc,
           ng, parts.data(), "", "", "", "", kPrint, ierr_);
  ASSERT_EQ(ierr_, 0) << print_file();
  EXPECT_EQ(block, 7);
  EXPECT_EQ(ext, (std::vector<std::int32_t>{10, 20, 30, 40}));
  // Node 30 gives no z: it stays 0.
  EXPECT_EQ(xyz, (std::vector<double>{0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 2.5}));
  EXPECT_EQ(ids, (std::vector<std::int32_t>{5, 8, 9}));
  // Panels start at 1, 4 and 8, and 10 is one past the end, which gives lengths 3, 4 and 2. Panel
  // 2 is therefore 1 3 4 2 in internal numbers, external nodes 10, 30, 40 and 20.
  EXPECT_EQ(ptr, (std::vector<std::int32_t>{1, 4, 8, 10}));
  EXPECT_EQ(conn, (std::vector<std::int32_t>{1, 2, 3, 1, 3, 4, 2, 4, 3}));
  EXPECT_EQ(parts, (std::vector<std::int32_t>{1, 1, 2, 3}));
  EXPECT_EQ(print_file(), "");
  unit_close(kWave1);

  // A panel node that the node block does not define stops the read.
  s.file = write("missing.vtf", "*VTF-1.00\n*NODES 1\n1 0 0 0\n2 1 0 0\n*INDEXEDFACESET 1\n1 1 2 99\n");
  ASSERT_EQ(unit_open(kWave1, s), 0);
  // Set by hand to what the small file holds, so the counting pass is left out and the refusal
  // must come from the unknown node 99.
  nn = 2, np = 1, nc = 3, ng = 1;
  Vtf_rGeo(2, kWave1, ext.data(), ids.data(), nn, xyz.data(), block, nullptr, np, conn.data(), ptr.data(), nc,
           ng, parts.data(), "", "", "", "", kPrint, ierr_);
  EXPECT_EQ(ierr_, -1);
  EXPECT_EQ(print_file(),
            "*** ERROR IN Vtf_rGeo ***\n   Error during read of \"NODE\" input \n"
            "   Node not defined in the node block:         99\n");
  unit_close(kWave1);

  // A file that holds more panels than the tables were sized for is refused,
  // not written past their ends.
  ASSERT_EQ(unit_open(kWave1, OpenSpec{.file = file, .status = OpenStatus::Old}), 0);
  // The refusal above left -1, and the count goes on down from there, so it is reset before the
  // next one is checked.
  ierr_ = 0;
  // Just np is one too small for the three panels in the file; the other counts are right, so it
  // is the panel limit that stops the read.
  nn = 4, np = 2, nc = 9, ng = 2;
  Vtf_rGeo(2, kWave1, ext.data(), ids.data(), nn, xyz.data(), block, nullptr, np, conn.data(), ptr.data(), nc,
           ng, parts.data(), "", "", "", "", kPrint, ierr_);
  EXPECT_EQ(ierr_, -1);
  EXPECT_EQ(print_file(), "*** ERROR IN Vtf_rGeo ***\n");
}

// The results of a VTF file: one vector and one scalar result over two
// steps. Scalar block 6 is step 1 and block 5 step 2; vector block 7 is
// step 1, and block 8 of step 2 has no values (zeros).
TEST_F(LoadTypeSizes, VtfResultsReadWhole) {
  ASSERT_EQ(unit_open(kWave1, OpenSpec{.file = fixture("surface_results.vtf"), .status = OpenStatus::Old}), 0);
  int nvec = -1, nscl = -1, nt = -1;
  std::vector<std::int32_t> vsteps, ssteps;
  std::vector<double> times;
  // External numbers of the nodes in internal order: a result for node 20 goes to place 2. This
  // table links the results to the geometry.
  const std::int32_t ext[3] = {10, 20, 30};
  // Pass 1 fills the step tables with the result block that belongs to each step. They have the
  // length of the step limit, 4 here, and steps that do not occur stay 0.
  Vtf_rRes(nvec, nullptr, vsteps, nscl, nullptr, ssteps, 3, nt, times, 4, ext, 1, kWave1, kPrint, ierr_);
  ASSERT_EQ(ierr_, 0) << print_file();
  EXPECT_EQ((std::vector<int>{nvec, nscl, nt}), (std::vector<int>{1, 1, 2}));
  EXPECT_EQ(vsteps, (std::vector<std::int32_t>{7, 8, 0, 0}));
  EXPECT_EQ(ssteps, (std::vector<std::int32_t>{6, 5, 0, 0}));
  EXPECT_EQ(times, (std::vector<double>{0.25, 0.5, 0.0, 0.0}));

  std::vector<double> p(3 * 2, -1.0), v(3 * 3 * 2, -1.0);
  // Pass 2 needs the step tables of pass 1 to know where a block belongs. Here the limit is still
  // 4, but P and V have room just for the two steps found.
  Vtf_rRes(nvec, v.data(), vsteps, nscl, p.data(), ssteps, 3, nt, times, 4, ext, 2, kWave1, kPrint, ierr_);
  ASSERT_EQ(ierr_, 0) << print_file();
  // The tables come back cut from the limit of 4 to the two steps that exist.
  EXPECT_EQ(vsteps, (std::vector<std::int32_t>{7, 8}));
  EXPECT_EQ(ssteps, (std::vector<std::int32_t>{6, 5}));
  EXPECT_EQ(times, (std::vector<double>{0.25, 0.5}));
  // P(node, step): step 1 from block 6, step 2 from block 5.
  EXPECT_EQ(p, (std::vector<double>{0, 0, 7.0, 1.5, 2.5, 0}));
  // V(component, node, step 1); node 30 gives only its x component.
  EXPECT_EQ(std::vector<double>(v.begin(), v.begin() + 9), (std::vector<double>{1, 2, 3, 0, 0, 0, 4, 0, 0}));
  EXPECT_EQ(std::vector<double>(v.begin() + 9, v.end()), std::vector<double>(9, 0.0));
  unit_close(kWave1);

  // Results of a node the geometry does not have, and a block no step names.
  struct Case {
    const char* what;
    const char* text;
    const char* lines;
  };
  // In the second case the values stand in block 2 while step 1 names block 1, so they have no
  // step to go to. In the third, step 5 is above the limit of 4 passed in the call.
  const Case cases[] = {
      {"unknown node", "*VTF-1.00\n*RESULTS 1\n%DIM 1\n99 1.0\n*GLVIEWSCALAR 1\n%STEP 1\n1\n",
       "*** ERROR IN Vtf_rGeo ***\n   Nonexisting Node no Speficied:         99\n"},
      {"block of no step", "*VTF-1.00\n*RESULTS 2\n%DIM 1\n10 1.0\n*GLVIEWSCALAR 1\n%STEP 1\n1\n",
       "*** ERROR IN Vtf_rGeo ***\n"},
      {"scalar step above the limit", "*VTF-1.00\n*GLVIEWSCALAR 1\n%STEP 5\n1\n",
       "*** ERROR IN Vtf_rGeo ***\n   Max number of Steps Exceeded ! Limit is :         4\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(unit_open(kWave1, OpenSpec{.file = write("r.vtf", c.text), .status = OpenStatus::Old}), 0);
    ierr_ = 0;
    Vtf_rRes(nvec, nullptr, vsteps, nscl, nullptr, ssteps, 3, nt, times, 4, ext, 1, kWave1, kPrint, ierr_);
    // Some errors can show in the counting pass and others when the values are read. The second
    // pass runs only if the first one succeeded, and the text checked below is that of both
    // together.
    if (ierr_ == 0) {
      Vtf_rRes(nvec, v.data(), vsteps, nscl, p.data(), ssteps, 3, nt, times, 4, ext, 2, kWave1, kPrint, ierr_);
    }
    EXPECT_EQ(ierr_, -1);
    EXPECT_EQ(print_file(), c.lines);
    unit_close(kWave1);
  }

  // Scalar results alone give the steps of the data.
  ASSERT_EQ(unit_open(kWave1, OpenSpec{.file = write("s.vtf", "*VTF-1.00\n*GLVIEWSCALAR 1\n%STEP 1\n%STEP 3\n"),
                                       .status = OpenStatus::Old}),
            0);
  ierr_ = 0;
  Vtf_rRes(nvec, nullptr, vsteps, nscl, nullptr, ssteps, 3, nt, times, 4, ext, 1, kWave1, kPrint, ierr_);
  EXPECT_EQ(ierr_, 0);
  // No vector result, one scalar result, and three steps because 3 is the highest step number,
  // although step 2 is not named.
  EXPECT_EQ((std::vector<int>{nvec, nscl, nt}), (std::vector<int>{0, 1, 3}));
}

TEST_F(LoadTypeSizes, GridWaveFileCountsAndCode) {
  answers(fixture("sizing_loads_grid_wave.gwf") + "\n");
  double w[10] = {9};
  // The counts come from the file's header. The three velocity components weigh most, 3 * 120 =
  // 360 of the 628 words; the elevation has no z direction and takes 5 * 4 * 3 = 60.
  LOAI09(w, "SIZE", size_, ctx_.data(), kPrint, ierr_);
  EXPECT_EQ(ierr_, 0);
  // Code 1001 is kept as 1100: elevation and velocity. N = 4*3*2*5 = 120:
  // 5*4*3 + 3*120 + 5 + 4 + 3 + 2 + 194
  EXPECT_EQ(size_, 628);
  EXPECT_EQ(terminal(),
            " Give Grid Wave File (GWF)           :   Entering Loai09a with IOP=  1\n"
            " iGWFTyp = 132\n"
            " nStep  :      5\n nX     :      4\n nY     :      3\n nZ     :      2\n"
            " iCode  :   1100\n iElev  :      1\n iVelo  :      1\n iAcc   :      0\n iPress :      0\n"
            "\nRequired special Data space for Wave Load   9:         628\n\n");
}

TEST_F(LoadTypeSizes, GridWaveFileRefusals) {
  struct Case {
    const char* what;
    const char* text;
    int ierr;
    const char* lines;
  };
  // 200 * 100 * 100 is exactly the limit of 2000000 points and passes, while 2000001 does not. A
  // key record needs eight items counting its three leading words, so four numbers make seven, and
  // TWO is item 6. A wrong type behind the key record is not noticed, since the counts are
  // complete by then.
  const Case cases[] = {
      {"6,000,000 components", "GWF KEY SIZE 200 100 100 1 1\n", 0, ""},
      {"one point more", "GWF KEY SIZE 2000001 1 1 1 1\n", -1,
       "*** ERROR IN LOAI09a ***\nToo many gridpoints (nX*nY*nZ). Max is    :    2000000\n"
       "*** ERROR IN LOAI09 ***\n"},
      {"file type", "GWF TYP 131\n", -1,
       "*** ERROR IN LOAI09a ***\nIllegal Load Type           :        131\n*** ERROR IN LOAI09 ***\n"},
      {"short key record", "GWF KEY SIZE 2 2 2 2\n", -1,
       "*** ERROR IN LOAI09a ***\nToo few parameters specified under KeyData:          7\n"
       "*** ERROR IN LOAI09 ***\n"},
      {"word in the key record", "GWF KEY SIZE 2 2 TWO 2 1\n", -1,
       "*** ERROR IN LOAI09a ***\nIllegal Keydata parameter number          :          6\n"
       "*** ERROR IN LOAI09 ***\n"},
      {"type after the key record", "GWF KEY SIZE 1 1 1 1 1\nGWF TYP 131\n", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    answers(write("grid.gwf", c.text) + "\n");
    double w[10] = {9};
    ierr_ = 0;
    LOAI09(w, "SIZE", size_, ctx_.data(), kPrint, ierr_);
    EXPECT_EQ(ierr_, c.ierr);
    EXPECT_EQ(print_file(), c.lines);
    terminal();
    // The next case writes grid.gwf again under the same name, so the unit is given back first.
    unit_close(kWave1);
  }
}

// Writes a binary grid wave file: a results data set with the counts in its
// MSTRU and the grid arrays, 4 x 3 x 2 points, `steps` steps of elevation
// and velocity.
void write_binary_grid_wave(const std::string& file, int steps, int lpu) {
  const std::string_view names[30] = {
      "",      "",     "",     "",     "",     "",     "",     "",    "",      "",
      "MSTRU", "TIMS", "XCOO", "YCOO", "ZCOO", "ELEV", "VELO", "ACC", "PRESS", "",
      "MSCRA", "ICGWFBIN", "", "",     "",     "",     "",     "",    "",      ""};
  // One block of 200000 32-bit words serves as the data set, and rw looks at the same memory as
  // 64-bit reals. It starts as zeros, and the test relies on the elevations being 0.
  std::vector<std::int32_t> iw(200000, 0);
  double* rw = reinterpret_cast<double*>(iw.data());
  int ierr = 0;
  DMSOPN_32(iw.data(), 200000, 33, 0, lpu, ierr);
  ARINIT(iw.data(), std::span<const std::string_view>(names), 8, 30, 0, lpu, ierr);
  std::int32_t p = 0;
  ARBOOK(iw.data(), "MSTRU", p, 310, "STRU", "IN", lpu, ierr);
  // Positions in the data set are one-based, hence the - 1 wherever a pointer is formed from p.
  STROPN(iw.data() + p - 1, 310, 1, 1, lpu, ierr);
  const std::pair<const char*, int> counts[] = {{"nStep", steps}, {"nX", 4},    {"nY", 3},
                                                {"nZ", 2},        {"iElev", 1}, {"iVelo", 1},
                                                {"iAcc", 0},      {"iPress", 0}, {"iGridTyp", 110}};
  for (const auto& [name, v] : counts) {
    // The position is looked up again before each value is put; p is shared with the bookings
    // further down, which overwrite it.
    ARPOIN(iw.data(), "MSTRU", p, lpu, ierr);
    PTSTRU(iw.data() + p - 1, name, v, lpu, ierr);
  }
  ARBOOK(iw.data(), "TIMS", p, steps, "STRU", "DP", lpu, ierr);
  // The coordinate arrays have one entry more than the grid has points in that direction: 5, 4 and
  // 3 for 4 x 3 x 2.
  ARBOOK(iw.data(), "XCOO", p, 5, "STRU", "DP", lpu, ierr);
  ARBOOK(iw.data(), "YCOO", p, 4, "STRU", "DP", lpu, ierr);
  ARBOOK(iw.data(), "ZCOO", p, 3, "STRU", "DP", lpu, ierr);
  // Both arrays hold a single step: 4 * 3 = 12 elevations and 3 * 4 * 3 * 2 = 72 velocity
  // components. The loop at the end stores them once for each step.
  ARBOOK(iw.data(), "ELEV", p, 12, "POST", "DP", lpu, ierr);
  ARBOOK(iw.data(), "VELO", p, 72, "POST", "DP", lpu, ierr);
  // A failed ASSERT leaves just this function, not the test that called it. The caller therefore
  // checks that the print file is empty before it goes on.
  ASSERT_EQ(ierr, 0);
  constexpr int kRaf = 61;
  INIRAF("NEW", file, 2000, kRaf, lpu, lpu, ierr);
  ARSTOR(iw.data(), rw, "**Store structure data **", 0, kRaf, lpu, ierr);
  for (int step = 1; step <= steps; ++step) {
    ARSTOR(iw.data(), rw, "**Store result data    **", step, kRaf, lpu, ierr);
  }
  // The file has to be closed before the routine under test opens it by name.
  RAFCLS(kRaf, ierr);
  ASSERT_EQ(ierr, 0);
}

TEST_F(LoadTypeSizes, BinaryGridWaveFile) {
  const std::string file = (dir_ / "grid.raf").string();
  write_binary_grid_wave(file, 3, kPrint);
  ASSERT_EQ(print_file(), "");
  // The routine is not given the grid file directly: it finds it through a FILENAME line in the
  // second input file, whose name ends in "fem".
  set_file_name(2, write("str.fem", "FILENAME GRID " + file + "\n"));
  double w[30] = {12};
  LOAI12(w, "SIZE", size_, ctx_.data(), icfile_.data(), kPrint, ierr_);
  ASSERT_EQ(ierr_, 0) << print_file();
  const std::string t = terminal();
  // The used words of the work area decide the adjusted size A.
  const std::size_t at = t.find(" Used Space in IWGWF:");
  ASSERT_NE(at, std::string::npos);
  // The label is 21 characters long and the number follows in a field of ten. It is read back
  // instead of fixed here, because it depends on how the data set lays out its register.
  const long used = std::stol(t.substr(at + 21, 10));
  // Raised to the next full thousand plus 10000 in reserve: 12345 used words would give 13000 +
  // 10000 = 23000. An exact thousand goes up as well, 12000 to 13000.
  const long adjusted = (used / 1000 + 1) * 1000 + 10000;
  EXPECT_NE(t.find(" Adjusted size IWGWF:" + std::string(10 - std::to_string(adjusted).size(), ' ') +
                   std::to_string(adjusted)),
            std::string::npos);
  EXPECT_NE(t.find(" nStep  :      3\n nStepWL:      3\n nX     :      4\n"), std::string::npos);
  // N = 4*3*2*3 = 72: 3*4*3 + 3*72 + 3 + 4 + 3 + 2 + 195 + A/2
  EXPECT_EQ(size_, 36 + 216 + 12 + 195 + adjusted / 2);

  // "INIT" writes the record's offsets from the kept counts and fills the
  // first window of steps from the file (all elevations 0 here).
  std::vector<double> rec(static_cast<std::size_t>(9 + size_ + 1), 0.0);
  rec[0] = 12;
  // Uses the counts and the file kept from the sizing call above, so it must follow that call.
  LOAI12(rec.data(), "INIT", size_, ctx_.data(), icfile_.data(), kPrint, ierr_);
  EXPECT_EQ(ierr_, 0) << print_file();
  // Item 9 holds the size of the record, as in the pressure record of type 6.
  EXPECT_EQ(rec[8], 36 + 216 + 12 + 195 + adjusted / 2);
  // Elevations of three steps take 3 * 4 * 3 = 36 words from 91 on, so the velocities start at
  // 127, which the terminal lines repeat.
  EXPECT_EQ(rec[8 + 7], 91 + 36);  // the velocity block after the elevations
  const std::string init = terminal();
  EXPECT_NE(init.find(" Ip         :          9\n Elev       :         91\n Velo       :        127\n"),
            std::string::npos)
      << init;
  EXPECT_NE(init.find(" Max elevation :   0.0000E+00"), std::string::npos) << init;
  EXPECT_EQ(print_file(), "");
  ierr_ = 0;

  // A file that does not exist fails the routine.
  set_file_name(2, write("str.fem", "FILENAME GRID " + dir_.string() + "/none.raf\n"));
  ierr_ = 0;
  LOAI12(w, "SIZE", size_, ctx_.data(), icfile_.data(), kPrint, ierr_);
  EXPECT_EQ(ierr_, -1);
  EXPECT_NE(print_file().find("*** ERROR IN Loai12a  ***\n*** ERROR IN LOAI12 ***\n"), std::string::npos);
}

// ---------------------------------------------------------------- wind and drag

TEST_F(LoadTypeSizes, WindFieldWithoutDynamicAnalysis) {
  // Without a dynamic analysis no field file is asked for, and the size is 96 for each of the 10
  // in item 2, plus 15 + 65.
  answers("n\n");
  double p[3] = {20, 10, 20};
  LOAI20(p, "SIZE", size_, ctx_.data(), kPrint, ierr_);
  EXPECT_EQ(ierr_, 0);
  EXPECT_EQ(size_, 96 * 10 + 15 + 65);
  EXPECT_EQ(terminal(),
            " Dynamic Wind Analysis,      (y/n)   :  "
            "Required special Data space for Wind Load  20:   1040\n");
}

TEST_F(LoadTypeSizes, PreGeneratedWindFieldFile) {
  // The nodal work file is named after the result prefix, not fixed in the
  // working directory.
  const fs::path here = fs::current_path();
  // Working in the test directory makes a work file that lands in the working directory visible to
  // the check further down, and keeps it out of the caller's directory.
  fs::current_path(dir_);
  const std::string old_prefix = file_prefix();
  set_unopened_prefix((dir_ / "run").string());
  wind_field_forget_kept();
  // Writes a field file that holds nothing but its header of 22 single-precision values; entries
  // 15 and 16, counted from zero, are the point counts ny and nz.
  auto field = [&](float ny, float nz) {
    float header[22] = {};
    header[0] = 12.5f;
    header[15] = ny;
    header[16] = nz;
    header[17] = 2.0f;
    header[18] = 3.0f;
    header[20] = 1.0f;
    header[21] = 64.0f;
    std::ofstream f(dir_ / "field.bin", std::ios::binary);
    f.write(reinterpret_cast<const char*>(header), sizeof header);
  };
  double p[3] = {20, 10, 20};
  field(2, 4);
  answers("y\n" + (dir_ / "field.bin").string() + "\nY\n");
  LOAI20(p, "SIZE", size_, ctx_.data(), kPrint, ierr_);
  EXPECT_EQ(ierr_, 0);
  // 120 words more than the 1040 of the same record without a dynamic analysis. The 2 * 4 = 8
  // points are the smallest number accepted.
  EXPECT_EQ(size_, 960 + 15 + 120 + 65);
  EXPECT_TRUE(fs::exists(dir_ / "run_winnodes.bin"));
  EXPECT_FALSE(fs::exists(dir_ / "winnodes.bin"));
  EXPECT_TRUE(unit_is_open(kWave1));
  EXPECT_NE(terminal().find(" ny    :            2\n nz    :            4\n"), std::string::npos);
  // The field file is still open on the first wave unit after sizing. Closing everything also
  // closes the print file, so that is opened again; seen_ is still 0 because nothing has been read
  // from it yet.
  units_close_all();
  OpenSpec s;
  s.file = (dir_ / "print.out").string();
  ASSERT_EQ(unit_open(kPrint, s), 0);

  field(1, 7);
  // Two answers are enough: the seven points are refused before the third question is put.
  answers("y\n" + (dir_ / "field.bin").string() + "\n");
  LOAI20(p, "SIZE", size_, ctx_.data(), kPrint, ierr_);
  EXPECT_EQ(ierr_, -1);
  EXPECT_NE(print_file().find("*** ERROR IN LOAI20 ***\nWINDFIELD requier that ny*nz in the pregenerated "
                              "         wind file is equal to or greater than 8.\n"),
            std::string::npos);
  // The prefix, the kept wind file and the working directory belong to the whole process, so they
  // are put back for the tests that follow.
  set_unopened_prefix(old_prefix);
  wind_field_forget_kept();
  fs::current_path(here);
}

TEST_F(LoadTypeSizes, AnalyticWindModelsAndTheGridWindFile) {
  struct Case {
    int subtype, size;
  };
  // Item 2 of the record is the sub-type. These negative ones are formulas and need no file; the
  // size differs with the model, from 11 to 17 words.
  for (const Case c : {Case{-1, 11}, Case{-2, 11}, Case{-21, 11}, Case{-31, 16}, Case{-32, 17},
                       Case{-33, 15}, Case{-35, 16}, Case{-36, 11}}) {
    SCOPED_TRACE(c.subtype);
    double p[4] = {21, double(c.subtype), 0, 0};
    LOAI21(p, "SIZE", size_, ctx_.data(), icfile_.data(), kPrint, ierr_);
    EXPECT_EQ(size_, c.size);
    EXPECT_EQ(ierr_, 0);
  }
  // The first line is 58 characters with its line end, and the last character compared is the R of
  // the next case's line, so no blank line stands between two answers.
  EXPECT_EQ(terminal().substr(0, 59), "Required special Data space for GWF Type   -1:         11\nR");

  // A sub-type without a model is refused at once.
  double bad[4] = {21, -4, 0, 0};
  LOAI21(bad, "SIZE", size_, ctx_.data(), icfile_.data(), kPrint, ierr_);
  EXPECT_EQ(ierr_, -1);
  EXPECT_EQ(print_file(), "*** ERROR IN LOAI21 ***\nIllegal Wind Field Sub-type     :         -4\n");

  // Sub-type -3: the file named on a FILENAME line of the structure file.
  const std::string gwf = write("wind.gwf",
                                "GWF TYP 33\nGWF KEY COORD 1 0 0 0 1 0 0 0 1 0 0 0\n"
                                "GWF KEY SIZE 3 4 5 7 10\n");
  // Only names ending in "fem" are searched; comment lines are skipped; the
  // first line found decides.
  set_file_name(1, write("ctl.txt", "FILENAME Wind " + dir_.string() + "/other.gwf\n"));
  set_file_name(2, write("str.fem", "' comment\n# FILENAME WIND skipped.gwf\nFILENAME WIND " + gwf + "\n"));
  set_file_name(3, write("add.fem", "FILENAME WIND none.gwf\n"));
  ierr_ = 0;
  double p[4] = {21, -3, 0, 0};
  LOAI21(p, "SIZE", size_, ctx_.data(), icfile_.data(), kPrint, ierr_);
  EXPECT_EQ(ierr_, 0);
  // iCode 10: a mean field and no series. N = 60: 180 + 0 + 7 + 3 + 4 + 5 + 182
  EXPECT_EQ(size_, 381);
  EXPECT_NE(terminal().find(" iMean  :          1\n iWinVec:          0\n"), std::string::npos);
}

TEST_F(LoadTypeSizes, DragLoadFile) {
  const std::string drag = write("drag.dat", "segments\n");
  set_file_name(2, write("str.fem", "FILENAME Drag " + drag + "\n"));
  // The first word is 0 and not a load type; the drag routine accepts it, unlike the wave and wind
  // routines above.
  double work[1] = {0};
  Loai22(work, "SIZE", size_, ctx_.data(), icfile_.data(), kPrint, ierr_);
  EXPECT_EQ(ierr_, 0);
  // max(NIWORK / 20, 10 (NEL + NNP) + 100000)
  EXPECT_EQ(size_, 5000000);
  EXPECT_EQ(terminal(), "Required special Data space for DragLoad:   5000000\n");
  // 100000000 / 20 = 5000000 won before. Now 1000 / 20 = 50 is far below 10 * (10 + 20) + 100000 =
  // 100300, so the second term decides.
  ctx_[7] = 1000;
  Loai22(work, "SIZE", size_, ctx_.data(), icfile_.data(), kPrint, ierr_);
  EXPECT_EQ(size_, 100300);
  terminal();

  // Asked for when no input file names it; a file that does not open fails.
  icfile_.assign(5 * 256, 0);
  answers(dir_.string() + "/none.dat\n");
  Loai22(work, "SIZE", size_, ctx_.data(), icfile_.data(), kPrint, ierr_);
  EXPECT_EQ(ierr_, -1);
  // One wrong name ends the call at once; there is no second try as with the coefficient file of
  // type 5.
  EXPECT_EQ(terminal(), " Give Drag Load File                 : *** ERROR Opening File: " + dir_.string() +
                            "/none.dat\n");
  EXPECT_EQ(print_file(), "*** ERROR IN Loai22 ***\n");
}

}  // namespace
}  // namespace zanto

// ---------------------------------------------------------------- "INIT" of the wind records

namespace zanto {
namespace {

// A pre-generated field file whose first record holds the header of ny x nz
// points (record length 12 ny nz bytes).
void write_wind_field(const fs::path& file, int ny, int nz) {
  // The first record has the full length even when the header fills little of it: 35 x 20 points
  // give 2100 values, or 8400 bytes. Small grids still get room for the 22 header values.
  std::vector<float> rec(std::max<std::size_t>(22, 3 * std::size_t(ny) * nz), 0.0f);
  rec[0] = 12.5f, rec[15] = float(ny), rec[16] = float(nz), rec[17] = 2.0f, rec[18] = 3.0f;
  // The lowest and highest frequency, 0 and 2, and the 64 steps; the time step that "INIT" derives
  // rests on these.
  rec[19] = 0.0f, rec[20] = 2.0f, rec[21] = 64.0f;
  std::ofstream f(file, std::ios::binary);
  f.write(reinterpret_cast<const char*>(rec.data()), std::streamsize(rec.size() * sizeof(float)));
}

TEST_F(LoadTypeSizes, PreGeneratedFieldInit) {
  const fs::path here = fs::current_path();
  fs::current_path(dir_);
  struct Case {
    int ny, nz;
    const char* acceleration;
    int values;       // n, the WINDFIEL values
    const char* error;  // detail line of the refusal, "" for only the error line, nullptr: accepted
  };
  // 13 values are required, and more must come in pairs, so 15 passes while 14 and 12 are refused.
  // 700 points are still accepted and 701 are not.
  const Case cases[] = {
      {35, 20, " y", 13, nullptr},
      {35, 20, "y", 15, nullptr},
      {701, 1, "y", 13, "WINDFIELD requier that ny*nz in the pregenerated          wind file is less than 700."},
      {35, 20, "y", 14, ""},
      {35, 20, "y", 12, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.ny * c.nz) + " points, " + std::to_string(c.values) + " values");
    // Each case sizes its own field file, so the one kept from the case before must go first.
    wind_field_forget_kept();
    write_wind_field(dir_ / "field.bin", c.ny, c.nz);
    answers("y\n" + (dir_ / "field.bin").string() + "\n" + c.acceleration + "\n");
    double head[3] = {20, 10, 20};
    ierr_ = 0;
    LOAI20(head, "SIZE", size_, ctx_.data(), kPrint, ierr_);
    ASSERT_EQ(ierr_, 0) << print_file();
    const int nw = size_;
    // The 40 words behind the size are filled with -7 so that a write beyond the record would be
    // seen.
    std::vector<double> w(std::size_t(nw) + 40, -7.0);
    // The first WINDFIEL value, in w[3], holds the number of values that follow it: 12 when n is
    // 13.
    w[0] = 20, w[1] = 10, w[2] = 20, w[3] = c.values - 1;
    for (int j = 2; j <= c.values; ++j) w[std::size_t(j) + 2] = j;  // v_j = j
    int size = 0;
    LOAI20(w.data(), "INIT", size, ctx_.data(), kPrint, ierr_);
    if (c.error != nullptr) {
      EXPECT_EQ(ierr_, -1);
      EXPECT_EQ(print_file(), "*** ERROR IN LOAI20 ***\n" +
                                  (std::string(c.error).empty() ? "" : std::string(c.error) + "\n"));
      // A refused case leaves the print file open, so seen_ stays valid and the next case can read
      // on from there.
      continue;
    }
    ASSERT_EQ(ierr_, 0) << print_file();
    // m counts the extra pairs and k is the item that holds the record size: 13 values give m 0
    // and k 9, 15 give m 1 and k 11. The pair, values 14 and 15, is moved to items 9 and 10 in
    // front of it.
    const int m = (c.values - 13) / 2, k = 2 * m + 9;
    EXPECT_EQ(w[7], m);
    if (m == 1) {
      EXPECT_EQ(w[8], 14.0);
      EXPECT_EQ(w[9], 15.0);
    }
    EXPECT_EQ(w[std::size_t(k) - 1], nw);
    // Parameter j of the field stands in item k + 14 + j, one-based, so its place shifts by two
    // words for each extra pair.
    auto P = [&](int j) { return w[std::size_t(k + 14 + j) - 1]; };
    EXPECT_EQ(P(28), c.ny);
    EXPECT_EQ(P(29), c.nz);
    EXPECT_EQ(P(30), 2.0);
    EXPECT_EQ(P(31), 3.0);
    // dt = 1 / (fmax - fmin) = 0.5 s; 64 steps last 63 dt.
    EXPECT_EQ(P(7), 0.5);
    EXPECT_EQ(P(8), 31.5);
    EXPECT_EQ(P(9), 64.0);
    // Bytes per record of the field file: three 4-byte components for each point, 8400 for 35 x
    // 20.
    EXPECT_EQ(P(41), 12.0 * c.ny * c.nz);
    EXPECT_EQ(P(42), 12.5);
    // Only the exact answer "y" uses the acceleration.
    EXPECT_EQ(P(46), std::string(c.acceleration) == "y" ? 1.0 : 0.0);
    EXPECT_EQ(P(50), 1.0);
    // The words behind the record's NW words are not touched.
    EXPECT_EQ(w[std::size_t(k + nw)], -7.0);
    units_close_all();
    OpenSpec s;
    s.file = (dir_ / "print.out").string();
    ASSERT_EQ(unit_open(kPrint, s), 0);
    // Opening the print file again starts it empty, so the reading position has to go back with
    // it.
    seen_ = 0;
  }
  fs::current_path(here);
}

// A grid wind file of 2 x 2 x 1 points; the wind of point (ix, iy) at step s
// is (100 s + 10 ix + iy, -1, 0.5 s).
std::string grid_wind_text(const std::string& extra_axis = "", const std::string& tail = "") {
  // extra_axis is added to the Y coordinates and tail stands in front of the END record, which
  // lets the refusal cases spoil one place in an otherwise good file.
  std::ostringstream o;
  o << "' grid wind\nGWF TYP 33\nGWF KEY SIZE 2 2 1 2 01\n"
    << "GWF KEY COORD 1 0 0 0 1 0 0 0 1 0 0 5\n"
    << "GWF GRID X CONST 0 10\nGWF GRID Y FREE -4 4" << extra_axis << "\nGWF GRID Z CONST 0 0\n";
  for (int s = 1; s <= 2; ++s) {
    o << "GWF TIME " << 0.5 * s << "\nGWF WIND";
    for (int ix = 1; ix <= 2; ++ix) {
      // In the file the y index runs fastest. The routine stores x before y, so these numbers,
      // different for each point and step, show whether the values were put in the right order.
      for (int iy = 1; iy <= 2; ++iy) o << "\n " << 100 * s + 10 * ix + iy << " -1 " << 0.5 * s;
    }
    o << "\n";
  }
  o << tail << "GWF END\n";
  return o.str();
}

TEST_F(LoadTypeSizes, GridWindFileInit) {
  const std::string gwf = write("wind.gwf", grid_wind_text());
  // No input file names a wind file here, so the routine asks for it on the terminal.
  answers(gwf + "\n");
  double head[4] = {21, -3, 0, 0};
  LOAI21(head, "SIZE", size_, ctx_.data(), icfile_.data(), kPrint, ierr_);
  ASSERT_EQ(ierr_, 0) << print_file();
  // iCode 01: no mean field, the series of 2 steps: 0 + 24 + 2 + 2+2+1 + 182.
  EXPECT_EQ(size_, 213);
  std::vector<double> w(std::size_t(size_) + 5, -7.0);
  // The density in item 8 is given as 0, and "INIT" puts its default there.
  const double given[9] = {21, -3, 8, 0, 0, -2, 0, 0, 0};
  std::copy(given, given + 9, w.begin());
  terminal();
  int ndata = 0;
  LOAI21(w.data(), "INIT", ndata, ctx_.data(), icfile_.data(), kPrint, ierr_);
  ASSERT_EQ(ierr_, 0) << print_file();
  EXPECT_EQ(ndata, 213);
  auto W = [&](std::int64_t k) { return w[std::size_t(k) - 1]; };
  EXPECT_EQ(W(10), 213.0);
  // The default is a single-precision constant; its nearest double differs from 1.293, so the test
  // compares with the same widened value.
  EXPECT_EQ(W(8), double(1.293f));
  // Starts of the blocks, counted from item 10. The mean field is empty, so it and the series both
  // start at 79; the series takes 3 * 4 * 2 = 24 words and the times 2. Each coordinate block has
  // one word more than its points: 3, 3 and 2.
  const double offsets[11] = {1, 21, 71, 76, 79, 79, 79 + 24, 79 + 26, 79 + 29, 79 + 32, 79 + 34};
  for (int j = 0; j < 11; ++j) EXPECT_EQ(W(11 + j), offsets[j]) << j;
  // Header: first and last time, transformation, counts, grid kinds 1, 2, 1.
  EXPECT_EQ(W(31), 0.5);
  EXPECT_EQ(W(32), 1.0);
  EXPECT_EQ(W(51), 5.0);
  EXPECT_EQ(W(52), 2.0);
  EXPECT_EQ(W(53), 2.0);
  EXPECT_EQ(W(55), 1.0);
  // The grid kinds of x, y and z as decimal digits, with CONST as 1 and FREE as 2.
  EXPECT_EQ(W(56), 121.0);
  EXPECT_EQ(W(58), 1.0);  // translated: not the identity
  EXPECT_EQ(W(81), 0.0);
  EXPECT_EQ(W(82), 1.0);
  // A(c, ix, iy, iz, s) with c fastest.
  const std::int64_t a = 10 + offsets[5];
  for (int s = 1; s <= 2; ++s) {
    for (int ix = 1; ix <= 2; ++ix) {
      for (int iy = 1; iy <= 2; ++iy) {
        // The series starts at item 89. For step 2 and point (2, 1) this gives 89 + 3 + 12 = 104,
        // where 200 + 20 + 1 = 221 must stand.
        const std::int64_t at = a + 3 * ((ix - 1) + 2 * (iy - 1)) + 12 * (s - 1);
        EXPECT_EQ(W(at), 100 * s + 10 * ix + iy);
        EXPECT_EQ(W(at + 2), 0.5 * s);
      }
    }
  }
  EXPECT_EQ(W(10 + offsets[6]), 0.5);
  EXPECT_EQ(W(10 + offsets[6] + 1), 1.0);
  EXPECT_EQ(W(10 + offsets[7]), 0.0);
  // CONST 0 10 is a start and a spacing, written out as the coordinates 0 and 10; the FREE values
  // of y are taken as they are.
  EXPECT_EQ(W(10 + offsets[7] + 1), 10.0);
  EXPECT_EQ(W(10 + offsets[8]), -4.0);
  EXPECT_EQ(W(10 + offsets[8] + 1), 4.0);
  // The first word behind the 213 of the record keeps its filling.
  EXPECT_EQ(W(214), -7.0);
  EXPECT_NE(terminal().find(" iGridTy:        121\n"), std::string::npos);
}

TEST_F(LoadTypeSizes, GridWindFileRefusals) {
  struct Case {
    std::string text;
    std::string detail;
  };
  // In order: a third y coordinate where the key record says two, a third time step where it says
  // two, values in front of the first time step, and two components where one point needs three.
  const Case cases[] = {
      {grid_wind_text(" 8"), "Too few/many coords in direction : Y"},
      {grid_wind_text("", "GWF TIME 9\n"), "Too many time steps, more than nStep      :          2"},
      {"GWF TYP 33\nGWF KEY SIZE 1 1 1 1 01\nGWF WIND 1 2 3\nGWF TIME 0\nGWF END\n",
       "Wind data without a time step, data type  : WIND"},
      {"GWF TYP 33\nGWF KEY SIZE 1 1 1 1 01\nGWF TIME 0\nGWF WIND 1 2\nGWF END\n",
       "Too few/many data specified for data type : WIND"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.detail);
    // Without this the second case would be refused for naming another file than the first, before
    // its own error is reached.
    wind_field_forget_kept();
    const std::string gwf = write("bad" + std::to_string(++n) + ".gwf", c.text);
    answers(gwf + "\n");
    double head[4] = {21, -3, 0, 0};
    ierr_ = 0;
    LOAI21(head, "SIZE", size_, ctx_.data(), icfile_.data(), kPrint, ierr_);
    // Sizing uses just the key record and accepts all of these files; the errors lie in the data,
    // which "INIT" reads.
    ASSERT_EQ(ierr_, 0) << print_file();
    std::vector<double> w(std::size_t(size_) + 5, 0.0);
    w[0] = 21, w[1] = -3;
    LOAI21(w.data(), "INIT", size_, ctx_.data(), icfile_.data(), kPrint, ierr_);
    EXPECT_EQ(ierr_, -1);
    // The heading line has 24 characters and a line end follows. Just the heading and the first
    // detail are compared, not what may be printed after them.
    EXPECT_EQ(print_file().substr(0, 24 + c.detail.size() + 1),
              "*** ERROR IN LOAI21a ***\n" + c.detail);
  }
}

TEST_F(LoadTypeSizes, GridWindPointLimitAndOneFilePerRun) {
  struct Case {
    const char* size;
    bool ok;
  };
  // 73 * 137 = 10001 points are one too many, 100 * 10 * 10 = 10000 are just allowed. The accepted
  // case has to come last, because the check after the loop needs its file to be the one kept.
  for (const Case c : {Case{"73 137 1", false}, Case{"100 10 10", true}}) {
    SCOPED_TRACE(c.size);
    wind_field_forget_kept();
    const std::string gwf =
        write("big.gwf", std::string("GWF TYP 33\nGWF KEY SIZE ") + c.size + " 1 10\nGWF END\n");
    answers(gwf + "\n");
    double head[4] = {21, -3, 0, 0};
    ierr_ = 0;
    LOAI21(head, "SIZE", size_, ctx_.data(), icfile_.data(), kPrint, ierr_);
    EXPECT_EQ(ierr_, c.ok ? 0 : -1);
    if (!c.ok) {
      EXPECT_NE(print_file().find("Too many gridpoints (nX*nY*nZ). Max is    :      10000"),
                std::string::npos);
    }
  }
  // A second grid wind record naming another file is refused.
  const std::string other = write("other.gwf", "GWF TYP 33\nGWF KEY SIZE 1 1 1 1 10\nGWF END\n");
  answers(other + "\n");
  double head[4] = {21, -3, 0, 0};
  ierr_ = 0;
  // Drops what the loop may have left in the print file, so that the text checked below belongs to
  // the second file.
  print_file();
  // The kept file is deliberately not forgotten here: the message has to name both the earlier
  // file and this one.
  LOAI21(head, "SIZE", size_, ctx_.data(), icfile_.data(), kPrint, ierr_);
  EXPECT_EQ(ierr_, -1);
  const std::string print = print_file();
  EXPECT_NE(print.find("Earlier file : " + (dir_ / "big.gwf").string()), std::string::npos) << print;
  EXPECT_NE(print.find("This file : " + other), std::string::npos) << print;
}

}  // namespace
}  // namespace zanto
