// The square coupling blocks of the springs at the joints.
#pragma once

#include <cstdint>

#include "platform/units.h"

namespace zanto {

// For joint j (1..NJOINT) with node MJNTDA(j), c(j) is the number of type-491
// springs connected to that node (through MNELNP, MELNP with MXELNP words a
// row, MELTYP; a spring that lists the node twice counts twice).
// MPDIV(j+1) = MPDIV(j) + c(j) and MPJIM(j+1) = MPJIM(j) + c(j)^2, both from
// 1; the c(j) x c(j) block of joint j is TJIM from MPJIM(j) on. The
// MPJIM(NJOINT+1) - 1 values (none when that is below 1) are read from one
// sequential unformatted record of 8-byte reals on unit 43 (kUnitJointCoupling,
// rewound first), where the control-parameter reader put the values of the
// JIM records. When the unit is not open (JIM records without values) every
// block is the identity: each spring is weakened by its own measure alone.
// TJIM holds 100 values a joint: when the blocks need more, or the unit
// gives fewer values (or no record), "*** ERROR IN JIMPTR ***"
// and the counts are printed on lpu and ierr is set to -1; TJIM is then
// unchanged.
void JIMPTR(int njoint, const std::int32_t* mjntda, std::int32_t* mpjim, double* tjim,
            std::int32_t* mpdiv, int mxelnp, const std::int32_t* mnelnp,
            const std::int32_t* melnp, const std::int32_t* meltyp, int lpu, int& ierr);

}  // namespace zanto
