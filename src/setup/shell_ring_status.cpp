// Equation status of the surface nodes of the shell rings.
#include <string_view>

#include "platform/edit.h"
#include "platform/units.h"
#include "setup/model_input_services.h"

namespace zanto {

namespace {

void write_shell_ring_status(int lpu, std::string_view text) {
  if (lpu > 0) unit_write_line(lpu, text);
}

}  // namespace

void UPMSC(const std::int32_t* mshpar, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
           std::int32_t* msc, int nshell, int nel, int, int lpu, int& ierr) {
  // The surface nodes follow the ring through the ring equations in their
  // first, second and sixth freedoms; the third to fifth keep equations of
  // their own.
  constexpr std::int32_t kSurfaceStatus[6] = {0, 0, 1, 1, 1, 0};
  for (int k = 1; k <= nshell; ++k) {
    const int r = mshpar[k - 1];
    const int nenod = mshpar[2 * nshell + k - 1] + 1;
    // An element number outside the model has no node list to read.
    const int itest = (r >= 1 && r <= nel) ? mpmnpc[r] - mpmnpc[r - 1] : 0;
    if (itest != nenod) {
      write_shell_ring_status(lpu, "*** ERROR IN UPMSC ***");
      write_shell_ring_status(lpu, "CALCULATED NENOD AND NENOD FROM MPMNPC NOT EQUAL:");
      write_shell_ring_status(lpu, Edit("ITEST  = ").i(itest, 10));
      write_shell_ring_status(lpu, Edit("NENOD  = ").i(nenod, 10));
      ierr = -1;
      return;
    }
    for (int j = 2; j <= nenod; ++j) {
      const int node = mnpc[mpmnpc[r - 1] - 1 + j - 1];
      for (int d = 0; d < 6; ++d) msc[6 * (node - 1) + d] = kSurfaceStatus[d];
    }
  }
}

}  // namespace zanto
