// Grouted tubular joints: capacities per unit yield stress of a brace at a
// grout-filled chord, and the joint-model-1 spring characteristics built
// from them (Jnt_Grout00, declared in joint_input.h, runs them per joint).
#pragma once

#include <cstdint>
#include <string_view>

namespace zanto {

// Capacities mi, mo, p and the brace area term ab of a brace at a grouted
// chord, rule "MSL" or "ISO", type 'Y', 'K' or 'X' (first character), theta
// the brace inclination in radians, u the chord utilisation. An other rule
// or type prints its report and sets ierr -1; the outputs are then left.
void JntGro(std::string_view rule, std::string_view type, double theta, double D, double T,
            double d, double t, double u, int lpu, double& mi, double& mo, double& p, double& ab,
            int& ierr);

// Scales ab, p, mi, mo by the joint's s2 in place and writes the axial
// (asymmetric, deformation scale D), in-plane and out-of-plane (scale 1)
// characteristics and the linear shear material of the joint element e's
// material set, with forces times fyb.
void JntGro_Curves(int e, double fyb, int mxmapr, const std::int32_t* melmat, double* tmapa,
                   std::int32_t* matyp, double srsjnt, double& ab, double& p, double& mi,
                   double& mo, double dchord);

}  // namespace zanto
