// The companions of the step print (OUTPT1, step_results.h): the rewriting of
// the step's event list for printing (joint and pile events), the hinge
// limitations of the step, the explanation of negative pivots and the
// reaction print.
#pragma once

#include <cstdint>

namespace zanto {

// Rewrites the events of tubular-joint elements (element entry negative: the
// joint element's external number negated) as events of the brace the joint
// belongs to: the brace's external number, position 5 (JNT1) or 6 (JNT2) by
// the brace end at the joint element, and an axial event (3) becomes a joint
// event (7). Events of other elements are left as they are.
//   nev, mevent     the step's event count and list (triples)
//   nel, melex      element count and external numbers
//   mnpc, mpmnpc    element node lists
//   nconnect, mjcd, mpmjcd  the joint connection records (may be null when
//                   there are no connections)
//   ierr  out: 0, or -1 with "*** ERROR IN JNINFO ***" on lpu when a joint
//         element, its connection or its brace cannot be found
void JNINFO(int nev, std::int32_t* mevent, int nel, const std::int32_t* melex,
            const std::int32_t* mnpc, const std::int32_t* mpmnpc, int nconnect,
            const std::int32_t* mjcd, const std::int32_t* mpmjcd, int lpu, int& ierr);

// Rewrites the events of pile elements as pile events (pile number, soil
// layer or tip, pile/soil/pile-fracture type). Nothing when npile < 1.
// Event elements are external numbers, found in melex (nel entries); an
// element of a pile has a positive pile number in word 1 of its MEL2PI pair
// and its place on the pile in word 2 (a soil layer, negative at the tip).
//   ierr  out: 0, or -1 with "*** ERROR IN PileInfo ***" on lpu when an
//         event's element is not in melex or MEL2PI is missing
void PileInfo(int npile, int nev, std::int32_t* mevent, int nel, const std::int32_t* melex,
              const std::int32_t* meltyp, const std::int32_t* mel2pi, int lpu, int& ierr);

// Prints the hinge limitations of the step: every negative entry of the first
// nhinglim entries of MHINLIM (an element restricted in this step, its
// internal number negated) gets a line with its L/D ratio and the kind of
// its hinge (by |MMFAIL|); the entry is then set to 0.
//   mhinlim          MHINLIM (in/out)
//   melex, mmfail    MELEX, MMFAIL
//   mnpc, mpmnpc     element node lists
//   melgeo, mgetyp   geometry of each element and type of each geometry
//   tcrgeo, mxgepr   geometry records (mxgepr values each)
//   tcoord           node coordinates
void PRIHLM(int nhinglim, std::int32_t* mhinlim, const std::int32_t* melex,
            const std::int32_t* mmfail, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
            const std::int32_t* melgeo, const std::int32_t* mgetyp, const double* tcrgeo,
            int mxgepr, const double* tcoord, int lpu);

// Explains each of the count equations of list (negative pivots) by the
// solver-failure explanation, called with the negated equation number. A
// failing explanation writes "*** ERROR IN WRINND ***" and lowers ierr by 1.
//   meqn ... melnp, mxelnp   the model tables ERRSOL reads
void WRINND(const std::int32_t* list, int count, int nnp, std::int32_t* meqn,
            std::int32_t* madof, std::int32_t* mnpex, std::int32_t* melex, std::int32_t* mnelnp,
            std::int32_t* melnp, int mxelnp, int lpu, int& ierr);

// Prints the support reactions of the step node by node with their total,
// the pile head and tip forces, and the base shear and overturning moment;
// nothing when lpu < 6.
//   ierr  out: 0, or -1 with "*** ERROR IN Reac_Pri ***" on lpu
void Reac_Pri(std::int32_t* iwa, double* rwa, int lpu, int& ierr);

}  // namespace zanto
