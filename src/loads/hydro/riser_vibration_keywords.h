// The vortex-induced-vibration input of the riser load model (load type 5):
// VORPAKEY (scalar parameters), VORPAMOD (mode tables) and VORPADAT
// (tensions and strakes), and the signs of the vibration mode shape at the
// end nodes of every beam, written into the special data of the first wave
// record when it is of type 5.
#pragma once

#include <cstdint>

namespace zanto {

// Capacity of each of the two mode tables (elevation, value pairs).
inline constexpr int kVorpaModePoints = 999;

// Reads the three keywords: the VORPAKEY values a1..a14 go to the named
// parameters VQZCASE, VQZPROB, VQZTENS, VQZCUVEL, VQZCUDIR, VQZFLAMP,
// VQZFLPER, VQZFLDIR, iVqzDamp, VQZAODCF (default 1.0), VQZAODIL (0.3),
// iVqzFilt, VIVDRAG (1.0) and VIVMODE (0.0) of MSTRU, with VqzCutFq =
// 10/VQZFLPER for iVqzFilt 2 (0 when nMovAvg > 0); VORPAMOD tables of kind 1
// and 2 (given top down, kept bottom up, echoed on the terminal); then the
// mode-shape signs (Loai05b); then VORPADAT: iStrake, VqzTens1, VqzTens2.
// A VORPAMOD kind other than 1 or 2, or more than 999 pairs, is refused.
void Pro_VorpaKey(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                  double* walopr, const double* tcoord, int nel, const std::int32_t* mnpc,
                  const std::int32_t* mpmnpc, const std::int32_t* meltyp, std::int32_t* mstru,
                  int lpu, int& ierr);

// When the first record of WALOPR is of load type 5: the mode number VIVMODE
// from MSTRU and the element blocks of its special data (30 words per
// element from the element-block offset, item j + 3) to Loai05c.
void Loai05b(double* walopr, const std::int32_t* mstru, int nel, const std::int32_t* mnpc,
             const std::int32_t* mpmnpc, const std::int32_t* meltyp, const double* table1, int n1,
             int n2, int capacity, const double* tcoord, int lpu, int& ierr);

// The sign (+1 or -1) of the mode shape at the first and second node of
// every beam (type 15) into words 17 and 27 of its 30-word block: from the
// kind-1 table (elevation, value pairs) when any table point exists, else
// from mode number M > 0.01 over the riser length between the highest and
// lowest beam node, else nothing for M < 0, else +1 everywhere.
void Loai05c(int nel, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
             const std::int32_t* meltyp, const double* tcoord, double* blocks, double mode,
             const double* table1, int n1, int n2, int capacity, int lpu, int& ierr);

}  // namespace zanto
