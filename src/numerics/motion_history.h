// Tests on the recent history of a displacement: whether a structure in
// time integration is moving away at a growing speed.
#pragma once

#include <span>

namespace zanto {

// A displacement and the time it was reached.
struct TimedDisplacement {
  double time = 0.0;
  double displacement = 0.0;
};

// Whether the displacement grew at each step of `recent` (times rising),
// faster at each step than at the one before, to beyond `farthest_before`
// (the largest displacement before the first of them). At least three
// values are needed (two speeds to compare); a time that does not rise
// answers false. A structure swinging about its equilibrium slows down
// as it moves away from it; one that speeds up while it leaves every
// displacement it had before is not held back by its stiffness.
bool speeds_away(std::span<const TimedDisplacement> recent, double farthest_before);

}  // namespace zanto
