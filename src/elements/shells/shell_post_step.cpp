// The post-step updates of the corotated shells.
#include "elements/shells/shell_post_step.h"

#include <cmath>

#include "base/views.h"
#include "model/strain_rate_factor.h"

namespace zanto {

namespace {

// Offsets from the element data start o (history word o + offset) of the
// words the updates read and write.
struct PostStepWords {
  int matcopy;                         // material copy, entry 1
  int initial_thickness;               // -1: no thinning
  int thin_ratio, thickness, thin_sw;  // thinning
  int soften, s1, soften_sw, s2, x2, x3;
  int prev_strain, rate, rate_factor, rate_code, rate_d, rate_q;
  int mb_factor, mb_sw;                // -1: no membrane/bending factor
};

constexpr PostStepWords kQuad1 = {34, 3, 70, 71, 72, 67, 68, 69, 74, 75, 76,
                                  61, 62, 63, 64, 65, 66, 77, 78};
constexpr PostStepWords kQuad2 = {80, -1, -1, -1, -1, 67, 68, 69, 74, 75, 76,
                                  61, 62, 63, 64, 65, 66, -1, -1};
constexpr PostStepWords kTri1 = {27, 3, 60, 61, 62, 57, 58, 59, 64, 65, 66,
                                 42, 43, 44, 54, 55, 56, 67, 68};

const PostStepWords& post_step_words(ShellHistoryKind kind) {
  switch (kind) {
    case ShellHistoryKind::Quad1: return kQuad1;
    case ShellHistoryKind::Quad2: return kQuad2;
    default: return kTri1;
  }
}

// The stiffened panel keeps its two softening slopes undivided while its
// stresses are stored divided by 1.12.
constexpr double kStressDivisor = 1.12;

// Value k of the result list.
double list_value(const double* list, int k) { return list[2 * k + 1]; }

// History word o + offset.
double& at(double* hist, int offset) { return hist[nint(hist[1]) + offset - 1]; }

}  // namespace

void ShRes_RelPa(const double* matcopy, double* relpa, const double* list) {
  auto m = v1(matcopy);
  auto p = v1(relpa);
  p(2) = list_value(list, 4);
  p(4) = m(1) * m(11);
  p(6) = m(3) * m(10);
}

double ShRes_SoftCurve(double x, double x1, double y1, double x2, double y2, double x3, double s1,
                       double s2) {
  if (x < x1) return 1.0;
  if (x <= x2) return (y1 + s1 * (x - x1)) / y1;
  if (x <= x3) return (y2 + s2 * (x - x2)) / y1;
  return 0.0001;
}

double ShRes_ThinRat(double v, double a, double b) { return v / ((a + 1.0) * (b + 1.0)); }

void ShRes_Soften(double* hist, const double* list, double tdelta, ShellHistoryKind kind) {
  const PostStepWords& w = post_step_words(kind);
  const double em = (list_value(list, 2) + list_value(list, 3)) / 2.0;
  if (nint(at(hist, w.soften_sw)) == 1) {
    const double e = std::fmax(list_value(list, 24), list_value(list, 25));
    const double x1 = at(hist, w.matcopy + 6), y1 = at(hist, w.matcopy + 5);
    const double y2 = at(hist, w.matcopy + 7);
    double s1 = at(hist, w.s1), s2 = at(hist, w.s2);
    if (kind == ShellHistoryKind::Quad2) {
      s1 /= kStressDivisor;
      s2 /= kStressDivisor;
    }
    if (e > x1) {
      double f = ShRes_SoftCurve(e, x1, y1, at(hist, w.x2), y2, at(hist, w.x3), s1, s2);
      f = std::fmax(f, 0.0001);
      if (f < at(hist, w.soften)) at(hist, w.soften) = f;
    }
  }
  if (tdelta >= 1e-20) {
    const double rate =
        0.5 * std::fabs(em - at(hist, w.prev_strain)) / tdelta + 0.5 * at(hist, w.rate);
    double factor = 1.0;
    if (nint(at(hist, w.rate_code)) == 101)
      factor = SHFAC1(rate, at(hist, w.rate_d), at(hist, w.rate_q));
    at(hist, w.prev_strain) = em;
    at(hist, w.rate) = rate;
    at(hist, w.rate_factor) = factor;
  } else {
    at(hist, w.prev_strain) = em;
    at(hist, w.rate) = 0.0;
    at(hist, w.rate_factor) = 1.0;
  }
}

void ShRes_Thin(double* hist, const double* list, ShellHistoryKind kind) {
  const PostStepWords& w = post_step_words(kind);
  if (w.thin_sw < 0 || nint(at(hist, w.thin_sw)) == 0) return;
  const double ratio = ShRes_ThinRat(1.0, list_value(list, 24), list_value(list, 25));
  at(hist, w.thin_ratio) = ratio;
  at(hist, w.thickness) = ratio * at(hist, w.initial_thickness);
}

void ShRes_MbFac(double* hist, const double* list, ShellHistoryKind kind) {
  const PostStepWords& w = post_step_words(kind);
  if (w.mb_sw < 0 || nint(at(hist, w.mb_sw)) != 1) return;
  const double v6 = list_value(list, 6), v7 = list_value(list, 7);
  const double v9 = list_value(list, 9), v10 = list_value(list, 10);
  const double rm = std::sqrt(v6 * v6 + v7 * v7), rb = std::sqrt(v9 * v9 + v10 * v10);
  double x = 0.5, y = 0.5;
  if (rm + rb > 1e-9) {
    x = rm / (rm + rb);
    y = rb / (rm + rb);
  }
  // The factor is that of the stress state just converged, not a running
  // blend over the steps: a blend would make the capacity of a section
  // depend on how many steps the run took before it yielded.
  at(hist, w.mb_factor) = 1.12 * (std::pow(y, 1.165) + std::pow(x, 1.165));
}

}  // namespace zanto
