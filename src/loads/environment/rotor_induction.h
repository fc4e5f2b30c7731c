// Rotor induction of a wind-turbine rotor: the velocity that the rotor
// induces at every blade element, from a blade-element momentum balance in
// the time domain with a two-stage dynamic-inflow filter and a skewed-wake
// factor. The state lives in the blade records of TBLADE (words 22 to 39).
#pragma once

#include <cstdint>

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
              const std::int32_t* mblade, const std::int32_t* mpmblade, int nblade,
              double* tblade, const std::int32_t* mptblade, int nbladelm, const double* a,
              double cone, double rho, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
              const double* tcoord, double& dxwakmax, int hub, const std::int32_t* refs, int lpu,
              int& ierr);

}  // namespace zanto
