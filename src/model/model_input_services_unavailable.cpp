// Placeholders of model-input routines until their subsystem builds them. A
// model that gives them nothing to do (no springs to ground, no hinge or
// imperfection records) runs; any other is refused as not available.
#include "base/error_reporter.h"
#include "input/keyword_records.h"
#include "model/model_input_services.h"

namespace zanto {

namespace {
bool has_records(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                 const char* key) {
  KeywordRecords rec(keyword_slot(key), ifirst, ilast, rwa);
  return rec.next();
}
}  // namespace

void FIXJNT(int nel, const std::int32_t* meltyp, const std::int32_t*, const std::int32_t*,
            std::int32_t*, int lpu, int& ierr) {
  for (int e = 0; e < nel; ++e)
    if (meltyp[e] == 18 || meltyp[e] == 112) {
      report_unavailable("FIXJNT", lpu);
      ierr = -1;
      return;
    }
}

void QAFFIX(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int, int,
            const std::int32_t*, const std::int32_t*, const std::int32_t*, std::int32_t*, int lpu,
            int& ierr) {
  if (!has_records(rwa, ifirst, ilast, "BEAMHING")) return;
  report_unavailable("QAFFIX", lpu);
  ierr = -1;
}

void QAFIMP(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int,
            std::int32_t*, std::int32_t*, double*, const std::int32_t*, std::int32_t*, int,
            int lpu, int& ierr) {
  if (!has_records(rwa, ifirst, ilast, "GIMPER") && !has_records(rwa, ifirst, ilast, "GELIMP"))
    return;
  report_unavailable("QAFIMP", lpu);
  ierr = -1;
}

void ELMX2I(std::int32_t*, const std::int32_t*, std::int32_t*, const std::int32_t*, std::int32_t*,
            const std::int32_t*, const std::int32_t*, int, int, int, int, int, int lpu,
            int& ierr) {
  report_unavailable("ELMX2I", lpu);
  ierr = -1;
}

}  // namespace zanto
