// Version 7 of the built-in exchange-array turbine controllers: a torque
// and collective-pitch controller configured by the 99 user data of the
// controller command file and two curves, with filtered measurements, a
// generator-torque loop and a gain-scheduled two-error pitch loop. Its filter
// and regulator states live in W(800..849) between calls, so that they
// travel with the turbine's record.
//
// W is the exchange array, 1-based: w points to W(1).
#pragma once


namespace zanto {

// One controller call: reads the measurements from W, writes the pitch
// demands W(42..44) and the torque demand W(47). Status -1 on failure.
void QJ_Ctr07(double* w, int lpu, int& ierr);

}  // namespace zanto
