// Time-history input into the history table.
#include "loads/input/time_history_input.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/views.h"
#include "data/pointer_lists.h"
#include "input/record_places.h"
#include "input/record_processing.h"
#include "loads/time_history_size.h"
#include "platform/process.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr int kDumpUnit = 40;

}  // namespace

void PROTHI(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int NTHIST,
            int MXTHST, std::int32_t* MEXHST, double* TIMHST, int lpu, int& ierr) {
  ierr = 0;
  RecordPlaceOnError place(lpu, ierr);
  auto ids = v1(MEXHST);
  auto col = m1(TIMHST, MXTHST);
  const double zero = sp(1.0e-20);
  for (int i = 1; i <= NTHIST; ++i) ids(i) = 0;
  const auto head = [&] {
    say(lpu, "*** ERROR IN PROTHI ***");
    ierr = -1;
  };
  const auto fail = [&](std::initializer_list<std::string> lines) {
    head();
    say(lpu, quote_read_line("TIMEHIST"));
    for (const std::string& l : lines) say(lpu, l);
  };
  const auto id_line = [](int id) {
    return int_line("   Occured for history ID                : ", id);
  };
  const int slot = keyword_slot("TIMEHIST");
  if (slot == 0) return head();

  bool dump = false;
  const SlotRecords records = records_of(slot, ifirst, ilast, rwa);
  auto it = records.begin();
  for (int i = 1; i <= NTHIST && it != records.end(); ++i, ++it) {
    const InputRecord r = *it;
    place.at(r.pos);
    const int n = r.n();
    const int id = r.iv(1);
    if (id < 1) return fail({int_line("   Illegal external time-history data no  : ", id)});
    if (IPOSIN(id, MEXHST, NTHIST) != 0)
      return fail({int_line("   Time history ID is doubly defined       : ", id)});
    ids(i) = id;
    if (n - 1 > MXTHST)
      return fail({int_line("   Number of data exceeds limit. Limit is  : ", MXTHST)});
    for (int j = 1; j <= MXTHST; ++j) col(j, i) = 0.0;
    const int type = r.iv(2);
    const auto first_point = [&](double t, double f) {
      fail({"   First point must be zero,zero. ",
            Edit("   Specified First Point   (time,fac)    : ").f(t, 12, 3).f(f, 12, 3).str(),
            id_line(id)});
    };
    if (type == 999) {
      dump = true;
      continue;
    }
    col(1, i) = type;
    if (type == 1 || type == 10) {
      // Pairs (time, factor) after the type (and after v for type 10); an
      // unpaired last value is dropped.
      const int lead = type == 1 ? 2 : 3;
      const int k = std::max(0, (n - lead) / 2);
      const int words = 2 * k + lead;
      if (words > MXTHST) return head();
      const double t1 = r.v(lead + 1), f1 = r.v(lead + 2);
      if (type == 1 && k >= 1 && t1 > zero) return first_point(t1, f1);
      if (type == 10 && k >= 1 && (t1 > zero || f1 > zero)) return first_point(t1, f1);
      if (type == 10) col(2, i) = r.v(3);
      col(lead, i) = k;
      for (int j = 1; j <= 2 * k; ++j) col(lead + j, i) = r.v(lead + j);
      continue;
    }
    if (type == 6) {
      const int N = n - 3;
      if (N + 3 > MXTHST) return head();
      col(2, i) = N;
      for (int j = 3; j <= n; ++j) col(j, i) = r.v(j);
      continue;
    }
    if (type == 4) col(4, i) = sp(-1.0e30);
    for (int j = 3; j <= n; ++j) col(j - 1, i) = r.v(j);
  }
  place.clear();

  if (dump) {
    int err = 0;
    THIDMP(NTHIST, MXTHST, MEXHST, TIMHST, kDumpUnit, err);
    unit_close(kDumpUnit);
    stop_run(0);
  }

  for (int i = 1; i <= NTHIST; ++i) {
    if (ids(i) == 0 || nint(col(1, i)) != 9) continue;
    int index[2] = {0, 0};
    for (int j = 0; j < 2; ++j) {
      const int ref = InputRecord::whole(col(3 + j, i));
      index[j] = ref != 0 ? IPOSIN(ref, MEXHST, NTHIST) : 0;
      if (index[j] == 0)
        return fail({int_line("   Combination of nonexistent History    : ", ref), id_line(ids(i))});
    }
    const int na = THI_Size(&col(1, index[0]));
    const int nb = THI_Size(&col(1, index[1]));
    if (na <= 0 || nb <= 0) return fail({"   Illegal Combination.", id_line(ids(i))});
    if (7 + na + nb > MXTHST)
      return fail({int_line("   Number of data exceeds limit. Limit is  : ", MXTHST), id_line(ids(i))});
    col(3, i) = index[0];
    col(4, i) = index[1];
    col(5, i) = 8;
    col(6, i) = 8 + na;
    col(7, i) = 8 + na + nb;
    for (int j = 1; j <= na; ++j) col(7 + j, i) = col(j, index[0]);
    for (int j = 1; j <= nb; ++j) col(7 + na + j, i) = col(j, index[1]);
    for (int j = 8 + na + nb; j <= MXTHST; ++j) col(j, i) = 0.0;
  }
}

void THIDMP(int NTHIST, int MXTHST, const std::int32_t* MEXHST, const double* TIMHST, int lun,
            int& ierr) {
  ierr = 0;
  auto col = m1(TIMHST, MXTHST);
  for (int i = 1; i <= NTHIST; ++i) {
    if (nint(col(1, i)) != 1) continue;
    const int k = nint(col(2, i));
    if (k <= 1) continue;
    const double dt = col(5, i) - col(3, i);
    if (!(dt > 0.0)) continue;
    unit_write_line(lun, "'");
    unit_write_line(lun, "'            Hist ID     Type        TimeInc");
    unit_write_line(lun,
                    Edit(" TimeHist ").i(v1(MEXHST)(i), 9).a("  ConstInc ").e(dt, 12, 5).str());
    for (int first = 1; first <= k; first += 5) {
      Edit line(std::string(10, ' '));
      for (int j = first; j <= std::min(k, first + 4); ++j) line.f(col(2 + 2 * j, i), 12, 4);
      unit_write_line(lun, line.str());
    }
    unit_write_line(lun, Edit("' Last Time in current history : ").e((k - 1) * dt, 12, 3).str());
  }
  unit_write_line(lun, "'");
  unit_write_line(lun, "'  -------- End Dump of TimeHist --------");
}

}  // namespace zanto
