// Loads of an internal pipe flow (see pipe_flow_loads.h) and the neighbour
// search of the pipe-flow rows.
#include "loads/hydro/pipe_flow_loads.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/message_store.h"
#include "data/pointer_lists.h"
#include "loads/hydro/pipe_flow_rows.h"
#include "numerics/time_history_functions.h"

namespace zanto {

namespace {

// Returns false, with e not normalised, when the two points coincide, since there is no direction
// to give.
bool pipe_unit(const double* from, const double* to, double* e) {
  double len = 0.0;
  for (int c = 0; c < 3; ++c) {
    e[c] = to[c] - from[c];
    len += e[c] * e[c];
  }
  len = std::sqrt(len);
  if (len <= 0.0) return false;
  for (int c = 0; c < 3; ++c) e[c] /= len;
  return true;
}

const double* pipe_node(const double* tcoord, int node) {
  // The offset is formed in the wider type, so large node numbers do not overflow int.
  return tcoord + 3 * std::ptrdiff_t{node - 1};
}

}  // namespace

int PFlow_Nbr(int iel, int node, const std::int32_t* MNPC, const std::int32_t* MPMNPC, int NEL,
              const std::int32_t* prop, const std::int32_t* accepted, int naccepted, int /*lpu*/) {
  std::vector<std::int32_t> list(static_cast<std::size_t>(std::max(NEL, 1)));
  int count = 0;
  ELMOFN(node, NEL, MNPC, MPMNPC, count, list.data());
  if (count <= 1) return 0;
  // Where just two elements meet, the flow can only go on into the other one, so its property is
  // not compared.
  if (count == 2) return list[0] == iel ? list[1] : list[0];
  int found = 0, hits = 0;
  for (int k = 0; k < count; ++k) {
    const int e = list[static_cast<std::size_t>(k)];
    if (e == iel) continue;
    if (std::find(accepted, accepted + naccepted, prop[e - 1]) == accepted + naccepted) continue;
    found = e;
    ++hits;
  }
  // Two or more matching branches leave the choice open and count as no neighbour. With elements
  // 4, 7 and 9 at the node and iel = 4, the result is 7 only if 7 is accepted and 9 is not.
  return hits == 1 ? found : 0;
}

void PFlow_RecFind(int iel, const std::int32_t* MNPC, const std::int32_t* MPMNPC, double q0,
                   double rho0, double D, int hist, int s1, int s2, std::int32_t* irow,
                   double* rrow, int MxFlowPr, int NEL, const std::int32_t* MELMAT, int lpu,
                   int& ierr) {
  // At a junction the pipe runs on into the branch of the element's own
  // material.
  const std::int32_t accepted[1] = {MELMAT[iel - 1]};
  const int p = MPMNPC[iel - 1];
  // p is a 1-based start, so MNPC[p - 1] is the element's first node and MNPC[p] its second.
  const int prev = PFlow_Nbr(iel, MNPC[p - 1], MNPC, MPMNPC, NEL, MELMAT, accepted, 1, lpu);
  const int next = PFlow_Nbr(iel, MNPC[p], MNPC, MPMNPC, NEL, MELMAT, accepted, 1, lpu);
  int st = 0;
  // The two null pointers stand for arguments that PFlow_RecSet does not use.
  PFlow_RecSet(iel, prev, next, MNPC, MPMNPC, nullptr, nullptr, q0, rho0, D, hist, s1, s2, irow,
               rrow, MxFlowPr, NEL, lpu, st);
  if (st != 0) {
    MSGSTB(lpu, -1, "*** ERROR IN PFlow_RecFind ***", "Store");
    ierr = -1;
  }
}

double LOA_1261(int node, double t, double q, const double* history, int n,
                const std::int32_t* nodes, const double* distances, int lpu, int& ierr) {
  // Guards the division by q below. It also returns before the node is looked up, so a node
  // outside the list is no error in still flow.
  if (std::abs(q) < 1e-10) return 1e-6;
  int at = -1;
  for (int k = 0; k < n && at < 0; ++k)
    if (nodes[k] == node) at = k;
  if (at < 0) {
    MSGSTB(lpu, -1, "*** ERROR IN LOA_1261 ***", "Store");
    ierr = -1;
    return 0.0;
  }
  // A front moving at q = 2 needs 6 to reach a distance of 12, so at t = 10 the node sees the
  // history value of time 4.
  const double tau = t - distances[at] / q;
  if (tau <= 0.0) return 0.0;
  int st = 0;
  const double h = TIMFUN(tau, history, st);
  return h < 0.0 ? 0.0 : h;
}

void LOA_1240(double /*dt*/, const double* tcoord, int up, int node, int down, double q,
              double rho, double A, double* F, int lpu, int& ierr) {
  F[0] = F[1] = F[2] = 0.0;
  if (up < 1 || node < 1) {
    MSGSTB(lpu, -1, "*** ERROR IN LOA_1240 ***", "Store");
    ierr = -1;
    return;
  }
  // An open end is not an error: there is no turn to compute and the force stays zero.
  if (down < 1) return;
  double ein[3], eout[3];
  // Coinciding nodes give no direction, so they also leave the force at zero without setting ierr.
  if (!pipe_unit(pipe_node(tcoord, up), pipe_node(tcoord, node), ein) ||
      !pipe_unit(pipe_node(tcoord, node), pipe_node(tcoord, down), eout)) {
    return;
  }
  // Only a change of direction counts, so a straight run gives zero. Turning from x to y gives
  // e_out - e_in = (-1, 1, 0) and a force of rho A q^2 (1, -1, 0), pointing to the outside of the
  // bend.
  for (int c = 0; c < 3; ++c) F[c] = -rho * A * q * q * (eout[c] - ein[c]);
}

void LOA_1241(double tnew, double tprev, const std::int32_t* irow, double* rrow,
              const double* tcoord, const double* timhst, int mxthst,
              const std::int32_t* mpmnset, const std::int32_t* mnset, const double* setlengt,
              double g, std::int32_t* mflowmas, double* flowmass, int& nflowmas, int maxflowmas,
              double* cload, int lpu, int& ierr) {
  const auto fail = [&] {
    MSGSTB(lpu, -1, "*** ERROR IN LOA_1241 ***", "Store");
    ierr = -1;
  };
  const int na = irow[1], nb = irow[2], fa = irow[3], fb = irow[4];
  const int hist = irow[5], s1 = irow[6], s2 = irow[7];
  const double q0 = rrow[0], rho0 = rrow[1], A = rrow[2];
  int st = 0;
  // Without a history number the velocity is the constant q0. Each history takes mxthst reals, so
  // number hist starts at (hist - 1) * mxthst.
  const double q = hist >= 1 ? q0 * TIMFUN(tnew, timhst + std::ptrdiff_t{hist - 1} * mxthst, st) : q0;
  if (st != 0) return fail();
  // Both numbers are needed, since s1 picks the density history and s2 the node set with its
  // distances. Otherwise the factor stays 1 and neither weight nor mass is produced.
  const bool travelling = s1 * s2 >= 1;
  double factor = 1.0;
  if (travelling) {
    const int first = mpmnset[s2 - 1], n = mpmnset[s2] - first;
    const double* h = timhst + std::ptrdiff_t{s1 - 1} * mxthst;
    const double fa_ = LOA_1261(na, tnew, q, h, n, mnset + (first - 1), setlengt + (first - 1), lpu, st);
    const double fb_ = LOA_1261(nb, tnew, q, h, n, mnset + (first - 1), setlengt + (first - 1), lpu, st);
    if (st != 0) return fail();
    factor = 0.5 * (fa_ + fb_);
  }
  const double rho = rho0 * factor;
  double W = 0.0;
  if (travelling) {
    const double* a = pipe_node(tcoord, na);
    const double* b = pipe_node(tcoord, nb);
    const double L = std::sqrt((b[0] - a[0]) * (b[0] - a[0]) + (b[1] - a[1]) * (b[1] - a[1]) +
                               (b[2] - a[2]) * (b[2] - a[2]));
    // Half of the element's fluid goes to each end. L = 4, rho = 1000 and A = 0.01 hold 40 in all,
    // so 20 per node.
    const double m = L * rho * A * 0.5;
    for (const int node : {na, nb}) {
      int at = -1;
      for (int k = 0; k < nflowmas && at < 0; ++k)
        if (mflowmas[k] == node) at = k;
      if (at < 0) {
        // Checked before the count grows, so nothing is written past the room given.
        if (nflowmas >= maxflowmas) return fail();
        at = nflowmas++;
        mflowmas[at] = node;
        flowmass[at] = 0.0;
      }
      flowmass[at] += m;
    }
    // Taken from the half mass, so it is the weight at one end. It is added to the global z force
    // below, and the sign of g therefore sets its direction.
    W = m * g;
  }
  double Fa[3] = {0, 0, 0}, Fb[3] = {0, 0, 0};
  const double dt = tnew - tprev;
  // The force acts at the end where the flow leaves the element. For q < 0 the flow runs from nb
  // to na, so the nodes swap roles and fa becomes the downstream one; at q = 0 neither end gets
  // one.
  if (q > 0.0) LOA_1240(dt, tcoord, na, nb, fb, q, rho, A, Fb, lpu, st);
  if (q < 0.0) LOA_1240(dt, tcoord, nb, na, fa, q, rho, A, Fa, lpu, st);
  if (st != 0) return fail();
  Fa[2] += W;
  Fb[2] += W;
  for (int c = 0; c < 3; ++c) {
    // cload receives only the change, so the stored force must be subtracted before it is
    // overwritten. An end force going from 50 to 80 adds 30. The failure returns all come earlier,
    // so they leave cload and the stored forces as they were.
    cload[6 * std::ptrdiff_t{na - 1} + c] += Fa[c] - rrow[3 + c];
    cload[6 * std::ptrdiff_t{nb - 1} + c] += Fb[c] - rrow[6 + c];
    rrow[3 + c] = Fa[c];
    rrow[6 + c] = Fb[c];
  }
}

}  // namespace zanto
