// Hinge-section services of the classic beam element: the hardening terms
// of an active plastic hinge, the first-iteration force corrections when the
// yield stress or the temperature changes within a step, the softening terms
// of locally buckled box sections and of dented pipes, and the detection of
// local buckling at the ends of a box member after a converged step.
//
// Force vectors: N, Vy, Vz, Mx, My, Mz per section. Where a routine serves
// both end sections it receives the element's 12 end forces, section 1 in
// F(1..6) and section 2 in F(7..12).
//
// Element parameter record REL: REL(1) length L, REL(4) Young's modulus E,
// REL(6) current yield stress fy, REL(7) change of fy in this step.
// Section record SEC (20 reals): SEC(1) area A, SEC(2) torsion constant,
// SEC(3) and SEC(4) second moments about y and z, SEC(5) and SEC(6) plastic
// moduli; for boxes SEC(10), SEC(11) the two plate widths and SEC(12),
// SEC(13) the thicknesses of the plates of width SEC(11) and SEC(10).
// Residual section record R (9 reals): R(1) local buckling axis code (0
// none, +-1 about y, +-2 about z), R(5) residual area, R(6) its rate, R(7)
// residual plastic modulus, R(8) its rate; for dented pipes R(6) and R(8)
// are the two softening coefficients of the dented-tube model.
//
// Mode: 1 section 1 only, 2 section 2 only, 3 both.
// Geometry types: 1 pipe, 2 I-section, 3 box.
#pragma once

#include <cstdint>

namespace zanto {

// Hardening terms of hinge section ISEC (1 or 2): writes H(6(s-1)+1..6s) =
// (c1 k1, 0, 0, c4 k4, c5 k5, c6 k6) from the elastic terms of the element
// and the distance factors c_i = a_i (1 + b_i DCUR / (DINIT - DCUR)), with
// HPAR = (a1, b1, ..., a6, b6); c_i = 1e20 when DINIT - DCUR < 1e-15.
// Errors (zero length, moment capacities below 1e-15, a section number
// other than 1 or 2) are reported on the run's print unit; IERR -1.
void EL01SH(const double* f, const double* rel, const double* sec, const double* hpar,
            double dcur, double dinit, int isec, double* h, int& ierr);

// First-iteration correction of a damaged element (IDAM non-zero): with
// q = REL(7) / REL(6), V(1..6) := (F(1..6) - BSO1) q for mode 1 or 3 and
// V(7..12) := (F(7..12) - BSO2) q for mode 2 or 3. An element whose yield
// stress REL(6) is zero gets no correction (V untouched).
void EL01DM(int idam, int mode, const double* rel, const double* bso1, const double* bso2,
            const double* f, double* v);

// First-iteration correction for a temperature change (TEMPI: the three
// temperature increments of the step). TSEC and DTSEC are the
// temperature-dependent section values (laid out as SEC) and their changes
// in this step, read only when ITFLAG is non-zero for an I-section (type 2).
// A zero yield stress or a zero temperature-dependent section value that
// the correction would divide by is refused: message on LPU, IERR -1, V
// untouched.
void EL01TP(int mode, int igeo, const double* tempi, const double* rel, const double* tsec,
            const double* dtsec, const double* bso1, const double* bso2, const double* f,
            double* v, int itflag, int lpu, int& ierr);

// Residual-strength term of a locally buckled box section (type 3 only):
// adds n_My (h_N n_N + h_M n_My) (code +-1) or n_Mz (h_N n_N + h_M n_Mz)
// (code +-2) to A. F is the section's own six forces, GRAD its gradient.
// An illegal code or a residual capacity of zero that the term would
// divide by is reported on LPU with IERR -1 and A unchanged.
void EL01RS(int lpu, int igeo, int isec, const double* r, const double* f, const double* grad,
            double& a, int& ierr);

// Softening term of a dented pipe (type 1 only): A := A - (R(6) n_My +
// R(8) n_Mz). F is not read.
void CSCSTF(int igeo, int isec, const double* r, const double* f, const double* grad, double& a,
            int lpu, int& ierr);

// Local buckling check of a box member after a converged step.
//  ifound        out: the section found buckled in this call (1 or 2);
//                untouched when none buckles
//  icall         2: section 1 is not examined
//  code1, code2  buckling codes of the two sections (0, +-1, +-2; in/out)
//  mfc1, mfc2    not read
//  val1, val2    reset to 0 when their section buckles
//  rot1, rot2    plastic rotation of each buckled section (out)
//  dp1, dp2      plastic displacement records (slots 5, 6: rotations)
//  f1, f2        forces of the two sections (6 each)
//  sec           section record
//  fy            not read
//  emod          Young's modulus
//  fv1, fv2      interaction values of the two sections; a section is
//                examined only when its value is -0.05 or more
// A code of magnitude 3 or more, or zero box data that an examined section
// would divide by, writes the error lines on LPU, sets IERR -1 and changes
// nothing; IERR is otherwise left alone.
void RSCOL2(std::int32_t& ifound, int icall, double& code1, double& code2, std::int32_t mfc1,
            std::int32_t mfc2, double& val1, double& val2, double& rot1, double& rot2,
            const double* dp1, const double* dp2, const double* f1, const double* f2,
            const double* sec, double fy, double emod, double fv1, double fv2, int lpu,
            int& ierr);

}  // namespace zanto
