// Local axes of members, plates and shells: the axes of a beam from its end
// points and reference vector, the plane system through three points or of a
// plate element, the normal of a plane, and the turning of an axis system by
// three angles.
//
// A transformation matrix T is 3 x 3, stored column by column; its rows are
// the unit vectors of the local axes in global components (local = T *
// global). The 12-value form holds T followed by the origin of the system.
#pragma once

#include <cstdint>

namespace zanto {

// n := (p2 - p1) x (p4 - p3).
void VCROSS(const double* p1, const double* p2, const double* p3, const double* p4, double* n);

// T with x along p1 -> p2, z along the normal (p2 - p1) x (p3 - p1), so p3
// lies in the local x-y plane on the positive-y side. Points that span no
// plane: NODTRA's lines, "*** ERROR IN TRAN3P ***" on lpu, ierr = -1 and T
// unchanged; ierr is not touched on success.
void TRAN3P(const double* p1, const double* p2, const double* p3, double* t, int lpu, int& ierr);

// The local system of beam iel in 12-value form from its element ends xe
// (end 1 in values 1-3, end 2 in 4-6): x from end 1 to end 2, the reference
// vector ZLOC(melloc(iel)) (three values a vector; an index below 1 or a
// vector whose magnitudes sum below 1e-10 counts as none) fixes the local
// x-z plane with z on its side. Without one the reference is global +z, or
// global +y for a member whose ends differ by less than 1e-10 in x and in y.
// Values 10-12 receive end 1. A reference parallel to the member or ends
// that coincide: NODTRA's lines, "*** ERROR IN BTRAN1 ***" on lpu, ierr = -1,
// t12 unchanged; ierr is not touched on success.
void BTRAN1(int iel, const std::int32_t* melloc, const double* zloc, const double* xe,
            double* t12, int lpu, int& ierr);

// The plane system of plate or shell element iel: its n node points (TCOORD
// through MPMNPC / MNPC, each shifted by values 1-3 of its eccentricity
// entry in ECC, nine values an entry, when MELECC gives one) made relative to
// point 1 in xloc(3, n); T with x along edge 1-2 and z along
// (p2 - p1) x (pn - p1). A degenerate plane (or fewer than three nodes):
// NODTRA's lines, "*** ERROR IN QTRANS ***" on lpu, ierr lowered by 1, T
// unchanged.
void QTRANS(int iel, const std::int32_t* melecc, const double* tcoord, const double* ecc,
            const std::int32_t* mpmnpc, const std::int32_t* mnpc, double* t, double* xloc,
            int lpu, int& ierr);

// z := the unit normal (p2 - p1) x (p3 - p1). A zero normal is reported on
// the terminal with the three points and the vector, and z keeps the
// unnormalised (zero) vector.
void Mk_Zloc(const double* p1, const double* p2, const double* p3, double* z);

// The nine direction cosines d (a 3 x 3 matrix column by column) of the
// three angles a (radians).
void DIRCS3(const double* a, double* d);

// T := R * T with R the direction cosines (DIRCS3) of the three angles; with
// option 0 the angles are first turned by T (a := T * a, on a copy: the
// caller's angles are not changed). ierr is not touched on success.
void ROTRA1(const double* angles, double* t, int option, int lpu, int& ierr);

}  // namespace zanto
