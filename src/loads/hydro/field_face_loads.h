// Load fields of face elements: whether a point lies on a field face, the
// signed fraction of a face on a field face, the field normal along a beam
// lying on it, the angle and unit normals of faces, and the nodal forces of
// a uniform pressure on a face.
//
// Elements are given by their connectivity (MNPC with its pointer array
// MPMNPC) and the node coordinates (three per node). Errors go to the
// message store on lpu as "*** ERROR IN <name> ***" with ierr = -1 unless
// said otherwise.
#pragma once

#include <cstdint>

namespace zanto {

// True when the point lies within tol of the plane of the face's first three
// nodes and inside that triangle, or for a four-node face inside the
// triangle of nodes 1, 3, 4. Faces of fewer than three or more than four
// nodes are refused.
bool LOA_0403(int face, const double* point, double tol, const std::int32_t* mnpc,
              const std::int32_t* mpmnpc, const double* tcoord, int lpu, int& ierr);

// The share of the face's node points (each moved 1 % towards the centroid)
// that lie on the field face, negative when the two normals are more than
// 90.0001 degrees apart. A face of fewer than three nodes gives 0.
double LOA_0404(int face, int field, double tol, const std::int32_t* mnpc,
                const std::int32_t* mpmnpc, const double* tcoord, int lpu, int& ierr);

// The angle in degrees between the unit normals of two face elements.
double MSC_0070(int e1, int e2, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                const double* tcoord, int lpu, int& ierr);

// normal(3) := the unit normal of a face element from its first three nodes.
void MSC_0069(double* normal, int iel, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
              const double* tcoord, int lpu, int& ierr);

// ends(6) := the end values (end 1, end 2) of the field face's normal over
// the part of the beam that lies on it (20 points between the ends moved
// 1 % inwards).
void LOA_0406(int beam, int field, double tol, const std::int32_t* mnpc,
              const std::int32_t* mpmnpc, const double* tcoord, double* ends, int lpu, int& ierr);

// Adds to cload (six per node) the nodal forces of the uniform pressure p on
// face iel of the main work array: area times p along the face normal,
// shared equally by its three or four nodes. Failure: "*** ERROR IN
// LOA_0405 ***" on lpu and ierr lowered by 1.
void LOA_0405(int iel, double p, double* cload, std::int32_t* iwa, double* rwa, int lpu,
              int& ierr);

}  // namespace zanto
