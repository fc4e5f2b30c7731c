// Runs whose numbers cannot be computed, end to end by the built program on
// the decks of tests/fixtures/bad_numbers: a tube a thousand kilometres long
// pulled along its axis, with load steps not iterated and with equilibrium
// iterations. Far beyond its Euler load in tension the beam's stability
// functions overflow; the run must stop with an error that names the
// element, end with a non-zero status, and leave no value that is not a
// number on the print file or the results file.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>

#include "support/program_run.h"
#include "support/results_file_reader.h"
#include "support/test_paths.h"

namespace {

using namespace zanto::results_reader;

class BadNumberRuns : public zanto::ProgramRunTest {
 protected:
  static std::string deck(const std::string& name) {
    return std::string(ZANTO_FIXTURES) + "/bad_numbers/" + name;
  }
};

// A printed NaN in any of the forms a formatter writes it.
bool shows_nan(const std::string& text) {
  static const std::regex nan_word(R"((^|[^A-Za-z])[-+]?nan([^A-Za-z]|$))", std::regex::icase);
  return std::regex_search(text, nan_word);
}

TEST_F(BadNumberRuns, LongMemberStopsNamingTheElementBeforeItsNumbersSpread) {
  struct Case {
    const char* control;
    const char* report;   // the lines of the routine that refused the element
    const char* routine;  // the phase named by the abort
  };
  // The deck's only beam has the external number 7 (internal number 1).
  const Case cases[] = {
      {"long_member_control",
       "*** ERROR IN STIFMA ***\n"
       " Element stiffness entry (row    1, column    1) is not a number\n"
       " Element Number :        7\n",
       "STIFMA  "},
      {"long_member_iterated_control",
       "*** ERROR IN ROUTINE MKINTF ***\n"
       " Element vector entry    1 is not a number\n"
       " Element Number :        7\n"
       "*** ERROR IN ROUTINE UNBAL ***\n",
       "UNBAL   "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    const zanto::ProgramRun r = run(
        "4", deck(c.control) + "\n" + deck("long_member_structure") + "\n\nrun\n");
    EXPECT_NE(r.status, 0) << r.terminal;
    EXPECT_NE(r.print_file.find(c.report), std::string::npos) << r.print_file;
    EXPECT_NE(r.print_file.find(std::string("     Error return from routine  -") + c.routine +
                                "-\n     Analysis aborted \n"),
              std::string::npos)
        << r.print_file;
    EXPECT_FALSE(shows_nan(r.print_file)) << r.print_file;
    EXPECT_FALSE(shows_nan(r.terminal)) << r.terminal;

    // Every single-precision array on the results file is finite.
    const ResultsFile f(dir_ / "run.raf");
    ASSERT_TRUE(f.readable());
    for (long k = 1; k <= f.mfpmax(); ++k) {
      if (f.entry(k).type != 2) continue;
      const std::vector<float> v = f.reals(k);
      for (std::size_t i = 0; i < v.size(); ++i) {
        ASSERT_TRUE(std::isfinite(v[i])) << "array " << k << " item " << i + 1;
      }
    }
  }
}

TEST(BadNumberText, NanIsFoundInEveryPrintedFormAndNotInsideWords) {
  for (const char* text : {"NaN", "  -nan  ", "x = nan\n", "(NAN)", "1.0 +nan"}) {
    EXPECT_TRUE(shows_nan(text)) << text;
  }
  for (const char* text : {"dominant", "resonance", "is not a number", "Financial"}) {
    EXPECT_FALSE(shows_nan(text)) << text;
  }
}

}  // namespace
