// Local axes from three points and the plane system of a triangle.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "model/plane_axes.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using P = std::array<double, 3>;
using M = std::array<double, 9>;  // column by column

// T with the given rows.
M rows(const P& r1, const P& r2, const P& r3) {
  return {r1[0], r2[0], r3[0], r1[1], r2[1], r3[1], r1[2], r2[2], r3[2]};
}

void expect_near(const M& a, const M& b, const char* what) {
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(a[i], b[i], 1e-14) << what << " value " << i;
}

class PlaneAxes : public TerminalTest {};

TEST_F(PlaneAxes, AxesFromThreePoints) {
  struct Case {
    const char* what;
    P x1, x2, x3;
    M t;
  };
  const double h = std::sqrt(0.5);
  const Case cases[] = {
      {"right angle at x1, x along +x, third point along +z", {0, 0, 0}, {2, 0, 0}, {0, 0, 3},
       rows({1, 0, 0}, {0, 1, 0}, {0, 0, 1})},
      {"x along +y, third point above", {1, 1, 1}, {1, 3, 1}, {1, 1, 5},
       rows({0, 1, 0}, {-1, 0, 0}, {0, 0, 1})},
      // The third point need not be square to x: z is the part of x3 - x1
      // square to x, on its side.
      {"third point ahead and below", {0, 0, 0}, {1, 0, 0}, {5, 0, -2},
       rows({1, 0, 0}, {0, -1, 0}, {0, 0, -1})},
      {"diagonal member", {0, 0, 0}, {1, 1, 0}, {0, 0, 1},
       rows({h, h, 0}, {-h, h, 0}, {0, 0, 1})},
  };
  for (const Case& c : cases) {
    M t{};
    int ierr = -5;
    NODTRA(c.x1.data(), c.x2.data(), c.x3.data(), t.data(), 0, kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, 0) << c.what;
    expect_near(t, c.t, c.what);
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(PlaneAxes, DegenerateAxesAreReportedAndLeaveTUnchanged) {
  struct Case {
    const char* what;
    P x1, x2, x3;
  };
  const Case cases[] = {
      {"first two points coincide", {1, 2, 3}, {1, 2, 3}, {0, 0, 0}},
      {"third point on the line of the first two", {0, 0, 0}, {1, 1, 1}, {3, 3, 3}},
      {"third point on the first", {0, 0, 0}, {1, 0, 0}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    M t;
    t.fill(7.0);
    int ierr = 0;
    NODTRA(c.x1.data(), c.x2.data(), c.x3.data(), t.data(), 0, kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, -1) << c.what;
    EXPECT_EQ(printed(), "**** ERROR IN NODTRA ****\nDivision by zero  ; DIVID =   0.00000E+00\n")
        << c.what;
    M seven;
    seven.fill(7.0);
    EXPECT_EQ(t, seven) << c.what;
  }
}

TEST_F(PlaneAxes, TraceLinesOnRequest) {
  const P x1 = {0, 0, 0}, x2 = {1, 0, 0}, x3 = {0, 0, 1};
  M t{};
  int ierr = 0;
  NODTRA(x1.data(), x2.data(), x3.data(), t.data(), 1, kUnitTerminalOut, ierr);
  EXPECT_EQ(printed(),
            "*****   ENTERING ROUTINE    -    NODTRA       \n"
            "*****   LEAVING  ROUTINE    -    NODTRA       \n");
  NODTRA(x1.data(), x2.data(), x3.data(), t.data(), 2, kUnitTerminalOut, ierr);
  const std::string out = printed();
  EXPECT_NE(out.find(" X2   :   1.000000E+00   0.000000E+00   0.000000E+00\n"),
            std::string::npos)
      << out;
}

TEST_F(PlaneAxes, TrianglePlaneSystem) {
  struct Case {
    const char* what;
    M p;  // corners, one a column
    M t;
    M q;
  };
  const Case cases[] = {
      {"triangle in the x-y plane", {1, 1, 1, 4, 1, 1, 1, 3, 1},
       rows({1, 0, 0}, {0, 1, 0}, {0, 0, 1}), {0, 0, 0, 3, 0, 0, 0, 2, 0}},
      {"corners in the other sense: z downwards", {1, 1, 1, 4, 1, 1, 1, -1, 1},
       rows({1, 0, 0}, {0, -1, 0}, {0, 0, -1}), {0, 0, 0, 3, 0, 0, 0, 2, 0}},
      {"triangle in the y-z plane", {0, 0, 0, 0, 2, 0, 0, 0, 1},
       rows({0, 1, 0}, {0, 0, 1}, {1, 0, 0}), {0, 0, 0, 2, 0, 0, 0, 1, 0}},
      {"obtuse corner 1", {0, 0, 0, 2, 0, 0, -1, 1, 0}, rows({1, 0, 0}, {0, 1, 0}, {0, 0, 1}),
       {0, 0, 0, 2, 0, 0, -1, 1, 0}},
  };
  for (const Case& c : cases) {
    M t{}, q{};
    int ierr = -3;
    TRITRA(c.p.data(), t.data(), q.data(), kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, 0) << c.what;
    expect_near(t, c.t, c.what);
    expect_near(q, c.q, c.what);
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(PlaneAxes, TriangleWithoutAreaFails) {
  const M p = {0, 0, 0, 1, 1, 0, 2, 2, 0};
  M t;
  t.fill(7.0);
  M q{};
  int ierr = 0;
  TRITRA(p.data(), t.data(), q.data(), kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_NE(printed().find("**** ERROR IN NODTRA ****"), std::string::npos);
  M seven;
  seven.fill(7.0);
  EXPECT_EQ(t, seven);
}

}  // namespace
}  // namespace zanto
