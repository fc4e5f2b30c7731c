// The tubular-joint shell library: the local matrix of one joint-flexibility
// element. The chord near the joint is a long cylindrical shell (radius R,
// wall T, modulus E); each brace is a rigid footprint of 12 points where its
// wall meets the chord. The shell's point-load responses (the influence
// tables) give the flexibility of all footprint points; inverted, with the
// braces' own ring stiffness added and condensed, it is projected onto three
// motions per intersection curve (axial, in-plane and out-of-plane bending)
// and expressed in the six freedoms of the chord centre node and of one key
// node per curve.
//
// Geometry inside the library is dimensionless: axial positions in chord
// radii, angles in radians about the chord axis. Brace records are five
// reals: x0, phi0, beta = (d - t)/D, d/t, theta. Matrices are stored column
// by column. Every failure sets ierr -1 after its message on lpu.
#pragma once

#include <cstdint>

#include "elements/shells/joint/influence_tables.h"

namespace zanto {

// Points of one brace footprint.
inline constexpr int kFootprintPoints = 12;

// The NDOF x NDOF element matrix (NDOF = 6 (NCURV + 1)) into elk, both
// triangles, in the frames of the joint-flexibility element: the centre
// node's freedoms in the joint frame, each key node's in its own. The
// working data are laid out by the work-array store inside the caller's
// area of len reals (seen as iwork and rwork); an area smaller than the
// estimate of the sizes fails with "RESERVERTE PLASSER:" and the counts.
// e4 is carried along without use.
void THSHEL(double e, double e4, double r, double t, const double* records,
            const std::int32_t* curves, int nbrace, int ncurv, std::int32_t* iwork, double* rwork,
            int len, double* elk, int ndof, int lpu, int& ierr);

// The words THSHEL asks of its area for the given sizes.
std::int64_t joint_library_words(int nbrace, int ncurv, int nptmax);

// Groups the braces by curve number: the records sorted by curve (input
// order within a curve), the curve centres (mean x0, mean phi0), the braces
// and points (n per brace) of each curve and the largest point count (at
// least 1). Curve numbers may leave gaps; the non-empty curves must number
// ncurv.
void BRGRUP(int nbrace, int ncurv, const double* records, double* sorted, double* centres,
            const std::int32_t* curves, std::int32_t* per_curve, std::int32_t* points_per_curve,
            int& nptmax, int n, int lpu, int& ierr);

// The braces of each non-empty curve in ascending curve number into
// per_curve, the records in that order into sorted; a count of non-empty
// curves other than ncurv fails.
void CHKNCV(int nbrace, int ncurv, const std::int32_t* curves, const double* records,
            double* sorted, std::int32_t* per_curve, int lpu, int& ierr);

// The number of braces whose curve number is g.
int CNTGRP(int nbrace, const std::int32_t* curves, int g);

// The working arrays of THSTIF (N = 12 NBRACE points, M = 3 NCURV motions).
struct JointShellWork {
  double *x, *phi, *tphi, *tx;                // N each
  double* g;                                  // N x M
  double *r1, *r2, *q1;                       // N x N
  double *dcos, *dsin, *ident;                // N x N
  double *f, *h;                              // 2N x 2N
  double *b0, *k11, *k21, *k22;               // N x N
  double* block;                              // NPTMAX x 3
  double *w, *v, *wp;                         // N x M
  double *scratch1, *scratch2;                // A20, A24
};

// The generalized stiffness kgen (M x M) of the sorted braces at the
// chord's D/T. Needs the influence tables.
void THSTIF(int nbrace, int ncurv, int nptmax, const double* sorted, const double* centres,
            const std::int32_t* per_curve, const std::int32_t* points_per_curve, double dt,
            const JointShellWork& work, double* kgen, int lpu, int& ierr);

// The n footprint points (x, phi) of one brace; beta above 1 or |theta|
// above 1.5708 fails ("****** TOO LARGE BETA ****" / "...THETA ****").
void BRCURV(int n, const double* record, double* x, double* phi, int lpu, int& ierr);

// Unit tangents (tphi, tx) of a closed curve of n points, from the previous
// to the next point.
void CRVTAN(int n, const double* x, const double* phi, double* tphi, double* tx);

// Rigid-footprint rows of one curve's npts points: (1, xc - x, sin(phi -
// phic)) into the first npts rows of block (leading dimension ld, 3
// columns).
void CRVKIN(int ld, int npts, const double* x, const double* phi, double xc, double phic,
            double* block);

// The ring stiffness (n x n) of one brace from its own tables at d/t, axial
// distance 0 and the n angles of its wall; scratch holds 1632 reals.
void BRRING(double beta, double dt_brace, const double* tphi, const double* tx,
            const InfluenceTables& tables, double* scratch, double* block, int lpu, int& ierr);

// The n x n circulant c(i, j) = v(((i - j) mod n) + 1).
void CIRCUL(int n, double* c, const double* v);

// F (n2 x n2, n2 = 2n) = [[R1, R2^T], [R2, Q1]].
void FLXASM(int n, int n2, double* f, const double* r1, const double* r2, const double* q1);

// Diagonals cos(phi_p - phic) and sin(phi_p - phic) of every point p of
// curve c (points in curve order), and the identity.
void DIRCOS(int n, int ncurv, const std::int32_t* points_per_curve, const double* phi,
            const double* centres, double* dcos, double* dsin, double* ident);

// H (n2 x n2) = [[Dcos, Dsin], [-Dsin, Dcos]].
void ROTASM(int n, int n2, const double* dcos, const double* dsin, double* h);

// The element matrix T^T kgen T (ndof x ndof), with T (m x ndof) the map of
// the centre node's and key nodes' freedoms onto the curves' motions, scaled
// by sqrt(E R) and sqrt(E R^3); svec holds m reals.
void THTRAN(const double* kgen, double* elk, double* t, double* svec, const double* centres,
            int m, int ndof, int ncurv, double r, double e, int lpu, int& ierr);

}  // namespace zanto
