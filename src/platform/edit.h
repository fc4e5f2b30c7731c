// Printed-number formatting for every print of the program (Fortran-style
// edit descriptors). A number that does not fit its field prints as a field
// of asterisks. A value that prints as all zeros carries no minus sign.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zanto {

// Iw, or Iw.m with at least m digits (leading zeros; Iw.0 of 0 is blank).
// Every number form returns an empty text for a width w <= 0.
std::string edit_i(std::int64_t v, int w, int m = -1);
// Fw.d. Numbers are rounded to the nearest printed value (a binary value
// exactly halfway goes to the even digit). A value below 1 in magnitude
// drops its leading zero when the field is one character too narrow for it.
std::string edit_f(double v, int w, int d);
// The real forms print NaN, Infinity, -Infinity right-aligned when they fit,
// else Inf or -Inf, else asterisks.
//
// Exponent forms: e <= 0 (the default) gives E+dd, or +ddd when the exponent
// exceeds 99 (the E is dropped); e > 0 (Ee) gives E and a sign followed by
// exactly e digits. An exponent that does not fit makes the field asterisks.
//
// 1PEw.d[Ee]: one digit before the point, as in 3.550E+08 or -1.250E+04.
std::string edit_e(double v, int w, int d, int e = 0);
// Ew.d[Ee]: a zero before the point, as in 0.1000E-35 (the zero is left out
// when the field is one character too narrow for it).
std::string edit_e0(double v, int w, int d, int e = 0);
// Fw.d for a column of a table: the fixed form when it leaves a blank in
// front of the number, else the exponent form of the same width (1PEw.d'
// with d' = w - 8), so that a large value does not run into the column
// before it.
std::string edit_fe(double v, int w, int d);
// A (w < 0: the text as it is) or Aw (right-justified when w exceeds the
// length of the text, its first w characters otherwise).
std::string edit_a(std::string_view s, int w = -1);
// n blanks.
std::string edit_x(int n);

// One printed line built item by item, with a current column like a
// formatted write. Items are written from the current column on,
// overwriting what is there; t(n) moves to column n (1-based).
class Edit {
 public:
  Edit() = default;
  explicit Edit(std::string_view start) : line_(start), pos_(start.size()) {}
  Edit& i(std::int64_t v, int w, int m = -1) { return put(edit_i(v, w, m)); }
  Edit& f(double v, int w, int d) { return put(edit_f(v, w, d)); }
  Edit& fe(double v, int w, int d) { return put(edit_fe(v, w, d)); }
  Edit& e(double v, int w, int d, int ex = 0) { return put(edit_e(v, w, d, ex)); }
  Edit& e0(double v, int w, int d, int ex = 0) { return put(edit_e0(v, w, d, ex)); }
  Edit& a(std::string_view s, int w = -1) { return put(edit_a(s, w)); }
  // nX and Tn move the current column (n to the right, to column n) and
  // blank-fill the line up to it; neither erases what is already there.
  Edit& x(int n);
  Edit& t(int col);
  const std::string& str() const { return line_; }
  operator std::string_view() const { return line_; }

 private:
  Edit& put(std::string_view s);
  std::string line_;
  std::size_t pos_ = 0;
};

}  // namespace zanto
