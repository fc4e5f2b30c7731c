// User-defined criteria that the analysis evaluates while it runs: fracture
// criteria per element or element group (USERFRAC), termination criteria
// with the elements they watch (TERMINAT) and occurrences (OCCURREN).
#pragma once

#include <cstdint>
#include <span>

namespace zanto {

// TZANRA (MXUFPR x NZANRA): column i from the i-th USERFRAC record. Word 1
// the internal element, or minus the number of elements of a group whose
// internal numbers follow the header of H words (H 4 for criterion types 2
// and 5, else 3); words 2.. the criterion type and its parameters. A
// type-2 criterion names an existing load case in word 3. A record fills at
// most MXUFPR words. restart 1: only single elements, values beyond MXUFPR
// dropped. Status 0 or -1 at the first error.
void PROUFR(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int NZANRA,
            int NEL, const std::int32_t* MELEX, double* TZANRA, int MXUFPR, int NMA,
            const std::int32_t* MEXMAT, const std::int32_t* MELMAT, int NGE,
            const std::int32_t* MEXGEO, const std::int32_t* MELGEO, int NLDCS,
            const std::int32_t* MEXLOA, int restart, int lpu, int& ierr);

// The element groups that Pro_IDs2Elm needs for list type 5.
struct ElementGroups {
  int NELGRP = 0;
  const std::int32_t* MPMEGR = nullptr;
  const std::int32_t* MEGR = nullptr;
  const std::int32_t* MPMGRP = nullptr;
  const std::int32_t* MMGRUP = nullptr;
};

// TERMCTR (MxUsrTrm x nUsrTerm): the criteria (records with value 1 >= 0).
// MCHKTERM (per element): 1 watched, 0 not; element lists (value 1 -1: watch
// only these, -2: not these) of list type value 2 with IDs values 3... Does
// nothing when nUsrTerm < 1. scratch holds NEL words. Status 0 or -1.
void Pro_Terminate(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                   int nUsrTerm, int MxUsrTrm, double* TERMCTR, int NEL, std::int32_t* MCHKTERM,
                   const std::int32_t* MELEX, int NGE, const std::int32_t* MELGEO,
                   const std::int32_t* MEXGEO, int NMA, const std::int32_t* MELMAT,
                   const std::int32_t* MEXMAT, const ElementGroups& groups,
                   const std::int32_t* MELTYP, std::span<std::int32_t> scratch, int lpu,
                   int& ierr);

// OCCURS (MxOccPr x nOccurs): the definitions (kind 2), cleared first;
// iActOcc the ID activated by the last kind-1 record (0 none), which must
// be defined. Status 0 or -1.
void Pro_Occurrence(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                    int nOccurs, int MxOccPr, double* OCCURS, int& iActOcc, int lpu, int& ierr);

}  // namespace zanto
