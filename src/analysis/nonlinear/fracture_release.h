// The end-of-step handling of fractured elements: their new marks become
// permanent and their forces leave the structure, zeroed in place or
// released as a load step of their own (load case 99999).
#pragma once

#include <cstdint>

namespace zanto {

// After a step with new fractures (NEWFRA > 0): hands them to the damage
// model ("iFracSW" 2 or more), or stops (ship impact running, or more than
// "MxFraRep" repeated fractures), or builds the release vector, inserts the
// release step (FRACON, static runs) and takes the fractured elements' forces
// out of the structure.
//   stop_flag   out: 1 ends the analysis with the fracture-failure banner
//   ierr        out: 0, positive on failure
void Frac_StepUpd(std::int32_t* iwa, double* rwa, int& stop_flag, int& ierr);

// True when the run takes fractured elements out of the structure at the end
// of their step (fracture criteria, temperature fracture criteria or coating
// fracture given): only then does a fracture mark lead to a release. mstru:
// the named-parameter store; ierr: negative when "IPFPFRAC" cannot be read.
bool fractures_released(const std::int32_t* mstru, int lpu, int& ierr);

// Every element marked in this step (mfract negative) gets the mark in
// mfract2 (its location) and mfract 0.
void Frac_ToDamage(int nel, int ifracsw, const std::int32_t* meltyp, std::int32_t* mfract,
                   std::int32_t* mfract2, int lpu, int& ierr);

// Releases a fractured 2-node element's forces: its 12 local end forces f
// turned to global axes (rotation t, 3x3; eccentricity matrices of ecc for
// non-zero numbers iecc) are added into the release vector rv (6 per node)
// at nodes n1 and n2 and subtracted from reac there; f is zeroed unless
// both itmode and ifracsw are non-zero.
void Frac_RelForce(double* rv, int n1, int n2, double* f, const double* t, int iecc1, int iecc2,
                   const double* ecc, int nnp, int nldcs, double* reac, int itmode, int ifracsw,
                   int lpu, int& ierr);

}  // namespace zanto
