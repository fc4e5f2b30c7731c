// Measures of cross-section records and of adjoining members: the
// characteristic size of a section, the smallest dimension over a set of
// sections, the extents of an arbitrary-plate outline, the points inside a
// box, and the alignment test of two adjoining beams.
#pragma once

#include <cstdint>

namespace zanto {

// ---------------------------------------------------------------- cross sections

// The characteristic size of a cross-section record of the given type; -9.9999e23
// for an unknown type.
double GEODIA(const double* g, int type);
// The smallest characteristic dimension over n records of `length` reals
// (word 3 of type 1, word 4 of types 2 and 3, word 1 of type 10; other types
// take no part); 1e20 when none takes part, and at least 1e-10.
double GEOMIN(const std::int32_t* types, const double* records, int n, int length);
// The extents (maximum minus minimum) of the points of an arbitrary-plate
// outline in its two coordinates; -2e20 for both when there are no points.
void SECBOX(const double* g, double& width, double& height);
// The number of the points (3 x n reals) inside the box record (code +-1,
// corners at values 2-4 and 5-7, faces included); 0 for any other code.
int NINBOX(const double* box, const double* points, int n);
// The alignment test of two adjoining beam elements (-1 true, 0 false): true
// when both are beams (type 15), their far nodes differ and the distance
// between the far nodes divided by the sum of the two eccentric lengths
// exceeds tol. A length that cannot be formed gives false and lowers ierr.
int MEMGAP(int e1, int e2, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
           const std::int32_t* meltyp, const std::int32_t* melecc, const double* tcoord,
           const double* ecc, int nwecc, double tol, int lpu, int& ierr);

}  // namespace zanto
