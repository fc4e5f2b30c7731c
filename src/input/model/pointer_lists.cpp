#include "input/model/pointer_lists.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/units.h"

namespace zanto {

int NENTRY(int i, const std::int32_t* mp) { return mp[i] - mp[i - 1]; }

int NBELOW(std::int32_t v, const std::int32_t* l, int n) {
  int count = 0;
  for (int i = 0; i < n; ++i)
    if (l[i] < v) ++count;
  return count;
}

void RNKPOS(int n, int m, const std::int32_t* l, std::int32_t* r, int lpu, int& ierr) {
  ierr = 0;
  if (n <= 0) return;
  // Sorting gives each entry its count of strictly nearer numbers of the same
  // sign without comparing every pair: positives ascending, negatives from
  // the one nearest to zero; within equal numbers the later index comes last.
  std::vector<std::pair<std::int32_t, int>> pos, neg;
  for (int i = 1; i <= n; ++i) {
    if (l[i - 1] > 0) pos.emplace_back(l[i - 1], i);
    if (l[i - 1] < 0) neg.emplace_back(-l[i - 1], i);
  }
  std::sort(pos.begin(), pos.end());
  std::sort(neg.begin(), neg.end());
  std::vector<std::pair<int, int>> ranks;  // (rank, index), in writing order
  auto rank_group = [&](const std::vector<std::pair<std::int32_t, int>>& g, int base) {
    for (std::size_t k = 0; k < g.size();) {
      std::size_t e = k;
      while (e + 1 < g.size() && g[e + 1].first == g[k].first) ++e;
      for (std::size_t q = k; q <= e; ++q) ranks.emplace_back(base + int(k), g[q].second);
      k = e + 1;
    }
  };
  rank_group(pos, 1);
  rank_group(neg, n - m + 1);
  for (const auto& [rank, index] : ranks) {
    if (rank < 1 || rank > n) {
      if (lpu > 0) unit_write_line(lpu, " *** ERROR IN RNKPOS ***");
      ierr = -1;
      return;
    }
  }
  for (const auto& [rank, index] : ranks) r[rank - 1] = index;
}

}  // namespace zanto
