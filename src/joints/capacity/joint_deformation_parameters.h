// Load-deformation parameters of the joint springs per K, X or Y share of a
// brace, and the combination of the shares of a brace.
//
// Capacity table: 24 rows per share, column-major; four blocks of six rows
// for axial compression ("axC"), axial tension ("axT"), in-plane ("ipb") and
// out-of-plane bending ("opb"); rows of a block: 1 capacity Q, 2 shape A,
// 3 slope B, 4 chord-stress factor Qf, 5 initial stiffness K0, 6 end
// deformation du. Column 1 holds the combined brace, columns 2..n+1 the
// shares. Deformations are lengths (axial) and radians (bending).
//
// Strength levels: "mean", "char", "fcra" and "cust" (custom factor cf).
// A type other than Y, X and K prints a message and writes no output.
#pragma once

#include <cstdint>
#include <string_view>

namespace zanto {

inline constexpr int kJntTableRows = 24;

// Deformations at capacity of the older API rule: dC = dT = 0.05 D,
// rIP = rOP = 0.2; "cust" scales dT by cf (a K share with g <= 0 takes dT =
// dC). Levels other than "mean", "cust" and "char" leave the outputs.
void JNTAPIDEF(std::string_view type, std::string_view level, double cf, double D, double T,
               double fy, double d, double t, double fyb, double theta, double g, double dp,
               double tp, double fybp, double thetap, double q1, double q2, double q3, double q4,
               double& dc, double& dt, double& rip, double& rop, int lpu, int& ierr);

// Shape (a1..a4) and slope (b1..b4) parameters of the four components;
// JNTNORAB takes b2 1.5 times that of JNTMSLAB.
void JNTMSLAB(std::string_view type, double D, double T, double fy, double d, double t, double fyb,
              double theta, double g, double dp, double tp, double fybp, double thetap, double& a1,
              double& a2, double& a3, double& a4, double& b1, double& b2, double& b3, double& b4,
              int lpu, int& ierr);
void JNTNORAB(std::string_view type, double D, double T, double fy, double d, double t, double fyb,
              double theta, double g, double dp, double tp, double fybp, double thetap, double& a1,
              double& a2, double& a3, double& a4, double& b1, double& b2, double& b3, double& b4,
              int lpu, int& ierr);

// Level "cust": capacities times cf, slopes divided by cf (the initial
// stiffness stays); "mean", "fcra", "char": nothing; any other level prints
// the error header and sets ierr -1.
void JNTMSLcust(std::string_view type, double g, std::string_view level, double cf, double& q1,
                double& q2, double& q3, double& q4, double& b1, double& b2, double& b3, double& b4,
                int lpu, int& ierr);

// Initial stiffness (1 + sqrt(A)) 2 Q B / (D fy c) of the axial components
// ("axC", "axT"), (1 + sqrt(A)) 2 Q B / (fy c) of the bending ones ("ipb",
// "opb"). Another name prints a message and returns 0; ierr is not set.
double jntMSLstiff(std::string_view name, double D, double fy, double c, double q, double a,
                   double b, int lpu, int& ierr);

// End deformations: dC = 0.2 D, rIP = rOP = 0.2 and dT by type and level.
void JNTMSLDU(std::string_view type, std::string_view level, double cf, double D, double T,
              double fy, double d, double t, double fyb, double theta, double g, double dp,
              double tp, double fybp, double thetap, double q1, double q2, double q3, double q4,
              double& dc, double& dt, double& rip, double& rop, int lpu, int& ierr);

// Combine the n share columns of the table into column 1 (w: two reals per
// share, the first the share's fraction of the brace force). Blocks 3 and 4
// are copied from column 2.
void JNTAPICMB(double p12, int n, double D, double T, double fy, const std::int32_t* codes,
               const double* w, double* table, int lpu, int& ierr);
void JNTMSLCMB(double p12, int n, double D, double T, double fy, const std::int32_t* codes,
               const double* w, double* table, int lpu, int& ierr);

}  // namespace zanto
