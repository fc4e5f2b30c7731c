// One factorisation and solve of a benchmark frame by each solver, with the
// time of every phase and the size of the factor.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frame_model.h"

namespace bench {

struct SolverRun {
  bool ok = false;
  std::string error;
  std::string label;
  std::string kernel;  // the dense kernels: ZANTO's path, or the BLAS and its kernels
  int threads = 1;     // threads of the run (ZANTO's substitutions; CHOLMOD runs on one)
  // Seconds (see now_seconds); a negative time means the phase is not part
  // of that run.
  double ordering = -1.0;
  double symbolic = -1.0;
  double assembly = -1.0;
  double factor = -1.0;
  double solve = -1.0;
  std::int64_t equations = 0;
  std::int64_t supernodes = 0;
  std::int64_t largest_front = 0;   // most rows of one supernode
  std::int64_t factor_entries = 0;  // lower trapezoids of the supernodes, diagonal included
  std::int64_t exact_entries = 0;   // entries of L without the zeros of merged supernodes
  double flops = 0.0;               // sum over factor columns of (entries in the column)^2
  double residual = -1.0;           // ||A x - b|| / ||b||
  std::int64_t negative_pivots = 0;
  // Where the arithmetic of the dense front kernel lies (ZANTO only): the
  // share of the multiply-adds in the update matrices of the fronts (the
  // rest is within the pivot columns), and the share in fronts of more
  // than 1000 rows.
  double update_share = -1.0;
  double large_front_share = -1.0;
  // Elimination order: entry k is the (0-based) equation eliminated k-th.
  std::vector<std::int64_t> order;
};

// ZANTO's sparse solver: set-up with its own minimum-degree ordering,
// element-by-element assembly, LDL^T factorisation, one solve.
SolverRun run_zanto(const FrameModel& model, const LowerCsc& a, const std::vector<double>& b);

// CHOLMOD, supernodal, on one thread (built only where SuiteSparse is
// installed). ORDER empty: its own AMD ordering, timed as the ordering
// phase; otherwise the given elimination order.
SolverRun run_cholmod(const LowerCsc& a, const std::vector<double>& b,
                      const std::vector<std::int64_t>& order);

// Starts the program again (ARGV as given to main) with the BLAS and
// OpenMP limited to one thread by their environment variables and without
// the variables that force OpenBLAS's kernels (OPENBLAS_CORETYPE,
// OPENBLAS_L2_SIZE), unless the environment is so already. Call first
// thing in main.
void cholmod_single_thread(char** argv);

// The BLAS that CHOLMOD calls and, for OpenBLAS, the kernels it chose.
std::string cholmod_blas_kernel();

// Limits the BLAS and OpenMP to one thread and returns a line naming the
// library version and the BLAS thread count. Call before run_cholmod.
std::string cholmod_setup();

// The single-thread dense rate of this machine in Gflop/s: OWN from a
// register-tiled multiply of packed panels held in cache, written for the
// widest vector instructions the processor runs (OWN_KERNEL names it;
// negative without AVX2), and BLAS from the dgemm of the BLAS loaded with
// CHOLMOD on square matrices of order 1200 (negative when there is none).
struct DenseRate {
  double own = -1.0;
  std::string own_kernel = "none";
  double blas = -1.0;
};
DenseRate dense_rate();

// Seconds since an arbitrary start: CPU time of the process (default), or
// wall-clock time after use_wall_clock(). CPU time keeps the phases of a
// single-threaded run comparable on a machine that other work shares; a
// run on more threads is timed by the wall clock (the CPU time would add
// up the threads, waiting included).
double now_seconds();
void use_wall_clock(bool wall = true);
bool wall_clock_in_use();

}  // namespace bench
