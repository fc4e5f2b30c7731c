// Time-history functions: the value f(t) of a stored history record, the
// smooth step, and the next characteristic time of the active histories.
//
// Record (word 1 the type, used rounded):
//   1 point table        n; n pairs (t, f)
//   2 harmonic           A; T; phase (degrees); t0; N periods (0: 1000);
//                        p points a period (0: 80)
//   3 smooth rise        spacing; A; t0; rise duration; end time
//   4 smooth switch-on   t1; t2; level (below -1e20: 1.0); order
//   5 ramped harmonic    t1; t2; order; A; T; phase; N; p
//   6 equidistant        m; spacing; f_1..f_m
//   7 smooth change      t1; t2; v1; v2; order
//   8 ramped with mean   t1; t2; order; mean; A; T; phase; N; p
//   9 combination        op (1 +, -1 -, 2 *, -2 /); h1; h2; q1; q2; q3;
//                        copies of the member records at words q1 and q2
//  10 periodic table     period P; n; n pairs (t, f)
// The evaluators lower ierr by 1 on a failure (wrong type, fewer than two
// points, period below 1e-20, unknown operator, P not positive for type
// 10); the value is then not to be used. Nothing is printed.
#pragma once

#include <cstdint>

namespace zanto {

double TIMFUN(double t, const double* record, int& ierr);

double TimHst_Tab(double t, const double* record, int& ierr);
double TimHst_Sin(double t, const double* record, int& ierr);
double TimHst_Rise(double t, const double* record, int& ierr);
double TimHst_Switch(double t, const double* record, int& ierr);
double TimHst_SinRamp(double t, const double* record, int& ierr);
double TimHst_EqTab(double t, const double* record, int& ierr);
double TimHst_Step(double t, const double* record, int& ierr);
double TimHst_SinMean(double t, const double* record, int& ierr);
double TimHst_Comb(double t, const double* record, int& ierr);
double TimHst_Period(double t, const double* record, int& ierr);

// The smooth step of order k on [0, 1]: 2^(k-1) x^k up to 0.5, mirrored
// above; 0 below 0, 1 above 1; 0 for k <= 0.
double SSTEPN(double x, int k);

// The next characteristic time after t of the histories named by the
// LOAHST pairs (external load case, record index), capped by tb: the
// smallest listed time not below t + 1e-10 over all pairs (9.99e20 for a
// history that lists none beyond t). Histories of type 10 list none.
void GTTIMS(const std::int32_t* LOAHST, int NLOHST, const double* TIMHST, int MXTHST, double t,
            double tb, double dt, double& tnext, int lpu, int& ierr);

// The load cases of the LOAHST pairs that act at time T, with their
// factors: f(T) for a history of type 3 or dt < 0, else f(T) - f(T - dt);
// pairs whose factor is at most 1e-9 in magnitude are left out, a load case
// of two pairs is listed twice. cases and factors hold NLOHST entries. A
// failing history: "*** ERROR IN GTLVEC ***" and the status lowered by one.
void GTLVEC(const std::int32_t* LOAHST, int NLOHST, const double* TIMHST, int MXTHST, double T,
            double dt, int& count, std::int32_t* cases, double* factors, int lpu, int& ierr);

}  // namespace zanto
