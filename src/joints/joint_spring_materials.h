// Joint spring characteristics: the characteristic curves of a brace's
// joint spring scaled by the user's capacity and stiffness factors, the
// conversion of a curve into a point-wise spring material record, the
// linear material record, and the stiffnesses of a short brace stub.
//
// Curve (100 reals): word 1 initial stiffness, word 2 force scale, word 3
// the number of points m (a real), then m pairs (deformation, normalised
// force) in words 4, 5 ... 2m + 2, 2m + 3, deformations increasing.
#pragma once

namespace zanto {

// Material type of a point-wise spring characteristic.
inline constexpr double kJntSpringMaterialType = 4.0;

// Words 1 and 2 of the curve times factor.
void Jnt_CurveScale(double* curve, double factor);

// Scales the initial stiffness of the four curves of brace jb by brace row
// columns 33 to 36 (one factor per curve; below 1e-6 the curve stays): word
// 1 times the factor, the first deformation divided by it; a softened curve
// then pushes points 2 and 3 to 1.1 times their predecessor where they are
// overtaken. When the fourth point is overtaken as well the routine writes
// its error, decrements ierr by one and scales no further curve.
void jnt_stifscale(int jb, double* curves, const double* braces, int nv, int curve_len, int lpu,
                   int& ierr);

// Writes the point-symmetric material record of the curve (6m + 11 words,
// the forces times f): word 1 type 4, words 2-6 0, word 7 4m + 9 (start of
// the curve copy), word 8 2m, then 2m pairs (force, deformation) from the
// most negative, then curve words 1 to 2m + 3. Words beyond stay. A curve
// whose record would not fit the mxmapr words of a material (or with a
// negative point count) is refused: message on lpu, ierr decremented, the
// record untouched.
void Jnt_CurveMat(const double* curve, double* material, double f, int mxmapr, int lpu, int& ierr);

// Linear characteristic of stiffness k (forces times f): word 1 4, word 7
// 13, word 8 2, points (-k f, -1), (k f, 1), words 13-17 k, 1e30, 1, k, 1.
// Words 2 to 6 and after 17 stay.
void Jnt_LinMat(double k, double* material, double f);

// Stiffnesses of the stub of brace jb (diameter column 1, wall column 2,
// modulus column 9, length from columns 4, 5, 6): torsion kt = G J / L,
// shear ks = 12 E I / L^3, rotation km = 6 E I / L^2, G = E / 2.6.
void Jnt_StubStiff(const double* joint, const double* braces, int jb, int nv, double& kt,
                   double& ks, double& km, int lpu, int& ierr);

}  // namespace zanto
