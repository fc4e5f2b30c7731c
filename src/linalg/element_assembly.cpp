// Element and nodal assembly into the skyline system, expansion of system
// vectors into dof values, and extraction or insertion of the trailing block
// of a condensed system.
#include "linalg/element_assembly.h"

#include <array>
#include <cstdlib>

#include "base/views.h"
#include "linalg/equation_system.h"

namespace zanto {

namespace {

using ElementAssemblyMasters = std::array<std::int32_t, kMaxMasters>;

// Adds v to entry (r, c), r <= c, of the skyline matrix.
inline void add_entry(double* sm, const std::int32_t* msky, std::int32_t r, std::int32_t c,
                      double v) {
  // MSKY(c) is the 1-based position of the diagonal of column c, and the rows above it lie just
  // before it. With MSKY = 1, 3, 6 entry (2, 3) is at position 6 - 1 = 5, index 4. Nothing here
  // tests the column height, so the profile must already reach up to row r; otherwise the sum
  // lands in an earlier column.
  sm[msky[c - 1] - (c - r) - 1] += v;
}

// The stretch of equation c also holds the constrained dof itself, hence the minus 1. Pointers 4
// and 7 mean one constrained dof and two masters; a result of 0 marks a prescribed dof.
inline std::int32_t master_count(const std::int32_t* mpmceq, std::int32_t c) {
  return mpmceq[c] - mpmceq[c - 1] - 1;
}

// Checks the element's nodes and dof count against the model and the room of
// the equation list, then builds the list. False when they are inconsistent.
bool element_list(const std::int32_t* mpar, const std::int32_t* madof,
                  const std::int32_t* meqn, const std::int32_t* mpmnpc,
                  const std::int32_t* mnpc, const std::int32_t* mpmceq, std::int32_t iel,
                  std::int32_t nedof, std::int32_t* list, std::int32_t& ndep) {
  const std::int32_t* nodes = mnpc + (mpmnpc[iel - 1] - 1);
  const std::int32_t nn = mpmnpc[iel] - mpmnpc[iel - 1];
  // The dofs are counted before ELMEQN runs, because that routine fills the list without knowing
  // its room. The node test must come before the MADOF lookup, which a node number out of range
  // would send outside the array.
  std::int64_t count = 0;
  for (std::int32_t k = 0; k < nn; ++k) {
    if (nodes[k] < 1 || nodes[k] > mpar[0]) return false;
    count += madof[nodes[k]] - madof[nodes[k] - 1];
  }
  if (count != nedof || count > kMaxElementDofs) return false;
  std::int32_t n = 0;
  std::int32_t npre = 0;
  ELMEQN(madof, nodes, mpmceq, meqn, nn, list, n, ndep, npre);
  return n == nedof;
}

// Rank of constraint equation c among the equations without masters.
std::int32_t prescribed_rank(const std::int32_t* mpmceq, std::int32_t c) {
  // Counts by a scan from equation 1 up to c. If equations 1 to 3 have 0, 2 and 0 masters,
  // equation 3 has rank 2. The result is a meaningful column number only when c itself has no
  // masters.
  std::int32_t rank = 0;
  for (std::int32_t k = 1; k <= c; ++k) {
    if (master_count(mpmceq, k) == 0) ++rank;
  }
  return rank;
}

// Adds the value of one dof (equation entry e) into the system vector SV:
// directly to a free equation, to the masters of a dependent dof with their
// coefficients, nowhere for a fixed or prescribed dof.
void add_dof_value(double value, std::int32_t e, const double* ttcc, const std::int32_t* mpmceq,
                   const std::int32_t* mmceq, const std::int32_t* meqn, double* sv) {
  if (e > 0) {
    sv[e - 1] += value;
  } else if (e < 0) {
    // The constant term TTCC(p) plays no part here; p is 1-based, so ttcc[p + k - 1] is the
    // coefficient of master k. A value of 10 with coefficients 0.25 and 0.75 adds 2.5 and 7.5.
    // Masters are used as equation numbers without a sign test, so they must be free dofs. A
    // prescribed dof has no masters and the loop adds nothing.
    ElementAssemblyMasters ms{};
    std::int32_t nm = 0;
    CEQMST(mpmceq, mmceq, meqn, -e, ms.data(), nm);
    const std::int32_t p = mpmceq[-e - 1];
    for (std::int32_t k = 1; k <= nm; ++k) sv[ms[k - 1] - 1] += value * ttcc[p + k - 1];
  }
}

}  // namespace

// Works in two passes over the element columns. The first adds the couplings between free dofs;
// the second takes the constrained columns, replaces each such dof by its constant plus the
// weighted sum of its masters, and spreads the column accordingly over load vectors and matrix.
// All checks precede the first addition to SM or SV.
void ADDEM(const double* em, const double* ttcc, const std::int32_t* mpar,
           const std::int32_t* madof, const std::int32_t* meqn, const std::int32_t* mpmnpc,
           const std::int32_t* mnpc, const std::int32_t* mpmceq, const std::int32_t* mmceq,
           const std::int32_t* msky, std::int32_t iel, std::int32_t nedof, std::int32_t lpu,
           std::int32_t nsv, double* sm, double* sv, std::int32_t* list, std::int32_t& ierr) {
  ierr = 0;
  if (iel < 1 || iel > mpar[1]) {
    ASMERR(11, iel, 0, lpu, ierr);
    return;
  }
  // With several load vectors their number must equal MPAR(9), since the rank of a prescribed dof
  // selects its column in SV. The values 0, 1 and -1 need no such match.
  if (std::abs(nsv) >= 2 && std::abs(nsv) != mpar[8]) {
    ASMERR(17, iel, nsv, lpu, ierr);
    return;
  }
  std::int32_t ndep = 0;
  if (!element_list(mpar, madof, meqn, mpmnpc, mnpc, mpmceq, iel, nedof, list, ndep)) {
    ASMERR(11, iel, 0, lpu, ierr);
    return;
  }
  const auto EM = m1(em, nedof);
  const std::int32_t neq = mpar[10];

  // Free-free part, from the upper triangle of the element matrix.
  if (nsv >= 0) {
    for (std::int32_t j = 1; j <= nedof; ++j) {
      const std::int32_t b = list[j - 1];
      if (b <= 0) continue;
      for (std::int32_t i = 1; i <= j; ++i) {
        const std::int32_t a = list[i - 1];
        if (a <= 0) continue;
        // Element order need not follow equation order, so the pair is swapped where necessary:
        // the skyline holds only entries with row <= column.
        if (a <= b) {
          add_entry(sm, msky, a, b, EM(i, j));
        } else {
          add_entry(sm, msky, b, a, EM(i, j));
        }
      }
    }
  }

  // Columns of constrained dofs: load terms of their constant, and the
  // coupling of dependent dofs carried over to their masters.
  ElementAssemblyMasters mc{};
  // A second master list is needed because the masters of the row dof are fetched while the loop
  // over those of the column dof, in mc, is still running.
  ElementAssemblyMasters md{};
  for (std::int32_t j = 1; j <= nedof; ++j) {
    if (list[j - 1] >= 0) continue;
    const std::int32_t c = -list[j - 1];
    const std::int32_t p = mpmceq[c - 1];
    const double c0 = ttcc[p - 1];
    std::int32_t nm = 0;
    CEQMST(mpmceq, mmceq, meqn, c, mc.data(), nm);

    // A zero constant gives no load term. With a single vector the constants of all constrained
    // dofs go into it; with one vector per prescribed dof, a dof with masters leaves target at 0
    // and adds no load.
    if (nsv != 0 && c0 != 0.0) {
      std::int32_t target = 0;
      if (std::abs(nsv) == 1) {
        target = 1;
      } else if (nm == 0) {
        target = prescribed_rank(mpmceq, c);
      }
      if (target > 0) {
        double* t = sv + static_cast<std::ptrdiff_t>(target - 1) * neq;
        for (std::int32_t i = 1; i <= nedof; ++i) {
          // The known part of the dof moves to the right-hand side, hence the minus sign: a
          // constant of 0.5 and an element entry of 200 add -100 to the equation of row i. If row
          // i is itself dependent, the term goes on to its masters.
          add_dof_value(-c0 * EM(i, j), list[i - 1], ttcc, mpmceq, mmceq, meqn, t);
        }
      }
    }
    if (nsv < 0) continue;

    for (std::int32_t k = 1; k <= nm; ++k) {
      const std::int32_t s = mc[k - 1];
      const double a = ttcc[p + k - 1];
      for (std::int32_t i = 1; i <= nedof; ++i) {
        const std::int32_t e = list[i - 1];
        const double v = a * EM(i, j);
        if (e > 0) {
          if (e < s) {
            add_entry(sm, msky, e, s, v);
          } else if (e > s) {
            add_entry(sm, msky, s, e, v);
          } else {
            // The free dof of row i is itself the master, so entries (i, j) and (j, i) both fall
            // on the diagonal. The first pass skipped both, and this loop meets just one of them,
            // hence the factor 2: with a = 0.5 and EM(i, j) = 10 the diagonal gains 10.
            add_entry(sm, msky, s, s, 2.0 * v);
          }
        } else if (e < 0) {
          std::int32_t nd = 0;
          CEQMST(mpmceq, mmceq, meqn, -e, md.data(), nd);
          const std::int32_t pd = mpmceq[-e - 1];
          for (std::int32_t l = 1; l <= nd; ++l) {
            const std::int32_t t = md[l - 1];
            // Both dofs are constrained, so the loops visit (i, j) as well as (j, i). Keeping t <=
            // s stores the upper triangle once, and no doubling is needed on the diagonal.
            if (t <= s) add_entry(sm, msky, t, s, v * ttcc[pd + l - 1]);
          }
        }
      }
    }
  }
}

void ADDEV(const double* ev, const double* ttcc, const std::int32_t* mpar,
           const std::int32_t* madof, const std::int32_t* meqn, const std::int32_t* mpmnpc,
           const std::int32_t* mnpc, const std::int32_t* mpmceq, const std::int32_t* mmceq,
           std::int32_t iel, std::int32_t nedof, std::int32_t lpu, double* sv,
           std::int32_t* list, std::int32_t& ierr) {
  ierr = 0;
  std::int32_t ndep = 0;
  // The element number is tested first, since element_list uses it at once as an index into
  // MPMNPC.
  if (iel < 1 || iel > mpar[1] ||
      !element_list(mpar, madof, meqn, mpmnpc, mnpc, mpmceq, iel, nedof, list, ndep)) {
    ASMERR(12, iel, 0, lpu, ierr);
    return;
  }
  for (std::int32_t k = 1; k <= nedof; ++k) {
    add_dof_value(ev[k - 1], list[k - 1], ttcc, mpmceq, mmceq, meqn, sv);
  }
}

void ADDNV(const double* nv, const double* ttcc, const std::int32_t* mpar,
           const std::int32_t* madof, const std::int32_t* meqn, const std::int32_t* mpmceq,
           const std::int32_t* mmceq, std::int32_t node, std::int32_t lpu, double* sv,
           std::int32_t& ierr) {
  ierr = 0;
  if (node < 1 || node > mpar[0]) {
    ASMERR(18, node, 0, lpu, ierr);
    return;
  }
  const std::int32_t first = madof[node - 1];
  // The subtraction of first turns the global dof number into the local place in NV. A node
  // without dofs adds nothing.
  for (std::int32_t dof = first; dof < madof[node]; ++dof) {
    add_dof_value(nv[dof - first], meqn[dof - 1], ttcc, mpmceq, mmceq, meqn, sv);
  }
}

void GETEVC(const double* sv, const double* ttcc, const std::int32_t* mpmceq,
            const std::int32_t* mmceq, const std::int32_t* list, double faca, double facb,
            std::int32_t n, double* v) {
  for (std::int32_t k = 1; k <= n; ++k) {
    const std::int32_t e = list[k - 1];
    if (e > 0) {
      v[k - 1] += faca * sv[e - 1];
    } else if (e < 0) {
      const std::int32_t p = mpmceq[-e - 1];
      const std::int32_t nm = master_count(mpmceq, -e);
      // Values are added to V, so the caller sets its starting content. With FACA = 2, FACB = 1,
      // constant 0.1 and one master of coefficient 0.5 and system value 3, the dof gains 0.1 + 2 *
      // 0.5 * 3 = 3.1. FACB = 0 leaves the constants out.
      double value = facb * ttcc[p - 1];
      for (std::int32_t m = 1; m <= nm; ++m) {
        const std::int32_t eq = list[mmceq[p + m - 1] - 1];
        if (eq > 0) value += faca * ttcc[p + m - 1] * sv[eq - 1];
      }
      v[k - 1] += value;
    }
  }
}

void EXSEM(const double* sm, const std::int32_t* msky, std::int32_t neq, std::int32_t n,
           std::int32_t lpu, double* se, std::int32_t& ierr) {
  ierr = 0;
  if (n < 1 || n > neq) {
    ASMERR(13, n, 0, lpu, ierr);
    return;
  }
  const auto SE = m1(se, n);
  const std::int32_t f = neq - n;
  for (std::int32_t j = 1; j <= n; ++j) {
    const std::int32_t col = f + j;
    // The diagonal of the previous column is the last position before this one, so a position at
    // or below it lies outside the profile. With MSKY = 1, 2, 4 column 3 stores rows 2 and 3; row
    // 1 would give position 2, which belongs to column 2, and is returned as zero.
    const std::int32_t above = col > 1 ? msky[col - 2] : 0;
    for (std::int32_t r = 1; r <= j; ++r) {
      const std::int32_t pos = msky[col - 1] - (j - r);
      const double value = pos > above ? sm[pos - 1] : 0.0;
      SE(r, j) = value;
      SE(j, r) = value;
    }
  }
}

void EXSEV(const double* sv, std::int32_t neq, std::int32_t n, std::int32_t lpu, double* v,
           std::int32_t& ierr) {
  ierr = 0;
  if (n < 1 || n > neq) {
    ASMERR(13, n, 0, lpu, ierr);
    return;
  }
  for (std::int32_t k = 1; k <= n; ++k) v[k - 1] = sv[neq - n + k - 1];
}

void INSEV(const double* v, std::int32_t neq, std::int32_t n, std::int32_t lpu, double* sv,
           std::int32_t& ierr) {
  ierr = 0;
  if (n < 1 || n > neq) {
    ASMERR(13, n, 0, lpu, ierr);
    return;
  }
  // Counterpart of EXSEV: with NEQ = 10 and N = 3 it writes equations 8 to 10 and leaves 1 to 7 as
  // they were.
  for (std::int32_t k = 1; k <= n; ++k) sv[neq - n + k - 1] = v[k - 1];
}

}  // namespace zanto
