// Step limits that belong to no single element: the largest load and
// control-displacement increments near a limit point, the largest total
// control displacement and load level of the load-control entry, and for a
// ship impact the break point of the ship's force curve and the impact
// energy still to be absorbed.
#pragma once

#include <cstdint>

namespace zanto {

// The impacted tube's dent displacement at impact position pos (1 or 2)
// under the impact force force (increment dforce) after the step: v the
// normalised force excess (6), geo and relpa the section and element
// records, param the impact case's dent-capacity word, dent the element's
// dent record (the second group negated for position 1). Only the depth
// update of the impacted-tube kernel is used.
double dent_under_force(int lpu, int pos, const double* v, const double* geo,
                        const double* relpa, double force, double dforce, double param,
                        const double* dent);

// mloadi, mloadr  the load-control table (2 integers, 5 reals per entry);
//                 the entry's step limit MLOADI(2) may be set
// mcnodi, mcnodr  control nodes (node, degree of freedom) and weights
// u, du           node displacements and increments (6 per node)
// rditot          current total control displacement
// tfle, tdfle     the struck element's forces and increments (12)
// relpa, geo      its element and geometry records; dent its dent record
// surf, dsurf     its surface centres and increments (12), z the surface size
// mimpct, timpct  the current impact case's block (3 integers, 7 reals)
// tshpch          ship curves (5 reals each); timpfo the impact state
// unused          not read
// curstf, low     current stiffness and the low-stiffness limit
// r               in/out: the running step factor
// ievcod          in/out: the governing criterion (5, 7, 8, 11, 12, 14)
// An impact position other than 1 or 2 is reported (error -115) and ends
// the limits with r as it stood.
void SCSTEP(std::int32_t* mloadi, const double* mloadr, const std::int32_t* mcnodi,
            const double* mcnodr, const double* u, const double* du, double rditot,
            const double* tfle, const double* tdfle, const double* relpa, const double* geo,
            const double* dent, const double* surf, const double* dsurf, double z,
            const std::int32_t* mimpct, const double* timpct, const double* tshpch,
            const double* timpfo, int unused, double curstf, double low, double& r,
            int& ievcod);

}  // namespace zanto
