// Influence tables of a long cylindrical shell under a unit point load on
// its surface, and their interpolation: the chord-wall responses from which
// the tubular-joint shell library builds the joint-flexibility element.
//
// Each table holds n1 x n2 x n3 single-precision values over geometric grids
// of the chord slenderness D/T (index i), the axial distance X in shell
// radii (j) and the angle phi about the axis (k); value (i, j, k) is at
// position (k - 1) n1 n2 + (j - 1) n1 + i. The grids are given by a
// descriptor of ten single-precision values: (unused, DTmax, Xmax, phimax,
// DTmin, rDT, sX, rX, sphi, rphi), the D/T points DTmin (rDT^i - 1)/(rDT -
// 1), i = 1..n1, the X points sX (rX^(j-1) - 1)/(rX - 1), j = 1..n2, and
// the angle points likewise.
//
// The three tables (A and B for a radial load, Q for a load of the second
// kind) are data the program carries; this build carries none. A run that
// needs them fails with "joint influence tables are not available in this
// build" unless tables were installed.
#pragma once

#include <array>
#include <cstdint>

namespace zanto {

// The grid sizes and descriptor of the tables.
inline constexpr std::array<int, 3> kInfluenceDims = {8, 20, 15};
inline constexpr int kInfluenceValues = 8 * 20 * 15;
inline constexpr std::array<float, 10> kInfluenceGrid = {
    0.0f, 164.99084f, 5.0f, 3.14f, 10.0f, 1.2f, 0.09773434f, 1.1f, 0.11224314f, 1.1f};

struct InfluenceTables {
  std::array<float, kInfluenceValues> a{}, b{}, q{};
};

// The installed tables; nullptr when there are none.
const InfluenceTables* influence_tables();

// Installs tables (kept by the caller for as long as they are installed);
// nullptr removes them.
void install_influence_tables(const InfluenceTables* tables);

// The message of a run that needs the tables when none are installed, as
// an error through the common reporter on lpu.
void report_no_influence_tables(int lpu);

// The table's trilinear interpolation at (x, phi, dt); outside a grid the
// nearest edge cell is used with weight 0 or 1 (no extrapolation). Never
// fails.
double INTPOL(const int* dims, const float* grid, const float* table, double x, double phi,
              double dt);

// Tables A and B for a response point at signed axial distance dx and
// signed angle dphi from the load point: a = A, b = s B, with the angle
// folded onto 0..pi and s its sign.
void TABRAD(const int* dims, const float* grid, const float* ta, const float* tb, double dt,
            double dx, double dphi, double& a, double& b);

// Table Q for the same pair.
double TABQPT(const int* dims, const float* grid, const float* tq, double dt, double dx,
              double dphi);

// Over all ordered pairs of n points (x, phi): R1(j, i) = A, R2(j, i) = s B
// of response point j to load point i at the chord's D/T (n x n each,
// column-major).
void TABRMX(const InfluenceTables& tables, int n, double dt, const double* x, const double* phi,
            double* r1, double* r2);

// Q1(j, i) = Q over the same pairs.
void TABQMX(const InfluenceTables& tables, int n, double dt, const double* x, const double* phi,
            double* q1);

}  // namespace zanto
