// The mesh-parameter records of a super-element beam read by the program's
// model-input processing.
#include <gtest/gtest.h>

#include <string>

#include "support/program_run.h"
#include "support/test_paths.h"

namespace zanto {
namespace {

class SuperElementRuns : public ProgramRunTest {};

TEST_F(SuperElementRuns, ARefusedPipeMeshEndsTheModelInput) {
  // The portal's beam is a super element whose pipe mesh has 7 divisions
  // around it, one fewer than the fewest.
  const std::string deck = std::string(ZANTO_FIXTURES) + "/superelement/member_";
  const ProgramRun r = run("4", deck + "control\n" + deck + "structure\n\nrun\n");
  EXPECT_NE(r.status, 0) << r.terminal;
  EXPECT_NE(r.print_file.find("*** ERROR IN PRMESH ***\n"
                              "   Error during read of \"MESHPIPE\" input\n"
                              "   Illegal mesh parameters specified !!!\n"
                              " * ERROR   IN ROUTINE KMBPAR *\n"),
            std::string::npos)
      << r.print_file;
  EXPECT_NE(r.print_file.find("Error return from routine  -INPPRO  -"), std::string::npos);
}

}  // namespace
}  // namespace zanto
