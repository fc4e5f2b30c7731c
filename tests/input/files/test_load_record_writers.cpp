#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "input/files/load_record_writers.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using LoadRecords = TerminalTest;

const std::string kHeading =
    "'\n"
    "'            Load Case  Node ID        L O A D   I N T E N S I T Y \n";

TEST_F(LoadRecords, NodesByNumberShortAndLongFormsAndZeroNodesLeftOut) {
  // Nodes 30, -2, 10, -1: written 10, 30, -1, -2. Node 30 has only a moment
  // about z (two-line form with zero forces), node -2 nothing at all.
  const std::vector<std::int32_t> mnpex = {30, -2, 10, -1};
  const std::vector<std::int32_t> mexloa = {7};
  std::vector<double> loads(24, 0.0);
  loads[5] = 2.5;                     // node 30: Mz
  loads[12] = 1000.0;                 // node 10: Fx
  loads[14] = -3.0;                   // node 10: Fz
  loads[19] = 1e-21;                  // node -1: below the threshold in Fy ...
  loads[20] = 4.0;                    // ... but Fz counts
  std::vector<std::int32_t> order(4, 0);
  int ierr = 5;
  UWRNLO(4, 1, mnpex.data(), mexloa.data(), loads.data(), order.data(), 6, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(printed(),
            kHeading +
                " NODELOAD          7        10    1.00000E+03    0.00000E+00   -3.00000E+00\n"
                " NODELOAD          7        30    0.00000E+00    0.00000E+00    0.00000E+00\n"
                "                                  0.00000E+00    0.00000E+00    2.50000E+00\n"
                " NODELOAD          7        -1    0.00000E+00    1.00000E-21    4.00000E+00\n");
}

TEST_F(LoadRecords, CasesInIdOrderAndAMissingCaseIsSkipped) {
  const std::vector<std::int32_t> mnpex = {1};
  std::vector<double> loads = {1, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0};
  std::vector<std::int32_t> order(1, 0);
  int ierr = 0;
  // Case ids 9 then 4: case 4 (the second block) is written first.
  const std::vector<std::int32_t> ids = {9, 4};
  UWRNLO(1, 2, mnpex.data(), ids.data(), loads.data(), order.data(), 6, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(printed(),
            kHeading +
                " NODELOAD          4         1    2.00000E+00    0.00000E+00    0.00000E+00\n"
                " NODELOAD          9         1    1.00000E+00    0.00000E+00    0.00000E+00\n");
  // A zero case id has no rank: the second case is reported and skipped.
  const std::vector<std::int32_t> with_zero = {3, 0};
  UWRNLO(1, 2, mnpex.data(), with_zero.data(), loads.data(), order.data(), 6, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(printed(),
            kHeading +
                " NODELOAD          3         1    1.00000E+00    0.00000E+00    0.00000E+00\n"
                "# Illegal Load case no:     0\n"
                "# Skipping case no    :     2\n");
}

TEST_F(LoadRecords, ANodeWithoutANumberFailsBeforeWriting) {
  struct Case {
    std::vector<std::int32_t> mnpex;
  } const cases[] = {{{1, 0, 3}}, {{2, 2, 3}}};
  for (const Case& c : cases) {
    std::vector<double> loads(18, 1.0);
    std::vector<std::int32_t> order(3, 0);
    const std::vector<std::int32_t> ids = {1};
    int ierr = 0;
    UWRNLO(3, 1, c.mnpex.data(), ids.data(), loads.data(), order.data(), 6, ierr);
    EXPECT_EQ(ierr, -1);
    EXPECT_EQ(printed(), "\n  *** ERROR IN UWRNLO ***\n");
  }
}

}  // namespace
}  // namespace zanto
