// Integration points and formulations of the beam elements: melint holds
// three integration parameters per element, melmod the element's model code
// (formulation).
#pragma once

#include <cstdint>

namespace zanto {

// melint := 0, then the defaults of every beam element (type 15) by the
// geometry type of its geometry: pipe (-3, 8, 0), I-profile and box
// (-3, 3, 3), general beam (-3, 5, 0), L-section (-3, 5, 5), arbitrary open
// plate section (-3, 1, its number of plate segments).
void NRESPT(std::int32_t* melint, int nel, const std::int32_t* meltyp,
            const std::int32_t* melgeo, const std::int32_t* mgetyp, double* tcrgeo, int mxgepr);

// NRESPT, model code 1 for beams with an arbitrary section, then the records
// INTGPIPE, INTGBOX, INTGIPRO, INTGARBO and INTGEBE. ierr -1 at the first
// error.
void ProIntG(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
             std::int32_t* melint, int nel, const std::int32_t* melex,
             const std::int32_t* meltyp, const std::int32_t* melgeo,
             const std::int32_t* mgetyp, std::int32_t* melmod, double* tcrgeo, int mxgepr,
             int lpu, int& ierr);

// BEAMTYPE records: the model code of elements chosen by element (format 1),
// material (2), geometry (3) or of every beam (4). ierr -1 at the first error.
void Pro_BeamType(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                  int nel, const std::int32_t* melex, std::int32_t* melmod,
                  const std::int32_t* meltyp, const std::int32_t* melgeo,
                  const std::int32_t* mexgeo, int nge, const std::int32_t* melmat,
                  const std::int32_t* mexmat, int nma, int lpu, int& ierr);

// LIN_ELEM records: selected beam elements get the model code and their
// three hinge positions switched off (melhin 1, 1, 1); other selected
// elements are left with a warning. ierr -1 at the first error.
void Pro_LoadElem(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                  int nel, const std::int32_t* melex, std::int32_t* melmod, std::int32_t* melhin,
                  const std::int32_t* melgeo, const std::int32_t* mexgeo, int nge,
                  const std::int32_t* melmat, const std::int32_t* mexmat, int nma,
                  const std::int32_t* meltyp, int lpu, int& ierr);

}  // namespace zanto
