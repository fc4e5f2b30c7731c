// Hydrodynamic loads lumped at nodes: inertia from a hydrodynamic mass,
// drag and damping, each on a list of nodes with one record per node.
// Every evaluation adds the change of each node's force since the previous
// evaluation to the nodal load vector of the load case.
#pragma once

#include <cstdint>

namespace zanto {

// Common arguments. r: the nodal load vector (6 per node), receives the
// change of each force; t: the time; hrec: the evaluation record of the
// load case (word 6 the water density, word 10 set by the kinematics: the
// height above the instantaneous surface); n listed nodes (internal numbers
// in nodes) with one record of `width` reals each in table; lt the load
// type of the kinematics with the wave data walopr and the 1-based record
// positions list(1..nlist); sums: running x and y force sums; tcoord the
// node coordinates; trot the 3 x 3 axis matrices (rows the local axes,
// column by column); nomotion 1 when the structure's motion is ignored.
// Each node: its wet factor is smoothed (masses 0.9 old + 0.1 wet, drag and
// damping 0.7 old + 0.3 wet, starting from the wetness itself when the
// factor is negative, not yet evaluated), the force is scaled by it and the last force
// of the record replaced. A failure: "*** ERROR IN <name> ***" into the
// message store, ierr -1; nodes already treated keep their updates.

// Inertia: F_i = m_i c_i (fluid acceleration)_i; record words 1-3 masses,
// 7-9 inertia factors, 10-12 the last force, 13 the wet factor; mlocnmas
// (node) > 0 forms the force in the axes of that matrix of trot. The masses
// are in the system mass of a dynamic run, so the structure's acceleration
// (accnp) is not subtracted here: it would count them twice.
void LOA_1110(double* r, double t, double* hrec, int n, const std::int32_t* nodes, double* table,
              int width, int lt, double* sums, const double* walopr, const std::int32_t* list,
              int nlist, const double* tcoord, const std::int32_t* mlocnmas, const double* trot,
              const double* accnp, int nomotion, int lpu, int& ierr);

// Drag: F_i = 0.5 rho c_i |u| u_i with u the fluid velocity (plus the
// current of record position `current` in walopr when > 0) less the
// structure's; record words 1-3 coefficients, 4-6 last force, 7 axis
// matrix (0 global), 8 wet factor.
void LOA_1112(double* r, double t, double* hrec, int n, const std::int32_t* nodes, double* table,
              int width, int lt, double* sums, const double* walopr, const std::int32_t* list,
              int nlist, const double* tcoord, const double* trot, const double* velnp,
              int nomotion, int current, int lpu, int& ierr);

// Damping (nothing but the header line of the boost table on unit 40 when
// the motion is ignored): global axes F_i = sign(u_i) |u_i|^p c_i rho with
// the vertical force boosted by the ratio of the smoothed horizontal to
// vertical relative speed (line through (0, 1) and (b1, b2), at most b2),
// a table line on unit 40; local axes linear, F_i = u_i c_i rho. Record
// words 1-3 coefficients, 4-6 last force, 7 axis matrix, 8 wet factor,
// 9 exponent p, 10 b1, 11 b2, 13 and 14 the smoothed speeds.
void LOA_1113(double* r, double t, double* hrec, int n, const std::int32_t* nodes, double* table,
              int width, int lt, double* sums, const double* walopr, const std::int32_t* list,
              int nlist, const double* tcoord, const double* trot, const double* velnp,
              int nomotion, int current, int lpu, int& ierr);

}  // namespace zanto
