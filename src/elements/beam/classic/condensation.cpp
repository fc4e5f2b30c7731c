/*
 * Eliminates degrees of freedom that stay local to one beam element, leaving a stiffness and load
 * vector for the remaining ones. End releases run through ENDREL or BCSOLV, which condense the
 * loads first (CONDLV, CONDNS) and the matrix afterwards (RELDOF), because the load step reads
 * coupling terms that RELDOF sets to zero. The midspan node runs through MIDCON, which gathers the
 * blocks of two half elements, inverts the midspan block with SOLBC and subtracts its contribution
 * from the end blocks. Intermediate blocks sit in thread-local records that later calls on the
 * same thread overwrite.
 */
#include "elements/beam/classic/condensation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "base/process_records.h"
#include "base/views.h"
#include "input/small_utilities.h"
#include "numerics/dense_inversion.h"
#include "numerics/dense_primitives.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr int kFullyConnected = 111111;
// Four nodes of six degrees of freedom. The square records below are sized for it, and since NC +
// NR = NDOF, any split into released and kept parts fits.
constexpr int kMaxCondensedDofs = 24;  // room of the load-condensation records

// Work records of the load condensation (one per thread).
struct LoadCondensationWork {
  std::array<std::int32_t, kMaxCondensedDofs> digits{};
  // Holds the released block on entry to the inversion and its inverse afterwards.
  std::array<double, kMaxCondensedDofs * kMaxCondensedDofs> kcc{};
  std::array<double, kMaxCondensedDofs * kMaxCondensedDofs> krc{};
  std::array<double, kMaxCondensedDofs * kMaxCondensedDofs> x{};
  std::array<double, kMaxCondensedDofs> qc{};
  std::array<double, kMaxCondensedDofs> t{};
};
LoadCondensationWork& load_work() {
  thread_local LoadCondensationWork w;
  return w;
}

// Work records of the midspan condensation (one per thread).
struct MidspanWork {
  // Destroyed by the elimination in SOLBC; the inverse is built in inv, which starts as the
  // identity.
  std::array<double, 36> kmm{};
  std::array<double, 36> inv{};
  // Six midspan rows by twelve columns, end 1 first, then end 2.
  std::array<double, 72> kme{};
  std::array<double, 144> kee{};
  std::array<double, 12> qe{};
  std::array<double, 6> qm{};
};
MidspanWork& midspan_work() {
  thread_local MidspanWork w;
  return w;
}

// The six digits of a release code, most significant first.
std::array<std::int32_t, 6> code_digits(int code) {
  std::array<std::int32_t, 6> d{};
  int value = code;
  int nd = 6;
  IDIGIT(d.data(), value, 2, nd);
  return d;
}

}  // namespace

// ------------------------------------------------------------------ load vector

void CONDNS(const double* k, double* q, const std::int32_t* digits, int ndof, double* kcc,
            double* krc, double* qc, double* t, double* x, int nc, int nr, int lpu, int& ierr) {
  ierr = 0;
  if (nc < 1) return;
  const auto K = m1(k, ndof);
  const auto Q = v1(q);
  const auto D = v1(digits);
  const auto Kcc = m1(kcc, nc);
  // With every degree of freedom released NR is 0; the view still gets a leading dimension of 1.
  const auto Krc = m1(krc, std::max(nr, 1));

  // Released block, coupling block and released loads.
  int jc = 0;
  // Only released columns are gathered. jc counts them, while ic and ir restart for each column,
  // so released and kept rows are both packed in ascending order of degree of freedom.
  for (int j = 1; j <= ndof; ++j) {
    if (D(j) != 0) continue;
    ++jc;
    int ic = 0;
    int ir = 0;
    for (int i = 1; i <= ndof; ++i) {
      if (D(i) == 0) {
        Kcc(++ic, jc) = K(i, j);
      } else {
        Krc(++ir, jc) = K(i, j);
      }
    }
    qc[jc - 1] = Q(j);
  }

  // Inverts in place. Q has not been written yet, so a failure here leaves the loads as they came
  // in.
  SYMINV(kcc, sp(1.0e-10), nc, lpu, ierr);
  if (ierr != 0) return;

  // X = Krc Kcc^-1, t = X Qc.
  MPRDAB(krc, kcc, x, nr, nc, nc, 0);
  MPRDAB(x, qc, t, nr, nc, 1, 0);

  // kk steps through the kept rows in the order in which ir packed them, so t lines up with Q.
  // Example with two unknowns, K = [4 2; 2 2], Q = (10, 6), the second released: X = 2/2 = 1, t =
  // 6, Q becomes (4, 0). RELDOF turns K(1,1) into 4 - 2*2/2 = 2, and 4/2 = 2 is the first unknown
  // of the full system.
  int kk = 0;
  for (int i = 1; i <= ndof; ++i) {
    if (D(i) != 0) {
      Q(i) -= t[kk++];
    } else {
      Q(i) = 0.0;
    }
  }
}

void CONDLV(const std::int32_t* codes, const double* k, double* q, int nnodes, int ndof, int lpu,
            int& ierr) {
  ierr = 0;
  // Larger elements return with IERR 0 and their loads uncondensed.
  if (ndof > kMaxCondensedDofs) return;

  auto& w = load_work();
  // Degrees of freedom beyond the nodes listed in the codes count as kept.
  w.digits.fill(1);
  long long sum = 0;
  for (int node = 1; node <= nnodes; ++node) {
    sum += codes[node - 1];
    const auto d = code_digits(codes[node - 1]);
    for (int c = 1; c <= 6; ++c) {
      const int e = c + 6 * (node - 1);
      if (e <= kMaxCondensedDofs) w.digits[e - 1] = d[c - 1];
    }
  }
  if (sum <= 0) return;

  // Nothing is condensed unless some degree of freedom is released. (The sum
  // of the codes alone cannot tell: 111110 + 111112 adds up to 222222.)
  int nc = 0;
  for (int i = 1; i <= ndof; ++i)
    if (w.digits[i - 1] == 0) ++nc;
  if (nc == 0) return;
  const int nr = ndof - nc;

  CONDNS(k, q, w.digits.data(), ndof, w.kcc.data(), w.krc.data(), w.qc.data(), w.t.data(),
         w.x.data(), nc, nr, lpu, ierr);
}

// ------------------------------------------------------------------ matrix

void RELDOF(double* k, int code, int node, int ndof, int ndigits) {
  std::array<std::int32_t, 10> d{};
  int value = code;
  int nd = ndigits;
  IDIGIT(d.data(), value, 2, nd);
  const auto K = m1(k, ndof);
  const int ncount = std::min(nd, 6);
  for (int c = 1; c <= ncount; ++c) {
    if (d[c - 1] != 0) continue;
    const int e = c + 6 * (node - 1);
    if (e < 1 || e > ndof) continue;
    // Stays constant during the update, because row e and column e are skipped until the
    // elimination of this degree of freedom is finished.
    const double kee = K(e, e);
    // A zero diagonal cannot serve as pivot: the elimination is skipped and the row and column are
    // just cleared.
    if (kee != 0.0) {
      for (int j = 1; j <= ndof; ++j) {
        if (j == e) continue;
        const double kej = K(e, j);
        if (kej == 0.0) continue;
        for (int i = 1; i <= ndof; ++i) {
          if (i == e) continue;
          K(i, j) -= K(i, e) * kej / kee;
        }
      }
    }
    // Must follow the update, which still reads K(i, e) and K(e, j).
    for (int i = 1; i <= ndof; ++i) {
      K(i, e) = 0.0;
      K(e, i) = 0.0;
    }
  }
}

// ------------------------------------------------------------------ drivers

void ENDREL(int iel, double* k, const std::int32_t* mpmnpc, const std::int32_t* melfix, double* q,
            int ndof, int iter, int lpu, int& ierr) {
  ierr = 0;
  // Positions are 1-based and the next element's start closes the range: starts 1 and 3 give
  // element 1 two nodes, at positions 1 and 2.
  const int first = mpmnpc[iel - 1];
  const int nnodes = mpmnpc[iel] - first;
  const std::int32_t* codes = melfix + (first - 1);
  // The first iteration condenses loads and matrix exactly as the force
  // update does; later ones the matrix alone, with the same reading of the
  // codes (0 or below: connected).
  if (iter == 0) {
    // BCSOLV condenses the matrix as well, hence the return; running the loop below too would
    // repeat that work.
    BCSOLV(codes, k, q, nnodes, ndof, lpu, ierr);
    return;
  }
  for (int node = 1; node <= nnodes; ++node) {
    const int code = codes[node - 1];
    if (code > 0 && code != kFullyConnected) RELDOF(k, code, node, ndof, 6);
  }
}

void BCSOLV(const std::int32_t* codes, double* k, double* q, int nnodes, int ndof, int lpu,
            int& ierr) {
  ierr = 0;
  // A code of 0 or below keeps its node connected: the load vector must see
  // the same releases as the matrix.
  constexpr int kMaxNodes = kMaxCondensedDofs / 6;
  std::array<std::int32_t, kMaxNodes> used{};
  const int nload = std::min(nnodes, kMaxNodes);
  // Without this substitution a code of 0 would read as six zero digits and release the whole node
  // in the load vector, while the matrix loop below skips it.
  for (int node = 1; node <= nload; ++node)
    used[node - 1] = codes[node - 1] > 0 ? codes[node - 1] : kFullyConnected;
  // The loads come first because they need K with its released rows and columns intact. A failure
  // returns before K is touched.
  CONDLV(used.data(), k, q, nload, ndof, lpu, ierr);
  if (ierr != 0) return;
  for (int node = 1; node <= nnodes; ++node) {
    const int code = codes[node - 1];
    if (code > 0 && code != kFullyConnected) RELDOF(k, code, node, ndof, 6);
  }
}

// ------------------------------------------------------------------ Gauss solver

namespace {

void solbc_pivot_lines(int lpu, double eps, double big, int ibig, double small, int ismall) {
  const std::string indent(30, ' ');
  unit_write_line(lpu, Edit(indent).a("IS SMALLER THAN EPS =").e0(eps, 12, 4));
  unit_write_line(lpu,
                  Edit(indent).a("GREATEST PIVOT =").e0(big, 12, 4).a(" AT ROW NO. ").i(ibig, 5));
  unit_write_line(
      lpu, Edit(indent).a("SMALLEST PIVOT =").e0(small, 12, 4).a(" AT ROW NO. ").i(ismall, 5));
}

// The test that stopped an attempt; it selects the message printed after the last one.
enum class PivotFailure { kNone, kRatio, kSmall };

}  // namespace

void SOLBC(int lpu, double* a, double* b, int n, int nrhs, int npiv, const std::int32_t* diag,
           double eps, double& pivot, int& nneg, double& detlog, double& ratio, int& ierr) {
  bool args_ok = n >= 1 && nrhs >= 0 && npiv >= 1 && npiv <= n && eps > 0.0 && diag != nullptr;
  if (args_ok) {
    for (int i = 1; i <= n; ++i) {
      // Accepts full column storage only: for N = 6 the positions are 1, 8, 15, 22, 29, 36.
      if (diag[i - 1] != (i - 1) * (n + 1) + 1) args_ok = false;
    }
  }
  if (!args_ok) {
    ierr = -1;
    if (lpu > 0) {
      ierr = 1;
      unit_write_line(lpu, " * ERROR   IN ROUTINE SOLBC - INPUT ARGUMENTS WRONG");
    }
    return;
  }

  const auto A = m1(a, n);
  const auto B = m1(b, n);
  const double tiny = sp(1.0e-20);
  // Every attempt starts from the matrix and right-hand sides as given (with
  // the diagonal conditioned after each failure), never from a partly
  // eliminated system: the pivots, their count and the determinant of a
  // retry are those of the whole matrix.
  thread_local std::vector<double> a_given, b_given;
  const std::size_t na = std::size_t(n) * std::size_t(n), nb = std::size_t(n) * std::size_t(nrhs);
  // These copies are refreshed on every call. With NRHS = 0 the right-hand side copy is empty and
  // B is not accessed.
  a_given.assign(a, a + na);
  b_given.assign(b, b + nb);
  const auto A0 = m1(a_given.data(), n);
  PivotFailure failure = PivotFailure::kNone;
  int row = 0;
  double big = 0.0;
  double small = 0.0;
  int ibig = 1;
  int ismall = 1;

  for (int attempt = 1; attempt <= 3; ++attempt) {
    nneg = 0;
    detlog = 0.0;
    ierr = 0;
    // The extremes start from the first diagonal entry, so the first pivot changes neither of
    // them.
    big = std::fabs(a[0]);
    small = big;
    ibig = 1;
    ismall = 1;
    failure = PivotFailure::kNone;

    for (int i = 1; i <= npiv; ++i) {
      const double p = A(i, i);
      const double ap = std::fabs(p);
      if (ap > big) {
        big = ap;
        ibig = i;
      } else if (ap < small) {
        small = ap;
        ismall = i;
      }
      // The ratio covers the pivots met so far, so a late tiny pivot fails against an earlier
      // large one: with EPS 1e-20, pivots 1e6 and 1e-16 give 1e-22 and stop the attempt. The
      // absolute test catches pivots that are uniformly small: with EPS 1e-10, two pivots of 1e-12
      // have ratio 1 but are each below EPS.
      ratio = big > 0.0 ? small / big : 0.0;
      if (big < tiny || ratio < eps) {
        failure = PivotFailure::kRatio;
      } else if (ap < eps) {
        failure = PivotFailure::kSmall;
      }
      if (failure != PivotFailure::kNone) {
        row = i;
        break;
      }

      pivot = p;
      // Scales the pivot row to a unit diagonal, so the back substitution needs no division. The
      // copy p is required because A(i, i) itself is overwritten at j = i.
      for (int j = i; j <= n; ++j) A(i, j) /= p;
      for (int r = 1; r <= nrhs; ++r) B(i, r) /= p;
      if (p < 0.0) ++nneg;
      // The logarithm is finite, since a pivot that got here is at least EPS, which is positive.
      detlog += std::log10(ap);
      for (int l = i + 1; l <= n; ++l) {
        const double f = A(l, i);
        if (f == 0.0) continue;
        for (int j = i; j <= n; ++j) A(l, j) -= f * A(i, j);
        for (int r = 1; r <= nrhs; ++r) B(l, r) -= f * B(i, r);
      }
    }

    if (failure == PivotFailure::kNone) {
      // With NPIV < N there is no back substitution: the trailing rows of A and B are left as the
      // reduced system of the unknowns not eliminated.
      if (npiv == n) {
        // Runs upward from row N - 1, since row i needs the final solution of the rows below it.
        for (int i = n - 1; i >= 1; --i)
          for (int j = i + 1; j <= n; ++j) {
            const double u = A(i, j);
            if (u == 0.0) continue;
            for (int r = 1; r <= nrhs; ++r) B(i, r) -= u * B(j, r);
          }
      }
      return;
    }

    if (attempt < 3) {
      for (int i = 1; i <= n; ++i) {
        // Changes the saved copy, so conditioning accumulates over the attempts. With EPS 1e-20 a
        // zero diagonal becomes 1e-10 and one of 1e22 becomes 1e19.
        double& d = A0(i, i);
        if (std::fabs(d) < eps) {
          d = d < 0.0 ? d - 1.0e-10 : d + 1.0e-10;
        } else if (std::fabs(d) > 1.0e20) {
          d = d / 1000.0;
        }
      }
      std::copy(a_given.begin(), a_given.end(), a);
      std::copy(b_given.begin(), b_given.end(), b);
    }
  }

  // A and B are not restored after the last failure; they hold the partly eliminated system.
  ierr = row;
  if (lpu > 0) {
    ierr = 1;
    unit_write_line(lpu, "");
    unit_write_line(lpu, "");
    if (failure == PivotFailure::kSmall) {
      unit_write_line(lpu, " * ERROR   IN ROUTINE SOLBC - ABS. VALUE SMALLEST PIVOT");
    } else {
      unit_write_line(lpu,
                      " * ERROR   IN ROUTINE SOLBC - QUOTIENT OF SMALLEST AND GREATEST PIVOT ");
    }
    solbc_pivot_lines(lpu, eps, big, ibig, small, ismall);
  }
}

// ------------------------------------------------------------------ midspan node

namespace {

// The midspan block of the two half elements: Kmm = K1(7..12, 7..12) +
// K2(1..6, 1..6), 6 x 6 column by column.
void midspan_block(const double* k1, const double* k2, double* kmm) {
  const auto K1 = m1(k1, 12);
  const auto K2 = m1(k2, 12);
  const auto Kmm = m1(kmm, 6);
  // The midspan node is the second node of the first half and the first node of the second, so its
  // stiffness is the sum of both contributions.
  for (int j = 1; j <= 6; ++j)
    for (int i = 1; i <= 6; ++i) Kmm(i, j) = K1(i + 6, j + 6) + K2(i, j);
}

// The accuracy of the equation solver; an unset or negative value falls
// back to its default.
double midspan_eps() {
  const double eps = swtcom().EPSSOL;
  return eps > 0.0 ? eps : sp(1.0e-20);
}

constexpr std::array<std::int32_t, 6> kMidspanDiag{1, 8, 15, 22, 29, 36};

}  // namespace

int midspan_negative_pivots(const double* k1, const double* k2) {
  std::array<double, 36> kmm;
  midspan_block(k1, k2, kmm.data());
  double none[1] = {};  // no right-hand side
  double pivot = 0.0, detlog = 0.0, ratio = 0.0;
  int nneg = 0, st = 0;
  // Unit 0 suppresses the messages. The elimination works on the local copy of the block, so K1
  // and K2 stay as they are.
  SOLBC(0, kmm.data(), none, 6, 0, 6, kMidspanDiag.data(), midspan_eps(), pivot, nneg, detlog,
        ratio, st);
  return st == 0 ? nneg : 0;
}

void MIDCON(int iter, const double* k1, const double* k2, const double* f1, const double* f2,
            const double* g1, const double* g2, double* k, double* q, double* y, double* z,
            int& ierr) {
  auto& w = midspan_work();
  const auto K1 = m1(k1, 12);
  const auto K2 = m1(k2, 12);
  const auto Kme = m1(w.kme.data(), 6);
  const auto Kee = m1(w.kee.data(), 12);
  const auto Inv = m1(w.inv.data(), 6);

  // The two ends are coupled only through the midspan node, so the off-diagonal end blocks stay
  // zero here and are filled by the condensation.
  w.kee.fill(0.0);
  midspan_block(k1, k2, w.kmm.data());
  for (int j = 1; j <= 6; ++j) {
    for (int i = 1; i <= 6; ++i) {
      // The coupling is read from the midspan rows only and its transpose serves for the end rows,
      // so K1 and K2 must be symmetric.
      Kme(i, j) = K1(i + 6, j);
      Kme(i, j + 6) = K2(i, j + 6);
      Kee(i, j) = K1(i, j);
      Kee(i + 6, j + 6) = K2(i + 6, j + 6);
      Inv(i, j) = i == j ? 1.0 : 0.0;
    }
  }
  for (int i = 1; i <= 6; ++i) {
    w.qe[i - 1] = f1[i - 1];
    w.qe[i + 5] = f2[i + 5];
    w.qm[i - 1] = f1[i + 5] + f2[i - 1];
    // From the second iteration on, the midspan load is the imbalance between applied loads and
    // internal forces. G1 and G2 are not read when ITER is 0.
    if (iter != 0) w.qm[i - 1] -= g1[i + 5] + g2[i - 1];
  }

  const double eps = midspan_eps();
  double pivot = 0.0;
  double detlog = 0.0;
  double ratio = 0.0;
  int nneg = 0;
  SOLBC(unitcm().LPU, w.kmm.data(), w.inv.data(), 6, 6, 6, kMidspanDiag.data(), eps, pivot, nneg, detlog,
        ratio, ierr);
  if (ierr != 0) return;

  // Y = Kmm^-1 Qm, Z = Kmm^-1 Kme, K = Kee - Kme^T Z, Q = Qe - Kme^T Y.
  MPRDAB(w.inv.data(), w.qm.data(), y, 6, 6, 1, 0);
  MPRDAB(w.inv.data(), w.kme.data(), z, 6, 6, 12, 0);
  // K and Q must hold the end blocks before the two products below are subtracted from them.
  CPYRVS(w.kee.data(), k, 12, 12, 0);
  CPYRVS(w.qe.data(), q, 12, 1, 0);
  MPRDTA(w.kme.data(), z, k, 12, 6, 12, -1);
  MPRDTA(w.kme.data(), y, q, 12, 6, 1, -1);
}

void report_midspan_removal(int external_number, int lpu) {
  const std::string line =
      Edit(" Removal of element").i(external_number, 10).a(" due to problems in *SOLBC*").str();
  unit_write_line(kUnitTerminalOut, line);
  // Skips the print unit when it is the terminal, so the line does not appear there twice.
  if (lpu > 0 && lpu != kUnitTerminalOut) unit_write_line(lpu, line);
}

}  // namespace zanto
