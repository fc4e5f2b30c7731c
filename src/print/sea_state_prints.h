// The inner routines of the sea-state part of the input print (PRIWDA,
// declared in input_topic_prints.h): the current table, the spool search,
// the water levels, the element hydrodynamic parameters with their
// kinematics corrections, and the hydrodynamic masses.
#pragma once

#include <cstdint>

namespace zanto {

// The current table of one load case with external number lc: its n records
// (their start positions in positions) of the environmental records walopr;
// the blockage box when a current was printed and currbloc exceeds 0.01.
// count is not used. No failure.
void Pri_Current(int n, const std::int32_t* positions, const double* walopr, double currbloc,
                 int lc, int count, int lpu, int& ierr);

// The search for the time at which a spectral wave of the load case's n
// records reaches the extreme that the spool parameters of mstru ask for,
// with the shift of the wave to it; stores dX_Spool and dY_Spool. ierr
// lowered by 1 on failure.
void PriWDA_4(int n, const std::int32_t* positions, double* walopr, const double* tcoord,
              std::int32_t* mstru, int lpu, int& ierr);

// The time step of the wave calculation and the water levels of mstru.
void Pri_WatLevel(const std::int32_t* mstru, int lpu, int& ierr);

// The element hydrodynamic parameters of the two-node elements, in the
// order of melso: diameters and coefficients, integration and marine
// growth, the flooding and the switches. No failure.
void PRIWDA_5(int nel, const std::int32_t* melex, const std::int32_t* meltyp,
              const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* tcoord,
              double surlev, const std::int32_t* melso, const double* twlhyd, int mxhydp, int lpu,
              int& ierr);

// The elements that use a kinematics-correction set and the factors of each
// set of type 2 for the n components of the wave (comp: the component
// block, four values a component, the second the angular frequency; period:
// the period of a regular wave). No failure.
void Pri_WKinCorr(const std::int32_t* mpkincor, const double* tkincorr, int nkincorr,
                  const double* tcorrkin, int n, const double* comp, double period,
                  const double* twlhyd, int mxhydp, int nel, const std::int32_t* melex,
                  const std::int32_t* melso, int lpu, int& ierr);

// The model data the hydrodynamic mass print reads.
struct HydroMassModel {
  int nel = 0;
  const std::int32_t *mnpc = nullptr, *mpmnpc = nullptr, *melecc = nullptr;
  const double *tcoord = nullptr, *ecc = nullptr;
  const double* twlhyd = nullptr;
  int mxhydp = 0;
  const std::int32_t* mel2pi = nullptr;
  const double* elmcoeff = nullptr;
  int mxcoefpr = 0;
  double surlev = 0.0;
  const std::int32_t *melex = nullptr, *meltyp = nullptr;
  const double* trot = nullptr;
  const double* adma = nullptr;
  int mxadpr = 0;
  double rhowat = 0.0;
  int mxthst = 0;
  const double* timhst = nullptr;
  int nnpwnmas = 0;
  const std::int32_t* mwnmas = nullptr;
  const double* twnmas = nullptr;
  int mxtwnmas = 0;
  const std::int32_t* mnpex = nullptr;
  int level = 0;  // input print level: 2 or more prints the element tables
  int lpu = 0;
};

// The hydrodynamic added, internal-fluid and marine-growth masses of the
// beams, their totals with the nodal added masses, and the concentrated
// mass coefficients of nodes. ierr -1 when a service fails.
void PriWda_8(const HydroMassModel& m, int& ierr);

}  // namespace zanto
