// Placeholder of the inner piles: reports that they are not available in
// this build and fails; the model is left untouched.
#include "base/error_reporter.h"
#include "soil/inner_piles.h"

namespace zanto {

void MOD_0118(PileModel&, int, const int*, int&, int lpu, int& ierr) {
  report_unavailable("MOD_0118", lpu);
  ierr = -1;
}

}  // namespace zanto
