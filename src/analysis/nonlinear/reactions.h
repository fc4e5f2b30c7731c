// Support and pile-head reactions of a converged step: the reaction of every
// support node, their sums and moment about the reference point, the pile
// reactions and pile-head forces (table REACRES), the resultants of the
// applied loads (base shear, overturning moment) and of the reaction points,
// stored as named parameters of the model store MSTRU.
//
// Nodal vectors hold 6 values per node (forces, moments, global axes);
// NBOUN holds a code per node and component: 0 free, 5 held by the elements
// at the node (springs to ground, spud cans), any other value supported.
// Element lists at a node: MNELNP(node) elements in MELNP, MXELNP per node.
// All arrays are 1-based as booked; pointers are to their first item.
#pragma once

#include <cstdint>

namespace zanto {

// clt_fdi := cloadt and reac_fdi := reac (6 x nnp), then the loads FDI_LOAT
// (6 per foundation node) subtracted from both copies at node MFDINOD(k).
void Reac_RelVec(int nfdinod, const std::int32_t* mfdinod, const double* fdi_loat,
                 const double* cloadt, const double* reac, int nnp, double* clt_fdi,
                 double* reac_fdi, int lpu, int& ierr);

// The whole reaction evaluation of a step (see the header comment). mnpex,
// mpilex and pilecap are not read; necc is not read. On failure
// "*** ERROR IN Reac_Sto ***" goes through the message store and ierr = -1;
// parameters stored before the failure stay.
void Reac_Sto(const double* cload, const double* reacv, int nnp, const std::int32_t* mnpex,
              const double* cumdlo, std::int32_t* mstru, int nel, const std::int32_t* mnpc,
              int npile, const std::int32_t* mpilex, const std::int32_t* mnp2pi,
              const std::int32_t* mpilehd, const std::int32_t* melecc, const std::int32_t* melnp,
              const std::int32_t* meltyp, const std::int32_t* mnelnp, const std::int32_t* mpevec,
              const std::int32_t* mpmnpc, int mxelnp, const std::int32_t* nboun,
              const double* ecc, const double* tfle, const double* trot, double* pilrea,
              const double* pilecap, double* reacres, int mxreares, int mxpilg, int npreac,
              const double* reacnp, int nfdinod, const std::int32_t* mfdinod,
              const double* fdi_loat, int necc, const double* tcoord, int lpu, int& ierr);

// r(1..6) := the reaction of node `node`: REACV - CLOAD on supported
// components; on code-5 components minus the forces of the node's spring
// (types 18, 48, 484, in global axes; with foundation nodes the foundation
// load minus that force, the last such element deciding), spud-can (181)
// and types 112 and 120; values below 1e-35 in magnitude are 0. A failing
// transformation lowers ierr.
void Reac_NodFrc(int node, const std::int32_t* mnelnp, const std::int32_t* melnp,
                 const std::int32_t* meltyp, const std::int32_t* melecc, const double* tfle,
                 const std::int32_t* mpevec, const std::int32_t* nboun, const double* cload,
                 const double* ecc, const double* trot, const double* reacv, double* r, int necc,
                 int mxelnp, int nfdinod, const std::int32_t* mfdinod, const double* fdi_loat,
                 const std::int32_t* mpmnpc, int lpu, int& ierr);

// FDI_LOAT(j, k) of the foundation entry k of node `node`; 0 when the node
// is no foundation node.
double Reac_FdiLoad(int node, int j, int nfdinod, const std::int32_t* mfdinod,
                    const double* fdi_loat);

// Resultants of the applied loads: nodal loads CLOAD at the nodes and the
// distributed loads CUMDLO of the beams (type 15) as one point load at the
// middle of each beam. shear(2), ovt(2), appl(3) out. A failure of COOELM:
// "*** ERROR IN Reac_Util01 ***" and ierr = -1.
void Reac_Util01(const double* cload, int nnp, const double* cumdlo, int nel,
                 const std::int32_t* meltyp, const std::int32_t* mpmnpc, const std::int32_t* mnpc,
                 const double* tcoord, const std::int32_t* melecc, const double* ecc,
                 double z_ovtmom, double* shear, double* ovt, double* appl, int lpu, int& ierr);

// Adds n point loads at xyz(3, n) with load(6, n) to the resultants:
// shear += (fx, fy), ovt(1) -= (z - z0) fy, ovt(2) += (z - z0) fx,
// appl += (fx, fy, fz).
void Reac_LoadSum(int n, const double* xyz, const double* load, double z0, double* shear,
                  double* ovt, double* appl);

// Resultants over the reaction points REACNP (node, lever x, y, z):
// out(9) = (Fx, Fy, Fz, Mx, My, Mz, signed base shear, direction, signed
// overturning moment); the moments start from pHeadRMx, pHeadRMy. A failure
// reading those: "*** ERROR IN Reac_Util02 ***", ierr = -1, nothing computed.
void Reac_Util02(const double* cload, const double* reacv, int npreac, const double* reacnp,
                 const std::int32_t* melecc, const std::int32_t* melnp,
                 const std::int32_t* meltyp, const std::int32_t* mnelnp,
                 const std::int32_t* mpevec, const std::int32_t* mpmnpc, int mxelnp,
                 const std::int32_t* nboun, const double* ecc, const double* tfle,
                 const double* trot, const std::int32_t* mnp2pi, int nfdinod,
                 const std::int32_t* mfdinod, const double* fdi_loat, std::int32_t* mstru,
                 double* out, int lpu, int& ierr);

// Pile-head resultants about ref(1..2) from REACRES columns 11.. into
// pHeadRMx, pHeadRMy, pHeadrFx, pHeadrFy, pHeadrFz. A failure of the
// parameter store is reported and sets ierr = -1.
void Reac_PileHead(std::int32_t* mstru, int npile, const double* ref, const double* reacres,
                   int mxreares, const double* tcoord, int lpu, int& ierr);

// Sign factors (+1 or -1) of a base shear and of an overturning moment of
// horizontal resultant (fx, fy) in direction dir (degrees).
double Reac_ShrSign(double fx, double fy, double dir);
double Reac_MomSign(double fx, double fy, double dir);

}  // namespace zanto
