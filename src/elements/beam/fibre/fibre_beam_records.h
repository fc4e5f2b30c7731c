// The element history record of the beam models 1, 3, 4, 5 and 6 and the
// helpers of their initiation (Beam10, Beam30, Beam40, Beam50, Beam60 are
// declared with the other model routines in elements/beam/beam_models.h).
//
// Record words (1-based, whole numbers held as reals):
//   1 -LHIST until the first stiffness evaluation; 2 11, the base of words
//   11 .. 44; 3 iS station table; 4 iP point table (y, z, area a point);
//   5 iB current state; 6 iF element force vector (12); 7 iD previous
//   state; 8 iE; 9, 10 iE (model 6: iE + 12); 11 NIS with its sign; 12 NIP;
//   13 NRWMAT; 14 the length between the eccentric ends; 15, 16 area and
//   torsion constant (model 5: control state); 17 .. 22 the node
//   coordinates (model 5: the end points); 23 .. 28 the eccentricities;
//   29 .. 37 the element frame; 38 .. 41 per model; 42 .. 44 the rate law.
// A state is 6 words a station, then NRWMAT words a point, stations
// outermost.
#pragma once

namespace zanto {

// The record's first words as the stiffness, update and final-update
// routines read them (positions 1-based in the record).
struct FibreBeamLayout {
  int is = 0, ip = 0, ib = 0, iff = 0, id = 0, ie = 0;
  int nis = 0, ns = 0, nip = 0, nrwmat = 0;
};
// Reads the layout of a record of model 1, 3, 4, 5 or 6; false when the
// record is not one that the model's initiation wrote (positions that do
// not follow from the counts, or reach beyond the length in word 1), so
// that no routine reads or writes outside the element's record.
bool fibre_beam_layout(const double* hist, int model, FibreBeamLayout& l);

// 1 000 000 i1 + 10 000 i2 + 100 i3 + i4: the points of smallest and
// largest y (i1, i2) and of smallest and largest z (i3, i4) of the NIP
// points (y, z, area); the first of equal points wins and a coordinate
// beyond 1e6 in magnitude is never taken; 0 without points.
void Beam3D_Ext(int nip, const double* points, double& code);

// The initial point records of one state (`state` at its first point
// record): with NRWMAT >= 20 each point gets the element temperature
// tempt[0] in word 5 and 0, 0, 1 in words 11 to 13; nothing otherwise.
void Beam10a(int ns, int nip, int nrwmat, double* state, const double* tempt, int lpu, int& ierr);
// Words 11 to 13 of Beam10a; never fails.
void Beam10a_Aux(int ns, int nip, int nrwmat, double* state, int lpu, int& ierr);

}  // namespace zanto
