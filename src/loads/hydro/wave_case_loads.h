// Pieces of the wave and current loads of one load case at one instant:
// the roles of the records of the case, the force per unit length at one
// integration point through the element-load routine of the governing load
// type, the Morison end intensities of a beam, and the base-shear and
// overturning sums of member, node and nodal-vector loads.
#pragma once

#include <cstdint>

namespace zanto {

// The records of a load case by role (1-based positions in the wave record
// store, 0 when absent; of each kind the last one in the list) and the
// governing load type: 9 when a text grid record is listed, else 12 (binary
// grid), else 5 (riser), else the kind of the last record that is neither a
// current (1001 to 1999) nor a reference level (2001); 0 when there is none.
struct WaveCaseRecords {
  int current = 0;
  int reference = 0;
  int riser = 0;
  int grid_text = 0;
  int coupling = 0;
  int grid_binary = 0;
  int governing = 0;
};
WaveCaseRecords wave_case_records(const double* walopr, const std::int32_t* list, int n);

// F(1..3) := the force per unit length at one integration point by the
// routine of load type `type` (1, 2, 4, 9, 11, 12 over the whole list; 7
// and 8 with the first record of the list; 10 none, F zero). Arguments as
// the element-load routines take them (beam_wave_loads.h); iel and ip the
// element and point numbers, mpirrw the stored-kinematics pointers of
// type 7. Type 5 reaches a routine not available in this build. Any other
// type: "*** ERROR IN NewLoad00 ***" and "Illegal Load Type      : " with
// the type; a failing routine: its lines and the same first line. Either
// lowers the status by 1.
void wave_case_point_force(int type, double t, double* walopr, const std::int32_t* list, int n,
                           int iel, int ip, const double* point, const double* vs,
                           const double* as, double* H, const double* T, const double* c,
                           const std::int32_t* mpirrw, double* F, int lpu, int& ierr);

// The Morison end intensities Q(1..6) of beam iel from its nip points P(3,
// nip) with the structure's velocities V(6, nip) and accelerations A(6,
// nip): points below the sea floor z_botm carry nothing; with a current
// record (position `current`) the current at the point times `cfac` acts,
// c(4..6) the surface current; `sacc` (the structural-acceleration switch)
// and A are taken but not used: the Morison force takes the water's
// acceleration alone, since the mass matrix holds the member's added mass
// (the structure's acceleration there too would count it twice).
// block10(1..nip) receives block word 10 after
// each point; Fp(3, nip) the point forces. Failures as for
// wave_case_point_force, or of the current and of the end conversion; nip
// outside 1 to 99: "Too many Integration Points for Element : " with iel,
// "Specified Number                        : " with nip and
// "Maximum   Number                        : " with 99 after the first line.
// Type 7 gets block word 10 = sealupd before each point. With a
// pressure-head record `reference` and block word 39 above 1e-9 block words
// 40 and 41 take the index and head of the point that captures the point
// (0 and 0 when none); `net` (the element's hydrodynamic column, or null)
// adds the drag of a net element to each point force.
void wave_case_beam_intensities(int type, double t, double* walopr, const std::int32_t* list,
                                int n, int current, double cfac, int sacc, int iel, int nip,
                                const double* P, const double* V, const double* A, double* H,
                                const double* T, const double* c, double z_botm,
                                const std::int32_t* mpirrw, int sealupd, const double* reference,
                                const double* net, double* Fp, double* block10, double* Q,
                                int lpu, int& ierr);

// S += (Fx, Fy), M += (Mx, My) about the horizontal axes through height
// zref of a member load given by its end intensities Q (three at end 1,
// three at end 2) over the N points P (3, N), point 1 at end 1, point N at
// end 2: F = L (Q1 + Q2) / 2 at the mean height of the two end points.
void BSh_EndLoad(const double* Q, const double* P, double zref, double* S, double* M, int N);
// The same for N node loads F (six per node) at the points P (3, N).
void BSh_NodLoad(const double* F, const double* P, double zref, double* S, double* M, int N);
// The same for the nodal vector R (six per node) at the node coordinates
// tcoord (three per node) of nnp nodes.
void BSh_LoadVec(int nnp, const double* tcoord, const double* R, double zref, double* S,
                 double* M);

// Direction of the base shear (Fx, Fy) in whole degrees, 0 to 359.
int wave_case_shear_direction(double fx, double fy);

}  // namespace zanto
