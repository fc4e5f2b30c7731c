// Spectral wave input (load type 8): the components of an irregular sea
// from a spectrum formula, a numerical directional spectrum file, a user
// table or a file of components, their pseudo-random phases and the
// wave-number and second-order set-up behind them. LOAI08 itself, the
// load-type routine, is declared with the others in load_type_sizes.h.
//
// Spectrum header S (reals, S(1) is s[0]): S1 the number of components
// wanted (replaced by the number generated), S2 the kind (1
// Pierson-Moskowitz, 2 JONSWAP, 3 directional spectrum file, 4 user table,
// 5 component file), S3 T_min, S4 T_max, S5 the grid type (kind 3: the
// heading window in degrees), S6 gamma (kind 2), the table size (kind 4) or
// the kind-3 option (1 full spectrum, 0 window-weighted), S7 onward the
// user table, or for kind 3 the energy threshold, the energy factor and the
// direction offset; the grid parameters follow the fixed part.
//
// Component block: four reals a component (amplitude, angular frequency,
// phase in rad, direction in rad).
#pragma once

#include <cstdint>

namespace zanto {

// The components of the header s into block (room for maxc). dir: the
// record's direction (degrees), hs the significant height, T the spectral
// period, phase the record's phase (rad; it also seeds the phases), lwave1
// the unit for the data files, icfile the model's input-file names.
// Failures: "*** ERROR IN LOAI08a ***" (with the detail lines of the
// failing step) on lpu, ierr lowered by 1.
void LOAI08a(double* s, double* block, int maxc, double dir, double hs, double T, double phase,
             int lwave1, const std::int32_t* icfile, int lpu, int& ierr);

// Reads the n components of the component file open on lunit (number,
// amplitude, period, direction and phase in degrees a line; lines beginning
// "#", "%", "*" or an apostrophe are comments, blank lines are skipped).
// Too many or too few lines: three lines through the message store ("Store"
// on lpu) and ierr = -1.
void INP_0203(int n, double* block, int lunit, int lpu, int& ierr);

// n pseudo-random phases in whole degrees (0..359) from the seed, reordered
// by the keys of a second generator whose state carries over to the next
// call, so that two seas of the same seed get different phases.
void WCSORT(int seed, int n, std::int32_t* phases);

// Writes the component tail at `tail` (-9877, the stride 6, the relative
// offsets of the wave-number block, the difference- and sum-frequency
// tables and the full header, four zeros), the wave numbers and depth
// ratios of the n components (six words each at kblock) for depth d, and
// with the second-order switch 1 the kernel tables (at the offsets from
// `cbase`, the component block) and the corrected amplitudes. ld must be 6
// and ntail 10. Failure: "*** ERROR IN Loai08j  ***" through the message
// store, ierr = -1.
void Loai08j(int n, const double* block, double* kblock, int ld, double d, double* tail, int ntail,
             int second, double* cbase, int lpu, int& ierr);

}  // namespace zanto
