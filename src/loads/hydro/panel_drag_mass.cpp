// Drag and added-mass loads of flat panels.
#include "loads/hydro/panel_drag_mass.h"

#include <cmath>
#include <vector>

#include "base/message_store.h"
#include "base/views.h"
#include "loads/hydro/panel_pressure.h"
#include "loads/waves/current_velocity.h"
#include "loads/waves/point_kinematics.h"
#include "model/element_areas.h"
#include "model/geometric_measures.h"

namespace zanto {

namespace {

// Nodes of element iel and their count.
const std::int32_t* panel_nodes(int iel, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                                int& n) {
  // The entries of mpmnpc are 1-based starts into mnpc, with one more entry past the last element,
  // so iel must be at least 1. With mpmnpc = {1, 5, 8}, element 2 has 8 - 5 = 3 nodes, starting at
  // mnpc + 4.
  n = mpmnpc[iel] - mpmnpc[iel - 1];
  return mnpc + (mpmnpc[iel - 1] - 1);
}

// Gathers `width` values per element node from a node-numbered array.
std::vector<double> panel_gather(const std::int32_t* nodes, int n, const double* values,
                                 int width) {
  std::vector<double> out(static_cast<std::size_t>(n * width));
  // Node numbers count from 1, hence the - 1. The result is in element order, so a node's values
  // sit at k * width whatever its number.
  for (int k = 0; k < n; ++k)
    for (int c = 0; c < width; ++c) out[k * width + c] = values[(nodes[k] - 1) * width + c];
  return out;
}

// v_local = T v for the column-major 3 x 3 T.
void panel_to_local(const double* T, const double* v, double* out) {
  // Row i of T is T[i], T[i + 3], T[i + 6]. The third row is the panel normal, which makes out[2]
  // the normal component.
  for (int i = 0; i < 3; ++i) out[i] = T[i] * v[0] + T[i + 3] * v[1] + T[i + 6] * v[2];
}

// The global vector area x T^T local.
void panel_to_global(const double* T, const double* local, double area, double* out) {
  // Reading T three consecutive values at a time applies its transpose, which undoes
  // panel_to_local. A local (0, 0, 1) gives area times (T[2], T[5], T[8]), the normal in global
  // axes.
  for (int j = 0; j < 3; ++j)
    out[j] = area * (T[3 * j] * local[0] + T[3 * j + 1] * local[1] + T[3 * j + 2] * local[2]);
}

// The corners of the element's face and its panel axes; false when the
// corners span no plane.
bool panel_axes(const std::int32_t* nodes, int n, const double* xyz, std::vector<double>& corners,
                double* T, int lpu) {
  corners = panel_gather(nodes, n, xyz, 3);
  // MSC_0126 writes the status only on failure, so it has to start at zero.
  int st = 0;
  MSC_0126(corners.data(), n, T, lpu, st);
  return st == 0;
}

// Any n other than 3 is read as four corners. The load routines turn away other counts before they
// get here.
double panel_area(int n, const double* corners) {
  return n == 3 ? TRIAAR(corners, corners + 3, corners + 6)
                : QUADAR(corners, corners + 3, corners + 6, corners + 9);
}

}  // namespace

void LOA_0150(int n, const double* T, const double* kin, double* u, double* alpha,
              const double* vs, int lpu, int& ierr) {
  for (int k = 0; k < n; ++k) {
    double rel[3];
    for (int c = 0; c < 3; ++c) rel[c] = kin[6 * k + c] - vs[6 * k + c];
    panel_to_local(T, rel, u + 3 * k);
    const double* uk = u + 3 * k;
    alpha[k] = 0.0;
    // A node without relative flow has no direction to normalise, so it is skipped and keeps the
    // angle 0. For u = (3, 0, -4) the length is 5 and the direction (0.6, 0, -0.8).
    if (std::fabs(uk[0]) > 1e-9 || std::fabs(uk[1]) > 1e-9 || std::fabs(uk[2]) > 1e-9) {
      const double len = std::sqrt(uk[0] * uk[0] + uk[1] * uk[1] + uk[2] * uk[2]);
      const double dir[3] = {uk[0] / len, uk[1] / len, uk[2] / len};
      const double normal[3] = {0.0, 0.0, 1.0};
      int nerr = 0;
      alpha[k] = VECANG(dir, normal, nerr);
      // A failed angle stops the loop, so the entries of the later nodes are not set and the
      // caller must not use them.
      if (nerr != 0) {
        MSGSTO(lpu, -1, "*** ERROR IN LOA_0150 ***", "Store");
        ierr = -1;
        return;
      }
    }
  }
}

void Pan_DragPres(int n, const double* u, const double* alpha, double Cp, double Ct, double rho,
                  int option, double* pv) {
  for (int k = 0; k < n; ++k) {
    const double* uk = u + 3 * k;
    double* p = pv + 3 * k;
    p[0] = p[1] = p[2] = 0.0;
    const double len = std::sqrt(uk[0] * uk[0] + uk[1] * uk[1] + uk[2] * uk[2]);
    // The length is a divisor further down. A node in still relative flow keeps the zero pressure
    // vector just written.
    if (len < 1e-9) continue;
    double ct = Ct;
    // With rho = 1000, Cp = 1 and |u| = 5 this is 0.5 * 1000 * 25 = 12500. The options below only
    // decide whether it is kept; the tangential part stays in every case.
    double B = 0.5 * rho * Cp * len * len;
    switch (option) {
      case 1:
        if (uk[2] >= 0.0) B = 0.0;
        break;
      case 2:
        if (uk[2] <= 0.0) B = 0.0;
        break;
      case 3: ct = 2.0 * Ct; break;
      default: B = 0.0; break;
    }
    // The normal amplitude along the relative flow, scaled by how squarely
    // it meets the face: |cos alpha|, so that the drag pushes the way the
    // water flows on either side of the panel.
    const double c = std::fabs(std::cos(alpha[k])) * B / len;
    p[0] = uk[0] * ct + uk[0] * c;
    p[1] = uk[1] * ct + uk[1] * c;
    p[2] = uk[2] * c;
  }
}

void LOA_0152(int n, const double* T, const double* pv, const double* corners, double* f, int,
              int&) {
  for (int k = 0; k < 6 * n; ++k) f[k] = 0.0;
  double S[3] = {0.0, 0.0, 0.0};
  for (int k = 0; k < n; ++k)
    for (int c = 0; c < 3; ++c) S[c] += pv[3 * k + c];
  // Pressure vectors that cancel over the nodes count as no load, and f stays cleared.
  if (std::fabs(S[0]) + std::fabs(S[1]) + std::fabs(S[2]) < 1e-9) return;
  const double mean[3] = {S[0] / n, S[1] / n, S[2] / n};
  double w[4];
  if (n == 3) {
    Tri_CentWgt(corners, corners + 3, corners + 6, w);
  } else if (std::fabs(S[2]) < 1e-9) {
    // No net normal component (a purely tangential flow): equal shares.
    for (int k = 0; k < n; ++k) w[k] = 1.0 / n;
  } else {
    // Reached only with a nonzero normal sum, so the division holds and the shares add up to 1.
    // Normal components -8000, -4000, -4000, 0 sum to -16000 and give 0.5, 0.25, 0.25, 0.
    for (int k = 0; k < n; ++k) w[k] = pv[3 * k + 2] / S[2];
  }
  double F[3];
  panel_to_global(T, mean, panel_area(n, corners), F);
  // Only the three translations are written; the moments keep the zeros set at the start.
  for (int k = 0; k < n; ++k)
    for (int c = 0; c < 3; ++c) f[6 * k + c] = w[k] * F[c];
}

void Pan_DragLoad(int iel, double t, int option, const double* W, double* H, const double* curr,
                  double Cp, double Ct, int icurr, const std::int32_t* mnpc,
                  const std::int32_t* mpmnpc, const double* xyz, const double* vel,
                  const double*, double* kin, double* f, int& dry, int lpu, int& ierr) {
  int n = 0;
  const std::int32_t* nodes = panel_nodes(iel, mnpc, mpmnpc, n);
  // This return comes before any output is touched, so kin, f, dry and ierr keep the caller's
  // values for such an element.
  if (n != 3 && n != 4) return;
  for (int k = 0; k < 6 * n; ++k) kin[k] = f[k] = 0.0;
  dry = 0;
  if (icurr == 1 && nint(curr[0]) != 1001) {
    ierr = -1;
    return;
  }
  std::vector<double> corners;
  double T[9];
  if (!panel_axes(nodes, n, xyz, corners, T, lpu)) {
    ierr = -1;
    return;
  }
  int st = 0;
  int above = 0;
  for (int k = 0; k < n; ++k) {
    const double* p = corners.data() + 3 * k;
    // Cleared for each node, so the kinematics call receives zeros when no current is asked for.
    double cur[6] = {0, 0, 0, 0, 0, 0};
    if (icurr == 1) CURR01(curr, p, t, cur, lpu, st);
    // The record's first component only: a panel sees the sea of its load
    // case through the point-kinematics dispatcher.
    const std::int32_t first[1] = {1};
    WaveKin00(nint(W[0]), t, W, first, 1, p, kin + 6 * k, H, cur, iel, 0, nullptr, lpu, st);
    if (st != 0) {
      ierr = -1;
      return;
    }
    // H[9] belongs to the node just evaluated, as the next call gets the same H, so it must be
    // read inside the loop. A node exactly at the surface counts as wet.
    if (H[9] > 0.0) ++above;
  }
  // One wet node is enough to go on: with three of four nodes above, the panel still takes its
  // full-area load. A dry panel returns with kin filled in and f zero.
  if (above == n) {
    dry = 1;
    return;
  }
  const std::vector<double> vs = panel_gather(nodes, n, vel, 6);
  // Sized for four nodes at most, which the check on n at the top guarantees.
  double u[12], alpha[4], pv[12];
  LOA_0150(n, T, kin, u, alpha, vs.data(), lpu, st);
  if (st != 0) {
    ierr = -1;
    return;
  }
  // H[5] is passed as the water density, so H must still hold the record used for the kinematics.
  Pan_DragPres(n, u, alpha, Cp, Ct, H[5], option, pv);
  LOA_0152(n, T, pv, corners.data(), f, lpu, st);
  if (st != 0) ierr = -1;
}

void LOA_0155(int n, const double* T, const double* kin, const double* as, double* a, int,
              int&) {
  for (int k = 0; k < n; ++k) {
    double rel[3];
    // The accelerations start three words into each node's kin entry, after the velocities, while
    // the structure's array has them first.
    for (int c = 0; c < 3; ++c) rel[c] = kin[6 * k + 3 + c] - as[6 * k + c];
    panel_to_local(T, rel, a + 3 * k);
  }
}

void Pan_AddMPres(int n, const double* a, double Cm, double rho, double La, double* p,
                  double* m) {
  // Only the part of Cm above 1 counts here. With Cm = 2, rho = 1000 and La = 0.5 the mass per
  // area is 500, and a normal acceleration of 2 gives a pressure of 1000.
  const double c = Cm - 1.0;
  for (int k = 0; k < n; ++k) {
    p[k] = m[k] = 0.0;
    if (c <= 0.0) continue;
    const double h = c * rho * La;
    p[k] = a[3 * k + 2] * h;
    m[k] = h;
  }
}

void LOA_0157(int n, const double* T, const double* p, const double* m, const double* corners,
              double* f, double* mass, int, int&) {
  for (int k = 0; k < 6 * n; ++k) f[k] = 0.0;
  for (int k = 0; k < 3 * n; ++k) mass[k] = 0.0;
  double d = 0.0, e = 0.0, s = 0.0;
  for (int k = 0; k < n; ++k) {
    d += p[k];
    e += std::fabs(p[k]);
    s += m[k];
  }
  // The absolute sum is tested because it is the divisor of the shares below. Pressures of
  // opposite sign do not cancel in it, and when it vanishes the node masses stay zero as well.
  if (e < 1e-9) return;
  double w[4];
  if (n == 3) {
    Tri_CentWgt(corners, corners + 3, corners + 6, w);
  } else {
    // Absolute values keep each share between 0 and 1. Pressures 300, -100, 0, 0 give d = 200 and
    // e = 400, so a mean of 50 shared as 0.75, 0.25, 0, 0.
    for (int k = 0; k < n; ++k) w[k] = std::fabs(p[k]) / e;
  }
  const double area = panel_area(n, corners);
  const double fl[3] = {0.0, 0.0, d / n}, ml[3] = {0.0, 0.0, s / n};
  double F[3], M[3];
  panel_to_global(T, fl, area, F);
  panel_to_global(T, ml, area, M);
  for (int k = 0; k < n; ++k)
    for (int c = 0; c < 3; ++c) {
      f[6 * k + c] = w[k] * F[c];
      // The mass is spread over the global axes like a force along the normal, so a component can
      // come out negative; the absolute value makes it independent of which way the normal points.
      mass[3 * k + c] = w[k] * std::fabs(M[c]);
    }
}

void HydMass_Nodes3(int iel, double* thydma, std::int32_t* mhydma, int& nNpHydMa,
                    const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* masses) {
  int n = 0;
  const std::int32_t* nodes = panel_nodes(iel, mnpc, mpmnpc, n);
  for (int k = 0; k < n; ++k) {
    int slot = -1;
    // A node is appended only when it is not found, so it has one entry and panels that share it
    // add up there.
    for (int j = 0; j < nNpHydMa; ++j)
      if (mhydma[j] == nodes[k]) slot = j;
    if (slot < 0) {
      // A node new to the list starts from no mass.
      slot = nNpHydMa++;
      mhydma[slot] = nodes[k];
      for (int c = 0; c < 6; ++c) thydma[6 * slot + c] = 0.0;
    }
    for (int c = 0; c < 3; ++c) thydma[6 * slot + c] += masses[3 * k + c];
  }
}

// kin is only read here. It must already hold the water accelerations for this element, in the
// layout Pan_DragLoad fills, and H[5] the density.
void Pan_AddMass(int iel, double, int, const double*, const double* H, double Cm, double La,
                 const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* xyz,
                 const double* acc, const double* kin, double* thydma, std::int32_t* mhydma,
                 int& nNpHydMa, double* f, int lpu, int& ierr) {
  int n = 0;
  const std::int32_t* nodes = panel_nodes(iel, mnpc, mpmnpc, n);
  if (n != 3 && n != 4) return;
  for (int k = 0; k < 6 * n; ++k) f[k] = 0.0;
  // f is cleared before this return, so an element without added mass hands back zero forces
  // rather than old ones.
  if (La <= 1e-9) return;
  std::vector<double> corners;
  double T[9];
  if (!panel_axes(nodes, n, xyz, corners, T, lpu)) {
    ierr = -1;
    return;
  }
  int st = 0;
  const std::vector<double> as = panel_gather(nodes, n, acc, 6);
  double a[12], p[4], m[4], mass[12];
  LOA_0155(n, T, kin, as.data(), a, lpu, st);
  Pan_AddMPres(n, a, Cm, H[5], La, p, m);
  LOA_0157(n, T, p, m, corners.data(), f, mass, lpu, st);
  if (st != 0) {
    ierr = -1;
    return;
  }
  // A panel that yields no mass is kept off the node list, since HydMass_Nodes3 would append its
  // nodes with zero entries.
  bool any = false;
  for (int k = 0; k < 3 * n; ++k) any = any || mass[k] != 0.0;
  if (any) HydMass_Nodes3(iel, thydma, mhydma, nNpHydMa, mnpc, mpmnpc, mass);
}

}  // namespace zanto
