// The load cases of the model on the results file (see load_case_store.h).
#include "results/load_case_store.h"

#include <string_view>

#include "data/named_array_register.h"
#include "data/raf/results_file.h"

namespace zanto {

namespace {

constexpr int kLoadCaseFirstArray = 21;
constexpr std::string_view kLoadCaseArrays[] = {"CLOADI", "DLOADI", "GLOADI", "TEMPI", "PRESSI"};

// The array's start and length; false when it is not booked. An empty
// array has a length of 0 and needs no start.
bool load_case_store_array(std::int32_t* iwa, double* rwa, std::string_view name, int lpu,
                           double*& data, std::int32_t& len) {
  std::int32_t e = 0;
  len = ARSIZE(iwa, name, lpu, e);
  if (e != 0) return false;
  data = len > 0 ? real_array_at(iwa, rwa, name, lpu, e) : nullptr;
  return e == 0 && (len == 0 || data != nullptr);
}

// Writes (put) or reads every load-case array under its array number.
bool load_case_store_transfer(std::int32_t* iwa, double* rwa, int lunraf, int lpu, bool put) {
  int iarr = kLoadCaseFirstArray;
  for (std::string_view name : kLoadCaseArrays) {
    double* data = nullptr;
    std::int32_t len = 0, e = 0;
    if (!load_case_store_array(iwa, rwa, name, lpu, data, len)) return false;
    if (len > 0 && put) RAFPDP(data, len, iarr, lunraf, e);
    if (len > 0 && !put) RAFGDP(data, len, iarr, lunraf, e);
    if (e != 0) return false;
    ++iarr;
  }
  return true;
}

}  // namespace

bool store_load_cases(std::int32_t* iwa, double* rwa, int lunraf, int lpu) {
  return load_case_store_transfer(iwa, rwa, lunraf, lpu, true);
}

bool recall_load_cases(std::int32_t* iwa, double* rwa, int lunraf, int lpu) {
  return load_case_store_transfer(iwa, rwa, lunraf, lpu, false);
}

}  // namespace zanto
