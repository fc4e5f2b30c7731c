// Static condensation of the degrees of freedom of a beam element that never
// reach the system equations: end releases (hinges) given per element node as
// a six-digit code, and the six degrees of freedom of the midspan node that
// the classic beam introduces when a plastic hinge forms in the span.
//
// Release code: six decimal digits, most significant first, for ux, uy, uz,
// rx, ry, rz of the node; digit 0 releases the degree of freedom, any other
// digit keeps it; 111111 is a fully connected end.
//
// Matrices are stored column by column with 1-based indexes in the comments;
// an element matrix is NDOF x NDOF with NDOF = 6 x number of nodes.
//
// The load condensation and the midspan condensation keep their intermediate
// blocks in process-wide storage: these routines are not re-entrant.
#pragma once

#include <cstdint>

namespace zanto {

// End releases of element IEL (nodes MPMNPC(IEL) .. MPMNPC(IEL+1)-1, codes in
// MELFIX at the same positions). When ITER = 0 the load vector Q is condensed
// first, with the matrix as given; then every node whose code is positive and
// not 111111 has its released degrees of freedom condensed out of K: a code
// of 0 or below keeps its node connected, as in BCSOLV. IERR 0, or the
// negative status of the inversion of the released block (K and Q
// unchanged).
void ENDREL(int iel, double* k, const std::int32_t* mpmnpc, const std::int32_t* melfix, double* q,
            int ndof, int iter, int lpu, int& ierr);

// The same for the list of codes of the element's nodes, with the load vector
// always condensed. A code of 0 or below leaves its node fully connected in K
// and in Q.
void BCSOLV(const std::int32_t* codes, double* k, double* q, int nnodes, int ndof, int lpu,
            int& ierr);

// Condensation of the load vector Q for the released degrees of freedom of
// the codes (K is read, not changed): nothing when NDOF exceeds 24, when the
// codes release nothing, or when their sum is not positive. IERR as ENDREL.
void CONDLV(const std::int32_t* codes, const double* k, double* q, int nnodes, int ndof, int lpu,
            int& ierr);

// Load condensation proper. DIGITS(1..NDOF) marks released (0) and kept
// (non-zero) degrees of freedom, NC and NR their counts. With Kcc the
// released block, Krc the kept-by-released coupling and Qc the released
// loads: X = Krc Kcc^-1, T = X Qc, then kept loads Q_i -= T_k and released
// loads Q_i := 0. KCC (NC x NC), KRC and X (NR x NC), QC (NC), T (NR) are the
// caller's work records. IERR is the status of the inversion of Kcc
// (singularity limit 1e-10 relative to its diagonal).
void CONDNS(const double* k, double* q, const std::int32_t* digits, int ndof, double* kcc,
            double* krc, double* qc, double* t, double* x, int nc, int nr, int lpu, int& ierr);

// Condenses, in place, the released degrees of freedom of the node at
// position NODE (1-based) of the element out of K, digit by digit in order,
// each on the matrix left by the previous one; row and column of a released
// degree of freedom end up zero. NDIGITS is the digit count of the code (6).
void RELDOF(double* k, int code, int node, int ndof, int ndigits);

// Condensation of the midspan node of two half elements (12 x 12 matrices K1:
// end 1 then midspan, K2: midspan then end 2, load vectors F1, F2, and from
// the second iteration on their internal end forces G1, G2, all in element
// axes) into the 12 x 12 matrix K and the 12-vector Q of the whole element.
// Also returns Y = Kmm^-1 Qm (6) and Z = Kmm^-1 Kme (6 x 12), from which the
// midspan displacements are recovered. The midspan block is inverted by
// SOLBC with the equation-solver accuracy of the control input; when that
// fails IERR is its non-zero status and K, Q, Y, Z are not written.
void MIDCON(int iter, const double* k1, const double* k2, const double* f1, const double* f2,
            const double* g1, const double* g2, double* k, double* q, double* y, double* z,
            int& ierr);

// The number of negative pivots of the midspan block of the two half
// elements K1, K2 (as MIDCON takes them), eliminated as MIDCON does; 0 when
// the block cannot be eliminated. These are the structure's negative
// pivots that the condensation of the midspan node hides from the solver.
int midspan_negative_pivots(const double* k1, const double* k2);

// Gauss elimination without row exchanges of the N x N matrix A with NRHS
// right-hand sides B (N x NRHS), both column by column. A is stored full;
// DIAG(i) must be the position (i-1)(N+1)+1 of its i-th diagonal entry. The
// first NPIV unknowns are eliminated; with NPIV = N, B is replaced by the
// solution. Returned: the last pivot, the number of negative pivots, the sum
// of log10 of the pivot magnitudes and the ratio of the smallest to the
// greatest pivot magnitude.
// A pivot below EPS in magnitude, or a pivot ratio below EPS, fails the
// attempt; up to two further attempts follow, each on the matrix and
// right-hand sides as given, after the given diagonal is conditioned once
// more (values below EPS moved 1e-10 away from zero, values above 1e20
// divided by 1000). After the third
// failure IERR is the failing row, or 1 with the messages on a positive
// print unit LPU. Wrong arguments: IERR -1, or 1 with the message.
void SOLBC(int lpu, double* a, double* b, int n, int nrhs, int npiv, const std::int32_t* diag,
           double eps, double& pivot, int& nneg, double& detlog, double& ratio, int& ierr);

// The line that reports an element given up because its midspan block could
// not be inverted, with the element's external number: written on the
// terminal and on the print unit LPU (when LPU is positive and not the
// terminal).
void report_midspan_removal(int external_number, int lpu);

}  // namespace zanto
