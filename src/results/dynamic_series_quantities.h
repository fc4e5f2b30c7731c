// The global quantities a dynamic-result series can record: for each
// quantity number (1..74) its heading and the named real parameter of the
// model store that holds its value after a step.
#pragma once

#include <string_view>

namespace zanto {

struct DynamicSeriesQuantity {
  std::string_view heading;
  std::string_view parameter;
};

// Number of global quantities.
inline constexpr int kDynamicSeriesQuantities = 74;

// Quantity q (1..kDynamicSeriesQuantities).
const DynamicSeriesQuantity& dynamic_series_quantity(int q);

}  // namespace zanto
