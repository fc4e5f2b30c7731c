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
// The loads of the wave, wind and ice load cases at the last step.
constexpr std::string_view kEnvironmentLoads = "ENVLOTOT";
// A factor of at most this size activates no load case.
constexpr double kLeastFactor = 1.0e-9;
// The history values at which the load cases of a dynamic run stand, after
// the environmental loads in the same array: word 1 is 1 while the words
// are in force, word 2 the load level and word 3 the level increment of the
// step they were set for, word 4 its start time; then two words per (load
// case, history) pair, the value the pair stood at when the step began and
// the value its step load brings it to.
constexpr int kAppliedHead = 4;
// Times closer than this are one time.
constexpr double kSameTime = 1.0e-10;
// An interval this close below a whole number of nominal steps counts as
// that number; a point of a history this close (in nominal steps) after
// the start of a step is not a step of its own.
constexpr double kWholeSteps = 1.0e-6;
// How far the part of a step's load that the analysis applied may lie
// beyond the whole step (a step scaled onto the end of its plan takes
// 1.00001 of the rest), and its time step from the share of the step the
// load level tells.
constexpr double kPartTolerance = 1.0e-3;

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

// The first point at least `gap` after t of a history given by points: a
// point table, equidistant samples, a periodic table, or a combination of
// such; 1e30 when the history has none (a smooth history). Between such
// points the history is a straight line; at them its slope jumps.
double next_table_point(const double* r, double t, double gap) {
  constexpr double kNoPoint = 1.0e30;
  double best = kNoPoint;
  const auto take = [&](double x) {
    if (x >= t + gap && x < best) best = x;
  };
  switch (nint(r[0])) {
    case 1:
      for (int k = 0; k < nint(r[1]); ++k) take(r[2 + 2 * k]);
      break;
    case 6: {
      const int m = nint(r[1]);
      const double ds = r[2];
      if (ds > 0.0 && m > 1) {
        const double j = std::max(0.0, std::floor(t / ds));
        for (double k = j; k <= j + 1.0 && k <= m - 1; k += 1.0) take(k * ds);
      }
      break;
    }
    case 10: {
      const double period = r[1];
      if (period > 0.0) {
        const double base = std::floor(t / period) * period;
        for (int k = 0; k < nint(r[2]); ++k) {
          take(base + r[3 + 2 * k]);
          take(base + period + r[3 + 2 * k]);
        }
      }
      break;
    }
    case 9: {
      best = std::min(next_table_point(r + nint(r[4]) - 1, t, gap), best);
      best = std::min(next_table_point(r + nint(r[5]) - 1, t, gap), best);
      break;
    }
    default:
      break;
  }
  return best;
}

// The array of the environmental loads at the last step and the history
// values the load cases stand at, booked at its first use; nullptr after a
// failed booking.
double* step_load_state(std::int32_t* iwa, double* rwa, std::int32_t words, int lpu) {
  double* a = optional_real_array(iwa, rwa, kEnvironmentLoads);
  if (a != nullptr) return a;
  std::int32_t pos = 0, bst = 0;
  ARBOOK(iwa, kEnvironmentLoads, pos, words, "SCRA", "RE", lpu, bst);
  a = bst == 0 ? optional_real_array(iwa, rwa, kEnvironmentLoads) : nullptr;
  if (a != nullptr) std::fill_n(a, words, 0.0);
  return a;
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

  // A wave, wind or ice load case bound to a history changes between the
  // history's points as well: with one, every step is a nominal step.
  std::vector<bool> environment(static_cast<std::size_t>(std::max(nlohst, 1)), false);
  bool any_environment = false;
  for (int pair = 1; pair <= nlohst; ++pair) {
    const int i = internal_case(mexloa, nldcs, loahst[2 * pair - 2]);
    environment[pair - 1] = i > 0 && environment_kind(load_case_kind(iwa, i));
    any_environment = any_environment || environment[pair - 1];
  }

  // 4. Target time: the next characteristic time of the histories, at most
  // the end of the period.
  int st = 0;
  double T = period[0];
  double dT = 0.0;
  // The end of the steps planned together: the target time, or in a
  // dynamic period the next characteristic time (or the nominal step's
  // end) that the step works towards; the largest load level of the step.
  double plan_end = T;
  if (static_period) {
    GTTIMS(loahst, nlohst, timhst, mxthst, t, period[0], dt, T, lpu, st);
    if (st != 0) return fail(st);
    // 5. Time increment; a step is never shorter than the nominal step,
    // except that it ends on a point of a history given by points that
    // lies closer than a nominal step ahead (left there by a step scaled
    // to an event or cut): a step to the nominal step's end would pass
    // over the point, a crest or a trough of the load, and carry the load
    // along the chord past it.
    dT = nsi < 1 ? T - t : dt;
    if (nsprdamp > 0) dT = dt;
    if (nsprforc + ncontrol > 0) {
      dT = dt;
      T = t + dt;
    }
    const bool nominal_static = nsi > 0 || nsprdamp > 0 || nsprforc + ncontrol > 0 ||
                                nwghpack > 0 || nwmpspdi > 0 || nwrwdrag > 0 || any_environment;
    double point = 1.0e30;
    if (!nominal_static && dT < dt) {
      for (int pair = 1; pair <= nlohst; ++pair) {
        const int h = loahst[2 * pair - 1];
        if (h >= 1)
          point = std::min(point, next_table_point(
                                      timhst + static_cast<std::ptrdiff_t>(h - 1) * mxthst, t,
                                      std::max(kSameTime, kWholeSteps * dt)));
      }
    }
    if (point - t < dt && point <= period[0] + kSameTime) {
      T = point;
      dT = T - t;
    } else if (dT < dt || nominal_static) {
      dT = dt;
      T = t + dt;
    }
  } else {
    // A time step of a dynamic period is one step of the time integration,
    // whose time the analysis advances by the step's length: its load is
    // the load at its end. Features that work per nominal step (impacts,
    // dampers, controllers, weights, spring displacements, drag, the
    // environmental loads) take nominal steps. Otherwise the steps between
    // two characteristic times of the histories share the interval evenly,
    // as many as fit whole nominal steps (at least one; so no step is
    // shorter than the nominal step), and a step ends on every point of a
    // history given by points, also on one closer than a nominal step: a
    // pulse whose corners fall between the nominal steps keeps its corners,
    // its duration and its impulse. The other characteristic points closer
    // than a nominal step (those a smooth history lists for step control)
    // are stepped over.
    double step = dt;
    const bool nominal = nsi > 0 || nsprdamp > 0 || nsprforc + ncontrol > 0 || nwghpack > 0 ||
                         nwmpspdi > 0 || nwrwdrag > 0 || any_environment;
    if (!nominal) {
      GTTIMS(loahst, nlohst, timhst, mxthst, t, period[0], dt, T, lpu, st);
      if (st != 0) return fail(st);
      if (T - t >= dt) {
        // An interval of whole nominal steps is taken in nominal steps
        // (their sum stays within the round-off of the interval).
        const double m = std::max(1.0, std::floor((T - t) / dt + kWholeSteps));
        if (std::fabs(T - t - m * dt) > 0.5 * kSameTime) step = (T - t) / m;
        plan_end = T;
      } else {
        double point = 1.0e30;
        for (int pair = 1; pair <= nlohst; ++pair) {
          const int h = loahst[2 * pair - 1];
          if (h >= 1)
            point = std::min(point, next_table_point(
                                        timhst + static_cast<std::ptrdiff_t>(h - 1) * mxthst, t,
                                        std::max(kSameTime, kWholeSteps * dt)));
        }
        if (point - t < dt) step = point - t;
        plan_end = t + step;
      }
    } else {
      plan_end = t + step;
    }
    T = t + step;
    dT = step;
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
  // The history value each pair stands at when the step begins, and the
  // value its step load brings it to.
  std::vector<double> stood(cases.size(), 0.0), reached(cases.size(), 0.0);
  int nactive = 0;
  const std::ptrdiff_t env_words = static_cast<std::ptrdiff_t>(nldcs) * 6 * (nnp + nel);
  const std::int32_t state_words =
      static_cast<std::int32_t>(env_words + kAppliedHead + 2 * std::max(nlohst, 1));
  // The history values in the state array, nullptr when it has no room
  // for them (a state array from a run of fewer words).
  const auto history_values = [&](double* state) -> double* {
    std::int32_t zst = 0;
    if (state == nullptr || ARSIZE(iwa, kEnvironmentLoads, 0, zst) < state_words) return nullptr;
    return state + env_words;
  };
  // The value pair `pair` stands at when the step begins: after a step that
  // applied the share `part` of its load, that share of the way from the
  // value it stood at to the value it was to reach; else (part < 0) its
  // history's value at the step's start.
  const auto stood_at = [&](const double* applied, double part, int pair, const double* rec,
                            int& hst) {
    if (part >= 0.0) {
      const double a0 = applied[kAppliedHead + 2 * pair - 2];
      const double a1 = applied[kAppliedHead + 2 * pair - 1];
      return part == 1.0 ? a1 : a0 + part * (a1 - a0);
    }
    return rec != nullptr ? TIMFUN(t, rec, hst) : 0.0;
  };
  // Books the pair's values and, when its factor `f` is active, its case.
  const auto add_case = [&](int pair, double from, double end, double f, bool active) {
    stood[static_cast<std::size_t>(pair - 1)] = from;
    reached[static_cast<std::size_t>(pair - 1)] = active ? end : from;
    if (!active) return;
    cases[static_cast<std::size_t>(nactive)] = loahst[2 * pair - 2];
    factors[static_cast<std::size_t>(nactive)] = f;
    active_pairs[static_cast<std::size_t>(nactive)] = pair;
    ++nactive;
  };
  // Keeps the step's load level, length, start time and values for the
  // next step.
  const auto keep_applied = [&](double* applied) {
    if (applied == nullptr) return;
    applied[0] = 1.0;
    applied[1] = curlod;
    applied[2] = dT;
    applied[3] = t;
    for (int pair = 1; pair <= nlohst; ++pair) {
      applied[kAppliedHead + 2 * pair - 2] = stood[static_cast<std::size_t>(pair - 1)];
      applied[kAppliedHead + 2 * pair - 1] = reached[static_cast<std::size_t>(pair - 1)];
    }
  };
  if (static_period) {
    // A plain load case is brought to its history's value at the step's
    // end from the value it stands at, as in a dynamic period: the value at
    // the step's start, or, after a step that applied only part of its load
    // (scaled to an event, or cut), the part it applied, as the load level
    // tells (in a static period the load level runs with the time). With
    // the change of the history over the step instead, a step scaled short
    // of a point of the history, followed by one that runs past the point,
    // left the load off its history for the rest of the run. The other
    // kinds of load case work out their own loads from the times.
    double* applied = history_values(step_load_state(iwa, rwa, state_words, lpu));
    double part = -1.0;
    if (applied != nullptr && applied[0] == 1.0 && applied[2] > 0.0) {
      part = (curlod - applied[1]) / applied[2];
      if (std::fabs(part - 1.0) <= kLeastFactor) part = 1.0;
      if (std::fabs(part) <= kLeastFactor) part = 0.0;
      if (part < 0.0 || part > 1.0 + kPartTolerance) part = -1.0;
    }
    for (int pair = 1; pair <= nlohst; ++pair) {
      const int i = internal_case(mexloa, nldcs, loahst[2 * pair - 2]);
      const int h = loahst[2 * pair - 1];
      const double* rec = h >= 1 ? timhst + static_cast<std::ptrdiff_t>(h - 1) * mxthst : nullptr;
      if (i == 0 || rec == nullptr || load_case_kind(iwa, i) != TimeStepLoadsKind::Plain) {
        int one = 0;
        GTLVEC(loahst + 2 * (pair - 1), 1, timhst, mxthst, T, environment[pair - 1] ? -1.0 : dT,
               one, cases.data() + nactive, factors.data() + nactive, lpu, st);
        if (one > 0) active_pairs[static_cast<std::size_t>(nactive)] = pair;
        nactive += one;
        if (rec != nullptr) {
          int hst = 0;
          stood[static_cast<std::size_t>(pair - 1)] = TIMFUN(t, rec, hst);
          reached[static_cast<std::size_t>(pair - 1)] = TIMFUN(T, rec, hst);
        }
        continue;
      }
      int hst = 0;
      const double end = TIMFUN(T, rec, hst);
      const double from = stood_at(applied, part, pair, rec, hst);
      if (hst != 0) {
        unit_write_line(lpu, "");
        unit_write_line(lpu, "  *** ERROR IN GTLVEC ***");
        return fail(-1);
      }
      const double f = end - from;
      add_case(pair, from, end, f, std::fabs(f) > kLeastFactor);
    }
    if (st != 0) return fail(st);
    keep_applied(applied);
  } else {
    // The load of a dynamic step brings every load case to its history's
    // value at the step's end, from the value it stands at: the value at
    // the step's start, or, after a step that applied only part of its load
    // (a step scaled to an event), the part it applied, as the load level
    // tells. So the loads are totals: no increment is lost or counted twice
    // wherever the steps fall.
    // (Without the array, which a full work array refuses, every step
    // starts from the values at its start time.)
    double* applied = history_values(step_load_state(iwa, rwa, state_words, lpu));
    // The part of the last step's load applied, when the words belong to
    // that step (its load level and its time moved on together by that
    // part); -1 when they do not.
    double part = -1.0;
    if (applied != nullptr && applied[0] == 1.0 && applied[2] > 0.0) {
      part = (curlod - applied[1]) / applied[2];
      if (std::fabs(part - 1.0) <= kLeastFactor) part = 1.0;
      const bool in_time =
          std::fabs(t - applied[3] - part * applied[2]) <= kPartTolerance * applied[2] + kSameTime;
      if (part < -kLeastFactor || part > 1.0 + kPartTolerance || !in_time) part = -1.0;
    }
    for (int pair = 1; pair <= nlohst; ++pair) {
      const int h = loahst[2 * pair - 1];
      int hst = 0;
      const double* rec = h >= 1 ? timhst + static_cast<std::ptrdiff_t>(h - 1) * mxthst : nullptr;
      const double end = rec != nullptr ? TIMFUN(T, rec, hst) : 0.0;
      const double from = stood_at(applied, part, pair, rec, hst);
      if (rec == nullptr || hst != 0) {
        unit_write_line(lpu, "");
        unit_write_line(lpu, "  *** ERROR IN GTLVEC ***");
        return fail(-1);
      }
      // An environmental case is scaled by the value itself (its blocks
      // hold the change of its own load); it stays active while the value
      // or the value it stands at is not zero, so that a history that
      // falls to zero takes its load off.
      const double f = environment[pair - 1] ? end : end - from;
      add_case(pair, from, end, f,
               std::fabs(f) > kLeastFactor ||
                   (environment[pair - 1] && std::fabs(from) > kLeastFactor));
    }
    keep_applied(applied);
  }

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
  // A dynamic step is one step of the time integration.
  int n = 1;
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
  rec[1] = static_period ? T : plan_end;
  // The smallest part of a step that scaling to an event may take; a
  // dynamic step that is itself shorter than the smallest step is not cut.
  const double least = static_period ? smallest / sub : std::min(smallest / sub, 1.0);
  rec[2] = least;
  rec[3] = period[4];
  // The time step: the length of a sub-step, by which the analysis moves
  // the time on. A static step runs to its target time T in its n
  // sub-steps, so its time and its load reach T together; with the nominal
  // step instead the time of a step that runs to a history's next point fell
  // behind its load, and the next step added the change up to T again.
  rec[4] = sub;
  nstlim = n;
  drmlim = least;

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
    envloads = step_load_state(iwa, rwa, state_words, lpu);
    if (envloads == nullptr) return fail(0);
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
    // shared among them: f / n. A dynamic step is a single sub-step; a
    // static period takes its own step count, with which f dt / dT would
    // add the step's increment n dt / dT times over.
    const TimeStepLoadsKind kind = load_case_kind(iwa, i);
    double a = factors[c] / n;
    // (A plain load case is a fixed vector, whose step takes the change
    // from the value it stands at to its history's value at the step's
    // end, whatever the history's type: the value itself would add the
    // whole load again at every step.)
    // An environmental case whose history has fallen to zero: its load at
    // the last step comes off, the loader is not run.
    if (!static_period && environment_kind(kind) && std::fabs(a) <= kLeastFactor) {
      if (envloads != nullptr) {
        const double off = -stood[static_cast<std::size_t>(active_pairs[c] - 1)] / n;
        const double* last_env = envloads + static_cast<std::ptrdiff_t>(i - 1) * (nc + nd);
        for (std::ptrdiff_t k = 0; k < nc; ++k) cloadi[k] += off * last_env[k];
        for (std::ptrdiff_t k = 0; k < nd; ++k) dloadi[k] += off * last_env[nc + k];
      }
      continue;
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
      if (!static_period) {
        change = factors[c] - stood[static_cast<std::size_t>(active_pairs[c] - 1)];
      } else if (const double* h = dT >= 0.0 ? active_history(c) : nullptr) {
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
