// Elevation and kinematics routines of the wave kinds whose data come from
// the spectral sea, the grid wave files and the stored data sets. Until
// they are built each one reports "<NAME> is not available in this build"
// on the print unit and fails (status lowered by 1); only records of those
// load types reach them.
#pragma once

#include <cstdint>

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

// Water fraction and grid velocity and acceleration (grid axes) of a
// visualisation grid at the local point and time.
void Load11_Kin(double t, const double* record, const double* local, double& fraction,
                double* vel, double* acc, int lpu, int& ierr);

// Stored kinematics of the irregular sea (load type 7) at stored point ip
// and time t.
void LOAD07A(const std::int32_t* iwa, const double* rwa, int ip, double t, double* vel,
             double* acc, int lpu, int& ierr);

// Pressure loads of one surface element from the data set of load type 6.
void LOAD06A(const std::int32_t* iwa, const double* rwa, int iel, const double* coords, double t,
             double* rinc, double* rtot, const double* unused, double* mean,
             const std::int32_t* MNPC, const std::int32_t* MPMNPC, int lpu, int& ierr);

}  // namespace zanto
