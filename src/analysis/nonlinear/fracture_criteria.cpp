// Fracture criteria of tubular beams (crack-tip opening displacement at the
// plastic ends), of joint springs whose curves have run down, and of the
// fire-protection coating (plastic rotation limit).
#include "analysis/nonlinear/fracture_criteria.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "base/views.h"
#include "data/event_list.h"
#include "platform/units.h"

namespace zanto {

namespace {

using Index = std::ptrdiff_t;

constexpr int kCtodFractureEvent = 6;

// Moment-gradient factor S of the element's end moments: the largest of
// My1, Mz1, My2, Mz2 (the first wins a tie) against the moment about the
// same axis at the other end.
double ctod_gradient_factor(const double* f1, const double* f2) {
  const double m[4] = {f1[4], f1[5], f2[4], f2[5]};
  const int pair[4] = {2, 3, 0, 1};
  int k = 0;
  for (int j = 1; j < 4; ++j) {
    if (std::fabs(m[j]) > std::fabs(m[k])) k = j;
  }
  if (m[k] == 0.0) return 1.0;
  const double rho = m[pair[k]] / m[k];
  if (rho <= 0.0) return 1.0;
  return std::clamp(1.0 / (1.0 + rho), 0.5, 1.0);
}

// Strain concentration divisor X of an element at axial utilisation n,
// with t = (su - fy) / (2 fy) and the moment-gradient factor S.
double ctod_divisor(double n, double t, double s) {
  const double v = 1.0 - sp(0.785) / (t + 1.0);
  if (n > sp(0.995)) return 1.0 / v;
  double x0 =
      (1.0 - sp(0.785) * (1.0 - n) / ((t + 1.0) * std::cos(sp(1.571) * n / (t + 1.0)))) / v;
  if (x0 < 1.0 && n < sp(0.98)) {
    x0 = 1.0;
  } else if (n >= sp(0.98) && x0 > 1.0 / v) {
    x0 = 1.0 / v;
  }
  return s * x0;
}

// The material and section values shared by the two criteria.
struct CtodElement {
  double dc, su, eref, eh, a;  // critical CTOD, ultimate stress, strains, flaw size
  double fy, emod, length, radius;
  double ey, x;  // yield strain and concentration divisor
};

CtodElement ctod_element(const double* fracpa, const double* f1, const double* f2, double area,
                         double fy, double length, double emod, double radius) {
  CtodElement c{};
  c.dc = fracpa[0];
  c.su = fracpa[1];
  c.eref = fracpa[2];
  c.eh = fracpa[3];
  c.a = fracpa[4];
  c.fy = fy;
  c.emod = emod;
  c.length = length;
  c.radius = radius;
  c.ey = fy / emod;
  const double n = std::fabs(f1[0]) / (area * fy);
  const double t = (c.su - fy) / (2.0 * fy);
  c.x = ctod_divisor(n, t, ctod_gradient_factor(f1, f2));
  return c;
}

// Equivalent deformations of the two ends from one set of plastic
// displacement vectors (components 1, 5, 6 of each end).
void ctod_deformations(const CtodElement& c, const double* u1, const double* u2, int part,
                       double& e1, double& e2) {
  e1 = (std::hypot(u1[4], u1[5]) - u1[0] / c.radius) / c.x;
  double b2 = std::hypot(u2[4], u2[5]) + u2[0] / c.radius;
  if (part == 1) b2 *= 0.5;
  e2 = b2 / c.x;
}

void ctod_fail(int lpu, const char* routine, const char* cause, bool leaving) {
  unit_write_line(lpu, std::string("*** ERROR IN ") + routine + " ***");
  unit_write_line(lpu, cause);
  if (leaving) unit_write_line(lpu, std::string("LEAVING ") + routine);
}

// FRCTOD of the element at deformation e; on failure the caller's lines.
bool ctod_of(const CtodElement& c, double e, double& delta, const char* routine, int lpu,
             int& ierr) {
  FRCTOD(e, c.ey, c.eh, c.eref, c.su, c.su - c.fy, c.length, c.radius, c.emod, c.a, delta, lpu,
         ierr);
  if (ierr == 0) return true;
  ctod_fail(lpu, routine, "ERROR RETURN FROM FRCTOD", true);
  ierr = -1;
  return false;
}

}  // namespace

void FRCTOD(double e, double ey, double eh, double eref, double su, double sudiff, double length,
            double radius, double emod, double a, double& delta, int lpu, int& ierr) {
  ierr = 0;
  const double fy = su - sudiff;
  const double l = std::min(sp(2.33) * std::fabs(e) * radius / (ey * length), sp(0.999));
  double eps = ey / (1.0 - l);
  if (eps < 0.0) {
    delta = 0.0;
    return;
  }
  if (std::fabs(eps) > eh) {
    const double w = sudiff / fy, v = eh / eref, alpha = e * radius / (eref * length),
                 beta = ey / eh;
    const double b = v * (sp(0.86) * beta + sp(2.8) * w) - alpha * (sp(2.8) * w + 2.0);
    const double c = sp(1.68) * w + v * (sp(0.215) * beta + sp(1.4) * w) -
                     alpha * (sp(1.4) * w + 0.5);
    const double d = b * b - 4.0 * c * (sp(0.86) * v * beta - 2.0 * alpha);
    if (d < 0.0) {
      unit_write_line(lpu, "*** ERROR IN FRCTOD ***");
      unit_write_line(lpu, "ATTEMPT TO CALCULATE SQUARE ROOT OF A NEGATIVE NUMBER");
      ierr = -1;
      return;
    }
    eps = std::fabs(((std::sqrt(d) - b) / (2.0 * c) + v) * eref);
  }
  const double tau = su / fy;
  delta = tau * tau * (sp(3.14) * a * fy / emod) * (eps * emod / su + 0.5 * tau * tau / (tau + 1.0));
}

void FRSCAL(double e0, double ey, double eh, double eref, double su, double sudiff, double length,
            double radius, double emod, double a, double de, double& fraction, double dc, int lpu,
            int& ierr) {
  ierr = 0;
  constexpr double kBand = 1.0 + 0.004999999888241291;
  double x = e0 + de / 2.0, h = de / 2.0, delta = 0.0;
  const auto ctod = [&](double at) {
    FRCTOD(at, ey, eh, eref, su, sudiff, length, radius, emod, a, delta, lpu, ierr);
    if (ierr == 0) return true;
    ctod_fail(lpu, "FRSCAL", "ERROR RETURN FROM FRCTOD", false);
    ierr = -1;
    return false;
  };
  if (!ctod(x)) return;
  for (int it = 1;; ++it) {
    const double r = delta / dc;
    if (it > 30) {
      unit_write_line(lpu, "*** WARNING FROM FRSCAL ***");
      unit_write_line(lpu, "NO CONVERGENSE AFTER 30 ITERATIONS ");
      fraction = 1.0;
      return;
    }
    if (r > 1.0 && r < kBand) {
      fraction = (x - e0) / de;
      return;
    }
    x = r <= kBand ? x + h / 2.0 : x - h / 2.0;
    h /= 2.0;
    if (!ctod(x)) return;
  }
}

void FRCH11(const double* dupl1, const double* dupl2, const double* upl1, const double* upl2,
            const double* f1, const double* f2, const double* fracpa, double& f, double axial,
            double strength, double length, double emod, double radius, int part, int,
            int lpu, int& ierr) {
  ierr = 0;
  const CtodElement c = ctod_element(fracpa, f1, f2, axial, strength, length, emod, radius);
  double s1 = 0.0, s2 = 0.0, d1 = 0.0, d2 = 0.0;
  ctod_deformations(c, upl1, upl2, part, s1, s2);
  ctod_deformations(c, dupl1, dupl2, part, d1, d2);
  const auto end_fraction = [&](double e0, double de, double& g) {
    g = 1.0;
    const double e = e0 + de;
    if (e < 0.0) return true;
    double delta = 0.0;
    if (!ctod_of(c, e, delta, "FRCH11", lpu, ierr)) return false;
    if (delta <= c.dc) return true;
    FRSCAL(e0, c.ey, c.eh, c.eref, c.su, c.su - c.fy, c.length, c.radius, c.emod, c.a, de, g,
           c.dc, lpu, ierr);
    if (ierr != 0) {
      ctod_fail(lpu, "FRCH11", "ERROR RETURN FROM FRSCAL", true);
      ierr = -1;
      return false;
    }
    return true;
  };
  double g1 = 1.0, g2 = 1.0;
  if (part != 2 && !end_fraction(s1, d1, g1)) return;
  if (!end_fraction(s2, d2, g2)) return;
  f = g2 < g1 ? g2 : g1;
}

void FRCH21(std::int32_t& mfract, int& result, const double* upl1, const double* upl2,
            const double* f1, const double* f2, const double* fracpa, int, double axial,
            double strength, double length, double emod, double radius, int part, int lpu,
            int& ierr) {
  ierr = 0;
  const CtodElement c = ctod_element(fracpa, f1, f2, axial, strength, length, emod, radius);
  double e1 = 0.0, e2 = 0.0;
  ctod_deformations(c, upl1, upl2, part, e1, e2);
  const auto fractured = [&](double e, bool& yes) {
    yes = false;
    if (e < 0.0) return true;
    double delta = 0.0;
    if (!ctod_of(c, e, delta, "FRCH21", lpu, ierr)) return false;
    yes = delta > c.dc;
    return true;
  };
  int code = 0;
  bool yes = false;
  if (part != 2) {
    if (!fractured(e1, yes)) return;
    if (yes) code = 1;
  }
  if (!fractured(e2, yes)) return;
  if (yes) code = 2;
  result = code;
  mfract = -code;
}

void SPRGAM(int iel, int, double* force, std::int32_t* mfract, const std::int32_t* melmat,
            int mxmapr, const double* tmapa, const std::int32_t* melex, std::int32_t* mevent,
            int& newfra, int& nev, const double* eskel, double* relpa, int lpu, int& ierr) {
  ierr = 0;
  const Index i = iel - 1;
  const double* mat = tmapa + Index(mxmapr) * (melmat[i] - 1);
  bool fractured = mfract[i] == 3;
  for (int d = 0; d < 6 && !fractured; ++d) {
    if (nint(mat[d]) == 0 || !(eskel[13 * d] < 0.0)) continue;
    fractured = std::fabs(force[d] / mat[10 + d]) < sp(0.01);
  }
  if (!fractured) return;
  // A new fracture of the step, counted with the others.
  ++newfra;
  mfract[i] = 2;
  UPEVEN(nev, mevent, melex[i], kCtodFractureEvent, 2, lpu, ierr);
  if (ierr != 0) {
    unit_write_line(lpu, "*** ERROR  IN SPRGAM  *** ");
    ierr = -1;
  }
  std::fill_n(force, 6, 0.0);
  std::fill_n(relpa + 7, 6, 0.0);
}

void pfpfra01(const double* pfpang, std::int32_t* mfract, std::int32_t* mevent, int& newfra,
              int& nev, const std::int32_t* melex, const std::int32_t* meltyp, int nel,
              const double* upl, const double* tmidpl, int lpu, int& ierr) {
  ierr = 0;
  for (Index i = 0; i < nel; ++i) {
    if (meltyp[i] != 15 || mfract[i] != 0) continue;
    const double limit = pfpang[i];
    if (limit < sp(1e-10)) continue;
    const double* u = upl + 12 * i;
    const double* m = tmidpl + 6 * i;
    const double r[3] = {sp(57.296) * std::hypot(u[4], u[5]),
                         sp(57.296) * std::hypot(u[10], u[11]),
                         sp(57.296) * std::hypot(m[4], m[5])};
    int k = 0;
    while (k < 3 && !(r[k] > limit)) ++k;
    if (k == 3) continue;
    ++newfra;
    mfract[i] = -(k + 1);
    UPEVEN(nev, mevent, melex[i], kCtodFractureEvent, k + 1, lpu, ierr);
    if (ierr != 0) {
      unit_write_line(lpu, "*** ERROR IN pfpfra01 ***");
      unit_write_line(lpu, "   Error return from *UPEVEN*");
      ierr = -1;
      return;
    }
  }
}

}  // namespace zanto
