// Services of the joint-shell elements that the joint-shell expansion
// calls: key nodes and node-element lists, joint element node counts,
// overlap checks, brace eccentricities, connectivity and tubular data. Not
// available in this build: each reports "<NAME> is not available in this
// build" and fails with status -1.
#pragma once

#include <cstdint>

namespace zanto {

// Per joint: the braces of its overlap groups and every other beam at the
// joint node as a group of its own (counter: groups per joint); the joint
// node's element list becomes (chord 1, chord 2, joint element) and each
// group gets a key node numbered on from NNP - NSURNP.
void ADDKEY(int nel, int nshell, int nnp, int nsurnp, std::int32_t* mshebr,
            const std::int32_t* mchelm, std::int32_t* counter, std::int32_t* mnelnp,
            std::int32_t* melnp, int mxelnp, int mxbrace, const std::int32_t* meltyp, int trace,
            int lpu, int& ierr);

// MNENOD(s, 1) := NEL - NSHELL + s; MNENOD(s, 2) := groups of joint s + 1.
void CNENOD(int mxbrace, int nel, int nshell, const std::int32_t* mshebr, std::int32_t* mnenod,
            int trace, int lpu, int& ierr);

// Checks the overlap groups of joint `is` and the common nodes of their
// braces.
void CHCKOL(int is, int nshell, int nbrace, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
            const std::int32_t* mchelm, const std::int32_t* mshebr, const double* brace_data,
            const double* tcoord, int nel, int nnp, int mxbrace, const double* coords,
            std::int32_t* overlap, const std::int32_t* braces, int trace, int lpu, int& ierr);

// Adds the eccentricity entries of the joint's braces at the chord from the
// counter on and advances it.
void ADDECC(int is, int nshell, int nbrace, int& ecc_counter, int necc, int mxnpel, int nel,
            const std::int32_t* mnpc, const std::int32_t* mpmnpc, const std::int32_t* mshebr,
            const std::int32_t* mchelm, const std::int32_t* overlap, std::int32_t* melecc,
            double* ecc, std::int32_t* mexecc, int trace, int mxbrace, int lpu, int& ierr);

// The element-node table of the joint element and its braces, and the
// external numbers of the generated element and nodes; advances the element
// counter.
void UPMNPC(int is, int nshell, int ncurve, int& elem_counter, int nel, int& node_counter, int nnp,
            std::int32_t* mnpc, std::int32_t* mpmnpc, const std::int32_t* mchelm,
            const std::int32_t* mshebr, std::int32_t* mnpex, std::int32_t* melex, int trace,
            int mxbrace, int lpu, int& ierr);

// The tubular data of the joint element (chord data, brace geometry and
// material, groups) into MSHPAR, MBRGRP, MPBRDA and BRDATA.
void TUBDAT(int is, int nshell, int& elem_counter, int nel, int nnp, int nbrace, int ncurve,
            int ntotbr, int mxgepr, int nge, int mxmapr, int nma, int mxelre,
            const std::int32_t* melgeo, const std::int32_t* melmat, const double* tcrgeo,
            const double* tmapa, const double* relpa, const std::int32_t* mshebr,
            const std::int32_t* mchelm, const double* shedat, const double* brace_data,
            const std::int32_t* braces, std::int32_t* mshpar, double* brdata,
            std::int32_t* mbrgrp, std::int32_t* mpbrda, int trace, int mxbrace, int lpu,
            int& ierr);

}  // namespace zanto
