// Per-step control of the wind-turbine controllers and the occurrences.
#include "control/turbine_control_step.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "base/message_store.h"
#include "base/views.h"
#include "control/builtin_controllers.h"
#include "control/controllers.h"
#include "control/turbine_faults.h"
#include "control/turbine_library.h"
#include "control/turbine_record.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "platform/edit.h"
#include "platform/fixed_text.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr double kStepDegToRad = 3.14159 / 180.0;
constexpr double kStepRadToDeg = 57.29578;
constexpr double kStepRadsToRpm = 9.5492966;

// The exchange buffers of a controller call, shared by every controller.
struct ControllerExchange {
  std::array<double, kCtrVectorCapacity> in{}, out{};
  int nin = 0, nout = 0;
  std::string message = std::string(256, ' ');
  std::string file = std::string(256, ' ');
  std::string outname = std::string(1024, ' ');
};

ControllerExchange& exchange() {
  static ControllerExchange x;
  return x;
}

void step_say(const std::string& line) { unit_write_line(kUnitTerminalOut, line); }
void step_store(int lpu, std::string_view line) { MSGSTB(lpu, -1, line, "Store"); }

// The name ended by a character of code 0 after its last non-blank.
std::string step_c_name(std::string_view name, std::size_t width) {
  std::string s(trim_right(name));
  s += '\0';
  s.resize(std::max(width, s.size()), ' ');
  return s;
}

// The controller time step, the call interval in steps and the lag length.
void step_timing(const CtrRecord& r, double dt) {
  double dtc = std::max(r.m(23), dt);
  const int nskip = dt > 0.0 ? std::max(1, nint(dtc / dt)) : 1;
  if (dt > 0.0) dtc = nskip * dt;
  const int nlag = dtc > 0.0 ? std::max(0, nint(r.m(21) / dtc)) : 0;
  r.k(27) = nskip;
  r.k(28) = 0.0;
  r.k(29) = dtc;
  r.k(30) = nlag;
  // Zero the ring words of the lag buffer that lie inside section 4.
  auto* ring = reinterpret_cast<std::int32_t*>(&r.D(r.s4));
  const int words = std::min(nlag, 2 * (r.s5 - r.s4));
  for (int i = 0; i < words; ++i) ring[i] = 0;
  step_say(Edit(" Specified  dTContr :").e(r.m(23), 12, 4).str());
  step_say(Edit(" Computed   dTContr :").e(dtc, 12, 4).str());
  step_say(Edit(" nSkpCall           :").i(nskip, 8).str());
  step_say(Edit(" nLag               :").i(nlag, 8).str());
}

void step_initiate(const CtrRecord& r, double time, double dt, int lpu, int& ierr) {
  ControllerExchange& x = exchange();
  step_timing(r, dt);
  std::string name(256, ' ');
  if (r.s3 - r.s2 >= 128) WRD2CH(name, reinterpret_cast<const std::int32_t*>(&r.D(r.s2)), 256);
  std::replace(name.begin(), name.end(), '\0', ' ');  // a section never written is blank
  if (trim_right(name).empty()) {
    unit_write_prompt(kUnitTerminalOut, "Give discon input  file             :  ");
    std::string answer;
    if (unit_read_line(kUnitTerminalIn, answer) != 0 || trim_right(answer).empty()) {
      step_store(lpu, "*** No parameter file given");
      ierr = -1;
      return;
    }
    name = pad_to(answer, 256);
  }
  x.file = step_c_name(name, 256);
  x.outname = step_c_name("discon.out", 1024);
  int st = 0;
  CTR_1411("INI", r.d, time, x.nin, x.in.data(), kCtrVectorCapacity, r.swap(), lpu, st);
  if (st != 0) {
    ierr = -1;
    return;
  }
  const int routine = nint(r.m(22));
  if (routine == 2) {
    CTR_INI(routine, time, r.swap(), x.nin, x.in.data(), x.nout, x.out.data(), x.file, x.outname,
            lpu, st);
    if (st != 0) {
      ierr = -1;
      return;
    }
    r.swap()[48] = r.m(19);
    step_say(Edit(" Hist(20)").e(r.swap()[19], 12, 4).str());
    step_say(Edit(" GenGear=").e(r.m(19), 12, 4).str());
    r.k(31) = 0.0;
    return;
  }
  int code = routine, loglevel = nint(r.m(50)), status = 0, version = 0;
  CtrlSysCreateInstance(code, loglevel, status, version, st, x.message);
  if (st == 0 && version != nint(r.m(48))) {
    step_store(lpu, "*** ERROR IN CTR_1410   ***");
    step_store(lpu, Edit("    Illegal  Controller Version Specified:").i(nint(r.m(48)), 8).str());
    step_store(lpu, Edit("    Built-In Controller Version          :").i(version, 8).str());
    st = -1;
  }
  if (st == 0) CtrlSysInitialise(status, x.in.data(), x.nin, x.file, r.swap(), st, x.message);
  if (st != 0) {
    ierr = -1;
    return;
  }
  r.k(31) = status;
}

void step_control(const CtrRecord& r, std::string_view instr, double time, double dt,
                  int mxoccpr, double* occ_pack, int lpu, int& ierr) {
  ControllerExchange& x = exchange();
  const bool occ = occ_pack != nullptr && nint(occ_pack[2]) >= 1;
  int st = 0;
  CTR_1411(occ ? "OCC" : instr, r.d, time, x.nin, x.in.data(), kCtrVectorCapacity, r.swap(), lpu,
           st);
  if (st != 0) {
    ierr = -1;
    return;
  }
  if (!ctr_call_due(r.d)) return;
  x.out.fill(0.0);
  x.nout = 0;
  r.k(16) = 1.0;
  const int routine = nint(r.m(22));
  if (occ) {
    CTR_OCC(routine, time, dt, r.swap(), x.nin, x.in.data(), x.nout, x.out.data(), x.file,
            x.outname, occ_pack, mxoccpr, lpu, st);
  } else if (routine == 2) {
    CTR_SIM(routine, time, r.swap(), x.nin, x.in.data(), x.nout, x.out.data(), x.file, x.outname,
            lpu, st);
  } else {
    int status = nint(r.k(31)), capacity = kCtrVectorCapacity;
    double t = time;
    CtrlSysStep(status, t, x.in.data(), x.nin, x.out.data(), capacity, x.nout, r.swap(), st,
                x.message);
    if (st == 0 && routine == 3) Discon_2_Repair(r.d, time, x.nout, x.out.data(), lpu, st);
  }
  if (st != 0) {
    ierr = -1;
    return;
  }
  const int nout = std::clamp(x.nout, 0, kCtrVectorCapacity);
  if (!ctr_lag_outputs(r.d, nout, x.out.data(), r.s5)) {
    step_store(lpu, "*** ERROR IN CTR_1410 ***");
    step_store(lpu, Edit("*** Lag buffer too long  :").i(nint(r.k(30)), 8).str());
    ierr = -1;
    return;
  }
  ctr_demands(r.d, x.out.data(), occ);
}

}  // namespace

bool ctr_call_due(double* record) {
  const CtrRecord r(record);
  if (nint(r.k(16)) == -1) return true;
  int counter = nint(r.k(28)) + 1;
  const bool call = counter >= nint(r.k(27));
  if (call) counter = 0;
  r.k(28) = counter;
  return call;
}

void ctr_demands(double* record, const double* out, bool occurrence) {
  const CtrRecord r(record);
  // Each record filters its outputs with its own weight.
  const double w = r.m(51) > 0.0 && r.m(51) < 1.0 ? r.m(51) : 0.5;
  for (int j = 0; j < 4; ++j) {
    r.k(17 + j) = occurrence ? out[j] : w * out[j] + (1.0 - w) * r.k(17 + j);
  }
  r.k(9) = r.k(17);
}

void CTR_1410(double* record, std::string_view instr, double time, double dt, int mxoccpr,
              double* occ_pack, int lpu, int& ierr) {
  const CtrRecord r(record);
  if (r.type() != 4) {
    step_store(lpu, "*** ERROR IN CTR_1410 ***");
    step_store(lpu, Edit("*** Illegel Control Type:").i(r.type(), 8).str());
    ierr = -1;
    return;
  }
  int st = 0;
  if (upper_ascii(pad_to(instr, 3)) == "INI") {
    step_initiate(r, time, dt, lpu, st);
  } else {
    step_control(r, instr, time, dt, mxoccpr, occ_pack, lpu, st);
  }
  if (st != 0) {
    step_store(lpu, "*** ERROR IN CTR_1410 ***");
    ierr = -1;
  }
}

void CTR_1401(const double* record, const std::int32_t* meltyp, double* elhist,
              const std::int32_t* mpelhi, int lpu, int& ierr) {
  const CtrRecord r(record);
  if (r.type() != 4) {
    step_store(lpu, "*** ERROR IN CTR_1401 ***");
    step_store(lpu, Edit("*** Illegel Control Type:").i(r.type(), 8).str());
    ierr = -1;
    return;
  }
  const int nblades = std::min(nint(r.m(0)), 3);
  const double most = r.m(18);
  for (int b = 1; b <= nblades; ++b) {
    const int e = nint(r.m(b));
    if (e < 1 || meltyp[e - 1] != 495) continue;
    double* h = elhist + (mpelhi[e - 1] - 1);
    const int current = nint(h[8]) + 6, prescribed = nint(h[7]);
    if (current < 1 || prescribed < 1) {
      step_store(lpu, "*** ERROR IN CTR_1401 ***");
      ierr = -1;
      return;
    }
    const double a = -h[current - 1 + 3];
    double delta = r.k(16 + b) - a;
    if (std::abs(delta) > most) delta = std::copysign(most, delta);
    const double values[6] = {0.0, 0.0, 0.0, -(a + delta), 0.0, 0.0};
    std::copy(values, values + 6, h + (prescribed - 1));
  }
}

void CTR_INI(int, double time, double* swap, int nin, const double* in, int& nout, double* out,
             std::string_view file, std::string_view outname, int lpu, int& ierr) {
  int st = 0;
  CTR_4200(1, time, swap, nin, in, nout, out, file, outname, lpu, st);
  if (st != 0) {
    step_store(lpu, "*** ERROR IN CTR_INI  ***");
    ierr = -1;
  }
}

void CTR_SIM(int, double time, double* swap, int nin, const double* in, int& nout, double* out,
             std::string_view file, std::string_view outname, int lpu, int& ierr) {
  int st = 0;
  CTR_4200(2, time, swap, nin, in, nout, out, file, outname, lpu, st);
  if (st != 0) {
    step_store(lpu, "*** ERROR IN CTR_SIM  ***");
    ierr = -1;
  }
}

void CTR_OCC(int routine, double time, double dt, double* swap, int nin, const double* in,
             int& nout, double* out, std::string_view, std::string_view, const double* occ_pack,
             int mxoccpr, int lpu, int& ierr) {
  if (nint(occ_pack[0]) < 1) return;
  int st = 0;
  if (routine >= 1 && routine <= 3) {
    CTR_5300(routine, time, swap, dt, nin, in, nout, out, occ_pack, mxoccpr, lpu, st);
  } else {
    step_store(lpu, "*** ERROR IN CTR_OCC  ***");
    step_store(lpu, Edit("*** Illegel Control Routine:").i(routine, 8).str());
    ierr = -1;
    return;
  }
  if (st != 0) {
    step_store(lpu, "*** ERROR IN CTR_OCC  ***");
    ierr = -1;
  }
}

void Discon_2_Repair(double* record, double time, int /*nout*/, double* out, int lpu, int& ierr) {
  const CtrRecord r(record);
  const double start = r.m(47);
  if (time < start && out[0] < 1e-6) {
    const double pitch = time < 15.0   ? 0.8726638888888889
                         : time < 25.0 ? 0.1745327777777778
                         : time < 30.0 ? 0.0872663888888889
                                       : 0.03490655555555555;
    out[0] = out[1] = out[2] = pitch;
  }
  int st = 0;
  const double least = CTR_3020("UP_VALUE", record, lpu, st);
  if (st != 0) {
    step_store(lpu, "*** ERROR IN Discon_2_Repair ***");
    ierr = -1;
    return;
  }
  for (int b = 0; b < 3; ++b) out[b] = std::min(std::max(out[b], least), r.m(32) * kStepDegToRad);
  if (time < start && r.k(10) < r.m(24) && out[3] > 1e-6) {
    const double ramp = start > 0.0 ? std::clamp(time / start, 0.0, 1.0) : 1.0;
    out[3] = -(1.0 - ramp) * r.m(29);
  }
}

namespace {

enum Criterion { kGust, kPower, kSpeed, kTime, kAfter, kShort, kCriteria };

}  // namespace

void CTR_0320(double* record, double time, double* occ_pack, int mxoccpr, double* wilopr,
              const int* enable, int& began, int lpu, int& ierr) {
  began = 0;
  const int n = nint(occ_pack[0]);
  bool any = false;
  for (int c = 0; c < kCriteria; ++c) any = any || enable[c] != 0;
  if (n == 0 || !any || enable[kGust] == -1) return;
  int st = 0;
  const double azimuth = CTR_3020("Azimuth", record, lpu, st) * kStepRadToDeg;
  const double rpm = CTR_3020("RotSpeed", record, lpu, st) * kStepRadsToRpm;
  const double power = CTR_3020("ElPower", record, lpu, st);
  if (st != 0) {
    step_store(lpu, "*** ERROR IN CTR_0320 ***");
    ierr = -1;
    return;
  }
  std::array<int, kCriteria> state{};
  const auto set = [&](Criterion c, bool met) {
    if (c == kAfter) {
      if (!met || state[c] == 0) state[c] = met ? 1 : -1;
    } else if (state[c] != 1) {
      state[c] = met ? 1 : -1;
    }
  };
  // A criterion met: its title, the time and the measured value.
  const auto announce = [&](std::string_view title, std::string_view label, double v) {
    step_say(std::string(title));
    step_say(Edit(" Time      = ").f(time, 12, 4).str());
    step_say(Edit(label).f(v, 12, 4).str());
  };
  const auto when = [&](std::string_view what) {
    step_say(std::string(what));
    step_say(Edit(" Time       = ").f(time, 12, 4).str());
  };
  for (int j = 1; j <= n; ++j) {
    const double* col = occ_pack + static_cast<std::ptrdiff_t>(j) * mxoccpr;
    const int kind = nint(col[1]), sub = nint(col[2]);
    const double value = col[3];
    if (kind == 11 && sub == 11) {
      const bool met = value <= azimuth && azimuth < value + 3.0;
      set(kGust, met);
      if (met) announce(" Wind Gust + Asimuth Criteria Activated", " Azimuth   = ", azimuth);
    } else if (kind == 14 && sub == 3) {
      const bool met = value <= power;
      set(kPower, met);
      if (met) announce(" Power Criteria Activated", " Power     = ", power * 1e-6);
    } else if (kind == 15 && sub == 3) {
      const bool met = value <= rpm;
      set(kSpeed, met);
      if (met) {
        step_say(" RPM   Criteria Activated");
        step_say(Edit(" Time       = ").f(time, 12, 4).str());
        step_say(Edit(" RotorSpeed = ").f(rpm, 12, 4).str());
      }
    } else if (kind == 18 && sub == 1) {
      const bool met = value <= time;
      set(kTime, met);
      if (met) when(" Time  Criteria Activated");
    } else if (kind == 19 && sub == 1) {
      const bool met = value <= time;
      set(kAfter, met);
      if (!met) when(" After Criteria Switched OFF OccBegin");
    } else if (kind == 24 && (sub == 1 || sub == 9)) {
      const bool met = value <= (sub == 1 ? time : rpm);
      set(kShort, met);
      if (met) when(" Short Circuit  Activated");
    }
  }
  bool begin = (enable[kGust] != 0 && state[kGust] == 1 && enable[kGust] == 1);
  for (Criterion c : {kPower, kSpeed, kTime, kShort}) begin = begin || (enable[c] != 0 && state[c] == 1);
  if (state[kAfter] == -1) begin = false;
  if (begin && enable[kGust] == 1 && wilopr != nullptr) {
    if (nint(wilopr[0]) != 21) {
      step_store(lpu, "*** ERROR IN CTR_0320 ***");
      ierr = -1;
      return;
    }
    const int sub = nint(wilopr[1]);
    if (sub >= -34 && sub <= -31) wilopr[12] = time;
  }
  began = begin ? 1 : 0;
}

void CTR_0300(std::int32_t* iwa, double* rwa, std::string_view /*instr*/, double time,
              double /*dt*/, int lpu, int& ierr) {
  int ncontrol = 0;
  std::int32_t* mstru = ctr_model_store(iwa, lpu, ncontrol, ierr);
  if (mstru == nullptr) return;
  std::int32_t ast = 0;
  int pe = 0;
  const int iactocc = GTSTRU(mstru, "iActOcc", lpu, pe);
  const int noccurs = GTSTRU(mstru, "nOccurs", lpu, pe);
  if (pe != 0 || iactocc < 1 || noccurs < 1 || ncontrol < 1) return;
  const int mxoccpr = GTSTRU(mstru, "MxOccPr", lpu, pe);
  const int mxctrlpr = GTSTRU(mstru, "MxCtrlPr", lpu, pe);
  const double* occurs = real_array_at(iwa, rwa, "OCCURS", lpu, ast);
  double* pack = real_array_at(iwa, rwa, "OCC_PACK", lpu, ast);
  double* ctrldata = real_array_at(iwa, rwa, "CTRLDATA", lpu, ast);
  const auto fail = [&]() {
    step_store(lpu, "*** ERROR IN CTR_0300 ***");
    ierr = -1;
  };
  if (ast != 0 || pe != 0 || mxoccpr < 5) return fail();
  // 1. The records of the active set, one column each after the header; the
  // pack holds as many columns as its length allows.
  const int columns = ARSIZE(iwa, "OCC_PACK", lpu, ast) / mxoccpr;
  int n = 0;
  for (int i = 1; i <= noccurs; ++i) {
    const double* rec = occurs + static_cast<std::ptrdiff_t>(i - 1) * mxoccpr;
    if (nint(rec[0]) != iactocc) continue;
    if (n + 2 > columns) {
      step_store(lpu, "*** ERROR IN CTR_0300 ***");
      step_store(lpu, Edit("*** Too many occurrence records:").i(n + 1, 8).str());
      ierr = -1;
      return;
    }
    ++n;
    double* col = pack + static_cast<std::ptrdiff_t>(n) * mxoccpr;
    std::copy(rec + 1, rec + mxoccpr, col);
    col[mxoccpr - 1] = 0.0;
  }
  pack[0] = n;
  if (n == 0) return;
  int begun = GTSTRU(mstru, "iOccBegn", lpu, pe);
  int trip = GTSTRU(mstru, "iTripFlg", lpu, pe);
  double* wilopr = optional_real_array(iwa, rwa, "WILOPR");
  double* turbine = nullptr;
  for (int c = 1; c <= ncontrol; ++c) {
    double* rec = ctrldata + static_cast<std::ptrdiff_t>(c - 1) * mxctrlpr;
    const int type = nint(rec[0]);
    if (type >= 1 && type <= 3) continue;
    if (type != 4) return fail();
    turbine = rec;
    break;
  }
  if (begun != 1) {
    // 3. The criteria the set enables.
    std::array<int, kCriteria> enable{};
    for (int j = 1; j <= n; ++j) {
      const double* col = pack + static_cast<std::ptrdiff_t>(j) * mxoccpr;
      const int kind = nint(col[1]), sub = nint(col[2]);
      if (kind == 11) {
        enable[kGust] = 1;
        if (wilopr == nullptr || nint(wilopr[0]) != 21) return fail();
        const int wsub = nint(wilopr[1]);
        if (wsub >= -34 && wsub <= -31) {
          wilopr[12] = -std::abs(wilopr[12]);
          enable[kGust] = std::abs(wilopr[12]) <= time ? 1 : -1;
        } else if (wsub > -1 || wsub < -3) {
          return fail();
        }
      } else if (kind == 14) {
        enable[kPower] = 1;
      } else if (kind == 15) {
        enable[kSpeed] = 1;
      } else if (kind == 18 && sub == 1) {
        enable[kTime] = 1;
      } else if (kind == 19 && sub == 1) {
        enable[kAfter] = 1;
      } else if (kind == 24 && (sub == 1 || sub == 9)) {
        enable[kShort] = 1;
      }
    }
    // 4. The criteria against the first turbine.
    if (turbine == nullptr) return;
    int began = 0, st = 0;
    CTR_0320(turbine, time, pack, mxoccpr, wilopr, enable.data(), began, lpu, st);
    if (st != 0) return fail();
    if (began == 1) {
      PTTSTR(mstru, "Occ_Time", time, lpu, pe);
      pack[1] = time;
      pack[2] = 1.0;
      begun = 1;
    } else {
      pack[0] = 0.0;
      pack[2] = 0.0;
    }
    PTSTRU(mstru, "iOccBegn", begun, lpu, pe);
    PTSTRU(mstru, "iTripFlg", trip, lpu, pe);
  }
  // 5. The trip of a begun occurrence.
  n = nint(pack[0]);
  if (begun != 0 && n != 0 && nint(pack[2]) != 0) {
    const auto column = [&](int j) { return pack + static_cast<std::ptrdiff_t>(j) * mxoccpr; };
    const auto is = [&](int j, int kind, int sub) {
      return nint(column(j)[1]) == kind && nint(column(j)[2]) == sub;
    };
    if (n == 1 && is(1, 11, 11)) {
      pack[2] = 0.0;  // the gust is a one-shot event
    } else if (n == 2 && turbine != nullptr) {
      int st = 0;
      const double rpm = CTR_3020("RotSpeed", turbine, lpu, st) * kStepRadsToRpm;
      const bool gust = is(1, 11, 11) || is(2, 11, 11);
      for (int j = 1; j <= 2; ++j) {
        const double value = column(j)[3];
        if (!is(j, 13, 9) || value <= 1e-6) continue;
        if (trip == 0 && value <= rpm) trip = 1;
        if (rpm < value && gust) pack[2] = 0.0;
      }
    }
    PTSTRU(mstru, "iTripFlg", trip, lpu, pe);
  }
  if (pe != 0) fail();
}

void CTR_0200(std::int32_t* iwa, double* rwa, std::string_view instr, double time, double dt,
              int lpu, int& ierr) {
  int ncontrol = 0;
  std::int32_t* mstru = ctr_model_store(iwa, lpu, ncontrol, ierr);
  if (mstru == nullptr || ncontrol < 1) return;
  std::int32_t ast = 0;
  int pe = 0;
  const int mxctrlpr = GTSTRU(mstru, "MxCtrlPr", lpu, pe);
  const int mxoccpr = GTSTRU(mstru, "MxOccPr", lpu, pe);
  double* ctrldata = real_array_at(iwa, rwa, "CTRLDATA", lpu, ast);
  // Without occurrences the pack is empty: no controller call reads it.
  double* pack = optional_real_array(iwa, rwa, "OCC_PACK");
  if (pack != nullptr && ARSIZE(iwa, "OCC_PACK", lpu, ast) < 3) pack = nullptr;
  const std::int32_t* meltyp = int_array_at(iwa, "MELTYP", lpu, ast);
  const std::int32_t* mpelhi = optional_int_array(iwa, "MPELHI");
  double* elhist = optional_real_array(iwa, rwa, "ELHIST");
  int st = 0;
  if (ast != 0 || pe != 0) st = -1;
  for (int c = 1; c <= ncontrol && st == 0; ++c) {
    double* rec = ctrldata + static_cast<std::ptrdiff_t>(c - 1) * mxctrlpr;
    const int type = nint(rec[0]);
    if (type >= 1 && type <= 3) continue;
    if (type != 4) {
      st = -1;
      break;
    }
    CTR_1410(rec, instr, time, dt, mxoccpr, pack, lpu, st);
    if (st == 0 && mpelhi != nullptr && elhist != nullptr) {
      CTR_1401(rec, meltyp, elhist, mpelhi, lpu, st);
    }
  }
  if (st != 0) {
    step_store(lpu, "*** ERROR IN CTR_0200 ***");
    ierr = -1;
  }
}

}  // namespace zanto
