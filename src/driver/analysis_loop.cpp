// The second half of the main analysis routine: the loop over load steps
// with the equilibrium iterations of each step, the end banners and the
// end-of-run sequence (see analysis_loop.h).
//
// Every phase routine is called through the table analysis_loop_phases().
// A phase that fails ends the run with status -200 and the common report of
// the phase's name; a phase without a name of its own is reported with the
// name recorded last. A failing service (pointer check, lookup, parameter
// store) ends the run with its own status and no report of the loop's own.
#include "driver/analysis_loop.h"

#include "driver/analysis_loop_class.h"

namespace zanto {

AnalysisLoopPhases& analysis_loop_phases() {
  static AnalysisLoopPhases phases;
  return phases;
}

void reset_analysis_loop_phases() { analysis_loop_phases() = AnalysisLoopPhases{}; }

}  // namespace zanto

namespace zanto::analysis_loop_internal {

Flow Loop::loop() {
  last_accepted_level_ = end_level();
  last_accepted_row_ = st_.ITOTST;
  Flow f = prepare();
  if (f != Flow::kOn) return f;
  // A static run without equilibrium iterations says so once.
  if (swtcom().ITMAX == 0 && swtcom().IDYNSW == 0) {
    for (const int unit : {lpu(), lto()}) {
      unit_write_line(unit, " *** NOTE: no equilibrium iterations are asked for (CITER, LITER):");
      unit_write_line(unit, "     the load steps are not iterated to equilibrium");
    }
  }
  st_.damping_flag = !(st_.isysDamp == 1 && st_.iDampSW == 1);
  st_.one_pass = std::abs(iopt_) == 1;
  st_.rotation_check = st_.iChkRott == 1;
  for (;;) {
    restart_stored_ = false;
    f = pass();
    if (f == Flow::kOn) {
      // End of pass.
      last_accepted_level_ = end_level();
      last_accepted_row_ = st_.ITOTST;
      ++accepted_steps_;
      if (swtcom().IDYNSW == 0) judge_finished_step();
      if (dynamic_iterated() && runs_away()) return Flow::kDynamicCollapse;
      // A step that stored restart data leaves the whole state of the
      // run beside them, as the next step will find it.
      if (restart_stored_ && !store_continuation(iwa_, st_, stpcom().LSTSTO, unitcm().LUNRAF)) {
        restart_state_message(stpcom().LSTSTO);
        return Flow::kEndOfRun;
      }
      if (st_.one_pass) return Flow::kOnePass;
      if (ws_.NPCCNT >= swtcom().NPCSTP) return Flow::kBadStepLimit;
    } else if (f != Flow::kNextPass) {
      return f;
    }
    f = prepare();
    if (f != Flow::kOn) return f;
  }
}

// Preparation before every pass.
Flow Loop::prepare() {
  st_.element_damping_copy = (st_.element_damping_pending && st_.NwElDamp > 0) ? 1 : 0;
  st_.element_damping_pending = false;
  const int ipfpfrac = get("IPFPFRAC");
  ws_.ITERSKIP = get("ITERSKIP");
  if (IERR != 0) return Flow::kEndOfRun;
  ModelSizes& z = sizcom();
  record("FRITER");
  ph_.FRITER(swtcom().ITMAX, z.NFRACT, z.NEWFRA, z.IFRASW + z.ITFRSW + ipfpfrac,
             st_.saved_itmax, ws_.ITERSKIP);
  return Flow::kOn;
}

// One pass: one load step.
Flow Loop::pass() {
  ++st_.pass_counter;
  if (st_.ITOTST >= maxcom().MXSTEP) {
    step_limit_message(lpu(), maxcom().MXSTEP, st_.ITOTST);
    step_limit_reached_ = true;
    return Flow::kEndOfRun;
  }
  if (sizcom().NEWFRA > 0) sizcom().NEWSTR = 1;
  Flow f = step_setup();
  if (f != Flow::kOn) return f;
  // A static step that iterates keeps its starting state: a step that
  // does not reach equilibrium (or turns a node too far in one solution,
  // or leaps along its path) is taken again from it with half the
  // increment. (Steps that are not iterated are not checked, and save the
  // copy.)
  const bool keeps_state = swtcom().IDYNSW == 0 && swtcom().ITMAX != 0;
  ws_.iterate_through_region_changes = keeps_state;
  step_cut_ = 1.0;
  ws_.step_fraction = 1.0;
  ws_.releases_held.clear();
  // A time step that iterates keeps its starting state too: one that
  // reaches no equilibrium is taken again from it with half the time
  // step, at most kMaxStepCuts times.
  const bool retries_time_step = swtcom().IDYNSW > 0 && swtcom().ITMAX > 0;
  // A time step after one that was cut takes the rest of the cut step
  // first, so that the steps come back to the time grid of the period. The
  // rest is a time: the step planned after a cut may be planned afresh
  // from the time reached, to a length other than the cut step's (its part
  // of the interval to the next point of the histories), and the same share
  // of it would end neither on the cut step's end nor on the grid.
  double base = 1.0;
  if (retries_time_step && st_.time_step_rest > 0.0 && entry_real(5) > 0.0) {
    base = std::min(1.0, st_.time_step_rest / entry_real(5));
    if (base > 1.0 - 1e-9) base = 1.0;
  }
  st_.time_step_rest = 0.0;
  if (base < 1.0) {
    step_cut_ = base;
    ws_.step_fraction = base;
    ws_.TDELTA = base * entry_real(5);
    put_real("TDELTA", ws_.TDELTA);
    if (IERR != 0 || !reschedule_time_step()) return Flow::kEndOfRun;
  }
  if (keeps_state || retries_time_step) snapshot_.take(iwa_, st_);
  // An attempt whose changes of state overflowed the event list is taken
  // again from the step's own list (its events were taken back with its
  // state, and the full list would stop the next attempt at once).
  const int events_at_start = ws_.NEV;
  // True unbalance after the first solution of the attempts, and the
  // cuts in a row after which it has not shrunk.
  double previous_first = -1.0;
  int stalled_cuts = 0;
  int leap_cuts = 0;
  overshoot_cuts_ = 0;
  for (int cuts = 0;; ++cuts) {
    diverged_ = false;
    events_overflowed_ = false;
    step_converged_ = false;
    turned_too_far_ = false;
    leaped_ = false;
    overshot_ = false;
    step_load_scale_ = 0.0;
    first_unbalance_ = -1.0;
    ws_.true_unbalance = 0.0;
    f = iterations();
    if (f == Flow::kCloseStep) f = Flow::kOn;
    if (f != Flow::kOn) return f;
    const bool balanced = step_converged_;
    // A step that still goes far beyond its first solution after it has
    // been cut for it kLeapCuts times follows its own path, which turns
    // sharply there (hinges forming in the iterations): it is kept.
    if (keeps_state && balanced && ws_.IARCBC == 1 && leap_cuts < kLeapCuts) leaped_ = leaps();
    if (leaped_) ++leap_cuts;
    if (!keeps_state && swtcom().IDYNSW > 0 && swtcom().ITMAX > 0 && !balanced) {
      // A time step is kept only in equilibrium: a dynamic run that does
      // not reach it ends at the last step that did. A step whose
      // iterations stopped where the tangent changed its region is kept
      // unless its plastic sections carry forces past their surfaces: no
      // plastic material is in equilibrium there.
      const bool region_stop = ws_.ITFLAG == -3 && !diverged_;
      const bool past_surface =
          region_stop && classic_beam_surface_excess(WorkArrays{iwa_, rwa_}) > swtcom().EPSSUR;
      if ((!region_stop || past_surface) && retries_time_step && cuts < kMaxStepCuts) {
        const StepNorms n = step_norms();
        snapshot_.restore(iwa_, st_);
        step_cut_ = base * std::ldexp(1.0, -(cuts + 1));
        ws_.step_fraction = step_cut_;
        time_step_cut_message(n, step_cut_);
        // (The load of the step follows the time: its increment is cut
        // by the same factor when the step is scaled.)
        ws_.TDELTA = step_cut_ * entry_real(5);
        put_real("TDELTA", ws_.TDELTA);
        if (IERR != 0 || !reschedule_time_step()) return Flow::kEndOfRun;
        continue;
      }
      if (!region_stop || past_surface) {
        const StepNorms n = step_norms();
        if (retries_time_step && accepted_steps_ > 0 && falls(n, cuts)) {
          return Flow::kDynamicCollapse;
        }
        if (diverged_) {
          dynamic_failure_message(n, diverged_why_, diverged_time_);
        } else if (retries_time_step && cuts > 0) {
          dynamic_failure_message(n, "even with its time step cut" + edit_i(cuts, 3) + " times",
                                  -1.0, false);
        } else if (past_surface) {
          dynamic_failure_message(n, "its plastic sections carry forces past their surfaces",
                                  -1.0, false);
        } else {
          dynamic_failure_message(n);
        }
        return Flow::kNoEquilibrium;
      }
    }
    if (overshot_) ++overshoot_cuts_;
    if (!keeps_state || (balanced && !turned_too_far_ && !leaped_ && !overshot_)) break;
    const StepNorms n = step_norms();
    std::vector<std::int32_t> held = ws_.releases_held;
    hold_released_again(held);
    snapshot_.restore(iwa_, st_);
    if (events_overflowed_) ws_.NEV = events_at_start;
    const bool holds_more = held.size() > ws_.releases_held.size();
    ws_.releases_held = std::move(held);
    keeps_load_level_ = -1;
    // A step whose first unbalance does not shrink when its increment is
    // cut does not come nearer to equilibrium by cutting it further.
    if (!leaped_ && !overshot_ && first_unbalance_ >= 0.0 && previous_first > 0.0 &&
        first_unbalance_ > kStalledShrink * previous_first) {
      ++stalled_cuts;
    } else {
      stalled_cuts = 0;
    }
    if (first_unbalance_ >= 0.0) previous_first = first_unbalance_;
    if (cuts == kMaxStepCuts || stalled_cuts >= kStalledCuts) {
      no_equilibrium_message(n, cuts, stalled_cuts >= kStalledCuts);
      return Flow::kNoEquilibrium;
    }
    step_cut_ = std::ldexp(1.0, -(cuts + 1));
    ws_.step_fraction = step_cut_;
    step_cut_message(n, step_cut_);
    if (holds_more) write_held(ws_.releases_held);
  }
  if (retries_time_step && step_cut_ < base) st_.time_step_rest = (base - step_cut_) * entry_real(5);
  st_.run_load_scale = std::max(st_.run_load_scale, step_load_scale_);
  if (keeps_load_level_ >= 0) {
    ws_.IARCBC = keeps_load_level_;
    keeps_load_level_ = -1;
  }
  return post_step();
}

// The elements that the attempt just ended released in its first
// solution and made plastic again in its iterations, added to `held`
// (sorted): the attempts after it keep them plastic. A position that
// unloads in the first solution of a step near a limit point and yields
// again in its iterations changes the tangent twice, and a step that
// chatters so reaches no equilibrium however far it is cut.
void Loop::hold_released_again(std::vector<std::int32_t>& held) {
  const int nev = stpcom().NEV;
  if (a_.MEVENT <= 0 || nev < 1 || nev > ws_.NEVMAX) return;
  const std::int32_t* events = i(a_.MEVENT);
  std::vector<std::int32_t> released;
  for (int k = 0; k < nev; ++k) {
    const std::int32_t* e = events + 3 * k;
    if (e[2] == kEventReleased) {
      released.push_back(e[0]);
    } else if ((e[2] == kEventHinge || e[2] == kEventAxial || e[2] == kEventYielded) &&
               std::find(released.begin(), released.end(), e[0]) != released.end()) {
      held.push_back(e[0]);
    }
  }
  std::sort(held.begin(), held.end());
  held.erase(std::unique(held.begin(), held.end()), held.end());
}

// The elements kept plastic in the next attempts of the step, on the
// print file (the first twelve of them).
void Loop::write_held(const std::vector<std::int32_t>& held) {
  std::string line = "   kept plastic in the attempts after this one, element(s):";
  const std::size_t shown = std::min<std::size_t>(held.size(), 12);
  for (std::size_t k = 0; k < shown; ++k) line += edit_i(held[k], 7);
  if (held.size() > shown) line += " ...";
  unit_write_line(lpu(), line);
}

Loop::StepNorms Loop::step_norms() {
  StepNorms n{ws_.ICSTEP,  ws_.ILCOMB, ws_.CURLOD,
              ws_.LOTEST,  ws_.DITEST, std::max(st_.ITER - 1, 0),
              ws_.iterate_through_region_changes && first_unbalance_ >= 0.0
                  ? ws_.true_unbalance
                  : -1.0};
  // The last entry of the step's event list names the element whose
  // state changed last.
  const int nev = stpcom().NEV;
  if (a_.MEVENT > 0 && nev >= 1 && nev <= ws_.NEVMAX) {
    const std::int32_t* e = i(a_.MEVENT) + 3 * (nev - 1);
    n.event_element = e[0];
    n.event_code = e[2];
  }
  return n;
}

std::string Loop::step_words(const StepNorms& n) const {
  std::string t = turned_too_far_ ? " turns a node by more than 3.1416 rad in one solution"
                  : overshot_ ? " forms a plastic event far past its surface in an iteration"
                  : leaped_ ? " moves more than" + edit_i(kLeapFactor, 2) +
                                  " times as far as its first solution"
                            : " is not in equilibrium after" + edit_i(n.iterations, 4) +
                                  " iterations";
  return " Step" + edit_i(n.step, 6) + " of load combination" + edit_i(n.combination, 4) +
         " at load level" + edit_e(n.level, 12, 4) + t;
}

// What failed in the step, and its norms where it was not in equilibrium.
void Loop::write_step_failure(int unit, const StepNorms& n) const {
  unit_write_line(unit, step_words(n));
  if (turned_too_far_ || leaped_) return;
  if (overshot_) {
    write_last_change(unit, n);
    return;
  }
  unit_write_line(unit, "   load norm" + edit_e(n.load_norm, 11, 3) + ", displacement norm" +
                            edit_e(n.displacement_norm, 11, 3));
  if (n.unbalance >= 0.0)
    unit_write_line(unit, "   unbalanced force (applied loads less internal forces)" +
                              edit_e(n.unbalance, 11, 3));
  write_last_change(unit, n);
}

// The element whose state changed last in the step, when the step has one.
void Loop::write_last_change(int unit, const StepNorms& n) {
  if (n.event_element == 0) return;
  unit_write_line(unit, "   last change of state: element" + edit_i(n.event_element, 8) +
                            ", event code" + edit_i(n.event_code, 4));
}

// A step taken again with a smaller increment: a line on the print file
// and on the terminal.
void Loop::step_cut_message(const StepNorms& n, double cut) {
  const std::string again =
      "   the step is taken again with its increment times" + edit_f(cut, 12, 6);
  for (const int unit : {lpu(), lto()}) {
    write_step_failure(unit, n);
    unit_write_line(unit, again);
  }
}

// A time step taken again with a smaller time step: a line on the print
// file and on the terminal.
void Loop::time_step_cut_message(const StepNorms& n, double cut) {
  for (const int unit : {lpu(), lto()}) {
    unit_write_line(unit, " Time step" + edit_i(n.step, 6) + " of load combination" +
                              edit_i(n.combination, 4) + " at time" + edit_e(ws_.TIME, 12, 4) +
                              " is not in equilibrium after" + edit_i(n.iterations, 4) +
                              " iterations");
    unit_write_line(unit, "   the step is taken again with its time step times" +
                              edit_f(cut, 12, 6));
  }
}

// The end of a run whose step cannot be cut further, or whose unbalance
// does not shrink when it is cut.
void Loop::no_equilibrium_message(const StepNorms& n, int cuts, bool stalled) {
  for (const int unit : {lpu(), lto()}) {
    unit_write_line(unit, "");
    unit_write_line(unit, " *** NO EQUILIBRIUM ***");
    write_step_failure(unit, n);
    if (stalled) {
      unit_write_line(unit, "   its unbalance after the first solution did not shrink when the"
                            " increment was cut" + edit_i(cuts, 3) + " times;");
      unit_write_line(unit, "   the run ends at the last step in equilibrium");
    } else {
      unit_write_line(unit, "   even with its increment cut" + edit_i(kMaxStepCuts, 3) +
                                " times; the run ends at the last step in equilibrium");
    }
  }
}

// Whether a time step that reaches no equilibrium however far its time
// step is cut belongs to a structure that falls: the state of the last
// time step in equilibrium (taken back) has a tangent stiffness that is
// no longer positive definite (negative pivots, or singular). Such a
// structure no longer carries the load it is under; its displacements
// grow without bound. The collapse is written on the print file and the
// terminal, with the node that has moved farthest.
bool Loop::falls(const StepNorms& n, int cuts) {
  const double time = diverged_ ? diverged_time_ : ws_.TIME;
  snapshot_.restore(iwa_, st_);
  if (!setptr()) return false;
  Collapse c{n.step, time};
  // (A structure whose members give way one after another may keep a
  // positive definite tangent to the last: its motion then shows the fall.)
  const bool lost = tangent_lost(c);
  const bool away = !lost && accelerates_away();
  if (!lost && !away) return false;
  farthest_node(c);
  collapse_ = c;
  collapse_message(c, n.combination,
                   " reaches no equilibrium even with its time step cut" + edit_i(cuts, 3) +
                       " times",
                   "   the tangent stiffness of the last time step in equilibrium ",
                   away ? "   its displacements grew faster at each of its last" +
                              edit_i(kRunawaySteps, 3) + " time steps, beyond any before;"
                        : std::string());
  return true;
}

// The farthest node's displacement after an accepted time step, kept for
// the last kRunawaySteps + 1 steps.
void Loop::record_motion(double time, double displacement, bool plastic) {
  plastic_active_ = plastic;
  recent_motion_.push_back({time, displacement});
  if (recent_motion_.size() > kRunawaySteps + 1) {
    farthest_before_ = std::max(farthest_before_, recent_motion_.front().displacement);
    recent_motion_.erase(recent_motion_.begin());
  }
}

// Whether the structure, with plastic sections active, was moving away at
// a growing speed: its farthest node moved farther at each of the last
// kRunawaySteps accepted time steps, faster at each than at the one
// before, to beyond any displacement it had before them.
bool Loop::accelerates_away() const {
  if (!plastic_active_ || recent_motion_.size() < kRunawaySteps + 1) return false;
  return speeds_away(recent_motion_, farthest_before_);
}

bool Loop::tangent_lost(Collapse& c) {
  const int u = lpu();
  // The tangent stiffness of the last assembly, factorised.
  std::int32_t status = 0;
  arcopy_2(iwa_, "TKBCK", "TK", u, status);
  if (status != 0 || !setptr()) return false;
  const std::int32_t isolvr = stpcom().ISOLVR;
  const std::int32_t words = std::max(1, ph_.MSOLWS(isolvr, i(a_.MSOL)));
  std::int32_t tscra = 0;
  ARBOOK(iwa_, "TSCRA", tscra, words, "SKIP", "RE", u, status);
  if (status != 0) return false;
  std::int32_t ieqerr = 0, kount = 0, iret = 0;
  double ratio = 0.0, detlog = 0.0;
  double* rhs = r(a_.DR);
  ph_.MSOLVE(isolvr, 1, i(a_.MSOL), ieqerr, r(a_.TK), rhs, r(tscra), &swtcom().EPSSOL, neq(),
             neq(), 1, kount, ratio, detlog, u, iret);
  ARFREE(iwa_, "TSCRA", "CLEAN", u, status);
  c.singular = iret <= -2;
  if (iret != 0 && !c.singular) return false;
  c.negative_pivots = c.singular ? 0 : kount + ws_.internal_negative_pivots;
  return c.singular || c.negative_pivots > 0;
}

// The node that has moved farthest from its supports: each translation is
// taken less the mean of that translation over the held freedoms (a
// structure whose supports move, under a prescribed ground motion, is
// judged by its deformation, not by the ground's travel).
void Loop::farthest_node(Collapse& c) {
  c.node = 0;
  c.displacement = 0.0;
  const double* disp = r(a_.U);
  if (disp == nullptr) return;
  double ground[3] = {0.0, 0.0, 0.0};
  if (const std::int32_t* nboun = i(a_.NBOUN); nboun != nullptr) {
    for (int dof = 0; dof < 3; ++dof) {
      double sum = 0.0;
      int held = 0;
      for (int k = 0; k < sizcom().NNP; ++k) {
        const std::size_t j = 6 * std::size_t(k) + std::size_t(dof);
        if (nboun[j] != 0) sum += disp[j], ++held;
      }
      if (held > 0) ground[dof] = sum / held;
    }
  }
  for (int k = 0; k < sizcom().NNP; ++k) {
    const double* u = disp + 6 * std::size_t(k);
    const double d[3] = {u[0] - ground[0], u[1] - ground[1], u[2] - ground[2]};
    const double m = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    if (m > c.displacement) {
      c.displacement = m;
      c.node = a_.MNPEX > 0 ? iwa_[a_.MNPEX - 1 + k] : k + 1;
    }
  }
}

void Loop::collapse_message(const Collapse& c, int combination, const std::string& what,
                            const std::string& whose, const std::string& motion) {
  const std::string stiffness =
      c.singular               ? "is singular"
      : c.negative_pivots > 0 ? "is not positive definite (" +
                                     std::to_string(c.negative_pivots) + " negative pivots)"
                               : "is positive definite";
  for (const int unit : {lpu(), lto()}) {
    unit_write_line(unit, "");
    unit_write_line(unit, " *** COLLAPSE ***");
    unit_write_line(unit, " Time step" + edit_i(c.step, 6) + " of load combination" +
                              edit_i(combination, 4) + " at time" + edit_e(c.time, 12, 4) + what);
    unit_write_line(unit, whose + stiffness + ";");
    if (!motion.empty()) unit_write_line(unit, motion);
    unit_write_line(unit, "   the structure no longer carries its load; node" +
                              edit_i(c.node, 8) + " has moved" + edit_e(c.displacement, 11, 3));
  }
}

// Whether the structure of a dynamic run runs away: while plastic sections
// are active, its farthest node has moved more than a tenth of the
// structure's extent and farther at each of the last kRunawaySteps
// accepted time steps. A frame that falls in a wave may find its
// iterations converging all the way down (its hinges unloading and loading
// again as it goes); it has collapsed when it no longer carries its load
// and its displacements grow without bound. The tangent stiffness of the
// last assembly is reported with it.
bool Loop::runs_away() {
  Collapse c{ws_.ICSTEP, ws_.TIME};
  farthest_node(c);
  const double before = st_.runaway_displacement;
  st_.runaway_displacement = c.displacement;
  const double extent = model_extent();
  bool plastic = false;
  if (const std::int32_t* mmfail = i(a_.MMFAIL); mmfail != nullptr) {
    for (int e = 0; e < sizcom().NEL && !plastic; ++e) plastic = mmfail[e] != 0;
  }
  record_motion(ws_.TIME, c.displacement, plastic);
  if (!plastic || !(extent > 0.0) || !(c.displacement > kRunawayShare * extent) ||
      !(c.displacement > before)) {
    st_.runaway_steps = 0;
    return false;
  }
  if (++st_.runaway_steps < kRunawaySteps) return false;
  tangent_lost(c);
  collapse_ = c;
  collapse_message(c, ws_.ILCOMB,
                   ": the structure runs away, farther at each of its last" +
                       edit_i(kRunawaySteps, 3) + " time steps",
                   "   its tangent stiffness ");
  return true;
}

// The end of a dynamic run whose time step reaches no equilibrium.
// `why` names how the iterations left the path when they stopped before
// their limit; empty when they ran out.
// (`why`, when given, is the detail line; `diverged` says whether the
// iterations diverged or stopped short of equilibrium.)
void Loop::dynamic_failure_message(const StepNorms& n, std::string_view why,
                             double time_of_step, bool diverged) {
  const double time = time_of_step >= 0.0 ? time_of_step : ws_.TIME;
  const std::string after = why.empty() || !diverged
                                ? " is not in equilibrium after" + edit_i(n.iterations, 4) +
                                      " iterations"
                                : " is not in equilibrium: its iterations diverge";
  for (const int unit : {lpu(), lto()}) {
    unit_write_line(unit, "");
    unit_write_line(unit, " *** NO EQUILIBRIUM ***");
    unit_write_line(unit, " Time step" + edit_i(n.step, 6) + " of load combination" +
                              edit_i(n.combination, 4) + " at time" + edit_e(time, 12, 4) +
                              after);
    if (!why.empty()) unit_write_line(unit, "   " + std::string(why));
    unit_write_line(unit, "   load norm" + edit_e(n.load_norm, 11, 3) +
                              ", displacement norm" + edit_e(n.displacement_norm, 11, 3));
    write_last_change(unit, n);
    unit_write_line(unit, "   the run ends at the last time step in equilibrium");
  }
}

}  // namespace zanto::analysis_loop_internal

namespace zanto {

using analysis_loop_internal::Loop;

std::int32_t analysis_loop(std::int32_t* iwa, double* rwa, std::int32_t& iopt,
                           MainRoutineState& state, LoopEntry entry) {
  Loop loop(iwa, rwa, iopt, state);
  return loop.run(entry);
}

}  // namespace zanto
