// Shared pieces of the load-type routines.
#include "loads/waves/load_type_common.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <map>
#include <tuple>
#include <utility>
#include <string>
#include <string_view>
#include <vector>

#include "base/error_reporter.h"
#include "base/views.h"
#include "input/file_prompts.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

// A unit of 0 or below drops the line silently, so callers pass their print units on without
// testing them first.
void say_load_type_common(int unit, std::string_view text) {
  if (unit > 0) unit_write_line(unit, text);
}

// The cast to unsigned char is needed because toupper is undefined for a negative char, which a
// letter outside ASCII can be.
std::string upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// The blank-, tab- or comma-separated words of a line.
std::vector<std::string> words_of(std::string_view line) {
  std::vector<std::string> words;
  std::string cur;
  for (char c : line) {
    // A run of separators counts as one, since an empty word is not stored: "FILENAME  WAVE,
    // a.dat" gives three words.
    if (c == ' ' || c == '\t' || c == ',') {
      if (!cur.empty()) words.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  // The last word has no separator after it, so it is stored here.
  if (!cur.empty()) words.push_back(cur);
  return words;
}

}  // namespace

// Case matters and only the first character is read: "S" equals "SIZE", while "size" and an empty
// message are both Other.
LoadTypeMessage load_type_message(std::string_view msg) {
  if (!msg.empty() && msg[0] == 'S') return LoadTypeMessage::Size;
  if (!msg.empty() && msg[0] == 'I') return LoadTypeMessage::Init;
  return LoadTypeMessage::Other;
}

// Fractions are rounded, not refused: 2.4 gives 2. The test is written as a negation so that a
// NaN, for which every comparison is false, is refused as well. On refusal out keeps its old
// value.
bool load_type_whole(double x, std::int32_t& out) {
  if (!(std::fabs(x) < 2147483647.5)) return false;
  out = nint(x);
  return true;
}

namespace {

void error_line(std::string_view routine, int lpu) {
  say_load_type_common(lpu, error_in_line(routine));
}

}  // namespace

// With own 0 the type test is skipped and w is not read at all. The type is tested before the
// message, so a foreign record fails with the type line whatever the message says.
bool LoadTypeCall::size_requested(const double* w, int own, std::string_view msg, int& size,
                                  const LoadTypeOpening& opening) const {
  size = 0;
  if (own != 0) {
    std::int32_t type = 0;
    const bool whole = load_type_whole(w[0], type);
    if (!whole || type != own) {
      // A type beyond the integer range prints as asterisks.
      const std::int64_t shown = whole ? type : std::int64_t{99999999999};
      fail(Edit(opening.type_label).i(shown, 10).str());
      return false;
    }
  }
  switch (load_type_message(msg)) {
    case LoadTypeMessage::Size:
      return true;
    case LoadTypeMessage::Init:
      // This opening is for routines without a generator, so "INIT" counts as a failure here,
      // while opened() hands it back to its caller.
      load_type_init_unavailable(routine_, lpu_, ierr_);
      return false;
    case LoadTypeMessage::Other:
      break;
  }
  if (!opening.other_ignored) load_type_illegal_message(routine_, msg, lpu_, ierr_);
  return false;
}

// Other covers both refusals, the foreign type and the illegal message. Each has already been
// printed and has lowered the status, so the caller only has to return and must not call fail()
// again.
LoadTypeMessage LoadTypeCall::opened(const double* w, int own, std::string_view msg,
                                     int& size) const {
  size = 0;
  std::int32_t type = 0;
  const bool whole = load_type_whole(w[0], type);
  if (!whole || type != own) {
    // The substitute has eleven digits, one more than the ten columns of the field.
    const std::int64_t shown = whole ? type : std::int64_t{99999999999};
    fail(Edit("Illegal Load Type      : ").i(shown, 10).str());
    return LoadTypeMessage::Other;
  }
  const LoadTypeMessage m = load_type_message(msg);
  if (m == LoadTypeMessage::Other) load_type_illegal_message(routine_, msg, lpu_, ierr_);
  return m;
}

// The status is a reference to the caller's variable, which is why a const method can lower it.
// Failures add up: two of them take 0 to -2.
void LoadTypeCall::fail() const {
  error_line(routine_, lpu_);
  ierr_ -= 1;
}

void LoadTypeCall::fail(std::string_view detail) const {
  error_line(routine_, lpu_);
  say_load_type_common(lpu_, detail);
  ierr_ -= 1;
}

// Pass exactly a 64-bit integer or a double: a plain int converts equally well to both overloads
// and the call would not compile.
void LoadTypeCall::too_large(std::int64_t words) const {
  fail(Edit("Required special Data space too large:").i(words, 20).str());
}

// For a size computed as a real, which may lie beyond even the 64-bit integers.
void LoadTypeCall::too_large(double words) const {
  fail(Edit("Required special Data space too large:").e(words, 20, 6).str());
}

void load_type_init_unavailable(std::string_view routine, int lpu, int& ierr) {
  error_line(routine, lpu);
  say_load_type_common(lpu, "Special data generation (INIT) is not available in this build");
  ierr -= 1;
}

void load_type_illegal_message(std::string_view routine, std::string_view msg, int lpu, int& ierr) {
  error_line(routine, lpu);
  std::string four(msg.substr(0, std::min<std::size_t>(msg.size(), 4)));
  // Pads a short message with blanks, so "AB" prints in the same four columns as a full one.
  four.resize(4, ' ');
  say_load_type_common(lpu, "Illegal Message        : " + four);
  ierr -= 1;
}

void wave_size_line(int lto, int type, std::int64_t size, std::string_view sep, int width) {
  say_load_type_common(lto, "");
  say_load_type_common(
      lto,
      Edit("Required special Data space for Wave Load").i(type, 4).a(sep).i(size, width).str());
  say_load_type_common(lto, "");
}

// At the end of input answer keeps its old value. The cut to 256 characters comes before the
// trimming, so blanks that the cut leaves at the end are removed too.
bool load_type_ask(int lto, int lti, std::string_view prompt, std::string& answer) {
  WRIPRM(lto, prompt);
  std::string line;
  if (unit_read_line(lti, line) != 0) return false;
  if (line.size() > 256) line.resize(256);
  answer = trim_right_copy(line);
  return true;
}

// The loop ends only with an opened file or with the end of input, and an empty answer is tried
// like any other name. After a false return name may still hold the last name that failed to open.
bool load_type_ask_open(int lto, int lti, std::string_view prompt, int lun, std::string& name) {
  for (;;) {
    if (!load_type_ask(lto, lti, prompt, name)) return false;
    // Reset for each attempt, so that a failed open does not carry over to the next name.
    int status = 0;
    OPNNAM(name, lun, 1, status);
    if (status == 0) return true;
    say_load_type_common(lto, "*** ERROR Opening File: " + name);
    say_load_type_common(lto, "      Try once more !");
  }
}

std::string icfile_name(const std::int32_t* icfile, int i) {
  std::string name;
  // A null array or an index outside 1 to 5 gives an empty name instead of a read outside the
  // array.
  if (icfile == nullptr || i < 1 || i > 5) return name;
  // Name i starts at code (i - 1) * 256, so name 2 starts at offset 256.
  const std::int32_t* codes = icfile + static_cast<std::ptrdiff_t>(i - 1) * 256;
  for (int k = 0; k < 256; ++k) {
    // Codes that do not fit one byte end the name just as a 0 does.
    if (codes[k] <= 0 || codes[k] > 255) break;
    name += static_cast<char>(codes[k]);
  }
  return trim_right_copy(name);
}

// True means only that no input file failed to open, so the caller must also test name for being
// blank. With kind "wavetable" the line "FILENAME WAVE a.dat" matches on "WAVE" and gives "a.dat".
bool load_file_from_input(const std::int32_t* icfile, int lun, std::string_view kind,
                          std::string& name, std::string_view subkind) {
  name.clear();
  const std::string want = upper(kind.substr(0, std::min<std::size_t>(kind.size(), 4)));
  const std::string sub = upper(subkind.substr(0, std::min<std::size_t>(subkind.size(), 4)));
  // The word after the kind (and the subkind, when one is asked for).
  const std::size_t at = sub.empty() ? 2 : 3;
  for (int i = 1; i <= 3; ++i) {
    const std::string file = icfile_name(icfile, i);
    if (file.empty() || file.size() < 3 || file.compare(file.size() - 3, 3, "fem") != 0) continue;
    OpenSpec spec;
    spec.file = file;
    spec.status = OpenStatus::Old;
    // Stops the whole search: later names are not tried, and name is still blank from the clear at
    // the top.
    if (unit_open(lun, spec) != 0) return false;
    std::string line;
    bool found = false;
    while (!found && unit_read_line(lun, line) == 0) {
      if (line.empty() || std::string_view("!#%*'").find(line[0]) != std::string_view::npos) continue;
      const std::vector<std::string> w = words_of(line);
      // The size test comes first because it guarantees that w[1], w[2] and w[at] exist for the
      // accesses below. The first word only has to begin with FILENAME, in either case.
      if (w.size() < at + 1 || upper(w[0]).rfind("FILENAME", 0) != 0) continue;
      if (upper(w[1]).compare(0, want.size(), want) != 0 || w[1].size() < want.size()) continue;
      if (!sub.empty() && (upper(w[2]).compare(0, sub.size(), sub) != 0 || w[2].size() < sub.size())) {
        continue;
      }
      name = sub.empty() ? w[at] : w[at].substr(0, 80);
      found = true;
    }
    // Closed whether or not a line was found, so that lun is free for the next input file and for
    // the caller.
    unit_close(lun);
    // The first matching line wins; later files are not opened.
    if (found) return true;
  }
  return true;
}

namespace {

// Sizing values are keyed by type, load case and rank, files by type alone. The current load case
// and rank are part of the state and complete the key of each value kept or fetched.
struct LoadTypeKeptValues {
  int load_case = 0;
  int rank = 0;
  std::map<std::tuple<int, int, int>, std::int64_t> values;
  std::map<int, std::pair<std::string, std::vector<std::int64_t>>> files;
};

// One set for the whole program, built at first use, which lets the sizing pass and the later
// "INIT" calls share it without passing it along.
LoadTypeKeptValues& load_type_kept_values() {
  static LoadTypeKeptValues kept;
  return kept;
}

}  // namespace

// The key stays in force until the next call. An "INIT" finds its value only under the same load
// case and rank that were set when the record was sized.
void load_type_record_key(int load_case, int rank) {
  load_type_kept_values().load_case = load_case;
  load_type_kept_values().rank = rank;
}

// Keeping again under the same type and record replaces the earlier value.
void load_type_keep(int type, std::int64_t value) {
  auto& k = load_type_kept_values();
  k.values[{type, k.load_case, k.rank}] = value;
}

// When nothing was kept, value is left as it was.
bool load_type_kept(int type, std::int64_t& value) {
  auto& k = load_type_kept_values();
  auto it = k.values.find({type, k.load_case, k.rank});
  if (it == k.values.end()) return false;
  value = it->second;
  return true;
}

// Only the values and files go; the current load case and rank stay set.
void load_type_forget_kept() {
  load_type_kept_values().values.clear();
  load_type_kept_values().files.clear();
}

// The name is copied into a string of its own, because the view may not outlive the call. A second
// file for the type replaces the first together with its counts.
void load_type_keep_file(int type, std::string_view file, const std::vector<std::int64_t>& counts) {
  load_type_kept_values().files[type] = {std::string(file), counts};
}

bool load_type_kept_file(int type, std::string& file, std::vector<std::int64_t>& counts) {
  auto& k = load_type_kept_values();
  auto it = k.files.find(type);
  if (it == k.files.end()) return false;
  file = it->second.first;
  counts = it->second.second;
  return true;
}

// Trailing zero characters go as well as blanks, but tabs stay. A text of blanks alone becomes
// empty.
std::string trim_right_copy(std::string_view text) {
  std::size_t n = text.size();
  while (n > 0 && (text[n - 1] == ' ' || text[n - 1] == '\0')) --n;
  return std::string(text.substr(0, n));
}

}  // namespace zanto
