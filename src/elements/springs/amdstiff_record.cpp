// The "AMDSTIFF" record of a stiffness block (see general_matrix_element.h).
#include <string>

#include "elements/springs/general_matrix_element.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

void SUBW02(const double* b, int id, int i, int j, int n, int lpu, int& ierr) {
  // The value count of the record (itself, the material, the two nodes,
  // the code and the n x n terms), the material and the two nodes; the
  // code 1001 n on the second line; then the block, four values a line.
  // Read back as input, the material is the reference number, the nodes
  // are I and J and the code is the block's dimension code.
  const int count = n * n;
  bool ok = unit_write_line(lpu, Edit("AMDSTIFF")
                                     .t(15)
                                     .i(5 + count, 12)
                                     .x(2)
                                     .i(id, 12)
                                     .x(2)
                                     .i(i, 12)
                                     .x(2)
                                     .i(j, 12)
                                     .str()) == 0;
  ok = ok && unit_write_line(lpu, Edit("        ").t(15).i(1001 * n, 12).str()) == 0;
  for (int k = 0; ok && k < count; k += 4) {
    Edit line;
    line.t(15);
    for (int q = k; q < count && q < k + 4; ++q) {
      if (q > k) line.x(2);
      line.e(b[q], 12, 5);
    }
    ok = unit_write_line(lpu, line.str()) == 0;
  }
  if (ok) return;
  unit_write_line(kUnitPrint, " ** ERROR IN ROUTINE  SUBW02 ");
  unit_write_line(kUnitPrint, " ** OCCURED WHEN WRITING TO AMDSTIFF DATA TO FILE ");
  ierr = -1;
}

}  // namespace zanto
