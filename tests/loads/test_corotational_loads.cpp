// Whether an element's line load follows the element: by its load case's
// flag, or in a load combination by the flags of the combination's cases
// that load the element.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "loads/corotational_loads.h"

namespace zanto {
namespace {

TEST(CorotationalLoads, LoadCaseAndCombinationFlags) {
  // Two elements, load cases 11 and 12 (internal 1 and 2); case 11 flags
  // element 1, case 12 flags both. Line loads (block 0 the step's, then
  // one block per case): case 11 loads both elements, case 12 element 2.
  const int nel = 2, nldcs = 2;
  const std::vector<std::int32_t> mexloa{11, 12};
  const std::vector<std::int32_t> mlotyp{1, 0, 1, 1};
  std::vector<double> dloadi(6 * nel * (nldcs + 1), 0.0);
  dloadi[6 * (1 * nel + 0) + 2] = -1.0;
  dloadi[6 * (1 * nel + 1) + 2] = -1.0;
  dloadi[6 * (2 * nel + 1) + 2] = -1.0;
  // Combinations: 1 = (11), 2 = (12, 11), 3 = (12), 4 = (99: none).
  const std::vector<std::int32_t> mcomb{11, 0, 0, 0, 12, 11, 0, 0, 12, 0, 0, 0, 99, 0, 0, 0};
  struct Case {
    const char* what;
    int iel, ilcomb, iccombsw, newlty;
    bool follows;
  };
  const std::vector<Case> cases = {
      {"load case 11, element 1 flagged", 1, 11, 0, 0, true},
      {"load case 11, element 2 not flagged", 2, 11, 0, 0, false},
      {"unknown load case", 1, 13, 0, 0, false},
      {"run by periods", 1, 11, 0, 1, false},
      {"combination of case 11", 1, 1, 1, 0, true},
      {"combination 12 + 11: element 1 loaded by 11 only (flagged)", 1, 2, 1, 0, true},
      {"combination 12 + 11: element 2 loaded by 11 unflagged", 2, 2, 1, 0, false},
      {"combination of case 12, element 2", 2, 3, 1, 0, true},
      {"combination of case 12, element 1 not loaded", 1, 3, 1, 0, false},
      {"combination of no known case", 1, 4, 1, 0, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(corotational_line_load(c.iel, c.ilcomb, c.iccombsw, c.newlty, mlotyp.data(),
                                     mexloa.data(), mcomb.data(), dloadi.data(), nldcs, nel),
              c.follows)
        << c.what;
  }
}

}  // namespace
}  // namespace zanto
