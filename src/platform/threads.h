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

// How the threads take the tasks of a loop. kStretches: each thread first
// takes the tasks of its own stretch (the tasks cut into as many stretches
// as threads, in order), then those left in the others'; loops that cut the
// same items into tasks the same way thus give each thread the same items,
// whose data then stay in its caches. kInTaskOrder: every thread takes the
// next task not yet taken, so that the tasks end about in their order (for
// a loop whose after() calls are long, which then follow the tasks closely
// instead of waiting for a stretch to end).
enum class TaskOrder { kStretches, kInTaskOrder };

// Runs task(t) for every t in 0..ntasks-1, each exactly once, on the calling
// thread and up to thread_count() - 1 workers, and returns when all have
// run. Which thread runs which task, and in which order, is not defined: a
// task writes only what no other task reads or writes. A task must not
// throw. Called from within a task (or with one thread, or one task), the
// tasks run on the calling thread in order.
void parallel_tasks(int ntasks, const std::function<void(int)>& task,
                    TaskOrder order = TaskOrder::kStretches);

// Runs task(t) for every t in 0..ntasks-1 as parallel_tasks does, and
// after(t) on the calling thread in task order, each as soon as task(t) has
// run (and after(t - 1) has returned): the calling thread takes tasks of its
// own while the next one in order still runs on a worker. after(t) may read
// what task(t) wrote; it must write nothing that a later task reads. When
// after(t) returns false, the tasks not yet begun are never run and no later
// after() is called; the call returns false once every task begun has
// ended. With one thread, task(t) and after(t) alternate in order.
bool parallel_tasks_in_order(int ntasks, const std::function<void(int)>& task,
                             const std::function<bool(int)>& after,
                             TaskOrder order = TaskOrder::kStretches);

// The run of items from `first` on (up to item n, at most `most` of them)
// for the worker threads: the items that `member` accepts, with items that
// `passed_by` accepts standing between them, ended by any other item. run:
// the members in order; last: the run's last item (a member or passed by).
void collect_run(int first, int n, std::size_t most, const std::function<bool(int)>& member,
                 const std::function<bool(int)>& passed_by, std::vector<int>& run, int& last);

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
  // The same loop with take(k) called on the calling thread in item order,
  // as soon as pass(k) has run (see parallel_tasks_in_order): take(k) calls
  // report(k) and returns false to end the loop there (the passes not yet
  // begun are never run). False when a take ended the loop.
  bool run(int n, const std::function<bool(int)>& pass, const std::function<bool(int)>& take);

 private:
  std::vector<char> ok_;
  std::vector<UnitTextCapture> text_;
};

}  // namespace zanto
