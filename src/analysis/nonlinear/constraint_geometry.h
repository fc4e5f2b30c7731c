// Geometry-dependent data of the corotated shell nodes and of the
// constraint equations, set up from the current coordinates.
#pragma once

#include <cstdint>

namespace zanto {

// Adds the nodal rotation data of the corotated elements (nshell of them).
// ierr: set to 0 on entry, negative on failure.
void ADDROT(int nshell, int nel, int nrot, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
            const std::int32_t* mnenod, const std::int32_t* mchelm, const std::int32_t* mnt,
            const double* tcoord, double* trot, int iprint, int lpu, int& ierr);

// Fills the coefficients TTCC of the constraint equations from the current
// coordinates, eccentricities and element transformations. ierr: set to 0
// on entry, negative on failure.
void LIDPFC(const std::int32_t* mpmceq, const std::int32_t* mtceq, const std::int32_t* nboun,
            const std::int32_t* melecc, const std::int32_t* mnpc, const double* tcoord,
            const double* ecc, const double* relpa, const double* trot, double* ttcc,
            const std::int32_t* mexecc, const std::int32_t* mpmnpc, int& ierr);

}  // namespace zanto
