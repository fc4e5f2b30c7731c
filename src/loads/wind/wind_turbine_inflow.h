// Wind of load type 21 at the rotor hub and at the points of elements, with
// the wake of the tower behind it for rotor blade points.
#pragma once

#include <cstdint>

namespace zanto {

// Hub wind: the wind at the hub node (internal number `hub`, coordinates in
// tcoord, three per node) scaled by the history factors f(3); writes the
// rotor axis azimuth and yaw misalignment (radians, from the rotor axis
// a(3)), the speed and the direction (degrees, 0 for a speed of at most
// 1e-6) into WMILLDAT words 31, 32, 33 and 35, and speed and direction into
// fields 62 and 63 of the nblade blade element rows of TBLADE. Failure:
// "*** ERROR IN LOA_2020 ***" in the message store and ierr -1.
void LOA_2020(double t, const double* f, const double* w, const double* tcoord, const double* a,
              int hub, double* tblade, const std::int32_t* mptblade, int nblade,
              double* wmilldat, int lpu, int& ierr);

// Wind v(3) at point x of an element, scaled by f(3). For blade element ib
// (ib >= 1 and rotor flag n >= 1) the grid-file wind is blended with the
// element's previous wind (fields 59-61, factor syrup_gwf) and stored back,
// and the tower wake (tower line s(6), drag cd, diameter) and the element's
// extra velocity (fields 6-8) are added. Failure: "*** ERROR IN LOA_2100 ***"
// in the message store and ierr -1.
void LOA_2100(double t, const double* f, const double* w, const double* x, const double* s,
              double cd, double diameter, double* tblade, const std::int32_t* mptblade, int ib,
              int n, double syrup_alf, double syrup_lif, double syrup_dra, double syrup_gwf,
              double* v, int lpu, int& ierr);

// Azimuth of the rotor axis a and yaw misalignment of the wind u (radians).
void Wind_YawAng(const double* a, const double* u, double& azimuth, double& yaw, int lpu,
                 int& ierr);

// Wake change vw of the wind v at x behind the tower line s; none when
// cd * diameter is at most 1e-6.
void Wake_Apply(double t, const double* x, const double* s, double cd, double diameter,
                const double* v, double* vw, int lpu, int& ierr);
void Wake_VelDef(const double* x, const double* s, double diameter, double cd, const double* v,
                 double* vw, int lpu, int& ierr);
// Speed in the wake of a cylinder at xa downstream and xr across of an
// incoming horizontal speed vh.
double Wake_Deficit(double xa, double xr, double diameter, double cd, double vh);

}  // namespace zanto
