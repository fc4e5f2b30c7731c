// Element values that the prints of the wave, hydrodynamic and wind data
// tabulate and the load routines never store: drag-coefficient tables over
// the flow angle, the drag area of a member for eight wind directions, the
// heights of its load points, its highest and lowest point, and the wind
// profile of a load case. Failures go to the message store (level -1,
// "Store" mode) with the routine's error line; the caller sees ierr -1.
#pragma once

#include <cstdint>

namespace zanto {

// A coefficient table t: t[0] the count c; c = 1: t[1] a constant drag
// coefficient; c = 9: nine (angle, coefficient) pairs for -180, -135, ...,
// 180 degrees.
inline constexpr int kDragTableLength = 19;
// A drag-area table: eight (direction, Cd A) pairs for 0, 45, ..., 315.
inline constexpr int kDragAreaLength = 16;

// Element iel's hydrodynamic diameter d (TWLHYD value 1, 0 below 1e-9) and
// drag-coefficient table t from its TWLHYD column (mxhydp values) and, for
// coefficient curves, its ELMCOEFF record (mxcoefpr values).
void LOA_2023(int iel, const double* twlhyd, int mxhydp, const double* elmcoeff, int mxcoefpr,
              double& d, double* t, int lpu, int& ierr);

// Element iel's aerodynamic reference dimension d and drag-coefficient
// table t from its ELMCOEFF record.
void LOA_2024(int iel, const double* elmcoeff, int mxcoefpr, double& d, double* t, int lpu,
              int& ierr);

// p := the projected length factor L s^3 of an element with ends x(3, 2)
// and transformation t in the unit wind direction w (s the sine of the
// angle between wind and member), angle := the flow angle in the section.
void Wind_ElmProj(const double* w, const double* t, const double* x, double& p, double& angle,
                  int lpu, int& ierr);

// table := the eight (direction, Cd A) pairs of two-node element iel with
// reference dimension d and coefficient table t.
void LOA_2022(int iel, double d, const double* t, const std::int32_t* mnpc,
              const std::int32_t* mpmnpc, const std::int32_t* melecc, const std::int32_t* melloc,
              const double* zloc, const double* tcoord, const double* ecc, double* table, int lpu,
              int& ierr);

// x(3, 2) := element iel's end coordinates (eccentricities included) and
// z(np) := the heights above zref of np points spread between them.
void LOA_1099(int iel, double zref, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
              const std::int32_t* melecc, const double* tcoord, const double* ecc, int np,
              double* x, double* z, int lpu, int& ierr);

// The highest (lowest) Z of element iel's nodes with their eccentricities;
// -1e30 (1e30) for an element without nodes.
double Get_ZHigh(int iel, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                 const std::int32_t* melecc, const double* tcoord, const double* ecc, int lpu,
                 int& ierr);
double Get_ZLow(int iel, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                const std::int32_t* melecc, const double* tcoord, const double* ecc, int lpu,
                int& ierr);

// The wind-profile table of wind record w (load type 21, field type -2 or
// -36) on unit lpu: from the lowest height W(6) in steps of 5 over 100.
void LOA_2149(const double* w, int lpu, int lpu_store, int& ierr);

}  // namespace zanto
