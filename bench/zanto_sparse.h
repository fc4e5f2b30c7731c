// The sparse system of ZANTO's direct solver for a benchmark frame: the
// model arrays of the equation system, the set-up of the solver area
// (ordering, symbolic factorisation, element records) and the
// element-by-element assembly of the frame's element matrices into the
// solver's storage (NEQ values followed by the factor storage).
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "frame_model.h"
#include "solver_runs.h"

namespace bench {

// The model arrays of the equation system for a frame: six dofs per node,
// the dofs of the fixed nodes specified, no constraint equations.
struct SystemArrays {
  std::vector<std::int32_t> madof, mnpex, msc, mpmnpc, mnpc, mpmceq{1}, mmceq{0};
  std::vector<double> ttcc{0.0};
  std::vector<std::int32_t> mpar = std::vector<std::int32_t>(50, 0);
  std::vector<std::int32_t> meqn;

  explicit SystemArrays(const FrameModel& m) {
    const std::int32_t nnod = m.nodes, nel = m.beams(), ndof = 6 * nnod;
    madof.resize(nnod + 1);
    for (std::int32_t i = 0; i <= nnod; ++i) madof[i] = 6 * i + 1;
    mnpex.resize(nnod);
    for (std::int32_t i = 0; i < nnod; ++i) mnpex[i] = i + 1;
    msc.assign(ndof, 1);
    std::fill(msc.begin(), msc.begin() + 6 * std::int64_t{m.fixed}, 0);
    mpmnpc.resize(nel + 1);
    for (std::int32_t e = 0; e <= nel; ++e) mpmnpc[e] = 2 * e + 1;
    mnpc = m.ends;
    meqn.assign(ndof, 0);
    mpar[0] = nnod;
    mpar[1] = nel;
    mpar[2] = ndof;
    mpar[6] = 0;
  }
};

struct Setup {
  std::vector<std::int32_t> msol;
  std::int32_t* sec(std::int32_t k) { return msol.data() + msol[k - 1] - 1; }
  std::int32_t sp(std::int32_t slot) { return msol[10 + slot - 1]; }
};

// The solver's set-up, the ordering and the rest timed apart into RUN
// (RUN.error says what failed).
bool sparse_setup(SystemArrays& s, Setup& st, SolverRun& run);

// Adds the element matrices of MODEL (model.beam_matrix) into SM, of
// NEQ + factor-entries reals; IWORK: the assembly's integer work,
// max(1, MSPAR(39)) words. False with ERROR set when an element fails.
bool assemble_zanto(const FrameModel& model, SystemArrays& s, Setup& st, double* sm,
                    std::int32_t* iwork, std::string& error);

}  // namespace bench
