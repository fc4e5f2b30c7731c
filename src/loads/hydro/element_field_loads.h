// Element loads of the hydrodynamic subsystem that the time-dependent load
// cases and the load-field input use: the face pressure of an element, the
// drag kinds, the pipe-flow load of one flow row, and the hit fraction and
// line loads of an element in the load field of a source element.
#pragma once

#include <cstdint>

namespace zanto {

// The drag load of one drag record (RWDRAG from `record`) between the
// times t and T into the element block dload (6 per element): Drag_SegInc
// for the segment-increment kind 3, LOA_1260 for kinds 12 and 13,
// the segment model of a drag-load file for any other kind; LOA_1246 turns
// the element block into nodal loads. Status -1 on failure.
void Drag_SegInc(std::int32_t* iwa, double* rwa, double* record, double t, double T,
                 double* dload, int lpu, int& ierr);
void LOA_1260(std::int32_t* iwa, double* rwa, double* record, double t, double T, double* dload,
              int lpu, int& ierr);

}  // namespace zanto
