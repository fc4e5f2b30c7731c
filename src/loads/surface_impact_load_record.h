// The load record of the surface impacts: the magnitude of the step's load
// at the impact point of each element with a surface-impact definition,
// and the value its dent record takes over (SurfImp_Loa1 itself is
// declared with the other load-combination services).
#pragma once

#include <cstdint>

namespace zanto {

// One element e: TSURFIMP(4, e) := the length of the force part of the
// step load (block 0 of cloadi) at the impact node MSURFIMP(3, e), or, with
// no impact node, |first value of the incremental force vector of element
// MSURFIMP(1, e)| (TDFLE at MPEVEC); then TDENT(s + 9, e) := TSURFIMP(3, e)
// with s = MSURFIMP(2, e). An element whose MSURFIMP(1, e) is below 1 is
// left alone.
void SurfImp_Frc(int iel, const double* cloadi, int mxsrfimp, const std::int32_t* msurfimp,
                 double* tsurfimp, const std::int32_t* mpevec, const double* tdfle, int mxdnpr,
                 double* tdent);

}  // namespace zanto
