#include "data/pointer_lists.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/error_reporter.h"
#include "base/views.h"
#include "platform/edit.h"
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
      if (lpu > 0) write_error_in(lpu, "RNKPOS", {.indent = 1});
      ierr = -1;
      return;
    }
  }
  for (const auto& [rank, index] : ranks) r[rank - 1] = index;
}

int CNTVAL(std::int32_t v, const std::int32_t* l, int n) {
  int count = 0;
  for (int i = 0; i < n; ++i)
    if (l[i] == v) ++count;
  return count;
}

void MAPLST(int n, const std::int32_t* m, std::int32_t* l, int /*lpu*/, int& /*ierr*/) {
  for (int i = n; i >= 1; --i) {
    if (v1(m)(i) != 0) v1(l)(i) = v1(l)(v1(m)(i));
  }
}

void MPKNOD(const std::int32_t* mp, int n, std::int32_t* p, int k, int /*lpu*/, int& /*ierr*/) {
  v1(p)(1) = 1;
  for (int i = 1; i <= n; ++i) v1(p)(i + 1) = v1(p)(i) + k * NENTRY(i, mp);
}

void MPKSQR(const std::int32_t* mp, int n, std::int32_t* p, int k, int /*lpu*/, int& /*ierr*/) {
  v1(p)(1) = 1;
  for (int i = 1; i <= n; ++i) {
    const int side = k * NENTRY(i, mp);
    v1(p)(i + 1) = v1(p)(i) + side * side;
  }
}

void MPEMAT(int n, const std::int32_t* /*types*/, const std::int32_t* mp, int w, const double* x,
            std::int32_t* p, int s, int /*lpu*/, int& /*ierr*/) {
  // A running sum gives the same pointers as re-filling the tail after every
  // element with a matrix.
  v1(p)(1) = 1;
  for (int i = 1; i <= n; ++i) {
    int add = 0;
    if (s != 0 && nint(x[std::ptrdiff_t(i - 1) * w]) > 0) {
      const int side = 6 * NENTRY(i, mp);
      add = side * side;
    }
    v1(p)(i + 1) = v1(p)(i) + add;
  }
}

// ---------------------------------------------------------------- segment lists

std::int32_t SEGVAL(int i, int j, const std::int32_t* mp, const std::int32_t* l) {
  if (i <= 0 || j <= 0) return 0;
  return v1(l)(v1(mp)(i) + j - 1);
}

void SEGADR(int i, const std::int32_t* mp, int j, int& iwpos, int& ipos) {
  ipos = v1(mp)(i) + j - 1;
  iwpos = 2 * ipos - 1;
}

int IPOSSG(int i, int v, const std::int32_t* l, const std::int32_t* mp) {
  if (i <= 0 || v <= 0) return 0;
  const int first = v1(mp)(i);
  const int n = NENTRY(i, mp);
  for (int k = 1; k <= n; ++k) {
    if (v1(l)(first + k - 1) == v) return k;
  }
  return 0;
}

int NOCCSG(int v, int n, const std::int32_t* l, const std::int32_t* mp) {
  if (n <= 0) return 0;
  const int total = v1(mp)(n + 1) - 1;
  int count = 0;
  for (int k = 1; k <= total; ++k) {
    if (v1(l)(k) == v) ++count;
  }
  return count;
}

void ELMOFN(int v, int n, const std::int32_t* l, const std::int32_t* mp, int& count,
            std::int32_t* list) {
  count = 0;
  for (int k = 1; k <= n; ++k) {
    for (int at = v1(mp)(k); at < v1(mp)(k + 1); ++at) {
      if (v1(l)(at) == v) v1(list)(++count) = k;
    }
  }
}

void ELMOFT(int v, int n, const std::int32_t* l, const std::int32_t* mp, int& count,
            std::int32_t* list, const std::int32_t* types, int type) {
  count = 0;
  for (int k = 1; k <= n; ++k) {
    if (v1(types)(k) != type) continue;
    for (int at = v1(mp)(k); at < v1(mp)(k + 1); ++at) {
      if (v1(l)(at) == v) v1(list)(++count) = k;
    }
  }
}

void NODVAL(int element, const std::int32_t* l, const std::int32_t* mp, const double* nodal,
            double* elem, int nv, int lpu, int& ierr) {
  if (element <= 0) {
    unit_write_line(lpu, "");
    unit_write_line(lpu, "");
    unit_write_line(lpu, " * ERROR   IN ROUTINE NODVAL *");
    ierr -= 1;
    return;
  }
  const int nodes = NENTRY(element, mp);
  for (int k = 1; k <= nodes; ++k) {
    const int p = v1(l)(v1(mp)(element) + k - 1);
    for (int c = 1; c <= nv; ++c) v1(elem)((k - 1) * nv + c) = v1(nodal)((p - 1) * nv + c);
  }
}

int IPOSIN(int value, const std::int32_t* list, int n) {
  for (int k = 1; k <= n; ++k) {
    if (v1(list)(k) == value) return k;
  }
  return 0;
}

}  // namespace zanto
