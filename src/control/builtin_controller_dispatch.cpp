// Entry of the built-in turbine controller family: reading its parameter
// block from the controller command file, and the dispatch of one control
// step to the routine of the selected load scenario.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/message_store.h"
#include "base/views.h"
#include "control/builtin_controllers.h"
#include "control/controllers.h"
#include "control/turbine_command_file.h"
#include "input/file_prompts.h"
#include "input/free_format_reader.h"
#include "input/record_readers.h"
#include "platform/edit.h"
#include "platform/fixed_text.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Length the parameter array must have: the reader writes up to A(263);
// the scenario-2 controllers use the exchange array up to its slot 849,
// which is A(1349).
constexpr int kReaderLength = 263;
constexpr int kControllerLength = 1349;
// Length and type of the temporary controller record of the general block.
constexpr int kTempRecordLength = 3000;
constexpr int kTurbineRecordType = 4;
// Most points of the two curves in the parameter layout.
constexpr int kMaxTorquePoints = 25, kMaxPitchPoints = 24;

void store(int lpu, const std::string& line) { MSGSTO(lpu, -1, line, "Store"); }

void insufficient_space(const char* routine, int lpu, int have, int need) {
  store(lpu, std::string("*** ERROR IN ") + routine + " ***");
  store(lpu, Edit("*** Insufficient space:").i(have, 8).str());
  store(lpu, Edit("*** Required     space:").i(need, 8).str());
}

// The file name without the terminating NUL the framework appends, nor
// trailing blanks.
std::string file_name(std::string_view file) {
  std::string name(file.substr(0, file.find('\0')));
  name.erase(name.find_last_not_of(' ') + 1);
  return name;
}

bool starts(const std::string& text, std::string_view word, std::size_t n) {
  return text.compare(0, n, word, 0, n) == 0 && word.size() >= n;
}

// One record of the "ULSALS" block.
struct UlsRecord {
  std::vector<int> itype = std::vector<int>(100, 0);
  std::vector<double> rval = std::vector<double>(100, 0.0);
  std::vector<std::string> cval = std::vector<std::string>(100, std::string(32, ' '));
  void clear() {
    std::fill(itype.begin(), itype.end(), 0);
    std::fill(rval.begin(), rval.end(), 0.0);
    for (std::string& s : cval) std::fill(s.begin(), s.end(), ' ');
  }
};

// The values of the block as they are read.
struct UlsValues {
  int scenario = 0;
  int version = 1;
  double startup_time = 0.0;
  double magnet_torque = 0.0;
  double pitch[9] = {};  // idling, normal, start-up; blades 1 to 3
};

// The refusal of a record whose numbers are not usable: its keyword and the
// detail lines.
bool uls_number_refused(const UlsRecord& r, const std::vector<std::string>& details, int lpu) {
  store(lpu, "*** ERROR IN Cmd_Read62 ***");
  store(lpu, "*** Illegal number in the ULSALS block");
  store(lpu, "Sub command              : " + std::string(trim_right(r.cval[0])));
  for (const std::string& d : details) store(lpu, d);
  return false;
}

// Handles one record; false (with the messages stored) on an error.
bool uls_record(const UlsRecord& r, int npar, UlsValues& v, int lpu) {
  const std::string& key = r.cval[0];
  const std::string& word = r.cval[1];
  // Every number finite; a number the record needs given as one.
  std::vector<std::string> bad = command_record_not_finite(npar, r.itype, r.rval, r.cval);
  const auto needed = [&](int k, bool whole) {
    if (bad.empty()) bad = command_number_refusal(k, npar, r.itype, r.rval, r.cval, whole);
    return bad.empty();
  };
  if (!bad.empty()) return uls_number_refused(r, bad, lpu);
  if (starts(key, "PITCHANG", 8)) {
    int ktype = 0;
    double blade = 0.0;
    std::string text;
    FIISUB("BLADE", 5, npar, r.itype, r.rval, r.cval, ktype, blade, text);
    if (ktype != 1 && ktype != 2) {
      store(lpu, "*** ERROR in Cmd_Read62 ***");
      return false;
    }
    if (!(std::abs(std::round(blade)) <= 2147483647.0)) {
      return uls_number_refused(
          r, {"Sub Word                 : BLADE", Edit("Value                    :").e(blade, 14, 6).str()},
          lpu);
    }
    const int b = nint(blade);
    if (b < 1 || b > 3) {
      store(lpu, "*** ERROR IN Cmd_Read62 ***");
      store(lpu, Edit("*** Illegal Blade no   ").i(b, 8).str());
      store(lpu, Edit("*** Max no of Blades  :").i(3, 8).str());
      return false;
    }
    int group = -1;
    if (starts(word, "IDLI", 4)) group = 0;
    else if (starts(word, "NORM", 4)) group = 1;
    else if (starts(word, "START", 5)) group = 2;
    if (group >= 0) {
      if (!needed(3, false)) return uls_number_refused(r, bad, lpu);
      v.pitch[3 * group + b - 1] = r.rval[2];
    }
  } else if (starts(key, "TIME", 4)) {
    if (starts(word, "STARTUP", 7)) {
      if (!needed(3, false)) return uls_number_refused(r, bad, lpu);
      v.startup_time = r.rval[2];
    }
  } else if (starts(key, "SCEN", 4)) {
    if (starts(word, "USER", 4)) {
      v.scenario = 1;
    } else if (starts(word, "NREL_5", 6) || starts(word, "QJ_CTR", 6)) {
      v.scenario = 2;
      if (npar >= 3) {
        if (!needed(3, true)) return uls_number_refused(r, bad, lpu);
        v.version = nint(r.rval[2]);
      }
    } else if (starts(word, "TORQ", 4)) {
      v.scenario = 4;
    }
  } else if (starts(key, "MAGNET", 6)) {
    if (starts(r.cval[2], "TORQ", 4)) {
      if (!needed(4, false)) return uls_number_refused(r, bad, lpu);
      v.magnet_torque = r.rval[3];
    }
  }
  // "GENERATOR ... SPEED" records and any other keyword: nothing here.
  return true;
}

// Reads the records of the "ULSALS" block (when the file has one).
bool uls_block(int lpu, UlsValues& v) {
  int nchar = 6, st = 0;
  FIIBEG("ULSALS", nchar, "Forward", lpu, st);
  if (st != 0) return false;
  if (nchar <= 0) return true;
  UlsRecord r;
  for (;;) {
    r.clear();
    int npar = 0;
    CMD_RDMIX(npar, r.itype, r.rval, r.cval, "ULSALS", lpu, st);
    if (st != 0) return false;
    if (npar < 0) return true;
    if (npar == 0 || r.itype[0] != 3) continue;
    if (!uls_record(r, npar, v, lpu)) return false;
  }
}

// The version-5 controller divides by its rated rotor speed (user data 3)
// and gearbox ratio (40), and in shut-down mode 2 (user data 28, with a
// shut-down time, 26, given) by the decay time (31): none of them may be
// zero. False, with a line naming each, when one is.
bool version5_user_divisors(const double* A, int lpu) {
  const auto user = [&](int i) { return A[164 + i - 1]; };
  struct Divisor {
    int slot;
    const char* what;
    bool used;
  };
  const Divisor divisors[] = {
      {3, "rated rotor speed", true},
      {40, "gearbox ratio", true},
      {31, "shut-down decay time of mode 2", nint(user(28)) == 2 && user(26) > 0.0},
  };
  bool ok = true;
  for (const Divisor& d : divisors) {
    if (!d.used || user(d.slot) != 0.0) continue;
    if (ok) store(lpu, "*** ERROR IN Cmd_Read62 ***");
    store(lpu, Edit("*** USERDATA").i(d.slot, 4).a(" (" + std::string(d.what) + ") is zero").str());
    ok = false;
  }
  return ok;
}

}  // namespace

void Cmd_Read62(double* A, std::string_view file, int unit, int lpu, int& ierr) {
  const auto a = v1(A);
  const int length = nint(a(1));
  if (length < kReaderLength) {
    insufficient_space("Cmd_Read62", lpu, length, kReaderLength);
    ierr = -1;
    return;
  }
  for (int k = 2; k <= 50; ++k) a(k) = 0.0;
  const std::string name = file_name(file);
  const auto fail_with_name = [&] {
    store(lpu, "*** ERROR in Cmd_Read62 ***");
    store(lpu, "*** File: " + name);
    unit_close(unit);
    ierr = -1;
  };

  int st = 0;
  OPNNAM(name, unit, 1, st);
  if (st != 0) return fail_with_name();
  INIFII(unit, lpu, st);
  FIIREW();
  if (st != 0) {
    store(lpu, "*** ERROR in Cmd_Read62 ***");
    unit_close(unit);
    ierr = -1;
    return;
  }
  UlsValues v;
  const bool read = uls_block(lpu, v);
  if (!read) {
    // A record error has stored its lines; a reader failure has reported itself.
    return fail_with_name();
  }
  if (v.scenario == 0) {
    store(lpu, "*** ERROR IN Cmd_Read62 ***");
    store(lpu, Edit("*** Scenario undefined ").i(v.scenario, 8).str());
    unit_close(unit);
    ierr = -1;
    return;
  }

  std::vector<double> temp(kTempRecordLength, 0.0);
  st = 0;
  CTR_0010(temp.data(), kTempRecordLength, kTurbineRecordType, lpu, st);
  unit_close(unit);
  if (st == 0) Cmd_Read60(temp.data(), name, unit, lpu, st);
  unit_close(unit);
  if (st != 0) {
    store(lpu, "*** ERROR in Cmd_Read62 ***");
    ierr = -1;
    return;
  }
  const auto r = v1(temp.data());
  const int s = nint(r(2));
  a(2) = v.scenario;
  a(3) = v.startup_time;
  a(4) = a(5) = 0.0;
  for (int k = 0; k < 9; ++k) a(6 + k) = v.pitch[k];
  a(15) = r(s + 30);
  a(16) = 0.0;
  a(17) = v.magnet_torque;
  a(19) = r(s + 24);
  a(20) = r(s + 25);
  a(21) = r(s + 26);
  a(22) = r(s + 29);
  a(23) = -1e20;
  const int nw = std::clamp(nint(r(s + 114)), 0, kMaxPitchPoints);
  a(115) = nw;
  for (int i = 0; i < 2 * nw; ++i) a(116 + i) = r(s + 115 + i);
  a(60) = v.version;
  const int nt = std::clamp(nint(r(s + 63)), 0, kMaxTorquePoints);
  a(64) = nt;
  for (int i = 0; i < 2 * nt; ++i) a(65 + i) = r(s + 64 + i);
  for (int i = 0; i < 99; ++i) a(165 + i) = r(s + 164 + i);
  if (v.scenario == 2 && v.version == 5 && !version5_user_divisors(A, lpu)) ierr = -1;
}

void CTR_4200(int op, double time, double* A, int nin, const double* in, int& nout, double* out,
              std::string_view file, std::string_view, int lpu, int& ierr) {
  const auto a = v1(A);
  int st = 0;
  if (op == 1) {
    const int length = nint(a(1));
    if (length < kControllerLength) {
      insufficient_space("CTR_4200", lpu, length, kControllerLength);
      ierr = -1;
      return;
    }
    Cmd_Read62(A, file, 50, lpu, st);
    if (st == 0) {
      a(61) = in[1];
      Pri_UlsAls(A, lpu, st);
    }
  } else if (op == 2) {
    switch (nint(a(2))) {
      case 1:
        CTR_4201(time, A, nin, in, nout, out, lpu, st);
        break;
      case 2:
        CTR_4202(time, A, A + 500, nint(a(1)) - 501, nin, in, nout, out, lpu, st);
        break;
      case 4:
        CTR_4204(time, A, nin, in, nout, out, lpu, st);
        break;
      default:
        break;
    }
  } else {
    store(lpu, "*** ERROR IN CTR_4200 ***");
    store(lpu, Edit("*** Illegel Operation:").i(op, 8).str());
    ierr = -1;
    return;
  }
  if (st != 0) {
    store(lpu, "*** ERROR IN CTR_4200 ***");
    ierr = -1;
  }
}

}  // namespace zanto
