// The record walk over the input-record store.
#include "input/input_record_walk.h"

#include <cmath>
#include <cstdint>

#include "base/process_records.h"
#include "base/views.h"
#include "input/record_cursor.h"

namespace zanto {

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
    if (!RecordCursor::whole(rwa[p], n) || n < 0) break;
    p += n + 2;
    if (p > last) break;
    std::int32_t s = 0;
    if (RecordCursor::whole(rwa[p - 1], s) && s == slot) {
      ipos = static_cast<int>(p);
      return;
    }
  }
  ipos = 0;
}

void FNDRC2(int slot, int number, const std::int32_t* ifirst, const std::int32_t* ilast,
            const double* rwa, int& pos) {
  if (slot < 1) {
    pos = 0;
    return;
  }
  const int first = ifirst[slot - 1];
  int p = pos;
  if (p == 0)
    p = first;
  else
    GTNREC(slot, ifirst, ilast, rwa, p);
  int wraps = 0;
  while (true) {
    if (p == 0) {
      if (++wraps >= 2 || first == 0) break;
      p = first;
    }
    const RecordCursor r = RecordCursor::at(rwa, p);
    if (r.n() >= 2 && r.iv(2) == number) {
      pos = p;
      return;
    }
    GTNREC(slot, ifirst, ilast, rwa, p);
  }
  pos = 0;
}

}  // namespace zanto
