// Curved members (see curved_members.h).
#include "formats/qaf/curved_members.h"

#include "input/keyword_records.h"
#include "model/element_geometry.h"
#include "model/member_axes.h"
#include "model/meshes/imperfection_offsets.h"
#include "model/record_reports.h"
#include "model/section_measures.h"
#include "numerics/dense_primitives.h"
#include "numerics/list_unique.h"

namespace zanto {

namespace {

constexpr std::int32_t kBananaGroup = 1000001;

// Walks from `node` away from beam e through nodes that join just two
// elements while the next beam is in line; returns the node reached.
int walk(int e, int node, int mxelnp, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
         const std::int32_t* meltyp, const std::int32_t* melecc, const double* tcoord,
         const double* ecc, const std::int32_t* mnelnp, const std::int32_t* melnp,
         std::int32_t* side, int& c, int nel, int lpu, int& ierr) {
  int cur = e;
  while (mnelnp[node - 1] == 2 && c < nel) {
    const std::int32_t* at = melnp + static_cast<std::ptrdiff_t>(node - 1) * mxelnp;
    const int other = at[0] == cur ? at[1] : at[0];
    if (other < 1 || other == cur || other == e) break;
    if (MEMGAP(cur, other, mnpc, mpmnpc, meltyp, melecc, tcoord, ecc, 9, 0.998, lpu, ierr) == 0)
      break;
    side[c++] = other;
    const int p = mpmnpc[other - 1];
    node = mnpc[p - 1] == node ? mnpc[p] : mnpc[p - 1];
    cur = other;
  }
  return node;
}

}  // namespace

void BANELM(int e, int mxelnp, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
            const std::int32_t* meltyp, const std::int32_t* melecc, const double* tcoord,
            const double* ecc, const std::int32_t* mnelnp, const std::int32_t* melnp,
            std::int32_t* side1, std::int32_t* side2, const std::int32_t* /*melgeo*/,
            const std::int32_t* /*mgetyp*/, int& c1, int& c2, int nel, int& na, int& nb,
            double& len, int lpu, int& ierr) {
  SETIVA(side1, nel, 1, 0);
  SETIVA(side2, nel, 1, 0);
  c1 = c2 = 0;
  const int p = mpmnpc[e - 1];
  const int a = mnpc[p - 1], b = mnpc[p];
  na = a;
  nb = b;
  if (mnelnp[a - 1] != 2 && mnelnp[b - 1] != 2) return;
  na = walk(e, a, mxelnp, mnpc, mpmnpc, meltyp, melecc, tcoord, ecc, mnelnp, melnp, side1, c1,
            nel, lpu, ierr);
  nb = walk(e, b, mxelnp, mnpc, mpmnpc, meltyp, melecc, tcoord, ecc, mnelnp, melnp, side2, c2,
            nel, lpu, ierr);
  len = DIST2P(tcoord + 3 * (na - 1), tcoord + 3 * (nb - 1));
}

void PROBAN(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nimpg,
            std::int32_t* meximp, std::int32_t* mimpty, double* timper,
            const std::int32_t* melex, std::int32_t* melimp, int nel, int nnp,
            const std::int32_t* melloc, int mxelnp, const std::int32_t* mnpc,
            const std::int32_t* mpmnpc, const double* zloc, const std::int32_t* meltyp,
            const std::int32_t* melecc, double* tcoord, const double* ecc,
            const std::int32_t* mnelnp, const std::int32_t* melnp, std::int32_t* side1,
            std::int32_t* side2, const std::int32_t* melgeo, const std::int32_t* mgetyp,
            std::int32_t* eflag, std::int32_t* nflag, std::int32_t* nodes,
            std::int32_t* distinct, int lpu, int& ierr) {
  const int slot = qaf_slot("BANANA");
  if (slot < 1) {
    qaf_error_head(lpu, "PROBAN");
    ierr = -1;
    return;
  }
  KeywordRecords rec(slot, ifirst, ilast, rwa);
  if (!rec.next()) return;
  const double amp = rec.n() >= 1 ? rec.r(1) : 0.0015;
  const double angle = rec.n() >= 2 ? rec.r(2) : 0.0;
  const int g = qaf_find(0, meximp, nimpg);
  if (qaf_find(kBananaGroup, meximp, nimpg) > 0 || g < 1) {
    qaf_error_head(lpu, "PROBAN");
    qaf_record_line(lpu, "BANANA");
    qaf_reason(lpu, "   Imperfection is doubly defined    : ", kBananaGroup);
    ierr = -1;
    return;
  }
  meximp[g - 1] = kBananaGroup;
  mimpty[g - 1] = 0;
  const double group[5] = {angle, amp, 0.001, 0.001, 0.001};
  for (int k = 0; k < 5; ++k) timper[5 * (g - 1) + k] = group[k];
  SETIVA(eflag, nel, 1, 0);
  SETIVA(nflag, nnp, 1, 0);
  auto fail = [&](int e) {
    qaf_error_head(lpu, "PROBAN");
    write_line(lpu, "");
    qaf_reason(lpu, "   Occured for Element           : ", melex[e - 1]);
    ierr = -1;
  };
  for (int e = 1; e <= nel; ++e) {
    if (eflag[e - 1] != 0) continue;
    eflag[e - 1] = 1;
    if (meltyp[e - 1] != 15) continue;
    double x[6];
    int err = 0;
    COOELM(e, x, mnpc, mpmnpc, melecc, tcoord, ecc, 9, 2, lpu, err);
    if (err != 0) return fail(e);
    if (DIST2P(x, x + 3) < 0.001) continue;
    double t12[12];
    BTRAN1(e, melloc, zloc, x, t12, lpu, err);
    if (err != 0) return fail(e);
    int c1 = 0, c2 = 0, na = 0, nb = 0;
    double len = 0.0;
    BANELM(e, mxelnp, mnpc, mpmnpc, meltyp, melecc, tcoord, ecc, mnelnp, melnp, side1, side2,
           melgeo, mgetyp, c1, c2, nel, na, nb, len, lpu, err);
    if (err != 0) return fail(e);
    if (c1 + c2 == 0) {
      if (melimp[e - 1] == 0) melimp[e - 1] = g;
      continue;
    }
    int nn = 0;
    auto add = [&](const std::int32_t* side, int c) {
      for (int k = 0; k < c; ++k) {
        const int q = side[k];
        eflag[q - 1] = 1;
        if (meltyp[q - 1] != 15) continue;
        const int p = mpmnpc[q - 1];
        nodes[nn++] = mnpc[p - 1];
        nodes[nn++] = mnpc[p];
      }
    };
    add(side1, c1);
    add(side2, c2);
    int nd = 0;
    Lst_Unique(nodes, nn, distinct, nd);
    const double xa[3] = {tcoord[3 * (na - 1)], tcoord[3 * (na - 1) + 1], tcoord[3 * (na - 1) + 2]};
    for (int k = 0; k < nd; ++k) {
      const int j = distinct[k];
      if (j == nb || nflag[j - 1] != 0) continue;
      nflag[j - 1] = 1;
      double* xj = tcoord + 3 * (j - 1);
      const double xi = len > 0.0 ? DIST2P(xj, xa) / len : 0.0;
      IMPCOO(0, angle, amp, len, xi, xj, t12, lpu, err);
      if (err != 0) return fail(e);
    }
  }
}

}  // namespace zanto
