/*
 * Computes how far neighbouring piles weaken a pile's soil curve or stretch its displacements. PGF
 * echoes and checks the 18 data, calls the entry of the soil and limits what comes back; the three
 * entries only pack their arguments for pg_model, which picks its formulas by the curve label. A
 * dynamic switch yields a displacement factor and leaves the force factor at 1; without it the
 * reverse holds. The file-level arrays carry values from call to call, so direct calls with an
 * unlisted option depend on call order.
 */
#include "soil/curves/pile_group_factors.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/views.h"
#include "platform/edit.h"
#include "platform/units.h"
#include "soil/curves/soil_curve_tables.h"

namespace zanto {

namespace {

// The values index the coefficient tables and the arrays below; pg_last_m has no entry for
// kPgSand.
enum PgSoil { kPgSoft = 0, kPgStif = 1, kPgSand = 2 };

// The efficiency and tip multiplier of each model's previous call.
double pg_last_r[3] = {0.0, 0.0, 0.0};
double pg_last_m[2] = {0.0, 0.0};

double pg_clamp(double v, double lo, double hi) { return std::min(std::max(v, lo), hi); }

// The entries fill this by position, so a field moved here must move in all three initialiser
// lists. label and key are borrowed for the length of the call.
struct PgInput {
  std::string_view label;
  double s, r, kval, phi, rho;
  int n, row, dynp, dyna, k, tipcap, corp, cort, corq, cmod;
  const double* key;
};

// Rows 0 and 1 have their own fits, row 3 takes their mean, and row 2 uses one line for every
// soil. With soft clay and r = 3, row 0 gives 0.518, row 1 gives 0.657 and row 3 gives 0.588. r
// must be positive because of the logarithm, which is taken for sand too.
double pg_lateral_efficiency(int soil, int row, double r) {
  const double ln_r = std::log(r) / 0.99999996963214;
  auto clay = [&](int rr) {
    if (soil == kPgSoft) return rr == 0 ? sp(0.49) * ln_r - sp(0.02) : sp(0.397) * ln_r + sp(0.221);
    return rr == 0 ? sp(0.335) * ln_r - sp(0.339) : sp(0.601) * ln_r + sp(0.234);
  };
  auto sand = [&](int rr) {
    return rr == 0 ? 1.0 - std::exp(sp(0.15) - sp(0.225) * r) : 1.0 - std::exp(sp(0.25) - sp(0.425) * r);
  };
  auto by_row = [&](int rr) { return soil == kPgSand ? sand(rr) : clay(rr); };
  double eff = 0.0;
  switch (row) {
    case 0:
    case 1: eff = by_row(row); break;
    case 2: eff = sp(0.15) * r - sp(0.2); break;
    case 3: eff = 0.5 * (by_row(0) + by_row(1)); break;
    default: return pg_last_r[soil];
  }
  if (soil == kPgSoft) {
    eff = pg_clamp(eff, sp(0.1), 1.0);
  } else if (soil == kPgStif) {
    // Not a plain clamp: 0.05 is lifted to 0.2, yet 0.15 stays 0.15, so pg_clamp would change
    // results.
    if (eff < sp(0.1)) eff = sp(0.2);
    if (eff > 1.0) eff = 1.0;
  } else {
    eff = pg_clamp(eff, sp(0.2), 1.0);
  }
  pg_last_r[soil] = eff;
  return eff;
}

// Adds to 1 a quadratic term in x and a power of omega * key[2] / s. For soft clay with cmod 1 and
// key[2] = 0.1 s the power is 1, so 1 - 2 + 8 = 7 is cut to 1.25. key[2] must not be negative, as
// the exponent is a fraction.
double pg_correction_lateral(int soil, const PgInput& in, double t) {
  const double two_pi = soil == kPgStif ? sp(6.283) : sp(6.2831855);
  static const double c0_1[3] = {-200.0, -828.0, 1640.0};
  static const double x_2[3] = {sp(0.01), sp(0.005), sp(0.005)};
  static const double c0_2[3] = {-180.0, -2900.0, 3320.0};
  static const double c1[3] = {80.0, 100.0, -100.0};
  static const double ex[3] = {sp(0.18), sp(0.19), sp(0.1)};
  double x = 0.0, c0 = 0.0, omega = 0.0;
  if (in.cmod == 1) {
    x = sp(0.1), c0 = c0_1[soil], omega = 10.0;
  } else if (in.cmod == 2) {
    x = x_2[soil], c0 = c0_2[soil], omega = two_pi / t;
  } else {
    return 1.0;
  }
  const double v = 1.0 + c0 * x * x + c1[soil] * x * std::pow(omega * in.key[2] / in.s, ex[soil]);
  return pg_clamp(v, 0.75, 1.25);
}

// The polynomial sees three x values: 0.1 gives 0.960, 0.01 gives 0.942 and 0.005 gives 0.940, so
// with these the limits do not act.
double pg_correction_axial(int soil, int cmod) {
  double x = 0.0;
  if (cmod == 1) {
    x = sp(0.1);
  } else if (cmod == 2) {
    x = soil == kPgSoft ? sp(0.01) : sp(0.005);
  } else {
    return 1.0;
  }
  const double v = sp(0.9377) + sp(0.4351) * x - sp(2.6026) * x * x + sp(5.5381) * std::pow(x, 3) -
                   sp(3.9172) * std::pow(x, 4) + sp(0.8714) * std::pow(x, 5);
  return pg_clamp(v, 0.75, 1.25);
}

void pg_model(int soil, const PgInput& in, double& T, double& beta, double& G, double& nu,
              double& pgltmf, double& pgdmf, int lpu, int& ierr) {
  static const double g_default[3] = {16335000.0, 65340000.0, 66832500.0};
  // The negated tests also catch a NaN. The defaults must be in place before anything below
  // divides by T or takes a wave speed from G and nu.
  if (!(G > 0.0)) G = g_default[soil];
  if (!(nu > 0.0)) nu = soil == kPgSand ? sp(0.33) : sp(0.4);
  if (!(beta > 0.0)) beta = sp(0.05);
  if (!(T > 0.0)) T = 10.0;
  pgltmf = 1.0;
  pgdmf = 1.0;
  const double two_pi = soil == kPgStif ? sp(6.283) : sp(6.2831855);
  // For n = 3 and r = 2 the amplitude is 2 * 0.5 = 1: a very small arg gives nearly 2, while arg =
  // pi with beta 0.05 gives 1 - 0.855 = 0.145, which PGF raises to 1. A single pile gives exactly
  // 1.
  auto interaction = [&](double speed) {
    const double omega = two_pi / T;
    const double a = (in.n - 1) * std::sqrt(1.0 / (2.0 * in.r));
    const double arg = omega * in.s / speed;
    return 1.0 + a * std::exp(-beta * arg) * std::cos(arg);
  };
  const std::string_view kind = in.label.substr(0, 3);
  if (kind == "P-Y") {
    if (in.dynp == 1) {
      // Compression-wave speed, where axial loading uses the shear-wave speed; at nu = 0.33 it is
      // about 1.99 times as high. nu has to stay below 0.5 to keep the divisor positive.
      pgdmf = interaction(std::sqrt(2.0 * G * (1.0 - nu) / (in.rho * (1.0 - 2.0 * nu))));
      return;
    }
    const double eff = pg_lateral_efficiency(soil, in.row, in.r);
    const double a = soil == kPgSand ? 22.5 : 180.0;
    // The loss fades as key[1] grows against the spacing: key[1] = 0.01 s gives 0.942 in clay, but
    // 0.72 in sand, which the floor lifts to 0.8.
    const double e = std::max(1.0 - sp(0.35) * std::exp(-a * in.key[1] / in.s), sp(0.8));
    pgltmf = eff * e;
    if (in.corp == 1) pgltmf *= pg_correction_lateral(soil, in, T);
  } else if (kind == "T-Z" || kind == "Q-Z") {
    if (in.dyna == 1) {
      pgdmf = interaction(std::sqrt(G / in.rho));
      return;
    }
    if (kind == "T-Z") {
      double gt = 1.0;
      if (soil == kPgSand) {
        const double r = in.r;
        double eff = sp(0.55964) + sp(0.54303) * r - sp(0.12168) * r * r +
                     sp(0.0099668) * std::pow(r, 3) - sp(0.00018777) * std::pow(r, 4) -
                     sp(0.0000091555) * std::pow(r, 5);
        eff = pg_clamp(eff, 1.0, sp(1.4));
        // eff is at least 1 by now, so a friction angle outside 25 to 45 degrees ends at 0.85.
        if (in.phi > 45.0 || in.phi < 25.0) eff = pg_clamp(eff, 0.5, sp(0.85));
        gt = eff * (1.0 - sp(0.155) * std::exp(-sp(0.16)));
      } else if (!(in.k != 0 && in.kval > 1.0)) {
        const double r = in.r;
        double eff = sp(0.85);
        if (r <= 4.0) {
          eff = soil == kPgSoft
                    ? sp(0.0016) * std::pow(r, 5) - sp(0.0418) * std::pow(r, 4) +
                          sp(0.3955) * std::pow(r, 3) - sp(1.7767) * r * r + sp(3.8976) * r -
                          sp(2.6878)
                    : sp(0.0032) * std::pow(r, 5) - sp(0.0762) * std::pow(r, 4) +
                          sp(0.6746) * std::pow(r, 3) - sp(2.809) * r * r + sp(5.5896) * r -
                          sp(3.4798);
        }
        eff = pg_clamp(eff, soil == kPgSoft ? sp(0.3) : 0.5, sp(0.85));
        gt = eff * (1.0 - sp(0.155) * std::exp(-sp(0.16)));
        // Example for soft clay at r = 3: the polynomial gives 0.696, the term beside it about
        // 0.868, and the product 0.604 is raised to 0.7 here.
        if (r > 2.5) gt = pg_clamp(gt, sp(0.7), sp(0.85));
      }
      pgltmf = gt;
      if (in.cort == 1) pgltmf *= pg_correction_axial(soil, in.cmod);
    } else {
      double eff = 0.0;
      if (soil == kPgSand) {
        const double pi = sp(3.1415927);
        double x = std::tan((in.phi - 5.0) * pi / 180.0) / std::tan(in.phi * pi / 180.0);
        x = pg_clamp(x, sp(0.65), sp(0.85));
        eff = pg_clamp((in.r - 1.0) / (x * pi) + 0.5, sp(0.8), 1.25);
      } else {
        // A smaller m raises the efficiency: in soft clay at r = 2.5, k = 0 gives 0.977, while k =
        // 1 gives 1.455, cut to 1.
        double m = pg_last_m[soil];
        if (in.k == 0) m = 1.0;
        if (in.k == 1) m = 0.5;
        if (in.k == 2) m = 0.5 + sp(0.85) * std::exp(-0.5 * in.kval);
        pg_last_m[soil] = m;
        const double pi = soil == kPgSoft ? sp(3.1415927) : sp(3.1415);
        eff = pg_clamp((in.r - 1.0) / (m * pi) + 0.5, sp(0.8), soil == kPgSoft ? 1.0 : sp(1.1));
      }
      double gq = eff * (1.0 - sp(0.35) * std::exp(-sp(1.6)));
      // eff is at least 0.8 and its multiplier about 0.929, so gq exceeds 0.5 and the switch fixes
      // it there; the correction still applies on top.
      if (in.tipcap == 1 && gq > 0.5) gq = 0.5;
      pgltmf = gq;
      if (in.corq == 1) pgltmf *= pg_correction_axial(soil, in.cmod);
    }
  } else {
    ierr = 4;
    soil_write_message(lpu, "**** ILLEGAL FORCE DIRECTION ****");
  }
}

}  // namespace

void PGMCSOFT(std::string_view LABEL, double S, int n, int row, int dynP, int LPU, int& IERR,
              double r, int dynA, double& PGLTMF, double& PGDMF, int k, double kval, int tipcap,
              int corP, int corT, int corQ, int cmod, double& T, double& beta, double& G,
              double& nu, double rho, const double* K) {
  const PgInput in{LABEL, S, r, kval, 0.0, rho, n, row, dynP, dynA, k, tipcap, corP, corT, corQ,
                   cmod, K};
  pg_model(kPgSoft, in, T, beta, G, nu, PGLTMF, PGDMF, LPU, IERR);
}

void PGMCSTIF(std::string_view LABEL, double S, int n, int row, int dynP, int LPU, int& IERR,
              double r, int dynA, double& PGLTMF, double& PGDMF, int k, double kval, int tipcap,
              int corP, int corT, int corQ, int cmod, double& T, double& beta, double& G,
              double& nu, double rho, const double* K) {
  const PgInput in{LABEL, S, r, kval, 0.0, rho, n, row, dynP, dynA, k, tipcap, corP, corT, corQ,
                   cmod, K};
  pg_model(kPgStif, in, T, beta, G, nu, PGLTMF, PGDMF, LPU, IERR);
}

// The argument order differs from the clay entries: phi and r follow dynP, and IERR comes before
// LPU. k and kval, read for clay alone, are passed as 0.
void PGMSAND(std::string_view LABEL, double S, int n, int row, int dynP, double phi, double r,
             double& PGLTMF, double& PGDMF, int dynA, int& IERR, int LPU, int tipcap, int corP,
             int corT, int corQ, int cmod, double& T, double& beta, double& G, double& nu,
             double rho, const double* K) {
  const PgInput in{LABEL, S, r, 0.0, phi, rho, n, row, dynP, dynA, 0, tipcap, corP, corT, corQ,
                   cmod, K};
  pg_model(kPgSand, in, T, beta, G, nu, PGLTMF, PGDMF, LPU, IERR);
}

void PGF(int SOILTYP, int LOADTYP, std::string_view LABEL, const double* K, double* DATA18,
         double& PGLTMF, double& PGDMF, int LPU, int& IERR) {
  const std::string soil = soil_api_soil_text(SOILTYP, false);
  if (!soil_types_legal(soil, SOILTYP, soil_api_load_text(LOADTYP), LOADTYP, LPU, IERR)) return;
  auto d = v1(DATA18);
  const bool sand = SOILTYP == 3;
  unit_write_line(kUnitTerminalOut, "");
  unit_write_line(kUnitTerminalOut, "");
  unit_write_line(kUnitTerminalOut, sand ? " PGF-SAND :  Contents of Data2  "
                                         : " PGF-CLAY :  Contents of Data2  ");
  for (int p = 1; p <= 18; ++p) {
    unit_write_line(kUnitTerminalOut,
                    Edit(" Data2 parameter no:").i(p, 3).a(" : ").e0(d(p), 12, 3));
  }
  // A group record whose options name no model, or that asks for the wave
  // speeds of a soil without density, is refused.
  const std::string name = soil.substr(0, soil.find_last_not_of(' ') + 1);
  const int row = nint(d(sand ? 3 : 4));
  const int dynp = nint(d(sand ? 7 : 8));
  const int dyna = nint(d(sand ? 8 : 9));
  const double rho = d(sand ? 17 : 18);
  // The checks all run before the exit, so one call can report several faults while IERR drops by
  // 1 only.
  bool refused = false;
  if (row < 0 || row > 3) {
    soil_write_type_error(LPU, "*** Illegal Pile-Group Data for " + name + ", row option   =", row);
    refused = true;
  }
  if (!sand && (nint(d(2)) < 0 || nint(d(2)) > 2)) {
    soil_write_type_error(LPU, "*** Illegal Pile-Group Data for " + name + ", axial option =",
                          nint(d(2)));
    refused = true;
  }
  if ((dynp == 1 || dyna == 1) && !(rho > 0.0)) {
    unit_write_line(LPU, "");
    unit_write_line(LPU, Edit("  *** Illegal Pile-Group Data for " + name +
                              ", dynamic factor without soil density =")
                             .e(rho, 12, 4));
    refused = true;
  }
  if (refused) {
    IERR -= 1;
    return;
  }
  if (sand) {
    PGMSAND(LABEL, d(4), nint(d(1)), row, dynp, d(2), d(5), PGLTMF, PGDMF, dyna, IERR, LPU,
            nint(d(6)), nint(d(9)), nint(d(10)), nint(d(11)), nint(d(12)), d(13), d(14), d(15),
            d(16), rho, K);
    // A nonzero word 18 replaces the 0.4 floor by a cap of 0.01, even when a dynamic switch left
    // the force factor at 1.
    if (nint(d(18)) == 0) {
      PGLTMF = pg_clamp(PGLTMF, sp(0.4), 1.25);
    } else {
      if (PGLTMF > sp(0.01)) PGLTMF = sp(0.01);
      soil_write_message(LPU, "*** WARNING: LIQUFACTION RISK IN SAND LAYER***");
      soil_write_message(LPU, "*** SOIL RESISTANCE MIGHT BE TOO LOW ***");
    }
    PGDMF = pg_clamp(PGDMF, 1.0, 4.5);
    return;
  }
  if (SOILTYP == 1) {
    PGMCSOFT(LABEL, d(5), nint(d(1)), row, dynp, LPU, IERR, d(6), dyna, PGLTMF, PGDMF, nint(d(2)),
             d(3), nint(d(7)), nint(d(10)), nint(d(11)), nint(d(12)), nint(d(13)), d(14), d(15),
             d(16), d(17), rho, K);
    // A low lateral efficiency meets the floor here: 0.1 * 0.8 = 0.08 comes back as 0.4.
    PGLTMF = pg_clamp(PGLTMF, sp(0.4), 1.0);
  } else {
    PGMCSTIF(LABEL, d(5), nint(d(1)), row, dynp, LPU, IERR, d(6), dyna, PGLTMF, PGDMF, nint(d(2)),
             d(3), nint(d(7)), nint(d(10)), nint(d(11)), nint(d(12)), nint(d(13)), d(14), d(15),
             d(16), d(17), rho, K);
    PGLTMF = pg_clamp(PGLTMF, sp(0.4), 1.25);
  }
  PGDMF = pg_clamp(PGDMF, 1.0, 4.5);
  unit_write_line(LPU, "");
  unit_write_line(LPU, Edit("  PGLTMF=").e0(PGLTMF, 10, 3).a("  PGDMF=").e0(PGDMF, 10, 3));
}

}  // namespace zanto
