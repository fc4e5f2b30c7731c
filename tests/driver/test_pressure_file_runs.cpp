// A load case of a pressure data set (load type 6) given as the two files of
// format 1, run end to end by the built program (decks
// tests/fixtures/pressure_files/pressure_tube_*, the files square.geo and
// square.prs, whose names the program asks for on the terminal): the sizing
// pass reports the special-data space of the set from the files' counts,
// the input processing reads both files again into that space, and the run
// completes.
#include <gtest/gtest.h>

#include <string>

#include "support/program_run.h"
#include "support/test_paths.h"

namespace zanto {
namespace {

class PressureFileRuns : public ProgramRunTest {
 protected:
  const std::string dir_p_ = std::string(ZANTO_FIXTURES) + "/pressure_files/";
};

TEST_F(PressureFileRuns, Format1FilesAreSizedThenReadIntoTheSizedSpace) {
  const ProgramRun r = run("4", dir_p_ + "pressure_tube_control\n" + dir_p_ +
                                    "pressure_tube_structure\n\nrun\n1\n" + dir_p_ +
                                    "square.geo\n" + dir_p_ + "square.prs\n");
  ASSERT_EQ(r.status, 0) << r.terminal << r.print_file;
  // square.geo: 1 group, 4 nodes, 1 panel of 4 nodes; square.prs: 2 steps.
  // S = 7 nn nT + nT + 5 np + nc + 4 nn + 2 ng + 10001
  const int nn = 4, nt = 2, np = 1, nc = 4, ng = 1;
  const int S = 7 * nn * nt + nt + 5 * np + nc + 4 * nn + 2 * ng + 10001;
  const std::size_t sized =
      r.terminal.find("Required special Data space for Wave Load   6:    " + std::to_string(S));
  EXPECT_NE(sized, std::string::npos) << r.terminal;
  const std::size_t generated = r.terminal.find("Special Data generated for FSI Pressure Loading");
  EXPECT_NE(generated, std::string::npos) << r.terminal;
  EXPECT_LT(sized, generated);
  EXPECT_EQ(r.print_file.find("*** ERROR"), std::string::npos) << r.print_file;
  EXPECT_NE(r.terminal.find("A N A L Y S I S    C O M P L E T E D"), std::string::npos);
}

}  // namespace
}  // namespace zanto
