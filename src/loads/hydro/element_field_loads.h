// Element loads of the hydrodynamic subsystem that the time-dependent load
// cases and the load-field input use: the face pressure of an element, the
// drag kinds, the pipe-flow load of one flow row, and the hit fraction and
// line loads of an element in the load field of a source element.
#pragma once

#include <cstdint>

namespace zanto {

// Adds the nodal forces of the pressure `pressure` on the face of element
// iel into the nodal block cload (6 per node). Status -1 on failure.
void LOA_0405(std::int32_t* iwa, double* rwa, int iel, double pressure, double* cload, int lpu,
              int& ierr);

// The drag load of one drag record (RWDRAG from `record`) between the
// times t and T into the element block dload (6 per element): Drag_SegInc
// for the segment-increment kind 3, LOA_1260 for kinds 12 and 13,
// the segment model of a drag-load file for any other kind; LOA_1246 turns
// the element block into nodal loads. Status -1 on failure.
void Drag_SegInc(std::int32_t* iwa, double* rwa, double* record, double t, double T,
                 double* dload, int lpu, int& ierr);
void LOA_1260(std::int32_t* iwa, double* rwa, double* record, double t, double T, double* dload,
              int lpu, int& ierr);

// The hit fraction of face element `face` in the load field of element
// `source` with the field parameter; LOA_0406 the six line loads of beam
// `beam` in that field. Status -1 on failure.
double LOA_0404(int face, int source, double parameter, int lpu, int& ierr);
void LOA_0406(int beam, int source, double parameter, double* loads, int lpu, int& ierr);

}  // namespace zanto
