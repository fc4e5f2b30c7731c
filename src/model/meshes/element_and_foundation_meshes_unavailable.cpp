// Placeholders of these surface generators until they are built.
#include "base/error_reporter.h"
#include "model/meshes/element_and_foundation_meshes.h"

namespace zanto {

void Bar_Surf(int, int&, int&, const double*, const double*, const double*,
              std::int32_t*, std::int32_t*, double*, std::int32_t*, double*, double*, double*,
              int, std::int32_t*, int lpu, int& ierr) {
  report_unavailable("Bar_Surf", lpu);
  ierr = -1;
}

void Composite_Surf(int, int&, int&, const double*, const double*, const double*,
                    std::int32_t*, std::int32_t*, double*, std::int32_t*, double*, double*, double*,
                    int, std::int32_t*, int lpu, int& ierr) {
  report_unavailable("Composite_Surf", lpu);
  ierr = -1;
}

void SUPMEM(int, int&, int&, const double*, const double*, const double*,
            std::int32_t*, std::int32_t*, double*, std::int32_t*, double*, double*, double*,
            int, std::int32_t*, int lpu, int& ierr) {
  report_unavailable("SUPMEM", lpu);
  ierr = -1;
}

void SHELL8(int, int&, int&, const double*, const double*, const double*,
            std::int32_t*, std::int32_t*, double*, std::int32_t*, double*, double*, double*,
            int, std::int32_t*, int lpu, int& ierr) {
  report_unavailable("SHELL8", lpu);
  ierr = -1;
}

void SoilDisc(int, int&, int&, const double*, const double*, const double*,
              std::int32_t*, std::int32_t*, double*, std::int32_t*, double*, double*, double*,
              int, std::int32_t*, int lpu, int& ierr) {
  report_unavailable("SoilDisc", lpu);
  ierr = -1;
}

void SpudCan(int, int&, int&, const double*, const double*, const double*,
             std::int32_t*, std::int32_t*, double*, std::int32_t*, double*, double*, double*,
             int, std::int32_t*, int lpu, int& ierr) {
  report_unavailable("SpudCan", lpu);
  ierr = -1;
}

}  // namespace zanto
