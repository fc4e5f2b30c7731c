// Dynamic analysis: the dispatcher of the dynamic instructions, the initial
// velocities, the Rayleigh damping factors and the wake-up of sleeping
// elements.
#pragma once

#include <cstdint>
#include <string_view>

namespace zanto {

// Dynamic-analysis dispatcher by instruction ("ELEMENT MASS", "SYSTEM MASS",
// "ELEMENT DAMP", "SYSTEM DAMP", "DYNAMIC IMPACT", "PREDICTOR INCREMENT",
// "EFFECTIVE LOAD", "EFFECTIVE STIFFNESS", "DYNAMIC TOTALS", "DYNAMIC RN",
// "INITIALIZE DYNAMIC"), compared whole and blank-padded to 72 characters.
//   idebug   debug level (0: no trace lines)
//   iter     iteration number within the step
//   ierr     out: 0, negative on failure
void DYN000(std::int32_t* iwa, double* rwa, std::string_view chmsg, int idebug, int iter, int lpu,
            int& ierr);

// "INITIALIZE DYNAMIC": velocities, accelerations and the residual TOTLOA
// cleared, the initial nodal velocities of DYNWA (six per node, input node
// order) written into DYNV, DYNWA cleared.
void DYNINI(std::int32_t* iwa, double* rwa, int idebug, int lpu, int& ierr);

// Writes the six values of node (1..nnp) into the equation vector v at the
// node's free equations; other dofs and other node numbers are skipped.
void NODEQV(int node, const std::int32_t* madof, const std::int32_t* meqn, int neq, int nnp,
            const double* values6, double* v, int lpu);

// Imposes the initial velocities of VELINI (seven values a node: activation
// time, three translational and three rotational velocities) whose
// activation time is positive and not after time; each applies once.
void DYNVIN(std::int32_t* iwa, double* rwa, double time, int lpu, int& ierr);

// Rayleigh damping factors from the damping ratios of the model store
// ("IDAMPSW" 1), scaled by their time histories at time. With "IDAMPSW" 0
// the factors passed in are left as they are.
//   alfa1, alfa2   in/out: the two factors
//   mstru          the named-parameter store MSTRU
//   timhst, mxthst the time histories and their record width
void Damp00(double& alfa1, double& alfa2, std::int32_t* mstru, double* timhst, int mxthst,
            double time);

// Wakes sleeping elements: the element kinds that keep a sleep word in
// their history record clear it, and the sleep codes of MELACT that are due
// (the combination number ilcomb, or with load histories a wake-up time
// code / 100000 not after time) become 0.
//   melact, nel, ilcomb, newlty, melmod, mpelhi, elhist, meltyp, mnpc, mpmnpc,
//   tcoord, u, time   the element tables and the state of the step
//   nsleep   out: the number of elements still asleep
//   ierr     out: -1 on failure (MELACT then unchanged)
void WAKELM(std::int32_t* melact, int nel, int ilcomb, int newlty, std::int32_t* melmod,
            std::int32_t* mpelhi, double* elhist, std::int32_t* meltyp, std::int32_t* mnpc,
            std::int32_t* mpmnpc, double* tcoord, double* u, double time, int& nsleep, int lpu,
            int& ierr);

}  // namespace zanto
