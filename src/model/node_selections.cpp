// Node selections of the node-set and boundary-change input, and the list and
// search routines they share.
#include "model/node_selections.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/error_reporter.h"
#include "base/message_store.h"
#include "data/pointer_lists.h"
#include "model/geometric_measures.h"
#include "model/searches_and_tables.h"

namespace zanto {

namespace {

const double* node_at(const double* tcoord, int j) { return tcoord + 3 * (j - 1); }

bool in_plane(const double* tcoord, int j, int axis, double c, double t) {
  const double x = node_at(tcoord, j)[axis - 1], a = std::fabs(t);
  return c - a <= x && x <= c + a;
}

bool on_segment(const double* ends, double t, const double* q) {
  const double s = SEGPOS(ends, ends + 3, q, t);
  return 0.0 <= s && s <= 1.0;
}

void set_code(std::int32_t* nboun, int j, const std::int32_t* code) {
  std::copy(code, code + 6, nboun + 6 * (j - 1));
}

// Fails a plane routine whose axis code is outside 1..3.
bool bad_axis(int axis, const char* routine, int lpu, int& ierr) {
  if (axis >= 1 && axis <= 3) return false;
  MSGSTO(lpu, -1, error_in_line(routine, {.width = 16}), "Store");
  ierr = -1;
  return true;
}

// The elements whose connectivity holds node v, once per occurrence, in
// increasing order; sized to their count.
std::vector<std::int32_t> node_selections_elements_at(int v, int nel, const std::int32_t* mnpc,
                                      const std::int32_t* mpmnpc) {
  std::vector<std::int32_t> at(static_cast<std::size_t>(NOCCSG(v, nel, mnpc, mpmnpc)) + 1);
  int count = 0;
  ELMOFN(v, nel, mnpc, mpmnpc, count, at.data());
  at.resize(static_cast<std::size_t>(count));
  return at;
}

}  // namespace

void MOD_0041(int axis, double c, double t, int nnp, const double* tcoord, int& n,
              std::int32_t* list, int lpu, int& ierr) {
  n = 0;
  if (bad_axis(axis, "MOD_0041", lpu, ierr)) return;
  for (int j = 1; j <= nnp; ++j)
    if (in_plane(tcoord, j, axis, c, t)) list[n++] = j;
}

void NSETLN(const double* ends, double t, int nnp, const double* tcoord, int& n,
            std::int32_t* list) {
  n = 0;
  for (int j = 1; j <= nnp; ++j)
    if (on_segment(ends, t, node_at(tcoord, j))) list[n++] = j;
}

void NSETBX(const double* corners, int nnp, const double* tcoord, int& n, std::int32_t* list) {
  n = 0;
  for (int j = 1; j <= nnp; ++j)
    if (INBOX2(corners, node_at(tcoord, j)) == 1) list[n++] = j;
}

void MOD_0045(int axis, double c, double t, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
              const std::int32_t* meltyp, int nnp, const double* tcoord, int& n,
              std::int32_t* list, int nel, int lpu, int& ierr) {
  n = 0;
  if (bad_axis(axis, "MOD_0045", lpu, ierr)) return;
  for (int j = 1; j <= nnp; ++j) {
    if (!in_plane(tcoord, j, axis, c, t)) continue;
    const std::vector<std::int32_t> at = node_selections_elements_at(j, nel, mnpc, mpmnpc);
    const bool shells = std::all_of(at.begin(), at.end(), [&](std::int32_t e) {
      const int type = meltyp[e - 1];
      return type == 24 || type == 9 || type == 25;
    });
    if (shells) list[n++] = j;
  }
}

namespace {

// The member walk from e1 out of its end k: step(next, node) for each
// element taken and the node reached through it, stop(e2, far node) when
// the stop element is reached. The walk ends where no next element can be
// chosen and where it would take an element it has already passed.
template <class Step, class Stop>
void walk_member(int e1, int k, int e2, int m, const std::int32_t* j, int nel,
                 const std::int32_t* mnpc, const std::int32_t* mpmnpc, const std::int32_t* melgeo,
                 const std::int32_t* melmat, Step step, Stop stop) {
  std::vector<std::int32_t> junctions(j, j + std::max(m, 0));
  std::vector<bool> taken(junctions.size(), false);
  std::vector<std::int32_t> walked{e1};
  int current = e1, node = mnpc[mpmnpc[e1 - 1] + k - 2];
  for (;;) {
    std::vector<std::int32_t> at = node_selections_elements_at(node, nel, mnpc, mpmnpc);
    int s = static_cast<int>(at.size());
    ELM2ND(s, at.data(), mnpc, mpmnpc);
    int next = 0;
    const bool listed = std::find(taken.begin(), taken.end(), false) != taken.end();
    if (s == 2) {
      next = at[0] == current ? at[1] : at[0];
    } else if (s >= 3 && listed) {
      for (int x = 0; x < s; ++x)
        for (std::size_t q = 0; q < junctions.size(); ++q)
          if (!taken[q] && junctions[q] == at[x]) {
            taken[q] = true;
            next = at[x];
          }
    } else if (s == 3) {
      int a = 0, b = 0;
      for (int x = 0; x < s; ++x)
        if (at[x] != current) (a == 0 ? a : b) = at[x];
      if (a > b) std::swap(a, b);
      auto pick = [&](const std::int32_t* prop) {
        const bool sa = prop[a - 1] == prop[current - 1], sb = prop[b - 1] == prop[current - 1];
        return sa && !sb ? a : (sb && !sa ? b : 0);
      };
      if (a > 0 && b > 0) {
        next = pick(melmat);
        if (next == 0) next = pick(melgeo);
      }
    }
    if (next == 0) return;
    if (next == e2) {
      stop(e2, OTHEND(e2, node, mnpc, mpmnpc));
      return;
    }
    // A ring without the stop element would be walked for ever.
    if (std::find(walked.begin(), walked.end(), next) != walked.end()) return;
    walked.push_back(next);
    node = OTHEND(next, node, mnpc, mpmnpc);
    current = next;
    step(next, node);
  }
}

}  // namespace

void MOD_0146(int e1, int k, int e2, int m, const std::int32_t* j, int nel,
              const std::int32_t* mnpc, const std::int32_t* mpmnpc, const std::int32_t* melgeo,
              const std::int32_t* melmat, std::int32_t* list, int& n, int lpu, int& ierr) {
  n = 0;
  if (k != 1 && k != 2) {
    MSGSTO(lpu, -1, "*** ERROR IN MOD_0146 ***", "Store");
    ierr = -1;
    return;
  }
  // A node already listed is not appended again: the list holds every node
  // of the model at most once, so it never outgrows the room of NNP nodes.
  auto append = [&](int node) {
    if (node > 0 && IPOSIN(node, list, n) == 0) list[n++] = node;
  };
  append(mnpc[mpmnpc[e1 - 1] + (3 - k) - 2]);
  append(mnpc[mpmnpc[e1 - 1] + k - 2]);
  walk_member(
      e1, k, e2, m, j, nel, mnpc, mpmnpc, melgeo, melmat, [&](int, int node) { append(node); },
      [&](int, int node) { append(node); });
}

void MOD_0141(int e1, int k, int e2, int m, const std::int32_t* j, int nel,
              const std::int32_t* mnpc, const std::int32_t* mpmnpc, const std::int32_t* melgeo,
              const std::int32_t* melmat, std::int32_t* list, int& n, int lpu, int& ierr) {
  n = 0;
  if (k != 1 && k != 2) {
    MSGSTO(lpu, -1, "*** ERROR IN MOD_0141 ***", "Store");
    ierr = -1;
    return;
  }
  list[n++] = e1;
  auto append = [&](int element, int) { list[n++] = element; };
  walk_member(e1, k, e2, m, j, nel, mnpc, mpmnpc, melgeo, melmat, append, append);
}

void UNIQLS(std::int32_t* list, int& n) {
  int kept = 0;
  for (int i = 0; i < n; ++i)
    if (IPOSIN(list[i], list, kept) == 0) list[kept++] = list[i];
  n = kept;
}

void MOD_0035(int axis, double c, double t, int nnp, const double* tcoord, std::int32_t* nboun,
              const std::int32_t* code, int lpu, int& ierr) {
  if (bad_axis(axis, "MOD_0035", lpu, ierr)) return;
  for (int j = 1; j <= nnp; ++j)
    if (in_plane(tcoord, j, axis, c, t)) set_code(nboun, j, code);
}

void CHGBLN(const double* ends, double t, int nnp, const double* tcoord, std::int32_t* nboun,
            const std::int32_t* code) {
  for (int j = 1; j <= nnp; ++j)
    if (on_segment(ends, t, node_at(tcoord, j))) set_code(nboun, j, code);
}

void CHGBBX(const double* corners, int nnp, const double* tcoord, std::int32_t* nboun,
            const std::int32_t* code) {
  for (int j = 1; j <= nnp; ++j)
    if (INBOX2(corners, node_at(tcoord, j)) == 1) set_code(nboun, j, code);
}

double SEGPOS(const double* p1, const double* p2, const double* q, double t) {
  if (TRIHGT(p1, p2, q) > t) return -1e20;
  return GTXHIT(p1, p2, q);
}

int INBOX2(const double* corners, const double* q) {
  for (int a : {2, 0, 1}) {
    const double mid = (corners[a] + corners[a + 3]) / 2;
    const double half = std::fabs(corners[a] - corners[a + 3]) / 2;
    if (std::fabs(q[a] - mid) > half) return 0;
  }
  return 1;
}

void ELM2ND(int& n, std::int32_t* list, const std::int32_t*, const std::int32_t* mpmnpc) {
  int kept = 0;
  for (int i = 0; i < n; ++i)
    if (NENTRY(list[i], mpmnpc) == 2) list[kept++] = list[i];
  n = kept;
}

void ROTLST(int v, std::int32_t* l, int n, int& ierr) {
  // Element node lists have at most nine entries; the shift works through a
  // scratch copy of that size.
  constexpr int kScratch = 9;
  const int p = IPOSIN(v, l, n);
  if (p == 0 || n > kScratch) {
    ierr = -1;
    return;
  }
  std::int32_t old[kScratch];
  std::copy(l, l + n, old);
  for (int k = 1; k <= n; ++k) l[k - 1] = old[(p - 1 + k - 1) % n];
}

int EDGPOS(int a, int b, const std::int32_t* pairs, int n) {
  for (int k = 1; k <= n; ++k) {
    const std::int32_t x = pairs[2 * k - 2], y = pairs[2 * k - 1];
    if (x == a && y == b) return k;
    if (x == b && y == a) return -k;
  }
  return 0;
}

int NODCNT(int v, const std::int32_t* l, const std::int32_t* mp, const std::int32_t* items,
           int n) {
  int count = 0;
  for (int i = 0; i < n; ++i) {
    const int r = items[i];
    for (int p = mp[r - 1]; p < mp[r]; ++p)
      if (l[p - 1] == v) ++count;
  }
  return count;
}

void NEARPR(const double* p, const double* q, int n, int m, double& d, int& i, int& j) {
  d = 1e10;
  for (int a = 1; a <= n; ++a)
    for (int b = 1; b <= m; ++b) {
      const double* x = p + 3 * (a - 1);
      const double* y = q + 3 * (b - 1);
      const double r = std::sqrt((x[0] - y[0]) * (x[0] - y[0]) + (x[1] - y[1]) * (x[1] - y[1]) +
                                 (x[2] - y[2]) * (x[2] - y[2]));
      if (r < d) {
        d = r;
        i = a;
        j = b;
      }
    }
}

}  // namespace zanto
