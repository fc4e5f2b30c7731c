// Buoyancy load of one beam element at one load evaluation of a wave load
// case: the sectional-area method over the integration points, pressure
// integration over a panel surface of the member (optionally with an
// internal fluid surface at the flooding fill ratio), and the end-pressure
// method of vertical and inclined members.
//
// Hydrodynamic column twlhyd of the element (1-based words): 5 buoyancy
// diameter, 8 time history scaling the buoyancy (below 1: none), 15 method
// code, 16 internal fluid density, 17 flooding mode, 18 its parameter,
// 25 stored fill ratio. Hydrodynamic record hrec: 6 water density, 7
// gravity, 44 surface-dump switch. Codes stored as reals are read as the
// nearest integer.
#pragma once

namespace zanto {

// eltyp must be 15. zsurf(1..nip) the points' heights relative to the
// instantaneous surface (negative below), points (3, nip) their
// coordinates; W the wave record of the load case; T the 3 x 3
// transformation (column-major); timhst / mxthst the time histories; geo
// and geotyp the geometry record and its type, ld the record's length
// (MXGEPR, read by the surface mesh of the pressure methods); X the end coordinates
// (X1 in 1-3, X2 in 4-6); cur the current record (six reals, may be null).
// Out: endint (3 per end) with idist = 1, or fnod (6 per end node, global)
// with inod = 1; total the vertical buoyancy (positive up); centre its point
// of application. Method codes 5 and 7 and above compute nothing (flags
// unchanged). Status 0, or -1 on failure.
void Buoy_ElLoad(int eltyp, int nip, double t, const double* W, const double* zsurf,
                 const double* hrec, const double* twlhyd, const double* T,
                 const double* timhst, int mxthst, const double* geo, int geotyp, int ld,
                 const double* points, const double* X, double* endint, double* fnod,
                 double& total, int& idist, int& inod, double* centre, const double* cur,
                 double dt, int lpu, int& ierr);

// Pressure integration over the member surface for method codes 1 to 4
// (mm = method - 1): 0 and 2 leave fnod zero; 1 closes end 1 only and
// subtracts the internal fluid pressure of fill ratio f and density rhoi;
// 3 closes both ends. hcopy is the hydrodynamic record with its inertia
// coefficient cleared.
void Buoy_PresInt(int mm, int nip, double t, const double* W, const double* hcopy,
                  const double* geo, int geotyp, int ld, const double* T, const double* X, double f, double rhoi,
                  const double* cur, double* fnod, int lpu, int& ierr);

// Divisions of the member surface mesh: nip along the axis and 16 around,
// coarsened (to even numbers) when that would pass about 1000 nodes.
void Buoy_MeshSize(int nip, int& nax, int& ncirc);

// End-pressure method (code 6) for pipes (geotyp 1) and boxes (3): the
// pressures on the two end faces; members more than 5 degrees from vertical
// go to Buoy_EndPresIncl, which adds the pressure difference across the
// member over 10 segments. Other geometry types give no load.
void Buoy_EndPres(double t, const double* W, const double* hcopy, const double* T,
                  const double* geo, int geotyp, const double* X, const double* cur,
                  double* fnod, int lpu, int& ierr);
void Buoy_EndPresIncl(double t, const double* W, const double* hcopy, const double* T,
                      const double* geo, int geotyp, const double* X, const double* cur,
                      double* fnod, int lpu, int& ierr);

}  // namespace zanto
