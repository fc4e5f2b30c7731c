// Pipe-flow input: PIPEFLOW records into one flow row per pipe element and
// load case (MPFLOWLO, MELFLOW, FLOWDATA; rows as in
// loads/hydro/pipe_flow_rows.h), and the mass of the contained fluid into
// the added mass per length X_ELMASS.
#pragma once

#include <cstdint>

namespace zanto {

// The rows of load case i (position i in MEXLOA) are MPFLOWLO(i) ..
// MPFLOWLO(i+1)-1; several records of one load case add their rows one
// after the other. Record fields: 1 load case, 2 option (only 1 stores),
// 3 history, 4 and 5 the flow values, 6 a second history and 7 a node set
// (each used when positive), 8 the list type, 9.. the identifiers. Without
// wave data (nWavData 0) a record that names no node set adds FLOWDATA
// word 2 x word 3 of each of its rows to X_ELMASS of the element. At most
// mxelflow rows; scratch holds NEL element numbers. Status 0 or -1 (the
// rows stored before the failing record stay).
void Pro_PipeFlow(const double* rinp, const std::int32_t* ifirst, const std::int32_t* ilast,
                  int NLDCS, int NEL, int NNP, const std::int32_t* MEXLOA, std::int32_t* MPFLOWLO,
                  double* FLOWDATA, int MxFlowPr, std::int32_t* MELFLOW, int mxelflow,
                  const std::int32_t* MNPEX, const std::int32_t* MELEX,
                  const std::int32_t* MELTYP, const std::int32_t* MNPC,
                  const std::int32_t* MPMNPC, int NGE, int NMA, int NELGRP,
                  const std::int32_t* MELGEO, const std::int32_t* MEXGEO,
                  const std::int32_t* MELMAT, const std::int32_t* MEXMAT,
                  const std::int32_t* MPMEGR, const std::int32_t* MEGR,
                  const std::int32_t* MPMGRP, const std::int32_t* MMGRUP, std::int32_t* scratch,
                  const std::int32_t* MGETYP, const double* TCRGEO, int MXGEPR,
                  const std::int32_t* MEXHST, int NTHIST, double* X_ELMASS, int nWavData,
                  int nNSet, const std::int32_t* MEXNSET, int lpu, int& ierr);

}  // namespace zanto
