// Curved members (the BANANA record): every straight beam member gets an
// initial sine bow. A member of several beams has its inner nodes moved onto
// the bow; a member of one beam gets the imperfection group 1000001 that
// describes the same bow.
#pragma once

#include <cstdint>

namespace zanto {

// The member of beam e: walking from its first node (side 1) and from its
// second (side 2) through nodes that join just two elements while the next
// beam is in line (MEMGAP, 0.998), the elements met go to side1 (c1 of them)
// and side2 (c2), the end nodes reached to na and nb, and |X(nb) - X(na)|
// to len unless neither node of e joins just two elements (len untouched).
void BANELM(int e, int mxelnp, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
            const std::int32_t* meltyp, const std::int32_t* melecc, const double* tcoord,
            const double* ecc, const std::int32_t* mnelnp, const std::int32_t* melnp,
            std::int32_t* side1, std::int32_t* side2, const std::int32_t* melgeo,
            const std::int32_t* mgetyp, int& c1, int& c2, int nel, int& na, int& nb, double& len,
            int lpu, int& ierr);

// Reads the first BANANA record ([amplitude = 0.0015], [angle = 0]) and
// bows every beam member once, in the axes of its first element. melecc
// holds internal eccentricity numbers. The group 1000001 takes the first
// free place of meximp(1..nimpg); a model that already has it, or has no
// free place, is refused. Scratch: eflag (nel), nflag (nnp), side1 and
// side2 (nel each), nodes and distinct (2 nel each).
void PROBAN(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nimpg,
            std::int32_t* meximp, std::int32_t* mimpty, double* timper,
            const std::int32_t* melex, std::int32_t* melimp, int nel, int nnp,
            const std::int32_t* melloc, int mxelnp, const std::int32_t* mnpc,
            const std::int32_t* mpmnpc, const double* zloc, const std::int32_t* meltyp,
            const std::int32_t* melecc, double* tcoord, const double* ecc,
            const std::int32_t* mnelnp, const std::int32_t* melnp, std::int32_t* side1,
            std::int32_t* side2, const std::int32_t* melgeo, const std::int32_t* mgetyp,
            std::int32_t* eflag, std::int32_t* nflag, std::int32_t* nodes,
            std::int32_t* distinct, int lpu, int& ierr);

}  // namespace zanto
