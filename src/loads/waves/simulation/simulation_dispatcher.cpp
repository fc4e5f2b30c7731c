// Wave simulation dispatcher.
#include "loads/waves/simulation/simulation_dispatcher.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/error_reporter.h"
#include "data/named_parameters.h"
#include "loads/waves/simulation/convective_terms.h"
#include "loads/waves/simulation/directional_sea.h"
#include "loads/waves/simulation/measured_surface_kinematics.h"
#include "loads/waves/simulation/regular_wave_models.h"
#include "loads/waves/stokes_wave.h"
#include "platform/units.h"

namespace zanto {

namespace {

// What the dispatcher keeps between requests.
struct DispatchState {
  // 0 asks for a new frequency grid; completed requests set it to 1 so that later ones reuse the
  // grid.
  int setup = 0;
  // While 0, the transform branch takes the values arriving in W as its record. SIMKIN clears it
  // and hands it to AIRY.
  int phase = 0;
  // Grid of the current simulation: nf bins of width df, with ifl and ifh as 1-based indices in
  // which 1 is the zero frequency.
  int nf = 0, ifl = 0, ifh = 0;
  float df = 0.0f;
};

// One instance serves all requests, so two simulations must not be interleaved: the second would
// use or replace the first one's grid. A simulation starts with NTSNO 1.
DispatchState& dispatch_state() {
  static DispatchState st;
  return st;
}

// Reports and sets the status but does not stop anything; the caller must return before it lays
// out W.
void size_exceeded(int lpu, int& status) {
  unit_write_line(lpu, " ***** ERROR MESSAGE FROM ROUTINE SIMKIN *****");
  unit_write_line(lpu, "     **** PROGRAM EXCEEDS SIZE OF WORKING ARRAY ****");
  unit_write_line(lpu, "");
  unit_write_line(lpu, "");
  status = -1;
}

void not_implemented(int lpu, int& status) {
  unit_write_line(lpu, " *****ERROR MESSAGE FROM ROUTINE SIMKIN *****");
  unit_write_line(lpu, "     **** WAVE MODEL NOT IMPLEMENTED ******* ");
  status = -2;
}

int nearest(float v) { return static_cast<int>(std::lround(v)); }

// Regular wave: one closed-form series at the point.
void simkin_regular(float* w, int nwork, int np, float dt, int iexcod, const float* auxs,
                    float theta, const float* coord, float dep, int ic, int ik, int& isurf,
                    int lpu, int& status, int iwacur, const float* surcur, int nspcp) {
  DispatchState& st = dispatch_state();
  // The models may write 2 np values, so the size is tested before any of them runs.
  if (nwork < 2 * np + 1) {
    size_exceeded(lpu, status);
    return;
  }
  isurf = np + 1;
  const float x = coord[0], y = coord[1], z = coord[2];
  if (iexcod <= 3) {
    Sim_RegAiry(w, auxs[0], auxs[1], auxs[2], theta, dt, np, ik, ic, x, y, z, dep, iexcod, status,
                iwacur, surcur, nspcp);
  } else if (iexcod == 6) {
    Sim_RegWheeler(w, auxs[0], auxs[1], auxs[2], theta, lpu, dt, np, ik, ic, x, y, z, dep, iwacur,
                   surcur, nspcp);
  } else if (iexcod == 7) {
    Sim_RegStretch(w, auxs[0], auxs[1], auxs[2], theta, lpu, dt, np, ik, ic, x, y, z, dep, iwacur,
                   surcur, nspcp);
  } else if (iexcod == 12) {
    Sim_RegSecOrd(w, auxs[0], auxs[1], auxs[2], theta, dt, np, ik, ic, x, y, z, dep, iwacur, surcur,
                  nspcp);
  } else if (iexcod == 15) {
    Sim_RegSurfDepth(w, auxs[0], auxs[1], auxs[2], theta, dt, np, ik, ic, x, y, z, dep, iwacur,
                     surcur, nspcp);
  } else if (iexcod == 16) {
    Sim_RegStokes5(w, theta, dt, np, ik, ic, x, y, z, dep, auxs, lpu);
  } else if (iexcod == 4 || iexcod == 5 || (iexcod >= 8 && iexcod <= 11)) {
    not_implemented(lpu, status);
    return;
  } else {
    unit_write_line(lpu, " *****  ERROR MESSAGE FROM ROUTINE SIMKIN ****");
    unit_write_line(lpu, "");
    unit_write_line(lpu, " Unknown wave models");
    unit_write_line(lpu, "");
  }
  st.setup = 1;
}

}  // namespace

// N 1024 and DT 0.5 give df 1/512. A band of 0.05 to 0.3 is 25.6 to 153.6 bins, rounded to 26 and
// 154, so IFL is 27 and IFH 155, counted from 1.
void Sim_FreqGrid(int n, float dt, float flow, float fhigh, int& nf, float& df, int& ifl,
                  int& ifh) {
  nf = n / 2;
  df = 1.0f / (static_cast<float>(n) * dt);
  ifl = nearest(flow / df) + 1;
  // A band starting at zero would select index 1, the constant term, so it is moved to the first
  // real frequency.
  if (ifl == 1) ifl = 2;
  ifh = std::min(nearest(fhigh / df), nf) + 1;
}

void Sim_MaxMin(const float* a, int n, float& amax, float& amin) {
  // An empty series leaves both results as they were, so callers should initialise them.
  if (n < 1) return;
  amax = amin = a[0];
  for (int i = 1; i < n; ++i) {
    amax = std::max(amax, a[i]);
    amin = std::min(amin, a[i]);
  }
}

// Control takes one of three paths. ITS 6 goes to the closed-form regular waves; otherwise the
// model code selects SIMSS, which is given component arrays, or the transform engine AIRY. Each
// path checks NWORK before carving W into arrays, and the elevation's position is returned 1-based
// in ISURF. Requests of one simulation share the grid in DispatchState, so the one with NTSNO 1
// has to come first.
void SIMKIN(float* w, int nwork, int np, float dt, int iexcod, int its, int nw, float flow,
            float fhigh, float* auxs, int itd, int nd, float expon, float theta,
            const float* coord, float dep, int ic, int ik, const float* sinp, const float* winp,
            int ninp, std::int32_t& iran, int iamp, float pm, int& isurf, int lpu, int& status,
            int iwacur, const float* surcur, int nspcp, int ntsno, float dia, int* iopadd,
            int isurch, float* parsur, float seacor, float zcut, int isow) {
  DispatchState& st = dispatch_state();
  if (ntsno == 1) {
    st.setup = 0;
    // Only an elevation request restarts the phase. A first velocity or acceleration request
    // renews the grid but keeps the phase as it stands.
    if (ik == 1) st.phase = 0;
  }
  status = 0;
  // Has to precede the model tests below, because codes such as 12 and 15 name different engines
  // for a regular wave.
  if (its == 6) {
    simkin_regular(w, nwork, np, dt, iexcod, auxs, theta, coord, dep, ic, ik, isurf, lpu, status,
                   iwacur, surcur, nspcp);
    return;
  }

  const bool measured = iexcod < 0 || iexcod == 4 || iexcod == 5 || iexcod == 15 || iexcod == 12;
  const bool transform = (iexcod >= 0 && iexcod <= 3) || iexcod == 13 || iexcod == 14 ||
                         iexcod == 16 || iexcod == 6 || iexcod == 7;
  if (!measured && !transform) {
    not_implemented(lpu, status);
    return;
  }

  if (measured) {
    // Model 12 rebuilds its grid on every request; the others keep the one from the first.
    if (st.setup == 0 || iexcod == 12) {
      if (its == 0) {
        Sim_FreqGrid(np, dt, flow, fhigh, st.nf, st.df, st.ifl, st.ifh);
      } else if (nw <= 1) {
        // A single component must fall on a bin: for 0.09 to 0.11, df is 0.02 and the middle 0.1
        // is bin 5, so both limits are index 6. FHIGH must exceed FLOW, since df is a divisor.
        st.df = fhigh - flow;
        st.nf = nearest((flow + fhigh) / 2.0f / st.df);
        st.ifl = st.ifh = st.nf + 1;
      } else {
        // NW components span the band with both ends included: 21 from 0.05 to 0.25 give df 0.01,
        // nf 25 and indices 6 to 26.
        st.df = (fhigh - flow) / static_cast<float>(nw - 1);
        st.nf = nearest(fhigh / st.df);
        st.ifl = nearest(flow / st.df) + 1;
        st.ifh = st.nf + 1;
      }
    }
    const int nf1 = st.nf + 1;
    // An empty band would make this negative, so its uses below are clamped to 0.
    const int qlen = iexcod == 12 ? np : st.ifh - st.ifl + 1;
    // Partition S1/S2: result, seven component arrays, elevation, engine
    // work, intrinsic frequencies.
    const long total = np + 7L * nf1 + np + std::max(qlen, 0) + nf1;
    if (nwork < total + 1) {
      size_exceeded(lpu, status);
      return;
    }
    // These offsets must add up to the total tested above. For np 1024, nf 512 and qlen 129 that
    // is 1024 + 7 * 513 + 1024 + 129 + 513 = 6281.
    float* r = w;
    float* om = r + np;
    float* a = om + nf1;
    float* cs = a + nf1;
    float* sn = cs + nf1;
    float* phi = sn + nf1;
    float* k = phi + nf1;
    float* phip = k + nf1;
    float* e = phip + nf1;
    float* q = e + np;
    float* sig = q + std::max(qlen, 0);
    isurf = static_cast<int>(e - w) + 1;
    SIMSS(iexcod, np, dt, coord, dep, ic, ik, st.df, st.nf, its, st.ifl, st.ifh, auxs, sinp, winp,
          ninp, itd, nd, expon, theta, iran, iamp, r, om, a, cs, sn, phi, k, phip, e, q, status, lpu,
          pm, iwacur, surcur, nspcp, sig);
    st.setup = 1;
    return;
  }

  // The transform engine.
  if (st.setup == 0) {
    Sim_FreqGrid(np, dt, flow, fhigh, st.nf, st.df, st.ifl, st.ifh);
    // With ITS 0 the requested band is ignored and the bins between the constant term and the last
    // one are used.
    if (its == 0) {
      st.ifl = 2;
      st.ifh = st.nf;
    }
    if (isurch == 1) parsur[1] = dt;
  }
  const int nf = st.nf, nf1 = nf + 1;
  // Sum of the arrays laid out below: 14 nf for results, record and elevation, plus 14 (nf + 1)
  // for the per-bin arrays. Adding an array means changing this figure too.
  const long part_a = 28L * nf + 14;
  // The convective terms need their own space after the partition.
  const bool conv = ik == 3 && (iopadd[1] > 0 || iopadd[2] > 0);
  const long need = part_a + 1 + (conv ? 14L * nf + 2 : 0);
  if (nwork < need) {
    size_exceeded(lpu, status);
    return;
  }
  float* res = w;
  float* rec = res + 10L * nf;
  float* om = rec + 2L * nf;
  float* a = om + nf1;
  float* cs = a + nf1;
  float* sn = cs + nf1;
  float* phi = sn + nf1;
  float* k = phi + nf1;
  float* zc = k + nf1;
  float* f = zc + 2L * nf1;
  float* e = f + nf1;
  float* sig = e + 2L * nf;
  float* s2 = sig + nf1;
  float* d2 = s2 + 2L * nf1;
  float* cv = w + part_a;  // V, U1, U2, Fc, Fs, B' of the convective terms
  isurf = static_cast<int>(e - w) + 1;
  // The record arrives at the start of W, exactly where results are written, so it has to be moved
  // away before the first evaluation.
  if (st.phase == 0) {
    for (int j = 0; j < np; ++j) rec[j] = w[j];
  }
  const int n = 2 * nf;

  // One evaluation at level zl into the series at OUT, with its convective
  // terms for an acceleration.
  auto evaluate = [&](float zl, int kind, float* out) {
    // Only the level varies between evaluations; the horizontal position stays the caller's.
    const float pt[3] = {coord[0], coord[1], zl};
    int ast = 0;
    AIRY(iexcod, pt, dep, ic, kind, st.df, nf, its, st.ifl, st.ifh, auxs, sinp, winp, ninp, itd, nd,
         expon, theta, iran, iamp, rec, out, out, om, a, cs, sn, phi, k, zc, f, e, ast, lpu, pm,
         iwacur, surcur, nspcp, sig, dia, iopadd[2], iopadd[1], st.phase, isurch, parsur, seacor,
         isow, s2, d2);
    if (ast < 0) return ast;
    // Runs after AIRY because it receives that series and the component arrays. The elevation pass
    // of a stretched model has kind 1 and skips it.
    if (kind == 3 && conv) {
      int cst = 0, flag = 0;
      Sim_ConvAccel(iexcod, pt, dep, ic, nf, st.ifl, st.ifh, itd, theta, cv, cv + n, cv + 2 * n,
                    cv + 3 * n, cv + 3 * n + nf1, out, cv + 3 * n + 2 * nf1, cs, sn, k, zc, f, e,
                    sig, dia, cst, flag, iopadd, lpu, zcut);
    }
    return 0;
  };
  auto engine_failed = [&](bool stretched) {
    if (stretched) {
      unit_write_line(lpu, " ****** ERROR MESSAGE FROM ROUTINE SIMKIN *****");
      unit_write_line(lpu, "         ***ERROR IN SIMULATION ROUTINE CALLED BY SIMKIN***");
      unit_write_line(lpu, "");
      unit_write_line(lpu, "");
    }
    status = -3;
  };

  const float z = coord[2];
  // The elevation does not depend on a stretched level, so models 6 and 7 also need just one
  // evaluation for it.
  if ((iexcod != 6 && iexcod != 7) || ik == 1) {
    if (evaluate(z, ik, res) < 0) {
      engine_failed(iexcod == 6 || iexcod == 7);
      return;
    }
    st.setup = 1;
    return;
  }

  // Stretched models: the surface extremes of this point's own elevation
  // series, then evaluations at three fixed levels and interpolation.
  if (evaluate(z, 1, res) < 0) {
    engine_failed(true);
    return;
  }
  float emax = 0.0f, emin = 0.0f;
  // Relies on the elevation pass just made. RES is only scratch at this stage and is overwritten
  // by the velocities or accelerations.
  Sim_MaxMin(e, np, emax, emin);
  float z1, z2;
  // Finds the range of stretched levels between lowest and highest surface. For model 6 with depth
  // 50, z -10 and surface -4 to 6, z1 is -6.52 and z2 -14.29; model 7 gives -6 and -16.
  if (iexcod == 6) {
    z1 = dep * (z - emin) / (dep + emin);
    z2 = dep * (z - emax) / (dep + emax);
  } else {
    z1 = z - emin;
    z2 = z - emax;
  }
  // When troughs fall below the point, z1 would lie above still water; the range is cut there.
  z1 = std::min(z1, 0.0f);
  const float zc0 = (z1 + z2) / 2.0f;
  // Places the three levels at 20, 50 and 80 percent of the range. For -6.52 to -14.29 they are
  // about -8.07, -10.40 and -12.73.
  const float del = 0.3f * (z1 - z2);
  const float zu = zc0 + del, zl = zc0 - del;
  // A nearly constant level needs one evaluation, and the interpolation would divide by a del
  // close to zero. At depth 50 the limit is 5 mm.
  if (std::fabs(z1 - z2) < 1.0e-4f * dep) {
    if (evaluate(zu, ik, res) < 0) engine_failed(true);
    if (status == 0) st.setup = 1;
    return;
  }
  float* vu = res;
  float* vc = res + np;
  float* vl = res + 2 * np;
  // Evaluation stops at the first failure, and the status then tells the caller not to use W.
  if (evaluate(zu, ik, vu) < 0 || evaluate(zc0, ik, vc) < 0 || evaluate(zl, ik, vl) < 0) {
    engine_failed(true);
    return;
  }
  for (int j = 0; j < np; ++j) {
    const float eta = e[j];
    if (z > eta) {
      res[j] = 0.0f;
      continue;
    }
    // Repeats the mapping used for the range, now with the instant's own elevation; the two must
    // stay the same formula.
    float zs = z - eta;
    if (iexcod == 6) zs = dep * zs / (eta + dep);
    // s is -1 at the upper level, 0 at the middle and 1 at the lower. In the example a zero
    // elevation gives zs -10 and s about -0.17.
    const float s = (zc0 - zs) / del;
    // Parabola through the three levels, with weights that sum to 1. VU shares storage with RES,
    // which works because vu[j] is read before res[j] is written and no later step needs it.
    res[j] = 0.5f * s * (s - 1.0f) * vu[j] + (1.0f - s * s) * vc[j] + 0.5f * s * (s + 1.0f) * vl[j];
  }
  st.setup = 1;
}

// Fills AUXS by spectrum type, with positions fixed by the order of the names in each list. The
// reads share one error flag that is tested after the switch, so AUXS may be partly filled on
// failure.
void WavKin_Mk_Auxs(float* auxs, std::int32_t* store, int lpu, int& status) {
  int ierr = 0;
  const int its = GTSTRU(store, "ITS", lpu, ierr);
  const int iexcod = GTSTRU(store, "IEXCOD", lpu, ierr);
  auto get = [&](const char* name) { return static_cast<float>(GTTSTR(store, name, lpu, ierr)); };
  bool ok = true;
  std::string refusal;
  switch (its) {
    case 1:
      auxs[0] = get("HS");
      auxs[1] = static_cast<float>(1.0864 * GTTSTR(store, "TP", lpu, ierr));
      break;
    case 2:
      auxs[0] = get("HS");
      break;
    case 3: {
      const char* names[] = {"OMEGA_P", "ALFA", "BETA", "GAMA", "SIGMA_1", "SIGMA_2"};
      for (int i = 0; i < 6; ++i) auxs[i] = get(names[i]);
      break;
    }
    case 4: {
      const char* names[] = {"ALFA", "BETA", "DELTA", "HS", "OMEGA_P", "OMEGA_L", "OMEGA_U"};
      for (int i = 0; i < 7; ++i) auxs[i] = get(names[i]);
      break;
    }
    case 5:
      // This type takes no parameters from the store, so AUXS is left as it was.
      break;
    case 6: {
      const float wper = get("WPER"), ampl = get("AMPL"), phase = get("PHASE");
      auxs[0] = wper;
      auxs[1] = ampl;
      auxs[2] = phase;
      if (iexcod == 16) {
        // Period, amplitude and phase are repeated here because the 24 coefficients overwrite the
        // first three entries.
        auxs[25] = wper;
        auxs[26] = ampl;
        auxs[27] = phase;
        double coef[24];
        int deep = 0, serr = 0;
        const double dep = GTTSTR(store, "DEP", lpu, ierr);
        Stokes5_Coef(dep, wper, ampl, static_cast<double>(phase) * 3.14159 / 180.0, deep, coef,
                     serr);
        // Only this code has an explanatory text; it is held back so that it prints after the
        // error heading.
        if (serr == -2) refusal = Stokes5_NoSolution(dep, wper, ampl);
        if (serr != 0) {
          ok = false;
        } else {
          // The record kept in single precision, as the package computes.
          for (int i = 0; i < 24; ++i) auxs[i] = static_cast<float>(coef[i]);
          // Stored as a float and rounded back by Sim_RegStokes5, so both must use index 28.
          auxs[28] = static_cast<float>(deep);
        }
      }
      break;
    }
    case 7: {
      const char* names[] = {"HS",  "RH",    "TPW",      "GAMAW",    "WinSlopU",
                             "WinSlopL", "TPS", "GAMAS", "SwlSlopU", "SwlSlopL"};
      for (int i = 0; i < 10; ++i) auxs[i] = get(names[i]);
      break;
    }
    default:  // 0 (a measured record) and types outside 0..7
      ok = false;
      break;
  }
  if (!ok || ierr != 0) {
    write_error_in(lpu, " WavKin_Mk_Auxs");
    if (!refusal.empty()) unit_write_line(lpu, refusal);
    // Lowers the status rather than setting it, so an earlier negative status is not lost.
    status -= 1;
  }
}

}  // namespace zanto
