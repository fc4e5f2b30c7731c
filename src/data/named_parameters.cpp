#include "data/named_parameters.h"

#include <cmath>
#include <cstring>
#include <span>
#include <string_view>

#include "base/error_reporter.h"
#include "data/identifier_table.h"
#include "data/named_array_register.h"
#include "data/work_array_store.h"
#include "platform/edit.h"
#include "platform/fixed_text.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Identifiers set up by the opening routines; their words are the store's
// own header (type and capacity).
constexpr int kTypeWord = 1;      // ISTTYP: -1 for a named store
constexpr int kCapacityWord = 2;  // MXSTRU: M, the number of value words
// Identifier-table header words (1-based within the table).
constexpr int kTableCount = 3;
constexpr int kTableAutoAdd = 5;

constexpr double kRealLimit = 1.0e38;

bool is_named(const std::int32_t* store) { return store[kTypeWord - 1] < 0; }

// Changes whenever a put changes a value word, and at every opening, of any
// parameter store of the process.
std::uint64_t parameters_written = 1;

void put_word(std::int32_t* store, int k, std::int32_t value) {
  if (store[k - 1] != value) ++parameters_written;
  store[k - 1] = value;
}

// The identifier table behind the values: words M+1 onward.
const std::int32_t* table_of(const std::int32_t* store) { return store + store[kCapacityWord - 1]; }
std::int32_t* table_of(std::int32_t* store) { return store + store[kCapacityWord - 1]; }

bool auto_adds(const std::int32_t* store) { return table_of(store)[kTableAutoAdd - 1] != 0; }

void error_heading(int unit, std::string_view routine) {
  write_error_in(unit, routine, {.indent = 2, .empty_line_before = true});
}

// The four-line refusal of a parameter name, followed by three empty lines.
void refusal(int unit, std::string_view routine, std::string_view reason, std::string_view name) {
  error_heading(unit, routine);
  unit_write_line(unit, Edit("      ").a(reason).a(name).str());
  unit_write_line(unit, Edit("      LEAVING ").a(routine).str());
  for (int i = 0; i < 3; ++i) unit_write_line(unit, "");
}

void not_found(int unit, std::string_view routine, std::string_view name, int& ierr) {
  refusal(unit, routine, "PARAMETER NOT FOUND:", name);
  ierr -= 1;
}

// The number of a name in the store: its identifier number in a named store
// (width 8 or 32), its STRNAM slot in a fixed-slot store; 0 when absent.
int lookup(const std::int32_t* store, std::string_view name, int width) {
  if (!is_named(store)) return STRPOS(name);
  return width == 8 ? IDXIST(table_of(store), name) : IDXIST_32(table_of(store), name);
}

// The word number under which a put stores its value: the name's number, or
// a new identifier when the store adds unknown names. 0 after a refusal,
// which has been reported and counted.
int word_for_put(std::int32_t* store, std::string_view name, int width, std::string_view routine, int unit,
                 int& ierr) {
  int k = lookup(store, name, width);
  if (k <= 0 && is_named(store) && auto_adds(store)) {
    const std::string field = pad_to(name, static_cast<std::size_t>(width));
    if (LENTRM(field) > 0) {
      if (width == 8)
        IDADD(table_of(store), field, k);
      else
        IDADD_32(table_of(store), field, k);
    }
  }
  if (k <= 0) {
    not_found(unit, routine, name, ierr);
    return 0;
  }
  // The type and capacity words locate the identifier table: overwriting
  // them would send every later access outside the store.
  if (is_named(store) && k <= kCapacityWord) {
    refusal(unit, routine, "PARAMETER IS READ-ONLY:", name);
    ierr -= 1;
    return 0;
  }
  return k;
}

// The word of a get: 0 when the name is absent (reported only by a named
// store that does not add unknown names).
int word_for_get(const std::int32_t* store, std::string_view name, std::string_view routine, int unit,
                 int& ierr) {
  const int k = lookup(store, name, 8);
  if (k <= 0 && is_named(store) && !auto_adds(store)) not_found(unit, routine, name, ierr);
  return k;
}

// Formats store(1..n) with m value words and an identifier table of
// `width`-character names behind them.
void open_store(std::int32_t* store, int n, int m, int fold, int add, int unit, int width,
                std::string_view routine, int& ierr) {
  if (m <= 1) {
    error_heading(unit, routine);
    ierr -= 1;
    return;
  }
  std::memset(store, 0, static_cast<std::size_t>(n) * sizeof(std::int32_t));
  ++parameters_written;
  store[kTypeWord - 1] = -1;
  store[kCapacityWord - 1] = m;
  std::int32_t* table = store + m;
  table[0] = m;
  table[1] = unit;
  table[2] = 0;
  table[3] = fold;
  table[4] = add;
  int number = 0;
  const auto add_name = [&](std::string_view name) {
    const std::string field = pad_to(name, static_cast<std::size_t>(width));
    if (width == 8)
      IDADD(table, field, number);
    else
      IDADD_32(table, field, number);
  };
  add_name("ISTTYP");
  add_name("MXSTRU");
  if (number != kCapacityWord) {
    error_heading(unit, routine);
    ierr -= 1;
  }
}

}  // namespace

void STROPN(std::int32_t* store, int n, int fold, int add, int unit, int& ierr) {
  open_store(store, n, (n - 10) / 3, fold, add, unit, 8, "STROPN", ierr);
}

void STROPN_32(std::int32_t* store, int n, int fold, int add, int unit, int& ierr) {
  open_store(store, n, (n - 10) / 9, fold, add, unit, 32, "STROPN_32", ierr);
}

bool parameter_store_fits(const std::int32_t* store, std::int64_t n) {
  if (n < 1) return false;
  if (store[kTypeWord - 1] >= 0) return n >= static_cast<std::int64_t>(STRNAM.size());
  if (store[kTypeWord - 1] != -1 || n < kCapacityWord) return false;
  const std::int64_t m = store[kCapacityWord - 1];
  if (m < kCapacityWord || m + 5 > n) return false;
  const std::int32_t* table = store + m;
  const std::int64_t capacity = table[0], count = table[kTableCount - 1];
  return capacity == m && m + 5 + 2 * capacity <= n && count >= kCapacityWord && count <= capacity;
}

void PTSTRU(std::int32_t* store, std::string_view name, int value, int unit, int& ierr) {
  const int k = word_for_put(store, name, 8, "PTSTRU", unit, ierr);
  if (k > 0) put_word(store, k, value);
}

int GTSTRU(const std::int32_t* store, std::string_view name, int unit, int& ierr) {
  const int k = word_for_get(store, name, "GTSTRU", unit, ierr);
  return k > 0 ? store[k - 1] : 0;
}

void PTTSTR(std::int32_t* store, std::string_view name, double value, int unit, int& ierr) {
  const int k = word_for_put(store, name, 8, "PTTSTR", unit, ierr);
  if (k <= 0) return;
  if (value > kRealLimit) value = kRealLimit;
  if (value < -kRealLimit) value = -kRealLimit;
  const float single = static_cast<float>(value);
  std::int32_t bits = 0;
  std::memcpy(&bits, &single, sizeof single);
  put_word(store, k, bits);
}

double GTTSTR(const std::int32_t* store, std::string_view name, int unit, int& ierr) {
  const int k = word_for_get(store, name, "GTTSTR", unit, ierr);
  if (k <= 0) return 0.0;
  float single = 0.0f;
  std::memcpy(&single, &store[k - 1], sizeof single);
  double x = single;
  RNDSIG(x);
  return x;
}

void PTSTRU_32(std::int32_t* store, std::string_view name, int value, int unit, int& ierr) {
  if (!is_named(store)) {
    not_found(unit, "PTSTRU_32", name, ierr);
    return;
  }
  const int k = word_for_put(store, name, 32, "PTSTRU_32", unit, ierr);
  if (k > 0) put_word(store, k, value);
}

std::string Id2Nam_32(int value, const std::int32_t* store, int unit, int& ierr) {
  if (!is_named(store)) {
    error_heading(unit, "Id2Nam_32");
    ierr -= 1;
    return std::string(32, ' ');
  }
  const std::int32_t* table = table_of(store);
  const int count = table[kTableCount - 1];
  for (int k = kCapacityWord + 1; k <= count; ++k)
    if (store[k - 1] == value) return IDGTCH_32(table, k);
  return std::string(32, ' ');
}

void RNDSIG(double& x) {
  const double a = std::fabs(x);
  if (a <= 1.0e-30) {
    x = 0.0;
    return;
  }
  const double s = x < 0.0 ? -1.0 : 1.0;
  const int e = static_cast<int>(std::lround(std::log10(a)));
  const double m = static_cast<double>(std::llround(a * std::pow(10.0, -e) * 1000000.0));
  // Scaled back left to right: the mantissa is multiplied by the power of
  // ten before the division, so that values such as 123456800 and
  // 0.01234568 come out as the nearest doubles and not one unit off.
  x = s * std::pow(10.0, e) * m / 1000000.0;
}

void INIXWL(std::int32_t* xwl, double* /*rxwl*/, int n, int unit, int& ierr) {
  // Each step stops the set-up when it changed the status (the register may
  // set it rather than lower it).
  const int start = ierr;
  DMSOPN_32(xwl, 2 * n, -103, 0, unit, ierr);
  if (ierr != start) return;
  ARINIT(xwl, std::span<const std::string_view>{}, 8, 100, 1, unit, ierr);
  if (ierr != start) return;
  std::int32_t pos = 0;
  ARBOOK(xwl, "MSTRU", pos, 310, "STRU", "IN", unit, ierr);
  if (ierr != start) return;
  STROPN(xwl + (pos - 1), 310, 1, 1, unit, ierr);
}

void CH2INT(const std::string* texts, std::int32_t* iarr, int lw, int n, int unit, int& ierr) {
  if (lw > 0 && n > 0) std::memset(iarr, 0, static_cast<std::size_t>(lw) * static_cast<std::size_t>(n) * 4);
  for (int i = 1; i <= n; ++i) {
    const std::string& text = texts[i - 1];
    const int length = LENTRM(text);
    if (length > lw) {
      const auto length_line = [&](std::string_view label, int v) {
        unit_write_line(unit, Edit("   ").a(label).t(47).a(":").x(1).i(v, 10).str());
      };
      unit_write_line(unit, "");
      unit_write_line(unit, "");
      unit_write_line(unit, "   Error in routine *CH2INT*");
      unit_write_line(unit, "");
      unit_write_line(unit, "");
      unit_write_line(unit, "   Character string longer than integer  array");
      length_line("Length of string :", length);
      length_line("Length of array  :", lw);
      ierr -= 1;
      return;
    }
    std::int32_t* column = iarr + static_cast<std::ptrdiff_t>(i - 1) * lw;
    for (int j = 1; j <= length; ++j) column[j - 1] = static_cast<unsigned char>(text[j - 1]);
  }
}

int NUMIDS() { return 570; }

std::uint64_t parameter_generation() { return parameters_written; }

}  // namespace zanto
