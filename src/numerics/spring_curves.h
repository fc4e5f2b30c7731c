// Spring curves and their curve states.
//
// A point curve is given as NP pairs (P, Delta), force first, with Delta
// strictly increasing; the origin is implied. SPREOR reorganises it into a
// table of rows of four reals: columns 1-2 the negative branch (displacement,
// force), columns 3-4 the positive branch, each counted from the origin
// outwards and ending in an extrapolated far point; row 0 (the origin) is
// implied, row i sits at tab[4 * (i - 1)]. The table must hold NP + 1 rows.
//
// Each degree of freedom of a curve spring keeps a four-word state record:
// 1 the state code (1 ELAST, 2 PLAST, 3 / 3.1 HYPER, negative: origin
// shifted, -4 / -4.1 UNLOD), 2 the origin shift, 3 the previous shift, 4 the
// direction of the previous movement.
#pragma once

#include <string>
#include <string_view>

namespace zanto {

// The most points a curve may have: the size of the scratch tables of the
// curve routines.
inline constexpr int kCurveMaxPoints = 1000;

// The curve of NP pairs as a table of two branches with their far points;
// nneg and npos count the rows of each branch. ierr = -1 (with the routine's
// lines on lpu) on a point in the second or fourth quadrant or a curve of
// more than kCurveMaxPoints points.
void SPREOR(int np, int& nneg, int& npos, const double* curve, double* tab, int lpu, int& ierr);

// The segment (ilow, ihigh) of the branch that holds x; beyond the last row
// both come back negative, their absolute values naming the last segment.
void Crv_FindSeg(int npos, int nneg, const double* tab, double x, int& ilow, int& ihigh);

// The tangent slope of the table at x in the five-letter state "ELAST",
// "PLAST", "HYPER" or "UNLOD".
void SPRTAB(int npos, int nneg, const double* tab, double x, double& slope, std::string_view state,
            int lpu, int& ierr);

// The tangent stiffness of one degree of freedom at the total displacement
// disp in the state record state; iflag 1 with scale above 1e-9 scales the
// whole curve.
void SPRSTF(int np, const double* curve, const double* state, int iflag, double scale, double disp,
            double& stiff, int lpu, int& ierr);

// Unloading or reloading at the start of an increment: du the trial
// increment, u the displacement at its start. iunl = 1 when the state
// record was changed.
void SPUNL1(int np, const double* curve, double* state, double du, double u, int& iunl, int lpu,
            int& ierr);

// The fraction of the trial increment du from u that reaches just past the
// next curve point (1 when the increment stays in one segment).
void SPSCAL(int np, const double* curve, const double* state, double du, double u, double& scale,
            int lpu, int& ierr);

// The state after the increment du that ended at u; ievt = 5 when a curve
// point was passed.
void SPSTAT(int np, const double* curve, double* state, double u, double du, int& ievt, int lpu,
            int& ierr);

// The five-letter name of a state code.
std::string spring_state_name(double code);

// Curve functions of a curve material slot (slot points at its word 1: NP
// at word 8, the (P, Delta) pairs from word 9): the largest force of the
// points, never below 0, and the displacement of the first point with the
// largest positive force (0 when no force is positive).
double Crv_MaxFrc(const double* slot);
double Crv_PeakDisp(const double* slot);

// The slope (y_k - y_(k-1)) / (x_k - x_(k-1)) of the segment of the N-point
// list TABLE (x1, y1, ..., xN, yN) that contains X: k the first point whose
// x is at least X; X at or below the first x takes the first segment, at or
// beyond the last x the last one. A list of fewer than two points has no
// segment: 0.
double Crv_Interp(double x, const double* table, int n);

// OUT takes the n (x, y) pairs of table with each x replaced by
// x - y * s / k0; for k0 below 1e-9 or n not above 0 OUT is not touched.
void Crv_PlastShift(double k0, double s, const double* table, double* out, int n);

// ------------------------------------------------------ soil-history record
//
// The soil-history record of a curve sits behind the curve in the curve
// material's column (its word 1 at the column word named by word 7). For a
// record of m points, record word 1 is the initial stiffness k0, word 2 m,
// words 3 .. 2m+2 the pairs (plastic displacement, force), 2m+3 / 2m+4 the
// smallest / largest force of the input curve, 2m+5 the direction flag,
// 2m+6 the loading direction, 2m+7 the direction target, 2m+8 the direction
// factor, 2m+9 .. 3m+8 the unscaled reference forces, 3m+9 the direction seen
// by the cyclic rule, 3m+10 the cycle measure, 3m+11 the degradation factor,
// 3m+12 the step count, 3m+13 the work reference, 3m+14 the cumulative work,
// 3m+19 the displacement rate, 3m+20 the rate factor, 3m+21 .. 3m+23 the
// displacements of the last rate update. The record needs 3m + 28 words.
inline constexpr int kSoilHistoryExtraWords = 28;

// The soil-history record of the curve of n (force, displacement) pairs into
// rec (room for len reals), from the curve's positive branch. Status -1, with
// the lines on lpu, when the room is too small or the curve is refused.
void Spr2Soil(int n, const double* curve, double* rec, int len, int lpu, int& ierr);

// Completes a record whose words 1 to 2m+4 are set. Status -1 when the room
// len is below 3m + 28.
void SoilHist_Ini(double* rec, int len, int lpu, int& ierr);

// The work reference of the m pairs starting at pairs (record word 3): twice
// the area under the points up to the peak (1e-20 when there is none).
double SoilHist_WRef(const double* pairs, int m);

// The area under the polyline of the first k (x, y) pairs, by the trapezoidal
// rule (0 for fewer than two points).
double CrvArea(int k, const double* pairs);

// The smallest force of the points of a curve material slot, never above 0.
double Crv_MinFrc(const double* slot);

}  // namespace zanto
