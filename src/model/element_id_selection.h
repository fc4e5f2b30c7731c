// The elements that an option record names by one of four input formats:
// 1 element IDs, 2 material IDs, 3 geometry IDs, 4 all elements. The keyword
// processors of the element options share the checks and their detail lines.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "data/pointer_lists.h"

namespace zanto {

struct ElementTables {
  int nel = 0, nma = 0, nge = 0;
  const std::int32_t* melex = nullptr;
  const std::int32_t* mexmat = nullptr;
  const std::int32_t* melmat = nullptr;
  const std::int32_t* mexgeo = nullptr;
  const std::int32_t* melgeo = nullptr;
};

// Calls visit(e) for every element the IDs select, in the order of the IDs
// (materials and geometries: their elements in element order; format 4:
// every element). On a fault calls fail(detail, value) (value -1: no value)
// and returns false; the elements visited before stay visited.
template <class Visit, class Fail>
bool select_elements(int format, std::span<const int> ids, const ElementTables& t, Visit visit,
                     Fail fail) {
  const int m = static_cast<int>(ids.size());
  auto by_property = [&](const std::int32_t* mex, const std::int32_t* mel, int count,
                         std::string_view illegal, std::string_view missing) {
    if (m > count) return fail("   Too many elements specified           : ", m), false;
    for (int id : ids) {
      if (id < 1) return fail(illegal, id), false;
      const int j = IPOSIN(id, mex, count);
      if (j == 0) return fail(missing, id), false;
      for (int e = 1; e <= t.nel; ++e)
        if (mel[e - 1] == j) visit(e);
    }
    return true;
  };
  switch (format) {
    case 1:
      if (m > t.nel) return fail("   Too many elements specified           : ", m), false;
      for (int id : ids) {
        const int e = id >= 1 ? IPOSIN(id, t.melex, t.nel) : 0;
        if (e < 1 || e > t.nel)
          return fail("   Illegal external element number       : ", id), false;
        visit(e);
      }
      return true;
    case 2:
      return by_property(t.mexmat, t.melmat, t.nma, "   Illegal external Material ID          : ",
                         "   Nonexsisting external Material ID     : ");
    case 3:
      return by_property(t.mexgeo, t.melgeo, t.nge, "   Illegal external Geometry ID          : ",
                         "   Nonexsisting external Geometry ID     : ");
    case 4:
      for (int e = 1; e <= t.nel; ++e) visit(e);
      return true;
    default:
      return fail("   Illegal Input Format Type             : ", format), false;
  }
}

}  // namespace zanto
