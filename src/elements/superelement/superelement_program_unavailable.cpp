// Placeholders of the module's stand-alone run: each reports that it is not
// available in this build and fails; outputs are left untouched.
#include "base/error_reporter.h"
#include "elements/superelement/superelement_cutoff.h"
#include "elements/superelement/superelement_program.h"
#include "elements/superelement/superelement_qaf_export.h"
#include "platform/units.h"

namespace zanto {

void KMBPGM(std::int32_t*, double*, int, std::int32_t*, double*, std::string_view, int lpu,
            int& ierr) {
  report_unavailable("KMBPGM", lpu);
  ierr -= 1;
}

void KMBPGM_ReadIn(std::int32_t*, double*, int, int& lpu, int& ierr) {
  lpu = 17;
  report_unavailable("KMBPGM_ReadIn", lpu);
  ierr -= 1;
}

void KMBPGM_Lev1Inp_1(std::int32_t*, double*, int, int& lpu, int& ierr) {
  lpu = 17;
  report_unavailable("KMBPGM_Lev1Inp_1", lpu);
  ierr = -1;
}

void KMBPGM_Lev1Inp_2(std::int32_t*, double*, int lpu, int& ierr) {
  report_unavailable("KMBPGM_Lev1Inp_2", lpu);
  ierr = -1;
}

void KMBPGM_Gl2Loc(std::int32_t*, double*, std::int32_t*, double*, int lpu, int& ierr) {
  report_unavailable("KMBPGM_Gl2Loc", lpu);
  ierr = -1;
}

void kombra_stand_alone_input(std::int32_t*, double*, int, std::int32_t*, double*, int, bool& level1,
                              int& ierr) {
  level1 = false;
  report_unavailable("KMBPGM", kUnitPrint);
  ierr = -1;
}

void kombra_stand_alone_solve(std::int32_t*, double*, int, std::int32_t*, double*, int lpu,
                              int& ierr) {
  report_unavailable("KMBPGM", lpu);
  ierr = -1;
}

void kombra_stand_alone_end(int, int, int) {}

void LIMMOD(int&, int&, int, const double*, std::int32_t*, std::int32_t*, std::int32_t*,
            std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*,
            std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, double*,
            const double*, const std::int32_t*, int, const double*, int lpu, int& ierr) {
  report_unavailable("LIMMOD", lpu);
  ierr -= 1;
}

void SKPCHG(int&, int&, int, const std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*,
            std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*,
            std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, double*, int lpu,
            int& ierr) {
  report_unavailable("SKPCHG", lpu);
  ierr -= 1;
}

void KMB_CutOff(std::int32_t*, double*, int&, int&, int, int, int, const double*, int lpu,
                int& ierr) {
  report_unavailable("LIMMOD", lpu);
  ierr = -1;
}

void MOD_0029(const double*, int, double*, int lpu, int& ierr) {
  report_unavailable("MOD_0029", lpu);
  ierr = -1;
}

void KMB_QafExport(std::int32_t*, double*, int lpu, int& ierr) {
  report_unavailable("QAFWRI", lpu);
  ierr = -1;
}

}  // namespace zanto
