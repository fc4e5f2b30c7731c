// Water particle velocity and acceleration of the regular nonlinear waves
// at a point: Stokes fifth order (load type 2) and stream function (load
// type 4), from the solved wave kept in the record's special data.
//
// Arguments as for LOA01A (airy_kinematics.h): (t, wave record, point record
// (x, y, z, g), M, out velocity, out acceleration, eta, g, print unit,
// status); eta and g are not used. A record of another type writes
// "*** ERROR IN <name> ***" and "Illegal Load Type      : ", lowers the
// status by 1 and leaves the outputs unwritten.
#pragma once

namespace zanto {

// Stokes fifth order: a point above the surface gets zero kinematics; when
// the amplitude curve takes more than 1 % off the wave there, the point is
// first lowered once by the amplitude removed and evaluated again.
void LOA02A(double t, const double* record, const double* point, const double* M, double* vel,
            double* acc, double eta, double g, int lpu, int& ierr);

// Stream function: the evaluator's values wherever the point lies.
void LOA04A(double t, const double* record, const double* point, const double* M, double* vel,
            double* acc, double eta, double g, int lpu, int& ierr);

}  // namespace zanto
