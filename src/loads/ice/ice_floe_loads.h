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

// The two halves of LOA_3030 for a run in time, where an evaluation finds
// the floe where it is at its own time: before the contact tests the floe
// moves on with its velocity over the time dt since the evaluation before
// (Ice_FloeAdvance); after the loads the force of the structure changes
// its velocity over that time (Ice_FloeAccelerate, which also stores the
// force in words 30 to 35).
void Ice_FloeAdvance(double* ice, const std::int32_t* mnpc, const std::int32_t* mpmnpc, double* u,
                     double dt);
void Ice_FloeAccelerate(double* ice, double* elicehit, int mxelice, int nel, double dt);

// The inner steps, in the order they run.
// Contact geometry of one element (x its two nodes) against the floe: the
// contact record c (1-based words 1-17, 31, 32) of the element.
void LOA_3011(const double* ice, const double* x, double* c, int lpu, int& ierr);
// One node against the floe of centre p (its height ignored): contact when
// closer than diameter / 2; the penetration diameter / 2 - distance.
void Ice_Contact(const double* p, double diameter, const double* node, bool& contact,
                 double& penetration);
// Inclination angle (radians) of the element from lower to upper node in the
// vertical plane of the floe's horizontal velocity. Without horizontal
// velocity: "*** ERROR IN LOA_3013 ***".
void LOA_3013(const double* ice, const double* upper, const double* lower, double& theta, int lpu,
              int& ierr);
// Relative velocity u of the floe against the element (v: 6 per node) and
// ud, u in the frame of the horizontal drift direction. Without one:
// "*** ERROR IN LOA_3021 ***".
void LOA_3021(const double* ice, const double* v, double* u, double* ud, int lpu, int& ierr);
// Crushing pressure p (Pa) of the ice material tm (T1 the model 1, 2 or 3)
// for the geometry g (1/diameter, angle, h, width f, contact length, f times
// the thickness length), the zone state z (ELICEHIT from word 51), the
// speeds (|u|, u across, u along the element) and the penetrations pen(2).
void LOA_3100(const double* g, const double* tm, double* z, const double* speeds, const double* pen,
              double& p, int lpu, int& ierr);
// The zone model: the mean zone pressure p3 (MPa) of the zones of width
// T2 h across the contact width, each loading with the penetration and
// failing at a random strength.
void LOA_3130(const double* g, const double* tm, double* z, const double* speeds, const double* pen,
              double& p3, int lpu, int& ierr);
// The force on the floe (words 30-32 minus the element forces of the k
// elements in contact) plus the water drag of the drift on it.
void Ice_FloeMotion(double* ice, const double* elicehit, int mxelice, int nel, double* force,
                    int& k);
// A normal random number (mean, sd) by the Box-Muller transform of two
// draws of the process-wide linear congruential generator (seed when its
// state is 0).
double Rnd_Gauss(double seed, double mean, double sd);
// The process-wide state of that generator (0 at start).
std::int32_t& ice_random_state();

}  // namespace zanto
