// Mass of the structure for the dynamic analysis: the element mass matrices
// ("ELEMENT MASS") and the system mass matrix SMASS with the same storage
// scheme as the tangent stiffness ("SYSTEM MASS"), its coupling SMIE with
// the prescribed dofs, and the total mass in X, Y and Z.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace zanto {

// "ELEMENT MASS": the mass matrix of every element that is not fractured
// into RMASS at MPESEL(iel): beams (type 15: not passive, not model 5,
// active) through DYN110, floating bodies (type 112) through
// Hyd_Body_Mas02, vessel springs (type 120) through Spring64. A failing
// element does not stop the others; ierr is then negative.
void DYN100(std::int32_t* iwa, double* rwa, int idebug, int lpu, int& ierr);

// 12 x 12 beam mass matrix em in element axes (column by column). admael
// holds the added masses per length in element x, y, z; masskind 1 lumped
// (rotational terms times rotfac), 2 consistent; xmass an additional mass
// per length in all three directions. ixx is not used. Any other mass kind:
// "***ERROR: elementmass type " and ierr -1.
void DYN110(double* em, const double* admael, double el, double area, double i3, double i4,
            double ixx, double rho, int masskind, double rotfac, double xmass, int idebug,
            int iel, int lpu, int& ierr);

// "SYSTEM MASS": SMASS and SMIE rebuilt from the element and nodal masses;
// the sums "SysMassX", "SysMassY", "SysMassZ" stored in the model store.
void DYN200(std::int32_t* iwa, double* rwa, int idebug, int lpu, int& ierr);

// Turns the 12 x 12 beam mass em of element iel into global (and nodal)
// axes, assembles it into SMASS and SMIE with the constraint copy ttcc, and
// returns its mass along X, Y, Z in sums3. em is overwritten.
void DYN210(double* em, const double* ttcc, double* rwa, std::int32_t* iwa, int iel,
            double* sums3, int lpu, int& ierr);

// Whether the 12 x 12 element mass em (column by column) has nonzero
// entries on its diagonal alone (the lumped mass; a value that is not a
// number counts as nonzero).
bool beam_mass_is_diagonal(const double* em);

// kg = T^T em T for a diagonal em, T = diag(t, t, t, t) with t the 3 x 3
// element axes as TRA12U takes them: the result of TRA12U without
// eccentricities to the bit in every nonzero entry (a zero may differ in
// its sign), formed over the four diagonal blocks alone.
void diagonal_beam_mass_to_global(const double* t, const double* em, double* kg);
// Its four diagonal 3 x 3 blocks alone: entry (3a+i, 3a+j) of kg at
// blocks[9a + 3j + i], a = 0..3.
void diagonal_beam_mass_blocks(const double* t, const double* em, double* blocks);

// Runs fn(from, to) over slices [from, to) of the entries 0..n-1 of the
// system matrices (loops whose entries are independent of each other) on
// the worker threads; short loops run on the calling thread alone.
void system_matrix_slices(std::ptrdiff_t n,
                          const std::function<void(std::ptrdiff_t, std::ptrdiff_t)>& fn);

// Adds value to the diagonal of equation ieq (> 0) of the system matrix a:
// skyline storage (isolvr 1) at MSOL(ieq), sparse storage (2) at the
// diagonal position that MSOL keeps for the equation.
void ADDDIA(const std::int32_t* msol, double value, int ieq, double* a, int isolvr);

}  // namespace zanto
