// Weld lines of shell models: the weld elements along each weld line with
// their node lists ordered so that the weld edge is their first edge, and the
// element behind each weld element. MOD_4010 and MOD_4030 are declared with
// the rest of the weld-line input in weld_line_and_node_set_input.h.
#pragma once

#include <cstdint>

namespace zanto {

// Rotates the node list of element iel cyclically so that the nodes of
// pair(2), taken in the element's own order, form its first edge. A node
// that is missing, or a pair that is not an edge of the element, writes
// "*** ERROR IN MOD_4021 ***" through the message store and sets ierr -1.
void MOD_4021(int iel, const std::int32_t* pair, std::int32_t* mnpc, const std::int32_t* mpmnpc,
              int lpu, int& ierr);

// 1 when element iel holds both nodes of pair(2), else 0.
int EDGEIN(int iel, const std::int32_t* pair, const std::int32_t* mnpc,
           const std::int32_t* mpmnpc);

// perm(k) := the position in newl(1..n) of node oldl(k); a node that is
// missing sets ierr -1.
void PERMND(int n, const std::int32_t* oldl, const std::int32_t* newl, std::int32_t* perm, int lpu,
            int& ierr);

// Moves entry k of eccl(1..n) to position perm(k). A position outside 1..n
// sets ierr -1 and moves nothing; a list of more than 20 entries is left
// unchanged.
void PERMEC(int n, std::int32_t* eccl, const std::int32_t* perm, int lpu, int& ierr);

// The element behind each weld element: for a weld element on a line shared
// by three or more elements whose third edge (opposite the weld edge) is
// shared by exactly two, the other of these two goes into mwlelm; mpmwlelm
// (nel+1) points into it. An entry that would be stored beyond nwmwlelm
// writes "*** ERROR IN MOD_4032 ***" through the message store and sets ierr
// -1.
void MOD_4032(int nel, const std::int32_t* mlinp, int nlin, const std::int32_t* medc,
              const std::int32_t* mpmedc, const std::int32_t* meled, int mxwldlin,
              const std::int32_t* mweldlin, const std::int32_t* mneled,
              const std::int32_t* melweld, std::int32_t* mwlelm, std::int32_t* mpmwlelm,
              int nwmwlelm, int mxelli, const std::int32_t* mnpex, const std::int32_t* melex,
              int lpu, int& ierr);

}  // namespace zanto
