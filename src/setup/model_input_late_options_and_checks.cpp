// The last model input stages: late options, the end checks and the final
// counts.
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

// Late options.
bool ModelInputRun::stage_late_options() {
  if (occurrences(nocc, "F2S") >= 1) {
    z.NGE = m.get("NGE");
    z.NMA = m.get("NMA");
    book("MSCRA", z.NNP + z.NEL, "SKIP", "IN");
    if (failed()) return false;
    p.Pro_F2S(iwa, rwa, ifirst, ilast, lpu, st);
    if (failed()) return false;
    release("MSCRA", "CLEAN");
    if (failed()) return false;
  }
  if (occurrences(nocc, "MAGNET") >= 1) {
    book("MSCRA", z.NNP + z.NEL, "SKIP", "IN");
    if (failed()) return false;
    p.Pro_Magnet(iwa, rwa, ifirst, ilast, lpu, st);
    if (failed()) return false;
    release("MSCRA", "CLEAN");
    if (failed()) return false;
  }
  if (m.get("nAccFld") >= 1) {
    p.Pro_AccField(store, ifirst, ilast, m.get("nAccFld"), m.get("MxAccFld"), R("ACCFIELD"),
                   z.NLDCS, I("MEXLOA"), I("MACCF_LC"), lpu, st);
    if (failed()) return false;
  }
  if (m.get("nPHAssgn") >= 1) {
    p.Pro_PH00(store, ifirst, ilast, z.NLDCS, I("MEXLOA"), I("MPMPPH"), I("MPPHST"), R("PRSHST"),
               z.NEL, I("MELTYP"), I("MNPC"), I("MPMNPC"), I("MELEX"), I("MELMAT"), I("MEXMAT"),
               z.NMA, R("TCOORD"), m.size("PRSHST"), m.size("MPPHST"), lpu, st);
    if (failed()) return false;
  } else {
    std::int32_t* mpmpph = I("MPMPPH");
    if (failed()) return false;
    std::fill(mpmpph, mpmpph + z.NLDCS + 1, 1);
  }
  if (const int noccurs = m.get("nOccurs"); noccurs >= 1) {
    int iactocc = m.get("iActOcc");
    p.Pro_Occurrence(store, ifirst, ilast, noccurs, m.get("MxOccPr"), R("OCCURS"), iactocc, lpu,
                     st);
    if (failed()) return false;
    m.put("iActOcc", iactocc);
  }
  if (m.get("nVessel") >= 1) {
    p.Pro_RaoRW(R("RAORW"), I("MPRAORW"), I("MVESSNOD"), z.NEL, m.get("nVessel"),
                m.get("nRAOPack"), I("MELTYP"), I("MNPC"), I("MPMNPC"), I("MELMAT"), I("MEXMAT"),
                I("MATYP"), I("ICFILE"), m.get("LRUFEM"), m.get("LRURAO"), R("TCOORD"),
                R("VESSDIR"), I("MVESSELM"), R("TMAPA"), m.get("MXMAPR"), m.get("NwRaoRw"), lpu,
                st);
    if (failed()) return false;
  }
  if (const int npile = m.get("NPILE"); npile >= 1) {
    p.Pile_Nodes(I("MNPC"), I("MPMNPC"), z.NEL, I("MEL2PI"), z.NNP, I("MNP2PI"), I("MPILEX"), npile,
                 I("NBOUN"), lpu, st);
    if (failed()) return false;
  }
  p.FIXDOF(z.NNP, I("MNELNP"), I("NBOUN"), I("MELTYP"), z.MXELNP, I("MELNP"), I("MELMOD"),
           I("MELPAS"));
  if (failed()) return false;
  if (m.get("nChgMod") >= 1) {
    I("MSOILN");
    if (failed()) return false;
    p.Pro_ChgModel(iwa, rwa, ifirst, ilast, lpu, st);
    if (failed()) return false;
    p.MKELNP(I("MNPC"), I("MPMNPC"), z.NEL, z.NNP, z.MXELNP, I("MNELNP"), I("MELNP"), I("MELEX"),
             I("MNPEX"), -lpu, st);
    if (failed()) return false;
    p.PDI_DefCode(z.NNP, I("MNELNP"), I("NBOUN"));
    if (failed()) return false;
  }
  if (m.get("nHydMDef") >= 1) {
    book("MSCRA", z.NNP, "SKIP", "IN");
    if (failed()) return false;
    int n = 0;
    const int nnset = m.get("nNSet");
    p.Pro_HydMass(store, ifirst, ilast, z.NNP, I("MNPEX"), nnset,
                  nnset > 0 ? I("MPMNSET") : nullptr, nnset > 0 ? I("MNSET") : nullptr,
                  nnset > 0 ? I("MEXNSET") : nullptr, n, I("MWNMAS"), R("TWNMAS"), m.get("MxTWNMAS"), I("MSCRA"), lpu,
                  st);
    if (failed()) return false;
    release("MSCRA", "CLEAN");
    if (failed()) return false;
    m.put("nNpwnmas", n);
  }
  if (m.get("nHydXtra") >= 1) {
    book("MSCRA", z.NNP, "SKIP", "IN");
    if (failed()) return false;
    int ndrg = 0, ndmp = 0;
    const int nnset = m.get("nNSet");
    p.Pro_HydDrag(store, ifirst, ilast, z.NEL, I("MELTYP"), z.NNP, I("MNPEX"), I("MNPC"),
                  I("MPMNPC"), nnset, nnset > 0 ? I("MPMNSET") : nullptr,
                  nnset > 0 ? I("MNSET") : nullptr, nnset > 0 ? I("MEXNSET") : nullptr, ndrg, I("MWNDRG"),
                  R("TWNDRG"), m.get("MxTWNDRG"), ndmp, I("MWNDMP"), R("TWNDMP"),
                  m.get("MxTWNDMP"), I("MSCRA"), lpu, st);
    if (failed()) return false;
    release("MSCRA", "CLEAN");
    if (failed()) return false;
    m.put("nNpwnDrg", ndrg);
    m.put("nNpwnDmp", ndmp);
  }
  p.ChkElm2(iwa, rwa, lpu, st);
  if (failed()) return false;
  p.Inp_2051(iwa, rwa, lpu, st);
  if (failed()) return false;
  {
    const double* tnmass = R("TNMASS");
    double* usermass = R("USERMASS");
    if (failed()) return false;
    std::copy(tnmass, tnmass + 6 * static_cast<std::ptrdiff_t>(z.NNP), usermass);
  }
  if (m.get("iWriLDep") >= 1) {
    p.Wri_LDep(z.NLDP, I("MTCEQ"), I("MNPEX"), R("TCOORD"), I("MELEX"), I("MNPC"), I("MPMNPC"),
               kLinearDependencyBase, lpu, st);
    if (failed()) return false;
  }
  p.MOD_0021(z.NLDP, I("MTCEQ"), I("MNPEX"), I("MELEX"), I("MNPC"), I("MPMNPC"), I("NBOUN"),
             I("MELPAS"), z.NEL, lpu, st);
  if (failed()) return false;
  m.put("NJOINT", z.NJOINT);
  m.put("NSHELL", z.NSHELL);
  return true;
}

// End checks and final counts.
bool ModelInputRun::stage_final_checks() {
  if (z.NLDCS != nldcs_entry) {
    write_line(lpu, " * ERROR   IN ROUTINE INPPRO - Load Cases Changed");
    write_line(lpu, detail_i10("   NLDCS at enter : ", nldcs_entry));
    write_line(lpu, detail_i10("   NLDCS at leave : ", z.NLDCS));
    ierr = 1;
    return false;
  }
  {
    const std::int32_t* mexloa = I("MEXLOA");
    if (failed()) return false;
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
    if (failed()) return false;
  }
  if (m.get("nMembImp") >= 1) {
    R("MEMBIMP");
    book("MSCRA", z.NNP + z.NEL, "SKIP", "IN");
    if (failed()) return false;
    p.Pro_MembImp(iwa, rwa, ifirst, ilast, lpu, st);
    if (failed()) return false;
    std::int32_t e = 0;
    ARZERO(iwa, "MSCRA", lpu, e);
    if (e != 0) st = -1;
    if (failed()) return false;
    p.MembImp00(iwa, rwa, ifirst, ilast, lpu, st);
    if (failed()) return false;
    release("MSCRA", "CLEAN");
    if (failed()) return false;
  }
  // The pointers of the elements of the loaded model. The model arrays
  // keep the array for all the elements they have room for (the springs of
  // a soil motion included), and book it again at that length: it is taken
  // at that length here too, and the elements beyond the model's own get no
  // entries.
  {
    const int len = std::max(nelloa, m.get("NELSIZ")) + 1;
    book("MPACCUP", len, "STRU", "IN");
    if (failed()) return false;
    std::int32_t* mpaccup = I("MPACCUP");
    if (failed()) return false;
    p.MPACUP(nelloa, I("MPMNPC"), I("MELTYP"), mpaccup);
    std::fill(mpaccup + nelloa + 1, mpaccup + len, mpaccup[nelloa]);
    m.put("NwAccUp", mpaccup[nelloa] - 1);
  }
  {
    int count = 0;
    p.MKNDBO(z.NNP, I("NBOUN"), count, I("MNODBOU"));
    if (failed()) return false;
    m.put("nNodwBou", count);
  }
  {
    int nhinglim = 0;
    if (const int ihinglim = m.get("iHingLim"); ihinglim >= 1) {
      p.CHKHIN(z.NEL, ihinglim, I("MELTYP"), I("MELGEO"), I("MELHIN"), I("MNPC"), I("MPMNPC"),
               R("TCOORD"), R("TCRGEO"), c.MXGEPR, I("MGETYP"), I("MELEX"), nhinglim, I("MHINLIM"),
               lpu, st);
      if (failed()) return false;
    }
    m.put("nHingLim", nhinglim);
  }
  if (z.NJOINT > 0 && c.MXMAPR > 100) {
    write_line(6, detail_i10(" ****  MXMAPR  = ", c.MXMAPR) + " ****");
  }
  return true;
}

}  // namespace zanto::model_input
