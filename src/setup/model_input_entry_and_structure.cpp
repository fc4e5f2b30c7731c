// The model input stages of the structure: entry, the structure file, weld lines,
// the saved connectivity, node sets and boundaries.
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

// Entries of the two tables handed to the shell processors.
constexpr std::size_t kShellTable = 1000;

}  // namespace

// Entry.
bool ModelInputRun::stage_entry() {
  nintpart = m.get("nIntPart");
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
  if (failed()) return false;
  // The two tables of the shell processors, cleared.
  shell1.assign(kShellTable, 0);
  shell2.assign(kShellTable, 0);
  nldcs_entry = z.NLDCS;
  m.get("MxBrace");
  if (failed()) return false;
  int nbeam_add = 0;
  nnp_add = nel_add = nma_add = 0;
  p.DSHKEY(store, ifirst, ilast, nnp_add, nel_add, nbeam_add, nma_add, nocc, lpu, st);
  if (failed()) return false;
  const int nmaprjnt = m.get("NmaPrJnt");
  m.get("NmaAlloc");
  nnp_in = z.NNP - z.NSURNP - z.NJNTNP - nnp_add;
  nel_in = z.NEL - z.NSHELL - z.NJNTNP - nel_add;
  nge_in = z.NGE - z.NJNTNP;
  nma_in = z.NMA - nmaprjnt * z.NJOINT - nma_add;
  necc_in = z.NECC - z.NOLBRA;
  nnploa = m.get("NNPLOA");
  nelloa = m.get("NELLOA");
  inpqaf = m.get("INPQAF");
  nodal0 = 6 * static_cast<std::ptrdiff_t>(nnploa);
  line0 = 6 * static_cast<std::ptrdiff_t>(nelloa);
  return true;
}

// The structure.
bool ModelInputRun::stage_structure() {
  nnpzon = nelzon = nmass = 0;
  if (inpqaf == 1) {
    std::int32_t ze = 0;
    ARZERO(iwa, "MLOTYP", lpu, ze);
    const int mx = z.MXLDCS;
    book("CONLOA", 6 * nnploa * mx, "SKIP", "RE");
    book("DISLOA", 6 * nelloa * mx, "SKIP", "RE");
    book("SURLOA", 6 * nelloa * mx, "SKIP", "RE");
    book("VOLMLO", 3 * mx, "SKIP", "RE");
    if (failed()) return false;
    if (p.MEMCHK(iwa, lpu) != 0) st = -1;
    if (failed()) return false;
    p.QAFSTR(iwa, rwa, ifirst, ilast, store, m.mstru(), 0, lpu, st);
    if (failed()) return false;
    if (z.NEL70 >= 1) {
      p.PROAMD(z.NAMD, ifirst, ilast, store, z.NEL70, z.NMA, I("MEXMAT"), I("MATYP"), c.MXAMPR,
               c.MXMAPR, I("MPTAMD"), m.size("MPTAMD"), R("TMAPA"), z.NLDCS, I("MEXLOA"), R("TAMD"),
               lpu, st);
      if (failed()) return false;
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
    if (failed()) return false;
    I("MLOTYP");
    I("ICLOTY");
    if (failed()) return false;
    if (occurrences(nocc, "COMBLOAD") >= 1) {
      // The combination works on a copy of the load-case count: the load
      // arrays keep their layout of NLDCS load cases, the combined ones
      // first, the places after them cleared (the count in use follows
      // from MEXLOA).
      int nldcs = z.NLDCS;
      p.Pro_CombLoad(store, ifirst, ilast, iwa, rwa, nldcs, nelloa, nnploa, 1, lpu, st);
      if (failed()) return false;
    }
    {
      const double* conloa = R("CONLOA");
      const double* disloa = R("DISLOA");
      const double* volmlo = R("VOLMLO");
      double* cloadi = R("CLOADI");
      double* dloadi = R("DLOADI");
      double* gloadi = R("GLOADI");
      if (failed()) return false;
      std::copy(conloa, conloa + nodal0 * mx, cloadi + nodal0);
      std::copy(disloa, disloa + line0 * mx, dloadi + line0);
      std::copy(volmlo, volmlo + 3 * static_cast<std::ptrdiff_t>(mx), gloadi);
    }
    for (std::string_view name : {"VOLMLO", "SURLOA", "DISLOA", "CONLOA"}) release(name, "CLEAN");
    if (failed()) return false;
    if (p.MEMCHK(iwa, lpu) != 0) st = -1;
    if (failed()) return false;
    nmass = 0;
    p.MASNOD(R("TNMASS"), z.NNP, I("MPMASS"), nmass, lpu, st);
    if (failed()) return false;
  } else {
    p.REDMRL(iwa, rwa, ifirst, ilast, nocc, nnp_add, nel_add, nma_add, 0, lpu, st);
    if (failed()) return false;
    const std::int32_t* mpmass = I("MPMASS");
    if (failed()) return false;
    while (nmass < z.NNP && mpmass[nmass] != 0) ++nmass;
  }
  p.ZanLoa_MEX(store, read_start, I("MEXLOA"), z.NLDCS, lpu, st);
  if (failed()) return false;
  return true;
}

// Weld lines, connectivity copy, node sets, boundaries.
bool ModelInputRun::stage_connectivity_and_boundaries() {
  if (occurrences(nocc, "WELDLINE") >= 1) {
    m.get("nWeldLin");
    m.get("MxWldLin");
    I("MWELDLIN");
    p.Pro_WeldLine(store, ifirst, ilast, iwa, rwa, lpu, st);
    if (failed()) return false;
    p.MOD_4010(iwa, rwa, lpu, st);
    if (failed()) return false;
    int st4030 = 0;
    p.MOD_4030(iwa, rwa, lpu, st4030);
    st = st4030;
    if (failed()) return false;
  }
  {
    std::int32_t e = 0;
    arcopy_2(iwa, "MNPC", "MNPC_0", lpu, e);
    arcopy_2(iwa, "MPMNPC", "MPMNPC_0", lpu, e);
    if (e != 0) st = -1;
    if (failed()) return false;
    p.MKELNP(I("MNPC_0"), I("MPMNPC_0"), nel_in + nelzon, nnp_in + nnpzon, z.MXELNP, I("MNELNP_0"),
             I("MELNP_0"), I("MELEX"), I("MNPEX"), -lpu, st);
    if (failed()) return false;
  }
  const int nnset = m.get("nNSet");
  if (nnset >= 1) {
    m.get("NwMNSET");
    m.get("MxICNset");
    {
      std::int32_t* icnset = I("ICNSET");
      if (failed()) return false;
      STROPN_32(icnset, m.size("ICNSET"), 1, 1, lpu, st);
      if (failed()) return false;
    }
    book("MSCRA", z.NNP, "SKIP", "IN");
    if (failed()) return false;
    int nwmnset = m.size("MNSET");
    p.Pro_NodeSet(store, ifirst, ilast, nnp_in + nnpzon, I("MNPEX"), R("TCOORD"), nnset, nwmnset,
                  I("MPMNSET"), I("MNSET"), I("MEXNSET"), I("MSCRA"), I("MNPC"), I("MPMNPC"),
                  I("MELTYP"), I("MELEX"), I("MELGEO"), I("MELMAT"), z.NEL, lpu, st);
    if (failed()) return false;
    m.put("NwMnSet", nwmnset);
    release("MSCRA", "NOCLEAN");
    if (failed()) return false;
    p.Pro_Name_nSet(nnset, I("MEXNSET"), I("ICNSET"), I("ICFILE"), m.get("LRUFEM"), lpu, st);
    if (failed()) return false;
    p.SETLEN(nnset, I("MPMNSET"), I("MNSET"), R("SETLENGT"), R("TCOORD"));
    if (failed()) return false;
    p.QafLoa_nSet(store, ifirst, ilast, z.NLDCS, I("MEXLOA"), I("MNPEX"), R("CLOADI") + nodal0,
                  nnset, I("MPMNSET"), I("MNSET"), I("MEXNSET"), nnploa, 0, lpu, st);
    if (failed()) return false;
  }
  if (occurrences(nocc, "CHG_BOUN") >= 1) {
    p.Pro_ChgBou(store, ifirst, ilast, iwa, rwa, lpu, st);
    if (failed()) return false;
    p.FIXJNT(z.NEL, I("MELTYP"), I("MNPC"), I("MPMNPC"), I("NBOUN"), lpu, st);
    if (failed()) return false;
  }
  return true;
}

}  // namespace zanto::model_input
