// The code-98 soil curves of the disc soil materials: hyperbolic-tangent
// lateral and skin-friction curves whose stiffness follows from a shear
// modulus and an earth-pressure factor of the friction angles and the
// over-consolidation ratio, and the API shape of the tip curve.
#pragma once

#include <string_view>

#include "soil/curves/soil_curve_tables.h"

namespace zanto {

// One stored curve of type CTYPE for a layer of soil type ISOIL (1 clay, 2
// sand) under load type ILOAD (1 static, 2 cyclic) from the soil record
// SOILREC (record word j is word j + 2 of the material's parameter column;
// 20 words are read). POINTS receives NPTS (force, displacement) pairs. An
// illegal type, or a failed curve ("*** ERROR IN API_Soil ***"), decreases
// IERR by 1.
void DISK_Soil(int ISOIL, int ILOAD, const double* SOILREC, std::string_view CTYPE, double DEPTH,
               double D, double GAMAVG, double GWT, int& NPTS, double* POINTS, int LPU, int& IERR,
               double THICK);

// The builders: one raw table (positive points in increasing displacement,
// the origin, the points negated; a tip table from the origin) from the
// dispatcher's copy rec of the record, whose limits and defaults they write
// back. IERR 0 on success, 1 on failure.
void DISK_ClAY(double* rec, const SoilLayerCurve& layer, int& NPTS, double* POINTS, int& IERR);
void DISK_Sand(double* rec, const SoilLayerCurve& layer, int& NPTS, double* POINTS, int& IERR);

// The bearing-capacity factor of the lateral resistance at depth z on a
// pile of diameter d: 4.5 down to 5 d, 9 below 8 d, and between them a
// blend of the two.
double soil_disc_np(double z, double d);

}  // namespace zanto
