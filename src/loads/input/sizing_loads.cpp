// Sizing of loads, piles and prescribed motions.
#include "loads/input/sizing_loads.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/views.h"
#include "data/named_parameters.h"
#include "data/pointer_lists.h"
#include "input/identifier_vocabulary.h"
#include "input/input_record_store.h"
#include "input/record_cursor.h"
#include "input/record_places.h"
#include "loads/waves/load_type_common.h"
#include "loads/waves/load_type_sizes.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

using i64 = std::int64_t;
constexpr i64 kIntMax = std::numeric_limits<std::int32_t>::max();

void say_sizing_loads(int lpu, std::string_view text) {
  if (lpu > 0) unit_write_line(lpu, text);
}

void error_line_sizing_loads(std::string_view routine, int lpu) {
  say_sizing_loads(lpu, "*** ERROR IN " + std::string(routine) + " ***");
}

// "Error during read of *KEYWORD*  input:" with the 8-character keyword.
void read_error_line(std::string_view keyword, int lpu) {
  say_sizing_loads(lpu, "Error during read of *" + RecordCursor::pad8(keyword) + "*  input:");
}

// Refuses an input value: the routine's error line, the keyword line and the
// value.
void refuse_value(std::string_view routine, std::string_view keyword, double value, int lpu) {
  refuse_record_value(routine, keyword, value, lpu);
}

// A count taken from the input: a whole number from 0 up to the 32-bit range.
// False (after the refusal lines) for anything else.
bool input_count(std::string_view routine, std::string_view keyword, double value, i64& out,
                 int lpu) {
  std::int32_t k = 0;
  if (!RecordCursor::whole(value, k) || k < 0) {
    refuse_value(routine, keyword, value, lpu);
    return false;
  }
  out = k;
  return true;
}

// A sum or product of counts that must still fit a parameter. False (after
// the refusal lines) when it does not.
bool fits(std::string_view routine, std::string_view name, i64 value, int lpu) {
  if (value >= -kIntMax && value <= kIntMax) return true;
  error_line_sizing_loads(routine, lpu);
  std::string label(name);
  label.resize(8, ' ');
  say_sizing_loads(lpu, Edit("Size out of range for ").a(label).a("      :").i(value, 20).str());
  return false;
}

// Products and sums of counts are formed in 64 bits; a term beyond 2^62
// stays there, so that a later check always sees an out-of-range value.
i64 mul(i64 a, i64 b) {
  constexpr i64 cap = i64{1} << 62;
  if (a == 0 || b == 0) return 0;
  const long double p = static_cast<long double>(a) * static_cast<long double>(b);
  if (p >= static_cast<long double>(cap)) return cap;
  if (p <= -static_cast<long double>(cap)) return -cap;
  return a * b;
}
i64 add(i64 a, i64 b) {
  constexpr i64 cap = i64{1} << 62;
  const i64 s = a + b;  // both at most 2^62 in magnitude: no overflow
  return std::clamp(s, -cap, cap);
}

// Walks every record from ipos to the end marker in stored order and calls
// f(record); f returns false to stop the walk. A damaged slot or count word
// ends the walk (nothing is printed).
template <class F>
void walk(const double* rwa, int ipos, F&& f) {
  RecordCursor r = RecordCursor::whole_store(rwa, ipos);
  while (r.next(0) > 0) {
    if (!f(r)) return;
  }
}

// The slots of a routine's keywords, found once by name. A keyword missing
// from the vocabulary is a failing lookup.
class Keywords {
 public:
  template <std::size_t N>
  Keywords(const std::array<std::string_view, N>& names, std::string_view routine, int lpu, int& ierr)
      : names_(names.begin(), names.end()) {
    for (std::string_view name : names) {
      int slot = 0;
      int flag = 0;
      GTIDEN(name, slot, -std::abs(lpu), flag);
      if (flag != 0 || slot == 0) {
        error_line_sizing_loads(routine, lpu);
        ierr -= 1;
        ok_ = false;
      }
      slots_.push_back(slot);
    }
  }
  bool ok() const { return ok_; }
  // The keyword of a slot, among the routine's; blank when it is none of them.
  std::string_view name(int slot) const {
    for (std::size_t k = 0; k < slots_.size(); ++k) {
      if (slots_[k] == slot) return names_[k];
    }
    return "";
  }

 private:
  std::vector<std::string_view> names_;
  std::vector<int> slots_;
  bool ok_ = true;
};

// The number of records of a keyword; a failing lookup lowers `failed`.
int count_of(std::string_view keyword, const std::int32_t* nocc, int lpu, int& failed) {
  int status = 0;
  const int k = GTNOCC(keyword, nocc, -std::abs(lpu), status);
  if (status != 0) failed -= 1;
  return k;
}

// Puts the integer parameters in order; the first failing put (or value
// beyond the 32-bit range) stops with the routine's error line and status - 1.
struct Put {
  std::string_view name;
  i64 value;
};
bool put_all(std::int32_t* mstru, std::string_view routine, const std::vector<Put>& puts, int lpu,
             int& ierr) {
  for (const Put& p : puts) {
    if (!fits(routine, p.name, p.value, lpu)) {
      ierr -= 1;
      return false;
    }
  }
  for (const Put& p : puts) {
    int status = 0;
    PTSTRU(mstru, p.name, static_cast<int>(p.value), lpu, status);
    if (status != 0) {
      error_line_sizing_loads(routine, lpu);
      ierr -= 1;
      return false;
    }
  }
  return true;
}

int get_sizing_loads(const std::int32_t* mstru, std::string_view name, int lpu, int& failed) {
  int status = 0;
  const int v = GTSTRU(mstru, name, lpu, status);
  if (status != 0) failed -= 1;
  return v;
}

}  // namespace

// ---------------------------------------------------------------- PDISIZ

namespace {

// The segment count of a PILEGEO record for the soil-motion factor; 0 when
// its kind adds nothing (or the record is too short to say).
bool pilegeo_segments(const RecordCursor& r, std::string_view routine, i64& seg, int lpu) {
  seg = 0;
  if (r.n() < 2) return true;
  switch (r.iv_or0(2)) {
    case 1:
      seg = 1;
      return true;
    case 2:
      if (r.n() < 5) return true;  // refused by the pile sizing
      return input_count(routine, "PILEGEO", r.v_or0(5), seg, lpu);
    case 3:
      if (r.n() < 5) {
        seg = 8;
        return true;
      }
      return input_count(routine, "PILEGEO", r.v_or0(5), seg, lpu);
    default:
      return true;
  }
}

}  // namespace

void PDISIZ(std::int32_t* mstru, const std::int32_t* nocc, const double* rwa,
            const std::int32_t* /*ifirst*/, const std::int32_t* /*ilast*/, int ipos,
            std::int32_t* ldcase, int nldcase, int lpu, int& ierr) {
  RecordPlaceOnError place(lpu, ierr);
  constexpr std::string_view kR = "PDISIZ";
  static constexpr std::array<std::string_view, 9> kNames = {
      "NODEDISP", "NODEVELO", "NODEACC", "SOILDISP", "SOILACC",
      "BNDISPL",  "VESSEL",   "SOILCHAR", "PILEGEO"};
  Keywords keys(kNames, kR, lpu, ierr);
  if (!keys.ok()) return;
  int failed = 0;
  const i64 nmotion = i64{count_of("NODEDISP", nocc, lpu, failed)} +
                      count_of("NODEVELO", nocc, lpu, failed) + count_of("NODEACC", nocc, lpu, failed);
  const i64 nsoil = i64{count_of("SOILDISP", nocc, lpu, failed)} + count_of("SOILACC", nocc, lpu, failed);
  const i64 nvessel = count_of("VESSEL", nocc, lpu, failed);
  const i64 nbndispl = count_of("BNDISPL", nocc, lpu, failed);
  const i64 npile = count_of("PILE", nocc, lpu, failed);
  if (failed != 0) {
    error_line_sizing_loads(kR, lpu);
    ierr -= 1;
    return;
  }

  // Soil-motion factor.
  i64 t = 0;
  bool ok = true;
  if (nsoil > 0) {
    i64 layers = 0;
    i64 segments = 0;
    walk(rwa, ipos, [&](const RecordCursor& r) {
      place.at(r.pos());
      const std::string_view key = keys.name(r.slot());
      if (key == "SOILCHAR") {
        layers = std::max<i64>(layers, r.n() / 3);
      } else if (key == "PILEGEO") {
        i64 seg = 0;
        if (!pilegeo_segments(r, kR, seg, lpu)) return ok = false;
        segments = std::max(segments, seg);
      }
      return true;
    });
    if (ok) place.clear();
    if (!ok) {
      ierr = -1;
      return;
    }
    t = mul(mul(layers, npile), segments);
  }

  // Prescribed motions and their load cases.
  const int nlist = std::max(nldcase, 0);
  i64 w = 0;
  i64 d = 0;
  i64 appended = 0;
  i64 mxldcx = 0;
  walk(rwa, ipos, [&](const RecordCursor& r) {
    place.at(r.pos());
    const std::string_view key = keys.name(r.slot());
    bool has_case = false;
    if (key == "NODEDISP" || key == "NODEVELO" || key == "NODEACC") {
      w = add(w, r.n() - 1);
      d = add(d, r.n() - 3);
      has_case = true;
    } else if (key == "SOILDISP" || key == "SOILACC") {
      const int kind = r.iv_or0(2);
      i64 m = 0;
      if (kind == 1) {
        m = r.n() - 3;
      } else if (kind == 2 || kind == 3) {
        m = r.n() - 2;
      } else {
        error_line_sizing_loads(kR, lpu);
        read_error_line(key, lpu);
        say_sizing_loads(lpu, Edit("Load Case Number                :").i(r.iv_or0(1), 10).str());
        say_sizing_loads(lpu, Edit("Illegal Type                    :").i(kind, 10).str());
        return ok = false;
      }
      w = add(w, mul(t, m));
      d = add(d, mul(t, m - 2));
      has_case = true;
    } else if (key == "BNDISPL") {
      w = add(w, 8);
      d = add(d, 6);
      has_case = true;
    } else if (key == "VESSEL") {
      w = add(w, 8);
      d = add(d, 6);
    }
    if (!has_case || r.n() < 1) return true;
    // The load case: a positive whole number, appended when it is new.
    std::int32_t lc = 0;
    if (!RecordCursor::whole(r.v_or0(1), lc) || lc < 1) {
      error_line_sizing_loads(kR, lpu);
      read_error_line(key, lpu);
      say_sizing_loads(lpu, Edit("Illegal Load Case Number        :").e(r.v_or0(1), 14, 6).str());
      return ok = false;
    }
    mxldcx = std::max<i64>(mxldcx, lc);
    if (IPOSIN(lc, ldcase, nlist) == 0) {
      const int free = IPOSIN(0, ldcase, nlist);
      if (free == 0) {
        error_line_sizing_loads(kR, lpu);
        say_sizing_loads(lpu, Edit("      Too many LoadCases. Max =").i(nlist, 10).str());
        return ok = false;
      }
      ldcase[free - 1] = lc;
      ++appended;
    }
    return true;
  });
  if (ok) place.clear();
  if (!ok) {
    ierr = -1;
    return;
  }
  const int first_zero = IPOSIN(0, ldcase, nlist);
  const i64 nthint = first_zero > 0 ? first_zero - 1 : nlist;
  const i64 nwmppd = add(add(add(nmotion, mul(nsoil, t)), nvessel + nbndispl), 1);
  put_all(mstru, kR,
          {{"NLDCS", appended}, {"MXLDCX", mxldcx}, {"NWPRDI", w}, {"NWMPPD", nwmppd},
           {"NTHINT", nthint}, {"NPDOF", d}},
          lpu, ierr);
}

// ---------------------------------------------------------------- RAOSIZ

void RAOSIZ(std::int32_t* mstru, const std::int32_t* /*nocc*/, const double* rwa,
            const std::int32_t* /*ifirst*/, const std::int32_t* /*ilast*/, int ipos, int lpu,
            int& ierr) {
  RecordPlaceOnError place(lpu, ierr);
  constexpr std::string_view kR = "RAOSIZ";
  static constexpr std::array<std::string_view, 1> kNames = {"MATERIAL"};
  Keywords keys(kNames, kR, lpu, ierr);
  if (!keys.ok()) return;
  i64 words = 0;
  i64 packs = 0;
  bool ok = true;
  walk(rwa, ipos, [&](const RecordCursor& r) {
    place.at(r.pos());
    if (keys.name(r.slot()) != "MATERIAL" || r.n() < 2 || r.iv_or0(2) != 20) return true;
    if (r.n() < 4) {
      error_line_sizing_loads(kR, lpu);
      read_error_line("MATERIAL", lpu);
      say_sizing_loads(lpu, Edit("Too few parameters given      :").i(r.n(), 10).str());
      return ok = false;
    }
    i64 nfreq = 0;
    i64 ndir = 0;
    if (!input_count(kR, "MATERIAL", r.v_or0(3), nfreq, lpu) ||
        !input_count(kR, "MATERIAL", r.v_or0(4), ndir, lpu)) {
      return ok = false;
    }
    packs += 1;
    words = add(words, add(add(ndir, mul(24, mul(nfreq, ndir))), 2000));
    return true;
  });
  if (ok) place.clear();
  if (!ok) {
    ierr -= 1;
    return;
  }
  put_all(mstru, kR, {{"NwRaoRw", words}, {"nRAOPack", packs}}, lpu, ierr);
}

// ---------------------------------------------------------------- LOASIZ

int LOASIZ(const std::int32_t* /*nocc*/, double* rwa, const std::int32_t* /*ifirst*/,
           const std::int32_t* /*ilast*/, const std::int32_t* icfile, int ipos, int lpu,
           const std::int32_t* iwave, int& ierr) {
  RecordPlaceOnError place(lpu, ierr);
  constexpr std::string_view kR = "LOASIZ";
  static constexpr std::array<std::string_view, 6> kNames = {"WAVEDATA", "CURRENT", "CURRHIST",
                                                             "CURFIELD", "CURDIROF", "FLUIDINT"};
  Keywords keys(kNames, kR, lpu, ierr);
  if (!keys.ok()) return 0;
  i64 total = 0;
  i64 ncurrent = 0;
  i64 h1 = 0, h2 = 0, h3 = 0;
  bool ok = true;
  auto failed_routine = [&]() {
    error_line_sizing_loads(kR, lpu);
    ierr -= 1;
    return ok = false;
  };
  // The values that types 7, 9, 10 and 12 keep for their "INIT" are kept per record:
  // load-case number and rank among the records of the type in the case.
  load_type_forget_kept();
  std::map<std::pair<std::int32_t, int>, int> ranks;
  auto key_record = [&](const RecordCursor& r, int type) {
    std::int32_t lc = 0;
    if (!RecordCursor::whole(r.v_or0(1), lc)) lc = 0;
    load_type_record_key(lc, ++ranks[{lc, type}]);
  };
  walk(rwa, ipos, [&](const RecordCursor& r) {
    place.at(r.pos());
    const std::string_view key = keys.name(r.slot());
    if (key == "WAVEDATA") {
      if (r.n() < 2) {
        error_line_sizing_loads(kR, lpu);
        read_error_line(key, lpu);
        say_sizing_loads(lpu, Edit("Too few parameters given      :").i(r.n(), 10).str());
        ierr -= 1;
        return ok = false;
      }
      i64 q = 0;
      if (r.n() >= 9 && !input_count(kR, key, r.v_or0(9), q, lpu)) {
        ierr -= 1;
        return ok = false;
      }
      total = add(total, add(mul(2, q), 9));
      // W is the record from V2 on: W(k) = V(k + 1).
      double* w = rwa + r.pos() + 2;
      std::int32_t type = 0;
      if (!RecordCursor::whole(r.v_or0(2), type)) type = std::numeric_limits<std::int32_t>::min();
      int size = 0;
      int status = 0;
      switch (type) {
        case 1: LOAI01(w, "SIZE", size, iwave, lpu, status); break;
        case 2: LOAI02(w, "SIZE", size, iwave, lpu, status); break;
        case 3: LOAI03(w, "SIZE", size, iwave, lpu, status); break;
        case 4: LOAI04(w, "SIZE", size, iwave, lpu, status); break;
        case 5: LOAI05(w, "SIZE", size, iwave, lpu, status); break;
        case 6: LOAI06(w, "SIZE", size, iwave, lpu, status); break;
        case 8: LOAI08(w, "SIZE", size, iwave, icfile, lpu, status); break;
        case 9: key_record(r, 9); LOAI09(w, "SIZE", size, iwave, lpu, status); break;
        case 11: LOAI11(w, "SIZE", size, iwave, icfile, lpu, status); break;
        case 12: key_record(r, 12); LOAI12(w, "SIZE", size, iwave, icfile, lpu, status); break;
        case 7: {
          // The special data begin at W(s), s = 2 q + 9: the number of time
          // steps is W(s + 1) = V(s + 2) and the grid count W(s + 3) = V(s + 4).
          const i64 s = 2 * q + 9;
          if (r.n() < s + 4) {
            error_line_sizing_loads(kR, lpu);
            read_error_line(key, lpu);
            say_sizing_loads(lpu, Edit("Too few parameters given      :").i(r.n(), 10).str());
            ierr -= 1;
            return ok = false;
          }
          double p[6] = {7.0, double(iwave[5]), double(iwave[6]), r.v_or0(int(s + 2)),
                         double(iwave[7]), r.v_or0(int(s + 4))};
          key_record(r, 7);
          LOAI07(p, "SIZE", size, iwave, lpu, status);
          break;
        }
        case 2001: size = 100; break;
        default:
          error_line_sizing_loads(kR, lpu);
          // A type beyond the integer range prints as asterisks.
          say_sizing_loads(
              lpu,
              Edit("Illegal Load Type      :")
                  .i(type == std::numeric_limits<std::int32_t>::min() ? i64{99999999999} : type, 10)
                  .str());
          ierr -= 1;
          return ok = false;
      }
      if (status != 0) return failed_routine();
      total = add(total, size);
    } else if (key == "CURRENT") {
      total = add(total, std::max(r.n() + 6, 11));
      ncurrent += 1;
    } else if (key == "CURRHIST") {
      h1 = i64{r.n()} + 1;
    } else if (key == "CURFIELD") {
      h2 = i64{r.n()} + 1;
    } else if (key == "CURDIROF") {
      h3 = i64{r.n()} + 1;
    } else if (key == "FLUIDINT") {
      if (r.n() < 2) {
        error_line_sizing_loads(kR, lpu);
        read_error_line(key, lpu);
        say_sizing_loads(lpu, Edit("Too few parameters given      :").i(r.n(), 10).str());
        ierr -= 1;
        return ok = false;
      }
      double p[4] = {10.0, 0.0, 0.0, r.v_or0(2)};
      int size = 0;
      int status = 0;
      key_record(r, 10);
      LOAI10(p, "SIZE", size, iwave, lpu, status);
      if (status != 0) return failed_routine();
      total = add(total, add(size, 10));
    }
    return true;
  });
  if (ok) place.clear();
  if (ok) total = add(total, mul(h1 + h2 + h3, ncurrent));
  if (!fits(kR, "NWWALO", total, lpu)) {
    ierr -= 1;
    return 0;
  }
  return static_cast<int>(total);
}

// ---------------------------------------------------------------- LoaSiz_Wind

int LoaSiz_Wind(const std::int32_t* /*nocc*/, const double* rwa, const std::int32_t* /*ifirst*/,
                const std::int32_t* /*ilast*/, const std::int32_t* icfile, int ipos, int lpu,
                const std::int32_t* iwind, int& ierr) {
  RecordPlaceOnError place(lpu, ierr);
  constexpr std::string_view kR = "LoaSiz_Wind";
  static constexpr std::array<std::string_view, 2> kNames = {"GWF", "WINDFIEL"};
  Keywords keys(kNames, kR, lpu, ierr);
  if (!keys.ok()) return 0;
  // Grid size of the last GWF record of kind 2.
  double gy = 0.0;
  double gz = 0.0;
  walk(rwa, ipos, [&](const RecordCursor& r) {
    place.at(r.pos());
    if (keys.name(r.slot()) == "GWF" && r.n() >= 1 && r.iv_or0(1) == 2) {
      gy = r.v_or0(2);
      gz = r.v_or0(3);
    }
    return true;
  });
  place.clear();
  i64 total = 0;
  bool ok = true;
  walk(rwa, ipos, [&](const RecordCursor& r) {
    place.at(r.pos());
    if (keys.name(r.slot()) != "WINDFIEL") return true;
    if (r.n() < 2) {
      error_line_sizing_loads(kR, lpu);
      read_error_line("WINDFIEL", lpu);
      say_sizing_loads(lpu, Edit("Too few parameters given      :").i(r.n(), 10).str());
      ierr -= 1;
      return ok = false;
    }
    int size = 0;
    int status = 0;
    if (r.v_or0(2) >= 0.0) {
      double p[3] = {20.0, double(iwind[5]), double(iwind[6])};
      LOAI20(p, "SIZE", size, iwind, lpu, status);
      // The record holds its fixed values and time-factor pairs in front of
      // the special data: k = 2 m + 9 words, m pairs from value 14 on.
      total = add(total, 2 * std::max(0, (r.n() - 13) / 2) + 9);
    } else {
      double p[4] = {21.0, r.v_or0(2), gy, gz};
      LOAI21(p, "SIZE", size, iwind, icfile, lpu, status);
    }
    if (status != 0) {
      error_line_sizing_loads(kR, lpu);
      ierr -= 1;
      return ok = false;
    }
    total = add(total, size);
    return true;
  });
  if (ok) place.clear();
  if (!fits(kR, "NwWILO", total, lpu)) {
    ierr -= 1;
    return 0;
  }
  return static_cast<int>(total);
}

// ---------------------------------------------------------------- LoaSiz_Ice

int LoaSiz_Ice(const std::int32_t* nocc, const double* /*rwa*/, const std::int32_t* /*ifirst*/,
               const std::int32_t* /*ilast*/, int /*ipos*/, int lpu, const std::int32_t* /*iwave*/,
               int& ierr) {
  int failed = 0;
  const int n = count_of("ICELOAD", nocc, lpu, failed);
  if (failed != 0) {
    error_line_sizing_loads("LoaSiz_Ice", lpu);
    ierr -= 1;
    return 0;
  }
  if (!fits("LoaSiz_Ice", "NwIceLoa", mul(100, n), lpu)) {
    ierr -= 1;
    return 0;
  }
  return 100 * n;
}

// ---------------------------------------------------------------- LoaSiz_Drag

int LoaSiz_Drag(const std::int32_t* /*nocc*/, const double* rwa, const std::int32_t* /*ifirst*/,
                const std::int32_t* /*ilast*/, const std::int32_t* icfile, int ipos, int lpu,
                const std::int32_t* iwave, int& ierr) {
  constexpr std::string_view kR = "LoaSiz_Drag";
  static constexpr std::array<std::string_view, 1> kNames = {"DRAGLOAD"};
  Keywords keys(kNames, kR, lpu, ierr);
  if (!keys.ok()) return 0;
  i64 value = 0;
  walk(rwa, ipos, [&](const RecordCursor& r) {
    if (keys.name(r.slot()) != "DRAGLOAD" || r.n() < 2) return true;
    const int kind = r.iv_or0(2);
    if (kind == 1) {
      double work[1] = {0.0};
      int size = 0;
      int status = 0;
      Loai22(work, "SIZE", size, iwave, icfile, lpu, status);
      if (status != 0) {
        error_line_sizing_loads(kR, lpu);
        ierr -= 1;
        value = 0;
        return false;
      }
      value = size;
    } else if (kind == 3 || kind == 12 || kind == 13) {
      value = add(mul(6, i64{iwave[5]} + iwave[6]), 100);
    }
    return true;
  });
  if (!fits(kR, "NwRwDrag", value, lpu)) {
    ierr -= 1;
    return 0;
  }
  return static_cast<int>(value);
}

// ---------------------------------------------------------------- PILSIZ

void PILSIZ(std::int32_t* mstru, const std::int32_t* nocc, const double* rwa,
            const std::int32_t* /*ifirst*/, const std::int32_t* /*ilast*/, int ipos, int lpu,
            int& ierr) {
  RecordPlaceOnError place(lpu, ierr);
  constexpr std::string_view kR = "PILSIZ";
  static constexpr std::array<std::string_view, 5> kNames = {"SOILCHAR", "PILEGEO", "SOILDIAM",
                                                              "PILE_D-T", "PILEOPT"};
  Keywords keys(kNames, kR, lpu, ierr);
  if (!keys.ok()) return;
  int failed = 0;
  const i64 np1 = count_of("PILE", nocc, lpu, failed);
  const i64 ni = count_of("INNERPIL", nocc, lpu, failed);
  const i64 np = np1 + ni;
  const i64 g0 = count_of("PILEGEO", nocc, lpu, failed) + np;
  const i64 nd = count_of("PILE_D-T", nocc, lpu, failed);
  const i64 nsoilsu = count_of("SOILDIAM", nocc, lpu, failed);
  const i64 nc = count_of("SOILCHAR", nocc, lpu, failed);
  const i64 napisoil = i64{count_of("API_SOIL", nocc, lpu, failed)} + count_of("DISCSOIL", nocc, lpu, failed);
  const i64 f = count_of("SOILDISP", nocc, lpu, failed) + count_of("SOILACC", nocc, lpu, failed) > 0 ? 2 : 1;
  const int ifordisp = get_sizing_loads(mstru, "iFordisp", lpu, failed);
  const int iqzmodel = get_sizing_loads(mstru, "iQZModel", lpu, failed);
  const i64 mxelnp0 = get_sizing_loads(mstru, "MXELNP", lpu, failed);
  const i64 nelloa0 = get_sizing_loads(mstru, "NELLOA", lpu, failed);
  const i64 nnploa0 = get_sizing_loads(mstru, "NNPLOA", lpu, failed);
  const i64 mxmapr0 = get_sizing_loads(mstru, "MXMAPR", lpu, failed);
  const i64 mxmada = get_sizing_loads(mstru, "MXMADA", lpu, failed);
  if (failed != 0) {
    error_line_sizing_loads(kR, lpu);
    ierr -= 1;
    return;
  }

  i64 sn = 0, layers = 0, L = 0, k2 = 0;
  i64 mxpilg = 0, segments = 0, G = 0, mono = 0;
  i64 mxpldt = 0, ns = 0;
  double z_mud = sp(-1.0e20);
  std::vector<std::int32_t> options;  // distinct pile options, in order of appearance
  bool ok = true;
  walk(rwa, ipos, [&](const RecordCursor& r) {
    place.at(r.pos());
    const std::string_view key = keys.name(r.slot());
    if (key == "SOILCHAR") {
      sn = std::max<i64>(sn, r.n());
      const int kind = r.iv_or0(2);
      if (kind == 1) {
        layers = (i64{r.n()} - 6) / 5;
      } else if (kind == 2) {
        layers = (i64{r.n()} - 6) / 3;
        k2 += 1;
      }
      L = std::max(L, layers);
      if (r.n() >= 3) z_mud = r.v_or0(3);
    } else if (key == "PILEGEO") {
      mxpilg = std::max<i64>(mxpilg, r.n());
      const int kind = r.iv_or0(2);
      if (kind == 1) {
        segments = 1;
      } else if (kind == 2) {
        if (r.n() < 5) {
          error_line_sizing_loads(kR, lpu);
          read_error_line(key, lpu);
          say_sizing_loads(lpu, Edit("Too few parameters given      :").i(r.n(), 10).str());
          return ok = false;
        }
        if (!input_count(kR, key, r.v_or0(5), segments, lpu)) return ok = false;
      } else if (kind == 3) {
        mono += 1;
        if (r.n() >= 5) {
          if (!input_count(kR, key, r.v_or0(5), segments, lpu)) return ok = false;
        } else {
          segments = 8;
        }
        mxpilg = std::max(mxpilg, add(mul(2, segments), 5));
      }
      G = std::max(G, segments);
    } else if (key == "SOILDIAM" || key == "PILE_D-T") {
      mxpldt = std::max<i64>(mxpldt, r.n());
      ns += (i64{r.n()} - 2) / 4;
    } else if (key == "PILEOPT" && r.n() >= 2) {
      std::int32_t option = 0;
      if (!RecordCursor::whole(r.v_or0(2), option)) {
        refuse_value(kR, key, r.v_or0(2), lpu);
        return ok = false;
      }
      if (std::find(options.begin(), options.end(), option) == options.end()) options.push_back(option);
    }
    return true;
  });
  if (ok) place.clear();
  if (!ok) {
    ierr = -1;
    return;
  }

  const i64 B = mul(mul(L + 1, G), np);
  const i64 A = ifordisp == 1 ? mul(mul(L + 1, G), np1) : 0;
  const i64 z = mul(np1, G);
  i64 nnppil = mul(f, B);
  i64 nelpil = add(add(add(A, B), mul(f, B)), np);
  i64 nmapil = add(add(add(add(add(napisoil, mul(mul(4, f), B)), np), A), mul(mul(3, k2), L)), np);
  i64 ngepil = add(add(mul(mul(mono, nd), L), ns), g0);
  if (mono > 0) {
    nnppil = add(nnppil, mul(L + 1, mono));
    nelpil = add(nelpil, mul(mul(L + 1, mono), add(G, 1)));
    nmapil = add(nmapil, mul(3, mono));
    ngepil = add(ngepil, mul(2, mono));
  }
  if (iqzmodel > 0) {
    nnppil = add(nnppil, z);
    nelpil = add(nelpil, z);
    nmapil = add(nmapil, z);
  }
  const i64 mxmapr = std::max(mxmapr0, 3 * (mxmada / 4) + 2 * (mxmada / 2) + 37);
  if (!put_all(mstru, kR,
               {{"NNPPIL", nnppil},
                {"NELPIL", nelpil},
                {"NMAPIL", nmapil},
                {"NGEPIL", ngepil},
                {"NECPIL", mul(G, np)},
                {"NTRPIL", np},
                {"NLCPIL", mono},
                {"NPILE", np1},
                {"NSOIL", nc + k2},
                {"MXSOIL", std::max(sn, add(mul(5, L), 6)) + 1},
                {"MXPILG", mxpilg},
                {"MXELNP", add(add(mxelnp0, G), 2)},
                {"NPILDT", nd},
                {"MXPLDT", mxpldt},
                {"NELLOA", add(nelloa0, nelpil)},
                {"NNPLOA", add(nnploa0, nnppil)},
                {"nApiSoil", napisoil},
                {"nSoilSu", nsoilsu},
                {"nPileOpt", static_cast<i64>(options.size())},
                {"MXMAPR", mxmapr},
                {"NINPIL", ni},
                {"nMonoPil", mono},
                {"nIntPart", 2 * mono}},
               lpu, ierr)) {
    return;
  }
  int status = 0;
  PTTSTR(mstru, "Z_Mud", z_mud, lpu, status);
  if (status != 0) {
    error_line_sizing_loads(kR, lpu);
    ierr -= 1;
  }
}

// ---------------------------------------------------------------- FDISIZ

void FDISIZ(std::int32_t* mstru, const std::int32_t* nocc, const double* /*rwa*/,
            const std::int32_t* /*ifirst*/, const std::int32_t* /*ilast*/, int /*ipos*/, int lpu,
            int& ierr) {
  constexpr std::string_view kR = "FDISIZ";
  int failed = 0;
  const int ifordisp = get_sizing_loads(mstru, "iFordisp", lpu, failed);
  const i64 n = i64{count_of("NODEDISP", nocc, lpu, failed)} + count_of("NODEVELO", nocc, lpu, failed) +
                count_of("NODEACC", nocc, lpu, failed);
  if (failed != 0) {
    error_line_sizing_loads(kR, lpu);
    ierr -= 1;
    return;
  }
  const i64 k = ifordisp == 1 ? n : 0;
  put_all(mstru, kR, {{"NELFDI", k}, {"NMAFDI", k}}, lpu, ierr);
}

}  // namespace zanto
