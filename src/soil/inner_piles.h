// Inner piles: a pipe inside a pile, tied to it node by node, continued as a
// pile of its own below the main pile's tip.
#pragma once

namespace zanto {

struct PileModel;

// Generates inner pile k of MINPILE (20 words each). Not available in this
// build: reports so and fails with status -1.
void MOD_0118(PileModel& m, int k, const int* minpile, int& npile, int lpu, int& ierr);

}  // namespace zanto
