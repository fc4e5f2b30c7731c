// Elevation and kinematics routines of the wave kinds whose data come from
// the spectral sea, the grid wave files and the stored data sets. Until
// they are built each one reports "<NAME> is not available in this build"
// on the print unit and fails (status lowered by 1); only records of those
// load types reach them.
#pragma once

#include <cstdint>

#include "loads/waves/wave_record_type.h"
#include <string_view>

namespace zanto {

// Surface elevation of a spectral sea (load type 8) and of the grid wave
// files (load types 9 and 12) at the point record (x, y, z, g) and time.
double SeaL08(double t, const double* record, const double* point, int lpu, int& ierr);
double SEAL09(double t, const double* record, const double* point, int lpu, int& ierr);
double SEAL12(double t, const double* record, const double* point, int lpu, int& ierr);

// Surface elevation of the pressure data set (load type 6) and of the stored
// irregular sea (load type 7): iwa and rwa are the record's special data
// from its first word on, seen as integers and as reals.
void Load06c(const std::int32_t* iwa, const double* rwa, double t, const double* point,
             double& eta, int lpu, int& ierr);
void Load07c(const std::int32_t* iwa, const double* rwa, double t, const double* point,
             double& eta, int lpu, int& ierr);

// Places the point in the axes of a visualisation grid (load type 11):
// inside flag, the 3 x 4 transformation and the local point.
void Load11b(double t, const double* record, const double* point, int& inside, double* trans,
             double* local, int lpu, int& ierr);

// Water fraction, grid velocity and acceleration (grid axes) and a second
// value of a visualisation grid at the local point and time; data is the
// record's special data.
void Load11_Kin(double t, const double* local, const double* data, double& fraction, double* vel,
                double* acc, double& second, int lpu, int& ierr);

// Spectral sea (load type 8): N components (amplitude, omega, phase,
// direction per component), the per-component table of leading dimension
// L, the difference- and sum-frequency tables. Elevation with the
// second-order terms, and the kinematics at the point (global axes) of a
// plain sea, of a sea with its own wave numbers and factors, and with the
// second-order terms.
double Seal08_2nd(double t, const double* point, double depth, int N, int L, const double* comps,
                  const double* table, const double* dminus, const double* dplus, int lpu,
                  int& ierr);
void Loa08b_SumFq(double t, const double* point, double D, int N, const double* comps, int mccamy,
                  double swl, double depth, double eta, double* vel, double* acc, int lpu,
                  int& ierr);
void Loa08b_SumFq2(double t, const double* point, double D, int N, const double* comps,
                   int mccamy, double swl, double depth, double eta, double* vel, double* acc,
                   const double* table, int L, int nfac, const double* factors, int lpu,
                   int& ierr);
void Loa08_2nd(double t, const double* point, double D, double depth, double swl, double eta,
               int N, int L, const double* comps, const double* table, const double* dminus,
               const double* dplus, double* vel, double* acc, int lpu, int& ierr);

// Grid wave files (load types 9 and 12): locates the point in the grid of
// the record (mode 1 the containing cell, else the nearest node): inside
// flag, the counts, the node or cell, the axis and time indices, the time
// fraction, the 3 x 4 transformation (rotation column-major, then the
// origin), the eight cell corners (8 x 3) and the local point.
void Load09b(double t, double* record, const double* point, int& inside, int& nt, int& nx,
             int& ny, int& nz, int& node, int& i, int& j, int& k, int& i1, int& i2, double& r,
             int mode, double* trans, double* corners, double* local, int lpu, int& ierr);
void Load12b(double t, double* record, const double* point, int& inside, int& nt, int& nx,
             int& ny, int& nz, int& node, int& i, int& j, int& k, int& i1, int& i2, double& r,
             int mode, double* trans, double* corners, double* local, int lpu, int& ierr);
// Node kinematics of the table V interpolated in time (and in the cell for
// kind 1, GWF_KinAtPt) at the located point, grid axes; another kind leaves
// the result unchanged. It has no failure of its own.
void GWF_TimInt(int i1, int i2, double r, int kind, const double* corners, const double* local,
                const double* V, int nx, int ny, int nz, int i, int j, int k, double* result);

// Stored kinematics of the irregular sea (load type 7) at stored point ip
// and time t.
void LOAD07A(const std::int32_t* iwa, const double* rwa, int ip, double t, double* vel,
             double* acc, int lpu, int& ierr);

// Pressure loads of one surface element from the data set of load type 6.
void LOAD06A(const std::int32_t* iwa, const double* rwa, int iel, const double* coords, double t,
             double* rinc, double* rtot, const double* unused, double* mean,
             const std::int32_t* MNPC, const std::int32_t* MPMNPC, int lpu, int& ierr);

}  // namespace zanto
