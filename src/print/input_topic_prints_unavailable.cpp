// Placeholders of the topic prints of the input print until those prints
// are built. A print whose topic the model does not use prints nothing and
// succeeds; otherwise it reports that it is not available in this build and
// fails. The prints that the input print calls only when the model has
// their data always fail.
#include "print/input_topic_prints.h"

#include <string_view>

#include "base/error_reporter.h"
#include "base/process_records.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"

namespace zanto {

namespace {

void unavailable(std::string_view routine, int lpu, int& ierr) {
  report_unavailable(routine, lpu);
  ierr = -1;
}

// True when the named real array exists and holds a value other than 0.
bool has_reals(std::int32_t* iwa, double* rwa, std::string_view name) {
  std::int32_t st = 0;
  if (ArStat(iwa, name, 0, st) != 3) return false;
  st = 0;
  const std::int32_t n = ARSIZE(iwa, name, 0, st);
  const double* a = n > 0 ? real_array_at(iwa, rwa, name, 0, st) : nullptr;
  if (a == nullptr) return false;
  for (std::int32_t k = 0; k < n; ++k)
    if (a[k] != 0.0) return true;
  return false;
}

int parameter(std::int32_t* iwa, std::string_view name) {
  std::int32_t st = 0;
  const std::int32_t* mstru = int_array_at(iwa, "MSTRU", 0, st);
  int err = 0;
  return mstru != nullptr ? GTSTRU(mstru, name, 0, err) : 0;
}

}  // namespace

void Pri_JntOpt(std::int32_t*, double*, int lpu, int& ierr) { unavailable("Pri_JntOpt", lpu, ierr); }
void Pri_JntScale(std::int32_t*, double*, int lpu, int& ierr) {
  unavailable("Pri_JntScale", lpu, ierr);
}
void PRIDSH(std::int32_t*, double*, int lpu, int& ierr) { unavailable("PRIDSH", lpu, ierr); }
void PRIPDI(std::int32_t*, double*, int lpu, int& ierr) { unavailable("PRIPDI", lpu, ierr); }
void Pri_ElmCoeff(std::int32_t*, double*, int lpu, int& ierr) {
  unavailable("Pri_ElmCoeff", lpu, ierr);
}
void Pri_EngCtrl(std::int32_t*, double*, int lpu, int& ierr) {
  unavailable("Pri_EngCtrl", lpu, ierr);
}
void Pri_ElmDamp(std::int32_t*, double*, int lpu, int& ierr) {
  unavailable("Pri_ElmDamp", lpu, ierr);
}
void Pri_Weight(std::int32_t*, double*, int lpu, int& ierr) { unavailable("Pri_Weight", lpu, ierr); }
void Pri_Magnet(std::int32_t*, double*, int lpu, int& ierr) { unavailable("Pri_Magnet", lpu, ierr); }
void Pri_AccField(std::int32_t*, double*, int lpu, int& ierr) {
  unavailable("Pri_AccField", lpu, ierr);
}
void Pri_Occur(std::int32_t*, double*, int lpu, int& ierr) { unavailable("Pri_Occur", lpu, ierr); }

// Spud cans are materials of type 8 or 9.
void Pri_Spudcan(std::int32_t* iwa, double*, int lpu, int& ierr) {
  std::int32_t st = 0;
  const std::int32_t* matyp = int_array_at(iwa, "MATYP", 0, st);
  for (int m = 0; matyp != nullptr && m < sizcom().NMA; ++m)
    if (matyp[m] == 8 || matyp[m] == 9) return unavailable("Pri_Spudcan", lpu, ierr);
}

void Pri_GenMatrix(std::int32_t*, double*, int lpu, int& ierr) {
  if (sizcom().NAMD != 0) unavailable("Pri_GenMatrix", lpu, ierr);
}

void PRIEPR(std::int32_t* iwa, double* rwa, int lpu, int& ierr) {
  if (has_reals(iwa, rwa, "PRESSI")) unavailable("PRIEPR", lpu, ierr);
}

void Pri_WindMill(std::int32_t* iwa, double* rwa, int lpu, int& ierr) {
  std::int32_t st = 0;
  const double* wmill = ARSIZE(iwa, "WMILLDAT", 0, st) > 0
                            ? real_array_at(iwa, rwa, "WMILLDAT", 0, st)
                            : nullptr;
  if ((wmill != nullptr && wmill[0] >= 1.0) || parameter(iwa, "nBlade") > 0)
    unavailable("Pri_WindMill", lpu, ierr);
}

void PRIWDA(std::int32_t* iwa, double* rwa, int lpu, int& ierr) {
  if (has_reals(iwa, rwa, "WALOPR") || has_reals(iwa, rwa, "TWLHYD") ||
      has_reals(iwa, rwa, "ADMA"))
    unavailable("PRIWDA", lpu, ierr);
}

}  // namespace zanto
