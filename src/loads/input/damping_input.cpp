// Spring and element damping input (see damping_input.h).
#include "loads/input/damping_input.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "base/views.h"
#include "data/pointer_lists.h"
#include "input/identifier_lists.h"
#include "input/record_places.h"
#include "input/record_processing.h"
#include "loads/input/load_reader_frames.h"

namespace zanto {

namespace {

constexpr int kDampingMaxEntry = 2001;  // words of one dependency entry after its first two

bool damping_input_spring_type(int t) {
  return t == 15 || t == 18 || t == 48 || t == 49 || t == 181 || t == 491 || t == 496 ||
         t == 497;
}
bool damping_input_spring_material(int t) {
  return t == 3 || t == 5 || t == 8 || t == 9 || t == 23;
}
bool damping_input_set_type(int t) { return t == 15 || t == 49 || t == 491 || t == 498; }

// Data words that follow the damping type of a set, by the type (0: an
// unknown type).
int damping_input_words(int t) {
  if (t == 1) return 6;
  if (t == 11 || t == 21) return 2;
  if (t == 12 || t == 22) return 12;
  return 0;
}

}  // namespace

void Pro_SprDmp(const double* rinp, const std::int32_t* ifirst, const std::int32_t* ilast,
                int nelx, const std::int32_t* MELEX, const std::int32_t* MELMAT,
                const std::int32_t* MELTYP, int MXSPRDMP, const std::int32_t* MATYP,
                const std::int32_t* MEXMAT, double* SPRDMP, std::int32_t* MPDMPDEP,
                double* DAMPDEP, int nDampDep, int NMA, const double* TMAPA, int MXMAPR,
                std::int32_t* scratch, int MXTHST, const std::int32_t* MEXHST,
                const double* TIMHST, int NTHIST, int nControl, int MxCtrlPr,
                const double* CTRLDATA, int nDmpData, int MxDmpDat, double* DAMPDATA,
                std::int32_t* MEXDAMP, std::int32_t* MELDAMP, int /*NSPRDAMP*/, int nwdampdep,
                int lpu, int& ierr) {
  RecordPlaceOnError place(lpu, ierr);
  std::string keyword;
  const auto refuse = [&](std::string_view text, int value) {
    load_quote_refusal(lpu, "Pro_SprDmp", keyword, text, value);
    ierr = -1;
  };
  const auto routine_only = [&] {
    load_routine_line(lpu, "Pro_SprDmp");
    ierr = -1;
  };
  const auto column = [&](int e) { return SPRDMP + static_cast<std::ptrdiff_t>(e - 1) * MXSPRDMP; };
  const auto slot_of = [&](const char* kw) {
    const int s = keyword_slot(kw);
    keyword = keyword8(kw);
    return s;
  };
  // Internal number of a listed element, or 0 after a refusal.
  const auto element = [&](int ext) {
    if (ext < 1) return refuse("   Illegal external element number       : ", ext), 0;
    const int e = IPOSIN(ext, MELEX, nelx);
    if (e == 0) refuse("   Nonexsisting external element number  : ", ext);
    return e;
  };
  const std::span<std::int32_t> list(scratch, static_cast<std::size_t>(std::max(nelx, 0)));

  // 1. Damping data sets.
  int slot = slot_of("DAMPDATA");
  if (slot == 0) return routine_only();
  int j = 0;
  for (InputRecord r : records_of(slot, ifirst, ilast, rinp)) {
    place.at(r.pos);
    const int n = r.n();
    if (n < 4) return refuse("   Too few parameters given              : ", n);
    const int id = r.iv(1);
    if (id < 1) return refuse("   Illegal ID                            : ", id);
    if (IPOSIN(id, MEXDAMP, j) != 0) return refuse("   Doubly Defined ID                     : ", id);
    if (j + 1 > nDmpData) return routine_only();
    ++j;
    MEXDAMP[j - 1] = id;
    std::copy_n(r.at(2), std::min(n - 1, MxDmpDat),
                DAMPDATA + static_cast<std::ptrdiff_t>(j - 1) * MxDmpDat);
  }
  place.clear();
  if (j != nDmpData) return routine_only();

  // 2. Damping values per slot.
  slot = slot_of("SPRIDAMP");
  if (slot == 0) return routine_only();
  for (InputRecord r : records_of(slot, ifirst, ilast, rinp)) {
    place.at(r.pos);
    const int n = r.n();
    if (n < 2) return refuse("   Too few parameters given              : ", n);
    if (n > nelx + 2) return refuse("   Too many elements specified           : ", n - 2);
    const int k = r.iv(1);
    if (k < 1 || k > 6) return refuse("   Illegal Slot Number                   : ", k);
    const bool all = n == 2;
    const int count = all ? nelx : n - 2;
    for (int i = 1; i <= count; ++i) {
      int e = i;
      if (!all && (e = element(r.iv(2 + i))) == 0) return;
      if (!damping_input_spring_type(MELTYP[e - 1])) continue;
      if (!damping_input_spring_material(MATYP[MELMAT[e - 1] - 1])) {
        if (all) continue;
        return refuse("   Illegal element/material type for element: ", MELEX[e - 1]);
      }
      column(e)[0] = 1;
      column(e)[k] = r.v(2);
    }
  }
  place.clear();

  // 3. Data sets on elements.
  slot = slot_of("ELEMDAMP");
  if (slot == 0) return routine_only();
  for (InputRecord r : records_of(slot, ifirst, ilast, rinp)) {
    place.at(r.pos);
    const int n = r.n();
    if (n < 2) return refuse("   Too few parameters given              : ", n);
    if (n > nelx + 2) return refuse("   Too many elements specified           : ", n - 2);
    const int set = IPOSIN(r.iv(1), MEXDAMP, nDmpData);
    if (set == 0) return refuse("   Nonexistent ID                        : ", r.iv(1));
    const double* data = DAMPDATA + static_cast<std::ptrdiff_t>(set - 1) * MxDmpDat;
    const int t = nint(data[0]);
    const int words = damping_input_words(t);
    if (words == 0 || words + 1 > MxDmpDat || words + 1 > MXSPRDMP)
      return refuse("   Illegal Damping Type                  : ", t);
    const int list_type = n == 2 ? 4 : r.iv(2);
    int count = 0, st = 0;
    if (list_type == 1) {
      Pro_Elm2ElmNo(r.at(3), n - 2, keyword, MELEX, nelx, count, list, lpu, st);
    } else if (list_type == 2) {
      Pro_Mat2ElmNo(r.at(3), n - 2, keyword, MEXMAT, MELMAT, NMA, nelx, count, list, lpu, st);
    } else if (list_type == 4) {
      count = nelx;
      for (int e = 1; e <= nelx; ++e) scratch[e - 1] = e;
    } else {
      return refuse("   Illegal ID List Type                  : ", list_type);
    }
    if (st != 0) return routine_only();
    for (int i = 0; i < count; ++i) {
      const int e = scratch[i];
      if (!damping_input_set_type(MELTYP[e - 1])) continue;
      column(e)[0] = t;
      std::copy_n(data + 1, words, column(e) + 1);
    }
  }
  place.clear();

  // 4. Dependencies.
  slot = slot_of("DAMPDEP");
  if (slot == 0) return routine_only();
  MPDMPDEP[0] = 1;
  j = 0;
  for (InputRecord r : records_of(slot, ifirst, ilast, rinp)) {
    place.at(r.pos);
    const int n = r.n();
    if (n < 4) return refuse("   Too few parameters given              : ", n);
    if (n > nelx + 4) return refuse("   Too many elements specified           : ", n - 4);
    const int d = r.iv(1), ref = r.iv(2), k = r.iv(3), flag = r.iv(4);
    std::vector<double> entry(2 + kDampingMaxEntry, 0.0);
    int len = 0;
    if (d == 1) {
      if (ref < 1) return refuse("   Illegal external TimeHist ID          : ", ref);
      const int h = IPOSIN(ref, MEXHST, NTHIST);
      if (h == 0) return refuse("   Nonexsisting TimeHist ID              : ", ref);
      const double* hist = TIMHST + static_cast<std::ptrdiff_t>(h - 1) * MXTHST;
      len = nint(hist[0]) == 1 ? 2 * nint(hist[1]) + 2 : 15;
      if (len < 2 || len > kDampingMaxEntry) return routine_only();
      std::copy_n(hist, std::min(len, MXTHST), entry.begin() + 2);
    } else if (d == 2 || d == 3) {
      if (ref < 1) return refuse("   Illegal external Material ID          : ", ref);
      const int mat = IPOSIN(ref, MEXMAT, NMA);
      if (mat == 0) return refuse("   Nonexsisting external Material ID     : ", ref);
      if (MATYP[mat - 1] != 2) return refuse("   Wrong material type for Material ID   : ", ref);
      const double* par = TMAPA + static_cast<std::ptrdiff_t>(mat - 1) * MXMAPR;
      const int m = MXMAPR >= 8 ? nint(par[7]) : 0;
      if (m < 0 || 8 + 2 * m > MXMAPR || 2 * m + 1 > kDampingMaxEntry) return routine_only();
      len = 2 * m + 1;
      entry[2] = m;
      std::copy_n(par + 8, 2 * m, entry.begin() + 3);
    } else if (d == 4) {
      if (ref < 1 || ref > nControl)
        return refuse("   Illegal Control Reference             : ", ref);
      const int t = nint(CTRLDATA[static_cast<std::ptrdiff_t>(ref - 1) * MxCtrlPr]);
      if (t != 3 && t != 4) return refuse("   Illegal Control Type                  : ", t);
      len = 5;
      entry[1] = ref;
      entry[2] = t;
    } else {
      return refuse("   Illegal Depend Type for ID            : ", ref);
    }
    if (k < 1 || k > 6) return refuse("   Illegal Slot Number                   : ", k);
    const int p = MPDMPDEP[j];
    if (j + 1 > nDampDep || p + len + 1 > nwdampdep) return routine_only();
    entry[0] = d;
    std::copy_n(entry.begin(), len + 2, DAMPDEP + (p - 1));
    ++j;
    MPDMPDEP[j] = p + len + 2;
    if (flag != 1) continue;
    const auto mark = [&](int e) { column(e)[k + 12] = j; };
    if (n == 4) {
      for (int e = 1; e <= nelx; ++e)
        if (nint(column(e)[0]) > 0) mark(e);
      continue;
    }
    for (int f = 5; f <= n; ++f) {
      const int ext = r.iv(f);
      const int e = ext < 1 ? 0 : IPOSIN(ext, MELEX, nelx);
      if (e == 0) return refuse("   Illegal external element number       : ", ext);
      if (nint(column(e)[0]) <= 0) return refuse("   SpriDamp is not defined for element   : ", ext);
      mark(e);
    }
  }
  place.clear();

  // 5. Element damping flags.
  for (int e = 1; e <= nelx; ++e) MELDAMP[e - 1] = column(e)[0] > 0.1 ? 1 : 0;
}

}  // namespace zanto
