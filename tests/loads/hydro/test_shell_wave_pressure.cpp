// Wave pressure on shell elements: the calm-sea closed form rho g depth
// times area on the element's face for both pressure signs, the pressure
// head points that take over the pressure of the nodes they capture, and
// the elements that get nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "base/message_store.h"
#include "loads/hydro/shell_wave_pressure.h"
#include "loads/hydro/wave_pressure.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

constexpr int kShellLpu = kUnitTerminalOut;

class ShellWavePressure : public TerminalTest {};

// A calm linear-wave record (amplitude 0, period 10, depth 60) with the
// still-water level d0, followed by `extra` words of element data.
std::vector<double> calm_sea(double d0, const std::vector<double>& extra = {}) {
  std::vector<double> w = {1.0, 0.0, 10.0, 0.0, 0.0, d0, 60.0, 0.0, 0.0};
  w.insert(w.end(), extra.begin(), extra.end());
  return w;
}

// The element's hydrodynamic record: density rho, gravity 9.81, pressure-
// head data from word m of the wave record when m > 0.
std::vector<double> shell_hydro(double rho, int m = 0) {
  std::vector<double> h(999, 0.0);
  h[5] = rho;
  h[6] = 9.81;
  h[38] = m;
  return h;
}

// One shell element and its nodes: a square of side a at height z, counter-
// clockwise seen from above (face normal +z), and a triangle.
struct ShellModel {
  std::vector<double> xyz;
  std::vector<std::int32_t> mnpc, mpmnpc;
  std::vector<double> twlhyd = std::vector<double>(60, 0.0);
  std::vector<double> zeros = std::vector<double>(6 * 8, 0.0);
  std::vector<double> f = std::vector<double>(6 * 8, 0.0);
  std::vector<double> thydma = std::vector<double>(6 * 8, 0.0);
  std::vector<std::int32_t> mhydma = std::vector<std::int32_t>(8, 0);
  double total = 0.0, centre[3] = {0, 0, 0};
  int nodal = 0, nmass = 0;
  std::vector<double> timhst;  // time histories of 8 words each
  int run(int option, const std::vector<double>& W, std::vector<double>& H, int iel = 1) {
    int ierr = 0;
    const double curr[6] = {0, 0, 0, 0, 0, 0};
    WavPres_Elem(iel, 2.0, option, W.data(), H.data(), curr, twlhyd.data(), timhst.data(), 8,
                 mnpc.data(), mpmnpc.data(), xyz.data(), zeros.data(), zeros.data(), 0, f.data(),
                 total, nodal, thydma.data(), mhydma.data(), nmass, centre, kShellLpu, ierr);
    return ierr;
  }
};

ShellModel square(double a, double z) {
  ShellModel m;
  m.xyz = {0, 0, z, a, 0, z, a, a, z, 0, a, z};
  m.mnpc = {1, 2, 3, 4};
  m.mpmnpc = {1, 5};
  return m;
}

TEST_F(ShellWavePressure, CalmSeaPushesTheFaceByDepthTimesArea) {
  // A 2 x 2 face 10 m under still water (d0 = 0): p = rho g 10 = 100552.5
  // Pa, F = p A against the face normal (-z) for option 1, along it for
  // option 2, a quarter at every node; the total is the vertical sum.
  const double rho = 1025.0, g = 9.81, a = 2.0, depth = 10.0;
  const double F = rho * g * depth * a * a;
  for (int option : {1, 2}) {
    ShellModel m = square(a, -depth);
    std::vector<double> H = shell_hydro(rho);
    ASSERT_EQ(m.run(option, calm_sea(0.0), H), 0);
    const double sign = option == 1 ? -1.0 : 1.0;
    EXPECT_EQ(m.nodal, 1);
    EXPECT_NEAR(m.total, sign * F, 1e-9 * F) << option;
    for (int k = 0; k < 4; ++k) {
      EXPECT_NEAR(m.f[6 * k + 2], sign * F / 4.0, 1e-9 * F) << option << " node " << k;
      EXPECT_NEAR(m.f[6 * k], 0.0, 1e-9 * F);
      EXPECT_NEAR(m.f[6 * k + 1], 0.0, 1e-9 * F);
    }
    EXPECT_NEAR(m.centre[0], 1.0, 1e-12);
    EXPECT_NEAR(m.centre[2], -depth, 1e-12);
  }
  // Still water 5 m higher: the depth is 15.
  ShellModel m = square(a, -depth);
  std::vector<double> H = shell_hydro(rho);
  ASSERT_EQ(m.run(1, calm_sea(5.0), H), 0);
  EXPECT_NEAR(m.total, -rho * g * 15.0 * a * a, 1e-6);
  // Time history 2 (a point table rising from 0 at t = 0 to 1 at t = 4)
  // scales the pressure by 0.5 at t = 2; history 1 is never read.
  m.timhst = {1, 2, 0, 9, 9, 9, 0, 0, 1, 2, 0, 0, 4, 1, 0, 0};
  m.twlhyd[7] = 2.0;
  ASSERT_EQ(m.run(1, calm_sea(0.0), H), 0);
  EXPECT_NEAR(m.total, -0.5 * F, 1e-9 * F);
  EXPECT_EQ(printed(), "");
}

TEST_F(ShellWavePressure, ElementsThatGetNothing) {
  struct Case {
    const char* name;
    double z;
    int option;
    std::vector<std::int32_t> mnpc, mpmnpc;
  } cases[] = {
      {"face above the water", 1.0, 1, {1, 2, 3, 4}, {1, 5}},
      {"option 3 without coefficients", -10.0, 3, {1, 2, 3, 4}, {1, 5}},
      {"two-node element", -10.0, 1, {1, 2}, {1, 3}},
  };
  for (const Case& c : cases) {
    ShellModel m = square(2.0, c.z);
    m.mnpc = c.mnpc;
    m.mpmnpc = c.mpmnpc;
    m.f.assign(m.f.size(), 7.0);
    std::vector<double> H = shell_hydro(1025.0);
    ASSERT_EQ(m.run(c.option, calm_sea(0.0), H), 0) << c.name;
    if (c.mnpc.size() < 3) {
      EXPECT_EQ(m.f[0], 7.0) << c.name;  // left untouched
      continue;
    }
    for (int k = 0; k < 24; ++k) EXPECT_EQ(m.f[k], 0.0) << c.name;
    EXPECT_EQ(m.nodal, c.option == 3 ? 0 : 1) << c.name;
  }
}

TEST_F(ShellWavePressure, AddedMassLengthMovesTheInertiaOffThePressure) {
  // The record's Cm (word 3) is twlhyd word 41, or 0 when an added-mass
  // length (word 45) is given; word 2 is word 40. Word 42 cancels word 41
  // in the coefficient sum, so that no panel drag is evaluated.
  struct Case {
    double w40, w41, w45, cm;
  } cases[] = {{0.0, 0.0, 0.0, 0.0}, {0.0, 2.0, 0.0, 2.0}, {0.0, 2.0, 0.5, 0.0},
               {-1.0, 1.0, 0.0, 1.0}};
  for (const Case& c : cases) {
    ShellModel m = square(2.0, -1.0);
    m.twlhyd[39] = c.w40;
    m.twlhyd[40] = c.w41;
    m.twlhyd[41] = -c.w40 - c.w41;
    m.twlhyd[44] = c.w45;
    std::vector<double> H = shell_hydro(1025.0);
    ASSERT_EQ(m.run(1, calm_sea(0.0), H), 0);
    EXPECT_EQ(H[1], c.w40);
    EXPECT_EQ(H[2], c.cm);
  }
}

// Pressure-head data (kind 2001, option 1) for the node pairs, capture
// radius r each, appended to a wave record at word 10.
std::vector<double> head_data(const std::vector<std::vector<double>>& pairs) {
  std::vector<double> d = {2001, 1, static_cast<double>(pairs.size())};
  for (const auto& p : pairs) d.insert(d.end(), p.begin(), p.end());
  d.resize(d.size() + 4 * pairs.size() + 1, 0.0);
  return d;
}

TEST_F(ShellWavePressure, PressureHeadPointsTakeOverCapturedNodes) {
  // One head point between nodes 1 and 3 of the 2 x 2 face at z = -4 (mid-
  // point (1, 1, -4)), capture radius 0.5. In calm water its head is 0, so a
  // node it captures gets (0 + d0 - z) 1025 9.81 whatever the element's
  // density; nodes outside fall back to the point pressure with the
  // element's density (1000 here).
  const double z = -4.0;
  ShellModel m = square(2.0, z);
  std::vector<double> W = calm_sea(0.0, head_data({{1, 3, 0.5}}));
  int ierr = 0;
  LOA_1300(0.0, W.data(), W.data() + 9, m.xyz.data(), kShellLpu, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_NEAR(W[9 + 6], 1.0, 1e-12);   // stored mid-point x
  EXPECT_NEAR(W[9 + 9], 0.0, 1e-12);   // head 0 in calm water
  EXPECT_EQ(W[9 + 10], 0.0);           // d0 at filling
  // Lookups: the centre is captured, a corner is not.
  int index = -1;
  double head = -1.0, p = -1.0;
  const double centre[3] = {1.2, 0.9, z}, corner[3] = {0.0, 0.0, z};
  LOA_1304(centre, W.data() + 9, index, head, kShellLpu, ierr);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(head, 0.0);
  LOA_1305(centre, W.data() + 9, 0.0, index, p, kShellLpu, ierr);
  EXPECT_NEAR(p, 1025.0 * 9.81 * 4.0, 1e-9);
  const double above[3] = {1.0, 1.0, 0.5};
  LOA_1305(above, W.data() + 9, 0.0, index, p, kShellLpu, ierr);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(p, 0.0);
  LOA_1305(corner, W.data() + 9, 0.0, index, p, kShellLpu, ierr);
  EXPECT_EQ(index, 0);
  EXPECT_EQ(p, 0.0);
  EXPECT_EQ(ierr, 0);
  // On the element: the four corners are outside the radius (distance
  // sqrt 2): density 1000 applies.
  std::vector<double> H = shell_hydro(1000.0, 10);
  ASSERT_EQ(m.run(1, W, H), 0);
  EXPECT_NEAR(m.total, -1000.0 * 9.81 * 4.0 * 4.0, 1e-6);
  // A radius of 2 captures every corner: density 1025.
  W[9 + 5] = 2.0;
  ASSERT_EQ(m.run(1, W, H), 0);
  EXPECT_NEAR(m.total, -1025.0 * 9.81 * 4.0 * 4.0, 1e-6);
}

TEST_F(ShellWavePressure, HeadRecordsOfAnotherKindFail) {
  // A wrong kind or option, or a pair with node 0, stores the routine's error
  // line and fails.
  struct Case {
    std::vector<double> d;
    const char* line;
  } cases[] = {
      {{2002, 1, 1, 1, 2, 1.0, 0, 0, 0, 0, 0}, "*** ERROR IN LOA_1300  ***"},
      {{2001, 2, 1, 1, 2, 1.0, 0, 0, 0, 0, 0}, "*** ERROR IN LOA_1300  ***"},
      {{2001, 1, 1, 0, 2, 1.0, 0, 0, 0, 0, 0}, "*** ERROR IN LOA_1300  ***"},
  };
  const std::vector<double> xyz = {0, 0, -1, 1, 0, -1};
  const std::vector<double> W = calm_sea(0.0);
  for (Case c : cases) {
    int ierr = 0;
    LOA_1300(0.0, W.data(), c.d.data(), xyz.data(), kShellLpu, ierr);
    EXPECT_EQ(ierr, -1) << c.line;
    EXPECT_NE(printed().find(c.line), std::string::npos) << c.line;
  }
  // The lookups on a record of the wrong option: each adds its own line.
  std::vector<double> bad = {2001, 3, 0, 0};
  const double P[3] = {0, 0, 0};
  int ierr = 0, index = 0;
  double v = 0.0;
  LOA_1304(P, bad.data(), index, v, kShellLpu, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(), "*** ERROR IN LOA_1302  ***\n*** ERROR IN LOA_1304  ***\n");
  ierr = 0;
  LOA_1305(P, bad.data(), 0.0, index, v, kShellLpu, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(), "*** ERROR IN LOA_1302  ***\n*** ERROR IN LOA_1305  ***\n");
  ierr = 0;
  EXPECT_EQ(LOA_1303(1, bad.data(), kShellLpu, ierr), 0.0);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(), "*** ERROR IN LOA_1303  ***\n");
}

}  // namespace
}  // namespace zanto
