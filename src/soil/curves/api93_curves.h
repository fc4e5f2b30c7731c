// The soil curves of API soil version 0 (the 1993 rules): the lateral
// (P-Y), skin-friction (T-Z) and tip (Q-Z) curves of soft clay, stiff clay
// and sand, with the rate and cyclic-degradation factors, and their pile-group
// variants that also return the key values of the curve.
//
// Each call fills the raw curve of one layer and one curve kind (LABEL
// "P-Y", "T-Z" or "Q-Z"): lateral and skin-friction curves as m positive
// (displacement, force) pairs of increasing displacement, the origin and the
// m points negated; tip curves as the origin and six compression pairs.
// NPTS is the number of pairs. IERR is 0 after a curve, 1 after an error
// (with its message on LPU; no curve). LOADTEXT "S..." is static, "C..."
// cyclic; any other text keeps the load class of the generator's previous
// call. Values written back: TRES (a negative residual ratio becomes 0.7),
// RATEF (below 1e-6 it becomes 0.1), NQ (the computed bearing factor).
#pragma once

#include <string_view>

namespace zanto {

// Soft clay (ultimate lateral resistance 9 SU below the transition depth XR).
// XRGIVEN 0 computes XR afresh; any other value keeps the XR of the previous
// call. DFARPY is the displacement of the last lateral point, DFARAX that of
// the last skin-friction and tip points.
void API93_ClaySoft(double J, std::string_view LABEL, std::string_view LOADTEXT, double D,
                    double X, double EPS50, double GAMMA, double GAMAV, int XRGIVEN, double SU,
                    double& TRES, double DFARPY, double DFARAX, int& NPTS, double* CURVE, int LPU,
                    int& IERR, double THICK, int PLUG, double QPLIM, double SKINLIM, int SILT,
                    double& RATEF, double RNUM, double RDEN, int NCYC, int DEGSW, double ZW,
                    double PLI, int RATESW);

// Stiff clay (12 SU below XR); otherwise as soft clay.
void API93_ClayStif(double J, std::string_view LABEL, std::string_view LOADTEXT, double D,
                    double X, double EPS50, double GAMMA, double GAMAV, int XRGIVEN, double SU,
                    double& TRES, double DFARPY, double DFARAX, int& NPTS, double* CURVE, int LPU,
                    int& IERR, double THICK, int PLUG, double QPLIM, double SKINLIM, int SILT,
                    double& RATEF, double RNUM, double RDEN, int NCYC, int DEGSW, double ZW,
                    double PLI, int RATESW);

// Sand. DFARCAP caps the displacement ymax of the lateral curve, DFAR is the
// displacement of the last skin-friction and tip points (both 10 D).
void API93_Sand(std::string_view LABEL, std::string_view LOADTEXT, double DELTA, double D,
                double DFARCAP, double X, double GAMMA, double GAMAV, double ZW, int PLUG,
                double& NQ, double PHI, double SKINLIM, double DFAR, double QPLIM, int& NPTS,
                double* CURVE, int LPU, int& IERR, double THICK, int LIQF, double& RATEF,
                double RNUM, double RDEN, int RATESW);

// The pile-group variants. They differ from the curves above in: the clay
// entry check against SUSTIF (a soft clay stronger than SUSTIF, or a stiff
// clay weaker, ends the run with its message); the clay skin friction (alpha
// not capped, no user limit, no terminal lines); the clay tip pressure
// min(9 SU, QPLIM); the sand skin friction (capped at SKINLIM when given, at
// 81300 Pa otherwise) and the sand bearing factor (always computed); no
// terminal lines. K(1..3) receive the peak force and two key displacements
// of the curve.
void API93G_ClaySoft(double J, std::string_view LABEL, std::string_view LOADTEXT, double D,
                     double X, double EPS50, double GAMMA, double GAMAV, int XRGIVEN, double SU,
                     double& TRES, double DFARPY, double DFARAX, int& NPTS, double* CURVE,
                     int LPU, int& IERR, double THICK, int PLUG, double QPLIM, double SKINLIM,
                     int SILT, double& RATEF, double RNUM, double RDEN, int NCYC, int DEGSW,
                     double ZW, double PLI, int RATESW, double SUSTIF, double* K);
void API93G_ClayStif(double J, std::string_view LABEL, std::string_view LOADTEXT, double D,
                     double X, double EPS50, double GAMMA, double GAMAV, int XRGIVEN, double SU,
                     double& TRES, double DFARPY, double DFARAX, int& NPTS, double* CURVE,
                     int LPU, int& IERR, double THICK, int PLUG, double QPLIM, double SKINLIM,
                     int SILT, double& RATEF, double RNUM, double RDEN, int NCYC, int DEGSW,
                     double ZW, double PLI, int RATESW, double SUSTIF, double* K);
void API93G_Sand(std::string_view LABEL, std::string_view LOADTEXT, double DELTA, double D,
                 double DFARCAP, double X, double GAMMA, double GAMAV, double ZW, int PLUG,
                 double& NQ, double PHI, double SKINLIM, double DFAR, double QPLIM, int& NPTS,
                 double* CURVE, int LPU, int& IERR, double THICK, int LIQF, double& RATEF,
                 double RNUM, double RDEN, int RATESW, double* K);

// One version-0 curve of soil type soiltyp (1 soft clay, 2 stiff clay, 3
// sand) from the soil-material buffer par (value j is word j + 2 of the
// material's parameter column) through the single-pile generator (k null) or
// the pile-group variant (k receives the key values). Clay ends its single
// lateral, skin-friction and tip curves at 1.0 D and its group curves at
// 10 D; sand ends all at 10 D. The generator's status lands in ierr.
void soil_api93_from_buffer(int soiltyp, std::string_view loadtext, double* par,
                            std::string_view label, double depth, double diam, double gamav,
                            double zw, int& npts, double* curve, int lpu, int& ierr, double thick,
                            double* k);

// The sand coefficients of the friction angle phi (degrees): C1, C2, C3 of
// the ultimate lateral resistance and the initial modulus k (lb/in^3) below
// (below_water) or above the water table; with_floor applies k = 11.0072
// for phi <= 29.
void soil_sand_coefficients(double phi, double& c1, double& c2, double& c3);
double soil_sand_modulus(double phi, bool below_water, bool with_floor);
// The ten points (y_i, p_i), i = 1 .. 10, of a sand lateral curve of the
// peak p and modulus at depth kx into pts (20 reals, increasing
// displacement), on the hyperbolic-tangent sand curve
// p = A pu tanh(k X y / (A pu)), whose initial slope is the modulus kx:
// p_i = p tanh(x) with x = kx y_i / p. With ymax = 3.8 p / kx capped at
// ycap, seven points rise with the curve where it bends, y_i = (i / 7)^1.5
// ytop with ytop = 3 ymax / 3.8 (x = 3, 0.995 p, when ymax is not capped),
// so that the straight pieces between them stay within 0.016 p of it; the
// last three lie on the plateau at 10, 30 and 100 ymax. The stored table
// keeps the first and the last of the plateau (repeats of a force are
// dropped), nine points a side, which the material columns hold with
// their soil history, and it ends flat, so that it stays flat beyond its
// last point. Returns ymax.
double soil_sand_tanh_points(double p, double kx, double ycap, double* pts);
// k (lb/in^3) as a modulus at depth x (N/m^3 times m).
double soil_sand_modulus_at(double k, double x);

}  // namespace zanto
