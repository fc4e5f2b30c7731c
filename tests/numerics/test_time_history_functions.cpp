// Time-history functions: values of every history type, their failures,
// the smooth step and the next characteristic time.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "base/views.h"
#include "numerics/time_history_functions.h"

namespace zanto {
namespace {

using Record = std::vector<double>;

// A combination record of two member records.
Record combination(int op, const Record& a, const Record& b) {
  // Word positions are 1-based. The header takes seven words, so the first member starts at word 8
  // and the second at 8 + a.size(); the last header word is one past the end. With a six-word
  // first member, q2 is 14.
  const double q2 = 8.0 + static_cast<double>(a.size());
  Record r = {9, double(op), 1, 2, 8, q2, q2 + static_cast<double>(b.size())};
  r.insert(r.end(), a.begin(), a.end());
  r.insert(r.end(), b.begin(), b.end());
  return r;
}

// Each record is evaluated on its own with a fresh status, which has to stay 0.
TEST(TimeHistoryFunctions, ValuesByType) {
  const double A = 2.0, phase = 30.0;
  // At the start time the time term is zero and only the phase is left, subtracted and given in
  // degrees: -2 sin(30) is about -1.
  const double sine_at_start = -A * std::sin(phase / sp(57.29578));
  // Type, number of points, then (time, value) pairs. The last segment falls by 10 per unit of
  // time, so its continuation to t = 3 gives -10.
  const Record table = {1, 3, 0, 0, 1, 10, 2, 0};
  const Record harmonic = {2, A, 4.0, phase, 1.0, 0, 0};
  const Record constant = {1, 2, 0, 3, 10, 3};
  const Record zero = {1, 2, 0, 0, 10, 0};
  struct Case {
    const char* what;
    Record record;
    double t, value;
  };
  // The start of a harmonic has a small tolerance: 5e-11 early still runs, 2e-10 early gives 0.
  // The smooth rise at t = 2 has covered (2 - 1) / 2 = 0.5 of its duration. The switch-on of order
  // 2 at t = 0.5 of 2 has x = 0.25 and gives 2 x^2 = 0.125. A periodic table folds time with the
  // sign kept: t = -1 stays at -1, and the first segment continued backwards gives -10.
  const Case cases[] = {
      {"table between points", table, 0.5, 5.0},
      {"table extrapolated beyond the last point", table, 3.0, -10.0},
      {"harmonic at its start", harmonic, 1.0, sine_at_start},
      {"harmonic just before its start still runs", harmonic, 1.0 - 5e-11, sine_at_start},
      {"harmonic before its start", harmonic, 1.0 - 2e-10, 0.0},
      {"harmonic after N = 0 (1000) periods", harmonic, 1.0 + 4000.0 + 1.0, 0.0},
      {"smooth rise half-way, level 0 taken as 1", {3, 0.1, 0, 1, 2, 10}, 2.0,
       std::sin(sp(1.5707964) * 0.5)},
      {"smooth rise end 0 stays on to 1e6", {3, 0.1, 3, 0, 1, 0}, 5.0e5, 3.0},
      {"smooth rise after its end", {3, 0.1, 3, 0, 1, 10}, 11.0, 0.0},
      {"switch-on without level, order 0 = 2", {4, 0, 2, -1e30, 0}, 0.5, 0.125},
      {"switch-on of order 1 is a ramp", {4, 0, 4, 3, 1}, 1.0, 0.75},
      {"switch-on after t2", {4, 0, 4, 3, 1}, 4.1, 3.0},
      {"ramped harmonic", {5, 0, 1, 2, A, 4.0, 0, 0, 0}, 2.0,
       A * std::sin(sp(6.283185) * 2.0 / 4.0)},
      {"equidistant samples", {6, 3, 0.5, 1, 3, 7}, 0.75, 5.0},
      {"equidistant samples before 0", {6, 3, 0.5, 1, 3, 7}, -1.0, 1.0},
      {"equidistant samples after the last", {6, 3, 0.5, 1, 3, 7}, 9.0, 7.0},
      {"smooth change at the midpoint", {7, 0, 2, 2, 5, 2}, 1.0, 3.5},
      {"ramped harmonic with mean", {8, 0, 1, 2, 1.5, A, 4.0, 0, 0, 0}, 3.0,
       1.5 + A * std::sin(sp(6.283185) * 3.0 / 4.0)},
      {"combination sum", combination(1, constant, table), 0.5, 3.0 + 5.0},
      {"combination quotient", combination(-2, table, constant), 0.5, 5.0 / 3.0},
      {"combination over a zero divisor", combination(-2, constant, zero), 0.5, 0.0},
      {"periodic table, t = 5 at tau = 1", {10, 2, 3, 0, 0, 1, 10, 2, 0}, 5.0, 10.0},
      {"periodic table, t = -1 at tau = -1", {10, 2, 3, 0, 0, 1, 10, 2, 0}, -1.0, -10.0},
  };
  for (const Case& c : cases) {
    int ierr = 0;
    EXPECT_NEAR(TIMFUN(c.t, c.record.data(), ierr), c.value, 1e-9) << c.what;
    EXPECT_EQ(ierr, 0) << c.what;
  }
}

TEST(TimeHistoryFunctions, FailuresLowerTheStatusByOne) {
  struct Case {
    const char* what;
    Record record;
  };
  // Operators 1 and -2 are accepted above; 3 stands for an unknown one. Its member records are
  // valid, so the failure comes from the operator alone.
  const Case cases[] = {
      {"table of one point", {1, 1, 0, 1}},
      {"harmonic of period 0", {2, 1, 0, 0, 0, 0, 0}},
      {"equidistant samples of one", {6, 1, 0.5, 1}},
      {"unknown operator", combination(3, {1, 2, 0, 0, 1, 1}, {1, 2, 0, 0, 1, 1})},
      {"periodic table of period 0", {10, 0, 2, 0, 0, 1, 1}},
      {"periodic table of one point", {10, 2, 1, 0, 0}},
      {"unknown type", {11, 0}},
  };
  for (const Case& c : cases) {
    // Starting at -2 tells a decrement from a plain assignment: the result must be -3, not -1.
    int ierr = -2;
    TIMFUN(1.0, c.record.data(), ierr);
    EXPECT_EQ(ierr, -3) << c.what;
  }
  // An evaluator refuses a record of another type.
  int ierr = 0;
  const Record table = {1, 2, 0, 0, 1, 1};
  TimHst_Sin(0.5, table.data(), ierr);
  EXPECT_EQ(ierr, -1);
}

TEST(TimeHistoryFunctions, SmoothStep) {
  struct Case {
    double x;
    int k;
    double value;
  };
  // Below one half the step is 2^(k-1) x^k, above it the mirror image: for k = 3, 4 * 0.25^3 =
  // 0.0625 and 1 - 0.0625 = 0.9375. Arguments outside 0 to 1 are clamped, and order 0 gives 0.
  const Case cases[] = {{0.25, 3, 0.0625}, {0.75, 3, 0.9375}, {0.3, 1, 0.3},  {0.5, 2, 0.5},
                        {-0.1, 2, 0.0},    {1.2, 2, 1.0},     {0.7, 0, 0.0}};
  for (const Case& c : cases) EXPECT_NEAR(SSTEPN(c.x, c.k), c.value, 1e-15) << c.x << " " << c.k;
}

TEST(TimeHistoryFunctions, NextCharacteristicTime) {
  // Stride of the history array: history h, counted from 1, starts at offset (h - 1) * kMx, so no
  // record may be longer than this.
  constexpr int kMx = 12;
  // Histories: 1 switch-on, 2 smooth change, 3 point table at 0, 5, 10,
  // 4 periodic table, 5 equidistant samples every 0.4.
  std::vector<double> timhst(5 * kMx, 0.0);
  const std::vector<Record> records = {{4, 0, 2, 1, 2},
                                       {7, 0, 2, 0, 1, 2},
                                       {1, 3, 0, 0, 5, 1, 10, 1},
                                       {10, 2, 2, 0, 0, 2, 1},
                                       {6, 4, 0.4, 0, 1, 2, 3}};
  for (std::size_t h = 0; h < records.size(); ++h)
    std::copy(records[h].begin(), records[h].end(), timhst.begin() + h * kMx);
  struct Case {
    const char* what;
    std::vector<std::int32_t> loahst;
    double t, tb, next;
  };
  // loahst holds (load case, history) pairs. The next time lies strictly after t: at t = 5 the
  // table gives 10, not 5. Switch histories give t + dt with dt = 0.5, even past their end. In the
  // third case the table offers 5 and the switch-on 0.5, so 0.5 wins. A table with no point left
  // yields 9.99e20 when the period end lies beyond that.
  const Case cases[] = {
      {"switch histories only: t + dt", {1, 1, 2, 2}, 3.0, 100.0, 3.5},
      {"next table point", {1, 3}, 5.0, 100.0, 10.0},
      {"the smallest over all pairs", {1, 3, 2, 1}, 0.0, 100.0, 0.5},
      {"capped by the period end", {1, 3}, 1.0, 4.0, 4.0},
      {"past the last table point", {1, 3}, 10.0, sp(1e21) * 10, 9.99e20},
      {"periodic tables list nothing", {1, 4}, 1.0, 50.0, 50.0},
      {"equidistant samples", {1, 5}, 0.5, 100.0, 0.8},
  };
  for (const Case& c : cases) {
    double next = 0.0;
    int ierr = 0;
    GTTIMS(c.loahst.data(), static_cast<int>(c.loahst.size() / 2), timhst.data(), kMx, c.t, c.tb,
           0.5, next, 6, ierr);
    EXPECT_EQ(ierr, 0) << c.what;
    // At 9.99e20 neighbouring doubles are much further apart than 1e-9, so that case demands an
    // exact match.
    EXPECT_NEAR(next, c.next, 1e-9) << c.what;
  }
}

TEST(TimeHistoryFunctions, FactorsOfTheActiveLoadCases) {
  // History 1: table 0 -> 10 over 10 s; 2: smooth rise of level 4 (total
  // values); 3: zero table; 4: table of one point (fails).
  constexpr int kMx = 10;
  std::vector<double> timhst(4 * kMx, 0.0);
  const std::vector<Record> records = {
      {1, 2, 0, 0, 10, 10}, {3, 0, 4, 0, 1, 0}, {1, 2, 0, 0, 10, 0}, {1, 1, 0, 0}};
  for (std::size_t h = 0; h < records.size(); ++h)
    std::copy(records[h].begin(), records[h].end(), timhst.begin() + h * kMx);
  // Load case 5 is listed twice on purpose: its entries are not merged. Load case 7 has a zero
  // factor and is left out, which makes three active entries out of four pairs.
  const std::vector<std::int32_t> loahst = {5, 1, 6, 2, 7, 3, 5, 1};
  std::vector<std::int32_t> cases(4, 0);
  std::vector<double> factors(4, 0.0);
  int count = 0, ierr = 0;
  // With a step of 2 the table factor is the increment from t = 3 to t = 5.
  GTLVEC(loahst.data(), 4, timhst.data(), kMx, 5.0, 2.0, count, cases.data(), factors.data(), 6,
         ierr);
  EXPECT_EQ(ierr, 0);
  ASSERT_EQ(count, 3);
  // The order of the pairs is kept, without a gap for the dropped one; the unused fourth entry
  // keeps its initial 0.
  EXPECT_EQ(cases, (std::vector<std::int32_t>{5, 6, 5, 0}));
  EXPECT_NEAR(factors[0], 2.0, 1e-12);  // 5 - 3
  EXPECT_EQ(factors[1], 4.0);           // type 3: the total
  EXPECT_NEAR(factors[2], 2.0, 1e-12);
  // A negative step gives totals.
  GTLVEC(loahst.data(), 1, timhst.data(), kMx, 5.0, -1.0, count, cases.data(), factors.data(), 6,
         ierr);
  EXPECT_EQ(factors[0], 5.0);
  // A failing history is reported and leaves the pair out.
  const std::vector<std::int32_t> bad = {8, 4};
  // The count still holds the result of the call before, so the 0 expected below shows that it is
  // set anew.
  GTLVEC(bad.data(), 1, timhst.data(), kMx, 5.0, 1.0, count, cases.data(), factors.data(), 0,
         ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(count, 0);
}

}  // namespace
}  // namespace zanto
