// The element loops of an iteration run on several threads (ZANTO_THREADS)
// with the very results of one thread: a pushover of one storey of a braced
// tower of tubes (116 classic beams yielding at their ends and at midspan,
// where they get a midspan node, equilibrium iterations), and the same
// pushover with its lateral load taken back (the hinges of some thirty
// beams unload in one step: releases, node counts and events that the
// unloading check makes in element order), run end to end by the built
// program with 1 thread and with more, give the same print file (dates and
// times masked) and a results file that differs only in the digits of the
// date and time of the run. The steps are scaled to the next event by a
// running minimum over the beams, the search for it made ahead on the
// workers: every event, its element and its step show in the print file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/test_paths.h"
#include "tower_model.h"

namespace {

std::string masked(const std::string& text) {
  static const std::regex date(R"(\d{4}-\d{2}-\d{2})");
  static const std::regex time(R"(\d{2}:\d{2}:\d{2})");
  return std::regex_replace(std::regex_replace(text, date, "DATE"), time, "TIME");
}

class ThreadCountRuns : public zanto::ProgramRunTest {
 protected:
  struct Files {
    zanto::ProgramRun run;
    std::vector<char> results;
  };

  // The tower run of the control file `control` with ZANTO_THREADS = threads.
  Files run_with(const std::string& control, const std::string& threads) {
    const std::string deck = std::string(ZANTO_FIXTURES) + "/threads/";
    ::setenv("ZANTO_THREADS", threads.c_str(), 1);
    Files f;
    // The same result prefix (the print file names it): each run replaces
    // the files of the one before, read by then.
    f.run = run("4", deck + control + "\n" + deck + "tower_structure\n\nrun\n");
    ::unsetenv("ZANTO_THREADS");
    std::ifstream in(dir_ / "run.raf", std::ios::binary);
    f.results.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return f;
  }
};

TEST_F(ThreadCountRuns, SeveralThreadsGiveTheResultsOfOne) {
  struct Case {
    std::string control;
    // Events the run must show: what the threads share out.
    std::vector<std::string> events;
  };
  const Case cases[] = {
      // Yield at the ends and at midspan (a midspan node).
      {"tower_control", {"YIELD   END1", "YIELD    MID"}},
      // Unloading at the ends and at midspan, after yield.
      {"unloading_control", {"YIELD   END1", "UNLOD   END1", "UNLOD   END2", "UNLOD    MID"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    const Files one = run_with(c.control, "1");
    ASSERT_EQ(one.run.status, 0) << one.run.terminal;
    for (const std::string& e : c.events)
      EXPECT_NE(one.run.terminal.find(e), std::string::npos) << e << "\n" << one.run.terminal;
    ASSERT_FALSE(one.results.empty());
    // 2 threads (the CI machine), an odd count and more threads than tasks
    // of some loops.
    for (const std::string threads : {"2", "3", "8"}) {
      const Files many = run_with(c.control, threads);
      ASSERT_EQ(many.run.status, 0) << threads << many.run.terminal;
      EXPECT_EQ(masked(many.run.print_file), masked(one.run.print_file)) << threads;
      ASSERT_EQ(many.results.size(), one.results.size()) << threads;
      for (std::size_t k = 0; k < one.results.size(); ++k) {
        if (many.results[k] == one.results[k]) continue;
        const auto digit = [](char c) { return c >= '0' && c <= '9'; };
        ASSERT_TRUE(digit(many.results[k]) && digit(one.results[k]))
            << threads << ": results byte " << k << " differs";
      }
    }
  }
}

// A tower of more classic beams than the workers take in one run (the
// benchmark's 22-storey tower, 2 552 beams, three lateral steps): run after
// run of beams computed on the workers and assembled in element order give
// the results of one thread.
TEST_F(ThreadCountRuns, RunAfterRunOfBeamsGivesTheResultsOfOneThread) {
  bench::TowerCounts counts;
  std::string error;
  ASSERT_TRUE(bench::write_tower({"T22", 22, 2}, dir_.string(), "tower", 3, 0.04, counts, error))
      << error;
  ASSERT_GT(counts.beams, 2048 + 64);
  const std::string answers =
      (dir_ / "tower_control").string() + "\n" + (dir_ / "tower_structure").string() + "\n\nrun\n";
  const auto run_with = [&](const char* threads) {
    ::setenv("ZANTO_THREADS", threads, 1);
    Files f;
    f.run = run("25", answers);
    ::unsetenv("ZANTO_THREADS");
    std::ifstream in(dir_ / "run.raf", std::ios::binary);
    f.results.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return f;
  };
  const Files one = run_with("1");
  ASSERT_EQ(one.run.status, 0) << one.run.terminal;
  for (const char* threads : {"2", "3"}) {
    const Files many = run_with(threads);
    ASSERT_EQ(many.run.status, 0) << threads << many.run.terminal;
    EXPECT_EQ(masked(many.run.print_file), masked(one.run.print_file)) << threads;
    ASSERT_EQ(many.results.size(), one.results.size()) << threads;
    std::size_t differ = 0;
    for (std::size_t k = 0; k < one.results.size(); ++k) differ += many.results[k] != one.results[k];
    EXPECT_LE(differ, 16u) << threads << ": more than the date and time differ";
  }
}

}  // namespace
