// The built program on tower decks with a wind load case (tests/fixtures/
// wind): a power-law profile and a grid wind file pass the input
// processing, and the wind print shows the profile table from the datum up.
#include <gtest/gtest.h>

#include <string>

#include "support/program_run.h"
#include "support/test_paths.h"

namespace zanto {
namespace {

class WindInputRuns : public ProgramRunTest {
 protected:
  static std::string deck(const std::string& name) {
    return std::string(ZANTO_FIXTURES) + "/wind/" + name;
  }
  static void input_processed(const ProgramRun& r) {
    EXPECT_EQ(r.print_file.find("Error return from routine  -INPPRO"), std::string::npos)
        << r.print_file;
    EXPECT_EQ(r.print_file.find("*** ERROR IN Pro_"), std::string::npos) << r.print_file;
    EXPECT_EQ(r.print_file.find("*** ERROR IN LOAI2"), std::string::npos) << r.print_file;
  }
};

TEST_F(WindInputRuns, PowerLawProfile) {
  const ProgramRun r =
      run("4", deck("tower_control") + "\n" + deck("tower_structure") + "\n\nrun\n");
  input_processed(r);
  EXPECT_NE(r.terminal.find(" iGWF_Type=   -2\n NDATA    =   11\n"), std::string::npos)
      << r.terminal;
  // Lowest height 0: the table starts at the datum with no wind; at 10 m the
  // reference speed, at 80 m 12 (80 / 10)^0.14 = 16.055.
  for (const char* line : {
           " Wind Field Type       :     Z_Profile     \n",
           "Z_Glob     Z_Wind       Ux         Uy         Uz         U \n"
           "      0.000      0.000      0.000      0.000      0.000      0.000\n",
           "     10.000     10.000     12.000      0.000      0.000     12.000\n",
           "     80.000     80.000     16.055      0.000      0.000     16.055\n",
       }) {
    EXPECT_NE(r.print_file.find(line), std::string::npos) << line;
  }
}

TEST_F(WindInputRuns, GridWindFile) {
  // The grid wind file is named at the prompt of the sizing pass.
  const ProgramRun r = run("4", deck("tower_grid_control") + "\n" + deck("tower_grid_structure") +
                                    "\n\nrun\n" + deck("tower.gwf") + "\n");
  input_processed(r);
  // 2 x 2 x 2 points, mean field and two steps: 24 + 48 + 2 + 6 + 182.
  EXPECT_NE(r.terminal.find(" NDATA    =  262\n"), std::string::npos) << r.terminal;
  EXPECT_NE(r.terminal.find(" iGridTy:        111\n"), std::string::npos);
  EXPECT_NE(r.print_file.find(" Wind Field Type       :     GWF_3         \n"
                              " Wind Speed is taken from tables\n"),
            std::string::npos)
      << r.print_file;
}

}  // namespace
}  // namespace zanto
