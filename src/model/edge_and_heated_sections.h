// Beams that get a geometry of their own before the analysis: beams along
// the edge of a plate or shell, stiffened about the axis that the plate
// restrains, and unevenly heated I-profiles and boxes, whose plate
// thicknesses are scaled by the local yield ratios.
//
// Both passes append geometries behind the NGE existing ones (NGE grows) and
// repoint MELGEO of the elements concerned. A new geometry g' copied from g
// gets the type codes MGETYP and MSUTYP of g, the rows of TCRGEO, TSUGEO and
// TGEPA (MXGEPR reals) and of TZYB (MXZYB reals), and the external number
// -g' in MEXGEO. mxnge is the number of geometry rows booked: a pass that
// would go beyond it fails before writing. MSCRA (one word per element) is
// zeroed at the start of a pass and then holds, for each repointed element,
// the geometry it had before.
//
// Failures are reported through the message store ("Store" mode) on lpu:
// "*** ERROR IN <routine> ***" lines, status -1.
#pragma once

#include <cstdint>

namespace zanto {

// ---- Plate edges --------------------------------------------------------------

// For each beam (type 15, model code 0, geometry other than a tube) that
// runs along an edge of a plate or shell (types 9, 24, 25) holding both its
// nodes: when its local z-axis and the plate's normal enclose an angle O,
// plus 90 when the section is stronger about z (STRAXS), with -10 < O < 10
// or 170 < O < 190, the beam gets the stiffened copy of its geometry
// (EDGGEO); beams of the same source geometry share one copy. platedge: the
// stiffening factor, 2 when its magnitude is below 1e-6.
void MOD_0300(int nel, int& nge, const std::int32_t* meltyp, const std::int32_t* melmod,
              double* tzyb, int mxzyb, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
              std::int32_t* mscra, std::int32_t* melgeo, std::int32_t* mgetyp,
              std::int32_t* mexgeo, double* tcrgeo, double* tgepa, int mxgepr, double* tsugeo,
              std::int32_t* msutyp, const double* tcoord, const std::int32_t* melloc,
              const double* zloc, double platedge, int mxnge, int lpu, int& ierr);

// The last plate or shell element (types 9, 24, 25), in element order, that
// holds both node1 and node2; 0 when none.
int EDGPLT(int node1, int node2, int nel, const std::int32_t* meltyp, const std::int32_t* mnpc,
           const std::int32_t* mpmnpc);

// The angle in degrees between the local z-axes of the systems t1 and t2
// (3 x 3, column by column, rows the local axes). A failing vector routine:
// "*** ERROR IN MSC_0072         ***" stored, ierr -1.
double MSC_0072(const double* t1, const double* t2, int lpu, int& ierr);

// 90 when the plastic modulus about z (record value 6) exceeds that about y
// (value 5), else 0.
double STRAXS(const double* record);

// Element iel onto the stiffened copy of its geometry: the copy another
// element of the same source geometry already carries (found through
// MSCRA), or a new one whose property record SECDEF stiffens with factor f.
// MSCRA(iel) := the source geometry. No room for a new geometry: ierr -1.
void EDGGEO(int iel, int& nge, std::int32_t* mscra, std::int32_t* melgeo, int nel,
            std::int32_t* mgetyp, std::int32_t* mexgeo, std::int32_t* msutyp, double* tcrgeo,
            double* tsugeo, double* tgepa, int mxgepr, double* tzyb, int mxzyb, double f,
            int mxnge, int lpu, int& ierr);

// Stiffening of a property record (1 area, 3 Iy, 4 Iz, 5 Zy, 6 Zz) of
// geometry type `type`; nothing for tubes (type 1). Option 1: Iz = f Iy and
// Zz = f Zy. Otherwise the smaller of Iy and Iz becomes f times the larger
// (nothing when equal), and likewise for the plastic moduli.
void SECDEF(double* record, int type, double f, int option);

// ---- Heated sections --------------------------------------------------------------

// For each beam (type 15) with an I-profile (type 2) or box (type 3): the
// yield ratios of its bottom, top and sides from the temperatures of its
// CHKTMP row (mxtpel values; YLDRT3 for 3, YLDRTN otherwise); when the
// smaller of the bottom and top ratios is below 0.8, the element gets a copy
// of its geometry scaled by the ratios (MOD_0324). Temperature reduction:
// "YIELD" with the MATDEP row (mxthpr values) of the element's material and
// the curve table TMPDEP (mxdppr values a curve).
void YLDGEO(int nel, int& nge, const std::int32_t* meltyp, const std::int32_t* melmod,
            double* tzyb, int mxzyb, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
            std::int32_t* mscra, std::int32_t* melgeo, std::int32_t* mgetyp, std::int32_t* mexgeo,
            double* tcrgeo, double* tgepa, int mxgepr, double* tsugeo, std::int32_t* msutyp,
            const double* tcoord, const std::int32_t* melloc, const double* zloc,
            const double* chktmp, int mxdppr, const std::int32_t* matdep, const double* tmpdep,
            int mxthpr, const std::int32_t* melmat, int mxtpel, int mxnge, int lpu, int& ierr);

// Yield ratios r (4: bottom, top, two sides), each at least 0.01, from the
// mean temperature t[0] and the gradients across the width t[1] and height
// t[2]: the yield strength at Tc -/+ (H/2) t[2] and Tc -/+ (B/2) t[1] over
// that at Tc. curves: the MATDEP row of the material.
void YLDRT3(const double* t, double h, double b, const std::int32_t* curves, const double* tmpdep,
            int mxdppr, double* r, int lpu, int& ierr);

// Yield ratios from point temperatures t (1 reference, 4-6 bottom flange,
// 7-9 top flange, 10 and 11 further box web points; mxtpel values): bottom
// the mean over 4-6, top over 7-9, sides over 6, 9 (and 11 for a box) and
// over 4, 7 (and 10), each over the value at point 1. box: 1 for a box.
// Fewer temperatures than the section needs: ierr -1.
void YLDRTN(const double* t, int mxtpel, int box, const std::int32_t* curves,
            const double* tmpdep, int mxdppr, double* r, int lpu, int& ierr);

// Element iel onto a new copy of its geometry, scaled by the ratios r
// (SECGEO) and with its property record recomputed (GEO2CR).
void MOD_0324(int iel, int& nge, std::int32_t* mscra, std::int32_t* melgeo, std::int32_t* mgetyp,
              std::int32_t* mexgeo, std::int32_t* msutyp, double* tcrgeo, double* tsugeo,
              double* tgepa, int mxgepr, double* tzyb, int mxzyb, const double* r, int mxnge,
              int lpu, int& ierr);

// Scales the input row w of geometry type `type` by the ratios r. I-profile
// (1 H, 2 web, 3 top width, 4 top thickness, 5 bottom width, 6 bottom
// thickness): bottom thickness by r(1), top by r(2); a ratio above 1 is first
// lowered by 1 % steps while CTRSHF of the scaled section exceeds 0.5. Box
// (1 H, 2 web, 3 bottom, 4 top thickness): web by (r(3) + r(4)) / 2, value 3
// by r(1), value 4 by r(2).
void SECGEO(double* w, int type, const double* r);

// The distance of an I-section's centroid from the middle of its web as a
// fraction of the web height hw = H - TB - TT (1 when hw <= 0).
double CTRSHF(double h, double ty, double bt, double tt, double bb, double tb);

// ---- Small routines of the family -----------------------------------------------

// The 1-based row of an integer table (rows of len values, nrow rows) whose
// second value equals `value`; 0 when none.
int POSSTR(int value, const std::int32_t* table, int len, int nrow);

// sin^2(a) x + cos^2(a) y + sin(a) cos(a) z for the angle a in degrees
// (sin 0 and cos 1 for an angle that has no sine).
double ROTMOM(double x, double y, double z, double angle);

}  // namespace zanto
