#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "driver/command_line.h"
#include "support/test_paths.h"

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

// Runs the program in a fresh directory (removed afterwards, with the files
// the run wrote) with nothing on standard input.
RunResult run_zanto(const std::string& args) {
  static int runs = 0;
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() /
      ("zanto_command_line_" + std::to_string(::getpid()) + "_" + std::to_string(++runs));
  std::filesystem::create_directories(dir);
  struct Remove {
    std::filesystem::path p;
    ~Remove() {
      std::error_code ec;
      std::filesystem::remove_all(p, ec);
    }
  } remove{dir};
  std::string cmd =
      "cd '" + dir.string() + "' && '" + ZANTO_EXE + "' " + args + " </dev/null 2>&1";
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

std::string allocated(const std::string& size) {
  return "\n\n " + size + " million words successfully allocated \n\n\n";
}

std::string zanto_return_block(int value) {
  return "\n Return value from ZANTO: " + std::to_string(value) +
         " \n ============================================\n"
         " Check the .out file for further information.\n"
         " --------------------------------------------\n";
}

bool starts_with(const std::string& text, const std::string& head) {
  return text.compare(0, head.size(), head) == 0;
}

bool ends_with_command_line(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(CommandLineEndToEnd, AllocationReportAndRefusals) {
  struct Case {
    const char* args;
    std::string size;
  };
  for (const Case& c : {Case{"", "100"}, Case{"0.5", "0.50"}, Case{"2.5", "2"}}) {
    RunResult r = run_zanto(c.args);
    EXPECT_TRUE(starts_with(r.out, allocated(c.size))) << c.args << r.out;
  }

  RunResult zero = run_zanto("0");
  EXPECT_EQ(zero.status, 255);  // -1 in the low byte of the exit status
  EXPECT_EQ(zero.out, "\n The nwiwa value (0) is zero or negative! \n");

  RunResult word = run_zanto("abc");
  EXPECT_EQ(word.status, 255);
  EXPECT_EQ(word.out, "\n The nwiwa value (0) is zero or negative! \n");
}

TEST(CommandLineEndToEnd, ExitStatusIsTheReturnValueOfTheAnalysis) {
  // Without answers at the file prompts the input phase fails: the main
  // routine returns -200, which arrives as 56 in the low byte.
  RunResult r = run_zanto("2");
  EXPECT_EQ(r.status, 56);
  EXPECT_TRUE(ends_with_command_line(r.out, zanto_return_block(-200))) << r.out;
}

TEST(CommandLineEndToEnd, MemorySplitIsShownBeforeTheInput) {
  RunResult r = run_zanto("2 6");
  EXPECT_TRUE(starts_with(r.out, allocated("2") +
                                     "\n\n ***************************************\n"
                                     "   Memory Use Specified by the User    \n"
                                     " - Scratch   during Read-In:   94%\n"
                                     " - Permanent during Read-In:    6%\n"
                                     " ***************************************\n\n\n"))
      << r.out;
}

TEST(CommandLineEndToEnd, RunOptionsOneToFiveAreRefused) {
  // They continue a run left in the loop by an earlier call in the same
  // process, which a command line never has.
  for (int option : {1, 3, 5}) {
    RunResult r = run_zanto("2 " + std::to_string(option));
    EXPECT_EQ(r.status, 255);
    EXPECT_EQ(r.out, allocated("2") + "\n Run option  " + std::to_string(option) +
                         " continues an analysis left in the loop by an\n"
                         " earlier call in this process; there is none. Use 0, -1 or 6 to 99.\n" +
                         zanto_return_block(-1));
  }
}

TEST(CommandLineEndToEnd, ConvertModeSaysItIsEmpty) {
  const std::string box =
      " -----------------------------------------------\n"
      " --              Empty Program.               --\n"
      " -----------------------------------------------\n"
      "\n Return value from MRLCON: 1 \n";
  RunResult plain = run_zanto("convert");
  EXPECT_EQ(plain.status, 255);
  EXPECT_EQ(plain.out, allocated("100") + box);
  RunResult sized = run_zanto("conversion 0.5");
  EXPECT_EQ(sized.status, 255);
  EXPECT_EQ(sized.out, allocated("0.50") + box);
}

TEST(CommandLineEndToEnd, SideModesRunInsteadOfTheAnalysis) {
  struct Case {
    const char* args;
    std::string size;
  };
  for (const Case& c : {Case{"dynres 0.5", "0.50"}, Case{"dynamics", "100"}, Case{"soil", "100"}}) {
    SCOPED_TRACE(c.args);
    RunResult r = run_zanto(c.args);
    EXPECT_TRUE(starts_with(r.out, allocated(c.size))) << r.out;
    // Not the analysis: no file prompts.
    EXPECT_EQ(r.out.find("Control   file  prefix"), std::string::npos) << r.out;
    // A nonzero return value is shown and becomes the exit status.
    const std::size_t at = r.out.find("\n Return value from ZANTO: ");
    if (at == std::string::npos) {
      EXPECT_EQ(r.status, 0);
    } else {
      const int value = std::stoi(r.out.substr(at + 27));
      EXPECT_EQ(r.out.substr(at), zanto_return_block(value));
      EXPECT_EQ(r.status, value & 0xff);
    }
  }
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
