// The line that tells why a run ended, with its last step and load level and
// the peak of each load combination.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/end_banners.h"

namespace zanto {
namespace {

TEST(RunEndedLines, PeakBesideTheLastLevel) {
  struct Case {
    const char* name;
    std::vector<CombinationPeak> peaks;
    bool rlf;
    std::vector<std::string> want;
    int combination = 0;  // of the last step: named when above 0
  };
  const std::string head =
      " Run ended: the load history is exhausted; last step   300, load level  3.8949E+00";
  const std::vector<Case> cases = {
      {"no steps: no peak", {}, false, {head}},
      {"one combination",
       {{1, 250, 250, 3.8974, 0.1234, 3.8974}},
       false,
       {head + "; peak load level  3.8974E+00 at step   250, control displacement  1.2340E-01"}},
      {"reserve load factor computed",
       {{1, 250, 250, 3.8974, -0.1234, 3.5}},
       true,
       {head + "; peak load level  3.8974E+00 at step   250, control displacement -1.2340E-01,"
               " reserve load factor  3.5000E+00"}},
      {"two combinations: the earlier one on a line before",
       {{1, 10, 10, 1.0, 0.01, 1.0}, {2, 250, 240, 3.8974, 0.1234, 3.8974}},
       false,
       {" Peak of load combination   1: load level  1.0000E+00 at step    10, control "
        "displacement  1.0000E-02",
        head + "; peak of load combination   2: load level  3.8974E+00 at step   240, control "
               "displacement  1.2340E-01"}},
      {"two combinations: the last step named by its combination, as the status file does",
       {{1, 10, 10, 1.0, 0.01, 1.0}, {2, 250, 240, 3.8974, 0.1234, 3.8974}},
       false,
       {" Peak of load combination   1: load level  1.0000E+00 at step    10, control "
        "displacement  1.0000E-02",
        " Run ended: the load history is exhausted; last step   300 of combination   2, load "
        "level  3.8949E+00; peak of load combination   2: load level  3.8974E+00 at step   240, "
        "control displacement  1.2340E-01"},
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(run_ended_lines("the load history is exhausted", 300, 3.8949, c.peaks, c.rlf,
                              "load level", c.combination),
              c.want);
  }
}

}  // namespace
}  // namespace zanto
