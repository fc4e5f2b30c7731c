// Load, displacement and impact step limits (see step_limits.h).
#include "analysis/nonlinear/step_limits.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "base/error_reporter.h"
#include "base/process_records.h"
#include "base/views.h"
#include "elements/beam/sections/impacted_tubes.h"

namespace zanto {

namespace {

using Index = std::ptrdiff_t;

constexpr int kLoadRealsPerEntry = 5;
constexpr int kLoadIntsPerEntry = 2;
constexpr int kShipCurveWords = 5;
constexpr int kEnergyPasses = 20;

// Energy taken by the striking ship between the forces d0 and d1 (linear
// and quadratic parts), from its curve A0, A1, Smax, m and its deformation
// so far sp.
void ship_energy(const double* c, double d0, double d1, double sp_, double& e1, double& e2) {
  e1 = e2 = 0.0;
  const double a0 = c[0], a1 = c[2], smax = c[3], m = c[4];
  auto S = [&](double d) {
    if (a1 == a0 || m == 0.0) return smax;
    return smax * std::pow(std::max((d - a0) / (a1 - a0), 0.0), 1.0 / m);
  };
  if (d1 <= a0) return;
  if (d0 < a0 && a0 < d1) {
    e1 = (S(d1) - sp_) * a0;
    e2 = 0.5 * (d1 - a0) * (S(d1) - sp_);
  } else if (a0 <= d0 && d1 < a1) {
    e1 = (S(d1) - sp_) * d0;
    e2 = 0.5 * (d1 - d0) * (S(d1) - sp_);
  } else if (d0 < a1 && a1 <= d1) {
    e1 = (smax - sp_) * d0;
    e2 = 0.5 * (a1 - d0) * (smax - sp_);
  }
}

}  // namespace

double dent_under_force(int lpu, int pos, const double* v, const double* geo,
                        const double* relpa, double force, double dforce, double param,
                        const double* dent) {
  double depth = dent[pos - 1];
  double dentval = pos == 1 ? -dent[pos + 2] : dent[pos + 2];
  double state = dent[pos + 5];
  const double dentang = dent[pos + 8];
  double p = 0.0, f = 0.0, g[6] = {}, ks = 0.0;
  int impst = 0, ierr = 0;
  Imp_CapTub(lpu, pos, 1, -1, v, geo, relpa, force, dforce, param, depth, state, dentang,
             dentval, p, f, g, impst, ks, ierr);
  return p;
}

void SCSTEP(std::int32_t* mloadi, const double* mloadr, const std::int32_t* mcnodi,
            const double* mcnodr, const double* u, const double* du, double rditot,
            const double* tfle, const double* tdfle, const double* relpa, const double* geo,
            const double* dent, const double* surf, const double* dsurf, double z,
            const std::int32_t* mimpct, const double* timpct, const double* tshpch,
            const double* timpfo, int /*unused*/, double curstf, double low, double& R,
            int& ievcod) {
  const StepIterationState& st = stpcom();
  const AnalysisSwitches& sw = swtcom();
  const int lpu = unitcm().LPU;
  const Index entry = st.ILDENT >= 1 ? st.ILDENT - 1 : 0;
  const double* lr = mloadr + kLoadRealsPerEntry * entry;
  std::int32_t& nstlim = mloadi[kLoadIntsPerEntry * entry + 1];
  const double dlam = lr[0], lmax = lr[1], umax = lr[3];
  const double fldmax = sw.PCOLP2, dismax = sw.PCOLP3;
  const bool is_low = std::fabs(curstf) <= low;

  // Control displacement and its increment.
  double duc = 0.0, uc = 0.0;
  for (int i = 0; i < sizcom().NCNODS; ++i) {
    const int node = mcnodi[2 * i], dof = mcnodi[2 * i + 1];
    if (node <= 0 || dof <= 0) continue;
    const Index k = 6 * Index(node - 1) + dof - 1;
    duc += std::fabs(mcnodr[i]) * du[k];
    uc += std::fabs(mcnodr[i]) * u[k];
  }

  // 1. Largest force increment. (The applied increment is a magnitude, in
  // either loading direction.)
  if (is_low && std::fabs(dlam * R) > fldmax) {
    R = std::fabs(fldmax / (dlam * R)) * R;
    ievcod = 8;
  }

  // 2. Largest displacement increment, of the steps after collapse: at a
  // low current stiffness that is not positive, or in a step that goes
  // back. On a plateau before the peak (a frame that still hardens a
  // little at a current stiffness below 0.1) a step held to a share of the
  // first step's control displacement (a hundredth by default) creeps: the
  // run needs thousands of steps to reach its mechanism or peak, where the
  // same run without a control node reaches it in a few events.
  const bool after_collapse = curstf <= 0.0 || R < 0.0;
  if (is_low && after_collapse && sizcom().NCNODS >= 1) {
    double s = R < 0.0 ? -duc : duc;
    if (st.ICSTEP == 0 || std::fabs(st.CDISP1) <= 1e-30) {
      s = sp(1.1) * dismax;
    } else {
      s /= st.CDISP1;
    }
    if (std::fabs(s) > std::fabs(dismax)) {
      const double q = std::fabs(dismax / s);
      if (q * q < R * R) {
        R = std::copysign(q, R);
        ievcod = 5;
      }
    }
  }

  // 3. Largest total control displacement.
  if (std::fabs(umax) > sp(1e-20)) {
    if ((umax > 0.0 && rditot >= umax) || (umax <= 0.0 && rditot <= umax)) {
      ievcod = 14;
      nstlim = st.IESTEP;
      R = std::copysign(0.0001, R);
      return;
    }
    const double a = uc;
    double b = duc;
    if (std::fabs(a) < 1e-30) b = std::copysign(1e-30, b);
    if (R < 0.0) b = -b;
    if ((b > 0.0 && a + b > umax) || (b < 0.0 && a + b < umax)) {
      const double q = std::fabs((umax - a) / b);
      if (q < std::fabs(R)) {
        R = std::copysign(q, R);
        ievcod = 14;
        nstlim = st.IESTEP;
      }
    }
  }

  // 4. Largest load level. An entry without increment cannot change the
  // load level in this step, so it cannot pass the limit. A level of 0 is
  // no limit for an entry that loads (from no load, or in the direction of
  // the load level), for an entry that a largest displacement ends and in
  // a dynamic run; for a static entry that unloads (its increment against
  // the load level) without a displacement limit it is the level of no
  // load, which the unloading reaches and does not pass into reversed
  // loading. A load level within the entry's smallest step of zero counts
  // as no load.
  const bool unloads_to_zero = sw.IDYNSW == 0 && std::fabs(lmax) <= sp(1e-20) &&
                               std::fabs(umax) <= sp(1e-20) && st.CURLOD * dlam < 0.0 &&
                               std::fabs(st.CURLOD) > std::fabs(dlam * st.DRMLIM);
  if ((std::fabs(lmax) > sp(1e-20) || unloads_to_zero) && dlam != 0.0) {
    // A step that reaches the limit exactly ends the entry, falling as
    // rising (else the next step would be one of no increment at the limit).
    // A limit only shortens the step: a level far behind the load level (a
    // reversing entry of a cyclic run given the level of the entry before
    // it) would stretch the step to the far side of the load level at once;
    // it cuts no step, and the entry goes on to its displacement or its
    // number of steps. A level the iterations of the step before went just
    // past is taken back to, and ends the entry.
    // A step of a time-stepped entry (a static period, whose largest level
    // is its own end time) that already ends on it to round-off keeps its
    // length: the margin that carries a step safely past the limit would
    // put the time ahead of the histories by that margin at every step.
    const double next = st.CURLOD + dlam * R;
    const bool time_stepped = std::fabs(lr[4]) > sp(1e-20);
    const bool on_limit = time_stepped && std::fabs(next - lmax) <= sp(1e-9) * std::fabs(dlam * R);
    const double to_limit = (lmax - st.CURLOD) * (on_limit ? 1.0 : sp(1.00001)) / dlam;
    if (((dlam < 0.0 && next <= lmax) || (dlam > 0.0 && next >= lmax)) &&
        std::fabs(to_limit) <= std::fabs(R) * sp(1.0001)) {
      R = to_limit;
      ievcod = 7;
      nstlim = st.IESTEP;
    }
  }

  // 5. Ship impact.
  if (sw.IMPCSW == 1) {
    const double d0 = timpfo[0];
    const int curve = mimpct[2];
    const double* c = curve >= 1 && tshpch != nullptr ? tshpch + kShipCurveWords * (curve - 1)
                                                      : nullptr;
    // 5.1 Break point of the ship's curve.
    const double dd = timpct[0] * R;
    if (c != nullptr && d0 < c[2] && c[2] < d0 + dd) {
      R = (c[2] - d0) * sp(1.0001) * R / dd;
      ievcod = 12;
    }
    // 5.2 Energy to be absorbed.
    const int pos = mimpct[1];
    const double e0 = st.impact_energy, ea = st.impact_term2, eb = st.impact_term1;
    const double et = timpct[3];
    bool over = false;
    double r_over = 0.0;
    int passes = 0;
    while (passes < kEnergyPasses) {
      const double rk = R;
      double v[6];
      if (pos == 1) {
        for (int i = 0; i < 6; ++i)
          v[i] = (tfle[i] + rk * tdfle[i] - surf[i] - rk * dsurf[i]) / z;
        v[0] = -v[0], v[3] = -v[3];
      } else if (pos == 2) {
        for (int i = 0; i < 6; ++i)
          v[i] = (tfle[6 + i] + rk * tdfle[6 + i] - surf[6 + i] - rk * dsurf[6 + i]) / z;
        v[1] = -v[1], v[2] = -v[2], v[4] = -v[4], v[5] = -v[5];
      } else {
        ZANERR("SCSTEP", -115, pos, 0, 0.0, 0.0, " Impact specified at illegal position : IPOS = ",
               0, lpu);
        return;
      }
      const double ddk = timpct[0] * rk;
      double ed1 = 0.0, ed2 = 0.0;
      if (sw.DENTSW >= 1) {
        const double p =
            dent_under_force(lpu, pos, v, geo, relpa, d0 + ddk, ddk, timpct[1], dent);
        ed1 = (p - timpfo[1]) * d0;
        ed2 = 0.5 * ddk * (p - timpfo[1]);
      }
      double es1 = 0.0, es2 = 0.0;
      if (c != nullptr) ship_energy(c, d0, d0 + ddk, timpfo[2], es1, es2);
      const double b = ea * rk + ed1 + es1;
      const double q = eb * rk * rk + ed2 + es2;
      const double e = e0 + b + q;
      if (e > sp(1.0001) * et) {
        over = true;
        r_over = rk;
        if (q == 0.0) {
          // Without a quadratic part the energy is linear in the factor.
          if (b == 0.0) break;
          R = rk * (et - e0) / b;
          ievcod = 11;
          ++passes;
          continue;
        }
        const double disc = b * b + 4.0 * q * (et - e0);
        if (disc >= 0.0) {
          R = rk * (std::sqrt(disc) - b) / (2.0 * q);
          ievcod = 11;
          ++passes;
          continue;
        }
        R = 0.0;
        break;
      }
      if (over && e < et) {
        ++passes;
        R += 0.5 * (r_over - R);
        continue;
      }
      break;
    }
    // 5.3 Never below the smallest step.
    if (std::fabs(R) < std::fabs(st.DRMLIM)) R = std::fabs(st.DRMLIM);
  }

  // 6. A step scaled to the impact energy ends just beyond it.
  if (ievcod == 11) R *= sp(1.01);
}

}  // namespace zanto
