// Bounding-surface parameters of the beam geometries: per geometry slot the
// six values of tzyb (mxzyb per slot): 1 ratio 2/3, 2 initial yield surface
// extension, 3 initial bounding surface extension, 4 ratio 5/6, 5 cyclic
// yield surface extension, 6 cyclic bounding surface extension.
#pragma once

#include <cstdint>

namespace zanto {

// Reorders the parameters of every general beam (kind 4): positions 1..10
// become the old (1, 2, 3, 4, 7, 8, 9, 10, 6, 0). Never fails.
void GBMORD(int nge, int mxgepr, const std::int32_t* mgetyp, double* tcrgeo, int lpu, int& ierr);

// Sets the defaults by cross-section kind and the elasto-plastic transition
// switch ifysw (0 two-surface, 1 one-surface), then applies the GBOUND
// records; general beams left without values get 0.8/0.6 defaults with a
// warning on lpu and the terminal. A switch other than 0 or 1 is refused.
// ierr is lowered by 1 on failure.
void PROGE2(int nge, const std::int32_t* ifirst, const std::int32_t* ilast, const double* rwa,
            int ifysw, const std::int32_t* mexgeo, const std::int32_t* mgetyp, int mxzyb,
            double* tzyb, const double* tcrgeo, int mxgepr, int lpu, int& ierr);

}  // namespace zanto
