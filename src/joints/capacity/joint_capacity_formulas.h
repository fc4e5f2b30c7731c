// Tubular-joint capacities of the design codes: for one Y, X or K share of a
// brace, the capacities in axial compression (q1), axial tension (q2),
// in-plane bending (q3) and out-of-plane bending (q4), in force and moment
// units, and the test whether a brace force is negligible.
//
// Arguments: type (first character 'Y', 'X' or 'K'), chord diameter D, wall
// thickness T and yield stress fy; brace diameter d, wall t, yield stress
// fyb and angle theta to the chord (radians); gap g (negative for overlap);
// for a K share the partner brace's dp, tp, fybp and thetap. With
// beta = d/D, gamma = D/(2T), s = sin(theta): q1 = Qu1 T^2/s fy,
// q2 = Qu2 T^2/s fy, q3 = Qu3 T^2 d/s fy, q4 = Qu4 T^2 d/s fy.
//
// The validity ranges of the codes are not checked: outside them the code's
// own formula is used. A type other than Y, X and K prints a message on lpu
// and leaves q1..q4 as they were; ierr is not set by a type error.
#pragma once

#include <string_view>

namespace zanto {

// Older API rule (bending capacities with the factor 0.8, overlap term for
// overlapping K joints).
void JNTAPICAP(std::string_view type, double D, double T, double fy, double d, double t,
               double fyb, double theta, double g, double dp, double tp, double fybp,
               double thetap, double& q1, double& q2, double& q3, double& q4, int lpu, int& ierr);

// MSL joint strength at the level "mean", "fcra" (first crack, JNTMSLfcra)
// or "char" (characteristic, JNTMSLchar). Any other level prints the
// routine's error header and sets ierr -1, q1..q4 untouched.
void JNTMSL(std::string_view type, std::string_view level, double D, double T, double fy, double d,
            double t, double fyb, double theta, double g, double dp, double tp, double fybp,
            double thetap, double& q1, double& q2, double& q3, double& q4, int lpu, int& ierr);
void JNTMSLfcra(std::string_view type, double D, double T, double fy, double d, double t,
                double fyb, double theta, double g, double dp, double tp, double fybp,
                double thetap, double& q1, double& q2, double& q3, double& q4, int lpu, int& ierr);
void JNTMSLchar(std::string_view type, double D, double T, double fy, double d, double t,
                double fyb, double theta, double g, double dp, double tp, double fybp,
                double thetap, double& q1, double& q2, double& q3, double& q4, int lpu, int& ierr);

// NORSOK N-004 rev. 2 (the first-crack MSL set without the angle factor),
// ISO 19902 (2007) (the same with the ISO X-joint terms), API RP2A-WSD 21st
// edition, and NORSOK rev. 3 / ISO 19902 (2020) / NORSOK (2021) (the WSD set
// with the 2020 X-joint tension term).
void JNTNORCAP(std::string_view type, double D, double T, double fy, double d, double t,
               double fyb, double theta, double g, double dp, double tp, double fybp,
               double thetap, double& q1, double& q2, double& q3, double& q4, int lpu, int& ierr);
void JNTISOCAP(std::string_view type, double D, double T, double fy, double d, double t,
               double fyb, double theta, double g, double dp, double tp, double fybp,
               double thetap, double& q1, double& q2, double& q3, double& q4, int lpu, int& ierr);
void JNTWSDCAP(std::string_view type, double D, double T, double fy, double d, double t,
               double fyb, double theta, double g, double dp, double tp, double fybp,
               double thetap, double& q1, double& q2, double& q3, double& q4, int lpu, int& ierr);
void JNTNR3CAP(std::string_view type, double D, double T, double fy, double d, double t,
               double fyb, double theta, double g, double dp, double tp, double fybp,
               double thetap, double& q1, double& q2, double& q3, double& q4, int lpu, int& ierr);

// flag := 1 when |n / Q1| <= tol, else 0, where Q1 is the mean MSL axial
// compression capacity of a Y joint of the chord (D, T, fy) and a brace of
// diameter d at angle theta.
void JNTNEGL(double n, double tol, double D, double T, double fy, double d, double theta, int& flag,
             int lpu, int& ierr);

}  // namespace zanto
