// Dense kernels of the multifrontal factorisation: the blocked update of a
// frontal matrix held as a packed lower triangle by columns, the addition of
// a child's update matrix into its parent's front, and the choice
// of the instruction-set path that the dense kernels of the factorisation
// and of the substitutions take.
#pragma once

#include <cstdint>

namespace zanto {

// Position (1-based) of the diagonal of column k in a packed lower triangle
// of order n stored by columns.
inline std::int64_t packed_diag_pos(std::int64_t n, std::int64_t k) {
  return (k - 1) * n - (k - 1) * (k - 2) / 2 + 1;
}

// Instruction-set paths of the dense kernels, narrowest first. The program
// itself targets baseline x86-64; the wider paths are compiled for their
// instruction sets function by function and taken only on a processor that
// has them.
//   kPortable  vectors of two doubles (every 64-bit target)
//   kAvx2      256-bit vectors with fused multiply-adds (AVX2 and FMA)
//   kAvx512    512-bit vectors (AVX-512 F)
enum class DenseKernelPath : std::int32_t { kPortable = 0, kAvx2 = 1, kAvx512 = 2 };

// True when this build and this processor can run PATH.
bool dense_kernel_path_available(DenseKernelPath path);

// The path the kernels take: the widest available one, unless another was
// selected.
DenseKernelPath dense_kernel_path();

// Makes the kernels take PATH, or the widest available path narrower than
// it when PATH itself is not available; returns the path taken before. For
// tests and benchmarks that compare the paths on the same problem.
DenseKernelPath select_dense_kernel_path(DenseKernelPath path);

// Short name of a path ("portable", "AVX2", "AVX-512").
const char* dense_kernel_path_name(DenseKernelPath path);

// Update of columns t0..t1 of the front A (packed lower triangle of order N
// by columns) with the eliminated columns i0..i1:
//   a(r,t) -= sum over i = i0..i1 of a(r,i) * w(i) * a(t,i)
// for t0 <= t <= t1 and t <= r <= N, where w(i) = a(i,i) when WEIGHTED (an
// eliminated column holds its pivot d at the diagonal and the unit
// multipliers below, L D L^T) and w(i) = 1 otherwise (Cholesky: the column
// holds the scaled multipliers). Requires 1 <= i0 <= i1 < t0 <= t1 <= N.
// The pivot columns are packed in blocks into fixed-size buffers on the
// stack and multiplied in register tiles; the order of the additions
// differs from a column-by-column update only by rounding. Takes the path
// of dense_kernel_path().
void front_update(double* a, std::int32_t n, std::int32_t i0, std::int32_t i1, std::int32_t t0,
                  std::int32_t t1, bool weighted);

// The same update of a front held in two parts: columns 1..SPLIT at LEAD,
// packed as the first columns of the packed triangle of order N, and
// columns SPLIT+1..N at TAIL, packed as the trailing triangle of order
// N - SPLIT (the factorisation keeps a supernode's own columns in the factor
// storage and only its update matrix in the work area). With SPLIT = N it is
// front_update(LEAD, N, ...).
void front_update_split(double* lead, double* tail, std::int32_t split, std::int32_t n,
                        std::int32_t i0, std::int32_t i1, std::int32_t t0, std::int32_t t1,
                        bool weighted);

// Adds the update matrix UPD of a child front (packed lower triangle of
// order NUPD by columns) into its parent's front, held in two parts as for
// front_update_split: entry (r, c) of the child goes to entry
// (POS(r), POS(c)) of the front, where POS(0..NUPD-1) are front rows
// (1-based, increasing). Each entry receives one addition, so the result
// does not depend on how the rows are grouped: rows that land on
// consecutive front rows are added as contiguous blocks.
void front_extend_add(const double* upd, std::int32_t nupd, const std::int32_t* pos, double* lead,
                      double* tail, std::int32_t split, std::int32_t n);

// y(0..n-1) -= alpha * x(0..n-1), on the path of dense_kernel_path(): the
// column updates within a block of pivot columns.
void dense_axpy_sub(std::int64_t n, double alpha, const double* x, double* y);

// The same update with the portable kernel only, whatever the processor
// offers; front_update() gives the same results to rounding.
void front_update_portable(double* a, std::int32_t n, std::int32_t i0, std::int32_t i1,
                           std::int32_t t0, std::int32_t t1, bool weighted);

// The register-tile kernel of the update on PATH (the widest available one
// not wider than PATH): MULTIPLY(KC, AP, BP, ACC) sets ACC (MR x NR, by
// columns of MR) to the product of packed panels AP (KC columns of MR
// rows) and BP (KC rows of NR), all three on 64-byte boundaries. 16 x 12
// with AVX-512, 8 x 6 with AVX2, 4 x 4 portable. For benchmarks that
// measure the tile rate with the panels in the caches.
struct DenseTileKernel {
  int mr, nr;
  void (*multiply)(int kc, const double* ap, const double* bp, double* acc);
};
DenseTileKernel dense_tile_kernel(DenseKernelPath path);

// Vector of W doubles (W = 2, 4 or 8) for the kernels compiled per path.
template <int W>
struct KernelVector {
  typedef double type __attribute__((vector_size(8 * W)));
};

}  // namespace zanto
