// Nodal loads on node sets.
#include "loads/input/node_set_loads.h"

#include <cstdint>
#include <string_view>

#include "data/pointer_lists.h"
#include "input/record_places.h"
#include "input/record_processing.h"
#include "loads/input/load_input_messages.h"

namespace zanto {

namespace {

constexpr int kSetMarker = -4321;

}  // namespace

void QafLoa_nSet(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                 int NLDCS, const std::int32_t* MEXLOA, const std::int32_t*, double* CLOADI,
                 int nNSet, const std::int32_t* MPMNSET, const std::int32_t* MNSET,
                 const std::int32_t* MEXNSET, int nnploa, int lookup, int lpu, int& ierr) {
  ierr = 0;
  RecordPlaceOnError place(lpu, ierr);
  const auto fail = [&](std::string_view text = {}, int value = 0) {
    if (text.empty()) {
      load_routine_line(lpu, "QafLoa_nSet");
    } else {
      load_read_refusal(lpu, "QafLoa_nSet", "NODELOAD", text, value);
    }
    ierr = -1;
  };
  const int slot = keyword_slot("NODELOAD");
  if (slot == 0) return fail();
  for (InputRecord r : records_of(slot, ifirst, ilast, rwa)) {
    place.at(r.pos);
    if (r.iv(2) != kSetMarker) continue;
    const int n = r.n();
    if (n < 5) return fail("   Too few parameters given      : ", n);
    const int lc = r.iv(1);
    if (lc < 1) return fail("   Illegal Loadcase ID number : ", lc);
    const int k = lookup == 0 ? IPOSIN(lc, MEXLOA, NLDCS) : (lc <= NLDCS ? lc : 0);
    // A load case that is not registered is refused.
    if (k == 0) return fail("   Illegal Loadcase ID number : ", lc);
    const int id = r.iv(3);
    if (id < 1) return fail("   Illegal NodeSet ID      : ", id);
    const int set = IPOSIN(id, MEXNSET, nNSet);
    if (set == 0) return fail("   Nonexisting  Node Set ID    : ", id);
    const int from = MPMNSET[set - 1], m = MPMNSET[set] - from;
    if (m <= 0) continue;
    if (m > nnploa) return fail();
    const int flag = r.iv(4);
    if (flag != 1 && flag != 2) return fail();
    double load[6];
    for (int j = 0; j < 6; ++j) load[j] = flag == 1 ? r.v(5 + j) / m : r.v(5 + j);
    double* block = CLOADI + static_cast<std::ptrdiff_t>(k - 1) * 6 * nnploa;
    for (int q = 0; q < m; ++q) {
      const int node = MNSET[from - 1 + q];
      if (node < 1 || node > nnploa) return fail();
      for (int j = 0; j < 6; ++j) block[6 * (node - 1) + j] += load[j];
    }
  }
}

}  // namespace zanto
