// Loads of pontoon elements: type 101, up to four integration stations, and
// type 104, a rectangular pontoon of four corners loaded station by station
// or, with its box model, by a Morison-type formula with inertia, damping
// and drag coefficients that also yields nodal added masses.
//
// hcoef (1-based): 4 box width B, 5 height H (sphere diameter), 7 number of
// stations NIS, 13 box-model switch, 32 buoyancy distribution mode.
#pragma once

#include <cstdint>
#include <string_view>

namespace zanto {

// Element type eltyp at time t; hrec the hydrodynamic record (6 rho, 7 g;
// the kinematics write 9-18); ihist the time history scaling the vertical
// load (below 1: none); S the element's section record (word 1: 1 sphere,
// 4 box) and geotyp its geometry type; material mat (below 1: none) of
// tmapa (mxmapr words each, words 9.. the buoyancy reduction table); lt the
// load type with wdata / list / nlist; X the node coordinates (3 per node);
// vs, as the nodal velocities and accelerations (6 per node); cur the
// current record; hycotb / ntab the hydrodynamic coefficient table. A
// current record among the load case's records (wdata / list) gives the box
// model its current at the stations.
// Out: F6 (6 per node, node loads set 1) with flags[1] = 1 and the other
// three of flags(1..4) 0; endint1, endint2, fnod2 cleared; sumz the sum of
// the vertical loads; xmean the mean node; with the box model the added
// masses am (6 per node) and nmassflag = 1. Status 0, or -1 with "*** ERROR
// IN Pontoon00 ***" through the message store.
void Pontoon00(int eltyp, double t, double* hrec, const double* timhst, int mxthst, int ihist,
               const double* S, int geotyp, const double* hcoef, const double* tmapa,
               int mxmapr, int mat, int lt, const double* wdata, const std::int32_t* list,
               int nlist, const double* X, const double* vs, const double* as,
               const double* cur, const double* hycotb, int ntab, double* endint1,
               double* endint2, double* F6, double* fnod2, int* flags, double& sumz,
               double* xmean, int& nmassflag, double* am, int lpu, int& ierr);

// Box model of a type-104 pontoon with corners X (3 x 4). "Init" returns two
// stations at the centre of the bottom; "Load" the nodal loads F (3 x 4) and
// added masses am (6 x 4) from the station kinematics kin (6 x 2), the
// current velocity cur at the two stations (3 x 2, global; nullptr: no
// current), the corner velocities vs and accelerations as (6 per corner)
// and the record prec = (-, H, SWL, eta, eta_1..eta_4, mode, -). The drag
// terms are 1/2 rho Cd A v|v| of the flow relative to the box, the current
// included; the damping terms act on the wave flow alone (a steady current
// is not damped). Other instructions do nothing. len is the number of
// characters of instr that count.
void PONTOONLOAD01(std::string_view instr, int len, double* stations, const double* prec,
                   const double* X, const double* vs, const double* as, const double* kin,
                   const double* cur, double* am, double* F, const double* tab, int ntab, int lpu,
                   int& ierr);

// The inertia, damping and drag coefficients (coef, 3 x 3 for "2DFixed",
// 3 x 6 for "3DFixed") from the coefficient table tab.
void Gt_HydroCoeff(std::string_view kind, const double* tab, double* coef, int lpu, int& ierr);

// Vertical load of one station at height zrel relative to the surface:
// out(3) := reduction factor x rho x g x submerged measure of the section
// kind (1 sphere: volume, 4 box: area; other kinds 0); out(1..2) untouched.
// redtab: n, then n pairs (factor, submergence); n < 2 gives the factor 1.
void Pont_Station(double zrel, const double* hcoef, const double* redtab, double rho, double g,
                  double* out, int kind);

}  // namespace zanto
