// Spring-displacement load cases on a model-10 spring record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "loads/spring_displacement_loads.h"
#include "support/print_file.h"

namespace zanto {
namespace {

// One spring (element 1) at node 2; load case 5 prescribes dofs 1 and 3 with
// 0.5 and 2.0, scaled by history 1 (constant 2 from t = 0 on).
struct SprDisCase {
  std::vector<std::int32_t> loahst{5, 1}, mpmpspdi{1, 2}, mpsprdis{1, 5};
  std::vector<double> sprdis{1, 101000000, 0.5, 2.0};
  std::vector<double> timhst{1, 2, 0, 2, 10, 2};
  std::vector<double> elhist = std::vector<double>(89, 0.0);
  std::vector<std::int32_t> mpelhi{1}, mnpc{2}, mpmnpc{1, 2};
  std::vector<double> cload = std::vector<double>(12, 0.0);
  SprDisCase() {
    const int starts[10] = {12, 42, 48, 54, 60, 66, 72, 78, 90, 90};
    elhist[0] = 89;
    for (int b = 0; b < 10; ++b) elhist[1 + b] = starts[b];
    elhist[11] = 1;
    for (int j = 0; j < 6; ++j) elhist[12 + j] = 100.0 * (j + 1);  // k_j
  }
  int run(int itmax, double a, int nlohst = 1, int lpu = -1) {
    int ierr = 0;
    Load_SprDis(5, itmax, 2, loahst.data(), nlohst, timhst.data(), 6, mpmpspdi.data(),
                mpsprdis.data(), sprdis.data(), 1, elhist.data(), mpelhi.data(), a, mnpc.data(),
                mpmnpc.data(), 1.0, cload.data(), lpu, ierr);
    return ierr;
  }
  double word(int w) const { return elhist[w - 1]; }
};

TEST(LoadSprDis, WithoutIterationsTheForceChangeIsAppliedOnce) {
  SprDisCase c;
  ASSERT_EQ(c.run(0, 0.5), 0);
  // Targets d = (1.0, -, 4.0); forces k d = 100, 1200; load k d / a.
  EXPECT_EQ(c.word(72), 1.0);
  EXPECT_EQ(c.word(74), 4.0);
  EXPECT_EQ(c.word(78), 100.0);
  EXPECT_EQ(c.word(80), 1200.0);
  EXPECT_EQ(std::vector<double>(c.cload.begin() + 6, c.cload.end()),
            (std::vector<double>{200, 0, 2400, 0, 0, 0}));
  // Once committed, the same target adds nothing.
  std::copy(c.elhist.begin() + 77, c.elhist.begin() + 83, c.elhist.begin() + 83);
  ASSERT_EQ(c.run(0, 0.5), 0);
  EXPECT_EQ(c.cload, std::vector<double>(12, 0.0));
}

TEST(LoadSprDis, WithIterationsOnlyTheTargetsAreStored) {
  SprDisCase c;
  ASSERT_EQ(c.run(3, 1.0), 0);
  EXPECT_EQ(c.word(72), 1.0);
  EXPECT_EQ(c.word(74), 4.0);
  EXPECT_EQ(c.word(78), 0.0);
  EXPECT_EQ(c.cload, std::vector<double>(12, 0.0));
}

TEST(LoadSprDis, CaseWithoutHistoryOrWithoutFlaggedDofsFails) {
  TemporaryPrintFile print("sprdis");
  SprDisCase c;
  EXPECT_EQ(c.run(0, 1.0, 0, kUnitPrint), -1);
  EXPECT_EQ(print.text(), "\n  *** ERROR IN Load_SprDis***\n");
  SprDisCase d;
  d.sprdis[1] = 0;
  EXPECT_EQ(d.run(0, 1.0), -1);
}

}  // namespace
}  // namespace zanto
