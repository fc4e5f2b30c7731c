// The test of a structure moving away at a growing speed, on displacement
// histories of the shapes a dynamic run meets: a fall, a swing towards its
// extreme, a swing back through the middle, a first rise from rest.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "numerics/motion_history.h"

namespace {

using zanto::TimedDisplacement;

// Six values of u(t) at t = t0, t0 + h, ...
std::vector<TimedDisplacement> sampled(double t0, double h, double (*u)(double)) {
  std::vector<TimedDisplacement> v;
  for (int k = 0; k < 6; ++k) v.push_back({t0 + k * h, u(t0 + k * h)});
  return v;
}

TEST(MotionHistory, SpeedsAwayOnlyWhenFasterAtEveryStepAndBeyondAnyBefore) {
  struct Case {
    const char* name;
    std::vector<TimedDisplacement> recent;
    double farthest_before;
    bool away;
  };
  const Case cases[] = {
      // A fall: u = t^2, every step faster, beyond the swing before it.
      {"falling", sampled(1.0, 0.25, [](double t) { return t * t; }), 0.9, true},
      // The same fall within a swing that went farther before.
      {"within an earlier swing", sampled(1.0, 0.25, [](double t) { return t * t; }), 6.0,
       false},
      // A swing u = sin(t) towards its extreme slows down.
      {"swinging out", sampled(0.2, 0.25, [](double t) { return std::sin(t); }), 0.0, false},
      // Swinging back through the middle, u = 1 - cos(t), it speeds up but
      // does not pass the extreme of 2 it had; from rest, the same rise is
      // beyond anything before (the collapse rule asks for more: plastic
      // sections, and a step that reaches no equilibrium).
      {"swinging back", sampled(0.0, 0.25, [](double t) { return 1.0 - std::cos(t); }), 2.0,
       false},
      {"rising from rest", sampled(0.0, 0.25, [](double t) { return 1.0 - std::cos(t); }), 0.0,
       true},
      // Steps of other lengths: the speed counts, not the increment.
      {"steps cut short", {{0.0, 0.0}, {0.25, 0.1}, {0.3, 0.13}, {0.31, 0.137}, {0.32, 0.145}},
       0.0, true},
      {"a step with no time", {{0.0, 0.0}, {0.25, 0.1}, {0.25, 0.3}, {0.5, 0.6}}, 0.0, false},
      {"a step back", {{0.0, 0.0}, {0.25, 0.2}, {0.5, 0.1}, {0.75, 0.6}}, 0.0, false},
      {"two values", {{0.0, 0.0}, {0.25, 0.2}}, 0.0, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(zanto::speeds_away(c.recent, c.farthest_before), c.away) << c.name;
  }
}

}  // namespace
