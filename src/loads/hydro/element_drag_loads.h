// Element drag loads of a steady flow: the drag vector of a beam or a face,
// switched on in time by a history, a pulse or a front travelling through
// the structure along a global axis.
//
// Element drag vectors: six reals per element, the force triple at the
// first end and at the second end. Travelling-front record R (reals): R(1)
// history number, R(2..4) origin, R(5) front speed, R(6) axis (1, 2, 3 =
// global x, y, z; the sign gives the direction), R(7) mode.
#pragma once

#include <cstdint>

namespace zanto {

// t(9) := the local axes of the two-node member with ends xe (end 1 in
// values 1-3, end 2 in 4-6), x along the member, column-major, global to
// local. Failure: "*** ERROR IN MSC_0099         ***" in the message store,
// ierr = -1.
void MSC_0099(int iel, const double* xe, double* t, int lpu, int& ierr);

// F(3) := the drag per unit length of the flow vector V on a member of
// diameter D and axes T: (Ca D v_x, Cd D v_y, Cd D v_z) in member axes,
// returned global. Failure: "*** ERROR IN LOA_1254 ***" in the message
// store, ierr = -1.
void LOA_1254(double D, double Cd, double Ca, const double* V, const double* T, double* F, int lpu,
              int& ierr);

// Adds the drag of element iel for the unit flow direction dir: a beam
// (two nodes) adds its drag per unit length, scaled by the limitation table
// (npairs pairs (diameter, factor)) at its section diameter, to both end
// triples of its drag vector in eload (six per element); a face (three or
// four nodes) adds the pressure c V (c the cosine between its normal and
// -V, at least 0), scaled by the table at 1.0, to the node loads nload (six
// per node). An empty table scales by 1, a table of one pair by its factor.
// Other node counts: "*** ERROR IN LOA_1255         ***" in the message
// store, ierr = -1.
void LOA_1255(int iel, const double* table, int npairs, double cdpipe, double cdbox, double ct,
              const double* dir, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
              const double* tcoord, const std::int32_t* melecc, const double* ecc,
              const std::int32_t* melgeo, const std::int32_t* mgetyp, const double* tcrgeo,
              int mxgepr, double* eload, double* nload, int lpu, int& ierr);

// Adds area times f / n to the n = 3 or 4 nodes of face iel in nload (six
// per node); nothing when the components of f sum in magnitude below 1e-9.
// Other node counts: "*** ERROR IN LOA_0141 ***" in the message store.
void LOA_0141(int iel, const double* f, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
              const double* tcoord, double* nload, int lpu, int& ierr);

// out(6) := the drag load of element iel at time t under a front from
// `origin` with `speed` along `axis` in `mode`: the history `hist` (records
// of mxthst reals in timhst) at the delayed time times the element's drag
// vector; zero before the front arrives. |axis| outside 1..3: "*** ERROR IN
// Load_Drag***" on lpu, ierr = -1.
void Drag_SegVal(int iel, const double* dragvec, double* out, double t, const double* origin,
                 double speed, int axis, int mode, int mxthst, const double* timhst, int hist,
                 const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* tcoord,
                 int lpu, int& ierr);

// The drag load increments of the nel elements between tprev and tnew under
// the travelling-front record R: per element the first-end triple of the
// change added to both end triples of eload.
void Drag_SegInc(const double* dragvec, double* eload, int nel, double tnew, double tprev,
                 int mxthst, const double* timhst, const double* R, const std::int32_t* mnpc,
                 const std::int32_t* mpmnpc, const double* tcoord, int lpu, int& ierr);

// The pulse history of duration T, impulse I, shoulder ratio a and start t0
// as a point table (type 1.0, npts, then npts (time, value) pairs) in hist
// (room for 16 reals): a trapezoid of peak 4 I / (T (2a + 1)) with shoulders
// a times the peak at T/4 and 3T/4, area I. Requires 0 <= a <= 1 and T > 0,
// else "*** ERROR IN Loa_1259***" on lpu and ierr = -1.
void Loa_1259(double T, double I, double a, double t0, int& npts, double* hist, int lpu,
              int& ierr);

// The pulse drag load increments between tprev and tnew of the pulse
// record P (P(2) I, P(3) t0, P(4) T, P(5) a; in mode 13 a travelling-front
// record from P(6)): mode 12 scales every drag vector by the change of the
// pulse, mode 13 lets the front carry the pulse. Failure: "*** ERROR IN
// LOA_1260 ***" on lpu and ierr = -1.
void LOA_1260(int nel, const double* dragvec, double* eload, int mode, double tnew, double tprev,
              const double* P, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
              const double* tcoord, int lpu, int& ierr);

}  // namespace zanto
