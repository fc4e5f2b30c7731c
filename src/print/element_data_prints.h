// Sections of the input print about data attached to single elements: the
// external-pressure ratio, the dynamic impact of each load case, the flow
// coefficients over a fixed set of flow angles, and the element damping.
#pragma once

#include <cstdint>

namespace zanto {

// The mean of RELPA values 15 and 16 of every element under external
// pressure (MELPRS not 0), in MELSO order. The status is not set.
void PRIEPR(int nel, const std::int32_t* melprs, const std::int32_t* melex,
            const std::int32_t* melso, int mxelre, const double* relpa, int lpu, int& ierr);

// The impact of every load case whose TIMPCT record (7 reals, record c + 1
// for load case c) names a node. ierr = -1 and "*** ERROR IN PRIDSH ***"
// for a spring impact at a node whose one element is not a nonlinear
// spring, or for an impact node outside the model. mnpc, mpmnpc and melex
// are not used.
void PRIDSH(int nldcs, const double* timpct, const std::int32_t* mnpc,
            const std::int32_t* mpmnpc, const std::int32_t* melex, const std::int32_t* mnpex,
            const std::int32_t* meltyp, const std::int32_t* moptnp, const std::int32_t* mnelnp,
            const std::int32_t* melnp, int mxelnp, int nnp, const std::int32_t* melmat,
            const std::int32_t* mexmat, int lpu, int& ierr);

// The flow coefficients of the elements with coefficient curves at 51 flow
// angles. An angle whose curves cannot be evaluated prints asterisks; the
// print goes on and the status is not set.
void Pri_ElmCoeff(int nel, const std::int32_t* melex, const std::int32_t* melso,
                  const double* elmcoeff, int mxcoefpr, int lpu, int& ierr);

// The damped degrees of freedom of the elements with element damping.
// ierr = -1 (no message) at a damping type without a label.
void Pri_ElmDamp(int nel, const std::int32_t* melex, const std::int32_t* melso, int mxsprdmp,
                 const double* sprdmp, int lpu, int& ierr);

}  // namespace zanto
