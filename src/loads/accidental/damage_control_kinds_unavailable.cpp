// Placeholder of the damage-control kinds until that subsystem is built.
// Every routine of this file reports that it is not available in this build
// and returns a failing status; its outputs are left untouched. They are
// reached only by models with damage definitions or progressive damage.
#include "loads/accidental/damage_control_kinds.h"

#include "base/error_reporter.h"

namespace zanto {

void DamCtr_Prog(int, std::int32_t*, std::int32_t*, std::int32_t*, double*, int,
                 const std::int32_t*, double*, int&, std::int32_t*, std::int32_t*,
                 const std::int32_t*, double*, int, const std::int32_t*, int lpu, int& ierr) {
  report_unavailable("DamCtr_Prog", lpu);
  ierr = -1;
}

void DamCtr_Level(int, int, double, const DamageTables&, int&, int lpu, int& ierr) {
  report_unavailable("DamCtr_Level", lpu);
  ierr = -1;
}

void DamCtr_02(int, double, const double*, const DamageTables&, int, int lpu, int& ierr) {
  report_unavailable("DamCtr_02", lpu);
  ierr = -1;
}

void DamCtr_01(int, const DamageTables&, const double*, int&, const std::int32_t*, const double*,
               int, const std::int32_t*, const std::int32_t*, int lpu, int& ierr) {
  report_unavailable("DamCtr_01", lpu);
  ierr = -1;
}

void DamCtr_01b(int, const DamageTables&, const double*, int&, const std::int32_t*,
                const double*, int, const std::int32_t*, const std::int32_t*,
                const std::int32_t*, const double*, int lpu, int& ierr) {
  report_unavailable("DamCtr_01b", lpu);
  ierr = -1;
}

void DamCtr_Hist(int, const double*, const DamageTables&, const double*, const std::int32_t*, int,
                 const double*, const std::int32_t*, int, int lpu, int& ierr) {
  report_unavailable("DamCtr_Hist", lpu);
  ierr = -1;
}

void DamCtr_05(int, const std::int32_t*, double*, const DamageTables&, const std::int32_t*,
               const std::int32_t*, const double*, int lpu, int& ierr) {
  report_unavailable("DamCtr_05", lpu);
  ierr = -1;
}

void DamCtr_Curve(int, const double*, int, const DamageTables&, const double*,
                  const std::int32_t*, int, const double*, const std::int32_t*, int,
                  const std::int32_t*, const double*, const double*, int lpu, int& ierr) {
  report_unavailable("DamCtr_Curve", lpu);
  ierr = -1;
}

}  // namespace zanto
