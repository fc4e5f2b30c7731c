// Joint spring characteristics: stiffness scaling of the curves, curves and
// linear stiffnesses written as spring material records, stub stiffnesses.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "joints/joint_spring_materials.h"
#include "platform/units.h"
#include "support/print_file.h"

namespace zanto {
namespace {

constexpr int kSmNv = 40;

// A curve of the given deformations (normalised forces 0.1, 0.2, ...),
// initial stiffness 7 and force scale 3.
std::vector<double> sm_curve(const std::vector<double>& a) {
  // Layout of a curve: stiffness, force scale, number of points, then pairs of deformation and
  // normalised force. The 100 words match the curve length passed to jnt_stifscale, so a second
  // curve starts at index 100.
  std::vector<double> c(100, 0.0);
  c[0] = 7.0;
  c[1] = 3.0;
  c[2] = static_cast<double>(a.size());
  for (size_t k = 0; k < a.size(); ++k) {
    c[3 + 2 * k] = a[k];
    c[4 + 2 * k] = 0.1 * static_cast<double>(k + 1);
  }
  return c;
}

TEST(JointSpringMaterials, StiffnessScalingOfTheFirstCurve) {
  struct SmCase {
    std::string name;
    double s;
    std::vector<double> a, expected;
    double word1;
    bool fails;
  };
  // The first deformation is divided by the factor, and later points move only when overtaken,
  // each to 1.1 times the one before. With factor 0.1 and {1, 5, 8, 12.5}, a1 becomes 10, a2
  // becomes 11 and a3 becomes 12.1, still below 12.5. With a fourth point at 12.1 there is no room
  // left and the call fails.
  const std::vector<SmCase> cases = {
      {"below 1e-6 unchanged", 0.9e-6, {1, 5, 20, 30}, {1, 5, 20, 30}, 7.0, false},
      {"factor 1 unchanged", 1.0, {1, 5, 20, 30}, {1, 5, 20, 30}, 7.0, false},
      {"softened, a3 stays", 0.1, {1, 5, 20, 30}, {10, 11, 20, 30}, 0.7, false},
      {"softened, a3 pushed below a4", 0.1, {1, 5, 8, 12.5}, {10, 11, 12.1, 12.5}, 0.7, false},
      {"stiffened, only a1 moves", 4.0, {1, 1.1, 1.2, 1.3}, {0.25, 1.1, 1.2, 1.3}, 28.0, false},
      {"two points only", 0.1, {1, 5}, {10, 11}, 0.7, false},
      {"fourth point overtaken", 0.1, {1, 5, 8, 12.1}, {}, 0.7, true},
  };
  TemporaryPrintFile print("stifscale");
  ASSERT_TRUE(print.opened());
  for (const SmCase& c : cases) {
    std::vector<double> braces(kSmNv, 0.0);
    // Each curve of a brace has its own factor, in consecutive words of the brace row.
    braces[32] = c.s;
    braces[33] = 0.5;  // the second curve's factor
    std::vector<double> curves(400, 0.0);
    const std::vector<double> first = sm_curve(c.a);
    const std::vector<double> second = sm_curve({1, 2, 3, 4});
    std::copy(first.begin(), first.end(), curves.begin());
    std::copy(second.begin(), second.end(), curves.begin() + 100);
    // The start value -2 is neither 0 nor the error code, so it shows that success leaves ierr as
    // it was.
    int ierr = -2;
    jnt_stifscale(1, curves.data(), braces.data(), kSmNv, 100, kUnitPrint, ierr);
    const std::string out = print.text();
    // Checked before the failure branch because the stiffness word is already scaled when the
    // points turn out not to fit.
    EXPECT_NEAR(curves[0], c.word1, 1e-12) << c.name;
    if (c.fails) {
      EXPECT_EQ(ierr, -3) << c.name;
      EXPECT_EQ(out, "\n  *** ERROR IN jnt_stifscale ***\n") << c.name;
      EXPECT_EQ(curves[100], 7.0) << c.name << ": the second curve is not scaled";
      continue;
    }
    EXPECT_EQ(ierr, -2) << c.name;
    EXPECT_EQ(out, "") << c.name;
    for (size_t k = 0; k < c.expected.size(); ++k) {
      EXPECT_NEAR(curves[3 + 2 * k], c.expected[k], 1e-12) << c.name << " point " << k + 1;
      // Scaling shifts deformations only; the forces must stay exactly equal.
      EXPECT_EQ(curves[4 + 2 * k], first[4 + 2 * k]) << c.name << " force " << k + 1;
    }
    EXPECT_EQ(curves[100], 3.5) << c.name;  // second curve scaled by 0.5
  }
}

TEST(JointSpringMaterials, CapacityScalingMultipliesStiffnessAndScale) {
  std::vector<double> c = sm_curve({1, 2});
  // Stiffness and force scale both take the factor while the deformations stay, so the whole curve
  // shrinks in force.
  Jnt_CurveScale(c.data(), 0.5);
  EXPECT_EQ(c[0], 3.5);
  EXPECT_EQ(c[1], 1.5);
  EXPECT_EQ(c[3], 1.0);
}

TEST(JointSpringMaterials, OnePointCurveGivesATwoPointRecord) {
  const std::vector<double> c = sm_curve({0.5});
  std::vector<double> mat(83, -9.0);
  int ierr = 0;
  Jnt_CurveMat(c.data(), mat.data(), 2.0, 83, 0, ierr);
  EXPECT_EQ(ierr, 0);
  // Force of the point: f b1 c2 = 2 * 0.1 * 3.
  const std::vector<double> expected = {4, 0, 0, 0, 0, 0, 13, 2, -0.6, -0.5, 0.6, 0.5,
                                        7, 3, 1, 0.5, 0.1, -9};
  for (size_t w = 0; w < expected.size(); ++w)
    EXPECT_NEAR(mat[w], expected[w], 1e-12) << "word " << w + 1;
}

TEST(JointSpringMaterials, TwelvePointsFillTheDefaultRecordAndThirteenAreRefused) {
  std::vector<double> a;
  for (int k = 1; k <= 12; ++k) a.push_back(k);
  const std::vector<double> c12 = sm_curve(a);
  // A record takes 8 header words, 4 per point for the mirrored table and 3 + 2 per point for the
  // copy. Twelve points need 8 + 48 + 27 = 83, the size passed; thirteen would need 89. The words
  // beyond 83 are guards.
  std::vector<double> mat(90, -9.0);
  int ierr = 0;
  Jnt_CurveMat(c12.data(), mat.data(), 1.0, 83, 0, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(mat[6], 57.0);   // 4 * 12 + 9
  EXPECT_EQ(mat[7], 24.0);
  EXPECT_NEAR(mat[8], -1.2 * 3.0, 1e-12);  // most negative point first
  EXPECT_EQ(mat[9], -12.0);
  EXPECT_EQ(mat[56], 7.0);    // curve copy from word 57
  EXPECT_EQ(mat[82], c12[26]);  // word 83: the last curve word copied
  EXPECT_EQ(mat[83], -9.0);    // nothing beyond

  a.push_back(13);
  const std::vector<double> c13 = sm_curve(a);
  std::vector<double> untouched(90, -9.0);
  TemporaryPrintFile print("curvemat");
  ASSERT_TRUE(print.opened());
  Jnt_CurveMat(c13.data(), untouched.data(), 1.0, 83, kUnitPrint, ierr);
  EXPECT_EQ(ierr, -1);
  // The size is checked before anything is written, so a refused curve leaves the record whole.
  EXPECT_EQ(untouched, std::vector<double>(90, -9.0));
  EXPECT_NE(print.text().find("  *** ERROR IN Jnt_CurveMat ***"), std::string::npos);
}

TEST(JointSpringMaterials, LinearRecordKeepsTheOtherWords) {
  std::vector<double> mat(20, -9.0);
  Jnt_LinMat(50.0, mat.data(), 2.0);
  // A linear spring is stored like a one-point curve: forces of 50 * 2 = 100 at deformations of -1
  // and 1, then a five-word copy from word 13. Words 2 to 6 and those after 17 are not written, so
  // the caller has to set them.
  const std::vector<double> expected = {4,   -9, -9, -9, -9, -9, 13, 2, -100, -1,
                                        100, 1,  50, 1e30, 1, 50, 1,  -9, -9,  -9};
  EXPECT_EQ(mat, expected);
}

TEST(JointSpringMaterials, StubStiffnessesOfATube) {
  // d 0.5, t 0.02, E 2.1e5, stub from (0.3, 0.4, 0): L = 0.5.
  std::vector<double> braces(kSmNv, 0.0);
  braces[0] = 0.5;
  braces[1] = 0.02;
  braces[3] = 0.3;
  braces[4] = 0.4;
  braces[8] = 2.1e5;
  // The tube inertia keeps its single-precision pi / 64 (relative 1e-6).
  const double pi = 3.141592653589793;
  // The inner diameter is 0.5 - 2 * 0.02 = 0.46.
  const double inertia = pi / 64.0 * (std::pow(0.5, 4) - std::pow(0.46, 4));
  const double e = 2.1e5, length = 0.5;
  double kt = 0, ks = 0, km = 0;
  int ierr = 0;
  // The first argument is null, so the three stiffnesses have to come from the brace row alone.
  Jnt_StubStiff(nullptr, braces.data(), 1, kSmNv, kt, ks, km, 0, ierr);
  EXPECT_NEAR(kt, e / (2.0 * 1.3) * 2.0 * inertia / length, 1e-6 * kt);
  EXPECT_NEAR(ks, 12.0 * e * inertia / std::pow(length, 3), 1e-6 * ks);
  // This equals the shear stiffness times half the length, as for a beam with both ends held
  // against rotation.
  EXPECT_NEAR(km, 6.0 * e * inertia / std::pow(length, 2), 1e-6 * km);
  EXPECT_EQ(ierr, 0);
}

}  // namespace
}  // namespace zanto
