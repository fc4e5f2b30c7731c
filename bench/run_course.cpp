// The course of a static run from its print file (see run_course.h).
#include "run_course.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <regex>

namespace bench {

namespace {

// A row of the iteration table: ITER (I7 after 9 blanks), then LOAD LEVEL,
// CUR.STIFN., LOAD NORM (E12.4) and DISPL.NORM (E13.4).
const std::regex& iteration_row() {
  static const std::regex r(
      R"(^ {9}([ 0-9]{6}[0-9])( +-?[0-9]\.[0-9]{4}E[-+][0-9]{2}){4}\s*$)");
  return r;
}

// The heading of an accepted step's results: "  Load step" I3 " /" I6.
const std::regex& step_heading() {
  static const std::regex r(R"(^  Load step +([0-9]+) +/ *([0-9]+)\s*$)");
  return r;
}

// " Run ended: <reason>; last step" I6 [" of combination" I4] ", load level"
// E12.4, or ", time"
// E12.4 for a run that ends in its time integration, and after it the
// peak of a static run ("; peak of load combination ...").
const std::regex& end_line() {
  static const std::regex r(
      R"(^ Run ended: (.*?); last step +(-?[0-9]+)(?: of combination +[0-9]+)?, (?:load level|time) +(-?[0-9.]+E[-+][0-9]+)(;.*)?\s*$)");
  return r;
}

}  // namespace

bool read_run_course(const std::string& print_file, RunCourse& course, std::string& error) {
  course = RunCourse{};
  std::ifstream in(print_file);
  if (!in) {
    error = "cannot read " + print_file;
    return false;
  }
  bool in_table = false;
  bool have_level = false;  // a row of the current attempt has a load level
  double level = 0.0;       // load level of the current attempt's last row
  std::string line;
  std::smatch m;
  while (std::getline(in, line)) {
    if (line.find("=======  ITER.  LOAD LEVEL") != std::string::npos) {
      in_table = true;
      continue;
    }
    // (Cheap tests of the lines' beginnings first: print files run to
    // millions of lines.)
    if (in_table && line.size() > 60 && line.compare(0, 9, "         ") == 0 &&
        std::regex_match(line, m, iteration_row())) {
      const long iter = std::strtol(m[1].str().c_str(), nullptr, 10);
      if (iter == 0) have_level = false;
      if (iter >= 1) ++course.iterations;
      // The second field of the row: skip ITER's 16 columns.
      level = std::strtod(line.c_str() + 16, nullptr);
      have_level = true;
      continue;
    }
    if (line.compare(0, 11, "  Load step") == 0 && std::regex_match(line, m, step_heading())) {
      in_table = false;
      const int combination = std::atoi(m[1].str().c_str());
      ++course.steps;
      if (!have_level) continue;  // no iteration table printed for this step
      if (combination != course.last_combination) course.peak_level = level;
      course.last_combination = combination;
      course.peak_level = std::max(course.peak_level, level);
      course.last_level = level;
      have_level = false;
      continue;
    }
    if (line.find("the step is taken again") != std::string::npos) {
      ++course.cuts;
      in_table = false;
      have_level = false;
    } else if (line.find(" *** NO EQUILIBRIUM ***") != std::string::npos) {
      course.no_equilibrium = true;
      in_table = false;
    } else if (line.compare(0, 12, " Run ended: ") == 0 && std::regex_match(line, m, end_line())) {
      course.end_reason = m[1].str();
      course.end_step = std::atoi(m[2].str().c_str());
      course.end_level = std::strtod(m[3].str().c_str(), nullptr);
    }
  }
  return true;
}

}  // namespace bench
