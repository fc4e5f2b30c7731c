// Dispatch of the special-data generation and the record work areas.
#include "loads/waves/special_data_generation.h"

#include <string>
#include <string_view>

#include "base/error_reporter.h"
#include "base/views.h"
#include "data/named_array_register.h"
#include "data/work_array_store.h"
#include "loads/waves/load_type_common.h"
#include "loads/waves/load_type_sizes.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

void say_special_data(int unit, std::string_view text) {
  if (unit > 0) unit_write_line(unit, text);
}

}  // namespace

void LOAINI(double* w, const std::int32_t* ctx, const std::int32_t* icfile, int lpu, int& ierr) {
  int size = 0;
  int st = 0;
  std::int32_t type = 0;
  if (!load_type_whole(w[0], type)) type = -999999999;
  const std::int32_t* c = ctx;
  switch (type) {
    case 1: LOAI01(w, "INIT", size, c, lpu, st); break;
    case 2: LOAI02(w, "INIT", size, c, lpu, st); break;
    case 3: LOAI03(w, "INIT", size, c, lpu, st); break;
    case 4: LOAI04(w, "INIT", size, c, lpu, st); break;
    case 5: LOAI05(w, "INIT", size, c, lpu, st); break;
    case 6: LOAI06(w, "INIT", size, c, lpu, st); break;
    case 7: LOAI07(w, "INIT", size, c, lpu, st); break;
    case 8: LOAI08(w, "INIT", size, c, icfile, lpu, st); break;
    case 9: LOAI09(w, "INIT", size, c, lpu, st); break;
    case 10: LOAI10(w, "INIT", size, c, lpu, st); break;
    case 11: LOAI11(w, "INIT", size, c, icfile, lpu, st); break;
    case 12: LOAI12(w, "INIT", size, c, icfile, lpu, st); break;
    default:
      say_special_data(lpu, error_in_line("LOAINI"));
      say_special_data(lpu, Edit("Illegal Load Type      : ").i(type, 10).str());
      ierr -= 1;
      return;
  }
  if (st != 0) {
    say_special_data(lpu, error_in_line("LOAINI"));
    ierr = -1;
  }
}

void AROPEN(std::int32_t* area, int nwords, std::string_view regname, int nch, int maxarr, int impl,
            int lpu, int& ierr) {
  std::int32_t e = 0;
  DMSOPN_32(area, nwords, -33, 0, lpu, e);
  if (e == 0) {
    const std::string name(regname.substr(0, static_cast<std::size_t>(nch > 0 ? nch : 0)));
    const std::string_view names[] = {name};
    ARINIT(area, std::span<const std::string_view>(names, impl == 1 ? 0 : 1), nch, maxarr, impl,
           lpu, e);
  }
  if (e != 0) {
    say_special_data(lpu, error_in_line("AROPEN"));
    ierr = -1;
  }
}

}  // namespace zanto
