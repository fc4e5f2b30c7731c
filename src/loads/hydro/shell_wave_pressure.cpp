// Wave pressure, panel drag and panel added mass on shell elements.
#include "loads/hydro/shell_wave_pressure.h"

#include <cstddef>
#include <vector>

#include "base/views.h"
#include "loads/hydro/panel_drag_mass.h"
#include "loads/hydro/panel_pressure.h"
#include "loads/hydro/wave_pressure.h"
#include "numerics/time_history_functions.h"
#include "numerics/weighted_points.h"

namespace zanto {

void WavPres_Elem(int iel, double t, int option, const double* W, double* H, const double* curr,
                  const double* twlhyd, const double* timhst, int mxthst,
                  const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* xyz,
                  const double* vel, const double* acc, int icurr, double* f, double& total,
                  int& nodal, double* thydma, std::int32_t* mhydma, int& nNpHydMa,
                  double* centre, int lpu, int& ierr) {
  const double added_length = twlhyd[44];
  H[1] = twlhyd[39];
  // With an added-mass length the inertia is taken by the panel added mass.
  H[2] = added_length > 1e-9 ? 0.0 : twlhyd[40];
  const int first = mpmnpc[iel - 1];
  const int n = mpmnpc[iel] - first;
  if (n < 3) return;
  const std::int32_t* nodes = mnpc + (first - 1);
  for (int k = 0; k < 6 * n; ++k) f[k] = 0.0;
  nodal = 0;
  total = 0.0;
  std::vector<double> corners(static_cast<std::size_t>(3 * n));
  for (int k = 0; k < n; ++k)
    for (int c = 0; c < 3; ++c) corners[3 * k + c] = xyz[3 * (nodes[k] - 1) + c];
  int st = 0;
  if (option == 1 || option == 2) {
    const double sign = option == 1 ? 1.0 : -1.0;
    double ft = 1.0;
    const int h = nint(twlhyd[7]);
    if (h >= 1) ft = TIMFUN(t, timhst + static_cast<std::ptrdiff_t>(h - 1) * mxthst, st);
    if (st != 0) {
      ierr = -1;
      return;
    }
    const int m = nint(H[38]);
    std::vector<double> p(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
      const double P[4] = {corners[3 * k], corners[3 * k + 1], corners[3 * k + 2], H[6]};
      int captured = 0;
      double pk = 0.0;
      if (m > 0) LOA_1305(P, W + (m - 1), W[5], captured, pk, lpu, st);
      if (captured < 1) pk = WavPres(t, W, P, H, nullptr, lpu, st);
      p[k] = pk * sign * ft;
    }
    if (st != 0) {
      ierr = -1;
      return;
    }
    // The element's face is one panel of its n nodes.
    std::vector<std::int32_t> list(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) list[k] = k + 1;
    const std::int32_t ptr[2] = {1, n + 1};
    PanPres_Int(1, list.data(), ptr, corners.data(), p.data(), f, lpu, st);
    if (st != 0) {
      ierr = -1;
      return;
    }
    total = 0.0;
    for (int k = 0; k < n; ++k) total += f[6 * k + 2];
    nodal = 1;
    Pnt_Mean(corners.data(), n, centre);
  }
  if (twlhyd[39] + twlhyd[40] + twlhyd[41] > 1e-9) {
    std::vector<double> kin(static_cast<std::size_t>(6 * n)), fd(static_cast<std::size_t>(6 * n));
    int dry = 0;
    Pan_DragLoad(iel, t, option, W, H, curr, twlhyd[39], twlhyd[41], icurr, mnpc, mpmnpc, xyz,
                 vel, acc, kin.data(), fd.data(), dry, lpu, st);
    if (st != 0) {
      ierr = -1;
      return;
    }
    for (int k = 0; k < 6 * n; ++k) f[k] += fd[k];
    nodal = 1;
    if (dry == 0 && added_length > 1e-9) {
      Pan_AddMass(iel, t, option, W, H, twlhyd[40], added_length, mnpc, mpmnpc, xyz, acc,
                  kin.data(), thydma, mhydma, nNpHydMa, fd.data(), lpu, st);
      if (st != 0) {
        ierr = -1;
        return;
      }
      for (int k = 0; k < 6 * n; ++k) f[k] += fd[k];
    }
  }
}

}  // namespace zanto
