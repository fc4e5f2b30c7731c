// The clock of the benchmark phases.
#include <ctime>

#include "solver_runs.h"

namespace bench {

namespace {
bool wall_clock = false;
}

void use_wall_clock(bool wall) { wall_clock = wall; }

bool wall_clock_in_use() { return wall_clock; }

double now_seconds() {
  timespec ts{};
  clock_gettime(wall_clock ? CLOCK_MONOTONIC : CLOCK_PROCESS_CPUTIME_ID, &ts);
  return double(ts.tv_sec) + 1e-9 * double(ts.tv_nsec);
}

}  // namespace bench
