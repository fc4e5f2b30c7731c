#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "formats/qaf/load_record_writers.h"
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

namespace zanto {
namespace {

using ModelLoadRecords = TerminalTest;

TEST_F(ModelLoadRecords, BeamLoadsOneOrTwoLinesAndOnlyOnBeams) {
  // Elements 4 (beam, 1.0 and 1.0005: one line), 2 (beam, 1.0 and 1.002:
  // two lines), 3 (a shell: never a BEAMLOAD).
  const std::vector<std::int32_t> melex = {4, 2, 3}, meltyp = {15, 15, 24}, mexloa = {5};
  const std::vector<double> disloa = {0, 0, 1.0, 0, 0, 1.0005, 0, 0, 1.0, 0, 0, 1.002,
                                      1, 1, 1,   1, 1, 1};
  std::vector<std::int32_t> order(3, 0);
  int ierr = 0;
  UWRBLO(3, 1, melex.data(), mexloa.data(), meltyp.data(), disloa.data(), order.data(), 6, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(printed(),
            "'\n'            Load Case  Elem ID        L O A D   I N T E N S I T Y \n"
            " BEAMLOAD          5         2    0.00000E+00    0.00000E+00    1.00000E+00\n"
            "                                  0.00000E+00    0.00000E+00    1.00200E+00\n"
            " BEAMLOAD          5         4    0.00000E+00    0.00000E+00    1.00000E+00\n");
}

TEST_F(ModelLoadRecords, SurfaceAndGravityLoadsByTypeAndCasesInIdOrder) {
  // Three cases with ids 30, 10, 20; one shell element; case 30 (block 1)
  // carries pressures 1..4 of type 2 (one ShelPres of 2.5), case 10 a
  // pressure of type 1, case 20 a shell load vector (type 0) and gravity.
  const std::vector<std::int32_t> mnpex = {1}, melex = {7}, meltyp = {24}, mexloa = {30, 10, 20};
  const std::vector<std::int32_t> mlotyp = {2, 1, 0};
  const std::vector<double> conloa(18, 0.0), disloa(18, 0.0);
  const std::vector<double> surloa = {1, 2, 3, 4, 0, 0, 5, 5, 5, 5, 0, 0, 0, 0, -3, 0, 0, 0};
  const std::vector<double> volmlo = {0, 0, 0, 0, 0, 0, 0, 0, -9.81};
  std::vector<std::int32_t> order(1, 0);
  int ierr = 0;
  UWRLOA(1, 1, 3, mnpex.data(), melex.data(), mexloa.data(), meltyp.data(), conloa.data(),
         disloa.data(), surloa.data(), volmlo.data(), mlotyp.data(), order.data(), 6, ierr);
  EXPECT_EQ(ierr, 0);
  const std::string out = printed();
  const std::string surface =
      "'            Load Case  Elem ID    Press1      Press2      Press3      Press4\n"
      " PRESSURE         10         7  5.0000E+00  5.0000E+00  5.0000E+00  5.0000E+00\n"
      " ShelLoad         20  0.0000E+00  0.0000E+00 -3.0000E+00 Elem          7\n"
      "'\n'            Load Case   Type      Press     ListTyp     Elem ... \n"
      " ShelPres         30     Cons   2.5000E+00    Elem          7\n";
  EXPECT_NE(out.find(surface), std::string::npos) << out;
  EXPECT_NE(out.find(" GRAVITY          20  0.0000E+00  0.0000E+00 -9.8100E+00\n"),
            std::string::npos)
      << out;
}

TEST_F(ModelLoadRecords, MerlaRecordsInTheirRealForm) {
  // Node 2 of the list (internal node 1) with Fx 1000 and Mz 5; internal
  // node 2 with six values of 1e-16 (square sum 6e-32) gets no record.
  const std::vector<double> nodloa = {1000, 0, 0, 0, 0, 5, 1e-16, 1e-16, 1e-16, 1e-16, 1e-16, 1e-16};
  const std::vector<std::int32_t> cases = {3}, nodlst = {2, 1};
  MRLWNL(nodloa.data(), cases.data(), nodlst.data(), 2, 1, 6);
  EXPECT_EQ(printed(),
            "BNLOAD    0.30000000E+01  0.10000000E+01  0.00000000E+00  0.00000000E+00\n"
            "          0.20000000E+01  0.60000000E+01  0.10000000E+04  0.00000000E+00\n"
            "          0.00000000E+00  0.00000000E+00  0.00000000E+00  0.50000000E+01\n");
  const std::vector<double> elmloa = {0, 0, -2, 0, 0, -4};
  MRLWBL(elmloa.data(), cases.data(), 1, 1, 6);
  EXPECT_EQ(printed(),
            "BELOAD1   0.30000000E+01  0.00000000E+00  0.00000000E+00  0.00000000E+00\n"
            "          0.10000000E+01  0.00000000E+00  0.00000000E+00  0.60000000E+01\n"
            "          0.00000000E+00  0.00000000E+00  0.00000000E+00 -0.20000000E+01\n"
            "          0.00000000E+00  0.00000000E+00 -0.40000000E+01  0.00000000E+00\n");
}

}  // namespace
}  // namespace zanto
