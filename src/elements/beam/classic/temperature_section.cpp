// Temperature-reduced I-section (see temperature_section.h).
#include "elements/beam/classic/temperature_section.h"

#include <cmath>

#include "base/error_reporter.h"
#include "base/views.h"
#include "model/cross_section_properties.h"
#include "model/temperature_reduction.h"

namespace zanto {

namespace {

constexpr int kTemperatureSectionIProfile = 2;
// Flange ratios whose magnitudes sum below this leave the section as it is.
const double kLeastRatio = sp(0.001);
// Length of the I-profile's dimension record handed to ICROSS.
constexpr int kDimensionWords = 20;

}  // namespace

void SECPTS(int igtyp, const double* g, int& npts, double* pts) {
  npts = 0;
  if (igtyp != kTemperatureSectionIProfile) return;
  const auto G = v1(g);
  const double a = (G(1) - G(4)) / 2.0;
  const double b = G(5) / 2.0;
  const double first[kMaxSectionPoints] = {-b, 0.0, b, 0.0, -b, 0.0, b};
  const double second[kMaxSectionPoints] = {-a, -a, -a, 0.0, a, a, a};
  for (int i = 0; i < kMaxSectionPoints; ++i) {
    pts[2 * i] = first[i];
    pts[2 * i + 1] = second[i];
  }
  npts = kMaxSectionPoints;
}

void SECTMP(int npts, const double* pts, const double* t, double* tp) {
  for (int i = 0; i < npts; ++i) tp[i] = t[0];
  for (int i = 0; i < npts; ++i) tp[i] += pts[2 * i] * t[1] + pts[2 * i + 1] * t[2];
}

void SECRED(int imat, int mxthpr, int mxdppr, const std::int32_t* matdep, const double* tmpdep,
            int npts, const double* tp, double* fac, int lpu, int& ierr) {
  ierr = 0;
  for (int i = 0; i < npts; ++i) {
    fac[i] = TMPRED("PLAST", tp[i], imat, mxthpr, mxdppr, matdep, tmpdep, lpu, ierr);
    if (ierr < 0) return;
  }
}

void ISECRD(const double* g, const double* fac, double* sec, int lpu, int& ierr) {
  ierr = 0;
  const auto F = v1(fac);
  if (F(4) == 0.0) {
    ZANERR("ISECRD", -101, 0, 0, F(4), 0.0,
           "Plastic reduction factor at the section centre is  ", 0, lpu);
    ierr = -1;
    return;
  }
  const double rb = F(2) / F(4);
  const double rt = F(6) / F(4);
  if (std::abs(rt) + std::abs(rb) < kLeastRatio) return;
  double w[kDimensionWords] = {};
  for (int i = 0; i < 8; ++i) w[i] = g[i];
  w[2] = g[2] * rt;
  w[4] = g[4] * rb;
  ICROSS(w, sec, lpu, ierr);
}

void TMPSEC(int imat, int mxthpr, int mxdppr, const std::int32_t* matdep, const double* tmpdep,
            int igtyp, const double* t, const double* g, double* sec, int lpu, int& ierr) {
  ierr = 0;
  double pts[2 * kMaxSectionPoints];
  int npts = 0;
  SECPTS(igtyp, g, npts, pts);
  if (npts == 0) return;
  double tp[kMaxSectionPoints], fac[kMaxSectionPoints];
  SECTMP(npts, pts, t, tp);
  SECRED(imat, mxthpr, mxdppr, matdep, tmpdep, npts, tp, fac, lpu, ierr);
  if (ierr < 0) return;
  ISECRD(g, fac, sec, lpu, ierr);
}

}  // namespace zanto
