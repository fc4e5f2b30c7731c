// Placeholder of the plate-section member meshes until they are built.
#include "base/error_reporter.h"
#include "model/meshes/plate_section_meshes.h"

namespace zanto {

void B_O_X(int, int&, int&, const double*, const double*, const double*, std::int32_t*,
           std::int32_t*, double*, std::int32_t*, double*, double*, double*, int, std::int32_t*,
           int lpu, int& ierr) {
  report_unavailable("B O X", lpu);
  ierr = -1;
}

void IPROF(int, int&, int&, const double*, const double*, const double*,
           std::int32_t*, std::int32_t*, double*, std::int32_t*, double*, double*, double*,
           int, std::int32_t*, int lpu, int& ierr) {
  report_unavailable("IPROF", lpu);
  ierr = -1;
}

void LSECT(int, int&, int&, const double*, const double*, const double*,
           std::int32_t*, std::int32_t*, double*, std::int32_t*, double*, double*, double*,
           int, std::int32_t*, int lpu, int& ierr) {
  report_unavailable("LSECT", lpu);
  ierr = -1;
}

void ARBOPN(int, int&, int&, const double*, const double*, const double*,
            std::int32_t*, std::int32_t*, double*, std::int32_t*, double*, double*, double*,
            int, std::int32_t*, int lpu, int& ierr) {
  report_unavailable("ARBOPN", lpu);
  ierr = -1;
}

}  // namespace zanto
