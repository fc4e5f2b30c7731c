// Surface descriptions of the cross-section geometries (msutyp, and tsugeo
// with mxgepr reals per geometry) and the section routines behind them.
//
// Surface types: 1 pipe (D-2T, D, T, p4..p6), 2 I-profile and 3 box (the
// record's values), 5 L-section (the flanged-profile record below), 9
// arbitrary open plate section (arbitrary_section.h), 6 general beam with a
// surface part (converted by QafSu2Ge).
//
// Flanged-profile record: 1 b1, 2 b2 (top flange left and right of the web's
// centre line), 3 b3, 4 b4 (bottom flange), 5 H, 6 tt, 7 tw, 8 tb, 9 yc,
// 10 zc (centroid), 11 ys, 12 zs (shear centre), 13 -theta (negated
// principal-axis angle). y runs from the left edge of the top flange, z
// downwards from the top face.
#pragma once

#include <cstdint>

namespace zanto {

// Reads SURFPIPE, SURFIH, SURFBOX, SURFLSEC and SURFARBI records (in that
// order) into the surface description of the geometries they name. ierr -1
// at the first error.
void QAFSUR(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nge,
            int mxgepr, const std::int32_t* mexgeo, std::int32_t* msutyp, double* tsugeo, int lpu,
            int& ierr);

// Turns every geometry with surface type 6 into a general beam (kind 4)
// whose parameters start at position p = tsugeo(1) of its surface record,
// position p-1 naming the geometry whose bounding-surface values it takes
// (0: the defaults). With setup 1 the parameters are reordered (GBMORD) and
// copied to tgepa, and tzyb is set. A record whose p lies outside 2..mxgepr,
// or whose reference is not a geometry, is refused: "*** ERROR IN QafSu2Ge
// ***" with the geometry's external number, ierr -1.
void QafSu2Ge(int nge, const std::int32_t* mexgeo, int mxgepr, std::int32_t* mgetyp,
              double* tcrgeo, const std::int32_t* msutyp, const double* tsugeo, int mxzyb,
              double* tzyb, double* tgepa, int setup, int lpu, int& ierr);

// Gives every pipe-in-pipe geometry (kind 21) the surface of its outer pipe.
void QafGe2Su(int nge, int mxgepr, const std::int32_t* mgetyp, const double* tcrgeo,
              std::int32_t* msutyp, double* tsugeo, int lpu, int& ierr);

// Centroid and shear centre of a flanged profile (record positions 1..8):
// out = (yc, zc, ys, zs).
void LSECPR(const double* record, double* out, int lpu, int& ierr);

// Section properties of an L-section (record positions 1..12) into the 17
// values of props (position 15 untouched); writes -theta into record(13).
// A bottom flange wider than 1.1 web thicknesses, or a negative
// discriminant, is reported with ierr -1.
void CROUSI(double* record, double* props, int lpu, int& ierr);

// Torsion constant of a thin rectangle with sides a and b: the longer side
// times the cube of the shorter, over 3; 0 for a negative side.
double TORREC(double a, double b);

}  // namespace zanto
