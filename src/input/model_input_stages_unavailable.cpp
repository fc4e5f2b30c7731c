// Placeholders: every routine reports that it is not available in this
// build and fails; its outputs are left untouched.
#include "base/error_reporter.h"
#include "input/model_input_stages.h"

namespace zanto {

void Pro_MembImp(std::int32_t*, double*, const std::int32_t*, const std::int32_t*, int lpu,
                 int& ierr) {
  report_unavailable("Pro_MembImp", lpu);
  ierr = -1;
}

void MembImp00(std::int32_t*, double*, const std::int32_t*, const std::int32_t*, int lpu,
               int& ierr) {
  report_unavailable("MembImp00", lpu);
  ierr = -1;
}

void MKPASS(std::int32_t*, double*, const std::int32_t*, const std::int32_t*, int lpu, int& ierr) {
  report_unavailable("MKPASS", lpu);
  ierr = -1;
}

void Prodl2nl(const double*, const std::int32_t*, const std::int32_t*, int, const std::int32_t*,
              const std::int32_t*, const std::int32_t*, int lpu, std::int32_t*, int&, int& ierr) {
  report_unavailable("Prodl2nl", lpu);
  ierr = -1;
}

void Pass00(std::int32_t*, double*, int lpu, int& ierr) {
  report_unavailable("Pass00", lpu);
  ierr = -1;
}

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

}  // namespace zanto
