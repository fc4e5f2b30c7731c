// Runs at the edge of the range of numbers, end to end by the built program
// on the decks of tests/fixtures/bad_numbers: a tube a thousand kilometres
// long pulled along its axis, with load steps not iterated and with
// equilibrium iterations. Far beyond its Euler load in tension (a bending
// parameter k of about 23000, where cosh k exceeds every double) the
// beam's stability functions keep finite values: the run ends normally, its
// stretch is T L / (E A), and no value that is not a number reaches the
// print file or the results file. (Elements whose numbers cannot be
// computed stop the assembly and the unbalanced force: see the stiffness
// assembly and load vector tests.)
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

TEST_F(BadNumberRuns, LongMemberInStrongTensionRunsToTheEndWithFiniteNumbers) {
  // The deck's only beam: a pipe D 0.5, t 0.02 (A = 0.030159), E 2.1E+11,
  // L 1.0E+06, pulled by 1.0E+05 at level 1: the stretch T L / (E A) =
  // 15.79 m, a strain of 1.6E-05.
  const double pi = 3.141592653589793, d = 0.5, t = 0.02;
  const double area = pi / 4.0 * (d * d - (d - 2 * t) * (d - 2 * t));
  const double stretch = 1.0e5 * 1.0e6 / (2.1e11 * area);
  for (const char* control : {"long_member_control", "long_member_iterated_control"}) {
    SCOPED_TRACE(control);
    const zanto::ProgramRun r = run(
        "4", deck(control) + "\n" + deck("long_member_structure") + "\n\nrun\n");
    EXPECT_EQ(r.status, 0) << r.terminal;
    EXPECT_NE(r.print_file.find("A N A L Y S I S    C O M P L E T E D"), std::string::npos)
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
    // The far end at the last stored step (level 1) has stretched by
    // level T L / E A.
    const Register reg(f);
    ASSERT_TRUE(reg.readable());
    const StoredRows rows = stored_rows(f, reg);
    ASSERT_GE(rows.rows, 1);
    const double level = rows.value(rows.rows, 1);
    EXPECT_NEAR(level, 1.0, 1e-5);
    const int tip = internal_node(f, reg, 20);
    ASSERT_GT(tip, 0);
    const std::vector<float> u = f.reals(reg.slot("U", rows.rows));
    ASSERT_GE(u.size(), static_cast<std::size_t>(6 * tip));
    EXPECT_NEAR(u[6 * (tip - 1)] / (level * stretch), 1.0, 1e-4);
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
