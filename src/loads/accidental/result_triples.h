// Strain triples of a beam element's strain record.
#pragma once

#include <cstdint>

namespace zanto {

// Copies one of the four strain triples of element iel's segment of ELSTRA
// (located through MPSTRA, NEL + 1 pointers) into triple, as (first end,
// second end, midspan); the record keeps them as (first end, midspan,
// second end). Option 1: words 1-3, 2: 56-58, 3: 59-61, 4: 62-64. A
// segment shorter than 64 words gives three zeros; another option sets
// ierr -1.
void Res_Triple(int iel, const std::int32_t* mpstra, const double* elstra, int option,
                double* triple, int lpu, int& ierr);

}  // namespace zanto
