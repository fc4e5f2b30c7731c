// Auxiliary file names and line scanning (see auxiliary_file_names.h).
#include "input/auxiliary_file_names.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/message_store.h"
#include "input/file_prompts.h"
#include "input/record_readers.h"
#include "platform/fixed_text.h"
#include "platform/text_conversion.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Characters of the key and of the key word compared.
constexpr std::size_t kKeyLength = 4;
constexpr std::size_t kFileNameWord = 8;
// Characters of the first word taken from a line.
constexpr int kWordLength = 80;
// Characters of the name shown after "Illegal File Name".
constexpr std::size_t kShownNameLength = 203;

void store_error(std::int32_t* msg, std::string text) { MSGSTO(msg, -1, text, "Store"); }

// The first n characters of the line (all of it when shorter).
std::string_view head_of(std::string_view line, int n) {
  return line.substr(0, static_cast<std::size_t>(std::max(n, 0)));
}

bool is_comment_line(std::string_view line) {
  return !line.empty() && std::string_view("!#%*'").find(line.front()) != std::string_view::npos;
}

// The answer to the key in one file already open on the unit and prepared
// for the reader: true when found (filename set).
bool search_file(int unit, std::string_view key4, std::string& filename) {
  int nchar = static_cast<int>(kFileNameWord);
  int st = 0;
  FIIFND("FILENAME", nchar, "Forward", 0, st);
  if (st != 0 || nchar == 0) return false;
  std::vector<int> classes(kLineTokenCapacity);
  std::vector<double> numbers(kLineTokenCapacity);
  std::vector<std::string> texts(kLineTokenCapacity);
  std::string line, word;
  while (unit_read_line(unit, line, kAuxFileNameLength) == 0) {
    if (is_comment_line(line)) continue;
    TRMLIN(line, kAuxFileNameLength);
    WRDLIN(word, kWordLength, line, kAuxFileNameLength);
    if (upper_ascii(word.substr(0, kFileNameWord)) != "FILENAME") continue;
    int count = 0, ierr = 0;
    NUMLIN(count, classes.data(), numbers.data(), texts.data(), kAuxFileNameLength, line,
           kAuxFileNameLength, ierr);
    if (count < 0) return false;
    if (count >= 3 && classes[1] == kTokenText &&
        upper_ascii(texts[1].substr(0, kKeyLength)) == key4 && classes[2] == kTokenText) {
      filename = texts[2];
      return true;
    }
  }
  return false;
}

}  // namespace

void INP_0200(const std::int32_t* names, int unit, std::string_view key, std::string& filename,
              std::int32_t* msg, int& ierr) {
  filename.assign(kAuxFileNameLength, ' ');
  const std::string key4 = upper_ascii(pad_to(key, kKeyLength));
  if (LENTRM(key4) > 0) {
    for (int i = 0; i < 3; ++i) {
      std::string name(kAuxFileNameLength, ' ');
      int st = 0;
      INT2CH(name, names + static_cast<std::ptrdiff_t>(i) * kAuxFileNameLength,
             kAuxFileNameLength, 0, st);
      const std::string_view used = trim_right(name);
      if (used.size() < 3 || used.substr(used.size() - 3) != "fem") continue;
      OPNNAM(used, unit, 1, st);
      if (st == 0) INIFII(unit, 0, st);
      if (st != 0) {
        store_error(msg, "*** ERROR IN INP_0200 ***");
        ierr = -1;
        break;
      }
      if (search_file(unit, key4, filename)) break;
    }
  }
  unit_close(unit);
}

void INP_0221(std::string_view namein, std::string& nameout, std::int32_t* msg, int& ierr) {
  auto fail = [&] {
    store_error(msg, "*** ERROR IN INP_0221 ***");
    ierr = -1;
  };
  const std::string_view name = trim_right(namein);
  if (name.empty()) return fail();
  const std::size_t dollar = name.find('$');
  if (dollar == std::string_view::npos) {
    nameout = pad_to(name, kAuxFileNameLength);
    return;
  }
  if (dollar != 0) {
    store_error(msg, "*** ERROR IN INP_0221 ***\nIllegal File Name        : " +
                         std::string(name.substr(0, kShownNameLength)));
    ierr -= 1;
    return;
  }
  const std::size_t separator = name.find_first_of("/\\");
  if (separator == std::string_view::npos) return fail();
  // An unset or blank variable, or a reference without parentheses, would
  // put the path at the root of the file system: refused.
  std::string expansion(kAuxFileNameLength, ' ');
  int st = 0;
  EXPENV(name.substr(0, separator), expansion, 5, st);
  if (st != 0) return fail();
  ADDEXT(expansion, name.substr(separator));
  nameout = expansion;
}

void TRMLIN(std::string& line, int length) {
  const std::size_t n = head_of(line, length).size();
  const std::size_t mark = line.find_first_of("'!");
  if (mark == std::string::npos || mark >= n) return;
  std::fill(line.begin() + static_cast<std::ptrdiff_t>(mark),
            line.begin() + static_cast<std::ptrdiff_t>(n), ' ');
}

void WRDLIN(std::string& word, int word_length, std::string_view line, int line_length) {
  const std::string_view used = head_of(line, line_length);
  const std::size_t start = used.find_first_not_of(' ');
  std::string_view w;
  if (start != std::string_view::npos) {
    const std::size_t end = used.find(' ', start);
    w = used.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
  }
  word = pad_to(w, static_cast<std::size_t>(std::max(word_length, 0)));
}

void NUMLIN(int& count, int* classes, double* numbers, std::string* texts, int text_length,
            std::string_view line, int line_length, int&) {
  count = 0;
  const std::string_view used = head_of(line, line_length);
  std::size_t pos = used.find_first_not_of(' ');
  while (pos != std::string_view::npos) {
    std::size_t end = used.find(' ', pos);
    if (end == std::string_view::npos) end = used.size();
    const std::string_view token = used.substr(pos, end - pos);
    pos = used.find_first_not_of(' ', end);
    int cls = 0;
    double value = 0.0;
    TOKTYP(token, cls, value);
    if (cls != kTokenInteger && cls != kTokenReal && cls != kTokenText) continue;
    if (count >= kLineTokenCapacity) {
      count = -1;
      return;
    }
    classes[count] = cls;
    if (cls == kTokenText) {
      texts[count] = pad_to(token, static_cast<std::size_t>(std::max(text_length, 0)));
    } else {
      numbers[count] = value;
    }
    ++count;
  }
}

void TOKTYP(std::string_view token, int& cls, double& value) {
  value = 0.0;
  cls = kTokenText;
  if (token.empty()) return;
  int plus = 0, minus = 0, points = 0, exps = 0, digits = 0;
  bool other = false;
  for (char c : token) {
    if (ISDIGT(c)) {
      ++digits;
    } else if (c == '+') {
      ++plus;
    } else if (c == '-') {
      ++minus;
    } else if (c == '.') {
      ++points;
    } else if (c == 'E' || c == 'e') {
      ++exps;
    } else {
      other = true;
    }
  }
  const int n = static_cast<int>(token.size());
  if (digits == n) {
    cls = kTokenInteger;
    value = std::strtod(std::string(token).c_str(), nullptr);
    return;
  }
  if (plus > 2 || minus > 2 || plus == n || minus == n) return;
  if ((plus >= 2 || minus >= 2) && n < 5) return;
  if (points > 1 || other) return;
  const bool signed_start = token.front() == '+' || token.front() == '-';
  if (!signed_start && (token.front() == 'E' || token.front() == 'e' || (points == 0 && exps == 0)))
    return;
  // Forms beyond these rules: the mantissa needs a digit, an exponent letter
  // needs digits after it (one sign allowed between), and a sign stands only
  // first or right after the exponent letter.
  if (exps > 1) return;
  const std::size_t e = token.find_first_of("Ee");
  const std::string_view mantissa = token.substr(0, e);
  if (mantissa.find_first_of("0123456789") == std::string_view::npos) return;
  if (mantissa.find_first_of("+-", 1) != std::string_view::npos) return;
  if (e != std::string_view::npos) {
    std::string_view exponent = token.substr(e + 1);
    if (!exponent.empty() && (exponent.front() == '+' || exponent.front() == '-'))
      exponent.remove_prefix(1);
    if (exponent.empty() || exponent.find_first_not_of("0123456789") != std::string_view::npos)
      return;
  }
  cls = kTokenReal;
  value = std::strtod(std::string(token).c_str(), nullptr);
}

void TAB2BL(std::string& line, int line_length, int& used) {
  const std::size_t n = head_of(line, used).size();
  std::replace(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(n), '\t', ' ');
  used = LENTRM(head_of(line, line_length));
}

}  // namespace zanto
