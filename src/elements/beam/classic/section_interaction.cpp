// Cross-section interaction formulas of the classic beam.
#include "elements/beam/classic/section_interaction.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/process_records.h"
#include "base/views.h"
#include "numerics/dense_inversion.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Section record slot k (1-based) of a record given from its first word.
inline double slot(const double* rec, int k) { return rec[k - 1]; }

double sq(double x) { return x * x; }

// The half-pi constant of the pipe formula, as the formula writes it.
constexpr double kPipeHalfPi = 1.57079632675;
// Ratios whose square is below this give no gradient component.
constexpr double kTiny = 1e-35;

// The box interaction for the capacities cap (6) and areas a (area for the
// exponent): evaluation, and gradient by one-sided differences.
void box_surface(int iflag, const double* s, const double* cap, double b, double& f, double* g) {
  double x[6];
  for (int i = 0; i < 6; ++i) x[i] = s[i] / cap[i];
  const double f0 = BOXGAM(x, b);
  f = f0;
  if (iflag != 1) return;
  const double s0 = x[0] >= 0.0 ? 0.5 : -0.5;
  const double step = sp(0.01);
  const double cut = sp(1e-15);
  for (int i = 0; i < 6; ++i) {
    if (std::fabs(x[i]) < cut) {
      g[i] = 0.0;
      continue;
    }
    const double d = (s0 - x[i] >= 0.0) ? step : -step;
    const double keep = x[i];
    x[i] = keep + d;
    const double f1 = BOXGAM(x, b);
    x[i] = keep;
    g[i] = (f1 - f0) / d / cap[i];
  }
}

// Axial exponent of the box from its shear areas and area.
double box_exponent(const double* sec, double area) {
  auto clamp = [](double v) { return std::min(std::max(v, sp(1.1)), sp(2.0)); };
  const double by = clamp(sp(1.8) * slot(sec, 7) / area + sp(0.64));
  const double bz = clamp(sp(1.8) * slot(sec, 8) / area + sp(0.64));
  return (by + bz) / 2.0;
}

// Direction cosines of the angles (phi, 0, 0), column by column: T turns
// (0, y, z) into (0, y cos phi + z sin phi, -y sin phi + z cos phi).
void angle_axes(double phi, double* t) {
  const double h = 1.570796325;
  t[0] = std::cos(0.0);
  t[1] = std::cos(-h);
  t[2] = std::cos(-h);
  t[3] = std::cos(h);
  t[4] = std::cos(-phi);
  t[5] = std::cos(-(phi + h));
  t[6] = std::cos(h);
  t[7] = std::cos(h - phi);
  t[8] = std::cos(-phi);
}

// w := T v (trans false) or T-transposed v (trans true) for one triple.
void turn(const double* t, const double* v, double* w, bool trans) {
  for (int i = 0; i < 3; ++i) {
    double sum = 0.0;
    for (int j = 0; j < 3; ++j) sum += (trans ? t[j + 3 * i] : t[i + 3 * j]) * v[j];
    w[i] = sum;
  }
}

int component_of(std::string_view name) {
  static constexpr std::string_view kNames[6] = {"Fx", "Fy", "Fz", "Mx", "My", "Mz"};
  for (int i = 0; i < 6; ++i)
    if (name == kNames[i]) return i + 1;
  return 0;
}

void pressure_warning(int lpu, std::string_view which, std::string_view tail, int iel,
                      double value) {
  unit_write_line(lpu, "");
  unit_write_line(lpu, "*** WARNING IN EXTPR3 ***");
  Edit l1("   Too small external pressure factor ");
  l1.a(which).a(" ");
  unit_write_line(lpu, l1.str());
  Edit l2("   detected , SET TO 0.2!!, ");
  l2.a(tail).i(iel, 8).e(value, 13, 4);
  unit_write_line(lpu, l2.str());
}

}  // namespace

double pipe_hoop_ratio(const double* sec, const double* relpa) {
  const int m = nint(slot(relpa, 17));
  if (m < 1) return 0.0;
  const int formula = nint(slot(relpa, m + 1));
  if (formula < 1) return 0.0;
  const double fy = slot(relpa, 6);
  const double q0 = slot(relpa, m + 4);
  double fq = slot(relpa, m + 7);
  if (fq < 0.0) fq = fy;
  const double dm = slot(sec, 10);
  const double t = slot(sec, 11);
  if (formula == 1) return q0 * (dm - t) / (2.0 * fq * t);
  if (formula == 2) return q0 * (dm - t) / (2.3094010767585034 * fq * t);
  return 0.0;
}

void PLCAP1(int /*lpu*/, int iflag, const double* s, const double* sec, const double* relpa,
            double& f, double* g) {
  if (iflag == -1) return;
  const double fy = slot(relpa, 6);
  const double tau = fy / 1.7320508075688772;
  const double q = pipe_hoop_ratio(sec, relpa);
  const double qc = std::min(std::fabs(q), 0.99);
  const double a1 = std::sqrt(1.0 - qc * qc);

  const double np = fy * slot(sec, 1);
  const double vyp = tau * slot(sec, 7);
  const double vzp = tau * slot(sec, 8);
  const double tp = tau * slot(sec, 9);
  const double myp = fy * slot(sec, 5);
  const double mzp = fy * slot(sec, 6);
  const double n = s[0] / np;
  const double vy = s[1] / vyp;
  const double vz = s[2] / vzp;
  const double t0 = s[3] / tp;
  const double my = s[4] / myp;
  const double mz = s[5] / mzp;

  double t = t0;
  double penalty = 0.0;
  if (std::fabs(t0) > 0.99) {
    t = std::copysign(0.99, t0);
    penalty = 1.0;
  }
  const double r = std::sqrt(1.0 - t * t);
  const double v2 = vy * vy + vz * vz;
  const double z = std::sqrt(my * my + mz * mz + v2 * v2);
  const double a = kPipeHalfPi * n / r;
  f = a1 * z - r * std::cos(a) + q * q + (std::fabs(t0) - 0.99) * penalty;
  if (iflag == 0) return;

  g[0] = std::sin(a) * kPipeHalfPi / np;
  g[1] = (vy * vy < kTiny) ? 0.0 : 2.0 * a1 * v2 * vy / (vyp * z);
  g[2] = (vz * vz < kTiny) ? 0.0 : 2.0 * a1 * v2 * vz / (vzp * z);
  if (t * t < kTiny) {
    g[3] = 0.0;
  } else if (penalty == 1.0) {
    g[3] = t0 > 0.0 ? 1.0 : -1.0;
  } else {
    g[3] = s[3] / (tp * tp) * (std::cos(a) / r + kPipeHalfPi * n * std::sin(a) / (r * r));
  }
  g[4] = (my * my < kTiny) ? 0.0 : a1 * my / (myp * z);
  g[5] = (mz * mz < kTiny) ? 0.0 : a1 * mz / (mzp * z);
}

void PLCAP2(int /*lpu*/, int iflag, const double* s, const double* sec, const double* relpa,
            double& f, double* g) {
  if (iflag == -1) return;
  const double fy = slot(relpa, 6);
  const double tau = fy / sp(1.7320508);
  const double np = fy * slot(sec, 1);
  const double vyp = tau * slot(sec, 7);
  const double vzp = tau * slot(sec, 8);
  const double myp = fy * slot(sec, 5);
  const double mzp = fy * slot(sec, 6);
  const double ky = slot(sec, 16);
  const double kz = slot(sec, 17);
  const double n = s[0] / np;
  const double vy = ky * s[1] / vyp;
  const double vz = kz * s[2] / vzp;
  const double my = s[4] / myp;
  const double mz = s[5] / mzp;

  const double n2 = n * n, my2 = my * my, mz2 = mz * mz;
  const double n6 = n2 * n2 * n2;
  double phi = sp(1.15) * n2 + my2 + mz2 * mz2 + sp(3.67) * n2 * my2 + 3.0 * n6 * mz2 +
               sp(4.65) * my2 * my2 * mz2 + std::pow(vy, 8) + std::pow(vz, 8);
  phi = std::max(phi, 1e-20);
  f = std::pow(phi, 0.25) - 1.0;
  if (iflag != 1) return;

  const double c = 0.25 / std::pow(phi, 0.75);
  g[0] = c * (sp(2.3) * n + sp(7.34) * n * my2 + 18.0 * std::pow(n, 5) * mz2) / np;
  // The shear ratios carry the shear factors, and so do their derivatives.
  g[1] = c * 8.0 * std::pow(vy, 7) * ky / vyp;
  g[2] = c * 8.0 * std::pow(vz, 7) * kz / vzp;
  g[3] = 0.0;
  g[4] = c * (2.0 * my + sp(7.34) * my * n2 + sp(18.6) * my2 * my * mz2) / myp;
  g[5] = c * (4.0 * mz2 * mz + 6.0 * mz * n6 + sp(9.3) * my2 * my2 * mz) / mzp;
}

void PLCAP3(int /*lpu*/, int iflag, const double* s, const double* sec, const double* relpa,
            double& f, double* g) {
  if (iflag == -1) return;
  const double fy = slot(relpa, 6);
  const double tau = fy / sp(1.7320508);
  const double area = slot(sec, 1);
  const double aw = slot(sec, 12);
  const double af2 = slot(sec, 13);
  const double af1 = area - aw - af2;
  const double h = slot(sec, 11);
  const double e = slot(sec, 14);
  const double myp = fy * slot(sec, 5);
  const double vzp = tau * slot(sec, 8);
  const double kz = slot(sec, 17);
  const double vz = kz * s[2] / vzp;

  double sm = 1.0, sn = -1.0, nn = -s[0], mm = s[4];
  if (s[4] / myp < 0.0) {
    mm = -s[4];
    sm = -1.0;
    sn = 1.0;
    nn = s[0];
  }
  const double x0 = std::min(std::max((1.0 - (af1 - af2) / aw) * h / 2.0, 0.0), h);
  const double xn = (aw + af2 - af1 - nn / fy) * h / (2.0 * aw);

  double m = (e - x0) * nn / myp + mm / myp;
  double xc;
  // The flange terms are written with the flange area cancelled, so that a
  // section without one of the flanges (a tee) needs no division by zero.
  if (xn > h) {
    m += (fy * aw * h / myp) * sq(1.0 - x0 / h) +
         (h / myp) * (fy * (af2 - af1 - aw) - nn) * (1.0 - x0 / h);
    xc = h;
  } else if (xn < 0.0) {
    m += (fy * aw * h / myp) * sq(x0 / h) + (h / myp) * (nn - fy * (aw + af2 - af1)) * (x0 / h);
    xc = 0.0;
  } else {
    m += (fy * aw * h / myp) * sq((x0 - xn) / h);
    xc = xn;
  }
  const double r = std::sqrt(m * m + vz * vz * vz * vz);
  f = r - 1.0;
  if (iflag != 1) return;

  g[0] = sn * (e - xc) / myp * m / r;
  g[1] = 0.0;
  g[2] = 2.0 * vz * vz * vz * kz / (vzp * r);
  g[3] = 0.0;
  g[4] = sm * m / (myp * r);
  g[5] = 0.0;
}

double BOXGAM(const double* x, double b) {
  const double n = x[0], vy = x[1], vz = x[2], t = x[3], my = x[4], mz = x[5];
  const double inner = my * my + mz * mz + std::pow(vy, 4) + std::pow(vz, 4) + t * t +
                       sp(0.2) * std::sqrt((my * my + vz * vz) * (mz * mz + vy * vy));
  return std::pow(std::fabs(n), b) + std::sqrt(inner) - 1.0;
}

void PLCAP4(int /*lpu*/, int iflag, const double* s, const double* sec, const double* relpa,
            double& f, double* g) {
  if (iflag == -1) return;
  const double fy = slot(relpa, 6);
  const double tau = fy / sp(1.732051);
  const double area = slot(sec, 1);
  const double cap[6] = {fy * area,        tau * slot(sec, 7), tau * slot(sec, 8),
                         tau * slot(sec, 9), fy * slot(sec, 5), fy * slot(sec, 6)};
  box_surface(iflag, s, cap, box_exponent(sec, area), f, g);
}

void PLCAP5(int /*lpu*/, int iflag, const double* s, const double* sec, const double* relpa,
            const double* r, int /*iend*/, int /*iloc*/, double& f, double* g) {
  if (iflag == -1) return;
  const double fy = slot(relpa, 6);
  const double tau = fy / sp(1.732051);
  double area = slot(sec, 1);
  double zy = slot(sec, 5);
  double zz = slot(sec, 6);
  const int k = std::abs(nint(r[0]));
  if (k == 1) {
    area = r[4];
    zy = r[6];
  } else if (k == 2) {
    area = r[4];
    zz = r[6];
  }
  const double cap[6] = {fy * area,          tau * slot(sec, 7), tau * slot(sec, 8),
                         tau * slot(sec, 9), fy * zy,            fy * zz};
  box_surface(iflag, s, cap, box_exponent(sec, slot(sec, 1)), f, g);
}

void PLCAPS(int igtyp, int iflag, const double* s, const double* sec, const double* relpa,
            double& f, double* g, int lpu) {
  if (igtyp == 5) SECL(lpu, iflag, s, sec, relpa, f, g);
}

void SECL(int lpu, int iflag, const double* s, const double* sec, const double* relpa, double& f,
          double* g) {
  if (iflag == -1) return;
  const double phi = slot(sec, 12);
  double t[9];
  angle_axes(phi, t);
  double sp_[6];
  turn(t, s, sp_, true);
  turn(t, s + 3, sp_ + 3, true);
  const double flip = phi > 0.0 ? -1.0 : 1.0;
  sp_[1] *= flip;
  sp_[4] *= flip;

  const double fy = slot(relpa, 6);
  double cap[6] = {fy * slot(sec, 1),          fy * slot(sec, 7) / sp(1.732051),
                   fy * slot(sec, 8) / sp(1.732051), fy * slot(sec, 9) / sp(1.732051),
                   fy * slot(sec, 5),          fy * slot(sec, 6)};
  double ratio[6];
  for (int i = 0; i < 6; ++i) {
    if (cap[i] <= 0.0) cap[i] = 1.0;
    ratio[i] = sp_[i] / cap[i];
  }
  int ierr = 0;
  f = GAML(ratio, ierr);
  if (iflag != 1) return;

  double gp[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
  gp[0] = LDGAM("Fx", ratio, cap, lpu, ierr);
  gp[4] = LDGAM("My", ratio, cap, lpu, ierr);
  gp[5] = LDGAM("Mz", ratio, cap, lpu, ierr);
  // Back to the element axes: undo the sign change of the principal My,
  // then turn both triples with T.
  gp[4] *= flip;
  turn(t, gp, g, false);
  turn(t, gp + 3, g + 3, false);
}

double GAML(const double* r, int& ierr) {
  ierr = 0;
  static const double kCoef[5][7] = {
      {0.7279, 0.1038, 6.64667, -13.6904, 7.0038, -0.03586, 0.1554},
      {-0.04262, -0.445, 3.07857, -3.6351, 1.0002, -0.06855, 0.04262},
      {-0.009195, 0.3133, -1.8183, 1.4675, 0.0455, -0.07293, 0.00919},
      {1.5186, -1.9165, -16.3988, 42.0945, -23.8371, 0.3236, -0.5536},
      {1.61772, -0.5039, 2.8671, -2.6321, -0.00476, 0.06688, 0.05107}};
  const double n = r[0], my = r[4], mz = r[5];
  const double a = std::fabs(n);
  const double sn = std::sin(sp(6.2831855) * a);
  const double cs = std::cos(sp(6.2831855) * a);
  double c[5];
  for (int i = 0; i < 5; ++i) {
    const double* k = kCoef[i];
    c[i] = sp(k[0]) + sp(k[1]) * a + sp(k[2]) * a * a + sp(k[3]) * a * a * a +
           sp(k[4]) * a * a * a * a + sp(k[5]) * sn + sp(k[6]) * cs;
  }
  const double k = sp(1.2) + sp(8.395) * sq(sp(0.9) - a);
  const double u = c[2] + sp(0.7071) * (my + c[0] * mz + c[1]);
  const double w = sp(0.7071) * (c[0] * mz - my + c[1]) / c[4];
  const double sg = n >= 0.0 ? 1.0 : -1.0;
  const double g0 =
      sg * (u * u * u - 3.0 * u * w * w) + k * (u * u + w * w) + sp(0.14814815) * k * k * k * (c[3] - 1.0);
  double gm;
  if (a <= sp(0.8))
    gm = g0;
  else if (a <= 1.0)
    gm = g0 + 0.5 * (a - sp(0.8));
  else
    gm = 0.5 * (a - sp(0.8));
  return gm / sp(2.65481);
}

double LDGAM(std::string_view name, const double* r, const double* p, int /*lpu*/, int& ierr) {
  const int i = component_of(name);
  if (i == 0) {
    ierr = -1;
    return 0.0;
  }
  ierr = 0;
  const double x = r[i - 1];
  const double d = ((x >= 0.0 && x <= 0.5) || x <= -0.5) ? sp(0.01) : -sp(0.01);
  double rr[6];
  std::copy(r, r + 6, rr);
  rr[i - 1] = x + d;
  int e1 = 0;
  const double f1 = GAML(rr, e1);
  const double f0 = GAML(r, e1);
  return (f1 - f0) / (d * p[i - 1]);
}

void TPLSEC(int iflag, int igtyp, const double* s, int /*kp*/, const double* secvals,
            const double* relpa, double& f, double* g, int kt, int lpu, int& ierr) {
  ierr = 0;
  if (iflag == -1 || igtyp != 2) return;
  TPLCIR(iflag, s, secvals, relpa, f, g, kt, lpu, ierr);
}

void TPLCIR(int iflag, const double* s, const double* secvals, const double* relpa, double& f,
            double* g, int kt, int lpu, int& ierr) {
  ierr = 0;
  if (kt != 1) return;
  PLCAP3(lpu, iflag, s, secvals, relpa, f, g);
}

void EXTPR3(int iloc, int iend, const double* sec, double* work, const double* relpa, int lpu,
            int iel, int& ierr) {
  ierr = 0;
  std::copy(sec, sec + 20, work);
  const double pm = (slot(relpa, 15) + slot(relpa, 16)) / 2.0;
  if (pm <= 0.0) return;
  double p = pm;
  if (iloc != 0 && (iend == 1 || iend == 2)) p = slot(relpa, 14 + iend);
  // An end without external pressure (a negative end value under a positive
  // mean) reduces nothing.
  if (p < 0.0) p = 0.0;
  double ap = 1.0 - slot(sec, 16) * std::pow(p, sp(1.2));
  double am = 1.0 - slot(sec, 17) * p;
  if (ap < 0.2) {
    pressure_warning(lpu, "AP", "AP , IEL =   :", iel, ap);
    ap = 0.2;
  }
  if (am < 0.2) {
    pressure_warning(lpu, "AM", "AM , IEL =   :", iel, am);
    am = 0.2;
  }
  work[0] = slot(sec, 1) * ap;
  work[4] = slot(sec, 5) * am;
  work[5] = slot(sec, 6) * am;
}

void RCTTRA(int isw1, int isw2, double* v, const double* t1, const double* t2, int& ierr) {
  ierr = 0;
  const int lpu = unitcm().LPU;
  double w[3];
  auto pass = [&](const double* t, int first) {
    for (int k = first; k < first + 6; k += 3) {
      std::int32_t e = 0;
      VECTRA(t, v, w, 12, 3, k, 1, lpu, e);
      if (e < 0) return false;
    }
    return true;
  };
  if (isw1 > 0 && !pass(t1, 1)) {
    ierr = -1;
    return;
  }
  if (isw2 > 0 && !pass(t2, 7)) ierr = -1;
}

}  // namespace zanto
