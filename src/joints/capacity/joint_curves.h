// Characteristic curves of the joint springs, built from the combined
// capacity table of a brace (column 1 of the table of
// joint_deformation_parameters.h). Component names: "axc" (axial
// compression), "axt" (axial tension), "ipb", "opb" (compared without case).
//
// Curve record: word 1 initial stiffness, word 2 the scale (a load), word 3
// the number of points n, then n pairs (deformation, load / scale). The
// record holds 12 points (the API builder writes 5); a curve that would need
// more is refused with ierr -1 and the record is left as it was.
//
// Load-deformation relation: with X = Qf fy D (axial) or Qf fy (bending) and
// a = sqrt(A), P(delta) = Q Qf [1 - (a - (a + 1) exp(-B delta / X))^2], the
// form of Q Qf [1 - A (1 - (1 + 1/sqrt A) exp(-B delta / X))^2] that also
// holds for A = 0 (a curve that approaches its peak without a drop).
#pragma once

#include <string_view>

namespace zanto {

inline constexpr int kJntCurvePoints = 12;

// Q Qf and du of the component's block.
double jntCrvQ(std::string_view name, const double* table);
double jntCrvDu(std::string_view name, const double* table);

// The load at deformation delta, and the deformation (on the rising branch)
// at load p. Another name prints a message, sets ierr -1 and returns 0.
double jntMSLPdelta(std::string_view name, double delta, double D, double fy, const double* table,
                    int lpu, int& ierr);
double jntMSLdeltaP(std::string_view name, double p, double D, double fy, const double* table,
                    int lpu, int& ierr);

// Curve of the older API rule (five points), of the MSL rule (level "fcra"
// ends a curve whose end deformation comes before the peak at the peak load)
// and of the codes -6 to -11 (always so, and with the deformations scaled by
// the component's deformation factor fdef). g and u are not used.
void jntAPIcurv(std::string_view name, double D, double fy, double g, const double* table,
                double* curve, double u, int lpu, int& ierr);
void jntMSLcurv(std::string_view name, double D, double fy, double g, const double* table,
                double* curve, double u, std::string_view level, int lpu, int& ierr);
void Jnt_Mk_Curv(std::string_view name, double D, double fy, double g, const double* table,
                 double* curve, double u, double fdef, int lpu, int& ierr);

// Scales the deformations of points 2..11 of n points (pairs) by fdef
// (1 when below 1e-6, limited to [0.8, 2]); for names other than "axt" point
// 11 is kept below point 12 (0.98 times it).
void jntCrvScale(double* points, int n, std::string_view name, double fdef);

}  // namespace zanto
