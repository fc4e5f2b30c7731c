// Routine version 4 of the exchange-array controllers: a generic controller
// of a pitch-regulated variable-speed turbine. The generator torque follows
// a user table of torque against generator speed below rated and constant
// power above; a gain-scheduled PI pitch loop holds the reference speed,
// with a lower pitch limit that follows a slowly filtered table of minimum
// pitch against the mean wind speed.
//
// Single-precision arithmetic, as the controller was tuned. Its state lives
// in the exchange array (621, 622, 650 to 652, and the last demands in 781
// to 783), so each controller record keeps its own.
#include <algorithm>
#include <cmath>
#include <string>

#include "base/views.h"
#include "control/builtin_controllers.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr int kPrvsLastDemand = 781;
constexpr int kPrvsMaxTorquePoints = 40, kPrvsMaxPitchPoints = 5;
constexpr float kPrvsDegToRad = 0.01745299994945526f;
constexpr float kPrvsRadPerSecToRpm = 9.549296f;

float prvs_bounded(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }

// Look-up in n pairs (x, y), ends held.
float prvs_lookup(float x, const float* pairs, int n) {
  if (x <= pairs[0]) return pairs[1];
  for (int i = 1; i < n; ++i) {
    const float x1 = pairs[2 * i - 2], x2 = pairs[2 * i];
    if (x <= x2) return pairs[2 * i - 1] + (pairs[2 * i + 1] - pairs[2 * i - 1]) * (x - x1) / (x2 - x1);
  }
  return pairs[2 * n - 1];
}

}  // namespace

void Ctr_GenericPRVS(double* W, int& fail, std::string_view, std::string_view, std::string& msg) {
  const auto w = v1(W);
  const auto f = [&](int slot) { return static_cast<float>(w(slot)); };
  const int status = nint(w(1));
  const float time = f(2), dt = f(3);

  // 1-2. The two tables.
  const int n = nint(w(501));
  if (n > kPrvsMaxTorquePoints) {
    fail = -1;
    msg = "Too many numbers in the table pow_ver_omega,                     maximum is 40";
    return;
  }
  const int m = nint(w(700));
  float pitch_table[2 * kPrvsMaxPitchPoints] = {0.0f, 0.0f, 90.0f, 0.0f};
  int mp = 2;
  if (m <= 0) {
    if (status == 0) {
      unit_write_line(kUnitTerminalOut, " *** Warning!. No U_P points specified");
      unit_write_line(kUnitTerminalOut, " *** Default (Zero) is used");
    }
  } else if (m == 1) {
    fail = -1;
    msg = " **** ERROR *** Only One U_P point ! ";
    return;
  } else if (m > kPrvsMaxPitchPoints) {
    fail = -1;
    msg = "Too many numbers in the table         minimumpitch_ver_windspd, maximum is  5";
    return;
  } else {
    mp = m;
    for (int i = 0; i < m; ++i) {
      pitch_table[2 * i] = f(701 + 2 * i);
      pitch_table[2 * i + 1] = f(702 + 2 * i) * kPrvsDegToRad;
    }
  }

  // 3. First call: checks and initial state.
  if (status == 0) {
    fail = 1;
    msg = "Running with a generator torque and collective pitch controller (generic PRVS "
          "algorithm).";
    const auto check = [&](bool bad, const char* text) {
      if (!bad) return;
      fail = -1;
      msg = text;
    };
    check(f(605) <= 0.0f, "VS_MaxRat must be greater than zero.");
    check(f(606) < 0.0f, "VS_RtPwr must not be negative.");
    check(dt <= 0.0f, "DT    must be greater than zero.");
    check(f(601) <= 0.0f, "PC_KI must be greater than zero.");
    check(f(603) <= 0.0f, "PC_KK must be greater than zero.");
    check(f(604) <= 0.0f, "PC_RefSpd must be greater than zero.");
    check(f(9) <= 0.0f, "PC_MaxRat must be greater than zero.");
    check(f(7) <= f(6), "PC_MinPit must be less than PC_MaxPit.");
    check(dt <= 0.0f, "Timeincrement, DT, must be greater than zero.");
    w(kPrvsLastDemand) = f(4);
    w(kPrvsLastDemand + 1) = f(33);
    w(kPrvsLastDemand + 2) = f(34);
    w(621) = f(20);
    w(651) = f(27);
    w(650) = 0.0;
    w(652) = prvs_lookup(f(27), pitch_table, mp);
  }

  // 4.
  if (status < 0 || fail < 0) return;
  if (nint(w(10)) != 0) {
    fail = -1;
    msg = "Pitch angle actuator not requested.";
  }
  for (int k : {36, 41, 46, 48, 65, 72, 79, 80, 81}) w(k) = 0.0;

  // 5. Mean wind speed.
  const float wind_integral = f(650) + dt * f(27);
  w(650) = wind_integral;
  if (status != 0) w(651) = wind_integral / (time + dt);

  // 6. Minimum pitch, slowly filtered.
  const float a = 1.0f / (30.0f / dt + 1.0f);
  const float min_pitch = (1.0f - a) * f(652) + a * prvs_lookup(f(651), pitch_table, mp);
  w(652) = min_pitch;

  // 7. Generator speed filter.
  float corner = f(607);
  if (corner < 1e-6f) corner = 0.03f;
  const float alpha = std::exp(-dt * corner);
  const float speed = (1.0f - alpha) * f(20) + alpha * f(621);
  w(621) = speed;

  // 8. Torque.
  const float rpm = speed * kPrvsRadPerSecToRpm;
  const auto t = [&](int i) { return f(501 + i); };  // t(1), t(2): first pair
  float torque = 0.0f;
  if (n < 1 || rpm > t(2 * n - 1)) {
    fail = -1;
    msg = "omega_max exceeded";
  } else if (rpm >= t(1)) {
    int i = 1;
    while (i < n && rpm > t(2 * i + 1)) ++i;
    torque = i == n ? t(2 * n)
                    : t(2 * i) + (t(2 * i + 2) - t(2 * i)) * (rpm - t(2 * i - 1)) /
                                     (t(2 * i + 1) - t(2 * i - 1));
    // Constant power needs a turning generator: at a standstill (or turning
    // backwards) the table holds, where P / speed would be infinite (or
    // drive the rotor).
    if (min_pitch + kPrvsDegToRad < f(kPrvsLastDemand) && speed > 0.0f) torque = f(606) / speed;
  }
  w(35) = 1.0;
  w(56) = 0.0;
  w(47) = torque;

  // 9. Pitch command.
  const float gk = 1.0f / (f(kPrvsLastDemand) / f(603) + 1.0f);
  const float error = speed - f(604);
  const float integral = prvs_bounded(f(622) + error * dt * gk * f(601), min_pitch, f(7));
  w(622) = integral;
  float command = prvs_bounded(gk * f(602) * error + integral, min_pitch, f(7));

  // 10. Per blade, with the rate limit carried from blade to blade.
  const bool rate_limited = nint(w(608)) == 1;
  const int previous_slot[3] = {45, 43, 44};
  const int blades = std::min(nint(w(61)), 3);
  for (int k = 0; k < blades; ++k) {
    if (rate_limited) {
      const float prev = f(previous_slot[k]), step = f(9) * dt;
      command = prvs_bounded(command, prev - step, prev + step);
    }
    w(kPrvsLastDemand + k) = command;
  }

  // 11.
  w(55) = 0.0;
  for (int k = 0; k < 3; ++k) w(42 + k) = w(kPrvsLastDemand + k);
  w(45) = w(kPrvsLastDemand);
}

}  // namespace zanto
