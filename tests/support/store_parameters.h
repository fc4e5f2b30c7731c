// Test support: the named parameters of a store (MSTRU) read and set through
// the program's own GTSTRU, GTTSTR and PTSTRU. A checked call fails the test,
// naming the parameter, when the routine reports an error; an unchecked one
// gives what the routine gives (0 for a parameter never set).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "data/named_parameters.h"

namespace zanto {

inline int param_int(const std::int32_t* store, std::string_view name, int lpu,
                     bool checked = false) {
  int err = 0;
  const int v = GTSTRU(store, name, lpu, err);
  if (checked) {
    EXPECT_EQ(err, 0) << name;
  }
  return v;
}

inline double param_real(const std::int32_t* store, std::string_view name, int lpu,
                         bool checked = false) {
  int err = 0;
  const double v = GTTSTR(store, name, lpu, err);
  if (checked) {
    EXPECT_EQ(err, 0) << name;
  }
  return v;
}

inline void param_put(std::int32_t* store, std::string_view name, int value, int lpu,
                      bool checked = false) {
  int err = 0;
  PTSTRU(store, name, value, lpu, err);
  if (checked) {
    EXPECT_EQ(err, 0) << name;
  }
}

}  // namespace zanto
