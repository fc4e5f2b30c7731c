// Worker threads: every task of a parallel loop runs exactly once, a loop
// started from a task runs in place, the thread-count setting from
// ZANTO_THREADS, and text written by tasks into captures reaches its unit in
// task order when replayed.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/threads.h"
#include "platform/units.h"

namespace zanto {
namespace {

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
    // Loops one after the other on the same workers.
    for (int round = 0; round < 3; ++round) {
      parallel_tasks(c.tasks, [&](int t) { runs[static_cast<std::size_t>(t)].fetch_add(1); });
    }
    for (int t = 0; t < c.tasks; ++t)
      EXPECT_EQ(runs[static_cast<std::size_t>(t)].load(), 3) << c.threads << " " << t;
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
                        {2, 0, -1},  {1, 10, 4},  {2, 50, 0},   {4, 200, 123}, {8, 30, 29}};
  for (const Case& c : cases) {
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
        });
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
