// A tube mesh with one fine patch: a sector of width A degrees centred at
// angle B over an axial band at mid-length. Inside the patch the points lie
// at equal spacing; outside it the spacing grows geometrically away from it,
// around the circumference and along the member.
#pragma once

#include <cstdint>

namespace zanto {

// Writes n + 1 points table(1..n+1) from x0 to x0 + length: the first
// interval h = q length / n, the first nf - 1 intervals growing by g (h,
// h g, ...), the other n - nf + 1 all h g^(nf-1), g solving
// (g^(nf-1) - 1) / (g - 1) + (n - nf + 1) g^(nf-1) = n / q. Does nothing
// when ierr < 0 on entry. Needs n >= 2, nf - 1 < n and q < 1; g is searched
// from 1.01 in steps of 0.1, then 0.01, then refined by Newton. A failure
// (range, g above 20, more than 10 Newton iterations, a last point more
// than 0.001 length off) writes its lines and " *** error return from
// lenpla " on lpu and sets ierr to -1.
void lenpla(double* table, double x0, double length, int n, int nf, double q, int lpu,
            int& ierr);

// The point angles (radians, nc entries) and ring positions (relative to
// the member length, nr entries) of the refined mesh, with a sector flag per
// point and a band flag per ring. k: intervals inside the sector; band: the
// band length relative to the member; a: sector width and b: turn of the
// pattern, degrees. nc becomes k + 2 ((nc - k) / 2) and nr 2 m + 2 with m =
// max(nr / 2 - 1, 0). Outside a sector of at most 259.99 degrees the points
// are graded towards 180 degrees (at equal spacing when fewer than four
// intervals lie on a side); a wider sector has the remaining points spread
// evenly. The point count and angles in degrees go to unit 66 after
// "nCirc,Phi:", the sector flags after "MPpiLS   :". The tables must hold
// max(nc, k + 1) and max(nr, 2) entries. k above nc or below 0: ierr -1
// and the stored error "*** ERROR IN LSMesh_A1 ***" / "*** Illegal Mesh
// Param ***"; a failing division: ierr -1 after lenpla's lines.
void LSMesh_A1(int& nr, int& nc, int k, double band, double a, double b, std::int32_t* band_flag,
               std::int32_t* sector_flag, double* angle, double* position, int lpu, int& ierr);

// Builds the refined mesh of a member (section entries 2 and 3 the end
// radii, 4 the band length, 17 the sector width, 18 its centre angle, 20 the
// intervals inside it; with the imperfection option entries 11-13 and 16):
// nr rings, nc points around as adjusted by LSMesh_A1; axis = x2 - x1, r1
// and dr = r2 - r1. Nodes: eta the ring position, yzloc r (cos, sin),
// vrtxpr entry 1 -1.0 at the corners of the fine patch on the band's two
// bounding rings, else 0.0. More than 10000 nodes: ierr -1 and the two
// lines on lpu; a failing LSMesh_A1 passes its status on.
void LSMesh1(int member, int& nnode, int& npanel, const double* x, const double* section,
             const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
             std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld, int nr,
             int nc, const double* axis, double r1, double dr, int lpu, int& ierr);

}  // namespace zanto
