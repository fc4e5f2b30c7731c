// Stiffness driver of the classic beam element (type 15, model code 0): the
// 12 x 12 tangent stiffness in global axes of one two-node beam and, on the
// first iteration of a step, its share of the load increment (DQL).
//
// The driver reads the element's state from the named arrays of the work
// array: it applies the temperature, damage and auxiliary-element changes of
// the material to the element parameter record RELPA (slot 5 the change of
// Young's modulus, slot 7 that of the yield stress), picks the section
// record, builds the beam-column stiffness of the whole element or of the two
// halves of an element with a midspan node (hinge configuration MMFAIL 4 to
// 8, condensed), applies the plastic hinges of the end sections, the end
// releases (MELFIX) and the transformations to global and nodal axes. The
// element matrix in element axes is kept in ESKEL for later recalls.
//
// The section extension of RELPA: slot 17 holds the position p of a record
// inside the element's block (slot p the temperature-dependent I-section
// flag, p+1 the alternative-section flag, p+2 onward the I-section values
// and their changes, p+14 onward the alternative section values). Every
// classic beam must have one; an element whose p, or whose records from p
// on, do not lie within its block is refused, as is a midspan configuration
// without an extra record in REXTRA (MPXTRA) or an element whose hinge state
// positions (MCYCL) lie outside their tables: the driver then prints
//     *** ERROR IN EL01ST: <what is wrong> ***
//  Element Number : <external number>
// and returns IERR 1.
#pragma once

#include <cstdint>

namespace zanto {

// The scratch record of the driver, one per thread: the element's
// distributed load of the current load case in element axes (x, y, z at
// end 1, then at end 2) and its impact data (type and three values), as the
// last call on the calling thread left them.
struct ClassicBeamScratch {
  double load[6] = {};
  int impact_type = 0;
  double impact[3] = {};
  // Negative pivots of the midspan block that the element's condensation
  // eliminated (0 without a midspan node), left by EL01ST for the assembly
  // to add to the structure's count.
  int negative_pivots = 0;
};
ClassicBeamScratch& classic_beam_scratch();

// IWA, RWA   the work array as integers and as reals
// IEL        internal element number
// ITER       iteration number in the step (0 the first, when loads are formed)
// ICALC      1 calculate the stiffness; 0 recall the kept matrix (only the
//            transformations run)
// NDOF       out: 12
// EK         out: 12 x 12 global stiffness, column by column
// IERR       out: 0 on success; positive on failure: 1 for a wrong node
//            count, a failed release condensation or a refused element, the
//            negated status of the failing routine otherwise
void EL01ST(std::int32_t* iwa, double* rwa, int iel, int iter, int icalc, int& ndof, double* ek,
            int& ierr);

}  // namespace zanto
