// Dented tube capacity: the shared kernel that finds the point of the dented
// section's moment contour in the direction of the applied bending moment,
// and the set-up routines that bring the element's forces into the dent's
// axes and build the gradient by finite differences.
#include "elements/beam/sections/dented_tubes.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

#include "base/error_reporter.h"
#include "base/views.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr double kPiD = 3.141592653589793;
// Remainder divisor of the reduced moment angle (both precisions).
constexpr double kHalfPiMod = 1.570796326794897;

// Decimal constant in the precision of the kernel variant.
double cst(bool single, double x) { return single ? sp(x) : x; }

// The same real, bit for bit: a remembered result is reused only for the
// very inputs it was computed from.
bool dent_same_bits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// The evaluations of one element's sections (two surfaces at each of
// three positions, and the perturbed forces of a gradient) mostly share the
// effective dent depth, the reference depth and the dent angle; the
// trigonometric values of the last inputs are kept and reused for the same
// inputs.
struct DentGeometryMemo {
  bool valid = false;
  bool single = false;
  double d = 0.0, D = 0.0, t = 0.0;
  double alpha = 0.0, sa = 0.0, x = 0.0;
};
struct DentReducedStressMemo {
  bool valid = false;
  double pi = 0.0, D = 0.0, d0 = 0.0, fy = 0.0;
  double value = 0.0;
};
struct DentAngleMemo {
  bool valid = false;
  double angle = 0.0, c = 1.0, s = 0.0;
};
thread_local DentGeometryMemo dent_geometry_memo;
thread_local DentReducedStressMemo dent_reduced_stress_memo;
thread_local DentAngleMemo dent_angle_memo;

// Boundary point of the moment contour and the auxiliary angle of its shape.
struct Bp {
  double bx = 0.0;
  double by = 0.0;
  double delta = 0.0;
};

enum class Out { Accept, Next, Other };

// Quantities of one capacity evaluation shared by every sub-case.
struct Ctx {
  double pi, tol, q, alpha, sa, np;
  double bmax, bmin, eta, zeta, dc, d2;
  double tr, th;
  double c0;  // centre of the moment contour on the first bending axis
  bool impact;
};

double angle_of(const Bp& b) {
  if (b.bx == 0.0) return b.by == 0.0 ? 0.0 : std::atan(b.by > 0.0 ? HUGE_VAL : -HUGE_VAL);
  return std::atan(b.by / b.bx);
}

Bp shape_a(const Ctx& c, double phi, double e) {
  Bp b;
  b.bx = 0.5 * (c.q - 1.0) * c.sa * std::cos(phi) + e;
  b.by = 0.5 * (1.0 - c.q) * c.sa * std::sin(phi);
  return b;
}

Bp shape_bminus(const Ctx& c, double phi) {
  const double pi = c.pi, q = c.q, a = c.alpha;
  Bp b;
  b.delta = ((a + pi - phi) * q + (phi + pi - a) - 2.0 * pi * c.np) / (3.0 + q);
  const double sd = std::sin(b.delta), sm = std::sin(a - phi);
  b.bx = 0.25 * ((sd + sm) * q + 3.0 * sd - sm);
  b.by = 0.25 * (1.0 - q) * (std::cos(b.delta) + std::cos(a - phi));
  return b;
}

Bp shape_bplus(const Ctx& c, double phi) {
  const double pi = c.pi, q = c.q, a = c.alpha;
  Bp b;
  b.delta = ((pi - a - phi) * q + (a + pi + phi) + 2.0 * pi * c.np) / (3.0 + q);
  const double sd = std::sin(b.delta), sp_ = std::sin(a + phi);
  b.bx = 0.25 * ((sp_ - sd) * q - 3.0 * sd - sp_);
  b.by = 0.25 * (q - 1.0) * (std::cos(b.delta) + std::cos(a + phi));
  return b;
}

// Secant iteration of one sub-case on the neutral-axis rotation phi until the
// boundary point's angle equals psi = A - phi. leave(it, phi, psi, beta, b)
// may end the sub-case early; accept(phi, b) decides at convergence.
template <class Shape, class Leave, class Accept>
Out iterate(const Ctx& c, double a, double start, Bp& b, Shape shape, Leave leave,
            Accept accept) {
  double phi = start, h = 0.0, psi = 0.0, beta = 0.0, beta_prev = 0.0;
  for (int it = 1; it <= 51; ++it) {
    if (it == 2) {
      h = (a - start) * 0.25;
      if (h == 0.0 && !c.impact) h = c.tol;
    } else if (it > 2) {
      const double den = (beta - beta_prev) + h;
      // A stalled secant cannot move on: take the point reached.
      if (den == 0.0 || !std::isfinite(den)) return accept(phi, b);
      h = (psi - beta) * h / den;
    }
    if (it > 1) phi += h;
    beta_prev = beta;
    psi = a - phi;
    b = shape(phi);
    beta = angle_of(b);
    Out o = Out::Accept;
    if (leave(it, phi, psi, beta, b, o)) return o;
    if (std::abs(psi - beta) < c.tol || it == 51) return accept(phi, b);
  }
  return accept(phi, b);
}

Out regime1(const Ctx& c, Bp& b, bool& offset) {
  const double pi = c.pi, al = c.alpha, tol = c.tol;
  if (pi - al > c.bmax) {
    Out o = iterate(
        c, c.tr, 0.0, b, [&](double phi) { return shape_a(c, phi, std::sin(c.bmax)); },
        [&](int, double phi, double psi, double beta, const Bp&, Out& r) {
          if (psi - beta >= tol && pi - al - phi <= c.bmax) return r = Out::Next, true;
          if (psi - beta >= tol && phi >= al) return r = Out::Other, true;
          return false;
        },
        [&](double phi, const Bp&) { return pi - al - phi >= c.bmax ? Out::Accept : Out::Next; });
    if (o == Out::Accept) offset = c.bmax < 0.0 && b.bx < 0.0;
    if (o != Out::Next) return o;
  }
  Out o = iterate(
      c, c.tr, 0.0, b, [&](double phi) { return shape_bminus(c, phi); },
      [&](int, double phi, double psi, double beta, const Bp& p, Out& r) {
        if (p.delta > pi) return r = Out::Next, true;
        if (psi - beta >= tol && phi >= al) return r = Out::Other, true;
        if (beta - psi >= tol && phi + pi - al <= p.delta) return r = Out::Next, true;
        return false;
      },
      [&](double phi, const Bp& p) {
        return (pi - al - phi <= p.delta && p.delta <= pi - al + phi) ? Out::Accept : Out::Next;
      });
  if (o != Out::Next) return o;
  b = Bp{0.5 * (1.0 + c.q) * std::sin(c.dc), 0.0, 0.0};
  if (c.tr > al || c.dc < c.tr + pi - al) return Out::Other;
  offset = b.bx < 0.0 && c.dc > pi;
  return Out::Accept;
}

Out regime2(const Ctx& c, Bp& b, bool& offset) {
  const double pi = c.pi, al = c.alpha, tol = c.tol;
  if (pi - al - c.tr >= c.eta) {
    b = Bp{-std::sin(c.eta), 0.0, 0.0};
    offset = c.eta < 0.0 && b.bx > 0.0;
    return Out::Accept;
  }
  Out o = iterate(
      c, c.tr, 0.0, b, [&](double phi) { return shape_bplus(c, phi); },
      [&](int, double phi, double psi, double beta, const Bp& p, Out& r) {
        if (p.delta >= c.tr + pi - al) return r = Out::Next, true;
        if (psi - beta >= tol && phi >= al) return r = Out::Other, true;
        if (beta - psi >= tol && phi + pi - al <= p.delta) return r = Out::Next, true;
        return false;
      },
      [&](double phi, const Bp& p) {
        return (pi - al - phi <= p.delta && p.delta <= pi - al + phi) ? Out::Accept : Out::Next;
      });
  if (o != Out::Next) return o;
  const double e = -0.5 * (c.q + 1.0) * std::sin(c.d2);
  o = iterate(
      c, c.tr, 0.0, b, [&](double phi) { return shape_a(c, phi, e); },
      [&](int, double phi, double psi, double beta, const Bp&, Out& r) {
        if (psi - beta >= tol && phi >= al) return r = Out::Other, true;
        return false;
      },
      [&](double phi, const Bp&) { return phi + pi - al <= c.d2 ? Out::Accept : Out::Other; });
  // Beyond the squash load of the dented section (delta2 above pi) the
  // boundary point lies on the dent's side of the contour's centre, which
  // under compression is itself on that side of the origin: the boundary is
  // beyond the centre when it lies past the centre, wherever the origin is.
  if (o == Out::Accept) offset = b.bx > c.c0 && c.d2 > pi;
  return o;
}

// The early exit back to regimes 1/2 shared by the sub-cases of regimes 3/4.
bool back_to_12(const Ctx& c, int it, double phi, double psi, double beta) {
  return beta - psi >= c.tol && (it == 1 || phi < c.alpha);
}

Out regime3(const Ctx& c, Bp& b, bool& offset) {
  const double pi = c.pi, al = c.alpha, tol = c.tol;
  if (pi - 2.0 * al > c.bmax) {
    Out o = iterate(
        c, c.th, al, b, [&](double phi) { return shape_a(c, phi, std::sin(c.bmax)); },
        [&](int it, double phi, double psi, double beta, const Bp&, Out& r) {
          if (psi - beta >= tol && pi - al - phi <= c.bmax) return r = Out::Next, true;
          if (back_to_12(c, it, phi, psi, beta)) return r = Out::Other, true;
          return false;
        },
        [&](double phi, const Bp&) { return pi - al - phi >= c.bmax ? Out::Accept : Out::Next; });
    if (o == Out::Accept) offset = c.bmax < 0.0 && b.bx < 0.0;
    if (o != Out::Next) return o;
  }
  Out o = iterate(
      c, c.th, al, b, [&](double phi) { return shape_bminus(c, phi); },
      [&](int it, double phi, double psi, double beta, const Bp& p, Out& r) {
        if (p.delta > pi) return r = Out::Next, true;
        if (psi - beta >= tol && al + pi - phi <= p.delta) return r = Out::Next, true;
        if (back_to_12(c, it, phi, psi, beta)) return r = Out::Other, true;
        return false;
      },
      [&](double phi, const Bp& p) {
        return (pi - al - phi <= p.delta && p.delta <= al + pi - phi) ? Out::Accept : Out::Next;
      });
  if (o != Out::Next) return o;
  b = Bp{std::sin(c.zeta), 0.0, 0.0};
  if (c.zeta < al + pi - c.th) return Out::Other;
  offset = b.bx < 0.0 && c.zeta > pi;
  return Out::Accept;
}

Out regime4(const Ctx& c, Bp& b, bool& offset) {
  const double pi = c.pi, al = c.alpha, tol = c.tol;
  if (pi - al - c.th >= c.eta) {
    b = Bp{-std::sin(c.eta), 0.0, 0.0};
    offset = c.eta < 0.0 && b.bx > 0.0;
    return Out::Accept;
  }
  Out o = iterate(
      c, c.th, al, b, [&](double phi) { return shape_bplus(c, phi); },
      [&](int it, double phi, double psi, double beta, const Bp& p, Out& r) {
        if (p.delta > pi) return r = Out::Next, true;
        if (psi - beta >= tol && al + pi - phi <= p.delta) return r = Out::Next, true;
        if (back_to_12(c, it, phi, psi, beta)) return r = Out::Other, true;
        return false;
      },
      [&](double phi, const Bp& p) {
        return (pi - al - phi <= p.delta && p.delta <= al + pi - phi) ? Out::Accept : Out::Next;
      });
  if (o != Out::Next) return o;
  const double e = -std::sin(c.bmin);
  o = iterate(
      c, c.th, al, b, [&](double phi) { return shape_a(c, phi, e); },
      [&](int it, double phi, double psi, double beta, const Bp&, Out& r) {
        if (back_to_12(c, it, phi, psi, beta)) return r = Out::Other, true;
        return false;
      },
      [&](double phi, const Bp&) { return al + pi - phi <= c.bmin ? Out::Accept : Out::Other; });
  if (o == Out::Accept) offset = b.bx > c.c0 && c.bmin > pi;  // as in regime 2
  return o;
}

void write_dented_tubes(int lpu, std::string_view text) {
  if (lpu > 0) unit_write_line(lpu, text);
}

}  // namespace

// The moment angle of a force point (my, mz) seen from the centre of the
// moment contour, its magnitude and its magnitude reduced modulo pi/2.
static void dent_moment_angle(DentForcePoint& fp, bool single, bool impact, double my,
                              double mz) {
  const double tiny = cst(single, 1e-20);
  fp.theta = (std::abs(my) < tiny && std::abs(mz) < tiny) ? 0.0 : std::atan2(mz, my);
  fp.th = std::abs(fp.theta);
  // The reduced angle is the angle from the nearer half of the bending
  // axis: the angle itself up to a quarter turn, its difference from a half
  // turn beyond. The contour searches of the dent's side (regimes 1 and 2)
  // take it so, from 0 on the axis to at most the dent's half-angle; the
  // remainder modulo a quarter turn gave a point on the axis on the far side
  // of the centre an angle of a quarter turn, which those searches never
  // reach: they handed over until they gave up, with a boundary beyond the
  // intact tube's.
  if (fp.th < kHalfPiMod) {
    fp.tr = fp.th;
  } else if (fp.th < 2.0 * kHalfPiMod) {
    fp.tr = std::max(0.0, (single ? sp(kPiD) : kPiD) - fp.th);
  } else {
    fp.tr = std::fmod(fp.th, kHalfPiMod);
  }
  if (impact && fp.tr < tiny) fp.tr = sp(1e-5);
}

DentForcePoint dent_force_point(bool single, bool impact, double n, double mx, double my,
                                double mz) {
  DentForcePoint fp;
  const double tau = std::min(std::abs(mx), cst(single, 0.999999));
  fp.s = std::sqrt(1.0 - tau * tau);
  fp.np = n / fp.s;
  dent_moment_angle(fp, single, impact, my, mz);
  return fp;
}

void dent_capacity(const DentForcePoint& fp, bool single, bool impact, const char* name,
                   int lpu, int iel, double D, double t, double d, double fy, double& ks,
                   double rp, double my, double mz, double& f, double& el, int& flag) {
  Ctx c{};
  c.pi = single ? sp(kPiD) : kPiD;
  c.tol = cst(single, 1e-5);
  c.impact = impact;
  c.np = fp.np;
  c.tr = fp.tr;
  c.th = fp.th;
  const double pi = c.pi;

  // Geometry of the effective dent.
  DentGeometryMemo& g = dent_geometry_memo;
  if (!g.valid || g.single != single || !dent_same_bits(g.d, d) || !dent_same_bits(g.D, D) ||
      !dent_same_bits(g.t, t)) {
    const double r = 0.5 * D;
    g.alpha = std::acos(std::clamp(1.0 - d / r, -1.0, 1.0));
    g.sa = std::sin(g.alpha);
    const double b =
        g.alpha < cst(single, 1e-30) ? 0.0 : (g.sa / g.alpha - std::cos(g.alpha)) * r;
    g.x = std::sqrt(t * t + 4.0 * b * b) - 2.0 * b;
    g.valid = true;
    g.single = single;
    g.d = d;
    g.D = D;
    g.t = t;
  }
  c.alpha = g.alpha;
  c.sa = g.sa;
  const double x = g.x;

  // Dent wall stress: the factor is fixed at 80 once the wall reaches the
  // reduced stress, recomputed on every call otherwise.
  const double ss = fp.s * fy;
  if (ks <= cst(single, 79.999)) {
    const double v = 80.0 * ss * x / D;
    ks = v <= rp ? 80.0 : 80.0 * rp / v;
  }
  const double qq = ss * ks * x / D;
  c.q = qq / ss;
  const double q = c.q, al = c.alpha, np = c.np;
  const double c0 = np > 0.0 ? 0.5 * c.sa * (q - 1.0) : 0.0;
  c.c0 = c0;
  // Under compression the contour's centre lies off the origin, towards the
  // dent. The contour point that belongs to a force point is the one in the
  // force point's direction from that centre: a point between the centre and
  // the origin (the dented tube under a nearly concentric load) lies on the
  // undented side of the centre although its moment points towards the
  // dent. Taking its angle about the origin picked the contour point on the
  // far side and made F jump when the moment changed sign there.
  if (c0 != 0.0) {
    DentForcePoint about = fp;
    dent_moment_angle(about, single, impact, my - c0, mz);
    c.th = about.th;
    c.tr = about.tr;
  }

  c.bmax = 0.5 * (pi - (1.0 - q) * al - pi * np);
  c.bmin = 0.5 * (pi + pi * np + (1.0 - q) * al);
  c.eta = 0.5 * pi * (1.0 + np);
  c.zeta = 0.5 * pi * (1.0 - np);
  c.dc = pi * (q - np) / (1.0 + q);
  c.d2 = (q * (pi - al) + pi * np + al) / (1.0 + q);

  const bool side12 = c.th <= al || c.th >= pi - al;
  int regime = side12 ? (my >= c0 ? 1 : 2) : (mz >= 0.0 ? 3 : 4);
  Bp bp;
  bool offset = false;
  int entries = 1;
  for (;;) {
    Out o = Out::Accept;
    switch (regime) {
      case 1: o = regime1(c, bp, offset); break;
      case 2: o = regime2(c, bp, offset); break;
      case 3: o = regime3(c, bp, offset); break;
      default: o = regime4(c, bp, offset); break;
    }
    if (o == Out::Accept) break;
    ++entries;
    if (entries >= 3) {
      // The regimes keep handing over: take the point reached and warn.
      offset = false;
      write_dented_tubes(lpu, "*** W A R N I N G ***");
      write_dented_tubes(lpu, "Some inaccuracies may have been introduced !");
      write_dented_tubes(lpu, std::string("The element did not converge in routine ") + name);
      if (!impact && iel > 0) write_dented_tubes(lpu, Edit("Occurs for Element :").i(iel, 8).str());
      break;
    }
    if (regime <= 2) {
      regime = mz >= 0.0 ? 3 : 4;
    } else {
      regime = my >= c0 ? 1 : 2;
    }
  }

  const double dist = fp.s * std::sqrt((bp.bx - c0) * (bp.bx - c0) + bp.by * bp.by);
  el = offset ? -dist : dist;
  flag = offset ? 1 : 0;
  f = std::sqrt((my - c0) * (my - c0) + mz * mz) - el;
}

void DENTCY(int lpu, int /*side*/, int control, double D, double t, double /*c7*/,
            double /*c8*/, double& d0, double fy, double& ks, double rp, double n,
            double /*nr*/, double mx, double my, double mz, double phid, double& rhod, double& d,
            double& f, double& el, int& flag, int iel, int& ierr) {
  ierr = 0;
  const DentForcePoint fp = dent_force_point(false, false, n, mx, my, mz);
  const double ph = std::abs(phid);
  const double ld =
      0.6 * D * std::sin(0.5 * kPiD - ph - std::asin(1.0 - std::sin(ph) / 0.6));
  if (ld > 0.0) {
    if (std::abs(rhod) < 1e-20) rhod = d0 / ld;
    d = ld * rhod;
  } else {
    // No dent length to scale with: the given depth stands.
    d = d0;
  }
  d = std::clamp(d, 1e-7 * D, 0.9999 * D);
  if (control == -1) return;
  dent_capacity(fp, false, false, "DENTCY", lpu, iel, D, t, d, fy, ks, rp, my, mz, f, el, flag);
}

void DENTUB(int lpu, int /*side*/, int control, double D, double t, double c7, double c8,
            double& d0, double fy, double& ks, double rp, double n, double nr, double mx,
            double my, double mz, int variant, double u0, double u1, double p1, double p2,
            double& d, double& f, double& el, int& flag, int iel, int& ierr) {
  ierr = 0;
  const DentForcePoint fp = dent_force_point(true, false, n, mx, my, mz);
  const double dmin = sp(1e-7) * D;
  if (variant == 2) {
    d0 = std::clamp(d0, dmin, sp(0.9999) * D);
    const double w = std::sqrt(p1 * p1 + p2 * p2);
    const double w0 = 8.0 / std::pow(D / t, sp(1.15));
    const double w1 = w0 + sp(0.008);
    if (w < w1) {
      d = d0 + sp(0.1) * (w / w1) * (w / w1) * D;
    } else {
      d = d0 + sp(0.8784) * std::pow(w - w0, sp(0.45)) * D;
    }
    d = std::clamp(d, dmin, 0.75 * D);
  } else {
    const double top = sp(0.999999);
    const double v1 = std::min(u1 / fp.s, top);
    const double v0 = std::clamp(u0 / fp.s, sp(1e-7), top);
    const double tiny = sp(1e-30);
    const double m =
        std::max(0.0, 0.5 * fp.np + (1.0 - 0.5 * std::abs(fp.np)) * std::cos(fp.theta));
    if (std::abs(fp.np - nr / fp.s) < tiny || (c7 < tiny && c8 < tiny) ||
        (m * c7 < tiny && m * c8 < tiny)) {
      d = std::clamp(d0, dmin, sp(0.9999) * D);
      d0 = d;
    } else {
      const double r = std::max(v1 / v0, sp(0.98));
      d = d0 + 0.25 * (1.0 - r) * std::sin(sp(1.57) * (1.0 - r)) * m * c7 * D +
          m * c8 * D *
              (std::pow(1.0 - v1, sp(2.8)) - (1.0 - v0) * std::pow(1.0 - v1, sp(1.8)));
      d = std::clamp(d, dmin, sp(0.9999) * D);
    }
  }
  if (control == -1) return;
  dent_capacity(fp, true, false, "DENTUB", lpu, iel, D, t, d, fy, ks, rp, my, mz, f, el, flag);
}

void Dent_Pert(double D, double t, double fy, double w, const double* s, const double* upl,
               double& d1, double& d2, int lpu, int& ierr) {
  ierr = 0;
  d1 = 0.0;
  d2 = 0.0;
  if (!(D > 0.0) || !(t > 0.0) || !(fy * w > 0.0)) {
    // A section that was never set up cannot scale the steps.
    write_dented_tubes(lpu, error_in_line("Dent_Pert"));
    write_dented_tubes(lpu, " Section values not set up (diameter, thickness or elastic moment)");
    ierr = -1;
    return;
  }
  const double delta = (D / t) * sp(0.017) / 100.0;
  const double my = s[4], mz = s[5];
  const double m = std::sqrt(my * my + mz * mz);
  if (m < sp(1e-8)) return;
  const double u = std::min(1.0, m / (fy * w));
  d1 = u * (my / m) * delta;
  d2 = u * (mz / m) * delta;
  if (std::abs(upl[4]) > sp(1e-8)) d1 = std::copysign(d1, upl[4]);
  if (std::abs(upl[5]) > sp(1e-8)) d2 = std::copysign(d2, upl[5]);
}

}  // namespace zanto

namespace zanto {

bool dent_setup_forces(const char* routine, int lpu, const double* s, const double* sec,
                       const double* relpa, double dentang, int iopt, bool single, double sqrt3,
                       DentSetup& st) {
  const double area = sec[0], z = sec[4], tors = sec[8];
  st.D = sec[9];
  st.t = sec[10];
  st.fy = relpa[5];
  if (!(area > 0.0) || !(z > 0.0) || !(tors > 0.0) || !(st.D > 0.0) || !(st.t > 0.0) ||
      !(st.fy > 0.0)) {
    write_dented_tubes(lpu, error_in_line(routine));
    write_dented_tubes(lpu, " Section or material values not set up (area, moduli, diameter,");
    write_dented_tubes(lpu, " wall thickness and yield stress must be positive)");
    return false;
  }
  st.np = area * st.fy;
  st.mp = z * st.fy;
  st.tp = tors * st.fy / sqrt3;
  DentAngleMemo& a = dent_angle_memo;
  if (!a.valid || !dent_same_bits(a.angle, dentang)) {
    a.c = std::cos(dentang);
    a.s = std::sin(dentang);
    a.valid = true;
    a.angle = dentang;
  }
  st.c = a.c;
  st.s = a.s;
  const double snap = cst(single, 0.001);
  if (std::abs(st.s) < snap) {
    st.s = 0.0;
    st.c = std::copysign(1.0, st.c);
  } else if (std::abs(st.c) < snap) {
    st.c = 0.0;
    st.s = std::copysign(1.0, st.s);
  }
  st.sg = iopt == 1 ? -1.0 : 1.0;
  const float myr = static_cast<float>(st.c * s[4] - st.s * s[5]);
  const float mzr = static_cast<float>(st.sg * (st.s * s[4] + st.c * s[5]));
  st.n = -s[0] / st.np;
  st.mx = -s[3] / st.tp;
  st.my = myr / st.mp;
  st.mz = mzr / st.mp;
  return true;
}

namespace {

double dent_reduced_stress_of(double pi, double D, double d0, double fy) {
  const double r = 0.5 * D;
  const double a0 = std::acos(std::clamp(1.0 - d0 / r, -1.0, 1.0));
  const double a = std::sin(a0) * r / (pi - a0);
  const double b0 = a0 < 1e-30 ? 0.0 : (std::sin(a0) / a0 - std::cos(a0)) * r;
  const double num = (a + r - d0) * fy, den = a + b0 + r - d0;
  // A dent through the whole section leaves no wall to reduce.
  if (!(den > 0.0) || !std::isfinite(num / den)) return fy;
  return num / den;
}

}  // namespace

double dent_reduced_stress(double pi, double D, double d0, double fy) {
  DentReducedStressMemo& m = dent_reduced_stress_memo;
  if (!m.valid || !dent_same_bits(m.pi, pi) || !dent_same_bits(m.D, D) ||
      !dent_same_bits(m.d0, d0) || !dent_same_bits(m.fy, fy)) {
    m.value = dent_reduced_stress_of(pi, D, d0, fy);
    m.valid = true;
    m.pi = pi;
    m.D = D;
    m.d0 = d0;
    m.fy = fy;
  }
  return m.value;
}

double dent_reference_force(double& state, double n_force) {
  const double nn = -n_force;
  double nr = -state;
  const double floor = std::abs(nn) * 1e-30;
  if (std::abs(nr) < floor) nr = std::copysign(floor, nr);
  const double used = (std::abs(nr) >= std::abs(nn) && nn * nr >= 0.0) ? nr : nn;
  state = -used;
  return used;
}

void dent_setup_gradient(const DentSetup& st, double f, bool single,
                         const std::function<double(double, double, double, double)>& kernel,
                         double* g) {
  const double h0 = cst(single, 0.01);
  const double tiny = cst(single, 1e-30);
  const double n = st.n, mx = st.mx, my = st.my, mz = st.mz;
  double hn = n < 0.0 ? -h0 : h0;
  if ((std::abs(n) < 1.0 && std::abs(n + hn) > 1.0) || n * (n + hn) < 0.0) hn = -hn;
  const double dn = (kernel(n + hn, mx, my, mz) - f) / (hn * st.np);
  double dmx = 0.0;
  if (mx * mx >= tiny) {
    const double h = std::copysign(h0, mx);
    dmx = (kernel(n, mx + h, my, mz) - f) / (h * st.tp);
  }
  const double hy = my < 0.0 ? -h0 : h0;
  const double dmy = (kernel(n, mx, my + hy, mz) - f) / (hy * st.mp);
  double dmz = 0.0;
  if (mz * mz >= tiny) {
    const double h = std::copysign(h0, mz);
    dmz = (kernel(n, mx, my, mz + h) - f) / (h * st.mp);
  }
  g[0] = -dn;
  g[1] = 0.0;
  g[2] = 0.0;
  g[3] = -dmx;
  g[4] = static_cast<float>(st.c * dmy + st.sg * st.s * dmz);
  g[5] = static_cast<float>(-st.s * dmy + st.sg * st.c * dmz);
}

namespace {

constexpr double kSqrt3D = 1.7320508075688772;

// Common part of the two growing-dent set-ups; p (u1, u2) and dfu only for
// the second model.
void dent_tub(const char* routine, int variant, int lpu, int k, int iflag, const double* s,
              const double* sec, const double* relpa, double& depth, double& state,
              double dentang, double& e, double& f, double* g, double& ks, int iopt, double u1,
              double u2, double* dfu1, double* dfu2, int& ierr) {
  ierr = 0;
  DentSetup st;
  const double emod = relpa[3];
  if (!dent_setup_forces(routine, lpu, s, sec, relpa, dentang, iopt, true, sp(kSqrt3D), st)) {
    ierr = -1;
    return;
  }
  if (!(emod > 0.0)) {
    write_dented_tubes(lpu, error_in_line(routine));
    write_dented_tubes(lpu, " Young's modulus not set up (must be positive)");
    ierr = -1;
    return;
  }
  const int kk = std::clamp(k, 0, 1);
  const double c8 = sec[12 - kk];
  const double c7 =
      std::max(0.0, sp(3.056) * st.fy * st.D / (emod * st.t) + sec[14 - kk]);
  const double rp = dent_reduced_stress(sp(kPiD), st.D, depth, st.fy);
  const double nr = dent_reference_force(state, s[0]) / st.np;
  const double p1 = static_cast<float>(st.c * u1 - st.s * u2);
  const double p2 = static_cast<float>(st.sg * (st.s * u1 + st.c * u2));

  double d = 0.0;
  auto kernel = [&](double n, double mx, double my, double mz, double q1, double q2,
                    int control) {
    double fk = 0.0, el = 0.0;
    int flag = 0, ik = 0;
    DENTUB(lpu, kk, control, st.D, st.t, c7, c8, depth, st.fy, ks, rp, n, nr, mx, my, mz,
           variant, std::abs(nr), std::abs(n), q1, q2, d, fk, el, flag, 0, ik);
    if (ik != 0) ierr = ik;
    return fk;
  };
  if (iflag == -1) {
    kernel(st.n, st.mx, st.my, st.mz, p1, p2, -1);
    e = d;
    return;
  }
  const double f0 = kernel(st.n, st.mx, st.my, st.mz, p1, p2, 0);
  e = d;
  f = f0;
  if (iflag != 1) return;
  dent_setup_gradient(st, f0, true,
                      [&](double n, double mx, double my, double mz) {
                        return kernel(n, mx, my, mz, p1, p2, 0);
                      },
                      g);
  if (variant == 2) {
    const double h = sp(0.005), tiny = sp(1e-30);
    double dp1 = 0.0, dp2 = 0.0;
    if (std::abs(p1) >= tiny) {
      const double hp = std::copysign(h, p1);
      dp1 = (kernel(st.n, st.mx, st.my, st.mz, p1 + hp, p2, 0) - f0) / hp;
    }
    if (std::abs(p2) >= tiny) {
      const double hp = std::copysign(h, p2);
      dp2 = (kernel(st.n, st.mx, st.my, st.mz, p1, p2 + hp, 0) - f0) / hp;
    }
    *dfu1 = static_cast<float>(st.c * dp1 + st.sg * st.s * dp2);
    *dfu2 = static_cast<float>(-st.s * dp1 + st.sg * st.c * dp2);
  }
}

}  // namespace

void Dent_CapCy(int lpu, int /*iend*/, int k, int iflag, const double* s, const double* sec,
                const double* relpa, double& depth, double& state, double dentang,
                double& dentval, double eldent, const double* /*upl*/, double& e, double& f,
                double* g, double& ks, int iopt, int& ierr) {
  ierr = 0;
  DentSetup st;
  if (!dent_setup_forces("Dent_CapCy", lpu, s, sec, relpa, dentang, iopt, false, kSqrt3D, st)) {
    ierr = -1;
    return;
  }
  const int kk = std::clamp(k, 0, 1);
  const double c8 = sec[12 - kk];
  const double rp = dent_reduced_stress(3.141592654, st.D, depth, st.fy);
  state = s[0];
  double d = 0.0;
  auto kernel = [&](double n, double mx, double my, double mz, int control) {
    double fk = 0.0, el = 0.0;
    int flag = 0, ik = 0;
    DENTCY(lpu, kk, control, st.D, st.t, 0.0, c8, depth, st.fy, ks, rp, n, 0.0, mx, my, mz,
           eldent, dentval, d, fk, el, flag, 0, ik);
    if (ik != 0) ierr = ik;
    return fk;
  };
  if (iflag == -1) {
    kernel(st.n, st.mx, st.my, st.mz, -1);
    e = d;
    return;
  }
  f = kernel(st.n, st.mx, st.my, st.mz, 0);
  e = d;
  if (iflag != 1) return;
  dent_setup_gradient(st, f, false,
                      [&](double n, double mx, double my, double mz) {
                        return kernel(n, mx, my, mz, 0);
                      },
                      g);
}

void Dent_CapTub(int lpu, int /*iend*/, int k, int iflag, const double* s, const double* sec,
                 const double* relpa, double& depth, double& state, double dentang,
                 double /*dentval*/, double& e, double& f, double* g, double& ks, int iopt,
                 int& ierr) {
  dent_tub("Dent_CapTub", 1, lpu, k, iflag, s, sec, relpa, depth, state, dentang, e, f, g, ks,
           iopt, 0.0, 0.0, nullptr, nullptr, ierr);
}

void Dent_CapTub2(int lpu, int /*iend*/, int k, int iflag, const double* s, const double* sec,
                  const double* relpa, double& depth, double& state, double dentang,
                  double /*dentval*/, double& e, double& f, double* g, double& ks, int iopt,
                  double u1, double u2, double& dfu1, double& dfu2, int& ierr) {
  dent_tub("Dent_CapTub2", 2, lpu, k, iflag, s, sec, relpa, depth, state, dentang, e, f, g, ks,
           iopt, u1, u2, &dfu1, &dfu2, ierr);
}

}  // namespace zanto
