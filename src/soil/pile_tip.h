// The pile tip bearing model: the compression side of a pile's tip curve
// moved onto a separate two-node tip element in series between the pile's
// last beam and its tip node.
#pragma once

#include <cstdint>

namespace zanto {

struct PileModel;

// Treats every pile of MPILE (npile columns): a pile whose tip spring has a
// Q-Z curve gets a new node, a tip element (type 496, model code 7) and its
// material (type 23); the tip curve's compression forces become 1000 times
// larger. Only the elements that existed on entry are scanned. Status -1
// when a tip spring's material is no spring material, when a tip curve has
// no point of positive displacement ("*** ERROR IN MOD_0132 ***") or when
// the model arrays have no room for the new items (checked before anything
// of that pile is written).
void MOD_0132(PileModel& m, int npile, int lpu, int& ierr);

// The beam before the tip spring of the pile (its first element among
// 1..count other than a beam with a negative layer, when the element before
// it is a beam); 0 when none.
int PilTip_Beam(int pile_id, const std::int32_t* mel2pi, const std::int32_t* meltyp, int count);

// The tip node, element and material for the beam b and tip-spring material
// mat. Status -1 when the curve has no point of positive displacement or
// the arrays are full.
void PilTip_QZ(int b, int mat, PileModel& m, int lpu, int& ierr);

}  // namespace zanto
