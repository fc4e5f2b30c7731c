/*
 * Writes numbers, character codes and clock readings into fixed-length texts, with a few character
 * tests and one small vector routine beside them. DATTXT, CHARIN and CHARIU finish in fill_field,
 * which keeps the receiving text's size, while INT2CH writes in place. CHARIN and CHARIU check
 * their number first and return with the text untouched after a report on lpu. The date routines
 * read the clock through DATIME on every call, so a DATSTR and a TIMSTR call around midnight can
 * belong to different days.
 */
#include "platform/text_conversion.h"

#include <algorithm>

#include "platform/clock.h"
#include "platform/edit.h"
#include "platform/fixed_text.h"
#include "platform/units.h"

namespace zanto {

namespace {

// The digit items of DATSTR and TIMSTR: one character and three blanks.
std::string digit_item(int d) {
  // Only the first character is replaced, so the item keeps its four characters; d must be 0..9 to
  // give a digit.
  std::string item = "0   ";
  item[0] = static_cast<char>('0' + d);
  return item;
}

// Tens and units of v (0..99) as two digit items.
void put_two_digits(std::span<std::string, 8> items, std::size_t at, int v) {
  // Taking the remainder before dropping the sign keeps the negation from overflowing; 2024 leaves
  // 24, hence the items 2 and 4.
  v %= 100;
  if (v < 0) v = -v;
  items[at] = digit_item(v / 10);
  items[at + 1] = digit_item(v % 10);
}

// text := blanks followed by s, cut at the length of text.
void fill_field(std::string& text, std::string_view s) {
  // pad_to builds a separate string before the assignment, so s may view text itself.
  text = pad_to(s, text.size());
}

// The header of the CHARIN / CHARIU error report.
void charix_header(int lpu, std::string_view routine) {
  unit_write_line(lpu, "");
  unit_write_line(lpu, Edit("  *** ERROR IN ").a(routine).a(" ***").str());
}

// A detail line of the CHARIN / CHARIU report, after two blank lines.
void charix_detail(int lpu, std::string_view label, int value, int width) {
  unit_write_line(lpu, "");
  unit_write_line(lpu, "");
  unit_write_line(lpu, Edit(label).i(value, width).str());
}

// The four labels have equal length, so their colons line up in the report.
constexpr std::string_view kNegative = "   Negative integer input         : ";
constexpr std::string_view kTooBig = "   Too big integer number         : ";
constexpr std::string_view kActual = "   Actual integer number          : ";
constexpr std::string_view kMoreDigits = "   has more digits than specified : ";

// The template's characters from its first to its last non-blank, followed by
// the digits, into text.
void template_and_digits(std::string& text, std::string_view templ, std::string_view digits) {
  // Blanks inside the template stay. The digits are what a short field loses: ABC and 12 in four
  // characters give ABC1.
  std::string s(trim(templ));
  s += digits;
  fill_field(text, s);
}

}  // namespace

void INT2CH(std::string& text, const std::int32_t* icodes, int nch, int lpu, int& ierr) {
  // Blanking comes before the length check, so a refused call also leaves the text blank.
  text.assign(text.size(), ' ');
  if (nch <= 0) {
    unit_write_line(lpu, "");
    unit_write_line(lpu, "");
    unit_write_line(lpu, "   Error in routine *INT2CH*              ");
    unit_write_line(lpu, "");
    unit_write_line(lpu, "");
    unit_write_line(lpu, Edit("   Inpus string has illegal length            :").i(nch, 10).str());
    ierr -= 1;
    return;
  }
  // nch is positive here, so the cast cannot wrap to a huge count.
  const std::size_t n = std::min(static_cast<std::size_t>(nch), text.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (icodes[i] == 0) break;
    text[i] = static_cast<char>(icodes[i] & 0xFF);
  }
}

void DATTXT(std::string& text, int level) {
  int year, month, day, hour, minute, second;
  DATIME(year, month, day, hour, minute, second);
  // A year below 1000 is taken as counted from 1900: 124 becomes 2024.
  if (year < 1000) year += 1900;

  Edit buf;
  if (level == 10) {
    // The year has no minimum digit count, so 2005 gives a blank and 5, while month and day keep
    // leading zeros.
    buf.i(year - 2000, 2)
        .a("-").i(month, 2, 2)
        .a("-").i(day, 2, 2)
        .x(3).i(hour, 2, 2)
        .a(":").i(minute, 2, 2)
        .a(":").i(second, 2, 2);
  } else {
    buf.a(" Date : ").i(year, 4);
    // A level below 1 passes each of these tests, as does one above 6, and so gets the full text.
    if (level >= 2 || level < 1) buf.a("-").i(month, 2, 2);
    if (level >= 3 || level < 1) buf.a("-").i(day, 2, 2);
    if (level >= 4 || level < 1) buf.x(1).i(hour, 2, 2);
    if (level >= 5 || level < 1) buf.a(":").i(minute, 2, 2);
    if (level >= 6 || level < 1) buf.a(":").i(second, 2, 2);
  }
  // The date text is built in an 80-character buffer; the receiving text
  // takes it up to its last non-blank character.
  fill_field(text, trim_right(std::string_view(buf.str()).substr(0, 80)));
}

void CHARIN(std::string& text, std::string_view templ, int ival, int ndig, int lpu, int& ierr) {
  if (ival < 0) {
    charix_header(lpu, "CHARIN");
    charix_detail(lpu, kNegative, ival, 12);
    ierr = -1;
    return;
  }
  if (ndig > 9) {
    charix_header(lpu, "CHARIN");
    charix_detail(lpu, kTooBig, ival, 12);
    ierr = -1;
    return;
  }
  if (ndig >= 2) {
    // The limit is the first number too long for the field: with ndig 3 it is 1000, so 999 passes
    // and 1000 is refused.
    std::int64_t limit = 1;
    for (int k = 0; k < ndig; ++k) limit *= 10;
    if (ival >= limit) {
      charix_header(lpu, "CHARIN");
      charix_detail(lpu, kActual, ival, 12);
      unit_write_line(lpu, Edit(kMoreDigits).i(ndig, 10).str());
      ierr = -1;
      return;
    }
  }
  template_and_digits(text, templ, ndig >= 1 ? edit_i(ival, ndig, ndig) : std::string());
}

void CHARIU(std::string& text, std::string_view templ, int ival, int lpu, int& ierr) {
  if (ival < 0) {
    charix_header(lpu, "CHARIU");
    charix_detail(lpu, kNegative, ival, 12);
    ierr = -1;
    return;
  }
  if (ival > 999999999) {
    charix_header(lpu, "CHARIU");
    charix_detail(lpu, kTooBig, ival, 12);
    ierr = -1;
    return;
  }
  // Counts digits by repeated division: 4711 goes through 471, 47 and 4, giving k = 4. Zero keeps
  // k = 1 and prints as 0.
  int k = 1;
  for (int v = ival; v >= 10; v /= 10) ++k;
  template_and_digits(text, templ, edit_i(ival, k, k));
}

void UPCASE(std::string& text) {
  for (char& c : text) {
    const unsigned char u = static_cast<unsigned char>(c);
    // Compares codes as unsigned, independent of the locale, so bytes above 127 stay as they are.
    if (u >= 97 && u <= 122) c = static_cast<char>(u - 32);
  }
}

int IFNBLK(std::string_view text) {
  const std::size_t p = text.find_first_not_of(' ');
  return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}

int NOTDIG(char ch) { return (ch >= '0' && ch <= '9') ? 0 : -1; }

bool ISDIGT(char ch) { return ch >= '0' && ch <= '9'; }

void DATIME(int& year, int& month, int& day, int& hour, int& minute, int& second) {
  year = month = day = hour = minute = second = 0;
  // One reading supplies all six values, so they are not mixed from separate clock calls.
  const ClockReading now = clock_now();
  year = now.year;
  month = now.month;
  day = now.day;
  hour = now.hour;
  minute = now.minute;
  second = now.second;
}

void DATSTR(std::span<std::string, 8> items) {
  int year, month, day, hour, minute, second;
  DATIME(year, month, day, hour, minute, second);
  // For 2024-05-07 the digits land in items 0, 1, 3, 4, 6 and 7, around the two dashes.
  put_two_digits(items, 0, year);
  items[2] = "-   ";
  put_two_digits(items, 3, month);
  items[5] = "-   ";
  put_two_digits(items, 6, day);
}

void TIMSTR(std::span<std::string, 8> items) {
  int year, month, day, hour, minute, second;
  DATIME(year, month, day, hour, minute, second);
  put_two_digits(items, 0, hour);
  items[2] = ":   ";
  put_two_digits(items, 3, minute);
  items[5] = ":   ";
  put_two_digits(items, 6, second);
}

void HALFDM(const double* a, const double* b, double* d, double* s) {
  for (int i = 0; i < 6; ++i) {
    // End values 2 and 10 give 4 here and a mean of 6 below. d must not share storage with b,
    // since d[i] is stored before b[i] is read.
    d[i] = (a[i + 6] - a[i]) * 0.5;
    s[i] = (b[i] + b[i + 6]) * 0.5;
  }
}

}  // namespace zanto
