// Load histories of the pile-soil springs (see soil_history.h).
//
// Every update rescales the record's forces from the unscaled reference
// forces with the factors kept in the record, so the factors alone carry the
// history of a curve.
#include "soil/soil_history.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "base/views.h"
#include "numerics/number_utilities.h"
#include "numerics/spring_curves.h"
#include "platform/edit.h"
#include "platform/text_conversion.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Curve-material and spring-material types.
constexpr int kSoilHistCurveType = 2;

// Words of a pile record in MPILE and the pile's option words.
constexpr int kSoilHistPileWords = 20;
constexpr int kSoilHistCyclicWord = 10;
constexpr int kSoilHistRateWord = 12;

double* soilhist_column(double* tmapa, int mxmapr, int mat) {
  return tmapa + static_cast<std::ptrdiff_t>(mat - 1) * mxmapr;
}

// The record of the curve material c, or nullptr when its position or its
// size does not fit the column.
double* soilhist_record(double* tmapa, int mxmapr, int c) {
  if (c < 1) return nullptr;
  double* col = soilhist_column(tmapa, mxmapr, c);
  const int h = nint(col[6]);
  // Word 7 of the column holds the record's position counted from 1. Eight words precede the curve
  // points, so a record cannot start before word 9.
  if (h < 9 || h > mxmapr) return nullptr;
  const int m = nint(col[h]);
  if (m < 0 || h - 1 + 3 * m + kSoilHistoryExtraWords > mxmapr) return nullptr;
  return col + (h - 1);
}

// With m points, and words counted from 1, word 2 holds m, words 4, 6 up to 2m + 2 the current
// forces, 2m + 5 to 2m + 8 the direction state, 2m + 9 to 3m + 8 the reference forces, 3m + 9 to
// 3m + 14 the cyclic state and 3m + 19 to 3m + 23 the rate state.
int soilhist_points(const double* rec) { return nint(rec[1]); }

// Forces := factor * reference forces.
void soilhist_rescale(double* rec, double factor) {
  const int m = soilhist_points(rec);
  const auto W = v1(rec);
  // For m = 5 the force of point 2 is word 6 and its reference is word 20.
  for (int i = 1; i <= m; ++i) W(2 + 2 * i) = factor * W(2 * m + 8 + i);
}

// True when the force f is not negligible beside the record's largest force.
bool soilhist_loaded(const double* rec, double f) {
  const int m = soilhist_points(rec);
  // The comparison is strict, so a zero force never counts as loaded, even when the largest force
  // is zero too.
  return std::abs(f) > 1.0e-6 * std::abs(rec[2 * m + 3]);
}

void soilhist_fail(int lpu, std::string_view line, int& ierr) {
  unit_write_line(lpu, line);
  ierr = -1;
}

// The option block (P-Y 0, T-Z 1) of option opt: per option three blocks of
// mxpilopt words.
const double* soilhist_block(const double* table, int mxpilopt, int opt, int which) {
  // Option 2, block 1 with mxpilopt = 50 starts 200 words into the table.
  return table + static_cast<std::ptrdiff_t>(3 * (opt - 1) + which) * mxpilopt;
}

// The option word of the pile at position ipile (0 when there is none).
int soilhist_pile_option(const std::int32_t* mpile, int ipile, int word) {
  if (ipile < 1 || mpile == nullptr) return 0;
  // Word 10 of the third pile is at index 49.
  return mpile[static_cast<std::ptrdiff_t>(ipile - 1) * kSoilHistPileWords + (word - 1)];
}

}  // namespace

double SGNMAX(double a, double b) {
  const double big = std::abs(a) >= std::abs(b) ? a : b;
  return big > 0.0 ? 1.0 : -1.0;
}

// Must run before SoilHist_Dir2, which picks its target from the direction stored here.
void SoilHist_Dir1(double* rec, double f) {
  const int m = soilhist_points(rec);
  const auto W = v1(rec);
  if (nint(W(2 * m + 5)) != 0 && soilhist_loaded(rec, f)) W(2 * m + 6) = f > 0.0 ? 1.0 : 2.0;
}

void SoilHist_Dir2(double* rec) {
  const int m = soilhist_points(rec);
  const auto W = v1(rec);
  if (nint(W(2 * m + 5)) < 1) return;
  // Direction 1 relaxes back to the full curve, direction 2 towards the record's own target
  // factor.
  const double target = nint(W(2 * m + 6)) == 1 ? 1.0 : W(2 * m + 7);
  // A factor of 1.0 with target 0.5 becomes 0.975 after one step and closes the remaining gap by 5
  // % in each later one.
  const double f = 0.95 * W(2 * m + 8) + 0.05 * target;
  // This scaling leaves out the cyclic and rate factors. SoilHist_Cyc2 and SoilHist_Rate2 multiply
  // the direction factor in again, so they have to follow this call for their effect to remain in
  // the forces.
  soilhist_rescale(rec, f);
  W(2 * m + 8) = f;
}

void SoilHist_01(int iel, const double* tfle, const std::int32_t* mpevec, int mat, double* tmapa,
                 int mxmapr, std::int32_t* msoilmat, int lpu, int& ierr) {
  ierr = 0;
  const int s = nint(soilhist_column(tmapa, mxmapr, mat)[0]);
  // Only the curve in word 1 of the spring, the axial one, takes part, and only when it is marked
  // 1 in msoilmat.
  if (s < 1 || msoilmat[s - 1] != 1) return;
  double* rec = soilhist_record(tmapa, mxmapr, s);
  if (rec == nullptr) return soilhist_fail(lpu, "*** ERROR IN SoilHist_01       ***", ierr);
  SoilHist_Dir1(rec, tfle[mpevec[iel - 1] - 1]);
  SoilHist_Dir2(rec);
}

int SoilHist_Find(int key, const std::int32_t* mpile, int n) {
  for (int k = 1; k <= n; ++k) {
    if (mpile[static_cast<std::ptrdiff_t>(k - 1) * kSoilHistPileWords] == key) return k;
  }
  return 0;
}

void SoilHist_Work(const double* f, const double* df, const double* du, double* w) {
  // The force at mid-step times the displacement increment, which is the trapezoidal rule: f = 10,
  // df = 4 and du = 0.5 give 4.0.
  for (int j = 0; j < 3; ++j) w[j] = (f[j] - 0.5 * df[j]) * du[j];
}

void SoilHist_Cyc1(int mode, const double* f, const double* df, const double* du, double* rec,
                   double* lambac, int lpu, int& ierr) {
  ierr = 0;
  if (mode != 1 && mode != 2) {
    unit_write_line(lpu, "*** ERROR IN SoilHist_Cyc1   ***");
    ierr = -1;
    return;
  }
  const int m = soilhist_points(rec);
  const auto W = v1(rec);
  double w[3];
  SoilHist_Work(f, df, du, w);
  double force = 0.0, dw = 0.0, sign = 0.0;
  if (mode == 1) {
    force = f[0];
    sign = f[0] > 0.0 ? 1.0 : -1.0;
    // Negative work is cut to zero, so the accumulated work never falls during unloading.
    dw = std::max(0.0, w[0]);
  } else {
    force = std::hypot(f[1], f[2]);
    // A resultant has no sign of its own, so the larger lateral component supplies it.
    sign = SGNMAX(f[1], f[2]);
    w[1] = std::max(0.0, w[1]);
    w[2] = std::max(0.0, w[2]);
    dw = std::hypot(w[1], w[2]);
  }
  if (soilhist_loaded(rec, force)) W(3 * m + 9) = sign > 0.0 ? 1.0 : 2.0;
  const double work = W(3 * m + 14) + dw;
  const double e = W(3 * m + 13);
  // The cycle measure is the accumulated work over the reference work. Without a reference it is
  // 0, which also avoids the division; SoilHist_Set can store such a zero under WORKREF.
  W(3 * m + 10) = e <= 1.0e-6 ? 0.0 : work / e;
  W(3 * m + 12) += 1.0;
  W(3 * m + 14) = work;
  if (mode == 1) {
    // The axial word is replaced by the record's total, while the two lateral words add up their
    // own increments, because the record keeps only the lateral resultant.
    lambac[0] = work;
  } else {
    lambac[1] += w[1];
    lambac[2] += w[2];
  }
}

void SoilHist_Cyc2(int mode, const double* block, double* rec, double* damg) {
  const int m = soilhist_points(rec);
  const auto W = v1(rec);
  const double g = XYINTP(W(3 * m + 10), block + 1, nint(block[0]));
  // Only 5 % of the tabulated factor enters per step, so a jump in the table reaches the curve
  // gradually. From 1.0 with g = 0.6 the factor becomes 0.98 and the damage 0.02.
  const double qc = 0.05 * g + 0.95 * W(3 * m + 11);
  soilhist_rescale(rec, W(2 * m + 8) * qc);
  W(3 * m + 11) = qc;
  damg[mode - 1] = 1.0 - qc;
}

void SoilHist_Rate1(int mode, const double* u, double tdelta, double* rec, int lpu, int& ierr) {
  ierr = 0;
  if (mode != 1 && mode != 2) {
    unit_write_line(lpu, "*** ERROR IN SoilHist_Rate1   ***");
    ierr = -1;
    return;
  }
  const int m = soilhist_points(rec);
  const auto W = v1(rec);
  // The displacement change is measured from the values stored at the previous call: 0.03 after
  // 0.01 over a step of 0.5 gives a rate of 0.04.
  const double delta = mode == 1 ? std::abs(u[0] - W(3 * m + 21))
                                 : std::hypot(u[1] - W(3 * m + 22), u[2] - W(3 * m + 23));
  W(3 * m + 19) = tdelta <= 1.0e-9 ? 0.0 : std::abs(delta / tdelta);
  // All three components are stored in either mode, and only after the change has been taken from
  // the old ones.
  for (int j = 0; j < 3; ++j) W(3 * m + 21 + j) = u[j];
}

void SoilHist_Rate2(int mode, const double* block, double* rec, double* damg) {
  const int m = soilhist_points(rec);
  const auto W = v1(rec);
  const double g = XYINTP(W(3 * m + 19), block + 1, nint(block[0]));
  // The table gives the gain over 1, and half the gap closes per step. With g = 0.2 a factor of
  // 1.0 becomes 1.1 and tends to 1.2.
  const double qr = 0.5 * (1.0 + g) + 0.5 * W(3 * m + 20);
  const double qc = W(3 * m + 11);
  // The cyclic factor is read from the record, so the cyclic update of the same step belongs
  // before this one.
  soilhist_rescale(rec, W(2 * m + 8) * qc * qr);
  W(3 * m + 20) = qr;
  // Replaces the damage that SoilHist_Cyc2 stored in this word with the combined value.
  damg[mode - 1] = 1.0 - qc * qr;
}

void SoilHist_02(int iel, const double* tfle, const std::int32_t* mpevec, int mat, double* tmapa,
                 int mxmapr, std::int32_t* msoilmat, const double* soilcyc, int mxpilopt,
                 int ipile, const std::int32_t* mpile, const double* tdfle, const double* dupl,
                 double* lambac, double* elmdamg, int mxdamgpr, int lpu, int& ierr) {
  ierr = 0;
  const int c = soilhist_pile_option(mpile, ipile, kSoilHistCyclicWord);
  if (c < 1) return;
  // A two-node spring has a 12-component element vector: the second node's
  // force and the displacement of node 1 relative to node 2.
  const std::ptrdiff_t at = mpevec[iel - 1] - 1;
  // Start positions of consecutive elements differ by the element's word count, so mpevec needs an
  // entry after the last element.
  const bool two = mpevec[iel] - mpevec[iel - 1] == 12;
  const std::ptrdiff_t fo = at + (two ? 6 : 0);
  const double* dp = dupl + static_cast<std::ptrdiff_t>(12) * (iel - 1);
  double f[3], df[3], du[3];
  for (int j = 0; j < 3; ++j) {
    f[j] = tfle[fo + j];
    df[j] = tdfle[fo + j];
    du[j] = two ? dp[j] - dp[6 + j] : dp[j];
  }
  const double* spring = soilhist_column(tmapa, mxmapr, mat);
  double* lam = lambac + static_cast<std::ptrdiff_t>(3) * (iel - 1);
  double* damg = elmdamg + static_cast<std::ptrdiff_t>(mxdamgpr) * (iel - 1);
  for (int mode : {1, 2}) {
    const int s = nint(spring[mode - 1]);
    // The block order is the reverse of the mode order: axial mode 1 uses the T-Z block 1, lateral
    // mode 2 the P-Y block 0.
    const double* block = soilhist_block(soilcyc, mxpilopt, c, mode == 1 ? 1 : 0);
    // Fewer than two pairs leave nothing to interpolate, and a curve marked for the other mode is
    // passed over without error.
    if (s < 1 || nint(block[0]) < 2 || msoilmat[s - 1] != mode) continue;
    double* rec = soilhist_record(tmapa, mxmapr, s);
    int st = 0;
    if (rec != nullptr) SoilHist_Cyc1(mode, f, df, du, rec, lam, lpu, st);
    if (rec == nullptr || st != 0) return soilhist_fail(lpu, "*** ERROR IN SoilHist_02       ***", ierr);
    SoilHist_Cyc2(mode, block, rec, damg);
  }
}

void SoilHist_04(int iel, const double* ul, const std::int32_t* mpmnpc, int mat, double* tmapa,
                 int mxmapr, std::int32_t* msoilmat, const double* soilrate, int mxpilopt,
                 int ipile, const std::int32_t* mpile, double tdelta, double* elmdamg,
                 int mxdamgpr, int lpu, int& ierr) {
  ierr = 0;
  const int c = soilhist_pile_option(mpile, ipile, kSoilHistRateWord);
  if (c < 1) return;
  const double* e = ul + static_cast<std::ptrdiff_t>(12) * (iel - 1);
  // Here the node count tells the spring kind. The relative displacement has the same sense as in
  // SoilHist_02, node 1 minus node 2.
  const bool two = mpmnpc[iel] - mpmnpc[iel - 1] == 2;
  double u[3];
  for (int j = 0; j < 3; ++j) u[j] = two ? e[j] - e[6 + j] : e[j];
  const double* spring = soilhist_column(tmapa, mxmapr, mat);
  double* damg = elmdamg + static_cast<std::ptrdiff_t>(mxdamgpr) * (iel - 1);
  for (int mode : {1, 2}) {
    const int s = nint(spring[mode - 1]);
    const double* block = soilhist_block(soilrate, mxpilopt, c, mode == 1 ? 1 : 0);
    if (s < 1 || nint(block[0]) < 2 || msoilmat[s - 1] != mode) continue;
    double* rec = soilhist_record(tmapa, mxmapr, s);
    int st = 0;
    if (rec != nullptr) SoilHist_Rate1(mode, u, tdelta, rec, lpu, st);
    if (rec == nullptr || st != 0) return soilhist_fail(lpu, "*** ERROR IN SoilHist_04       ***", ierr);
    SoilHist_Rate2(mode, block, rec, damg);
  }
}

void SoilHist_Set(std::string_view name, int len, double* column, double value) {
  // The length is clamped to 0 to 8 and to the name itself, so a negative or oversized len is
  // harmless. Trailing blanks are dropped below, so a padded name still matches.
  std::string key(name.substr(0, std::min<std::size_t>(name.size(), std::max(0, std::min(len, 8)))));
  UPCASE(key);
  while (!key.empty() && key.back() == ' ') key.pop_back();
  // The record position and point count are used unchecked; the column must already hold its
  // record.
  const int h = nint(column[6]);
  const int m = nint(column[h]);
  double* rec = column + (h - 1);
  if (key == "COUNT") rec[3 * m + 11] = value;
  if (key == "WORKREF") rec[3 * m + 12] = value;
}

int SoilHist_ZeroCap(int mat, const double* tmapa, int mxmapr) {
  const double* spring = tmapa + static_cast<std::ptrdiff_t>(mat - 1) * mxmapr;
  for (int w = 0; w < 2; ++w) {
    const int c = nint(spring[w]);
    if (c < 1) continue;
    const double* col = tmapa + static_cast<std::ptrdiff_t>(c - 1) * mxmapr;
    const int h = nint(col[6]);
    // Index h + 2 is word 4 of the record, the force of its first point.
    if (std::abs(col[h + 2]) < 1.0e-20) return -1;
  }
  return 0;
}

void Spring_rm_ZeroCap(int mat, const std::int32_t* matyp, double* tmapa, int mxmapr, int nma,
                       int lpu, int& ierr) {
  ierr = 0;
  if (matyp[mat - 1] != 3) return;
  double* spring = soilhist_column(tmapa, mxmapr, mat);
  for (int w = 1; w <= 6; ++w) {
    const int c = nint(spring[w - 1]);
    // Zero means no curve and is skipped, whereas a negative or foreign number is an error.
    // References cleared before the error stay cleared.
    if (c == 0) continue;
    if (c < 1 || c > nma || matyp[c - 1] != kSoilHistCurveType) {
      unit_write_line(lpu, "*** ERROR IN Spring_rm_ZeroCap ***");
      ierr = -1;
      return;
    }
    const double* col = soilhist_column(tmapa, mxmapr, c);
    if (std::abs(Crv_MaxFrc(col)) + std::abs(Crv_MinFrc(col)) < 1.0e-12) {
      unit_write_line(kUnitTerminalOut, " Clearing reference for ima,jma,idof:" + edit_i(mat, 6) +
                                            edit_i(c, 6) + edit_i(w, 6));
      // Only this spring's reference goes; the curve stays for other springs that name it.
      spring[w - 1] = 0.0;
    }
  }
}

}  // namespace zanto
