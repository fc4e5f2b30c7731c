// User fracture lists after pile generation (see pile_fracture_lists.h).
#include "soil/pile_fracture_lists.h"

#include <cstddef>

#include "input/keyword_records.h"
#include "input/record_places.h"
#include "platform/units.h"

namespace zanto {

void PILUFR(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nusfra,
            int nel, double* tusfra, int mxufpr, int nma, const std::int32_t* mexmat,
            const std::int32_t* melmat, int lpu, int& ierr) {
  ierr = 0;
  RecordPlaceOnError place(lpu, ierr);
  KeywordRecords rec(keyword_slot("USERFRAC"), ifirst, ilast, rwa);
  const auto fail = [&](const char* detail, std::int64_t value, bool with_value) {
    unit_write_line(lpu, "*** ERROR IN PROUFR ***");
    unit_write_line(lpu, "   Error during read of \"USERFRAC\" input ");
    unit_write_line(lpu, with_value ? detail_i10(detail, value) : std::string(detail));
    ierr = -1;
  };
  for (int k = 1; k <= nusfra; ++k) {
    if (!rec.next()) {
      unit_write_line(lpu, "*** ERROR IN PROUFR ***");
      unit_write_line(lpu, "   \"USERFRAC\" input missing");
      ierr = -1;
      return;
    }
    place.at(rec.pos());
    const int n = rec.n();
    if (n == 0) return fail("   No parameters specified           ", 0, false);
    if (n - 1 > mxufpr) return fail("   Too many parameters specified         : ", n - 1, true);
    const int kind = rec.ir(1);
    if (kind == 0) return fail("   Illegal Element   ID                  : ", 0, true);
    if (kind != -2) continue;
    const int nmat = n - 3;
    if (nmat > nma) return fail("   Too many parameters specified         : ", nmat, true);
    if (nmat <= 0) return fail("   Too few  parameters specified         : ", 0, true);
    double* col = tusfra + static_cast<std::ptrdiff_t>(k - 1) * mxufpr;
    col[1] = rec.r(2);
    col[2] = rec.r(3);
    int count = 0;
    for (int j = 4; j <= n; ++j) {
      const int id = rec.ir(j);
      int mat = 0;
      for (int q = 1; q <= nma && id >= 1 && mat == 0; ++q) {
        if (mexmat[q - 1] == id) mat = q;
      }
      if (mat == 0) return fail("   Illegal material ID                   : ", id, true);
      for (int e = 1; e <= nel; ++e) {
        if (melmat[e - 1] != mat) continue;
        if (count >= mxufpr - 3) {
          fail("   Number of elements exeeds limit of    : ", mxufpr - 3, true);
          unit_write_line(lpu, "   Spread input over several UserFrac records.    ");
          return;
        }
        col[3 + count++] = e;
        col[0] = -count;
      }
    }
  }
}

}  // namespace zanto
