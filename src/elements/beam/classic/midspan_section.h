// Section routines of the classic beam's plastic state: the distance of a
// force point from the bounding surface, the angle of a moment vector, the
// midspan displacements and section forces of a beam from its end values,
// and the turn of a pair of 3-vectors.
//
// Section force vectors are ordered N, Vy, Vz, T, My, Mz; an element's
// twelve end values are six at end 1 followed by six at end 2, all in the
// element's axes.
#pragma once

namespace zanto {

// Normalised distance from the force point f to its image on the bounding
// surface (centre b) through the yield surface (centre y, size ratio r of
// the yield to the bounding surface). relpa: element record (word 6 the
// strength); c: section record (words 1, 5 to 9 the capacities); kind: the
// section kind (1 and 4 ignore the shears, 2 the shears and the torsion).
// ierr: 0; -1 with "ILLEGAL RZYB " reported when r is below 1e-20 (dist 0).
void DINO(const double* b, const double* f, const double* relpa, const double* c,
          const double* y, double r, int kind, double& dist, int& ierr);

// Angle of the moment vector (a, b): atan2(b, a), a replaced by 1e-6 b when
// |a| is below 1e-10.
double MOMANG(double a, double b);

// Midspan displacements dm (6) and section forces sm (6) by cubic
// interpolation of the elastic end displacements ul - upl, from the end
// forces f (12), the line loads q (6: three components at end 1, three at
// end 2) and the length relpa(1). tgepa and tmapa are not used.
void ELDIFM(const double* ul, const double* upl, const double* f, const double* q,
            const double* relpa, const double* tgepa, const double* tmapa, double* dm,
            double* sm);

// The same by the beam-column solution under the axial force f(1)
// (compression positive), with the Euler loads relpa(2) and relpa(3); an
// axial force beyond the range of the solution gives the mean of the total
// end displacements and half the difference of the end forces.
void ELFAIL(const double* ul, const double* upl, const double* f, const double* q,
            const double* relpa, const double* tgepa, const double* tmapa, double* dm,
            double* sm);

// y(1..3) = T x(1..3), y(4..6) = T x(4..6), T 3 x 3 stored by columns; x
// and y may be the same vector.
void TRFVEC(const double* t, const double* x, double* y);

}  // namespace zanto
