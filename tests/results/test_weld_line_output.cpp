// Weld-line stress output: the blocks written per stored step and surface,
// their lines, the number of surfaces, and the models that write nothing.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/edit.h"
#include "platform/units.h"
#include "results/weld_line_output.h"
#include "support/booked_arrays.h"
#include "support/element_model.h"

namespace zanto {
namespace {

// Runs WldLin00 on a four-element model and compares the text file it leaves with expected blocks.
// SetUp books the file prefix, the weld-line numbers and recognisable stresses, so a printed value
// reveals the element and surface it came from. Each write() stores one step through a numbered
// unit, and contents() flushes that unit before reading the file back. The parameter iWeldPri
// carries the count of stored steps from one call to the next.
constexpr int kWeldUnit = 73;

// Elements: 1 beam (1-2), 2 quadrilateral shell (1-4) on weld line 1,
// 3 triangular shell (2-4) on no weld line, 4 triangular shell (1-3) on weld
// line 2. TELRES has 23 columns, one row per element node.
class WeldLineOutput : public ElementModel {
 protected:
  void SetUp() override {
    ElementModel::SetUp();
    // Process id and test name keep tests running at the same time out of each other's files.
    dir_ = std::filesystem::temp_directory_path() /
           ("zanto_wldlin_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    build({{15, 0, {1, 2}}, {24, 0, {1, 2, 3, 4}}, {25, 0, {2, 3, 4}}, {25, 0, {1, 2, 3}}},
          {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, 1, {{"NELRES", 23}, {"nWeldLin", 2}});
    put("nWeldLin", 2);
    // One row per element node: 2 + 4 + 3 + 3 = 12, which is also the column stride used to fill
    // TELRES below.
    put("NWMNPC", 12);
    const std::string prefix = (dir_ / "run").string();
    // The prefix is booked as one character code per integer, padded with blanks to 256.
    std::vector<std::int32_t> codes(256, ' ');
    for (std::size_t k = 0; k < prefix.size(); ++k) codes[k] = prefix[k];
    book_filled(iw(), rw(), "ICRPRE", codes, kLpu);
    // Indexes are zero-based: entry 1 is element 2, entry 3 is element 4.
    ints("MELWELD")[1] = 1;
    ints("MELWELD")[3] = 2;
    // Column 20 + s of the first row of each element: 1000 e + s.
    for (int e = 1; e <= 4; ++e)
      for (int s = 1; s <= 3; ++s)
        reals("TELRES")[(20 + s - 1) * 12 + ints("MPMNPC")[e - 1] - 1] = 1000.0 * e + s;
  }
  void TearDown() override {
    // The unit is known by number alone, so it is closed before its file goes and the next test
    // reuses it.
    unit_close(kWeldUnit);
    std::filesystem::remove_all(dir_);
    ElementModel::TearDown();
  }
  int write(int ilcomb, double curlod) {
    // Starts at neither 0 nor -1, so either result must have been set by the call.
    int ierr = 5;
    WldLin00(iw(), rw(), ilcomb, curlod, kLpu, ierr);
    return ierr;
  }
  std::string file() const { return (dir_ / "run_sigWLN.usl").string(); }
  std::string contents() {
    unit_flush(kWeldUnit);
    std::ifstream in(file());
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // The digit s completes the stress: for s = 2, element 2 holds 1000 * 2 + 2 = 2002, printed as
  // 2.00200E+03.
  static std::string block(int ilcomb, const char* level, const char* surface, int s) {
    const std::string name(surface);
    return "\n BeginLabel\n Heading  SigWLN Load Case : " + edit_i(ilcomb, 3) +
           " Load Level: " + level + " HotSpot:" + name + "\n" +
           "   ElementLabel       102      2.00" + std::to_string(s) + "00E+03" + name + "\n" +
           "   ElementLabel       104      4.00" + std::to_string(s) + "00E+03" + name + "\n" +
           " EndLabel  \n";
  }

  std::filesystem::path dir_;
};

TEST_F(WeldLineOutput, ThreeStepsGiveNineBlocksInOrder) {
  ASSERT_EQ(write(1, 0.25), 0) << printed();
  ASSERT_EQ(write(1, 0.5), 0) << printed();
  ASSERT_EQ(write(2, 12.125), 0) << printed();
  std::string want;
  for (auto [c, level] : {std::pair{1, "   0.250"}, {1, "   0.500"}, {2, "  12.125"}}) {
    want += block(c, level, " OverSide ", 1);
    want += block(c, level, " UnderSide", 2);
    want += block(c, level, " MidPlane ", 3);
  }
  EXPECT_EQ(contents(), want);
  EXPECT_EQ(param("iWeldPri"), 3);
}

TEST_F(WeldLineOutput, SurfaceCountFollowsTheParameter) {
  struct Case {
    int nf2s, blocks;
  } cases[] = {{0, 3}, {1, 1}, {2, 2}, {5, 3}, {-1, 3}};
  for (const Case& c : cases) {
    // Back at zero, the next write starts the file anew, so the blocks of earlier cases are not
    // counted.
    put("iWeldPri", 0);
    put("nF2S_Att", c.nf2s);
    ASSERT_EQ(write(1, 1.0), 0);
    std::string text = contents();
    int n = 0;
    for (std::size_t at = text.find("BeginLabel"); at != std::string::npos;
         at = text.find("BeginLabel", at + 1))
      ++n;
    EXPECT_EQ(n, c.blocks) << c.nf2s;
    EXPECT_EQ(text.find("UnderSide") != std::string::npos, c.blocks >= 2) << c.nf2s;
  }
}

TEST_F(WeldLineOutput, NoWeldElementWritesNothing) {
  ints("MELWELD")[1] = 0;
  ints("MELWELD")[3] = 0;
  ASSERT_EQ(write(1, 1.0), 0);
  EXPECT_FALSE(std::filesystem::exists(file()));
  EXPECT_FALSE(unit_is_open(kWeldUnit));
  EXPECT_EQ(param("iWeldPri"), 0);
}

TEST_F(WeldLineOutput, UnopenableFileFails) {
  // With its directory gone the file cannot be created; remove_all in TearDown accepts the missing
  // path.
  std::filesystem::remove_all(dir_);
  EXPECT_EQ(write(1, 1.0), -1);
  EXPECT_NE(printed().find("*** ERROR IN WldLin00 ***"), std::string::npos);
}

}  // namespace
}  // namespace zanto
