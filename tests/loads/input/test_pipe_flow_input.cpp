// Pipe-flow input on a chain of five pipes between nodes 1..6 (element k
// from node k to node k+1, external numbers 1..5); element 2 has a
// cross-section of type 2.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "loads/input/pipe_flow_input.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

class PipeFlowInput : public SizingDeck {
 protected:
  static constexpr int kMx = 10;
  const std::vector<std::int32_t> mexloa{1, 2}, mnpex{1, 2, 3, 4, 5, 6}, melex{1, 2, 3, 4, 5},
      meltyp{15, 15, 15, 15, 15}, mnpc{1, 2, 2, 3, 3, 4, 4, 5, 5, 6}, mpmnpc{1, 3, 5, 7, 9, 11},
      melgeo{1, 2, 1, 1, 1}, mexgeo{1, 2}, melmat{1, 1, 1, 1, 1}, mexmat{1}, mgetyp{1, 2},
      mexhst{4, 6};
  const std::vector<double> tcrgeo{0.5, 0, 0.5, 0};
  std::vector<std::int32_t> mpflowlo, melflow, scratch;
  std::vector<double> flowdata, xelmass;
  int run(const std::string& deck, int nwavdata = 0) {
    read(deck);
    mpflowlo.assign(3, 0);
    melflow.assign(6 * kMx, -1);
    flowdata.assign(6 * kMx, -1.0);
    xelmass.assign(5, 0.0);
    scratch.assign(5, 0);
    int ierr = 0;
    Pro_PipeFlow(rwa(), first(), last(), 2, 5, 6, mexloa.data(), mpflowlo.data(), flowdata.data(),
                 kMx, melflow.data(), 6, mnpex.data(), melex.data(), meltyp.data(), mnpc.data(),
                 mpmnpc.data(), 2, 1, 0, melgeo.data(), mexgeo.data(), melmat.data(),
                 mexmat.data(), nullptr, nullptr, nullptr, nullptr, scratch.data(), mgetyp.data(),
                 tcrgeo.data(), 2, mexhst.data(), 2, xelmass.data(), nwavdata, 0, nullptr, kPrint,
                 ierr);
    return ierr;
  }
  std::vector<std::int32_t> ints(int row) const {
    return std::vector<std::int32_t>(melflow.begin() + (row - 1) * kMx,
                                     melflow.begin() + (row - 1) * kMx + 8);
  }
};

TEST_F(PipeFlowInput, ListOrderGivesTheNeighboursAndTheEndsHaveNone) {
  ASSERT_EQ(run("PIPEFLOW 2 1 4 2.0 3.0 6 0 1 3 4 5\n"), 0);
  EXPECT_EQ(mpflowlo, (std::vector<std::int32_t>{1, 1, 4}));
  EXPECT_EQ(ints(1), (std::vector<std::int32_t>{3, 3, 4, 0, 5, 1, 2, 0}));
  EXPECT_EQ(ints(2), (std::vector<std::int32_t>{4, 4, 5, 3, 6, 1, 2, 0}));
  EXPECT_EQ(ints(3), (std::vector<std::int32_t>{5, 5, 6, 4, 0, 1, 2, 0}));
  const double area = 0.25 * 3.14159 * 0.25;
  EXPECT_EQ(flowdata[0], 2.0);
  EXPECT_EQ(flowdata[1], 3.0);
  EXPECT_DOUBLE_EQ(flowdata[2], area);
  EXPECT_EQ(flowdata[3], 0.0);
  EXPECT_DOUBLE_EQ(xelmass[2], 3.0 * area);
  EXPECT_EQ(xelmass[0], 0.0);
}

TEST_F(PipeFlowInput, RecordsOfOneCaseAccumulateAndOtherOptionsStoreNothing) {
  // Cross-section 1 (a single identifier of list type 3): elements 1, 3, 4, 5
  // in list order.
  ASSERT_EQ(run("PIPEFLOW 1 1 4 2.0 3.0 0 0 3 1\nPIPEFLOW 1 2 4 2.0 3.0 0 0 1 3\n"
                "PIPEFLOW 1 1 4 2.0 3.0 0 0 1 4 5\n",
                1),
            0);
  EXPECT_EQ(mpflowlo, (std::vector<std::int32_t>{1, 7, 7}));
  EXPECT_EQ(ints(2), (std::vector<std::int32_t>{3, 3, 4, 1, 5, 1, 0, 0}));
  EXPECT_EQ(ints(5)[0], 4);
  EXPECT_EQ(ints(6)[0], 5);
  // With wave data the fluid adds no mass.
  EXPECT_EQ(xelmass, std::vector<double>(5, 0.0));
}

TEST_F(PipeFlowInput, Refusals) {
  struct Case {
    std::string deck, line;
  };
  const std::vector<Case> cases{
      {"PIPEFLOW 1 1 4 2.0 3.0 0 0 1 2 3\n", "   Illegal Cross Sect for elem:          2"},
      {"PIPEFLOW 1 1 4 2.0 3.0 0 0\n", "   Too few parameters given      :          7"},
      {"PIPEFLOW 1 1 0 2.0 3.0 0 0 1 3\n", "   Illegal History  ID number :          0"},
      {"PIPEFLOW 1 1 5 2.0 3.0 0 0 1 3\n", "   Nonexisiting  History ID :          5"},
      {"PIPEFLOW 1 1 4 2.0 3.0 7 0 1 3\n", "   Nonexisiting  History ID :          7"},
      {"PIPEFLOW 1 1 4 2.0 3.0 0 3 1 3\n", "   Nonexisiting  Set     ID :          3"},
  };
  for (const Case& c : cases) {
    start_up();
    EXPECT_EQ(run(c.deck), -1) << c.deck;
    const std::string out = print_file();
    EXPECT_NE(out.find("  *** ERROR IN Pro_PipeFlow ***"), std::string::npos) << out;
    EXPECT_NE(out.find("   Error during read of *PIPEFLOW*  input: "), std::string::npos) << out;
    EXPECT_NE(out.find(c.line), std::string::npos) << c.deck << out;
  }
}

}  // namespace
}  // namespace zanto
