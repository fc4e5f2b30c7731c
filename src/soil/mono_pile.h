// The mono-pile model: a chain of full-section beams along the axis of a
// mono-pile, tied by stiff links to the parallel pile lines that carry the
// soil springs.
#pragma once

namespace zanto {

struct PileModel;

// Adds the structural chain of mono-pile ip (column of MPILE) after its
// lines were generated. Not available in this build: reports so and fails
// with status -1.
void MOD_0135(PileModel& m, int ip, int lpu, int& ierr);

}  // namespace zanto
