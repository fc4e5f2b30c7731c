// Mass per length that water adds to a beam element (hydrodynamic added
// mass, internal flooding fluid, marine growth), written to the element's
// ADMA row for the element mass of a dynamic analysis, and the collection
// of the node masses of pontoon and floating-body elements.
//
// twlhyd holds mxhydp words per element (1-based): 1 hydrodynamic diameter,
// 3 Cm, 5 buoyancy diameter, 6 internal diameter, 8 buoyancy history,
// 15 buoyancy method, 16 internal density, 17 flooding mode, 19 marine
// growth thickness, 20 its density, 23 flooding code, 25 stored fill ratio
// (written), 27 accuracy level, 30 old-formulation mass switch.
#pragma once

#include <cstdint>

namespace zanto {

// Element iel of type eltyp at time t; gravacc the vertical gravity
// acceleration (negative downward); hrec the hydrodynamic record (6 water
// density, 7 gravity); X the end coordinates (6 reals). adma holds mxadpr
// words per element; admusr (same layout, nullptr for none) the mass per
// length the user gave the elements (ADDMBEAM), which the water's mass is
// added to, so that a row written here keeps it. Accuracy level 1 adds the weights of internal fluid and
// growth and the growth buoyancy to endint / total and sets idist. Pontoon
// and floating-body types (101, 104, 111-113) with nam > 0 node masses am
// (6 per node) add them to the node list mhydma / thydma (count nnphydma).
// Status 0 or -1 ("*** ERROR IN AddMass00 ***").
void AddMass00(int iel, int eltyp, double t, double gravacc, const double* hrec, double* twlhyd,
               int mxhydp, const double* X, double* thydma, std::int32_t* mhydma, double* adma,
               int mxadpr, const double* admusr, int& nnphydma, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
               double* endint, double* fnod, double& total, const double* am, int& idist,
               int& inod, int nam, const double* zsurf, int nip, const double* timhst,
               int mxthst, const double* T, double dt, int lpu, int& ierr);

// Adds the six mass values per node of element iel (am, in the order of
// the element's nodes) to the node list, appending nodes not yet listed.
void HydMass_Nodes(int iel, double* thydma, std::int32_t* mhydma, int& nnphydma,
                   const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* am);

}  // namespace zanto
