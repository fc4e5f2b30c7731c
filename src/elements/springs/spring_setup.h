// Set-up of the nonlinear spring materials and elements before the first
// step: the check of the force-displacement curves, their peak points, the
// initial curve states and stiffnesses, and the length words of the type-491
// springs. Every routine returns a non-zero ierr on failure.
#pragma once

#include <cstdint>

namespace zanto {

// Checks the curves of the spring materials (types 2 and 3).
void Spring_Check(int nmat, const std::int32_t* matyp, double* tmapa, int mxmapr,
                  const std::int32_t* mexmat, int lpu, int& ierr);

// The peak force of each curve of the spring reference materials (type 3).
void P_D_Peak(int nmat, const std::int32_t* matyp, double* tmapa, int mxmapr, int lpu, int& ierr);

// The initial curve states and stiffnesses of the curve springs (types 48,
// 49 and 491) in their history words.
void SPRTY1(int nel, const std::int32_t* meltyp, const std::int32_t* melmat,
            const std::int32_t* matyp, double* elhist, double* tmapa, const std::int32_t* mpelhi,
            int mxmapr, const std::int32_t* mexmat, int lpu, int& ierr);

// The length words of every type-491 spring that is not yet initialised.
void Spr491_Ini(int nel, double* elhist, const std::int32_t* mpelhi, const std::int32_t* mnpc,
                const std::int32_t* mpmnpc, const double* tcoord, const std::int32_t* meltyp,
                const std::int32_t* melmod, int iupaxspr, int lpu, int& ierr);

}  // namespace zanto
