// The fraction of a step that one position of a classic beam can take
// before it reaches its surface (see yield_surface_distance.h).
#include "analysis/nonlinear/yield_surface_distance.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/views.h"
#include "elements/beam/classic/beam_end_forces.h"
#include "elements/beam/classic/midspan_section.h"
#include "elements/beam/classic/section_plasticity.h"
#include "elements/element_vector_services.h"
#include "model/temperature_reduction.h"
#include "numerics/plastic_surface_update.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr int kYieldSurfaceDistanceIProfile = 2;
constexpr int kYieldSurfaceDistanceExtensionSlot = 17;
// Words of an element record up to the end-release codes (BCFORC reads them).
constexpr int kYieldSurfaceDistanceRecordWords = 19;

// One trial of the search: the function value at fraction t of the step.
class Trial {
 public:
  explicit Trial(const BeamPositionData& d) : d_(d), rec_(record_of_thread()) {
    rec_.assign(static_cast<std::size_t>(std::max(d.mxelre, kYieldSurfaceDistanceRecordWords)), 0.0);
  }

  // The function value at the trial factor tr. ierr is shared by the whole
  // search: a failure before the evaluation, or of the evaluation of the
  // trial before, sets stopped.
  double value(double tr, int& ierr, bool& stopped);

 private:
  // The trial record of the calling thread, kept from search to search.
  static std::vector<double>& record_of_thread() {
    thread_local std::vector<double> rec;
    return rec;
  }

  const BeamPositionData& d_;
  std::vector<double>& rec_;
};

double Trial::value(double tr, int& ierr, bool& stopped) {
  const BeamPositionData& d = d_;
  // 1. Trial increments and totals.
  double du[12], dup[12], df[12], u[12], up[12];
  for (int i = 0; i < 12; ++i) {
    du[i] = tr * d.dul[i];
    dup[i] = tr * d.dupl[i];
    df[i] = tr * d.tdfle[i];
    u[i] = d.ul[i] + du[i];
    up[i] = d.upl[i] + dup[i];
  }
  double load[6];
  for (int i = 0; i < 6; ++i) load[i] = d.load[i] + tr * d.dload[i];
  const double force = d.imp1 + tr * d.dimp1;
  const double temp = d.temp[0] + tr * d.dtemp[0];
  double temps[3] = {temp, 0.0, 0.0};
  // The gradients of the trial temperature for the end forces.
  for (int i = 1; i < 3; ++i) temps[i] = d.temp[i] + tr * d.dtemp[i];

  // 2. Material at the trial temperature.
  std::copy(d.relpa, d.relpa + d.mxelre, rec_.begin());
  double* r = rec_.data();
  int st = 0;
  r[3] = TMPRED("EMOD", temp, d.imat, d.mxthpr, d.mxdppr, d.matdep, d.tmpdep, d.lpu, st) *
         d.mat[0];
  if (st != 0) ierr = st;
  r[5] = TMPRED("YIELD", temp, d.imat, d.mxthpr, d.mxdppr, d.matdep, d.tmpdep, d.lpu, st) *
         d.mat[2];
  if (st != 0) ierr = st;
  if (d.gtyp == kYieldSurfaceDistanceIProfile && d.mxelre >= kYieldSurfaceDistanceExtensionSlot) {
    const int k = nint(d.relpa[kYieldSurfaceDistanceExtensionSlot - 1]);
    if (k >= 1 && k + 2 * d.mxgepr <= d.mxelre && nint(d.relpa[k - 1]) > 0) {
      for (int i = 0; i < d.mxgepr; ++i)
        r[k + i] = d.relpa[k + i] + tr * d.relpa[k + i + d.mxgepr];
    }
  }
  if (d.damaged != 0) {
    st = 0;
    r[3] *= RESFAC(d.iel, 1, d.mxdamgpr, d.elmdamg, d.lpu, st);
    r[5] *= RESFAC(d.iel, 2, d.mxdamgpr, d.elmdamg, d.lpu, st);
    if (st != 0) ierr = st;
  }
  if (d.m_auxelm != nullptr && d.mxauxelm >= 4 && d.m_auxelm[3] > 0) r[5] *= d.t_auxelm[3];

  // 3. End forces.
  double f[12];
  if (d.itmax >= 1) {
    HALFFX(std::abs(d.code), d.position == 2 ? "Right" : "Left", 4, d.relpa, r);
    std::copy(d.tfle, d.tfle + 12, f);
    BCFORC(d.lpu, d.melimp, r, d.geo, d.mat, load, temps, du, u, d.rindef, dup, up, df, f,
           d.tfle);
  } else {
    for (int i = 0; i < 12; ++i) f[i] = d.tfle[i] + df[i];
  }

  // 4. Section forces of the position.
  double s[6];
  if (d.position == 1) {
    std::copy(f, f + 6, s);
  } else if (d.position == 2 || std::abs(d.code) > 3) {
    std::copy(f + 6, f + 12, s);
  } else {
    const double a = std::fabs(f[0]) / std::max(r[1], r[2]);
    double dm[6];
    if (d.shapfn == 1 || (d.shapfn == 2 && a > d.shaplv)) {
      ELFAIL(u, up, f, load, r, d.geo, d.mat, dm, s);
    } else {
      ELDIFM(u, up, f, load, r, d.geo, d.mat, dm, s);
    }
  }

  // 5. Surface centre at the trial.
  const bool elastic = d.state == 0;
  const double* c = elastic ? d.yso : d.bso;
  const double* dc = elastic ? d.dyso : d.dbso;
  double z[6];
  for (int i = 0; i < 6; ++i) z[i] = c[i] + tr * dc[i];

  // 6. A failure so far ends the search.
  if (ierr < 0) {
    stopped = true;
    return 0.0;
  }

  // 7. The interaction-function value.
  const int p = d.position == 0 ? 3 : d.position;
  const auto D = [&](int w) { return d.dent != nullptr ? d.dent[w - 1] : 0.0; };
  double dentst = D(p + 6);
  double e = 0.0, fv = 0.0, g[6] = {}, res[9] = {};
  int impst = 0;
  const double* upos = d.position == 1 ? up : up + 6;
  EL01PL(s, r, d.geo, d.rscpar, z, D(p + 9), D(p + 3), D(p), dentst, elastic ? d.z1 : d.z2,
         d.gtyp, 0, d.position == 0 ? 0 : 1, d.position == 1 ? 1 : 2, d.lpu, 1, d.dentsw,
         d.impcod, force, d.imp2, d.imp3, e, fv, g, impst, res, upos, D(p + 13),
         nint(D(p + 16)), nint(D(p + 12)),
         d.m_auxelm != nullptr && d.mxauxelm > 0 ? d.m_auxelm : nullptr, 0, ierr);
  return fv;
}

}  // namespace

void DER(const BeamPositionData& d, double& R, int& kind, int& ierr) {
  kind = 0;
  ierr = 0;
  // 1. A position where no hinge may form, or a hinge already.
  const int flag = d.melhin[d.position == 0 ? 2 : d.position - 1];
  if (flag != 0 || d.state == 2) return;

  // 2. Target value of the function.
  const double v = d.state == 0 ? d.yield_value : d.bound_value;
  const double zt = v > 0.0 ? v + sp(0.0002) : 0.0;
  const double tol = sp(1e-4);

  // 3. Search variables. The smallest step is a magnitude: an unloading
  // entry holds a negative DRMLIM.
  const double r = R;
  double t = 1.0, s = sp(0.2);
  const double d0 = std::fabs(d.drmlim);
  double dmin = d0;
  int n = 0, up = 0, down = 0;
  Trial trial(d);

  for (;;) {
    // 4. Trial evaluation.
    bool stopped = false;
    const double f = trial.value(t * r, ierr, stopped);
    if (stopped) {
      unit_write_line(d.lpu, "*** DER : ERROR RETURN FROM EL01PL *** ");
      return;
    }
    // 5. Search step.
    ++n;
    if (n == 1) {
      if (f < zt - tol) return;
      t = s;
      continue;
    }
    if (up < 5 && f < zt - tol) {
      ++up, down = 0;
      t += s;
      continue;
    }
    if (down < 6 && f > zt + tol && std::fabs(t * r) > dmin) {
      ++down, up = 0;
      t -= s;
      s /= 5.0;
      t += s;
      continue;
    }
    if (kind != 0 || std::fabs(t * r) >= d0) break;
    if (f > zt + tol && f <= zt + d.accint) {
      kind = 1;
      break;
    }
    if (f <= zt + d.accint) break;
    kind = 2;
    up = down = 0;
    t -= s;
    s /= 5.0;
    t += s;
    dmin = d0 / 100.0;
  }
  // 6. The fraction found.
  R = kind == 1 ? d0 : t * r;
}

}  // namespace zanto
