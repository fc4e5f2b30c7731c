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
#include <cstring>
#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/test_paths.h"
#include "tower_model.h"
#include "support/file_contents.h"

namespace {

// `text` with every match of `pattern` (a digit where the pattern has '9',
// any other character itself), taken from the left, replaced by `by`. (A
// regular expression takes seconds on a print file in the unoptimised test
// code.)
std::string replaced(const std::string& text, const char* pattern, const char* by) {
  const std::size_t n = std::strlen(pattern);
  std::string out;
  out.reserve(text.size());
  const char* t = text.data();
  for (std::size_t i = 0; i < text.size();) {
    std::size_t k = 0;
    while (k < n && i + k < text.size() &&
           (pattern[k] == '9' ? t[i + k] >= '0' && t[i + k] <= '9' : t[i + k] == pattern[k]))
      ++k;
    if (k == n) {
      out += by;
      i += n;
    } else {
      out += t[i++];
    }
  }
  return out;
}

std::string masked(const std::string& text) {
  return replaced(replaced(text, "9999-99-99", "DATE"), "99:99:99", "TIME");
}

// The byte positions where two files of one size differ.
std::vector<std::size_t> differing_bytes(const std::vector<char>& a, const std::vector<char>& b) {
  std::vector<std::size_t> at;
  const char* x = a.data();
  const char* y = b.data();
  for (std::size_t k = 0; k < a.size() && k < b.size(); ++k)
    if (x[k] != y[k]) at.push_back(k);
  return at;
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
    const std::string text = zanto::test::stream_contents(in);
    f.results.assign(text.begin(), text.end());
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
      for (const std::size_t k : differing_bytes(many.results, one.results)) {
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
    const std::string text = zanto::test::stream_contents(in);
    f.results.assign(text.begin(), text.end());
    return f;
  };
  const Files one = run_with("1");
  ASSERT_EQ(one.run.status, 0) << one.run.terminal;
  for (const char* threads : {"2", "3"}) {
    const Files many = run_with(threads);
    ASSERT_EQ(many.run.status, 0) << threads << many.run.terminal;
    EXPECT_EQ(masked(many.run.print_file), masked(one.run.print_file)) << threads;
    ASSERT_EQ(many.results.size(), one.results.size()) << threads;
    const std::size_t differ = differing_bytes(many.results, one.results).size();
    EXPECT_LE(differ, 16u) << threads << ": more than the date and time differ";
  }
}

}  // namespace
