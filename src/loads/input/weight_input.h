// Weights on nodes and along beam elements (WEIGHT records) into WGHTDATA.
#pragma once

#include <cstdint>

namespace zanto {

// Clears WGHTDATA (nwghpack rows of mxwghtpr values) and fills one row per
// weighted node or element, in input order: [kind (1 node, 2 element),
// node or element, weight type, weight, history 0, pack, scale 1.0, active
// 0, 0, 0]. Then the pack options act on every row of their pack, wherever
// they stand in the input: 50 the history index (word 5), 60 the scale
// (word 7), 70 active (word 8 = 1). scratch holds nel element numbers.
// Status 0 or -1 (the rows stored before the failing record stay).
void Pro_Weight(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                int nwghpack, int mxwghtpr, double* wghtdata, int nnp, const std::int32_t* mnpex,
                int nel, const std::int32_t* melex, int nge, int nma, int nelgrp,
                const std::int32_t* melgeo, const std::int32_t* mexgeo, const std::int32_t* melmat,
                const std::int32_t* mexmat, const std::int32_t* mpmegr, const std::int32_t* megr,
                const std::int32_t* mpmgrp, const std::int32_t* mmgrup, const std::int32_t* meltyp,
                std::int32_t* scratch, int nthist, const std::int32_t* mexhst, int lpu, int& ierr);

}  // namespace zanto
