// Magnet loads and wheel clearance.
#include "loads/magnet_loads.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "base/message_store.h"
#include "base/views.h"
#include "data/model_array_access.h"
#include "data/named_parameters.h"
#include "numerics/time_history_functions.h"
#include "model/member_axes.h"

namespace zanto {

namespace {

constexpr int kMagnetDualWheel = 11;
constexpr int kMagnetFixedTorque = 21;
constexpr int kMagnetControlled = 22;
// 30 degrees at single precision.
constexpr double kMagnetSectorAngle = 0.523596760681374;

void magnet_loads_fail(std::string_view line, int lpu, int& ierr) {
  MSGSTO(lpu, -1, line, "Store");
  ierr = -1;
}

const double* magnet_loads_point(const double* tcoord, int node) {
  return tcoord + static_cast<std::ptrdiff_t>(node - 1) * 3;
}

double magnet_loads_distance(const double* a, const double* b) {
  return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                   (a[2] - b[2]) * (a[2] - b[2]));
}

// The words of magnet m's record: t(w) is TMAGDAT word w.
struct MagnetRecord {
  double* tmagdat;
  int h;
  double& t(int w) const { return tmagdat[w - 1]; }
  int at(int k) const { return nint(t(h + k)); }
  int type() const { return nint(t(h)); }
  int g() const { return at(1); }
  int d() const { return at(2); }
};

}  // namespace

void MagForce_Pt(int k, int n, const double* nodes, double f, int centre, const double* tcoord,
                 double* store, double* dforce, int lpu, int& ierr) {
  const int node = nint(nodes[k - 1]);
  const int next = nint(nodes[k % n]);
  double t[9];
  int st = 0;
  TRAN3P(magnet_loads_point(tcoord, centre), magnet_loads_point(tcoord, node),
         magnet_loads_point(tcoord, next), t, lpu, st);
  if (st != 0) {
    ierr = -1;
    return;
  }
  double* s = store + static_cast<std::ptrdiff_t>(k - 1) * 3;
  for (int c = 0; c < 3; ++c) {
    const double force = f * t[1 + 3 * c];
    dforce[c] = force - s[c];
    s[c] = force;
  }
}

void LOA_4201(double* tmagdat, int m, const std::int32_t* mpmagdat, const double* tcoord, double T,
              const double* timhst, int mxthst, double* cload, int lpu, int& ierr) {
  const auto fail = [&] { magnet_loads_fail("*** ERROR IN LOA_4201 ***", lpu, ierr); };
  if (mpmagdat[m - 1] < 1) return fail();
  const MagnetRecord r{tmagdat, mpmagdat[m - 1]};
  const int g = r.g(), d = r.d();
  double torque = r.t(d + 1);
  const int type = nint(r.t(d));
  if (type == kMagnetFixedTorque) {
    const int history = nint(r.t(d + 2));
    if (history > 0) {
      int st = 0;
      torque *= TIMFUN(T, timhst + static_cast<std::ptrdiff_t>(history - 1) * mxthst, st);
      if (st != 0) return fail();
    }
  } else if (type != kMagnetControlled) {
    return fail();
  }
  // Wheel 1 takes the torque, wheel 2 the opposite.
  for (int wheel = 0; wheel < 2; ++wheel) {
    const int centre = nint(r.t(g + wheel));
    const int n = nint(r.t(g + 2 + wheel));
    const double* nodes = &r.t(r.at(3 + wheel));
    double* store = &r.t(r.at(5 + wheel));
    const double radius =
        magnet_loads_distance(magnet_loads_point(tcoord, centre),
                              magnet_loads_point(tcoord, nint(nodes[0])));
    if (n < 1 || radius <= 0.0) return fail();
    const double f = torque / (n * radius);
    const double sign = wheel == 0 ? 1.0 : -1.0;
    for (int k = 1; k <= n; ++k) {
      double df[3];
      int st = 0;
      MagForce_Pt(k, n, nodes, f, centre, tcoord, store, df, lpu, st);
      if (st != 0) return fail();
      double* c = cload + static_cast<std::ptrdiff_t>(nint(nodes[k - 1]) - 1) * 6;
      for (int j = 0; j < 3; ++j) c[j] += sign * df[j];
    }
  }
}

void Load_Magnet(std::int32_t* iwa, double* rwa, double* cload, double T, double, int lpu,
                 int& ierr) {
  ModelArrays a(iwa, rwa, lpu);
  const int nmag = a.get("nMag"), mxthst = a.get("MXTHST");
  double* tmagdat = a.R("TMAGDAT");
  const std::int32_t* mpmagdat = a.I("MPMAGDAT");
  const double* tcoord = a.R("TCOORD");
  const double* timhst = a.R("TIMHST");
  const auto fail = [&] { magnet_loads_fail("*** ERROR IN Load_Magnet ***", lpu, ierr); };
  if (!a.ok()) return fail();
  for (int m = 1; m <= nmag; ++m) {
    // A magnet without a record (its start below 1) cannot be read.
    if (mpmagdat[m - 1] < 1) return fail();
    if (MagnetRecord{tmagdat, mpmagdat[m - 1]}.type() != kMagnetDualWheel) continue;
    int st = 0;
    LOA_4201(tmagdat, m, mpmagdat, tcoord, T, timhst, mxthst, cload, lpu, st);
    if (st != 0) return fail();
  }
}

void MSC_0020(const double* p1, const double* p2, const double* p3, const double* q, double& s,
              double* xl, int lpu, int& ierr) {
  const double length = magnet_loads_distance(p1, p2);
  if (length < 1.0e-30) {
    s = 1000.0;
    xl[0] = xl[1] = xl[2] = 0.0;
    return;
  }
  double t[9];
  int st = 0;
  TRAN3P(p1, p2, p3, t, lpu, st);
  if (st != 0) {
    MSGSTO(lpu, -1, "*** ERROR IN MSC_0020         ***", "Store");
    MSGSTO(lpu, -1, "*** Illegal Stress Components ***", "Store");
    ierr = -1;
    return;
  }
  const double r[3] = {q[0] - p1[0], q[1] - p1[1], q[2] - p1[2]};
  for (int i = 0; i < 3; ++i) xl[i] = t[i] * r[0] + t[i + 3] * r[1] + t[i + 6] * r[2];
  s = xl[0] / length;
}

void LOA_4203(const double* p1, const double* p2, const double* c2, int n1, const double* nodes1,
              const double* tcoord, const std::int32_t*, const std::int32_t* ends, double& emax,
              int lpu, int& ierr) {
  const auto fail = [&] { magnet_loads_fail("*** ERROR IN LOA_4203 ***", lpu, ierr); };
  emax = 0.0;
  const double radius = magnet_loads_distance(c2, p1);
  const double a[3] = {p1[0] - c2[0], p1[1] - c2[1], p1[2] - c2[2]};
  for (int k = 0; k < n1; ++k) {
    const int node = nint(nodes1[k]);
    if (node == ends[0] || node == ends[1]) return fail();
    const double* q = magnet_loads_point(tcoord, node);
    double s = 0.0, xl[3];
    int st = 0;
    MSC_0020(p1, p2, c2, q, s, xl, lpu, st);
    if (st != 0) return fail();
    if (s < 0.0 || s >= 1.0) continue;
    const double b[3] = {q[0] - c2[0], q[1] - c2[1], q[2] - c2[2]};
    const double la = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
    const double lb = std::sqrt(b[0] * b[0] + b[1] * b[1] + b[2] * b[2]);
    if (la <= 0.0 || lb <= 0.0) continue;
    const double cosine = (a[0] * b[0] + a[1] * b[1] + a[2] * b[2]) / (la * lb);
    const double angle = std::acos(std::fmax(-1.0, std::fmin(1.0, cosine)));
    if (angle >= kMagnetSectorAngle || std::abs(xl[1]) >= 0.05 * radius) continue;
    emax = std::fmax(emax, std::abs(xl[2]));
  }
}

void LOA_4204(double* tmagdat, int m, const std::int32_t* mpmagdat, const std::int32_t* mnpex,
              const double* tcoord, int lpu, int& ierr) {
  if (mpmagdat[m - 1] < 1) return magnet_loads_fail("*** ERROR IN LOA_4204 ***", lpu, ierr);
  const MagnetRecord r{tmagdat, mpmagdat[m - 1]};
  if (r.type() != kMagnetDualWheel) return;
  const int g = r.g(), d = r.d();
  const int n1 = nint(r.t(g + 2)), n2 = nint(r.t(g + 3));
  const double* nodes1 = &r.t(r.at(3));
  const double* nodes2 = &r.t(r.at(4));
  const double* c2 = magnet_loads_point(tcoord, nint(r.t(g + 1)));
  const double gap = r.t(g + 4);
  double smallest = 1.0e10;
  int segment = 0;
  for (int j = 1; j <= n2; ++j) {
    const std::int32_t ends[2] = {nint(nodes2[j - 1]), nint(nodes2[j % n2])};
    double e = 0.0;
    int st = 0;
    LOA_4203(magnet_loads_point(tcoord, ends[0]), magnet_loads_point(tcoord, ends[1]), c2, n1,
             nodes1, tcoord, mnpex, ends, e, lpu, st);
    if (st != 0) return magnet_loads_fail("*** ERROR IN LOA_4204 ***", lpu, ierr);
    if (gap - e < smallest) {
      smallest = gap - e;
      segment = j;
    }
  }
  const double sector = n2 >= 1 ? 360.0 / n2 : 0.0;
  r.t(d + 3) = smallest;
  r.t(d + 4) = segment * sector - 0.5 * sector;
}

void DynRes_MAG(int m, const double* tmagdat, const std::int32_t* mpmagdat, std::int32_t* mstru,
                int lpu, int& ierr) {
  const auto fail = [&] { magnet_loads_fail("*** ERROR IN DynRes_MAG       ***", lpu, ierr); };
  int st = 0;
  const int ini_time = GTSTRU(mstru, "INI_TIME", lpu, st);
  if (st != 0) return fail();
  if (ini_time == 1) return;
  if (mpmagdat[m - 1] < 1) return fail();
  const MagnetRecord r{const_cast<double*>(tmagdat), mpmagdat[m - 1]};
  if (r.type() != kMagnetDualWheel) return;
  const int d = r.d();
  PTTSTR(mstru, "ClearMag", r.t(d + 3), lpu, st);
  PTTSTR(mstru, "Sect_Mag", r.t(d + 4), lpu, st);
  if (st != 0) return fail();
}

void LOA_4200(std::int32_t* iwa, double* rwa, std::string_view instr, int len, int lpu,
              int& ierr) {
  if (instr.substr(0, static_cast<std::size_t>(len > 0 ? len : 0)).starts_with("I")) return;
  ModelArrays a(iwa, rwa, lpu);
  const int nmag = a.get("nMag");
  if (nmag < 1) return;
  double* tmagdat = a.R("TMAGDAT");
  const std::int32_t* mpmagdat = a.I("MPMAGDAT");
  const std::int32_t* mnpex = a.I("MNPEX");
  const double* tcoord = a.R("TCOORD");
  const auto fail = [&] { magnet_loads_fail("*** ERROR IN LOA_4200 ***", lpu, ierr); };
  if (!a.ok()) return fail();
  for (int m = 1; m <= nmag; ++m) {
    int st = 0;
    LOA_4204(tmagdat, m, mpmagdat, mnpex, tcoord, lpu, st);
    if (st != 0) return fail();
  }
  int st = 0;
  DynRes_MAG(1, tmagdat, mpmagdat, a.mstru(), lpu, st);
  if (st != 0) return fail();
}

}  // namespace zanto
