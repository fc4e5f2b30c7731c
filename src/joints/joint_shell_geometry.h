// Geometry services of the shell-modelled tubular joints that the
// joint-shell expansion and the beam-joint expansion call: the topology of
// one joint, its local axes, and the coordinates of its generated nodes.
// MCHELM (nshell x 3: joint node, chord-1, chord-2), SHEDAT (nshell x 2:
// chord diameter and wall thickness) and MSHEBR (nshell x mxbrace x 10: per
// brace group its brace count, then its braces) are stored column after
// column.
#pragma once

#include <cstdint>

namespace zanto {

// nbrace, ncurve := the braces and brace groups of joint `is` (groups up to
// the first empty one); braces := its (brace element, far end node) pairs.
// A brace without the joint node: "BRACE-ELEMENT NOT CONNECTED TO ACTUAL
// CHORD-NODE  " with the chord node and the brace ends, ierr -1.
void CSHTOP(int is, int nshell, int& nbrace, int& ncurve, const std::int32_t* mnpc,
            const std::int32_t* mpmnpc, const std::int32_t* mshebr, const std::int32_t* mchelm,
            std::int32_t* braces, int trace, int mxbrace, int lpu, int& ierr);

// Reals per brace in the brace data of COOSHE: word 1 the brace angle (the
// angle of the brace direction to chord-1 less a right angle), words 2-4
// the generated node's offset from the chord node in the joint's axes
// (those of the first brace): (x, 0, R) for the first brace.
inline constexpr int kShellGeoBraceWords = 16;

// Per brace, axes with origin at the joint end of chord-1, x along chord-1,
// the x-z plane through the brace's far end; the generated node (global,
// into coords, three per brace) lies where the brace axis meets the
// cylinder of radius R = SHEDAT(is, 1) / 2, at local (x, 0, R), x = 0 for a
// brace perpendicular to the chord; its brace data give that node in the
// first brace's axes. A negative chord diameter in SHEDAT is
// first taken from chord-1's geometry (values 2 and 3). A brace whose slope
// |dz/dx| is below inclination_limit fails with "The angle of inclination
// of actual brace is too small", ierr -1.
void COOSHE(int is, int nshell, int nbrace, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
            const std::int32_t* mchelm, const std::int32_t* braces, const std::int32_t* melecc,
            const double* ecc, const std::int32_t* melgeo, const double* tcrgeo,
            const double* tcoord, int necc, int mxnpel, int nel, int nnp, int mxgepr, int nge,
            double* coords, double* brace_data, double* shedat, const std::int32_t* mexecc,
            double inclination_limit, int trace, int lpu, int& ierr);

// Copies the joint's ncurve generated node coordinates into TCOORD after
// node node_counter and advances it; beyond nnp fails, ierr -1.
void ADDCOO(int& node_counter, int nnp, int ncurve, const double* coords, double* tcoord,
            int trace, int lpu, int& ierr);

}  // namespace zanto
