// The second half of the main analysis routine: the loop over load steps,
// the end banners and the end-of-run sequence that stores the final state,
// writes the status report and closes the units of the run.
#pragma once

#include <cstdint>

#include "analysis/dynamics/dynamic_analysis.h"
#include "analysis/dynamics/eigen_analyses.h"
#include "analysis/nonlinear/damage_control.h"
#include "analysis/nonlinear/element_update_dispatch.h"
#include "analysis/nonlinear/energy_bookkeeping.h"
#include "analysis/nonlinear/event_record.h"
#include "analysis/nonlinear/fracture_release.h"
#include "analysis/nonlinear/impact_event_log.h"
#include "analysis/nonlinear/increment_updates.h"
#include "analysis/nonlinear/iteration_control.h"
#include "analysis/nonlinear/iteration_setup.h"
#include "analysis/nonlinear/load_step_setup.h"
#include "analysis/nonlinear/load_vectors.h"
#include "analysis/nonlinear/solution_diagnostics.h"
#include "analysis/nonlinear/time_controls.h"
#include "data/array_start_index.h"
#include "data/named_arrays_on_file.h"
#include "data/work_array_reports.h"
#include "driver/main_routine_state.h"
#include "joints/joint_classification.h"
#include "linalg/solver_interface.h"
#include "loads/accidental/fracture_handling.h"
#include "loads/accidental/load_control_insertion.h"
#include "loads/accidental/ship_impact.h"
#include "loads/hydro/fluid_structure_coupling.h"
#include "print/end_of_run_reports.h"
#include "print/step_results.h"
#include "results/buckling_modes.h"
#include "results/dynamic_results.h"
#include "results/linear_mode/linear_mode.h"
#include "results/model_dumps.h"
#include "results/step_storage.h"

namespace zanto {

// Where the main routine hands over.
enum class LoopEntry {
  kLoop,        // enter the analysis loop: after the unit switch, or directly
                // for the resumption of a run (run options 1 to 5)
  kCompletion,  // the run ends without a loop (wave-maximum or substructure-only
                // run): the completion banner, then the end-of-run sequence
  kEndOfRun,    // a failure before the loop: straight to the end-of-run
                // sequence with state.IERR as it stands
};

// Runs the part of the main routine that begins at `entry` with the state
// that the start-up left in `state`, and returns the routine's status
// (state.IERR: 0 after a normal end, -200 or lower after a phase failure,
// the service status after a service failure). iopt is the caller's run
// option; the loop writes 2 into it when the load history ends normally.
// Control-array start indexes that are still 0 in `state` (a failure early
// in the start-up) mean that the array was never booked.
//
// Every end of the run prints its banner and runs the end-of-run sequence
// (the final state stored, the status report, the units closed) and clears
// state.loop_ready. Two returns skip the sequence: the one-pass mode
// (|iopt| = 1) returns after one pass with the status as it stands and
// state.loop_ready still set, so that a call with run option 1 continues
// with the next pass; and the structure dump of a step closes only the
// units of the run. An out-of-range value in a solution vector (DR or
// RDITRY) ends the run with status -1.
std::int32_t analysis_loop(std::int32_t* iwa, double* rwa, std::int32_t& iopt,
                           MainRoutineState& state, LoopEntry entry);

// ---- Phase entry points of the loop --------------------------------------------------
//
// The routines of other subsystems that the loop, the end banners and the
// end-of-run sequence call, one pointer each, starting with the real
// routine. A test replaces single entries with doubles to watch the order of
// the phases or to steer them, and puts the real routines back with
// reset_analysis_loop_phases(). The program itself never changes the table.
#define ZANTO_LOOP_PHASE(name) decltype(&::zanto::name) name = &::zanto::name
struct AnalysisLoopPhases {
  // Preparation of a pass and set-up of the step.
  ZANTO_LOOP_PHASE(FRITER);
  ZANTO_LOOP_PHASE(ARDUMP);
  ZANTO_LOOP_PHASE(ArWrit_Info2);
  ZANTO_LOOP_PHASE(LDCOMB);
  ZANTO_LOOP_PHASE(Wri_StepChk);
  ZANTO_LOOP_PHASE(Wri_Stru00);
  ZANTO_LOOP_PHASE(INIFIN);
  ZANTO_LOOP_PHASE(DYN000);
  ZANTO_LOOP_PHASE(TimDepMat);
  ZANTO_LOOP_PHASE(Damp00);
  ZANTO_LOOP_PHASE(SCyUpd);
  ZANTO_LOOP_PHASE(IMPIEQ);
  ZANTO_LOOP_PHASE(SETPTR);
  ZANTO_LOOP_PHASE(WAKELM);
  ZANTO_LOOP_PHASE(TIMSWI);
  ZANTO_LOOP_PHASE(EWYKSW);
  ZANTO_LOOP_PHASE(DamCtr_00);
  ZANTO_LOOP_PHASE(DYNVIN);
  ZANTO_LOOP_PHASE(Jnt_Class00);
  ZANTO_LOOP_PHASE(CHKOPT);
  ZANTO_LOOP_PHASE(Event_Si);
  // The iterations of a step.
  ZANTO_LOOP_PHASE(ItrCtr);
  ZANTO_LOOP_PHASE(STIFMA);
  ZANTO_LOOP_PHASE(Linear_Mode);
  ZANTO_LOOP_PHASE(BuckMode);
  ZANTO_LOOP_PHASE(EIG_1000);
  ZANTO_LOOP_PHASE(BIFURC);
  ZANTO_LOOP_PHASE(LOAD);
  ZANTO_LOOP_PHASE(FRSING);
  ZANTO_LOOP_PHASE(MSOLWS);
  ZANTO_LOOP_PHASE(MSOLVE);
  ZANTO_LOOP_PHASE(ERRSOL);
  ZANTO_LOOP_PHASE(PRIPIV);
  ZANTO_LOOP_PHASE(Iter_Control);
  ZANTO_LOOP_PHASE(STPSGN);
  ZANTO_LOOP_PHASE(TMPCON);
  ZANTO_LOOP_PHASE(DFUL);
  ZANTO_LOOP_PHASE(SCySto);
  ZANTO_LOOP_PHASE(INCCHK);
  ZANTO_LOOP_PHASE(PRIINT);
  ZANTO_LOOP_PHASE(FMINI);
  ZANTO_LOOP_PHASE(GEONEW);
  ZANTO_LOOP_PHASE(STRNEW);
  ZANTO_LOOP_PHASE(DTGENC);
  ZANTO_LOOP_PHASE(X_ELEM);
  ZANTO_LOOP_PHASE(UNBAL);
  ZANTO_LOOP_PHASE(TIMACC);
  // The end of a step.
  ZANTO_LOOP_PHASE(Final_Update);
  ZANTO_LOOP_PHASE(Event_Record00);
  ZANTO_LOOP_PHASE(TermCtr_00);
  ZANTO_LOOP_PHASE(ImpEng_Sto);
  ZANTO_LOOP_PHASE(ENG000);
  ZANTO_LOOP_PHASE(WriDynRes3);
  ZANTO_LOOP_PHASE(FSID00);
  ZANTO_LOOP_PHASE(STORES);
  ZANTO_LOOP_PHASE(OUTPT1);
  ZANTO_LOOP_PHASE(CTLDSP);
  ZANTO_LOOP_PHASE(PRIRES);
  ZANTO_LOOP_PHASE(Frac_StepUpd);
  ZANTO_LOOP_PHASE(WriUpdCoo);
  // The end-of-run sequence.
  ZANTO_LOOP_PHASE(PRIHLS);
  ZANTO_LOOP_PHASE(Pri_CFDSect);
  ZANTO_LOOP_PHASE(ARSTO1);
  ZANTO_LOOP_PHASE(PRISTA);
};
#undef ZANTO_LOOP_PHASE

// The process-wide table.
AnalysisLoopPhases& analysis_loop_phases();
// Puts the real routines back into every entry.
void reset_analysis_loop_phases();

}  // namespace zanto
