// Forces of the classic curve springs (types 48, 49 and 491, model code 0)
// read straight from their force-displacement curves, the straight-length
// option of the type-491 springs, and the ratios of the spring forces to
// their capacities.
//
// A spring material record in TMAPA (MXMAPR reals): words 1-6 the curve
// record of each local degree of freedom (a whole number held in a real, 0
// none), words 11-16 the capacity of each. A curve record: word 2 the
// scaling option, word 3 the scale factor, word 6 the scaling mode, word 8
// the number of points, the points from word 9 (force, then displacement).
// ELHIST holds four words per degree of freedom from MPELHI(iel); the first
// is the curve state, whose magnitude 3 marks a hyperelastic curve. A
// type-491 record also holds word 25 the straight-length switch, word 26
// the initial and word 27 the last distance of its two nodes.
#pragma once

#include <cstdint>

namespace zanto {

// The most interpolation pairs a curve may give (origin included).
inline constexpr int kSpringForcePairs = 100;

// The force and the tangent (its derivative) of one curve component of np
// (force, displacement) points at the total displacement u in its four-word
// curve state. The curve passes through the origin and runs on beyond its
// last point on each side along its last segment; scale_both (above 1e-9)
// scales both coordinates of every point. An unshifted, plastic or
// hyperelastic state is on the curve at u less the origin shift. After a
// load reversal (unloading or elastic with the origin shifted) the component
// crosses the elastic range of the shifted curve (between its first
// negative and first positive point) on the straight line from the point
// where it left the plastic branch, the force it had there, to the first
// point of the other side: the force is continuous at the reversal, where
// it returns to the branch it left, and where it reaches the other side.
// Beyond the reversal point it is back on that branch, beyond the other
// side's first point on the shifted curve. False (the curve reorganisation's
// lines on lpu) when the curve is refused.
bool spring_curve_state_force(int np, const double* points, const double* state, double scale_both,
                              double u, double& force, double& tangent, int lpu);

// The total forces tfle (the element's 6 or 12 local values) of spring iel
// from its curves at the total displacements of UL (12 per element, whole
// array), each in its curve state (spring_curve_state_force); mixed
// hyperelastic and elasto-plastic curves are refused. Nothing
// is done when the iteration flag itflag ("IEQCOR" + ITMAX) is 0 or below.
// meldamg/elmdamg (mxdamgpr words per element) may be null: no damage.
// ierr -1 on failure.
void SPRFOR(int iel, double* tfle, const std::int32_t* melmat, const double* tmapa, int mxmapr,
            const double* elhist, const std::int32_t* mpelhi, const double* ul,
            const std::int32_t* meldamg, const double* elmdamg, int mxdamgpr, int type,
            int itflag, int lpu, int& ierr);

// The tangent stiffness of each of the six local degrees of freedom of
// spring iel that goes with the forces of SPRFOR: the derivative of each
// component's force at the element's local displacements ul (its 12
// values), with the same scaling and damage (0 without a curve). ierr -1
// (with SPRFOR's lines) on failure.
void spring_curve_tangents(int iel, const std::int32_t* melmat, const double* tmapa, int mxmapr,
                           const double* elhist, const std::int32_t* mpelhi, const double* ul,
                           const std::int32_t* meldamg, const double* elmdamg, int mxdamgpr,
                           int type, double* k6, int lpu, int& ierr);

// For a type-491 spring: word 27 of its history takes the current distance
// of its two nodes; with the straight-length switch 1 the axial local
// displacements become the change of that distance (DUL, UL whole arrays).
// Other types are untouched.
void SPRLEN(int iel, double* elhist, const std::int32_t* mpelhi, const std::int32_t* mnpc,
            const std::int32_t* mpmnpc, const double* tcoord, double* dul, double* ul,
            const std::int32_t* meltyp, int lpu, int& ierr);

// Result words 8-13 of relpa (the element's record) for types 48, 49, 491:
// force component k (its magnitude for 491) over capacity word 10 + k; 0
// without a curve or with a capacity below 1e-10. Other types: nothing.
void SPRRAT(int iel, const double* force, double* relpa, int itype, const std::int32_t* melmat,
            int mxmapr, const double* tmapa, int lpu, int& ierr);

}  // namespace zanto
