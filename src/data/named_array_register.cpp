// Named-array register: set-up, booking, finding, shrinking, the queries on
// the register's records and the record routines that work on KEYRAF and
// NUMRAF directly.
#include "data/named_array_register.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "base/error_reporter.h"
#include "base/message_store.h"
#include "data/work_array_store.h"
#include "platform/edit.h"
#include "platform/fixed_text.h"
#include "platform/text_conversion.h"
#include "platform/units.h"

namespace zanto {

namespace {

using i32 = std::int32_t;
using i64 = std::int64_t;

// Words of one KEYRAF record.
constexpr i32 kRecordLength = 10;

// Store classes: the code kept in record word 4 and the counter groups a
// class joins on first booking (structure NUMRAF(1), post-processing
// NUMRAF(2), restart NUMRAF(3)).
struct ClassEntry {
  std::string_view text;
  i32 code;
  bool structure;
  bool results;
  bool restart;
};
constexpr ClassEntry kClasses[] = {
    {"SCRA", 0, false, false, false}, {"SKIP", 0, false, false, false},
    {"STRU", 1, true, false, false},  {"REST", 2, false, false, true},
    {"POST", 3, false, true, false},  {"S+RS", 4, true, false, true},
    {"RS+S", 4, true, false, true},   {"S+PO", 5, true, true, false},
    {"PO+S", 5, true, true, false},   {"CTRL", 11, true, false, false},
    {"GLOB", 13, true, false, false}, {"EXCL", 50, true, false, false},
    {"-AR-", 51, true, false, false},
};

// Data types (first two characters): type code, words per item and the
// single-precision flag of record word 8.
struct TypeEntry {
  std::string_view text;
  i32 code;
  i32 wpi;
  i32 single;
};
constexpr TypeEntry kTypes[] = {
    {"IN", 1, 1, 0}, {"SP", 2, 1, 0}, {"DP", 3, 2, 0}, {"RE", 3, 2, 1}, {"I8", 4, 2, 0},
};

// The class of the first four characters (blank-padded), case-sensitive.
const ClassEntry* find_class(std::string_view cls) {
  const std::string key = pad_to(cls, 4);
  for (const ClassEntry& c : kClasses)
    if (c.text == key) return &c;
  return nullptr;
}

const TypeEntry* find_type(std::string_view type) {
  const std::string key = pad_to(type, 2);
  for (const TypeEntry& t : kTypes)
    if (t.text == key) return &t;
  return nullptr;
}

std::string_view type_text_named_array_register(i32 code, i32 single) {
  switch (code) {
    case 1:
      return "IN";
    case 2:
      return "SP";
    case 3:
      return single == 1 ? "RE" : "DP";
    default:
      return "??";
  }
}

std::string_view class_text(i32 code) {
  switch (code) {
    case 0:
      return "SKIP";
    case 1:
      return "STRU";
    case 2:
      return "REST";
    case 3:
      return "POST";
    case 4:
      return "S+RS";
    case 5:
      return "S+PO";
    case 11:
      return "CTRL";
    case 13:
      return "GLOB";
    case 50:
      return "EXCL";
    case 51:
      return "-AR-";
    default:
      return "????";
  }
}

// Label given to the store's calls; it only appears in the store's messages.
constexpr i32 kLabel = 0;
// Length of the text handed to the message store.
constexpr std::size_t kMessageLength = 256;

constexpr std::string_view kNumraf = "NUMRAF";
constexpr std::string_view kKeyraf = "KEYRAF";
constexpr std::string_view kIarrnm = "IARRNM";

void print_named_array_register(i32 lpu, std::initializer_list<std::string_view> lines) {
  if (lpu <= 0) return;
  for (std::string_view line : lines) unit_write_line(lpu, line);
}

// The routine's error line, after a blank line and indented by two blanks.
void error_head(i32 lpu, std::string_view routine) {
  print_named_array_register(lpu, {"", error_in_line(routine, {.indent = 2})});
}

// The register's three arrays in one store, found by name.
struct Register {
  i32* numraf = nullptr;
  i32* keyraf = nullptr;
  i32* iarrnm = nullptr;
  i32 n = 0;  // array numbers covered: NUMRAF(8)

  bool covers(i32 num) const { return num >= 1 && num <= n; }
  i32* record(i32 num) const { return keyraf + i64{num - 1} * kRecordLength; }
  // The unit of record word 10 (NUMRAF(11)); a unit below 1 counts as 1.
  i32 unit() const { return std::max(numraf[10], 1); }
};

// Finds NUMRAF, KEYRAF and IARRNM in the store. False when the register is
// not set up there (or its arrays are too short for the numbers they cover).
// The three array numbers are kept while the store's generation stands.
bool locate(i32* iwa, Register& r) {
  struct Numbers {
    const i32* block = nullptr;
    std::uint64_t generation = 0;
    i32 num[3] = {0, 0, 0};
  };
  static Numbers found;
  if (found.block != iwa || found.generation != store_generation()) {
    found.num[0] = find_array_number(iwa, kNumraf);
    found.num[1] = find_array_number(iwa, kKeyraf);
    found.num[2] = find_array_number(iwa, kIarrnm);
    found.block = iwa;
    found.generation = store_generation();
  }
  // As DMSIFN: -1 for an array the store does not define.
  const auto query = [&](int k, i32 code) {
    const i32 num = found.num[k];
    return num == 0 || DMSIFA(iwa, num, 2) == 0 ? -1 : DMSIFA(iwa, num, code);
  };
  const i32 s1 = query(0, 3);
  const i32 s2 = query(1, 3);
  const i32 s3 = query(2, 3);
  if (s1 <= 0 || s2 <= 0 || s3 <= 0) return false;
  if (query(0, 1) < 20) return false;
  r.numraf = iwa + (s1 - 1);
  r.keyraf = iwa + (s2 - 1);
  r.iarrnm = iwa + (s3 - 1);
  r.n = r.numraf[7];
  if (r.n < 0 || i64{query(1, 1)} < i64{kRecordLength} * r.n ||
      i64{query(2, 1)} < 2 * i64{r.n})
    return false;
  return true;
}

// Packs a name without any message (no case folding): false for a name
// that is empty, longer than 8 characters or holds a character outside
// 33..126.
bool pack_silent(std::string_view name, i32& p1, i32& p2) {
  static constexpr i32 kWeight[4] = {1000000, 10000, 100, 1};
  p1 = 0;
  p2 = 0;
  if (name.empty() || name.size() > 8) return false;
  i32 q[2] = {0, 0};
  for (std::size_t i = 0; i < name.size(); ++i) {
    const i32 c = static_cast<unsigned char>(name[i]);
    if (c < 33 || c > 126) return false;
    q[i / 4] += (c - 30) * kWeight[i % 4];
  }
  p1 = q[0];
  p2 = q[1];
  return true;
}

// The store's error status counts every error it has reported and is never
// reset. A register call fails on the errors of its own store calls only:
// those that lower the status below its value at the start of the call, so
// that one failed look-up does not fail every later call on that store.
class StoreErrors {
 public:
  explicit StoreErrors(const i32* iwa) : iwa_(iwa), before_(DMSERR(iwa)) {}
  bool raised() const { return DMSERR(iwa_) < before_; }

 private:
  const i32* iwa_;
  i32 before_;
};

// Stores the packed name of array num in IARRNM.
void put_name(i32* iwa, const Register& r, std::string_view name, i32 num) {
  if (!r.covers(num)) return;
  i32 p1 = 0, p2 = 0, err = 0;
  DMSPAK(iwa, name, p1, p2, kLabel, err);
  if (err != 0) return;
  r.iarrnm[2 * (num - 1)] = p1;
  r.iarrnm[2 * (num - 1) + 1] = p2;
}

// The store's array number of a name; false when the store reported an
// error for it (an invalid name).
bool number_of(i32* iwa, std::string_view name, i32& num) {
  const StoreErrors errors(iwa);
  num = DMSNUM(iwa, name, kLabel);
  return !errors.raised();
}

// ---- ARINIT ----------------------------------------------------------------

template <class Name>
void arinit(i32* iwa, std::span<const Name> names, i32 nch, i32 maxarr, i32 impl, i32 lpu,
            i32& ierr) {
  const auto fail = [&] {
    ierr = -1;
    MSGSTO(lpu, -1, error_in_line("ARINIT"), "Store");
  };
  // The catalogue name at list index j, cut to 8 characters and trimmed.
  const auto listed = [&](i32 j) -> std::string_view {
    if (j < 1 || static_cast<std::size_t>(j) > names.size()) return {};
    const std::string_view s = names[static_cast<std::size_t>(j) - 1];
    return trim_right(s.substr(0, 8));
  };

  if (nch > 8) return fail();
  const StoreErrors errors(iwa);
  DMSANN(iwa, impl, 0, kLabel);
  if (errors.raised()) return fail();
  const i64 n = i64{maxarr} + 3;
  const i32 m = DMSINF(iwa, 1);
  if (n > m) {
    error_head(lpu, "ARINIT");
    print_named_array_register(
        lpu, {"      DMS initiated with too few array_numbers ", "      Required : " + edit_i(n, 8),
              "      Available: " + edit_i(m, 8)});
    ierr -= 1;
    return;
  }
  const bool explicit_mode = impl == 0;
  const i32 nrec = static_cast<i32>(n);
  const std::string_view own[3] = {kNumraf, kKeyraf, kIarrnm};
  const i32 lengths[3] = {20, kRecordLength * nrec, 2 * nrec};
  if (explicit_mode) {
    for (i32 j = 11; j <= maxarr; ++j) {
      const std::string_view name = listed(j);
      if (!name.empty()) DMSDFN(iwa, name, j, 0, 10, kLabel);
    }
    for (int k = 0; k < 3; ++k) DMSDFN(iwa, own[k], maxarr + 1 + k, lengths[k], 1, kLabel);
  } else {
    for (int k = 0; k < 3; ++k) DMSDFN(iwa, own[k], 0, lengths[k], 1, kLabel);
  }
  if (errors.raised()) return fail();
  i32 num[3] = {0, 0, 0};
  i32 pos[3] = {0, 0, 0};
  for (int k = 0; k < 3; ++k) {
    num[k] = DMSNUM(iwa, own[k], kLabel);
    pos[k] = DMSPTN(iwa, own[k], kLabel);
    // The register's records cover numbers 1..N only.
    if (num[k] < 1 || num[k] > nrec) return fail();
  }
  if (errors.raised()) return fail();
  for (int k = 0; k < 3; ++k) std::fill_n(iwa + (pos[k] - 1), lengths[k], 0);

  Register r;
  r.numraf = iwa + (pos[0] - 1);
  r.keyraf = iwa + (pos[1] - 1);
  r.iarrnm = iwa + (pos[2] - 1);
  r.n = nrec;
  i32* numraf = r.numraf;
  numraf[6] = kRecordLength;
  numraf[7] = nrec;
  numraf[8] = nch;
  numraf[9] = 100;
  numraf[10] = 100;
  numraf[0] = 1;
  for (int k = 0; k < 3; ++k) {
    if (k > 0) numraf[0] += 1;
    i32 err = 0;
    ARINFO(r.keyraf, num[k], "-AR-", "IN", lengths[k], 1, kRecordLength, numraf, pos[k], lpu,
           err);
    if (err != 0) return fail();
  }
  if (explicit_mode)
    for (i32 j = 11; j <= maxarr; ++j) {
      const std::string_view name = listed(j);
      if (!name.empty()) put_name(iwa, r, name, j);
    }
  for (int k = 0; k < 3; ++k) put_name(iwa, r, own[k], num[k]);
}

// ---- ARPOIN / ARGTIP -------------------------------------------------------

// The position of an allocated array; prints the routine's messages when
// `loud`. False on failure.
bool find_position(i32* iwa, std::string_view name, std::string_view routine, i32 lpu,
                   bool loud, i32& ptr) {
  ptr = 0;
  const std::string_view nm = trim_right(name);
  const StoreErrors errors(iwa);
  // One search for the number; the length, width and start word as DMSIFN
  // gives them (-1 for a name the store does not define).
  const i32 num = find_array_number(iwa, nm);
  const bool defined = num > 0 && DMSIFA(iwa, num, 2) != 0;
  const i32 len = defined ? DMSIFA(iwa, num, 1) : -1;
  const i32 w = defined ? DMSIFA(iwa, num, 2) : -1;
  const i32 start = defined ? DMSIFA(iwa, num, 3) : -1;
  const i32 unit = loud ? lpu : 0;
  if (w == 10 && len == 0) {
    error_head(unit, routine);
    print_named_array_register(unit,
                               {"", "  *** Array not allocated : " + std::string(nm), "", ""});
    return false;
  }
  if (start == 0) {
    error_head(unit, routine);
    print_named_array_register(unit,
                               {"", "  *** Array is released   : " + std::string(nm), "", ""});
    return false;
  }
  if (start > 0 && w > 0 && (start - 1) % w == 0) {
    // An allocated array: DMSPTN's answer, without its second search.
    ptr = (start - 1) / w + 1;
    return true;
  }
  ptr = DMSPTN(iwa, nm, kLabel);
  if (errors.raised()) {
    ptr = 0;
    error_head(unit, routine);
    return false;
  }
  return true;
}

}  // namespace

// ---- Set-up -------------------------------------------------------------------

void ARINIT(i32* iwa, std::span<const std::string_view> names, i32 nch, i32 maxarr, i32 impl,
            i32 lpu, i32& ierr) {
  arinit(iwa, names, nch, maxarr, impl, lpu, ierr);
}

void ARINIT(i32* iwa, std::span<const std::string> names, i32 nch, i32 maxarr, i32 impl,
            i32 lpu, i32& ierr) {
  arinit(iwa, names, nch, maxarr, impl, lpu, ierr);
}

// ---- Booking ------------------------------------------------------------------

void ARBOOK(i32* iwa, std::string_view name, i32& ptr, i32 len, std::string_view cls,
            std::string_view type, i32 lpu, i32& ierr) {
  i32 unit = lpu;
  ARBOOK(iwa, name, ptr, len, cls, type, &unit, ierr);
}

void ARBOOK(i32* iwa, std::string_view name, i32& ptr, i32 len, std::string_view cls,
            std::string_view type, i32* lpu, i32& ierr) {
  // Words per item of the last booking: an unknown type keeps it, and the
  // record writer refuses the type afterwards.
  static i32 nwpi = 0;
  const i32 unit = *lpu;
  const std::string_view nm = trim_right(name);
  ptr = 0;
  const StoreErrors errors(iwa);

  const auto fail = [&](i32 level, std::string_view reason) {
    ptr = 0;
    ierr -= 1;
    std::string text = error_in_line("ARBOOK");
    if (!reason.empty()) text += "\n" + std::string(reason) + std::string(name);
    text = pad_to(text, kMessageLength);
    MSGSTO(lpu, level, text, "Store");
  };

  if (const auto* t = find_type(type)) nwpi = t->wpi;
  const i32 mode = DMSMOD(iwa);
  const bool implicit_mode = mode == 1 || mode == 11;
  const bool explicit_mode = mode == 2 || mode == 12;
  if (!implicit_mode && !explicit_mode)
    return fail(-1, "DMS not prepared for Name Option  \nOccured during booking of: ");

  i32 l0 = DMSIFN(iwa, nm, 1);
  i32 w0 = DMSIFN(iwa, nm, 2);
  const i32 s0 = DMSIFN(iwa, nm, 3);
  if (w0 < 0) {  // not known to the store
    l0 = 0;
    w0 = 0;
  }
  if (explicit_mode && w0 == 10 && l0 == 0 && s0 == 0) w0 = 0;  // reserved, never booked
  Register r;
  if (!locate(iwa, r)) return fail(-1, "");

  if (w0 > 0 && s0 > 0) {
    // Allocated already: the same storage is handed out again, unchanged.
    if (nwpi != w0) return fail(-1, "Re-allocatng with new data-type for array: ");
    if (len != l0) return fail(-1, "Re-allocatng with new lengthfor array: ");
    i32 num = 0;
    if (!number_of(iwa, nm, num) || !r.covers(num)) return fail(-1, "");
    i32 err = 0;
    const i32 differs = ARSTCK(r.keyraf, num, cls, kRecordLength, unit, err);
    if (err != 0) return fail(-1, "");
    if (differs != 0) return fail(-1, "Re-allocatng with new store-type for array: ");
    ptr = DMSPTN(iwa, nm, kLabel);
    if (errors.raised()) return fail(-1, "");
    return;
  }
  if (w0 > 0 && nwpi != w0) return fail(-1, "Re-allocatng with new data-type for array: ");
  const bool rebooking = w0 > 0;

  const i64 free_words = i64{DMSINF(iwa, 5)} - DMSINF(iwa, 4) + 1;
  if (i64{len} * nwpi > free_words) return fail(-101, "Insufficient space for array ");

  i32 num = 0;
  if (explicit_mode || rebooking) {
    num = DMSNUM(iwa, nm, kLabel);
    DMSDFN(iwa, nm, num, len, nwpi, kLabel);
  } else {
    // The next implicit number must have a record in the register.
    if (DMSINF(iwa, 7) > r.n) return fail(-1, "");
    DMSDFN(iwa, nm, 0, len, nwpi, kLabel);
    num = DMSNUM(iwa, nm, kLabel);
  }
  if (errors.raised() || !r.covers(num)) return fail(-1, "");
  ptr = DMSPTN(iwa, nm, kLabel);
  if (errors.raised() || !locate(iwa, r)) return fail(-1, "");

  i32 err = 0;
  i32* rec = r.record(num);
  if (rec[0] == 0 && w0 == 0) {  // first booking of this number
    if (implicit_mode) put_name(iwa, r, nm, num);
    if (const ClassEntry* c = find_class(cls)) {
      if (c->structure) r.numraf[0] += 1;
      if (c->results) r.numraf[1] += 1;
      if (c->restart) r.numraf[2] += 1;
    }
    ARINFO(r.keyraf, num, cls, type, len, nwpi, kRecordLength, r.numraf, ptr, unit, err);
    if (err != 0) return fail(-1, "");
    if (DMSINF(iwa, 3) == 0) ARZERO(iwa, nm, unit, err);
  } else {
    ARUPDA(r.keyraf, num, cls, type, len, nwpi, r.numraf, kRecordLength, ptr, unit, err);
  }
  if (err != 0) return fail(-1, "");
}

// ---- Finding ------------------------------------------------------------------

void ARPOIN(i32* iwa, std::string_view name, i32& ptr, i32 lpu, i32& ierr) {
  if (!find_position(iwa, name, "ARPOIN", lpu, true, ptr)) ierr -= 1;
}

i32 ARGTIP(i32* iwa, std::string_view name, i32 lpu, i32& ierr) {
  i32 ptr = 0;
  if (!find_position(iwa, name, "ARGTIP", lpu, lpu >= 6, ptr)) ierr -= 1;
  return ptr;
}

namespace {

// Position of an array that the model may lack, 0 when it has none.
i32 optional_array_position(i32* iwa, std::string_view name) {
  i32 st = 0, num = 0;
  ARNUMB(iwa, name, num, 0, st);
  if (st != 0 || num == 0 || ArStat(iwa, name, 0, st) != 3 || ARSIZE(iwa, name, 0, st) < 1 ||
      st != 0)
    return 0;
  const i32 pos = ARGTIP(iwa, name, 0, st);
  return st == 0 && pos > 0 ? pos : 0;
}

}  // namespace

std::int32_t* optional_int_array(i32* iwa, std::string_view name) {
  const i32 pos = optional_array_position(iwa, name);
  return pos > 0 ? iwa + (pos - 1) : nullptr;
}

double* optional_real_array(i32* iwa, double* rwa, std::string_view name) {
  const i32 pos = optional_array_position(iwa, name);
  return pos > 0 ? rwa + (pos - 1) : nullptr;
}

void ARZERO(i32* iwa, std::string_view name, i32 lpu, i32& ierr) {
  const std::string_view nm = trim_right(name);
  const i32 w = DMSIFN(iwa, nm, 2);
  if (w < 0) {
    error_head(lpu, "ARZERO");
    ierr -= 1;
    return;
  }
  const i32 start = DMSIFN(iwa, nm, 3);
  if (start <= 0) return;  // no storage
  const i64 words = i64{DMSIFN(iwa, nm, 1)} * w;
  std::fill_n(iwa + (start - 1), words, 0);
}

i32 ARSIZE(i32* iwa, std::string_view name, i32 lpu, i32& ierr) {
  Register r;
  i32 num = 0;
  if (!number_of(iwa, trim_right(name), num) || !locate(iwa, r) || !r.covers(num)) {
    error_head(lpu, "ARSIZE");
    ierr -= 1;
    return 0;
  }
  return r.record(num)[2];
}

i32 ArStat(i32* iwa, std::string_view name, i32 lpu, i32& ierr) {
  const i32 mode = DMSMOD(iwa);
  if (mode != 1 && mode != 2 && mode != 11 && mode != 12) {
    error_head(lpu >= 6 ? lpu : 0, "ArStat");
    ierr -= 1;
    return 0;
  }
  const std::string_view nm = trim_right(name);
  const i32 len = DMSIFN(iwa, nm, 1);
  const i32 w = DMSIFN(iwa, nm, 2);
  const i32 start = DMSIFN(iwa, nm, 3);
  if (w == 10 && len == 0) return 1;
  if (w > 0 && start == 0) return 2;
  return 3;
}

void ArShri(i32* iwa, std::string_view name, i32 newlen, i32 lpu, i32& ierr) {
  const i32 unit = lpu >= 6 ? lpu : 0;
  const std::string_view nm = trim_right(name);
  const auto fail = [&] {
    error_head(unit, "ArShri");
    ierr -= 1;
  };
  Register r;
  i32 num = 0;
  if (!number_of(iwa, nm, num) || !locate(iwa, r) || !r.covers(num)) return fail();
  i32* rec = r.record(num);
  if (newlen == rec[2]) return;
  if (newlen > rec[2]) {
    fail();
    print_named_array_register(
        unit, {"      New Size is bigger than existing for  array :" + std::string(nm), ""});
    return;
  }
  const StoreErrors errors(iwa);
  DMSSHN(iwa, nm, newlen, kLabel);
  if (errors.raised()) return fail();
  rec[2] = newlen;
}

void ARUPSP(i32* iwa, std::string_view name, i32 lpu, i32& ierr) {
  const auto fail = [&] {
    error_head(lpu, "ARUPSP");
    ierr -= 1;
  };
  Register r;
  if (!locate(iwa, r)) return fail();
  if (name.substr(0, 5) == "*ALL*") {
    for (i32 j = 11; j <= r.n; ++j) {
      const i32 w = DMSIFA(iwa, j, 2);
      if (w <= 0 || w == 10) continue;
      const i32 pos = DMSKPA(iwa, j);
      r.record(j)[9] = std::max(pos / r.unit(), 1);
    }
    return;
  }
  const std::string_view nm = trim_right(name);
  const i32 w = DMSIFN(iwa, nm, 2);
  if (w <= 0) return fail();
  // A reserved name that was never booked has no position to record.
  if (w == 10 && DMSIFN(iwa, nm, 1) == 0) return;
  i32 num = 0;
  if (!number_of(iwa, nm, num) || !r.covers(num)) return fail();
  const StoreErrors errors(iwa);
  const i32 pos = DMSPTN(iwa, nm, kLabel);
  if (errors.raised() || !locate(iwa, r)) return fail();
  r.record(num)[9] = pos / r.unit();
}

// ---- Queries --------------------------------------------------------------------

void ARKEYS(i32* iwa, std::string_view name, i32 istep, i32& slot, i32& itype, i32& nwpi,
            i32& len, i32& iclass, i32& nseq1, i32& nseq2, i32& nseq3, i32& isingle,
            std::string& ctext, std::string& ttext, i32 lpu, i32& ierr) {
  slot = itype = nwpi = len = iclass = nseq1 = nseq2 = nseq3 = isingle = 0;
  ctext = "    ";
  ttext = "  ";
  i32 num = 0, err = 0;
  Register r;
  ARNUMB(iwa, name, num, lpu, err);
  if (err != 0 || num == 0 || !locate(iwa, r) || !r.covers(num)) {
    error_head(lpu, "ARKEYS");
    ierr -= 1;
    return;
  }
  ARGREC(num, r.numraf, r.keyraf, itype, nwpi, len, iclass, isingle);
  ARGCNT(num, r.numraf, r.keyraf, nseq1, nseq2, nseq3);
  slot = ARSLOT(num, istep, r.numraf, r.keyraf);
  ttext = type_text_named_array_register(itype, isingle);
  ctext = class_text(iclass);
}

void ARNUMB(i32* iwa, std::string_view name, i32& num, i32 lpu, i32& ierr) {
  if (!number_of(iwa, trim_right(name), num)) {
    error_head(lpu, "ARNUMB");
    ierr -= 1;
  }
}

i32 ARXIST(i32* iwa, std::string& name) {
  UPCASE(name);
  Register r;
  i32 p1 = 0, p2 = 0;
  if (!pack_silent(trim_right(name), p1, p2) || !locate(iwa, r)) return 0;
  for (i32 j = 1; j <= r.n; ++j)
    if (r.iarrnm[2 * (j - 1)] == p1 && r.iarrnm[2 * (j - 1) + 1] == p2) return -1;
  return 0;
}

i32 ARUSED(i32* iwa) { return DMSINF(iwa, 4); }

void DMSOPT(i32* iwa, i32 flag) { DMSSET(iwa, flag != 0 ? 1 : 0, 3); }

void ARSETN(i32* iwa, i32 index, i32 value) {
  if (index < 11 || index > 20) return;
  Register r;
  if (!locate(iwa, r)) return;
  r.numraf[index - 1] = value;
}

// ---- Record routines ------------------------------------------------------------

namespace {

// Checks the type and class of a record write; prints the refusal of the
// routine and lowers ierr when either is outside its table.
bool record_codes(std::string_view routine, std::string_view cls, std::string_view type,
                  i32 lpu, i32& ierr, const TypeEntry*& t, const ClassEntry*& c) {
  t = find_type(type);
  c = find_class(cls);
  if (t != nullptr && c != nullptr) return true;
  const std::string detail = t == nullptr ? "      UNKNOWN ARRAY-TYPE:" + pad_to(type, 2)
                                          : "      UNKNOWN STORE-INFO:" + pad_to(cls, 4);
  error_head(lpu, routine);
  print_named_array_register(lpu, {detail, "      LEAVING " + std::string(routine), "", "", ""});
  ierr -= 1;
  return false;
}

i32 record_length(const i32* numraf) { return numraf[6] > 0 ? numraf[6] : kRecordLength; }
i32 position_unit(const i32* numraf) { return std::max(numraf[10], 1); }

}  // namespace

void ARINFO(i32* keyraf, i32 num, std::string_view cls, std::string_view type, i32 len, i32 nwpi,
            i32 krecl, i32* numraf, i32 ptr, i32 lpu, i32& ierr) {
  const TypeEntry* t = nullptr;
  const ClassEntry* c = nullptr;
  if (!record_codes("ARINFO", cls, type, lpu, ierr, t, c)) return;
  i32* rec = keyraf + i64{num - 1} * krecl;
  rec[0] = t->code;
  rec[1] = nwpi;
  rec[2] = len;
  rec[3] = c->code;
  if (c->code != 0) {
    rec[4] = numraf[0];
    rec[5] = numraf[1];
    rec[6] = numraf[2];
  }
  rec[7] = t->single;
  if (c->text != "SCRA") rec[9] = ptr / position_unit(numraf);
}

void ARUPDA(i32* keyraf, i32 num, std::string_view cls, std::string_view type, i32 len, i32 nwpi,
            i32* numraf, i32 krecl, i32 ptr, i32 lpu, i32& ierr) {
  const TypeEntry* t = nullptr;
  const ClassEntry* c = nullptr;
  if (!record_codes("ARUPDA", cls, type, lpu, ierr, t, c)) return;
  i32* rec = keyraf + i64{num - 1} * krecl;
  rec[2] = len;
  if (c->code == 0) {
    rec[0] = t->code;
    rec[1] = nwpi;
    rec[3] = 0;
    rec[7] = t->single;
  }
  if (c->text != "SCRA") rec[9] = ptr / position_unit(numraf);
}

i32 ARSTCK(const i32* keyraf, i32 num, std::string_view cls, i32 krecl, i32 /*lpu*/, i32& ierr) {
  const ClassEntry* c = find_class(cls);
  if (c == nullptr) {
    ierr -= 1;
    return 0;
  }
  return keyraf[i64{num - 1} * krecl + 3] == c->code ? 0 : -1;
}

void ARGREC(i32 num, const i32* numraf, const i32* keyraf, i32& itype, i32& nwpi, i32& len,
            i32& iclass, i32& isingle) {
  const i32* rec = keyraf + i64{num - 1} * record_length(numraf);
  itype = rec[0];
  nwpi = rec[1];
  len = rec[2];
  iclass = rec[3];
  isingle = rec[7];
}

void ARGCNT(i32 num, const i32* numraf, const i32* keyraf, i32& nseq1, i32& nseq2, i32& nseq3) {
  const i32* rec = keyraf + i64{num - 1} * record_length(numraf);
  nseq1 = rec[4];
  nseq2 = rec[5];
  nseq3 = rec[6];
}

i32 ARSLOT(i32 num, i32 istep, const i32* numraf, const i32* keyraf) {
  const auto nr = [numraf](int k) { return numraf[k - 1]; };
  if (num < 1 || nr(4) + nr(5) + nr(6) <= 0) return 0;
  const i32* rec = keyraf + i64{num - 1} * record_length(numraf);
  const i32 base = nr(10);
  const i32 code = rec[3];
  if (istep <= 0) {
    switch (code) {
      case 1: case 4: case 5: case 11: case 13: case 50: case 51:
        return base + rec[4];
      default:
        return 0;
    }
  }
  const i32 per_step = (istep - 1) * (nr(5) + nr(6));
  switch (code) {
    case 1: case 11: case 13: case 50: case 51:
      return base + rec[4];
    case 3: case 5:
      return base + nr(4) + per_step + rec[5];
    case 2: case 4:
      return base + nr(4) + nr(5) + per_step + rec[6];
    default:
      return 0;
  }
}

}  // namespace zanto
