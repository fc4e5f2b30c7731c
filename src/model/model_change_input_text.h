// Replacement input written by the CHGMODEL input: structure-file records
// (text) for spring supports at nodes and for buoyancy pontoons on
// box-section members, which the user adds to the structure file of a later
// run. The model in memory is not changed. Records go to unit iout; every
// record group is headed by a line holding only an apostrophe and an
// apostrophe-led line of column captions. New items are numbered base +
// count + 1 of their kind, the count then raised. Failures store "*** ERROR
// IN <routine> ***" at error level through lpu and set ierr -1; records
// written before stay.
#pragma once

#include <cstdint>

namespace zanto {

// The settings of the pontoon input.
struct PontoonSettings {
  int base = 44000000;
  double dpipe = 0.0;  // pipe diameter
  double tpipe = 0.0;  // pipe thickness
  double dsurf = 0.0;  // surface diameter
  int hydro = 0;       // 1: the hydrodynamic coefficient block
};

// One spring support: a BEAM from the node numbered `first` (external) to
// node (internal), along the first element at node; its UnitVec; an MREF
// of four new materials m .. m + 3 whose references follow the dof digits
// d(1..4); the three HYPELAST curves m + 1 (fixed), m + 2 (rest), m + 3
// (free). nelc, nmac, nlcc: the running counts of elements, materials and
// unit vectors. No element at the node, or a zero direction: failure.
void MOD_0164(int first, int node, const std::int32_t* d, int& nelc, int& nmac, int& nlcc, int base,
              const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* tcoord,
              int nel, const std::int32_t* melgeo, const std::int32_t* mnpex,
              const std::int32_t* mexgeo, int iout, int lpu, int& ierr);

// A support node 0.5 below node (internal): fixed when flag is 0, free
// otherwise; with flag 1 also a fixed node 2.0 below the node and a BEAM
// (material mat, geometry geo: internal numbers, 0 for none) between the
// two; then MOD_0164 from the support node to node. nnpc: the running count
// of nodes.
void CHMWRI(int flag, int node, const std::int32_t* d, int& nelc, int& nnpc, int& nmac,
            int& nlcc, int base, int geo, const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* tcoord,
            int nel, const std::int32_t* melgeo, const std::int32_t* mnpex,
            const std::int32_t* mexgeo, int mat, const std::int32_t* mexmat, int iout, int lpu,
            int& ierr);

// The pontoon input of the box geometries list(1..nbox) (internal numbers):
// per geometry a BUOYGEO, the riser PIPE, SurfPipe and MATERIAL and, for
// every beam of the geometry at least 1e-6 long, four NODEs on the local +z
// face of the box (the box mesh `B O X`), four riser BEAMs and a BUOYELM4.
// New nodes and elements count on from nnp and nel. A geometry that is not
// a box (kind 3), or a failed coordinate, system or mesh routine: failure.
void MOD_0127(int nbox, const std::int32_t* list, const PontoonSettings& set,
              const std::int32_t* mnpex, const double* tcoord, const std::int32_t* melex,
              const std::int32_t* meltyp, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
              const std::int32_t* melgeo, const std::int32_t* melecc, const double* ecc,
              const std::int32_t* mgetyp, const double* tcrgeo, int mxgepr,
              const std::int32_t* mexgeo, int nel, int nnp, int iout, int lpu, int& ierr);

}  // namespace zanto
