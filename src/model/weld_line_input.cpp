// Weld lines (WELDLINE records) into the weld-line table MWELDLIN.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "data/pointer_lists.h"
#include "input/record_places.h"
#include "input/record_processing.h"
#include "model/weld_line_and_node_set_input.h"

namespace zanto {

namespace {

// Columns of a weld line that this input fills: the two nodes and a 0.
constexpr int kWeldLineColumns = 3;

}  // namespace

// Row k of MWELDLIN (MxWldLin integers, at least 3) belongs to the k-th
// WELDLINE record: its two nodes (internal numbers) and 0; further columns
// are left alone. At most nWeldLin rows. NNP, nWeldLin, MxWldLin, MNPEX and
// MWELDLIN are found by name.
void Pro_WeldLine(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                  std::int32_t* iwa, double*, int lpu, int& ierr) {
  RecordPlaceOnError place(lpu, ierr);
  auto fail = [&](const std::string& read_line, const std::string& detail) {
    say(lpu, "*** ERROR IN Pro_WeldLine ***");
    if (!read_line.empty()) {
      say(lpu, read_line);
      say(lpu, detail);
    }
    ierr = -1;
  };
  const int slot = keyword_slot("WELDLINE");
  if (slot < 1) return fail("", "");
  std::int32_t st = 0;
  const std::int32_t* mstru = int_array_at(iwa, "MSTRU", lpu, st);
  if (mstru == nullptr) return fail("", "");
  int pst = 0;
  const int nnp = GTSTRU(mstru, "NNP", lpu, pst);
  const int nweldlin = GTSTRU(mstru, "nWeldLin", lpu, pst);
  const int width = std::max(GTSTRU(mstru, "MxWldLin", lpu, pst), kWeldLineColumns);
  const std::int32_t* mnpex = int_array_at(iwa, "MNPEX", lpu, st);
  std::int32_t* mweldlin = int_array_at(iwa, "MWELDLIN", lpu, st);
  if (pst != 0 || mnpex == nullptr || mweldlin == nullptr) return fail("", "");

  const std::string star = star_read_line("WELDLINE");
  int rows = 0;
  for (InputRecord r : records_of(slot, ifirst, ilast, rwa)) {
    place.at(r.pos);
    const int n = r.n();
    if (n < 3) return fail(star, int_line("   Too few parameters given      : ", n));
    if (r.iv(1) != 1)
      return fail(quote_read_line("WELDLINE"),
                  int_line("   Illegal ID List Type                  : ", r.iv(1)));
    int nodes[2] = {0, 0};
    for (int k = 0; k < 2; ++k) {
      const int id = r.iv(2 + k);
      if (id < 1) return fail(star, int_line("   Illegal Node  ID number : ", id));
      nodes[k] = IPOSIN(id, mnpex, nnp);
      if (nodes[k] == 0) return fail(star, int_line("   Nonexisiting  Node ID number : ", id));
    }
    if (rows >= nweldlin) return fail(star, "   Number of Weld Lines conflict.  ");
    std::int32_t* row = mweldlin + static_cast<std::ptrdiff_t>(width) * rows++;
    row[0] = nodes[0];
    row[1] = nodes[1];
    row[2] = 0;
  }
}

}  // namespace zanto
