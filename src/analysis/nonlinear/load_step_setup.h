// Load-step set-up: the position in the load-control table and the load
// increment of each step, with the small routines that go with it (the
// iteration limit of a fracture rerun, the iteration-skip defaults, clearing
// a range of reals).
#pragma once

#include <cstdint>

namespace zanto {

// Sets up the next load step: advances the position in the load-control
// table (combination ILCOMB, step within the combination, entry index and
// entry counter in the step state), builds the step's load vectors and sets
// the continuation word of the step state to 0 when no further step exists.
// A step continues its entry until the entry's step limit; the next entry
// (empty entries skipped) either continues the same combination, scaling
// column 1 of the increment arrays by d/d_previous, or starts another one,
// building column 1 from its load cases times d and restoring the state the
// combination had when it was left (MCOMB word 4, TLCOMB). "KMBLC" records
// the make-up of the increment. Once the table is exhausted LDCONT := 0 and
// nothing else changes.
//   iwa, rwa   the work array as integers and as reals
//   ctrloa, cloadi, dloadi, tempi, pressi   load arrays CTRLOA, CLOADI,
//              DLOADI, TEMPI, PRESSI (reals)
//   mimpct     impact record MIMPCT; timpct, tdent, timpfo  TIMPCT, TDENT, TIMPFO
//   mcomb, tlcomb   load-combination tables MCOMB (integers), TLCOMB (reals)
//   mloadi, mloadr  load-control table: 2 integers and 5 reals per entry
//   mcnodi, mcnodr  control nodes MCNODI (integers), MCNODR (reals)
//   enrgy1     in/out: the reference energy measure
//   itmpst     in/out: the load-control mode word of the current entry
//   ifrcst     in/out: a flag of the loop state
//   ierr       out: 0; -1 after a reported failure; -115 when impact load
//              cases are combined
//   walopr, timelc, loahst, timhst   WALOPR, TIMELC, LOAHST, TIMHST
void LDCOMB(std::int32_t* iwa, double* rwa, double* ctrloa, double* cloadi, double* dloadi,
            double* tempi, double* pressi, std::int32_t* mimpct, double* timpct, double* tdent,
            double* timpfo, std::int32_t* mcomb, double* tlcomb, std::int32_t* mloadi,
            double* mloadr, std::int32_t* mcnodi, double* mcnodr, double& enrgy1, int& itmpst,
            int& ifrcst, int& ierr, double* walopr, double* timelc, std::int32_t* loahst,
            double* timhst);

// Iteration limit before each pass of the step loop: ITMAX := ITMAX0, and
// for the step after a fracture (fracture definitions present, NFRACT and
// NEWFRA nonzero, ITMAX0 nonzero) ITMAX := 20 and an iteration-skip value
// of 0 becomes 9. NFRACT and NEWFRA are not changed: LDCOMB starts the
// release entry of the fracture from them.
//   nfracdef   the number of fracture definitions: IFRASW + ITFRSW + IPFPFRAC
//   itmax0     the iteration limit kept at the start of the loop
//   iterskip   in/out: the driver's iteration-skip value
void FRITER(int& itmax, int& nfract, int& newfra, int nfracdef, int itmax0, int& iterskip);

// Sets the iteration-skip defaults ITERSKIP and MxSkpDly from the model
// contents. mstru: the named-parameter store MSTRU. ierr: nonzero on failure.
void ITSKDF(std::int32_t* mstru, int lpu, int& ierr);

// buf(first..last) := 0.0 (1-based); nothing when last < first.
//   iwa   the work array as integers (not read)
void ZERORA(std::int32_t* iwa, double* buf, int first, int last);

}  // namespace zanto
