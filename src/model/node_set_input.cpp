// Node sets from the NODESET records: listed nodes, nodes in a coordinate
// plane, on a segment, in a box, in a shell plane, between two nodes, the
// union of earlier sets, or along a member line.
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/views.h"
#include "data/pointer_lists.h"
#include "input/record_places.h"
#include "input/record_processing.h"
#include "model/node_selections.h"
#include "model/weld_line_and_node_set_input.h"

namespace zanto {

void Pro_NodeSet(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nnp,
                 const std::int32_t* mnpex, const double* tcoord, int, int& nwmnset,
                 std::int32_t* mpmnset, std::int32_t* mnset, std::int32_t* mexnset,
                 std::int32_t* scratch, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                 const std::int32_t* meltyp, const std::int32_t* melex,
                 const std::int32_t* melgeo, const std::int32_t* melmat, int nel, int lpu,
                 int& ierr) {
  RecordPlaceOnError place(lpu, ierr);
  const int room = nwmnset;
  auto head = [&] {
    say(lpu, "*** ERROR IN Pro_NodeSet ***");
    ierr = -1;
  };
  auto fail = [&](std::string_view detail, std::int64_t value) {
    head();
    say(lpu, star_read_line("NODESET"));
    say(lpu, int_line(detail, value));
  };
  constexpr double kDefaultTolerance = sp(1.0e-6);
  mpmnset[0] = 1;
  for (int i = 0; i < nnp; ++i) scratch[i] = 0;
  int k = 0;
  nwmnset = 0;
  // The working list: at most every structural node once per selection.
  std::vector<std::int32_t> list;
  std::vector<std::int32_t> found(static_cast<std::size_t>(nnp) + 1);
  for (InputRecord r : records_of(keyword_slot("NODESET"), ifirst, ilast, rwa)) {
    place.at(r.pos);
    const int n = r.n();
    if (n < 3) return fail("   Too few parameters given      : ", n);
    const int flag = r.iv(1), id = r.iv(2), type = r.iv(3);
    if (IPOSIN(id, mexnset, k) != 0) return fail("   Doubly defined ID            : ", id);
    if (flag != 1) break;
    const int need = type == 7 ? 3
                     : type >= 11 && type <= 13 ? 4
                     : type == 21 || type == 22 ? 9
                     : type == 24 || type == 25 ? 5
                     : type == 31 ? 4
                     : type == 41 ? 6
                     : 0;
    if (need == 0) return fail("   Illegal List Type            : ", type);
    if (n < need) return fail("   Too few parameters given      : ", n);
    list.clear();
    int count = 0, e = 0;
    // An external node number as its internal one; 0 after the record error.
    auto node_of = [&](int ext) {
      if (ext < 1) return fail("   Illegal Node  ID number : ", ext), 0;
      const int node = IPOSIN(ext, mnpex, nnp);
      if (node == 0) fail("   Nonexisiting  Node ID number : ", ext);
      return node;
    };
    auto tolerance = [&](int at) { return n >= at ? r.v(at) : kDefaultTolerance; };
    auto take_found = [&] { list.insert(list.end(), found.begin(), found.begin() + count); };
    switch (type) {
      case 7:
        for (int j = 4; j <= n; ++j) {
          const int node = node_of(r.iv(j));
          if (node == 0) return;
          list.push_back(node);
        }
        break;
      case 11:
      case 12:
      case 13:
        MOD_0041(type - 10, r.v(4), std::fabs(tolerance(5)), nnp, tcoord, count, found.data(), lpu,
                 e);
        if (e != 0) return head();
        take_found();
        break;
      case 21: {
        const double ends[6] = {r.v(4), r.v(5), r.v(6), r.v(7), r.v(8), r.v(9)};
        NSETLN(ends, tolerance(10), nnp, tcoord, count, found.data());
        take_found();
        break;
      }
      case 22: {
        const double corners[6] = {r.v(4), r.v(5), r.v(6), r.v(7), r.v(8), r.v(9)};
        NSETBX(corners, nnp, tcoord, count, found.data());
        take_found();
        break;
      }
      case 24:
        MOD_0045(r.iv(4) - 10, r.v(5), std::fabs(tolerance(6)), mnpc, mpmnpc, meltyp, nnp, tcoord,
                 count, found.data(), nel, lpu, e);
        if (e != 0) return head();
        take_found();
        break;
      case 25: {
        const int a = node_of(r.iv(4));
        if (a == 0) return;
        const int b = node_of(r.iv(5));
        if (b == 0) return;
        double ends[6];
        for (int c = 0; c < 3; ++c) {
          ends[c] = tcoord[3 * (a - 1) + c];
          ends[3 + c] = tcoord[3 * (b - 1) + c];
        }
        NSETLN(ends, tolerance(6), nnp, tcoord, count, found.data());
        if (IPOSIN(a, found.data(), count) == 0) list.push_back(a);
        take_found();
        if (IPOSIN(b, found.data(), count) == 0) list.push_back(b);
        break;
      }
      case 31:
        for (int j = 4; j <= n; ++j) {
          const int sid = r.iv(j);
          if (sid < 1) return fail("   Doubly defined ID            : ", sid);
          const int s = IPOSIN(sid, mexnset, k);
          if (s == 0) return fail("   Nonexisting    ID            : ", sid);
          list.insert(list.end(), mnset + mpmnset[s - 1] - 1, mnset + mpmnset[s] - 1);
        }
        break;
      case 41: {
        // Start, stop and branch elements as internal numbers.
        std::vector<std::int32_t> elements;
        for (int j = 4; j <= n; ++j) {
          if (j == 5) continue;
          const int ext = r.iv(j);
          const int el = ext >= 1 ? IPOSIN(ext, melex, nel) : 0;
          if (el == 0) return fail("   Nonexisiting  Elem ID        : ", ext);
          elements.push_back(el);
        }
        MOD_0146(elements[0], r.iv(5), elements[1], n - 6, elements.data() + 2, nel, mnpc, mpmnpc,
                 melgeo, melmat, found.data(), count, lpu, e);
        if (e != 0) return head();
        take_found();
        break;
      }
    }
    count = static_cast<int>(list.size());
    UNIQLS(list.data(), count);
    // The set must fit in the node lists booked for all sets.
    if (mpmnset[k] - 1 + count > room)
      return fail("   Too many nodes in node sets   : ", mpmnset[k] - 1 + count);
    mexnset[k] = id;
    mpmnset[k + 1] = mpmnset[k] + count;
    for (int j = 0; j < count; ++j) mnset[mpmnset[k] - 1 + j] = list[j];
    ++k;
    nwmnset = mpmnset[k] - 1;
  }
  place.clear();
  nwmnset = mpmnset[k] - 1;
}

}  // namespace zanto
