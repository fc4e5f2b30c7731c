// Every file of the fuzz corpora (fuzz/corpus/<target>/) run through its
// harness with the ordinary build: the inputs that once found a fault stay
// in the corpus, so a fault that was fixed stays fixed. A harness that
// crashes or trips the sanitizer build fails the suite; a designed stop of
// the program is caught by the harness.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "harness_support.h"
#include "support/test_paths.h"
#include "support/file_contents.h"

namespace fs = std::filesystem;

namespace {

struct Target {
  const char* name;
  int (*harness)(const std::uint8_t*, std::size_t);
};

const Target kTargets[] = {
    {"deck_reader", zanto_fuzz_deck_reader},
    {"control_parameters", zanto_fuzz_control_parameters},
    {"sizing_pass", zanto_fuzz_sizing_pass},
    {"results_file", zanto_fuzz_results_file},
    {"restart_file", zanto_fuzz_restart_file},
    {"whole_run", zanto_fuzz_whole_run},
    {"controller_command_file", zanto_fuzz_controller_command_file},
    {"dyn_file", zanto_fuzz_dyn_file},
    {"soil_file", zanto_fuzz_soil_file},
};

class FuzzReplay : public ::testing::TestWithParam<Target> {};

TEST_P(FuzzReplay, EveryCorpusFileRunsThroughItsHarness) {
  const fs::path dir = fs::path(ZANTO_FUZZ_CORPUS) / GetParam().name;
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(dir)) {
    if (e.is_regular_file()) files.push_back(e.path());
  }
  std::sort(files.begin(), files.end());
  ASSERT_FALSE(files.empty()) << dir;
  for (const fs::path& f : files) {
    SCOPED_TRACE(f.filename().string());
    std::ifstream in(f, std::ios::binary);
    const std::string bytes_text = zanto::test::stream_contents(in);
    const std::vector<std::uint8_t> bytes(bytes_text.begin(), bytes_text.end());
    EXPECT_EQ(GetParam().harness(bytes.data(), bytes.size()), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplay, ::testing::ValuesIn(kTargets),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
