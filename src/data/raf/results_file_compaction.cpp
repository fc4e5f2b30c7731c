// Results-file library: deletion of arrays and compaction of the file.
#include <algorithm>
#include <map>
#include <vector>

#include "data/raf/results_file.h"
#include "data/raf/results_file_internals.h"
#include "data/raf/results_file_messages.h"

namespace zanto {

namespace {

// Record tags of the compaction: what each record of the file holds.
constexpr std::int32_t kTagFree = 0;
constexpr std::int32_t kTagKey = -10;
constexpr std::int32_t kTagDirectory = -20;
constexpr std::int32_t kTagFurther = -1;

}  // namespace

void RAFDEL(std::int32_t unit, std::int32_t first, std::int32_t last, std::int32_t& ierr) {
  RafLibrary& L = raf_library();
  RFFINO(unit, ierr);
  if (ierr != 0) {
    raf_trace("RAFDEL");
    return;
  }
  RafSlot& s = raf_slot();
  if (first < 1 || first > last || last > s.mfpmax) {
    ierr = raf_message(1049, "RAFDEL", unit);
    return;
  }
  // Records that an entry outside the range names too are not freed.
  raf_know_shares(unit, ierr);
  if (ierr != 0) {
    raf_trace("RAFDEL");
    return;
  }
  for (std::int32_t k = first; k <= last; ++k) {
    RFFNFP(unit, k, 0, 0, kRafLookup, ierr);
    if (ierr != 0) {
      raf_trace("RAFDEL");
      return;
    }
    if (L.entry.w[0] == 0) continue;
    const auto& w = L.entry.w;
    if (raf_item_bytes(w[1]) == 0) {
      ierr = raf_message(1032, "RAFDEL", unit, w[1]);
      return;
    }
    if (w[2] < 0) {
      ierr = raf_message(1033, "RAFDEL", unit, w[2]);
      return;
    }
    if (!raf_drop_share(s, w[0], raf_records(w[2], w[1]))) {
      std::int64_t freed = static_cast<std::int64_t>(s.freed) + raf_records(w[2], w[1]);
      s.freed = static_cast<std::int32_t>(std::min<std::int64_t>(freed, kRafFieldMax));
    }
    L.entry.w = {0, 0, 0, 0};
    raf_store_entry();
    if (k == s.mfpcur) {
      while (s.mfpcur > 0) {
        --s.mfpcur;
        if (s.mfpcur == 0) break;
        RFFNFP(unit, s.mfpcur, 0, 0, kRafLookup, ierr);
        if (ierr != 0) {
          raf_trace("RAFDEL");
          return;
        }
        if (L.entry.w[0] != 0) break;
      }
    }
  }
  s.usage = raf_usage_after_write(s.usage);
}

void RAFSHR(std::int32_t unit, std::int32_t& ierr) {
  RafLibrary& L = raf_library();
  RFFINO(unit, ierr);
  if (ierr != 0) {
    raf_trace("RAFSHR");
    return;
  }
  RafSlot& s = raf_slot();
  if (s.freed <= 0) return;
  // Records are only moved in a file whose directory and key can follow.
  RFCHKW(ierr);
  if (ierr != 0) {
    raf_trace("RAFSHR");
    return;
  }

  // The table of record tags is kept in memory; it covers the used space,
  // records 1 .. MFPNXT-1, which the key check at opening keeps inside the
  // file.
  std::vector<std::int32_t> tag(static_cast<std::size_t>(s.mfpnxt) + 1, kTagFree);
  std::int32_t highest = 2;
  tag[1] = kTagKey;
  tag[2] = kTagFurther;
  for (std::int32_t r = s.mfpadr; r < s.mfpadr + s.dirlen; ++r) {
    tag[static_cast<std::size_t>(r)] = r == s.mfpadr ? kTagDirectory : kTagFurther;
  }
  highest = std::max(highest, s.mfpadr + s.dirlen - 1);
  // Entries that name the same records as an earlier one (an array stored
  // again unchanged) move with it.
  std::map<std::int32_t, std::vector<std::int32_t>> sharers;
  std::map<std::int32_t, std::int32_t> length_of;
  for (std::int32_t k = 1; k <= s.mfpcur; ++k) {
    RFFNFP(unit, k, 0, 0, kRafLookup, ierr);
    if (ierr != 0) {
      raf_trace("RAFSHR");
      return;
    }
    if (L.entry.w[0] == 0) continue;
    raf_check_entry("RAFSHR", unit, ierr);
    if (ierr != 0) return;
    std::int32_t nrec = static_cast<std::int32_t>(raf_records(L.entry.w[2], L.entry.w[1]));
    if (nrec == 0) continue;  // owns no record; its entry stays as it is
    std::int32_t first = L.entry.w[0];
    const std::int32_t owner = tag[static_cast<std::size_t>(first)];
    if (owner > 0 && length_of[owner] == nrec) {
      sharers[owner].push_back(k);
      continue;
    }
    length_of[k] = nrec;
    for (std::int32_t r = first; r < first + nrec; ++r) {
      if (tag[static_cast<std::size_t>(r)] != kTagFree) {
        // Two owners of one record: nothing is moved in such a file.
        ierr = raf_message(1031, "RAFSHR", unit);
        return;
      }
      tag[static_cast<std::size_t>(r)] = r == first ? k : kTagFurther;
    }
    highest = std::max(highest, first + nrec - 1);
  }

  std::map<std::int32_t, std::int32_t> shares_after;
  std::int32_t target = 0;
  for (std::int32_t r = 1; r <= highest; ++r) {
    std::int32_t t = tag[static_cast<std::size_t>(r)];
    if (t == kTagFree) continue;
    ++target;
    if (r != target) {
      RFCOBL(r, target, ierr);
      if (ierr != 0) {
        raf_trace("RAFSHR");
        return;
      }
    }
    if (t == kTagDirectory) s.mfpadr = target;
    if (t > 0) {
      const auto others = sharers.find(t);
      std::vector<std::int32_t> moved{t};
      if (others != sharers.end()) moved.insert(moved.end(), others->second.begin(), others->second.end());
      for (const std::int32_t k : moved) {
        RFFNFP(unit, k, 0, 0, kRafLookup, ierr);
        if (ierr != 0) {
          raf_trace("RAFSHR");
          return;
        }
        L.entry.w[0] = target;
        raf_store_entry();
      }
      if (moved.size() > 1) shares_after[target] = static_cast<std::int32_t>(moved.size() - 1);
    }
  }
  s.mfpnxt = target + 1;
  s.freed = 0;
  s.shares = std::move(shares_after);
  s.shares_known = true;
}

}  // namespace zanto
