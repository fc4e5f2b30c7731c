// Placeholders of the cut-off and the QAF export: each reports that it is not
// available in this build and fails; outputs are left untouched.
#include "base/error_reporter.h"
#include "elements/superelement/superelement_cutoff.h"
#include "elements/superelement/superelement_qaf_export.h"
#include "platform/units.h"

namespace zanto {

// Lets a build link without the cut-off and the QAF export: the definitions carry the signatures
// the callers expect, and none calls another. The cut-off functions share names and signatures
// with those in superelement_cutoff.cpp, so one program can link just one of the two files.
// Failure shows in ierr alone: LIMMOD and SKPCHG lower the caller's value by one, the others set
// it to -1.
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
  // Reported under the name LIMMOD, so the message looks the same whichever of the two was called.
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
