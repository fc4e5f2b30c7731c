// The load increment of a step of a time-controlled run (WLCOMB).
#include "analysis/nonlinear/time_step_loads.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/dynamics/spring_dampers.h"
#include "base/views.h"
#include "control/controllers.h"
#include "data/named_array_copy.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "elements/element_drivers.h"
#include "elements/springs/controlled_spring_forces.h"
#include "loads/environment/environment_step_loads.h"
#include "loads/load_combination_services.h"
#include "loads/magnet_loads.h"
#include "loads/step_load_generators.h"
#include "numerics/time_history_functions.h"
#include "loads/wind/wind_time_wrap.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr int kPeriodWords = 10;
constexpr int kTimeStepLoadsIntsPerEntry = 2;   // MLOADI
constexpr int kTimeStepLoadsRealsPerEntry = 5;  // MLOADR
constexpr int kTimeStepLoadsImpactInts = 3;     // MIMPCT per load case
constexpr int kTimeStepLoadsImpactReals = 7;    // TIMPCT per load case
constexpr int kImpactCopied = 4;   // TIMPCT words a step takes over
constexpr int kWaveRecordNotCounted = 10;
// The history type whose factor is its value at the step's end (the rise);
// the others give their change over the step.
constexpr int kTotalValueHistory = 3;
// The loads of the wave, wind and ice load cases at the last step.
constexpr std::string_view kEnvironmentLoads = "ENVLOTOT";
// A factor of at most this size activates no load case.
constexpr double kLeastFactor = 1.0e-9;

// The kinds of load case, in the order in which membership is tested.
enum class TimeStepLoadsKind { Wave, Wind, Ice, Pressure, Drag, Flow, SpringDisp, Plain };

struct KindPointers {
  std::string_view name;
  TimeStepLoadsKind kind;
};
constexpr KindPointers kKinds[] = {
    {"MPMPWL", TimeStepLoadsKind::Wave},     {"MPMPWILO", TimeStepLoadsKind::Wind}, {"MPMPICLO", TimeStepLoadsKind::Ice},
    {"MPMPPH", TimeStepLoadsKind::Pressure}, {"MPMPDRAG", TimeStepLoadsKind::Drag}, {"MPFLOWLO", TimeStepLoadsKind::Flow},
    {"MPMPSPDI", TimeStepLoadsKind::SpringDisp},
};

// Internal number of an external load case (0 when MEXLOA lacks it).
int internal_case(const std::int32_t* mexloa, int nldcs, int number) {
  for (int k = 1; k <= nldcs; ++k)
    if (mexloa[k - 1] == number) return k;
  return 0;
}

// The kind of internal load case i: the first of the kinds whose record
// pointer array gives it records.
TimeStepLoadsKind load_case_kind(std::int32_t* iwa, int i) {
  for (const KindPointers& k : kKinds) {
    const std::int32_t* mp = optional_int_array(iwa, k.name);
    std::int32_t sst = 0;
    if (mp != nullptr && ARSIZE(iwa, k.name, 0, sst) > i && mp[i] > mp[i - 1]) return k.kind;
  }
  return TimeStepLoadsKind::Plain;
}

// Wave, wind and ice load cases are generated afresh at every step: their
// load changes with time whatever the history does.
bool environment_kind(TimeStepLoadsKind kind) {
  return kind == TimeStepLoadsKind::Wave || kind == TimeStepLoadsKind::Wind ||
         kind == TimeStepLoadsKind::Ice;
}

}  // namespace

void WLCOMB(std::int32_t* iwa, double* rwa, double* ctrloa, int idynsw, int nnp, int nel,
            int nldcs, int& nstlim, int /*mxwlpr*/, int mxtpel, int nloads, int& icstep,
            int& iestep, int& ilcomb, int& ildent, double& curlod, double& enrgy1, int& ldcont,
            double& time, double& drmlim, double& cdisp1, double& dinrm1, double& lonrm1,
            double* cloadi, double* dloadi, double* tempi, double* pressi, std::int32_t* mimpct,
            double* timpct, double* /*timpfo*/, std::int32_t* mcomb, double* tlcomb,
            std::int32_t* mloadi, double* /*walopr*/, double* /*timelc*/, int nlohst,
            std::int32_t* loahst, int mxthst, double* timhst, double* mloadr, int lpu, int& ierr) {
  const double t = time;
  // A failure: the routine's line after a blank one; a callee's negative
  // status passes through, other failures lower the status by one.
  const auto fail = [&](int st) {
    unit_write_line(lpu, "");
    unit_write_line(lpu, "  *** ERROR IN WLCOMB ***");
    ierr = st < 0 ? st : ierr - 1;
  };

  // 1. The period that contains the step.
  int p = std::max(ildent, 1);
  while (p <= nloads && t + 1e-10 >= ctrloa[(p - 1) * kPeriodWords]) ++p;
  if (p > nloads) {
    ldcont = 0;
    return;
  }
  ildent = p;
  const double* period = ctrloa + static_cast<std::ptrdiff_t>(p - 1) * kPeriodWords;
  const bool static_period = nint(period[9]) == 0;

  // 2. Arrays and counts.
  std::int32_t ast = 0;
  std::int32_t* mstru = int_array_at(iwa, "MSTRU", lpu, ast);
  const std::int32_t* mexloa = int_array_at(iwa, "MEXLOA", lpu, ast);
  if (ast != 0 || mstru == nullptr || mexloa == nullptr) return fail(0);
  int pst = 0;
  const auto get = [&](std::string_view name) { return GTSTRU(mstru, name, lpu, pst); };
  const int ipentr = get("IPENTR");
  const int nsi = get("NSI");
  const int nsprdamp = get("NSPRDAMP");
  const int nsprforc = get("NSPRFORC");
  const int ncontrol = get("nControl");
  const int nconsloa = get("NCONSLOA");
  const int isysdamp = get("iSysDamp");
  const int nwghpack = get("nWghPack");
  const int nmag = get("nMag");
  const int noccurs = get("nOccurs");
  const int igravdef = get("iGravDef");
  const int nwmpspdi = get("NwMpSpDi");
  const int nwrwdrag = get("NwRwDrag");
  const int npdof = get("NPDOF");
  const double timeloop = GTTSTR(mstru, "TimeLoop", lpu, pst);
  int jwlcou = get("JWLCOU");
  int jwilocou = get("JWiLoCOU");
  int jiclocou = get("JICLoCOU");
  if (pst != 0) return fail(0);
  const int first_wave_step = jwlcou == 0 ? 1 : 0;
  if (npdof > 0) {
    double* drpdis = optional_real_array(iwa, rwa, "DRPDIS");
    if (drpdis == nullptr) return fail(0);
    std::fill_n(drpdis, npdof, 0.0);
  }
  if (std::int32_t* mflowmas = optional_int_array(iwa, "MFLOWMAS")) {
    std::int32_t zst = 0;
    std::fill_n(mflowmas, ARSIZE(iwa, "MFLOWMAS", 0, zst), 0);
  }

  // 3. Nominal step.
  double dt = period[1];
  if (std::abs(ipentr) == 1) dt /= 10.0;

  // 4. Target time: the next characteristic time of the histories, at most
  // the end of the period.
  int st = 0;
  double T = period[0];
  GTTIMS(loahst, nlohst, timhst, mxthst, t, period[0], dt, T, lpu, st);
  if (st != 0) return fail(st);

  // 5. Time increment; a step is never shorter than the nominal step.
  double dT = nsi < 1 ? T - t : dt;
  if (nsprdamp > 0) dT = dt;
  if (nsprforc + ncontrol > 0) {
    dT = dt;
    T = t + dt;
  }
  // A wave, wind or ice load case bound to a history changes between the
  // history's points as well: with one, every step is a nominal step.
  std::vector<bool> environment(static_cast<std::size_t>(std::max(nlohst, 1)), false);
  bool any_environment = false;
  for (int pair = 1; pair <= nlohst; ++pair) {
    const int i = internal_case(mexloa, nldcs, loahst[2 * pair - 2]);
    environment[pair - 1] = i > 0 && environment_kind(load_case_kind(iwa, i));
    any_environment = any_environment || environment[pair - 1];
  }
  if (dT < dt || nwghpack > 0 || nwmpspdi > 0 || nwrwdrag > 0 || any_environment) {
    dT = dt;
    T = t + dt;
  }

  // 6. Active load cases of the step and their factors, pair by pair in
  // the order of LOAHST. An environmental load case takes the history's
  // value at T, as a history of type 3 gives it: its blocks hold the
  // increment of its own load since the last step, which the history
  // scales; the increment of the history's value would drop the case, and
  // freeze its load, wherever the history is constant.
  std::vector<std::int32_t> cases(static_cast<std::size_t>(std::max(nlohst, 1)));
  std::vector<double> factors(cases.size());
  std::vector<int> active_pairs(cases.size(), 0);  // the LOAHST pair of each active case
  int nactive = 0;
  for (int pair = 1; pair <= nlohst; ++pair) {
    int one = 0;
    GTLVEC(loahst + 2 * (pair - 1), 1, timhst, mxthst, T, environment[pair - 1] ? -1.0 : dT, one,
           cases.data() + nactive, factors.data() + nactive, lpu, st);
    if (one > 0) active_pairs[static_cast<std::size_t>(nactive)] = pair;
    nactive += one;
  }
  if (st != 0) return fail(st);

  // 7. Total vertical gravity acceleration at T.
  if (igravdef == 1) {
    const double* gloadi = optional_real_array(iwa, rwa, "GLOADI");
    double grav = 0.0;
    for (int pair = 1; pair <= nlohst && gloadi != nullptr; ++pair) {
      const int i = internal_case(mexloa, nldcs, loahst[2 * pair - 2]);
      const int h = loahst[2 * pair - 1];
      if (i == 0 || std::abs(gloadi[3 * (i - 1) + 2]) <= 1e-8) continue;
      int hst = 0;
      const double f =
          h >= 1 ? TIMFUN(T, timhst + static_cast<std::ptrdiff_t>(h - 1) * mxthst, hst) : 0.0;
      if (h < 1 || hst != 0) return fail(-1);
      grav += f * gloadi[3 * (i - 1) + 2];
    }
    PTTSTR(mstru, "GravAcc", grav, lpu, pst);
    if (pst != 0) return fail(0);
  }

  // 8. Occurrence control at T.
  if (noccurs > 0) {
    CTR_0300(iwa, rwa, "SIM", T, dt, lpu, st);
    if (st != 0) return fail(st);
  }

  // 9. Step values of the period.
  ldcont = 1;
  const double dtres = period[2] <= 1e-10 ? 10.0 * dt : period[2];
  const double dtpri = std::min(period[3] <= 1e-10 ? dt : period[3], dtres);
  const double smallest = period[6] <= 0.001 ? 0.001 : period[6];
  int n = static_cast<int>(std::lround(dT / dt));
  if (static_period) n = static_cast<int>(std::lround(period[5]));
  // A static period without a step count still takes one step.
  n = std::max(n, 1);
  const double sub = dT / n;
  mloadi[(p - 1) * kTimeStepLoadsIntsPerEntry] = 1;
  mloadi[(p - 1) * kTimeStepLoadsIntsPerEntry + 1] = n;
  // Every period runs as combination 1: the load-step set-up saves the load
  // level, energy and step count of the combination in its first records
  // (TLCOMB, MCOMB), from which the next step of the time axis continues.
  ilcomb = 1;
  double* rec = mloadr + static_cast<std::ptrdiff_t>(p - 1) * kTimeStepLoadsRealsPerEntry;
  rec[0] = sub;
  rec[1] = T;
  rec[2] = smallest / sub;
  rec[3] = period[4];
  rec[4] = dt;
  nstlim = n;
  drmlim = smallest / sub;

  // 10. Clear the step blocks.
  const std::ptrdiff_t nc = 6 * static_cast<std::ptrdiff_t>(nnp);
  const std::ptrdiff_t nd = 6 * static_cast<std::ptrdiff_t>(nel);
  const std::ptrdiff_t nt = static_cast<std::ptrdiff_t>(mxtpel) * nel;
  const std::ptrdiff_t np = nel;
  std::fill_n(cloadi, nc, 0.0);
  std::fill_n(dloadi, nd, 0.0);
  std::fill_n(tempi, nt, 0.0);
  std::fill_n(pressi, np, 0.0);
  std::fill_n(timpct, kImpactCopied, 0.0);
  std::fill_n(mimpct, kTimeStepLoadsImpactInts, 0);
  PTSTRU(mstru, "NewLoInc", 1, lpu, pst);
  // The load of each wave, wind or ice load case at the last step, L(t),
  // kept in the work array so that a restarted run goes on with it: the
  // step of a case under a history h adds h(T) L(T) - h(t) L(t) =
  // h(T) (L(T) - L(t)) + (h(T) - h(t)) L(t), and its loader gives only
  // L(T) - L(t). (Without the second term a history that rises over
  // several steps leaves out the rise times the load already there, for
  // the rest of the run.) One block of nodal and line loads per load case.
  double* envloads = nullptr;
  if (any_environment) {
    const std::int32_t len = static_cast<std::int32_t>(nldcs * (nc + nd));
    envloads = optional_real_array(iwa, rwa, kEnvironmentLoads);
    if (envloads == nullptr) {
      std::int32_t pos = 0, bst = 0;
      ARBOOK(iwa, kEnvironmentLoads, pos, len, "SCRA", "RE", lpu, bst);
      envloads = bst == 0 ? optional_real_array(iwa, rwa, kEnvironmentLoads) : nullptr;
      if (envloads == nullptr) return fail(0);
      std::fill_n(envloads, len, 0.0);
    }
  }
  double* kmblc = optional_real_array(iwa, rwa, "KMBLC");
  std::int32_t kst = 0;
  const int kmblc_room = kmblc != nullptr ? ARSIZE(iwa, "KMBLC", 0, kst) : 0;
  if (pst != 0) return fail(0);

  // The history column of active case c (none for a pair without one).
  const auto active_history = [&](int c) -> const double* {
    const int h = loahst[2 * active_pairs[static_cast<std::size_t>(c)] - 1];
    return h >= 1 ? timhst + static_cast<std::ptrdiff_t>(h - 1) * mxthst : nullptr;
  };

  // 11. The active load cases, in order.
  int counted_waves = 0;
  int recorded = 0;
  int nflowmas = 0;
  for (int c = 0; c < nactive; ++c) {
    const int number = cases[c];
    const int i = internal_case(mexloa, nldcs, number);
    if (i == 0) {
      unit_write_line(lpu, "");
      unit_write_line(lpu, "  *** ERROR IN WLCOMB ***");
      unit_write_line(lpu, "   Nonexisting Load Case Number                : " + edit_i(number, 10));
      ierr -= 1;
      return;
    }
    // Each of the step's n sub-steps adds block 0, so the step's factor is
    // shared among them: f / n. In a dynamic period n = dT / dt and this is
    // f dt / dT; a static period takes its own step count, with which
    // f dt / dT would add the step's increment n dt / dT times over.
    const TimeStepLoadsKind kind = load_case_kind(iwa, i);
    double a = factors[c] / n;
    // A history of type 3 gives its value, not its change: the factor of
    // the increments that a wave, wind or ice load case works out from its
    // totals. A plain load case is a fixed vector, whose step takes the
    // change of its history (the value would add the whole load again at
    // every step).
    if (kind == TimeStepLoadsKind::Plain && dT >= 0.0) {
      const double* h = active_history(c);
      if (h != nullptr && nint(h[0]) == kTotalValueHistory) {
        int hst = 0;
        const double change = TIMFUN(T, h, hst) - TIMFUN(T - dT, h, hst);
        if (hst != 0) return fail(-1);
        if (std::fabs(change) <= kLeastFactor) continue;
        a = change / n;
      }
    }
    // The record of active cases keeps what its room holds; the loads
    // themselves are all applied.
    if (kmblc != nullptr && 1 + 2 * (recorded + 1) <= kmblc_room) {
      kmblc[1 + 2 * recorded] = i;
      kmblc[2 + 2 * recorded] = a;
      ++recorded;
    }

    double* cload = cloadi + i * nc;
    double* dload = dloadi + i * nd;
    // Whether the case's loader starts from zero totals at this call.
    const bool fresh = (kind == TimeStepLoadsKind::Wave && jwlcou == 0) ||
                       (kind == TimeStepLoadsKind::Wind && jwilocou == 0) ||
                       (kind == TimeStepLoadsKind::Ice && jiclocou == 0);
    switch (kind) {
      case TimeStepLoadsKind::Wave: {
        const std::int32_t* mpmpwl = optional_int_array(iwa, "MPMPWL");
        const std::int32_t* mpwalo = optional_int_array(iwa, "MPWALO");
        double* walo = optional_real_array(iwa, rwa, "WALOPR");
        const bool counted = mpwalo == nullptr || walo == nullptr ||
                             nint(walo[mpwalo[mpmpwl[i - 1] - 1] - 1]) != kWaveRecordNotCounted;
        if (counted && ++counted_waves > 1) {
          unit_write_line(lpu, "");
          unit_write_line(lpu, "  *** ERROR IN WLCOMB ***");
          unit_write_line(lpu, "");
          unit_write_line(lpu, "*** More than one Wave load case activated. ");
          unit_write_line(lpu, "");
          ierr -= 1;
          return;
        }
        // The case's records: entries MPMPWL(i) to MPMPWL(i + 1) - 1 of MPWALO.
        const std::int32_t* list = mpwalo != nullptr ? mpwalo + (mpmpwl[i - 1] - 1) : nullptr;
        const int nlist = list != nullptr ? mpmpwl[i] - mpmpwl[i - 1] : 0;
        NewLoad00(iwa, rwa, walo, list, nlist, cload, dload, nnp, nel, t, T, idynsw, lpu, st);
        if (st != 0) return fail(st);
        ++jwlcou;
        if (GTSTRU(mstru, "iStop", lpu, pst) == 1) {
          ldcont = 0;
          return;
        }
        break;
      }
      case TimeStepLoadsKind::Wind:
        if (timeloop > 1e-10) {
          double* wilopr = optional_real_array(iwa, rwa, "WILOPR");
          if (wilopr == nullptr) return fail(0);
          Wind_TimeLoop(wilopr, timeloop, T, lpu, st);
          if (st != 0) return fail(st);
        }
        {
          const EnvironmentCaseRecords r = wind_case_records(iwa, rwa, i);
          Load_Wind(iwa, rwa, r.store, r.list, r.n, cload, dload, nnp, nel, t, T, idynsw, lpu,
                    st);
        }
        if (st != 0) return fail(st);
        ++jwilocou;
        break;
      case TimeStepLoadsKind::Ice:
        {
          const EnvironmentCaseRecords r = ice_case_records(iwa, rwa, i);
          Load_Ice(iwa, rwa, r.store, r.list, r.n, cload, dload, nnp, nel, t, T, idynsw, lpu, st);
        }
        if (st != 0) return fail(st);
        ++jiclocou;
        break;
      case TimeStepLoadsKind::Pressure:
        Load_PH(iwa, rwa, i, t, T, cload, lpu, st);
        break;
      case TimeStepLoadsKind::Drag:
        Load_Drag(iwa, rwa, i, t, T, cload, dload, lpu, st);
        break;
      case TimeStepLoadsKind::Flow:
        Load_Flow(iwa, rwa, i, t, T, cload, dload, nflowmas, lpu, st);
        break;
      case TimeStepLoadsKind::SpringDisp:
        Load_SprDis(iwa, rwa, i, number, t, T, a, cload, lpu, st);
        break;
      case TimeStepLoadsKind::Plain:
        break;
    }
    if (st != 0) return fail(st);

    if (environment_kind(kind) && envloads != nullptr) {
      // The case's blocks take the change of the history over the step
      // times the case's load at the last step, over the factor a that
      // scales them: the step adds a (L(T) - L(t)) + (h(T) - h(t)) / n L(t).
      // Then that load moves on by the loader's increment.
      double* last = envloads + static_cast<std::ptrdiff_t>(i - 1) * (nc + nd);
      if (fresh) std::fill_n(last, nc + nd, 0.0);
      double change = 0.0;
      if (const double* h = dT >= 0.0 ? active_history(c) : nullptr) {
        int hst = 0;
        change = TIMFUN(T, h, hst) - TIMFUN(T - dT, h, hst);
        if (hst != 0) return fail(-1);
      }
      const double b = change / n / a;
      const auto carry = [b](double* inc, double* total, std::ptrdiff_t len) {
        for (std::ptrdiff_t k = 0; k < len; ++k) {
          const double d = inc[k];
          inc[k] += b * total[k];
          total[k] += d;
        }
      };
      carry(cload, last, nc);
      carry(dload, last + nc, nd);
    }

    // Add the scaled load case to the step blocks.
    const auto axpy = [a, i](double* blocks, std::ptrdiff_t len) {
      const double* src = blocks + i * len;
      for (std::ptrdiff_t k = 0; k < len; ++k) blocks[k] += a * src[k];
    };
    axpy(cloadi, nc);
    axpy(dloadi, nd);
    axpy(tempi, nt);
    axpy(pressi, np);
    std::copy_n(mimpct + kTimeStepLoadsImpactInts * i, kTimeStepLoadsImpactInts, mimpct);
    std::copy_n(timpct + kTimeStepLoadsImpactReals * i, kImpactCopied, timpct);
    timpct[0] *= a;

    // Prescribed displacements of the case.
    if (npdof > 0) {
      std::int32_t bst = 0, im = 0, it = 0;
      ARBOOK(iwa, "MSCRA", im, npdof, "SKIP", "IN", lpu, bst);
      ARBOOK(iwa, "TSCRA", it, npdof, "SKIP", "RE", lpu, bst);
      double* drpdis = real_array_at(iwa, rwa, "DRPDIS", lpu, bst);
      if (bst != 0 || drpdis == nullptr) return fail(0);
      PDi000(iwa, rwa, i, a, drpdis, iwa + im - 1, rwa + it - 1, t, T, first_wave_step, lpu, st);
      ARFREE(iwa, "TSCRA", "CLEAN", lpu, bst);
      ARFREE(iwa, "MSCRA", "CLEAN", lpu, bst);
      if (st != 0) return fail(st);
      if (bst != 0) return fail(0);
    }
  }
  if (kmblc != nullptr && kmblc_room >= 1) kmblc[0] = recorded;

  // 12. Step-control values of the first combination record, the counters.
  curlod = tlcomb[0];
  enrgy1 = tlcomb[1];
  cdisp1 = tlcomb[2];
  dinrm1 = tlcomb[3];
  lonrm1 = tlcomb[4];
  icstep = mcomb[3] + 1;
  iestep = 1;
  PTSTRU(mstru, "JWLCOU", jwlcou, lpu, pst);
  PTSTRU(mstru, "JWiLoCOU", jwilocou, lpu, pst);
  PTSTRU(mstru, "JICLoCOU", jiclocou, lpu, pst);
  PTTSTR(mstru, "DtRes", dtres, lpu, pst);
  PTTSTR(mstru, "DtPri", dtpri, lpu, pst);
  if (pst != 0) return fail(0);

  // 13. Per-step contributions that belong to no load case.
  if (nsi > 0) Load_SI(iwa, rwa, cloadi, dt, lpu, st);
  if (st == 0 && isysdamp == 0 && nsprdamp > 0) Load_Damp(iwa, rwa, cloadi, nel, 0, lpu, st);
  if (st == 0 && ncontrol > 0) CTR_0200(iwa, rwa, "SIM", T, dt, lpu, st);
  if (st == 0 && nsprforc + ncontrol > 0) Load_SprForce(iwa, rwa, cloadi, nel, T, dt, lpu, st);
  if (st == 0 && nwghpack > 0) Load_Weight(iwa, rwa, cloadi, T, dt, lpu, st);
  if (st == 0 && nmag > 0) Load_Magnet(iwa, rwa, cloadi, T, dt, lpu, st);
  if (st == 0 && nconsloa > 0) X_Load(iwa, rwa, "N", lpu, st);
  if (st != 0) return fail(st);

  // 14. The pipe-flow mass entries the step's pipe-flow loads gathered.
  PTSTRU(mstru, "nFlowMas", nflowmas, lpu, pst);
  if (pst != 0) return fail(0);
}

}  // namespace zanto
