// Tubular-joint input and expansion: joint capacity records, fatigue
// joints, brace eccentricities, joint expansion, joint options and grouted
// joints (the connection records are in joint_records.h). The routines take
// the work-array views and the record tables and find their arrays by name.
#pragma once

#include <cstdint>

#include "joints/joint_records.h"

namespace zanto {

// The joint-capacity input: one "CHJOINT" record per joint (NJOINT of them)
// and the records "JSURFSIZ", "JNTPLAS ", "JNT_FORM" and "JNTOPTION"
// (options 1 and 2). Fills MJNTDA (node, chord-1, chord-2, geometry, code per
// joint, internal numbers), MJNTOPT words 1 to 3, MJNTFORM, XDATAJNT,
// USJOIN, SRSJNT and HAPJNT, found by name. nnpin, nelin and ngein are the
// node, element and geometry counts of the input (the joint items are not
// made yet). A faulty record prints "*** ERROR IN PROJNT ***" with the
// keyword and the reason and sets ierr -1; nothing after it is read.
void PROJNT(std::int32_t* iwa, double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
            int nnpin, int nelin, int ngein, int lpu, int& ierr);

// The check for braces almost parallel to chord-1 at a joint node (inode,
// internal numbers): every element at the node other than the chords must
// have two nodes; one longer than 0.001 whose line makes less than 10
// degrees with the line from the node to chord-1's far node (or more than
// 170) is listed on the message unit; flag -1 when one is found or an
// element has not two nodes, else left as it was.
void MSC_0061(int inode, int ichord1, int ichord2, const std::int32_t* mnpc,
              const std::int32_t* mpmnpc, const double* tcoord, int nel,
              const std::int32_t* mnpex, const std::int32_t* melex, int lpu, int& flag);
// The "FATIGUE" input: the joint nodes go into MFATNP, and their joint
// records (fatigue_joints.h) are built in a data set of their own inside the
// scratch array TSCRA. saved != 0 takes the connectivity saved before the
// joint and shell expansions (MNPC_0, MPMNPC_0, MNELNP_0, MELNP_0). Input
// errors print "*** ERROR IN Pro_Fatigue ***" with the offending value; a
// failing joint adds its node; ierr -1.
void Pro_Fatigue(std::int32_t* iwa, double* rwa, const std::int32_t* ifirst,
                 const std::int32_t* ilast, int saved, int lpu, int& ierr);
// Brace eccentricities at every joint moved onto the chord axis (see
// MOD_0130); necc in/out: the eccentricity entries in use.
void Jnt_UpdEcc(std::int32_t* iwa, double* rwa, const std::int32_t* ifirst,
                const std::int32_t* ilast, int& necc, int lpu, int& ierr);
// The joint expansion: per brace a new node (at eyelift times the chord
// radius) and a joint element from the chord node to it, with its geometry,
// material and, by joint model, spring materials; the joint records are
// filled. Left-over reserved slots become inert elements; NMA becomes the
// number of materials in use. Failures: "*** ERROR IN JNTEXP ***" with the
// failing step, ierr -1.
void JNTEXP(std::int32_t* iwa, double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
            double eyelift, int lpu, int& ierr);
// Joint options: scale factors, short-can warnings and the "JNTOPTION"
// codes from 100, the can completion of every brace row and the label file
// "short_can_info.usl".
void Pro_JntOpt(std::int32_t* iwa, double* rwa, const std::int32_t* ifirst,
                const std::int32_t* ilast, int lpu, int& ierr);
// Grouted joints: each joint whose chords are grouted (or whose option asks
// for it) gets grouted-joint springs of joint model 1; nma in/out.
void Jnt_Grout00(std::int32_t* iwa, double* rwa, const std::int32_t* ifirst,
                 const std::int32_t* ilast, int& nma, int lpu, int& ierr);

}  // namespace zanto
