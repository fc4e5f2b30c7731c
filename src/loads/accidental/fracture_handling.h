// Fracture handling: free degrees of freedom of nodes whose elements have all
// fractured, and the release of fractured elements' forces after a step.
#pragma once

#include <cstdint>

namespace zanto {

// Handles the free degrees of freedom of nodes whose elements have all
// fractured.
//   nnp                 number of nodes; unused1  not read
//   mfract, melnp, mnelnp   fracture and node-element tables
//   mxelnp              maximum elements per node
//   mnpex               external node numbers; unused2  not read
//   madof, meqn, msol   degree-of-freedom, equation and solver tables
//   tk, dr, dr2, r, drno, rno, reac, dreac   stiffness and step vectors
//   nboun               boundary codes; run_switch  run switch
//   ierr                out: nonzero on failure
void FRSING(int nnp, int unused1, std::int32_t* mfract, std::int32_t* melnp,
            std::int32_t* mnelnp, int mxelnp, std::int32_t* mnpex, int unused2,
            std::int32_t* madof, std::int32_t* meqn, std::int32_t* msol, double* tk, double* dr,
            double* dr2, double* r, double* drno, double* rno, double* reac, double* dreac,
            std::int32_t* nboun, int run_switch, int lpu, int& ierr);

// After a step with new fractures releases the fractured elements' forces.
//   stop_flag   out: 1 ends the analysis with the fracture-failure banner
//   ierr        out: 0, positive on failure
void Frac_StepUpd(std::int32_t* iwa, double* rwa, int& stop_flag, int& ierr);

}  // namespace zanto
