// Set-up of the nonlinear spring materials and elements before the first
// step: the check of the force-displacement curves, their peak points, the
// initial curve states and stiffnesses, and the length words of the type-491
// springs. Every routine returns a non-zero ierr on failure.
#pragma once

#include <cstdint>

namespace zanto {

// Checks the curves (type 2): displacements strictly increasing.
void Spring_Check(int nmat, const std::int32_t* matyp, double* tmapa, int mxmapr,
                  const std::int32_t* mexmat, int lpu, int& ierr);

// The peak force of each curve of the spring reference materials (type 3)
// in their words 11-16.
void P_D_Peak(int nmat, const std::int32_t* matyp, double* tmapa, int mxmapr, int lpu, int& ierr);

// The initial curve states of every element with a spring material (type 3)
// in its history words, and the initial stiffness of each curve degree of
// freedom in words 21-26 of the material.
void SPRTY1(int nel, const std::int32_t* meltyp, const std::int32_t* melmat,
            const std::int32_t* matyp, double* elhist, double* tmapa, const std::int32_t* mpelhi,
            int mxmapr, const std::int32_t* mexmat, int lpu, int& ierr);

// Words 25-27 of one type-491 spring's history record hist (nhist words):
// the switch iupaxspr and twice the distance between its two nodes.
void Spr491_Len(int iel, double* hist, int nhist, const std::int32_t* mnpc,
                const std::int32_t* mpmnpc, const double* tcoord, int iupaxspr, int lpu, int& ierr);

// The length words of every type-491 spring of the classic route.
void Spr491_Ini(int nel, double* elhist, const std::int32_t* mpelhi, const std::int32_t* mnpc,
                const std::int32_t* mpmnpc, const double* tcoord, const std::int32_t* meltyp,
                const std::int32_t* melmod, int iupaxspr, int lpu, int& ierr);

}  // namespace zanto
