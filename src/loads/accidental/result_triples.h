// Result triples of an element's result record.
#pragma once

#include <cstdint>

namespace zanto {

// Copies one of the four result triples of element iel's result record
// (option 1 to 4; option 3: the beam's three strain values) into triple.
//   mpres, res   result pointer array and result array
//   ierr         out: negative on failure
void Res_Triple(int iel, const std::int32_t* mpres, const double* res, int option,
                double* triple, int lpu, int& ierr);

}  // namespace zanto
