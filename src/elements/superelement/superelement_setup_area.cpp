// The module's input area of a super element (see superelement_setup_area.h
// and KMB010 in superelement_module.h).
#include "elements/superelement/superelement_setup_area.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

#include "base/views.h"
#include "data/model_array_access.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "data/work_array_store.h"
#include "elements/superelement/superelement_input.h"
#include "elements/superelement/superelement_module.h"
#include "input/keyword_records.h"
#include "model/element_geometry.h"
#include "model/element_node_tables.h"
#include "model/member_axes.h"

namespace zanto {

namespace {

constexpr int kAreaStoreWords = 610;
constexpr int kAreaTitleLength = 72;
constexpr int kAreaEccWords = 9;
constexpr int kAreaSuperNodeCode = 4;
constexpr int kAreaMostLoadCases = 1000;
// Kind (value 6) of a load record of nodal loads on the mesh.
constexpr int kAreaNodalLoads = 101;
constexpr int kParentBeamType = 15;
// The surface kind of a general beam with a surface part (turned into a
// general beam by the input, not a section the module meshes).
constexpr int kAreaGeneralSurface = 6;

std::ptrdiff_t area_at(int row, int width) { return static_cast<std::ptrdiff_t>(row - 1) * width; }

// Puts integer parameters; false when one cannot be put.
bool area_put_all(std::int32_t* mstru, std::initializer_list<std::pair<std::string_view, int>> v,
             int lpu) {
  int e = 0;
  for (const auto& [name, value] : v) PTSTRU(mstru, name, value, lpu, e);
  return e == 0;
}

}  // namespace

void INIKMB(std::int32_t* mstru, std::span<std::string> header, int lpu, int& ierr) {
  int e = 0;
  const int nhdlin = GTSTRU(mstru, "NHDLIN", lpu, e);
  for (int i = 0; i < nhdlin && i < static_cast<int>(header.size()); ++i)
    header[static_cast<std::size_t>(i)].assign(kAreaTitleLength, ' ');
  const bool ok = e == 0 && area_put_all(mstru,
                                    {{"LPU", lpu},
                                     {"LTI", 5},
                                     {"LTO", 6},
                                     {"LRU1", 7},
                                     {"LRU2", 8},
                                     {"LRU3", 9},
                                     {"LUNRAF", 10},
                                     {"LFUDMS", 11},
                                     {"LPUDMP", 15},
                                     {"LPUQAF", 16},
                                     {"MXGEPR", 20},
                                     {"MXMAPR", 58},
                                     {"MXTPAR", 10},
                                     {"MXTGEO", 5},
                                     {"MXTMAT", 5},
                                     {"IADDEX", 10000},
                                     {"IMSHTY", 3}},
                                    lpu);
  if (!ok) {
    write_line(lpu, "*** ERROR IN INIKMB ***");
    --ierr;
  }
}

void KMB012(std::int32_t* mstru, int eltyp, int lpu, int& ierr) {
  const int nbeam = eltyp == kParentBeamType ? 1 : 0;
  const int nquad = eltyp == 9 ? 1 : 0;
  const int nshl4 = eltyp == 24 ? 1 : 0;
  const int nshl3 = eltyp == 25 ? 1 : 0;
  const int nodes = nbeam ? 2 : (nquad || nshl4) ? 4 : nshl3 ? 3 : 0;
  const bool ok = area_put_all(mstru,
                          {{"NNP", nodes},
                           {"NECC", nodes},
                           {"NEL", nbeam + nquad + nshl4 + nshl3},
                           {"NBEAM", nbeam},
                           {"NQUAD", nquad},
                           {"NSHL4", nshl4},
                           {"NSHL3", nshl3},
                           {"NSPRNG", 0},
                           {"NMA", 1},
                           {"NGE", 1},
                           {"NLC", 1},
                           {"NTRANS", 0},
                           {"MXELNP", 1},
                           {"NWMNPC", 4 * nquad + 2 * nbeam + 3 * nshl3 + 4 * nshl4},
                           {"NLDCS", 0},
                           {"NIMPG", 1}},
                          lpu);
  if (!ok) {
    write_line(lpu, "*** ERROR IN KMB012 ***");
    --ierr;
  }
}

void KMBMAN(std::int32_t* iw, double*, std::int32_t* mstru, int lpu, int& ierr) {
  int e = 0;
  auto get = [&](std::string_view n) { return GTSTRU(mstru, n, lpu, e); };
  const int nel = get("NEL") + get("NELZON");
  const int nnp = get("NNP") + get("NNPZON");
  const int mxelnp = get("MXELNP"), nwmnpc = get("NWMNPC"), nge = get("NGE"), nma = get("NMA");
  const int necc = get("NECC"), nldcs = get("NLDCS"), nlc = get("NLC"), ntrans = get("NTRANS");
  const int nimpg = get("NIMPG"), mxgepr = get("MXGEPR"), mxmapr = get("MXMAPR");
  const int nwiw = get("NWIW");
  if (e != 0) {
    write_line(lpu, " *** ERROR  IN   KMBMAN ******");
    ierr = -1;
    return;
  }
  struct Booking {
    std::string_view name;
    int len;
    std::string_view cls, type;
  };
  const Booking bookings[] = {
      {"MNPEX", nnp, "STRU", "IN"},        {"MNELNP", nnp, "STRU", "IN"},
      {"MELNP", nnp * mxelnp, "STRU", "IN"}, {"MELEX", nel, "STRU", "IN"},
      {"MELTYP", nel, "STRU", "IN"},       {"MELMAT", nel, "STRU", "IN"},
      {"MELLOC", nel, "STRU", "IN"},       {"MELGEO", nel, "STRU", "IN"},
      {"MNPC", nwmnpc, "STRU", "IN"},      {"MELECC", nwmnpc, "STRU", "IN"},
      {"MPMNPC", nel + 1, "STRU", "IN"},   {"MPARNT", nel, "STRU", "IN"},
      {"MELDIV", nel, "STRU", "IN"},       {"MELIMP", nel, "STRU", "IN"},
      {"MGETYP", nge, "STRU", "IN"},       {"MSUTYP", nge, "STRU", "IN"},
      {"MEXGEO", nge, "STRU", "IN"},       {"MATYP", nma, "STRU", "IN"},
      {"MEXMAT", nma, "STRU", "IN"},       {"NDTRAN", nnp, "STRU", "IN"},
      {"NBOUN", 6 * nnp, "STRU", "IN"},    {"MEXECC", necc, "STRU", "IN"},
      {"MEXLOA", nldcs, "STRU", "IN"},     {"MLOTYP", nldcs * nel, "STRU", "IN"},
      {"MEXLOC", nlc, "STRU", "IN"},       {"MEXTRA", ntrans, "STRU", "IN"},
      {"MEXIMP", nimpg, "STRU", "IN"},     {"MIMPTY", nimpg, "STRU", "IN"},
      {"MESHPR", 5 * nel, "SKIP", "IN"},   {"TCOORD", 3 * nnp, "STRU", "RE"},
      {"TNMASS", 6 * nnp, "STRU", "RE"},   {"TCRGEO", mxgepr * nge, "STRU", "RE"},
      {"TSUGEO", mxgepr * nge, "STRU", "RE"}, {"TMAPA", mxmapr * nma, "STRU", "RE"},
      {"ECC", kAreaEccWords * necc, "STRU", "RE"}, {"ZLOC", 3 * nlc, "STRU", "RE"},
      {"RNTRAN", 9 * ntrans, "STRU", "RE"}, {"TIMPER", 5 * nimpg, "STRU", "RE"},
      {"CONLOA", 6 * nnp * nldcs, "STRU", "RE"}, {"DISLOA", 6 * nldcs * nel, "STRU", "RE"},
      {"SURLOA", 6 * nldcs * nel, "STRU", "RE"}, {"VOLMLO", 3 * nldcs, "STRU", "RE"},
      {"ADMA", 3 * nel, "STRU", "RE"},
  };
  for (const Booking& b : bookings) {
    std::int32_t ptr = 0, st = 0;
    ARBOOK(iw, b.name, ptr, b.len, b.cls, b.type, lpu, st);
    if (st == 0) ARZERO(iw, b.name, lpu, st);
    if (st != 0) {
      write_line(lpu, detail_i10(" Available  space  : ", nwiw));
      ierr = -1;
      return;
    }
  }
}

void KMB_Geo2Mid(int type, double* g, int length) {
  auto w = [&](int k) -> double { return k <= length ? g[k - 1] : 0.0; };
  auto sub = [&](int k, double v) {
    if (k <= length) g[k - 1] -= v;
  };
  switch (type) {
    case 1: {
      const double t = w(3);
      sub(1, t);
      sub(2, t);
      if (w(6) > 1e-12) sub(6, (w(7) > 1e-12 && w(7) < 1.0) ? w(10) : t);
      break;
    }
    case 2:
      sub(1, (w(4) + w(6)) / 2.0);
      break;
    case 3:
      sub(1, (w(3) + w(4)) / 2.0);
      sub(5, w(2));
      break;
    case 5: {
      // An angle (flange widths left and right of the web's centre line,
      // height, flange and web thickness, centroid, shear centre): the
      // record becomes that of the angle whose outer faces are the mid-
      // planes, the flange's at half its thickness below the top face and
      // the web's on its centre line; the centroid and shear centre keep
      // their places in the section.
      if (length < 12) break;
      const double tt = w(6), tw = w(7);
      sub(5, tt / 2.0);
      sub(10, tt / 2.0);
      sub(12, tt / 2.0);
      if (w(1) > w(2)) {
        // Web at the right end: the flange ends at the web's centre line.
        g[0] = w(1) - tw / 2.0;
        g[1] = tw / 2.0;
        g[10] = g[0];
      } else {
        // Web at the left end: the section's left edge moves to the web's
        // centre line.
        const double shift = w(1);
        g[1] = w(2) - tw / 2.0;
        g[0] = tw / 2.0;
        sub(9, shift);
        g[10] = tw / 2.0;
      }
      break;
    }
    default:
      break;
  }
}

void KMB014(std::int32_t* iw, double* rw, std::int32_t* mstru, int iel,
            const std::int32_t* melmat, const double* tmapa, const std::int32_t* melgeo,
            const double* tcrgeo, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
            const std::int32_t* mnpex, const std::int32_t* melex, const std::int32_t* mgetyp,
            const double* tcoord, const std::int32_t* meltyp, const std::int32_t* mexecc,
            const double* ecc, const std::int32_t* melecc, const double* zloc,
            const std::int32_t* mexloc, const std::int32_t* melloc, const std::int32_t* melimp,
            const double* timper, const std::int32_t* mimpty, const std::int32_t* meshpr,
            const double* telsub, int mxesub, int isub, int lpu, int& ierr) {
  auto fail = [&] {
    write_line(lpu, " * ERROR   IN ROUTINE KMB014 *");
    --ierr;
  };
  int pe = 0;
  const int mxgepr = GTSTRU(mstru, "MXGEPR", lpu, pe);
  const int mxmapr = GTSTRU(mstru, "MXMAPR", lpu, pe);
  const int nel = GTSTRU(mstru, "NEL", lpu, pe);
  const int nnp = GTSTRU(mstru, "NNP", lpu, pe);
  const int necc = GTSTRU(mstru, "NECC", lpu, pe);
  if (pe != 0) return fail();
  const int first = mpmnpc[iel - 1];
  const int nodes = mpmnpc[iel] - first;
  // The input area holds one element of the parent's node count.
  if (nel < 1 || nodes != nnp || nodes > necc) return fail();
  ModelArrays a(iw, rw, lpu);
  // Material.
  const int mat = melmat[iel - 1];
  if (mat < 1) return fail();
  a.I("MEXMAT")[0] = 1;
  a.I("MATYP")[0] = 1;
  std::copy(tmapa + area_at(mat, mxmapr), tmapa + area_at(mat, mxmapr) + mxmapr, a.R("TMAPA"));
  // Section, as mid-surface dimensions.
  const int geo = melgeo[iel - 1];
  if (!a.ok() || geo < 1) return fail();
  a.I("MEXGEO")[0] = 1;
  a.I("MGETYP")[0] = mgetyp[geo - 1];
  double* g = a.R("TCRGEO");
  std::copy(tcrgeo + area_at(geo, mxgepr), tcrgeo + area_at(geo, mxgepr) + mxgepr, g);
  KMB_Geo2Mid(mgetyp[geo - 1], g, mxgepr);
  // Nodes: the parent's nodes become the super nodes.
  double* x = a.R("TCOORD");
  std::int32_t* ex = a.I("MNPEX");
  std::int32_t* nboun = a.I("NBOUN");
  if (!a.ok()) return fail();
  for (int k = 1; k <= nodes; ++k) {
    const int n = mnpc[first + k - 2];
    std::copy(tcoord + area_at(n, 3), tcoord + area_at(n, 3) + 3, x + area_at(k, 3));
    ex[k - 1] = mnpex[n - 1];
  }
  std::fill(nboun, nboun + 6 * nnp, kAreaSuperNodeCode);
  // The element and its eccentricities.
  a.I("MELEX")[0] = melex[iel - 1];
  a.I("MELTYP")[0] = meltyp[iel - 1];
  a.I("MELGEO")[0] = 1;
  a.I("MELMAT")[0] = 1;
  a.I("MELLOC")[0] = 1;
  std::int32_t* mp = a.I("MPMNPC");
  std::int32_t* lmnpc = a.I("MNPC");
  std::int32_t* lmelecc = a.I("MELECC");
  std::int32_t* lmexecc = a.I("MEXECC");
  double* lecc = a.R("ECC");
  if (!a.ok()) return fail();
  mp[0] = 1;
  mp[1] = nodes + 1;
  int taken = 0;
  for (int k = 1; k <= nodes; ++k) {
    lmnpc[k - 1] = k;
    const int ge = melecc != nullptr ? melecc[first + k - 2] : 0;
    if (ge <= 0 || ecc == nullptr) {
      lmelecc[k - 1] = 0;
      continue;
    }
    ++taken;
    std::copy(ecc + area_at(ge, kAreaEccWords), ecc + area_at(ge, kAreaEccWords) + kAreaEccWords,
              lecc + area_at(taken, kAreaEccWords));
    lmexecc[taken - 1] = mexecc != nullptr ? mexecc[ge - 1] : ge;
    lmelecc[k - 1] = taken;
  }
  int st = 0;
  PTSTRU(mstru, "NECC", taken, lpu, st);
  // Local axes.
  const int loc = melloc != nullptr ? melloc[iel - 1] : 0;
  if (loc < 1 || zloc == nullptr) {
    a.I("MELLOC")[0] = 0;
  } else {
    std::copy(zloc + area_at(loc, 3), zloc + area_at(loc, 3) + 3, a.R("ZLOC"));
    a.I("MEXLOC")[0] = mexloc != nullptr ? mexloc[loc - 1] : loc;
  }
  // Imperfection.
  const int imp = melimp != nullptr ? melimp[iel - 1] : 0;
  if (imp < 1 || timper == nullptr) {
    a.I("MELIMP")[0] = 0;
  } else {
    a.I("MELIMP")[0] = 1;
    a.I("MIMPTY")[0] = mimpty != nullptr ? mimpty[imp - 1] : 0;
    std::copy(timper + area_at(imp, 5), timper + area_at(imp, 5) + 5, a.R("TIMPER"));
  }
  if (!a.ok() || st != 0) return fail();
  // Elements at each node.
  MKELNP(a.I("MNPC"), a.I("MPMNPC"), nel, nnp, 1, a.I("MNELNP"), a.I("MELNP"), a.I("MELEX"),
         a.I("MNPEX"), lpu, st);
  if (!a.ok() || st != 0) return fail();
  // Mesh divisions: the module's defaults, then the parent's own row.
  std::int32_t* row = a.I("MESHPR");
  if (!a.ok()) return fail();
  KMB_MeshDef(nel, a.I("MELTYP"), a.I("MELGEO"), a.I("MGETYP"), row);
  if (meshpr != nullptr) std::copy(meshpr + area_at(iel, 5), meshpr + area_at(iel, 5) + 5, row);
  // The super element's options.
  double t[12] = {};
  if (telsub != nullptr && mxesub >= 1)
    std::copy(telsub + area_at(isub, mxesub), telsub + area_at(isub, mxesub) + std::min(mxesub, 12), t);
  const std::string_view names[12] = {"iModel", "iShElm",  "iShMat", "TOLMRG",
                                      "iMshTy", "iEqCor",  "LocItr", "ERRMAX",
                                      "IOPQAF", "iCutOff", "IdAdd",  "iTranFEM"};
  for (int k = 0; k < 12; ++k) {
    if (k == 3 || k == 7)
      PTTSTR(mstru, names[k], t[k], lpu, st);
    else
      PTSTRU(mstru, names[k], nint(t[k]), lpu, st);
  }
  const std::int32_t* lex = a.I("MNPEX");
  if (!a.ok()) return fail();
  PTSTRU(mstru, "Id_Nod1", lex[0], lpu, st);
  PTSTRU(mstru, "Id_Nod2", nnp >= 2 ? lex[1] : 0, lpu, st);
  PTSTRU(mstru, "IdMaster", melex[iel - 1], lpu, st);
  if (st != 0) return fail();
}

void KMB015(std::int32_t* iw, double* rw, int lpu, int& ierr) {
  auto fail = [&] {
    write_line(lpu, " * ERROR   IN ROUTINE KMB015 *");
    --ierr;
  };
  ModelArrays a(iw, rw, lpu);
  const int nnp = a.get("NNP");
  if (!a.book("TRANS0", 12, "STRU", "RE") || !a.book("X_INI", 3 * nnp, "STRU", "RE"))
    return fail();
  std::int32_t st = 0;
  ARZERO(iw, "TRANS0", lpu, st);
  ARZERO(iw, "X_INI", lpu, st);
  const std::int32_t* meltyp = a.I("MELTYP");
  if (!a.ok() || st != 0) return fail();
  if (nnp < 1 || meltyp[0] != kParentBeamType) {
    const double* x = a.R("TCOORD");
    if (!a.ok()) return fail();
    std::copy(x, x + 3 * nnp, a.R("X_INI"));
    return;
  }
  a.put("LOCFLAG", 1);
  double* xini = a.R("X_INI");
  double* tcoord = a.R("TCOORD");
  double* trans0 = a.R("TRANS0");
  std::int32_t* melecc = a.I("MELECC");
  std::int32_t* melloc = a.I("MELLOC");
  const double* ecc = a.R("ECC");
  const double* zloc = a.R("ZLOC");
  if (!a.ok()) return fail();
  int e = 0;
  COOELM(1, xini, a.I("MNPC"), a.I("MPMNPC"), melecc, tcoord, ecc, kAreaEccWords, 2, lpu, e);
  if (e == 0) BTRAN1(1, melloc, zloc, xini, trans0, lpu, e);
  if (e != 0) return fail();
  // Node 1 at the origin, node 2 at T (x2 - x1): T's rows are the local axes.
  const double v[3] = {xini[3] - xini[0], xini[4] - xini[1], xini[5] - xini[2]};
  for (int i = 0; i < 3; ++i) {
    tcoord[i] = 0.0;
    tcoord[3 + i] = trans0[i] * v[0] + trans0[i + 3] * v[1] + trans0[i + 6] * v[2];
  }
  melecc[0] = melecc[1] = 0;
  melloc[0] = 0;
}

void KMB016(std::int32_t* iw, double* rw, std::int32_t* mstru, int iel, int mxkmbloa,
            const std::int32_t* melgeo, const std::int32_t* mgetyp, const double* kmbloa,
            int nkmbloa, int lpu, int& ierr) {
  auto fail = [&] {
    write_line(lpu, " * ERROR   IN ROUTINE KMB016 *");
    --ierr;
  };
  const int geotype = melgeo[iel - 1] >= 1 ? mgetyp[melgeo[iel - 1] - 1] : 0;
  std::vector<int> cases;
  int own = 0;
  for (int r = 1; r <= nkmbloa && kmbloa != nullptr; ++r) {
    const double* rec = kmbloa + area_at(r, mxkmbloa);
    const int lc = nint(rec[0]);
    if (std::find(cases.begin(), cases.end(), lc) == cases.end()) {
      if (static_cast<int>(cases.size()) == kAreaMostLoadCases) {
        write_line(lpu, detail_i10(" Too many load cases for the super element : ",
                                   kAreaMostLoadCases + 1));
        return fail();
      }
      cases.push_back(lc);
    }
    if (nint(rec[1]) != iel) continue;
    // A load on the section (value 6 its geometry type) must fit the
    // member's; nodal loads on the mesh fit any member.
    if (mxkmbloa < 6 || (nint(rec[5]) != geotype && nint(rec[5]) != kAreaNodalLoads))
      return fail();
    ++own;
  }
  std::int32_t ptr = 0, st = 0;
  ARBOOK(iw, "KMBLOA", ptr, mxkmbloa * own, "STRU", "RE", lpu, st);
  if (st != 0) return fail();
  double* to = rw + (ptr - 1);
  for (int r = 1; r <= nkmbloa && kmbloa != nullptr; ++r) {
    const double* rec = kmbloa + area_at(r, mxkmbloa);
    if (nint(rec[1]) != iel) continue;
    double* copy = to;
    to = std::copy(rec, rec + mxkmbloa, to);
    // Inside the module value 2 of a record of nodal loads is the number of
    // its groups (the node, six components from value 7 on), counted up to
    // the first group without a node; the parent's record has the element
    // there.
    if (nint(rec[5]) == kAreaNodalLoads) {
      int groups = 0;
      while (6 + 7 * (groups + 1) <= mxkmbloa && nint(rec[6 + 7 * groups]) >= 1) ++groups;
      copy[1] = groups;
    }
  }
  int pe = 0;
  PTSTRU(mstru, "NLDCS", static_cast<int>(cases.size()), lpu, pe);
  PTSTRU(mstru, "NKMBLOA", own, lpu, pe);
  PTSTRU(mstru, "MXKMBLOA", mxkmbloa, lpu, pe);
  if (pe != 0) return fail();
}

void KMB010(int iel, std::int32_t* iwa, double* rwa, std::int32_t* iw, double* rw, int nwords,
            int isub, int lpu, int& ierr) {
  auto fail = [&] {
    write_line(lpu, "*** ERROR IN KMB010 ***");
    ierr = -1;
  };
  // 1. The input area and its store.
  std::int32_t st = 0;
  DMSOPN_32(iw, nwords, -103, 0, lpu, st);
  if (st == 0) ARINIT(iw, std::span<const std::string_view>{}, 8, 100, 1, lpu, st);
  std::int32_t ptr = 0;
  if (st == 0) ARBOOK(iw, "MSTRU", ptr, kAreaStoreWords, "STRU", "IN", lpu, st);
  if (st != 0) return fail();
  int e = 0;
  STROPN(iw + (ptr - 1), kAreaStoreWords, 1, 1, lpu, e);
  ARBOOK(iw, "ICRPRE", ptr, 256, "SKIP", "IN", lpu, st);
  ARBOOK(iw, "ICTEXT", ptr, 2560, "STRU", "IN", lpu, st);
  ARZERO(iw, "ICRPRE", lpu, st);
  ARZERO(iw, "ICTEXT", lpu, st);
  if (st != 0 || e != 0) return fail();
  iw[ptr - 1] = 256;
  iw[ptr] = 10;
  ModelArrays area(iw, rw, lpu);
  ModelArrays model(iwa, rwa, lpu);
  std::int32_t* mstru = area.mstru();
  if (mstru == nullptr) return fail();
  PTSTRU(mstru, "NWIW", nwords, lpu, e);
  // 2, 3. Defaults, and the limits and switches of the model.
  INIKMB(mstru, std::span<std::string>{}, lpu, e);
  if (e != 0) return fail();
  for (std::string_view n : {"MXGEPR", "MXMAPR", "nEresShl", "iShootSW"})
    PTSTRU(mstru, n, model.get(n), lpu, e);
  // 4. Counts and model arrays.
  const std::int32_t* meltyp = model.I("MELTYP");
  if (e != 0 || !model.ok() || iel < 1) return fail();
  KMB012(mstru, meltyp[iel - 1], lpu, e);
  if (e == 0) KMBMAN(iw, rw, mstru, lpu, e);
  if (e != 0) return fail();
  // 5. The parent, its frame and its loads.
  const int mxesub = model.get("MXESUB");
  const int mxkmbloa = model.get("MXKMBLOA");
  const int nkmbloa = model.get("NKMBLOA");
  // The shell model is made of the member's surface: the section itself
  // unless a surface record (SURFPIPE, SURFBOX, ...) gives another. A
  // surface of another kind than the section is meshed with the module's
  // default divisions for its kind, the member's own mesh record being one
  // for the section's kind.
  const std::int32_t* mgetyp = model.I("MGETYP");
  const double* tcrgeo = model.R("TCRGEO");
  const std::int32_t* meshpr = optional_int_array(iwa, "MESHPR");
  {
    const std::int32_t* msutyp = optional_int_array(iwa, "MSUTYP");
    const double* tsugeo = optional_real_array(iwa, rwa, "TSUGEO");
    const std::int32_t* melgeo = model.I("MELGEO");
    const int nge = model.get("NGE");
    const int geo = melgeo != nullptr ? melgeo[iel - 1] : 0;
    if (msutyp != nullptr && tsugeo != nullptr && mgetyp != nullptr && geo >= 1 && geo <= nge &&
        model.size("MSUTYP") >= nge && msutyp[geo - 1] >= 1 &&
        msutyp[geo - 1] != kAreaGeneralSurface) {
      if (msutyp[geo - 1] != mgetyp[geo - 1]) meshpr = nullptr;
      mgetyp = msutyp;
      tcrgeo = tsugeo;
    }
  }
  KMB014(iw, rw, mstru, iel, model.I("MELMAT"), model.R("TMAPA"), model.I("MELGEO"),
         tcrgeo, model.I("MNPC"), model.I("MPMNPC"), model.I("MNPEX"),
         model.I("MELEX"), mgetyp, model.R("TCOORD"), model.I("MELTYP"),
         optional_int_array(iwa, "MEXECC"), optional_real_array(iwa, rwa, "ECC"),
         optional_int_array(iwa, "MELECC"), optional_real_array(iwa, rwa, "ZLOC"),
         optional_int_array(iwa, "MEXLOC"), optional_int_array(iwa, "MELLOC"),
         optional_int_array(iwa, "MELIMP"), optional_real_array(iwa, rwa, "TIMPER"),
         optional_int_array(iwa, "MIMPTY"), meshpr,
         optional_real_array(iwa, rwa, "TELSUB"), mxesub, isub, lpu, e);
  if (e != 0 || !model.ok()) return fail();
  KMB015(iw, rw, lpu, e);
  if (e != 0) return fail();
  KMB016(iw, rw, mstru, iel, mxkmbloa, model.I("MELGEO"), model.I("MGETYP"),
         nkmbloa >= 1 ? optional_real_array(iwa, rwa, "KMBLOA") : nullptr, nkmbloa, lpu, e);
  if (e != 0 || !model.ok()) return fail();
}

}  // namespace zanto
