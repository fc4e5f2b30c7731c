// Load types 9 and 12 take the sea from a grid wave file: elevation on an
// x-y grid and velocity, acceleration and pressure on an x-y-z grid at a
// series of time steps; type 9 reads it as text, type 12 as a results data
// set of the program's own results-file format.
//
// Text grid wave file: free-format records, each headed GWF, item 2 a keyword
// of which the first three letters count (TYP, KEY, GRI, TIM, ELE, VEL, ACC,
// PRE, END). The KEY SIZ… record gives nX nY nZ nStep and the content code
// d1 d2 d3 d4 (velocity, acceleration, pressure, elevation), kept as
// iCode = d4 d1 d2 d3.
#pragma once

#include <cstdint>
#include <string_view>

namespace zanto {

// Type 9 (protocol in load_type_sizes.h). "SIZE" asks for the grid wave file,
// opens it on LWAVE1 and sizes
//   nStep nX nY iElev + 3 N iVelo + 3 N iAcc + N iPress + nStep + nX + nY + nZ + 194,
// N = nX nY nZ nStep. The file name, counts and code are kept per record;
// "INIT" opens the record's file again and reads it whole into the record
// (offsets, input values, blocks; "Special Data generated for GWF Wave").
void LOAI09(double* w, std::string_view msg, int& size, const std::int32_t* ctx, int lpu, int& ierr);

// Reads the text grid wave file open on lunit. Mode 1 reads up to the first
// valid KEY SIZ… record and returns the counts and the kept code; the blocks
// and coordinate arrays are not touched (they may be null). Mode 2 reads the
// whole file into the blocks, with the counts and kept code of mode 1 in:
// axes (CON… first and last coordinate, FRE… all), the time of each TIM…
// record and the data of each step; igrdtyp out. A data record before the
// first TIM… record, of a block the code leaves out, or a TIM… record beyond
// nStep is refused (the record has no room for it). Errors:
// "*** ERROR IN LOAI09a ***" and a detail line on lpu, ierr lowered by 1.
void LOAI09a(int mode, int& icode, int& nstep, int& nx, int& ny, int& nz, double* elev,
             double* velo, double* acc, double* press, double* times, int& igrdtyp, double* x,
             double* y, double* z, int lunit, int lpu, int& ierr);

// Type 12 (protocol in load_type_sizes.h). "SIZE" takes the file named on a
// FILENAME line of kind "Grid" in the model's input files (else asked for on
// the terminal, once), reads the data set into the process-wide work area of
// 1,000,000 words (Loai12a) on LWAVE2, and sizes
//   nS nX nY iElev + 3 N iVelo + 3 N iAcc + N iPress + nS + nX + nY + nZ + 195 + A/2,
// nS = nStepWL the steps the record keeps (at most 100, and no more than the
// rest of the work area holds), N = nX nY nZ nS, A the used part of the work
// area rounded up to a thousand words plus 10000. The counts and that part
// of the work area are kept per record for "INIT", which writes the offsets
// and input values, fills the blocks from the data set (LOA_0523), copies
// the work area behind the axes and keeps the file name in it (LOA_0524).
void LOAI12(double* w, std::string_view msg, int& size, const std::int32_t* ctx,
            const std::int32_t* icfile, int lpu, int& ierr);

// The words of the binary grid wave work area a record keeps when `used`
// words of it are taken: rounded up to a thousand, and 10000 more.
std::int64_t gwf_adjusted_words(std::int64_t used);

// The special-data words the sizing pass kept for the current record of
// load type 9 or 12 (load_type_record_key); -1 when none.
std::int64_t grid_wave_kept_size(int type);

// Stores (mode 1) or fetches (mode 2) the 256 character codes of the file
// name in ICGWFBIN of the work-area copy inside the type-12 record w
// (LOA_0525). Failure: "*** ERROR IN LOA_0524 ***" through the message
// store, ierr = -1.
void LOA_0524(std::int32_t* codes, double* w, int mode, int lpu, int& ierr);

// Opens the binary grid wave file `name` (a results data set) on lunit and
// reads its structure and first-step result arrays into the work area iwgwf
// (rwgwf the same memory as reals) of nwords words, with a register of the
// file's 30 array names; puts LUNRAF into the data set's MSTRU and writes the
// counts on the terminal. Failure: "*** ERROR IN Loai12a  ***" on lpu, ierr := -1.
void Loai12a(std::int32_t* iwgwf, double* rwgwf, int nwords, std::string_view name, int lunit,
             int lpu, int& ierr);

}  // namespace zanto
