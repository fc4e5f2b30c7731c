// Stiffness driver of the classic beam element (see classic_beam_driver.h).
#include "elements/beam/classic/classic_beam_driver.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/error_reporter.h"
#include "base/process_records.h"
#include "base/step_state.h"
#include "base/views.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "data/work_array_store.h"
#include "elements/beam/classic/beam_column_stiffness.h"
#include "elements/beam/classic/condensation.h"
#include "elements/beam/classic/element_transformations.h"
#include "elements/beam/classic/plastic_hinge_stiffness.h"
#include "elements/beam/classic/section_plasticity.h"
#include "elements/beam/classic/temperature_section.h"
#include "elements/element_vector_services.h"
#include "elements/pressure_reduction.h"
#include "loads/corotational_loads.h"
#include "model/axis_transformations.h"
#include "model/temperature_reduction.h"
#include "numerics/dense_inversion.h"
#include "numerics/dense_primitives.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

using i32 = std::int32_t;
using Index = std::ptrdiff_t;

// ---- Constants ---------------------------------------------------------------------

// Temperature increments up to this magnitude count as none.
const double kClassicBeamDriverNoTemperature = sp(1e-10);
// The third temperature value above which the I-section flanges are reduced.
const double kHotSection = sp(0.001);
// Shares of a linearly varying load taken by the near and the far end.
const double kNearShare = sp(0.35);
const double kFarShare = sp(0.15);
// Geometry types of the pipe and the I-profile.
constexpr int kPipeSection = 1;
constexpr int kIProfile = 2;
// Position of the section-extension position in the element record.
constexpr int kExtensionSlot = 17;
// Offsets, from the extension position p, of the two section records.
constexpr int kTemperatureSection = 2;
constexpr int kAlternativeSection = 14;
// Words of the midspan extra record that the driver uses.
constexpr int kExtraWords = 606;
// Hardening parameters of one section.
constexpr int kHardeningWords = 12;
// Hinge state of a section whose force point is on its bounding surface.
constexpr int kOnBoundingSurface = 2;

// ---- The arrays of the driver --------------------------------------------------------

enum Array : int {
  kMSTRU, kMPMNPC, kMNPC, kMELGEO, kMGETYP, kMELMAT, kMMFAIL, kMELPAS, kMFRACT, kMPXTRA,
  kREXTRA, kMPESEL, kESKEL, kMPEVEC, kTFLE, kDQL, kMELECC, kECC, kMNT, kTROT, kMELFIX,
  kRELPA, kTGEPA, kTCRGEO, kTMAPA, kTHAPA, kTZYB, kMCYCL, kUL, kUPL, kDLOADI, kTEMPI,
  kTEMPT, kPRESSI, kPRESST, kDLOADT, kRINDEF, kEKH, kBSO, kYSO, kDINIT, kDCUR, kLAMBDA,
  kTRLA, kTDENT, kRSCPAR, kMELDAMG, kELMDAMG, kM_AUXELM, kT_AUXELM, kMSURFIMP, kTSURFIMP,
  kMIMPCT, kTIMPCT, kTIMPFO, kMLOTYP, kMEXLOA, kMELEX, kMATDEP, kTMPDEP, kArrayCount
};

constexpr std::array<std::string_view, kArrayCount> kArrayNames = {
    "MSTRU",   "MPMNPC",   "MNPC",     "MELGEO",   "MGETYP", "MELMAT", "MMFAIL", "MELPAS",
    "MFRACT",  "MPXTRA",   "REXTRA",   "MPESEL",   "ESKEL",  "MPEVEC", "TFLE",   "DQL",
    "MELECC",  "ECC",      "MNT",      "TROT",     "MELFIX", "RELPA",  "TGEPA",  "TCRGEO",
    "TMAPA",   "THAPA",    "TZYB",     "MCYCL",    "UL",     "UPL",    "DLOADI", "TEMPI",
    "TEMPT",   "PRESSI",   "PRESST",   "DLOADT",   "RINDEF", "EKH",    "BSO",    "YSO",
    "DINIT",   "DCUR",     "LAMBDA",   "TRLA",     "TDENT",  "RSCPAR", "MELDAMG", "ELMDAMG",
    "M_AUXELM", "T_AUXELM", "MSURFIMP", "TSURFIMP", "MIMPCT", "TIMPCT", "TIMPFO", "MLOTYP",
    "MEXLOA",  "MELEX",    "MATDEP",   "TMPDEP"};

// Positions of the arrays and the sizes the driver reads (see look_up).
struct Model {
  std::array<i32, kArrayCount> pos{};
  i32* iw = nullptr;
  double* rw = nullptr;
  int nel = 0, nldcs = 0, mxelre = 0, mxgepr = 0, mxmapr = 0, mxhapr = 0, mxtpel = 0;
  int mxdnpr = 0, mxthpr = 0, mxdppr = 0, mxzyb = 0, mxrscp = 0, mxelrx = 0;
  int iccombsw = 0, mxdamgpr = 0, mxauxelm = 0, mxsrfimp = 0;
  bool held = false;  // the node coordinates are held (no coordinate update)
  i32 rextra_length = 0;
  double* ql = nullptr;  // the element load vectors of the solution (optional)
  double eqcorfac = 0.0;  // the equilibrium-correction factor of the last step
  const i32* mmfc = nullptr;  // hinge state of the three sections (optional)
  const i32* melgrout = nullptr;  // grout material of each element (optional)

  i32* ia(Array a) const { return iw + (pos[a] - 1); }
  double* ra(Array a) const { return rw + (pos[a] - 1); }
  // Item k (1-based) of an integer array.
  i32& in(Array a, Index k) const { return ia(a)[k - 1]; }
};

// The arrays and sizes of the last successful look-up are kept while the
// store's generation (no array booked, moved or released) and the
// parameters' generation (no parameter put) stand: the elements of one
// stiffness loop find them once. Each loop books its scratch arrays before
// its first element, so a new loop looks them up afresh. The record is the
// process's: a loop that runs elements on worker threads runs its first
// element on its own thread, and the workers then only read the record (the
// look-ups themselves may not run on several threads at once).
void look_up(i32* iw, double* rw, int lpu, Model& m, int& st) {
  struct Kept {
    Model m;
    std::uint64_t arrays = 0, parameters = 0;
    bool valid = false;
  };
  static Kept kept;
  if (kept.valid && kept.m.iw == iw && kept.m.rw == rw && kept.arrays == store_generation() &&
      kept.parameters == parameter_generation()) {
    m = kept.m;
    m.mxzyb = maxcom().MXZYB;
    m.mxrscp = maxcom().MXRSCP;
    m.mxelrx = maxcom().MXELRX;
    return;
  }
  kept.valid = false;
  m.iw = iw;
  m.rw = rw;
  for (int a = 0; a < kArrayCount; ++a) m.pos[a] = ARGTIP(iw, kArrayNames[a], lpu, st);
  if (st != 0) return;
  m.rextra_length = ARSIZE(iw, "REXTRA", lpu, st);
  m.ql = optional_real_array(iw, rw, "QL");
  m.mmfc = optional_int_array(iw, "MMFC");
  m.melgrout = optional_int_array(iw, "MELGROUT");
  const i32* s = m.ia(kMSTRU);
  m.nel = GTSTRU(s, "NEL", lpu, st);
  m.nldcs = GTSTRU(s, "NLDCS", lpu, st);
  m.mxelre = GTSTRU(s, "MXELRE", lpu, st);
  m.mxgepr = GTSTRU(s, "MXGEPR", lpu, st);
  m.mxmapr = GTSTRU(s, "MXMAPR", lpu, st);
  m.mxhapr = GTSTRU(s, "MXHAPR", lpu, st);
  m.mxtpel = GTSTRU(s, "MXTPEL", lpu, st);
  m.mxdnpr = GTSTRU(s, "MXDNPR", lpu, st);
  m.mxthpr = GTSTRU(s, "MXTHPR", lpu, st);
  m.mxdppr = GTSTRU(s, "MXDPPR", lpu, st);
  m.iccombsw = GTSTRU(s, "iCCombSW", lpu, st);
  m.mxdamgpr = GTSTRU(s, "MxDamgPr", lpu, st);
  m.mxauxelm = GTSTRU(s, "MxAuxElm", lpu, st);
  m.mxsrfimp = GTSTRU(s, "MxSrfImp", lpu, st);
  m.held = GTSTRU(s, "IWYKOD", lpu, st) >= 1;
  m.eqcorfac = GTTSTR(s, "EqCorFac", lpu, st);
  m.mxzyb = maxcom().MXZYB;
  m.mxrscp = maxcom().MXRSCP;
  m.mxelrx = maxcom().MXELRX;
  if (st != 0) return;
  kept.m = m;
  kept.arrays = store_generation();
  kept.parameters = parameter_generation();
  kept.valid = true;
}

// ---- Messages ------------------------------------------------------------------------

void write(int lpu, std::string_view line) {
  if (lpu > 0) unit_write_line(lpu, line);
}

// Lines framed by two blank lines before and after.
void framed(int lpu, std::string_view first, std::string_view second = {}) {
  write(lpu, "");
  write(lpu, "");
  write(lpu, first);
  if (!second.empty()) write(lpu, second);
  write(lpu, "");
  write(lpu, "");
}

void report_return(int lpu, std::string_view routine) {
  framed(lpu, std::string("     *** EL01ST : ERROR RETURN FROM ") + std::string(routine) + " ***");
}

std::string element_number_line(int external) {
  return Edit(" Element Number : ").i(external, 10).str();
}

// An element whose records do not hold what the driver must read.
void report_refusal(int lpu, std::string_view what, int external) {
  framed(lpu, error_in_line("EL01ST", what, {.indent = 5}),
         element_number_line(external));
}

// A calculation of the first solution of a step without equilibrium
// iterations, with the beams' load corrections at hand and not turned by a
// step against the loading direction.
bool carries_correction(const Model& m, int iter) {
  return iter == 0 && swtcom().ITMAX == 0 && m.ql != nullptr && m.eqcorfac >= -1e-10;
}

// ---- Scratch of the calling thread -----------------------------------------------------

// Growing work records for the records whose length is a named parameter.
struct Work {
  std::vector<double> half;     // the half-element parameter record
  std::vector<double> section;  // reduced I-section values
  std::vector<double> grouted;  // transformed section of a grouted tube
};
Work& work() {
  thread_local Work w;
  return w;
}

// ---- Element pieces ------------------------------------------------------------------

// Equivalent end forces of the element's distributed load when the element
// is removed: CODE 1 all at end 2, 2 all at end 1, 3 shared as by a linearly
// varying load, others none; no end moments.
void removed_element(int code, double length, const double* q, double* eskel, double* ek,
                     double* dql) {
  SETRVA(eskel, 12, 12, 0.0);
  SETRVA(ek, 12, 12, 0.0);
  double f1[3] = {}, f2[3] = {};
  for (int c = 0; c < 3; ++c) {
    const double q1 = q[c], q2 = q[c + 3];
    switch (code) {
      case 1:
        f2[c] = length * (q1 + q2) / 2.0;
        break;
      case 2:
        f1[c] = length * (q1 + q2) / 2.0;
        break;
      case 3:
        f1[c] = length * (kNearShare * q1 + kFarShare * q2);
        f2[c] = length * (kFarShare * q1 + kNearShare * q2);
        break;
      default:
        break;
    }
  }
  SETV12(f1[0], f1[1], f1[2], 0.0, 0.0, 0.0, f2[0], f2[1], f2[2], 0.0, 0.0, 0.0, dql);
}

// The hinge-state data of one section (1 end 1, 2 end 2, 3 midspan): the
// size ratio from TZYB and the hardening parameters in THAPA, at the
// positions the element's MCYCL pair gives. False when a position lies
// outside its table.
struct SectionState {
  double tzyb = 0.0;
  double bound = 0.0;  // size of the bounding surface (0: not in the table)
  const double* thapa = nullptr;
};

bool section_state(const Model& m, int iel, int geo, int mat, int section, SectionState& s) {
  const i32 pz = m.in(kMCYCL, 6 * Index(iel - 1) + 2 * section - 1);
  const i32 ph = m.in(kMCYCL, 6 * Index(iel - 1) + 2 * section);
  if (pz < 1 || pz > m.mxzyb || ph < 1 || ph + kHardeningWords - 1 > m.mxhapr) return false;
  s.tzyb = m.ra(kTZYB)[Index(geo - 1) * m.mxzyb + pz - 1];
  s.bound = pz + 2 <= m.mxzyb ? m.ra(kTZYB)[Index(geo - 1) * m.mxzyb + pz + 1] : 0.0;
  s.thapa = m.ra(kTHAPA) + Index(mat - 1) * m.mxhapr + ph - 1;
  return true;
}

// What the driver knows of the element while it computes.
struct Element {
  int iel = 0, iter = 0, code = 0, geo = 0, mat = 0, igtyp = 0, damaged = 0, external = 0;
  int lpu = 0;
  double* relpa = nullptr;
  const double* section = nullptr;
  const double* tmapa = nullptr;
  const double* q = nullptr;  // local distributed load (scratch)
  double tempi[3] = {}, tempt[3] = {};
  double pressi = 0.0, presst = 0.0;
  const double* dloadt = nullptr;
  double* eskel = nullptr;
  double* dql = nullptr;
};

// Plastic-hinge call for the whole element or a half element; false after a
// failure (reported, IERR set).
struct HingeCall {
  const double* f = nullptr;
  const double* relpa = nullptr;
  int s1 = 1, s2 = 2;  // the sections of the two ends (1, 2, 3)
  const double* bso1 = nullptr;
  const double* bso2 = nullptr;
  const double* yso1 = nullptr;
  const double* yso2 = nullptr;
  int icase = 2, mode = 0;
  double* k = nullptr;
  double* q = nullptr;
  double* kept = nullptr;
  const double* upl = nullptr;
};

bool apply_hinges(const Model& m, const Element& e, const HingeCall& h, int& ierr) {
  SectionState a, b;
  if (!section_state(m, e.iel, e.geo, e.mat, h.s1, a) ||
      !section_state(m, e.iel, e.geo, e.mat, h.s2, b)) {
    report_refusal(e.lpu, "HINGE STATE POSITION OUTSIDE ITS TABLE", e.external);
    ierr = 1;
    return false;
  }
  const Index i3 = 3 * Index(e.iel - 1);
  const double* dinit = m.ra(kDINIT) + i3;
  const double* dcur = m.ra(kDCUR) + i3;
  double* lambda = m.ra(kLAMBDA) + i3;
  double* trla = m.ra(kTRLA) + 54 * Index(e.iel - 1);
  const ClassicBeamScratch& sc = classic_beam_scratch();
  // A plastic hinge of the two-surface model has its force point on the
  // bounding surface, and the surface update puts the yield surface through
  // the force point after every solution (its centre at (1 - r) F + r B, r
  // the size ratio): the function its return must bring to zero is then
  // the bounding surface's, whose gradient is r times the yield surface's.
  // Returned along the yield surface's, such a hinge would take back only
  // the share r of its excess at each iteration. The section is evaluated
  // on its bounding surface (the same value at the force point).
  const double* yso[2] = {h.yso1, h.yso2};
  double size[2] = {a.tzyb, b.tzyb};
  if (swtcom().ISURF1 == 0 && m.mmfc != nullptr) {
    const i32* state = m.mmfc + 3 * Index(e.iel - 1);
    const int sections[2] = {h.s1, h.s2};
    const double bounds[2] = {a.bound, b.bound};
    const double* bso[2] = {h.bso1, h.bso2};
    for (int k = 0; k < 2; ++k) {
      if (state[sections[k] - 1] == kOnBoundingSurface && bounds[k] > 0.0) {
        yso[k] = bso[k];
        size[k] = bounds[k];
      }
    }
  }
  int st = 0;
  // The section evaluations name this element in their warnings.
  EL01PL_set_element(e.external);
  EL01S2(h.f, h.relpa, e.section, a.thapa, b.thapa, size[0], size[1], h.bso1, h.bso2, e.tempi,
         yso[0], yso[1], dinit[h.s1 - 1], dinit[h.s2 - 1], dcur[h.s1 - 1], dcur[h.s2 - 1],
         swtcom().DENTSW, sc.impact_type, sc.impact[0], sc.impact[1], sc.impact[2], e.iter,
         e.igtyp, e.lpu, h.icase, h.mode, m.ra(kTDENT) + Index(e.iel - 1) * m.mxdnpr,
         m.ra(kRSCPAR) + Index(e.iel - 1) * m.mxrscp, trla + 18 * (h.s1 - 1),
         trla + 18 * (h.s2 - 1), lambda[h.s1 - 1], lambda[h.s2 - 1], h.k, h.q, h.kept, h.upl,
         e.damaged, m.ia(kM_AUXELM) + Index(e.iel - 1) * m.mxauxelm,
         m.ra(kT_AUXELM) + Index(e.iel - 1) * m.mxauxelm, st);
  if (st == 0) return true;
  ierr = -st;
  report_return(e.lpu, "EL01S2");
  return false;
}

// Hinge mode of the first half of a midspan configuration of magnitude C
// (4 to 7) and sign of CODE; 0 means no hinge call.
int first_half_mode(int code, int c) {
  int mode = (c + 1) / 2 - c / 6;
  if (code < 0) mode -= 2;
  return mode;
}

// Step 9: material and section changes of the step; false after a failure.
bool material_of_step(const Model& m, Element& e, int p, int& ierr) {
  double* r = e.relpa;
  r[4] = 0.0;
  r[6] = 0.0;
  if (e.iter != 0) return true;
  const double emod = e.tmapa[0];
  const double fy = e.tmapa[2];
  double total[3];
  for (int i = 0; i < 3; ++i) total[i] = e.tempt[i] + e.tempi[i];
  double fe = 1.0, ff = 1.0;
  int st = 0;
  if (std::abs(e.tempi[0]) > kClassicBeamDriverNoTemperature ||
      std::abs(e.tempi[1]) > kClassicBeamDriverNoTemperature ||
      std::abs(e.tempi[2]) > kClassicBeamDriverNoTemperature) {
    fe = TMPRED("EMOD", total[0], e.mat, m.mxthpr, m.mxdppr, m.ia(kMATDEP), m.ra(kTMPDEP), e.lpu,
                st);
    if (st == 0)
      ff = TMPRED("YIELD", total[0], e.mat, m.mxthpr, m.mxdppr, m.ia(kMATDEP), m.ra(kTMPDEP),
                  e.lpu, st);
    if (st != 0) {
      ierr = -st;
      return false;
    }
    r[4] = emod * fe - r[3];
    r[6] = fy * ff - r[5];
  }
  double d2 = 1.0;
  if (e.damaged != 0) {
    const double d1 = RESFAC(e.iel, 1, m.mxdamgpr, m.ra(kELMDAMG), e.lpu, st);
    if (st == 0) d2 = RESFAC(e.iel, 2, m.mxdamgpr, m.ra(kELMDAMG), e.lpu, st);
    if (st != 0) {
      ierr = -st;
      return false;
    }
    r[4] = emod * fe * d1 - r[3];
    r[6] = fy * ff * d2 - r[5];
  }
  if (m.mxauxelm >= 4 && m.in(kM_AUXELM, Index(e.iel - 1) * m.mxauxelm + 4) > 0) {
    const double a4 = m.ra(kT_AUXELM)[Index(e.iel - 1) * m.mxauxelm + 3];
    r[6] = fy * ff * d2 * a4 - r[5];
  }
  // Temperature-dependent I-section: the record at p+2 is the section; its
  // change in the step follows it.
  if (e.igtyp == kIProfile && nint(r[p - 1]) > 0) {
    double* rec = r + (p - 1) + kTemperatureSection;
    std::vector<double>& now = work().section;
    now.assign(rec, rec + m.mxgepr);
    if (total[2] > kHotSection) {
      TMPSEC(e.mat, m.mxthpr, m.mxdppr, m.ia(kMATDEP), m.ra(kTMPDEP), e.igtyp, total,
             m.ra(kTCRGEO) + Index(e.geo - 1) * m.mxgepr, now.data(), e.lpu, st);
      if (st != 0) {
        ierr = -st;
        return false;
      }
    }
    ADDRMA(now.data(), rec, rec + m.mxgepr, m.mxgepr, 1, -1);
    e.section = rec;
  }
  const int iprssw = swtcom().IPRSSW;
  if (iprssw > 10 || iprssw == -22) {
    const Index col = Index(std::max(step_iteration_state().LDCONT, 1) - 1) * m.nel;
    DNTUPD(e.iel, m.ia(kMELGEO), m.ia(kMGETYP), 1, m.ra(kPRESSI) + col, m.ra(kPRESST), iprssw,
           e.section, r, e.lpu, st);
    if (st != 0) {
      ierr = -st;
      return false;
    }
  }
  return true;
}

// The records from the extension position p on that this call reads lie
// within the element's block.
// Whether the element's extension block at P asks for the alternative
// section (flag word p 0, word p+1 positive). In a pipe's block word p+1 is
// the formula of the internal pressure, not that flag: a pressurised pipe
// keeps its own section.
bool alternative_section(const Element& e, int p) {
  return e.igtyp != kPipeSection && nint(e.relpa[p - 1]) == 0 && nint(e.relpa[p]) > 0;
}

bool extension_fits(const Model& m, const Element& e, int p) {
  if (m.mxelre < kExtensionSlot || p < 1 || p + 1 > m.mxelre) return false;
  const double* r = e.relpa;
  if (e.iter == 0 && e.igtyp == kIProfile && nint(r[p - 1]) > 0 &&
      p + kTemperatureSection - 1 + 2 * m.mxgepr > m.mxelre)
    return false;
  // The alternative section may be chosen after a temperature section was
  // not; checked as the choice of step 10 reads it.
  if (alternative_section(e, p) && p + kAlternativeSection - 1 + m.mxgepr > m.mxelre)
    return false;
  return true;
}

// Paths 0, 9 and above, 1-3: one beam-column stiffness over the element.
bool whole_element(const Model& m, const Element& e, int& ierr) {
  const Index i12 = 12 * Index(e.iel - 1);
  const double* ul = m.ra(kUL) + i12;
  const double* upl = m.ra(kUPL) + i12;
  const double* tfle = m.ra(kTFLE) + (m.in(kMPEVEC, e.iel) - 1);
  double d[12];
  for (int i = 0; i < 12; ++i) d[i] = ul[i] - upl[i];
  EL01BC(e.iel, e.igtyp, e.iter, e.relpa, e.section, e.tmapa, e.q, e.dloadt, e.tempi, e.tempt,
         e.pressi, e.presst, tfle, d, e.eskel, e.dql, m.ra(kRINDEF) + i12, e.damaged, m.held);
  if (e.iter > 0) SETRVA(e.dql, 12, 1, 0.0);
  const int c = std::abs(e.code);
  if (c < 1 || c > 3) return true;
  HingeCall h;
  h.f = tfle;
  h.relpa = e.relpa;
  h.bso1 = m.ra(kBSO) + i12;
  h.bso2 = h.bso1 + 6;
  h.yso1 = m.ra(kYSO) + i12;
  h.yso2 = h.yso1 + 6;
  h.icase = 2;
  h.mode = c;
  h.k = e.eskel;
  h.q = e.dql;
  h.kept = m.ra(kEKH) + i12;
  h.upl = upl;
  return apply_hinges(m, e, h, ierr);
}

// Paths 4 to 8: two half elements with a midspan node, condensed. Returns
// false after a failure (IERR set) and sets `removed` when the midspan
// condensation failed.
bool half_elements(const Model& m, const Element& e, bool& removed, int& ierr) {
  removed = false;
  const int c = std::abs(e.code);
  const Index i12 = 12 * Index(e.iel - 1);
  const double* upl = m.ra(kUPL) + i12;
  double* ekh = m.ra(kEKH) + i12;
  double* x = m.ra(kREXTRA) + Index(m.in(kMPXTRA, e.iel) - 1) * m.mxelrx;
  auto xs = [x](int slot) { return x + (slot - 1); };

  std::vector<double>& half = work().half;
  half.assign(e.relpa, e.relpa + m.mxelre);
  half[1] *= 4.0;
  half[2] *= 4.0;
  // Hardening terms of the two ends and of the midspan, written back only
  // when the condensation succeeds.
  double kept1[12], kept2[12];
  for (int i = 0; i < 6; ++i) {
    kept1[i] = ekh[i];
    kept1[6 + i] = *xs(601 + i);
    kept2[i] = *xs(601 + i);
    kept2[6 + i] = ekh[6 + i];
  }
  const double h = m.mxhapr >= 1 ? m.ra(kTHAPA)[Index(e.mat - 1) * m.mxhapr] : 0.0;

  struct Half {
    double d[12];
    const double* forces;
    const double* rindef;
    const double* rotation;
    double* k_out;
    double* q_out;
  };
  Half halves[2];
  for (int i = 0; i < 6; ++i) {
    halves[0].d[i] = *xs(25 + i) - upl[i];
    halves[0].d[6 + i] = *xs(31 + i) - *xs(529 + i);
    halves[1].d[i] = *xs(49 + i);
    halves[1].d[6 + i] = *xs(55 + i) - upl[6 + i];
  }
  halves[0].forces = xs(73);
  halves[0].rindef = xs(553);
  halves[0].rotation = xs(535);
  halves[0].k_out = xs(157);
  halves[0].q_out = xs(109);
  halves[1].forces = xs(97);
  halves[1].rindef = xs(565);
  halves[1].rotation = xs(544);
  halves[1].k_out = xs(301);
  halves[1].q_out = xs(133);

  const double zero6[12] = {};
  for (int n = 0; n < 2; ++n) {
    Half& hf = halves[n];
    double k[144], q[12] = {};
    if (c == 8) {
      // The half's length over its length without its plastic elongation
      // (half 1: the midspan's axial plastic displacement less end 1's;
      // half 2: end 2's).
      const double length = half[0];
      const double plastic = n == 0 ? *xs(529) - upl[0] : upl[6];
      const double stretch = length / std::max(length - plastic, 1e-6 * length);
      EL01FP(e.iel, e.iter, half.data(), e.section, e.tmapa, h, e.q, e.dloadt, e.tempi, e.tempt,
             hf.forces, hf.d, k, q, e.damaged, stretch);
    } else {
      EL01BC(e.iel, e.igtyp, e.iter, half.data(), e.section, e.tmapa, e.q, e.dloadt, e.tempi,
             e.tempt, e.pressi, e.presst, hf.forces, hf.d, k, q, hf.rindef, e.damaged, m.held);
    }
    if (e.iter > 0) SETRVA(q, 12, 1, 0.0);
    if (c != 8) {
      HingeCall hc;
      hc.f = hf.forces;
      hc.relpa = half.data();
      hc.k = k;
      hc.q = q;
      double plastic[12];
      if (n == 0) {
        hc.mode = first_half_mode(e.code, c);
        hc.s1 = 1;
        hc.s2 = 3;
        hc.bso1 = m.ra(kBSO) + i12;
        hc.yso1 = m.ra(kYSO) + i12;
        hc.bso2 = xs(577);
        hc.yso2 = xs(589);
        hc.icase = 3;
        hc.kept = kept1;
        for (int i = 0; i < 6; ++i) {
          plastic[i] = upl[i];
          plastic[6 + i] = *xs(529 + i);
        }
      } else {
        hc.mode = c > 5 ? 2 : 0;
        hc.s1 = 3;
        hc.s2 = 2;
        hc.bso1 = xs(577);
        hc.yso1 = xs(589);
        hc.bso2 = m.ra(kBSO) + i12 + 6;
        hc.yso2 = m.ra(kYSO) + i12 + 6;
        hc.icase = 2;
        hc.kept = kept2;
        for (int i = 0; i < 6; ++i) {
          plastic[i] = zero6[i];
          plastic[6 + i] = upl[6 + i];
        }
      }
      hc.upl = plastic;
      if (hc.mode != 0 && !apply_hinges(m, e, hc, ierr)) return false;
    }
    TRA12U(0, 0, hf.rotation, nullptr, nullptr, k, hf.k_out);
    TRAFM6(0, 0, hf.rotation, nullptr, nullptr, q, hf.q_out);
  }

  int st = 0;
  MIDCON(e.iter, xs(157), xs(301), xs(109), xs(133), xs(121), xs(145), e.eskel, e.dql, xs(445),
         xs(451), st);
  if (st != 0) {
    removed = true;
    return true;
  }
  for (int i = 0; i < 6; ++i) {
    ekh[i] = kept1[i];
    ekh[6 + i] = kept2[6 + i];
    *xs(601 + i) = kept1[6 + i];
  }
  return true;
}

// The negative pivots of the midspan block of element IEL: 0 unless it has
// a midspan node (failure code 4 to 8 in magnitude), is not removed and its
// extra record is in place.
int midspan_pivots(const Model& m, int iel) {
  const int c = std::abs(m.in(kMMFAIL, iel));
  if (c < 4 || c > 8 || m.in(kMFRACT, iel) > 0) return 0;
  const i32 record = m.in(kMPXTRA, iel);
  if (record < 1 || m.mxelrx < kExtraWords || Index(record) * m.mxelrx > Index(m.rextra_length))
    return 0;
  const double* x = m.ra(kREXTRA) + Index(record - 1) * m.mxelrx;
  return midspan_negative_pivots(x + 156, x + 300);
}

}  // namespace

ClassicBeamScratch& classic_beam_scratch() {
  thread_local ClassicBeamScratch s;
  return s;
}

void EL01ST(i32* iwa, double* rwa, int iel, int iter, int icalc, int& ndof, double* ek,
            int& ierr) {
  // 1. Clear the result; find the arrays and the sizes.
  SETRVA(ek, 12, 12, 0.0);
  ierr = 0;
  classic_beam_scratch().negative_pivots = 0;
  const int lpu = unitcm().LPU;
  Model m;
  int st = 0;
  look_up(iwa, rwa, lpu, m, st);
  if (st != 0) {
    ierr = -st;
    return;
  }

  // 2. Two nodes only.
  const i32 first = m.in(kMPMNPC, iel);
  if (m.in(kMPMNPC, iel + 1) - first != 2) {
    ierr = 1;
    framed(lpu, error_in_line("EL01ST", "ONLY TWO-NODE BEAM ELEMENT", {.indent = 5, .closing = 0}),
           "         ALLOWED IN THIS ROUTINE ***");
    return;
  }
  ndof = 12;
  const int node1 = m.in(kMNPC, first);
  const int node2 = m.in(kMNPC, first + 1);
  const double* trot = m.ra(kTROT) + 9 * Index(iel - 1);
  // Column of the current load case in the increment arrays.
  const Index col = std::max(step_iteration_state().LDCONT, 1) - 1;

  // 3. Impact data of the element.
  ClassicBeamScratch& sc = classic_beam_scratch();
  if (m.in(kMIMPCT, 3 * col + 1) == iel) {
    sc.impact_type = m.in(kMIMPCT, 3 * col + 2);
    sc.impact[0] = m.ra(kTIMPFO)[0];
    sc.impact[1] = m.ra(kTIMPCT)[7 * col];
    sc.impact[2] = m.ra(kTIMPCT)[7 * col + 1];
  } else {
    double r1 = 0.0, r3 = 0.0, r4 = 0.0;
    ELGTFV(iel, sc.impact_type, r1, r3, r4, m.mxsrfimp, m.ia(kMSURFIMP), m.ra(kTSURFIMP));
    sc.impact[0] = r4;
    sc.impact[1] = r3;
    sc.impact[2] = r1;
  }

  // 4. Distributed load of the current load case, in element axes.
  const double* dloadi = m.ra(kDLOADI) + 6 * (col * m.nel + (iel - 1));
  for (int i = 0; i < 6; ++i) sc.load[i] = dloadi[i];
  // (The combinations are looked up only for an element that some load
  // case gives a corotational load.)
  bool any_flag = false;
  for (int k = 0; k < m.nldcs && !any_flag; ++k)
    any_flag = m.ia(kMLOTYP)[static_cast<std::ptrdiff_t>(k) * m.nel + iel - 1] == 1;
  const bool local_load =
      any_flag && corotational_line_load(iel, step_iteration_state().ILCOMB, m.iccombsw,
                                         maxcom().NEWLTY, m.ia(kMLOTYP), m.ia(kMEXLOA),
                                         optional_int_array(m.iw, "MCOMB"), m.ra(kDLOADI),
                                         m.nldcs, m.nel);
  if (!local_load) {
    double w[3];
    int vst = 0;
    VECTRA(trot, sc.load, w, 6, 3, 1, 1, lpu, vst);
    VECTRA(trot, sc.load, w, 6, 3, 4, 1, lpu, vst);
  }

  // 5. A passive element gives nothing.
  if (m.in(kMELPAS, iel) > 0) return;

  Element e;
  e.iel = iel;
  e.iter = iter;
  e.lpu = lpu;
  e.code = m.in(kMMFAIL, iel);
  e.geo = m.in(kMELGEO, iel);
  e.mat = m.in(kMELMAT, iel);
  e.igtyp = m.in(kMGETYP, e.geo);
  e.damaged = m.in(kMELDAMG, iel);
  e.external = m.in(kMELEX, iel);
  e.relpa = m.ra(kRELPA) + Index(iel - 1) * m.mxelre;
  e.section = m.ra(kTGEPA) + Index(e.geo - 1) * m.mxgepr;
  e.tmapa = m.ra(kTMAPA) + Index(e.mat - 1) * m.mxmapr;
  e.q = sc.load;
  e.eskel = m.ra(kESKEL) + (m.in(kMPESEL, iel) - 1);
  e.dql = m.ra(kDQL) + (m.in(kMPEVEC, iel) - 1);

  // 6. A recall only transforms the kept matrix.
  if (icalc != 0) {
    // 7. Plastic state of the three sections.
    SETRVA(m.ra(kTRLA) + 54 * Index(iel - 1), 54, 1, 0.0);
    SETRVA(m.ra(kLAMBDA) + 3 * Index(iel - 1), 3, 1, 0.0);

    // 8. Removed element. The midspan configurations keep half the member
    // length in the element record; every other code keeps the whole.
    const int c = std::abs(e.code);
    const bool midspan = c >= 4 && c <= 8;
    const int fracture = m.in(kMFRACT, iel);
    if (fracture > 0) {
      const double length = e.relpa[0] * (midspan ? 2.0 : 1.0);
      removed_element(fracture, length, e.q, e.eskel, ek, e.dql);
      return;
    }

    // The element's own records must hold what the steps below read.
    const int p = m.mxelre >= kExtensionSlot ? nint(e.relpa[kExtensionSlot - 1]) : 0;
    if (!extension_fits(m, e, p)) {
      report_refusal(lpu, "SECTION RECORD POSITION OUTSIDE THE ELEMENT RECORD", e.external);
      ierr = 1;
      return;
    }
    if (midspan) {
      const i32 record = m.in(kMPXTRA, iel);
      if (record < 1 || m.mxelrx < kExtraWords ||
          Index(record) * m.mxelrx > Index(m.rextra_length)) {
        report_refusal(lpu, "NO EXTRA RECORD FOR THE MIDSPAN NODE", e.external);
        ierr = 1;
        return;
      }
    }

    // Temperatures and pressures of the element.
    const int nt = std::min(m.mxtpel, 3);
    const double* tempi = m.ra(kTEMPI) + Index(m.mxtpel) * (col * m.nel + (iel - 1));
    const double* tempt = m.ra(kTEMPT) + Index(m.mxtpel) * (iel - 1);
    for (int i = 0; i < nt; ++i) {
      e.tempi[i] = tempi[i];
      e.tempt[i] = tempt[i];
    }
    e.pressi = m.ra(kPRESSI)[col * m.nel + (iel - 1)];
    e.presst = m.ra(kPRESST)[iel - 1];
    e.dloadt = m.ra(kDLOADT) + 6 * Index(iel - 1);

    // 9. Material and section of the step.
    if (!material_of_step(m, e, p, ierr)) return;

    // 10. Alternative section.
    if (alternative_section(e, p)) {
      e.section = e.relpa + (p - 1) + kAlternativeSection;
    } else if (m.melgrout != nullptr && m.melgrout[iel - 1] >= 1 &&
               p + kAlternativeSection - 1 + m.mxgepr <= m.mxelre) {
      // A grouted tube: the steel tube's section with the area and the two
      // moments of inertia of the transformed section (steel plus grout by
      // the modular ratio) kept at the same place. The element forces are
      // formed with those, so the stiffness is too.
      const double* t = e.relpa + (p - 1) + kAlternativeSection;
      std::vector<double>& g = work().grouted;
      g.assign(e.section, e.section + m.mxgepr);
      g[0] = t[0];
      g[2] = t[2];
      g[3] = t[3];
      e.section = g.data();
    }

    // 11. Stiffness by hinge configuration.
    if (!midspan) {
      if (!whole_element(m, e, ierr)) return;
    } else {
      bool removed = false;
      if (!half_elements(m, e, removed, ierr)) return;
      if (removed) {
        m.in(kMFRACT, iel) = 3;
        report_midspan_removal(e.external, lpu);
        removed_element(3, 2.0 * e.relpa[0], e.q, e.eskel, ek, e.dql);
        return;
      }
    }

    // A run without equilibrium iterations: the load correction that the
    // element carried out of the last step (in QL: its forces against those
    // of the state it reached) joins the load of the step's solution, so
    // that the solution takes out the unbalance the last one left. Not after
    // a step that went against the loading direction (a negative correction
    // factor): the next step's factor would turn the correction as well.
    if (!midspan && carries_correction(m, iter)) {
      const double* c = m.ql + (m.in(kMPEVEC, iel) - 1);
      for (int i = 0; i < 12; ++i) e.dql[i] += c[i];
    }

    // 12. End releases.
    st = 0;
    ENDREL(iel, e.eskel, m.ia(kMPMNPC), m.ia(kMELFIX), e.dql, 12, iter, lpu, st);
    if (st != 0) {
      write(lpu, element_number_line(e.external));
      ierr = 1;
      return;
    }

    // The load vector formed here is kept in QL as well: the iteration
    // control clears DQL once a later iteration's load vector holds it,
    // and the element's force increment of that solution must hold it too.
    // (A run without iterations keeps its load corrections there.)
    if (m.ql != nullptr && swtcom().ITMAX != 0)
      std::copy(e.dql, e.dql + 12, m.ql + (m.in(kMPEVEC, iel) - 1));
  }

  // The negative pivots of the condensed midspan node, from the two half
  // matrices kept in the extra record (also when the matrix is recalled).
  sc.negative_pivots = midspan_pivots(m, iel);

  // 13. Element axes to global axes, with the end eccentricities.
  const int ecc1 = std::max(m.in(kMELECC, first), 0);
  const int ecc2 = std::max(m.in(kMELECC, first + 1), 0);
  const double* ecc = m.ra(kECC);
  TRA12U(ecc1, ecc2, trot, ecc1 > 0 ? ecc + 9 * Index(ecc1 - 1) : nullptr,
         ecc2 > 0 ? ecc + 9 * Index(ecc2 - 1) : nullptr, e.eskel, ek);

  // 14. Nodes with axes of their own.
  const int t1 = m.in(kMNT, node1);
  const int t2 = m.in(kMNT, node2);
  if (t1 > 0 || t2 > 0) {
    const double* rot = m.ra(kTROT);
    st = 0;
    TGSM01(t1, t2, ek, rot + 9 * Index(std::max(t1, 1) - 1), rot + 9 * Index(std::max(t2, 1) - 1),
           st);
    if (st < 0) {
      ierr = -st;
      report_return(lpu, "TGSM01");
    }
  }
}

}  // namespace zanto
