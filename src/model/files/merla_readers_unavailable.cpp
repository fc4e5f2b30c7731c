// Placeholder of the MERLA interface-file readers until they are built.
// Every routine of this file reports that it is not available in this build
// and returns a failing status; its outputs are left untouched.
#include "base/error_reporter.h"
#include "model/files/merla_readers.h"

namespace zanto {

void MRLMAT(int, const std::int32_t*, const std::int32_t*, const double*, int, std::int32_t*,
            std::int32_t*, double*, int lpu, int& ierr) {
  report_unavailable("MRLMAT", lpu);
  ierr = -1;
}

void PROGE1(int, const std::int32_t*, const std::int32_t*, const double*, int, std::int32_t*,
            std::int32_t*, double*, int lpu, int& ierr) {
  report_unavailable("PROGE1", lpu);
  ierr = -1;
}

void PROECC(int, const std::int32_t*, const std::int32_t*, const double*, std::int32_t*, double*,
            int lpu, int& ierr) {
  report_unavailable("PROECC", lpu);
  ierr = -1;
}

void PRONOD(const double*, const std::int32_t*, const std::int32_t*, int, std::int32_t*, double*,
            int lpu, int& ierr) {
  report_unavailable("PRONOD", lpu);
  ierr = -1;
}

void PROELM(int, const std::int32_t*, const std::int32_t*, const double*, std::int32_t*,
            std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*,
            std::int32_t*, std::int32_t*, std::int32_t*, int, int lpu, int& ierr) {
  report_unavailable("PROELM", lpu);
  ierr = -1;
}

void MrlMas2Nod(int, const std::int32_t*, const std::int32_t*, const std::int32_t*,
                const std::int32_t*, const std::int32_t*, const double*, int, double*, int lpu,
                int& ierr) {
  report_unavailable("MrlMas2Nod", lpu);
  ierr = -1;
}

void PROBOU(const double*, const std::int32_t*, const std::int32_t*, int, std::int32_t*, int lpu,
            int& ierr) {
  report_unavailable("PROBOU", lpu);
  ierr = -1;
}

void MRLLOA(const double*, const std::int32_t*, const std::int32_t*, int, std::int32_t*,
            const std::int32_t*, const std::int32_t*, int, double*, double*, double*, double*, int,
            int, const std::int32_t*, const std::int32_t*, const double*, double*, int,
            std::int32_t*, const std::int32_t*, const std::int32_t*, const double*, int, int lpu,
            int& ierr) {
  report_unavailable("MRLLOA", lpu);
  ierr = -1;
}

void Pro_TDLOAD(int, const std::int32_t*, std::int32_t*, int, const std::int32_t*, int, int lpu,
                int& ierr) {
  report_unavailable("Pro_TDLOAD", lpu);
  ierr = -1;
}

void PROTRA(const double*, const std::int32_t*, const std::int32_t*, int, std::int32_t*, double*,
            double*, int, std::int32_t*, int lpu, int& ierr) {
  report_unavailable("PROTRA", lpu);
  ierr = -1;
}

}  // namespace zanto
