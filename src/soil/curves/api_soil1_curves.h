// The soil curves of API soil version 1: the dispatcher that names the soil
// and load type, prints the layer's parameters before its lateral curve and
// brings the builder's raw table into the stored form, and the five builders
// (soft clay, stiff clay, stiff clay after Reese and Welch, sand, silt).
#pragma once

#include <string_view>

#include "soil/curves/soil_curve_tables.h"

namespace zanto {

// One stored curve of type CTYPE for a layer of soil type ISOIL (1 soft
// clay, 2 stiff clay, 3 sand, 4 silt) under load type ILOAD (1 static, 2
// cyclic) from the soil record SOILREC (record word j is word j + 2 of the
// material's parameter column; up to 27 words are read). POINTS receives
// NPTS (force, displacement) pairs (room for 21 pairs). IREESE chooses the
// stiff-clay variant: 0 the soft-clay shape capped at 12 c, 1 Reese and
// Welch; another value is refused. An illegal soil or load type (or
// variant) decreases IERR by 1; a builder sets IERR to 0 on success and 1
// on failure (the table is then not normalised). work is the scratch of the
// equivalent-depth search (501 reals).
void API_Soil1(int ISOIL, int ILOAD, const double* SOILREC, std::string_view CTYPE, double DEPTH,
               double D, double GAMAVG, double GWT, int& NPTS, double* POINTS, int LPU, int& IERR,
               double THICK, double* work, int IREESE);

// The builders: one raw table (the positive points largest first, the
// origin, the points negated; a tip table from the origin) of the curve type
// of `layer` from the dispatcher's copy rec of the soil record, whose
// defaults they write back. IERR 0 on success, 1 on failure.
void API_Soil1Soft(double* rec, const SoilLayerCurve& layer, int& NPTS, double* POINTS, int& IERR);
void API_Soil1Stif(double* rec, const SoilLayerCurve& layer, int& NPTS, double* POINTS, int& IERR);
void API_Soil1Reese(double* rec, const SoilLayerCurve& layer, int& NPTS, double* POINTS,
                    int& IERR);
void API_Soil1Sand(double* rec, const SoilLayerCurve& layer, int& NPTS, double* POINTS, int& IERR);
void API_Soil1Silt(double* rec, const SoilLayerCurve& layer, int& NPTS, double* POINTS, int& IERR);

}  // namespace zanto
