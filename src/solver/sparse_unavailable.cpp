// Stand-ins for the sparse set-up steps while the sparse solver is not part
// of the build: each one reports that the solver is unavailable, marks the
// sparse status word as failed and returns a failing status, so that a set-up
// for the sparse solver always stops with an error.
#include <string>
#include <string_view>

#include "platform/units.h"
#include "solver/sparse_setup.h"

namespace zanto {

namespace {

void unavailable(std::string_view name, std::int32_t* mspar, std::int32_t lpu,
                 std::int32_t* ierr) {
  if (lpu > 0) {
    for (int k = 0; k < 3; ++k) unit_write_line(lpu, "");
    unit_write_line(lpu, " *** ERROR RETURN FROM  H O B / SPR  LIBRARY ROUTINE : " +
                             std::string(name));
    unit_write_line(lpu, "     THE SPARSE SOLVER IS NOT AVAILABLE IN THIS BUILD");
  }
  if (mspar != nullptr) mspar[0] = -1;
  if (ierr != nullptr) *ierr = -1;
}

}  // namespace

void SPSPRP(const std::int32_t*, const std::int32_t*, const std::int32_t*, const std::int32_t*,
            const std::int32_t*, const std::int32_t*, const std::int32_t*, std::int32_t lpu,
            std::int32_t*, std::int32_t* mspar, std::int32_t*, std::int32_t*, std::int32_t& ierr) {
  unavailable("SPSPRP", mspar, lpu, &ierr);
}

void SPRSAS(std::int32_t*, const std::int32_t*, const std::int32_t*, const std::int32_t*,
            const std::int32_t*, const std::int32_t*, const std::int32_t*, std::int32_t*,
            std::int32_t* mspar, std::int32_t*, std::int32_t*, std::int32_t lpu,
            std::int32_t& ierr) {
  unavailable("SPRSAS", mspar, lpu, &ierr);
}

void SPRRNM(std::int32_t* mspar, std::int32_t*, std::int32_t*, std::int32_t lpu,
            std::int32_t& ierr) {
  unavailable("SPRRNM", mspar, lpu, &ierr);
}

void SPRTRS(std::int32_t* mspar, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t,
            std::int32_t*, double*, std::int32_t lpu, std::int32_t& ierr) {
  unavailable("SPRTRS", mspar, lpu, &ierr);
}

void SPRSMB(std::int32_t* mspar, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*,
            std::int32_t*, std::int32_t lpu, std::int32_t& ierr) {
  unavailable("SPRSMB", mspar, lpu, &ierr);
}

// No status argument: the failed status word makes the next step refuse.
void SPRMAP(const std::int32_t*, const std::int32_t*, const std::int32_t*, const std::int32_t*,
            std::int32_t* mspar, std::int32_t*) {
  unavailable("SPRMAP", mspar, 0, nullptr);
}

void SPRDG1(std::int32_t* mspar, const std::int32_t*, const std::int32_t*, std::int32_t*,
            std::int32_t lpu, std::int32_t& ierr) {
  unavailable("SPRDG1", mspar, lpu, &ierr);
}

}  // namespace zanto
