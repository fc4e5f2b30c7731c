// Column sizes of stored time histories.
#include "loads/time_history_size.h"

#include "base/views.h"

namespace zanto {

int THI_Size(const double* column) {
  switch (nint(column[0])) {
    case 1:
      return 2 * nint(column[1]) + 2;
    case 2:
      return 7;
    case 3:
    case 7:
      return 6;
    case 4:
      return 5;
    case 5:
      return 9;
    case 6:
      return nint(column[1]) + 3;
    case 8:
      return 10;
    default:
      return -1;
  }
}

}  // namespace zanto
