// Grid-wave-file kinematics (load types 9 and 12): storage of the time steps
// of a grid wave file, the location of a point in the grid, the
// interpolation of the elevation (in time and bilinearly in the horizontal
// cell) and of the kinematics (in time and trilinearly in the cell), and the
// nearest grid node. Load type 11 has no elevation.
//
// Elevation array E(ix, iy, step), ix fastest; kinematics array
// K(c, ix, iy, iz, step), the nc components fastest (nc = 3 where not
// given). Indices count from 1. An axis holds its n coordinates ascending,
// or, flagged 1 (equally spaced), only its first and last one.
//
// Cell record (24 reals): the corners (x1,y1,z1), (x2,y1,z1), (x2,y2,z1),
// (x1,y2,z1), (x1,y1,z2), (x2,y1,z2), (x2,y2,z2), (x1,y2,z2) of the cell
// around the point.
#pragma once

namespace zanto {

// Stores one time step. Elevations come with iy fastest (for ix: for iy),
// kinematics as for ix: for iy: for iz: the nc components. Returns the
// number of values taken.
int GWF_StoElev(int step, const double* values, double* E, int nx, int ny);
int GWF_StoKin(int step, const double* values, int nc, double* K, int nx, int ny, int nz);

// The cell of the point: per axis the index of the lower node (equally
// spaced axis: 0 below the first, n above the last coordinate, the bounds
// then x -+ 1; explicit axis: the end interval, 1 or n, outside), the cell
// number nx (iy + ny (iz - 1) - 1) + ix (0 when an index lies outside
// 1..n) and the corner record. flags: the three axis flags.
void GWF_Cell(const double* point, const int* flags, const double* ax, const double* ay,
              const double* az, int nx, int ny, int nz, int& ix, int& iy, int& iz, int& cell,
              double* rec);
// The nearest grid node: its indices and number ix + nx (iy - 1) +
// nx ny (iz - 1) (0 when an index lies outside 1..n).
void GWF_Kin(const double* point, const int* flags, const double* ax, const double* ay,
             const double* az, int nx, int ny, int nz, int& ix, int& iy, int& iz, int& node);

// Elevation at time fraction r between steps i1 and i2: mode 0 at node
// (ix, iy), mode 1 bilinearly over the horizontal cell of the record (an
// index 0 or nx collapses the pair onto the boundary node); other modes
// leave elev unchanged.
void GWF_ElevT(int i1, int i2, double r, int mode, const double* rec, const double* point,
               const double* E, int nx, int ny, int ix, int iy, double& elev);
// The three components at the point: the eight corners of the cell (pairs
// collapsed as for the elevation) interpolated in time, then trilinearly.
// The fourth argument is not read.
void GWF_KinAtPt(int i1, int i2, double r, int unused, const double* rec, const double* point,
                 const double* K, int nx, int ny, int nz, int ix, int iy, int iz, double* out);

// Bilinear interpolation of the four corner values c (corner order of the
// record's lower face) at the point; a cell of zero width along an axis is
// taken at its middle.
double Grid_Bilin(const double* point, const double* rec, const double* c);

// The elevation of load type 11: 0.
void SEAL11_Zero(double& elev);

}  // namespace zanto
