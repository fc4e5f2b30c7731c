// The single-thread dense rate of this machine, measured two ways: a
// register-tiled multiply of packed panels held in cache (the inner kernel
// of a dgemm: the factorisation's own tile kernel on the widest vector
// instructions the processor runs), and, where the BLAS that CHOLMOD loads
// is in the process, its dgemm on square matrices.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "linalg/sparse_dense_kernels.h"
#include "solver_runs.h"

extern "C" {
void dgemm_(const char* transa, const char* transb, const int* m, const int* n, const int* k,
            const double* alpha, const double* a, const int* lda, const double* b, const int* ldb,
            const double* beta, double* c, const int* ldc) __attribute__((weak));
}

namespace bench {

namespace {

constexpr int kDenseKc = 256;  // inner dimension of one tile product

// N doubles on a 64-byte boundary, all set to V.
std::unique_ptr<double[], void (*)(void*)> dense_rate_array(std::size_t n, double v) {
  const std::size_t bytes = (n * sizeof(double) + 63) / 64 * 64;
  std::unique_ptr<double[], void (*)(void*)> p(static_cast<double*>(std::aligned_alloc(64, bytes)),
                                               std::free);
  std::fill(p.get(), p.get() + n, v);
  return p;
}

// Seconds per call of F, the best of several timings of repeated calls.
template <typename F>
double dense_rate_seconds(F&& f, int calls) {
  double best = 1e30;
  for (int rep = 0; rep < 5; ++rep) {
    const double t0 = now_seconds();
    for (int i = 0; i < calls; ++i) f();
    best = std::min(best, (now_seconds() - t0) / calls);
  }
  return best;
}

}  // namespace

DenseRate dense_rate() {
  DenseRate r;
  // A block of 96 rows of A (6 or 12 micro-panels) against one micro-panel
  // of B per call, through the update's own tile kernel: A from the
  // second-level cache, B from the first, as in the inner loops of a dgemm.
  const auto path = zanto::dense_kernel_path_available(zanto::DenseKernelPath::kAvx512)
                        ? zanto::DenseKernelPath::kAvx512
                        : zanto::DenseKernelPath::kAvx2;
  if (zanto::dense_kernel_path_available(path)) {
    const zanto::DenseTileKernel tile = zanto::dense_tile_kernel(path);
    const int mr = tile.mr, nr = tile.nr, rows = 96;
    const auto ap = dense_rate_array(static_cast<std::size_t>(rows) * kDenseKc, 1e-3);
    const auto bp = dense_rate_array(static_cast<std::size_t>(kDenseKc) * nr, 1e-3);
    const auto acc = dense_rate_array(static_cast<std::size_t>(mr) * nr, 0.0);
    auto block = [&] {
      for (int p = 0; p < rows / mr; ++p) {
        const double* a = ap.get() + static_cast<std::size_t>(p) * mr * kDenseKc;
        tile.multiply(kDenseKc, a, bp.get(), acc.get());
      }
    };
    const double t = dense_rate_seconds(block, 2000);
    r.own = 2.0 * rows * nr * kDenseKc / t / 1e9;
    r.own_kernel = mr == 16 ? "16x12 AVX-512 tile" : "8x6 AVX2 tile";
  }
  if (dgemm_) {
    const int n = 1200;
    std::vector<double> a(static_cast<std::size_t>(n) * n, 1e-3), b = a, c = a;
    const double one = 1.0, minus = -1.0;
    const char t = 'N';
    const double s = dense_rate_seconds(
        [&] { dgemm_(&t, &t, &n, &n, &n, &minus, a.data(), &n, b.data(), &n, &one, c.data(), &n); },
        1);
    r.blas = 2.0 * n * double(n) * n / s / 1e9;
  }
  return r;
}

}  // namespace bench
