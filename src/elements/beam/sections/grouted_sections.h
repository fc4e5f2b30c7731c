// Section-capacity data of the classic beam kept in each element's RELPA
// record, and the grouted (grout-filled) tube section: its set-up of
// equivalent properties and interaction-curve points, and the evaluation of
// its yield function and gradient during the analysis.
//
// Element record (MXELRE reals per element, words from 1): word 17 holds the
// position p = 20 of the section extension block; the words written here:
//   every element          17 = 20
//   no geometry            20 = 0
//   I-profile              20 = ITPCAP; when ITPCAP > 0: 21 = NXRELP and
//                          22 .. 21+MXGEPR = the geometry's section record
//   tube, IPRSSW > 0       20 = 0, 21 = IPRSSW, 22 = 5, 23 = 0, 24 = 0,
//                          25 = outer diameter, 26 = wall thickness, 27 = -1
//   grouted tube           20 = 0, 21 = 0, 22 = 1 (grout flag), 23 = 30,
//                          24-33 = the grout material's words 1-10,
//                          4 = modulus and 6 = yield stress of the element
//                          material, 34-51 = the set-up results
//   listed in BOIMPDAT     20 = 0, 21 = 0, 22 = 0, 23 = 1, 24 = BOIMPDAT(3)
//
// Grout block GRD (GRD(k) = record word 22 + k): 1 block size (>= 30),
// 2 grout modulus Eg, 3 compressive strength fc, 4 unused, 5 tension
// augmentation factor ft, 6 compression reduction fcr, 7 moment reduction
// fmr, 8 bending stiffness reduction fb, 9 shear capacity factor fs, 10-11
// unused; results: 12 equivalent area, 13 section constant G2, 14-15
// equivalent inertias, 16 Mmax, 17 Mred, 18-19 shear areas, 20 torsion
// capacity Tp, 21 compression capacity Nc, 22 tension capacity Nt, 23 balance
// force Nb, 24 switch force N0, 25-26 shear capacities, 27-28 exponents e1,
// e2, 29 state (1 set up, 2 after the first evaluation).
//
// Tube section record G (MXGEPR reals): G1 steel area, G2 section constant,
// G3, G4 inertias, G5 plastic modulus, G7, G8 shear areas, G9 plastic torsion
// modulus, G10 mean diameter, G11 wall thickness.
#pragma once

#include <cstdint>

namespace zanto {

// Fills the section-capacity words of the RELPA records of NEL elements (see
// above) and sets up every grouted tube through SecGrout. A grout entry on an
// element that is not a tube is cleared in MELGROUT. A grouted tube whose
// set-up fails is left as an ungrouted tube: its grout flag and its MELGROUT
// entry are cleared (and the internal-pressure words written when IPRSSW > 0),
// so that no later routine reads its incomplete grout data. BOIMPDAT may be
// null; its element numbers outside 1..NEL are ignored. Set-up messages go
// to the terminal.
void GRTINI(int itpcap, int nxrelp, int mxelre, int mxgepr, int nel, const std::int32_t* melgeo,
            double* relpa, const double* tgepa, std::int32_t* melgrout, int mxmapr,
            const double* tmapa, const std::int32_t* melmat, int iprssw, const std::int32_t* mgetyp,
            const double* boimpdat);

// Grouted tube section. ISETUP = 1: set-up of the block GRD for the section
// record G and the element record REC (REC(4) modulus, REC(6) yield stress);
// on success GRD(12..29) are written, on failure nothing of them. Otherwise
// the evaluation at the section forces S = (N, Qy, Qz, Mx, My, Mz): IOPT -1
// does nothing, 0 writes F, any other value F and the gradient DF. The first
// evaluation of a set-up block scales REC(2) and REC(3) by the grouted
// inertias once. An evaluation of a block that is not set up fails.
// Every failure writes its message on MSGUNIT and lowers NERR by one;
// warnings are written without failing.
void SecGrout(int iopt, const double* s, const double* g, double* rec, double& f, double* df,
              double* grd, int isetup, int msgunit, int& nerr);

// The plastic axial forces of a grouted tube (both positive): its
// compression capacity |Nc| and tension capacity Nt from the set-up grout
// block of its element record REC (MXELRE words). False, and both left as
// they are, when the record holds no set-up block.
bool grouted_axial_capacities(const double* rec, int mxelre, double& compression,
                              double& tension);

// Angle (radians) of the plastic neutral axis of the grouted tube in pure
// bending, for the grout force Ng and the steel force Ns, by bisection on
// [0, pi/2]. After 50 steps without convergence: " *** Error in FiGrout " on
// the terminal, IERR -1 and the upper bound returned. UNIT is not used.
double FiGrout(double ng, double ns, int unit, int& ierr);

}  // namespace zanto
