// Wave data sets of load types 6, 7 and 12: named-array data sets kept in the
// special data of a wave record (a work area with its own register and its
// own parameter store "MSTRU"), laid out at input and read at load time.
//
// Type 6 (pressure data set): "TIMS" (NSTEP), "PRESS" P(3, NSNP, NSTEP) and
// its second half of work space, "ELV" E(NSNP, NSTEP), the surface mesh
// "MPMENC", "MMENC", "TCOORD", "ELMDCO", "MPART", "MNPEX", "MELEX".
// Type 7 (stored irregular sea): "TIMS", "WAVDAT", "AUXDAT" single
// precision; at load time also "MSTSTP" (first and last global step of each
// stored block), "WAVKIN" K(6, NipTot, nWKstepL) and "SEAELV"
// S(nGridTot, nWKstepL), single precision, recalled block by block from the
// kinematics file. Global step g lies at time (g - 1) dT.
// Type 12 (binary grid wave file): "TIMS", "XCOO", "YCOO", "ZCOO" and one
// step of "ELEV", "VELO", "ACC", "PRESS", recalled by step from unit
// "LUNRAF"; the record keeps a window of nStepWL steps in its own tables.
#pragma once

#include <cstdint>

namespace zanto {

// ---- Type 6 ----------------------------------------------------------------

// Books the type-6 data set in iwa (rwa the same memory as reals) and reads
// its files: format[0] 1 the surface geometry file (unit LWAVE1) and the
// pressure file (LWAVE2), 2 the visualisation file. units: LTI, LTO,
// LWAVE1, LWAVE2, LWAVE3. times: a buffer of NSTEP reals for the times read.
void LOAI06a(std::int32_t* iwa, double* rwa, int NSEL, int NSNP, int NSTEP, int NPART, int NWMENC,
             double* times, const std::int32_t* format, const std::int32_t* units, int lpu,
             int& ierr);
// The pressure vector at each of the n element nodes: that of the surface
// node nearest to it, linear in time; zero at or outside the first and last
// time.
void LOAD06B(const std::int32_t* MMENC, const std::int32_t* MPMENC, const double* TCOORD,
             double t, const double* TIMS, const double* PRESS, const double* ELV, int NSTEP,
             int NSNP, const double* coords, int n, double* result, int lpu, int& ierr);
// The surface elevation of the surface node nearest to the point.
void Load06d(const double* TCOORD, double t, const double* TIMS, const double* ELV, int NSTEP,
             int NSNP, const double* point, double& eta);
// Scalar pressures p(NSNP, NSTEP) expanded in place into (0, 0, p).
void LOAD06u2(double* PRESS, int NSNP, int NSTEP);
// From the visualisation results read into PRESS (two vector results per
// step, the second held at step NSTEP + t): ELV from the third component of
// the first, P from the second.
void LOAD06u3(double* PRESS, double* ELV, int NSNP, int NSTEP);

// ---- Type 7 ----------------------------------------------------------------

// The stored kinematics (rows 1..6) of point ip at local steps s and s + 1
// of the block held; "*** ERROR IN Load07b ***" and ierr = -1 when s + 1
// lies beyond the block.
void Load07b(const float* K, int NipTot, int nWKstepL, int ip, int s, double* k1, double* k2,
             int lpu, int& ierr);
// The stored elevations of the four nodes at local steps s and s + 1,
// interpolated with r; "*** ERROR IN Load07d ***" and ierr = -1 beyond the
// block.
void Load07d(const float* S, int nGridTot, int nWKstepL, const int* nodes, int s, double r,
             double* eta4, int lpu, int& ierr);

// ---- Type 12 ---------------------------------------------------------------

// The window length: at most 100 steps, no more than nStep and no more than
// the words left in the 999800 of the data set's area hold; stored as
// "nStepWL". A file holding no quantity, or a data set with no room left for
// one step, is refused naming both counts.
void GWF_Sizes(std::int32_t* iwa, double* rwa, int nStep, int nX, int nY, int nZ, int iElev,
               int iVelo, int iAcc, int iPress, int iGridTyp, int& nStepWL, int lpu, int& ierr);
// The first window (LOA_0523) and the header text (LOA_0525) are declared
// in binary_grid_wave_data.h, the window update at load time (LOA_0520) in
// hydro_case_routines.h. LOA_0521 keeps the window of the record current
// for time t (mode 1 at load time; mode 2 restarts with a window of 3
// steps).
void LOA_0521(std::int32_t* iwa, double* rwa, double* record, double t, int mode, int lpu,
              int& ierr);

// Minimum and maximum over the m x n table a (leading dimension m),
// skipping values of 3.3994206425340002e38 and more; both 0 when no value
// counts.
void MINMAX(const double* a, int m, int n, double& vmin, double& vmax);

}  // namespace zanto
