// Nodal hydrodynamic input: masses ("HYDMASS") and extra drag and damping
// ("HYDROXTR") at nodes, one slot per node in order of first definition.
#pragma once

#include <cstdint>

namespace zanto {

// The wet factor of a mass, drag or damping record before the first load
// evaluation (words 13, 8, 8): that evaluation takes the node's wetness
// unsmoothed.
inline constexpr double kWetFactorUnset = -1.0;

// HYDMASS: value 2 the degree-of-freedom code (1..6, 12, 13, 123, 456 into
// words 1-6; 1001..1003, 1123 into words 7-9), 3 the mass, 4 the list type
// (7 node IDs, 47 node-set IDs), then the list. A new node's slot takes the
// whole vector; a node defined before keeps every word of at least 1e-10.
// Word 13 of every slot, the wet factor, is kWetFactorUnset.
void Pro_HydMass(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nnp,
                 const std::int32_t* mnpex, int nnset, const std::int32_t* mpmnset,
                 const std::int32_t* mnset, const std::int32_t* mexnset, int& nnpwnmas,
                 std::int32_t* mwnmas, double* twnmas, int mxtwnmas, std::int32_t* scratch,
                 int lpu, int& ierr);

// HYDROXTR: value 1 the kind (1 drag, 2 damping, others skipped), 2 the
// reference code (1 none, 2/3 the first beam starting/ending at the node).
// Drag: values 3-5 into words 1-3, list type 6, list from 7. Damping: values
// 3-5 into words 1-3, 6-9 into words 9-12, list type 10, list from 11; the
// reference element into word 7, word 8 kWetFactorUnset. A later record of
// the same kind wins. The
// damping table is written to the terminal.
void Pro_HydDrag(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nel,
                 const std::int32_t* meltyp, int nnp, const std::int32_t* mnpex,
                 const std::int32_t* mnpc, const std::int32_t* mpmnpc, int nnset,
                 const std::int32_t* mpmnset, const std::int32_t* mnset,
                 const std::int32_t* mexnset, int& nnpwndrg, std::int32_t* mwndrg,
                 double* twndrg, int mxtwndrg, int& nnpwndmp, std::int32_t* mwndmp,
                 double* twndmp, int mxtwndmp, std::int32_t* scratch, int lpu, int& ierr);

// Vessel RAO tables: for every element of type 120 (in element order) its
// material must be of type 20; the RAO file named for the material ("RAO"
// in the auxiliary file list) is read on lrurao into RAORW from
// MPRAORW(i); the vessel's node, element and heading are recorded, and the
// file's period and direction counts must equal T1 and T2 of the material.
// MPRAORW(1) = 1 always.
void Pro_RaoRW(double* raorw, std::int32_t* mpraorw, std::int32_t* mvessnod, int nel, int nvessel,
               int nraopack, const std::int32_t* meltyp, const std::int32_t* mnpc,
               const std::int32_t* mpmnpc, const std::int32_t* melmat, const std::int32_t* mexmat,
               const std::int32_t* matyp, const std::int32_t* icfile, int lrufem, int lrurao,
               const double* tcoord, double* vessdir, std::int32_t* mvesselm, const double* tmapa,
               int mxmapr, int nwraorw, int lpu, int& ierr);

}  // namespace zanto
