// Beam refinement zones (see refinement_zones.h).
#include "formats/qaf/refinement_zones.h"

#include <cmath>
#include <string>

#include "base/message_store.h"
#include "input/identifier_lists.h"
#include "input/keyword_records.h"
#include "input/record_places.h"
#include "model/element_geometry.h"
#include "model/meshes/imperfection_offsets.h"
#include "model/plane_axes.h"
#include "model/record_reports.h"
#include "numerics/dense_primitives.h"
#include "platform/edit.h"

namespace zanto {

namespace {

void rezone_head(int lpu) {
  write_line(lpu, "");
  write_line(lpu, "");
  write_line(lpu, " * ERROR   IN ROUTINE REZONE *");
}

// Repeated node and element identifiers.
bool unique_numbers(std::int32_t* mnpex, int nnp, std::int32_t* melex, int nel, int lpu,
                    int& ierr) {
  int e = 0;
  NUMOCC(mnpex, nnp, 1, lpu, e);
  if (e != 0) {
    rezone_head(lpu);
    write_line(lpu, "");
    write_line(lpu, "");
    write_line(lpu, " * Multiple occurence of external node number *");
    --ierr;
    return false;
  }
  NUMOCC(melex, nel, 1, lpu, e);
  if (e != 0) {
    rezone_head(lpu);
    write_line(lpu, "");
    write_line(lpu, "");
    write_line(lpu, " * Multiple occurence of external element number *");
    --ierr;
    return false;
  }
  return true;
}

}  // namespace

void QAFZON(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nel,
            std::int32_t* meldiv, const std::int32_t* melex, int& offset, int lpu, int& ierr) {
  RecordPlaceOnError place(lpu, ierr);
  if (nel > 0) SETIVA(meldiv, nel, 1, 1);
  offset = 0;
  const int slot = qaf_slot("REFINE");
  if (slot < 1) {
    qaf_error_head(lpu, "QAFZON");
    ierr = -1;
    return;
  }
  for (KeywordRecords rec(slot, ifirst, ilast, rwa); rec.next();) {
    place.at(rec.pos());
    const int n = rec.n();
    const std::int32_t m = rec.ir(1);
    if (m == -987) {
      offset = rec.ir(2);
      continue;
    }
    if (n <= 1) {
      if (nel > 0) SETIVA(meldiv, nel, 1, m);
      continue;
    }
    for (int f = 2; f <= n; ++f) {
      const std::int32_t id = rec.ir(f);
      const int i = id >= 1 ? qaf_find(id, melex, nel) : 0;
      if (i < 1) {
        qaf_error_head(lpu, "QAFZON");
        qaf_record_line(lpu, "REFINE");
        qaf_reason(lpu, id < 1 ? "   Illegal element ID number    : "
                               : "   Nonexisting element ID       : ",
                   id);
        ierr = -1;
        return;
      }
      meldiv[i - 1] = m;
    }
  }
}

double CLPLIN(double x, double a, double b) {
  if (x <= 0.0) return a;
  if (x >= 1.0) return b;
  return a + x * (b - a);
}

void IMPCO2(int type, double amp, double len, double xi, double& w, int lpu, int& ierr) {
  constexpr double pi = 3.14159;
  const double a = amp;
  switch (type) {
    case 0: w = a * len * std::sin(pi * xi); return;
    case 1: w = a * len * (std::sin(pi * xi) - std::sin(2 * pi * xi)); return;
    case 2: w = a * len * (std::sin(pi * xi) + std::sin(2 * pi * xi)); return;
    case 10:
    case 11: {
      const double r = a < len / 2 ? 0.501 * len : a;
      const double h = std::sqrt(r * r - (len / 2) * (len / 2));
      double x = xi * len - len / 2;
      if (type == 11) {
        const double phi0 = std::asin(len / (2 * r));
        x = r * std::sin(2 * phi0 * xi - phi0);
      }
      w = std::sqrt(r * r - x * x) - h;
      return;
    }
    default:
      w = 0.0;
      write_line(lpu, "");
      write_line(lpu, "  *** ERROR IN IMPCO2 ***");
      ierr = -1;
  }
}

double IMPAMP(int type, double amp, double len, double s1, double s2, double plen, int lpu,
              int& ierr) {
  const double sm = (s1 + s2) / 2;
  double w1 = 0, w2 = 0, wm = 0;
  int e = 0;
  IMPCO2(type, amp, len, s1 / len, w1, lpu, e);
  IMPCO2(type, amp, len, s2 / len, w2, lpu, e);
  IMPCO2(type, amp, len, sm / len, wm, lpu, e);
  if (e != 0) {
    write_line(lpu, "");
    write_line(lpu, "  *** ERROR IN IMPAMP ***");
    ierr = -1;
    return 0.0;
  }
  return (wm - (w1 + (sm - s1) * (w2 - w1) / (s2 - s1))) / plen;
}

void REZONE(int& nnp, int& nel, int mxelnp, std::int32_t* mparnt, std::int32_t* mnpc,
            std::int32_t* mpmnpc, std::int32_t* meltyp, const std::int32_t* melloc,
            std::int32_t* melecc, std::int32_t* melimp, std::int32_t* melex, std::int32_t* mnpex,
            std::int32_t* mnelnp, std::int32_t* melnp, const std::int32_t* meldiv,
            const double* zloc, double* tcoord, const double* ecc, int nwecc, int nelzon,
            int nnpzon, std::int32_t* mimpty, double* timper, int iaddex, std::int32_t* meximp,
            int& nimpg, int offset, int lpu, int& ierr) {
  const int nel0 = nel, nnp0 = nnp;
  SETIVA(mparnt, nel0 + nelzon, 1, 0);
  if (nimpg > 0) {
    const int free = qaf_find(0, meximp, nimpg);
    nimpg = free > 0 ? free - 1 : nimpg;
  }
  if (!unique_numbers(mnpex, nnp, melex, nel, lpu, ierr)) return;
  int new_nodes = 0, new_elems = 0;
  auto elnp = [&](int node, int slot) -> std::int32_t& {
    return melnp[static_cast<std::ptrdiff_t>(node - 1) * mxelnp + slot - 1];
  };
  for (int i = 1; i <= nel0; ++i) {
    const int m = meldiv[i - 1];
    if (meltyp[i - 1] != 15 || m <= 1) continue;
    double x[6];
    int e = 0;
    COOELM(i, x, mnpc, mpmnpc, melecc, tcoord, ecc, nwecc, 2, lpu, e);
    double len = 0.0;
    BEAMLN(i, len, mnpc, mpmnpc, meltyp, melecc, tcoord, ecc, nwecc, lpu, e);
    if (e != 0 || len < 1e-5) {
      write_line(lpu, Edit("ZERO ELEMENT LENGTH FOR ELEMENT ").i(i, 10).i(melex[i - 1], 10).str());
      --ierr;
      return;
    }
    double ref[3] = {x[0], x[1], x[2]};
    if (melloc[i - 1] > 0) {
      for (int c = 0; c < 3; ++c) ref[c] += zloc[3 * (melloc[i - 1] - 1) + c];
    } else if (std::fabs(x[3] - x[0]) < 1e-10 && std::fabs(x[4] - x[1]) < 1e-10) {
      ref[1] += 1.0;
    } else {
      ref[2] += 1.0;
    }
    double t[9];
    NODTRA(x, x + 3, ref, t, 0, lpu, e);
    if (e != 0) {
      rezone_head(lpu);
      --ierr;
      return;
    }
    const int p = mpmnpc[i - 1];
    const std::int32_t node2 = mnpc[p], ecc2 = melecc[p];
    const std::int32_t g = melimp[i - 1];
    const double plen = len / m;
    int prev = 0;  // node N(k-1)
    for (int k = 1; k <= m; ++k) {
      int elem = i;
      if (k > 1) {
        if (nel + 1 > nel0 + nelzon) {
          rezone_head(lpu);
          write_line(lpu, " * Wrong number of generated elements  *");
          --ierr;
          return;
        }
        elem = ++nel;
        ++new_elems;
        const int q = mpmnpc[elem - 1];
        mpmnpc[elem] = q + 2;
        mnpc[q - 1] = prev;
        mnpc[q] = k < m ? nnp + 1 : node2;
        melecc[q - 1] = 0;
        melecc[q] = k < m ? 0 : ecc2;
        meltyp[elem - 1] = meltyp[i - 1];
        mparnt[elem - 1] = i;
        melex[elem - 1] = offset >= 1 ? offset + new_elems : melex[i - 1] * 100 + iaddex + k;
        melimp[elem - 1] = 0;
        if (k == m) {
          for (int s = 1; s <= mnelnp[node2 - 1] && s <= mxelnp; ++s)
            if (elnp(node2, s) == i) elnp(node2, s) = elem;
        }
      }
      if (k < m) {
        if (nnp + 1 > nnp0 + nnpzon) {
          rezone_head(lpu);
          write_line(lpu, " * Wrong number of generated nodes     *");
          --ierr;
          return;
        }
        const int nk = ++nnp;
        ++new_nodes;
        mnpex[nk - 1] = offset >= 1 ? offset + new_nodes : melex[i - 1] * 100 + iaddex + k;
        const double r = static_cast<double>(k) / m;
        double* xn = tcoord + 3 * (nk - 1);
        for (int c = 0; c < 3; ++c) xn[c] = (1 - r) * x[c] + r * x[3 + c];
        if (g > 0) {
          IMPCOO(mimpty[g - 1], timper[5 * (g - 1)], timper[5 * (g - 1) + 1], len, r, xn, t, lpu,
                 e);
          if (e != 0) {
            rezone_head(lpu);
            --ierr;
            return;
          }
        }
        mnelnp[nk - 1] = 2;
        for (int s = 1; s <= mxelnp; ++s) elnp(nk, s) = 0;
        elnp(nk, 1) = elem;
        elnp(nk, 2) = nel + 1;
        if (k == 1) {
          mnpc[p] = nk;
          melecc[p] = 0;
        }
        prev = nk;
      }
      if (g > 0) {
        if (mimpty[g - 1] < 3) {
          const int gn = ++nimpg;
          mimpty[gn - 1] = 0;
          const double amp = IMPAMP(mimpty[g - 1], timper[5 * (g - 1) + 1], len, (k - 1) * plen,
                                    k * plen, plen, lpu, e);
          if (e != 0) {
            rezone_head(lpu);
            --ierr;
            return;
          }
          const double vals[5] = {-timper[5 * (g - 1)], amp, 0.001, 0.001, 0.001};
          for (int c = 0; c < 5; ++c) timper[5 * (gn - 1) + c] = vals[c];
          meximp[gn - 1] = offset >= 1 ? offset + new_elems : meximp[g - 1] * 100 + iaddex + k;
          melimp[elem - 1] = gn;
        } else {
          melimp[elem - 1] = 0;
        }
      }
    }
  }
  for (int i = 1; i <= nel; ++i) {
    if (meltyp[i - 1] != 15) continue;
    double len = 0.0;
    int e = 0;
    BEAMLN(i, len, mnpc, mpmnpc, meltyp, melecc, tcoord, ecc, nwecc, lpu, e);
    if (e != 0 || len < 1e-5) {
      write_line(lpu, Edit("Zero element length for element ").i(i, 10).i(melex[i - 1], 10).str());
      --ierr;
      return;
    }
  }
  unique_numbers(mnpex, nnp, melex, nel, lpu, ierr);
}

void MAPRLS(int nel, const std::int32_t* mparnt, double* array, int m) {
  for (int k = nel; k >= 1; --k) {
    const int p = mparnt[k - 1];
    if (p == 0) continue;
    for (int c = 0; c < m; ++c) array[static_cast<std::ptrdiff_t>(k - 1) * m + c] =
        array[static_cast<std::ptrdiff_t>(p - 1) * m + c];
  }
}

void ZONCPY(int nel, int nldcs, const std::int32_t* mparnt, double* disloa, int nelloa) {
  for (int c = 1; c <= nldcs; ++c) {
    double* d = disloa + static_cast<std::ptrdiff_t>(6) * nelloa * (c - 1);
    for (int k = 1; k <= nel; ++k) {
      const int p = mparnt[k - 1];
      if (p == 0) continue;
      for (int v = 0; v < 6; ++v) d[6 * (k - 1) + v] = d[6 * (p - 1) + v];
    }
  }
}

void LOA_0114(const double* pend, const double* pload, int n, const std::int32_t* list,
              const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* tcoord,
              double* disloa, const std::int32_t* melecc, int nwecc, const double* ecc, int add,
              int lpu, int& ierr) {
  auto fail = [&] {
    std::string text = "*** ERROR IN LOA_0114 ***";
    MSGSTO(lpu, -1, text, "Store");
    ierr = -1;
  };
  const double lp = DIST2P(pend, pend + 3);
  if (lp < 1e-30) return fail();
  for (int j = 0; j < n; ++j) {
    const int k = list[j];
    double x[6];
    int e = 0;
    COOELM(k, x, mnpc, mpmnpc, melecc, tcoord, ecc, nwecc, 2, lpu, e);
    if (e != 0) return fail();
    const double xa = DIST2P(x, pend) / lp, xb = DIST2P(x + 3, pend) / lp;
    double* d = disloa + 6 * (k - 1);
    for (int c = 0; c < 3; ++c) {
      const double v1 = CLPLIN(xa, pload[c], pload[3 + c]);
      const double v2 = CLPLIN(xb, pload[c], pload[3 + c]);
      d[c] = add == 1 ? d[c] + v1 : v1;
      d[3 + c] = add == 1 ? d[3 + c] + v2 : v2;
    }
  }
}

void ZonLoa2(int nel, int nldcs, const std::int32_t* mparnt, const std::int32_t* mnpc,
             const std::int32_t* mpmnpc, const double* tcoord, const std::int32_t* melecc,
             int nwecc, const double* ecc, double* disloa, const double* pend,
             std::int32_t* eflag, int nelloa, int lpu, int& ierr) {
  for (int c = 1; c <= nldcs; ++c) {
    double* d = disloa + static_cast<std::ptrdiff_t>(6) * nelloa * (c - 1);
    SETIVA(eflag, nel, 1, 0);
    int e = 0;
    for (int pass = 0; pass < 2 && e == 0; ++pass) {
      for (int k = 1; k <= nel && e == 0; ++k) {
        const int p = mparnt[k - 1];
        if (p == 0) continue;
        const std::int32_t one = pass == 0 ? k : p;
        if (pass == 1) {
          if (eflag[p - 1] != 0) continue;
          eflag[p - 1] = 1;
        }
        double load[6];
        for (int v = 0; v < 6; ++v) load[v] = d[6 * (p - 1) + v];
        LOA_0114(pend + 6 * (p - 1), load, 1, &one, mnpc, mpmnpc, tcoord, d, melecc, nwecc, ecc, 0,
                 lpu, e);
      }
    }
    if (e != 0) {
      qaf_error_head(lpu, "ZonLoa2");
      ierr = -1;
      return;
    }
  }
}

}  // namespace zanto
