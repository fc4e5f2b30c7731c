// Entries of the shell super-element module that the model input uses. Not
// available in this build: each reports "<NAME> is not available in this
// build" and fails.
#pragma once

#include <cstdint>

namespace zanto {

// Phase code of the module's set-up of one super-element.
inline constexpr int kKombraSetUp = 100;

// Sets up the module data of super-element isub (element iel) in the work
// area (iw, rw: the same nwords words). ierr 0, or negative on failure.
void KMB010(int iel, std::int32_t* iwa, double* rwa, std::int32_t* iw, double* rw, int nwords,
            int isub, int lpu, int& ierr);

// The module's main routine. niw, niwl and niwl2: the words of the work
// area and of the two storage areas; on return niwl and niwl2 hold the
// words the module used in them. 0 on success, non-zero on failure.
int KOMBRA(std::int32_t* iw, double* rw, int& niw, std::int32_t* iwl, double* rwl, int& niwl,
           std::int32_t* iwl2, double* rwl2, int& niwl2, int phase);

}  // namespace zanto
