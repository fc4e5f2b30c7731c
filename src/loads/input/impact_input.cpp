// Impact input (see impact_input.h).
#include "loads/input/impact_input.h"

#include <cmath>
#include <string>
#include <string_view>

#include "base/message_store.h"
#include "data/pointer_lists.h"
#include "input/input_record_store.h"
#include "input/record_places.h"
#include "input/record_processing.h"
#include "loads/accidental/surface_impact_input.h"
#include "model/element_geometry.h"
#include "numerics/dense_primitives.h"

namespace zanto {

namespace {

constexpr int kImpactInputBeam = 15;
constexpr int kGeneratedBase = 9900000;
constexpr double kShipStiffness = 3947.835271177367;

int occurrences(std::string_view keyword, const std::int32_t* nocc) {
  const int slot = keyword_slot(keyword);
  return slot >= 1 ? nocc[slot - 1] : 0;
}

}  // namespace

void DSHSPR(double* column, int option, double m, int, int&) {
  if (option != 1) return;
  const double b = 100.0 * kShipStiffness * m;
  column[0] = 2.0;
  column[7] = 2.0;
  column[8] = -b;
  column[9] = -100.0;
  column[10] = b;
  column[11] = 100.0;
}

void PRODSH(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
            const std::int32_t* nocc, int& nel, int& nnp, int& nma, std::int32_t* melex,
            std::int32_t* mnpc, std::int32_t* mpmnpc, std::int32_t* melmat, std::int32_t* melgeo,
            std::int32_t* meltyp, std::int32_t* melecc, std::int32_t* melloc,
            std::int32_t* mnpex, int mxmapr, std::int32_t* matyp, std::int32_t* mexmat,
            int& nmass, std::int32_t* mpmass, const double* tcrgeo, int mxgepr,
            const std::int32_t* mgetyp, double* tcoord, double* tmapa, double* timpct,
            const double* ecc, int nldcs, const std::int32_t* mexloa, int mxsrfimp,
            std::int32_t* msurfimp, double* tsurfimp, int nnploa, double* nodal_loads,
            double* zloc, double* tnmass, int lpu, int& ierr) {
  RecordPlaceOnError place(lpu, ierr);
  auto head = [&] {
    say(lpu, "*** ERROR IN PRODSH ***");
    ierr = -1;
  };
  auto fail = [&](std::string_view key, std::string_view detail) {
    head();
    say(lpu, quote_read_line(key));
    say(lpu, detail);
  };
  const bool dynimpct = occurrences("DYNIMPCT", nocc) > 0;
  if (occurrences("SURFIMP", nocc) > 0) {
    int st = 0;
    Pro_SurfImp(rwa, ifirst, ilast, nnp, nel, nma, mnpex, melex, mnpc, mpmnpc, meltyp, melgeo,
                melmat, melecc, melloc, tcoord, ecc, mgetyp, tcrgeo, mxgepr, matyp, mexmat, tmapa,
                mxmapr, nldcs, mexloa, nnploa, nodal_loads, zloc, mxsrfimp, msurfimp, tsurfimp, lpu,
                st);
    if (st != 0) return head();
    if (dynimpct) fail("SURFIMP", "   Cannot be combined with DYNIMPCT.   ");
    return;
  }
  if (!dynimpct) return;
  constexpr std::string_view kKey = "DYNIMPCT";
  if (occurrences("DYNAMIC", nocc) == 0 && occurrences("CDYNAMIC", nocc) == 0) {
    fail(kKey, "   *CDYNAMIC*       or");
    say(lpu, "   *DYNAMIC*  has to be defined !!!");
    return;
  }
  if (occurrences("BIMPACT", nocc) > 0) return fail(kKey, "   *BIMPACT* is not allowed !!");

  auto new_node = [&](const double* x) {
    ++nnp;
    mnpex[nnp - 1] = kGeneratedBase + nnp;
    for (int c = 0; c < 3; ++c) tcoord[3 * (nnp - 1) + c] = x[c];
    return nnp;
  };
  // A new two-node element of type 15 from node a to node b.
  auto new_element = [&](int a, int b, int mat, int geo, int loc, int ecc2) {
    ++nel;
    const int p = mpmnpc[nel - 1];
    mnpc[p - 1] = a;
    mnpc[p] = b;
    melecc[p - 1] = 0;
    melecc[p] = ecc2;
    mpmnpc[nel] = p + 2;
    melex[nel - 1] = kGeneratedBase + nel;
    meltyp[nel - 1] = kImpactInputBeam;
    melmat[nel - 1] = mat;
    melgeo[nel - 1] = geo;
    melloc[nel - 1] = loc;
    return nel;
  };
  auto new_material = [&](int type) {
    ++nma;
    mexmat[nma - 1] = -nma;
    matyp[nma - 1] = type;
    double* col = tmapa + static_cast<std::ptrdiff_t>(nma - 1) * mxmapr;
    for (int w = 0; w < mxmapr; ++w) col[w] = 0.0;
    return nma;
  };
  // A known material of one of the two types; 0 with the report otherwise.
  auto material = [&](int ext, int type1, int type2, std::string_view unknown,
                      std::string_view wrong) {
    const int m = IPOSIN(ext, mexmat, nma);
    if (m == 0) {
      fail(kKey, int_line(unknown, ext));
      return 0;
    }
    if (matyp[m - 1] != type1 && matyp[m - 1] != type2) {
      fail(kKey, int_line(wrong, ext));
      return 0;
    }
    return m;
  };

  for (InputRecord r : records_of(keyword_slot(kKey), ifirst, ilast, rwa)) {
    place.at(r.pos);
    const int n = r.n();
    if (n < 8) return fail(kKey, "   Too few parameters specified");
    if (n > 15)
      return fail(kKey, int_line("   Too many additional spring charact.: ", n - 10));
    const int lc = r.iv(1);
    if (lc < 1) return fail(kKey, int_line("   Illegal loadcase number     : ", lc));
    const int k = IPOSIN(lc, mexloa, nldcs);
    if (k == 0) return fail(kKey, int_line("   Nonexistent                 : ", lc));
    const int ext = r.iv(2);
    const int e = ext >= 1 ? IPOSIN(ext, melex, nel) : 0;
    if (e == 0) return fail(kKey, int_line("   Illegal external elem number: ", ext));
    const int position = r.iv(3);
    const double v4 = r.v(4), m = r.v(5);
    double d[3] = {r.v(6), r.v(7), r.v(8)};
    const int v9 = n >= 9 ? r.iv(9) : 0;
    int given = 0;
    if (v9 > 0) {
      given = material(v9, 23, 2, "   Illegal spring charact. number",
                       "   Illegal spring charact. type  ");
      if (given == 0) return;
    }
    const double v10 = n >= 10 ? r.v(10) : 9999.0;
    if (std::fabs(d[0]) + std::fabs(d[1]) + std::fabs(d[2]) > 1.0e-10) {
      std::int32_t st = 0;
      NRMVEC(d, 3, 1, st);
      if (st != 0) return head();
    }
    double x[6];
    int st = 0;
    ELMCOO(e, x, mnpc, mpmnpc, meltyp, melecc, tcoord, ecc, 9, lpu, st);
    if (st != 0) return head();
    const int g = melgeo[e - 1];
    const double s = g >= 1 && mgetyp[g - 1] == 1
                         ? 2.0 * tcrgeo[static_cast<std::ptrdiff_t>(g - 1) * mxgepr + 1]
                         : DIST2P(x, x + 3);
    const int p = mpmnpc[e - 1];
    int struck = 0;
    if (position == 1) {
      struck = mnpc[p - 1];
    } else if (position == 2) {
      struck = mnpc[p];
    } else if (position == 3) {
      if (meltyp[e - 1] != kImpactInputBeam) return head();
      const double mid[3] = {(x[0] + x[3]) / 2, (x[1] + x[4]) / 2, (x[2] + x[5]) / 2};
      struck = new_node(mid);
      const int far = mnpc[p];
      // The far half keeps the member's end-2 eccentricity, so the member's
      // far end stays where it was.
      const int far_ecc = melecc[p];
      mnpc[p] = struck;
      melecc[p] = 0;
      new_element(struck, far, melmat[e - 1], melgeo[e - 1], melloc[e - 1], far_ecc);
    } else {
      return fail(kKey, int_line("   Illegal elemnt position     : ", position));
    }

    int ship = struck;
    if (v9 >= 0) {
      const double* xs = tcoord + 3 * (struck - 1);
      const double at[3] = {xs[0] - s * d[0], xs[1] - s * d[1], xs[2] - s * d[2]};
      ship = new_node(at);
      const int spring = new_material(3);
      const bool own = given >= 1 && matyp[given - 1] == 23;
      new_element(struck, ship, own ? given : spring, 0, 0, 0);
      int main = given;
      if (v9 == 0) {
        main = new_material(2);
        int ds = 0;
        DSHSPR(tmapa + static_cast<std::ptrdiff_t>(main - 1) * mxmapr, 1, m, lpu, ds);
      }
      int chars[6] = {main, main, main, main, main, main};
      for (int j = 11; j <= n; ++j) {
        const int id = r.iv(j);
        if (id <= 0) {
          chars[j - 10] = 0;
          continue;
        }
        const int a = material(id, 2, 2, "   Illegal additional spring charact. number",
                               "   Illegal additional spring charact. type  ");
        if (a == 0) return;
        chars[j - 10] = a;
      }
      double* col = tmapa + static_cast<std::ptrdiff_t>(spring - 1) * mxmapr;
      for (int w = 0; w < 6; ++w) col[w] = own ? 0.0 : chars[w];
      col[10] = 1.0;
    }
    double* t = timpct + 7 * (k - 1);
    t[0] = ship;
    t[1] = v4;
    t[2] = m;
    t[3] = d[0];
    t[4] = d[1];
    t[5] = d[2];
    t[6] = -v10;
    mpmass[nmass++] = ship;
    tnmass[6 * (ship - 1)] = 0.001;
  }
}

int SIMNOD(int e, const std::int32_t* mnpc, const std::int32_t* mpmnpc, int mxsrfimp,
           const std::int32_t* msurfimp) {
  const std::int32_t* w = msurfimp + static_cast<std::ptrdiff_t>(e - 1) * mxsrfimp;
  if (w[0] <= 0) return 0;
  return mnpc[mpmnpc[e - 1] - 1 + w[1] - 1];
}

void SurfImp_Chk01(int nshell, int njoint, int nel, const std::int32_t* mchelm,
                   const std::int32_t* mjntda, const std::int32_t* melex,
                   const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                   const std::int32_t* mnpex, int mxsrfimp, const std::int32_t* msurfimp,
                   const std::int32_t* nboun, const std::int32_t* mimpct, int nldcs, int msgu,
                   int& ierr) {
  auto conflict = [&](std::string_view what, std::string_view item, int number) {
    const std::string text = "*** ERROR in SurfImp_Chk01 ***\n" + std::string(what) + "\n" +
                             Edit(item).i(number, 8).str();
    MSGSTO(msgu, -1, text, "Store");
    ierr = -1;
  };
  for (int e = 1; e <= nel; ++e) {
    if (msurfimp[static_cast<std::ptrdiff_t>(e - 1) * mxsrfimp] <= 0) continue;
    const int node = SIMNOD(e, mnpc, mpmnpc, mxsrfimp, msurfimp);
    if (node < 1) continue;
    const char* what = nullptr;
    for (int c = 0; c < 6; ++c)
      if (nboun[6 * (node - 1) + c] == 3) what = "  Surfimp and BLINDP2 conflict.   ";
    if (what == nullptr && IPOSIN(node, mchelm, nshell) != 0)
      what = "  Surfimp and SHELL conflict.   ";
    if (what == nullptr && IPOSIN(node, mjntda, njoint) != 0)
      what = "  Surfimp and CHJOINT conflict.   ";
    if (what != nullptr) return conflict(what, "  Occured for Node         : ", mnpex[node - 1]);
  }
  for (int k = 1; k <= nldcs; ++k) {
    const int e = mimpct[3 * k];  // record 0 leads; load case k has record k
    if (e <= 0) continue;
    if (Nod_ElmCount(e, mnpc, mpmnpc, nboun, 3) > 0)
      return conflict("  BIMPACT and BLINDP2 conflict.   ", "  Occured for Elem         : ",
                      melex[e - 1]);
  }
}

void Pro_BImpData(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                  int nel, const std::int32_t* melex, double* boimpdat, int lpu, int& ierr) {
  const int slot = keyword_slot("BIMPDATA");
  if (slot < 1) {
    say(lpu, "*** ERROR IN Pro_BImpData  ***");
    ierr = -1;
    return;
  }
  const InputRecord r = records_of(slot, ifirst, ilast, rwa).first();
  if (r.pos == 0 || r.iv(1) != 1) return;
  auto fail = [&](std::string_view detail, int value) {
    say(lpu, "*** ERROR IN Pro_BImpData  ***");
    say(lpu, quote_read_line("BIMPDATA"));
    say(lpu, int_line(detail, value));
    ierr = -1;
  };
  const int n = r.n();
  if (n < 3) return fail("   Too few parameters specified          : ", n - 1);
  boimpdat[0] = n + 1;
  boimpdat[1] = 1.0;
  boimpdat[2] = r.v(2);
  for (int k = 3; k <= n; ++k) {
    const int ext = r.iv(k);
    const int e = ext >= 1 ? IPOSIN(ext, melex, nel) : 0;
    if (e == 0) return fail("   Illegal external element number       : ", ext);
    boimpdat[k] = e;
  }
}

}  // namespace zanto
