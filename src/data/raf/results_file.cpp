// Results-file library: opening, closing, writing back, puts and gets.
#include "data/raf/results_file.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "data/raf/results_file_internals.h"
#include "data/raf/results_file_messages.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Closes the unit of a file whose opening failed and frees its slot. The
// file itself is kept.
void release_failed_open(std::int32_t unit) {
  RafLibrary& L = raf_library();
  for (RafSlot& s : L.slots) {
    if (s.unit != 0 && (s.unit == unit || s.unit == -unit)) {
      unit_close(unit);
      s = RafSlot{};
    }
  }
  L.cur = -1;
}

void put_array(std::string_view routine, std::int32_t type, const void* data, std::int32_t n,
               std::int64_t nwords, std::int32_t iarr, std::int32_t unit, std::int32_t& ierr) {
  RafLibrary& L = raf_library();
  RFFINO(unit, ierr);
  if (ierr != 0) {
    raf_trace(routine);
    return;
  }
  RFFNFP(unit, iarr, type, n, kRafPut, ierr);
  if (ierr != 0) {
    raf_trace(routine);
    return;
  }
  std::int32_t rec = L.entry.w[0];
  // FFILE only reads from `data` when it writes.
  FFILE(unit, kFfileWrite, rec, const_cast<void*>(data), nwords, ierr);
  if (ierr != 0) {
    ierr = raf_transfer_failure(routine, kFfileWrite, unit, ierr);
    return;
  }
  RafSlot& s = raf_slot();
  s.usage = raf_usage_after_write(s.usage);
  ++L.writes;
}

void get_array(std::string_view routine, std::int32_t type, std::string_view tname, void* data,
               std::int32_t n, std::int32_t iarr, std::int32_t unit, std::int32_t& ierr) {
  RafLibrary& L = raf_library();
  RFFINO(unit, ierr);
  if (ierr != 0) {
    raf_trace(routine);
    return;
  }
  RFFNFP(unit, iarr, type, n, kRafGet, ierr);
  if (ierr != 0) {
    raf_trace(routine);
    return;
  }
  // Exactly the caller's n items are read: n lies within the array's
  // allocated count, whose records lie inside the file.
  std::int64_t nwords = static_cast<std::int64_t>(n) * raf_item_bytes(type) / 4;
  std::int32_t rec = L.entry.w[0];
  FFILE(unit, kFfileRead, rec, data, nwords, ierr);
  if (ierr != 0) {
    ierr = raf_transfer_failure(routine, kFfileRead, unit, ierr);
    return;
  }
  RFCNVD(tname, data, n, ierr);
  if (ierr != 0) {
    raf_trace(routine);
    return;
  }
  RafSlot& s = raf_slot();
  s.usage = raf_usage_after_read(s.usage);
}

// The single-precision value of x on the file: a value beyond single range
// is the infinity of its sign (also one within half a unit above the
// largest single, which the conversion alone would round down to it); NaN
// stays NaN. No branch, so that a loop of it runs on vector registers.
inline float single_of(double x) {
  constexpr double kMax = std::numeric_limits<float>::max();
  const float f = static_cast<float>(x);
  const float inf = std::copysign(std::numeric_limits<float>::infinity(), f);
  return std::fabs(x) > kMax ? inf : f;
}

std::int64_t words_of(std::int32_t n, std::int32_t type) {
  if (n < 0) return 0;
  return (static_cast<std::int64_t>(n) * raf_item_bytes(type) + 3) / 4;
}

}  // namespace

void RAFINI(std::int32_t lpu) {
  RafLibrary& L = raf_library();
  L.lpu = lpu;
  L.revision = 2;
  L.subrevision = 1;
  L.writes = 0;
}

void RAFNEW(std::int32_t unit, std::string_view fname, std::string_view status, std::int32_t maxarr,
            std::int32_t& ierr) {
  ierr = 0;
  std::string_view open_status;
  switch (status.empty() ? ' ' : status[0]) {
    case 'N':
    case 'n':
      open_status = "NEW";
      break;
    case 'U':
    case 'u':
      open_status = "UNKNOWN";
      break;
    case 'O':
    case 'o':
      open_status = "OLD";
      break;
    default:
      ierr = raf_message(1040, "RAFNEW", unit);
      return;
  }
  if (maxarr < 1) {
    ierr = raf_message(1046, "RAFNEW", unit);
    return;
  }
  if (maxarr > kRafFieldMax) {
    // More entries than the key's field can count.
    ierr = raf_message(1061, "RAFNEW", unit, maxarr);
    return;
  }
  RFFIOP(fname, unit, open_status, ierr);
  if (ierr != 0) {
    raf_trace("RAFNEW");
    return;
  }
  RFINEW(unit, maxarr, ierr);
  if (ierr != 0) {
    raf_trace("RAFNEW");
    release_failed_open(unit);
  }
}

void RAFOLD(std::int32_t unit, std::string_view fname, std::int32_t& ierr) {
  RFFIOP(fname, unit, "OLD", ierr);
  if (ierr != 0) {
    raf_trace("RAFOLD");
    return;
  }
  RFIOLD(unit, ierr);
  if (ierr != 0) {
    raf_trace("RAFOLD");
    release_failed_open(unit);
    return;
  }
  // Which entries share records is read from the directory when needed.
  raf_slot().shares_known = false;
}

void RAFCLS(std::int32_t unit, std::int32_t& ierr) {
  RafLibrary& L = raf_library();
  ierr = 0;
  int idx = -1;
  for (int i = 0; i < kRafSlots; ++i) {
    if (unit > 0 && L.slots[static_cast<std::size_t>(i)].unit == unit) idx = i;
  }
  if (idx < 0) return;
  L.cur = idx;
  L.entry = RafEntry{};
  RafSlot& s = raf_slot();
  // Written back after any write operation of the run, and in any case
  // while this file has changes that have not reached it; a file that may
  // not be written and has no such changes is simply closed.
  bool unsaved = raf_unsaved(s);
  if (unsaved || (L.writes > 0 && raf_write_refusal() == 0)) {
    RAFUPD(unit, ierr);
    if (ierr != 0) {
      raf_trace("RAFCLS");
      return;
    }
  }
  unit_close(unit);
  s = RafSlot{};
  L.cur = -1;
}

void RAFUPD(std::int32_t unit, std::int32_t& ierr) {
  RFFINO(unit, ierr);
  if (ierr != 0) {
    raf_trace("RAFUPD");
    return;
  }
  RFPMFP(ierr);
  if (ierr != 0) {
    raf_trace("RAFUPD");
    return;
  }
  RFPKEY(ierr);
  if (ierr != 0) {
    raf_trace("RAFUPD");
    return;
  }
  // The file on disk is complete now: hand the buffered records to the
  // system, so that a run that ends abruptly keeps what was stored.
  int rc = unit_flush(unit);
  if (rc != 0) ierr = raf_message(1035, "RAFUPD", unit, rc);
}

void RAFPIN(const std::int32_t* ia, std::int32_t n, std::int32_t iarr, std::int32_t unit,
            std::int32_t& ierr) {
  put_array("RAFPIN", 1, ia, n, words_of(n, 1), iarr, unit, ierr);
}

void RAFPRE(const float* ra, std::int32_t n, std::int32_t iarr, std::int32_t unit,
            std::int32_t& ierr) {
  put_array("RAFPRE", 2, ra, n, words_of(n, 2), iarr, unit, ierr);
}

void RAFPDP(const double* da, std::int32_t n, std::int32_t iarr, std::int32_t unit,
            std::int32_t& ierr) {
  put_array("RAFPDP", 3, da, n, words_of(n, 3), iarr, unit, ierr);
}

namespace {

void to_single(const double* da, std::int32_t n, float* scratch) {
  // Whole blocks go through a local array, which the compiler knows to be
  // apart from `da`: their loop runs on vector registers without a check.
  constexpr std::int32_t kBlock = 256;
  float block[kBlock];
  std::int32_t i = 0;
  for (; i + kBlock <= n; i += kBlock) {
    for (std::int32_t j = 0; j < kBlock; ++j) block[j] = single_of(da[i + j]);
    std::memcpy(scratch + i, block, sizeof block);
  }
  for (; i < n; ++i) scratch[i] = single_of(da[i]);
}

// True when array `from` of the current slot holds exactly the n items of
// `type` in `data` (its records are read back and compared word by word).
bool holds_same_items(const void* data, std::int32_t type, std::int32_t n, std::int32_t from,
                      std::int32_t unit, std::int32_t& ierr) {
  RafLibrary& L = raf_library();
  const RafSlot& s = raf_slot();
  if (from < 1 || from > s.mfpmax || n < 1) return false;
  RFFNFP(unit, from, 0, 0, kRafLookup, ierr);
  if (ierr != 0) return false;
  const auto w = L.entry.w;
  if (w[0] == 0 || w[1] != type || w[2] != n || w[3] != n) return false;
  raf_check_entry("RAFPSH", unit, ierr);
  if (ierr != 0) return false;
  const std::int64_t nwords = words_of(n, type);
  std::vector<std::int32_t> stored(static_cast<std::size_t>(nwords));
  std::int32_t rec = w[0];
  FFILE(unit, kFfileRead, rec, stored.data(), nwords, ierr);
  if (ierr != 0) {
    ierr = raf_transfer_failure("RAFPSH", kFfileRead, unit, ierr);
    return false;
  }
  return std::memcmp(stored.data(), data, static_cast<std::size_t>(n) * raf_item_bytes(type)) == 0;
}

}  // namespace

void RAFPDW(const double* da, std::int32_t n, float* scratch, std::int32_t iarr, std::int32_t unit,
            std::int32_t& ierr) {
  to_single(da, n, scratch);
  RAFPRE(scratch, n, iarr, unit, ierr);
  if (ierr != 0) raf_trace("RAFPDW");
}

void RAFPSH(const void* data, std::int32_t type, std::int32_t n, std::int32_t iarr,
            std::int32_t from, std::int32_t unit, std::int32_t& ierr) {
  RafLibrary& L = raf_library();
  if (type < 1 || type > 3) {
    ierr = raf_message(1025, "RAFPSH", unit);
    return;
  }
  const auto put = [&] { put_array("RAFPSH", type, data, n, words_of(n, type), iarr, unit, ierr); };
  if (from == iarr || from < 1) return put();
  RFFINO(unit, ierr);
  if (ierr != 0) {
    raf_trace("RAFPSH");
    return;
  }
  // Only a file that may be written shares; the put reports any other.
  std::int32_t chk = 0;
  RFCHKW(chk);
  RafSlot& s = raf_slot();
  if (chk != 0 || (s.access & kRafWrite) == 0 || iarr < 1 || iarr > s.mfpmax) return put();
  raf_know_shares(unit, ierr);
  if (ierr != 0) {
    raf_trace("RAFPSH");
    return;
  }
  const bool same = holds_same_items(data, type, n, from, unit, ierr);
  if (ierr != 0) return;
  if (!same) return put();
  const std::array<std::int32_t, 4> shared = L.entry.w;
  RFFNFP(unit, iarr, 0, 0, kRafLookup, ierr);
  if (ierr != 0) {
    raf_trace("RAFPSH");
    return;
  }
  if (L.entry.w[0] == shared[0]) return;  // names these records already
  if (L.entry.w[0] != 0) return put();    // records of its own: rewritten
  L.entry.w = shared;
  raf_store_entry();
  if (iarr > s.mfpcur) s.mfpcur = iarr;
  ++s.shares[shared[0]];
  s.usage = raf_usage_after_write(s.usage);
  ++L.writes;
}

void RAFPSW(const double* da, std::int32_t n, float* scratch, std::int32_t iarr, std::int32_t from,
            std::int32_t unit, std::int32_t& ierr) {
  to_single(da, n, scratch);
  RAFPSH(scratch, 2, n, iarr, from, unit, ierr);
  if (ierr != 0) raf_trace("RAFPSW");
}

void RAFPCH(const std::string* ca, std::int32_t n, std::int32_t iarr, std::int32_t unit,
            std::int32_t& ierr) {
  std::int64_t len = n > 0 ? static_cast<std::int64_t>(ca[0].size()) : 0;
  std::int64_t count = static_cast<std::int64_t>(n) * len;
  if (count > std::numeric_limits<std::int32_t>::max()) {
    ierr = raf_message(1027, "RAFPCH", unit);
    return;
  }
  // The texts end to end in whole records, the last filled up with blanks.
  std::int64_t nrec = count > 0 ? raf_records(count, 5) : 0;
  std::vector<char> buf(static_cast<std::size_t>(nrec * kRafRecordBytes), ' ');
  for (std::int32_t i = 0; i < n; ++i) {
    std::size_t m = std::min<std::size_t>(ca[i].size(), static_cast<std::size_t>(len));
    if (m > 0) std::memcpy(buf.data() + static_cast<std::size_t>(i * len), ca[i].data(), m);
  }
  put_array("RAFPCH", 5, buf.data(), static_cast<std::int32_t>(n < 0 ? n : count),
            nrec * kRafRecordWords, iarr, unit, ierr);
}

void RAFGCH(std::string* ca, std::int32_t n, std::int32_t iarr, std::int32_t unit,
            std::int32_t& ierr) {
  const std::int64_t len = n > 0 ? static_cast<std::int64_t>(ca[0].size()) : 0;
  const std::int64_t count = static_cast<std::int64_t>(n) * len;
  if (count > std::numeric_limits<std::int32_t>::max()) {
    ierr = raf_message(1027, "RAFGCH", unit);
    return;
  }
  const std::int64_t nrec = count > 0 ? raf_records(count, 5) : 0;
  std::vector<char> buf(static_cast<std::size_t>(nrec * kRafRecordBytes), ' ');
  get_array("RAFGCH", 5, "CH", buf.data(), static_cast<std::int32_t>(count), iarr, unit, ierr);
  if (ierr != 0) return;
  for (std::int32_t i = 0; i < n; ++i)
    ca[i].assign(buf.data() + static_cast<std::size_t>(i * len), static_cast<std::size_t>(len));
}

void RAFGIN(std::int32_t* ia, std::int32_t n, std::int32_t iarr, std::int32_t unit,
            std::int32_t& ierr) {
  get_array("RAFGIN", 1, "IN", ia, n, iarr, unit, ierr);
}

void RAFGRE(float* ra, std::int32_t n, std::int32_t iarr, std::int32_t unit, std::int32_t& ierr) {
  get_array("RAFGRE", 2, "RE", ra, n, iarr, unit, ierr);
}

void RAFGRD(double* da, std::int32_t n, std::int32_t iarr, std::int32_t unit, std::int32_t& ierr) {
  get_array("RAFGRD", 2, "RE", da, n, iarr, unit, ierr);
  if (ierr != 0) return;
  // The n singles fill the first half of the array; widened last first, no
  // double overwrites a single that is still to be read.
  auto* bytes = reinterpret_cast<unsigned char*>(da);
  for (std::int32_t i = n - 1; i >= 0; --i) {
    float f;
    std::memcpy(&f, bytes + static_cast<std::size_t>(i) * 4, sizeof f);
    da[i] = static_cast<double>(f);
  }
}

void RAFGDP(double* da, std::int32_t n, std::int32_t iarr, std::int32_t unit, std::int32_t& ierr) {
  get_array("RAFGDP", 3, "DP", da, n, iarr, unit, ierr);
}

void RAFLEN(std::int32_t unit, std::int32_t iarr, std::int32_t& type, std::int32_t& allocated,
            std::int32_t& written, std::int32_t& ierr) {
  type = 0;
  allocated = 0;
  written = 0;
  RFFINO(unit, ierr);
  if (ierr == 0) RFFNFP(unit, iarr, 0, 0, kRafLookup, ierr);
  if (ierr != 0) {
    raf_trace("RAFLEN");
    return;
  }
  const RafEntry& e = raf_library().entry;
  if (e.w[0] == 0) return;
  type = e.w[1];
  allocated = e.w[2];
  written = e.w[3];
}

}  // namespace zanto
