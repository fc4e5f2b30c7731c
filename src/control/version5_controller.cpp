// Version-5 turbine controller: parameters from the user data, the
// minimum-pitch curve (constant or from a "wpdata." file), filtered speed,
// wind and pitch, the torque regulator with start-up and shut-down, and the
// gain-scheduled two-error pitch regulator.
//
// The parameters, the curve and the filter histories live in one
// process-wide history array H(1..700), taken on the first call (status 0)
// and shared by every turbine that runs this version.
#include "control/version5_controller.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "base/views.h"
#include "control/control_filters.h"
#include "input/file_prompts.h"
#include "input/record_readers.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr double kV5DegToRad = 0.0174532925;
constexpr double kV5TwoPi = 6.283185307179586;
constexpr int kV5PitchCount = 100;  // H(100): the curve's count, pairs from H(101)
constexpr int kV5MaxPoints = 100;   // the pairs end at H(300)
constexpr int kV5Unit = 88;
constexpr int kV5SpareSlots[] = {36, 41, 46, 48, 65, 72, 79, 80, 81};

// History indexes of the filters and regulators.
constexpr int kV5SpeedLowPass = 610;
constexpr int kV5PitchFilter = 615;
constexpr int kV5WindFilter = 620;
constexpr int kV5SwitchFilter = 625;
constexpr int kV5TorqueRegulator = 630;
constexpr int kV5TorqueFilter = 640;
constexpr int kV5BandPass = 645;
constexpr int kV5StartFilter = 650;
constexpr int kV5SpeedNotch = 660;
constexpr int kV5PowerNotch = 665;
constexpr int kV5PitchRegulator = 670;

struct Version5State {
  std::array<double, 700> h{};
  bool started = false;  // the start-up speed has been reached
};

Version5State& version5_state() {
  static Version5State state;
  return state;
}

// Reads the minimum-pitch file: the count, then (wind speed, pitch in deg)
// per line. False when it is missing, unreadable or longer than the room.
bool version5_read_curve(const std::string& name, const V1<double>& h) {
  int ierr = 0;
  OPNNAM(name, kV5Unit, 1, ierr);
  if (ierr != 0) return false;
  INIFII(kV5Unit, kUnitPrint, ierr);
  int types[4] = {};
  double values[4] = {};
  std::string texts[4];
  const auto record = [&](int need) {
    int npar = 0;
    RDMIX(npar, types, values, texts, kV5Unit, kUnitPrint, ierr);
    if (ierr != 0 || npar < need) return false;
    for (int k = 0; k < need; ++k)
      if (types[k] != 1 && types[k] != 2) return false;
    return true;
  };
  bool ok = record(1);
  const int n = ok ? nint(values[0]) : 0;
  ok = ok && n >= 0 && n <= kV5MaxPoints;
  for (int i = 1; ok && i <= n; ++i) {
    ok = record(2);
    if (ok) {
      h(kV5PitchCount + 2 * i - 1) = values[0];
      h(kV5PitchCount + 2 * i) = values[1] * kV5DegToRad;
    }
  }
  unit_close(kV5Unit);
  if (ok) h(kV5PitchCount) = n;
  return ok;
}

// The rated speed and the gearbox ratio divide on every call, the decay
// time of shut-down mode 2 once the shut-down has begun: none may be zero
// (the input refuses them already; an exchange array filled otherwise is
// refused here).
bool version5_divisors(const V1<double>& h) {
  if (h(3) == 0.0 || h(40) == 0.0) return false;
  return !(h(26) > 0.0 && nint(h(28)) == 2 && h(31) == 0.0);
}

// First call: the parameters from the user data W(601..640), converted.
bool version5_setup(const V1<double>& w, Version5State& s) {
  s.h.fill(0.0);
  s.started = false;
  const auto h = v1(s.h.data());
  for (int i = 1; i <= 40; ++i) h(i) = w(600 + i);
  if (!version5_divisors(h)) return false;
  const double min_pitch_deg = h(5);
  h(1) *= 1000.0;
  for (int i : {5, 6, 7, 21, 30, 32, 33, 34}) h(i) *= kV5DegToRad;
  h(22) *= kV5DegToRad * kV5DegToRad;
  const double revolution = kV5TwoPi / h(3);
  for (int i : {25, 36, 37}) h(i) *= revolution;
  if (h(11) * h(3) * h(3) >= h(1) / h(3)) h(11) = h(1) / (h(3) * h(3) * h(3));
  // The speed ratio divides the minimum speed into an edge of the torque
  // bounds; a ratio that is not positive gives no such edge.
  if (h(35) <= 0.0) return false;
  if (min_pitch_deg >= 100.0) {
    return version5_read_curve("wpdata." + edit_i(nint(min_pitch_deg), 3), h);
  }
  h(kV5PitchCount) = 2;
  h(kV5PitchCount + 1) = 0.0;
  h(kV5PitchCount + 2) = h(5);
  h(kV5PitchCount + 3) = 99.0;
  h(kV5PitchCount + 4) = h(5);
  return true;
}

// The end of a call that does not compute: W(35) = 1, W(55) = W(56) = 0.
void version5_leave(const V1<double>& w) {
  w(35) = 1.0;
  w(55) = 0.0;
  w(56) = 0.0;
}

}  // namespace

std::vector<std::int32_t> version5_state_words() {
  const Version5State& s = version5_state();
  std::vector<std::int32_t> words;
  if (!s.started && std::all_of(s.h.begin(), s.h.end(), [](double x) { return x == 0.0; }))
    return words;
  words.resize(2 * s.h.size() + 1);
  std::memcpy(words.data(), s.h.data(), sizeof(double) * s.h.size());
  words.back() = s.started ? 1 : 0;
  return words;
}

bool restore_version5_state(std::span<const std::int32_t> words) {
  Version5State& s = version5_state();
  if (words.empty()) {
    s = Version5State{};
    return true;
  }
  if (words.size() != 2 * s.h.size() + 1) return false;
  std::memcpy(s.h.data(), words.data(), sizeof(double) * s.h.size());
  s.started = words.back() != 0;
  return true;
}

void Ctr_Version5Call(double* w, int& flag, std::string_view, std::string_view, std::string& msg,
                      int version) {
  if (version == 5) Ctr_Version5(w, flag, msg);
}

void Ctr_Version5(double* W, int& flag, std::string& msg) {
  const auto w = v1(W);
  Version5State& state = version5_state();
  double* H = state.h.data();
  const auto q = v1(H);
  const int status = nint(w(1));
  const int lpu = kUnitPrint;
  if (status == 0) {
    flag = 1;
    msg = "R";
    if (!version5_setup(w, state)) flag = -1;
  }
  const double t = w(2);
  const double dt = w(3);
  const double omega = w(20) / q(40);
  const double p = (w(4) + w(33) + w(34)) / 3.0;
  const double u = w(27);
  if (dt < 0.0) {
    flag = -1;
    msg = "d";
  } else if (omega < 0.0) {
    flag = -1;
    msg = "o";
  } else if (status != 0 && (q(35) <= 0.0 || !version5_divisors(q))) {
    // Refused at the first call already (see version5_setup); no later
    // call computes with it either.
    flag = -1;
    msg = " ";
  }
  if (status < 0 || flag < 0) return version5_leave(w);

  int ierr = 0;
  const double dummy = 0.0;
  // 2. Filters and the minimum pitch.
  double wf = 0.0, dwf = 0.0, theta = 0.0, uf = 0.0;
  const double lp2[3] = {q(8), dummy, q(9)};
  Ctr5_LowPass2(status, dt, omega, lp2, H, kV5SpeedLowPass, wf, dwf, lpu, ierr);
  Ctr5_LowPass1(status, dt, p, &q(37), H, kV5PitchFilter, theta, lpu, ierr);
  theta = std::min(theta, 0.523598775);
  Ctr5_LowPass1(status, dt, u, &q(36), H, kV5WindFilter, uf, lpu, ierr);
  const double m = Ctr5_TableLookup(uf, &q(kV5PitchCount + 1), nint(q(kV5PitchCount)));

  // 3.-6. Torque regulator between its bounds.
  const double eT = wf <= 0.5 * (q(2) + q(3)) ? wf - q(2) : wf - q(3);
  const bool mode1 = nint(q(15)) == 1;
  const double rated = (mode1 && t <= q(39)) || (!mode1 && t > q(39))
                           ? std::min(q(1) / std::max(omega, 1e-15), q(4))
                           : q(1) / q(3);
  const double K = q(11);
  const double R = q(35) / 100.0;
  const double s1 = Ctr5_SmoothStep(wf, q(2), q(2) / R);
  const double s2 = Ctr5_SmoothStep(wf, (2.0 * R - 1.0) * q(3), R * q(3));
  const double l0 = std::min(s1 * K * wf * wf, K * std::pow((2.0 * R - 1.0) * q(3), 2));
  const double u0 = std::max(K * std::pow(q(2) / R, 2), s2 * rated + (1.0 - s2) * K * wf * wf);
  const double sw = Ctr5_SmoothStep(p, m + q(33), m + q(34));
  double qs = 0.0;
  const double switch_tau = kV5TwoPi / q(3);
  Ctr5_LowPass1(status, dt, sw, &switch_tau, H, kV5SwitchFilter, qs, lpu, ierr);
  const double lo = (1.0 - qs) * l0 + qs * rated;
  const double hi = (1.0 - qs) * u0 + qs * rated;
  const double treg[6] = {q(12), q(14), q(13), std::min(lo, hi), hi, 0.0};
  double tg = 0.0;
  Ctr5_PID(status, dt, eT, 1.0, 1.0, 1.0, treg, H, kV5TorqueRegulator, tg, lpu, ierr);

  // 7. Start-up of the torque.
  const bool startup = q(24) > 0.0;
  const double duration = q(25);
  if (startup) tg = state.started ? tg * Ctr5_SmoothStep(t, q(24), q(24) + duration) : 0.0;
  // 8. Torque decay after the shut-down time.
  double decayed = 0.0;
  const bool shut = q(26) > 0.0 && t > q(26);
  Ctr5_LowPass1(status, dt, shut ? 0.0 : tg, &q(27), H, kV5TorqueFilter, decayed, lpu, ierr);
  if (shut) tg = decayed;
  // 9. Drive-train damping.
  if (q(38) > 0.0 && q(10) > 0.0) {
    const double bpf[3] = {q(10), 0.0, 0.02};
    double band = 0.0;
    Ctr5_BandPass(status, dt, omega, bpf, H, kV5BandPass, band, lpu, ierr);
    if (!startup)
      tg += q(38) * band;
    else if (state.started)
      tg += q(38) * band * Ctr5_SmoothStep(t, q(24) + duration, q(24) + 2.0 * duration);
    tg = std::clamp(tg, 0.0, std::max(0.0, q(4)));
  }

  // 10. Pitch: error, gain schedule, limits and rate.
  double eP = wf - q(3);
  const double span = (q(23) - 1.0) * q(3);
  double denominator = 1.0;
  if (q(21) > 0.0) denominator += theta / q(21);
  if (q(22) > 0.0) denominator += theta * theta / q(22);
  const double g = (1.0 + (span != 0.0 ? eP * eP / (span * span) : 0.0)) / denominator;
  double gs = g, ge = g;
  double lower = m, upper = q(6), rate = q(7);
  // 11. Start-up of the pitch.
  if (startup) {
    if (!state.started) {
      double dev = 0.0;
      const double tau = kV5TwoPi / q(3);
      Ctr5_LowPass1(status, dt, omega - q(2), &tau, H, kV5StartFilter, dev, lpu, ierr);
      if (t < q(24)) {
        lower = upper = q(6);
        gs = ge = 0.0;
      } else {
        gs = 0.25 * g;
        ge = 0.0;
        eP = wf - q(2);
        if (std::abs(dev) < 0.01 * q(2)) state.started = true;
      }
    } else {
      const double r = Ctr5_SmoothStep(t, q(24), q(24) + duration);
      eP = wf - ((1.0 - r) * q(2) + r * q(3));
      gs = (0.25 + 0.75 * r) * g;
      ge = r * g;
    }
  }
  // 12. Shut-down of the pitch.
  if (q(26) > 0.0 && t > q(26) + q(29)) {
    lower = upper = q(6);
    const int mode = nint(q(28));
    if (mode == 1) {
      rate = t <= q(26) + q(29) + q(31) ? q(30) : q(32);
    } else if (mode == 2) {
      const double v = (t - q(26) - q(29)) / q(31);
      rate = v >= 10.0 ? 0.0 : q(6) / q(31) * std::exp(-v);
      rate = std::clamp(rate, q(32), std::max(q(32), q(30)));
    } else {
      flag = -1;
      msg = " ";
      return version5_leave(w);
    }
  }
  // 13.-14. Errors through the notches, the two-error regulator.
  double e1 = eP;
  double e2 = tg * omega - q(1);
  if (q(10) > 0.0) {
    const double nf[4] = {q(10), 0.0, 0.1, 0.001};
    Ctr5_Notch(status, dt, e1, nf, H, kV5SpeedNotch, e1, lpu, ierr);
    Ctr5_Notch(status, dt, e2, nf, H, kV5PowerNotch, e2, lpu, ierr);
  }
  const double preg[9] = {q(16), q(18), q(17), q(19), 0.0, q(20), lower, upper, rate};
  double pitch = 0.0;
  Ctr5_PID2(status, dt, e1, e2, gs, ge, preg, H, kV5PitchRegulator, pitch, lpu, ierr);
  if (ierr != 0) {
    flag = -1;
    msg = " ";
    return version5_leave(w);
  }

  // 15. Outputs.
  for (int k : {42, 43, 44, 45}) w(k) = pitch;
  w(47) = tg / q(40);
  w(6) = m;
  w(7) = q(3);
  w(9) = rate;
  w(15) = tg * omega;
  for (int k : kV5SpareSlots) w(k) = 0.0;
  version5_leave(w);
}

}  // namespace zanto
