// Tubular member meshes: rings of quadrilateral panels between a member's
// two ends, for pipes, cones and every section turned into an equivalent
// tube. Section record entries read: 1 the kind (its imperfection option
// switches on imperfection and dent), 2 and 3 the end radii, 4 the wall
// thickness, 11-13 the imperfection shape, direction (degrees) and relative
// amplitude, 16 the relative dent depth, 17 and 18 the refined mesh or the
// bounds of the middle of a three-part mesh, 20 the refined mesh's sector
// intervals, 21.. given ring positions. Point m of a ring of nc points lies
// at (m - 1) 6.28318 / nc from local y towards local z; every panel's
// normal points away from the axis.
#pragma once

#include <cstdint>

namespace zanto {

// Chooses the scheme: entry 17 above 1.1 the refined mesh (LSMesh1, the
// value echoed on the terminal); M5 = -99 Cone_IP; M1 + 1 >= 10 with entry
// 17 above 1e-10 and entry 18 at most 1 Cone_3Part; else one or two uniform
// segments (SUBCON). A failing scheme: "*** ERROR IN  CONE  ***" and ierr -1.
void CONE(int member, int& nnode, int& npanel, const double* x, const double* section,
          const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
          std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
          std::int32_t* mesh, int lpu, int& ierr);

// Segment k of nseg: nr rings of nc points, ring j centred at x1 + ((j - 1)
// + (nr - 1)(k - 1)) step with radius r0 + the same times dr, tagged by its
// relative position (0.499 and 0.501 where two segments meet). More than
// 250000 nodes: ierr -1 and the two lines on lpu, nothing appended.
void SUBCON(int member, int& nnode, int& npanel, const double* x, const double* section,
            const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
            std::int32_t* mastel, double* eta, double* yzloc, int nr, int nc, int k, int nseg,
            const double* step, double r0, double dr, int lpu, int& ierr);

// The radius of a point at angle phi and relative position s of a ring of
// radius r, flattened by a dent of relative depth d centred a quarter turn
// beyond the direction angle (degrees), over an axial length of at most
// 4 d r (and at most the member length l) at mid-length.
double DentRadius(double phi, double s, double r, double d, double angle, double l);

// nr rings at equal spacing (at section entries 21.. when entry 22 exceeds
// 0.001), nc points around; vrtxpr entry 1 the packed tag of point m of
// ring j. nr below 1 (or 1 at equal spacing) becomes 3, nc below 1 becomes
// 8. More than 2000 nodes: a stored error message and ierr lowered by 1.
void Cone_IP(int member, int& nnode, int& npanel, const double* x, const double* section,
             const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
             std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld, int nr,
             int nc, int lpu, int& ierr);

// Three tube parts sharing their boundary rings: straight at radius R1 up to
// a = entry 17, the member's own (cone, imperfection, dent) up to b = entry
// 18, straight at radius R2 to the end; vrtxpr entry 1 the part number,
// tags rescaled to the whole member. Needs nr >= 3 and nc > 8; a failure
// stores "*** ERROR IN Cone_3Part     ***" and lowers ierr by 1.
void Cone_3Part(int member, int& nnode, int& npanel, const double* x, const double* section,
                const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
                std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
                int nr, int nc, int lpu, int& ierr);

}  // namespace zanto
