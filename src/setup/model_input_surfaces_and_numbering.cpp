// The model input stages of surfaces and numbering: surfaces, environment and
// element formulations, joint shells, node renumbering, the reaction point
// and results columns, sort lists and pointer arrays.
#include "setup/model_input_stages.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "base/process_records.h"
#include "base/views.h"
#include "data/array_start_index.h"
#include "data/model_array_access.h"
#include "data/named_array_copy.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "input/keyword_records.h"
#include "loads/hydro/body_and_wave_preparation.h"
#include "model/result_column_tables.h"
#include "platform/units.h"

namespace zanto::model_input {

namespace {

// Moves row i of a table of `width` words a node to row MOPTNP(i).
void move_node_rows(std::int32_t* table, int width, int nnp, const std::int32_t* moptnp) {
  std::vector<std::int32_t> old(table, table + static_cast<std::ptrdiff_t>(width) * nnp);
  for (int i = 0; i < nnp; ++i) {
    const int to = moptnp[i];
    if (to < 1 || to > nnp) continue;
    std::copy(old.begin() + static_cast<std::ptrdiff_t>(width) * i,
              old.begin() + static_cast<std::ptrdiff_t>(width) * (i + 1),
              table + static_cast<std::ptrdiff_t>(width) * (to - 1));
  }
}

// The node renumbering: the new order (OPTNOD), then the node numbers kept
// in the other tables, the saved connectivity of the input among them, so
// that every list a later step reads speaks of the same nodes.
void renumber_nodes(ModelArrays& m, const InputProcessors& p, int nmass, int nel0,
                    int isize, int rsize, int lpu, int& st) {
  ModelSizes& z = sizcom();
  auto I = [&](std::string_view name) { return m.I(name); };
  auto R = [&](std::string_view name) { return m.R(name); };
  p.OPTNOD(z.NNP, z.MXELNP, z.NLDCS, z.NEL, z.NLDP, z.NCNODS, nmass, I("MNPC"), I("MPMNPC"),
           I("MSCRA"), isize, R("TSCRA"), rsize, I("MNPEX"), I("MXAFNP"), I("MNELNP"), I("MELNP"),
           I("NPSO"), I("NBOUN"), I("MTCEQ"), I("MCNODI"), I("MPMASS"), I("NDTRAN"), I("MOPTNP"),
           R("TCOORD"), R("CLOADI"), R("TNMASS"), I("MSOILN"), lpu, st);
  if (st != 0 || !m.ok()) return;
  const std::int32_t* moptnp = I("MOPTNP");
  const int nnp = z.NNP;
  if (z.NJOINT >= 1) RNMLST(z.NJOINT, I("MJNTDA"), moptnp, nnp, lpu, st);
  RNMTRN(z.NEL, I("MELTRANS"), moptnp, nnp, lpu, st);
  RNMPDI(z.NLDCS, I("MPMPPD"), I("MPPRDI"), R("PREDIS"), moptnp, nnp, lpu, st);
  if (const int nconnect = m.get("nConnect"); nconnect >= 1)
    RNMJCD(nconnect, I("MPMJCD"), I("MJCD"), moptnp, nnp, lpu, st);
  if (const int nweld = m.get("nWeldLin"); nweld >= 1)
    RNMWLD(nweld, m.get("MxWldLin"), I("MWELDLIN"), moptnp, nnp, lpu, st);
  if (const int mxsrfimp = m.get("MxSrfImp"); mxsrfimp >= 1)
    RNMSIM(z.NEL, mxsrfimp, I("MSURFIMP"), moptnp, nnp, lpu, st);
  // The connectivity as read: its node numbers and its node rows.
  const std::int32_t* mpmnpc0 = I("MPMNPC_0");
  std::int32_t* mnpc0 = I("MNPC_0");
  std::int32_t* mnelnp0 = I("MNELNP_0");
  std::int32_t* melnp0 = I("MELNP_0");
  if (!m.ok()) return;
  RNMPLS(nel0, mpmnpc0, mnpc0, moptnp, nnp, lpu, st);
  if (m.size("MNELNP_0") >= nnp && m.size("MELNP_0") >= nnp * z.MXELNP) {
    move_node_rows(mnelnp0, 1, nnp, moptnp);
    move_node_rows(melnp0, z.MXELNP, nnp, moptnp);
  }
}

}  // namespace

// Surfaces, environment and element formulations.
bool ModelInputRun::stage_surfaces_and_formulations() {
  {
    std::int32_t* msutyp = I("MSUTYP");
    double* tsugeo = R("TSUGEO");
    const std::int32_t* mgetyp = I("MGETYP");
    const double* tcrgeo = R("TCRGEO");
    if (failed()) return false;
    std::copy(mgetyp, mgetyp + z.NGE, msutyp);
    std::copy(tcrgeo, tcrgeo + static_cast<std::ptrdiff_t>(c.MXGEPR) * z.NGE, tsugeo);
    p.QAFSUR(store, ifirst, ilast, z.NGE, c.MXGEPR, I("MEXGEO"), msutyp, tsugeo, lpu, st);
    if (failed()) return false;
    p.QafSu2Ge(z.NGE, I("MEXGEO"), c.MXGEPR, I("MGETYP"), R("TCRGEO"), I("MSUTYP"), R("TSUGEO"),
               c.MXZYB, R("TZYB"), R("TGEPA"), 1, lpu, st);
    if (failed()) return false;
    p.QafGe2Su(z.NGE, c.MXGEPR, I("MGETYP"), R("TCRGEO"), I("MSUTYP"), R("TSUGEO"), lpu, st);
    if (failed()) return false;
  }
  {
    const int nwrwdrag = m.get("NwRwDrag");
    const int half = std::max(nelloa, z.NEL);
    book("MSCRA", 2 * half, "SKIP", "IN");
    if (failed()) return false;
    std::int32_t* scra = I("MSCRA");
    double* dloadi = R("DLOADI");
    double* cloadi = R("CLOADI");
    if (failed()) return false;
    p.Pro_DragLoad(store, ifirst, ilast, z.NLDCS, z.NEL, z.NNP, I("MEXLOA"), I("MPMPDRAG"),
                   R("RWDRAG"), nwrwdrag, m.mstru(), I("MELEX"), I("MELTYP"), I("MNPC"),
                   I("MPMNPC"), R("TCOORD"), I("MELECC"), R("ECC"), I("MELGEO"), I("MSUTYP"),
                   R("TSUGEO"), c.MXGEPR, scra, scra == nullptr ? nullptr : scra + half,
                   dloadi + line0, nelloa, cloadi + nodal0, nnploa, I("MEXHST"), c.NTHIST, 0,
                   lpu, st);
    if (failed()) return false;
    release("MSCRA", "CLEAN");
    if (failed()) return false;
  }
  if (m.get("MXWIPR") >= 1) {
    R("WINPAR");
    if (failed()) return false;
    p.PROWIP(iwa, rwa, ifirst, ilast, lpu, st);
    if (failed()) return false;
  }
  p.Pro_Wave(store, ifirst, ilast, z.NLDCS, I("MEXLOA"), I("MPMPWL"), I("MPWALO"), R("WALOPR"), 0,
             z.NEL, m.mstru(), R("TCOORD"), I("ICFILE"), lpu, st);
  if (failed()) return false;
  p.Pro_Wind(store, ifirst, ilast, z.NLDCS, I("MEXLOA"), I("MPMPWILO"), I("MPWILO"), R("WILOPR"),
             0, z.NEL, m.mstru(), I("MEXHST"), c.NTHIST, lpu, st);
  if (failed()) return false;
  const int ncontrol = m.get("nControl"), mxctrlpr = m.get("MxCtrlPr");
  p.Pro_MillDat(store, ifirst, ilast, z.NEL, I("MELEX"), I("MELGEO"), z.NNP, I("MNPEX"),
                I("MSUTYP"), R("TSUGEO"), c.MXGEPR, I("MBLADE"), I("MPMBLADE"), m.get("nBlade"),
                R("TBLADE"), I("MPTBLADE"), m.get("nBladElm"), m.get("NpMblade"),
                m.get("NpTblade"), I("MEL2BLAD"), R("WMILLDAT"), m.get("MxMillPr"),
                m.get("iRotErr"), ncontrol, mxctrlpr, R("CTRLDATA"), lpu, st);
  if (failed()) return false;
  if (ncontrol >= 1) {
    p.Pro_HubCoord(z.NLDCS, I("MPMPWILO"), I("MPWILO"), R("WILOPR"), mxctrlpr, R("CTRLDATA"),
                   ncontrol, z.NNP, R("TCOORD"), I("MNPEX"), lpu, st);
    if (failed()) return false;
  }
  // Riser sections, section flow and impact definitions keep the input node
  // order (see stage 12).
  keep_order = false;
  {
    const int nriser = m.get("nRiser"), ncfdsect = m.get("nCFDSect");
    p.Pro_CFDSect(store, ifirst, ilast, ncfdsect, nriser, z.NNP, I("MNPEX"), I("MRISNODE"),
                  R("CFDSECT"), lpu, st);
    if (failed()) return false;
    keep_order = m.get("nCFDSect") > 0 || m.get("nRiser") > 0 || m.get("NSI") > 0;
  }
  if (occurrences(nocc, "FLUIDINT") >= 1) {
    keep_order = true;
    p.FSII10(z.NEL, I("MNPC"), I("MPMNPC"), I("MELLOC"), R("ZLOC"), I("MELTYP"), R("TCOORD"),
             I("MELECC"), R("ECC"), R("WALOPR"), lpu, st);
    if (failed()) return false;
  }
  {
    p.Pro_LoadElem(store, ifirst, ilast, z.NEL, I("MELEX"), I("MELMOD"), I("MELHIN"), I("MELGEO"),
                   I("MEXGEO"), z.NGE, I("MELMAT"), I("MEXMAT"), z.NMA, I("MELTYP"), lpu, st);
    if (failed()) return false;
    int s1 = 0, s2 = 0;
    p.ProIntG(store, ifirst, ilast, I("MELINT"), z.NEL, I("MELEX"), I("MELTYP"), I("MELGEO"),
              I("MGETYP"), I("MELMOD"), R("TCRGEO"), c.MXGEPR, lpu, s1);
    p.Pro_BeamType(store, ifirst, ilast, z.NEL, I("MELEX"), I("MELMOD"), I("MELTYP"), I("MELGEO"),
                   I("MEXGEO"), z.NGE, I("MELMAT"), I("MEXMAT"), z.NMA, lpu, s2);
    st = s1 != 0 ? s1 : s2;
    if (failed()) return false;
  }
  {
    std::int32_t* meltrans = I("MELTRANS");
    const std::int32_t* melmod = I("MELMOD");
    const std::int32_t* meltyp = I("MELTYP");
    if (m.ok()) {
      for (int i = 0; i < z.NEL; ++i) {
        if (meltyp[i] == 15 && melmod[i] == 3) meltrans[i] = 0;
      }
      p.BMMOD4(z.NEL, I("MELMOD"), meltyp, I("MELMAT"), R("TMAPA"), c.MXMAPR);
    }
    if (failed()) return false;
    p.ELAMAT(z.NMA, c.MXMAPR, R("TMAPA"), I("MATYP"), z.NEL, I("MELMAT"), I("MELMOD"), meltyp,
             I("MEXMAT"), 6);
    if (failed()) return false;
  }
  {
    I("MEL2PI");
    book("MSCRA", 2 * z.NEL, "SKIP", "IN");
    book("TSCRA", z.NEL, "SKIP", "RE");
    if (failed()) return false;
    p.Pro_Illegal(store, ifirst, ilast, z.NEL, I("MELEX"), I("MELMOD"), I("MELGEO"), R("TCRGEO"),
                  c.MXGEPR, I("MELECC"), R("TCOORD"), R("ECC"), I("MNPC"), I("MPMNPC"),
                  I("MELTYP"), I("MGETYP"), I("MSCRA"), I("MEL2PI"), I("MELHIN"), R("TSCRA"), lpu,
                  st);
    if (failed()) return false;
    release("MSCRA", "CLEAN");
    release("TSCRA", "CLEAN");
    if (failed()) return false;
  }
  // The equilibrium correction of a run without iterations, for beams of
  // the plastic formulations.
  if (occurrences(nocc, "EQ_CORR") < 1 && swtcom().ITMAX == 0) {
    const std::int32_t* meltyp = I("MELTYP");
    const std::int32_t* melmod = I("MELMOD");
    if (failed()) return false;
    for (int i = 0; i < z.NEL; ++i) {
      const int mod = melmod[i];
      if (meltyp[i] == 15 && (mod == 1 || (mod >= 3 && mod <= 6))) {
        m.put("IEQCOR", -1);
        break;
      }
    }
  }
  zones = inpqaf == 1 && nelzon >= 1;
  ichgchld = m.get("iChgChld");
  if (zones) {
    p.MAPLST(z.NEL, I("MPARNT"), I("MELMOD"), lpu, st);
    if (failed()) return false;
    if (ichgchld == 1) {
      double* tempi = R("TEMPI");
      if (failed()) return false;
      p.CHDTMP(z.NEL, z.NLDCS, I("MPARNT"), tempi + static_cast<std::ptrdiff_t>(nelloa) * z.MXTPEL,
               z.MXTPEL, nelloa);
      if (failed()) return false;
    }
  }
  return true;
}

// Joint shells, renumbering, reaction point, results.
bool ModelInputRun::stage_renumbering_and_results() {
  z.NSHSIZ = 0;
  if (z.NSHELL >= 1) {
    p.UPKEY2(I("MSHEBR"), I("MNENOD"), I("MCHELM"), shell1.data(), I("MNELNP"), I("MELNP"),
             z.MXELNP, I("MELTYP"), z.NEL, z.NSHELL, z.NNP, z.NSURNP, m.get("MxBrace"), z.NOLBRA,
             0, lpu, st);
    if (failed()) return false;
    p.EXPADA(iwa, rwa, ifirst, ilast, lpu, st);
    if (failed()) return false;
  }
  {
    const int nfatnp = m.get("NFATNP"), irenum = m.get("iReNumNP");
    const bool sparse = stpcom().ISOLVR == 2;
    const bool renumber =
        irenum != 0 &&
        !(sparse && (z.NJOINT * nfatnp > 0 || keep_order || nfatnp * z.NSHELL > 0));
    if (renumber) {
      const int isize = 100 * z.NNP;
      const int rsize = 12 * z.NNP * (z.NLDCS + 2) + 2;
      book("MSCRA", isize, "SKIP", "IN");
      book("TSCRA", rsize, "SKIP", "RE");
      if (failed()) return false;
      renumber_nodes(m, p, nmass, nel_in + nelzon, isize, rsize, lpu, st);
      if (failed()) return false;
      const int nnset2 = m.get("nNSet"), nwmnset = m.get("NwMNSET");
      I("MNSET");
      I("MPMNSET");
      R("SETLENGT");
      if (failed()) return false;
      if (nnset2 >= 1) {
        release("MSCRA", "CLEAN");
        release("TSCRA", "CLEAN");
        book("MSCRA", nwmnset, "SKIP", "IN");
        book("TSCRA", nwmnset, "SKIP", "RE");
        if (failed()) return false;
        RNMPLS(nnset2, I("MPMNSET"), I("MNSET"), I("MOPTNP"), z.NNP, lpu, st);
        if (failed()) return false;
      }
      release("MSCRA", "CLEAN");
      release("TSCRA", "CLEAN");
      if (failed()) return false;
    } else {
      std::int32_t* moptnp = I("MOPTNP");
      if (failed()) return false;
      for (int i = 0; i < z.NNP; ++i) moptnp[i] = i + 1;
    }
  }
  {
    double point[3] = {0.0, 0.0, 0.0};
    const double given[3] = {m.getr("ReacXCoo"), m.getr("ReacYCoo"), m.getr("ReacZCoo")};
    int npreac = 0;
    p.Reac_Nodes(z.NNP, I("NBOUN"), npreac, nullptr, R("TCOORD"), 0, point, I("MNELNP"), lpu, st);
    if (failed()) return false;
    book("REACNP", 4 * npreac, "STRU", "RE");
    if (failed()) return false;
    for (int k = 0; k < 3; ++k) {
      if (given[k] > -1e19) point[k] = given[k];
    }
    p.Reac_Nodes(z.NNP, I("NBOUN"), npreac, R("REACNP"), R("TCOORD"), 1, point, I("MNELNP"), lpu,
                 st);
    if (failed()) return false;
    m.put("NPREAC", npreac);
    m.putr("ReacXCoo", point[0]);
    m.putr("ReacYCoo", point[1]);
    m.putr("ReacZCoo", point[2]);
  }
  {
    const int nfatnp = m.get("NFATNP"), ndynres = m.get("NDYNRES"), lpudyn = m.get("LPUDYN");
    if (nfatnp >= 1) {
      book("TSCRA", 1000 * z.NNP + 100000, "SKIP", "RE");
      I("MFATNP");
      I("MNPC_0");
      I("MPMNPC_0");
      I("MNELNP_0");
      I("MELNP_0");
      if (failed()) return false;
      p.Pro_Fatigue(iwa, rwa, ifirst, ilast, z.NSHELL + z.NJOINT < 1 ? 0 : 1, lpu, st);
      if (failed()) return false;
    } else if (occurrences(nocc, "FATIGUE ") >= 1) {
      // Records that name no joint node are read all the same, so that a
      // record without any value is refused as it is beside records with
      // nodes.
      p.Pro_Fatigue(iwa, rwa, ifirst, ilast, z.NSHELL + z.NJOINT < 1 ? 0 : 1, lpu, st);
      if (failed()) return false;
    }
    if (ndynres >= 1) {
      I("MPDYNR");
      I("MDYNR");
      I("ICRPRE");
      const double* ctrloa = R("CTRLOA");
      if (failed()) return false;
      int mxdrst = p.NSTPLC(ctrloa, c.MXLDS);
      if (m.get("NSI") > 0) mxdrst *= 10;
      m.put("MXDRST", mxdrst);
      const int nwmdynr = m.get("NWMDYNR"), nwrwdynr = m.get("NWRWDYNR");
      R("RWDYNR");
      if (failed()) return false;
      int ndyn = ndynres, noviz = 0;
      p.ProDynRes3(iwa, rwa, ifirst, ilast, lpudyn, 2 * nwrwdynr, nwmdynr, ndyn, noviz, lpu, st);
      if (failed()) return false;
      m.put("nDynres", ndyn);
      m.put("NoDynViz", noviz);
    }
    if (nfatnp >= 1) {
      release("TSCRA", "CLEAN");
      if (failed()) return false;
    }
  }
  return true;
}

// Sort lists and pointer arrays.
bool ModelInputRun::stage_sort_lists_and_pointers() {
  p.SPRTR1(z.NEL, I("MELTYP"), I("MELLOC"), I("MNPEX"), z.NNP, lpu, st);
  if (failed()) return false;
  {
    struct SortList {
      const char* ext;
      const char* sorted;
      int n;
      bool negatives;
    };
    const SortList lists[] = {{"MNPEX", "NPSO", z.NNP, true},
                              {"MELEX", "MELSO", z.NEL, true},
                              {"MEXMAT", "MASORT", z.NMA, true},
                              {"MEXGEO", "MGESOR", z.NGE, true},
                              {"MEXSHP", "MSHPSO", z.NSHPCH, false}};
    for (const SortList& l : lists) {
      if (!sort_list(m, l.ext, l.sorted, l.n, l.negatives, lpu, st)) st = -1;
      if (failed()) return false;
    }
  }
  p.MPKNOD(I("MPMNPC"), z.NEL, I("MPEVEC"), 6, lpu, st);
  if (failed()) return false;
  p.MPKSQR(I("MPMNPC"), z.NEL, I("MPESEL"), 6, lpu, st);
  if (failed()) return false;
  p.MKMNOD(I("MPMNPC"), z.NEL, I("MELNOD"), lpu, st);
  if (failed()) return false;
  {
    // Default shell formulations.
    const std::int32_t* meltyp = I("MELTYP");
    const std::int32_t* mpmnpc = I("MPMNPC");
    const std::int32_t* melmat = I("MELMAT");
    const std::int32_t* matyp = I("MATYP");
    std::int32_t* melmod = I("MELMOD");
    if (failed()) return false;
    for (int i = 0; i < z.NEL; ++i) {
      const int type = meltyp[i];
      if (melmod[i] == 0 && (type == 24 || type == 25)) {
        const int nodes = mpmnpc[i + 1] - mpmnpc[i];
        const int mat = melmat[i];
        const int kind = mat >= 1 && mat <= z.NMA ? matyp[mat - 1] : 0;
        if (nodes == 6 && type == 25) {
          melmod[i] = 2;
        } else if (kind == 22) {
          melmod[i] = type == 24 ? 2 : 1;
        } else {
          melmod[i] = 1;
        }
      }
      if (type == 241) melmod[i] = 3;
    }
  }
  p.MKMPEH(z.NEL, I("MPELHI"), I("MELTYP"), I("MELMAT"), I("MELGEO"), I("MGETYP"), I("MELINT"),
           I("MELMOD"), I("MATYP"), lpu, st);
  if (failed()) return false;
  // The floating bodies take the history length they use.
  if (z.NMA > 0) {
    int e = 0;
    const int lwave3 = GTSTRU(m.mstru(), "LWAVE3", -1, e);
    Hyd_Body_Size(z.NEL, I("MPELHI"), I("MELTYP"), I("MELMAT"), I("MATYP"), R("TMAPA"),
                  maxcom().MXMAPR, optional_real_array(m.iwa(), m.rwa(), "WALOPR"),
                  optional_int_array(m.iwa(), "ICFILE"), m.mstru(), lwave3);
    if (failed()) return false;
  }
  p.MkMpStra(z.NEL, I("MPSTRA"), I("MELTYP"));
  p.MkMpIpPar(z.NEL, I("MPMIPPAR"), I("MELTYP"), I("MELMOD"), I("MELINT"), I("MPTIPRES"), nullptr,
              1);
  if (failed()) return false;
  int nwmippar = 0;
  {
    const std::int32_t* mp = I("MPMIPPAR");
    if (failed()) return false;
    nwmippar = std::max(mp[z.NEL] - 1, 0);
  }
  book("MIPPAR", nwmippar, "STRU", "IN");
  if (failed()) return false;
  p.MkMpIpPar(z.NEL, I("MPMIPPAR"), I("MELTYP"), I("MELMOD"), I("MELINT"), I("MPTIPRES"),
              I("MIPPAR"), 2);
  if (failed()) return false;
  {
    const std::int32_t* mpevec = I("MPEVEC");
    const std::int32_t* mpesel = I("MPESEL");
    const std::int32_t* mpelhi = I("MPELHI");
    const std::int32_t* mpstra = I("MPSTRA");
    const std::int32_t* mptipres = I("MPTIPRES");
    if (failed()) return false;
    int mxwelk = 0;
    for (int i = 0; i < z.NEL; ++i) mxwelk = std::max(mxwelk, mpesel[i + 1] - mpesel[i]);
    m.put("NWEVEC", mpevec[z.NEL] - 1);
    m.put("NWESEL", mpesel[z.NEL] - 1);
    m.put("MXELHI", mpelhi[z.NEL] - 1);
    // ELHIST is booked from the limit record: it must hold every element's
    // history record.
    maxcom().MXELHI = std::max(maxcom().MXELHI, mpelhi[z.NEL] - 1);
    m.put("MXWELK", mxwelk);
    m.put("NPASS", z.NPASS);
    m.put("NwELSTRA", mpstra[z.NEL] - 1);
    m.put("NwMIpPar", nwmippar);
    m.put("NwTIpRes", mptipres[z.NEL] - 1);
  }
  if (m.get("JIM") >= 1 && z.NJOINT >= 1) {
    p.JIMPTR(z.NJOINT, I("MJNTDA"), I("MPJIM"), R("TJIM"), I("MPDIV"), z.MXELNP, I("MNELNP"),
             I("MELNP"), I("MELTYP"), lpu, st);
    if (failed()) return false;
  }
  if (const int nelsub = m.get("NELSUB"); nelsub >= 1) {
    book("MESHPR", 5 * z.NEL, "SCRA", "IN");
    if (failed()) return false;
    int s = 0;
    p.KMBPAR(iwa, rwa, ifirst, ilast, m.mstru(), lpu, s);
    if (s >= 0) p.KMB000(iwa, rwa, lpu, s);
    if (s < 0) st = -1;
    if (failed()) return false;
    release("MESHPR", "CLEAN");
    std::int32_t e = 0;
    ARUPSP(iwa, "RWL", lpu, e);
    ARUPSP(iwa, "RWL2", lpu, e);
    if (e != 0) st = -1;
    R("RWL");
    if (failed()) return false;
  }
  {
    const std::int32_t* melmod = I("MELMOD");
    if (failed()) return false;
    m.put("NXELEM", static_cast<int>(std::count_if(melmod, melmod + z.NEL,
                                                   [](std::int32_t v) { return v >= 1; })));
  }
  return true;
}

}  // namespace zanto::model_input
