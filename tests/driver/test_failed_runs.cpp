// Runs that cannot reach the end of their analysis end with a status other
// than 0 and one line on the terminal that says why: a model without
// elements or without a free degree of freedom is refused before the
// analysis, and a structure that can move freely ends on its singular
// equations. (The bundled example, which reaches its end, keeps status 0:
// the equilibrium runs check it.)
#include <gtest/gtest.h>

#include <string>

#include "support/program_run.h"
#include "support/test_paths.h"

namespace {

class FailedRuns : public zanto::ProgramRunTest {};

TEST_F(FailedRuns, EndWithAStatusAndTheirReasonOnTheTerminal) {
  const std::string dir = std::string(ZANTO_FIXTURES) + "/failed_runs/";
  struct Case {
    const char* structure;
    const char* line;  // on the terminal and in the print file
  } const cases[] = {
      {"free_beam_structure",
       " Run ended: the equations are singular: the structure can move freely; last step     0"},
      {"fixed_beam_structure",
       " *** ERROR: the model has no free degree of freedom: every node is fixed"},
      {"no_elements_structure", " *** ERROR: the model has no elements"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.structure);
    const zanto::ProgramRun r =
        run("4", dir + "steps_control\n" + dir + c.structure + "\n\nrun\n");
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.terminal.find(c.line), std::string::npos) << r.terminal;
    EXPECT_NE(r.print_file.find(c.line), std::string::npos);
    EXPECT_EQ(r.print_file.find("C O M P L E T E D"), std::string::npos);
  }
}

}  // namespace
