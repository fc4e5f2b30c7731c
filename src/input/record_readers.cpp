// Record readers over the free-format reader: preparation, keyword search,
// one-line, multi-line and command records, name-value lookup and the small
// text helpers of the readers.
#include "input/record_readers.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/views.h"
#include "data/identifier_table.h"
#include "input/free_format_reader.h"
#include "input/input_numbers.h"
#include "input/parameter_words.h"
#include "platform/edit.h"
#include "platform/fixed_text.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr int kReaderLineLength = 132;
constexpr int kReaderMatchLength = 8;
constexpr int kKeyLength = 16;       // first item kept by FIIFND
constexpr int kBlockItemLength = 32;  // first item kept by FIIBEG
constexpr int kCommandDefaultMax = 100;

// Writes a message under the reader's unit convention: above 0 that unit, 0
// the standard output, below 0 nothing.
void say_record_readers(int lpu, std::string_view text) {
  if (lpu > 0) {
    unit_write_line(lpu, text);
  } else if (lpu == 0) {
    unit_write_line(kUnitTerminalOut, text);
  }
}

// The echo unit that means "no echo" for a message unit: its negated value,
// and -1 for the standard output (a negated 0 would echo there).
int no_echo(int lpu) {
  if (lpu > 0) return -lpu;
  return lpu == 0 ? -1 : lpu;
}

// The text s blank-padded or cut to the length of the receiver.
void fit_into(std::string& receiver, std::string_view s) {
  const std::size_t n = receiver.size();
  receiver.assign(pad_to(s, n));
}

// One item of a mixed record.
struct Item {
  int type = 0;       // 1 integer, 2 real, 3 text
  double value = 0.0;
  std::string text;   // the text of a text item, `width` characters
};

// Recognises the item at the scan column in the readers' order (name,
// integer, real, free text). False when none accepts it; the caller has
// checked that the line is not at its end.
bool next_item(int width, Item& item) {
  item.text.assign(static_cast<std::size_t>(width), ' ');
  item.value = 0.0;
  if (FIINAM()) {
    item.type = 3;
    FIITXT(item.text);
  } else if (FIIINT()) {
    item.type = 1;
    item.value = FIIIVL();
  } else if (FIIREA()) {
    item.type = 2;
    item.value = FIIRVL();
  } else if (FIISTR()) {
    item.type = 3;
    FIISTV(item.text);
  } else {
    return false;
  }
  return true;
}

// The number of items the caller's three arrays can hold.
std::size_t capacity(std::span<int> itype, std::span<double> rval, std::span<std::string> cval) {
  return std::min({itype.size(), rval.size(), cval.size()});
}

void store_item(const Item& item, int k, std::span<int> itype, std::span<double> rval,
                std::span<std::string> cval) {
  const std::size_t i = static_cast<std::size_t>(k - 1);
  itype[i] = item.type;
  rval[i] = item.type == 3 ? 0.0 : item.value;
  if (item.type == 3) {
    fit_into(cval[i], item.text);
  } else {
    std::fill(cval[i].begin(), cval[i].end(), ' ');
  }
}

// The report of a record longer than the arrays (or the command maximum).
void report_max_exceeded(std::string_view routine, int max, int lpu) {
  say_record_readers(lpu, "");
  say_record_readers(lpu, "  *** ERROR IN " + std::string(routine));
  say_record_readers(lpu, Edit("  *** Max Par Exceeded. Current Max is:").i(max, 6).str());
}

// The report of a read error in a record reader.
void report_read_error(std::string_view routine, int lpu) {
  say_record_readers(lpu, "");
  say_record_readers(lpu, "  *** ERROR IN " + std::string(routine));
  say_record_readers(lpu, "");
}

// The first item of the current line as a name, else as a free text, in
// `width` characters. False when it is neither.
bool first_item_text(int width, std::string& text) {
  text.assign(static_cast<std::size_t>(width), ' ');
  if (FIINAM()) {
    FIITXT(text);
    return true;
  }
  if (FIISTR()) {
    FIISTV(text);
    return true;
  }
  return false;
}

// The keyword search shared by FIIFND (block = false) and FIIBEG.
void search(std::string_view key, int& nchar, std::string_view mode, int lpu, int& ierr,
            bool block) {
  FIIBAK();
  FIISET(0, 13);
  const bool backward = mode.substr(0, std::min<std::size_t>(mode.size(), 4)) == "Back";
  const int width = block ? kBlockItemLength : kKeyLength;
  const int limit = block ? kBlockItemLength - 5 : kKeyLength;
  const std::size_t n = static_cast<std::size_t>(std::clamp(nchar, 0, limit));
  const std::string want = pad_to(key, n);
  std::string item;
  int counter = 0;
  for (;;) {
    ++counter;
    if (backward) {
      ++counter;
      if (counter > 10) {
        nchar = 0;
        return;
      }
      FIIBAK();
      FIIBAK();
    }
    FIIREC();
    if (FIISTA() != 0) {
      ierr -= 1;
      say_record_readers(lpu, "");
      say_record_readers(lpu, " *** Unknown identificator: " + std::string(trim_right(key)));
      return;
    }
    if (FIIEOF()) {
      nchar = 0;
      return;
    }
    if (FIIEOL()) continue;
    if (!first_item_text(width, item)) continue;
    if (!block) {
      if (item.compare(0, n, want) == 0) {
        FIIBAK();
        return;
      }
      continue;
    }
    item = upper_ascii(item);
    if (LENTRM(item) > 5 && item.compare(0, 5, "BEGIN") == 0 && item.compare(5, n, want) == 0) {
      return;
    }
  }
}

// The multi-line record of GEN_RDMIX and GEN_RDMIX_32.
void multi_line_record(std::string_view routine, int width, int& npar, std::span<int> itype,
                       std::span<double> rval, std::span<std::string> cval, std::string& cnext,
                       int lpu, int& ierr) {
  const int expected = npar;
  const int room = static_cast<int>(std::min<std::size_t>(capacity(itype, rval, cval), INT32_MAX));
  std::fill(cnext.begin(), cnext.end(), ' ');
  int k = 0;
  int lines = 0;
  Item item;
  for (;;) {
    FIIREC();
    if (FIISTA() != 0) {
      report_read_error(routine, lpu);
      ierr -= 1;
      npar = k;
      return;
    }
    if (FIIEOF()) {
      npar = k;
      return;
    }
    ++lines;
    int on_line = 0;
    while (!FIIEOL()) {
      ++on_line;
      if (!next_item(width, item)) {
        npar = k;
        return;
      }
      // A text first on a later line, once the record has its expected
      // items, is the keyword of the next record.
      if (k + 1 > expected && lines > 1 && on_line == 1 && item.type == 3) {
        fit_into(cnext, item.text);
        npar = k;
        return;
      }
      if (k + 1 > room) {
        report_max_exceeded(routine, room, lpu);
        ierr -= 1;
        npar = k;
        return;
      }
      ++k;
      store_item(item, k, itype, rval, cval);
    }
  }
}

}  // namespace

// ---------------------------------------------------------------- preparation

void INIFII(int lunit, int lpu, int& ierr) {
  if (lunit <= 0 && lunit != kFiiInternalSource) {
    say_record_readers(lpu, "");
    say_record_readers(lpu, "  *** ERROR IN INIFII ***");
    ierr -= 1;
    return;
  }
  int status = 0;
  FIIOPN(kReaderLineLength, kReaderMatchLength, lunit, lpu, no_echo(lpu), status);
  if (status != 0) return;  // the reader has reported the refusal
  FIISET(1, 12);
  FIICOM("'");
  FIIREW();
  if (FIISTA() != 0) {
    say_record_readers(lpu, "");
    say_record_readers(lpu, "  *** ERROR IN INIFII ***");
    ierr -= 1;
  }
}

// ---------------------------------------------------------------- keyword search

void FIIFND(std::string_view key, int& nchar, std::string_view mode, int lpu, int& ierr) {
  search(key, nchar, mode, lpu, ierr, false);
}

void FIIBEG(std::string_view key, int& nchar, std::string_view mode, int lpu, int& ierr) {
  search(key, nchar, mode, lpu, ierr, true);
}

// ---------------------------------------------------------------- records

void RDMIX(int& npar, std::span<int> itype, std::span<double> rval, std::span<std::string> cval,
           int lunit, int lpu, int& ierr) {
  if (lunit <= 0) return;
  FIIREC();
  if (FIISTA() != 0) {
    report_read_error("RDMIX", lpu);
    ierr -= 1;
    npar = 0;
    return;
  }
  if (FIIEOF()) {
    npar = -1;
    return;
  }
  const int room = static_cast<int>(std::min<std::size_t>(capacity(itype, rval, cval), INT32_MAX));
  int k = 0;
  Item item;
  while (!FIIEOL() && next_item(kKeyLength, item)) {
    if (k + 1 > room) {
      report_max_exceeded("RDMIX", room, lpu);
      ierr -= 1;
      break;
    }
    ++k;
    store_item(item, k, itype, rval, cval);
  }
  npar = k;
}

void GEN_RDMIX(int& npar, std::span<int> itype, std::span<double> rval,
               std::span<std::string> cval, std::string& cnext, int lpu, int& ierr) {
  multi_line_record("GEN_RDMIX", kKeyLength, npar, itype, rval, cval, cnext, lpu, ierr);
}

void GEN_RDMIX_32(int& npar, std::span<int> itype, std::span<double> rval,
                  std::span<std::string> cval, std::string& cnext, int lpu, int& ierr) {
  multi_line_record("GEN_RDMIX_32", kBlockItemLength, npar, itype, rval, cval, cnext, lpu, ierr);
}

void CMD_RDMIX(int& npar, std::span<int> itype, std::span<double> rval,
               std::span<std::string> cval, std::string_view cend, int lpu, int& ierr) {
  const int room = static_cast<int>(std::min<std::size_t>(capacity(itype, rval, cval), INT32_MAX));
  const int max = std::min(npar < -1 ? -static_cast<std::int64_t>(npar) : kCommandDefaultMax,
                           static_cast<std::int64_t>(room));
  const std::string end_word = "END" + pad_to(cend, 3);
  int k = 0;
  int lines = 0;
  Item item;
  for (;;) {
    FIIREC();
    if (FIISTA() != 0) {
      if (lpu > 0) report_read_error("CMD_RDMIX", lpu);
      ierr -= 1;
      return;
    }
    if (FIIEOF()) {
      npar = k;
      return;
    }
    ++lines;
    int on_line = 0;
    while (!FIIEOL()) {
      ++on_line;
      if (!next_item(kBlockItemLength, item)) {
        npar = k;
        return;
      }
      if (on_line == 1 && item.type == 3) {
        if (lines == 1) {
          if (upper_ascii(item.text).compare(0, end_word.size(), end_word) == 0) {
            npar = -1;
            return;
          }
        } else {
          // The next command: the next call reads this line again.
          FIIBAK();
          npar = k;
          return;
        }
      }
      if (k + 1 > max) {
        if (lpu > 0) report_max_exceeded("CMD_RDMIX", max, lpu);
        ierr -= 1;
        return;
      }
      ++k;
      store_item(item, k, itype, rval, cval);
    }
  }
}

// ---------------------------------------------------------------- picking values

void FIISUB(std::string_view name, int nchar, int npar, std::span<const int> itype,
            std::span<const double> rval, std::span<const std::string> cval, int& ktype,
            double& rvalue, std::string& cvalue) {
  ktype = 0;
  rvalue = sp(-9.99E30);
  std::fill(cvalue.begin(), cvalue.end(), ' ');
  const std::string key = upper_ascii(pad_to(name, kBlockItemLength));
  const std::size_t n = static_cast<std::size_t>(std::clamp(std::min(LENTRM(key), nchar), 0, kBlockItemLength));
  const std::size_t count = std::min({static_cast<std::size_t>(std::max(npar, 0)), itype.size(),
                                      rval.size(), cval.size()});
  for (std::size_t i = 0; i < count; ++i) {
    if (itype[i] != 3 || pad_to(cval[i], n).compare(0, n, key, 0, n) != 0) continue;
    if (i + 1 == count) return;
    const int t = itype[i + 1];
    if (t == 1 || t == 2) {
      ktype = t;
      rvalue = rval[i + 1];
    } else if (t == 3) {
      ktype = 3;
      fit_into(cvalue, cval[i + 1]);
    }
    return;
  }
}

// ---------------------------------------------------------------- small routines

bool TXCONT(std::string_view word) {
  static constexpr std::array<std::string_view, 10> kContinued = {
      "TDSETNAM", "TDLOAD  ", "        ", "        ", "        ",
      "        ", "        ", "        ", "        ", "        "};
  const std::string w = pad_to(word, 8);
  return std::find(kContinued.begin(), kContinued.end(), w) != kContinued.end();
}

void FIICPY(std::string& text, int n) {
  const std::size_t len = static_cast<std::size_t>(std::clamp<std::int64_t>(n, 0, static_cast<std::int64_t>(text.size())));
  std::string out;
  out.reserve(len);
  bool in_blanks = false;
  for (std::size_t i = 0; i < len; ++i) {
    const char c = text[i];
    if (c == ' ') {
      if (!in_blanks) out.push_back(' ');
      in_blanks = true;
    } else {
      out.push_back(c);
      in_blanks = false;
    }
  }
  out.resize(len, ' ');
  std::copy(out.begin(), out.end(), text.begin());
}

void IDLIST(const std::int32_t* list) {
  const int lpu = list[1] > 0 ? list[1] : kUnitTerminalOut;
  const int count = std::clamp(list[2], 0, std::max(list[0], 0));
  unit_write_line(lpu, "");
  unit_write_line(lpu, "  *** Content of the current ID_LIST ***");
  for (int k = 1; k <= count; ++k) {
    std::string name;
    int nch = 0;
    IDUNPK(list[5 + 2 * (k - 1)], list[6 + 2 * (k - 1)], name, nch);
    if (nch < 0) {
      unit_write_line(lpu, "  *** ERROR IN IDLIST ***");
      return;
    }
    unit_write_line(lpu, Edit("    ID no : ").i(k, 4).a(" : ").a(std::string_view(name).substr(0, static_cast<std::size_t>(nch))).str());
  }
}

}  // namespace zanto
