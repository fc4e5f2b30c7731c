// Named arrays and parameters of the main work array (see
// model_array_access.h).
#include "data/model_array_access.h"

#include "data/array_start_index.h"
#include "data/named_array_copy.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"

namespace zanto {

std::int32_t* ModelArrays::I(std::string_view name) {
  std::int32_t e = 0;
  std::int32_t* p = int_array_at(iwa_, name, -1, e);
  // The flag is only lowered here, so a caller can make several lookups and test ok() once at the
  // end.
  if (p == nullptr || e != 0) ok_ = false;
  return p;
}

double* ModelArrays::R(std::string_view name) {
  std::int32_t e = 0;
  double* p = real_array_at(iwa_, rwa_, name, -1, e);
  if (p == nullptr || e != 0) ok_ = false;
  return p;
}

std::int32_t* ModelArrays::mstru() {
  std::int32_t e = 0;
  const std::int32_t pos = ARGTIP(iwa_, "MSTRU", -1, e);
  // ARGTIP yields 0 on a miss, silently for unit -1; the start index from arpnts() then serves
  // instead.
  return pos > 0 ? iwa_ + (pos - 1) : iwa_ + (arpnts().MSTRU - 1);
}

int ModelArrays::get(std::string_view name) {
  int e = 0;
  // The error count e is dropped, so a failed parameter lookup leaves ok() unchanged.
  return GTSTRU(mstru(), name, lpu_, e);
}

void ModelArrays::put(std::string_view name, int value) {
  int e = 0;
  PTSTRU(mstru(), name, value, lpu_, e);
}

double ModelArrays::getr(std::string_view name) {
  int e = 0;
  return GTTSTR(mstru(), name, lpu_, e);
}

void ModelArrays::putr(std::string_view name, double value) {
  int e = 0;
  PTTSTR(mstru(), name, value, lpu_, e);
}

bool ModelArrays::book(std::string_view name, int len, std::string_view cls,
                       std::string_view type) {
  std::int32_t ptr = 0, e = 0;
  // Booking an allocated array again with equal length, class and type succeeds and keeps its
  // contents.
  ARBOOK(iwa_, name, ptr, len, cls, type, lpu_, e);
  return e == 0;
}

bool ModelArrays::release(std::string_view name, std::string_view option) {
  std::int32_t e = 0;
  // Arrays above slide down, so pointers taken earlier from I, R or mstru may no longer fit.
  ARFREE(iwa_, name, option, lpu_, e);
  return e == 0;
}

int ModelArrays::size(std::string_view name) {
  std::int32_t e = 0;
  const int n = ARSIZE(iwa_, name, -1, e);
  return e == 0 ? n : 0;
}

bool ModelArrays::booked(std::string_view name) {
  std::int32_t e = 0;
  // ArStat also gives 3 for an unknown name (width and start both -1); the size test rules that
  // out.
  return ArStat(iwa_, name, -1, e) == 3 && e == 0 && size(name) > 0;
}

}  // namespace zanto
