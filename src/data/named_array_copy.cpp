// Whole-array operations on named arrays: release, copy within one work
// array, and transfer of one array or of whole store classes between two
// work arrays.
#include "data/named_array_copy.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>

#include "base/error_reporter.h"
#include "data/named_array_register.h"
#include "data/work_array_store.h"
#include "platform/fixed_text.h"
#include "platform/units.h"

namespace zanto {

namespace {

using i32 = std::int32_t;
using i64 = std::int64_t;

constexpr i32 kNamedArrayCopyLabel = 0;
constexpr i32 kNamedArrayCopyRecordLength = 10;

void print_named_array_copy(i32 lpu, std::initializer_list<std::string_view> lines) {
  if (lpu <= 0) return;
  for (std::string_view line : lines) unit_write_line(lpu, line);
}

void error_head_named_array_copy(i32 lpu, std::string_view routine) {
  print_named_array_copy(lpu, {"", error_in_line(routine, {.indent = 2})});
}

// What ARKEYS tells of one array.
struct Keys {
  i32 slot = 0, itype = 0, nwpi = 0, len = 0, iclass = 0;
  i32 seq1 = 0, seq2 = 0, seq3 = 0, single = 0;
  std::string ctext, ttext;
};

bool keys_of(i32* iwa, std::string_view name, i32 lpu, Keys& k) {
  i32 err = 0;
  ARKEYS(iwa, name, 1, k.slot, k.itype, k.nwpi, k.len, k.iclass, k.seq1, k.seq2, k.seq3,
         k.single, k.ctext, k.ttext, lpu, err);
  return err == 0;
}

// The register's header and records of a work array, found by name.
bool register_of(i32* iwa, i32*& numraf, i32*& keyraf) {
  const i32 s1 = DMSIFN(iwa, "NUMRAF", 3);
  const i32 s2 = DMSIFN(iwa, "KEYRAF", 3);
  if (s1 <= 0 || s2 <= 0) return false;
  numraf = iwa + (s1 - 1);
  keyraf = iwa + (s2 - 1);
  return true;
}

// Words of storage of an array (length x words per element) and its start
// word; false when it has no storage.
bool storage_of(const i32* iwa, std::string_view name, i64& words, i32& start) {
  start = DMSIFN(iwa, name, 3);
  words = i64{DMSIFN(iwa, name, 1)} * DMSIFN(iwa, name, 2);
  return start > 0 && words >= 0;
}

// Prepares the target of a transfer: a namesake with storage of another
// length is released there; otherwise an earlier store error of the target
// is forgotten. Then the name is booked in the target with the source's
// length, class and type.
bool book_in_target(i32* iwa_tgt, std::string_view name, const Keys& k, i32 lpu) {
  i32 err = 0;
  if (DMSIFN(iwa_tgt, name, 3) > 0 && DMSIFN(iwa_tgt, name, 1) != k.len) {
    ARFREE(iwa_tgt, name, "NOCLEAN", lpu, err);
    if (err != 0) return false;
  } else if (DMSERR(iwa_tgt) < 0) {
    DMSSET(iwa_tgt, 0, 1);
  }
  i32 ptr = 0;
  ARBOOK(iwa_tgt, name, ptr, k.len, k.ctext, k.ttext, lpu, err);
  return err == 0;
}

// Copies `words` words from the source's storage to the target's, in
// ascending order.
void copy_words(const i32* from, i32* to, i64 words) {
  if (words <= 0) return;
  // Two different arrays never overlap: one block copy. Overlapping ranges
  // keep the word-by-word copy from the first word on.
  const auto at = [](const i32* p) { return reinterpret_cast<std::uintptr_t>(p); };
  const std::uintptr_t bytes = static_cast<std::uintptr_t>(words) * sizeof(i32);
  if (at(to) + bytes <= at(from) || at(from) + bytes <= at(to)) {
    std::memcpy(to, from, static_cast<std::size_t>(words) * sizeof(i32));
    return;
  }
  for (i64 i = 0; i < words; ++i) to[i] = from[i];
}

// The instructions of ArMove_2 and the class codes each selects.
struct Instruction {
  std::string_view text;
  std::array<i32, 3> codes;  // 0 = unused entry (class code 0 is never selected)
};
constexpr Instruction kInstructions[] = {
    {"**Move structure data ** ", {1, 4, 5}}, {"**Move exclusive data  * ", {50, 0, 0}},
    {"**Move result data    ** ", {3, 5, 0}}, {"**Move restart data   ** ", {2, 4, 0}},
    {"**Copy structure data ** ", {1, 4, 5}}, {"**Copy exclusive data  * ", {50, 0, 0}},
    {"**Copy result data    ** ", {3, 5, 0}}, {"**Copy restart data   ** ", {2, 4, 0}},
};

}  // namespace

void ARFREE(i32* iwa, std::string_view name, std::string_view option, i32 lpu, i32& ierr) {
  const i32 unit = lpu >= 6 ? lpu : 0;
  const std::string_view nm = trim_right(name);
  const auto fail = [&](std::string_view detail) {
    error_head_named_array_copy(unit, "ARFREE");
    if (!detail.empty())
      print_named_array_copy(unit, {"      " + std::string(detail) + std::string(nm), ""});
    ierr -= 1;
  };
  bool clean = false;
  if (option.substr(0, 5) == "CLEAN") {
    clean = true;
  } else if (option.substr(0, 7) != "NOCLEAN") {
    return fail("Illegal release message for array :");
  }
  // The store's error status is never reset: this release fails on the
  // errors of its own store calls, not on those of earlier calls.
  const i32 before = DMSERR(iwa);
  const i32 num = DMSNUM(iwa, nm, kNamedArrayCopyLabel);
  if (DMSERR(iwa) < before) return fail("");
  i32* numraf = nullptr;
  i32* keyraf = nullptr;
  if (num > 0) {
    // A name the store does not define goes straight to the store's release,
    // which reports it.
    if (!register_of(iwa, numraf, keyraf) || num > numraf[7]) return fail("");
    i32* rec = keyraf + i64{num - 1} * kNamedArrayCopyRecordLength;
    // Arrays that hold a place on the results file keep their storage; this
    // is decided before anything is cleared.
    if (rec[3] != 0 && (rec[4] != 0 || rec[5] != 0 || rec[6] != 0))
      return fail("Illegal raf - number for array :");
    if (clean) {
      i32 err = 0;
      ARZERO(iwa, nm, lpu, err);
      if (err != 0) return fail("");
    }
    if (rec[3] != 0) std::fill_n(rec, kNamedArrayCopyRecordLength, 0);
  }
  DMSRLN(iwa, nm, kNamedArrayCopyLabel);
  if (DMSERR(iwa) < before) return fail("");
}

void arcopy_2(i32* iwa, std::string_view src, std::string_view tgt, i32 lpu, i32& ierr) {
  const auto fail = [&] {
    error_head_named_array_copy(lpu, "arcopy_2");
    ierr -= 1;
  };
  const std::string from = name_field(src.substr(0, 8));
  const std::string to = name_field(tgt.substr(0, 8));
  Keys ks, kt;
  if (!keys_of(iwa, from, lpu, ks) || !keys_of(iwa, to, lpu, kt)) return fail();
  if (ks.nwpi != kt.nwpi) return fail();
  const i64 words = i64{std::min(ks.len, kt.len)} * ks.nwpi;
  i64 ws = 0, wt = 0;
  i32 ss = 0, st = 0;
  if (!storage_of(iwa, trim_right(from), ws, ss) || !storage_of(iwa, trim_right(to), wt, st))
    return fail();
  copy_words(iwa + (ss - 1), iwa + (st - 1), std::min({words, ws, wt}));
}

void ARTRAN(i32* iwa_src, i32* iwa_tgt, std::string_view name, i32 lpu, i32& ierr) {
  const auto fail = [&] {
    error_head_named_array_copy(lpu, "ARTRAN");
    ierr -= 1;
  };
  const std::string_view nm = trim_right(name);
  Keys k;
  if (!keys_of(iwa_src, nm, lpu, k)) return fail();
  if (!book_in_target(iwa_tgt, nm, k, lpu)) return fail();
  i64 ws = 0, wt = 0;
  i32 ss = 0, st = 0;
  if (!storage_of(iwa_src, nm, ws, ss) || !storage_of(iwa_tgt, nm, wt, st)) return fail();
  copy_words(iwa_src + (ss - 1), iwa_tgt + (st - 1), std::min(ws, wt));
}

void ARCOPY(i32* iwa_src, i32* iwa_tgt, std::string_view name, std::string_view option,
            i32 lpu, i32& ierr) {
  const auto fail = [&] {
    error_head_named_array_copy(lpu, "ARCOPY");
    ierr -= 1;
  };
  const std::string_view nm = trim_right(name);
  Keys ks;
  if (!keys_of(iwa_src, nm, lpu, ks)) return fail();
  if (option.substr(0, 4) == "Diff") {
    if (!book_in_target(iwa_tgt, nm, ks, lpu)) return fail();
  } else if (option.substr(0, 5) == "Equal") {
    Keys kt;
    if (!keys_of(iwa_tgt, nm, lpu, kt) || kt.nwpi != ks.nwpi ||
        DMSIFN(iwa_tgt, nm, 1) != ks.len)
      return fail();
  } else if (option.substr(0, 6) == "Partly") {
    Keys kt;
    if (!keys_of(iwa_tgt, nm, lpu, kt) || kt.nwpi != ks.nwpi) return fail();
  } else {
    return fail();
  }
  i64 ws = 0, wt = 0;
  i32 ss = 0, st = 0;
  if (!storage_of(iwa_src, nm, ws, ss) || !storage_of(iwa_tgt, nm, wt, st)) return fail();
  const i64 items = std::min(DMSIFN(iwa_src, nm, 1), DMSIFN(iwa_tgt, nm, 1));
  const i64 words = items * DMSIFN(iwa_src, nm, 2);
  copy_words(iwa_src + (ss - 1), iwa_tgt + (st - 1), std::min({words, ws, wt}));
}

void ArMove_2(i32* iwa_src, i32* iwa_tgt, std::string_view instruction, i32 lpu, i32& ierr) {
  const std::string instr = pad_to(instruction, 25);
  const Instruction* in = nullptr;
  for (const Instruction& c : kInstructions)
    if (c.text == instr) in = &c;
  if (in == nullptr) {
    print_named_array_copy(lpu, {" **** UNKNOWN INSTRUCTON **" + instr});
    ierr = -1;
    return;
  }
  const bool move = instr.substr(2, 4) != "Copy";
  const auto fail = [&] {
    print_named_array_copy(lpu,
                           {error_in_line("ArMove_2", {.indent = 1, .stars = 4, .closing = 5})});
    ierr = -1;
  };
  i32* numraf = nullptr;
  i32* keyraf = nullptr;
  if (!register_of(iwa_src, numraf, keyraf)) return fail();
  const i32 n = numraf[7];
  for (i32 j = 11; j <= n; ++j) {
    const i32 w = DMSIFA(iwa_src, j, 2);
    if (w <= 0 || w == 10) continue;
    // Releases in the source slide its arrays down: find the records again.
    if (!register_of(iwa_src, numraf, keyraf)) return fail();
    const i32 code = keyraf[i64{j - 1} * kNamedArrayCopyRecordLength + 3];
    if (code == 0 || std::find(in->codes.begin(), in->codes.end(), code) == in->codes.end())
      continue;
    std::string name;
    i32 nchar = 0;
    DMSNAM(iwa_src, j, kNamedArrayCopyLabel, name, nchar);
    if (trim_right(name).empty()) continue;
    i32 err = 0;
    ARTRAN(iwa_src, iwa_tgt, trim_right(name), lpu, err);
    if (err == 0 && move) ARFREE(iwa_src, trim_right(name), "NOCLEAN", lpu, err);
    if (err != 0) return fail();
  }
}

}  // namespace zanto
