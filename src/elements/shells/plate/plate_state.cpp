// The material state of the membrane plate element (see plate_state.h).
#include "elements/shells/plate/plate_state.h"

#include <algorithm>
#include <cmath>

#include "base/views.h"
#include "elements/shells/plate/membrane_quad.h"
#include "model/temperature_reduction.h"

namespace zanto {

namespace {

double plate_factor(const PlateData& e, std::string_view name, double t, int lpu, int& ierr) {
  // Without temperature-dependence data the material keeps its values.
  if (e.matdep == nullptr || e.mxthpr < 3) {
    ierr = 0;
    return 1.0;
  }
  return TMPRED(name, t, e.imat, e.mxthpr, e.mxdppr, e.matdep, e.tmpdep, lpu, ierr);
}

void plate_quad(const PlateData& e, double emod, double* k8, double* g, int lpu, int& ierr) {
  double d[9];
  plate_elastic_matrix(emod, e.nu, d);
  const double th[4] = {e.thick, e.thick, e.thick, e.thick};
  QUAD31(k8, g, d, e.x, e.y, th, e.iel, lpu, 0, ierr);
}

// The five utilisations of the element from its total displacements, with
// the modulus and yield stress at T. False (ierr -1) when a point had to be
// skipped: a stress that cannot be evaluated is not a safe zero.
bool plate_utilisations(const PlateData& e, const double* ul, double* k8, double* g,
                        double& emod_t, double& fy_t, double* r, int lpu, int& ierr) {
  // The factors' failures were reported by the reduction itself; the
  // quadrilateral decides the status.
  int fst = 0;
  emod_t = e.emod * plate_factor(e, "EMOD", e.temp, lpu, fst);
  fy_t = e.fy * plate_factor(e, "YIELD", e.temp, lpu, fst);
  plate_quad(e, emod_t, k8, g, lpu, ierr);
  if (ierr != 0) return false;
  double d[9], sn[120];
  plate_elastic_matrix(emod_t, e.nu, d);
  int nbad = 0;
  QDSTRM(sn, g, d, e.x, e.y, nbad);
  if (nbad != 0) {
    ierr = -1;
    return false;
  }
  const double st = emod_t * e.alpha * e.temp / (1.0 - e.nu);
  for (int p = 0; p < 5; ++p) {
    double s[3] = {0.0, 0.0, 0.0};
    for (int c = 0; c < 8; ++c)
      for (int k = 0; k < 3; ++k) s[k] += sn[(3 * p + k) + 15 * c] * ul[c];
    r[p] = plate_equivalent_stress(s[0], s[1], s[2], st) / fy_t;
  }
  return true;
}

}  // namespace

void plate_elastic_matrix(double e, double nu, double* d) {
  const double f = e / (1.0 - nu * nu);
  d[0] = f;
  d[1] = f * nu;
  d[2] = 0.0;
  d[3] = f * nu;
  d[4] = f;
  d[5] = 0.0;
  d[6] = 0.0;
  d[7] = 0.0;
  d[8] = f * (1.0 - nu) / 2.0;
}

double plate_equivalent_stress(double sx, double sy, double txy, double st) {
  const double a = sx - st, b = sy - st;
  return std::sqrt(std::max(0.0, a * a + b * b - a * b + 3.0 * txy * txy));
}

void plate_elastic_stiffness(const PlateData& e, double* k8, double* g, int lpu, int& ierr) {
  const double fe = plate_factor(e, "EMOD", e.temp, lpu, ierr);
  if (ierr != 0) return;
  plate_quad(e, e.emod * fe, k8, g, lpu, ierr);
}

void plate_yield_check(const PlateData& e, const double* ul, double* k8, double* g, int& yielded,
                       int lpu, int& ierr) {
  yielded = 0;
  double emod_t = 0.0, fy_t = 0.0, r[5];
  if (!plate_utilisations(e, ul, k8, g, emod_t, fy_t, r, lpu, ierr)) return;
  for (double rp : r)
    if (rp >= kPlateYieldUtilisation) yielded = 1;
  if (yielded == 1)
    for (int i = 0; i < 64; ++i) k8[i] *= kPlateYieldStiffnessShare;
}

void plate_temperature_load(const PlateData& e, int iter, int yielded, const double* g,
                            const double* tfle, double* dql, int lpu, int& ierr) {
  if (std::fabs(e.dtemp) < sp(1e-5)) return;
  const double e0 = e.emod * plate_factor(e, "EMOD", e.temp, lpu, ierr);
  const double s0 = e.fy * plate_factor(e, "YIELD", e.temp, lpu, ierr);
  const double e1 = e.emod * plate_factor(e, "EMOD", e.temp + e.dtemp, lpu, ierr);
  const double s1 = e.fy * plate_factor(e, "YIELD", e.temp + e.dtemp, lpu, ierr);
  if (ierr != 0) return;
  // The share by which the existing forces change with the material.
  double change = 0.0;
  if (yielded != 1) {
    double d[9], eps0[12], f8[8], f4[4];
    plate_elastic_matrix(e0, e.nu, d);
    for (int n = 0; n < 4; ++n) {
      eps0[3 * n] = e.alpha * e.dtemp;
      eps0[3 * n + 1] = e.alpha * e.dtemp;
      eps0[3 * n + 2] = 0.0;
    }
    const double th[4] = {e.thick, e.thick, e.thick, e.thick};
    QDTHLD(f8, f4, g, d, e.x, e.y, eps0, th);
    for (int n = 0; n < 4; ++n) {
      dql[3 * n] += f8[2 * n];
      dql[3 * n + 1] += f8[2 * n + 1];
    }
    change = (e1 - e0) / e0;
  } else {
    change = (s1 - s0) / s0;
  }
  if (iter != 0) return;
  for (int n = 0; n < 4; ++n) {
    dql[3 * n] -= change * tfle[6 * n];
    dql[3 * n + 1] -= change * tfle[6 * n + 1];
  }
}

void plate_status_update(const PlateData& e, const double* ul, double* hist, double* relpa,
                         int& first_yield, int lpu, int& ierr) {
  first_yield = 0;
  double k8[64], g[32], r[5], emod_t = 0.0, fy_t = 0.0;
  if (!plate_utilisations(e, ul, k8, g, emod_t, fy_t, r, lpu, ierr)) return;
  bool before = false, now = false;
  for (int p = 0; p < 5; ++p) {
    before = before || hist[p] >= kPlateYieldUtilisation;
    now = now || r[p] >= kPlateYieldUtilisation;
    hist[p] = r[p];
    relpa[7 + p] = std::min(r[p], 1.0) - 1.0;
  }
  relpa[3] = emod_t;
  relpa[5] = fy_t;
  first_yield = (!before && now) ? 1 : 0;
}

}  // namespace zanto
