// Pile options: the option columns and blocks read from "PILEOPT", the depth
// overrides of "PILEMAT", and the hub option that joins two hub nodes to the
// model.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "soil/pile_options.h"
#include "soil/soil_spring_materials.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

class PileOptions : public SizingDeck {
 protected:
  static constexpr int kMx = 60;
  static constexpr int kOpt = 3;
  std::vector<double> pileopt = std::vector<double>(kMx * kOpt, -1.0);
  std::vector<std::int32_t> mpileopt = std::vector<std::int32_t>(kOpt, -1);
  std::vector<std::int32_t> mpile = std::vector<std::int32_t>(40, 0);
  std::vector<std::int32_t> msoilcyc = std::vector<std::int32_t>(kOpt, 0);
  std::vector<std::int32_t> msoilrat = std::vector<std::int32_t>(kOpt, 0);
  std::vector<double> soilcyc = std::vector<double>(3 * kMx * kOpt, 0.0);
  std::vector<double> soilrate = std::vector<double>(3 * kMx * kOpt, 0.0);

  int run(int nopt = kOpt) {
    mpile[0] = 100;
    mpile[20] = 200;
    int ierr = 0;
    Pro_PileOpt(rwa(), first(), last(), nopt, kMx, pileopt.data(), mpileopt.data(), mpile.data(),
                2, msoilcyc.data(), soilcyc.data(), msoilrat.data(), soilrate.data(), kPrint,
                ierr);
    return ierr;
  }
  const double* column(int c) { return pileopt.data() + (c - 1) * kMx; }
};

TEST_F(PileOptions, DepthScalingGivenOnlyForPyLeavesTzAndQzAtOne) {
  // The assignment comes before the definition in the file; the pairs are
  // given from the mudline down.
  read("PILEOPT 1 10 4 200\n"
       "PILEOPT 1 10 1 0.0 1.0 -20.0 2.0\n");
  ASSERT_EQ(run(), 0) << print_file();
  EXPECT_EQ(mpileopt[0], 10);
  const double* c = column(1);
  EXPECT_EQ(c[0], kMx);
  EXPECT_EQ(c[1], 11.0);
  // Block 1: two pairs, levels increasing.
  const std::vector<double> block(c + 10, c + 15);
  EXPECT_EQ(block, (std::vector<double>{2, -20.0, 2.0, 0.0, 1.0}));
  // Blocks 2 and 3 without pairs, word 5 after block 3.
  EXPECT_EQ(c[2], 16.0);
  EXPECT_EQ(c[15], 0.0);
  EXPECT_EQ(c[3], 17.0);
  EXPECT_EQ(c[16], 0.0);
  EXPECT_EQ(c[4], 18.0);
  double s[3];
  soil_depth_factors(c, -10.0, s);
  EXPECT_DOUBLE_EQ(s[0], 1.5);
  EXPECT_DOUBLE_EQ(s[1], 1.0);
  EXPECT_DOUBLE_EQ(s[2], 1.0);
  EXPECT_EQ(mpile[20 + 8], 1);  // pile 200, depth-scaling option 1
  EXPECT_EQ(mpile[8], 0);
}

TEST_F(PileOptions, DegradationAndRateBlocksAndTheirPiles) {
  read("PILEOPT 3 7 2 0.0 1.0 10.0 0.5\n"
       "PILEOPT 5 8 1 0.0 0.0 1.0 1.0\n"
       "PILEOPT 3 7 4 100\n"
       "PILEOPT 5 8 4 100 200\n");
  ASSERT_EQ(run(), 0) << print_file();
  EXPECT_EQ(msoilcyc[0], 7);
  const double* tz = soilcyc.data() + kMx;  // option 1, block 2 (T-Z)
  EXPECT_EQ(std::vector<double>(tz, tz + 5), (std::vector<double>{2, 0.0, 1.0, 10.0, 0.5}));
  EXPECT_EQ(soilcyc[0], 0.0);  // no P-Y pairs
  EXPECT_EQ(msoilrat[0], 8);
  EXPECT_EQ(soilrate[0], 2.0);
  EXPECT_EQ(mpile[9], 1);
  EXPECT_EQ(mpile[11], 1);
  EXPECT_EQ(mpile[20 + 11], 1);
  EXPECT_EQ(mpile[20 + 9], 0);
}

TEST_F(PileOptions, RefusedRecords) {
  struct Case {
    const char* deck;
    int nopt;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"PILEOPT 9 1 1 0 1\n", kOpt,
       {"*** ERROR IN Pro_PileOpt  ***", "   Error during read of \"PILEOPT \" input",
        "   Illegal Keyword  Type                 :          9"}},
      {"PILEOPT 1 1 5 0 1\n", kOpt, {"   Illegal Option                        :          5"}},
      {"PILEOPT 1 1\n", kOpt,
       {"   Error during read of *PILEOPT *  input: ",
        "   Too few parameters given      :          2", "      in line       1 of file deck.fem"}},
      {"PILEOPT 1 1 4 300\nPILEOPT 1 1 1 0 1\n", kOpt,
       {"   Nonexistent    ID                     :        300", "      in line       1 of file deck.fem"}},
      {"PILEOPT 1 1 4 100\n", kOpt, {"   Nonexistent    ID                     :          1"}},
      // Two columns needed, one booked.
      {"PILEOPT 1 1 1 0 1\nPILEOPT 4 2 1 0 1\n", 1, {"*** ERROR IN Pro_PileOpt  ***"}},
  };
  for (const Case& c : cases) {
    start_up();
    read(c.deck);
    EXPECT_EQ(run(c.nopt), -1) << c.deck;
    const std::string text = print_file();
    for (const std::string& l : c.lines) {
      EXPECT_NE(text.find(l + "\n"), std::string::npos) << c.deck << l << "\n" << text;
    }
  }
  // The booked column count is never passed.
  EXPECT_EQ(pileopt[kMx], -1.0);
}

TEST_F(PileOptions, MaterialOverridesForAllPiles) {
  read("PILEMAT -987 0.0 -10.0 5  -10.0 -30.0 6\n");
  const std::vector<std::int32_t> ids = {100, 200};
  const std::vector<std::int32_t> mexmat = {4, 5, 6};
  std::vector<double> table(2 * 3 * 100, 0.0);
  table[6] = 9.0;  // triple 3 of pile 1 as it was
  int ierr = 0;
  Pro_PileMat(rwa(), first(), last(), ids.data(), mexmat.data(), 3, 2, 100, table.data(), kPrint,
              ierr);
  ASSERT_EQ(ierr, 0) << print_file();
  for (int p = 0; p < 2; ++p) {
    const double* t = table.data() + 300 * p;
    EXPECT_EQ(std::vector<double>(t, t + 6), (std::vector<double>{0.0, -10.0, 2, -10.0, -30.0, 3}));
  }
  EXPECT_EQ(table[6], 9.0);
  start_up();
  read("PILEMAT 100 0.0 -10.0 77\n");
  Pro_PileMat(rwa(), first(), last(), ids.data(), mexmat.data(), 3, 2, 100, table.data(), kPrint,
              ierr);
  EXPECT_EQ(ierr, -1);
  const std::string text = print_file();
  EXPECT_NE(text.find("*** ERROR IN Pro_PileMat  ***\n"), std::string::npos) << text;
  EXPECT_NE(text.find("   Nonexistent  Material                 :         77\n"),
            std::string::npos)
      << text;
}

// A depth range given top below bottom (depths positive downwards) would
// hold no beam: it is refused, for materials and for geometries, and the
// table keeps what it held.
TEST_F(PileOptions, DepthRangeWithItsTopBelowItsBottomIsRefused) {
  const std::vector<std::int32_t> ids = {100};
  const std::vector<std::int32_t> mex = {4, 5};
  struct Case {
    const char* deck;
    bool geo;
    const char* head;
  };
  const Case cases[] = {
      {"PILEMAT 100 0.0 10.0 5\n", false, "*** ERROR IN Pro_PileMat  ***"},
      {"PILEMAT -987 0.0 -4.0 4  -4.0 10.0 5\n", false, "*** ERROR IN Pro_PileMat  ***"},
      {"PILEGEO -9876 100 0.0 10.0 5\n", true, "*** ERROR IN Pro_PileGeo  ***"},
  };
  for (const Case& c : cases) {
    start_up();
    read(c.deck);
    std::vector<double> table(300, 0.0);
    int ierr = 0;
    if (c.geo) {
      Pro_PileGeo(rwa(), first(), last(), ids.data(), mex.data(), 2, 1, 100, table.data(), kPrint,
                  ierr);
    } else {
      Pro_PileMat(rwa(), first(), last(), ids.data(), mex.data(), 2, 1, 100, table.data(), kPrint,
                  ierr);
    }
    EXPECT_EQ(ierr, -1) << c.deck;
    EXPECT_EQ(table, std::vector<double>(300, 0.0)) << c.deck;
    const std::string text = print_file();
    EXPECT_NE(text.find(std::string(c.head) + "\n"), std::string::npos) << text;
    EXPECT_NE(text.find("   Top depth below bottom depth, range   :"), std::string::npos) << text;
  }
}

// Hubs 101 (node 1) and 102 (node 2); node 3 lies next to hub 1, node 4 next
// to hub 2. Element 1 joins 3 and 4; element 2 runs from hub 1 to hub 2.
TEST(PileHubs, OneElementBetweenTheNearestNodesIsReplaced) {
  for (const bool twice : {false, true}) {
    std::vector<double> opt(20, 0.0);
    opt[0] = -9876.0, opt[2] = 101.0, opt[3] = 102.0;
    const std::vector<std::int32_t> mnpex = {101, 102, 3, 4};
    const std::vector<double> xyz = {0, 0, 0, 10, 0, 0, 0.5, 0, 0, 9.0, 0, 0};
    const std::vector<std::int32_t> melex = {1, 2, 3};
    std::vector<std::int32_t> mnpc = {3, 4, 1, 2, 4, 3};
    const std::vector<std::int32_t> mpmnpc = {1, 3, 5, 7};
    std::vector<std::int32_t> melpas(3, 0);
    const int nel = twice ? 3 : 2;
    int ierr = 0;
    EXPECT_EQ(NEARND(1, xyz.data(), 4), 3);
    EXPECT_EQ(NEARND(2, xyz.data(), 4), 4);
    Pils31(1, 20, opt.data(), melex.data(), mnpex.data(), mnpc.data(), nel, 4, 2 * nel,
           melpas.data(), mpmnpc.data(), xyz.data(), 0, ierr);
    if (twice) {
      EXPECT_EQ(ierr, -1);  // elements 1 and 3 both join nodes 3 and 4
      EXPECT_EQ(melpas, (std::vector<std::int32_t>{0, 0, 0}));
    } else {
      EXPECT_EQ(ierr, 0);
      EXPECT_EQ(melpas, (std::vector<std::int32_t>{1, 0, 0}));
      EXPECT_EQ(mnpc, (std::vector<std::int32_t>{3, 4, 3, 4, 4, 3}));
    }
  }
}

}  // namespace
}  // namespace zanto
