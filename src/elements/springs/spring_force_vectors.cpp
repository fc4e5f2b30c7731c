// Element force vectors of the spring models from their local forces: one
// node takes the six local forces, two nodes take minus them at node 1 and
// them at node 2.
#include <string_view>

#include "base/error_reporter.h"
#include "elements/springs/spring_models.h"
#include "platform/units.h"

namespace zanto {

namespace {

// fe := f (one node) or (-f, f) (two nodes); false for any other count.
bool spread_local_forces(const double* f, int nenod, double* fe) {
  if (nenod == 1) {
    for (int i = 0; i < 6; ++i) fe[i] = f[i];
    return true;
  }
  if (nenod == 2) {
    for (int i = 0; i < 6; ++i) {
      fe[i] = -f[i];
      fe[i + 6] = f[i];
    }
    return true;
  }
  return false;
}

// First history word of the friction spring's current local forces.
constexpr int kFrictionForceWord = 27;

}  // namespace

void Spring1_Aux1(const double* f, int nenod, double* fe, int lpu, int& ierr) {
  if (!spread_local_forces(f, nenod, fe)) {
    write_error_in(lpu, "Spring1_Aux1");
    ierr = -1;
  }
}

void Spring4_Aux1(const double* f, int nenod, double* fe, int lpu, int& ierr) {
  if (!spread_local_forces(f, nenod, fe)) {
    write_error_in(lpu, "Spring4_Aux1");
    ierr = -1;
  }
}

void Spring41b(const double* hist, int nenod, double* fe, int lpu, int& ierr) {
  Spring4_Aux1(hist + (kFrictionForceWord - 1), nenod, fe, lpu, ierr);
}

}  // namespace zanto
