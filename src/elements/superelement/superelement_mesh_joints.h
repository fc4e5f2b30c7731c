// Element templates of the polygons of the super-element module's shell
// mesh (master member, kind and a template geometry with its plate
// thickness) and the joint nodes: the mesh nodes at the nodes of the input
// model, where the mesh is tied to the super nodes.
#pragma once

#include <cstdint>

namespace zanto {

// Largest lists of the mesh nodes at one input node: elements at the node
// and mesh nodes in all.
inline constexpr int kJointElementsMost = 20;
inline constexpr int kJointNodesMost = 10000;

// Templates and joint nodes of the mesh in the input area: books MPGEO,
// MTMPEL, TMPGEO and MTBOUN, puts NTMPGE, NCEQ and NMMCEQ. Failure: "***
// ERROR IN MKSHL2 ***", ierr -1.
void MKSHL2(std::int32_t* iw, double* rw, int lpu, int& ierr);

// Both passes: a template per polygon, then MTBOUN = 333333 at every mesh
// node at an input node, with 6 constraint equations (ncneq) and 16 table
// words (nmmceq) each. Failure: "*** ERROR IN MKSHL3 ***", ierr -1.
void MKSHL3(int npoly, int nge, int mxgepr, int nnp, int nel, int mxelnp, int mxtgeo, int mxtpar,
            const std::int32_t* mpgeo, const std::int32_t* melgeo, const std::int32_t* mgetyp,
            std::int32_t* mtmpel, const double* expcoo, const std::int32_t* mnpcex,
            const std::int32_t* mpnpcx, const std::int32_t* mastel, const double* vrtxpr,
            int mxvxpr, const double* yzloc, int nmovnp, const double* tcrgeo, double* tmpgeo,
            std::int32_t* mtboun, const std::int32_t* meltyp, const std::int32_t* mnpc,
            const std::int32_t* mpmnpc, const std::int32_t* melnp, const std::int32_t* mnelnp,
            const double* eta, const std::int32_t* mppoly, int& nceq, int& nmmceq, int lpu,
            int& ierr);

// The template geometries of each input geometry: mpgeo(1) = 1, geometry g
// owns mpgeo(g) .. mpgeo(g+1) - 1 (by its geometry type).
void KMB_TmpGeoPnt(int nge, const std::int32_t* mgetyp, const double* tcrgeo, int mxgepr,
                   std::int32_t* mpgeo);

// The mesh nodes at input node inp, element by element: nodes (at least
// kJointNodesMost entries) lists them, ptr (at least kJointElementsMost + 1
// entries) points at each element's part, ptr(1) = 1. An element whose node
// list lacks inp: its lines on the terminal, "*** ERROR IN lib_LIB_JNTNOD
// ***"; more elements or mesh nodes than the lists hold: that line and the
// two numbers; ierr -1.
void lib_LIB_JNTNOD(int inp, const std::int32_t* meltyp, const std::int32_t* mnpc,
                    const std::int32_t* mpmnpc, int mxelnp, const std::int32_t* mnelnp,
                    const std::int32_t* melnp, int nmovnp, const std::int32_t* mastel,
                    const double* eta, std::int32_t* nodes, std::int32_t* ptr, int lpu, int& ierr);

// The mesh nodes of master element iel at the relative position of its node
// position iloc (element type ityp), in node order, into list (room
// entries). More than room: "*** ERROR IN KMB_EtaNodes ***" and the two
// numbers, ierr -1.
void KMB_EtaNodes(int iel, int iloc, int ityp, int nmovnp, const std::int32_t* mastel,
                  const double* eta, int& count, std::int32_t* list, int room, int lpu, int& ierr);

}  // namespace zanto
