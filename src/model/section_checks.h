// Checks of the cross-section parameters (TCRGEO of one geometry) before the
// analysis: tubes (type 1), I-profiles (2), boxes (3) and general beams (4).
// A check gives a 40-character result text for the caller's geometry report
// and a status.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zanto {

// flag(g) = 0 for every geometry an element uses (melgeo(e) != 0), 1 for the
// others; nused the number used. nel 0: nothing is done.
void GEOUSE(const std::int32_t* melgeo, int nel, int nge, std::int32_t* flag, int& nused);

// Checks one geometry of type itype: text "OK  :)" unless a check fails;
// types other than 1 to 4 are not tested. A failure writes "*** ERROR IN
// GeoCheck ***" after an empty line and lowers ierr by 1.
void GeoCheck(const double* params, int itype, std::string& text, int opt, int lpu, int& ierr);

// The first tested value below 1e-20 is reported with its name, all six
// values are printed, text names it and iflag = -1; otherwise nothing.
void Check_Pipe(const double* params, std::string& text, int lpu, int& iflag);
void Check_I(const double* params, std::string& text, int lpu, int& iflag);
void Check_Box(const double* params, std::string& text, int lpu, int& iflag);

// General beam: a property below 1e-10 is accepted when no property other
// than the area is below 1e-10 times the area; otherwise text names the
// failing ratio and iflag = -1. opt 1 selects the second record layout.
void Check_Gen(const double* params, std::string& text, int opt, int lpu, int& iflag);

// What is wrong with the outer diameter d and the wall thickness t of a
// tube, each parameter named with its value: a diameter or thickness that is
// not positive (not above 1e-30), a thickness not below half the diameter.
// Empty for a sound tube.
std::vector<std::string> tube_parameter_faults(double d, double t);

// Prints a general beam's nine properties (type 4 only).
void GeoPrint(const double* params, int itype, int opt, int lpu, int& ierr);
void PRIGBM(const double* params, int opt, int lpu);

}  // namespace zanto
