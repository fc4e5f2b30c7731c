// The clock of the benchmark phases.
#include <ctime>

#include "solver_runs.h"

namespace bench {

namespace {
bool wall_clock = false;
}

void use_wall_clock() { wall_clock = true; }

double now_seconds() {
  timespec ts{};
  clock_gettime(wall_clock ? CLOCK_MONOTONIC : CLOCK_PROCESS_CPUTIME_ID, &ts);
  return double(ts.tv_sec) + 1e-9 * double(ts.tv_nsec);
}

}  // namespace bench
