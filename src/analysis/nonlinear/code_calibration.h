// Calibration of the plastic capacity of tubular beams to a design code:
// after every converged step the capacity factor of each beam with an
// active calibration record (word 5 of its real record T_AUXELM) relaxes
// towards the factor of the member's stresses and of a pancake buckling
// check at its ends.
#pragma once

#include <cstdint>

#include "joints/member_code_checks.h"

namespace zanto {

// The calibration update of element iel (see the header comment). Records
// of mxauxelm words per element in M_AUXELM (integers) and T_AUXELM
// (reals); nev and mevent the event count and list. A material that is not
// of type 1, and a failure of the stress, pancake or event routines, store
// "*** ERROR IN CodCalb01 ***" through the message store and set ierr = -1.
void CodCalb01(int iel, int nel, const std::int32_t* meltyp, int mxauxelm,
               std::int32_t* m_auxelm, double* t_auxelm, const std::int32_t* mpevec,
               const double* tfle, const std::int32_t* mmfail, const std::int32_t* melgeo,
               const std::int32_t* melmat, const std::int32_t* mpxtra, const double* rextra,
               int mxelrx, const std::int32_t* mgetyp, const double* tcrgeo, int mxgepr,
               const std::int32_t* matyp, const double* tmapa, int mxmapr,
               const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* tcoord,
               int& nev, std::int32_t* mevent, const std::int32_t* melex, const double* tgepa,
               int lpu, int& ierr);

// The ISO 19902 calibration factor of a tube of diameter d and wall t under
// axial stress sa and bending stress sb; mat1 and mat3 are not read. It
// cannot fail.
double CodCalb_Fac(double sa, double sb, double mat1, double mat3, double d, double t, int lpu,
                   int& ierr);

// The code-check services the calibration calls, each entry the program's
// routine; a test replaces entries to steer them and puts the real routines
// back with reset_calibration_services().
struct CalibrationServices {
  decltype(&::zanto::CodStress) CodStress = &::zanto::CodStress;
  decltype(&::zanto::ISO_Buck00) ISO_Buck00 = &::zanto::ISO_Buck00;
};
CalibrationServices& calibration_services();
void reset_calibration_services();

}  // namespace zanto
