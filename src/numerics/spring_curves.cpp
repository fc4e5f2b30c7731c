// Spring curves and their curve states (see spring_curves.h).
#include "numerics/spring_curves.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "base/views.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Far points lie this many times the last displacement beyond it.
constexpr double kCurveFar = 1.0e6;

// Puts the end of a scaled step just past the curve point.
const double kCurvePastPoint = sp(1.00001);

// Displacement (column 1 or 3) or force (2 or 4) of row r; row 0 is the
// origin.
double curve_cell(const double* tab, int r, int col) {
  // A row holds four consecutive words, the negative branch in columns 1 and 2 and the positive
  // one in 3 and 4. Row 3, column 4 is word tab[11].
  return r == 0 ? 0.0 : tab[4 * (r - 1) + (col - 1)];
}

// A start of unloading: -4.1, held in single precision.
bool curve_unload_start(double code) { return code > -4.12 && code < -4.08; }

void curve_lines(int lpu, std::string_view routine, std::string_view reason) {
  unit_write_line(lpu, "*** ERROR IN " + std::string(routine) + " ***");
  unit_write_line(lpu, reason);
  unit_write_line(lpu, "LEAVING " + std::string(routine));
}

// The curve reorganised into scratch, with its counts.
struct CurveScratch {
  // After SPREOR both counts include the far point of their branch, which is why the table has one
  // row more than the largest number of points.
  int nneg = 0, npos = 0;
  std::array<double, 4 * (kCurveMaxPoints + 1)> tab;
};

// Reorganises the curve into scratch; on failure writes the caller's lines.
bool curve_scratch(int np, const double* curve, CurveScratch& c, std::string_view caller, int lpu,
                   int& ierr) {
  c.tab.fill(0.0);
  // SPREOR sets ierr only when it fails, so ierr must be 0 on entry; a value left from an earlier
  // call would be taken for a failure here.
  SPREOR(np, c.nneg, c.npos, curve, c.tab.data(), lpu, ierr);
  if (ierr == 0) return true;
  curve_lines(lpu, caller, "ERROR RETURN FROM SPREOR");
  return false;
}

// Origin shift of a state record: word 2 when the code is negative.
double curve_shift(const double* state) { return nint(state[0]) < 0 ? state[1] : 0.0; }

// Displacement of row |r| of the branch of x's sign.
double curve_branch_disp(const double* tab, int r, double x) {
  // The row may come negated from Crv_FindSeg, hence the absolute value. A zero x reads the
  // positive branch.
  return curve_cell(tab, std::abs(r), x >= 0.0 ? 3 : 1);
}

}  // namespace

std::string spring_state_name(double code) {
  // Rounding folds the variants of a code together: -4.1 and -4.0 both give UNLOD, 3.1 gives
  // HYPER. The sign is dropped because it only tells whether the record carries an origin shift.
  switch (std::abs(nint(code))) {
    case 1:
      return "ELAST";
    case 2:
      return "PLAST";
    case 3:
      return "HYPER";
    case 4:
      return "UNLOD";
    default:
      return "     ";
  }
}

void SPREOR(int np, int& nneg, int& npos, const double* curve, double* tab, int lpu, int& ierr) {
  nneg = 0;
  npos = 0;
  // This must come before the points are gathered, since the local arrays hold at most
  // kCurveMaxPoints.
  if (np > kCurveMaxPoints) {
    unit_write_line(lpu, "*** ERROR IN SPREOR ***");
    unit_write_line(lpu, "LEAVING SPREOR");
    ierr = -1;
    return;
  }
  // Points away from the origin, in their given order (P, Delta).
  std::array<double, kCurveMaxPoints> p, d;
  int n = 0;
  for (int i = 0; i < np; ++i) {
    // A point at zero displacement is dropped because the origin is implied as row 0; keeping it
    // would create a segment of no length.
    if (std::abs(curve[2 * i + 1]) <= 1.0e-30) continue;
    p[n] = curve[2 * i];
    d[n] = curve[2 * i + 1];
    ++n;
  }
  for (int i = 0; i < n; ++i) {
    if (p[i] * d[i] < 0.0) {
      curve_lines(lpu, "SPREOR", "DISCRETE POINTS SPECIFIED IN 2. OR 4. QUADRANT");
      ierr = -1;
      return;
    }
  }
  while (nneg < n && d[nneg] <= 0.0) ++nneg;
  // The split counts the leading negative points only, so the curve must be given in ascending
  // displacement; whatever follows the first positive point goes to the positive branch.
  npos = n - nneg;
  std::fill(tab, tab + 4 * (std::max(np, 0) + 1), 0.0);
  const auto at = [tab](int r, int col) -> double& { return tab[4 * (r - 1) + (col - 1)]; };
  // The negative points are reversed so that row 1 lies nearest the origin on both branches.
  // Displacements -3, -1, 2 give -1, -3 in column 1 and 2 in column 3.
  for (int i = 1; i <= nneg; ++i) {
    at(i, 1) = d[nneg - i];
    at(i, 2) = p[nneg - i];
  }
  for (int i = 1; i <= npos; ++i) {
    at(i, 3) = d[nneg + i - 1];
    at(i, 4) = p[nneg + i - 1];
  }
  // The far point of a branch (columns c, c + 1) with n rows; the other
  // branch's first segment, mirrored, stands in for an empty one.
  const auto far = [&](int& rows, int c, int other) {
    if (rows == 0) {
      at(1, c) = -kCurveFar * at(1, other);
      at(1, c + 1) = -kCurveFar * at(1, other + 1);
    } else {
      // The far point continues the last segment. For last points at displacements 1 and 2 with
      // forces 10 and 12 the slope is 2, so the far point has displacement 2000002 and force
      // 4000012. With a single point the segment starts at the origin.
      const double dl = at(rows, c), pl = at(rows, c + 1);
      const double s = rows == 1 ? pl / dl : (pl - at(rows - 1, c + 1)) / (dl - at(rows - 1, c));
      at(rows + 1, c) = dl + kCurveFar * dl;
      at(rows + 1, c + 1) = pl + s * kCurveFar * dl;
    }
    ++rows;
  };
  // Either call may read row 1 of the other branch. A branch that has points gets its far point in
  // a later row, so its row 1 is still the first given point when the other branch needs it.
  far(nneg, 1, 3);
  far(npos, 3, 1);
}

void Crv_FindSeg(int npos, int nneg, const double* tab, double x, int& ilow, int& ihigh) {
  ilow = 0;
  ihigh = 1;
  if (x == 0.0) return;
  const bool pos = x > 0.0;
  const int rows = pos ? npos : nneg;
  if (rows == 0) return;
  for (int i = 1; i <= rows; ++i) {
    const double di = curve_cell(tab, i, pos ? 3 : 1);
    // A displacement exactly on a point belongs to the segment that ends there: with points at 1
    // and 3, x = 3 gives rows 1 and 2.
    if (pos ? x <= di : di <= x) {
      ilow = i - 1;
      ihigh = i;
      return;
    }
  }
  // Beyond the far point the last segment is returned with negated rows: three rows give -2 and
  // -3. Callers take absolute values to read the table and use the sign to recognise the case.
  ilow = 1 - rows;
  ihigh = -rows;
}

void SPRTAB(int npos, int nneg, const double* tab, double x, double& slope, std::string_view state,
            int /*lpu*/, int& /*ierr*/) {
  const auto segment_slope = [tab](int lo, int hi, int col) {
    const double dd = curve_cell(tab, hi, col) - curve_cell(tab, lo, col);
    // Only a curve without points has a segment of no length.
    return dd == 0.0 ? 0.0 : (curve_cell(tab, hi, col + 1) - curve_cell(tab, lo, col + 1)) / dd;
  };
  // Both branches meet at the origin, so the steeper of the two first segments supplies the slope.
  if (x == 0.0) {
    slope = std::max(segment_slope(0, 1, 1), segment_slope(0, 1, 3));
    return;
  }
  int ilow = 0, ihigh = 1;
  Crv_FindSeg(npos, nneg, tab, x, ilow, ihigh);
  // Elastic states, and unloading on the positive side, keep the slope of the first segment
  // however far x lies; other cases use the segment that was found.
  const bool initial = state == "ELAST" || (x > 0.0 && state == "UNLOD");
  if (initial) {
    ilow = 0;
    ihigh = 1;
  }
  slope = segment_slope(std::abs(ilow), std::abs(ihigh), x > 0.0 ? 3 : 1);
}

void SPRSTF(int np, const double* curve, const double* state, int iflag, double scale, double disp,
            double& stiff, int lpu, int& ierr) {
  const double shift = curve_shift(state);
  const std::string name = spring_state_name(state[0]);
  CurveScratch c;
  if (!curve_scratch(np, curve, c, "SPRSTF", lpu, ierr)) return;
  if (iflag == 1 && scale > 1.0e-9) {
    // Displacements and forces are scaled alike, so slopes stay as they were while the points
    // move: with a scale of 2, displacement 1 and force 10 become 2 and 20, still a slope of 10.
    for (double& v : c.tab) v *= scale;
  }
  SPRTAB(c.npos, c.nneg, c.tab.data(), disp - shift, stiff, name, lpu, ierr);
  if (ierr != 0) curve_lines(lpu, "SPRSTF", "ERROR RETURN FROM SPRTAB");
}

void SPUNL1(int np, const double* curve, double* state, double du, double u, int& iunl, int lpu,
            int& ierr) {
  iunl = 0;
  CurveScratch c;
  if (!curve_scratch(np, curve, c, "SPUNL1", lpu, ierr)) return;
  const double code = state[0];
  const bool shifted = nint(code) < 0;
  const double a = shifted ? state[1] : 0.0, b = shifted ? state[2] : 0.0;
  const double dir = state[3];
  // The name is taken before the record changes, so a spring sent back to the plastic branch below
  // cannot start unloading again in the same call.
  const std::string name = spring_state_name(code);
  if (name == "UNLOD" && curve_unload_start(code) && dir * du > 0.0) {
    // Back on the plastic branch it left, with the shift it had there.
    iunl = 1;
    state[0] = -2.0;
    // Word 3 holds the shift that was in force when unloading began; it becomes the active shift
    // again.
    state[1] = b;
  }
  if (name == "PLAST" && dir * du < 0.0) {
    // The local origin moves so that the spring starts at the first curve
    // point of the opposite side and crosses the elastic range.
    iunl = 1;
    // For u = 5, du < 0 and a first positive point at displacement 1, the shift becomes 4 and the
    // local displacement u - shift is 1, the end of the first segment.
    const double first = du > 0.0 ? curve_cell(c.tab.data(), 1, 1) : curve_cell(c.tab.data(), 1, 3);
    state[0] = sp(-4.1);
    state[1] = u - first;
    // The old shift is kept for a reversal of direction, here on the next call or in SPSTAT when
    // the elastic range has been crossed.
    state[2] = a;
  }
}

void SPSCAL(int np, const double* curve, const double* state, double du, double u, double& scale,
            int lpu, int& ierr) {
  scale = 1.0;
  const double shift = curve_shift(state);
  CurveScratch c;
  if (!curve_scratch(np, curve, c, "SPSCAL", lpu, ierr)) return;
  const double* tab = c.tab.data();
  const double x1 = u - shift, x2 = x1 + du;
  // This return protects the division by du in the lambda below; the scale stays 1.
  if (du == 0.0) return;
  const auto past = [&](double row_disp) {
    // The fraction of du that reaches the row, made slightly larger so that the next search finds
    // the following segment. From x1 = 0.5 with du = 1 and a point at 1, the scale is 0.500005.
    return std::abs((row_disp - x1) / du) * kCurvePastPoint;
  };
  int il1 = 0, ih1 = 1;
  Crv_FindSeg(c.npos, c.nneg, tab, x1, il1, ih1);
  // A step across the origin is cut only if it starts outside the first segment, at the inner end
  // of the segment it starts in.
  if (x1 * x2 < 0.0) {
    if (il1 != 0) scale = past(curve_branch_disp(tab, il1, x1));
    return;
  }
  int il2 = 0, ih2 = 1;
  Crv_FindSeg(c.npos, c.nneg, tab, x2, il2, ih2);
  // The rows are read on x2's branch; an increment that ends at the origin
  // stays on x1's.
  const double side = x2 != 0.0 ? x2 : x1;
  if (il1 == il2) return;
  if (il2 < 0) {
    if (il1 < std::abs(il2)) scale = past(curve_branch_disp(tab, ih1, side));
  } else if (il1 < il2) {
    scale = past(curve_branch_disp(tab, ih1, side));
  } else {
    // Moving towards the origin, the step stops at the inner end of its starting segment: from
    // between rows 2 and 3 it stops at row 2, even if it would pass row 1 too.
    scale = past(curve_branch_disp(tab, il1, side));
  }
}

void SPSTAT(int np, const double* curve, double* state, double u, double du, int& ievt, int lpu,
            int& ierr) {
  ievt = 0;
  CurveScratch c;
  if (!curve_scratch(np, curve, c, "SPSTAT", lpu, ierr)) {
    // The -1 set by SPREOR reaches the caller as -2.
    --ierr;
    return;
  }
  const double* tab = c.tab.data();
  const double code0 = state[0];
  double code = code0;
  const int istate = nint(code0);
  const double shift = istate < 0 ? state[1] : 0.0, b = istate < 0 ? state[2] : 0.0;
  std::string name = spring_state_name(code0);
  // Here u already includes du, whereas SPSCAL takes u before the increment.
  const double xnew = u - shift, xold = xnew - du;
  // Crossing the shifted origin swaps the elastic and unloading names; the tests further down use
  // the new name, not the one that came in.
  if (istate < 0 && xnew * xold < 0.0) {
    if (name == "ELAST") {
      name = "UNLOD";
      code = -4.0;
    } else if (name == "UNLOD") {
      name = "ELAST";
      code = -1.0;
    }
  }
  int ilo = 0, iho = 1, iln = 0, ihn = 1;
  Crv_FindSeg(c.npos, c.nneg, tab, xold, ilo, iho);
  Crv_FindSeg(c.npos, c.nneg, tab, xnew, iln, ihn);
  // Segments are compared by number alone, so a step from the first segment of one branch into the
  // first of the other is no event.
  if (std::abs(iho) != std::abs(ihn)) ievt = 5;
  if (name == "HYPER" && iln > 0) code = 3.1;
  // The start mark -4.1 does not outlive this call. Once it is gone, SPUNL1 no longer returns the
  // spring directly to the plastic branch.
  if (curve_unload_start(code0)) code = -4.0;
  if (istate >= 0) {
    if (std::abs(ihn) >= 2 && istate >= 1 && name == "ELAST") {
      ievt = 5;
      code = 2.0;
    }
  } else if (std::abs(ihn) >= 2) {
    if (name == "UNLOD") {
      code = -2.0;
      // An unloading spring that passes the first point is back on the branch it left, so it takes
      // the saved shift; an elastic one keeps its present shift.
      state[1] = b;
      ievt = 5;
    } else if (name == "ELAST") {
      code = -2.0;
      ievt = 5;
    }
  }
  state[0] = code;
}

double Crv_MaxFrc(const double* slot) {
  const int np = nint(slot[7]);
  double fmax = 0.0;
  // Word 8 of the slot is the number of points, and force and displacement pairs follow. Starting
  // from 0 means a curve without positive forces returns 0.
  for (int k = 0; k < np; ++k) fmax = std::max(fmax, slot[8 + 2 * k]);
  return fmax;
}

double Crv_PeakDisp(const double* slot) {
  const int np = nint(slot[7]);
  double fmax = 0.0, disp = 0.0;
  for (int k = 0; k < np; ++k) {
    // The strict comparison keeps the first of several equal peaks, and the displacement stays 0
    // when no force is positive.
    if (slot[8 + 2 * k] > fmax) {
      fmax = slot[8 + 2 * k];
      disp = slot[9 + 2 * k];
    }
  }
  return disp;
}

double Crv_Interp(double x, const double* table, int n) {
  if (n < 2) return 0.0;
  int k = 2;
  if (x >= table[2 * (n - 1)]) {
    k = n;
  } else {
    while (k < n && table[2 * (k - 1)] < x) ++k;
  }
  // The result is the slope of the segment holding x, not an ordinate. For points (0, 0), (1, 10)
  // and (3, 14), x = 2 selects k = 3 and gives 4 / 2 = 2. Outside the table the nearest end
  // segment is used. Abscissas must ascend without repeats, or the division fails.
  return (table[2 * k - 1] - table[2 * k - 3]) / (table[2 * k - 2] - table[2 * k - 4]);
}

void Crv_PlastShift(double k0, double s, const double* table, double* out, int n) {
  // On this return out is left as it was.
  if (k0 < 1.0e-9 || n <= 0) return;
  for (int k = 0; k < n; ++k) {
    // The part force * s / k0 is taken off the displacement: displacement 3 and force 10 with s =
    // 1 and k0 = 10 give 2.
    out[2 * k] = table[2 * k] - table[2 * k + 1] * s / k0;
    out[2 * k + 1] = table[2 * k + 1];
  }
}

}  // namespace zanto

namespace zanto {

namespace {

// Stiffness and plastic-displacement floor of the soil-history record: 1e-20
// held in single precision.
const double kSoilHistTiny = sp(1.0e-20);

}  // namespace

void Spr2Soil(int n, const double* curve, double* rec, int len, int lpu, int& ierr) {
  ierr = 0;
  CurveScratch c;
  if (!curve_scratch(n, curve, c, "Spr2Soil", lpu, ierr)) {
    ierr = -1;
    return;
  }
  const int rows = c.npos;  // positive points and the far point
  // Sized with the far point included, this is never less than what SoilHist_Ini asks for, since
  // at most rows - 1 pairs are stored.
  const int need = 3 * rows + kSoilHistoryExtraWords;
  if (len < need) {
    unit_write_line(lpu, "*** ERROR IN Spr2Soil ***");
    unit_write_line(lpu, "   Reqired soil data space     : " + edit_i(need, 10));
    unit_write_line(lpu, "   Max available     space     : " + edit_i(len, 10));
    ierr = -1;
    return;
  }
  const double d1 = curve_cell(c.tab.data(), 1, 3);
  const double p1 = curve_cell(c.tab.data(), 1, 4);
  double k0 = kSoilHistTiny;
  if (d1 > kSoilHistTiny && p1 / d1 >= kSoilHistTiny) k0 = p1 / d1;
  rec[0] = k0;
  int m = 0;
  for (int i = 1; i <= rows - 1; ++i) {
    const double d = curve_cell(c.tab.data(), i, 3);
    const double p = curve_cell(c.tab.data(), i, 4);
    // The far point is left out, and the elastic part is removed from each displacement.
    // Displacements 1 and 3 with forces 10 and 14 give k0 = 10 and stored displacements 0 and 1.6.
    // Later points without a plastic part are skipped, so m can be smaller than the number of
    // points.
    const double dp = d - p / k0;
    if (i > 1 && dp < kSoilHistTiny) continue;
    rec[2 + 2 * m] = dp;
    rec[3 + 2 * m] = p;
    ++m;
  }
  rec[1] = m;
  double pmin = 0.0, pmax = 0.0;
  for (int k = 0; k < n; ++k) {
    pmin = std::min(pmin, curve[2 * k]);
    pmax = std::max(pmax, curve[2 * k]);
  }
  // The extremes go directly behind the m pairs, where SoilHist_Ini reads them; they must be
  // stored before that call.
  rec[2 * m + 2] = pmin;
  rec[2 * m + 3] = pmax;
  SoilHist_Ini(rec, len, lpu, ierr);
  if (ierr != 0) {
    unit_write_line(lpu, "*** ERROR IN Spr2Soil ***");
    ierr = -1;
  }
}

void SoilHist_Ini(double* rec, int len, int lpu, int& ierr) {
  ierr = 0;
  const int m = nint(rec[1]);
  const int need = 3 * m + kSoilHistoryExtraWords;
  if (m < 0 || len < need) {
    unit_write_line(kUnitTerminalOut, " MxPar  : " + edit_i(len, 10));
    unit_write_line(kUnitTerminalOut, " Needed : " + edit_i(need, 10));
    unit_write_line(lpu, "*** ERROR IN SoilHist_Ini   ***");
    ierr = -1;
    return;
  }
  const auto W = v1(rec);
  const double pmin = W(2 * m + 3), pmax = W(2 * m + 4);
  // Without a noticeable positive force the ratio is set to 1, which avoids dividing by zero.
  const double r = std::abs(pmax) <= 1.0e-20 ? 1.0 : std::abs(pmin / pmax);
  // The flag is 1 when the two force extremes differ clearly in size and the smaller is not
  // negligible: -5 and 10 give r = 0.5 and flag 1, -10 and 10 give 0.
  W(2 * m + 5) = ((r > 0.01 && r < 0.99) || r > 1.01) ? 1.0 : 0.0;
  W(2 * m + 6) = 1.0;
  W(2 * m + 7) = r;
  W(2 * m + 8) = 1.0;
  // W counts from 1, so W(2 + 2i) is the force of pair i; the loop copies the m forces behind the
  // header words.
  for (int i = 1; i <= m; ++i) W(2 * m + 8 + i) = W(2 + 2 * i);
  // The clearing must precede the three assignments that follow, which set single words inside the
  // cleared range.
  for (int w = 3 * m + 9; w <= need; ++w) W(w) = 0.0;
  W(3 * m + 11) = 1.0;
  W(3 * m + 13) = SoilHist_WRef(rec + 2, m);
  W(3 * m + 20) = 1.0;
}

double SoilHist_WRef(const double* pairs, int m) {
  int k = 0;
  double fmax = 0.0;
  for (int i = 1; i <= m; ++i) {
    if (pairs[2 * i - 1] > fmax) {
      fmax = pairs[2 * i - 1];
      k = i;
    }
  }
  if (m == 2) {
    k = 2;
  } else if (m >= 3) {
    // With three or more pairs the area runs to the last one only if the peak force is there;
    // otherwise the last pair is left out. Four pairs with the peak at the second use k = 3.
    if (k != m) k = m - 1;
  } else {
    k = 0;
  }
  // Pairs (0, 10) and (1.6, 14) have the area 19.2 and return 38.4. Fewer than two pairs, or
  // forces no larger than 0.01, return the tiny positive value instead of zero.
  if (k > 0 && fmax > 0.01) return 2.0 * CrvArea(k, pairs);
  return 1.0e-20;
}

double CrvArea(int k, const double* pairs) {
  double area = 0.0;
  // Trapezoids between neighbouring pairs, displacement first and force second; k below 2 gives 0.
  for (int i = 2; i <= k; ++i) {
    const double* a = pairs + 2 * (i - 2);
    area += 0.5 * (a[2] - a[0]) * (a[3] + a[1]);
  }
  return area;
}

double Crv_MinFrc(const double* slot) {
  const int np = nint(slot[7]);
  double fmin = 0.0;
  // Starting from 0, a curve without negative forces returns 0.
  for (int k = 0; k < np; ++k) fmin = std::min(fmin, slot[8 + 2 * k]);
  return fmin;
}

}  // namespace zanto
