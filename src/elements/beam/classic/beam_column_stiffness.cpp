// Beam-column stiffness and first-iteration loads of the classic beam
// element (see beam_column_stiffness.h).
#include "elements/beam/classic/beam_column_stiffness.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "base/process_records.h"
#include "base/views.h"
#include "elements/beam/classic/beam_column_loads.h"
#include "elements/beam/classic/large_displacement_kernels.h"
#include "elements/beam/classic/stability_functions.h"

namespace zanto {

namespace {

using std::int32_t;

// Ratio of the axial force to the Euler load up to which the stability
// functions take their series form.
constexpr double kSeriesLimit = 0.1;
// Shear areas up to this value mean "no shear deformation".
constexpr double kNoShearArea = 1e-15;
// Shear parameter without shear deformation.
constexpr double kNoShear = 1e-20;
// Temperature increments and pressures up to these values count as none.
constexpr double kNoTemperature = 1e-10;
constexpr double kNoPressure = 1e-6;

bool has_temperature_increment(const double* tempi) {
  return std::abs(tempi[0]) > kNoTemperature || std::abs(tempi[1]) > kNoTemperature ||
         std::abs(tempi[2]) > kNoTemperature;
}

// Shape family of the large-displacement kernel for the axial force N.
BowShape kernel_shape(const double* r, double n) {
  const AnalysisSwitches& sw = swtcom();
  const double rho = std::abs(n) / std::max(r[1], r[2]);
  if (sw.ISHAPE == 3 || (sw.ISHAPE == 2 && rho <= sw.SHFLEV)) return BowShape::cubic;
  if (n < 0.0) return BowShape::tension;
  // Without axial force and with a load level that is not positive the
  // trigonometric shapes have no parameter; their limit is the cubic shape.
  if (n == 0.0 && sw.SHFLEV <= 0.0) return BowShape::cubic;
  return BowShape::compression;
}

// Fixed-end forces of a linearly varying load (end values q1, q2).
double end1_force(double el, double q1, double q2) { return el * (0.35 * q1 + 0.15 * q2); }
double end2_force(double el, double q1, double q2) { return el * (0.15 * q1 + 0.35 * q2); }

}  // namespace

void SETV12(double x1, double x2, double x3, double x4, double x5, double x6, double x7, double x8,
            double x9, double x10, double x11, double x12, double* v) {
  v[0] = x1;
  v[1] = x2;
  v[2] = x3;
  v[3] = x4;
  v[4] = -x5;
  v[5] = x6;
  v[6] = x7;
  v[7] = x8;
  v[8] = x9;
  v[9] = -x10;
  v[10] = x11;
  v[11] = -x12;
}

void STF12(double ka, double kt, double k1y, double k2y, double k3y, double k4y, double k1z,
           double k2z, double k3z, double k4z, double* k) {
  M1<double> a = m1(k, 12);
  for (int i = 0; i < 144; ++i) k[i] = 0.0;
  a(1, 1) = ka;
  a(7, 7) = ka;
  a(1, 7) = -ka;
  a(4, 4) = kt;
  a(10, 10) = kt;
  a(4, 10) = -kt;
  a(2, 2) = k1z;
  a(8, 8) = k1z;
  a(2, 8) = -k1z;
  a(2, 6) = k2z;
  a(2, 12) = k2z;
  a(6, 8) = -k2z;
  a(8, 12) = -k2z;
  a(6, 6) = k3z;
  a(12, 12) = k3z;
  a(6, 12) = k4z;
  a(3, 3) = k1y;
  a(9, 9) = k1y;
  a(3, 9) = -k1y;
  a(3, 5) = -k2y;
  a(3, 11) = -k2y;
  a(5, 9) = k2y;
  a(9, 11) = k2y;
  a(5, 5) = k3y;
  a(11, 11) = k3y;
  a(5, 11) = k4y;
  for (int j = 1; j <= 12; ++j)
    for (int i = j + 1; i <= 12; ++i) a(i, j) = a(j, i);
}

void HERMCO(double el, const double* d, double* cy, double* cz, double* by, double* bz) {
  // Columns: displacement end 1, rotation end 1, displacement end 2,
  // rotation end 2; rows: the coefficients of s^3, s^2 and s.
  const double b[12] = {2.0, -3.0, 0.0, el, -2.0 * el, el, -2.0, 3.0, 0.0, el, -el, 0.0};
  for (int i = 0; i < 12; ++i) {
    by[i] = b[i];
    // Rotations about y turn the other way.
    bz[i] = (i / 3 == 1 || i / 3 == 3) ? -b[i] : b[i];
  }
  for (int i = 0; i < 3; ++i) {
    cy[i] = by[i] * d[1] + by[i + 3] * d[5] + by[i + 6] * d[7] + by[i + 9] * d[11];
    cz[i] = bz[i] * d[2] + bz[i + 3] * d[4] + bz[i + 6] * d[8] + bz[i + 9] * d[10];
  }
}

void BCSTF1(int32_t /*iel*/, int32_t mode, const double* r, const double* s, const double* m,
            const double* f, const double* q, double* k0, double* qv) {
  const double el = r[0];
  const double e = r[3];
  const double g = e / (2.0 * (1.0 + m[1]));
  const double ka = e * s[0] / el;
  const double kt = g * s[1] / el;
  double k1y = 12.0 * e * s[2] / (el * el * el);
  double k2y = 6.0 * e * s[2] / (el * el);
  double k3y = 4.0 * e * s[2] / el;
  double k4y = 2.0 * e * s[2] / el;
  double k1z = 12.0 * e * s[3] / (el * el * el);
  double k2z = 6.0 * e * s[3] / (el * el);
  double k3z = 4.0 * e * s[3] / el;
  double k4z = 2.0 * e * s[3] / el;
  const double phiz = s[6] > kNoShearArea ? 12.0 * e * s[3] / (g * s[6] * el * el) : kNoShear;
  const double phiy = s[7] > kNoShearArea ? 12.0 * e * s[2] / (g * s[7] * el * el) : kNoShear;
  double sy[6] = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
  double sz[6] = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
  if (mode > 0) {
    BCSTAB(f[0], r[1], kSeriesLimit, sy[0], sy[1], sy[2], sy[3], sy[4], sy[5]);
    BCSTAB(f[0], r[2], kSeriesLimit, sz[0], sz[1], sz[2], sz[3], sz[4], sz[5]);
  }
  const double my = sy[1] / (sy[1] / phiy + 1.0);
  k1y *= sy[0] - my;
  k2y *= sy[1] - my;
  k3y *= sy[2] - 0.75 * my;
  k4y *= sy[3] - 1.5 * my;
  const double mz = sz[1] / (sz[1] / phiz + 1.0);
  k1z *= sz[0] - mz;
  k2z *= sz[1] - mz;
  k3z *= sz[2] - 0.75 * mz;
  k4z *= sz[3] - 1.5 * mz;
  STF12(ka, kt, k1y, k2y, k3y, k4y, k1z, k2z, k3z, k4z, k0);
  if (mode != 2) return;
  // Bending moments of the linearly varying load: qy bends the Iz set, qz
  // the Iy set.
  const double el2 = el * el;
  const double m1y = el2 * (q[1] * sz[4] / 20.0 + q[4] * sz[5] / 30.0);
  const double m2y = el2 * (q[1] * sz[5] / 30.0 + q[4] * sz[4] / 20.0);
  const double m1z = el2 * (q[2] * sy[4] / 20.0 + q[5] * sy[5] / 30.0);
  const double m2z = el2 * (q[2] * sy[5] / 30.0 + q[5] * sy[4] / 20.0);
  SETV12(end1_force(el, q[0], q[3]), end1_force(el, q[1], q[4]), end1_force(el, q[2], q[5]), 0.0,
         m1z, m1y, end2_force(el, q[0], q[3]), end2_force(el, q[1], q[4]),
         end2_force(el, q[2], q[5]), 0.0, m2z, m2y, qv);
}

void EL01BC(int32_t iel, int32_t igtyp, int32_t iter, const double* r, const double* s,
            const double* m, const double* q, const double* /*qtot*/, const double* tempi,
            const double* tempt, double pressi, double presst, const double* f, const double* d,
            double* k, double* qv, const double* rindef, int32_t idamg, bool held_geometry) {
  const double el = r[0];
  const bool pipe = igtyp == 1;
  double w[12] = {};
  // Effective end forces: the end-cap force of the total internal pressure.
  double fp[12];
  for (int i = 0; i < 12; ++i) fp[i] = f[i];
  if (pipe && presst > kNoPressure) {
    const double inner = s[9] - s[10];
    const double cap = presst * inner * inner * std::numbers::pi / 4.0;
    fp[0] += cap;
    fp[6] -= cap;
  }
  double k0[144];
  BCSTF1(iel, iter == 0 ? 2 : 1, r, s, m, fp, q, k0, qv);

  // Large-displacement kernel of the deflected shape.
  const double n = fp[0];
  const BowShape shape = kernel_shape(r, n);
  double cy[3], cz[3], by[12], bz[12], kg[144];
  if (shape == BowShape::cubic) {
    HERMCO(el, d, cy, cz, by, bz);
    BCLPOL(r, s, m, fp, cy, cz, by, bz, d, kg);
  } else {
    BCSHAP(r, n, d, cy, cz, by, bz);
    if (shape == BowShape::tension) {
      BCLTEN(r, s, m, fp, cy, cz, by, bz, d, kg);
    } else {
      BCLCMP(r, s, m, fp, cy, cz, by, bz, d, kg);
    }
  }

  if (iter == 0) {
    if (!has_temperature_increment(tempi)) {
      if (idamg != 0) DAMLOA(r[4] / r[3], k0, d, rindef, qv);
    } else {
      THRLOA(r[4] / r[3], r, s, m, tempi, tempt, k0, d, rindef, f[0], qv);
      // The thermal axial force acting on the deflected shape.
      const double h =
          (r[3] + r[4]) * s[0] / el * m[4] * tempi[0] * thermal_length_ratio(r, d);
      bow_loads(shape, r, n, h, cy, cz, by, bz, w);
      for (int i = 0; i < 12; ++i) qv[i] -= w[i];
      // The step ends at the modulus of its end temperature (the thermal
      // forces above are formed with it): so is the stiffness that takes
      // them, or a member free to expand would stretch by the ratio of the
      // two moduli instead of alpha T L.
      if (r[4] != 0.0 && r[3] != 0.0) {
        const double ratio = (r[3] + r[4]) / r[3];
        const double hot[4] = {r[0], r[1] * ratio, r[2] * ratio, r[3] + r[4]};
        BCSTF1(iel, 1, hot, s, m, fp, q, k0, nullptr);
      }
    }
    if (pipe && pressi > kNoPressure) {
      PRSLOA(s, m, pressi, qv);
      PRBLOA(shape, r, s, m, n, pressi, cy, cz, by, bz, w);
      for (int i = 0; i < 12; ++i) qv[i] -= w[i];
    }
  }
  if (held_geometry) {
    // The node coordinates are held: the element's axes do not turn with
    // its chord, and its forces take no share of the axial force on a turn
    // of the chord. The stiffness then leaves out the chord term -N/L of the
    // transverse translations (the shear of the beam-column functions is
    // 2 k2 / L), so that it is the derivative of those forces.
    M1<double> a = m1(k0, 12);
    const double c = n / el;
    for (const auto& [i, j] : {std::pair{2, 8}, std::pair{3, 9}}) {
      a(i, i) += c;
      a(j, j) += c;
      a(i, j) -= c;
      a(j, i) -= c;
    }
  }
  for (int i = 0; i < 144; ++i) k[i] = k0[i] + kg[i];
}

void EL01FP(int32_t /*iel*/, int32_t iter, const double* r, const double* s, const double* m,
            double h, const double* q, const double* /*qtot*/, const double* tempi,
            const double* /*tempt*/, const double* f, const double* d, double* k, double* qv,
            int32_t idamg, double stretch) {
  const double el = r[0];
  const double e = r[3];
  const double g = e / (2.0 * (1.0 + m[1]));
  // Tension: the area shrinks as the half stretches at constant volume,
  // and the force falls with it (N = sigma A).
  const double tension = std::max(0.0, -f[0]);
  const double area = tension > 0.0 ? s[0] / std::max(stretch, 1.0) : s[0];
  const double ka = e * area / el * std::max(0.001, h / (1.0 + h)) - tension / el;
  const double share = kPlasticHalfResidualShare;
  const double kt = share * g * s[1] / el;
  // The string stiffness of the plastic axial force fy A on the half's
  // chord rotation: stabilising in tension, destabilising in compression
  // (end-1 axial force F(1) positive), where a squashed member offers its
  // ends no lateral support but its small residual bending.
  const double string = (f[0] > 0.0 ? -1.0 : 1.0) * std::abs(r[5] * s[0] / el);
  const double iy = s[2];
  const double iz = s[3];
  STF12(ka, kt, string, share * 6.0 * e * iy / (el * el), share * 4.0 * e * iy / el,
        share * 2.0 * e * iy / el, string, share * 6.0 * e * iz / (el * el),
        share * 4.0 * e * iz / el, share * 2.0 * e * iz / el, k);
  if (iter != 0) return;
  SETV12(end1_force(el, q[0], q[3]), end1_force(el, q[1], q[4]), end1_force(el, q[2], q[5]), 0.0,
         0.0, 0.0, end2_force(el, q[0], q[3]), end2_force(el, q[1], q[4]),
         end2_force(el, q[2], q[5]), 0.0, 0.0, 0.0, qv);
  if (has_temperature_increment(tempi) || idamg != 0) {
    // Change of the plastic axial force, and its transverse components on
    // the chord rotation of the half element.
    const double j = f[0] < 0.0 ? r[6] * s[0] : -r[6] * s[0];
    qv[0] += j;
    qv[6] -= j;
    const double ny = -j * (d[1] - d[7]) / el;
    const double nz = -j * (d[2] - d[8]) / el;
    qv[1] += ny;
    qv[7] -= ny;
    qv[2] += nz;
    qv[8] -= nz;
  }
}

}  // namespace zanto
