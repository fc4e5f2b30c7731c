// First-iteration load terms of the classic beam element (see
// beam_column_loads.h).
#include "elements/beam/classic/beam_column_loads.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/process_records.h"
#include "base/views.h"
#include "elements/beam/classic/stability_functions.h"

namespace zanto {

namespace {

// pi as the shape coefficients take it, in single precision.
const double kShapePi = sp(3.1415927);

constexpr int kYDofs[4] = {2, 6, 8, 12};
constexpr int kZDofs[4] = {3, 5, 9, 11};

// W at the plane's dofs := B^T v (B 3 x 4, column by column).
void map_to_nodes(const double* b, const double* v, const int* dofs, double* w) {
  for (int j = 0; j < 4; ++j) {
    w[dofs[j] - 1] = b[3 * j] * v[0] + b[3 * j + 1] * v[1] + b[3 * j + 2] * v[2];
  }
}

// Q := Q - E K0 w.
void subtract_product(double e, const double* k0, const double* w, double* qv) {
  for (int i = 0; i < 12; ++i) {
    double sum = 0.0;
    for (int j = 0; j < 12; ++j) sum += k0[i + 12 * j] * w[j];
    qv[i] -= e * sum;
  }
}

// The deformation vector of the change of Young's modulus.
void elastic_deformation(const double* d, const double* rindef, double* w) {
  for (int i = 0; i < 12; ++i) w[i] = 0.0;
  w[0] = d[0];
  w[4] = d[4] - rindef[4];
  w[5] = d[5] - rindef[5];
  w[6] = d[6];
  w[10] = d[10] - rindef[10];
  w[11] = d[11] - rindef[11];
}

// Bow values of one plane.
void cubic_values(double h, const double* c, double* v) {
  v[0] = -(c[2] + 1.5 * c[1] + sp(1.8) * c[0]) * h;
  v[1] = -(c[2] + sp(1.3333334) * c[1] + 1.5 * c[0]) * h;
  v[2] = -(c[2] + c[1] + c[0]) * h;
}

void tension_values(double n, double pe, double h, const double* c, double* v) {
  const double np = (std::abs(n) < pe / 100.0) ? -pe / 100.0 : n;
  const double u = kShapePi * std::sqrt(std::abs(np) / pe);
  const double ep = std::exp(u);
  const double em = std::exp(-u);
  v[0] = (u * u * c[1] + (1.0 - ep * ep) * (u / 2.0) * c[0] + (1.0 - ep) * c[2]) * h;
  v[1] = ((em * em - 1.0) * (u / 2.0) * c[1] + u * u * c[0] + (1.0 - em) * c[2]) * h;
  v[2] = ((1.0 - ep) * c[0] + (1.0 - em) * c[1] - c[2]) * h;
}

void compression_values(double n, double pe, double h, const double* c, double* v) {
  const double np = compression_shape_force(n, pe);
  const double u = kShapePi * std::sqrt(np / pe);
  const double s1 = std::sin(u);
  const double c1 = std::cos(u);
  const double s2 = std::sin(2.0 * u);
  const double c2 = std::cos(2.0 * u);
  v[0] =
      ((1.0 - c2) * (u / 4.0) * c[1] + ((u / 4.0) * s2 - u * u / 2.0) * c[0] + (1.0 - c1) * c[2]) *
      h;
  v[1] = ((1.0 - c2) * (u / 4.0) * c[0] - (u * u / 2.0 + (u / 4.0) * s2) * c[1] - s1 * c[2]) * h;
  v[2] = ((1.0 - c1) * c[0] - s1 * c[1] - c[2]) * h;
}

}  // namespace

void DAMLOA(double e, const double* k0, const double* d, const double* rindef, double* qv) {
  double w[12];
  elastic_deformation(d, rindef, w);
  subtract_product(e, k0, w, qv);
}

double thermal_length_ratio(const double* r, const double* d) {
  const double el = r[0];
  if (!(el > 0.0)) return 1.0;
  return (el - (d[6] - d[0])) / el;
}

void THRLOA(double e, const double* r, const double* s, const double* m, const double* tempi,
            const double* tempt, const double* k0, const double* d, const double* rindef,
            double n, double* qv) {
  const double el = r[0];
  const double ee = r[3];
  // The restrained thermal forces of the increment at the modulus of the
  // step's end temperature.
  const double hot = r[3] + r[4];
  const double alpha = m[4];
  // The thermal strains act on the length of the material without them
  // (the element's length less its elastic and thermal elongation), so that
  // the free elongation stays alpha T times that length however the
  // element has stretched.
  const double f = thermal_length_ratio(r, d);
  const double nt = hot * s[0] * alpha * tempi[0] * f;
  qv[0] -= nt;
  qv[6] += nt;
  const double my = hot * s[2] * alpha * tempi[2] * f;
  qv[4] -= my;
  qv[10] += my;
  const double mz = hot * s[3] * alpha * tempi[1] * f;
  qv[5] += mz;
  qv[11] -= mz;
  double w[12];
  elastic_deformation(d, rindef, w);
  // The change of the modulus acts on the elastic deformation only. Along
  // the axis that is the one the axial force N (end 1, compression
  // positive) holds, N = ka (w1 - w7): measured from the force, it needs
  // no reference temperature, so a member that started at any temperature
  // and expanded freely keeps no force when its modulus falls.
  const double ka = ee * s[0] / el;
  w[6] = ka > 0.0 ? w[0] - n / ka : w[0];
  const double lt = el * f;
  w[4] += lt * alpha * tempt[2] / 2.0;
  w[5] -= lt * alpha * tempt[1] / 2.0;
  w[10] -= lt * alpha * tempt[2] / 2.0;
  w[11] += lt * alpha * tempt[1] / 2.0;
  subtract_product(e, k0, w, qv);
}

void BOWLOA(double h, const double* cy, const double* cz, const double* by, const double* bz,
            double* w) {
  double v[3];
  cubic_values(h, cy, v);
  map_to_nodes(by, v, kYDofs, w);
  cubic_values(h, cz, v);
  map_to_nodes(bz, v, kZDofs, w);
}

void BOWLOT(const double* r, double n, double h, const double* cy, const double* cz,
            const double* by, const double* bz, double* w) {
  double v[3];
  tension_values(n, r[2], h, cy, v);
  map_to_nodes(by, v, kYDofs, w);
  tension_values(n, r[1], h, cz, v);
  map_to_nodes(bz, v, kZDofs, w);
}

void BOWLOC(const double* r, double n, double h, const double* cy, const double* cz,
            const double* by, const double* bz, double* w) {
  double v[3];
  compression_values(n, r[2], h, cy, v);
  map_to_nodes(by, v, kYDofs, w);
  compression_values(n, r[1], h, cz, v);
  map_to_nodes(bz, v, kZDofs, w);
}

void PRSLOA(const double* s, const double* m, double dp, double* qv) {
  int sw = swtcom().IPRSSW;
  if (sw > 10) sw -= 10;
  const double dia = s[9];
  const double t = s[10];
  double np = 0.0;
  if (sw == 1 || sw == 2) {
    np = s[0] * (dia - t) * m[1] * dp / (2.0 * t);
    if (sw == 2) np -= dp * (dia - t) * (dia - t) * std::numbers::pi / 4.0;
  }
  qv[0] += np;
  qv[6] -= np;
}

void bow_loads(BowShape kind, const double* r, double n, double h, const double* cy,
               const double* cz, const double* by, const double* bz, double* w) {
  switch (kind) {
    case BowShape::cubic:
      BOWLOA(h, cy, cz, by, bz, w);
      break;
    case BowShape::tension:
      BOWLOT(r, n, h, cy, cz, by, bz, w);
      break;
    case BowShape::compression:
      BOWLOC(r, n, h, cy, cz, by, bz, w);
      break;
  }
}

void PRBLOA(BowShape kind, const double* r, const double* s, const double* m, double n, double dp,
            const double* cy, const double* cz, const double* by, const double* bz, double* w) {
  for (int i = 0; i < 12; ++i) w[i] = 0.0;
  const double h = m[1] * dp * s[0] / r[0];
  bow_loads(kind, r, n, h, cy, cz, by, bz, w);
}

}  // namespace zanto
