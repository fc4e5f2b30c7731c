#include "driver/restart_continuation.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "base/process_records.h"
#include "base/step_state.h"
#include "control/version5_controller.h"
#include "data/array_start_index.h"
#include "data/named_array_register.h"
#include "data/named_arrays_on_file.h"
#include "data/named_parameters.h"
#include "data/work_array_store.h"
#include "loads/accidental/load_control_insertion.h"
#include "loads/ice/ice_floe_loads.h"
#include "platform/units.h"
#include "results/global_results.h"
#include "results/restart_state.h"
#include "results/restart_state_booking.h"

namespace zanto {

namespace {

using i32 = std::int32_t;

// The words of the step that a restart must give back, in one list for
// writing and reading. Left out are the switches that the restart input
// sets (the iteration and dynamic parameters), the run counter and the
// restart indicator that the restart itself sets, and the words that every
// step sets before it reads them.
template <class V>
void visit_step_words(StepIterationState& s, MainRoutineState& m, ModelSizes& z, V&& v) {
  for (double* d : {&s.CURLOD, &s.PRVLOD, &s.dRMin, &s.DRMLIM, &s.DETERM, &s.DETOLD, &s.CTLDEF,
                    &s.CTLOLD, &s.DWEXT, &s.TIME, &s.TDELTA, &s.CDISP1, &s.DINRM1, &s.LONRM1,
                    &s.ARCFAC, &s.ARCRED, &s.DRMIN0, &s.LOTEST, &s.DITEST, &s.C0ALFA1, &s.C0ALFA2,
                    &s.load_increment, &s.Sp0, &s.applied_factor, &s.max_load_level,
                    &s.impact_term1, &s.impact_term2, &s.impact_energy, &s.RUNTIM, &s.Wi, &m.Wi,
                    &m.Sp, &m.E1, &m.determinant})
    v(*d);
  for (i32* i : {&s.ITKDS, &s.ITKDSO, &s.ILCOMB, &s.ICSTEP, &s.ILDENT, &s.IESTEP, &s.LDCONT,
                 &s.NSTLIM, &s.NEV, &s.IEIGV1, &s.IEIGV2, &s.pivot_print[0], &s.pivot_print[1],
                 &s.ITFLAG, &s.ITERSKIP, &s.IEVCOD, &s.IEVELM, &s.NPCCNT, &s.impact_equation,
                 &s.impact_node, &s.events_shown, &s.NELXTR, &s.LSTSTO, &m.ITOTST,
                 &m.pass_counter, &m.ITER, &m.element_damping_copy, &m.load_control_entry,
                 &m.load_control_mode, &m.loop_state_word, &z.NFRACT, &z.NEWFRA, &z.NEWSTR})
    v(*i);
  for (bool* b : {&s.last_unstable_negative_energy, &s.last_unstable_not_positive_definite,
                  &m.element_damping_pending})
    v(*b);
}

struct Writer {
  std::vector<i32>& out;
  void operator()(double d) const {
    i32 w[2];
    std::memcpy(w, &d, sizeof d);
    out.push_back(w[0]);
    out.push_back(w[1]);
  }
  void operator()(i32 i) const { out.push_back(i); }
  void operator()(bool b) const { out.push_back(b ? 1 : 0); }
};

struct Reader {
  std::span<const i32> in;
  std::size_t at = 0;
  bool ok = true;
  bool take(std::size_t n) {
    if (at + n > in.size()) ok = false;
    return ok;
  }
  void operator()(double& d) {
    if (!take(2)) return;
    std::memcpy(&d, in.data() + at, sizeof d);
    at += 2;
  }
  void operator()(i32& i) {
    if (take(1)) i = in[at++];
  }
  void operator()(bool& b) {
    if (take(1)) b = in[at++] != 0;
  }
};

// ---- Words of the time-integration and load-stepping state -----------------
//
// Values that later steps read and that neither a named array nor the step
// words above hold, or that the restart input sets anew although the run
// had moved them on.

// The arc-length switch of the iterations as the step left it. Load
// stepping parks the switch of the input while a step must run without the
// correction: every step of a time-controlled run (in the parameter
// "IARCBC"), a step with element temperatures (also "IARCBC"), and damage
// control ("iArcSave" while "iDamCtrl" is 1); the switch itself is 0
// meanwhile. The restart input sets the switch afresh, so it is parked again
// where the run had parked it: the parked word of a temperature step or of
// damage control takes the restart input's switch (which it gives back when
// the parking ends), while a time-controlled run, whose parked word its
// first step had already set, keeps that word.
void park_arc_length_switch(std::int32_t* iwa, std::int32_t stored, const MainRoutineState& m) {
  StepIterationState& s = stpcom();
  if (stored != 0) return;
  std::int32_t* mstru = iwa + (arpnts().MSTRU - 1);
  i32 err = 0;
  const i32 input = s.IARCBC;
  const bool damage_control = GTSTRU(mstru, "iDamCtrl", kUnitPrint, err) == 1;
  if (maxcom().NEWLTY == 1) {
    s.IARCBC = 0;
  } else if (m.load_control_mode == 1) {
    PTSTRU(mstru, "IARCBC", input, kUnitPrint, err);
    s.IARCBC = 0;
  } else if (damage_control) {
    PTSTRU(mstru, "iArcSave", input, kUnitPrint, err);
    s.IARCBC = 0;
  }
}

// The Rayleigh factors of the restart input, placed where a new run places
// them: a run that iterates moves them into the damping of the system (the
// parameters "C0ALFA1" and "C0ALFA2") and leaves those of the time
// integration at 0, one without iterations keeps them in the time
// integration. (Factors from damping ratios are computed anew at every
// step.) With the input of the run they are the factors it ran with.
void place_rayleigh_factors(std::int32_t* iwa, double mass_factor, double stiffness_factor) {
  StepIterationState& s = stpcom();
  if (swtcom().ITMAX > 0) {
    std::int32_t* mstru = iwa + (arpnts().MSTRU - 1);
    i32 err = 0;
    PTTSTR(mstru, "C0ALFA1", mass_factor, kUnitPrint, err);
    PTTSTR(mstru, "C0ALFA2", stiffness_factor, kUnitPrint, err);
    s.C0ALFA1 = 0.0;
    s.C0ALFA2 = 0.0;
  } else {
    s.C0ALFA1 = mass_factor;
    s.C0ALFA2 = stiffness_factor;
  }
}

// The result and print cycle of a time-controlled run as the run left it:
// the times of the last stored and printed steps. The recall of the global
// results sets both to the time of the restart row, which is right for a row
// stored on the cycle but not for the first step, stored whatever the cycle
// (the cycle then still counts from 0).
void put_back_output_cycle(std::int32_t* iwa, const RestartState& state) {
  for (const RestartStateArray& a : state.arrays) {
    if (a.name != "MSTRU") continue;
    std::vector<i32> stored(a.words.begin(), a.words.end());
    stored.resize(static_cast<std::size_t>(std::int64_t{a.len} * a.nwpi), 0);
    std::int32_t* mstru = iwa + (arpnts().MSTRU - 1);
    i32 err = 0;
    for (const std::string_view name : {"ResTim", "PriTim"}) {
      // The word as it stands: a four-byte real.
      const i32 word = GTSTRU(stored.data(), name, kUnitPrint, err);
      if (err == 0) PTSTRU(mstru, name, word, kUnitPrint, err);
    }
  }
}

// The run's insertions into its load control, made again on the tables of
// the restart input (which the restart has just read). False after a
// failure, which the inserting routines have printed.
bool replay_insertions(std::int32_t* iwa, const std::vector<LoadControlInsertion>& log) {
  if (log.empty()) return true;
  std::int32_t* mloadi = optional_int_array(iwa, "MLOADI");
  std::int32_t* mcomb = optional_int_array(iwa, "MCOMB");
  std::int32_t* mexloa = optional_int_array(iwa, "MEXLOA");
  // The real view of the work array is the integer view read as reals.
  double* mloadr = optional_real_array(iwa, reinterpret_cast<double*>(iwa), "MLOADR");
  if (mloadi == nullptr || mcomb == nullptr || mexloa == nullptr || mloadr == nullptr)
    return false;
  ModelSizes& z = sizcom();
  const CapacityLimits& c = maxcom();
  int nloads = z.NLOADS, nlcomb = z.NLCOMB, err = 0;
  replay_load_control_insertions(log, mloadi, mloadr, mcomb, z.NLDCS, nloads, nlcomb, c.MXLDS,
                                 mexloa, c.MXLCMB, unitcm().LPU, err);
  z.NLOADS = nloads;
  z.NLCOMB = nlcomb;
  return err == 0;
}

// The texts of the run (headings, file names, result prefix, names of the
// global results) belong to the run that reads them, not to the state.
bool is_run_text(std::string_view name) {
  return name == "ICTEXT" || name == "ICRPRE" || name == "ICFILE" || name == "ICGRES";
}

// The load-record rows of the results file gather the runs of the file;
// the recalled ones, not those of the restart step, are the file's.
bool is_file_history(std::string_view name) { return name == "MLSPEC" || name == "TLSPEC"; }

}  // namespace

std::vector<std::int32_t> loop_state_words(std::int32_t* iwa, const MainRoutineState& st) {
  std::vector<i32> out;
  StepIterationState s = stpcom();
  MainRoutineState m = st;
  ModelSizes z = sizcom();
  Writer w{out};
  visit_step_words(s, m, z, [&](auto& x) { w(x); });
  // The end of the extra records in use, from the start of their array.
  const i32 rextra = restart_array_position(iwa, "REXTRA");
  out.push_back(rextra > 0 ? rextra_cursor() - rextra : 0);
  // The load scales of the run, against which later steps judge their
  // unbalance and their reactions.
  for (const double d : {st.run_load_scale, st.run_balance_scale}) w(d);
  // The built-in version-5 turbine controller keeps its filters between
  // calls outside the work array: their words, after their count.
  const std::vector<i32> controller = version5_state_words();
  out.push_back(static_cast<i32>(controller.size()));
  out.insert(out.end(), controller.begin(), controller.end());
  out.push_back(stpcom().IARCBC);
  // The load-control entries the run has inserted so far, after their count.
  const std::vector<i32> inserted = load_control_insertion_words();
  out.push_back(static_cast<i32>(inserted.size()));
  out.insert(out.end(), inserted.begin(), inserted.end());
  // The state of the random generator of the ice pressure zones.
  out.push_back(ice_random_state());
  // The rest of a cut time step that the next time step takes.
  w(st.time_step_rest);
  // The run-away count of a dynamic run.
  w(st.runaway_displacement);
  w(st.runaway_steps);
  return out;
}

bool store_continuation(std::int32_t* iwa, const MainRoutineState& st, std::int32_t row,
                        std::int32_t lunraf) {
  const std::vector<i32> words = capture_restart_state(iwa, row, loop_state_words(iwa, st));
  return store_restart_state(iwa, words, row, lunraf);
}

bool Continuation::recall(std::int32_t* iwa, double* rwa, std::int32_t irstep,
                          std::int32_t ircomb, std::int32_t lunraf, std::int32_t& row) {
  words_.clear();
  state_ = RestartState{};
  damaged_ = false;
  damage_ = DamagedWord{};
  row = -1;
  const std::int32_t* mglres = optional_int_array(iwa, "MGLRES");
  if (mglres == nullptr || optional_real_array(iwa, rwa, "TGLRES") == nullptr) return false;
  i32 err = 0;
  ARRECL(iwa, rwa, "**Recall global data   **", 0, lunraf, 0, err);
  mglres = optional_int_array(iwa, "MGLRES");
  const double* tglres = optional_real_array(iwa, rwa, "TGLRES");
  if (err != 0 || mglres == nullptr || tglres == nullptr) return false;
  const CapacityLimits& c = maxcom();
  row = restart_row(mglres, tglres, c.MXGLPR, c.MXSTEP, irstep, ircomb);
  if (row <= 0) return false;
  // A row without a state keeps the one word 0 of the array; a row whose
  // state was written has the mark there, followed by the state.
  i32 allocated = 0, mark = 0;
  if (!restart_state_entry(iwa, row, lunraf, allocated, mark)) return false;
  if (mark == 0 && allocated <= 1) return false;
  if (mark != kRestartStateMark || !recall_restart_state(iwa, row, lunraf, words_) ||
      !parse_restart_state(words_, state_) || state_.row != row) {
    words_.clear();
    state_ = RestartState{};
    damaged_ = true;
    damage_.array = "RSTATE";
    damage_.position = 1;
    damage_.value = mark;
    damage_.expected =
        mark != kRestartStateMark
            ? "the mark " + std::to_string(kRestartStateMark) + " of the full state of row " +
                  std::to_string(row) + " (or 0 when the row has none)"
            : "the mark of a full state of row " + std::to_string(row) + " that can be read";
    return false;
  }
  // The parameter store of the state is put back first of all: a damaged
  // header would leave no parameter readable.
  for (const RestartStateArray& a : state_.arrays) {
    if (a.name != "MSTRU") continue;
    std::vector<i32> store(a.words.begin(), a.words.end());
    store.resize(static_cast<std::size_t>(std::int64_t{a.len} * a.nwpi), 0);
    if (!check_parameter_store_header(store.data(), static_cast<std::int64_t>(store.size()),
                                      "MSTRU", damage_)) {
      words_.clear();
      state_ = RestartState{};
      damaged_ = true;
      return false;
    }
  }
  return true;
}

std::vector<std::string> Continuation::restore_control(std::int32_t* iwa) const {
  if (!present()) return {};
  return restore_named_arrays(iwa, state_, [](std::string_view name, std::string_view cls) {
    return cls == "CTRL" && !is_run_text(name) && !is_file_history(name);
  });
}

std::vector<std::string> Continuation::restore_state(std::int32_t* iwa,
                                                     MainRoutineState& st) const {
  if (!present()) return {};
  // The hinge restrictions may come from the restart input.
  const auto take = [](std::string_view name, std::string_view cls) {
    return cls != "CTRL" && !is_run_text(name) && name != "MELHIN";
  };
  // Arrays the run booked on its way are booked before they are filled.
  std::vector<std::string> missed = book_arrays_of_state(iwa, state_, take, unitcm().LPU);
  for (std::string& name : restore_named_arrays(iwa, state_, take))
    if (std::find(missed.begin(), missed.end(), name) == missed.end())
      missed.push_back(std::move(name));
  // The recall of the restart row's data read the mark of its state into
  // the one word of the state's array; the steps to come store that word
  // with their restart data as the uninterrupted run did, as 0.
  if (const i32 at = DMSIFN(iwa, "RSTATE", 3); at > 0) iwa[at - 1] = 0;
  // The Rayleigh factors as the restart input gave them.
  const double mass_factor = stpcom().C0ALFA1, stiffness_factor = stpcom().C0ALFA2;
  // The step state, with the run counter and the restart indicator of the
  // restart.
  Reader r{state_.records};
  visit_step_words(stpcom(), st, sizcom(), [&](auto& x) { r(x); });
  i32 offset = 0;
  r(offset);
  const i32 rextra = restart_array_position(iwa, "REXTRA");
  if (r.ok && rextra > 0) rextra_cursor() = rextra + offset;
  r(st.run_load_scale);
  r(st.run_balance_scale);
  i32 controller = 0;
  r(controller);
  if (r.ok && (controller < 0 || !r.take(static_cast<std::size_t>(controller)) ||
               !restore_version5_state(state_.records.subspan(r.at, static_cast<std::size_t>(controller)))))
    r.ok = false;
  if (r.ok) r.at += static_cast<std::size_t>(controller);
  i32 arc_length = 0;
  r(arc_length);
  if (r.ok) park_arc_length_switch(iwa, arc_length, st);
  // The load-control entries the run had inserted, made again on the table
  // of the restart input. (A state written before they were kept ends here
  // and has none.)
  if (r.ok && r.at < state_.records.size()) {
    i32 count = 0;
    r(count);
    std::vector<LoadControlInsertion> log;
    if (r.ok && (count < 0 || !r.take(static_cast<std::size_t>(count)) ||
                 !load_control_insertions_from_words(
                     state_.records.subspan(r.at, static_cast<std::size_t>(count)), log)))
      r.ok = false;
    if (r.ok) {
      r.at += static_cast<std::size_t>(count);
      if (!replay_insertions(iwa, log)) missed.emplace_back("load-control entries of the run");
    }
    i32 ice_random = 0;
    r(ice_random);
    if (r.ok) ice_random_state() = ice_random;
  }
  // (A state written before the rest of a cut time step was kept ends
  // before it: no rest.)
  st.time_step_rest = 0.0;
  if (r.ok && r.at < state_.records.size()) r(st.time_step_rest);
  // (Nor, before it was kept, the run-away count: none.)
  st.runaway_displacement = 0.0;
  st.runaway_steps = 0;
  if (r.ok && r.at < state_.records.size()) {
    r(st.runaway_displacement);
    r(st.runaway_steps);
  }
  if (r.ok && swtcom().IDYNSW > 0) place_rayleigh_factors(iwa, mass_factor, stiffness_factor);
  if (maxcom().NEWLTY == 1) put_back_output_cycle(iwa, state_);
  if (!r.ok) missed.emplace_back("step state");
  return missed;
}

}  // namespace zanto
