// Inner piles: a pipe inside a pile, tied to it node by node, continued as a
// pile of its own below the main pile's tip.
#pragma once

#include <cstdint>

namespace zanto {

struct PileModel;

// Generates inner pile k of minpile (20 words each: ID, first node S,
// second node B, main pile column, material, geometry, 0, tie-spring
// material): inner beams through new nodes at the main pile's nodes from
// its head down, each tied to the main pile by a spring whose type follows
// the tie material's type; below the main tip an extension pile (npile
// grows by one). Status -1 with the messages on lpu.
void MOD_0118(PileModel& m, int k, const std::int32_t* minpile, int& npile, int lpu, int& ierr);

// The next node of main pile main_id below node M: the other end of the
// first beam (among elements 1..e0) of that pile at M whose other end lies
// strictly lower; 0 when none.
int MOD_0119(int main_id, int node, int e0, const PileModel& m);

// The extension pile of inner pile k from node I down to node B: a new
// single-line pile geometry of the inner pipe's section and a new pile
// column with the main pile's soil, local system and options, generated as
// any pile. Status -1 with the messages on lpu.
void MOD_0131(PileModel& m, int i, int b, int k, const std::int32_t* minpile, int& npile,
              int lpu, int& ierr);

}  // namespace zanto
