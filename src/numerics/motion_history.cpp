// Tests on the recent history of a displacement (see motion_history.h).
#include "numerics/motion_history.h"

namespace zanto {

bool speeds_away(std::span<const TimedDisplacement> recent, double farthest_before) {
  if (recent.size() < 3) return false;
  double speed = 0.0;
  for (std::size_t k = 1; k < recent.size(); ++k) {
    const double dt = recent[k].time - recent[k - 1].time;
    const double du = recent[k].displacement - recent[k - 1].displacement;
    if (!(dt > 0.0) || !(du > 0.0) || !(du / dt > speed)) return false;
    speed = du / dt;
  }
  return recent.back().displacement > farthest_before;
}

}  // namespace zanto
