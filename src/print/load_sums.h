// Load sums of the input print: per load case the nodal loads that act on
// supported degrees of freedom (sent straight to the ground) and the
// resultant and centre of the vertical load of the nodal loads, of the beam
// loads and of both.
#pragma once

#include <cstdint>

namespace zanto {

// The largest number of load cases in use that the load sums take.
inline constexpr int kLoadSumCases = 1000;

// The load-sum print. Only CLOADI (6 reals a node, block c+1 is load case
// c), DLOADI (6 reals an element, likewise), NBOUN, MEXLOA, MNPEX, MELTYP,
// the beam nodes, eccentricities and coordinates are read; mscra (nnp
// words) receives the node marks. More load cases in use than
// kLoadSumCases are refused with a message and ierr = -1; otherwise the
// status is not touched.
void Pri_LoadSum(int nel, int nnp, const std::int32_t* meltyp, const std::int32_t* melmat,
                 const std::int32_t* matyp, const double* tmapa, const std::int32_t* melgeo,
                 const std::int32_t* mgetyp, const double* tgepa, const std::int32_t* melecc,
                 const std::int32_t* mexecc, const double* ecc, int mxmapr, const double* cloadi,
                 const double* dloadi, const double* gloadi, int nldcsuse, int mxgepr,
                 const std::int32_t* mnpc, int necc, const double* tcoord,
                 const std::int32_t* nboun, const std::int32_t* mnpex, std::int32_t* mscra,
                 const std::int32_t* mpmnpc, const std::int32_t* mexloa, int lpu, int& ierr);

// Adds each load component above 1e-6 in magnitude on a fixed degree of
// freedom (boundary code 1) to the ground sums; marks the node when one was
// added.
void GRDLOA(int node, const std::int32_t* nboun, std::int32_t& mark, const double* loads,
            double* ground, int lpu);

// Resultant (sum of Fx, Fy, Fz of n points, 6 load values a point) and the
// centre of the vertical load, (sum of x Fz) / (sum of Fz); the centre is 0
// when |sum of Fz| < 1e-30. The status is not touched.
void LoadRes_Sum(int n, const double* loads, const double* coords, double* centre,
                 double* resultant, int lpu, int& ierr);

// Resultant and centre of the beam loads (type 15) of one load case:
// each beam carries L (q1 + q2) / 2 at the mid-point of its ends (moved by
// their eccentricities).
void LoadRes_Beam(int nel, int nnp, const double* eloads, const std::int32_t* meltyp,
                  const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* tcoord,
                  const double* ecc, const std::int32_t* melecc, double* centre,
                  double* resultant, int lpu, int& ierr);

}  // namespace zanto
