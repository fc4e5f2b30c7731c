// Pressure-history input (see pressure_history_input.h).
#include "loads/input/pressure_history_input.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "base/views.h"
#include "data/pointer_lists.h"
#include "input/identifier_lists.h"
#include "input/record_places.h"
#include "input/record_processing.h"
#include "loads/hydro/field_face_loads.h"
#include "loads/input/load_reader_frames.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr int kPressureHitSet = 1000;      // entries of one history's hit set
constexpr int kPressureGroupMax = 99999;   // elements of one group
constexpr int kPressureGroupUnit = 61;
constexpr int kPressureGroupBase = 88000;

bool pressure_history_face(int t) { return t == 9 || t == 24 || t == 25; }

}  // namespace

void Pro_Mat2ElmNo2(const double* ids, int n, std::string_view keyword,
                    const std::int32_t* MEXMAT, const std::int32_t* MELMAT, int NMA, int NEL,
                    int room, int& count, std::int32_t* list, int lpu, int& ierr) {
  count = 0;
  const auto add = [&](int e) {
    if (count >= room) return false;
    list[count++] = e;
    return true;
  };
  if (n == 0) {
    for (int e = 1; e <= NEL; ++e)
      if (!add(e)) break;
    return;
  }
  for (int k = 0; k < n; ++k) {
    const int id = nint(ids[k]);
    const int mat = id < 1 ? 0 : IPOSIN(id, MEXMAT, NMA);
    if (mat == 0) {
      load_read_refusal(lpu, "Pro_Mat2ElmNo2", keyword, "   Nonexistent Material    ID    : ", id);
      ierr = -1;
      return;
    }
    for (int e = 1; e <= NEL; ++e)
      if (MELMAT[e - 1] == mat && !add(e)) return;
  }
}

void Pro_PH02(int source, const double* fields, int nfields, int type, int NEL,
              const std::int32_t* MELTYP, const std::int32_t* MELEX,
              const std::int32_t* MELMAT, const std::int32_t* MEXMAT, int NMA, int room,
              int& count, std::int32_t* elements, double* values, const std::int32_t* MNPC,
              const std::int32_t* MPMNPC, const double* TCOORD, int lpu, int& ierr) {
  count = 0;
  const int list_type = nint(fields[0]);
  const int sign = type == 3 ? -1 : 1;
  const auto take = [&](int e, double v) {
    if (count >= room) return;
    elements[count] = sign * e;
    values[count++] = v;
  };
  if (list_type == 10) {
    const double parameter = nfields >= 2 ? fields[1] : 0.0;
    for (int e = 1; e <= NEL; ++e) {
      if (!pressure_history_face(MELTYP[e - 1])) continue;
      int st = 0;
      const double v = LOA_0404(e, source, parameter, MNPC, MPMNPC, TCOORD, lpu, st);
      if (st != 0) {
        load_routine_line(lpu, "Pro_PH02 ");
        ierr = -1;
        return;
      }
      if (std::abs(v) > 1e-6) take(e, v);
    }
    return;
  }
  std::vector<std::int32_t> listed(static_cast<std::size_t>(std::max(NEL, 1)));
  int n = 0;
  if (list_type == 1) {
    int st = 0;
    Pro_Elm2ElmNo(fields + 1, nfields - 1, "PRESSHIS", MELEX, NEL, n, listed, lpu, st);
    if (st != 0) {
      load_routine_line(lpu, "Pro_PH02 ");
      ierr = -1;
      return;
    }
  } else if (list_type == 2) {
    int st = 0;
    Pro_Mat2ElmNo2(fields + 1, nfields - 1, "PRESSHIS", MEXMAT, MELMAT, NMA, NEL, NEL, n,
                   listed.data(), lpu, st);
    if (st != 0) {
      load_routine_line(lpu, "Pro_PH02 ");
      ierr = -1;
      return;
    }
  } else {
    load_read_refusal(lpu, "Pro_PH02 ", "PRESSHIS", "   Illegal List Type                     : ",
                      list_type);
    ierr = -1;
    return;
  }
  for (int k = 0; k < n; ++k)
    if (pressure_history_face(MELTYP[listed[k] - 1])) take(listed[k], 1.0);
}

void Pro_PH01(int source, int key, const double* rinp, const std::int32_t* ifirst,
              const std::int32_t* ilast, int NEL, const std::int32_t* MELTYP,
              const std::int32_t* MELEX, const std::int32_t* MELMAT,
              const std::int32_t* MEXMAT, int NMA, int& count, std::int32_t* elements,
              double* values, const std::int32_t* MNPC,
              const std::int32_t* MPMNPC, const double* TCOORD, int lpu, int& ierr) {
  RecordPlaceOnError place(lpu, ierr);
  count = 0;
  const int slot = keyword_slot("PRESSHIS");
  std::vector<std::int32_t> got(static_cast<std::size_t>(std::max(NEL, 1)));
  std::vector<double> got_values(got.size());
  for (InputRecord r : records_of(slot, ifirst, ilast, rinp)) {
    place.at(r.pos);
    const int type = r.iv(2);
    if (r.iv(1) != key || (type != 2 && type != 3)) continue;
    if (r.n() < 4) {
      load_read_refusal(lpu, "Pro_PH01", "PRESSHIS", "   Too few parameters given      : ", r.n());
      say(lpu, "   Load Case                     : ");
      ierr = -1;
      return;
    }
    int n = 0, st = 0;
    Pro_PH02(source, r.at(3), r.n() - 2, type, NEL, MELTYP, MELEX, MELMAT, MEXMAT, NMA, NEL, n,
             got.data(), got_values.data(), MNPC, MPMNPC, TCOORD, lpu, st);
    if (st != 0) {
      load_routine_line(lpu, "Pro_PH01");
      ierr = -1;
      return;
    }
    for (int k = 0; k < n; ++k) {
      const int e = std::abs(got[k]);
      int at = 0;
      for (int j = 0; j < count && at == 0; ++j)
        if (std::abs(elements[j]) == e) at = j + 1;
      if (got[k] < 0) {
        if (at != 0) {
          elements[at - 1] = -e;
          values[at - 1] = 0.0;
        }
        continue;
      }
      if (at != 0) {
        elements[at - 1] = e;
        values[at - 1] = got_values[k];
        continue;
      }
      if (count >= kPressureHitSet) {
        load_read_refusal(lpu, "Pro_PH01", "PRESSHIS");
        say(lpu, "   Too Many hit Shells             ");
        say(lpu, int_line("   Max Points                    : ", kPressureHitSet));
        say(lpu, int_line("   Load Case                     : ", key));
        ierr = -1;
        return;
      }
      elements[count] = e;
      values[count++] = got_values[k];
    }
  }
}

void Pro_PH03(int NLDCS, const std::int32_t* MEXLOA, const std::int32_t* MPMPPH,
              const std::int32_t* MPPHST, const double* PRSHST, const std::int32_t* MELEX,
              int lpu, int& ierr) {
  std::vector<std::int32_t> group;
  for (int i = 1; i <= NLDCS; ++i) {
    group.clear();
    for (int r = MPMPPH[i - 1]; r < MPMPPH[i]; ++r) {
      const double* rec = PRSHST + (MPPHST[r - 1] - 1);
      const int k = nint(rec[1]);
      for (int j = 0; j < k; ++j) {
        const int e = nint(rec[2 + j]);
        if (e < 1 || std::abs(rec[2 + k + j]) <= 1e-6) continue;
        if (std::find(group.begin(), group.end(), e) != group.end()) continue;
        if (static_cast<int>(group.size()) >= kPressureGroupMax) {
          load_routine_line(lpu, "Pro_PH03");
          say(lpu, "");
          say(lpu, "");
          say(lpu, "   Too Many hit Shells             ");
          say(lpu, int_line("   Max Points                    : ", kPressureGroupMax));
          say(lpu, int_line("   Load Case                     : ", MEXLOA[i - 1]));
          ierr = -1;
          return;
        }
        group.push_back(e);
      }
    }
    if (group.empty()) continue;
    const int lc = MEXLOA[i - 1];
    std::string name = "PressCase_" + std::to_string(lc);
    name.resize(16, ' ');
    unit_write_line(kPressureGroupUnit, "'");
    unit_write_line(kPressureGroupUnit,
                    Edit(" Name Group ").i(lc + kPressureGroupBase, 10).x(5).a(name).str());
    unit_write_line(kPressureGroupUnit,
                    Edit(" GroupDef   ").i(lc + kPressureGroupBase, 10).x(5).a("Elem").str());
    for (std::size_t j = 0; j < group.size(); j += 5) {
      Edit line;
      line.x(12);
      for (std::size_t q = j; q < group.size() && q < j + 5; ++q) line.i(MELEX[group[q] - 1], 10);
      unit_write_line(kPressureGroupUnit, line.str());
    }
  }
  unit_write_line(kPressureGroupUnit, "'");
  unit_write_line(kPressureGroupUnit, "' ---- e o f --- ");
  unit_close(kPressureGroupUnit);
}

void Pro_PH00(const double* rinp, const std::int32_t* ifirst, const std::int32_t* ilast,
              int NLDCS, const std::int32_t* MEXLOA, std::int32_t* MPMPPH, std::int32_t* MPPHST,
              double* PRSHST, int NEL, const std::int32_t* MELTYP, const std::int32_t* MNPC,
              const std::int32_t* MPMNPC, const std::int32_t* MELEX,
              const std::int32_t* MELMAT, const std::int32_t* MEXMAT, int NMA,
              const double* TCOORD, int nwprshst, int nwmpphst, int lpu, int& ierr) {
  RecordPlaceOnError place(lpu, ierr);
  std::fill(MPMPPH, MPMPPH + NLDCS + 1, 1);
  MPPHST[0] = 1;
  const int slot = keyword_slot("PRESSHIS");
  const auto routine_only = [&] {
    load_routine_line(lpu, "Pro_PH00");
    ierr = -1;
  };
  if (slot == 0) return routine_only();
  std::vector<std::int32_t> elements(kPressureHitSet);
  std::vector<double> values(kPressureHitSet);
  for (int i = 1; i <= NLDCS; ++i) {
    const int key = MEXLOA[i - 1];
    for (InputRecord r : records_of(slot, ifirst, ilast, rinp)) {
      place.at(r.pos);
      if (r.iv(1) != key || r.iv(2) != 1) continue;
      const int n = r.n();
      if (n < 8) {
        load_read_refusal(lpu, "Pro_PH00", "PRESSHIS", "   Too few parameters given      : ", n);
        say(lpu, "   Load Case                     : ");
        ierr = -1;
        return;
      }
      if (r.iv(3) != -1) {
        load_read_refusal(lpu, "Pro_PH00", "PRESSHIS", "   Illegal Field Type            : ",
                          r.iv(3));
        say(lpu, int_line("   Load Case                     : ", key));
        ierr = -1;
        return;
      }
      const int source = IPOSIN(r.iv(4), MELEX, NEL);
      if (source == 0) {
        load_read_refusal(lpu, "Pro_PH00", "PRESSHIS", "   Nonexistent Element     ID    : ",
                          r.iv(4));
        say(lpu, int_line("   Load Case                     : ", key));
        ierr = -1;
        return;
      }
      const int pairs = (n - 4) / 2;
      int k = 0, st = 0;
      Pro_PH01(source, key, rinp, ifirst, ilast, NEL, MELTYP, MELEX, MELMAT, MEXMAT, NMA, k,
               elements.data(), values.data(), MNPC, MPMNPC, TCOORD, lpu, st);
      // The assignment record that failed is named by Pro_PH01.
      if (st != 0) {
        place.clear();
        return routine_only();
      }
      const int len = 2 * pairs + 2 * k + 2;
      const int rec = MPMPPH[i];
      const int p = MPPHST[rec - 1];
      if (rec + 1 > nwmpphst || p + len - 1 > nwprshst) return routine_only();
      double* out = PRSHST + (p - 1);
      out[0] = len;
      out[1] = k;
      for (int j = 0; j < k; ++j) {
        out[2 + j] = elements[j];
        out[2 + k + j] = values[j];
      }
      std::copy_n(r.at(5), 2 * pairs, out + 2 + 2 * k);
      MPMPPH[i] = rec + 1;
      MPPHST[rec] = p + len;
    }
    place.clear();
    std::fill(MPMPPH + i + 1, MPMPPH + NLDCS + 1, MPMPPH[i]);
  }
  int st = 0;
  Pro_PH03(NLDCS, MEXLOA, MPMPPH, MPPHST, PRSHST, MELEX, lpu, st);
  if (st != 0) routine_only();
}

}  // namespace zanto
