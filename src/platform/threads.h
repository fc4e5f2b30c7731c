// Worker threads for loops whose passes are independent of each other (the
// element loops of an equilibrium iteration), and the thread-count setting.
//
// The number of threads is the environment variable ZANTO_THREADS (a whole
// number from 1 up; 1 runs every loop on the calling thread alone, as a
// program without workers would), by default the number of hardware threads
// the system reports. A value that is not a positive whole number is ignored.
#pragma once

#include <functional>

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

}  // namespace zanto
