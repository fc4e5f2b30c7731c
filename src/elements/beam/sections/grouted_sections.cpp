#include "elements/beam/sections/grouted_sections.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "base/error_reporter.h"
#include "base/message_store.h"
#include "base/views.h"
#include "numerics/dense_primitives.h"
#include "platform/units.h"

namespace zanto {

namespace {

// The constants of the grouted-section formulas, as the formulas write them.
constexpr double kHalfPi = 1.57079632675;
constexpr double kPi = 3.1415926535;
constexpr double kQuarterPi = 0.785398163375;
constexpr double kPiOver64 = 0.0490873852109375;
constexpr double kSqrt3 = 1.7320507764816284;
constexpr double kTwoOverPi = 0.6366197723857773;

constexpr int kMessageLength = 256;
constexpr int kBlockStart = 20;     // position of the section extension block
constexpr int kGroutFlagWord = 22;  // grout flag; GRD(k) is word 22 + k
constexpr int kGroutLastWord = 51;  // last word of the grout block
constexpr int kGroutBlockSize = 30;

// Message of a failed check: a header line, a line break and the check's own
// text (lines separated by line breaks), blank-filled to its field.
std::string compose(std::string_view routine, std::string_view check) {
  std::string text = error_in_line(routine);
  text.append("\n").append(check);
  text.resize(kMessageLength, ' ');
  return text;
}

void report(std::string_view routine, int unit, int level, std::string_view check) {
  MSGSTB(unit, level, compose(routine, check), "Store");
}

void fail(int unit, int& nerr, std::string_view check) {
  report("SecGrout", unit, -1, check);
  --nerr;
}

void warn(int unit, std::string_view check) { report("SecGrout", unit, 1, check); }

bool positive(double x) { return x > 0.0 && std::isfinite(x); }

// Set-up of the grout block; false (after its message) when it fails, in
// which case GRD(12..29) are left as they were.
bool set_up(const double* g, double* rec, double* grd, int unit, int& nerr) {
  const auto G = v1(g);
  const auto REC = v1(rec);
  const auto GRD = v1(grd);

  const double eg = GRD(2);
  const double fc = GRD(3);
  const double ft = GRD(5);
  const double fcr = GRD(6);
  const double fmr = GRD(7);
  const double fb = GRD(8);
  const double fs = GRD(9);

  if (nint(GRD(1)) < kGroutBlockSize) {
    fail(unit, nerr, "ERROR: Size of Graut array too small");
    return false;
  }
  if (std::fabs(ft) < 1.0) {
    fail(unit, nerr, "ERROR: Tension augmentation factor less than 0.0");
    return false;
  }
  if (fcr < 0.0) {
    fail(unit, nerr, "ERROR: Compression reduction factor less than 0.0");
    return false;
  }
  if (fcr < 0.85 || fcr > 1.0) {
    warn(unit, "WARNING: Compression reduction factor out of\n recommended bounds <0.85 - 1.0>");
  }
  if (fmr > 1.0 || fmr < 0.0) {
    fail(unit, nerr, "ERROR: Moment reduction factor out of bounds <0.0 - 1.0>");
    return false;
  }
  if (fb > 1.0 || fb < 0.0) {
    fail(unit, nerr, "ERROR: Bending stiffness reduction factor out of\n bounds <0.0 - 1.0>");
    return false;
  }
  if (fb < 0.8) {
    warn(unit, "WARNING: Bending stiffness reduction less\n than recommended value = 0.8");
  }
  if (fs < 1.0) {
    warn(unit, "WARNING: Shear capacity factor less than\n recommended value = 1.0");
  }

  const double e = REC(4);
  const double fy = REC(6);
  const double as = G(1);
  const double dm = G(10);
  const double t = G(11);
  const double d = dm - t;  // inner diameter
  // Every later quotient needs these: a zero here is a section or material
  // that was never filled in.
  if (!positive(e) || !positive(fy) || !positive(as) || !positive(G(3)) || !positive(G(4)) ||
      !positive(t) || !positive(d)) {
    fail(unit, nerr, "ERROR: Tube section or steel data not positive");
    return false;
  }
  if (!(eg >= 0.0) || !(fc >= 0.0)) {
    fail(unit, nerr, "ERROR: Grout modulus or strength negative");
    return false;
  }

  // Equivalent section.
  const double ag = kQuarterPi * d * d;
  const double ig = kPiOver64 * d * d * d * d;
  const double area = ft < 0.0 ? std::fabs(ft) * as : as + ag * eg / e;
  const double igeq = ig * fb * eg / e;
  const double iyeq = G(3) + igeq;
  const double izeq = G(4) + igeq;

  // Slenderness factor of the grout's bending capacity.
  const double slender = (dm + t) / t;
  const double phi = slender >= 40.0 ? 0.88 + 0.003 * slender : 1.0;

  const double ng = ag * fc;
  const double ns = as * fy;
  int ierr = 0;
  const double alpha = FiGrout(ng, ns, unit, ierr);
  if (alpha < 0.0 || alpha > kHalfPi) {
    fail(unit, nerr, "ERROR: During FiB-iteration - angle out of bounds\n<0 , 1.5708>");
    return false;
  }

  const double ms = G(5) * fy;
  const double mg = fc * d * d * d / 12.0 / phi;
  const double nc = -(fcr * ng + ns);
  const double nt = std::fabs(ft) * ns;
  const double nb = -0.5 * ng;
  const double mmax = ms + mg;
  const double sa = std::sin(alpha);
  const double m0 = ms * sa + mg * sa * sa * sa;
  const double mred = m0 + fmr * (mmax - m0);
  const double tp = G(9) * fy / kSqrt3;
  const double qyp = G(7) * fy / kSqrt3 * fs;
  const double qzp = G(8) * fy / kSqrt3 * fs;

  if (nc >= nb) {
    fail(unit, nerr, "ERROR: NA too small: NA < 0.5ND : \n  Increase CompRed.");
    return false;
  }
  if (nt <= nb) {
    fail(unit, nerr, "ERROR: NF   TOO SMALL  - CHECK INPUT");
    return false;
  }

  // Exponents of the compression-side curve through (-Ng, M0) and of the
  // tension-side curve through (0, M0).
  const double lnm = std::log(m0 / mmax);
  double e1 = std::log(std::cos(kHalfPi * (-ng - nb) / (nc - nb))) / lnm;
  double e2 = std::log(std::cos(kHalfPi * (0.0 - nb) / (nt - nb))) / lnm;
  const bool exponents_defined = std::isfinite(e1) && std::isfinite(e2);
  e1 = std::max(e1, 1.01);
  e2 = std::max(e2, 1.01);

  const double n0 = nb + (nt - nb) * std::acos(std::pow(mred / mmax, e2)) * kTwoOverPi;
  if (n0 < nb) {
    fail(unit, nerr, "ERROR: NDD less than ND (nb: sign convention!)");
    return false;
  }
  if (n0 > 0.0) {
    fail(unit, nerr, "ERROR: NDD  greater than zero (nb: sign convention!)\n- check Wred  )");
    return false;
  }

  // The evaluation divides by these; none may be zero or undefined.
  const std::array<double, 5> finite{area, iyeq, izeq, nc, n0};
  const bool all_finite =
      std::all_of(finite.begin(), finite.end(), [](double x) { return std::isfinite(x); });
  if (!exponents_defined || !all_finite || !positive(mmax) || !positive(mred) || !positive(tp) ||
      !positive(qyp) || !positive(qzp) || !(n0 > nc)) {
    fail(unit, nerr, "ERROR: Capacities of the grouted section not positive - check input");
    return false;
  }

  GRD(12) = area;
  GRD(13) = G(2);
  GRD(14) = iyeq;
  GRD(15) = izeq;
  GRD(16) = mmax;
  GRD(17) = mred;
  GRD(18) = G(7);
  GRD(19) = G(8);
  GRD(20) = tp;
  GRD(21) = nc;
  GRD(22) = nt;
  GRD(23) = nb;
  GRD(24) = n0;
  GRD(25) = qyp;
  GRD(26) = qzp;
  GRD(27) = e1;
  GRD(28) = e2;
  GRD(29) = 1.0;
  return true;
}

// A block that the set-up completed: the state word and every divisor of the
// evaluation.
bool set_up_complete(const double* g, const double* grd) {
  const auto G = v1(g);
  const auto GRD = v1(grd);
  const int state = nint(GRD(29));
  if (state != 1 && state != 2) return false;
  if (state == 1 && (G(3) == 0.0 || G(4) == 0.0)) return false;
  return GRD(16) != 0.0 && GRD(17) != 0.0 && GRD(20) != 0.0 && GRD(25) != 0.0 && GRD(26) != 0.0 &&
         GRD(22) != GRD(23) && GRD(21) != GRD(24) && GRD(27) != 0.0 && GRD(28) != 0.0;
}

void evaluate(int iopt, const double* s, const double* g, double* rec, double& f, double* df,
              double* grd) {
  const auto S = v1(s);
  const auto G = v1(g);
  const auto REC = v1(rec);
  const auto GRD = v1(grd);
  const auto DF = v1(df);

  // The element's bending stiffness words follow the grouted inertias, once.
  if (nint(GRD(29)) == 1) {
    REC(2) = REC(2) * GRD(14) / G(3);
    REC(3) = REC(3) * GRD(15) / G(4);
    GRD(29) = 2.0;
  }

  const double mmax = GRD(16);
  const double mred = GRD(17);
  const double tp = GRD(20);
  const double nc = GRD(21);
  const double nt = GRD(22);
  const double nb = GRD(23);
  const double n0 = GRD(24);
  const double qyp = GRD(25);
  const double qzp = GRD(26);

  const double tq = S(4) / tp;
  const double qy = S(2) / qyp;
  const double qz = S(3) / qzp;

  double mref = 0.0;
  double ex = 0.0;
  double n = 0.0;
  double delta = 0.0;
  if (S(1) > n0) {
    mref = mmax;
    ex = GRD(28);
    n = (S(1) - nb) / (nt - nb);
    delta = nt - nb;
  } else {
    mref = mred;
    ex = GRD(27);
    n = (S(1) - n0) / (nc - n0);
    delta = nc - n0;
  }

  const double my = S(5) / mref;
  const double mz = S(6) / mref;
  const double r =
      std::sqrt(my * my + mz * mz + std::pow(tq, 4) + std::pow(qy, 4) + std::pow(qz, 4));

  const bool regular = n < 0.9999;
  if (regular) {
    f = r - std::pow(std::cos(n * kHalfPi), 1.0 / ex);
  } else {
    f = r - (1.0 - n) * kHalfPi;
  }
  if (iopt == 0) return;

  if (regular) {
    const double arg = n * kPi / 2.0;
    DF(1) =
        (1.0 / ex) * std::pow(std::cos(arg), 1.0 / ex - 1.0) * std::sin(arg) * (kPi / 2.0) / delta;
  } else {
    DF(1) = kHalfPi / delta;
  }
  constexpr double kTiny = 1.0e-35;
  DF(2) = qy * qy < kTiny ? 0.0 : 2.0 * qy * qy * qy / (r * qyp);
  DF(3) = qz * qz < kTiny ? 0.0 : 2.0 * qz * qz * qz / (r * qzp);
  DF(4) = tq * tq < kTiny ? 0.0 : 2.0 * tq * tq * tq / (r * tp);
  DF(5) = my * my < kTiny ? 0.0 : my / (r * mref);
  DF(6) = mz * mz < kTiny ? 0.0 : mz / (r * mref);
}

// Run-wide count of failed grouted-section set-ups (lowered per failure).
int& grout_setup_errors() {
  static int count = 0;
  return count;
}

}  // namespace

bool grouted_axial_capacities(const double* rec, int mxelre, double& compression,
                              double& tension) {
  // The extension block at p: word p 0, p + 1 0, p + 2 the grout flag and
  // GRD(k) at word p + 2 + k.
  if (mxelre < 17) return false;
  const int p = nint(rec[17 - 1]);
  if (p < 1 || p + 2 + 29 > mxelre) return false;
  const auto w = [&](int k) { return rec[k - 1]; };
  const auto grd = [&](int k) { return w(p + 2 + k); };
  if (nint(w(p)) != 0 || nint(w(p + 1)) != 0 || nint(w(p + 2)) <= 0) return false;
  const int state = nint(grd(29));
  if ((state != 1 && state != 2) || !(grd(21) < 0.0) || !(grd(22) > 0.0)) return false;
  compression = -grd(21);
  tension = grd(22);
  return true;
}

double FiGrout(double ng, double ns, int /*unit*/, int& ierr) {
  ierr = 0;
  double lo = 0.0;
  double hi = kHalfPi;
  double x = kQuarterPi;
  for (int step = 1; step <= 50; ++step) {
    const double rhs = (0.5 * ng * std::sin(2.0 * x) + kPi * ns) / (2.0 * ns + ng);
    if (rhs <= x) {
      hi = x;
    } else {
      lo = x;
    }
    const double next = 0.5 * (lo + hi);
    if (std::fabs(next - x) < 1.0e-4) return next;
    x = next;
  }
  unit_write_line(kUnitTerminalOut, " *** Error in FiGrout ");
  ierr = -1;
  return hi;
}

void SecGrout(int iopt, const double* s, const double* g, double* rec, double& f, double* df,
              double* grd, int isetup, int msgunit, int& nerr) {
  if (isetup == 1) {
    set_up(g, rec, grd, msgunit, nerr);
    return;
  }
  if (iopt == -1) return;
  if (!set_up_complete(g, grd)) {
    fail(msgunit, nerr, "ERROR: Grouted section not set up");
    return;
  }
  evaluate(iopt, s, g, rec, f, df, grd);
}

void GRTINI(int itpcap, int nxrelp, int mxelre, int mxgepr, int nel, const std::int32_t* melgeo,
            double* relpa, const double* tgepa, std::int32_t* melgrout, int mxmapr,
            const double* tmapa, const std::int32_t* melmat, int iprssw, const std::int32_t* mgetyp,
            const double* boimpdat) {
  int& nerr = grout_setup_errors();
  for (int e = 1; e <= nel; ++e) {
    double* rec = relpa + static_cast<std::ptrdiff_t>(e - 1) * mxelre;
    // Words past the record are never written.
    const auto put = [rec, mxelre](int word, double value) {
      if (word >= 1 && word <= mxelre) rec[word - 1] = value;
    };
    put(17, kBlockStart);

    const int geo = melgeo[e - 1];
    if (geo < 1) {
      put(20, 0.0);
      melgrout[e - 1] = 0;
      continue;
    }
    const int type = mgetyp[geo - 1];
    const double* g = tgepa + static_cast<std::ptrdiff_t>(geo - 1) * mxgepr;
    const auto G = v1(g);

    if (type == 2) {
      if (itpcap > 0 && 21 + mxgepr <= mxelre) {
        put(20, itpcap);
        put(21, nxrelp);
        CPYRVS(g, rec + 21, mxgepr, 1, 0);
      } else {
        // Without room for the section values the flag stays off.
        put(20, itpcap > 0 ? 0.0 : itpcap);
      }
    }
    if (type != 1) {
      melgrout[e - 1] = 0;
      continue;
    }

    const auto pressure_words = [&] {
      if (iprssw <= 0 || mxelre < 27) return;
      put(20, 0.0);
      put(21, iprssw);
      put(22, 5.0);
      put(23, 0.0);
      put(24, 0.0);
      put(25, G(10) + G(11));
      put(26, G(11));
      put(27, -1.0);
    };
    pressure_words();

    const int grout = melgrout[e - 1];
    if (grout <= 0) continue;

    bool grouted = false;
    if (mxelre < kGroutLastWord) {
      report("GRTINI", kUnitTerminalOut, -1, "ERROR: Element record too short for the grout data");
      --nerr;
    } else {
      put(17, kBlockStart);
      put(20, 0.0);
      put(21, 0.0);
      put(kGroutFlagWord, 1.0);
      put(23, kGroutBlockSize);
      CPYRVS(tmapa + static_cast<std::ptrdiff_t>(grout - 1) * mxmapr, rec + 23, 10, 1, 0);
      const int mat = melmat[e - 1];
      const double* m = mat >= 1 ? tmapa + static_cast<std::ptrdiff_t>(mat - 1) * mxmapr : nullptr;
      put(4, m != nullptr ? m[0] : 0.0);
      put(6, m != nullptr ? m[2] : 0.0);

      const int before = nerr;
      std::array<double, 6> s{};
      std::array<double, 6> df{};
      double f = 0.0;
      SecGrout(0, s.data(), g, rec, f, df.data(), rec + kGroutFlagWord, 1, kUnitTerminalOut, nerr);
      grouted = nerr == before;
    }
    if (!grouted) {
      // An ungrouted tube from here on: nothing may read the incomplete block.
      if (mxelre >= kGroutLastWord) put(kGroutFlagWord, 0.0);
      melgrout[e - 1] = 0;
      pressure_words();
    }
  }

  if (boimpdat == nullptr) return;
  const auto B = v1(boimpdat);
  if (!(B(1) > 3.0) || nint(B(2)) != 1) return;
  const int n = nint(B(1));
  for (int k = 4; k <= n; ++k) {
    const int e = nint(B(k));
    if (e < 1 || e > nel || mxelre < 24) continue;
    double* rec = relpa + static_cast<std::ptrdiff_t>(e - 1) * mxelre;
    rec[17 - 1] = kBlockStart;
    rec[20 - 1] = 0.0;
    rec[21 - 1] = 0.0;
    rec[22 - 1] = 0.0;
    rec[23 - 1] = 1.0;
    rec[24 - 1] = B(3);
  }
}

}  // namespace zanto
