// The option check before a step, the set-up of each equilibrium iteration
// and the assembly of the tangent stiffness (see iteration_setup.h).
#include "analysis/nonlinear/iteration_setup.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "analysis/nonlinear/element_value_checks.h"
#include "base/error_reporter.h"
#include "base/process_records.h"
#include "data/named_array_copy.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "data/work_array_lookups.h"
#include "data/work_array_store.h"
#include "elements/beam/classic/classic_beam_driver.h"
#include "elements/element_drivers.h"
#include "elements/element_instructions.h"
#include "elements/element_types.h"
#include "elements/shells/classic_shells.h"
#include "elements/springs/classic_springs.h"
#include "elements/springs/general_matrix_element.h"
#include "linalg/solver_interface.h"
#include "loads/load_combination_services.h"
#include "numerics/dense_primitives.h"
#include "numerics/number_utilities.h"
#include "platform/edit.h"
#include "platform/units.h"
#include "soil/spud_can.h"

namespace zanto {

namespace {

// The print unit of the phases that take none.
int print_unit() { return unitcm().LPU > 0 ? unitcm().LPU : kUnitPrint; }

using Arrays = WorkArrayLookups;

// The smallest element matrix scratch: a two-node element of 12 dofs.
constexpr int kLeastElementMatrix = 144;

// Whether the external element number ext stands in word 1 of one of the
// event-list entries first..last.
bool named_in_events(const std::int32_t* mevent, int first, int last, std::int32_t ext) {
  if (mevent == nullptr) return false;
  for (int k = first; k <= last; ++k) {
    if (mevent[3 * (k - 1)] == ext) return true;
  }
  return false;
}

}  // namespace

void CHKOPT(std::int32_t* /*iwa*/, int lpu, int& ierr) {
  if (swtcom().ITMAX == 0 || sizcom().NEL70 <= 0) return;
  unit_write_line(lpu, "*** ERROR IN CHKOPT ***");
  unit_write_line(lpu, "   Iterations is not available together with ");
  unit_write_line(lpu, "   the following element type :");
  unit_write_line(lpu, "");
  unit_write_line(lpu, "    - SUPER element (substructure technique)");
  ierr = -1;
}

void ItrCtr(std::int32_t* iwa, double* rwa, int iter, int lpu, int& ierr) {
  if (iter != 1) return;
  const auto fail = [&] {
    write_error_in(lpu, "ItrCtr");
    ierr -= 1;
  };
  Arrays a{iwa, rwa, lpu};
  const std::int32_t* mstru = a.ints("MSTRU");
  if (a.st != 0) return fail();
  int st = 0;
  const int npdof = GTSTRU(mstru, "NPDOF", lpu, st);
  const int nceq = GTSTRU(mstru, "NCEQ", lpu, st);
  if (st != 0) return fail();
  if (npdof < 1) return;
  std::int32_t pos = 0;
  ARBOOK(iwa, "TSCRA", pos, npdof, "SKIP", "RE", lpu, a.st);
  if (a.st != 0) return fail();
  double* zeros = rwa + (pos - 1);
  SETRVA(zeros, npdof, 1, 0.0);
  double* ttcc = a.reals("TTCC");
  const std::int32_t* mpmceq = a.ints("MPMCEQ");
  const std::int32_t* mmceq = a.ints("MMCEQ");
  const std::int32_t* mpdofs = a.ints("MPDOFS");
  if (a.st != 0) return fail();
  int pst = 0;
  PDICEQ(zeros, ttcc, nceq, npdof, mpmceq, mmceq, mpdofs, 1, lpu, pst);
  if (pst != 0) {
    unit_write_line(lpu, "*** ERROR IN ITRCTR AT LABEL " + edit_i(901, 3));
    unit_write_line(lpu, "   Error return from PDICEQ");
    ierr = -1;
  }
  std::int32_t rst = 0;
  ARFREE(iwa, "TSCRA", "NOCLEAN", lpu, rst);
  if (rst != 0) fail();
}

void STIFMA(std::int32_t* iwa, double* rwa, int iter, int first_event, int last_event,
            int& ierr) {
  const int lpu = print_unit();
  Arrays a{iwa, rwa, lpu};
  bool elk_booked = false, tscra_booked = false;
  // Scratch arrays are released on every way out, without clearing.
  const auto release = [&] {
    std::int32_t rst = 0;
    if (tscra_booked) ARFREE(iwa, "TSCRA", "NOCLEAN", lpu, rst);
    if (elk_booked) ARFREE(iwa, "ELK", "NOCLEAN", lpu, rst);
    tscra_booked = elk_booked = false;
    return rst;
  };
  const auto fail = [&] {
    release();
    ierr = 1;
  };

  // 1. Parameters, the element-matrix scratch, TK and SKIE cleared.
  const std::int32_t* mstru = a.ints("MSTRU");
  if (a.st != 0) return fail();
  int st = 0;
  const int npdof = GTSTRU(mstru, "NPDOF", lpu, st);
  const int mxwelk = GTSTRU(mstru, "MXWELK", lpu, st);
  const int ichk = GTSTRU(mstru, "iChkRott", lpu, st);
  const int nel = GTSTRU(mstru, "NEL", lpu, st);
  const int nmmceq = GTSTRU(mstru, "NMMCEQ", lpu, st);
  const int nceq = GTSTRU(mstru, "NCEQ", lpu, st);
  const int nshell = GTSTRU(mstru, "NSHELL", lpu, st);
  // The current step (set at the step's set-up; "LSTSTO" of MSTRU names the
  // last step stored and is still 0 at the first step of a new run).
  const int lststo = nshell > 0 ? stpcom().LSTSTO : 0;
  if (st != 0) return fail();
  const int elk_len = std::max(mxwelk, kLeastElementMatrix);
  std::int32_t pos = 0;
  ARBOOK(iwa, "ELK", pos, elk_len, "SCRA", "RE", lpu, a.st);
  if (a.st != 0) return fail();
  elk_booked = true;

  // 2. The constraint copy TSCRA: NPDOF leading words, then TTCC. A model
  //    with shell joints takes half of the free space in its first stored
  //    step for the joint elements' local models.
  int tscra_len = nmmceq + npdof;
  if (lststo == 1 && nshell > 0 && sizcom().IRSTRT == 0) {
    const std::int32_t free_words = DMSINF(iwa, 5) - DMSINF(iwa, 4) + 1;
    tscra_len = std::max(tscra_len, free_words / 4);
  }
  ARBOOK(iwa, "TSCRA", pos, std::max(tscra_len, 1), "SKIP", "RE", lpu, a.st);
  if (a.st != 0) return fail();
  tscra_booked = true;
  {
    double* tk = a.reals("TK");
    const std::int32_t ntk = a.size("TK");
    double* tscra = a.reals("TSCRA");
    const double* ttcc = nmmceq > 0 ? a.reals("TTCC") : nullptr;
    if (a.st != 0) return fail();
    SETRVA(tk, ntk, 1, 0.0);
    for (int k = 0; k < nmmceq; ++k) tscra[npdof + k] = ttcc[k];
    if (npdof > 0) {
      double* skie = a.reals("SKIE");
      const std::int32_t nskie = a.size("SKIE");
      const std::int32_t* mpmceq = a.ints("MPMCEQ");
      const std::int32_t* mmceq = a.ints("MMCEQ");
      const std::int32_t* mpdofs = a.ints("MPDOFS");
      if (a.st != 0) return fail();
      SETRVA(skie, nskie, 1, 0.0);
      // Each prescribed dof gets the unit value in the copy: the assembly
      // then subtracts its whole stiffness column from SKIE, and SKIE times
      // the prescribed increments is their load on the free equations.
      SETRVA(tscra, npdof, 1, 1.0);
      int pst = 0;
      PDICEQ(tscra, tscra + npdof, nceq, npdof, mpmceq, mmceq, mpdofs, 1, lpu, pst);
      if (pst != 0) return fail();
    }
  }

  // 3-7. Every active element of the element classes.
  const std::string calc_instr = element_instruction(kInstrCalculateStiffness);
  const std::string recall_instr = element_instruction(kInstrRecallStiffness);
  std::int32_t unit = lpu;
  // Positions of the arrays the loop reads; taken again after an element
  // routine that may book (all but the classic beam and the do-nothing
  // routine) when the store's generation shows that arrays have moved.
  struct Loop {
    const std::int32_t *meltyp, *melpas, *melact, *melex, *melmod, *mevent;
    const std::int32_t *mpar, *madof, *meqn, *mpmnpc, *mnpc, *mpmceq, *mmceq;
    std::int32_t* msol;
    double *elk, *tscra, *tk, *skie;
    std::int32_t room;
    std::uint64_t generation;
  } p{};
  const auto refresh = [&] {
    p.meltyp = a.ints("MELTYP");
    p.melpas = a.ints("MELPAS");
    p.melact = a.ints("MELACT");
    p.melex = a.ints("MELEX");
    p.melmod = a.ints("MELMOD");
    p.mevent = first_event > 0 ? a.ints("MEVENT") : nullptr;
    p.mpar = a.ints("MPAR");
    p.madof = a.ints("MADOF");
    p.meqn = a.ints("MEQN");
    p.mpmnpc = a.ints("MPMNPC");
    p.mnpc = a.ints("MNPC");
    p.mpmceq = a.ints("MPMCEQ");
    p.mmceq = a.ints("MMCEQ");
    p.msol = a.ints("MSOL");
    p.elk = a.reals("ELK");
    p.room = a.size("ELK");
    p.tscra = a.reals("TSCRA");
    p.tk = a.reals("TK");
    p.skie = npdof > 0 ? a.reals("SKIE") : nullptr;
    p.generation = store_generation();
    return a.st == 0;
  };
  if (!refresh()) return fail();
  for (int iel = 1; iel <= nel; ++iel) {
    const int type = p.meltyp[iel - 1];
    if (XELCLS(type) == 0 || p.melpas[iel - 1] >= 1 || p.melact[iel - 1] != 0) continue;
    const std::int32_t ext = p.melex[iel - 1];
    const bool calc =
        first_event == 0 || named_in_events(p.mevent, first_event, last_event, ext);
    const int model = p.melmod[iel - 1];
    double* elk = p.elk;
    const std::string& instr = calc ? calc_instr : recall_instr;
    const int icalc = calc ? 1 : 0;
    int ndof = 0, est = 0;
    bool may_book = true;
    if (model >= 1) {
      X_Stiffness(iwa, rwa, iel, type, elk, ndof, swtcom().ITMAX, model, instr, iter, lpu, est);
    } else {
      int w2 = 0;
      double w3 = 0.0;
      switch (classic_routine(type)) {
        case ClassicRoutine::EL01ST:
          EL01ST(iwa, rwa, iel, iter, icalc, ndof, elk, est);
          may_book = false;
          break;
        case ClassicRoutine::EL02ST: EL02ST(iwa, rwa, iel, iter, icalc, ndof, elk, est); break;
        case ClassicRoutine::EL04ST: EL04ST(iwa, rwa, iel, iter, icalc, ndof, elk, est); break;
        case ClassicRoutine::EL05ST: EL05ST(iwa, rwa, iel, iter, icalc, ndof, elk, est); break;
        case ClassicRoutine::EL03ST: {
          const ModelSizes& z = sizcom();
          const std::int32_t tlen = a.size("TSCRA");
          if (a.st != 0) return fail();
          double* space = p.tscra + npdof + nmmceq;
          const int space_len = std::max(0, tlen - npdof - nmmceq);
          std::int32_t* ispace = iwa + 2 * (space - rwa);
          int work = 0;
          EL03ST(iel, nshell, z.NNP, nel, a.ints("MSHPAR"), a.ints("MNPC"), a.ints("MPMNPC"),
                 a.reals("TCOORD"), a.reals("BRDATA"), a.ints("MPBRDA"), a.ints("MBRGRP"),
                 a.reals("SHEDAT"), a.ints("MCHELM"), a.reals("ESKEL"), a.ints("MPESEL"),
                 z.NTOTBR, ispace, space, space, space_len, lststo, z.IRSTRT, work,
                 unitcm().LUNSTF, elk, ndof, lpu, est);
          break;
        }
        case ClassicRoutine::SPUCEL: {
          int it = iter;  // the spud can's stiffness needs the iteration counter
          SPUCEL(iwa, rwa, instr, iel, ndof, it, w3, elk, lpu, est);
          break;
        }
        case ClassicRoutine::PLATE:
          w2 = iter;  // the temperature load changes the forces at iteration 0 only
          PLATE(iwa, rwa, instr, iel, ndof, w2, w3, elk, lpu, est);
          break;
        case ClassicRoutine::GEMAEL:
          GEMAEL(iwa, rwa, instr, iel, iter, ndof, elk, nullptr, lpu, est);
          break;
        case ClassicRoutine::ELNULL:
          // Shells of the classic route add nothing and are not assembled.
          ELNULL(iwa, rwa, instr, iel, nullptr, nullptr, nullptr, nullptr, lpu, est);
          continue;
        case ClassicRoutine::None:
          unit_write_line(lpu, Edit("*** Illegal Element type:").i(type, 6).str());
          unit_write_line(lpu, Edit(" Element Number : ").i(ext, 8).str());
          return fail();
      }
    }
    if (est != 0) return fail();
    if (may_book && p.generation != store_generation() && !refresh()) return fail();
    if (ndof < 0 || static_cast<long long>(ndof) * ndof > p.room) {
      write_error_in(lpu, "STIFMA");
      unit_write_line(lpu, Edit(" Element Number : ").i(ext, 8).str());
      return fail();
    }
    // A matrix entry that is not a finite number cannot be solved for: the
    // assembly stops at the element that holds it, before the solver.
    if (!element_stiffness_finite(p.elk, ndof, ext, "STIFMA", lpu)) return fail();
    if (ichk == 1) {
      int rst = 0;
      Rotten_DP_Arr(p.elk, ndof * ndof, &unit, rst);
      if (rst != 0) return fail();
    }
    std::int32_t ast = 0;
    MADDEM(stpcom().ISOLVR, p.elk, p.tscra + npdof, p.mpar, p.madof, p.meqn, p.mpmnpc, p.mnpc,
           p.mpmceq, p.mmceq, p.msol, iel, ndof, lpu, npdof, p.tk, p.skie, ast);
    if (ast != 0) return fail();
  }

  // 8. The scratch arrays go without clearing.
  if (release() != 0) ierr = 1;
}

}  // namespace zanto
