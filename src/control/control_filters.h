// Discrete filters, look-ups and regulators of the built-in turbine
// controllers. They run once per control step with the time step T.
//
// Each exists twice with the same mathematics: the QjCtr_ members keep their
// state in a short state vector of their own; the Ctr5_ members keep it in a
// common history array H (1-based, passed as a pointer to H(1)) at a filter
// index k, and on the first call (status 0) fill their history with the
// current input and return the input (regulators: return 0).
//
// States of the QjCtr_ members:
//   first order   s[0] previous input, s[1] previous output
//   second order  s[0] x1, s[1] x2, s[2] y1, s[3] y2
// History of the Ctr5_ members at index k:
//   first order   H(k-1) previous input, H(k) previous output
//   second order  H(k-1) x1, H(k) x2, H(k+1) y1, H(k+2) y2
// Parameter record F of a Ctr5_ filter: F(1) f0 or tau, F(2) the second
// parameter (tau of the band-pass), F(3) zeta1 (the damping of the low-pass
// and the band-pass, the poles of the notch), F(4) zeta2 (notch zeros).
//
// Frequencies f0 in Hz, time constants tau in s. A routine with a status
// fails (ierr -1, "*** ERROR IN <name> ***" and a detail line to the message
// store of lpu) when its time step is not positive or its denominator is 0;
// its output is then left unchanged and its state is not advanced.
#pragma once

namespace zanto {

// First-order low-pass: y = ((2 tau - T) y_prev + T (x + x_prev)) / (2 tau + T).
void QjCtr_LowPass1(double x, double T, double tau, double* s, double& y, int lpu, int& ierr);
// Second-order low-pass (gain 1 at zero frequency) with the derivative of
// its output, (y - y2) 0.5 / T.
void QjCtr_LowPass2(double x, double T, double f0, double zeta, double* s, double& y, double& dy,
                    int lpu, int& ierr);
// Band-pass (gain 0 at zero frequency).
void QjCtr_BPFilt(double x, double T, double f0, double tau, double zeta, double* s, double& y,
                  int lpu, int& ierr);
// Notch (gain 1 at zero frequency): zeta1 of the poles, zeta2 of the zeros.
void QjCtr_Notch(double x, double T, double f0, double zeta1, double zeta2, double* s, double& y,
                 int lpu, int& ierr);
// Cubic smooth step of x between lo and hi: 0 below lo, 1 above hi, 3u^2 - 2u^3
// between; with lo >= hi a step at lo (0 below, else 1).
double QjCtr_SmoothStep(double x, double lo, double hi);
// Look-up of x in the n pairs (x1, y1, ..., xn, yn) of curve, x ascending:
// the first value below the first point, the last value above the last,
// linear between.
double QjCtr_TableLookup(double x, const double* curve, int n);
// Linear interpolation at x between (x1, y1) and (x2, y2); y1 when x1 = x2.
double QjCtr_LinInterp(double x, double x1, double y1, double x2, double y2);
// One-error regulator. Record rec (9 values): 0 Kp, 1 Ki, 2 Kd, 3 lower and
// 4 upper limit, 5 rate limit (off at or below 1e-6), 6 previous error,
// 7 integral state, 8 previous output. g1, g2, g3 scale the proportional,
// integral and derivative terms. The integral state follows the limited
// output, so a regulator held at a limit does not wind up.
void QjCtr_PID(double e, double T, double g1, double g2, double g3, double* rec, double& y, int lpu,
               int& ierr);
// Two-error regulator. Record rec (13 values): 0 KpS, 1 KiS, 2 KdS (on e1),
// 3 KpE, 4 KiE, 5 KdE (on e2; KdE is carried, not used), 6 lower and 7 upper
// limit, 8 rate limit, 9 previous e1, 10 previous e2, 11 integral state,
// 12 previous output. g scales every term.
void QJ_Ctr07_PitPID(double e1, double e2, double T, double g, double* rec, double& y, int lpu,
                     int& ierr);
// Pitch gain schedule of the QJ_Ctr07 controller with its pitch parameter
// list P (1-based entries 4 RotSpdRat, 14 RotSpd2, 15 CgainLin, 16 CgainQua,
// passed as a pointer to P(1)): g = (1 + (err / (RotSpd2 - RotSpdRat))^2) /
// (1 + theta / CgainLin + theta^2 / CgainQua). A zero divisor fails.
void QJ_Ctr07_GainSched(const double* P, double err, double theta, double& g, int lpu, int& ierr);

// The version-5 members; status is the call status of the controller
// (0 first call).
void Ctr5_LowPass1(int status, double T, double x, const double* F, double* H, int k, double& y,
                   int lpu, int& ierr);
void Ctr5_LowPass2(int status, double T, double x, const double* F, double* H, int k, double& y,
                   double& dy, int lpu, int& ierr);
void Ctr5_BandPass(int status, double T, double x, const double* F, double* H, int k, double& y,
                   int lpu, int& ierr);
void Ctr5_Notch(int status, double T, double x, const double* F, double* H, int k, double& y,
                int lpu, int& ierr);
double Ctr5_SmoothStep(double x, double lo, double hi);
double Ctr5_TableLookup(double x, const double* curve, int n);
double Ctr5_LinInterp(double x, double x1, double y1, double x2, double y2);
// One-error regulator: record F(1) Kp, F(2) Kd, F(3) Ki, F(4) lower and F(5)
// upper limit, F(6) rate limit; history H(k) previous error, H(k+1) integral
// state, H(k+2) previous output. The first call returns 0.
void Ctr5_PID(int status, double T, double e, double g1, double g2, double g3, const double* F,
              double* H, int k, double& y, int lpu, int& ierr);
// Two-error regulator: record F(1) KpS, F(2) KdS, F(3) KiS (on e1), F(4) KpE,
// F(5) KdE (carried, not used), F(6) KiE (on e2), F(7) lower and F(8) upper
// limit, F(9) rate limit; history H(k) previous e1, H(k+1) previous e2,
// H(k+2) integral state, H(k+3) previous output. gs scales the terms of e1,
// ge those of e2 (the same value gives one factor for all terms). The first
// call returns 0.
void Ctr5_PID2(int status, double T, double e1, double e2, double gs, double ge, const double* F,
               double* H, int k, double& y, int lpu, int& ierr);

// Sine of an integrated phase: phase += omega dt; returns sin(phase).
double Ctr_SinPhase(double& phase, double omega, double dt);

}  // namespace zanto
