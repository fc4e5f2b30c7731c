// The data that hangs on nodes and elements, written as records of the
// structural file format: unit vectors and node transformations,
// eccentricities, masses and element transformations.
#pragma once

#include <cstdint>

namespace zanto {

// UNITVEC records of the nlc unit vectors (mexloc, three values each in
// zloc) in ascending number, then, when there are any, the NODTRANS records
// of the ntrans node transformations (mextra, 3 x 3 matrices by column in
// rntran) in internal order, written row by row. iorder: scratch of nlc.
// Failure: "*** ERROR IN UWRTRA ***" on lpuqaf, ierr -1.
void UWRTRA(int nlc, const std::int32_t* mexloc, const double* zloc, int ntrans,
            const std::int32_t* mextra, const double* rntran, std::int32_t* iorder, int lpuqaf,
            int& ierr);

// ECCENT records of the necc eccentricities (mexecc, nwecc values each in
// ecc, the offset first) in ascending number; null offsets are left out.
// Failure: "*** ERROR IN UWRECC ***" on lpuqaf, ierr -1.
void UWRECC(int necc, const std::int32_t* mexecc, const double* ecc, int nwecc,
            std::int32_t* iorder, int lpuqaf, int& ierr);

// NODEMASS records (tnmass, six per node; one value when the three
// translational masses are equal and there is no rotational inertia),
// AddmBeam records (adma, mxadpr per element, the first three) and X_ElMass
// records (x_elmass, one per element), each group by number with negative
// numbers after the positive ones, under a heading written before its
// first record. iorder: scratch of nnp + nel. Failure: "*** ERROR IN
// UWRMAS ***" on lpuqaf, ierr -1.
void UWRMAS(int nnp, int nel, const std::int32_t* mnpex, const std::int32_t* melex,
            const double* tnmass, const double* adma, int mxadpr, std::int32_t* iorder,
            const double* x_elmass, int lpuqaf, int& ierr);

// ElmTrans records (MainBeam, LocNode, GlobNode) of the elements whose
// meltrans word is set, in internal order. Does not fail.
void UWR_ElmTr(int nel, const std::int32_t* melex, const std::int32_t* meltyp,
               const std::int32_t* meltrans, const std::int32_t* mnpex, int lpuqaf, int& ierr);

}  // namespace zanto
