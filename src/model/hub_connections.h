// Hub connections of the boundary changes: a ring of nodes is freed, and a
// hub node at its centre, carrying the record's boundary codes, is joined to
// every ring node by a stiff pipe beam, written as structure-file records
// on channel 67 for a later run. The current run goes on with the ring
// freed. The terminal shows the hub and the estimated ring diameter.
#pragma once

#include <cstdint>

namespace zanto {

// Channel of the generated hub records.
inline constexpr int kHubRecordUnit = 67;

// The ring of the nodes j = 1..nnp whose coordinate on the axis (1..3) lies
// within |t| of c. s: the start identifier (material, geometry and the
// beams S + 1, S + 2, ...; a new hub S + nnp + 1); dout, thick: the pipe
// diameter and wall thickness, replaced (and returned) by the ring's
// largest distance from its first node and a hundredth of it when their
// product is below 1e-9; hub: an existing node's external number, or 0 for
// a new hub node. An axis outside 1..3: "*** ERROR IN MOD_0040         ***"
// stored at error level, ierr -1, nothing changed. No node on the plane:
// nothing happens.
void MOD_0040(int axis, double c, double t, int nnp, const double* tcoord, std::int32_t* nboun,
              const std::int32_t* code, int s, const std::int32_t* mnpex, double& dout,
              double& thick, int hub, int lpu, int& ierr);

// As MOD_0040 for the ring of the n given nodes (internal numbers). n < 1,
// or a node outside 1..nnp: "*** ERROR IN MOD_0044         ***" stored at
// error level, ierr -1, nothing changed.
void MOD_0044(int n, const std::int32_t* nodes, int nnp, const double* tcoord,
              std::int32_t* nboun, const std::int32_t* code, int s, const std::int32_t* mnpex,
              double& dout, double& thick, int hub, int lpu, int& ierr);

}  // namespace zanto
