// Conversions shared by the spring models and the beam interface: the local
// spring tangent to the element stiffness in global axes, the node-system
// transformation of an element matrix, and the relative displacement.
#pragma once

#include <cstdint>
#include <string_view>

namespace zanto {

// Element stiffness in global axes into s from the 6 x 6 local tangent kloc
// ("**Calculate..." instructions: the kept matrix eskel is formed first) or
// from the kept matrix eskel (recall).
void SpringU1(std::string_view instr, int instr_len, int iel, const double* kloc, double* eskel,
              double* s, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
              const std::int32_t* melecc, const double* ecc, const double* trot,
              const std::int32_t* mnt, int lpu, int& ierr);

// For each node of element iel whose MNT entry t is above 0, turns the node's
// translational and rotational rows and columns of the (6n x 6n) matrix s
// into the node's axes (3 x 3 matrix number t of TROT).
void TGSMAT(int iel, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
            const std::int32_t* mnt, const double* trot, double* s, int lpu, int& ierr);

// d := node 2 minus node 1 of the 12 displacement values (two nodes), or the
// node's own six values (one node); other counts leave d unchanged.
void Spring_RelDisp(const double* row, int nenod, double* d);

}  // namespace zanto
