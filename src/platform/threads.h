// Worker threads for loops whose passes are independent of each other (the
// element loops of an equilibrium iteration), and the thread-count setting.
//
// The number of threads is the environment variable ZANTO_THREADS (a whole
// number from 1 up; 1 runs every loop on the calling thread alone, as a
// program without workers would), by default the number of hardware threads
// the system reports. A value that is not a positive whole number is ignored.
#pragma once

#include <functional>
#include <vector>

#include "platform/units.h"

namespace zanto {

// The number of threads a parallel loop may use (the calling thread
// included), at least 1. The setting is read once.
int thread_count();

// Replaces the setting (tests); n < 1 returns to the environment's setting.
void set_thread_count(int n);

// Runs task(t) for every t in 0..ntasks-1, each exactly once, on the calling
// thread and up to thread_count() - 1 workers, and returns when all have
// run. Which thread runs which task, and in which order, is not defined: a
// task writes only what no other task reads or writes. A task must not
// throw. Called from within a task (or with one thread, or one task), the
// tasks run on the calling thread in order.
void parallel_tasks(int ntasks, const std::function<void(int)>& task);

// A loop over items 1..n whose passes are independent, run on the worker
// threads in blocks, with what each pass said kept for the caller to take
// in item order: run() calls pass(k) for every k (text written meanwhile
// is captured per item); report(k) then writes item k's text to its units
// and gives what its pass returned. A caller that stops at the first
// failing item reports the items up to it and no further: the text of the
// items after it is never written (their passes have run all the same).
class OrderedLoop {
 public:
  void run(int n, const std::function<bool(int)>& pass);
  bool report(int k);

 private:
  std::vector<char> ok_;
  std::vector<UnitTextCapture> text_;
};

}  // namespace zanto
