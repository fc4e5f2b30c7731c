// Push-down (PUSHDOWN) and force-to-stress linear-mode (F2S) input: the
// fire-check and burst parameters of a push-down analysis, and the
// right-hand sides, method, angle, stress scale and weld-stress elements of
// the linear-mode analysis.
#pragma once

#include <cstdint>
#include <span>

namespace zanto {

// When iPushDwn (of mstru) is not 0: reads the PUSHDOWN options into the
// named parameters iFireChk, FireChkY, FireChkE, FireChkT, FireTime and
// iBurstCh, and the burst data into burstdat (4 reals: value, history
// index, load-case index, 0). NLDCS and NTHIST come from mstru. A reading
// that leaves iFireChk 0 is refused. Failure: "*** ERROR IN Pro_PushDown
// ***" and the case lines, ierr -1.
void Pro_PushDown(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                  std::int32_t* mstru, double* burstdat, const std::int32_t* mexhst,
                  const std::int32_t* mexloa, int lpu, int& ierr);

// Reads the F2S records into MPF2SDAT / F2SDATA (nf2sdata records at most)
// and MELWELD, and stores iF2S_SW, nRHside, nForRHS, nAccRHS, iF2S_ID,
// nF2S_Att, iF2SMeth, iF2SAng, iF2S_Str and F2SStScl in mstru; on success
// echoes the record count, the number of right-hand sides, the method and
// the stress scale on the terminal. scratch: NEL integers. Failure: "***
// ERROR IN Pro_F2S ***" and the case lines, ierr -1.
void Pro_F2S(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
             int nf2sdata, std::int32_t* mpf2sdat, double* f2sdata, int nel,
             const std::int32_t* melex, std::int32_t* mstru, int nge, int nma, int nelgrp,
             const std::int32_t* melgeo, const std::int32_t* mexgeo, const std::int32_t* melmat,
             const std::int32_t* meltyp, const std::int32_t* mexmat, const std::int32_t* mpmegr,
             const std::int32_t* megr, const std::int32_t* mpmgrp, const std::int32_t* mmgrup,
             std::span<std::int32_t> scratch, std::int32_t* melweld, int nweldlin, int lpu,
             int& ierr);

}  // namespace zanto
