// Node merging of generated models: the nodes that lie within a tolerance of
// a lower-numbered node are merged into it, the element node lists are
// renumbered and the per-node arrays compacted.
#pragma once

#include <cstdint>
#include <span>

namespace zanto {

// One merge pass over nodes 1..nnp with its printout (terminal and lpu): the
// merge map by the direct search, the element node lists renumbered, TCOORD
// and MNPEX compacted, nnp the number of surviving nodes. newnum and map are
// scratch of nnp integers. A failure writes "*** ERROR IN MOD_0039 ***" on
// lpu, sets ierr -1 and leaves nnp unchanged.
void MOD_0039(int nel, int& nnp, double tol, double* tcoord, std::int32_t* mnpc,
              const std::int32_t* mpmnpc, std::int32_t* mnpex, std::int32_t* newnum,
              std::int32_t* map, int lpu, int& ierr);

// Words of the work area that MKSKIP needs in map for nodes i1..i2: i2 for
// the direct search; for the grid search also the cell of each point, the
// cell pointers, the points by cell and a count per cell.
std::size_t mkskip_words(int i1, int i2, bool grid);

// Merge map of nodes i1..i2 of x(3, .): map(j) = i when node j lies within
// tol of node i < j (the first such i), 0 when node j survives. lpu >= 0
// selects the direct search, lpu < 0 the search by a cell grid (|lpu| is the
// print unit); both give the same map. i1 < 0, i1 = 0 < i2, i2 < i1, tol <= 0
// or a map shorter than mkskip_words: "*** ERROR IN MKSKIP ***" on |lpu| and
// ierr -1. i1 = i2 = 0 does nothing.
void MKSKIP(const double* x, int i1, int i2, double tol, std::span<std::int32_t> map, int lpu,
            int& ierr);

// Merge map of the n points x(3, n) by a grid of nx x ny x nz = ncell cells
// over their bounding box, enlarged so that every cell is at least tol wide;
// cell(n), ptr(ncell+1), list(n) and cnt(ncell) are its work lists.
void BBOXND(const double* x, int n, double tol, std::int32_t* map, std::int32_t* cell,
            std::int32_t* ptr, std::int32_t* list, std::int32_t* cnt, int nx, int ny, int nz,
            int ncell, int lpu, int& ierr);

// Renumbers MNPC(1 .. MPMNPC(nel+1)-1) through the merge map: surviving
// nodes are numbered 1, 2, ... in their order, a merged node takes the new
// number of its target; newnum(nnp) receives the new numbers. A map entry
// that does not point to a lower node, or a node outside 1..nnp, writes
// "*** ERROR IN UPDNPC ***" and sets ierr -1 before anything is changed.
void UPDNPC(std::int32_t* mnpc, const std::int32_t* mpmnpc, int nel, int nnp,
            const std::int32_t* map, std::int32_t* newnum, int lpu, int& ierr);

// Compacts a per-node array a(nw, n) of reals (UPNORE) or integers (UPNOIN):
// the values of the surviving nodes (map 0) move to the front in order, nnew
// is their number, the slots behind are zeroed. nw 0 does nothing.
void UPNORE(double* a, int nw, int n, const std::int32_t* map, int& nnew, int lpu, int& ierr);
void UPNOIN(std::int32_t* ia, int nw, int n, const std::int32_t* map, int& nnew, int lpu,
            int& ierr);

// Number of zero entries among ia(1..n).
int NZEROS(const std::int32_t* ia, int n);

// Positions of value in ia(1..n): ifirst its first occurrence, irun the end
// of the unbroken run starting there, ilast its last occurrence; all 0 when
// value does not occur.
void LOCFST(const std::int32_t* ia, int& ifirst, int& irun, int& ilast, int n, int value);

}  // namespace zanto
