// The drag-load model of line segments: the drag store read from the
// drag-load file and the sub-model of segment nodes and elements.
#pragma once

#include <cstdint>

#include "loads/hydro/drag_load_file.h"

namespace zanto {

// Builds the sub-model of the drag-loaded line segments in the drag store
// from the structure's beams and shells that carry drag (flags 1), with the
// four values v3..v6 of the drag-load record. Not available in this build.
void LOA_1236(std::int32_t* iw, double* rw, int nel, int nnp, const std::int32_t* meltyp,
              const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* tcoord,
              const std::int32_t* flags, const double* values, int lpu, int& ierr);

}  // namespace zanto
