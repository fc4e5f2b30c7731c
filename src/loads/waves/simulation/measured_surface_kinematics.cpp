// Kinematics of one point of the measured-surface simulation.
#include "loads/waves/simulation/measured_surface_kinematics.h"

#include <cmath>
#include <string>

#include "loads/waves/simulation/dispersion_current.h"
#include "loads/waves/simulation/fourier_transform.h"
#include "loads/waves/simulation/linear_engines.h"
#include "loads/waves/simulation/second_order_engine.h"
#include "loads/waves/simulation/spectra_components.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Number of components of models -13 and -16 whose deep-water wavelength
// 1.56/f^2 is at least |z|/PM; every component at z = 0 or with PM < 0.
int cut_component_count(float zabs, float pm, float df, int i0, int ifh, int n) {
  if (zabs == 0.0f || pm < 0.0f) return n;
  // Bin i has frequency (i - 1) df, hence the + 1. With zabs = 10, pm = 1 and df = 0.01, top is
  // 40.5, so bin 40 (0.39 Hz, wavelength 10.3) is the last one kept; with i0 = 2 that makes 39
  // components.
  const double top = std::sqrt(1.56 * static_cast<double>(pm) / zabs) / df + 1.0;
  // Compared as a double before the cast, so a huge value from a tiny zabs is not converted to
  // int.
  if (!(top < static_cast<double>(ifh))) return n;
  const int m = static_cast<int>(top);
  const int cut = m - i0 + 1;
  return cut < 0 ? 0 : (cut > n ? n : cut);
}

}  // namespace

void SIMSS(int iexcod, int np, float dt, const float* coord, float dep, int ic, int ik, float df,
           int nf, int its, int ifl, int ifh, const float* auxs, const float* sinp,
           const float* winp, int ninp, int itd, int nd, float expon, float theta,
           std::int32_t& iran, int iamp, float* r, float* om, float* a, float* cs, float* sn,
           float* phi, float* k, float* phip, float* e, float* q, int& status, int lpu, float pm,
           int iwacur, const float* cur, int nspcp, float* sig) {
  status = 0;
  const float th = theta * 3.1415927f / 180.0f;
  if (ifh < ifl) {
    unit_write_line(lpu, "");
    unit_write_line(lpu, "  ERROR FORM SUBROUTINE SIMSS ");
    unit_write_line(lpu, "   NLOW = " + edit_i(ifl, 4));
    unit_write_line(lpu, "   NHIGH = " + edit_i(ifh, 4));
    unit_write_line(lpu, "   CHECK MODEL PARAMETER - MUST 1 OR LARGER");
    unit_write_line(lpu, "");
    status = -2;
    return;
  }
  // Bin 1 has zero frequency and carries no wave; its zero wave number would make the sinh(k h)
  // divisor of the engines zero. With ifl = ifh = 1 this leaves n = 0.
  const int i0 = ifl == 1 ? 2 : ifl;
  const int n = ifh - i0 + 1;
  // The component arrays are indexed by grid bin. Adding o to a pointer hands a routine the first
  // active component as its element 0.
  const int o = i0 - 1;  // offset of the first active component

  if (itd == 1) {
    // Uses phi as three work blocks of nd values, so it has to run before the phases are stored
    // there.
    Sim_SpreadDirs(cs + o, sn + o, nd, expon, th, n, phi, phi + nd, phi + 2 * nd, lpu, iran);
  }

  if (its == 0) {
    const int m = static_cast<int>(std::lround(std::log(static_cast<float>(np)) / 0.6931472f));
    // np = 4000 rounds to m = 12, and 4096 differs from 4000, so it is refused.
    if (m < 0 || m > 30 || (1 << m) != np) {
      unit_write_line(lpu, " NUMBER OF POINTS IS NOT A POWER OF TWO");
      unit_write_line(lpu, " THIS IS REQUIRED FOR CALCULATION OF WATER");
      unit_write_line(lpu, " KINEMATIC FROM MEASUERED SURFACE ELEVATION");
      status = -2;
      return;
    }
    // r is read as the measured record here and overwritten by pass 1 below, so a caller must put
    // the record back before each call with its = 0.
    TRASE(r, phi, 1, np, np, 1, 2, lpu);
    CFFT(1, lpu, phi, np, m);
    // Phases are packed at the start of the buffer as the bins are read.
    for (int i = i0; i <= ifh; ++i) {
      // Bin i reads elements 2(i - 1) and 2(i - 1) + 1 and writes element i - 1: bin 5 reads 8 and
      // 9 and writes 4. Going upwards, no unread bin is overwritten.
      const float xr = phi[2 * (i - 1)];
      const float xi = phi[2 * (i - 1) + 1];
      om[i - 1] = static_cast<float>(i - 1) * 6.2831855f * df;
      a[i - 1] = 2.0f * std::sqrt(xr * xr + xi * xi);
      // The quarter turn changes a cosine phase into the sine phase that the engines sum, as
      // cos(x) = sin(x + pi/2).
      phi[i - 1] = std::atan2(xi, xr) + 1.5707964f;
    }
  } else {
    Sim_RandPhases(phi + o, n, iran);
    Sim_SpecAmps(a, om, nf, df, i0, ifh, its, auxs, sinp, winp, ninp, iamp, iran);
  }

  int werr = 0;
  Sim_WaveNumbers(k + o, om + o, n, dep, iwacur, cur, nspcp, sig + o, werr);
  if (werr != 0) {
    status = -1;
    return;
  }
  for (int i = i0; i <= ifh; ++i) {
    // On entry sig holds the equivalent currents and is replaced in place by om - U k: with om =
    // 1, U = 2 and k = 0.1 it becomes 0.8. With iwacur = 0 it equals om.
    sig[i - 1] = om[i - 1] - static_cast<float>(iwacur) * sig[i - 1] * k[i - 1];
  }
  // For itd = 1 the directions were set above; for other values the contents of cs and sn on entry
  // are used.
  if (itd == 2) {
    for (int i = i0; i <= ifh; ++i) {
      cs[i - 1] = std::cos(th);
      sn[i - 1] = std::sin(th);
    }
  }
  const float x = coord[0], y = coord[1], z = coord[2];
  for (int i = i0; i <= ifh; ++i) {
    // Moves the phase to the point along each component's own direction. phi itself stays the
    // phase at the origin.
    phip[i - 1] = phi[i - 1] - (y * k[i - 1] * sn[i - 1] + x * k[i - 1] * cs[i - 1]);
  }

  // Pass 1: the surface elevation, kept as the point's elevation series.
  if (iexcod == 12) {
    Sim_SecOrdSeries(1, ic, np, n, dep, dt, z, a + o, r, om + o, phip + o, k + o, cs + o, sn + o,
                     q, e, lpu, status, om + o);
  } else {
    // Code 1 keeps the refusal of points above still water for model -1. Code 2 gives the
    // elevation at any z, and that branch does not read e, which is still unfilled.
    SSAIRY(iexcod == -1 ? 1 : 2, 1, ic, np, n, dep, dt, z, a + o, r, om + o, phip + o, k + o,
           cs + o, sn + o, q, e, lpu, status, om + o);
  }
  // Pass 2 reuses r for its result and needs the surface in e to tell whether the point is under
  // water.
  for (int j = 0; j < np; ++j) e[j] = r[j];
  if (ik == 1) return;

  // Pass 2: the velocity or acceleration with the intrinsic frequencies.
  int code = 0;
  int nn = n;
  switch (iexcod) {
    case -1: code = 1; break;
    case -2: code = 2; break;
    case -3: code = 3; break;
    case 4: code = 4; break;
    case 5: code = 5; break;
    case 15: code = 15; break;
    case 12: code = 12; break;
    case -14: code = 14; break;
    case -13:
      code = 3;
      // Model -13 drops short waves above still water only, whereas -16 does so on both sides
      // through |z|. Frequencies rise with the index, so a smaller nn removes the highest ones.
      if (z > 0.0f) nn = cut_component_count(z, pm, df, i0, ifh, n);
      break;
    case -16:
      code = 3;
      nn = cut_component_count(std::fabs(z), pm, df, i0, ifh, n);
      break;
    default: return;
  }
  if (code == 12) {
    Sim_SecOrdSeries(ik, ic, np, n, dep, dt, z, a + o, r, om + o, phip + o, k + o, cs + o, sn + o,
                     q, e, lpu, status, sig + o);
  } else if (code == 4 || code == 5 || code == 15) {
    SSWHCH(code, ik, ic, np, n, dep, dt, z, a + o, r, om + o, phip + o, k + o, cs + o, sn + o, q, e,
           lpu, status, sig + o);
  } else {
    // om still drives the phase in time; sig scales the velocity and acceleration amplitudes, so a
    // current changes the size of the motion but not its observed period.
    SSAIRY(code, ik, ic, np, nn, dep, dt, z, a + o, r, om + o, phip + o, k + o, cs + o, sn + o, q,
           e, lpu, status, sig + o);
  }
}

}  // namespace zanto
