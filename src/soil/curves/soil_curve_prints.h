// Prints of the soil curves: the parameter print of a version-1 API soil
// layer and the table of the curves generated from a soil characteristic.
#pragma once

#include <string_view>

namespace zanto {

// The parameter print of a version-1 layer before its lateral curve: the
// layer's situation and every word of the soil record, one labelled value a
// line. An illegal soil or load type decreases IERR by 1.
void API_Soil1Pri(int ISOIL, int ILOAD, const double* SOILREC, std::string_view CTYPE,
                  double DEPTH, double D, double GAMAVG, double GWT, double THICK, int IREESE,
                  int LPU, int& IERR);

// One line of the soil curve table: the soil type, the curve type, the
// layer's levels, depth, diameter and average unit weight, then the points of
// positive displacement of the stored curve (NPTS (force, displacement)
// pairs) with the forces in MN/m, MPa (T-Z, over the pile perimeter) or MN
// (Q-Z). ISOIL -999 writes the table's title and column header instead. An
// illegal soil or load type decreases IERR by 1 and prints no line.
void Pils20(int ISOIL, int ILOAD, std::string_view CTYPE, double D, double GAMAVG, double GWT,
            double DEPTH, double ZTOP, double ZBOT, int NPTS, const double* POINTS, int LPU,
            int& IERR);

}  // namespace zanto
