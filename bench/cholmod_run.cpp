// CHOLMOD on a benchmark frame, phase by phase: supernodal LL^T on one
// thread, with its own AMD ordering or with a given elimination order.
#include <cholmod.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

#include "solver_runs.h"

// Thread controls of OpenBLAS and OpenMP, taken when the libraries that
// CHOLMOD loads provide them. The BLAS reads OPENBLAS_NUM_THREADS when it
// is loaded, before main, so the variable alone cannot be set from here.
extern "C" {
void openblas_set_num_threads(int) __attribute__((weak));
int openblas_get_num_threads(void) __attribute__((weak));
void omp_set_num_threads(int) __attribute__((weak));
char* openblas_get_corename(void) __attribute__((weak));
}

namespace bench {

namespace {

using Long = SuiteSparse_long;

struct Common {
  cholmod_common c;
  Common() {
    cholmod_l_start(&c);
    c.supernodal = CHOLMOD_SUPERNODAL;
    c.nmethods = 1;
    c.method[0].ordering = CHOLMOD_GIVEN;
    c.postorder = 1;
  }
  ~Common() { cholmod_l_finish(&c); }
  Common(const Common&) = delete;
  Common& operator=(const Common&) = delete;
};

}  // namespace

void cholmod_single_thread(char** argv) {
  // CHOLMOD asks OpenMP for a fixed team in some loops, which only the
  // thread limit of the environment caps; OpenMP and the BLAS read their
  // variables when they are loaded. So the program starts itself once more
  // with the variables set. Should that fail, it goes on with the thread
  // controls of the libraries.
  static const char* const kVars[] = {"OPENBLAS_NUM_THREADS", "OMP_NUM_THREADS",
                                      "OMP_THREAD_LIMIT"};
  // OpenBLAS takes the kernels and cache size that these name instead of
  // those of the processor it runs on; the comparison is with the native
  // kernels, so the restarted program runs without them (the environment
  // of the caller is untouched).
  static const char* const kUnset[] = {"OPENBLAS_CORETYPE", "OPENBLAS_L2_SIZE"};
  bool set = true;
  for (const char* v : kVars) {
    const char* now = std::getenv(v);
    if (now && std::strcmp(now, "1") == 0) continue;
    set = false;
    setenv(v, "1", 1);
  }
  for (const char* v : kUnset) {
    if (!std::getenv(v)) continue;
    set = false;
    unsetenv(v);
  }
  if (!set) execv("/proc/self/exe", argv);
}

std::string cholmod_blas_kernel() {
  if (openblas_get_corename) return std::string("OpenBLAS ") + openblas_get_corename();
  return "BLAS";
}

std::string cholmod_setup() {
  if (omp_set_num_threads) omp_set_num_threads(1);
  std::string blas = "BLAS threads: not controllable (not OpenBLAS)";
  if (openblas_set_num_threads) {
    openblas_set_num_threads(1);
    blas = "OpenBLAS threads: " +
           (openblas_get_num_threads ? std::to_string(openblas_get_num_threads()) : "1");
    if (openblas_get_corename) blas += std::string(", kernels ") + openblas_get_corename();
  }
  return "CHOLMOD " + std::to_string(CHOLMOD_MAIN_VERSION) + "." +
         std::to_string(CHOLMOD_SUB_VERSION) + "." + std::to_string(CHOLMOD_SUBSUB_VERSION) +
         ", supernodal, " + blas;
}

SolverRun run_cholmod(const LowerCsc& a, const std::vector<double>& b,
                      const std::vector<std::int64_t>& order) {
  SolverRun run;
  run.label = order.empty() ? "CHOLMOD (AMD)" : "CHOLMOD (ZANTO order)";
  run.kernel = cholmod_blas_kernel();
  run.equations = a.n;
  Common cm;
  cholmod_common* c = &cm.c;
  const std::size_t n = static_cast<std::size_t>(a.n);
  cholmod_sparse* A = cholmod_l_allocate_sparse(n, n, a.values.size(), 1, 1, -1, CHOLMOD_REAL, c);
  if (!A) {
    run.error = "cannot allocate the matrix";
    return run;
  }
  std::copy(a.colptr.begin(), a.colptr.end(), static_cast<Long*>(A->p));
  std::copy(a.rowind.begin(), a.rowind.end(), static_cast<Long*>(A->i));
  std::copy(a.values.begin(), a.values.end(), static_cast<double*>(A->x));

  std::vector<Long> perm(n);
  cholmod_factor* L = nullptr;
  cholmod_dense* B = nullptr;
  cholmod_dense* X = nullptr;
  auto finish = [&](const char* what) {
    if (what) run.error = std::string(what) + " failed, CHOLMOD status " + std::to_string(c->status);
    if (X) cholmod_l_free_dense(&X, c);
    if (B) cholmod_l_free_dense(&B, c);
    if (L) cholmod_l_free_factor(&L, c);
    cholmod_l_free_sparse(&A, c);
    return run;
  };

  if (order.empty()) {
    const double t0 = now_seconds();
    const int ok = cholmod_l_amd(A, nullptr, 0, perm.data(), c);
    run.ordering = now_seconds() - t0;
    if (!ok) return finish("AMD ordering");
  } else {
    std::copy(order.begin(), order.end(), perm.begin());
  }

  double t0 = now_seconds();
  L = cholmod_l_analyze_p(A, perm.data(), nullptr, 0, c);
  run.symbolic = now_seconds() - t0;
  if (!L) return finish("analysis");
  if (!L->is_super) return finish("supernodal analysis");
  run.exact_entries = static_cast<std::int64_t>(c->lnz);
  {
    const Long* super = static_cast<const Long*>(L->super);
    const Long* pi = static_cast<const Long*>(L->pi);
    run.supernodes = static_cast<std::int64_t>(L->nsuper);
    for (std::size_t s = 0; s < L->nsuper; ++s) {
      const std::int64_t ncols = super[s + 1] - super[s];
      const std::int64_t nrows = pi[s + 1] - pi[s];
      run.largest_front = std::max(run.largest_front, nrows);
      for (std::int64_t k = 0; k < ncols; ++k) {
        run.factor_entries += nrows - k;
        run.flops += double(nrows - k) * double(nrows - k);
      }
    }
  }

  // The first factorisation allocates and first touches the factor; the
  // timed one refactorises into it, as a nonlinear analysis does at every
  // new stiffness (and as the other solver's storage is already in place).
  if (!cholmod_l_factorize(A, L, c) || c->status != CHOLMOD_OK) return finish("factorisation");
  t0 = now_seconds();
  const int fok = cholmod_l_factorize(A, L, c);
  run.factor = now_seconds() - t0;
  if (!fok || c->status != CHOLMOD_OK) return finish("factorisation");

  B = cholmod_l_allocate_dense(n, 1, n, CHOLMOD_REAL, c);
  if (!B) return finish("right-hand side");
  std::copy(b.begin(), b.end(), static_cast<double*>(B->x));
  t0 = now_seconds();
  X = cholmod_l_solve(CHOLMOD_A, L, B, c);
  run.solve = now_seconds() - t0;
  if (!X) return finish("solve");
  run.residual = relative_residual(a, static_cast<const double*>(X->x), b.data());
  run.ok = true;
  return finish(nullptr);
}

}  // namespace bench
