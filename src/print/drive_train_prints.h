// Sections of the input print about the drive train of a wind turbine: the
// magnets (generator torque elements), the active occurrence (a turbine
// event with its trigger and torque data) and the engine control of the
// spring-type elements whose forces are driven from outside.
#pragma once

#include <cstdint>

namespace zanto {

// The nmag magnets (headers at MPMAGDAT in TMAGDAT). The status is not set.
void Pri_Magnet(int nmag, const std::int32_t* mpmagdat, const double* tmagdat,
                const std::int32_t* mnpex, const std::int32_t* melex,
                const std::int32_t* mexmag, int mxctrlpr, const double* ctrldata,
                const std::int32_t* mexhst, int lpu, int& ierr);

// The turbine rows of OCCURS (noccurs rows of mxoccpr values) whose
// identifier is iactocc; nothing when iactocc is not positive. The status
// is not set.
void Pri_Occur(int noccurs, int iactocc, const double* occurs, int mxoccpr, int lpu, int& ierr);

// The driven force slots of the elements in MELSO order. ierr = -1 when a
// controller asks for a version other than the built-in one.
void Pri_EngCtrl(int nel, const std::int32_t* melex, const std::int32_t* melso, int mxsprfrc,
                 const double* sprfrc, const std::int32_t* mexhst, const std::int32_t* mnpex,
                 int mxctrlpr, const double* ctrldata, int lpu, int& ierr);

}  // namespace zanto
