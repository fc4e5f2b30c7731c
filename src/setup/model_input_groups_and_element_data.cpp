// The model input stages of groups and element data: groups, activation and
// passive elements, impact, weight, flow, hydrodynamics, damage and element
// data, parts, temperatures and fire.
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

// Groups, activation and passive elements.
bool ModelInputRun::stage_groups_and_activation() {
  {
    const int nwmegr = m.get("NWMEGR"), nwmmgrup = m.get("NwMMGRUP"),
              nwmmgnod = m.get("NwMMGNOD");
    int nelgrp = m.get("NELGRP");
    const int mxicegpr = m.get("MXICEGPR"), nmrlset = m.get("NMRLSET"), lrufem = m.get("LRUFEM");
    book("MSCRA", z.NEL, "SKIP", "IN");
    if (failed()) return false;
    int ngroups = 0;
    p.Pro_Grup(store, ifirst, ilast, nmrlset, I("ICFILE"), lrufem, ngroups, nwmegr, nwmmgrup,
               nwmmgnod, I("MPMGRP"), I("MMGRUP"), I("ICGRUP"), I("ICEGR"), I("MPGNOD"),
               I("MMGNOD"), I("MPMEGR"), I("MEGR"), z.NNP, z.NEL, z.NMA, I("MELMAT"), I("MEXMAT"),
               I("MNPEX"), I("MELEX"), I("MNPC"), I("MPMNPC"), I("MELTYP"), I("MEXGEO"),
               I("MELGEO"), z.NGE, R("TCOORD"), R("ECC"), I("MELECC"), I("MSCRA"), mxicegpr,
               nelgrp, m.get("nNSet"), I("MPMNSET"), I("MNSET"), I("MEXNSET"), lpu, st);
    if (failed()) return false;
    m.put("NELGRP", nelgrp);
    release("MSCRA", "NOCLEAN");
    if (failed()) return false;
  }
  if (const int nusrterm = m.get("nUsrTerm"); nusrterm >= 1) {
    book("MSCRA", z.NEL, "SKIP", "IN");
    if (failed()) return false;
    std::int32_t* scra = I("MSCRA");
    p.Pro_Terminate(store, ifirst, ilast, nusrterm, m.get("MxUsrTrm"), R("TERMCTR"), z.NEL,
                    I("MCHKTERM"), I("MELEX"), z.NGE, I("MELGEO"), I("MEXGEO"), z.NMA,
                    I("MELMAT"), I("MEXMAT"), groups(), I("MELTYP"),
                    std::span<std::int32_t>(scra, scra == nullptr ? 0 : z.NEL), lpu, st);
    if (failed()) return false;
    release("MSCRA", "NOCLEAN");
    if (failed()) return false;
  }
  {
    book("MSCRA", z.NNP + z.NEL, "SKIP", "IN");
    if (failed()) return false;
    int nsleep = 0;
    p.PROACT(store, ifirst, ilast, c.NEWLTY, z.NEL, z.NNP, z.NMA, z.NGE, I("MELEX"), I("MNPEX"),
             I("MELTYP"), I("MELMAT"), I("MEXMAT"), I("MELGEO"), I("MEXGEO"), I("MSCRA"), lpu,
             I("MELACT"), nsleep, st);
    if (failed()) return false;
    release("MSCRA", "CLEAN");
    if (failed()) return false;
    m.put("nSleepDf", nsleep);
  }
  {
    const ElementGroups g = groups();
    p.Pro_ChgProp(store, ifirst, ilast, z.NEL, I("MELEX"), I("MELGEO"), I("MEXGEO"), z.NGE,
                  I("MELMAT"), I("MEXMAT"), z.NMA, g.NELGRP, g.MPMEGR, g.MEGR, g.MPMGRP, g.MMGRUP,
                  lpu, st);
    if (failed()) return false;
  }
  if (ichgchld == 1 && zones) {
    p.MAPLST(z.NEL, I("MPARNT"), I("MELMAT"), lpu, st);
    p.MAPLST(z.NEL, I("MPARNT"), I("MELGEO"), lpu, st);
    if (failed()) return false;
    const int iconrefn = m.get("iConRefn"), iaddex = m.get("IADDEX");
    if (iconrefn >= 1) {
      I("MSUTYP");
      R("TSUGEO");
      book("MSCRA", z.NEL, "SKIP", "IN");
      if (failed()) return false;
      int nge = z.NGE;
      p.CONREF(z.NEL, I("MPARNT"), nge, I("MELGEO"), I("MGETYP"), R("TCRGEO"), c.MXGEPR,
               I("MEXGEO"), I("MELTYP"), I("MSUTYP"), R("TSUGEO"), iaddex, I("MSCRA"), lpu, st);
      if (failed()) return false;
      z.NGE = nge;
      m.put("NGE", nge);
      release("MSCRA", "CLEAN");
      if (failed()) return false;
    }
  }
  if (occurrences(nocc, "MAKEPASS") >= 1) {
    p.MKPASS(iwa, rwa, ifirst, ilast, lpu, st);
    if (failed()) return false;
    z.NPASS = m.get("NPASS");
  }
  {
    const ElementGroups g = groups();
    int iskppslo = m.get("iSkpPsLo"), ivizpass = m.get("IVIZPASS"), npass = z.NPASS;
    p.Pro_NonStru(store, ifirst, ilast, z.NEL, I("MELEX"), I("MELPAS"), I("MELGEO"), I("MEXGEO"),
                  z.NGE, I("MELMAT"), I("MEXMAT"), z.NMA, g.NELGRP, g.MPMEGR, g.MEGR, g.MPMGRP,
                  g.MMGRUP, iskppslo, ivizpass, npass, lpu, st);
    if (failed()) return false;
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
    if (failed()) return false;
    p.GRTMAS(z.NEL, I("MELGROUT"), R("X_ELMASS"), I("MELGEO"), I("MGETYP"), I("MATYP"),
             R("TCRGEO"), R("TMAPA"), c.MXGEPR, c.MXMAPR);
    if (failed()) return false;
  }
  if (z.NJOINT >= 1) {
    for (std::string_view name :
         {"MELGROUT", "MJNTFORM", "MJNTOPT", "MJCD", "MPMJCD", "MPTJPD"})
      I(name);
    R("TJPD");
    R("SRSJNT");
    m.get("MXJNTOPT");
    if (failed()) return false;
    int nma = z.NMA;
    p.Jnt_Grout00(iwa, rwa, ifirst, ilast, nma, lpu, st);
    if (failed()) return false;
    z.NMA = nma;
    if (!sort_list(m, "MEXMAT", "MASORT", z.NMA, true, lpu, st)) st = -1;
    if (failed()) return false;
  }
  return true;
}

// Impact, weight, flow, hydrodynamics, damage, element data.
bool ModelInputRun::stage_impact_to_element_data() {
  p.Pro_BImpData(store, ifirst, ilast, z.NEL, I("MELEX"), R("BOIMPDAT"), lpu, st);
  if (failed()) return false;
  {
    const ElementGroups g = groups();
    const int mxwghtpr = m.get("MxWghtPr"), nwghpack = m.get("nWghPack");
    book("MSCRA", z.NEL, "SKIP", "IN");
    if (failed()) return false;
    p.Pro_Weight(store, ifirst, ilast, nwghpack, mxwghtpr, R("WGHTDATA"), z.NNP, I("MNPEX"), z.NEL,
                 I("MELEX"), z.NGE, z.NMA, g.NELGRP, I("MELGEO"), I("MEXGEO"), I("MELMAT"),
                 I("MEXMAT"), g.MPMEGR, g.MEGR, g.MPMGRP, g.MMGRUP, I("MELTYP"), I("MSCRA"),
                 c.NTHIST, I("MEXHST"), lpu, st);
    if (failed()) return false;
    release("MSCRA", "CLEAN");
    if (failed()) return false;
  }
  if (m.get("nPipFlow") >= 1) {
    book("MSCRA", z.NEL, "SKIP", "IN");
    if (failed()) return false;
    const ElementGroups g = groups();
    p.Pro_PipeFlow(store, ifirst, ilast, z.NLDCS, z.NEL, z.NNP, I("MEXLOA"), I("MPFLOWLO"),
                   R("FLOWDATA"), m.get("MxFlowPr"), I("MELFLOW"), m.get("MxElFlow"), I("MNPEX"),
                   I("MELEX"), I("MELTYP"), I("MNPC"), I("MPMNPC"), z.NGE, z.NMA, g.NELGRP,
                   I("MELGEO"), I("MEXGEO"), I("MELMAT"), I("MEXMAT"), g.MPMEGR, g.MEGR, g.MPMGRP,
                   g.MMGRUP, I("MSCRA"), I("MGETYP"), R("TCRGEO"), c.MXGEPR, I("MEXHST"),
                   c.NTHIST, R("X_ELMASS"), m.get("nWavData"), m.get("nNSet"), I("MEXNSET"), lpu,
                   st);
    if (failed()) return false;
    release("MSCRA", "CLEAN");
    if (failed()) return false;
  }
  p.Pro_Hydro_and_Aero(iwa, rwa, ifirst, ilast, lpu, st);
  if (failed()) return false;
  if (occurrences(nocc, "DLOA2NLO") >= 1) {
    int ndl2nl = 0;
    p.Prodl2nl(store, ifirst, ilast, z.NEL, I("MELACT"), I("MELTYP"), I("MELEX"), lpu, I("MDL2NL"),
               ndl2nl, st);
    if (failed()) return false;
    m.put("NDL2NL", ndl2nl);
  }
  p.CHKGEO(iwa, rwa, z.NGE, 1, lpu, st);
  if (failed()) return false;
  {
    const ElementGroups g = groups();
    const int ndamdef = m.get("nDamDef"), mxdamdef = m.get("MxDamDef");
    book("MSCRA", z.NEL, "SKIP", "IN");
    if (failed()) return false;
    p.Pro_DamDef(store, ifirst, ilast, I("MSCRA"), z.NEL, z.NGE, z.NMA, g.NELGRP, I("MELGEO"),
                 I("MEXGEO"), I("MELMAT"), I("MEXMAT"), I("MELEX"), I("MELTYP"), R("DAMDEF"),
                 mxdamdef, g.MPMEGR, g.MEGR, g.MPMGRP, g.MMGRUP, I("MDAMDEF"), c.NTHIST,
                 I("MEXHST"), I("MEXLOA"), I("MATYP"), z.NLDCS, ndamdef, lpu, st);
    if (failed()) return false;
    release("MSCRA", "CLEAN");
    if (failed()) return false;
    p.DamCtr_Ini_00(iwa, rwa, lpu, st);
    if (failed()) return false;
  }
  const int mxauxelm = m.get("MxAuxElm");
  {
    const ElementGroups g = groups();
    const int ibendent = m.get("iBenDent");
    int icalibsw = m.get("iCalibSW");
    book("MSCRA", z.NEL, "SKIP", "IN");
    if (failed()) return false;
    p.pro_elmpar(store, ifirst, ilast, I("MSCRA"), z.NEL, z.NGE, z.NMA, g.NELGRP, I("MELGEO"),
                 I("MEXGEO"), I("MELMAT"), I("MEXMAT"), I("MELEX"), I("MELTYP"), g.MPMEGR, g.MEGR,
                 g.MPMGRP, g.MMGRUP, mxauxelm, I("M_AUXELM"), R("T_AUXELM"), ibendent, icalibsw,
                 lpu, st);
    if (failed()) return false;
    m.put("iCalibSW", icalibsw);
    release("MSCRA", "CLEAN");
    if (failed()) return false;
    p.ISOAUX(z.NEL, m.get("iSizIndf"), icalibsw, mxauxelm, I("M_AUXELM"), R("T_AUXELM"),
             I("MELGEO"), I("MGETYP"), I("MELTYP"), st);
    if (failed()) return false;
    m.put("iCalibSW", icalibsw);
  }
  if (m.get("iPanCake") == 1) {
    int ipancake = 1;
    p.BuckInfo_Ini(z.NEL, ipancake, mxauxelm, I("M_AUXELM"), R("T_AUXELM"), I("MELTYP"),
                   I("MGETYP"), I("MELGEO"), I("MNPC"), I("MPMNPC"), R("TCOORD"), R("TCRGEO"),
                   c.MXGEPR, I("MELEX"), lpu, st);
    if (failed()) return false;
    m.put("iPanCake", ipancake);
    if (ipancake == 1) m.put("iCalibSW", 1);
  }
  return true;
}

// Parts, temperatures and fire.
bool ModelInputRun::stage_parts_temperatures_and_fire() {
  {
    int nusrpart = m.get("nUsrPart");
    const int lrufem = m.get("LRUFEM");
    book("MSCRA", z.NEL, "SKIP", "IN");
    if (failed()) return false;
    p.Pro_Part(store, ifirst, ilast, z.NEL, I("MELEX"), nusrpart, z.NGE, I("MEXGEO"), I("MELGEO"),
               z.NMA, I("MEXMAT"), I("MELMAT"), I("MELPART"), I("ICPARTID"), I("MPARTINF"),
               I("ICFILE"), lrufem, I("MSCRA"), lpu, st);
    if (failed()) return false;
    release("MSCRA", "CLEAN");
    if (failed()) return false;
    p.Pro_Part_IpRes(m.get("NIPRES"), I("ICIRES"), lpu, st);
    if (failed()) return false;
    if (nintpart * m.get("nMonoPil") >= 1) {
      std::int32_t e = 0;
      const std::int32_t xwl = ARGTIP(iwa, "XWL", lpu, e);
      if (xwl < 1 || e != 0) st = -1;
      if (failed()) return false;
      double* rx = rwa + (xwl - 1);
      p.Part_100(reinterpret_cast<std::int32_t*>(rx), rx, nusrpart, z.NEL, I("MELPART"),
                 I("MPARTINF"), I("ICPARTID"), lpu, st);
      if (failed()) return false;
      m.put("nUsrPart", nusrpart);
    }
  }
  const int ipushdwn = m.get("iPushDwn");
  if (ipushdwn == 1) {
    R("BURSTDAT");
    if (failed()) return false;
    p.Pro_PushDown(iwa, rwa, ifirst, ilast, lpu, st);
    if (failed()) return false;
  }
  {
    const ElementGroups g = groups();
    const double tmpini = m.getr("TMPINI");
    book("MSCRA", z.NEL, "SKIP", "IN");
    if (failed()) return false;
    std::int32_t e = 0;
    ARZERO(iwa, "MSCRA", lpu, e);
    if (e != 0) st = -1;
    if (failed()) return false;
    p.Pro_Initemp(store, ifirst, ilast, g.MPMGRP, g.MMGRUP, g.MPMEGR, g.MEGR, z.NEL, z.NMA,
                  I("MELMAT"), I("MEXMAT"), I("MELEX"), I("MELGEO"), z.NGE, I("MELTYP"),
                  I("MEXGEO"), R("TEMPT"), z.MXTPEL, ipushdwn, I("MSCRA"), I("MGETYP"), g.NELGRP,
                  tmpini, lpu, st);
    if (failed()) return false;
    release("MSCRA", "CLEAN");
    if (failed()) return false;
  }
  p.BUCMAT(z.NEL, I("MELTYP"), c.MXMAPR, I("MELMAT"), R("TMAPA"), R("BUCKINFO"), m.get("MxBucInf"),
           st);
  if (failed()) return false;
  if (m.get("iFireChk") != 0) {
    const double* tempt = R("TEMPT");
    double* chktmp = R("CHKTMP");
    R("BURSTDAT");
    if (failed()) return false;
    std::copy(tempt, tempt + static_cast<std::ptrdiff_t>(z.MXTPEL) * z.NEL, chktmp);
    p.FireChk(iwa, rwa, ifirst, ilast, lpu, st);
    if (failed()) return false;
    z.NMA = m.get("NMA");
    if (!sort_list(m, "MEXMAT", "MASORT", z.NMA, true, lpu, st)) st = -1;
    if (failed()) return false;
    z.NPASS = m.get("NPASS");
    if (m.get("nConnect") * m.get("iJntFire") >= 1) {
      p.JNTSGY(m.get("nConnect"), I("MPMJCD"), I("MJCD"), I("MPTJPD"), R("TJPD"), I("MELMAT"),
               c.MXMAPR, R("TMAPA"));
      if (failed()) return false;
    }
  }
  if (m.get("NPASS") >= 1) {
    p.Pass00(iwa, rwa, lpu, st);
    if (failed()) return false;
  }
  return true;
}

}  // namespace zanto::model_input
