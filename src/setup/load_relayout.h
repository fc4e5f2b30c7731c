// The re-layout of the load arrays when the model gains nodes and elements
// after the loads were read (piles, foundation nodes).
#pragma once

#include <cstdint>

namespace zanto {

class ModelArrays;

// Re-lays a real array of l slabs of k * nold values out to l slabs of
// k * nnew values: each slab keeps its first k * min(nold, nnew) values in
// place order, values added to a slab are zero, and the whole new layout is
// copied back into a. scratch holds the new layout. Nothing happens when
// k * nold * l is 0.
void RELAYR(double* a, int k, int nold, int l, double* scratch, int k2, int nnew, int l2);
// The same for integers.
void RELAYI(std::int32_t* a, int k, int nold, int l, std::int32_t* scratch, int k2, int nnew,
            int l2);

// Re-lays CLOADI (6 a node, mxldcs + 2 slabs) from NNPLOA to nnp nodes and
// DLOADI (6 an element), TEMPI (mxtpel), PRESSI (1) and MLOTYP (1 integer),
// each of mxldcs + 1 slabs, from NELLOA to nel elements, through the
// scratch arrays "TSCRA" and "MSCRA"; NNPLOA and NELLOA become nnp and nel.
// Status -1 when a booking fails or the memory check reports the work array
// as overused.
void relayout_load_arrays(ModelArrays& m, int nnp, int nel, int mxldcs, int mxtpel, int lpu,
                          int& ierr);

}  // namespace zanto
