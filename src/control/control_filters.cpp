// Discrete filters, look-ups and regulators of the built-in turbine
// controllers. The two families (own state vector, common history array)
// share one kernel per filter.
#include "control/control_filters.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/message_store.h"
#include "platform/edit.h"

namespace zanto {

namespace {

// 4 pi^2 and pi of the second-order low-pass, and of the band-pass and notch.
constexpr double kLowPassPi = 3.14159265358979;
constexpr double kLowPassFourPiSq = 39.478417604357354;
constexpr double kBandPi = 3.14159;
constexpr double kBandFourPiSq = 39.478350912399996;

void filter_fails(const char* name, const char* what, double value, int lpu, int& ierr) {
  MSGSTO(lpu, -1, std::string("*** ERROR IN ") + name + " ***", "Store");
  MSGSTO(lpu, -1, Edit().a(what).e(value, 14, 6).str(), "Store");
  ierr = -1;
}

bool step_ok(const char* name, double T, int lpu, int& ierr) {
  // Written as T > 0 so that a NaN step fails too.
  if (T > 0.0) return true;
  filter_fails(name, "*** Time step not positive:", T, lpu, ierr);
  return false;
}

bool divisor_ok(const char* name, double d, int lpu, int& ierr) {
  if (d != 0.0) return true;
  filter_fails(name, "*** Zero denominator      :", d, lpu, ierr);
  return false;
}

// The kernels: x the input, p the previous values in the order of a state
// vector (x1, x2, y1, y2 or x_prev, y_prev); return false on a bad step.
bool low_pass1(const char* name, double x, double T, double tau, double x_prev, double y_prev,
               double& y, int lpu, int& ierr) {
  if (!step_ok(name, T, lpu, ierr) || !divisor_ok(name, 2.0 * tau + T, lpu, ierr)) return false;
  // Trapezoidal rule on tau * y' + y = x. The weights sum to 1, so a steady input passes
  // unchanged; with tau = 0.5, T = 0.1, y_prev = 0 and both inputs 1, y is 0.2 / 1.1 = 0.182.
  y = ((2.0 * tau - T) * y_prev + T * (x + x_prev)) / (2.0 * tau + T);
  return true;
}

bool low_pass2(const char* name, double x, double T, double f0, double zeta, const double* p,
               double& y, double& dy, int lpu, int& ierr) {
  if (!step_ok(name, T, lpu, ierr)) return false;
  // Discrete form of y'' + 2 zeta w0 y' + w0^2 y = w0^2 x with w0 = 2 pi f0, multiplied by 3 T^2:
  // y'' is the second difference, y' the difference over 2 T, and x and y are means of three
  // samples. Hence a = (w0 T)^2 and b = 3 zeta w0 T.
  const double a = kLowPassFourPiSq * f0 * f0 * T * T;
  const double b = 6.0 * kLowPassPi * zeta * f0 * T;
  const double d = 3.0 + b + a;
  if (!divisor_ok(name, d, lpu, ierr)) return false;
  y = (a * (x + p[0] + p[1]) + (6.0 - a) * p[2] + (b - 3.0 - a) * p[3]) / d;
  // A difference over two steps, so it is the slope centred on the previous sample.
  dy = (y - p[3]) * 0.5 / T;
  return true;
}

bool band_pass(const char* name, double x, double T, double f0, double tau, double zeta,
               const double* p, double& y, int lpu, int& ierr) {
  if (!step_ok(name, T, lpu, ierr)) return false;
  const double a = kBandFourPiSq * f0 * f0 * T * T;
  const double b = 6.0 * kBandPi * zeta * f0 * T;
  const double c = 12.0 * kBandPi * zeta * f0 * tau;
  const double d = 3.0 + b + a;
  if (!divisor_ok(name, d, lpu, ierr)) return false;
  // Same scheme as the second-order low-pass, driven by 2 zeta w0 (x' + tau x''). The input
  // weights b + c, -2c and c - b sum to 0, so a constant input fades out.
  y = ((b + c) * x - 2.0 * c * p[0] - (b - c) * p[1] - (a - 6.0) * p[2] - (3.0 - b + a) * p[3]) / d;
  return true;
}

bool notch(const char* name, double x, double T, double f0, double zeta1, double zeta2,
           const double* p, double& y, int lpu, int& ierr) {
  if (!step_ok(name, T, lpu, ierr)) return false;
  const double a = kBandFourPiSq * f0 * f0 * T * T;
  const double b1 = 6.0 * kBandPi * zeta1 * f0 * T;
  const double b2 = 6.0 * kBandPi * zeta2 * f0 * T;
  const double d = 3.0 + b1 + a;
  if (!divisor_ok(name, d, lpu, ierr)) return false;
  // zeta2 damps the numerator and zeta1 the denominator: a constant input passes with gain 1,
  // while near f0 the gain is about zeta2 / zeta1 for small steps, so zeta2 must be the smaller
  // one to cut that frequency.
  y = ((3.0 + b2 + a) * x + (a - 6.0) * p[0] + (3.0 - b2 + a) * p[1] + (6.0 - a) * p[2] +
       (b1 - 3.0 - a) * p[3]) /
      d;
  return true;
}

// Second-order state after a step: (x, x1, y, y1).
void shift2(double* p, double x, double y) {
  // Oldest values first: writing p[0] before saving it in p[1] would lose the previous input.
  p[1] = p[0];
  p[0] = x;
  p[3] = p[2];
  p[2] = y;
}

// One step of a second-order filter on its state p (x1, x2, y1, y2): the
// kernel computes the output from p; on success the state moves on and y
// takes the output, on failure both stay.
template <class Kernel>
void second_order_step(double x, double* p, double& y, Kernel kernel) {
  double out = 0.0;
  if (!kernel(out)) return;
  shift2(p, x, out);
  y = out;
}

// The version-5 form: the first call fills the history with the input and
// returns it.
template <class Kernel>
void ctr5_second_order(int status, double x, double* h, double& y, Kernel kernel) {
  if (status != 0) return second_order_step(x, h, y, kernel);
  // For the low-pass and the notch this is the steady state of a constant input, so they start
  // without a transient. T is not checked in this call.
  h[0] = h[1] = h[2] = h[3] = y = x;
}

// Limits, rate limit and the integral-state update shared by both
// regulators: y the unlimited output; returns the new integral state.
double limit_output(double& y, double lo, double hi, double rate, double y_prev, double T,
                    double p, double dd) {
  // The rate limit comes second and starts from the last output: with y_prev = 1, rate = 10 and T
  // = 0.1, a y of 5 becomes 2. A rate of 1e-6 or less switches it off.
  y = std::min(std::max(y, lo), hi);
  if (rate > 1e-6 && std::abs(y - y_prev) / T > rate)
    y = y_prev + (y > y_prev ? rate * T : -rate * T);
  // The integral is worked back from the limited output, which stops wind-up: with p = 0.4, dd = 0
  // and an output cut from 1.5 to 1, it becomes 0.6 instead of 1.1.
  return y - p - dd;
}

}  // namespace

void QjCtr_LowPass1(double x, double T, double tau, double* s, double& y, int lpu, int& ierr) {
  double out = 0.0;
  if (!low_pass1("QjCtr_LowPass1", x, T, tau, s[0], s[1], out, lpu, ierr)) return;
  y = out;
  s[0] = x;
  s[1] = out;
}

void QjCtr_LowPass2(double x, double T, double f0, double zeta, double* s, double& y, double& dy,
                    int lpu, int& ierr) {
  second_order_step(x, s, y, [&](double& out) {
    return low_pass2("QjCtr_LowPass2", x, T, f0, zeta, s, out, dy, lpu, ierr);
  });
}

void QjCtr_BPFilt(double x, double T, double f0, double tau, double zeta, double* s, double& y,
                  int lpu, int& ierr) {
  second_order_step(x, s, y, [&](double& out) {
    return band_pass("QjCtr_BPFilt", x, T, f0, tau, zeta, s, out, lpu, ierr);
  });
}

void QjCtr_Notch(double x, double T, double f0, double zeta1, double zeta2, double* s, double& y,
                 int lpu, int& ierr) {
  second_order_step(x, s, y, [&](double& out) {
    return notch("QjCtr_Notch", x, T, f0, zeta1, zeta2, s, out, lpu, ierr);
  });
}

double QjCtr_SmoothStep(double x, double lo, double hi) {
  if (x < lo) return 0.0;
  // With lo >= hi this is a plain step at lo, and the division below never sees a zero width.
  // Otherwise, from 2 to 4, x = 2.5 gives u = 0.25 and 0.15625.
  if (lo >= hi || x > hi) return 1.0;
  const double u = (x - lo) / (hi - lo);
  return u * u * (3.0 - 2.0 * u);
}

double QjCtr_LinInterp(double x, double x1, double y1, double x2, double y2) {
  // Two points at the same x give the first value instead of a division by zero. Outside the two
  // points the line is extended, not held.
  if (x2 == x1) return y1;
  return y1 + (y2 - y1) * (x - x1) / (x2 - x1);
}

double QjCtr_TableLookup(double x, const double* curve, int n) {
  if (n < 1) return 0.0;
  for (int i = 1; i <= n; ++i) {
    // Stops at the first point not below x, so the abscissas must ascend. Ends are held: (1, 10)
    // and (3, 20) give 10 at 0, 15 at 2 and 20 at 5.
    if (curve[2 * i - 2] < x) continue;
    if (i == 1) return curve[1];
    return QjCtr_LinInterp(x, curve[2 * i - 4], curve[2 * i - 3], curve[2 * i - 2], curve[2 * i - 1]);
  }
  return curve[2 * n - 1];
}

void QjCtr_PID(double e, double T, double g1, double g2, double g3, double* rec, double& y, int lpu,
               int& ierr) {
  if (!step_ok("QjCtr_PID", T, lpu, ierr)) return;
  // The proportional and integral parts act on the mean of this and the previous error: a gain of
  // 2 with errors 1 and 3 gives p = 4 when g1 is 1.
  const double p = 0.5 * g1 * rec[0] * (e + rec[6]);
  const double dd = g3 * rec[2] * (e - rec[6]) / T;
  double out = p + 0.5 * g2 * rec[1] * (e + rec[6]) * T + rec[7] + dd;
  // Reads the previous output in rec[8] and trims out in place, so it must come before the record
  // is updated.
  rec[7] = limit_output(out, rec[3], rec[4], rec[5], rec[8], T, p, dd);
  rec[6] = e;
  rec[8] = out;
  y = out;
}

void QJ_Ctr07_PitPID(double e1, double e2, double T, double g, double* rec, double& y, int lpu,
                     int& ierr) {
  if (!step_ok("QJ_Ctr07_PitPID", T, lpu, ierr)) return;
  // The one gain g scales all terms, and only e1 has a derivative part. rec[9] and rec[10] hold
  // the previous errors, rec[11] the integral and rec[12] the last output.
  const double p = 0.5 * g * (rec[0] * (e1 + rec[9]) + rec[3] * (e2 + rec[10]));
  const double inc = 0.5 * g * T * (rec[1] * (e1 + rec[9]) + rec[4] * (e2 + rec[10]));
  const double dd = g * rec[2] * (e1 - rec[9]) / T;
  double out = p + inc + rec[11] + dd;
  rec[11] = limit_output(out, rec[6], rec[7], rec[8], rec[12], T, p, dd);
  rec[9] = e1;
  rec[10] = e2;
  rec[12] = out;
  y = out;
}

void QJ_Ctr07_GainSched(const double* P, double err, double theta, double& g, int lpu, int& ierr) {
  const char* name = "QJ_Ctr07_GainSched";
  const double span = P[13] - P[3];
  if (!divisor_ok(name, span, lpu, ierr) || !divisor_ok(name, P[14], lpu, ierr) ||
      !divisor_ok(name, P[15], lpu, ierr))
    return;
  const double den = 1.0 + theta / P[14] + theta * theta / P[15];
  if (!divisor_ok(name, den, lpu, ierr)) return;
  // The gain is 1 when err and theta are 0 and grows with the square of err: at theta = 0, an err
  // of half the span gives 1.25. If a divisor is 0, g keeps its old value.
  const double r = err / span;
  g = (1.0 + r * r) / den;
}

// ------------------------------------------------------------- version 5

void Ctr5_LowPass1(int status, double T, double x, const double* F, double* H, int k, double& y,
                   int lpu, int& ierr) {
  // The filter owns these two slots between calls, so k must be at least 2 and no other filter may
  // share them.
  double* h = H + (k - 2);  // h[0] = H(k-1), h[1] = H(k)
  if (status == 0) {
    h[0] = h[1] = y = x;
    return;
  }
  double out = 0.0;
  if (!low_pass1("Ctr5_LowPass1", x, T, F[0], h[0], h[1], out, lpu, ierr)) return;
  h[0] = x;
  h[1] = y = out;
}

void Ctr5_LowPass2(int status, double T, double x, const double* F, double* H, int k, double& y,
                   double& dy, int lpu, int& ierr) {
  double* h = H + (k - 2);  // h[0] = H(k-1) ... h[3] = H(k+2)
  // The first call does not reach the kernel, which is what sets dy otherwise.
  if (status == 0) dy = 0.0;
  ctr5_second_order(status, x, h, y, [&](double& out) {
    return low_pass2("Ctr5_LowPass2", x, T, F[0], F[2], h, out, dy, lpu, ierr);
  });
}

void Ctr5_BandPass(int status, double T, double x, const double* F, double* H, int k, double& y,
                   int lpu, int& ierr) {
  double* h = H + (k - 2);
  ctr5_second_order(status, x, h, y, [&](double& out) {
    // The second-order filters share one parameter layout: frequency in F[0], tau in F[1], damping
    // in F[2] and the second damping of the notch in F[3].
    return band_pass("Ctr5_BandPass", x, T, F[0], F[1], F[2], h, out, lpu, ierr);
  });
}

void Ctr5_Notch(int status, double T, double x, const double* F, double* H, int k, double& y,
                int lpu, int& ierr) {
  double* h = H + (k - 2);
  ctr5_second_order(status, x, h, y, [&](double& out) {
    return notch("Ctr5_Notch", x, T, F[0], F[2], F[3], h, out, lpu, ierr);
  });
}

double Ctr5_SmoothStep(double x, double lo, double hi) { return QjCtr_SmoothStep(x, lo, hi); }

double Ctr5_TableLookup(double x, const double* curve, int n) {
  return QjCtr_TableLookup(x, curve, n);
}

double Ctr5_LinInterp(double x, double x1, double y1, double x2, double y2) {
  return QjCtr_LinInterp(x, x1, y1, x2, y2);
}

void Ctr5_PID(int status, double T, double e, double g1, double g2, double g3, const double* F,
              double* H, int k, double& y, int lpu, int& ierr) {
  // The regulators start at H(k), one slot higher than the filters do for the same k.
  double* h = H + (k - 1);  // h[0] previous error, h[1] integral, h[2] previous output
  if (status == 0) {
    h[0] = e;
    h[1] = h[2] = y = 0.0;
    return;
  }
  // The record in the order of the one-error regulator: Kp, Ki, Kd, limits,
  // rate, previous error, integral, previous output.
  double rec[9] = {F[0], F[2], F[1], F[3], F[4], F[5], h[0], h[1], h[2]};
  double out = 0.0;
  int st = 0;
  QjCtr_PID(e, T, g1, g2, g3, rec, out, lpu, st);
  if (st != 0) {
    MSGSTO(lpu, -1, "*** ERROR IN Ctr5_PID ***", "Store");
    ierr = -1;
    return;
  }
  // The regulator worked on a copy, so only the three state values go back, and a failed step
  // leaves H as it was.
  h[0] = rec[6];
  h[1] = rec[7];
  h[2] = rec[8];
  y = out;
}

void Ctr5_PID2(int status, double T, double e1, double e2, double gs, double ge, const double* F,
               double* H, int k, double& y, int lpu, int& ierr) {
  double* h = H + (k - 1);  // previous e1, previous e2, integral, previous output
  if (status == 0) {
    h[0] = e1;
    h[1] = e2;
    h[2] = h[3] = y = 0.0;
    return;
  }
  if (!step_ok("Ctr5_PID2", T, lpu, ierr)) return;
  // For each error F lists the proportional gain first and the integral gain third, with the
  // derivative gain of e1 between them in F[1]. gs scales the terms of e1 and ge those of e2.
  const double p = 0.5 * (gs * F[0] * (e1 + h[0]) + ge * F[3] * (e2 + h[1]));
  const double inc = 0.5 * T * (gs * F[2] * (e1 + h[0]) + ge * F[5] * (e2 + h[1]));
  const double dd = gs * F[1] * (e1 - h[0]) / T;
  double out = p + inc + h[2] + dd;
  h[2] = limit_output(out, F[6], F[7], F[8], h[3], T, p, dd);
  h[0] = e1;
  h[1] = e2;
  h[3] = y = out;
}

double Ctr_SinPhase(double& phase, double omega, double dt) {
  // Summing the phase, rather than taking omega times time, keeps the sine free of jumps when
  // omega changes. The phase advances before use: from 0, omega = 2 and dt = 0.1 return sin(0.2) =
  // 0.199.
  phase += omega * dt;
  return std::sin(phase);
}

}  // namespace zanto
