// Joint spring characteristics: curve scalings, material records, stub
// stiffnesses.
#include "joints/joint_spring_materials.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "base/views.h"
#include "input/keyword_records.h"
#include "joints/capacity/joint_tube_utilities.h"
#include "platform/edit.h"

namespace zanto {

namespace {

// Jnt_CurveMat builds its record in a buffer of this size, so a curve can have at most 31 points
// whatever MXMAPR allows: 6 * 31 + 11 = 197 words.
constexpr int kSpringBufferWords = 200;
constexpr int kSpringCurveStride = 100;

void spring_error_header(int lpu, std::string_view routine) {
  write_line(lpu, "");
  write_line(lpu, "  *** ERROR IN " + std::string(routine) + " ***");
}

}  // namespace

// The points stay as they are: their forces are normalised by word 2, so scaling that word scales
// every force while the deformations keep their values.
void Jnt_CurveScale(double* curve, double factor) {
  curve[0] *= factor;
  curve[1] *= factor;
}

void jnt_stifscale(int jb, double* curves, const double* braces, int nv, int curve_len, int lpu,
                   int& ierr) {
  const int stride = curve_len > 0 ? curve_len : kSpringCurveStride;
  for (int c = 1; c <= 4; ++c) {
    const double s = braces[(jb - 1) * nv + (32 + c - 1)];
    // Negative factors are skipped here too, so the divisions below never meet a zero or a change
    // of sign.
    if (s < 1e-6) continue;
    double* curve = curves + static_cast<std::ptrdiff_t>(c - 1) * stride;
    const int m = nint(curve[2]);
    // Deformation of point k: curve word 2k + 2.
    auto a = [&](int k) -> double& { return curve[2 * k + 1]; };
    curve[0] *= s;
    // Stiffness times s and deformation over s keep their product, so the force at the end of the
    // initial branch is unchanged.
    a(1) /= s;
    // A factor above 1 only moves point 1 towards zero, which cannot break the increasing order.
    if (s > 1.0) continue;
    // Points 2 and 3 move ahead of an overtaken predecessor; a point that
    // the curve does not have is never overtaken.
    bool ok = false;
    // With s = 0.5 and deformations 0.01, 0.015, 0.03, point 1 becomes 0.02 and overtakes point 2,
    // which moves to 0.022; that is below 0.03, so the loop stops.
    for (int k = 1; k <= 3; ++k) {
      if (k + 1 > m || a(k) < a(k + 1)) {
        ok = true;
        break;
      }
      if (k == 3) break;
      a(k + 1) = 1.1 * a(k);
    }
    // The curve keeps its changed values on failure, as do the curves scaled before it.
    if (!ok) {
      spring_error_header(lpu, "jnt_stifscale");
      ierr -= 1;
      return;
    }
  }
}

void Jnt_CurveMat(const double* curve, double* material, double f, int mxmapr, int lpu,
                  int& ierr) {
  const int m = nint(curve[2]);
  const int words = 6 * m + 11;
  if (m < 0 || words > std::min(mxmapr, kSpringBufferWords)) {
    spring_error_header(lpu, "Jnt_CurveMat");
    write_line(lpu, "      Spring characteristic of" + edit_i(m, 8) + " points needs" +
                        edit_i(words, 8) + " material words; MXMAPR is" + edit_i(mxmapr, 8));
    ierr -= 1;
    return;
  }
  std::array<double, kSpringBufferWords> buf{};
  buf[0] = kJntSpringMaterialType;
  // Start word counted from 1: for m = 3 it is 21, which is buf[20], where the copy below begins.
  buf[6] = 4 * m + 9;
  buf[7] = 2 * m;
  std::copy(curve, curve + 2 * m + 3, buf.begin() + (4 * m + 8));
  const double c2 = curve[1];
  int w = 8;
  // Running k downwards puts the mirrored half in increasing deformation, -a(m) to -a(1), so the
  // positive half can follow directly. The origin is not stored as a point.
  for (int k = m; k >= 1; --k) {
    buf[w++] = -f * curve[2 * k + 2] * c2;
    buf[w++] = -curve[2 * k + 1];
  }
  for (int k = 1; k <= m; ++k) {
    buf[w++] = f * curve[2 * k + 2] * c2;
    buf[w++] = curve[2 * k + 1];
  }
  std::copy(buf.begin(), buf.begin() + words, material);
}

// Same layout as Jnt_CurveMat with m = 1: 4 + 9 = 13 for the start of the curve part and 2 points.
// The caller must provide at least 17 words.
void Jnt_LinMat(double k, double* material, double f) {
  material[0] = kJntSpringMaterialType;
  material[6] = 13.0;
  material[7] = 2.0;
  material[8] = -k * f;
  material[9] = -1.0;
  material[10] = k * f;
  material[11] = 1.0;
  material[12] = k;
  material[13] = 1e30;
  material[14] = 1.0;
  material[15] = k;
  material[16] = 1.0;
}

void Jnt_StubStiff(const double*, const double* braces, int jb, int nv, double& kt, double& ks,
                   double& km, int, int&) {
  auto col = [&](int c) { return braces[(jb - 1) * nv + (c - 1)]; };
  const double d = col(1);
  const double t = col(2);
  const double e = col(9);
  const double length = std::sqrt(col(4) * col(4) + col(5) * col(5) + col(6) * col(6));
  // The inner diameter is the outer one less two walls. Twice this bending inertia is the polar
  // inertia that the torsion term needs. The stub length must not be zero, as all three
  // stiffnesses divide by it.
  const double inertia = Tube_Inertia(d, d - 2.0 * t);
  const double g = 0.5 * e / sp(1.3);
  kt = g * 2.0 * inertia / length;
  ks = 12.0 * e * inertia / (length * length * length);
  km = 6.0 * e * inertia / (length * length);
}

}  // namespace zanto
