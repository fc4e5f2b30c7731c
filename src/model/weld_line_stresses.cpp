// Hot-spot stresses of the weld elements (see weld_line_stresses.h).
#include "model/weld_line_stresses.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/message_store.h"

namespace zanto {

namespace {

constexpr int kWeldRowValues = 24;
// The last value written: a table needs at least this many columns.
constexpr int kWeldHotSpotLast = 23;

// The stresses of result row r of the table, with ANGSTR at a non-zero
// angle.
std::array<double, 3> weld_line_stresses_of(std::span<const double> telres, int nrow, int ncol,
                                            int r, int angle) {
  const auto value = [&](int c) {
    return telres[static_cast<std::size_t>(c - 1) * static_cast<std::size_t>(nrow) +
                  static_cast<std::size_t>(r - 1)];
  };
  if (angle == 0) return {value(7), value(13), value(16)};
  double row[kWeldRowValues] = {};
  for (int c = 1; c <= std::min(ncol, kWeldRowValues); ++c) row[c - 1] = value(c);
  std::array<double, 3> s{};
  ANGSTR(row, angle, s[0], s[1], s[2]);
  return s;
}

}  // namespace

void ANGSTR(const double* row, int angle, double& s1, double& s2, double& s3) {
  const double t = angle * (3.14159 / 180.0);
  const double sn = std::sin(t), cs = std::cos(t);
  const auto along = [&](int a) {
    return sn * sn * row[a - 1] + cs * cs * row[a] + sn * cs * row[a + 1];
  };
  s1 = along(6);
  s2 = along(12);
  s3 = along(15);
}

void MOD_4033(int nel, const std::int32_t* melres, std::span<double> telres, int nrow,
              const std::int32_t* mwlelm, const std::int32_t* mpmwlelm,
              const std::int32_t* melweld, int meth, double scale, int angle, int lpu, int& ierr) {
  const auto fail = [&] {
    MSGSTO(lpu, -1, "*** ERROR IN MOD_4033 ***", "Store");
    ierr = -1;
  };
  const int ncol = nrow > 0 ? static_cast<int>(telres.size() / static_cast<std::size_t>(nrow)) : 0;
  const auto rows_ok = [&](int e) {
    return melres[e - 1] >= 1 && melres[e - 1] <= melres[e] && melres[e] - 1 <= nrow;
  };
  bool checked = false;
  for (int e = 1; e <= nel; ++e) {
    if (melweld[e - 1] < 1) continue;
    if (meth != 11 && meth != 12) return fail();
    if (!checked && ncol < kWeldHotSpotLast) return fail();
    checked = true;
    if (!rows_ok(e) || melres[e] == melres[e - 1]) return fail();
    const int w = melres[e - 1];
    const std::array<double, 3> s = weld_line_stresses_of(telres, nrow, ncol, w, angle);
    std::array<double, 3> h = {scale * s[0], scale * s[1], scale * s[2]};
    if (meth == 11) {
      const int a = mpmwlelm[e - 1], b = mpmwlelm[e];
      if (b > a + 1) continue;
      if (b == a + 1) {
        const int behind = mwlelm != nullptr ? mwlelm[a - 1] : 0;
        if (behind < 1 || behind > nel || !rows_ok(behind) || melres[behind] == melres[behind - 1])
          return fail();
        const std::array<double, 3> t =
            weld_line_stresses_of(telres, nrow, ncol, melres[behind - 1], angle);
        for (int m = 0; m < 3; ++m) h[static_cast<std::size_t>(m)] = s[m] + 0.5 * (s[m] - t[m]);
      }
    }
    for (int r = w; r < melres[e]; ++r) {
      const auto at = [&](int c) -> double& {
        return telres[static_cast<std::size_t>(c - 1) * static_cast<std::size_t>(nrow) +
                      static_cast<std::size_t>(r - 1)];
      };
      at(21) = h[1];
      at(22) = h[2];
      at(23) = h[0];
    }
  }
}

}  // namespace zanto
