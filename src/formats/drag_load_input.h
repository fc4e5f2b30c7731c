// The drag-load input ("DRAGLOAD"): the elements that take drag, and per
// load case a drag-load file of line segments (kind 1), a constant drag
// pattern (kind 2), or a pattern switched on in time (kinds 3, 12, 13).
#pragma once

#include <cstdint>

namespace zanto {

// Processes the DRAGLOAD records of the input store rwa for the nldcs load
// cases (case i has the number mexloa(i), or i when numbering is not 0).
// Element flags (scratch of nel): beams and three- and four-node shells take
// drag unless selection records (v1 -99901 select, -99902 deselect, v2 22,
// then volumes of two corners) say otherwise. Kind 1 reads the drag-load
// file into rwdrag (nwrwdrag words); kind 2 adds the drag to the case's
// element loads eload (six per element, 6 nelloa a case) and node loads
// nload (six per node, 6 nnploa a case); kinds 3, 12, 13 keep their pattern
// in rwdrag for the load steps. mpmpdrag (nldcs + 1) counts the records of
// kinds 1, 3, 12 and 13 per case. list is scratch of nel integers. With the
// named switch iWriDrag above 0 a kind 2 or 3 record writes six unit-
// direction load cases as beam loads on unit 39 and ends the run. The first
// error: "*** ERROR IN Pro_DragLoad ***" and its detail on lpu, ierr = -1.
void Pro_DragLoad(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                  int nldcs, int nel, int nnp, const std::int32_t* mexloa,
                  std::int32_t* mpmpdrag, double* rwdrag, int nwrwdrag, std::int32_t* mstru,
                  const std::int32_t* melex, const std::int32_t* meltyp,
                  const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* tcoord,
                  const std::int32_t* melecc, const double* ecc, const std::int32_t* melgeo,
                  const std::int32_t* msutyp, const double* tsugeo, int mxgepr,
                  std::int32_t* flags, std::int32_t* list, double* eload, int nelloa,
                  double* nload, int nnploa, const std::int32_t* mexhst, int nthist,
                  int numbering, int lpu, int& ierr);

}  // namespace zanto
