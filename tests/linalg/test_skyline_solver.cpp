// Skyline solver and skyline product: solutions of a table of symmetric
// matrices checked by their residual, negative-pivot counts and
// determinants against eigenvalues computed here by Jacobi rotations,
// partial elimination against a dense Schur complement, the failure codes
// with their messages, and the product against the dense product.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "linalg/skyline_solver.h"
#include "numerics/dense_primitives.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using Vec = std::vector<double>;
using SkylineSolverIVec = std::vector<std::int32_t>;
using std::int32_t;

// Print unit passed to the solver calls whose messages are checked; the tests that pass 0 or -1
// instead expect a status and no text.
constexpr int32_t kLpu = 6;
// Common start of the failure messages of SKYSOL and PRESKY; each test appends the routine name
// and the rest, so a change of spacing here breaks them all.
const std::string kHeader = "\n\n\n *** ERROR RETURN FROM  H O B  LIBRARY ROUTINE ";

// Deterministic values in [-1, 1).
Vec values(std::size_t n, unsigned seed) {
  Vec v(n);
  // The unsigned 64-bit state wraps modulo 2^64, which the language defines, so a seed gives the
  // same sequence on every platform, unlike the standard distributions.
  std::uint64_t s = 0x9E3779B97F4A7C15ULL * (seed + 1);
  for (auto& x : v) {
    s = s * 6364136223846793005ULL + 1442695040888963407ULL;
    // The shift leaves 53 bits, which a double holds exactly. Dividing by 2^53 gives [0, 1), and
    // the scaling then gives [-1, 1) with 1 itself excluded.
    x = double(s >> 11) / double(1ULL << 53) * 2.0 - 1.0;
  }
  return v;
}

// A symmetric matrix held full (column-major) and in skyline form.
struct Sky {
  int n = 0;
  Vec full;
  Vec sm;
  // Entry j-1 is the 1-based position in sm of the diagonal of column j. Columns are stored one
  // after another from their top row down to the diagonal, so the entries strictly increase and
  // the last one is the length of sm.
  SkylineSolverIVec msky;
  double& at(int i, int j) { return full[(i - 1) + (j - 1) * n]; }
  double at(int i, int j) const { return full[(i - 1) + (j - 1) * n]; }
  // Row of entry (i,j), i <= j, in SM (1-based position).
  int pos(int i, int j) const { return msky[j - 1] - (j - i); }
  // First stored row of column j, from the column height, which is the difference of neighbouring
  // pointers. With msky = {1, 3, 5}, column 3 has height 2 and starts at row 3 - 2 + 1 = 2; pos(2,
  // 3) is then 5 - 1 = 4.
  int top(int j) const { return j - (msky[j - 1] - (j > 1 ? msky[j - 2] : 0)) + 1; }
};

// Skyline form of a full symmetric matrix; the profile of column j starts at
// its first non-zero row, or at min(first non-zero row, extra_top[j]).
Sky make_sky(int n, const Vec& full, const SkylineSolverIVec& extra_top = {}) {
  Sky s;
  s.n = n;
  s.full = full;
  s.msky.assign(n, 0);
  int p = 0;
  for (int j = 1; j <= n; ++j) {
    // Starting at the diagonal means a column without couplings above it still stores one entry,
    // even a zero one, so no column has height 0.
    int r = j;
    for (int i = 1; i < j; ++i) {
      if (s.at(i, j) != 0.0) {
        r = i;
        break;
      }
    }
    if (!extra_top.empty()) r = std::min(r, extra_top[j - 1]);
    // Zeros between the first non-zero row and the diagonal are stored too, since elimination can
    // fill them. The matrix {2,1,0, 1,2,1, 0,1,2} gives sm = {2, 1, 2, 1, 2} and msky = {1, 3, 5}:
    // the zero at (1,3) lies above the profile and is dropped.
    for (int i = r; i <= j; ++i) s.sm.push_back(s.at(i, j));
    p += j - r + 1;
    s.msky[j - 1] = p;
  }
  return s;
}

// Random symmetric matrix with a random profile: column j reaches up to a
// row drawn in 1..j; about a fifth of the entries inside the profile are 0.
// diag_dominance > 0 adds that much to the row sums of magnitudes on the
// diagonal (positive definite); otherwise the diagonal is left random.
Vec random_profile_matrix(int n, unsigned seed, double diag_dominance) {
  // Column j draws at most j + 1 values: its top row, up to j - 1 couplings and its diagonal. The
  // total is at most n(n + 3)/2, so 3 n^2 values suffice for every n >= 1.
  const Vec v = values(std::size_t(3 * n * n), seed);
  Vec a(std::size_t(n) * n, 0.0);
  std::size_t k = 0;
  for (int j = 1; j <= n; ++j) {
    // The draw is mapped to [0, j) and truncated, so top falls in 1..j. For j = 5 and a draw of
    // 0.5, 1.5 * 0.5 * 5 = 3.75 gives top = 4; top = j leaves the column with its diagonal alone.
    const int top = 1 + int((v[k++] + 1.0) * 0.5 * j) % j;
    for (int i = top; i < j; ++i) {
      double x = v[k++];
      // The top entry is spared from being zeroed, because make_sky looks for the first non-zero
      // row and would otherwise build a shorter column than the one drawn.
      if (std::fabs(x) < 0.2 && i != top) x = 0.0;
      a[(i - 1) + (j - 1) * n] = x;
      a[(j - 1) + (i - 1) * n] = x;
    }
    a[(j - 1) + (j - 1) * n] = v[k++];
  }
  if (diag_dominance > 0.0) {
    for (int i = 0; i < n; ++i) {
      double s = 0.0;
      for (int j = 0; j < n; ++j) s += std::fabs(a[i + j * n]);
      // The sum includes the old diagonal's magnitude, so the new diagonal is positive and exceeds
      // the off-diagonal sum of its row by at least diag_dominance. That makes the symmetric
      // matrix positive definite. Only diagonals are overwritten, so later rows still sum their
      // original couplings.
      a[i + i * n] = s + diag_dominance;
    }
  }
  return a;
}

// Eigenvalues of a symmetric matrix by cyclic Jacobi rotations.
Vec jacobi_eigenvalues(Vec a, int n) {
  auto A = [&](int i, int j) -> double& { return a[i + j * n]; };
  for (int sweep = 0; sweep < 100; ++sweep) {
    double off = 0.0, total = 0.0;
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) {
        total += A(i, j) * A(i, j);
        if (i != j) off += A(i, j) * A(i, j);
      }
    // The test is relative to the sum of all squares, so scaling the matrix does not change the
    // number of sweeps. With <= rather than <, a 1 x 1 or a zero matrix stops at once.
    if (off <= 1e-30 * total) break;
    for (int p = 0; p < n - 1; ++p) {
      for (int q = p + 1; q < n; ++q) {
        // An entry that is already zero needs no rotation, and theta below would divide by it.
        if (A(p, q) == 0.0) continue;
        const double theta = (A(q, q) - A(p, p)) / (2.0 * A(p, q));
        // This is the root of smaller magnitude of t^2 + 2 theta t - 1 = 0, which keeps the
        // rotation within 45 degrees. The sign is chosen explicitly so that theta = 0 gives t = 1:
        // {1,1, 1,1} turns into the diagonal 0, 2.
        const double t = (theta >= 0 ? 1.0 : -1.0) / (std::fabs(theta) + std::sqrt(theta * theta + 1.0));
        const double c = 1.0 / std::sqrt(t * t + 1.0), s = t * c;
        for (int k = 0; k < n; ++k) {  // columns p, q
          const double akp = A(k, p), akq = A(k, q);
          A(k, p) = c * akp - s * akq;
          A(k, q) = s * akp + c * akq;
        }
        // The row pass works on the result of the column pass; together they form the similarity
        // transform that preserves the eigenvalues. Either pass alone would not. In both, the two
        // old values are read before either is overwritten.
        for (int k = 0; k < n; ++k) {  // rows p, q
          const double apk = A(p, k), aqk = A(q, k);
          A(p, k) = c * apk - s * aqk;
          A(q, k) = s * apk + c * aqk;
        }
      }
    }
  }
  Vec ev(n);
  for (int i = 0; i < n; ++i) ev[i] = A(i, i);
  // Ascending order is relied on by solve_cases, which takes neighbouring entries as the ends of a
  // gap.
  std::sort(ev.begin(), ev.end());
  return ev;
}

Vec matvec(const Vec& a, int n, const Vec& x) {
  Vec y(n, 0.0);
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) y[i] += a[i + j * n] * x[j];
  return y;
}

double norm_inf(const Vec& v) {
  double m = 0.0;
  for (double x : v) m = std::max(m, std::fabs(x));
  return m;
}

// Dense solve with partial pivoting (independent of the solver under test).
Vec dense_solve(Vec a, int n, Vec b) {
  for (int k = 0; k < n; ++k) {
    int p = k;
    for (int i = k + 1; i < n; ++i)
      if (std::fabs(a[i + k * n]) > std::fabs(a[p + k * n])) p = i;
    // Whole rows are exchanged, together with the right-hand side, so the order of the unknowns is
    // unchanged and the result needs no permutation back. When p equals k the exchange does
    // nothing.
    for (int j = 0; j < n; ++j) std::swap(a[k + j * n], a[p + j * n]);
    std::swap(b[k], b[p]);
    for (int i = k + 1; i < n; ++i) {
      // The matrix must be non-singular, as the pivot is not tested. The factor is taken before
      // the row update, which starts at column k and overwrites the entry it came from.
      const double f = a[i + k * n] / a[k + k * n];
      for (int j = k; j < n; ++j) a[i + j * n] -= f * a[k + j * n];
      b[i] -= f * b[k];
    }
  }
  // The unknowns are found from the last one up, each using the entries of b below it, which
  // already hold solution values.
  for (int k = n - 1; k >= 0; --k) {
    for (int j = k + 1; j < n; ++j) b[k] -= a[k + j * n] * b[j];
    b[k] /= a[k + k * n];
  }
  return b;
}

// ---------------------------------------------------------------- solutions

struct SolveCase {
  const char* name;
  int n;
  Vec full;
};

std::vector<SolveCase> solve_cases() {
  std::vector<SolveCase> cases;
  cases.push_back({"well-conditioned profile 9", 9, random_profile_matrix(9, 1, 1.0)});
  cases.push_back({"well-conditioned profile 14", 14, random_profile_matrix(14, 2, 0.5)});
  {
    const int n = 7;  // Hilbert matrix, condition about 5e8
    Vec h(n * n);
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) h[i + j * n] = 1.0 / (i + j + 1);
    cases.push_back({"ill-conditioned Hilbert 7", n, h});
  }
  {
    const int n = 10;  // spring chain fixed at one end, stiffnesses 1e8 and 1
    Vec k(n * n, 0.0);
    for (int e = 0; e < n; ++e) {
      // Spring e joins unknowns e - 1 and e; spring 0 joins unknown 0 to the ground and so adds to
      // one diagonal only, which keeps the matrix non-singular. Springs 1, 4 and 7 are the soft
      // ones.
      const double ke = (e % 3 == 1) ? 1.0 : 1e8;
      k[e + e * n] += ke;
      if (e > 0) {
        k[(e - 1) + (e - 1) * n] += ke;
        k[(e - 1) + e * n] -= ke;
        k[e + (e - 1) * n] -= ke;
      }
    }
    cases.push_back({"ill-conditioned spring chain 10", n, k});
  }
  // Indefinite: definite profile matrices shifted between two eigenvalues.
  // The last one is shifted next to an eigenvalue: indefinite and nearly
  // singular.
  struct Shift {
    const char* name;
    int n;
    unsigned seed;
    // Must lie in 1..n-1, since the shift is placed between the sorted eigenvalues index and index
    // + 1.
    int index;     // eigenvalues below the shift
    double where;  // position of the shift between the two eigenvalues
  };
  const Shift shifts[] = {{"indefinite shifted 8", 8, 3, 2, 0.5},
                          {"indefinite shifted 12", 12, 4, 5, 0.5},
                          {"indefinite shifted 6", 6, 5, 5, 0.5},
                          {"indefinite nearly singular 12", 12, 15, 4, 1e-7}};
  for (const Shift& sh : shifts) {
    const int n = sh.n;
    Vec a = random_profile_matrix(n, sh.seed, 0.5);
    const Vec ev = jacobi_eigenvalues(a, n);
    // Subtracting the shift from the diagonal lowers every eigenvalue by it, so exactly index of
    // them become negative. With index 2 and where 0.5 the shift is midway between the second and
    // third. With where 1e-7 the fourth eigenvalue ends just below zero, at -1e-7 of the gap.
    const double shift = ev[sh.index - 1] + sh.where * (ev[sh.index] - ev[sh.index - 1]);
    for (int i = 0; i < n; ++i) a[i + i * n] -= shift;
    cases.push_back({sh.name, n, a});
  }
  // Indefinite with a random diagonal (no shift, zeros in the profile).
  cases.push_back({"indefinite random diagonal 10", 10, random_profile_matrix(10, 6, 0.0)});
  return cases;
}

TEST(SkylineSolver, SolutionsNegativePivotsAndDeterminants) {
  for (const SolveCase& c : solve_cases()) {
    SCOPED_TRACE(c.name);
    Sky s = make_sky(c.n, c.full);
    const int nrhs = 2;
    Vec xref(c.n * nrhs);
    for (int k = 0; k < c.n * nrhs; ++k) xref[k] = 1.0 + 0.1 * k;
    Vec b(c.n * nrhs);
    for (int r = 0; r < nrhs; ++r) {
      const Vec x(xref.begin() + r * c.n, xref.begin() + (r + 1) * c.n);
      const Vec y = matvec(c.full, c.n, x);
      std::copy(y.begin(), y.end(), b.begin() + r * c.n);
    }
    Vec sol = b;
    // Values no successful call should leave behind, so the checks show that SKYSOL sets both
    // outputs.
    int32_t kount = -99, ierr = 99;
    SKYSOL(s.sm.data(), sol.data(), s.msky.data(), 1e-20, c.n, c.n, nrhs, kLpu, 3, kount, ierr);
    ASSERT_EQ(ierr, 0);

    for (int r = 0; r < nrhs; ++r) {
      const Vec x(sol.begin() + r * c.n, sol.begin() + (r + 1) * c.n);
      const Vec bb(b.begin() + r * c.n, b.begin() + (r + 1) * c.n);
      Vec res = matvec(c.full, c.n, x);
      for (int i = 0; i < c.n; ++i) res[i] -= bb[i];
      // The residual is checked rather than the distance to xref: on the ill-conditioned cases a
      // backward-stable solution has a tiny residual while its error can be larger by about the
      // condition number.
      EXPECT_LE(norm_inf(res) / norm_inf(bb), 1e-10) << "right-hand side " << r + 1;
    }

    // Inertia: negative pivots = negative eigenvalues; the determinant is
    // the product of the pivots and of the eigenvalues.
    const Vec ev = jacobi_eigenvalues(c.full, c.n);
    int negative = 0;
    double log_ev = 0.0, log_d = 0.0;
    int negative_d = 0;
    for (int i = 1; i <= c.n; ++i) {
      if (ev[i - 1] < 0) ++negative;
      // Logarithms of magnitudes keep the product of stiffnesses near 1e8 within a comfortable
      // range. They lose the sign, which is why negative values are counted separately on both
      // sides.
      log_ev += std::log10(std::fabs(ev[i - 1]));
      // After factorisation the diagonal positions of SM hold the pivots, found through the same
      // msky as before the call.
      const double d = s.sm[s.msky[i - 1] - 1];
      log_d += std::log10(std::fabs(d));
      if (d < 0) ++negative_d;
    }
    EXPECT_EQ(kount, negative);
    EXPECT_EQ(negative_d, negative);
    EXPECT_NEAR(log_d, log_ev, 1e-6);
  }
}

TEST(SkylineSolver, StepwiseCallsEqualTheOneCallSolution) {
  const int n = 11;
  const Vec full = random_profile_matrix(n, 7, 0.0);
  Sky one = make_sky(n, full);
  Sky steps = one;
  Vec b = values(3 * n, 8);
  Vec x1 = b, x2 = b, x3 = b;
  int32_t k1 = 0, k2 = 0, ierr = 0;
  SKYSOL(one.sm.data(), x1.data(), one.msky.data(), 1e-20, n, n, 3, kLpu, 3, k1, ierr);
  ASSERT_EQ(ierr, 0);

  // Factorisation alone accepts zero right-hand sides; the substitutions do not, as
  // IllegalParameters checks.
  SKYSOL(steps.sm.data(), x2.data(), steps.msky.data(), 1e-20, n, n, 0, kLpu, 1, k2, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(k2, k1);
  // Exact equality is intended here and for the solutions below: splitting the work over several
  // calls must perform the same arithmetic in the same order.
  EXPECT_EQ(steps.sm, one.sm);
  k2 = -5;  // substitutions leave the count alone
  SKYSOL(steps.sm.data(), x2.data(), steps.msky.data(), 1e-20, n, n, 3, kLpu, 5, k2, ierr);
  ASSERT_EQ(ierr, 0);
  SKYSOL(steps.sm.data(), x2.data(), steps.msky.data(), 1e-20, n, n, 3, kLpu, 6, k2, ierr);
  ASSERT_EQ(ierr, 0);
  // x3 is a fresh copy of the loads. IFLAG 4 performs both substitutions in one call, so it must
  // match IFLAG 5 followed by IFLAG 6 on x2.
  SKYSOL(steps.sm.data(), x3.data(), steps.msky.data(), 1e-20, n, n, 3, kLpu, 4, k2, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(k2, -5);
  EXPECT_EQ(x2, x1);
  EXPECT_EQ(x3, x1);
}

TEST(SkylineSolver, NegativePivotInEquationFourOfSix) {
  // Diagonal 4, 5, 6, -2, 7, 8 with weak couplings: one negative pivot.
  const int n = 6;
  Vec a(n * n, 0.0);
  const double d[] = {4, 5, 6, -2, 7, 8};
  for (int i = 0; i < n; ++i) a[i + i * n] = d[i];
  for (int i = 0; i + 1 < n; ++i) a[i + (i + 1) * n] = a[(i + 1) + i * n] = 0.5;
  // This coupling raises column 4 to row 1, so the zero at (2,4) is stored and filled during
  // elimination. The fourth pivot becomes about -2.06, and the couplings are too weak to change
  // the sign of any other.
  a[0 + 3 * n] = a[3 + 0 * n] = 0.25;
  Sky s = make_sky(n, a);
  Vec b(n, 1.0);
  int32_t kount = 0, ierr = 0;
  SKYSOL(s.sm.data(), b.data(), s.msky.data(), 1e-20, n, n, 1, kLpu, 1, kount, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(kount, 1);
  for (int i = 1; i <= n; ++i) EXPECT_EQ(s.sm[s.msky[i - 1] - 1] < 0, i == 4) << "pivot " << i;
}

// ---------------------------------------------------------------- partial elimination

TEST(SkylineSolver, PartialEliminationRoundTrip) {
  const int n = 9, neq1 = 6, nt = n - neq1, nrhs = 2;
  const Vec full = random_profile_matrix(n, 9, 0.0);
  Sky s = make_sky(n, full);
  const Vec b0 = values(n * nrhs, 10);
  Vec b = b0;
  int32_t kount = 0, ierr = 0;
  // IFLAG 2 eliminates the first six equations from the matrix and the loads, and leaves the last
  // three condensed in place for the caller to solve.
  SKYSOL(s.sm.data(), b.data(), s.msky.data(), 1e-20, n, neq1, nrhs, kLpu, 2, kount, ierr);
  ASSERT_EQ(ierr, 0);

  // Dense condensation: S = K22 - K21 K11^-1 K12, g = b2 - K21 K11^-1 b1.
  auto K = [&](int i, int j) { return full[(i - 1) + (j - 1) * n]; };
  Vec k11(neq1 * neq1);
  for (int i = 1; i <= neq1; ++i)
    for (int j = 1; j <= neq1; ++j) k11[(i - 1) + (j - 1) * neq1] = K(i, j);
  Vec schur(nt * nt);
  for (int c = 1; c <= nt; ++c) {
    Vec col(neq1);
    for (int i = 1; i <= neq1; ++i) col[i - 1] = K(i, neq1 + c);
    // One column of K11^-1 K12. dense_solve takes its arguments by value, so k11 can be used again
    // for the next column and for the loads.
    const Vec y = dense_solve(k11, neq1, col);
    for (int r = 1; r <= nt; ++r) {
      double v = K(neq1 + r, neq1 + c);
      for (int i = 1; i <= neq1; ++i) v -= K(neq1 + r, i) * y[i - 1];
      schur[(r - 1) + (c - 1) * nt] = v;
    }
  }
  // The trailing block of SM is the condensed matrix (zero outside the
  // profile, which the condensation does not fill).
  int negative = 0;
  for (int c = 1; c <= nt; ++c) {
    const int j = neq1 + c;
    for (int r = 1; r <= c; ++r) {
      const int i = neq1 + r;
      // An entry above the profile is a true zero of the condensed matrix: if column j starts
      // below row i > neq1, it has no coupling to the eliminated equations and the correction term
      // vanishes.
      const double got = i >= s.top(j) ? s.sm[s.pos(i, j) - 1] : 0.0;
      EXPECT_NEAR(got, schur[(r - 1) + (c - 1) * nt], 1e-10) << "(" << i << "," << j << ")";
    }
  }
  // Count of negative pivots: those of K11 and of the condensed diagonal.
  for (int i = 1; i <= n; ++i) negative += s.sm[s.msky[i - 1] - 1] < 0;
  // For the trailing equations the count looks at the signs of the condensed diagonal, not at
  // pivots, so after a partial elimination kount need not equal the number of negative eigenvalues
  // of the full matrix.
  EXPECT_EQ(kount, negative);

  Vec x = b;
  for (int r = 0; r < nrhs; ++r) {
    Vec b1(b0.begin() + r * n, b0.begin() + r * n + neq1);
    const Vec y = dense_solve(k11, neq1, b1);
    Vec g(nt);
    for (int t = 1; t <= nt; ++t) {
      double v = b0[r * n + neq1 + t - 1];
      for (int i = 1; i <= neq1; ++i) v -= K(neq1 + t, i) * y[i - 1];
      g[t - 1] = v;
      EXPECT_NEAR(b[r * n + neq1 + t - 1], v, 1e-10) << "condensed load " << t;
    }
    // The caller solves the condensed system and puts the values back.
    const Vec xt = dense_solve(schur, nt, g);
    // Back-substitution expects the known trailing unknowns where the condensed loads were; the
    // first neq1 entries keep the reduced loads from the IFLAG 2 call.
    for (int t = 0; t < nt; ++t) x[r * n + neq1 + t] = xt[t];
  }
  SKYSOL(s.sm.data(), x.data(), s.msky.data(), 1e-20, n, neq1, nrhs, kLpu, 6, kount, ierr);
  ASSERT_EQ(ierr, 0);
  for (int r = 0; r < nrhs; ++r) {
    const Vec xr(x.begin() + r * n, x.begin() + (r + 1) * n);
    const Vec want = dense_solve(full, n, Vec(b0.begin() + r * n, b0.begin() + (r + 1) * n));
    for (int i = 0; i < n; ++i) EXPECT_NEAR(xr[i], want[i], 1e-9 * norm_inf(want)) << i + 1;
  }
}

// ---------------------------------------------------------------- failures

using SkylineFailure = TerminalTest;

TEST_F(SkylineFailure, ZeroPivot) {
  // [[1,1],[1,1]]: the second pivot cancels to exactly 0.
  Sky s = make_sky(2, {1, 1, 1, 1});
  Vec b(2, 1.0);
  int32_t kount = 0, ierr = 0;
  // With EPS 0 the stability test cannot fail, so the refusal comes from the exact-zero check
  // alone. On this failure kount carries the equation number instead of a count, and b is left as
  // given.
  SKYSOL(s.sm.data(), b.data(), s.msky.data(), 0.0, 2, 2, 1, kLpu, 3, kount, ierr);
  EXPECT_EQ(ierr, -3);
  EXPECT_EQ(kount, 2);
  EXPECT_EQ(b, Vec(2, 1.0));
  EXPECT_EQ(printed(), kHeader + "SKYSOL\n\n     ZERO PIVOT ELEMENT IN EQUATION       2\n");

  // First diagonal 0, and a column of its diagonal only.
  struct Case {
    Vec full;
    int n, neq1, equation;
  };
  const Case cases[] = {{{0, 1, 1, 2}, 2, 2, 1},
                        {{2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4}, 4, 4, 3},
                        // beyond NEQ1, only a diagonal of 0: still refused
                        {{2, 0, 0, 0, 3, 0, 0, 0, 0}, 3, 2, 3}};
  for (const Case& c : cases) {
    Sky z = make_sky(c.n, c.full);
    Vec bz(c.n, 1.0);
    SKYSOL(z.sm.data(), bz.data(), z.msky.data(), 1e-20, c.n, c.neq1, 1, kLpu, 1, kount, ierr);
    EXPECT_EQ(ierr, -3);
    EXPECT_EQ(kount, c.equation);
    // Seven blanks and one digit make up the field of width 8, so this expectation holds for
    // equation numbers below 10 only.
    EXPECT_EQ(printed(), kHeader + "SKYSOL\n\n     ZERO PIVOT ELEMENT IN EQUATION" +
                             std::string(7, ' ') + std::to_string(c.equation) + "\n");
  }

  // Beyond NEQ1 a zero diagonal with couplings is the condensed matrix.
  Sky t = make_sky(2, {1, 1, 1, 1});
  Vec bt(2, 1.0);
  SKYSOL(t.sm.data(), bt.data(), t.msky.data(), 1e-20, 2, 1, 1, kLpu, 1, kount, ierr);
  EXPECT_EQ(ierr, 0);
  // 1 - 1 * 1 / 1 = 0 is a legitimate condensed value. It is accepted because the column has a
  // coupling above its diagonal, unlike the last case of the table.
  EXPECT_EQ(t.sm[t.msky[1] - 1], 0.0);
  EXPECT_EQ(printed(), "");
}

TEST_F(SkylineFailure, StabilityTest) {
  // Pivot of equation 2: (1 + 2^-52) - 1 = 2^-52, about 2.2e-16 of its
  // unreduced diagonal.
  const double a22 = 1.0 + std::ldexp(1.0, -52);
  for (double eps : {1e-12, 1e-20, 0.0}) {
    // Equation 3 is uncoupled with diagonal 5, so only equation 2 can fail. The limit is |a22|
    // EPS: about 1e-12 exceeds the pivot 2.2e-16, while 1e-20 and 0 stay below it.
    Sky s = make_sky(3, {1, 1, 0, 1, a22, 0, 0, 0, 5});
    Vec b(3, 1.0);
    int32_t kount = 0, ierr = 0;
    SKYSOL(s.sm.data(), b.data(), s.msky.data(), eps, 3, 3, 1, kLpu, 1, kount, ierr);
    if (eps == 1e-12) {
      EXPECT_EQ(ierr, -4);
      EXPECT_EQ(kount, 2);
      EXPECT_EQ(printed(), kHeader +
                               "SKYSOL\n\n"
                               "     EQUATION       2  FAILED THE STABILITY TEST\n"
                               "     EPS =  1.0000E-12   A(I,I) =  1.0000E+00   D(I,I) =  2.2204E-16\n");
    } else {
      EXPECT_EQ(ierr, 0) << "EPS " << eps;
      EXPECT_EQ(kount, 0);
    }
  }
  EXPECT_EQ(printed(), "");

  // On the boundary: |a| EPS = |d| passes, the next larger product fails.
  const double d2 = std::ldexp(1.0, -52);
  const double boundary = d2 / a22;
  ASSERT_EQ(a22 * boundary, d2);
  // Stepping EPS one double at a time finds the first value whose rounded product exceeds the
  // pivot. A single step may not be enough, because the product can round back to d2.
  double above = boundary;
  while (a22 * above <= d2) above = std::nextafter(above, 1.0);
  for (double eps : {boundary, above}) {
    Sky s = make_sky(2, {1, 1, 1, a22});
    Vec b(2, 1.0);
    int32_t kount = 0, ierr = 0;
    SKYSOL(s.sm.data(), b.data(), s.msky.data(), eps, 2, 2, 1, -1, 1, kount, ierr);
    EXPECT_EQ(ierr, eps == boundary ? 0 : -4) << "EPS " << eps;
  }

  // The test compares with the magnitude of the unreduced diagonal: a
  // negative diagonal -1 reduced to -2^-52 fails alike.
  Sky s = make_sky(2, {-1, 1, 1, -a22});
  Vec b(2, 1.0);
  int32_t kount = 0, ierr = 0;
  SKYSOL(s.sm.data(), b.data(), s.msky.data(), 1e-12, 2, 2, 1, -1, 1, kount, ierr);
  EXPECT_EQ(ierr, -4);
  EXPECT_EQ(kount, 2);
  EXPECT_EQ(printed(), "");  // print unit -1: nothing
}

TEST_F(SkylineFailure, IllegalParameters) {
  const std::string head =
      kHeader + "SKYSOL\n\n     ILLEGAL PARAMETER(S) :  NEQ    NEQ1    NRHS   IFLAG\n" +
      std::string(24, ' ');
  struct Case {
    int32_t neq, neq1, nrhs, iflag;
    const char* values;
  };
  // The last three rows show that the substitution flags need a right-hand side. The others cover
  // NEQ below 1, NEQ1 outside 1..NEQ, and IFLAG outside 1..6.
  const Case cases[] = {{0, 1, 1, 3, "       0       1       1       3"},
                        {3, 0, 1, 3, "       3       0       1       3"},
                        {3, 4, 1, 3, "       3       4       1       3"},
                        {3, 3, 1, 0, "       3       3       1       0"},
                        {3, 3, 1, 7, "       3       3       1       7"},
                        {3, 3, 0, 5, "       3       3       0       5"},
                        {3, 3, 0, 4, "       3       3       0       4"},
                        {3, 3, 0, 6, "       3       3       0       6"}};
  for (const Case& c : cases) {
    Sky s = make_sky(3, {2, 1, 0, 1, 2, 1, 0, 1, 2});
    const Vec sm0 = s.sm;
    Vec b(3, 1.0);
    // 42 must survive, as an illegal parameter is reported before the count is touched; the matrix
    // and loads must be unchanged too.
    int32_t kount = 42, ierr = 0;
    SKYSOL(s.sm.data(), b.data(), s.msky.data(), 1e-20, c.neq, c.neq1, c.nrhs, kLpu, c.iflag,
           kount, ierr);
    EXPECT_EQ(ierr, -1);
    EXPECT_EQ(kount, 42);
    EXPECT_EQ(s.sm, sm0);
    EXPECT_EQ(b, Vec(3, 1.0));
    EXPECT_EQ(printed(), head + c.values + "\n");
  }

  // IFLAG 3 without a right-hand side: the matrix is factorised first.
  Sky s = make_sky(3, {2, 1, 0, 1, -2, 1, 0, 1, 2});
  Vec b(3, 1.0);
  int32_t kount = 42, ierr = 0;
  SKYSOL(s.sm.data(), b.data(), s.msky.data(), 1e-20, 3, 3, 0, kLpu, 3, kount, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(kount, 1);
  // -2 - 1 * 1 / 2 = -2.5 shows that the factorisation ran. The third pivot is 2 + 1 / 2.5 = 2.4,
  // so kount holds one negative pivot although the call returns -1.
  EXPECT_EQ(s.sm[s.msky[1] - 1], -2.5);
  EXPECT_EQ(b, Vec(3, 1.0));
  EXPECT_EQ(printed(), head + "       3       3       0       3\n");
}

TEST_F(SkylineFailure, InconsistentSkylinePointers) {
  const std::string head =
      kHeader + "SKYSOL\n\n     INCORRECT ENTRIES IN MSKY :  J   MSKY(J-1)  MSKY(J)\n";
  // Values right-aligned under J, MSKY(J-1) and MSKY(J).
  auto values_line = [](int j, int prev, int cur) {
    auto right = [](int v, int w) {
      const std::string t = std::to_string(v);
      return std::string(w - t.size(), ' ') + t;
    };
    return std::string(29, ' ') + right(j, 6) + right(prev, 12) + right(cur, 9);
  };
  struct Case {
    const char* name;
    SkylineSolverIVec msky;
    int32_t iflag;
    int32_t equation, prev, cur;
  };
  // Column j may hold 1 to j rows. Pointers 3 and 7 give column 3 four rows, 3 and 3 give it none,
  // and the first pointer must be 1, with 0 printed as its predecessor.
  const Case cases[] = {{"column 3 four rows high", {1, 3, 7, 8}, 1, 3, 3, 7},
                        {"first pointer not 1", {2, 3, 5, 6}, 3, 1, 0, 2},
                        {"pointer not increasing", {1, 3, 3, 5}, 1, 3, 3, 3},
                        {"checked by the substitutions too", {1, 3, 7, 8}, 5, 3, 3, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Vec sm(10, 1.0);
    // Non-zero values at the places the pointers name as diagonals keep a zero pivot from being
    // the cause of the refusal. The ten words of sm cover the largest pointer, 8.
    for (int j = 0; j < 4; ++j) sm[std::max(0, c.msky[j] - 1)] = 4.0;
    Vec b(4, 1.0);
    int32_t kount = 0, ierr = 0;
    SKYSOL(sm.data(), b.data(), c.msky.data(), 1e-20, 4, 4, 1, kLpu, c.iflag, kount, ierr);
    EXPECT_EQ(ierr, -2);
    EXPECT_EQ(kount, c.equation);
    EXPECT_EQ(b, Vec(4, 1.0));
    EXPECT_EQ(printed(), head + values_line(c.equation, c.prev, c.cur) + "\n");
  }
}

TEST_F(SkylineFailure, NegativePrintUnitPrintsNothing) {
  Sky s = make_sky(2, {1, 1, 1, 1});
  Vec b(2, 1.0);
  int32_t kount = 0, ierr = 0;
  SKYSOL(s.sm.data(), b.data(), s.msky.data(), 0.0, 2, 2, 1, -1, 1, kount, ierr);
  EXPECT_EQ(ierr, -3);
  EXPECT_EQ(printed(), "");
}

// ---------------------------------------------------------------- PRESKY

class SkylineProduct : public TerminalTest {};

TEST_F(SkylineProduct, EqualsTheDenseProduct) {
  for (auto [n, seed] : {std::pair{1, 11u}, std::pair{2, 12u}, std::pair{7, 13u}, std::pair{13, 14u}}) {
    SCOPED_TRACE(testing::Message() << "M=" << n);
    Sky s = make_sky(n, random_profile_matrix(n, seed, 0.0));
    Vec full(n * n);
    SKYFUL(s.sm.data(), s.msky.data(), full.data(), n, 1);
    // Expanding the skyline only places stored values and zeros, so the match is exact and also
    // confirms the input to the products below.
    EXPECT_EQ(full, s.full);
    const int nv = 3;
    const Vec x = values(n * nv, seed + 100);
    const Vec y0 = values(n * nv, seed + 200);
    Vec ax(n * nv);
    for (int v = 0; v < nv; ++v) {
      const Vec p = matvec(full, n, Vec(x.begin() + v * n, x.begin() + (v + 1) * n));
      std::copy(p.begin(), p.end(), ax.begin() + v * n);
    }
    for (int32_t iflag : {1, -1, 2, -2}) {
      SCOPED_TRACE(testing::Message() << "IFLAG " << iflag);
      Vec y = y0, w(n);
      int32_t ierr = 9;
      PRESKY(s.sm.data(), x.data(), y.data(), w.data(), s.msky.data(), n, nv, 1, iflag, kLpu, ierr);
      EXPECT_EQ(ierr, 0);
      for (int k = 0; k < n * nv; ++k) {
        // Magnitude 1 replaces Y and magnitude 2 adds to it, while the sign of IFLAG is the sign
        // of the product. Starting from a non-zero y0 tells the two apart.
        const double keep = std::abs(iflag) == 2 ? y0[k] : 0.0;
        const double want = keep + (iflag > 0 ? ax[k] : -ax[k]);
        EXPECT_NEAR(y[k], want, 1e-14) << k;
      }
    }
    // IFLAG 88: the product in W, Y untouched.
    Vec y = y0, w(n);
    int32_t ierr = 0;
    // This flag takes a single vector, so N is 1 here and W is compared with the first column of
    // ax.
    PRESKY(s.sm.data(), x.data(), y.data(), w.data(), s.msky.data(), n, 1, 1, 88, kLpu, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(y, y0);
    for (int i = 0; i < n; ++i) EXPECT_NEAR(w[i], ax[i], 1e-14);
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(SkylineProduct, DiagonalMatrix) {
  const Vec sm = {2, -3, 0.5};
  // The argument 0 after the vector count selects a diagonal matrix held as its n diagonal values.
  // The pointers are then not used, and these unusable ones would show if they were.
  const SkylineSolverIVec garbage = {7, -4, 100};
  const Vec x = {1, 2, 4, 3, 5, 6};
  Vec y(6, 1.0), w(3);
  int32_t ierr = 0;
  PRESKY(sm.data(), x.data(), y.data(), w.data(), garbage.data(), 3, 2, 0, 2, kLpu, ierr);
  EXPECT_EQ(ierr, 0);
  // Each entry is 1 plus diagonal times x: 1 + 2 * 1 = 3, 1 - 3 * 2 = -5, 1 + 0.5 * 4 = 3 for the
  // first vector, then 7, -14 and 4.
  EXPECT_EQ(y, (Vec{3, -5, 3, 7, -14, 4}));
}

TEST_F(SkylineProduct, Failures) {
  const std::string head = kHeader + "PRESKY\n";
  Sky s = make_sky(3, {2, 1, 0, 1, 2, 1, 0, 1, 2});
  const Vec x = {1, 1, 1, 2, 2, 2};
  Vec y(6, 9.0), w(3, 0.0);
  int32_t ierr = 0;

  // IFLAG 88 with two vectors: found after the first product.
  PRESKY(s.sm.data(), x.data(), y.data(), w.data(), s.msky.data(), 3, 2, 1, 88, kLpu, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(y, Vec(6, 9.0));
  // W already holds the product with the first vector of ones, the row sums 2 + 1, 1 + 2 + 1 and 1
  // + 2, while Y keeps its 9s.
  EXPECT_EQ(w, (Vec{3, 4, 3}));
  EXPECT_EQ(printed(), head + "ILLEGAL PARAMETER(S) :  M, N, IFLAG =       3       2      88\n");

  PRESKY(s.sm.data(), x.data(), y.data(), w.data(), s.msky.data(), 3, 0, 1, 1, kLpu, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(), head + "ILLEGAL PARAMETER(S) :  M, N, IFLAG =       3       0       1\n");

  struct Case {
    SkylineSolverIVec msky;
    const char* line;
  };
  const Case cases[] = {{{1, 3, 7}, "MSKY IN ERROR :  I, MSKY(I-1), MSKY(I) =       3       3       7"},
                        {{1, 1, 3}, "MSKY IN ERROR :  I, MSKY(I-1), MSKY(I) =       2       1       1"},
                        {{1, 3, 3}, "MSKY IN ERROR :  I, MSKY(I-1), MSKY(I) =       3       3       3"}};
  for (const Case& c : cases) {
    Vec sm(10, 1.0);
    PRESKY(sm.data(), x.data(), y.data(), w.data(), c.msky.data(), 3, 1, 1, 1, kLpu, ierr);
    EXPECT_EQ(ierr, -2);
    EXPECT_EQ(printed(), head + c.line + "\n");
  }
  // Holds after every refused call above, including those with bad pointers: none of them may
  // write a partial product to Y.
  EXPECT_EQ(y, Vec(6, 9.0));

  // Print unit 0: status only.
  PRESKY(s.sm.data(), x.data(), y.data(), w.data(), s.msky.data(), 0, 1, 1, 1, 0, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(), "");
}

}  // namespace
}  // namespace zanto
