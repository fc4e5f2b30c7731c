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

// The impact loads of the load cases. For each of the nimpct records of
// MIMPCT (three words a record: the impacted element, 0 none, and its end
// 1 or 2) and TIMPCT (seven values) the load, sized from the tube's local
// denting resistance and its beam collapse load and rounded to a plain
// number, is added in the impact direction to the impacted node's row of
// CLOADI. Record k (0-based) and block k of CLOADI (6 * nnp values) belong
// to load case k; record 0 leads the tables; TIMPCT gets the load's
// component across the element (value 1), the indentation over the diameter
// (value 2), the impact angle in the element's y-z plane (value 3) and the
// unit direction (values 5-7). An illegal end: ZANERR -115, ierr -115; a
// direction along the element axis: "*** ERROR IN IMPLOA ***" naming the
// element (external number from melex), ierr -1. Either stops the loop.
void IMPLOA(const std::int32_t* melmat, const std::int32_t* meltyp, const std::int32_t* melloc,
            const std::int32_t* melgeo, const std::int32_t* melex, const std::int32_t* mnpc,
            const std::int32_t* mpmnpc, int nnp, const std::int32_t* melecc, const double* trot,
            const double* ecc, const double* tmapa, const double* tgepa, const double* relpa,
            const std::int32_t* mimpct, int nimpct, double* timpct, double* cloadi, int lpu,
            int& ierr);

// The plain number next to x > 0: one or two leading digits, the second
// rounded to 0 or 5 or up to the next whole first digit (37.2 -> 35,
// 3.76 -> 3.75, 990 -> 1000). Other x are returned as they are.
double Imp_NiceRound(double x);

}  // namespace zanto
