// Chord-stress factors of the design codes: for one Y, X or K share of a
// brace, the factors by which the stresses in the chord at the joint reduce
// the axial (qfax, both axial capacities), in-plane (qfip) and out-of-plane
// (qfop) bending capacities. Every factor is at least 0.25.
//
// Chord forces at the joint node: n1, mi1, mo1 from the first chord member,
// n2, mi2, mo2 from the second; nb is the brace axial force (tension
// positive). JNTAPIQF and JNTMSLQF work on stresses (axial force / a, moments
// / w, against the reference s); the others on utilisations (force / pc,
// moment / mp). g, dp, theta and thetap are not used by any of them.
//
// The validity ranges of the codes are not checked. A type other than Y, X
// and K prints a message on lpu and writes no output; ierr is not set.
#pragma once

#include <string_view>

namespace zanto {

// Older API rule: 1 - lambda gamma (sa^2 + si^2 + so^2) / s.
void JNTAPIQF(std::string_view type, double s, double D, double g, double T, double d, double dp,
              double theta, double thetap, double n1, double mi1, double mo1, double a, double w,
              double n2, double mi2, double mo2, double nb, double& qfax, double& qfip,
              double& qfop, int lpu, int& ierr);

// MSL: 1 - lambda (weighted squared stresses) / s.
void JNTMSLQF(std::string_view type, double s, double D, double g, double d, double dp,
              double theta, double thetap, double n1, double mi1, double mo1, double a, double w,
              double n2, double mi2, double mo2, double nb, double& qfax, double& qfip,
              double& qfop, int lpu, int& ierr);

// NORSOK rev. 2 and ISO 19902 (2007): 1 - lambda (weighted squared
// utilisations), at most 1; ISO ignores chord tension in K joints.
void JNTNORQF(std::string_view type, double D, double g, double d, double dp, double theta,
              double thetap, double n1, double mi1, double mo1, double pc, double mp, double n2,
              double mi2, double mo2, double nb, double& qfax, double& qfip, double& qfop, int lpu,
              int& ierr);
void JNTISOQF(std::string_view type, double D, double g, double d, double dp, double theta,
              double thetap, double n1, double mi1, double mo1, double pc, double mp, double n2,
              double mi2, double mo2, double nb, double& qfax, double& qfip, double& qfop, int lpu,
              int& ierr);

// API RP2A-WSD form 1 + C1 qa - C2 qm - C3 A^2, at most 1: WSD 21st edition,
// and NORSOK rev. 3, ISO 19902 (2020) and NORSOK (2021), which treat X joints
// with the brace in tension with their own coefficients.
void JNTWSDQF(std::string_view type, double D, double g, double d, double dp, double theta,
              double thetap, double n1, double mi1, double mo1, double pc, double mp, double n2,
              double mi2, double mo2, double nb, double& qfax, double& qfip, double& qfop, int lpu,
              int& ierr);
void JNTNR3QF(std::string_view type, double D, double g, double d, double dp, double theta,
              double thetap, double n1, double mi1, double mo1, double pc, double mp, double n2,
              double mi2, double mo2, double nb, double& qfax, double& qfip, double& qfop, int lpu,
              int& ierr);
void JNTIS2QF(std::string_view type, double D, double g, double d, double dp, double theta,
              double thetap, double n1, double mi1, double mo1, double pc, double mp, double n2,
              double mi2, double mo2, double nb, double& qfax, double& qfip, double& qfop, int lpu,
              int& ierr);
void JNTNR4QF(std::string_view type, double D, double g, double d, double dp, double theta,
              double thetap, double n1, double mi1, double mo1, double pc, double mp, double n2,
              double mi2, double mo2, double nb, double& qfax, double& qfip, double& qfop, int lpu,
              int& ierr);

}  // namespace zanto
