// Benchmark of whole runs: braced 8-leg towers (tower_model.h) in three
// sizes, each run through the program's main routine from its control and
// structure files (gravity, then a lateral pushover with plastic hinges and
// equilibrium iterations), in a child process of its own. Reports per tower
// the wall time, the iterations, the time per iteration, the time of one
// factorisation in the same run and their ratio, the time per element of
// the stiffness (with assembly) and of the force update, the shares of the
// print and of the results file, and the peak memory.
//
// The phases are timed from outside the program: the child replaces the
// entries of the process-wide phase tables of the main routine and of the
// analysis loop with wrappers that read the clock around the real routine.
// The program itself is unchanged.
//
//   zanto_runs [--size small|medium|large|all]... [--dir DIR] [--steps N]
//              [--step X] [--phases]
//
// With --collapse it runs instead towers of other proportions and
// four-legged jackets (jacket_model.h) each to the end of its run, the
// collapse rule ending runs past their peak, and reports per run from its
// print file the steps, iterations, steps taken again, peak and last load
// level, why the run ended and its exit status; and a jacket in a regular
// wave raised in time until it collapses, with the wave's factor at the
// end against the static pushover of the same wave:
//
//   zanto_runs --collapse [--run NAME|all]... [--dir DIR] [--npcstp N]
//              [--steps N] [--time-limit S]
//
// The element loops of the runs use the threads that ZANTO_THREADS sets
// (by default the hardware count), as the program does.
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "driver/analysis_loop.h"
#include "base/process_records.h"
#include "driver/main_routine.h"
#include "platform/process.h"
#include "platform/threads.h"
#include "platform/units.h"
#include "platform/work_memory.h"
#include "jacket_model.h"
#include "run_course.h"
#include "tower_model.h"

namespace {

using bench::TowerCounts;
using bench::TowerSpec;

// ---- Phase clocks --------------------------------------------------------------------

double wall_now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct PhaseClock {
  std::string name;
  double seconds = 0.0;
  long calls = 0;
};

std::vector<PhaseClock>& phase_clocks() {
  static std::vector<PhaseClock> c;
  return c;
}

zanto::AnalysisLoopPhases& table_of(zanto::AnalysisLoopPhases*) { return zanto::analysis_loop_phases(); }
zanto::MainRoutinePhases& table_of(zanto::MainRoutinePhases*) { return zanto::main_routine_phases(); }

// The wrapper of one table entry: the real routine between two readings of
// the clock.
template <typename T, T M>
struct Hook;
template <typename C, typename R, typename... A, R (*C::*M)(A...)>
struct Hook<R (*C::*)(A...), M> {
  static inline R (*real)(A...) = nullptr;
  static inline std::size_t slot = 0;
  static R call(A... a) {
    const double t0 = wall_now();
    struct Stop {
      double t0;
      ~Stop() {
        PhaseClock& c = phase_clocks()[slot];
        c.seconds += wall_now() - t0;
        ++c.calls;
      }
    } stop{t0};
    return real(a...);
  }
  static void install(const char* name) {
    auto& table = table_of(static_cast<C*>(nullptr));
    real = table.*M;
    slot = phase_clocks().size();
    phase_clocks().push_back({name, 0.0, 0});
    table.*M = &call;
  }
};

#define ZANTO_HOOK(Table, name) Hook<decltype(&zanto::Table::name), &zanto::Table::name>::install(#name)

// The solver: factorisations (mode 1) apart from the substitutions.
std::size_t factor_slot = 0, substitution_slot = 0;
decltype(&zanto::MSOLVE) real_msolve = nullptr;
void timed_msolve(std::int32_t isolvr, std::int32_t iflag, std::int32_t* msol,
                  std::int32_t& ieqerr, double* sm, double* b, double* rwork, const double* eps,
                  std::int32_t neq, std::int32_t neq1, std::int32_t nrhs, std::int32_t& kount,
                  double& ratio, double& detlog, std::int32_t lpu, std::int32_t& ierr) {
  const double t0 = wall_now();
  real_msolve(isolvr, iflag, msol, ieqerr, sm, b, rwork, eps, neq, neq1, nrhs, kount, ratio,
              detlog, lpu, ierr);
  PhaseClock& c = phase_clocks()[iflag == 1 ? factor_slot : substitution_slot];
  c.seconds += wall_now() - t0;
  ++c.calls;
}

void install_hooks() {
  // Main routine: input, preparation, the loop as a whole.
  ZANTO_HOOK(MainRoutinePhases, INPUT);
  ZANTO_HOOK(MainRoutinePhases, PROPAR);
  ZANTO_HOOK(MainRoutinePhases, INPPRO);
  ZANTO_HOOK(MainRoutinePhases, DTGENI);
  ZANTO_HOOK(MainRoutinePhases, DTGENR);
  ZANTO_HOOK(MainRoutinePhases, PRIINP);
  ZANTO_HOOK(MainRoutinePhases, STOSTR);
  ZANTO_HOOK(MainRoutinePhases, analysis_loop);
  // The loop's phases.
  ZANTO_HOOK(AnalysisLoopPhases, LDCOMB);
  ZANTO_HOOK(AnalysisLoopPhases, SETPTR);
  ZANTO_HOOK(AnalysisLoopPhases, Event_Si);
  ZANTO_HOOK(AnalysisLoopPhases, ItrCtr);
  ZANTO_HOOK(AnalysisLoopPhases, STIFMA);
  ZANTO_HOOK(AnalysisLoopPhases, LOAD);
  ZANTO_HOOK(AnalysisLoopPhases, Iter_Control);
  ZANTO_HOOK(AnalysisLoopPhases, DFUL);
  ZANTO_HOOK(AnalysisLoopPhases, FMINI);
  ZANTO_HOOK(AnalysisLoopPhases, GEONEW);
  ZANTO_HOOK(AnalysisLoopPhases, STRNEW);
  ZANTO_HOOK(AnalysisLoopPhases, DTGENC);
  ZANTO_HOOK(AnalysisLoopPhases, X_ELEM);
  ZANTO_HOOK(AnalysisLoopPhases, UNBAL);
  ZANTO_HOOK(AnalysisLoopPhases, Final_Update);
  ZANTO_HOOK(AnalysisLoopPhases, Event_Record00);
  ZANTO_HOOK(AnalysisLoopPhases, TermCtr_00);
  ZANTO_HOOK(AnalysisLoopPhases, ENG000);
  ZANTO_HOOK(AnalysisLoopPhases, STORES);
  ZANTO_HOOK(AnalysisLoopPhases, OUTPT1);
  ZANTO_HOOK(AnalysisLoopPhases, PRIRES);
  ZANTO_HOOK(AnalysisLoopPhases, PRIHLS);
  ZANTO_HOOK(AnalysisLoopPhases, ARSTO1);
  ZANTO_HOOK(AnalysisLoopPhases, PRISTA);
  // The dynamic runs' own phases: the dynamics dispatcher (system mass,
  // effective load and stiffness, totals) and the dynamic results series.
  ZANTO_HOOK(AnalysisLoopPhases, DYN000);
  ZANTO_HOOK(AnalysisLoopPhases, WriDynRes3);
  ZANTO_HOOK(AnalysisLoopPhases, TIMACC);
  auto& loop = zanto::analysis_loop_phases();
  real_msolve = loop.MSOLVE;
  factor_slot = phase_clocks().size();
  phase_clocks().push_back({"factorisation", 0.0, 0});
  substitution_slot = phase_clocks().size();
  phase_clocks().push_back({"substitution", 0.0, 0});
  loop.MSOLVE = &timed_msolve;
}

// ---- One run in a child process -------------------------------------------------------

struct RunResult {
  bool ok = false;
  std::string error;
  int status = 0;         // the program's return value
  int exit_status = 0;    // the exit status the program would end with
  double wall = 0.0;      // s, whole run in the child (work array included)
  double peak_mb = 0.0;   // peak resident memory of the child
  long equations = 0;     // the program's equations (those of piles and joints included)
  std::map<std::string, PhaseClock> phases;
  const PhaseClock& phase(const std::string& name) const {
    static const PhaseClock none;
    auto it = phases.find(name);
    return it == phases.end() ? none : it->second;
  }
};

constexpr std::int32_t kMillionWords = 1000000;

// The start of the run in the child, for the wall time of a run that the
// program ends early.
double child_start = 0.0;

void write_timings(const char* how, std::int32_t value) {
  const double t1 = wall_now();
  std::ofstream t("timings.txt");
  t.precision(9);
  t << how << " " << value << "\n"
    << "wall " << (t1 - child_start) << "\n"
    << "equations " << zanto::sizcom().NEQ << "\n";
  for (const PhaseClock& c : phase_clocks()) t << "phase " << c.name << " " << c.seconds << " " << c.calls << "\n";
}

// A run that the program ends early (its units already closed): the code it
// exits with, in place of the main routine's value.
[[noreturn]] void child_stopped(int code) {
  write_timings("stopped", code);
  _exit(0);
}

// In the child: answers the file prompts from a file, runs the main routine
// and writes the phase clocks to `timings.txt`. A run that takes more than
// TIME_LIMIT seconds (0: no limit) is ended by the alarm signal.
[[noreturn]] void child_run(const std::string& dir, const std::string& prefix, int mwords,
                            unsigned time_limit) {
  if (chdir(dir.c_str()) != 0) _exit(90);
  std::remove("timings.txt");
  {
    std::ofstream answers("answers.txt");
    answers << dir << "/" << prefix << "_control\n"
            << dir << "/" << prefix << "_structure\n\n"
            << prefix << "\n";
  }
  const int in = open("answers.txt", O_RDONLY);
  const int out = open("terminal.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (in < 0 || out < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0) _exit(91);
  install_hooks();
  zanto::set_stop_hook(&child_stopped);
  if (time_limit > 0) alarm(time_limit);

  const std::int32_t nwiwa = mwords * kMillionWords;
  child_start = wall_now();
  void* block = zanto::allocate_work_block(static_cast<std::size_t>(nwiwa) * 4);
  if (block == nullptr) _exit(92);
  std::int32_t iopt = 0;
  const std::int32_t value =
      zanto::ZANTO(static_cast<std::int32_t*>(block), static_cast<double*>(block), nwiwa, iopt);
  zanto::release_work_block(block);
  zanto::units_close_all();
  write_timings("status", value);
  _exit(0);
}

RunResult run_model(const std::string& dir, const std::string& prefix, int mwords,
                    unsigned time_limit = 0) {
  RunResult r;
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid < 0) {
    r.error = "fork failed";
    return r;
  }
  if (pid == 0) child_run(dir, prefix, mwords, time_limit);
  int wstatus = 0;
  rusage usage{};
  if (wait4(pid, &wstatus, 0, &usage) != pid) {
    r.error = "wait failed";
    return r;
  }
  r.peak_mb = double(usage.ru_maxrss) / 1024.0;
  if (WIFSIGNALED(wstatus)) {
    const int sig = WTERMSIG(wstatus);
    r.error = sig == SIGALRM && time_limit > 0
                  ? "stopped after " + std::to_string(time_limit) + " s"
                  : "killed by signal " + std::to_string(sig) + " (" + strsignal(sig) + ")";
    return r;
  }
  if (!WIFEXITED(wstatus) || WEXITSTATUS(wstatus) != 0) {
    r.error = "the child ended abnormally (status " + std::to_string(wstatus) + ")";
    return r;
  }
  std::ifstream t(dir + "/timings.txt");
  std::string line;
  while (std::getline(t, line)) {
    std::istringstream is(line);
    std::string key;
    is >> key;
    if (key == "status" || key == "stopped") {
      // The program's main returns the routine's value; a stop exits with
      // its code. The process's exit status is its low byte either way.
      is >> r.status;
      r.exit_status = r.status & 0xff;
    } else if (key == "wall") {
      is >> r.wall;
    } else if (key == "equations") {
      is >> r.equations;
    } else if (key == "phase") {
      PhaseClock c;
      is >> c.name >> c.seconds >> c.calls;
      r.phases[c.name] = c;
    }
  }
  r.ok = true;
  return r;
}

// ---- Where the time goes ---------------------------------------------------------

// The loop's time split into kinds of work, seconds over the whole run.
struct TimeSplit {
  double elements = 0.0;      // element force, status and geometry updates, unbalance
  double stiffness = 0.0;     // element stiffness and its assembly
  double factorisation = 0.0;
  double substitutions = 0.0;
  double loads = 0.0;         // load vector (the wave kinematics and loads of a wave run)
  double dynamics = 0.0;      // mass, effective load and stiffness, totals
  double results = 0.0;       // results file
  double print = 0.0;
  double other = 0.0;         // the rest of the main routine
};

TimeSplit time_split(const RunResult& r) {
  TimeSplit t;
  auto sum = [&](std::initializer_list<const char*> names) {
    double v = 0.0;
    for (const char* n : names) v += r.phase(n).seconds;
    return v;
  };
  t.elements = sum({"STRNEW", "DTGENC", "GEONEW", "X_ELEM", "UNBAL", "FMINI", "DFUL",
                    "Final_Update"});
  t.stiffness = sum({"STIFMA"});
  t.factorisation = sum({"factorisation"});
  t.substitutions = sum({"substitution"});
  // The step's set-up of the load combination forms the loads of its load
  // cases (a wave load case: the kinematics and loads of the wave at the
  // step's time); the iterations' load vector adds them up.
  t.loads = sum({"LDCOMB", "LOAD"});
  t.dynamics = sum({"DYN000"});
  t.results = sum({"STORES", "STOSTR", "ARSTO1", "WriDynRes3"});
  t.print = sum({"OUTPT1", "PRIRES", "PRIINP", "PRIHLS", "PRISTA"});
  t.other = r.wall - (t.elements + t.stiffness + t.factorisation + t.substitutions + t.loads +
                      t.dynamics + t.results + t.print);
  return t;
}

// ---- Sizes and report --------------------------------------------------------------

struct Size {
  const char* key;
  TowerSpec spec;
  int mwords;  // work array, million words: some 2.5 times what the run uses
  bool is_jacket = false;  // the jacket below instead of a tower
  bench::JacketSpec jacket{};
  const std::string& name() const { return is_jacket ? jacket.name : spec.name; }
};

const std::vector<Size>& sizes() {
  static const std::vector<Size> s = {
      {"small", {"T5", 5, 2}, 10},
      {"medium", {"T22", 22, 2}, 25},
      {"large", {"T88", 88, 2}, 90},
      // The ten-bay jacket of the collapse runs with joints and piles, two
      // beams per member; pushed in steps of 1 MN to the collapse rule.
      {"jacket", {}, 10, true, {"J10JPx2", 10, 20.0, 15.0, 1.0e6, 2, false, 0.0, true, true}},
  };
  return s;
}

void usage(std::FILE* f) {
  std::fprintf(f,
               "usage: zanto_runs [--size small|medium|large|jacket|all]... [--dir DIR]\n"
               "                  [--steps N] [--step X] [--through-peak] [--phases]\n"
               "  --size    tower (default all): small 5 storeys, medium 22, large 88\n"
               "            (two beams per member); jacket: ten bays with joints and piles\n"
               "  --dir     where the runs are made and kept (default: a new directory\n"
               "            under /tmp, removed with the runs at the end)\n"
               "  --steps   most lateral steps (default 40)\n"
               "  --through-peak  the towers pushed on to the collapse rule (10 unstable\n"
               "            steps in a row), at most 1000 lateral steps, results stored\n"
               "            every 10th step\n"
               "  --step    lateral load step (default 0.04)\n"
               "  --phases  print the time of every timed phase as well\n"
               "       zanto_runs --collapse ...   (--collapse --help: the collapse runs)\n");
}

std::string grouped(std::int64_t v) {
  std::string s = std::to_string(v), out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (i > 0 && (s.size() - i) % 3 == 0) out += ' ';
    out += s[i];
  }
  return out;
}


// The directory of the runs: DIR when given (made if missing), else a new
// one under /tmp that the caller removes at the end. Made absolute.
bool runs_directory(std::string& dir, bool& keep) {
  keep = !dir.empty();
  if (dir.empty()) {
    char tmpl[] = "/tmp/zanto_runs.XXXXXX";
    if (mkdtemp(tmpl) == nullptr) {
      std::perror("mkdtemp");
      return false;
    }
    dir = tmpl;
  } else {
    mkdir(dir.c_str(), 0755);
  }
  if (dir[0] != '/') {
    char cwd[4096];
    if (getcwd(cwd, sizeof cwd) == nullptr) return false;
    dir = std::string(cwd) + "/" + dir;
  }
  return true;
}

// Adds the models named KEY ("all": every one) to CHOSEN; false when none
// has that name.
template <typename Model>
bool choose_models(const std::string& key, const std::vector<Model>& models,
                   std::vector<Model>& chosen) {
  bool found = false;
  for (const Model& m : models) {
    if (key == "all" || key == m.name) {
      chosen.push_back(m);
      found = true;
    }
  }
  return found;
}

// The time of every timed phase of a run (--phases).
void print_phases(const std::string& name, const RunResult& r) {
  std::printf("\n%s: phases (s, calls, share of the wall time)\n", name.c_str());
  for (const auto& [phase, c] : r.phases) {
    if (c.calls == 0) continue;
    std::printf("  %-16s %10.4f %8ld %6.1f %%\n", phase.c_str(), c.seconds, c.calls,
                100.0 * c.seconds / r.wall);
  }
}

// ---- Collapse runs ------------------------------------------------------------------

// A model of the collapse runs: a tower of the speed runs' kind in other
// proportions, or a four-legged jacket, each pushed over to the end of its
// run.
struct CollapseModel {
  const char* name;  // also the directory of the run
  bool is_jacket;
  TowerSpec tower;
  bench::JacketSpec jacket;
  // A jacket in a regular wave: the static pushover of the wave at its
  // worst phase and the dynamic run in which the wave rises until the
  // jacket collapses (write_wave_collapse_jacket).
  bool in_wave = false;
};

const std::vector<CollapseModel>& collapse_models() {
  static const std::vector<CollapseModel> m = {
      {"T2x1", false, {"T2x1", 2, 1}, {}},    // squat: 12 m high on a 45 m x 15 m plan
      {"T2x3", false, {"T2x3", 2, 3}, {}},
      {"T3x1", false, {"T3x1", 3, 1}, {}},
      {"T3x3", false, {"T3x3", 3, 3}, {}},
      {"T5x1", false, {"T5x1", 5, 1}, {}},
      {"T5x2", false, {"T5x2", 5, 2}, {}},    // the speed runs' small tower
      {"T5x4", false, {"T5x4", 5, 4}, {}},
      {"T22x1", false, {"T22x1", 22, 1}, {}},
      {"T22x2", false, {"T22x2", 22, 2}, {}}, // the speed runs' medium tower
      {"T44x2", false, {"T44x2", 44, 2}, {}}, // slender: 264 m high on 15 m
      {"J5", true, {}, {"J5", 5, 20.0, 15.0, 1.0e6}},
      {"J10", true, {}, {"J10", 10, 20.0, 15.0, 1.0e6}},
      // The same jackets with tubular joints and standing on piles.
      {"J5JP", true, {}, {"J5JP", 5, 20.0, 15.0, 1.0e6, 1, false, 0.0, true, true}},
      {"J10JP", true, {}, {"J10JP", 10, 20.0, 15.0, 1.0e6, 1, false, 0.0, true, true}},
      // J5 in a regular wave raised in time until it collapses.
      {"J5W", true, {}, {"J5W", 5, 20.0, 15.0, 1.0e6}, true},
  };
  return m;
}

std::string collapse_model_text(const CollapseModel& m) {
  char text[160];
  if (m.is_jacket) {
    std::snprintf(text, sizeof text, "jacket, %d bays of %g m, plan %g m%s", m.jacket.bays,
                  m.jacket.storey, m.jacket.plan,
                  m.in_wave                           ? ", in a regular wave of 12 m and 12 s"
                  : m.jacket.joints && m.jacket.piles ? ", joints, piles"
                                                      : "");
  } else {
    std::snprintf(text, sizeof text, "8-leg tower, %d storeys of 6 m, %d beam%s per member",
                  m.tower.storeys, m.tower.subdivision, m.tower.subdivision == 1 ? "" : "s");
  }
  return text;
}

void collapse_usage(std::FILE* f) {
  std::fprintf(f, "usage: zanto_runs --collapse [--run NAME|all]... [--dir DIR] [--npcstp N]\n"
                  "                  [--steps N] [--time-limit S]\n"
                  "  --run         model (default all):");
  for (const CollapseModel& m : collapse_models()) std::fprintf(f, " %s", m.name);
  std::fprintf(f,
               "\n"
               "  --dir         where the runs are made and kept (default: a new directory\n"
               "                under /tmp, removed with the runs at the end)\n"
               "  --npcstp N    unstable steps in a row that end a run (default 10; the\n"
               "                program takes values above 5 only)\n"
               "  --steps N     most lateral steps (default 1000 for the towers, 400 for\n"
               "                the jackets)\n"
               "  --time-limit  seconds after which a run is stopped (default 1800)\n");
}

// Each model run to the end its program gives it: gravity, then the lateral
// load in steps of the default step control until the run ends (the collapse
// rule, the largest load level or the step limit, or a failure). One row per
// run, read from its print file.
int collapse_main(int argc, char** argv) {
  std::vector<CollapseModel> chosen;
  std::string dir;
  int npcstp = 10;
  int steps = 0;  // 0: each model's own
  unsigned time_limit = 1800;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--collapse") {
      continue;
    } else if (a == "--run" && i + 1 < argc) {
      if (!choose_models(argv[++i], collapse_models(), chosen)) {
        collapse_usage(stderr);
        return 2;
      }
    } else if (a == "--dir" && i + 1 < argc) {
      dir = argv[++i];
    } else if (a == "--npcstp" && i + 1 < argc) {
      npcstp = std::atoi(argv[++i]);
    } else if (a == "--steps" && i + 1 < argc) {
      steps = std::atoi(argv[++i]);
      if (steps < 1) {
        collapse_usage(stderr);
        return 2;
      }
    } else if (a == "--time-limit" && i + 1 < argc) {
      time_limit = static_cast<unsigned>(std::atoi(argv[++i]));
    } else if (a == "--help" || a == "-h") {
      collapse_usage(stdout);
      return 0;
    } else {
      collapse_usage(stderr);
      return 2;
    }
  }
  if (chosen.empty()) chosen = collapse_models();
  if (npcstp < 1) {
    collapse_usage(stderr);
    return 2;
  }
  bool keep = false;
  if (!runs_directory(dir, keep)) return 1;
  std::printf("collapse runs in %s%s, element loops on %d threads (ZANTO_THREADS), "
              "NPCSTP %d\n\n",
              dir.c_str(), keep ? "" : " (removed at the end)", zanto::thread_count(), npcstp);

  struct Row {
    const CollapseModel* model = nullptr;
    std::int64_t equations = 0, beams = 0;
    RunResult run;
    bench::RunCourse course;
    std::string course_error;
    // A jacket in a wave: `run` and `course` are the dynamic run's, these
    // the static pushover's.
    RunResult push;
    bench::RunCourse push_course;
  };
  const bench::WaveCollapse wave;
  std::vector<Row> rows;
  for (const CollapseModel& m : chosen) {
    Row row;
    row.model = &m;
    const std::string run_dir = dir + "/" + m.name;
    mkdir(run_dir.c_str(), 0755);
    std::string error;
    bool written = false;
    if (m.in_wave) {
      bench::JacketCounts counts;
      written = bench::write_wave_collapse_jacket(m.jacket, wave, false, run_dir, "push", counts,
                                                  error) &&
                bench::write_wave_collapse_jacket(m.jacket, wave, true, run_dir, "fall", counts,
                                                  error);
      row.equations = counts.equations();
      row.beams = counts.beams;
    } else if (m.is_jacket) {
      bench::JacketCounts counts;
      bench::JacketLoading loading;
      loading.bad_step_limit = npcstp;
      if (steps > 0) loading.lateral_steps = steps;
      written = bench::write_jacket(m.jacket, loading, run_dir, "run", counts, error);
      row.equations = counts.equations();
      row.beams = counts.beams;
    } else {
      TowerCounts counts;
      bench::TowerLoading loading;
      loading.lateral_steps = steps > 0 ? steps : 1000;
      loading.lateral_step = 0.04;
      loading.bad_step_limit = npcstp;
      written = bench::write_tower(m.tower, loading, run_dir, "run", counts, error);
      row.equations = counts.equations();
      row.beams = counts.beams;
    }
    if (!written) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
    std::printf("%s: %s, %s equations, %s beams ...\n", m.name, collapse_model_text(m).c_str(),
                grouped(row.equations).c_str(), grouped(row.beams).c_str());
    std::fflush(stdout);
    // Work array: some 2.5 times the 900 words per equation that a tower's
    // run uses, at least 10 million words.
    const int mwords = std::max<int>(10, int(row.equations * 2.25e-3) + 1);
    if (m.in_wave) {
      row.push = run_model(run_dir, "push", mwords, time_limit);
      if (!bench::read_run_course(run_dir + "/push.out", row.push_course, row.course_error)) {
        std::fprintf(stderr, "%s: %s\n", m.name, row.course_error.c_str());
      }
    }
    const char* prefix = m.in_wave ? "fall" : "run";
    row.run = run_model(run_dir, prefix, mwords, time_limit);
    if (row.run.ok && row.run.equations > 0) row.equations = row.run.equations;
    if (!bench::read_run_course(run_dir + "/" + prefix + ".out", row.course,
                                row.course_error)) {
      std::fprintf(stderr, "%s: %s\n", m.name, row.course_error.c_str());
    }
    std::error_code gone;
    if (!keep) std::filesystem::remove_all(run_dir, gone);
    rows.push_back(row);
  }
  if (!keep) {
    std::error_code gone;
    std::filesystem::remove_all(dir, gone);
  }

  std::printf("\n| run | model | equations | beams | exit status | steps | iterations | cuts | "
              "peak level | last level | end reason | wall s |\n"
              "|---|---|--:|--:|--:|--:|--:|--:|--:|--:|---|--:|\n");
  std::vector<std::string> notes;
  bool any_wave = false;
  for (const Row& w : rows) {
    if (w.model->in_wave) {
      any_wave = true;
      continue;
    }
    const bench::RunCourse& c = w.course;
    const std::string status = w.run.ok ? std::to_string(w.run.exit_status) : "-";
    std::string reason = c.end_reason.empty() ? "(no \"Run ended\" line)" : c.end_reason;
    if (!w.run.ok) reason += "; " + w.run.error;
    char wall[32] = "-";
    if (w.run.ok) std::snprintf(wall, sizeof wall, "%.1f", w.run.wall);
    std::printf("| %s | %s | %s | %s | %s | %d | %ld | %d | %.5g | %.5g | %s | %s |\n",
                w.model->name, collapse_model_text(*w.model).c_str(),
                grouped(w.equations).c_str(), grouped(w.beams).c_str(), status.c_str(), c.steps,
                c.iterations, c.cuts, c.peak_level, c.last_level, reason.c_str(), wall);
    if (c.end_step >= 0 && c.end_step != c.steps) {
      notes.push_back(std::string(w.model->name) + ": the \"Run ended\" line names step " +
                      std::to_string(c.end_step) + ", the print file holds " +
                      std::to_string(c.steps) + " accepted steps");
    }
  }
  // The jackets in a wave: the dynamic run to its end, the wave's factor at
  // the time of its end (its history's value) against the static
  // pushover's peak factor of the same wave.
  if (any_wave) {
    std::printf("\n| run | model | equations | beams | exit status | time to the end s | steps | "
                "iterations | cuts | wave factor at the end | static pushover peak | "
                "against the peak | end reason | static end reason | wall s |\n"
                "|---|---|--:|--:|--:|--:|--:|--:|--:|--:|--:|--:|---|---|--:|\n");
  }
  for (const Row& w : rows) {
    if (!w.model->in_wave) continue;
    const bench::RunCourse& c = w.course;
    const std::string status = w.run.ok ? std::to_string(w.run.exit_status) : "-";
    std::string reason = c.end_reason.empty() ? "(no \"Run ended\" line)" : c.end_reason;
    if (!w.run.ok) reason += "; " + w.run.error;
    std::string push_reason =
        w.push_course.end_reason.empty() ? "(no \"Run ended\" line)" : w.push_course.end_reason;
    if (!w.push.ok) push_reason += "; " + w.push.error;
    char wall[32] = "-";
    if (w.run.ok) std::snprintf(wall, sizeof wall, "%.1f", w.run.wall);
    const double factor = wave.factor(c.end_level);
    const double peak = w.push_course.peak_level;
    std::printf("| %s | %s | %s | %s | %s | %.5g | %d | %ld | %d | %.4g | %.4g | %.3f | %s | %s | %s "
                "|\n",
                w.model->name, collapse_model_text(*w.model).c_str(),
                grouped(w.equations).c_str(), grouped(w.beams).c_str(), status.c_str(),
                c.end_level, c.steps, c.iterations, c.cuts, factor, peak,
                peak > 0.0 ? factor / peak : 0.0, reason.c_str(), push_reason.c_str(), wall);
    if (c.end_step >= 0 && c.end_step != c.steps) {
      notes.push_back(std::string(w.model->name) + ": the \"Run ended\" line names step " +
                      std::to_string(c.end_step) + ", the print file holds " +
                      std::to_string(c.steps) + " accepted steps");
    }
  }
  if (!notes.empty()) {
    std::printf("\n");
    for (const std::string& n : notes) std::printf("%s\n", n.c_str());
  }
  return 0;
}

// ---- Dynamic runs in waves --------------------------------------------------------------

// A run of the dynamic benchmark: the wave jacket in a regular or an
// irregular wave, elastic or with hinges.
struct DynamicModel {
  const char* name;  // also the directory of the run
  bool irregular;
  bool hinges;
};

const std::vector<DynamicModel>& dynamic_models() {
  static const std::vector<DynamicModel> m = {
      {"RE", false, false},
      {"RH", false, true},
      {"IE", true, false},
      {"IH", true, true},
  };
  return m;
}

// The jacket of the dynamic runs: 8 bays of 15 m on a plan of 24 m, plan
// braces at every level, 5 beams per member (1 120 beams, 5 808 equations)
// in 100 m of water.
bench::JacketSpec dynamic_jacket() {
  bench::JacketSpec j;
  j.name = "W8";
  j.bays = 8;
  j.plan = 24.0;
  j.storey = 15.0;
  j.subdivision = 5;
  j.plan_braces = true;
  return j;
}

void dynamic_usage(std::FILE* f) {
  std::fprintf(f, "usage: zanto_runs --dynamic [--run NAME|all]... [--dir DIR] [--steps N]\n"
                  "                  [--store N] [--components N] [--phases]\n"
                  "  --run         run (default all):");
  for (const DynamicModel& m : dynamic_models()) std::fprintf(f, " %s", m.name);
  std::fprintf(f,
               " (R regular wave, I irregular\n"
               "                sea; E elastic, H with hinges)\n"
               "  --dir         where the runs are made and kept (default: a new directory\n"
               "                under /tmp, removed with the runs at the end)\n"
               "  --steps N     time steps of 0.05 s (default 2000)\n"
               "  --store N     results stored every N steps (default 10)\n"
               "  --components  wave components of the irregular sea (default 100)\n"
               "  --height H    height of the regular wave (default 12 m)\n"
               "  --hs H        significant height of the irregular sea (default 10 m)\n"
               "  --period T    period of the wave, peak period of the sea (default 12 s)\n"
               "  --yield MPA   yield stress of the runs with hinges (default 20)\n"
               "  --phases      print the time of every timed phase as well\n");
}

int dynamic_main(int argc, char** argv) {
  std::vector<DynamicModel> chosen;
  std::string dir;
  bench::WaveJacket base;
  // A steel of 20 MPa instead of 355 MPa: this jacket's members stay far
  // below yield in these seas, so that the runs with hinges would form none.
  base.yield = 20.0e6;
  bool phases = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--dynamic") {
      continue;
    } else if (a == "--run" && i + 1 < argc) {
      if (!choose_models(argv[++i], dynamic_models(), chosen)) {
        dynamic_usage(stderr);
        return 2;
      }
    } else if (a == "--dir" && i + 1 < argc) {
      dir = argv[++i];
    } else if (a == "--steps" && i + 1 < argc) {
      base.steps = std::atoi(argv[++i]);
    } else if (a == "--store" && i + 1 < argc) {
      base.store_every = std::atoi(argv[++i]);
    } else if (a == "--components" && i + 1 < argc) {
      base.components = std::atoi(argv[++i]);
    } else if (a == "--height" && i + 1 < argc) {
      base.height = std::atof(argv[++i]);
    } else if (a == "--hs" && i + 1 < argc) {
      base.sea_height = std::atof(argv[++i]);
    } else if (a == "--period" && i + 1 < argc) {
      base.period = std::atof(argv[++i]);
    } else if (a == "--yield" && i + 1 < argc) {
      base.yield = std::atof(argv[++i]) * 1e6;
    } else if (a == "--phases") {
      phases = true;
    } else if (a == "--help" || a == "-h") {
      dynamic_usage(stdout);
      return 0;
    } else {
      dynamic_usage(stderr);
      return 2;
    }
  }
  if (chosen.empty()) chosen = dynamic_models();
  if (base.steps < 1 || base.store_every < 1 || base.components < 1 || !(base.height > 0.0) ||
      !(base.sea_height > 0.0) || !(base.period > 0.0) || !(base.yield > 0.0)) {
    dynamic_usage(stderr);
    return 2;
  }
  bool keep = false;
  if (!runs_directory(dir, keep)) return 1;
  const bench::JacketSpec jacket = dynamic_jacket();
  std::printf("dynamic runs in %s%s, element loops on %d threads (ZANTO_THREADS), "
              "%d steps of %.2f s, results stored every %d steps\n\n",
              dir.c_str(), keep ? "" : " (removed at the end)", zanto::thread_count(),
              base.steps, base.time_step, base.store_every);

  struct Row {
    const DynamicModel* model = nullptr;
    bench::JacketCounts counts;
    RunResult run;
    bench::RunCourse course;
    long yields = 0;  // "Yield at" lines of the print file: hinge events
  };
  std::vector<Row> rows;
  for (const DynamicModel& m : chosen) {
    Row row;
    row.model = &m;
    const std::string run_dir = dir + "/" + m.name;
    mkdir(run_dir.c_str(), 0755);
    bench::WaveJacket w = base;
    w.irregular = m.irregular;
    w.hinges = m.hinges;
    std::string error;
    if (!bench::write_wave_jacket(jacket, w, run_dir, "run", row.counts, error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
    std::printf("%s: %s, %s, %s equations, %s beams (%s wet) ...\n", m.name,
                m.irregular ? "irregular sea" : "regular wave",
                m.hinges ? "hinges" : "elastic", grouped(row.counts.equations()).c_str(),
                grouped(row.counts.beams).c_str(), grouped(row.counts.wet_beams).c_str());
    std::fflush(stdout);
    row.run = run_model(run_dir, "run", 20);
    std::string course_error;
    if (!bench::read_run_course(run_dir + "/run.out", row.course, course_error)) {
      std::fprintf(stderr, "%s: %s\n", m.name, course_error.c_str());
    }
    {
      std::ifstream print(run_dir + "/run.out");
      std::string line;
      while (std::getline(print, line)) {
        if (line.find("Yield at") != std::string::npos) ++row.yields;
      }
    }
    std::error_code gone;
    if (!keep) std::filesystem::remove_all(run_dir, gone);
    if (!row.run.ok) {
      std::fprintf(stderr, "%s: %s\n", m.name, row.run.error.c_str());
      return 1;
    }
    rows.push_back(row);
  }
  if (!keep) {
    std::error_code gone;
    std::filesystem::remove_all(dir, gone);
  }

  std::printf("\n| run | wave | material | status | steps | factorisations per step | "
              "ms per step | wave kinematics and loads | element loop | stiffness and "
              "assembly | effective load and totals | factorisation | substitutions | "
              "results file | print | other | ns per wave-load point | yield events | "
              "peak MB |\n"
              "|---|---|---|--:|--:|--:|--:|--:|--:|--:|--:|--:|--:|--:|--:|--:|--:|--:|--:|\n");
  for (const Row& w : rows) {
    const RunResult& r = w.run;
    const TimeSplit t = time_split(r);
    // The end-of-step update runs once for every accepted step.
    const int steps = int(r.phase("Final_Update").calls);
    const double ms = 1e3 / double(std::max(steps, 1));
    // Two integration points of every wet beam at every step's set-up of
    // the wave load case.
    const double points = double(r.phase("LDCOMB").calls) * 2.0 * double(w.counts.wet_beams);
    std::printf("| %s | %s | %s | %d | %d | %.2f | %.2f | %.2f | %.2f | %.2f | %.2f | %.2f | "
                "%.2f | %.2f | %.2f | %.2f | %.0f | %ld | %.0f |\n",
                w.model->name, w.model->irregular ? "irregular" : "regular",
                w.model->hinges ? "hinges" : "elastic", r.exit_status, steps,
                double(r.phase("factorisation").calls) / double(steps), r.wall * ms,
                t.loads * ms, t.elements * ms, t.stiffness * ms, t.dynamics * ms,
                t.factorisation * ms, t.substitutions * ms, t.results * ms, t.print * ms,
                t.other * ms, points > 0 ? 1e9 * t.loads / points : 0.0, w.yields, r.peak_mb);
  }
  std::printf("\n");
  for (const Row& w : rows) {
    std::printf("%s: %s, wall %.1f s\n", w.model->name,
                w.course.end_reason.empty() ? "(no \"Run ended\" line)"
                                            : w.course.end_reason.c_str(),
                w.run.wall);
  }
  if (phases) {
    for (const Row& w : rows) print_phases(w.model->name, w.run);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--collapse") == 0) return collapse_main(argc, argv);
    if (std::strcmp(argv[i], "--dynamic") == 0) return dynamic_main(argc, argv);
  }
  std::vector<Size> chosen;
  std::string dir;
  int steps = 40;
  double step = 0.04;
  bool phases = false;
  bool through_peak = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--through-peak") {
      through_peak = true;
    } else if (a == "--size" && i + 1 < argc) {
      const std::string k = argv[++i];
      bool found = false;
      for (const Size& s : sizes()) {
        if (k == "all" || k == s.key) {
          chosen.push_back(s);
          found = true;
        }
      }
      if (!found) {
        usage(stderr);
        return 2;
      }
    } else if (a == "--dir" && i + 1 < argc) {
      dir = argv[++i];
    } else if (a == "--steps" && i + 1 < argc) {
      steps = std::atoi(argv[++i]);
    } else if (a == "--step" && i + 1 < argc) {
      step = std::atof(argv[++i]);
    } else if (a == "--phases") {
      phases = true;
    } else if (a == "--help" || a == "-h") {
      usage(stdout);
      return 0;
    } else {
      usage(stderr);
      return 2;
    }
  }
  if (chosen.empty()) chosen = sizes();
  if (steps < 1 || step <= 0.0) {
    usage(stderr);
    return 2;
  }
  // The runs' files (some 600 MB for the three towers, nearly all of it
  // results files) are kept only in a directory the caller named.
  bool keep = false;
  if (!runs_directory(dir, keep)) return 1;
  std::printf("runs in %s%s, element loops on %d threads (ZANTO_THREADS)\n\n", dir.c_str(),
              keep ? "" : " (removed at the end)", zanto::thread_count());

  struct Row {
    Size size;
    TowerCounts counts;
    RunResult run;
    bench::RunCourse course;
    // The program's equations (those of the piles' and joints' own nodes
    // included).
    std::int64_t equations() const {
      return run.equations > 0 ? run.equations : counts.equations();
    }
  };
  std::vector<Row> rows;
  for (const Size& s : chosen) {
    const std::string run_dir = dir + "/" + s.name();
    mkdir(run_dir.c_str(), 0755);
    TowerCounts counts;
    std::string error;
    bool written = false;
    if (s.is_jacket) {
      bench::JacketCounts jc;
      bench::JacketLoading loading;
      loading.bad_step_limit = 10;
      written = bench::write_jacket(s.jacket, loading, run_dir, "tower", jc, error);
      counts.nodes = jc.nodes;
      counts.free_nodes = jc.free_nodes;
      counts.beams = jc.beams;
    } else {
      bench::TowerLoading loading{steps, step, 0};
      if (through_peak) {
        // On to the collapse rule, the results stored at every 10th step
        // (the large tower's results file would pass 5 GB at every step).
        loading.lateral_steps = 1000;
        loading.bad_step_limit = 10;
        loading.store_every = 10;
      }
      written = bench::write_tower(s.spec, loading, run_dir, "tower", counts, error);
    }
    if (!written) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
    std::printf("%s: %s beams ...\n", s.name().c_str(), grouped(counts.beams).c_str());
    std::fflush(stdout);
    RunResult r = run_model(run_dir, "tower", s.mwords);
    bench::RunCourse course;
    std::string course_error;
    if (r.ok && !bench::read_run_course(run_dir + "/tower.out", course, course_error)) {
      std::fprintf(stderr, "%s: %s\n", s.name().c_str(), course_error.c_str());
    }
    std::error_code gone;
    if (!keep) std::filesystem::remove_all(run_dir, gone);
    if (!r.ok) {
      std::fprintf(stderr, "%s: %s\n", s.name().c_str(), r.error.c_str());
      return 1;
    }
    rows.push_back({s, counts, r, course});
  }

  std::printf(
      "\n| tower | equations | beams | status | wall s | iterations | s per iteration | "
      "factorisation s | ratio | stiffness us/beam | force update us/beam | print | "
      "results file | peak MB |\n"
      "|---|--:|--:|--:|--:|--:|--:|--:|--:|--:|--:|--:|--:|--:|\n");
  for (const Row& w : rows) {
    const RunResult& r = w.run;
    const PhaseClock& loop = r.phase("analysis_loop");
    const PhaseClock& fact = r.phase("factorisation");
    const PhaseClock& stif = r.phase("STIFMA");
    const PhaseClock& strn = r.phase("STRNEW");
    const double print = r.phase("OUTPT1").seconds + r.phase("PRIRES").seconds +
                         r.phase("PRIINP").seconds + r.phase("PRIHLS").seconds +
                         r.phase("PRISTA").seconds;
    const double results = r.phase("STORES").seconds + r.phase("STOSTR").seconds +
                           r.phase("ARSTO1").seconds;
    const long iters = fact.calls;
    const double per_iter = iters > 0 ? loop.seconds / double(iters) : 0.0;
    const double per_fact = iters > 0 ? fact.seconds / double(iters) : 0.0;
    const double beams = double(w.counts.beams);
    std::printf("| %s | %s | %s | %d | %.1f | %ld | %.4f | %.4f | %.1f | %.2f | %.2f | %.1f %% | "
                "%.1f %% | %.0f |\n",
                w.size.name().c_str(), grouped(w.equations()).c_str(),
                grouped(w.counts.beams).c_str(), r.status, r.wall, iters, per_iter, per_fact,
                per_fact > 0 ? per_iter / per_fact : 0.0,
                stif.calls > 0 ? 1e6 * stif.seconds / stif.calls / beams : 0.0,
                strn.calls > 0 ? 1e6 * strn.seconds / strn.calls / beams : 0.0,
                100.0 * print / r.wall, 100.0 * results / r.wall, r.peak_mb);
  }
  const long towers = std::count_if(rows.begin(), rows.end(),
                                    [](const Row& w) { return !w.size.is_jacket; });
  if (towers >= 2) {
    // Exponent of the time per iteration against the equations, least
    // squares over the towers.
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const Row& w : rows) {
      if (w.size.is_jacket) continue;
      const long it = w.run.phase("factorisation").calls;
      const double x = std::log(double(w.equations()));
      const double y = std::log(w.run.phase("analysis_loop").seconds / double(it > 0 ? it : 1));
      sx += x, sy += y, sxx += x * x, sxy += x * y;
    }
    const double n = double(towers);
    std::printf("\nscaling exponent of the time per iteration: %.3f\n",
                (n * sxy - sx * sy) / (n * sxx - sx * sx));
  }
  // Where the time goes: ms per iteration (factorisation) of each kind of
  // work, the rest of the main routine as "other".
  std::printf("\n| tower | threads | steps | peak level | last level | iterations per step | "
              "cuts per step | ms per iteration | element loop | stiffness and assembly | factorisation | "
              "substitutions | loads | results file | print | other | peak MB |\n"
              "|---|--:|--:|--:|--:|--:|--:|--:|--:|--:|--:|--:|--:|--:|--:|--:|--:|\n");
  for (const Row& w : rows) {
    const RunResult& r = w.run;
    const TimeSplit t = time_split(r);
    const long iters = std::max<long>(r.phase("factorisation").calls, 1);
    const double ms = 1e3 / double(iters);
    const int steps = std::max(w.course.steps, 1);
    std::printf("| %s | %d | %d | %.5g | %.5g | %.2f | %.3f | %.2f | %.2f | %.2f | %.2f | %.2f | "
                "%.2f | %.2f | %.2f | %.2f | %.0f |\n",
                w.size.name().c_str(), zanto::thread_count(), w.course.steps,
                w.course.peak_level, w.course.last_level,
                double(w.course.iterations) / steps, double(w.course.cuts) / steps,
                r.wall * ms, t.elements * ms, t.stiffness * ms, t.factorisation * ms,
                t.substitutions * ms, t.loads * ms, t.results * ms, t.print * ms, t.other * ms,
                r.peak_mb);
  }
  if (!keep) {
    std::error_code gone;
    std::filesystem::remove_all(dir, gone);
  }
  if (phases) {
    for (const Row& w : rows) print_phases(w.size.name(), w.run);
  }
  return 0;
}
