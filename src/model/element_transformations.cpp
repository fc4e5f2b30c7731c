// Transformations of spring-like elements (see element_transformations.h).
#include "model/element_transformations.h"

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "base/message_store.h"
#include "data/pointer_lists.h"
#include "model/axis_transformations.h"
#include "model/member_axes.h"
#include "platform/edit.h"

namespace zanto {

namespace {

constexpr int kMainBeamBase = 1000000;

void store(int lpu, std::string_view text) { MSGSTO(lpu, -1, text, "Store"); }

double* matrix(double* t, int e) { return t + 9 * static_cast<std::ptrdiff_t>(e - 1); }

void identity(double* m) {
  for (int k = 0; k < 9; ++k) m[k] = (k % 4 == 0) ? 1.0 : 0.0;
}

int node_of(const std::int32_t* mnpc, const std::int32_t* mpmnpc, int e, int place) {
  return mnpc[mpmnpc[e - 1] - 1 + place - 1];
}

int node_count(const std::int32_t* mpmnpc, int e) { return mpmnpc[e] - mpmnpc[e - 1]; }

bool follows_master(int type) {
  return type == 49 || type == 111 || type == 494 || type == 495 || type == 496 || type == 498;
}

// The nodes elements e1 and e2 share, each once, in e1's node order.
int shared_nodes(const std::int32_t* mnpc, const std::int32_t* mpmnpc, int e1, int e2,
                 int* nodes, int room) {
  int count = 0;
  for (int a = 1; a <= node_count(mpmnpc, e1); ++a) {
    const int n = node_of(mnpc, mpmnpc, e1, a);
    bool in_e2 = false, listed = false;
    for (int b = 1; b <= node_count(mpmnpc, e2); ++b) in_e2 |= node_of(mnpc, mpmnpc, e2, b) == n;
    for (int k = 0; k < count; ++k) listed |= nodes[k] == n;
    if (in_e2 && !listed && count < room) nodes[count++] = n;
  }
  return count;
}

double node_distance(const double* tcoord, int a, int b) {
  const double* p = tcoord + 3 * static_cast<std::ptrdiff_t>(a - 1);
  const double* q = tcoord + 3 * static_cast<std::ptrdiff_t>(b - 1);
  return std::hypot(q[0] - p[0], q[1] - p[1], q[2] - p[2]);
}

}  // namespace

void Init_ElmTrans(int nel, const std::int32_t* mnpc, const std::int32_t* mpmnpc, double* t,
                   std::int32_t* meltrans, const std::int32_t* meltyp, const std::int32_t* melex,
                   const std::int32_t* mnpex, const double* tcoord, int lpu, int& ierr) {
  const auto oops = [&] {
    store(lpu, "*** ERROR IN Init_ElmTrans        ***");
    store(lpu, "*** OOps, I did it again... ***");
    ierr = -1;
  };
  std::vector<std::int32_t> at(static_cast<std::size_t>(nel) + 1, 0);
  // The first beam or type-491 element other than i at node n; 0 if none.
  const auto master_at = [&](int n, int i) {
    int count = 0;
    ELMOFN(n, nel, mnpc, mpmnpc, count, at.data());
    for (int k = 0; k < count; ++k) {
      const int w = at[k];
      if (w != i && (meltyp[w - 1] == 15 || meltyp[w - 1] == 491)) return w;
    }
    return 0;
  };
  for (int i = 1; i <= nel; ++i) {
    const int rule = meltrans[i - 1];
    if (rule == 0 || !follows_master(meltyp[i - 1])) continue;
    if (rule < -kMainBeamBase) {
      const int m = -kMainBeamBase - rule;
      int nodes[2] = {0, 0};
      if (m == i || m < 1 || m > nel || shared_nodes(mnpc, mpmnpc, m, i, nodes, 2) != 1)
        return oops();
      for (int k = 0; k < 9; ++k) matrix(t, i)[k] = matrix(t, m)[k];
      meltrans[i - 1] = nodes[0];
      continue;
    }
    // The mean-rotation rule has no master node: the matrix stays as it is.
    if (rule == -999) continue;
    const int end = -rule;
    if (rule < 0 && end > node_count(mpmnpc, i)) return oops();
    const int n = rule > 0 ? rule : node_of(mnpc, mpmnpc, i, end);
    int w = master_at(n, i);
    if (w == 0 && rule > 0 && node_count(mpmnpc, i) >= 2)
      w = master_at(node_of(mnpc, mpmnpc, i, 2), i);
    if (w == 0) {
      if (rule > 0) continue;
      if (node_count(mpmnpc, i) >= 2 &&
          node_distance(tcoord, node_of(mnpc, mpmnpc, i, 1), node_of(mnpc, mpmnpc, i, 2)) > 1e-6)
        continue;
      store(lpu, "*** ERROR IN Init_ElmTrans        ***");
      store(lpu, Edit(" No Master Elements Found For Elem : ").i(melex[i - 1], 10).str());
      store(lpu, Edit(" Specified Local Spring Element End: ").i(end, 10).str());
      store(lpu, Edit(" Found  Node                       : ").i(mnpex[n - 1], 10).str());
      ierr = -1;
      return;
    }
    for (int k = 0; k < 9; ++k) matrix(t, i)[k] = matrix(t, w)[k];
  }
}

void Init_ElmTrans_2(int nel, const std::int32_t* mnpc, const std::int32_t* mpmnpc, double* t,
                     std::int32_t* meltrans, const std::int32_t* meltyp,
                     const std::int32_t* melex, const std::int32_t* mnpex, const double* tcoord,
                     int lpu, int& ierr) {
  bool any = false;
  for (int i = 1; i <= nel; ++i) {
    if (meltyp[i - 1] != 495) continue;
    identity(matrix(t, i));
    any = true;
  }
  if (!any) return;
  int err = 0;
  Init_ElmTrans(nel, mnpc, mpmnpc, t, meltrans, meltyp, melex, mnpex, tcoord, lpu, err);
  if (err != 0) {
    store(lpu, "*** ERROR IN Init_ElmTrans_2   ***");
    store(lpu, "*** OOps, I did it again...    ***");
    --ierr;
  }
}

void Init_ElmTrans_3(int nel, const std::int32_t* mnpc, const std::int32_t* mpmnpc, double* t,
                     const std::int32_t* melloc, const std::int32_t* meltyp,
                     const std::int32_t*, const std::int32_t*, const double* tcoord,
                     const double* zloc, int lpu, int& ierr) {
  for (int i = 1; i <= nel; ++i) {
    if (meltyp[i - 1] != 112 && meltyp[i - 1] != 120) continue;
    double* m = matrix(t, i);
    if (node_count(mpmnpc, i) < 2) {
      identity(m);
      continue;
    }
    const int a = node_of(mnpc, mpmnpc, i, 1), b = node_of(mnpc, mpmnpc, i, 2);
    if (node_distance(tcoord, a, b) <= 0.0001) {
      identity(m);
      continue;
    }
    double xe[6], t12[12];
    for (int c = 0; c < 3; ++c) {
      xe[c] = tcoord[3 * static_cast<std::ptrdiff_t>(a - 1) + c];
      xe[3 + c] = tcoord[3 * static_cast<std::ptrdiff_t>(b - 1) + c];
    }
    int err = 0;
    BTRAN1(i, melloc, zloc, xe, t12, lpu, err);
    if (err != 0) {
      store(lpu, "*** ERROR IN Init_ElmTrans_3   ***");
      store(lpu, "*** OOps, I did it again...    ***");
      ierr = -1;
      return;
    }
    for (int k = 0; k < 9; ++k) m[k] = t12[k];
  }
}

void Update_ElmTrans00(int nel, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                       const double* trot_ini, const double* tnrot, double* trot,
                       const std::int32_t* meltrans, int, int& ierr) {
  ierr = 0;
  // A rule without the initial axes or the node rotations cannot be applied:
  // refuse rather than read through a missing array.
  if (trot_ini == nullptr || tnrot == nullptr) {
    for (int i = 0; i < nel; ++i) {
      if (meltrans[i] != 0) {
        ierr = -1;
        return;
      }
    }
    return;
  }
  for (int i = 1; i <= nel; ++i) {
    if (meltrans[i - 1] != 0) TRAROT(i, mnpc, mpmnpc, trot_ini, tnrot, trot, meltrans[i - 1]);
  }
}

}  // namespace zanto
