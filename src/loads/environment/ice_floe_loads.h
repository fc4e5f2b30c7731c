// Ice loads of one drifting floe on the beam elements: the contact test, the
// line load of a touched element and the motion of the floe.
#pragma once

#include <cstdint>

namespace zanto {

// Contact test of element e against the floe of the ice record `ice`: x the
// coordinates of e's two nodes (3 per node); elicehit the contact records
// (mxelice words per element); rdiam the reciprocal of the element diameter
// (0 for sections other than tubes). hit: 1 contact, -1 overlap without
// contact, 0 neither (the sign of the contact counter). Failure: "*** ERROR
// IN LOA_3010 ***" in the message store, ierr -1.
void LOA_3010(int e, double* ice, const double* x, int mxelice, double* elicehit, double rdiam,
              int& hit, int lpu, int& ierr);

// Line load f(3, 2) (global, the two ends) of the touched element e: v the
// velocities of its two nodes (6 per node, translations first), t its
// transformation (column-major, rows the element axes), tmapa the material
// parameters (mxmapr per material). Failure: "*** ERROR IN LOA_3020 ***"
// in the message store, ierr -1.
void LOA_3020(int e, double* ice, const double* v, int mxelice, double* elicehit, const double* t,
              const double* tmapa, int mxmapr, double* f, int lpu, int& ierr);

// Moves the floe after an evaluation over the nel elements: its reaction
// from the element forces, its velocity from the reaction and the water
// drag over the time step dt, its node's displacement in u (6 per node).
void LOA_3030(double* ice, double* elicehit, int mxelice, int nel, const std::int32_t* mnpc,
              const std::int32_t* mpmnpc, double* u, double dt, int lpu, int& ierr);

}  // namespace zanto
