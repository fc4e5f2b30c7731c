// The check of a finished step's results before they are stored: the first
// value that is not a finite number, and the node or element it belongs to
// by its external number.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "results/step_result_check.h"

namespace {

using zanto::NonFiniteResult;
using zanto::StepResultArrays;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Three nodes (external 11, 12, 13; node 11 fixed, the others with six
// equations each), two elements (external 101, 102) with twelve forces each
// and four state values each.
struct SmallModel {
  std::vector<std::int32_t> meqn = {0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  std::vector<std::int32_t> mnpex = {11, 12, 13};
  std::vector<std::int32_t> melex = {101, 102};
  std::vector<std::int32_t> mpevec = {1, 13};
  std::vector<double> u = std::vector<double>(12, 0.001);
  std::vector<double> reac = std::vector<double>(18, 5.0);
  std::vector<double> tfle = std::vector<double>(24, 100.0);
  std::vector<double> relpa = std::vector<double>(8, 1.0);

  StepResultArrays arrays() const {
    StepResultArrays a;
    a.nnp = 3;
    a.neq = 12;
    a.nel = 2;
    a.meqn = meqn.data();
    a.mnpex = mnpex.data();
    a.melex = melex.data();
    a.u = u.data();
    a.reac = reac.data();
    a.tfle = tfle.data();
    a.tfle_length = static_cast<int>(tfle.size());
    a.mpevec = mpevec.data();
    a.relpa = relpa.data();
    a.mxelre = 4;
    return a;
  }
};

TEST(StepResultCheck, NamesTheNodeOrElementOfTheFirstValueThatIsNotFinite) {
  enum class Where { kU, kReac, kTfle, kRelpa };
  struct Case {
    std::string what;
    Where where;
    int index;  // 0-based in the array
    double value;
    NonFiniteResult::Kind kind;
    int number;
    std::string quantity;
  };
  const std::vector<Case> cases = {
      {"displacement of the first free node", Where::kU, 0, kNaN, NonFiniteResult::Kind::kNode,
       12, "displacement"},
      {"last equation: the last node", Where::kU, 11, kInf, NonFiniteResult::Kind::kNode, 13,
       "displacement"},
      {"reaction at the fixed node", Where::kReac, 2, -kInf, NonFiniteResult::Kind::kNode, 11,
       "reaction"},
      {"first force of the second element", Where::kTfle, 12, kNaN,
       NonFiniteResult::Kind::kElement, 102, "force"},
      {"last force of the first element", Where::kTfle, 11, kInf,
       NonFiniteResult::Kind::kElement, 101, "force"},
      {"state value of the second element", Where::kRelpa, 6, kNaN,
       NonFiniteResult::Kind::kElement, 102, "state value"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SmallModel m;
    std::vector<double>& v = c.where == Where::kU      ? m.u
                             : c.where == Where::kReac ? m.reac
                             : c.where == Where::kTfle ? m.tfle
                                                       : m.relpa;
    v[static_cast<std::size_t>(c.index)] = c.value;
    const NonFiniteResult bad = zanto::first_non_finite_result(m.arrays());
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad.kind, c.kind);
    EXPECT_EQ(bad.number, c.number);
    EXPECT_EQ(bad.quantity, c.quantity);
  }
}

// Finite results, however large, pass; so do arrays the model lacks, and a
// value that is not a number in an equation no node owns is not a result.
TEST(StepResultCheck, FiniteResultsAndMissingArraysPass) {
  SmallModel m;
  m.u[3] = 1e300;
  m.tfle[5] = -1e300;
  EXPECT_FALSE(zanto::first_non_finite_result(m.arrays()));
  StepResultArrays none;
  none.nnp = 3;
  none.nel = 2;
  EXPECT_FALSE(zanto::first_non_finite_result(none));
  // Node 12 loses its equations: a value left in them is no node's.
  m.meqn = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7, 8, 9, 10, 11, 12};
  m.u[0] = kNaN;
  EXPECT_FALSE(zanto::first_non_finite_result(m.arrays()));
}

}  // namespace
