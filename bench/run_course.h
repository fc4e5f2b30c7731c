// The course of a run as its print file tells it: the accepted
// steps and their load levels, the equilibrium iterations, the steps taken
// again with a smaller increment, and the line that names why the run
// ended. Read by the collapse benchmark of zanto_runs.
#pragma once

#include <string>

namespace bench {

struct RunCourse {
  int steps = 0;             // accepted steps: a "Load step" heading each
  long iterations = 0;       // equilibrium iterations of every attempt, repeated ones too
  int cuts = 0;              // "the step is taken again" lines
  int last_combination = 0;  // load combination of the last accepted step
  double peak_level = 0.0;   // largest load level of an accepted step of that combination
  double last_level = 0.0;   // load level of the last accepted step
  bool no_equilibrium = false;  // the " *** NO EQUILIBRIUM ***" line
  std::string end_reason;    // reason of the " Run ended: " line; empty without one
  int end_step = -1;         // the last step that line names
  double end_level = 0.0;    // and its load level (its time, in a dynamic run)
};

// Reads the print file. Needs the iteration tables on the print file (they
// are by default) and a results print of every step (`CPRINT` 1 2 1): the
// load level of an accepted step is the last row of the iteration table
// before its "Load step" heading. Returns false with a message in ERROR
// when the file cannot be read.
bool read_run_course(const std::string& print_file, RunCourse& course, std::string& error);

}  // namespace bench
