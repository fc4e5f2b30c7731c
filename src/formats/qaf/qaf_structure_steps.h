// Model-wide steps of the QAF structure reading that sit between the record
// readers: load-carrying-only element types and equipment masses.
#pragma once

#include <cstdint>

namespace zanto {

// Elements whose material is of type 21 (load-carrying only) become types
// 132 (beam), 133 (3-node shell) and 134 (4-node shell). iext 1: MELMAT
// holds external numbers (searched in MEXMAT); a material not found is
// skipped.
void SETLDE(int nel, std::int32_t* meltyp, const std::int32_t* melmat, const std::int32_t* matyp,
            const std::int32_t* mexmat, int nma, int iext);

// Equipment elements (types 150, 151, 152) add parameter 1 of their material
// (the mass) divided by their node count to the three translational masses
// of each of their nodes. A material not found: "*** ERROR IN LOA_0121 ***"
// through the message store, ierr -1.
void LOA_0121(int nnp, int nel, const std::int32_t* meltyp, const std::int32_t* melmat,
              const double* tmapa, int mxmapr, const std::int32_t* mexmat, int nma, int iext,
              const std::int32_t* mnpc, const std::int32_t* mpmnpc, double* tnmass, int lpu,
              int& ierr);

}  // namespace zanto
