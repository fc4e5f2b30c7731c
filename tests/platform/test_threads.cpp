// Worker threads: every task of a parallel loop runs exactly once, a loop
// started from a task runs in place, the thread-count setting from
// ZANTO_THREADS, and text written by tasks into captures reaches its unit in
// task order when replayed.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/threads.h"
#include "platform/units.h"

namespace zanto {
namespace {

// Waits until `begun` reaches n, true; false when it has not within twenty
// seconds (a worker never came: the loop would hang).
bool all_begun(const std::atomic<int>& begun, int n) {
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (begun.load() < n) {
    if (std::chrono::steady_clock::now() > give_up) return false;
    std::this_thread::yield();
  }
  return true;
}

// Ends the test process with a message when a loop that waits for its
// workers has not returned within a minute (a lost wake-up would otherwise
// hang the test).
class Watchdog {
 public:
  explicit Watchdog(const char* what)
      : thread_([this, what] {
          std::unique_lock<std::mutex> lock(mutex_);
          if (!cond_.wait_for(lock, std::chrono::minutes(1), [this] { return done_; })) {
            std::fprintf(stderr, "%s: the loop never returned\n", what);
            std::_Exit(1);
          }
        }) {}
  ~Watchdog() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      done_ = true;
    }
    cond_.notify_one();
    thread_.join();
  }

 private:
  std::mutex mutex_;
  std::condition_variable cond_;
  bool done_ = false;
  std::thread thread_;
};

class Threads : public testing::Test {
 protected:
  void TearDown() override {
    ::unsetenv("ZANTO_THREADS");
    set_thread_count(0);
  }
};

TEST_F(Threads, EveryTaskRunsExactlyOnce) {
  struct Case {
    int threads, tasks;
  };
  const Case cases[] = {{1, 0}, {1, 5}, {2, 1}, {2, 7}, {4, 100}, {8, 3}, {3, 1000}, {2, 0}};
  for (const Case& c : cases) {
    set_thread_count(c.threads);
    std::vector<std::atomic<int>> runs(static_cast<std::size_t>(c.tasks));
    // Loops one after the other on the same workers, taking their tasks
    // either way.
    for (int round = 0; round < 4; ++round) {
      parallel_tasks(
          c.tasks, [&](int t) { runs[static_cast<std::size_t>(t)].fetch_add(1); },
          round % 2 == 0 ? TaskOrder::kStretches : TaskOrder::kInTaskOrder);
    }
    for (int t = 0; t < c.tasks; ++t)
      EXPECT_EQ(runs[static_cast<std::size_t>(t)].load(), 4) << c.threads << " " << t;
  }
}

TEST_F(Threads, LoopStartedFromATaskRunsInPlaceInOrder) {
  set_thread_count(4);
  std::vector<std::vector<int>> order(8);
  std::vector<int> same_thread(8, 1);
  parallel_tasks(8, [&](int t) {
    const std::thread::id outer = std::this_thread::get_id();
    parallel_tasks(5, [&](int u) {
      order[static_cast<std::size_t>(t)].push_back(u);
      if (std::this_thread::get_id() != outer) same_thread[static_cast<std::size_t>(t)] = 0;
    });
  });
  for (int t = 0; t < 8; ++t) {
    EXPECT_EQ(order[static_cast<std::size_t>(t)], (std::vector<int>{0, 1, 2, 3, 4})) << t;
    EXPECT_EQ(same_thread[static_cast<std::size_t>(t)], 1) << t;
  }
}

TEST_F(Threads, CountFromTheEnvironment) {
  const unsigned hw = std::thread::hardware_concurrency();
  const int hardware = hw == 0 ? 1 : static_cast<int>(std::min(hw, 64u));
  struct Case {
    const char* value;
    int count;
  };
  // Not a positive whole number: the hardware count; at most 64.
  const Case cases[] = {{"1", 1},        {"3", 3},         {"0", hardware},   {"-2", hardware},
                        {"abc", hardware}, {"4x", hardware}, {"", hardware},    {"1000", 64}};
  for (const Case& c : cases) {
    ::setenv("ZANTO_THREADS", c.value, 1);
    set_thread_count(0);
    EXPECT_EQ(thread_count(), c.count) << '"' << c.value << '"';
  }
  ::unsetenv("ZANTO_THREADS");
  set_thread_count(0);
  EXPECT_EQ(thread_count(), hardware);
  // A count set by the program holds over the environment.
  ::setenv("ZANTO_THREADS", "5", 1);
  set_thread_count(2);
  EXPECT_EQ(thread_count(), 2);
}

TEST_F(Threads, CapturedTextReachesItsUnitInTaskOrder) {
  std::istringstream in;
  std::ostringstream out;
  set_terminal_streams(&in, &out);
  set_thread_count(4);
  constexpr int kTasks = 40;
  std::vector<UnitTextCapture> text(kTasks);
  parallel_tasks(kTasks, [&](int t) {
    UnitTextCapture* had = unit_capture_text(&text[static_cast<std::size_t>(t)]);
    unit_write_line(kUnitTerminalOut, "task " + std::to_string(t));
    unit_write_prompt(kUnitTerminalOut, "> ");
    unit_write_line(kUnitTerminalOut, "end " + std::to_string(t));
    unit_capture_text(had);
  });
  // Nothing reached the unit before the replay.
  EXPECT_EQ(out.str(), "");
  std::string expected;
  for (int t = 0; t < kTasks; ++t) {
    unit_replay_text(text[static_cast<std::size_t>(t)]);
    EXPECT_TRUE(text[static_cast<std::size_t>(t)].texts.empty());
    expected += "task " + std::to_string(t) + "\n> end " + std::to_string(t) + "\n";
  }
  EXPECT_EQ(out.str(), expected);
  set_terminal_streams(nullptr, nullptr);
}

// A loop that stops at its first failing item: the text of the items up to
// it in item order, none of the later items' text, whatever the threads.
TEST_F(Threads, OrderedLoopReportsInItemOrderUpToTheFirstFailure) {
  struct Case {
    int threads, items, failing;  // failing 0: none fails
  };
  const Case cases[] = {{1, 30, 0}, {4, 30, 0}, {4, 30, 17}, {3, 200, 1}, {8, 5, 5}, {2, 1, 0}};
  for (const Case& c : cases) {
    std::istringstream in;
    std::ostringstream out;
    set_terminal_streams(&in, &out);
    set_thread_count(c.threads);
    OrderedLoop loop;
    std::vector<std::atomic<int>> passes(static_cast<std::size_t>(c.items));
    loop.run(c.items, [&](int k) {
      passes[static_cast<std::size_t>(k - 1)].fetch_add(1);
      unit_write_line(kUnitTerminalOut, "item " + std::to_string(k));
      return k != c.failing;
    });
    std::string expected;
    int stopped = 0;
    for (int k = 1; k <= c.items; ++k) {
      expected += "item " + std::to_string(k) + "\n";
      if (!loop.report(k)) {
        stopped = k;
        break;
      }
    }
    set_terminal_streams(nullptr, nullptr);
    EXPECT_EQ(stopped, c.failing) << c.threads << " " << c.items;
    EXPECT_EQ(out.str(), expected) << c.threads << " " << c.items;
    for (int k = 1; k <= c.items; ++k)
      EXPECT_EQ(passes[static_cast<std::size_t>(k - 1)].load(), 1) << k;
  }
}

// Work taken in order while later tasks still run: every after(t) comes
// in task order, once task(t) has ended (it sees what the task wrote), and
// a stop ends the loop there: no after() beyond it, no task run twice, and
// every task up to the stop run.
TEST_F(Threads, TasksTakenInOrderAsTheyEnd) {
  struct Case {
    int threads, tasks, stop;  // stop -1: none
  };
  const Case cases[] = {{1, 10, -1}, {2, 50, -1}, {4, 200, -1}, {8, 3, -1}, {2, 1, -1},
                        {2, 0, -1},  {1, 10, 4},  {2, 50, 0},   {4, 200, 123}, {8, 30, 29},
                        {3, 7, 5},   {8, 100, 57}};
  // Either way of taking the tasks: threads in their own stretches first,
  // or all in task order.
  for (const TaskOrder order : {TaskOrder::kStretches, TaskOrder::kInTaskOrder}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(order == TaskOrder::kStretches ? "stretches" : "in task order");
      set_thread_count(c.threads);
      std::vector<std::atomic<int>> runs(static_cast<std::size_t>(c.tasks));
      std::vector<int> written(static_cast<std::size_t>(c.tasks), 0);
      std::vector<int> taken;
      bool seen_written = true;
      const bool ok = parallel_tasks_in_order(
          c.tasks,
          [&](int t) {
            written[static_cast<std::size_t>(t)] = t + 1;
            runs[static_cast<std::size_t>(t)].fetch_add(1);
          },
          [&](int t) {
            seen_written = seen_written && written[static_cast<std::size_t>(t)] == t + 1;
            taken.push_back(t);
            return t != c.stop;
          },
          order);
      const int last = c.stop >= 0 ? c.stop : c.tasks - 1;
      std::vector<int> expected;
      for (int t = 0; t <= last; ++t) expected.push_back(t);
      EXPECT_EQ(ok, c.stop < 0) << c.threads << " " << c.tasks;
      EXPECT_EQ(taken, expected) << c.threads << " " << c.tasks;
      EXPECT_TRUE(seen_written) << c.threads << " " << c.tasks;
      for (int t = 0; t < c.tasks; ++t) {
        // (Tasks after a stop may have begun before it, once.)
        const int n = runs[static_cast<std::size_t>(t)].load();
        if (t <= last) {
          EXPECT_EQ(n, 1) << c.threads << " " << t;
        } else {
          EXPECT_LE(n, 1) << c.threads << " " << t;
        }
      }
      // The workers take the next loop as before.
      std::atomic<int> next{0};
      parallel_tasks(20, [&](int) { next.fetch_add(1); });
      EXPECT_EQ(next.load(), 20);
    }
  }
}

// A thread held up in its first task leaves the rest of its stretch to the
// others: the task waits for all the other tasks, which could not end if
// each thread took only the tasks of its own stretch.
TEST_F(Threads, TasksOfAHeldUpThreadAreTakenByTheOthers) {
  const Watchdog watchdog("TasksOfAHeldUpThreadAreTakenByTheOthers");
  for (const int threads : {2, 4, 8}) {
    set_thread_count(threads);
    constexpr int kTasks = 64;
    std::atomic<int> ended{0};
    std::atomic<int> held{0};
    parallel_tasks(kTasks, [&](int t) {
      if (t == 0) {
        if (!all_begun(ended, kTasks - 1)) held.fetch_add(1);
        return;
      }
      ended.fetch_add(1);
    });
    EXPECT_EQ(held.load(), 0) << threads;
    EXPECT_EQ(ended.load(), kTasks - 1) << threads;
  }
}

// The ordered loop with its items taken as they come: the text of the items
// up to the first failing one in item order, and the loop ends there.
TEST_F(Threads, OrderedLoopTakesItemsAsTheyCome) {
  struct Case {
    int threads, items, failing;  // failing 0: none fails
  };
  const Case cases[] = {{1, 30, 0}, {4, 300, 0}, {4, 300, 170}, {3, 200, 1}, {8, 5, 5}, {2, 1, 0}};
  for (const Case& c : cases) {
    std::istringstream in;
    std::ostringstream out;
    set_terminal_streams(&in, &out);
    set_thread_count(c.threads);
    OrderedLoop loop;
    std::vector<std::atomic<int>> passes(static_cast<std::size_t>(c.items));
    int stopped = 0;
    const bool ok = loop.run(
        c.items,
        [&](int k) {
          passes[static_cast<std::size_t>(k - 1)].fetch_add(1);
          unit_write_line(kUnitTerminalOut, "item " + std::to_string(k));
          return k != c.failing;
        },
        [&](int k) {
          if (loop.report(k)) return true;
          stopped = k;
          return false;
        });
    set_terminal_streams(nullptr, nullptr);
    const int last = c.failing > 0 ? c.failing : c.items;
    std::string expected;
    for (int k = 1; k <= last; ++k) expected += "item " + std::to_string(k) + "\n";
    EXPECT_EQ(ok, c.failing == 0) << c.threads << " " << c.items;
    EXPECT_EQ(stopped, c.failing) << c.threads << " " << c.items;
    EXPECT_EQ(out.str(), expected) << c.threads << " " << c.items;
    for (int k = 1; k <= last; ++k)
      EXPECT_EQ(passes[static_cast<std::size_t>(k - 1)].load(), 1) << k;
    for (int k = last + 1; k <= c.items; ++k)
      EXPECT_LE(passes[static_cast<std::size_t>(k - 1)].load(), 1) << k;
  }
}

// Loops whose every task waits until all tasks of the loop have begun: one
// ends only when every worker takes a task of it. They follow each other
// after pauses from none to many milliseconds, so that the workers are
// caught still looking for work, going to sleep, or asleep: none may miss
// the start of a loop.
TEST_F(Threads, EveryWorkerJoinsALoopStartedAfterAPause) {
  const int pauses_us[] = {0, 0, 20, 100, 300, 1000, 3000, 10000, 0, 500, 50, 2000, 0};
  for (const int threads : {2, 4, 8}) {
    set_thread_count(threads);
    for (const bool in_order : {false, true}) {
      for (const int pause : pauses_us) {
        std::this_thread::sleep_for(std::chrono::microseconds(pause));
        std::atomic<int> begun{0};
        std::atomic<int> missed{0};
        std::vector<int> runs(static_cast<std::size_t>(threads), 0);
        const auto task = [&](int t) {
          begun.fetch_add(1);
          if (!all_begun(begun, threads)) missed.fetch_add(1);
          ++runs[static_cast<std::size_t>(t)];
        };
        if (in_order) {
          int taken = 0;
          EXPECT_TRUE(parallel_tasks_in_order(threads, task, [&](int t) { return t == taken++; }));
          EXPECT_EQ(taken, threads);
        } else {
          parallel_tasks(threads, task);
        }
        ASSERT_EQ(missed.load(), 0) << threads << " threads, in order " << in_order << ", after "
                                    << pause << " us";
        EXPECT_EQ(runs, std::vector<int>(static_cast<std::size_t>(threads), 1)) << threads;
      }
    }
  }
}

// The calling thread waits for a task that a worker runs for long (it
// sleeps meanwhile): the worker's end of the task must reach it, in a loop
// and in a loop taken in order. Task 0 waits until task 1 has begun, so
// that the two run on different threads; the one not on the calling
// thread takes long.
TEST_F(Threads, CallingThreadLearnsOfTheEndOfALongTask) {
  const Watchdog watchdog("CallingThreadLearnsOfTheEndOfALongTask");
  set_thread_count(2);
  const std::thread::id caller = std::this_thread::get_id();
  for (int round = 0; round < 3; ++round) {
    for (const bool in_order : {false, true}) {
      std::atomic<int> begun{0};
      std::atomic<int> ended{0};
      std::atomic<int> missed{0};
      const auto task = [&](int) {
        begun.fetch_add(1);
        if (!all_begun(begun, 2)) missed.fetch_add(1);
        if (std::this_thread::get_id() != caller)
          std::this_thread::sleep_for(std::chrono::milliseconds(30));
        ended.fetch_add(1);
      };
      if (in_order) {
        std::vector<int> ended_at_after;
        parallel_tasks_in_order(2, task, [&](int) {
          ended_at_after.push_back(ended.load());
          return true;
        });
        EXPECT_EQ(ended_at_after.size(), 2u);
      } else {
        parallel_tasks(2, task);
      }
      ASSERT_EQ(missed.load(), 0) << in_order;
      EXPECT_EQ(ended.load(), 2) << in_order;
    }
  }
}

// A loop taken in order stopped while workers still run tasks begun before
// the stop: the call returns once they have ended (they write into the
// caller's memory), every task begun runs once, and no after() follows the
// stop.
TEST_F(Threads, StopInOrderWaitsForTasksBegunBeforeIt) {
  const Watchdog watchdog("StopInOrderWaitsForTasksBegunBeforeIt");
  for (const int threads : {2, 3, 8}) {
    set_thread_count(threads);
    constexpr int kTasks = 40;
    std::atomic<int> begun{0};
    std::atomic<int> missed{0};
    std::vector<std::atomic<int>> starts(kTasks), ends(kTasks);
    std::vector<int> taken;
    const bool ok = parallel_tasks_in_order(
        kTasks,
        [&](int t) {
          starts[static_cast<std::size_t>(t)].fetch_add(1);
          if (t < threads) {
            // The first tasks run together, one on each thread; all but
            // task 0 then take long.
            begun.fetch_add(1);
            if (!all_begun(begun, threads)) missed.fetch_add(1);
            if (t > 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
          }
          ends[static_cast<std::size_t>(t)].fetch_add(1);
        },
        [&](int t) {
          taken.push_back(t);
          return false;
        });
    EXPECT_FALSE(ok);
    EXPECT_EQ(taken, std::vector<int>{0}) << threads;
    ASSERT_EQ(missed.load(), 0) << threads;
    for (int t = 0; t < kTasks; ++t) {
      const int s = starts[static_cast<std::size_t>(t)].load();
      EXPECT_LE(s, 1) << threads << " " << t;
      EXPECT_EQ(ends[static_cast<std::size_t>(t)].load(), s) << threads << " " << t;
      if (t < threads) {
        EXPECT_EQ(s, 1) << threads << " " << t;
      }
    }
  }
}

// Many short loops on more threads than processors, each followed by one
// that every worker must join: the workers are woken and go to sleep again
// while the next loop is published, and a wake-up handed to one sleeping
// worker may not be taken by another (which would leave the first asleep
// and every later loop a worker short).
TEST_F(Threads, NoWakeUpIsLostBetweenShortLoopsOnFewProcessors) {
  cpu_set_t had;
  ASSERT_EQ(::sched_getaffinity(0, sizeof had, &had), 0);
  cpu_set_t two;
  CPU_ZERO(&two);
  for (int c = 0, n = 0; c < CPU_SETSIZE && n < 2; ++c) {
    if (CPU_ISSET(c, &had)) {
      CPU_SET(c, &two);
      ++n;
    }
  }
  ASSERT_EQ(::sched_setaffinity(0, sizeof two, &two), 0);
  // A thread count no other test uses, so that its pool is made here, on
  // the two processors.
  constexpr int kThreads = 7;
  set_thread_count(kThreads);
  int missed_loops = 0;
  for (int round = 0; round < 400 && missed_loops == 0; ++round) {
    for (int k = 0; k < 10; ++k) {
      std::atomic<int> runs{0};
      parallel_tasks(3 + (round + k) % 9, [&](int) { runs.fetch_add(1); });
      ASSERT_EQ(runs.load(), 3 + (round + k) % 9);
    }
    std::atomic<int> begun{0};
    std::atomic<int> missed{0};
    parallel_tasks(kThreads, [&](int) {
      begun.fetch_add(1);
      const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(2);
      while (begun.load() < kThreads) {
        if (std::chrono::steady_clock::now() > give_up) {
          missed.fetch_add(1);
          break;
        }
        std::this_thread::yield();
      }
    });
    if (missed.load() != 0) missed_loops = round + 1;
  }
  ASSERT_EQ(::sched_setaffinity(0, sizeof had, &had), 0);
  EXPECT_EQ(missed_loops, 0) << "a worker missed the loop of round " << missed_loops;
}

// Forks a process whose every thread is a worker of the pool of four
// threads that has begun a task, and checks that the child's loops run on
// workers of its own and the parent's on its old ones; ends the process
// with 0 when they do, else with a message and 1.
[[noreturn]] void fork_and_run_loops() {
  const auto fail = [](const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::_Exit(1);
  };
  set_thread_count(4);
  std::atomic<int> count{0};
  parallel_tasks(8, [&](int) { count.fetch_add(1); });
  if (count.load() != 8) fail("a task of the parent's first loop did not run once");
  // Every worker of the parent has started and run a task before the fork:
  // a thread still starting up may hold a lock of the memory allocator
  // (the address sanitizer's has no fork handler), which the child would
  // inherit held.
  std::atomic<int> begun{0};
  std::atomic<int> missed{0};
  parallel_tasks(4, [&](int) {
    begun.fetch_add(1);
    if (!all_begun(begun, 4)) missed.fetch_add(1);
  });
  if (missed.load() != 0) fail("a worker of the parent missed the loop before the fork");
  const pid_t child = ::fork();
  if (child == -1) fail("fork failed");
  if (child == 0) {
    for (int round = 0; round < 3; ++round) {
      begun.store(0);
      parallel_tasks(4, [&](int) {
        begun.fetch_add(1);
        if (!all_begun(begun, 4)) missed.fetch_add(1);
      });
    }
    ::_exit(missed.load() == 0 ? 0 : 1);
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child) fail("waitpid failed");
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    fail("a worker of the child missed a loop (or the child did not end)");
  // The parent's workers take the next loop as before.
  count.store(0);
  parallel_tasks(8, [&](int) { count.fetch_add(1); });
  if (count.load() != 8) fail("a task of the parent's loop after the fork did not run once");
  std::_Exit(0);
}

// A child process made by fork has none of its parent's workers: its loops
// run on workers of its own, every one of them joining. The test runs in a
// process of its own (the test program started again for this test alone):
// in the test program's process, pools of other tests may have workers
// still starting up, and a fork then leaves the child an allocator lock
// held for good.
TEST_F(Threads, ForkedChildRunsLoopsOnItsOwnWorkers) {
  const std::string style = GTEST_FLAG_GET(death_test_style);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(fork_and_run_loops(), testing::ExitedWithCode(0), "");
  GTEST_FLAG_SET(death_test_style, style);
}

// A run for the workers: its members from the first item on, items passed
// by between them, ended by another item, the end of the items or its
// greatest size.
TEST_F(Threads, RunsOfMembersWithItemsPassedBy) {
  // Items 1..10: m a member, p passed by, x neither.
  const std::string kinds = "mmpmxmppmm";
  struct Case {
    int first;
    std::size_t most;
    std::vector<int> run;
    int last;
  };
  const Case cases[] = {
      {1, 100, {1, 2, 4}, 4},   // ended by item 5
      {6, 100, {6, 9, 10}, 10},  // to the end, items 7 and 8 passed by
      {6, 2, {6, 9}, 9},         // at most two members
      {5, 100, {}, 5},           // the first item is neither
      {7, 100, {9, 10}, 10},     // passed-by items before the first member
  };
  const auto kind = [&](int k) { return kinds[static_cast<std::size_t>(k - 1)]; };
  for (const Case& c : cases) {
    std::vector<int> run = {99};  // emptied first
    int last = 0;
    collect_run(c.first, static_cast<int>(kinds.size()), c.most,
                [&](int k) { return kind(k) == 'm'; }, [&](int k) { return kind(k) == 'p'; },
                run, last);
    EXPECT_EQ(run, c.run) << c.first << " " << c.most;
    EXPECT_EQ(last, c.last) << c.first << " " << c.most;
  }
}

}  // namespace
}  // namespace zanto
