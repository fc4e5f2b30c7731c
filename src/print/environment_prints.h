// The inner routines of the environmental part of the input print: one ice
// load, one soil, the pile options and their curves, the global wind block
// of one load case. The topic prints that the input print calls (Pri_IceLoad,
// PRIPIL, PRIPIL_API, Pri_PileCap, Pri_Wind, PRIWDA) are declared in
// input_topic_prints.h.
#pragma once

#include <cstdint>

namespace zanto {

// One ice load of internal load case lc: its record rec (value 1 at rec[0])
// with its ice material (internal index in value 2) of the materials'
// parameters tmapa (mxmapr per material) and external numbers mexmat,
// printed on unit lpu. A load type or shape other than 1 or 2 prints
// nothing.
void Pri_IceData(int lc, const double *rec, int mxmapr,
                 const std::int32_t *mexmat, const double *tmapa, int lpu,
                 int &ierr);

// One soil s (its column of mxsoil values at soil) of the soil table; the
// heading before soil 1. ierr -1 when the soil has no layer or more than
// 100.
void PRIPIL_1(int mxsoil, const double *soil, int s, int lpu, int &ierr);

// The pile options, damping, degradation and rate sets of the piles, and
// their curves.
void PriPil_2(int npileopt, int mxpilopt, const double *pileopt,
              const std::int32_t *mpileopt, const std::int32_t *mpile,
              int npile, const std::int32_t *msoilcyc, const double *soilcyc,
              const std::int32_t *msoilrat, const double *soilrate, int lpu,
              int &ierr);

} // namespace zanto
