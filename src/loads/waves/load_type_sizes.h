// Load-type routines of the environmental loads: every wave, wind and drag
// load type keeps a block of special data behind the fixed items of its load
// record, and one routine per type owns that block. Each routine answers two
// messages, told apart by their first letter:
//   "SIZE"  during the sizing pass, before the model arrays exist: the number
//           of special-data words the record needs, in `size`, reported on
//           the terminal output unit (context word 2);
//   "INIT"  during input processing: generate the block in the record from
//           item j = LOASPW(W) on (item j the number of words m), where the
//           record's further input values still stand; success is reported
//           on the terminal output unit by the routine's completion line.
//           Types 1 to 4 and 7 to 12 generate theirs (type 12 stops at the
//           data-set reader of the element loads, not built yet); the
//           others refuse "INIT" as not available in this build.
// Any other first letter is refused with "Illegal Message        : ".
//
// Arguments, in order: the load-type record W (W(1) the load type; w[0] is
// W(1)), the message, the size (set to 0 on entry), the load-type context, [the
// file-name array ICFILE: five names of 256 character codes], the print unit
// and the status (lowered by 1 on failure, never reset).
//
// Load-type context of the sizing pass (integers, word k is ctx[k-1]):
//   1 LTI terminal input (answers), 2 LTO terminal output (prompts and size
//   lines), 3..5 LWAVE1..LWAVE3 (units for the data files), 6 NEL + NELZON,
//   7 NNP + NELZON, 8 NIWORK (words of the work array), 9 nOrdStrm,
//   10 i2ndOrdr, 11 iVtkFlag.
// A record whose type (nearest integer of W(1)) is not the routine's own is
// refused with "Illegal Load Type      : " and the type.
//
// File-based types ask for their data file on the terminal and open it on
// one of the context's units; the file stays open there for the "INIT" call.
// When the terminal input ends before a file could be opened, the routine
// fails instead of asking again.
#pragma once

#include <cstdint>
#include <string_view>

#include "loads/hydro/drag_load_sizes.h"
#include "loads/hydro/surface_geometry_files.h"
#include "loads/hydro/vuxel_coefficient_file.h"
#include "loads/waves/grid_wave_files.h"
#include "loads/wind/wind_field_sizes.h"

namespace zanto {

// Type 1, Airy wave: no special data (size 0); "INIT" turns the phase
// (item 5) from crest to zero crossing: minus 1.570796.
void LOAI01(double* w, std::string_view msg, int& size, const std::int32_t* ctx, int lpu, int& ierr);
// Type 2, Stokes fifth-order wave: 30 words, the deep-water flag and the
// 24 coefficients of the solution (stokes_wave.h); a wave steeper than
// H/L0 = 0.142 is refused.
void LOAI02(double* w, std::string_view msg, int& size, const std::int32_t* ctx, int lpu, int& ierr);
// Type 3, user-defined load: 30 words.
void LOAI03(double* w, std::string_view msg, int& size, const std::int32_t* ctx, int lpu, int& ierr);
// Type 4, stream-function wave of order N (context word 9, 10 when not
// positive): 123 N + 451 words.
void LOAI04(double* w, std::string_view msg, int& size, const std::int32_t* ctx, int lpu, int& ierr);
// Type 7, irregular wave from the kinematics table. In the sizing pass W is
// the six values (7, elements, nodes, time steps, NIWORK, grid count):
// size = min(NIWORK / 4, 20 E S + S (E + G^2) + 100000), S the steps raised
// to a power of two, G the grid count (33 when not positive). The size is
// kept for the record (load_type_record_key) and serves its "INIT", which
// opens an array work area of that many 4-byte words behind item j.
void LOAI07(double* w, std::string_view msg, int& size, const std::int32_t* ctx, int lpu, int& ierr);
// Raises n to the next power of two (n itself when it is one); six warning
// lines on lunit (when >= 1) when it had to be raised. n below 1 is left as
// it is; a power that does not fit a 32-bit integer gives 0.
void Loai07_Pow2(int& n, int lunit);
// Type 8, spectral sea: 202220 words, 8202220 with the second-order switch
// (context word 10) equal to 1. "INIT" generates the components from the
// spectrum header behind item j (spectral_wave_input.h), the component
// tail, the wave numbers and, with second order, the kernel tables; more
// components than the words hold are refused.
void LOAI08(double* w, std::string_view msg, int& size, const std::int32_t* ctx,
            const std::int32_t* icfile, int lpu, int& ierr);
// Type 10, fluid-structure coupling; W(4) is the coupling option. Option 1:
// 10 words. Other options ask for the surface geometry file (opened on
// LWAVE1) and size from its counts: 110 Np + 130 Nn + 120 Ng + 10 Nc + 10010;
// twice that is kept for the record's "INIT" (4-byte words of its work area).
// "INIT" of option 1 stores LWAVE1..LWAVE3 behind item j.
void LOAI10(double* w, std::string_view msg, int& size, const std::int32_t* ctx, int lpu, int& ierr);
// Type 11, VTK grid files: 2463 words; writes the VTK option (context word
// 11, kept from "SIZE"). "INIT" stores the transformation, the time zone and
// the names of the five VTK files of the model's FILENAME lines (blank when
// not given) as character codes (vtk_grid_files.h).
void LOAI11(double* w, std::string_view msg, int& size, const std::int32_t* ctx,
            const std::int32_t* icfile, int lpu, int& ierr);

}  // namespace zanto
