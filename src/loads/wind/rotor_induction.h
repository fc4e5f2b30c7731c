// Rotor induction of a wind-turbine rotor: the velocity that the rotor
// induces at every blade element, from a blade-element momentum balance in
// the time domain with a two-stage dynamic-inflow filter and a skewed-wake
// factor. The state lives in the blade records of TBLADE (words 22 to 39).
#pragma once

#include <cstdint>
#include <string_view>

namespace zanto {

// One induction update of every blade element for the wind record w (only
// wind type 21; any other type returns at once). f(3): the wind history
// factors at `time`; dt the time step; trot the element transformations (9
// per element, column-major, rows the element axes); a(3) the rotor axis
// (pointing into the wind); cone the cone angle (degrees); rho the air
// density; dxwakmax the largest downwind distance so far (in and out); hub
// the hub node (internal number); refs(1..nblade) the reference blade
// element of each blade. Writes TBLADE words 6 to 8, 22 to 41 and 64 of
// every blade element. Failure: "*** ERROR IN LOA_2300 ***" in the message
// store, ierr -1.
void LOA_2300(double time, const double* f, double dt, const double* w, const double* trot,
              const std::int32_t* mblade, const std::int32_t* mpmblade, int nblade, double* tblade,
              const std::int32_t* mptblade, int nbladelm, const double* a, double cone, double rho,
              const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* tcoord,
              double& dxwakmax, int hub, const std::int32_t* refs, int lpu, int& ierr);

// The rotor quantities of one update: neg_a = -a; the wind frame (3 x 3,
// column-major, first row along the hub wind v); xg the largest downwind
// offset of a blade tip of radius r in the oblique flow,
// |r cos(cone) cos(90 deg - angle(v, -a))|. A frame that cannot be built
// fails: "*** ERROR IN LOA_2301 ***".
void LOA_2301(const double* a, double cone, const double* v, double r, double* neg_a, double* frame,
              double& xg, int lpu, int& ierr);

// The mean of the induced velocities (TBLADE words 6 to 8) of the reference
// blade elements refs(1..nblade); a blade without one (0) adds nothing.
void Rotor_MeanInd(const std::int32_t* refs, int nblade, const double* tblade,
                   const std::int32_t* mptblade, double* mean);

// The skew angle (degrees) between -a and the hub wind v plus the axial part
// of the mean induced velocity. Above 90 degrees it fails ("*** ERROR IN
// LOA_2303   ***" and the skew angle).
void LOA_2303(const double* a, const double* neg_a, const double* mean, const double* v,
              double& skew, int lpu, int& ierr);

// One blade element's geometry in the rotor: the flow angle (degrees,
// between the relative wind across the element rel_local and the rotor
// plane), the local skew check on the free wind, the downwind distance dx of
// its centre q from the hub in the wind frame, the rotor axis n in element
// axes and its angle gamma (degrees) to the element's y axis.
void LOA_2305(const double* a, double cone, const double* v, const double* hub, double r,
              const double* neg_a, const double* q, const double* rel_global, const double* frame,
              const double* t, const double* induced, const double* abs_wind,
              const double* rel_local, const double* free_wind, double& dx, double& flow,
              double& skew_local, double* n, double& gamma, int lpu, int& ierr);

// One induction step of a blade element: w the 3 x 6 state (column-major);
// lift (and drag, only reported) per unit length; u the free wind in element
// axes; angles in degrees. An induced velocity above twice the mean wind
// (and above 0.1) fails with the input dump on lpu.
void LOA_2311(double* w, double rotor_r, double r, double flow, double lift, double drag,
              double rho, double cone, const double* u, double gamma, const double* n, double dt,
              double u0, int nblade, double skew, double dx, double xm, int lpu, int& ierr);

// The m x n matrix a (column-major) under its title with column and row
// numbers; n of 24 or more is refused with three lines.
void MatPri_MN(std::string_view title, const double* a, int m, int n, int unit);

}  // namespace zanto
