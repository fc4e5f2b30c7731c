// Plate-section member meshes.
#include "model/meshes/plate_section_meshes.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <string_view>
#include <vector>

#include "base/views.h"
#include "model/arbitrary_section.h"
#include "model/member_axes.h"
#include "model/meshes/imperfection_offsets.h"
#include "model/meshes/line_and_glyph_meshes.h"
#include "model/meshes/member_section_record.h"
#include "model/meshes/panel_subdivision.h"
#include "model/meshes/surface_mesh.h"
#include "numerics/number_utilities.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr double kWallNode = 2.0;
constexpr double kFlangeNode = 3.0;

// The mesh arrays of one generator call, so that the plate helpers below
// take them as one argument.
struct PlateMesh {
  int member;
  int& nnode;
  int& npanel;
  std::int32_t* mnpcex;
  std::int32_t* mpnpcx;
  double* expcoo;
  std::int32_t* mastel;
  double* eta;
  double* yzloc;
  double* vrtxpr;
  int ld;
};

// Relative position of station i of ns (a single station sits at end 1).
double plate_station_position(int i, int ns) {
  return ns > 1 ? static_cast<double>(i - 1) / (ns - 1) : 0.0;
}

// The centre of the section at relative position s, moved by the member's
// imperfection (shape, angle and amplitude at imp[0..2]) when asked.
bool plate_station_centre(const double* x, const double* t, double s, const double* imp,
                          bool imperfect, double* centre, int lpu) {
  for (int c = 0; c < 3; ++c) centre[c] = x[c] + s * (x[3 + c] - x[c]);
  if (!imperfect) return true;
  const double dx = x[3] - x[0], dy = x[4] - x[1], dz = x[5] - x[2];
  const double len = std::sqrt(dx * dx + dy * dy + dz * dz);
  int st = 0;
  IMPCOO(nint(imp[0]), imp[1], imp[2], len, s, centre, t, lpu, st);
  return st == 0;
}

// Appends the node of section point (y, z) at `centre`; its yzloc is
// (yl, zl) and its vrtxpr entry 1 `prop`.
void plate_point(PlateMesh& m, const double* t, const double* centre, double s, double y,
                 double z, double yl, double zl, double prop) {
  double p[3];
  surface_mesh_section_point(t, centre, y, z, p);
  m.vrtxpr[static_cast<std::ptrdiff_t>(m.nnode - 1) * m.ld] = prop;
  surface_mesh_add_node(m.nnode, m.expcoo, m.mastel, m.eta, m.yzloc, m.member, p, s, yl, zl);
}

// Panel (i, p) (i, q) (i+1, q) (i+1, p) of stations numbered from `first`
// with np points each.
void plate_strip_panel(PlateMesh& m, int first, int np, int i, int p, int q) {
  const int a = first + (i - 1) * np - 1, b = a + np;
  surface_mesh_add_panel(m.npanel, m.mnpcex, m.mpnpcx, {a + p, a + q, b + q, b + p});
}

// Splits the nbays * faces strip panels from panel `first` on, face f of
// each bay with n1[f] x 1. False when a split fails.
bool plate_split(PlateMesh& m, int first, int nbays, int faces, const int* n1, int lpu) {
  for (int i = 0; i < nbays; ++i) {
    for (int f = 0; f < faces; ++f) {
      int st = 0;
      Q4MSH1(first + i * faces + f, m.npanel, m.nnode, n1[f], 1, m.mnpcex, m.mpnpcx, m.expcoo,
             m.mastel, m.eta, m.yzloc, m.vrtxpr, m.ld, lpu, st);
      if (st != 0) return false;
    }
  }
  return true;
}

// Halves of the bottom width, top width and height (section entries 2-4 at
// end 1, 5-7 at end 2) at relative position s.
std::array<double, 3> plate_halves(const double* section, double s) {
  std::array<double, 3> h;
  for (int k = 0; k < 3; ++k) h[k] = (section[1 + k] + s * (section[4 + k] - section[1 + k])) / 2.0;
  return h;
}

void plate_fail(int lpu, std::string_view header, int& ierr) {
  unit_write_line(lpu, header);
  --ierr;
}

void plate_too_refined(int lpu, std::string_view header, int& ierr) {
  unit_write_line(lpu, header);
  unit_write_line(lpu, "Too Refined Mesh.");
  unit_write_line(lpu, "MXNOD has to be increased");
  --ierr;
}

// Station positions of the station variants: given at section entries
// from index `at` on when the second of them exceeds 0.001.
double plate_given_position(const double* section, int at, int i, int ns) {
  return section[at + 1] > 0.001 ? section[at + i - 1] : plate_station_position(i, ns);
}

}  // namespace

void B_O_X(int member, int& nnode, int& npanel, const double* x, const double* section,
           const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
           std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
           std::int32_t* mesh, int lpu, int& ierr) {
  constexpr std::string_view kHeader = "*** ERROR IN B O X  ***";
  if (mesh[4] == -99) {
    Box_IP(member, nnode, npanel, x, section, t, mnpcex, mpnpcx, expcoo, mastel, eta, yzloc,
           vrtxpr, ld, mesh, lpu, ierr);
    return;
  }
  const int ns = mesh[0] + 1;
  if (8LL * ns > 5000) return plate_too_refined(lpu, kHeader, ierr);
  PlateMesh m{member, nnode, npanel, mnpcex, mpnpcx, expcoo, mastel, eta, yzloc, vrtxpr, ld};
  const bool imperfect = ImpFlag(section[0]);
  const int first_node = nnode, first_panel = npanel;
  for (int i = 1; i <= ns; ++i) {
    const double s = plate_station_position(i, ns);
    double centre[3];
    if (!plate_station_centre(x, t, s, section + 10, imperfect, centre, lpu))
      return plate_fail(lpu, kHeader, ierr);
    const auto [a, b, c] = plate_halves(section, s);
    const double y[4] = {a, b, -b, -a}, z[4] = {-c, c, c, -c};
    for (int p = 0; p < 8; ++p)
      plate_point(m, t, centre, s, y[p % 4], z[p % 4], y[p % 4], z[p % 4],
                  p < 4 ? kWallNode : kFlangeNode);
  }
  for (int i = 1; i < ns; ++i) {
    plate_strip_panel(m, first_node, 8, i, 1, 2);
    plate_strip_panel(m, first_node, 8, i, 6, 7);
    plate_strip_panel(m, first_node, 8, i, 3, 4);
    plate_strip_panel(m, first_node, 8, i, 8, 5);
  }
  if (mesh[1] == 1 && mesh[2] == 1 && mesh[3] == 1) return;
  const int n1[4] = {mesh[1], mesh[2], mesh[1], mesh[3]};
  if (!plate_split(m, first_panel, ns - 1, 4, n1, lpu)) plate_fail(lpu, kHeader, ierr);
}

void Box_IP(int member, int& nnode, int& npanel, const double* x, const double* section,
            const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
            std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
            std::int32_t* mesh, int lpu, int& ierr) {
  const int ns = mesh[0] + 1;
  if (4LL * ns > 500) {
    --ierr;
    surface_mesh_store_max_nodes(lpu, "*** ERROR IN Cone_IP        ***");
    return;
  }
  PlateMesh m{member, nnode, npanel, mnpcex, mpnpcx, expcoo, mastel, eta, yzloc, vrtxpr, ld};
  const int first_node = nnode;
  for (int i = 1; i <= ns; ++i) {
    // The dimensions and the centre follow the station index; the given
    // positions only tag the nodes.
    const double s = plate_station_position(i, ns);
    const double tag = plate_given_position(section, 20, i, ns);
    double centre[3];
    plate_station_centre(x, t, s, nullptr, false, centre, lpu);
    const auto [a, b, c] = plate_halves(section, s);
    const double y[4] = {a, b, -b, -a}, z[4] = {-c, c, c, -c};
    for (int p = 1; p <= 4; ++p) {
      double packed = 0.0;
      int i1 = 2, i2 = p, i3 = i;
      PackTag3(packed, i1, i2, i3, 1, lpu, ierr);
      plate_point(m, t, centre, tag, y[p - 1], z[p - 1], y[p - 1], z[p - 1], packed);
    }
  }
  for (int i = 1; i < ns; ++i) {
    for (int f = 1; f <= 3; ++f) plate_strip_panel(m, first_node, 4, i, f, f + 1);
    plate_strip_panel(m, first_node, 4, i, 4, 1);
  }
}

void IPROF(int member, int& nnode, int& npanel, const double* x, const double* section,
           const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
           std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
           std::int32_t* mesh, int lpu, int& ierr) {
  constexpr std::string_view kHeader = "*** ERROR IN -IPROF-  ***";
  const int ns = mesh[0] + 1;
  if (8LL * ns > 500) return plate_too_refined(lpu, kHeader, ierr);
  PlateMesh m{member, nnode, npanel, mnpcex, mpnpcx, expcoo, mastel, eta, yzloc, vrtxpr, ld};
  const bool imperfect = ImpFlag(section[0]);
  const int first_node = nnode, first_panel = npanel;
  for (int i = 1; i <= ns; ++i) {
    const double s = plate_station_position(i, ns);
    double centre[3];
    if (!plate_station_centre(x, t, s, section + 10, imperfect, centre, lpu))
      return plate_fail(lpu, kHeader, ierr);
    const auto [a, b, c] = plate_halves(section, s);
    const double y[8] = {-a, 0.0, a, -b, 0.0, b, 0.0, 0.0};
    const double z[8] = {-c, -c, -c, c, c, c, -c, c};
    for (int p = 0; p < 8; ++p)
      plate_point(m, t, centre, s, y[p], z[p], y[p], z[p], p < 6 ? kFlangeNode : kWallNode);
  }
  for (int i = 1; i < ns; ++i) {
    plate_strip_panel(m, first_node, 8, i, 1, 2);
    plate_strip_panel(m, first_node, 8, i, 2, 3);
    plate_strip_panel(m, first_node, 8, i, 7, 8);
    plate_strip_panel(m, first_node, 8, i, 5, 4);
    plate_strip_panel(m, first_node, 8, i, 6, 5);
  }
  if (mesh[1] == 1 && mesh[2] == 2 && mesh[3] == 2) return;
  const int n1[5] = {mesh[3] / 2, mesh[3] / 2, mesh[1], mesh[2] / 2, mesh[2] / 2};
  if (!plate_split(m, first_panel, ns - 1, 5, n1, lpu)) plate_fail(lpu, kHeader, ierr);
}

void LSECT(int member, int& nnode, int& npanel, const double* x, const double* section,
           const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
           std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
           std::int32_t* mesh, int lpu, int& ierr) {
  constexpr std::string_view kHeader = "*** ERROR IN LSECT  ***";
  const int ns = mesh[0] + 1;
  if (4LL * ns > 500) return plate_too_refined(lpu, kHeader, ierr);
  PlateMesh m{member, nnode, npanel, mnpcex, mpnpcx, expcoo, mastel, eta, yzloc, vrtxpr, ld};
  const bool imperfect = ImpFlag(section[0]);
  // The section angle turns the local coordinates that the nodes carry.
  const double angles[3] = {section[8], 0.0, 0.0};
  double d[9];
  DIRCS3(angles, d);
  const double tw = section[5], y0 = section[6], z0 = section[7], e = section[9];
  // The web's outer face, at the flange's end on the side of the web's
  // centre line e (a web at the right end of the flange, the default, or
  // at its left end, a mirrored angle), so that the web meets the flange
  // at the corner node.
  const bool web_right = e > section[1] / 2.0;
  const double yw = web_right ? y0 - e - tw / 2.0 : y0 - e + tw / 2.0;
  const int first_node = nnode, first_panel = npanel;
  for (int i = 1; i <= ns; ++i) {
    const double s = plate_station_position(i, ns);
    double centre[3];
    if (!plate_station_centre(x, t, s, section + 10, imperfect, centre, lpu))
      return plate_fail(lpu, kHeader, ierr);
    const double b = section[1] + s * (section[3] - section[1]);
    const double h = section[2] + s * (section[4] - section[2]);
    const double y[4] = {y0, y0 - b, yw, yw}, z[4] = {-z0, -z0, -z0, h - z0};
    for (int p = 0; p < 4; ++p) {
      // Rows 2 and 3 of the direction cosines (column by column) times (0, y, z).
      const double yl = d[4] * y[p] + d[7] * z[p];
      const double zl = d[5] * y[p] + d[8] * z[p];
      plate_point(m, t, centre, s, y[p], z[p], yl, zl, p < 2 ? kFlangeNode : kWallNode);
    }
  }
  for (int i = 1; i < ns; ++i) {
    plate_strip_panel(m, first_node, 4, i, 1, 2);
    plate_strip_panel(m, first_node, 4, i, 3, 4);
  }
  if (mesh[1] == 1 && mesh[2] == 1) return;
  const int n1[2] = {mesh[2], mesh[1]};
  if (!plate_split(m, first_panel, ns - 1, 2, n1, lpu)) plate_fail(lpu, kHeader, ierr);
}

namespace {

// The plate record of an open section from section entry 5 on.
struct OpenSection {
  std::vector<double> points = std::vector<double>(2 * kArbitraryMaxPoints);
  std::vector<double> thick = std::vector<double>(kArbitraryMaxSegments);
  std::vector<std::int32_t> pairs = std::vector<std::int32_t>(2 * kArbitraryMaxSegments);
  int npt = 0, nseg = 0;

  explicit OpenSection(const double* section) {
    // Unpacking only reads the record.
    ARBGEO(const_cast<double*>(section + 4), points.data(), thick.data(), pairs.data(), npt,
           nseg, 2);
  }
  // Every segment joins two points of the record.
  bool pairs_valid() const {
    for (int j = 0; j < 2 * nseg; ++j)
      if (pairs[j] < 1 || pairs[j] > npt) return false;
    return true;
  }
};

}  // namespace

void ARBOPN(int member, int& nnode, int& npanel, const double* x, const double* section,
            const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
            std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
            std::int32_t* mesh, int lpu, int& ierr) {
  constexpr std::string_view kHeader = "*** ERROR IN ARBOPN  ***";
  if (mesh[4] == -99) {
    Arbopn_IP(member, nnode, npanel, x, section, t, mnpcex, mpnpcx, expcoo, mastel, eta, yzloc,
              vrtxpr, ld, mesh, lpu, ierr);
    return;
  }
  std::vector<std::int32_t> density(kArbopnMaxSegments, 1);
  if (mesh[1] != 0) {
    int m1 = 0, nseg = 0, st = 0;
    ARBOPN_STO(2, mesh[0], m1, nseg, density.data(), mesh + 1, lpu, st);
    if (st != 0) return plate_fail(lpu, kHeader, ierr);
  }
  const OpenSection sec(section);
  if (!sec.pairs_valid()) return plate_fail(lpu, kHeader, ierr);
  PlateMesh m{member, nnode, npanel, mnpcex, mpnpcx, expcoo, mastel, eta, yzloc, vrtxpr, ld};
  const bool imperfect = ImpFlag(section[0]);
  const int ns = mesh[0] + 1, np = 2 * sec.nseg;
  const int first_node = nnode, first_panel = npanel;
  for (int i = 1; i <= ns; ++i) {
    const double s = plate_station_position(i, ns);
    double centre[3];
    if (!plate_station_centre(x, t, s, section + 1, imperfect, centre, lpu))
      return plate_fail(lpu, kHeader, ierr);
    for (int g = 1; g <= sec.nseg; ++g) {
      double thick = sec.thick[g - 1], number = g, packed = 0.0;
      CPXPAR(packed, thick, number, 1);
      for (int e = 0; e < 2; ++e) {
        const int k = sec.pairs[2 * (g - 1) + e];
        const double y = sec.points[2 * (k - 1)], z = sec.points[2 * (k - 1) + 1];
        plate_point(m, t, centre, s, y, z, y, z, packed);
      }
    }
  }
  for (int i = 1; i < ns; ++i)
    for (int g = 1; g <= sec.nseg; ++g) plate_strip_panel(m, first_node, np, i, 2 * g - 1, 2 * g);
  if (!plate_split(m, first_panel, ns - 1, sec.nseg, density.data(), lpu))
    plate_fail(lpu, kHeader, ierr);
}

void Arbopn_IP(int member, int& nnode, int& npanel, const double* x, const double* section,
               const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
               std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
               std::int32_t* mesh, int lpu, int& ierr) {
  const OpenSection sec(section);
  if (!sec.pairs_valid()) {
    unit_write_line(lpu, "*** ERROR IN ARBOPN  ***");
    --ierr;
    return;
  }
  PlateMesh m{member, nnode, npanel, mnpcex, mpnpcx, expcoo, mastel, eta, yzloc, vrtxpr, ld};
  const int ns = mesh[0] + 1;
  // Entry 2P + 3S + 7 (1-based) is the first given station position.
  const int given = 2 * sec.npt + 3 * sec.nseg + 6;
  const int first_node = nnode;
  for (int i = 1; i <= ns; ++i) {
    const double s = plate_station_position(i, ns);
    const double tag = plate_given_position(section, given, i, ns);
    double centre[3];
    plate_station_centre(x, t, s, nullptr, false, centre, lpu);
    for (int k = 1; k <= sec.npt; ++k) {
      double packed = 0.0;
      int i1 = 0, i2 = k, i3 = i;
      PackTag3(packed, i1, i2, i3, 1, lpu, ierr);
      const double y = sec.points[2 * (k - 1)], z = sec.points[2 * (k - 1) + 1];
      plate_point(m, t, centre, tag, y, z, y, z, packed);
    }
  }
  for (int i = 1; i < ns; ++i)
    for (int g = 1; g <= sec.nseg; ++g)
      plate_strip_panel(m, first_node, sec.npt, i, sec.pairs[2 * g - 2], sec.pairs[2 * g - 1]);
}

void Pack4Int(std::int32_t* four, std::int32_t& packed, int mode) {
  if (mode == 1) {
    packed = four[0] * 1000000 + four[1] * 10000 + four[2] * 100 + four[3];
  } else if (mode == 2) {
    std::int32_t rest = packed;
    four[0] = rest / 1000000;
    rest -= four[0] * 1000000;
    four[1] = rest / 10000;
    rest -= four[1] * 10000;
    four[2] = rest / 100;
    four[3] = rest - four[2] * 100;
  }
}

void ARBOPN_STO(int mode, int m1, int& m1_out, int& nseg, std::int32_t* density,
                std::int32_t* packed, int lpu, int& ierr) {
  constexpr std::string_view kHeader = "*** ERROR IN ARBOPN_STO ***";
  if (mode == 1) {
    if (nseg > 16) {
      packed[0] = -nseg;
      packed[1] = density[0];
      packed[2] = 0;
      packed[3] = 0;
      return;
    }
    for (int w = 0; w < 4; ++w) {
      std::int32_t four[4];
      for (int j = 0; j < 4; ++j) {
        const int g = 4 * w + j + 1;
        four[j] = g <= nseg ? density[g - 1] : 0;
      }
      Pack4Int(four, packed[w], 1);
    }
  } else if (mode == 2) {
    for (int g = 0; g < kArbopnMaxSegments; ++g) density[g] = 0;
    m1_out = m1 > 0 ? m1 : 2;
    if (packed[0] < 0) {
      if (-static_cast<long long>(packed[0]) > kArbopnMaxSegments) {
        unit_write_line(lpu, kHeader);
        ierr = -1;
        return;
      }
      nseg = -packed[0];
      for (int g = 0; g < nseg; ++g) density[g] = packed[1];
      return;
    }
    for (int w = 0; w < 4; ++w) Pack4Int(density + 4 * w, packed[w], 2);
    nseg = 16;
    for (int g = 1; g <= 16; ++g) {
      if (density[g - 1] == 0) {
        if (g - 1 >= 1) nseg = g - 1;
        break;
      }
    }
  } else {
    unit_write_line(lpu, kHeader);
    ierr = -1;
  }
}

}  // namespace zanto
