// The memory check of the input stage (see memory_check.h).
#include "data/memory_check.h"

#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "data/work_array_store.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

std::int32_t MEMCHK(std::int32_t* iwa, std::int32_t lpu) {
  std::int32_t err = 0;
  const std::int32_t pos = ARGTIP(iwa, "MSTRU", lpu, err);
  if (err != 0 || pos <= 0) return 0;
  const std::int64_t frac = GTSTRU(iwa + (pos - 1), "iIWFrac", lpu, err);
  if (err != 0) return 0;
  const std::int64_t p = frac == 0 || frac > 100 ? 90 : frac;

  // The read-in store begins at real word s, which covers the integer words
  // 2s - 1 and 2s; the named arrays may reach up to word 2s - 2.
  const std::int64_t size = DMSINF(iwa, 5);
  const std::int64_t peak = DMSINF(iwa, 6);
  const std::int64_t s = ((size / 2) / 100) * p;
  if (peak <= 2 * s - 2) return 0;

  const std::int64_t total = size / 1000000;
  const std::int64_t used = peak / 1000000;
  const std::int64_t available = p * total / 100;
  unit_write_line(lpu, "");
  unit_write_line(lpu, "");
  unit_write_line(lpu, "** More than " + edit_i(p, 2) + "% of available memory is used **");
  unit_write_line(lpu, "** before input processing is completed !    **");
  unit_write_line(lpu, "");
  unit_write_line(lpu, "   Used data space                 : " + edit_i(used, 10) + " mill ");
  unit_write_line(lpu, "   Available space (during read-in): " + edit_i(available, 10) + " mill ");
  unit_write_line(lpu, "   Total     space (after  read-in): " + edit_i(total, 10) + " mill ");
  return 1;
}

}  // namespace zanto
