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

// The local impact loads of the impacted elements (position along the
// element, direction in element axes) from the impact records MIMPCT (three
// words a load case, nimpct of them; word 1 the impacted element, 0 none)
// and TIMPCT, and the element data. ierr non-zero on failure.
void IMPLOA(const std::int32_t* melmat, const std::int32_t* meltyp, const std::int32_t* melloc,
            const std::int32_t* melgeo, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
            const std::int32_t* melecc, const double* trot, const double* ecc,
            const double* tmapa, const double* tgepa, const double* relpa,
            const std::int32_t* mimpct, int nimpct, double* timpct, double* cloadi, int lpu,
            int& ierr);

}  // namespace zanto
