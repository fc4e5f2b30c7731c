/*
 * Turns flow, motion and element totals into the forces and force changes of one load step.
 * Net_Drag works in element axes and adds its result to a running force, while RelVel_Nod and
 * Loa_ZeroFix change their arrays in place. WavLoa_Inc carries state between steps: it compares
 * new totals with those kept in GP and NP, then replaces them, so it must run once per element and
 * step, with first = 1 to start the record.
 */
#include "loads/hydro/element_load_steps.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "base/error_reporter.h"
#include "numerics/dense_inversion.h"

namespace zanto {

namespace {

// out := T v (code 1) or T-transposed v (code 2); false on failure.
bool load_steps_turn(const double* T, const double* v, double* out, int code, int lpu) {
  // VECTRA works in place on out, so v is copied first and the caller's vector stays unchanged.
  double w[3];
  for (int i = 0; i < 3; ++i) out[i] = v[i];
  std::int32_t st = 0;
  VECTRA(T, out, w, 3, 3, 1, code, lpu, st);
  return st == 0;
}

}  // namespace

void Net_Drag(const double*, const double* vs, const double* net, const double* T,
              const double* c, double* F, int lpu, int& ierr) {
  const double w = net[9];
  // The drag is divided by w below, so a vanishing w leaves F and the status as they are.
  if (w < 1e-6) return;
  double cl[3], vl[3], f[3];
  bool ok = load_steps_turn(T, c, cl, 1, lpu) && load_steps_turn(T, vs, vl, 1, lpu);
  if (ok) {
    const double ca = net[10], cn = net[11];
    // With w = 2, ca = 4 and an axial relative velocity of 3, the axial part is 3 * 4 / 2 = 6.
    const double local[3] = {(cl[0] - vl[0]) * ca / w, (cl[1] - vl[1]) * cn / w,
                             (cl[2] - vl[2]) * cn / w};
    ok = load_steps_turn(T, local, f, 2, lpu);
  }
  if (!ok) {
    write_error_in(lpu, "Net_Drag");
    ierr -= 1;
    return;
  }
  // F is changed only after all three transformations have succeeded.
  for (int i = 0; i < 3; ++i) F[i] += f[i];
}

void RelVel_Nod(int node, const double* vel, double* A, double* B) {
  const double* v = vel + 6 * static_cast<std::ptrdiff_t>(node - 1);
  for (int i = 0; i < 3; ++i) {
    A[i] -= v[i];
    B[i] -= v[i];
  }
}

void Loa_ZeroFix(int n, double* V, const std::int32_t* IFIX) {
  for (std::ptrdiff_t k = 0; k < 6 * static_cast<std::ptrdiff_t>(std::max(n, 0)); ++k)
    if (IFIX[k] == 1) V[k] = 0.0;
}

void WavLoa_Inc(int iel, int, const std::int32_t* MNPC, const std::int32_t* MPMNPC,
                const double* Ga, const double* Na, const double* Gb, const double* Nb,
                int copy_ga, int copy_na, int add_gb, int add_nb, double* DG, double* R,
                double* GP, double* NP, int nlim, int first, int, int&) {
  double G[6] = {0, 0, 0, 0, 0, 0};
  const int span = 6 * std::max(nlim, 0);
  std::vector<double> Nd(static_cast<std::size_t>(span), 0.0);
  for (int i = 0; i < 6; ++i) {
    if (copy_ga == 1) G[i] = Ga[i];
    if (add_gb == 1) G[i] += Gb[i];
  }
  for (int i = 0; i < span; ++i) {
    if (copy_na == 1) Nd[static_cast<std::size_t>(i)] = Na[i];
    if (add_nb == 1) Nd[static_cast<std::size_t>(i)] += Nb[i];
  }
  const std::ptrdiff_t e = iel - 1;
  if (copy_ga == 1 || add_gb == 1) {
    for (int i = 0; i < 6; ++i) {
      // The old total must be read before the next line overwrites it. Totals of 5 and then 7 give
      // changes of 5 in the first step and 2 in the second.
      const double dg = first == 1 ? G[i] : G[i] - GP[6 * e + i];
      GP[6 * e + i] = G[i];
      DG[6 * e + i] = dg;
    }
  }
  if (copy_na == 1 || add_nb == 1) {
    const int start = MPMNPC[e];
    // The count is capped at nlim because Nd and the element's block in NP hold no more nodes than
    // that.
    const int count = std::min(MPMNPC[e + 1] - start, std::max(nlim, 0));
    double* np = NP + static_cast<std::ptrdiff_t>(span) * e;
    for (int k = 0; k < count; ++k) {
      const std::ptrdiff_t node = MNPC[start - 1 + k];
      for (int i = 0; i < 6; ++i) {
        const std::size_t at = static_cast<std::size_t>(6 * k + i);
        const double dn = first == 1 ? Nd[at] : Nd[at] - np[at];
        // R accumulates over the elements sharing a node, whereas DG is overwritten for its
        // element.
        R[6 * (node - 1) + i] += dn;
      }
    }
    for (int i = 0; i < span; ++i) np[i] = Nd[static_cast<std::size_t>(i)];
  }
}

}  // namespace zanto
