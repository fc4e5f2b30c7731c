// Hinge-to-element conversion.
#include "model/hinge_elements.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "base/message_store.h"
#include "data/model_array_access.h"
#include "input/identifier_lists.h"
#include "input/keyword_records.h"
#include "input/record_places.h"
#include "input/small_utilities.h"
#include "model/element_geometry.h"
#include "model/model_change_operations.h"
#include "model/model_data_checks.h"
#include "model/record_reports.h"
#include "model/section_properties.h"
#include "numerics/dense_primitives.h"

namespace zanto {

namespace {

void hinge_elements_fail(const char* routine, int lpu, int& ierr) {
  MSGSTO(lpu, -1, std::string("*** ERROR IN ") + routine + " ***", "Store");
  ierr = -1;
}

// The number of list entries in use: the position of the first 0 less one,
// or n when none is 0.
int hinge_elements_used(const std::int32_t* list, int n) {
  const std::int32_t* zero = std::find(list, list + n, 0);
  return static_cast<int>(zero - list);
}

// One hinged end: a new node n at x, a new element (old node, n) with a
// spring material of stiffnesses s; the beam's end `slot` (position in
// MNPC) moves to n. False when there is no room.
bool hinge_elements_end(int slot, const double* x, const double* s, int g, int idadd, int& nnpu,
                        int& nelu, int& nmau, HingeModel& m, int mxmapr, int idprog) {
  const int e = nelu + 1;
  if (m.mpmnpc[e - 1] < 1 || nnpu + 1 > m.nnp || e > m.nel || nmau + 1 > m.nma || m.mpmnpc[e - 1] + 1 > m.nwmnpc)
    return false;
  const int n = ++nnpu, mat = ++nmau;
  nelu = e;
  m.mnpex[n - 1] = idadd + n;
  m.melex[e - 1] = idadd + e;
  m.mexmat[mat - 1] = idadd + mat;
  const int q = m.mpmnpc[e - 1];
  m.mpmnpc[e] = q + 2;
  m.mnpc[q - 1] = m.mnpc[slot - 1];
  m.mnpc[q] = n;
  m.mnpc[slot - 1] = n;
  m.meltyp[e - 1] = idprog != 0 ? 495 : 15;
  m.melfix[q - 1] = m.melfix[q] = 111111;
  m.melecc[q - 1] = m.melecc[q] = 0;
  m.melgeo[e - 1] = g;
  m.melloc[e - 1] = 0;
  m.meltrans[e - 1] = -2;
  m.melmat[e - 1] = mat;
  m.matyp[mat - 1] = 18;
  double* par = m.tmapa + static_cast<std::ptrdiff_t>(mat - 1) * mxmapr;
  std::fill(par, par + mxmapr, 0.0);
  std::copy(s, s + 7, par);
  for (int j = 1; j < mat; ++j) {
    if (m.matyp[j - 1] != 18) continue;
    if (!ALLNEAR(m.tmapa + static_cast<std::ptrdiff_t>(j - 1) * mxmapr, s, 7, 1e-6)) continue;
    m.melmat[e - 1] = j;
    m.matyp[mat - 1] = 0;
    m.mexmat[mat - 1] = 0;
    std::fill(par, par + mxmapr, 0.0);
    --nmau;
    break;
  }
  for (int c = 0; c < 3; ++c) m.tcoord[3 * (n - 1) + c] = x[c];
  return true;
}

}  // namespace

void MOD_0111(int i, int idadd, double hingstif, int& nnpu, int& nelu, int& nmau,
              HingeModel& model, int mxgepr, int mxmapr, double rlsstiff, int idprog, int lpu,
              int& ierr) {
  HingeModel& m = model;
  if (m.meltyp[i - 1] != 15) return;
  double x[6];
  int st = 0;
  COOELM(i, x, m.mnpc, m.mpmnpc, m.melecc, m.tcoord, m.ecc, 9, 2, lpu, st);
  if (st != 0) return hinge_elements_fail("MOD_0111", lpu, ierr);
  const int p = m.mpmnpc[i - 1];
  // The new nodes take the eccentric end positions.
  m.melecc[p - 1] = m.melecc[p] = 0;
  int c1 = m.melfix[p - 1], c2 = m.melfix[p];
  const double len = DIST2P(x, x + 3);
  if (c1 + c2 == 222222 || len < 1e-12) return;
  // Room for the new items before anything changes.
  const int add = (c1 < 111111 ? 1 : 0) + (c2 < 111111 ? 1 : 0);
  if (nnpu + add > m.nnp || nelu + add > m.nel || nmau + add > m.nma ||
      m.mpmnpc[nelu] < 1 || m.mpmnpc[nelu] - 1 + 2 * add > m.nwmnpc)
    return hinge_elements_fail("MOD_0111", lpu, ierr);
  std::int32_t d1[6], d2[6];
  int nd = 6;
  IDIGIT(d1, c1, 2, nd);
  nd = 6;
  IDIGIT(d2, c2, 2, nd);
  m.melfix[p - 1] = m.melfix[p] = 111111;
  const int g = m.melgeo[i - 1];
  if (g < 1 || m.melmat[i - 1] < 1) return hinge_elements_fail("MOD_0111", lpu, ierr);
  double record[60] = {};
  GEO2CR(m.tcrgeo + static_cast<std::ptrdiff_t>(g - 1) * mxgepr, record, m.mgetyp[g - 1], lpu, st);
  if (st != 0) return hinge_elements_fail("MOD_0111", lpu, ierr);
  const double area = record[0];
  const double e = m.tmapa[static_cast<std::ptrdiff_t>(m.melmat[i - 1] - 1) * mxmapr];
  double k = std::min(1000.0 * area * e / len, 1e15);
  if (hingstif > 1e-6) k = hingstif;
  double s1[7] = {1.0}, s2[7] = {1.0};
  for (int c = 0; c < 6; ++c) {
    s1[c + 1] = d1[c] * k;
    s2[c + 1] = d2[c] * k;
    if (rlsstiff > 1e-12) {
      if (s1[c + 1] < 1e-6) s1[c + 1] = rlsstiff;
      if (s2[c + 1] < 1e-6) s2[c + 1] = rlsstiff;
    }
  }
  if (c1 < 111111 &&
      !hinge_elements_end(p, x, s1, g, idadd, nnpu, nelu, nmau, m, mxmapr, idprog))
    return hinge_elements_fail("MOD_0111", lpu, ierr);
  if (c2 < 111111 &&
      !hinge_elements_end(p + 1, x + 3, s2, g, idadd, nnpu, nelu, nmau, m, mxmapr, idprog))
    return hinge_elements_fail("MOD_0111", lpu, ierr);
}

void MOD_0114(std::int32_t* iwa, double* rwa, const std::int32_t* ifirst,
              const std::int32_t* ilast, int iext, int lpu, int& ierr) {
  ModelArrays a(iwa, rwa, lpu);
  auto failed = [&] {
    hinge_elements_fail("MOD_0114", lpu, ierr);
  };
  const int idaddh2e = a.get("IdAddH2E"), iaddex = a.get("IAddEx"), idprog = a.get("IDPROG");
  const int nge = a.get("NGE"), mxgepr = a.get("MXGEPR"), mxmapr = a.get("MXMAPR");
  // The room of the arrays: the reader may have lowered NEL to the
  // elements it read.
  const int nel = std::min({a.size("MELEX"), a.size("MELTYP"), a.size("MELTRANS"),
                            a.size("MELGEO"), a.size("MELMAT"), a.size("MPMNPC") - 1});
  const int nnp = std::min(a.size("MNPEX"), a.size("TCOORD") / 3);
  const int nma = std::min({a.size("MEXMAT"), a.size("MATYP"),
                            mxmapr > 0 ? a.size("TMAPA") / mxmapr : 0});
  const int nwmnpc = std::min({a.get("NWMNPC"), a.size("MNPC"), a.size("MELFIX")});
  const int necc = a.get("NECC");
  const int nel_h2e = a.get("NEL_H2E"), nnp_h2e = a.get("NNP_H2E"), nma_h2e = a.get("NMA_H2E");
  const double hingstif = a.getr("HingStif"), rlsstiff = a.getr("RlsStiff");
  const int idadd = idaddh2e != 0 ? idaddh2e : iaddex > 0 ? iaddex : 77000000;
  // The scratch copies: MELMAT, MELGEO, MELECC, then two end marks per
  // element.
  if (!a.book("MSCRA", 4 * nel + nwmnpc, "SKIP", "IN")) return failed();
  std::int32_t* scra = a.I("MSCRA");
  HingeModel m{a.I("MNPEX"),  a.R("TCOORD"), a.I("MELEX"),    a.I("MELTYP"), a.I("MPMNPC"),
               a.I("MNPC"),   a.I("MELFIX"), scra + 2 * nel,  scra + nel,    a.I("MELLOC"),
               scra,          a.I("MELTRANS"), a.I("MEXMAT"), a.I("MATYP"),  a.R("TMAPA"),
               a.I("MGETYP"), a.R("TCRGEO"), a.R("ECC"),      nnp,           nel,
               nma,           nwmnpc};
  std::int32_t* mexgeo = a.I("MEXGEO");
  std::int32_t* mexecc = a.I("MEXECC");
  std::int32_t* melmat = a.I("MELMAT");
  std::int32_t* melgeo = a.I("MELGEO");
  std::int32_t* melecc = a.I("MELECC");
  std::int32_t* marks = scra + 2 * nel + nwmnpc;
  if (!a.ok()) return failed();
  int nnpu = hinge_elements_used(m.mnpex, nnp), nelu = hinge_elements_used(m.melex, nel);
  int nmau = hinge_elements_used(m.mexmat, nma);
  const int ngeu = hinge_elements_used(mexgeo, nge);
  const int nnp0 = nnpu, nel0 = nelu, nma0 = nmau;
  std::copy(melmat, melmat + nel, m.melmat);
  std::copy(melgeo, melgeo + nel, m.melgeo);
  std::copy(melecc, melecc + nwmnpc, m.melecc);
  int st = 0;
  if (iext == 0) {
    ELMX2I(m.melmat, m.mexmat, m.melgeo, mexgeo, m.melecc, mexecc, m.melex, m.mpmnpc, nwmnpc,
           nmau, ngeu, necc, nelu, lpu, st);
    if (st != 0) return failed();
  }
  std::fill(marks, marks + 2 * nel, 0);
  qafkey_h2e(rwa, ifirst, ilast, nelu, nnpu, m.mnpc, m.mpmnpc, m.mnpex, m.melfix, marks, lpu, st);
  if (st != 0) return failed();
  for (int i = 1; i <= nel0; ++i) {
    const int p = m.mpmnpc[i - 1];
    if (m.melfix[p - 1] + m.melfix[p] == 222222 || marks[2 * i - 2] != 0 ||
        marks[2 * i - 1] != 0 || m.meltyp[i - 1] != 15)
      continue;
    MOD_0111(i, idadd, hingstif, nnpu, nelu, nmau, m, mxgepr, mxmapr, rlsstiff, idprog, lpu, st);
    if (st != 0) return failed();
  }
  if (nnpu != nnp0 + nnp_h2e || nelu != nel0 + nel_h2e || nmau > nma0 + nma_h2e) return failed();
  struct Kind {
    std::int32_t* ids;
    int n;
    const char* name;
  } kinds[] = {{m.mnpex, nnpu, "Nodes   "},
               {m.melex, nelu, "Elements"},
               {m.mexmat, nmau, "Material"},
               {mexgeo, ngeu, "Geometry"}};
  for (const Kind& k : kinds) {
    int e = 0;
    NUMOCC(k.ids, k.n, 1, lpu, e);
    if (e == 0) continue;
    MSGSTO(lpu, -1, "*** ERROR in MOD_0114   ***", "Store");
    MSGSTO(lpu, -1, std::string(" Conflict during genreration of IDs for: ") + k.name, "Store");
    MSGSTO(lpu, -1, " Use a different IdAdd     ", "Store");
    --ierr;
  }
  if (iext == 0) {
    for (int i = 0; i < nelu; ++i) {
      if (m.melmat[i] > 0) m.melmat[i] = m.mexmat[m.melmat[i] - 1];
      if (m.melgeo[i] > 0) m.melgeo[i] = mexgeo[m.melgeo[i] - 1];
    }
    for (int c = 0; c < nwmnpc; ++c)
      if (m.melecc[c] > 0) m.melecc[c] = mexecc[m.melecc[c] - 1];
  }
  std::copy(m.melmat, m.melmat + nel, melmat);
  std::copy(m.melgeo, m.melgeo + nel, melgeo);
  std::copy(m.melecc, m.melecc + nwmnpc, melecc);
  if (!a.release("MSCRA", "CLEAN")) return failed();
  // The counts of the model include the new items.
  if (a.get("NEL") < nelu) a.put("NEL", nelu);
  if (a.get("NNP") < nnpu) a.put("NNP", nnpu);
}

void qafkey_h2e(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nel,
                int nnp, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                const std::int32_t* mnpex, const std::int32_t* melfix, std::int32_t* marks,
                int lpu, int& ierr) {
  RecordPlaceOnError place(lpu, ierr);
  constexpr int kMaxNodes = 10000;
  SETIVA(marks, 2 * nel, 1, 0);
  std::vector<std::int32_t> nodes;
  auto fail = [&] {
    write_line(lpu, "*** ERROR IN qafkey_h2e ***");
    --ierr;
  };
  auto append = [&](std::int32_t id) {
    if (static_cast<int>(nodes.size()) >= kMaxNodes) return false;
    nodes.push_back(id >= 1 ? qaf_find(id, mnpex, nnp) : 0);
    return true;
  };
  for (const char* key : {"CHJOINT", "SHELL", "FATIGUE"}) {
    const int slot = qaf_slot(key);
    if (slot < 1) return fail();
    const bool fatigue = std::string_view(key) == "FATIGUE";
    for (KeywordRecords rec(slot, ifirst, ilast, rwa); rec.next();) {
      place.at(rec.pos());
      if (!fatigue) {
        if (!append(rec.ir(1))) return fail();
        continue;
      }
      if (rec.n() <= 2 || rec.ir(2) != 1) continue;
      for (int f = 3; f <= rec.n(); ++f)
        if (!append(rec.ir(f))) return fail();
    }
    place.clear();
  }
  if (nodes.empty()) return;
  auto listed = [&](std::int32_t node) {
    return std::find(nodes.begin(), nodes.end(), node) != nodes.end();
  };
  for (int i = 1; i <= nel; ++i) {
    const int p = mpmnpc[i - 1];
    if (melfix[p - 1] + melfix[p] == 222222) continue;
    if (melfix[p - 1] < 111111 && listed(mnpc[p - 1])) marks[2 * (i - 1)] = 1;
    if (melfix[p] < 111111 && listed(mnpc[p])) marks[2 * (i - 1) + 1] = 1;
  }
}

}  // namespace zanto
