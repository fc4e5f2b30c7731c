// The wind velocity of a wind load case (load type 21) at a point and time.
// The constant wind and the power-law profile are evaluated here, the event
// models and the offshore profile in wind_events.cpp.
#pragma once

#include <string_view>

namespace zanto {

// U(3) := the wind at point x(3) (global) and time t of the wind record w
// (w[0] the load type 21, w[1] the sub-type); mode "TOT" or "MEA" for
// tabled winds; beta blends with the vector U holds on entry. Below the
// lowest height w[6] above the datum w[5] the wind is zero. ierr -1 on
// failure ("*** ERROR IN LOA_2110 ***" in the message store).
void LOA_2110(double t, const double* x, const double* w, std::string_view mode, double* u,
              double beta, int lpu, int& ierr);

// The grid wind file (-3): the record's series ("TOT", zero outside the
// file's times) or mean field ("MEA") at the nearest grid node, after the
// frozen-field shift across the mean wind (W3, W4, W5), in global axes and
// turned back to the mean wind direction. A missing field fails.
void LOA_2130(double t, const double* x, const double* w, std::string_view mode, double* u,
              int lpu, int& ierr);

// The constant wind (-1: (W3, W4, W5)) and the power-law profile (-2:
// (W3, W4, W5) (h / W11)^W9) at the height h of x above the datum.
void LOA_2111(double t, const double* x, const double* w, double* u, int lpu, int& ierr);

}  // namespace zanto
