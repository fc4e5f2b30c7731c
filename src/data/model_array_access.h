// Named arrays and parameters of the main work array as the model input
// processing reaches them: every array is found afresh by name at each use
// (bookings and releases move arrays), a failed lookup is remembered, and
// the parameters are those of the store MSTRU.
#pragma once

#include <cstdint>
#include <string_view>

namespace zanto {

class ModelArrays {
 public:
  ModelArrays(std::int32_t* iwa, double* rwa, int lpu) : iwa_(iwa), rwa_(rwa), lpu_(lpu) {}

  // The start of an integer (I) or real (R) array; nullptr, and ok() false
  // from then on, when the name is not booked.
  std::int32_t* I(std::string_view name);
  double* R(std::string_view name);
  bool ok() const { return ok_; }
  void clear_failure() { ok_ = true; }

  // The parameter store MSTRU, its integer and real parameters.
  std::int32_t* mstru();
  int get(std::string_view name);
  void put(std::string_view name, int value);
  double getr(std::string_view name);
  void putr(std::string_view name, double value);

  // Books an array (false on failure, reported by the register); releases
  // one with "CLEAN" or "NOCLEAN" (false on failure).
  bool book(std::string_view name, int len, std::string_view cls, std::string_view type);
  bool release(std::string_view name, std::string_view option);
  // Length in items, 0 when not booked.
  int size(std::string_view name);
  // True while the array is booked with storage.
  bool booked(std::string_view name);

  std::int32_t* iwa() const { return iwa_; }
  double* rwa() const { return rwa_; }
  int lpu() const { return lpu_; }

 private:
  std::int32_t* iwa_;
  double* rwa_;
  int lpu_;
  bool ok_ = true;
};

}  // namespace zanto
