// Nodal loads of the acceleration fields: the masses of the structure times
// the local acceleration of a rotational or centrifugal field, added to the
// load cases that have a field.
#pragma once

#include <cstdint>

namespace zanto {

// For each load case with a field (MACCF_LC), the loads of its field
// (ACCFIELD, masses from the elements and USERMASS) added to its block of
// cloadi (cloadi at the block of load case 1, six values per node, nnp
// nodes). "*** ERROR IN LOA_0117 ***" and ierr lowered by 1 on failure.
void LOA_0117(std::int32_t* iwa, double* rwa, double* cloadi, int nnp, int lpu, int& ierr);

// The loads of one field on one load case's nodal block cload (six values
// per node): the user masses of the nodes (usermass, six per node) and the
// masses of the beams (type 15, lumped by BeamMass) and of the membranes and
// shells (types 9, 24, 25, by dMas2Nmas_2) times the local acceleration.
// field: the ACCFIELD row (word 1 the kind, 2 rotational acceleration or 3
// centrifugal; word 2 must be 1; words 3-5 the rate vector, 6-8 the
// centre). keep 0 clears the block first, otherwise the loads are added.
// A field of another kind or a failing mass routine: "*** ERROR IN LOA_0116
// ***" through the message store, ierr = -1.
void LOA_0116(int nnp, int nel, const std::int32_t* meltyp, const std::int32_t* mnpc,
              const std::int32_t* mpmnpc, const double* tcoord, const std::int32_t* melecc,
              const double* ecc, const std::int32_t* melmat, const double* tmapa,
              const std::int32_t* matyp, int mxmapr, const std::int32_t* melgeo,
              const double* tcrgeo, const std::int32_t* mgetyp, int mxgepr,
              const double* usermass, const double* field, int keep, double* cload, int lpu,
              int& ierr);

}  // namespace zanto
