// The option check before a step, the set-up of each equilibrium iteration
// and the assembly of the tangent stiffness (see iteration_setup.h).
#include "analysis/nonlinear/iteration_setup.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/nonlinear/element_value_checks.h"
#include "base/error_reporter.h"
#include "base/process_records.h"
#include "base/step_state.h"
#include "data/named_array_copy.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "data/work_array_lookups.h"
#include "data/work_array_store.h"
#include "elements/beam/classic/classic_beam_driver.h"
#include "elements/beam/classic/section_plasticity.h"
#include "elements/element_drivers.h"
#include "elements/element_instructions.h"
#include "elements/element_types.h"
#include "elements/shells/classic_shells.h"
#include "elements/springs/classic_springs.h"
#include "elements/springs/general_matrix_element.h"
#include "linalg/solver_interface.h"
#include "loads/hydro/floating_body_loads.h"
#include "loads/load_combination_services.h"
#include "numerics/dense_primitives.h"
#include "numerics/number_utilities.h"
#include "numerics/value_checks.h"
#include "platform/edit.h"
#include "platform/threads.h"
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

// Words of a classic beam's matrix (12 x 12), and of the entries of its
// upper triangle.
constexpr int kBeamMatrix = 144;
constexpr int kPackedBeam = 78;
// Classic beams per task of a run computed on the worker threads, and at
// most per run (the matrices of a run are kept until its assembly).
constexpr int kBeamsPerTask = 16;
constexpr std::size_t kMostBeamsPerRun = 2048;
// The beam this many places ahead has its places in the matrix storage
// requested while a beam is added.
constexpr std::size_t kPrefetchAhead = 3;
// The element that the section evaluations name, before an element names
// one.
constexpr int kNoElementNamed = INT_MIN;

// The element matrices of a run of consecutive classic beams, computed on
// the worker threads and assembled afterwards in element order. Each entry
// holds what the element routine left: its matrix, its dof count and status,
// the text it wrote and the element its section evaluations named last.
struct BeamRun {
  std::vector<int> iel, icalc, ndof, status, named;
  std::vector<int> negative;  // negative pivots of its condensed midspan node
  std::vector<char> finite;  // the matrix has finite entries only
  std::vector<char> on_list;              // added from its position list:
  std::vector<SprListedElement> listed;  // where to,
  std::vector<double> packed;            // what (kPackedBeam words a beam)
  std::vector<double> k;
  std::vector<UnitTextCapture> text;

  // Room for n beams. The buffers never shrink: a run's entries are all
  // written before they are read, and room kept from a longer run is not
  // cleared again.
  void resize(std::size_t n) {
    const auto at_least = [n](auto& v, std::size_t words) {
      if (v.size() < words) v.resize(words);
    };
    iel.resize(n);
    at_least(icalc, n);
    at_least(ndof, n);
    at_least(status, n);
    at_least(named, n);
    at_least(negative, n);
    at_least(finite, n);
    at_least(on_list, n);
    at_least(listed, n);
    at_least(packed, n * kPackedBeam);
    at_least(k, n * kBeamMatrix);
    at_least(text, n);
  }
  // Element j of the run on the calling thread, whose evaluations carry the
  // dent factor given.
  void compute(std::int32_t* iwa, double* rwa, int iter, std::size_t j, double dent_factor) {
    EL01PL_set_carry({kNoElementNamed, dent_factor});
    text[j].texts.clear();
    UnitTextCapture* had = unit_capture_text(&text[j]);
    status[j] = 0;
    EL01ST(iwa, rwa, iel[j], iter, icalc[j], ndof[j], k.data() + j * kBeamMatrix, status[j]);
    negative[j] = classic_beam_scratch().negative_pivots;
    unit_capture_text(had);
    named[j] = EL01PL_carry().element;
    const bool square = ndof[j] >= 0 && ndof[j] * ndof[j] <= kBeamMatrix;
    finite[j] = status[j] == 0 && square &&
                first_non_finite(k.data() + j * kBeamMatrix, ndof[j] * ndof[j]) == 0;
  }
};

BeamRun& beam_run() {
  static BeamRun r;
  return r;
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
  // Negative pivots eliminated inside the assembled elements.
  int internal_negative = 0;
  step_iteration_state().internal_negative_pivots = 0;
  // TK is cleared before the first element is assembled into it: by the
  // workers of the first run of classic beams, in slices, or on this thread
  // (also on every way out). tk_where is TK while it waits for its clearing.
  double* tk_where = nullptr;
  std::int32_t ntk = 0;
  const auto clear_tk = [&] {
    if (tk_where != nullptr) SETRVA(tk_where, ntk, 1, 0.0);
    tk_where = nullptr;
  };
  // Scratch arrays are released on every way out, without clearing.
  const auto release = [&] {
    clear_tk();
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
    ntk = a.size("TK");
    double* tscra = a.reals("TSCRA");
    const double* ttcc = nmmceq > 0 ? a.reals("TTCC") : nullptr;
    if (a.st != 0) return fail();
    tk_where = tk;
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
    const std::int32_t *meltyp, *melpas, *melact, *melex, *melmod, *mevent, *mmfail, *mfract;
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
    p.mmfail = optional_int_array(iwa, "MMFAIL");
    p.mfract = optional_int_array(iwa, "MFRACT");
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
    if (tk_where != nullptr) tk_where = p.tk;
    return a.st == 0;
  };
  if (!refresh()) return fail();
  const auto skipped = [&](int iel) {
    return XELCLS(p.meltyp[iel - 1]) == 0 || p.melpas[iel - 1] >= 1 || p.melact[iel - 1] != 0;
  };
  const auto calculated = [&](int iel) {
    return first_event == 0 ||
           named_in_events(p.mevent, first_event, last_event, p.melex[iel - 1]);
  };
  const auto classic_beam = [&](int iel) {
    return p.melmod[iel - 1] < 1 && classic_routine(p.meltyp[iel - 1]) == ClassicRoutine::EL01ST;
  };
  // A classic beam whose stiffness evaluates its sections: one with plastic
  // hinges (failure codes 1 to 7) whose matrix is calculated and that is not
  // removed. The failure codes come from the model's arrays (found again
  // with the others); without them every beam counts as one.
  const auto evaluates_sections = [&](int iel) {
    if (p.mmfail == nullptr || p.mfract == nullptr) return true;
    const int c = std::abs(p.mmfail[iel - 1]);
    return c >= 1 && c <= 7 && p.mfract[iel - 1] <= 0 && calculated(iel);
  };
  // A beam that may run on a worker thread: the section evaluations carry
  // the dent factor from call to call until it is fixed, so beams that
  // evaluate sections run on this thread, in element order, until then.
  const auto on_workers = [&](int iel) {
    return classic_beam(iel) && (EL01PL_dent_factor_fixed() || !evaluates_sections(iel));
  };
  // The element matrix of a classic beam, its checks and its assembly.
  // (k: the matrix, in ELK or in a run's buffer; finite: its entries are
  // known to be finite numbers.)
  const auto check = [&](int iel, int ndof, const double* k, bool finite) {
    const std::int32_t ext = p.melex[iel - 1];
    if (ndof < 0 || static_cast<long long>(ndof) * ndof > p.room) {
      write_error_in(lpu, "STIFMA");
      unit_write_line(lpu, Edit(" Element Number : ").i(ext, 8).str());
      return false;
    }
    if (!finite && !element_stiffness_finite(k, ndof, ext, "STIFMA", lpu)) return false;
    if (ichk == 1) {
      int rst = 0;
      Rotten_DP_Arr(k, ndof * ndof, &unit, rst);
      if (rst != 0) return false;
    }
    return true;
  };
  const auto add = [&](int iel, int ndof, const double* k) {
    std::int32_t ast = 0;
    MADDEM(stpcom().ISOLVR, k, p.tscra + npdof, p.mpar, p.madof, p.meqn, p.mpmnpc, p.mnpc,
           p.mpmceq, p.mmceq, p.msol, iel, ndof, lpu, npdof, p.tk, p.skie, ast);
    return ast == 0;
  };
  const auto assemble = [&](int iel, int ndof, const double* k, bool finite) {
    return check(iel, ndof, k, finite) && add(iel, ndof, k);
  };
  const bool threads = thread_count() > 1 && p.room >= kBeamMatrix;
  for (int iel = 1; iel <= nel; ++iel) {
    if (skipped(iel)) continue;
    // A run of classic beams (the elements between them skipped) on the
    // worker threads: every beam writes only its own records and its
    // matrix; the assembly, and the text each wrote, follow in element
    // order. The first beam runs on this thread: it finds the
    // arrays that the others then read. After a failing beam the loop ends
    // there, as without threads (later beams of the run may have been
    // computed by then; the run ends with the failure).
    if (threads && on_workers(iel)) {
      BeamRun& run = beam_run();
      run.iel.clear();
      int next = iel;
      for (; next <= nel && run.iel.size() < kMostBeamsPerRun; ++next) {
        if (skipped(next)) continue;
        if (!on_workers(next)) break;
        run.iel.push_back(next);
      }
      const std::size_t n = run.iel.size();
      run.resize(n);
      for (std::size_t j = 0; j < n; ++j) run.icalc[j] = calculated(run.iel[j]) ? 1 : 0;
      const int tasks = static_cast<int>((n - 1 + kBeamsPerTask - 1) / kBeamsPerTask);
      // TK still to be cleared: the first tasks each clear a slice of it
      // before their beams, and the beams are taken (assembled) once all
      // slices are clear.
      const int slices = tk_where != nullptr ? std::min(tasks, thread_count()) : 0;
      if (slices == 0) clear_tk();
      std::atomic<int> cleared{0};
      double* const tk_slices = tk_where;
      const auto clear_slice = [&](int t) {
        const std::int64_t from = std::int64_t(ntk) * t / slices;
        const std::int64_t to = std::int64_t(ntk) * (t + 1) / slices;
        std::fill(tk_slices + from, tk_slices + to, 0.0);
        cleared.fetch_add(1, std::memory_order_release);
      };
      const SectionEvaluationCarry own = EL01PL_carry();
      // Each beam is computed, and found to be one whose matrix goes to its
      // listed places or not, where it is computed: the assembly in
      // element order then only adds.
      const std::int32_t isolvr = stpcom().ISOLVR;
      const auto compute = [&](std::size_t j, double dent_factor) {
        run.compute(iwa, rwa, iter, j, dent_factor);
        run.on_list[j] = run.status[j] == 0 &&
                         assembly_listed(isolvr, p.msol, p.mpar, p.madof, p.meqn, p.mpmnpc,
                                         p.mnpc, run.iel[j], run.ndof[j], npdof, run.listed[j]) &&
                         run.listed[j].count <= kPackedBeam;
        // The entries to add, packed while the matrix is at hand: the
        // assembly then reads fewer words that another thread wrote.
        if (run.on_list[j])
          assembly_pack(run.listed[j], run.k.data() + j * kBeamMatrix,
                        run.packed.data() + j * kPackedBeam);
      };
      compute(0, own.dent_factor);
      EL01PL_set_carry(own);
      // ELK is left holding the matrix of the run's last element, or of its
      // failing one, as on one thread.
      const auto keep = [&](std::size_t j) {
        const double* k = run.k.data() + j * kBeamMatrix;
        std::copy(k, k + kBeamMatrix, p.elk);
      };
      // Beam j's text, checks and assembly (which writes nothing that the
      // element routine reads).
      std::size_t failing = n;
      std::size_t taken = 0;  // beams taken so far
      const auto take_beam = [&](std::size_t j) {
        if (run.named[j] != kNoElementNamed) EL01PL_set_element(run.named[j]);
        unit_replay_text(run.text[j]);
        const double* k = run.k.data() + j * kBeamMatrix;
        if (run.status[j] != 0 || !check(run.iel[j], run.ndof[j], k, run.finite[j])) {
          failing = j;
          return false;
        }
        if (run.on_list[j]) {
          // (The places of a beam a few ahead in the same block of the
          // workers, computed by now, are requested meanwhile.)
          const std::size_t ahead = j + kPrefetchAhead;
          if (j >= 1 && ahead < n && (ahead - 1) / kBeamsPerTask == (j - 1) / kBeamsPerTask &&
              run.on_list[ahead]) {
            assembly_prefetch_listed(p.msol, p.tk, run.listed[ahead]);
            const double* v = run.packed.data() + ahead * kPackedBeam;
            for (int w = 0; w < kPackedBeam; w += 8) __builtin_prefetch(v + w);
          }
          assembly_add_packed(p.msol, p.tk, run.listed[j], run.packed.data() + j * kPackedBeam);
          internal_negative += run.negative[j];
          return true;
        }
        if (!add(run.iel[j], run.ndof[j], k)) {
          failing = j;
          return false;
        }
        internal_negative += run.negative[j];
        return true;
      };
      // The beams up to j taken in order, unless TK is not yet clear.
      const auto take = [&](std::size_t j) {
        if (tk_where != nullptr) {
          if (cleared.load(std::memory_order_acquire) < slices) return true;
          tk_where = nullptr;
        }
        for (; taken <= j; ++taken)
          if (!take_beam(taken)) return false;
        return true;
      };
      // The first beam is assembled while the others are computed, and each
      // block of them as soon as it is computed, in element order.
      if (take(0) && n > 1) {
        const auto block = [n](int t, std::size_t& from, std::size_t& to) {
          from = 1 + std::size_t(t) * kBeamsPerTask;
          to = std::min(n, from + kBeamsPerTask);
        };
        parallel_tasks_in_order(
            tasks,
            [&](int t) {
              // (The calling thread's evaluations keep their carry.)
              if (t < slices) clear_slice(t);
              const SectionEvaluationCarry had = EL01PL_carry();
              std::size_t from = 0, to = 0;
              block(t, from, to);
              for (std::size_t j = from; j < to; ++j)
                compute(j, own.dent_factor);
              EL01PL_set_carry(had);
            },
            [&](int t) {
              std::size_t from = 0, to = 0;
              block(t, from, to);
              for (std::size_t j = from; j < to; ++j)
                if (!take(j)) return false;
              return true;
            },
            // (The assembly in element order is long: it follows the beams
            // as they are computed.)
            TaskOrder::kInTaskOrder);
      }
      // (Every task has run unless a beam failed, which was taken after
      // TK was clear.)
      if (failing == n) {
        tk_where = nullptr;
        take(n - 1);
      }
      if (failing < n) {
        keep(failing);
        return fail();
      }
      keep(n - 1);
      iel = next - 1;
      continue;
    }
    clear_tk();
    const int type = p.meltyp[iel - 1];
    const std::int32_t ext = p.melex[iel - 1];
    const bool calc = calculated(iel);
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
          if (est == 0) internal_negative += classic_beam_scratch().negative_pivots;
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
    // A matrix entry that is not a finite number cannot be solved for: the
    // assembly stops at the element that holds it, before the solver.
    if (!assemble(iel, ndof, p.elk, false)) return fail();
  }

  // The springs of the floating bodies that the structure carries, on the
  // rows and columns of their nodes.
  for (int iel = 1; iel <= nel; ++iel) {
    if (p.meltyp[iel - 1] != kElemFloatingBody || p.melpas[iel - 1] >= 1) continue;
    std::array<double, 36> k6{};
    if (!Hyd_Body_Spring(iwa, rwa, iel, k6.data())) continue;
    clear_tk();
    if (!assemble(iel, 6, k6.data(), false)) return fail();
  }

  step_iteration_state().internal_negative_pivots = internal_negative;

  // 8. The scratch arrays go without clearing.
  if (release() != 0) ierr = 1;
}

}  // namespace zanto
