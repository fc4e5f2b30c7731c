// Placeholders: every routine reports that it is not available in this
// build and fails; its outputs are left untouched.
#include "base/error_reporter.h"
#include "input/model_input_stages.h"

namespace zanto {

void BuckInfo_Ini(int, int&, int, std::int32_t*, double*, const std::int32_t*, const std::int32_t*,
                  const std::int32_t*, const std::int32_t*, const std::int32_t*, const double*,
                  const double*, int, const std::int32_t*, int lpu, int& ierr) {
  report_unavailable("BuckInfo_Ini", lpu);
  ierr = -1;
}

void FireChk(std::int32_t*, double*, const std::int32_t*, const std::int32_t*, int lpu, int& ierr) {
  report_unavailable("FireChk", lpu);
  ierr = -1;
}

void Pile_Nodes(const std::int32_t*, const std::int32_t*, int, std::int32_t*, int, std::int32_t*,
                std::int32_t*, int, std::int32_t*, int lpu, int& ierr) {
  report_unavailable("Pile_Nodes", lpu);
  ierr = -1;
}

void Pro_ChgModel(std::int32_t*, double*, const std::int32_t*, const std::int32_t*, int lpu,
                  int& ierr) {
  report_unavailable("Pro_ChgModel", lpu);
  ierr = -1;
}

}  // namespace zanto
