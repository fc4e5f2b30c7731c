// Inner routines of the results-file library: the library record, key
// fields, opening and key handling, block transfers, files of another
// computer type and old revisions.
#include "data/raf/results_file_internals.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

#include "data/raf/results_file_messages.h"
#include "platform/clock.h"
#include "platform/edit.h"
#include "platform/fixed_text.h"
#include "platform/units.h"

namespace zanto {

// Numbers are written in the computer's own byte order, which the key
// declares as that of type 14 (least significant byte first).
static_assert(std::endian::native == std::endian::little,
              "the results file is written least significant byte first");

namespace {

// Name written for this system's own computer type.
constexpr std::string_view kOwnTypeName = "PC x86-64 / Linux";

struct TypeRow {
  std::int32_t number;
  std::string_view name;
  int group;
};

constexpr TypeRow kTypes[] = {
    {4, "Apollo / UNIX", 0},
    {5, "DECstation / Ultrix", 1},
    {6, "VAXstation / Ultrix", 0},
    {7, "HP MC-68xxx / HP-UX", 0},
    {8, "HP PA-Risc / HP-UX", 2},
    {9, "CRAY / Unicos", 0},
    {10, "IBM Powerstation / AIX", 0},
    {11, "Sun SPARC / SunOS", 0},
    {12, "Silicon Graphics / IRIX", 2},
    {13, "CRAY T3E / UnicosMk", 0},
    {14, kOwnTypeName, 1},
    {15, "LINUX i386", 1},
};

// Reverses the bytes of each of n items of `size` bytes.
void reverse_items(unsigned char* p, std::int64_t n, std::int32_t size) {
  if (size < 2 || size > 8) return;
  for (std::int64_t i = 0; i < n; ++i) std::reverse(p + i * size, p + (i + 1) * size);
}

std::string stamp_now() {
  ClockReading t = clock_now();
  return edit_i(t.year, 4, 4) + edit_i(t.month, 2, 2) + edit_i(t.day, 2, 2) + "  " +
         edit_i(t.hour, 2, 2) + edit_i(t.minute, 2, 2) + edit_i(t.second, 2, 2);
}

// The slot whose unit is `unit` (signed); -1 when none.
int find_slot(std::int32_t unit) {
  RafLibrary& L = raf_library();
  for (int i = 0; i < kRafSlots; ++i) {
    if (L.slots[static_cast<std::size_t>(i)].unit == unit && unit != 0) return i;
  }
  return -1;
}

// Writes the numeric fields of characters 117-172 into the key.
void put_numeric_fields(RafSlot& s) {
  raf_key_put(s.key, 117, 8, s.mfpadr);
  raf_key_put(s.key, 125, 8, s.mfpmax);
  raf_key_put(s.key, 133, 8, s.mfpcur);
  raf_key_put(s.key, 141, 8, s.mfpnxt);
  raf_key_put(s.key, 149, 8, s.freed);
  raf_key_put(s.key, 157, 4, s.reserved);
  raf_key_put(s.key, 161, 8, s.dirlen);
  s.key.replace(168, 4, "    ");
}

}  // namespace

RafLibrary& raf_library() {
  static RafLibrary lib;
  return lib;
}

RafSlot& raf_slot() {
  RafLibrary& L = raf_library();
  return L.slots[static_cast<std::size_t>(L.cur)];
}

std::int32_t raf_item_bytes(std::int32_t type) {
  switch (type) {
    case 1:
      return 4;
    case 2:
      return 4;
    case 3:
      return 8;
    case 4:
      return 4;
    case 5:
      return 1;
    default:
      return 0;
  }
}

std::int64_t raf_records(std::int64_t count, std::int32_t type) {
  std::int64_t bytes = count * raf_item_bytes(type);
  return (bytes + kRafRecordBytes - 1) / kRafRecordBytes;
}

std::string raf_type_name(std::int32_t type) {
  for (const TypeRow& t : kTypes) {
    if (t.number == type) return std::string(t.name);
  }
  return "unknown computer type " + std::to_string(type);
}

int raf_type_group(std::int32_t type) {
  for (const TypeRow& t : kTypes) {
    if (t.number == type) return t.group;
  }
  return 0;
}

void raf_key_put(std::string& key, int from, int width, std::int64_t value) {
  key.replace(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(width),
              edit_i(value, width));
}

bool raf_key_get(const std::string& key, int from, int width, std::int32_t& value) {
  std::string digits;
  for (char c : key.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(width))) {
    if (c != ' ') digits.push_back(c);
  }
  value = 0;
  if (digits.empty()) return true;
  std::size_t i = 0;
  bool neg = false;
  if (digits[0] == '-' || digits[0] == '+') {
    neg = digits[0] == '-';
    i = 1;
  }
  if (i == digits.size()) return false;
  std::int64_t v = 0;
  for (; i < digits.size(); ++i) {
    if (digits[i] < '0' || digits[i] > '9') return false;
    v = v * 10 + (digits[i] - '0');
  }
  value = static_cast<std::int32_t>(neg ? -v : v);
  return true;
}

void raf_build_key(RafSlot& s) {
  RafLibrary& L = raf_library();
  s.key.assign(kRafKeyLength, ' ');
  s.key.replace(0, 8, "RAFLIB  ");
  raf_key_put(s.key, 9, 4, L.revision);
  raf_key_put(s.key, 13, 4, L.subrevision);
  s.key.replace(16, 40, pad_to(raf_type_name(kRafOwnType), 40));
  raf_key_put(s.key, 57, 4, kRafOwnType);
  s.key.replace(60, 16, s.open_stamp);
  s.key.replace(76, 16, kRafNoStamp);
  s.key.replace(92, 16, kRafNoStamp);
  raf_key_put(s.key, 109, 4, 0);
  raf_key_put(s.key, 113, 4, 0);
  put_numeric_fields(s);
  raf_key_put(s.key, 169, 8, kRafRecordBytes);
}

std::int32_t raf_usage_after_read(std::int32_t usage) {
  static constexpr std::int32_t next[] = {4, 4, 6, 6, 4, 6, 6};
  return usage >= 0 && usage <= 6 ? next[usage] : 4;
}

std::int32_t raf_usage_after_write(std::int32_t usage) {
  static constexpr std::int32_t next[] = {5, 6, 5, 6, 6, 5, 6};
  return usage >= 0 && usage <= 6 ? next[usage] : 5;
}

bool raf_unsaved(const RafSlot& s) {
  if (s.usage == 5 || s.usage == 6) return true;
  for (const RafCachePage& p : s.cache) {
    if (p.page != 0 && p.modified) return true;
  }
  return false;
}

std::int32_t raf_write_refusal() {
  RafLibrary& L = raf_library();
  if (L.last_type != 0 && L.last_type != kRafOwnType) return L.last_type;
  // A file made on another computer type keeps its own byte order: it is
  // never written, whatever file was opened after it.
  if (L.cur >= 0) {
    const RafSlot& s = raf_slot();
    if (s.ctype != 0 && s.ctype != kRafOwnType) return s.ctype;
  }
  return 0;
}

std::int32_t raf_transfer_failure(std::string_view routine, std::int32_t op, std::int32_t unit,
                                  std::int32_t ierr) {
  if (ierr <= -991 && ierr >= -995) return raf_message(1041 + (-991 - ierr), routine, unit);
  std::int32_t sys = ierr == -1 ? -1 : -ierr;
  return raf_message(op == kFfileWrite ? 1035 : 1036, routine, unit, sys);
}

// ---- Opening -----------------------------------------------------------------

void RFFIOP(std::string_view fname, std::int32_t unit, std::string_view status,
            std::int32_t& ierr) {
  RafLibrary& L = raf_library();
  ierr = 0;
  L.entry = RafEntry{};
  for (const RafSlot& s : L.slots) {
    if (s.unit != 0 && (s.unit == unit || s.unit == -unit)) {
      ierr = raf_message(1037, "RFFIOP", unit);
      return;
    }
  }
  int idx = -1;
  for (int i = 0; i < kRafSlots && idx < 0; ++i) {
    if (L.slots[static_cast<std::size_t>(i)].unit == 0) idx = i;
  }
  if (idx < 0) {
    ierr = raf_message(1038, "RFFIOP", unit, kRafSlots);
    return;
  }
  std::string name(trim(fname));
  if (name.empty()) name = "raf" + edit_i(unit, 3, 3) + ".raf";
  OpenSpec spec;
  spec.file = name;
  spec.status = status == "NEW"   ? OpenStatus::New
                : status == "OLD" ? OpenStatus::Old
                                  : OpenStatus::Unknown;
  spec.access = OpenAccess::Direct;
  spec.form = OpenForm::Unformatted;
  spec.recl = kRafRecordBytes;
  int rc = unit_open(unit, spec);
  if (rc != 0) {
    ierr = raf_message(1034, "RFFIOP", unit, rc);
    return;
  }
  RafSlot& s = L.slots[static_cast<std::size_t>(idx)];
  s = RafSlot{};
  s.unit = -unit;
  s.open_stamp = stamp_now();
  L.cur = idx;
}

void RFINEW(std::int32_t unit, std::int32_t maxarr, std::int32_t& ierr) {
  RafLibrary& L = raf_library();
  ierr = 0;
  L.cur = find_slot(-unit);
  if (L.cur < 0) {
    ierr = raf_message(1022, "RFINEW", unit);
    return;
  }
  RafSlot& s = raf_slot();
  s.mfpadr = 3;
  s.mfpmax = maxarr;
  s.mfpcur = 0;
  s.dirlen = 2 * ((maxarr + kRafPageEntries - 1) / kRafPageEntries);
  s.mfpnxt = s.mfpadr + s.dirlen;
  s.freed = 0;
  s.reserved = 0;
  s.ctype = kRafOwnType;
  s.usage = 0;
  raf_build_key(s);
  RFPKEY(ierr);
  if (ierr != 0) {
    raf_trace("RFINEW");
    return;
  }
  std::array<std::int32_t, kRafPageWords> zeros{};
  for (std::int32_t rec = s.mfpadr; rec < s.mfpadr + s.dirlen;) {
    FFILE(unit, kFfileWrite, rec, zeros.data(), kRafPageWords, ierr);
    if (ierr != 0) {
      ierr = raf_transfer_failure("RFINEW", kFfileWrite, unit, ierr);
      return;
    }
  }
  s.access = kRafRead | kRafWrite;
  s.cache = {};
  s.usage = 0;
  s.unit = unit;
  ++L.writes;
}

void RFIOLD(std::int32_t unit, std::int32_t& ierr) {
  RafLibrary& L = raf_library();
  ierr = 0;
  L.cur = find_slot(-unit);
  if (L.cur < 0) {
    ierr = raf_message(1022, "RFIOLD", unit);
    return;
  }
  RafSlot& s = raf_slot();
  RFGKEY(ierr);
  if (ierr != 0) {
    raf_trace("RFIOLD");
    return;
  }
  const std::string& k = s.key;
  if (k.compare(0, 8, "RAFLIB  ") != 0) {
    ierr = raf_message(1020, "RFIOLD", unit);
    return;
  }
  std::int32_t rev = 0, sub = 0;
  if (!raf_key_get(k, 9, 4, rev) || !raf_key_get(k, 13, 4, sub) || rev < 0) {
    ierr = raf_message(1064, "RFIOLD", unit, kRafDecodeError);
    return;
  }
  if (rev > 2) {
    ierr = raf_message(1029, "RFIOLD", unit, std::nullopt, std::string_view(k).substr(8, 8));
    return;
  }
  std::int32_t rlock = 0, wlock = 0;
  if (!raf_key_get(k, 109, 4, rlock) || !raf_key_get(k, 113, 4, wlock) ||
      !raf_key_get(k, 117, 8, s.mfpadr) || !raf_key_get(k, 125, 8, s.mfpmax) ||
      !raf_key_get(k, 133, 8, s.mfpcur) || !raf_key_get(k, 141, 8, s.mfpnxt) ||
      !raf_key_get(k, 149, 8, s.freed) || !raf_key_get(k, 157, 4, s.reserved) ||
      !raf_key_get(k, 161, 8, s.dirlen)) {
    ierr = raf_message(1064, "RFIOLD", unit, kRafDecodeError);
    return;
  }
  s.access = (rlock == 0 ? kRafRead : 0) | (wlock == 0 ? kRafWrite : 0);

  // The key must describe a directory that lies behind the key and a used
  // space that the file really holds: a file cut short is refused here
  // rather than read past its end.
  UnitInquiry info;
  unit_inquire(unit, info);
  std::int64_t records = info.size_bytes / kRafRecordBytes;
  if (s.mfpadr < 3) {
    ierr = raf_message(1060, "RFIOLD", unit, s.mfpadr);
    return;
  }
  if (s.mfpmax < 1 || s.dirlen < 1 || static_cast<std::int64_t>(s.dirlen) * 32 < s.mfpmax) {
    ierr = raf_message(1061, "RFIOLD", unit, s.mfpmax);
    return;
  }
  if (s.mfpcur < 0 || s.mfpcur > s.mfpmax) {
    ierr = raf_message(1062, "RFIOLD", unit, s.mfpcur);
    return;
  }
  if (s.mfpnxt <= s.mfpadr || static_cast<std::int64_t>(s.mfpadr) + s.dirlen > s.mfpnxt ||
      s.mfpnxt - 1 > records) {
    ierr = raf_message(1063, "RFIOLD", unit, s.mfpnxt);
    return;
  }
  s.cache = {};
  s.usage = 0;
  s.unit = unit;

  std::int32_t ctype = 0;
  if (!raf_key_get(k, 57, 4, ctype)) {
    ierr = raf_message(1064, "RFIOLD", unit, kRafDecodeError);
    return;
  }
  L.last_type = ctype;
  s.ctype = ctype;
  if (ctype != kRafOwnType) {
    RFCNVD("  ", nullptr, 0, ierr);
    if (ierr != 0) {
      raf_trace("RFIOLD");
      return;
    }
  }
  if (rev < 2) {
    RFCVER(rev, sub, ierr);
    if (ierr != 0) {
      raf_trace("RFIOLD");
      return;
    }
  }

  // The directory must agree with the key: an array beyond the highest
  // number the key states would be passed over by a deletion and lost by a
  // compaction. Such a file is refused before anything can write to it.
  // (A revision-0 file, converted above, keeps stale copies in the last
  // place of its pages and is taken as it is.)
  for (std::int32_t iarr = s.mfpcur + 1; rev >= 1 && iarr <= s.mfpmax; ++iarr) {
    RFFNFP(unit, iarr, 0, 0, kRafLookup, ierr);
    if (ierr != 0) {
      raf_trace("RFIOLD");
      return;
    }
    if (L.entry.w[0] != 0) {
      L.entry = RafEntry{};
      ierr = raf_message(1072, "RFIOLD", unit, iarr);
      return;
    }
  }
  L.entry = RafEntry{};
}

void RFGKEY(std::int32_t& ierr) {
  RafSlot& s = raf_slot();
  std::int32_t unit = s.unit < 0 ? -s.unit : s.unit;
  ierr = 0;
  UnitInquiry info;
  unit_inquire(unit, info);
  if (info.size_bytes < static_cast<std::int64_t>(kRafKeyLength)) {
    // Too short to hold a key: not a file of this library.
    ierr = raf_message(1020, "RFGKEY", unit);
    return;
  }
  std::int32_t rec = 1;
  FFILE(unit, kFfileRead, rec, s.key.data(), kRafPageWords, ierr);
  if (ierr != 0) ierr = raf_transfer_failure("RFGKEY", kFfileRead, unit, ierr);
}

void RFPKEY(std::int32_t& ierr) {
  RafLibrary& L = raf_library();
  RafSlot& s = raf_slot();
  std::int32_t unit = s.unit < 0 ? -s.unit : s.unit;
  RFCHKW(ierr);
  if (ierr != 0) {
    raf_trace("RFPKEY");
    return;
  }
  if (s.usage == 5 || s.usage == 6) s.key.replace(76, 16, s.open_stamp);
  if (s.usage == 4 || s.usage == 6) s.key.replace(92, 16, s.open_stamp);
  put_numeric_fields(s);
  std::int32_t rec = 1;
  FFILE(unit, kFfileWrite, rec, s.key.data(), kRafPageWords, ierr);
  if (ierr != 0) {
    ierr = raf_transfer_failure("RFPKEY", kFfileWrite, unit, ierr);
    return;
  }
  if (s.usage > 3) s.usage -= 3;
  ++L.writes;
}

void RFFINO(std::int32_t unit, std::int32_t& ierr) {
  RafLibrary& L = raf_library();
  ierr = 0;
  L.entry = RafEntry{};
  int idx = unit > 0 ? find_slot(unit) : -1;
  if (idx < 0) {
    ierr = raf_message(1022, "RFFINO", unit);
    return;
  }
  L.cur = idx;
}

// ---- Writing guard, conversion, old revisions ----------------------------------

void RFCHKW(std::int32_t& ierr) {
  RafLibrary& L = raf_library();
  ierr = 0;
  std::int32_t type = raf_write_refusal();
  if (type == 0) return;
  std::int32_t unit = 0;
  if (L.cur >= 0) unit = raf_slot().unit < 0 ? -raf_slot().unit : raf_slot().unit;
  ierr = raf_message(1071, "RFCHKW", unit, std::nullopt, raf_type_name(type));
}

void RFCNVD(std::string_view tname, void* data, std::int64_t n, std::int32_t& ierr) {
  ierr = 0;
  RafSlot& s = raf_slot();
  std::int32_t file = s.ctype;
  if (file == kRafOwnType) return;
  int group = raf_type_group(file);
  if (group == 0) {
    std::int32_t unit = s.unit < 0 ? -s.unit : s.unit;
    ierr = raf_message(1070, "RFCNVD", unit, std::nullopt, raf_type_name(file));
    return;
  }
  if (group == raf_type_group(kRafOwnType)) return;
  std::int32_t size = tname == "IN"   ? 4
                      : tname == "RE" ? 4
                      : tname == "DP" ? 8
                      : tname == "CO" ? 4
                                      : 0;
  if (size == 0 || data == nullptr) return;
  reverse_items(static_cast<unsigned char*>(data), n, size);
}

void RFCVER(std::int32_t revision, std::int32_t subrevision, std::int32_t& ierr) {
  (void)subrevision;
  RafLibrary& L = raf_library();
  ierr = 0;
  if (revision >= 1) return;
  RafSlot& s = raf_slot();
  std::int32_t unit = s.unit < 0 ? -s.unit : s.unit;
  // Nothing is moved in a file that could not be given its new key.
  RFCHKW(ierr);
  if (ierr != 0) {
    raf_trace("RFCVER");
    return;
  }
  std::vector<std::int32_t> buf(2 * kRafPageWords);
  for (std::int32_t i = 1; i <= s.mfpmax / kRafPageEntries - 1; ++i) {
    std::int32_t rec = s.mfpadr + 2 * (i - 1);
    FFILE(unit, kFfileRead, rec, buf.data(), 2 * kRafPageWords, ierr);
    if (ierr != 0) {
      ierr = raf_transfer_failure("RFCVER", kFfileRead, unit, ierr);
      return;
    }
    std::copy(buf.begin() + 508, buf.begin() + 512, buf.begin() + 252);
    rec = s.mfpadr + 2 * (i - 1);
    FFILE(unit, kFfileWrite, rec, buf.data(), kRafPageWords, ierr);
    if (ierr != 0) {
      ierr = raf_transfer_failure("RFCVER", kFfileWrite, unit, ierr);
      return;
    }
  }
  raf_key_put(s.key, 9, 4, L.revision);
  raf_key_put(s.key, 13, 4, L.subrevision);
  raf_key_put(s.key, 169, 8, kRafRecordBytes);
  RFPKEY(ierr);
  if (ierr != 0) {
    raf_trace("RFCVER");
    return;
  }
  ++L.writes;
}

// ---- Block transfers -----------------------------------------------------------

void FFILE(std::int32_t unit, std::int32_t op, std::int32_t& irec, void* data, std::int64_t nwords,
           std::int32_t& ierr) {
  ierr = 0;
  if (nwords == 0) return;
  if (nwords < 0) {
    ierr = -995;
    return;
  }
  if ((op == kFfileWrite || op == kFfileRead) && (unit < 1 || unit > 99)) {
    ierr = -991;
    return;
  }
  if (op < kFfileAdvance || op > kFfileRead) {
    ierr = -992;
    return;
  }
  if (irec < 1) {
    ierr = -993;
    return;
  }
  if (op == kFfileAdvance) {
    irec += static_cast<std::int32_t>((nwords + kRafRecordWords - 1) / kRafRecordWords);
    return;
  }
  auto* p = static_cast<unsigned char*>(data);
  std::int64_t left = nwords;
  while (left > 0) {
    std::int64_t piece = std::min<std::int64_t>(left, kRafRecordWords);
    std::size_t nbytes = static_cast<std::size_t>(piece) * 4;
    int rc = op == kFfileWrite ? unit_write_direct(unit, irec, p, nbytes)
                               : unit_read_direct(unit, irec, p, nbytes);
    ++irec;
    if (rc != 0) {
      ierr = rc > 0 ? -rc : -1;
      return;
    }
    p += nbytes;
    left -= piece;
  }
}

void RFCOBL(std::int32_t from, std::int32_t to, std::int32_t& ierr) {
  RafLibrary& L = raf_library();
  RafSlot& s = raf_slot();
  std::array<std::int32_t, kRafRecordWords> buf{};
  std::int32_t rec = from;
  FFILE(s.unit, kFfileRead, rec, buf.data(), kRafRecordWords, ierr);
  if (ierr != 0) {
    ierr = raf_transfer_failure("RFCOBL", kFfileRead, s.unit, ierr);
    return;
  }
  rec = to;
  FFILE(s.unit, kFfileWrite, rec, buf.data(), kRafRecordWords, ierr);
  if (ierr != 0) {
    ierr = raf_transfer_failure("RFCOBL", kFfileWrite, s.unit, ierr);
    return;
  }
  ++L.writes;
}

}  // namespace zanto
