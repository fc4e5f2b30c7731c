// Where the local axes of elements and the lumped masses of nodes come from:
// the ELMTRANS records (element transformation definitions, zero-length
// beams becoming two-node springs) and the LOCNMASS records (nodes whose mass
// is given in the local axes of an element).
#pragma once

#include <cstdint>

namespace zanto {

// The nodes that elements ie and je (internal numbers) share, each once, in
// the order of the first element's nodes, into list (count in n). Equal
// element numbers give status -1 without a message; otherwise the status is
// untouched. `unused` is not read.
void ETRPAR(int ie, int je, const std::int32_t* mnpc, const std::int32_t* mpmnpc, int& n,
            std::int32_t* list, int unused, int& ierr);

// Reads the ELMTRANS records into MELTRANS (entries not named keep their
// value) and turns beams with a definition that are shorter than the
// zero-length tolerance (0.05 unless given) into type 49. Status -1 on the
// first error.
void Pro_ElmTrans(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nel,
                  int nnp, int nge, int nma, const std::int32_t* melex, const std::int32_t* mnpex,
                  std::int32_t* meltyp, const std::int32_t* melgeo, const std::int32_t* mexgeo,
                  const std::int32_t* melmat, const std::int32_t* mexmat, const std::int32_t* mnpc,
                  const std::int32_t* mpmnpc, const double* tcoord, const std::int32_t* matyp,
                  std::int32_t* meltrans, int lpu, int& ierr);

// Reads the LOCNMASS records into MLOCNMAS (0 global axes, e the local axes
// of element e) and lists the nodes so set on the terminal. Status -1 on the
// first error.
void Pro_LocNMass(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nel,
                  int nnp, int nge, int nma, const std::int32_t* melex, const std::int32_t* mnpex,
                  const std::int32_t* meltyp, const std::int32_t* melgeo,
                  const std::int32_t* mexgeo, const std::int32_t* melmat,
                  const std::int32_t* mexmat, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                  std::int32_t* mlocnmas, int lpu, int& ierr);

}  // namespace zanto
