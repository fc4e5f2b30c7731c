#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "base/message_store.h"
#include "base/views.h"
#include "model/arbitrary_section.h"
#include "numerics/number_utilities.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using I = std::vector<std::int32_t>;
using R = std::vector<double>;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Captures what the routines print on the terminal unit 6.
class NumberUtilities : public TerminalTest {
 protected:
};

// An empty message buffer of k words, and the text it holds.
I message_buffer(int k = 400) {
  I b(k, 0);
  b[0] = kMessageBufferMarker;
  b[1] = k;
  b[2] = 0;
  b[3] = 11;
  b[4] = 11;
  return b;
}
std::string held_text(I& buf) {
  std::string text(buf[4] - buf[3] - 1, ' ');
  MSGSTO(buf.data(), 0, text, "Flush");
  return text;
}

// ---------------------------------------------------------------- ordering

TEST_F(NumberUtilities, SequenceAndRankPositions) {
  I seq(4, 0);
  INISEQ(seq.data(), 4);
  EXPECT_EQ(seq, (I{1, 2, 3, 4}));

  struct Case {
    I ids;
    int k, want;
  } const cases[] = {
      {{5, -2, 3, -1}, 1, 3}, {{5, -2, 3, -1}, 2, 1},
      {{5, -2, 3, -1}, 3, 4}, {{5, -2, 3, -1}, 4, 2},
      {{5, -2, 3, -1}, 5, 0},  // k > n
      {{5, -2, 3, -1}, 0, 0},
      {{0, 4}, 1, 2}, {{0, 4}, 2, 0},  // a zero entry never matches
      {{3, 3}, 1, 1}, {{3, 3}, 2, 0},  // equal identifiers share one rank
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IRANKP(c.ids.data(), static_cast<int>(c.ids.size()), c.k), c.want) << "k=" << c.k;
  }
}

TEST_F(NumberUtilities, SortIndexList) {
  struct Case {
    R a;
    int m, dir;
    I want;
  } const cases[] = {
      {{3, 1, 2, 1}, 4, -1, {2, 4, 3, 1}},   // the lower index wins a tie
      {{3, 1, 2, 1}, 4, 1, {1, 3, 2, 4}},
      {{3, 1, 2, 1}, 2, -1, {2, 4}},
      {{3, 1, 2, 1}, 6, -1, {2, 4, 3, 1, 0, 0}},
      {{3, 1, 2, 1}, 3, 0, {0, 0, 0}},       // other dir: all zero
      {{1e35, 2}, 2, -1, {2, 0}},            // not ordered at 1e35
      {{-1e35, -5}, 2, 1, {2, 0}},
  };
  for (const Case& c : cases) {
    I idx(c.m, -7);
    SRTIDX(c.a.data(), idx.data(), static_cast<int>(c.a.size()), c.m, c.dir);
    EXPECT_EQ(idx, c.want) << "dir=" << c.dir << " m=" << c.m;
  }
}

TEST_F(NumberUtilities, ReverseBlocks) {
  R a = {1, 2, 3, 4, 5, 6};
  R b(6, 0.0);
  REVBLK(a.data(), b.data(), 2, 3);
  EXPECT_EQ(a, (R{5, 6, 3, 4, 1, 2}));
  EXPECT_EQ(b, a);
}

// ---------------------------------------------------------------- numbers

TEST_F(NumberUtilities, Interpolation) {
  const R two = {0, 0, 10, 100};
  const R three = {0, 0, 1, 10, 3, 0};
  struct Case {
    const R* table;
    int n;
    double x, want;
  } const cases[] = {
      {&two, 2, 15, 150},   // beyond the last point: extrapolated
      {&two, 2, -5, -50},   // before the first point
      {&two, 2, 5, 50},    {&two, 2, 10, 100}, {&two, 2, 0, 0},
      {&three, 3, 0.5, 5}, {&three, 3, 1, 10}, {&three, 3, 2, 5}, {&three, 3, 4, -5},
      {&three, 3, -1, -10},
      {&two, 1, 3, -9.99e30},  // one point
      {&two, 0, 3, -9.99e30},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(XYINTP(c.x, c.table->data(), c.n), c.want) << c.x;
}

TEST_F(NumberUtilities, PolynomialValue) {
  const R quad = {2, 1, 2, 3, 0};  // 1 + 2x + 3x^2
  EXPECT_EQ(POLVAL(quad.data(), 2.0), 17.0);
  EXPECT_EQ(POLVAL(quad.data(), 0.0), 1.0);
  EXPECT_EQ(POLVAL(R{0, 4, 0}.data(), 9.0), 4.0);
  EXPECT_EQ(POLVAL(R{-1, 4, 7}.data(), 9.0), 4.0);  // degree below 0: c0
  EXPECT_EQ(POLVAL(R{1.4, -1, 1, 0}.data(), 3.0), 2.0);  // degree held as a real, rounded
}

TEST_F(NumberUtilities, RootNearUpperEnd) {
  // x - 1 on an interval whose ten-thousandth is h = 2^-10, with x2 = 1 + 2.5h:
  // steps of -h reach 1 + 0.5h, then 1 - 0.5h passes the root, the step is
  // halved and the next point is the root itself.
  const double h = 1.0 / 1024.0;
  const double x2 = 1.0 + 2.5 * h;
  const double x1 = x2 - 10000.0 * h;
  struct Case {
    double limit, lo, hi, tol, want;
  } const cases[] = {
      {0, x1, x2, 1e-12, 1.0},             // limit 0 means 10; stops at g = 0
      {2, x1, x2, 1e-12, 1.0 + 0.5 * h},   // two steps only
      {0, x1, x2, h, 1.0 + 0.5 * h},       // |g| below tol ends the search
      {0, 1.0, 2.0, 1e-12, 1.0},           // root at x1
      {0, 0.0, 1.0, 1e-12, 1.0},           // root at x2
      {0, 0.0, 3.0, 1.0, 3.0},             // first step already below tol
      {0, 3.0, 0.0, 1e-12, 0.0},           // x2 below x1: negative step, at once
  };
  for (const Case& c : cases) {
    const R poly = {1, -1, 1, c.limit};
    EXPECT_EQ(BUCFUN(poly.data(), c.lo, c.hi, c.tol), c.want)
        << c.lo << " " << c.hi << " " << c.tol;
  }
}

TEST_F(NumberUtilities, RelativeEquality) {
  struct Case {
    double a, b, tol;
    int want;
  } const cases[] = {
      {1e-100, 3e-100, 0.01, 1},  // both magnitudes count as zero
      {0, 1, 0.5, 0},
      {2, 2.01, 0.01, 1},
      {2, 2.03, 0.01, 0},
      {0, 0, 0, 1},               // both zero as given: equal even at tol 0
      {1e-100, 0, 0, 0},          // zero only after clamping: ratio 1 is not inside (1, 1)
      {-2, -2.01, 0.01, 1},
      {2, -2, 0.5, 0},
      {4, 0, 0.5, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RELEQU(c.a, c.b, c.tol), c.want) << c.a << " " << c.b;
    EXPECT_EQ(LRELEQ(c.a, c.b, c.tol), c.want == 1 ? -1 : 0) << c.a << " " << c.b;
  }
}

TEST_F(NumberUtilities, BadNumbers) {
  struct Case {
    double x;
    int want;
  } const cases[] = {{1e100, -1}, {9.9e99, 0}, {-1e100, -1}, {-9.9e99, 0},
                     {kNaN, -1},  {kInf, -1},  {-kInf, -1},  {0.0, 0}};
  for (const Case& c : cases) EXPECT_EQ(BADNUM(c.x), c.want) << c.x;
}

TEST_F(NumberUtilities, RottenArrayStoresMessageAtFirstBadValue) {
  I buf = message_buffer();
  const R a = {1, 2, 1e100, kNaN};
  int ierr = -2;
  Rotten_DP_Arr(a.data(), 4, buf.data(), ierr);
  EXPECT_EQ(ierr, -3);  // lowered once: the check stops at index 3
  EXPECT_EQ(buf[2], -1);  // held at error level
  EXPECT_EQ(held_text(buf), "*** ERROR in Rotten_DP_Arr ***\nRotten number for index  : 3");

  I clean = message_buffer();
  ierr = 0;
  Rotten_DP_Arr(a.data(), 2, clean.data(), ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(clean[2], 0);

  // On a unit the two parts are two lines.
  std::int32_t unit = kUnitTerminalOut;
  Rotten_DP_Arr(a.data(), 4, &unit, ierr);
  EXPECT_EQ(printed(), "*** ERROR in Rotten_DP_Arr ***\nRotten number for index  : 3\n");
}

TEST_F(NumberUtilities, BlendWithFactor) {
  const R b = {10, 20};
  struct Case {
    double x;
    R want;
  } const cases[] = {{0.0, {10, 20}}, {1.0, {2, 4}}, {0.25, {8, 16}}};
  for (const Case& c : cases) {
    R a = {2, 4};
    I buf = message_buffer();
    int ierr = 0;
    MSC_0030(a.data(), b.data(), c.x, 2, buf.data(), ierr);
    EXPECT_EQ(a, c.want) << c.x;
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(buf[2], 0);
  }
  for (double x : {1.2, -0.1, kNaN}) {
    R a = {2, 4};
    I buf = message_buffer();
    int ierr = -5;
    MSC_0030(a.data(), b.data(), x, 2, buf.data(), ierr);
    EXPECT_EQ(a, (R{2, 4})) << x;
    EXPECT_EQ(ierr, -1);
    EXPECT_EQ(held_text(buf),
              "*** ERROR IN MSC_0030         ***\n*** Illegal Syrup Value       ***");
  }
}

TEST_F(NumberUtilities, WholeNumbersOfRecords) {
  R w(10, 0.0);
  struct Case {
    double w8;
    int want;
  } const cases[] = {{0, 9}, {3, 15}, {2.5, 15}, {-2.5, 3}};
  for (const Case& c : cases) {
    w[7] = c.w8;
    EXPECT_EQ(LOASPW(w.data()), c.want) << c.w8;
  }
  R rec(6, 0.0);
  for (const Case& c : {Case{3, 3}, Case{2.5, 3}, Case{-2.5, -3}, Case{4.4, 4}}) {
    rec[5] = c.w8;
    EXPECT_EQ(NINTDP(rec.data()), c.want) << c.w8;
  }
}

TEST_F(NumberUtilities, PairOfSinglePrecisionRealsInOneWord) {
  double c = 0.0;
  double re = 1.5, im = -2.25;
  CPXPAR(c, re, im, 1);
  float parts[2];
  std::memcpy(parts, &c, sizeof parts);
  EXPECT_EQ(parts[0], 1.5f);  // real part first
  EXPECT_EQ(parts[1], -2.25f);

  re = 0.1;
  im = 12007.0;
  CPXPAR(c, re, im, 1);
  double r2 = 0.0, i2 = 0.0;
  CPXPAR(c, r2, i2, 2);
  EXPECT_EQ(r2, sp(0.1));
  EXPECT_EQ(i2, 12007.0);

  const double kept = c;
  double r3 = 7.0, i3 = 8.0;
  CPXPAR(c, r3, i3, 3);
  EXPECT_EQ(std::memcmp(&c, &kept, sizeof c), 0);
  EXPECT_EQ(r3, 7.0);
  EXPECT_EQ(i3, 8.0);
}

TEST_F(NumberUtilities, AnnulusArea) {
  EXPECT_DOUBLE_EQ(ANNARE(2.0, 1.0), 2.3561925);
  EXPECT_EQ(ANNARE(1.0, 1.0), 0.0);
  EXPECT_EQ(ANNARE(1.0, 2.0), 0.0);
}

}  // namespace
}  // namespace zanto
