// The placing of a template mesh (a shape of the surface-mesh generators)
// into the model's node and element arrays.
#pragma once

#include <cstdint>

namespace zanto {

// Appends the ntel template elements (node lists tmnpc through tmpmnpc, over
// template nodes 1..ntnod) and the ntnod template nodes to the model. nnode
// and nelem are the numbers of the next model node and element and advance
// by ntnod and ntel; mpmnpc(nelem) must hold the start of the first new
// element's node list. The template node numbers are offset by nnode - 1;
// node k's coordinates are T12^T txyz(:, k) plus the origin (values 10-12
// of t12); vloc1 of the node receives tloc(1, k), vloc2 (two values a
// node) tloc(2, k) and tloc(3, k), ntag the tag itag and value 1 of its vrec
// record (nwrec values a node) 3.0.
void PLACEM(int itag, int& nnode, int& nelem, const double* t12, std::int32_t* mnpc,
            std::int32_t* mpmnpc, double* tcoord, std::int32_t* ntag, double* vloc1,
            double* vloc2, double* vrec, int nwrec, int ntel, int ntnod,
            const std::int32_t* tmnpc, const std::int32_t* tmpmnpc, const double* txyz,
            const double* tloc, int lpu, int& ierr);

}  // namespace zanto
