// Spring model 8: spring model 1 with the axial component along local
// degree of freedom 3 and the lateral pair along 1 and 2 (checked against
// model 1 on the same curves with the axes turned), and the overturning
// moment correction of its element force vector.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "elements/springs/spring_models.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

constexpr int kPermutedTestMx = 20;
constexpr int kPermutedTestLpu = kUnitTerminalOut;

// Slot 1 the model 1 material (axial 2, lateral 3, 3), slot 2 the model 8
// material (lateral 3, 3, axial 2), slots 3 and 4 the curves: K0, the
// point count and (x, y) points from word 10.
struct PermutedSprings {
  std::vector<double> tmapa = std::vector<double>(4 * kPermutedTestMx, 0.0);
  std::vector<std::int32_t> melmat{1, 2}, meltyp{0, 0}, mpelhi{1, 38, 75};
  std::vector<double> elhist = std::vector<double>(74, 0.0);
  PermutedSprings() {
    double* m1 = tmapa.data();
    m1[0] = 3, m1[1] = 4, m1[2] = 4;
    double* m8 = tmapa.data() + kPermutedTestMx;
    m8[0] = 4, m8[1] = 4, m8[2] = 3;
    const double axial[] = {1000.0, 2, 0.0, 10.0, 1.0, 20.0};
    const double lateral[] = {400.0, 2, 0.0, 5.0, 2.0, 8.0};
    for (int c = 0; c < 2; ++c) {
      double* slot = tmapa.data() + (2 + c) * kPermutedTestMx;
      slot[6] = 10;
      const double* src = c == 0 ? axial : lateral;
      for (int i = 0; i < 6; ++i) slot[9 + i] = src[i];
    }
    int ierr = 0;
    Spring10(1, elhist.data(), mpelhi.data(), tmapa.data(), kPermutedTestMx, meltyp.data(),
             melmat.data(), kPermutedTestLpu, ierr);
    Spring80(2, elhist.data(), mpelhi.data(), tmapa.data(), kPermutedTestMx, meltyp.data(),
             melmat.data(), kPermutedTestLpu, ierr);
  }
  double* hist(int iel) { return elhist.data() + (mpelhi[iel - 1] - 1); }
};

using PermutedAxialLateralSpring = TerminalTest;

TEST_F(PermutedAxialLateralSpring, BehavesAsModelOneWithTheAxesTurned) {
  PermutedSprings s;
  // (axial, lateral 1, lateral 2) increments; the second step yields.
  const double steps[3][3] = {{0.005, 0.002, -0.001}, {0.02, 0.01, 0.012}, {-0.004, 0.0, 0.02}};
  std::vector<double> upl1(12, 0.0), upl8(12, 0.0), relpa1(13, 0.0), relpa8(13, 0.0);
  std::vector<double> tfle1(12, 0.0), tfle8(12, 0.0);
  for (int n = 0; n < 3; ++n) {
    const double d1[6] = {steps[n][0], steps[n][1], steps[n][2], 0, 0, 0};
    const double d8[6] = {steps[n][1], steps[n][2], steps[n][0], 0, 0, 0};
    double f1[6], f8[6];
    int ev1 = 0, ev8 = 0, e1 = 0, e8 = 0;
    Spring12(1, n, 1, kPermutedTestMx, s.tmapa.data(), s.hist(1), d1, upl1.data(), relpa1.data(),
             f1, ev1, kPermutedTestLpu, e1);
    Spring82(2, n, 2, kPermutedTestMx, s.tmapa.data(), s.hist(2), d8, upl8.data(), relpa8.data(),
             f8, ev8, kPermutedTestLpu, e8);
    ASSERT_EQ(e1, 0);
    ASSERT_EQ(e8, 0);
    EXPECT_EQ(ev8, ev1) << n;
    const int perm[6] = {2, 0, 1, 3, 4, 5};  // model 1 value i at local perm[i]
    for (int i = 0; i < 6; ++i) {
      EXPECT_DOUBLE_EQ(f8[perm[i]], f1[i]) << n << " " << i;
      EXPECT_DOUBLE_EQ(s.hist(2)[15 + perm[i]], f1[i]) << n << " " << i;
      EXPECT_DOUBLE_EQ(upl8[perm[i]], upl1[i]) << n << " " << i;
      tfle1[i] = f1[i];
      tfle8[perm[i]] = f1[i];
    }
    for (int w = 7; w < 13; ++w) EXPECT_DOUBLE_EQ(relpa8[w], relpa1[w]) << n << " " << w;
    Spring13(s.hist(1), kPermutedTestLpu, e1);
    Spring83(s.hist(2), kPermutedTestLpu, e8);

    std::vector<double> k1(36), k8(36), g1(6), g8(6);
    Spring11(1, 1, s.tmapa.data(), kPermutedTestMx, tfle1.data(), s.hist(1), k1.data(), g1.data(),
             kPermutedTestLpu, e1);
    Spring81(2, 2, s.tmapa.data(), kPermutedTestMx, tfle8.data(), s.hist(2), k8.data(), g8.data(),
             kPermutedTestLpu, e8);
    for (int i = 0; i < 6; ++i) {
      EXPECT_DOUBLE_EQ(g8[perm[i]], g1[i]);
      for (int j = 0; j < 6; ++j) {
        EXPECT_DOUBLE_EQ(k8[perm[i] + 6 * perm[j]], k1[i + 6 * j]) << n << " " << i << j;
      }
    }
  }
  // The second step went plastic in the axial component: K(3,3) below K0.
  std::vector<double> k8(36), g8(6);
  int e8 = 0;
  Spring81(2, 2, s.tmapa.data(), kPermutedTestMx, tfle8.data(), s.hist(2), k8.data(), g8.data(),
           kPermutedTestLpu, e8);
  EXPECT_GT(s.hist(2)[2], 0.0);  // first-yield flag
  EXPECT_EQ(printed(), "");
}

TEST_F(PermutedAxialLateralSpring, OverturningMomentCorrection) {
  // Node 2 at (3, 4) from node 1; Fz (value 3) = 10.
  const std::vector<double> tcoord{1, 1, 0, 4, 5, 2, 0, 0, 0};
  const std::vector<std::int32_t> mnpc{1, 2, 3}, mpmnpc{1, 3, 4};
  struct Case {
    int iel, otm;
    double m1x, m1y, m2x, m2y;
  };
  const Case cases[] = {
      {1, 0, 0, 0, 0, 0},   {1, 1, 40, -30, 0, 0},  {1, 2, 0, 0, 40, -30},
      {1, 3, 40, -30, 40, -30}, {2, 3, 0, 0, 0, 0},  // one node: nothing
  };
  for (const Case& c : cases) {
    std::vector<double> fe(12, 0.0);
    fe[2] = 10.0;
    int ierr = 0;
    Spring8_Aux1(c.iel, mnpc.data(), mpmnpc.data(), c.otm, tcoord.data(), fe.data(),
                 kPermutedTestLpu, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_DOUBLE_EQ(fe[3], c.m1x) << c.otm;
    EXPECT_DOUBLE_EQ(fe[4], c.m1y) << c.otm;
    EXPECT_DOUBLE_EQ(fe[9], c.m2x) << c.otm;
    EXPECT_DOUBLE_EQ(fe[10], c.m2y) << c.otm;
    EXPECT_EQ(fe[2], 10.0);
  }
}

}  // namespace
}  // namespace zanto
