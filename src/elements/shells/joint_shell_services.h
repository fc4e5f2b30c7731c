// Services of the joint-shell expansion: key nodes and node-element lists
// (first pass), then per joint the brace groups' key-node points, the
// eccentricities of overlapping braces, the connectivity of the joint
// element and the tubular data the element reads (second pass).
//
// MCHELM (nshell x 3: joint node, chord 1, chord 2), SHEDAT (nshell x 4),
// MNENOD (nshell x 2) and MSHPAR (nshell x 3) are stored column after
// column; MSHEBR (nshell x mxg x 10) holds per joint and group the brace
// count, then the braces, joint index fastest. Every failure writes its
// "*** ERROR IN <NAME> ***" report on lpu and sets ierr -1.
#pragma once

#include <cstdint>

#include "joints/joint_shell_geometry.h"

namespace zanto {

// Reals per brace in the brace data of the second pass: word 1 the brace
// inclination, words 2-4 its footprint in its own axes (from the joint
// axes set-up); words 5-7 the footprint in the joint frame (from CHCKOL).
inline constexpr int kJointBraceWords = kShellGeoBraceWords;
// Largest number of brace groups (intersection curves) of one joint.
inline constexpr int kMaxJointGroups = 12;

// First pass, per joint: the braces of its overlap groups (counter: the
// overlap groups per joint) and every other beam at the joint node as a
// group of its own; the joint node's element list becomes (chord 1, chord
// 2, joint element NEL - NSHELL + i) and each group gets a key node,
// numbered on from NNP - NSURNP, whose list is the joint element and the
// group's braces. A non-beam element at the node, more than mxg (or 12)
// groups, a key node beyond NNP or a list longer than mxelnp fail.
void ADDKEY(int nel, int nshell, int nnp, int nsurnp, std::int32_t* mshebr,
            const std::int32_t* mchelm, const std::int32_t* counter, std::int32_t* mnelnp,
            std::int32_t* melnp, int mxelnp, int mxg, const std::int32_t* meltyp, int trace,
            int lpu, int& ierr);

// MNENOD(s, 1) := NEL - NSHELL + s; MNENOD(s, 2) := groups of joint s + 1
// (the groups up to the first empty one, at most mxg).
void CNENOD(int mxg, int nel, int nshell, const std::int32_t* mshebr, std::int32_t* mnenod,
            int trace, int lpu, int& ierr);

// Joint `is`: the joint frame (rows the unit axes; x along chord 1 from the
// joint node, the first brace's footprint in the x-z plane) into frame(9);
// each brace's footprint in that frame into its brace data, words 5-7;
// then coords (in: the footprint of every brace; out: one key-node point
// per group): a single brace's footprint, or the common point of an overlap
// group (COMNOD), whose braces get their eccentricity vectors in eccv (3
// per brace, in group order).
void CHCKOL(int is, int nshell, int nbrace, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
            const std::int32_t* mchelm, const std::int32_t* mshebr, const double* shedat,
            const double* tcoord, int mxg, double* coords, double* brace_data, double* eccv,
            double* frame, int trace, int lpu, int& ierr);

// The common point of the `count` braces from brace `first` of group
// `group`: brace points at radius r = sqrt(y^2 + z^2) from the chord axis,
// 0.98 R <= r <= 1.02 R, with angle atan2(y, z) in the joint frame; the key
// node (mean x, R sin(mean angle), R cos(mean angle)) into key (global) and
// each brace's eccentricity (its point minus the key node) into eccv.
void COMNOD(int first, int nbrace, int group, int count, const double* frame,
            const double* points, double* eccv, double* key, const double* x0, double radius,
            int trace, int mxg, int lpu, int& ierr);

// Joint `is`: for the braces of its overlap groups (groups of two or more,
// in order), a new eccentricity entry ecc_counter + 1 (external number
// -entry) holding the brace's eccentricity vector, at the brace end at the
// joint node; ecc_counter is advanced and must stay within necc.
void ADDECC(int is, int nshell, int nbrace, int& ecc_counter, int necc,
            const std::int32_t* mnpc, const std::int32_t* mpmnpc, const std::int32_t* mshebr,
            const std::int32_t* mchelm, const double* eccv, std::int32_t* melecc, double* ecc,
            std::int32_t* mexecc, int trace, int mxg, int lpu, int& ierr);

// Joint `is`: the joint element elem_counter + 1 with nodes (joint node,
// its ncurve key nodes node_counter + 1, ...), external number -(9900000 +
// the joint node's external number); each group's braces are moved from
// the joint node to the group's key node (external number -node). Both
// counters advance and must stay within nel and nnp.
void UPMNPC(int is, int nshell, int ncurve, int& elem_counter, int nel, int& node_counter, int nnp,
            std::int32_t* mnpc, std::int32_t* mpmnpc, const std::int32_t* mchelm,
            const std::int32_t* mshebr, std::int32_t* mnpex, std::int32_t* melex, int trace,
            int mxg, int lpu, int& ierr);

// Joint `is` with joint element `element`: MSHPAR(is) = (element, nbrace,
// ncurve); SHEDAT(is, 3..4) = chord 1's elastic modulus and the material
// value after it; the brace records of BRDATA (x0, phi0, beta, d/t, theta)
// from MPBRDA(is) on in group order, MPBRDA(is + 1) behind them; MBRGRP the
// group of each brace. braces holds (brace, far node) pairs in group order.
void TUBDAT(int is, int nshell, int element, int nbrace, int ncurve, int ntotbr, int mxgepr,
            int mxmapr, const std::int32_t* melgeo, const std::int32_t* melmat,
            const double* tcrgeo, const double* tmapa, const std::int32_t* mshebr,
            const std::int32_t* mchelm, double* shedat, const double* brace_data,
            const std::int32_t* braces, std::int32_t* mshpar, double* brdata,
            std::int32_t* mbrgrp, std::int32_t* mpbrda, int trace, int mxg, int lpu, int& ierr);

}  // namespace zanto
