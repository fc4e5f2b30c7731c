// The analysis loop with doubles in its phase table: the order of the phases
// of a step, step and iteration counting, the stiffness-update interval, the
// energy measures, elastic-unloading repeats, the step limit, every way the
// run ends (with its banner and the end-of-run sequence), the joint
// classification passes, the one-pass mode and the structure dump.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "analysis/nonlinear/solution_diagnostics.h"
#include "base/process_records.h"
#include "data/array_catalogue.h"
#include "data/array_start_index.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "data/work_array_store.h"
#include "driver/analysis_loop.h"
#include "driver/main_routine_state.h"
#include "driver/step_computations.h"
#include "platform/edit.h"
#include "platform/fixed_text.h"
#include "platform/units.h"
#include "support/print_file.h"
#include "support/store_parameters.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

namespace fs = std::filesystem;

constexpr int kAnalysisLoopPrintUnit = kUnitPrint;
constexpr int kNeq = 6;
constexpr double kIncrement = 0.5;  // load increment of the load-control entry
constexpr double kTimeStep = 0.2;   // time increment of the load-control entry

// ---- What the doubles do ------------------------------------------------------------

struct AnalysisLoopScript {
  std::vector<std::string> calls;
  std::map<std::string, int> status;  // label -> status the double returns
  const double* dyn_reactions = nullptr;  // the reactions the dynamic results got
  int steps = 3;                      // load steps of the load history
  int ldcomb_calls = 0;
  // Per step (ITOTST, 1-based; the last value holds for later steps).
  std::vector<double> compliance{1.0};  // the solution is compliance times the load
  std::vector<int> pivots{0};           // negative pivots of a factorisation
  double rditry_scale = 1.0;            // extra factor of RDITRY solutions
  int converge_at = -1;  // iteration whose equilibrium norm is below the tolerance
  // Iterations after the first converge once the step's applied factor is
  // at most this (0: not used).
  double converges_below = 0.0;
  int itflag = 1;        // iteration result code
  double fmini_factor = 1.0;  // FMINI scales dRMin by it
  int event_code = 0;         // set by FMINI
  bool unloads = false;       // DFUL reports elastic unloading
  double node_turn = 0.0;     // DFUL's rotation increment of node 1 about z
  double applied_z = 0.0;     // Final_Update: applied load per step along Z
  double leap_above = 0.0;    // GEONEW: steps of a larger factor leap (0: none)
  int unbalanced_step = 0;    // the step whose reactions it leaves 10 % short
  // Final_Update, when given: the applied load and the reaction along Z of
  // each step (in place of applied_z).
  std::vector<std::pair<double, double>> sums_z;
  int file_answer = 1;        // SCySto "File"
  int termpri_answer = 0;     // SCySto "TermPri"
  int frac_stop = 0;          // fracture-failure flag of Frac_StepUpd
  bool dump_due = false;      // Wri_StepChk
  int ieqerr = 0;             // failing equation reported by MSOLVE
  // Seen by the doubles.
  std::vector<int> itrctr_iters, stifma_iters, jnt_passes, events_seen;
  int unloading_events = 0;  // events DFUL appends at each unloading it finds
  std::vector<std::pair<int, int>> stifma_events;  // event positions of each assembly
  std::vector<double> sp_stored, e1_stored, curlod_stored;
  std::vector<double> first_factors;  // dRMin applied by GEONEW at iteration 0
  std::vector<int> rows_stored;  // the step state's row of the global results at STORES
  std::map<int, int> msolve_modes;
  int errsol_equation = 0;
  std::vector<std::string> dyn_instructions;
};
AnalysisLoopScript g;

int step_analysis_loop(const std::string& label) {
  g.calls.push_back(label);
  const auto it = g.status.find(label);
  return it == g.status.end() ? 0 : it->second;
}
void step_into(const std::string& label, int& ierr) {
  if (int s = step_analysis_loop(label)) ierr = s;
}

template <class T>
T per_step(const std::vector<T>& v) {
  const int k = std::max(1, main_routine_state().ITOTST);
  return v[static_cast<std::size_t>(std::min<int>(k, static_cast<int>(v.size())) - 1)];
}

double* real_array(double* rwa, std::int32_t pos) { return rwa + pos - 1; }

// ---- Doubles ------------------------------------------------------------------------

void install_doubles(double* rwa_base) {
  static double* rwa = nullptr;
  rwa = rwa_base;
  AnalysisLoopPhases& p = analysis_loop_phases();
  p.FRITER = [](int&, int&, int&, int, int, int&) { step_analysis_loop("FRITER"); };
  p.ARDUMP = [](std::int32_t*, double*, std::string_view, std::int32_t, std::int32_t,
                std::int32_t& ierr) { step_into("ARDUMP", ierr); };
  p.ArWrit_Info2 = [](std::int32_t*, double*, std::int32_t, std::int32_t& ierr) {
    step_into("ArWrit_Info2", ierr);
  };
  p.LDCOMB = [](std::int32_t*, double*, double*, double*, double*, double*, double*,
                std::int32_t*, double*, double*, double*, std::int32_t*, double*, std::int32_t*,
                double*, std::int32_t*, double*, double&, int&, int&, int& ierr, double*,
                double*, std::int32_t*, double*) {
    step_into("LDCOMB", ierr);
    StepIterationState& w = step_iteration_state();
    w.ILCOMB = 1;
    w.ILDENT = 1;
    ++w.ICSTEP;
    ++w.IESTEP;
    w.LDCONT = g.ldcomb_calls++ < g.steps ? 1 : 0;
  };
  p.Wri_StepChk = [](std::int32_t*, int, int, double, int) { return g.dump_due; };
  p.Wri_Stru00 = [](std::int32_t*, double*, std::span<const std::string>, int, int& ierr) {
    step_into("Wri_Stru00", ierr);
  };
  p.INIFIN = [](std::int32_t*, double*, int, int& ierr) { step_into("INIFIN", ierr); };
  p.DYN000 = [](std::int32_t*, double*, std::string_view text, int, int, int, int& ierr) {
    g.dyn_instructions.emplace_back(text);
    step_into("DYN000", ierr);
  };
  p.TimDepMat = [](std::int32_t*, double*, double, int, int& ierr) {
    step_into("TimDepMat", ierr);
  };
  p.Damp00 = [](double& a1, double& a2, std::int32_t*, double*, int, double) {
    step_analysis_loop("Damp00");
    a1 = 0.25;
    a2 = 0.75;
  };
  p.SCyUpd = [](std::int32_t*, int& lststo, int, int& ierr) {
    step_into("SCyUpd", ierr);
    ++lststo;
  };
  p.IMPIEQ = [](std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, int& ieq, int& node,
                int, int& ierr) {
    step_into("IMPIEQ", ierr);
    ieq = 4;
    node = 2;
  };
  p.SETPTR = [](std::int32_t*, std::int32_t, std::int32_t& ierr) {
    if (int s = g.status["SETPTR"]) ierr = s;
  };
  p.WAKELM = [](std::int32_t*, int, int, int, std::int32_t*, std::int32_t*, double*,
                std::int32_t*, std::int32_t*, std::int32_t*, double*, double*, double, int&,
                int, int& ierr) { step_into("WAKELM", ierr); };
  p.TIMSWI = [](int, double, int&, int, int&) { step_analysis_loop("TIMSWI"); };
  p.EWYKSW = [](int, double, std::int32_t*, int, int& ierr) { step_into("EWYKSW", ierr); };
  p.DamCtr_00 = [](std::int32_t*, double*, int, double, double, int&, int, int& ierr) {
    step_into("DamCtr_00", ierr);
  };
  p.DYNVIN = [](std::int32_t*, double*, double, int, int& ierr) { step_into("DYNVIN", ierr); };
  p.Jnt_Class00 = [](std::int32_t*, double*, int, int& ierr, int, int, double, int,
                     std::string_view) {
    step_into("Jnt_Class00", ierr);
    g.jnt_passes.push_back(main_routine_state().pass_counter);
  };
  p.CHKOPT = [](std::int32_t*, int, int& ierr) { step_into("CHKOPT", ierr); };
  p.Event_Si = [](std::int32_t*, double*, int&, double, int, int& ierr) {
    step_into("Event_Si", ierr);
  };
  p.ItrCtr = [](std::int32_t*, double*, int iter, int, int& ierr) {
    step_into("ItrCtr", ierr);
    g.itrctr_iters.push_back(iter);
  };
  p.STIFMA = [](std::int32_t*, double*, int iter, int first, int last, int& ierr) {
    step_into("STIFMA", ierr);
    g.stifma_iters.push_back(iter);
    g.stifma_events.emplace_back(first, last);
  };
  p.Linear_Mode = [](std::int32_t*, double*, int, int& ierr) { step_into("Linear_Mode", ierr); };
  p.BuckMode = [](std::int32_t*, double*, int, int& ierr) { step_into("BuckMode", ierr); };
  p.EIG_1000 = [](std::int32_t*, double*, double, int, int, int& ierr) {
    step_into("EIG_1000", ierr);
  };
  p.BIFURC = [](double*, double*, int, int, double*, double*, double*, double*, double*, double*,
                double*, double*, int, int& neval, double*, std::int32_t*, std::int32_t*,
                double*, std::int32_t*, std::int32_t*, std::int32_t*, int, int, int, double*,
                std::int32_t*, int, int, int, int, int, int& ierr) {
    step_into("BIFURC", ierr);
    neval = 4;
  };
  p.LOAD = [](std::int32_t*, double*, int, int, int& ierr) {
    step_into("LOAD", ierr);
    std::fill_n(real_array(rwa, arpnts().DR), kNeq, 1.0);
  };
  p.FRSING = [](int, int, std::int32_t*, std::int32_t*, std::int32_t*, int, std::int32_t*, int,
                std::int32_t*, std::int32_t*, std::int32_t*, double*, double*, double*, double*,
                double*, double*, double*, double*, std::int32_t*, int, int, int& ierr) {
    step_into("FRSING", ierr);
  };
  p.MSOLWS = [](std::int32_t, const std::int32_t*) { return std::int32_t{0}; };
  p.MSOLVE = [](std::int32_t, std::int32_t mode, std::int32_t*, std::int32_t& ieqerr, double*,
                double* b, double*, const double*, std::int32_t neq, std::int32_t, std::int32_t,
                std::int32_t& kount, double& ratio, double& detlog, std::int32_t,
                std::int32_t& ierr) {
    ++g.msolve_modes[mode];
    const std::string label = "MSOLVE " + std::to_string(mode);
    step_into(label, ierr);
    if (ierr != 0) {
      ieqerr = g.ieqerr;
      return;
    }
    if (mode == 1) {
      kount = per_step(g.pivots);
      ratio = 0.125;
      detlog = 3.5;
    }
    if (mode == 6) {
      double f = per_step(g.compliance);
      if (b == real_array(rwa, arpnts().RDITRY)) f *= g.rditry_scale;
      for (int k = 0; k < neq; ++k) b[k] *= f;
    }
  };
  p.ERRSOL = [](int ieq, int, int, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*,
                std::int32_t*, std::int32_t*, int, int, int&) {
    step_analysis_loop("ERRSOL");
    g.errsol_equation = ieq;
  };
  p.PRIPIV = [](std::int32_t*, double*, int, int) { step_analysis_loop("PRIPIV"); };
  p.Iter_Control = [](std::string_view, int, int& itflag, int, int iter, int&, int, int, int, int,
                      double, double, double, double, double, double& ditest, double, double&,
                      double&, double&, double&, double, double&, int, std::int32_t*, int neq, int,
                      double, double&, double&, double&, double&, double* dr, double*, double*,
                      double* rdiinc, double*, double*, double*, double*, double*, double*, double,
                      int, int& ierr) {
    step_into("Iter_Control", ierr);
    // The reference increment of the step: its first solution.
    if (iter == 0 && dr != nullptr && rdiinc != nullptr)
      for (int k = 0; k < neq; ++k) rdiinc[k] = dr[k];
    itflag = g.itflag;
    ditest = (g.converge_at >= 0 && iter >= g.converge_at) ? 0.0 : 1.0;
    if (g.converges_below > 0.0 && iter >= 1 &&
        std::abs(step_iteration_state().applied_factor) <= g.converges_below)
      ditest = 0.0;
  };
  // The determinant-sign test as the system defines it.
  p.STPSGN = [](int idetsw, int itkds) {
    if (itkds < 0) return 1;
    if (idetsw == 1 && itkds > 0) return -1;
    if (idetsw == 2 && itkds % 2 == 1) return -1;
    return 1;
  };
  p.TMPCON = [](std::int32_t*, double*, int&, int, int, int, int, int, int& ierr) {
    step_into("TMPCON", ierr);
  };
  p.DFUL = [](std::int32_t*, double*, int iter, int, int& iunlo, int& ierr) {
    step_into("DFUL", ierr);
    const ArrayStartIndexes& a = arpnts();
    if (a.DU > 0) real_array(rwa, a.DU)[5] = iter == 0 ? g.node_turn : 0.0;
    iunlo = g.unloads ? -1 : 0;
    if (g.unloads) stpcom().NEV += g.unloading_events;
  };
  p.SCySto = [](std::int32_t*, std::string_view what, int, int&) {
    return what == "File" ? g.file_answer : g.termpri_answer;
  };
  p.INCCHK = [](std::int32_t*, std::string_view, int, int) { return 1; };
  p.PRIINT = [](std::span<const std::string>, double, double, double) {
    step_analysis_loop("PRIINT");
  };
  p.FMINI = [](std::int32_t*, double*, double, int& ievcod, int&, int& ierr) {
    step_into("FMINI", ierr);
    step_iteration_state().dRMin *= g.fmini_factor;
    if (g.event_code != 0) ievcod = g.event_code;
  };
  p.GEONEW = [](std::int32_t*, double*, int& ierr, int iter) {
    step_into("GEONEW", ierr);
    if (iter == 0) g.first_factors.push_back(step_iteration_state().dRMin);
    // The displacement increment of the step grows by the scaled solution.
    const ArrayStartIndexes& a = arpnts();
    const double f = step_iteration_state().dRMin;
    // The corrections of later iterations are small beside the first
    // solution.
    const double part = iter == 0 ? 1.0 : 0.01;
    for (int k = 0; k < kNeq; ++k) {
      real_array(rwa, a.DUI)[k] += part * f * real_array(rwa, a.DR)[k];
    }
    // A step of a larger factor than leap_above finds its equilibrium far
    // off: its iterations add twenty times the solution.
    if (g.leap_above > 0.0 && iter >= 1 &&
        std::abs(step_iteration_state().applied_factor) > g.leap_above) {
      for (int k = 0; k < kNeq; ++k) real_array(rwa, a.DUI)[k] += 20.0 * real_array(rwa, a.DR)[k];
    }
  };
  p.STRNEW = [](std::int32_t*, double*, int, int& ierr) { step_into("STRNEW", ierr); };
  p.DTGENC = [](std::int32_t*, double*, int, int, int& ierr) { step_into("DTGENC", ierr); };
  p.X_ELEM = [](std::int32_t*, double*, int&, std::int32_t*, double, int, int, int& ierr) {
    step_into("X_ELEM", ierr);
  };
  p.UNBAL = [](std::int32_t*, double*, int& ierr) { step_into("UNBAL", ierr); };
  p.TIMACC = [](double& time, double tdelta, double, int, int, int, int, std::int32_t*, double*,
                int, double*, int, int& ierr) {
    step_into("TIMACC", ierr);
    time += tdelta;
  };
  p.Final_Update = [](std::int32_t* iwa, double*, int, int& ierr) {
    step_into("Final_Update", ierr);
    // The sums of the reactions and of the applied load along Z.
    const int step = step_iteration_state().ICSTEP;
    if (!g.sums_z.empty() && step >= 1 && step <= static_cast<int>(g.sums_z.size())) {
      std::int32_t* mstru = iwa + arpnts().MSTRU - 1;
      int st = 0;
      PTTSTR(mstru, "AppZdir", g.sums_z[static_cast<std::size_t>(step - 1)].first, 0, st);
      PTTSTR(mstru, "ReacZdir", g.sums_z[static_cast<std::size_t>(step - 1)].second, 0, st);
    } else if (g.applied_z != 0.0) {
      std::int32_t* mstru = iwa + arpnts().MSTRU - 1;
      int st = 0;
      PTTSTR(mstru, "AppZdir", g.applied_z * step, 0, st);
      PTTSTR(mstru, "ReacZdir", (step == g.unbalanced_step ? -0.9 : -1.0) * g.applied_z * step,
             0, st);
    }
  };
  p.Event_Record00 = [](std::int32_t*, double*, int, int, double, int, int& ierr) {
    step_into("Event_Record00", ierr);
  };
  p.TermCtr_00 = [](std::int32_t*, double*, int, int, int, int, double, int&, int, int& ierr) {
    step_into("TermCtr_00", ierr);
  };
  p.ImpEng_Sto = [](int, double*, double*, int, double*, double&, double, double, std::int32_t*,
                    int, int& ierr) { step_into("ImpEng_Sto", ierr); };
  p.ENG000 = [](std::int32_t*, double*, int, int& ierr) { step_into("ENG000", ierr); };
  p.WriDynRes3 = [](int, double*, std::int32_t*, double*, double*, double*, std::int32_t*,
                    double*, double*, std::int32_t*, int, double*, double* r, double*, double*,
                    double*, int, int& ierr) {
    g.dyn_reactions = r;
    step_into("WriDynRes3", ierr);
  };
  p.FSID00 = [](double*, double*, double*, double*, std::int32_t*, int, int& ierr) {
    step_into("FSID00", ierr);
  };
  p.STORES = [](std::int32_t*, double*, double curstf, double enrgy1, double, int, int ievcod,
                int& ierr) {
    step_into("STORES", ierr);
    g.sp_stored.push_back(curstf);
    g.e1_stored.push_back(enrgy1);
    g.curlod_stored.push_back(step_iteration_state().CURLOD);
    g.rows_stored.push_back(step_iteration_state().LSTSTO);
    g.events_seen.push_back(ievcod);
  };
  p.OUTPT1 = [](std::int32_t*, double*, std::span<const std::string>, std::int32_t*, double*, int,
                int, int, int& ierr) { step_into("OUTPT1", ierr); };
  p.CTLDSP = [](int, std::int32_t*, double*, double*, double dflt) { return dflt; };
  p.PRIRES = [](std::span<const std::string>, double, int, int, double, double, double, double,
                int, int, int, std::int32_t*, int, int, int& ierr) {
    step_into("PRIRES", ierr);
  };
  p.Frac_StepUpd = [](std::int32_t*, double*, int& stop, int& ierr) {
    step_into("Frac_StepUpd", ierr);
    stop = g.frac_stop;
  };
  p.WriUpdCoo = [](std::int32_t*, double*, int, int& ierr) { step_into("WriUpdCoo", ierr); };
  p.PRIHLS = [](int, int, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, int,
                int& ierr) { step_into("PRIHLS", ierr); };
  p.Pri_CFDSect = [](std::int32_t*, double*, int, int& ierr) { step_into("Pri_CFDSect", ierr); };
  p.ARSTO1 = [](std::int32_t*, double*, std::string_view, std::int32_t, std::int32_t,
                std::int32_t, std::int32_t& ierr) { step_into("ARSTO1", ierr); };
  p.PRISTA = [](std::int32_t*, std::int32_t*, double*, int, std::int32_t*, std::int32_t*, double*,
                int, int, int, int, int, int& ierr) { step_into("PRISTA", ierr); };
}

using Calls = std::vector<std::string>;

// The calls of one static step without options, iteration 0 only.
const Calls kStaticStep = {
    "LDCOMB",       "TimDepMat",    "Damp00",       "SCyUpd",         "EWYKSW",
    "DamCtr_00",    "CHKOPT",       "Event_Si",     "ItrCtr",         "STIFMA",
    "LOAD",         "MSOLVE 1",     "MSOLVE 5",     "MSOLVE 6",       "Iter_Control",
    "DFUL",         "FMINI",        "GEONEW",       "STRNEW",         "DTGENC",
    "X_ELEM",       "TIMACC",       "Final_Update", "Event_Record00", "STORES",
    "OUTPT1",
};

std::size_t count(const Calls& calls, const std::string& label) {
  return static_cast<std::size_t>(std::count(calls.begin(), calls.end(), label));
}

// A work array with its register, the named-parameter store MSTRU and the
// vectors of the step booked; the print unit on a file of its own; the
// terminal in a string; every record of a run fresh.
class AnalysisLoop : public testing::Test {
 public:
  void SetUp() override {
    old_cwd_ = fs::current_path();
    dir_ = fs::temp_directory_path() / ("zanto_analysis_loop_" + std::to_string(::getpid()) +
                                        "_" + std::to_string(std::random_device{}()));
    fs::create_directories(dir_);
    fs::current_path(dir_);
    set_unopened_prefix((dir_ / "stray").string());
    fresh();
  }

  // A fresh run: work array, records, doubles, the print file and a further
  // unit of the run (LWAVE1) open on files of their own.
  void fresh() {
    units_close_all();
    capture_.take();
    ++runs_;
    g = AnalysisLoopScript{};
    process_records() = ProcessRecords{};
    arpnts() = ArrayStartIndexes{};
    step_iteration_state() = StepIterationState{};
    main_routine_state() = MainRoutineState{};
    input_phase_tables() = InputPhaseTables{};
    reset_analysis_loop_phases();
    mem_.assign(kWords / 2, 0.0);
    build_work_array();
    install_doubles(mem_.data());
    OpenSpec spec;
    spec.file = print_name();
    unit_open(kAnalysisLoopPrintUnit, spec);
    spec.file = "wave" + std::to_string(runs_) + ".txt";
    unit_open(66, spec);
    iopt_ = 0;

    // Records as the start-up leaves them.
    UnitNumbers& u = unitcm();
    u.LPU = kAnalysisLoopPrintUnit;
    u.LTO = kUnitTerminalOut;
    u.LUNBIF = 12;
    maxcom().MXSTEP = 100;
    AnalysisSwitches& sw = swtcom();
    sw.SPBCST = 999.0;
    sw.NPCSTP = 5;
    sw.MXUNLR = 5;
    sw.IDETSW = 1;
    sw.EPSSOL = 1e-10;
    sizcom().NEQ = kNeq;
    stpcom().ISOLVR = 1;
    MainRoutineState& st = main_routine_state();
    st.completion_text = "Z A N T O      ";
    st.completion_length = 9;
    st.loop_ready = true;
    input_phase_tables().heading_lines[0] = pad_to("Portal frame", 72);
    put("LUNRAF", 10);
    put("LWAVE1", 66);
    put("LPUDMP", 64);
  }
  std::string print_name() const { return "run" + std::to_string(runs_) + ".out"; }
  void TearDown() override {
    units_close_all();
    reset_analysis_loop_phases();
    main_routine_state() = MainRoutineState{};
    step_iteration_state() = StepIterationState{};
    process_records() = ProcessRecords{};
    arpnts() = ArrayStartIndexes{};
    input_phase_tables() = InputPhaseTables{};
    set_unopened_prefix("zanto" + std::to_string(static_cast<long>(::getpid())));
    fs::current_path(old_cwd_);
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  void build_work_array() {
    std::int32_t ierr = 0;
    std::int32_t* w = iwa();
    DMSOPN_32(w, kWords, -1000, 0, 0, ierr);
    ARINIT(w, kArrayCatalogue, 8, MXNAMS, 0, 0, ierr);
    ArrayStartIndexes& a = arpnts();
    ARPOIN(w, "NUMRAF", a.NUMRAF, 0, ierr);
    ARPOIN(w, "KEYRAF", a.KEYRAF, 0, ierr);
    ARBOOK(w, "MSTRU", a.MSTRU, 6010, "CTRL", "IN", 0, ierr);
    int e = 0;
    STROPN(w + a.MSTRU - 1, 6010, 1, 1, 0, e);
    for (auto [name, field] : {std::pair{"DR", &ArrayStartIndexes::DR},
                               {"DR2", &ArrayStartIndexes::DR2},
                               {"R", &ArrayStartIndexes::R},
                               {"RNO", &ArrayStartIndexes::RNO},
                               {"DRNO", &ArrayStartIndexes::DRNO},
                               {"RLOINC", &ArrayStartIndexes::RLOINC},
                               {"RDITRY", &ArrayStartIndexes::RDITRY},
                               {"RDIINC", &ArrayStartIndexes::RDIINC},
                               {"DUI", &ArrayStartIndexes::DUI},
                               {"REAC", &ArrayStartIndexes::REAC},
                               {"U", &ArrayStartIndexes::U},
                               {"DU", &ArrayStartIndexes::DU},
                               {"TK", &ArrayStartIndexes::TK}}) {
      ARBOOK(w, name, a.*field, kNeq, "REST", "RE", 0, ierr);
    }
    // Room for three load-control entries; the doubles use the first.
    ARBOOK(w, "MLOADR", a.MLOADR, 15, "STRU", "RE", 0, ierr);
    ARBOOK(w, "MLOADI", a.MLOADI, 6, "STRU", "IN", 0, ierr);
    ARBOOK(w, "TIMPFO", a.TIMPFO, 10, "REST", "RE", 0, ierr);
    ARBOOK(w, "MSOL", a.MSOL, kNeq, "STRU", "IN", 0, ierr);
    std::int32_t pos = 0;
    ARBOOK(w, "MELMOD", pos, 4, "STRU", "IN", 0, ierr);
    ARBOOK(w, "TKBCK", pos, kNeq, "REST", "RE", 0, ierr);
    ASSERT_EQ(ierr, 0);
    double* mloadr = mem_.data() + a.MLOADR - 1;
    mloadr[0] = kIncrement;
    mloadr[4] = kTimeStep;
  }

  static constexpr std::int32_t kWords = 400000;
  std::int32_t* iwa() { return reinterpret_cast<std::int32_t*>(mem_.data()); }
  double* rwa() { return mem_.data(); }
  std::int32_t* store() { return iwa() + arpnts().MSTRU - 1; }
  double* vec(std::int32_t pos) { return rwa() + pos - 1; }
  int get(std::string_view name) { return param_int(store(), name, 0); }
  void put(std::string_view name, int value) { param_put(store(), name, value, 0); }

  std::int32_t run(LoopEntry entry = LoopEntry::kLoop) {
    return analysis_loop(iwa(), rwa(), iopt_, main_routine_state(), entry);
  }
  std::string print_file() {
    return print_file_closed(kAnalysisLoopPrintUnit, dir_ / print_name());
  }
  std::string terminal() { return capture_.take(); }

  fs::path old_cwd_, dir_;
  TerminalCapture capture_;
  std::vector<double> mem_;
  std::int32_t iopt_ = 0;
  int runs_ = 0;
};

// What a static run without equilibrium iterations says once, on the
// print file and on the terminal, before its first step.
const std::string kNotIterated =
    " *** NOTE: no equilibrium iterations are asked for (CITER, LITER):\n"
    "     the load steps are not iterated to equilibrium\n";

const std::string kCompletion =
    "\n\n\n  ========    Z A N T O    A N A L Y S I S    C O M P L E T E D    ========\n";

// ---- Order and counting ---------------------------------------------------------------

TEST_F(AnalysisLoop, PhasesOfAStepRunInOrderAndTheLoadHistoryEndsTheRun) {
  g.steps = 2;
  EXPECT_EQ(run(), 0);
  Calls expected = {"FRITER"};
  for (int k = 0; k < 2; ++k) {
    expected.insert(expected.end(), kStaticStep.begin(), kStaticStep.end());
    expected.push_back("FRITER");
  }
  expected.push_back("LDCOMB");  // no further step: the run ends
  expected.push_back("ARSTO1");  // the final state stored
  expected.push_back("PRISTA");  // more than one step: the status report
  EXPECT_EQ(g.calls, expected);
  const MainRoutineState& st = main_routine_state();
  EXPECT_EQ(st.ITOTST, 2);
  EXPECT_EQ(st.pass_counter, 3);
  EXPECT_EQ(iopt_, 2);
  // The completion banner on both units, the final state in the store.
  // The reason the run ended, then the completion banner, on both units.
  const std::string reason =
      " Run ended: the load history is exhausted; last step     2, load level  1.0000E+00\n";
  EXPECT_EQ(print_file(), kNotIterated + reason + kCompletion);
  EXPECT_EQ(terminal(), kNotIterated + reason + kCompletion);
  EXPECT_EQ(get("IERRTERM"), 1);
  EXPECT_EQ(get("LSTSTO"), 2);
  EXPECT_FALSE(st.loop_ready);
  // Time and load level advanced by the entry's increments.
  const StepIterationState& w = step_iteration_state();
  EXPECT_DOUBLE_EQ(w.CURLOD, 2 * kIncrement);
  EXPECT_DOUBLE_EQ(w.TIME, 2 * kTimeStep);
}

TEST_F(AnalysisLoop, IterationsStiffnessUpdatesAndSolutionsPerStep) {
  struct Case {
    const char* what;
    int itmax, interval, converge_at;
    std::vector<int> iterations;  // of one step
    std::vector<int> stiffness;   // iterations that reassemble, one step
    int factorisations, substitutions, unbal;  // per step
  };
  const Case cases[] = {
      {"no iterations", 0, 1, -1, {0}, {0}, 1, 1, 0},
      // (A step is kept only in equilibrium: these converge at their last
      // iteration.)
      {"every iteration reassembles", 3, 1, 3, {0, 1, 2, 3}, {0, 1, 2, 3}, 4, 7, 4},
      {"interval of 3", 6, 3, 6, {0, 1, 2, 3, 4, 5, 6}, {0, 3, 6}, 3, 13, 7},
      {"converged at iteration 2", 6, 3, 2, {0, 1, 2}, {0}, 1, 5, 3},
      {"negative limit counts by its magnitude", -2, 1, 2, {0, 1, 2}, {0, 1, 2}, 3, 5, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    g.steps = 2;
    g.converge_at = c.converge_at;
    swtcom().ITMAX = c.itmax;
    main_routine_state().saved_itmax = c.itmax;
    step_iteration_state().NITSTF = c.interval;
    EXPECT_EQ(run(), 0);
    std::vector<int> iters = c.iterations, stiff = c.stiffness;
    iters.insert(iters.end(), c.iterations.begin(), c.iterations.end());
    stiff.insert(stiff.end(), c.stiffness.begin(), c.stiffness.end());
    EXPECT_EQ(g.itrctr_iters, iters);
    EXPECT_EQ(g.stifma_iters, stiff);
    EXPECT_EQ(g.msolve_modes[1], 2 * c.factorisations);
    // Forward and back substitution for each solution; iterations after the
    // first solve the reference load once more.
    EXPECT_EQ(g.msolve_modes[5], 2 * c.substitutions);
    EXPECT_EQ(g.msolve_modes[6], 2 * c.substitutions);
    EXPECT_EQ(count(g.calls, "UNBAL"), static_cast<std::size_t>(2 * c.unbal));
    // The time advances once per step.
    EXPECT_EQ(count(g.calls, "TIMACC"), 2u);
    EXPECT_EQ(main_routine_state().ITOTST, 2);
  }
}

// A static step that ends its iterations without equilibrium, whose
// solution would turn a node by more than 3.1416 rad, or whose arc-length
// path leaps far beyond its first solution, is taken again from where it
// began with half the increment, until it is kept; the next step starts
// with the whole increment again. Only kept steps are stored.
TEST_F(AnalysisLoop, StaticStepIsTakenAgainWithHalfTheIncrement) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
    std::vector<double> factors;  // dRMin applied at iteration 0 of each attempt
    std::string message;          // on the print file and the terminal
  };
  const Case cases[] = {
      {"not in equilibrium", [] { g.converges_below = 0.3; },
       {1.0, 0.5, 0.25, 1.0, 0.5, 0.25},
       " is not in equilibrium after   2 iterations\n"
       "   load norm  0.000E+00, displacement norm  1.000E+00\n"
       "   unbalanced force (applied loads less internal forces)  0.000E+00\n"
       "   the step is taken again with its increment times    0.500000\n"},
      // (GEONEW sees only the solutions that are applied: 10 rad fits at a
      // quarter.)
      {"turns too far",
       [] {
         sizcom().NNP = 1;
         g.node_turn = 10.0;
         g.converge_at = 1;
       },
       {0.25, 0.25},
       " turns a node by more than 3.1416 rad in one solution\n"
       "   the step is taken again with its increment times    0.500000\n"},
      {"leaps",
       [] {
         g.converge_at = 1;
         g.leap_above = 0.3;
       },
       {1.0, 0.5, 0.25, 1.0, 0.5, 0.25},
       " moves more than 4 times as far as its first solution\n"
       "   the step is taken again with its increment times    0.500000\n"},
      // A step that leaps however far it is cut follows its own path: after
      // three cuts it is kept.
      {"leaps at every cut",
       [] {
         g.converge_at = 1;
         g.leap_above = 0.01;
       },
       {1.0, 0.5, 0.25, 0.125, 1.0, 0.5, 0.25, 0.125},
       " moves more than 4 times as far as its first solution\n"
       "   the step is taken again with its increment times    0.125000\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    g.steps = 2;
    swtcom().ITMAX = 2;
    main_routine_state().saved_itmax = 2;
    c.arrange();
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(g.first_factors, c.factors);
    EXPECT_EQ(count(g.calls, "STORES"), 2u);
    EXPECT_EQ(main_routine_state().ITOTST, 2);
    const std::string out = print_file();
    EXPECT_NE(out.find(c.message), std::string::npos) << out;
    EXPECT_NE(terminal().find(c.message), std::string::npos);
    // A run with equilibrium iterations has no note of steps not iterated.
    EXPECT_EQ(out.find("NOTE: no equilibrium iterations"), std::string::npos);
  }
}

// A step whose reactions do not balance the applied load gets a warning on
// the print file and the terminal that names it; the others none.
TEST_F(AnalysisLoop, ReactionsThatDoNotBalanceTheLoadAreReported) {
  g.steps = 3;
  g.applied_z = 1000.0;
  g.unbalanced_step = 2;
  EXPECT_EQ(run(), 0);
  const std::string warning =
      " *** WARNING *** Step     2 of load combination   1: the reactions do not balance the "
      "applied load\n"
      "     applied load X, Y, Z :  0.0000E+00  0.0000E+00  2.0000E+03\n"
      "     reactions    X, Y, Z :  0.0000E+00  0.0000E+00 -1.8000E+03\n";
  const std::string out = print_file();
  EXPECT_NE(out.find(warning), std::string::npos) << out;
  EXPECT_EQ(out.find("WARNING"), out.rfind("WARNING"));
  EXPECT_NE(terminal().find(warning), std::string::npos);
}

// A step that takes the load back to about nothing is judged against the
// load of the run, not against its own: its reactions differ from its load
// by the round-off of the forces that the structure carried (the sums keep
// six digits).
TEST_F(AnalysisLoop, ReactionsOfANearlyUnloadedStepAreJudgedAgainstTheRunsLoad) {
  g.steps = 3;
  g.sums_z = {{2.0e6, -2.0e6}, {4.0e-3, 0.0}, {2.0e6, -1.8e6}};
  EXPECT_EQ(run(), 0);
  const std::string out = print_file();
  EXPECT_EQ(out.find("Step     2 of load combination   1: the reactions"), std::string::npos)
      << out;
  EXPECT_NE(out.find("Step     3 of load combination   1: the reactions"), std::string::npos)
      << out;
}

// A step that reaches no equilibrium however far it is cut ends the run with
// a failure status after ten cuts; nothing of it is stored.
TEST_F(AnalysisLoop, StepThatCannotBeCutFurtherEndsTheRun) {
  g.steps = 2;
  swtcom().ITMAX = 2;
  main_routine_state().saved_itmax = 2;
  EXPECT_NE(run(), 0);
  ASSERT_EQ(g.first_factors.size(), 11u);
  EXPECT_EQ(g.first_factors.back(), std::ldexp(1.0, -10));
  EXPECT_EQ(count(g.calls, "STORES"), 0u);
  const std::string out = print_file();
  EXPECT_NE(out.find(" *** NO EQUILIBRIUM ***\n Step     1 of load combination"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("   even with its increment cut 10 times; the run ends at the last step in "
                     "equilibrium"),
            std::string::npos);
  // The load level is that of the last step in equilibrium.
  EXPECT_EQ(step_iteration_state().CURLOD, 0.0);
}

// ---- Energies and the current stiffness ------------------------------------------------

TEST_F(AnalysisLoop, EnergyMeasuresCurrentStiffnessAndAbsorbedEnergy) {
  // Solutions of 1, 2 and 4 times the unit load: the structure softens.
  g.steps = 3;
  g.compliance = {1.0, 2.0, 4.0};
  EXPECT_EQ(run(), 0);
  // E = 0.5 * c * 6; the reference E1 = E / dlam^2 of the first step.
  const double e1 = 3.0 / (kIncrement * kIncrement);
  EXPECT_EQ(g.sp_stored, (std::vector<double>{1.0, 0.5, 0.25}));
  EXPECT_EQ(g.e1_stored, (std::vector<double>{e1, e1, e1}));
  EXPECT_EQ(g.curlod_stored, (std::vector<double>{0.5, 1.0, 1.5}));
  // Each step fills the next row of the global results.
  EXPECT_EQ(g.rows_stored, (std::vector<int>{1, 2, 3}));
  // Step k: DUI = c, R = k (unit loads applied k times), so the internal
  // part 6 c k less the external 0.5 * 6 c.
  const MainRoutineState& st = main_routine_state();
  EXPECT_DOUBLE_EQ(st.Wi, (6.0 - 3.0) + (24.0 - 6.0) + (72.0 - 12.0));
  const StepIterationState& w = step_iteration_state();
  EXPECT_DOUBLE_EQ(w.DWEXT, 12.0);
  EXPECT_DOUBLE_EQ(w.CTLDEF, std::sqrt(6.0 * 16.0) / 6.0);
  EXPECT_DOUBLE_EQ(w.CTLOLD, std::sqrt(6.0 * 4.0) / 6.0);
  for (int k = 0; k < kNeq; ++k) EXPECT_DOUBLE_EQ(vec(arpnts().R)[k], 3.0);
  EXPECT_EQ(step_iteration_state().NPCCNT, 0);
}

TEST_F(AnalysisLoop, DirectionOfTheIncrementFollowsTheStiffness) {
  struct Case {
    const char* what;
    std::vector<double> compliance;
    std::vector<int> pivots;
    int itloco, mode;
    std::vector<double> curlod;
    std::size_t tmpcon;
  };
  const Case cases[] = {
      {"negative energy unloads", {1.0, -1.0}, {0}, 0, 0, {0.5, 0.0}, 0},
      {"negative pivots unload", {1.0}, {0, 2}, 0, 0, {0.5, 0.0}, 0},
      // Temperature load control: a small step is inserted and the step
      // closed before any update.
      {"temperature control inserts a step", {1.0, -1.0}, {0}, 1, 1, {0.5, 0.5}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    g.steps = 2;
    g.compliance = c.compliance;
    g.pivots = c.pivots;
    main_routine_state().ITLOCO = c.itloco;
    main_routine_state().load_control_mode = c.mode;
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(g.curlod_stored, c.curlod);
    EXPECT_EQ(count(g.calls, "TMPCON"), c.tmpcon);
    EXPECT_EQ(count(g.calls, "GEONEW"), 2 - c.tmpcon);
  }
}

TEST_F(AnalysisLoop, ElasticUnloadingRepeatsTheIterationThenGivesUp) {
  struct Case {
    int mxunlr;
    std::size_t assemblies, prints;
  };
  // The counter starts at -1: MXUNLR = 5 allows six repeats. Each unloading
  // found while repeats are allowed prints the intermediate results.
  for (const Case c : {Case{5, 7, 7}, Case{0, 1, 0}, Case{2, 4, 4}}) {
    SCOPED_TRACE(c.mxunlr);
    fresh();
    g.steps = 1;
    g.unloads = true;
    swtcom().MXUNLR = c.mxunlr;
    step_iteration_state().DRMLIM = 0.1;
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(count(g.calls, "STIFMA"), c.assemblies);
    EXPECT_EQ(count(g.calls, "LOAD"), c.assemblies);
    EXPECT_EQ(count(g.calls, "PRIINT"), c.prints);
    // Giving up: event code 10 and the smallest factor of the entry.
    EXPECT_EQ(g.events_seen, std::vector<int>{10});
    EXPECT_EQ(g.curlod_stored, std::vector<double>{0.1 * kIncrement});
  }
}

TEST_F(AnalysisLoop, RepeatedAssemblyRecomputesOnlyTheElementsOfNewEvents) {
  // Each unloading pass appends two events; the first assembly of the
  // iteration computes every element (0, 0), each repeat names the events
  // appended since the assembly before it.
  fresh();
  g.steps = 1;
  g.unloads = true;
  g.unloading_events = 2;
  swtcom().MXUNLR = 2;
  step_iteration_state().DRMLIM = 0.1;
  EXPECT_EQ(run(), 0);
  const std::vector<std::pair<int, int>> expected = {{0, 0}, {1, 2}, {3, 4}, {5, 6}};
  EXPECT_EQ(g.stifma_events, expected);
}

// ---- The ends of a run --------------------------------------------------------------

TEST_F(AnalysisLoop, MaximumNumberOfStepsEndsTheRunNormally) {
  g.steps = 10;
  maxcom().MXSTEP = 2;
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(print_file(),
            kNotIterated +
            "\n"
            "     Maximum number of steps is exceeded \n"
            "     Max number of steps  :          2\n"
            "     Number of steps run  :          2\n"
            "     Expand max-step by the option *CMAXSTEP* \n" +
            " Run ended: the largest number of steps (CMAXSTEP) is reached; last step     2, "
            "load level  1.0000E+00\n");
  EXPECT_EQ(terminal(), kNotIterated +
                            " Run ended: the largest number of steps (CMAXSTEP) is reached; last "
                            "step     2, load level  1.0000E+00\n");
  EXPECT_EQ(main_routine_state().ITOTST, 2);
  EXPECT_EQ(get("IERRTERM"), 1);
  EXPECT_EQ(get("LSTSTO"), 2);
  EXPECT_EQ(count(g.calls, "ARSTO1"), 1u);
  EXPECT_EQ(count(g.calls, "PRISTA"), 1u);
  EXPECT_EQ(iopt_, 0);
}

TEST_F(AnalysisLoop, EveryEndPrintsItsBannerAndRunsTheEndOfRunSequence) {
  const std::string unable =
      "\n\n\n **   U N A B L E   T O   S O L V E   E Q U A T I O N S   **\n";
  const std::string fracture =
      "              F R A C T U R E                 F A I L U R E                \n";
  const std::string negative =
      "\n\n\n **   C O L L A P S E  -  N E G A T I V E   E N E R G Y   I N C R E M E N T   **\n";
  const std::string nonposdef =
      "\n\n\n **   C O L L A P S E   -   N O N   P O S .   D E F .   E Q U A T I O N S   **\n";
  struct Case {
    const char* what;
    std::function<void(AnalysisLoop&)> arrange;
    std::string printed;   // the print file ends with it
    std::string terminal;  // the terminal shows exactly this after the reason line
    int status, ierrterm, itotst;
    bool stored;  // MSTRU stored with the final state
    std::string reason;  // the reason line begins " Run ended: " and this
  };
  const std::vector<Case> cases = {
      {"load history exhausted", [](AnalysisLoop&) { g.steps = 3; }, kCompletion, kCompletion,
       0, 1, 3, true, "the load history is exhausted"},
      {"collapse: negative energy increment",
       [](AnalysisLoop&) {
         g.steps = 20;
         g.compliance = {1.0, -1.0};
       },
       negative + kCompletion, kCompletion, 0, 1, 6, true, "the structure is unstable in  5 steps in a row, negative energy increment"},
      {"collapse: equations not positive definite",
       [](AnalysisLoop&) {
         g.steps = 20;
         g.pivots = {0, 1};
       },
       nonposdef + kCompletion, kCompletion, 0, 1, 6, true, "the structure is unstable in  5 steps in a row, equations not positive definite"},
      {"collapse: both causes in the last unstable step",
       [](AnalysisLoop&) {
         g.steps = 20;
         g.pivots = {0, 1};
         g.compliance = {1.0, -1.0};
       },
       negative + nonposdef + kCompletion, kCompletion, 0, 1, 6, true, "the structure is unstable in  5 steps in a row, negative energy increment, equations not positive definite"},
      {"spring back ends the run without a collapse banner",
       [](AnalysisLoop&) {
         g.steps = 20;
         g.compliance = {1.0, 1e-4};
       },
       kCompletion, kCompletion, 0, 1, 6, true, "the structure is unstable in  5 steps in a row"},
      {"substitution fails",
       [](AnalysisLoop&) { g.status["MSOLVE 6"] = -1; }, unable, "", -1, -1, 1, false, "the equations cannot be solved"},
      {"fracture failure: the step scaled back with fractured elements",
       [](AnalysisLoop&) {
         g.fmini_factor = -1.0;
         sizcom().NFRACT = 1;
       },
       fracture + kCompletion, fracture + kCompletion, 0, 1, 1, true, "fracture failure"},
      {"fracture failure after the step",
       [](AnalysisLoop&) {
         sizcom().IFRASW = 1;
         g.frac_stop = 1;
         g.steps = 5;
       },
       fracture + kCompletion, fracture + kCompletion, 0, 1, 1, true, "fracture failure"},
      {"bifurcation analysis that ends the run",
       [](AnalysisLoop&) {
         swtcom().IBIFSW = -2;
         stpcom().IEIGV1 = 1;
         stpcom().IEIGV2 = 2;
         g.steps = 5;
       },
       kCompletion, kCompletion, 0, 1, 2, true, "the analysis is completed"},
      {"linear-mode analysis", [](AnalysisLoop& t) { t.put("iF2S_SW", 1); }, kCompletion,
       kCompletion, 0, 1, 1, true, "the analysis is completed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    c.arrange(*this);
    EXPECT_EQ(run(), c.status);
    const std::string printed = print_file();
    ASSERT_GE(printed.size(), c.printed.size()) << printed;
    EXPECT_EQ(printed.substr(printed.size() - c.printed.size()), c.printed) << printed;
    // A run that goes on from the input (not one only ended) starts with
    // its note of the steps not iterated; then the reason the run ended.
    std::string shown = terminal();
    if (shown.rfind(kNotIterated, 0) == 0) shown = shown.substr(kNotIterated.size());
    const std::string reason = " Run ended: " + c.reason + ";";
    EXPECT_EQ(shown.substr(0, reason.size()), reason) << shown;
    EXPECT_NE(printed.find("\n" + reason), std::string::npos) << printed;
    const std::size_t line_end = shown.find('\n');
    EXPECT_EQ(line_end == std::string::npos ? "" : shown.substr(line_end + 1), c.terminal);
    const MainRoutineState& st = main_routine_state();
    EXPECT_EQ(st.ITOTST, c.itotst);
    EXPECT_EQ(get("IERRTERM"), c.ierrterm);
    EXPECT_EQ(count(g.calls, "ARSTO1"), c.stored ? 1u : 0u);
    EXPECT_EQ(count(g.calls, "PRISTA"), c.itotst > 1 ? 1u : 0u);
    EXPECT_FALSE(st.loop_ready);
    // The units of the run are closed.
    EXPECT_FALSE(unit_is_open(66));
  }
}

TEST_F(AnalysisLoop, ASingularSystemEndsWithTheExplanationOfItsEquation) {
  // One node (external 5) of six equations at element 42: a zero pivot in
  // equation 3 is explained through the diagnostics of the solution.
  fresh();
  analysis_loop_phases().ERRSOL = &ERRSOL;
  ArrayStartIndexes& a = arpnts();
  std::int32_t ierr = 0;
  ARBOOK(iwa(), "MADOF", a.MADOF, 2, "STRU", "IN", 0, ierr);
  ARBOOK(iwa(), "MEQN", a.MEQN, 6, "STRU", "IN", 0, ierr);
  ARBOOK(iwa(), "MNPEX", a.MNPEX, 1, "STRU", "IN", 0, ierr);
  ARBOOK(iwa(), "MELEX", a.MELEX, 1, "STRU", "IN", 0, ierr);
  ARBOOK(iwa(), "MNELNP", a.MNELNP, 1, "STRU", "IN", 0, ierr);
  ARBOOK(iwa(), "MELNP", a.MELNP, 1, "STRU", "IN", 0, ierr);
  ASSERT_EQ(ierr, 0);
  const auto word = [&](std::int32_t pos, int k) -> std::int32_t& { return iwa()[pos - 1 + k]; };
  word(a.MADOF, 0) = 1;
  word(a.MADOF, 1) = 7;
  for (int k = 0; k < 6; ++k) word(a.MEQN, k) = k + 1;
  word(a.MNPEX, 0) = 5;
  word(a.MELEX, 0) = 42;
  word(a.MNELNP, 0) = 1;
  word(a.MELNP, 0) = 1;
  sizcom().NNP = 1;
  sizcom().MXELNP = 1;
  g.status["MSOLVE 1"] = -3;
  g.ieqerr = 3;
  // A singular system ends the run as a failure, and says so.
  EXPECT_EQ(run(), -1);
  const std::string printed = print_file();
  EXPECT_NE(printed.find(" Run ended: the equations are singular: the structure can move freely;"
                         " last step     0"),
            std::string::npos)
      << printed;
  EXPECT_NE(printed.find("  Error in equation number                   :        3\n"
                         "  Corresponding node number                  :        5\n"
                         "  Corresponding degree of freedom            :        3\n"
                         "  Number of element(s) connected to the node :        1\n"
                         "  Element number(s) follows \n"
                         "  Element     1 :       42\n"),
            std::string::npos)
      << printed;
  EXPECT_NE(printed.find("ERRSOL"), std::string::npos);
  EXPECT_EQ(count(g.calls, "ARSTO1"), 0u);
}

TEST_F(AnalysisLoop, SolverFailures) {
  struct Case {
    const char* failing;
    int status;
    int result;  // returned by the loop
    bool errsol;
    const char* phase;  // reported, "" for none
  };
  const Case cases[] = {
      // A singular system: the failing equation is explained, the run ends
      // as a failure without a phase report.
      {"MSOLVE 1", -3, -1, true, ""},
      {"MSOLVE 5", -2, -1, true, ""},
      // A factorisation that fails otherwise is a failure of the phase.
      {"MSOLVE 1", -1, -200, false, "MSOLVE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.failing);
    fresh();
    g.status[c.failing] = c.status;
    g.ieqerr = 17;
    EXPECT_EQ(run(), c.result);
    EXPECT_EQ(count(g.calls, "ERRSOL"), c.errsol ? 1u : 0u);
    if (c.errsol) {
      EXPECT_EQ(g.errsol_equation, 17);
    }
    const std::string printed = print_file();
    EXPECT_EQ(printed.find("U N A B L E"), std::string::npos);
    if (*c.phase != 0) {
      EXPECT_NE(printed.find("     Error return from routine  -" + pad_to(c.phase, 8) + "-"),
                std::string::npos)
          << printed;
    } else {
      EXPECT_EQ(printed, kNotIterated +
                             " Run ended: the equations are singular: the structure can move"
                             " freely; last step     0, load level  0.0000E+00\n");
    }
    EXPECT_EQ(get("IERRTERM"), -1);
    EXPECT_EQ(count(g.calls, "ARSTO1"), 0u);
  }
}

TEST_F(AnalysisLoop, InvalidSolutionVectorEndsTheRunWithANegativeStatus) {
  struct Case {
    const char* name;
    std::vector<double> compliance;
    double rditry_scale;
    int itmax;
    int itotst;  // the step in which the value appears
  };
  const Case cases[] = {
      {"DR", {1.0, 1.0, 1e101}, 1.0, 0, 3},
      {"RDITRY", {1.0}, std::nan(""), 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    g.steps = 5;
    g.compliance = c.compliance;
    g.rditry_scale = c.rditry_scale;
    swtcom().ITMAX = c.itmax;
    main_routine_state().iChkRott = 1;
    const std::int32_t status = run();
    EXPECT_LT(status, 0);
    EXPECT_NE(status, -200);
    const std::string printed = print_file();
    const std::string banner = "\n\n     *** ERROR IN  " + pad_to(c.name, 11) + "***\n\n\n";
    EXPECT_NE(printed.find(banner), std::string::npos) << printed;
    // The reason the run ended comes before it, on both units.
    const std::string reason = "\n Run ended: a solution holds a value out of range; last step" +
                               edit_i(c.itotst, 6) + ", load level";
    EXPECT_LT(printed.find(reason), printed.find(banner)) << printed;
    const std::string shown = terminal();
    EXPECT_NE(shown.find(reason.substr(1)), std::string::npos) << shown;
    // The full end-of-run sequence: the run is marked as failed, the status
    // report written after more than one step, the units closed.
    EXPECT_EQ(main_routine_state().ITOTST, c.itotst);
    EXPECT_EQ(get("IERRTERM"), -1);
    EXPECT_EQ(count(g.calls, "ARSTO1"), 0u);
    EXPECT_EQ(count(g.calls, "PRISTA"), c.itotst > 1 ? 1u : 0u);
    EXPECT_FALSE(unit_is_open(66));
    EXPECT_FALSE(main_routine_state().loop_ready);
  }
}

TEST_F(AnalysisLoop, PhaseFailuresAreReportedByName) {
  struct Case {
    const char* failing;
    const char* reported;
  };
  const Case cases[] = {
      {"LDCOMB", "LDCOMB"},   {"CHKOPT", "CHKOPT"},  {"STIFMA", "STIFMA"},
      {"LOAD", "LOAD"},       {"DFUL", "DFUL"},      {"FMINI", "FMINI"},
      {"GEONEW", "GEONEW"},   {"STRNEW", "STRNEW"},  {"DTGENC", "DTGENC"},
      {"STORES", "STORES"},   {"OUTPT1", "OUTPT1"},
      // Phases without a name of their own: the name recorded last.
      {"ItrCtr", "FRITER"},   {"Iter_Control", "FRITER"}, {"Final_Update", "FRITER"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.failing);
    fresh();
    g.status[c.failing] = -1;
    EXPECT_EQ(run(), -200);
    EXPECT_EQ(main_routine_state().failing_phase, pad_to(c.reported, 8));
    EXPECT_NE(print_file().find("     Error return from routine  -" + pad_to(c.reported, 8) +
                                "-\n"),
              std::string::npos);
    EXPECT_EQ(get("IERRTERM"), -1);
    EXPECT_EQ(count(g.calls, "ARSTO1"), 0u);
  }
}

TEST_F(AnalysisLoop, ServiceFailureEndsTheRunWithItsStatus) {
  g.status["SETPTR"] = -1;
  EXPECT_EQ(run(), -1);
  EXPECT_EQ(print_file(), kNotIterated);
  EXPECT_EQ(get("IERRTERM"), -1);
}

// ---- Passes and options ----------------------------------------------------------------

TEST_F(AnalysisLoop, BifurcationThatContinuesSkipsTheEndOfItsStep) {
  g.steps = 3;
  swtcom().IBIFSW = 1;
  stpcom().IEIGV1 = 1;
  stpcom().IEIGV2 = 2;
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(count(g.calls, "BIFURC"), 1u);
  EXPECT_EQ(swtcom().IBIFSW, 0);
  EXPECT_EQ(maxcom().NEIG, 4);
  // The pass of the bifurcation analysis stores nothing; its step number is
  // used, so the load history takes one pass more.
  EXPECT_EQ(count(g.calls, "STORES"), 2u);
  EXPECT_EQ(main_routine_state().pass_counter, 4);
}

TEST_F(AnalysisLoop, JointClassificationRunsOnItsPasses) {
  struct Case {
    int jntclass, njoint;
    std::vector<int> passes;
  };
  const Case cases[] = {
      {1, 1, {1, 2, 3, 4, 5, 6, 7}},
      {2, 1, {1, 2, 4, 6}},
      {3, 1, {1, 2, 3, 6}},
      {0, 1, {}},
      {1, 0, {}},  // a model without joints
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.jntclass);
    fresh();
    g.steps = 7;
    sizcom().NJOINT = c.njoint;
    main_routine_state().JNTCLASS = c.jntclass;
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(g.jnt_passes, c.passes);
  }
}

TEST_F(AnalysisLoop, DynamicRunNeverCountsBadSteps) {
  g.steps = 8;
  g.pivots = {1};
  swtcom().NPCSTP = 2;
  swtcom().IDYNSW = 1;
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(step_iteration_state().NPCCNT, 0);
  EXPECT_EQ(main_routine_state().ITOTST, 8);
  EXPECT_EQ(print_file().find("C O L L A P S E"), std::string::npos);
  // The dynamic instructions of each step, in their order.
  const std::vector<std::string> per_step = {"DYNAMIC IMPACT", "SYSTEM MASS", "EFFECTIVE LOAD",
                                             "EFFECTIVE STIFFNESS", "DYNAMIC TOTALS",
                                             "DYNAMIC RN"};
  ASSERT_GE(g.dyn_instructions.size(), per_step.size());
  EXPECT_EQ(std::vector<std::string>(g.dyn_instructions.begin(),
                                     g.dyn_instructions.begin() + 6),
            per_step);
}

TEST_F(AnalysisLoop, BadStepCounterCountsConsecutiveUnstableSteps) {
  // Unstable, sound, then unstable for good: the limit of 3 is reached at
  // step 6.
  g.steps = 20;
  g.pivots = {0, 1, 0, 1};
  swtcom().NPCSTP = 3;
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(main_routine_state().ITOTST, 6);
  EXPECT_EQ(step_iteration_state().NPCCNT, 3);
}

TEST_F(AnalysisLoop, OnePassModeReturnsAfterOnePass) {
  g.steps = 5;
  iopt_ = -1;
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(main_routine_state().ITOTST, 1);
  EXPECT_EQ(count(g.calls, "ARSTO1"), 0u);
  EXPECT_TRUE(main_routine_state().loop_ready);
  EXPECT_TRUE(unit_is_open(kAnalysisLoopPrintUnit));
  // A resumption continues with the next pass.
  iopt_ = 1;
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(main_routine_state().ITOTST, 2);
}

TEST_F(AnalysisLoop, StructureDumpOnlyClosesTheUnits) {
  main_routine_state().iWriStru = 1;
  g.dump_due = true;
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(count(g.calls, "Wri_Stru00"), 1u);
  EXPECT_EQ(count(g.calls, "ARSTO1"), 0u);
  EXPECT_EQ(get("IERRTERM"), 0);
  EXPECT_FALSE(unit_is_open(66));
  EXPECT_FALSE(unit_is_open(kAnalysisLoopPrintUnit));
}

TEST_F(AnalysisLoop, ArrayDumpAtItsStep) {
  struct Case {
    int idumpw;
    const char* routine;
  };
  for (const Case c : {Case{2, "ARDUMP"}, Case{-3, "ArWrit_Info2"}}) {
    SCOPED_TRACE(c.idumpw);
    fresh();
    g.steps = 4;
    sizcom().IDUMPW = c.idumpw;
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(count(g.calls, c.routine), 1u);
    EXPECT_EQ(sizcom().IDUMPW, 0);
    // Before the load-step set-up of step |IDUMPW|.
    const auto at = std::find(g.calls.begin(), g.calls.end(), c.routine);
    EXPECT_EQ(std::count(g.calls.begin(), at, "SCyUpd"), std::abs(c.idumpw) - 1);
  }
}

TEST_F(AnalysisLoop, EndOfRunWithoutALoop) {
  // A run that ends before the loop: the completion banner and the end of
  // the run, with the status as it stands.
  EXPECT_EQ(run(LoopEntry::kCompletion), 0);
  EXPECT_EQ(print_file(), kCompletion);
  EXPECT_EQ(get("IERRTERM"), 1);
  EXPECT_EQ(g.calls, Calls{"ARSTO1"});

  // A failure before the store was booked: nothing to store, nothing to close.
  fresh();
  arpnts().MSTRU = 0;
  main_routine_state().IERR = -3;
  EXPECT_EQ(run(LoopEntry::kEndOfRun), -3);
  EXPECT_TRUE(g.calls.empty());
}

TEST_F(AnalysisLoop, TimeControlledRunFlushesTheDynamicResultsAtTheEnd) {
  g.steps = 2;
  maxcom().NEWLTY = 1;
  main_routine_state().NDYNRES = 1;
  std::int32_t pos = 0, ierr = 0;
  for (const char* name : {"RWDYNR", "TNROT", "TFLELOC"}) {
    ARBOOK(iwa(), name, pos, 4, "REST", "RE", 0, ierr);
  }
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(run(), 0);
  // One pack per step (after the energy bookkeeping), the last at the end.
  EXPECT_EQ(count(g.calls, "ENG000"), 2u);
  EXPECT_EQ(count(g.calls, "WriDynRes3"), 3u);
  EXPECT_EQ(g.calls.back(), "WriDynRes3");
  EXPECT_EQ(get("iDRflush"), 1);
  // Node-force series read the nodal reactions, six per node.
  EXPECT_EQ(g.dyn_reactions, vec(arpnts().REAC));
}

}  // namespace
}  // namespace zanto

namespace zanto {
namespace {

// ---- The set-up of a step -------------------------------------------------------------

TEST_F(AnalysisLoop, StepStartsWithoutEventsIterationsOrScaling) {
  g.steps = 1;
  // Words an earlier step left behind.
  AnalysisLoopPhases& p = analysis_loop_phases();
  p.CHKOPT = [](std::int32_t*, int, int& ierr) {
    step_into("CHKOPT", ierr);
    StepIterationState& w = step_iteration_state();
    w.NEV = 5, w.IEVCOD = 14, w.IEVELM = 7, w.ARCRED = 0.3, w.DRMIN0 = 0.2;
    main_routine_state().ITER = 4;
  };
  static std::vector<double> seen;
  seen.clear();
  p.Event_Si = [](std::int32_t* iwa, double*, int& nev, double, int, int& ierr) {
    step_into("Event_Si", ierr);
    const StepIterationState& w = step_iteration_state();
    int e = 0;
    seen = {double(nev),     double(w.IEVCOD), double(w.IEVELM),
            w.ARCRED,        w.DRMIN0,         double(main_routine_state().ITER),
            double(GTSTRU(iwa + arpnts().MSTRU - 1, "ISOLVR", 0, e))};
  };
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(seen, (std::vector<double>{0, 0, 0, 0.0, 1.0, 0, 1}));
}

// The real load-step set-up over a table of combinations 1, 2 and 1 again:
// each combination continues at the level and step where it was left.
TEST_F(AnalysisLoop, LoadControlTableOfCombinationsOneTwoOne) {
  AnalysisLoopPhases& p = analysis_loop_phases();
  p.LDCOMB = &LDCOMB;
  struct Seen {
    int ildent, ilcomb, icstep, iestep;
    double curlod;
    bool operator==(const Seen&) const = default;
  };
  static std::vector<Seen> seen;
  seen.clear();
  p.CHKOPT = [](std::int32_t*, int, int& ierr) {
    step_into("CHKOPT", ierr);
    const StepIterationState& w = step_iteration_state();
    seen.push_back({w.ILDENT, w.ILCOMB, w.ICSTEP, w.IESTEP, w.CURLOD});
  };

  // The arrays the set-up and the element loads look up, and the tables.
  std::int32_t* w = iwa();
  ArrayStartIndexes& a = arpnts();
  std::int32_t ierr = 0, pos = 0;
  for (const char* name : {"MELTYP", "MNPC", "MPMNPC", "MLOTYP", "MELECC", "MELGEO", "NBOUN",
                           "MNPEX"})
    ARBOOK(w, name, pos, 1, "STRU", "IN", 0, ierr);
  for (const char* name : {"CLOADI", "DLOADI", "TEMPI", "PRESSI", "PRESST", "PRELFO", "TCOORD",
                           "ECC", "TCRGEO", "TROT"})
    ARBOOK(w, name, pos, 1, "STRU", "RE", 0, ierr);
  ARBOOK(w, "MIMPCT", a.MIMPCT, 9, "STRU", "IN", 0, ierr);
  ARBOOK(w, "TIMPCT", a.TIMPCT, 21, "STRU", "RE", 0, ierr);
  ARBOOK(w, "MCOMB", a.MCOMB, 8, "CTRL", "IN", 0, ierr);
  ARBOOK(w, "TLCOMB", a.TLCOMB, 10, "CTRL", "RE", 0, ierr);
  ARBOOK(w, "KMBLC", pos, 7, "SKIP", "RE", 0, ierr);
  ARBOOK(w, "MEXLOA", pos, 3, "STRU", "IN", 0, ierr);
  ASSERT_EQ(ierr, 0);
  w[pos - 1] = 1;
  w[pos] = 2;
  std::int32_t* mcomb = w + a.MCOMB - 1;
  mcomb[0] = 1;  // combination 1: load case 1
  mcomb[4] = 2;  // combination 2: load case 2
  const int steps[] = {2, 1, 1};
  const double increments[] = {0.5, 0.25, 0.5};
  const int combs[] = {1, 2, 1};
  for (int e = 0; e < 3; ++e) {
    w[a.MLOADI - 1 + 2 * e] = combs[e];
    w[a.MLOADI + 2 * e] = steps[e];
    double* r = vec(a.MLOADR) + 5 * e;
    std::fill_n(r, 5, 0.0);
    r[0] = increments[e];
  }
  sizcom().NLOADS = 3;
  sizcom().NLCOMB = 2;
  sizcom().NLDCS = 2;
  maxcom().MXLCMB = 2;

  EXPECT_EQ(run(), 0) << print_file();
  const std::vector<Seen> want = {
      {1, 1, 1, 1, 0.0}, {1, 1, 2, 2, 0.5}, {2, 2, 1, 1, 0.0}, {3, 1, 3, 1, 1.0}};
  EXPECT_EQ(seen, want);
  EXPECT_EQ(step_iteration_state().LDCONT, 0);
  EXPECT_DOUBLE_EQ(step_iteration_state().CURLOD, 1.5);
  EXPECT_EQ(iopt_, 2);
}

}  // namespace
}  // namespace zanto
