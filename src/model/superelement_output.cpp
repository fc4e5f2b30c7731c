// The retained nodes of the super-element (see superelement_output.h).
#include "model/superelement_output.h"

namespace zanto {

void SUPEND(const std::int32_t* nboun, const std::int32_t* mnpex, std::int32_t* list, int nnp,
            int& nsup, int& ierr) {
  nsup = 0;
  ierr = 0;
  for (int n = 1; n <= nnp; ++n) {
    bool retained = false;
    for (int d = 0; d < 6; ++d) retained = retained || nboun[6 * (n - 1) + d] == 4;
    if (retained) list[nsup++] = mnpex[n - 1];
  }
}

}  // namespace zanto
