#include "input/model_option_input.h"

#include <string_view>

#include "base/error_reporter.h"
#include "base/message_store.h"
#include "base/views.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "input/record_processing.h"

namespace zanto {

namespace {

void unavailable(std::string_view routine, int lpu, int& ierr) {
  report_unavailable(routine, lpu);
  ierr = -1;
}

}  // namespace

void Pro_ChgProp(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int,
                 const std::int32_t*, std::int32_t*, const std::int32_t*, int, std::int32_t*,
                 const std::int32_t*, int, int, const std::int32_t*, const std::int32_t*,
                 const std::int32_t*, const std::int32_t*, int lpu, int& ierr) {
  if (any_records({"CHG_MAT", "CHG_GEO"}, ifirst, ilast, rwa)) {
    unavailable("Pro_ChgProp", lpu, ierr);
  }
}

void Pro_NonStru(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nel,
                 const std::int32_t*, std::int32_t* melpas, const std::int32_t*,
                 const std::int32_t*, int, const std::int32_t*, const std::int32_t*, int, int,
                 const std::int32_t*, const std::int32_t*, const std::int32_t*, const std::int32_t*,
                 int& iskppslo, int& ivizpass, int& npass, int lpu, int& ierr) {
  ivizpass = 0;
  iskppslo = 0;
  for (InputRecord r : records_of(keyword_slot("NONSTRU"), ifirst, ilast, rwa)) {
    const int type = r.iv(1);
    if (type == -1 || type == 0) continue;
    if (type == 4) {
      ivizpass = 1;
    } else if (type == 10) {
      iskppslo = 1;
    } else {
      return unavailable("Pro_NonStru", lpu, ierr);
    }
  }
  if (any_records({"STRUCTEL"}, ifirst, ilast, rwa)) return unavailable("Pro_NonStru", lpu, ierr);
  npass = 0;
  for (int e = 1; e <= nel; ++e) {
    if (v1(melpas)(e) == 1) ++npass;
  }
}

void Pro_Grout(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int,
               const std::int32_t*, std::int32_t*, const std::int32_t*, const std::int32_t*, int,
               const std::int32_t*, const std::int32_t*, int, int, const std::int32_t*,
               const std::int32_t*, const std::int32_t*, const std::int32_t*, int lpu, int& ierr) {
  if (any_records({"GROUTED"}, ifirst, ilast, rwa)) unavailable("Pro_Grout", lpu, ierr);
}

}  // namespace zanto
