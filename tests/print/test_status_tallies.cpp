// The element lists of the status report: each element once, at its first
// step; a full list takes no more; the event type and position rules.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/units.h"
#include "print/status_tallies.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

constexpr int kStatusTalliesMxSta1 = 10;
constexpr int kMxElRe = 13;

class StatusTallies : public TerminalTest {
 protected:
  // nel elements, external numbers 101.., all beams but element 2 (a spring);
  // interaction values -0.5 at all three places.
  void model(int nel, int mxsta2 = 10) {
    nel_ = nel;
    mxsta2_ = mxsta2;
    melex_.resize(nel);
    meltyp_.assign(nel, 15);
    if (nel >= 2) meltyp_[1] = 18;
    relpa_.assign(kMxElRe * nel, -0.5);
    slice_.assign(kStatusTalliesMxSta1 * mxsta2, 0.0);
    for (int el = 1; el <= nel; ++el) melex_[el - 1] = 100 + el;
  }
  double* fb(int el) { return relpa_.data() + kMxElRe * (el - 1) + 10; }  // values 11-13
  double entry(int k, int v) const { return slice_[kStatusTalliesMxSta1 * (k - 1) + v - 1]; }
  // Runs a tally (3 yield, 4 hinge, 5 fracture) on events (external, position, type).
  int tally(int which, const std::vector<std::int32_t>& events, int istep) {
    int ierr = 0;
    const int nev = static_cast<int>(events.size() / 3);
    auto* f = which == 3 ? STAT03 : which == 4 ? STAT04 : STAT05;
    f(nev, events.data(), melex_.data(), nel_, meltyp_.data(), relpa_.data(), kMxElRe,
      slice_.data(), kStatusTalliesMxSta1, mxsta2_, istep, kUnitTerminalOut, ierr);
    return ierr;
  }
  int nel_ = 0, mxsta2_ = 10;
  std::vector<std::int32_t> melex_, meltyp_;
  std::vector<double> relpa_, slice_;
};

TEST_F(StatusTallies, YieldListedOnceAtItsFirstStep) {
  model(3);
  fb(1)[0] = -0.25;
  EXPECT_EQ(tally(3, {101, 1, 5}, 3), 0);
  fb(1)[0] = 0.0;
  EXPECT_EQ(tally(3, {101, 1, 5, 103, 5, 5}, 7), 0);
  // Element 1 at step 3 with utilisation 0.75 at the first node; element 3
  // (position 5, off the element's places) with utilisation 0.
  EXPECT_EQ(entry(1, 1), 1);
  EXPECT_EQ(entry(1, 2), 3);
  EXPECT_EQ(entry(1, 3), 0.75);
  EXPECT_EQ(entry(1, 4), 1);
  EXPECT_EQ(entry(2, 1), 3);
  EXPECT_EQ(entry(2, 2), 7);
  EXPECT_EQ(entry(2, 3), 0.0);
  EXPECT_EQ(entry(2, 4), 5);
  EXPECT_EQ(entry(3, 1), 0);
}

TEST_F(StatusTallies, FullListTakesNoMoreElements) {
  model(12);
  std::vector<std::int32_t> events;
  for (int el : {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}) events.insert(events.end(), {100 + el, 3, 5});
  EXPECT_EQ(tally(3, events, 1), 0);
  for (int k = 1; k <= 10; ++k) EXPECT_NE(entry(k, 1), 12) << k;
  EXPECT_EQ(entry(10, 1), 11);
}

TEST_F(StatusTallies, EventTypeRules) {
  struct Case {
    const char* what;
    int which;
    std::vector<std::int32_t> events;
    int ierr;
    std::vector<int> listed;  // elements in entry order
    std::string printed;
  };
  const Case cases[] = {
      {"yield skips springs and unknown elements", 3, {102, 1, 5, 999, 1, 5, 103, 2, 5}, 0,
       {3}, ""},
      {"yield ignores other event types", 3, {101, 1, 1, 103, 1, 6}, 0, {}, ""},
      {"a hinge off the element's places ends the step's hinge tally", 4,
       {101, 1, 1, 103, 5, 1, 102, 1, 1}, 0, {1}, ""},
      {"hinges of any element type", 4, {102, 3, 1}, 0, {2}, ""},
      {"fracture off the places stores utilisation 0", 5, {103, 4, 6, 101, 2, 6}, 0, {3, 1},
       ""},
      {"unknown element in a hinge event", 4, {999, 1, 1, 101, 1, 1}, -1, {},
       "\n  *** ERROR IN STAT04 ***\n"},
      {"unknown element in a fracture event", 5, {101, 1, 6, 999, 1, 6}, -1, {1},
       "\n  *** ERROR IN STAT05 ***\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    model(3);
    EXPECT_EQ(tally(c.which, c.events, 2), c.ierr);
    for (std::size_t k = 0; k < 3; ++k) {
      const double want = k < c.listed.size() ? c.listed[k] : 0.0;
      EXPECT_EQ(entry(static_cast<int>(k) + 1, 1), want) << k;
    }
    EXPECT_EQ(printed(), c.printed);
  }
}

TEST_F(StatusTallies, UtilisationOfBeams) {
  struct Case {
    double f1, f2, fm;
    double threshold;
    bool listed;
    int position;
  };
  const Case cases[] = {
      {0.0, -0.5, -0.5, 0.0, true, 1},    // MXUTIL 1000: utilisation 1.0 is listed
      {-0.01, -0.5, -0.5, 0.0, false, 0},
      {-0.1, -0.2, -0.1, -0.2, true, 1},  // first node and midspan equal: first node
      {-0.3, -0.1, -0.2, -0.2, true, 2},
      {-0.3, -0.2, -0.1, -0.2, true, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.f1);
    model(2);
    fb(1)[0] = c.f1, fb(1)[1] = c.f2, fb(1)[2] = c.fm;
    fb(2)[0] = 0.5;  // a spring, never listed
    STAT02(2, meltyp_.data(), c.threshold, relpa_.data(), kMxElRe, slice_.data(),
           kStatusTalliesMxSta1, mxsta2_, 4);
    EXPECT_EQ(entry(1, 1), c.listed ? 1.0 : 0.0);
    if (c.listed) {
      EXPECT_EQ(entry(1, 2), 4);
      EXPECT_DOUBLE_EQ(entry(1, 3), std::max({c.f1, c.f2, c.fm}) + 1.0);
      EXPECT_EQ(entry(1, 4), c.position);
    }
    EXPECT_EQ(entry(2, 1), 0.0);
  }
}

}  // namespace
}  // namespace zanto
