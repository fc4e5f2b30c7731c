// QAF structure reading (see qaf_structure.h).
#include "formats/qaf/qaf_structure.h"

#include <string>
#include <string_view>

#include "base/message_store.h"
#include "data/model_array_access.h"
#include "data/named_array_copy.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "data/pointer_lists.h"
#include "data/work_array_store.h"
#include "formats/qaf/curved_members.h"
#include "formats/qaf/qaf_element_data.h"
#include "formats/qaf/qaf_elements.h"
#include "formats/qaf/qaf_loads.h"
#include "formats/qaf/qaf_materials.h"
#include "formats/qaf/qaf_nodes.h"
#include "formats/qaf/qaf_sections.h"
#include "formats/qaf/qaf_structure_steps.h"
#include "formats/qaf/refinement_zones.h"
#include "input/keyword_records.h"
#include "model/element_geometry.h"
#include "model/element_node_tables.h"
#include "model/hinge_elements.h"
#include "model/model_input_services.h"
#include "model/number_conversion.h"
#include "model/record_reports.h"
#include "model/surface_sections.h"
#include "numerics/dense_primitives.h"

namespace zanto {

namespace {

// Arrays and counts of the model, found afresh for each step (bookings and
// releases move the arrays); the counts are those of the store the caller
// hands over.
class Model : public ModelArrays {
 public:
  Model(std::int32_t* iwa, double* rwa, std::int32_t* mstru, int lpu)
      : ModelArrays(iwa, rwa, lpu), mstru_(mstru) {}
  bool exists(std::string_view name) { return booked(name); }
  int get(std::string_view name) {
    int e = 0;
    return GTSTRU(mstru_, name, lpu(), e);
  }
  void put(std::string_view name, int v) {
    int e = 0;
    PTSTRU(mstru_, name, v, lpu(), e);
  }
  void release(std::string_view name) {
    if (booked(name)) ModelArrays::release(name, "NOCLEAN");
  }
  int free_words() const { return DMSINF(iwa(), 5) - DMSINF(iwa(), 4) + 1; }

 private:
  std::int32_t* mstru_;
};

}  // namespace

void QAFSTR(std::int32_t* iwa, double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
            const double* store, std::int32_t* mstru, int iconv, int lpu, int& ierr) {
  Model m(iwa, rwa, mstru, lpu);
  int e = 0;
  auto failed = [&] {
    if (e == 0 && m.ok()) return false;
    std::string text = "*** ERROR IN QAFSTR ***";
    MSGSTO(lpu, -1, text, "Store");
    ierr = -1;
    return true;
  };
  const int idprog = m.get("IDPROG"), ihin = m.get("iHin2Elm");
  int nnp = m.get("NNP");
  // 1. Nodes.
  QAFNOD(store, ifirst, ilast, nnp, m.I("MNPEX"), m.R("TCOORD"), m.I("NBOUN"), 1, lpu, e);
  if (failed()) return;
  // 2. Materials.
  int nma = m.get("NMA");
  const int mxmapr = m.get("MXMAPR"), ntherm = m.get("NTHERM");
  if (nma < ntherm) {
    // The material numbers of the thermal records must fit the material
    // arrays as booked.
    if (ntherm > m.size("MEXMAT") || ntherm > m.size("MATYP")) {
      write_line(lpu, "*** ERROR IN GTEXMA ***");
      qaf_reason(lpu, "   Thermal data records beyond the materials booked : ", ntherm);
      e = -1;
      failed();
      return;
    }
    nma = ntherm;
    m.put("NMA", nma);
    GTEXMA(store, ifirst, ilast, ntherm, m.I("MEXMAT"), lpu, e);
  } else {
    QAFMAT(store, ifirst, ilast, nma, mxmapr, m.I("MEXMAT"), m.I("MATYP"), m.R("TMAPA"), lpu, e);
    if (failed()) return;
    PROMAT(store, ifirst, ilast, nma, mxmapr, m.I("MEXMAT"), m.I("MATYP"), m.R("TMAPA"), lpu, e);
  }
  if (failed()) return;
  // 3. Geometries.
  const int nge = m.get("NGE"), mxgepr = m.get("MXGEPR");
  QAFGEO(store, ifirst, ilast, nge, mxgepr, m.I("MEXGEO"), m.I("MGETYP"), m.R("TCRGEO"), nma,
         m.I("MEXMAT"), lpu, e);
  if (failed()) return;
  CHKGEO(iwa, rwa, lpu, e);
  if (failed()) return;
  // 4. Surface geometries, on copies of the geometries.
  if (m.exists("MSUTYP") && m.exists("TSUGEO") && nge > 0) {
    CPYIVA(m.I("MGETYP"), m.I("MSUTYP"), nge);
    CPYRVS(m.R("TCRGEO"), m.R("TSUGEO"), nge * mxgepr, 1, 1);
    QAFSUR(store, ifirst, ilast, nge, mxgepr, m.I("MEXGEO"), m.I("MSUTYP"), m.R("TSUGEO"), lpu, e);
    if (failed()) return;
  }
  // 5. Elements; records skipped as duplicates leave fewer.
  int nel = m.get("NEL");
  const int nel_counted = nel;
  QAFELM(store, ifirst, ilast, nel, m.I("MELTYP"), m.I("MELMAT"), m.I("MELGEO"), m.I("MELECC"),
         m.I("MELLOC"), m.I("MNPC"), m.I("MPMNPC"), m.I("MELEX"), m.I("MNPEX"), nnp, lpu, e);
  if (failed()) return;
  if (nel != nel_counted) m.put("NEL", nel);
  // 6. Load-carrying-only elements.
  if (idprog == 0) SETLDE(nel, m.I("MELTYP"), m.I("MELMAT"), m.I("MATYP"), m.I("MEXMAT"), nma, 1);
  // 7. Spring nodes.
  FIXJNT(nel, m.I("MELTYP"), m.I("MNPC"), m.I("MPMNPC"), m.I("NBOUN"), lpu, e);
  if (failed()) return;
  // 8. Element end fixations.
  const int nwmnpc = m.get("NWMNPC");
  if (ihin == 1 && idprog == 0) {
    SETIVA(m.I("MELFIX"), nwmnpc, 1, 111111);
    QAFFIX(store, ifirst, ilast, nwmnpc, nel, m.I("MELEX"), m.I("MPMNPC"), m.I("MELTYP"),
           m.I("MELFIX"), lpu, e);
    if (failed()) return;
  }
  // 9. Masses.
  QAFMAS(store, ifirst, ilast, nnp, m.I("MNPEX"), m.R("TNMASS"), nel, m.R("ADMA"), m.I("MELEX"),
         m.R("X_ELMASS"), lpu, e);
  if (failed()) return;
  if (idprog != 0) m.release("TSCRA");
  // 10. Equipment masses.
  LOA_0121(nnp, nel, m.I("MELTYP"), m.I("MELMAT"), m.R("TMAPA"), mxmapr, m.I("MEXMAT"), nma, 1,
           m.I("MNPC"), m.I("MPMNPC"), m.R("TNMASS"), lpu, e);
  if (failed()) return;
  // 11. Eccentricities: the ECCENT records; NECC also holds the entries
  // kept for the eccentricities of overlapping shell-joint braces, which
  // the joint expansion fills behind them.
  const int necc = m.get("NECC") - m.get("NOLBRA");
  QAFECC(store, ifirst, ilast, necc, m.I("MEXECC"), m.R("ECC"), 9, lpu, e);
  if (failed()) return;
  // 12. Unit vectors and node transformations.
  const int nlc = m.get("NLC"), ntrans = m.get("NTRANS");
  QAFTRA(store, ifirst, ilast, nlc, m.I("MEXLOC"), m.R("ZLOC"), ntrans, m.R("RNTRAN"),
         m.I("MEXTRA"), lpu, e);
  if (failed()) return;
  TRAX2I(nel, nlc, ntrans, m.I("MELLOC"), m.I("MEXLOC"), m.I("MELTYP"), m.I("MEXTRA"), lpu, e);
  if (failed()) return;
  // 13. Hinges as elements.
  if (ihin == 1) {
    MOD_0114(iwa, rwa, ifirst, ilast, 0, lpu, e);
    if (failed()) return;
    nel = m.get("NEL");
    nnp = m.get("NNP");
  }
  // 14. Imperfections.
  int nimpg = m.get("NIMPG");
  QAFIMP(store, ifirst, ilast, nimpg, m.I("MEXIMP"), m.I("MIMPTY"), m.R("TIMPER"), m.I("MELEX"),
         m.I("MELIMP"), nel, lpu, e);
  if (failed()) return;
  // 15. Internal element references.
  if (iconv == 1) {
    ELMX2I(m.I("MELMAT"), m.I("MEXMAT"), m.I("MELGEO"), m.I("MEXGEO"), m.I("MELECC"),
           m.I("MEXECC"), m.I("MELEX"), m.I("MPMNPC"), nwmnpc, nma, nge, necc, nel, lpu, e);
    if (failed()) return;
  }
  // 16. Node-to-element lists.
  const int mxelnp = m.get("MXELNP");
  MKELNP(m.I("MNPC"), m.I("MPMNPC"), nel, nnp, mxelnp, m.I("MNELNP"), m.I("MELNP"), m.I("MELEX"),
         m.I("MNPEX"), -lpu, e);
  if (failed()) return;
  // Working eccentricity numbers: MELECC converted into `at` (MSCRA words
  // from word `from`) unless they are internal already.
  auto internal_ecc = [&](std::int32_t* at) -> const std::int32_t* {
    if (iconv == 1) return m.I("MELECC");
    CPYIVA(m.I("MELECC"), at, nwmnpc);
    int ival = 0, ipos = 0;
    EXTINT(nwmnpc, necc, at, m.I("MEXECC"), ival, ipos, lpu, e);
    return at;
  };
  // 17. Curved members.
  if (nel > 0) {
    if (!m.book("MSCRA", 6 * nel + nnp + nwmnpc, "SCRA", "IN")) {
      e = -1;
      failed();
      return;
    }
    std::int32_t* s = m.I("MSCRA");
    std::int32_t *eflag = s, *side1 = s + nel, *side2 = s + 2 * nel, *nflag = s + 3 * nel,
                 *nodes = nflag + nnp, *distinct = nodes + 2 * nel, *ecopy = distinct + nel;
    const std::int32_t* melecc = internal_ecc(ecopy);
    if (failed()) return;
    PROBAN(store, ifirst, ilast, nimpg, m.I("MEXIMP"), m.I("MIMPTY"), m.R("TIMPER"), m.I("MELEX"),
           m.I("MELIMP"), nel, nnp, m.I("MELLOC"), mxelnp, m.I("MNPC"), m.I("MPMNPC"),
           m.R("ZLOC"), m.I("MELTYP"), melecc, m.R("TCOORD"), m.R("ECC"), m.I("MNELNP"),
           m.I("MELNP"), side1, side2, m.I("MELGEO"), m.I("MGETYP"), eflag, nflag, nodes,
           distinct, lpu, e);
    m.release("MSCRA");
    if (failed()) return;
  }
  // 18. Loads.
  const int nldcs = m.get("NLDCS"), nnploa = m.get("NNPLOA"), nelloa = m.get("NELLOA");
  if (m.exists("MLOTYP")) {
    std::int32_t x = 0;
    ARZERO(iwa, "MLOTYP", -1, x);
  }
  QAFLOA(store, ifirst, ilast, nldcs, m.I("MEXLOA"), m.I("MNPEX"), m.I("MELEX"), m.I("MLOTYP"),
         m.R("CONLOA"), m.R("DISLOA"), m.R("SURLOA"), m.R("VOLMLO"), m.I("MELMAT"),
         m.I("MELTYP"), m.I("MEXMAT"), nma, m.I("MELGEO"), m.I("MEXGEO"), nge, 0, m.I("MNPC"),
         m.I("MPMNPC"), m.R("TCOORD"), nnploa, nelloa, lpu, e);
  if (failed()) return;
  // 19. Zones.
  int offset = 0;
  QAFZON(store, ifirst, ilast, nel, m.I("MELDIV"), m.I("MELEX"), offset, lpu, e);
  if (failed()) return;
  const int nelzon = m.get("NELZON"), nnpzon = m.get("NNPZON");
  if (nelzon < 1) return;
  // 20. Zone subdivision.
  if (!m.book("MPARNT", nel + nelzon, idprog != 0 ? "STRU" : "SCRA", "IN")) {
    e = -1;
    failed();
    return;
  }
  // Working eccentricity numbers (internal) and element flags in MSCRA;
  // the parents' end points before the split in TSCRA when there is room.
  bool ends = 6 * nel < m.free_words() / 2 && m.book("TSCRA", 6 * nel, "SCRA", "RE");
  const int nel_all = nel + nelzon;
  if (!m.book("MSCRA", nwmnpc + nel_all, "SCRA", "IN")) {
    e = -1;
    failed();
    return;
  }
  if (iconv == 1) {
    CPYIVA(m.I("MELECC"), m.I("MSCRA"), nwmnpc);
  } else {
    internal_ecc(m.I("MSCRA"));
    if (failed()) return;
  }
  if (ends) {
    for (int i = 1; i <= nel; ++i) {
      double* x = m.R("TSCRA") + 6 * (i - 1);
      for (int c = 0; c < 6; ++c) x[c] = 0.0;
      if (m.I("MELTYP")[i - 1] != 15) continue;
      int ce = 0;
      COOELM(i, x, m.I("MNPC"), m.I("MPMNPC"), m.I("MSCRA"), m.R("TCOORD"), m.R("ECC"), 9, 2,
             lpu, ce);
      if (ce != 0) ends = false;
    }
  }
  REZONE(nnp, nel, mxelnp, m.I("MPARNT"), m.I("MNPC"), m.I("MPMNPC"), m.I("MELTYP"),
         m.I("MELLOC"), m.I("MSCRA"), m.I("MELIMP"), m.I("MELEX"), m.I("MNPEX"), m.I("MNELNP"),
         m.I("MELNP"), m.I("MELDIV"), m.R("ZLOC"), m.R("TCOORD"), m.R("ECC"), 9, nelzon, nnpzon,
         m.I("MIMPTY"), m.R("TIMPER"), m.get("IADDEX"), m.I("MEXIMP"), nimpg, offset, lpu, e);
  m.put("NNP", nnp);
  m.put("NEL", nel);
  if (e == 0) {
    // The pieces take their parents' type, orientation, material, geometry
    // and masses, and their distributed loads.
    for (std::string_view name : {"MELTYP", "MELLOC", "MELMAT", "MELGEO"})
      MAPLST(nel, m.I("MPARNT"), m.I(name), lpu, e);
    MAPRLS(nel, m.I("MPARNT"), m.R("ADMA"), 3);
    MAPRLS(nel, m.I("MPARNT"), m.R("X_ELMASS"), 1);
    if (ends)
      ZonLoa2(nel, nldcs, m.I("MPARNT"), m.I("MNPC"), m.I("MPMNPC"), m.R("TCOORD"), m.I("MSCRA"),
              9, m.R("ECC"), m.R("DISLOA"), m.R("TSCRA"), m.I("MSCRA") + nwmnpc, nelloa, lpu, e);
    else
      ZONCPY(nel, nldcs, m.I("MPARNT"), m.R("DISLOA"), nelloa);
  }
  CPYIVA(m.I("MSCRA"), m.I("MELECC"), nwmnpc);
  if (iconv != 1) LSTI2X(nwmnpc, m.I("MELECC"), m.I("MEXECC"));
  m.release("TSCRA");
  m.release("MSCRA");
  failed();
}

}  // namespace zanto
