// Load fields of face elements and the face pressure (see field_face_loads.h).
#include "loads/hydro/field_face_loads.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/message_store.h"
#include "data/named_array_register.h"
#include "loads/accidental/triangle_area_coordinates.h"
#include "loads/hydro/integration_points.h"
#include "model/element_areas.h"
#include "model/element_geometry.h"
#include "model/geometric_measures.h"
#include "model/member_axes.h"
#include "model/plane_axes.h"
#include "numerics/dense_inversion.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

// The pointers count from 1 and each marks an element's first entry in mnpc, so the next pointer
// ends the range: pointers 1 and 5 give four nodes. The array therefore needs one entry more than
// there are elements.
int face_nodes(int iel, const std::int32_t* mpmnpc) { return mpmnpc[iel] - mpmnpc[iel - 1]; }

// Here k counts from 0, while the pointers and node numbers count from 1, hence the two
// subtractions.
const double* face_point(int iel, int k, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                         const double* tcoord) {
  return tcoord + 3 * std::ptrdiff_t{mnpc[mpmnpc[iel - 1] - 1 + k] - 1};
}

// Sets the status to -1 however often it is called, unlike the routines that lower it by one.
void face_fail(int lpu, const char* name, int& ierr) {
  MSGSTB(lpu, -1, std::string("*** ERROR IN ") + name + " ***", "Store");
  ierr = -1;
}

// The point in the plane system of the triangle a, b, c: inside the
// triangle and within tol of its plane.
bool face_on_triangle(const double* a, const double* b, const double* c, const double* point,
                      double tol, int lpu, int& st) {
  double p[9], t[9], q[9], work[3];
  for (int k = 0; k < 3; ++k) p[k] = a[k], p[3 + k] = b[k], p[6 + k] = c[k];
  TRITRA(p, t, q, lpu, st);
  if (st != 0) return false;
  // Measured from corner a, the turned vector has its distance from the triangle's plane as third
  // component, which the tolerance test below relies on.
  double v[3] = {point[0] - a[0], point[1] - a[1], point[2] - a[2]};
  std::int32_t vst = 0;
  VECTRA(t, v, work, 3, 3, 1, 1, lpu, vst);
  // VECTRA reports in its own status variable. Its failure is passed on through st, because the
  // caller tells a miss from an error by st alone.
  if (vst != 0) {
    st = -1;
    return false;
  }
  // Both sides of the plane count, so a point tol above and one tol below are treated alike.
  if (std::abs(v[2]) > tol) return false;
  int inside = 0;
  double coords[3];
  Tri_AreaCoo(q, q + 3, q + 6, v, inside, coords);
  return inside == 1;
}

}  // namespace

// A false result means either a miss or a failure, and only ierr tells them apart.
bool LOA_0403(int face, const double* point, double tol, const std::int32_t* mnpc,
              const std::int32_t* mpmnpc, const double* tcoord, int lpu, int& ierr) {
  const int n = face_nodes(face, mpmnpc);
  // The test covers triangles and quadrilaterals; a face of more nodes has
  // no defined answer and is refused.
  if (n < 3 || n > 4) {
    MSGSTB(lpu, -1, "*** ERROR IN LOA_0403 ***", "Store");
    MSGSTB(lpu, -1, Edit("   Illegal number of face nodes:").i(n, 8).str(), "Store");
    ierr = -1;
    return false;
  }
  const auto X = [&](int k) { return face_point(face, k, mnpc, mpmnpc, tcoord); };
  int st = 0;
  bool on = face_on_triangle(X(0), X(1), X(2), point, tol, lpu, st);
  // The quadrilateral is split along the diagonal from node 1 to node 3. The second triangle is
  // tried only after a clean miss of the first, so an error is not hidden by a later hit.
  if (!on && st == 0 && n == 4) on = face_on_triangle(X(0), X(2), X(3), point, tol, lpu, st);
  if (st != 0) {
    face_fail(lpu, "LOA_0403", ierr);
    return false;
  }
  return on;
}

// Takes the third local axis (0, 0, 1) and turns it back to global axes. Only the first three
// nodes matter, so for a warped four-node face this is the normal of that corner triangle.
void MSC_0069(double* normal, int iel, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
              const double* tcoord, int lpu, int& ierr) {
  if (face_nodes(iel, mpmnpc) < 3) {
    MSGSTB(lpu, -1, "*** ERROR IN MSC_0069         ***", "Store");
    ierr = -1;
    return;
  }
  double t[9], work[3];
  int st = 0;
  TRAN3P(face_point(iel, 0, mnpc, mpmnpc, tcoord), face_point(iel, 1, mnpc, mpmnpc, tcoord),
         face_point(iel, 2, mnpc, mpmnpc, tcoord), t, lpu, st);
  normal[0] = 0.0, normal[1] = 0.0, normal[2] = 1.0;
  std::int32_t vst = 0;
  // Code 2 applies the transposed matrix, which leads from local to global axes.
  if (st == 0) VECTRA(t, normal, work, 3, 3, 1, 2, lpu, vst);
  if (st != 0 || vst != 0) {
    MSGSTB(lpu, -1, "*** ERROR IN MSC_0069         ***", "Store");
    ierr = -1;
  }
}

// A failure also returns 0, the same value as for faces with parallel normals, so callers must
// check ierr.
double MSC_0070(int e1, int e2, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                const double* tcoord, int lpu, int& ierr) {
  const int n1 = face_nodes(e1, mpmnpc), n2 = face_nodes(e2, mpmnpc);
  if (n1 < 3 || n2 < 3) {
    const bool first = n1 < 3;
    MSGSTB(lpu, -1, "*** ERROR IN MSC_0070         ***", "Store");
    MSGSTB(lpu, -1,
           Edit(first ? "Illegal NENOD for IEL1    :" : "Illegal NENOD for IEL2   :")
               .i(first ? e1 : e2, 8)
               .i(first ? n1 : n2, 8)
               .str(),
           "Store");
    ierr = -1;
    return 0.0;
  }
  double a[3], b[3];
  int st = 0;
  MSC_0069(a, e1, mnpc, mpmnpc, tcoord, lpu, st);
  if (st == 0) MSC_0069(b, e2, mnpc, mpmnpc, tcoord, lpu, st);
  int nerr = 0;
  // VECANG gives radians and the factor turns them into degrees: 1.5708 becomes 90.
  const double angle = st == 0 ? VECANG(a, b, nerr) * 57.29578 : 0.0;
  if (st != 0 || nerr != 0) {
    MSGSTB(lpu, -1, "*** ERROR IN MSC_0070         ***", "Store");
    ierr = -1;
    return 0.0;
  }
  return angle;
}

// With three of four corners on the field the result is 0.75, or -0.75 when the normals oppose
// each other. The face itself may have more than four nodes, but the field face may not, because
// LOA_0403 refuses it.
double LOA_0404(int face, int field, double tol, const std::int32_t* mnpc,
                const std::int32_t* mpmnpc, const double* tcoord, int lpu, int& ierr) {
  const int n = face_nodes(face, mpmnpc);
  if (n < 3) return 0.0;
  double G[3] = {0, 0, 0};
  for (int k = 0; k < n; ++k)
    for (int c = 0; c < 3; ++c) G[c] += face_point(face, k, mnpc, mpmnpc, tcoord)[c] / n;
  int hits = 0, st = 0;
  for (int k = 0; k < n && st == 0; ++k) {
    const double* X = face_point(face, k, mnpc, mpmnpc, tcoord);
    // The small shift keeps corners off the field's edges, where the inside test would hang on
    // rounding. A corner at 0 with the centroid at 0.5 is tested at 0.005.
    const double p[3] = {0.01 * G[0] + 0.99 * X[0], 0.01 * G[1] + 0.99 * X[1],
                         0.01 * G[2] + 0.99 * X[2]};
    if (LOA_0403(field, p, tol, mnpc, mpmnpc, tcoord, lpu, st)) ++hits;
  }
  double fraction = static_cast<double>(hits) / n;
  // The angle is worked out only when something was hit, since a zero fraction needs no sign. The
  // margin above 90 keeps perpendicular faces positive despite rounding.
  if (st == 0 && hits > 0 && MSC_0070(face, field, mnpc, mpmnpc, tcoord, lpu, st) > 90.0001) {
    fraction = -fraction;
  }
  if (st != 0) {
    face_fail(lpu, "LOA_0404", ierr);
    return 0.0;
  }
  return fraction;
}

void LOA_0406(int beam, int field, double tol, const std::int32_t* mnpc,
              const std::int32_t* mpmnpc, const double* tcoord, double* ends, int lpu,
              int& ierr) {
  // Clearing first means that every failure below leaves zeros in ends.
  for (int k = 0; k < 6; ++k) ends[k] = 0.0;
  if (face_nodes(field, mpmnpc) < 3 || face_nodes(beam, mpmnpc) != 2) {
    return face_fail(lpu, "LOA_0406", ierr);
  }
  double N[3];
  int st = 0;
  MSC_0069(N, field, mnpc, mpmnpc, tcoord, lpu, st);
  if (st != 0) return face_fail(lpu, "LOA_0406", ierr);
  constexpr int kPoints = 20;
  const double* A = face_point(beam, 0, mnpc, mpmnpc, tcoord);
  const double* B = face_point(beam, 1, mnpc, mpmnpc, tcoord);
  double P[3 * kPoints], F[3 * kPoints];
  for (int c = 0; c < 3; ++c) {
    const double g = 0.5 * (A[c] + B[c]);
    // For a beam from 0 to 10 the tested stretch runs from 0.05 to 9.95. Both ends are stored next
    // to each other as input to the fill that follows.
    P[c] = 0.01 * g + 0.99 * A[c];
    P[3 + c] = 0.01 * g + 0.99 * B[c];
  }
  IntPt_Fill(kPoints, P, 3);
  for (int j = 0; j < kPoints && st == 0; ++j) {
    const bool on = LOA_0403(field, P + 3 * j, tol, mnpc, mpmnpc, tcoord, lpu, st);
    // Points off the field contribute a zero vector, so the end values reflect how much of the
    // beam is covered and where.
    for (int c = 0; c < 3; ++c) F[3 * j + c] = on ? N[c] : 0.0;
  }
  if (st == 0) Int2EndVal(P, kPoints, F, lpu, st);
  if (st != 0) return face_fail(lpu, "LOA_0406", ierr);
  // Int2EndVal works in place, and its two end vectors are read from the first six words of F.
  for (int k = 0; k < 6; ++k) ends[k] = F[k];
}

// Failures here lower ierr by one instead of setting it to -1, and the message goes straight to
// the unit, not to the message store.
void LOA_0405(int iel, double p, double* cload, std::int32_t* iwa, double* rwa, int lpu,
              int& ierr) {
  const auto fail = [&] {
    if (lpu > 0) unit_write_line(lpu, "*** ERROR IN LOA_0405 ***");
    ierr -= 1;
  };
  std::int32_t e = 0;
  const std::int32_t* mnpc = int_array_at(iwa, "MNPC", lpu, e);
  const std::int32_t* mpmnpc = int_array_at(iwa, "MPMNPC", lpu, e);
  const double* tcoord = real_array_at(iwa, rwa, "TCOORD", lpu, e);
  const std::int32_t* melecc = int_array_at(iwa, "MELECC", lpu, e);
  const double* ecc = optional_real_array(iwa, rwa, "ECC");
  // The required lookups share one status, so it must be checked before any of their pointers is
  // used. ECC is optional and is not part of this check.
  if (e != 0) return fail();
  const int n = face_nodes(iel, mpmnpc);
  // Faces of other shapes and negligible pressures are skipped without an error, and cload stays
  // as it was.
  if (n < 3 || std::abs(p) < 1e-10 || n > 4) return;
  double x[27], t[9], q[9], work[3];
  int st = 0;
  COOELM(iel, x, mnpc, mpmnpc, melecc, tcoord, ecc, 9, 9, lpu, st);
  if (st == 0) TRITRA(x, t, q, lpu, st);
  // The pressure acts along the local third axis, so its sign decides to which side of the face
  // the force points.
  double f[3] = {0.0, 0.0, p};
  std::int32_t vst = 0;
  if (st == 0) VECTRA(t, f, work, 3, 3, 1, 2, lpu, vst);
  if (st != 0 || vst != 0) return fail();
  const double area = n == 4 ? QUADAR(x, x + 3, x + 6, x + 9) : TRIAAR(x, x + 3, x + 6);
  for (int k = 0; k < n; ++k) {
    const int node = mnpc[mpmnpc[iel - 1] - 1 + k];
    // An area of 2 under a pressure of 3 gives each of four nodes 1.5 along the normal. Only the
    // first three words of a node are touched, and they accumulate over the faces that share it.
    for (int c = 0; c < 3; ++c) cload[6 * std::ptrdiff_t{node - 1} + c] += area * f[c] / n;
  }
}

}  // namespace zanto
