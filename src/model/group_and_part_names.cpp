// Element groups from MERLA element sets; group and part names from the
// NAME records of the model files.
#include "model/group_and_part_names.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/named_parameters.h"
#include "data/pointer_lists.h"
#include "input/file_prompts.h"
#include "input/free_format_reader.h"
#include "input/identifier_vocabulary.h"
#include "input/input_record_walk.h"
#include "input/record_cursor.h"
#include "input/record_readers.h"
#include "model/element_groups.h"
#include "model/element_parts.h"
#include "platform/edit.h"
#include "platform/fixed_text.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Reads names from model files and attaches them to groups, parts and node sets, and builds
// element groups from sets. A small reader class opens a file, walks the records of one keyword
// and hands out their items as text or numbers; the routines above it differ in record layout and
// in where the name is stored. File names arrive as character codes, and the first three are
// tried. The free-format reader keeps its position outside the class, so one file must be finished
// and closed before the next is opened.
constexpr int kNameFileItems = 200;
// Besides cutting group and part names, this is the distance in words between two rows of the part
// name table.
constexpr int kNameLength = 40;

// The i-th file name (1..5) of ICFILE: 256 character codes, ending at the
// first code outside 1..255, trailing blanks removed.
std::string names_file(const std::int32_t* icfile, int i) {
  std::string name;
  const std::int32_t* codes = icfile + static_cast<std::ptrdiff_t>(i - 1) * 256;
  for (int k = 0; k < 256 && codes[k] > 0 && codes[k] <= 255; ++k)
    name += static_cast<char>(codes[k]);
  return std::string(trim_right(name));
}

bool names_is_model_file(const std::string& file) {
  return file.size() >= 3 && file.compare(file.size() - 3, 3, "fem") == 0;
}

// A unit of 0 or less silences the text only; the error routines below set ierr all the same.
void names_say(int lpu, std::string_view text) {
  if (lpu > 0) unit_write_line(lpu, text);
}

void names_routine_error(std::string_view routine, int lpu, int& ierr) {
  names_say(lpu, "");
  names_say(lpu, "  *** ERROR IN " + std::string(routine) + " ***");
  // The status is set, not lowered, so a value left by an earlier failure is replaced.
  ierr = -1;
}

void names_record_error(std::string_view routine, std::string_view key, std::string_view detail,
                        std::int64_t value, int lpu, int& ierr) {
  names_routine_error(routine, lpu, ierr);
  names_say(lpu, "");
  names_say(lpu, "");
  names_say(lpu, "   Error during read of \"" + pad_to(key, 16) + "\" input ");
  names_say(lpu, std::string(detail) + edit_i(value, 10));
}

// The records of one keyword of a model file, read in turn with the
// free-format reader.
class NamesFileRecords {
 public:
  // Texts of up to `width` characters (16 or 32).
  explicit NamesFileRecords(int width = 16)
      : width_(width),
        itype_(kNameFileItems),
        rval_(kNameFileItems),
        cval_(kNameFileItems, std::string(static_cast<std::size_t>(width), ' ')),
        cnext_(static_cast<std::size_t>(width), ' ') {}

  // Opens the file on lun and prepares the reader; false on failure.
  bool open(const std::string& file, int lun, int lpu) {
    int e = 0;
    OPNNAM(file, lun, 1, e);
    if (e != 0) return false;
    INIFII(lun, lpu, e);
    // A reader that cannot start must not leave its unit open, since the caller gets false and
    // does not call close.
    if (e != 0) unit_close(lun);
    // Names keep the letters as written.
    if (e == 0) FIISET(0, 11);
    lun_ = e == 0 ? lun : 0;
    done_ = false;
    return e == 0;
  }
  void close() {
    // There is no destructor, so each way out after a successful open has to call this. Clearing
    // lun_ makes a second call harmless.
    if (lun_ > 0) unit_close(lun_);
    lun_ = 0;
  }
  // The next record of the keyword: its item count (the keyword item 1), or
  // -1 when there is none; ierr lowered on a read error.
  int next(std::string_view key, int lpu, int& ierr) {
    if (done_) return -1;
    int nchar = static_cast<int>(key.size());
    int e = 0;
    FIIFND(key, nchar, "Forward", lpu, e);
    // The end of the records and a failed search both give -1. Only the lowered ierr tells them
    // apart, so callers must test it after their loop.
    if (e != 0 || nchar == 0) {
      ierr += e;
      done_ = true;
      return -1;
    }
    int npar = 1;
    if (width_ == 32)
      GEN_RDMIX_32(npar, itype_, rval_, cval_, cnext_, lpu, e);
    else
      GEN_RDMIX(npar, itype_, rval_, cval_, cnext_, lpu, e);
    // At the end of the input the search would find this record again.
    if (FIIEOF()) done_ = true;
    if (e != 0) {
      ierr += e;
      done_ = true;
      return -1;
    }
    // A negative count would look like the end of the records, so it is raised to 0, which callers
    // pass over.
    return std::max(npar, 0);
  }
  bool is_text(int k) const { return itype_[k - 1] == 3; }
  std::string text(int k) const { return std::string(trim(cval_[k - 1])); }
  double value(int k) const { return rval_[k - 1]; }
  // Item k as a word of a name: a text trimmed, a number as written
  // shortest.
  std::string word(int k) const {
    if (is_text(k)) return text(k);
    const double v = value(k);
    // A value of 12.0 becomes 12, while 2.5 is first written as 2.500000 and then loses its
    // trailing zeros.
    if (std::fabs(v) < 2e9 && v == std::round(v)) return std::to_string(std::llround(v));
    std::string s = std::to_string(v);
    while (!s.empty() && s.back() == '0') s.pop_back();
    return s;
  }
  int whole(int k) const {
    // A text, or a number too large for an int, gives 0 instead of an undefined conversion.
    // Fractions are rounded: 6.7 gives 7.
    const double v = is_text(k) ? 0.0 : value(k);
    return std::fabs(v) < 2147483647.5 ? static_cast<int>(std::lround(v)) : 0;
  }

 private:
  int width_;
  std::vector<int> itype_;
  std::vector<double> rval_;
  std::vector<std::string> cval_;
  std::string cnext_;
  int lun_ = 0;
  bool done_ = false;
};

// Reads the NAME records of kind `kind` ("GR" or "PART") from the model
// files and hands each (identifier, name of at most 40 characters) to
// store, which returns false for an identifier it does not know.
template <class Store>
void names_read(std::string_view routine, std::string_view kind, std::string_view unknown,
                const std::int32_t* icfile, int lun0, int lpu, int& ierr, Store store) {
  if (icfile == nullptr) return;
  int lun = lun0;
  for (int i = 1; i <= 3; ++i) {
    const std::string file = names_file(icfile, i);
    if (file.empty() || !names_is_model_file(file)) continue;
    NamesFileRecords records;
    // The unit number goes up with each file tried: with lun0 = 30, a second model file is opened
    // on 31.
    if (!records.open(file, lun++, lpu)) return names_routine_error(routine, lpu, ierr);
    int e = 0;
    for (int n; (n = records.next("NAME", lpu, e)) >= 0;) {
      // The count includes the keyword. A bare NAME is ignored, but one with two or three items
      // ends the reading with an error, even if it names another kind, because the kind is tested
      // later.
      if (n <= 1) continue;
      if (n < 4) {
        records.close();
        return names_record_error(routine, "NAME", "   Too few parameters specified          : ",
                                  n - 2, lpu, ierr);
      }
      const std::string second = records.is_text(2) ? upper_ascii(records.text(2)) : "";
      // Only the leading letters are compared, in upper case, so "Group" matches the kind "GR".
      // Records of other kinds are skipped without a message.
      if (second.compare(0, kind.size(), kind) != 0) continue;
      const int id = records.whole(3);
      std::string name = records.word(4);
      for (int k = 5; k <= n; ++k) name += " " + records.word(k);
      // The items are joined with single blanks first and cut afterwards, so a long name can lose
      // part of its last words.
      if (name.size() > static_cast<std::size_t>(kNameLength)) name.resize(kNameLength);
      // An unknown identifier stops the whole reading; names stored before it stay in place.
      if (!store(id, pad_to(name, kNameLength))) {
        records.close();
        return names_record_error(routine, "NAME", unknown, id, lpu, ierr);
      }
    }
    records.close();
    // Read errors gathered by the record loop are reported only here, once the file is closed.
    if (e != 0) return names_routine_error(routine, lpu, ierr);
  }
}

// One character code a word.
void names_store_text(const std::string& text, std::int32_t* row, int n) {
  // The cast keeps codes above 127 positive where char is signed: 0xE9 is stored as 233, not -23.
  // Places past the end of the text are filled with blanks.
  for (int k = 0; k < n; ++k)
    row[k] = k < static_cast<int>(text.size()) ? static_cast<unsigned char>(text[k]) : ' ';
}

}  // namespace

// The group number in the record is first turned into a position g, and the name then overwrites
// that group's row of mxicegpr words. A later record for the same group replaces the earlier name.
void Pro_Name_Grup(int nelgrp, std::int32_t* icegr, int mxicegpr, const std::int32_t* mpmgrp,
                   const std::int32_t* mmgrup, const std::int32_t* icfile, int lrufem, int lpu,
                   int& ierr) {
  names_read("Pro_Name_Grup", "GR", "   Nonexisting Group ID                  : ", icfile, lrufem,
             lpu, ierr, [&](int id, const std::string& name) {
               const int g = GRPNUM(id, mpmgrp, mmgrup, nelgrp);
               if (g < 1) return false;
               names_store_text(pad_to(name, static_cast<std::size_t>(mxicegpr)),
                                icegr + static_cast<std::ptrdiff_t>(g - 1) * mxicegpr, mxicegpr);
               return true;
             });
}

void Pro_Name_Part(int nusrpart, std::int32_t* icpartid, std::span<const std::int32_t> ids,
                   const std::int32_t* icfile, int lrufem, int lpu, int& ierr) {
  // The smaller count bounds the search, so nusrpart cannot lead it past the end of ids.
  const int n = std::min(nusrpart, static_cast<int>(ids.size()));
  names_read("Pro_Name_Part", "PART", "   Nonexisting Part  ID                  : ", icfile, lrufem,
             lpu, ierr, [&](int id, const std::string& name) {
               // An empty list is not searched; the first part name then fails as unknown.
               const int p = n > 0 ? IPOSIN(id, ids.data(), n) : 0;
               if (p < 1) return false;
               names_store_text(name, icpartid + static_cast<std::ptrdiff_t>(p - 1) * kNameLength,
                                kNameLength);
               return true;
             });
}

// New groups are appended behind the nelgrp existing ones. On entry the pointer tables must hold
// their closing entries at index nelgrp, because the first new group starts there. The caller must
// size the arrays for the additions. Groups completed before a failure stay counted in nelgrp.
void Pro_MrlSet(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                int& nelgrp, std::int32_t* mpmegr, std::int32_t* megr, std::int32_t* icegr,
                int mxicegpr, std::int32_t* mpmgrp, std::int32_t* mmgrup,
                const std::int32_t* icfile, int lun, int lpu, int& ierr) {
  constexpr std::string_view kRoutine = "Pro_MrlSet";
  struct Set {
    int number;
    std::string name;
  };
  std::vector<Set> sets;
  // 1. The set table from the TDSETNAM records of the model files.
  for (int i = 1; icfile != nullptr && i <= 3; ++i) {
    const std::string file = names_file(icfile, i);
    if (file.empty() || !names_is_model_file(file)) continue;
    NamesFileRecords records;
    if (!records.open(file, lun, lpu)) return names_routine_error(kRoutine, lpu, ierr);
    int e = 0;
    for (int n; (n = records.next("TDSETNAM", lpu, e)) >= 0;) {
      if (n < 3) continue;
      const int nfield = records.whole(2);
      // The second item fixes where the name stands: 4 there puts it at item 6. If that place is
      // outside the record or holds a number, the set is kept with an empty name.
      const int at = nfield + 2;
      const std::string name = at >= 1 && at <= n && records.is_text(at) ? records.text(at) : "";
      sets.push_back({records.whole(3), name.substr(0, 16)});
    }
    records.close();
    if (e != 0) return names_routine_error(kRoutine, lpu, ierr);
  }
  // 2-3. One group per set with element members.
  int slot = 0, flag = 0;
  GTIDEN("GSETMEMB", slot, -1, flag);
  std::vector<int> added;
  for (const Set& set : sets) {
    const int g = nelgrp + 1;
    const int start = mpmegr[g - 1];
    int count = 0;
    int pos = 0, first = 0;
    // A slot below 1 skips the member search, so no group is added.
    while (slot > 0) {
      FNDRC2(slot, set.number, ifirst, ilast, rwa, pos);
      // The search resumes from pos and may come round to the first record again. Stopping there
      // keeps the same members from being collected endlessly.
      if (pos == 0 || pos == first) break;
      if (first == 0) first = pos;
      const RecordCursor r = RecordCursor::at(rwa, pos);
      const int n = r.n();
      if (n < 6)
        return names_record_error(kRoutine, "GSETMEMB", "   Too few parameters specified          : ",
                                  n - 1, lpu, ierr);
      if (r.iv(4) != 2) continue;
      // Field 1 can state a shorter length than the record has: with 8 there and n = 9, fields 6
      // to 8 are read. The smaller value also prevents reading past the record.
      const int last = std::min(r.iv(1), n);
      for (int k = 6; k <= last; ++k) megr[start - 1 + count++] = r.iv(k);
    }
    // Nothing has been advanced for a set without members, so the next set tries the same group
    // number and start.
    if (count == 0) continue;
    mmgrup[mpmgrp[g - 1] - 1] = set.number;
    mpmgrp[g] = mpmgrp[g - 1] + 1;
    // The closing entry is the first free place: a start of 21 with 5 members gives 26, where the
    // next group begins.
    mpmegr[g] = start + count;
    int e = 0;
    CH2INT(&set.name, icegr + static_cast<std::ptrdiff_t>(g - 1) * mxicegpr, mxicegpr, 1, -1, e);
    if (e != 0) return names_routine_error(kRoutine, lpu, ierr);
    // The count is raised last, so a group whose name cannot be converted is not counted.
    nelgrp = g;
    // The position is found from the address of the set, which holds only while the list of sets
    // does not grow in this loop.
    added.push_back(static_cast<int>(&set - sets.data()));
  }
  // 4. The groups added.
  if (added.empty() || lpu <= 0) return;
  names_say(lpu, "");
  names_say(lpu, " ===================================================");
  names_say(lpu, " = Element Group(s) decoded from TDSETNAM/GSETMEM. =");
  names_say(lpu, " = Refer to the Group Id below in connection with  =");
  names_say(lpu, " = input to Zanto.                                 =");
  names_say(lpu, " ===================================================");
  names_say(lpu, "");
  names_say(lpu, "           Group ID       Set Name");
  for (int k : added)
    names_say(lpu, edit_x(11) + edit_i(sets[k].number, 8) + edit_x(7) + sets[k].name);
}

// Unlike the group and part reader, this one takes texts of up to 32 characters and accepts "fem"
// anywhere in the file name, not just at its end.
void Pro_Name_nSet(int nnset, const std::int32_t* mexnset, std::int32_t* icnset,
                   const std::int32_t* icfile, int lrufem, int lpu, int& ierr) {
  constexpr std::string_view kRoutine = "Pro_Name_nSet";
  if (icfile == nullptr) return;
  int lun = lrufem;
  for (int i = 1; i <= 3; ++i) {
    const std::string file = names_file(icfile, i);
    if (file.empty() || file.find("fem") == std::string::npos) continue;
    NamesFileRecords records(32);
    if (!records.open(file, lun++, lpu)) return names_routine_error(kRoutine, lpu, ierr);
    int e = 0;
    for (int n; (n = records.next("NAME", lpu, e)) >= 0;) {
      if (n <= 1) continue;
      if (n < 4) {
        records.close();
        return names_record_error(kRoutine, "NAME", "   Too few parameters specified          : ",
                                  n - 2, lpu, ierr);
      }
      // The first text names the kind, the first number the set; the texts
      // after the number are the words of the name.
      int kind = 0, number = 0;
      // For the items NAME, NODESET, 7, Upper, deck this gives kind = 2 and number = 3, and the
      // name is built from item 4 on.
      for (int k = 2; k <= n && (kind == 0 || number == 0); ++k) {
        if (records.is_text(k) && kind == 0) kind = k;
        if (!records.is_text(k) && number == 0) number = k;
      }
      // The kind must match in full here, apart from letter case.
      if (kind == 0 || upper_ascii(records.text(kind)) != "NODESET") continue;
      const int id = number > 0 ? records.whole(number) : 0;
      std::string name;
      for (int k = number + 1; number > 0 && k <= n; ++k) {
        // Numbers behind the set number are left out of the name, whereas the group and part
        // reader writes them into it.
        if (!records.is_text(k)) continue;
        if (!name.empty()) name += ' ';
        name += records.text(k);
      }
      if (name.size() > 32) name.resize(32);
      // The set must be known before its name is stored. A record without a number arrives here as
      // 0 and is looked up like any other.
      if (IPOSIN(id, mexnset, nnset) == 0) {
        records.close();
        names_record_error(kRoutine, "NAME", "   Nonexisting Set ID                    : ", id,
                           lpu, ierr);
        names_say(lpu, "   Set Name                              : " + name.substr(0, 16));
        return;
      }
      // The store takes identifiers without blanks: the words are kept
      // joined.
      std::string key;
      // "Upper deck" and "Upperdeck" therefore end up as the same key. The cut to 32 characters
      // came first, with the blanks still counted.
      for (char ch : name)
        if (ch != ' ') key += ch;
      int put = 0;
      PTSTRU_32(icnset, key, id, lpu, put);
      if (put != 0) {
        records.close();
        return names_routine_error(kRoutine, lpu, ierr);
      }
    }
    records.close();
    if (e != 0) return names_routine_error(kRoutine, lpu, ierr);
  }
}

}  // namespace zanto
