// The step loop of the main analysis routine as one class, shared by the
// files of its phases: the loop over the steps with the taking again of a
// step that reaches no equilibrium (analysis_loop.cpp), the set-up of a
// step (analysis_loop_step_setup.cpp), its equilibrium iterations
// (analysis_loop_iterations.cpp), the work after them
// (analysis_loop_after_iterations.cpp) and the end of the run
// (analysis_loop_run_end.cpp). Only these files include it.
#pragma once

#include "driver/analysis_loop.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/nonlinear/classic_beam_hinge_update.h"
#include "analysis/nonlinear/iteration_control.h"
#include "analysis/nonlinear/load_vectors.h"
#include "base/process_records.h"
#include "data/event_list.h"
#include "data/named_array_copy.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "data/raf/results_file.h"
#include "driver/end_banners.h"
#include "driver/main_routine.h"
#include "driver/restart_continuation.h"
#include "driver/step_computations.h"
#include "driver/step_rollback.h"
#include "numerics/dense_primitives.h"
#include "numerics/motion_history.h"
#include "numerics/number_utilities.h"
#include "platform/edit.h"
#include "platform/fixed_text.h"
#include "platform/units.h"
#include "results/step_result_check.h"

namespace zanto::analysis_loop_internal {

// How a part of the loop hands on.
enum class Flow {
  kOn,              // carry on
  kCloseStep,       // leave the iterations of the step: post-step work
  kNextPass,        // a bifurcation analysis that continues: next pass at once
  kLoadHistoryEnd,  // termination check: the load history is exhausted
  kBadStepLimit,    // termination check: NPCSTP unstable steps in a row
  kCompleted,       // completion banner, then the end-of-run sequence
  kFracture,        // fracture banner, completion banner, end-of-run sequence
  kUnableToSolve,   // substitution failed: banner, end-of-run sequence
  kInvalidDR,       // out-of-range value in DR
  kInvalidRDITRY,   // out-of-range value in RDITRY
  kEndOfRun,        // the end-of-run sequence (step limit, failures)
  kStructureDump,   // only the units of the run are closed
  kOnePass,         // one-pass mode: back to the caller after the pass
  kNoEquilibrium,   // a step reached no equilibrium however far it was cut
  kDynamicCollapse, // a time step of a falling structure reached no equilibrium
};

// Times a static step that does not reach equilibrium is taken again, each
// time with half the increment of the time before.
constexpr int kMaxStepCuts = 10;
// Cuts in a row after which a step whose unbalance after the first solution
// has not fallen below kStalledShrink times that of the attempt before is
// given up: its unbalance does not come from the size of the increment.
constexpr int kStalledCuts = 3;
constexpr double kStalledShrink = 0.9;
// An arc-length step whose displacement increment is more than this many
// times its first solution (as applied) has left its path: it is cut.
constexpr int kLeapFactor = 4;
// Current stiffness (relative to the first step) below which the leap test
// is not made.
constexpr double kLeapStiffness = 0.05;
// A step whose own first solution is below this fraction of the
// displacement the structure already has does not move it.
constexpr double kStillIncrement = 1e-10;
// Share of the convergence tolerance within which the true unbalance of a
// cut step puts it in equilibrium by force (balanced_by_force()), and the
// multiple of the tolerance beyond which its corrections wander, so that
// an unbalance within the tolerance itself does.
constexpr double kForceBalanceShare = 0.2;
constexpr double kWanderingCorrection = 10.0;
// Event codes of a plastic position: formed a hinge, entered the axial
// mode, yielded; and released by elastic unloading.
constexpr int kEventHinge = 1, kEventAxial = 3, kEventYielded = 5, kEventReleased = 4;
// Cuts of a step for leaping after which a step that still leaps is kept.
constexpr int kLeapCuts = 3;
// Event code of a step scaled to the largest load level of its entry.
constexpr int kEventLargestLoadLevel = 7;
// Event code of a step scaled to the largest total control displacement of
// its entry.
constexpr int kEventLargestDisplacement = 14;
// Largest rotation increment of a node in one solution: the node rotation
// update refuses larger ones.
constexpr double kMaxRotationIncrement = 3.1416;

// A dynamic run's structure runs away when, with plastic sections active,
// its farthest node has moved more than this share of the structure's
// extent, farther at each of this many time steps in a row.
constexpr double kRunawayShare = 0.1;
constexpr int kRunawaySteps = 5;

// Units closed by the end-of-run sequence besides those of the run.
constexpr int kEndUnits[] = {38, 39, 40, 41, 42, 65, 64};

// Values per entry of the load-control table: reals in MLOADR, integers in
// MLOADI.
constexpr int kLoadRealsPerEntry = 5;
constexpr int kLoadIntsPerEntry = 2;

class Loop {
 public:
  Loop(std::int32_t* iwa, double* rwa, std::int32_t& iopt, MainRoutineState& st)
      : iwa_(iwa),
        rwa_(rwa),
        iopt_(iopt),
        st_(st),
        ws_(step_iteration_state()),
        ph_(analysis_loop_phases()),
        a_(arpnts()),
        IERR(st.IERR) {
    // The iteration control asks the step-output question of the print
    // subsystem.
    iteration_output_question() = ph_.SCySto;
  }

  std::int32_t run(LoopEntry entry) {
    switch (entry) {
      case LoopEntry::kEndOfRun: return finish(Flow::kEndOfRun);
      case LoopEntry::kCompletion: return finish(Flow::kCompleted);
      case LoopEntry::kLoop: break;
    }
    looped_ = true;
    return finish(loop());
  }

 private:
  // ---- Units, arrays and named parameters ------------------------------------------

  int lpu() const { return unitcm().LPU > 0 ? unitcm().LPU : st_.lpu; }
  int lto() const { return unitcm().LTO > 0 ? unitcm().LTO : kUnitTerminalOut; }
  bool have_store() const { return a_.MSTRU > 0; }
  std::int32_t* mstru() { return iwa_ + a_.MSTRU - 1; }
  std::int32_t* ictext() { return a_.ICTEXT > 0 ? iwa_ + a_.ICTEXT - 1 : nullptr; }
  // Positions are formed afresh at each use: arrays move when others are
  // booked or released.
  double* r(std::int32_t pos) { return pos > 0 ? rwa_ + pos - 1 : nullptr; }
  std::int32_t* i(std::int32_t pos) { return pos > 0 ? iwa_ + pos - 1 : nullptr; }
  std::span<const std::string> headings() { return input_phase_tables().heading_lines; }
  std::string_view title() { return input_phase_tables().heading_lines[0]; }

  int get(std::string_view name) { return GTSTRU(mstru(), name, lpu(), IERR); }
  double get_real(std::string_view name) { return GTTSTR(mstru(), name, lpu(), IERR); }
  void put(std::string_view name, int value) { PTSTRU(mstru(), name, value, lpu(), IERR); }
  void put_real(std::string_view name, double value) {
    PTTSTR(mstru(), name, value, lpu(), IERR);
  }
  std::int32_t lookup(std::string_view name) {
    std::int32_t pos = 0;
    ARPOIN(iwa_, name, pos, lpu(), IERR);
    return pos;
  }

  // Real k of the current entry of the load-control table (0.0 without one).
  double entry_real(int k) {
    if (a_.MLOADR <= 0 || ws_.ILDENT < 1) return 0.0;
    return rwa_[a_.MLOADR - 1 + (ws_.ILDENT - 1) * kLoadRealsPerEntry + (k - 1)];
  }

  // The step limit of the current entry of the load-control table (null
  // without one).
  std::int32_t* entry_step_limit() {
    if (a_.MLOADI <= 0 || ws_.ILDENT < 1) return nullptr;
    return &iwa_[a_.MLOADI - 1 + (ws_.ILDENT - 1) * kLoadIntsPerEntry + 1];
  }

  // Vector operations over the NEQ equations; nothing for an array that is
  // not booked.
  int neq() const { return sizcom().NEQ; }
  void copy(std::int32_t from, std::int32_t to) {
    if (from > 0 && to > 0) CPYRVS(r(from), r(to), neq(), 1, 0);
  }
  void add_scaled(std::int32_t to, std::int32_t from, double f) {
    if (from > 0 && to > 0 && neq() > 0) AXPYST(r(to), r(from), 1, 1, f, neq());
  }
  // The three impact components from the first equation of the impacted
  // node; nullptr when the position does not lie inside the vectors.
  const double* impact(std::int32_t pos) {
    const int k = ws_.impact_equation;
    if (pos <= 0 || k < 1 || k + 2 > neq()) return nullptr;
    return r(pos) + (k - 1);
  }

  // ---- Phase failures -----------------------------------------------------------------

  void record(std::string_view name) { ws_.recorded_phase = pad_to(name, 8); }
  // After a phase: false (and the phase failure reported) when IERR is set.
  // A phase with a name of its own records it on failure; others are
  // reported with the name recorded last.
  bool phase_ok(std::string_view own = {}) {
    if (IERR == 0) return true;
    if (!own.empty()) record(own);
    report_phase_failure(st_, ws_.recorded_phase);
    return false;
  }
  bool dyn(std::string_view instruction) {
    ph_.DYN000(iwa_, rwa_, instruction, 0, st_.ITER, lpu(), IERR);
    return phase_ok();
  }
  bool setptr() {
    ph_.SETPTR(iwa_, lpu(), IERR);
    return IERR == 0;
  }
  // The out-of-range check of a solution vector (values beyond 1e100).
  bool rotten(std::int32_t pos) {
    if (!st_.rotation_check || pos <= 0) return false;
    std::int32_t unit = lpu();
    int status = 0;
    Rotten_DP_Arr(r(pos), neq(), &unit, status);
    if (status == 0) return false;
    IERR = status;
    return true;
  }

  // ---- The loop -------------------------------------------------------------------------

  Flow loop();
  Flow prepare();
  Flow pass();
  void hold_released_again(std::vector<std::int32_t>& held);
  void write_held(const std::vector<std::int32_t>& held);

  // Where a step stood when it was given up.
  struct StepNorms {
    int step, combination;
    double level, load_norm, displacement_norm;
    int iterations;
    double unbalance;       // true unbalance (force units; < 0: not measured)
    int event_element = 0;  // element of the last change of state (0: none)
    int event_code = 0;
  };

  StepNorms step_norms();
  std::string step_words(const StepNorms& n) const;
  void write_step_failure(int unit, const StepNorms& n) const;
  static void write_last_change(int unit, const StepNorms& n);
  void step_cut_message(const StepNorms& n, double cut);
  void time_step_cut_message(const StepNorms& n, double cut);
  void no_equilibrium_message(const StepNorms& n, int cuts, bool stalled);
  bool falls(const StepNorms& n, int cuts);
  bool runs_away();

  void dynamic_failure_message(const StepNorms& n, std::string_view why = {},
                               double time_of_step = -1.0, bool diverged = true);

  // A time step that iterates is kept only in equilibrium. An iterate that
  // has left every equilibrium the step can reach (a node turned by more
  // than the node rotation update takes, more changes of state than the
  // event list holds, a singular effective system) is treated as a step
  // that runs out of iterations: taken again with a smaller time step, and
  // at the last cut the end of the run.
  bool dynamic_iterated() const { return swtcom().IDYNSW > 0 && swtcom().ITMAX > 0; }
  Flow event_list_overflow();
  Flow dynamic_divergence(std::string_view why);
  Flow array_dump();
  Flow step_setup();
  // The output schedule of a time step worked out again for the length it
  // is taken with (a cut, or the rest of a cut step); false on failure.
  bool reschedule_time_step();
  Flow iterations();
  Flow iteration(bool z, bool& converged);
  Flow assemble_and_load(bool reassemble, int& assembled);
  Flow bifurcation();
  Flow solution(bool reassemble);
  Flow solve(bool factorise, std::int32_t rhs);
  Flow measures(bool z);
  Flow updates(bool& converged);
  bool balanced_by_force() const;
  double displacement_test();
  Flow judge_unbalance();
  void reaction_balance();
  double model_extent();
  void free_node_unbalance(double* sum);
  bool leaps();
  bool turns_too_far();
  bool shorter_time_step() const;

  // ---- After the iterations ----------------------------------------------------------

  Flow post_step();
  bool results_finite();
  Flow energies();
  Flow dynamic_results();
  Flow output();
  bool restart_data_stored();
  void restart_state_message(int row);
  void judge_finished_step();

  // ---- The end of the run --------------------------------------------------------------

  void completion();
  std::string end_reason(Flow f) const;
  std::int32_t finish(Flow f);
  std::int32_t end_of_run();
  void close_run_units();
  std::int32_t* iwa_;
  double* rwa_;
  std::int32_t& iopt_;
  MainRoutineState& st_;
  StepIterationState& ws_;
  const AnalysisLoopPhases& ph_;
  const ArrayStartIndexes& a_;
  std::int32_t& IERR;
  // The state at the start of the current static step, the factor its
  // increment is cut by, and how its last attempt ended.
  StepSnapshot snapshot_;
  double step_cut_ = 1.0;
  // The output schedule before the step set-up advanced it for the step's
  // planned length: the last storage and print times and the row counter.
  double schedule_res_time_ = 0.0, schedule_pri_time_ = 0.0;
  int schedule_row_ = 0;
  // The arc-length word of a step iterated at its load level (-1: none).
  std::int32_t keeps_load_level_ = -1;
  bool step_converged_ = false;
  bool turned_too_far_ = false;
  bool step_limit_reached_ = false;  // the run ends at the largest number of steps
  bool restart_stored_ = false;      // the pass stored restart data
  bool events_overflowed_ = false;   // the static attempt overflowed the event list
  // A time step whose iterations diverged: why, and the time of the step.
  bool diverged_ = false;
  std::string diverged_why_;
  double diverged_time_ = 0.0;
  // The collapse of a dynamic run: the time step, its time, the node that
  // moved farthest and its displacement, and how the tangent stiffness of
  // the last state in equilibrium lost its stability.
  struct Collapse {
    int step = 0;
    double time = 0.0;
    int node = 0;
    double displacement = 0.0;
    int negative_pivots = 0;
    bool singular = false;
  } collapse_;
  // The collapse's tangent stiffness (factorised from the last assembly)
  // and its farthest node, and its lines on the print file and terminal.
  bool tangent_lost(Collapse& c);
  // The farthest node's displacement after each of the last accepted time
  // steps (at most kRunawaySteps + 1 of them), the largest one before
  // them, and whether plastic sections were active at the last.
  std::vector<TimedDisplacement> recent_motion_;
  double farthest_before_ = 0.0;
  bool plastic_active_ = false;
  void record_motion(double time, double displacement, bool plastic);
  bool accelerates_away() const;
  void farthest_node(Collapse& c);
  void collapse_message(const Collapse& c, int combination, const std::string& what,
                        const std::string& whose, const std::string& motion = {});
  bool singular_ = false;            // the solver found the equations singular
  bool singular_collapse_ = false;   // ... after unstable steps: the collapse rule ends the run
  double last_accepted_level_ = 0.0; // the load level (time) of the last accepted step
  double end_level() const { return maxcom().NEWLTY != 0 ? ws_.TIME : ws_.CURLOD; }
  int accepted_steps_ = 0;            // steps accepted by this run
  int last_accepted_row_ = 0;         // the step count after the last accepted step
  bool non_finite_ = false;          // a step's results held a value that is not a number
  // Load scale of the equilibrium test of the current attempt (that of the
  // accepted steps so far is the run's, in st_).
  double step_load_scale_ = 0.0;
  // True unbalance after the first solution of the current attempt (-1:
  // none yet).
  double first_unbalance_ = -1.0;
  bool looped_ = false;              // the run went through the loop of steps
  bool leaped_ = false;
  // The step formed a yield or hinge event far past its surface in an
  // iteration; the cuts of the step for it.
  bool overshot_ = false;
  int overshoot_cuts_ = 0;
};

}  // namespace zanto::analysis_loop_internal
