// Element temperatures per load case (ELEMTEMP).
#include "loads/input/element_temperature_input.h"

#include <cstdint>
#include <string_view>
#include <vector>

#include "data/pointer_lists.h"
#include "input/load_case_numbering.h"
#include "input/record_places.h"
#include "input/record_processing.h"
#include "loads/input/load_input_messages.h"

namespace zanto {

namespace {

constexpr int kMaterials = -1002;

}  // namespace

void Pro_ElemTemp(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                  int NLDCS, int nelsiz, int MXTPEL, const std::int32_t* MELEX,
                  std::int32_t* MEXLOA, double* TEMPI, int internal, int add,
                  const std::int32_t* MELMAT, const std::int32_t* MEXMAT, int NMA, int lpu,
                  int& ierr) {
  ierr = 0;
  RecordPlaceOnError place(lpu, ierr);
  const auto fail = [&](std::string_view text = {}, int value = 0) {
    if (text.empty()) {
      load_routine_line(lpu, "Pro_ElemTemp");
    } else {
      load_read_refusal(lpu, "Pro_ElemTemp", "ELEMTEMP", text, value);
    }
    ierr = -1;
  };
  const int slot = keyword_slot("ELEMTEMP");
  if (slot == 0) return fail();
  const int words = MXTPEL < 3 ? MXTPEL : 3;
  std::vector<std::int32_t> elements;
  for (InputRecord r : records_of(slot, ifirst, ilast, rwa)) {
    place.at(r.pos);
    const int n = r.n();
    if (n < 5) return fail("   Too few parameters given      : ", n);
    const int lc = r.iv(1);
    if (lc < 1) return fail("   Illegal Loadcase ID number : ", lc);
    if (r.iv(2) != 1) return fail("   Illegal Load Type for LC   : ", lc);
    int k = 0;
    if (internal != 0) {
      k = lc <= NLDCS ? lc : 0;
    } else {
      const int used = used_load_cases(MEXLOA, NLDCS);
      k = IPOSIN(lc, MEXLOA, used);
      if (k == 0 && used < NLDCS) {
        MEXLOA[used] = lc;
        k = used + 1;
      }
    }
    // A load case that cannot be registered is refused.
    if (k == 0) return fail("   Illegal Loadcase ID number : ", lc);

    elements.clear();
    const bool by_material = n >= 6 && r.iv(6) == kMaterials;
    if (n == 5 || (by_material && n == 6)) {
      for (int e = 1; e <= nelsiz; ++e) elements.push_back(e);
    } else if (by_material) {
      for (int j = 7; j <= n; ++j) {
        const int id = r.iv(j);
        if (id < 1) return fail("   Illegal Material ID number : ", id);
        const int mat = IPOSIN(id, MEXMAT, NMA);
        if (mat == 0) return fail("   Nonexisting  Material ID number : ", id);
        for (int e = 1; e <= nelsiz; ++e) {
          if (MELMAT[e - 1] == mat) elements.push_back(e);
        }
      }
    } else {
      for (int j = 6; j <= n; ++j) {
        const int id = r.iv(j);
        if (id < 1) return fail("   Illegal Element ID number : ", id);
        const int e = IPOSIN(id, MELEX, nelsiz);
        if (e == 0) return fail("   Nonexisting  Element ID number : ", id);
        elements.push_back(e);
      }
    }
    double* block = TEMPI + static_cast<std::ptrdiff_t>(k - 1) * nelsiz * MXTPEL;
    for (int e : elements) {
      double* t = block + static_cast<std::ptrdiff_t>(e - 1) * MXTPEL;
      for (int j = 0; j < words; ++j) t[j] = (add == 1 ? t[j] : 0.0) + r.v(3 + j);
    }
  }
}

}  // namespace zanto
