#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "driver/command_line.h"

namespace zanto {
namespace {

CommandLine read(std::vector<const char*> args) {
  args.insert(args.begin(), "zanto");
  return read_command_line(static_cast<int>(args.size()), args.data());
}

TEST(CommandLine, ModesSizesAndOption) {
  struct Case {
    std::vector<const char*> args;
    RunMode mode;
    std::int64_t nwiwa;
    std::int32_t iopt;
  };
  const Case cases[] = {
      {{}, RunMode::Analysis, 100000000, 0},
      {{"0.5"}, RunMode::Analysis, 500000, 0},
      {{"2.5"}, RunMode::Analysis, 2500000, 0},
      {{"2.5", "40"}, RunMode::Analysis, 2500000, 40},
      {{"10", "-1"}, RunMode::Analysis, 10000000, -1},
      {{"abc"}, RunMode::Analysis, 0, 0},
      {{"0"}, RunMode::Analysis, 0, 0},
      {{"-3"}, RunMode::Analysis, -3000000, 0},
      {{"con"}, RunMode::Analysis, 0, 0},
      {{"convert"}, RunMode::Convert, 100000000, 0},
      {{"conversion", "2"}, RunMode::Convert, 2000000, 0},
      {{"dynamics"}, RunMode::Dynres, 100000000, 0},
      {{"dynres", "0.5"}, RunMode::Dynres, 500000, 0},
      {{"soil"}, RunMode::Soil, 100000000, 0},
      {{"5000"}, RunMode::Analysis, 5000000000LL, 0},
  };
  for (const Case& c : cases) {
    std::string label = c.args.empty() ? "(none)" : c.args[0];
    CommandLine cl = read(c.args);
    EXPECT_EQ(cl.mode, c.mode) << label;
    EXPECT_EQ(cl.nwiwa, c.nwiwa) << label;
    EXPECT_EQ(cl.iopt, c.iopt) << label;
  }
}

struct RunResult {
  int status;
  std::string out;
};

RunResult run_zanto(const std::string& args) {
  std::string cmd = std::string(ZANTO_EXE) + " " + args + " </dev/null 2>&1";
  RunResult r{-1, ""};
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf{};
  std::size_t n;
  while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
  int st = pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

TEST(CommandLineEndToEnd, AllocationReportAndRefusals) {
  RunResult half = run_zanto("0.5");
  EXPECT_EQ(half.status, 0);
  EXPECT_NE(half.out.find("\n\n 0.50 million words successfully allocated \n\n\n"), std::string::npos) << half.out;

  RunResult two = run_zanto("2.5");
  EXPECT_EQ(two.status, 0);
  EXPECT_NE(two.out.find(" 2 million words successfully allocated "), std::string::npos) << two.out;

  RunResult zero = run_zanto("0");
  EXPECT_EQ(zero.status, 255);  // -1 in the low byte of the exit status
  EXPECT_EQ(zero.out, "\n The nwiwa value (0) is zero or negative! \n");

  RunResult word = run_zanto("abc");
  EXPECT_EQ(word.status, 255);
  EXPECT_EQ(word.out, "\n The nwiwa value (0) is zero or negative! \n");
}

TEST(CommandLineEndToEnd, SizeBeyondA32BitWordCountIsRefusedNotWrapped) {
  // 5000 million words do not fit a 32-bit count; a wrapped count would be
  // positive (705032704) and would silently allocate the wrong size.
  RunResult big = run_zanto("5000");
  EXPECT_EQ(big.status, 255);
  EXPECT_EQ(big.out, "\n The nwiwa value (5000000000) exceeds the largest work array of 2147483647 words! \n");
}

}  // namespace
}  // namespace zanto
