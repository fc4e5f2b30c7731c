// Load scenario 2 of the built-in turbine controllers: the exchange array W
// (slots of the published turbine-controller convention), the start-up
// phase, the dispatch by routine version, and the controllers of versions 1
// (simple 5 MW torque and pitch control) and 2 and 3 (the baseline
// controller of the offshore 5 MW reference turbine).
//
// The state these controllers keep between calls lives in the exchange
// array, in slots no version reads or writes otherwise (751 to 769), so
// that two turbines with the same version each keep their own filters and
// integrators.
#include <algorithm>
#include <cmath>
#include <string>

#include "base/message_store.h"
#include "base/views.h"
#include "control/builtin_controllers.h"
#include "control/version5_controller.h"
#include "control/version7_controller.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Spare outputs that every controller sets to 0 on every call.
constexpr int kSpareSlots[] = {36, 41, 46, 48, 65, 72, 79, 80, 81};

// Degrees to radians in the start-up phase (3.1415, not pi).
constexpr double kStartupDegToRad = 3.1415 / 180.0;

// Version-1 state slots.
constexpr int kSimLastTime = 751, kSimIntegral = 752, kSimLastError = 753, kSimDemand = 754;
// Version-2/3 state slots.
constexpr int kBasFiltSpeed = 761, kBasDemand = 762, kBasIntSpeedErr = 765,
              kBasLastPitchTime = 766, kBasLastTorqueTime = 767, kBasLastTime = 768,
              kBasLastTorque = 769;

// v limited to lo .. hi (hi wins should lo exceed it).
template <class T>
T bounded(T v, T lo, T hi) {
  return std::min(std::max(v, lo), hi);
}

void clear_spares(const V1<double>& w) {
  for (int k : kSpareSlots) w(k) = 0.0;
}

// Measured pitch of blade k (1..3).
double measured_pitch(const V1<double>& w, int k) { return w(k == 1 ? 4 : k == 2 ? 33 : 34); }

void fail_4202(int lpu, int& ierr) {
  MSGSTO(lpu, -1, "*** ERROR IN CTR_4202 ***", "Store");
  ierr = -1;
}

// Copies n values from a(from...) to w(to...).
void copy_values(const V1<double>& a, int from, const V1<double>& w, int to, int n) {
  for (int i = 0; i < n; ++i) w(to + i) = a(from + i);
}

}  // namespace

// Loads W from A and the inputs, then either blends the start-up pitch or runs one controller, and
// copies the demands to out. The smoothed pitch in a(34) to a(36) and the last torque in a(18) are
// stored at the very end, so a call that fails leaves them as they were.
void CTR_4202(double time, double* A, double* W, int, int, const double* in, int& nout,
              double* out, int lpu, int& ierr) {
  const auto a = v1(A);
  const auto w = v1(W);
  const auto x = v1(in);
  nout = 4;
  const int version = nint(a(60));
  const int nw = nint(a(115));
  w(2) = time;
  w(3) = a(61);
  w(61) = 3.0;
  w(49) = 256.0;
  // Each call takes in a tenth of the new pitch: with 0 stored and 0.1 measured, the controller
  // sees 0.01. The weights are per call, so the lag in seconds changes with the call interval.
  const double smoothed[3] = {0.9 * a(34) + 0.1 * x(2), 0.9 * a(35) + 0.1 * x(3),
                              0.9 * a(36) + 0.1 * x(4)};
  w(4) = smoothed[0];
  w(33) = smoothed[1];
  w(34) = smoothed[2];
  w(20) = x(1);
  w(27) = x(5);
  for (int k = 6; k <= 9; ++k) w(k) = x(k);
  w(14) = x(10);
  w(23) = x(11);
  w(85) = x(12);
  w(86) = x(13);

  bool run_controller = true;
  // Start-up is over for good once a controller has succeeded, since w(1) is then 1. Before that
  // it ends when time reaches a(3) or the speed passes 95 % of a(20): with a(20) = 120, a speed of
  // 115 gives 0.958 and the controller runs in this same call.
  if (nw >= 2 && w(1) == 0.0 && time < a(3)) {
    if (x(1) / a(20) > 0.95) {
      unit_write_line(kUnitTerminalOut, " ** StartUp Completed *** ");
    } else {
      run_controller = false;
      double torque = 0.0, pitch[3] = {};
      int st = 0;
      // The blend moves from the start pitch a(12) towards the curve pitch as the speed nears
      // a(20). Its torque result is dropped: the torque demand stays 0 until a controller takes
      // over.
      Ctr_StartBlend(a(20), a(22), x(5), x(1), nw, &a(116), a(12), torque, pitch, lpu, st);
      if (st != 0) return fail_4202(lpu, ierr);
      for (int k = 0; k < 3; ++k) out[k] = pitch[k] * kStartupDegToRad;
      out[3] = 0.0;
    }
  }

  if (run_controller) {
    const int nt = nint(a(64));
    int flag = 0, st = 0;
    std::string msg;
    switch (version) {
      case 1:
        Ctr_Simple5MW(W, flag, "", "", msg);
        break;
      case 2:
      case 3:
        Ctr_Baseline5MW(W, flag, "", "", msg);
        break;
      case 4:
      case 5:
        w(501) = nt;
        copy_values(a, 65, w, 502, 2 * nt);
        // Version 4 takes only 20 values (601 to 620) because it keeps state in 621, 622 and 650
        // to 652, which a longer copy would overwrite on every call. The 99 values of version 5
        // end at 699, just below the count in 700.
        copy_values(a, 165, w, 601, version == 4 ? 20 : 99);
        w(700) = nw;
        copy_values(a, 116, w, 701, 2 * nw);
        if (version == 4) Ctr_GenericPRVS(W, flag, "", "", msg);
        else Ctr_Version5Call(W, flag, "", "", msg, version);
        break;
      case 7:
        // Version 7 has its own layout: the count of the second table sits in 551, not 700, and
        // errors come back in st instead of flag.
        w(87) = a(49);
        w(88) = a(19);
        w(89) = a(15);
        w(95) = a(20);
        w(96) = a(22);
        w(501) = nt;
        copy_values(a, 65, w, 502, 2 * nt);
        w(551) = nw;
        copy_values(a, 116, w, 552, 2 * nw);
        copy_values(a, 165, w, 601, 99);
        QJ_Ctr07(W, lpu, st);
        break;
      default:
        MSGSTO(lpu, -1, "*** ERROR IN CTR_4202 ***", "Store");
        MSGSTO(lpu, -1, Edit("*** Undefined NREL Ver.").i(version, 8).str(), "Store");
        ierr = -1;
        return;
    }
    if (flag != 0) unit_write_line(kUnitTerminalOut, msg);
    if (flag < 0 || st < 0) return fail_4202(lpu, ierr);
    // Set only after success: the controllers take w(1) = 0 as their first call, so a failed first
    // call is initialised again on the next one.
    w(1) = 1.0;
    out[0] = w(42);
    out[1] = w(43);
    out[2] = w(44);
    out[3] = w(47);
  }
  for (int k = 0; k < 3; ++k) a(34 + k) = smoothed[k];
  a(18) = out[3];
}

void Ctr_Simple5MW(double* W, int& fail, std::string_view, std::string_view, std::string& msg) {
  // Single-precision arithmetic throughout, as the controller was tuned.
  const auto w = v1(W);
  const float time = static_cast<float>(w(2));
  const float speed = static_cast<float>(w(20));
  const float rated = 122.9096f;
  // The integral starts at the measured pitch of blade 1, so the first command builds on the
  // actual angle. Setting the last time 0.0001 s back lets the pitch step run at once: at time 0,
  // dt is 0.0001.
  if (w(1) == 0.0) {
    fail = 1;
    msg.clear();
    w(kSimLastTime) = time - 0.0001f;
    w(kSimIntegral) = static_cast<float>(w(4));
    w(kSimLastError) = speed - rated;
    for (int k = 1; k <= 3; ++k) w(kSimDemand + k - 1) = static_cast<float>(measured_pitch(w, k));
  }
  if (w(1) < 0.0 || fail < 0) return;
  if (nint(w(10)) != 0) fail = -1;
  clear_spares(w);
  // The branches meet at their borders: at 120.5197 the square law and the line both give about
  // 33876, and at 122.9096 the line reaches the constant 43093.55.
  float torque;
  if (speed >= rated) torque = 43093.55f;
  else if (speed >= 120.5197f) torque = (speed - 111.736f) * 3856.73f;
  else torque = 2.332287f * speed * speed;
  w(35) = 1.0;
  w(56) = 0.0;
  w(47) = torque;

  const float dt = time - static_cast<float>(w(kSimLastTime));
  // Shorter steps keep the last demands. This also keeps dt = 0 out of the division below, which
  // would give NaN even with a derivative gain of 0.
  if (dt >= 0.0001f) {
    const float e = speed - rated;
    const float last_e = static_cast<float>(w(kSimLastError));
    // The gain is already inside the integral, so it is an angle and takes the pitch limits
    // directly. Below rated speed it sinks to 0 and stops there, leaving no negative sum to work
    // off later.
    float integral = static_cast<float>(w(kSimIntegral)) + 0.006f * e * dt;
    integral = bounded(integral, 0.0f, 1.570796f);
    float command = integral + 0.01f * e + 0.0f * (e - last_e) / dt;
    command = bounded(command, 0.0f, 1.570796f);
    const int blades = std::min(nint(w(61)), 3);
    // The rate limit starts from the measured pitch, not the last demand: with dt = 0.01 a demand
    // lies at most 0.00139626 rad from the measured angle.
    const float step = 0.139626f * dt;
    for (int k = 1; k <= blades; ++k) {
      const float measured = static_cast<float>(measured_pitch(w, k));
      w(kSimDemand + k - 1) = measured + bounded(command - measured, -step, step);
    }
    w(kSimIntegral) = integral;
    w(kSimLastTime) = time;
    w(kSimLastError) = e;
  }
  w(55) = 0.0;
  for (int k = 0; k < 3; ++k) w(42 + k) = w(kSimDemand + k);
  w(45) = w(kSimDemand);
}

void Ctr_Baseline5MW(double* W, int& fail, std::string_view, std::string_view, std::string& msg) {
  // Speed filter corner (rad/s), control step (s), time factor of the step tests.
  constexpr double kCornerFreq = 1.570796, kStep = 0.00125, kOnePlusEps = 1.000001;
  // Pitch loop: gains, gain-scheduling pitch, limits, rate, set point.
  constexpr double kPcKp = 0.01882681, kPcKi = 0.008068634, kPcKK = 0.1099965;
  constexpr double kPcMaxPit = 1.570796, kPcMinPit = 0.0, kPcMaxRat = 0.1396263,
                   kPcRefSpd = 122.9096;
  // Torque loop.
  constexpr double kVsCtInSp = 70.16224, kVsRgn2Sp = 91.21091, kVsRgn2K = 2.332287,
                   kVsRtGnSp = 121.6805, kVsRtPwr = 5296610.0, kVsMaxTq = 47402.91,
                   kVsMaxRat = 15000.0, kPcMinRgn3 = 0.01745329;
  // Derived from the above.
  constexpr double kVsSySp = 110.61863658841084, kVsSlope15 = 921.8301525322547,
                   kVsSlope25 = 3935.036081514404, kVsTrGnSp = 119.01377215285112;

  const auto w = v1(W);
  const double time = w(2);
  const int status = nint(w(1));
  const bool first = w(1) == 0.0;
  if (first) {
    fail = 1;
    msg =
        "Running with torque and pitch control of the NREL offshore 5MW baseline wind turbine "
        "(built-in controller, generator speed filter, gain-scheduled PI pitch control).";
    w(kBasFiltSpeed) = w(20);
    for (int k = 1; k <= 3; ++k) w(kBasDemand + k - 1) = measured_pitch(w, k);
    // Solved backwards so that the integral term alone gives the measured pitch of blade 1: at
    // 0.1099965 rad, gk is 0.5 and the integral about 27.27.
    const double gk = 1.0 / (1.0 + w(kBasDemand) / kPcKK);
    w(kBasIntSpeedErr) = w(kBasDemand) / (gk * kPcKi);
    // One step back, so that the torque and pitch loops both run in the first call. The filter
    // time is the present one, so alpha is 1 and the seeded speed stands.
    w(kBasLastPitchTime) = time - kStep;
    w(kBasLastTorqueTime) = time - kStep;
    w(kBasLastTime) = time;
  }
  if (status >= 0 && fail >= 0) {
    if (nint(w(10)) != 0) {
      fail = -1;
      msg = "Pitch angle actuator not requested.";
    }
    clear_spares(w);
    // The decay follows the elapsed time, so calls may be unevenly spaced: 0.01 s gives alpha =
    // 0.9844. The filter runs on every call, unlike the two loops below.
    const double alpha = std::exp((w(kBasLastTime) - time) * kCornerFreq);
    const double speed = (1.0 - alpha) * w(20) + alpha * w(kBasFiltSpeed);
    w(kBasFiltSpeed) = speed;

    // The factor lets a call through that rounding has left a hair short of the step.
    if (time * kOnePlusEps - w(kBasLastTorqueTime) >= kStep) {
      double torque;
      // A blade 1 demand of 0.01745329 rad or more holds constant power even when the speed dips;
      // it is the demand of the previous pitch step, as torque runs first. Neighbouring branches
      // join without a jump: at 91.21091 both give about 19403.
      if (speed >= kVsRtGnSp || w(kBasDemand) >= kPcMinRgn3) torque = kVsRtPwr / speed;
      else if (speed <= kVsCtInSp) torque = 0.0;
      else if (speed < kVsRgn2Sp) torque = kVsSlope15 * (speed - kVsCtInSp);
      else if (speed < kVsTrGnSp) torque = kVsRgn2K * speed * speed;
      else torque = kVsSlope25 * (speed - kVsSySp);
      torque = std::min(torque, kVsMaxTq);
      // The rate limit needs a last value; starting it at the computed torque avoids a ramp from
      // an unset slot. Afterwards a step of 0.00125 s allows a change of 18.75.
      if (first) w(kBasLastTorque) = torque;
      const double band = kVsMaxRat * (time - w(kBasLastTorqueTime));
      w(kBasLastTorque) += bounded(torque - w(kBasLastTorque), -band, band);
      w(kBasLastTorqueTime) = time;
    }
    w(35) = 1.0;
    w(56) = 0.0;
    w(47) = w(kBasLastTorque);

    if (time * kOnePlusEps - w(kBasLastPitchTime) >= kStep) {
      const double dt = time - w(kBasLastPitchTime);
      const double gk = 1.0 / (1.0 + w(kBasDemand) / kPcKK);
      const double error = speed - kPcRefSpd;
      // Dividing by gk * kPcKi turns the pitch limits into limits of the error integral, so they
      // move with gk: at zero pitch the upper one is about 194.7.
      const double int_max = kPcMaxPit / (gk * kPcKi), int_min = kPcMinPit / (gk * kPcKi);
      w(kBasIntSpeedErr) = bounded(w(kBasIntSpeedErr) + error * dt, int_min, int_max);
      const double command =
          bounded(gk * kPcKp * error + gk * kPcKi * w(kBasIntSpeedErr), kPcMinPit, kPcMaxPit);
      const int blades = std::min(nint(w(61)), 3);
      const double step = kPcMaxRat * dt;
      for (int k = 1; k <= blades; ++k) {
        const double measured = measured_pitch(w, k);
        w(kBasDemand + k - 1) = measured + bounded(command - measured, -step, step);
      }
      w(kBasLastPitchTime) = time;
    }
    w(55) = 0.0;
    for (int k = 0; k < 3; ++k) w(42 + k) = w(kBasDemand + k);
    w(45) = w(kBasDemand);
    // Moved on only here, after the speed filter has used the old time.
    w(kBasLastTime) = time;
  }
}

}  // namespace zanto
