// Damper forces of single elements and the factors of the dependency
// records (see spring_dampers.h).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>

#include "analysis/dynamics/spring_dampers.h"
#include "base/message_store.h"
#include "base/views.h"
#include "numerics/dense_inversion.h"
#include "numerics/number_utilities.h"
#include "numerics/time_history_functions.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Below this coefficient a dashpot carries no force.
constexpr double kLeastDashpot = 1e-12;

// Turns the n nodes' six values (two triads each) of v by the element axes
// t: itrans 1 global to element axes, 2 back. False on failure.
bool damper_rotate(const double* t, double* v, int n, int itrans, int lpu) {
  std::array<double, 3> w{};
  for (int k = 0; k < 2 * n; ++k) {
    std::int32_t st = 0;
    VECTRA(t, v, w.data(), 6 * n, 3, 3 * k + 1, itrans, lpu, st);
    if (st != 0) return false;
  }
  return true;
}

}  // namespace

double DampDep01(double* dep, double u, double v, double time, int lpu, int& ierr) {
  switch (nint(dep[0])) {
    case 1: {
      int st = 0;
      const double f = TIMFUN(time, dep + 2, st);
      if (st != 0) {
        MSGSTO(lpu, -1, "*** ERROR IN DampDep01 ***", "Store");
        ierr = -1;
        return 0.0;
      }
      return f;
    }
    case 2:
    case 3: {
      const double x = nint(dep[0]) == 2 ? u : v;
      dep[1] = 0.02 * x + 0.98 * dep[1];
      return XYINTP(dep[1], dep + 3, nint(dep[2]));
    }
    case 4:
      dep[4] = 0.02 * dep[3] + 0.98 * dep[4];
      return dep[4];
    default: return 0.0;
  }
}

void Damp02(const double* velel, int iel, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
            const double* trotel, double* f, double* rec, double time,
            const std::int32_t* mpdmpdep, double* dampdep, const double* ulel, int mode, int lpu,
            int& ierr) {
  const int first = mpmnpc[iel - 1];
  const int n = std::clamp(mpmnpc[iel] - first, 1, 2);
  // 1. Velocities in element axes.
  std::array<double, 12> vl{};
  std::copy_n(velel, 6 * n, vl.begin());
  if (!damper_rotate(trotel, vl.data(), n, 1, lpu)) {
    unit_write_line(lpu, "*** ERROR IN Damp02 ***");
    ierr -= 1;
    return;
  }
  // 2. Forces and dissipated power of the six dofs.
  std::array<double, 6> force{}, power{};
  for (int k = 1; k <= 6; ++k) {
    const double c = rec[k];
    if (c < kLeastDashpot) continue;
    const double v = n == 1 ? vl[k - 1] : vl[k + 5] - vl[k - 1];
    const double u = n == 1 ? ulel[k - 1] : ulel[k + 5] - ulel[k - 1];
    force[k - 1] = -c * v;
    power[k - 1] = std::abs(v * force[k - 1]);
    const int dep = nint(rec[12 + k]);
    if (dep >= 1) {
      int st = 0;
      const double fac = DampDep01(dampdep + (mpdmpdep[dep - 1] - 1), u, v, time, lpu, st);
      if (st != 0) ierr -= 1;
      force[k - 1] *= fac;
      power[k - 1] *= fac;
    }
  }
  // 3. Back to global axes; increments against the last evaluation.
  if (!damper_rotate(trotel, force.data(), 1, 2, lpu)) {
    unit_write_line(lpu, "*** ERROR IN Damp02 ***");
    ierr -= 1;
    return;
  }
  std::array<double, 6> df{};
  for (int k = 1; k <= 6; ++k) {
    df[k - 1] = mode == 1 ? force[k - 1] : force[k - 1] - rec[6 + k];
    rec[6 + k] = force[k - 1];
    rec[18 + k] = power[k - 1];
  }
  // 4. Onto the nodes.
  const auto node_block = [&](int j) { return f + 6 * static_cast<std::ptrdiff_t>(mnpc[first - 1 + j] - 1); };
  if (n == 1) {
    double* b = node_block(0);
    for (int k = 0; k < 6; ++k) b[k] += df[k];
  } else {
    double* b1 = node_block(0);
    double* b2 = node_block(1);
    for (int k = 0; k < 6; ++k) {
      b1[k] -= df[k];
      b2[k] += df[k];
    }
  }
}

void DMPFOR(std::int32_t* iwa, double* rwa, double* f, int nel, int lpu, int& ierr) {
  int st = 0;
  Load_Damp(iwa, rwa, f, nel, 1, lpu, st);
  if (st != 0) {
    MSGSTO(lpu, -1, "*** ERROR IN Dyn150         ***", "Store");
    ierr = -1;
  }
}

}  // namespace zanto
