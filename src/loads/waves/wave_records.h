// The wave and current load-case records of WALOPR: their consistency check
// and the small accessors that find items inside a record. Pro_Wave, which
// builds them, is declared with the other environmental input processors
// (environmental_input.h).
//
// A record is a run of reals, item 1 its kind: 1..12 a wave record of that
// load type, 10 also a fluid-structure record, 1001 a current, 2001 an
// InsVolume record. Wave record: 2 amplitude, 3 period, 4 direction (deg),
// 5 phase (rad), 6 surface level + tide, 7 depth + tide, 8 n, 9..8+2n the
// amplitude curve, j = 2n + 9 the number m of special-data words, then the
// special data. Current record: 2 speed, 4 direction (deg), 6, 7 as for a
// wave, 8 np, the profile (z, factor) from the deepest point up, then nh and
// the history pairs, nf and the field words, nd and the direction offsets.
#pragma once

#include <cstdint>
#include <string_view>

namespace zanto {

// Checks each load case with more than one record: an InsVolume record may
// not come first, and every record but InsVolume ones must give the surface
// level (item 6) and the depth (item 7) of the first within 0.001
// (relative). Status -1 with the lines of the mismatch.
void Pro_Wave_Chk(const std::int32_t* mpmpwl, const std::int32_t* mpwalo, const double* walopr,
                  int nldcs, int lpu, int& ierr);

// Item position in a current record (kind 1001): k = 1 the profile count
// (8), 2 the history count, 3 the field count, 4 the direction-offset count;
// 0 for any other k or kind.
int WaveRec_Pos(const double* record, int k);

// The four grid counts (steps, nx, ny, nz) of a grid-wave record of type 9.
void Load09d(const double* record, int& nstep, int& nx, int& ny, int& nz, int lpu, int& ierr);

// The largest surface elevation of a grid-wave record (type 9 or 12); 0 when
// none is positive.
double GWF_Gt_Max_Elev(const double* record, int lpu, int& ierr);

// Layout of a spectral record (type 8), positions within the record: n
// components, stride of the wave-number block (0 without the component
// tail), c the component block, then the wave-number block, the difference-
// and sum-frequency coefficients and the full spectrum header.
void Spect_Layout(const double* record, int& n, int& stride, int& c, int& kblock, int& dminus,
                  int& dplus, int& header, int lpu, int& ierr);

// Length of the fixed part of a spectrum header S, and the number of
// grid-parameter words that follow it.
int Spect_HdLen(const double* s);
int Spect_NPar(const double* s);

// Reads ("FETCH") or writes ("STORE") a named word of the component tail of
// a spectral record: IPDMINUS, IPDPLUS, IPSPECDA, IVIZ2WAV, VIZTIME1,
// VIZTIME2, IYVORWAV. Records of another type are left alone; an unknown
// name or action gives status -1.
void Pro_Wave8Par(double* record, std::string_view name, std::string_view action, double& value,
                  int lpu, int& ierr);

}  // namespace zanto
