// Placeholders of model-input routines until their subsystem builds them. A
// model that gives them nothing to do (no springs to ground, no hinge or
// imperfection records) runs; any other is refused as not available.
#include "base/error_reporter.h"
#include "model/model_input_services.h"

namespace zanto {

void ELMX2I(std::int32_t*, const std::int32_t*, std::int32_t*, const std::int32_t*, std::int32_t*,
            const std::int32_t*, const std::int32_t*, int, int, int, int, int, int lpu,
            int& ierr) {
  report_unavailable("ELMX2I", lpu);
  ierr = -1;
}

}  // namespace zanto
