// User fracture, termination and occurrence criteria.
#include "input/user_criteria_input.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/views.h"
#include "data/pointer_lists.h"
#include "input/identifier_lists.h"
#include "input/record_places.h"
#include "input/record_processing.h"

namespace zanto {

namespace {

void clear(double* a, std::int64_t n) { std::fill(a, a + std::max<std::int64_t>(n, 0), 0.0); }

}  // namespace

void PROUFR(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int NZANRA,
            int NEL, const std::int32_t* MELEX, double* TZANRA, int MXUFPR, int NMA,
            const std::int32_t* MEXMAT, const std::int32_t* MELMAT, int NGE,
            const std::int32_t* MEXGEO, const std::int32_t* MELGEO, int NLDCS,
            const std::int32_t* MEXLOA, int restart, int lpu, int& ierr) {
  ierr = 0;
  const auto head = [&] {
    say(lpu, "*** ERROR IN PROUFR ***");
    ierr = -1;
  };
  // The record being read (its place in the store, one a criterion) ends
  // each refusal with its line.
  int at = 0;
  std::vector<int> read_at(static_cast<std::size_t>(std::max(NZANRA, 0)) + 1, 0);
  const auto fail = [&](std::string_view text, std::int64_t value, bool with_value = true) {
    head();
    say(lpu, quote_read_line("USERFRAC"));
    say(lpu, with_value ? int_line(text, value) : std::string(text));
    const std::string where = record_place_line(at, 0);
    if (!where.empty()) say(lpu, where);
  };
  const std::string_view too_many = "   Too many parameters specified         : ";
  const std::string_view too_few = "   Too few  parameters specified         : ";
  const std::string_view bad_elem = "   Illegal Element   ID                  : ";

  clear(TZANRA, static_cast<std::int64_t>(MXUFPR) * NZANRA);
  auto t = m1(TZANRA, MXUFPR);
  const SlotRecords records = records_of(keyword_slot("USERFRAC"), ifirst, ilast, rwa);
  auto it = records.begin();
  for (int i = 1; i <= NZANRA; ++i, ++it) {
    if (!(it != records.end())) {
      head();
      say(lpu, "   \"USERFRAC\" input missing ");
      return;
    }
    const InputRecord r = *it;
    at = read_at[static_cast<std::size_t>(i)] = r.pos;
    const int n = r.n();
    const int m = n - 1;
    if (m < 0) return fail("   No parameters specified           ", 0, false);
    const int k = r.iv(1);
    if (restart == 1) {
      const int e = k >= 1 ? IPOSIN(k, MELEX, NEL) : 0;
      if (e == 0) return fail(bad_elem, k);
      t(1, i) = e;
      for (int j = 2; j <= std::min(n, MXUFPR); ++j) t(j, i) = r.v(j);
      continue;
    }
    // Words 2 .. m + 1 must lie within the column.
    if (m >= MXUFPR) return fail(too_many, m);
    if (k == 0) return fail(bad_elem, k);
    if (k > 0) {
      const int e = IPOSIN(k, MELEX, NEL);
      if (e == 0) return fail(bad_elem, k);
      t(1, i) = e;
      for (int j = 2; j <= n; ++j) t(j, i) = r.v(j);
      continue;
    }
    const int kind = -k;
    if (kind < 1 || kind > 3) return head();
    const int type = r.iv(2);
    const int H = (type == 2 || type == 5) ? 4 : 3;
    const int c = n - H;
    const int room = MXUFPR - H;
    if (c < 0) return fail(too_few, c);
    if (kind == 1 && c > NEL) return fail(too_many, c);
    if (kind == 2 && c > NMA) return fail(too_many, c);
    if (kind == 3 && c > NGE) return fail(too_many, c);
    if (kind != 1 && c == 0) return fail(too_few, 0);
    for (int j = 2; j <= H; ++j) t(j, i) = r.v(j);
    int count = 0;
    const auto append = [&](int e) {
      if (count >= room) {
        fail("   Number of elements exeeds limit of    : ", room);
        say(lpu, "   Spread input over several UserFrac records.    ");
        return false;
      }
      ++count;
      t(H + count, i) = e;
      t(1, i) = -count;
      return true;
    };
    if (kind == 1 && c == 0) {
      for (int e = 1; e <= NEL; ++e) {
        if (!append(e)) return;
      }
      continue;
    }
    for (int j = H + 1; j <= n; ++j) {
      const int id = r.iv(j);
      if (kind == 1) {
        const int e = id >= 1 ? IPOSIN(id, MELEX, NEL) : 0;
        if (e == 0) return fail(bad_elem, id);
        if (!append(e)) return;
        continue;
      }
      const std::int32_t* ids = kind == 2 ? MEXMAT : MEXGEO;
      const std::int32_t* of_elem = kind == 2 ? MELMAT : MELGEO;
      const int internal = id >= 1 ? IPOSIN(id, ids, kind == 2 ? NMA : NGE) : 0;
      if (internal == 0)
        return fail(kind == 2 ? "   Illegal material ID                   : "
                              : "   Illegal geometry ID                   : ",
                    id);
      for (int e = 1; e <= NEL; ++e) {
        if (v1(of_elem)(e) == internal && !append(e)) return;
      }
    }
  }
  for (int i = 1; i <= NZANRA; ++i) {
    if (InputRecord::whole(t(2, i)) != 2) continue;
    const int id = InputRecord::whole(t(3, i));
    at = read_at[static_cast<std::size_t>(i)];
    if (IPOSIN(id, MEXLOA, NLDCS) == 0) return fail("   Illegal Load Case ID                  : ", id);
  }
}

void Pro_Terminate(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                   int nUsrTerm, int MxUsrTrm, double* TERMCTR, int NEL, std::int32_t* MCHKTERM,
                   const std::int32_t* MELEX, int NGE, const std::int32_t* MELGEO,
                   const std::int32_t* MEXGEO, int NMA, const std::int32_t* MELMAT,
                   const std::int32_t* MEXMAT, const ElementGroups& groups,
                   const std::int32_t*, std::span<std::int32_t> scratch, int lpu, int& ierr) {
  ierr = 0;
  if (nUsrTerm < 1) return;
  clear(TERMCTR, static_cast<std::int64_t>(MxUsrTrm) * nUsrTerm);
  auto watch = v1(MCHKTERM);
  for (int e = 1; e <= NEL; ++e) watch(e) = 1;
  auto table = m1(TERMCTR, MxUsrTrm);
  const SlotRecords records = records_of(keyword_slot("TERMINAT"), ifirst, ilast, rwa);
  int columns = 0;
  for (InputRecord r : records) {
    if (r.n() < 3) {
      say(lpu, "*** ERROR IN Pro_Terminate  ***");
      say(lpu, star_read_line("TERMINAT"));
      say(lpu, int_line("   Too few parameters given     : ", r.n()));
      if (const std::string where = record_place_line(r.pos, 0); !where.empty()) say(lpu, where);
      ierr = -1;
      return;
    }
    if (r.v(1) < 0.0) continue;
    if (columns >= nUsrTerm) {
      say(lpu, "*** ERROR IN Pro_Terminate  ***");
      ierr = -1;
      return;
    }
    ++columns;
    for (int j = 1; j <= std::min(r.n(), MxUsrTrm); ++j) table(j, columns) = r.v(j);
  }
  int flag = 0;
  bool first_list = true;
  for (InputRecord r : records) {
    if (r.v(1) > 0.0) continue;
    const int kind = r.iv(1);
    if (kind == -1) flag = 1;
    if (kind == -2) flag = 0;
    if (first_list && flag == 1) {
      for (int e = 1; e <= NEL; ++e) watch(e) = 0;
    }
    first_list = false;
    int count = 0;
    Pro_IDs2Elm(rwa, r.iv(2), r.pos + 4, r.n() - 2, "TERMINAT", NEL, NGE, NMA, groups.NELGRP,
                MELGEO, MEXGEO, MELMAT, MEXMAT, MELEX, groups.MPMEGR, groups.MEGR, groups.MPMGRP,
                groups.MMGRUP, scratch, count, lpu, ierr, r.pos);
    if (ierr != 0) {
      ierr = -1;
      return;
    }
    for (int j = 0; j < count; ++j) watch(scratch[static_cast<std::size_t>(j)]) = flag;
  }
}

void Pro_Occurrence(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                    int nOccurs, int MxOccPr, double* OCCURS, int& iActOcc, int lpu, int& ierr) {
  ierr = 0;
  iActOcc = 0;
  clear(OCCURS, static_cast<std::int64_t>(MxOccPr) * nOccurs);
  auto table = m1(OCCURS, MxOccPr);
  const auto head = [&] {
    say(lpu, "*** ERROR IN Pro_Occurrence ***");
    ierr = -1;
  };
  int defined = 0;
  // The record that activates an occurrence, for the refusal of its ID.
  int activated_at = 0;
  const auto place = [&](int pos, int k) {
    if (const std::string where = record_place_line(pos, k); !where.empty()) say(lpu, where);
  };
  for (InputRecord r : records_of(keyword_slot("OCCURREN"), ifirst, ilast, rwa)) {
    const int kind = r.iv(2);
    if (r.n() < 2 || (kind == 2 && r.n() < 5)) {
      head();
      say(lpu, star_read_line("OCCURREN"));
      say(lpu, int_line("   Too few parameters given      : ", r.n()));
      place(r.pos, 0);
      return;
    }
    if (kind == 1) {
      iActOcc = r.iv(1);
      activated_at = r.pos;
    } else if (kind == 2) {
      if (defined >= nOccurs) return head();
      ++defined;
      for (int j = 1; j <= std::min(r.n(), MxOccPr); ++j) table(j, defined) = r.v(j);
    } else {
      head();
      say(lpu, "   Error during read of OCCURREN input ");
      say(lpu, int_line("   Illegal Keyword  Type                 : ", kind));
      place(r.pos, 2);
      return;
    }
  }
  if (iActOcc >= 1) {
    for (int k = 1; k <= nOccurs; ++k) {
      if (InputRecord::whole(table(1, k)) == iActOcc) return;
    }
    head();
    say(lpu, "   Error during read of OCCURREN input ");
    say(lpu, int_line("   Activating nonexistent ID             : ", iActOcc));
    place(activated_at, 1);
  }
}

}  // namespace zanto
