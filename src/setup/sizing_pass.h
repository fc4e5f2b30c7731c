// Sizing pass: the first pass over the whole input once it stands in the
// input-record store (input_record_store.h) and before any model array
// exists. PROPAR counts the records of the keywords that size the model,
// scans the records whose size depends on their contents, has the structure
// formats, the loads, piles and prescribed motions sized by their own
// routines, and leaves
//   - the counts, array widths and limits as named parameters in MSTRU;
//   - the model sizes in SIZCOM and the limits in MAXCOM
//     (driver/process_records.h), which the model-array allocation reads.
// Every count is an upper bound for what the input processing stores later.
//
// The pass keeps fixed work tables between calls (external node numbers,
// node connection counts, geometry numbers, load-case list, joint-check and
// shell lists); it takes no memory from the work array. Every number taken
// from the input that would index one of these tables is checked first and
// refused with a message when it lies outside the table.
#pragma once

#include <cstdint>

namespace zanto {

// Sizes of the pass's work tables.
inline constexpr int kSizingNodeEntries = 200000;  // external node numbers, node connection counts
inline constexpr int kSizingGeometryEntries = 20000;  // distinct MERLA geometry numbers
inline constexpr int kSizingLoadCaseEntries = 10000;  // distinct load-case numbers
inline constexpr int kSizingJointEntries = 1000;      // CHJOINT records
inline constexpr int kSizingShellEntries = 1000;      // SHELL records

// The sizing pass of a new run.
//   nocc, ifirst, ilast  the per-slot tables of the input-record store
//                        (entry of slot 1 first); the ELASTIC records are
//                        taken out of nocc and ifirst
//   mstru                the model's named-parameter store MSTRU
//   iwa, rwa             the work array as integers and the same memory as
//                        reals (position p of the store is rwa[p - 1])
//   ipos                 the position of the first stored record
//   ierr                 in/out; -1 after a refusal (the messages are on the
//                        print unit LPU of UNITCM); a called routine may
//                        only have lowered it. The caller stops the run when
//                        it is not 0 afterwards.
void PROPAR(std::int32_t* nocc, std::int32_t* ifirst, std::int32_t* ilast, std::int32_t* mstru,
            std::int32_t* iwa, double* rwa, int ipos, int& ierr);

}  // namespace zanto
