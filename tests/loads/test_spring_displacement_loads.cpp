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

// The nodal force K d of a deformation d of a spring without its own
// record, at its first node (node 2), in global axes.
TEST(LoadSprDisClassic, ForceOfTheDeformationAtTheFirstNode) {
  // Material 1: a linear spring's 6 x 6 matrix (k_xx 10, k_yx 1 coupling,
  // k_zz 30); material 2: a curve spring's initial stiffnesses 5, 6, ...
  // from word 21 on.
  std::vector<double> tmapa(2 * 40, 0.0);
  tmapa[0] = 10.0;
  tmapa[1] = 1.0;
  tmapa[14] = 30.0;
  for (int j = 0; j < 6; ++j) tmapa[40 + 20 + j] = 5.0 + j;
  // Local axes of entry 1: x' along global y, y' along -x, z' along z
  // (t column by column: rows are the spring's axes in global ones).
  const std::vector<double> rntran{0, -1, 0, 1, 0, 0, 0, 0, 1};
  const std::vector<std::int32_t> mnpc{2}, mpmnpc{1, 2};
  struct Case {
    const char* what;
    int type, mat, loc;
    std::vector<double> rec;
    std::vector<double> force;  // at node 2
  };
  const std::vector<Case> cases = {
      {"linear spring, x and z", 18, 1, 0, {1, 101000000, 0.5, 2.0}, {5, 0.5, 60, 0, 0, 0}},
      {"linear spring in its own axes", 18, 1, 1, {1, 100000000, 0.5}, {-0.5, 5, 0, 0, 0, 0}},
      {"curve spring, a rotation", 49, 2, 0, {1, 100100000, 1.0, 0.1}, {5, 0, 0, 0.8, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::int32_t> meltyp{c.type}, melmat{c.mat}, melloc{c.loc};
    std::vector<double> cload(12, 0.0);
    int ierr = 0;
    Load_SprDis_Classic(1, c.rec.data(), meltyp.data(), melmat.data(), tmapa.data(), 40,
                        melloc.data(), rntran.data(), mnpc.data(), mpmnpc.data(), cload.data(), -1,
                        ierr);
    ASSERT_EQ(ierr, 0);
    for (int j = 0; j < 6; ++j) {
      EXPECT_EQ(cload[j], 0.0);
      EXPECT_NEAR(cload[6 + j], c.force[j], 1e-12) << j;
    }
  }
  // An element that is no such spring: refused, nothing added.
  TemporaryPrintFile print("sprdis_classic");
  const std::vector<std::int32_t> beam{15}, mat{1};
  const std::vector<double> rec{1, 100000000, 0.5};
  std::vector<double> cload(12, 0.0);
  int ierr = 0;
  Load_SprDis_Classic(1, rec.data(), beam.data(), mat.data(), tmapa.data(), 40, nullptr, nullptr,
                      mnpc.data(), mpmnpc.data(), cload.data(), kUnitPrint, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(print.text(), "\n  *** ERROR IN Load_SprDis***\n");
  EXPECT_EQ(cload, std::vector<double>(12, 0.0));
}

}  // namespace
}  // namespace zanto
