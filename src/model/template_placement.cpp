// The placing of a template mesh into the model.
#include "model/template_placement.h"

#include <cstddef>

namespace zanto {

void PLACEM(int itag, int& nnode, int& nelem, const double* t12, std::int32_t* mnpc,
            std::int32_t* mpmnpc, double* tcoord, std::int32_t* ntag, double* vloc1,
            double* vloc2, double* vrec, int nwrec, int ntel, int ntnod,
            const std::int32_t* tmnpc, const std::int32_t* tmpmnpc, const double* txyz,
            const double* tloc, int lpu, int& ierr) {
  (void)lpu;
  (void)ierr;  // placing has no failure of its own
  const int node_offset = nnode - 1;
  const int base = mpmnpc[nelem - 1] - 1;
  for (int i = 1; i <= ntel; ++i) {
    mpmnpc[nelem] = base + tmpmnpc[i];
    for (int q = tmpmnpc[i - 1]; q < tmpmnpc[i]; ++q) mnpc[base + q - 1] = tmnpc[q - 1] + node_offset;
    ++nelem;
  }
  for (int k = 1; k <= ntnod; ++k) {
    const double* local = txyz + 3 * (k - 1);
    double* x = tcoord + 3 * static_cast<std::ptrdiff_t>(nnode - 1);
    for (int j = 0; j < 3; ++j) {
      // Column j of T^T is row j of T: T(1..3, j) at positions 3j .. 3j+2.
      x[j] = t12[3 * j] * local[0] + t12[3 * j + 1] * local[1] + t12[3 * j + 2] * local[2] +
             t12[9 + j];
    }
    const double* l = tloc + 3 * (k - 1);
    vloc1[nnode - 1] = l[0];
    vloc2[2 * (nnode - 1)] = l[1];
    vloc2[2 * (nnode - 1) + 1] = l[2];
    ntag[nnode - 1] = itag;
    vrec[static_cast<std::ptrdiff_t>(nnode - 1) * nwrec] = 3.0;
    ++nnode;
  }
}

}  // namespace zanto
