// Residual capacity of thin-walled box sections as a plastic hinge rotates
// and the walls fold. All capacities are per unit yield stress (areas and
// section moduli); callers multiply by the yield stress.
//
// Folding-wall arguments: A flange width, B web height, TT and TB the
// thicknesses of the compressed and the other flange, TW the web thickness,
// TETA the hinge rotation. Status arguments are set to -1 on failure and
// otherwise left alone.
#pragma once

namespace zanto {

// Plastic work of the bending collapse mechanism at rotation TETA, per unit
// yield stress, into W. A box with no folding room (half the smaller width
// below 1e-20) is "*** ERROR IN RSECOL: ILLEGAL GEOMETRY" on LPU.
void RSECOL(int lpu, double a, double b, double tt, double tb, double tw, double teta, double& w,
            int& ierr);

// Residual axial capacity RNCAP (and, for IM non-zero beyond the linear
// branch, its derivative DRNCAP) at rotation TETA. FAC(1..3): capacity at
// zero rotation, slope of the linear branch, rotation up to which the
// linear branch holds. |TETA| below 1e-6 is set to 0 in the caller's
// variable. ECC: an eccentricity measure of the folded section.
void RSNCAP(int lpu, double a, double b, double tt, double tb, double tw, const double* fac,
            double& teta, int im, double& rncap, double& drncap, double& ecc, int& ierr);

// The twelve-word residual-strength record RSCPAR of a box element from its
// geometry record GEO (G5, G6 plastic moduli, G10, G11 outer widths, G12,
// G13 wall thicknesses of the walls of width G11, G10) and material record
// MAT (MAT(1) modulus E, MAT(3) yield stress):
//   1-3   section modulus at zero rotation, slope of its linear decline and
//         the rotation where the decline ends, first direction (word 1 is
//         -1.0 when the box leaves no folding room)
//   4-6   the same, second direction
//   7-9   effective area, slope of the axial decline, its rotation (first)
//   10-12 the same, second direction
void RSCINI(int lpu, const double* geo, const double* mat, double* rscpar, int& ierr);

}  // namespace zanto
