// Placeholder of the mono-pile model: reports that it is not available in
// this build and fails; the model is left as the lines left it.
#include "base/error_reporter.h"
#include "soil/mono_pile.h"

namespace zanto {

void MOD_0135(PileModel&, int, int lpu, int& ierr) {
  report_unavailable("MOD_0135", lpu);
  ierr = -1;
}

}  // namespace zanto
