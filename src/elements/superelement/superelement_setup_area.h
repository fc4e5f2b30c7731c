// The module's input area of a super element: its parameter store and the
// parent element as a one-element model (counts, model arrays, defaults).
// KMB010 itself is declared with the module's entries
// (superelement_module.h).
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace zanto {

// Blanks the first NHDLIN title lines of header (as many as it holds; each
// 72 blanks) and puts the module's default units and limits into the store
// mstru. Failure: "*** ERROR IN INIKMB ***", ierr lowered by one.
void INIKMB(std::int32_t* mstru, std::span<std::string> header, int lpu, int& ierr);

// Books the model arrays of the input area from the counts of its store
// (nel = NEL + NELZON, nnp = NNP + NNPZON). A count that cannot be read:
// " *** ERROR  IN   KMBMAN ******"; a booking that does not fit:
// " Available  space  : " with NWIW; ierr -1.
void KMBMAN(std::int32_t* iw, double* rw, std::int32_t* mstru, int lpu, int& ierr);

}  // namespace zanto
