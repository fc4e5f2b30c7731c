// Drag-load records of line segments: the drag store and its sub-model.
#include "loads/hydro/drag_load_setup.h"

#include "base/error_reporter.h"
#include "loads/hydro/drag_load_sizes.h"
#include "loads/hydro/drag_segment_model.h"
#include "platform/units.h"

namespace zanto {

void LoaIni_Drag(double* work, const std::int32_t* ctx, int nnp, int nel,
                 const std::int32_t* meltyp, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                 const double* tcoord, const std::int32_t* flags, const double* values, int lpu,
                 int& ierr) {
  ierr = 0;
  int size = 0;
  Loai22(work, "INIT", size, ctx, nullptr, lpu, ierr);
  if (ierr == 0) {
    // v3 of the record is the tie tolerance of the line segments.
    LOA_1236(reinterpret_cast<std::int32_t*>(work), work, nnp, nel, meltyp, mnpc, mpmnpc, tcoord,
             flags, values[0], lpu, ierr);
  }
  if (ierr != 0) {
    if (lpu > 0) unit_write_line(lpu, error_in_line("LoaIni_Drag"));
    if (ierr > 0) ierr = -ierr;
  }
}

}  // namespace zanto
