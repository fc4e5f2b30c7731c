// Time-dependent curve materials and spring scaling from the input records,
// and the node list of the floating bodies.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/message_store.h"
#include "model/time_dependent_material.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

// Materials 12 and 14 curves, 20 a spring reference to (12, 0, 14), 30
// elasto-plastic; time histories 3 and 5; elements 101 and 102.
class TimeDependentMaterial : public SizingDeck {
 protected:
  static constexpr int kNma = 4, kPr = 10;
  int run(const std::string& deck) {
    read(deck);
    tmapa.assign(kNma * kPr, 0.0);
    tmapa[2 * kPr + 0] = 1;
    tmapa[2 * kPr + 2] = 2;
    int ierr = 0;
    Pro_TimDepMat(rwa(), first(), last(), kNma, matyp.data(), mexmat.data(), tmapa.data(), kPr,
                  melex.data(), 2, 2, mexhst.data(), kPrint, ierr);
    return ierr;
  }
  std::vector<double> block(int j) const {
    return std::vector<double>(tmapa.begin() + (j - 1) * kPr + 1, tmapa.begin() + (j - 1) * kPr + 6);
  }
  std::vector<std::int32_t> matyp = {2, 2, 3, 1}, mexmat = {12, 14, 20, 30}, mexhst = {3, 5},
                            melex = {101, 102};
  std::vector<double> tmapa;
};

TEST_F(TimeDependentMaterial, Assignments) {
  struct Case {
    const char* deck;
    std::vector<double> m12, m14;
  };
  const std::vector<double> rest = {0, 1, 0, 0, 0};
  const Case cases[] = {
      {"", rest, rest},
      {"TIMDEPMA 5 12 14\n", {2, 1, 0, 0, 0}, {2, 1, 0, 0, 0}},
      {"TIMDEPMA 3 20\n", {1, 1, 0, 0, 0}, {1, 1, 0, 0, 0}},
      {"TIMDEPMA 3 12 -987 102 2 0.5\n", {1, 1, 22, 0.5, 0}, rest},
      {"TIMDEPMA 3 14 -987 101 3 0.5 4\n", rest, {1, 1, 13, 0.5, 4}},
      {"SPRISCAL -1 4 12\n", {4, 1, -9999, -1, 0}, rest},
      {"SPRISCAL 1 6 20\n", {6, 1, -9999, 1, 0}, {6, 1, -9999, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deck);
    start_up();
    ASSERT_EQ(run(c.deck), 0) << print_file();
    EXPECT_EQ(block(1), c.m12);
    EXPECT_EQ(block(2), c.m14);
    EXPECT_EQ(tmapa[3 * kPr + 2], 0.0);  // the elasto-plastic material is left alone
  }
  start_up();
  terminal();
  ASSERT_EQ(run("TIMDEPMA 3 12 -987 102 2 0.5\n"), 0);
  EXPECT_EQ(terminal(), " P_d Curve with ID:        12 is dependent on forces in elememt       102\n"
                        " Option           :         0\n");
}

TEST_F(TimeDependentMaterial, RefusedRecords) {
  struct Case {
    const char* deck;
    const char* detail;
  };
  const Case cases[] = {
      {"TIMDEPMA 3 30\n", "   Time Dependency not available for     :         30"},
      {"TIMDEPMA 4 12\n", "   Nonexsisting external History  ID     :          4"},
      {"TIMDEPMA 0 12\n", "   Illegal external History  ID          :          0"},
      {"TIMDEPMA 3 0\n", "   Illegal external Material ID          :          0"},
      {"TIMDEPMA 3 13\n", "   Nonexsisting Material                 :         13"},
      {"TIMDEPMA 3 12 14 12 14 12 14\n", "   Too many materials specified          :          6"},
      {"TIMDEPMA 3 12 -987 103 2 0.5\n", "   Nonexsisting Element                  :        103"},
      {"TIMDEPMA 3 30 -987 101 2 0.5\n", "   Wrong material type for Fric. Mat ID  :         30"},
      {"SPRISCAL 1 0 12\n", "   Illegal Load Case                     :          0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deck);
    start_up();
    print_file();
    EXPECT_EQ(run(c.deck), -1);
    const std::string key = std::string(c.deck).substr(0, 8);
    EXPECT_EQ(print_file(), "*** ERROR IN Pro_TimDepMat ***\n   Error during read of \"" + key +
                                "\" input \n" + c.detail + "\n" + deck_line(1));
  }
}

TEST(FloatingBodyNodes, DistinctNodesWithinTheCapacity) {
  // Elements: 113 (nodes 4 5 6), beam (1 2), 113 (5 6 7), 111 (9).
  const std::vector<std::int32_t> mnpc = {4, 5, 6, 1, 2, 5, 6, 7, 9}, mpmnpc = {1, 4, 6, 9},
                                  meltyp = {113, 15, 113, 111};
  std::vector<std::int32_t> list(6, 0);
  int n = 6, ierr = 0;
  std::int32_t buffer[300] = {kMessageBufferMarker, 300, 0, 11, 11};
  MSC_0045(4, mnpc.data(), mpmnpc.data(), meltyp.data(), n, list.data(), buffer, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(n, 5);
  EXPECT_EQ(list, (std::vector<std::int32_t>{4, 5, 6, 7, 9, 0}));
  // Capacity 4: nothing is written beyond it.
  std::vector<std::int32_t> small(5, -1);
  n = 4;
  MSC_0045(4, mnpc.data(), mpmnpc.data(), meltyp.data(), n, small.data(), buffer, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(small, (std::vector<std::int32_t>{4, 5, 6, 7, -1}));
  std::string text(300, ' ');
  MSGSTO(buffer, -1, text, "Flush");
  EXPECT_EQ(text.substr(0, 33), "*** ERROR IN MSC_0045         ***");
}

}  // namespace
}  // namespace zanto
