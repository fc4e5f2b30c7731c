#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "data/views.h"
#include "driver/message_store.h"
#include "input/model/arbitrary_section.h"
#include "input/small_utilities.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using I = std::vector<std::int32_t>;
using R = std::vector<double>;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Captures what the routines print on the terminal unit 6.
class SmallUtilities : public TerminalTest {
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

// Five elements over nodes 1..6: (1 2) (2 3) (2 4 5) () (6 6); node 2 is held
// by three elements, node 6 twice by element 5, element 4 has no node.
const I kMp = {1, 3, 5, 8, 8, 10};
const I kL = {1, 2, 2, 3, 2, 4, 5, 6, 6};
const I kTypes = {15, 15, 9, 15, 18};

// ---------------------------------------------------------------- pointer lists

TEST_F(SmallUtilities, SegmentEntryAndAddress) {
  struct Case {
    int i, j;
    std::int32_t want;
  } const cases[] = {{1, 1, 1}, {1, 2, 2}, {3, 2, 4}, {5, 2, 6}, {0, 1, 0}, {1, 0, 0}, {-1, 1, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(SEGVAL(c.i, c.j, kMp.data(), kL.data()), c.want) << c.i << "," << c.j;
  }

  int iwpos = 0, ipos = 0;
  SEGADR(3, kMp.data(), 2, iwpos, ipos);
  EXPECT_EQ(ipos, 6);
  EXPECT_EQ(iwpos, 11);  // the double at position 6 covers words 11 and 12
}

TEST_F(SmallUtilities, PlaceOfValueInSegment) {
  struct Case {
    int i, v, want;
  } const cases[] = {
      {3, 4, 2}, {3, 2, 1}, {5, 6, 1},  // first of two equal entries
      {4, 2, 0},                        // empty segment
      {1, 9, 0},                        // absent
      {0, 2, 0}, {1, 0, 0}, {1, -1, 0}, // i or v not positive
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IPOSSG(c.i, c.v, kL.data(), kMp.data()), c.want) << c.i << "," << c.v;
  }
}

TEST_F(SmallUtilities, OccurrencesOverSegments) {
  struct Case {
    int v, n, want;
  } const cases[] = {
      {2, 5, 3},  // a node listed by three elements
      {6, 5, 2}, {2, 1, 1}, {2, 4, 3}, {7, 5, 0}, {2, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NOCCSG(c.v, c.n, kL.data(), kMp.data()), c.want) << c.v << "," << c.n;
  }
  const I empty_mp = {1, 1};
  EXPECT_EQ(NOCCSG(0, 1, kL.data(), empty_mp.data()), 0);
}

TEST_F(SmallUtilities, SegmentsHoldingValue) {
  struct Case {
    int v;
    bool typed;
    I want;
  } const cases[] = {
      {2, false, {1, 2, 3}},
      {6, false, {5, 5}},  // once per entry
      {7, false, {}},
      {2, true, {1, 2}},   // element 3 is of another type
      {6, true, {}},
  };
  for (const Case& c : cases) {
    I list(10, -9);
    int count = -1;
    if (c.typed) {
      ELMOFT(c.v, 5, kL.data(), kMp.data(), count, list.data(), kTypes.data(), 15);
    } else {
      ELMOFN(c.v, 5, kL.data(), kMp.data(), count, list.data());
    }
    ASSERT_EQ(count, static_cast<int>(c.want.size())) << c.v;
    EXPECT_EQ(I(list.begin(), list.begin() + count), c.want) << c.v;
  }
}

TEST_F(SmallUtilities, NodalValuesOfAnElement) {
  R nodal;  // two values per node p: 10p, 10p+1
  for (int p = 1; p <= 6; ++p) {
    nodal.push_back(10.0 * p);
    nodal.push_back(10.0 * p + 1);
  }
  R elem(6, -1.0);
  int ierr = 0;
  NODVAL(3, kL.data(), kMp.data(), nodal.data(), elem.data(), 2, 6, ierr);
  EXPECT_EQ(elem, (R{20, 21, 40, 41, 50, 51}));
  EXPECT_EQ(ierr, 0);

  const R before = elem;
  ierr = -2;
  NODVAL(0, kL.data(), kMp.data(), nodal.data(), elem.data(), 2, 6, ierr);
  EXPECT_EQ(ierr, -3);
  EXPECT_EQ(elem, before);
  EXPECT_EQ(printed(), "\n\n * ERROR   IN ROUTINE NODVAL *\n");
}

TEST_F(SmallUtilities, PositionInIntegerList) {
  struct Case {
    int value;
    I list;
    int n, want;
  } const cases[] = {
      {7, {3, 7, 7}, 3, 2}, {9, {3, 7, 7}, 3, 0}, {7, {3, 7, 7}, 1, 0},
      {3, {3}, 0, 0}, {3, {3}, -1, 0},
      {0, {5, 0, 0}, 3, 2},  // the first free entry of a list with a free tail
  };
  for (const Case& c : cases) EXPECT_EQ(IPOSIN(c.value, c.list.data(), c.n), c.want) << c.value;
}

// ---------------------------------------------------------------- ordering

TEST_F(SmallUtilities, SequenceAndRankPositions) {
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

TEST_F(SmallUtilities, SortIndexList) {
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

TEST_F(SmallUtilities, ReverseBlocks) {
  R a = {1, 2, 3, 4, 5, 6};
  R b(6, 0.0);
  REVBLK(a.data(), b.data(), 2, 3);
  EXPECT_EQ(a, (R{5, 6, 3, 4, 1, 2}));
  EXPECT_EQ(b, a);
}

// ---------------------------------------------------------------- numbers

TEST_F(SmallUtilities, Interpolation) {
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

TEST_F(SmallUtilities, PolynomialValue) {
  const R quad = {2, 1, 2, 3, 0};  // 1 + 2x + 3x^2
  EXPECT_EQ(POLVAL(quad.data(), 2.0), 17.0);
  EXPECT_EQ(POLVAL(quad.data(), 0.0), 1.0);
  EXPECT_EQ(POLVAL(R{0, 4, 0}.data(), 9.0), 4.0);
  EXPECT_EQ(POLVAL(R{-1, 4, 7}.data(), 9.0), 4.0);  // degree below 0: c0
  EXPECT_EQ(POLVAL(R{1.4, -1, 1, 0}.data(), 3.0), 2.0);  // degree held as a real, rounded
}

TEST_F(SmallUtilities, RootNearUpperEnd) {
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

TEST_F(SmallUtilities, RelativeEquality) {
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

TEST_F(SmallUtilities, BadNumbers) {
  struct Case {
    double x;
    int want;
  } const cases[] = {{1e100, -1}, {9.9e99, 0}, {-1e100, -1}, {-9.9e99, 0},
                     {kNaN, -1},  {kInf, -1},  {-kInf, -1},  {0.0, 0}};
  for (const Case& c : cases) EXPECT_EQ(BADNUM(c.x), c.want) << c.x;
}

TEST_F(SmallUtilities, RottenArrayStoresMessageAtFirstBadValue) {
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

TEST_F(SmallUtilities, BlendWithFactor) {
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

TEST_F(SmallUtilities, WholeNumbersOfRecords) {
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

TEST_F(SmallUtilities, PairOfSinglePrecisionRealsInOneWord) {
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

TEST_F(SmallUtilities, AnnulusArea) {
  EXPECT_DOUBLE_EQ(ANNARE(2.0, 1.0), 2.3561925);
  EXPECT_EQ(ANNARE(1.0, 1.0), 0.0);
  EXPECT_EQ(ANNARE(1.0, 2.0), 0.0);
}

// ---------------------------------------------------------------- messages

TEST_F(SmallUtilities, IllegalValueLines) {
  ERRVAL("PROCNO", "Illegal CNODE node-number", 17, kUnitTerminalOut);
  EXPECT_EQ(printed(),
            " *ERROR* in routine PROCNO\n"
            " Illegal CNODE node-number\n"
            " Illegal value     =        17\n");
  ERRVAL("GELMNT1", "x", -123456789, kUnitTerminalOut);  // name cut to 6
  ERRVAL("AB", "y", 2147483647, kUnitTerminalOut);        // name padded to 6
  EXPECT_EQ(printed(),
            " *ERROR* in routine GELMNT\n x\n Illegal value     =-123456789\n"
            " *ERROR* in routine AB    \n y\n Illegal value     =2147483647\n");
}

// ---------------------------------------------------------------- digit codes

TEST_F(SmallUtilities, DigitSplittingAndJoining) {
  struct Case {
    int value, nd, nd_after;
    I digits;
  } const cases[] = {
      {1035, 6, 6, {0, 0, 1, 0, 3, 5}},
      {1035, 0, 6, {0, 0, 1, 0, 3, 5}},      // nd <= 0 taken as 6
      {1234, 2, 2, {123, 4}},                // a larger value: leading part first
      {-35, 3, 3, {0, 0, 0}},                // negative: zeros
      {2147483647, 11, 10, {2, 1, 4, 7, 4, 8, 3, 6, 4, 7}},  // nd > 10 taken as 10
  };
  for (const Case& c : cases) {
    I d(10, -9);
    int value = c.value, nd = c.nd;
    IDIGIT(d.data(), value, 2, nd);
    EXPECT_EQ(nd, c.nd_after) << c.value;
    EXPECT_EQ(I(d.begin(), d.begin() + nd), c.digits) << c.value;
    EXPECT_EQ(value, c.value);
  }

  I d = {0, 0, 1, 0, 3, 5};
  int value = -1, nd = 6;
  IDIGIT(d.data(), value, 1, nd);
  EXPECT_EQ(value, 1035);

  I untouched = {4, 4};
  value = 99;
  nd = 2;
  IDIGIT(untouched.data(), value, 3, nd);
  EXPECT_EQ(untouched, (I{4, 4}));
  EXPECT_EQ(value, 99);
}

TEST_F(SmallUtilities, DegreeOfFreedomList) {
  struct Case {
    int code, count;
    I list;
  } const cases[] = {
      {1035, 3, {1, 3, 5, 0, 0, 0}},
      {0, 0, {0, 0, 0, 0, 0, 0}},
      {123456, 6, {1, 2, 3, 4, 5, 6}},
      {100001, 2, {1, 1, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    I list(6, -9);
    int count = -1, ierr = 0;
    DOFLST(c.code, count, list.data(), 6, ierr);
    EXPECT_EQ(count, c.count) << c.code;
    EXPECT_EQ(list, c.list) << c.code;
    EXPECT_EQ(ierr, 0);
  }
}

TEST_F(SmallUtilities, StepIntervalTest) {
  struct Case {
    int interval, step, a, mode, force, b, want;
  } const cases[] = {
      {5, 10, 0, 0, 0, 0, 1},  {5, 11, 0, 0, 0, 0, 0},
      {0, 10, 0, 0, 0, 0, 0},  {0, 10, 0, 0, 1, 0, 1},  {0, 10, 0, 0, 2, 0, 0},
      {-10, 20, 1, 0, 0, 2, 1}, {-10, 15, 1, 0, 0, 2, 0},
      {-10, 15, 1, 7, 0, 2, 1},  // scaled step
      {-10, 15, 3, 0, 0, 3, 1},  // last step of the entry
      {5, 11, 0, 0, 1, 0, 1},
  };
  for (const Case& c : cases) {
    int hit = -1;
    STPHIT(c.interval, hit, c.step, c.a, c.mode, c.force, c.b);
    EXPECT_EQ(hit, c.want) << c.interval << " step " << c.step;
  }
}

// ---------------------------------------------------------------- cross sections

// Long-form record of an arbitrary section: npt points, nseg segments.
R long_form(const R& points, const R& thick, const I& pairs) {
  R rec(2 + points.size() + thick.size() + pairs.size() + 4, -3.0);
  int npt = static_cast<int>(points.size() / 2), nseg = static_cast<int>(thick.size());
  R p = points, t = thick;
  I ip = pairs;
  ARBGEO(rec.data(), p.data(), t.data(), ip.data(), npt, nseg, 1);
  return rec;
}

TEST_F(SmallUtilities, ArbitrarySectionRecordRoundTrips) {
  const R points = {0, 0, 2, 0, 2, 1};
  const R thick = {0.1, 0.2};
  const I pairs = {1, 2, 2, 3};
  const R rec = long_form(points, thick, pairs);
  EXPECT_EQ(R(rec.begin(), rec.begin() + 14), (R{3, 2, 0, 0, 2, 0, 2, 1, 0.1, 0.2, 1, 2, 2, 3}));
  EXPECT_EQ(rec[14], -3.0);  // nothing written past the section

  // The compact form: one pair of single-precision reals per value.
  R compact(12, 0.0);
  {
    R p = {0, 0, 2, 0, 2, 1.1, 5, 5};
    R t = {0.1, 0.2, 0.3, 0.4};
    I ip = {1, 2, 2, 3, 3, 4, 12, 7};
    int npt = 4, nseg = 4;
    ARBCPX(compact.data(), p.data(), t.data(), ip.data(), npt, nseg, 1);
  }
  R p(20, -1), t(10, -1);
  I ip(20, -1);
  int npt = -1, nseg = -1;
  ARBGEO(const_cast<double*>(rec.data()), p.data(), t.data(), ip.data(), npt, nseg, 2);
  EXPECT_EQ(npt, 3);
  EXPECT_EQ(nseg, 2);
  EXPECT_EQ(R(p.begin(), p.begin() + 6), points);
  EXPECT_EQ(R(t.begin(), t.begin() + 2), thick);
  EXPECT_EQ(I(ip.begin(), ip.begin() + 4), pairs);

  // A first value that is no count in 1..200 is read as the compact form.
  ARBGEO(compact.data(), p.data(), t.data(), ip.data(), npt, nseg, 2);
  EXPECT_EQ(npt, 4);
  EXPECT_EQ(nseg, 4);
  EXPECT_EQ(R(p.begin(), p.begin() + 8), (R{0, 0, 2, 0, 2, sp(1.1), 5, 5}));
  EXPECT_EQ(R(t.begin(), t.begin() + 4), (R{sp(0.1), sp(0.2), sp(0.3), sp(0.4)}));
  EXPECT_EQ(I(ip.begin(), ip.begin() + 8), (I{1, 2, 2, 3, 3, 4, 12, 7}));

  // Other modes do nothing.
  npt = -1;
  R r2 = rec;
  ARBGEO(r2.data(), p.data(), t.data(), ip.data(), npt, nseg, 3);
  EXPECT_EQ(npt, -1);
  EXPECT_EQ(r2, rec);
}

TEST_F(SmallUtilities, OutlineExtents) {
  double w = 0, h = 0;
  const R rec = long_form({0, 0, 2, 0, 2, 1}, {0.1, 0.2}, {1, 2, 2, 3});
  SECBOX(rec.data(), w, h);
  EXPECT_EQ(w, 2.0);
  EXPECT_EQ(h, 1.0);

  // No points: the start values remain.
  SECBOX(R(10, 0.0).data(), w, h);
  EXPECT_EQ(w, -2e20);
  EXPECT_EQ(h, -2e20);

  // An outline of 150 points counts every point.
  R pts;
  for (int i = 0; i < 150; ++i) {
    pts.push_back(i);
    pts.push_back(-0.5 * i);
  }
  SECBOX(long_form(pts, {0.1}, {1, 150}).data(), w, h);
  EXPECT_EQ(w, 149.0);
  EXPECT_EQ(h, 74.5);

  // A compact-looking record with impossible counts unpacks as no points.
  R bad(4, 0.0);
  double n1 = 5000, n2 = 4;
  CPXPAR(bad[0], n1, n2, 1);
  SECBOX(bad.data(), w, h);
  EXPECT_EQ(w, -2e20);
}

TEST_F(SmallUtilities, CharacteristicSize) {
  R arb = long_form({0, 0, 3, 0, 3, 1}, {0.1}, {1, 2});
  arb.resize(20, 0.0);
  struct Case {
    R g;
    int type;
    double want;
  } const cases[] = {
      {{0, 1.0, 0, 0, 0, 0.5}, 1, 0.75},   // tapered pipe: mean diameter
      {{0, 1.0, 0, 0, 0, 0.0}, 1, 1.0},
      {{0, 1.0, 0, 0, 0, 1e-6}, 1, 1.0},   // not above 1e-6
      {{1, 0, 3, 0, 2, 0}, 2, 3.0},
      {{1, 0, 9, 0, 4, 0}, 3, 4.0},
      {{4 * sp(3.14), 0, 0, 0, 0, 0}, 4, 10.0},  // divisor is 3.14 in single precision
      {{1, 2, 0, 0, 2.5, 0}, 5, 3.0},
      {{1, 2, 0, 0, 4.0, 0}, 5, 4.0},
      {arb, 9, 3.0},
      {{0, 1.5, 0, 0, 0, 0}, 21, 1.5},
      {{0, 1.5, 0, 0, 0, 0}, 7, -9.9999e23},
  };
  for (const Case& c : cases) EXPECT_EQ(GEODIA(c.g.data(), c.type), c.want) << "type " << c.type;
}

TEST_F(SmallUtilities, SmallestSectionDimension) {
  // Records of 5 reals; the taken word is 3 (type 1), 4 (types 2, 3), 1 (type 10).
  const R recs = {9, 9, 0.5, 9, 9,    // type 1
                  9, 9, 9, 0.3, 9,    // type 2
                  0.01, 0.01, 0.01, 0.01, 0.01,  // type 7: takes no part
                  0.4, 9, 9, 9, 9};   // type 10
  const I types = {1, 2, 7, 10};
  EXPECT_EQ(GEOMIN(types.data(), recs.data(), 4, 5), 0.3);
  EXPECT_EQ(GEOMIN(types.data(), recs.data(), 1, 5), 0.5);
  EXPECT_EQ(GEOMIN(I{7}.data(), recs.data(), 1, 5), 1e20);
  EXPECT_EQ(GEOMIN(types.data(), recs.data(), 0, 5), 1e20);
  EXPECT_EQ(GEOMIN(I{10}.data(), R{0, 1}.data(), 1, 2), 1e-10);
}

TEST_F(SmallUtilities, PointsInsideBox) {
  const R pts = {1, 1, 1, 2, 2, 2, 2.0001, 1, 1, -0.5, 1, 1, 0, 0, 0};
  struct Case {
    R box;
    int want;
  } const cases[] = {
      {{1, 0, 0, 0, 2, 2, 2}, 3},   // faces belong to the box
      {{-1, 2, 2, 2, 0, 0, 0}, 3},  // corners in either order
      {{2, 0, 0, 0, 2, 2, 2}, 0},   // not a box
      {{0, 0, 0, 0, 2, 2, 2}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(NINBOX(c.box.data(), pts.data(), 5), c.want) << c.box[0];
}

TEST_F(SmallUtilities, MemberAlignment) {
  // Nodes 1 (0,0,0), 2 (1,0,0), 3 (2,0,0), 4 (1,1,0). Elements: 1 = (1 2),
  // 2 = (2 3) in line with 1, 3 = (2 4) at a right angle, 4 = (3 2) in line,
  // listed the other way round, 5 = (2 3) not a beam.
  const R xyz = {0, 0, 0, 1, 0, 0, 2, 0, 0, 1, 1, 0};
  const I mp = {1, 3, 5, 7, 9, 11};
  const I nodes = {1, 2, 2, 3, 2, 4, 3, 2, 2, 3};
  const I types = {15, 15, 15, 15, 9};
  I ecc_of(10, 0);
  const R ecc = {1, 0, 0};  // one offset entry
  struct Case {
    int e1, e2;
    double tol;
    int want;
  } const cases[] = {
      {1, 2, 0.998, -1},  // end to end on a line: ratio 1
      {2, 1, 0.998, -1},
      {1, 4, 0.998, -1},
      {1, 3, 0.998, 0},   // ratio sqrt(2)/2
      {1, 3, 0.7, -1},
      {1, 1, 0.0, 0},     // the same far node
      {1, 5, 0.0, 0},     // not both beams
      {0, 1, 0.0, 0},
  };
  for (const Case& c : cases) {
    int ierr = 0;
    EXPECT_EQ(MEMGAP(c.e1, c.e2, nodes.data(), mp.data(), types.data(), ecc_of.data(), xyz.data(),
                     ecc.data(), 3, c.tol, 6, ierr),
              c.want)
        << c.e1 << "," << c.e2 << " tol " << c.tol;
    EXPECT_EQ(ierr, 0);
  }
  // With an offset of 1 at node 3 of element 2 its length is 2: the ratio
  // becomes 2/3, and the distance is still taken between the nodes.
  ecc_of[3] = 1;
  int ierr = 0;
  EXPECT_EQ(MEMGAP(1, 2, nodes.data(), mp.data(), types.data(), ecc_of.data(), xyz.data(),
                   ecc.data(), 3, 0.998, 6, ierr),
            0);
  EXPECT_EQ(MEMGAP(1, 2, nodes.data(), mp.data(), types.data(), ecc_of.data(), xyz.data(),
                   ecc.data(), 3, 0.6, 6, ierr),
            -1);
  EXPECT_EQ(printed(), "");
}

}  // namespace
}  // namespace zanto
