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

void MRLFIX(const double*, const std::int32_t*, const std::int32_t*, int nblfix, int,
            const std::int32_t*, const std::int32_t*, std::int32_t*, std::int32_t*,
            std::int32_t*, int lpu, int& ierr) {
  if (nblfix == 0) return;
  report_unavailable("MRLFIX", lpu);
  ierr = -1;
}

void PRODSH(std::int32_t*, double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
            const std::int32_t*, int&, int&, int&, int lpu, int& ierr) {
  if (!has_records(rwa, ifirst, ilast, "DYNIMPCT") && !has_records(rwa, ifirst, ilast, "SURFIMP"))
    return;
  report_unavailable("PRODSH", lpu);
  ierr = -1;
}

void CHKNOD(std::int32_t*, double*, int, int lpu, int& ierr) {
  report_unavailable("CHKNOD", lpu);
  ierr = -1;
}

void CHKELM(std::int32_t*, double*, int, int, int lpu, int& ierr) {
  report_unavailable("CHKELM", lpu);
  ierr = -1;
}

void Pro_WeldLine(const double*, const std::int32_t*, const std::int32_t*, std::int32_t*, double*,
                  int lpu, int& ierr) {
  report_unavailable("Pro_WeldLine", lpu);
  ierr = -1;
}

void MOD_4010(std::int32_t*, double*, int lpu, int& ierr) {
  report_unavailable("MOD_4010", lpu);
  ierr = -1;
}

void MOD_4030(std::int32_t*, double*, int lpu, int& ierr) {
  report_unavailable("MOD_4030", lpu);
  ierr = -1;
}

void Pro_NodeSet(const double*, const std::int32_t*, const std::int32_t*, std::int32_t*, double*,
                 int&, std::int32_t*, int lpu, int& ierr) {
  report_unavailable("Pro_NodeSet", lpu);
  ierr = -1;
}

void Pro_Name_nSet(std::int32_t*, double*, int lpu, int& ierr) {
  report_unavailable("Pro_Name_nSet", lpu);
  ierr = -1;
}

void Pro_ChgBou(const double*, const std::int32_t*, const std::int32_t*, std::int32_t*, double*,
                int lpu, int& ierr) {
  report_unavailable("Pro_ChgBou", lpu);
  ierr = -1;
}

void PROSHE(std::int32_t*, double*, const std::int32_t*, const std::int32_t*, std::int32_t*,
            std::int32_t*, int lpu, int& ierr) {
  report_unavailable("PROSHE", lpu);
  ierr = -1;
}

void TYP15M(int, int, std::int32_t*, const std::int32_t*, const std::int32_t*, std::int32_t*,
            int lpu, int& ierr) {
  report_unavailable("TYP15M", lpu);
  ierr = -1;
}

void QAFIVE(std::int32_t*, double*, const std::int32_t*, const std::int32_t*, std::int32_t*,
            int lpu, int& ierr) {
  report_unavailable("QAFIVE", lpu);
  ierr = -1;
}

void SurfImp_Chk01(std::int32_t*, double*, int lpu, int& ierr) {
  report_unavailable("SurfImp_Chk01", lpu);
  ierr = -1;
}

}  // namespace zanto
