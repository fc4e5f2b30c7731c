// Wave pressure, panel drag and panel added mass on the face of a shell
// element (element types 24 and 25) at one load evaluation of a wave load
// case.
#pragma once

#include <cstdint>

namespace zanto {

// Node loads of shell element iel under pressure option 1 (outside
// pressure, sign +1), 2 (sign -1) or 3 (no pressure; coefficient loads
// only).
//   W       the wave record of the load case (pressure-head points at word
//           H(39) when that is positive)
//   H       the element's hydrodynamic record; words 2 and 3 are set here
//           from twlhyd words 40 and 41 (word 3 to 0 when word 45 > 1e-9)
//   curr    the current record (six reals) and icurr 1 when it exists
//   twlhyd  the element's row of TWLHYD (words 8 time history, 38 option,
//           40 Cp, 41 Cm, 42 Ct, 45 added-mass length)
//   timhst  time histories of mxthst reals each
//   mnpc, mpmnpc  element node lists; xyz node coordinates (3 per node),
//           vel and acc the structure node velocities and accelerations (6
//           per node), all by structure node number
//   f       out: forces of the element's nodes, 6 per node in element node
//           order (three translations written)
//   total   out: sum of the vertical node forces of the pressure
//   nodal   out: 1 when f holds a load
//   thydma, mhydma, nNpHydMa  the hydrodynamic node-mass list the panel
//           added mass adds to
//   centre  out: mean of the node coordinates
// Elements of fewer than 3 nodes are left alone. Any failure: ierr -1.
void WavPres_Elem(int iel, double t, int option, const double* W, double* H, const double* curr,
                  const double* twlhyd, const double* timhst, int mxthst,
                  const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* xyz,
                  const double* vel, const double* acc, int icurr, double* f, double& total,
                  int& nodal, double* thydma, std::int32_t* mhydma, int& nNpHydMa,
                  double* centre, int lpu, int& ierr);

}  // namespace zanto
