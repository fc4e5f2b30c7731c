// Pile discretisation: the override tables of a pile and the element groups
// of its lines.
#pragma once

#include <cstdint>
#include <vector>

namespace zanto {

// The ID of the first of up to n triples (top depth, bottom depth, ID) of
// table with top >= depth >= bottom, rounded; 0 when none holds it. A triple
// whose two depths add up to less than 1e-10 in magnitude ends the table.
int PILTAB(double depth, const double* table, int n);

// Two new element groups (numbers nelgrp + 1 and + 2; nelgrp counts up) for
// pile line `line` of nlines over the elements ifirst..ilast: first its beams
// (type 15), then its other elements (the soil springs), their lists
// appended to megr with pointers in mpmegr, their 40-character names in
// icegr (mxicegpr words a group): "Pile <ID>" and "Soil along Pile <ID>" for
// a single line, "Pipe no <line> of pile group<ID>" and "Soil along pipe
// <line> of pile group<ID>" for a line of several (ID in 8, line in 2
// columns). Status -1 when a name cannot be stored.
void PILS14(int line, int ifirst, int ilast, int pile_id, const std::int32_t* meltyp, int& nelgrp,
            std::int32_t* mpmegr, std::int32_t* megr, std::int32_t* icegr, int mxicegpr,
            int nlines, int lpu, int& ierr);

}  // namespace zanto

namespace zanto {

struct PileModel;

// One point of the spring-point list of a pile: level (global z), relative
// position r along the pile (0 head, 1 tip) and soil layer (negative at the
// tip).
struct PileSpringPoint {
  double level = 0.0;
  double r = 0.0;
  int layer = 0;
};

// The pipe cross-sections of the piles: for every pile-geometry column with
// D (word 3) above 1e-30, then for every group of every D-T profile (until
// the first D not above 1e-30), a pipe geometry for each (D, T) pair not yet
// made in this call. first and last come back as the range of geometries
// made (last < first when none). Status -1 when the geometry table is full.
void PILGSE(PileModel& m, int& first, int& last, int lpu, int& ierr);

// The tip row (D, T, tip level) of pile-geometry column geo for a pile whose
// tip node is tip: from the D-T profile with the geometry's ID at the tip
// level (relative to the profile's reference level), else words 3 and 4.
void PILTIP(PileModel& m, int geo, double* row, int tip);

// The soil column the springs of a pile on soil column isoil use: the column
// itself for format 1, for format 2 the generated column whose word 1 is the
// negated ID (0 when none).
int PILSCL(int isoil, const double* soilda, int mxsoil, int nsoil);

// The spring points of a pile from head level zhead to tip level ztip in soil
// column col (mxsoil words): thick(k) receives the tributary thickness of
// layer k (index k - 1; room for 101 layers). Status -1 with the messages on
// lpu for a soil without layers, a tip below the soil, a tip above the soil
// and a layer of zero or negative thickness.
void PILS01(int mxsoil, const double* col, double zhead, double ztip,
            std::vector<PileSpringPoint>& points, double* thick, int lpu, int& ierr);

// The geometry of a pile beam whose middle lies at level z: the section of
// pile-geometry column pg (from the D-T profile dt, a column of PIL_DT or
// nullptr, at z minus its reference level; else the uniform D and T) matched
// among the geometries first..last by (D, T). geo is left alone when none
// matches.
void PILGEL(int& geo, double z, const PileModel& m, int first, int last, const double* pg,
            const double* dt);

// What PILS02 needs of one pile line besides the model.
struct PileLine {
  int pile_id = 0;
  int pile_index = 0;  // column of MPILE (the override tables)
  int head = 0;
  int material = 0;
  int local = 0;
  int imperfection = 0;
  int transformation = 0;
  int eccentricity = 0;
  double start[3] = {0, 0, 0};
  double end[3] = {0, 0, 0};
  double mudline = 0.0;
  double length = 0.0;
  double t9[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  const double* pg = nullptr;  // pile-geometry column
  const double* dt = nullptr;  // D-T profile column or nullptr
  int geo_first = 1;
  int geo_last = 0;
};

// The nodes, beams and soil springs of one pile line over the spring points.
// Status -1 with the messages on lpu when the first point lies at or above
// the pile head, or when the model arrays are full.
void PILS02(PileModel& m, const PileLine& line, const std::vector<PileSpringPoint>& points,
            int lpu, int& ierr);

// The spring materials of the soil springs among the elements first..last:
// base the material-ID base 1000 P, thick the layer thicknesses of PILS01,
// col the soil column, c the length factor, isu the soil-diameter column (0
// none), depth and damping the option columns (nullptr none). Fills MEL2PI
// of every spring and of the beam before it, and the spring damping words.
void PILS03(PileModel& m, int first, int last, int base, const double* thick, const double* col,
            double c, int isu, const double* depth, const double* damping, int pile_id, int lpu,
            int& ierr);

// Generates pile ip of MPILE: pile element, transformation, lines, spring
// points, nodes, beams, soil springs, spring materials and element groups
// (the mono-pile model after its lines). geo_first..geo_last are the pipes
// of PILGSE. Status -1 with the messages on lpu.
void generate_pile(PileModel& m, int ip, int geo_first, int geo_last, int lpu, int& ierr);

// The pile ID reduced to at most 99999 by repeated integer division by 10.
int pile_reduced_number(int id);

}  // namespace zanto
