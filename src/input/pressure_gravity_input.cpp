// External-pressure input and the gravity definition check.
#include "input/pressure_gravity_input.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/views.h"
#include "data/named_parameters.h"
#include "data/pointer_lists.h"
#include "input/record_places.h"
#include "input/record_processing.h"

namespace zanto {

void PROEPR(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int NEL,
            const std::int32_t* MELEX, std::int32_t* MELPRS, double* TSEADA, int lpu, int& ierr) {
  ierr = 0;
  auto flags = v1(MELPRS);
  auto sea = v1(TSEADA);
  const auto head = [&] {
    say(lpu, "*** ERROR IN PROEPR ***");
    ierr = -1;
  };
  const int ext_slot = keyword_slot("EXTPRES");
  const int surf_slot = keyword_slot("SURFLEV");
  if (ext_slot == 0 || surf_slot == 0) return head();
  for (int e = 1; e <= NEL; ++e) flags(e) = 0;
  for (InputRecord r : records_of(ext_slot, ifirst, ilast, rwa)) {
    const int n = r.n();
    const auto fail = [&](std::string_view text, int value) {
      head();
      say(lpu, quote_read_line("EXTPRES "));
      say(lpu, int_line(text, value));
      if (const std::string where = record_place_line(r.pos, 0); !where.empty()) say(lpu, where);
    };
    if (n > NEL) return fail("   Too many elements specified           : ", n);
    if (n == 0 || (n == 1 && r.iv(1) == -987)) {
      const int f = n == 0 ? 1 : -1;
      for (int e = 1; e <= NEL; ++e) flags(e) = f;
      continue;
    }
    for (int j = 1; j <= n; ++j) {
      const int id = r.iv(j);
      const int e = id >= 1 ? IPOSIN(id, MELEX, NEL) : 0;
      if (e == 0) return fail("   Illegal external element number       : ", id);
      flags(e) = 1;
    }
  }
  const double none = sp(-9.9e19);
  sea(1) = none;
  sea(2) = none;
  sea(3) = 1025.0;
  sea(4) = sp(9.81);
  for (InputRecord r : records_of(surf_slot, ifirst, ilast, rwa)) {
    const int n = r.n();
    const auto fail = [&](const std::string& line) {
      head();
      say(lpu, quote_read_line("SURFLEV  "));
      say(lpu, line);
      if (const std::string where = record_place_line(r.pos, 0); !where.empty()) say(lpu, where);
    };
    const auto levels = [&](double hi, double lo) {
      return Edit("   Illegal HISURF / LOSURF                 : ").e(hi, 10, 3).e(lo, 10, 3).str();
    };
    if (n == 0) return fail(levels(sea(1), sea(2)));
    const double hi = r.v(1);
    const double lo = n >= 2 ? r.v(2) : none;
    if (hi < lo) return fail(levels(hi, lo));
    sea(1) = hi;
    sea(2) = lo;
    if (n >= 3) {
      if (r.v(3) < 0.0)
        return fail(Edit("   Illegal DENSIT                        : ").e(r.v(3), 10, 3).str());
      sea(3) = r.v(3);
    }
    if (n >= 4) {
      const double g = std::fabs(r.v(4));
      if (g < sp(1.0e-10))
        return fail(Edit("   Illegal accelleration of gravity      : ").e(g, 10, 3).str());
      sea(4) = g;
    }
  }
}

void Chk_GravAcc(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                 const std::int32_t* LOAHST, int NLOHST, std::int32_t* store, int lpu, int& ierr) {
  ierr = 0;
  const int grav_slot = keyword_slot("GRAVITY");
  const int bgrav_slot = keyword_slot("BGRAV");
  if (grav_slot == 0 || bgrav_slot == 0) {
    say(lpu, "*** ERROR IN Chk_GravAcc  ***");
    ierr = -1;
    return;
  }
  std::vector<std::int32_t> cases;
  for (int slot : {grav_slot, bgrav_slot}) {
    for (InputRecord r : records_of(slot, ifirst, ilast, rwa)) cases.push_back(r.iv(1));
  }
  int defined = 0;
  auto pairs = m1(LOAHST, 2);
  for (int i = 1; i <= NLOHST && !cases.empty(); ++i) {
    for (std::int32_t c : cases) {
      if (pairs(1, i) == c) defined = 1;
    }
  }
  int err = 0;
  if (defined == 0) PTTSTR(store, "GravAcc", sp(-9.81), lpu, err);
  PTSTRU(store, "iGravDef", defined, lpu, err);
  if (err != 0) {
    say(lpu, "*** ERROR IN Chk_GravAcc  ***");
    ierr = -1;
  }
}

}  // namespace zanto
