// The riser section file: section positions along the risers, diameters,
// the distance between two risers, and the node coordinates.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/named_array_register.h"
#include "platform/units.h"
#include "print/end_of_run_reports.h"
#include "results/section_lengths.h"
#include "support/element_model.h"
#include "support/print_file.h"

namespace zanto {
namespace {

// The arguments are the first and last point, one-based, the coordinates, the value wanted at the
// last point and the output.
TEST(SectionLengths, RunningLengthEndsAtTheGivenValue) {
  // Points 2..4 at 2 m spacing along z after a first point far away.
  const double points[] = {100, 100, 100, 0, 0, 0, 0, 0, 2, 0, 0, 4};
  // The filler 9.0 shows which entries are left alone: point 1 lies outside the range 2 to 4 and
  // keeps it, and its far-off coordinates must not enter the length.
  std::vector<double> values(4, 9.0);
  CFDSect_CumLen(2, 4, points, 0.0, values.data());
  EXPECT_EQ(values, (std::vector<double>{9.0, -4.0, -2.0, 0.0}));
  // Only the end value changes, so the lengths shift by 10: -4, -2, 0 become 6, 8, 10.
  CFDSect_CumLen(2, 4, points, 10.0, values.data());
  EXPECT_EQ(values, (std::vector<double>{9.0, 6.0, 8.0, 10.0}));
  // A range of one point has no length to add and simply receives the end value.
  CFDSect_CumLen(3, 3, points, 5.0, values.data());
  EXPECT_EQ(values[2], 5.0);
}

// A chain of 13 beams, nodes 1..14 at z = 2k (node k external 10 + k);
// riser 1 is nodes 10..14, riser 2 nodes 1..5.
class RiserFile : public ElementModel {
 protected:
  // Builds the chain and fills the arrays the writer reads. The sections themselves are left to
  // each test, which sets them after this call.
  void make(int nriser, int nsect) {
    std::vector<ModelElement> beams;
    std::vector<ModelPoint> points;
    for (int k = 1; k <= 14; ++k) points.push_back({0.0, 0.0, 2.0 * k});
    for (int k = 1; k <= 13; ++k) beams.push_back({15, 0, {k, k + 1}});
    build(beams, points, 1, {{"nRiser", nriser}, {"nCFDSect", nsect}});
    // The directory carries the test name, so tests of this fixture that run at the same time do
    // not write over each other's file.
    dir_ = std::filesystem::temp_directory_path() /
           ("zanto_riser_file_" + std::string(::testing::UnitTest::GetInstance()
                                                   ->current_test_info()
                                                   ->name()));
    std::filesystem::create_directories(dir_);
    std::int32_t ptr = 0, err = 0;
    ARBOOK(iw(), "ICRPRE", ptr, 256, "STRU", "IN", kLpu, err);
    ASSERT_EQ(err, 0);
    const std::string prefix = (dir_ / "run").string();
    // The prefix is stored one character per word and padded with blanks to the booked 256. ARBOOK
    // returns a one-based position, hence ptr - 1.
    for (int k = 0; k < 256; ++k) {
      iw()[ptr - 1 + k] = k < static_cast<int>(prefix.size()) ? prefix[k] : ' ';
    }
    // This is the stride of MELNP, so it has to match the factor 4 in the loop below.
    put("MXELNP", 4);
    put("LWAVE3", 68);
    put_real("Time", 0.0);
    // Each node names one element attached to it. Node 14 ends the chain and has no beam 14, so it
    // takes beam 13.
    for (int n = 1; n <= 14; ++n) {
      ints("MNELNP")[n - 1] = 1;
      ints("MELNP")[4 * (n - 1)] = n == 14 ? 13 : n;
    }
    reals("TSUGEO")[0] = 1.25;  // geometry 1, value 1: the outer diameter
    for (int k = 0; k <= 1; ++k) ints("MPMPWL")[k] = 1;  // no wave-load records
    // Each riser has ten words, the first two being its first and last node in internal numbers.
    if (nriser >= 1) ints("MRISNODE")[0] = 10, ints("MRISNODE")[1] = 14;
    if (nriser >= 2) ints("MRISNODE")[10] = 1, ints("MRISNODE")[11] = 5;
    if (nriser >= 3) ints("MRISNODE")[20] = 6, ints("MRISNODE")[21] = 9;
  }
  void TearDown() override {
    std::filesystem::remove_all(dir_);
    ElementModel::TearDown();
  }
  std::vector<std::string> file() { return lines_of(dir_ / "run.vqi"); }
  // The coordinate lines carry external numbers, 11 to 24, whereas the section and riser lines of
  // the same file carry internal ones.
  std::vector<std::string> coordinates() {
    std::vector<std::string> lines = {"#----------------------------------------",
                                      "# Coordinates after initialization       ",
                                      "#----------------------------------------",
                                      "# ",
                                      " BeginCoordinates ",
                                      " NumberOfNodes         14",
                                      "# "};
    for (int k = 1; k <= 14; ++k) {
      char buf[64];
      std::snprintf(buf, sizeof buf, " Coord%8d%13.3f%13.3f%13.3f", 10 + k, 0.0, 0.0, 2.0 * k);
      lines.push_back(buf);
    }
    for (const char* l : {"# ", " EndCoordinates  ", "# "}) lines.push_back(l);
    return lines;
  }
  // These are twelve lines, so the first section line of a file has index 12.
  std::vector<std::string> head(int nriser, int nsect) {
    char risers[32], sects[32];
    std::snprintf(risers, sizeof risers, " NumberOfRisers%8d", nriser);
    std::snprintf(sects, sizeof sects, " NumberOfTULVAR%8d", nsect);
    return {"#----------------------------------------", "# Intermediate results from ZANTO. ",
            "#----------------------------------------", "# ",
            " BeginTULVARIni  ", "# ", risers, sects, "# ", "# ", "# ", "# "};
  }
  std::filesystem::path dir_;
};

std::vector<std::string> joined(std::vector<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

TEST_F(RiserFile, OneRiserSectionsAlongIt) {
  make(1, 2);
  // A section has ten words: word 0 is its node on riser 1, word 1 its node on riser 2, and word 2
  // receives the running length. Node numbers are stored as reals.
  reals("CFDSECT")[0] = 12.0;
  reals("CFDSECT")[10] = 14.0;
  int ierr = 0;
  Pri_CFDSect(iw(), rw(), kLpu, ierr);
  // Stops here on a failure, showing the captured report, since comparing the file would then tell
  // little.
  ASSERT_EQ(ierr, 0) << printed();
  // Running length at node 12 is 4 of 8: -4.0; the last node 0.0. No
  // current: 0.000; diameter 1.250.
  EXPECT_EQ(file(), joined({head(1, 2),
                            {" TULVAR    1    -4.0   0.000   0.000   1.250   12",
                             " TULVAR    2     0.0   0.000   0.000   1.250   14", "# ", "# ",
                             " RiserNodes        1      10      14", "# ", "# ",
                             " EndTULVARIni  "},
                            coordinates()}));
  // The running length is also written back into the section record, not just to the file.
  EXPECT_EQ(reals("CFDSECT")[2], -4.0);
  EXPECT_EQ(reals("CFDSECT")[12], 0.0);
}

TEST_F(RiserFile, TwoRisersCarryBothNodesAndTheirDistance) {
  make(2, 1);
  reals("CFDSECT")[0] = 12.0;
  reals("CFDSECT")[1] = 3.0;
  int ierr = 0;
  Pri_CFDSect(iw(), rw(), kLpu, ierr);
  ASSERT_EQ(ierr, 0) << printed();
  // After the twelve head lines comes one section line at index 12, then two separators, so the
  // riser lines begin at 15.
  const auto lines = file();
  ASSERT_GE(lines.size(), 16u);
  // Distance between node 12 (z 24) and node 3 (z 6): 18.
  EXPECT_EQ(lines[12], " TULVAR    1    -4.0   0.000   0.000   1.250   1.250   12    3  18.000");
  EXPECT_EQ(lines[15], " RiserNodes        1      10      14");
  EXPECT_EQ(lines[16], " RiserNodes        2       1       5");
}

// The head still announces one section with three risers, but no section line follows it; the
// riser and coordinate lines are written as usual.
TEST_F(RiserFile, ThreeRisersWriteNoSectionLines) {
  make(3, 1);
  reals("CFDSECT")[0] = 12.0;
  int ierr = 0;
  Pri_CFDSect(iw(), rw(), kLpu, ierr);
  ASSERT_EQ(ierr, 0) << printed();
  EXPECT_EQ(file(), joined({head(3, 1),
                            {"# ", "# ", " RiserNodes        1      10      14",
                             " RiserNodes        2       1       5",
                             " RiserNodes        3       6       9", "# ", "# ",
                             " EndTULVARIni  "},
                            coordinates()}));
}

TEST_F(RiserFile, FailuresReportAndSetTheStatus) {
  make(1, 1);
  // The model ends at internal node 14, so 15 cannot be found on the riser. The call returns with
  // status -1 and one error line in the print.
  reals("CFDSECT")[0] = 15.0;  // no such node
  int ierr = 0;
  Pri_CFDSect(iw(), rw(), kLpu, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(), "\n  *** ERROR IN Pri_CFDSect ***\n");
}

}  // namespace
}  // namespace zanto
