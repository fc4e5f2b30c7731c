// The per-element result record of the shell handlers: the handler of a
// shell element fills it for the element it has just brought to its final
// state, and the result tables take it over right after the handler returns.
#pragma once

#include <vector>

namespace zanto {

// Word 1 the number of blocks NB, word 2 the block length L, then NB blocks
// of L words, each a result code followed by L - 1 values. Empty until a
// handler fills it.
std::vector<double>& ELRES_BUF();

}  // namespace zanto
