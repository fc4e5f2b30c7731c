#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/views.h"
#include "model/cross_section_properties.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using R = std::vector<double>;

class CrossSection : public TerminalTest {};

// Dimension record of an I-profile: H, TY, BT, TT, BB, TB, then zeros.
R i_profile(double h, double ty, double bt, double tt, double bb, double tb) {
  R w(20, 0.0);
  w[0] = h, w[1] = ty, w[2] = bt, w[3] = tt, w[4] = bb, w[5] = tb;
  return w;
}

// Area, centroid height above the bottom and second moment about the
// centroid of a stack of rectangles (width, height), bottom first.
struct Stack {
  double area = 0, centroid = 0, inertia = 0;
};
Stack stack(const std::vector<std::pair<double, double>>& parts) {
  Stack s;
  double y = 0, first = 0;
  for (auto [b, t] : parts) {
    s.area += b * t;
    first += b * t * (y + t / 2);
    y += t;
  }
  s.centroid = first / s.area;
  y = 0;
  for (auto [b, t] : parts) {
    const double d = y + t / 2 - s.centroid;
    s.inertia += b * t * t * t / 12 + b * t * d * d;
    y += t;
  }
  return s;
}

TEST_F(CrossSection, DoublySymmetricProfileHasTheClosedFormValues) {
  const double h = 0.4, ty = 0.01, b = 0.2, t = 0.02, hw = h - 2 * t;
  // A bottom flange given as zero width and thickness is the top flange.
  for (const R& w : {i_profile(h, ty, b, t, b, t), i_profile(h, ty, b, t, 0, 0)}) {
    R sec(20, 7.0);
    int ierr = 5;
    ICROSS(w.data(), sec.data(), 6, ierr);
    ASSERT_EQ(ierr, 0);
    EXPECT_NEAR(sec[0], 2 * b * t + hw * ty, 1e-15);
    EXPECT_NEAR(sec[2], (b * h * h * h - (b - ty) * hw * hw * hw) / 12, 1e-14);
    EXPECT_NEAR(sec[3], (2 * t * b * b * b + hw * ty * ty * ty) / 12, 1e-14);
    EXPECT_NEAR(sec[4], b * t * (h - t) + ty * hw * hw / 4, 1e-14);  // plastic modulus y
    EXPECT_NEAR(sec[5], (2 * t * b * b + hw * ty * ty) / 4, 1e-14);  // plastic modulus z
    EXPECT_NEAR(sec[1], (2 * t * t * t * b + hw * ty * ty * ty) * sp(0.4333333), 1e-16);
    EXPECT_NEAR(sec[8], hw * ty, 1e-15);
    EXPECT_NEAR(sec[9], 2 * (2 * b + h - ty), 1e-14);
    EXPECT_NEAR(sec[10], hw, 1e-15);
    EXPECT_NEAR(sec[12], b * t, 1e-15);
    EXPECT_EQ(sec[14], 7.0);  // symmetric: position 15 untouched
    EXPECT_EQ(sec[15], 0.5);  // BFY and BFZ default
    EXPECT_EQ(sec[16], 0.5);
    EXPECT_EQ(sec[17], 7.0);
    EXPECT_EQ(sec[19], 0.0);  // prismatic
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(CrossSection, UnsymmetricProfileFindsItsCentroid) {
  const double h = 0.5, ty = 0.012, bt = 0.3, tt = 0.025, bb = 0.15, tb = 0.015;
  R sec(20, 0.0);
  int ierr = 0;
  ICROSS(i_profile(h, ty, bt, tt, bb, tb).data(), sec.data(), 6, ierr);
  ASSERT_EQ(ierr, 0);
  const Stack s = stack({{bb, tb}, {ty, h - tt - tb}, {bt, tt}});
  EXPECT_NEAR(sec[0], s.area, 1e-15);
  EXPECT_NEAR(sec[2], s.inertia, 1e-12 * s.inertia);
  EXPECT_EQ(sec[14], -1.0);
}

TEST_F(CrossSection, ConeProfileAveragesItsEnds) {
  R w = i_profile(0.4, 0.01, 0.2, 0.02, 0.2, 0.02);
  w[11] = 0.6;  // H2
  R sec(20, 0.0), mean(20, 0.0);
  int ierr = 0;
  ICROSS(w.data(), sec.data(), 6, ierr);
  ASSERT_EQ(ierr, 0);
  ICROSS(i_profile(0.5, 0.01, 0.2, 0.02, 0.2, 0.02).data(), mean.data(), 6, ierr);
  EXPECT_DOUBLE_EQ(sec[2], mean[2]);
  EXPECT_EQ(sec[19], 1.0);
  EXPECT_NEAR(sec[9], 2 * (0.4 + 0.4 - 0.01), 1e-14);  // the height as given
}

TEST_F(CrossSection, ImpossibleProfileIsRefusedWithItsValues) {
  R w = i_profile(0.03, 0.01, 0.2, 0.02, 0.2, 0.02);  // flanges taller than the profile
  R sec(20, 3.0);
  int ierr = 0;
  ICROSS(w.data(), sec.data(), 6, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(sec, R(20, 3.0));
  const std::string out = printed();
  EXPECT_EQ(out.substr(0, out.find('\n') + 1),
            " * ERROR   IN ROUTINE ICROSS - INCORRECT GEOMETRY:\n");
  EXPECT_NE(out.find(" H      =   3.0000E-02\n"), std::string::npos) << out;
  EXPECT_NE(out.find(" BB2    =   0.0000E+00\n Dummy  =   0.0000E+00\n"), std::string::npos)
      << out;
}

TEST_F(CrossSection, WebShearFactor) {
  const double e = 2.1e11, fy = 4.2e8;
  struct Case {
    double hw, ty, want;
  } const cases[] = {
      {0.4, 0.02, 1.0},  // stocky web: 0.6 sqrt(3) capped at 1
      {3.0, 0.01, sp(0.6) * std::sqrt(3.0) * sp(1.51) * e * 2 / (300.0 * 300.0 * fy)},
      // between 1.1 s and 1.37 s with k = 5, s = sqrt(2500) = 50
      {0.6, 0.01, std::min(1.0, sp(0.6) * std::sqrt(3.0) * sp(1.1) * 50.0 / 60.0)},
  };
  for (const auto& c : cases) EXPECT_NEAR(WEBSHR(c.hw, c.ty, e, fy), c.want, 1e-12) << c.hw;
}

}  // namespace
}  // namespace zanto
