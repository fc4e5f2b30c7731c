// QAF structure sizing: QAFKEY counts the model held in the input-record store
// into MSTRU; QAFMIX refuses MERLA structure records in a QAF model.
#include "formats/sizing_structure.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/named_parameters.h"
#include "formats/sizing_structure_internal.h"
#include "input/control_switches.h"
#include "input/input_record_store.h"
#include "loads/input/sizing_loads.h"
#include "platform/edit.h"

namespace zanto {

using namespace sizing_structure;

namespace {

// ---------------------------------------------------------------- counts

// The identifiers whose record counts QAFKEY takes.
enum Count : int {
  cNODE, cBEAM, cSPRNG2GR, cMEMBRANE, cTRISH6, cMGDAMP, cTRISHELL, cQUADSHEL, cSOLID8, cSUPERELM,
  cBUOYELEM, cBUOYELM4, cLINESPRI, cBLADE, cHYDBODY1, cHYDBODY2, cHYDBODY3, cVESSEL, cEQUIP_1N,
  cEQUIP_2N, cEQUIP_4N, cELASTIC, cHYPELAST, cELPLCURV, cAMATRIX, cMATERIAL, cSPRIDIAG,
  cSPRIFULL, cLSMAT, cHBODYDAT, cPIPE, cBOX, cIHPROFIL, cPLTHICK, cGBEAMG, cLSECTION, cGENBEAM,
  cARBITOPN, cBUOYGEO, cLSGEO, cBAR, cCOMPOSIT, cLSBEAM, cWINGPROF, cGEOMETRY, cUNITVEC,
  cNODTRANS, cECCENT, cNODEMASS, cBANANA, cGIMPER, cAMDSTIFF, cAMDLOAD, kCounts
};

constexpr std::array<std::string_view, kCounts> kCountNames = {
    "NODE",     "BEAM",     "SPRNG2GR", "MEMBRANE", "TRISH6",   "MGDAMP",   "TRISHELL",
    "QUADSHEL", "SOLID8",   "SUPERELM", "BUOYELEM", "BUOYELM4", "LINESPRI", "BLADE",
    "HYDBODY1", "HYDBODY2", "HYDBODY3", "VESSEL",   "EQUIP_1N", "EQUIP_2N", "EQUIP_4N",
    "ELASTIC",  "HYPELAST", "ELPLCURV", "AMATRIX",  "MATERIAL", "SPRIDIAG", "SPRIFULL",
    "LSMAT",    "HBODYDAT", "PIPE",     "BOX",      "IHPROFIL", "PLTHICK",  "GBEAMG",
    "LSECTION", "GENBEAM",  "ARBITOPN", "BUOYGEO",  "LSGEO",    "BAR",      "COMPOSIT",
    "LSBEAM",   "WINGPROF", "GEOMETRY", "UNITVEC",  "NODTRANS", "ECCENT",   "NODEMASS",
    "BANANA",   "GIMPER",   "AMDSTIFF", "AMDLOAD"};

// ---------------------------------------------------------------- record scan

// What the scan of step 6 does with a record of a slot.
enum class Action : std::uint8_t { None, Element, Superelement, LoadCase, MaterialCurve, BodyData,
                                   Cone, Mooring };
struct Rule {
  Action action = Action::None;
  std::uint8_t last = 0;  // Element: last node value; Cone: the cone value
};

struct NamedRule {
  std::string_view name;
  Rule rule;
};

constexpr NamedRule kScanRules[] = {
    {"SPRNG2GR", {Action::Element, 2}},  {"BUOYELEM", {Action::Element, 2}},
    {"EQUIP_1N", {Action::Element, 2}},  {"HYDBODY1", {Action::Element, 2}},
    {"BEAM", {Action::Element, 3}},      {"EQUIP_2N", {Action::Element, 3}},
    {"VESSEL", {Action::Element, 3}},    {"HYDBODY2", {Action::Element, 3}},
    {"HYDBODY3", {Action::Element, 4}},  {"TRISHELL", {Action::Element, 4}},
    {"BUOYELM4", {Action::Element, 5}},  {"QUADSHEL", {Action::Element, 5}},
    {"EQUIP_4N", {Action::Element, 5}},  {"MEMBRANE", {Action::Element, 5}},
    {"LINESPRI", {Action::Element, 5}},  {"TRISH6", {Action::Element, 7}},
    {"SOLID8", {Action::Element, 9}},    {"SUPERELM", {Action::Superelement, 0}},
    {"GRAVITY", {Action::LoadCase, 0}},  {"PRESSHIS", {Action::LoadCase, 0}},
    {"LOAFIELD", {Action::LoadCase, 0}}, {"SHELPRES", {Action::LoadCase, 0}},
    {"SHELLOAD", {Action::LoadCase, 0}}, {"PRESSURE", {Action::LoadCase, 0}},
    {"NODELOAD", {Action::LoadCase, 0}}, {"BEAMLOAD", {Action::LoadCase, 0}},
    {"ELPLCURV", {Action::MaterialCurve, 0}}, {"HYPELAST", {Action::MaterialCurve, 0}},
    {"HBODYDAT", {Action::BodyData, 0}}, {"PIPE", {Action::Cone, 6}},
    {"BOX", {Action::Cone, 11}},         {"IHPROFIL", {Action::Cone, 13}},
    {"MOORING", {Action::Mooring, 0}},
};

// Rules by slot (entry 0 unused).
const std::array<Rule, kIdentifierSlots + 1>& scan_rules() {
  static const std::array<Rule, kIdentifierSlots + 1> table = [] {
    std::array<Rule, kIdentifierSlots + 1> t{};
    for (const NamedRule& r : kScanRules) {
      const int slot = slot_of(r.name);
      if (slot > 0) t[static_cast<std::size_t>(slot)] = r.rule;
    }
    return t;
  }();
  return table;
}

// ---------------------------------------------------------------- work tables

// The work tables of QAFKEY: external node numbers, element counts per node
// (by the node's place in the node-number table) and the load-case list.
std::array<std::int32_t, kQafMaxNodes>& node_numbers() {
  static std::array<std::int32_t, kQafMaxNodes> t{};
  return t;
}
std::array<std::int32_t, kQafMaxNodes>& element_counts() {
  static std::array<std::int32_t, kQafMaxNodes> t{};
  return t;
}
std::array<std::int32_t, kQafMaxLoadCases>& load_cases() {
  static std::array<std::int32_t, kQafMaxLoadCases> t{};
  return t;
}

// Place lookup in the node-number table: the first place (1-based) holding a
// positive external node number. A number of 0 or less is no node.
class NodePlaces {
 public:
  NodePlaces(const std::int32_t* nodes, int n) {
    index_.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
      if (nodes[i] > 0) index_.emplace_back(nodes[i], i + 1);
    }
    std::sort(index_.begin(), index_.end());
  }
  int find(std::int32_t node) const {
    if (node <= 0) return 0;
    auto it = std::lower_bound(index_.begin(), index_.end(), std::make_pair(node, 0));
    return it != index_.end() && it->first == node ? it->second : 0;
  }

 private:
  std::vector<std::pair<std::int32_t, std::int32_t>> index_;
};

// The load-case list of the QAF sizing: the first `used` entries hold the
// distinct load cases met, the rest 0. A number counts as listed when it
// stands anywhere in the whole list, so 0 is listed while there is room.
class LoadCaseList {
 public:
  LoadCaseList(std::int32_t* list, int capacity, int used)
      : list_(list), capacity_(capacity), used_(std::clamp(used, 0, capacity)) {
    sorted_.assign(list_, list_ + used_);
    std::sort(sorted_.begin(), sorted_.end());
  }
  int used() const { return used_; }
  bool listed(std::int32_t lc) const {
    if (lc == 0 && used_ < capacity_) return true;
    return std::binary_search(sorted_.begin(), sorted_.end(), lc);
  }
  // Appends lc; false when the list is full.
  bool append(std::int32_t lc) {
    if (used_ >= capacity_) return false;
    list_[used_++] = lc;
    sorted_.insert(std::upper_bound(sorted_.begin(), sorted_.end(), lc), lc);
    return true;
  }

 private:
  std::int32_t* list_;
  int capacity_;
  int used_;
  std::vector<std::int32_t> sorted_;
};

// ---------------------------------------------------------------- QAFKEY state

using Wide = long long;

// A failed step of QAFKEY: the error line, the cause lines, status - 1.
void refuse(int lpu, int& ierr, std::initializer_list<std::string_view> cause) {
  error_line(lpu, "QAFKEY");
  for (std::string_view line : cause) put(lpu, line);
  ierr -= 1;
}

// Reads an integer parameter; a failure of the store lowers `st`.
int get(const std::int32_t* mstru, std::string_view name, int lpu, int& st) {
  return GTSTRU(mstru, name, lpu, st);
}

}  // namespace

// ============================================================== QAFMIX

void QAFMIX(const std::int32_t* nocc, int lto, int lpu, int& ierr) {
  struct Pair {
    std::string_view merla;
    std::string_view qaf;
  };
  static constexpr Pair kPairs[] = {
      {"GNODE", "NODE"},
      {"GCOORD", "NODE"},
      {"BNBCD", "NODE"},
      {"GELMNT1", "BEAM, MEMBRANE, TRISHELL, QUADSHELL, etc.."},
      {"GELREF1", "BEAM, MEMBRANE, TRISHELL, QUADSHELL, etc.."},
      {"MISOPL", "ELPLCURV or HYPELAST"},
      {"BNDISPL", "NODEDISP, NODEVELO or NODEACC"},
      {"BGRAV", "GRAVITY"},
      {"MGSPRNG", "SPRIFULL"},
      {"BNTRCOS", "NODTRANS"},
      {"BELFIX", "BEAMHING"},
      {"BNLOAD", "NODELOAD"},
      {"BELOAD1", "BEAMLOAD"},
      {"BEWALO1", "BEAMLOAD"},
      {"BEUSLO", "PRESSURE"},
      {"BEMASS1", "ADDMBEAM"},
      {"BNMASS", "NODEMASS"},
      {"BNINCO", "INI_VELO"},
  };
  int st = 0;
  for (const Pair& p : kPairs) {
    if (GTNOCC(p.merla, nocc, lpu, st) < 1) continue;
    error_line(lpu, "QAFMIX");
    for (int unit : {lpu, lto}) {
      put(unit, "");
      put(unit, "");
      put(unit, "   QAF and MERLA input are mixed !!            ");
      put(unit, "   Data given under MERLA identifier:  *" + trimmed(p.merla) + "* ");
      put(unit, "   must be given under                        ");
      put(unit, "   QAF   identifier(s)              :  *" + std::string(p.qaf) + "* ");
    }
    ierr -= 1;
    return;
  }
  if (st != 0) {
    error_line(lpu, "QAFMIX");
    ierr -= 1;
  }
}

// ============================================================== QAFKEY

void QAFKEY(std::int32_t* mstru, const std::int32_t* nocc, const double* rwa,
            const std::int32_t* ifirst, const std::int32_t* ilast, int ipos, int lpu, int& ierr) {
  // 1. The terminal unit; clear the work tables.
  int st = 0;
  const int lto = get(mstru, "LTO", lpu, st);
  if (st != 0) return refuse(lpu, ierr, {});
  auto& nodes = node_numbers();
  auto& counts = element_counts();
  auto& ldcs = load_cases();
  // The node tables are cleared for the nodes of this model only (below):
  // clearing all of their million entries touched 8 MB at every sizing.
  ldcs.fill(0);

  // 2. No MERLA structure records in a QAF model.
  QAFMIX(nocc, lto, lpu, st);
  if (st != 0) return refuse(lpu, ierr, {});

  // 3. Record counts.
  std::array<Wide, kCounts> c{};
  for (int k = 0; k < kCounts; ++k) {
    if (k == cAMDSTIFF || k == cAMDLOAD) continue;
    c[static_cast<std::size_t>(k)] = GTNOCC(kCountNames[static_cast<std::size_t>(k)], nocc, lpu, st);
  }
  if (c[cSUPERELM] > 0) {
    c[cAMDSTIFF] = GTNOCC("AMDSTIFF", nocc, lpu, st);
    c[cAMDLOAD] = GTNOCC("AMDLOAD", nocc, lpu, st);
  }
  if (st != 0) return refuse(lpu, ierr, {});

  // 4. Prescribed motions (they start the load-case list), RAO materials and
  //    the switches.
  PDISIZ(mstru, nocc, rwa, ifirst, ilast, ipos, ldcs.data(), kQafMaxLoadCases, lpu, st);
  if (st != 0) return refuse(lpu, ierr, {});
  Wide nldcs = get(mstru, "NLDCS", lpu, st);
  Wide mxldcx = get(mstru, "MXLDCX", lpu, st);
  if (st != 0) return refuse(lpu, ierr, {});
  RAOSIZ(mstru, nocc, rwa, ifirst, ilast, ipos, lpu, st);
  if (st != 0) return refuse(lpu, ierr, {});
  Pro_Switches(rwa, ifirst, ilast, mstru, nocc, lpu, st);
  if (st != 0) return refuse(lpu, ierr, {});
  const int idoubnod = get(mstru, "iDoubNod", lpu, st);
  if (st != 0) return refuse(lpu, ierr, {});

  // 5. Node numbering.
  const Wide node_count = c[cNODE];
  if (node_count > kQafMaxNodes) {
    return refuse(lpu, ierr,
                  {Edit("      Too many nodes.     Max =").i(kQafMaxNodes, 10).str()});
  }
  const int nnode = static_cast<int>(node_count);
  std::fill_n(counts.begin(), std::max(nnode, 0), 0);
  QAFNPX(rwa, ifirst, ilast, nnode, std::span<std::int32_t>(nodes), idoubnod, lpu, st);
  if (st != 0) return refuse(lpu, ierr, {});

  // 6. One scan over every record.
  const NodePlaces places(nodes.data(), nnode);
  LoadCaseList cases(ldcs.data(), kQafMaxLoadCases,
                     static_cast<int>(std::clamp<Wide>(nldcs, 0, kQafMaxLoadCases)));
  const auto& rules = scan_rules();
  Wide nnod70 = 0, lens70 = 0, mxmada = 0, mxboddat = 0, ncones = 0, nmooring = 0;
  bool too_many_cases = false;
  const int walked = walk_store(rwa, ipos, lpu, [&](const RecordCursor& r) {
    const Rule rule = rules[static_cast<std::size_t>(r.slot())];
    switch (rule.action) {
      case Action::None:
        break;
      case Action::Element:
        for (int k = 2; k <= std::min<int>(rule.last, r.n()); ++k) {
          const int place = places.find(r.iv(k));
          if (place > 0) counts[static_cast<std::size_t>(place - 1)] += 1;
        }
        break;
      case Action::Superelement:
        if (r.n() >= 2) {
          const Wide k = r.iv(2);
          nnod70 += k;
          lens70 += 36 * k * k;
        }
        break;
      case Action::LoadCase:
        if (r.n() >= 1) {
          const std::int32_t lc = r.iv(1);
          if (!cases.listed(lc)) {
            if (!cases.append(lc)) {
              too_many_cases = true;
              return false;
            }
            nldcs += 1;
          }
          mxldcx = std::max<Wide>(mxldcx, lc);
        }
        break;
      case Action::MaterialCurve:
        mxmada = std::max<Wide>(mxmada, Wide{r.n()} + 8);
        break;
      case Action::BodyData:
        mxboddat = std::max<Wide>(mxboddat, Wide{r.n()} + 2);
        break;
      case Action::Cone:
        if (r.n() >= rule.last && r.v(rule.last) > 1.0e-10) ncones += 1;
        break;
      case Action::Mooring:
        if (r.n() >= 2 && r.iv(2) == 1) nmooring += 1;
        break;
    }
    return true;
  });
  if (too_many_cases) {
    return refuse(lpu, ierr,
                  {Edit("      Too many LoadCases. Max =").i(kQafMaxLoadCases, 10).str()});
  }
  if (walked != 0) return refuse(lpu, ierr, {});

  // 7. Refinement zones and generated blades.
  int nelzon = 0, nnpzon = 0, ngezon = 0;
  ZONSIZ(rwa, ifirst, ilast, static_cast<int>(c[cBEAM]), nelzon, nnpzon, ngezon, lpu, st);
  if (st != 0) return refuse(lpu, ierr, {});
  int nelblade = 0, nnpblade_gen = 0;
  BladSiz(rwa, ifirst, ilast, static_cast<int>(c[cBLADE]), nelblade, nnpblade_gen, lpu, st);
  if (st != 0) return refuse(lpu, ierr, {});

  Wide nnp = c[cNODE];
  Wide nbeam = c[cBEAM];
  Wide nquadshel = c[cQUADSHEL];
  Wide nma = c[cELASTIC] + c[cHYPELAST] + c[cELPLCURV] + c[cAMATRIX] + c[cMATERIAL] +
             c[cSPRIDIAG] + c[cSPRIFULL] + c[cLSMAT] + c[cMGDAMP] + c[cHBODYDAT];
  Wide nge = c[cPIPE] + c[cBOX] + c[cIHPROFIL] + c[cPLTHICK] + c[cGBEAMG] + c[cLSECTION] +
             c[cGENBEAM] + c[cARBITOPN] + c[cBUOYGEO] + c[cLSGEO] + c[cBAR] + c[cCOMPOSIT] +
             c[cLSBEAM] + c[cWINGPROF] + c[cGEOMETRY];
  bool late_failure = false;  // steps 8 to 12: reported after the puts

  // 8. Hinge-to-element conversion.
  int late = 0;
  if (get(mstru, "iHin2Elm", lpu, late) == 1) {
    int add_nnp = 0, add_nel = 0, add_nma = 0, flag = 1;
    qafkey_h2e(rwa, ifirst, ilast, mstru, ipos, add_nnp, add_nel, add_nma, flag, lpu, late);
    if (flag == 1) {
      nnp += add_nnp;
      nbeam += add_nel;
      nma += add_nma;
      PTSTRU(mstru, "NNP_H2E", add_nnp, lpu, late);
      PTSTRU(mstru, "NEL_H2E", add_nel, lpu, late);
      PTSTRU(mstru, "NMA_H2E", add_nma, lpu, late);
    } else {
      PTSTRU(mstru, "iHin2Elm", 0, lpu, late);
    }
  }

  // 9. Re-meshing of quadrilateral shells.
  if (get(mstru, "iMeshq4", lpu, late) == 1) {
    int add_quad = 0, add_nnp = 0;
    MQ4SIZ(mstru, nocc, rwa, ifirst, ilast, ipos, static_cast<int>(nquadshel), add_quad, add_nnp,
           lpu, late);
    nquadshel += add_quad;
    nnp += add_nnp;
  }

  // 10. The wood model.
  if (get(mstru, "iWoodSW", lpu, late) > 0) {
    const int iwodspri = get(mstru, "iWodspri", lpu, late);
    int add_nnp = 0, add_beam = 0, add_nma = 0;
    const auto narrow = [](Wide v) {
      return static_cast<int>(std::min<Wide>(v, std::numeric_limits<int>::max()));
    };
    WoodSiz(narrow(nnp), narrow(nbeam), narrow(nma), narrow(nge), add_nnp, add_beam, add_nma,
            iwodspri);
    nnp += add_nnp;
    nma += add_nma;
    nbeam += add_beam;
  }

  // 11. Geometries of the refinement zones.
  if (get(mstru, "iConRefn", lpu, late) > 0) {
    nge += ngezon;
  } else {
    ngezon = 0;
  }

  // 12. Derived counts, then every parameter in the order of the table.
  const Wide nel = nbeam + c[cSPRNG2GR] + c[cMEMBRANE] + c[cTRISH6] + c[cMGDAMP] + c[cTRISHELL] +
                   nquadshel + c[cSOLID8] + c[cSUPERELM] + c[cBUOYELEM] + c[cBUOYELM4] +
                   c[cLINESPRI] + c[cBLADE] + c[cHYDBODY1] + c[cHYDBODY2] + c[cHYDBODY3] +
                   c[cVESSEL] + c[cEQUIP_1N] + c[cEQUIP_2N] + c[cEQUIP_4N];
  const Wide nwmnpc = 2 * nbeam + c[cSPRNG2GR] + 4 * c[cMEMBRANE] + 6 * c[cTRISH6] + c[cMGDAMP] +
                      2 * Wide{nelzon} + 4 * nquadshel + 3 * c[cTRISHELL] + 8 * c[cSOLID8] +
                      nnod70 + c[cBUOYELEM] + 4 * c[cBUOYELM4] + 4 * c[cLINESPRI] +
                      2 * c[cBLADE] + 2 * Wide{nelblade} + c[cHYDBODY1] + 2 * c[cHYDBODY2] +
                      3 * c[cHYDBODY3] + 2 * c[cVESSEL] + c[cEQUIP_1N] + 2 * c[cEQUIP_2N] +
                      4 * c[cEQUIP_4N];
  Wide nimpg = c[cBANANA] + c[cGIMPER];
  if (nimpg > 0 && nelzon > 0) nimpg += nel + nelzon;
  Wide most = 0;
  for (int i = 0; i < nnode; ++i) most = std::max<Wide>(most, counts[static_cast<std::size_t>(i)]);
  const Wide mxelnp = std::max<Wide>(most + c[cSUPERELM], 2);

  const std::pair<std::string_view, Wide> params[] = {
      {"NNP", nnp},
      {"NEL", nel},
      {"NNPZON", nnpzon},
      {"NELZON", nelzon},
      {"NGEZON", ngezon},
      {"NBEAM", nbeam},
      {"NSPRNG", c[cSPRNG2GR]},
      {"NMA", nma},
      {"NSCHAR", c[cSPRIDIAG] + c[cSPRIFULL] + c[cLSMAT]},
      {"NGE", nge},
      {"NLC", c[cUNITVEC]},
      {"NTRANS", c[cNODTRANS]},
      {"NECC", c[cECCENT]},
      {"MXELNP", mxelnp},
      {"NWMNPC", nwmnpc},
      {"NQUAD", c[cMEMBRANE]},
      {"NQUAD8", 0},
      {"NTRI6", c[cTRISH6]},
      {"NSHL3", c[cTRISHELL]},
      {"NSHL4", nquadshel},
      {"NSOLI8", c[cSOLID8]},
      {"NDAMP", c[cMGDAMP]},
      {"NLDCS", nldcs},
      {"MXLDCX", mxldcx},
      {"NNPMAS", c[cNODEMASS]},
      {"NIMPG", nimpg},
      {"NELLOA", nel + nelzon},
      {"NNPLOA", nnp + nnpzon},
      {"NEL70", c[cSUPERELM]},
      {"NNOD70", nnod70},
      {"LENS70", lens70},
      {"NAMD", c[cAMDSTIFF] + c[cAMDLOAD]},
      {"MXMADA", mxmada},
      {"NBUOY", c[cBUOYELEM]},
      {"NBUOY4", c[cBUOYELM4]},
      {"NLINSP", c[cLINESPRI]},
      {"NBLADE", c[cBLADE]},
      {"NelBlade", nelblade},
      {"NnpBlade", Wide{nelblade} + c[cBLADE]},
      {"NgeBlade", nelblade},
      {"NmaBlade", nelblade},
      {"NLCBlade", nelblade},
      {"NBODY1", c[cHYDBODY1]},
      {"NBODY2", c[cHYDBODY2]},
      {"NBODY3", c[cHYDBODY3]},
      {"NBODYDAT", c[cHBODYDAT]},
      {"MxBodDat", mxboddat},
      {"nVessel", c[cVESSEL]},
      {"nCones", ncones},
      {"nEquip1", c[cEQUIP_1N]},
      {"nEquip2", c[cEQUIP_2N]},
      {"nEquip4", c[cEQUIP_4N]},
      {"nMooring", nmooring},
  };
  // A count beyond the range of a parameter is refused, never stored wrapped.
  for (const auto& [name, value] : params) {
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max() - 1) {
      return refuse(lpu, ierr,
                    {Edit("      Too large a model size: ").a(name).a(" =").i(value, 20).str()});
    }
  }
  for (const auto& [name, value] : params) PTSTRU(mstru, name, static_cast<int>(value), lpu, late);
  if (late != 0) late_failure = true;

  // 13. A model needs cross sections.
  if (nge <= 0) {
    error_line(lpu, "QAFKEY");
    put(lpu, "      NO  GEOMETRIES SPECIFIED");
    put(lpu, "      LEAVING QAFKEY");
    put(lpu, "");
    put(lpu, "");
    put(lpu, "");
    ierr -= 1;
  } else if (late_failure) {
    refuse(lpu, ierr, {});
  }
}

}  // namespace zanto
