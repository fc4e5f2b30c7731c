// Ice loads of a drifting floe: the contact of the floe with the beam
// elements, the line load of the crushing ice, the stochastic zone model of
// the crushing pressure and the motion of the floe.
//
// Ice record (TICELOAD, 1-based words): 1 load type, 2 material, 4 shape,
// 5-7 initial centre, 8 diameter D, 9 thickness h, 11-13 drift velocity,
// 14 mass, 15 the floe's element, 16, 17 form and skin drag, 18 the random
// state at the first contact test and 19 = 1 once it is kept, 21-23
// current centre, 24-26 floe velocity, 30-32 force on the floe.
// Contact record (ELICEHIT, mxelice words per element): see LOA_3010 and
// LOA_3020 below; the zone state from word 51.
#include "loads/ice/ice_floe_loads.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/message_store.h"
#include "base/views.h"
#include "loads/ice/ice_load_input.h"
#include "model/plane_axes.h"
#include "numerics/dense_inversion.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr int kIceRandomKept = 18;  // ice record word of the kept random state
constexpr int kIceRandomFlag = 19;  // 1 once it is kept

std::int32_t g_ice_random_state = 0;

void ice_store(int lpu, std::string_view text) { MSGSTO(lpu, -1, text, "Store"); }

// The frame with x along the horizontal direction (vx, vy, 0) and the
// vertical as third point; false when it cannot be built.
bool ice_drift_frame(double vx, double vy, double* t, int lpu) {
  const double o[3] = {0, 0, 0}, x[3] = {vx, vy, 0}, up[3] = {0, 0, 1};
  int st = 0;
  NODTRA(o, x, up, t, 0, lpu, st);
  return st == 0;
}

// out := T v (itrans 1) or T^T v (itrans 2), T 3 x 3 column-major (rows
// the local axes).
void ice_turn(const double* t, const double* v, double* out, int itrans) {
  double work[3];
  for (int i = 0; i < 3; ++i) out[i] = v[i];
  std::int32_t st = 0;
  VECTRA(t, out, work, 3, 3, 1, itrans, 0, st);
}

double* ice_contact_record(double* elicehit, int e, int mxelice) {
  return elicehit + static_cast<std::ptrdiff_t>(e - 1) * mxelice;
}

// The floe node (the node of the floe's element).
int ice_floe_node(const double* ice, const std::int32_t* mnpc, const std::int32_t* mpmnpc) {
  const int e = nint(ice[14]);
  return e >= 1 ? v1(mnpc)(v1(mpmnpc)(e)) : 0;
}

}  // namespace

std::int32_t& ice_random_state() { return g_ice_random_state; }

double Rnd_Gauss(double seed, double mean, double sd) {
  const std::int64_t s = static_cast<std::int64_t>(seed);
  std::int64_t x0 = g_ice_random_state != 0 ? g_ice_random_state : s;
  std::int64_t x1 = (2045 * x0 + 1) % 1048576;
  const double u1 = (x1 + 1) / 1048577.0;
  if (x1 == 0) x1 = s;
  const std::int64_t x2 = (2045 * x1 + 1) % 1048576;
  g_ice_random_state = static_cast<std::int32_t>(x2);
  const double u2 = (x2 + 1) / 1048577.0;
  return mean + sd * std::sqrt(-2.0 * std::log(u1)) * std::cos(6.28318 * u2);
}

void Ice_Contact(const double* p, double diameter, const double* node, bool& contact,
                 double& penetration) {
  const double dx = node[0] - p[0], dy = node[1] - p[1];
  const double d = std::sqrt(dx * dx + dy * dy);
  contact = d < diameter / 2.0;
  penetration = diameter / 2.0 - d;
}

void LOA_3013(const double* ice, const double* upper, const double* lower, double& theta, int lpu,
              int& ierr) {
  auto w = v1(ice);
  double t[9];
  if (!ice_drift_frame(w(24), w(25), t, lpu)) {
    ice_store(lpu, "*** ERROR IN LOA_3013 ***");
    ierr = -1;
    return;
  }
  const double d[3] = {upper[0] - lower[0], upper[1] - lower[1], upper[2] - lower[2]};
  double dl[3];
  ice_turn(t, d, dl, 1);
  theta = std::atan2(dl[2], dl[0]);
}

void LOA_3011(const double* ice, const double* x, double* c, int lpu, int& ierr) {
  auto w = v1(ice);
  auto r = v1(c);
  const double* p = ice + 20;  // current centre
  const double h = w(9), D = w(8);
  const double z_top = p[2] + h / 2.0, z_bot = p[2] - h / 2.0;
  const double* x1 = x;
  const double* x2 = x + 3;
  const int up = x1[2] > x2[2] ? 1 : 2;
  const double* upper = up == 1 ? x1 : x2;
  const double* lower = up == 1 ? x2 : x1;
  const double z_max = upper[2], z_min = lower[2];
  if (!(z_min <= z_top && z_bot <= z_max)) return;  // no overlap: the counter stays
  bool c_up = false, c_low = false;
  double pen_up = 0.0, pen_low = 0.0;
  Ice_Contact(p, D, upper, c_up, pen_up);
  Ice_Contact(p, D, lower, c_low, pen_low);
  r(31) = pen_low;
  r(32) = 0.0;
  if (!c_up && !c_low) {
    r(1) = -std::fabs(r(1));
    return;
  }
  const double span = z_max - z_min;
  double s1 = span > 1e-6 ? (z_bot - z_min) / span : 0.0;
  double s2 = span > 1e-6 ? 1.0 - (z_max - z_top) / span : 1.0;
  if (s1 < 0.0) s1 = 0.0;
  if (s2 < 0.0) s2 = 1.0;
  const double le =
      std::sqrt((x2[0] - x1[0]) * (x2[0] - x1[0]) + (x2[1] - x1[1]) * (x2[1] - x1[1]) +
                (x2[2] - x1[2]) * (x2[2] - x1[2]));
  double theta = 0.0;
  int st = 0;
  LOA_3013(ice, upper, lower, theta, lpu, st);
  if (st != 0) {
    ice_store(lpu, "*** ERROR IN LOA_3011 ***");
    ierr = -1;
    return;
  }
  r(1) = std::fabs(r(1)) + 1.0;
  r(2) = 1.0;
  r(4) = theta;
  r(8) = s1;
  r(9) = s2;
  r(10) = (s2 - s1) * le;
  r(11) = up == 1 ? 2 : 1;
  r(12) = std::fabs(std::sin(theta)) <= 0.1 ? h : h / std::fabs(std::sin(theta));
  r(17) = le;
}

void LOA_3010(int e, double* ice, const double* x, int mxelice, double* elicehit, double rdiam,
              int& hit, int lpu, int& ierr) {
  auto w = v1(ice);
  double* c = ice_contact_record(elicehit, e, mxelice);
  for (int k = 2; k <= 20; ++k) v1(c)(k) = 0.0;
  v1(c)(3) = rdiam;
  hit = 0;
  auto fail = [&] {
    ice_store(lpu, "*** ERROR IN LOA_3010 ***");
    ierr = -1;
  };
  // The contact record must hold its words up to the penetrations (32).
  if (nint(w(4)) != 1 || mxelice < 32) return fail();
  // The random state at the floe's first contact test, for a replay.
  if (nint(w(kIceRandomFlag)) != 1) {
    w(kIceRandomKept) = g_ice_random_state;
    w(kIceRandomFlag) = 1.0;
  }
  int st = 0;
  LOA_3011(ice, x, c, lpu, st);
  if (st != 0) return fail();
  hit = v1(c)(1) > 0.0 ? 1 : v1(c)(1) < 0.0 ? -1 : 0;
}

void LOA_3021(const double* ice, const double* v, double* u, double* ud, int lpu, int& ierr) {
  auto w = v1(ice);
  for (int i = 0; i < 3; ++i) u[i] = w(24 + i) - 0.5 * (v[i] + v[6 + i]);
  double t[9];
  if (!ice_drift_frame(w(11), w(12), t, lpu)) {
    ice_store(lpu, "*** ERROR IN LOA_3021 ***");
    ierr = -1;
    return;
  }
  ice_turn(t, u, ud, 1);
}

void LOA_3130(const double* g, const double* tm, double* z, const double* speeds, const double* pen,
              double& p3, int lpu, int& ierr) {
  (void)lpu;
  (void)ierr;
  auto Z = v1(z);
  auto T = v1(tm);
  const double h = g[2], f = g[3];
  p3 = 0.0;
  const int nmax = Z(2) != 0.0 ? nint(Z(2)) : itrunc((Z(1) - 10.0) / 2.0);
  if (nmax < 1) {
    ice_store(lpu, "*** ERROR IN LOA_3130 ***");
    ierr = -1;
    return;
  }
  const double delta = pen[0] - Z(4);
  unit_write_line(kUnitTerminalOut, Edit(" **LOA_3130**, Position, Curr/Old/Inc=")
                                        .e(pen[0], 13, 5)
                                        .e(Z(4), 13, 5)
                                        .e(delta, 13, 5)
                                        .str());
  int n = nint(Z(3));
  auto x = [&](int k) -> double& { return Z(11 + 2 * (k - 1)); };
  auto r = [&](int k) -> double& { return Z(12 + 2 * (k - 1)); };
  if (n == 0) {
    n = std::clamp(itrunc(f / (h * T(2))), 1, std::max(nmax, 1));
    Z(3) = n;
    for (int k = 1; k <= n; ++k) r(k) = Rnd_Gauss(T(15), 0.0, 1.0);
  }
  // The zones follow the penetration; the penetration they have followed is
  // kept with them, so that an evaluation without load does not add the
  // same increment again at the next one.
  for (int k = 1; k <= n; ++k) x(k) += delta;
  Z(4) = pen[0];
  Z(5) = pen[1];
  std::vector<double> load(static_cast<std::size_t>(n) + 1, 0.0);
  for (int k = 1; k <= n; ++k) load[k] = x(k) > 0.0 ? x(k) / (T(12) * h) : 0.0;
  const double uperp = speeds[1];
  const double a = f / h;
  const double eps = a < 0.5 ? uperp / (4.0 * f) : a < 2.0 ? uperp * f / (h * h) : 2.0 * uperp / h;
  if (eps < 1.0000000000000007e-07) return;
  double sigma = T(4);
  if (eps < T(5)) {
    sigma = T(3) * std::pow(eps / T(5), 0.2199999988079071);
  } else if (eps < T(6)) {
    sigma = T(3);
  } else if (eps < T(7)) {
    sigma = T(3) - (eps - T(6)) * (T(3) - T(4)) / (T(7) - T(6));
  }
  const int dist = nint(T(9));
  if (dist != 1 && dist != 2) return;
  for (int k = 1; k <= n; ++k) {
    double v = 0.0;
    if (dist == 1) {
      v = sigma + sigma * T(8) * r(k);
      // A negative strength is drawn again (a bounded number of times: a
      // negative mean strength would never give a positive one).
      for (int tries = 0; v < 0.0 && tries < 1000; ++tries) {
        r(k) = Rnd_Gauss(T(15), 0.0, 1.0);
        v = sigma + sigma * T(8) * r(k);
      }
      v = std::max(v, 0.0);
    } else {
      const double s2 = std::log(T(8) * T(8) + 1.0);
      v = std::exp(std::sqrt(s2) * r(k) + std::log(sigma) - s2 / 2.0);
    }
    if (load[k] > v) {
      load[k] = v;
      x(k) = (T(14) - T(13) * v) * h;
      r(k) = Rnd_Gauss(T(15), 0.0, 1.0);
    }
  }
  const double mu = uperp < 0.1 ? T(10) : T(11);
  const double b = f / n;
  double normal = 0.0, friction = 0.0;
  for (int k = 1; k <= n; ++k) {
    const double y = f / 2.0 - b * (k - 1) - b / 2.0;
    const double ck = std::fabs(y) / (f / 2.0);
    normal += load[k] * std::sqrt(std::max(0.0, 1.0 - ck * ck));
    friction += load[k] * ck;
  }
  p3 = normal / n + mu * friction / n;
  Z(2) = nmax;
  Z(3) = n;
}

void LOA_3100(const double* g, const double* tm, double* z, const double* speeds, const double* pen,
              double& p, int lpu, int& ierr) {
  auto T = v1(tm);
  const double h = g[2], f = g[3];
  p = 0.0;
  const int model = nint(T(1));
  if (model == 1 || model == 2) {
    const double k = model == 1 ? T(3) * std::pow(h, T(4)) : T(3) * std::pow(h / T(4), T(5));
    const double m = model == 1 ? T(5) : -0.16;
    p = T(2) * k * 1e6 * std::pow(f / h, m);
    if (speeds[1] < 0.001) p = 0.0;
    return;
  }
  if (model == 3) {
    double p3 = 0.0;
    int st = 0;
    LOA_3130(g, tm, z, speeds, pen, p3, lpu, st);
    if (st == 0) {
      p = 1e6 * p3;
      return;
    }
  }
  ice_store(lpu, "*** ERROR IN LOA_3100 ***");
  ierr = -1;
}

void LOA_3020(int e, double* ice, const double* v, int mxelice, double* elicehit, const double* t,
              const double* tmapa, int mxmapr, double* f, int lpu, int& ierr) {
  std::fill_n(f, 6, 0.0);
  auto w = v1(ice);
  double* cr = ice_contact_record(elicehit, e, mxelice);
  auto c = v1(cr);
  auto fail = [&] {
    ice_store(lpu, "*** ERROR IN LOA_3020 ***");
    ierr = -1;
  };
  double u[3], ud[3];
  int st = 0;
  LOA_3021(ice, v, u, ud, lpu, st);
  if (st != 0) return fail();
  const double* tm = tmapa + static_cast<std::ptrdiff_t>(nint(w(2)) - 1) * mxmapr;
  const int model = nint(tm[0]);
  if ((model == 1 || model == 2) && ud[0] <= 0.0) {
    unit_write_line(kUnitTerminalOut, Edit(" Rebound from Ice : ").e(ud[0], 13, 5).str());
    return;
  }
  double ul[3];
  ice_turn(t, u, ul, 1);
  const double speed = std::sqrt(ul[0] * ul[0] + ul[1] * ul[1] + ul[2] * ul[2]);
  const double uperp = std::sqrt(ul[1] * ul[1] + ul[2] * ul[2]);
  if (uperp < 1e-12) return;
  const double width = c(3) <= 1e-6 ? 1.0 : 1.0 / c(3);
  const double g[6] = {c(3), c(4), w(9), width, c(10), width * c(12)};
  if ((model == 1 || model == 2) && c(1) <= 0.0) return;
  // The zone model keeps its state from word 51 and needs room for a zone.
  if (model == 3 && mxelice < 62) return fail();
  if (mxelice >= 51) c(51) = mxelice - 50;
  const double speeds[3] = {speed, uperp, ul[0]};
  const double pen[2] = {c(31), c(32)};
  double p = 0.0;
  LOA_3100(g, tm, cr + 50, speeds, pen, p, lpu, st);
  if (st != 0) return fail();
  const double ds = c(9) - c(8);
  const double local[3] = {0.0, p * ul[1] / uperp * ds * width, p * ul[2] / uperp * ds * width};
  double global[3];
  ice_turn(t, local, global, 2);
  for (int i = 0; i < 3; ++i) {
    f[i] = f[3 + i] = global[i];
    c(5 + i) = ds > 1e-12 ? c(17) * global[i] : 0.0;
  }
  c(13) = uperp;
  c(14) = ul[0];
  c(15) = speed;
  c(16) = p * 1e-6;
}

void Ice_FloeMotion(double* ice, const double* elicehit, int mxelice, int nel, double* force,
                    int& k) {
  auto w = v1(ice);
  force[0] = force[1] = force[2] = 0.0;
  k = 0;
  for (int e = 1; e <= nel; ++e) {
    const double* c = elicehit + static_cast<std::ptrdiff_t>(e - 1) * mxelice;
    if (c[0] <= 0.0) continue;
    ++k;
    for (int i = 0; i < 3; ++i) force[i] -= c[4 + i];
  }
  for (int i = 0; i < 3; ++i) {
    w(30 + i) = force[i];
    w(33 + i) = 0.0;
  }
  // Water drag of the drift current on the floe.
  const double wx = w(11) - w(24), wy = w(12) - w(25);
  const double wabs = std::sqrt(wx * wx + wy * wy);
  const double area = 3.14159 * w(8) * w(8) * 0.25;
  const double cdrag = 512.5 * w(8) * w(9) * w(16) + 1025.0 * area * w(17);
  force[0] += cdrag * wx * wabs;
  force[1] += cdrag * wy * wabs;
}

void LOA_3030(double* ice, double* elicehit, int mxelice, int nel, const std::int32_t* mnpc,
              const std::int32_t* mpmnpc, double* u, double dt, int, int&) {
  Ice_FloeAccelerate(ice, elicehit, mxelice, nel, dt);
  Ice_FloeAdvance(ice, mnpc, mpmnpc, u, dt);
}

void Ice_FloeAccelerate(double* ice, double* elicehit, int mxelice, int nel, double dt) {
  auto w = v1(ice);
  double force[3];
  int k = 0;
  Ice_FloeMotion(ice, elicehit, mxelice, nel, force, k);
  // Without contact the floe keeps its velocity; a floe without mass
  // (load type 1) is not accelerated.
  if (k > 0 && w(14) > 0.0) {
    for (int i = 0; i < 3; ++i) w(24 + i) += dt * force[i] / w(14);
  }
}

void Ice_FloeAdvance(double* ice, const std::int32_t* mnpc, const std::int32_t* mpmnpc, double* u,
                     double dt) {
  auto w = v1(ice);
  const int node = ice_floe_node(ice, mnpc, mpmnpc);
  if (node < 1) return;
  double* d = u + 6 * static_cast<std::ptrdiff_t>(node - 1);
  d[0] += dt * w(24);
  d[1] += dt * w(25);
  for (int i = 0; i < 3; ++i) w(21 + i) = w(5 + i) + d[i];
}

void Ice_Reset(double* ice, double* elicehit, int mxelice, int nel, const std::int32_t* mnpc,
               const std::int32_t* mpmnpc, double* u) {
  auto w = v1(ice);
  const int node = ice_floe_node(ice, mnpc, mpmnpc);
  if (node >= 1) std::fill_n(u + 6 * static_cast<std::ptrdiff_t>(node - 1), 6, 0.0);
  // The initial velocity: the drift for load type 2, none for load type 1.
  const bool drifting = nint(w(1)) == 2;
  for (int i = 0; i < 3; ++i) {
    w(21 + i) = w(5 + i);
    w(24 + i) = drifting ? w(11 + i) : 0.0;
  }
  for (int i = 27; i <= 35; ++i) w(i) = 0.0;
  if (nel > 0 && mxelice > 0)
    std::fill_n(elicehit, static_cast<std::ptrdiff_t>(nel) * mxelice, 0.0);
  if (nint(w(kIceRandomFlag)) == 1) g_ice_random_state = nint(w(kIceRandomKept));
}

}  // namespace zanto
