// Drag-type and added-mass loads of a flat panel (the face of a shell
// element) from the water kinematics at its corner nodes.
//
// A panel of n = 3 or 4 corners has the axes of MSC_0126: local z is its
// normal. Per-node arrays in element node order: kin the water kinematics
// (6 per node: velocity, acceleration, global axes), vs and as the
// structure velocities and accelerations (6 per node, first three used),
// corners the coordinates (3 per node), u and a relative velocity and
// acceleration in panel axes (3 per node), pv pressure vectors (3 per
// node), f node forces (6 per node, translations written).
#pragma once

#include <cstdint>

namespace zanto {

// Drag load of shell element iel: kinematics at each node (current added
// when icurr is 1, then the current record must be of kind 1001), no load
// and dry 1 when every node is above the surface, else the pressure
// vectors of Pan_DragPres integrated by LOA_0152. xyz, vel, acc are by
// structure node number (3, 6, 6 per node); kin and f are per element node.
// Faces of other than 3 or 4 nodes are left alone. Failure: ierr -1.
void Pan_DragLoad(int iel, double t, int option, const double* W, double* H, const double* curr,
                  double Cp, double Ct, int icurr, const std::int32_t* mnpc,
                  const std::int32_t* mpmnpc, const double* xyz, const double* vel,
                  const double* acc, double* kin, double* f, int& dry, int lpu, int& ierr);

// Relative velocity u = water - structure velocity in panel axes T, and
// its angle alpha to the panel normal (0 when u vanishes).
void LOA_0150(int n, const double* T, const double* kin, double* u, double* alpha,
              const double* vs, int lpu, int& ierr);

// Pressure vectors: tangential (ux Ct, uy Ct, 0) plus the normal
// amplitude 0.5 rho Cp |u|^2 along u / |u| times |cos alpha|; option 1
// only for uz < 0 (inflow on the face), 2 only for uz > 0, 3 always with the
// tangential part doubled; any other option has no normal part.
void Pan_DragPres(int n, const double* u, const double* alpha, double Cp, double Ct, double rho,
                  int option, double* pv);

// The mean pressure vector times the panel area, in global axes, shared by
// the normal components (triangles: Tri_CentWgt; equal shares when the
// normal components sum to zero). f is cleared first.
void LOA_0152(int n, const double* T, const double* pv, const double* corners, double* f,
              int lpu, int& ierr);

// Added-mass load of shell element iel (wet face, La > 1e-9): node forces
// from the relative normal acceleration and node masses added to the node
// list. xyz and acc by structure node number; kin and f per element node.
void Pan_AddMass(int iel, double t, int option, const double* W, const double* H, double Cm,
                 double La, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                 const double* xyz, const double* acc, const double* kin, double* thydma,
                 std::int32_t* mhydma, int& nNpHydMa, double* f, int lpu, int& ierr);

// Relative acceleration a = water - structure acceleration in panel axes.
void LOA_0155(int n, const double* T, const double* kin, const double* as, double* a, int lpu,
              int& ierr);

// Normal pressure p = (Cm - 1) rho La a_z and mass per area (Cm - 1) rho La
// per node; nothing (zeros) for Cm <= 1.
void Pan_AddMPres(int n, const double* a, double Cm, double rho, double La, double* p,
                  double* m);

// Node forces (mean normal pressure times area against global axes) and
// node masses (3 per node, componentwise absolute), shared by |p|
// (triangles: Tri_CentWgt). f and mass are cleared first.
void LOA_0157(int n, const double* T, const double* p, const double* m, const double* corners,
              double* f, double* mass, int lpu, int& ierr);

// Adds the three mass values per node of element iel (masses, 3 per
// element node) to the first three words of each node's THYDMA entry (6
// per listed node), appending nodes not yet in MHYDMA(1..nNpHydMa).
void HydMass_Nodes3(int iel, double* thydma, std::int32_t* mhydma, int& nNpHydMa,
                    const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* masses);

}  // namespace zanto
