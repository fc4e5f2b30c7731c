// Surface-impact dent curves during the analysis (see
// surface_impact_update.h and step_end_accidental.h).
#include "loads/accidental/surface_impact_update.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "base/message_store.h"
#include "loads/accidental/step_end_accidental.h"
#include "loads/accidental/surface_impact_input.h"
#include "numerics/number_utilities.h"
#include "numerics/spring_curves.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

// A curve row holds three header values, the third being the point count, and then (force,
// displacement) pairs: for 7 points that is 3 + 14 = 17 values.
constexpr int kUpdPoints = 7;
constexpr int kUpdRowLength = 3 + 2 * kUpdPoints;

void surf_upd_line(int lpu, const std::string& text) {
  if (lpu > 0) unit_write_line(lpu, text);
}

}  // namespace

// Example: scale 1.0, fc 1.2e6 above fmax 1.0e6 and a curve force of 1.0e6 at w give ratio 1.2 and
// new_scale 0.9 + 0.12 = 1.02. Both blended values are held at 0.1 or more, so the result has the
// same floor.
void SurfImp_Scale(double fc, double w, double* curve, double fmax, double scale, double& new_scale,
                   int& npoints, int, int&) {
  npoints = kUpdPoints;
  const double s = std::max(scale, 0.1);
  const double fref = fc <= fmax ? fmax : fc;
  new_scale = s;
  if (std::fabs(fref) < 1e-6 || std::fabs(w) < 1e-6) return;
  double table[2 * kUpdPoints];
  // The lookup below goes from displacement to force, so each pair is turned round to put the
  // displacement first.
  for (int k = 0; k < kUpdPoints; ++k) {
    table[2 * k] = curve[2 * k + 1];
    table[2 * k + 1] = curve[2 * k];
  }
  const double f = XYINTP(w, table, kUpdPoints);
  double ratio = std::fabs(f) < 1e-6 ? 0.1 : fref / f;
  if (ratio < 0.1) ratio = 0.1;
  new_scale = 0.9 * s + 0.1 * ratio;
  for (int k = 0; k < kUpdPoints; ++k) curve[2 * k] *= new_scale;
}

void Spring7_UpdCrv(double* hist, const double* row, int lpu, int& ierr) {
  const int n = static_cast<int>(std::lround(row[2]));
  const double* pts = row + 3;
  // Only a first point at zero displacement is dropped, since x0 is a divisor below; a row of 7
  // points that starts at the origin keeps 6.
  const int first = n >= 1 && pts[1] < 1e-10 ? 1 : 0;
  const int kept = n - first;
  const double x0 = kept >= 1 ? pts[2 * first + 1] : 0.0;
  const double f0 = kept >= 1 ? pts[2 * first] : 0.0;
  // The negated test also catches NaN and, through the zero default, a curve with no point left.
  // This refusal and the next come before hist is written, so the old record stays whole.
  if (!(x0 >= 1e-10)) {
    ierr -= 1;
    surf_upd_line(lpu, "*** Error in Spring7_UpdCrv ***");
    surf_upd_line(lpu, Edit("*** Illegal Points. Zero Displacement: ").e(x0, 12, 4).str());
    return;
  }
  // A curve without force at its first point cannot be normalised.
  if (f0 == 0.0) {
    ierr -= 1;
    surf_upd_line(lpu, "*** Error in Spring7_UpdCrv ***");
    return;
  }
  std::vector<double> norm(2 * static_cast<std::size_t>(kept)), plastic(norm.size());
  double fmax = 0.0;
  for (int k = 0; k < kept; ++k) {
    norm[2 * k] = pts[2 * (first + k) + 1];
    norm[2 * k + 1] = pts[2 * (first + k)] / f0;
    fmax = std::max(fmax, f0 * norm[2 * k + 1]);
  }
  const double k0 = f0 / x0;
  Crv_PlastShift(k0, f0, norm.data(), plastic.data(), kept);
  // Both positions are read from the record itself and count from 1: hist[1] = 21 gives p = 20,
  // and k0 goes to hist[30].
  const int p = static_cast<int>(std::lround(hist[1])) - 1;
  const int q = static_cast<int>(std::lround(hist[6]));
  hist[p + 10] = k0;
  hist[p + 11] = kept;
  hist[p + 12] = f0;
  hist[p + 13] = fmax;
  for (std::size_t j = 0; j < plastic.size(); ++j) hist[q - 1 + j] = plastic[j];
}

// Acts only on entries marked -1, the contact elements, whose second word is the struck member b.
// The dent curve is rebuilt for the present axial force of b, then replaces the material row and
// goes into the element's history.
void SurfImp_05(int iel, const std::int32_t* mpevec, const double* tfle, int mxsrfimp,
                std::int32_t* msurfimp, double* tsurfimp, int mxmapr, const std::int32_t* melmat,
                double* tmapa, const std::int32_t* mpelhi, double* elhist, double* tdent,
                int mxdnpr, int lpu, int& ierr) {
  const std::int32_t* mi = msurfimp + static_cast<std::ptrdiff_t>(iel - 1) * mxsrfimp;
  if (mi[0] != -1) return;
  auto fail = [&] {
    MSGSTO(lpu, -1, "*** ERROR IN SurfImp_05 ***", "Store");
    ierr = -1;
  };
  double* ti = tsurfimp + static_cast<std::ptrdiff_t>(iel - 1) * mxsrfimp;
  const int b = mi[1];
  if (b < 1) return fail();
  const double axial = -tfle[mpevec[b - 1] - 1];
  const double d = ti[0], t = ti[1], fy = ti[2];
  // The curve was built at input from the dent parameter as read; the entry
  // holds it over D - t.
  const double a = ti[3] * (d - t);
  double opt[8] = {ti[4], ti[5], ti[6], ti[7], 0.0, 0.0, 0.0, 0.0};
  int nopt = 4;
  const int end = msurfimp[static_cast<std::ptrdiff_t>(b - 1) * mxsrfimp + 1];
  double fc = 0.0;
  // Without an end of b there is no dent to compare with, so only the four optional values are
  // passed and the curve is not scaled.
  if (end >= 1) {
    fc = tfle[mpevec[iel - 1] - 1];
    opt[4] = fc;
    opt[5] = tdent[static_cast<std::ptrdiff_t>(b - 1) * mxdnpr + 18 + end];
    opt[6] = ti[8];
    opt[7] = ti[9];
    nopt = 8;
  }
  double row[kUpdRowLength];
  std::int32_t types[3] = {0, 0, 0}, lengths[3] = {0, 0, 0};
  int st = 0;
  SurfImp_Curv1(d, t, fy, 0.0, 0.0, axial, a, row, types, lengths, nopt, opt, kUpdRowLength, 0, 1,
                lpu, st);
  if (st != 0) return fail();
  double* mat = tmapa + static_cast<std::ptrdiff_t>(melmat[iel - 1] - 1) * mxmapr;
  std::copy(row, row + kUpdRowLength, mat);
  Spring7_UpdCrv(elhist + mpelhi[iel - 1] - 1, row, lpu, st);
  if (st != 0) return fail();
  // The largest force and its scale change together, and only on a new peak, so the stored scale
  // belongs to the stored force.
  if (nopt == 8 && ti[8] < fc) {
    ti[8] = fc;
    ti[9] = opt[7];
  }
}

}  // namespace zanto
