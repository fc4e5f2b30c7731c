/*
 * Finds one element's segment through its 1-based pointer and copies three words from it, swapping
 * the last two on the way.
 */
#include "loads/accidental/result_triples.h"

#include <cstddef>

#include "platform/units.h"

namespace zanto {

void Res_Triple(int iel, const std::int32_t* mpstra, const double* elstra, int option,
                double* triple, int lpu, int& ierr) {
  ierr = 0;
  constexpr int kFirstWord[5] = {0, 1, 56, 59, 62};
  if (option < 1 || option > 4) {
    unit_write_line(lpu, "*** ERROR IN Res_Triple ***");
    ierr = -1;
    return;
  }
  triple[0] = triple[1] = triple[2] = 0.0;
  const std::ptrdiff_t start = mpstra[iel - 1];
  if (mpstra[iel] - start < 64) return;
  // Pointer and word number both count from 1: start 101 with option 2 gives index 155.
  const double* w = elstra + (start - 1) + (kFirstWord[option] - 1);
  triple[0] = w[0];
  triple[1] = w[2];
  triple[2] = w[1];
}

}  // namespace zanto
