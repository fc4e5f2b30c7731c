// Contact between beam elements as tubes: for each master beam the slave
// beams near it are picked, the surfaces of the master tube and of the
// picked tubes are meshed, the cell-grid search finds the slave surface
// nodes inside the master tube, and the contact forces go back to the end
// nodes of the beams they belong to, with an impact record per beam.
#pragma once

#include <cstdint>
#include <vector>

namespace zanto {

// Limits of one master element's surface model.
inline constexpr int kSiMaxStructureNodes = 40000;
inline constexpr int kSiSurfNodeScratch = 40000;
inline constexpr int kSiSurfElemScratch = 20000;
inline constexpr int kSiMaxSurfNodes = 20000;

// The surface model of one master beam and the beams near it: the master
// tube's nodes first, then the slave tubes'. For every node its beam
// (mastel) and its relative position along that beam (eta, 0 at end 1).
struct SiSurfaceModel {
  int nnode = 0;          // surface nodes
  int npanel = 0;         // surface elements (3 or 4 nodes)
  int nmaster_nodes = 0;  // nodes of the master tube
  int nmaster_elems = 0;  // surface elements of the master tube
  std::vector<std::int32_t> mnpcex, mpnpcx, mastel, masters, slaves;
  std::vector<double> expcoo, eta, yzloc, vrtxpr;
};

// Characteristic size 2 s of a section from its geometry row g and kind:
// s = g2 (1), max(g3, g5, g1) (2), max(g1, g5) (3), 5 sqrt(g1 / 3.14) (4),
// max(g1 + g2, g5) (5), else -9.9999e23.
double SI_SecSize(const double* g, int kind);
// Contact stiffness from the same s: s * 0.003 * 2.1e11 * 0.5.
double SI_SecStiff(const double* g, int kind);

// The tube contact of one definition (nm master beams, ns slave beams):
// force rows (6 per slot) and hit list (nhit, at most cap) of the structure
// nodes, gap lowered to the deepest gap, and impacted(1..nimp) the impacted
// beams (at most room) after their records are updated (SI_Add_Impulse).
// Limit violations and failures: "*** ERROR IN SI_Main11 ***" with the
// detail, ierr lowered.
void SI_Main11(int nm, int ns, int type, const std::int32_t* mlist, const std::int32_t* slist,
               double* key, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
               const double* trot, const double* tcoord, const double* tsugeo,
               const std::int32_t* melgeo, const std::int32_t* msutyp, const std::int32_t* meltyp,
               const std::int32_t* melecc, const double* ecc, double* rows, int& nhit,
               std::int32_t* hitnodes, int cap, int mxsirec, int& nsirec, std::int32_t* msirec,
               double* tsirec, double time, double dt, double& gap, int& nimp,
               std::int32_t* impacted, int mxsircpr, int room, int nnp, int mxgepr, int lpu,
               int& ierr);

// The slave beams with a point (five along a two-node element, else a node)
// in the box of the master's end nodes widened by size.
void SI_Near_Elems(int master, double size, int ns, const std::int32_t* slist,
                   const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* tcoord,
                   int& count, std::int32_t* picked);

// The surface model of master beam `master` and the picked beams (other
// element types among them are skipped); nsec_master / nsec_slave replace
// the sections along when positive. pairs(3, npair): master, slave,
// crossing angle (0..90 degrees) in millionths. "*** ERROR IN Si_Mk_SurfMod
// ***" and ierr lowered when the master is no beam or a limit is passed.
void Si_Mk_SurfMod(int master, int npicked, const std::int32_t* picked,
                   const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* tcoord,
                   const std::int32_t* meltyp, const std::int32_t* melecc, const double* ecc,
                   const double* trot, int mxgepr, const std::int32_t* melgeo,
                   const double* tsugeo, const std::int32_t* msutyp, SiSurfaceModel& surf,
                   int nsec_master, int nsec_slave, std::vector<std::int32_t>& pairs, int& npair,
                   int node_scratch, int elem_scratch, int lpu, int& ierr);

// Sections along a slave beam: its length over section parameter 2 (for a
// pipe its radius), to the nearest integer; 1 when that parameter is not
// positive.
void SI_Div_Along(int& nsec, const double* section, const double* ends);

}  // namespace zanto
