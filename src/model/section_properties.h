// Section property records of every kind of cross section: the dispatcher
// GEO2CR that turns one geometry input row (TCRGEO) into its property record
// (TGEPA: 1 area, 2 torsion constant, 3 and 4 the second moments about y and
// z, 5 and 6 the plastic moduli, 7 and 8 the shear areas, further positions
// per kind), the section routines of tubes, boxes, general beams, arbitrary
// plate sections, solid bars, composites and pipes in pipes, and the lumps of
// an arbitrary plate section.
#pragma once

namespace zanto {

// The cone marker that the data generation writes into position 20 of the
// input row of tubes, I-profiles and boxes when the model has cone members:
// GEO2CR then also writes the end-1 (21-40) and end-2 (41-60) records.
inline constexpr int kConeMarker = -123;

// The property record of one geometry of type `type` from its input row.
// Types 1, 2, 3 and 5 work on a copy of the first 20 input values; the
// other kinds read the row itself (wing profiles, arbitrary and composite
// sections are longer). Type 4 and the types without a section routine leave
// the record untouched. A failing section routine prints
// "*** ERROR IN GEO2CR ***" and lowers ierr by 1 (ierr is not reset first).
void GEO2CR(const double* input, double* record, int type, int lpu, int& ierr);

// Section routines: W the input values, SEC the property record. A failure
// prints the routine's geometry report on lpu and sets ierr to -1; success
// sets it to 0.
void TUBCRO(const double* w, double* sec, int lpu, int& ierr);
void BOXCRO(const double* w, double* sec, int lpu, int& ierr);
void GBMCRO(const double* w, double* sec, int lpu, int& ierr);
void ARBCRO(const double* w, double* sec, int lpu, int& ierr);
void BARCRO(const double* w, double* sec, int lpu, int& ierr);
void COMCRO(const double* w, double* sec, int lpu, int& ierr);
void PipnPip(const double* w, double* sec, int lpu, int& ierr);

// Most lumps ARBSEG gives: every plate of an arbitrary section split into at
// most this many lumps per plate times the most plates.
inline constexpr int kArbitraryLumpsPerPlate = 10;

// The lumps of an arbitrary plate section (either record form): each plate
// from P1 to P2 with thickness t and length L is split into `per_plate`
// lumps of area L t / per_plate at P1 + (j - 1)(P2 - P1) / per_plate,
// j = 1 .. per_plate. table receives (y, z, area) per lump and must hold
// 3 * per_plate * 200 reals; nlump the number of lumps.
void ARBSEG(const double* input, int& nlump, int per_plate, double* table);

}  // namespace zanto
