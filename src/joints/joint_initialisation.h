// Initialisation of one joint during the joint expansion: its connection
// records, its joint property record (brace rows and joint values), the
// automatic can detection of its braces, and (joint model 3) the spring
// material sets of its joint elements.
#pragma once

#include <cstdint>

#include "joints/joint_model.h"

namespace zanto {

// The brace data of one joint from the joint axes step: per brace the
// brace angle and its position (x, y, z) in the joint axes.
struct JointBraceData {
  const std::int32_t* braces;  // (brace element, far node) pairs
  const double* data;          // kShellGeoBraceWords per brace
};

// Connection records of joint j: records iconn + 1 .. iconn + nb must hold
// j, the joint node and the code (else "*** ERROR IN JNT_Ini_MJCD ***",
// ierr -1); words 3, 4, 6, 7, 8 := joint element e1 + k - 1, k, end1, c1,
// endc1, words 9 and 10 := 0.
void JNT_Ini_MJCD(int j, int nb, int iconn, int node, std::int32_t* mjcd,
                  const std::int32_t* mpmjcd, int e1, int code, int end1, int c1, int endc1,
                  int lpu, int& ierr);

// Brace rows and joint values of joint j (kind 1, nb braces); par3, level,
// par2: joint values 12, 13 and 14. ierr -1 on a record of another kind or
// brace count, or a joint without a pipe brace.
void JNT_Ini_JPD(const JointModel& d, int j, int nb, int c1, int c2, double par3, double level,
                 double par2, const JointBraceData& b, int lpu, int& ierr);

// The validity ranges of the joint capacity formulas of the design codes
// (formulation codes -1, -4 and -6 to -11; every other code is passed
// over): 0.2 <= beta <= 1.0, 10 <= gamma <= 50, 30 <= theta <= 90 degrees
// and a chord yield stress of at most 500 MPa. A joint whose record (brace
// rows and joint values of JNT_Ini_JPD) lies outside gets one warning on
// lpu naming each parameter outside, its value (for beta and theta of the
// first brace outside, with the brace's external element number) and its
// range; the formulas are still used. True when a warning was written.
bool Jnt_ValidityWarn(const JointModel& d, int j, int nb, int code, int lpu);

// The whole initialisation of joint j: iconn and matcount advance by the
// connections and materials used.
void JNT_Ini_00(const JointModel& d, int j, int nb, int& iconn, int e1, const JointBraceData& b,
                int& matcount, int model, int lpu, int& ierr);

// Can detection of the nb braces of joint j (columns 24 to 27 and 32 of the
// brace rows).
void Jnt_CanGeo2(const JointModel& d, int j, int nb, int node, int c1, int c2,
                 const std::int32_t* braces, int lpu, int& ierr);

// The can of one brace: can length, diameter, thickness, nominal thickness
// and distance of the weld toe to the can end. gc: the chord geometry.
void Jnt_CanBrc(const JointModel& d, int node, int c1, int c2, int brace, int gc,
                double& canlen, double& candiam, double& canthick, double& thicknom,
                double& disttoe, int lpu, int& ierr);

// The chord side of the can of a brace: the brace direction in that side's
// chord axes (3 reals), the chord member, the distance from the brace
// crossing to the can end and the member beyond the can (0 when none).
void MSC_0092(const JointModel& d, int node, int c1, int c2, int brace, int gc, double bdiam,
              double* direction, int& chord, double& distance, int& beyond, int lpu, int& ierr);

}  // namespace zanto
