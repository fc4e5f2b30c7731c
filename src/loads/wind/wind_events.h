// Wind profiles with transient events and the offshore profile (load type
// 21): extreme operating gust (-31), extreme direction change (-32),
// extreme coherent gust with direction change (-33), extreme wind shear
// (-34), the power law plus the air velocity of a rotating frame (-35) and
// the logarithmic offshore profile with gust factor (-36), with the formula
// routines of the events. The events act on the power-law profile of the
// record evaluated at the point.
//
// Each routine: U(3) := the wind at point x(3) and time t of record w
// (w[k-1] is word k); zero below the lowest height W(7) above the datum
// W(6). Failure: ierr -1 and "*** ERROR IN <routine> ***" in the message
// store (-35 stores nothing).
#pragma once

namespace zanto {

void LOA_2123(double t, const double* x, const double* w, double* u, int lpu, int& ierr);
void LOA_2124(double t, const double* x, const double* w, double* u, int lpu, int& ierr);
void LOA_2140(double t, const double* x, const double* w, double* u, int lpu, int& ierr);
void LOA_2145(double t, const double* x, const double* w, double* u, int lpu, int& ierr);
void LOA_2146(double t, const double* x, const double* w, double* u, int lpu, int& ierr);
void LOA_2148(double t, const double* x, const double* w, double* u, int lpu, int& ierr);

// Turbulence length scale Lk = 5.67 z below 60 m, else 340.2.
double Wind_LenScale(double z);
// Turbulence scale parameter Lk / 8.1.
double Wind_TurbScale(double z);
// Turbulence intensity Iref (0.75 V + 5.6) / V; 0 for V < 1e-20.
double Wind_TurbInt(double iref, double v);
// Gust amplitude of the extreme operating gust.
double Wind_GustEOG(double v, double ve1, double zref, double d, double iref);
// Direction change of the extreme direction change (degrees, sign s).
double Wind_DirEDC(double v, double zref, double d, double iref, double s);
// The cosine ramp 0.5 thetaE (1 - cos(pi tau / T)) up to T, thetaE after.
double Wind_DirRamp(double tau, double tt, double thetae);
// Speed of the extreme coherent gust.
double Wind_GustECG(double v, double vcg, double tau, double tt);
// Direction of the extreme coherent gust (degrees, sign s).
double Wind_DirECD(double vhub, double tau, double tt, double s);
// Speed change of the extreme wind shear at height h.
double Wind_ShearEWS(double h, double zref, double d, double beta, double iref, double v,
                     double tau, double tt);

}  // namespace zanto
