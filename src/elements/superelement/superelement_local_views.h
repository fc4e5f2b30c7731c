// Access to the named arrays and parameters of a super element's local work
// array (or of its exchange area) for the module's routines: every failed
// lookup is remembered, so that a routine looks up what it needs and then
// checks once.
#pragma once

#include <cstdint>
#include <string_view>

#include "data/named_array_register.h"
#include "data/named_parameters.h"

namespace zanto {

class LocalArea {
 public:
  std::int32_t* iw;
  double* rw;
  int lpu;
  std::int32_t st = 0;
  int pst = 0;
  std::int32_t* mstru = nullptr;

  // with_store: the area holds the parameter store MSTRU (the exchange
  // area does not).
  LocalArea(std::int32_t* iwa, double* rwa, int unit, bool with_store = true)
      : iw(iwa), rw(rwa), lpu(unit), has_store(with_store) {
    if (has_store) mstru = int_array_at(iw, "MSTRU", lpu, st);
  }
  // Positions move when arrays are booked: ask again after any booking.
  std::int32_t* i(std::string_view name) {
    std::int32_t* p = int_array_at(iw, name, lpu, st);
    if (p == nullptr) st = st == 0 ? -1 : st;
    return p;
  }
  double* r(std::string_view name) {
    double* p = real_array_at(iw, rw, name, lpu, st);
    if (p == nullptr) st = st == 0 ? -1 : st;
    return p;
  }
  int get(std::string_view name) {
    return mstru == nullptr ? (pst = -1, 0) : GTSTRU(mstru, name, lpu, pst);
  }
  double getr(std::string_view name) {
    return mstru == nullptr ? (pst = -1, 0.0) : GTTSTR(mstru, name, lpu, pst);
  }
  void put(std::string_view name, int value) {
    if (mstru == nullptr) {
      pst = -1;
      return;
    }
    PTSTRU(mstru, name, value, lpu, pst);
  }
  // Books (or re-uses) an array of at least one item.
  void book(std::string_view name, std::int32_t len, std::string_view cls,
            std::string_view type) {
    std::int32_t at = 0;
    ARBOOK(iw, name, at, len < 1 ? 1 : len, cls, type, lpu, st);
    // The store of parameters may have moved.
    if (has_store) mstru = int_array_at(iw, "MSTRU", lpu, st);
  }
  bool ok() const { return st == 0 && pst == 0 && (!has_store || mstru != nullptr); }

 private:
  bool has_store;
};

}  // namespace zanto
