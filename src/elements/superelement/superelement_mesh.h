// The shell mesh of the super-element module: the members of the module's
// input area (its parent beam as a one-element model, or the elements of its
// own input) turned into one surface mesh of quadrilateral polygons, with
// element templates, joint nodes at the input nodes, coincident nodes merged
// and the nodes renumbered for a small bandwidth.
#pragma once

#include <cstdint>

namespace zanto {

// The mesh step of the module's set-up, in the input area (iw, rw): meshes
// every member (MKSHL1, which gives templates and joint nodes and merges
// within members), merges over the whole mesh, renumbers, and builds the
// polygons at each node (MNPONP, MPONP, MXPONP). Failure:
// "***        ERROR IN MKSHLL       ***" (and the failing step's line),
// ierr -1.
void MKSHLL(std::int32_t* iw, double* rw, int lpu, int& ierr);

}  // namespace zanto

namespace zanto {

// Meshes every member of the input area: books the mesh arrays from the
// size estimate, fills the section records (CRODAT, ECCVEC, imperfections
// attached), generates the member meshes (MOVEXP), then gives the polygons
// their templates and finds the joint nodes (MKSHL2) and merges nodes within
// members (LIB_MERGNP option 1). Failure: "*** ERROR IN MKSHL1 ***" with a
// detail line, ierr -1.
void MKSHL1(std::int32_t* iw, double* rw, int lpu, int& ierr);

// The size estimate of the mesh of nel members: nodes, polygons and
// connectivity words, summed over the members by element type and beam
// section type.
void KMB_MeshSize(int nel, int nnp, const std::int32_t* meshpr, const std::int32_t* meltyp,
                  const std::int32_t* melgeo, const std::int32_t* mgetyp, int& nnode, int& npoly,
                  int& nconn, int lpu, int& ierr);

// Attaches the imperfection of every member that has one to its section
// record (when records are at least 16 long) and marks it by adding 0.1 to
// word 1.
void KMB_ImpToCro(int nel, int ncropa, double* crodat, const std::int32_t* meltyp,
                  const std::int32_t* melimp, const std::int32_t* mimpty, const double* timper);

// The generation loop over nel members. nnode and npoly (the next node and
// polygon numbers) and npart return advanced. Before a member is meshed its
// own estimate must fit behind what is there (mxnode nodes, mxpoly polygons,
// mxconn connectivity words): a member that does not fit is not meshed, the
// counters are advanced by its estimate and the loop stops, so that the
// caller's comparison with the estimate reports it. A failing COOELM, BTRAN1
// or MOVEX1: "*** ERROR IN MOVEXP ***", ierr -1.
void MOVEXP(int nel, int& nnode, int& npoly, const std::int32_t* mnpc,
            const std::int32_t* mpmnpc, double* vrtxpr, int mxvxpr, const std::int32_t* melloc,
            const std::int32_t* meltyp, const double* crodat, const double* tcoord,
            std::int32_t* mnpcex, double* expcoo, int ncropa, const std::int32_t* melecc,
            const double* eccvec, std::int32_t* mastel, double* eta, double* yzloc,
            std::int32_t* mpnpcx, std::int32_t* mpart, int& npart, const double* zloc,
            std::int32_t* meshpr, std::int32_t* mppoly, const std::int32_t* melgeo,
            const std::int32_t* mgetyp, int mxnode, int mxpoly, int mxconn, int lpu, int& ierr);

}  // namespace zanto
