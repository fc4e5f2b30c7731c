// The model input stages of joints and shells: joint, shell and spring
// options, non-structural elements, hinges, piles, prescribed displacements
// and joint data.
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

namespace {

// Slot of the NONSTRU records.
constexpr int kSlotNonstru = 42;

}  // namespace

// Joints, shells and spring options.
bool ModelInputRun::stage_joints_shells_and_springs() {
  if (z.NJOINT >= 1) {
    I("MJNTFORM");
    I("MJNTOPT");
    R("XDATAJNT");
    book("HAPJNT", z.NJOINT * c.MXHAPR, "SCRA", "RE");
    book("SRSJNT", z.NJOINT, "SCRA", "RE");
    if (failed()) return false;
    m.get("MXJNTOPT");
    m.get("iVerDefs");
    p.PROJNT(iwa, rwa, ifirst, ilast, nnp_in, nel_in, nge_in, lpu, st);
    if (failed()) return false;
  }
  if (const int ngap = m.get("nGapSpec"); ngap >= 1) {
    p.Pro_JntGap(store, ifirst, ilast, ngap, z.NEL, I("MELEX"), z.NNP, I("MNPEX"), I("MELTYP"), lpu,
                 I("MJNGAP"), st);
    if (failed()) return false;
  }
  if (z.NSHELL >= 1) {
    p.PROSHE(store, ifirst, ilast, z.NNP, I("MNPEX"), z.NEL, I("MELEX"), z.NSHELL, I("MCHELM"),
             R("SHEDAT"), I("MSHEBR"), z.NOLGRP, m.get("MxBrace"), shell1.data(), shell2.data(),
             lpu, st);
    if (failed()) return false;
  }
  {
    int s = 0;
    p.TYP15M(z.NBEAM, z.NSPRNG, I("MELTYP"), I("MELMAT"), I("MATYP"), I("MELMOD"), z.NEL, lpu, s);
    if (s < 0 || !m.ok()) {
      write_line(lpu, " * ERROR RETURN FROM SPRTYP * ");
      ierr = 1;
      return false;
    }
  }
  {
    const std::int32_t* meltyp = I("MELTYP");
    if (failed()) return false;
    m.put("NELTY486", CNTVAL(486, meltyp, nel_in));
    m.put("NELTY497", CNTVAL(497, meltyp, nel_in));
    m.put("NELTY498", CNTVAL(498, meltyp, nel_in));
    AnalysisSwitches& w = swtcom();
    if (w.ICORSP != 0) {
      p.GRDLOC(z.NEL, meltyp, I("MNPC"), I("MPMNPC"), I("MELLOC"), I("MNPEX"));
      if (failed()) return false;
    } else if (IPOSIN(49, meltyp, z.NEL) != 0) {
      w.ICORSP = 1;
    }
  }
  if (m.get("nSprForc") + m.get("nControl") >= 1) {
    p.Pro_SprFrc(store, ifirst, ilast, z.NEL, I("MELEX"), I("MELMAT"), I("MELTYP"),
                 m.get("MXSPRFRC"), I("MATYP"), I("MEXMAT"), R("SPRFRC"), c.NTHIST, I("MEXHST"),
                 z.NNP, I("MNPEX"), m.get("nControl"), m.get("MxCtrlPr"), R("CTRLDATA"),
                 m.get("nSprForc"), I("ICFILE"), lpu, st);
    if (failed()) return false;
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
      if (failed()) return false;
      p.Pro_SprDmp(store, ifirst, ilast, z.NEL, I("MELEX"), I("MELMAT"), I("MELTYP"), mxsprdmp,
                   I("MATYP"), I("MEXMAT"), R("SPRDMP"), I("MPDMPDEP"), R("DAMPDEP"),
                   m.get("nDampDep"), z.NMA, R("TMAPA"), c.MXMAPR, I("MSCRA"), c.MXTHST,
                   I("MEXHST"), R("TIMHST"), c.NTHIST, m.get("nControl"), m.get("MxCtrlPr"),
                   R("CTRLDATA"), m.get("nDmpData"), m.get("MxDmpDat"), R("DAMPDATA"),
                   I("MEXDAMP"), I("MELDAMP"), nsprdamp, m.size("DAMPDEP"), lpu, st);
      if (failed()) return false;
      // Without system damping the pointer array holds no blocks.
      p.MPEMAT(z.NEL, I("MELTYP"), I("MPMNPC"), mxsprdmp, R("SPRDMP"), I("MPELDAMP"), isysdamp, lpu,
               st);
      if (failed()) return false;
      release("MSCRA", "CLEAN");
      if (failed()) return false;
    } else {
      std::int32_t* mp = I("MPELDAMP");
      if (failed()) return false;
      std::fill(mp, mp + z.NEL + 1, 1);
    }
    const std::int32_t* mp = I("MPELDAMP");
    if (failed()) return false;
    m.put("NWELDAMP", mp[z.NEL] - 1);
  }
  p.PROICO(store, ifirst, ilast, nnp_in, R("DYNWA"), lpu, st);
  if (failed()) return false;
  if (swtcom().IDYNSW != 0) {
    I("VELINI");
    book("MSCRA", z.NNP, "SKIP", "IN");
    if (failed()) return false;
    p.QAFIVE(store, ifirst, ilast, R("DYNWA"), z.NNP, z.NEL, z.NMA, I("MELMAT"), I("MEXMAT"),
             I("MNPEX"), I("MELEX"), I("MNPC"), I("MPMNPC"), R("VELINI"), R("TCOORD"), I("MSCRA"),
             lpu, st);
    if (failed()) return false;
    release("MSCRA", "CLEAN");
    if (failed()) return false;
  }
  if (int nmainv = m.get("NMAINV"); nmainv >= 1) {
    p.Pro_Invis(store, ifirst, ilast, z.NMA, I("MEXMAT"), lpu, I("MATINV"), nmainv, st);
    if (failed()) return false;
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
      if (failed()) return false;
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
    if (failed()) return false;
  }
  {
    int s = 0;
    p.Pro_BLINDP2(store, ifirst, ilast, nnp_in, nel_in, z.NLDP, z.NCEQ, I("MNPEX"), I("MELEX"), lpu,
                  I("MTCEQ"), I("NBOUN"), s);
    if (s < 0) st = -1;
    if (failed()) return false;
  }
  {
    const int nsurfimp = m.get("nSurfImp"), ibim = m.get("iBIMflag");
    if (ibim == 1 || (nsurfimp >= 1 && z.NSHELL + z.NJOINT >= 1)) {
      p.SurfImp_Chk01(z.NSHELL, z.NJOINT, z.NEL, I("MCHELM"), I("MJNTDA"), I("MELEX"), I("MNPC"),
                      I("MPMNPC"), I("MNPEX"), m.get("MxSrfImp"), I("MSURFIMP"), I("NBOUN"),
                      I("MIMPCT"), z.NLDCS, lpu, st);
      if (failed()) return false;
    }
  }
  return true;
}

// Non-structural elements.
bool ModelInputRun::stage_nonstructural_elements() {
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
          if (!mark(last_id)) return stop_with(ierr);
        }
      } else if (mode == 0) {
        // Triples (first, last, step); a step of 0 selects no range.
        if ((n - 1) % 3 != 0) {
          write_line(lpu, " * ERROR   IN ROUTINE INPPRO - ILLEGAL NONSTRUCTURAL");
          write_line(lpu, detail_i10(" ELEMENT NUMBER =", last_id));
          return stop_with(ierr);
        }
        for (int k = 2; k + 2 <= n; k += 3) {
          const int first = rec.ir(k), last = rec.ir(k + 1), step = rec.ir(k + 2);
          if (step == 0) {
            write_line(lpu, " * ERROR   IN ROUTINE INPPRO - ILLEGAL NONSTRUCTURAL");
            write_line(lpu, detail_i10(" ELEMENT NUMBER =", first));
            return stop_with(ierr);
          }
          const int count = (last - first + step) / step;
          for (int j = 0; j < count; ++j) {
            last_id = first + j * step;
            if (!mark(last_id)) return stop_with(ierr);
          }
        }
      }
    }
    m.put("NPASS", npass);
    z.NPASS = npass;
  }
  return true;
}

// The model counts and load-array sizes as the pile manager (piles) or the
// foundation-node manager stored them after adding to the model.
void ModelInputRun::refresh_counts_after_generation(bool piles) {
  z.NEL = m.get("NEL");
  z.NMA = m.get("NMA");
  if (piles) {
    z.NNP = m.get("NNP");
    z.NGE = m.get("NGE");
    z.NTRANS = m.get("NTRANS");
    z.NECC = m.get("NECC");
    z.NLC = m.get("NLC");
    z.NBEAM = m.get("NBEAM");
  }
  nnploa = m.get("NNPLOA");
  nelloa = m.get("NELLOA");
  nodal0 = 6 * static_cast<std::ptrdiff_t>(nnploa);
  line0 = 6 * static_cast<std::ptrdiff_t>(nelloa);
}

// Hinges, piles, prescribed displacements and joints.
bool ModelInputRun::stage_hinges_piles_and_joints() {
  p.PROHIN(store, ifirst, ilast, nel_in, nnp_in, I("MELEX"), I("MNPEX"), I("MELTYP"), I("MELHIN"),
           I("MXAFNP"), z.MXELNP, 0, lpu, st);
  if (failed()) return false;
  p.PILEMAN(iwa, rwa, ifirst, ilast, nel_in, nnp_in, nge_in, nma_in, necc_in, lpu, st);
  if (failed()) return false;
  if (m.get("NPILE") > 0) refresh_counts_after_generation(true);
  p.PROCNO(store, ifirst, ilast, I("MCNODI"), R("MCNODR"), I("MNPEX"), z.NNP, lpu, st);
  if (failed()) return false;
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
      if (failed()) return false;
      refresh_counts_after_generation(false);
    }
    if (failed()) return false;
  }
  {
    const int idly = m.get("iQuakDly"), istr = m.get("iQuakStr"), idrift = m.get("iEqDrift");
    const double dly = m.getr("QuakDly"), str = m.getr("QuakStr");
    book("MSCRA", z.NLDCS + maxcom().NTHIST, "SKIP", "IN");
    if (failed()) return false;
    int nthist = maxcom().NTHIST;
    p.PDIHST(I("LOAHST"), c.NLOHST, R("TIMHST"), c.MXTHST, I("MEXHST"), nthist, I("MPDTYP"),
             I("MSCRA"), idly, istr, dly, str, idrift, I("MEXLOA"), z.NLDCS, lpu, st);
    maxcom().NTHIST = nthist;
    if (failed()) return false;
    release("MSCRA", "CLEAN");
    if (failed()) return false;
  }
  if (m.get("NwMpSpDi") >= 1) {
    p.Pro_SpriDisp(store, ifirst, ilast, z.NLDCS, I("MEXLOA"), I("MPMPSPDI"), I("MPSPRDIS"),
                   R("SPRDIS"), z.NEL, I("MELEX"), m.get("NwMpSpDi"), m.size("SPRDIS"), lpu, st);
    if (failed()) return false;
  }
  p.MKELNP(I("MNPC"), I("MPMNPC"), nel_in, nnp_in, z.MXELNP, I("MNELNP"), I("MELNP"), I("MELEX"),
           I("MNPEX"), -lpu, st);
  if (failed()) return false;
  p.PDI_DefCode(z.NNP, I("MNELNP"), I("NBOUN"));
  if (failed()) return false;
  if (z.NJOINT >= 1) {
    // Joint capacity data.
    int nconnect = 0, nwmjcd = 0, nwtjpd = 0, nwtjcr = 0, maxbrace = 0;
    p.JNT_Size(z.NJOINT, z.NNP, I("MNELNP"), I("MJNTDA"), I("MELTYP"), I("MELNP"), z.MXELNP,
               m.get("MxBrace"), nconnect, nwmjcd, nwtjpd, nwtjcr, maxbrace, lpu, st);
    if (failed()) return false;
    book("MJCD", nwmjcd, "STRU", "IN");
    book("MPMJCD", nconnect + 1, "STRU", "IN");
    book("MPTJPD", z.NJOINT + 1, "STRU", "IN");
    book("TJPD", nwtjpd, "STRU", "RE");
    book("MPTJCR", nconnect + 1, "SKIP", "IN");
    book("SCALEJNT", 10 * nconnect, "STRU", "RE");
    if (failed()) return false;
    {
      double* scale = R("SCALEJNT");
      if (failed()) return false;
      std::fill(scale, scale + 10 * static_cast<std::ptrdiff_t>(nconnect), 1.0);
    }
    m.put("nConnect", nconnect);
    m.put("NwMJCD", nwmjcd);
    m.put("NwTJPD", nwtjpd);
    p.JNT_MkMPs(z.NJOINT, z.NNP, I("MNELNP"), I("MJNTDA"), I("MELTYP"), I("MELNP"), z.MXELNP,
                nconnect, nwmjcd, nwtjpd, I("MJCD"), I("MPMJCD"), I("MPTJPD"), R("TJPD"), lpu, st);
    if (failed()) return false;
    book("TJCR", nwtjcr, "SCRA", "RE");
    if (failed()) return false;
    {
      std::int32_t e = 0;
      ARZERO(iwa, "TJCR", lpu, e);
      if (e != 0) st = -1;
    }
    book("MSCRA", z.NJOINT + 2 * z.NEL + 10 * maxbrace * z.NJOINT, "SKIP", "IN");
    book("TSCRA", 4 * z.NJOINT, "SKIP", "RE");
    if (failed()) return false;
    I("MELMOD");
    I("MJNTFORM");
    R("XDATAJNT");
    I("MJNTOPT");
    if (failed()) return false;
    m.get("MxJntOpt");
    m.get("iShrtCan");
    const int ijntecc = m.get("iJntEcc");
    double eyelift = m.getr("EyeLift");
    if (ijntecc == 1) {
      int necc = z.NECC - z.NOLBRA;
      p.Jnt_UpdEcc(iwa, rwa, ifirst, ilast, necc, lpu, st);
      if (failed()) return false;
      z.NECC = necc + z.NOLBRA;
      if (eyelift < 1e-6) eyelift = 1.0;
    }
    if (eyelift < 1e-6) eyelift = 1.2;
    p.JNTEXP(iwa, rwa, ifirst, ilast, eyelift, lpu, st);
    if (failed()) return false;
    if (p.MEMCHK(iwa, lpu) != 0) st = -1;
    if (failed()) return false;
    for (std::string_view name : {"TSCRA", "MSCRA", "TJCR"}) release(name, "CLEAN");
    if (failed()) return false;
    p.Pro_JntOpt(iwa, rwa, ifirst, ilast, lpu, st);
    if (failed()) return false;
  }
  return true;
}

}  // namespace zanto::model_input
