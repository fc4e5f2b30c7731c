// Time-dependent curve materials, spring scaling and the node list of the
// floating bodies.
//
// Time-dependency block of a curve material (kind 2), T(2..6) of its TMAPA
// column: 2 time history (position in mexhst) or, for load-case scaling,
// the load case; 3 current scale factor; 4 mode (0 time history, -9999
// load-case scaling, 10 e + c force component c of element e); 5 factor or
// sign option; 6 option number.
#pragma once

#include <cstdint>

namespace zanto {

// Every curve material gets (0, 1, 0, 0) in T(2..5); then the TIMDEPMA and
// SPRISCAL records, passed on through spring reference materials (kind 3).
// ierr -1 at the first failure; earlier assignments stay.
void Pro_TimDepMat(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                   int nma, const std::int32_t* matyp, const std::int32_t* mexmat, double* tmapa,
                   int mxmapr, const std::int32_t* melex, int nel, int nthist,
                   const std::int32_t* mexhst, int lpu, int& ierr);

// Collects the nodes of floating-body elements (type 111: the first node,
// 113: the first three) once each into mstornnp. nstornnp: capacity in,
// count out. A list that would pass its capacity is not written beyond it:
// ierr -1 and the error text goes to the message store `lpu`.
void MSC_0045(int nel, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
              const std::int32_t* meltyp, int& nstornnp, std::int32_t* mstornnp,
              std::int32_t* lpu, int& ierr);

}  // namespace zanto
