// Work-array store: opening, settings, names, definition, allocation,
// shrinking and releasing of arrays kept inside one block of 32-bit words.
// The messages are printed by DMSENM and DMSEAR (work_array_store_messages.cpp).
#include "data/work_array_store.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "base/error_reporter.h"
#include "data/name_hints.h"
#include "platform/edit.h"
#include "platform/fixed_text.h"
#include "platform/process.h"
#include "platform/units.h"

namespace zanto {

namespace {

using i32 = std::int32_t;
using i64 = std::int64_t;

// The block seen through its own book-keeping, with 1-based word numbers.
// Every table entry is reached through the table start words kept in the
// block (entry j of table code c is word IWA(IWA(1)+c) + j - 1).
template <class T>
struct Store {
  T* a;
  T& w(i64 k) const { return a[k - 1]; }
  i32 m() const { return w(6); }
  T& status() const { return w(3); }
  T& unit() const { return w(4); }
  T& zero_switch() const { return w(5); }
  T& first_free() const { return w(i64{w(1)} + 1); }
  T& size() const { return w(i64{w(1)} + 2); }
  T& peak() const { return w(i64{w(1)} + 3); }
  T& name_block() const { return w(i64{w(1)} + 5); }
  T& entry(i32 code, i64 j) const { return w(i64{w(i64{w(1)} + code)} + j - 1); }
  T& len(i64 j) const { return entry(6, j); }
  T& wid(i64 j) const { return entry(7, j); }
  T& start(i64 j) const { return entry(8, j); }
  bool user_array(i64 j) const { return j >= 11 && j <= m(); }
  // Start word of the name block when names are enabled and the block lies
  // inside the work array; 0 otherwise.
  i64 names() const {
    const i64 nb = name_block();
    if (nb <= 0 || nb + 2 * i64{m()} - 1 > i64{size()}) return 0;
    return nb;
  }
  bool folds() const {
    const i64 nb = names();
    return nb != 0 && w(nb + 1) == 1;
  }
};

template <class T>
Store<T> store(T* iwa) {
  return Store<T>{iwa};
}

// ---- Generation and name index --------------------------------------------
//
// The generation changes whenever an array of any store of the process
// gains, moves or loses storage, changes its length, or a name is written,
// and when a store is opened: a caller that keeps positions may keep them as
// long as the generation stands.
std::uint64_t generation_count = 1;
void next_generation() { ++generation_count; }

// Beside each block (a few at a time) an index from packed name to array
// number, so that finding a name does not search the name block. An entry
// is a hint: it counts only while the name block still holds the name at
// that number within the searched range; otherwise the name block is
// searched and the entry made anew. The index of a block is dropped when the
// block is opened or its names are enabled.
NameHints& name_hints() {
  static NameHints x;
  return x;
}
NameHints::Map& index_of(const i32* iwa) { return name_hints().of(iwa); }
void drop_index(const i32* iwa) { name_hints().drop(iwa); }

std::uint64_t name_key(i32 p1, i32 p2) {
  return (std::uint64_t{static_cast<std::uint32_t>(p1)} << 32) | static_cast<std::uint32_t>(p2);
}

// A numbered-array error: printed by DMSEAR, counted in the error status and
// in the caller's status.
void fail(i32* iwa, i32& ierr, i32 code, i32 label, i64 v1 = 0, i64 v2 = 0, i64 v3 = 0) {
  DMSEAR(iwa, code, label, v1, v2, v3);
  iwa[2] -= 1;
  ierr -= 1;
}

// Packs a name without reporting: 0, or the error code 11 (longer than 8
// characters) or 12 (empty, or a character outside 33..126).
i32 pack_code(std::string_view name, bool fold, i32& p1, i32& p2) {
  static constexpr i32 kWeight[4] = {1000000, 10000, 100, 1};
  p1 = 0;
  p2 = 0;
  if (name.size() > 8) return 11;
  if (name.empty()) return 12;
  i32 q[2] = {0, 0};
  for (std::size_t i = 0; i < name.size(); ++i) {
    i32 c = static_cast<unsigned char>(name[i]);
    if (c < 33 || c > 126) return 12;
    if (fold && c >= 97 && c <= 122) c -= 32;
    q[i / 4] += (c - 30) * kWeight[i % 4];
  }
  p1 = q[0];
  p2 = q[1];
  return 0;
}

// Packs the name and finds its array number (0 when not defined). False after
// a reported failure (names not enabled, or an invalid name), in which case the
// follow-up line naming the array has been printed too.
bool find_named(i32* iwa, std::string_view name, i32 label, i32& p1, i32& p2, i32& num) {
  num = 0;
  if (store(iwa).names() == 0) {
    DMSENM(iwa, 14, label, name);
    DMSENM(iwa, 51, label, name);
    return false;
  }
  i32 err = 0;
  DMSPAK(iwa, name, p1, p2, label, err);
  if (err != 0) {
    DMSENM(iwa, 51, label, name);
    return false;
  }
  num = DMSFND(iwa, p1, p2);
  return true;
}

// The silent queries of DMSIFN and DMSIFA for array num (11..M).
i32 query(const i32* iwa, i32 num, i32 code) {
  const auto s = store(iwa);
  switch (code) {
    case 1:
      return s.len(num);
    case 2:
      return s.wid(num);
    case 3:
      return s.start(num);
    case 4:
      return DMSTAB(iwa, 9, num);
    case 5:
      return DMSTAB(iwa, 10, num);
    default:
      return 0;
  }
}

// The element position of a named array, allocating storage when it has none.
bool position_by_name(i32* iwa, std::string_view name, i32 label, i32& pos) {
  pos = 0;
  i32 p1 = 0, p2 = 0, num = 0;
  if (!find_named(iwa, name, label, p1, p2, num)) return false;
  const auto s = store(iwa);
  if (num == 0 || num > s.w(s.names() + 2) || s.wid(num) == 0) {
    DMSENM(iwa, 24, label, name);
    return false;
  }
  const i32 w = s.wid(num);
  const i32 start = s.start(num);
  if (start > 0) {
    if (w < 0 || (start - 1) % w != 0) {
      DMSENM(iwa, 25, label, name);
      return false;
    }
    pos = (start - 1) / w + 1;
    return true;
  }
  i32 err = 0;
  DMSALL(iwa, num, pos, label, err);
  if (err != 0) {
    DMSENM(iwa, 51, label, name);
    return false;
  }
  return true;
}

void print_lines(i32 unit, std::initializer_list<std::string_view> lines) {
  if (unit <= 0) return;
  for (std::string_view line : lines) unit_write_line(unit, line);
}

}  // namespace

// ---- Opening and settings -------------------------------------------------

void DMSOPN_32(i32* iwa, i32 nwiwa, i32 nla, i32 x, i32 lpu, i32& ierr) {
  const i64 m = std::abs(i64{nla});
  const i64 b = (x != 0 ? 5 : 3) * m + 1;  // first word after the book-keeping
  if (m < 11 || i64{nwiwa} < b) {
    ierr -= 1;
    const std::string detail =
        "     ILLEGAL PARAMETER(S) : NWIWA, NLA  =" + edit_i(nwiwa, 8) + edit_i(nla, 8);
    print_lines(lpu,
                {"", "", "", " *** ERROR RETURN - H O B LIBRARY ROUTINE DMSOPN_32 **", detail});
    return;
  }
  std::fill(iwa, iwa + (nla > 0 ? i64{nwiwa} : b), 0);
  drop_index(iwa);
  next_generation();
  const auto s = store(iwa);
  const i32 ntab = x != 0 ? 5 : 3;
  s.w(1) = static_cast<i32>(2 * m);
  s.w(2) = static_cast<i32>(b - 1);
  s.w(4) = lpu;
  s.w(5) = nla < 0 ? 1 : 0;
  for (i32 t = 1; t <= ntab; ++t) {
    s.w(5 + t) = static_cast<i32>(m);                        // table length
    s.w(m + 5 + t) = 1;                                      // one word per entry
    s.w(2 * m + 5 + t) = static_cast<i32>((t - 1) * m + 1);  // table start word
  }
  s.w(2 * m + 1) = static_cast<i32>(b);
  s.w(2 * m + 2) = nwiwa;
  s.w(2 * m + 3) = static_cast<i32>(b);
}

void DMSANN(i32* iwa, i32 impl, i32 ifold, i32 label) {
  const auto s = store(iwa);
  const i64 m = s.w(6);
  if (m < 11 || i64{s.w(1)} != 2 * m || i64{s.first_free()} > 3 * m + 1 + 2 * i64{s.w(9)}) {
    DMSENM(iwa, 14, label, "");
    return;
  }
  const i64 nb = s.first_free();
  const i64 end = nb + 2 * m - 1;
  if (end > i64{s.size()}) {
    DMSENM(iwa, 15, label, "", end - s.size());
    return;
  }
  drop_index(iwa);
  next_generation();
  s.name_block() = static_cast<i32>(nb);
  s.first_free() = static_cast<i32>(end + 1);
  if (s.zero_switch() == 1) std::fill(&s.w(nb), &s.w(nb) + 2 * m, 0);
  s.w(nb) = impl == 1 ? 11 : 0;
  s.w(nb + 1) = ifold;
  s.w(nb + 2) = 10;
  s.w(2) += static_cast<i32>(2 * m);
}

i32 DMSINF(const i32* iwa, i32 code) {
  const auto s = store(iwa);
  switch (code) {
    case 1:
      return s.m();
    case 2:
      return s.unit();
    case 3:
      return s.zero_switch();
    case 4:
      return s.first_free();
    case 5:
      return s.size();
    case 6:
      return s.peak();
    case 7:
    case 8:
    case 9: {
      const i64 nb = s.names();
      return nb == 0 ? 0 : s.w(nb + code - 7);
    }
    default:
      return 0;
  }
}

void DMSSET(i32* iwa, i32 value, i32 code) {
  const auto s = store(iwa);
  switch (code) {
    case 1:
      s.status() = value;
      break;
    case 2:
      s.unit() = value;
      break;
    case 3:
      s.zero_switch() = value;
      break;
    case 4:
      s.peak() = value;
      break;
    case 5:
      if (const i64 nb = s.names(); nb != 0) s.w(nb + 1) = value;
      break;
    default:
      break;
  }
}

i32 DMSERR(const i32* iwa) { return iwa[2]; }

std::uint64_t store_generation() { return generation_count; }

void store_words_replaced(const i32* iwa) {
  drop_index(iwa);
  next_generation();
}

void DMSUPD(i32* iwa, i32 new_size) {
  const auto s = store(iwa);
  const i64 used = i64{s.first_free()} - 1;
  if (new_size < used) {
    s.status() -= 1;
    print_lines(s.unit(), {"", error_in_line("DMSUPD", {.indent = 2}),
                           "    Attempt to update the size of the work array ",
                           "               to an illegal size                ",
                           "    Current size of work array : " + edit_i(s.size(), 9),
                           "    Suggested new size         : " + edit_i(new_size, 9),
                           "    Used work space            : " + edit_i(used, 9)});
    return;
  }
  s.size() = new_size;
  s.peak() = static_cast<i32>(used);
}

i32 DMSMOD(i32* iwa) {
  const auto s = store(iwa);
  const i32 nb = s.name_block();
  i32 mode = 0;
  if (s.w(9) >= 0 && nb >= 0) {
    if (nb == 0) {
      mode = 3;
    } else if (s.names() != 0) {
      const i32 next = s.w(nb);
      if (next > 10) mode = 1;
      if (next == 0) mode = 2;
    }
  }
  if (mode == 0) {
    s.status() -= 1;
    DMSEAR(iwa, 13, 0);
    return 0;
  }
  return s.w(9) > 0 ? mode + 10 : mode;
}

i32 DMSTAB(const i32* iwa, i32 code, i32 num) {
  const auto s = store(iwa);
  if (code < 6 || code > 10 || num < 1 || num > s.m()) return 0;
  if (s.w(i64{s.w(1)} + code) <= 0) return 0;  // table absent
  return s.entry(code, num);
}

void DMSPUT(i32* iwa, i32 code, i32 num, i32 value) {
  const auto s = store(iwa);
  if (code < 6 || code > 10 || num < 1 || num > s.m()) return;
  if (s.w(i64{s.w(1)} + code) <= 0) return;
  s.entry(code, num) = value;
  next_generation();
}

// ---- Names ----------------------------------------------------------------

void DMSPAK(i32* iwa, std::string_view name, i32& p1, i32& p2, i32 label, i32& ierr) {
  const i32 code = pack_code(name, store(iwa).folds(), p1, p2);
  if (code != 0) {
    DMSENM(iwa, code, label, name);
    ierr -= 1;
  }
}

void DMSUNP(i32* iwa, i32 p1, i32 p2, std::string& name, i32& nchar, i32 label, i32& ierr) {
  static constexpr i32 kWeight[4] = {1000000, 10000, 100, 1};
  std::string text;
  bool end = false;
  for (const i32 v : {p1, p2}) {
    for (int k = 0; k < 4 && !end; ++k) {
      // The first pair is the whole quotient, so a value of 100000000 or
      // more shows up as a pair above 96; a negative value is never valid.
      const i32 d = k == 0 ? v / kWeight[0] : (v / kWeight[k]) % 100;
      if (d == 0 && v >= 0) {
        end = true;
      } else if (d < 3 || d > 96 || v < 0) {
        DMSENM(iwa, 13, label, "", i64{d} + 30);
        ierr -= 1;
        name = std::string(8, ' ');
        nchar = 0;
        return;
      } else {
        text.push_back(static_cast<char>(d + 30));
      }
    }
  }
  nchar = static_cast<i32>(text.size());
  name = pad_to(text, 8);
}

i32 DMSFND(const i32* iwa, i32 p1, i32 p2) {
  const auto s = store(iwa);
  const i64 nb = s.names();
  if (nb == 0) return 0;
  const i32 hi = std::min(s.w(nb + 2), s.m());
  const auto holds = [&](i64 j) { return s.w(nb + 2 * j - 2) == p1 && s.w(nb + 2 * j - 1) == p2; };
  NameHints::Map& x = index_of(iwa);
  const std::uint64_t key = name_key(p1, p2);
  if (const auto it = x.find(key); it != x.end()) {
    const i32 j = it->second;
    if (j >= 11 && j <= hi && holds(j)) return j;
    x.erase(it);
  }
  for (i32 j = 11; j <= hi; ++j) {
    if (holds(j)) {
      x[key] = j;
      return j;
    }
  }
  return 0;
}

void DMSSTN(i32* iwa, i32 num, i32 p1, i32 p2) {
  const auto s = store(iwa);
  const i64 nb = s.names();
  if (nb == 0 || !s.user_array(num)) return;
  i32& w1 = s.w(nb + 2 * i64{num} - 2);
  i32& w2 = s.w(nb + 2 * i64{num} - 1);
  // The index follows the name block: the old name no longer leads to num,
  // the new one does unless a lower number holds it too (the search finds
  // the lowest).
  NameHints::Map& x = index_of(iwa);
  if (const auto it = x.find(name_key(w1, w2)); it != x.end() && it->second == num) x.erase(it);
  w1 = p1;
  w2 = p2;
  if (const auto it = x.find(name_key(p1, p2)); it == x.end() || it->second > num)
    x[name_key(p1, p2)] = num;
  next_generation();
}

void DMSGTN(const i32* iwa, i32 num, i32& p1, i32& p2) {
  const auto s = store(iwa);
  const i64 nb = s.names();
  p1 = 0;
  p2 = 0;
  if (nb == 0 || !s.user_array(num)) return;
  p1 = s.w(nb + 2 * i64{num} - 2);
  p2 = s.w(nb + 2 * i64{num} - 1);
}

// ---- Named arrays ---------------------------------------------------------

void DMSDFN(i32* iwa, std::string_view name, i32 num, i32 len, i32 w, i32 label) {
  i32 p1 = 0, p2 = 0, held = 0;
  if (!find_named(iwa, name, label, p1, p2, held)) return;
  const auto s = store(iwa);
  const i64 nb = s.names();
  const i32 m = s.m();
  i32 err = 0;
  if (num == 0) {  // implicit numbering
    const i32 c = s.w(nb);
    if (c <= 10) return DMSENM(iwa, 16, label, name);
    if (c > m) return DMSENM(iwa, 18, label, name, m);
    if (held != 0) return DMSENM(iwa, 17, label, name, held);
    DMSDEF(iwa, c, len, w, label, err);
    if (err != 0) return;
    DMSSTN(iwa, c, p1, p2);
    s.w(nb + 2) = c;
    s.w(nb) = c + 1;
    return;
  }
  if (num < 11 || num > m) return DMSENM(iwa, 21, label, name, num);
  const i32 width = s.wid(num);
  if (width < 0) return DMSENM(iwa, 20, label, name);
  if (width == 0 && s.w(nb) != 0) return DMSENM(iwa, 19, label, name);
  if (held != 0 && held != num) return DMSENM(iwa, 17, label, name, held);
  DMSDEF(iwa, num, len, w, label, err);
  if (err != 0) return DMSENM(iwa, 51, label, name);
  DMSSTN(iwa, num, p1, p2);
  // Keep the name within the range that the name search covers.
  if (s.w(nb + 2) < num) s.w(nb + 2) = num;
}

i32 DMSNUM(i32* iwa, std::string_view name, i32 label) {
  i32 p1 = 0, p2 = 0, num = 0;
  find_named(iwa, name, label, p1, p2, num);
  return num;
}

i32 DMSPTN(i32* iwa, std::string_view name, i32 label) {
  i32 pos = 0;
  position_by_name(iwa, name, label, pos);
  return pos;
}

i32 KP(i32* iwa, std::string_view name) {
  i32 pos = 0;
  if (position_by_name(iwa, name, 0, pos)) return pos;
  print_lines(iwa[3], {"", "", "", " *** EXECUTION TERMINATED  (by DMS-function KP)"});
  stop_run(kStoreStopCode);
}

i32 DMSIFN(const i32* iwa, std::string_view name, i32 code) {
  const auto s = store(iwa);
  if (s.names() == 0) return -1;
  i32 p1 = 0, p2 = 0;
  if (pack_code(name, s.folds(), p1, p2) != 0) return -1;
  const i32 num = DMSFND(iwa, p1, p2);
  if (num == 0 || s.wid(num) == 0) return -1;
  return query(iwa, num, code);
}

i32 find_array_number(const i32* iwa, std::string_view name) {
  const auto s = store(iwa);
  if (s.names() == 0) return 0;
  i32 p1 = 0, p2 = 0;
  if (pack_code(name, s.folds(), p1, p2) != 0) return 0;
  return DMSFND(iwa, p1, p2);
}

void DMSRLN(i32* iwa, std::string_view name, i32 label) {
  i32 p1 = 0, p2 = 0, num = 0;
  if (!find_named(iwa, name, label, p1, p2, num)) return;
  if (num == 0 || store(iwa).wid(num) == 0) return DMSENM(iwa, 22, label, name);
  i32 err = 0;
  DMSREL(iwa, num, label, err);
  if (err != 0) DMSENM(iwa, 51, label, name);
}

void DMSSHN(i32* iwa, std::string_view name, i32 newlen, i32 label) {
  i32 p1 = 0, p2 = 0, num = 0;
  if (!find_named(iwa, name, label, p1, p2, num)) return;
  if (num == 0 || store(iwa).wid(num) == 0) return DMSENM(iwa, 22, label, name);
  i32 err = 0;
  DMSSHR(iwa, num, newlen, label, err);
  if (err != 0) DMSENM(iwa, 51, label, name);
}

void DMSNAM(i32* iwa, i32 num, i32 label, std::string& name, i32& nchar) {
  const auto s = store(iwa);
  name = std::string(8, ' ');
  nchar = 0;
  if (!s.user_array(num)) return DMSENM(iwa, 23, label, "", num);
  if (s.names() == 0) return DMSENM(iwa, 14, label, "");
  i32 p1 = 0, p2 = 0, err = 0;
  DMSGTN(iwa, num, p1, p2);
  DMSUNP(iwa, p1, p2, name, nchar, label, err);
}

// ---- Numbered arrays ------------------------------------------------------

void DMSDEF(i32* iwa, i32 num, i32 len, i32 w, i32 label, i32& ierr) {
  const auto s = store(iwa);
  if (!s.user_array(num)) return fail(iwa, ierr, 11, label, num);
  if (w < 1 || w > 10) return fail(iwa, ierr, 12, label, w, num);
  if (len < 0) return fail(iwa, ierr, 26, label, num);
  if (s.start(num) != 0) return fail(iwa, ierr, 30, label, num);
  s.len(num) = len;
  s.wid(num) = w;
}

void DMSALL(i32* iwa, i32 num, i32& pos, i32 label, i32& ierr) {
  const auto s = store(iwa);
  pos = 0;
  if (!s.user_array(num)) return fail(iwa, ierr, 11, label, num);
  const i64 len = s.len(num);
  const i64 w = s.wid(num);
  const i64 start = s.start(num);
  if (len < 0 || w < 0 || start < 0) return fail(iwa, ierr, 13, label);
  if (w == 0) return fail(iwa, ierr, 24, label, num);
  if (start > 0) {  // already allocated: keep its storage
    DMSEAR(iwa, 1, label, num);
    pos = static_cast<i32>((start - 1) / w + 1);
    return;
  }
  const i64 f = s.first_free();
  if (f < 1) return fail(iwa, ierr, 13, label);
  const i64 k = (f - 1 + w - 1) / w;  // elements of W words below the new start
  const i64 new_start = k * w + 1;
  const i64 new_free = new_start + w * len + (len == 0 ? 1 : 0);
  const i64 size = s.size();
  if (new_free > size + 1) return fail(iwa, ierr, 14, label, size, new_free - 1 - size, num);
  s.start(num) = static_cast<i32>(new_start);
  s.first_free() = static_cast<i32>(new_free);
  next_generation();
  if (s.peak() < new_free - 1) s.peak() = static_cast<i32>(new_free - 1);
  pos = static_cast<i32>(k + 1);
}

void DMSPOS(i32* iwa, i32 num, i32& pos, i32 label, i32& ierr) {
  const auto s = store(iwa);
  pos = 0;
  if (num < 6 || num > s.m()) return fail(iwa, ierr, 11, label, num);
  const i32 w = s.wid(num);
  const i32 start = s.start(num);
  if (w == 0) return fail(iwa, ierr, 25, label, num);
  if (start == 0) return fail(iwa, ierr, 16, label, num);
  if (w < 0 || start < 0 || (start - 1) % w != 0) return fail(iwa, ierr, 13, label);
  pos = (start - 1) / w + 1;
}

i32 DMSKPA(i32* iwa, i32 num) {
  const auto s = store(iwa);
  i32 pos = 0, err = 0;
  if (s.user_array(num) && s.start(num) == 0)
    DMSALL(iwa, num, pos, 999, err);
  else
    DMSPOS(iwa, num, pos, 999, err);
  if (err == 0) return pos;
  print_lines(s.unit(), {"", " *** EXECUTION TERMINATED"});
  stop_run(kStoreStopCode);
}

i32 DMSIFA(const i32* iwa, i32 num, i32 code) {
  if (!store(iwa).user_array(num)) return -1;
  return query(iwa, num, code);
}

void DMSREL(i32* iwa, i32 num, i32 label, i32& ierr) {
  const auto s = store(iwa);
  if (!s.user_array(num)) return fail(iwa, ierr, 11, label, num);
  const i32 len = s.len(num);
  i32 err = 0;
  DMSSHR(iwa, num, 0, label, err);
  if (err != 0) {
    ierr += err;
    return;
  }
  s.len(num) = len;
  s.start(num) = 0;
  next_generation();
}

void DMSSHR(i32* iwa, i32 num, i32 newlen, i32 label, i32& ierr) {
  const auto s = store(iwa);
  if (!s.user_array(num)) return fail(iwa, ierr, 11, label, num);
  if (newlen < 0) return fail(iwa, ierr, 26, label, num);
  if (newlen > s.len(num)) return fail(iwa, ierr, 27, label, num);
  if (newlen == s.len(num)) return;
  next_generation();
  const i64 start = s.start(num);
  if (start == 0) {
    s.len(num) = newlen;
    return;
  }
  const i64 w = s.wid(num);
  if (w <= 0 || start < 0) return fail(iwa, ierr, 13, label);
  i64 h = start + w * newlen;  // first word of the hole
  const i64 last = i64{s.first_free()} - 1;
  const i64 size = s.size();

  i32 top = 0;
  for (i32 j = s.m(); j >= 11 && top == 0; --j)
    if (s.wid(j) > 0) top = j;
  if (top == 0) return fail(iwa, ierr, 13, label);

  // Slide the arrays above the hole down one by one, in the order of their
  // start words, each to the first word at or after the hole that suits its
  // own alignment.
  i32 first = 11;
  for (;;) {
    i32 next = 0, lowest = 0;
    i64 next_start = 0;
    for (i32 j = first; j <= top; ++j) {
      const i64 sj = s.start(j);
      if (sj <= h) continue;
      if (lowest == 0) lowest = j;
      if (next == 0 || sj < next_start) {
        next = j;
        next_start = sj;
      }
    }
    if (next == 0) {
      if (s.zero_switch() == 0 && h <= last) std::fill(&s.w(h), &s.w(last) + 1, 0);
      s.first_free() = static_cast<i32>(h);
      s.len(num) = newlen;
      return;
    }
    const i64 wj = s.wid(next);
    const i64 nwords = wj * i64{s.len(next)};
    if (wj <= 0 || nwords < 0 || next_start + nwords - 1 > size) return fail(iwa, ierr, 13, label);
    const i64 a = wj * ((h - 1 + wj - 1) / wj) + 1;
    if (a == next_start) {  // nothing above needs to move
      s.len(num) = newlen;
      return;
    }
    if (a > next_start) return fail(iwa, ierr, 13, label);
    std::copy(&s.w(next_start), &s.w(next_start) + nwords, &s.w(a));  // a is lower: safe
    s.start(next) = static_cast<i32>(a);
    h = a + nwords;
    first = lowest;
  }
}

void DMSDF5(i32* iwa, i32 w, i32 num1, i32 len1, i32 num2, i32 len2, i32 num3, i32 len3, i32 num4,
            i32 len4, i32 num5, i32 len5, i32 label, i32& ierr) {
  const i32 nums[5] = {num1, num2, num3, num4, num5};
  const i32 lens[5] = {len1, len2, len3, len4, len5};
  for (int i = 0; i < 5; ++i)
    if (nums[i] != 0) DMSDEF(iwa, nums[i], lens[i], w, label, ierr);
}

void DMSAL5(i32* iwa, i32 e1, i32 e2, i32 e3, i32 e4, i32 e5, i32 label, i32& ierr) {
  const i32 entries[5] = {e1, e2, e3, e4, e5};
  i64 previous = 0;  // the nearest non-zero entry before the current one
  for (const i32 e : entries) {
    if (e == 0) continue;
    i64 lo = e, hi = e;
    if (e < 0) {
      hi = -i64{e};
      lo = previous == 0 ? hi : std::abs(previous) + 1;
      if (hi < lo) return fail(iwa, ierr, 15, label);
    }
    for (i64 j = lo; j <= hi; ++j) {
      i32 pos = 0, err = 0;
      DMSALL(iwa, static_cast<i32>(j), pos, label, err);
      if (err != 0) {
        ierr += err;
        return;
      }
    }
    previous = e;
  }
}

void DMSPS5(i32* iwa, i32 num1, i32& pos1, i32 num2, i32& pos2, i32 num3, i32& pos3, i32 num4,
            i32& pos4, i32 num5, i32& pos5, i32 label, i32& ierr) {
  const i32 nums[5] = {num1, num2, num3, num4, num5};
  i32* pos[5] = {&pos1, &pos2, &pos3, &pos4, &pos5};
  for (int i = 0; i < 5; ++i)
    if (nums[i] != 0) DMSPOS(iwa, nums[i], *pos[i], label, ierr);
}

}  // namespace zanto
