// Large-displacement stiffness kernels of the classic beam element.
//
// The axial strain of the element carries the quadratic part
// (v'^2 + w'^2) / 2 of the two transverse slopes. For the current deflected
// shape its tangent-stiffness terms are (x from 0 to 1 along the element,
// c = E A / L, slopes taken with respect to x):
//   axial coupling   g_k    = (c / L)   integral of v' p_k,
//   quadratic terms  S(k,l) = (c / L^2) integral of v' w' p_k p_l  (yy, yz, zz),
// with v' = a1 p1 + a2 p2 + a3 p3 and w' = b1 p1 + b2 p2 + b3 p3 in one of
// three slope bases p:
//   cubic        (3x^2, 2x, 1)                       BCLPOL
//   compression  (-k sin kx, k cos kx, 1)            BCLCMP
//   tension      (k e^(kx), -k e^(-kx), 1)           BCLTEN
// Two internal axial modes (slopes q1, q2 that integrate to zero, so they
// vanish at both ends) are condensed out: with the couplings
// T(j,k) = (c / L) integral of v' p_k q_j and H the inverse of their
// stiffness c * integral of q_i q_j, S := S - Ty^T H Tz (and alike for yy,
// zz). The nodal matrix follows from the shape coefficient matrices By, Bz
// (a = By (v1, rz1, v2, rz2), b = Bz (w1, ry1, w2, ry2)).
//
// Output K: symmetric 12 x 12 in the element's local dof order (u, v, w,
// rx, ry, rz at end 1, then end 2), column by column; the axial-axial
// entries and every torsion row and column are zero.
//
// Kernel arguments: element record R (R(1) length, R(2) and R(3) Euler
// loads of the z and y displacement planes, R(4) Young's modulus), section
// record S (S(1) area), material record (not read), end forces F (F(1) the
// axial force, compression positive; not read by BCLPOL), the coefficients
// A, B (3 each), BY, BZ (3 x 4), the element values D (not read), K out.
#pragma once

#include <cstdint>

namespace zanto {

// Z(M x N) := X(M x K) * Y(K x N), column by column with leading dimensions
// M, K and M. Z must not share storage with X or Y.
void BCMMUL(std::int32_t m, std::int32_t n, std::int32_t k, const double* x, const double* y,
            double* z);

// K(12 x 12) from the axial couplings GY, GZ (2 x 4: rows u1 and u2,
// columns the plane's nodal values) and the 4 x 4 blocks KYY, KYZ, KZZ; the
// y nodal values are dofs 2, 6, 8, 12, the z ones 3, 5, 9, 11. The upper
// triangle is filled and mirrored; every other entry is zero.
void BCASSM(const double* gy, const double* kyy, const double* gz, const double* kyz,
            const double* kzz, double* k);

// Cubic slope basis.
void BCLPOL(const double* r, const double* s, const double* m, const double* f, const double* a,
            const double* b, const double* by, const double* bz, const double* d, double* k);

// Hyperbolic slope basis (tension).
void BCLTEN(const double* r, const double* s, const double* m, const double* f, const double* a,
            const double* b, const double* by, const double* bz, const double* d, double* k);

// Trigonometric slope basis (compression).
void BCLCMP(const double* r, const double* s, const double* m, const double* f, const double* a,
            const double* b, const double* by, const double* bz, const double* d, double* k);

// Building blocks of the compression kernel, for one parameter KAPPA of
// the trigonometric basis; C = E A / L, EL the length.
// G(3): the axial coupling vector of a plane with coefficients A.
void BCLCPV(double c, double el, double kappa, const double* a, double* g);
// S(3 x 3): the quadratic matrix of the plane pair with coefficients A, B.
void BCLQUA(double c, double el, double kappa, const double* a, const double* b, double* s);
// T(2 x 3): the couplings of a plane with the internal modes
// q1 = (1 - cos kappa) - kappa sin(kappa x), q2 = kappa cos(kappa x) - sin kappa.
void BCLINT(double c, double el, double kappa, const double* a, double* t);
// H(2 x 2): the inverse of the internal-mode stiffness c * integral of
// q_i q_j; a determinant below 1e-10 in magnitude is taken as 1e-10.
void BCLINV(double c, double kappa, double* h);

}  // namespace zanto
