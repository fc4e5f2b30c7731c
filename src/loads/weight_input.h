// Weights on nodes and along beam elements (WEIGHT records) into WGHTDATA.
#pragma once

#include <cstdint>

namespace zanto {

// Clears WGHTDATA (nwghpack rows of mxwghtpr values). A model without
// WEIGHT records has no weights; WEIGHT records are not available in this
// build ("Pro_Weight is not available in this build", status -1).
void Pro_Weight(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                int nwghpack, int mxwghtpr, double* wghtdata, int nnp, const std::int32_t* mnpex,
                int nel, const std::int32_t* melex, int nge, int nma, int nelgrp,
                const std::int32_t* melgeo, const std::int32_t* mexgeo, const std::int32_t* melmat,
                const std::int32_t* mexmat, const std::int32_t* mpmegr, const std::int32_t* megr,
                const std::int32_t* mpmgrp, const std::int32_t* mmgrup, const std::int32_t* meltyp,
                std::int32_t* scratch, int nthist, const std::int32_t* mexhst, int lpu, int& ierr);

}  // namespace zanto
