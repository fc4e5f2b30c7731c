// Spring model 9, the plastic spring with fracture (see
// plastic_fracture_spring.h).
#include "elements/springs/plastic_fracture_spring.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "base/error_reporter.h"
#include "base/views.h"
#include "elements/springs/fracture_spring_kernel.h"
#include "numerics/spring_curves.h"
#include "elements/springs/spring_models.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr int kPlasticSpringLength = 453;
constexpr int kPlasticSpringCol = 25;
constexpr int kPlasticSpringPoints = 4;
// History words (1-based).
constexpr int kPlasticSpringDofs = 15, kPlasticSpringOthers = 21, kPlasticSpringKO = 27,
              kPlasticSpringK0 = 29, kPlasticSpringF1 = 35, kPlasticSpringFmax = 41,
              kPlasticSpringFrac = 47, kPlasticSpringFlag = 53, kPlasticSpringCur = 63,
              kPlasticSpringCom = 138, kPlasticSpringAlpha = 213, kPlasticSpringForces = 218,
              kPlasticSpringCurves = 224, kPlasticSpringBaseF1 = 424,
              kPlasticSpringFactors = 430, kPlasticSpringBaseFmax = 442,
              kPlasticSpringBaseK0 = 448;
// Rows of the first column of a state block.
constexpr int kPlasticRowFract = 2, kPlasticRowYield = 3, kPlasticRowFlag = 4,
              kPlasticRowDisp = 5, kPlasticRowUp = 7, kPlasticRowForce = 8, kPlasticRowA = 9,
              kPlasticRowB = 10, kPlasticRowTangent = 11, kPlasticRowForces = 20;
constexpr double kPlasticDefaultAlpha[5] = {1.0, 0.0, 2.0, 2.0, 1.0};

double* plastic_spring_at(double* hist, int w) { return hist + (w - 1); }
// Row r of column c (1-based) of a state block.
double& plastic_spring_row(double* block, int col, int c, int r) {
  return block[(c - 1) * col + r - 1];
}
double plastic_spring_row(const double* block, int col, int c, int r) {
  return block[(c - 1) * col + r - 1];
}
int plastic_spring_dof(const double* dofs, int i) { return nint(dofs[i]); }

// One input error of the initiation: the frame lines and the detail line.
void plastic_spring_input_error(int lpu, const std::string& detail, int& ierr) {
  unit_write_line(lpu, "");
  unit_write_line(lpu, "     *** Error in Spring90 ***");
  unit_write_line(lpu, "");
  if (!detail.empty()) unit_write_line(lpu, "     " + detail);
  ierr -= 1;
}

}  // namespace

void Spring9_DirFac(const std::int32_t* mrow, const double* trow, int mxauxelm, double* factors,
                    int& flag) {
  std::fill(factors, factors + 12, 1.0);
  if (mrow != nullptr && trow != nullptr && mxauxelm >= 2 && mrow[0] != 0 && mrow[1] != 0) {
    const int used = std::min<int>(mrow[0], mxauxelm);
    for (int pos = 3; pos <= used; ++pos) {
      const int code = mrow[pos - 1];
      const int dof = code / 10, s = code % 10;
      // A code that names no degree of freedom and direction is ignored.
      if (dof < 1 || dof > 6 || s < 1 || s > 2) continue;
      factors[2 * (dof - 1) + (s - 1)] = trow[pos - 1];
    }
  }
  double sum = 0.0;
  for (int i = 0; i < 12; ++i) sum += factors[i];
  flag = (sum < 11.999 || sum > 12.001) ? 1 : 0;
}

void Spring90(int iel, double* hist, int hl, const double* tmapa, int mxmapr,
              const std::int32_t* melmat, const std::int32_t* m_auxelm, const double* t_auxelm,
              int mxauxelm, int lpu, int& ierr) {
  const double* slot = tmapa + static_cast<std::ptrdiff_t>(melmat[iel - 1] - 1) * mxmapr;
  const int ierr0 = ierr;
  const int n = nint(slot[0]);
  if (n != 3) {
    plastic_spring_input_error(lpu, Edit("*** Illegal Dof             :").i(n, 4).str(), ierr);
  }
  const int d1 = nint(slot[2]), d2 = nint(slot[8]), d3 = nint(slot[14]);
  if (d1 != 1 || d2 != 5 || d3 != 6) {
    plastic_spring_input_error(
        lpu, Edit("*** Illegal Dofs            :").i(d1, 4).i(d2, 4).i(d3, 4).str(), ierr);
  }
  if (hl != kPlasticSpringLength) plastic_spring_input_error(lpu, "", ierr);
  if (ierr != ierr0) return;

  const int starts[11] = {13, 63, 138, 213, 218, 224, 424, 430, 442, 448, 454};
  hist[0] = kPlasticSpringLength;
  for (int i = 0; i < 11; ++i) hist[1 + i] = starts[i];
  std::fill(hist + 12, hist + 53, 0.0);
  hist[12] = kPlasticSpringCol;
  hist[13] = 3;
  const int comp[3] = {1, 5, 6}, other[3] = {2, 3, 4};
  for (int i = 0; i < 3; ++i) {
    *plastic_spring_at(hist, kPlasticSpringDofs + i) = comp[i];
    *plastic_spring_at(hist, kPlasticSpringOthers + i) = other[i];
  }
  *plastic_spring_at(hist, kPlasticSpringKO) = slot[1];
  *plastic_spring_at(hist, 28) = kPlasticSpringPoints;
  std::fill(plastic_spring_at(hist, kPlasticSpringCurves), hist + kPlasticSpringLength, 0.0);
  for (int i = 0; i < 3; ++i) {
    const double* p = slot + 3 + 6 * i;  // p1 .. p5
    const double k0 = p[1] / p[0], f1 = p[1];
    *plastic_spring_at(hist, kPlasticSpringK0 + i) = k0;
    *plastic_spring_at(hist, kPlasticSpringF1 + i) = f1;
    *plastic_spring_at(hist, kPlasticSpringFmax + i) = std::max(p[1], p[3]);
    *plastic_spring_at(hist, kPlasticSpringFrac + i) = 0.5 * (p[2] + p[4]);
    const double points[8] = {p[0], 1.0, p[2], p[3] / p[1], p[4], 0.0, p[4] + 1.0, 0.0};
    Crv_PlastShift(k0, f1, points, plastic_spring_at(hist, kPlasticSpringCurves + 8 * i),
                   kPlasticSpringPoints);
    *plastic_spring_at(hist, kPlasticSpringBaseF1 + i) = f1;
    *plastic_spring_at(hist, kPlasticSpringBaseFmax + i) = std::max(p[1], p[3]);
    *plastic_spring_at(hist, kPlasticSpringBaseK0 + i) = k0;
  }
  double asum = 0.0;
  for (int a = 0; a < 5; ++a) asum += slot[20 + a];
  for (int a = 0; a < 5; ++a) {
    *plastic_spring_at(hist, kPlasticSpringAlpha + a) =
        asum < 1.0e-10 ? kPlasticDefaultAlpha[a] : slot[20 + a];
  }
  const std::int32_t* mrow =
      m_auxelm != nullptr ? m_auxelm + static_cast<std::ptrdiff_t>(iel - 1) * mxauxelm : nullptr;
  const double* trow =
      t_auxelm != nullptr ? t_auxelm + static_cast<std::ptrdiff_t>(iel - 1) * mxauxelm : nullptr;
  int flag = 0;
  Spring9_DirFac(mrow, trow, mxauxelm, plastic_spring_at(hist, kPlasticSpringFactors), flag);
  *plastic_spring_at(hist, kPlasticSpringFlag) = flag;
}

void Spring91a(int np, int col, int n, const double* dofs, const double* /*others*/,
               const double* curves, const double* f1, const double* k0, const double* alpha,
               double* cur, const double* com, double* k, int lpu, int& status) {
  int flag = nint(plastic_spring_row(com, col, 1, kPlasticRowFlag));
  if (nint(plastic_spring_row(cur, col, 1, kPlasticRowFlag)) == 0 && flag == 1) flag = 0;
  double kel[9] = {}, kt[9] = {}, f[3] = {}, up[3] = {}, yield = 0.0;
  for (int i = 0; i < n; ++i) {
    kel[i * (n + 1)] = k0[i];
    f[i] = plastic_spring_row(com, col, i + 1, kPlasticRowForce);
    up[i] = plastic_spring_row(com, col, i + 1, kPlasticRowUp);
  }
  int st = 0;
  Spring9_STF(n, flag, alpha, kel, f, up, kt, f1, np, curves, yield, lpu, st);
  if (st != 0) {
    write_routine_error("Spring9_STF", lpu);
    write_routine_error("Spring91a", lpu);
    status = -1;
    return;
  }
  for (int i = 0; i < n; ++i) {
    const int d = plastic_spring_dof(dofs, i);
    k[(d - 1) * 7] = kt[i * (n + 1)];
  }
  std::copy(kt, kt + n * n, &plastic_spring_row(cur, col, 1, kPlasticRowTangent));
}

void Spring91_frac(int col, double* /*cur*/, const double* com, int n, const double* dofs,
                   const double* /*others*/, double ko, double* k, int lpu, int& status) {
  if (plastic_spring_row(com, col, 1, kPlasticRowFract) == 0.0) {
    write_routine_error("Spring91_frac", lpu);
    status = -1;
    return;
  }
  const double a = plastic_spring_row(com, col, 1, kPlasticRowA);
  const double b = plastic_spring_row(com, col, 1, kPlasticRowB);
  for (int j = 0; j < 6; ++j) k[7 * j] = a * ko;
  const double* kt = com + (kPlasticRowTangent - 1);
  for (int i = 0; i < n; ++i) {
    const int d = plastic_spring_dof(dofs, i);
    k[(d - 1) * 7] = b * kt[i * (n + 1)];
  }
}

void spring91(int /*iel*/, double* hist, double* k, double* /*relpa*/, int lpu, int& ierr) {
  std::fill(k, k + 36, 0.0);
  const double ko = *plastic_spring_at(hist, kPlasticSpringKO);
  for (int j = 0; j < 6; ++j) k[7 * j] = ko;
  double* cur = plastic_spring_at(hist, kPlasticSpringCur);
  const double* com = plastic_spring_at(hist, kPlasticSpringCom);
  const double* dofs = plastic_spring_at(hist, kPlasticSpringDofs);
  const double* others = plastic_spring_at(hist, kPlasticSpringOthers);
  int st = 0;
  if (plastic_spring_row(com, kPlasticSpringCol, 1, kPlasticRowFract) == 0.0) {
    Spring91a(kPlasticSpringPoints, kPlasticSpringCol, 3, dofs, others,
              plastic_spring_at(hist, kPlasticSpringCurves), plastic_spring_at(hist, kPlasticSpringF1),
              plastic_spring_at(hist, kPlasticSpringK0), plastic_spring_at(hist, kPlasticSpringAlpha),
              cur, com, k, lpu, st);
  } else {
    Spring91_frac(kPlasticSpringCol, cur, com, 3, dofs, others, ko, k, lpu, st);
  }
  if (st != 0) {
    write_routine_error("spring91", lpu);
    ierr = -1;
  }
}

void Spring92a(int external, int step, int& ev, int np, int col, const double* disp, int n,
               const double* dofs, const double* /*others*/, const double* curves,
               const double* f1, const double* k0, const double* alpha, double* cur, double* com,
               double* f, double ko, const double* frac_disp, int lpu, int& status) {
  std::fill(f, f + 6, 0.0);
  double kel[9] = {};
  for (int i = 0; i < n; ++i) kel[i * (n + 1)] = k0[i];
  int code = 0;
  for (int i = 0; i < n; ++i) {
    if (std::abs(disp[plastic_spring_dof(dofs, i) - 1]) / frac_disp[i] > 1.0) code = 2;
  }
  FractureSpringStep r;
  double fc[3] = {}, upc[3] = {};
  if (code == 0) {
    const int s0 = nint(plastic_spring_row(com, col, 1, kPlasticRowFlag));
    double dd[3];
    for (int i = 0; i < n; ++i) {
      dd[i] = disp[plastic_spring_dof(dofs, i) - 1] -
              plastic_spring_row(com, col, i + 1, kPlasticRowDisp);
      upc[i] = plastic_spring_row(com, col, i + 1, kPlasticRowUp);
      fc[i] = plastic_spring_row(com, col, i + 1, kPlasticRowForce);
    }
    int st = 0;
    r = fracture_spring_update(kPlasticSpringRule, n, alpha, kel, fc, upc, s0, dd, f1,
                               fracture_curve_set(n, np, curves), lpu, st);
    if (st != 0) {
      write_routine_error("Spring92a", lpu);
      status = -1;
      return;
    }
    code = r.code;
    if (code == 0) {
      ev = fracture_spring_event(step, s0, r.lambda);
      plastic_spring_row(cur, col, 1, 1) += r.lambda;
      plastic_spring_row(cur, col, 1, kPlasticRowYield) = r.yield;
      plastic_spring_row(cur, col, 1, kPlasticRowFlag) = r.flag;
      for (int i = 0; i < n; ++i) {
        plastic_spring_row(cur, col, i + 1, kPlasticRowDisp) = disp[plastic_spring_dof(dofs, i) - 1];
        plastic_spring_row(cur, col, i + 1, kPlasticRowUp) = upc[i] + r.dup[i];
        plastic_spring_row(cur, col, i + 1, kPlasticRowForce) = fc[i] + r.df[i];
        plastic_spring_row(cur, col, 1, kPlasticRowForces + i) = fc[i] + r.df[i];
      }
    }
  }
  if (code > 0) {
    ev = 0;
    for (double* b : {cur, com}) {
      for (int row : {kPlasticRowFract, kPlasticRowA, kPlasticRowB}) {
        plastic_spring_row(b, col, 1, row) = 1.0;
      }
    }
    write_fracture_notice(external, code, lpu);
  }
  for (int j = 0; j < 6; ++j) f[j] = ko * disp[j];
  for (int i = 0; i < n; ++i) {
    f[plastic_spring_dof(dofs, i) - 1] = code > 0
                                             ? plastic_spring_row(com, col, 1, kPlasticRowForces + i)
                                             : fc[i] + r.df[i];
  }
}

void Spring92_frac(int /*external*/, int /*step*/, int /*ev*/, int col, const double* disp, int n,
                   const double* dofs, const double* /*others*/, double* cur, const double* com,
                   double* f, double ko, int lpu, int& status) {
  if (plastic_spring_row(com, col, 1, kPlasticRowFract) == 0.0) {
    write_routine_error("Spring92_frac", lpu);
    status = -1;
    return;
  }
  double b = 0.9 * plastic_spring_row(com, col, 1, kPlasticRowB);
  double a = 1.0;
  if (b < 0.001) {
    b = 0.001;
    a = std::max(0.9 * plastic_spring_row(com, col, 1, kPlasticRowA), 0.01);
  }
  for (int j = 0; j < 6; ++j) f[j] = a * ko * disp[j];
  for (int i = 0; i < n; ++i) {
    f[plastic_spring_dof(dofs, i) - 1] = b * plastic_spring_row(com, col, 1, kPlasticRowForces + i);
  }
  plastic_spring_row(cur, col, 1, kPlasticRowA) = a;
  plastic_spring_row(cur, col, 1, kPlasticRowB) = b;
  plastic_spring_row(cur, col, 1, kPlasticRowYield) = 0.0;
}

void Spring92(int iel, double* hist, const double* u, double* /*relpa*/, const std::int32_t* melex,
              int it, int& ev, int lpu, int& ierr) {
  double* cur = plastic_spring_at(hist, kPlasticSpringCur);
  double* com = plastic_spring_at(hist, kPlasticSpringCom);
  const double* dofs = plastic_spring_at(hist, kPlasticSpringDofs);
  const double* others = plastic_spring_at(hist, kPlasticSpringOthers);
  const double ko = *plastic_spring_at(hist, kPlasticSpringKO);
  double* f = plastic_spring_at(hist, kPlasticSpringForces);
  ev = 0;
  int st = 0;
  if (plastic_spring_row(com, kPlasticSpringCol, 1, kPlasticRowFract) == 0.0) {
    Spring92a(melex[iel - 1], it, ev, kPlasticSpringPoints, kPlasticSpringCol, u, 3, dofs, others,
              plastic_spring_at(hist, kPlasticSpringCurves), plastic_spring_at(hist, kPlasticSpringF1),
              plastic_spring_at(hist, kPlasticSpringK0), plastic_spring_at(hist, kPlasticSpringAlpha),
              cur, com, f, ko, plastic_spring_at(hist, kPlasticSpringFrac), lpu, st);
  } else {
    Spring92_frac(melex[iel - 1], it, ev, kPlasticSpringCol, u, 3, dofs, others, cur, com, f, ko,
                  lpu, st);
  }
  if (st != 0) {
    write_routine_error("Spring92", lpu);
    ierr = -1;
  }
}

void Spring9_DirApply(int n, const double* dofs, const double* base_f1, double* f1, double* k0,
                      const double* base_fmax, double* fmax, const double* factors,
                      const double* forces, const double* base_k0, int /*lpu*/, int& /*status*/) {
  for (int i = 0; i < n; ++i) {
    const int d = plastic_spring_dof(dofs, i);
    const int s = forces[d - 1] < 0.0 ? 1 : 2;
    const double fac = factors[2 * (d - 1) + (s - 1)];
    f1[i] = base_f1[i] * fac;
    fmax[i] = base_fmax[i] * fac;
    k0[i] = base_k0[i] * fac;
  }
}

void Spring93(int iel, double* hist, double* relpa, const std::int32_t* /*melex*/,
              std::int32_t* mfract, int lpu, int& ierr) {
  if (hist[0] < 0.0) {
    write_error_in(lpu, "Spring93");
    ierr = -1;
    return;
  }
  double* cur = plastic_spring_at(hist, kPlasticSpringCur);
  std::copy(cur, cur + 3 * kPlasticSpringCol, plastic_spring_at(hist, kPlasticSpringCom));
  const double v = mfract[iel - 1] != 0 ? 0.0 : plastic_spring_row(cur, kPlasticSpringCol, 1, kPlasticRowYield) + 1.0;
  for (int w = 8; w <= 13; ++w) relpa[w - 1] = v;
  if (nint(*plastic_spring_at(hist, kPlasticSpringFlag)) == 1) {
    int st = 0;
    Spring9_DirApply(3, plastic_spring_at(hist, kPlasticSpringDofs),
                     plastic_spring_at(hist, kPlasticSpringBaseF1),
                     plastic_spring_at(hist, kPlasticSpringF1), plastic_spring_at(hist, kPlasticSpringK0),
                     plastic_spring_at(hist, kPlasticSpringBaseFmax),
                     plastic_spring_at(hist, kPlasticSpringFmax),
                     plastic_spring_at(hist, kPlasticSpringFactors),
                     plastic_spring_at(hist, kPlasticSpringForces),
                     plastic_spring_at(hist, kPlasticSpringBaseK0), lpu, st);
  }
}

}  // namespace zanto
