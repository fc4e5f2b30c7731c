// Element force update of a pass of a load step (STRNEW): brings the state
// of the elements in line with the forces just computed and records the
// events of the pass: tubular-joint interaction, sleeping elements,
// fractures, the end of a ship impact, the element status updates, buckling,
// local buckling and the cyclic material parameters.
#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/nonlinear/beam_state_checks.h"
#include "analysis/nonlinear/classic_beam_hinge_update.h"
#include "analysis/nonlinear/fracture_checks.h"
#include "analysis/nonlinear/increment_updates.h"
#include "analysis/nonlinear/ship_impact_termination.h"
#include "analysis/nonlinear/spring_state_update.h"
#include "analysis/nonlinear/tubular_joint_interaction.h"
#include "analysis/nonlinear/work_array_lookup.h"
#include "base/process_records.h"
#include "base/step_state.h"
#include "data/event_list.h"
#include "data/named_parameters.h"
#include "elements/beam/classic/section_plasticity.h"
#include "elements/element_instructions.h"
#include "elements/element_types.h"
#include "elements/shells/classic_shells.h"
#include "elements/springs/spring_curve_forces.h"
#include "platform/edit.h"
#include "platform/threads.h"
#include "platform/units.h"
#include "soil/spud_can.h"

namespace zanto {

namespace {

using Index = std::ptrdiff_t;

constexpr std::string_view kInstrUpdateStatus = "**Update status**";
// Event of a spud can that plastifies: position and code.
constexpr int kSpudcan = 7;
constexpr int kElementForceUpdateEventHinge = 1;
// Events per element that the list may hold after the element loop.
constexpr int kEventsPerElement = 4;

int status_of(int st) { return std::abs(st); }

// The named parameters read here; a failed lookup gives its status.
struct Parameters {
  std::int32_t* mstru;
  int lpu;
  int& ierr;
  int get(std::string_view name) {
    int err = 0;
    const int v = GTSTRU(mstru, name, lpu, err);
    if (err != 0 && ierr == 0) ierr = status_of(err);
    return v;
  }
  double real(std::string_view name) {
    int err = 0;
    const double v = GTTSTR(mstru, name, lpu, err);
    if (err != 0 && ierr == 0) ierr = status_of(err);
    return v;
  }
  void put_real(std::string_view name, double v) {
    int err = 0;
    PTTSTR(mstru, name, v, lpu, err);
    if (err != 0 && ierr == 0) ierr = status_of(err);
  }
};

// Step 2: the tubular-joint interaction.
void joint_interaction(const WorkArrays& a, int lpu, int& ierr) {
  const ModelSizes& z = sizcom();
  const int mxmapr = maxcom().MXMAPR;
  const std::int32_t *mjntda = a.ints("MJNTDA"), *mpjim = a.ints("MPJIM"),
                     *mpdiv = a.ints("MPDIV"), *melmat = a.ints("MELMAT"),
                     *matyp = a.ints("MATYP"), *meltyp = a.ints("MELTYP"),
                     *mnelnp = a.ints("MNELNP"), *melnp = a.ints("MELNP");
  std::int32_t* mfract = a.ints("MFRACT");
  double *tjim = a.reals("TJIM"), *tdiv = a.reals("TDIV"), *trc = a.reals("TRC"),
         *tmapa = a.reals("TMAPA");
  const double* ul = a.reals("UL");
  int st = 0;
  Jim_Check(z.NJOINT, mjntda, mpjim, tjim, mpdiv, tdiv, trc, melmat, mxmapr, tmapa, matyp,
            meltyp, z.MXELNP, mnelnp, melnp, ul, mfract, lpu, st);
  if (st == 0)
    Jim_Update(z.NJOINT, mjntda, mpdiv, tdiv, trc, melmat, mxmapr, tmapa, matyp, meltyp,
               z.MXELNP, mnelnp, melnp, mfract, lpu, st);
  if (st != 0) ierr = status_of(st);
}

// Step 9: the energy test of the current ship impact.
void impact_energy_test(const WorkArrays& a, Parameters& prm, int lpu, int& ierr) {
  StepIterationState& s = step_iteration_state();
  ModelSizes& z = sizcom();
  const std::int32_t* mimpct = a.ints("MIMPCT");
  const double* timpct = a.reals("TIMPCT");
  const double* timpfo = a.reals("TIMPFO");
  std::int32_t* mfract = a.ints("MFRACT");
  if (mimpct == nullptr || timpct == nullptr || timpfo == nullptr || mfract == nullptr) {
    ierr = 1;
    return;
  }
  const int mode = prm.get("iMultImp");
  double es = timpct[3];
  const double ea = s.impact_energy + s.impact_term1 + s.impact_term2 + timpfo[5] + timpfo[6];
  prm.put_real("RelImpEn", es != 0.0 ? ea / es : 0.0);
  if (ierr != 0) return;
  int st = 0;
  RSCOLL(mode, z.NEWFRA, es, ea, mimpct[0], z.NEL, mfract, prm.mstru, lpu, st);
  if (st != 0) {
    report_strnew_return(lpu, "RSCOLL", "*");
    ierr = status_of(st);
    return;
  }
  if (!(es <= ea)) return;
  const int ifracsw = prm.get("iFracSW");
  const double unlofact = prm.real("UnLoFact");
  if (ierr != 0) return;
  IMPCON(a.ints("MLOADI"), a.reals("MLOADR"), a.ints("MCOMB"), a.reals("CLOADI"), ifracsw,
         timpct, timpfo, unlofact, st);
  if (st != 0) {
    ierr = status_of(st);
    return;
  }
  swtcom().IMPCSW = -2;
  prm.put_real("TlcMXimp", s.CURLOD);
}

// Step 10, springs of the classic route in the first pass.
void spring_state(const WorkArrays& a, int iel, int type, int lpu, int& st) {
  const CapacityLimits& mx = maxcom();
  const std::int32_t *melmat = a.ints("MELMAT"), *mpelhi = a.ints("MPELHI"),
                     *melex = a.ints("MELEX"), *mpevec = a.ints("MPEVEC");
  const double *tmapa = a.reals("TMAPA"), *ul = a.reals("UL"), *dul = a.reals("DUL"),
               *tfle = a.reals("TFLE");
  double *elhist = a.reals("ELHIST"), *relpa = a.reals("RELPA");
  std::int32_t* mevent = a.ints("MEVENT");
  SPRCH2(iel, 0, melmat, tmapa, mx.MXMAPR, elhist, mpelhi, ul, dul, type,
         step_iteration_state().NEV, mevent, melex, lpu, st);
  if (st < 0) {
    unit_write_line(lpu, " ** ERROR RETURN FROM SPRCH2  **");
    st = 1;
    return;
  }
  SPRDSP(iel, melmat, tmapa, mx.MXMAPR, elhist, mpelhi, dul, type, lpu, st);
  if (st >= 0)
    SPRRAT(iel, tfle + (mpevec[iel - 1] - 1), relpa + Index(mx.MXELRE) * (iel - 1), type,
           melmat, mx.MXMAPR, tmapa, lpu, st);
  if (st < 0) {
    unit_write_line(lpu, " ** ERROR RETURN FROM SPUPDA  **");
    st = 1;
  }
}

// Step 10, the spud can: its failure code from the element routine and the
// event of its plastification.
void spud_can(const WorkArrays& a, int iel, int iter, int lpu, int& st) {
  std::int32_t* mmfail = a.ints("MMFAIL");
  std::int32_t* mmfold = a.ints("MMFOLD");
  if (mmfail == nullptr || mmfold == nullptr) {
    st = 1;
    return;
  }
  const int old = mmfail[iel - 1];
  mmfold[iel - 1] = old;
  int code = old, it = iter;
  double w3 = 0.0;
  SPUCEL(a.iwa, a.rwa, element_instruction(kInstrUpdateMaterialStatus), iel, code, it, w3,
         nullptr, lpu, st);
  if (st != 0) return;
  a.ints("MMFAIL")[iel - 1] = code;
  if (old == 0 && code == 1) {
    UPEVEN(step_iteration_state().NEV, a.ints("MEVENT"), a.ints("MELEX")[iel - 1], kElementForceUpdateEventHinge,
           kSpudcan, lpu, st);
    if (st != 0) st = 1;
  }
}

// The per-element arrays of the element loop, found again after an element
// routine that may book.
struct LoopArrays {
  const std::int32_t *melso, *melpas, *meltyp, *melmod, *mfract, *melact;
  explicit LoopArrays(const WorkArrays& a)
      : melso(a.ints("MELSO")), melpas(a.ints("MELPAS")), meltyp(a.ints("MELTYP")),
        melmod(a.ints("MELMOD")), mfract(a.ints("MFRACT")), melact(a.ints("MELACT")) {}
};

// Classic beams per task of a run evaluated on the worker threads, and at
// most per run (the evaluations of a run are kept until its updates).
constexpr int kHingeBeamsPerTask = 16;
constexpr std::size_t kMostHingeBeamsPerRun = 2048;
// The dent factor of a thread before an evaluation: any value up to 79.999
// has each call compute its own.
constexpr double kNoDentFactor = -1.0;

// A run of classic beams whose sections are evaluated on the worker threads
// before their updates run in element order.
struct HingeRun {
  std::vector<int> iel;
  std::vector<double> factor;  // the dent factor each evaluation left
  std::vector<char> own;       // updated with its evaluation (it stays elastic)
  std::vector<ClassicHingeEvaluation> ev;
};
HingeRun& hinge_run() {
  static HingeRun r;
  return r;
}

// Evaluates the beams of the run on the worker threads, then updates them
// in element order. The section evaluations carry the dent factor from call
// to call until it reaches its fixed value: before that, each beam is
// evaluated as if it came first, and a beam evaluated after a beam before
// it (in element order) fixed the factor is evaluated again on this thread,
// so that every beam sees the factor it would in element order.
//
// The factor is the only state an update passes to a later beam's
// evaluation. An update writes the records of its own beam, the node's
// count of failed ends and the events; a tension failure may also take an
// end bit (1 or 2) out of another beam's failure code. An evaluation reads
// its beam's records and, of its failure code, only whether it reaches the
// midspan bit, which taking an end bit never changes; the update of that beam
// reads its code afresh. So evaluations made before the updates of earlier
// beams equal those made after them, as on one thread.
//
// A beam whose positions all stay elastic is updated right after its
// evaluation, on the worker: that update writes only the beam's own records,
// which no other update reads (see classic_beam_hinge_apply_own). Only the
// other beams are updated in element order here. A beam evaluated again
// here, and every beam after an update that fails (which ends the loop),
// gets back the records its update on the worker wrote.
void update_hinge_run(HingeRun& run, ClassicHingeArrays& h, std::int32_t* iwa, int lpu,
                      int& ierr) {
  const std::size_t n = run.iel.size();
  // (Room kept from a longer run is reused: every entry of the run is
  // written before it is read.)
  if (run.ev.size() < n) run.ev.resize(n);
  if (run.factor.size() < n) run.factor.resize(n);
  if (run.own.size() < n) run.own.resize(n);
  const SectionEvaluationCarry own = EL01PL_carry();
  const bool fixed = EL01PL_dent_factor_fixed();
  const int tasks = static_cast<int>((n + kHingeBeamsPerTask - 1) / kHingeBeamsPerTask);
  parallel_tasks(tasks, [&](int t) {
    const std::size_t from = std::size_t(t) * kHingeBeamsPerTask;
    const std::size_t to = std::min(n, from + kHingeBeamsPerTask);
    for (std::size_t j = from; j < to; ++j) {
      EL01PL_set_carry({own.element, fixed ? own.dent_factor : kNoDentFactor});
      classic_beam_hinge_evaluate(h, run.iel[j], lpu, run.ev[j]);
      run.factor[j] = EL01PL_carry().dent_factor;
      run.own[j] = classic_beam_hinge_apply_own(h, run.iel[j], run.ev[j]);
    }
  });
  EL01PL_set_carry(own);
  // A beam whose evaluation will be made again (after a beam before it
  // fixed the factor) gets its records back first.
  if (!fixed) {
    bool fixing = false;
    for (std::size_t j = 0; j < n; ++j) {
      if (run.factor[j] == kNoDentFactor) continue;
      if (fixing) {
        if (run.own[j]) classic_beam_hinge_undo_own(h, run.iel[j], run.ev[j]);
        run.own[j] = 0;
        continue;
      }
      EL01PL_set_carry({own.element, run.factor[j]});
      fixing = EL01PL_dent_factor_fixed();
    }
    EL01PL_set_carry(own);
  }
  // The beam whose update names its element last (every beam's update but
  // that of a beam whose hinges are all fixed names it).
  std::size_t named = n;
  for (std::size_t j = 0; j < n; ++j) {
    if (run.ev[j].kind != ClassicHingeEvaluation::kFixed) named = j;
    if (!fixed && run.factor[j] != kNoDentFactor) {
      if (EL01PL_dent_factor_fixed())
        classic_beam_hinge_evaluate(h, run.iel[j], lpu, run.ev[j]);
      else
        EL01PL_set_carry({EL01PL_carry().element, run.factor[j]});
    }
    if (run.own[j]) continue;
    int st = 0;
    classic_beam_hinge_apply(h, iwa, run.iel[j], lpu, run.ev[j], st);
    if (st != 0) {
      for (std::size_t k = j + 1; k < n; ++k)
        if (run.own[k]) classic_beam_hinge_undo_own(h, run.iel[k], run.ev[k]);
      ierr = st;
      return;
    }
  }
  if (named < n && run.own[named]) EL01PL_set_element(h.melex[run.iel[named] - 1]);
}

// Step 10: the element loop.
void element_loop(const WorkArrays& a, Parameters& prm, int iter, int lpu, int& ierr) {
  const int nel = sizcom().NEL;
  const int mxsrfimp = prm.get("MxSrfImp");
  const int mxauxelm = prm.get("MxAuxElm");
  if (ierr != 0) return;
  ClassicHingeArrays h{};
  bool found = false;  // h holds the arrays as they are now
  LoopArrays l(a);
  const bool threads = thread_count() > 1;
  const auto element_of = [&](int k) { return l.melso != nullptr ? l.melso[k - 1] : k; };
  const auto skipped = [&](Index i) {
    return !XELCLS(l.meltyp[i]) || (l.melpas != nullptr && l.melpas[i] != 0) ||
           l.mfract[i] != 0 || l.melact[i] != 0;
  };
  const auto classic_beam = [&](Index i) {
    return (l.meltyp[i] == 15 || l.meltyp[i] == 16) && l.melmod[i] < 1;
  };
  for (int k = 1; k <= nel; ++k) {
    const int iel = element_of(k);
    const Index i = iel - 1;
    const int type = l.meltyp[i];
    const int model = l.melmod[i];
    if (skipped(i)) continue;
    int st = 0;
    // A run of classic beams (and the elements skipped between them), the
    // sections of its beams evaluated on the worker threads.
    if (threads && classic_beam(i)) {
      if (!found && !find_classic_hinge_arrays(a, mxsrfimp, mxauxelm, h, st)) {
        ierr = st;
        return;
      }
      found = true;
      HingeRun& run = hinge_run();
      run.iel.clear();
      int next = k;
      for (; next <= nel && run.iel.size() < kMostHingeBeamsPerRun; ++next) {
        const int e = element_of(next);
        if (skipped(e - 1)) continue;
        if (!classic_beam(e - 1)) break;
        run.iel.push_back(e);
      }
      update_hinge_run(run, h, a.iwa, lpu, ierr);
      if (ierr != 0) return;
      k = next - 1;
      continue;
    }
    bool routine = true;  // an element routine that may book ran
    switch (type) {
      case 9: {
        int w1 = 0, w2 = iter;
        double w3 = 0.0;
        PLATE(a.iwa, a.rwa, element_instruction(kInstrUpdateStatus), iel, w1, w2, w3, nullptr,
              lpu, st);
        break;
      }
      case 24:
      case 25:
        if (model < 1)
          ELNULL(a.iwa, a.rwa, element_instruction(kInstrUpdateMaterialStatus), iel, nullptr,
                 nullptr, nullptr, nullptr, lpu, st);
        break;
      case 181:
        spud_can(a, iel, iter, lpu, st);
        break;
      case 48:
      case 49:
      case 491:
        if (iter == 0 && model == 0) spring_state(a, iel, type, lpu, st);
        break;
      case 15:
      case 16:
        routine = false;
        if (model < 1) {
          if (!found && !find_classic_hinge_arrays(a, mxsrfimp, mxauxelm, h, st)) break;
          found = true;
          classic_beam_hinge_update(h, a.iwa, iel, lpu, st);
        }
        break;
      default:
        routine = false;
        break;
    }
    if (st != 0) {
      ierr = st;
      return;
    }
    if (routine) {
      found = false;
      l = LoopArrays(a);
    }
  }
}

void report_excessive_failures(int lpu) {
  unit_write_line(lpu, "");
  unit_write_line(lpu, "");
  unit_write_line(lpu, std::string(" * ERROR   IN ROUTINE STRNEW - EXCESSIVE MEMBER") + " FAILURES");
  unit_write_line(lpu, edit_x(31) + "NUMBER OF ELEMENT MESSAGES EXCEEDS LIMIT");
  unit_write_line(lpu, edit_x(31) + "POSSIBLE INDICATION OF ITERATION DIVERGENCE");
}

}  // namespace

void STRNEW(std::int32_t* iwa, double* rwa, int iter, int& ierr) {
  ierr = 0;
  const int lpu = kUnitPrint;
  const WorkArrays a{iwa, rwa};
  ModelSizes& z = sizcom();
  StepIterationState& s = step_iteration_state();

  // 1. The arrays and parameters every pass needs.
  std::int32_t* mstru = a.ints("MSTRU");
  if (mstru == nullptr || a.ints("MELMOD") == nullptr || a.ints("MELTYP") == nullptr ||
      a.ints("MFRACT") == nullptr || a.ints("MELACT") == nullptr || a.ints("MEVENT") == nullptr ||
      a.ints("MELEX") == nullptr) {
    ierr = 1;
    return;
  }
  Parameters prm{mstru, lpu, ierr};
  const int jim = prm.get("JIM");
  if (ierr != 0) return;

  // 2. Tubular-joint interaction.
  if (jim >= 1 && z.NJOINT >= 1 && iter == 0) {
    joint_interaction(a, lpu, ierr);
    if (ierr != 0) return;
  }

  // 3. Elements still asleep.
  int st = 0;
  if (iter == 0) {
    ACTEVT(z.NEL, s.NEV, a.ints("MELACT"), a.ints("MELEX"), a.ints("MEVENT"), lpu, st);
    if (st != 0) {
      ierr = status_of(st);
      return;
    }
  }

  // 4 to 7. Fractures by temperature and by the fracture criteria, and the
  // undoing of the fracture that ended an impact.
  if (z.ITFRSW != 0) TFRAC2(iwa, rwa, st);
  if (st == 0 && iter == 0) FRACH2(iwa, rwa, st);
  if (st == 0 && z.NEWFRA >= 1) {
    prm.get("iMultImp");
    const int struck = prm.get("IelImpFr");
    if (ierr != 0) return;
    std::int32_t* mfract = a.ints("MFRACT");
    if (struck >= 1 && struck <= z.NEL && mfract[struck - 1] < 0) {
      DLEVEN(s.NEV, a.ints("MEVENT"), a.ints("MELEX")[struck - 1]);
      mfract[struck - 1] = 0;
      z.NEWFRA = 0;
    }
  }
  if (st != 0) {
    report_strnew_return(lpu, "FRACH2", "*");
    ierr = status_of(st);
    return;
  }

  // 8. The coating fracture check.
  if (iter == 0 && prm.get("IPFPFRAC") == 1) {
    PFPCHK(iwa, rwa, st);
    if (st != 0) {
      report_strnew_return(lpu, "FRACH2", "*");
      ierr = status_of(st);
      return;
    }
  }
  if (ierr != 0) return;

  // 9. The energy test of a ship impact.
  if (swtcom().IMPCSW == 1) {
    impact_energy_test(a, prm, lpu, ierr);
    if (ierr != 0) return;
  }

  // 10. The element loop.
  element_loop(a, prm, iter, lpu, ierr);
  if (ierr != 0) return;

  // 11. Buckling state and the capacity of the event list.
  if (iter == 0) {
    const CapacityLimits& mx = maxcom();
    if (!a.ints("MPMNPC") || !a.ints("MPEVEC") || !a.reals("TDFLE") || !a.reals("DUL") ||
        !a.ints("MELBUC") || !a.reals("RELPA") || !a.reals("TFLE") || !a.ints("MMFAIL")) {
      ierr = 1;
      return;
    }
    BUCKST(z.NEL, a.ints("MPMNPC"), a.ints("MPEVEC"), a.reals("TDFLE"), a.reals("DUL"), s.NEV,
           a.ints("MEVENT"), a.ints("MELEX"), a.ints("MELBUC"), mx.MXELRE, a.reals("RELPA"),
           a.reals("TFLE"), a.ints("MELTYP"), a.ints("MMFAIL"), lpu, st);
    if (st != 0) {
      ierr = status_of(st);
      return;
    }
    if (s.NEV > kEventsPerElement * z.NEL) {
      report_excessive_failures(lpu);
      ierr = 1;
      return;
    }
  }

  // 12, 13. Local buckling and the cyclic material parameters.
  CHKLBU(iwa, rwa, lpu, st);
  if (st != 0) {
    report_strnew_return(lpu, "CHKLBU", "*");
    ierr = status_of(st);
    return;
  }
  PLASMA(iwa, rwa, st);
  if (st != 0) {
    report_strnew_return(lpu, "PLASMA", "*");
    ierr = status_of(st);
    return;
  }

  // 14. The hinge states of the pass become the previous ones.
  const std::int32_t* mmfc = a.ints("MMFC");
  std::int32_t* mmfco = a.ints("MMFCO");
  if (mmfc != nullptr && mmfco != nullptr) std::copy(mmfc, mmfc + 3 * Index(z.NEL), mmfco);
}

}  // namespace zanto
