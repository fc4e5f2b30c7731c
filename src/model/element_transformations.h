// Transformations of spring-like elements: their 3 x 3 matrices in a
// TROT-shaped array (nine values an element, column by column, rows the
// local axes) taken over from a master element, from their own end points,
// or during the analysis turned with the rotation of a chosen node.
//
// MELTRANS(i): 0 no rule; t > 0 follow node t; -1,000,000 <= t <= -1 follow
// the element's own end -t; -999 (update only) the mean rotation of its
// nodes; t < -1,000,000 take over the matrix of element -1,000,000 - t and
// then follow the node the two share. Messages go through the message store
// (MSGSTO "Store" on unit lpu); a failure sets ierr -1 (Init_ElmTrans_2 and
// Update_ElmTrans00 lower it by one).
#pragma once

#include <cstdint>

namespace zanto {

// Elements of types 49, 111, 494, 495, 496 and 498 with a rule take the
// matrix of their master: the main beam of the rule, or the first beam
// (type 15) or type-491 element, other than themselves, at the rule's node.
void Init_ElmTrans(int nel, const std::int32_t* mnpc, const std::int32_t* mpmnpc, double* t,
                   std::int32_t* meltrans, const std::int32_t* meltyp, const std::int32_t* melex,
                   const std::int32_t* mnpex, const double* tcoord, int lpu, int& ierr);

// When the model has 2-node bearings (type 495): their matrices become the
// identity, then Init_ElmTrans. Without such elements nothing is done.
void Init_ElmTrans_2(int nel, const std::int32_t* mnpc, const std::int32_t* mpmnpc, double* t,
                     std::int32_t* meltrans, const std::int32_t* meltyp,
                     const std::int32_t* melex, const std::int32_t* mnpex, const double* tcoord,
                     int lpu, int& ierr);

// Elements of types 112 and 120: the beam system of their first two nodes
// with their local-axis entry (BTRAN1), or the identity when the two lie
// within 0.0001 of each other.
void Init_ElmTrans_3(int nel, const std::int32_t* mnpc, const std::int32_t* mpmnpc, double* t,
                     const std::int32_t* melloc, const std::int32_t* meltyp,
                     const std::int32_t* melex, const std::int32_t* mnpex, const double* tcoord,
                     const double* zloc, int lpu, int& ierr);

// The step update: T(i) = TROT_INI(i) * R for every element with a rule, R
// the step rotation (TNROT, nine values a node) of the rule's node. A rule
// without the initial axes or the node rotations fails (IERR -1).
void Update_ElmTrans00(int nel, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                       const double* trot_ini, const double* tnrot, double* trot,
                       const std::int32_t* meltrans, int lpu, int& ierr);

}  // namespace zanto
