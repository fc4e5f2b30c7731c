// Inversion and transformation of small dense matrices: in-place inversion
// of a symmetric and of a general matrix with a pivot tolerance, the
// transformation of a vector segment and of a diagonal block of a symmetric
// matrix, the in-place congruence transformation, the symmetric triple
// product and the in-place product with a square matrix.
//
// Storage and sizes are those of the dense primitives: column by column,
// the number of rows as leading dimension, element (i,j) of an M-row matrix
// at entry i + (j-1)*M counting from 1.
//
// The routines with a status argument clear it on entry and set it negative
// on failure, with a message on the print unit LPU: SYMINV and MINVIP write
// when LPU is not negative (0 is standard error), VECTRA and MATTRA when it
// is positive.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zanto {

// A(N,N), symmetric and stored full, replaced by its inverse (both
// triangles), through an LDL-transposed factorisation without pivoting.
// IERR -1 when N < 1; -2 when A(1,1) is 0 or a pivot of row k > 1 is 0 or
// smaller in magnitude than TOL times the magnitude of A(k,k) given on
// entry (the matrix is then lost).
void SYMINV(double* a, double tol, std::int32_t n, std::int32_t lpu, std::int32_t& ierr);

// A(N,N) replaced by its inverse by Gauss-Jordan elimination on the diagonal
// without row exchanges. IERR -1 when N < 1; -2 when a pivot is 0 or
// smaller in magnitude than TOL times the Euclidean norm of the diagonal
// given on entry (the matrix is then lost).
void MINVIP(double* a, double tol, std::int32_t n, std::int32_t lpu, std::int32_t& ierr);

// The N values V(IPOS..IPOS+N-1) of V(M) replaced by T*v (ITRANS 1) or
// T-transposed*v (ITRANS 2); T is N x N, W a work vector of N. Any other
// ITRANS leaves V unchanged. IERR -1 when M, N or IPOS is not positive or
// IPOS+N-1 exceeds M.
void VECTRA(const double* t, double* v, double* w, std::int32_t m, std::int32_t n,
            std::int32_t ipos, std::int32_t itrans, std::int32_t lpu, std::int32_t& ierr);

// VECTRA's transformation of three values seg[0..2] (T 3 x 3), for callers
// that turn many triples: T*seg, or T-transposed*seg when `transpose`, each
// entry summed from zero term by term in order; w (3, apart from seg)
// receives the result as well.
inline void turn_triple(const double* t, double* seg, bool transpose, double* w) {
  const double x0 = seg[0], x1 = seg[1], x2 = seg[2];
  const std::ptrdiff_t across = transpose ? 3 : 1, step = transpose ? 1 : 3;
  for (int i = 0; i < 3; ++i) {
    const double* row = t + i * across;
    double sum = 0.0;
    sum += row[0] * x0;
    sum += row[step] * x1;
    sum += row[2 * step] * x2;
    w[i] = sum;
  }
  seg[0] = w[0];
  seg[1] = w[1];
  seg[2] = w[2];
}

// The symmetric A(M,M) replaced by G-transposed*A*G, where G is the identity
// but for the N x N block T on the diagonal at rows and columns
// IPOS..IPOS+N-1; S a work vector of N. IERR -1 as for VECTRA.
void MATTRA(const double* t, double* a, double* s, std::int32_t m, std::int32_t n,
            std::int32_t ipos, std::int32_t lpu, std::int32_t& ierr);

// The symmetric A(N,N) replaced by T-transposed*A*T (T is N x N, S a work
// vector of N); the result is exactly symmetric.
void TRAINP(const double* t, double* a, double* s, std::int32_t n);

// R(N,N) = B-transposed*A*B with A(M,M) symmetric and B(M,N); S a work
// vector of M. Nothing when M or N is not positive.
void TRIPRD(const double* a, const double* b, double* r, double* s, std::int32_t m,
            std::int32_t n);

// B(M,N) combined in place with A(N,N), row by row: IOP 1 B = B*A,
// 2 B = B*A-transposed, 3 B = B + B*A, 4 B = B + B*A-transposed; a negative
// IOP negates the product (-1, -2: B = -product; -3, -4: B = B - product).
// S a work vector of N. Nothing when M or N is not positive or |IOP| is
// not 1 to 4.
void MPRDIP(const double* a, double* b, double* s, std::int32_t m, std::int32_t n,
            std::int32_t iop);

}  // namespace zanto
