// Identifier lists to internal element numbers; duplicate identifiers.
#include "input/identifier_lists.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "base/error_reporter.h"
#include "base/views.h"
#include "data/pointer_lists.h"
#include "input/record_places.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {
namespace {

constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();

// The number (1..n) of the identifier a converter refused last as naming
// nothing; 0 when the refusal was of no one identifier (a full list).
int& refused_id_number() {
  static int i = 0;
  return i;
}

// An identifier value of an input record, rounded to the nearest integer
// (halves away from zero). A value outside the integer range (or not a
// number) can name no identifier: ok is false and `printed` holds what the
// message shows for it (a number too wide for its field prints as asterisks).
struct Rounded {
  std::int32_t k = 0;
  std::int64_t printed = 0;
  bool ok = false;
};
Rounded round_id(double x) {
  Rounded r;
  const double d = std::round(x);
  if (d >= -static_cast<double>(kInt32Max) - 1.0 && d <= static_cast<double>(kInt32Max)) {
    r.k = nint(x);
    r.printed = r.k;
    r.ok = true;
  } else {
    const bool printable = std::isfinite(d) && std::fabs(d) < 1e18;
    r.printed = printable ? static_cast<std::int64_t>(d) : std::numeric_limits<std::int64_t>::max();
  }
  return r;
}

// The first 8 characters of the context text, blank-padded.
std::string first8(std::string_view context) {
  std::string s(context.substr(0, 8));
  s.resize(8, ' ');
  return s;
}

// The report of a converter: its heading, the record line and the detail.
void converter_error(int lpu, std::string_view routine, std::string_view context,
                     std::string_view detail, std::int64_t value) {
  write_error_in(lpu, routine, {.indent = 2, .empty_line_before = true});
  unit_write_line(lpu, "");
  unit_write_line(lpu, "");
  unit_write_line(lpu, Edit("   Error during read of *").a(first8(context)).a("*  input: ").str());
  unit_write_line(lpu, Edit("   ").a(detail).i(value, 10).str());
}

void ids2elm_heading(int lpu) {
  write_error_in(lpu, "Pro_IDs2Elm", {.indent = 2, .gap = 2, .empty_line_before = true});
}

// Appends elements to the caller's list, never beyond its room.
class ElementList {
 public:
  ElementList(std::span<std::int32_t> list, int& count) : list_(list), count_(count) {
    count_ = 0;
  }
  bool full() const { return static_cast<std::size_t>(count_) >= list_.size(); }
  // false (nothing written) when the list has no room left.
  bool add(std::int32_t e) {
    if (full()) return false;
    list_[static_cast<std::size_t>(count_)] = e;
    ++count_;
    return true;
  }
  bool contains(std::int32_t e) const {
    const auto used = list_.first(static_cast<std::size_t>(count_));
    return std::find(used.begin(), used.end(), e) != used.end();
  }
  std::size_t room() const { return list_.size(); }

 private:
  std::span<std::int32_t> list_;
  int& count_;
};

constexpr std::string_view kRoomDetail = "Element list full, room for   : ";

// 1..nel into the list; false when the room ran out (reported).
bool all_elements(ElementList& out, int nel, std::string_view routine, std::string_view context,
                  int lpu) {
  for (int e = 1; e <= nel; ++e) {
    if (!out.add(e)) {
      converter_error(lpu, routine, context, kRoomDetail, static_cast<std::int64_t>(out.room()));
      return false;
    }
  }
  return true;
}

// Materials and geometries: the same walk over their own tables.
void property_to_elements(const double* ids, int n, std::string_view context,
                          const std::int32_t* mex, const std::int32_t* melprop, int nprop,
                          int nel, int& count, std::span<std::int32_t> list, int lpu, int& ierr,
                          std::string_view routine, std::string_view missing) {
  ElementList out(list, count);
  if (n == 0) {
    if (!all_elements(out, nel, routine, context, lpu)) ierr = -1;
    return;
  }
  for (int i = 1; i <= n; ++i) {
    const Rounded id = round_id(v1(ids)(i));
    const int m = (id.ok && id.k > 0) ? IPOSIN(id.k, mex, nprop) : 0;
    if (m < 1 || m > nprop) {
      refused_id_number() = i;
      converter_error(lpu, routine, context, missing, id.printed);
      ierr = -1;
      return;
    }
    for (int e = 1; e <= nel; ++e) {
      if (v1(melprop)(e) != m) continue;
      if (!out.add(e)) {
        converter_error(lpu, routine, context, kRoomDetail, static_cast<std::int64_t>(out.room()));
        ierr = -1;
        return;
      }
    }
  }
}

}  // namespace

void Pro_IDs2Elm(const double* rwa, int list_type, int ipos, int n, std::string_view context,
                 int nel, int nge, int nma, int nelgrp, const std::int32_t* melgeo,
                 const std::int32_t* mexgeo, const std::int32_t* melmat,
                 const std::int32_t* mexmat, const std::int32_t* melex,
                 const std::int32_t* mpmegr, const std::int32_t* megr,
                 const std::int32_t* mpmgrp, const std::int32_t* mmgrup,
                 std::span<std::int32_t> list, int& count, int lpu, int& ierr,
                 int record_pos) {
  const double* ids = (list_type == 4 || n <= 0) ? nullptr : rwa + (ipos - 1);
  int status = 0;
  refused_id_number() = 0;
  // The line of the refused identifier (of the record when the refusal is
  // of no one identifier), when the list is the record's at record_pos.
  const auto write_place = [&] {
    if (record_pos <= 0 || lpu <= 0) return;
    const int i = refused_id_number();
    const int k = i > 0 ? ipos - 1 - record_pos + i - 1 : 0;
    if (const std::string where = record_place_line(record_pos, k); !where.empty())
      unit_write_line(lpu, where);
  };
  switch (list_type) {
    case 1:
      Pro_Elm2ElmNo(ids, n, context, melex, nel, count, list, lpu, status);
      break;
    case 2:
      Pro_Mat2ElmNo(ids, n, context, mexmat, melmat, nma, nel, count, list, lpu, status);
      break;
    case 3:
      Pro_Geo2ElmNo(ids, n, context, mexgeo, melgeo, nge, nel, count, list, lpu, status);
      break;
    case 4: {
      ElementList out(list, count);
      for (int e = 1; e <= nel; ++e) {
        if (!out.add(e)) {
          ids2elm_heading(lpu);
          unit_write_line(lpu, "");
          unit_write_line(lpu, "");
          unit_write_line(lpu, Edit("   Error during read of \"").a(context).a("\" input").str());
          unit_write_line(lpu, Edit("   Element list full, room for           : ")
                                   .i(static_cast<std::int64_t>(out.room()), 10)
                                   .str());
          write_place();
          ierr = -1;
          return;
        }
      }
      return;
    }
    case 5:
      Pro_Grup2ElmNo(ids, n, context, mmgrup, mpmgrp, mpmegr, megr, nelgrp, count, list, lpu,
                     status);
      break;
    default:
      ids2elm_heading(lpu);
      unit_write_line(lpu, "");
      unit_write_line(lpu, "");
      unit_write_line(lpu, Edit("   Error during read of \"").a(context).a("\" input").str());
      unit_write_line(lpu,
                      Edit("   Illegal ID List Type                  : ").i(list_type, 10).str());
      write_place();
      ierr = -1;
      return;
  }
  if (status != 0) {
    write_place();
    ids2elm_heading(lpu);
    ierr = -1;
  }
}

void Pro_Elm2ElmNo(const double* ids, int n, std::string_view context, const std::int32_t* melex,
                   int nel, int& count, std::span<std::int32_t> list, int lpu, int& ierr) {
  constexpr std::string_view kRoutine = "Pro_Elm2ElmNo";
  ElementList out(list, count);
  if (n == 0) {
    if (!all_elements(out, nel, kRoutine, context, lpu)) ierr = -1;
    return;
  }
  for (int i = 1; i <= n; ++i) {
    const Rounded id = round_id(v1(ids)(i));
    const int e = (id.ok && id.k > 0) ? IPOSIN(id.k, melex, nel) : 0;
    if (e < 1 || e > nel) {
      refused_id_number() = i;
      converter_error(lpu, kRoutine, context, "Nonexistent Element     ID    : ", id.printed);
      ierr = -1;
      return;
    }
    if (!out.add(e)) {
      converter_error(lpu, kRoutine, context, kRoomDetail, static_cast<std::int64_t>(out.room()));
      ierr = -1;
      return;
    }
  }
}

void Pro_Mat2ElmNo(const double* ids, int n, std::string_view context,
                   const std::int32_t* mexmat, const std::int32_t* melmat, int nma, int nel,
                   int& count, std::span<std::int32_t> list, int lpu, int& ierr) {
  property_to_elements(ids, n, context, mexmat, melmat, nma, nel, count, list, lpu, ierr,
                       "Pro_Mat2ElmNo", "Nonexistent Material    ID    : ");
}

void Pro_Geo2ElmNo(const double* ids, int n, std::string_view context,
                   const std::int32_t* mexgeo, const std::int32_t* melgeo, int nge, int nel,
                   int& count, std::span<std::int32_t> list, int lpu, int& ierr) {
  property_to_elements(ids, n, context, mexgeo, melgeo, nge, nel, count, list, lpu, ierr,
                       "Pro_Geo2ElmNo", "Nonexistent geometry ID         : ");
}

void Pro_Grup2ElmNo(const double* ids, int n, std::string_view context,
                    const std::int32_t* mmgrup, const std::int32_t* mpmgrp,
                    const std::int32_t* mpmegr, const std::int32_t* megr, int nelgrp,
                    int& count, std::span<std::int32_t> list, int lpu, int& ierr) {
  constexpr std::string_view kRoutine = "Pro_Grup2ElmNo";
  ElementList out(list, count);
  if (nelgrp <= 0) return;

  // Members megr(first .. last) in list order, each once.
  auto add_members = [&](int first, int last) {
    for (int p = first; p <= last; ++p) {
      const std::int32_t e = v1(megr)(p);
      if (out.contains(e)) continue;
      if (!out.add(e)) {
        converter_error(lpu, kRoutine, context, kRoomDetail, static_cast<std::int64_t>(out.room()));
        ierr = -1;
        return false;
      }
    }
    return true;
  };

  if (n == 0) {
    add_members(1, v1(mpmegr)(nelgrp + 1) - 1);
    return;
  }
  for (int i = 1; i <= n; ++i) {
    const Rounded id = round_id(v1(ids)(i));
    int b = 0;
    if (id.ok && id.k > 0) {
      for (int g = nelgrp; g >= 1 && b == 0; --g) {
        if (v1(mmgrup)(v1(mpmgrp)(g)) == id.k) b = g;
      }
    }
    if (b == 0) {
      refused_id_number() = i;
      converter_error(lpu, kRoutine, context, "Nonexistent Grup ID             : ", id.printed);
      ierr = -1;
      return;
    }
    if (!add_members(v1(mpmegr)(b), v1(mpmegr)(b + 1) - 1)) return;
  }
}

void NUMOCC(std::int32_t* ids, int n, int allowed, int lpu, int& ierr) {
  ierr = 0;
  if (n <= 0) return;
  const auto* begin = ids;
  const auto* end = ids + n;

  if (allowed != -1) {
    // How often each value occurs, from a sorted copy: the report stays in
    // position order while the count costs n log n, not n squared.
    std::vector<std::int32_t> sorted(begin, end);
    std::sort(sorted.begin(), sorted.end());
    for (int i = 1; i <= n; ++i) {
      const std::int32_t id = v1(ids)(i);
      const auto range = std::equal_range(sorted.begin(), sorted.end(), id);
      const auto h = static_cast<std::int64_t>(range.second - range.first);
      if (h == allowed) continue;
      unit_write_line(lpu, "     ERROR IN *NUMOCC* ");
      unit_write_line(lpu, " ID is defined more than once ");
      unit_write_line(lpu, Edit(" ID                     :").i(id, 10).str());
      unit_write_line(lpu, Edit(" First location of ID   :").i(i, 10).str());
      unit_write_line(lpu, Edit(" Number of identical IDs:").i(h, 10).str());
      unit_write_line(lpu, Edit(" Legal number of same ID:").i(allowed, 10).str());
      ierr -= 1;
    }
    return;
  }

  // Renumbering. Every new identifier lies above every old one, so a value
  // once renumbered never meets another: each value keeps its first
  // occurrence, and its later ones are renumbered when the scan reaches that
  // first occurrence.
  std::int64_t largest = 0;
  for (int i = 1; i <= n; ++i) {
    largest = std::max(largest, std::abs(static_cast<std::int64_t>(v1(ids)(i))));
  }
  std::int64_t next = IDBASE(static_cast<int>(std::min(largest, kInt32Max)), 9, 4);

  // Positions grouped by value, in position order within each value.
  std::vector<std::pair<std::int32_t, int>> by_value;
  by_value.reserve(static_cast<std::size_t>(n));
  for (int i = 1; i <= n; ++i) by_value.emplace_back(v1(ids)(i), i);
  std::sort(by_value.begin(), by_value.end());
  // later(i): the next position holding the same value as position i, 0 for none.
  std::vector<int> later(static_cast<std::size_t>(n) + 1, 0);
  for (std::size_t k = 0; k + 1 < by_value.size(); ++k) {
    if (by_value[k].first == by_value[k + 1].first)
      later[static_cast<std::size_t>(by_value[k].second)] = by_value[k + 1].second;
  }
  std::vector<char> renumbered(static_cast<std::size_t>(n) + 1, 0);
  for (int i = 1; i <= n; ++i) {
    if (renumbered[static_cast<std::size_t>(i)] != 0) continue;
    const auto next_of = [&later](int p) { return later[static_cast<std::size_t>(p)]; };
    for (int j = next_of(i); j != 0; j = next_of(j)) {
      next += 1;
      unit_write_line(lpu, Edit(" Doubly Def. ID:")
                               .i(v1(ids)(j), 10)
                               .a(" New ID Generated:")
                               .i(next, 10)
                               .str());
      v1(ids)(j) = static_cast<std::int32_t>(next);
      renumbered[static_cast<std::size_t>(j)] = 1;
    }
  }
}

int IDBASE(int v, int upper, int lower) {
  int d = 0;
  for (std::int64_t rest = v; rest > 0 && d < 10; rest /= 10) ++d;
  if (d >= upper) return v;
  std::int64_t power = 1;
  const int exponent = (d < lower) ? lower - 1 : d;
  for (int k = 0; k < exponent; ++k) power *= 10;
  return static_cast<int>(power);
}

}  // namespace zanto
