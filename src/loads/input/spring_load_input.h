// Loads on spring-type elements: SPRIFORC (a force slot driven by a time
// history) and CONTROL (a slot driven by a controller) into SPRFRC and
// CTRLDATA, and SPRIDISP (prescribed spring displacements per load case)
// into the spring-displacement store.
//
// SPRFRC, MXSPRFRC words per element: 1 the source of the slot forces (1
// history, 2..4 the control type); k+1 the force value of slot k; k+13 the
// history index or control number of slot k (k = 1..6). CTRLDATA, MxCtrlPr
// words per control: the parameters of control c in column c.
//
// Spring-displacement store: the records of internal load case i are
// MPMPSPDI(i) .. MPMPSPDI(i+1)-1; record r is SPRDIS(MPSPRDIS(r)) ..: the
// element's internal number, a nine-digit code (digits 1..6 the dof flags,
// 7..9 zero), one value per flagged dof in dof order.
#pragma once

#include <cstdint>

namespace zanto {

// Reads the SPRIFORC records (when nSprForc >= 1) and the CONTROL records
// (when nControl >= 1). Elements are looked up among the first nelx entries
// of MELEX; icfile holds the run's file names (256 character codes each)
// for the command file of a control of type 4. Status 0 or -1.
void Pro_SprFrc(const double* rinp, const std::int32_t* ifirst, const std::int32_t* ilast,
                int nelx, const std::int32_t* MELEX, const std::int32_t* MELMAT,
                const std::int32_t* MELTYP, int MXSPRFRC, const std::int32_t* MATYP,
                const std::int32_t* MEXMAT, double* SPRFRC, int NTHIST,
                const std::int32_t* MEXHST, int NNP, const std::int32_t* MNPEX, int nControl,
                int MxCtrlPr, double* CTRLDATA, int nSprForc, const std::int32_t* icfile,
                int lpu, int& ierr);

// Reads the SPRIDISP records of every load case (key MEXLOA(i)). MPSPRDIS
// holds nwmpspdi + 1 entries and SPRDIS nwsprdis words: a record beyond
// either is refused. Status 0 or -1.
void Pro_SpriDisp(const double* rinp, const std::int32_t* ifirst, const std::int32_t* ilast,
                  int NLDCS, const std::int32_t* MEXLOA, std::int32_t* MPMPSPDI,
                  std::int32_t* MPSPRDIS, double* SPRDIS, int NEL, const std::int32_t* MELEX,
                  int nwmpspdi, int nwsprdis, int lpu, int& ierr);

}  // namespace zanto
