// Test support for the shell super-element module: a model of one pipe beam
// (element 1, external 101, nodes 7 and 8, 10 length units along global x)
// and the module's input area that KMB010 makes of it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "data/named_array_register.h"
#include "elements/superelement/superelement_module.h"
#include "support/booked_arrays.h"
#include "support/named_work_array.h"
#include "support/store_parameters.h"

namespace zanto {

struct PipeMember {
  static constexpr double kLength = 10.0;
  static constexpr double kDiameter = 1.0;  // outer
  static constexpr double kWall = 0.05;

  NamedWorkArray model{400000};
  std::vector<double> area = std::vector<double>(1000000, 0.0);

  // mxgepr: record length of the sections; mesh: the member's mesh row.
  explicit PipeMember(int mxgepr = 12, std::vector<std::int32_t> mesh = {2, 8, 0, 0, 0}) {
    model.put("MXGEPR", mxgepr);
    model.put("MXMAPR", 3);
    model.put("NEL", 1);
    model.book("MELTYP", std::vector<std::int32_t>{15});
    model.book("MELEX", std::vector<std::int32_t>{101});
    model.book("MELMAT", std::vector<std::int32_t>{1});
    model.book("MELGEO", std::vector<std::int32_t>{1});
    model.book("MGETYP", std::vector<std::int32_t>{1});
    std::vector<double> geo(static_cast<std::size_t>(mxgepr), 0.0);
    geo[0] = kDiameter - 2 * kWall;
    geo[1] = kDiameter;
    geo[2] = kWall;  // a pipe section has no fourth word
    model.book("TCRGEO", geo);
    model.book("TMAPA", std::vector<double>{2.1e11, 3.55e8, 0.3});
    model.book("MNPEX", std::vector<std::int32_t>{7, 8});
    model.book("MNPC", std::vector<std::int32_t>{1, 2});
    model.book("MPMNPC", std::vector<std::int32_t>{1, 3});
    model.book("TCOORD", std::vector<double>{0, 0, 0, kLength, 0, 0});
    model.book("MESHPR", mesh);
  }

  // Another section for the member: geometry type and record.
  void section(int type, const std::vector<double>& record) {
    model.ints("MGETYP")[0] = type;
    std::copy(record.begin(), record.end(), model.reals("TCRGEO"));
  }

  // The input area of the member; its status.
  int set_up() {
    int ierr = 0;
    KMB010(1, model.iw(), model.rw(), iw(), rw(), 2 * static_cast<int>(area.size()), 1, 0,
           ierr);
    return ierr;
  }
  std::int32_t* iw() { return reinterpret_cast<std::int32_t*>(area.data()); }
  double* rw() { return area.data(); }
  std::int32_t* store() {
    std::int32_t e = 0;
    return int_array_at(iw(), "MSTRU", 0, e);
  }
  int get(std::string_view n) { return param_int(store(), n, 0, true); }
  void put(std::string_view n, int v) {
    int e = 0;
    PTSTRU(store(), n, v, 0, e);
  }
  void put_real(std::string_view n, double v) {
    int e = 0;
    PTTSTR(store(), n, v, 0, e);
  }
  std::vector<double> reals(std::string_view n, int len) {
    return booked_reals(iw(), rw(), n, len);
  }
  std::vector<std::int32_t> ints(std::string_view n, int len) { return booked_ints(iw(), n, len); }
};

}  // namespace zanto
