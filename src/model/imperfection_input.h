// Imperfection groups and their elements, and the initial velocities of a
// dynamic analysis: given directly, or as a rigid-body rotation about an
// axis.
#pragma once

#include <cstdint>

namespace zanto {

// The GIMPER records (at most nimpg; each group preset to 0, 0.0015, 0.001,
// 0.001, 0.001) into MEXIMP, MIMPTY and TIMPER (five per group), and the
// GELIMP records into MELIMP (internal group per element, 0 none; a later
// record for an element holds). The first bad record: its report, ierr -1.
void QAFIMP(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nimpg,
            std::int32_t* meximp, std::int32_t* mimpty, double* timper,
            const std::int32_t* melex, std::int32_t* melimp, int nel, int lpu, int& ierr);

// The INI_VELO records in input order: velocity types 1 (nodes) and 2
// (materials) give six components, 11 (nodes) and 12 (materials) a rotation
// about an axis; without identifications every node. A time above 1e-20 in
// magnitude fills VELINI (seven per node: the time, then the components),
// otherwise DYNWA (six per node). nma counts the materials of the structure
// file; melmat holds internal material numbers. The scratch is not needed:
// every node named is set at once. The first bad record: its report, ierr
// -1.
void QAFIVE(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
            double* dynwa, int nnp, int nel, int nma, const std::int32_t* melmat,
            const std::int32_t* mexmat, const std::int32_t* mnpex, const std::int32_t* melex,
            const std::int32_t* mnpc, const std::int32_t* mpmnpc, double* velini,
            const double* tcoord, std::int32_t* scratch, int lpu, int& ierr);

// The six velocity components (translation, rotation) of the point x for a
// rotation with angular velocity omega about the axis from a to b. Points a
// and b closer than 1e-30, or no axis system: "*** ERROR IN MSC_0105 ***"
// and "*** Problems with transformation ***" stored at error level, the
// result zero, ierr -1.
void MSC_0105(const double* a, const double* b, const double* x, double omega, double* v6,
              int lpu, int& ierr);

// The axis system t (3 x 3, column by column, local = t * global) whose
// first axis points from a to b, built as for a beam from a to b without a
// reference vector. Failure: "*** ERROR IN MSC_0106 ***" stored at error
// level, ierr -1.
void MSC_0106(const double* a, const double* b, double* t, int lpu, int& ierr);

}  // namespace zanto
