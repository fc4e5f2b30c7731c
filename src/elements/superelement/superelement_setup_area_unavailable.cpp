// Placeholders: every routine reports that it is not available in this
// build and fails; its outputs are left untouched.
#include "base/error_reporter.h"
#include "elements/superelement/superelement_mesh.h"
#include "elements/superelement/superelement_setup_area.h"
#include "elements/superelement/superelement_transfer.h"

namespace zanto {

void INIKMB(std::int32_t*, std::span<std::string>, int lpu, int& ierr) {
  report_unavailable("INIKMB", lpu);
  ierr = -1;
}

void KMBMAN(std::int32_t*, double*, std::int32_t*, int lpu, int& ierr) {
  report_unavailable("KMBMAN", lpu);
  ierr = -1;
}

void MKSHLL(std::int32_t*, double*, int lpu, int& ierr) {
  report_unavailable("MKSHLL", lpu);
  ierr = -1;
}

void MKSHL4(std::int32_t*, double*, std::int32_t*, double*, int&, int lpu, int& ierr) {
  report_unavailable("MKSHL4", lpu);
  ierr = -1;
}

}  // namespace zanto
