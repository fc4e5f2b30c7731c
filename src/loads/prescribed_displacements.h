// Prescribed displacements per step: the increments one load case adds to
// the prescribed degrees of freedom (DRPDIS, one value per entry of MPDOFS).
//
// Stored records of internal load case i (records MPMPPD(i) .. MPMPPD(i+1)-1,
// record r at PREDIS(MPPRDI(r)) .. PREDIS(MPPRDI(r+1)-1)): node, nine-digit
// code (digits 1..6 one flag a degree of freedom, digit 7 the type of motion:
// 1 displacement, 2 velocity, 3 acceleration, 4 motion of a type-120 node),
// then one value per flagged degree of freedom in increasing order. Wave
// records of load case i: WALOPR from MPWALO(j), j = MPMPWL(i) ..
// MPMPWL(i+1)-1; type 1001 is a current.
#pragma once

#include <cstdint>

namespace zanto {

// Adds a·v to DRPDIS for every prescribed degree of freedom of load case i
// between the times t and T. With wave records a vertical translation
// follows the sea surface (the elevation at T on the first wave step,
// otherwise its change from t to T, each at the node's position moved back
// by the current) and a type-4 node the motion increment of its vessel
// from t to T (RAORW / MPRAORW the vessel stores, VESSDIR the headings,
// VESSPOS six motions a vessel kept from the previous step), driven by the
// load case's first regular (1) or spectral (8) wave record. Any failure:
// "*** ERROR IN PDi000 ***" and the status lowered by 1. mscra, tscra:
// scratch lists of NPDOF words.
void PDi000(double t, double T, int i, double a, const std::int32_t* MPMPPD,
            const std::int32_t* MPPRDI, const double* PREDIS, const std::int32_t* MADOF,
            const std::int32_t* MPMPWL, const std::int32_t* MPWALO, const double* WALOPR,
            const std::int32_t* MPDOFS, double* DRPDIS, int NPDOF, int NNP, const double* TCOORD,
            std::int32_t* mscra, double* tscra, double* RAORW, const std::int32_t* MPRAORW,
            const std::int32_t* MVESSNOD, int nVessel, const double* VESSDIR, double* VESSPOS,
            int first_wave_step, int lpu, int& ierr);

// Expands nrec records (records points at MPPRDI of the first) into the
// lists of flagged global degrees of freedom and their values; count is the
// list length. A record whose flags do not match its value count fails.
void GTPDOF(int nrec, const std::int32_t* records, const double* PREDIS,
            const std::int32_t* MADOF, int& count, std::int32_t* dofs, double* values, int lpu,
            int& ierr);

// The type-of-motion digit of the last of nrec records (0 without records).
int PDI_Type(int nrec, const std::int32_t* records, const double* PREDIS);

// The node owning a global degree of freedom, and the dof's local number
// 1..6 within it; 0 for a dof not positive or beyond the last node.
int PDI_DofNode(int dof, const std::int32_t* MADOF, int NNP);
int PDI_DofLoc(int dof, const std::int32_t* MADOF, int NNP);

}  // namespace zanto
