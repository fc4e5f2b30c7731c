// The element lists of the material-based user fracture definitions, rebuilt
// after pile generation so that the generated pile elements are included.
#pragma once

#include <cstdint>

namespace zanto {

// Reads the first nusfra "USERFRAC" records again; for each of kind -2
// (values 2 and 3 the fracture parameters, values 4 .. n material IDs)
// column k of tusfra (mxufpr words) becomes -(count), the two parameters and
// the elements of those materials, material by material in element order.
// Status -1 with the lines on lpu; what was written stays.
void PILUFR(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nusfra,
            int nel, double* tusfra, int mxufpr, int nma, const std::int32_t* mexmat,
            const std::int32_t* melmat, int lpu, int& ierr);

}  // namespace zanto
