// Damage definitions (DAMAGE) and the damage-control set-up that follows
// them: the definition added for ship and surface impacts and the
// preparation of friction springs with a length limit.
#pragma once

#include <cstdint>

namespace zanto {

// DAMAGE records into DAMDEF (mxdamdef reals a definition, the k-th record
// definition k: position 1 the kind, then its parameters) and MDAMDEF
// (cleared over nel elements first; each listed element gets k, a later
// definition overrides). Kinds 1 (load case, values 3..6; ID-list type value
// 7), 2 (internal time history, values 3..4; type value 5), 3 and 5 (values
// 2..3; type value 4), 4 (internal numbers of two materials of type 25, 0 for
// none; type value 4) and 7 (values 2..4; type value 5); the IDs follow the
// list type (scratch: room for nel elements). Any other kind is refused. The
// first error: its report, ierr -1.
void Pro_DamDef(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                std::int32_t* scratch, int nel, int nge, int nma, int nelgrp,
                const std::int32_t* melgeo, const std::int32_t* mexgeo,
                const std::int32_t* melmat, const std::int32_t* mexmat,
                const std::int32_t* melex, const std::int32_t* meltyp, double* damdef,
                int mxdamdef, const std::int32_t* mpmegr, const std::int32_t* megr,
                const std::int32_t* mpmgrp, const std::int32_t* mmgrup, std::int32_t* mdamdef,
                int nthist, const std::int32_t* mexhst, const std::int32_t* mexloa,
                const std::int32_t* matyp, int nldcs, int ndamdef, int lpu, int& ierr);

// The damage-control set-up after Pro_DamDef: with ship or surface impacts
// (nBoatImp + nSurfImp >= 1) nDamDef grows by one and DamCtr_LBuc00 adds the
// impact definition; then every element with a definition of kind 5 goes
// through DamCtr_SprLen and one of kind 7 is named on the terminal. Sizes
// and arrays are found by name. A failure: "*** ERROR IN DamCtr_Ini_00 ***"
// through the message store, ierr -1.
void DamCtr_Ini_00(std::int32_t* iwa, double* rwa, int lpu, int& ierr);

// Definition nDamDef (already increased) becomes kind 6 and is given to
// every element hit by a ship impact in one of the NLDCS load cases (first
// word of each MIMPCT triple) or marked by a surface impact (first MSURFIMP
// value positive). A missing array: "*** ERROR IN DamCtr_LBuc00 ***"
// through the message store, ierr -1.
void DamCtr_LBuc00(std::int32_t* iwa, double* rwa, int lpu, int& ierr);

// Element iel must be a two-node friction spring (type 494) with a kind-5
// definition, else ierr -1. When its length exceeds the definition's limit
// (position 2) its MELACT entry becomes 99999. meldamg, elmdamg and
// mxdamgpr are not used.
void DamCtr_SprLen(int iel, std::int32_t* melact, const std::int32_t* mdamdef,
                   const double* damdef, int mxdamdef, const std::int32_t* meldamg,
                   const double* elmdamg, int mxdamgpr, const std::int32_t* mnpc,
                   const std::int32_t* mpmnpc, const double* tcoord, const std::int32_t* meltyp,
                   int lpu, int& ierr);

}  // namespace zanto
