// Shell-modelled tubular joints (SHELL and OVERLAP records) and the element
// type remapping that gives elements entered as beams, springs to ground and
// two-node springs the internal type and model code their material calls
// for.
//
// MCHELM (NSHELL x 3: joint node, chord elements 1 and 2), SHEDAT (NSHELL x
// 2: chord diameter and wall thickness, -1.0 when not given) and MSHEBR
// (NSHELL x MxBrace x 10: per joint and brace group the number of braces,
// then up to 9 brace elements) are stored column after column; all numbers
// are internal.
#pragma once

#include <cstdint>

namespace zanto {

// Room of the driver's tables of group counters (one per joint) and of the
// brace buffer.
inline constexpr int kShellJointTable = 1000;
// Braces one overlap group holds.
inline constexpr int kBracesPerGroup = 9;

// Reads exactly nshell SHELL records and, when nolgrp > 0, nolgrp OVERLAP
// records; nodes and elements are looked up among the input nodes (nnp) and
// elements (nel) only. counter (one per joint) counts each joint's groups;
// braces is the brace buffer. A group beyond mxbrace at its joint, a group
// of more than 9 braces, or more joints than the tables hold is refused.
// The first error: its report, ierr -1.
void PROSHE(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nnp,
            const std::int32_t* mnpex, int nel, const std::int32_t* melex, int nshell,
            std::int32_t* mchelm, double* shedat, std::int32_t* mshebr, int nolgrp, int mxbrace,
            std::int32_t* counter, std::int32_t* braces, int lpu, int& ierr);

// Stores one overlap group of nb braces at the joint whose node is `node`:
// the joint's counter is raised to g and MSHEBR(s, g, 1) = nb, MSHEBR(s, g,
// 1 + b) = brace b. A node that is no joint stores nothing. ierr untouched.
void STOOLG(int node, int nb, int nshell, const std::int32_t* braces, std::int32_t* counter,
            const std::int32_t* mchelm, std::int32_t* mshebr, int mxbrace, int lpu, int& ierr);

// Rewrites MELTYP and MELMOD of elements 1..nel by their material type
// (MATYP of MELMAT; elements without a material are skipped). nbeam and
// nsprng are not changed. Never fails.
void TYP15M(int nbeam, int nsprng, std::int32_t* meltyp, const std::int32_t* melmat,
            const std::int32_t* matyp, std::int32_t* melmod, int nel, int lpu, int& ierr);

}  // namespace zanto
