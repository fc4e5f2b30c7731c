// Sections of the input print that echo stored load input: prescribed
// nodal motions per load case, weight packs with their active totals, and
// acceleration fields per load case.
#pragma once

#include <cstdint>

namespace zanto {

// Weight packs listed in one total table at most.
inline constexpr int kWeightPackLimit = 1000;

// The prescribed nodes of the nldcs load cases (MPMPPD, MPPRDI, PREDIS).
// ierr lowered by 1 when a record's values do not match its code.
void PRIPDI(int nldcs, const std::int32_t* mpmppd, const std::int32_t* mpprdi,
            const double* predis, const std::int32_t* madof, const std::int32_t* mnpex, int lpu,
            int& ierr);

// One load case lc of nnodes prescribed nodes; mpprdi points at its first
// MPPRDI entry (nnodes + 1 entries are read). ncase is the count of load
// cases with prescribed nodes so far (1 writes the section header). iflag
// = -1 and the error block on inconsistent data.
void PRIPDI_2(int nnodes, const std::int32_t* mpprdi, const double* predis,
              const std::int32_t* madof, int lc, const std::int32_t* mnpex, int ncase, int lpu,
              int& iflag);

// The weight rows (nwghpack rows of mxwghtpr values) and the active total
// of every pack, concentrated and distributed. ierr = -1 when an element
// length cannot be formed or more than kWeightPackLimit packs are active.
void Pri_Weight(int nwghpack, int mxwghtpr, const double* wghtdata, const std::int32_t* mnpex,
                const std::int32_t* melex, const std::int32_t* mexhst,
                const std::int32_t* meltyp, const std::int32_t* mnpc,
                const std::int32_t* mpmnpc, const std::int32_t* melecc, const double* tcoord,
                const double* ecc, int lpu, int& ierr);

// The rotational and centrifugal acceleration fields of the load cases.
// Never fails.
void Pri_AccField(int naccfld, const std::int32_t* maccf_lc, const double* accfield,
                  int mxaccfld, int nldcs, int lpu, int& ierr);

}  // namespace zanto
