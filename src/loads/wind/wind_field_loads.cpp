// Wind loads of load type 20 at the element end points: the state machine
// kept in the wind record, the mean and fluctuating force formulas, and the
// load-vector helpers of the wind load case.
#include "loads/wind/wind_field_loads.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "base/error_reporter.h"
#include "base/views.h"
#include "loads/wind/coefficient_curves.h"
#include "loads/wind/wind_field_nodes.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr int kWindCoefWords = 35;
// Degrees per radian of the flow angle, as the coefficient curves use it.
constexpr double kWindFlowDegrees = 57.29577866666166;
// Slopes per radian printed per degree.
constexpr double kWindSlopePerDegree = 0.01745329277777778;
// Below this speed (m/s) across the element no wind load is formed.
constexpr double kWindLeastSpeed = 0.05;

// Process-wide state of the wind-field loads: the units and the notice of
// elements without wind parameters, reset at the first call of a record.
struct WindFieldRun {
  WindFieldUnits units;
  bool noticed = false;
  int last_reported = 0;
};
WindFieldRun& wind_field_run() {
  static WindFieldRun run;
  return run;
}

void wind_field_say(int unit, std::string_view text) {
  if (unit > 0) unit_write_line(unit, text);
}

void wind_field_fail(std::string_view routine, int lpu, int& ierr) {
  if (lpu > 0) unit_write_line(lpu, error_in_line(routine));
  ierr -= 1;
}

// The blocks of a type-20 record.
struct WindRecord {
  double* w;
  int k;
  double& W(int j) const { return w[j - 1]; }
  double* block(int j) const { return w + (nint(w[k + j - 1]) - 1); }
  double& P(int j) const { return block(2)[j - 1]; }
  std::int32_t* index() const { return reinterpret_cast<std::int32_t*>(block(3)); }
  int nel() const { return nint(w[1]); }
};
WindRecord wind_record(double* w) { return WindRecord{w, 2 * nint(w[7]) + 9}; }
WindRecord wind_record(const double* w) { return wind_record(const_cast<double*>(w)); }

// y := T x and y := T' x for the 3 x 3 matrix t stored by columns.
void wind_mul(const double* t, const double* x, double* y) {
  for (int i = 0; i < 3; ++i) y[i] = t[i] * x[0] + t[i + 3] * x[1] + t[i + 6] * x[2];
}
void wind_mul_t(const double* t, const double* x, double* y) {
  for (int j = 0; j < 3; ++j) y[j] = t[3 * j] * x[0] + t[3 * j + 1] * x[1] + t[3 * j + 2] * x[2];
}

// Twist of the element axes: the angle of T (1, 1, 1) in the local y-z plane.
double wind_twist(const double* T) {
  const double one[3] = {1.0, 1.0, 1.0};
  double y[3];
  wind_mul(T, one, y);
  return std::atan2(y[2], y[1]);
}

// Power-law mean speed at height h above the datum.
double wind_profile(const WindRecord& r, double h) {
  return r.P(1) * std::pow(h / 10.0, r.P(2));
}

// The wind fluctuation of wind node `node` at time t in global axes, scaled
// by the time factor and the profile (zero when the field has no mean).
void wind_fluctuation(const WindRecord& r, double t, int node, double h, double factor,
                      double* g) {
  const double* row = r.block(4) + 6 * static_cast<std::ptrdiff_t>(node - 1);
  const double t1 = r.W(5) + r.P(5), t2 = r.W(5) + r.P(6);
  const double s = t2 > t1 ? (t - t1) / (t2 - t1) : 0.0;
  double scale = factor * Wind_TabInt(t - r.W(5), r.w + 8, nint(r.W(8)));
  if (r.P(42) > 0.0) scale *= wind_profile(r, h) / r.P(42);
  for (int c = 0; c < 3; ++c) g[c] = scale * (row[c] + s * (row[3 + c] - row[c]));
}

// The structural velocity of the point, predicted over the step from its
// acceleration when the record asks for it.
void wind_structure_velocity(const WindRecord& r, double tprev, double t, const double* v,
                             const double* a, double* s) {
  for (int c = 0; c < 3; ++c) s[c] = v != nullptr ? v[c] : 0.0;
  if (nint(r.P(46)) == 1 && a != nullptr) {
    for (int c = 0; c < 3; ++c) s[c] += (t - tprev) * a[c];
  }
}

bool wind_without_parameters(const double* cr) {
  return cr == nullptr || (cr[1] == 0.0 && cr[2] == 0.0);
}

// Mean load of one point with its coefficient record e (zero when the
// point is not above the datum).
void wind_mean_point(double tprev, double t, double* w, const double* x, const double* v,
                     const double* a, double* m, const double* cr, const double* T, double* f,
                     double* e, int lpu, int& ierr) {
  WindRecord r = wind_record(w);
  std::fill_n(e, kWindCoefWords, 0.0);
  const double h = x[2] - r.W(6);
  if (h <= 0.0) return;
  double u[3];
  int st = 0;
  LOAD20_MeanVec(t, w, h, r.block(2), T, u, lpu, st);
  LOAD20_Coef(e, u, cr, T, lpu, st);
  if (st == 0) LOAD20f("mean", tprev, t, w, x, v, a, e, 0, T, f, m, lpu, st);
  if (st != 0) ierr -= 1;
}

// The element table entry of a point: its coordinates and the count of
// points stored.
void wind_store_point(const WindRecord& r, const double* x, int element, int point, int lpu,
                      int& ierr) {
  double* table = r.block(5);
  const int n = nint(r.P(38));
  double* entry = table + static_cast<std::ptrdiff_t>(element - 1) * (2 + 3 * n);
  const int count = std::max(nint(entry[1]), point);
  LOAD20inia("upd", table, x, element, point, n, lpu, ierr);
  LOAD20inia("build", table, x, element, count, n, lpu, ierr);
}

std::int32_t* wind_units_array(std::int32_t* u) {
  const WindFieldUnits& s = wind_field_run().units;
  u[0] = s.terminal, u[1] = s.field, u[2] = s.work, u[3] = s.transcript;
  return u;
}

}  // namespace

void set_wind_field_units(const WindFieldUnits& units) { wind_field_run().units = units; }

void LOAD20(double tprev, double t, double* w, const double* x, const double* v, const double* a,
            double* m, int element, int point, const double* cr, const double* T, double* f,
            int lpu, int& ierr) {
  WindFieldRun& run = wind_field_run();
  std::fill_n(f, 3, 0.0);
  std::fill_n(m, 3, 0.0);
  if (nint(w[0]) != 20 || w[6] > 3.0) return wind_field_fail("LOAD20", lpu, ierr);
  WindRecord r = wind_record(w);
  const int terminal = run.units.terminal;
  if (r.W(7) < 0.0) {
    r.P(48) = t;
    r.P(24) = r.W(5);
    r.W(5) += tprev;
    r.W(7) = 0.0;
    run.noticed = false;
    run.last_reported = 0;
    if (nint(r.P(50)) == 0) wind_field_say(terminal, "Mean wind load ONLY");
  }
  if (wind_without_parameters(cr)) {
    if (t == r.P(48)) {
      const int err = run.units.transcript;
      if (!run.noticed) {
        run.noticed = true;
        wind_field_say(terminal, " At least one element did NOT have WINDPAR set");
        wind_field_say(terminal, " properly Zero load is assumed");
        wind_field_say(terminal, " See .err for element specifications");
        wind_field_say(err, "WINDPAR is not given for the folowing elements,");
        wind_field_say(err, " ZERO wind load is assumed:");
      }
      if (element != run.last_reported) {
        run.last_reported = element;
        wind_field_say(err, Edit("Internal element number: ")
                                .i(element, 8)
                                .a(" => ZERO wind load on this element")
                                .str());
      }
    }
    return;
  }
  int st = 0;
  if (nint(r.P(50)) != 1) {
    LOAD20_Mean(tprev, t, w, x, v, a, m, element, point, cr, T, f, lpu, st);
    if (st != 0) wind_field_fail("LOAD20", lpu, ierr);
    return;
  }
  int state = nint(r.W(7));
  if (state == 0) {
    LOAD20_Build(t, w, x, element, point, lpu, st);
    if (st == 0) LOAD20_Mean(tprev, t, w, x, v, a, m, element, point, cr, T, f, lpu, st);
  }
  if (state == 1) {
    LOAD20b(tprev, t, w, x, v, a, m, element, point, cr, T, f, lpu, st);
    state = nint(r.W(7));
  }
  if (state == 2 && st == 0) {
    if (nint(cr[0]) == 2) {
      LOAD20_Fluct2(tprev, t, w, x, v, a, m, element, point, cr, T, f, lpu, st);
    } else {
      LOAD20_Fluct(tprev, t, w, x, v, a, m, element, point, cr, T, f, lpu, st);
    }
    if (nint(r.W(7)) == 3) {
      wind_field_say(terminal, "Fluctuating wind file ended, ");
      wind_field_say(terminal, "proceeds with mean wind analysis");
      // The point that finds the field ended gets the mean wind like all
      // the points after it.
      state = 3;
    }
  }
  if (state == 3 && st == 0) {
    LOAD20_Mean(tprev, t, w, x, v, a, m, element, point, cr, T, f, lpu, st);
  }
  if (st != 0) wind_field_fail("LOAD20", lpu, ierr);
}

void LOAD20_Build(double t, double* w, const double* x, int element, int point, int lpu,
                  int& ierr) {
  WindRecord r = wind_record(w);
  int st = 0;
  wind_store_point(r, x, element, point, lpu, st);
  if (t == r.P(48)) {
    r.P(35) = element;
    r.P(36) = point;
    r.P(37) += 1.0;
  } else {
    // The first later time: every point of the first step is known.
    std::int32_t units[4];
    LOAD20ini("mean", t, w, r.block(5), nint(r.P(38)), r.block(2), wind_units_array(units), lpu,
              st);
    r.P(47) = 1.0;
    r.W(7) = 1.0;
  }
  if (st != 0) ierr -= 1;
}

void LOAD20_Mean(double tprev, double t, double* w, const double* x, const double* v,
                 const double* a, double* m, int, int, const double* cr, const double* T,
                 double* f, int lpu, int& ierr) {
  double e[kWindCoefWords];
  wind_mean_point(tprev, t, w, x, v, a, m, cr, T, f, e, lpu, ierr);
}

void LOAD20b(double tprev, double t, double* w, const double* x, const double* v, const double* a,
             double* m, int element, int point, const double* cr, const double* T, double* f,
             int lpu, int& ierr) {
  WindRecord r = wind_record(w);
  int st = 0;
  if (nint(r.P(50)) == 1 && r.W(5) <= t && t <= r.W(5) + r.P(8)) {
    const WindFieldUnits& u = wind_field_run().units;
    wind_field_say(u.terminal, "Mean Wind initialisation finished");
    wind_field_say(u.terminal, "Extracting fluctuating wind components");
    COEFPRI(t, r.block(6), r.index(), r.nel(), u.transcript);
    std::int32_t units[4];
    LOAD20ini("fluct", t, w, r.block(5), nint(r.P(38)), r.block(2), wind_units_array(units), lpu,
              st);
    if (st != 0) return wind_field_fail("LOAD20b", lpu, ierr);
    r.W(7) = 2.0;
    return;
  }
  double e[kWindCoefWords];
  wind_mean_point(tprev, t, w, x, v, a, m, cr, T, f, e, lpu, st);
  if (st == 0) {
    LOAD20para("save", r.block(6), Wind_IdxGet(r.index(), element, point), e, lpu, st);
    wind_store_point(r, x, element, point, lpu, st);
  }
  if (st != 0) wind_field_fail("LOAD20b", lpu, ierr);
}

// The field steps around t in memory; false when the field has ended (the
// state becomes 3).
static bool wind_field_window(double t, double* w, int lpu, int& ierr) {
  WindRecord r = wind_record(w);
  if (t > r.W(5) + r.P(8)) {
    r.W(7) = 3.0;
    return false;
  }
  if (t > r.W(5) + r.P(6)) {
    const int nwn = 2 * r.nel();
    std::vector<float> one(3 * static_cast<std::size_t>(nwn)), two(one.size());
    LOAD20_RecRead(t, w, r.block(2), r.block(4), one.data(), two.data(), nwn,
                   wind_field_run().units.work, lpu, ierr);
  }
  return true;
}

// The wind node of the point while the field lasts, 0 once it has ended.
static int wind_field_node(double t, double* w, int element, int point, int lpu, int& ierr) {
  if (!wind_field_window(t, w, lpu, ierr)) return 0;
  return Wind_IdxGet(wind_record(w).index(), element, point);
}

void LOAD20_Fluct(double tprev, double t, double* w, const double* x, const double* v,
                  const double* a, double* m, int element, int point, const double* cr,
                  const double* T, double* f, int lpu, int& ierr) {
  int st = 0;
  const int node = wind_field_node(t, w, element, point, lpu, st);
  if (node == 0) return;
  WindRecord r = wind_record(w);
  double e[kWindCoefWords];
  if (st == 0) LOAD20para("read", r.block(6), node, e, lpu, st);
  if (st == 0 && e[3] != 1.0) {
    // A point that reached the field before its mean coefficients were
    // saved (the field starting with the analysis) is linearised about the
    // mean wind of now.
    const double h = x[2] - r.W(6);
    double u[3];
    LOAD20_MeanVec(t, w, h, r.block(2), T, u, lpu, st);
    if (st == 0) LOAD20_Coef(e, u, cr, T, lpu, st);
    if (st == 0) LOAD20para("save", r.block(6), node, e, lpu, st);
  }
  if (st == 0) LOAD20f("fluct", tprev, t, w, x, v, a, e, node, T, f, m, lpu, st);
  if (st != 0) ierr -= 1;
}

void LOAD20_Fluct2(double tprev, double t, double* w, const double* x, const double* v,
                   const double* a, double* m, int element, int point, const double* cr,
                   const double* T, double* f, int lpu, int& ierr) {
  int st = 0;
  const int node = wind_field_node(t, w, element, point, lpu, st);
  if (node == 0) return;
  if (st == 0) LOAD20_FluctQS("fluct", tprev, t, w, x, v, a, cr, node, T, f, m, lpu, st);
  if (st != 0) ierr -= 1;
}

void LOAD20_MeanVec(double t, const double* w, double h, const double* p, const double* T,
                    double* u, int, int&) {
  auto P = [&](int j) { return p[j - 1]; };
  std::fill_n(u, 3, 0.0);
  if (h <= 0.0) return;
  const double umean = P(1) * std::pow(h / 10.0, P(2));
  const double start = w[4];
  double ramp = 1.0;
  if (t < start) ramp = P(24) > 0.0 ? std::max(0.0, 1.0 - (start - t) / P(24)) : 0.0;
  // The field's x axis is the mean wind direction: column 1 of R.
  double g[3];
  for (int c = 0; c < 3; ++c) g[c] = ramp * umean * P(15 + c);
  wind_mul(T, g, u);
}

void LOAD20_Coef(double* e, const double* u, const double* cr, const double* T, int lpu,
                 int& ierr) {
  std::fill_n(e, kWindCoefWords, 0.0);
  auto E = v1(e);
  E(1) = cr[1];
  E(2) = cr[2];
  E(3) = wind_twist(T);
  E(4) = 1.0;
  const double theta =
      std::abs(u[1]) >= 1e-5 || std::abs(u[2]) >= 1e-5 ? std::atan2(u[2], u[1]) : 0.0;
  E(5) = theta * kWindFlowDegrees;
  int st = 0;
  LOA_2013(E(5), cr, &E(6), &E(10), lpu, st);
  if (st != 0) return wind_field_fail("LOAD20", lpu, ierr);
  const double c = std::cos(theta), s = std::sin(theta);
  // Rows (1, 0, 0), (0, c, s), (0, -s, c), stored by columns.
  const double rot[9] = {1.0, 0.0, 0.0, 0.0, c, -s, 0.0, s, c};
  std::copy_n(rot, 9, &E(27));
}

void LOAD20f(std::string_view mode, double tprev, double t, const double* w, const double* x,
             const double* v, const double* a, const double* e, int node, const double* T,
             double* f, double* m, int lpu, int& ierr) {
  std::fill_n(f, 3, 0.0);
  std::fill_n(m, 3, 0.0);
  const WindRecord r = wind_record(w);
  const double h = x[2] - r.W(6);
  if (h <= 0.0) return;
  auto E = [&](int j) { return e[j - 1]; };
  const double* flow = e + 26;
  double u[3], uf[3];
  int st = 0;
  LOAD20_MeanVec(t, w, h, r.block(2), T, u, lpu, st);
  wind_mul(flow, u, uf);
  const double speed = std::sqrt(uf[1] * uf[1] + uf[2] * uf[2]);
  if (speed < kWindLeastSpeed) return;
  const double q = 0.5 * r.P(4) * speed * std::abs(speed);
  const double B = E(1), D = E(2);
  const double cd = E(7), cl = E(8), cm = E(9);
  const double dcd = E(11), dcl = E(12), dcm = E(13);
  double drag = q * cd * B;
  double lift = q * cl * D;
  double moment = q * cm * D * D;
  if (mode == "fluct") {
    double g[3], ge[3], gf[3], s[3], se[3], sf[3];
    wind_fluctuation(r, t, node, h, E(4), g);
    wind_mul(T, g, ge);
    wind_mul(flow, ge, gf);
    wind_structure_velocity(r, tprev, t, v, a, s);
    wind_mul(T, s, se);
    wind_mul(flow, se, sf);
    const double uu = gf[1] / speed, ww = gf[2] / speed;
    const double su = sf[1] / speed, sw = sf[2] / speed;
    const double phi = wind_twist(T) - E(3);
    // A section without one of its reference sizes has no cross terms of it.
    const double cross_d = dcd - (B != 0.0 ? D / B : 0.0) * cl;
    const double cross_l = dcl + (D != 0.0 ? B / D : 0.0) * cd;
    drag += q * B * (2.0 * cd * uu + cross_d * ww) - q * B * (2.0 * cd * su + cross_d * sw) -
            q * dcd * phi * B;
    lift += q * D * (2.0 * cl * uu + cross_l * ww) - q * D * (2.0 * cl * su + cross_l * sw) -
            q * dcl * phi * D;
    moment += q * D * D * (2.0 * cm * uu + dcm * ww) - q * D * D * (2.0 * cm * su + dcm * sw) -
              q * dcm * phi * D * D;
  } else if (mode != "mean") {
    return wind_field_fail("LOAD20f", lpu, ierr);
  }
  // The drag along the flow back into element axes, the lift on the
  // element's z axis, then all into global axes.
  const double df[3] = {0.0, drag, 0.0};
  double fe[3];
  wind_mul_t(flow, df, fe);
  fe[2] += lift;
  const double me[3] = {moment, 0.0, 0.0};
  wind_mul_t(T, fe, f);
  wind_mul_t(T, me, m);
}

void LOAD20_FluctQS(std::string_view mode, double tprev, double t, const double* w,
                    const double* x, const double* v, const double* a, const double* cr,
                    int node, const double* T, double* f, double* m, int lpu, int& ierr) {
  std::fill_n(f, 3, 0.0);
  std::fill_n(m, 3, 0.0);
  if (mode != "mean" && mode != "fluct") return wind_field_fail("LOAD20f", lpu, ierr);
  const WindRecord r = wind_record(w);
  const double h = x[2] - r.W(6);
  if (h <= 0.0) return;
  double u[3];
  int st = 0;
  LOAD20_MeanVec(t, w, h, r.block(2), T, u, lpu, st);
  if (mode == "fluct") {
    // The flow relative to the moving section: wind plus fluctuation less
    // the structure's velocity, as in the linearised loads.
    double g[3], s[3], rel[3], re[3];
    wind_fluctuation(r, t, node, h, 1.0, g);
    wind_structure_velocity(r, tprev, t, v, a, s);
    for (int c = 0; c < 3; ++c) rel[c] = g[c] - s[c];
    wind_mul(T, rel, re);
    for (int c = 0; c < 3; ++c) u[c] += re[c];
  }
  double e[kWindCoefWords];
  LOAD20_Coef(e, u, cr, T, lpu, st);
  if (st != 0) return wind_field_fail("LOAD20f", lpu, ierr);
  const double v2 = u[1] * u[1] + u[2] * u[2];
  if (std::sqrt(v2) < kWindLeastSpeed) return;
  const double qv = 0.5 * r.P(4) * v2;
  const double B = e[0], D = e[1];
  const double fe[3] = {0.0, e[6] * qv * B, e[7] * qv * D};
  const double me[3] = {e[8] * qv * D * D, 0.0, 0.0};
  wind_mul_t(T, fe, f);
  wind_mul_t(T, me, m);
}

void LOAD20para(std::string_view mode, double* table, int node, double* e, int lpu, int& ierr) {
  double* row = table + static_cast<std::ptrdiff_t>(kWindCoefWords) * (node - 1);
  if (mode == "save") {
    std::copy_n(e, kWindCoefWords, row);
  } else if (mode == "read") {
    std::copy_n(row, kWindCoefWords, e);
  } else {
    wind_field_fail("LOAD20para", lpu, ierr);
  }
}

void COEFPRI(double t, const double* table, const std::int32_t* index, int nel, int unit) {
  if (unit <= 0) return;
  unit_write_line(unit, Edit("Extracted load coeff. at t=").f(t, 10, 3).a(" (Internal numbering)").str());
  unit_write_line(unit, "IEL IEND     deg      Cd      Cl      Cm     dCd     dCl     dCm");
  for (int e = 1; e <= nel; ++e) {
    for (int p = 1; p <= 2; ++p) {
      const double* E = table + static_cast<std::ptrdiff_t>(kWindCoefWords) *
                                    (Wind_IdxGet(index, e, p) - 1);
      // Ends that never had wind keep an empty record.
      if (E[3] != 1.0) continue;
      Edit line;
      line.i(e, 3).i(p, 5).f(E[4], 8, 2);
      for (int j = 6; j <= 8; ++j) line.f(E[j], 8, 3);
      for (int j = 10; j <= 12; ++j) line.f(E[j] * kWindSlopePerDegree, 8, 3);
      unit_write_line(unit, line.str());
    }
  }
}

int Wind_IdxGet(const std::int32_t* index, int i, int j) { return index[index[i - 1] + j - 2]; }

void Wind_Copy6(const double* from, double* to) { std::copy_n(from, 6, to); }

double Wind_LinInt(double x, double x1, double y1, double x2, double y2) {
  return y1 + (x - x1) * (y2 - y1) / (x2 - x1);
}

double Wind_TabInt(double x, const double* pairs, int n) {
  auto X = [&](int i) { return pairs[2 * (i - 1)]; };
  auto Y = [&](int i) { return pairs[2 * (i - 1) + 1]; };
  if (n <= 0) return 1.0;
  if (n == 1) return x >= X(1) ? Y(1) : 0.0;
  // Before the table's first abscissa its first factor holds.
  if (x <= X(1)) return Y(1);
  if (x > X(n)) return Wind_LinInt(x, X(n - 1), Y(n - 1), X(n), Y(n));
  int i = 2;
  while (i < n && x > X(i)) ++i;
  return Wind_LinInt(x, X(i - 1), Y(i - 1), X(i), Y(i));
}

void Wind_EndMom(int element, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                 const double* q, const double* tcoord, double* rnod) {
  const int n1 = mnpc[mpmnpc[element - 1] - 1];
  const int n2 = mnpc[mpmnpc[element - 1]];
  const double* x1 = tcoord + 3 * static_cast<std::ptrdiff_t>(n1 - 1);
  const double* x2 = tcoord + 3 * static_cast<std::ptrdiff_t>(n2 - 1);
  const double L = std::sqrt((x2[0] - x1[0]) * (x2[0] - x1[0]) + (x2[1] - x1[1]) * (x2[1] - x1[1]) +
                             (x2[2] - x1[2]) * (x2[2] - x1[2]));
  double* r1 = rnod + 6 * static_cast<std::ptrdiff_t>(n1 - 1);
  double* r2 = rnod + 6 * static_cast<std::ptrdiff_t>(n2 - 1);
  for (int c = 0; c < 3; ++c) {
    const double q1 = q[c], q2 = q[3 + c];
    r1[3 + c] += L * (q1 / 2.0 + (q2 - q1) / 6.0);
    r2[3 + c] += L * (q1 / 2.0 + (q2 - q1) / 3.0);
  }
}

void Wind_LoadInc(double* rnod, double* prev, int n) {
  for (std::ptrdiff_t i = 0; i < 6 * static_cast<std::ptrdiff_t>(n); ++i) {
    const double now = rnod[i];
    rnod[i] = now - prev[i];
    prev[i] = now;
  }
}

}  // namespace zanto
