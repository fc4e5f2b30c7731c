// Mesh-parameter records of the model input for the shell super-element
// module: the divisions of every element's shell mesh ("MESHPIPE",
// "MESHBOX", "MESHIPRO", "MESHQUAD", "MESHARBO", "MESHLSEC", "MESHBAR",
// "MESHCOMP"), five words per element in MESHPR.
#pragma once

#include <cstdint>

namespace zanto {

// Fills MESHPR (5 NEL words, booked by the caller) of the work array from
// the mesh-parameter records of the input-record store (positions in rwa);
// with NELZON >= 1 every zone element then takes its parent's row. Failure:
// " * ERROR   IN ROUTINE KMBPAR *", ierr lowered by one.
void KMBPAR(std::int32_t* iwa, double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
            std::int32_t* mstru, int lpu, int& ierr);

// meshpr := the default divisions by element type and, for beams, by the
// geometry type of the section (pipe word 2 npipe, beam word 1 nbeam - 1,
// plate and shell words 1 and 2 nplate1 and nplate2), then the values of
// the mesh records over them. The first input error: "*** ERROR IN PRMESH
// ***", the keyword line and a detail line; ierr -1.
void PRMESH(const double* recs, const std::int32_t* ifirst, const std::int32_t* ilast,
            std::int32_t* meshpr, int nel, const std::int32_t* melex, const std::int32_t* meltyp,
            const std::int32_t* melgeo, int npipe, int nbeam, int nplate1, int nplate2,
            const std::int32_t* mgetyp, int lpu, int& ierr);

// The default divisions of the module's own members: those of PRMESH with
// its standard values, and also (2, 1) for sections of geometry type 6 and
// (2, 2) for element type 134.
void KMB_MeshDef(int nel, const std::int32_t* meltyp, const std::int32_t* melgeo,
                 const std::int32_t* mgetyp, std::int32_t* meshpr);

// From i = n down to 1: row i of itab (ncol integers) := row iparnt(i) when
// iparnt(i) is not 0.
void ROWPRM(int n, const std::int32_t* iparnt, std::int32_t* itab, int ncol);

}  // namespace zanto
