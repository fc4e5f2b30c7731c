// The model input stages of materials and loads: units and materials, loads,
// ice, fixations and impacts, element options and checks, the load and
// analysis control records.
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
#include "model/result_column_tables.h"
#include "platform/units.h"

namespace zanto::model_input {

// Units and materials.
bool ModelInputRun::stage_units_and_materials() {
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
  if (failed()) return false;
  m.putr("UnitLen", unitlen);
  m.putr("UnitFor", unitfor);
  if (occurrences(nocc, "KEEPELAS") == 0)
    p.ELAYLD(c.MXMAPR, nma_in, R("TMAPA"), I("MATYP"), I("MEXMAT"), kUnitTerminalOut);
  if (failed()) return false;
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
    if (failed()) return false;
    const double* tcrgeo = R("TCRGEO");
    double* tgepa = R("TGEPA");
    if (failed()) return false;
    std::copy(tcrgeo, tcrgeo + static_cast<std::ptrdiff_t>(c.MXGEPR) * z.NGE, tgepa);
  }
  p.PROGE2(nge_in, ifirst, ilast, store, swtcom().ISURF1, I("MEXGEO"), I("MGETYP"), c.MXZYB,
           R("TZYB"), R("TCRGEO"), c.MXGEPR, lpu, st);
  if (failed()) return false;
  p.PROTHI(store, ifirst, ilast, c.NTHIST, c.MXTHST, I("MEXHST"), R("TIMHST"), lpu, st);
  if (failed()) return false;
  p.Pro_TimDepMat(store, ifirst, ilast, nma_in, I("MATYP"), I("MEXMAT"), R("TMAPA"), c.MXMAPR,
                  I("MELEX"), nel_in, c.NTHIST, I("MEXHST"), lpu, st);
  if (failed()) return false;
  return true;
}

// Loads, ice, fixations and impacts.
bool ModelInputRun::stage_loads_and_fixations() {
  // The impact tables lead with record 0 (the impact of the running
  // combination); load case k has record k, so the reader gets record 1.
  constexpr std::ptrdiff_t kImpactRecordInts = 3, kImpactRecordReals = 7;
  p.ZANLOA(z.NLDCS, ifirst, ilast, store, I("MELEX"), I("MELTYP"), I("MELGEO"), I("MELMAT"), nelloa,
           z.MXTPEL, I("MGETYP"), I("MEXGEO"), nge_in, I("MEXMAT"), nma_in, I("MEXSHP"), z.NSHIP,
           I("MEXLOA"), R("TEMPI") + static_cast<std::ptrdiff_t>(nelloa) * z.MXTPEL,
           R("PRESSI") + nelloa, I("MIMPCT") + kImpactRecordInts, R("TIMPCT") + kImpactRecordReals,
           I("MLOTYP"), R("PFPANG"), lpu, st);
  if (failed()) return false;
  p.ELMX2I(I("MELMAT"), I("MEXMAT"), I("MELGEO"), I("MEXGEO"), I("MELECC"), I("MEXECC"), I("MELEX"),
           I("MPMNPC"), z.NWMNPC, nma_in, nge_in, necc_in, nel_in, lpu, st);
  if (failed()) return false;
  if (const int nice = m.get("nIceLoad"); nice >= 1) {
    const int mxelice = m.get("MxElIce");
    p.Pro_IceLoad(store, ifirst, ilast, z.NLDCS, I("MEXLOA"), 0, z.NEL, z.NNP, z.NGE,
                  I("MPMPICLO"), I("MPICELOA"), R("TICELOAD"), nice, mxelice, R("ELICEHIT"),
                  I("MGETYP"), R("TCRGEO"), c.MXGEPR, I("MNPEX"), I("MELEX"), I("MEXGEO"),
                  R("TCOORD"), I("MNPC"), I("MPMNPC"), I("NBOUN"), I("MEXMAT"), z.NMA,
                  I("MELTYP"), I("MELGEO"), I("MELMAT"), lpu, st);
    if (failed()) return false;
  }
  {
    const int nblfix = m.get("NBLFIX");
    book("MSCRA", nblfix, "SKIP", "IN");
    if (failed()) return false;
    std::int32_t* melfix = I("MELFIX");
    if (failed()) return false;
    std::fill(melfix, melfix + z.NWMNPC, 111111);
    p.MRLFIX(store, ifirst, ilast, nblfix, nel_in, I("MELEX"), I("MPMNPC"), I("MEXFIX"),
             I("MELFIX"), I("MSCRA"), lpu, st);
    if (failed()) return false;
    release("MSCRA", "CLEAN");
    if (failed()) return false;
  }
  if (m.get("iHin2Elm") == 0) {
    p.QAFFIX(store, ifirst, ilast, z.NWMNPC, z.NEL, I("MELEX"), I("MPMNPC"), I("MELTYP"),
             I("MELFIX"), lpu, st);
    if (failed()) return false;
  }
  const int mxsrfimp = m.get("MxSrfImp");
  // The dynamic impact of load case k goes into record k of the impact
  // table, behind the leading record, as the impact-mass attachment reads it.
  constexpr std::ptrdiff_t kDynImpactRecordReals = 7;
  nnp_in += nnpzon;
  nel_in += nelzon;
  p.PRODSH(store, ifirst, ilast, nocc, nel_in, nnp_in, nma_in, I("MELEX"), I("MNPC"), I("MPMNPC"),
           I("MELMAT"), I("MELGEO"), I("MELTYP"), I("MELECC"), I("MELLOC"), I("MNPEX"), c.MXMAPR,
           I("MATYP"), I("MEXMAT"), nmass, I("MPMASS"), R("TCRGEO"), c.MXGEPR, I("MGETYP"),
           R("TCOORD"), R("TMAPA"), R("TIMPCT") + kDynImpactRecordReals, R("ECC"), z.NLDCS, I("MEXLOA"), mxsrfimp,
           I("MSURFIMP"), R("TSURFIMP"), nnploa, R("CLOADI") + nodal0, R("ZLOC"), R("TNMASS"), lpu,
           st);
  if (failed()) return false;
  return true;
}

// Element options and checks.
bool ModelInputRun::stage_element_options() {
  p.Pro_ElmTrans(store, ifirst, ilast, z.NEL, z.NNP, z.NGE, z.NMA, I("MELEX"), I("MNPEX"),
                 I("MELTYP"), I("MELGEO"), I("MEXGEO"), I("MELMAT"), I("MEXMAT"), I("MNPC"),
                 I("MPMNPC"), R("TCOORD"), I("MATYP"), I("MELTRANS"), lpu, st);
  if (failed()) return false;
  p.Pro_LocNMass(store, ifirst, ilast, z.NEL, z.NNP, z.NGE, z.NMA, I("MELEX"), I("MNPEX"),
                 I("MELTYP"), I("MELGEO"), I("MEXGEO"), I("MELMAT"), I("MEXMAT"), I("MNPC"),
                 I("MPMNPC"), I("MLOCNMAS"), lpu, st);
  if (failed()) return false;
  p.Pro_SpriType(store, ifirst, ilast, z.NEL, I("MELEX"), I("MELTYP"), I("MELGEO"), I("MEXGEO"),
                 z.NGE, I("MELMAT"), I("MEXMAT"), z.NMA, I("MELMOD"), lpu, st);
  if (failed()) return false;
  {
    const int npile = m.get("NPILE");
    book("MSCRA", z.NMA, "SKIP", "IN");
    if (failed()) return false;
    p.ELM_0100(z.NEL, I("MELMOD"), I("MELTYP"), npile, R("TMAPA"), c.MXMAPR, I("MELMAT"), z.NMA,
               I("MATYP"), I("MELEX"), I("MSCRA"), lpu, st);
    if (failed()) return false;
    release("MSCRA", "CLEAN");
    if (failed()) return false;
  }
  p.CHKNOD(iwa, rwa, nnp_in, lpu, st);
  if (failed()) return false;
  p.CHKELM(iwa, rwa, nel_in, z.NTRANS, lpu, st);
  if (failed()) return false;
  return true;
}

// Load and analysis control records.
bool ModelInputRun::stage_load_and_analysis_control() {
  p.PROT2I(store, ifirst, ilast, z.NLDCS, nnploa, nelloa, R("CLOADI"), R("DLOADI"), R("GLOADI"),
           R("TEMPI"), z.MXTPEL, I("MEXLOA"), lpu, st);
  if (failed()) return false;
  {
    double* timelc = R("TIMELC");
    if (failed()) return false;
    p.PROLCT(store, ifirst, ilast, z.NLDCS,
             std::span<double>(timelc, static_cast<std::size_t>(m.size("TIMELC"))), I("MEXLOA"),
             lpu, st);
    if (failed()) return false;
  }
  p.PROUFR(store, ifirst, ilast, z.NZANRA, z.NEL, I("MELEX"), R("TUSFRA"), z.MXUFPR, z.NMA,
           I("MEXMAT"), I("MELMAT"), z.NGE, I("MEXGEO"), I("MELGEO"), z.NLDCS, I("MEXLOA"), 0, lpu,
           st);
  if (st != 0) {
    // The return flag is then the size of the criteria input's status.
    ierr = std::abs(st);
    return false;
  }
  if (failed()) return false;
  {
    const double* pfpang = R("PFPANG");
    if (failed()) return false;
    const bool fractions = std::any_of(pfpang, pfpang + z.NEL, [](double v) { return v > 1e-10; });
    m.put("IPFPFRAC", fractions ? 1 : 0);
  }
  p.PROEPR(store, ifirst, ilast, z.NEL, I("MELEX"), I("MELPRS"), R("TSEADA"), lpu, st);
  if (failed()) return false;
  {
    // Contact definitions: a counting pass on stand-in arrays, then the
    // arrays booked with the counts and the filling pass.
    const int nsi = m.get("NSI");
    book("MSCRA", 2, "SKIP", "IN");
    book("TSCRA", 1, "SKIP", "RE");
    if (failed()) return false;
    int nmmmst = 0, nmmslv = 0, nsikey = 0;
    p.ProSI(store, ifirst, ilast, 1, nsi, z.NNP, z.NEL, z.NMA, I("MELMAT"), I("MEXMAT"), I("MNPEX"),
            I("MELEX"), I("MNPC"), I("MPMNPC"), I("MELTYP"), I("MSI"), I("MSCRA"), I("MSCRA"),
            R("TSCRA"), nmmmst, nmmslv, nsikey, lpu, st);
    if (failed()) return false;
    release("MSCRA", "CLEAN");
    release("TSCRA", "CLEAN");
    book("MMMST", nmmmst, "STRU", "IN");
    book("MMSLV", nmmslv, "STRU", "IN");
    book("TSIKEY", nsikey, "STRU", "RE");
    if (failed()) return false;
    m.put("NwMMMST", nmmmst);
    m.put("NwMMSLV", nmmslv);
    m.put("nSIkey", nsikey);
    p.ProSI(store, ifirst, ilast, 2, nsi, z.NNP, z.NEL, z.NMA, I("MELMAT"), I("MEXMAT"), I("MNPEX"),
            I("MELEX"), I("MNPC"), I("MPMNPC"), I("MELTYP"), I("MSI"), I("MMMST"), I("MMSLV"),
            R("TSIKEY"), nmmmst, nmmslv, nsikey, lpu, st);
    if (failed()) return false;
  }
  p.PROCUS(store, ifirst, ilast, z.NLOADS, I("MLOADI"), R("MLOADR"), z.NLCOMB, z.MXLDCS,
           R("CTRLOA"), I("LOAHST"), I("MEXHST"), c.NTHIST, c.NEWLTY, lpu, st);
  if (failed()) return false;
  {
    const double* ctrloa = R("CTRLOA");
    if (failed()) return false;
    m.putr("EndTime", p.ENDTIM(ctrloa, c.MXLDS));
  }
  if (c.NLOHST >= 1) {
    p.Chk_LoaHst(I("LOAHST"), c.NLOHST, R("TIMHST"), c.MXTHST, I("MEXHST"), lpu, st);
    if (failed()) return false;
  }
  p.Chk_GravAcc(store, ifirst, ilast, I("LOAHST"), c.NLOHST, m.mstru(), lpu, st);
  if (failed()) return false;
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
    if (failed()) return false;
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
    if (failed()) return false;
  }
  if (inpqaf == 0) {
    p.QAFIMP(store, ifirst, ilast, z.NIMPG, I("MEXIMP"), I("MIMPTY"), R("TIMPER"), I("MELEX"),
             I("MELIMP"), z.NEL, lpu, st);
    if (failed()) return false;
  }
  {
    double size = 0.0;
    int pattern = 0, load = 0;
    p.PROIND(store, ifirst, ilast, size, pattern, load, z.NLDCS, I("MEXLOA"), lpu, st);
    if (failed()) return false;
    m.put("IndefPat", pattern);
    m.put("IndefLoa", load);
    m.put("iSizIndf", nint(size));
    m.putr("SizIndef", size);
  }
  return true;
}

}  // namespace zanto::model_input
