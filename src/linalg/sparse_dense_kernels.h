// Dense kernels of the multifrontal factorisation: the blocked update of a
// frontal matrix held as a packed lower triangle by columns.
#pragma once

#include <cstdint>

namespace zanto {

// Position (1-based) of the diagonal of column k in a packed lower triangle
// of order n stored by columns.
inline std::int64_t packed_diag_pos(std::int64_t n, std::int64_t k) {
  return (k - 1) * n - (k - 1) * (k - 2) / 2 + 1;
}

// Update of columns t0..t1 of the front A (packed lower triangle of order N
// by columns) with the eliminated columns i0..i1:
//   a(r,t) -= sum over i = i0..i1 of a(r,i) * w(i) * a(t,i)
// for t0 <= t <= t1 and t <= r <= N, where w(i) = a(i,i) when WEIGHTED (an
// eliminated column holds its pivot d at the diagonal and the unit
// multipliers below, L D L^T) and w(i) = 1 otherwise (Cholesky: the column
// holds the scaled multipliers). Requires 1 <= i0 <= i1 < t0 <= t1 <= N.
// The pivot columns are packed in blocks into fixed-size buffers on the
// stack and multiplied in register tiles; the order of the additions
// differs from a column-by-column update only by rounding.
void front_update(double* a, std::int32_t n, std::int32_t i0, std::int32_t i1, std::int32_t t0,
                  std::int32_t t1, bool weighted);

// The same update with the portable kernel only, whatever the processor
// offers; front_update() gives the same results to rounding.
void front_update_portable(double* a, std::int32_t n, std::int32_t i0, std::int32_t i1,
                           std::int32_t t0, std::int32_t t1, bool weighted);

}  // namespace zanto
