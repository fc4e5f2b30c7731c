// Equation numbering: the status of every nodal degree of freedom from the
// boundary codes, the constraint equations of linear dependencies, prescribed
// displacements and shell rings, and the system-matrix structure of the
// selected solver.
#pragma once

#include <cstdint>

namespace zanto {

// The equation numbering of the data generation. Counts come from MSTRU
// (NNP, NEL, NLDP, NCEQ, NSHELL, NSURNP, NPDOF), the solver selector from the
// step state. Writes MADOF, MSC, MNT, MPMCEQ, MMCEQ, TTCC (ring equations),
// MPAR, books and fills MSOL, MEQN and MPDOFS, and stores NCEQ, NWSOL, NEQ,
// NTK, NBW and NPDOF. Errors: "*** ERROR IN PRESTF ***" with its detail
// line on the print unit, ierr -1 (the status of a failing callee is passed
// on).
void PRESTF(const std::int32_t* mpmnpc, const std::int32_t* mtceq, const std::int32_t* nboun,
            const std::int32_t* mnpc, std::int32_t* meqn, std::int32_t* madof,
            std::int32_t* mmceq, std::int32_t* mnt, std::int32_t* mpar, std::int32_t* mpmceq,
            int& ierr, const std::int32_t* mshpar, double* ttcc, const double* tcoord,
            const std::int32_t* mchelm, std::int32_t* iwa, double* rwa, std::int32_t* msc,
            const std::int32_t* mnpex);

// The rigid-ring equations of the shell rings appended after the first
// NCEQ - 3 NSURNP equations: three per surface node (axial, tangential,
// rotation about the radial direction) on the six dofs of the ring's chord
// centre node. nmmceq: the room of MMCEQ and TTCC. ierr lowered by 1 per
// failure.
void INLDEP(const std::int32_t* mshpar, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
            std::int32_t* mmceq, std::int32_t* mpmceq, double* ttcc, const double* tcoord,
            const std::int32_t* mnt, int nshell, int nsurnp, int nceq, int nnp,
            const std::int32_t* mchelm, int nmmceq, int debug, int lpu, int& ierr);

}  // namespace zanto
