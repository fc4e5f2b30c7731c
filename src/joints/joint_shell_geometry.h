// Geometry services of the shell-modelled tubular joints that the
// joint-shell expansion calls: the topology of one joint, its local axes,
// and the coordinates of its generated nodes. Not available in this build:
// each reports "<NAME> is not available in this build" and fails with
// status -1.
#pragma once

#include <cstdint>

namespace zanto {

// nbrace, ncurve := the braces and brace groups of joint `is`; braces :=
// its (brace element, far end node) pairs.
void CSHTOP(int is, int nshell, int& nbrace, int& ncurve, const std::int32_t* mnpc,
            const std::int32_t* mpmnpc, const std::int32_t* mshebr, const std::int32_t* mchelm,
            std::int32_t* braces, int trace, int mxbrace, int lpu, int& ierr);

// The joint's local axes from its chord and brace directions; generated
// node coordinates and brace data into the two work arrays. A negative chord
// diameter in SHEDAT is first taken from chord element 1's geometry.
void COOSHE(int is, int nshell, int nbrace, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
            const std::int32_t* mchelm, const std::int32_t* braces, const std::int32_t* melecc,
            const double* ecc, const std::int32_t* melgeo, const double* tcrgeo,
            const double* tcoord, int necc, int mxnpel, int nel, int nnp, int mxgepr, int nge,
            double* coords, double* brace_data, double* shedat, const std::int32_t* mexecc,
            double inclination_limit, int trace, int lpu, int& ierr);

// Copies the joint's ncurve generated node coordinates into TCOORD from the
// node counter on and advances it.
void ADDCOO(int& node_counter, int nnp, int ncurve, const double* coords, double* tcoord,
            int trace, int lpu, int& ierr);

}  // namespace zanto
