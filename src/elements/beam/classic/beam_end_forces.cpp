#include "elements/beam/classic/beam_end_forces.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <string_view>
#include <vector>

#include "base/views.h"
#include "elements/beam/classic/beam_column_stiffness.h"
#include "elements/beam/classic/condensation.h"
#include "numerics/element_vector_sums.h"
#include "numerics/plastic_surface_update.h"

namespace zanto {

namespace {

constexpr double kReleaseRecord = sp(0.001);
constexpr double kGradient = sp(0.001);
constexpr int kAxialMode = 8;
// Words of an element record up to the end-release codes.
constexpr std::size_t kRecordWords = 19;

using Matrix12 = std::array<double, 144>;

// K (and F0) of the element record with its end releases.
void stiffness(int mode, const double* r, const double* s, const double* m, const double* f,
               const double* q, Matrix12& k, std::array<double, 12>& f0, int lpu) {
  f0.fill(0.0);
  BCSTF1(0, mode, r, s, m, f, q, k.data(), f0.data());
  if (r[17] > kReleaseRecord) {
    const std::int32_t codes[2] = {nint(r[17]), nint(r[18])};
    int st = 0;
    BCSOLV(codes, k.data(), f0.data(), 2, 12, lpu, st);
  }
}

bool bending_row(int i) { return i != 0 && i != 6; }

// Below this share of the two axial fixed-end forces their sum counts as
// zero: the difference of the axial end forces is then split evenly.
constexpr double kAxialShareFloor = 1e-9;

}  // namespace

void BCFORC(int lpu, int impflg, const double* r, const double* s, const double* m,
            const double* dloadt, const double* tempt, const double*, const double* ul,
            const double* rindef, const double*, const double* upl, const double* dfle,
            double* fle, const double*) {
  fle[0] += dfle[0];
  fle[6] += dfle[6];
  Matrix12 k;
  std::array<double, 12> f0;
  stiffness(2, r, s, m, fle, dloadt, k, f0, lpu);
  double f[12];
  for (int i = 0; i < 12; ++i) f[i] = fle[i];
  for (int i = 0; i < 12; ++i) {
    if (!bending_row(i)) continue;
    double sum = -f0[static_cast<std::size_t>(i)];
    for (int j = 0; j < 12; ++j) sum += k[static_cast<std::size_t>(i + 12 * j)] * (ul[j] - upl[j]);
    f[i] = sum;
  }
  const double g2 = tempt[1], g3 = tempt[2];
  if (std::abs(g2) > kGradient || std::abs(g3) > kGradient) {
    const double ma = m[4] * r[3] * s[2] * g3;
    const double mb = m[4] * r[3] * s[3] * g2;
    f[4] += ma, f[5] -= mb, f[10] -= ma, f[11] += mb;
  }
  if (impflg != 0) {
    stiffness(0, r, s, m, fle, dloadt, k, f0, lpu);
    for (int i = 0; i < 12; ++i) {
      if (!bending_row(i)) continue;
      for (int j = 0; j < 12; ++j) f[i] -= k[static_cast<std::size_t>(i + 12 * j)] * rindef[j];
    }
  }
  // The axial end forces take their increments; together they carry the
  // axial part of the member load as the element's current axes see it
  // (which changes as the beam turns under a load of fixed direction), the
  // difference shared as the fixed-end forces share that part.
  const double carried = f[0] + f[6];
  const double fixed = f0[0] + f0[6];
  const double off = carried + fixed;
  if (off != 0.0) {
    const double w = std::abs(fixed) > kAxialShareFloor * (std::abs(f0[0]) + std::abs(f0[6]))
                         ? f0[0] / fixed
                         : 0.5;
    f[0] -= off * w;
    f[6] -= off * (1.0 - w);
  }
  for (int i = 0; i < 12; ++i) fle[i] = f[i];
}

void match_plastic_rotations(int lpu, int impflg, const double* r, const double* s,
                             const double* m, const double* dloadt, const double* tempt,
                             const double* ul, const double* rindef, double* upl,
                             const double* fle, int twist_end) {
  // The forces the deformation gives now, and the stiffness that forms them
  // (of the axial force carried, as BCFORC takes it).
  std::array<double, 12> g;
  for (int i = 0; i < 12; ++i) g[std::size_t(i)] = fle[i];
  const std::array<double, 12> none{};
  BCFORC(lpu, impflg, r, s, m, dloadt, tempt, nullptr, ul, rindef, nullptr, upl, none.data(),
         g.data(), nullptr);
  Matrix12 k;
  std::array<double, 12> f0;
  stiffness(2, r, s, m, fle, dloadt, k, f0, lpu);
  const auto K = [&](int i, int j) { return k[std::size_t(i + 12 * j)]; };
  const auto gap = [&](int i) { return fle[i] - g[std::size_t(i)]; };
  // The forces change by -K dUPL. Each bending plane: its two end moments
  // (rows and rotations 5, 11 about y; 6, 12 about z).
  for (const int a : {4, 5}) {
    const int b = a + 6;
    const double det = K(a, a) * K(b, b) - K(a, b) * K(b, a);
    const double scale = std::abs(K(a, a) * K(b, b)) + std::abs(K(a, b) * K(b, a));
    const double ra = gap(a), rb = gap(b);
    if (std::abs(det) > 1e-12 * scale) {
      upl[a] -= (K(b, b) * ra - K(a, b) * rb) / det;
      upl[b] -= (K(a, a) * rb - K(b, a) * ra) / det;
      continue;
    }
    // An end freed in the plane: the other end's rotation alone.
    if (K(b, b) == 0.0 && K(a, a) != 0.0) upl[a] -= ra / K(a, a);
    if (K(a, a) == 0.0 && K(b, b) != 0.0) upl[b] -= rb / K(b, b);
  }
  // The torque, by the twist of one end.
  const int t = twist_end == 1 ? 3 : 9;
  if (K(t, t) != 0.0) upl[t] -= gap(t) / K(t, t);
}

void keep_midspan_half_forces(int lpu, int impflg, const double* relpa, int mxelre,
                              const double* s, const double* m, const double* dloadt,
                              const double* tempt, double* upl, double* x) {
  auto X = v1(x);
  static const double kNoTemperature[3] = {};
  if (tempt == nullptr) tempt = kNoTemperature;
  std::vector<double> half;
  const auto half_record = [&](std::string_view side, int n) {
    half.assign(relpa, relpa + mxelre);
    if (half.size() < kRecordWords) half.resize(kRecordWords, 0.0);
    half[1] *= 4.0;
    half[2] *= 4.0;
    HALFFX(4, side, n, relpa, half.data());
  };
  double p[12];
  // Half 1: end 1 and the mid-span point.
  half_record("Left", 4);
  for (int i = 0; i < 6; ++i) p[i] = upl[i], p[6 + i] = X(529 + i);
  match_plastic_rotations(lpu, impflg, half.data(), s, m, dloadt, tempt, &X(25), &X(553), p,
                          &X(73), 1);
  for (int i = 0; i < 6; ++i) upl[i] = p[i], X(529 + i) = p[6 + i];
  // Half 2: the mid-span point and end 2.
  half_record("Right", 5);
  for (int i = 0; i < 6; ++i) p[i] = 0.0, p[6 + i] = upl[6 + i];
  match_plastic_rotations(lpu, impflg, half.data(), s, m, dloadt, tempt, &X(49), &X(565), p,
                          &X(97), 2);
  for (int i = 3; i < 6; ++i) X(49 + i) -= p[i];
  for (int i = 0; i < 6; ++i) upl[6 + i] = p[6 + i];
}

void midspan_beam_update(const MidSpanBeam& b, int lpu, int& ierr) {
  ierr = 0;
  auto x = v1(b.rextra);
  // The half elements' record: words 2 and 3 belong to half the length.
  // (At least up to the release words, which the half elements read.)
  std::vector<double> half(b.relpa, b.relpa + b.mxelre);
  if (half.size() < kRecordWords) half.resize(kRecordWords, 0.0);
  half[1] *= 4.0;
  half[2] *= 4.0;

  const auto scale = [&](int first, int last) {
    for (int i = first; i <= last; ++i) x(i) *= b.drmin;
  };
  const auto accumulate = [&](int total, int inc, int n) {
    for (int i = 0; i < n; ++i) x(total + i) += x(inc + i);
  };
  scale(1, 6), scale(13, 24), scale(37, 48), scale(61, 72), scale(85, 96), scale(523, 528);
  accumulate(7, 1, 6), accumulate(25, 13, 12), accumulate(49, 37, 12), accumulate(529, 523, 6);
  b.lambac[2] += ELWORK(&x(79), &x(67), &x(523));

  if (b.itflag < 1 || b.mode == kAxialMode) {
    accumulate(73, 61, 12);
    accumulate(97, 85, 12);
    // The halves of the tension mode carry their line load as the load
    // vector of their stiffness puts it on their ends (their forces are
    // not formed again from their deformation): the change of the load in
    // the element's axes that no increment carried (a load of fixed
    // direction on a turning beam, the load level of later iterations)
    // goes onto their ends the same way. Else it stays at the nodes as an
    // unbalance that no displacement of the mechanism can take away.
    if (b.mode == kAxialMode && b.load_change != nullptr) {
      const double el = b.relpa[0];
      const double* dq = b.load_change;
      double qv[12];
      SETV12(el * (0.35 * dq[0] + 0.15 * dq[3]), el * (0.35 * dq[1] + 0.15 * dq[4]),
             el * (0.35 * dq[2] + 0.15 * dq[5]), 0.0, 0.0, 0.0,
             el * (0.15 * dq[0] + 0.35 * dq[3]), el * (0.15 * dq[1] + 0.35 * dq[4]),
             el * (0.15 * dq[2] + 0.35 * dq[5]), 0.0, 0.0, 0.0, qv);
      for (int i = 0; i < 12; ++i) x(73 + i) -= qv[i], x(97 + i) -= qv[i];
    }
  } else {
    double upl[12];
    HALFFX(b.mode, "Left", 4, b.relpa, half.data());
    for (int i = 0; i < 6; ++i) upl[i] = b.upl[i], upl[6 + i] = x(529 + i);
    BCFORC(lpu, b.impflg, half.data(), b.geo, b.mat, b.dloadt, b.tempt, nullptr, &x(25), &x(553),
           nullptr, upl, &x(61), &x(73), nullptr);
    HALFFX(b.mode, "Right", 5, b.relpa, half.data());
    for (int i = 0; i < 6; ++i) upl[i] = 0.0, upl[6 + i] = b.upl[6 + i];
    BCFORC(lpu, b.impflg, half.data(), b.geo, b.mat, b.dloadt, b.tempt, nullptr, &x(49), &x(565),
           nullptr, upl, &x(85), &x(97), nullptr);
  }

  SUROF(&x(73), b.drmin, b.ratios[0], b.mode, b.mmfc[0], b.dbso, b.dyso, b.gtyp, b.bso, b.yso,
        ierr);
  if (ierr != 0) return;
  SUROF(&x(103), b.drmin, b.ratios[1], b.mode, b.mmfc[1], b.dbso + 6, b.dyso + 6, b.gtyp,
        b.bso + 6, b.yso + 6, ierr);
  if (ierr != 0) return;
  SUROF(&x(79), b.drmin, b.ratios[2], b.mode, b.mmfc[2], &x(583), &x(595), b.gtyp, &x(577),
        &x(589), ierr);
}

}  // namespace zanto
