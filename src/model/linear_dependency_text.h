// The linear dependencies of slave nodes on master elements (MTCEQ) written
// as model input of another form: each dependency becomes a zero-length
// spring element from the slave node to the nearer of the master element's
// first two nodes, with its own reference material that holds the
// dependency's codes and a local system taken from the master element.
#pragma once

#include <cstdint>

namespace zanto {

// Unit of the written text.
inline constexpr int kUnitLinearDependencies = 78;
// Base of the generated element, material and geometry numbers.
inline constexpr int kLinearDependencyBase = 7700000;
// Most dependencies the text can number.
inline constexpr int kMaxLinearDependencies = 10000;

// Writes the nldp dependencies of MTCEQ (8 words each: slave node, master
// element, six codes; internal numbers) on unit 78 and closes it. The
// numbers written are external (MNPEX, MELEX); generated numbers are base,
// base + 1, ... nldp <= 0: nothing; more than 10000 dependencies: ierr -1,
// nothing written.
void Wri_LDep(int nldp, const std::int32_t* mtceq, const std::int32_t* mnpex, const double* tcoord,
              const std::int32_t* melex, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
              int base, int lpu, int& ierr);

}  // namespace zanto
