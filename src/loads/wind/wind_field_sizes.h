// Load types 20 and 21, the wind fields: type 20 a turbulent field
// pre-generated into a binary direct-access file, type 21 the analytic wind
// models (sub-types -1 to -36) and the grid wind file (sub-type -3).
//
// Wind context (integers, word k is ctx[k-1]): 1 LTI, 2 LTO, 3..5 LWind1..
// LWind3, 6 NEL, 7 NNP, ...
#pragma once

#include <cstdint>
#include <string_view>

namespace zanto {

// Type 20. In the sizing pass W = (20, NEL, NNP). "SIZE" asks whether the
// analysis is dynamic; if so it asks for the field file, reads its header
// (record 1: 22 four-byte reals), asks whether the acceleration predicts the
// wind load, leaves the field file open on LWind1 and opens the nodal work
// file "<prefix>_winnodes.bin" on LWind2:
//   NW = 96 NEL + (3 NEL + 1)/2 + max(12 NEL, 3 (ny nz + 2 NEL)) + 65,
// or 96 NEL + (3 NEL + 1)/2 + 65 without a dynamic analysis. Messages other
// than "SIZE" and "INIT" are ignored.
void LOAI20(double* w, std::string_view msg, int& nw, const std::int32_t* ctx, int lpu, int& ierr);

// Type 21. In the sizing pass W = (21, sub-type, grid y, grid z). "SIZE"
// gives 11, 15, 16 or 17 words by sub-type; sub-type -3 reads the counts of
// the grid wind file (named on a FILENAME line of kind "Wind" in the model's
// input files, else asked for) and gives
//   3 N iMean + 3 N nStep iWinVec + nStep + nX + nY + nZ + 182, N = nX nY nZ.
// A sub-type not in the table gets 0.
void LOAI21(double* w, std::string_view msg, int& ndata, const std::int32_t* ctx,
            const std::int32_t* icfile, int lpu, int& ierr);

// Reads the grid wind file open on lunit. IOP 1 reads up to the first valid
// KEY SIZ… record (nX nY nZ nStep iCode) and returns; the arrays are not
// touched (they may be null). IOP 2 reads the whole file, with the counts of
// the sizing pass on entry: the transformation into t(12), the mean field
// and the wind series (Gwf_WindStore), the step times and the axes, and the
// grid-kind code 100 kx + 10 ky + kz. A "WIN" record before the first "TIM"
// record, more "TIM" records than nStep, a field the code does not announce
// or key data that differ from the sizing pass are refused. Errors:
// "*** ERROR IN LOAI21a ***" and a detail line on lpu, ierr lowered by 1.
void LOAI21a(int iop, int& icode, int& nstep, int& nx, int& ny, int& nz, double* mean,
             double* wind, double* t, double* times, int& igridty, double* x, double* y,
             double* z, int lunit, int lpu, int& ierr);

// "INIT" of the records: type 20 completes its record from the values of
// its "SIZE" (LOAD20inib); type 21 sets the defaults of its sub-type, or
// reads the grid wind file (sub-type -3) into its blocks. One field file of
// each kind serves a run: "SIZE" refuses a second record naming another.
// The nodal work file is "<prefix>_winnodes.bin".

// Type-20 record layout: the pairs, block pointers, block 1 and the
// parameter block P (rotation matrix from Wind_RotMat). The field header is
// read from the field file on ctx[2] into header (3 ny nz reals) when the
// analysis is dynamic. W(4) > 100 fails.
void LOAD20inib(double* w, int& nw, int k, int npoint, int m, int ppe, int npar, int ppe_table,
                int ny, int nz, float* header, int iacc, int idyn, const std::int32_t* ctx,
                int lpu, int& ierr);

// R(9) by columns: the right-handed rotation by |(rx, ry, rz)| degrees about
// (rx, ry, rz); the identity below 0.01 degrees.
void Wind_RotMat(double rx, double ry, double rz, double* r);

// Stores the 3 nx ny nz values (x index outermost, then y, then z, the nc
// components of a point together) as A(c, ix, iy, iz, step).
void Gwf_WindStore(int step, const double* values, int nc, double* a, int nx, int ny, int nz);

// The words the record will occupy after its "INIT" (from the values kept by
// "SIZE"); false when they are not known.
bool wind_record_words(const double* w, std::int64_t& words);

// Forgets the values kept from "SIZE" (a new run).
void wind_field_forget_kept();

}  // namespace zanto
