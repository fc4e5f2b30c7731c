// Hinge-section hardening, first-iteration corrections, softening terms and
// the local buckling check of box members of the classic beam element.
#include "elements/beam/classic/hinge_sections.h"

#include <array>
#include <cmath>

#include "base/error_reporter.h"
#include "base/process_records.h"
#include "base/views.h"
#include "platform/units.h"

namespace zanto {

namespace {

// V(first..first+5) := (F(first..first+5) - BSO) q.
void scaled_offset(const double* f, const double* bso, double q, int first, double* v) {
  for (int j = 0; j < 6; ++j) v[first + j] = (f[first + j] - bso[j]) * q;
}

// Adds the section changes of a temperature-dependent I-section to one
// section's half of V: axial force with the area, the two bending moments
// with their plastic moduli.
void add_section_change(const double* f, const double* bso, double qa, double q5, double q6,
                        int first, double* v) {
  v[first + 0] += (f[first + 0] - bso[0]) * qa;
  v[first + 4] += (f[first + 4] - bso[4]) * q5;
  v[first + 5] += (f[first + 5] - bso[5]) * q6;
}

void rscol2_error(int lpu, std::string_view detail) {
  write_error_in(lpu, "RSCOL2", {.empty_line_before = true});
  unit_write_line(lpu, "");
  unit_write_line(lpu, detail);
}

// The buckling candidate that governs: index 0..3 of the largest value, the
// first in order on a tie.
int governing(const std::array<double, 4>& c) {
  int best = 0;
  for (int i = 1; i < 4; ++i)
    if (c[i] > c[best]) best = i;
  return best;
}

}  // namespace

void EL01SH(const double* f, const double* rel, const double* sec, const double* hpar,
            double dcur, double dinit, int isec, double* h, int& ierr) {
  ierr = 0;
  const int lpu = unitcm().LPU;
  const auto F = v1(f);
  const auto R = v1(rel);
  const auto S = v1(sec);
  const auto P = v1(hpar);

  if (isec != 1 && isec != 2) {
    ZANERR("EL01SH", -101, 0, 0, static_cast<double>(isec), 0.0, "Illegal section number.   S = ",
           903, lpu);
    ierr = -1;
    return;
  }
  const double el = R(1);
  if (el < 1e-15) {
    ZANERR("EL01SH", -101, 0, 0, el, 0.0, "Zero element length.   L = ", 901, lpu);
    ierr = -1;
    return;
  }
  const double fy = R(6);
  double myp = fy * S(5);
  double mzp = fy * S(6);
  if (myp < 1e-15 || mzp < 1e-15) {
    ZANERR("EL01SH", -102, 0, 0, myp, mzp, "Incorrect moment capacities.  Myp / Mzp = ", 902,
           lpu);
    ierr = -1;
    return;
  }

  const double e = R(4);
  const double k1 = e * S(1) / el;
  const double k4 = e * S(2) / el;
  double k5 = e * S(3) / el;
  double k6 = e * S(4) / el;

  // The own end's moment sets the sign of the capacity; the far end's
  // moment sets the carry-over of the end rotation.
  const int own = isec == 1 ? 0 : 6;
  const int far = isec == 1 ? 6 : 0;
  if (F(own + 5) < 1e-15) myp = -myp;
  if (F(own + 6) < 1e-15) mzp = -mzp;
  k5 = 6.0 * k5 / (2.0 - F(far + 5) / myp);
  k6 = 6.0 * k6 / (2.0 - F(far + 6) / mzp);

  std::array<double, 6> c{};
  if (dinit - dcur >= 1e-15) {
    const double r = dcur / (dinit - dcur);
    for (int i = 1; i <= 6; ++i) c[i - 1] = P(2 * i - 1) * (1.0 + P(2 * i) * r);
  } else {
    c.fill(1e20);
  }

  double* hs = h + 6 * (isec - 1);
  hs[0] = c[0] * k1;
  hs[1] = 0.0;
  hs[2] = 0.0;
  hs[3] = c[3] * k4;
  hs[4] = c[4] * k5;
  hs[5] = c[5] * k6;
}

void EL01DM(int idam, int mode, const double* rel, const double* bso1, const double* bso2,
            const double* f, double* v) {
  if (idam == 0) return;
  const auto R = v1(rel);
  // Without a yield stress there is no relative change to apply.
  if (R(6) == 0.0) return;
  const double q = R(7) / R(6);
  if (mode == 1 || mode == 3) scaled_offset(f, bso1, q, 0, v);
  if (mode == 2 || mode == 3) scaled_offset(f, bso2, q, 6, v);
}

void EL01TP(int mode, int igeo, const double* tempi, const double* rel, const double* tsec,
            const double* dtsec, const double* bso1, const double* bso2, const double* f,
            double* v, int itflag, int lpu, int& ierr) {
  ierr = 0;
  const auto T = v1(tempi);
  const auto R = v1(rel);
  const bool changed =
      std::fabs(T(1)) > 1e-10 || std::fabs(T(2)) > 1e-10 || std::fabs(T(3)) > 1e-10;
  if (!changed) return;
  const bool section_changed = itflag != 0 && igeo == 2 && std::fabs(T(3)) > 1e-10;

  // Refuse before touching V when a divisor was never set up.
  if (R(6) == 0.0) {
    ZANERR("EL01TP", -101, 0, 0, R(6), 0.0, "Incorrect yield stress.   fy = ", 901, lpu);
    ierr = -1;
    return;
  }
  const auto S = v1(tsec);
  if (section_changed && (S(1) == 0.0 || S(5) == 0.0 || S(6) == 0.0)) {
    ZANERR("EL01TP", -100, 0, 0, 0.0, 0.0, "Temperature-dependent section values not set", 902,
           lpu);
    ierr = -1;
    return;
  }

  const double q = R(7) / R(6);
  const bool first = mode == 1 || mode == 3;
  const bool second = mode == 2 || mode == 3;
  if (first) scaled_offset(f, bso1, q, 0, v);
  if (second) scaled_offset(f, bso2, q, 6, v);
  if (!section_changed) return;

  const auto D = v1(dtsec);
  const double qa = D(1) / S(1);
  const double q5 = D(5) / S(5);
  const double q6 = D(6) / S(6);
  if (first) add_section_change(f, bso1, qa, q5, q6, 0, v);
  if (second) add_section_change(f, bso2, qa, q5, q6, 6, v);
}

void EL01RS(int lpu, int igeo, int isec, const double* r, const double* f, const double* grad,
            double& a, int& ierr) {
  ierr = 0;
  if (igeo != 3) return;
  const auto R = v1(r);
  const auto F = v1(f);
  const auto G = v1(grad);

  const double n = isec == 1 ? -F(1) : F(1);
  const int k = nint(R(1));
  if (k == 0) return;
  if (k != 1 && k != -1 && k != 2 && k != -2) {
    ZANERR("EL01RS", -101, 0, 0, R(1), 0.0, "Illegal local buckling ID  ", 901, lpu);
    ierr = -1;
    return;
  }
  if (R(7) == 0.0 || (n < 0.0 && R(5) == 0.0)) {
    ZANERR("EL01RS", -102, 0, 0, R(5), R(7), "Residual capacities not set.  A / W = ", 902, lpu);
    ierr = -1;
    return;
  }

  // Moment component of the buckled axis: My for code +-1, Mz for +-2.
  const int m = (k == 1 || k == -1) ? 5 : 6;
  const double hn = n < 0.0 ? -(n / R(5)) * R(6) : 0.0;
  const double hm = (std::fabs(F(m)) / R(7)) * R(8);
  a += G(m) * (hn * G(1) + hm * G(m));
}

void CSCSTF(int igeo, int isec, const double* r, const double* f, const double* grad, double& a,
            int lpu, int& ierr) {
  (void)isec;
  (void)f;
  (void)lpu;
  ierr = 0;
  if (igeo != 1) return;
  const auto R = v1(r);
  const auto G = v1(grad);
  a -= R(6) * G(5) + R(8) * G(6);
}

void RSCOL2(std::int32_t& ifound, int icall, double& code1, double& code2, std::int32_t mfc1,
            std::int32_t mfc2, double& val1, double& val2, double& rot1, double& rot2,
            const double* dp1, const double* dp2, const double* f1, const double* f2,
            const double* sec, double fy, double emod, double fv1, double fv2, int lpu,
            int& ierr) {
  (void)mfc1;
  (void)mfc2;
  (void)fy;
  const int k1 = nint(code1);
  const int k2 = nint(code2);
  if (std::abs(k1) >= 3 || std::abs(k2) >= 3) {
    rscol2_error(lpu, " *** ILLEGAL LOCAL BUCKLING FAILURE MODE FOR BOX  ");
    ierr = -1;
    return;
  }

  const auto S = v1(sec);
  const bool check1 = icall != 2 && k1 == 0 && fv1 >= -0.05;
  const bool check2 = k2 == 0 && fv2 >= -0.05;
  if (check1 || check2) {
    // Every divisor of the stress ratios must have been set up.
    const bool unset = S(1) == 0.0 || S(5) == 0.0 || S(6) == 0.0 || S(10) == 0.0 ||
                       S(11) == 0.0 || S(12) == 0.0 || S(13) == 0.0 || emod == 0.0;
    if (unset) {
      rscol2_error(lpu, " *** BOX SECTION DATA NOT SET FOR LOCAL BUCKLING CHECK");
      ierr = -1;
      return;
    }
  }

  // Plate buckling stresses of the two wall pairs.
  const double c471 = sp(4.71);
  const double sw = c471 * emod * (S(13) / S(10)) * (S(13) / S(10));
  const double sf = c471 * emod * (S(12) / S(11)) * (S(12) / S(11));
  // Codes of the four candidates: about y compressing, about z, ...
  constexpr std::array<double, 4> kCodes{1.0, -2.0, -1.0, 2.0};

  if (icall != 2) {
    const auto D = v1(dp1);
    if (std::abs(k1) == 1) rot1 = D(5);
    if (std::abs(k1) == 2) rot1 = D(6);
    if (check1) {
      const auto F = v1(f1);
      const double n = -F(1) / S(1);
      const double my = F(5) / S(5);
      const double mz = F(6) / S(6);
      const std::array<double, 4> c{-(n - my) / sw, -(mz + n) / sf, -(my + n) / sw,
                                    -(n - mz) / sf};
      const int g = governing(c);
      if (c[g] >= 0.0) {
        ifound = 1;
        code1 = kCodes[g];
        val1 = 0.0;
        rot1 = 0.0;
      }
    }
  }

  const auto D = v1(dp2);
  if (std::abs(k2) == 1) rot2 = -D(5);
  if (std::abs(k2) == 2) rot2 = -D(6);
  if (check2) {
    const auto F = v1(f2);
    const double n = F(1) / S(1);
    const double my = -F(5) / S(5);
    const double mz = -F(6) / S(6);
    const std::array<double, 4> c{-(n - my) / sw, -(n - mz) / sf, -(my + n) / sw,
                                  -(mz + n) / sf};
    const int g = governing(c);
    if (c[g] >= 0.0) {
      ifound = 2;
      code2 = kCodes[g];
      val2 = 0.0;
      rot2 = 0.0;
    }
  }
}

}  // namespace zanto
