// Wake-up of sleeping elements from the sleep code of their history record.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "analysis/nonlinear/element_wake_up.h"
#include "platform/units.h"

namespace zanto {
namespace {

// A history record with offset k = 3 in real 2.
constexpr int kOffset = 3;
std::vector<double> record(int code_place, double code) {
  std::vector<double> h(80, 0.0);
  h[1] = kOffset;
  h[kOffset + code_place - 1] = code;
  return h;
}

TEST(WakeUp, BeamAndSpringWakeAtTheirCombinationOrTime) {
  struct Case {
    const char* what;
    bool spring;
    double code;
    int ilcomb, newlty;
    double time;
    bool wakes;
  };
  const Case cases[] = {
      {"beam code 3 in combination 2", false, 3, 2, 0, 0.0, false},
      {"beam code 3 in combination 3", false, 3, 3, 0, 0.0, true},
      {"beam code 250000 at time 2.4", false, 250000, 1, 1, 2.4, false},
      {"beam code 250000 at time 2.5", false, 250000, 1, 1, 2.5, true},
      {"spring code 2 in combination 2", true, 2, 2, 0, 0.0, true},
      {"spring code 2 in combination 1", true, 2, 1, 0, 0.0, false},
  };
  for (const Case& c : cases) {
    const int place = c.spring ? 10 : 29;
    std::vector<double> h = record(place, c.code);
    int ierr = 0;
    if (c.spring) {
      WAKEL4(c.ilcomb, c.newlty, c.time, h.data(), kUnitTerminalOut, ierr);
    } else {
      WAKEL1(c.ilcomb, c.newlty, c.time, h.data(), kUnitTerminalOut, ierr);
    }
    EXPECT_EQ(h[kOffset + place - 1], c.wakes ? 0.0 : c.code) << c.what;
    EXPECT_EQ(ierr, 0);
  }
}

// Four-node shell 1 on nodes 2, 4, 1, 3; three-node shell 2 on nodes 3, 2, 4.
struct ShellModel {
  std::array<std::int32_t, 7> mnpc{2, 4, 1, 3, 3, 2, 4};
  std::array<std::int32_t, 3> mpmnpc{1, 5, 8};
  std::vector<double> tcoord, u;
  ShellModel() {
    for (int n = 1; n <= 4; ++n) {
      for (int c = 0; c < 3; ++c) tcoord.push_back(10.0 * n + c);
      for (int c = 0; c < 6; ++c) u.push_back(0.1 * n + 0.01 * c);
    }
  }
};

TEST(WakeUp, WakingShellKeepsItsMovedNodesAsReference) {
  struct Case {
    int iel, nnode, code_place;
    void (*wake)(int, const std::int32_t*, const std::int32_t*, const double*, int, int, double,
                 double*, const double*, int, int&);
  };
  const Case cases[] = {{1, 4, 60, &WAKEL2}, {2, 3, 41, &WAKEL3}};
  ShellModel m;
  for (const Case& c : cases) {
    std::vector<double> h = record(c.code_place, 2);
    int ierr = 0;
    c.wake(c.iel, m.mnpc.data(), m.mpmnpc.data(), m.tcoord.data(), 2, 0, 0.0, h.data(),
           m.u.data(), kUnitTerminalOut, ierr);
    EXPECT_EQ(h[kOffset + c.code_place - 1], 0.0);
    for (int n = 0; n < c.nnode; ++n) {
      const int node = m.mnpc[m.mpmnpc[c.iel - 1] - 1 + n];
      for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(h[kOffset + 6 + 3 * n + k - 1], m.tcoord[3 * (node - 1) + k]);
        EXPECT_EQ(h[kOffset + 45 + 3 * n + k - 1], m.u[6 * (node - 1) + k]);
      }
    }
    // Nothing beyond the element's own nodes.
    EXPECT_EQ(h[kOffset + 6 + 3 * c.nnode - 1], 0.0);
    EXPECT_EQ(h[kOffset + 45 + 3 * c.nnode - 1], 0.0);
  }
}

TEST(WakeUp, AwakeOrStillSleepingShellIsLeftAlone) {
  ShellModel m;
  for (double code : {0.0, 5.0}) {
    std::vector<double> h = record(60, code);
    const std::vector<double> before = h;
    int ierr = 0;
    WAKEL2(1, m.mnpc.data(), m.mpmnpc.data(), m.tcoord.data(), 2, 0, 0.0, h.data(), m.u.data(),
           kUnitTerminalOut, ierr);
    EXPECT_EQ(h, before) << code;
  }
}

}  // namespace
}  // namespace zanto
