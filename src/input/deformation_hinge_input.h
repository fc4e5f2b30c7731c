// The global initial deformation (CINIDEF) and the plastic-hinge
// restrictions of nodes (CNOHINX) and beam elements (CELHINX, PLASTHIN,
// NO_MNODE).
#pragma once

#include <cstdint>

namespace zanto {

// The first CINIDEF record: E (e/L up to 0.1, or a column-curve code from
// 0.9999 on), the imperfection pattern (0, 1, 2) and the internal index of
// the load case whose shape is used (its external ID, default 0, must exist).
// All 0 without a record. Each failure is printed and raises ierr by one;
// the first one ends the routine.
void PROIND(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, double& E,
            int& pattern, int& load_index, int NLDCS, const std::int32_t* MEXLOA, int lpu,
            int& ierr);

// MXAFNP (one word per node: -1 or the number of hinged elements allowed)
// and MELHIN (IHIN1, IHIN2, IHINM per element, 1 = no hinge there). A new
// analysis (restart 0) starts from no restrictions; a restart adds to the
// stored ones. Status 0 or -1 at the first error.
void PROHIN(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int NEL,
            int nnp, const std::int32_t* MELEX, const std::int32_t* MNPEX,
            const std::int32_t* MELTYP, std::int32_t* MELHIN, std::int32_t* MXAFNP, int MXELNP,
            int restart, int lpu, int& ierr);

}  // namespace zanto
