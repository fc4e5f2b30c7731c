// Transfer of the super-element module's shell mesh into its shell model.
#include "elements/superelement/superelement_transfer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/views.h"
#include "data/model_array_access.h"
#include "data/named_array_copy.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "data/pointer_lists.h"
#include "data/work_array_store.h"
#include "elements/superelement/superelement_cutoff.h"
#include "elements/superelement/superelement_merge.h"
#include "elements/superelement/superelement_program.h"
#include "elements/superelement/superelement_qaf_export.h"
#include "elements/superelement/superelement_ties.h"
#include "input/keyword_records.h"
#include "input/small_utilities.h"
#include "model/element_geometry.h"
#include "model/element_node_tables.h"
#include "model/section_measures.h"
#include "model/section_properties.h"
#include "numerics/number_utilities.h"
#include "platform/edit.h"
#include "platform/process.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr int kShellStoreWords = 610;
constexpr int kLineSpringElement = 241;
constexpr int kFourNodeShell = 24;
constexpr int kThreeNodeShell = 25;
constexpr int kSplitMeshType = 3;
constexpr int kThicknessGeometry = 10;
constexpr int kLineSpringGeometry = 12;
constexpr int kLineSpringMaterial = 11;
constexpr int kEndBeamMaterial = 10;
constexpr int kPipeGeometry = 1;
constexpr int kShellProgram = 11;
constexpr int kTransferWork = 100;  // reals of a section's input and property buffers

std::ptrdiff_t tr_row(int row, int width) { return static_cast<std::ptrdiff_t>(row - 1) * width; }

bool supnod_type(int t) {
  return t == 9 || t == 15 || t == 24 || t == 25 || t == 28 || t == 49 || t == 491 || t > 1008;
}

}  // namespace

void INISHL(std::int32_t* mstru, int lpu, int& ierr) {
  int e = 0;
  const std::pair<std::string_view, int> defaults[] = {
      {"LPU", lpu},    {"LTI", 5},      {"LTO", 6},     {"LRU1", 7},    {"LRU2", 8},
      {"LRU3", 9},     {"LUNRAF", 10},  {"LFUDMS", 11}, {"LPUDMP", 15}, {"LPUQAF", 16},
      {"ISOLVR", 1},   {"MXMAPR", 11},  {"MXHAPR", 0},  {"MXGEPR", 5},  {"MXTPAR", 10},
      {"MXTGEO", 10},  {"MXTMAT", 5},   {"MXELRE", 4},  {"MXNSTR", 3},  {"NLC", 0},
      {"NLDCS", 0},    {"NTRANS", 0},   {"NECC", 0},    {"NBEAM", 0},
  };
  for (const auto& [name, value] : defaults) PTSTRU(mstru, name, value, lpu, e);
  if (e != 0) ierr = -1;
}

void KMB_UniqThick(int n, const double* t, double* unique, int& count) {
  count = 0;
  for (int i = 0; i < n; ++i) {
    bool seen = false;
    for (int k = 0; k < count && !seen; ++k) {
      const double ratio = t[i] / unique[k];
      seen = ratio >= 0.99999 && ratio <= 1.00001;
    }
    if (!seen) unique[count++] = t[i];
  }
}

void Q42TRI(int& nel, const std::int32_t* mnpc0, const std::int32_t* mpmnpc0,
            std::int32_t* meltyp, std::int32_t* mnpc, std::int32_t* mpmnpc, std::int32_t* map,
            std::int32_t* melex) {
  int k = 0, at = 1;
  mpmnpc[0] = 1;
  auto add = [&](int old, std::initializer_list<std::int32_t> nodes) {
    for (std::int32_t n : nodes) mnpc[at++ - 1] = n;
    map[k] = old;
    melex[k] = k + 1;
    mpmnpc[++k] = at;
  };
  for (int e = 1; e <= nel; ++e) {
    const std::int32_t* c = mnpc0 + mpmnpc0[e - 1] - 1;
    const int n = mpmnpc0[e] - mpmnpc0[e - 1];
    const int t = meltyp[e - 1];
    if ((t == 9 || t == kFourNodeShell) && n == 4) {
      add(e, {c[0], c[1], c[2]});
      add(e, {c[2], c[3], c[0]});
      meltyp[e - 1] = kThreeNodeShell;
    } else {
      const int first = at;
      for (int j = 0; j < n; ++j) mnpc[first + j - 1] = c[j];
      at += n;
      map[k] = e;
      melex[k] = k + 1;
      mpmnpc[++k] = at;
    }
  }
  nel = k;
}

int supnod_reals(int nel, const std::int32_t* mpmnpc, const std::int32_t* meltyp) {
  int n = 0;
  for (int e = 1; e <= nel; ++e)
    if (supnod_type(meltyp[e - 1])) n += 3 * (mpmnpc[e] - mpmnpc[e - 1]);
  return n;
}

void SUPNOD(int nel, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
            const std::int32_t* meltyp, const double* tcoord, const std::int32_t* melecc,
            const double* ecc, int& nsup, double* xsup, int lpu, int& ierr) {
  nsup = 0;
  for (int e = 1; e <= nel; ++e) {
    if (!supnod_type(meltyp[e - 1])) continue;
    const int n = mpmnpc[e] - mpmnpc[e - 1];
    int st = 0;
    COOELM(e, xsup + 3 * static_cast<std::ptrdiff_t>(nsup), mnpc, mpmnpc, melecc, tcoord, ecc, 9,
           n, lpu, st);
    if (st != 0) {
      write_line(lpu, "*** ERROR IN SUPNOD ***");
      ierr = -1;
      return;
    }
    nsup += n;
  }
}

void KMB_LineSpring(std::int32_t* iwl, double* rwl, const double* w, int mxgepr_in, int nline,
                    int first_geo, int imat, int lpu, int& ierr) {
  auto word = [&](int k) { return k <= mxgepr_in ? w[k - 1] : 0.0; };
  ModelArrays l(iwl, rwl, lpu);
  const int nel = l.get("NEL"), mxmapr = l.get("MXMAPR"), mxgepr = l.get("MXGEPR");
  double* tmapa = l.R("TMAPA");
  std::int32_t* matyp = l.I("MATYP");
  double* tcrgeo = l.R("TCRGEO");
  std::int32_t* mgetyp = l.I("MGETYP");
  std::int32_t* meltyp = l.I("MELTYP");
  std::int32_t* melgeo = l.I("MELGEO");
  std::int32_t* melmat = l.I("MELMAT");
  if (!l.ok()) {
    ierr = -1;
    return;
  }
  const double material[7] = {1, word(11), word(13), word(12), word(14), 1, 0};
  std::copy(material, material + std::min(7, mxmapr), tmapa + tr_row(imat, mxmapr));
  matyp[imat - 1] = kLineSpringMaterial;
  int made = 0;
  for (int e = 1; e <= nel; ++e) {
    if (meltyp[e - 1] != kLineSpringElement) continue;
    if (made == nline) {
      write_line(lpu, "***        ERROR IN FAT2SH       ***");
      write_line(lpu, detail_i10(" Line-spring elements more than : ", nline));
      ierr = -1;
      return;
    }
    const int g = first_geo + made++;
    const double record[6] = {1, word(3), word(9), word(9), -99, 0};
    std::copy(record, record + std::min(6, mxgepr), tcrgeo + tr_row(g, mxgepr));
    mgetyp[g - 1] = kLineSpringGeometry;
    melgeo[e - 1] = g;
    melmat[e - 1] = imat;
  }
}

void FAT2SH(std::int32_t* iwl, double* rwl, int& nwl, std::int32_t* iw, double* rw, int nsup,
            const double* xsup, int lpu, int& ierr) {
  auto fail = [&] {
    write_line(lpu, "***        ERROR IN FAT2SH       ***");
    ierr = -1;
  };
  ModelArrays in(iw, rw, lpu);
  // 1, 2. Line springs of the input, node count.
  const int in_mxgepr = in.get("MXGEPR"), in_mxmapr = in.get("MXMAPR");
  const int nmovnp = in.get("NMOVNP"), npoly0 = in.get("NPOLY"), nma = in.get("NMA");
  const int mxtpar = in.get("MXTPAR"), mxtgeo = in.get("MXTGEO"), ntmpge = in.get("NTMPGE");
  const double* in_geo = in.R("TCRGEO");
  if (!in.ok()) return fail();
  const int nline = in_mxgepr >= 10 ? nint(in_geo[9]) : 0;
  if (nline >= 1) write_line(kUnitTerminalOut, Edit(" N LS Elem : ").i(nline, 8).str());
  int nnp = nmovnp + nsup;
  // 3. The local work array and its store.
  std::int32_t st = 0;
  DMSOPN_32(iwl, nwl, -153, 0, lpu, st);
  if (st == 0) ARINIT(iwl, std::span<const std::string_view>{}, 8, 150, 1, lpu, st);
  if (st != 0) return fail();
  DMSOPT(iwl, 0);
  ModelArrays l(iwl, rwl, lpu);
  if (!l.book("MSTRU", kShellStoreWords, "STRU", "IN")) return fail();
  int e = 0;
  STROPN(l.I("MSTRU"), kShellStoreWords, 1, 1, lpu, e);
  if (e != 0 || !l.book("ICRPRE", 256, "STRU", "IN") || !l.book("ICTEXT", 2560, "STRU", "IN"))
    return fail();
  l.I("ICTEXT")[0] = 256;
  l.I("ICTEXT")[1] = 10;
  INISHL(l.mstru(), lpu, e);
  if (e != 0) return fail();
  // 4. Values of the input.
  l.put("NLDCS", in.get("NLDCS"));
  const double tolmrg = in.getr("TOLMRG");
  l.putr("TOLMRG", tolmrg);
  l.putr("ERRMAX", in.getr("ERRMAX"));
  if (tolmrg < 0.0) return fail();
  // 5. Counts.
  const int ntied = in.get("NCEQ") / 6;
  const int nmat = nma + (nline >= 1 ? 2 : 1);
  const int mesh_type = nline >= 1 ? 4 : in.get("IMSHTY");
  const int iaddex = in.get("IADDEX"), nkmbloa = in.get("NKMBLOA");
  const std::int32_t* mpnpcx = in.I("MPNPCX");
  if (!in.ok()) return fail();
  const bool split = mesh_type == kSplitMeshType;
  const int nshell = split ? 2 * npoly0 : npoly0;
  const int nconn = split ? 6 * npoly0 : mpnpcx[npoly0] - 1;
  const int nwmnpc = nconn + 2 * ntied;
  int nel = nshell + ntied;
  // 6. One geometry per distinct plate thickness.
  const std::int32_t* mtmpel = in.I("MTMPEL");
  const double* tmpgeo = in.R("TMPGEO");
  if (!in.ok()) return fail();
  std::vector<double> thick, unique(static_cast<std::size_t>(npoly0) + 1);
  for (int i = 1; i <= npoly0; ++i) {
    const int t = mtmpel[tr_row(i, mxtpar) + 2];
    const double th = t >= 1 && t <= ntmpge ? tmpgeo[tr_row(t, mxtgeo) + 1] : 0.0;
    if (th > 1e-20) thick.push_back(th);
  }
  int nthick = 0;
  KMB_UniqThick(static_cast<int>(thick.size()), thick.data(), unique.data(), nthick);
  const int end_geo = ntied >= 1 ? nthick + 1 : 0;
  const int nslots = nline + nthick + (ntied >= 1 ? 1 : 0) + nkmbloa;
  // 7. The geometry of each template.
  std::vector<int> geo_of(static_cast<std::size_t>(ntmpge) + 1, -1);
  for (int t = 1; t <= ntmpge; ++t) {
    const double th = tmpgeo[tr_row(t, mxtgeo) + 1];
    for (int k = 1; k <= nthick && geo_of[static_cast<std::size_t>(t)] < 0; ++k)
      if (RELEQU(th, unique[static_cast<std::size_t>(k - 1)], 1e-5) == 1)
        geo_of[static_cast<std::size_t>(t)] = k;
  }
  // 8. The model's arrays.
  const int mxgepr = l.get("MXGEPR"), mxmapr = l.get("MXMAPR"), mxhapr = l.get("MXHAPR");
  if (mxgepr > 100) return fail();
  struct Booking {
    std::string_view name;
    int len;
    std::string_view cls, type;
  };
  // The spring handler looks up the eccentricity table, which it cannot
  // find booked empty: with line springs it holds one (zero) vector.
  const Booking bookings[] = {
      {"TCRGEO", nslots * mxgepr, "STRU", "RE"}, {"TGEPA", nslots * mxgepr, "STRU", "RE"},
      {"MGETYP", nslots, "STRU", "IN"},          {"MNPEX", nnp, "STRU", "IN"},
      {"NBOUN", 6 * nnp, "STRU", "IN"},          {"MELEX", nel, "STRU", "IN"},
      {"MELTYP", nel, "STRU", "IN"},             {"MELMAT", nel, "STRU", "IN"},
      {"MELGEO", nel, "STRU", "IN"},             {"MELLOC", nel, "STRU", "IN"},
      {"MELMOD", nel, "STRU", "IN"},             {"MELACT", nel, "STRU", "IN"},
      {"MELTRANS", nel, "STRU", "IN"},           {"MELECC", nwmnpc, "STRU", "IN"},
      {"MNPC", nwmnpc, "STRU", "IN"},            {"MPMNPC", nel + 1, "STRU", "IN"},
      {"TCOORD", 3 * nnp, "S+PO", "RE"},         {"TCOOR0", 3 * nnp, "STRU", "RE"},
      {"TCOLOC", 3 * nnp, "STRU", "RE"},         {"CEQDAT", 3 * nnp, "SCRA", "RE"},
      {"ECC", nline >= 1 ? 9 : 0, "STRU", "RE"},                  {"ZLOC", 0, "STRU", "RE"},
      {"TUSFRA", 0, "STRU", "RE"},               {"TMAPA", nmat * mxmapr, "STRU", "RE"},
      {"THAPA", nmat * mxhapr, "STRU", "RE"},    {"MATYP", nmat, "STRU", "IN"},
      {"X_INI", 3 * nsup, "STRU", "RE"},         {"MNELNP", nnp, "STRU", "IN"},
  };
  for (const Booking& b : bookings)
    if (!l.book(b.name, b.len, b.cls, b.type)) return fail();
  {
    std::int32_t* mgetyp = l.I("MGETYP");
    double* tcrgeo = l.R("TCRGEO");
    if (!l.ok()) return fail();
    for (int k = 1; k <= nthick; ++k) {
      mgetyp[k - 1] = kThicknessGeometry;
      tcrgeo[tr_row(k, mxgepr)] = unique[static_cast<std::size_t>(k - 1)];
    }
    // Materials of the input (as many as it has, as many words as fit).
    std::int32_t* matyp = l.I("MATYP");
    double* tmapa = l.R("TMAPA");
    const std::int32_t* in_matyp = in.I("MATYP");
    const double* in_tmapa = in.R("TMAPA");
    if (!l.ok() || !in.ok()) return fail();
    for (int m = 1; m <= std::min(nmat, nma); ++m) {
      matyp[m - 1] = in_matyp[m - 1];
      std::copy(in_tmapa + tr_row(m, in_mxmapr),
                in_tmapa + tr_row(m, in_mxmapr) + std::min(mxmapr, in_mxmapr),
                tmapa + tr_row(m, mxmapr));
    }
    // Mesh nodes, then the super nodes.
    double* tcoord = l.R("TCOORD");
    const double* expcoo = in.R("EXPCOO");
    const double* in_xini = in.R("X_INI");
    if (!l.ok() || !in.ok()) return fail();
    std::copy(expcoo, expcoo + 3 * nmovnp, tcoord);
    std::copy(xsup, xsup + 3 * nsup, tcoord + 3 * nmovnp);
    std::copy(tcoord, tcoord + 3 * nnp, l.R("TCOOR0"));
    const int in_nnp = in.get("NNP");
    std::copy(in_xini, in_xini + 3 * std::min(nsup, in_nnp), l.R("X_INI"));
  }
  // 9. Elements of the polygons.
  {
    std::int32_t* meltyp = l.I("MELTYP");
    std::int32_t* melmat = l.I("MELMAT");
    std::int32_t* melgeo = l.I("MELGEO");
    std::int32_t* melex = l.I("MELEX");
    const std::int32_t* in_melmat = in.I("MELMAT");
    if (!l.ok() || !in.ok()) return fail();
    for (int i = 1; i <= npoly0; ++i) {
      const std::int32_t* rec = mtmpel + tr_row(i, mxtpar);
      const int m = rec[1], t = rec[2];
      meltyp[i - 1] = rec[0] == kLineSpringElement ? kLineSpringElement : kFourNodeShell;
      melmat[i - 1] = m >= 1 ? in_melmat[m - 1] : 0;
      melgeo[i - 1] = t >= 1 && t <= ntmpge ? geo_of[static_cast<std::size_t>(t)] : -1;
      melex[i - 1] = iaddex + i;
      if (melmat[i - 1] < 1 || melgeo[i - 1] < 1) {
        fail();
        write_line(lpu, detail_i10(" Polygon without material or plate thickness : ", i));
        return;
      }
    }
  }
  // 10. Nodes: outside numbers, boundary codes, local positions.
  {
    std::int32_t* mnpex = l.I("MNPEX");
    std::int32_t* nboun = l.I("NBOUN");
    double* tcoloc = l.R("TCOLOC");
    const std::int32_t* mtboun = in.I("MTBOUN");
    const double* eta = in.R("ETA");
    const double* yzloc = in.R("YZLOC");
    if (!l.ok() || !in.ok()) return fail();
    for (int j = 1; j <= nnp; ++j) {
      mnpex[j - 1] = iaddex + j;
      std::int32_t* codes = nboun + tr_row(j, 6);
      if (j > nmovnp) {
        std::fill(codes, codes + 6, 4);
        continue;
      }
      if (mtboun[j - 1] > 0) {
        int value = mtboun[j - 1], nd = 6;
        IDIGIT(codes, value, 2, nd);
      }
      double* loc = tcoloc + tr_row(j, 3);
      loc[0] = eta[j - 1];
      loc[1] = yzloc[tr_row(j, 2)];
      loc[2] = yzloc[tr_row(j, 2) + 1];
    }
  }
  // 11. Connectivity, split into triangles with mesh type 3.
  {
    std::int32_t* mnpc = l.I("MNPC");
    std::int32_t* mpmnpc = l.I("MPMNPC");
    const std::int32_t* mnpcex = in.I("MNPCEX");
    if (!l.ok() || !in.ok()) return fail();
    if (!split) {
      std::copy(mnpcex, mnpcex + nconn, mnpc);
      std::copy(mpnpcx, mpnpcx + npoly0 + 1, mpmnpc);
    } else {
      if (!l.book("MSCRA", nel, "SKIP", "IN")) return fail();
      std::int32_t* map = l.I("MSCRA");
      std::int32_t* meltyp = l.I("MELTYP");
      int made = npoly0;
      Q42TRI(made, mnpcex, mpnpcx, meltyp, l.I("MNPC"), l.I("MPMNPC"), map, l.I("MELEX"));
      if (made != 2 * npoly0) return fail();
      for (std::string_view n : {"MELTYP", "MELGEO", "MELMAT"}) MAPLST(made, map, l.I(n), lpu, e);
      if (!l.ok() || !l.release("MSCRA", "CLEAN")) return fail();
    }
    // The end-beam slots start empty behind the shells.
    std::int32_t* mp = l.I("MPMNPC");
    for (int k = nshell + 1; k <= nel; ++k) mp[k] = mp[nshell];
  }
  // 12. Elements at each node (the super nodes have none yet). MELNP is
  // booked once with room for the end beams: a shell node gains at most
  // one, a super node at most one per tied node.
  auto element_lists = [&](int nelem, int unit) -> int {
    const int most = GTMXNP(l.I("MNPC"), l.I("MPMNPC"), nelem, nnp, l.I("MNELNP"), unit);
    if (!l.ok() || most == 0) return 0;
    if (!l.booked("MELNP") &&
        !l.book("MELNP", nnp * std::max({most + 1, ntied, 1}), "STRU", "IN"))
      return 0;
    if (l.size("MELNP") < nnp * most) return 0;
    std::int32_t s = 0;
    ARZERO(iwl, "MELNP", lpu, s);
    int ks = 0;
    MKELNP(l.I("MNPC"), l.I("MPMNPC"), nelem, nnp, most, l.I("MNELNP"), l.I("MELNP"),
           l.I("MELEX"), l.I("MNPEX"), -std::abs(unit), ks);
    return (s == 0 && ks == 0 && l.ok()) ? most : 0;
  };
  int nsh = nshell;
  int mxelnp = element_lists(nsh, -(lpu > 0 ? lpu : kUnitTerminalOut));
  if (mxelnp == 0) return fail();
  // 13. The cut-off.
  if (in.get("ICUTOFF") >= 1) {
    int ce = 0;
    KMB_CutOff(iwl, rwl, nel, nnp, mxelnp, ntied, nsup, xsup, lpu, ce);
    if (ce != 0) return fail();
    nsh = nel - ntied;
  }
  // 14. Ties: tie data, end-beam geometry and material, end beams, lists.
  int nceq = in.get("NCEQ");
  const int end_mat = nmat;
  int nbeams = 0;
  {
    int te = 0;
    CEQKMB(nnp, nsup, l.I("NBOUN"), l.R("TCOORD"), xsup, l.R("CEQDAT"), l.R("TCOLOC"), lpu, te);
    if (!l.ok() || te != 0) return fail();
    const double tmin = GEOMIN(l.I("MGETYP"), l.R("TCRGEO"), nthick, mxgepr);
    if (ntied >= 1) {
      std::int32_t* mgetyp = l.I("MGETYP");
      double* tcrgeo = l.R("TCRGEO");
      double* tgepa = l.R("TGEPA");
      if (!l.ok()) return fail();
      const double d = 100.0 * tmin;
      double input[kTransferWork] = {d - 2.0 * tmin, d, tmin};
      double props[kTransferWork] = {};
      int ge = 0;
      GEO2CR(input, props, kPipeGeometry, lpu, ge);
      if (ge != 0) return fail();
      mgetyp[end_geo - 1] = kPipeGeometry;
      std::copy(input, input + std::min(3, mxgepr), tcrgeo + tr_row(end_geo, mxgepr));
      std::copy(props, props + mxgepr, tgepa + tr_row(end_geo, mxgepr));
      double* tmapa = l.R("TMAPA");
      std::copy(tmapa, tmapa + mxmapr, tmapa + tr_row(end_mat, mxmapr));
      l.I("MATYP")[end_mat - 1] = kEndBeamMaterial;
    }
    double tol = l.getr("TOLMRG");
    if (tol < 0.0) return fail();
    if (tol < 1e-20) tol = tmin / 10.0;
    nbeams = ntied;
    int ne = nsh;
    CEQ2BEAM(ne, l.R("CEQDAT"), l.I("NBOUN"), l.R("TCOORD"), l.I("MNPC"), l.I("MPMNPC"),
             l.I("MELTYP"), l.I("MELMAT"), l.I("MELEX"), l.I("MELGEO"), nceq, nnp, tol, end_geo,
             end_mat, nbeams, kEndBeamType, lpu, te);
    if (!l.ok() || te != 0) return fail();
    nel = ne;
    // Every mesh node must now belong to an element. A super node may have
    // none: where its tied nodes lie on it (the corners of a meshed plate,
    // a node on a member's axis) the ties stay constraint equations, which
    // hold it.
    mxelnp = element_lists(nel, -(lpu > 0 ? lpu : kUnitTerminalOut));
    if (mxelnp == 0) return fail();
    {
      const std::int32_t* count = l.I("MNELNP");
      const double* x = l.R("TCOORD");
      if (!l.ok()) return fail();
      // A mesh node within the tie tolerance of super node j.
      auto tied_on = [&](int j) {
        const double* xs = x + tr_row(j, 3);
        for (int k = 1; k <= nmovnp; ++k) {
          const double* xk = x + tr_row(k, 3);
          const double d = std::sqrt((xk[0] - xs[0]) * (xk[0] - xs[0]) +
                                     (xk[1] - xs[1]) * (xk[1] - xs[1]) +
                                     (xk[2] - xs[2]) * (xk[2] - xs[2]));
          if (d <= tol) return true;
        }
        return false;
      };
      for (int j = 1; j <= nnp; ++j) {
        if (count[j - 1] == 0 && (j <= nmovnp || !tied_on(j))) {
          write_line(lpu, detail_i10("   No elements connected to node: ", j));
          return fail();
        }
      }
    }
    int nledg = 0;
    if (!l.book("MEXSUP", nsup, "STRU", "IN") || !l.book("MELEDG", nel, "STRU", "IN") ||
        !l.book("TSCRA", 12 * nel, "SKIP", "RE"))
      return fail();
    edge_key1(nnp, nel, l.R("CEQDAT"), l.I("NBOUN"), l.I("MNPC"), l.I("MPMNPC"), l.I("MELTYP"),
              l.I("MNELNP"), l.I("MELNP"), mxelnp, nsup, l.I("MEXSUP"), nledg, l.I("MELEDG"),
              l.R("TSCRA"), lpu, te);
    if (!l.ok() || te != 0 || !l.book("TELEDG", 12 * nledg, "STRU", "RE")) return fail();
    const double* edge = l.R("TSCRA");
    std::copy(edge, edge + 12 * nledg, l.R("TELEDG"));
    if (!l.ok() || !l.release("TSCRA", "NOCLEAN")) return fail();
    l.put("NELEDG", nledg);
  }
  // 15. Element models and the pointers of element vectors and matrices,
  // booked for the elements as they now stand (the ties may have made more
  // or fewer end beams than tied nodes).
  const int imodel = in.get("IMODEL");
  int nspring = 0;
  {
    if (!l.book("MPEVEC", nel + 1, "STRU", "IN") || !l.book("MPESEL", nel + 1, "STRU", "IN"))
      return fail();
    std::int32_t* melmod = l.I("MELMOD");
    const std::int32_t* meltyp = l.I("MELTYP");
    if (!l.ok()) return fail();
    for (int k = 0; k < nel; ++k) {
      const bool spring = meltyp[k] == kLineSpringElement;
      melmod[k] = spring ? 3 : imodel;
      if (spring) ++nspring;
    }
    MPKNOD(l.I("MPMNPC"), nel, l.I("MPEVEC"), 6, lpu, e);
    MPKSQR(l.I("MPMNPC"), nel, l.I("MPESEL"), 6, lpu, e);
    if (!l.ok()) return fail();
  }
  // 16. Line springs.
  if (nline >= 1) {
    l.put("NEL", nel);
    int le = 0;
    KMB_LineSpring(iwl, rwl, in_geo, in_mxgepr, nline, nthick + (ntied >= 1 ? 1 : 0) + 1,
                   nma + 1, lpu, le);
    if (le != 0) return fail();
  }
  // 17. The first free word and the model's parameters.
  nwl = DMSINF(iwl, 4);
  const int nwevec = l.I("MPEVEC")[nel] - 1, nwesel = l.I("MPESEL")[nel] - 1;
  if (!l.ok()) return fail();
  const std::pair<std::string_view, int> params[] = {
      {"NWMNPC", nwmnpc}, {"NGE", nslots},       {"NMA", nmat},      {"NLC", 0},
      {"NTRANS", 0},      {"NECC", 0},           {"NEL", nel},       {"NBEAM", nbeams},
      {"nSpring", nspring}, {"NNP", nnp},        {"NNPSUP", nsup},   {"NELSUP", nbeams},
      {"NCEQ", nceq},     {"NMMCEQ", in.get("NMMCEQ")}, {"MXELNP", mxelnp},
      {"NWEVEC", nwevec}, {"NWESEL", nwesel},    {"iShElm", in.get("iShElm")},
      {"iShMat", in.get("iShMat")}, {"iEqCor", in.get("iEqCor")}, {"LocItr", in.get("LocItr")},
      {"IDPROG", kShellProgram}, {"iEndBeam", kEndBeamType}, {"NKMBLOA", nkmbloa},
      {"MXKMBLOA", in.get("MXKMBLOA")}, {"IMODEL", imodel}, {"IMSHTY", mesh_type},
      {"IOPQAF", in.get("IOPQAF")}, {"ICUTOFF", in.get("ICUTOFF")}, {"IdAdd", in.get("IdAdd")},
      {"Id_Nod1", in.get("Id_Nod1")}, {"Id_Nod2", in.get("Id_Nod2")},
      {"IdMaster", in.get("IdMaster")}, {"iTranFEM", in.get("iTranFEM")},
  };
  for (const auto& [name, value] : params) l.put(name, value);
  if (!l.ok() || !in.ok()) return fail();
  // 18. The export ends the run; otherwise new arrays keep their words.
  if (l.get("IOPQAF") >= 1) {
    int xe = 0;
    KMB_QafExport(iwl, rwl, lpu, xe);
    stop_run(xe == 0 ? 0 : 1);
  }
  DMSOPT(iwl, 1);
}

void MKSHL4(std::int32_t* iw, double* rw, std::int32_t* iwl, double* rwl, int& nwl, int lpu,
            int& ierr) {
  auto fail = [&] {
    write_line(lpu, "***        ERROR IN MKSHL4       ***");
    ierr = -1;
  };
  ModelArrays in(iw, rw, lpu);
  const int nel = in.get("NEL"), idprog = in.get("IDPROG"), neresshl = in.get("nEresShl");
  const std::int32_t* mpmnpc = in.I("MPMNPC");
  const std::int32_t* meltyp = in.I("MELTYP");
  if (!in.ok()) return fail();
  // Room for 3 reals per node of every element that SUPNOD lists.
  if (!in.book("TSCRA", std::max(supnod_reals(nel, mpmnpc, meltyp), 1), "SKIP", "RE"))
    return fail();
  int nsup = 0, st = 0;
  SUPNOD(nel, in.I("MNPC"), in.I("MPMNPC"), in.I("MELTYP"), in.R("TCOORD"), in.I("MELECC"),
         in.R("ECC"), nsup, in.R("TSCRA"), lpu, st);
  if (!in.ok() || st != 0) return fail();
  FAT2SH(iwl, rwl, nwl, iw, rw, nsup, in.R("TSCRA"), lpu, st);
  if (st != 0 || !in.release("TSCRA", "NOCLEAN")) return fail();
  if (idprog == kShellProgram) {
    std::string instr = "Transfer Loads, Boundary etc.";
    instr.resize(256, ' ');
    KMBPGM(iw, rw, in.get("NWIW"), iwl, rwl, instr, lpu, st);
    if (st != 0) return fail();
  }
  std::int32_t e = 0;
  ARTRAN(iw, iwl, "TRANS0", lpu, e);
  ModelArrays l(iwl, rwl, lpu);
  const int ntrans = l.size("TRANS0");
  if (e != 0 || !l.book("TRANSI", ntrans, "POST", "RE")) return fail();
  arcopy_2(iwl, "TRANS0", "TRANSI", lpu, e);
  ARCOPY(iw, iwl, "KMBLOA", "Diff", lpu, e);
  l.put("nEresShl", neresshl);
  if (e != 0 || !l.ok()) return fail();
  nwl = DMSINF(iwl, 4);
}

}  // namespace zanto
