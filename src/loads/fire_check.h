// The fire check of the model input: element temperatures up to the load
// case of the check, elements past the limits made passive ("melted"), every
// other heated element given a material of its own with modulus and yield
// stress reduced for its temperature.
#pragma once

#include <cstdint>

namespace zanto {

// The fire check, for iFireChk != 0 (MSTRU): the load case is |iFireChk|
// (maximum mode when negative) or, for -98765, the one whose time is
// FireTime (maximum mode when FireTime is negative). For each element of an
// elasto-plastic isotropic material (MATYP 1) its CHKTMP column (the initial
// temperatures on entry) gets the temperature loads of TEMPI up to that load
// case: summed, or in maximum mode judged at the highest value reached. An
// element at 0.001 degrees or above whose reduction factors (TMPRED) are not
// both above 0.99 is melted when a factor is below FireChkE / FireChkY or
// the temperature above FireChkT (MELPAS 1, on the terminal " Melted Element
// : "), otherwise it gets material -(NMA + 1) with T(1) and T(3) (and T(7),
// T(9) of formulation -3) scaled. NMA, NPASS, FireTime and the limits are
// written back. Status -1 on an unknown load case or time, on a failing
// TMPRED or LOA_0131 (with iBurstCh 1), and before NMA passes NmaAlloc.
void FireChk(std::int32_t* iwa, double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
             int lpu, int& ierr);

// The first external load case i (1..mxldcx) whose time timelc(i) equals t
// within the relative tolerance 0.0001 (LRELEQ); 0 when there is none.
int Pass01(double t, const double* timelc, int mxldcx);

}  // namespace zanto
