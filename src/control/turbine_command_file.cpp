// The controller command file: the layout of an empty controller record and
// the reading of the "CONTROL_GENERAL" block into its command data.
#include "control/turbine_command_file.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/message_store.h"
#include "base/views.h"
#include "control/turbine_record.h"
#include "input/file_prompts.h"
#include "input/free_format_reader.h"
#include "input/record_readers.h"
#include "platform/fixed_text.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr std::string_view kCmdBlock = "CONTROL_GENERAL";
constexpr int kCmdMostObjects = 9;
constexpr int kCmdMostBlades = 3;
constexpr int kCmdUserData = 99;
constexpr int kCmdMostPitchPoints = 24;
constexpr int kCmdMostTorquePoints = 25;
constexpr int kCmdMostParameters = 100;
constexpr double kCmdNotGiven = -1e20;

// The command data while the block is read; written into the record at once
// when the whole block has been read.
struct CommandData {
  int nblades = 0;
  std::array<int, 4> pitch{};  // 1-based by blade
  int nacelle = 0, generator = 0, torque = 0;
  double stiff = 0.0, dthet = 0.0, gear = 0.0, mindamp = 0.0, timelag = 0.0;
  int routine = 0, version = 100;
  double commint = 0.0, speed_min = 0.0, speed_opt = 0.0, speed_dem = 0.0, speed_max = 0.0;
  int torque_end = 0, speed_end = 2;
  double torque_dem = 0.0;
  double pitch_min = 0.0, pitch_max = 0.0, rate_min = 0.0, rate_max = 0.0, gain = 0.0;
  double initime = 0.0, weight = 0.5;
  int loglevel = 0;
  std::vector<double> torque_curve, pitch_curve;  // pairs
  std::array<double, kCmdUserData> user{};
  std::array<int, kCmdMostObjects + 1> object{};  // 0 untyped, 1 pitch, 2 generator

  CommandData() { user.fill(kCmdNotGiven); }

  void write(const CtrRecord& r) const {
    r.m(0) = nblades;
    for (int b = 1; b <= 3; ++b) r.m(b) = pitch[b];
    for (int m = 4; m <= 7; ++m) r.m(m) = 0.0;
    r.m(8) = nacelle;
    r.m(9) = generator;
    for (int m = 10; m <= 14; ++m) r.m(m) = 0.0;
    r.m(15) = torque;
    r.m(16) = 0.0;
    r.m(17) = stiff;
    r.m(18) = dthet;
    r.m(19) = gear;
    r.m(20) = mindamp;
    r.m(21) = timelag;
    r.m(22) = routine;
    r.m(23) = commint;
    r.m(24) = speed_min;
    r.m(25) = speed_opt;
    r.m(26) = speed_dem;
    r.m(28) = torque_end;
    r.m(29) = torque_dem;
    r.m(30) = speed_max;
    r.m(31) = pitch_min;
    r.m(32) = pitch_max;
    r.m(33) = rate_min;
    r.m(34) = rate_max;
    r.m(35) = gain;
    r.m(36) = kCmdNotGiven;
    r.m(47) = initime;
    r.m(48) = version;
    r.m(49) = 0.0;
    r.m(50) = loglevel;
    r.m(51) = weight;
    r.m(62) = speed_end;
    const auto curve = [&](int at, const std::vector<double>& pairs, int most) {
      r.m(at) = static_cast<double>(pairs.size() / 2);
      for (int j = 0; j < 2 * most; ++j)
        r.m(at + 1 + j) = j < static_cast<int>(pairs.size()) ? pairs[j] : 0.0;
    };
    curve(63, torque_curve, kCmdMostTorquePoints);
    curve(114, pitch_curve, kCmdMostPitchPoints);
    for (int i = 1; i <= kCmdUserData; ++i) r.m(163 + i) = user[i - 1];
  }
};

// One record of the block as the reader returns it.
struct CommandRecord {
  int npar = 0;
  std::vector<int> itype = std::vector<int>(kCmdMostParameters, 0);
  std::vector<double> rval = std::vector<double>(kCmdMostParameters, 0.0);
  std::vector<std::string> cval = std::vector<std::string>(kCmdMostParameters, std::string(32, ' '));

  // Parameter i (1-based) as a word and as a number; blank and 0 beyond the
  // record.
  std::string word(int i) const { return i <= npar && itype[i - 1] == 3 ? cval[i - 1] : ""; }
  double value(int i) const { return i <= npar ? rval[i - 1] : 0.0; }
  // The leading n characters of word i equal `key` (n = its length).
  bool is(int i, std::string_view key) const {
    return pad_to(word(i), key.size()) == key;
  }
  // The named sub-parameter: its type (0 when absent), value and text.
  int sub(std::string_view name, double& v, std::string& text) const {
    int ktype = 0;
    text.assign(32, ' ');
    FIISUB(name, static_cast<int>(name.size()), npar, itype, rval, cval, ktype, v, text);
    return ktype;
  }
};

// The report of a refused record: reason line (may be empty) and, for a
// refused word, the word.
void cmdfile_refuse(int lpu, std::string_view reason, std::string_view sub, std::string_view word) {
  MSGSTB(lpu, -1, "*** ERROR in Cmd_Read60 ***", "Store");
  if (!reason.empty()) MSGSTB(lpu, -1, reason, "Store");
  MSGSTB(lpu, -1, "Occured during read of   : " + std::string(kCmdBlock), "Store");
  MSGSTB(lpu, -1, "Sub command              : " + std::string(trim_right(sub)), "Store");
  if (!word.empty()) {
    MSGSTB(lpu, -1, "Sub Word                 : " + std::string(trim_right(word)), "Store");
  }
}

// The reason a record is refused; empty reason and word: accepted.
struct Refusal {
  std::string reason, word;
  bool any() const { return !reason.empty() || !word.empty(); }
};

Refusal cmdfile_object(const CommandRecord& c, CommandData& w) {
  const int n = nint(c.value(2));
  if (n < 1 || n > kCmdMostObjects) return {"", "OBJECT"};
  double v = 0.0;
  std::string text;
  if (c.sub("ELEM", v, text) != 1) return {"No Element found.     ", ""};
  const int e = nint(v);
  if (w.object[n] == 0) {
    if (c.sub("TYPE", v, text) != 3) return {"", "Type"};
    if (pad_to(text, 8) == "PITCHENG") {
      if (c.sub("BLAD", v, text) != 1) return {"", "Blad"};
      const int b = nint(v);
      if (b < 1 || b > kCmdMostBlades) return {"", "Blad"};
      w.pitch[b] = e;
      w.nblades = std::max(w.nblades, b);
      w.object[n] = 1;
    } else if (pad_to(text, 9) == "GENERATOR") {
      w.generator = e;
      w.object[n] = 2;
    }
    return {};
  }
  if (c.sub("MEASURE", v, text) != 3) return {"", "Measure"};
  double end = 0.0;
  std::string ignored;
  const bool has_end = c.sub("END", end, ignored) == 1;
  if (pad_to(text, 6) == "TORQUE") {
    w.torque = e;
    if (has_end) w.torque_end = nint(end);
  } else if (pad_to(text, 5) == "SPEED") {
    if (has_end) w.speed_end = nint(end);
  }
  return {};
}

Refusal cmdfile_generator(const CommandRecord& c, CommandData& w) {
  const double p4 = c.value(4), p5 = c.value(5);
  if (c.is(3, "GEAR")) {
    w.gear = p4;
  } else if (c.is(3, "MINDAM")) {
    w.mindamp = p4;
  } else if (c.is(3, "OPTMODEGAIN")) {
    w.gain = p4;
  } else if (c.is(3, "SPEED")) {
    if (c.is(4, "MIN")) w.speed_min = p5;
    if (c.is(4, "OPT") || c.is(4, "RAT")) w.speed_opt = p5;
    if (c.is(4, "DEM")) w.speed_dem = p5;
    if (c.is(4, "MAX")) w.speed_max = p5;
  } else if (c.is(3, "TORQ")) {
    if (c.is(4, "DEM") || c.is(4, "MAX")) w.torque_dem = p5;
  } else if (c.is(3, "USERDATA")) {
    const int i = nint(p4);
    if (i > kCmdUserData) return {"Too many user data specified      ", ""};
    if (i < 1) return {"", "USERDATA"};
    w.user[i - 1] = p5;
  }
  return {};
}

Refusal cmdfile_curve(const CommandRecord& c, CommandData& w) {
  const bool pitch = c.is(2, "U_P"), torque = c.is(2, "GENTORQ");
  if (!pitch && !torque) return {};
  const int n = std::max(0, nint(c.value(3)));
  if (n > (pitch ? kCmdMostPitchPoints : kCmdMostTorquePoints)) {
    return {"Too many points specified.        ", ""};
  }
  if (c.npar < 3 + 2 * n) return {"Too few parameters specified.     ", ""};
  std::vector<double>& curve = pitch ? w.pitch_curve : w.torque_curve;
  curve.assign(c.rval.begin() + 3, c.rval.begin() + 3 + 2 * n);
  return {};
}

// One record of the block into the working values.
Refusal cmdfile_record(const CommandRecord& c, CommandData& w) {
  if (c.is(1, "ROUTINE")) {
    if (c.is(2, "DISCON ")) w.routine = 1;
    if (c.is(2, "ULSALS ")) w.routine = 2;
    if (c.is(2, "DISCON_2")) w.routine = 3;
    if (c.npar >= 3) w.version = nint(c.value(3));
  } else if (c.is(1, "OBJECT")) {
    return cmdfile_object(c, w);
  } else if (c.is(1, "GENERATOR")) {
    return cmdfile_generator(c, w);
  } else if (c.is(1, "TURBINE")) {
    const double p3 = c.value(3);
    if (c.is(2, "NACELNO")) w.nacelle = nint(p3);
    if (c.is(2, "TIMELAG")) w.timelag = p3;
    if (c.is(2, "MINDAM")) w.mindamp = p3;
    if (c.is(2, "COMMINT")) w.commint = p3;
  } else if (c.is(1, "PITCHENG")) {
    const double p4 = c.value(4);
    if (c.is(3, "STIFF")) w.stiff = p4;
    if (c.is(3, "DTHET")) w.dthet = p4;
    if (c.is(3, "MINPITCHANG")) w.pitch_min = p4;
    if (c.is(3, "MAXPITCHANG")) w.pitch_max = p4;
    if (c.is(3, "MINPITCHRATE")) w.rate_min = p4;
    if (c.is(3, "MAXPITCHRATE")) w.rate_max = p4;
    if (c.is(3, "WGHT1410")) w.weight = p4;
  } else if (c.is(1, "CURVE")) {
    return cmdfile_curve(c, w);
  } else if (c.is(1, "DISCON")) {
    if (c.is(2, "INITIME")) w.initime = c.value(3);
    if (c.is(2, "LOGLEV")) w.loglevel = nint(c.value(3));
  }
  return {};
}

void cmdfile_error(int lpu, std::string_view reason, std::string_view file, int& ierr) {
  MSGSTB(lpu, -1, "*** ERROR in Cmd_Read60 ***", "Store");
  MSGSTB(lpu, -1, std::string(reason) + std::string(trim_right(file)), "Store");
  ierr = -1;
}

}  // namespace

void CTR_0010(double* record, int length, int type, int lpu, int& ierr) {
  if (type != 3 && type != 4) {
    MSGSTB(lpu, -1, "*** ERROR in CTR_0010 ***", "Store");
    ierr = -1;
    return;
  }
  static constexpr int kStarts[5] = {11, 511, 639, 839, 1339};
  record[0] = type;
  for (int s = 0; s < 5; ++s) record[1 + s] = kStarts[s];
  for (int n = 7; n <= 10; ++n) record[n - 1] = length + 1;
  record[37] = length;
  record[kStarts[4] - 1] = length - (kStarts[4] - 1);
}

void Cmd_Read60(double* record, std::string_view file, int unit, int lpu, int& ierr) {
  CommandData w;
  int st = 0;
  OPNNAM(file, unit, 1, st);
  if (st != 0) return cmdfile_error(lpu, "Cannot open control file : ", file, ierr);
  const CtrRecord r(record);
  INIFII(unit, lpu, st);
  if (st == 0) FIIREW();
  if (st == 0 && r.s2 >= 1 && r.s3 - r.s2 >= 128) {
    CH2WRD(pad_to(file, 256), reinterpret_cast<std::int32_t*>(&r.D(r.s2)), 256);
  } else {
    st = -1;
  }
  if (st != 0) {
    cmdfile_error(lpu, "Cannot prepare file      : ", file, ierr);
    unit_close(unit);
    return;
  }
  int nchar = static_cast<int>(kCmdBlock.size());
  FIIBEG(kCmdBlock, nchar, "Forward", lpu, st);
  if (st == 0 && nchar > 0) {
    CommandRecord c;
    for (;;) {
      c.npar = 0;
      CMD_RDMIX(c.npar, c.itype, c.rval, c.cval, kCmdBlock.substr(0, 3), lpu, st);
      if (st != 0) break;
      if (c.npar < 0) break;
      if (c.npar == 0 || c.itype[0] != 3) continue;
      const Refusal why = cmdfile_record(c, w);
      if (why.any()) {
        cmdfile_refuse(lpu, why.reason, c.cval[0], why.word);
        ierr -= 1;
        unit_close(unit);
        return;
      }
    }
  }
  if (st != 0) {
    cmdfile_error(lpu, "Read error in file       : ", file, ierr);
    unit_close(unit);
    return;
  }
  w.write(r);
  unit_close(unit);
}

}  // namespace zanto
