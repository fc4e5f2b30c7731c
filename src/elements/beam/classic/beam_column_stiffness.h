// Beam-column stiffness and first-iteration loads of the classic beam
// element, in the element's own axes.
//
// Degrees of freedom: ux, uy, uz, rx, ry, rz at end 1 (1-6), then end 2
// (7-12); matrices 12 x 12 column by column. Axial force positive in
// compression.
//
// Records read (1-based slots):
//   element record R:  1 length L, 2 and 3 the Euler loads of the Iy and Iz
//                      bending planes, 4 Young's modulus E, 5 its change in
//                      the step, 6 yield stress, 7 its change in the step;
//   section record S:  1 area A, 2 torsion constant, 3 Iy, 4 Iz, 7 shear
//                      area paired with Iz, 8 shear area paired with Iy,
//                      10 and 11 outer diameter and wall thickness of a pipe;
//   material record M: 2 Poisson's ratio, 5 thermal expansion coefficient.
// Distributed load q (6): x, y, z at end 1, then at end 2, element axes.
// Temperatures (3): axial T0, gradient Ty, gradient Tz.
#pragma once

#include <cstdint>

namespace zanto {

// V := (x1, x2, x3, x4, -x5, x6, x7, x8, x9, -x10, x11, -x12).
void SETV12(double x1, double x2, double x3, double x4, double x5, double x6, double x7, double x8,
            double x9, double x10, double x11, double x12, double* v);

// K := the 12 x 12 pattern of the axial (KA), torsion (KT) and the two
// bending sets (k1 transverse, k2 coupling, k3 near-end rotation, k4
// carry-over; the y set for the z displacements and rotations about y, the
// z set for the y displacements and rotations about z).
void STF12(double ka, double kt, double k1y, double k2y, double k3y, double k4y, double k1z,
           double k2z, double k3z, double k4z, double* k);

// Cubic deflection of the element deformations D over s = x/L:
// uy(s) = CY(1) s^3 + CY(2) s^2 + CY(3) s + D(2), uz alike with CZ; BY and
// BZ (3 x 4) map (D(2), D(6), D(8), D(12)) and (D(3), D(5), D(9), D(11))
// to CY and CZ.
void HERMCO(double el, const double* d, double* cy, double* cz, double* by, double* bz);

// Elastic beam-column stiffness K0 for the end forces F (F(1) the axial
// force) and, with MODE 2, the fixed-end loads Q of the distributed load
// q. MODE 1 gives the stiffness only; MODE 0 or less leaves out the
// axial-force (stability) functions. Shear flexibility is included when the
// section's shear areas exceed 1e-15.
void BCSTF1(std::int32_t iel, std::int32_t mode, const double* r, const double* s, const double* m,
            const double* f, const double* q, double* k0, double* qv);

// The element matrix K (elastic beam-column stiffness plus the
// large-displacement kernel of the deformations D) and, on the first
// iteration (ITER 0), the load vector Q: fixed-end loads, temperature,
// change of Young's modulus of a damaged element, internal pressure of a
// pipe (IGTYP 1). QTOT (the total distributed load) is not read. RINDEF
// holds the element's reference deformations; IDAMG non-zero marks a
// damaged element. Q is not touched when ITER is not 0. With the node
// coordinates held (HELD_GEOMETRY) the stiffness leaves out the chord term
// of the axial force, which the forces of a held geometry do not carry.
void EL01BC(std::int32_t iel, std::int32_t igtyp, std::int32_t iter, const double* r,
            const double* s, const double* m, const double* q, const double* qtot,
            const double* tempi, const double* tempt, double pressi, double presst, const double* f,
            const double* d, double* k, double* qv, const double* rindef, std::int32_t idamg,
            bool held_geometry = false);

// Share of its elastic bending and torsional stiffness that a fully
// plastic half element keeps.
constexpr double kPlasticHalfResidualShare = 0.001;

// The fully plastic half element: a string with the yield force in
// tension or compression (its lateral stiffness fy A / L positive in
// tension, negative in compression), residual bending and torsion
// stiffness, the axial stiffness scaled by the hardening ratio H. In tension (end-1 axial force
// F(1) negative) the half flows at constant volume: STRETCH is its length
// over its length without plastic elongation, its area A / STRETCH, and
// the force it carries loses F / L for each unit of lengthening, so that
// its axial stiffness is (E H / (1 + H) A / STRETCH - |F(1)|) / L (at least
// the thousandth of E A / L before that loss): the tension member necks
// once its hardening no longer outgrows its true stress. On the first
// iteration Q holds the end forces of q and, with a temperature increment
// or damage, the change of the plastic axial force. QTOT is not read.
void EL01FP(std::int32_t iel, std::int32_t iter, const double* r, const double* s, const double* m,
            double h, const double* q, const double* qtot, const double* tempi, const double* tempt,
            const double* f, const double* d, double* k, double* qv, std::int32_t idamg,
            double stretch = 1.0);

}  // namespace zanto
