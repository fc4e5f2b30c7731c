// Damper elements: the damper forces from the nodal velocities, the element
// damping matrices ("ELEMENT DAMP") and the system damping matrix C0DAMP
// ("SYSTEM DAMP"), and the dependency records that scale damper
// coefficients.
//
// Damper record of an element (SPRDMP, MXSPRDMP reals): 1 type (1 dashpots
// per local dof; 11, 21 element Rayleigh damping; 12, 22 Rayleigh damping
// per local direction); 2-7 the dashpot coefficients (type 1) or 2, 3 the
// mass and stiffness factors (11, 21) or 2-13 six pairs of them (12, 22);
// 8-13 the damper forces of the last evaluation; 14-19 the dependency
// record of each dof (0 none); 20-25 the dissipated power of each dof.
#pragma once

#include <cstdint>

namespace zanto {

// The damper force of element iel added to the nodal force vector f (six
// per node): velel the element's nodal velocities (six per node, global
// axes), trotel its axes (9), rec its damper record, ulel its twelve local
// displacements. mode 1 applies the total forces, any other mode the
// increments since the last evaluation. A failed rotation:
// "*** ERROR IN Damp02 ***", ierr lowered by one.
void Damp02(const double* velel, int iel, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
            const double* trotel, double* f, double* rec, double time,
            const std::int32_t* mpdmpdep, double* dampdep, const double* ulel, int mode, int lpu,
            int& ierr);

// The forces of all spring dampers from the current velocities, added to the
// nodal block cload (6 per node); flag 1 adds the total forces, 0 the
// increments. The status is lowered on failure.
void Load_Damp(std::int32_t* iwa, double* rwa, double* cload, int nel, int flag, int lpu,
               int& ierr);

// The factor of one dependency record dep (kind 1 a time history at time,
// 2 a table of the smoothed displacement u, 3 of the smoothed velocity v,
// 4 the smoothed target value; any other kind 0). A failing time history:
// "*** ERROR IN DampDep01 ***", ierr -1.
double DampDep01(double* dep, double u, double v, double time, int lpu, int& ierr);

// "ELEMENT DAMP": the damping matrix of every damped element into ELDAMP.
void Dyn150(std::int32_t* iwa, double* rwa, int lpu, int& ierr);

// One element damping matrix ec (ndof x ndof, element axes) from its damper
// record rec, its stiffness eskel, the kept copy eskel0, its mass em, its
// local displacements ulel and its nodal velocities velel (global axes).
void Dyn151(const double* eskel, const double* eskel0, const double* em, double* ec,
            int mxsprdmp, double* rec, int ndof, double time, const std::int32_t* mpdmpdep,
            double* dampdep, const double* ulel, const double* velel, const double* trotel,
            int lpu, int& ierr);

// Dashpot cval on local dof k (1..6) of a one- or two-node element.
void DMPDSH(double* ec, double cval, int k, int ndof, int lpu, int& ierr);

// Rayleigh damping per local direction: coef12 holds six pairs (mass
// factor, stiffness factor).
void DMPRAY(const double* ek, const double* em, double* ec, const double* coef12, int ndof,
            int lpu, int& ierr);

// "SYSTEM DAMP": C0DAMP = C0ALFA1 SMASS + C0ALFA2 TKBCK plus the element
// damping matrices; the prescribed-dof coupling into SCIE.
void Dyn250(std::int32_t* iwa, double* rwa, int lpu, int& ierr);

// The damping matrix ec of element iel turned to global (and nodal) axes
// into ecg.
void Dyn251(int iel, const double* ec, double* ecg, const double* trot, const std::int32_t* mnt,
            const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* ecc,
            const std::int32_t* melecc, int lpu, int& ierr);

// The total damper forces of the damper elements into the nodal vector f
// (six per node).
void DMPFOR(std::int32_t* iwa, double* rwa, double* f, int nel, int lpu, int& ierr);

}  // namespace zanto
