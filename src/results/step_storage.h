// Step storage: each converged step on the results file, the initial node
// coordinates, and the question whether the structure dump is due.
#pragma once

#include <cstdint>

namespace zanto {

// Stores the step: its row of the global results record, the mid-span
// results of the elements and the element status always; the result data
// and the restart data on the results file at the steps the intervals
// "INCRES" and "INCRST" select (row 1 always gets both).
//   curstf    current stiffness parameter
//   enrgy1    reference energy measure
//   tol       the determinant value of the step
//   ievelm    event value; ievcod  event code
//   ierr      out: 0, or -48 after a failure reported through NPMERR 48
void STORES(std::int32_t* iwa, double* rwa, double curstf, double enrgy1, double tol, int ievelm,
            int ievcod, int& ierr);

// The nodal results of a stored step (1-based arrays as booked, six values a
// node). In a dynamic run with idynsw 1 the velocities and accelerations of
// the equations (dynv, dyna) are spread to the nodes through meqn and the
// constraint equations (ttcc, mpmceq, mmceq) into velnp and accnp; other runs
// leave velnp and accnp alone. ubalnp := |reac - cloadt| on a free degree of
// freedom, 0 where nboun is 1 (fixed). scratch: six reals a node. rno and
// madof are not read. ierr: always 0.
void NODRES(int nnp, int neq, int idynsw, const std::int32_t* meqn, const std::int32_t* madof,
            const double* ttcc, const std::int32_t* mpmceq, const std::int32_t* mmceq,
            const double* dynv, const double* dyna, const double* rno, const double* reac,
            double* velnp, double* accnp, double* ubalnp, const std::int32_t* nboun,
            double* scratch, const double* cloadt, int lpu, int& ierr);

// Number of values of a row of temporary hinge results (THIRES).
inline constexpr int kHingeRowValues = 120;
// The highest position of an extra-results row (REXTRA) that a hinge row
// holds.
inline constexpr int kHingeRowReach = 594;

// Packs (mode 1) the 120 hinge values of one element's extra-results row
// (rextra, at least kHingeRowReach values) into its row of temporary hinge
// results (thires), or unpacks them (mode 2); any other mode does nothing.
// ierr: always 0.
void HINPAK(int mode, double* rextra, double* thires, int& ierr);

// Books the temporary hinge results THIRES (class "REST", "RE") anew with
// MXHIPR x rows reals, at least 1, all zero; thires receives its position.
// False after a failure (ierr set by the register).
bool book_hinge_rows(std::int32_t* iwa, int rows, int lpu, std::int32_t& thires,
                     std::int32_t& ierr);

// Stores the node coordinates TCOORD on the results file (store set 0).
// ierr: 0, or -1 after "*** ERROR IN INIFIN ***".
void INIFIN(std::int32_t* iwa, double* rwa, int lpu, int& ierr);

// True when the structure dump is due at this step: in a step-controlled run
// ("NEWLTY" 0) when ilcomb is "iWriCase" and icstep is at least "iWriStep",
// otherwise when "Wri_time" is not above time.
//   mstru    the named-parameter store MSTRU
//   ilcomb   current load combination; icstep  step within the combination
//   time     analysis time
bool Wri_StepChk(std::int32_t* mstru, int ilcomb, int icstep, double time, int lpu);

}  // namespace zanto
