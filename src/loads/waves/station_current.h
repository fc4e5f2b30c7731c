// A current given at stations in the horizontal plane: its value at a point
// from the four nearest stations; and the element lookup of the nodal
// hydrodynamic input.
#pragma once

#include <cstdint>

namespace zanto {

// value := the inverse-distance mean at (x, y) of the four stations nearest
// to it (the first ones in table order on ties) of the n records of S reals
// in `stations` (x, y, value first). A station closer than 1e-10 gives its
// value alone. A slot left without a station (fewer than four) prints
// " Imin : " with its number on the terminal and adds nothing.
void Curr_Near4(double x, double y, double& value, const double* stations, int S, int n, int lpu,
                int& ierr);

// The first element of type `type` (types(e)) that holds `node` at place
// `position` of its node list; 0 when there is none.
int Elm_FindVal(int node, int position, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                int nel, const std::int32_t* types, int type, int lpu, int& ierr);

}  // namespace zanto
