// The equation structure of a super element's local shell model and the
// stiffness phase: assembly of the local tangent stiffness and its static
// condensation onto the degrees of freedom of the super nodes (the last
// NNPSUP nodes of the local model), handed to the beam in the exchange area.
#pragma once

#include <cstdint>

namespace zanto {

// Equation structure of the local model (MADOF, MSC, the rigid-link
// constraint equations, the equation numbers and solver structure, the
// element pointer arrays). "*** ERROR IN KMBASM ***", ierr -1 on failure.
void KMBASM(std::int32_t* iwl, double* rwl, int lpu, int& ierr);

// MADOF and MSC from the boundary codes NBOUN and the six rigid-link
// equations of every node tied to a super node (CEQDAT: master, dy, dz per
// node). nceq: on entry the capacity of equations, on exit the number
// written. More tied nodes than the capacity allows: "*** ERROR IN KMBCEQ ***",
// ierr -1, nothing written beyond the capacity.
void KMBCEQ(int& nceq, std::int32_t* mmceq, std::int32_t* mpmceq, double* ttcc,
            std::int32_t* msc, std::int32_t* madof, int nnp, const std::int32_t* nboun,
            const double* ceqdat, int lpu, int& ierr);

// The six equations tying node `node` to master `master` through the arm
// (0, dy, dz), written from equation count+1 on; count advances by 6.
void KMB_RigLink(int node, int master, int& count, std::int32_t* mpmceq, std::int32_t* mmceq,
                 double* ttcc, const std::int32_t* madof, double dy, double dz, int lpu,
                 int& ierr);

// Stiffness phase: KMBSTF, the right-hand sides of the beam's load list,
// KMBL2S; I_CORO into BEAMPR(3) of the exchange area (iw, rw).
void KMBGlStf(std::int32_t* iwl, double* rwl, std::int32_t* iw, double* rw, int lpu, int& ierr);

// Assembly of the local tangent stiffness SYSSTF over all elements.
void KMBSTF(std::int32_t* iwl, double* rwl, int lpu, int& ierr);

// Condensation onto the super nodes and hand-over of ESKEL, TFLE and S0 to
// the exchange area (iw, rw).
void KMBL2S(std::int32_t* iwl, double* rwl, std::int32_t* iw, double* rw, int lpu, int& ierr);

}  // namespace zanto
