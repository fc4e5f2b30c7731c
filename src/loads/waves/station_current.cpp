// A current given at stations, and the element lookup of the nodal
// hydrodynamic input (see station_current.h).
#include "loads/waves/station_current.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/pointer_lists.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

void Curr_Near4(double x, double y, double& value, const double* stations, int S, int n,
                int /*lpu*/, int& /*ierr*/) {
  double dist[4] = {1.0e20, 1.0e20, 1.0e20, 1.0e20};
  int which[4] = {0, 0, 0, 0};
  for (int j = 1; j <= n; ++j) {
    const double* s = stations + std::ptrdiff_t{j - 1} * S;
    const double d = std::sqrt((s[0] - x) * (s[0] - x) + (s[1] - y) * (s[1] - y));
    int far = 0;
    for (int k = 1; k < 4; ++k)
      if (dist[k] > dist[far]) far = k;
    if (d < dist[far]) {
      dist[far] = d;
      which[far] = j;
    }
  }
  double w[4], sum = 0.0;
  for (int k = 0; k < 4; ++k) {
    if (dist[k] < 1e-10) {
      value = stations[std::ptrdiff_t{which[k] - 1} * S + 2];
      return;
    }
    w[k] = 1.0 / dist[k];
    sum += w[k];
  }
  value = 0.0;
  for (int k = 0; k < 4; ++k) {
    if (which[k] == 0) {
      unit_write_line(kUnitTerminalOut, Edit(" Imin : ").i(k + 1, 6).str());
      continue;
    }
    value += w[k] / sum * stations[std::ptrdiff_t{which[k] - 1} * S + 2];
  }
}

int Elm_FindVal(int node, int position, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                int nel, const std::int32_t* types, int type, int /*lpu*/, int& /*ierr*/) {
  std::vector<std::int32_t> list(static_cast<std::size_t>(nel > 0 ? nel : 1));
  int count = 0;
  ELMOFT(node, nel, mnpc, mpmnpc, count, list.data(), types, type);
  for (int k = 0; k < count; ++k) {
    const int e = list[static_cast<std::size_t>(k)];
    if (IPOSSG(e, node, mnpc, mpmnpc) == position) return e;
  }
  return 0;
}

}  // namespace zanto
