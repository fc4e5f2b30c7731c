// Pile discretisation (see pile_discretisation.h).
#include "soil/pile_discretisation.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "base/views.h"
#include "data/named_parameters.h"
#include "platform/edit.h"
#include "input/keyword_records.h"
#include "model/member_axes.h"
#include "model/meshes/imperfection_offsets.h"
#include "numerics/number_utilities.h"
#include "platform/units.h"
#include "soil/curves/soil_curve_tables.h"
#include "soil/mono_pile.h"
#include "soil/pile_model.h"
#include "soil/soil_layers.h"
#include "soil/soil_spring_materials.h"

namespace zanto {

// Generates a pile as beams and soil springs between its head and tip. generate_pile drives the
// work: PILS01 places the spring points by soil layer, PILS02 creates nodes, beams and springs for
// each pipe line, PILS03 gives the springs their materials, and PILS14 files the elements in
// groups. PILS02 leaves a signed layer number in the material word of each spring, which PILS03
// reads and replaces, so the two must run in that order. PILGEL picks sections from the range of
// pipes that PILGSE prepares, and PILTAB looks up overrides by depth, giving 0 when no row covers
// it.
int PILTAB(double depth, const double* table, int n) {
  for (int i = 0; i < n; ++i) {
    const double* t = table + 3 * i;
    if (std::abs(t[0] + t[1]) < 1.0e-10) return 0;
    if (t[0] >= depth && depth >= t[1]) return nint(t[2]);
  }
  return 0;
}

// Makes two element groups from the range ifirst to ilast: first the pile beams, then everything
// else as soil. The caller must have checked that both groups and all elements fit.
void PILS14(int line, int ifirst, int ilast, int pile_id, const std::int32_t* meltyp, int& nelgrp,
            std::int32_t* mpmegr, std::int32_t* megr, std::int32_t* icegr, int mxicegpr,
            int nlines, int lpu, int& ierr) {
  ierr = 0;
  constexpr int kPileBeamType = 15;
  const std::string id = edit_i(pile_id, 8);
  const std::string of_group = edit_i(line, 2) + " of pile group" + id;
  const std::string names[2] = {
      nlines <= 1 ? "Pile " + id : "Pipe no " + of_group,
      nlines <= 1 ? "Soil along Pile " + id : "Soil along pipe " + of_group};
  for (int k = 0; k < 2; ++k) {
    const int g = nelgrp + 1;
    // mpmegr holds 1-based start positions in megr, and the entry after a group is the start of
    // the next. From start 1, a range of 5 beams and 5 springs gives 6 and then 11.
    int at = mpmegr[g - 1];
    for (int e = ifirst; e <= ilast; ++e) {
      // The comparison with k == 0 takes the beams in the first round and the other elements in
      // the second.
      if ((meltyp[e - 1] == kPileBeamType) == (k == 0)) megr[at++ - 1] = e;
    }
    mpmegr[g] = at;
    std::string name = names[k];
    name.resize(40, ' ');
    int e = 0;
    std::int32_t* row = icegr + static_cast<std::ptrdiff_t>(g - 1) * mxicegpr;
    CH2INT(&name, row, mxicegpr, 1, -1, e);
    // The store leaves the tail zero; the group names are blank-filled.
    for (int k = 0; k < mxicegpr && k < 40; ++k) {
      if (row[k] == 0) row[k] = ' ';
    }
    if (e != 0) {
      unit_write_line(lpu, " *** ERROR   IN ROUTINE PILS14 *");
      ierr = -1;
      return;
    }
    // The count rises only after the name is stored, so a group whose name fails is not counted.
    nelgrp = g;
  }
}


namespace {

constexpr int kPileBeam = 15;
constexpr int kPileElement = 45;

void pilgen_line(int lpu, std::string_view text) { unit_write_line(lpu, text); }

// The column of the D-T profile (or soil-diameter profile) whose word 1 is
// id; nullptr when none.
const double* pilgen_profile(const double* table, int mxpldt, int n, int id) {
  for (int k = 0; k < n; ++k) {
    const double* col = table + static_cast<std::ptrdiff_t>(k) * mxpldt;
    if (nint(col[0]) == id) return col;
  }
  return nullptr;
}
// Gives the column as a 1-based index, with 0 for none, because SOLDIA takes a column number and
// not a pointer.
int pilgen_profile_index(const double* table, int mxpldt, int n, int id) {
  for (int k = 0; k < n; ++k) {
    if (nint(table[static_cast<std::ptrdiff_t>(k) * mxpldt]) == id) return k + 1;
  }
  return 0;
}

// Groups (top, bottom, D, T) of a D-T column in use, counted as PilGeo_AtZ
// counts them.
int pilgen_groups(int mxpldt) { return (mxpldt - 2) / 4; }

}  // namespace

// Cuts trailing digits until at most five are left: 1234567 becomes 12345. This keeps the material
// numbers, 1000 times the result plus a layer part, inside 32 bits. Long IDs with the same first
// five digits give the same result.
int pile_reduced_number(int id) {
  while (id > 99999) id /= 10;
  return id;
}

// Adds one pipe for each different (D, T) in the pile geometries and profiles. Sections that
// existed before are not reused, so that first to last is one unbroken range for PILGEL to search.
// When nothing is added, last stays one below first and the range is empty.
void PILGSE(PileModel& m, int& first, int& last, int lpu, int& ierr) {
  ierr = 0;
  first = m.nge + 1;
  last = m.nge;
  const auto add = [&](double d, double t) {
    // Only pipes added by this call are compared, which is why last must follow m.nge after each
    // addition.
    for (int g = first; g <= last; ++g) {
      const double have[2] = {m.cross_section(g)[1], m.cross_section(g)[2]};
      const double want[2] = {d, t};
      if (VECEQL(have, want, 2, 1.0e-6) == 1) return true;
    }
    if (m.add_pipe(d, t, "PILGSE", lpu) == 0) return false;
    last = m.nge;
    return true;
  };
  for (int k = 1; k <= m.ngeo_cols; ++k) {
    const double* pg = m.pile_geometry(k);
    // A geometry without a diameter is skipped; its sections can come from a profile.
    if (pg[2] > 1.0e-30 && !add(pg[2], pg[3])) {
      ierr = -1;
      return;
    }
  }
  for (int k = 0; k < m.npildt; ++k) {
    const double* col = m.pil_dt + static_cast<std::ptrdiff_t>(k) * m.mxpldt;
    // The second condition keeps the whole group of four inside the column. The first group
    // without a diameter ends the profile.
    for (int g = 0; g < (m.mxpldt - 1) / 4 && 2 + 4 * g + 3 < m.mxpldt; ++g) {
      const double* grp = col + 2 + 4 * g;
      if (!(grp[2] > 1.0e-30)) break;
      if (!add(grp[2], grp[3])) {
        ierr = -1;
        return;
      }
    }
  }
}

// Fills row with diameter, thickness and height at the pile tip. A profile with the geometry's ID
// takes precedence over the fixed pair, read at the tip height less the profile's reference level.
void PILTIP(PileModel& m, int geo, double* row, int tip) {
  const double* pg = m.pile_geometry(geo);
  const double ztip = m.node_xyz(tip)[2];
  const double* dt = pilgen_profile(m.pil_dt, m.mxpldt, m.npildt, nint(pg[0]));
  double d = pg[2], t = pg[3];
  if (dt != nullptr) PilGeo_AtZ(d, t, dt + 2, pilgen_groups(m.mxpldt), ztip - dt[1]);
  row[0] = d;
  row[1] = t;
  row[2] = ztip;
}

// A column of format 2 stands for another one that carries the same ID with a minus sign: ID 7
// leads to the column with ID -7. Other columns are returned as they are. 0 means that no partner
// exists, which generate_pile reports as an illegal soil ID.
int PILSCL(int isoil, const double* soilda, int mxsoil, int nsoil) {
  const double* col = soilda + static_cast<std::ptrdiff_t>(isoil - 1) * mxsoil;
  if (nint(col[1]) != 2) return isoil;
  const int id = nint(col[0]);
  for (int k = 1; k <= nsoil; ++k) {
    if (nint(soilda[static_cast<std::ptrdiff_t>(k - 1) * mxsoil]) == -id) return k;
  }
  return 0;
}

// Finds the levels where the pile gets springs: the middle of each layer it passes, then the tip.
// thick receives the layer thicknesses, with the tip layer cut off at the tip. zhead must lie
// above ztip, as the last line divides by their difference.
void PILS01(int mxsoil, const double* col, double zhead, double ztip,
            std::vector<PileSpringPoint>& points, double* thick, int lpu, int& ierr) {
  ierr = 0;
  points.clear();
  const int n = Soil_NPts(col, mxsoil);
  const int id = nint(col[0]);
  const auto fail = [&]() {
    pilgen_line(lpu, "*** ERROR IN PILS01 ***");
    ierr = -1;
  };
  if (n < 1) return fail();
  const int stride = nint(col[1]) == 2 ? 3 : 5;
  const double mud = col[2];
  std::vector<double> zl(static_cast<std::size_t>(n) + 1);
  // zl holds n + 1 boundaries: the top of each layer and, last, the bottom of the lowest one. The
  // column stores them relative to the mudline, so -5 under a mudline at -20 becomes -25.
  for (int k = 1; k <= n; ++k) zl[k - 1] = mud + col[6 + stride * (k - 1)];
  zl[n] = mud + col[6 + stride * (n - 1) + 1];
  if (ztip < zl[n]) {
    fail();
    pilgen_line(lpu, "*** Pile tip is lower than defined soil ");
    pilgen_line(lpu, detail_i10("    Soil Characteristics ID : ", id));
    pilgen_line(lpu, "    Pile Tip Z - Coordinate : " + edit_e(ztip, 12, 4));
    pilgen_line(lpu, "    Soil \"Bottom\"           : " + edit_e(zl[n], 12, 4));
    return;
  }
  int t = 0;
  // A tip exactly on a boundary belongs to the layer above it, because the first match ends the
  // search.
  for (int k = 1; k <= n && t == 0; ++k) {
    if (zl[k - 1] >= ztip && ztip >= zl[k]) t = k;
  }
  if (t == 0) {
    // The tip lies above the top of the soil: no tip layer to bear it.
    fail();
    pilgen_line(lpu, "*** Pile tip is above the top of the defined soil ");
    pilgen_line(lpu, detail_i10("    Soil Characteristics ID : ", id));
    pilgen_line(lpu, "    Pile Tip Z - Coordinate : " + edit_e(ztip, 12, 4));
    pilgen_line(lpu, "    Soil \"Top\"              : " + edit_e(zl[0], 12, 4));
    return;
  }
  bool ended = false;
  for (int k = 1; k <= n; ++k) {
    thick[k - 1] = zl[k - 1] - zl[k];
    // This test covers the layers below the tip too, since it comes before the check on ended.
    if (thick[k - 1] <= 0.0) {
      fail();
      pilgen_line(lpu, "*** Zero or Negative Soil Thickness Detected");
      pilgen_line(lpu, detail_i10("    Soil Characteristics ID : ", id));
      pilgen_line(lpu, "    Thickness               : " + edit_e(thick[k - 1], 12, 4));
      pilgen_line(lpu, "    Soil Layers             : " + edit_i(k, 10) + edit_i(k + 1, 10));
      return;
    }
    if (ended) continue;
    const double mid = 0.5 * (zl[k - 1] + zl[k]);
    // A layer whose middle lies above the head gets no point.
    if (mid > zhead) continue;
    if (mid < ztip) {
      ended = true;
      continue;
    }
    points.push_back({mid, 0.0, k});
  }
  // The tip layer gets its point halfway between its top and the tip. With a layer from -10 to -20
  // and the tip at -17, the point at -15 moves to -13.5 and the thickness becomes 7.
  if (!points.empty() && points.back().layer == t) {
    points.back().level = 0.5 * (zl[t - 1] + ztip);
    thick[t - 1] = zl[t - 1] - ztip;
  } else if (RELEQU(ztip, zl[t - 1], sp(0.001)) != 1) {
    points.push_back({0.5 * (zl[t - 1] + ztip), 0.0, t});
    thick[t - 1] = zl[t - 1] - ztip;
  }
  // The negative layer number marks the tip point all the way to PILS03.
  points.push_back({ztip, 0.0, -t});
  // r is the fraction of the way from head to tip, 0 at the head and 1 at the tip.
  for (PileSpringPoint& p : points) p.r = (zhead - p.level) / (zhead - ztip);
}

// Sets geo to the pipe whose D and T hold at height z. Without a match geo keeps its value, so the
// caller sets it to 0 beforehand.
void PILGEL(int& geo, double z, const PileModel& m, int first, int last, const double* pg,
            const double* dt) {
  double d = pg[2], t = pg[3];
  if (dt != nullptr) PilGeo_AtZ(d, t, dt + 2, pilgen_groups(m.mxpldt), z - dt[1]);
  const double want[2] = {d, t};
  for (int g = first; g <= last; ++g) {
    const double* c = m.tcrgeo + static_cast<std::ptrdiff_t>(g - 1) * m.mxgepr;
    if (VECEQL(c + 1, want, 2, 1.0e-6) == 1) {
      geo = g;
      return;
    }
  }
}

// Walks down one line and adds for each point a node, the beam from the previous node, and the
// spring, in that order. PILS03 relies on the beam being the element directly before its spring.
void PILS02(PileModel& m, const PileLine& line, const std::vector<PileSpringPoint>& points,
            int lpu, int& ierr) {
  ierr = 0;
  if (points.empty()) return;
  // A first point at the head itself would give a beam without length.
  if (points.front().r < 1.0e-6) {
    pilgen_line(lpu, " * ERROR   IN ROUTINE PILS02 *");
    pilgen_line(lpu, "   Pile Head Node is located in the exact centre of a soil layer.");
    pilgen_line(lpu, detail_i10("   Occurs for Layer no                    : ",
                                std::abs(points.front().layer)));
    pilgen_line(lpu, "   Z coordinate of Pile head node         : " +
                         edit_e(points.front().level, 12, 4));
    pilgen_line(lpu, "   Move PileHead closer to Top or Bottom of the Soil Layer.");
    ierr = -1;
    return;
  }
  // Each pile owns 300 words in both tables, which are the 100 rows of three that PILTAB searches.
  const double* matovr = m.mat_override.data() + 300 * (line.pile_index - 1);
  const double* geoovr = m.geo_override.data() + 300 * (line.pile_index - 1);
  int prev = line.head;
  double prev_z = line.start[2];
  bool first = true;
  for (const PileSpringPoint& p : points) {
    double xyz[3];
    for (int k = 0; k < 3; ++k) xyz[k] = line.start[k] + p.r * (line.end[k] - line.start[k]);
    if (line.imperfection > 0 && m.mimpty != nullptr && m.timper != nullptr) {
      const double* par = m.timper + 5 * static_cast<std::ptrdiff_t>(line.imperfection - 1);
      IMPCOO(m.mimpty[line.imperfection - 1], par[0], par[1], line.length, p.r, xyz, line.t9,
             lpu, ierr);
      if (ierr != 0) return;
    }
    const int node = m.add_node(xyz, "PILS02", lpu);
    if (node == 0) {
      ierr = -1;
      return;
    }
    // Section and material are chosen at the middle of the beam, between the previous node and the
    // new one.
    const double zm = 0.5 * (prev_z + xyz[2]);
    int geo = 0;
    PILGEL(geo, zm, m, line.geo_first, line.geo_last, line.pg, line.dt);
    // The spring keeps the section found from the pile data, even when an override changes the
    // beam below.
    const int spring_geo = geo;
    int mat = line.material;
    // Depth is negative below the mudline. With the mudline at -20 and zm = -26 it is -6, and an
    // override row 0, -10, 7 selects 7.
    const double depth = zm - line.mudline;
    const int mo = PILTAB(depth, matovr, 100);
    if (mo > 0) mat = mo;
    const int go = PILTAB(depth, geoovr, 100);
    if (go > 0) geo = go;
    const int ends[2] = {prev, node};
    const int beam = m.add_element(kPileBeam, ends, 2, mat, geo, line.local, "PILS02", lpu);
    if (beam == 0) {
      ierr = -1;
      return;
    }
    // All lines start from the same head node, so only the first beam carries the offset of its
    // line, stored at its first node position.
    if (first && line.eccentricity > 0 && m.melecc != nullptr) {
      m.melecc[m.mpmnpc[beam - 1] - 1] = line.eccentricity;
    }
    first = false;
    int spring = 0;
    if (m.spring_type == 49) {
      double soil[3];
      // The soil node is the pile node scaled by 1.001, so (10, 0, -50) becomes (10.01, 0, -50.05)
      // and the two ends of the spring are kept slightly apart.
      for (int k = 0; k < 3; ++k) soil[k] = 1.001 * xyz[k];
      const int sn = m.add_node(soil, "PILS02", lpu);
      if (sn == 0) {
        ierr = -1;
        return;
      }
      for (int k = 0; k < 6; ++k) m.nboun[6 * (sn - 1) + k] = 1;
      // In msoiln the sign tells the two nodes apart: minus the pile ID on the pile side, plus on
      // the soil side. The one-node spring below has a single node, which gets the plus sign.
      m.msoiln[node - 1] = -line.pile_id;
      const int two[2] = {sn, node};
      // p.layer sits in the material position only as a marker until PILS03 puts the real material
      // there.
      spring = m.add_element(49, two, 2, p.layer, spring_geo, line.transformation, "PILS02", lpu);
      if (spring != 0) m.msoiln[sn - 1] = line.pile_id;
    } else {
      spring = m.add_element(48, &node, 1, p.layer, 0, line.transformation, "PILS02", lpu);
      if (spring != 0) m.msoiln[node - 1] = line.pile_id;
    }
    if (spring == 0) {
      ierr = -1;
      return;
    }
    prev = node;
    prev_z = xyz[2];
  }
}

// Turns the layer marker of each spring from first to last into a soil material made by PILS04.
// Layer data come from col, diameter and wall from the beam before the spring.
void PILS03(PileModel& m, int first, int last, int base, const double* thick, const double* col,
            double c, int isu, const double* depth, const double* damping, int pile_id, int lpu,
            int& ierr) {
  ierr = 0;
  const auto head = [&]() {
    pilgen_line(lpu, " * ERROR   IN ROUTINE PILS03 *");
    ierr = -1;
  };
  for (int e = first; e <= last; ++e) {
    const int type = m.meltyp[e - 1];
    if (type != 48 && type != 49) continue;
    const int b = e - 1;
    if (b < 1 || m.meltyp[b - 1] != kPileBeam) {
      head();
      pilgen_line(lpu, "   Illegal Element attached to soil element.");
      pilgen_line(lpu, detail_i10("   Element Type                           : ",
                                  b >= 1 ? m.meltyp[b - 1] : 0));
      return;
    }
    const int g = m.melgeo[b - 1];
    // A beam without a geometry gives zero for both diameter and wall.
    double d = g >= 1 ? m.cross_section(g)[1] : 0.0;
    const double wall = g >= 1 ? m.cross_section(g)[2] : 0.0;
    int st = 0;
    if (isu >= 1) SOLDIA(e, isu, m.soilsu, m.mxpldt, m.mnpc, m.mpmnpc, m.tcoord, d, lpu, st);
    // Format 2 columns have been exchanged by PILSCL earlier, so only format 1 is accepted here.
    if (nint(col[1]) != 1) {
      head();
      pilgen_line(lpu, "   Illegal Soil Format Type.                ");
      pilgen_line(lpu, detail_i10("   Format  Type                           : ", nint(col[1])));
      return;
    }
    const int placeholder = m.melmat[e - 1];
    const int k = std::abs(placeholder);
    const bool tip = placeholder < 0;
    // Each layer takes five words from offset 6: top, bottom and three material IDs. Layer 2
    // starts at offset 11.
    const double* layer = col + 6 + 5 * (k - 1);
    int ids[3] = {nint(layer[2]), nint(layer[3]), nint(layer[4])};
    int mats[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
      // An ID of 0 means no curve and leaves the index at 0; any other ID must exist among the
      // materials.
      if (ids[i] == 0) continue;
      for (int q = 1; q <= m.nma; ++q) {
        if (m.mexmat[q - 1] == ids[i]) {
          mats[i] = q;
          break;
        }
      }
      if (mats[i] == 0) {
        head();
        pilgen_line(lpu, "   Illegal Soil Data specified for SOILCHAR ");
        pilgen_line(lpu, detail_i10("   Nonexisting Material Number            : ", ids[i]));
        pilgen_line(lpu, detail_i10("   Occurs for layer number                : ", k));
        return;
      }
    }
    // A layer spring uses the first two curves. The tip spring drops the first, takes the second
    // with a minus sign and is the only one to use the third.
    const int py = tip ? 0 : mats[0];
    const int tz = tip ? -mats[1] : mats[1];
    const int qz = tip ? mats[2] : 0;
    const double level = Pils18(k, col, m.mxsoil, lpu, st);
    if (st != 0) {
      head();
      return;
    }
    double s[3] = {1.0, 1.0, 1.0};
    soil_depth_factors(depth, level, s);
    if (damping != nullptr && m.sprdmp != nullptr) {
      soil_spring_damping(damping, level, thick[k - 1], m.isdmpcof,
                          m.sprdmp + static_cast<std::ptrdiff_t>(e - 1) * m.mxsprdmp);
    }
    // Room is checked before PILS04 runs, with five free places demanded for each spring.
    if (m.nma + 5 > m.nmasiz) {
      pile_model_full("PILS03", "materials", m.nmasiz, lpu);
      ierr = -1;
      return;
    }
    // Numbers go in steps of ten per layer. For pile 12 layer 3 gives 12030 and a tip in layer 3
    // gives 12040, which stays free because the pile reaches no deeper layer.
    const int id = base + 10 * (tip ? k + 1 : k);
    int newmat = 0;
    PILS04(m.nma, newmat, id, c, thick[k - 1], col[3], col[4], col[5], d, wall, py, tz, qz,
           m.meltyp, m.melmat, m.mexmat, m.matyp, s, m.mxmapr, m.tmapa, lpu, st);
    if (st != 0) {
      head();
      return;
    }
    m.melmat[e - 1] = newmat;
    const int signed_layer = tip ? -k : k;
    // The spring and its beam both record the pile ID and the signed layer; MOD_0135 later passes
    // this table to PILNOD.
    for (int el : {e, b}) {
      m.mel2pi[2 * (el - 1)] = pile_id;
      m.mel2pi[2 * (el - 1) + 1] = signed_layer;
    }
  }
}

// Generates pile number ip completely. geo_first and geo_last must bound the pipes added by
// PILGSE. A failure returns -1 at once and leaves what has been added so far in the model.
void generate_pile(PileModel& m, int ip, int geo_first, int geo_last, int lpu, int& ierr) {
  ierr = 0;
  const std::int32_t* pile = m.pile(ip);
  const int id = pile[0], head = pile[1], tipn = pile[2];
  const int soil = PILSCL(pile[3], m.soilda, m.mxsoil, m.nsoil);
  const int mat = pile[4], geo = pile[5], local = pile[6], imp = pile[7];
  const int big_p = pile_reduced_number(id);
  const auto propil = [&]() {
    pilgen_line(lpu, "*** ERROR IN PROPIL ***");
    ierr = -1;
  };
  if (soil < 1) {
    propil();
    pilgen_line(lpu, detail_i10("   Illegal Soil ID            ", id));
    return;
  }
  const double* col = m.soil_column(soil);
  const int tops[2] = {head, tipn};
  // One element from head to tip stands for the pile as a whole and takes its ID; the beams and
  // springs come in addition.
  const int pel = m.add_element(kPileElement, tops, 2, mat, 0, local, "PROPIL", lpu);
  if (pel == 0) {
    ierr = -1;
    return;
  }
  m.melex[pel - 1] = id;
  if (m.melimp != nullptr) m.melimp[pel - 1] = imp;
  const double* xh = m.node_xyz(head);
  const double* xt = m.node_xyz(tipn);
  // Equal heights are refused too, since the slope factor and the point fractions divide by the
  // height difference.
  if (!(xh[2] > xt[2])) {
    propil();
    pilgen_line(lpu, detail_i10("   Illegal Data for pile  :", id));
    pilgen_line(lpu, "   The Pile MUST point downwards ");
    pilgen_line(lpu, "  (Node_1 Z-coordinate >  Node_2 Z-coordinate) ");
    return;
  }
  const double dx = xt[0] - xh[0], dy = xt[1] - xh[1], dz = xt[2] - xh[2];
  const double length = std::sqrt(dx * dx + dy * dy + dz * dz);
  // Pile length per unit of height, 1 for a vertical pile. A run of 3 over a drop of 4 gives 5 / 4
  // = 1.25.
  const double c = length / (xh[2] - xt[2]);
  double xe[6] = {xh[0], xh[1], xh[2], xt[0], xt[1], xt[2]};
  double t12[12] = {};
  const std::int32_t loc1[1] = {local};
  int st = 0;
  BTRAN1(1, loc1, m.zloc, xe, t12, lpu, st);
  if (st != 0) {
    propil();
    return;
  }
  const int trans = m.add_transformation(t12, "PROPIL", lpu);
  if (trans == 0) {
    ierr = -1;
    return;
  }
  const double* pg = m.pile_geometry(geo);
  const int gtype = nint(pg[1]);
  const int gid = nint(pg[0]);
  // For type 3 the lines keep their fixed section; the profile is applied to the central chain by
  // MonoPile_DT.
  const double* dt = gtype == 3 ? nullptr : pilgen_profile(m.pil_dt, m.mxpldt, m.npildt, gid);
  const bool thin = !(pg[2] > 1.0e-10) || !(pg[3] > 1.0e-10);
  // A missing diameter or thickness is accepted only when a profile can supply the section.
  if (thin && (gtype == 3 || dt == nullptr)) {
    propil();
    pilgen_line(lpu, "   Illegal pipe Data          ");
    pilgen_line(lpu, detail_i10("   Pile_Geo   ID               : ", gid));
    return;
  }
  const int isu = pilgen_profile_index(m.soilsu, m.mxpldt, m.nsoilsu, gid);
  std::vector<PileSpringPoint> points;
  double thick[101] = {};
  // The points depend only on the pile and its soil, so they are found once and used for all
  // lines.
  PILS01(m.mxsoil, col, xh[2], xt[2], points, thick, lpu, st);
  if (st != 0) {
    propil();
    return;
  }
  const double* depth_opt = nullptr;
  const double* damp_opt = nullptr;
  // The option words are 1-based columns of pileopt. Values below 1 leave the pointer null, and
  // PILS03 then skips the damping.
  if (pile[8] >= 1) depth_opt = m.pileopt + static_cast<std::ptrdiff_t>(pile[8] - 1) * m.mxpilopt;
  if (pile[10] >= 1) damp_opt = m.pileopt + static_cast<std::ptrdiff_t>(pile[10] - 1) * m.mxpilopt;
  const int nlines = gtype == 1 ? 1 : nint(pg[4]);
  int first_count = -1, first_start = 0;
  for (int i = 1; i <= nlines; ++i) {
    PileLine line;
    line.pile_id = id;
    line.pile_index = ip;
    line.head = head;
    line.material = mat;
    line.local = local;
    line.imperfection = imp;
    line.transformation = trans;
    line.mudline = col[2];
    line.length = length;
    line.pg = pg;
    line.dt = dt;
    line.geo_first = geo_first;
    line.geo_last = geo_last;
    for (int k = 0; k < 9; ++k) line.t9[k] = t12[k];
    double off[3] = {0.0, 0.0, 0.0};
    if (gtype != 1) {
      const double yl = pg[2 * i + 3], zl = pg[2 * i + 4];
      // The matrix is held column by column with the local axes as rows:
      // global offset = y e_y + z e_z.
      for (int k = 0; k < 3; ++k) off[k] = yl * t12[1 + 3 * k] + zl * t12[2 + 3 * k];
      line.eccentricity = m.add_eccentricity(off, "PROPIL", lpu);
      if (line.eccentricity == 0) {
        ierr = -1;
        return;
      }
    }
    for (int k = 0; k < 3; ++k) {
      line.start[k] = xh[k] + off[k];
      line.end[k] = xt[k] + off[k];
    }
    const int e0 = m.nel + 1;
    PILS02(m, line, points, lpu, st);
    if (st != 0) {
      propil();
      return;
    }
    const int count = m.nel - e0 + 1;
    // Lines share the same points, so equal counts mean the same sequence of elements. Spring
    // materials and layer records are then copied one by one from the first line, which saves a
    // new set of materials per line.
    if (i > 1 && count == first_count) {
      for (int k = 0; k < count; ++k) {
        const int from = first_start + k, to = e0 + k;
        if (m.meltyp[to - 1] == 48 || m.meltyp[to - 1] == 49) m.melmat[to - 1] = m.melmat[from - 1];
        m.mel2pi[2 * (to - 1)] = m.mel2pi[2 * (from - 1)];
        m.mel2pi[2 * (to - 1) + 1] = m.mel2pi[2 * (from - 1) + 1];
      }
    } else {
      PILS03(m, e0, m.nel, 1000 * big_p, thick, col, c, isu, depth_opt, damp_opt, id, lpu, st);
      if (st != 0) {
        propil();
        return;
      }
    }
    // The first line is the pattern for the others, so it is recorded only after PILS03 has
    // replaced its markers.
    if (i == 1) {
      first_count = count;
      first_start = e0;
    }
    // Needs room for two groups and for all new elements in megr. A model without mpmegr skips the
    // grouping and is not an error.
    if (m.mpmegr != nullptr && m.nelgrp + 2 <= m.mxgrup &&
        m.mpmegr[m.nelgrp] - 1 + count <= m.nwmegr) {
      PILS14(i, e0, m.nel, id, m.meltyp, m.nelgrp, m.mpmegr, m.megr, m.icegr, m.mxicegpr, nlines,
             lpu, st);
    } else if (m.mpmegr != nullptr) {
      pile_model_full("PILS14", "element groups", m.mxgrup, lpu);
      st = -1;
    }
    if (st != 0) {
      propil();
      return;
    }
  }
  // Must wait until all lines are done, because MOD_0135 collects their nodes and needs the same
  // number on each line.
  if (gtype == 3) {
    unit_write_line(6, " MonoPile   ");
    MOD_0135(m, ip, lpu, st);
    if (st != 0) {
      propil();
      return;
    }
    unit_write_line(6, "PROPIL after Monopile  .   NNP   NEL   NMA   NGE");
    unit_write_line(6, edit_i(m.nnp, 30) + edit_i(m.nel, 6) + edit_i(m.nma, 6) + edit_i(m.nge, 6));
  }
}

}  // namespace zanto
