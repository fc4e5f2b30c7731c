// Keyword processors of the model options that the input-processing driver
// runs on every model: element groups, property changes, non-structural
// elements, grouted members, element activation, damage definitions and
// linear dependencies. The processors are defined with the model layer
// whose tables they use.
#pragma once

#include <cstdint>

namespace zanto {

// Element groups (GROUPDEF, GROUPNOD; defined with the model generation).
// This build makes the groups of the element sets of a MERLA interface file
// (nmrlset > 0), their node lists and the group names of the model files'
// NAME records; groups on entry or GROUPDEF and GROUPNOD records are refused
// as not available. ngroups = nelgrp = the groups made.
void Pro_Grup(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
              int nmrlset, const std::int32_t* icfile, int lrufem, int& ngroups, int nwmegr,
              int nwmmgrup, int nwmmgnod, std::int32_t* mpmgrp, std::int32_t* mmgrup,
              std::int32_t* icgrup, std::int32_t* icegr, std::int32_t* mpgnod,
              std::int32_t* mmgnod, std::int32_t* mpmegr, std::int32_t* megr, int nnp, int nel,
              int nma, const std::int32_t* melmat, const std::int32_t* mexmat,
              const std::int32_t* mnpex, const std::int32_t* melex, const std::int32_t* mnpc,
              const std::int32_t* mpmnpc, const std::int32_t* meltyp,
              const std::int32_t* mexgeo, const std::int32_t* melgeo, int nge,
              const double* tcoord, const double* ecc, const std::int32_t* melecc,
              std::int32_t* scratch, int mxicegpr, int& nelgrp, int nnset,
              const std::int32_t* mpmnset, const std::int32_t* mnset,
              const std::int32_t* mexnset, int lpu, int& ierr);

// Material and geometry changes: CHG_MAT records give the selected elements
// a new material (MELMAT), then CHG_GEO records a new geometry (MELGEO).
// Selection by element IDs (1), material IDs (2, CHG_GEO only), geometry IDs
// (3, CHG_MAT only), all elements (4) or group IDs (5). A record error stops
// at once with status -1; changes of earlier records stay.
void Pro_ChgProp(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nel,
                 const std::int32_t* melex, std::int32_t* melgeo, const std::int32_t* mexgeo,
                 int nge, std::int32_t* melmat, const std::int32_t* mexmat, int nma, int nelgrp,
                 const std::int32_t* mpmegr, const std::int32_t* megr,
                 const std::int32_t* mpmgrp, const std::int32_t* mmgrup, int lpu, int& ierr);

// Non-structural elements: NONSTRU records set MELPAS 1 for elements
// selected by element (1), material (2), geometry (3) or group IDs (5); list
// types -1 and 0 change nothing, 4 sets ivizpass, 10 sets iskppslo. Then
// STRUCTEL records (types 1-3) set MELPAS 0. npass is the number of elements
// with MELPAS 1. A record error stops at once with status -1.
void Pro_NonStru(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                 int nel, const std::int32_t* melex, std::int32_t* melpas,
                 const std::int32_t* melgeo, const std::int32_t* mexgeo, int nge,
                 const std::int32_t* melmat, const std::int32_t* mexmat, int nma, int nelgrp,
                 const std::int32_t* mpmegr, const std::int32_t* megr,
                 const std::int32_t* mpmgrp, const std::int32_t* mmgrup, int& iskppslo,
                 int& ivizpass, int& npass, int lpu, int& ierr);

// Grouted members: GROUTED records give the elements selected by element (1),
// material (2), geometry (3) or group IDs (5) the internal grout material in
// MELGROUT. A record error stops at once with status -1.
void Pro_Grout(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nel,
               const std::int32_t* melex, std::int32_t* melgrout, const std::int32_t* melgeo,
               const std::int32_t* mexgeo, int nge, const std::int32_t* melmat,
               const std::int32_t* mexmat, int nma, int nelgrp, const std::int32_t* mpmegr,
               const std::int32_t* megr, const std::int32_t* mpmgrp,
               const std::int32_t* mmgrup, int lpu, int& ierr);

// Linear dependencies (BLINDP2) into MTCEQ (8 words each: slave node,
// master element, six codes) and NBOUN (a dependent degree of freedom
// becomes 3, an independent one of a fixed node 0, each change with a
// warning). Nothing when nceq is 0; at most nldp records. A missing node or
// element is reported and the next record examined, failing at the end; a
// second dependency of a slave, more than six codes or a code other than 0
// or 1 fail at once. Status -1 on failure.
void Pro_BLINDP2(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nnp,
                 int nel, int nldp, int nceq, const std::int32_t* mnpex,
                 const std::int32_t* melex, int lpu, std::int32_t* mtceq, std::int32_t* nboun,
                 int& ierr);

}  // namespace zanto
