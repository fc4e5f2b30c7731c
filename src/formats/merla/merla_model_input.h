// Masses and general matrix elements of the model input: the element and
// nodal mass records of a MERLA model, the list of nodes that carry mass,
// and the stiffness blocks and load vectors of general matrix elements
// (element type 70) linked to the general matrix materials.
#pragma once

#include <cstdint>

namespace zanto {

// Reads the whole model of a MERLA interface file from the input-record store
// into the model arrays: materials, cross sections, eccentricities, masses,
// nodes, elements, boundary codes, loads (MERLA and QAF load records),
// general matrix elements, load-case titles, combined load cases and
// transformations. nnp_add, nel_add and nma_add are the nodes, elements and
// materials that the impact input adds (not part of the file); `unused` is
// not read. Any failing step prints " * ERROR   IN ROUTINE REDMRL -  " and
// ends with status -1.
void REDMRL(std::int32_t* iwa, double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
            const std::int32_t* nocc, int& nnp_add, int& nel_add, int& nma_add, int unused, int lpu,
            int& ierr);

// Reads the "BEMASS1" records (distributed element masses integrated into
// ADMA, MELADD(e) = 1) and the "BNMASS" records (added to the node's six
// TNMASS values; the node is appended to MPMASS unless it is listed there
// already). nelf and nnpf are the element and node counts of the file.
// nadma, tcoord, mnpc and mpmnpc are not used. A bad record lowers ierr by
// one (status -1 after a failed integration) and ends the reading.
void PROMAS(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
            std::int32_t* mpmass, double* tnmass, int nadma, double* adma, const double* tcoord,
            int& nmass, std::int32_t* meladd, int nelf, int nnpf, const std::int32_t* mnpc,
            const std::int32_t* mpmnpc, int lpu, int& ierr);

// Appends to MPMASS (count in/out, not reset here) every node 1..n whose six
// TNMASS values sum to more than 1e-10.
void MASNOD(const double* tnmass, int n, std::int32_t* mpmass, int& count, int lpu, int& ierr);

// Reads the "AMDSTIFF" and "AMDLOAD" records into the namd entries of TAMD
// (mxampr values each) and links them to the references of the general
// matrix materials (material type 7) through MPTAMD (lmptamd entries) and
// the pointer parameters 4 .. 4 + r of each such material. Status -1 on the
// first error, after " *** ERROR DETECTED IN ROUTINE PROAMD ***" and its
// detail lines.
void PROAMD(int namd, const std::int32_t* ifirst, const std::int32_t* ilast, const double* rwa,
            int nel70, int nma, const std::int32_t* mexmat, const std::int32_t* matyp, int mxampr,
            int mxmapr, std::int32_t* mptamd, int lmptamd, double* tmapa, int nldcs,
            const std::int32_t* mexloa, double* tamd, int lpu, int& ierr);

}  // namespace zanto
