// End of a ship impact: the energy test that unloads the impact once the
// specified energy is absorbed, its early end by a fracture of the struck
// member, and the removal of the fracture event of that member.
#pragma once

#include <cstdint>

namespace zanto {

// Ends the impact when the struck member (mode 1) or any member (mode 2)
// fractured; may lower the specified energy es in place.
// ierr: 0, nonzero on failure.
void RSCOLL(int mode, int& newfra, double& es, double ea, int iel, int nel,
            std::int32_t* mfract, std::int32_t* mstru, int lpu, int& ierr);

// Inserts the unloading entry of the impact into the load-control table.
// mcomb, cloadi, impact and timpfo are not used. ierr: 0, -1 on failure.
void IMPCON(std::int32_t* mloadi, double* mloadr, const std::int32_t* mcomb,
            const double* cloadi, int ifracsw, const double* impact, const double* timpfo,
            double unlofact, int& ierr);

// Removes the last event of the list when it belongs to element iel.
void DLEVEN(int& nev, std::int32_t* mevent, int iel);

}  // namespace zanto
