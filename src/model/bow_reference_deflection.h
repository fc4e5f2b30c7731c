// The deflection of each beam under the reference load of the generated
// imperfections: a linear elastic solution of the beam frame, from which
// every beam's mid-span deflection relative to its chord is taken. A bow
// that way adds to the member's own bending under the load, so it is never
// set against it.
#pragma once

#include <cstdint>
#include <vector>

namespace zanto {

// The arrays the linear solution reads (internal numbering, 1-based
// contents as the model keeps them).
struct BowFrameModel {
  int nel = 0, nnp = 0, mxgepr = 0, mxelre = 0;
  const std::int32_t* meltyp = nullptr;  // element types: 15 beams
  const std::int32_t* melpas = nullptr;  // passive elements (non-zero) are left out
  const std::int32_t* mfract = nullptr;  // fractured elements (non-zero) are left out
  const std::int32_t* melgeo = nullptr;  // section of each element
  const std::int32_t* mnpc = nullptr;    // node lists
  const std::int32_t* mpmnpc = nullptr;  // start of each element's node list
  const std::int32_t* nboun = nullptr;   // six boundary codes per node
  const double* tcoord = nullptr;        // node coordinates
  const double* trot = nullptr;          // 3 x 3 per element, local = T global
  const double* tgepa = nullptr;         // section records: A, It, Iy, Iz, ...
  const double* relpa = nullptr;         // element records: word 4 the elastic modulus
  const double* cloadi = nullptr;        // reference node loads, 6 per node (global)
  const double* dloadi = nullptr;        // reference span loads, 6 per element (global)
};

// Solves the frame of beams (type 15) under the reference load. Other
// elements of two or more nodes are taken as stiff links between their first
// two nodes, elements of one node and held freedoms (any non-zero boundary
// code) as stiff supports; constraint equations and eccentricities are left
// out. Writes for every element two values, its mid-span deflection
// relative to its chord in local y and z (zero for elements that are not
// beams). False when the model has no beam, no load, a profile of more than
// 25 million values, or the solution fails: the caller then keeps the bows
// along the reference load.
bool bow_reference_deflections(const BowFrameModel& m, std::vector<double>& defl);

}  // namespace zanto
