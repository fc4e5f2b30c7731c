/*
 * Computes the water velocity and acceleration at a point for the fifth-order Stokes wave (LOA02A)
 * and the stream-function wave (LOA04A). Both first check the record type and place the point
 * relative to the wave, then evaluate the solution stored behind LOASPW of the record. The result
 * is scaled by an amplitude factor, split into x and y by the wave direction and transformed by M.
 * That stored solution must already be there: the "INIT" calls of LOAI02 and LOAI04 write it. On a
 * wrong record type vel and acc are left untouched.
 */
#include "loads/waves/nonlinear_wave_kinematics.h"

#include <cmath>
#include <cstdint>
#include <string_view>

#include "base/error_reporter.h"
#include "base/views.h"
#include "loads/waves/stokes_wave.h"
#include "loads/waves/stream_function_wave.h"
#include "loads/waves/airy_kinematics.h"
#include "numerics/dense_inversion.h"
#include "numerics/number_utilities.h"
#include "platform/edit.h"
#include "platform/units.h"
#include "loads/waves/wave_record_type.h"

namespace zanto {

namespace {

// The placing common to both theories.
struct NonlinearPlace {
  // Wave direction in radians.
  double beta;
  // Position of the point along the wave direction.
  double xp;
  double zb;  // height above the sea floor
  // Amplitude factor at time t; it scales both velocity and acceleration.
  double fac;
};

bool nonlinear_setup(double t, const double* record, const double* point, int want,
                     const char* name, NonlinearPlace& p, int lpu, int& ierr) {
  if (!wave_record_type_ok(record, want, name, lpu, ierr)) return false;
  // From degrees to radians: 90 gives about 1.570796.
  p.beta = record[3] * 0.01745329277777778;
  p.xp = point[0] * std::cos(p.beta) + point[1] * std::sin(p.beta);
  // With point z = -10, item 6 = 0 and item 7 = 50 the height is 40.
  p.zb = point[2] - record[5] + record[6];
  p.fac = WavAmp_Fac(t, record[2], p.xp, record + 7);
  return true;
}

// vel := M u, acc := M a, with the routine's error line on failure.
void nonlinear_store(const double* M, const double* u, const double* a, double* vel, double* acc,
                     const char* name, int lpu, int& ierr) {
  double w[3];
  // The inputs are copied first because the transformation works on the output arrays.
  for (int i = 0; i < 3; ++i) vel[i] = u[i], acc[i] = a[i];
  std::int32_t st = 0;
  VECTRA(M, vel, w, 3, 3, 1, 1, lpu, st);
  // Skipped when the velocity failed, so a call reports one error and lowers the status by 1 at
  // most.
  if (st == 0) VECTRA(M, acc, w, 3, 3, 1, 1, lpu, st);
  if (st != 0) {
    write_error_in(lpu, name);
    ierr -= 1;
  }
}

}  // namespace

void LOA02A(double t, const double* record, const double* point, const double* M, double* vel,
            double* acc, double, double, int lpu, int& ierr) {
  NonlinearPlace p{};
  if (!nonlinear_setup(t, record, point, 2, "LOA02A", p, lpu, ierr)) return;
  auto r = v1(record);
  const int o = LOASPW(record);
  // The flag is stored as a real in the record, hence the rounding.
  const int deep = nint(r(o + 1));
  const double* coef = &r(o + 2);
  double x = p.xp, z = p.zb;
  double r1 = 0.0, r2 = 0.0, r3 = 0.0, r4 = 0.0, sub = 0.0, eta = 0.0;
  int wet = 0;
  Stokes5_Eval(x, z, t, r1, r2, r3, r4, sub, eta, wet, deep, coef, 5);
  // A point found dry gets a second look when the amplitude is reduced: it is lowered by the
  // missing share of item 2. With zb = 52, item 2 = 10 and a factor of 0.6 it is evaluated at 48.
  if (wet != 1 && p.fac < sp(0.99)) {
    x = p.xp;
    z = p.zb - (1.0 - p.fac) * r(2);
    Stokes5_Eval(x, z, t, r1, r2, r3, r4, sub, eta, wet, deep, coef, 5);
  }
  // A point that stays dry keeps these zeros, which still pass through nonlinear_store so that vel
  // and acc are set.
  double u[3] = {0.0, 0.0, 0.0}, a[3] = {0.0, 0.0, 0.0};
  if (wet == 1) {
    const double c = std::cos(p.beta), s = std::sin(p.beta);
    // The vertical parts r2 and r4 change sign here, unlike those of LOA04A.
    u[0] = p.fac * r1 * c, u[1] = p.fac * r1 * s, u[2] = -p.fac * r2;
    a[0] = p.fac * r3 * c, a[1] = p.fac * r3 * s, a[2] = -p.fac * r4;
  }
  nonlinear_store(M, u, a, vel, acc, "LOA02A", lpu, ierr);
}

void LOA04A(double t, const double* record, const double* point, const double* M, double* vel,
            double* acc, double, double, int lpu, int& ierr) {
  NonlinearPlace p{};
  if (!nonlinear_setup(t, record, point, 4, "LOA04A", p, lpu, ierr)) return;
  auto r = v1(record);
  const int o = LOASPW(record);
  // Start at zero, so that components left unset by StrFun_Elev count as no motion.
  double v[2] = {0.0, 0.0}, dv[2] = {0.0, 0.0};
  // Item o holds the word count, so the solution begins at o + 1.
  StrFun_Elev(t, r(3), r(5), &r(o + 1), p.xp, p.zb, v, dv);
  const double c = std::cos(p.beta), s = std::sin(p.beta);
  const double u[3] = {p.fac * v[0] * c, p.fac * v[0] * s, p.fac * v[1]};
  const double a[3] = {p.fac * dv[0] * c, p.fac * dv[0] * s, p.fac * dv[1]};
  nonlinear_store(M, u, a, vel, acc, "LOA04A", lpu, ierr);
}

}  // namespace zanto
