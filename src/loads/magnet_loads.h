// Magnet loads: the torque of dual wheel magnets as tangential forces on the
// nodes of their wheels, and the clearance between the wheels (the TMAGDAT
// record layout is described in magnet_input.h).
#pragma once

#include <cstdint>
#include <string_view>

namespace zanto {

// Brings the magnets up to date after an iteration: the clearance of every
// magnet (LOA_4204), then DynRes_MAG for magnet 1. The instruction "I"
// (initialisation) does nothing, nor does a model without magnets.
//   instr  the instruction ("I", "UPD"); len  its length
//   ierr   out: -1 on failure
void LOA_4200(std::int32_t* iwa, double* rwa, std::string_view instr, int len, int lpu, int& ierr);

// Adds the step's torque increment of every magnet of type 11 as tangential
// forces on the nodes of both wheels into the step's nodal block (6 values
// per node).
//   T  target time; dt  nominal time step; ierr  -1 on failure
void Load_Magnet(std::int32_t* iwa, double* rwa, double* cload, double T, double dt, int lpu,
                 int& ierr);

// Magnet m: the torque M (dependency 21: word d+1, times the history's value
// at T when it has one; 22: word d+1 as the controller left it) as forces
// M/(n R) on wheel 1 and their opposites on wheel 2; only the change against
// the force stores goes into cload.
void LOA_4201(double* tmagdat, int m, const std::int32_t* mpmagdat, const double* tcoord, double T,
              const double* timhst, int mxthst, double* cload, int lpu, int& ierr);

// The force (0, f, 0) at ring point k of n in the axes with origin at the
// centre node, x toward the point and y in the plane of the centre, the
// point and the next point (point 1 after point n), in global axes: dforce
// := that force minus store(1..3, k); store(1..3, k) := the force. nodes:
// the ring's internal node numbers held as reals.
void MagForce_Pt(int k, int n, const double* nodes, double f, int centre, const double* tcoord,
                 double* store, double* dforce, int lpu, int& ierr);

// The clearance of magnet m (type 11; other types are left alone): over the
// segments of wheel 2 the smallest gap minus the largest offset of the
// wheel-1 nodes against the segment (LOA_4203), into word d+3, and the
// sector angle of that segment into word d+4.
void LOA_4204(double* tmagdat, int m, const std::int32_t* mpmagdat, const std::int32_t* mnpex,
              const double* tcoord, int lpu, int& ierr);

// The largest out-of-plane offset emax of the wheel-1 nodes that lie against
// the segment p1 -> p2 of wheel 2 (centre c2): 0 <= s < 1 along it, within
// 30 degrees of the segment start seen from c2 and within 0.05 R of the
// segment's plane with c2 (R = |p1 - c2|); 0 when none does. ends: the
// segment's two nodes; a wheel-1 node among them fails.
void LOA_4203(const double* p1, const double* p2, const double* c2, int n1, const double* nodes1,
              const double* tcoord, const std::int32_t* mnpex, const std::int32_t* ends,
              double& emax, int lpu, int& ierr);

// The position xl of q in the axes of p1, p2, p3 (x along p1 -> p2, p3 on the
// positive y side) and s = x / |p2 - p1|; s = 1000 when p1 and p2 coincide.
void MSC_0020(const double* p1, const double* p2, const double* p3, const double* q, double& s,
              double* xl, int lpu, int& ierr);

// Unless INI_TIME is 1: the clearance and sector angle of magnet m (type 11)
// as the named reals ClearMag and Sect_Mag of mstru.
void DynRes_MAG(int m, const double* tmagdat, const std::int32_t* mpmagdat, std::int32_t* mstru,
                int lpu, int& ierr);

}  // namespace zanto
