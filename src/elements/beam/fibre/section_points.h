// The cross-section integration points of the fibre beams: per point its
// coordinates (y, z) in the element's local axes and its area weight, three
// reals a point, point by point. y runs along the width of the section (the
// flanges), z along its height.
#pragma once

#include <cstdint>

namespace zanto {

// From the element's integration record w (three integers: the station
// count NIS, 0 meaning 3, and two point counts, 0 meaning the section's
// default) and its geometry type t, the station count NIS (sign kept), the
// number of points NIP and the point table, built from the dimension record
// g and the property record p (area, torsion constant, Iy, Iz, Wy, Wz):
//   t 1 pipe             N = w2 (8) points          Beam3D_Pipe
//   t 2 I-profile        web w2 (3), flanges w3 (3)  Beam3D_IPro
//   t 3 box              webs w2 (3), flanges w3 (3) Beam3D_Box
//   t 4 general section  5 points                   Beam10c
//   t 5 L-section        leg w2 (3), flange w3 (3)   Beam3D_LSec
//   t 9 arbitrary plates w2 (1) points a plate      ARBSEG
// Another t fails with "*** ERROR IN Beam3D_Int ***" and IERR -1; IERR is
// not touched otherwise. The table must hold 3 NIP reals.
void Beam3D_Int(const std::int32_t* w, const double* g, const double* p, int t, int& nis,
                int& nip, double* points, int lpu, int& ierr);

// N points on the mean circle of a pipe of outer diameter D and wall T,
// each of area A / N, the first on the positive z axis, at steps of 2 pi / N.
void Beam3D_Pipe(double d, double t, int n, double* points);

// The points of an I-profile (g: height H, web thickness, width and
// thickness of the upper flange, width and thickness of the lower flange):
// nf on each flange and nw on the web, measured from the centroid.
void Beam3D_IPro(const double* g, int nf, int nw, int& nip, double* points);

// The points of a box (g: height H, thickness of each web, thickness of the
// lower and of the upper flange, width B): nf on each flange and nw on each
// web, measured from the centroid.
void Beam3D_Box(const double* g, int nf, int nw, int& nip, double* points);

// The points of an L-section: nf on the flange and nw on the leg (g words
// 1, 2 the flange extents, 5 the leg length, 6 the flange and 7 the leg
// thickness, 9 and 10 the offsets of the origin).
void Beam3D_LSec(const double* g, int nf, int nw, int& nip, double* points);

// Five points of a section given by its area A, second moments Iy, Iz and
// plastic moduli Wy, Wz: four corners of area a = Wy^2 / (4 Iy) (A / 4.01
// when the centre area would be negative) and the centre with the rest. The
// corners sit at the distances that reproduce the plastic moduli when those
// agree within 3 % with the ones that reproduce the second moments, else at
// the latter. NIP is not read.
void Beam10c(double a, double iy, double iz, double wy, double wz, int nip, double* points);

}  // namespace zanto
