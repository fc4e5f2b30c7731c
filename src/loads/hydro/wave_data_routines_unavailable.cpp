// Placeholders of the spectral, grid and data-set wave routines: every one
// reports that it is not available in this build and fails.
#include "loads/hydro/wave_data_routines.h"

#include "base/error_reporter.h"
#include "platform/units.h"

namespace zanto {

namespace {

void wave_data_unavailable(const char* name, int lpu, int& ierr) {
  report_unavailable(name, lpu);
  ierr -= 1;
}

}  // namespace

double SeaL08(double, const double*, const double*, int lpu, int& ierr) {
  wave_data_unavailable("SeaL08", lpu, ierr);
  return 0.0;
}

double SEAL09(double, const double*, const double*, int lpu, int& ierr) {
  wave_data_unavailable("SEAL09", lpu, ierr);
  return 0.0;
}

double SEAL12(double, const double*, const double*, int lpu, int& ierr) {
  wave_data_unavailable("SEAL12", lpu, ierr);
  return 0.0;
}

void Load06c(const std::int32_t*, const double*, double, const double*, double&, int lpu,
             int& ierr) {
  wave_data_unavailable("Load06c", lpu, ierr);
}

void Load07c(const std::int32_t*, const double*, double, const double*, double&, int lpu,
             int& ierr) {
  wave_data_unavailable("Load07c", lpu, ierr);
}

void Load11b(double, const double*, const double*, int&, double*, double*, int lpu, int& ierr) {
  wave_data_unavailable("Load11b", lpu, ierr);
}

void Load11_Kin(double, const double*, const double*, double&, double*, double*, double&,
                int lpu, int& ierr) {
  wave_data_unavailable("Load11_Kin", lpu, ierr);
}

double Seal08_2nd(double, const double*, double, int, int, const double*, const double*,
                  const double*, const double*, int lpu, int& ierr) {
  wave_data_unavailable("Seal08_2nd", lpu, ierr);
  return 0.0;
}

void Loa08b_SumFq(double, const double*, double, int, const double*, int, double, double, double,
                  double*, double*, int lpu, int& ierr) {
  wave_data_unavailable("Loa08b_SumFq", lpu, ierr);
}

void Loa08b_SumFq2(double, const double*, double, int, const double*, int, double, double, double,
                   double*, double*, const double*, int, int, const double*, int lpu, int& ierr) {
  wave_data_unavailable("Loa08b_SumFq2", lpu, ierr);
}

void Loa08_2nd(double, const double*, double, double, double, double, int, int, const double*,
               const double*, const double*, const double*, double*, double*, int lpu,
               int& ierr) {
  wave_data_unavailable("Loa08_2nd", lpu, ierr);
}

void Load09b(double, double*, const double*, int&, int&, int&, int&, int&, int&, int&, int&, int&,
             int&, int&, double&, int, double*, double*, double*, int lpu, int& ierr) {
  wave_data_unavailable("Load09b", lpu, ierr);
}

void Load12b(double, double*, const double*, int&, int&, int&, int&, int&, int&, int&, int&, int&,
             int&, int&, double&, int, double*, double*, double*, int lpu, int& ierr) {
  wave_data_unavailable("Load12b", lpu, ierr);
}

void LOAD07A(const std::int32_t*, const double*, int, double, double*, double*, int lpu,
             int& ierr) {
  wave_data_unavailable("LOAD07A", lpu, ierr);
}

void LOAD06A(const std::int32_t*, const double*, int, const double*, double, double*, double*,
             const double*, double*, const std::int32_t*, const std::int32_t*, int lpu,
             int& ierr) {
  wave_data_unavailable("LOAD06A", lpu, ierr);
}

}  // namespace zanto
