// The model input processing driver INPPRO (see model_input_processing.h):
// the processors run in one fixed order; between them the driver reads the
// counts that decide whether a step runs, finds and books the arrays a
// processor needs, and stores the counts it returns.
#include "setup/model_input_processing.h"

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
#include "platform/units.h"
#include "results/result_column_tables.h"

namespace zanto {

namespace {

// Entries of the two tables handed to the shell processors.
constexpr std::size_t kShellTable = 1000;

// Slot of the NONSTRU records.
constexpr int kSlotNonstru = 42;

// Occurrences of a keyword in the store.
int occurrences(const std::int32_t* nocc, std::string_view key) {
  const int slot = keyword_slot(key);
  return slot >= 1 ? nocc[slot - 1] : 0;
}


// The rank list `sorted` of the n external numbers of `ext` (RNKPOS), with
// the negative numbers counted (NBELOW) or, for a list that has none, not.
bool sort_list(ModelArrays& m, std::string_view ext, std::string_view sorted, int n,
               bool negatives, int lpu, int& st) {
  const std::int32_t* l = m.I(ext);
  std::int32_t* r = m.I(sorted);
  if (!m.ok()) return false;
  if (n < 1) return true;
  const int below = negatives ? NBELOW(0, l, n) : 0;
  RNKPOS(n, below, l, r, lpu, st);
  return st == 0;
}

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

InputProcessors& input_processors() {
  static InputProcessors table;
  return table;
}

void reset_input_processors() { input_processors() = InputProcessors{}; }

void Pro_Part_IpRes(int nipres, std::int32_t* icires, int lpu, int& ierr) {
  int e = 0;
  Mk_ICIRES(nipres, icires, lpu, e);
  if (e == 0) return;
  write_line(lpu, "*** ERROR IN Pro_Part_IpRes ***");
  ierr = -1;
}

void INPPRO(std::int32_t* iwa, double* rwa, std::int32_t* ifirst, std::int32_t* ilast,
            std::int32_t* nocc, int read_start, int& ierr) {
  const InputProcessors& p = input_processors();
  ModelSizes& z = sizcom();
  const CapacityLimits& c = maxcom();
  // 1.1 The return flag, the local status and the print unit.
  ierr = 0;
  int st = 0;
  const int lpu = unitcm().LPU;
  ModelArrays m(iwa, rwa, lpu);
  // The return flag after a failing step: 1, and the later steps unrun.
  auto failed = [&]() {
    if (st == 0 && m.ok()) return false;
    st = -1;
    ierr = 1;
    return true;
  };
  auto I = [&](std::string_view name) { return m.I(name); };
  auto R = [&](std::string_view name) { return m.R(name); };
  auto book = [&](std::string_view name, int len, std::string_view cls, std::string_view type) {
    if (!m.book(name, len, cls, type)) st = -1;
  };
  auto release = [&](std::string_view name, std::string_view option) {
    if (!m.release(name, option)) st = -1;
  };
  const double* store = rwa;

  // ---- Stage 1: entry -------------------------------------------------------
  const int nintpart = m.get("nIntPart");
  m.get("nMonoPil");
  const int nelsiz = m.get("NELSIZ");
  {
    std::int32_t e = 0;
    const std::int32_t xwl = ARGTIP(iwa, "XWL", lpu, e);
    if (xwl < 1 || e != 0) {
      st = -1;
    } else {
      double* rx = rwa + (xwl - 1);
      p.PART_000(reinterpret_cast<std::int32_t*>(rx), rx, nintpart, nelsiz, lpu, st);
    }
  }
  if (failed()) return;
  // The two tables of the shell processors, cleared.
  std::vector<std::int32_t> shell1(kShellTable, 0), shell2(kShellTable, 0);
  const int nldcs_entry = z.NLDCS;
  m.get("MxBrace");
  if (failed()) return;
  int nnp_add = 0, nel_add = 0, nbeam_add = 0, nma_add = 0;
  p.DSHKEY(store, ifirst, ilast, nnp_add, nel_add, nbeam_add, nma_add, nocc, lpu, st);
  if (failed()) return;
  const int nmaprjnt = m.get("NmaPrJnt");
  m.get("NmaAlloc");
  int nnp_in = z.NNP - z.NSURNP - z.NJNTNP - nnp_add;
  int nel_in = z.NEL - z.NSHELL - z.NJNTNP - nel_add;
  int nge_in = z.NGE - z.NJNTNP;
  int nma_in = z.NMA - nmaprjnt * z.NJOINT - nma_add;
  int necc_in = z.NECC - z.NOLBRA;
  const int nnploa = m.get("NNPLOA"), nelloa = m.get("NELLOA");
  const int inpqaf = m.get("INPQAF");
  const std::ptrdiff_t nodal0 = 6 * static_cast<std::ptrdiff_t>(nnploa);
  const std::ptrdiff_t line0 = 6 * static_cast<std::ptrdiff_t>(nelloa);

  // ---- Stage 2: the structure
  // --------------------------------------------------
  int nnpzon = 0, nelzon = 0, nmass = 0;
  if (inpqaf == 1) {
    std::int32_t ze = 0;
    ARZERO(iwa, "MLOTYP", lpu, ze);
    const int mx = z.MXLDCS;
    book("CONLOA", 6 * nnploa * mx, "SKIP", "RE");
    book("DISLOA", 6 * nelloa * mx, "SKIP", "RE");
    book("SURLOA", 6 * nelloa * mx, "SKIP", "RE");
    book("VOLMLO", 3 * mx, "SKIP", "RE");
    if (failed()) return;
    if (p.MEMCHK(iwa, lpu) != 0) st = -1;
    if (failed()) return;
    p.QAFSTR(iwa, rwa, ifirst, ilast, store, m.mstru(), 0, lpu, st);
    if (failed()) return;
    if (z.NEL70 >= 1) {
      p.PROAMD(z.NAMD, ifirst, ilast, store, z.NEL70, z.NMA, I("MEXMAT"), I("MATYP"), c.MXAMPR,
               c.MXMAPR, I("MPTAMD"), m.size("MPTAMD"), R("TMAPA"), z.NLDCS, I("MEXLOA"), R("TAMD"),
               lpu, st);
      if (failed()) return;
    }
    // The structure reader has put NEL and NNP with the zone pieces.
    nnpzon = m.get("NNPZON");
    nelzon = m.get("NELZON");
    z.NEL = m.get("NEL");
    z.NNP = m.get("NNP");
    z.NBEAM += nelzon;
    m.put("NEL", z.NEL);
    m.put("NBEAM", z.NBEAM);
    m.put("NNP", z.NNP);
    p.CPYSLO(nelloa, z.NLDCS, I("MELTYP"), R("SURLOA"), R("DISLOA"));
    if (failed()) return;
    I("MLOTYP");
    I("ICLOTY");
    if (failed()) return;
    if (occurrences(nocc, "COMBLOAD") >= 1) {
      int nldcs = z.NLDCS;
      p.Pro_CombLoad(store, ifirst, ilast, iwa, rwa, nldcs, nelloa, nnploa, 1, lpu, st);
      z.NLDCS = nldcs;
      if (failed()) return;
    }
    {
      const double* conloa = R("CONLOA");
      const double* disloa = R("DISLOA");
      const double* volmlo = R("VOLMLO");
      double* cloadi = R("CLOADI");
      double* dloadi = R("DLOADI");
      double* gloadi = R("GLOADI");
      if (failed()) return;
      std::copy(conloa, conloa + nodal0 * mx, cloadi + nodal0);
      std::copy(disloa, disloa + line0 * mx, dloadi + line0);
      std::copy(volmlo, volmlo + 3 * static_cast<std::ptrdiff_t>(mx), gloadi);
    }
    for (std::string_view name : {"VOLMLO", "SURLOA", "DISLOA", "CONLOA"}) release(name, "CLEAN");
    if (failed()) return;
    if (p.MEMCHK(iwa, lpu) != 0) st = -1;
    if (failed()) return;
    nmass = 0;
    p.MASNOD(R("TNMASS"), z.NNP, I("MPMASS"), nmass, lpu, st);
    if (failed()) return;
  } else {
    p.REDMRL(iwa, rwa, ifirst, ilast, nocc, nnp_add, nel_add, nma_add, 0, lpu, st);
    if (failed()) return;
    const std::int32_t* mpmass = I("MPMASS");
    if (failed()) return;
    while (nmass < z.NNP && mpmass[nmass] != 0) ++nmass;
  }
  p.ZanLoa_MEX(store, read_start, I("MEXLOA"), z.NLDCS, lpu, st);
  if (failed()) return;

  // ---- Stage 3: weld lines, connectivity copy, node sets, boundaries
  // ----------
  if (occurrences(nocc, "WELDLINE") >= 1) {
    m.get("nWeldLin");
    m.get("MxWldLin");
    I("MWELDLIN");
    p.Pro_WeldLine(store, ifirst, ilast, iwa, rwa, lpu, st);
    if (failed()) return;
    p.MOD_4010(iwa, rwa, lpu, st);
    if (failed()) return;
    int st4030 = 0;
    p.MOD_4030(iwa, rwa, lpu, st4030);
    st = st4030;
    if (failed()) return;
  }
  {
    std::int32_t e = 0;
    arcopy_2(iwa, "MNPC", "MNPC_0", lpu, e);
    arcopy_2(iwa, "MPMNPC", "MPMNPC_0", lpu, e);
    if (e != 0) st = -1;
    if (failed()) return;
    p.MKELNP(I("MNPC_0"), I("MPMNPC_0"), nel_in + nelzon, nnp_in + nnpzon, z.MXELNP, I("MNELNP_0"),
             I("MELNP_0"), I("MELEX"), I("MNPEX"), -lpu, st);
    if (failed()) return;
  }
  const int nnset = m.get("nNSet");
  if (nnset >= 1) {
    m.get("NwMNSET");
    m.get("MxICNset");
    {
      std::int32_t* icnset = I("ICNSET");
      if (failed()) return;
      STROPN_32(icnset, m.size("ICNSET"), 1, 1, lpu, st);
      if (failed()) return;
    }
    book("MSCRA", z.NNP, "SKIP", "IN");
    if (failed()) return;
    int nwmnset = m.size("MNSET");
    p.Pro_NodeSet(store, ifirst, ilast, nnp_in + nnpzon, I("MNPEX"), R("TCOORD"), nnset, nwmnset,
                  I("MPMNSET"), I("MNSET"), I("MEXNSET"), I("MSCRA"), I("MNPC"), I("MPMNPC"),
                  I("MELTYP"), I("MELEX"), I("MELGEO"), I("MELMAT"), z.NEL, lpu, st);
    if (failed()) return;
    m.put("NwMnSet", nwmnset);
    release("MSCRA", "NOCLEAN");
    if (failed()) return;
    p.Pro_Name_nSet(nnset, I("MEXNSET"), I("ICNSET"), I("ICFILE"), m.get("LRUFEM"), lpu, st);
    if (failed()) return;
    p.SETLEN(nnset, I("MPMNSET"), I("MNSET"), R("SETLENGT"), R("TCOORD"));
    if (failed()) return;
    p.QafLoa_nSet(store, ifirst, ilast, z.NLDCS, I("MEXLOA"), I("MNPEX"), R("CLOADI") + nodal0,
                  nnset, I("MPMNSET"), I("MNSET"), I("MEXNSET"), nnploa, 0, lpu, st);
    if (failed()) return;
  }
  if (occurrences(nocc, "CHG_BOUN") >= 1) {
    p.Pro_ChgBou(store, ifirst, ilast, iwa, rwa, lpu, st);
    if (failed()) return;
    p.FIXJNT(z.NEL, I("MELTYP"), I("MNPC"), I("MPMNPC"), I("NBOUN"), lpu, st);
    if (failed()) return;
  }

  // ---- Stage 4: units and materials
  // ---------------------------------------------
  double unitlen = m.getr("UnitLen"), unitfor = m.getr("UnitFor");
  if (unitlen < 1e-9) {
    unitlen = p.DEFULN(nge_in, c.MXGEPR, R("TCRGEO"), I("MGETYP"), lpu, st);
    if (st != 0 || !m.ok()) {
      st = 0;
      m.clear_failure();
      unitlen = 0.0;
    }
  }
  if (unitfor < 1e-9 && unitlen > 1e-9) {
    unitfor = p.UNITFR(nma_in, c.MXMAPR, R("TMAPA"), I("MATYP"), unitlen, lpu, st);
    if (st != 0 || !m.ok()) {
      st = 0;
      m.clear_failure();
      unitfor = 0.0;
    }
  }
  p.ZANMAT(nma_in, ifirst, ilast, store, swtcom().ISURF1, c.MXMAPR, c.MXHAPR, I("MEXMAT"),
           I("MATYP"), R("FRACPA"), R("TMAPA"), R("THAPA"), I("MEXSHP"), R("TSHPCH"), unitlen,
           unitfor, lpu, st);
  if (failed()) return;
  m.putr("UnitLen", unitlen);
  m.putr("UnitFor", unitfor);
  if (occurrences(nocc, "KEEPELAS") == 0)
    p.ELAYLD(c.MXMAPR, nma_in, R("TMAPA"), I("MATYP"), I("MEXMAT"), kUnitTerminalOut);
  if (failed()) return;
  {
    // Steps 6 and 7 are judged together.
    int s67 = 0;
    p.PRODEP(store, ifirst, ilast, z.NDEPCY, c.MXDPPR, I("MEXDEP"), R("TMPDEP"), lpu, s67);
    book("MSCRA", nma_in, "SKIP", "IN");
    if (st == 0) {
      const int nintdep = m.get("nInTDep");
      int s = 0;
      p.PROTDP(nma_in, ifirst, ilast, store, c.MXTHPR, c.MXDPPR, z.NDEPCY, R("TMPDEP"), I("MATDEP"),
               I("MEXDEP"), I("MEXMAT"), I("MSCRA"), nintdep, lpu, s);
      if (s != 0) s67 = -1;
      release("MSCRA", "CLEAN");
    }
    int s = 0;
    p.GBMORD(nge_in, c.MXGEPR, I("MGETYP"), R("TCRGEO"), lpu, s);
    if (s != 0) s67 = -1;
    if (s67 != 0) st = -1;
    if (failed()) return;
    const double* tcrgeo = R("TCRGEO");
    double* tgepa = R("TGEPA");
    if (failed()) return;
    std::copy(tcrgeo, tcrgeo + static_cast<std::ptrdiff_t>(c.MXGEPR) * z.NGE, tgepa);
  }
  p.PROGE2(nge_in, ifirst, ilast, store, swtcom().ISURF1, I("MEXGEO"), I("MGETYP"), c.MXZYB,
           R("TZYB"), R("TCRGEO"), c.MXGEPR, lpu, st);
  if (failed()) return;
  p.PROTHI(store, ifirst, ilast, c.NTHIST, c.MXTHST, I("MEXHST"), R("TIMHST"), lpu, st);
  if (failed()) return;
  p.Pro_TimDepMat(store, ifirst, ilast, nma_in, I("MATYP"), I("MEXMAT"), R("TMAPA"), c.MXMAPR,
                  I("MELEX"), nel_in, c.NTHIST, I("MEXHST"), lpu, st);
  if (failed()) return;

  // ---- Stage 5: loads, ice, fixations and impacts
  // ------------------------------
  p.ZANLOA(z.NLDCS, ifirst, ilast, store, I("MELEX"), I("MELTYP"), I("MELGEO"), I("MELMAT"), nelloa,
           z.MXTPEL, I("MGETYP"), I("MEXGEO"), nge_in, I("MEXMAT"), nma_in, I("MEXSHP"), z.NSHIP,
           I("MEXLOA"), R("TEMPI") + static_cast<std::ptrdiff_t>(nelloa) * z.MXTPEL,
           R("PRESSI") + nelloa, I("MIMPCT"), R("TIMPCT"), I("MLOTYP"), R("PFPANG"), lpu, st);
  if (failed()) return;
  p.ELMX2I(I("MELMAT"), I("MEXMAT"), I("MELGEO"), I("MEXGEO"), I("MELECC"), I("MEXECC"), I("MELEX"),
           I("MPMNPC"), z.NWMNPC, nma_in, nge_in, necc_in, nel_in, lpu, st);
  if (failed()) return;
  if (const int nice = m.get("nIceLoad"); nice >= 1) {
    const int mxelice = m.get("MxElIce");
    p.Pro_IceLoad(store, ifirst, ilast, iwa, rwa, nice, mxelice, lpu, st);
    if (failed()) return;
  }
  {
    const int nblfix = m.get("NBLFIX");
    book("MSCRA", nblfix, "SKIP", "IN");
    if (failed()) return;
    std::int32_t* melfix = I("MELFIX");
    if (failed()) return;
    std::fill(melfix, melfix + z.NWMNPC, 111111);
    p.MRLFIX(store, ifirst, ilast, nblfix, nel_in, I("MELEX"), I("MPMNPC"), I("MEXFIX"),
             I("MELFIX"), I("MSCRA"), lpu, st);
    if (failed()) return;
    release("MSCRA", "CLEAN");
    if (failed()) return;
  }
  if (m.get("iHin2Elm") == 0) {
    p.QAFFIX(store, ifirst, ilast, z.NWMNPC, z.NEL, I("MELEX"), I("MPMNPC"), I("MELTYP"),
             I("MELFIX"), lpu, st);
    if (failed()) return;
  }
  const int mxsrfimp = m.get("MxSrfImp");
  nnp_in += nnpzon;
  nel_in += nelzon;
  p.PRODSH(store, ifirst, ilast, nocc, nel_in, nnp_in, nma_in, I("MELEX"), I("MNPC"), I("MPMNPC"),
           I("MELMAT"), I("MELGEO"), I("MELTYP"), I("MELECC"), I("MELLOC"), I("MNPEX"), c.MXMAPR,
           I("MATYP"), I("MEXMAT"), nmass, I("MPMASS"), R("TCRGEO"), c.MXGEPR, I("MGETYP"),
           R("TCOORD"), R("TMAPA"), R("TIMPCT"), R("ECC"), z.NLDCS, I("MEXLOA"), mxsrfimp,
           I("MSURFIMP"), R("TSURFIMP"), nnploa, R("CLOADI") + nodal0, R("ZLOC"), R("TNMASS"), lpu,
           st);
  if (failed()) return;

  // ---- Stage 6: element options and checks
  // ----------------------------------------
  p.Pro_ElmTrans(store, ifirst, ilast, z.NEL, z.NNP, z.NGE, z.NMA, I("MELEX"), I("MNPEX"),
                 I("MELTYP"), I("MELGEO"), I("MEXGEO"), I("MELMAT"), I("MEXMAT"), I("MNPC"),
                 I("MPMNPC"), R("TCOORD"), I("MATYP"), I("MELTRANS"), lpu, st);
  if (failed()) return;
  p.Pro_LocNMass(store, ifirst, ilast, z.NEL, z.NNP, z.NGE, z.NMA, I("MELEX"), I("MNPEX"),
                 I("MELTYP"), I("MELGEO"), I("MEXGEO"), I("MELMAT"), I("MEXMAT"), I("MNPC"),
                 I("MPMNPC"), I("MLOCNMAS"), lpu, st);
  if (failed()) return;
  p.Pro_SpriType(store, ifirst, ilast, z.NEL, I("MELEX"), I("MELTYP"), I("MELGEO"), I("MEXGEO"),
                 z.NGE, I("MELMAT"), I("MEXMAT"), z.NMA, I("MELMOD"), lpu, st);
  if (failed()) return;
  {
    const int npile = m.get("NPILE");
    book("MSCRA", z.NMA, "SKIP", "IN");
    if (failed()) return;
    p.ELM_0100(z.NEL, I("MELMOD"), I("MELTYP"), npile, R("TMAPA"), c.MXMAPR, I("MELMAT"), z.NMA,
               I("MATYP"), I("MELEX"), I("MSCRA"), lpu, st);
    if (failed()) return;
    release("MSCRA", "CLEAN");
    if (failed()) return;
  }
  p.CHKNOD(iwa, rwa, nnp_in, lpu, st);
  if (failed()) return;
  p.CHKELM(iwa, rwa, nel_in, z.NTRANS, lpu, st);
  if (failed()) return;

  // ---- Stage 7: load and analysis control records
  // --------------------------------
  p.PROT2I(store, ifirst, ilast, z.NLDCS, nnploa, nelloa, R("CLOADI"), R("DLOADI"), R("GLOADI"),
           R("TEMPI"), z.MXTPEL, I("MEXLOA"), lpu, st);
  if (failed()) return;
  {
    double* timelc = R("TIMELC");
    if (failed()) return;
    p.PROLCT(store, ifirst, ilast, z.NLDCS,
             std::span<double>(timelc, static_cast<std::size_t>(m.size("TIMELC"))), I("MEXLOA"),
             lpu, st);
    if (failed()) return;
  }
  p.PROUFR(store, ifirst, ilast, z.NZANRA, z.NEL, I("MELEX"), R("TUSFRA"), z.MXUFPR, z.NMA,
           I("MEXMAT"), I("MELMAT"), z.NGE, I("MEXGEO"), I("MELGEO"), z.NLDCS, I("MEXLOA"), 0, lpu,
           st);
  if (st != 0) {
    // The return flag is then the size of the criteria input's status.
    ierr = std::abs(st);
    return;
  }
  if (failed()) return;
  {
    const double* pfpang = R("PFPANG");
    if (failed()) return;
    const bool fractions = std::any_of(pfpang, pfpang + z.NEL, [](double v) { return v > 1e-10; });
    m.put("IPFPFRAC", fractions ? 1 : 0);
  }
  p.PROEPR(store, ifirst, ilast, z.NEL, I("MELEX"), I("MELPRS"), R("TSEADA"), lpu, st);
  if (failed()) return;
  {
    // Contact definitions: a counting pass on stand-in arrays, then the
    // arrays booked with the counts and the filling pass.
    const int nsi = m.get("NSI");
    book("MSCRA", 2, "SKIP", "IN");
    book("TSCRA", 1, "SKIP", "RE");
    if (failed()) return;
    int nmmmst = 0, nmmslv = 0, nsikey = 0;
    p.ProSI(store, ifirst, ilast, 1, nsi, z.NNP, z.NEL, z.NMA, I("MELMAT"), I("MEXMAT"), I("MNPEX"),
            I("MELEX"), I("MNPC"), I("MPMNPC"), I("MELTYP"), I("MSI"), I("MSCRA"), I("MSCRA"),
            R("TSCRA"), nmmmst, nmmslv, nsikey, lpu, st);
    if (failed()) return;
    release("MSCRA", "CLEAN");
    release("TSCRA", "CLEAN");
    book("MMMST", nmmmst, "STRU", "IN");
    book("MMSLV", nmmslv, "STRU", "IN");
    book("TSIKEY", nsikey, "STRU", "RE");
    if (failed()) return;
    m.put("NwMMMST", nmmmst);
    m.put("NwMMSLV", nmmslv);
    m.put("nSIkey", nsikey);
    p.ProSI(store, ifirst, ilast, 2, nsi, z.NNP, z.NEL, z.NMA, I("MELMAT"), I("MEXMAT"), I("MNPEX"),
            I("MELEX"), I("MNPC"), I("MPMNPC"), I("MELTYP"), I("MSI"), I("MMMST"), I("MMSLV"),
            R("TSIKEY"), nmmmst, nmmslv, nsikey, lpu, st);
    if (failed()) return;
  }
  p.PROCUS(store, ifirst, ilast, z.NLOADS, I("MLOADI"), R("MLOADR"), z.NLCOMB, z.MXLDCS,
           R("CTRLOA"), I("LOAHST"), I("MEXHST"), c.NTHIST, c.NEWLTY, lpu, st);
  if (failed()) return;
  {
    const double* ctrloa = R("CTRLOA");
    if (failed()) return;
    m.putr("EndTime", p.ENDTIM(ctrloa, c.MXLDS));
  }
  if (c.NLOHST >= 1) {
    p.Chk_LoaHst(I("LOAHST"), c.NLOHST, R("TIMHST"), c.MXTHST, I("MEXHST"), lpu, st);
    if (failed()) return;
  }
  p.Chk_GravAcc(store, ifirst, ilast, I("LOAHST"), c.NLOHST, m.mstru(), lpu, st);
  if (failed()) return;
  {
    StepIterationState& s = stpcom();
    AnalysisSwitches& w = swtcom();
    int itmax = w.ITMAX, iarcsw = s.IARCBC, nitstf = s.NITSTF;
    p.PROITR(store, ifirst, ilast, itmax, s.CMIN, s.CMINEG, s.CNEG, nitstf, s.EPSIT, iarcsw, lpu,
             st);
    w.ITMAX = itmax;
    s.IARCBC = iarcsw;
    s.NITSTF = nitstf;
    m.put("ITMAX", itmax);
    if (failed()) return;
    int imassw = s.IMASSW, idynsw = w.IDYNSW;
    p.PRODYN(store, ifirst, ilast, s.ALPHA, s.BETA, s.GAMMA, s.C0ALFA1, s.C0ALFA2, imassw, s.XLUMPM,
             idynsw, m.mstru(), I("MEXHST"), c.NTHIST, lpu, st);
    s.IMASSW = imassw;
    w.IDYNSW = idynsw;
    int s13 = st;
    st = 0;
    p.PROCOM(store, ifirst, ilast, z.NLCOMB, z.NLDCS, I("MCOMB"), I("MEXLOA"), lpu, st);
    if (st != 0) s13 = st;
    st = 0;
    p.Pro_Eigen(store, ifirst, ilast, m.mstru(), c.NEWLTY, R("EIGENPAR"), lpu, st);
    if (st == 0) st = s13;
    if (failed()) return;
  }
  if (inpqaf == 0) {
    p.QAFIMP(store, ifirst, ilast, z.NIMPG, I("MEXIMP"), I("MIMPTY"), R("TIMPER"), I("MELEX"),
             I("MELIMP"), z.NEL, lpu, st);
    if (failed()) return;
  }
  {
    double size = 0.0;
    int pattern = 0, load = 0;
    p.PROIND(store, ifirst, ilast, size, pattern, load, z.NLDCS, I("MEXLOA"), lpu, st);
    if (failed()) return;
    m.put("IndefPat", pattern);
    m.put("IndefLoa", load);
    m.put("iSizIndf", nint(size));
    m.putr("SizIndef", size);
  }

  // ---- Stage 8: joints, shells and spring options ------------------------------
  if (z.NJOINT >= 1) {
    I("MJNTFORM");
    I("MJNTOPT");
    R("XDATAJNT");
    book("HAPJNT", z.NJOINT * c.MXHAPR, "SCRA", "RE");
    book("SRSJNT", z.NJOINT, "SCRA", "RE");
    if (failed()) return;
    m.get("MXJNTOPT");
    m.get("iVerDefs");
    p.PROJNT(iwa, rwa, ifirst, ilast, nnp_in, nel_in, nge_in, lpu, st);
    if (failed()) return;
  }
  if (const int ngap = m.get("nGapSpec"); ngap >= 1) {
    p.Pro_JntGap(store, ifirst, ilast, ngap, z.NEL, I("MELEX"), z.NNP, I("MNPEX"), I("MELTYP"), lpu,
                 I("MJNGAP"), st);
    if (failed()) return;
  }
  if (z.NSHELL >= 1) {
    p.PROSHE(store, ifirst, ilast, z.NNP, I("MNPEX"), z.NEL, I("MELEX"), z.NSHELL, I("MCHELM"),
             R("SHEDAT"), I("MSHEBR"), z.NOLGRP, m.get("MxBrace"), shell1.data(), shell2.data(),
             lpu, st);
    if (failed()) return;
  }
  {
    int s = 0;
    p.TYP15M(z.NBEAM, z.NSPRNG, I("MELTYP"), I("MELMAT"), I("MATYP"), I("MELMOD"), z.NEL, lpu, s);
    if (s < 0 || !m.ok()) {
      write_line(lpu, " * ERROR RETURN FROM SPRTYP * ");
      ierr = 1;
      return;
    }
  }
  {
    const std::int32_t* meltyp = I("MELTYP");
    if (failed()) return;
    m.put("NELTY486", CNTVAL(486, meltyp, nel_in));
    m.put("NELTY497", CNTVAL(497, meltyp, nel_in));
    m.put("NELTY498", CNTVAL(498, meltyp, nel_in));
    AnalysisSwitches& w = swtcom();
    if (w.ICORSP != 0) {
      p.GRDLOC(z.NEL, meltyp, I("MNPC"), I("MPMNPC"), I("MELLOC"), I("MNPEX"));
      if (failed()) return;
    } else if (IPOSIN(49, meltyp, z.NEL) != 0) {
      w.ICORSP = 1;
    }
  }
  if (m.get("nSprForc") + m.get("nControl") >= 1) {
    p.Pro_SprFrc(store, ifirst, ilast, z.NEL, I("MELEX"), I("MELMAT"), I("MELTYP"),
                 m.get("MXSPRFRC"), I("MATYP"), I("MEXMAT"), R("SPRFRC"), c.NTHIST, I("MEXHST"),
                 z.NNP, I("MNPEX"), m.get("nControl"), m.get("MxCtrlPr"), R("CTRLDATA"),
                 m.get("nSprForc"), I("ICFILE"), lpu, st);
    if (failed()) return;
  }
  {
    // Spring damping: Rayleigh factors of an iterating run move to the
    // damping of the system.
    const int nsprdamp = m.get("NSPRDAMP"), mxsprdmp = m.get("MXSPRDMP");
    int isysdamp = m.get("iSysDamp");
    if (swtcom().ITMAX > 0) {
      StepIterationState& s = stpcom();
      m.putr("C0ALFA1", s.C0ALFA1);
      m.putr("C0ALFA2", s.C0ALFA2);
      s.C0ALFA1 = 0.0;
      s.C0ALFA2 = 0.0;
      isysdamp = 1;
      m.put("iSysDamp", isysdamp);
    }
    if (nsprdamp >= 1) {
      book("MSCRA", z.NEL, "SKIP", "IN");
      if (failed()) return;
      p.Pro_SprDmp(store, ifirst, ilast, z.NEL, I("MELEX"), I("MELMAT"), I("MELTYP"), mxsprdmp,
                   I("MATYP"), I("MEXMAT"), R("SPRDMP"), I("MPDMPDEP"), R("DAMPDEP"),
                   m.get("nDampDep"), z.NMA, R("TMAPA"), c.MXMAPR, I("MSCRA"), c.MXTHST,
                   I("MEXHST"), R("TIMHST"), c.NTHIST, m.get("nControl"), m.get("MxCtrlPr"),
                   R("CTRLDATA"), m.get("nDmpData"), m.get("MxDmpDat"), R("DAMPDATA"),
                   I("MEXDAMP"), I("MELDAMP"), nsprdamp, m.size("DAMPDEP"), lpu, st);
      if (failed()) return;
      // Without system damping the pointer array holds no blocks.
      p.MPEMAT(z.NEL, I("MELTYP"), I("MPMNPC"), mxsprdmp, R("SPRDMP"), I("MPELDAMP"), isysdamp, lpu,
               st);
      if (failed()) return;
      release("MSCRA", "CLEAN");
      if (failed()) return;
    } else {
      std::int32_t* mp = I("MPELDAMP");
      if (failed()) return;
      std::fill(mp, mp + z.NEL + 1, 1);
    }
    const std::int32_t* mp = I("MPELDAMP");
    if (failed()) return;
    m.put("NWELDAMP", mp[z.NEL] - 1);
  }
  p.PROICO(store, ifirst, ilast, nnp_in, R("DYNWA"), lpu, st);
  if (failed()) return;
  if (swtcom().IDYNSW != 0) {
    I("VELINI");
    book("MSCRA", z.NNP, "SKIP", "IN");
    if (failed()) return;
    p.QAFIVE(store, ifirst, ilast, R("DYNWA"), z.NNP, z.NEL, z.NMA, I("MELMAT"), I("MEXMAT"),
             I("MNPEX"), I("MELEX"), I("MNPC"), I("MPMNPC"), R("VELINI"), R("TCOORD"), I("MSCRA"),
             lpu, st);
    if (failed()) return;
    release("MSCRA", "CLEAN");
    if (failed()) return;
  }
  if (int nmainv = m.get("NMAINV"); nmainv >= 1) {
    p.Pro_Invis(store, ifirst, ilast, z.NMA, I("MEXMAT"), lpu, I("MATINV"), nmainv, st);
    if (failed()) return;
    m.put("NMAINV", nmainv);
  }
  {
    const int nelsub = m.get("NELSUB"), mxesub = m.get("MXESUB"), nelres = m.get("NELRES");
    const int nnpres = m.get("NNPRES"), nkmbloa = m.get("nKMBLoa"), mxkmbloa = m.get("MxKMBLoa");
    const double tolmrg = m.getr("TOLMRG");
    if (nelsub >= 1) {
      p.PROKMB(store, ifirst, ilast, z.NEL, I("MELTYP"), I("MELSUB"), I("MELEX"), nelsub, nkmbloa,
               mxkmbloa, R("KMBLOA"), tolmrg, mxesub, R("TELSUB"), lpu, st);
      st = st < 0 || !m.ok() ? -1 : 0;
      if (failed()) return;
    }
    const std::int32_t counts[9] = {m.get("nEResShl"),
                                    m.get("nEResWin"),
                                    m.get("nEResDmp"),
                                    m.get("nEResCtr"),
                                    m.get("nEResIce"),
                                    m.get("nEResZan"),
                                    0,
                                    0,
                                    0};
    const int mxty = m.get("MxEResTy");
    int s = 0;
    p.Mk_MpEres(I("MPERES"), mxty, counts, nelres, lpu, s);
    if (s >= 0) p.Mk_ICERES(I("MELRES"), nelres, I("ICERES"), I("MPERES"), mxty, lpu, s);
    if (s >= 0 && nelsub + z.NSHL3 + z.NSHL4 >= 1)
      p.Mk_ICNRES(I("MNPRES"), nnpres, I("ICNRES"), lpu, s);
    if (s < 0) st = -1;
    if (failed()) return;
  }
  {
    int s = 0;
    p.Pro_BLINDP2(store, ifirst, ilast, nnp_in, nel_in, z.NLDP, z.NCEQ, I("MNPEX"), I("MELEX"), lpu,
                  I("MTCEQ"), I("NBOUN"), s);
    if (s < 0) st = -1;
    if (failed()) return;
  }
  {
    const int nsurfimp = m.get("nSurfImp"), ibim = m.get("iBIMflag");
    if (ibim == 1 || (nsurfimp >= 1 && z.NSHELL + z.NJOINT >= 1)) {
      p.SurfImp_Chk01(z.NSHELL, z.NJOINT, z.NEL, I("MCHELM"), I("MJNTDA"), I("MELEX"), I("MNPC"),
                      I("MPMNPC"), I("MNPEX"), m.get("MxSrfImp"), I("MSURFIMP"), I("NBOUN"),
                      I("MIMPCT"), z.NLDCS, lpu, st);
      if (failed()) return;
    }
  }

  // ---- Stage 9: non-structural elements -------------------------------------------
  {
    int npass = 0;
    KeywordRecords rec(kSlotNonstru, ifirst, ilast, store);
    // The element of an external number, marked non-structural; false, with
    // the stage's error pair, when it is not an element of the input.
    auto mark = [&](int id) {
      ++npass;
      const std::int32_t* melex = I("MELEX");
      std::int32_t* melpas = I("MELPAS");
      const int e = m.ok() ? IPOSIN(id, melex, nel_in) : 0;
      if (e == 0) {
        write_line(lpu, " * ERROR   IN ROUTINE INPPRO - ILLEGAL NONSTRUCTURAL");
        write_line(lpu, detail_i10(" ELEMENT NUMBER =", id));
        return false;
      }
      melpas[e - 1] = 1;
      return true;
    };
    int last_id = 0;
    while (rec.next()) {
      const int n = rec.n(), mode = rec.ir(1);
      if (mode == -1) {
        for (int k = 2; k <= n; ++k) {
          last_id = itrunc(rec.r(k));
          if (!mark(last_id)) return void(ierr = 1);
        }
      } else if (mode == 0) {
        // Triples (first, last, step); a step of 0 selects no range.
        if ((n - 1) % 3 != 0) {
          write_line(lpu, " * ERROR   IN ROUTINE INPPRO - ILLEGAL NONSTRUCTURAL");
          write_line(lpu, detail_i10(" ELEMENT NUMBER =", last_id));
          return void(ierr = 1);
        }
        for (int k = 2; k + 2 <= n; k += 3) {
          const int first = rec.ir(k), last = rec.ir(k + 1), step = rec.ir(k + 2);
          if (step == 0) {
            write_line(lpu, " * ERROR   IN ROUTINE INPPRO - ILLEGAL NONSTRUCTURAL");
            write_line(lpu, detail_i10(" ELEMENT NUMBER =", first));
            return void(ierr = 1);
          }
          const int count = (last - first + step) / step;
          for (int j = 0; j < count; ++j) {
            last_id = first + j * step;
            if (!mark(last_id)) return void(ierr = 1);
          }
        }
      }
    }
    m.put("NPASS", npass);
    z.NPASS = npass;
  }

  // ---- Stage 10: hinges, piles, prescribed displacements and joints -------------
  p.PROHIN(store, ifirst, ilast, nel_in, nnp_in, I("MELEX"), I("MNPEX"), I("MELTYP"), I("MELHIN"),
           I("MXAFNP"), z.MXELNP, 0, lpu, st);
  if (failed()) return;
  p.PILEMAN(iwa, rwa, ifirst, ilast, nel_in, nnp_in, nge_in, nma_in, necc_in, lpu, st);
  if (failed()) return;
  p.PROCNO(store, ifirst, ilast, I("MCNODI"), R("MCNODR"), I("MNPEX"), z.NNP, lpu, st);
  if (failed()) return;
  {
    const int nvessel = m.get("nVessel"), nraopack = m.get("nRAOPack");
    const int ifordisp = m.get("iForDisp");
    const double zmud = m.getr("Z_Mud");
    if (ifordisp != 1) {
      p.PROPDI(store, ifirst, ilast, z.NLDCS, I("MEXLOA"), I("MNPEX"), z.NNP, I("NBOUN"),
               I("MPMPPD"), I("MPPRDI"), R("PREDIS"), 0, I("MSOILN"), R("TCOORD"), zmud,
               I("MPMPWL"), I("MPWALO"), nvessel, nraopack, z.NEL, I("MELTYP"), I("MPMNPC"),
               I("MNPC"), I("MELMAT"), I("MATYP"), R("TMAPA"), c.MXMAPR, I("MPDTYP"),
               m.size("MPPRDI"), m.size("PREDIS"), lpu, st);
    } else {
      p.FDIMAN(rwa, ifirst, ilast, iwa, nel_in, nma_in, z.NLDCS, z.NEL, z.NNP, z.NMA, lpu, st);
    }
    if (failed()) return;
  }
  {
    const int idly = m.get("iQuakDly"), istr = m.get("iQuakStr"), idrift = m.get("iEqDrift");
    const double dly = m.getr("QuakDly"), str = m.getr("QuakStr");
    book("MSCRA", z.NLDCS + maxcom().NTHIST, "SKIP", "IN");
    if (failed()) return;
    int nthist = maxcom().NTHIST;
    p.PDIHST(I("LOAHST"), c.NLOHST, R("TIMHST"), c.MXTHST, I("MEXHST"), nthist, I("MPDTYP"),
             I("MSCRA"), idly, istr, dly, str, idrift, I("MEXLOA"), z.NLDCS, lpu, st);
    maxcom().NTHIST = nthist;
    if (failed()) return;
    release("MSCRA", "CLEAN");
    if (failed()) return;
  }
  if (m.get("NwMpSpDi") >= 1) {
    p.Pro_SpriDisp(store, ifirst, ilast, z.NLDCS, I("MEXLOA"), I("MPMPSPDI"), I("MPSPRDIS"),
                   R("SPRDIS"), z.NEL, I("MELEX"), m.get("NwMpSpDi"), m.size("SPRDIS"), lpu, st);
    if (failed()) return;
  }
  p.MKELNP(I("MNPC"), I("MPMNPC"), nel_in, nnp_in, z.MXELNP, I("MNELNP"), I("MELNP"), I("MELEX"),
           I("MNPEX"), -lpu, st);
  if (failed()) return;
  p.PDI_DefCode(z.NNP, I("MNELNP"), I("NBOUN"));
  if (failed()) return;
  if (z.NJOINT >= 1) {
    // Joint capacity data.
    int nconnect = 0, nwmjcd = 0, nwtjpd = 0, nwtjcr = 0, maxbrace = 0;
    p.JNT_Size(z.NJOINT, z.NNP, I("MNELNP"), I("MJNTDA"), I("MELTYP"), I("MELNP"), z.MXELNP,
               m.get("MxBrace"), nconnect, nwmjcd, nwtjpd, nwtjcr, maxbrace, lpu, st);
    if (failed()) return;
    book("MJCD", nwmjcd, "STRU", "IN");
    book("MPMJCD", nconnect + 1, "STRU", "IN");
    book("MPTJPD", z.NJOINT + 1, "STRU", "IN");
    book("TJPD", nwtjpd, "STRU", "RE");
    book("MPTJCR", nconnect + 1, "SKIP", "IN");
    book("SCALEJNT", 10 * nconnect, "STRU", "RE");
    if (failed()) return;
    {
      double* scale = R("SCALEJNT");
      if (failed()) return;
      std::fill(scale, scale + 10 * static_cast<std::ptrdiff_t>(nconnect), 1.0);
    }
    m.put("nConnect", nconnect);
    m.put("NwMJCD", nwmjcd);
    m.put("NwTJPD", nwtjpd);
    p.JNT_MkMPs(z.NJOINT, z.NNP, I("MNELNP"), I("MJNTDA"), I("MELTYP"), I("MELNP"), z.MXELNP,
                nconnect, nwmjcd, nwtjpd, I("MJCD"), I("MPMJCD"), I("MPTJPD"), R("TJPD"), lpu, st);
    if (failed()) return;
    book("TJCR", nwtjcr, "SCRA", "RE");
    if (failed()) return;
    {
      std::int32_t e = 0;
      ARZERO(iwa, "TJCR", lpu, e);
      if (e != 0) st = -1;
    }
    book("MSCRA", z.NJOINT + 2 * z.NEL + 10 * maxbrace * z.NJOINT, "SKIP", "IN");
    book("TSCRA", 4 * z.NJOINT, "SKIP", "RE");
    if (failed()) return;
    I("MELMOD");
    I("MJNTFORM");
    R("XDATAJNT");
    I("MJNTOPT");
    if (failed()) return;
    m.get("MxJntOpt");
    m.get("iShrtCan");
    const int ijntecc = m.get("iJntEcc");
    double eyelift = m.getr("EyeLift");
    if (ijntecc == 1) {
      int necc = z.NECC - z.NOLBRA;
      p.Jnt_UpdEcc(iwa, rwa, ifirst, ilast, necc, lpu, st);
      if (failed()) return;
      z.NECC = necc + z.NOLBRA;
      if (eyelift < 1e-6) eyelift = 1.0;
    }
    if (eyelift < 1e-6) eyelift = 1.2;
    p.JNTEXP(iwa, rwa, ifirst, ilast, eyelift, lpu, st);
    if (failed()) return;
    if (p.MEMCHK(iwa, lpu) != 0) st = -1;
    if (failed()) return;
    for (std::string_view name : {"TSCRA", "MSCRA", "TJCR"}) release(name, "CLEAN");
    if (failed()) return;
    p.Pro_JntOpt(iwa, rwa, ifirst, ilast, lpu, st);
    if (failed()) return;
  }

  // ---- Stage 11: surfaces, environment and element formulations -----------------
  {
    std::int32_t* msutyp = I("MSUTYP");
    double* tsugeo = R("TSUGEO");
    const std::int32_t* mgetyp = I("MGETYP");
    const double* tcrgeo = R("TCRGEO");
    if (failed()) return;
    std::copy(mgetyp, mgetyp + z.NGE, msutyp);
    std::copy(tcrgeo, tcrgeo + static_cast<std::ptrdiff_t>(c.MXGEPR) * z.NGE, tsugeo);
    p.QAFSUR(store, ifirst, ilast, z.NGE, c.MXGEPR, I("MEXGEO"), msutyp, tsugeo, lpu, st);
    if (failed()) return;
    p.QafSu2Ge(z.NGE, I("MEXGEO"), c.MXGEPR, I("MGETYP"), R("TCRGEO"), I("MSUTYP"), R("TSUGEO"),
               c.MXZYB, R("TZYB"), R("TGEPA"), 1, lpu, st);
    if (failed()) return;
    p.QafGe2Su(z.NGE, c.MXGEPR, I("MGETYP"), R("TCRGEO"), I("MSUTYP"), R("TSUGEO"), lpu, st);
    if (failed()) return;
  }
  {
    const int nwrwdrag = m.get("NwRwDrag");
    const int half = std::max(nelloa, z.NEL);
    book("MSCRA", 2 * half, "SKIP", "IN");
    if (failed()) return;
    std::int32_t* scra = I("MSCRA");
    p.Pro_DragLoad(store, ifirst, ilast, z.NLDCS, z.NEL, z.NNP, I("MEXLOA"), I("MPMPDRAG"),
                   R("RWDRAG"), nwrwdrag, m.mstru(), I("MELTYP"), I("MNPC"), I("MPMNPC"),
                   R("TCOORD"), I("MELECC"), R("ECC"), I("MELGEO"), scra,
                   scra == nullptr ? nullptr : scra + half, nullptr, nullptr, I("MEXHST"),
                   c.NTHIST, 0, lpu, st);
    if (failed()) return;
    release("MSCRA", "CLEAN");
    if (failed()) return;
  }
  if (m.get("MXWIPR") >= 1) {
    R("WINPAR");
    if (failed()) return;
    p.PROWIP(iwa, rwa, ifirst, ilast, lpu, st);
    if (failed()) return;
  }
  p.Pro_Wave(store, ifirst, ilast, z.NLDCS, I("MEXLOA"), I("MPMPWL"), I("MPWALO"), R("WALOPR"), 0,
             z.NEL, m.mstru(), R("TCOORD"), I("ICFILE"), lpu, st);
  if (failed()) return;
  p.Pro_Wind(store, ifirst, ilast, z.NLDCS, I("MEXLOA"), I("MPMPWILO"), I("MPWILO"), R("WILOPR"),
             0, z.NEL, m.mstru(), I("MEXHST"), c.NTHIST, lpu, st);
  if (failed()) return;
  const int ncontrol = m.get("nControl"), mxctrlpr = m.get("MxCtrlPr");
  p.Pro_MillDat(store, ifirst, ilast, z.NEL, I("MELEX"), I("MELGEO"), z.NNP, I("MNPEX"),
                I("MSUTYP"), R("TSUGEO"), c.MXGEPR, I("MBLADE"), I("MPMBLADE"), m.get("nBlade"),
                R("TBLADE"), I("MPTBLADE"), m.get("nBladElm"), m.get("NpMblade"),
                m.get("NpTblade"), I("MEL2BLAD"), R("WMILLDAT"), m.get("MxMillPr"),
                m.get("iRotErr"), ncontrol, mxctrlpr, R("CTRLDATA"), lpu, st);
  if (failed()) return;
  if (ncontrol >= 1) {
    p.Pro_HubCoord(z.NLDCS, I("MPMPWILO"), I("MPWILO"), R("WILOPR"), mxctrlpr, R("CTRLDATA"),
                   ncontrol, z.NNP, R("TCOORD"), I("MNPEX"), lpu, st);
    if (failed()) return;
  }
  // Riser sections, section flow and impact definitions keep the input node
  // order (see stage 12).
  bool keep_order = false;
  {
    const int nriser = m.get("nRiser"), ncfdsect = m.get("nCFDSect");
    p.Pro_CFDSect(store, ifirst, ilast, ncfdsect, nriser, z.NNP, I("MNPEX"), I("MRISNODE"),
                  R("CFDSECT"), lpu, st);
    if (failed()) return;
    keep_order = m.get("nCFDSect") > 0 || m.get("nRiser") > 0 || m.get("NSI") > 0;
  }
  if (occurrences(nocc, "FLUIDINT") >= 1) {
    keep_order = true;
    p.FSII10(iwa, rwa, ifirst, ilast, lpu, st);
    if (failed()) return;
  }
  {
    p.Pro_LoadElem(store, ifirst, ilast, z.NEL, I("MELEX"), I("MELMOD"), I("MELHIN"), I("MELGEO"),
                   I("MEXGEO"), z.NGE, I("MELMAT"), I("MEXMAT"), z.NMA, I("MELTYP"), lpu, st);
    if (failed()) return;
    int s1 = 0, s2 = 0;
    p.ProIntG(store, ifirst, ilast, I("MELINT"), z.NEL, I("MELEX"), I("MELTYP"), I("MELGEO"),
              I("MGETYP"), I("MELMOD"), R("TCRGEO"), c.MXGEPR, lpu, s1);
    p.Pro_BeamType(store, ifirst, ilast, z.NEL, I("MELEX"), I("MELMOD"), I("MELTYP"), I("MELGEO"),
                   I("MEXGEO"), z.NGE, I("MELMAT"), I("MEXMAT"), z.NMA, lpu, s2);
    st = s1 != 0 ? s1 : s2;
    if (failed()) return;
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
    if (failed()) return;
    p.ELAMAT(z.NMA, c.MXMAPR, R("TMAPA"), I("MATYP"), z.NEL, I("MELMAT"), I("MELMOD"), meltyp,
             I("MEXMAT"), 6);
    if (failed()) return;
  }
  {
    I("MEL2PI");
    book("MSCRA", 2 * z.NEL, "SKIP", "IN");
    book("TSCRA", z.NEL, "SKIP", "RE");
    if (failed()) return;
    p.Pro_Illegal(store, ifirst, ilast, z.NEL, I("MELEX"), I("MELMOD"), I("MELGEO"), R("TCRGEO"),
                  c.MXGEPR, I("MELECC"), R("TCOORD"), R("ECC"), I("MNPC"), I("MPMNPC"),
                  I("MELTYP"), I("MGETYP"), I("MSCRA"), I("MEL2PI"), I("MELHIN"), R("TSCRA"), lpu,
                  st);
    if (failed()) return;
    release("MSCRA", "CLEAN");
    release("TSCRA", "CLEAN");
    if (failed()) return;
  }
  // The equilibrium correction of a run without iterations, for beams of
  // the plastic formulations.
  if (occurrences(nocc, "EQ_CORR") < 1 && swtcom().ITMAX == 0) {
    const std::int32_t* meltyp = I("MELTYP");
    const std::int32_t* melmod = I("MELMOD");
    if (failed()) return;
    for (int i = 0; i < z.NEL; ++i) {
      const int mod = melmod[i];
      if (meltyp[i] == 15 && (mod == 1 || (mod >= 3 && mod <= 6))) {
        m.put("IEQCOR", -1);
        break;
      }
    }
  }
  const bool zones = inpqaf == 1 && nelzon >= 1;
  const int ichgchld = m.get("iChgChld");
  if (zones) {
    p.MAPLST(z.NEL, I("MPARNT"), I("MELMOD"), lpu, st);
    if (failed()) return;
    if (ichgchld == 1) {
      double* tempi = R("TEMPI");
      if (failed()) return;
      p.CHDTMP(z.NEL, z.NLDCS, I("MPARNT"), tempi + static_cast<std::ptrdiff_t>(nelloa) * z.MXTPEL,
               z.MXTPEL, nelloa);
      if (failed()) return;
    }
  }

  // ---- Stage 12: joint shells, renumbering, reaction point, results --------------
  z.NSHSIZ = 0;
  if (z.NSHELL >= 1) {
    p.UPKEY2(I("MSHEBR"), I("MNENOD"), I("MCHELM"), shell1.data(), I("MNELNP"), I("MELNP"),
             z.MXELNP, I("MELTYP"), z.NEL, z.NSHELL, z.NNP, z.NSURNP, m.get("MxBrace"), z.NOLBRA,
             0, lpu, st);
    if (failed()) return;
    p.EXPADA(iwa, rwa, ifirst, ilast, lpu, st);
    if (failed()) return;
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
      if (failed()) return;
      renumber_nodes(m, p, nmass, nel_in + nelzon, isize, rsize, lpu, st);
      if (failed()) return;
      const int nnset2 = m.get("nNSet"), nwmnset = m.get("NwMNSET");
      I("MNSET");
      I("MPMNSET");
      R("SETLENGT");
      if (failed()) return;
      if (nnset2 >= 1) {
        release("MSCRA", "CLEAN");
        release("TSCRA", "CLEAN");
        book("MSCRA", nwmnset, "SKIP", "IN");
        book("TSCRA", nwmnset, "SKIP", "RE");
        if (failed()) return;
        RNMPLS(nnset2, I("MPMNSET"), I("MNSET"), I("MOPTNP"), z.NNP, lpu, st);
        if (failed()) return;
      }
      release("MSCRA", "CLEAN");
      release("TSCRA", "CLEAN");
      if (failed()) return;
    } else {
      std::int32_t* moptnp = I("MOPTNP");
      if (failed()) return;
      for (int i = 0; i < z.NNP; ++i) moptnp[i] = i + 1;
    }
  }
  {
    double point[3] = {0.0, 0.0, 0.0};
    const double given[3] = {m.getr("ReacXCoo"), m.getr("ReacYCoo"), m.getr("ReacZCoo")};
    int npreac = 0;
    p.Reac_Nodes(z.NNP, I("NBOUN"), npreac, nullptr, R("TCOORD"), 0, point, I("MNELNP"), lpu, st);
    if (failed()) return;
    book("REACNP", 4 * npreac, "STRU", "RE");
    if (failed()) return;
    for (int k = 0; k < 3; ++k) {
      if (given[k] > -1e19) point[k] = given[k];
    }
    p.Reac_Nodes(z.NNP, I("NBOUN"), npreac, R("REACNP"), R("TCOORD"), 1, point, I("MNELNP"), lpu,
                 st);
    if (failed()) return;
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
      if (failed()) return;
      p.Pro_Fatigue(iwa, rwa, ifirst, ilast, z.NSHELL + z.NJOINT < 1 ? 0 : 1, lpu, st);
      if (failed()) return;
    }
    if (ndynres >= 1) {
      I("MPDYNR");
      I("MDYNR");
      I("ICRPRE");
      const double* ctrloa = R("CTRLOA");
      if (failed()) return;
      int mxdrst = p.NSTPLC(ctrloa, c.MXLDS);
      if (m.get("NSI") > 0) mxdrst *= 10;
      m.put("MXDRST", mxdrst);
      const int nwmdynr = m.get("NWMDYNR"), nwrwdynr = m.get("NWRWDYNR");
      R("RWDYNR");
      if (failed()) return;
      int ndyn = ndynres, noviz = 0;
      p.ProDynRes3(iwa, rwa, ifirst, ilast, lpudyn, 2 * nwrwdynr, nwmdynr, ndyn, noviz, lpu, st);
      if (failed()) return;
      m.put("nDynres", ndyn);
      m.put("NoDynViz", noviz);
    }
    if (nfatnp >= 1) {
      release("TSCRA", "CLEAN");
      if (failed()) return;
    }
  }

  // ---- Stage 13: sort lists and pointer arrays ------------------------------------
  p.SPRTR1(z.NEL, I("MELTYP"), I("MELLOC"), I("MNPEX"), z.NNP, lpu, st);
  if (failed()) return;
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
      if (failed()) return;
    }
  }
  p.MPKNOD(I("MPMNPC"), z.NEL, I("MPEVEC"), 6, lpu, st);
  if (failed()) return;
  p.MPKSQR(I("MPMNPC"), z.NEL, I("MPESEL"), 6, lpu, st);
  if (failed()) return;
  p.MKMNOD(I("MPMNPC"), z.NEL, I("MELNOD"), lpu, st);
  if (failed()) return;
  {
    // Default shell formulations.
    const std::int32_t* meltyp = I("MELTYP");
    const std::int32_t* mpmnpc = I("MPMNPC");
    const std::int32_t* melmat = I("MELMAT");
    const std::int32_t* matyp = I("MATYP");
    std::int32_t* melmod = I("MELMOD");
    if (failed()) return;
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
  if (failed()) return;
  p.MkMpStra(z.NEL, I("MPSTRA"), I("MELTYP"));
  p.MkMpIpPar(z.NEL, I("MPMIPPAR"), I("MELTYP"), I("MELMOD"), I("MELINT"), I("MPTIPRES"), nullptr,
              1);
  if (failed()) return;
  int nwmippar = 0;
  {
    const std::int32_t* mp = I("MPMIPPAR");
    if (failed()) return;
    nwmippar = std::max(mp[z.NEL] - 1, 0);
  }
  book("MIPPAR", nwmippar, "STRU", "IN");
  if (failed()) return;
  p.MkMpIpPar(z.NEL, I("MPMIPPAR"), I("MELTYP"), I("MELMOD"), I("MELINT"), I("MPTIPRES"),
              I("MIPPAR"), 2);
  if (failed()) return;
  {
    const std::int32_t* mpevec = I("MPEVEC");
    const std::int32_t* mpesel = I("MPESEL");
    const std::int32_t* mpelhi = I("MPELHI");
    const std::int32_t* mpstra = I("MPSTRA");
    const std::int32_t* mptipres = I("MPTIPRES");
    if (failed()) return;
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
    if (failed()) return;
  }
  if (const int nelsub = m.get("NELSUB"); nelsub >= 1) {
    book("MESHPR", 5 * z.NEL, "SCRA", "IN");
    if (failed()) return;
    int s = 0;
    p.KMBPAR(iwa, rwa, ifirst, ilast, m.mstru(), lpu, s);
    if (s >= 0) p.KMB000(iwa, rwa, lpu, s);
    if (s < 0) st = -1;
    if (failed()) return;
    release("MESHPR", "CLEAN");
    std::int32_t e = 0;
    ARUPSP(iwa, "RWL", lpu, e);
    ARUPSP(iwa, "RWL2", lpu, e);
    if (e != 0) st = -1;
    R("RWL");
    if (failed()) return;
  }
  {
    const std::int32_t* melmod = I("MELMOD");
    if (failed()) return;
    m.put("NXELEM", static_cast<int>(std::count_if(melmod, melmod + z.NEL,
                                                   [](std::int32_t v) { return v >= 1; })));
  }

  // ---- Stage 14: groups, activation and passive elements -------------------------
  {
    const int nwmegr = m.get("NWMEGR"), nwmmgrup = m.get("NwMMGRUP"),
              nwmmgnod = m.get("NwMMGNOD");
    int nelgrp = m.get("NELGRP");
    const int mxicegpr = m.get("MXICEGPR"), nmrlset = m.get("NMRLSET"), lrufem = m.get("LRUFEM");
    book("MSCRA", z.NEL, "SKIP", "IN");
    if (failed()) return;
    int ngroups = 0;
    p.Pro_Grup(store, ifirst, ilast, nmrlset, I("ICFILE"), lrufem, ngroups, nwmegr, nwmmgrup,
               nwmmgnod, I("MPMGRP"), I("MMGRUP"), I("ICGRUP"), I("ICEGR"), I("MPGNOD"),
               I("MMGNOD"), I("MPMEGR"), I("MEGR"), z.NNP, z.NEL, z.NMA, I("MELMAT"), I("MEXMAT"),
               I("MNPEX"), I("MELEX"), I("MNPC"), I("MPMNPC"), I("MELTYP"), I("MEXGEO"),
               I("MELGEO"), z.NGE, R("TCOORD"), R("ECC"), I("MELECC"), I("MSCRA"), mxicegpr,
               nelgrp, m.get("nNSet"), I("MPMNSET"), I("MNSET"), I("MEXNSET"), lpu, st);
    if (failed()) return;
    m.put("NELGRP", nelgrp);
    release("MSCRA", "NOCLEAN");
    if (failed()) return;
  }
  const auto groups = [&]() {
    return ElementGroups{m.get("NELGRP"), I("MPMEGR"), I("MEGR"), I("MPMGRP"), I("MMGRUP")};
  };
  if (const int nusrterm = m.get("nUsrTerm"); nusrterm >= 1) {
    book("MSCRA", z.NEL, "SKIP", "IN");
    if (failed()) return;
    std::int32_t* scra = I("MSCRA");
    p.Pro_Terminate(store, ifirst, ilast, nusrterm, m.get("MxUsrTrm"), R("TERMCTR"), z.NEL,
                    I("MCHKTERM"), I("MELEX"), z.NGE, I("MELGEO"), I("MEXGEO"), z.NMA,
                    I("MELMAT"), I("MEXMAT"), groups(), I("MELTYP"),
                    std::span<std::int32_t>(scra, scra == nullptr ? 0 : z.NEL), lpu, st);
    if (failed()) return;
    release("MSCRA", "NOCLEAN");
    if (failed()) return;
  }
  {
    book("MSCRA", z.NNP + z.NEL, "SKIP", "IN");
    if (failed()) return;
    int nsleep = 0;
    p.PROACT(store, ifirst, ilast, c.NEWLTY, z.NEL, z.NNP, z.NMA, z.NGE, I("MELEX"), I("MNPEX"),
             I("MELTYP"), I("MELMAT"), I("MEXMAT"), I("MELGEO"), I("MEXGEO"), I("MSCRA"), lpu,
             I("MELACT"), nsleep, st);
    if (failed()) return;
    release("MSCRA", "CLEAN");
    if (failed()) return;
    m.put("nSleepDf", nsleep);
  }
  {
    const ElementGroups g = groups();
    p.Pro_ChgProp(store, ifirst, ilast, z.NEL, I("MELEX"), I("MELGEO"), I("MEXGEO"), z.NGE,
                  I("MELMAT"), I("MEXMAT"), z.NMA, g.NELGRP, g.MPMEGR, g.MEGR, g.MPMGRP, g.MMGRUP,
                  lpu, st);
    if (failed()) return;
  }
  if (ichgchld == 1 && zones) {
    p.MAPLST(z.NEL, I("MPARNT"), I("MELMAT"), lpu, st);
    p.MAPLST(z.NEL, I("MPARNT"), I("MELGEO"), lpu, st);
    if (failed()) return;
    const int iconrefn = m.get("iConRefn"), iaddex = m.get("IADDEX");
    if (iconrefn >= 1) {
      I("MSUTYP");
      R("TSUGEO");
      book("MSCRA", z.NEL, "SKIP", "IN");
      if (failed()) return;
      int nge = z.NGE;
      p.CONREF(z.NEL, I("MPARNT"), nge, I("MELGEO"), I("MGETYP"), R("TCRGEO"), c.MXGEPR,
               I("MEXGEO"), I("MELTYP"), I("MSUTYP"), R("TSUGEO"), iaddex, I("MSCRA"), lpu, st);
      if (failed()) return;
      z.NGE = nge;
      m.put("NGE", nge);
      release("MSCRA", "CLEAN");
      if (failed()) return;
    }
  }
  if (occurrences(nocc, "MAKEPASS") >= 1) {
    p.MKPASS(iwa, rwa, ifirst, ilast, lpu, st);
    if (failed()) return;
    z.NPASS = m.get("NPASS");
  }
  {
    const ElementGroups g = groups();
    int iskppslo = m.get("iSkpPsLo"), ivizpass = m.get("IVIZPASS"), npass = z.NPASS;
    p.Pro_NonStru(store, ifirst, ilast, z.NEL, I("MELEX"), I("MELPAS"), I("MELGEO"), I("MEXGEO"),
                  z.NGE, I("MELMAT"), I("MEXMAT"), z.NMA, g.NELGRP, g.MPMEGR, g.MEGR, g.MPMGRP,
                  g.MMGRUP, iskppslo, ivizpass, npass, lpu, st);
    if (failed()) return;
    m.put("IVIZPASS", ivizpass);
    m.put("iSkpPsLo", iskppslo);
    m.put("NPASS", npass);
    z.NPASS = npass;
  }
  {
    const ElementGroups g = groups();
    p.Pro_Grout(store, ifirst, ilast, z.NEL, I("MELEX"), I("MELGROUT"), I("MELGEO"), I("MEXGEO"),
                z.NGE, I("MELMAT"), I("MEXMAT"), z.NMA, g.NELGRP, g.MPMEGR, g.MEGR, g.MPMGRP,
                g.MMGRUP, lpu, st);
    if (failed()) return;
    p.GRTMAS(z.NEL, I("MELGROUT"), R("X_ELMASS"), I("MELGEO"), I("MGETYP"), I("MATYP"),
             R("TCRGEO"), R("TMAPA"), c.MXGEPR, c.MXMAPR);
    if (failed()) return;
  }
  if (z.NJOINT >= 1) {
    for (std::string_view name :
         {"MELGROUT", "MJNTFORM", "MJNTOPT", "MJCD", "MPMJCD", "MPTJPD"})
      I(name);
    R("TJPD");
    R("SRSJNT");
    m.get("MXJNTOPT");
    if (failed()) return;
    int nma = z.NMA;
    p.Jnt_Grout00(iwa, rwa, ifirst, ilast, nma, lpu, st);
    if (failed()) return;
    z.NMA = nma;
    if (!sort_list(m, "MEXMAT", "MASORT", z.NMA, true, lpu, st)) st = -1;
    if (failed()) return;
  }

  // ---- Stage 15: impact, weight, flow, hydrodynamics, damage, element data -------
  p.Pro_BImpData(store, ifirst, ilast, z.NEL, I("MELEX"), R("BOIMPDAT"), lpu, st);
  if (failed()) return;
  {
    const ElementGroups g = groups();
    const int mxwghtpr = m.get("MxWghtPr"), nwghpack = m.get("nWghPack");
    book("MSCRA", z.NEL, "SKIP", "IN");
    if (failed()) return;
    p.Pro_Weight(store, ifirst, ilast, nwghpack, mxwghtpr, R("WGHTDATA"), z.NNP, I("MNPEX"), z.NEL,
                 I("MELEX"), z.NGE, z.NMA, g.NELGRP, I("MELGEO"), I("MEXGEO"), I("MELMAT"),
                 I("MEXMAT"), g.MPMEGR, g.MEGR, g.MPMGRP, g.MMGRUP, I("MELTYP"), I("MSCRA"),
                 c.NTHIST, I("MEXHST"), lpu, st);
    if (failed()) return;
    release("MSCRA", "CLEAN");
    if (failed()) return;
  }
  if (m.get("nPipFlow") >= 1) {
    book("MSCRA", z.NEL, "SKIP", "IN");
    if (failed()) return;
    const ElementGroups g = groups();
    p.Pro_PipeFlow(store, ifirst, ilast, z.NLDCS, z.NEL, z.NNP, I("MEXLOA"), I("MPFLOWLO"),
                   R("FLOWDATA"), m.get("MxFlowPr"), I("MELFLOW"), m.get("MxElFlow"), I("MNPEX"),
                   I("MELEX"), I("MELTYP"), I("MNPC"), I("MPMNPC"), z.NGE, z.NMA, g.NELGRP,
                   I("MELGEO"), I("MEXGEO"), I("MELMAT"), I("MEXMAT"), g.MPMEGR, g.MEGR, g.MPMGRP,
                   g.MMGRUP, I("MSCRA"), I("MGETYP"), R("TCRGEO"), c.MXGEPR, I("MEXHST"),
                   c.NTHIST, R("X_ELMASS"), m.get("nWavData"), m.get("nNSet"), I("MEXNSET"), lpu,
                   st);
    if (failed()) return;
    release("MSCRA", "CLEAN");
    if (failed()) return;
  }
  p.Pro_Hydro_and_Aero(iwa, rwa, ifirst, ilast, lpu, st);
  if (failed()) return;
  if (occurrences(nocc, "DLOA2NLO") >= 1) {
    int ndl2nl = 0;
    p.Prodl2nl(store, ifirst, ilast, z.NEL, I("MELACT"), I("MELTYP"), I("MELEX"), lpu, I("MDL2NL"),
               ndl2nl, st);
    if (failed()) return;
    m.put("NDL2NL", ndl2nl);
  }
  p.CHKGEO(iwa, rwa, z.NGE, 0, lpu, st);
  if (failed()) return;
  {
    const ElementGroups g = groups();
    const int ndamdef = m.get("nDamDef"), mxdamdef = m.get("MxDamDef");
    book("MSCRA", z.NEL, "SKIP", "IN");
    if (failed()) return;
    p.Pro_DamDef(store, ifirst, ilast, I("MSCRA"), z.NEL, z.NGE, z.NMA, g.NELGRP, I("MELGEO"),
                 I("MEXGEO"), I("MELMAT"), I("MEXMAT"), I("MELEX"), I("MELTYP"), R("DAMDEF"),
                 mxdamdef, g.MPMEGR, g.MEGR, g.MPMGRP, g.MMGRUP, I("MDAMDEF"), c.NTHIST,
                 I("MEXHST"), I("MEXLOA"), I("MATYP"), z.NLDCS, ndamdef, lpu, st);
    if (failed()) return;
    release("MSCRA", "CLEAN");
    if (failed()) return;
    p.DamCtr_Ini_00(iwa, rwa, lpu, st);
    if (failed()) return;
  }
  const int mxauxelm = m.get("MxAuxElm");
  {
    const ElementGroups g = groups();
    const int ibendent = m.get("iBenDent");
    int icalibsw = m.get("iCalibSW");
    book("MSCRA", z.NEL, "SKIP", "IN");
    if (failed()) return;
    p.pro_elmpar(store, ifirst, ilast, I("MSCRA"), z.NEL, z.NGE, z.NMA, g.NELGRP, I("MELGEO"),
                 I("MEXGEO"), I("MELMAT"), I("MEXMAT"), I("MELEX"), I("MELTYP"), g.MPMEGR, g.MEGR,
                 g.MPMGRP, g.MMGRUP, mxauxelm, I("M_AUXELM"), R("T_AUXELM"), ibendent, icalibsw,
                 lpu, st);
    if (failed()) return;
    m.put("iCalibSW", icalibsw);
    release("MSCRA", "CLEAN");
    if (failed()) return;
    p.ISOAUX(z.NEL, m.get("iSizIndf"), icalibsw, mxauxelm, I("M_AUXELM"), R("T_AUXELM"),
             I("MELGEO"), I("MGETYP"), I("MELTYP"), st);
    if (failed()) return;
    m.put("iCalibSW", icalibsw);
  }
  if (m.get("iPanCake") == 1) {
    int ipancake = 1;
    p.BuckInfo_Ini(z.NEL, ipancake, mxauxelm, I("M_AUXELM"), R("T_AUXELM"), I("MELTYP"),
                   I("MGETYP"), I("MELGEO"), I("MNPC"), I("MPMNPC"), R("TCOORD"), R("TCRGEO"),
                   c.MXGEPR, I("MELEX"), lpu, st);
    if (failed()) return;
    m.put("iPanCake", ipancake);
    if (ipancake == 1) m.put("iCalibSW", 1);
  }

  // ---- Stage 16: parts, temperatures and fire -------------------------------------
  {
    int nusrpart = m.get("nUsrPart");
    const int lrufem = m.get("LRUFEM");
    book("MSCRA", z.NEL, "SKIP", "IN");
    if (failed()) return;
    p.Pro_Part(store, ifirst, ilast, z.NEL, I("MELEX"), nusrpart, z.NGE, I("MEXGEO"), I("MELGEO"),
               z.NMA, I("MEXMAT"), I("MELMAT"), I("MELPART"), I("ICPARTID"), I("MPARTINF"),
               I("ICFILE"), lrufem, I("MSCRA"), lpu, st);
    if (failed()) return;
    release("MSCRA", "CLEAN");
    if (failed()) return;
    p.Pro_Part_IpRes(m.get("NIPRES"), I("ICIRES"), lpu, st);
    if (failed()) return;
    if (nintpart * m.get("nMonoPil") >= 1) {
      std::int32_t e = 0;
      const std::int32_t xwl = ARGTIP(iwa, "XWL", lpu, e);
      if (xwl < 1 || e != 0) st = -1;
      if (failed()) return;
      double* rx = rwa + (xwl - 1);
      p.Part_100(reinterpret_cast<std::int32_t*>(rx), rx, nusrpart, z.NEL, I("MELPART"),
                 I("MPARTINF"), I("ICPARTID"), lpu, st);
      if (failed()) return;
      m.put("nUsrPart", nusrpart);
    }
  }
  const int ipushdwn = m.get("iPushDwn");
  if (ipushdwn == 1) {
    R("BURSTDAT");
    if (failed()) return;
    p.Pro_PushDown(iwa, rwa, ifirst, ilast, lpu, st);
    if (failed()) return;
  }
  {
    const ElementGroups g = groups();
    const double tmpini = m.getr("TMPINI");
    book("MSCRA", z.NEL, "SKIP", "IN");
    if (failed()) return;
    std::int32_t e = 0;
    ARZERO(iwa, "MSCRA", lpu, e);
    if (e != 0) st = -1;
    if (failed()) return;
    p.Pro_Initemp(store, ifirst, ilast, g.MPMGRP, g.MMGRUP, g.MPMEGR, g.MEGR, z.NEL, z.NMA,
                  I("MELMAT"), I("MEXMAT"), I("MELEX"), I("MELGEO"), z.NGE, I("MELTYP"),
                  I("MEXGEO"), R("TEMPT"), z.MXTPEL, ipushdwn, I("MSCRA"), I("MGETYP"), g.NELGRP,
                  tmpini, lpu, st);
    if (failed()) return;
    release("MSCRA", "CLEAN");
    if (failed()) return;
  }
  p.BUCMAT(z.NEL, I("MELTYP"), c.MXMAPR, I("MELMAT"), R("TMAPA"), R("BUCKINFO"), m.get("MxBucInf"),
           st);
  if (failed()) return;
  if (m.get("iFireChk") != 0) {
    const double* tempt = R("TEMPT");
    double* chktmp = R("CHKTMP");
    R("BURSTDAT");
    if (failed()) return;
    std::copy(tempt, tempt + static_cast<std::ptrdiff_t>(z.MXTPEL) * z.NEL, chktmp);
    p.FireChk(iwa, rwa, ifirst, ilast, lpu, st);
    if (failed()) return;
    z.NMA = m.get("NMA");
    if (!sort_list(m, "MEXMAT", "MASORT", z.NMA, true, lpu, st)) st = -1;
    if (failed()) return;
    z.NPASS = m.get("NPASS");
    if (m.get("nConnect") * m.get("iJntFire") >= 1) {
      p.JNTSGY(m.get("nConnect"), I("MPMJCD"), I("MJCD"), I("MPTJPD"), R("TJPD"), I("MELMAT"),
               c.MXMAPR, R("TMAPA"));
      if (failed()) return;
    }
  }
  if (m.get("NPASS") >= 1) {
    p.Pass00(iwa, rwa, lpu, st);
    if (failed()) return;
  }

  // ---- Stage 17: late options ------------------------------------------------------
  if (occurrences(nocc, "F2S") >= 1) {
    z.NGE = m.get("NGE");
    z.NMA = m.get("NMA");
    book("MSCRA", z.NNP + z.NEL, "SKIP", "IN");
    if (failed()) return;
    p.Pro_F2S(iwa, rwa, ifirst, ilast, lpu, st);
    if (failed()) return;
    release("MSCRA", "CLEAN");
    if (failed()) return;
  }
  if (occurrences(nocc, "MAGNET") >= 1) {
    book("MSCRA", z.NNP + z.NEL, "SKIP", "IN");
    if (failed()) return;
    p.Pro_Magnet(iwa, rwa, ifirst, ilast, lpu, st);
    if (failed()) return;
    release("MSCRA", "CLEAN");
    if (failed()) return;
  }
  if (m.get("nAccFld") >= 1) {
    p.Pro_AccField(store, ifirst, ilast, m.get("nAccFld"), m.get("MxAccFld"), R("ACCFIELD"),
                   z.NLDCS, I("MEXLOA"), I("MACCF_LC"), lpu, st);
    if (failed()) return;
  }
  if (m.get("nPHAssgn") >= 1) {
    p.Pro_PH00(store, ifirst, ilast, z.NLDCS, I("MEXLOA"), I("MPMPPH"), I("MPPHST"), R("PRSHST"),
               z.NEL, I("MELTYP"), I("MNPC"), I("MPMNPC"), I("MELEX"), I("MELMAT"), I("MEXMAT"),
               z.NMA, R("TCOORD"), m.size("PRSHST"), m.size("MPPHST"), lpu, st);
    if (failed()) return;
  } else {
    std::int32_t* mpmpph = I("MPMPPH");
    if (failed()) return;
    std::fill(mpmpph, mpmpph + z.NLDCS + 1, 1);
  }
  if (const int noccurs = m.get("nOccurs"); noccurs >= 1) {
    int iactocc = m.get("iActOcc");
    p.Pro_Occurrence(store, ifirst, ilast, noccurs, m.get("MxOccPr"), R("OCCURS"), iactocc, lpu,
                     st);
    if (failed()) return;
    m.put("iActOcc", iactocc);
  }
  if (m.get("nVessel") >= 1) {
    p.Pro_RaoRW(iwa, rwa, ifirst, ilast, lpu, st);
    if (failed()) return;
  }
  if (const int npile = m.get("NPILE"); npile >= 1) {
    p.Pile_Nodes(I("MNPC"), I("MPMNPC"), z.NEL, I("MEL2PI"), z.NNP, I("MNP2PI"), I("MPILEX"), npile,
                 I("NBOUN"), lpu, st);
    if (failed()) return;
  }
  p.FIXDOF(z.NNP, I("MNELNP"), I("NBOUN"), I("MELTYP"), z.MXELNP, I("MELNP"), I("MELMOD"),
           I("MELPAS"));
  if (failed()) return;
  if (m.get("nChgMod") >= 1) {
    I("MSOILN");
    if (failed()) return;
    p.Pro_ChgModel(iwa, rwa, ifirst, ilast, lpu, st);
    if (failed()) return;
    p.MKELNP(I("MNPC"), I("MPMNPC"), z.NEL, z.NNP, z.MXELNP, I("MNELNP"), I("MELNP"), I("MELEX"),
             I("MNPEX"), -lpu, st);
    if (failed()) return;
    p.PDI_DefCode(z.NNP, I("MNELNP"), I("NBOUN"));
    if (failed()) return;
  }
  if (m.get("nHydMDef") >= 1) {
    book("MSCRA", z.NNP, "SKIP", "IN");
    if (failed()) return;
    int n = 0;
    p.Pro_HydMass(iwa, rwa, ifirst, ilast, n, lpu, st);
    if (failed()) return;
    release("MSCRA", "CLEAN");
    if (failed()) return;
    m.put("nNpwnmas", n);
  }
  if (m.get("nHydXtra") >= 1) {
    book("MSCRA", z.NNP, "SKIP", "IN");
    if (failed()) return;
    int ndrg = 0, ndmp = 0;
    p.Pro_HydDrag(iwa, rwa, ifirst, ilast, ndrg, ndmp, lpu, st);
    if (failed()) return;
    release("MSCRA", "CLEAN");
    if (failed()) return;
    m.put("nNpwnDrg", ndrg);
    m.put("nNpwnDmp", ndmp);
  }
  p.ChkElm2(iwa, rwa, lpu, st);
  if (failed()) return;
  p.Inp_2051(iwa, rwa, lpu, st);
  if (failed()) return;
  {
    const double* tnmass = R("TNMASS");
    double* usermass = R("USERMASS");
    if (failed()) return;
    std::copy(tnmass, tnmass + 6 * static_cast<std::ptrdiff_t>(z.NNP), usermass);
  }
  if (m.get("iWriLDep") >= 1) {
    p.Wri_LDep(z.NLDP, I("MTCEQ"), I("MNPEX"), R("TCOORD"), I("MELEX"), I("MNPC"), I("MPMNPC"),
               kLinearDependencyBase, lpu, st);
    if (failed()) return;
  }
  p.MOD_0021(z.NLDP, I("MTCEQ"), I("MNPEX"), I("MELEX"), I("MNPC"), I("MPMNPC"), I("NBOUN"),
             I("MELPAS"), z.NEL, lpu, st);
  if (failed()) return;
  m.put("NJOINT", z.NJOINT);
  m.put("NSHELL", z.NSHELL);

  // ---- End checks and final counts ------------------------------------------------
  if (z.NLDCS != nldcs_entry) {
    write_line(lpu, " * ERROR   IN ROUTINE INPPRO - Load Cases Changed");
    write_line(lpu, detail_i10("   NLDCS at enter : ", nldcs_entry));
    write_line(lpu, detail_i10("   NLDCS at leave : ", z.NLDCS));
    ierr = 1;
    return;
  }
  {
    const std::int32_t* mexloa = I("MEXLOA");
    if (failed()) return;
    const std::int32_t* end = mexloa + std::max(z.NLDCS, 0);
    m.put("NLDCSUse", static_cast<int>(std::find(mexloa, end, 0) - mexloa));
  }
  if (m.get("nBodyDat") >= 1) {
    // The wave time series has no step count without a positive time step.
    const double dt = m.getr("dT_WavTS"), endtime = m.getr("EndTime");
    if (dt > 0.0) m.put("nTS_Wave", nint(endtime / dt) + 2);
  }
  if (int nstornnp = m.get("nStorNNP"); nstornnp >= 1) {
    int unit = lpu;
    p.MSC_0045(z.NEL, I("MNPC"), I("MPMNPC"), I("MELTYP"), nstornnp, I("MSTORNNP"), &unit, st);
    if (failed()) return;
  }
  if (m.get("nMembImp") >= 1) {
    R("MEMBIMP");
    book("MSCRA", z.NNP + z.NEL, "SKIP", "IN");
    if (failed()) return;
    p.Pro_MembImp(iwa, rwa, ifirst, ilast, lpu, st);
    if (failed()) return;
    std::int32_t e = 0;
    ARZERO(iwa, "MSCRA", lpu, e);
    if (e != 0) st = -1;
    if (failed()) return;
    p.MembImp00(iwa, rwa, ifirst, ilast, lpu, st);
    if (failed()) return;
    release("MSCRA", "CLEAN");
    if (failed()) return;
  }
  book("MPACCUP", nelloa + 1, "STRU", "IN");
  if (failed()) return;
  p.MPACUP(nelloa, I("MPMNPC"), I("MELTYP"), I("MPACCUP"));
  {
    const std::int32_t* mpaccup = I("MPACCUP");
    if (failed()) return;
    m.put("NwAccUp", mpaccup[nelloa] - 1);
  }
  {
    int count = 0;
    p.MKNDBO(z.NNP, I("NBOUN"), count, I("MNODBOU"));
    if (failed()) return;
    m.put("nNodwBou", count);
  }
  {
    int nhinglim = 0;
    if (const int ihinglim = m.get("iHingLim"); ihinglim >= 1) {
      p.CHKHIN(z.NEL, ihinglim, I("MELTYP"), I("MELGEO"), I("MELHIN"), I("MNPC"), I("MPMNPC"),
               R("TCOORD"), R("TCRGEO"), c.MXGEPR, I("MGETYP"), I("MELEX"), nhinglim, I("MHINLIM"),
               lpu, st);
      if (failed()) return;
    }
    m.put("nHingLim", nhinglim);
  }
  if (z.NJOINT > 0 && c.MXMAPR > 100) {
    write_line(6, detail_i10(" ****  MXMAPR  = ", c.MXMAPR) + " ****");
  }

  ierr = ierr > 0 ? 1 : std::abs(st);
}

}  // namespace zanto
