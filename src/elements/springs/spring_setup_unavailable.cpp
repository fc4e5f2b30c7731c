// Placeholder of the spring set-up until the curve springs are built: a
// model without spring curves or curve springs needs nothing of it and
// passes; one with them is reported as not available in this build and
// fails.
#include "elements/springs/spring_setup.h"

#include <initializer_list>

#include "base/error_reporter.h"

namespace zanto {

namespace {

bool has_type(int n, const std::int32_t* types, std::initializer_list<int> wanted) {
  for (int k = 0; k < n; ++k)
    for (int w : wanted)
      if (types[k] == w) return true;
  return false;
}

void spring_setup_unavailable(const char* routine, int lpu, int& ierr) {
  report_unavailable(routine, lpu);
  ierr = -1;
}

}  // namespace

void Spring_Check(int nmat, const std::int32_t* matyp, double*, int, const std::int32_t*, int lpu,
                  int& ierr) {
  if (has_type(nmat, matyp, {2, 3})) spring_setup_unavailable("Spring_Check", lpu, ierr);
}

void P_D_Peak(int nmat, const std::int32_t* matyp, double*, int, int lpu, int& ierr) {
  if (has_type(nmat, matyp, {3})) spring_setup_unavailable("P_D_Peak", lpu, ierr);
}

void SPRTY1(int nel, const std::int32_t* meltyp, const std::int32_t*, const std::int32_t*, double*,
            double*, const std::int32_t*, int, const std::int32_t*, int lpu, int& ierr) {
  if (has_type(nel, meltyp, {48, 49, 491})) spring_setup_unavailable("SPRTY1", lpu, ierr);
}

void Spr491_Ini(int nel, double*, const std::int32_t*, const std::int32_t*, const std::int32_t*,
                const double*, const std::int32_t* meltyp, const std::int32_t*, int, int lpu,
                int& ierr) {
  if (has_type(nel, meltyp, {491})) spring_setup_unavailable("Spr491_Ini", lpu, ierr);
}

}  // namespace zanto
