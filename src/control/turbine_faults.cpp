// Turbine fault scenarios: the scenario call, its state in the controller's
// parameter array, the bindings of the three controller routines, the
// decoding of the event table and the scenario steps.
#include "control/turbine_faults.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/error_reporter.h"
#include "base/message_store.h"
#include "base/views.h"
#include "control/control_filters.h"
#include "numerics/number_utilities.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

void fault_error(int lpu, std::string_view routine) {
  MSGSTO(lpu, -1, error_in_line(routine), "Store");
}

// The time condition of a row: code 2 = 1 absolute time, 2 time since the
// occurrence began; any other code is never met.
bool fault_time_met(const FaultEvent& r, double time, double t0) {
  // Both comparisons include the limit itself: with t0 = 100 and code 2 = 2, a value of 5 is met
  // from time 105 on.
  if (r.code2 == 1) return r.value <= time;
  if (r.code2 == 2) return r.value <= time - t0;
  return false;
}

// k counts from 1. A value beyond the end of the row reads as 0, so a short row leaves its
// trailing parameters at zero.
double fault_extra(const FaultEvent& r, int k) { return k <= r.nextra ? r.extra[k - 1] : 0.0; }

// n pairs from extra value `first` on; false when they do not fit the row.
bool fault_pairs(const FaultEvent& r, int first, int n, std::vector<double>& pairs) {
  pairs.clear();
  // For first = 6 and n = 5 the pairs end at extra value 15, so nextra must be at least 15. A
  // count of 0 succeeds with an empty table.
  if (n < 0 || first - 1 + 2 * n > r.nextra) return false;
  pairs.assign(r.extra + first - 1, r.extra + first - 1 + 2 * n);
  return true;
}

// Where the model-1 trace goes: a file beside the results, opened at the
// first line (the traditional unit 40 is "swap.dump" in runs that dump).
int fault_trace_unit() {
  // The unit is kept over calls and reopened if it has been closed meanwhile. A return of 0 means
  // no trace; the caller then skips the line, and the next call tries again.
  static int unit = 0;
  if (unit != 0 && unit_is_open(unit)) return unit;
  unit = unit_free(60);
  if (unit <= 0) return 0;
  OpenSpec spec;
  spec.file = file_prefix() + "_genfault.txt";
  spec.status = OpenStatus::Unknown;
  if (unit_open(unit, spec) != 0) unit = 0;
  return unit;
}

// One binding: the input positions of a routine.
struct FaultInputs {
  int speed, step, pitch, feather, torque;  // 0 torque: A(18); 0 feather: A(6..8)
};

// The positions in p count from 1, hence the - 1 on each index; p.pitch is the first of three
// consecutive entries, one per blade. Operation 1 fills b and leaves out and nout alone, operation
// 2 does the reverse.
void fault_bind(const FaultInputs& p, std::string_view routine, int op, const double* in,
                const double* a, bool first, FaultBinding& b, int& nout, double* out, int lpu,
                int& ierr) {
  if (op == 1) {
    b.speed = in[p.speed - 1];
    b.step_time = in[p.step - 1];
    for (int k = 0; k < 3; ++k) {
      b.measured[k] = in[p.pitch - 1 + k];
      // A single feather input serves all three blades, while A(6..8) holds one angle per blade.
      // Both are in degrees and become radians here, the unit of the measured pitches.
      b.feather[k] = (p.feather > 0 ? in[p.feather - 1] : a[5 + k]) * kFaultDegToRad;
    }
    // From the second call on, A(18) holds the scenario torque stored at the end of the previous
    // call, without the added torque.
    b.controller_torque = (first && p.torque > 0) ? in[p.torque - 1] : a[17];
  } else if (op == 2) {
    for (int k = 0; k < 3; ++k) out[k] = b.out_pitch[k];
    out[3] = b.torque_demand;
    nout = 4;
  } else {
    fault_error(lpu, routine);
    ierr = -1;
  }
}

}  // namespace

// The two branches must cover the same entries: a field missing from one of them would be lost
// between calls. Flags and counters are stored as doubles, so reading rounds them to the nearest
// integer.
void CTR_5310(int op, double* a, FaultState& s, int lpu, int& ierr) {
  if (op == 1) {
    s.scenario_torque = a[17];
    s.torque_demand = a[36];
    s.generator_stopped = nint(a[37]);
    s.first_call_flag = nint(a[38]);
    s.runaway_angle = a[39];
    s.overspeed = nint(a[41]);
    for (int k = 0; k < 3; ++k) s.reference[k] = a[42 + k];
    s.trip_state = nint(a[45]);
    s.stuck_pitch = a[46];
    s.calls = nint(a[47]);
    s.fault_phase = a[61];
    s.generator_fault = nint(a[62]);
  } else if (op == 2) {
    a[17] = s.scenario_torque;
    a[36] = s.torque_demand;
    a[37] = s.generator_stopped;
    a[38] = s.first_call_flag;
    a[39] = s.runaway_angle;
    a[41] = s.overspeed;
    for (int k = 0; k < 3; ++k) a[42 + k] = s.reference[k];
    a[45] = s.trip_state;
    a[46] = s.stuck_pitch;
    a[47] = s.calls;
    a[61] = s.fault_phase;
    a[62] = s.generator_fault;
  } else {
    fault_error(lpu, "CTR_5310");
    ierr = -1;
  }
}

void CTR_5311(int op, const double* in, const double* a, bool first, FaultBinding& b, int& nout,
              double* out, int lpu, int& ierr) {
  fault_bind({5, 22, 1, 20, 21}, "CTR_5311", op, in, a, first, b, nout, out, lpu, ierr);
}

void CTR_5312(int op, const double* in, const double* a, bool first, FaultBinding& b, int& nout,
              double* out, int lpu, int& ierr) {
  fault_bind({1, 6, 2, 0, 0}, "CTR_5312", op, in, a, first, b, nout, out, lpu, ierr);
}

void CTR_5313(int op, const double* in, const double* a, bool first, FaultBinding& b, int& nout,
              double* out, int lpu, int& ierr) {
  fault_bind({5, 16, 1, 14, 15}, "CTR_5313", op, in, a, first, b, nout, out, lpu, ierr);
}

// Works in two passes: the first collects the rows of kind 2, the second decodes those that carry
// a parameter. A later row with the same codes overwrites an earlier one. The rows keep pointers
// into `events`, so the table must stay in place as long as sc is used.
void CTR_5320(const double* events, int rowlen, FaultScenario& sc, int lpu, int& ierr) {
  sc = FaultScenario{};
  const auto fail = [&](std::string_view detail, int value) {
    fault_error(lpu, "CTR_5320");
    if (!detail.empty()) MSGSTO(lpu, -1, std::string(detail) + edit_i(value, 6), "Store");
    ierr = -1;
  };
  const int n = nint(events[0]);
  sc.t0 = events[1];
  // A row needs kind, two codes and a value. A shorter row length is accepted when the table has
  // no events, and t0 is already set by then.
  if (rowlen < 4) return n > 0 ? fail("", 0) : void();
  for (int j = 1; j <= n; ++j) {
    // Column 0 is the header, so event j starts at j * rowlen.
    const double* col = events + static_cast<std::ptrdiff_t>(j) * rowlen;
    if (nint(col[0]) != 2) continue;
    FaultEvent r;
    r.code1 = nint(col[1]);
    r.code2 = nint(col[2]);
    r.value = col[3];
    r.extra = col + 4;
    r.nextra = rowlen - 4;
    sc.rows.push_back(r);
  }
  for (const FaultEvent& r : sc.rows) {
    // Both codes in one number: (13, 31) gives 13031 and (24, 241) gives 24241.
    const int key = r.code1 * 1000 + r.code2;
    switch (key) {
      case 13031: sc.fixed_torque = r.value; break;
      // The limit is given in RPM and kept in rad/s, since it is compared with the bound speed.
      case 13009: sc.overspeed_limit = r.value / kFaultRadsToRpm; break;
      case 16031: sc.added_torque = r.value; break;
      case 17007: {
        const int b = nint(r.value);
        // A blade number outside 1 to 3 means no stuck blade, whereas the runaway row below fails
        // on it.
        sc.stuck_blade = (b >= 1 && b <= 3) ? b : 0;
        break;
      }
      case 18009: sc.feather_rate = r.value; break;
      case 20007: {
        const int b = nint(r.value);
        if (b < 1 || b > 3) return fail("*** Runaway blade      :", b);
        // The flag is tested before counting, so a blade named in two rows counts once.
        if (!sc.runaway[b - 1]) ++sc.runaway_count;
        sc.runaway[b - 1] = true;
        break;
      }
      case 20008: sc.runaway_limit = r.value; break;
      case 20009: sc.runaway_rate = r.value; break;
      case 22008: sc.blade_limit = r.value * kFaultDegToRad; break;
      case 23008: sc.reference_limit = r.value * kFaultDegToRad; break;
      case 24002: sc.fault_duration = r.value; break;
      case 24031: sc.fault_level = r.value; break;
      case 24241:
        // The row's value is the number of pairs, so a value of 3 needs six further values.
        if (!fault_pairs(r, 1, nint(r.value), sc.fault_table))
          return fail("*** Too many points    :", nint(r.value));
        break;
      case 24242:
        sc.fault_model = 1;
        sc.model_value = r.value;
        for (int k = 1; k <= 6; ++k) sc.model_e[k - 1] = fault_extra(r, k);
        // e1 scales the frequency-ratio curve; at 0 all its points coincide
        // and the curve has no slope to interpolate.
        if (sc.model_e[0] == 0.0) return fail("*** Model 1 ratio e1   :", 0);
        break;
      case 24243:
        sc.fault_model = 2;
        sc.model_value = r.value;
        for (int k = 1; k <= 5; ++k) sc.model_e[k - 1] = fault_extra(r, k);
        // Here e5 is the number of pairs and the table starts at e6, so three pairs occupy e6 to
        // e11.
        if (!fault_pairs(r, 6, nint(sc.model_e[4]), sc.model_table))
          return fail("*** Too many points    :", nint(sc.model_e[4]));
        break;
      // Rows with a time or speed condition, such as (12, 1) or (18, 2), end up here; the scenario
      // steps evaluate them from sc.rows at each call.
      default: break;
    }
  }
  // Tested after the loop because the two rows may come in either order.
  if (sc.stuck_blade > 0 && sc.runaway[sc.stuck_blade - 1]) {
    fault_error(lpu, "CTR_5320");
    MSGSTO(lpu, -1, "*** Runaway and Stuck on same blade:" + edit_i(sc.stuck_blade, 6), "Store");
    ierr = -1;
  }
}

void Ctr_RunawayPitch(const FaultScenario& sc, FaultState& s, double step_time, double* command) {
  for (int k = 0; k < 3; ++k) command[k] = s.reference[k];
  const double start = s.runaway_angle;
  for (int k = 0; k < 3; ++k) {
    if (!sc.runaway[k]) continue;
    // Every runaway blade moves from the angle of the last call, so that
    // several runaway blades run at the rate, not at a multiple of it.
    const double from = s.first_call_flag == 0 ? s.reference[k] / kFaultDegToRad : start;
    // A rate of practically zero sends the blade straight to the limit. Otherwise it moves by rate
    // times interval and is clamped on the side it moves towards: from 2 deg at 8 deg/s over 0.1 s
    // it reaches 2.8 deg, or the limit if that is lower.
    double angle = sc.runaway_limit;
    if (std::abs(sc.runaway_rate) > 1e-6) {
      angle = from + sc.runaway_rate * step_time;
      angle = sc.runaway_rate > 0.0 ? std::min(angle, sc.runaway_limit)
                                    : std::max(angle, sc.runaway_limit);
    }
    command[k] = angle * kFaultDegToRad;
    s.runaway_angle = angle;
  }
}

// Compares the measured pitches with each other and with the reference, which is the demand of the
// previous call. A limit of 0 switches its comparison off; the default of 1e6 rad is far beyond a
// real pitch difference. The returned flag makes Ctr_TripState trip the turbine.
int Ctr_DiffPitchCheck(const FaultScenario& sc, const FaultBinding& b, const double* reference,
                       double* command) {
  bool apart = false;
  if (sc.blade_limit != 0.0) {
    for (int i = 0; i < 3; ++i)
      for (int j = i + 1; j < 3; ++j)
        if (std::abs(b.measured[i] - b.measured[j]) > sc.blade_limit) apart = true;
  }
  if (sc.reference_limit != 0.0) {
    for (int k = 0; k < 3; ++k)
      if (std::abs(b.measured[k] - reference[k]) > sc.reference_limit) apart = true;
  }
  if (!apart) return 0;
  unit_write_line(kUnitTerminalOut, " Shuts down due to diffpitch ");
  for (int k = 0; k < 3; ++k) command[k] = b.feather[k];
  return 1;
}

void Ctr_TorqueLoss(const FaultScenario& sc, double time, double controller_torque,
                    double& torque) {
  // Without a row of code 12 the torque passes through unchanged; with several, the last one
  // decides.
  for (const FaultEvent& r : sc.rows)
    if (r.code1 == 12) torque = fault_time_met(r, time, sc.t0) ? 0.0 : controller_torque;
}

void Ctr_TorqueSet(const FaultScenario& sc, double time, double speed, double controller_torque,
                   double& torque, int& overspeed) {
  for (const FaultEvent& r : sc.rows) {
    if (r.code1 != 13) continue;
    torque = fault_time_met(r, time, sc.t0) ? sc.fixed_torque : controller_torque;
    // The flag is a latch: it is stored in A(42) and not cleared here, so the torque stays at 0
    // even after the speed has dropped below the limit again.
    if (speed > sc.overspeed_limit) overspeed = 1;
    if (overspeed == 1) torque = 0.0;
  }
}

void Ctr_BrakeTorque(const FaultScenario& sc, double time, double& added) {
  // The added torque is replaced, not accumulated, so repeated calls do not build it up. It is 0
  // until the time condition is met.
  for (const FaultEvent& r : sc.rows)
    if (r.code1 == 16) added = fault_time_met(r, time, sc.t0) ? sc.added_torque : 0.0;
}

void Ctr_TripState(const FaultScenario& sc, double time, int diff_flag, FaultState& s) {
  // State 2 is final: once tripped, no later condition takes the turbine back.
  if (s.trip_state == 2) return;
  if (diff_flag == 1) {
    s.trip_state = 2;
    return;
  }
  if (s.overspeed == 1) {
    unit_write_line(kUnitTerminalOut, "  Trip flag activated ");
    s.trip_state = 2;
    return;
  }
  // Starts as pending, so a scenario without a timed (18, 1) or (18, 2) row trips in its first
  // call, unless a blade runs away. With a (18, 2) row of value 5 and t0 = 100 the state is 0
  // until time 105 and then goes to 2.
  s.trip_state = 1;
  for (const FaultEvent& r : sc.rows)
    if (r.code1 == 18 && (r.code2 == 1 || r.code2 == 2))
      s.trip_state = fault_time_met(r, time, sc.t0) ? 1 : 0;
  // A runaway holds back the timed trip; it then takes drifting pitches or overspeed, handled
  // above, to trip the turbine.
  if (s.trip_state == 1 && sc.runaway_count > 0) s.trip_state = 0;
  if (s.trip_state == 1) s.trip_state = 2;
}

double Ctr_GenFaultModel1(const FaultScenario& sc, double time, double t, double w, double dt,
                          double& phase) {
  const double* e = sc.model_e;
  // The last curve point lies at sp(16.3) * s, which is e1 again, so c1 reaches 1 when the ratio r
  // reaches e1.
  const double s = e[0] / sp(16.3);
  const double r = e[1] * w / sp(6.283);
  const double ratio[12] = {0.0,       0.0,
                            1.0 * s,   0.42307692766189575,
                            2.0 * s,   0.692307710647583,
                            4.0 * s,   0.8461538553237915,
                            8.0 * s,   0.9230769276618958,
                            sp(16.3) * s, 1.0};
  // Pairs (time, factor) in multiples of e4. With e4 = 0.2 s the transient part rises to full
  // strength at 0.2 s, holds it until 0.4 s and is gone at 0.6 s.
  const double decay[12] = {0.0,        0.0, 0.5 * e[3], 0.699999988079071,
                            1.0 * e[3], 1.0, 2.0 * e[3], 1.0,
                            3.0 * e[3], 0.0, 20.0 * e[3], 0.0};
  const double c1 = XYINTP(r, ratio, 6);
  // A decay time e4 that is not positive leaves no transient part (at 0 the
  // time curve would have zero width).
  const double c2 = e[3] > 0.0 ? XYINTP(t, decay, 6) : 0.0;
  const double amplitude = c1 * sc.model_value + c2 * e[2];
  // The phase is carried in A(62) from call to call, so the sine continues without a jump when the
  // speed changes.
  const double sine = Ctr_SinPhase(phase, e[1] * w, dt);
  const double steady = 2.0 / 3.0 * c1 * e[4];
  double torque = sine * amplitude + steady;
  // e6 takes the sign of the speed and drops out at standstill.
  if (w > 0.0) torque += e[5];
  if (w < 0.0) torque -= e[5];
  const int unit = fault_trace_unit();
  if (unit > 0) {
    std::string line;
    for (double v : {time, torque / 1e6, steady / 1e6, sc.model_value / 1e6, e[2] / 1e6, e[0],
                     e[3], e[1], w * kFaultRadsToRpm, phase * 57.29578, e[5]})
      line += edit_e(v, 14, 5);
    unit_write_line(unit, line);
  }
  return torque;
}

double Ctr_GenFaultModel2(const FaultScenario& sc, double t, double w, double dt, double& phase) {
  const double* e = sc.model_e;
  const double sine = Ctr_SinPhase(phase, e[1] * w, dt);
  const int n = static_cast<int>(sc.model_table.size() / 2);
  // Interpolation needs two points; with fewer, the oscillation and the e4 offset remain.
  const double base = n >= 2 ? XYINTP(t, sc.model_table.data(), n) : 0.0;
  // A decay time that is not positive leaves no oscillation (rather than
  // 0/0 at the occurrence's start).
  const double decay = e[2] > 0.0 ? std::exp(-t / e[2]) : 0.0;
  // The oscillation fades with the time constant e3: at t = 2 * e3 about 13.5 % of the model value
  // is left.
  double torque = base + sine * decay * sc.model_value;
  if (w > 0.0) torque += e[3];
  if (w < 0.0) torque -= e[3];
  return torque;
}

void Ctr_GenFault(const FaultScenario& sc, double time, double dt, double speed, FaultState& s,
                  double& torque) {
  for (const FaultEvent& r : sc.rows) {
    if (r.code1 != 24) continue;
    // fault_time_met is not used here because (24, 2) is the fault duration and would be taken for
    // a time condition. The flag is kept in A(63), so the fault goes on when the speed falls
    // again.
    if ((r.code2 == 1 && r.value <= time) || (r.code2 == 9 && r.value <= speed * kFaultRadsToRpm))
      s.generator_fault = 1;
  }
  if (s.generator_fault != 1) return;
  const double t = time - sc.t0;
  // A missing duration counts as 1 s, which also keeps the division t / d below from dividing by
  // zero.
  const double d = sc.fault_duration < 1e-6 ? 1.0 : sc.fault_duration;
  const int n = static_cast<int>(sc.fault_table.size() / 2);
  // The end of the fault comes first, then a model, then the table, and last a straight decline
  // from the level: 6000 Nm over 2 s gives 4500 Nm at t = 0.5 s.
  if (t >= d)
    torque = 0.0;
  else if (sc.fault_model == 1)
    torque = Ctr_GenFaultModel1(sc, time, t, speed, dt, s.fault_phase);
  else if (sc.fault_model == 2)
    torque = Ctr_GenFaultModel2(sc, t, speed, dt, s.fault_phase);
  else if (n >= 2)
    torque = XYINTP(t, sc.fault_table.data(), n);
  else
    torque = sc.fault_level * std::min(1.0, std::max(0.0, 1.0 - t / d));
}

double Ctr_FeatherStep(double rate, double step_time) {
  // Without a usable rate the blades feather at 10 deg/s, which is 1 deg or about 0.01745 rad for
  // an interval of 0.1 s.
  const double r = std::abs(rate) <= 1e-6 ? 10.0 : rate;
  return r * step_time * kFaultDegToRad;
}

void Ctr_FaultPitch(const FaultScenario& sc, const FaultState& s, const FaultBinding& b,
                    const double* command, double* out) {
  // The step is added to the demand of the previous call, so the blades ramp over successive calls
  // until the feather pitch caps them. Without a trip or runaway the reference is held.
  const double step = Ctr_FeatherStep(sc.feather_rate, b.step_time);
  for (int k = 0; k < 3; ++k) {
    if (s.trip_state == 0 && sc.runaway_count > 0)
      out[k] = command[k];
    else if (s.trip_state == 2)
      out[k] = std::min(s.reference[k] + step, b.feather[k]);
    else
      out[k] = s.reference[k];
  }
  // Set last so that the stuck blade keeps its pitch even while the others feather.
  if (sc.stuck_blade > 0) out[sc.stuck_blade - 1] = s.stuck_pitch;
}

// Loads the state from A, binds the inputs, decodes the table, runs the steps and stores the state
// at the end. A failing call returns before that, so A, out and nout keep their values. ierr is
// set to -1 on failure and otherwise left as it was.
void CTR_5300(int routine, double time, double* a, double dt, int /*nin*/, const double* in,
              int& nout, double* out, const double* events, int rowlen, int lpu, int& ierr) {
  const auto fail = [&] {
    fault_error(lpu, "CTR_5300");
    ierr = -1;
  };
  int st = 0;
  FaultState s;
  CTR_5310(1, a, s, lpu, st);
  const bool first = s.first_call_flag == 0;
  FaultBinding b;
  using Binding = void (*)(int, const double*, const double*, bool, FaultBinding&, int&, double*,
                           int, int&);
  Binding bind = routine == 1 ? CTR_5311 : routine == 2 ? CTR_5312 : routine == 3 ? CTR_5313
                                                                                   : nullptr;
  if (bind == nullptr) return fail();
  bind(1, in, a, first, b, nout, out, lpu, st);
  if (st != 0) return fail();
  if (first) {
    // The scenario takes over from the measured pitches, so the first demands start where the
    // blades are.
    for (int k = 0; k < 3; ++k) s.reference[k] = b.measured[k];
  }
  FaultScenario sc;
  CTR_5320(events, rowlen, sc, lpu, st);
  if (st != 0) return fail();

  // A stored pitch below 1e-6 counts as not yet taken; a larger one is kept for the rest of the
  // scenario.
  if (sc.stuck_blade > 0 && s.stuck_pitch < 1e-6) s.stuck_pitch = b.measured[sc.stuck_blade - 1];
  double command[3] = {s.reference[0], s.reference[1], s.reference[2]};
  if (sc.runaway_count > 0 && s.trip_state != 2) Ctr_RunawayPitch(sc, s, b.step_time, command);
  int diff_flag = 0;
  if (s.trip_state != 2) diff_flag = Ctr_DiffPitchCheck(sc, b, s.reference, command);

  // The scenario torque and the added torque keep their values of the last
  // call when no row sets them; both are 0 before the first call.
  double torque = first ? 0.0 : s.scenario_torque;
  // A stores the sum and the scenario torque, so the added part is their difference: 5000 less
  // 3000 Nm gives 2000 Nm.
  double added = first ? 0.0 : s.torque_demand - s.scenario_torque;
  // The order matters. A set torque replaces a lost one, and a generator fault replaces both.
  // Ctr_TripState follows Ctr_TorqueSet so that an overspeed found there trips in the same call.
  Ctr_TorqueLoss(sc, time, b.controller_torque, torque);
  Ctr_TorqueSet(sc, time, b.speed, b.controller_torque, torque, s.overspeed);
  Ctr_BrakeTorque(sc, time, added);
  Ctr_TripState(sc, time, diff_flag, s);
  Ctr_GenFault(sc, time, dt, b.speed, s, torque);

  // A negative speed stops a tripped generator at once, but without a trip only after more than
  // 1000 calls.
  if (s.generator_stopped == 0 && b.speed < 0.0) {
    if (s.trip_state > 0) {
      s.generator_stopped = 1;
      unit_write_line(kUnitTerminalOut, "  Genrator has stopped");
    } else if (s.calls > 1000) {
      s.generator_stopped = 1;
    }
  }
  // The stop is kept in A(38) and overrides every torque source above, the generator fault
  // included.
  if (s.generator_stopped != 0) {
    torque = 0.0;
    added = 0.0;
  }
  b.torque_demand = torque + added;
  Ctr_FaultPitch(sc, s, b, command, b.out_pitch);

  bind(2, in, a, first, b, nout, out, lpu, st);
  s.calls += 1;
  // Changed after the last use of the old state, so that the next call continues from A rather
  // than from the measured pitches.
  s.first_call_flag = -1;
  s.scenario_torque = torque;
  s.torque_demand = b.torque_demand;
  // The demands become the reference of the next call, from which feathering advances and the
  // drift check measures.
  for (int k = 0; k < 3; ++k) s.reference[k] = b.out_pitch[k];
  CTR_5310(2, a, s, lpu, st);
  if (st != 0) return fail();
}

}  // namespace zanto
