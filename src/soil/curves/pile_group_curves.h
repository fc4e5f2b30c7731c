// Pile-group modification of the stored version-0 soil curves: every force
// scaled by a load-transfer factor not above 1, every displacement by a
// displacement factor not below 1, both from the group factor models of the
// soil.
#pragma once

#include <string_view>

namespace zanto {

// Scales the stored curve (NPTS (force, displacement) pairs in CURVE) of one
// layer by the group factors of the group record GROUP (20 words). PAR is
// the soil-material buffer of the layer, the other arguments those of the
// curve's generation. IERR is decreased by 1 on failure (with "*** ERROR IN
// API_PilGrp ***" on LPU); the curve is then unchanged.
void API_PilGrp(int SOILTYP, int LOADTYP, double* PAR, std::string_view LABEL, double DEPTH,
                double DIAM, double GAMAV, double ZW, int& NPTS, double* CURVE, int LPU,
                int& IERR, double THICK, const double* GROUP);

// The key values K(1..3) of the layer's group curve of kind LABEL, built
// into the scratch curve NPTS, CURVE. IERR is decreased by 1 on an illegal
// soil or load type and set to 1 by a failing generator.
void API_SoilGrp(int SOILTYP, int LOADTYP, double* PAR, std::string_view LABEL, double DEPTH,
                 double DIAM, double GAMAV, double ZW, int& NPTS, double* CURVE, int LPU,
                 int& IERR, double THICK, double* K);

}  // namespace zanto
