// Vessel motions and forces from response amplitude operators: the motion
// of a vessel node as increments of prescribed displacement, and the force
// a vessel element puts on its node from the vessel's mass, damping and
// stiffness. Both follow the wave record of the load case (regular Airy
// waves, load type 1, or a spectral sea, load type 8). The vessel store is
// the one read by RAO_Read (rao_vessel_data.h).
#pragma once

#include <cstdint>

namespace zanto {

// The motion increment du of dof idof (1..6, global axes) of the vessel at
// time. The motions of all six dofs are worked out when idof is 1 (duall,
// kept between calls), from their values at the previous call (uprev, six
// per vessel, kept by the caller). w the wave record; p the point (x, y,
// z, g); vdir the vessel heading (degrees).
void RAO_Motion(std::int32_t* iwa, double* rwa, const double* w, int idof, double spare,
                double time, const double* p, double vdir, double& du, double* uprev,
                double* duall, int lpu, int& ierr);

// The six loads f of vessel element iel at its first node; flag := 1 when
// f was computed. Only elements of material type 20 with the RAO option
// (material word 4) 1 get loads.
void RAO_For00(int iel, double tprev, double time, const double* w, const double* tcoord,
               const std::int32_t* mnpc, const std::int32_t* mpmnpc, const std::int32_t* melmat,
               const std::int32_t* matyp, const double* tmapa, int mxmapr, double* raorw,
               const std::int32_t* mpraorw, const std::int32_t* mvessnod, int nvessel,
               const double* vessdir, int& flag, double* f, int lpu, int& ierr);

// The entry of the wave-load evaluation: gathers the vessel arrays from the
// work array and calls RAO_For00; f (6 x 4) out, nodal := 1 when f holds
// six-component nodal loads.
void RAO_For00(std::int32_t* iwa, double* rwa, int iel, double tprev, double time,
               const double* w, double* f, int& nodal, int lpu, int& ierr);

// The vessel force of dof idof; mode 1 the total force, 2 the increment
// since the previous evaluation (fall: all six, global axes). The vessel
// state advances when idof is 1.
void Vessel_Force(std::int32_t* iwa, double* rwa, const double* w, int idof, double tprev,
                  double time, const double* p, double vdir, double& fout, double* fall, int mode,
                  int lpu, int& ierr);

// The motion of dof idof at time (vessel axes; rotations in radians).
double LOA_1025(double time, const double* w, const double* p, int nrao_dir, int nrao_per,
                int nrao, const double* rao_data, const double* rao_dir, int idof, double vdir,
                int lpu, int& ierr);

// The sea-driven signal of one dof from its amplitude and phase tables over
// the period (nper pairs each).
double LOA_1015(double time, const double* w, const double* amptab, const double* phasetab,
                int nper, const double* p, int lpu, int& ierr);

// Turns a six-vector from vessel axes (heading vdir, degrees) to global
// axes in place.
void LOA_1029(double vdir, double* v6, int lpu, int& ierr);

// a - b wrapped into [-180, 180] (at most one turn).
double Ang_Wrap180(double a, double b);

// The heading list of the interpolation: the ndir headings (idx(j) = j),
// then one mirrored entry per heading whose nearest integer is not 0,
// filled from the end backwards (idx = +j for -180, else -j); nuse the
// length; dmin, dmax the smallest and largest absolute heading. idx holds
// 2 ndir entries.
void Rao_DirRange(int ndir, const double* dir, int& nuse, std::int32_t* idx, double& dmin,
                  double& dmax);

}  // namespace zanto
