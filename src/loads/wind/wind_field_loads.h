// Wind loads of load type 20 (the pre-generated turbulent wind field): the
// mean power-law wind ramped in over a start-up time and, in a dynamic wind
// analysis, the linearised fluctuating loads from the field, per unit length
// at the end points of the beam elements; and the load-vector helpers of the
// wind load case.
//
// The wind record W of the case is the type-20 record that the wind input
// completed (word 7 the state: -1 set up, 0 collecting the element points,
// 1 mean wind saving the coefficients, 2 fluctuating wind, 3 mean wind after
// the field ended). Its parameter block P starts at word W(k + 2) and the
// other blocks at W(k + 3) ... W(k + 8), k = 2 W(8) + 9.
//
// Coefficient record E of one end point (35 reals): 1, 2 the reference
// dimensions B (drag) and D (lift, moment); 3 the reference twist (radians);
// 4 the factor on the fluctuations (1); 5 the flow angle in degrees; 6-9
// Ct, Cd, Cl, Cm; 10-13 their slopes per radian; 27-35 the matrix (by
// columns) from element axes to flow axes.
#pragma once

#include <cstdint>
#include <string_view>

namespace zanto {

// Units of the wind-field routines: the terminal, the field file, the nodal
// work file and the transcript of elements and nodes without wind.
struct WindFieldUnits {
  int terminal = 6;
  int field = 86;
  int work = 87;
  int transcript = 88;
};
// The wind load case sets them before its element loop.
void set_wind_field_units(const WindFieldUnits& units);

// Wind force f and moment m per unit length (global axes) at end `point`
// (1 or 2) of beam `element` at position x; v, a: the point's structural
// velocity and acceleration (six each, translations first); cr: the
// element's coefficient record (null when the model has none: zero load);
// t: the element's 3 x 3 transformation (by columns, rows the local axes).
void LOAD20(double tprev, double t, double* w, const double* x, const double* v, const double* a,
            double* m, int element, int point, const double* cr, const double* T, double* f,
            int lpu, int& ierr);

// State 0: collects the element end points for the field extraction.
void LOAD20_Build(double t, double* w, const double* x, int element, int point, int lpu,
                  int& ierr);
// States 0 and 3: the mean-wind load at the point.
void LOAD20_Mean(double tprev, double t, double* w, const double* x, const double* v,
                 const double* a, double* m, int element, int point, const double* cr,
                 const double* T, double* f, int lpu, int& ierr);
// State 1: mean loads with their coefficient records saved, until the
// analysis time enters the field window (then the field is extracted and
// the state becomes 2).
void LOAD20b(double tprev, double t, double* w, const double* x, const double* v, const double* a,
             double* m, int element, int point, const double* cr, const double* T, double* f,
             int lpu, int& ierr);
// State 2: fluctuating loads, linearised about the saved mean coefficients
// (LOAD20_Fluct) or quasi-steady at the instantaneous flow (LOAD20_Fluct2,
// coefficient records of kind 2).
void LOAD20_Fluct(double tprev, double t, double* w, const double* x, const double* v,
                  const double* a, double* m, int element, int point, const double* cr,
                  const double* T, double* f, int lpu, int& ierr);
void LOAD20_Fluct2(double tprev, double t, double* w, const double* x, const double* v,
                   const double* a, double* m, int element, int point, const double* cr,
                   const double* T, double* f, int lpu, int& ierr);

// Mean wind u (element axes) at height h above the datum at time t.
void LOAD20_MeanVec(double t, const double* w, double h, const double* p, const double* T,
                    double* u, int lpu, int& ierr);
// The coefficient record e of a point under wind u (element axes).
void LOAD20_Coef(double* e, const double* u, const double* cr, const double* T, int lpu,
                 int& ierr);
// Force per length, linearised about e: mode "mean" or "fluct".
void LOAD20f(std::string_view mode, double tprev, double t, const double* w, const double* x,
             const double* v, const double* a, const double* e, int node, const double* T,
             double* f, double* m, int lpu, int& ierr);
// Force per length, quasi-steady at the relative flow (kind-2 records).
void LOAD20_FluctQS(std::string_view mode, double tprev, double t, const double* w,
                    const double* x, const double* v, const double* a, const double* cr,
                    int node, const double* T, double* f, double* m, int lpu, int& ierr);
// "save" copies e into the table of saved records (35 per wind node) at
// `node`, "read" the reverse.
void LOAD20para(std::string_view mode, double* table, int node, double* e, int lpu, int& ierr);
// Prints the saved coefficients of every element end on `unit`.
void COEFPRI(double t, const double* table, const std::int32_t* index, int nel, int unit);

// index(index(i) + j - 1), 1-based: wind node of end j of element i.
int Wind_IdxGet(const std::int32_t* index, int i, int j);
void Wind_Copy6(const double* from, double* to);
// Factor at x of the n pairs (x, y): 1 without pairs.
double Wind_TabInt(double x, const double* pairs, int n);
double Wind_LinInt(double x, double x1, double y1, double x2, double y2);
// Adds the distributed end moments q (three at end 1, three at end 2) of
// element `element`, lumped consistently, to components 4-6 of its nodes.
void Wind_EndMom(int element, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                 const double* q, const double* tcoord, double* rnod);
// For n rows of six: rnod := rnod - prev, prev := the old rnod.
void Wind_LoadInc(double* rnod, double* prev, int n);

}  // namespace zanto
