// Automatic fixing of degrees of freedom that no connected element
// stiffens.
#pragma once

#include <cstdint>

namespace zanto {

// For each node with connected elements (MNELNP, MELNP with mxelnp words per
// node): among the connected elements of a stiffness type, a = those not
// passive (MELPAS not 1), b = the active beams of formulation 3, 4 or 5,
// c = the active elements of type 120. a = 0: all six codes fixed when every
// connected element is of type 132 to 134. a > 0: the three rotations fixed
// when a = b, all six when a = c. Fixed codes are set to 1 in NBOUN.
void FIXDOF(int nnp, const std::int32_t* mnelnp, std::int32_t* nboun, const std::int32_t* meltyp,
            int mxelnp, const std::int32_t* melnp, const std::int32_t* melmod,
            const std::int32_t* melpas);

}  // namespace zanto
