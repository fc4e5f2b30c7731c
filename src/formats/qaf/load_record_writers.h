// Writers of load records of the structural file format.
#pragma once

#include <cstdint>

namespace zanto {

// Writes the nodal loads of nldcs load cases as NODELOAD records on unit
// lpu: conloa holds six values per node (nnp nodes) per case, mexloa the
// external load-case numbers, mnpex the external node numbers; iorder is an
// integer scratch of nnp words. Failure: ierr -1.
void UWRNLO(int nnp, int nldcs, const std::int32_t* mnpex, const std::int32_t* mexloa,
            const double* conloa, std::int32_t* iorder, int lpu, int& ierr);

// Writes the line loads of the beams (type 15) of nldcs load cases as
// BEAMLOAD records on unit lpu: disloa holds six values per element (nel
// elements: end 1, then end 2) per case. The elements counted are those
// before the first 0 in melex, by number with negative numbers after the
// positive ones; iorder (scratch of nel words) keeps that order. Ends equal
// within 0.1 % give the one-line form. Failure: "*** ERROR IN UWRBLO ***",
// ierr -1.
void UWRBLO(int nel, int nldcs, const std::int32_t* melex, const std::int32_t* mexloa,
            const std::int32_t* meltyp, const double* disloa, std::int32_t* iorder, int lpu,
            int& ierr);

// Writes every load of the model on unit lpuqaf: NODELOAD and BEAMLOAD
// records, the surface loads (ShelLoad, PRESSURE or ShelPres by the
// element's load type in mlotyp, nel per case) from surloa, and GRAVITY
// records from volmlo (three per case). iorder: scratch of the larger of nnp
// and nel. Failure: "*** ERROR IN UWRLOA ***" on lpuqaf, ierr -1.
void UWRLOA(int nnp, int nel, int nldcs, const std::int32_t* mnpex, const std::int32_t* melex,
            const std::int32_t* mexloa, const std::int32_t* meltyp, const double* conloa,
            const double* disloa, const double* surloa, const double* volmlo,
            const std::int32_t* mlotyp, std::int32_t* iorder, int lpuqaf, int& ierr);

// MERLA element loads: for every case (ids in lcids) and element position
// whose six values (elmloa, six per element per case) are not all zero, the
// four lines of a BELOAD1 record on unit lpu.
void MRLWBL(const double* elmloa, const std::int32_t* lcids, int nel, int nlc, int lpu);

// MERLA node loads: for every case and node whose six values (nodloa) are
// not all zero, the three lines of a BNLOAD record, the node written as its
// position in nodlst (nnp entries).
void MRLWNL(const double* nodloa, const std::int32_t* lcids, const std::int32_t* nodlst, int nnp,
            int nlc, int lpu);

}  // namespace zanto
