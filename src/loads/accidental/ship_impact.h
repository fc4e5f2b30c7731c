// Ship impact during the analysis: the impact position before each step and
// the energy bookkeeping after it.
#pragma once

#include <cstdint>

namespace zanto {

// The node at the impacted end of the impacted element and its first
// equation number.
//   mimpct          impact record (element, end 1 or 2)
//   mnpc, mpmnpc    element-node list and pointers
//   meqn            node equation table (6 words per node)
//   ieq             out: first equation number of the node
//   node            out: the impacted node
//   ierr            lowered by one on failure
void IMPIEQ(std::int32_t* mimpct, std::int32_t* mnpc, std::int32_t* mpmnpc, std::int32_t* meqn,
            int& ieq, int& node, int lpu, int& ierr);

// Ship-impact energy bookkeeping after a step.
//   node      impacted node; reac, u  reactions and displacements
//   impcsw    impact switch; timpfo  the TIMPFO record
//   energy    in/out: accumulated impact energy
//   internal_term, external_term   the step's impact terms (not read)
//   mstru     the named-parameter store MSTRU
//   ierr      out: nonzero on failure
void ImpEng_Sto(int node, double* reac, double* u, int impcsw, double* timpfo, double& energy,
                double internal_term, double external_term, std::int32_t* mstru, int lpu,
                int& ierr);

}  // namespace zanto
