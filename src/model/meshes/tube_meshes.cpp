// Tubular member meshes.
#include "model/meshes/tube_meshes.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "base/message_store.h"
#include "base/views.h"
#include "model/meshes/imperfection_offsets.h"
#include "model/meshes/line_and_glyph_meshes.h"
#include "model/meshes/member_section_record.h"
#include "model/meshes/refined_tube_mesh.h"
#include "model/meshes/surface_mesh.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Builds tube surfaces as rings of points about a member's axis, joined by panels. CONE picks one
// of four schemes; the uniform one runs SUBCON once or twice, and Cone_3Part calls CONE again for
// each of its three parts. The caller's nnode and npanel carry on from call to call, and nnode is
// the next free node number, so array offsets use nnode - 1. CONE turns a nonzero status from its
// scheme into -1.
constexpr double kTubeTwoPi = 6.28318;
constexpr int kTubeRecord = 40;  // entries of a part's section record

double tube_distance(const double* a, const double* b) {
  const double dx = b[0] - a[0], dy = b[1] - a[1], dz = b[2] - a[2];
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

}  // namespace

double DentRadius(double phi, double s, double r, double d, double angle, double l) {
  if (d < 1e-5) return r;
  double delta = std::fabs(phi - 1.57079625 - angle / 57.2958);
  if (1.001 * delta > 6.283185) delta -= 6.283185;
  const double w = 2.0 * d * r;
  // The floor of a tenth of r keeps a dent with d above 0.45 from reaching the axis.
  const double rf = std::max(r - w, 0.1 * r);
  if (delta >= 0.5 * std::acos(rf / r)) return r;
  const double h = std::min(2.0 * w, l / 2.0);
  const double e = h - std::fabs(0.5 - s) * l;
  if (e <= 0.0) return r;
  const double f = std::min(e / h, 1.0);
  // rf / cos(delta) traces a flat face at distance rf from the axis; f fades it back to the round
  // tube along the member.
  return r - (r - rf / std::cos(delta)) * f;
}

void SUBCON(int member, int& nnode, int& npanel, const double* x, const double* section,
            const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
            std::int32_t* mastel, double* eta, double* yzloc, int nr, int nc, int k, int nseg,
            const double* step, double r0, double dr, int lpu, int& ierr) {
  // Multiplied as long long so that large counts cannot overflow before the limit test.
  const long long count = static_cast<long long>(nr) * nc;
  if (count > 250000) {
    ierr = -1;
    surface_mesh_too_many_nodes(lpu, " SUBCON", 250000, static_cast<int>(count));
    return;
  }
  const bool imperfect = ImpFlag(section[0]);
  const double len = tube_distance(x, x + 3);
  const int first = nnode;
  for (int j = 1; j <= nr; ++j) {
    const int along = (j - 1) + (nr - 1) * (k - 1);
    double centre[3];
    for (int c = 0; c < 3; ++c) centre[c] = x[c] + along * step[c];
    const double r = r0 + along * dr;
    double tag = static_cast<double>(k - 1) / nseg + static_cast<double>(j - 1) / (nseg * (nr - 1));
    // Both segments append the mid-length ring. Its two copies share the same value of along,
    // hence the same undisturbed centre and radius, and differ in their tags.
    if (nseg == 2 && k == 1 && j == nr) tag = 0.499;
    if (nseg == 2 && k == 2 && j == 1) tag = 0.501;
    // Must come before the ring's points, which are placed about this centre. A failure leaves the
    // earlier rings without panels, since those are added after the last ring.
    if (imperfect) {
      IMPCOO(nint(section[10]), section[11], section[12], len, tag, centre, t, lpu, ierr);
      if (ierr < 0) return;
    }
    for (int m = 1; m <= nc; ++m) {
      const double phi = (m - 1) * kTubeTwoPi / nc;
      const double rp = imperfect ? DentRadius(phi, tag, r, section[15], section[11], len) : r;
      const double y = rp * std::cos(phi), z = rp * std::sin(phi);
      double p[3];
      surface_mesh_section_point(t, centre, y, z, p);
      surface_mesh_add_node(nnode, expcoo, mastel, eta, yzloc, member, p, tag, y, z);
    }
  }
  surface_mesh_ring_panels(npanel, mnpcex, mpnpcx, first, nr, nc, false);
}

void Cone_IP(int member, int& nnode, int& npanel, const double* x, const double* section,
             const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
             std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld, int nr,
             int nc, int lpu, int& ierr) {
  // Tests the second ring position, because a first position of 0 is an ordinary value: it lies at
  // end 1.
  const bool given = section[21] > 0.001;
  // One ring at equal spacing has no place (0 / 0): it is taken like a
  // missing count.
  if (nr < 1 || (nr == 1 && !given)) nr = 3;
  if (nc < 1) nc = 8;
  if (static_cast<long long>(nr) * nc > 2000) {
    --ierr;
    surface_mesh_store_max_nodes(lpu, "*** ERROR IN Cone_IP        ***");
    return;
  }
  const int first = nnode;
  for (int j = 1; j <= nr; ++j) {
    const double s = given ? section[20 + j - 1] : static_cast<double>(j - 1) / (nr - 1);
    double centre[3];
    for (int c = 0; c < 3; ++c) centre[c] = x[c] + s * (x[3 + c] - x[c]);
    const double r = section[1] + s * (section[2] - section[1]);
    for (int m = 1; m <= nc; ++m) {
      const double phi = (m - 1) * kTubeTwoPi / nc;
      const double y = r * std::cos(phi), z = r * std::sin(phi);
      double p[3];
      surface_mesh_section_point(t, centre, y, z, p);
      int i1 = 0, i2 = m, i3 = j;
      double tag = 0.0;
      PackTag3(tag, i1, i2, i3, 1, lpu, ierr);
      // Written before surface_mesh_add_node, which moves nnode on to the next node.
      vrtxpr[static_cast<std::ptrdiff_t>(nnode - 1) * ld] = tag;
      surface_mesh_add_node(nnode, expcoo, mastel, eta, yzloc, member, p, s, y, z);
    }
  }
  surface_mesh_ring_panels(npanel, mnpcex, mpnpcx, first, nr, nc, true);
}

void Cone_3Part(int member, int& nnode, int& npanel, const double* x, const double* section,
                const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
                std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
                int nr, int nc, int lpu, int& ierr) {
  auto fail = [&] {
    --ierr;
    MSGSTO(lpu, -1, "*** ERROR IN Cone_3Part     ***", "Store");
  };
  if (nr < 3 || nc <= 8) {
    fail();
    return;
  }
  const double a = section[16], b = section[17];
  // With nr = 19, a = 0.25 and b = 0.75, k1 is 4, k2 is 8 and q is 4, so m1 is 4, 9 and 5. CONE
  // splits these into two segments each, giving 4, 8 and 4 intervals.
  const int k1 = nint(a * (nr - 3));
  const int k2 = nint((b - a) * (nr - 3));
  const int q = nr - 3 - 2 * (k1 / 2) - 2 * (k2 / 2);
  const int m1[3] = {2 * (k1 / 2), 2 * (k2 / 2) + 1, 2 * (q / 2) + 1};
  double ends[4][3];
  for (int c = 0; c < 3; ++c) {
    ends[0][c] = x[c];
    ends[1][c] = x[c] + a * (x[3 + c] - x[c]);
    ends[2][c] = x[c] + b * (x[3 + c] - x[c]);
    ends[3][c] = x[3 + c];
  }
  const double len = tube_distance(x, x + 3);
  double offset = 0.0;
  for (int part = 0; part < 3; ++part) {
    double rec[kTubeRecord] = {};
    if (part == 1) {
      // Copies entries 1 to 16 and leaves 17 and 18 zero. The nested CONE call therefore takes
      // uniform segments and cannot come back here, even with 10 rings or more.
      std::copy(section, section + 16, rec);
    } else {
      rec[0] = 1.0;
      rec[1] = rec[2] = part == 0 ? section[1] : section[2];
    }
    rec[3] = section[3];
    std::int32_t mesh[5] = {m1[part], nc, 0, 0, 0};
    double px[6];
    for (int c = 0; c < 3; ++c) {
      px[c] = ends[part][c];
      px[3 + c] = ends[part + 1][c];
    }
    const int start = nnode;
    int st = 0;
    CONE(member, nnode, npanel, px, rec, t, mnpcex, mpnpcx, expcoo, mastel, eta, yzloc, vrtxpr,
         ld, mesh, lpu, st);
    if (st != 0) {
      fail();
      return;
    }
    const double share = tube_distance(px, px + 3) / len;
    for (int n = start; n < nnode; ++n) {
      vrtxpr[static_cast<std::ptrdiff_t>(n - 1) * ld] = part + 1.0;
      // A part's tags run from 0 to 1. For a middle part from 0.25 to 0.75, tag 0.5 becomes 0.5 *
      // 0.5 + 0.25 = 0.5.
      eta[n - 1] = eta[n - 1] * share + offset;
    }
    offset += share;
    // Panels already made keep these node numbers, which stay valid because the next ring has the
    // same nc points in the same order. CONE leaves an nc above 8 unchanged, so exactly one ring
    // is stepped back, and it takes the next part's number.
    if (part < 2) nnode -= nc;  // the next part's first ring replaces this last one
  }
}

void CONE(int member, int& nnode, int& npanel, const double* x, const double* section,
          const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
          std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
          std::int32_t* mesh, int lpu, int& ierr) {
  int n1 = mesh[0] + 1;
  int st = 0;
  double axis[3];
  for (int c = 0; c < 3; ++c) axis[c] = x[3 + c] - x[c];
  if (section[16] > 1.1) {
    unit_write_line(kUnitTerminalOut, edit_f(section[16], 12, 4));
    LSMesh1(member, nnode, npanel, x, section, t, mnpcex, mpnpcx, expcoo, mastel, eta, yzloc,
            vrtxpr, ld, n1, mesh[1], axis, section[1], section[2] - section[1], lpu, st);
  } else if (mesh[4] == -99) {
    Cone_IP(member, nnode, npanel, x, section, t, mnpcex, mpnpcx, expcoo, mastel, eta, yzloc,
            vrtxpr, ld, n1, mesh[1], lpu, st);
  } else if (n1 >= 10 && section[16] > 1e-10 && section[17] <= 1.0) {
    Cone_3Part(member, nnode, npanel, x, section, t, mnpcex, mpnpcx, expcoo, mastel, eta, yzloc,
               vrtxpr, ld, n1, mesh[1], lpu, st);
  } else {
    if (n1 < 2) n1 = 3;
    const int nc = std::max(mesh[1], 8);
    const int e = n1 - 1;
    const int nseg = std::min(e, 2);
    // M1 = 5 gives two segments of 3 rings, 4 intervals in all, as M1 = 4 does. At least 2 rings a
    // segment keeps rows above zero.
    const int nr = std::max(e / nseg + 1, 2);
    const double rows = static_cast<double>((nr - 1) * nseg);
    const double step[3] = {axis[0] / rows, axis[1] / rows, axis[2] / rows};
    const double dr = (section[2] - section[1]) / rows;
    for (int k = 1; k <= nseg && st == 0; ++k) {
      SUBCON(member, nnode, npanel, x, section, t, mnpcex, mpnpcx, expcoo, mastel, eta, yzloc,
             nr, nc, k, nseg, step, section[1], dr, lpu, st);
    }
  }
  if (st != 0) {
    unit_write_line(lpu, "*** ERROR IN  CONE  ***");
    ierr = -1;
  }
}

}  // namespace zanto
