// Series arithmetic of the "dynres" tool: the table of all time rows, one
// series as (time, value) pairs, the even time step of a series, sign copy,
// resampling at an even step, square roots of a spectrum and linear
// interpolation in a table of points. All values are single precision, as
// the dynamic-results file holds them.
#pragma once

#include <cstdint>

namespace zanto {

// Rows of the pair table of DynRes_Pair (and of the value buffer of the
// KVELDORAN export).
inline constexpr int kDynResMaxRows = 500000;

// Appends the rows of one pack (npack rows of nser + 1 values, the time
// first) to allts (nstep rows by nser + 1 columns, column by column). A row
// after the first whose time is below 1e-10 ends the pack (its unfilled
// end); kount (in: rows held, out: rows held after the pack) never passes
// nstep.
void DynRes_TimCol(const float* pack, int nser, int nstep, int npack, float* allts, int& kount);

// pairs(1..nstep) := (time, value of series ichan) from allts; n := nstep.
void DynRes_Chan(const float* allts, int ichan, int nstep, float* pairs, int& n);

// Even step and count of the n times t: unchanged (neq = n, dteq = the last
// difference of the previous call) when the smallest and largest difference
// agree within 0.1 %; else dteq = the largest difference and neq the number
// of such steps from time 0 to t(n), reduced when it falls short of n by
// more than a fifth.
void DynRes_DtRange(const float* t, int n, float& dteq, int& neq);

// dst := src (isign >= 0) or -src (isign < 0), n values.
void DynRes_Sign(const float* src, float* dst, int n, int isign);

// Resamples values(1..n) at the times t(1..n) in place at neq times 0, dt,
// 2 dt, ... by linear interpolation. More than 500000 values: three lines on
// lpu, values untouched, ierr := -1.
void DynRes_Pair(float* values, const float* t, int n, float dt, int neq, int lpu, int& ierr);

// Square roots of the y of n (x, y) pairs; n := the last pair whose y is at
// least frac times the largest y (0 when none is).
void DynRes_Sqrt(float* pairs, int& n, float frac);

// Linear interpolation in n (x, y) pairs of increasing x, extrapolating along
// the end segments; -9.99e30 when n < 2.
float KMBTIN(float x, const float* table, int n);

}  // namespace zanto

namespace zanto {

// Reduces every run of blanks among the ncol codes of one heading slot to
// one blank (a leading blank stays) and fills the rest of the slot with
// blanks.
void dynres_reduce_blanks(std::int32_t* slot, int ncol);

}  // namespace zanto
