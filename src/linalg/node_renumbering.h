// Node renumbering for a short skyline profile, and the moves of node tables
// into the new order.
//
// OPTMAN computes a new node order with SWSNUM and applies it to the element
// connectivity MNPC (MPMNPC pointers, MNPC(MPMNPC(e)) .. MNPC(MPMNPC(e+1)-1)
// the nodes of element e). SWSNUM builds the node adjacency graph (two nodes
// are neighbours when they share an element) and numbers each connected
// component from a pseudo-peripheral start node by Sloan's profile rule:
// priority = distance to the component's end node - 2 (current degree + 1).
// The callers then move their node tables with PRMNIA, PRMNRA and PRMNR3.
//
// New numbers: NNOD integers, entry i = new number of node i. Profile of a
// numbering: NNOD + the sum over nodes of max(0, own number - smallest
// neighbour number) (a node without neighbours counts its diagonal alone);
// bandwidth: 1 + the largest (own number - smallest neighbour number).
#pragma once

#include <cstdint>

namespace zanto {

// New node numbers and the connectivity in the new order.
//   NEWNUM  out, NNOD new numbers.
//   IPCT    out, the new profile as a whole percentage of the old one
//           (100 when nothing is gained or on failure).
//   IPCTREF out, the reference percentage (100): the caller moves its node
//           tables only when IPCT is below it.
//   ISTART, MODE: kept for the callers (they pass 0 and 2); not used.
//   WORK    LWORK integers; the first (2 + NDOFPN) NNOD + 1 are reserved,
//           SWSNUM works on those behind them with LWORK - (2 + NDOFPN)
//           NNOD - 2 words.
// When IPCT < 100 every entry of MNPC is replaced by its node's new number.
// A failure prints the renumbering error, then "*** ERROR IN OPTMAN ***",
// sets IERR to -1 and leaves MNPC unchanged.
void OPTMAN(std::int32_t* newnum, std::int32_t& ipct, std::int32_t& ipctref, std::int32_t istart,
            std::int32_t* mnpc, const std::int32_t* mpmnpc, std::int32_t* work, std::int32_t nel,
            std::int32_t nnod, std::int32_t lwork, std::int32_t mode, std::int32_t ndofpn,
            std::int32_t lpu, std::int32_t& ierr);

// The numbering itself. WORK holds, in order, the adjacency pointers
// (NNOD+1), the adjacency list, the level-structure pointers (NNOD+1), the
// level-structure node list (NNOD) and the priorities (NNOD): it needs the
// number of distinct ordered neighbour pairs + 4 NNOD + 2 words (and room
// for sum over elements of n(n-1) entries behind the pointers while the
// adjacency is built). IERR 0, or -1 after a renumbering error (1: a node
// outside 1..NNOD, every offender reported; 3: work area too small; 8:
// adjacency lists inconsistent); NEWNUM is then incomplete.
void SWSNUM(const std::int32_t* mnpc, const std::int32_t* mpmnpc, std::int32_t* work,
            std::int32_t lwork, std::int32_t nnod, std::int32_t nel, std::int32_t* newnum,
            std::int32_t& ipct, std::int32_t lpu, std::int32_t& ierr);

// Profile and bandwidth of the graph (XADJ, ADJ: 1-based pointers and
// neighbour lists of NNOD nodes) in the old order (node i numbered i) and in
// the order NEWNUM.
void SWSPRF(std::int32_t nnod, const std::int32_t* xadj, const std::int32_t* adj,
            const std::int32_t* newnum, std::int64_t& oldprof, std::int64_t& oldband,
            std::int64_t& newprof, std::int64_t& newband);

// The renumbering error printer: IERR := -1; when LPU is positive, three
// blank lines, " *** ERROR RETURN DURING NODE RENUMBERING" and the lines of
// error IERRNO (1: element I1, node I2, NNOD I3; 3: room I1, excess I2;
// 8: no values).
void RNMERR(std::int32_t ierrno, std::int32_t i1, std::int32_t i2, std::int32_t i3,
            std::int32_t lpu, std::int32_t& ierr);

// Couplings that are not elements, added to a copy of the connectivity: for
// each of the NPAIR records of PAIRS (8 integers each, node in word 1,
// element in word 2) two two-node elements (node, first node of the
// element) and (node, second node of the element) are appended to MNPC and
// MPMNPC, and NEL is raised by 2 per pair. The arrays must have room for
// them. An element outside 1..NEL (at entry) or with fewer than two nodes
// is refused: "*** ERROR IN MKNGRF ***" with a line naming it, IERR -1 and
// nothing appended.
void MKNGRF(std::int32_t& nel, std::int32_t npair, std::int32_t* mnpc, std::int32_t* mpmnpc,
            const std::int32_t* pairs, std::int32_t lpu, std::int32_t& ierr);

// Node tables in the new order: row i (NCOL values, rows node after node)
// of the NNP-row table IA moves to row NEWNUM(i) through the work table IB
// (NCOL NNP values), which is then copied back. IERR 0; a new number outside
// 1..NNP prints "*** ERROR IN PRMNIA ***" (PRMNRA), sets IERR -1 and leaves
// the table unchanged.
void PRMNIA(std::int32_t ncol, std::int32_t nnp, const std::int32_t* newnum, std::int32_t* ia,
            std::int32_t* ib, std::int32_t lpu, std::int32_t& ierr);
void PRMNRA(std::int32_t ncol, std::int32_t nnp, const std::int32_t* newnum, double* ra,
            double* rb, std::int32_t lpu, std::int32_t& ierr);
// A(NA, NB, NK) whose second index is the node: for every k, column j of
// slice k moves to column NEWNUM(j). B is a work table of NA NB values.
// Status and refusal as PRMNIA ("*** ERROR IN PRMNR3 ***").
void PRMNR3(std::int32_t na, std::int32_t nb, std::int32_t nk, const std::int32_t* newnum,
            double* a, double* b, std::int32_t lpu, std::int32_t& ierr);

}  // namespace zanto
