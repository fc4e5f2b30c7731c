// Small dense matrix package: sub-matrix copies and sums, the four products
// of two matrices, and the print of a matrix in blocks of columns. Matrices
// are stored column by column; entry (i, j) of X with leading dimension LDX
// is X(i + (j-1) LDX), counting from 1.
//
// Unlike the silent primitives of dense_primitives.h these routines report
// their own errors: status -1 or -2 and, when LPU is positive, three blank
// lines, " *** ERROR RETURN FROM <name> ***" and the detail lines. Nothing
// is changed on failure.
#pragma once

#include <cstdint>
#include <string_view>

namespace zanto {

// The strided dot product s = sum over k = 1..N of X(1+(k-1)IX) Y(1+(k-1)IY)
// (0 for N < 1); returns s for MODE 0, Z + s for MODE > 0, Z - s for
// MODE < 0.
double DOTACC(const double* x, const double* y, double z, std::int32_t ix, std::int32_t iy,
              std::int32_t n, std::int32_t mode);

// The M x N block of A (MA x NA) at (IA, JA) into the block of B (MB x NB)
// at (IB, JB), which is M x N for |IOP| 1 and 3, N x M for |IOP| 2 and 4:
//   IOP  1 target = block           -1 target = -block
//        2 target = block^T         -2 target = -block^T
//        3 target += block          -3 target -= block
//        4 target += block^T        -4 target -= block^T
// IERR 0; -1 for |IOP| outside 1..4; -2 for a block not inside its matrix
// (a first row or column below 1 included). M or N below 1 does nothing.
void MADD(const double* a, double* b, std::int32_t ma, std::int32_t na, std::int32_t mb,
          std::int32_t nb, std::int32_t ia, std::int32_t ja, std::int32_t ib, std::int32_t jb,
          std::int32_t m, std::int32_t n, std::int32_t lpu, std::int32_t iop, std::int32_t& ierr);

// R (MC x NC) from A (MA x NA) and B (MB x NB), leading dimensions the row
// counts: |IOP| 1 R = A B (NA = MB, MC = MA, NC = NB); 2 R = A^T B (MA = MB,
// MC = NA, NC = NB); 3 R = A B^T (NA = NB, MC = MA, NC = MB); 4 R = A^T B^T
// (MA = NB, MC = NA, NC = MB). IADD 0: the product replaces R, negated for
// IOP < 0; IADD not 0: the product is added to R (IOP > 0) or subtracted
// (IOP < 0). IERR 0, or -1 for an undefined IOP or dimensions that do not
// match. R must not share storage with A or B.
void MULT1(const double* a, const double* b, double* r, std::int32_t ma, std::int32_t na,
           std::int32_t mb, std::int32_t nb, std::int32_t mc, std::int32_t nc, std::int32_t iadd,
           std::int32_t iop, std::int32_t lpu, std::int32_t& ierr);

// Prints the M x N matrix A (leading dimension LDA) on LPU in blocks of
// columns; nothing is printed on an LPU that is not positive. The
// four-character format code decides the entry type and layout: "E4  ",
// "E8  ", "F3  ", "F6  ", "G4  ", "G8  " 4-byte reals (float); "D4  ",
// "D8  " doubles; "I4  ", "I8  " 32-bit integers. A title of four blanks
// prints no title line. IERR 0, or -1 for an unknown code.
void WRIMAT(const void* a, std::int32_t m, std::int32_t n, std::int32_t lda,
            std::string_view title, std::string_view format, std::int32_t lpu,
            std::int32_t& ierr);

}  // namespace zanto
