// Reading the command line: the run mode, the work-array size and the run option.
#pragma once

#include <cstdint>

namespace zanto {

enum class RunMode { Analysis = 0, Convert = 1, Dynres = 2, Soil = 3 };

struct CommandLine {
  RunMode mode = RunMode::Analysis;
  std::int64_t nwiwa = 100000000;  // work-array size in 4-byte words
  std::int32_t iopt = 0;           // run option handed to the main routine
};

// Reads at most two arguments after the program name. A size that is not a
// number reads as 0; the size is not checked here.
CommandLine read_command_line(int argc, const char* const* argv);

// The largest work array whose word count fits a 32-bit signed integer.
inline constexpr std::int64_t kMaxWorkArrayWords = 2147483647;

}  // namespace zanto
