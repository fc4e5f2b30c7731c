// The course of a run read from its print file by the collapse benchmark:
// its steps, iterations, cuts, peak level and the line that ends it, in the
// forms a static and a dynamic run print.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "run_course.h"

namespace bench {
namespace {

// A print file of two accepted steps (the second after a cut attempt) and
// the given end line.
std::string print_with_end(const std::string& end_line) {
  return "  =======  ITER.  LOAD LEVEL  CUR.STIFN.   LOAD NORM   DISPL.NORM   =======\n"
         "               0  0.0000E+00  1.0000E+00  1.0000E+00   1.0000E+00\n"
         "               1  5.0000E-01  1.0000E+00  7.4373E-02   5.3365E-05\n"
         "  Load step   1 /     1\n"
         "  =======  ITER.  LOAD LEVEL  CUR.STIFN.   LOAD NORM   DISPL.NORM   =======\n"
         "               0  5.0000E-01  1.0000E+00  1.0000E+00   1.0000E+00\n"
         "               1  1.5000E+00  1.0000E+00  6.7005E-03   6.3972E-05\n"
         "   the step is taken again with its increment times    0.500000\n"
         "  =======  ITER.  LOAD LEVEL  CUR.STIFN.   LOAD NORM   DISPL.NORM   =======\n"
         "               0  5.0000E-01  1.0000E+00  1.0000E+00   1.0000E+00\n"
         "               1  1.0000E+00  1.0000E+00  6.7005E-03   6.3972E-05\n"
         "               2  1.0000E+00  9.0000E-01  1.0000E-05   1.0000E-06\n"
         "  Load step   2 /     2\n" +
         end_line + "\n";
}

TEST(RunCourse, ReadsTheEndLineOfStaticAndDynamicRuns) {
  struct Case {
    const char* name;
    std::string line;
    std::string reason;
    int step;
    double level;
  };
  const Case cases[] = {
      {"static", " Run ended: the largest load level of the load history is reached; last step"
                 "     2, load level  1.0000E+00",
       "the largest load level of the load history is reached", 2, 1.0},
      // A static run adds its peak after the end.
      {"static peak",
       " Run ended: the structure is unstable in 10 steps in a row, equations not positive"
       " definite; last step     2, load level  1.0000E+00; peak of load combination   1: load"
       " level  1.0000E+00 at step     2, control displacement  1.7937E-04",
       "the structure is unstable in 10 steps in a row, equations not positive definite", 2, 1.0},
      // A run of several load combinations names the last step's.
      {"combination",
       " Run ended: the largest load level of the load history is reached; last step"
       "    71 of combination   2, load level  1.0000E+00",
       "the largest load level of the load history is reached", 71, 1.0},
      // A dynamic run ends on its time.
      {"dynamic",
       " Run ended: the structure collapses in time step   481 at time  9.9921E+01, node      21"
       " displaced  7.600E+00, displacements growing; last step   396, time  9.9921E+01",
       "the structure collapses in time step   481 at time  9.9921E+01, node      21 displaced  "
       "7.600E+00, displacements growing",
       396, 99.921},
  };
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("zanto_run_course_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = (dir / "run.out").string();
    std::ofstream(file) << print_with_end(c.line);
    RunCourse course;
    std::string error;
    ASSERT_TRUE(read_run_course(file, course, error)) << error;
    EXPECT_EQ(course.end_reason, c.reason);
    EXPECT_EQ(course.end_step, c.step);
    EXPECT_DOUBLE_EQ(course.end_level, c.level);
    EXPECT_EQ(course.steps, 2);
    EXPECT_EQ(course.iterations, 4);
    EXPECT_EQ(course.cuts, 1);
    EXPECT_DOUBLE_EQ(course.peak_level, 1.0);
    EXPECT_DOUBLE_EQ(course.last_level, 1.0);
  }
  std::error_code gone;
  std::filesystem::remove_all(dir, gone);
}

}  // namespace
}  // namespace bench
