// Spring model 5, the bearing (see bearing_spring.h and spring_models.h).
//
// History record, 107 words: 1 its length; 2-11 the block starts; 12 the
// material code; 13-18 k1..k6; 19-24 the node coordinates X1, X2 and 25-33
// the element rotation matrix T at initiation; 34-39 the end-point offsets
// e1, e2; 42-53 / 54-65 the current / committed nodal forces; 66-71 / 72-77
// the current / committed angle state; 78-89 the local forces; 90-95 the
// reference deformation; 96-101 / 102-107 the current / committed
// deformation.
#include "elements/springs/bearing_spring.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <string>

#include "base/message_store.h"
#include "base/views.h"
#include "elements/springs/spring_models.h"
#include "model/element_geometry.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr int kBearingWords = 107;
constexpr int kBearingStarts[10] = {12, 42, 54, 66, 72, 78, 90, 96, 108, 108};
constexpr double kBearingPi = std::numbers::pi;

void bearing_fail(const char* routine, int lpu, int& ierr) {
  MSGSTO(lpu, -1, std::string("*** ERROR IN ") + routine + " ***", "Store");
  ierr = -1;
}

// Word w (1-based) of the record.
double* bearing_word(double* hist, int w) { return hist + (w - 1); }

// Entry (i, j), 0-based, of a column-major 3 x 3 matrix.
double bearing_at(const double* m, int i, int j) { return m[3 * j + i]; }

// c := a b (3 x 3), or a b^T with bt.
void bearing_mul(const double* a, const double* b, bool bt, double* c) {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      double s = 0.0;
      for (int l = 0; l < 3; ++l) s += bearing_at(a, i, l) * (bt ? bearing_at(b, j, l) : bearing_at(b, l, j));
      c[3 * j + i] = s;
    }
}

// w := m v, or m^T v with tr.
void bearing_apply(const double* m, const double* v, bool tr, double* w) {
  for (int i = 0; i < 3; ++i) {
    double s = 0.0;
    for (int l = 0; l < 3; ++l) s += (tr ? bearing_at(m, l, i) : bearing_at(m, i, l)) * v[l];
    w[i] = s;
  }
}

void bearing_cross(const double* a, const double* b, double* c) {
  c[0] = a[1] * b[2] - a[2] * b[1];
  c[1] = a[2] * b[0] - a[0] * b[2];
  c[2] = a[0] * b[1] - a[1] * b[0];
}

// The distance of two angles modulo whole turns.
double bearing_turn_distance(double a, double b) {
  const double d = a - b;
  return std::abs(d - 2.0 * kBearingPi * std::nearbyint(d / (2.0 * kBearingPi)));
}

// The bearing's node data: displacements (6, 2) and rotation matrixes
// (3, 3, 2) of its two nodes.
void bearing_nodes(int iel, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                   const double* tnrot, const double* u, double* un, double* rn) {
  for (int a = 0; a < 2; ++a) {
    const std::ptrdiff_t node = mnpc[mpmnpc[iel - 1] - 1 + a];
    std::copy(u + 6 * (node - 1), u + 6 * node, un + 6 * a);
    std::copy(tnrot + 9 * (node - 1), tnrot + 9 * node, rn + 9 * a);
  }
}

// ELM_1100 on the record for "STF" or "UPD".
void bearing_call(std::string_view instr, double* hist, double* em, double* f, double* local,
                  double* defo, const double* un, const double* rn, int it, int lpu, int& ierr) {
  ELM_1100(instr, 12, bearing_word(hist, 13), bearing_word(hist, 90), bearing_word(hist, 19),
           bearing_word(hist, 25), bearing_word(hist, 34), bearing_word(hist, 37), un, rn, em, f,
           bearing_word(hist, 54), bearing_word(hist, 66), local, defo, it, lpu, ierr);
}

}  // namespace

void mat_to_euler(int order, const double* q, const double* prev, double* angles, int& ierr) {
  ierr = 0;
  const int i = (order + 2) % 3;  // 0-based: order 1 -> (0, 1, 2), 2 -> (1, 2, 0), 3 -> (2, 0, 1)
  const int j = (i + 1) % 3;
  const int k = (i + 2) % 3;
  const double s = bearing_at(q, i, k);
  if (std::abs(s) < 0.999) {
    const double a = std::asin(s);
    const double b = kBearingPi - a;
    const double mid =
        bearing_turn_distance(b, prev[1]) <= bearing_turn_distance(a, prev[1]) ? b : a;
    const double c = std::cos(mid);
    angles[0] = std::atan2(-bearing_at(q, j, k) / c, bearing_at(q, k, k) / c);
    angles[1] = mid;
    angles[2] = std::atan2(-bearing_at(q, i, j) / c, bearing_at(q, i, i) / c);
  } else {
    unit_write_line(kUnitTerminalOut, "####### Singular section mat_to_euler ######");
    ierr = 1;
    // With the middle angle at +-pi/2, Q(j,i) and Q(j,j) are the sine and
    // cosine of the first angle plus (minus) the third.
    const double phi = std::atan2(bearing_at(q, j, i), bearing_at(q, j, j));
    angles[1] = s >= 0.0 ? kBearingPi / 2.0 : -kBearingPi / 2.0;
    angles[2] = prev[2];
    angles[0] = s >= 0.0 ? phi - prev[2] : prev[2] - phi;
  }
  for (int m = 0; m < 3; ++m) {
    const double d = angles[m] - prev[m];
    if (std::abs(d) > kBearingPi) angles[m] -= 2.0 * kBearingPi * std::nearbyint(d / (2.0 * kBearingPi));
  }
}

void ELM_1100(std::string_view instr, int n, const double* k, const double* ref, const double* x,
              const double* t, const double* e1, const double* e2, const double* u,
              const double* r, double* em, double* f, const double* /*committed*/, double* angles,
              double* local, double* defo, int /*it*/, int /*lpu*/, int& ierr) {
  if (n != 12) {
    ierr = -1;
    return;
  }
  if (instr == "INI") {
    std::fill(angles, angles + 3, 0.0);
    std::fill(angles + 6, angles + 9, 0.0);
    return;
  }
  const bool stf = instr == "STF";
  if (!stf && instr != "UPD") {
    ierr = -1;
    return;
  }
  // Element axes carried by the nodes, and the end points.
  double a1[9], a2[9], q[9];
  bearing_mul(t, r, false, a1);
  bearing_mul(t, r + 9, false, a2);
  double r1[3], r2[3], p1[3], p2[3], q1[3], q2[3], d[3];
  bearing_apply(r, e1, true, r1);
  bearing_apply(r + 9, e2, true, r2);
  for (int c = 0; c < 3; ++c) {
    p1[c] = x[c] + u[c];
    p2[c] = x[3 + c] + u[6 + c];
    q1[c] = p1[c] + r1[c];
    q2[c] = p2[c] + r2[c];
    d[c] = q2[c] - q1[c];
  }
  double dt[3], p[3];
  bearing_apply(a1, d, false, dt);
  for (int c = 0; c < 3; ++c) dt[c] -= ref[c];
  bearing_mul(a2, a1, true, q);
  int est = 0;
  mat_to_euler(2, q, angles + 6, p, est);
  std::copy(p, p + 3, angles);
  // Lever arms of the end point 2 from the nodes.
  double lev[6];
  for (int c = 0; c < 3; ++c) {
    lev[c] = q2[c] - p1[c];
    lev[3 + c] = r2[c];
  }
  if (stf) {
    // Node-to-node block matrix in global axes ...
    double ktt[9], krr[9];
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) {
        double st = 0.0, sr = 0.0;
        for (int m = 0; m < 3; ++m) {
          st += bearing_at(a1, m, i) * k[m] * bearing_at(a1, m, j);
          sr += bearing_at(a1, m, i) * k[3 + m] * bearing_at(a1, m, j);
        }
        ktt[3 * j + i] = st;
        krr[3 * j + i] = sr;
      }
    double kb[144] = {};
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        for (int a = 0; a < 2; ++a)
          for (int b = 0; b < 2; ++b) {
            const double sg = a == b ? 1.0 : -1.0;
            kb[12 * (6 * b + j) + 6 * a + i] = sg * ktt[3 * j + i];
            kb[12 * (6 * b + 3 + j) + 6 * a + 3 + i] = sg * krr[3 * j + i];
          }
    // ... seen through the rigid offsets: the end-point displacement of node
    // a is u + theta x lever = H (u, theta), H = [I, -[lever]x; 0, I].
    double h[144] = {};
    for (int i = 0; i < 12; ++i) h[12 * i + i] = 1.0;
    for (int a = 0; a < 2; ++a) {
      const double* l = lev + 3 * a;
      const int o = 6 * a;
      // -[l]x
      h[12 * (o + 4) + o + 0] = l[2];
      h[12 * (o + 5) + o + 0] = -l[1];
      h[12 * (o + 3) + o + 1] = -l[2];
      h[12 * (o + 5) + o + 1] = l[0];
      h[12 * (o + 3) + o + 2] = l[1];
      h[12 * (o + 4) + o + 2] = -l[0];
    }
    double kh[144];
    for (int i = 0; i < 12; ++i)
      for (int j = 0; j < 12; ++j) {
        double s = 0.0;
        for (int m = 0; m < 12; ++m) s += kb[12 * m + i] * h[12 * j + m];
        kh[12 * j + i] = s;
      }
    for (int i = 0; i < 12; ++i)
      for (int j = 0; j < 12; ++j) {
        double s = 0.0;
        for (int m = 0; m < 12; ++m) s += h[12 * i + m] * kh[12 * j + m];
        em[12 * j + i] = s;
      }
    return;
  }
  // The angles of order 2 turn about element axes 2, 3 and 1, and Q is the
  // relative rotation seen from node 2's axes (the transpose of node 2's
  // turn relative to node 1): the rotation of node 2 relative to node 1
  // about element axis m is minus the angle about that axis. This keeps the
  // moments in step with the rotational block of the element matrix.
  const double rel[3] = {-p[2], -p[0], -p[1]};
  double fl[3], ml[3], g[3], mg[3];
  for (int c = 0; c < 3; ++c) {
    fl[c] = k[c] * dt[c];
    ml[c] = k[3 + c] * (rel[c] - ref[3 + c]);
  }
  bearing_apply(a1, fl, true, g);
  bearing_apply(a1, ml, true, mg);
  double c1[3], c2[3];
  bearing_cross(lev, g, c1);
  bearing_cross(lev + 3, g, c2);
  for (int c = 0; c < 3; ++c) {
    f[c] = -g[c];
    f[3 + c] = -mg[c] - c1[c];
    f[6 + c] = g[c];
    f[9 + c] = mg[c] + c2[c];
    local[c] = -fl[c];
    local[3 + c] = -ml[c];
    local[6 + c] = fl[c];
    local[9 + c] = ml[c];
    defo[c] = defo[3 + c] = 0.0;
    defo[6 + c] = dt[c] + ref[c];
    // The angles as the element's end rotations are laid out: the turn of
    // node 2 relative to node 1 about element axes 1, 2 and 3, so that the
    // fourth is the turn about the bearing's axis (a blade's pitch) and
    // matches the moment k4 (turn - reference) of that axis.
    defo[9 + c] = rel[c];
  }
}

void Spring50(int iel, double* hist, int hl, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
              const double* tcoord, const double* tmapa, int mxmapr, const std::int32_t* melmat,
              const std::int32_t* melecc, const double* ecc, const double* trot, int lpu,
              int& ierr) {
  if (hl != kBearingWords) return bearing_fail("Spring50", lpu, ierr);
  hist[0] = kBearingWords;
  for (int b = 0; b < 10; ++b) hist[1 + b] = kBearingStarts[b];
  const double* mat = tmapa + static_cast<std::ptrdiff_t>(melmat[iel - 1] - 1) * mxmapr;
  *bearing_word(hist, 12) = nint(mat[0]);
  for (int i = 0; i < 6; ++i) *bearing_word(hist, 13 + i) = mat[1 + i];
  double ends[27];
  int st = 0;
  COOELM(iel, ends, mnpc, mpmnpc, melecc, tcoord, ecc, 9, 9, lpu, st);
  if (st != 0) return bearing_fail("Spring50", lpu, ierr);
  std::fill(bearing_word(hist, 40), hist + kBearingWords, 0.0);
  for (int a = 0; a < 2; ++a) {
    const std::ptrdiff_t node = mnpc[mpmnpc[iel - 1] - 1 + a];
    for (int c = 0; c < 3; ++c) {
      *bearing_word(hist, 19 + 3 * a + c) = tcoord[3 * (node - 1) + c];
      *bearing_word(hist, 34 + 3 * a + c) = ends[3 * a + c] - tcoord[3 * (node - 1) + c];
    }
  }
  const double* t = trot + 9 * static_cast<std::ptrdiff_t>(iel - 1);
  std::copy(t, t + 9, bearing_word(hist, 25));
  // The reference translational measure is the element-axis view of the
  // initial end-point distance, so that a skew or offset bearing is free of
  // force at rest.
  double d0[3];
  for (int c = 0; c < 3; ++c) d0[c] = ends[3 + c] - ends[c];
  bearing_apply(t, d0, false, bearing_word(hist, 90));
  double em[144], f[12], local[12], defo[12];
  ELM_1100("INI", 12, bearing_word(hist, 13), bearing_word(hist, 90), bearing_word(hist, 19), t,
           bearing_word(hist, 34), bearing_word(hist, 37), nullptr, nullptr, em, f,
           bearing_word(hist, 54), bearing_word(hist, 66), local, defo, 0, lpu, st);
  if (st != 0) bearing_fail("Spring50", lpu, ierr);
}

void Spring51(int iel, double* hist, double* ek, int it, const std::int32_t* mnpc,
              const std::int32_t* mpmnpc, const double* tnrot, const double* u, int lpu,
              int& ierr) {
  std::fill(ek, ek + 144, 0.0);
  double un[12], rn[18], f[12], local[12], defo[12];
  bearing_nodes(iel, mnpc, mpmnpc, tnrot, u, un, rn);
  int st = 0;
  bearing_call("STF", hist, ek, f, local, defo, un, rn, it, lpu, st);
  if (st != 0) bearing_fail("Spring51", lpu, ierr);
}

void Spring52(int iel, double* hist, double* fe, int it, const std::int32_t* mnpc,
              const std::int32_t* mpmnpc, const double* tnrot, const double* u, double* ul,
              int lpu, int& ierr) {
  std::fill(fe, fe + 12, 0.0);
  double un[12], rn[18], em[1], f[12], defo[12];
  bearing_nodes(iel, mnpc, mpmnpc, tnrot, u, un, rn);
  int st = 0;
  bearing_call("UPD", hist, em, f, bearing_word(hist, 78), defo, un, rn, it, lpu, st);
  if (st != 0) return bearing_fail("Spring52", lpu, ierr);
  std::copy(f, f + 12, bearing_word(hist, 42));
  std::copy(f, f + 12, fe);
  std::copy(defo + 6, defo + 12, bearing_word(hist, 96));
  std::copy(defo, defo + 12, ul);
}

void Spring53(double* hist, double* ul, int /*lpu*/, int& /*ierr*/) {
  std::copy(bearing_word(hist, 42), bearing_word(hist, 54), bearing_word(hist, 54));
  std::copy(bearing_word(hist, 66), bearing_word(hist, 72), bearing_word(hist, 72));
  std::copy(bearing_word(hist, 96), bearing_word(hist, 102), bearing_word(hist, 102));
  std::fill(ul, ul + 6, 0.0);
  std::copy(bearing_word(hist, 96), bearing_word(hist, 102), ul + 6);
}

}  // namespace zanto
