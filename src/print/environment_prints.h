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
void Pri_IceData(int lc, const double* rec, int mxmapr, const std::int32_t* mexmat,
                 const double* tmapa, int lpu, int& ierr);

// One soil s (its column of mxsoil values at soil) of the soil table; the
// heading before soil 1. ierr -1 when the soil has no layer or more than
// 100.
void PRIPIL_1(int mxsoil, const double* soil, int s, int lpu, int& ierr);

// The pile options, damping, degradation and rate sets of the piles, and
// their curves.
void PriPil_2(int npileopt, int mxpilopt, const double* pileopt, const std::int32_t* mpileopt,
              const std::int32_t* mpile, int npile, const std::int32_t* msoilcyc,
              const double* soilcyc, const std::int32_t* msoilrat, const double* soilrate, int lpu,
              int& ierr);

// The model data the drag-area prints read: elements, nodes, local axes and
// eccentricities, element groups and their names, the hydrodynamic and
// coefficient tables, pile membership, the nodal drag and damping areas with
// the element transformations, and the lowest Z of the wind loads.
struct DragAreaModel {
  int nel = 0;
  const std::int32_t *mnpc = nullptr, *mpmnpc = nullptr, *melecc = nullptr, *melloc = nullptr;
  const double *tcoord = nullptr, *ecc = nullptr, *zloc = nullptr;
  int nelgrp = 0, mxicegpr = 0;
  const std::int32_t *megr = nullptr, *mpmegr = nullptr, *icegr = nullptr;
  const double* twlhyd = nullptr;
  int mxhydp = 0;
  const std::int32_t* mel2pi = nullptr;
  const double* elmcoeff = nullptr;
  int mxcoefpr = 0;
  int nnpwndrg = 0, mxtwndrg = 0, nnpwndmp = 0, mxtwndmp = 0;
  const double *twndrg = nullptr, *twndmp = nullptr, *trot = nullptr;
  double zwinlowg = 0.0;
  int lpu = 0;
};

// The drag areas for eight directions of the wave and current loads (the
// elements that are not pile elements, with their hydrodynamic drag) with
// the nodal drag and damping areas, and of the wind loads (the elements
// reaching up to the lowest wind level, with their wind coefficients).
// ierr -1 when a service fails; tables printed before stay.
void PriWda_7(const DragAreaModel& m, int& ierr);
void Pri_Wind_CdA(const DragAreaModel& m, int& ierr);

// The global wind block of one load case lc: its n wind records (their
// start positions in positions) of the wind table wilopr; count the running
// number of load cases with wind records (the heading before the first).
// Every printed record's field type is stored back, -21, -22 and -23 as
// -2. ierr lowered by 1 on failure.
void Pri_Wind_2(int n, const std::int32_t* positions, double* wilopr, int lc, int count, int lpu,
                int& ierr);

// Stores the field types -21, -22 and -23 of the wind records of load type
// 21 back as -2, as the wind print does: the input print calls it when it
// does not print the wind data, so that the wind loads see the same codes
// at every print level.
void normalise_wind_field_types(std::int32_t* iwa, double* rwa);

}  // namespace zanto
