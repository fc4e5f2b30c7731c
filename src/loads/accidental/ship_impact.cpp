// Ship impact on beam elements: the impact loads of the load cases, the
// equation number of the impacted node and the energy booked after a step.
#include "loads/accidental/ship_impact.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string_view>

#include "base/error_reporter.h"
#include "base/process_records.h"
#include "base/views.h"
#include "data/named_parameters.h"
#include "numerics/dense_inversion.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr int kImpactInts = 3;   // MIMPCT words per load case
constexpr int kImpactReals = 7;  // TIMPCT values per load case

void ship_impact_line(int lpu, std::string_view text) {
  if (lpu > 0) unit_write_line(lpu, text);
}

// The angle of the local direction (y, z) in the element's y-z plane.
double impact_plane_angle(double y, double r) { return std::asin(y / r); }

}  // namespace

double Imp_NiceRound(double x) {
  // Only positive numbers have a plain neighbour; anything else is kept.
  if (!(x > 0.0) || !std::isfinite(x)) return x;
  const double lg = std::log10(x);
  int c = static_cast<int>(lg);
  if (lg < 1.0) c -= 1;
  const double e = std::pow(10.0, c);
  const double q = x / e;
  const double g = std::trunc(q);
  const int h = static_cast<int>((q - g) * 10.0);
  if (h <= 2) return g * e;
  if (h <= 7) return (g + 0.5) * e;
  return (g + 1.0) * e;
}

void IMPLOA(const std::int32_t* melmat, const std::int32_t*, const std::int32_t*,
            const std::int32_t* melgeo, const std::int32_t* melex, const std::int32_t* mnpc,
            const std::int32_t* mpmnpc, int nnp, const std::int32_t*, const double* trot,
            const double*, const double* tmapa, const double* tgepa, const double* relpa,
            const std::int32_t* mimpct, int nimpct, double* timpct, double* cloadi, int lpu,
            int& ierr) {
  const std::ptrdiff_t mxmapr = maxcom().MXMAPR, mxgepr = maxcom().MXGEPR;
  const std::ptrdiff_t mxelre = maxcom().MXELRE;
  const double pi = sp(3.14159265358979), two_pi = sp(6.28318530717959);
  // Record k of the impact tables and block k of CLOADI belong to load
  // case k; record and block 0 lead the tables (the impact of the running
  // combination) and are normally empty here.
  for (int k = 0; k < nimpct; ++k) {
    const std::int32_t* imp = mimpct + static_cast<std::ptrdiff_t>(k) * kImpactInts;
    const int e = imp[0];
    if (e <= 0) continue;
    const int ipos = imp[1];
    if (ipos != 1 && ipos != 2) {
      ZANERR("IMPLOA", -115, ipos, 0, 0.0, 0.0,
             " Impact specified at illegal position : IPOS = ", 0, lpu);
      ierr = -115;
      return;
    }
    double* t = timpct + static_cast<std::ptrdiff_t>(k) * kImpactReals;
    const int node = mnpc[mpmnpc[e - 1] - 1 + ipos - 1];
    const double* geo = tgepa + (melgeo[e - 1] - 1) * mxgepr;
    const double zp = geo[4], d = geo[9], th = geo[10];
    const double fy = tmapa[(melmat[e - 1] - 1) * mxmapr + 2];
    const double* rel = relpa + (e - 1) * mxelre;
    const double len = std::max(rel[0], rel[13]);

    // The direction in global axes (normalised) and in element axes.
    double* dir = t + 4;
    const double dlen = std::sqrt(dir[0] * dir[0] + dir[1] * dir[1] + dir[2] * dir[2]);
    double loc[3] = {0.0, 0.0, 0.0};
    double r = 0.0;
    if (dlen > 0.0) {
      for (int j = 0; j < 3; ++j) loc[j] = dir[j] / dlen;
      double w[3];
      std::int32_t st = 0;
      VECTRA(trot + static_cast<std::ptrdiff_t>(e - 1) * 9, loc, w, 3, 3, 1, 1, lpu, st);
      r = std::sqrt(loc[1] * loc[1] + loc[2] * loc[2]);
    }
    // A direction along the element axis (or none) has no component across
    // it: no load can be sized from the member's resistance across it.
    if (!(r > 1e-10 * std::max(dlen, 1.0)) || !(d > 0.0)) {
      ship_impact_line(lpu, error_in_line("IMPLOA"));
      ship_impact_line(lpu, Edit(" Impact direction without a component across the element : ")
                                .i(melex[e - 1], 10)
                                .str());
      ierr = -1;
      return;
    }
    for (int j = 0; j < 3; ++j) dir[j] /= dlen;
    t[1] /= d;
    double angle =
        loc[2] >= 0.0 ? impact_plane_angle(loc[1], r) + pi : -impact_plane_angle(loc[1], r);
    if (angle < 0.0) angle += two_pi;
    t[2] = angle;

    const double rl = fy * th * th / 4.0 * std::sqrt((d + th) / th);
    const double pb = 8.0 * fy * zp / (2.0 * len);
    const double p = std::min(rl, sp(0.1) * pb);
    const double a = Imp_NiceRound(p / r);
    double* load = cloadi + 6 * (static_cast<std::ptrdiff_t>(nnp) * k + (node - 1));
    for (int j = 0; j < 3; ++j) load[j] += a * dir[j];
    t[0] = a * r;
  }
}

void IMPIEQ(std::int32_t* mimpct, std::int32_t* mnpc, std::int32_t* mpmnpc, std::int32_t* meqn,
            int& ieq, int& node, int lpu, int& ierr) {
  const int e = mimpct[0], ipos = mimpct[1];
  if (e <= 0 || (ipos != 1 && ipos != 2)) {
    ship_impact_line(lpu, "*** ERROR IN IMPIEQ ***");
    ship_impact_line(lpu, "");
    ship_impact_line(lpu, " Is the Ship Impact Loadcase ");
    ship_impact_line(lpu, "   terminated before all     ");
    ship_impact_line(lpu, "  ship energy is absorbed?   ");
    ierr -= 1;
    return;
  }
  node = mnpc[mpmnpc[e - 1] - 1 + ipos - 1];
  ieq = meqn[6 * static_cast<std::ptrdiff_t>(node - 1)];
}

void ImpEng_Sto(int node, double* reac, double* u, int impcsw, double* timpfo, double& energy,
                double, double, std::int32_t* mstru, int lpu, int& ierr) {
  static constexpr std::string_view kNames[6] = {"EngDnt",   "EngShp",   "RelEnDnt",
                                                 "RelEnShp", "DispDent", "DispShip"};
  double values[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
  if (impcsw == 1 || impcsw == -2) {
    const double disp_dent = timpfo[1], disp_ship = timpfo[2];
    const double eng_dent = timpfo[3], eng_ship = timpfo[4];
    if (impcsw == 1) {
      const double* f = reac + 6 * static_cast<std::ptrdiff_t>(node - 1);
      const double* x = u + 6 * static_cast<std::ptrdiff_t>(node - 1);
      double* f_last = timpfo + 10;
      double* x_last = timpfo + 13;
      double work = timpfo[16];
      for (int j = 0; j < 3; ++j) work += 0.5 * (f_last[j] + f[j]) * (x[j] - x_last[j]);
      for (int j = 0; j < 3; ++j) {
        f_last[j] = f[j];
        x_last[j] = x[j];
      }
      timpfo[16] = work;
      energy = work + eng_dent + eng_ship;
    }
    double rel[2] = {0.0, 0.0};
    if (energy > 1e-9) {
      rel[0] = eng_dent / energy;
      rel[1] = eng_ship / energy;
    }
    // A ratio near one is a passing artefact of a small total: the last
    // booked ratio stands.
    for (int j = 0; j < 2; ++j) {
      if (rel[j] > 0.99) {
        int st = 0;
        rel[j] = GTTSTR(mstru, kNames[2 + j], lpu, st);
        if (st != 0) {
          ierr = -1;
          return;
        }
      }
    }
    values[0] = eng_dent;
    values[1] = eng_ship;
    values[2] = rel[0];
    values[3] = rel[1];
    values[4] = disp_dent;
    values[5] = disp_ship;
  } else if (impcsw != 0 && impcsw != 3) {
    return;
  }
  for (int j = 0; j < 6; ++j) {
    int st = 0;
    PTTSTR(mstru, kNames[j], values[j], lpu, st);
    if (st != 0) ierr = -1;
  }
}

}  // namespace zanto
