// Controlled spring forces: the six local force components of a spring,
// each driven by a time history (force type 1) or a controller (types 2, 3,
// 4), turned into global axes; the nodal load vector RN (6 per node)
// receives the change since the previous evaluation, at a two-node spring
// with -G at node 1 and +G at node 2.
//
// The element's SPRFRC record rec (1-based words): 1 the force type; 2..7
// the scales (type 1); 8..13 the global force pair applied so far; 14..19
// the history or control definition of each component (below 1: none);
// 20..25 the current local forces.
//
// trot is the element's rotation matrix (9 values, global to local, column
// by column). On failure "*** ERROR IN SpriForce0n ***" is written to lpu,
// ierr is lowered by 1 and RN is left unchanged.
#pragma once

#include <cstdint>

namespace zanto {

void SpriForce01(int iel, const std::int32_t* MNPC, const std::int32_t* MPMNPC,
                 const double* trot, double* RN, double* rec, const double* TIMHST, int MXTHST,
                 double time, int lpu, int& ierr);
void SpriForce02(int iel, const std::int32_t* MNPC, const std::int32_t* MPMNPC,
                 const double* trot, double* RN, double* rec, const double* CTRLDATA,
                 int MxCtrlPr, double time, const double* U, const double* TCOORD, int NNP,
                 const std::int32_t* MNPEX, int lpu, int& ierr);
// SpriForce03 and SpriForce04: the turbine controllers keep their running
// state in CTRLDATA.
void SpriForce03(int iel, const std::int32_t* MNPC, const std::int32_t* MPMNPC,
                 const double* trot, double* RN, double* rec, double* CTRLDATA,
                 int MxCtrlPr, double time, double dt, int lpu, int& ierr);
void SpriForce04(int iel, const std::int32_t* MNPC, const std::int32_t* MPMNPC,
                 const double* trot, double* RN, double* rec, double* CTRLDATA,
                 int MxCtrlPr, double time, double dt, int lpu, int& ierr);

// Every controlled spring of the model (SPRFRC) brought to time T of a step
// of length dt, its change added to the step's nodal block cload (6 per
// node). The status is lowered on failure.
void Load_SprForce(std::int32_t* iwa, double* rwa, double* cload, int nel, double T, double dt,
                   int lpu, int& ierr);

}  // namespace zanto
