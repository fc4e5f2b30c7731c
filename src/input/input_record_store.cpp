// Input-record store: reading a file into the store (RDINPF), the echo print
// of the store (PRICTR) and the small queries over it.
#include "input/input_record_store.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "base/error_reporter.h"
#include "base/process_records.h"
#include "base/views.h"
#include "input/record_cursor.h"
#include "input/free_format_reader.h"
#include "input/identifier_vocabulary.h"
#include "input/input_notes.h"
#include "input/input_numbers.h"
#include "input/parameter_words.h"
#include "input/record_places.h"
#include "input/record_readers.h"
#include "platform/edit.h"
#include "platform/fixed_text.h"
#include "platform/text_conversion.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr int kStoreLineLength = 132;
constexpr int kStoreMatchLength = 8;
constexpr std::string_view kHeadIdentifier = "HEAD    ";
constexpr int kHeadLines = 3;
constexpr int kHeadWordsPerLine = 18;  // columns 9..80, 4 characters a word
constexpr int kHeadWords = kHeadLines * kHeadWordsPerLine;
constexpr int kHeadFirstColumn = 9;
constexpr int kHeadLastColumn = 80;
constexpr int kProgressEvery = 100;

// What RDINPF remembers from one file to the next: the identifier of the
// previous line, and whether any file has been read in this run yet.
// The identifier the first line of a file follows: none of those whose
// text lines go without the identifier warning.
const std::string kFileStart = "*FILE*  ";

struct ReaderMemory {
  bool run_start = true;
  std::string previous = std::string(8, ' ');
};
ReaderMemory& memory() {
  static ReaderMemory m;
  return m;
}


bool valid_slot(int slot) { return slot >= 1 && slot <= kIdentifierTableSize; }

// The file name up to its first blank.
std::string_view shown_name(std::string_view fname) {
  return fname.substr(0, std::min(fname.find(' '), fname.size()));
}

// One word of text (4 characters followed by 4 blanks) copied byte for byte
// into a real.
double text_word(std::string_view four) {
  char bytes[8];
  std::memset(bytes, ' ', sizeof bytes);
  std::memcpy(bytes, four.data(), std::min<std::size_t>(four.size(), 4));
  double w = 0.0;
  std::memcpy(&w, bytes, sizeof w);
  return w;
}

// The first 4 characters held in a text word.
std::string word_text(double w) {
  char bytes[8];
  std::memcpy(bytes, &w, sizeof bytes);
  return std::string(bytes, 4);
}

// The text item at the scan column, a name or else a free text, in the
// length of `text`. False when the item is neither.
bool first_text(std::string& text, std::string* as_read = nullptr) {
  if (FIINAM()) {
    FIITXT(text);
    if (as_read != nullptr) {
      as_read->assign(static_cast<std::size_t>(kFiiMaxName), ' ');
      FIITXT(*as_read);
    }
    return true;
  }
  if (FIISTR()) {
    FIISTV(text);
    if (as_read != nullptr) {
      as_read->assign(static_cast<std::size_t>(kFiiMaxText), ' ');
      FIISTV(*as_read);
    }
    return true;
  }
  return false;
}

// A text without its trailing blanks.
std::string_view without_trailing_blanks(std::string_view s) {
  const std::size_t end = s.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view() : s.substr(0, end + 1);
}

// The columns of the raw line from `from` up to the scan column, without
// blanks and separators around them: an item as the user wrote it.
std::string columns_read(int from) {
  const FiiBlk& b = FIIBLK;
  const int to = std::min(b.IPOS, b.NCHLIN + 1);
  if (from < 1 || to <= from) return std::string();
  std::string_view s(b.LINE + from, static_cast<std::size_t>(to - from));
  const std::size_t first = s.find_first_not_of(" \t,");
  if (first == std::string_view::npos) return std::string();
  const std::size_t last = s.find_last_not_of(" \t,");
  return std::string(s.substr(first, last - first + 1));
}

// One read of a file into the store.
class FileReader {
 public:
  FileReader(std::string_view fname, std::int32_t* nocc, std::int32_t* ifirst, std::int32_t* ilast,
             int& ipos, std::span<double> rwa, int iquiet, int& nlines, int lto, int lpu, int lunit,
             int& ierr)
      : fname_(fname), nocc_(nocc), ifirst_(ifirst), ilast_(ilast), pos_(ipos), rwa_(rwa),
        cap_(static_cast<std::int64_t>(std::min<std::size_t>(rwa.size(), INT32_MAX))),
        quiet_(iquiet != 0), nlines_(nlines), lto_(lto), lpu_(lpu), lunit_(lunit), ierr_(ierr) {}

  void run();

 private:
  // True when `words` more words and the end marker fit from the position.
  bool room_for(std::int64_t words) const { return pos_ + words + 1 <= cap_; }
  void put(double v) { rwa_[static_cast<std::size_t>(pos_ - 1)] = v; ++pos_; }
  void write_end_marker() {
    rwa_[static_cast<std::size_t>(pos_ - 1)] = 0.0;
    rwa_[static_cast<std::size_t>(pos_)] = 0.0;
  }
  void report(std::string_view text) const;
  void report_full();
  bool open_record(int slot);
  void store_head();
  bool store_values(std::string_view ident);
  void count_line();
  void report_unknown(const std::string& ident) const;
  void report_not_finite(std::string_view ident, const std::string& item) const;

  std::string_view fname_;
  std::int32_t* nocc_;
  std::int32_t* ifirst_;
  std::int32_t* ilast_;
  int& pos_;
  std::span<double> rwa_;
  std::int64_t cap_;
  bool quiet_;
  int& nlines_;
  int lto_;
  int lpu_;
  int lunit_;
  int& ierr_;

  bool open_ = false;     // a record is open
  int slot_ = 0;          // its slot
  int count_word_ = 0;    // position of its count word
  int ipar_ = 0;          // parameter number of its last item
  int file_lines_ = 0;    // stored lines of this file
};

// A message of the store on the print unit and on the terminal unit.
void FileReader::report(std::string_view text) const {
  if (lpu_ > 0) unit_write_line(lpu_, text);
  if (lto_ > 0 && lto_ != lpu_) unit_write_line(lto_, text);
}

void FileReader::report_full() {
  report("");
  report(error_in_line("RDINPF", {.indent = 2}));
  report(Edit("      No room in the input record store for line").i(FIIGET(9), 9).a(" of file ")
             .a(shown_name(fname_)).str());
  report(Edit("      The store ends at position").i(cap_, 11).str());
  ierr_ -= 1;
}

// Appends the head of a new record of the slot. False when the store is full.
bool FileReader::open_record(int slot) {
  const bool head = kIdentifierTable[static_cast<std::size_t>(slot - 1)] == kHeadIdentifier;
  if (!room_for(2 + (head ? kHeadWords : 0))) {
    report_full();
    return false;
  }
  const std::size_t e = static_cast<std::size_t>(slot - 1);
  ilast_[e] = pos_;
  if (ifirst_[e] == 0) ifirst_[e] = pos_;
  nocc_[e] += 1;
  open_ = true;
  slot_ = slot;
  count_word_ = pos_ + 1;
  ipar_ = 0;
  note_record_open(pos_, shown_name(fname_), FIIBLK.NLINE);
  put(slot);
  put(0.0);
  return true;
}

// Columns 9 to 80 of the HEAD line and of the two physical lines after it,
// read past the reader so that comment marks do not apply to them.
void FileReader::store_head() {
  std::string lines[kHeadLines];
  const std::size_t width = kHeadLastColumn - kHeadFirstColumn + 1;
  lines[0].assign(width, ' ');
  FIILIN(kHeadFirstColumn, kHeadLastColumn, lines[0]);
  std::string raw;
  for (int k = 1; k < kHeadLines; ++k) {
    lines[k].assign(width, ' ');
    if (unit_read_line(lunit_, raw, kHeadLastColumn) == 0) {
      lines[k] = pad_to(std::string_view(raw).substr(kHeadFirstColumn - 1), width);
      // The line was read past the reader: it still counts, so that the
      // line numbers of the records after it are those of the file.
      ++FIIBLK.NLINE;
    }
  }
  for (const std::string& line : lines) {
    for (int w = 0; w < kHeadWordsPerLine; ++w) {
      put(text_word(std::string_view(line).substr(static_cast<std::size_t>(4 * w), 4)));
    }
  }
  rwa_[static_cast<std::size_t>(count_word_ - 1)] = kHeadWords;
}

// Appends the items that follow on the current line to the open record.
// False when the store is full.
bool FileReader::store_values(std::string_view ident) {
  std::string text(8, ' ');
  while (!FIIEOL()) {
    if (ipar_ < INT32_MAX) ++ipar_;
    double value = 0.0;
    const int item_start = FIIBLK.IPOS;
    std::string as_read;
    if (FIIINT()) {
      value = FIIIVL();
    } else if (FIIREA()) {
      value = FIIRVL();
      if (!std::isfinite(value)) {
        // An overflowing or undefined expression is no number: it is
        // refused with the record it belongs to, never stored.
        ierr_ -= 1;
        report_not_finite(ident, columns_read(item_start));
        continue;
      }
    } else if (first_text(text, &as_read)) {
      // The words of a load case's title are the title's: the title reader
      // takes them from the file itself, the store passes them over.
      if (pad_to(ident, 8) == "TDLOAD  ") continue;
      // A parameter word: the number it stands for at this position.
      int status = 0;
      const std::int32_t number = CPar2N(slot_, text, ipar_, status);
      if (status != 0) {
        ierr_ -= 1;
        if (lto_ > 0) {
          unit_write_line(lto_, "");
          unit_write_line(lto_, Edit("  *** Unknown parameter no").i(ipar_, 2).a("      : ").a(text).str());
          unit_write_line(lto_, "      given under identificator   : " + pad_to(ident, 8));
          // An item longer than its 8-character form is shown whole.
          const std::string_view whole_item = without_trailing_blanks(as_read);
          if (whole_item.size() > 8) {
            unit_write_line(lto_, "      as read                     : " + std::string(whole_item));
          }
          unit_write_line(lto_, Edit("      in line").i(FIIBLK.NLINE, 8).a(" of file ")
                                    .a(shown_name(fname_)).str());
        }
        continue;
      }
      value = number;
    } else {
      return true;  // an item no scanner accepts ends the line
    }
    if (!room_for(1)) {
      report_full();
      return false;
    }
    put(value);
    rwa_[static_cast<std::size_t>(count_word_ - 1)] += 1.0;
  }
  return true;
}

// One more stored line, and the progress line on the first and every 100th.
void FileReader::count_line() {
  if (nlines_ < INT32_MAX) ++nlines_;
  if (file_lines_ < INT32_MAX) ++file_lines_;
  if (quiet_ || lto_ <= 0) return;
  if (file_lines_ == 1 || file_lines_ % kProgressEvery == 0) {
    unit_write_line(lto_, Edit(edit_x(16)).a("reading  file  ").a(shown_name(fname_)).a("  line ")
                              .i(file_lines_, 5).str());
  }
}

void FileReader::report_not_finite(std::string_view ident, const std::string& item) const {
  const std::string lines[] = {
      "",
      Edit("  *** Not a finite number no").i(ipar_, 2).a("    : ").a(item).str(),
      "      given under identificator   : " + pad_to(ident, 8),
      Edit("      in line").i(FIIBLK.NLINE, 8).a(" of file ").a(shown_name(fname_)).str(),
  };
  for (const int unit : {lto_, lpu_}) {
    if (unit <= 0) continue;
    for (const std::string& l : lines) unit_write_line(unit, l);
  }
}

void FileReader::report_unknown(const std::string& ident) const {
  // Where the skipped line stands, so that a misspelt keyword is found at
  // once; it is kept as the likely cause of errors that its missing record
  // brings later.
  const std::string_view file = shown_name(fname_);
  const std::string where = Edit("      in line")
                                .i(FIIBLK.NLINE, 8)
                                .a(" of file ")
                                .a(file)
                                .a(": the line is skipped")
                                .str();
  note_skipped_line(trim_right(ident), file, FIIBLK.NLINE);
  if (lto_ > 0) {
    unit_write_line(lto_, "");
    unit_write_line(lto_, "  *** Unknown identificator: " + ident);
    unit_write_line(lto_, where);
  }
  if (lpu_ > 0) {
    unit_write_line(lpu_, "");
    unit_write_line(lpu_, " ****   " + ident + "  Unknown identificator");
    unit_write_line(lpu_, where);
    unit_write_line(lpu_, "");
  }
}

void FileReader::run() {
  int status = 0;
  const int echo = lpu_ > 0 ? -lpu_ : (lpu_ == 0 ? -1 : lpu_);
  FIIOPN(kStoreLineLength, kStoreMatchLength, lunit_, lpu_, echo, status);
  if (status != 0) {
    write_end_marker();
    return;
  }
  FIISET(1, 12);
  FIICOM("'");
  FIISET(lunit_, 1);
  if (lto_ > 0) FIISET(lto_, 2);

  ReaderMemory& mem = memory();
  bool ignoring = false;
  std::string ident(8, ' ');
  for (;;) {
    FIIREC();
    if (FIISTA() != 0 || FIIEOF()) break;

    if (!first_text(ident)) {
      // A line without identifier continues the open record.
      mem.previous.assign(8, ' ');
      mem.run_start = false;
      if (!open_) continue;
      note_record_line(count_word_ - 1, RecordCursor::whole(rwa_[static_cast<std::size_t>(count_word_ - 1)]) + 1,
                       FIIBLK.NLINE);
      // Its values are reported under the keyword of the record they join.
      if (!store_values(kIdentifierTable[static_cast<std::size_t>(slot_ - 1)])) break;
      count_line();
      continue;
    }

    int slot = 0;
    int iflag = 0;
    GTIDEN(ident, slot, lpu_ > 0 ? -lpu_ : lpu_, iflag);
    const bool quiet_previous = !mem.run_start && TXCONT(mem.previous);
    mem.previous = ident;
    mem.run_start = false;
    if (valid_slot(slot)) {
      ignoring = false;
      if (!open_record(slot)) break;
      if (ident == kHeadIdentifier) {
        store_head();
      } else if (!store_values(ident)) {
        break;
      }
      count_line();
    } else if (iflag == 0) {
      ignoring = true;
      open_ = false;
    } else {
      open_ = false;
      if (!ignoring && !quiet_previous) report_unknown(ident);
    }
  }
  // The first line of the next file continues no text of this one: an
  // unknown identifier there (a misspelt first keyword) is reported with
  // its file and line like one on any other line.
  mem.previous = kFileStart;
  mem.run_start = false;
  write_end_marker();
}

}  // namespace

// ---------------------------------------------------------------- reading

void RDINPF(std::string_view fname, std::int32_t* nocc, std::int32_t* ifirst, std::int32_t* ilast,
            int& ipos, std::span<double> rwa, int iquiet, int& nlines, int lto, int lpu, int lunit,
            int& ierr) {
  const std::int64_t cap = static_cast<std::int64_t>(std::min<std::size_t>(rwa.size(), INT32_MAX));
  if (ipos < 1 || ipos + std::int64_t{1} > cap) {
    // Not even the end marker fits at the position.
    for (const int unit : {lpu, lto}) {
      if (unit <= 0 || (unit == lto && lto == lpu)) continue;
      write_error_in(unit, "RDINPF", {.indent = 2, .empty_line_before = true});
      unit_write_line(unit, Edit("      Illegal position in the input record store:").i(ipos, 11).str());
      unit_write_line(unit, Edit("      The store ends at position").i(cap, 11).str());
    }
    ierr -= 1;
    return;
  }
  if (lunit <= 0) {
    rwa[static_cast<std::size_t>(ipos - 1)] = 0.0;
    rwa[static_cast<std::size_t>(ipos)] = 0.0;
    return;
  }
  FileReader(fname, nocc, ifirst, ilast, ipos, rwa, iquiet, nlines, lto, lpu, lunit, ierr).run();
}

void rdinpf_new_run() {
  memory() = ReaderMemory{};
  clear_input_notes();
  clear_record_places();
}

// ---------------------------------------------------------------- echo print

void PRICTR(std::span<const double> store, int lpu, int& ierr) {
  ierr = 0;
  const std::size_t size = store.size();
  std::size_t p = 0;
  std::string ident;
  while (p + 1 < size) {
    std::int32_t slot = 0;
    std::int32_t n = 0;
    const bool ok = RecordCursor::whole(store[p], slot) && RecordCursor::whole(store[p + 1], n);
    if (ok && slot == 0) return;
    if (!ok || slot < 0 || n < 0 || static_cast<std::size_t>(n) > size - p - 2) break;
    GTCHID(slot, ident, lpu, ierr);
    if (ierr != 0) {
      ierr = -1;
      return;
    }
    const double* v = store.data() + p + 2;  // value i at v[i - 1]
    const std::string head = " " + ident;
    if (ident == kHeadIdentifier) {
      for (int l = 0; l * kHeadWordsPerLine < std::max(n, 1); ++l) {
        Edit line = Edit(l == 0 ? std::string_view(head) : std::string_view("         "));
        for (int w = l * kHeadWordsPerLine; w < std::min(n, (l + 1) * kHeadWordsPerLine); ++w) {
          line.a(word_text(v[w]));
        }
        unit_write_line(lpu, line.str());
      }
    } else {
      // Values on the identifier's line, then the rest per line.
      int first = 4, per_line = 4, width = 16, digits = 8;
      if (ident == "CZANTO  ") {
        per_line = 5;
        width = 13;
        digits = 5;
      } else if (ident == "CNODES  ") {
        first = 1;
        per_line = 3;
      }
      Edit line = Edit(head);
      for (int i = 0; i < std::min(n, first); ++i) line.e(v[i], 16, 8);
      unit_write_line(lpu, line.str());
      for (int i = first; i < n; i += per_line) {
        Edit rest = Edit("         ");
        for (int j = i; j < std::min(n, i + per_line); ++j) rest.e(v[j], width, digits);
        unit_write_line(lpu, rest.str());
      }
    }
    p += static_cast<std::size_t>(n) + 2;
  }
  // A damaged record, or no end marker within the store.
  write_error_in(lpu, "PRICTR", {.indent = 2, .empty_line_before = true});
  unit_write_line(lpu, Edit("      No valid record at store position").i(static_cast<std::int64_t>(p) + 1, 11).str());
  ierr = -1;
}

// ---------------------------------------------------------------- queries

int GTNOCC(std::string_view ident, const std::int32_t* nocc, int lpu, int& ierr) {
  int slot = 0;
  int iflag = 0;
  GTIDEN(ident, slot, lpu, iflag);
  if (!valid_slot(slot)) {
    if (lpu > 0) write_error_in(lpu, "GTNOCC", {.indent = 2, .empty_line_before = true});
    ierr -= 1;
    return 0;
  }
  return nocc[slot - 1];
}

int RMIDEN(std::string_view ident, std::int32_t* ifirst, std::int32_t* nocc, int lpu) {
  int slot = 0;
  int iflag = 0;
  GTIDEN(ident, slot, lpu, iflag);
  if (iflag != 0) {
    if (lpu > 0) write_error_in(lpu, "RMIDEN", {.indent = 2, .empty_line_before = true});
    return -1;
  }
  if (valid_slot(slot)) {
    ifirst[slot - 1] = 0;
    nocc[slot - 1] = 0;
  }
  return 0;
}

void FNDREC(int slot, int ivalue, const std::int32_t* ifirst, const std::int32_t* ilast,
            const double* rwa, int& ipos) {
  if (!valid_slot(slot) || ipos < 0) {
    ipos = 0;
    return;
  }
  const std::int64_t last = ilast[slot - 1];
  std::int64_t p = ipos;
  std::int32_t n = 0;
  if (p == 0) {
    p = ifirst[slot - 1];
    if (p == 0) return;
  } else {
    if (p > last || !RecordCursor::whole(rwa[p], n) || n < 0) {
      ipos = 0;
      return;
    }
    p += n + 2;
  }
  while (p >= 1 && p <= last) {
    std::int32_t s = 0;
    std::int32_t first_value = 0;
    if (!RecordCursor::whole(rwa[p], n) || n < 0) break;
    if (RecordCursor::whole(rwa[p - 1], s) && s == slot && n >= 1 && RecordCursor::whole(rwa[p + 1], first_value) &&
        first_value == ivalue) {
      ipos = static_cast<int>(p);
      return;
    }
    p += n + 2;
  }
  ipos = 0;
}

// ---------------------------------------------------------------- date stamp

int DATINT() {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  DATIME(year, month, day, hour, minute, second);
  if (year < 1000) year += 1900;
  return year * 10000 + month * 100 + day;
}

}  // namespace zanto
