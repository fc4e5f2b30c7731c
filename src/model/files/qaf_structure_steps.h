// Model-wide steps of the QAF structure reading that sit between the record
// readers: load-carrying-only element types, equipment masses, and the end
// marks of the hinge-to-element conversion.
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

// The element ends that keep their hinges in the hinge-to-element
// conversion: nodes of CHJOINT and SHELL records (field 1) and of FATIGUE
// records whose field 2 is 1 (fields 3..n); each beam end at such a node
// whose MELFIX code is below 111111 is marked (marks 2 per element), unless
// both ends sum to 222222. More than 10000 nodes, or a keyword the
// identifier table does not know: "*** ERROR IN qafkey_h2e ***", ierr
// lowered by 1.
void qafkey_h2e(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nel,
                int nnp, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                const std::int32_t* mnpex, const std::int32_t* melfix, std::int32_t* marks,
                int lpu, int& ierr);

}  // namespace zanto
