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
    int nwmnset = 0;
    p.Pro_NodeSet(store, ifirst, ilast, iwa, rwa, nwmnset, I("MSCRA"), lpu, st);
    if (failed()) return;
    m.put("NwMnSet", nwmnset);
    release("MSCRA", "NOCLEAN");
    if (failed()) return;
    p.Pro_Name_nSet(iwa, rwa, lpu, st);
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
    p.Pro_SprFrc(iwa, rwa, ifirst, ilast, lpu, st);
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
      p.Pro_SprDmp(iwa, rwa, ifirst, ilast, lpu, st);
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
    p.Pro_SpriDisp(iwa, rwa, ifirst, ilast, lpu, st);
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
               nconnect, nwmjcd, nwtjpd, nwtjcr, maxbrace, lpu, st);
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
                I("MJCD"), I("MPMJCD"), I("MPTJPD"), R("TJPD"), lpu, st);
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

  // The surfaces, environment and everything after them follow in the later
  // stages.
  ierr = ierr > 0 ? 1 : std::abs(st);
}

}  // namespace zanto
