// The single-thread dense rate of this machine, measured two ways: a
// register-tiled multiply of packed panels held in cache (the inner kernel
// of a dgemm, written here for the widest vector instructions the processor
// runs), and, where the BLAS that CHOLMOD loads is in the process, its
// dgemm on square matrices.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define ZANTO_BENCH_X86 1
#endif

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

#ifdef ZANTO_BENCH_X86
// C(16 x 12) -= A(16 x kc) B(kc x 12), A by columns of 16, B by rows of 12.
#define DENSE_RATE_AVX512_COLUMN(j)            \
  bk = _mm512_set1_pd(b[j]);                   \
  c##j##0 = _mm512_fmadd_pd(a0, bk, c##j##0);  \
  c##j##1 = _mm512_fmadd_pd(a1, bk, c##j##1)
#define DENSE_RATE_AVX512_STORE(j)                                                   \
  _mm512_storeu_pd(c + 16 * j, _mm512_sub_pd(_mm512_loadu_pd(c + 16 * j), c##j##0)); \
  _mm512_storeu_pd(c + 16 * j + 8, _mm512_sub_pd(_mm512_loadu_pd(c + 16 * j + 8), c##j##1))

__attribute__((target("avx512f,avx2,fma"))) void dense_rate_tile_avx512(int kc, const double* ap,
                                                                        const double* bp,
                                                                        double* c) {
  __m512d c00 = _mm512_setzero_pd(), c01 = c00, c10 = c00, c11 = c00, c20 = c00, c21 = c00;
  __m512d c30 = c00, c31 = c00, c40 = c00, c41 = c00, c50 = c00, c51 = c00;
  __m512d c60 = c00, c61 = c00, c70 = c00, c71 = c00, c80 = c00, c81 = c00;
  __m512d c90 = c00, c91 = c00, c100 = c00, c101 = c00, c110 = c00, c111 = c00;
  for (int k = 0; k < kc; ++k) {
    const __m512d a0 = _mm512_load_pd(ap + 16 * k);
    const __m512d a1 = _mm512_load_pd(ap + 16 * k + 8);
    const double* b = bp + 12 * k;
    __m512d bk;
    DENSE_RATE_AVX512_COLUMN(0);
    DENSE_RATE_AVX512_COLUMN(1);
    DENSE_RATE_AVX512_COLUMN(2);
    DENSE_RATE_AVX512_COLUMN(3);
    DENSE_RATE_AVX512_COLUMN(4);
    DENSE_RATE_AVX512_COLUMN(5);
    DENSE_RATE_AVX512_COLUMN(6);
    DENSE_RATE_AVX512_COLUMN(7);
    DENSE_RATE_AVX512_COLUMN(8);
    DENSE_RATE_AVX512_COLUMN(9);
    DENSE_RATE_AVX512_COLUMN(10);
    DENSE_RATE_AVX512_COLUMN(11);
  }
  DENSE_RATE_AVX512_STORE(0);
  DENSE_RATE_AVX512_STORE(1);
  DENSE_RATE_AVX512_STORE(2);
  DENSE_RATE_AVX512_STORE(3);
  DENSE_RATE_AVX512_STORE(4);
  DENSE_RATE_AVX512_STORE(5);
  DENSE_RATE_AVX512_STORE(6);
  DENSE_RATE_AVX512_STORE(7);
  DENSE_RATE_AVX512_STORE(8);
  DENSE_RATE_AVX512_STORE(9);
  DENSE_RATE_AVX512_STORE(10);
  DENSE_RATE_AVX512_STORE(11);
}
#undef DENSE_RATE_AVX512_COLUMN
#undef DENSE_RATE_AVX512_STORE

// C(8 x 6) -= A(8 x kc) B(kc x 6).
__attribute__((target("avx2,fma"))) void dense_rate_tile_avx2(int kc, const double* ap,
                                                              const double* bp, double* c) {
  __m256d acc[12];
  __m256d c00 = _mm256_setzero_pd(), c01 = c00, c10 = c00, c11 = c00, c20 = c00, c21 = c00;
  __m256d c30 = c00, c31 = c00, c40 = c00, c41 = c00, c50 = c00, c51 = c00;
  for (int k = 0; k < kc; ++k) {
    const __m256d a0 = _mm256_load_pd(ap + 8 * k);
    const __m256d a1 = _mm256_load_pd(ap + 8 * k + 4);
    const double* b = bp + 6 * k;
    __m256d bk = _mm256_broadcast_sd(b);
    c00 = _mm256_fmadd_pd(a0, bk, c00);
    c01 = _mm256_fmadd_pd(a1, bk, c01);
    bk = _mm256_broadcast_sd(b + 1);
    c10 = _mm256_fmadd_pd(a0, bk, c10);
    c11 = _mm256_fmadd_pd(a1, bk, c11);
    bk = _mm256_broadcast_sd(b + 2);
    c20 = _mm256_fmadd_pd(a0, bk, c20);
    c21 = _mm256_fmadd_pd(a1, bk, c21);
    bk = _mm256_broadcast_sd(b + 3);
    c30 = _mm256_fmadd_pd(a0, bk, c30);
    c31 = _mm256_fmadd_pd(a1, bk, c31);
    bk = _mm256_broadcast_sd(b + 4);
    c40 = _mm256_fmadd_pd(a0, bk, c40);
    c41 = _mm256_fmadd_pd(a1, bk, c41);
    bk = _mm256_broadcast_sd(b + 5);
    c50 = _mm256_fmadd_pd(a0, bk, c50);
    c51 = _mm256_fmadd_pd(a1, bk, c51);
  }
  acc[0] = c00, acc[1] = c01, acc[2] = c10, acc[3] = c11, acc[4] = c20, acc[5] = c21;
  acc[6] = c30, acc[7] = c31, acc[8] = c40, acc[9] = c41, acc[10] = c50, acc[11] = c51;
  for (int q = 0; q < 12; ++q)
    _mm256_storeu_pd(c + 4 * q, _mm256_sub_pd(_mm256_loadu_pd(c + 4 * q), acc[q]));
}
#endif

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
#ifdef ZANTO_BENCH_X86
  // A block of 96 rows of A (6 or 12 micro-panels) against one micro-panel
  // of B per call: A from the second-level cache, B from the first, as in
  // the inner loops of a dgemm.
  const bool avx512 = zanto::dense_kernel_path_available(zanto::DenseKernelPath::kAvx512);
  const bool avx2 = zanto::dense_kernel_path_available(zanto::DenseKernelPath::kAvx2);
  if (avx512 || avx2) {
    const int mr = avx512 ? 16 : 8, nr = avx512 ? 12 : 6, rows = 96;
    const auto ap = dense_rate_array(static_cast<std::size_t>(rows) * kDenseKc, 1e-3);
    const auto bp = dense_rate_array(static_cast<std::size_t>(kDenseKc) * nr, 1e-3);
    const auto c = dense_rate_array(static_cast<std::size_t>(rows) * nr, 0.0);
    auto block = [&] {
      for (int p = 0; p < rows / mr; ++p) {
        const double* a = ap.get() + static_cast<std::size_t>(p) * mr * kDenseKc;
        double* cp = c.get() + static_cast<std::size_t>(p) * mr * nr;
        if (avx512) {
          dense_rate_tile_avx512(kDenseKc, a, bp.get(), cp);
        } else {
          dense_rate_tile_avx2(kDenseKc, a, bp.get(), cp);
        }
      }
    };
    const double t = dense_rate_seconds(block, 2000);
    r.own = 2.0 * rows * nr * kDenseKc / t / 1e9;
    r.own_kernel = avx512 ? "16x12 AVX-512 tile" : "8x6 AVX2 tile";
  }
#endif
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
