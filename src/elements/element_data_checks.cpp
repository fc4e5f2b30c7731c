// Element data checks of the model input (see element_data_checks.h).
#include "elements/element_data_checks.h"

#include <cmath>
#include <string_view>

#include "base/views.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "elements/element_types.h"
#include "model/element_checks.h"
#include "model/element_geometry.h"
#include "model/element_systems.h"
#include "model/model_data_checks.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr int kBeam = 15;

// The arrays the element checks read, found by name; ok false when one is
// missing (the look-up has reported it).
struct ElementArrays {
  std::int32_t *melex, *meltyp, *melgeo, *melmat, *mgetyp, *matyp, *melecc, *mpmnpc, *mnpc,
      *melloc, *mstru, *last;
  double *ecc, *tcoord, *tmapa;
  int mxmapr = 0, nel = 0, nma = 0, nge = 0;
  bool ok = false;

  ElementArrays(std::int32_t* iwa, double* rwa, std::string_view last_name, int lpu) {
    std::int32_t st = 0;
    auto ia = [&](std::string_view name) { return int_array_at(iwa, name, lpu, st); };
    auto ra = [&](std::string_view name) { return real_array_at(iwa, rwa, name, lpu, st); };
    melex = ia("MELEX");
    meltyp = ia("MELTYP");
    melgeo = ia("MELGEO");
    melmat = ia("MELMAT");
    mgetyp = ia("MGETYP");
    matyp = ia("MATYP");
    melecc = ia("MELECC");
    ecc = ra("ECC");
    tcoord = ra("TCOORD");
    mpmnpc = ia("MPMNPC");
    mnpc = ia("MNPC");
    melloc = ia("MELLOC");
    tmapa = ra("TMAPA");
    mstru = ia("MSTRU");
    last = ia(last_name);
    if (st != 0 || mstru == nullptr) return;
    int pe = 0;
    mxmapr = GTSTRU(mstru, "MXMAPR", lpu, pe);
    nel = GTSTRU(mstru, "NEL", lpu, pe);
    nma = ARSIZE(iwa, "MATYP", lpu, st);
    nge = ARSIZE(iwa, "MGETYP", lpu, st);
    ok = st == 0 && pe == 0;
  }
};

}  // namespace

void CHKELM(std::int32_t* iwa, double* rwa, int n, int ntrans, int lpu, int& ierr) {
  ElementArrays a(iwa, rwa, "MELFIX", lpu);
  if (!a.ok) {
    ierr = -1;
    return;
  }
  auto fault = [&](std::string_view message, int e, int option) {
    ERRELM("CHKELM", message, iwa, rwa, e, option, lpu);
    ierr = -1;
  };
  for (int i = 1; i <= n; ++i)
    if (a.melex[i - 1] == 0) return fault("*Illegal external element number*", i, 0);
  int count = 0, value = 0, ipos = 0, occ = 0;
  CHKOCC(a.melex, n, 1, count, value, ipos, -lpu, occ);
  if (occ != 0) return fault(" Multiple occurence of ext. elem. number", ipos, 100);

  // Eccentricities too small to be one are none.
  const double tiny = sp(1.0e-20);
  const int nends = a.mpmnpc[n] - 1;
  for (int p = 1; p <= nends; ++p) {
    const int e = a.melecc[p - 1];
    if (e <= 0) continue;
    const double* off = a.ecc + 9 * (e - 1);
    if (std::fabs(off[0]) < tiny && std::fabs(off[1]) < tiny && std::fabs(off[2]) < tiny)
      a.melecc[p - 1] = 0;
  }
  HINECC(n, a.mpmnpc, a.meltyp, a.melecc, a.last, a.melex, lpu);

  for (int i = 1; i <= n; ++i) {
    const int t = a.meltyp[i - 1];
    if (XELCLS(t) == 0) continue;
    const int m = a.melmat[i - 1];
    // A material number beyond the materials names none either.
    if (m < 1 || m > a.nma) return fault(" Illegal material definition", i, 100);
    const int k = a.matyp[m - 1];
    const int g = a.melgeo[i - 1];
    const int gt = g >= 1 && g <= a.nge ? a.mgetyp[g - 1] : 0;
    const int loc = a.melloc[i - 1];
    auto length = [&](double& len) {
      int st = 0;
      ELMLEN(i, len, a.mnpc, a.mpmnpc, a.meltyp, a.melecc, a.tcoord, a.ecc, 9, lpu, st);
      if (st != 0) ierr = -1;
      return st == 0;
    };
    const std::string_view bad_loc = " Illegal local coordinate definition";
    switch (t) {
      case kBeam: {
        if (k == 15 || k == 18 || k == 23 || k == 26) break;
        double len = 0.0;
        if (k == 3) {
          if (loc < 0) return fault(bad_loc, i, 100);
          if (!length(len)) return;
          if (len < tiny) return fault(" 2 nod. N.L. spring has zero length", i, 100);
          break;
        }
        if (k != 1 && k != 10 && k != 12 && k != 13)
          return fault(" Illegal material type for beam element", i, 100);
        if (loc < 0) return fault(bad_loc, i, 100);
        if (g < 1 || g > a.nge) return fault(" Illegal geometry definition", i, 100);
        if (gt < 1 || gt > 21) return fault(" Illegal geometry type for beam element", i, 100);
        if (!length(len)) return;
        if (len < tiny) return fault(" Beam element has zero length", i, 100);
        int st = 0;
        const double dist = MSC_0079(i, a.mnpc, a.mpmnpc, a.tcoord, lpu, st);
        if (st != 0) {
          ierr = -1;
          return;
        }
        if (dist < tiny) {
          const Edit warning = Edit("   *** WARNING ***. Element")
                                   .i(a.melex[i - 1], 12)
                                   .a(" has zero distance between nodes");
          unit_write_line(kUnitTerminalOut, warning);
          unit_write_line(lpu, warning);
        }
        break;
      }
      case 49:
        if (k != 3 && k != 23 && k != 26) return fault(" Illegal Material Type", i, 100);
        break;
      case 18:
        if (k == 15 || k == 28) break;
        if (k != 3 && k != 8 && k != 9 && k != 5)
          return fault(" Ill. material type for spring to ground", i, 100);
        if (loc < 0 || loc > ntrans) return fault(bad_loc, i, 100);
        break;
      case 9:
        if (k != 1) return fault(" Illegal material type for plate element", i, 100);
        if (gt != 10) return fault(" Illegal geo-type for plate element", i, 100);
        if (loc < 0) return fault(bad_loc, i, 100);
        break;
      case 70: {
        if (k != 7) return fault(" Illegal material type , gen. matrix ele", i, 100);
        const int nnod = a.mpmnpc[i] - a.mpmnpc[i - 1];
        const int given = static_cast<int>(a.tmapa[static_cast<std::ptrdiff_t>(m - 1) * a.mxmapr]);
        if (nnod != given) return fault(" NNOD on AMATRIX card mismatches GELMNT1", i, 100);
        break;
      }
      case 24:
      case 25:
        if (k != 1 && k != 10 && k != 22)
          return fault(" Illegal material type for shell element", i, 100);
        if (gt != 10 && gt != 18) return fault(" Illegal geo-type for shell element", i, 100);
        if (loc < 0) return fault(bad_loc, i, 100);
        break;
      case 241:
        if (k != 11) return fault(" Illegal material type for line spring", i, 100);
        if (gt != 12) return fault(" Illegal geo-type for line spring", i, 100);
        break;
      case 112:
        if (k != 17) return fault(" Unknown element type", i, 100);
        break;
      case 120:
        if (k != 20) return fault(" Unknown element type", i, 100);
        break;
      case 485:
      case 497: break;
      default: return fault(" Unknown element type", i, 100);
    }
  }
}

void ChkElm3(std::int32_t* iwa, double* rwa, int lpu, int& ierr) {
  ElementArrays a(iwa, rwa, "MELMOD", lpu);
  if (!a.ok) {
    unit_write_line(lpu, "*** ERROR IN ChkElm3      ***");
    ierr = -1;
    return;
  }
  bool bad = false;
  for (int i = 1; i <= a.nel; ++i) {
    const int t = a.meltyp[i - 1];
    if (t != 9 && t != 24) continue;
    int st = 0;
    MSC_0060(i, a.mnpc, a.mpmnpc, a.tcoord, lpu, st);
    if (st >= 0) continue;
    ERRELM("CHKEL3", " Illegal Shaped Quad                    ", iwa, rwa, i, 100, lpu);
    bad = true;
  }
  if (!bad) return;
  unit_write_line(lpu, "*** ERROR IN ChkElm3      ***");
  ierr = -1;
}

void ChkElm2(std::int32_t* iwa, double* rwa, int lpu, int& ierr) {
  ElementArrays a(iwa, rwa, "MELMOD", lpu);
  if (!a.ok) {
    unit_write_line(lpu, "*** ERROR IN ChkElm2      ***");
    ierr = -1;
    return;
  }
  auto fault = [&](std::string_view message, int e) {
    ERRELM("CHKEL2", message, iwa, rwa, e, 100, lpu);
    ierr = -1;
  };
  int count = 0, value = 0, ipos = 0, occ = 0;
  CHKOCC(a.melex, a.nel, 1, count, value, ipos, -lpu, occ);
  if (occ != 0) return fault(" Multiple occurence of ext. elem. number", ipos);
  for (int i = 1; i <= a.nel; ++i) {
    const int t = a.meltyp[i - 1];
    const int m = a.melmat[i - 1];
    if (XELCLS(t) == 0 || m < 1 || m > a.nma) continue;
    const int k = a.matyp[m - 1];
    if (t == kBeam && a.last[i - 1] == 0 && k != 1 && k != 3)
      return fault(" Illegal material type for beam element ", i);
  }
  int st = 0;
  ChkElm3(iwa, rwa, lpu, st);
  if (st != 0) {
    unit_write_line(lpu, "*** ERROR IN ChkElm2      ***");
    ierr = -1;
  }
}

}  // namespace zanto
