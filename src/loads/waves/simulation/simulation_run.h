// The wave-simulation run of the irregular-wave table: the package's
// parameters (defaults and an optional parameter file), the package driver
// WAVKIN with its set-up, point-kinematics and point-elevation modes, and
// the run that simulates every kinematics point and every surface-grid node
// into the temporary file ".irrwav1", a group of points or nodes a record.
//
// Everything runs inside the simulation's own named-array set (iwa, rwa the
// same memory as integers and reals); its arrays are single-precision
// ("SP", one word an item).
#pragma once

#include <cstdint>

namespace zanto {

// Puts the package's defaults into the parameter store, then, when LUNIT is
// 1 or more, every record "name number" of the parameter file on that unit
// (names cut to 8 characters, upper case; I..N names are integers).
void WavKin_Input(std::int32_t* store, int lunit, int lpu, int& status);

// Mode 1 set-up (books AUXS, COORD, SINP, WINP, SCRTCH and the work space W
// of the set's free words less 10 000, NWORK its size); mode 2 the three
// velocity and three acceleration series at X_Coord, Y_Coord, Z_Coord into
// SCRTCH columns 3..8; mode 3 the elevation there into column 2. Returns
// the status of the last request (-1 for a failed set-up).
int WAVKIN(std::int32_t* iwa, double* rwa, int& nwork, int mode);

// Point p (1-based, coordinates in COOIRR) into column j of SCRA.
void LoaI07b1(int j, int p, std::int32_t* store, int nwkstep, const float* cooirr,
              std::int32_t* iwa, double* rwa, float surlev, int lpu, int& status);

// Grid node at (x, y) on the still-water level into column j of ELVSCR.
void LoaI07b2(int j, std::int32_t* store, int nwkstep, std::int32_t* iwa, double* rwa,
              float surlev, float x, float y, int lpu, int& status);

// The run: parameters, the point pass (NREC records of NIPLOC points) and
// the grid pass (NGRIDLOC nodes a record) onto ".irrwav1" on unit LWAVE1.
// ICRPRE the integer-coded result prefix; WAVDAT(4) the grid's side length;
// CENTRE the grid centre (x, y, z).
void LoaI07b(std::int32_t* iwa, double* rwa, const std::int32_t* icrpre, int iprompt,
             int mxwavsto, int niptot, int niploc, int nwkstep, float wavh, float wavper,
             float phase, float dt, float wavdir, float surlev, float depth, int& nrec,
             const float* wavdat, const float* cooirr, int ngrid, int& ngridloc,
             const float* centre, int lwave1, int lpu, int& status);

}  // namespace zanto
