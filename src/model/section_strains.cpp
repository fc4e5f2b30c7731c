#include "model/section_strains.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "base/message_store.h"
#include "base/views.h"
#include "model/section_properties.h"
#include "numerics/number_utilities.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr int kSectionStrainsTube = 1;
constexpr int kISection = 2;
constexpr int kBox = 3;
// An end-2 value at or below this counts as absent.
constexpr double kAbsent = 1e-6;
// Property records: the section record, and the two end records GEO2CR adds
// for a cone member.
constexpr int kPropertyWords = 3 * kStrainSectionWords;

using Record = std::array<double, kStrainSectionWords>;
using Properties = std::array<double, kPropertyWords>;

// The value of a tapered pair at the point: end 1, end 2 or their mean; an
// absent end-2 value is the end-1 value.
double at_point(double end1, double end2, int option) {
  if (end2 <= kAbsent) return end1;
  if (option == 2) return end2;
  if (option == 3) return (end1 + end2) / 2.0;
  return end1;
}

// Length factor of the closed form about one axis at one end: 9 for a small
// end moment, else |1 / (ratio + 1)| between 0.5 and 9; a ratio of -1 (end
// moments that cancel the opposite way) gives the upper limit.
double closed_form_factor(double m, double mo, double mp) {
  constexpr double kLongest = 9.0;
  if (!(std::abs(m / mp) >= sp(0.01))) return kLongest;
  const double d = mo / m + 1.0;
  if (std::abs(d) < 1e-12) return kLongest;
  return std::clamp(std::abs(1.0 / d), 0.5, kLongest);
}

// Curvature of a hinge of length lp with the plastic rotation rot: 0 below
// twice the yield strain, else moved towards zero by it.
double closed_form_curvature(double rot, double lp, double epsy) {
  const double s = rot / lp;
  if (std::abs(s) < 2.0 * epsy) return 0.0;
  return s > 0.0 ? s - 2.0 * epsy : s + 2.0 * epsy;
}

// I-sections and boxes: the strains of one end. m1, m2: the end's moments
// about the first and second axis; o1, o2: those of the other end; r1, r2:
// the plastic rotations; ax: the axial plastic displacement with its sign.
void closed_form_end(double m1, double o1, double m2, double o2, double r1, double r2, double ax,
                     double ell, const Record& rec, const Properties& prop, double sigy,
                     double epsy, bool first, double* out) {
  const double l1 = closed_form_factor(m1, o1, prop[4] * sigy);
  const double l2 = closed_form_factor(m2, o2, prop[5] * sigy);
  const double lp1 = std::max(l1 * ell / 9.0, 0.5 * rec[0]);
  const double lp2 = std::max(l2 * ell / 9.0, 0.5 * rec[4]);
  const double s1 = closed_form_curvature(r1, lp1, epsy);
  const double s2 = closed_form_curvature(r2, lp2, epsy);
  double axial = ax / lp1;
  if (std::abs(ax / lp2) > std::abs(axial)) axial = ax / lp2;
  out[0] = axial;
  out[1] = first ? s2 : -s2;
  out[2] = first ? -s1 : s1;
}

// The governing moment pair (m, mo) of an end and whether it is about the
// first axis: the largest of the four end moments, taken at this end. When
// neither pair governs (for example all four moments 0) the pair is (0, 0).
struct MomentPair {
  double m = 0.0, mo = 0.0;
  bool first_axis = true;
};
MomentPair first_end_pair(double f5, double f6, double f11, double f12) {
  const double a5 = std::abs(f5), a6 = std::abs(f6), a11 = std::abs(f11), a12 = std::abs(f12);
  if (a12 <= a5 && a6 < a5 && a11 < a5) return {f5, f11, true};
  if (a12 <= a6 && a5 <= a6 && a11 <= a6) return {f6, f12, false};
  return {};
}
MomentPair second_end_pair(double f5, double f6, double f11, double f12) {
  const double a5 = std::abs(f5), a6 = std::abs(f6), a11 = std::abs(f11), a12 = std::abs(f12);
  if (a12 <= a11 && a5 <= a11 && a6 < a11) return {f11, f5, true};
  if (a11 <= a12 && a5 <= a12 && a6 < a12) return {f12, f6, false};
  return {};
}

// The property records of the last section records evaluated on this
// thread, for the evaluations of the same record that follow (the strain
// update evaluates each beam part's record four times, and the parts of a
// member share it). A record is taken again only when it is the same bit
// for bit: the evaluation is a function of its words and type alone, so
// what it would give is what it gave. Failed evaluations are never kept,
// so that a failure reports each time.
struct PropertyMemo {
  bool valid = false;
  int type = 0;
  Record in{};
  Properties out{};
};
constexpr std::size_t kPropertyMemos = 2;
thread_local std::array<PropertyMemo, kPropertyMemos> property_memos;
thread_local std::size_t property_memo_next = 0;

// GEO2CR of the section record r into p (zeroed first) through the memo.
void section_properties_of(const Record& r, Properties& p, int type, int lpu, int& ierr) {
  const bool keep = type == kSectionStrainsTube || type == kISection || type == kBox;
  if (keep) {
    for (const PropertyMemo& m : property_memos) {
      if (m.valid && m.type == type &&
          std::memcmp(m.in.data(), r.data(), sizeof(double) * r.size()) == 0) {
        p = m.out;
        return;
      }
    }
  }
  p = Properties{};
  int st = 0;
  GEO2CR(r.data(), p.data(), type, lpu, st);
  ierr += st;
  if (!keep || st != 0) return;
  PropertyMemo& m = property_memos[property_memo_next];
  property_memo_next = (property_memo_next + 1) % kPropertyMemos;
  m.valid = true;
  m.type = type;
  m.in = r;
  m.out = p;
}

}  // namespace

void strain_model_parameters(const double* thapa, int mxhapr, double& p1, double& p2, double& p3) {
  if (mxhapr < 28 || thapa[25] < 1e-6) {
    p1 = sp(1.3);
    p2 = sp(0.15);
    p3 = sp(20.0);
    return;
  }
  p1 = thapa[25];
  p2 = thapa[26];
  p3 = thapa[27];
}

void Strain_Sel(int type, const double* rec, int option, int n, double* out) {
  std::copy(rec, rec + n, out);
  const auto W = v1(out);
  const auto resolve = [&](int w1, int w2) {
    W(w1) = at_point(rec[w1 - 1], rec[w2 - 1], option);
    W(w2) = 0.0;
  };
  if (type == kSectionStrainsTube) {
    if (rec[5] > kAbsent) {
      const double d = at_point(rec[1], rec[5], option);
      W(2) = d;
      W(1) = d - 2.0 * rec[2];
      W(6) = 0.0;
    }
  } else if (type == kISection) {
    resolve(1, 12);
    resolve(3, 13);
    resolve(5, 14);
  } else if (type == kBox) {
    resolve(1, 10);
    resolve(5, 11);
  }
}

double STRREF(const double* strain, int type, const double* rec, int k) {
  if (type != kSectionStrainsTube && type != kISection && type != kBox) return 0.0;
  Record point{};
  Strain_Sel(type, rec, k, kStrainSectionWords, point.data());
  const double a = type == kSectionStrainsTube ? point[1] : point[4];
  const double b = type == kSectionStrainsTube ? point[1] : point[0];
  const auto e = m1(strain, 3);
  return e(1, k) + std::sqrt(std::pow(e(2, k) * a / 2.0, 2) + std::pow(e(3, k) * b / 2.0, 2));
}

void GTSTRA(const double* p, const double* f, double ell, int type, const double* rec,
            double sigy, double emod, double lmax, int icomp, double p1, double p2, double p3,
            int half, double* out, double* hinge, int lpu, int& ierr) {
  Record ra{}, rb{};
  if (half == 1 || half == 2) {
    Strain_Sel(type, rec, half == 1 ? 1 : 3, kStrainSectionWords, ra.data());
    Strain_Sel(type, rec, half == 1 ? 3 : 2, kStrainSectionWords, rb.data());
  } else {
    std::copy(rec, rec + kStrainSectionWords, ra.begin());
    rb = ra;
  }
  Properties pa{}, pb{};
  int st = 0;
  section_properties_of(ra, pa, type, lpu, st);
  section_properties_of(rb, pb, type, lpu, st);
  if (st != 0) {
    unit_write_line(lpu, "*** ERROR IN GTSTRA ***");
    ierr -= 1;
    return;
  }
  const double epsy = sigy / emod;
  if (type == kSectionStrainsTube) {
    const std::array<double, 4> mp{pa[4] * sigy, pa[5] * sigy, pb[4] * sigy, pb[5] * sigy};
    std::array<double, 2> total{};
    std::array<double, 6> comp{};
    STRAN1(p, p + 6, f, f + 6, pa[0], ra[1] / 2.0, ell, sigy, emod, total.data(), lmax, hinge,
           mp.data(), pb[0], rb[1] / 2.0, comp.data(), p1, p2, p3, lpu, ierr);
    if (icomp == 0) {
      std::copy(comp.begin(), comp.end(), out);
    } else {
      std::fill(out, out + 6, 0.0);
      out[0] = total[0];
      out[3] = total[1];
    }
  } else if (type == kISection || type == kBox) {
    const auto P = v1(p);
    const auto F = v1(f);
    closed_form_end(F(5), F(11), F(6), F(12), P(5), P(6), -P(1), ell, ra, pa, sigy, epsy, true,
                    out);
    closed_form_end(F(11), F(5), F(12), F(6), P(11), P(12), P(7), ell, rb, pb, sigy, epsy,
                    false, out + 3);
  } else {
    std::fill(out, out + 6, 0.0);
  }
}

void STRAN1(const double* pa, const double* pb, const double* fa, const double* fb, double area,
            double r, double ell, double sigy, double emod, double* total, double lmax,
            double* hinge, const double* mp, double area_b, double r_b, double* comp, double p1,
            double p2, double p3, int lpu, int& ierr) {
  const double epsy = sigy / emod;
  const double sigu = p1 * sigy;
  const double epsu = p3 * epsy;
  const double dsig = sigu - sigy;
  const double k = 0.5 * dsig / sigy;
  const double n = std::abs(fa[0]);
  const MomentPair pair[2] = {first_end_pair(fa[4], fa[5], fb[4], fb[5]),
                              second_end_pair(fa[4], fa[5], fb[4], fb[5])};
  const double* pl[2] = {pa, pb};
  const double radius[2] = {r, r_b};
  const double squash[2] = {sigy * area, sigy * area_b};
  for (int j = 0; j < 2; ++j) {
    const MomentPair& g = pair[j];
    const double mpl = mp[2 * j + (g.first_axis ? 0 : 1)];
    double l = 0.0, lc = 0.0;
    Hinge_Len(g.m, g.mo, mpl, n, squash[j], ell, lmax, radius[j], k, l, lc);
    if (j == 0) {
      hinge[0] = l;
      hinge[1] = lc;
    }
    const double* q = pl[j];
    const double theta = std::hypot(q[4], q[5]);
    const double a = q[0] / radius[j];
    const double e = theta / l + std::abs(a / lc);
    if (e < 0.0) continue;
    total[j] = Strain_Tot(e, epsy, epsu, p2, sigu, dsig, ell, radius[j]);
    int st = 0;
    Stran5(total[j], a, theta, e, q[4], q[5], lc, radius[j], j + 1, comp + 3 * j, lpu, st);
    if (st != 0) {
      unit_write_line(lpu, "*** ERROR IN STRAN1 ***");
      unit_write_line(lpu, "      ERROR RETURN FROM *STRAN2* ");
      unit_write_line(lpu, "      LEAVING STRAN1");
      ierr -= 1;
      return;
    }
  }
}

void Hinge_Len(double m, double mo, double mp, double n, double np, double ell, double lmax,
               double r, double k, double& l, double& lc) {
  l = 1.0;
  if (std::abs(m / mp) >= 0.01) {
    const double d = mo / m + 1.0;
    // End moments that cancel the opposite way: the longest hinge the
    // bounds below allow.
    l = std::abs(d) < 1e-12 ? lmax / ell : std::max(0.5, 1.0 / d);
  }
  double ratio = n / np;
  if (!(ratio < sp(0.98))) ratio = sp(0.98);
  const double k1 = k + 1.0;
  double c = (1.0 - 0.785 * (1.0 - ratio) / (k1 * std::cos(1.571 * ratio / k1))) /
             (1.0 - 0.785 / k1);
  c = std::max(c, 1.0);
  lc = c * l;
  // The upper bound first, so that a hinge is never shorter than the radius.
  if (l * ell > lmax) l = lmax / ell;
  if (l * ell < r) l = r / ell;
  if (lc * ell > 1.5 * lmax) lc = 1.5 * lmax / ell;
  if (lc * ell < r) lc = r / ell;
}

double Strain_Tot(double e, double epsy, double epsu, double p2, double sigu, double dsig,
                  double ell, double r) {
  if (std::abs(e) < sp(1e-20)) return 0.0;
  const double s = std::min(std::abs(e) * sp(2.33) * r / (epsy * ell), sp(0.999));
  const double v = epsy / (1.0 - s);
  if (v <= 5.0 * epsy) return v;
  const double a = dsig / (sigu - dsig);
  const double b = epsu / p2;
  const double c = e * r / (p2 * ell);
  const double y = epsy / epsu;
  const double d1 = sp(1.68) * a + (sp(0.215) * y + sp(1.4) * a) * b - (sp(1.4) * a + 0.5) * c;
  const double d2 = (sp(0.86) * y + sp(2.8) * a) * b - (sp(2.8) * a + 2.0) * c;
  double d = d2 * d2 - 4.0 * d1 * (sp(0.86) * b * y - 2.0 * c);
  if (d < 0.0 || BADNUM(d) != 0) d = 0.0;
  return std::abs(((std::sqrt(d) - d2) / (2.0 * d1) + b) * p2);
}

void Stran5(double eps, double a, double theta, double e, double r5, double r6, double lc,
            double r, int end, double* out, int lpu, int& ierr) {
  if (end != 1 && end != 2) {
    MSGSTO(lpu, -1, "*** ERROR IN Stran5            ***", "Store");
    ierr = -1;
    return;
  }
  if (e < 1e-9) return;
  const double axial = (end == 1 ? -1.0 : 1.0) * (a / lc) * eps / e;
  const double rest = eps - std::abs(axial);
  out[0] = axial;
  // Without a plastic rotation the whole strain is axial.
  if (theta <= 0.0) {
    out[1] = out[2] = 0.0;
    return;
  }
  if (end == 1) {
    out[1] = (r6 / theta / r) * rest;
    out[2] = (-r5 / theta / r) * rest;
  } else {
    out[1] = (-r6 / theta / r) * rest;
    out[2] = (r5 / theta / r) * rest;
  }
}

}  // namespace zanto
