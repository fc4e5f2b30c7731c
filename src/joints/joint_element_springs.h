// Spring materials of the joint elements made by the joint expansion: the
// ten-point joint characteristic (symmetric and with separate tension and
// compression capacities), the material sets of joint models 1 and 3, the
// user spring materials of code -101 joints, and the characteristics of
// the user-defined joints (code -3) and user joint springs (code -101).
#pragma once

#include <cstdint>
#include <string_view>

#include "joints/joint_model.h"

namespace zanto {

// Ten (force, deformation) points from word 9, word 1 = 2.0, word 8 = 10:
// (0, -(c+1)u), (0, -cu), (-F, -pu), (-F, -qu), (-rF, -yu), (rF, yu),
// (F, qu), (F, pu), (0, cu), (0, (c+1)u). A shape factor below 1e-10 takes
// its default (y 0.001, q 0.01, p 0.05, c 0.1).
void JntSprCrv(double* record, double u, double F, double r, double y, double q, double p,
               double c);
// The same with the tension capacity ft on the positive side and the
// compression capacity fc on the negative side; when they differ the
// origin (0, 0) is a point of its own between (-r fc, -yu) and (r ft, yu),
// eleven points, so that the characteristic carries no force at zero
// deformation.
void JntSprCrvAs(double* record, double u, double ft, double fc, double r, double y, double q,
                 double p, double c);

// Linear characteristic (-s, -1), (s, 1) into a point-wise material record.
void jnt_linear_record(double* record, double s);

// Joint model 1: for each of the nb joint elements e1, e1 + 1, ... a
// material set K+1 .. K+5 after the material counter K (advanced by 5 per
// brace): K+1 of type 3 naming its freedom materials, word 10 the yield
// stress fy of e's material; the axial (u = chord D), in-plane and
// out-of-plane (u = 1) characteristics of capacities fy P s2 from words 1,
// 5, 6 of e's property record, and a linear shear and torsion material of
// stiffness 1000 fy P1 s2 / D. srsjnt: the joint's surface sizes.
void JntSprMdl1(const JointModel& d, int e1, int& matcount, int nb, double srsjnt, double dchord,
                int lpu, int& ierr);

// Joint model 3: for brace k of nb joint elements e1, ... a material set
// m .. m + 5 after the material counter (advanced by 6 per brace); the
// joint element gets m; words 41-45 of m the spring-model defaults of the
// code; the extra values (five, those above 1e-6) then replace those of the
// first brace's material.
void JNT_IniSpr(const JointModel& d, int& matcount, int e1, int nb, int model, int code,
                const double* extra, int lpu, int& ierr);

// Code -101 with a model other than 3: the joint elements take the user
// spring material of their brace's slot (USJOIN column usjoin); word 11 of
// it = fy.
void JNTSPR(const JointModel& d, int e1, int nb, const double* usjoin, const std::int32_t* braces,
            double fy, int lpu, int& ierr);

// One branch ("C" compression, "T" tension) of the point-wise record R into
// the joint curve cv (stiffness, scale, count, normalised points). A branch
// of more than kJntUserBranchPoints points is refused: ierr -1.
inline constexpr int kJntUserBranchPoints = 12;
void Jnt_UsrSpri_3(const double* R, double* cv, std::string_view branch, int lpu, int& ierr);

// Characteristics of connection i of a user-defined joint from its
// capacities mi, mo, na, the axial deformation scale ea, the first-yield
// fraction f and capacity scale s (0.6 and 1 when not above 1e-8).
void Jnt_UsrSpri_2(int i, double mi, double mo, double na, double ea, double f, double s,
                   const std::int32_t* mjcd, const std::int32_t* mpmjcd,
                   const std::int32_t* melmat, double* tmapa, int mxmapr, int lpu, int& ierr);

// Characteristics of connection i of a user-spring joint from the user's
// spring material named in word 6 of its connection record.
void Jnt_UsrSpri_USP(int i, const std::int32_t* mjcd, const std::int32_t* mpmjcd,
                     const std::int32_t* melmat, double* tmapa, int mxmapr, int lpu, int& ierr);

}  // namespace zanto
