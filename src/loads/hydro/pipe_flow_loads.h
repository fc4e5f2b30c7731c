// Loads of an internal pipe flow: the momentum force where a pipe turns,
// the weight of a density front travelling with the flow, and the neighbour
// search of the pipe-flow rows.
#pragma once

#include <cstdint>

namespace zanto {

// The neighbour element of element iel at node `node`: none (0) when only
// iel holds the node; the other one of two; of three or more, the one other
// element whose property prop(e) is among accepted(1..naccepted), none when
// there are several or none.
int PFlow_Nbr(int iel, int node, const std::int32_t* MNPC, const std::int32_t* MPMNPC, int NEL,
              const std::int32_t* prop, const std::int32_t* accepted, int naccepted, int lpu);

// The load increment of one pipe-flow row (irow, rrow: integers and reals as
// in pipe_flow_rows.h, reals 4..9 the end forces of the previous step) at
// time tnew: the momentum force at the downstream end (q > 0) or the
// upstream end (q < 0), and with a travelling density (s1 s2 >= 1) the
// weight of the element's fluid on both ends, its half masses added to the
// node list mflowmas / flowmass (nflowmas entries, room for maxflowmas).
// The change of the end forces since the previous step goes into cload (six
// per node). Failure: "*** ERROR IN LOA_1241 ***" in the message store and
// ierr = -1.
void LOA_1241(double tnew, double tprev, const std::int32_t* irow, double* rrow,
              const double* tcoord, const double* timhst, int mxthst,
              const std::int32_t* mpmnset, const std::int32_t* mnset, const double* setlengt,
              double g, std::int32_t* mflowmas, double* flowmass, int& nflowmas, int maxflowmas,
              double* cload, int lpu, int& ierr);

// The density factor at `node` at time t for flow velocity q: 1e-6 when
// |q| < 1e-10; else the density history at the arrival time t - s/q of the
// front (s the node's distance in the run's list), 0 before the front
// arrives or when the history is negative. A node not in the list: "***
// ERROR IN LOA_1261 ***" in the message store, ierr = -1.
double LOA_1261(int node, double t, double q, const double* history, int n,
                const std::int32_t* nodes, const double* distances, int lpu, int& ierr);

// The momentum force F(3) of the flow at `node` between the upstream node
// `up` and the downstream node `down`: -rho A q^2 (e_out - e_in); zero
// without a downstream node. dt cancels. Without an upstream node or node:
// "*** ERROR IN LOA_1240 ***" in the message store, ierr = -1.
void LOA_1240(double dt, const double* tcoord, int up, int node, int down, double q, double rho,
              double A, double* F, int lpu, int& ierr);

}  // namespace zanto
