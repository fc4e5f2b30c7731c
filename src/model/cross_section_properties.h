// Section property records of beam cross sections, computed from the
// section's input dimensions (one row of TCRGEO) into one row of the section
// property record (TGEPA layout: 1 area, 2 torsion constant, 3 and 4 the
// second moments about y and z, 5 and 6 the plastic moduli, 7 and 8 the
// shear areas, further positions per kind).
#pragma once

namespace zanto {

// I-profile. W (input, at least 14 values): 1 H height, 2 TY web thickness,
// 3 BT top flange width, 4 TT top flange thickness, 5 BB bottom flange width,
// 6 TB bottom flange thickness, 7 SFY, 8 SFZ shear factors (below 0.01 taken
// as 1), 9 not used, 10 BFY, 11 BFZ (0 taken as 0.5; BFZ below -0.99 gives
// the web shear factor of WEBSHR), 12 H2, 13 BT2, 14 BB2 (end-2 values,
// averaged with the end-1 values when given; they mark the section as a
// cone). A non-positive BB or TB means the bottom flange equals the top one.
// SEC (out, 20 values): positions 1-8 as above; 9 and 12 the web area,
// 10 2(BB + BT + H - TY) with H as given in W(1), 11 the web height,
// 13 the top flange area, 14 the plastic neutral axis term, 15 -1 for an
// unsymmetric section (otherwise untouched), 16 BFY, 17 BFZ, 20 the cone
// flag; 18 and 19 untouched. An impossible geometry prints its values on
// LPU and gives IERR -1 (SEC untouched); IERR is 0 otherwise.
void ICROSS(const double* w, double* sec, int lpu, int& ierr);

// Web shear factor of a web of height HW and thickness TY for Young's
// modulus E and yield stress FY: 0.6 sqrt(3) Cv, at most 1, with the web
// shear buckling coefficient Cv of the web slenderness HW / TY.
double WEBSHR(double hw, double ty, double e, double fy);

}  // namespace zanto
