// Load fields per load case (see load_fields.h).
#include "loads/input/load_fields.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

#include "base/views.h"
#include "data/pointer_lists.h"
#include "input/identifier_lists.h"
#include "input/keyword_records.h"
#include "input/record_places.h"
#include "input/record_processing.h"
#include "loads/hydro/field_face_loads.h"
#include "loads/input/load_reader_frames.h"
#include "loads/input/pressure_history_input.h"

namespace zanto {

namespace {

constexpr int kLoadFieldMaxCases = 10000;
constexpr int kLoadFieldMaxValues = 100000;

bool load_field_face(int t) { return t == 9 || t == 24 || t == 25; }

struct LoadFieldArrays {
  std::int32_t* mlotyp;
  int nelloa;
  double* disloa;
  double* surloa;
  double* sur(int c, int i) const {
    return surloa + 6 * static_cast<std::ptrdiff_t>(nelloa) * (c - 1) + 6 * (i - 1);
  }
  double* dis(int c, int i) const {
    return disloa + 6 * static_cast<std::ptrdiff_t>(nelloa) * (c - 1) + 6 * (i - 1);
  }
  std::int32_t& typ(int c, int i) const {
    return mlotyp[static_cast<std::ptrdiff_t>(nelloa) * (c - 1) + i - 1];
  }
};

}  // namespace

void Pro_LoaField_2(int t, int source, double f, double b, const double* fields, int nfields,
                    int c, const std::int32_t* target, std::int32_t* mlotyp, int nelloa,
                    double* disloa, double* surloa, const std::int32_t* melmat,
                    const std::int32_t* mexmat, int nma, const std::int32_t* melex,
                    const std::int32_t* meltyp, const std::int32_t* mnpc,
                    const std::int32_t* mpmnpc, const double* tcoord, int lpu, int& ierr) {
  const LoadFieldArrays a{mlotyp, nelloa, disloa, surloa};
  const auto fail = [&] {
    load_routine_line(lpu, "Pro_LoaField_2 ");
    ierr = -1;
  };
  const int list_type = nint(fields[2]);
  if (list_type == 10) {
    if (t != 2) return;
    const double parameter = nfields >= 4 ? fields[3] : 0.0;
    for (int e = 1; e <= nelloa; ++e) {
      if (target[e - 1] == 0) continue;
      int st = 0;
      if (load_field_face(meltyp[e - 1])) {
        const double v = LOA_0404(e, source, parameter, mnpc, mpmnpc, tcoord, lpu, st) * f;
        if (st != 0) return fail();
        std::fill_n(a.sur(c, e), 4, v);
        a.typ(c, e) = 2;
      } else if (meltyp[e - 1] == 15) {
        double w[6];
        LOA_0406(e, source, parameter, mnpc, mpmnpc, tcoord, w, lpu, st);
        if (st != 0) return fail();
        for (int j = 0; j < 6; ++j) a.dis(c, e)[j] = w[j] * b * f;
        a.typ(c, e) = 0;
      }
    }
    return;
  }
  std::vector<std::int32_t> listed(static_cast<std::size_t>(std::max(nelloa, 1)));
  int n = 0, st = 0;
  if (list_type == 1) {
    Pro_Elm2ElmNo(fields + 3, nfields - 3, "LOAFIELD", melex, nelloa, n, listed, lpu, st);
  } else if (list_type == 2) {
    Pro_Mat2ElmNo2(fields + 3, nfields - 3, "LOAFIELD", mexmat, melmat, nma, nelloa, nelloa, n,
                   listed.data(), lpu, st);
  } else {
    load_quote_refusal(lpu, "Pro_LoaField_2 ", "LOAFIELD",
                       "   Illegal List Type                     : ", list_type);
    ierr = -1;
    return;
  }
  if (st != 0) return fail();
  for (int k = 0; k < n; ++k) {
    const int e = listed[k];
    if (target[e - 1] == 0) continue;
    if (load_field_face(meltyp[e - 1])) {
      std::fill_n(a.sur(c, e), 4, t == 2 ? f : 0.0);
      a.typ(c, e) = t == 2 ? 2 : 0;
    } else if (meltyp[e - 1] == 15 && t == 3) {
      std::fill_n(a.dis(c, e), 6, 0.0);
      a.typ(c, e) = 0;
    }
  }
}

void Pro_LoaField_1(const double* fields, int nfields, int c, const double* def, int ndef,
                    double b, const std::int32_t* target, std::int32_t* mlotyp, int nelloa,
                    double* disloa, double* surloa, const std::int32_t* melmat,
                    const std::int32_t* mexmat, int nma, const std::int32_t* melex,
                    const std::int32_t* meltyp, const std::int32_t* mnpc,
                    const std::int32_t* mpmnpc, const double* tcoord, int lpu, int& ierr) {
  const auto refuse = [&](std::string_view text, int value) {
    load_quote_refusal(lpu, "Pro_LoaField_1 ", "LOAFIELD", text, value);
    ierr = -1;
  };
  if (nint(def[1]) != -1) return refuse("   Illegal Load Type                     : ", nint(def[1]));
  if (nint(def[0]) != -1) return refuse("   Illegal Field Type                    : ", nint(def[0]));
  std::vector<std::int32_t> sources(static_cast<std::size_t>(std::max(ndef - 3, 1)));
  int n = 0, st = 0;
  if (ndef > 3) {
    Pro_Elm2ElmNo(def + 3, ndef - 3, "LOAFIELD", melex, nelloa, n, sources, lpu, st);
    if (st != 0) {
      load_routine_line(lpu, "Pro_LoaField_1 ");
      ierr = -1;
      return;
    }
  }
  const int t = nint(fields[1]);
  for (int k = 0; k < n; ++k) {
    Pro_LoaField_2(t, sources[k], def[2], b, fields, nfields, c, target, mlotyp, nelloa, disloa,
                   surloa, melmat, mexmat, nma, melex, meltyp, mnpc, mpmnpc, tcoord, lpu, st);
    if (st != 0) {
      load_routine_line(lpu, "Pro_LoaField_1 ");
      ierr = -1;
      return;
    }
  }
}

void Pro_LoaField(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                  int nldcs, std::int32_t* mexloa, std::int32_t* mlotyp, int nelloa,
                  double* disloa, double* surloa, const std::int32_t* mnpc,
                  const std::int32_t* mpmnpc, const double* tcoord,
                  const std::int32_t* melmat, const std::int32_t* mexmat, int nma,
                  const std::int32_t* melex, const std::int32_t* meltyp, int lpu, int& ierr) {
  RecordPlaceOnError place(lpu, ierr);
  const int slot = keyword_slot("LOAFIELD");
  if (slot == 0 || records_of(slot, ifirst, ilast, rwa).empty()) return;
  const auto quote = [&](std::string_view text, int value) {
    load_quote_refusal(lpu, "Pro_LoaField ", "LOAFIELD", text, value);
    ierr = -1;
  };
  const auto star = [&](std::string_view text, int value) {
    load_read_refusal(lpu, "Pro_LoaField ", "LOAFIELD", text, value);
    ierr = -1;
  };
  if (nldcs > kLoadFieldMaxCases) {
    load_read_refusal(lpu, "Pro_LoaField ", "LOAFIELD", "   Too many load cases           : ",
                      nldcs);
    say(lpu, int_line("   Max available                 : ", kLoadFieldMaxCases));
    ierr = -1;
    return;
  }
  std::vector<std::int32_t> target(static_cast<std::size_t>(std::max(nelloa, 0)), 1);
  // Field load cases: position in MEXLOA, start and length of the
  // definition, beam scale.
  struct FieldCase {
    int c, start, len;
    double b;
  };
  std::vector<FieldCase> cases;
  std::vector<double> defs;
  int used = nldcs;
  for (int j = 1; j <= nldcs; ++j) {
    if (mexloa[j - 1] == 0) {
      used = j - 1;
      break;
    }
  }
  const auto field_case = [&](int lc) -> FieldCase* {
    const int c = IPOSIN(lc, mexloa, used);
    for (FieldCase& f : cases)
      if (f.c == c && c != 0) return &f;
    quote("   Nonexistent LoaField Case             : ", lc);
    return nullptr;
  };
  // Pass 1: field load cases.
  for (InputRecord r : records_of(slot, ifirst, ilast, rwa)) {
    place.at(r.pos);
    if (r.iv(2) != 1) continue;
    const int n = r.n(), lc = r.iv(1);
    if (n < 4) return star("   Too few parameters given      : ", n);
    if (lc < 1) return quote("   Illegal Load Case ID                  : ", lc);
    if (IPOSIN(lc, mexloa, used) != 0)
      return quote("   LoaField already defined for loadcase : ", lc);
    if (used >= nldcs) return star("   Too many load cases           : ", used + 1);
    if (static_cast<int>(defs.size()) + n - 2 > kLoadFieldMaxValues)
      return star("   Too many field values         : ", static_cast<int>(defs.size()) + n - 2);
    mexloa[used++] = lc;
    cases.push_back({used, static_cast<int>(defs.size()), n - 2, 1.0});
    defs.insert(defs.end(), r.at(3), r.at(3) + (n - 2));
  }
  place.clear();
  // Pass 2: beam scales.
  for (InputRecord r : records_of(slot, ifirst, ilast, rwa)) {
    place.at(r.pos);
    if (r.iv(2) != 4) continue;
    if (r.n() < 3) return star("   Too few parameters given      : ", r.n());
    FieldCase* f = field_case(r.iv(1));
    if (f == nullptr) return;
    f->b = r.v(3);
  }
  place.clear();
  // Pass 3: target elements.
  bool cleared = false;
  for (InputRecord r : records_of(slot, ifirst, ilast, rwa)) {
    place.at(r.pos);
    if (r.iv(2) != 5) continue;
    if (r.n() < 3) return star("   Too few parameters given      : ", r.n());
    if (field_case(r.iv(1)) == nullptr) return;
    if (!cleared) std::fill(target.begin(), target.end(), 0);
    cleared = true;
    if (r.iv(3) != 1) continue;
    for (int k = 4; k <= r.n(); ++k) {
      const int e = IPOSIN(r.iv(k), melex, nelloa);
      if (e != 0) target[e - 1] = 1;
    }
  }
  place.clear();
  // Pass 4: apply and clear.
  for (InputRecord r : records_of(slot, ifirst, ilast, rwa)) {
    place.at(r.pos);
    const int t = r.iv(2);
    if (t != 2 && t != 3) continue;
    if (r.n() < 4) return star("   Too few parameters given      : ", r.n());
    FieldCase* f = field_case(r.iv(1));
    if (f == nullptr) return;
    int st = 0;
    Pro_LoaField_1(r.at(1), r.n(), f->c, defs.data() + f->start, f->len, f->b, target.data(),
                   mlotyp, nelloa, disloa, surloa, melmat, mexmat, nma, melex, meltyp, mnpc, mpmnpc,
                   tcoord, lpu, st);
    if (st != 0) {
      load_routine_line(lpu, "Pro_LoaField ");
      ierr = -1;
      return;
    }
  }
}

}  // namespace zanto
