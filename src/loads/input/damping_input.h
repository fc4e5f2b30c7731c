// Spring and element damping input: DAMPDATA (named damping data sets),
// SPRIDAMP (damping values per element slot), ELEMDAMP (a data set on
// elements) and DAMPDEP (damping that depends on a time history, a
// material curve or a controller).
//
// SPRDMP, MXSPRDMP words per element: 1 the damping type (0 none, 1 per
// slot, 11, 12, 21, 22 data-set types); 2.. the damping values (slot k in
// word k+1 for type 1); k+13 the dependency number of slot k.
// DAMPDATA / MEXDAMP: set j holds the record's fields 2 on (at most
// MxDmpDat), MEXDAMP(j) its identifier. Dependency entry j: DAMPDEP from
// p = MPDMPDEP(j): the type d, then 0 and the history column (d = 1: 2m+2
// words for a table of m points, else 15); 0, m and 2m curve values of the
// material (d = 2, 3); the control number and its type and three zeros
// (d = 4). MPDMPDEP(j+1) = p + L + 2. MELDAMP(e) = 1 when word 1 of the
// element's column exceeds 0.1.
#pragma once

#include <cstdint>

namespace zanto {

// Elements are looked up among the first nelx entries of MELEX; scratch
// holds nelx element numbers; DAMPDEP holds nwdampdep words. Status 0 or
// -1.
void Pro_SprDmp(const double* rinp, const std::int32_t* ifirst, const std::int32_t* ilast,
                int nelx, const std::int32_t* MELEX, const std::int32_t* MELMAT,
                const std::int32_t* MELTYP, int MXSPRDMP, const std::int32_t* MATYP,
                const std::int32_t* MEXMAT, double* SPRDMP, std::int32_t* MPDMPDEP,
                double* DAMPDEP, int nDampDep, int NMA, const double* TMAPA, int MXMAPR,
                std::int32_t* scratch, int MXTHST, const std::int32_t* MEXHST,
                const double* TIMHST, int NTHIST, int nControl, int MxCtrlPr,
                const double* CTRLDATA, int nDmpData, int MxDmpDat, double* DAMPDATA,
                std::int32_t* MEXDAMP, std::int32_t* MELDAMP, int NSPRDAMP, int nwdampdep,
                int lpu, int& ierr);

}  // namespace zanto
