// Turbine fault scenarios replayed while an occurrence is active: pitch
// runaway, a stuck blade, shut-down on drifting pitches, overspeed and timed
// trips with feathering, loss, replacement or addition of generator torque,
// generator fault torques, and the stop of a generator turning backwards.
//
// The scenario state lives in the controller's parameter array A (1-based,
// a points to A(1)), so that the scenario continues over successive calls
// and over a restart from the stored record:
//   A(18) scenario torque   A(37) torque demand      A(38) generator stopped
//   A(39) first-call flag   A(40) runaway angle (deg) A(42) overspeed flag
//   A(43..45) reference pitches (rad)  A(46) trip state  A(47) stuck pitch
//   A(48) call counter      A(62) fault phase (rad)  A(63) generator fault
// The added (brake) torque of the last call is A(37) - A(18).
#pragma once

#include <vector>

namespace zanto {

// One scenario call for controller routine `routine` (1, 2 or 3) at time
// `time`; `dt` is the analysis time step; `in` the routine's occurrence
// input vector (nin entries, 1-based through in[0]); `events` the packed
// occurrence table (a header column, then one column of `rowlen` entries
// per event: kind, code 1, code 2, value, further values). Returns nout = 4,
// out[0..2] the pitch demands (rad), out[3] the torque demand (Nm). Status
// -1 on failure.
void CTR_5300(int routine, double time, double* a, double dt, int nin, const double* in,
              int& nout, double* out, const double* events, int rowlen, int lpu, int& ierr);

// ---- The parts of a scenario call

// The scenario state of A as working variables.
struct FaultState {
  double scenario_torque = 0.0;  // A(18)
  double torque_demand = 0.0;    // A(37)
  int generator_stopped = 0;     // A(38)
  int first_call_flag = 0;       // A(39): 0 until the first call has run, then -1
  double runaway_angle = 0.0;    // A(40), deg
  int overspeed = 0;             // A(42)
  double reference[3] = {};      // A(43..45), rad
  int trip_state = 0;            // A(46): 0 none, 1 pending, 2 tripped
  double stuck_pitch = 0.0;      // A(47), rad
  int calls = 0;                 // A(48)
  double fault_phase = 0.0;      // A(62), rad
  int generator_fault = 0;       // A(63)
};

// What a scenario reads from the routine's input vector, and what it gives
// back.
struct FaultBinding {
  double speed = 0.0;             // rad/s
  double step_time = 0.0;         // communication interval, s
  double measured[3] = {};        // rad
  double feather[3] = {};         // rad
  double controller_torque = 0.0;  // Nm, the torque the scenario replaces
  double out_pitch[3] = {};       // rad
  double torque_demand = 0.0;     // Nm
};

// One event row of kind 2.
struct FaultEvent {
  int code1 = 0;
  int code2 = 0;
  double value = 0.0;
  const double* extra = nullptr;  // e1 at extra[0]
  int nextra = 0;
};

// The decoded scenario.
struct FaultScenario {
  double t0 = 0.0;  // time at which the occurrence became active
  std::vector<FaultEvent> rows;  // the rows of kind 2, in table order
  double fixed_torque = 0.0;       // (13, 31)
  double overspeed_limit = 1e6;    // (13, 9), rad/s
  double added_torque = 0.0;       // (16, 31)
  int stuck_blade = 0;             // (17, 7), 0 none
  double feather_rate = 0.0;       // (18, 9), deg/s
  bool runaway[3] = {false, false, false};  // (20, 7)
  int runaway_count = 0;
  double runaway_limit = 0.0;      // (20, 8), deg
  double runaway_rate = 0.0;       // (20, 9), deg/s
  double blade_limit = 1e6;        // (22, 8), rad
  double reference_limit = 1e6;    // (23, 8), rad
  double fault_duration = 0.0;     // (24, 2), s
  double fault_level = 0.0;        // (24, 31), Nm
  std::vector<double> fault_table; // (24, 241): pairs (time, torque)
  int fault_model = 0;             // 1 or 2 when (24, 242) or (24, 243) was given
  double model_value = 0.0;
  double model_e[6] = {};
  std::vector<double> model_table;  // model 2: pairs (time, torque)
};

// Degrees to radians as the scenarios convert them.
inline constexpr double kFaultDegToRad = 3.1415 / 180.0;
// rad/s to RPM.
inline constexpr double kFaultRadsToRpm = 9.5492966;

// Moves the scenario state between A and s: operation 1 reads A, 2 writes
// it. Other operations fail.
void CTR_5310(int op, double* a, FaultState& s, int lpu, int& ierr);
// The bindings of routines 1, 2 and 3: operation 1 fills b from the input
// vector (and, for routine 2, from A); operation 2 writes b's demands into
// out (nout = 4). The controller torque is that of the first call when
// `first` holds, else A(18).
void CTR_5311(int op, const double* in, const double* a, bool first, FaultBinding& b, int& nout,
              double* out, int lpu, int& ierr);
void CTR_5312(int op, const double* in, const double* a, bool first, FaultBinding& b, int& nout,
              double* out, int lpu, int& ierr);
void CTR_5313(int op, const double* in, const double* a, bool first, FaultBinding& b, int& nout,
              double* out, int lpu, int& ierr);
// Decodes the event table.
void CTR_5320(const double* events, int rowlen, FaultScenario& sc, int lpu, int& ierr);

// The scenario steps in the order of the call.
// The commands start as the reference pitches; the runaway blades take the
// runaway angle, which is kept in s.
void Ctr_RunawayPitch(const FaultScenario& sc, FaultState& s, double step_time, double* command);
// 1 (and the commands set to the feather pitch) when the pitches drift
// apart beyond a limit, else 0.
int Ctr_DiffPitchCheck(const FaultScenario& sc, const FaultBinding& b, const double* reference,
                       double* command);
void Ctr_TorqueLoss(const FaultScenario& sc, double time, double controller_torque,
                    double& torque);
void Ctr_TorqueSet(const FaultScenario& sc, double time, double speed, double controller_torque,
                   double& torque, int& overspeed);
void Ctr_BrakeTorque(const FaultScenario& sc, double time, double& added);
void Ctr_TripState(const FaultScenario& sc, double time, int diff_flag, FaultState& s);
void Ctr_GenFault(const FaultScenario& sc, double time, double dt, double speed, FaultState& s,
                  double& torque);
// Model 1 at t (time since the occurrence) and speed w; advances the phase.
double Ctr_GenFaultModel1(const FaultScenario& sc, double time, double t, double w, double dt,
                          double& phase);
double Ctr_GenFaultModel2(const FaultScenario& sc, double t, double w, double dt, double& phase);
// The feathering pitch step of one call (rad).
double Ctr_FeatherStep(double rate, double step_time);
void Ctr_FaultPitch(const FaultScenario& sc, const FaultState& s, const FaultBinding& b,
                    const double* command, double* out);

}  // namespace zanto
