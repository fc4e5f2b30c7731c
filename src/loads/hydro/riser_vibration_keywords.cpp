// Riser vibration input and the mode-shape signs of the beams.
#include "loads/hydro/riser_vibration_keywords.h"

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "base/error_reporter.h"
#include "base/views.h"
#include "data/named_parameters.h"
#include "input/keyword_records.h"
#include "input/record_processing.h"
#include "numerics/number_utilities.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

// A unit of zero or less silences the message.
void say_riser_vibration(int unit, std::string_view text) {
  if (unit > 0) unit_write_line(unit, text);
}

// The two mode tables, (elevation, value) pairs from the lowest point up.
struct VorpaModeTables {
  // Index 0 holds kind 1 and index 1 holds kind 2; elevations stand at even places, values at odd
  // ones.
  std::vector<double> kind[2];
};

// The one instance lives as long as the program, so its contents carry over from call to call
// until Pro_VorpaKey clears them.
VorpaModeTables& vorpa_mode_tables() {
  static VorpaModeTables t;
  return t;
}

}  // namespace

void Loai05c(int nel, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
             const std::int32_t* meltyp, const double* tcoord, double* blocks, double mode,
             const double* table1, int n1, int n2, int /*capacity*/, int lpu, int& ierr) {
  // The order of the tests sets the priority: table points win over any mode number. A mode from 0
  // to 0.01 falls through to 4, where s stays 0 and every sign becomes +1.
  const int how = n1 + n2 >= 1 ? 1 : mode > 0.01 ? 2 : mode < 0.0 ? 3 : 4;
  // A negative mode leaves the sign words as they are, and returns before the search that would
  // fail on a model without beams.
  if (how == 3) return;
  auto mp = v1(mpmnpc);
  auto nodes = v1(mnpc);
  auto typ = v1(meltyp);
  auto xyz = m1(tcoord, 3);
  // The highest and lowest end node of all beams: the riser's ends.
  int top = 0, bottom = 0;
  // The bounds assume elevations between -1e6 and 1e6. Node 0 remains as the mark that no beam was
  // found.
  double ztop = -1e6, zbottom = 1e6;
  for (int e = 1; e <= nel; ++e) {
    if (typ(e) != 15) continue;
    for (int end = 0; end < 2; ++end) {
      const int node = nodes(mp(e) + end);
      const double z = xyz(3, node);
      if (z > ztop) ztop = z, top = node;
      if (z < zbottom) zbottom = z, bottom = node;
    }
  }
  if (top == 0 || bottom == 0) {
    say_riser_vibration(lpu, error_in_line("Loai05c"));
    ierr -= 1;
    return;
  }
  auto distance = [&](int a, int b) {
    double s = 0.0;
    for (int k = 1; k <= 3; ++k) s += (xyz(k, a) - xyz(k, b)) * (xyz(k, a) - xyz(k, b));
    return std::sqrt(s);
  };
  // The straight distance between the two end nodes, not the length along the riser.
  const double length = distance(top, bottom);
  // The distance over which the sine below runs through one full turn. For mode 2 and a length of
  // 100 it is 100: a node 25 from the top gives sin(90 degrees) and +1, one at 75 gives sin(270
  // degrees) and -1.
  const double half_wave = how == 2 ? 2.0 * length / mode : 0.0;
  for (int e = 1; e <= nel; ++e) {
    if (typ(e) != 15) continue;
    double* block = blocks + 30 * static_cast<std::int64_t>(e - 1);
    for (int end = 0; end < 2; ++end) {
      const int node = nodes(mp(e) + end);
      double s = 0.0;
      if (how == 1) {
        const double v = XYINTP(xyz(3, node), table1, n1);
        // A table value of zero or less leaves s at 0, which ends as +1 below.
        if (v > 0.0) s = std::sin(v);
      } else if (how == 2) {
        s = std::sin(6.28319 * distance(node, top) / half_wave);
      }
      // Only the sign is kept. The threshold avoids dividing by zero where the shape vanishes, as
      // at the top node with distance 0, and gives +1 there. Indices 16 and 26 are the words of
      // the first and second node.
      block[end == 0 ? 16 : 26] = std::fabs(s) >= 1e-10 ? s / std::fabs(s) : 1.0;
    }
  }
}

// Acts on the first wave record only. If there is none or it has another load type, it returns
// with ierr unchanged, so the call can be made for any model.
void Loai05b(double* walopr, const std::int32_t* mstru, int nel, const std::int32_t* mnpc,
             const std::int32_t* mpmnpc, const std::int32_t* meltyp, const double* table1, int n1,
             int n2, int capacity, const double* tcoord, int lpu, int& ierr) {
  if (walopr == nullptr || nint(walopr[0]) != 5) return;
  int st = 0;
  const double mode = GTTSTR(mstru, "VIVMODE", lpu, st);
  if (st == 0) {
    const int j = LOASPW(walopr);
    // The element blocks start at the offset kept in item j + 3 (offset o
    // names item j + o - 1).
    const int o3 = nint(walopr[j + 3 - 1]);
    // Both j and the offset count from 1, so two is taken off for the pointer. With j = 101 and an
    // offset of 21 the blocks begin at item 121, which is index 120.
    Loai05c(nel, mnpc, mpmnpc, meltyp, tcoord, walopr + (j + o3 - 2), mode, table1, n1, n2,
            capacity, lpu, st);
  }
  // Covers a failed read of VIVMODE as well as a failure in Loai05c.
  if (st != 0) {
    say_riser_vibration(lpu, error_in_line("Loai05b"));
    ierr -= 1;
  }
}

// The steps depend on each other: VORPAKEY stores VIVMODE and VQZTENS, the mode tables come next,
// the signs need both the mode and the tables, and the VORPADAT defaults need VQZTENS. An error
// stops the rest, but parameters already stored stay in MSTRU.
void Pro_VorpaKey(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                  double* walopr, const double* tcoord, int nel, const std::int32_t* mnpc,
                  const std::int32_t* mpmnpc, const std::int32_t* meltyp, std::int32_t* mstru,
                  int lpu, int& ierr) {
  const int lto = kUnitTerminalOut;
  auto fail = [&]() {
    say_riser_vibration(lpu, error_in_line("Pro_VorpaKey"));
    // Set to -1 rather than counted down, unlike in Loai05b and Loai05c.
    ierr = -1;
  };
  auto refuse = [&](std::string_view kw, std::string_view reason, std::int64_t v) {
    fail();
    say_riser_vibration(lpu, star_read_line(kw));
    say_riser_vibration(lpu, int_line(reason, v));
  };
  auto records = [&](std::string_view kw) { return records_of(keyword_slot(kw), ifirst, ilast, rwa); };
  int st = 0;
  if (InputRecord r = records("VORPAKEY").first(); r.pos != 0) {
    const int n = r.n();
    if (n < 1) return refuse("VORPAKEY", "   Too few parameters given      : ", n);
    static constexpr std::string_view kReal[8] = {"VQZCASE", "VQZPROB", "VQZTENS", "VQZCUVEL",
                                                  "VQZCUDIR", "VQZFLAMP", "VQZFLPER", "VQZFLDIR"};
    // A short record sets only the values it has; the other names keep what MSTRU already holds.
    for (int i = 1; i <= 8 && i <= n; ++i) PTTSTR(mstru, kReal[i - 1], r.v(i), lpu, st);
    if (n >= 9) PTSTRU(mstru, "iVqzDamp", r.iv(9), lpu, st);
    // Defaults are written first and overwritten when the record is long enough, so a shorter
    // record resets these parameters instead of keeping old values.
    PTTSTR(mstru, "VQZAODCF", 1.0, lpu, st);
    PTTSTR(mstru, "VQZAODIL", 0.3, lpu, st);
    if (n >= 10) PTTSTR(mstru, "VQZAODCF", r.v(10), lpu, st);
    if (n >= 11) PTTSTR(mstru, "VQZAODIL", r.v(11), lpu, st);
    if (n >= 12) PTSTRU(mstru, "iVqzFilt", r.iv(12), lpu, st);
    PTTSTR(mstru, "VIVDRAG", 1.0, lpu, st);
    PTTSTR(mstru, "VIVMODE", 0.0, lpu, st);
    if (n >= 13) PTTSTR(mstru, "VIVDRAG", r.v(13), lpu, st);
    if (n >= 14) PTTSTR(mstru, "VIVMODE", r.v(14), lpu, st);
    // Read back from MSTRU, since a record of fewer than 12 values did not set the filter here.
    const int filt = GTSTRU(mstru, "iVqzFilt", lpu, st);
    const double period = GTTSTR(mstru, "VQZFLPER", lpu, st);
    // A period of 5 gives a cut-off of 10 / 5 = 2. The lower bound on the period keeps the
    // division away from zero.
    if (filt == 2 && period > 0.001) PTTSTR(mstru, "VqzCutFq", 10.0 / period, lpu, st);
    // Must follow the cut-off above, because the moving average overrides it with 0.
    if (GTSTRU(mstru, "nMovAvg", lpu, st) > 0) {
      say_riser_vibration(lto, " LowPass Filtering Switched Off ");
      PTTSTR(mstru, "VqzCutFq", 0.0, lpu, st);
    }
    if (st != 0) return fail();
  }
  VorpaModeTables& tables = vorpa_mode_tables();
  // Cleared even when no VORPAMOD record follows, so that tables of an earlier call do not decide
  // the signs.
  tables.kind[0].clear();
  tables.kind[1].clear();
  for (InputRecord r : records("VORPAMOD")) {
    const int n = r.n();
    // Five values are the kind and two pairs, the least that can be interpolated.
    if (n < 5) return refuse("VORPAMOD", "   Too few parameters given      : ", n);
    const int kind = r.iv(1);
    // An unpaired last value is ignored: six values give (6 - 1) / 2 = 2 pairs.
    const int pairs = (n - 1) / 2;
    // Only kinds 1 and 2 have a table, each of at most 999 points.
    if (kind != 1 && kind != 2) return refuse("VORPAMOD", "   Illegal mode table kind      : ", kind);
    if (pairs > kVorpaModePoints) {
      return refuse("VORPAMOD", "   Number of points exceeds max of  : ", kVorpaModePoints);
    }
    std::vector<double>& t = tables.kind[kind - 1];
    // A later record of the same kind replaces the earlier table instead of adding to it.
    t.assign(2 * static_cast<std::size_t>(pairs), 0.0);
    for (int p = 1; p <= pairs; ++p) {
      const int q = pairs - p;  // the last pair given is the lowest
      // With three pairs the first one, values 2 and 3, goes to places 4 and 5, and the last,
      // values 6 and 7, to places 0 and 1.
      t[2 * q] = r.v(2 * p);
      t[2 * q + 1] = r.v(2 * p + 1);
    }
  }
  for (const std::vector<double>& t : tables.kind) {
    for (std::size_t p = 0; p + 1 < t.size(); p += 2) {
      say_riser_vibration(lto, Edit().e(t[p], 14, 5).e(t[p + 1], 14, 5).str());
    }
  }
  const int n1 = static_cast<int>(tables.kind[0].size() / 2);
  const int n2 = static_cast<int>(tables.kind[1].size() / 2);
  int sst = 0;
  // Runs with or without a VORPAKEY record, using the VIVMODE that MSTRU holds. Only the kind 1
  // table is handed on; kind 2 enters by its number of points.
  Loai05b(walopr, mstru, nel, mnpc, mpmnpc, meltyp, tables.kind[0].data(), n1, n2,
          kVorpaModePoints, tcoord, lpu, sst);
  if (sst != 0) return fail();
  // Strakes and tensions: their defaults (no strakes, both tensions VQZTENS)
  // stand unless the first VORPADAT record sets them.
  int strake = 0;
  const double tens = GTTSTR(mstru, "VQZTENS", lpu, st);
  double tens1 = tens, tens2 = tens;
  if (InputRecord r = records("VORPADAT").first(); r.pos != 0) {
    const int n = r.n();
    if (n < 1) return refuse("VORPADAT", "   Too few parameters given      : ", n);
    // The first value selects the meaning: 1 for tensions, 2 for strakes. As only one record is
    // read, it sets one or the other. A tension record with two values changes VqzTens1 and leaves
    // VqzTens2 at VQZTENS.
    if (r.iv(1) == 1) {
      if (n >= 2) tens1 = r.v(2);
      if (n >= 3) tens2 = r.v(3);
    } else if (r.iv(1) == 2 && n >= 2) {
      strake = r.iv(2);
    }
  }
  // Written on every pass that gets this far, so without a VORPADAT record an earlier strake
  // setting goes back to 0.
  PTSTRU(mstru, "iStrake", strake, lpu, st);
  PTTSTR(mstru, "VqzTens1", tens1, lpu, st);
  PTTSTR(mstru, "VqzTens2", tens2, lpu, st);
  if (st != 0) return fail();
}

}  // namespace zanto
