#include "input/small_utilities.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "base/views.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

// ---------------------------------------------------------------- messages

namespace {

void error_heading_small_utilities(std::string_view routine, std::string_view text, int lpu) {
  std::string name(routine.substr(0, 6));
  name.resize(6, ' ');
  unit_write_line(lpu, " *ERROR* in routine " + name);
  unit_write_line(lpu, " " + std::string(text));
}

}  // namespace

void ERRVAL(std::string_view routine, std::string_view text, int value, int lpu) {
  error_heading_small_utilities(routine, text, lpu);
  unit_write_line(lpu, Edit(" Illegal value     =").i(value, 10));
}

void ERRVLR(std::string_view routine, std::string_view text, double value, int lpu) {
  error_heading_small_utilities(routine, text, lpu);
  unit_write_line(lpu, Edit(" Illegel value     =").e(value, 15, 5));
}

// ---------------------------------------------------------------- digit codes

void IDIGIT(std::int32_t* digits, int& value, int mode, int& nd) {
  if (nd <= 0) nd = 6;
  if (nd > 10) nd = 10;
  auto d = v1(digits);
  if (mode == 1) {
    // Accumulated wide: ten digits need not fit the integer they end in.
    std::int64_t sum = 0;
    for (int k = 1; k <= nd; ++k) sum = sum * 10 + d(k);
    value = static_cast<int>(static_cast<std::int32_t>(sum));
  } else if (mode == 2) {
    std::int64_t r = value;
    std::int64_t c = 1;
    for (int k = 1; k < nd; ++k) c *= 10;
    for (int k = 1; k <= nd; ++k, c /= 10) {
      if (r < c) {
        d(k) = 0;
      } else {
        d(k) = static_cast<std::int32_t>(r / c);
        r %= c;
      }
    }
  }
}

void DOFLST(int code, int& count, std::int32_t* list, int /*lpu*/, int& /*ierr*/) {
  std::int32_t digits[6];
  int value = code;
  int nd = 6;
  IDIGIT(digits, value, 2, nd);
  count = 0;
  for (int k = 1; k <= 6; ++k) v1(list)(k) = 0;
  for (int k = 1; k <= 6; ++k) {
    if (digits[k - 1] != 0) v1(list)(++count) = digits[k - 1];
  }
}

void STPHIT(int interval, int& hit, int step, int a, int mode, int force, int b) {
  hit = 0;
  if (interval > 0) {
    hit = step % interval == 0 ? 1 : 0;
  } else if (interval < 0) {
    if (mode == 7 || a == b) {
      hit = 1;
    } else {
      hit = step % -static_cast<std::int64_t>(interval) == 0 ? 1 : 0;
    }
  }
  if (force == 1) hit = 1;
}

void IREPLC(std::int32_t* list, int n, std::int32_t old_value, std::int32_t new_value) {
  for (int i = 0; i < n; ++i)
    if (list[i] == old_value) list[i] = new_value;
}

}  // namespace zanto
