#include "results/restart_state_booking.h"

#include "data/named_array_register.h"
#include "data/work_array_store.h"

namespace zanto {

namespace {

using i32 = std::int32_t;

// The type code of the state with its flag of four-byte reals on the
// results file (see results/restart_state.h).
constexpr i32 kBookedSingleOnFile = 16;

// The booking type of a stored type code; empty when there is none.
std::string_view booking_type(i32 stored) {
  switch (stored) {
    case 1:
      return "IN";
    case 2:
      return "SP";
    case 3:
      return "DP";
    case 3 + kBookedSingleOnFile:
      return "RE";
    case 4:
      return "I8";
    default:
      return {};
  }
}

}  // namespace

std::vector<std::string> book_arrays_of_state(
    std::int32_t* iwa, const RestartState& state,
    const std::function<bool(std::string_view name, std::string_view cls)>& take,
    std::int32_t lpu) {
  std::vector<std::string> missed;
  for (const RestartStateArray& a : state.arrays) {
    if (a.len <= 0 || !take(a.name, a.cls) || DMSIFN(iwa, a.name, 3) > 0) continue;
    const std::string_view type = booking_type(a.itype);
    i32 ptr = 0, err = 0;
    if (!type.empty()) ARBOOK(iwa, a.name, ptr, a.len, a.cls, type, lpu, err);
    if (type.empty() || err != 0 || DMSIFN(iwa, a.name, 1) != a.len ||
        DMSIFN(iwa, a.name, 2) != a.nwpi)
      missed.push_back(a.name);
  }
  return missed;
}

}  // namespace zanto
