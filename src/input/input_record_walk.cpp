// The record walk over the input-record store.
#include "input/input_record_walk.h"

#include <cmath>
#include <cstdint>

#include "base/process_records.h"
#include "base/views.h"

namespace zanto {

namespace {

// A real holding a whole number within the 32-bit range, rounded to the
// nearest integer; false for anything else.
bool whole(double x, std::int32_t& out) {
  if (!(std::fabs(x) < 2147483647.5)) return false;
  out = nint(x);
  return true;
}

}  // namespace

void GTNREC(int slot, const std::int32_t* ifirst, const std::int32_t* ilast, const double* rwa,
            int& ipos) {
  if (slot < 1 || slot > kIdentifierTableSize || ipos < 0) {
    ipos = 0;
    return;
  }
  if (ipos == 0) {
    ipos = ifirst[slot - 1];
    return;
  }
  // Only the slot and count words of the records on the way are read; the
  // walk never passes the slot's last record.
  const std::int64_t last = ilast[slot - 1];
  std::int64_t p = ipos;
  while (p < last) {
    std::int32_t n = 0;
    if (!whole(rwa[p], n) || n < 0) break;
    p += n + 2;
    if (p > last) break;
    std::int32_t s = 0;
    if (whole(rwa[p - 1], s) && s == slot) {
      ipos = static_cast<int>(p);
      return;
    }
  }
  ipos = 0;
}

}  // namespace zanto
