// The instantaneous sea-surface elevation of one wave record, dispatched by
// load type, and its sum over the records that act together.
#include "loads/waves/sea_surface_elevation.h"

#include <cmath>
#include <string_view>

#include "base/error_reporter.h"
#include "base/views.h"
#include "loads/waves/stokes_wave.h"
#include "loads/waves/stream_function_wave.h"
#include "loads/waves/airy_kinematics.h"
#include "loads/waves/wave_data_routines.h"
#include "loads/waves/wave_dispersion.h"
#include "numerics/number_utilities.h"
#include "platform/edit.h"
#include "platform/process.h"
#include "platform/units.h"
#include "loads/waves/wave_record_type.h"

namespace zanto {

namespace {

// Turns one wave record and a point into a surface height. SEALEV rounds the type word and hands
// over to a per-type routine, which checks the type again before it reads any type-specific words.
// The Airy, Stokes and stream-function routines project the point onto the wave heading and scale
// their result by WavAmp_Fac there, while types 6 and 7 and the grid read the special data that
// LOASPW locates. Failures travel up through the status, not the returned value, so callers must
// test the status before using a height.
constexpr double kElevationDegree = 0.01745329277777778;

// The position along the direction of propagation.
double elevation_xp(const double* record, const double* point) {
  // The heading is stored in degrees: 0 gives x' = x, 90 gives x' = y up to rounding.
  const double beta = record[3] * kElevationDegree;
  return point[0] * std::cos(beta) + point[1] * std::sin(beta);
}

double elevation_airy(double t, const double* record, const double* point) {
  const double T = record[2];
  const double g = point[3] > 0.0 ? point[3] : 9.81;
  // The wave length comes from the same dispersion routine that the Airy point kinematics use, so
  // with equal depth and gravity the crest stays in phase with the velocities beneath it.
  const AiryWaveLength wl = airy_wave_length(T, record[6], g);
  const double k = 6.2831854 / wl.length;
  const double omega = 6.2831854 / T;
  const double xp = elevation_xp(record, point);
  // The factor is taken at this time and x', so the amplitude may differ from point to point.
  const double amp = record[1] * WavAmp_Fac(t, T, xp, record + 7);
  return amp * std::sin(omega * t - record[4] - k * xp);
}

// The data-set elevation of load types 6 and 7 from the record's special
// data.
double elevation_data_set(double t, const double* record, const double* point, bool type6,
                          const char* name, int lpu, int& ierr) {
  const double* data = record + LOASPW(record);  // word o+1
  // Integer and real entries share this storage, so the same address is passed in both views.
  const auto* iwa = reinterpret_cast<const std::int32_t*>(data);
  double eta = 0.0;
  int st = 0;
  if (type6) {
    Load06c(iwa, data, t, point, eta, lpu, st);
  } else {
    Load07c(iwa, data, t, point, eta, lpu, st);
  }
  // The height is still returned after a failure; only the lowered status marks it as unusable.
  if (st != 0) {
    write_error_in(lpu, name);
    ierr -= 1;
  }
  return eta;
}

}  // namespace

double SEAL01(double t, const double* record, const double* point, int lpu, int& ierr) {
  if (!wave_record_type_ok(record, 1, "SEAL01", lpu, ierr)) return 0.0;
  return elevation_airy(t, record, point);
}

double SEAL05(double t, const double* record, const double* point, int lpu, int& ierr) {
  if (!wave_record_type_ok(record, 5, "SEAL05", lpu, ierr)) return 0.0;
  return elevation_airy(t, record, point);
}

double SEAL02(double t, const double* record, const double* point, int lpu, int& ierr) {
  if (!wave_record_type_ok(record, 2, "SEAL02", lpu, ierr)) return 0.0;
  auto r = v1(record);
  const int o = LOASPW(record);
  const double xp = elevation_xp(record, point);
  // The evaluator gets its own copy x, so the xp used for the amplitude factor below keeps its
  // value.
  double x = xp, zb = r(7);
  double u = 0.0, w = 0.0, du = 0.0, dw = 0.0, sub = 0.0, eta = 0.0;
  int wet = 0;
  // Of the evaluator's outputs only eta is used. Word o+1 holds a count, rounded to an integer,
  // and the coefficients start at word o+2.
  Stokes5_Eval(x, zb, t, u, w, du, dw, sub, eta, wet, nint(r(o + 1)), &r(o + 2), 1);
  return eta * WavAmp_Fac(t, r(3), xp, record + 7);
}

double SEAL04(double t, const double* record, const double* point, int lpu, int& ierr) {
  if (!wave_record_type_ok(record, 4, "SEAL04", lpu, ierr)) return 0.0;
  auto r = v1(record);
  const int o = LOASPW(record);
  const double xp = elevation_xp(record, point);
  return StrFun_ElevM(t, r(3), r(5), &r(o + 1), xp) * WavAmp_Fac(t, r(3), xp, record + 7);
}

double SEAL06(double t, const double* record, const double* point, int lpu, int& ierr) {
  if (!wave_record_type_ok(record, 6, "SEAL06", lpu, ierr)) return 0.0;
  return elevation_data_set(t, record, point, true, "SEAL06", lpu, ierr);
}

double SEAL07(double t, const double* record, const double* point, int lpu, int& ierr) {
  if (!wave_record_type_ok(record, 7, "SEAL07", lpu, ierr)) return 0.0;
  return elevation_data_set(t, record, point, false, "SEAL07", lpu, ierr);
}

double SEAL11(double t, const double* record, const double* point, int lpu, int& ierr) {
  if (!wave_record_type_ok(record, 11, "SEAL11", lpu, ierr)) return 0.0;
  auto r = v1(record);
  const int o = LOASPW(record);
  // Word o+2 is itself an index relative to o: if it holds 5, the time shift is read from word
  // o+5.
  const double shifted = t + r(o + nint(r(o + 2)));
  int inside = 0, st = 0;
  double trans[12], local[3];
  // The lookup is run only for its status; the position results are dropped.
  Load11b(shifted, record, point, inside, trans, local, lpu, st);
  if (st != 0) {
    write_error_in(lpu, "SEAL11");
    ierr -= 1;
  }
  // The visualisation grid carries no elevation: 0 inside and outside.
  return 0.0;
}

double SEALEV(double t, const double* record, const double* point, int lpu, int& ierr) {
  // A local status keeps earlier failures of the caller out of the test below. If Load06c fails,
  // SEAL06 sets st to -1, SEALEV adds its own error line, and ierr drops by just 1.
  int st = 0;
  double eta = 0.0;
  // Rounding lets variants share a case: a type word of 1.1, the stretched Airy form, lands on
  // case 1.
  switch (nint(record[0])) {
    case 1: eta = SEAL01(t, record, point, lpu, st); break;
    case 2: eta = SEAL02(t, record, point, lpu, st); break;
    case 4: eta = SEAL04(t, record, point, lpu, st); break;
    case 5: eta = SEAL05(t, record, point, lpu, st); break;
    case 6: eta = SEAL06(t, record, point, lpu, st); break;
    case 7: eta = SEAL07(t, record, point, lpu, st); break;
    case 8: eta = SeaL08(t, record, point, lpu, st); break;
    case 9: eta = SEAL09(t, record, point, lpu, st); break;
    case 11: eta = SEAL11(t, record, point, lpu, st); break;
    case 12: eta = SEAL12(t, record, point, lpu, st); break;
    default: return 0.0;
  }
  if (st != 0) {
    write_error_in(lpu, "SEALEV");
    ierr -= 1;
  }
  return eta;
}

double SeaLev_Sum(double t, const double* point, const double* W, const std::int32_t* list,
                  int n) {
  double sum = 0.0;
  int st = 0;
  for (int i = 0; i < n; ++i) {
    // List entries count from 1, so entry 1 is the start of W.
    const double* record = W + (list[i] - 1);
    if (nint(record[0]) > 1000) continue;
    sum += SEALEV(t, record, point, kUnitTerminalOut, st);
  }
  // Tested after the loop, so that every failing record is reported before the run stops.
  if (st != 0) stop_run(1);
  return sum;
}

}  // namespace zanto
