/*
 * Evaluates the load-deformation relation of one spring component and samples it into a short
 * record of points. Everything is read from column 1 of the capacity table, so the shares of the
 * brace must be combined first. The MSL curve and the curve of the later codes share one builder,
 * which differs only in how a curve cut off before its peak ends, in the last tension point and in
 * the scaling of deformations. The older API rule uses fixed points and needs just Q, Qf and du.
 */
#include "joints/capacity/joint_curves.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/views.h"
#include "joints/capacity/joint_deformation_parameters.h"
#include "joints/capacity/joint_formula_messages.h"

namespace zanto {

namespace {

// The component of a name; 0 after the message for another name (ierr -1).
int curve_known_component(std::string_view name, int lpu, int& ierr) {
  const int comp = jnt_dof_component(name);
  if (comp == 0) {
    // ierr is written on failure alone, so an error code set earlier by the caller survives a good
    // call.
    jnt_print_not_a_dof(lpu, "jntMSLPdelta");
    ierr = -1;
  }
  return comp;
}

// The block values of a component.
struct CurveBlock {
  double q, a, b, qf, k0, du;
};

// The blocks follow each other in steps of six words, so component 3 starts at word 12 of column
// 1. comp must be 1 to 4; callers turn away 0 first.
CurveBlock curve_block(int comp, const double* table) {
  const double* r = table + 6 * (comp - 1);
  return {r[0], r[1], r[2], r[3], r[4], r[5]};
}

// The deformation divisor X of the relation.
double curve_x(int comp, const CurveBlock& k, double D, double fy) {
  return comp <= 2 ? k.qf * fy * D : k.qf * fy;
}

// At delta = 0 the exponential is 1, m is -1 and the load is 0. The peak Q Qf comes where m passes
// 0; beyond it m tends to a, so the load falls toward Q Qf (1 - A).
double curve_p(int comp, const CurveBlock& k, double delta, double D, double fy) {
  const double a = std::sqrt(k.a);
  const double e = std::exp(-k.b * delta / curve_x(comp, k, D, fy));
  const double m = a - (a + 1.0) * e;
  return k.q * k.qf * (1.0 - m * m);
}

// Inverts curve_p with the root m = -r, which is the branch before the peak. p may not exceed Q
// Qf, or the square root has a negative argument. With A = 0 the peak load itself gives log(0), an
// infinite deformation.
double curve_delta(int comp, const CurveBlock& k, double p, double D, double fy) {
  const double a = std::sqrt(k.a);
  const double r = std::sqrt(1.0 - p / (k.q * k.qf));
  return -curve_x(comp, k, D, fy) * std::log((a + r) / (a + 1.0)) / k.b;
}

// The curve points under construction (more than the record holds are
// collected, so that an overlong curve is refused, not cut).
struct CurvePoints {
  std::vector<double> v;
  void add(double delta, double ratio) {
    v.push_back(delta);
    v.push_back(ratio);
  }
  int n() const { return static_cast<int>(v.size() / 2); }
};

// The MSL-form curve of jntMSLcurv (family false) and Jnt_Mk_Curv (family
// true); first_crack ends a curve whose end deformation comes before the
// peak at the peak load.
void curve_build(std::string_view routine, bool family, bool first_crack, std::string_view name,
                 double D, double fy, const double* table, double* curve, double fdef, int lpu,
                 int& ierr) {
  const int comp = curve_known_component(name, lpu, ierr);
  if (comp == 0) return;
  const CurveBlock k = curve_block(comp, table);
  auto P = [&](double delta) { return curve_p(comp, k, delta, D, fy); };
  double qp = k.q * k.qf;
  double dp = curve_delta(comp, k, qp, D, fy);
  // The first point lies at 60 % of the peak load. With A = 0, for example, r = sqrt(0.4) = 0.632
  // and d1 = 0.458 X / B.
  double p1 = sp(0.6) * qp;
  double d1 = curve_delta(comp, k, p1, D, fy);
  const double du = k.du;
  double pu = P(du);
  // The end comes before the peak, which is also the case for A = 0, where dp is infinite. Moving
  // dp to du keeps the spacing below finite.
  if (du < dp) {
    if (first_crack) {
      dp = du;
      pu = qp;
      // Keeps the first point clear of the end point, which would otherwise coincide with it or
      // precede it. p1 is taken again from the relation so that load and deformation still match.
      if (d1 > sp(0.9) * du) {
        d1 = sp(0.9) * du;
        p1 = P(d1);
      }
    } else {
      dp = du;
      qp = pu;
    }
  }
  CurvePoints pts;
  pts.add(d1, 1.0);
  const double r = du - d1;
  auto add_at = [&](double delta) { pts.add(delta, P(delta) / p1); };
  // Early peak: one point halfway, the peak, then six points toward the end. With d1 = 10, dp = 20
  // and du = 110 these are 15, 20 and 31.25 to 87.5 in steps of 11.25. With the first point, the
  // end and the two tail points this makes exactly 12.
  if (d1 + sp(0.15) * r > dp) {
    add_at((dp + d1) / 2.0);
    pts.add(dp, qp / p1);
    for (int j = 1; j <= 6; ++j) add_at(dp + j * (du - dp) / 8.0);
  } else if (dp < d1 + sp(0.67) * r) {
    // Toward the peak in fifths, then toward the end in quarters; at least
    // one point. The count is bounded so that a degenerate curve is refused
    // as too long instead of stepping without end.
    double x = d1, step = (dp - d1) / 5.0;
    auto next = [&]() {
      // The margin of 0.1 % lets the fifth step land on the peak despite rounding. With d1 = 10,
      // dp = 60 and du = 110 the points are 20 to 60 by tens, then 72.5, 85 and 97.5; the end is
      // added after the loop.
      if (x + step > sp(1.001) * dp) step = (du - dp) / 4.0;
      return x + step;
    };
    double nx = next();
    do {
      x = nx;
      add_at(x);
      nx = next();
    } while (nx < sp(0.999) * du && pts.n() <= kJntCurvePoints);
  } else if ((qp - pu) / qp <= sp(0.01)) {
    // Late peak with a drop of at most 1 %, which includes every curve cut off at du: eight even
    // points suffice and the peak gets no point of its own.
    for (int j = 1; j <= 8; ++j) add_at(d1 + j * r / 9.0);
  } else {
    // Late peak with a visible drop: the rise is divided in eighths and the peak is stored
    // exactly, so that its load is not lost between two points.
    for (int j = 1; j <= 7; ++j) add_at(d1 + j * (dp - d1) / 8.0);
    pts.add(dp, qp / p1);
  }
  pts.add(du, pu / p1);
  // Tension loses its load after du, falling to a third of the peak at 5 du. The other components
  // hold the end load out to a fixed last deformation.
  if (comp == 2) {
    pts.add(5.0 * du, sp(0.33) * qp / p1);
    pts.add(15.0 * du, family ? sp(0.01) * qp / p1 : 0.0);
  } else {
    pts.add(2.0 * du, pu / p1);
    pts.add(comp == 1 ? sp(0.5) * D : sp(1.57), pu / p1);
  }
  const int n = pts.n();
  if (n > kJntCurvePoints) {
    write_line(lpu, "");
    write_line(lpu, "  *** ERROR IN " + std::string(routine) + " ***");
    write_line(lpu, "      Programming error in the generation of joint curves");
    write_line(lpu, "      Number of curve points exceed maximum no. of points");
    write_line(lpu, "      LEAVING " + std::string(routine));
    ierr = -1;
    return;
  }
  // The record is written only after the count check. Its stiffness is the secant to the first
  // point, whose ratio is 1 by the choice of scale.
  curve[0] = p1 / d1;
  curve[1] = p1;
  curve[2] = n;
  std::copy(pts.v.begin(), pts.v.end(), curve + 3);
  if (family) jntCrvScale(curve + 3, n, name, fdef);
}

}  // namespace

double jntCrvQ(std::string_view name, const double* table) {
  const int comp = jnt_dof_component(name);
  if (comp == 0) return 0.0;
  const CurveBlock k = curve_block(comp, table);
  return k.q * k.qf;
}

double jntCrvDu(std::string_view name, const double* table) {
  const int comp = jnt_dof_component(name);
  return comp == 0 ? 0.0 : curve_block(comp, table).du;
}

double jntMSLPdelta(std::string_view name, double delta, double D, double fy, const double* table,
                    int lpu, int& ierr) {
  const int comp = curve_known_component(name, lpu, ierr);
  return comp == 0 ? 0.0 : curve_p(comp, curve_block(comp, table), delta, D, fy);
}

double jntMSLdeltaP(std::string_view name, double p, double D, double fy, const double* table,
                    int lpu, int& ierr) {
  const int comp = curve_known_component(name, lpu, ierr);
  return comp == 0 ? 0.0 : curve_delta(comp, curve_block(comp, table), p, D, fy);
}

void jntAPIcurv(std::string_view name, double D, double, double, const double* table,
                double* curve, double, int, int&) {
  const int comp = jnt_dof_component(name);
  const double q = jntCrvQ(name, table);
  const double du = jntCrvDu(name, table);
  // The scale is 0.75 Q Qf, so the ratio 4/3 is the full capacity and 0.44 is 0.33 of it. With D =
  // 1000 the first two points lie at 1 and 10.
  const double top = 4.0 / 3.0;
  CurvePoints pts;
  pts.add(sp(0.001) * D, 1.0);
  pts.add(sp(0.01) * D, top);
  pts.add(du, top);
  if (comp == 2) {
    pts.add(5.0 * du, sp(0.44));
    pts.add(15.0 * du, 0.0);
  } else if (comp != 0) {
    pts.add(2.0 * du, top);
    pts.add(comp == 1 ? sp(0.5) * D : sp(1.57), top);
  }
  curve[0] = sp(0.75) * q / (sp(0.001) * D);
  curve[1] = sp(0.75) * q;
  curve[2] = pts.n();
  std::copy(pts.v.begin(), pts.v.end(), curve + 3);
}

void jntMSLcurv(std::string_view name, double D, double fy, double, const double* table,
                double* curve, double, std::string_view level, int lpu, int& ierr) {
  // Only the first four characters of the level count, and the comparison is case-sensitive.
  curve_build("jntMSLcurv", false, level.substr(0, 4) == "fcra", name, D, fy, table, curve, 1.0,
              lpu, ierr);
}

void Jnt_Mk_Curv(std::string_view name, double D, double fy, double, const double* table,
                 double* curve, double, double fdef, int lpu, int& ierr) {
  curve_build("Jnt_Mk_Curv", true, true, name, D, fy, table, curve, fdef, lpu, ierr);
}

void jntCrvScale(double* points, int n, std::string_view name, double fdef) {
  double f = fdef < 1e-6 ? 1.0 : fdef;
  f = std::clamp(f, sp(0.8), sp(2.0));
  // Point 1 stays, so the stored initial stiffness remains that of the first segment; point 12
  // stays as the fixed far end.
  for (int k = 2; k <= std::min(n, 11); ++k) points[2 * (k - 1)] *= f;
  // Point 11 can pass the fixed last point: du = 0.2 D and f = 2 move it from 0.4 D to 0.8 D,
  // beyond 0.5 D, so it becomes 0.49 D. Tension cannot get there, as 5 du times 2 is still below
  // 15 du.
  if (jnt_dof_component(name) != 2 && n >= 12 && !(points[20] < points[22]))
    points[20] = sp(0.98) * points[22];
}

}  // namespace zanto
