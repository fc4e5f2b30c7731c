// Contact between a surface of three- and four-node master elements and a
// set of slave nodes: the nodes are sorted into a grid of box cells, each
// master element is tested against the nodes in the cells around its own,
// and every penetration becomes a pair of equal and opposite forces on the
// penetrating node and the corners of the penetrated triangle.
#pragma once

#include <cstdint>

namespace zanto {

// Capacities of one search.
inline constexpr int kSiMaxCells = 4000;
inline constexpr int kSiMaxLocalNodes = 40000;
inline constexpr int kSiMaxMasters = 20000;
inline constexpr int kSiMaxHits = 40000;
inline constexpr int kSiHitLen = 16;  // reals per hit record

// One search of nm master elements mlist against ns slave nodes slist with
// the contact key (entry 1 the count of values, 2-4 cells along x, y, z,
// 5-10 the box, 11 stiffness, 12 tolerance). rows(6, nnp) are cleared and
// receive per hit-list slot the force (1-3) and the deepest gap magnitude
// (4); hitnodes(1..nhit) the global nodes hit, at most cap of them; gapmin
// is lowered to the deepest signed gap. Each master element tests the
// slave nodes of the 27 cells around its nodes' cells and, where cells are
// thinner than its longest edge, those of the cells within that reach of
// its nodes, so that a node behind a flat surface stays found as long as it
// is within the triangles' depth. Capacity errors (cells 4000, local
// nodes 40000, masters 20000, hits 40000, hit nodes cap) and failing
// triangles print "*** ERROR IN SI_Main01 ***" with the detail and lower
// ierr; no forces are produced then.
void SI_Main01(int nm, int ns, int type, const std::int32_t* mlist, const std::int32_t* slist,
               const double* key, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
               const double* tcoord, double* rows, int& nhit, std::int32_t* hitnodes, int cap,
               int nnp, double& gapmin, int lpu, int& ierr);

// The local node table: slave nodes 1..ns (kind 1), then the master
// elements' nodes in order of first appearance (kind 2); lconn/lptr the
// master elements' local connectivity, lcoord(3, nloc) the coordinates and
// l2g the global number of every local node. lconn needs room for all
// master node entries, the others for ns plus that many.
void SI_Loc_Nodes(int nm, int ns, const std::int32_t* mlist, const std::int32_t* slist,
                  const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* tcoord,
                  std::int32_t* lconn, std::int32_t* lptr, double* lcoord, std::int32_t* l2g,
                  std::int32_t* kinds, int& nloc);

// The slave nodes (kind 1) in the 27-cell neighbourhoods of the cells of
// master element m's nodes, cell by cell in first-occurrence order.
void SI_Cand_Nodes(int m, const std::int32_t* lconn, const std::int32_t* lptr, int nx, int ny,
                   int nz, const std::int32_t* cell, const std::int32_t* cptr,
                   const std::int32_t* citems, const std::int32_t* kinds, int& ncand,
                   std::int32_t* cand);

// Hit records (reclen reals each) of the candidates that lie behind
// triangle 1 (corners 1, 2, 3) or, for a four-node element, triangle 2
// (corners 1, 3, 4) of master element m, no deeper than the triangle's
// depth and inside it. nhit counts on past maxhit, but records beyond it are
// not written. A triangle without area: "*** ERROR IN SI_Chk_Hit  ***",
// ierr -1.
void SI_Chk_Hit(int m, const std::int32_t* lconn, const std::int32_t* lptr, const double* lcoord,
                int ncand, const std::int32_t* cand, int& nhit, int reclen, double* hits,
                int maxhit, int lpu, int& ierr);

// The forces of the hit records: the gap times k, softened below five
// tolerances, along the triangle normal; the corners get it by their area
// coordinates, the slave node its negative. More than cap hit nodes prints
// "*** ERROR IN SI_Hit_Forces  ***" with the actual and maximum numbers and
// sets ierr -1, as does a failing transformation.
void SI_Hit_Forces(int nrec, int reclen, const double* hits, const std::int32_t* l2g,
                   const std::int32_t* lconn, const std::int32_t* lptr, double* rows, int& nhit,
                   std::int32_t* hitnodes, int cap, double k, double tol, int lpu, int& ierr);

// Adds weight * vec(1..3) into values 1-3 of node's row of rows(6, *); a
// node not yet in list(1..n) is appended first (n grows by one).
void SI_Add_NodForce(std::int32_t* list, int& n, int node, const double* vec, double weight,
                     double* rows);

// Raises value p of node's row to v when v is larger. A node not in
// list(1..n): "*** ERROR IN SI_Sto_xDat ***" on lpu and ierr lowered by 1.
void SI_Sto_xDat(const std::int32_t* list, int n, int node, int p, double v, double* rows,
                 int lpu, int& ierr);

}  // namespace zanto
