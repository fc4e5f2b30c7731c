// Ties of the super-element module's shell model to its super nodes.
#include "elements/superelement/superelement_ties.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "base/views.h"
#include "input/keyword_records.h"
#include "model/element_geometry.h"
#include "numerics/number_utilities.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr int kTiedCode = 3;
constexpr int kSuperCode = 4;
constexpr int kMostSuperNodes = 100;
constexpr int kEndBeamNumbers = 990000;

int tie_code(const std::int32_t* nboun, int node) {
  return nboun[static_cast<std::ptrdiff_t>(node - 1) * 6];
}

}  // namespace

int GTMNOD(int node, const double* tcoord, int nnp, int nsup, const double* xsup) {
  if (nsup > kMostSuperNodes) {
    write_line(kUnitTerminalOut, "*** ERROR IN GTMNOD ***");
    return 0;
  }
  if (nsup < 1) return 0;
  double dist[kMostSuperNodes];
  std::int32_t order[kMostSuperNodes];
  const double* x = tcoord + static_cast<std::ptrdiff_t>(node - 1) * 3;
  for (int k = 0; k < nsup; ++k) dist[k] = DIST2P(x, xsup + 3 * k);
  SRTIDX(dist, order, nsup, nsup, -1);
  return nnp - nsup + order[0];
}

void CEQKMB(int nnp, int nsup, const std::int32_t* nboun, const double* tcoord,
            const double* xsup, double* ceqdat, const double* tcoloc, int lpu, int& ierr) {
  std::fill(ceqdat, ceqdat + 3 * static_cast<std::ptrdiff_t>(nnp), 0.0);
  for (int i = 1; i <= nnp - nsup; ++i) {
    if (tie_code(nboun, i) != kTiedCode) continue;
    const int s = GTMNOD(i, tcoord, nnp, nsup, xsup);
    if (s < 1 || tie_code(nboun, s) != kSuperCode) {
      write_line(lpu, "*** ERROR IN CEQKMB ***");
      ierr = -1;
      return;
    }
    double* c = ceqdat + static_cast<std::ptrdiff_t>(i - 1) * 3;
    const double* loc = tcoloc + static_cast<std::ptrdiff_t>(i - 1) * 3;
    c[0] = s;
    c[1] = loc[1];
    c[2] = loc[2];
  }
}

void CEQ2BEAM(int& nel, const double* ceqdat, std::int32_t* nboun, const double*,
              std::int32_t* mnpc, std::int32_t* mpmnpc, std::int32_t* meltyp,
              std::int32_t* melmat, std::int32_t* melex, std::int32_t* melgeo, int& nceq, int nnp,
              double tol, int igeo, int imat, int& nslots, int eltype, int lpu, int& ierr) {
  int made = 0;
  for (int i = 1; i <= nnp; ++i) {
    if (tie_code(nboun, i) != kTiedCode) continue;
    const double* c = ceqdat + static_cast<std::ptrdiff_t>(i - 1) * 3;
    const double r = std::sqrt(c[1] * c[1] + c[2] * c[2]);
    if (!(r > tol)) continue;
    if (made == nslots) {
      write_line(lpu, "*** ERROR IN CEQ2BEAM ***");
      ierr = -1;
      return;
    }
    ++made;
    const int e = nel + made;
    const int at = mpmnpc[e - 1];
    mnpc[at - 1] = nint(c[0]);
    mnpc[at] = i;
    mpmnpc[e] = at + 2;
    meltyp[e - 1] = eltype;
    melgeo[e - 1] = igeo;
    melmat[e - 1] = imat;
    melex[e - 1] = kEndBeamNumbers + e;
    nceq -= 6;
    std::fill(nboun + static_cast<std::ptrdiff_t>(i - 1) * 6,
              nboun + static_cast<std::ptrdiff_t>(i) * 6, 0);
  }
  nel += made;
  nslots = made;
  int tied = 0;
  for (int i = 1; i <= nnp; ++i)
    if (tie_code(nboun, i) == kTiedCode) ++tied;
  nceq = 6 * tied;
}

void edge_key1(int nnp, int nel, const double* ceqdat, const std::int32_t* nboun,
               const std::int32_t* mnpc, const std::int32_t* mpmnpc, const std::int32_t* meltyp,
               const std::int32_t* mnelnp, const std::int32_t* melnp, int mxelnp, int nsup,
               std::int32_t* mexsup, int& nledg, std::int32_t* meledg, double* edge, int lpu,
               int& ierr) {
  auto fail = [&] {
    write_line(lpu, "*** ERROR IN edge_key1 ***");
    ierr = -1;
  };
  int count = 0;
  for (int i = 1; i <= nnp; ++i) {
    if (tie_code(nboun, i) != kSuperCode) continue;
    if (count == nsup) return fail();
    mexsup[count++] = i;
  }
  if (count != nsup) return fail();
  auto on_end_beam = [&](int n) {
    const std::int32_t* row = melnp + static_cast<std::ptrdiff_t>(n - 1) * mxelnp;
    for (int k = 0; k < mnelnp[n - 1]; ++k)
      if (meltyp[row[k] - 1] == kEndBeamType) return true;
    return false;
  };
  nledg = 0;
  for (int e = 1; e <= nel; ++e) {
    if (meltyp[e - 1] == kEndBeamType) continue;
    const int first = mpmnpc[e - 1], last = mpmnpc[e] - 1;
    bool is_edge = false;
    for (int p = first; p <= last && !is_edge; ++p) {
      const int n = mnpc[p - 1];
      is_edge = tie_code(nboun, n) == kTiedCode || on_end_beam(n);
    }
    if (!is_edge) continue;
    ++nledg;
    meledg[nledg - 1] = e;
    double* rec = edge + static_cast<std::ptrdiff_t>(nledg - 1) * 12;
    std::fill(rec, rec + 12, 0.0);
    for (int p = first; p <= last && p - first < 4; ++p) {
      const int n = mnpc[p - 1];
      if (tie_code(nboun, n) != kTiedCode && !on_end_beam(n)) continue;
      const double* c = ceqdat + static_cast<std::ptrdiff_t>(n - 1) * 3;
      const std::int32_t* place = std::find(mexsup, mexsup + nsup, nint(c[0]));
      if (place == mexsup + nsup) return fail();
      double* slot = rec + 3 * (p - first);
      slot[0] = static_cast<double>(place - mexsup + 1);
      slot[1] = c[1];
      slot[2] = c[2];
    }
  }
}

}  // namespace zanto
