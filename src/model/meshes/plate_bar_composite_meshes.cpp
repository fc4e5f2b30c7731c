// Plate, bar and composite surfaces.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string_view>
#include <vector>

#include "base/views.h"
#include "model/meshes/element_and_foundation_meshes.h"
#include "model/meshes/imperfection_offsets.h"
#include "model/meshes/member_section_record.h"
#include "model/meshes/panel_subdivision.h"
#include "model/meshes/plate_section_meshes.h"
#include "model/meshes/section_record_translation.h"
#include "model/meshes/surface_mesh.h"
#include "model/meshes/surface_mesh_dispatcher.h"
#include "model/meshes/tube_meshes.h"
#include "numerics/number_utilities.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Meshes plates, bars with bulkheads and composites by preparing corners or records for other
// surface generators. MEMBRN lays one quadrilateral and splits it through Q4MSH1; SUPMEM and
// SHELL8 hand it their corners. Bar_Surf draws the outer shell first, then adds a bulkhead at each
// station, while Composite_Surf translates and meshes its parts one by one. nnode and npanel are
// the next free numbers, so the nodes a call added run from the old nnode up to the new one.
// Sub-generators report into a local status, which becomes one message and ierr lowered by 1.
constexpr std::string_view kBarHeader = "*** ERROR IN B O X  ***";
constexpr int kPartRecord = 99;  // a part's geometry record, and a sub-generator's work record

double bar_length(const double* x) {
  const double dx = x[3] - x[0], dy = x[4] - x[1], dz = x[5] - x[2];
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Returns nothing, so that a void generator can report and leave in one return statement.
void bar_fail(int lpu, std::string_view header, int& ierr) {
  unit_write_line(lpu, header);
  --ierr;
}

// Every vrtxpr entry of nodes from..to-1 set to v.
void bar_set_props(double* vrtxpr, int ld, int from, int to, double v) {
  // The entries of consecutive nodes are contiguous, so one fill covers them: nodes 3 and 4 with
  // ld 10 are offsets 20 to 39. Equal bounds fill nothing.
  std::fill(vrtxpr + static_cast<std::ptrdiff_t>(from - 1) * ld,
            vrtxpr + static_cast<std::ptrdiff_t>(to - 1) * ld, v);
}

// A bulkhead's nodes from..to-1: eta the station's position, every vrtxpr
// entry minus the station's share of the member length.
void bar_mark_bulkhead(double* eta, double* vrtxpr, int ld, int from, int to, double rel, int k,
                       int n, double len) {
  // The end stations stand for half a bay, so the shares add up to the member length: len 10 with
  // n = 5 gives 1 at both ends and 2 at the four inner stations.
  double w = len / n;
  if (k == 1 || k == n + 1) w /= 2.0;
  for (int i = from; i < to; ++i) eta[i - 1] = rel;
  bar_set_props(vrtxpr, ld, from, to, -w);
}

}  // namespace

void MEMBRN(int member, int& nnode, int& npanel, const double* corners, std::int32_t* mnpcex,
            std::int32_t* mpnpcx, double* expcoo, std::int32_t* mastel, double* eta,
            double* yzloc, int m1, int m2, double* vrtxpr, int ld, int lpu, int& ierr) {
  // Taken before anything is added: a is the first corner's node and p the panel that Q4MSH1
  // splits in place.
  const int a = nnode, p = npanel;
  for (int c = 0; c < 4; ++c)
    surface_mesh_add_node(nnode, expcoo, mastel, eta, yzloc, member, corners + 3 * c, c + 1.0,
                          0.0, 0.0);
  surface_mesh_add_panel(npanel, mnpcex, mpnpcx, {a, a + 1, a + 2, a + 3});
  m1 = std::max(m1, 1);
  m2 = std::max(m2, 1);
  // Both counts are now at least 1, so a sum of 2 means one undivided panel.
  if (m1 + m2 == 2) return;
  const int added = nnode;
  int st = 0;
  Q4MSH1(p, npanel, nnode, m1, m2, mnpcex, mpnpcx, expcoo, mastel, eta, yzloc, vrtxpr, ld, lpu,
         st);
  // Q4MSH1 changes nothing when it refuses, so the undivided quadrilateral stays in the mesh.
  if (st != 0) return bar_fail(lpu, "*** ERROR IN MEMBRN ***", ierr);
  // Q4MSH1 interpolated eta from the corner numbers 1 to 4. The new nodes are set back to 0 so
  // that only the corners carry a number.
  for (int n = added; n < nnode; ++n) eta[n - 1] = 0.0;
}

void SUPMEM(int member, int& nnode, int& npanel, const double* x, const double*, const double*,
            std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo, std::int32_t* mastel,
            double* eta, double* yzloc, double* vrtxpr, int ld, std::int32_t* mesh, int lpu,
            int& ierr) {
  int st = 0;
  MEMBRN(member, nnode, npanel, x, mnpcex, mpnpcx, expcoo, mastel, eta, yzloc, mesh[0], mesh[1],
         vrtxpr, ld, lpu, st);
  if (st != 0) bar_fail(lpu, "*** ERROR IN SUPMEM ***", ierr);
}

void SHELL8(int member, int& nnode, int& npanel, const double* x, const double*, const double*,
            std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo, std::int32_t* mastel,
            double* eta, double* yzloc, double* vrtxpr, int ld, std::int32_t* mesh, int lpu,
            int& ierr) {
  // The corners are points 1, 3, 5 and 7; the caller's points stay as given.
  double corners[12];
  for (int c = 0; c < 4; ++c)
    for (int j = 0; j < 3; ++j) corners[3 * c + j] = x[6 * c + j];
  int st = 0;
  MEMBRN(member, nnode, npanel, corners, mnpcex, mpnpcx, expcoo, mastel, eta, yzloc, mesh[0],
         mesh[1], vrtxpr, ld, lpu, st);
  if (st != 0) bar_fail(lpu, "*** ERROR IN SHELL8 ***", ierr);
}

// Stations run from k = 1 at end 1 to k = n + 1 at end 2, so n must be at least 1: n = 4 and k = 3
// give rel 0.5. A negative shape means a straight member and skips IMPCOO.
void Bar_Station(int k, int n, const double* x, int shape, double angle, double amplitude,
                 const double* t, double& rel, double* point, int lpu, int& ierr) {
  rel = static_cast<double>(k - 1) / n;
  for (int c = 0; c < 3; ++c) point[c] = x[c] + (k - 1) * (x[3 + c] - x[c]) / n;
  if (shape >= 0) IMPCOO(shape, angle, amplitude, bar_length(x), rel, point, t, lpu, ierr);
}

void Bar_Frame(int k, int n, const double* x, int shape, double angle, double amplitude,
               const double* t, double& rel, double* corners, const double* box, int lpu,
               int& ierr) {
  double point[3];
  Bar_Station(k, n, x, shape, angle, amplitude, t, rel, point, lpu, ierr);
  const double f = static_cast<double>(k - 1) / n;
  // box holds full widths and height, entries 1 to 3 for end 1 and 4 to 6 for end 2. They are
  // interpolated to the station and halved, because the corners are offsets from the station
  // point; b1 belongs to the side at -h and b2 to the side at +h.
  const double b1 = (box[1] + (box[4] - box[1]) * f) / 2.0;
  const double b2 = (box[2] + (box[5] - box[2]) * f) / 2.0;
  const double h = (box[3] + (box[6] - box[3]) * f) / 2.0;
  const double y[4] = {b1, b2, -b2, -b1}, z[4] = {-h, h, h, -h};
  for (int c = 0; c < 4; ++c) surface_mesh_section_point(t, point, y[c], z[c], corners + 3 * c);
}

void Bar_Surf(int member, int& nnode, int& npanel, const double* x, const double* section,
              const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
              std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
              std::int32_t* mesh, int lpu, int& ierr) {
  const int shape_kind = nint(section[4]);
  if (shape_kind != 1 && shape_kind != 2) return bar_fail(lpu, kBarHeader, ierr);
  const bool imperfect = ImpFlag(section[0]);
  // The -1 is what makes Bar_Station leave the points on the straight line.
  const int shape = imperfect ? nint(section[1]) : -1;
  const double angle = imperfect ? section[2] : 0.0;
  const double amplitude = imperfect ? section[3] : 0.0;
  const double len = bar_length(x);
  std::vector<double> record(kPartRecord, 0.0);
  int st = 0;
  if (shape_kind == 1) {
    const int n1 = std::max<int>(mesh[0], 2), n2 = std::max<int>(mesh[1], 8);
    const int n3 = std::max<int>(mesh[2], 4);
    const double d = section[5];
    record[0] = imperfect ? 1.1 : 1.0;
    record[1] = record[2] = d / 2.0;
    record[3] = d / 40.0;
    // The shell gets the same shape, angle and amplitude that Bar_Station uses for the discs.
    if (imperfect) std::copy(section + 1, section + 4, record.begin() + 10);
    std::int32_t shell_mesh[5] = {n1, n2, 0, 0, 0};
    const int first = nnode;
    CONE(member, nnode, npanel, x, record.data(), t, mnpcex, mpnpcx, expcoo, mastel, eta, yzloc,
         vrtxpr, ld, shell_mesh, lpu, st);
    // Must run before the discs are added: later the range would include their nodes and overwrite
    // the negative shares.
    bar_set_props(vrtxpr, ld, first, nnode, 1.0);
    if (st != 0) return bar_fail(lpu, kBarHeader, ierr);
    for (int k = 1; k <= n1 + 1; ++k) {
      // Bar_Station sets the first three values only; the second point stays 0.
      double rel = 0.0, point[6] = {};
      Bar_Station(k, n1, x, shape, angle, amplitude, t, rel, point, lpu, st);
      if (st != 0) return bar_fail(lpu, kBarHeader, ierr);
      // The record still holds the shell's values, including the imperfection entries 11 to 13, so
      // it is cleared before it describes the disc.
      std::fill(record.begin(), record.end(), 0.0);
      record[0] = 480.0;
      record[1] = d / 20.0;
      record[3] = 20.0;
      std::int32_t disc_mesh[5] = {n3, n2, 0, 0, 0};
      const int from = nnode;
      SoilDisc(member, nnode, npanel, point, record.data(), t, mnpcex, mpnpcx, expcoo, mastel,
               eta, yzloc, vrtxpr, ld, disc_mesh, lpu, st);
      bar_mark_bulkhead(eta, vrtxpr, ld, from, nnode, rel, k, n1, len);
      if (st != 0) return bar_fail(lpu, kBarHeader, ierr);
    }
    return;
  }
  const int n1 = std::max<int>(mesh[0], 2), n2 = std::max<int>(mesh[1], 1);
  const int n3 = std::max<int>(mesh[2], 1);
  const double h = section[5], b = section[6];
  // Serves both as the first ten entries of the shell's record and as the box of Bar_Frame, so
  // shell and bulkheads share one width and height. Both ends are equal, so the interpolation
  // there does not change the size.
  const double box[10] = {3.0, b, b, h, b, b, h, b / 20.0, h / 20.0, h / 20.0};
  std::copy(box, box + 10, record.begin());
  std::copy(section + 1, section + 4, record.begin() + 10);
  std::int32_t shell_mesh[5] = {n1, n2, n3, n3, 0};
  B_O_X(member, nnode, npanel, x, record.data(), t, mnpcex, mpnpcx, expcoo, mastel, eta, yzloc,
        vrtxpr, ld, shell_mesh, lpu, st);
  if (st != 0) return bar_fail(lpu, kBarHeader, ierr);
  for (int k = 1; k <= n1 + 1; ++k) {
    double rel = 0.0, corners[12];
    Bar_Frame(k, n1, x, shape, angle, amplitude, t, rel, corners, box, lpu, st);
    if (st != 0) return bar_fail(lpu, kBarHeader, ierr);
    const int from = nnode;
    MEMBRN(member, nnode, npanel, corners, mnpcex, mpnpcx, expcoo, mastel, eta, yzloc, n2, n3,
           vrtxpr, ld, lpu, st);
    // Must follow MEMBRN, which leaves corner numbers and zeros in eta; the station position
    // replaces them.
    bar_mark_bulkhead(eta, vrtxpr, ld, from, nnode, rel, k, n1, len);
    if (st != 0) return bar_fail(lpu, kBarHeader, ierr);
  }
}

void Composite_Surf(int member, int& nnode, int& npanel, const double* x, const double* section,
                    const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
                    std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
                    std::int32_t* mesh, int lpu, int& ierr) {
  const int n = nint(section[4]);
  // The marks sit at entries 6 .. 6 + n of the record.
  if (n < 1 || 6 + n > kCompositeRecord) return bar_fail(lpu, kBarHeader, ierr);
  for (int i = 1; i <= n; ++i) {
    // Neighbouring parts share a mark: the end of part i is the start of part i + 1. With s = 4
    // and e = 10 the type is entry 9 and the e - s - 2 = 4 values are entries 10 to 13.
    const int s = nint(section[4 + i]), e = nint(section[5 + i]);
    // Part i: its type at position s + 5, its values up to position e + 3.
    if (s < 0 || s >= e || e - s - 2 > kPartRecord || e + 3 > kCompositeRecord)
      return bar_fail(lpu, kBarHeader, ierr);
    const std::int32_t type = nint(section[s + 4]);
    if (type == 14) return bar_fail(lpu, kBarHeader, ierr);
    std::vector<double> geometry(kPartRecord, 0.0);
    // A part with no values keeps a geometry of zeros; a shorter one is padded with them.
    if (e - s - 2 > 0) std::copy(section + s + 5, section + s + 5 + (e - s - 2), geometry.begin());
    std::vector<double> record(kCompositeRecord, 0.0);
    // Presents the part as a model of one beam element with one geometry, so that USTOMO can be
    // asked for element 1.
    const std::int32_t beam = 15, first_geometry = 1;
    int st = 0;
    USTOMO(1, 0, kPartRecord, kCompositeRecord, &beam, &first_geometry, &type, geometry.data(),
           record.data(), 0, 0, nullptr, nullptr, lpu, st);
    if (st != 0) return bar_fail(lpu, kBarHeader, ierr);
    // Each part takes the composite's mesh parameters as they came in, so
    // that the defaults of one part's kind do not pass to the next.
    std::int32_t part_mesh[5];
    std::copy(mesh, mesh + 5, part_mesh);
    const int from = nnode;
    MOVEX1(member, nnode, npanel, x, record.data(), t, mnpcex, mpnpcx, expcoo, mastel, eta, yzloc,
           vrtxpr, ld, part_mesh, nullptr, nullptr, 0, nullptr, lpu, st);
    // Only entry 1 of each node that this part added goes through CPXPAR with the part number;
    // nodes of earlier parts must not pass through it again.
    for (int k = from; k < nnode; ++k) {
      double& v = vrtxpr[static_cast<std::ptrdiff_t>(k - 1) * ld];
      double value = v, part = i;
      CPXPAR(v, value, part, 1);
    }
    // Nothing is taken back here: the parts meshed before the failure stay in the arrays.
    if (st != 0) return bar_fail(lpu, kBarHeader, ierr);
  }
}

}  // namespace zanto
