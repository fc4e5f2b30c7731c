// Member lengths and Euler buckling loads of beams: the length of the
// physical member (a chain of collinear beams between joints) that each beam
// belongs to, and the Euler loads about the section axes, reduced for
// flexural-torsional buckling of angle sections.
#pragma once

#include <cstdint>

namespace zanto {

// Member length of every beam (type 15) into m(1..nel) (0 for other
// elements). A beam whose two end nodes both carry other than two elements,
// or both are marked in mnt, is its own member (node-to-node length).
// Otherwise the member is walked outwards through nodes of precisely two
// elements (MELNP slots 1 and 2, mxelnp slots a node) while the next beam
// has the same geometry or geometry type and lies in line (MEMGAP, 0.998);
// a marked node ends it. Every element recorded on the walk gets the same
// length. list1 and list2 are scratch lists of nel entries. ierr is lowered
// when an eccentric length cannot be formed.
void MEMLEN(int nel, int mxelnp, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
            const std::int32_t* meltyp, const std::int32_t* melecc, const double* tcoord,
            const double* ecc, const std::int32_t* mnelnp, const std::int32_t* melnp,
            std::int32_t* list1, std::int32_t* list2, double* m, const std::int32_t* melgeo,
            const std::int32_t* mgetyp, const std::int32_t* mnt, int lpu, int& ierr);

// Euler buckling loads of one element into relpa(2) (about the y axis,
// second moment tgepa(3)) and relpa(3) (z axis, tgepa(4)) from its length
// relpa(1), Young's modulus relpa(4) and member length relpa(14); each is
// capped at 1e15. For geometry type 5 (L-section) they are divided by the
// flexural-torsional factors. A failing root search prints "*** ERROR IN
// EU_BUC ***", sets ierr -1 and leaves relpa(2), relpa(3) unwritten.
void EU_BUC(const double* tcrgeo, const double* tgepa, double* relpa, int igtyp, int lpu,
            int& ierr);

// The cubic of flexural-torsional buckling of an angle section of member
// length lm into record (degree 3, c0 .. c3, iteration limit). A section
// without area or second moments, or lm not positive, gives ierr -1.
void BUCPAR(const double* tcrgeo, const double* tgepa, double lm, double e, double* record,
            int lpu, int& ierr);

// The sign changes of the record's polynomial from start to end in n steps,
// each refined on its interval (BUCFUN); roots needs room for n + 1 values.
// n below 1 gives ierr -1.
void BUCITR(const double* record, double start, double end, int n, int& nroot, double* roots,
            int lpu, int& ierr);

}  // namespace zanto
