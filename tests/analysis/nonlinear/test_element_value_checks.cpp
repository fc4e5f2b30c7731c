// The check of element values before they are added into the equations: a
// matrix or vector that holds a value that is not a finite number is
// refused with a report naming the element and the first such entry;
// finite values of any size pass without a line.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "analysis/nonlinear/element_value_checks.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

using ElementValueChecks = TerminalTest;

// Finite values of every kind that must pass: zero of both signs, the
// largest and smallest magnitudes, a denormal.
const std::vector<double> kFiniteValues = {0.0,
                                           -0.0,
                                           1.0e300,
                                           -std::numeric_limits<double>::max(),
                                           std::numeric_limits<double>::min(),
                                           std::numeric_limits<double>::denorm_min()};

TEST_F(ElementValueChecks, StiffnessNamesTheFirstEntryColumnByColumn) {
  struct Case {
    const char* name;
    int ndof;
    std::vector<std::pair<int, double>> spoilt;  // 1-based position, value
    std::int32_t element;
    std::string expected;  // "" when the matrix passes
  };
  const Case cases[] = {
      {"all finite", 12, {}, 101, ""},
      {"NaN on the diagonal",
       12,
       {{1, kNaN}},
       101,
       "*** ERROR IN STIFMA ***\n"
       " Element stiffness entry (row    1, column    1) is not a number\n"
       " Element Number :      101\n"},
      {"positive infinity below the diagonal",
       12,
       {{12 * 4 + 7, kInf}},
       23456,
       "*** ERROR IN STIFMA ***\n"
       " Element stiffness entry (row    7, column    5) is infinite (positive)\n"
       " Element Number :    23456\n"},
      {"negative infinity in the last entry of an 18-dof matrix",
       18,
       {{18 * 18, -kInf}},
       7,
       "*** ERROR IN STIFMA ***\n"
       " Element stiffness entry (row   18, column   18) is infinite (negative)\n"
       " Element Number :        7\n"},
      // Column by column: (12, 2) is reached before (1, 3).
      {"two spoilt entries: the first in storage order",
       12,
       {{12 * 2 + 1, kInf}, {12 * 1 + 12, kNaN}},
       102,
       "*** ERROR IN STIFMA ***\n"
       " Element stiffness entry (row   12, column    2) is not a number\n"
       " Element Number :      102\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<double> em(static_cast<std::size_t>(c.ndof * c.ndof));
    for (std::size_t k = 0; k < em.size(); ++k) em[k] = kFiniteValues[k % kFiniteValues.size()];
    for (const auto& [pos, value] : c.spoilt) em[static_cast<std::size_t>(pos - 1)] = value;
    printed();
    const bool finite = element_stiffness_finite(em.data(), c.ndof, c.element, "STIFMA",
                                                 kUnitTerminalOut);
    EXPECT_EQ(finite, c.expected.empty());
    EXPECT_EQ(printed(), c.expected);
  }
}

TEST_F(ElementValueChecks, VectorNamesTheFirstEntryAndOnlyLooksAtItsLength) {
  struct Case {
    const char* name;
    std::vector<double> values;
    int n;  // entries checked
    std::string expected;
  };
  const Case cases[] = {
      {"finite values of every size", kFiniteValues, 6, ""},
      {"NaN in entry 3", {1.0, 2.0, kNaN, -kInf}, 4,
       "*** ERROR IN ROUTINE MKINTF ***\n"
       " Element vector entry    3 is not a number\n"
       " Element Number :      101\n"},
      {"negative infinity in entry 1", {-kInf, kNaN}, 2,
       "*** ERROR IN ROUTINE MKINTF ***\n"
       " Element vector entry    1 is infinite (negative)\n"
       " Element Number :      101\n"},
      {"a spoilt value behind the checked length", {1.0, 2.0, kNaN}, 2, ""},
      {"nothing to check", {kNaN}, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    printed();
    const bool finite =
        element_vector_finite(c.values.data(), c.n, 101, "ROUTINE MKINTF", kUnitTerminalOut);
    EXPECT_EQ(finite, c.expected.empty());
    EXPECT_EQ(printed(), c.expected);
  }
}

TEST_F(ElementValueChecks, WordsForEveryKindOfValue) {
  EXPECT_EQ(non_finite_words(kNaN), "not a number");
  EXPECT_EQ(non_finite_words(-kNaN), "not a number");
  EXPECT_EQ(non_finite_words(kInf), "infinite (positive)");
  EXPECT_EQ(non_finite_words(-kInf), "infinite (negative)");
  EXPECT_EQ(non_finite_words(-1.0e300), "finite");
}

}  // namespace
}  // namespace zanto
