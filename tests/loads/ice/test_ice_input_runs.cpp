// The built program on a tube deck with an ice load case (tests/fixtures/
// ice): the ICELOAD record passes the input processing with its generated
// element, node and geometry, and the run goes on to its step.
#include <gtest/gtest.h>

#include <string>

#include "support/program_run.h"
#include "support/test_paths.h"

namespace zanto {
namespace {

using IceInputRuns = ProgramRunTest;

TEST_F(IceInputRuns, FloeRecordAndGeneratedItems) {
  const std::string dir = std::string(ZANTO_FIXTURES) + "/ice/";
  const ProgramRun r =
      run("4", dir + "floe_input_control\n" + dir + "floe_input_structure\n\nrun\n");
  EXPECT_EQ(r.print_file.find("ERROR"), std::string::npos) << r.print_file;
  // The generated items take the slots after the two tubes and three nodes.
  for (const char* line : {" NLDCS    =       2\n", " IEL      =       3\n",
                           " IGE      =       2\n", " INP      =       4\n",
                           " IEXMAT   =       2\n iLoTyp   =       2\n iShape   =       1\n"
                           " NPAR     =      16\n"}) {
    EXPECT_NE(r.terminal.find(line), std::string::npos) << line << r.terminal;
  }
  // The ice print reads the stored record back.
  for (const char* line :
       {"           Ice Center(XYZ)        :     -25.500       0.000       0.000\n",
        "           Ice Diameter           :      50.000\n",
        "           Drag  Coeff.           :       0.900\n"}) {
    EXPECT_NE(r.print_file.find(line), std::string::npos) << line;
  }
  EXPECT_EQ(r.status, 0);
}

}  // namespace
}  // namespace zanto
