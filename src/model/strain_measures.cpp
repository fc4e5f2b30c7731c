#include "model/strain_measures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdlib>

#include "base/message_store.h"
#include "base/views.h"
#include "model/section_properties.h"
#include "model/section_strains.h"
#include "platform/units.h"

namespace zanto {

namespace {

using Index = std::ptrdiff_t;

constexpr int kBeam = 15;
constexpr int kTube = 1;
constexpr int kISection = 2;
constexpr int kBox = 3;
// Words of the strain record (from 0): peak strains of end 1, midspan and
// end 2, and the stored measures.
constexpr int kChosenMeasure = 55;
constexpr int kCurrentMeasure = 58;
constexpr int kPlasticWork = 61;

// Factor of the plastic-hinge spread from the normalised plastic work.
double work_factor(double w) {
  if (w <= 0.05) return 2.0;
  if (w < 0.2) return 2.0 + (w - 0.05) * 13.333333333333332;
  return 4.0;
}

// Row r of a column (1-based).
double row(const double* col, int r) { return col[r - 1]; }

}  // namespace

double PlWork_Norm(double lambac, const double* tgepa, const double* tmapa) {
  const double d = std::max(tgepa[4], tgepa[5]) * tmapa[2];
  if (d < 1e-20) return 0.0;
  return lambac / d;
}

void MSC_1028(int type, const double* rec, double* out, int lpu, int& ierr) {
  std::fill(out, out + 4, 0.0);
  double first = 0.0, second = 0.0;
  if (type == kTube) {
    first = second = rec[1];
  } else if (type == kISection || type == kBox) {
    first = rec[4];
    second = rec[0];
  } else {
    return;
  }
  std::array<double, 3 * kStrainSectionWords> prop{};
  std::array<double, kStrainSectionWords> copy{};
  std::copy(rec, rec + kStrainSectionWords, copy.begin());
  int st = 0;
  GEO2CR(copy.data(), prop.data(), type, lpu, st);
  if (st != 0) {
    MSGSTO(lpu, -1, "*** ERROR IN MSC_1028            ***", "Store");
    ierr = -1;
    return;
  }
  out[0] = (prop[2] / (first / 2.0)) / prop[4];
  out[1] = (prop[3] / (second / 2.0)) / prop[5];
  out[2] = second / 2.0;
  out[3] = first / 2.0;
}

void Dent_Fac(int type, int incldent, const double* tdent, double half_d, double* f) {
  for (int k = 0; k < 3; ++k) {
    f[k] = 1.0;
    if (type != kTube || incldent <= 0) continue;
    const double r = half_d > 0.0 ? std::clamp(tdent[k] / half_d, 0.0, 1.0) : 0.0;
    f[k] = std::pow(1.0 - r, 3);
  }
}

void Dent_Scale(const double* f, double* table, int nrow) {
  for (int k = 0; k < 3; ++k) {
    double* col = table + Index(k) * nrow;
    col[4] *= f[k];
    col[5] *= f[k];
  }
}

double Strain_Tube(double a1, double a2, double c3, double c4, double x5, double x6, double x7) {
  const double mean = (a1 + a2) / 2.0;
  if (!(mean > 0.0)) return 0.0;
  return 2.0 * x5 / mean + std::hypot(2.0 * x6 / a1 * c4, 2.0 * x7 / a2 * c3);
}

double Strain_Cur(const double* col, double k) {
  double e1 = row(col, 1), e2 = row(col, 2), e3 = row(col, 3);
  if (row(col, 14) > 1e-10) e1 /= row(col, 14);
  if (row(col, 15) > 1e-10) {
    e2 /= row(col, 15);
    e3 /= row(col, 15);
  }
  if (row(col, 16) > 1e-10) {
    e1 /= row(col, 16);
    e2 /= row(col, 16);
    e3 /= row(col, 16);
  }
  return Strain_Tube(k * row(col, 11), k * row(col, 10), row(col, 10), row(col, 11), e1, e2, e3);
}

double Strain_Acc(const double* col, double k) {
  return Strain_Tube(k * row(col, 11), k * row(col, 10), row(col, 10), row(col, 11), row(col, 4),
                     row(col, 5), row(col, 6));
}

double Strain_Work(const double* col) {
  const double t = std::hypot(row(col, 5), row(col, 6));
  const double s = 0.25 * row(col, 4) + t;
  double wa = 0.5, wr = 0.5;
  if (s > 1e-10) {
    wa = 0.25 * row(col, 4) / s;
    wr = t / s;
  }
  return row(col, 7) / (4.0 * wa + 1.5 * wr);
}

void Strain_GtPar(int iel, const std::int32_t* meltyp, const std::int32_t* mgetyp,
                  const std::int32_t* melgeo, const double* tcrgeo, int mxgepr,
                  const std::int32_t* melmat, const double* tmapa, int mxmapr,
                  const double* thapa, int mxhapr, const double* tdent, int mxdnpr,
                  int incldent, const std::int32_t* mpaccup, const double* taccup,
                  const std::int32_t* mmfail, const std::int32_t* mpstra, const double* elstra,
                  const double* tgepa, const double* lambac, const std::int32_t* melmod,
                  const double* upl, const double* tmidpl, double* table, int nrow, int lpu,
                  int& ierr) {
  const Index i = iel - 1;
  std::fill(table, table + Index(3) * nrow, 0.0);
  if (meltyp[i] != kBeam) return;
  const auto T = m1(table, nrow);
  const int model = melmod[i];
  const double* lam = lambac + 3 * i;
  if (model == 0 && mmfail[i] == 0 && lam[0] + lam[1] + lam[2] < 1e-20) return;

  const int geo = melgeo[i];
  const int type = mgetyp[geo - 1];
  const int mat = melmat[i];
  const double* s = elstra + (mpstra[i] - 1);
  // Peak strains of end 1, end 2, midspan.
  T(12, 1) = s[0];
  T(12, 2) = s[2];
  T(12, 3) = s[1];
  // The hardening divisor with the parameters the strain evaluation uses.
  double p1 = 0.0, p2 = 0.0, p3 = 0.0;
  strain_model_parameters(thapa + Index(mat - 1) * mxhapr, mxhapr, p1, p2, p3);
  for (int k = 1; k <= 3; ++k) {
    T(13, k) = model;
    T(16, k) = (p1 / p2 + 20.0) / 28.666666666666668;
  }
  if (model != 0) return;

  std::array<double, kStrainSectionWords> rec{};
  std::copy_n(tcrgeo + Index(geo - 1) * mxgepr, std::min(mxgepr, kStrainSectionWords),
              rec.begin());
  std::array<double, 4> msc{};
  int st = 0;
  MSC_1028(type, rec.data(), msc.data(), lpu, st);
  if (st != 0) {
    unit_write_line(lpu, "*** ERROR IN Strain_GtPar ***");
    ierr = -1;
    return;
  }
  std::array<double, 3> f{};
  Dent_Fac(type, incldent, tdent + i * mxdnpr, msc[2], f.data());
  const double* p = upl + 12 * i;
  const double* mid = tmidpl + 6 * i;
  const double* acc = taccup + (mpaccup[i] - 1);
  const double* tg = tgepa + Index(geo - 1) * mxgepr;
  const double* tm = tmapa + Index(mat - 1) * mxmapr;
  T(1, 1) = -p[0];
  T(1, 2) = p[6];
  T(1, 3) = mid[0];
  const double* rot[3] = {p + 4, p + 10, mid + 4};
  for (int k = 1; k <= 3; ++k) {
    T(2, k) = f[k - 1] * rot[k - 1][0];
    T(3, k) = f[k - 1] * rot[k - 1][1];
    for (int r = 0; r < 3; ++r) T(4 + r, k) = acc[3 * (k - 1) + r];
    T(7, k) = PlWork_Norm(lam[k - 1], tg, tm);
    for (int r = 0; r < 4; ++r) T(8 + r, k) = msc[r];
  }
  Dent_Scale(f.data(), table, nrow);
}

void Strain_CalcnStor(const double* table, int nrow, int iel, const std::int32_t* mpstra,
                      double* elstra, int ieqacstr, int, int&) {
  // Results by column: end 1, end 2, midspan.
  std::array<double, 3> r1{}, r2{}, r3{}, work{};
  const double model = table[12];
  for (int k = 0; k < 3; ++k) {
    const double* col = table + Index(k) * nrow;
    work[k] = row(col, 7);
    if (model == 0.0) {
      const double f = work_factor(row(col, 7));
      r1[k] = Strain_Cur(col, f);
      r2[k] = Strain_Acc(col, f);
      r3[k] = Strain_Work(col);
    } else if (model > 0.0) {
      r1[k] = r2[k] = row(col, 12);
    }
  }
  double* s = elstra + (mpstra[iel - 1] - 1);
  // Stored in the order end 1, midspan, end 2.
  constexpr int kOrder[3] = {0, 2, 1};
  for (int j = 0; j < 3; ++j) {
    const int k = kOrder[j];
    if (ieqacstr == 0 || ieqacstr == 1) s[kChosenMeasure + j] = r2[k];
    if (ieqacstr == 2) s[kChosenMeasure + j] = r3[k];
    s[kCurrentMeasure + j] = r1[k];
    s[kPlasticWork + j] = work[k];
  }
}

}  // namespace zanto
