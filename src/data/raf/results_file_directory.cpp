// Directory of the results-file library: the ten-page cache per open file,
// entry look-up with its put and get rules, and allocation at the end of the
// file.
#include <algorithm>
#include <map>
#include <vector>

#include "data/raf/results_file.h"

#include "data/raf/results_file_internals.h"
#include "data/raf/results_file_messages.h"

namespace zanto {

namespace {

std::int32_t slot_unit(const RafSlot& s) { return s.unit < 0 ? -s.unit : s.unit; }

// Records of directory page p that lie inside the directory area: 2, or 1
// for the last page of a directory of odd length.
std::int32_t page_records(const RafSlot& s, std::int32_t p) {
  return std::min<std::int32_t>(2, s.dirlen - 2 * (p - 1));
}

void write_page(const RafSlot& s, const RafCachePage& cp, std::int32_t& ierr) {
  std::int32_t rec = s.mfpadr + 2 * (cp.page - 1);
  std::int32_t n = page_records(s, cp.page);
  FFILE(slot_unit(s), kFfileWrite, rec, const_cast<std::int32_t*>(cp.words.data()),
        static_cast<std::int64_t>(n) * kRafRecordWords, ierr);
}

void read_page(const RafSlot& s, RafCachePage& cp, std::int32_t p, std::int32_t& ierr) {
  cp.words.fill(0);
  std::int32_t rec = s.mfpadr + 2 * (p - 1);
  std::int32_t n = page_records(s, p);
  FFILE(slot_unit(s), kFfileRead, rec, cp.words.data(),
        static_cast<std::int64_t>(n) * kRafRecordWords, ierr);
}

}  // namespace

void raf_store_entry() {
  RafLibrary& L = raf_library();
  RafCachePage& cp = raf_slot().cache[static_cast<std::size_t>(L.entry.cpage - 1)];
  for (std::size_t i = 0; i < 4; ++i) {
    cp.words[static_cast<std::size_t>(L.entry.pos - 1) * 4 + i] = L.entry.w[i];
  }
  cp.modified = true;
}

void raf_check_entry(std::string_view routine, std::int32_t unit, std::int32_t& ierr) {
  RafLibrary& L = raf_library();
  const RafSlot& s = raf_slot();
  const auto& w = L.entry.w;
  ierr = 0;
  if (raf_item_bytes(w[1]) == 0) {
    ierr = raf_message(1032, routine, unit, w[1]);
    return;
  }
  if (w[2] < 0 || w[3] < 0) {
    ierr = raf_message(1033, routine, unit, w[2] < 0 ? w[2] : w[3]);
    return;
  }
  if (w[0] < 1) {
    ierr = raf_message(1030, routine, unit);
    return;
  }
  // The records must lie behind the key, outside the directory and before
  // the first free record; an entry read from a damaged file that points
  // anywhere else is never used for a transfer.
  std::int64_t nrec = raf_records(w[2], w[1]);
  if (nrec == 0) return;
  std::int64_t first = w[0];
  std::int64_t last = first + nrec - 1;
  std::int64_t dir_first = s.mfpadr;
  std::int64_t dir_last = static_cast<std::int64_t>(s.mfpadr) + s.dirlen - 1;
  if (first < 3 || last > static_cast<std::int64_t>(s.mfpnxt) - 1 ||
      (first <= dir_last && last >= dir_first)) {
    ierr = raf_message(1031, routine, unit);
  }
}

void RFFNFP(std::int32_t unit, std::int32_t iarr, std::int32_t type, std::int32_t n,
            std::int32_t op, std::int32_t& ierr) {
  RafLibrary& L = raf_library();
  RFMFPB(iarr, ierr);
  if (ierr != 0) {
    raf_trace("RFFNFP");
    return;
  }
  if (op != kRafGet && op != kRafPut) return;
  RafSlot& s = raf_slot();
  RafEntry& e = L.entry;
  bool allocated = e.w[0] != 0;

  if (op == kRafGet) {
    if (!allocated) {
      ierr = raf_message(1048, "RFFNFP", unit);
      return;
    }
    raf_check_entry("RFFNFP", unit, ierr);
    if (ierr != 0) return;
    if (type != e.w[1]) {
      ierr = raf_message(1025, "RFFNFP", unit);
    } else if (n < e.w[3]) {
      ierr = raf_message(1026, "RFFNFP", unit);
    } else if (n > e.w[2]) {
      ierr = raf_message(1027, "RFFNFP", unit);
    } else if ((s.access & kRafRead) == 0) {
      ierr = raf_message(1023, "RFFNFP", unit);
    }
    return;
  }

  // A put: every check comes before any change of the entry, so that a
  // refused put leaves the directory as it was.
  if (n < 0) {
    ierr = raf_message(1045, "RFFNFP", unit);
    return;
  }
  if (allocated) {
    raf_check_entry("RFFNFP", unit, ierr);
    if (ierr != 0) return;
    if (n > e.w[2]) {
      ierr = raf_message(1027, "RFFNFP", unit);
      return;
    }
    if (type != e.w[1]) {
      ierr = raf_message(1025, "RFFNFP", unit);
      return;
    }
  }
  RFCHKW(ierr);
  if (ierr != 0) {
    raf_trace("RFFNFP");
    return;
  }
  if ((s.access & kRafWrite) == 0) {
    ierr = raf_message(1024, "RFFNFP", unit);
    return;
  }
  if (allocated && raf_records(e.w[2], e.w[1]) > 0) {
    // Records that another entry names too keep their data: the put takes
    // records of its own at the end of the file.
    const std::array<std::int32_t, 4> w = e.w;
    raf_know_shares(unit, ierr);
    if (ierr == 0) RFMFPB(iarr, ierr);
    if (ierr != 0) {
      raf_trace("RFFNFP");
      return;
    }
    if (raf_drop_share(s, w[0], raf_records(w[2], w[1]))) {
      RFALL(unit, iarr, type, w[2], n, ierr);
      if (ierr != 0) raf_trace("RFFNFP");
      return;
    }
  }
  if (allocated) {
    if (e.w[3] != n) {
      e.w[3] = n;
      raf_store_entry();
    }
    return;
  }
  RFALL(unit, iarr, type, n, n, ierr);
  if (ierr != 0) raf_trace("RFFNFP");
}

void raf_know_shares(std::int32_t unit, std::int32_t& ierr) {
  RafLibrary& L = raf_library();
  RafSlot& s = raf_slot();
  ierr = 0;
  if (s.shares_known) return;
  std::map<std::int32_t, std::int32_t> named;
  for (std::int32_t k = 1; k <= s.mfpcur; ++k) {
    RFMFPB(k, ierr);
    if (ierr != 0) {
      raf_trace("RFFNFP");
      return;
    }
    const auto& w = L.entry.w;
    if (w[0] != 0 && raf_item_bytes(w[1]) > 0 && w[2] > 0) ++named[w[0]];
  }
  (void)unit;
  s.shares.clear();
  for (const auto& [first, count] : named)
    if (count > 1) s.shares[first] = count - 1;
  s.shares_known = true;
}

bool raf_drop_share(RafSlot& s, std::int32_t first, std::int64_t records) {
  if (records <= 0) return false;
  const auto at = s.shares.find(first);
  if (at == s.shares.end()) return false;
  if (--at->second == 0) s.shares.erase(at);
  return true;
}

void RFMFPB(std::int32_t iarr, std::int32_t& ierr) {
  RafLibrary& L = raf_library();
  RafSlot& s = raf_slot();
  ierr = 0;
  L.entry = RafEntry{};
  L.entry.iarr = iarr;
  if (iarr < 1 || iarr > s.mfpmax) {
    ierr = raf_message(1069, "RFMFPB", slot_unit(s));
    return;
  }
  std::int32_t p = (iarr - 1) / kRafPageEntries + 1;
  std::int32_t pos = (iarr - 1) % kRafPageEntries + 1;
  int c = -1;
  for (int i = 0; i < kRafCachePages; ++i) {
    if (s.cache[static_cast<std::size_t>(i)].page == p) c = i;
  }
  if (c >= 0) {
    std::int32_t age = s.cache[static_cast<std::size_t>(c)].age;
    if (age != 1) {
      for (RafCachePage& cp : s.cache) {
        if (cp.age < age) ++cp.age;
      }
      s.cache[static_cast<std::size_t>(c)].age = 1;
    }
  } else {
    for (int i = 0; i < kRafCachePages && c < 0; ++i) {
      if (s.cache[static_cast<std::size_t>(i)].age >= kRafCachePages) c = i;
    }
    if (c < 0) c = 0;
    L.xcpage = c;
    L.xpage = p;
    RFSMFP(ierr);
    if (ierr != 0) {
      raf_trace("RFMFPB");
      return;
    }
    for (RafCachePage& cp : s.cache) cp.age = std::min(cp.age + 1, kRafCachePages);
    s.cache[static_cast<std::size_t>(c)].age = 1;
  }
  L.entry.cpage = c + 1;
  L.entry.pos = pos;
  const RafCachePage& cp = s.cache[static_cast<std::size_t>(c)];
  for (std::size_t i = 0; i < 4; ++i) {
    L.entry.w[i] = cp.words[static_cast<std::size_t>(pos - 1) * 4 + i];
  }
}

void RFSMFP(std::int32_t& ierr) {
  RafLibrary& L = raf_library();
  RafSlot& s = raf_slot();
  RafCachePage& cp = s.cache[static_cast<std::size_t>(L.xcpage)];
  std::int32_t unit = slot_unit(s);
  ierr = 0;
  if (cp.page != 0 && cp.modified) {
    RFCHKW(ierr);
    if (ierr != 0) {
      raf_trace("RFSMFP");
      return;
    }
    write_page(s, cp, ierr);
    if (ierr != 0) {
      ierr = raf_transfer_failure("RFSMFP", kFfileWrite, unit, ierr);
      return;
    }
    cp.modified = false;
    ++L.writes;
  }
  cp.page = 0;
  read_page(s, cp, L.xpage, ierr);
  if (ierr != 0) {
    ierr = raf_transfer_failure("RFSMFP", kFfileRead, unit, ierr);
    return;
  }
  RFCNVD("IN", cp.words.data(), kRafPageWords, ierr);
  if (ierr != 0) {
    raf_trace("RFSMFP");
    return;
  }
  cp.page = L.xpage;
  cp.modified = false;
}

void RFPMFP(std::int32_t& ierr) {
  RafLibrary& L = raf_library();
  RafSlot& s = raf_slot();
  RFCHKW(ierr);
  if (ierr != 0) {
    raf_trace("RFPMFP");
    return;
  }
  for (RafCachePage& cp : s.cache) {
    if (cp.page == 0 || !cp.modified) continue;
    write_page(s, cp, ierr);
    if (ierr != 0) {
      ierr = raf_transfer_failure("RFPMFP", kFfileWrite, slot_unit(s), ierr);
      return;
    }
    cp.modified = false;
  }
  ++L.writes;
}

void RFALL(std::int32_t unit, std::int32_t iarr, std::int32_t type, std::int32_t nalloc,
           std::int32_t nwritten, std::int32_t& ierr) {
  RafLibrary& L = raf_library();
  RafSlot& s = raf_slot();
  ierr = 0;
  // The first free record must stay within its field of the key.
  if (static_cast<std::int64_t>(s.mfpnxt) + raf_records(nalloc, type) > kRafFieldMax) {
    ierr = raf_message(1027, "RFALL", unit);
    return;
  }
  L.entry.w = {s.mfpnxt, type, nalloc, nwritten};
  raf_store_entry();
  std::int64_t words = (static_cast<std::int64_t>(nalloc) * raf_item_bytes(type) + 3) / 4;
  std::int32_t rec = s.mfpnxt;
  FFILE(unit, kFfileAdvance, rec, nullptr, words, ierr);
  if (ierr != 0) {
    ierr = raf_transfer_failure("RFALL", kFfileAdvance, unit, ierr);
    return;
  }
  s.mfpnxt = rec;
  if (iarr > s.mfpcur) s.mfpcur = iarr;
}

namespace {

// The current slot selected for a change of its layout: open, writable and
// of this computer's type. Reports for `routine` otherwise.
bool select_for_layout_change(std::string_view routine, std::int32_t unit, std::int32_t& ierr) {
  RFFINO(unit, ierr);
  if (ierr != 0) {
    raf_trace(routine);
    return false;
  }
  RFCHKW(ierr);
  if (ierr != 0) {
    raf_trace(routine);
    return false;
  }
  if ((raf_slot().access & kRafWrite) == 0) {
    ierr = raf_message(1024, routine, unit);
    return false;
  }
  return true;
}

void add_freed(RafSlot& s, std::int64_t records) {
  s.freed = static_cast<std::int32_t>(
      std::min<std::int64_t>(static_cast<std::int64_t>(s.freed) + records, kRafFieldMax));
}

}  // namespace

void RAFEXT(std::int32_t unit, std::int32_t maxarr, std::int32_t& ierr) {
  RafLibrary& L = raf_library();
  if (!select_for_layout_change("RAFEXT", unit, ierr)) return;
  RafSlot& s = raf_slot();
  if (maxarr <= s.mfpmax) return;
  const std::int64_t pages = (static_cast<std::int64_t>(maxarr) + kRafPageEntries - 1) /
                             kRafPageEntries;
  const std::int64_t dirlen = 2 * pages;
  if (maxarr > kRafFieldMax || static_cast<std::int64_t>(s.mfpnxt) + dirlen > kRafFieldMax) {
    ierr = raf_message(1069, "RAFEXT", unit);
    return;
  }
  // The entries as they stand: the changed pages of the cache first reach
  // the old directory, which is then read whole.
  RFPMFP(ierr);
  if (ierr != 0) {
    raf_trace("RAFEXT");
    return;
  }
  std::vector<std::int32_t> words(static_cast<std::size_t>(dirlen * kRafRecordWords), 0);
  std::int32_t rec = s.mfpadr;
  FFILE(unit, kFfileRead, rec, words.data(),
        static_cast<std::int64_t>(s.dirlen) * kRafRecordWords, ierr);
  if (ierr != 0) {
    ierr = raf_transfer_failure("RAFEXT", kFfileRead, unit, ierr);
    return;
  }
  // The new directory goes behind the used space; until the key names it
  // the old one stays valid on the file.
  const std::int32_t first = s.mfpnxt;
  rec = first;
  FFILE(unit, kFfileWrite, rec, words.data(), dirlen * kRafRecordWords, ierr);
  if (ierr != 0) {
    ierr = raf_transfer_failure("RAFEXT", kFfileWrite, unit, ierr);
    return;
  }
  ++L.writes;
  add_freed(s, s.dirlen);
  s.mfpadr = first;
  s.dirlen = static_cast<std::int32_t>(dirlen);
  s.mfpmax = maxarr;
  s.mfpnxt = rec;
  s.usage = raf_usage_after_write(s.usage);
  RFPKEY(ierr);
  if (ierr != 0) raf_trace("RAFEXT");
}

void RAFGRO(std::int32_t unit, std::int32_t iarr, std::int32_t n, std::int32_t& ierr) {
  RafLibrary& L = raf_library();
  if (!select_for_layout_change("RAFGRO", unit, ierr)) return;
  RFFNFP(unit, iarr, 0, 0, kRafLookup, ierr);
  if (ierr != 0) {
    raf_trace("RAFGRO");
    return;
  }
  if (L.entry.w[0] == 0) {
    ierr = raf_message(1048, "RAFGRO", unit);
    return;
  }
  raf_check_entry("RAFGRO", unit, ierr);
  if (ierr != 0) return;
  const std::int32_t type = L.entry.w[1];
  const std::int32_t allocated = L.entry.w[2];
  const std::int32_t written = L.entry.w[3];
  if (n <= allocated) return;
  const std::int32_t old_first = L.entry.w[0];
  raf_know_shares(unit, ierr);
  if (ierr == 0) RFFNFP(unit, iarr, 0, 0, kRafLookup, ierr);
  if (ierr != 0) {
    raf_trace("RAFGRO");
    return;
  }
  const auto words_of = [type](std::int64_t count) {
    return (count * raf_item_bytes(type) + 3) / 4;
  };
  // Whole records of the old data, the rest zero.
  const std::int64_t old_words = raf_records(allocated, type) * kRafRecordWords;
  std::vector<std::int32_t> data(
      static_cast<std::size_t>(std::max(old_words, words_of(n))), 0);
  std::int32_t rec = L.entry.w[0];
  FFILE(unit, kFfileRead, rec, data.data(), old_words, ierr);
  if (ierr != 0) {
    ierr = raf_transfer_failure("RAFGRO", kFfileRead, unit, ierr);
    return;
  }
  // The unused part of the old last record is undefined: zero it.
  std::fill(data.begin() + words_of(allocated), data.end(), 0);
  RFALL(unit, iarr, type, n, written, ierr);
  if (ierr != 0) {
    raf_trace("RAFGRO");
    return;
  }
  rec = L.entry.w[0];
  FFILE(unit, kFfileWrite, rec, data.data(), words_of(n), ierr);
  if (ierr != 0) {
    ierr = raf_transfer_failure("RAFGRO", kFfileWrite, unit, ierr);
    return;
  }
  RafSlot& s = raf_slot();
  if (!raf_drop_share(s, old_first, raf_records(allocated, type)))
    add_freed(s, raf_records(allocated, type));
  s.usage = raf_usage_after_write(s.usage);
  ++L.writes;
}

}  // namespace zanto
