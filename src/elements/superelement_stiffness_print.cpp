// Super-element output of a substructure run (see
// superelement_stiffness_print.h).
#include "elements/superelement_stiffness_print.h"

#include <cstddef>
#include <vector>

#include "elements/springs/general_matrix_element.h"
#include "numerics/dense_primitives.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

void PRISUP(int isup, int nsup, const std::int32_t* list, const double* k, int ndof, int ndpn,
            int lpu, int& ierr) {
  for (int i = 0; i < 3; ++i) unit_write_line(lpu, "");
  unit_write_line(lpu, "  --------  S U P E R    E L E M E N T    S T I F F N E S S   ---------");
  unit_write_line(lpu, Edit().x(20).a("Super node       External").str());
  unit_write_line(lpu, Edit().x(20).a("sequence no      node  no").str());
  for (int n = 1; n <= nsup; ++n)
    unit_write_line(lpu, Edit().x(16).i(n, 10).x(4).i(list[n - 1], 10).str());
  // The material record: twelve integers, four per line from column 15.
  const int values[12] = {12, isup, 0, nsup, 4, 0, 0, 0, 1, isup, 1, 0};
  for (int line = 0; line < 3; ++line) {
    Edit e(line == 0 ? "AMATRIX" : "");
    e.t(15);
    for (int c = 0; c < 4; ++c) {
      if (c > 0) e.x(2);
      e.i(values[4 * line + c], 12);
    }
    unit_write_line(lpu, e.str());
  }
  std::vector<double> block(static_cast<std::size_t>(ndpn) * static_cast<std::size_t>(ndpn));
  for (int i = 1; i <= nsup; ++i)
    for (int j = i; j <= nsup; ++j) {
      GETSUB(k, block.data(), ndof, ndof, ndpn, ndpn, (i - 1) * ndpn + 1, (j - 1) * ndpn + 1);
      int st = 0;
      SUBW02(block.data(), isup, i, j, ndpn, lpu, st);
      if (st != 0) ierr = -1;
    }
}

}  // namespace zanto
