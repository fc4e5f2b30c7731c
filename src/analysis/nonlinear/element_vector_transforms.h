// Element vectors between global axes, node axes and element axes, and
// copies and products of element vectors.
//
// An element vector holds 6 values per element node (3 translations or
// forces, then 3 rotations or moments), nodes in connectivity order; element
// IEL has n = MPMNPC(IEL+1) - MPMNPC(IEL) nodes. Every 3 x 3 matrix is
// stored column by column; its rows are the local unit axes in global
// components, so local = T x global. An eccentricity E (entry b of ECC, 9
// reals) gives the eccentric end's translation u + E theta and moment
// m + E' f.
#pragma once

#include <cstdint>

namespace zanto {

// When m > 0: V(1..3) := T1' V(1..3) and V(4..6) := T1' V(4..6); then, when
// flag > 0, the same for V(7..12) with T2. ierr -1 when a transformation
// reports an error.
void TSGV01(int m, int flag, double* v, const double* t1, const double* t2, int& ierr);

// B := A (sign >= 0) or -A over the 6n values of element IEL.
void ELVCPY(int iel, const std::int32_t* mpmnpc, const double* a, double* b, int sign);

// With N = 6n values of element IEL: P := P + K V (sign > 0), P - K V
// (sign < 0) or K V (sign 0); K is N x N, column by column.
void ELVMUL(int iel, const std::int32_t* mpmnpc, const double* k, const double* v, double* p,
            int sign);

// Global to element axes: L := G; for each node with eccentricity b,
// L(translations) += E_b G(rotations of that node); then every triple of L
// := T L with T the TROT entry IEL. MELECC, ECC and TROT are whole arrays;
// G and L the element's 6n values. On a transformation error
// "*** ERROR IN TGLVEC ***" and ierr lowered by 1.
void TGLVEC(int iel, const std::int32_t* mpmnpc, const std::int32_t* melecc, const double* ecc,
            const double* trot, const double* g, double* l, int lpu, int& ierr);

// Element to global axes: G := L; every triple := T' triple; then with
// eccentricity b, G(moments) += E_b' G(forces of that node). The transpose
// of TGLVEC. On a transformation error "*** ERROR IN TLGVEC ***" and ierr
// lowered by 1.
void TLGVEC(int iel, const std::int32_t* mpmnpc, const std::int32_t* melecc, const double* ecc,
            const double* trot, const double* l, double* g, int lpu, int& ierr);

// A two-node vector into the axes T with end eccentricities: v := V; when
// f1 != 0, v(1..3) += E1 v(4..6); when f2 != 0, v(7..9) += E2 v(10..12);
// every triple of W := T x triple of v. V and W may be the same storage.
void TGL12E(int f1, int f2, const double* t, const double* e1, const double* e2,
            const double* v, double* w);

}  // namespace zanto
