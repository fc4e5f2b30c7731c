// Arrays that a run books on its way, booked again at a restart.
//
// Some arrays are not booked with the model but by the first step that
// needs them, and then carry their values from step to step (the load
// totals of the last wave-load evaluation, for one). A run restarted after
// that step has not booked them yet when the stored state is put back; they
// are booked here first, as the state describes them, so that the state
// fills them and the continued run finds them as the uninterrupted run did.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "results/restart_state.h"

namespace zanto {

// Books every array of the state that `take(name, class)` accepts and that
// the work array does not hold, with its stored class, type and length.
// Returns the names that could not be booked (the store's messages go to
// unit lpu).
std::vector<std::string> book_arrays_of_state(
    std::int32_t* iwa, const RestartState& state,
    const std::function<bool(std::string_view name, std::string_view cls)>& take,
    std::int32_t lpu);

}  // namespace zanto
