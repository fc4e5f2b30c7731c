// Joint connection results of a converged step: only models without joint
// connections are served in this build.
#include "joints/joint_results.h"

#include "base/error_reporter.h"
#include "base/message_store.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"

namespace zanto {

void Jnt_Res00(std::int32_t* iwa, double*, int lpu, int& ierr) {
  int st = 0;
  const std::int32_t* mstru = int_array_at(iwa, "MSTRU", lpu, st);
  const int nconnect = st == 0 ? GTSTRU(mstru, "nConnect", lpu, st) : 0;
  if (st != 0) {
    MSGSTO(lpu, -1, error_in_line("Jnt_Res00"), "Store");
    ierr = -1;
    return;
  }
  if (nconnect < 1) return;
  report_unavailable("Jnt_Res00", lpu);
  ierr = -1;
}

}  // namespace zanto
