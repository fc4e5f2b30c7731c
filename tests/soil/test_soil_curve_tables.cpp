// The point-table forms shared by the soil curve families, and the lookups
// of a pile's section and of the pile whose tip lies in a layer.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "soil/curves/soil_curve_tables.h"

namespace zanto {
namespace {

TEST(SoilCurveTables, VeceqlComparesPairsWithinTheTolerance) {
  const double a[3] = {1.0, 2.0, 0.0};
  const double b[3] = {1.0005, 2.0, 0.0};
  struct Case {
    const char* name;
    int n;
    double tol;
    int expected;
  };
  const Case cases[] = {{"within 0.001", 3, 0.001, 1}, {"outside 1e-4", 3, 1e-4, 0},
                        {"no pairs", 0, 1e-4, 1},      {"negative count", -1, 0.001, 0}};
  for (const Case& c : cases) EXPECT_EQ(VECEQL(a, b, c.n, c.tol), c.expected) << c.name;
}

TEST(SoilCurveTables, ReductionKeepsTheFirstOfEachPlateauRunAndTheLastPoint) {
  struct Case {
    const char* name;
    std::vector<double> in;  // (force, displacement) pairs
    std::vector<double> kept;
  };
  const Case cases[] = {
      {"static lateral: plateau of two", {0.5, 1, 0.72, 3, 1.0, 8, 1.0, 20},
       {0.5, 1, 0.72, 3, 1.0, 8, 1.0, 20}},
      {"cyclic lateral: plateau of three", {0.5, 1, 0.72, 3, 0.72, 15, 0.72, 20},
       {0.5, 1, 0.72, 3, 0.72, 20}},
      {"within 0.1 per cent counts as the plateau", {0.5, 1, 1.0005, 2, 0.9996, 3, 1.0, 4},
       {0.5, 1, 1.0005, 2, 1.0, 4}},
      // A run broken by another force starts counting again.
      {"broken run", {1.0, 1, 0.5, 2, 1.0, 3, 1.0, 4, 1.0, 5}, {1.0, 1, 0.5, 2, 1.0, 3, 1.0, 5}},
      {"all forces zero", {0, 1, 0, 2, 0, 3}, {0, 1, 0, 3}},
  };
  for (const Case& c : cases) {
    std::vector<double> data = c.in;
    int n = static_cast<int>(data.size() / 2);
    Soil_PtReduce(data.data(), data.data(), n);
    ASSERT_EQ(2 * n, static_cast<int>(c.kept.size())) << c.name;
    for (int i = 0; i < 2 * n; ++i) EXPECT_EQ(data[static_cast<std::size_t>(i)], c.kept[static_cast<std::size_t>(i)]) << c.name;
  }
}

TEST(SoilCurveTables, SectionAtALevel) {
  // Three sections below level 0; the fourth record ends the list (value 1 of 0).
  const double t[16] = {0.0, -10.0, 2.0, 0.05, -10.0, -20.0, 1.8, 0.04, -20.0, -30.0, 1.6, 0.03,
                        -30.0, -40.0, 0.0, 0.0};
  struct Case {
    const char* name;
    double z, v1, v2;
  };
  const Case cases[] = {{"above the top", 5.0, 2.0, 0.05},
                        {"at the top", 0.0, 2.0, 0.05},
                        {"on the boundary of records 1 and 2", -10.0, 2.0, 0.05},
                        {"inside record 2", -15.0, 1.8, 0.04},
                        {"at the last counted bottom", -30.0, 1.6, 0.03},
                        {"below the last counted record", -35.0, 1.6, 0.03}};
  for (const Case& c : cases) {
    double v1 = 0.0, v2 = 0.0;
    PilGeo_AtZ(v1, v2, t, 4, c.z);
    EXPECT_EQ(v1, c.v1) << c.name;
    EXPECT_EQ(v2, c.v2) << c.name;
  }
}

TEST(SoilCurveTables, PileWhoseTipLiesInALayer) {
  // Format-2 column: mudline -50, layers 0..-10 and -10..-20 (relative).
  std::vector<double> column(20, 9.9e36);
  column[0] = 1, column[1] = 2, column[2] = -50.0, column[3] = 2.0;
  column[6] = 0.0, column[7] = -10.0, column[8] = 1;
  column[9] = -10.0, column[10] = -20.0, column[11] = 1;
  std::vector<std::int32_t> piles(60, 0);
  piles[3] = 2;   // pile 1 uses column 2
  piles[23] = 1;  // pile 2 uses column 1
  piles[43] = 1;  // pile 3 uses column 1
  struct Case {
    const char* name;
    double tip2, tip3;
    int layer, expected;
  };
  const Case cases[] = {{"tip at the bottom of layer 1 belongs to it", -60.0, -55.0, 1, 2},
                        {"tip at the top of layer 1 does not", -50.0, -70.0, 1, 0},
                        {"first pile in pile order", -55.0, -52.0, 1, 2},
                        {"second layer", -65.0, -52.0, 2, 2},
                        {"no pile of this characteristic", -80.0, -80.0, 1, 0}};
  for (const Case& c : cases) {
    const double tips[9] = {2.0, 0.05, -55.0, 2.0, 0.05, c.tip2, 1.5, 0.04, c.tip3};
    EXPECT_EQ(Pils_TipPile(piles.data(), 3, 1, c.layer, tips, column.data()), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace zanto
