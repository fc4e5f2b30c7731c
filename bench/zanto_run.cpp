// ZANTO's sparse direct solver on a benchmark frame, phase by phase.
//
// The set-up is the sequence that the equation-system set-up runs for the
// sparse solver, step by step so that the ordering and the rest of the
// symbolic work can be timed apart; the solver area is grown to what each
// step needs instead of being checked against a fixed length.
#include <algorithm>
#include <array>
#include <cstdint>

#include "linalg/sparse_assembly.h"
#include "linalg/sparse_control.h"
#include "linalg/sparse_dense_kernels.h"
#include "linalg/sparse_factor.h"
#include "linalg/sparse_ordering.h"
#include "linalg/sparse_setup.h"
#include "linalg/sparse_substitution.h"
#include "linalg/sparse_tree.h"
#include "linalg/system_setup.h"
#include "solver_runs.h"
#include "zanto_sparse.h"

namespace bench {

using namespace zanto;

namespace {

using I32 = std::int32_t;
using I64 = std::int64_t;

// The solver prints its own messages on the terminal unit.
constexpr I32 kLpu = 6;

// Grows MSOL so that NEED words fit from word W on.
void room(std::vector<I32>& msol, I64 w, I64 need) {
  const I64 n = w - 1 + need;
  if (static_cast<I64>(msol.size()) < n) msol.resize(static_cast<std::size_t>(n), 0);
}

}  // namespace

bool sparse_setup(SystemArrays& s, Setup& st, SolverRun& run) {
  auto& msol = st.msol;
  const I64 ndof = s.mpar[2];
  auto at = [&](I32 word) { return msol.data() + (msol[word - 1] - 1); };
  auto mspar = [&]() { return msol.data() + 10; };
  I32 ierr = 0;
  auto failed = [&](const char* step) {
    run.error = std::string("sparse set-up failed in ") + step + ", status " + std::to_string(ierr);
    return false;
  };
  double t0 = now_seconds();
  double ordering = 0.0;

  MXELDF(s.madof.data(), s.mpmnpc.data(), s.mnpc.data(), s.mpar.data());
  // Room for every section is reserved (not yet touched) at once, so that
  // growing the area does not copy it; the set-up still pays for the first
  // touch of each page it uses, as in the program's work array.
  msol.reserve(static_cast<std::size_t>(64 * ndof + 96 * I64{s.mpar[1]}));
  msol.assign(static_cast<std::size_t>(60 + 3 * ndof), 0);
  msol[0] = 11;
  msol[1] = 61;
  SPSPRP(s.madof.data(), s.mnpex.data(), s.mpmnpc.data(), s.mnpc.data(), s.mpmceq.data(),
         s.mmceq.data(), s.msc.data(), kLpu, s.mpar.data(), mspar(), s.meqn.data(), msol.data() + 60,
         ierr);
  if (ierr < 0) return failed("SPSPRP");

  msol[2] = 61 + 2 * mspar()[7];
  msol[3] = msol[2] + mspar()[34];
  room(msol, msol[3], 3 * ndof);
  SPRSAS(s.mpar.data(), s.mpmnpc.data(), s.mnpc.data(), s.madof.data(), s.msc.data(),
         s.mpmceq.data(), s.mmceq.data(), s.meqn.data(), mspar(), at(3), at(4), kLpu, ierr);
  if (ierr < 0) return failed("SPRSAS");

  msol[3] = msol[2] + mspar()[1];
  room(msol, msol[3], std::max(mspar()[36], mspar()[37]));
  const double t1 = now_seconds();
  SPRRNM(mspar(), at(3), at(4), kLpu, ierr);
  ordering = now_seconds() - t1;
  if (ierr < 0) return failed("SPRRNM");

  msol[4] = msol[3] + mspar()[35];
  room(msol, msol[4], mspar()[37]);
  std::array<double, 4> rstat{};
  SPRTRS(mspar(), at(3), at(4), s.meqn.data(), s.mpar[2], at(5), rstat.data(), kLpu, ierr);
  if (ierr < 0) return failed("SPRTRS");

  msol[4] = msol[3] + mspar()[3];
  msol[5] = msol[4] + mspar()[2];
  room(msol, msol[5], 2 * I64{mspar()[7]} + 3 * I64{mspar()[5]} + 1);
  SPRSMB(mspar(), at(3), at(4), at(5), s.meqn.data(), at(6), kLpu, ierr);
  if (ierr < 0) return failed("SPRSMB");

  msol[5] = msol[4] + mspar()[2];
  SPRMAP(at(3), at(4), s.meqn.data(), s.mpar.data(), mspar(), at(2));
  {
    // The element block records of the assembly, behind MSIFA.
    const I64 nel = s.mpar[1], ev = mspar()[kSpMaxElementVertices - 1];
    const I64 words = nel + 1 + nel * (3 * ev + ev * (ev + 1) / 2);
    room(msol, msol[5], words);
    if (!spr_element_blocks(mspar(), at(3), at(4), at(5), s.meqn.data(), at(2), words)) {
      return failed("spr_element_blocks");
    }
    msol[5] = msol[4] + mspar()[2];
    // The position lists behind them: a length and 78 positions per beam.
    const I64 list_words = nel + 1 + nel * 79;
    room(msol, msol[5], list_words);
    if (!spr_element_positions(mspar(), at(3), at(5), s.meqn.data(), s.madof.data(),
                               s.mpmnpc.data(), s.mnpc.data(), list_words)) {
      return failed("spr_element_positions");
    }
    msol[5] = msol[4] + mspar()[2];
  }
  const I32 p = std::max({mspar()[13] + 1, mspar()[38], mspar()[12]});
  const I32 neq = mspar()[7];
  room(msol, msol[5], I64{p} + neq);
  msol[6] = msol[5] + p;
  msol[7] = msol[6] + neq;
  msol[8] = 0;
  msol[9] = 0;
  s.mpar[10] = neq;
  s.mpar[11] = neq + mspar()[15];
  SPRDG1(mspar(), at(4), at(5), at(7), kLpu, ierr);
  if (ierr < 0) return failed("SPRDG1");
  run.ordering = ordering;
  run.symbolic = now_seconds() - t0 - ordering;
  return true;
}

bool assemble_zanto(const FrameModel& model, SystemArrays& s, Setup& st, double* sm,
                    I32* iwork, std::string& error) {
  double sv = 0.0;
  for (I32 e = 1; e <= model.beams(); ++e) {
    I32 ierr = 0;
    SPRADM(model.beam_matrix(e - 1), s.ttcc.data(), s.mpar.data(), st.sec(kMsolMspar),
           s.madof.data(), s.meqn.data(), s.mpmnpc.data(), s.mnpc.data(), s.mpmceq.data(),
           s.mmceq.data(), st.sec(kMsolMsica), st.sec(kMsolMtrees), st.sec(kMsolMsifa),
           st.sec(kMsolMeqmap), sm, &sv, iwork, e, 12, kLpu, 0, ierr);
    if (ierr < 0) {
      error = "SPRADM failed for beam " + std::to_string(e) + ", status " + std::to_string(ierr);
      return false;
    }
  }
  return true;
}

SolverRun run_zanto(const FrameModel& model, const LowerCsc& a, const std::vector<double>& b) {
  SolverRun run;
  run.label = "ZANTO (MMD)";
  run.kernel = dense_kernel_path_name(dense_kernel_path());
  SystemArrays s(model);
  Setup st;
  if (!sparse_setup(s, st, run)) return run;

  const I32 neq = st.sp(kSpNeq);
  const I32 ns = st.sp(kSpNsuper);
  run.equations = neq;
  run.supernodes = ns;
  run.largest_front = st.sp(kSpMaxFront);
  run.factor_entries = st.sp(kSpFactorEntries);
  run.exact_entries = run.factor_entries;
  {
    const I32* mtrees = st.sec(kMsolMtrees);
    const I32* xrow = mtrees + st.sp(kSpOffRowPointers) - 1;  // xrow[s-1], s = 1..NS+1
    double within = 0.0, update = 0.0, large = 0.0;
    for (I32 j = 0; j < ns; ++j) {
      const I64 nrows = xrow[j + 1] - xrow[j];
      const I64 ncols = mtrees[j + 1] - mtrees[j];
      const I64 nu = nrows - ncols;
      double w = 0.0;
      for (I64 k = 0; k < ncols; ++k) {
        run.flops += double(nrows - k) * double(nrows - k);
        w += double(k) * double(nrows - k);
      }
      const double u = double(ncols) * double(nu) * double(nu + 1) / 2.0;
      within += w;
      update += u;
      if (nrows > 1000) large += w + u;
    }
    if (within + update > 0.0) {
      run.update_share = update / (within + update);
      run.large_front_share = large / (within + update);
    }
  }
  // Final equation of each original one: the equation numbering of the
  // frame is the order of the free dofs.
  std::vector<I32> final_of(neq);
  {
    I32 o = 0;
    for (std::size_t d = 0; d < s.meqn.size(); ++d) {
      if (s.msc[d] == 0) continue;
      final_of[o++] = s.meqn[d];
    }
    run.order.assign(neq, 0);
    for (I32 k = 0; k < neq; ++k) run.order[final_of[k] - 1] = k;
  }

  // Element-by-element assembly. The factor storage and the assembly's work
  // list are allocated and zero-filled (so touched) before the clock
  // starts: the assembly time is the scatter of the element matrices alone.
  std::vector<double> sm(static_cast<std::size_t>(neq) + static_cast<std::size_t>(st.sp(kSpFactorEntries)), 0.0);
  std::vector<I32> assembly_work(std::max(st.sp(kSpAssemblyWork), 1), 0);
  double t0 = now_seconds();
  if (!assemble_zanto(model, s, st, sm.data(), assembly_work.data(), run.error)) return run;
  run.assembly = now_seconds() - t0;

  // Numeric factorisation; the frontal stack is the solver's work area.
  std::vector<I32> iwork(std::max(st.sp(kSpMaxFront) + 1, st.sp(kSpMaxColumns)) + 1);
  std::vector<double> rwork(std::max(st.sp(kSpFrontalPeak), st.sp(kSpMaxFront)) + 1);
  double tol[3] = {1.0e-12, 0.0, 0.0};
  I32 ierr = 0;
  t0 = now_seconds();
  SPRFC1(st.sec(kMsolMspar), st.sec(kMsolMtrees), st.sec(kMsolMsifa), sm.data(), tol, iwork.data(),
         rwork.data(), kLpu, ierr);
  run.factor = now_seconds() - t0;
  if (ierr < 0) {
    run.error = "SPRFC1 failed, status " + std::to_string(ierr) + " at equation " +
                std::to_string(st.sp(kSpStopEquation));
    return run;
  }
  run.negative_pivots = st.sp(kSpNegativePivots);

  // One right-hand side, permuted to the solver's numbering and back.
  std::vector<double> x(neq), z(neq);
  t0 = now_seconds();
  for (I32 k = 0; k < neq; ++k) z[final_of[k] - 1] = b[k];
  SPRFS1(st.sec(kMsolMspar), st.sec(kMsolMtrees), st.sec(kMsolMsifa), sm.data(), z.data(), neq, 1,
         iwork.data(), rwork.data(), kLpu, ierr);
  if (ierr == 0) {
    SPRBS1(st.sec(kMsolMspar), st.sec(kMsolMtrees), st.sec(kMsolMsifa), sm.data(), z.data(), neq,
           1, iwork.data(), rwork.data(), kLpu, ierr);
  }
  for (I32 k = 0; k < neq; ++k) x[k] = z[final_of[k] - 1];
  run.solve = now_seconds() - t0;
  if (ierr < 0) {
    run.error = "substitution failed, status " + std::to_string(ierr);
    return run;
  }
  run.residual = relative_residual(a, x.data(), b.data());
  run.ok = true;
  return run;
}

}  // namespace bench
