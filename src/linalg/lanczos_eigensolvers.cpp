// Truncated Lanczos eigensolvers on skyline and sparse matrices (see
// lanczos_eigensolvers.h).
//
// One core serves both storages; the storage-bound steps (shift,
// factorisations, operator product, back-transformation, diagonal of B)
// branch on the storage. WORK (H = MAXLAN): alpha at 1..H, beta at H+1..2H
// (word H+1 is 1, word H+1+j couples steps j and j+1), their copies for the
// tridiagonal solutions at 2H+1 and 3H+1, the eigenvectors of T from 4H+1
// and the orthogonality estimates of the previous, current and next vector
// from H^2+4H+1 (H words each). IWORK holds the acceptance steps of the
// previous (1..H) and current (H+1..2H) solution of T; for the sparse
// solver the integer work of its substitutions follows from 2H+1, and words
// 1..N serve the diagonal positions and the factorisations before.
#include "linalg/lanczos_eigensolvers.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "linalg/dense_eigenproblems.h"
#include "linalg/lanczos_kernels.h"
#include "linalg/skyline_factor_products.h"
#include "linalg/skyline_solver.h"
#include "linalg/sparse_control.h"
#include "linalg/sparse_factor.h"
#include "linalg/sparse_operators.h"
#include "linalg/sparse_setup.h"
#include "linalg/sparse_substitution.h"
#include "linalg/subspace_eigensolvers.h"
#include "linalg/subspace_iteration.h"
#include "linalg/tridiagonal_eigen.h"
#include "numerics/dense_primitives.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

using std::int32_t;
using std::ptrdiff_t;

constexpr double kLanczSeed = 0.1234567891234567;
const std::string kLanczFrame = "     " + std::string(43, '*');

inline ptrdiff_t lanczos_col(int32_t j, int32_t n) { return static_cast<ptrdiff_t>(j - 1) * n; }

void lanczos_blank(int32_t lpu, int k) {
  for (int i = 0; i < k; ++i) unit_write_line(lpu, "");
}

// The storage of A (and of B when it is stored like A).
struct LanczosStore {
  bool sparse = false;
  const int32_t* msky = nullptr;
  int32_t* mspar = nullptr;
  const int32_t* mtrees = nullptr;
  const int32_t* msifa = nullptr;
  std::string_view name;
};

void lanczos_header(const LanczosStore& s, const int32_t* mop, double shift, int32_t n,
                    int32_t neval, int32_t nevec, int32_t maxlan, int32_t lpu) {
  if (lpu < 0) return;
  unit_write_line(lpu, "1");
  unit_write_line(lpu, kLanczFrame);
  unit_write_line(lpu, std::string("     Print from  H O B  library routine ") + std::string(s.name));
  unit_write_line(lpu, "     (General eigenproblem by truncated Lanczos)");
  unit_write_line(lpu, kLanczFrame);
  unit_write_line(lpu, "");
  eigen_solver_matrix_lines(s.sparse, s.msky, s.mspar, std::abs(mop[1]) == 1, n, lpu);
  unit_write_line(lpu, Edit("     Start vector code        :").i(mop[2], 5));
  unit_write_line(lpu, Edit("     Factorization indicator  :").i(mop[5], 5));
  unit_write_line(lpu, Edit("     Parameter KEX            :").i(mop[4], 5));
  unit_write_line(lpu, Edit("     Reorthogonalization code :").i(mop[3], 5));
  unit_write_line(lpu, Edit("     Requested eigenvalues    :").i(neval, 5));
  unit_write_line(lpu, Edit("     Requested eigenvectors   :").i(nevec, 5));
  unit_write_line(lpu, Edit("     Max. number of steps     :").i(maxlan, 5));
  unit_write_line(lpu, Edit("     Shift value              :").e(shift, 10, 3));
}

void lanczos_message(const LanczosStore& s, int32_t code, int32_t i1, int32_t i2, int32_t i3,
                     int32_t lpu, int32_t& ierr) {
  switch (code) {
    case 1: case 3: ierr = 1; break;
    case 2: break;
    case 21: ierr = -2; break;
    case 22: ierr = -3; break;
    case 23: ierr = -4; break;
    case 24: ierr = -5; break;
    case 25: ierr = -6; break;
    case 26: case 27: ierr = -7; break;
    case 31: ierr = -8; break;
    case 32: ierr = -9; break;
    default: ierr = -1; break;
  }
  if (lpu < 0) return;
  lanczos_blank(lpu, 3);
  const std::string name(s.name);
  if (code <= 3) {
    unit_write_line(lpu, " *** WARNING from  H O B  library routine " + name);
  } else {
    unit_write_line(lpu, " *** ERROR return from  H O B  library routine " + name);
  }
  if (code >= 11 && code <= 20) unit_write_line(lpu, "     Illegal or inconsistent input parameters");
  switch (code) {
    case 1:
      unit_write_line(lpu, Edit("     Only").i(i1, 5).a("  eigenvalues accepted"));
      unit_write_line(lpu, Edit("     in").i(i2, 5).a("  Lanczos steps"));
      unit_write_line(lpu, Edit("     (the required number was").i(i3, 5).a(" )"));
      break;
    case 2:
      unit_write_line(lpu, "     Nonzero shift may render A non-positive definite");
      unit_write_line(lpu, "     and cause an error during Cholesky factorization");
      break;
    case 3:
      unit_write_line(lpu, Edit("     Problem has only").i(i1, 5).a("  finite eigenvalues"));
      break;
    case 11:
      unit_write_line(lpu, Edit("     Storage codes :  KSA =").i(i1, 6).a("     KSB =").i(i2, 6));
      break;
    case 12: unit_write_line(lpu, Edit("     Reorthogonalization code =").i(i1, 6)); break;
    case 13:
      unit_write_line(lpu, Edit("     Parameter KEX (=").i(i1, 6).a(" ) out of range"));
      break;
    case 14:
      unit_write_line(lpu, Edit("     Parameter KPD (=").i(i1, 6).a(" ) out of range"));
      break;
    case 15:
      unit_write_line(lpu, Edit("     Check parameters KPD, KSA and KSB =").i(i1, 6).i(i2, 6).i(i3, 6));
      break;
    case 16:
      unit_write_line(lpu, Edit("     Check parameters KSB and KSR =").i(i1, 6).i(i2, 6));
      break;
    case 17:
      unit_write_line(lpu, Edit("     Check parameters KSA and NEVAL =").i(i1, 6).i(i2, 6));
      break;
    case 18:
      unit_write_line(lpu, Edit("     Check parameters NEVAL, NEVEC and MAXLAN =")
                               .i(i1, 6)
                               .i(i2, 6)
                               .i(i3, 6));
      break;
    case 19:
      if (s.sparse) {
        unit_write_line(lpu, Edit("     KSA =").i(i1, 4).a(" is inconsistent with non-zero shift"));
      } else {
        unit_write_line(lpu, Edit("     KSA =").i(i1, 4).a(" and/or  KSB =").i(i2, 4).a("  are inconsistent"));
        unit_write_line(lpu, "     with non-zero shift");
      }
      break;
    case 20: unit_write_line(lpu, "     Inconsistent sparse control information"); break;
    case 21: unit_write_line(lpu, "     Error during factorization of matrix A"); break;
    case 22:
      unit_write_line(lpu, Edit("     Matrix B (KSB =").i(i1, 4).a(") cannot be factorized"));
      break;
    case 23: unit_write_line(lpu, "     Problem has no finite eigenvalues (N=1)"); break;
    case 24:
      unit_write_line(lpu, "     Error during premultiplication (by matrix H)");
      unit_write_line(lpu, Edit("     Lanczos step no.").i(i1, 5));
      break;
    case 25:
      unit_write_line(lpu, "     Error during solution of small, tridiag. eigenproblem");
      unit_write_line(lpu, Edit("     (of dimension").i(i1, 4).a(" )"));
      break;
    case 26:
      unit_write_line(lpu, Edit("     Error during recovery of eigenvector no.").i(i1, 5));
      break;
    case 27: unit_write_line(lpu, "     Error during recovery of eigenvectors"); break;
    case 31:
      unit_write_line(lpu, Edit("     Breakdown! - 11th restart required in step no.").i(i1, 5));
      break;
    case 32:
      unit_write_line(lpu, Edit("     No eigenvalues accepted (after").i(i1, 5).a("  Lanczos steps"));
      break;
    default: break;
  }
}

void lanczos_table(const double* values, const double* rerr, const int32_t* istep, int32_t j,
                   int32_t lpu) {
  unit_write_line(lpu, "              COMPUTED              RELATIVE     ACCEPTED");
  unit_write_line(lpu, "             EIGENVALUES             ERRORS       AT STEP");
  for (int32_t i = 1; i <= j; ++i) {
    unit_write_line(lpu, Edit("     ")
                             .i(i, 7)
                             .e(values[i - 1], 24, 15)
                             .e(rerr[i - 1], 15, 4)
                             .i(istep[i - 1], 9));
  }
}

void lanczos_step_report(const double* alpha, const double* beta, const double* theta,
                         const double* rerr, const int32_t* istep, double tol, int32_t j,
                         int32_t good, int32_t iprint, int32_t lpu) {
  if (lpu < 0) return;
  lanczos_blank(lpu, 4);
  unit_write_line(lpu, kLanczFrame);
  unit_write_line(lpu, Edit("     Lanczos step no.").i(j, 5));
  unit_write_line(lpu, kLanczFrame);
  if (iprint >= 4) {
    unit_write_line(lpu, "");
    unit_write_line(lpu, "     Tridiagonal form :");
    unit_write_line(lpu, "                   Subdiagonal        diagonal");
    for (int32_t i = 1; i <= j; ++i) {
      unit_write_line(lpu, Edit("     ").i(i, 7).e(i == 1 ? 0.0 : beta[i - 1], 16, 5).e(alpha[i - 1], 16, 5));
    }
  }
  unit_write_line(lpu, "");
  unit_write_line(lpu, Edit("     Number of \"good\" eigenvalues :")
                           .i(good, 5)
                           .a("   (tol =")
                           .e(tol, 10, 3)
                           .a(" )"));
  unit_write_line(lpu, "");
  lanczos_table(theta, rerr, istep, j, lpu);
}

void lanczos_end(const LanczosStore& s, const double* evl, const double* rerr,
                 const int32_t* istep, const double* rtol, const int32_t* minf, int32_t j,
                 int32_t lpu) {
  if (lpu < 0) return;
  lanczos_blank(lpu, 4);
  unit_write_line(lpu, kLanczFrame);
  unit_write_line(lpu, std::string("     Leaving ") + std::string(s.name));
  unit_write_line(lpu, kLanczFrame);
  unit_write_line(lpu, "");
  auto count = [&](std::string_view label, int32_t value) {
    std::string text(label);
    text.resize(38, ' ');
    unit_write_line(lpu, Edit("     ").a(text).a(":").i(value, 8));
  };
  count("No. of \"good\" eigenvalues", minf[0]);
  count("No. of acceptable eigenvalues", minf[1]);
  count("No. of Lanczos steps (vectors)", minf[2]);
  count("No. of eigenvalues smaller than shift", minf[3]);
  count("No. of eigenvectors returned", minf[4]);
  count("No. of zero elements in diag.(B)", minf[5]);
  count("No. of tridiag. eigv.problems solved", minf[6]);
  unit_write_line(lpu, "     No. of Lanczos vectors for which");
  count("reorthogonalization was carried out", minf[7]);
  unit_write_line(lpu, "     No. of vector dot products performed");
  count("during reorthogonalization", minf[8]);
  count("No. of restarts", minf[9]);
  unit_write_line(lpu, "");
  unit_write_line(lpu, Edit("     Relative eigenvalue tolerance    :").e(rtol[0], 10, 3));
  unit_write_line(lpu, Edit("     Diagonal decay tolerance         :").e(rtol[1], 10, 3));
  unit_write_line(lpu, "");
  lanczos_table(evl, rerr, istep, j, lpu);
}

// The shared solver.
// On the Cholesky factor of A - SHIFT B the vector U^-1 y of a unit y has
// B-norm sqrt(theta): the M columns of C (ROWS rows each) are divided by
// sqrt(theta), with the least theta lifted to THRESHOLD when it is below.
void lanczos_normalise(const double* theta, int32_t m, double threshold, double* c,
                       int32_t rows) {
  double least = theta[0];
  for (int32_t i = 1; i < m; ++i) least = std::min(least, theta[i]);
  const double lift = least < threshold ? std::fabs(least) + threshold : 0.0;
  for (int32_t i = 1; i <= m; ++i) {
    const double f = 1.0 / std::sqrt(theta[i - 1] + lift);
    for (int32_t r = 0; r < rows; ++r) c[lanczos_col(i, rows) + r] *= f;
  }
}

// The eigenvectors of the problem from the M vectors Y in V (columns 1..M)
// of the operator's space, THETA their eigenvalues: by U_A^-1 (KPD 1), by
// U_B^-1 (B factorised), through (A - SHIFT B)^-1 U_B^T y / theta (a
// diagonal B with zero entries) or divided by sqrt(b) (a diagonal B).
// CODE: 0, or the message code of a failure (WHICH its vector).
void lanczos_back_transform(const LanczosStore& s, double* a, const double* b, double* v,
                            double* w, double* scratch, int32_t* iop, const double* theta,
                            int32_t n, int32_t m, int32_t ksa, int32_t ksb, int32_t kpd,
                            int32_t nzero, int32_t sub_lpu, int32_t& code, int32_t& which) {
  code = which = 0;
  int32_t e = 0;
  if (kpd == 1 || ksb == -1) {
    const double* u = kpd == 1 ? a : b;
    if (s.sparse) {
      SPRBS2(s.mspar, s.mtrees, s.msifa, u, v, n, m, iop, w, sub_lpu, e);
      if (e != 0) code = 27;
    } else {
      SKYBCK(u, v, s.msky, n, m);
    }
  } else if (nzero > 0) {
    for (int32_t i = 1; i <= m; ++i) {
      double* x = v + lanczos_col(i, n);
      if (s.sparse) {
        SPRSMM(a, b, x, scratch, w, s.mspar, s.mtrees, s.msifa, iop, n, ksa, ksb, 1, sub_lpu, e);
      } else {
        SPSMM(a, b, x, w, scratch, s.msky, n, ksa, ksb, 1, sub_lpu, e);
      }
      if (e != 0) {
        code = 26;
        which = i;
        return;
      }
      for (int32_t r = 0; r < n; ++r) x[r] /= theta[i - 1];
    }
  } else {
    for (int32_t i = 1; i <= m; ++i) {
      double* x = v + lanczos_col(i, n);
      for (int32_t r = 0; r < n; ++r) x[r] /= b[r];
    }
  }
}

// Completion of a run with a target: the locked values of all processes
// (their vectors in columns 1.. of V) ordered by decreasing |theta| with
// their vectors, turned into eigenvalues, and the first NEVEC vectors
// B-normalised and brought back to the problem's space.
void lanczos_locked_completion(const LanczosStore& s, double* a, const double* b, int32_t* minf,
                               double* evl, double* rerr, double* v, double* w,
                               double* scratch, int32_t* istep, int32_t* iop, std::vector<double>& theta,
                               std::vector<double>& terr, std::vector<int32_t>& tstep,
                               int32_t steps, int32_t acceptable, double shift,
                               const double* rtol, int32_t n, int32_t neval, int32_t nevec,
                               int32_t maxlan, int32_t ksa, int32_t ksb, int32_t kpd,
                               int32_t nzero, double threshold, int32_t lpu, int32_t iprint,
                               int32_t msg, int32_t sub_lpu, int32_t& ierr) {
  auto report = [&](int32_t code, int32_t i1, int32_t i2, int32_t i3) {
    int32_t e = ierr;
    lanczos_message(s, code, i1, i2, i3, msg, e);
    ierr = e;
  };
  const int32_t total = static_cast<int32_t>(theta.size());
  minf[2] = steps;
  if (total == 0) {
    report(32, maxlan, 0, 0);
    return;
  }
  // Selection by decreasing magnitude; the vectors move with their values.
  for (int32_t i = 0; i < total; ++i) {
    int32_t best = i;
    for (int32_t k = i + 1; k < total; ++k) {
      if (std::fabs(theta[k]) > std::fabs(theta[best])) best = k;
    }
    if (best == i) continue;
    std::swap(theta[i], theta[best]);
    std::swap(terr[i], terr[best]);
    std::swap(tstep[i], tstep[best]);
    std::swap_ranges(v + lanczos_col(i + 1, n), v + lanczos_col(i + 2, n),
                     v + lanczos_col(best + 1, n));
  }
  if (total < neval) report(1, total, maxlan, neval);
  for (int32_t i = 0; i < total; ++i) {
    evl[i] = 1.0 / theta[i] + shift;
    rerr[i] = terr[i];
    istep[i] = tstep[i];
  }
  minf[0] = total;
  minf[1] = std::max(acceptable, total);
  if (nevec >= 1) {
    const int32_t m = std::min(nevec, total);
    minf[4] = m;
    if (kpd == 1) lanczos_normalise(theta.data(), m, threshold, v, n);
    int32_t code = 0;
    int32_t which = 0;
    lanczos_back_transform(s, a, b, v, w, scratch, iop, theta.data(), n, m, ksa, ksb, kpd, nzero,
                           sub_lpu, code, which);
    if (code != 0) {
      report(code, which, 0, 0);
      return;
    }
  }
  if (iprint >= 1) lanczos_end(s, evl, rerr, istep, rtol, minf, total, lpu);
}

void lanczos_run(const LanczosStore& s, double* a, double* b, double* rtol, const int32_t* mop,
                 int32_t* minf, double* evl, double* rerr, double* v, double* w, double* work,
                 int32_t* iwork, double& shift, int32_t n, int32_t neval, int32_t nevec,
                 int32_t maxlan, int32_t lpu, int32_t iprint, int32_t& ierr,
                 const LanczosTarget* target = nullptr) {
  ierr = 0;
  if (iprint >= 1 && neval >= 1) lanczos_header(s, mop, shift, n, neval, nevec, maxlan, lpu);
  const int32_t msg = iprint < 0 ? -1 : lpu;
  const int32_t sub_lpu = msg > 0 ? msg : -1;  // print unit of the routines called
  int32_t ksa = mop[0];
  int32_t ksb = mop[1];
  const int32_t start = mop[2];
  const int32_t ksr = mop[3];
  const int32_t kex = mop[4];
  const int32_t kpd = mop[5];
  const int32_t h = maxlan;
  for (int32_t k = 0; k < 10; ++k) minf[k] = 0;
  auto report = [&](int32_t code, int32_t i1, int32_t i2, int32_t i3) {
    int32_t e = ierr;
    lanczos_message(s, code, i1, i2, i3, msg, e);
    ierr = e;
  };

  // 2. Checks, all of them.
  bool bad = false;
  auto check = [&](bool failing, int32_t code, int32_t i1, int32_t i2, int32_t i3) {
    if (!failing) return;
    report(code, i1, i2, i3);
    bad = true;
  };
  check(ksa < 1 || ksa > 3 || std::abs(ksb) < 1 || std::abs(ksb) > 2, 11, ksa, ksb, 0);
  check(std::abs(ksr) >= 3, 12, ksr, 0, 0);
  check(kex < 1 || kex > 5, 13, kex, 0, 0);
  check(kpd < 1 || kpd > 2, 14, kpd, 0, 0);
  check(kpd == 1 && (ksa == 2 || ksb < 0), 15, kpd, ksa, ksb);
  check(ksb < 0 && std::abs(start) == 2, 16, ksb, start, 0);
  check(ksa >= 2 && neval == 0, 17, ksa, neval, 0);
  check(maxlan < neval || (maxlan < 1 && neval >= 1) || n < maxlan || neval < nevec, 18, neval,
        nevec, maxlan);
  if (bad) return;
  if (n < 1) {
    report(18, neval, nevec, maxlan);
    return;
  }

  // Diagonal positions of the sparse A (in IWORK(1..N) during the set-up).
  auto diagonal_positions = [&]() {
    if (!s.sparse) return true;
    int32_t e = 0;
    SPRDG1(s.mspar, s.mtrees, s.msifa, iwork, sub_lpu, e);
    if (e != 0) report(20, 0, 0, 0);
    return e == 0;
  };
  auto diag_of = [&](const double* m, int32_t i) {
    return s.sparse ? m[iwork[i - 1] - 1] : m[s.msky[i - 1] - 1];
  };

  // 3. One equation.
  if (n == 1) {
    if (!diagonal_positions()) return;
    const double b1 = std::abs(ksb) == 2 ? b[0] : diag_of(b, 1);
    if (b1 == 0.0) {
      report(23, 0, 0, 0);
      return;
    }
    evl[0] = diag_of(a, 1) / b1;
    if (nevec >= 1) v[0] = b1 > 0.0 ? 1.0 / std::sqrt(b1) : 1.0;
    minf[0] = 1;
    if (evl[0] < shift) minf[3] = 1;
    return;
  }

  // 4. The shift.
  const int32_t d = MACHCO(3);
  const double eps = std::pow(10.0, -d);
  const double small = std::pow(10.0, -(d - d / 5));
  if (std::fabs(shift) < small * small) shift = 0.0;
  if (shift != 0.0) {
    if (kpd == 1) report(2, 0, 0, 0);
    if (ksa >= 2 || ksb < 0) {
      report(19, ksa, ksb, 0);
      return;
    }
  }

  // 5. Defaults and cleared work.
  const double deftol = std::pow(10.0, -(2 * d / 3));
  if (rtol[0] <= 0.0) rtol[0] = deftol;
  if (rtol[1] <= 0.0) rtol[1] = deftol;
  const ptrdiff_t nwork = static_cast<ptrdiff_t>(h) * (h + 7);
  if (neval >= 1) {
    std::fill(work, work + nwork, 0.0);
    std::fill(evl, evl + h, 0.0);
    std::fill(rerr, rerr + h, 0.0);
  }
  // Real work of the sparse factorisations (the frontal stack) and integer
  // work of the sparse substitutions.
  int32_t* iop = iwork + 2 * static_cast<ptrdiff_t>(h);

  // U^T U of a matrix stored like A, in place.
  auto cholesky = [&](double* m, int32_t& e) {
    if (s.sparse) {
      double tolv[3] = {rtol[1], 0.0, 0.0};
      SPRFC2(s.mspar, s.mtrees, s.msifa, m, tolv, iwork, work, sub_lpu, e);
    } else {
      int32_t ieq = 0;
      FACSKY(m, s.msky, rtol[1], n, sub_lpu, ieq, e);
    }
  };

  // 6. Shift and factorise A.
  if (ksa == 1) {
    if (s.sparse) {
      if (shift != 0.0 && std::abs(ksb) == 2 && !diagonal_positions()) return;
      SPRSHF(a, b, s.mspar, iwork, shift, n, std::abs(ksb));
    } else {
      LANSHF(a, b, s.msky, shift, n, std::abs(ksb));
    }
    int32_t e = 0;
    if (kpd == 1 && neval >= 1) {
      cholesky(a, e);
      ksa = 3;
    } else {
      int32_t nneg = 0;
      if (s.sparse) {
        double tolv[3] = {rtol[1], 0.0, 0.0};
        SPRFC1(s.mspar, s.mtrees, s.msifa, a, tolv, iwork, work, sub_lpu, e);
        nneg = s.mspar[kSpNegativePivots - 1];
      } else {
        SKYSOL(a, nullptr, s.msky, rtol[1], n, n, 1, sub_lpu, 1, nneg, e);
      }
      ksa = 2;
      if (e == 0) minf[3] = nneg;
    }
    if (e != 0) {
      report(21, 0, 0, 0);
      return;
    }
    if (neval == 0) return;
  }

  // 7. The start vector.
  double seed = kLanczSeed;
  const int32_t scode = std::abs(start);
  if (scode == 1) {
    RANVEC(w, seed, n);
  } else if (scode == 2) {
    if (std::abs(ksb) == 2) {
      std::copy(b, b + n, w);
    } else {
      if (!diagonal_positions()) return;
      for (int32_t i = 1; i <= n; ++i) w[i - 1] = diag_of(b, i);
    }
  } else if (scode == 3) {
    std::fill(w, w + n, 1.0);
  }

  // 8. B for the operator.
  int32_t nzero = 0;
  if (kpd == 2 && ksb > 0) {
    if (ksb == 2) {
      for (int32_t i = 0; i < n; ++i) {
        if (b[i] < 0.0) {
          report(22, ksb, 0, 0);
          return;
        }
        if (b[i] == 0.0) ++nzero;
        b[i] = std::sqrt(b[i]);
      }
      ksb = -2;
    } else {
      int32_t e = 0;
      cholesky(b, e);
      if (e != 0) {
        report(22, ksb, 0, 0);
        return;
      }
      ksb = -1;
    }
  } else if (std::abs(ksb) == 2) {
    for (int32_t i = 0; i < n; ++i) {
      if (b[i] == 0.0) ++nzero;
    }
  }
  minf[5] = nzero;
  std::fill(work, work + nwork, 0.0);
  std::fill(iwork, iwork + 2 * static_cast<ptrdiff_t>(h), 0);

  // On the Cholesky factor of A, with B stored like A, every step takes the
  // product with B: from its nonzero entries, kept once here, instead of
  // its whole factor-storage layout (mostly the zeros of the fill).
  SprNonzeros bnz;
  const bool nonzero_b = s.sparse && ksa == 3 && ksb == 1;
  if (nonzero_b) spr_gather_nonzeros(b + n, s.mspar, s.mtrees, s.msifa, bnz);

  // The operator: Y = H X (X kept; Z scratch) or X = H X in place.
  auto apply = [&](double* x, double* y, double* z, bool in_place, int32_t& e) {
    const int32_t flag = ksa == 2 ? (in_place ? 3 : 4) : (in_place ? 5 : 6);
    if (nonzero_b) {
      spr_cholesky_operator(a, bnz, x, y, z, s.mspar, s.mtrees, s.msifa, iop, n, in_place,
                            sub_lpu, e);
    } else if (s.sparse) {
      SPRSMM(a, b, x, y, z, s.mspar, s.mtrees, s.msifa, iop, n, ksa, ksb, flag, sub_lpu, e);
    } else {
      SPSMM(a, b, x, y, z, s.msky, n, ksa, ksb, flag, sub_lpu, e);
    }
  };
  auto norm = [&](const double* x) {
    double sum = 0.0;
    for (int32_t i = 0; i < n; ++i) sum += x[i] * x[i];
    return std::sqrt(sum);
  };

  // Locked eigenvectors (columns 1..NLOCK of V, unit vectors of the
  // operator's space, their THETA in LOCKED_THETA): each further Lanczos
  // process runs in V from column NLOCK + 1 on, orthogonal to them, with
  // at most LIMIT steps, and seeks NEVAL_K values.
  int32_t nlock = 0;
  double* vb = v;
  int32_t limit = maxlan;
  int32_t neval_k = neval;
  std::vector<double> locked_theta;
  std::vector<double> locked_rerr;
  std::vector<int32_t> locked_step;
  int32_t steps_before = 0;
  int32_t acceptable_before = 0;

  // 9. Schedule of the tridiagonal solutions.
  const bool only_last = n < 25 && maxlan == n;
  int32_t next_solution = only_last ? maxlan : neval;
  int32_t solutions_done = 0;

  // 10. The first vector.
  double* scratch = w + n;
  if (start >= 1) {
    int32_t e = 0;
    apply(w, v, scratch, true, e);
    if (e != 0) {
      report(24, 0, 0, 0);
      return;
    }
  }
  double beta_div = norm(w);
  if (beta_div * beta_div < small) {
    RANVEC(w, seed, n);
    beta_div = norm(w);
  }
  double* alpha = work;
  double* beta = work + h;  // beta[i-1]: element coupling steps i-1 and i
  double* dcopy = work + 2 * static_cast<ptrdiff_t>(h);
  double* ecopy = work + 3 * static_cast<ptrdiff_t>(h);
  double* zt = work + 4 * static_cast<ptrdiff_t>(h);
  const ptrdiff_t h2 = static_cast<ptrdiff_t>(h) * h;
  double* om_prev = work + h2 + 4 * static_cast<ptrdiff_t>(h);
  double* om_cur = om_prev + h;
  double* om_next = om_cur + h;
  int32_t* acc_prev = iwork;
  int32_t* acc_cur = iwork + h;
  beta[0] = 1.0;
  const double threshold = std::sqrt(eps);
  // The eigenpairs of T of order ORDER (values in DCOPY, vectors in ZT), the
  // first NSORT by decreasing magnitude; false after error 25.
  auto eigenpairs_of_t = [&](int32_t order, int32_t nsort) {
    std::copy(alpha, alpha + order, dcopy);
    std::copy(beta, beta + order, ecopy);
    int32_t e = 0;
    QLS3DV(dcopy, ecopy, zt, order, sub_lpu, e);
    if (e != 0) {
      report(25, order, 0, 0);
      return false;
    }
    if (nsort >= 1) SRTEVP(dcopy, zt, order, order, nsort, 4);
    return true;
  };

  int32_t j = 0;
  int32_t good = 0;
  int32_t acceptable = 0;
  int32_t restarts = 0;
  bool after_restart = false;
  bool reorth_next = false;
  double tnorm = 0.0;
  // Lanczos processes: one, or with a target as many as it takes.
  for (;;) {
    for (j = 1; j <= limit; ++j) {
      // 1. The new Lanczos vector (made orthogonal to the locked vectors).
      double* vj = vb + lanczos_col(j, n);
      for (int32_t i = 0; i < n; ++i) vj[i] = w[i] / beta_div;
      if (nlock > 0) LANORT(v, vj, n, nlock);

      // 2. Reorthogonalisation.
      bool reorth = false;
      int32_t passes = 1;
      if (j >= 2 && !after_restart) {
        if (ksr == 1 || ksr == 2) {
          reorth = true;
          passes = ksr;
        } else if (ksr == -2) {
          reorth = j % 4 == 3 || j % 4 == 0;
        } else if (ksr == -1 && j >= 3) {
          if (reorth_next) {
            reorth = true;
            reorth_next = false;
          } else {
            double wmax = 0.0;
            if (LANOMG(alpha, beta, om_cur, om_prev, om_next, beta[j - 1], eps, threshold, j - 1,
                       wmax)) {
              reorth = true;
              reorth_next = true;
            }
            if (iprint >= 2 && msg >= 0) {
              unit_write_line(msg, Edit("     Lanczos step").i(j, 5).a(" :  max. inner product =").e(wmax, 11, 4));
              unit_write_line(msg, "");
            }
          }
        }
      }
      if (reorth) {
        for (int32_t p = 0; p < passes; ++p) LANORT(v, vj, n, nlock + j - 1);
        ++minf[7];
        minf[8] += (j - 1) * passes;
        if (iprint >= 2 && msg >= 0) {
          unit_write_line(msg, Edit("     Lanczos step").i(j, 5).a(" :  reorthogonalize"));
          unit_write_line(msg, "");
        }
      }
      // The orthogonality estimates of v_j: set to the machine precision
      // where v_j was just made orthogonal (or starts the process), from the
      // recurrence otherwise; then one step on.
      if (ksr == -1) {
        if (reorth || j < 3 || after_restart) {
          for (int32_t k = 0; k < j - 1; ++k) om_next[k] = eps;
          om_next[j - 1] = 1.0;
        }
        std::copy(om_cur, om_cur + h, om_prev);
        std::copy(om_next, om_next + h, om_cur);
      }

      // 3., 4. The operator product and the diagonal of T.
      int32_t e = 0;
      apply(vj, w, scratch, false, e);
      if (e != 0) {
        report(24, j, 0, 0);
        return;
      }
      if (j >= 2 && !after_restart) {
        const double* vp = vb + lanczos_col(j - 1, n);
        for (int32_t i = 0; i < n; ++i) w[i] -= beta[j - 1] * vp[i];
      }
      after_restart = false;
      double aj = 0.0;
      for (int32_t i = 0; i < n; ++i) aj += vj[i] * w[i];
      alpha[j - 1] = aj;

      // 6. The residual (taken before the solution, which does not use it).
      for (int32_t i = 0; i < n; ++i) w[i] -= aj * vj[i];
      const double bnext = norm(w);
      // A residual that vanishes leaves v_1..v_j an invariant space of H (the
      // Krylov space is exhausted, as it is after as many steps as H has
      // nonzero eigenvalues when B is singular): the eigenvalues of T are
      // then eigenvalues of H, and are solved and accepted at once. A restart
      // follows only when more values are sought. Vanishing is judged against
      // the largest element of T so far, for the first diagonal element alone
      // may be far smaller than the operator, and a residual of rounding
      // size would then pass for a new direction.
      tnorm = std::max({tnorm, std::fabs(aj), j >= 2 ? std::fabs(beta[j - 1]) : 0.0});
      const bool invariant = std::fabs(alpha[0]) * eps > bnext || bnext <= small * tnorm;

      // 5. A tridiagonal solution on the schedule.
      // (With T solved only at step N, that step spans the whole space.)
      const bool settled = invariant && !only_last;
      if (j == next_solution || j == limit || settled) {
        std::copy(acc_cur, acc_cur + h, acc_prev);
        std::copy(alpha, alpha + j, dcopy);
        std::copy(beta, beta + j, ecopy);
        QLS3D(dcopy, ecopy, j, sub_lpu, e);
        if (e != 0) {
          report(25, j, 0, 0);
          return;
        }
        ++minf[6];
        ++solutions_done;
        SRTVEC(dcopy, j, 4);
        LANRER(evl, dcopy, rerr, j);
        std::copy(dcopy, dcopy + j, evl);
        LANGOO(rerr, acc_prev, acc_cur, rtol[0], j, j, good, acceptable);
        if (j + nlock == n || settled) {
          // T of order N spans the whole space, or v_1..v_j an invariant
          // space: its eigenvalues are those of H, settled or not (a single
          // solution at step N would otherwise never count as good). Zero
          // values (directions without mass) are not among them.
          int32_t finite = 0;
          while (finite < j && std::fabs(dcopy[finite]) > std::fabs(dcopy[0]) * eps) ++finite;
          good = acceptable = finite;
          for (int32_t i = 0; i < j; ++i) {
            if (acc_cur[i] == 0) acc_cur[i] = j;
          }
        }
        if (iprint >= 3) {
          lanczos_step_report(alpha, beta, evl, rerr, acc_cur, rtol[0], j, good, iprint, msg);
        }
        if (good >= neval_k || j == limit) break;
        if (!only_last && j >= next_solution) {
          next_solution += solutions_done == 1 ? (neval_k >= 2 ? neval_k / 2 : kex) : kex;
          next_solution = std::min(next_solution, limit);
        }
      }

      // 7. Breakdown: restart from a fresh vector orthogonal to v_1..v_j.
      if (invariant) {
        ++minf[9];
        ++restarts;
        if (restarts > 10) {
          report(31, j, 0, 0);
          return;
        }
        RANVEC(w, seed, n);
        const double r = norm(w);
        for (int32_t i = 0; i < n; ++i) w[i] /= r;
        LANORT(v, w, n, nlock + j);
        beta_div = 1.0;
        beta[j] = 0.0;
        after_restart = true;
      } else {
        beta[j] = bnext;
        beta_div = bnext;
      }
    }
    if (j > limit) j = limit;
    if (target == nullptr) break;

    // A target: the process's good values are locked, and a new process
    // starts while fewer values than sought have been found, or fewer below
    // the target's MU than its count of eigenvalues below MU.
    int32_t g = std::min(good, j);
    {
      if (!eigenpairs_of_t(j, g)) return;
      const double top = nlock > 0 ? locked_theta[0] : dcopy[0];
      while (g > 0 && !(std::fabs(dcopy[g - 1]) > std::fabs(top) * eps)) --g;
      if (g >= 1) BLKRTZ(vb, zt, vb, w, n, j, g, 0);
      for (int32_t i = 0; i < g; ++i) {
        locked_theta.push_back(dcopy[i]);
        locked_rerr.push_back(rerr[i]);
        locked_step.push_back(acc_cur[i] + steps_before);
      }
    }
    nlock += g;
    steps_before += j;
    acceptable_before += acceptable;
    int32_t below = 0;
    for (double t : locked_theta) {
      if (1.0 / t + shift < target->mu) ++below;
    }
    const int32_t missing = std::max(neval - nlock, target->below - below);
    const int32_t room = maxlan - nlock;
    if (missing <= 0 || g == 0 || room < std::max(missing, 2) || restarts >= 10) break;
    // The next process: a pseudo-random start orthogonal to the locked
    // vectors, a new tridiagonal matrix.
    ++minf[9];
    ++restarts;
    vb = v + lanczos_col(nlock + 1, n);
    limit = room;
    neval_k = missing;
    RANVEC(w, seed, n);
    LANORT(v, w, n, nlock);
    LANORT(v, w, n, nlock);
    beta_div = 1.0;
    std::fill(work, work + nwork, 0.0);
    std::fill(iwork, iwork + 2 * static_cast<ptrdiff_t>(h), 0);
    std::fill(evl, evl + h, 0.0);
    std::fill(rerr, rerr + h, 0.0);
    beta[0] = 1.0;
    next_solution = neval_k;
    solutions_done = 0;
    good = acceptable = 0;
    after_restart = false;
    reorth_next = false;
    tnorm = 0.0;
  }
  if (target != nullptr) {
    lanczos_locked_completion(s, a, b, minf, evl, rerr, v, w, scratch, acc_cur, iop, locked_theta,
                              locked_rerr, locked_step, steps_before, acceptable_before, shift,
                              rtol, n, neval, nevec, maxlan, ksa, ksb, kpd, nzero, threshold,
                              lpu, iprint, msg, sub_lpu, ierr);
    return;
  }

  // Completion. 1. The count of good values.
  if (good == 0) {
    report(32, maxlan, 0, 0);
    return;
  }
  if (good < neval) report(1, good, maxlan, neval);

  // 2. The eigenvalues.
  const double theta1 = evl[0];
  for (int32_t i = 1; i <= j; ++i) {
    const double theta = evl[i - 1];
    if (std::fabs(theta) > std::fabs(theta1) * eps) {
      evl[i - 1] = 1.0 / theta + shift;
    } else {
      good = std::min(good, i - 1);
      if (i - 1 < neval) report(3, i - 1, 0, 0);
      break;
    }
  }
  minf[0] = good;
  minf[1] = acceptable;
  minf[2] = j;

  // 4. The eigenvectors.
  if (nevec >= 1) {
    const int32_t m = std::min(nevec, good);
    minf[4] = m;
    if (m >= 1) {
      if (!eigenpairs_of_t(j, m)) return;
      if (kpd == 1) lanczos_normalise(dcopy, m, threshold, zt, j);
      BLKRTZ(v, zt, v, w, n, j, m, 0);
      int32_t code = 0;
      int32_t which = 0;
      lanczos_back_transform(s, a, b, v, w, scratch, iop, dcopy, n, m, ksa, ksb, kpd, nzero,
                             sub_lpu, code, which);
      if (code != 0) {
        report(code, which, 0, 0);
        return;
      }
    }
  }
  if (iprint >= 1) lanczos_end(s, evl, rerr, acc_cur, rtol, minf, j, lpu);
}

LanczosStore lanczos_skyline(const int32_t* msky) {
  LanczosStore s;
  s.msky = msky;
  s.name = "LANCZ2";
  return s;
}

LanczosStore lanczos_sparse(int32_t* mspar, const int32_t* mtrees, const int32_t* msifa) {
  LanczosStore s;
  s.sparse = true;
  s.mspar = mspar;
  s.mtrees = mtrees;
  s.msifa = msifa;
  s.name = "SPRLAN";
  return s;
}

}  // namespace

void LANCZ2(double* a, double* b, double* rtol, const int32_t* msky, const int32_t* mop,
            int32_t* minf, double* evl, double* rerr, double* v, double* w, double* work,
            int32_t* iwork, double& shift, int32_t n, int32_t neval, int32_t nevec,
            int32_t maxlan, int32_t lpu, int32_t iprint, int32_t& ierr) {
  lanczos_run(lanczos_skyline(msky), a, b, rtol, mop, minf, evl, rerr, v, w, work, iwork, shift,
              n, neval, nevec, maxlan, lpu, iprint, ierr);
}

void SPRLAN(double* a, double* b, double* rtol, int32_t* mspar, const int32_t* mtrees,
            const int32_t* msifa, const int32_t* mop, int32_t* minf, double* evl, double* rerr,
            double* v, double* w, double* work, int32_t* iwork, double& shift, int32_t n,
            int32_t neval, int32_t nevec, int32_t maxlan, int32_t lpu, int32_t iprint,
            int32_t& ierr) {
  lanczos_run(lanczos_sparse(mspar, mtrees, msifa), a, b, rtol, mop, minf, evl, rerr, v, w, work,
              iwork, shift, n, neval, nevec, maxlan, lpu, iprint, ierr);
}

void lanczos_skyline_target(double* a, double* b, double* rtol, const int32_t* msky,
                            const int32_t* mop, int32_t* minf, double* evl, double* rerr,
                            double* v, double* w, double* work, int32_t* iwork, double& shift,
                            int32_t n, int32_t neval, int32_t nevec, int32_t maxlan, int32_t lpu,
                            int32_t iprint, const LanczosTarget& target, int32_t& ierr) {
  lanczos_run(lanczos_skyline(msky), a, b, rtol, mop, minf, evl, rerr, v, w, work, iwork, shift,
              n, neval, nevec, maxlan, lpu, iprint, ierr, &target);
}

void lanczos_sparse_target(double* a, double* b, double* rtol, int32_t* mspar,
                           const int32_t* mtrees, const int32_t* msifa, const int32_t* mop,
                           int32_t* minf, double* evl, double* rerr, double* v, double* w,
                           double* work, int32_t* iwork, double& shift, int32_t n, int32_t neval,
                           int32_t nevec, int32_t maxlan, int32_t lpu, int32_t iprint,
                           const LanczosTarget& target, int32_t& ierr) {
  lanczos_run(lanczos_sparse(mspar, mtrees, msifa), a, b, rtol, mop, minf, evl, rerr, v, w, work,
              iwork, shift, n, neval, nevec, maxlan, lpu, iprint, ierr, &target);
}

void LANHDR(const int32_t* msky, const int32_t* mop, double shift, int32_t n, int32_t neval,
            int32_t nevec, int32_t maxlan, int32_t lpu) {
  lanczos_header(lanczos_skyline(msky), mop, shift, n, neval, nevec, maxlan, lpu);
}

void SLNHDR(const int32_t* mspar, const int32_t* mop, double shift, int32_t n, int32_t neval,
            int32_t nevec, int32_t maxlan, int32_t lpu) {
  lanczos_header(lanczos_sparse(const_cast<int32_t*>(mspar), nullptr, nullptr), mop, shift, n,
                 neval, nevec, maxlan, lpu);
}

void LANMSG(int32_t code, int32_t i1, int32_t i2, int32_t i3, int32_t lpu, int32_t& ierr) {
  lanczos_message(lanczos_skyline(nullptr), code, i1, i2, i3, lpu, ierr);
}

void SLNMSG(int32_t code, int32_t i1, int32_t i2, int32_t i3, int32_t lpu, int32_t& ierr) {
  lanczos_message(lanczos_sparse(nullptr, nullptr, nullptr), code, i1, i2, i3, lpu, ierr);
}

void LANSTP(const double* alpha, const double* beta, const double* theta, const double* rerr,
            const int32_t* istep, double tol, int32_t j, int32_t good, int32_t iprint,
            int32_t lpu) {
  lanczos_step_report(alpha, beta, theta, rerr, istep, tol, j, good, iprint, lpu);
}

void SLNSTP(const double* alpha, const double* beta, const double* theta, const double* rerr,
            const int32_t* istep, double tol, int32_t j, int32_t good, int32_t iprint,
            int32_t lpu) {
  lanczos_step_report(alpha, beta, theta, rerr, istep, tol, j, good, iprint, lpu);
}

void LANEND(const double* evl, const double* rerr, const int32_t* istep, const double* rtol,
            const int32_t* minf, int32_t j, int32_t lpu) {
  lanczos_end(lanczos_skyline(nullptr), evl, rerr, istep, rtol, minf, j, lpu);
}

void SLNEND(const double* evl, const double* rerr, const int32_t* istep, const double* rtol,
            const int32_t* minf, int32_t j, int32_t lpu) {
  lanczos_end(lanczos_sparse(nullptr, nullptr, nullptr), evl, rerr, istep, rtol, minf, j, lpu);
}

}  // namespace zanto
