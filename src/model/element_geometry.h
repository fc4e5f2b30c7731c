// Element geometry: distances, the end points of an element with its
// eccentricities, and the length of a beam between its eccentric ends.
//
// Points are three reals (x, y, z); node p of TCOORD is at 3p-2 .. 3p.
// An element's node list is MNPC(MPMNPC(e)) .. MNPC(MPMNPC(e+1)-1); MELECC,
// parallel to MNPC, gives for each element end the number of its
// eccentricity entry (0 or less: none). Entry k of ECC is the NWECC values
// from (k-1)*NWECC+1. With NWECC = 9 an entry is either an offset (values
// 1-3, values 4-9 zero) or a 3x3 eccentricity matrix E stored column by
// column with E*theta = theta x e, whose offset e is (values 8, 3, 4); an
// entry counts as an offset when values 4-9 sum in magnitude below 1e-10.
// With any other NWECC the offset is values 1-3.
#pragma once

#include <cstdint>

namespace zanto {

// The Euclidean distance of two points.
double DIST2P(const double* p1, const double* p2);

// The offset (ex, ey, ez) of one eccentricity entry.
void ECCXYZ(const double* entry, int nwecc, double& ex, double& ey, double& ez);

// x(3, n) := the coordinates of the element's ends: each node's coordinates
// plus the offset of its eccentricity entry. More than mxnod nodes prints a
// warning on lpu and gives the first mxnod (status unchanged). iel < 1
// prints the error line and lowers ierr by 1.
void COOELM(int iel, double* x, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
            const std::int32_t* melecc, const double* tcoord, const double* ecc, int nwecc,
            int mxnod, int lpu, int& ierr);

// nnod := the number of nodes of element iel and nodes(1..nnod) its node
// numbers. iel < 1: " *** ERROR   IN ROUTINE GTELNP ***"; more than mxnod
// nodes: that line and COOELM's four detail lines; both on lpu, with ierr
// lowered by 1 and nothing copied.
void GTELNP(int iel, const std::int32_t* mnpc, const std::int32_t* mpmnpc, int& nnod,
            std::int32_t* nodes, int mxnod, int lpu, int& ierr);

// x(3, 2) := the end points of a beam (element type 15): each node's
// coordinates plus the offset of its eccentricity entry (ECC rows of nwecc
// values, either form); zeros for any other element type. An element
// number below 1 is reported as COOELM does (ierr lowered).
void ELMCOO(int iel, double* x, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
            const std::int32_t* meltyp, const std::int32_t* melecc, const double* tcoord,
            const double* ecc, int nwecc, int lpu, int& ierr);

// len := the distance between the end points of ELMCOO; 0 for any other
// type. A nonzero status (ierr lowered) means the ends could not be formed
// and len is not to be used.
void ELMLEN(int iel, double& len, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
            const std::int32_t* meltyp, const std::int32_t* melecc, const double* tcoord,
            const double* ecc, int nwecc, int lpu, int& ierr);

// ELMLEN under the name the section measures and refinement zones use.
void BEAMLN(int iel, double& len, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
            const std::int32_t* meltyp, const std::int32_t* melecc, const double* tcoord,
            const double* ecc, int nwecc, int lpu, int& ierr);

// The chord of beam i between its eccentric ends and its axes: len := the
// chord's length, axes(9) := x along the chord, y the reference vector yref
// made orthogonal to it and z = x cross y, stored as axes[3j] = x(j),
// axes[3j+1] = y(j), axes[3j+2] = z(j). An end's eccentricity entry (NWECC
// 9) adds its offset, values 8, 3 and 4 of its 3x3 matrix; melecc or ecc
// null: no offsets. False for a zero chord or a reference vector along it
// (nothing written).
bool beam_chord_axes(int i, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                     const std::int32_t* melecc, const double* ecc, const double* tcoord,
                     const double* yref, double& len, double* axes);

}  // namespace zanto
