// Soil curve generation: a soil characteristic that names API soil
// materials layer by layer becomes a characteristic of curve IDs and a set
// of stored curve materials (a lateral and a skin-friction curve per layer,
// a tip curve in the layer of a pile tip), printed as the curve table.
#pragma once

#include <cstdint>
#include <string_view>

namespace zanto {

// Converts the API-material characteristic in column I of the soil table
// SOILDA (MXSOIL words a column) into the curve-ID characteristic of column
// NSC (already counted in NSC) and the curve materials it names, appended
// to the material tables (MEXMAT, MATYP; MXMAPR words a column of TMAPA) as
// NMA grows. MPILE (20 words a pile) and TIPTAB (tip diameter, wall
// thickness and level of each pile) give the piles whose tips get tip
// curves; PILGRDAT the 20-word pile-group record of each characteristic;
// X_SOILDA (MxSoilXD words a characteristic) the API version and its option.
// IERR is set to -1 on an input error and decreased by 1 on a failed
// conversion; what was written before a failure stays.
void PILS09(int& NSC, int I, int& NMA, const std::int32_t* MPILE, int NPILE, const double* TIPTAB,
            std::int32_t* MEXMAT, std::int32_t* MATYP, int MXMAPR, double* TMAPA, int MXSOIL,
            double* SOILDA, const double* PILGRDAT, int MxSoilXD, const double* X_SOILDA, int LPU,
            int& IERR);

// One stored curve of an API soil material by the version in XDATA[0] (0:
// the 1993 curves with the pile-group modification of GROUP; 1: the
// version-1 curves with the stiff-clay variant XDATA[1]). PAR is the
// soil-material buffer, LABEL the curve kind, DEPTH the layer middle, DIAM
// and THICK the pile, GAMAV the average unit weight above, ZW the water
// table depth. IERR is decreased by 1 on failure.
void API_Soil00(int SOILTYP, int LOADTYP, double* PAR, std::string_view LABEL, double DEPTH,
                double DIAM, double GAMAV, double ZW, int& NPTS, double* CURVE, int LPU, int& IERR,
                double THICK, const double* GROUP, const double* XDATA);

// The version-0 curve: the raw curve of the 1993 generator of the soil type
// turned into its stored form (the end points of lateral and skin-friction
// curves drawn in to 0.05 of their displacement beyond their neighbours),
// then scaled by the pile-group factors when GROUP word 1 exceeds 1e-8.
void API_Soil(int SOILTYP, int LOADTYP, double* PAR, std::string_view LABEL, double DEPTH,
              double DIAM, double GAMAV, double ZW, int& NPTS, double* CURVE, int LPU, int& IERR,
              double THICK, const double* GROUP);

}  // namespace zanto
