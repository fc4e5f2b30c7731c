// The drag-load model of line segments: the sub-model of segment nodes and
// elements built from the drag store, the ties of the structure's beams to
// the segments, and the element quantities at one time.
#pragma once

#include <cstdint>

#include "loads/hydro/drag_load_file.h"

namespace zanto {

// Builds the sub-model of the drag store iw/rw (LOA_1232 phase 2, LOA_1237)
// and ties to it the beams (type 15) of the structure whose flag is 1
// (LOA_1238) with tie tolerance tol. Failure: "*** ERROR IN LOA_1236    ***"
// on lpu and ierr = -1.
void LOA_1236(std::int32_t* iw, double* rw, int nnp, int nel, const std::int32_t* meltyp,
              const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* tcoord,
              const std::int32_t* flags, double tol, int lpu, int& ierr);

// Sub-model nodes 2k-1, 2k at the ends of segment k, element k joining them;
// nodes closer than 0.9 times the shortest segment (at least 1e-6) merged.
// nnpsg enters as the node capacity and leaves as the number of kept nodes.
// Failure: "*** ERROR IN LOA_1237    ***" on lpu and ierr = -1.
void LOA_1237(int& nnpsg, int nelsg, std::int32_t* mnpexsg, const std::int32_t* msegmid,
              std::int32_t* mnpcsg, std::int32_t* mpmnpcsg, double* tcoordsg,
              std::int32_t* mnskip, std::int32_t* mnpmrg, int mxsegmpr, const double* segmdata,
              int lpu, int& ierr);

// The ties: for each beam with flag 1 the segments along it (positions in
// the sub-model) in ms25 with a relative position in ts25, listed through
// mpms25 (nel + 1 pointers). A list that would pass nwms25 entries fails
// naming the element: "*** ERROR IN LOA_1238    ***" on lpu, ierr = -1.
void LOA_1238(int nel, const std::int32_t* meltyp, const std::int32_t* flags,
              const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* tcoord,
              int nelsg, const std::int32_t* mnpcsg, const std::int32_t* mpmnpcsg,
              const double* tcoordsg, double tol, std::int32_t* ms25, std::int32_t* mpms25,
              double* ts25, int nwms25, int lpu, int& ierr);

// The mean force, velocity and acceleration (each the same at both ends,
// 2 x 3) and the mean density of the segments tied to element iel at time t.
// A time before a segment's first step gives that segment zeros; a time past
// every interval gives its step mxstep. All outputs zero when a tie value
// lies outside 0..1.001 or the element has no tie.
void Drag_TimInt(double t, int iel, const std::int32_t* mpms25, const std::int32_t* ms25,
                 const double* ts25, int mxdragpr, int mxstep, const double* dragdata,
                 double* force, double* velocity, double& density, double* acceleration,
                 const double* accfield, int lpu, int& ierr);

// The inertia force per unit length of the fluid acceleration on element
// iel of the main work array at the new and the previous time: diameter of
// its section, its TROT axes, inertia coefficient 1 and the mean densities.
// rhow is not used (the densities come with the accelerations). Failure:
// "*** ERROR IN LOA_1249 ***" on lpu and ierr lowered by 1.
void LOA_1249(double rhow, std::int32_t* iwa, double* rwa, int iel, const double* acc_new,
              const double* acc_prev, double rho_new, double rho_prev, double* f_new,
              double* f_prev, int lpu, int& ierr);

// The inertia force per unit length of one global acceleration vector acc on
// a member of diameter D and axes T (column-major, global to local): the
// normal part of rho pi/4 D^2 cm acc, global. Failure: "*** ERROR IN
// LOA_1248 ***" in the message store and ierr = -1.
void LOA_1248(double D, double cm, double rho, const double* acc, const double* T, double* F,
              int lpu, int& ierr);

// Element loads dload (6 per element) of the main work array moved to the
// node loads cload: the loads of nonstructural elements (NDL2NL >= 1), then
// those of skipped nodes (nSkipNod >= 1), and the fixed degrees of freedom
// cleared. Nothing with NDL2NL < 1. Failure: "*** ERROR IN LOA_1246 ***" on
// lpu and ierr lowered by 1.
void LOA_1246(std::int32_t* iwa, double* rwa, double* cload, double* dload, int lpu, int& ierr);

}  // namespace zanto
