// Small computations of the model input processing that stand between its
// keyword processors: the surface loads of membrane and shell elements, the
// running length along node sets, the default length unit and the end time
// of the load control.
#pragma once

#include <cstdint>

namespace zanto {

// For every element i of 1..n of type 9, 24 or 25 and every load case
// l of 1..nldcs, the six values of element i in load case l of surloa replace
// those of disloa. Both buffers hold 6 values per element, n elements per
// load case.
void CPYSLO(int n, int nldcs, const std::int32_t* meltyp, const double* surloa, double* disloa);

// The running length along every node set: setlengt at a set's first
// position is 0, and each following entry adds the distance between the two
// consecutive nodes of the set. mpmnset holds nnset + 1 start positions into
// mnset (1-based), tcoord three coordinates per node.
void SETLEN(int nnset, const std::int32_t* mpmnset, const std::int32_t* mnset, double* setlengt,
            const double* tcoord);

// The default length unit: 1000.0 when the smallest characteristic dimension
// of the nge geometries (mxgepr values each) exceeds 0.1 taken as a 4-byte
// real, else 1.0. The status is left alone: nothing here can fail.
double DEFULN(int nge, int mxgepr, const double* tcrgeo, const std::int32_t* mgetyp, int lpu,
              int& ierr);

// The end time of the load control: ctrloa holds mxlds rows of 10 reals; the
// rows are scanned from the first while the first value of a row is at least
// 1e-20 (at most mxlds rows); the result is the first value of the last row
// so scanned, 0 when the first row is already below 1e-20.
double ENDTIM(const double* ctrloa, int mxlds);

}  // namespace zanto
