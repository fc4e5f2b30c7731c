// Final update of the beam models 1, 3, 4, 5 and 6 after a converged step
// (Beam13, Beam33, Beam43, Beam53 and Beam63 are declared with the other
// model routines in elements/beam/beam_models.h): the strain-rate law of
// the material points, the current state committed as the previous one,
// and the element's strain record (ELSTRA) and result values (RELPA 8-13).
//
// Point records (NRWMAT words, stations outermost): word 1 the utilisation,
// 6 the total mechanical strain, 8 the accumulated plastic strain, 11 the
// plastic strain at the last final update, 12 the smoothed plastic strain
// rate, 13 the strength factor. Records under 20 words carry none of these.
#pragma once

namespace zanto {

// The rate law over the NS x NIP point records from `points`: nothing for
// NRWMAT < 20; PointRateLaw with the law code and constants of history
// words 42 to 44 otherwise.
void BeamRateLaw(int ns, int nip, double tdelta, const double* hist, int nrwmat, double* points);

// Code 101 and tdelta > 1e-20 only: rate := |word 8 - word 11| / tdelta;
// word 12 := (word 12 + rate) / 2; word 11 := word 8; word 13 := SHFAC1 of
// the new word 12.
void PointRateLaw(double* rec, double tdelta, int code, double c1, double c2);

// ELSTRA positions 1 to 9 := 0; with NRWMAT >= 20, for each station d:
// position d := the largest strain of its points (0 when none is positive),
// then ExtPtStrain. Later stations write over earlier triples.
void BeamStrainStations(int ns, int nip, int nrwmat, const double* points, double* elstra,
                        double code, const double* ptable);

// Positions 3d+1 .. 3d+3 of ELSTRA (e4 is position 4) from the station's
// strains s (one a point): the mean of the four extreme points of the code,
// the gradient along y (p1 to p2) and along z (p3 to p4). A gradient between
// points at the same coordinate is 0; a code naming a point outside 1..NIP
// gives three zeros.
void ExtPtStrain(int d, int nip, const double* ptable, double code, const double* s, double* e4);

// The largest total mechanical strain of all points (0 when none is
// positive, or for NRWMAT < 20).
void BeamMaxStrain(int ns, int nip, int nrwmat, const double* points, double& result);

// The area-weighted mean utilisation of one station's points (0 for
// NRWMAT < 20 or a section without area).
void BeamMeanUtil(int nip, int nrwmat, const double* ptable, const double* points,
                  double& result);

}  // namespace zanto
