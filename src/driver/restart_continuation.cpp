#include "driver/restart_continuation.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "base/process_records.h"
#include "base/step_state.h"
#include "control/version5_controller.h"
#include "data/named_array_register.h"
#include "data/named_arrays_on_file.h"
#include "data/work_array_store.h"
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
  if (!recall_restart_state(iwa, row, lunraf, words_) || !parse_restart_state(words_, state_) ||
      state_.row != row) {
    words_.clear();
    state_ = RestartState{};
    return false;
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
  if (!r.ok) missed.emplace_back("step state");
  return missed;
}

}  // namespace zanto
