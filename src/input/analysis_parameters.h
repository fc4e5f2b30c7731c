// Parameters of the equilibrium iteration (CITER, LITER, ARC_OFF), of the
// eigenvalue analysis (EIGENVAL), the initial nodal velocities of a dynamic
// run (BNINCO) and the control nodes of displacement control (CNODES).
// The parameters of the time integration and damping are read in the
// dynamics layer (analysis/dynamics/dynamic_parameters.h).
//
// Every routine reads the input-record store through the real view rwa and
// the first- and last-record tables; messages go to the print unit lpu.
#pragma once

#include <cstdint>

namespace zanto {

// Resets CMIN 0.0, CMINEG -0.0, CNEG -2.0, EPSIT 1.0e-4 (single precision),
// NITSTF 1 and IARCSW 1, then reads the first CITER record (CMIN, CNEG,
// ITMAX (default 10, at most 20), NITSTF (at least 1), EPSIT, CMINEG
// (default -CMIN), IARCSW), or else the first LITER record (ITMAX (default
// 1), EPSIT). ARC_OFF switches the arc length off when one of them is given.
// ITMAX is left alone without either. Status 0 or -1.
void PROITR(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int& ITMAX,
            double& CMIN, double& CMINEG, double& CNEG, int& NITSTF, double& EPSIT, int& IARCSW,
            int lpu, int& ierr);

// EIGENPAR (100 words): the defaults, then every EIGENVAL record (-k value)
// sets word k. An illegal method (word 3) or number of eigenvalues (word 2)
// lowers ierr by one; a short record sets it to -1. With word 1 > 0 the
// named parameters IEIGENSW = 1 and MXEIG are put into the store; in a
// static run without time control (NEWLTY 0, IDYNSW 0), whose analysis time
// stays 0, such a time is refused (ierr lowered by one, with the reason).
void Pro_Eigen(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
               std::int32_t* store, int NEWLTY, double* EIGENPAR, int lpu, int& ierr);

// BNINCO records: the six initial values of an internal node into
// DYNWA(1..6, node). Status 0 or -1.
void PROICO(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nnp,
            double* DYNWA, int lpu, int& ierr);

// The first CNODES record: (internal node, dof) into MCNODI(1..2, i), the
// weight into MCNODR(i); two or more weights are scaled to a sum of absolute
// values of 1. Status 0 or -1 (unknown node).
void PROCNO(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
            std::int32_t* MCNODI, double* MCNODR, const std::int32_t* MNPEX, int nnp, int lpu,
            int& ierr);

}  // namespace zanto
