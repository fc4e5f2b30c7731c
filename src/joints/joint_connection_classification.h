// Classification of one joint connection (one brace at one joint): current
// element forces into the joint record, load-path classification of the
// brace, capacities of the connection's formulation code, the brace's joint
// spring materials, and the connection's result record in TJCR.
#pragma once

#include <cstdint>

namespace zanto {

// Room of the shared work areas: the entries of a brace of a joint of
// MxBrace braces, and the capacity table (column 1 the brace, one column per
// entry).
inline constexpr int kJntCapacityColumns = 12;
inline constexpr int kJntMaxTableEntries = kJntCapacityColumns - 1;
// Reals of the TJCR record of a connection with n entries.
constexpr int jnt_result_record_size(int n) { return 28 * n + 25; }

// The 1-based position of node in the node list of element iel when it
// occurs there exactly once; -1 otherwise.
int Jnt_ElmLocNode(int node, int iel, const std::int32_t* mpmnpc, const std::int32_t* mnpc);

// Connection i. flag 1 takes brace and chord forces from the element end
// forces (MPEVEC, TFLE); any other value takes them as 0. The record of
// connection i is written at MPTJCR(i) and MPTJCR(i + 1) set after it
// (MPTJCR(1) := 1 for i = 1). ierr := -1 on failure.
void Jnt_Class(int i, int flag, const std::int32_t* mjcd, double* tjpd, const std::int32_t* mpmjcd,
               const std::int32_t* mptjpd, const std::int32_t* mpevec, const double* tfle,
               const std::int32_t* melmat, double* tmapa, std::int32_t* mptjcr, double* tjcr,
               const std::int32_t* mpmnpc, const std::int32_t* mnpc, const double* scalejnt,
               int mxmapr, int lpu, int& ierr);

}  // namespace zanto
