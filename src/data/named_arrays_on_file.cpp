// Named arrays on the results file: group and single stores and recalls,
// the check and the import of a register stored on a file, the opening of a
// results file for a register, and two small register routines.
#include "data/named_arrays_on_file.h"

#include <algorithm>
#include <vector>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <limits>
#include <string>

#include "base/message_store.h"
#include "data/named_array_copy.h"
#include "data/named_array_register.h"
#include "data/raf/results_file.h"
#include "data/work_array_store.h"
#include "platform/edit.h"
#include "platform/fixed_text.h"
#include "platform/units.h"

namespace zanto {

namespace {

using i32 = std::int32_t;
using i64 = std::int64_t;

// Label given to the store's calls; it only appears in the store's messages.
constexpr i32 kNamedArraysOnFileLabel = 0;
// Length of a text handed to the message store.
constexpr std::size_t kNamedArraysOnFileMessageLength = 256;
// The register's scratch array for format conversions.
constexpr std::string_view kScratch = "MSCRA";
// Largest scratch a group store books for the "RE" conversion.
constexpr i32 kScratchLimit = 2000000000;

void print(i32 lpu, std::initializer_list<std::string_view> lines) {
  if (lpu <= 0) return;
  for (std::string_view line : lines) unit_write_line(lpu, line);
}

// Hands "heading, line break, detail" to the message store, the whole cut
// or blank-padded to 256 characters.
void store_message(i32 lpu, i32 level, std::string_view head, std::string_view detail) {
  std::string text(head);
  if (!detail.empty()) {
    text += '\n';
    text += detail;
  }
  MSGSTO(lpu, level, pad_to(text, kNamedArraysOnFileMessageLength), "Store");
}

// The name of array num as the store keeps it (8 characters, blank-padded).
std::string name_of(i32* iwa, i32 num) {
  std::string name;
  i32 nchar = 0;
  DMSNAM(iwa, num, kNamedArraysOnFileLabel, name, nchar);
  return pad_to(name, 8);
}

// ---- The register's header and records --------------------------------------

// Start words of NUMRAF and KEYRAF. Booking does not move arrays that are
// already allocated, so the start words stay valid until a release; the
// pointers are derived from them at each use.
struct Reg {
  i32* iwa = nullptr;
  i32 numraf_at = 0;
  i32 keyraf_at = 0;
  i32* numraf() const { return iwa + (numraf_at - 1); }
  i32* keyraf() const { return iwa + (keyraf_at - 1); }
  i32& nr(int k) const { return numraf()[k - 1]; }
  i32 n() const { return nr(8); }
  i32 krecl() const { return nr(7); }
};

// Finds NUMRAF and KEYRAF with ARPOIN (whose messages go to lpu). False when
// either is missing or too short for the records it is to cover.
bool find_register(i32* iwa, i32 lpu, Reg& r) {
  i32 err = 0;
  r.iwa = iwa;
  ARPOIN(iwa, "NUMRAF", r.numraf_at, lpu, err);
  if (err != 0) return false;
  ARPOIN(iwa, "KEYRAF", r.keyraf_at, lpu, err);
  if (err != 0) return false;
  if (DMSIFN(iwa, "NUMRAF", 1) < 20) return false;
  return r.krecl() >= 10 && r.n() >= 0 &&
         i64{DMSIFN(iwa, "KEYRAF", 1)} >= i64{r.krecl()} * r.n();
}

// Record words 1, 2, 3, 4 and 8 of one array.
struct Rec {
  i32 itype = 0, nwpi = 0, len = 0, iclass = 0, single = 0;
};

Rec record_of(const Reg& r, i32 num) {
  Rec k;
  ARGREC(num, r.numraf(), r.keyraf(), k.itype, k.nwpi, k.len, k.iclass, k.single);
  return k;
}

// What ARKEYS tells of one array, by name.
struct NamedArraysOnFileKeys {
  i32 slot = 0;
  Rec rec;
  std::string ctext;
};

bool keys_of_named_arrays_on_file(i32* iwa, std::string_view name, i32 istep, i32 lpu,
                                  NamedArraysOnFileKeys& k) {
  i32 err = 0, s1 = 0, s2 = 0, s3 = 0;
  std::string ttext;
  ARKEYS(iwa, name, istep, k.slot, k.rec.itype, k.rec.nwpi, k.rec.len, k.rec.iclass, s1, s2, s3,
         k.rec.single, k.ctext, ttext, lpu, err);
  return err == 0;
}

// The data type to book an array of the record with; the 8-byte integers
// get their own type so that they are booked with two words an item.
std::string_view type_text(const Rec& k) {
  switch (k.itype) {
    case 1:
      return "IN";
    case 2:
      return "SP";
    case 3:
      return k.single == 1 ? "RE" : "DP";
    case 4:
      return "I8";
    default:
      return "??";
  }
}

// ---- Frozen group sizes -----------------------------------------------------

enum class Freeze { kOk, kBackupDone, kDataError };

// Copies the running group sizes (NUMRAF words 1..3) into the frozen ones
// (4..6) when nothing is frozen yet; `with_flag`: only while the frozen flag
// (word 12) is 0, which it then sets. `compare`: the running sizes must
// equal the frozen ones, else an array was booked into a group after the
// file layout was fixed.
Freeze freeze_sizes(const Reg& r, bool with_flag, bool compare) {
  if (i64{r.nr(4)} + r.nr(5) + r.nr(6) == 0) {
    if (with_flag) {
      if (r.nr(12) == 1) return Freeze::kBackupDone;
      r.nr(12) = 1;
    }
    for (int k = 1; k <= 3; ++k) r.nr(k + 3) = r.nr(k);
  }
  if (compare)
    for (int k = 1; k <= 3; ++k)
      if (r.nr(k) != r.nr(k + 3)) return Freeze::kDataError;
  return Freeze::kOk;
}

void print_freeze_failure(i32 lpu, Freeze f) {
  print(lpu, {" **** ERROR IN ARSTOR        ****",
              f == Freeze::kBackupDone ? " **** Backup of *NUMRAF* already done!  ****"
                                       : " **** ERROR IN *NUMRAF* data ****"});
}

// ---- Group instructions -----------------------------------------------------

struct Group {
  std::string_view text;
  std::array<i32, 3> codes;  // 0 = unused entry
  bool selects(i32 code) const {
    return code != 0 && std::find(codes.begin(), codes.end(), code) != codes.end();
  }
};

constexpr Group kStoreGroups[] = {
    {"**Store structure data **", {1, 4, 5}}, {"**Overwrite control data*", {11, 0, 0}},
    {"**Overwrite global data**", {13, 0, 0}}, {"**Store exclusive data  *", {50, 0, 0}},
    {"**Store result data    **", {3, 5, 0}},  {"**Store restart data   **", {2, 4, 0}},
};
constexpr Group kRecallGroups[] = {
    {"**Recall structure data**", {1, 4, 5}}, {"**Recall control data  **", {11, 0, 0}},
    {"**Recall global data   **", {13, 0, 0}}, {"**Recall exclusive data *", {50, 0, 0}},
    {"**Recall result data   **", {3, 5, 0}},  {"**Recall restart data  **", {2, 4, 0}},
};
constexpr std::string_view kOverride = "**Override NUMRAF backup*";
constexpr std::string_view kRestore = "**Restore NUMRAF backup*";

template <std::size_t N>
const Group* find_group(const Group (&groups)[N], const std::string& instr) {
  for (const Group& g : groups)
    if (g.text == instr) return &g;
  return nullptr;
}

// ---- Scratch array ----------------------------------------------------------

// MSCRA booked for one call and released again on every way out of it.
// A scratch that already had storage before (someone else's) is used when
// the register hands it out, but never released here.
class Scratch {
 public:
  Scratch(i32* iwa, i32 lpu) : iwa_(iwa), lpu_(lpu) {}
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  ~Scratch() { release(); }

  // Books len items of a one-word type; false when the register refuses.
  bool book(i32 len, std::string_view type) {
    const bool had_storage = DMSIFN(iwa_, kScratch, 3) > 0;
    i32 ptr = 0, err = 0;
    ARBOOK(iwa_, kScratch, ptr, len, "SKIP", type, lpu_, err);
    if (err != 0) return false;
    owned_ = !had_storage;
    booked_ = true;
    len_ = len;
    return true;
  }
  bool booked() const { return booked_; }
  i32 length() const { return len_; }
  i32* words() const { return iwa_ + (DMSIFN(iwa_, kScratch, 3) - 1); }
  float* reals() const { return reinterpret_cast<float*>(words()); }
  // Releases the scratch (without clearing it) when it was booked here.
  bool release() {
    booked_ = false;
    len_ = 0;
    if (!owned_) return true;
    owned_ = false;
    i32 err = 0;
    ARFREE(iwa_, kScratch, "NOCLEAN", lpu_, err);
    return err == 0;
  }

 private:
  i32* iwa_;
  i32 lpu_;
  bool owned_ = false;
  bool booked_ = false;
  i32 len_ = 0;
};

// ---- Moving items -----------------------------------------------------------

// Puts the items of an array at element position p by the record's type;
// `scratch` takes the single-precision copy of an "RE" array. Returns the
// library's status (a record of no known type writes nothing).
i32 put_items(i32* iwa, double* rwa, const Rec& k, i32 p, float* scratch, i32 slot, i32 unit,
              i32 from = 0) {
  i32 code = 0;
  if (from > 0) {
    // The array names the records of slot `from` when it holds the same items.
    switch (k.itype) {
      case 1:
        RAFPSH(iwa + (p - 1), 1, k.len, slot, from, unit, code);
        return code;
      case 2:
        RAFPSH(iwa + (p - 1), 2, k.len, slot, from, unit, code);
        return code;
      case 3:
        if (k.single == 1)
          RAFPSW(rwa + (p - 1), k.len, scratch, slot, from, unit, code);
        else
          RAFPSH(rwa + (p - 1), 3, k.len, slot, from, unit, code);
        return code;
      default:
        break;
    }
  }
  switch (k.itype) {
    case 1:
      RAFPIN(iwa + (p - 1), k.len, slot, unit, code);
      break;
    case 2:
      RAFPRE(reinterpret_cast<const float*>(iwa + (p - 1)), k.len, slot, unit, code);
      break;
    case 3:
      if (k.single == 1)
        RAFPDW(rwa + (p - 1), k.len, scratch, slot, unit, code);
      else
        RAFPDP(rwa + (p - 1), k.len, slot, unit, code);
      break;
    case 4: {
      const i64 words = i64{k.len} * k.nwpi;
      if (words > std::numeric_limits<i32>::max()) return -1;
      RAFPIN(iwa + i64{p - 1} * k.nwpi, static_cast<i32>(words), slot, unit, code);
      break;
    }
    default:
      break;
  }
  return code;
}

// Reads the items of an array into element position p by the record's type.
i32 get_items(i32* iwa, double* rwa, const Rec& k, i32 p, i32 slot, i32 unit) {
  i32 code = 0;
  switch (k.itype) {
    case 1:
      RAFGIN(iwa + (p - 1), k.len, slot, unit, code);
      break;
    case 2:
      RAFGRE(reinterpret_cast<float*>(iwa + (p - 1)), k.len, slot, unit, code);
      break;
    case 3:
      if (k.single == 1)
        RAFGRD(rwa + (p - 1), k.len, slot, unit, code);
      else
        RAFGDP(rwa + (p - 1), k.len, slot, unit, code);
      break;
    case 4: {
      const i64 words = i64{k.len} * k.nwpi;
      if (words > std::numeric_limits<i32>::max()) return -1;
      RAFGIN(iwa + i64{p - 1} * k.nwpi, static_cast<i32>(words), slot, unit, code);
      break;
    }
    default:
      break;
  }
  return code;
}

// The slot of an array's copy at the store set before `istep`, 0 when there
// is none to compare with: only result arrays of a step (classes "POST" and
// "S+PO"), whose copy at the step before is often the same words (a state
// that a dynamic step does not change, an element table written with every
// step). Such an array names the records of that copy instead of its own.
i32 earlier_copy_slot(i32 num, const Rec& k, i32 istep, const i32* numraf, const i32* keyraf) {
  if (istep <= 1 || (k.iclass != 3 && k.iclass != 5)) return 0;
  return ARSLOT(num, istep - 1, numraf, keyraf);
}

// ---- Single-array store -----------------------------------------------------

// Common part of ARSTO1 (data == nullptr: the array's own contents) and
// ArFool_R (the caller's doubles).
void store_one(i32* iwa, double* rwa, std::string_view name, const double* data, bool callers,
               i32 istep, i32 lunraf, i32 lpu, i32& ierr, std::string_view routine) {
  // The store's error status is cleared on every way out.
  struct ClearStatus {
    i32* iwa;
    ~ClearStatus() { DMSSET(iwa, 0, 1); }
  } clear_status{iwa};

  const std::string head = " **** ERROR IN " + std::string(routine) + " *****";
  const std::string_view nm = trim_right(name);
  Reg r;
  if (!find_register(iwa, lpu, r)) {
    print(lpu, {head});
    ierr = -1;
    return;
  }
  if (const Freeze f = freeze_sizes(r, false, true); f != Freeze::kOk) {
    print_freeze_failure(lpu, f);
    ierr = -1;
    return;
  }
  const i32 num = DMSNUM(iwa, nm, kNamedArraysOnFileLabel);
  if (num <= 0) return;
  const i32 w = DMSIFA(iwa, num, 2);
  if (w <= 0 || w == 10) return;
  const auto fail_store = [&] {
    print(lpu, {head, " ERROR DURING STORING OF ARRAY: " + name_of(iwa, num)});
    ierr = -1;
  };
  NamedArraysOnFileKeys k;
  if (!keys_of_named_arrays_on_file(iwa, nm, istep, lpu, k)) {
    print(lpu, {head});
    ierr = -1;
    return;
  }
  if (k.slot == 0) return;

  Scratch scratch(iwa, lpu);
  const bool re = k.rec.itype == 3 && k.rec.single == 1;
  const i32 from = earlier_copy_slot(num, k.rec, istep, r.numraf(), r.keyraf());
  i32 code = 0;
  if (callers) {
    // The caller's reals go under the slot of a real array.
    if (k.rec.itype != 3 || (data == nullptr && k.rec.len > 0)) return fail_store();
    if (re) {
      if (!scratch.book(k.rec.len, "SP")) return fail_store();
      if (from > 0)
        RAFPSW(data, k.rec.len, scratch.reals(), k.slot, from, lunraf, code);
      else
        RAFPDW(data, k.rec.len, scratch.reals(), k.slot, lunraf, code);
    } else if (from > 0) {
      RAFPSH(data, 3, k.rec.len, k.slot, from, lunraf, code);
    } else {
      RAFPDP(data, k.rec.len, k.slot, lunraf, code);
    }
  } else {
    i32 p = 0, err = 0;
    ARPOIN(iwa, nm, p, lpu, err);
    if (err != 0) return fail_store();
    if (re && !scratch.book(k.rec.len, "SP")) return fail_store();
    code = put_items(iwa, rwa, k.rec, p, re ? scratch.reals() : nullptr, k.slot, lunraf, from);
  }
  if (code != 0) return fail_store();
  if (!scratch.release()) return fail_store();
  RAFUPD(lunraf, code);
  if (code != 0) {
    print(lpu, {head});
    ierr = -1;
  }
}

// ---- ARINI1 -----------------------------------------------------------------

template <class Name>
void arini1(i32* iwa, std::span<const Name> names, i32 nch, i32 maxarr, i32 lunraf, i32 lpu,
            i32& ierr) {
  const auto fail = [&] {
    store_message(lpu, -1, "*** ERROR IN ARINI1 ***", "");
    ierr = -1;
  };
  i32 err = 0;
  ARINIT(iwa, names, nch, maxarr, 0, lpu, err);
  if (err != 0) return fail();
  Reg r;
  if (!find_register(iwa, lpu, r)) return fail();

  // The writer's NUMRAF: its slot offset and frozen group sizes.
  std::array<i32, 20> stored{};
  GTARAF(stored.data(), nullptr, 20, r.nr(10) + 1, 1, 0, lunraf, lpu, err);
  if (err != 0) return fail();
  if (stored[9] != 100) return fail();
  for (int k = 4; k <= 6; ++k) r.nr(k) = stored[static_cast<std::size_t>(k - 1)];

  // The writer's records (K words each) and names of its Q array numbers.
  // A record longer than ours could not be copied over one of ours.
  const i32 krec = stored[6];
  const i32 q = stored[7];
  if (krec < 1 || krec > r.krecl() || q < 1) return fail();
  const i64 words = i64{krec + 2} * q;
  if (words > std::numeric_limits<i32>::max()) return fail();
  Scratch scratch(iwa, lpu);
  if (!scratch.book(static_cast<i32>(words), "IN")) return fail();
  const i32 base = stored[9];
  GTARAF(scratch.words(), nullptr, krec * q, base + 2, 1, 0, lunraf, lpu, err);
  if (err != 0) return fail();
  GTARAF(scratch.words() + i64{krec} * q, nullptr, 2 * q, base + 3, 1, 0, lunraf, lpu, err);
  if (err != 0) return fail();

  i32 names_at = 0;
  ARPOIN(iwa, "IARRNM", names_at, lpu, err);
  if (err != 0) return fail();
  const i32* old_keys = scratch.words();
  const i32* old_names = old_keys + i64{krec} * q;
  const i32* new_names = iwa + (names_at - 1);
  for (i32 j = 1; j <= maxarr; ++j) {
    const i32 p1 = new_names[2 * (j - 1)];
    const i32 p2 = new_names[2 * (j - 1) + 1];
    if (p1 == 0 && p2 == 0) continue;
    for (i32 i = 1; i <= q; ++i) {
      if (old_names[2 * (i - 1)] != p1 || old_names[2 * (i - 1) + 1] != p2) continue;
      std::copy_n(old_keys + i64{i - 1} * krec, krec, r.keyraf() + i64{j - 1} * r.krecl());
      break;
    }
  }
  if (!scratch.release()) return fail();
}

// ---- INIRAF -----------------------------------------------------------------

// Judges a code of the library's open and close operations; false (with the
// message stored and ierr set) when it counts as a failure.
bool open_code_accepted(i32 code, std::string_view file, i32 lpu, i32& ierr) {
  constexpr std::string_view kHead = "*** ERROR IN INIRAF ***";
  const i32 a = std::abs(code);
  if (a == 1037 || a == 1038) {
    store_message(lpu, -1, kHead, "Problems with Raf Book Keeping System ");
    ierr = -1;
    return false;
  }
  if (code < 0 || code == 1034) {
    store_message(lpu, -102, kHead, "Error Opening raf_file   : " + std::string(file));
    ierr = -1;
    return false;
  }
  return true;
}

}  // namespace

// ---- Group store and recall -------------------------------------------------

void ARSTOR(i32* iwa, double* rwa, std::string_view instruction, i32 istep, i32 lunraf, i32 lpu,
            i32& ierr) {
  const auto fail = [&] {
    print(lpu, {" **** ERROR IN ARSTOR *****"});
    ierr = -1;
  };
  Reg r;
  if (!find_register(iwa, lpu, r)) return fail();
  const std::string instr = pad_to(instruction, 25);

  const bool override_backup = instr == kOverride;
  if (override_backup || instr.substr(0, 24) == kRestore) {
    if (r.nr(12) == 1) {
      print_freeze_failure(lpu, Freeze::kBackupDone);
      ierr = -1;
      return;
    }
    for (int k = 1; k <= 3; ++k) {
      if (override_backup)
        r.nr(k + 3) = r.nr(k);
      else
        r.nr(k) = r.nr(k + 3);
    }
    r.nr(12) = 1;
    return;
  }

  if (const Freeze f = freeze_sizes(r, true, true); f != Freeze::kOk) {
    print_freeze_failure(lpu, f);
    ierr = -1;
    return;
  }
  const Group* g = find_group(kStoreGroups, instr);
  if (g == nullptr) {
    print(lpu, {" **** UNKNOWN INSTRUCTON **" + instr});
    ierr = -1;
    return;
  }

  // Booked at the first "RE" array with nearly all free words, so that no
  // later array waits for a booking of its own.
  Scratch scratch(iwa, lpu);
  const i32 n = r.n();
  for (i32 j = 11; j <= n; ++j) {
    const i32 w = DMSIFA(iwa, j, 2);
    if (w <= 0 || w == 10) continue;
    const Rec k = record_of(r, j);
    if (k.iclass != 51 && !g->selects(k.iclass)) continue;
    const i32 slot = ARSLOT(j, istep, r.numraf(), r.keyraf());
    const i32 p = DMSKPA(iwa, j);

    bool ok = true;
    float* single = nullptr;
    if (k.itype == 3 && k.single == 1) {
      if (!scratch.booked()) {
        const i32 len = std::min(ARFREW(iwa), kScratchLimit) - 1;
        ok = len >= k.len && scratch.book(len, "SP");
      }
      ok = ok && k.len <= scratch.length();
      if (ok) single = scratch.reals();
    }
    const i32 from = g->selects(3) ? earlier_copy_slot(j, k, istep, r.numraf(), r.keyraf()) : 0;
    if (ok) ok = put_items(iwa, rwa, k, p, single, slot, lunraf, from) == 0;
    if (!ok) {
      // The scratch goes with the guard; the file key stays as it was.
      print(lpu,
            {" **** ERROR IN ARSTOR *****", " ERROR DURING STORING OF ARRAY: " + name_of(iwa, j)});
      ierr = -1;
      return;
    }
  }
  if (!scratch.release()) return fail();
  i32 code = 0;
  RAFUPD(lunraf, code);
  if (code != 0) fail();
}

void ARSTO1(i32* iwa, double* rwa, std::string_view name, i32 istep, i32 lunraf, i32 lpu,
            i32& ierr) {
  if (trim_right(name).empty()) return;
  store_one(iwa, rwa, name, nullptr, false, istep, lunraf, lpu, ierr, "ARSTO1");
}

void ArFool_R(i32* iwa, double* rwa, std::string_view name, const double* data, i32 istep,
              i32 lunraf, i32 lpu, i32& ierr) {
  if (trim_right(name).empty()) return;
  store_one(iwa, rwa, name, data, true, istep, lunraf, lpu, ierr, "ArFool_R");
}

void ARRECL(i32* iwa, double* rwa, std::string_view instruction, i32 istep, i32 lunraf, i32 lpu,
            i32& ierr) {
  constexpr std::string_view kHead = "*** ERROR IN ARRECL ***";
  const auto fail = [&](std::string_view detail) {
    store_message(lpu, -1, kHead, detail);
    ierr -= 1;
  };
  Reg r;
  if (!find_register(iwa, lpu, r)) return fail("Occured during recall  of: ");
  const std::string instr = pad_to(instruction, 25);
  const Group* g = find_group(kRecallGroups, instr);
  if (g == nullptr) return fail("Unknown Instruction      : " + instr);

  const i32 n = r.n();
  for (i32 j = 11; j <= n; ++j) {
    if (!g->selects(record_of(r, j).iclass)) continue;
    const std::string name = name_of(iwa, j);
    const std::string_view nm = trim_right(name);
    if (nm.empty()) continue;
    NamedArraysOnFileKeys k;
    if (!keys_of_named_arrays_on_file(iwa, nm, istep, lpu, k)) return fail("");
    if (k.slot == 0) continue;
    i32 ptr = 0, err = 0;
    ARBOOK(iwa, nm, ptr, k.rec.len, k.ctext, type_text(k.rec), lpu, err);
    if (err != 0) return fail("");
    // An empty array was never stored (ARSTOR passes it over).
    if (k.rec.len > 0 && get_items(iwa, rwa, k.rec, ptr, k.slot, lunraf) != 0)
      return fail("Occured during recall  of: " + name);
  }
}

void ARREC1(i32* iwa, double* rwa, std::string_view name, i32& ptr, i32 istep, i32 lunraf,
            i32 lpu, i32& ierr) {
  constexpr std::string_view kHead = "*** ERROR IN ARREC1 ***";
  const auto fail = [&](std::string_view detail) {
    store_message(lpu, -1, kHead, detail);
    ierr -= 1;
  };
  const std::string_view nm = trim_right(name);
  if (DMSIFN(iwa, nm, 2) < 0) return;  // the store does not define the name
  const std::string recall_failed = "Error During Recallin Array: " + std::string(nm);
  NamedArraysOnFileKeys k;
  if (!keys_of_named_arrays_on_file(iwa, nm, istep, lpu, k)) return fail("");
  if (k.slot == 0) return fail(recall_failed);
  i32 err = 0;
  ARBOOK(iwa, nm, ptr, k.rec.len, k.ctext, type_text(k.rec), lpu, err);
  if (err != 0) return fail("");
  if (get_items(iwa, rwa, k.rec, ptr, k.slot, lunraf) != 0) return fail(recall_failed);
}

// ---- Registers on files -----------------------------------------------------

void ARINI3(i32* iwa, i32 lunraf, i32 lpu, i32& ierr) {
  const auto fail = [&] {
    print(lpu, {"", "  *** ERROR IN ARINI3 ***"});
    ierr -= 1;
  };
  Reg r;
  if (!find_register(iwa, lpu, r)) return fail();
  if (i64{r.krecl()} * r.n() > 10000) return fail();
  freeze_sizes(r, false, false);
  std::array<i32, 20> stored{};
  i32 code = 0;
  RAFGIN(stored.data(), 20, r.nr(10) + 1, lunraf, code);
  if (code != 0) return fail();
  i32 err = 0;
  CMPARE("NUMRAF", stored.data(), r.numraf(), 6, 1, lpu, err);
  if (err != 0) fail();
}

void ARPOSF(i32* iwa, i32 lunraf, i32 lpu, i32& ierr) {
  const auto fail = [&] {
    print(lpu, {"", "  *** ERROR IN ARPOSF ***"});
    ierr -= 1;
  };
  Reg r;
  if (!find_register(iwa, lpu, r)) return fail();
  const i64 words = i64{r.krecl()} * r.n();
  if (words > 10000) return fail();
  std::vector<i32> stored(static_cast<std::size_t>(std::max<i64>(words, 1)));
  i32 code = 0;
  RAFGIN(stored.data(), static_cast<i32>(words), r.nr(10) + 2, lunraf, code);
  if (code != 0) return fail();
  // Word 4 of a record is the array's class code, word 5 its place within
  // its group on the file.
  for (i32 j = 1; j <= r.n(); ++j) {
    const i64 at = i64{j - 1} * r.krecl();
    i32* rec = r.keyraf() + at;
    if (rec[3] == stored[static_cast<std::size_t>(at + 3)])
      rec[4] = stored[static_cast<std::size_t>(at + 4)];
  }
}

void ARGROW(i32* iwa, i32 maxarr, i32 lunraf, i32 lpu, i32& ierr) {
  const auto fail = [&] {
    print(lpu, {"", "  *** ERROR IN ARGROW ***"});
    ierr -= 1;
  };
  constexpr i32 kGlobalClass = 13;
  Reg r;
  if (!find_register(iwa, lpu, r)) return fail();
  i32 code = 0;
  RAFEXT(lunraf, maxarr, code);
  if (code != 0) return fail();
  for (i32 j = 11; j <= r.n(); ++j) {
    if (record_of(r, j).iclass != kGlobalClass) continue;
    const std::string name = name_of(iwa, j);
    const std::string_view nm = trim_right(name);
    if (nm.empty()) continue;
    NamedArraysOnFileKeys k;
    if (!keys_of_named_arrays_on_file(iwa, nm, 0, lpu, k)) return fail();
    if (k.slot <= 0) continue;
    const i64 items = k.rec.itype == 4 ? i64{k.rec.len} * k.rec.nwpi : i64{k.rec.len};
    if (items > std::numeric_limits<i32>::max()) return fail();
    i32 type = 0, allocated = 0, written = 0;
    RAFLEN(lunraf, k.slot, type, allocated, written, code);
    if (code != 0) return fail();
    // An entry the file does not hold yet is allocated by its first store.
    if (type == 0 || allocated >= items) continue;
    RAFGRO(lunraf, k.slot, static_cast<i32>(items), code);
    if (code != 0) return fail();
  }
  RAFUPD(lunraf, code);
  if (code != 0) fail();
}

void CMPARE(std::string_view name, const i32* a, const i32* b, i32 m, i32 n, i32 lpu, i32& ierr) {
  ierr = 0;
  for (i32 j = 1; j <= n; ++j) {
    for (i32 i = 1; i <= m; ++i) {
      const i64 at = i64{j - 1} * m + (i - 1);
      if (a[at] == b[at]) continue;
      print(lpu, {" ***** ERROR IN CMPARE *******", " ARRAY NAME:" + pad_to(name, 6),
                  "         I :" + edit_i(i, 10), "         J :" + edit_i(j, 10),
                  " MATRIX 1  :" + edit_i(a[at], 10), " MATRIX 2  :" + edit_i(b[at], 10)});
      ierr -= 1;
    }
  }
}

void ARINI1(i32* iwa, std::span<const std::string_view> names, i32 nch, i32 maxarr, i32 lunraf,
            i32 lpu, i32& ierr) {
  arini1(iwa, names, nch, maxarr, lunraf, lpu, ierr);
}

void ARINI1(i32* iwa, std::span<const std::string> names, i32 nch, i32 maxarr, i32 lunraf,
            i32 lpu, i32& ierr) {
  arini1(iwa, names, nch, maxarr, lunraf, lpu, ierr);
}

void GTARAF(i32* idata, double* rdata, i32 n, i32 slot, i32 itype, i32 single, i32 lunraf,
            i32 lpu, i32& ierr) {
  i32 code = 0;
  switch (itype) {
    case 1:
      RAFGIN(idata, n, slot, lunraf, code);
      break;
    case 2:
      RAFGRE(reinterpret_cast<float*>(rdata), n, slot, lunraf, code);
      break;
    case 3:
      if (single == 1)
        RAFGRD(rdata, n, slot, lunraf, code);
      else
        RAFGDP(rdata, n, slot, lunraf, code);
      break;
    default:
      return;
  }
  if (code != 0) {
    store_message(lpu, -1, "*** ERROR IN GTARAF ***", "");
    ierr = -1;
  }
}

void INIRAF(std::string_view status, std::string_view fname, i32 maxarr, i32 lunraf, i32 lpu,
            i32 libunit, i32& ierr) {
  const std::string_view file = trim_right(fname);
  if (file.empty()) {
    store_message(lpu, -1, "*** ERROR IN INIRAF ***", "No File name Specified");
    ierr = -1;
    return;
  }
  RAFINI(libunit);
  i32 code = 0;
  RAFCLS(lunraf, code);
  if (code == 1012) code = 0;  // no results file was open on the unit
  if (!open_code_accepted(code, file, lpu, ierr)) return;
  if (pad_to(status, 3) == "OLD")
    RAFOLD(lunraf, file, code);
  else
    RAFNEW(lunraf, file, "U", maxarr, code);
  open_code_accepted(code, file, lpu, ierr);
}

// ---- Small register routines ------------------------------------------------

void ARDIM(i32* iwa, std::string_view name, i32 i1, i32 i2, i32 lpu, i32& ierr) {
  const std::string_view nm = trim_right(name);
  const auto fail = [&] {
    print(lpu, {"", "  *** ERROR IN ARDIM  ***"});
    ierr -= 1;
  };
  if (DMSIFN(iwa, nm, 2) == 10 && DMSIFN(iwa, nm, 1) == 0) {
    fail();
    print(lpu, {"  *** Array not allocated : " + std::string(nm), "", ""});
    return;
  }
  // The store's error status is never reset: only an error of this call's
  // own look-up fails it.
  const i32 before = DMSERR(iwa);
  const i32 num = DMSIFN(iwa, nm, 2) > 0 ? DMSNUM(iwa, nm, kNamedArraysOnFileLabel) : 0;
  Reg r;
  if (DMSERR(iwa) < before || num <= 0 || !find_register(iwa, lpu, r) || num > r.n())
    return fail();
  r.keyraf()[i64{num - 1} * r.krecl() + 8] = static_cast<i32>(i64{i1} * 10000 + i2);
}

i32 ARFREW(const i32* iwa) { return DMSINF(iwa, 5) - DMSINF(iwa, 4) + 1; }

}  // namespace zanto
