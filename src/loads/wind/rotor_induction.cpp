// Rotor induction with dynamic inflow: per blade element a quasi-static
// induced velocity from the element's lift (with tip loss and the high
// induction correction), a two-stage first-order filter and a skewed-wake
// factor from the element's downwind position.
#include "loads/wind/rotor_induction.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/message_store.h"
#include "base/views.h"
#include "loads/wind/wind_field.h"
#include "model/geometric_measures.h"
#include "model/member_axes.h"
#include "numerics/dense_inversion.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

// The constants of the induction model as it uses them.
constexpr double kInductionRightAngle = 1.570795;
constexpr double kInductionDegPerRad = 180.0 / 3.14159;
constexpr double kInductionRadPerDeg = 0.017453292519943295;
constexpr double kInductionPi = 3.141592653589793;

// out := T v (itrans 1) or T^T v (itrans 2), T 3 x 3 column-major (rows
// the local axes).
void induction_turn(const double* t, const double* v, double* out, int itrans) {
  double work[3];
  for (int i = 0; i < 3; ++i) out[i] = v[i];
  std::int32_t st = 0;
  VECTRA(t, out, work, 3, 3, 1, itrans, 0, st);
}
double induction_dot(const double* a, const double* b) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}
// Angle between a and b in radians (the vector-angle service).
double induction_angle(const double* a, const double* b) {
  int nerr = 0;
  return VECANG(a, b, nerr);
}

void induction_store(int lpu, std::string_view text) { MSGSTO(lpu, -1, text, "Store"); }

std::string induction_value(std::string_view label, double v) {
  return Edit(label).e(v, 14, 6).str();
}

}  // namespace

void MatPri_MN(std::string_view title, const double* a, int m, int n, int unit) {
  if (n >= 24) {
    unit_write_line(unit, " *** M & N are too big. Max=24 ***** ");
    unit_write_line(unit, Edit("     M    =   ").i(m, 6).str());
    unit_write_line(unit, Edit("     N    =   ").i(n, 6).str());
    return;
  }
  unit_write_line(unit, title);
  Edit head;
  head.x(5);
  for (int j = 1; j <= n; ++j) head.i(j, 12);
  unit_write_line(unit, head.str());
  for (int i = 1; i <= m; ++i) {
    Edit row;
    row.i(i, 5);
    for (int j = 1; j <= n; ++j) row.e(a[static_cast<std::ptrdiff_t>(j - 1) * m + i - 1], 12, 4);
    unit_write_line(unit, row.str());
  }
}

void LOA_2301(const double* a, double cone, const double* v, double r, double* neg_a, double* frame,
              double& xg, int lpu, int& ierr) {
  for (int i = 0; i < 3; ++i) neg_a[i] = -a[i];
  const double gamma = induction_angle(v, neg_a);
  xg = std::fabs(r * std::cos(cone * 3.14159 / 180.0) * std::cos(kInductionRightAngle - gamma));
  // The beam axes of a member from the origin along the wind, without a
  // reference vector: only the first axis is used.
  const double xe[6] = {0.0, 0.0, 0.0, v[0], v[1], v[2]};
  const std::int32_t no_reference = 0;
  double t12[12];
  int st = 0;
  BTRAN1(1, &no_reference, nullptr, xe, t12, lpu, st);
  if (st != 0) {
    induction_store(lpu, "*** ERROR IN LOA_2301 ***");
    ierr = -1;
    return;
  }
  std::copy(t12, t12 + 9, frame);
}

void Rotor_MeanInd(const std::int32_t* refs, int nblade, const double* tblade,
                   const std::int32_t* mptblade, double* mean) {
  mean[0] = mean[1] = mean[2] = 0.0;
  if (nblade < 1) return;
  for (int b = 1; b <= nblade; ++b) {
    const int k = v1(refs)(b);
    if (k < 1) continue;  // a blade without a reference element adds nothing
    const double* rec = tblade + (v1(mptblade)(k) - 1);
    for (int i = 0; i < 3; ++i) mean[i] += rec[5 + i];
  }
  for (int i = 0; i < 3; ++i) mean[i] /= nblade;
}

void LOA_2303(const double* a, const double* neg_a, const double* mean, const double* v,
              double& skew, int lpu, int& ierr) {
  const double s = induction_dot(mean, a);
  const double p[3] = {v[0] + s * a[0], v[1] + s * a[1], v[2] + s * a[2]};
  skew = induction_angle(p, neg_a) * kInductionDegPerRad;
  if (std::fabs(skew) > 90.0) {
    induction_store(lpu, "*** ERROR IN LOA_2303   ***");
    induction_store(lpu, "*** Referance axle points dwnwind");
    induction_store(lpu, Edit("*** Skew_angle :").f(skew, 12, 4).str());
    ierr = -1;
  }
}

void LOA_2305(const double* a, double, const double*, const double* hub, double,
              const double* neg_a, const double* q, const double*, const double* frame,
              const double* t, const double* induced, const double*, const double* rel_local,
              const double* free_wind, double& dx, double& flow, double& skew_local, double* n,
              double& gamma, int lpu, int& ierr) {
  double tl[3];
  induction_turn(t, neg_a, tl, 1);
  tl[0] = 0.0;
  const double u[3] = {0.0, rel_local[1], rel_local[2]};
  flow = (kInductionRightAngle - induction_angle(u, tl)) * kInductionDegPerRad;

  const double s = induction_dot(induced, a);
  const double p[3] = {free_wind[0] + s * a[0], free_wind[1] + s * a[1], free_wind[2] + s * a[2]};
  skew_local = induction_angle(p, neg_a) * kInductionDegPerRad;
  if (std::fabs(skew_local) > 90.0) {
    unit_write_line(kUnitTerminalOut, Edit(" Skew_Ang > 90: ").f(skew_local, 12, 4).str());
    unit_write_line(
        kUnitTerminalOut,
        Edit(" ReversN      : ").f(neg_a[0], 12, 4).f(neg_a[1], 12, 4).f(neg_a[2], 12, 4).str());
    unit_write_line(kUnitTerminalOut,
                    Edit(" WRes         : ").f(p[0], 12, 4).f(p[1], 12, 4).f(p[2], 12, 4).str());
    if (p[0] > 10.0) {
      induction_store(lpu, "*** ERROR IN LOA_2305   ***");
      induction_store(lpu, "*** Referance axle points dwnwind");
      induction_store(lpu, Edit("*** Skew_angle :").f(skew_local, 12, 4).str());
      ierr = -1;
      return;
    }
  }
  const double d[3] = {q[0] - hub[0], q[1] - hub[1], q[2] - hub[2]};
  dx = frame[0] * d[0] + frame[3] * d[1] + frame[6] * d[2];
  induction_turn(t, a, n, 1);
  const double ey[3] = {0.0, 1.0, 0.0};
  gamma = (kInductionRightAngle - induction_angle(n, ey)) * kInductionDegPerRad;
}

void LOA_2311(double* w, double rotor_r, double r, double flow, double lift, double drag,
              double rho, double cone, const double* u, double gamma, const double* n, double dt,
              double u0, int nblade, double skew, double dx, double xm, int lpu, int& ierr) {
  auto W = [w](int i, int j) -> double& { return w[(j - 1) * 3 + (i - 1)]; };
  const double phi = flow * kInductionRadPerDeg;
  const double cone_r = cone * kInductionRadPerDeg;
  const double chi = skew * kInductionRadPerDeg;
  const double gam = gamma * kInductionRadPerDeg;
  if (xm < 1e-10) dx = xm = 1.0;

  W(1, 1) = W(1, 2) = 0.0;
  const double d = n[1] * W(2, 1) + n[2] * W(3, 1);
  const double vp[3] = {u[0], u[1] + n[1] * d, u[2] + n[2] * d};
  const double absvp = std::sqrt(induction_dot(vp, vp));
  if (absvp < 1e-10) return;
  double a = (u0 - absvp) / (u0 + 1e-6);
  double fg = a <= 0.333 ? 1.0 : std::clamp((5.0 - 3.0 * a) * 0.25, 0.0, 1.0);
  const double B = nblade;
  double fprandtl = 1.0;
  if (std::sin(phi) >= sp(0.01)) {
    fprandtl =
        0.6366197723675814 * std::acos(std::exp(-(B / 2.0) * (rotor_r - r) / (r * std::sin(phi))));
  }
  const double vpp[3] = {u[0], u[1] + fg * d * n[1], u[2] + fg * d * n[2]};
  const double denom = 4.0 * kInductionPi * rho * r * std::cos(cone_r) *
                       std::sqrt(induction_dot(vpp, vpp)) * fprandtl;
  const double wt = -B * lift * std::sin(phi) / denom;
  const double wn = -B * lift * std::cos(phi) / denom;
  W(2, 3) = wt * std::cos(gam) - wn * std::sin(gam);
  W(3, 3) = wn * std::cos(gam) + wt * std::sin(gam);

  a = std::min(std::fabs(a), 0.5);
  const double tau1 = sp(1.1) * rotor_r / ((1.0 - 1.3 * a) * u0);
  const double tau2 = (sp(0.39) - sp(0.26) * (r / rotor_r) * (r / rotor_r)) * tau1;
  const double wake = 1.0 + (dx / xm) * std::tan(chi / 2.0) * (r / rotor_r);
  double trace[2][5] = {};
  for (int i = 2; i <= 3; ++i) {
    double h = W(i, 3);
    // A step of no length moves no filter; the change of the quasi-static
    // value is kept for the next step (the rate would be a division by zero).
    if (dt > 0.0) {
      const double rate = (W(i, 3) - W(i, 4)) / dt;
      W(i, 4) = W(i, 3);
      h = W(i, 3) + sp(0.6) * tau1 * rate;
      W(i, 5) = W(i, 6) = h + (W(i, 6) - h) * std::exp(-dt / tau1);
      W(i, 2) = W(i, 5) + (W(i, 2) - W(i, 5)) * std::exp(-dt / tau2);
    }
    W(i, 1) = W(i, 2) * wake;
    trace[i - 2][0] = h;
  }

  const double size = std::hypot(W(2, 1), W(3, 1));
  // A tip element (r = R) has no tip-loss factor and an infinite induction;
  // a value that is not finite is refused as a too large one.
  if (std::isfinite(size) && !(size > 2.0 * u0 && size > 0.1)) return;
  ierr = -1;
  induction_store(lpu, "*** ERROR IN LOA_2311 ***, try to move last elemen further away from tip");
  unit_write_line(lpu, "======== Input Parameters=======");
  const std::pair<const char*, double> inputs[] = {
      {" rRotor      : ", r},    {" R           : ", rotor_r}, {" Flow_Ang    : ", flow},
      {" ForceL      : ", lift}, {" ForceD      : ", drag},    {" RhoAir      : ", rho},
      {" ThetaCon    : ", cone}, {" GlobWind(1) : ", u[0]},    {" GlobWind(2) : ", u[1]},
      {" GlobWind(3) : ", u[2]}, {" Gamma       : ", gamma},   {" rNorm   (1) : ", n[0]},
      {" rNorm   (2) : ", n[1]}, {" rNorm   (3) : ", n[2]},    {" dTime       : ", dt},
      {" Umean       : ", u0},   {" Nblades     : ", B},       {" Skew_Angle  : ", skew},
      {" X_Point     : ", dx},   {" X_Peak      : ", xm}};
  for (const auto& [label, value] : inputs) unit_write_line(lpu, induction_value(label, value));
  MatPri_MN(" W                   .", w, 3, 6, lpu);
  const std::pair<const char*, double> mids[] = {
      {" vprimey     : ", vp[1]},    {" vprimez     : ", vp[2]},   {" absvprime   : ", absvp},
      {" fprandtl    : ", fprandtl}, {" denom       : ", denom},   {" wt_qs       : ", wt},
      {" wn_qs       : ", wn},       {" w(2,3)      : ", W(2, 3)}, {" w(3,3)      : ", W(3, 3)}};
  for (const auto& [label, value] : mids) unit_write_line(lpu, induction_value(label, value));
  for (int i = 2; i <= 3; ++i) {
    unit_write_line(lpu, i == 2 ? " Y-Component calc:" : " Z-Component calc:");
    const std::pair<const char*, double> comps[] = {
        {" axfac       : ", a},
        {" tau1        : ", tau1},
        {" tau2        : ", tau2},
        {" wtilde      : ", trace[i - 2][0]},
        {i == 2 ? " w(2,4)      : " : " w(3,4)      : ", W(i, 4)},
        {i == 2 ? " w(2,5)      : " : " w(3,5)      : ", W(i, 5)},
        {i == 2 ? " w(2,6)      : " : " w(3,6)      : ", W(i, 6)}};
    for (const auto& [label, value] : comps) unit_write_line(lpu, induction_value(label, value));
  }
}

void LOA_2300(double time, const double* f, double dt, const double* w, const double* trot,
              const std::int32_t* mblade, const std::int32_t* mpmblade, int nblade, double* tblade,
              const std::int32_t* mptblade, int nbladelm, const double* a, double cone, double rho,
              const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* tcoord,
              double& dxwakmax, int hub, const std::int32_t* refs, int lpu, int& ierr) {
  if (nint(w[0]) != 21 || nbladelm < 1) return;
  auto fail = [&]() {
    induction_store(lpu, "*** ERROR IN LOA_2300 ***");
    ierr = -1;
  };
  const double* xh = tcoord + 3 * static_cast<std::ptrdiff_t>(hub - 1);
  double v[3] = {0.0, 0.0, 0.0};
  int st = 0;
  LOA_2110(time, xh, w, "MEAN  ", v, 0.0, lpu, st);
  if (st != 0) return fail();
  for (int i = 0; i < 3; ++i) v[i] *= f[i];
  // Without wind at the hub there is no wind direction and nothing induced:
  // no element changes.
  if (v[0] == 0.0 && v[1] == 0.0 && v[2] == 0.0) return;

  auto rec = [&](int k) { return tblade + (v1(mptblade)(k) - 1); };
  const double rotor_r = rec(1)[0];
  double neg_a[3], frame[9], xg = 0.0;
  LOA_2301(a, cone, v, rotor_r, neg_a, frame, xg, lpu, st);
  if (st != 0) return fail();
  double mean[3];
  Rotor_MeanInd(refs, nblade, tblade, mptblade, mean);
  double skew = 0.0;
  LOA_2303(a, neg_a, mean, v, skew, lpu, st);
  if (st != 0) return fail();
  const double xm = 0.25 * xg + 0.75 * dxwakmax;
  const double u0 = std::hypot(v[0], v[1]);

  for (int k = 1; k <= nbladelm; ++k) {
    double* b = rec(k);
    auto word = [b](int i) { return b + (i - 1); };
    const int e = v1(mblade)(v1(mpmblade)(k) + 1);
    const int first = v1(mpmnpc)(e);
    const double* x1 = tcoord + 3 * static_cast<std::ptrdiff_t>(v1(mnpc)(first) - 1);
    const double* x2 = tcoord + 3 * static_cast<std::ptrdiff_t>(v1(mnpc)(first + 1) - 1);
    const double q[3] = {0.5 * (x1[0] + x2[0]), 0.5 * (x1[1] + x2[1]), 0.5 * (x1[2] + x2[2])};
    const double* t = trot + 9 * static_cast<std::ptrdiff_t>(e - 1);
    double dx = 0.0, flow = 0.0, skew_local = 0.0, n[3], gamma = 0.0;
    LOA_2305(a, cone, v, xh, rotor_r, neg_a, q, word(16), frame, t, word(6), word(19), word(13),
             word(47), dx, flow, skew_local, n, gamma, lpu, st);
    if (st != 0) return fail();
    dxwakmax = std::max(dxwakmax, dx);
    dx = std::clamp(dx, -xm, xm);
    double u[3];
    induction_turn(t, word(47), u, 1);
    if (u0 < 0.001) return;
    LOA_2311(word(22), b[0], b[1], flow, b[10], b[9], rho, cone, u, gamma, n, dt, u0, nblade, skew,
             dx, xm, lpu, st);
    if (st != 0) {
      fail();
      induction_store(lpu, Edit(" Blade Elem No : ").i(k, 6).str());
      return;
    }
    induction_turn(t, word(22), word(6), 2);
    *word(40) = flow;
    *word(41) = dx;
    *word(64) = skew;
  }
}

}  // namespace zanto
