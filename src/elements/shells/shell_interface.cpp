// The shell element interface: QuadSh and TRISH keep the positions of the
// named arrays their workers need, cut each element's slices out of them and
// hand an instruction to the worker of the element's model code and phase.
#include "elements/shells/shell_interface.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/error_reporter.h"
#include "base/views.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "data/pointer_lists.h"
#include "elements/element_handlers.h"
#include "elements/element_instructions.h"
#include "elements/shells/shell_result_list.h"
#include "elements/shells/shell_result_record.h"
#include "elements/shells/shell_workers.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Positions (1-based; integer arrays in the integer view, real arrays in
// the real view) and parameters as the last "**Pointers**" found them.
struct ShellPositions {
  // Turned on only when shell_look_up reaches its end. While it is false, shell_serve refuses
  // every recognised element instruction, because the zeros below are not usable positions.
  bool set = false;
  // A position of 1 means the first word of its view. CHKTMP is the one position that may stay 0
  // after a successful lookup, which marks the array as absent.
  int MSTRU = 0, MATYP = 0, MGETYP = 0, MELECC = 0, MELGEO = 0, MELINT = 0, MELMAT = 0,
      MELMOD = 0, MELTYP = 0, MNPC = 0, MPELHI = 0, MPEVEC = 0, MPMNPC = 0, ECC = 0, ELHIST = 0,
      TCOORD = 0, TCRGEO = 0, TDFLE = 0, TFLE = 0, TMAPA = 0, TNROT = 0, TROT = 0, U = 0,
      MATDEP = 0, TMPDEP = 0, TEMPT = 0, TEMPI = 0, RELPA = 0, MELACT = 0, THAPA = 0,
      TUSFRA = 0, CHKTMP = 0;
  // MXMAPR, MXGEPR, MXTHPR, MXTPEL, MXELRE and MXUFPR serve as record lengths: ShellElement and
  // Sh_UsrFrac multiply by them to step from one record to the next.
  int MXMAPR = 0, MXGEPR = 0, MXTHPR = 0, MXDPPR = 0, MXTPEL = 0, MXELRE = 0, MXHAPR = 0,
      MXUFPR = 0, NUSFRA = 0, iThinSW = 0, iSoftSW = 0, iPushDwn = 0, iShootSW = 0, iWykod = 0;
};

// Ties a stored name to the field that receives it, so shell_look_up can fill the struct in a
// loop. A new array or parameter needs both a field and a table row, with the array size raised to
// match.
struct ShellNamedPosition {
  std::string_view name;
  int ShellPositions::*field;
};

// The arrays in the order they are looked up; all must exist.
constexpr std::array<ShellNamedPosition, 31> kShellArrays = {{
    {"MSTRU", &ShellPositions::MSTRU},   {"MATYP", &ShellPositions::MATYP},
    {"MGETYP", &ShellPositions::MGETYP}, {"MELECC", &ShellPositions::MELECC},
    {"MELGEO", &ShellPositions::MELGEO}, {"MELINT", &ShellPositions::MELINT},
    {"MELMAT", &ShellPositions::MELMAT}, {"MELMOD", &ShellPositions::MELMOD},
    {"MELTYP", &ShellPositions::MELTYP}, {"MNPC", &ShellPositions::MNPC},
    {"MPELHI", &ShellPositions::MPELHI}, {"MPEVEC", &ShellPositions::MPEVEC},
    {"MPMNPC", &ShellPositions::MPMNPC}, {"ECC", &ShellPositions::ECC},
    {"ELHIST", &ShellPositions::ELHIST}, {"TCOORD", &ShellPositions::TCOORD},
    {"TCRGEO", &ShellPositions::TCRGEO}, {"TDFLE", &ShellPositions::TDFLE},
    {"TFLE", &ShellPositions::TFLE},     {"TMAPA", &ShellPositions::TMAPA},
    {"TNROT", &ShellPositions::TNROT},   {"TROT", &ShellPositions::TROT},
    {"U", &ShellPositions::U},           {"MATDEP", &ShellPositions::MATDEP},
    {"TMPDEP", &ShellPositions::TMPDEP}, {"TEMPT", &ShellPositions::TEMPT},
    {"TEMPI", &ShellPositions::TEMPI},   {"RELPA", &ShellPositions::RELPA},
    {"MELACT", &ShellPositions::MELACT}, {"THAPA", &ShellPositions::THAPA},
    {"TUSFRA", &ShellPositions::TUSFRA},
}};

// Unlike the arrays, none of these has to exist. iPushDwn may be cleared again after it is read,
// when CHKTMP is missing.
constexpr std::array<ShellNamedPosition, 14> kShellParameters = {{
    {"MXMAPR", &ShellPositions::MXMAPR},     {"MXGEPR", &ShellPositions::MXGEPR},
    {"MXTHPR", &ShellPositions::MXTHPR},     {"MXDPPR", &ShellPositions::MXDPPR},
    {"MXTPEL", &ShellPositions::MXTPEL},     {"MXELRE", &ShellPositions::MXELRE},
    {"MXHAPR", &ShellPositions::MXHAPR},     {"MXUFPR", &ShellPositions::MXUFPR},
    {"NUSFRA", &ShellPositions::NUSFRA},     {"iThinSW", &ShellPositions::iThinSW},
    {"iSoftSW", &ShellPositions::iSoftSW},   {"iPushDwn", &ShellPositions::iPushDwn},
    {"iShootSW", &ShellPositions::iShootSW}, {"iWykod", &ShellPositions::iWykod},
}};

enum class ShellKind { Quad, Triangle };

// The quadrilateral and the triangle keep separate copies.
ShellPositions& shell_positions(ShellKind kind) {
  // The statics outlive the call, so one "**Pointers**" serves all later elements of that shape.
  // Refreshing through QuadSh does nothing for TRISH: each handler needs its own call whenever the
  // arrays move.
  static ShellPositions quad, tri;
  return kind == ShellKind::Quad ? quad : tri;
}

// A parameter that the store does not hold reads 0.
int shell_parameter(const std::int32_t* mstru, std::string_view name) {
  int st = 0;
  const int value = GTSTRU(mstru, name, 0, st);
  return st == 0 ? value : 0;
}

// "**Pointers**": status 0, or the failing lookup's. Positions fetched
// before a failure stay stored; the parameters are then not refreshed.
int shell_look_up(ShellPositions& p, std::int32_t* iw, int lpu) {
  for (const ShellNamedPosition& a : kShellArrays) {
    int st = 0;
    const int pos = ARGTIP(iw, a.name, lpu, st);
    if (st != 0) return st;
    p.*(a.field) = pos;
  }
  // The parameters are read out of the MSTRU array, so its position has to be fetched first.
  const std::int32_t* mstru = iw + (p.MSTRU - 1);
  for (const ShellNamedPosition& q : kShellParameters) p.*(q.field) = shell_parameter(mstru, q.name);
  // A nonzero iWykod makes the workers take their displacements from U_REAL instead of U. This has
  // to follow both loops: the first would overwrite p.U, the second supplies iWykod.
  if (p.iWykod != 0) {
    int st = 0;
    const int pos = ARGTIP(iw, "U_REAL", lpu, st);
    if (st != 0) return st;
    p.U = pos;
  }
  std::string chktmp = "CHKTMP";
  // CHKTMP is optional, so its existence is tested before the lookup; asking for its position
  // directly would turn a missing array into a failing status.
  if (ARXIST(iw, chktmp) != 0) {
    int st = 0;
    const int pos = ARGTIP(iw, "CHKTMP", lpu, st);
    if (st != 0) return st;
    p.CHKTMP = pos;
  } else {
    // Clearing both also wipes what an earlier lookup stored, so chktemp() returns 0.0 and never
    // forms an address from position 0.
    p.CHKTMP = 0;
    p.iPushDwn = 0;
  }
  p.set = true;
  return 0;
}

enum class ShellPhase { Initiate, Stiffness, Update, FinalUpdate, Unknown };

ShellPhase shell_phase(std::string_view instr) {
  if (instruction_is(instr, kInstrInitiate)) return ShellPhase::Initiate;
  if (instruction_is(instr, kInstrCalculateStiffness)) return ShellPhase::Stiffness;
  // Recalling takes the same path as calculating: the stiffness worker runs again, and no kept
  // matrix is fetched here.
  if (instruction_is(instr, kInstrRecallStiffness)) return ShellPhase::Stiffness;
  if (instruction_is(instr, kInstrUpdate)) return ShellPhase::Update;
  if (instruction_is(instr, kInstrFinalUpdate)) return ShellPhase::FinalUpdate;
  return ShellPhase::Unknown;
}

// One element's slices of the stored arrays.
struct ShellElement {
  // The struct owns nothing. It borrows the two views and refers to the stored positions, so it is
  // built anew for each call and must not be kept beyond it.
  std::int32_t* iw;
  double* rw;
  const ShellPositions& p;
  int iel;

  const std::int32_t* ia(int pos) const { return iw + (pos - 1); }
  double* ra(int pos) const { return rw + (pos - 1); }
  // Both pos and i count from 1: with pos 101 and i 3 the word read is iw[102].
  int ival(int pos, int i) const { return iw[pos - 1 + i - 1]; }

  int model() const { return ival(p.MELMOD, iel); }
  int material() const { return ival(p.MELMAT, iel); }
  int activation() const { return ival(p.MELACT, iel); }
  // MPELHI holds the 1-based start of each element's record within ELHIST, so a start of 201 lies
  // 200 words past the array's beginning.
  double* hist() const { return ra(p.ELHIST) + (ival(p.MPELHI, iel) - 1); }
  int nhist() const { return NENTRY(iel, ia(p.MPELHI)); }
  // Fixed-length records, MXTPEL reals per element: with MXTPEL 4, element 3 starts 8 words into
  // TEMPT.
  double* temps() const { return ra(p.TEMPT) + (iel - 1) * p.MXTPEL; }
  double* tempi() const { return ra(p.TEMPI) + (iel - 1) * p.MXTPEL; }
  double* relpa() const { return ra(p.RELPA) + (iel - 1) * p.MXELRE; }
  // Stepped by material number, not by element, so elements of one material share the record. The
  // material number must be at least 1.
  const std::int32_t* matdep() const { return ia(p.MATDEP) + (material() - 1) * p.MXTHPR; }
  double* trot() const { return ra(p.TROT) + 9 * (iel - 1); }
  double* tfle() const { return ra(p.TFLE) + (ival(p.MPEVEC, iel) - 1); }
  // Only TRISH01 is given this slice; the other workers receive the whole MNPC and MPMNPC and find
  // the element's nodes by iel.
  const std::int32_t* nodes() const { return ia(p.MNPC) + (ival(p.MPMNPC, iel) - 1); }
  double* matrec() const { return ra(p.TMAPA) + (material() - 1) * p.MXMAPR; }
  double* georec() const { return ra(p.TCRGEO) + (ival(p.MELGEO, iel) - 1) * p.MXGEPR; }
  // Gives only the first of the element's MXTPEL values. The test for position 0 must come before
  // the read, since ra(0) would point in front of the real view.
  double chktemp() const {
    if (p.iPushDwn != 1 || p.CHKTMP == 0) return 0.0;
    return ra(p.CHKTMP)[(iel - 1) * p.MXTPEL];
  }
  double usrfrac() const { return Sh_UsrFrac(iel, ra(p.TUSFRA), p.MXUFPR, p.NUSFRA); }
};

// Hands the element's result list over to the result tables.
void keep_result_list(const double* list) {
  // The buffer holds one element's list at a time: the next successful final update replaces it,
  // so it has to be read before then. The values are copied because the dispatchers keep their
  // list on the stack.
  std::vector<double>& record = ELRES_BUF();
  record.assign(list, list + kShellResultListLength);
}

// Past initiation a worker of model code 1 reads its record through the
// block starts it holds: a record slot of another length (an element whose
// history was never laid out for it) is refused with the worker's line.
bool history_fits(const ShellElement& e, ShellPhase phase, int length, std::string_view family,
                  int lpu, int& st) {
  // Initiation passes unchecked; its worker receives the record length as an argument instead.
  if (phase == ShellPhase::Initiate || e.nhist() == length) return true;
  std::string worker(family);
  // The digit completes the worker's name: family "QuadSh1" in the update phase gives "QuadSh12",
  // and "TriSh1" in the final update gives "TriSh13".
  worker += phase == ShellPhase::Stiffness ? "1" : phase == ShellPhase::Update ? "2" : "3";
  write_error_in(lpu, worker);
  st = -1;
  return false;
}

void quad_dispatch(const ShellElement& e, ShellPhase phase, int iter, double tdelta, int ishelm,
                   int ishmat, double* ek, double* fe, double* fcorr, int lpu, int& st) {
  const ShellPositions& p = e.p;
  const int code = e.model();
  // Any other model code is passed over with the status still 0, so the caller sees no error.
  if (code != 1 && code != 2) return;
  if (code == 1 && !history_fits(e, phase, kQuadSh1HistoryLength, "QuadSh1", lpu, st)) return;
  const double* disp = e.ra(p.U);
  switch (phase) {
    // The two initiating workers take the same data except that code 1 also gets the check
    // temperature and iShootSW.
    case ShellPhase::Initiate:
      if (code == 1)
        QuadSh10(e.iel, e.ia(p.MNPC), e.ia(p.MPMNPC), e.ia(p.MELMAT), e.ia(p.MELGEO),
                 e.ia(p.MELECC), e.ra(p.ECC), e.ra(p.TCOORD), p.MXMAPR, e.ra(p.TMAPA), p.MXGEPR,
                 e.ra(p.TCRGEO), disp, e.temps(), e.activation(), e.usrfrac(), e.ra(p.THAPA),
                 p.MXHAPR, p.iThinSW, p.iSoftSW, e.ia(p.MATYP), e.ia(p.MGETYP), ishelm, ishmat,
                 e.chktemp(), p.iShootSW, e.hist(), e.nhist(), lpu, st);
      else
        QuadSh20(e.iel, e.ia(p.MNPC), e.ia(p.MPMNPC), e.ia(p.MELMAT), e.ia(p.MELGEO),
                 e.ia(p.MELECC), e.ra(p.ECC), e.ra(p.TCOORD), p.MXMAPR, e.ra(p.TMAPA), p.MXGEPR,
                 e.ra(p.TCRGEO), disp, e.temps(), e.activation(), e.usrfrac(), e.ra(p.THAPA),
                 p.MXHAPR, p.iThinSW, p.iSoftSW, e.ia(p.MATYP), e.ia(p.MGETYP), ishelm, ishmat,
                 e.hist(), e.nhist(), lpu, st);
      break;
    // The conditional picks a function, not a result, so both workers of a pair must keep the same
    // signature. A parameter added to one has to be added to the other.
    case ShellPhase::Stiffness:
      (code == 1 ? QuadSh11 : QuadSh21)(e.iel, ek, fcorr, e.ia(p.MNPC), e.ia(p.MPMNPC), disp, fe,
                                        e.ra(p.TNROT), e.hist(), e.tempi(), iter, e.temps(),
                                        p.MXDPPR, e.matdep(), e.ra(p.TMPDEP), lpu, st);
      break;
    case ShellPhase::Update:
      (code == 1 ? QuadSh12 : QuadSh22)(e.iel, e.ia(p.MNPC), e.ia(p.MPMNPC), disp, fe,
                                        e.ra(p.TNROT), e.hist(), e.temps(), p.MXDPPR,
                                        e.matdep(), e.ra(p.TMPDEP), lpu, st);
      break;
    // The list starts zeroed and is handed over only on status 0; after a failure the shared
    // buffer keeps what it held before.
    case ShellPhase::FinalUpdate: {
      double list[kShellResultListLength] = {};
      (code == 1 ? QuadSh13 : QuadSh23)(e.hist(), list, e.relpa(), tdelta, lpu, st);
      if (st == 0) keep_result_list(list);
      break;
    }
    case ShellPhase::Unknown: break;
  }
}

void tri_dispatch(const ShellElement& e, ShellPhase phase, int iter, double tdelta, int ishelm,
                  int ishmat, double* ek, double* fe, double* fcorr, int lpu, int& st) {
  const ShellPositions& p = e.p;
  const int code = e.model();
  const double* disp = e.ra(p.U);
  if (code == 0) {
    // One worker serves code 0 in three phases, told apart by mode. The final update maps to -1
    // and returns, so code 0 produces no result list.
    const int mode = phase == ShellPhase::Initiate    ? 0
                     : phase == ShellPhase::Stiffness ? 1
                     : phase == ShellPhase::Update    ? 2
                                                      : -1;
    if (mode < 0) return;
    // Element forces go to the element's own slice of TFLE here; fe and fcorr are not used for
    // code 0.
    TRISH01(e.iel, ek, e.tfle(), disp, e.ra(p.TCOORD), e.matrec(), e.georec(), e.nodes(),
            e.hist(), e.trot(), e.nhist(), mode, lpu, st);
    return;
  }
  if (code == 1) {
    if (!history_fits(e, phase, kTriSh1HistoryLength, "TriSh1", lpu, st)) return;
    switch (phase) {
      case ShellPhase::Initiate:
        TriSh10(e.iel, e.ia(p.MNPC), e.ia(p.MPMNPC), e.ia(p.MELMAT), e.ia(p.MELGEO),
                e.ia(p.MELECC), e.ra(p.ECC), e.ra(p.TCOORD), p.MXMAPR, e.ra(p.TMAPA), p.MXGEPR,
                e.ra(p.TCRGEO), e.ia(p.MATYP), e.ia(p.MGETYP), ishelm, ishmat, disp, e.temps(),
                e.activation(), e.usrfrac(), e.ra(p.THAPA), p.MXHAPR, p.iThinSW, p.iSoftSW,
                e.chktemp(), p.iShootSW, e.hist(), e.nhist(), lpu, st);
        break;
      case ShellPhase::Stiffness:
        // Unlike the quadrilateral workers, the stiffness and update workers of code 1 also get
        // the element's nine TROT values.
        TriSh11(e.iel, ek, fcorr, e.ia(p.MNPC), e.ia(p.MPMNPC), disp, fe, e.ra(p.TNROT),
                e.hist(), e.tempi(), iter, e.temps(), p.MXDPPR, e.matdep(), e.ra(p.TMPDEP),
                e.trot(), lpu, st);
        break;
      case ShellPhase::Update:
        TriSh12(e.iel, e.ia(p.MNPC), e.ia(p.MPMNPC), disp, fe, e.ra(p.TNROT), e.hist(),
                e.temps(), p.MXDPPR, e.matdep(), e.ra(p.TMPDEP), e.trot(), lpu, st);
        break;
      case ShellPhase::FinalUpdate: {
        double list[kShellResultListLength] = {};
        TriSh13(e.hist(), list, e.relpa(), tdelta, lpu, st);
        if (st == 0) keep_result_list(list);
        break;
      }
      case ShellPhase::Unknown: break;
    }
    return;
  }
  if (code == 2) {
    switch (phase) {
      case ShellPhase::Initiate:
        TriSh20(e.iel, e.ia(p.MNPC), e.ia(p.MPMNPC), e.ia(p.MELMAT), e.ia(p.MELGEO),
                e.ra(p.TCOORD), p.MXMAPR, e.ra(p.TMAPA), p.MXGEPR, e.ra(p.TCRGEO),
                e.ia(p.MATYP), e.ia(p.MGETYP), ishelm, ishmat, e.hist(), e.nhist(), lpu, st);
        break;
      case ShellPhase::Stiffness:
        // This worker receives no fcorr, so for code 2 the caller's array is left as it was.
        TriSh21(e.iel, ek, e.ia(p.MNPC), e.ia(p.MPMNPC), disp, fe, e.hist(), lpu, st);
        break;
      case ShellPhase::Update:
        TriSh22(e.iel, e.ia(p.MNPC), e.ia(p.MPMNPC), disp, fe, e.hist(), lpu, st);
        break;
      // Code 2 has no final-update worker: the call ends with status 0 and without a result list.
      default: break;
    }
  }
}

void shell_serve(ShellKind kind, std::string_view handler, std::int32_t* iw, double* rw,
                 std::string_view instr, int iel, double* ek, double* fe, double* fcorr, int lpu,
                 int& ierr) {
  ShellPositions& p = shell_positions(kind);
  int st = 0;
  if (instruction_is(instr, kInstrPointers)) {
    st = shell_look_up(p, iw, lpu);
  } else {
    const ShellPhase phase = shell_phase(instr);
    if (phase == ShellPhase::Unknown) {
      // The instruction is only reported. Returning here skips the error line below and leaves
      // ierr unchanged.
      report_unknown_instruction(instr, lpu);
      return;
    }
    if (!p.set) {
      // No "**Pointers**" has told where the arrays are.
      st = -1;
    } else {
      // ITER and TDELTA are read on every call, not kept with the positions, so the workers get
      // the values of the moment without a new "**Pointers**".
      const std::int32_t* mstru = iw + (p.MSTRU - 1);
      int pst = 0;
      const int iter = shell_parameter(mstru, "ITER");
      const double tdelta = GTTSTR(mstru, "TDELTA", 0, pst);
      int ishelm = 0, ishmat = 0;
      const ShellElement e{iw, rw, p, iel};
      // Only the initiating workers of codes 1 and 2 use these two switches; in the other cases
      // they stay 0 and are not looked up.
      if (phase == ShellPhase::Initiate && (e.model() == 1 || e.model() == 2)) {
        ishelm = shell_parameter(mstru, "iShElm");
        ishmat = shell_parameter(mstru, "iShMAt");
      }
      if (kind == ShellKind::Quad)
        quad_dispatch(e, phase, iter, pst == 0 ? tdelta : 0.0, ishelm, ishmat, ek, fe, fcorr,
                      lpu, st);
      else
        tri_dispatch(e, phase, iter, pst == 0 ? tdelta : 0.0, ishelm, ishmat, ek, fe, fcorr,
                     lpu, st);
    }
  }
  // Lookup, missing positions and worker failures all end here. Whatever the value of st, ierr
  // drops by exactly one, so it counts failing calls and does not carry the worker's status.
  if (st != 0) {
    std::string line = "*** ERROR IN ROUTINE ";
    line += handler;
    line += " ***";
    unit_write_line(lpu, line);
    ierr -= 1;
  }
}

}  // namespace

double Sh_UsrFrac(int iel, const double* tusfra, int mxufpr, int nusfra) {
  double value = -1.0;
  // Zero records or a zero record length means there is nothing to scan, and tusfra is not
  // touched.
  if (mxufpr * nusfra == 0) return value;
  for (int r = 0; r < nusfra; ++r) {
    auto rec = v1(tusfra + r * mxufpr);
    // Numbers and kinds are stored as reals, so they are rounded before being compared.
    if (nint(rec(2)) != 10) continue;
    const int n = nint(rec(1));
    bool names = false;
    if (n >= 0) {
      names = n == iel;
    } else {
      // With word 1 equal to -2, k runs over words 4 and 5. The bound mxufpr stops a larger count
      // from reading into the next record.
      for (int k = 4; k <= 3 - n && k <= mxufpr; ++k)
        if (nint(rec(k)) == iel) names = true;
    }
    // The scan goes on after a match, so a later record overrides an earlier one.
    if (names) value = rec(3);
  }
  return value;
}

void QuadSh(std::int32_t* iw, double* rw, std::string_view instr, int iel, double* ek, double* fe,
            double* fcorr, int lpu, int& ierr) {
  shell_serve(ShellKind::Quad, "QuadSh", iw, rw, instr, iel, ek, fe, fcorr, lpu, ierr);
}

void TRISH(std::int32_t* iw, double* rw, std::string_view instr, int iel, double* ek, double* fe,
           double* fcorr, int lpu, int& ierr) {
  shell_serve(ShellKind::Triangle, "TRISH", iw, rw, instr, iel, ek, fe, fcorr, lpu, ierr);
}

}  // namespace zanto
