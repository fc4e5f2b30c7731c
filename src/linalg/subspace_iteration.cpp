// Subspace iteration on skyline matrices (see subspace_iteration.h).
//
// Each iteration solves the block of NIV vectors at once: Y = B X in place,
// X = A^-1 Y by one block substitution with the factor of A, then the
// projections AR = X^T Y and BR = X^T B X, the reduced problem by the
// generalised Jacobi method and the Ritz vectors X Q in place. The work
// array holds AR from word 1, an N-word scratch from word NIV^2 + 1, BR from
// NIV^2 + N + 1 and QR from 2 NIV^2 + N + 1; the copy of Y (N NIV words) lies
// from NIV^2 + 1 over the scratch, BR and QR, which are filled only after it
// has been used.
#include "linalg/subspace_iteration.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "linalg/dense_eigenproblems.h"
#include "linalg/skyline_solver.h"
#include "numerics/dense_inversion.h"
#include "numerics/dense_primitives.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

using std::int32_t;
using std::ptrdiff_t;

// The generator in RANVEC starts from this fixed value in each SSSIT call, so repeated runs with
// the same input use the same start vectors.
constexpr double kSubspaceSeed = 0.1234567891234567;
const std::string kSubspaceFrame = "     " + std::string(43, '*');

// Offset of the 1-based column J in a column-major array with N rows. The widening happens before
// the product, so large N times J cannot overflow 32 bits. The same helper addresses the NIV x NIV
// reduced matrices when NIV is passed as N.
inline ptrdiff_t sssit_col(int32_t j, int32_t n) { return static_cast<ptrdiff_t>(j - 1) * n; }

void sssit_blank(int32_t lpu, int k) {
  for (int i = 0; i < k; ++i) unit_write_line(lpu, "");
}

// Default tolerances from the decimal digits of the machine.
void sssit_defaults(double* rtol) {
  // The divisions are integer ones. With 15 digits the first two defaults are 1e-10 and the third
  // 1e-12, tighter because it governs the inner Jacobi solution. The values are written back into
  // the caller's array, and SSSEND later prints them from there.
  const int32_t d = MACHCO(3);
  if (rtol[0] <= 0.0) rtol[0] = std::pow(10.0, -(2 * d / 3));
  if (rtol[1] <= 0.0) rtol[1] = std::pow(10.0, -(2 * d / 3));
  if (rtol[2] <= 0.0) rtol[2] = std::pow(10.0, -(d - d / 5));
}

// The eigenvalue table of the reports.
void sssit_table(const double* evl, const double* rerr, int32_t niv, int32_t lpu) {
  unit_write_line(lpu, "             COMPUTED               RELATIVE");
  unit_write_line(lpu, "            EIGENVALUES              ERRORS");
  for (int32_t i = 1; i <= niv; ++i) {
    unit_write_line(lpu, Edit("     ").i(i, 7).e(evl[i - 1], 23, 14).e(rerr[i - 1], 15, 4));
  }
}

}  // namespace

// SSSIT calls this before it checks its input, so it must cope with a bad N. The codes of MOP are
// printed as given: an iteration limit of 0 appears as 0 although the solver then uses 15.
void SSSHDR(const int32_t* msky, const int32_t* mop, double shift, int32_t n, int32_t neval,
            int32_t niv, int32_t lpu) {
  if (lpu < 1) return;
  unit_write_line(lpu, kSubspaceFrame);
  unit_write_line(lpu, "     PRINT FROM  H O B  LIBRARY ROUTINE SSSIT");
  unit_write_line(lpu, "          GENERAL EIGENPROBLEM BY");
  unit_write_line(lpu, "          STANDARD SUBSPACE ITERATION");
  unit_write_line(lpu, kSubspaceFrame);
  unit_write_line(lpu, "");
  unit_write_line(lpu, Edit("     MATRIX DIMENSION  :").i(n, 5));
  // The last diagonal position equals the number of stored elements, so the quotient is the mean
  // column height, rounded down: 38 elements in 10 columns give 3.
  const int32_t avg = n > 0 && msky != nullptr ? msky[n - 1] / n : 0;
  unit_write_line(lpu, Edit("     AVERAGE BANDWIDTH :").i(avg, 5));
  unit_write_line(lpu, mop[1] == 1 ? "     FORM OF B-MATRIX  :  SKYLINE"
                                   : "     FORM OF B-MATRIX  :  DIAGONAL");
  unit_write_line(lpu, Edit("     START VECTOR CODE         :").i(mop[2], 5));
  unit_write_line(lpu, Edit("     REQUESTED EIGENVALUES     :").i(neval, 5));
  unit_write_line(lpu, Edit("     NO. OF ITERATION VECTORS  :").i(niv, 5));
  unit_write_line(lpu, Edit("     MAX. NUMBER OF ITERATIONS :").i(mop[3], 5));
  unit_write_line(lpu, Edit("     POS.DEF. INDICATOR        :").i(mop[4], 5));
  unit_write_line(lpu, Edit("     SHIFT VALUE               :").e(shift, 12, 3));
}

// Several message codes share one IERR, so the printed text tells more than the returned number:
// 11 to 15 all give -1, and the two Jacobi failures 24 and 30 give -5. Code 1 is the one warning
// and the one positive result.
void SSSMSG(int32_t code, int32_t i1, int32_t i2, int32_t i3, int32_t lpu, int32_t& ierr) {
  switch (code) {
    case 1:
      ierr = 1;
      break;
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
      ierr = -1;
      break;
    case 21:
      ierr = -2;
      break;
    case 22:
      ierr = -3;
      break;
    case 23:
      ierr = -4;
      break;
    case 24:
    case 30:
      ierr = -5;
      break;
    case 25:
      ierr = -6;
      break;
    default:
      ierr = -1;
      break;
  }
  // IERR is set before this test, so a silent run still gets its error code.
  if (lpu < 1) return;
  sssit_blank(lpu, 3);
  if (code == 1) {
    unit_write_line(lpu, " *** WARNING FROM  H O B  LIBRARY ROUTINE SSSIT");
    unit_write_line(lpu, Edit("     ONLY").i(i1, 5).a("  EIGENVALUES ACCEPTED"));
    unit_write_line(lpu, Edit("     IN").i(i2, 5).a("  ITERATIONS"));
    unit_write_line(lpu, Edit("     (THE REQUESTED NUMBER WAS").i(i3, 5).a("  )"));
    return;
  }
  unit_write_line(lpu, " *** ERROR RETURN FROM  H O B  LIBRARY ROUTINE SSSIT");
  if (code >= 11 && code <= 15) unit_write_line(lpu, "     ILLEGAL OR INCONSISTENT INPUT PARAMETERS");
  switch (code) {
    case 11:
      unit_write_line(lpu, Edit("     DIMENSION TOO SMALL ( N =").i(i1, 5).a(" )"));
      break;
    case 12:
      unit_write_line(lpu, Edit("     STORAGE CODE :  KSA =").i(i1, 5));
      break;
    case 13:
      unit_write_line(lpu, Edit("     KSA =").i(i1, 5).a("  AND  NEVAL =").i(i2, 5).a("  ARE INCONSISTENT"));
      break;
    case 14:
      unit_write_line(lpu, Edit("     NEVAL =").i(i1, 5).a("     NIV =").i(i2, 5));
      break;
    case 15:
      unit_write_line(lpu, Edit("     PARAMETER  NIV (=").i(i1, 5).a(" ) EXCEEDS THE NUMBER OF"));
      unit_write_line(lpu, Edit("     FINITE EIGENVALUES (=").i(i2, 5).a(" )"));
      break;
    case 21:
      unit_write_line(lpu, "     ERROR DURING FACTORIZATION OF MATRIX A");
      break;
    case 22:
      unit_write_line(lpu, "     MATRIX B IS NEGATIVE DEFINITE");
      break;
    case 23:
      unit_write_line(lpu, "     ERROR DURING MATRIX MULTIPLICATION");
      unit_write_line(lpu, Edit("     OR SUBSTITUTION IN ITERATION NO.").i(i1, 4));
      break;
    case 24:
      unit_write_line(lpu, "     ERROR DURING SOLUTION OF REDUCED EIGENPROBLEM");
      unit_write_line(lpu, Edit("     IN ITERATION NO.").i(i1, 4));
      break;
    case 25:
      unit_write_line(lpu, Edit("     NO EIGENVALUES ACCEPTED  (AFTER").i(i1, 4).a(" ITERATIONS"));
      break;
    case 30:
      unit_write_line(lpu, "     ERROR DURING DIRECT (JACOBI) SOLUTION");
      break;
    default:
      break;
  }
}

// A FLAG of 0 or less leaves out the heading and prints the bare table. During the iterations the
// values passed by SSSIT are still relative to the shift, which is added back after the loop.
void SSSITP(const double* evl, const double* rerr, double tol, int32_t niv, int32_t nit,
            int32_t nconv, int32_t lpu, int32_t flag) {
  if (lpu < 1) return;
  if (flag > 0) {
    sssit_blank(lpu, 4);
    unit_write_line(lpu, kSubspaceFrame);
    unit_write_line(lpu, Edit("     ITERATION NO.").i(nit, 5));
    unit_write_line(lpu, kSubspaceFrame);
    unit_write_line(lpu, Edit("     NUMBER OF ACCEPTED EIGENVALUES :")
                             .i(nconv, 5)
                             .a("   (TOL =")
                             .e(tol, 11, 3)
                             .a(" )"));
    unit_write_line(lpu, "");
  }
  sssit_table(evl, rerr, niv, lpu);
}

void SSSEND(const double* evl, const double* rerr, const double* rtol, const int32_t* minf,
            int32_t niv, int32_t lpu) {
  if (lpu < 1) return;
  sssit_blank(lpu, 4);
  unit_write_line(lpu, kSubspaceFrame);
  unit_write_line(lpu, "     LEAVING SSSIT");
  unit_write_line(lpu, kSubspaceFrame);
  unit_write_line(lpu, "");
  unit_write_line(lpu, Edit("     NO. OF EIGENVALUES ACCEPTED           :").i(minf[0], 5));
  unit_write_line(lpu, Edit("     NO. OF EIGENVALUES SMALLER THAN SHIFT :").i(minf[1], 5));
  unit_write_line(lpu, Edit("     NO. OF ZERO ELEMENTS IN DIAG.(B)      :").i(minf[2], 5));
  unit_write_line(lpu, Edit("     NO. OF ITERATIONS                     :").i(minf[3], 5));
  unit_write_line(lpu, "");
  unit_write_line(lpu, Edit("     RELATIVE EIGENVALUE TOLERANCE    :").e(rtol[0], 11, 3));
  unit_write_line(lpu, Edit("     RELATIVE SINGULARITY TOLERANCE   :").e(rtol[1], 11, 3));
  unit_write_line(lpu, "     RELATIVE EIGENVALUE TOLERANCE");
  unit_write_line(lpu, Edit("     FOR THE REDUCED EIGENPROBLEM     :").e(rtol[2], 11, 3));
  unit_write_line(lpu, "");
  sssit_table(evl, rerr, niv, lpu);
}

// NNEG is counted downwards: three negative diagonal elements give -3, and callers test for NNEG <
// 0. NZERO counts upwards. With KSB = 1 the diagonal is reached through MSKY, otherwise B is
// itself the diagonal.
void SKYDGB(const double* b, const int32_t* msky, int32_t n, int32_t ksb, int32_t& nzero,
            int32_t& nneg) {
  nzero = 0;
  nneg = 0;
  for (int32_t i = 1; i <= n; ++i) {
    const double bii = ksb == 1 ? b[msky[i - 1] - 1] : b[i - 1];
    if (bii == 0.0) ++nzero;
    if (bii < 0.0) --nneg;
  }
}

// Direct solution through full copies, so A and B stay unchanged; AF and BF need N x N words each.
// IFORM 2 solves A x = lambda B x as it stands and needs B positive definite; other values solve
// the exchanged problem B x = mu A x and invert its eigenvalues. NF returns the number of finite
// eigenvalues.
void SKYJAC(const double* a, const double* b, const int32_t* msky, double* af, double* bf,
            double* evl, double* evc, double& tol, int32_t n, int32_t ksb, int32_t iform,
            int32_t mode, int32_t lpu, int32_t& nf, int32_t& ierr) {
  ierr = 0;
  auto fail = [&](int32_t code, std::string_view line) {
    ierr = code;
    if (lpu < 1) return;
    sssit_blank(lpu, 3);
    unit_write_line(lpu, " *** ERROR RETURN FROM  H O B  LIBRARY ROUTINE SKYJAC");
    unit_write_line(lpu, std::string("     ") + std::string(line));
  };
  SKYFUL(a, msky, af, n, 1);
  SKYFUL(b, msky, bf, n, ksb == 1 ? 1 : 2);
  nf = 0;
  for (int32_t i = 1; i <= n; ++i) {
    const double bii = bf[sssit_col(i, n) + i - 1];
    if (bii != 0.0) ++nf;
    if (bii < 0.0 && iform == 2) {
      fail(-4, "MATRIX B IS NEGATIVE DEFINITE");
      return;
    }
  }
  // A zero on the diagonal of a skyline B does not by itself prove an infinite eigenvalue, so the
  // count of nonzero elements is used for a diagonal B only.
  if (ksb == 1) nf = n;
  if (nf == 0) {
    fail(-5, "PROBLEM HAS NO FINITE EIGENVALUES");
    return;
  }
  if (n == 1) {
    // For N = 1 and positive b the vector 1 / sqrt(b) makes x b x = 1: a = 8 and b = 4 give the
    // eigenvalue 2 and the vector 0.5.
    evl[0] = a[0] / b[0];
    evc[0] = 1.0 / std::sqrt(b[0]);
    return;
  }
  if (iform == 2) {
    GENJAC(af, bf, evl, evc, tol, n, n, mode, lpu, ierr);
    if (ierr != 0) fail(ierr, "DURING SOLUTION OF ORIGINAL PROBLEM");
    return;
  }
  // The matrices change places, so A must be positive definite here and each value found is mu = 1
  // / lambda.
  GENJAC(bf, af, evl, evc, tol, n, n, 4, lpu, ierr);
  if (ierr != 0) {
    fail(ierr, "DURING SOLUTION OF INVERSE PROBLEM");
    return;
  }
  int32_t finite = 0;
  for (int32_t i = 0; i < n; ++i) {
    // A mu this close to zero stands for an infinite lambda and must not be inverted. With mu =
    // 0.5, 0.25 and 1e-14, FINITE is 2 and the results are 2 and 4. The inversion below takes the
    // leading NF entries, so it relies on the order from GENJAC leaving the negligible ones last.
    if (std::fabs(evl[i]) > 1e-10) ++finite;
  }
  nf = std::min(nf, finite);
  if (nf == 0) {
    fail(-5, "PROBLEM HAS NO FINITE EIGENVALUES");
    return;
  }
  for (int32_t i = 0; i < nf; ++i) evl[i] = 1.0 / evl[i];
  // Taking reciprocals can upset the order, so values and vectors are sorted together in the order
  // asked for by MODE.
  SRTEVP(evl, evc, n, nf, nf, mode);
}

// Each value is made from the square of the one before: scale by 10 / N, multiply by 10 until at
// least 1, keep the fraction and map it into (-0.5, 0.5]. With N = 2 and SEED = 0.5 the sequence
// is 0.25, 0.125, -0.1875. SEED returns the last value, so the next call continues the sequence
// and adjacent columns differ.
void RANVEC(double* v, double& seed, int32_t n) {
  for (int32_t i = 0; i < n; ++i) {
    // Zero would reproduce itself for ever, so it is replaced by a fixed nonzero start.
    const double b = seed == 0.0 ? 0.3141592653589793 : seed;
    double d = b * b / n * 10.0;
    while (d < 1.0 && d > 0.0) d *= 10.0;
    const double f = d - std::trunc(d);
    seed = f > 0.5 ? f - 1.0 : f;
    v[i] = seed;
  }
}

// The first vector is all ones, the last pseudo-random, and those between are unit vectors at
// positions chosen from the ratios |b(ii) / a(ii)|. With NIV = 1 only the random vector is made. A
// must still be unfactorised, because its true diagonal is read; W needs N words.
void SKYSTV(const double* a, const double* b, double* x, double* w, const int32_t* msky,
            double& seed, int32_t n, int32_t niv, int32_t ksb) {
  if (niv > 1) {
    SETRVA(x, n, niv, 0.0);
    SETRVA(x, n, 1, 1.0);
    double largest = 0.0;
    for (int32_t i = 1; i <= n; ++i) {
      const double aii = a[msky[i - 1] - 1];
      const double bii = ksb == 1 ? b[msky[i - 1] - 1] : b[i - 1];
      // A zero in A would give an infinite ratio, so the largest ratio met so far takes its place.
      // Diagonals a = 2, 0, 4 and b = 1, 1, 8 give 0.5, 0.5, 2.
      w[i - 1] = aii == 0.0 ? largest : std::fabs(bii / aii);
      largest = std::max(largest, w[i - 1]);
    }
    for (int32_t j = 2; j <= niv - 1; ++j) {
      const int32_t f = IXTREM(w, 1, n, 3);
      if (f < 1) break;
      x[sssit_col(j, n) + f - 1] = 1.0;
      // Clearing the used ratio makes the next search move on to another equation; otherwise two
      // start vectors could be equal and the block would lose rank.
      w[f - 1] = 0.0;
    }
  }
  RANVEC(x + sssit_col(std::max(niv, 1), n), seed, n);
}

// Replaces A by the factor of A - SHIFT B, so the original matrix is gone afterwards. NNEG comes
// from the factorisation; SSSIT reports it as the number of eigenvalues below the shift, which for
// positive definite B follows from the signs of the pivots.
void SKYSHF(double* a, const double* b, const int32_t* msky, double tol, double shift, int32_t n,
            int32_t ksb, int32_t lpu, int32_t& nneg, int32_t& ierr) {
  ierr = 0;
  if (shift != 0.0) {
    if (ksb == 1) {
      // Matching skylines allow the whole storage to be treated as one column of MSKY(N) elements.
      AXPYMA(a, b, a, msky[n - 1], 1, -shift);
    } else if (ksb == 2) {
      for (int32_t i = 1; i <= n; ++i) a[msky[i - 1] - 1] -= shift * b[i - 1];
    } else {
      ierr = -5;
      return;
    }
  }
  // SKYSOL is asked for the factorisation alone here, so the right-hand side is a single dummy
  // word.
  double none = 0.0;
  SKYSOL(a, &none, msky, tol, n, n, 1, lpu > 0 ? lpu : -1, 1, nneg, ierr);
}

void SSSPRJ(const double* x, const double* y, double* r, int32_t n, int32_t m, int32_t iop) {
  for (int32_t i = 1; i <= m; ++i) {
    for (int32_t j = i; j <= m; ++j) {
      const double p = DOTSTR(x + sssit_col(j, n), y + sssit_col(i, n), 1, 1, n);
      double& rji = r[sssit_col(i, m) + j - 1];
      if (iop == 0) {
        rji = p;
      } else if (iop > 0) {
        rji += p;
      } else {
        rji -= p;
      }
      r[sssit_col(j, m) + i - 1] = rji;
    }
  }
}

// Forms X^T B X one column at a time: Z = B x(j), then its products with columns J to M, mirrored
// into the other triangle. So Z needs only N words, and X is left unchanged for the later Ritz
// step.
void SKYTRA(const double* b, const double* x, double* r, double* z, const int32_t* msky,
            int32_t n, int32_t m, int32_t ksb, int32_t lpu, int32_t& ierr) {
  ierr = 0;
  auto heading = [&]() {
    sssit_blank(lpu, 3);
    unit_write_line(lpu, " *** ERROR RETURN FROM  H O B  LIBRARY ROUTINE SKYTRA");
  };
  if (m < 1 || n < 1) {
    if (lpu > 0) {
      heading();
      unit_write_line(lpu, Edit("     ILLEGAL PARAMETER(S) :  M, N =").i(m, 8).i(n, 8));
    }
    ierr = -1;
    return;
  }
  if (ksb == 1) {
    for (int32_t i = 2; i <= n; ++i) {
      if (msky[i - 1] < i || msky[i - 1] - msky[i - 2] > i) {
        if (lpu > 0) {
          heading();
          unit_write_line(lpu, Edit("     MSKY IN ERROR :  I, MSKY(I-1), MSKY(I) =")
                                   .i(i, 8)
                                   .i(msky[i - 2], 8)
                                   .i(msky[i - 1], 8));
        }
        ierr = -2;
        return;
      }
    }
  }
  for (int32_t j = 1; j <= m; ++j) {
    PRESKY(b, x + sssit_col(j, n), nullptr, z, msky, n, 1, ksb == 1 ? 1 : 0, 88, lpu, ierr);
    if (ierr != 0) return;
    for (int32_t i = j; i <= m; ++i) {
      const double p = DOTSTR(x + sssit_col(i, n), z, 1, 1, n);
      r[sssit_col(j, m) + i - 1] = p;
      r[sssit_col(i, m) + j - 1] = p;
    }
  }
}

// Runs in three stages: input checks with direct solution of small problems, set-up of start
// vectors and factor, then the iterations. NEVAL = 0 stops after the set-up, leaving the factor in
// A for a later call with KSA = -1. On return EVL holds true eigenvalues, RERR their last relative
// changes and EVC the Ritz vectors.
void SSSIT(double* a, const double* b, double* rtol, const int32_t* msky, const int32_t* mop,
           int32_t* minf, double* evl, double* rerr, double* evc, double* work, double& shift,
           int32_t n, int32_t neval, int32_t niv, int32_t lpu, int32_t iprint, int32_t& ierr) {
  ierr = 0;
  if (iprint > 0 && neval > 0) SSSHDR(msky, mop, shift, n, neval, niv, lpu);
  // A negative IPRINT silences messages, including those of the inner routines, while IPRINT = 0
  // still lets them through.
  const int32_t msg = iprint < 0 ? -1 : lpu;
  SETIVA(minf, 4, 1, 0);
  const int32_t ksa = mop[0];
  const int32_t ksb = mop[1];
  const int32_t maxit = mop[3] <= 0 ? 15 : mop[3];
  const bool renew = mop[2] < 0;
  const int32_t start = mop[2] < 0 ? -mop[2] : mop[2];
  int32_t status = 0;
  auto report = [&](int32_t code, int32_t i1, int32_t i2, int32_t i3) {
    int32_t e = 0;
    SSSMSG(code, i1, i2, i3, msg, e);
    // An error replaces whatever IERR holds, but a warning never hides an earlier error.
    if (e < 0 || ierr == 0) ierr = e;
    status = e;
  };

  // Input checks; those of codes 11 to 15 all print before the return.
  if (n < 1) report(11, n, 0, 0);
  if (ksa != 1 && ksa != -1) report(12, ksa, 0, 0);
  if (ksb != 1 && ksb != 2) report(12, ksa, 0, 0);
  int32_t nzero = 0;
  int32_t nneg = 0;
  int32_t p = 0;
  // B is read only once N and its storage form are known to be valid; a bad KSB would make the
  // indexing meaningless.
  if (n >= 1 && (ksb == 1 || ksb == 2)) {
    SKYDGB(b, msky, n, ksb, nzero, nneg);
    if (nneg < 0 && mop[4] == 2) {
      report(22, 0, 0, 0);
      return;
    }
    minf[2] = nzero;
    // Each zero in a diagonal B sends one eigenvalue to infinity. N = 10 with three zeros leaves 7
    // finite ones, so NIV = 8 is refused with code 15.
    p = ksb == 1 ? n : n - nzero;
  }
  if (neval == 0) {
    if (ksa == -1) report(13, ksa, neval, 0);
    if (ierr < 0) return;
  } else {
    if (neval < 0 || neval > niv) report(14, neval, niv, 0);
    if (niv > p && ierr == 0) report(15, niv, p, 0);
    // Needs the unfactorised A, hence KSA = 1. This comes before the test that refuses NEVAL =
    // NIV, since a direct solution needs no spare iteration vectors.
    if (ierr == 0 && n <= 6 && ksa == 1) {
      // Small problem: direct solution of the full matrices.
      sssit_defaults(rtol);
      double* af = work;
      // The offsets are fixed for the largest case, N = 6: 36 words for each full matrix, 6 for
      // the values and 36 for the vectors, 114 in all.
      double* bf = work + 36;
      double* ev = work + 72;
      double* vc = work + 78;
      int32_t nf = 0;
      int32_t e = 0;
      SKYJAC(a, b, msky, af, bf, ev, vc, rtol[2], n, ksb, mop[4], 2, msg, nf, e);
      if (e != 0) {
        report(30, 0, 0, 0);
        return;
      }
      const int32_t got = std::min(niv, nf);
      CPYRVS(ev, evl, got, 1, 0);
      CPYRVS(vc, evc, n, got, 0);
      SETRVA(rerr, niv, 1, 0.0);
      if (shift != 0.0) {
        // The count runs over all NF values found, not just the GOT values returned.
        for (int32_t i = 0; i < nf; ++i) {
          if (ev[i] < shift) ++minf[1];
        }
        // Sorting the differences orders the values by distance from the shift. For 1, 4, 9 and
        // shift 6 they are -5, -2, 3, which sort to -2, 3, -5 and return as 4, 9, 1.
        for (int32_t i = 0; i < got; ++i) evl[i] -= shift;
        SRTEVP(evl, evc, n, got, got, 2);
        for (int32_t i = 0; i < got; ++i) evl[i] += shift;
      }
      minf[0] = got;
      if (iprint > 0) SSSEND(evl, rerr, rtol, minf, niv, lpu);
      return;
    }
    // The iteration wants at least one vector beyond the requested ones; a single eigenvalue with
    // a single vector is the exception.
    if (neval > 1 && neval == niv) report(14, neval, niv, 0);
    if (ierr < 0) return;
    // N = 1 gets this far only with KSA = -1, because KSA = 1 has taken the direct path above.
    if (n == 1) {
      evl[0] = a[0] / b[0];
      evc[0] = 1.0 / std::sqrt(b[0]);
      minf[0] = 1;
      if (evl[0] < shift) minf[1] = 1;
      return;
    }
  }

  // General set-up.
  sssit_defaults(rtol);
  // A factor from an earlier call is treated as unshifted. SHIFT is a reference, so the caller's
  // variable becomes 0 as well.
  if (ksa == -1) shift = 0.0;
  const double shift2 = shift > 0.0 ? 2.0 * shift : 0.0;
  const ptrdiff_t q2 = static_cast<ptrdiff_t>(niv) * niv;
  double* ar = work;
  double* scratch = work + q2;
  double* ycopy = work + q2;
  double* br = work + q2 + n;
  double* qr = work + 2 * q2 + n;
  double seed = kSubspaceSeed;
  if (neval > 0) {
    // EVL serves as the previous iterate. Starting from zero gives each nonzero eigenvalue a
    // relative change of exactly 1 in the first iteration, so it cannot pass a tolerance below 1
    // at once.
    SETRVA(evl, niv, 1, 0.0);
    // With KSA = -1 the storage of A holds its factor, so the diagonal ratios are not available
    // and random vectors take their place. Any other start code leaves the caller's EVC as the
    // start block.
    if (start == 1 || (start == 2 && ksa != 1)) {
      for (int32_t j = 1; j <= niv; ++j) RANVEC(evc + sssit_col(j, n), seed, n);
    } else if (start == 2) {
      SKYSTV(a, b, evc, scratch, msky, seed, n, niv, ksb);
    }
  }
  if (ksa == 1) {
    int32_t e = 0;
    int32_t negative = 0;
    // This must follow SKYSTV, which reads the diagonal of A before the factor overwrites it.
    SKYSHF(a, b, msky, rtol[1], shift, n, ksb, msg, negative, e);
    if (e != 0) {
      report(21, 0, 0, 0);
      return;
    }
    minf[1] = negative;
  }
  if (neval == 0) return;
  // Values below the shift are found by the direct form, which needs B
  // positive definite.
  if (minf[1] > 0 && nneg < 0) {
    report(22, 0, 0, 0);
    return;
  }

  // Iterations.
  const int32_t bform = ksb == 1 ? 1 : 0;
  int32_t nconv = 0;
  bool done = false;
  // Copies of the projections for a second solution in the direct form.
  std::vector<double> keep_ar, keep_br;
  for (int32_t nit = 1; nit <= maxit && !done; ++nit) {
    int32_t e = 0;
    PRESKY(b, evc, evc, scratch, msky, n, niv, bform, 1, msg, e);
    if (e == 0) {
      // The substitution overwrites EVC with X, but the projection of A still needs Y, so Y is
      // saved first.
      CPYRVS(evc, ycopy, n, niv, 0);
      int32_t kount = 0;
      SKYSOL(a, evc, msky, rtol[1], n, n, niv, msg > 0 ? msg : -1, 4, kount, e);
    }
    if (e == 0) {
      // Since A X = Y, the product X^T Y is the projection of the shifted A, obtained without the
      // matrix itself, which the factor has replaced. It must precede SKYTRA, whose scratch and
      // result overwrite the copy of Y.
      SSSPRJ(evc, ycopy, ar, n, niv, 0);
      SKYTRA(b, evc, br, scratch, msky, n, niv, ksb, msg, e);
    }
    if (e != 0) {
      report(23, nit, 0, 0);
      return;
    }

    // The reduced problem; its eigenvalues in RERR, its vectors in QR. The
    // inverse form needs the (raised) projection of A positive definite,
    // that is no eigenvalue below minus the shift (below the shift when it
    // is not positive). When the factorisation has counted values below the
    // shift that may not hold: without a positive shift it cannot, and
    // otherwise a failure of the inverse form or a negative inverse value
    // shows it. The direct form, whose B projection is positive definite,
    // then gives the values below the shift with their sign.
    const bool below = minf[1] > 0;
    bool direct = mop[4] == 2 || (below && shift2 <= 0.0);
    if (!direct) {
      // Raising AR destroys the projection, so both matrices are saved while a second solution in
      // the direct form is still possible.
      if (below) {
        keep_ar.assign(ar, ar + q2);
        keep_br.assign(br, br + q2);
      }
      // AR is the projection of A - SHIFT B; adding twice the shift times BR turns it into that of
      // A + SHIFT B. For shift 3 and eigenvalue 1 the shifted value -2 becomes 4, mu is 0.25, and
      // 1 / 0.25 - 6 gives -2 again.
      if (shift2 > 0.0) AXPYMA(ar, br, ar, niv, niv, shift2);
      // While values below the shift are known to exist, a failure here is an expected outcome
      // with a fallback, so it prints nothing.
      GENJAC(br, ar, rerr, qr, rtol[2], niv, niv, 0, below ? -1 : msg, e);
      double mu_min = rtol[0];
      double mu_max = 0.0;
      for (int32_t i = 0; e == 0 && i < niv; ++i) {
        mu_min = std::min(mu_min, rerr[i]);
        mu_max = std::max(mu_max, std::fabs(rerr[i]));
      }
      // A negative mu within 1e-8 of the largest magnitude is taken as rounding and does not
      // trigger the change of form.
      if (below && (e != 0 || mu_min < -1e-8 * mu_max)) {
        std::copy(keep_ar.begin(), keep_ar.end(), ar);
        std::copy(keep_br.begin(), keep_br.end(), br);
        direct = true;
        e = 0;
      } else if (e == 0) {
        // The lift keeps the square root's argument at or above RTOL(1). For mu = -1e-14 and a
        // tolerance of 1e-10 the raised value is 1e-10. It affects the scaling of the vectors only
        // and is taken off again before the reciprocal.
        const double lift = mu_min < rtol[0] ? std::fabs(mu_min) + rtol[0] : 0.0;
        for (int32_t i = 0; i < niv; ++i) {
          const double mu = rerr[i] + lift;
          // The inverse form normalises the vectors with AR; dividing by sqrt(mu) normalises them
          // with BR instead. For mu = 0.25 the column is doubled.
          SCLRMA(qr + sssit_col(i + 1, niv), qr + sssit_col(i + 1, niv), niv, 1,
                 1.0 / std::sqrt(mu));
          rerr[i] = 1.0 / (mu - lift) - shift2;
        }
        // Removing twice the shift can change which values are smallest in magnitude, so the pairs
        // are ordered again.
        SRTEVP(rerr, qr, niv, niv, niv, 2);
      }
    }
    if (direct) GENJAC(ar, br, rerr, qr, rtol[2], niv, niv, 2, msg, e);
    if (e != 0) {
      report(24, nit, 0, 0);
      return;
    }

    // RERR enters with the new eigenvalues and leaves with their relative changes: 4 followed by 5
    // gives 0.2. The comparison is by position, so two values that swap places count as
    // unconverged. A new value of exactly 0 cannot be a divisor and gives 0 or 1.
    for (int32_t i = 0; i < niv; ++i) {
      const double lam = rerr[i];
      double err = 0.0;
      if (lam != 0.0) {
        err = std::fabs(lam - evl[i]) / std::fabs(lam);
      } else {
        err = evl[i] == 0.0 ? 0.0 : 1.0;
      }
      evl[i] = lam;
      rerr[i] = err;
    }
    // The Ritz vectors X Q replace X and are the start block of the next iteration.
    MPRDIP(qr, evc, scratch, n, niv, 1);

    // Only the unbroken run from the first eigenvalue counts as accepted. Changes of 1e-12, 1e-3,
    // 1e-12 with a tolerance of 1e-10 give NCONV = 1.
    nconv = 0;
    while (nconv < niv && rerr[nconv] <= rtol[0]) ++nconv;
    minf[0] = nconv;
    minf[3] = nit;
    if (nconv >= neval) done = true;
    if (iprint >= 2) SSSITP(evl, rerr, rtol[0], niv, nit, nconv, lpu, 1);
    // A fresh random last vector can bring in directions the block has lost. It is left alone once
    // the run has converged, so the returned vectors then match their eigenvalues.
    if (!done && renew && niv > 2) RANVEC(evc + sssit_col(niv, n), seed, n);
  }
  // Neither outcome returns here: the shift is still added and the final report printed, so the
  // caller sees the last iterates even when none was accepted.
  if (!done) {
    if (nconv == 0) {
      report(25, maxit, 0, 0);
    } else {
      report(1, nconv, maxit, neval);
    }
  }
  // The iteration works with lambda - SHIFT throughout, so the convergence test measures changes
  // relative to the distance from the shift, not to lambda itself.
  if (shift != 0.0) {
    for (int32_t i = 0; i < niv; ++i) evl[i] += shift;
  }
  if (iprint > 0) SSSEND(evl, rerr, rtol, minf, niv, lpu);
}

}  // namespace zanto
