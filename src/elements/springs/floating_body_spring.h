// The two-node floating body (element type 112, spring model 102): a 6 x 6
// stiffness A and a 6 x 6 mass B (plus an added mass X) acting on the six
// degrees of freedom of its first node, turned to global axes with the
// element's axes. hist is the element's history record (hl reals, 1-based
// word 1 first); ek and em are 12 x 12 matrices in global axes (column by
// column); trot holds nine values per element.
#pragma once

#include <cstdint>

namespace zanto {

// Initiation from the material row (nUsrInp, iType, m = 6 or 36, A, B,
// then nUsrInp - 2m - 2 special values): the record's pointer table, key
// data (node coordinates, the element axes) and matrices; node1(iel) :=
// the first node. A record too short: "Insuffucuent Space." with the
// needed and available space; m not 6 or 36, too few material words or a
// failing coordinate lookup: "*** ERROR IN Hyd_Body_Ini02 ***". Each lowers
// ierr by 1.
void Hyd_Body_Ini02(int iel, double* hist, int hl, const std::int32_t* mnpc,
                    const std::int32_t* mpmnpc, const double* tcoord, const double* tmapa,
                    int mxmapr, const std::int32_t* melmat, const std::int32_t* melecc,
                    const double* ecc, const double* trot, std::int32_t* node1, int lpu,
                    int& ierr);
// ek := A in global axes on the rows and columns of node 1.
void Hyd_Body_Stf02(int iel, double* hist, double* ek, const double* trot, int lpu, int& ierr);
// em := B + X in global axes on the rows and columns of node 1.
void Hyd_Body_Mas02(int iel, double* hist, double* em, const double* trot, int lpu, int& ierr);
// fe := ek (u of node 1, u of node 2), u six values per node; fe and the
// twelve displacements are printed on unit 40.
void Hyd_Body_Upd02(int iel, double* hist, double* fe, const std::int32_t* mnpc,
                    const std::int32_t* mpmnpc, const double* u, const double* trot, int lpu,
                    int& ierr);

}  // namespace zanto
