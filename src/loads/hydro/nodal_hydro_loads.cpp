// Nodal hydrodynamic inertia, drag and damping loads (see the header).
#include "loads/hydro/nodal_hydro_loads.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "base/message_store.h"
#include "loads/waves/current_velocity.h"
#include "loads/waves/point_kinematics.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Unit of the damping boost table.
constexpr int kBoostTableUnit = 40;

void nodal_hydro_fail(const char* line, int lpu, int& ierr) {
  MSGSTO(lpu, -1, line, "Store");
  ierr = -1;
}

// The 3 x 3 matrix l of trot: element (i, j) (0-based), rows the local axes.
double axis_entry(const double* trot, int l, int i, int j) {
  return trot[9 * static_cast<std::ptrdiff_t>(l - 1) + 3 * j + i];
}

void to_local_axes(const double* trot, int l, const double* g, double* loc) {
  for (int i = 0; i < 3; ++i) {
    loc[i] = 0.0;
    for (int j = 0; j < 3; ++j) loc[i] += axis_entry(trot, l, i, j) * g[j];
  }
}

void to_global_axes(const double* trot, int l, const double* loc, double* g) {
  for (int j = 0; j < 3; ++j) {
    g[j] = 0.0;
    for (int i = 0; i < 3; ++i) g[j] += axis_entry(trot, l, i, j) * loc[i];
  }
}

// Fluid kinematics at node `node` (kin: velocity, acceleration) and the
// wet indicator (1 at or below the instantaneous surface).
bool nodal_kinematics(int lt, double t, const double* walopr, const std::int32_t* list,
                      int nlist, const double* tcoord, int node, double* hrec, double* kin,
                      double& wet, int lpu) {
  const double* P = tcoord + 3 * static_cast<std::ptrdiff_t>(node - 1);
  // No drift: a current of the case is added at the node by the caller.
  const double still[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
  int st = 0;
  WaveKin00(lt, t, walopr, list, nlist, P, kin, hrec, still, 0, 0, nullptr, lpu, st);
  if (st < 0) return false;
  wet = hrec[9] <= 0.0 ? 1.0 : 0.0;
  return true;
}

// The relative velocity at the node: fluid (+ current) less structure.
bool relative_velocity(const double* kin, double t, const double* walopr, int current,
                       const double* tcoord, int node, const double* velnp, int nomotion,
                       double* u, int lpu) {
  for (int c = 0; c < 3; ++c) u[c] = kin[c];
  if (current > 0) {
    double cv[3] = {0.0, 0.0, 0.0};
    int st = 0;
    CURR01(walopr + (current - 1), tcoord + 3 * static_cast<std::ptrdiff_t>(node - 1), t, cv,
           lpu, st);
    if (st < 0) return false;
    for (int c = 0; c < 3; ++c) u[c] += cv[c];
  }
  if (nomotion == 0 && velnp != nullptr) {
    for (int c = 0; c < 3; ++c) u[c] -= velnp[6 * static_cast<std::ptrdiff_t>(node - 1) + c];
  }
  return true;
}

// Drag and damping: the relative velocity u at the node and the wet
// factor *w smoothed (0.7 old + 0.3 wet; a negative *w, not evaluated
// yet, takes the wetness unsmoothed); false when the kinematics or the
// current fail.
bool nodal_flow(int lt, double t, const double* walopr, const std::int32_t* list, int nlist,
                int current, const double* tcoord, int node, const double* velnp, int nomotion,
                double* hrec, double* w, double* u, int lpu) {
  double kin[6], wet = 0.0;
  if (!nodal_kinematics(lt, t, walopr, list, nlist, tcoord, node, hrec, kin, wet, lpu) ||
      !relative_velocity(kin, t, walopr, current, tcoord, node, velnp, nomotion, u, lpu)) {
    return false;
  }
  // The first evaluation takes the wetness as it is (a node under water
  // from the start gets its whole force at once, also in a one-step static
  // run); later ones smooth the change in and out of the water.
  *w = *w < 0.0 ? wet : 0.7 * *w + 0.3 * wet;
  return true;
}

// F scaled by the wet factor w; its change against the last force `last`
// into r and sums, F kept as the last force.
void book_nodal_change(double* F, double w, double* last, int node, double* r, double* sums) {
  for (int c = 0; c < 3; ++c) {
    F[c] *= w;
    const double d = F[c] - last[c];
    r[6 * static_cast<std::ptrdiff_t>(node - 1) + c] += d;
    if (c < 2) sums[c] += d;
    last[c] = F[c];
  }
}

}  // namespace

void LOA_1110(double* r, double t, double* hrec, int n, const std::int32_t* nodes, double* table,
              int width, int lt, double* sums, const double* walopr, const std::int32_t* list,
              int nlist, const double* tcoord, const std::int32_t* mlocnmas, const double* trot,
              const double* /*accnp*/, int /*nomotion*/, int lpu, int& ierr) {
  constexpr const char* kLine = "*** ERROR IN LOA_1110 ***";
  for (int k = 0; k < n; ++k) {
    const int node = nodes[k];
    double* rec = table + static_cast<std::ptrdiff_t>(width) * k;
    double kin[6], wet = 0.0;
    if (!nodal_kinematics(lt, t, walopr, list, nlist, tcoord, node, hrec, kin, wet, lpu)) {
      return nodal_hydro_fail(kLine, lpu, ierr);
    }
    // As for drag and damping: the first evaluation takes the wetness as it
    // is (a node under water from the start has its whole mass at once).
    rec[12] = rec[12] < 0.0 ? wet : 0.9 * rec[12] + 0.1 * wet;
    // The node's hydrodynamic mass is in the system mass of a dynamic run
    // (scaled by the same wet factor), where the time integration moves it
    // with the structure's acceleration of the same step; the inertia force
    // therefore takes the water's acceleration alone. Subtracting the
    // structure's acceleration here as well would count the mass twice (a
    // lagged second copy of it that lengthens every period).
    double a[3];
    for (int c = 0; c < 3; ++c) a[c] = kin[3 + c];
    const int l = mlocnmas != nullptr ? mlocnmas[node - 1] : 0;
    double F[3];
    if (l > 0) {
      if (trot == nullptr) return nodal_hydro_fail(kLine, lpu, ierr);
      double al[3], fl[3];
      to_local_axes(trot, l, a, al);
      for (int c = 0; c < 3; ++c) fl[c] = rec[c] * rec[6 + c] * al[c];
      to_global_axes(trot, l, fl, F);
    } else {
      for (int c = 0; c < 3; ++c) F[c] = rec[c] * rec[6 + c] * a[c];
    }
    book_nodal_change(F, rec[12], rec + 9, node, r, sums);
  }
}

void LOA_1112(double* r, double t, double* hrec, int n, const std::int32_t* nodes, double* table,
              int width, int lt, double* sums, const double* walopr, const std::int32_t* list,
              int nlist, const double* tcoord, const double* trot, const double* velnp,
              int nomotion, int current, int lpu, int& ierr) {
  constexpr const char* kLine = "*** ERROR IN LOA_1112 ***";
  const double rho = hrec[5];
  for (int k = 0; k < n; ++k) {
    const int node = nodes[k];
    double* rec = table + static_cast<std::ptrdiff_t>(width) * k;
    double u[3];
    if (!nodal_flow(lt, t, walopr, list, nlist, current, tcoord, node, velnp, nomotion, hrec,
                    rec + 7, u, lpu)) {
      return nodal_hydro_fail(kLine, lpu, ierr);
    }
    const int l = static_cast<int>(std::lround(rec[6]));
    double F[3];
    if (l > 0) {
      if (trot == nullptr) return nodal_hydro_fail(kLine, lpu, ierr);
      double ul[3], fl[3];
      to_local_axes(trot, l, u, ul);
      const double s = std::sqrt(ul[0] * ul[0] + ul[1] * ul[1] + ul[2] * ul[2]);
      for (int c = 0; c < 3; ++c) fl[c] = 0.5 * rho * rec[c] * s * ul[c];
      to_global_axes(trot, l, fl, F);
    } else {
      const double s = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
      for (int c = 0; c < 3; ++c) F[c] = 0.5 * rho * rec[c] * s * u[c];
    }
    book_nodal_change(F, rec[7], rec + 3, node, r, sums);
  }
}

void LOA_1113(double* r, double t, double* hrec, int n, const std::int32_t* nodes, double* table,
              int width, int lt, double* sums, const double* walopr, const std::int32_t* list,
              int nlist, const double* tcoord, const double* trot, const double* velnp,
              int nomotion, int current, int lpu, int& ierr) {
  constexpr const char* kLine = "*** ERROR IN LOA_1113 ***";
  if (nomotion != 0) {
    unit_write_line(kBoostTableUnit, "#   Time     DmpBoost    Uh        Uz      URatio");
    return;
  }
  const double rho = hrec[5];
  for (int k = 0; k < n; ++k) {
    const int node = nodes[k];
    double* rec = table + static_cast<std::ptrdiff_t>(width) * k;
    double u[3];
    if (!nodal_flow(lt, t, walopr, list, nlist, current, tcoord, node, velnp, nomotion, hrec,
                    rec + 7, u, lpu)) {
      return nodal_hydro_fail(kLine, lpu, ierr);
    }
    const double p = rec[8] < 0.0 ? 1.0 : rec[8];
    const double b1 = rec[9] < 1e-9 ? 1.0 : rec[9];
    const double b2 = rec[10] < 1e-9 ? 1.0 : rec[10];
    rec[12] = 0.7 * rec[12] + 0.3 * std::sqrt(u[0] * u[0] + u[1] * u[1]);
    rec[13] = 0.7 * rec[13] + 0.3 * std::fabs(u[2]);
    const double uh = rec[12], uz = rec[13];
    const double ratio = uz <= 1e-9 ? 0.0 : uh / uz;
    double F[3];
    if (rec[6] < 1.0) {
      for (int c = 0; c < 3; ++c) {
        const double s = std::fabs(u[c]) <= 1e-9 ? 1.0 : (u[c] < 0.0 ? -1.0 : 1.0);
        F[c] = s * std::pow(std::fabs(u[c]), p) * rec[c] * rho;
      }
      const double boost = std::min(1.0 + (b2 - 1.0) / b1 * ratio, b2);
      F[2] *= boost;
      unit_write_line(kBoostTableUnit, edit_fe(t, 10, 4) + edit_fe(boost, 10, 4) +
                                           edit_fe(uh, 10, 4) + edit_fe(uz, 10, 4) +
                                           edit_fe(ratio, 10, 4));
    } else {
      if (trot == nullptr) return nodal_hydro_fail(kLine, lpu, ierr);
      const int l = static_cast<int>(std::lround(rec[6]));
      double ul[3], fl[3];
      to_local_axes(trot, l, u, ul);
      for (int c = 0; c < 3; ++c) fl[c] = ul[c] * rec[c] * rho;
      to_global_axes(trot, l, fl, F);
    }
    book_nodal_change(F, rec[7], rec + 3, node, r, sums);
  }
}

}  // namespace zanto
