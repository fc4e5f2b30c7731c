// The pancake check of the model input: the ends of tubular beams that join
// an in-line tube of thicker wall are marked in the auxiliary element tables
// and listed on the terminal.
#pragma once

#include <cstdint>

namespace zanto {

// For every beam (type 15) with a tube geometry (MGETYP 1) and each end
// whose in-line neighbour tube (BuckInfo_Geo) has a wall thicker by the
// ratio r = T2/T1 >= 1.0000000001 (a neighbour without a wall, or one more
// than 1.2 times larger in diameter and wall, counts as equal): word 5 of the
// element's M_AUXELM column the end code (1, 2 or 3 for both), word 5 of
// T_AUXELM 1.0, and when word 4 of M_AUXELM is 0 it becomes 1 and word 4 of
// T_AUXELM 1.0; each marked end is listed on the terminal. ipancake 0 when
// no end is marked. A failure of BuckInfo_Geo ends the check with ierr -1.
void BuckInfo_Ini(int nel, int& ipancake, int mxauxelm, std::int32_t* m_auxelm, double* t_auxelm,
                  const std::int32_t* meltyp, const std::int32_t* mgetyp,
                  const std::int32_t* melgeo, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                  const double* tcoord, const double* tcrgeo, int mxgepr, const std::int32_t* melex,
                  int lpu, int& ierr);

}  // namespace zanto
