// Entries of the shell super-element module that the model input uses.
#pragma once

#include <cstdint>

namespace zanto {

// Phase code of the module's set-up of one super-element.
inline constexpr int kKombraSetUp = 100;

// Sets up the module's input area of super-element isub (element iel of
// the model in iwa, rwa) in the work area iw, rw of nwords words: a work
// array of its own with the module's parameter store MSTRU, the parent as a
// one-element model, its frame and its load records. Failure: "*** ERROR IN
// KMB010 ***", ierr -1.
void KMB010(int iel, std::int32_t* iwa, double* rwa, std::int32_t* iw, double* rw, int nwords,
            int isub, int lpu, int& ierr);

// The module's main routine. niw, niwl and niwl2: the words of the work
// area and of the two storage areas; on return niwl and niwl2 hold the
// words the module used in them. 0 on success, non-zero on failure.
int KOMBRA(std::int32_t* iw, double* rw, int& niw, std::int32_t* iwl, double* rwl, int& niwl,
           std::int32_t* iwl2, double* rwl2, int& niwl2, int phase);

}  // namespace zanto
