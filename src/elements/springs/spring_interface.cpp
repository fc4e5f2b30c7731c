// The spring element handler: every spring kind on the element layer (a
// model code of 1 or more) is driven through Spring00, which keeps the
// positions of the named arrays the spring models use, works out the
// element's slots in them and dispatches each instruction on the model code
// to the routines of that model and phase. Around the model routines it does
// the steps common to the springs: the conversion of a 6 x 6 local tangent to
// the element stiffness in global axes (SpringU1), the kept copy of a matrix
// that a model forms in global axes, and the relative displacements handed
// to the updates.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "base/error_reporter.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "data/pointer_lists.h"
#include "elements/element_handlers.h"
#include "elements/element_instructions.h"
#include "elements/element_types.h"
#include "elements/springs/capacity_joint_spring.h"
#include "elements/springs/floating_body_spring.h"
#include "elements/springs/spring_conversion.h"
#include "elements/springs/spring_models.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Positions of the named arrays (1-based, in the integer view for integer
// arrays and in the real view for real arrays) and the sizes read from
// MSTRU, as the last "**Pointers**" found them.
struct SpringPositions {
  bool set = false;
  int MSTRU = 0, MNPC = 0, MPMNPC = 0, ELHIST = 0, MPELHI = 0, TMAPA = 0, TCRGEO = 0, MELACT = 0,
      MELMAT = 0, MELGEO = 0, MELECC = 0, MATYP = 0, MELTYP = 0, MPEVEC = 0, UL = 0, DUL = 0,
      UPL = 0, DUPL = 0, TFLE = 0, TDFLE = 0, TROT = 0, TNROT = 0, TROT_INI = 0, ECC = 0, MNT = 0,
      ESKEL = 0, MPESEL = 0, MELMOD = 0, RELPA = 0, MELEX = 0, MNPEX = 0, MJCD = 0, MPMJCD = 0,
      MFRACT = 0, MELNP = 0, MNELNP = 0, TCOORD = 0, U = 0, RAORW = 0, MPRAORW = 0, MVESSNOD = 0,
      MVESSELM = 0, VESSDIR = 0, MELTRANS = 0, M_AUXELM = 0, T_AUXELM = 0;
  int MXMAPR = 0, MXGEPR = 0, MXELNP = 0, MXELRE = 0, nVessel = 0, MxAuxElm = 0, iSpriOTM = 0,
      nConnect = 0;
};

struct NamedPosition {
  std::string_view name;
  int SpringPositions::*field;
};

// The arrays in the order they are looked up. MATYP, DUPL, TDFLE and
// TROT_INI are looked up only so that a missing one is an error.
constexpr std::array<NamedPosition, 46> kArrays = {{
    {"MSTRU   ", &SpringPositions::MSTRU},       {"MNPC    ", &SpringPositions::MNPC},
    {"MPMNPC  ", &SpringPositions::MPMNPC},      {"ELHIST  ", &SpringPositions::ELHIST},
    {"MPELHI  ", &SpringPositions::MPELHI},      {"TMAPA   ", &SpringPositions::TMAPA},
    {"TCRGEO  ", &SpringPositions::TCRGEO},      {"MELACT  ", &SpringPositions::MELACT},
    {"MELMAT  ", &SpringPositions::MELMAT},      {"MELGEO  ", &SpringPositions::MELGEO},
    {"MELECC  ", &SpringPositions::MELECC},      {"MATYP   ", &SpringPositions::MATYP},
    {"MELTYP  ", &SpringPositions::MELTYP},      {"MPEVEC  ", &SpringPositions::MPEVEC},
    {"UL      ", &SpringPositions::UL},          {"DUL     ", &SpringPositions::DUL},
    {"UPL     ", &SpringPositions::UPL},         {"DUPL    ", &SpringPositions::DUPL},
    {"TFLE    ", &SpringPositions::TFLE},        {"TDFLE   ", &SpringPositions::TDFLE},
    {"TROT    ", &SpringPositions::TROT},        {"TNROT   ", &SpringPositions::TNROT},
    {"TROT_INI", &SpringPositions::TROT_INI},    {"ECC     ", &SpringPositions::ECC},
    {"MNT     ", &SpringPositions::MNT},         {"ESKEL   ", &SpringPositions::ESKEL},
    {"MPESEL  ", &SpringPositions::MPESEL},      {"MELMOD  ", &SpringPositions::MELMOD},
    {"RELPA   ", &SpringPositions::RELPA},       {"MELEX   ", &SpringPositions::MELEX},
    {"MNPEX   ", &SpringPositions::MNPEX},       {"MJCD    ", &SpringPositions::MJCD},
    {"MPMJCD  ", &SpringPositions::MPMJCD},      {"MFRACT  ", &SpringPositions::MFRACT},
    {"MELNP   ", &SpringPositions::MELNP},       {"MNELNP  ", &SpringPositions::MNELNP},
    {"TCOORD  ", &SpringPositions::TCOORD},      {"U       ", &SpringPositions::U},
    {"RAORW   ", &SpringPositions::RAORW},       {"MPRAORW ", &SpringPositions::MPRAORW},
    {"MVESSNOD", &SpringPositions::MVESSNOD},    {"MVESSELM", &SpringPositions::MVESSELM},
    {"VESSDIR ", &SpringPositions::VESSDIR},     {"MELTRANS", &SpringPositions::MELTRANS},
    {"M_AUXELM", &SpringPositions::M_AUXELM},    {"T_AUXELM", &SpringPositions::T_AUXELM},
}};

constexpr std::array<NamedPosition, 8> kParameters = {{
    {"MXMAPR", &SpringPositions::MXMAPR},
    {"MXGEPR", &SpringPositions::MXGEPR},
    {"MXELNP", &SpringPositions::MXELNP},
    {"MXELRE", &SpringPositions::MXELRE},
    {"nVessel", &SpringPositions::nVessel},
    {"MxAuxElm", &SpringPositions::MxAuxElm},
    {"iSpriOTM", &SpringPositions::iSpriOTM},
    {"nConnect", &SpringPositions::nConnect},
}};

// Work buffers kept between calls: the local tangent (room for 12 x 12), the
// local forces and the relative increments d and totals u.
struct SpringBuffers {
  double k[144] = {};
  double f[12] = {};
  double d[6] = {};
  double u[6] = {};
};

SpringPositions& positions() {
  static SpringPositions p;
  return p;
}

SpringBuffers& buffers() {
  static SpringBuffers b;
  return b;
}

// The matrix sizes a model forms in global axes and keeps for recall.
constexpr int kKeptTwoNode = 144;  // 12 x 12
constexpr int kKeptOneNode = 36;   // 6 x 6

enum class Phase { Initiate, Calculate, Recall, Update, FinalUpdate, Unknown };

Phase phase_of(std::string_view instr) {
  if (instruction_is(instr, kInstrInitiate)) return Phase::Initiate;
  if (instruction_is(instr, kInstrCalculateStiffness)) return Phase::Calculate;
  if (instruction_is(instr, kInstrRecallStiffness)) return Phase::Recall;
  if (instruction_is(instr, kInstrUpdate)) return Phase::Update;
  if (instruction_is(instr, kInstrFinalUpdate)) return Phase::FinalUpdate;
  return Phase::Unknown;
}

// The element's slots and the whole arrays, in the two views of the work
// array.
struct SpringElement {
  std::int32_t* iw;
  double* rw;
  const SpringPositions& p;
  int iel;

  std::int32_t* ia(int pos) const { return iw + (pos - 1); }
  double* ra(int pos) const { return rw + (pos - 1); }
  std::int32_t ival(int pos, int i) const { return iw[pos - 1 + i - 1]; }

  int model() const { return ival(p.MELMOD, iel); }
  int external() const { return ival(p.MELEX, iel); }
  int material() const { return ival(p.MELMAT, iel); }
  int nodes() const { return NENTRY(iel, ia(p.MPMNPC)); }
  int history_length() const { return NENTRY(iel, ia(p.MPELHI)); }
  double* hist() const { return ra(p.ELHIST) + (ival(p.MPELHI, iel) - 1); }
  double* kept() const { return ra(p.ESKEL) + (ival(p.MPESEL, iel) - 1); }
  double* tfle() const { return ra(p.TFLE) + (ival(p.MPEVEC, iel) - 1); }
  double* ul() const { return ra(p.UL) + 12 * (iel - 1); }
  double* dul() const { return ra(p.DUL) + 12 * (iel - 1); }
  double* upl() const { return ra(p.UPL) + 12 * (iel - 1); }
  double* relpa() const { return ra(p.RELPA) + (iel - 1) * p.MXELRE; }
  std::int32_t* auxelm() const { return ia(p.M_AUXELM) + (iel - 1) * p.MxAuxElm; }
};

// "**Pointers**": looks up every array and parameter; status 0 or the
// failing lookup's status.
int look_up_positions(std::int32_t* iw, int lpu) {
  SpringPositions found;
  for (const NamedPosition& a : kArrays) {
    int st = 0;
    const int pos = ARGTIP(iw, a.name, lpu, st);
    if (st != 0) return st;
    found.*(a.field) = pos;
  }
  const std::int32_t* store = iw + (found.MSTRU - 1);
  for (const NamedPosition& q : kParameters) {
    int st = 0;
    const int value = GTSTRU(store, q.name, lpu, st);
    if (st != 0) return st;
    found.*(q.field) = value;
  }
  found.set = true;
  positions() = found;
  return 0;
}

void initiate(const SpringElement& e, int m, int lpu, int& st) {
  const SpringPositions& p = e.p;
  double* h = e.hist();
  const int hl = e.history_length();
  switch (m) {
    case 1:
      Spring10(e.iel, e.ra(p.ELHIST), e.ia(p.MPELHI), e.ra(p.TMAPA), p.MXMAPR, e.ia(p.MELTYP),
               e.ia(p.MELMAT), lpu, st);
      break;
    case 2: Spring20(e.iel, h, hl, e.ra(p.TMAPA), p.MXMAPR, e.ia(p.MELMAT), lpu, st); break;
    case 3:
      Spring30(e.iel, h, hl, e.ra(p.TMAPA), p.MXMAPR, e.ia(p.MELMAT), e.ra(p.TCRGEO), p.MXGEPR,
               e.ia(p.MELGEO), e.ia(p.MELTYP), e.ia(p.MNPC), e.ia(p.MPMNPC), e.ia(p.MELNP),
               e.ia(p.MNELNP), p.MXELNP, e.ra(p.TCOORD), lpu, st);
      break;
    case 4:
      Spring40(e.iel, h, hl, e.ra(p.TMAPA), p.MXMAPR, e.ia(p.MELMAT), e.ia(p.MELACT), lpu, st);
      break;
    case 5:
      Spring50(e.iel, h, hl, e.ia(p.MNPC), e.ia(p.MPMNPC), e.ra(p.TCOORD), e.ra(p.TMAPA),
               p.MXMAPR, e.ia(p.MELMAT), e.ia(p.MELECC), e.ra(p.ECC), e.ra(p.TROT), lpu, st);
      break;
    case 6:
      Spring60(e.iel, h, hl, e.ia(p.MNPC), e.ia(p.MPMNPC), e.ra(p.TCOORD), e.ra(p.TMAPA),
               p.MXMAPR, e.ia(p.MELMAT), e.ra(p.RAORW), e.ia(p.MPRAORW), e.ia(p.MVESSELM),
               p.nVessel, e.ia(p.MELECC), e.ra(p.ECC), e.ra(p.TROT), e.ia(p.MELTRANS), lpu, st);
      break;
    case 7:
      // A row too short to hold the keep flag (fourth value) is no row.
      Spring70(e.iel, h, hl, e.ra(p.TMAPA), p.MXMAPR, e.ia(p.MELMAT),
               p.MxAuxElm >= 4 ? e.auxelm() : nullptr, lpu, st);
      break;
    case 8:
      Spring80(e.iel, e.ra(p.ELHIST), e.ia(p.MPELHI), e.ra(p.TMAPA), p.MXMAPR, e.ia(p.MELTYP),
               e.ia(p.MELMAT), lpu, st);
      break;
    case 9:
      Spring90(e.iel, h, hl, e.ra(p.TMAPA), p.MXMAPR, e.ia(p.MELMAT), e.ia(p.M_AUXELM),
               e.ra(p.T_AUXELM), p.MxAuxElm, lpu, st);
      break;
    case 10:
      Spring_x10_0(e.iel, h, hl, e.ia(p.MNPC), e.ia(p.MPMNPC), e.ra(p.TCOORD), e.ra(p.TMAPA),
                   p.MXMAPR, e.ia(p.MELMAT), e.ra(p.TROT), lpu, st);
      break;
    case 102:
      Hyd_Body_Ini02(e.iel, h, hl, e.ia(p.MNPC), e.ia(p.MPMNPC), e.ra(p.TCOORD), e.ra(p.TMAPA),
                     p.MXMAPR, e.ia(p.MELMAT), e.ia(p.MELECC), e.ra(p.ECC), e.ra(p.TROT),
                     e.ia(p.MELTRANS), lpu, st);
      break;
    default: break;
  }
}

// The element stiffness in global axes from the local tangent in the work
// buffer (calculate) or from the kept matrix (recall).
void convert(const SpringElement& e, std::string_view instr, double* ek, int lpu, int& st) {
  const SpringPositions& p = e.p;
  SpringU1(instr, static_cast<int>(kInstructionLength), e.iel, buffers().k, e.kept(), ek,
           e.ia(p.MNPC), e.ia(p.MPMNPC), e.ia(p.MELECC), e.ra(p.ECC), e.ra(p.TROT), e.ia(p.MNT),
           lpu, st);
}

void copy_values(const double* from, double* to, int count) { std::copy(from, from + count, to); }

void calculate(const SpringElement& e, int m, std::string_view instr, int it, double* ek,
               double* fe, int lpu, int& st) {
  const SpringPositions& p = e.p;
  SpringBuffers& b = buffers();
  double* h = e.hist();
  const int n = e.nodes();
  switch (m) {
    case 1:
    case 8:
      if (m == 1) {
        Spring11(e.iel, e.material(), e.ra(p.TMAPA), p.MXMAPR, e.tfle(), h, b.k, b.f, lpu, st);
      } else {
        Spring81(e.iel, e.material(), e.ra(p.TMAPA), p.MXMAPR, e.tfle(), h, b.k, b.f, lpu, st);
      }
      if (st == 0) Spring1_Aux1(b.f, n, fe, lpu, st);
      if (st == 0 && m == 8) {
        Spring8_Aux1(e.iel, e.ia(p.MNPC), e.ia(p.MPMNPC), p.iSpriOTM, e.ra(p.TCOORD), fe, lpu, st);
      }
      if (st == 0) convert(e, instr, ek, lpu, st);
      break;
    case 2:
    case 7:
    case 9:
      if (m == 2) {
        Spring21(e.iel, e.material(), p.MXMAPR, e.ra(p.TMAPA), h, b.k, e.relpa(), lpu, st);
      } else if (m == 7) {
        spring71(e.iel, h, b.k, e.relpa(), lpu, st);
      } else {
        spring91(e.iel, h, b.k, e.relpa(), lpu, st);
      }
      if (st == 0) Spring2_Aux1(h, e.tfle(), n, fe, lpu, st);
      if (st == 0) convert(e, instr, ek, lpu, st);
      break;
    case 3:
      Spring31(e.iel, h, ek, fe, e.ra(p.TCOORD), e.ra(p.TROT), e.ia(p.MELECC), e.ra(p.ECC),
               e.ia(p.MNPC), e.ia(p.MPMNPC), e.ra(p.U), lpu, st);
      break;
    case 4:
      Spring41(h, b.k, it, lpu, st);
      if (st == 0) Spring41b(h, n, fe, lpu, st);
      if (st == 0) convert(e, instr, ek, lpu, st);
      break;
    case 5:
      Spring51(e.iel, h, ek, it, e.ia(p.MNPC), e.ia(p.MPMNPC), e.ra(p.TNROT), e.ra(p.U), lpu, st);
      if (st == 0) copy_values(ek, e.kept(), kKeptTwoNode);
      break;
    case 6:
      Spring61(e.iel, h, ek, e.ra(p.TROT), lpu, st);
      if (st == 0) copy_values(ek, e.kept(), kKeptTwoNode);
      break;
    case 10:
      Spring_x10_1(e.iel, h, ek, it, e.ia(p.MNPC), e.ia(p.MPMNPC), e.ra(p.U), lpu, st);
      if (st == 0) copy_values(ek, e.kept(), kKeptOneNode);
      break;
    case 102:
      Hyd_Body_Stf02(e.iel, h, ek, e.ra(p.TROT), lpu, st);
      if (st == 0) copy_values(ek, e.kept(), kKeptTwoNode);
      break;
    default: break;
  }
}

void recall(const SpringElement& e, int m, std::string_view instr, double* ek, double* fe,
            int lpu, int& st) {
  const int n = e.nodes();
  switch (m) {
    case 1:
    case 4:
    case 8: convert(e, instr, ek, lpu, st); break;
    case 2:
    case 7:
    case 9:
      convert(e, instr, ek, lpu, st);
      if (st == 0) Spring2_Aux1(e.hist(), e.tfle(), n, fe, lpu, st);
      break;
    // These models keep the matrix they formed in global axes (model 3: the
    // element-layer driver keeps it), so recall returns it as it is.
    case 3: copy_values(e.kept(), ek, 36 * n * n); break;
    case 5:
    case 6:
    case 102: copy_values(e.kept(), ek, kKeptTwoNode); break;
    case 10: copy_values(e.kept(), ek, kKeptOneNode); break;
    default: break;
  }
}

void update(const SpringElement& e, int m, int it, double* fe, int& ev, int lpu, int& st) {
  const SpringPositions& p = e.p;
  SpringBuffers& b = buffers();
  double* h = e.hist();
  const int n = e.nodes();
  switch (m) {
    case 1:
    case 8:
      Spring_RelDisp(e.dul(), n, b.d);
      if (m == 1) {
        Spring12(e.iel, it, e.material(), p.MXMAPR, e.ra(p.TMAPA), h, b.d, e.upl(), e.relpa(),
                 b.f, ev, lpu, st);
      } else {
        Spring82(e.iel, it, e.material(), p.MXMAPR, e.ra(p.TMAPA), h, b.d, e.upl(), e.relpa(),
                 b.f, ev, lpu, st);
      }
      if (st == 0) Spring1_Aux1(b.f, n, fe, lpu, st);
      if (st == 0 && m == 8) {
        Spring8_Aux1(e.iel, e.ia(p.MNPC), e.ia(p.MPMNPC), p.iSpriOTM, e.ra(p.TCOORD), fe, lpu, st);
      }
      break;
    case 2:
      Spring_RelDisp(e.ul(), n, b.u);
      Spring22(e.iel, e.material(), it, b.u, p.MXMAPR, e.ra(p.TMAPA), h, e.relpa(), e.ia(p.MELEX),
               e.ia(p.MNPEX), e.ia(p.MJCD), e.ia(p.MPMJCD), p.nConnect, ev, lpu, st);
      if (st == 0) Spring2_Aux1(h, e.tfle(), n, fe, lpu, st);
      // Its plastic displacements, whose increments over a step the energy
      // balance books as plastic work.
      if (st == 0 && (n == 1 || n == 2)) Spr2_PlasticDisp(h, n, e.upl());
      break;
    case 3:
      Spring32(e.iel, h, fe, e.ra(p.TCOORD), e.ra(p.TROT), e.ia(p.MELECC), e.ra(p.ECC),
               e.ia(p.MNPC), e.ia(p.MPMNPC), e.ra(p.U), lpu, st);
      break;
    case 4:
      Spring_RelDisp(e.ul(), n, b.u);
      Spring42(b.u, h, b.f, it, lpu, st);
      if (st == 0) Spring4_Aux1(b.f, n, fe, lpu, st);
      break;
    case 5:
      Spring52(e.iel, h, fe, it, e.ia(p.MNPC), e.ia(p.MPMNPC), e.ra(p.TNROT), e.ra(p.U), e.ul(),
               lpu, st);
      break;
    case 6:
      Spring62(e.iel, h, fe, e.ia(p.MNPC), e.ia(p.MPMNPC), e.ra(p.U), e.ra(p.TROT), lpu, st);
      break;
    case 7:
    case 9:
      Spring_RelDisp(e.ul(), n, b.u);
      if (m == 7) {
        spring72(e.iel, h, b.u, e.relpa(), e.ia(p.MELEX), it, ev, lpu, st);
      } else {
        Spring92(e.iel, h, b.u, e.relpa(), e.ia(p.MELEX), it, ev, lpu, st);
      }
      if (st == 0) Spring2_Aux1(h, e.tfle(), n, fe, lpu, st);
      break;
    case 10:
      Spring_x10_2(e.iel, h, fe, it, e.ia(p.MNPC), e.ia(p.MPMNPC), e.ra(p.TNROT), e.ra(p.U), lpu,
                   st);
      break;
    case 102:
      Hyd_Body_Upd02(e.iel, h, fe, e.ia(p.MNPC), e.ia(p.MPMNPC), e.ra(p.U), e.ra(p.TROT), lpu, st);
      break;
    default: break;
  }
}

void final_update(const SpringElement& e, int m, int& ev, int lpu, int& st) {
  const SpringPositions& p = e.p;
  double* h = e.hist();
  switch (m) {
    case 1: Spring13(h, lpu, st); break;
    case 2:
      Spring23(e.iel, h, e.relpa(), e.ra(p.TMAPA), p.MXMAPR, e.ia(p.MELMAT), e.ia(p.MELEX),
               e.ia(p.MNPEX), e.ia(p.MJCD), e.ia(p.MPMJCD), e.ia(p.MFRACT), ev, lpu, st);
      break;
    case 3: Spring33(e.iel, h, e.relpa(), e.upl(), ev, lpu, st); break;
    case 4: Spring43(h, lpu, st); break;
    case 5: Spring53(h, e.ul(), lpu, st); break;
    case 6:
      Spring63(e.iel, h, e.ia(p.MVESSNOD), p.nVessel, e.ra(p.VESSDIR), e.ia(p.MNPC),
               e.ia(p.MPMNPC), e.ra(p.TNROT), lpu, st);
      break;
    case 7: Spring73(e.iel, h, e.relpa(), e.ia(p.MELEX), e.ia(p.MFRACT), lpu, st); break;
    case 8: Spring83(h, lpu, st); break;
    case 9: Spring93(e.iel, h, e.relpa(), e.ia(p.MELEX), e.ia(p.MFRACT), lpu, st); break;
    case 10: Spring_x10_3(h, lpu, st); break;
    default: break;  // the floating body has no final update
  }
}

// The handler's error exit. The element line is written only for an element
// whose external number can be read.
void error_exit(const SpringElement* e, int lpu, int& ierr) {
  write_error_in(lpu, "ROUTINE Spring00");
  if (e != nullptr) {
    unit_write_line(lpu, Edit("Processing of element number :").i(e->external(), 10));
  }
  ierr -= 1;
}

// A joint spring whose update reported its fracture in this step is marked
// in MFRACT (negative) until the step's end releases its forces. Till then
// its displacements are no longer brought up to date, so its forces stay
// those it had: it acts as a load on its nodes, and its stiffness goes, as
// the stiffness of a load. (Kept, it held the nodes while the forces did not
// follow them, and the step's unbalance at the joint never went away.)
void fractured_in_step(const SpringElement& e, int m, double* ek, int ndof) {
  if (m != 2 || e.p.MFRACT == 0 || e.ival(e.p.MFRACT, e.iel) >= 0) return;
  std::fill(ek, ek + ndof * ndof, 0.0);
}

}  // namespace

void Spring00(std::int32_t* iw, double* rw, std::string_view instr, int iel, int& istep,
              int& ndof, double* ek, double* fe, int lpu, int& ierr) {
  if (instruction_is(instr, kInstrPointers)) {
    if (look_up_positions(iw, lpu) != 0) {
      positions().set = false;
      error_exit(nullptr, lpu, ierr);
    }
    return;
  }

  const Phase phase = phase_of(instr);
  if (phase == Phase::Unknown) {
    report_unknown_instruction(instr, lpu);
    return;
  }

  // Element instructions need the positions of a successful "**Pointers**"
  // and an element to work on.
  const SpringPositions& p = positions();
  if (!p.set) {
    unit_write_line(lpu, "Spring00: no named-array positions (no **Pointers** received)");
    error_exit(nullptr, lpu, ierr);
    return;
  }
  if (iel < 1) {
    unit_write_line(lpu, Edit("Spring00: illegal internal element number :").i(iel, 10));
    error_exit(nullptr, lpu, ierr);
    return;
  }

  const SpringElement e{iw, rw, p, iel};
  const int m = e.model();
  if (spring_model_known(m) == 0) {
    // No routines for this model: failing here keeps a stale or empty matrix
    // out of the assembly.
    unit_write_line(lpu, Edit("Spring00: unknown spring model code")
                             .i(m, 10)
                             .a(" of element number :")
                             .i(e.external(), 10));
    error_exit(&e, lpu, ierr);
    return;
  }

  int st = 0;
  int ev = 0;
  switch (phase) {
    case Phase::Initiate: initiate(e, m, lpu, st); break;
    case Phase::Calculate:
      calculate(e, m, instr, istep, ek, fe, lpu, st);
      if (st == 0) ndof = 6 * e.nodes();
      if (st == 0) fractured_in_step(e, m, ek, ndof);
      break;
    case Phase::Recall:
      recall(e, m, instr, ek, fe, lpu, st);
      if (st == 0) ndof = 6 * e.nodes();
      if (st == 0) fractured_in_step(e, m, ek, ndof);
      break;
    case Phase::Update:
      update(e, m, ndof, fe, ev, lpu, st);
      if (st == 0) istep = ev;
      break;
    case Phase::FinalUpdate: final_update(e, m, ev, lpu, st); break;
    case Phase::Unknown: break;
  }
  if (st != 0) error_exit(&e, lpu, ierr);
}

}  // namespace zanto
