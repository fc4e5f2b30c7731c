// The end of a run of the analysis loop: the reason on the "Run ended:"
// line, the end banners and the end-of-run sequence (see
// analysis_loop_class.h).
#include "driver/analysis_loop_class.h"

namespace zanto::analysis_loop_internal {

void Loop::completion() {
  completion_banner(lpu(), lto(), st_.completion_text, st_.completion_length);
}

// Why the run ends, in words, for the ends the loop tells apart; empty
// for the others (a failure reports itself).
std::string Loop::end_reason(Flow f) const {
  switch (f) {
    case Flow::kLoadHistoryEnd:
      if (termination_criterion_ended_loading()) return "a termination criterion is reached";
      return ws_.IEVCOD == kEventLargestLoadLevel
                 ? "the largest load level of the load history is reached"
                 : "the load history is exhausted";
    case Flow::kBadStepLimit: {
      const int steps = singular_collapse_ ? ws_.NPCCNT + 1 : swtcom().NPCSTP;
      std::string r = "the structure is unstable in" + edit_i(steps, 3) + " steps in a row";
      if (ws_.last_unstable_negative_energy) r += ", negative energy increment";
      if (ws_.last_unstable_not_positive_definite) r += ", equations not positive definite";
      if (singular_collapse_) r += ", equations singular";
      return r;
    }
    case Flow::kCompleted: return "the analysis is completed";
    case Flow::kFracture: return "fracture failure";
    case Flow::kUnableToSolve: return "the equations cannot be solved";
    case Flow::kNoEquilibrium: return "a step reaches no equilibrium";
    case Flow::kDynamicCollapse:
      return "the structure collapses in time step" + edit_i(collapse_.step, 6) + " at time" +
             edit_e(collapse_.time, 12, 4) + ", node" + edit_i(collapse_.node, 8) +
             " displaced" + edit_e(collapse_.displacement, 11, 3) +
             (collapse_.singular               ? ", tangent stiffness singular"
              : collapse_.negative_pivots > 0 ? ", tangent stiffness not positive definite"
                                               : ", displacements growing");
    case Flow::kInvalidDR:
    case Flow::kInvalidRDITRY: return "a solution holds a value out of range";
    case Flow::kEndOfRun:
      if (singular_) return "the equations are singular: the structure can move freely";
      if (non_finite_) return "a result of a step is not a finite number";
      return step_limit_reached_ ? "the largest number of steps (CMAXSTEP) is reached" : "";
    default: return "";
  }
}

std::int32_t Loop::finish(Flow f) {
  // One line with the reason the run ends and its last step, on the print
  // file and the terminal, before the banners.
  // A joint spring at the limit of its formulation past the peak ends the
  // pushover (the run is no failure then).
  const std::string joint_end = joint_limit_end_reason(
      i(a_.MGLRES), r(a_.TGLRES), maxcom().MXGLPR, std::min(last_accepted_row_, maxcom().MXSTEP),
      last_accepted_level_, looped_ && f == Flow::kEndOfRun && swtcom().IDYNSW == 0,
      st_.iRLFCalc == 1 && swtcom().IMPCSW == 0);
  if (!joint_end.empty()) IERR = 0;
  if (const std::string reason = !joint_end.empty() ? joint_end : looped_ ? end_reason(f) : "";
      !reason.empty()) {
    // (A step given up, or one whose equations are singular, was counted;
    // the last step is the one before it.
    // The load level is that of the last accepted step.)
    const bool step_failed = f == Flow::kNoEquilibrium || f == Flow::kDynamicCollapse ||
                             singular_collapse_ ||
                             (f == Flow::kEndOfRun && (singular_ || non_finite_)) ||
                             !joint_end.empty();
    // (A step off the storing cycle of a time-controlled run is not
    // counted: the last step is then the one the count already names.)
    const int last = step_failed ? last_accepted_row_ : st_.ITOTST;
    double level = step_failed ? last_accepted_level_ : end_level();
    // (A static impact run stores the share of the impact energy absorbed
    // as the level of its steps, which the step table, the status file and
    // the peak give: the last step's level is that of its stored row.)
    if (swtcom().IMPCSW != 0 && maxcom().NEWLTY == 0 && last >= 1 && last <= maxcom().MXSTEP) {
      if (const double* tglres = r(a_.TGLRES); tglres != nullptr && maxcom().MXGLPR >= 1) {
        level = tglres[static_cast<std::ptrdiff_t>(last - 1) * maxcom().MXGLPR];
      }
    }
    // (The peaks of a static run's load combinations follow.)
    const bool rlf = st_.iRLFCalc == 1 && swtcom().IMPCSW == 0;
    std::vector<CombinationPeak> peaks;
    if (swtcom().IDYNSW == 0) {
      peaks = combination_peaks(i(a_.MGLRES), r(a_.TGLRES), maxcom().MXGLPR,
                                std::min(last, maxcom().MXSTEP), rlf);
    }
    // (A run controlled by periods counts its stored steps; its level is the time.)
    const std::string_view level_name = maxcom().NEWLTY != 0 ? "time" : "load level";
    // (The last step as the step table and the status file name it.)
    int step = 0, combination = 0;
    stored_step_name(i(a_.MGLRES), maxcom().MXGLPR, maxcom().MXSTEP, last, step, combination);
    if (peaks.size() < 2) combination = 0;
    for (const std::string& line :
         run_ended_lines(reason, step, level, peaks, rlf, level_name, combination))
      for (const int unit : {lpu(), lto()}) unit_write_line(unit, line);
  }
  switch (f) {
    case Flow::kOnePass: return IERR;
    case Flow::kStructureDump:
      close_run_units();
      st_.loop_ready = false;
      return IERR;
    case Flow::kBadStepLimit:
      if (ws_.last_unstable_negative_energy) collapse_negative_energy_banner(lpu());
      if (ws_.last_unstable_not_positive_definite) {
        collapse_not_positive_definite_banner(lpu());
      }
      completion();
      break;
    case Flow::kLoadHistoryEnd:
    case Flow::kDynamicCollapse:
    case Flow::kCompleted: completion(); break;
    case Flow::kFracture:
      fracture_banner(lpu(), lto());
      completion();
      break;
    case Flow::kUnableToSolve:
      unable_to_solve_banner(lpu());
      if (IERR == 0) IERR = -1;
      break;
    case Flow::kEndOfRun:
      if (!joint_end.empty()) completion();
      // A singular system ends the run as a failure.
      if (singular_ && IERR == 0) IERR = -1;
      break;
    case Flow::kNoEquilibrium:
      if (IERR == 0) IERR = -1;
      break;
    case Flow::kInvalidDR:
    case Flow::kInvalidRDITRY:
      invalid_vector_banner(lpu(), f == Flow::kInvalidDR ? "DR" : "RDITRY");
      if (IERR == 0) IERR = -1;
      break;
    default: break;
  }
  return end_of_run();
}

// The end-of-run sequence.
std::int32_t Loop::end_of_run() {
  st_.loop_ready = false;
  const int u = lpu();
  const ModelSizes& z = sizcom();
  const CapacityLimits& m = maxcom();
  if (st_.nHingLim > 0) {
    ph_.PRIHLS(st_.nHingLim, z.NEL, i(a_.MELHIN), i(a_.MMFAIL), i(st_.MHINLIM), i(a_.MELEX),
               u, IERR);
  }
  if (have_store()) {
    if (IERR == 0 && st_.IRET == 0) {
      if (st_.nCFDSect > 0) ph_.Pri_CFDSect(iwa_, rwa_, u, IERR);
      put("IERRTERM", 1);
      put("LSTSTO", st_.ITOTST);
      const int lunraf = get("LUNRAF");
      if (IERR == 0) ph_.ARSTO1(iwa_, rwa_, "MSTRU", st_.ITOTST, lunraf, u, IERR);
    } else {
      int status = 0;
      PTSTRU(mstru(), "IERRTERM", -1, u, status);
    }
  }
  if (st_.ITOTST > 1) {
    unit_close(u);
    int status = 0;
    ph_.PRISTA(i(a_.MELEX), i(a_.MGLRES), r(a_.TGLRES), m.MXGLPR,
               have_store() ? mstru() : nullptr, ictext(), r(a_.STATUS), m.MXSTA1, m.MXSTA2,
               m.MXSTA3, 2, u, status);
    if (status != 0 && IERR == 0) IERR = status;
    if (st_.NDYNRES > 0 && m.NEWLTY > 0 && have_store()) {
      put("iDRflush", 1);
      if (IERR == 0) dynamic_results();
    }
  }
  for (int unit : kEndUnits) unit_close(unit);
  close_run_units();
  return IERR;
}

// Closes the units of the run; the results file through its library, so
// that its directory reaches the file.
void Loop::close_run_units() {
  int lunraf = 0, lwave1 = 0, lwave2 = 0, lwave3 = 0, lpuloa = 0, lpudyn = 0, lpujntcl = 0,
      lpuweld = 0;
  if (have_store()) {
    const int u = lpu();
    int e = 0;
    lunraf = GTSTRU(mstru(), "LUNRAF", u, e);
    lwave1 = GTSTRU(mstru(), "LWAVE1", u, e);
    lwave2 = GTSTRU(mstru(), "LWAVE2", u, e);
    lwave3 = GTSTRU(mstru(), "LWAVE3", u, e);
    lpuloa = GTSTRU(mstru(), "LPULOA", u, e);
    lpudyn = GTSTRU(mstru(), "LPUDYN", u, e);
    lpujntcl = GTSTRU(mstru(), "LPUJNTCL", u, e);
    lpuweld = GTSTRU(mstru(), "LPUWELD", u, e);
  }
  if (lunraf > 0) {
    std::int32_t status = 0;
    RAFCLS(lunraf, status);
  }
  for (int unit : {lunraf, lwave1, lwave2, lwave3, lpuloa, lpudyn, lpu(), lpujntcl, lpuweld}) {
    if (unit > 0) unit_close(unit);
  }
}

}  // namespace zanto::analysis_loop_internal
