// Member groups for imperfections.
#include "model/member_groups.h"

#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

#include "base/message_store.h"
#include "data/pointer_lists.h"
#include "model/element_geometry.h"
#include "model/member_axes.h"
#include "model/meshes/imperfection_offsets.h"

namespace zanto {

namespace {

void store_error_member_groups(int lpu, std::string_view text) { MSGSTO(lpu, -1, text, "Store"); }

// mpmnpc needs one entry more than there are elements, because the end of element e is the start
// of element e + 1.
int node_count_member_groups(int e, const std::int32_t* mpmnpc) {
  return mpmnpc[e] - mpmnpc[e - 1];
}

// Both e and k count from 1, and so do the positions stored in mpmnpc, hence the two subtractions.
int node_of_member_groups(int e, int k, const std::int32_t* mnpc, const std::int32_t* mpmnpc) {
  return mnpc[mpmnpc[e - 1] - 1 + k - 1];
}

bool holds(int e, int node, const std::int32_t* mnpc, const std::int32_t* mpmnpc) {
  for (int q = mpmnpc[e - 1]; q < mpmnpc[e]; ++q)
    if (mnpc[q - 1] == node) return true;
  return false;
}

// The elements of 1..nel at a node: their number, at most 3 counted (more
// makes no difference to the callers), and the first two found.
int elements_at(int node, int nel, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                int& a, int& b) {
  int n = 0;
  a = b = 0;
  // The scan covers all elements for each node asked about and stops at the third hit, so a result
  // of 3 means three or more.
  for (int e = 1; e <= nel && n < 3; ++e) {
    if (!holds(e, node, mnpc, mpmnpc)) continue;
    if (n == 0) a = e;
    if (n == 1) b = e;
    ++n;
  }
  return n;
}

bool in_list(int e, const std::int32_t* list, int count) { return IPOSIN(e, list, count) > 0; }

// The list elements that hold the node: their number and the first.
int list_elements_at(int node, const std::int32_t* list, int count, const std::int32_t* mnpc,
                     const std::int32_t* mpmnpc, int& first) {
  int n = 0;
  first = 0;
  for (int q = 0; q < count; ++q) {
    if (!holds(list[q], node, mnpc, mpmnpc)) continue;
    if (n == 0) first = list[q];
    ++n;
  }
  return n;
}

// The end points of a member as MSC_0046 finds them, with a scratch node list.
struct MemberEnds {
  int end1 = 0, end2 = 0, elem1 = 0, elem2 = 0, nnodes = 0;
  std::vector<std::int32_t> nodes;
};

bool find_ends(const std::int32_t* list, int count, int nel, const std::int32_t* mnpc,
               const std::int32_t* mpmnpc, const double* tcoord, MemberEnds& m, int lpu) {
  // MSC_0046 writes at most count + 1 nodes, which is the room made here.
  m.nodes.assign(static_cast<std::size_t>(count) + 1, 0);
  int st = 0;
  MSC_0046(list, count, nel, mnpc, mpmnpc, tcoord, m.end1, m.end2, m.elem1, m.elem2,
           m.nodes.data(), m.nnodes, lpu, st);
  return st == 0;
}

const double* point(const double* tcoord, int node) { return tcoord + 3 * (node - 1); }

}  // namespace

int MIMGRP(int i, int nmembimp, const std::int32_t* membimp, int nelgrp, const std::int32_t*,
           const std::int32_t*, const std::int32_t* megr, const std::int32_t* mpmegr) {
  for (int g = 1; g <= nelgrp; ++g) {
    for (int q = mpmegr[g - 1]; q < mpmegr[g]; ++q) {
      // The search goes on past a group that holds the element but is not in membimp. With the
      // element in groups 2 and 5 and just 5 listed, the result is 5; with both listed it is 2,
      // the lower number.
      if (megr[q - 1] == i && IPOSIN(g, membimp, nmembimp) > 0) return g;
    }
  }
  return 0;
}

void MBRADD(std::int32_t* list, int& count, int nel, const std::int32_t* mnpc,
            const std::int32_t* mpmnpc, const double*, const std::int32_t*,
            const std::int32_t* melex, int lpu, int& ierr) {
  // The count is frozen before the loop, so elements added here are not extended in turn: a list
  // of one element can grow by two at most, one at each end.
  const int given = count;
  for (int q = 0; q < given; ++q) {
    const int e = list[q];
    if (node_count_member_groups(e, mpmnpc) != 2) continue;
    for (int k = 1; k <= 2; ++k) {
      int a = 0, b = 0;
      // One element at the node means a free end and three or more a joint; neither continues the
      // member.
      if (elements_at(node_of_member_groups(e, k, mnpc, mpmnpc), nel, mnpc, mpmnpc, a, b) != 2)
        continue;
      const int other = a == e ? b : a;
      // A neighbour is taken just when it has two nodes and a negative melex entry.
      if (node_count_member_groups(other, mpmnpc) != 2 || melex[other - 1] >= 0) continue;
      // An element reached from both of its neighbours is listed once.
      if (in_list(other, list, count)) continue;
      // The list has room for nel elements. On this failure the elements added so far stay in it
      // and in count.
      if (count >= nel) {
        store_error_member_groups(lpu, "*** ERROR IN MBRADD ***");
        ierr = -1;
        return;
      }
      list[count++] = other;
    }
  }
}

void MSC_0046(const std::int32_t* list, int count, int nel, const std::int32_t* mnpc,
              const std::int32_t* mpmnpc, const double*, int& end1, int& end2, int& elem1,
              int& elem2, std::int32_t* nodes, int& nnodes, int lpu, int& ierr) {
  (void)nel;
  auto fail = [&](std::string_view first, std::string_view second) {
    store_error_member_groups(lpu, first);
    if (!second.empty()) store_error_member_groups(lpu, second);
    ierr = -1;
  };
  // All elements are checked before any node is read, because the steps below take two nodes from
  // each.
  for (int q = 0; q < count; ++q) {
    if (node_count_member_groups(list[q], mpmnpc) != 2)
      return fail("*** ERROR IN MSC_0046         ***", "*** Illegal element type      ***");
  }
  nnodes = 0;
  for (int q = 0; q < count; ++q) {
    for (int k = 1; k <= 2; ++k) {
      const int node = node_of_member_groups(list[q], k, mnpc, mpmnpc);
      if (IPOSIN(node, nodes, nnodes) > 0) continue;
      // More distinct nodes than count + 1 fail below; none is written past
      // that room.
      if (nnodes == count + 1) {
        // Raising the number to count + 2 without storing anything makes the test after the loop
        // fail, and the break there ends the outer loop early.
        ++nnodes;
        break;
      }
      nodes[nnodes++] = node;
    }
    if (nnodes > count + 1) break;
  }
  // An open chain has one node more than it has elements: (1,2), (2,3), (3,4) give 4 nodes for 3
  // elements. A closed ring of three has just 3 nodes and fails, and so does an empty list.
  if (nnodes != count + 1)
    return fail("*** ERROR IN MSC_0046              ***",
                "*** Illegal number of member nodes ***");
  int ends[2] = {0, 0};
  int nends = 0;
  for (int j = 0; j < nnodes; ++j) {
    int first = 0;
    // An end is a node that lies on one list element. Three elements meeting at one node pass the
    // node count with 4 nodes but have three ends, so they are refused below.
    if (list_elements_at(nodes[j], list, count, mnpc, mpmnpc, first) != 1) continue;
    // Further ends are counted but not stored, as the array holds two.
    if (nends < 2) ends[nends] = nodes[j];
    ++nends;
  }
  if (nends != 2)
    return fail("*** ERROR IN MSC_0046                ***",
                "*** Member Group has not 2 end nodes ***");
  // The ends come in the order their nodes first appear in the list, so reordering the list can
  // swap end1 and end2.
  end1 = ends[0];
  end2 = ends[1];
  // Each end node lies on one list element only (that is what made it an end).
  list_elements_at(end1, list, count, mnpc, mpmnpc, elem1);
  list_elements_at(end2, list, count, mnpc, mpmnpc, elem2);
  if (elem1 == 0 || elem2 == 0) return fail("*** ERROR IN MSC_0046         ***", "");
}

void MSC_0050(const std::int32_t* list, int count, int nel, const std::int32_t* mnpc,
              const std::int32_t* mpmnpc, const double* tcoord, int& middle, int lpu, int& ierr) {
  MemberEnds m;
  if (!find_ends(list, count, nel, mnpc, mpmnpc, tcoord, m, lpu)) {
    ierr = -1;
    return;
  }
  const double d0 = DIST2P(point(tcoord, m.end1), point(tcoord, m.end2));
  double best = 0.0;
  int found = 0;
  for (int q = 0; q < count; ++q) {
    const int e = list[q];
    if (node_count_member_groups(e, mpmnpc) != 2) {
      store_error_member_groups(lpu, "*** ERROR IN MSC_0050         ***");
      store_error_member_groups(lpu, "*** Illegal element type      ***");
      ierr = -1;
      return;
    }
    const double* a = point(tcoord, node_of_member_groups(e, 1, mnpc, mpmnpc));
    const double* b = point(tcoord, node_of_member_groups(e, 2, mnpc, mpmnpc));
    const double mid[3] = {(a[0] + b[0]) / 2.0, (a[1] + b[1]) / 2.0, (a[2] + b[2]) / 2.0};
    // The measure is how far the element's midpoint lies from half the member length, as a
    // fraction of the end-to-end distance. Three elements of length 2 have midpoints at 1, 3 and 5
    // of 6, giving 0.33, 0 and 0.33, so the second wins.
    const double off = std::fabs(DIST2P(point(tcoord, m.end1), mid) / d0 - 0.5);
    // The strict comparison keeps the earlier element on a tie: two equal elements both give 0.25,
    // and the first in the list is taken. Testing found lets the first element in whatever its
    // value.
    if (found == 0 || off < best) {
      best = off;
      found = e;
    }
  }
  if (found == 0) {
    store_error_member_groups(lpu, "*** ERROR IN MSC_0050         ***");
    ierr = -1;
    return;
  }
  middle = found;
}

// Returns the single other element at node n, or 0 when the node is a free end, a joint of three
// or more, or not on e.
int MBREND(int e, int n, const std::int32_t* mnpc, const std::int32_t* mpmnpc, int nel) {
  int a = 0, b = 0;
  if (elements_at(n, nel, mnpc, mpmnpc, a, b) != 2) return 0;
  if (a == e) return b;
  if (b == e) return a;
  return 0;
}

void MBRLEN(const std::int32_t* list, int count, int nel, const std::int32_t* mnpc,
            const std::int32_t* mpmnpc, const double* tcoord, double& len, int lpu, int& ierr) {
  // Clearing first means an empty list returns 0 without an error, while a failed search returns 0
  // with ierr -1.
  len = 0.0;
  if (count < 1) return;
  MemberEnds m;
  if (!find_ends(list, count, nel, mnpc, mpmnpc, tcoord, m, lpu)) {
    ierr = -1;
    return;
  }
  len = DIST2P(point(tcoord, m.end1), point(tcoord, m.end2));
}

// Hands each unmarked interior node of the member to IMPCOO together with the member's axes,
// length and the node's relative position. The two end nodes are not touched.
void MSC_0048(const std::int32_t* list, int count, int nel, const std::int32_t* mnpc,
              const std::int32_t* mpmnpc, double* tcoord, std::int32_t* marks,
              const std::int32_t* melloc, const double* zloc, const double* ecc,
              const std::int32_t* melecc, int nwecc, const double* bow, int shape, int middle,
              int lpu, int& ierr) {
  auto fail = [&] {
    store_error_member_groups(lpu, "*** ERROR IN MSC_0048         ***");
    ierr = -1;
  };
  MemberEnds m;
  if (!find_ends(list, count, nel, mnpc, mpmnpc, tcoord, m, lpu)) return fail();

  // The reference element supplies the reference vector for the member axes; a middle element that
  // is missing or not in the list leaves the element at end 1 in that role.
  int reference = m.elem1;
  if (middle >= 1 && in_list(middle, list, count)) {
    const double* end1 = point(tcoord, m.end1);
    const double d1 = DIST2P(point(tcoord, node_of_member_groups(middle, 1, mnpc, mpmnpc)), end1);
    const double d2 = DIST2P(point(tcoord, node_of_member_groups(middle, 2, mnpc, mpmnpc)), end1);
    // The member is turned to run the same way as the middle element, from its node 1 to its node
    // 2. Nodes and elements must be swapped together, since each end point is later looked up in
    // its own end element.
    if (d1 > d2) {
      std::swap(m.end1, m.end2);
      std::swap(m.elem1, m.elem2);
    }
    reference = middle;
  }
  // With both ends marked the member is left as it is, and this counts as success.
  if (marks[m.end1 - 1] != 0 && marks[m.end2 - 1] != 0) return;

  // The end points as the end elements see them, eccentricities included.
  auto end_point = [&](int elem, int node, double* p) {
    double x[6];
    int st = 0;
    COOELM(elem, x, mnpc, mpmnpc, melecc, tcoord, ecc, nwecc, 2, lpu, st);
    if (st != 0) return false;
    // COOELM returns both ends of the element, node 1 in x[0..2] and node 2 in x[3..5], so the
    // offset picks the end that matches the node.
    const int k = node_of_member_groups(elem, 1, mnpc, mpmnpc) == node ? 0 : 3;
    for (int c = 0; c < 3; ++c) p[c] = x[k + c];
    return true;
  };
  double xe[6];
  if (!end_point(m.elem1, m.end1, xe) || !end_point(m.elem2, m.end2, xe + 3)) return fail();
  const double d = DIST2P(xe, xe + 3);
  // A member this short is skipped without an error, which also keeps d away from zero in the
  // division below.
  if (d < 0.001) return;

  double t12[12];
  int st = 0;
  // The x axis follows the line between the member's ends, not the reference element itself, so
  // all its nodes share one system.
  BTRAN1(reference, melloc, zloc, xe, t12, lpu, st);
  if (st != 0) return fail();

  for (int j = 0; j < m.nnodes; ++j) {
    const int node = m.nodes[static_cast<std::size_t>(j)];
    if (node == m.end1 || node == m.end2 || marks[node - 1] != 0) continue;
    // The mark stops a later call from offsetting the node again when members share it.
    marks[node - 1] = 1;
    double* x = tcoord + 3 * (node - 1);
    // The relative position is taken before x goes to IMPCOO: a node 1.5 from end 1 of a member 6
    // long gives s = 0.25.
    const double s = DIST2P(x, xe) / d;
    IMPCOO(shape, bow[0], bow[1], d, s, x, t12, lpu, st);
    if (st != 0) return fail();
  }
}

// Compares the corner normals of opposite corners, 1 with 3 in r and 2 with 4 in t. A convex
// quadrilateral gives 0 in either turning direction. Points in crossing order, such as (0,0),
// (1,1), (1,0), (0,1), give r = t = -1 and the result -1.
int QUADOR(const double* p1, const double* p2, const double* p3, const double* p4) {
  double a[3], b[3], c[3], d[3];
  VCROSS(p4, p1, p1, p2, a);
  VCROSS(p1, p2, p2, p3, b);
  VCROSS(p2, p3, p3, p4, c);
  VCROSS(p3, p4, p4, p1, d);
  const double r = a[0] * c[0] + a[1] * c[1] + a[2] * c[2];
  const double t = b[0] * d[0] + b[1] * d[1] + b[2] * d[2];
  if (r > 0.0 && t > 0.0) return 0;
  if (r < 0.0 && t < 0.0) return -1;
  // One corner bent inwards reverses one normal, so r and t differ in sign: (0,0), (4,0), (1,1),
  // (0,4) give r = -128 and t = 16. What remains is a zero product, as from three corners in line,
  // and returns -3.
  if (r * t < 0.0) return -2;
  return -3;
}

}  // namespace zanto
