// Test support: a small work array with a named-array register of implicit
// numbering (any name can be booked) and a parameter store "MSTRU" that
// adds unknown names and reads names never put as 0; arrays booked and
// filled from vectors, read back by name.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "data/work_array_store.h"
#include "support/booked_arrays.h"

namespace zanto {

class NamedWorkArray {
 public:
  explicit NamedWorkArray(int words = 200000, int lpu = 0) : lpu_(lpu) {
    mem_.assign(static_cast<std::size_t>(words / 2), 0.0);
    std::int32_t err = 0;
    DMSOPN_32(iw(), words, -203, 0, lpu, err);
    ARINIT(iw(), std::span<const std::string_view>{}, 8, 200, 1, lpu, err);
    std::int32_t pos = 0;
    ARBOOK(iw(), "MSTRU", pos, 2010, "CTRL", "IN", lpu, err);
    EXPECT_EQ(err, 0);
    int ierr = 0;
    STROPN(iw() + (pos - 1), 2010, 1, 1, lpu, ierr);
    EXPECT_EQ(ierr, 0);
  }

  std::int32_t* iw() { return reinterpret_cast<std::int32_t*>(mem_.data()); }
  double* rw() { return mem_.data(); }
  std::int32_t* mstru() { return ints("MSTRU"); }

  template <class T>
  void book(std::string_view name, const std::vector<T>& values) {
    book_filled(iw(), rw(), name, values, lpu_);
  }
  std::int32_t* ints(std::string_view name) {
    std::int32_t err = 0;
    return int_array_at(iw(), name, 0, err);
  }
  double* reals(std::string_view name) {
    std::int32_t err = 0;
    return real_array_at(iw(), rw(), name, 0, err);
  }
  std::vector<double> reals(std::string_view name, int n) { return booked_reals(iw(), rw(), name, n); }
  std::vector<std::int32_t> ints(std::string_view name, int n) { return booked_ints(iw(), name, n); }

  void put(std::string_view name, int v) {
    int e = 0;
    PTSTRU(mstru(), name, v, lpu_, e);
    EXPECT_EQ(e, 0) << name;
  }
  void put_real(std::string_view name, double v) {
    int e = 0;
    PTTSTR(mstru(), name, v, lpu_, e);
    EXPECT_EQ(e, 0) << name;
  }
  int get(std::string_view name) {
    int e = 0;
    return GTSTRU(mstru(), name, lpu_, e);
  }
  double get_real(std::string_view name) {
    int e = 0;
    return GTTSTR(mstru(), name, lpu_, e);
  }

 private:
  std::vector<double> mem_;
  int lpu_;
};

}  // namespace zanto
