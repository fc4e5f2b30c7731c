// Cross-section interaction formulas of the classic beam: the plastic
// interaction function F of a section at a normalised force point s
// (N, Vy, Vz, Mx, My, Mz), 0 on the surface and negative inside, and its
// gradient G with respect to the six section forces.
//
// Common arguments: LPU print unit; IFLAG request flag (-1 nothing is
// computed and F, G are left as they are, 0 F only, 1 F and G); S the six
// normalised forces; SEC the section record (20 reals, 1-based slots: 1 area,
// 5 and 6 plastic moduli about y and z, 7 and 8 shear areas, 9 torsional
// plastic modulus, further slots by section kind); RELPA the element
// parameter record (slot 6 the yield stress fy, slot 17 the position p of the
// section extension block). The formulas divide by the capacities they use;
// their caller makes sure those are set.
#pragma once

#include <cstdint>
#include <string_view>

namespace zanto {

// Hoop ratio q of the internal pressure recorded in the element's extension
// block of a pipe (0 when there is none).
double pipe_hoop_ratio(const double* sec, const double* relpa);

// Pipe (circular hollow section), with internal pressure from the extension
// block (p+1 formula 0/1/2, p+4 pressure, p+7 yield stress, negative: fy).
// G is computed for every request flag other than 0 and -1.
void PLCAP1(int lpu, int iflag, const double* s, const double* sec, const double* relpa, double& f,
            double* g);

// I-profile with equal flanges (slots 16 and 17 shear factors).
void PLCAP2(int lpu, int iflag, const double* s, const double* sec, const double* relpa, double& f,
            double* g);

// I-profile with unequal flanges: N, Vz and My only (slot 11 web depth h,
// 12 web area, 13 area of flange 2, 14 reference-axis distance from flange 1).
void PLCAP3(int lpu, int iflag, const double* s, const double* sec, const double* relpa, double& f,
            double* g);

// Box section.
void PLCAP4(int lpu, int iflag, const double* s, const double* sec, const double* relpa, double& f,
            double* g);

// Box with the residual properties of a locally buckled section, taken from
// the residual record R (R(1) buckling code, R(5) area, R(7) plastic
// modulus). IEND and ILOC are accepted and not used.
void PLCAP5(int lpu, int iflag, const double* s, const double* sec, const double* relpa,
            const double* r, int iend, int iloc, double& f, double* g);

// The box interaction function of the six ratios X (n, vy, vz, t, my, mz)
// with the axial exponent B.
double BOXGAM(const double* x, double b);

// L-section (angle): evaluates SECL when IGTYP is 5, nothing otherwise.
void PLCAPS(int igtyp, int iflag, const double* s, const double* sec, const double* relpa,
            double& f, double* g, int lpu);

// L-section interaction in the principal axes (slot 12 the angle of the
// principal axes, radians); G is turned back to the element axes.
void SECL(int lpu, int iflag, const double* s, const double* sec, const double* relpa, double& f,
          double* g);

// L-section interaction function of the ratios R (uses R(1), R(5), R(6)).
// IERR is always set to 0.
double GAML(const double* r, int& ierr);

// Derivative of GAML with respect to the force named NAME ("Fx", "Fy", "Fz",
// "Mx", "My", "Mz") by a one-sided difference of the ratios R, divided by the
// capacity P of that component. Any other name: IERR -1 and 0 returned.
double LDGAM(std::string_view name, const double* r, const double* p, int lpu, int& ierr);

// Temperature-dependent I-section: nothing for IFLAG -1 or a geometry type
// other than 2; otherwise TPLCIR. SECVALS are the section values kept in the
// element record from slot p+2. IERR is set to 0.
void TPLSEC(int iflag, int igtyp, const double* s, int kp, const double* secvals,
            const double* relpa, double& f, double* g, int kt, int lpu, int& ierr);

// PLCAP3 with SECVALS when KT is 1; no evaluation otherwise.
void TPLCIR(int iflag, const double* s, const double* secvals, const double* relpa, double& f,
            double* g, int kt, int lpu, int& ierr);

// External-pressure factors: WORK := the 20 values of SEC, with the area
// (slot 1) and the plastic moduli (slots 5, 6) reduced for the external
// pressure of element-record slots 15 and 16. ILOC 0: the mean pressure of
// the element; otherwise the pressure of end IEND. Warnings name element IEL.
void EXTPR3(int iloc, int iend, const double* sec, double* work, const double* relpa, int lpu,
            int iel, int& ierr);

// V (12) := T1 V per triple of components 1-6 when ISW1 > 0 and T2 V per
// triple of components 7-12 when ISW2 > 0 (T1, T2 3 x 3, column by column).
void RCTTRA(int isw1, int isw2, double* v, const double* t1, const double* t2, int& ierr);

}  // namespace zanto
