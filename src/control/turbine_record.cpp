// The controller record: its view, the signals read from it by name, the
// input vectors of a controller call and the lag buffer of its outputs.
#include "control/turbine_record.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/message_store.h"
#include "base/views.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "numerics/number_utilities.h"
#include "numerics/ring_buffers.h"
#include "platform/edit.h"
#include "platform/fixed_text.h"

namespace zanto {

namespace {

constexpr double kRecDegToRad = 3.14159 / 180.0;
constexpr double kRecRadToDeg = 180.0 / 3.14159;
constexpr double kRecNoSignal = -9.9e31;

struct RecordSignal {
  std::string_view name;
  int state;
};

// The signals kept in the state section, by their 8-character names.
constexpr std::array<RecordSignal, 19> kRecordSignals{{{"AZIMUTH ", 1},  {"PITCH_1M", 2},  {"PITCH_2M", 3},
                                           {"PITCH_3M", 4},  {"GENSPEED", 10}, {"YAWERROR", 12},
                                           {"YAWPOSIT", 15}, {"DEMPTCH1", 17}, {"DEMPTCH2", 18},
                                           {"DEMPTCH3", 19}, {"DEMGTORQ", 20}, {"HUB_WIND", 21},
                                           {"ROTSPEED", 25}, {"ELPOWER ", 26}, {"WINPOWCP", 33},
                                           {"WIPOWTOT", 34}, {"WIPOWIND", 35}, {"DRAGLOSS", 36},
                                           {"HUB_WDIR", 37}}};

void record_error(int lpu, std::string_view text) { MSGSTB(lpu, -1, text, "Store"); }

void record_error(int lpu, std::string_view text, int value) {
  MSGSTB(lpu, -1, Edit(text).i(value, 8).str(), "Store");
}

// The pitch of the wind-speed to pitch curve at the filtered hub wind, which
// this advances; the minimum pitch where the curve is empty or lower. rad.
double record_up_value(const CtrRecord& r) {
  r.m(49) = 0.01 * r.k(21) + 0.99 * r.m(49);
  const int np = nint(r.m(114));
  double pitch = np >= 2 ? XYINTP(r.m(49), &r.m(115), np) : r.m(31);
  pitch = std::max(pitch, r.m(31));
  return pitch * kRecDegToRad;
}

}  // namespace

std::int32_t* ctr_model_store(std::int32_t* iwa, int lpu, int& ncontrol, int& ierr) {
  std::int32_t ast = 0;
  std::int32_t* mstru = int_array_at(iwa, "MSTRU", lpu, ast);
  ncontrol = 0;
  int pe = 0;
  if (mstru != nullptr) ncontrol = GTSTRU(mstru, "nControl", lpu, pe);
  if (mstru == nullptr || pe != 0) {
    ierr = -1;
    return nullptr;
  }
  return mstru;
}

CtrRecord::CtrRecord(double* record)
    : d(record),
      s1(nint(record[1])),
      s2(nint(record[2])),
      s3(nint(record[3])),
      s4(nint(record[4])),
      s5(nint(record[5])) {}

int CtrRecord::type() const { return nint(d[0]); }

double CTR_3020(std::string_view name, double* record, int lpu, int& ierr) {
  const CtrRecord r(record);
  const int type = r.type();
  if (type != 3 && type != 4) {
    record_error(lpu, "*** ERROR IN CTR_3020 ***");
    record_error(lpu, "*** Illegel Control Type:", type);
    ierr = -1;
    return kRecNoSignal;
  }
  const std::string key = upper_ascii(pad_to(name, 8));
  if (key == "UP_VALUE") return record_up_value(r);
  for (const RecordSignal& s : kRecordSignals) {
    if (key == s.name) return r.k(s.state);
  }
  record_error(lpu, "*** ERROR IN CTR_3020 ***");
  ierr = -1;
  return kRecNoSignal;
}

void CTR_1411(std::string_view instr, const double* record, double /*time*/, int& nin, double* in,
              int capacity, const double* swap, int lpu, int& ierr) {
  const CtrRecord r(record);
  const auto fail = [&](std::string_view text, int value) {
    record_error(lpu, "*** ERROR IN CTR_1411 ***");
    record_error(lpu, text, value);
    ierr = -1;
  };
  if (r.type() != 4) return fail("*** Illegel Control Type:", r.type());
  const std::string word = upper_ascii(pad_to(instr, 3));
  const bool ini = word == "INI", occ = word == "OCC";
  const int routine = nint(r.m(22));
  // The occurrence steps add the maximum pitch (deg), the rated torque, the
  // communication interval and the maximum speed to the control-step list.
  // The interval is the one the controller runs at (state 29): the fault
  // scenarios step their pitch ramps by it, and the requested interval is 0
  // when the command file gives none, which would hold every ramp still.
  const std::array<double, 4> occ_tail{r.m(32) * kRecDegToRad * kRecRadToDeg, r.m(29), r.k(29),
                                       r.m(30)};
  std::vector<double> v;
  if (routine == 1 || routine == 3) {
    if (ini) {
      v = {r.k(29), r.m(31) * kRecDegToRad, r.m(32) * kRecDegToRad, r.m(33), r.m(34), 0.0,
           r.m(35), r.m(24), r.m(25), r.m(26), r.m(29), 1.0};
    } else if (routine == 1) {
      v = {r.k(2),  r.k(3),  r.k(4),  r.k(26), r.k(10), r.k(25), r.k(11),
           r.k(12), r.k(21), r.k(13), r.k(5),  r.k(6),  r.k(7),  r.k(22),
           r.k(23), r.k(24), r.k(14), r.k(1),  r.k(15)};
    } else {
      v = {r.k(2),  r.k(3),  r.k(4),  r.k(26), r.k(10), r.k(25), r.k(11),
           r.k(12), r.k(21), r.k(13), r.k(14), r.k(32), r.k(1)};
    }
    if (occ) v.insert(v.end(), occ_tail.begin(), occ_tail.end());
  } else if (routine == 2) {
    const int scenario = swap != nullptr ? nint(swap[1]) : 0;
    if (ini) {
      v = {0.0, r.k(29)};
    } else if (occ) {
      v = {r.k(10), r.k(2), r.k(3), r.k(4), r.k(21), r.k(29)};
    } else if (scenario == 1) {
      v = {r.k(10), r.k(21)};
    } else if (scenario == 2) {
      v = {r.k(10),  r.k(2),  r.k(3),  r.k(4),  r.k(21), r.m(31) * kRecDegToRad, r.m(32) * kRecDegToRad,
           r.m(33), r.m(34), r.k(26), r.k(11), r.k(38), r.k(39)};
    } else if (scenario == 4) {
      v = {r.k(10)};
    } else {
      return fail("Illegel ULS scenario:", scenario);
    }
  } else {
    return fail("*** Illegel Routine     :", routine);
  }
  if (static_cast<int>(v.size()) > capacity) return fail("*** Input vector too long:", capacity);
  nin = static_cast<int>(v.size());
  std::copy(v.begin(), v.end(), in);
}

bool ctr_lag_outputs(double* record, int nout, double* out, int limit) {
  const CtrRecord r(record);
  const int nlag = nint(r.k(30));
  const int p = r.s4 + 1 + nlag / 2;
  if (nlag * nout + p > limit) return false;
  if (nlag <= 1) return true;
  auto* ring = reinterpret_cast<std::int32_t*>(&r.D(r.s4));
  int slot = 0;
  HSTFRE(ring, nlag, slot);
  double* column = &r.D(p);
  std::copy(out, out + nout, column + static_cast<std::ptrdiff_t>(slot - 1) * nout);
  if (ring[nlag - 1] > 0) {
    const double* oldest = column + static_cast<std::ptrdiff_t>(ring[0] - 1) * nout;
    std::copy(oldest, oldest + nout, out);
  }
  return true;
}

}  // namespace zanto
