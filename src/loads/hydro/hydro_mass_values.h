// The hydrodynamic masses per length of a beam element that the print of
// the hydrodynamic masses tabulates: internal fluid, added mass and marine
// growth.
#pragma once

namespace zanto {

// mi, ma, mg := the internal-fluid mass, the added mass and the marine-growth
// mass per length of element iel of type ityp (zeros for a type other than
// a beam, 15), from its hydrodynamic column twlhyd (mxhydp values), the
// water density rhowat and the per-element table `table` (mxtable values
// an element; its word 2 is the added mass an element of the old
// formulation keeps). z holds the np load points' heights relative to the
// surface, trot the element's transformation (9 values); t, timhst and
// mxthst go to the filling ratio of flooded members. Failures go to the
// message store with "*** ERROR IN LOA_1098 ***" and ierr -1.
void LOA_1098(int iel, int ityp, double t, double rhowat, const double* twlhyd, int mxhydp,
              const double* table, int mxtable, double& mi, double& ma, double& mg, const double* z,
              int np, const double* trot, const double* timhst, int mxthst, int lpu, int& ierr);

}  // namespace zanto
