// The shell mesh of the super-element module's members: generation from
// the section, element templates, joint nodes, merging and renumbering.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "elements/superelement/superelement_merge.h"
#include "elements/superelement/superelement_mesh.h"
#include "elements/superelement/superelement_mesh_joints.h"
#include "base/views.h"
#include "model/surface_sections.h"
#include "numerics/number_utilities.h"
#include "platform/text_conversion.h"
#include "support/named_work_array.h"
#include "support/superelement_member.h"

namespace zanto {
namespace {

struct Vec {
  double x, y, z;
};
Vec node(const std::vector<double>& xyz, int n) {
  return {xyz[3 * (n - 1)], xyz[3 * (n - 1) + 1], xyz[3 * (n - 1) + 2]};
}
Vec sub(Vec a, Vec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double norm(Vec a) { return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z); }
Vec cross(Vec a, Vec b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

TEST(SuperElementMesh, DefaultPipeMemberIsAFacetedTube) {
  PipeMember pipe;
  ASSERT_EQ(pipe.set_up(), 0);
  int ierr = 0;
  MKSHLL(pipe.iw(), pipe.rw(), 0, ierr);
  ASSERT_EQ(ierr, 0);
  // Default divisions: 2 along, 8 around; rings shared after the merge.
  const int along = 2, around = 8;
  const int nmovnp = pipe.get("NMOVNP"), npoly = pipe.get("NPOLY");
  EXPECT_EQ(nmovnp, (along + 1) * around);
  EXPECT_EQ(npoly, along * around);
  EXPECT_EQ(pipe.get("NELTMP"), npoly);
  EXPECT_EQ(pipe.get("NPART"), 1);
  EXPECT_EQ(pipe.get("NCROPA"), 16);
  const std::vector<double> x = pipe.reals("EXPCOO", 3 * nmovnp);
  const std::vector<double> eta = pipe.reals("ETA", nmovnp);
  const std::vector<std::int32_t> mp = pipe.ints("MPNPCX", npoly + 1);
  const std::vector<std::int32_t> conn = pipe.ints("MNPCEX", mp[npoly] - 1);
  // Mid-surface radius of the member, the chord of one facet.
  const double r = (PipeMember::kDiameter - PipeMember::kWall) / 2;
  const double chord = 2 * r * std::sin(std::numbers::pi / around);
  for (int n = 1; n <= nmovnp; ++n) {
    const Vec p = node(x, n);
    EXPECT_NEAR(std::hypot(p.y, p.z), r, 1e-9) << n;
    // Within 1 % of the relative position; the end rings exactly.
    EXPECT_NEAR(eta[n - 1], p.x / PipeMember::kLength, 0.005) << n;
    if (p.x == 0.0 || p.x == PipeMember::kLength) {
      EXPECT_EQ(eta[n - 1], p.x / PipeMember::kLength);
    }
  }
  double area = 0;
  std::map<std::pair<int, int>, int> edges;
  for (int i = 1; i <= npoly; ++i) {
    ASSERT_EQ(mp[i] - mp[i - 1], 4) << i;
    int c[4];
    for (int k = 0; k < 4; ++k) c[k] = conn[mp[i - 1] - 1 + k];
    // A planar rectangle: two diagonals' cross product gives twice the area.
    const Vec d1 = sub(node(x, c[2]), node(x, c[0])), d2 = sub(node(x, c[3]), node(x, c[1]));
    area += norm(cross(d1, d2)) / 2;
    for (int k = 0; k < 4; ++k) {
      const int a = c[k], b = c[(k + 1) % 4];
      ++edges[{std::min(a, b), std::max(a, b)}];
    }
  }
  EXPECT_NEAR(area, around * chord * PipeMember::kLength, 1e-9);
  for (const auto& [e, count] : edges) {
    const bool end_ring = eta[e.first - 1] == eta[e.second - 1] &&
                          (eta[e.first - 1] == 0.0 || eta[e.first - 1] == 1.0);
    EXPECT_EQ(count, end_ring ? 1 : 2) << e.first << "-" << e.second;
  }
  // Joint nodes: the two end rings, 6 equations and 16 table words each.
  const std::vector<std::int32_t> mtboun = pipe.ints("MTBOUN", nmovnp);
  for (int n = 1; n <= nmovnp; ++n) {
    const bool end = eta[n - 1] == 0.0 || eta[n - 1] == 1.0;
    EXPECT_EQ(mtboun[n - 1], end ? 333333 : 0) << n;
  }
  EXPECT_EQ(pipe.get("NCEQ"), 6 * 2 * around);
  EXPECT_EQ(pipe.get("NMMCEQ"), 16 * 2 * around);
  // Every polygon is a shell template on the first geometry with the wall.
  const std::vector<std::int32_t> tmpl = pipe.ints("MTMPEL", 10);
  EXPECT_EQ(tmpl[0], 100);
  EXPECT_EQ(tmpl[1], 1);
  EXPECT_EQ(tmpl[2], 1);
  EXPECT_EQ(pipe.get("NTMPGE"), 3);
  EXPECT_DOUBLE_EQ(pipe.reals("TMPGEO", 2)[1], PipeMember::kWall);
  // Polygons at each node: four inside, two on the end rings.
  EXPECT_EQ(pipe.get("MXPONP"), 4);
}

TEST(SuperElementMesh, PlateSectionsStayWithinTheirEstimate) {
  // Polygon estimate of an I-profile and of a box: s m1 with s the plate
  // divisions (m2 + m3 + m4, and 2 m2 + m3 + m4 for the box).
  struct Case {
    int type;
    std::vector<std::int32_t> mesh;
    int polygons;
  };
  const std::vector<Case> cases = {
      {2, {2, 1, 2, 2, 0}, 10}, {2, {4, 2, 3, 3, 0}, 32},
      {3, {2, 1, 1, 1, 0}, 8},  {3, {3, 2, 2, 3, 0}, 27},
  };
  for (const Case& c : cases) {
    PipeMember member(20, c.mesh);
    std::vector<double> record(20, 0.0);
    const std::vector<double> dims = {1.0, 0.02, 0.5, 0.03, 0.5, 0.03, 0.04, 0.05};
    std::copy(dims.begin(), dims.end(), record.begin());
    member.section(c.type, record);
    ASSERT_EQ(member.set_up(), 0);
    int ierr = 0;
    MKSHLL(member.iw(), member.rw(), 0, ierr);
    ASSERT_EQ(ierr, 0) << c.type;
    const int npoly = member.get("NPOLY");
    EXPECT_EQ(member.get("MXELM"), c.polygons) << c.type;
    EXPECT_GT(npoly, 0) << c.type;
    EXPECT_LE(npoly, c.polygons) << c.type;
    EXPECT_EQ(member.get("NTMPGE"), 3);
    // Every polygon on one of the section's three plates, with a thickness.
    const std::vector<std::int32_t> tmpl = member.ints("MTMPEL", 10 * npoly);
    const std::vector<double> geo = member.reals("TMPGEO", 15);
    for (int i = 0; i < npoly; ++i) {
      const int t = tmpl[10 * i + 2];
      ASSERT_TRUE(t >= 1 && t <= 3) << c.type << " " << i;
      EXPECT_GT(geo[5 * (t - 1) + 1], 0.0) << c.type << " " << i;
    }
  }
}

// The record of an angle as the section input makes it: flange widths left
// and right of the web's centre line (the web at the right end, or mirrored
// at the left), height, flange and web thickness, then the centroid, the
// shear centre and the principal angle.
std::vector<double> angle_record(double h, double tw, double b, double tf, bool mirrored) {
  std::vector<double> r(20, 0.0);
  r[0] = mirrored ? tw / 2 : b - tw / 2;
  r[1] = mirrored ? b - tw / 2 : tw / 2;
  r[2] = r[3] = tw / 2;
  r[4] = h;
  r[5] = tf;
  r[6] = tw;
  int ierr = 0;
  LSECPR(r.data(), r.data() + 8, 0, ierr);
  double props[17] = {};
  CROUSI(r.data(), props, 0, ierr);
  EXPECT_EQ(ierr, 0);
  return r;
}

TEST(SuperElementMesh, AnAngleIsMeshedOnItsMidPlanesWithItsLegsJoined) {
  // Angle 0.3 high, web 0.02, flange 0.2 x 0.03; 2 divisions along, 2
  // across the web, 3 across the flange. The mesh lies on the flange's
  // mid-plane (half its thickness below the top face) and on the web's
  // centre line, both legs sharing the corner nodes; the nodes sit at their
  // places in the section measured from its centroid (y from the centroid
  // towards the left edge, z from the centroid downwards).
  const double h = 0.3, tw = 0.02, b = 0.2, tf = 0.03;
  for (bool mirrored : {false, true}) {
    PipeMember member(20, {2, 2, 3, 0, 0});
    const std::vector<double> r = angle_record(h, tw, b, tf, mirrored);
    member.section(5, r);
    ASSERT_EQ(member.set_up(), 0);
    int ierr = 0;
    MKSHLL(member.iw(), member.rw(), 0, ierr);
    ASSERT_EQ(ierr, 0) << mirrored;
    const int nmovnp = member.get("NMOVNP");
    EXPECT_EQ(nmovnp, 3 * (2 + 3 + 1)) << mirrored;
    EXPECT_EQ(member.get("NPOLY"), 2 * (2 + 3)) << mirrored;
    const double yc = r[8], zc = r[9];
    const double web = mirrored ? tw / 2 : b - tw / 2;  // its centre line
    const double free_end = mirrored ? b : 0.0;          // the flange's free edge
    const std::vector<double> x = member.reals("EXPCOO", 3 * nmovnp);
    int corner = 0, on_flange = 0, on_web = 0;
    for (int n = 1; n <= nmovnp; ++n) {
      // Section coordinates of the node, from the distances to the member
      // axis that the mesh gives it.
      const double ys = yc - x[3 * (n - 1) + 1], zs = zc + x[3 * (n - 1) + 2];
      const bool flange = std::abs(zs - tf / 2) < 1e-12;
      const bool in_web = std::abs(ys - web) < 1e-12;
      EXPECT_TRUE(flange || in_web) << mirrored << " node " << n << ": " << ys << " " << zs;
      if (flange) {
        EXPECT_LE(std::min(free_end, web) - 1e-12, ys);
        EXPECT_LE(ys, std::max(free_end, web) + 1e-12);
      }
      if (in_web) {
        EXPECT_LE(tf / 2 - 1e-12, zs);
        EXPECT_LE(zs, h + 1e-12);
      }
      corner += flange && in_web;
      on_flange += flange;
      on_web += in_web;
    }
    EXPECT_EQ(corner, 3) << mirrored;
    EXPECT_EQ(on_flange, 3 * 4) << mirrored;
    EXPECT_EQ(on_web, 3 * 3) << mirrored;
    // The flange keeps its thickness, the web its own.
    const std::vector<double> geo = member.reals("TMPGEO", 10);
    EXPECT_DOUBLE_EQ(geo[1], tf) << mirrored;
    EXPECT_DOUBLE_EQ(geo[5 + 1], tw) << mirrored;
  }
}

TEST(SuperElementMesh, SectionRecordLengthFollowsTheGeometryRecord) {
  for (const auto& [mxgepr, ncropa] : {std::pair{8, 16}, {11, 16}, {12, 16}, {20, 24}}) {
    PipeMember pipe(mxgepr);
    ASSERT_EQ(pipe.set_up(), 0);
    int ierr = 0;
    MKSHL1(pipe.iw(), pipe.rw(), 0, ierr);
    ASSERT_EQ(ierr, 0) << mxgepr;
    EXPECT_EQ(pipe.get("NCROPA"), ncropa) << mxgepr;
    // No imperfection: word 1 is the plain kind code of a pipe.
    EXPECT_EQ(pipe.reals("CRODAT", 1)[0], 1.0);
  }
}

TEST(SuperElementMesh, ImperfectionsAreAttachedToTheSectionRecord) {
  // Member 1 a pipe record (kind 1) with imperfection 2, member 2 a bar
  // record (kind 13) with imperfection 1, member 3 without.
  std::vector<double> crodat(48, 0.0);
  crodat[0] = 1.0;
  crodat[16] = 13.0;
  crodat[32] = 1.0;
  const std::vector<std::int32_t> meltyp = {15, 15, 15}, melimp = {2, 1, 0}, mimpty = {7, 9};
  const std::vector<double> timper = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  KMB_ImpToCro(3, 16, crodat.data(), meltyp.data(), melimp.data(), mimpty.data(), timper.data());
  EXPECT_DOUBLE_EQ(crodat[0], 1.1);
  EXPECT_EQ(crodat[10], 9.0);
  EXPECT_EQ(std::vector<double>(crodat.begin() + 11, crodat.begin() + 16),
            (std::vector<double>{6, 7, 8, 9, 10}));
  EXPECT_DOUBLE_EQ(crodat[16], 13.1);
  EXPECT_EQ(crodat[17], 7.0);
  EXPECT_EQ(crodat[18], 1.0);
  EXPECT_EQ(crodat[19], 2.0);
  EXPECT_EQ(crodat[32], 1.0);
  // Records shorter than 16 words take no imperfection.
  std::vector<double> short_rec(12, 0.0);
  short_rec[0] = 1.0;
  KMB_ImpToCro(1, 12, short_rec.data(), meltyp.data(), melimp.data(), mimpty.data(),
               timper.data());
  EXPECT_EQ(short_rec[0], 1.0);
}

// One member through the generation loop with arrays of the given room.
struct Loop {
  std::vector<std::int32_t> mnpc{1, 2}, mpmnpc{1, 3}, meltyp{15}, melloc{0}, melecc{0, 0};
  std::vector<std::int32_t> melgeo{1}, mgetyp{1}, mesh{2, 8, 0, 0, 0};
  std::vector<double> tcoord{0, 0, 0, 5, 0, 0}, crodat = std::vector<double>(16, 0.0);
  std::vector<std::int32_t> mnpcex, mpnpcx, mastel, mpart{0, 0}, mppoly{0, 0};
  std::vector<double> expcoo, eta, yzloc, vrtxpr;
  int nnode = 0, npoly = 0, npart = 0, ierr = 0;

  Loop() {
    crodat[0] = 1.0;
    crodat[1] = 0.5;
    crodat[2] = 0.5;
    crodat[3] = 0.02;
  }
  void run(int mxnode, int mxpoly) {
    // Sentinels behind the room show any write past it.
    mnpcex.assign(4 * mxpoly + 8, -7);
    mpnpcx.assign(mxpoly + 2, -7);
    mastel.assign(mxnode + 1, -7);
    expcoo.assign(3 * mxnode + 3, -7.0);
    eta.assign(mxnode + 1, -7.0);
    yzloc.assign(2 * mxnode + 2, -7.0);
    vrtxpr.assign(mxnode + 1, -7.0);
    MOVEXP(1, nnode, npoly, mnpc.data(), mpmnpc.data(), vrtxpr.data(), 1, melloc.data(),
           meltyp.data(), crodat.data(), tcoord.data(), mnpcex.data(), expcoo.data(), 16,
           melecc.data(), nullptr, mastel.data(), eta.data(), yzloc.data(), mpnpcx.data(),
           mpart.data(), npart, nullptr, mesh.data(), mppoly.data(), melgeo.data(), mgetyp.data(),
           mxnode, mxpoly, 4 * mxpoly, 0, ierr);
  }
};

TEST(SuperElementMesh, MembersThatGetNoPolygons) {
  struct Case {
    const char* what;
    int type;
    double x2;
  };
  const Case cases[] = {{"first two nodes within 0.0001", 15, 0.00009},
                        {"spring to ground", 18, 5.0}};
  for (const Case& c : cases) {
    Loop l;
    l.meltyp = {c.type};
    l.tcoord[3] = c.x2;
    l.run(100, 100);
    EXPECT_EQ(l.ierr, 0) << c.what;
    EXPECT_EQ(l.nnode, 1) << c.what;
    EXPECT_EQ(l.npoly, 1) << c.what;
    EXPECT_EQ(l.npart, 0) << c.what;
    EXPECT_EQ(l.mppoly, (std::vector<std::int32_t>{1, 1})) << c.what;
  }
}

TEST(SuperElementMesh, AMemberBeyondTheBookedRoomIsNotWritten) {
  // The default pipe needs 8 (2 + 2) nodes and 16 polygons by its estimate.
  Loop fits;
  fits.run(32, 16);
  EXPECT_EQ(fits.ierr, 0);
  EXPECT_LE(fits.nnode - 1, 32);
  EXPECT_EQ(fits.npoly - 1, 16);
  EXPECT_EQ(fits.mastel[32], -7);
  for (const auto& [mxnode, mxpoly] : {std::pair{31, 16}, {32, 15}}) {
    Loop l;
    l.run(mxnode, mxpoly);
    EXPECT_EQ(l.ierr, 0);
    EXPECT_TRUE(l.nnode - 1 > mxnode || l.npoly - 1 > mxpoly) << mxnode << " " << mxpoly;
    EXPECT_EQ(l.npart, 0);
    for (double v : l.expcoo) EXPECT_EQ(v, -7.0);
    for (std::int32_t v : l.mnpcex) EXPECT_EQ(v, -7);
  }
}

TEST(SuperElementTemplates, TemplateAndThicknessBySectionAndVertexProperty) {
  // One polygon (0,0,0) (2,0,0) (2,3,0) (0,3,0) of master 1 whose section
  // record words k are k / 100 (word 2 of an arbitrary-plate record: 3
  // plates). v: vertex properties of corners 1, 2 and 4; z: local z of
  // corner 1.
  struct Case {
    const char* what;
    int type;
    double v1, v2, v4, z;
    int kind, tmpl;
    double thick;
  };
  const double a4 = 0.01, r4 = std::sqrt(a4 / sp(3.14));
  double packed = 0.0, t9 = 0.033, k9 = 2.0;
  CPXPAR(packed, t9, k9, 1);
  const std::vector<Case> cases = {
      {"pipe without zones", 1, 2, 2, 2, 0, 100, 1, 0.03},  // the wall, word 3
      {"pipe zone, property 2", -1, 2, 2, 2, 0, 100, 2, 0.10},
      {"pipe zone, property 3", -1, 3, 3, 3, 0, 100, 3, 0.11},
      {"pipe zone, property 1", -1, 1, 1, 1, 0, 100, 1, 0.03},
      {"I-profile web", 2, 2, 2, 2, 0, 100, 3, 0.02},  // word 2
      {"I-profile lower flange", 2, -3, 3, 3, -0.5, 100, 2, 0.06},  // word 6
      {"I-profile upper flange", 2, 3, 3, 3, 0.0, 100, 1, 0.04},  // word 4
      {"I-profile, other property", 2, 5, 5, 5, -0.5, 100, 1, 0.04},
      {"box web", 3, 2, 2, 2, 0, 100, 3, 0.02},  // word 2
      {"box lower flange", 3, 3, 3, 3, -0.5, 100, 2, 0.03},  // word 3
      {"box upper flange", 3, 3, 3, 3, 0.5, 100, 1, 0.04},  // word 4
      {"area-given tube", 4, 2, 2, 2, 0, 100, 1, a4 / (sp(6.28) * r4)},
      {"angle web", 5, -2, 2, 2, 0, 100, 2, 0.07},  // word 7
      {"angle flange", 5, 3, 3, 3, 0, 100, 1, 0.06},  // word 6
      {"plate thickness record", 10, 0, 0, 0, 0, 100, 1, 0.01},  // word 1
      {"other section", 7, 0, 0, 0, 0, 100, 1, 0.0},
      {"line-spring zone", 3, -2, -3, -2, 0, 241, 3, 0.02},
      {"one corner outside the line-spring zone", 3, -2, -3, 2, 0, 100, 3, 0.02},
      {"arbitrary plates", 9, packed, packed, packed, 0, 100, 2, sp(0.033)},
  };
  for (const Case& c : cases) {
    std::vector<double> geo(12);
    for (int k = 1; k <= 12; ++k) geo[k - 1] = k / 100.0;
    const int type = c.type < 0 ? 1 : c.type;
    if (c.type == 1) geo[6] = 0.0;  // no zones: word 7 is 0
    if (type == 9) geo[1] = 3.0;
    const std::vector<std::int32_t> mgetyp = {type}, melgeo = {1}, conn = {1, 2, 3, 4},
                                    mp = {1, 5}, mastel = {1, 1, 1, 1};
    std::vector<std::int32_t> mpgeo(2), mtmpel(10, 0), mtboun(4, 0);
    KMB_TmpGeoPnt(1, mgetyp.data(), geo.data(), 12, mpgeo.data());
    const std::vector<double> x = {0, 0, 0, 2, 0, 0, 2, 3, 0, 0, 3, 0};
    const std::vector<double> vrtxpr = {c.v1, c.v2, 0, c.v4};
    const std::vector<double> yz = {0, c.z, 0, 0, 0, 0, 0, 0}, eta(4, 0.0);
    std::vector<double> tmpgeo(5 * static_cast<std::size_t>(mpgeo[1] - 1), -1.0);
    int nceq = -1, nmmceq = -1, ierr = 0;
    MKSHL3(1, 1, 12, 0, 1, 1, 5, 10, mpgeo.data(), melgeo.data(), mgetyp.data(), mtmpel.data(),
           x.data(), conn.data(), mp.data(), mastel.data(), vrtxpr.data(), 1, yz.data(), 4,
           geo.data(), tmpgeo.data(), mtboun.data(), nullptr, nullptr, nullptr, nullptr, nullptr,
           eta.data(), nullptr, nceq, nmmceq, 0, ierr);
    EXPECT_EQ(ierr, 0) << c.what;
    EXPECT_EQ(mtmpel[0], c.kind) << c.what;
    EXPECT_EQ(mtmpel[1], 1) << c.what;
    EXPECT_EQ(mtmpel[2], c.tmpl) << c.what;
    const double* t = tmpgeo.data() + 5 * (c.tmpl - 1);
    EXPECT_NEAR(t[1], c.thick, 1e-15) << c.what;
    EXPECT_EQ(t[2], 2.0) << c.what;
    EXPECT_EQ(t[3], 3.0) << c.what;
    EXPECT_EQ(nceq, 0);
    EXPECT_EQ(nmmceq, 0);
  }
}

TEST(SuperElementJoints, MeshNodesAtAnElementNode) {
  // Mesh nodes of master 1 at the positions of a beam and of an 8-node
  // shell (mid-sides share the corner's number).
  const std::vector<std::int32_t> mastel = {1, 1, 1, 1, 2, 1};
  const std::vector<double> eta = {0.0, 1.0, 1.005, 2.0, 0.0, 4.0};
  struct Case {
    int type, position;
    std::vector<std::int32_t> nodes;
  };
  const std::vector<Case> cases = {
      {15, 1, {1}},    {15, 2, {2, 3}}, {28, 1, {2, 3}}, {28, 2, {2, 3}},
      {28, 3, {4}},    {28, 4, {4}},    {28, 8, {6}},    {9, 2, {4}},
      {24, 1, {}},
  };
  for (const Case& c : cases) {
    std::vector<std::int32_t> list(6, 0);
    int count = -1, ierr = 0;
    KMB_EtaNodes(1, c.position, c.type, 6, mastel.data(), eta.data(), count, list.data(), 6, 0,
                 ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(std::vector<std::int32_t>(list.begin(), list.begin() + count), c.nodes)
        << c.type << " " << c.position;
  }
}

class JointListLimits : public ::testing::Test {
 protected:
  void SetUp() override { set_terminal_streams(nullptr, &terminal_); }
  void TearDown() override {
    unit_flush(kUnitTerminalOut);
    set_terminal_streams(nullptr, nullptr);
  }
  std::ostringstream terminal_;
};

TEST_F(JointListLimits, ListsThatWouldOverflowAreRefused) {
  const std::vector<std::int32_t> mastel = {1, 1, 1};
  const std::vector<double> eta = {0.0, 0.0, 0.0};
  std::vector<std::int32_t> list(2, -7);
  int count = 0, ierr = 0;
  KMB_EtaNodes(1, 1, 15, 3, mastel.data(), eta.data(), count, list.data(), 2, 6, ierr);
  EXPECT_EQ(ierr, -1);
  unit_flush(kUnitTerminalOut);
  EXPECT_EQ(terminal_.str(),
            "*** ERROR IN KMB_EtaNodes ***\n"
            " Mesh nodes at the element node :          3\n"
            " Room in the node list          :          2\n");
  // 21 beams at one input node.
  terminal_.str("");
  const int nel = kJointElementsMost + 1;
  std::vector<std::int32_t> mnpc, mpmnpc{1}, meltyp(nel, 15), melnp, mnelnp{nel};
  for (int e = 1; e <= nel; ++e) {
    mnpc.insert(mnpc.end(), {1, 2});
    mpmnpc.push_back(2 * e + 1);
    melnp.push_back(e);
  }
  std::vector<std::int32_t> nodes(kJointNodesMost, 0), ptr(kJointElementsMost + 1, 0);
  ierr = 0;
  lib_LIB_JNTNOD(1, meltyp.data(), mnpc.data(), mpmnpc.data(), nel, mnelnp.data(), melnp.data(),
                 3, mastel.data(), eta.data(), nodes.data(), ptr.data(), 6, ierr);
  EXPECT_EQ(ierr, -1);
  unit_flush(kUnitTerminalOut);
  EXPECT_EQ(terminal_.str(),
            "*** ERROR IN lib_LIB_JNTNOD ***\n"
            " Elements at the input node :         21\n"
            " Most elements at a node    :         20\n");
}

// A mesh of polygons written straight into a small input area.
class MergeArea : public ::testing::Test {
 protected:
  NamedWorkArray a{200000};

  // Nodes x (3 each), polygons of 4 nodes, all nodes of member 1.
  void mesh(const std::vector<double>& x, const std::vector<std::int32_t>& conn,
            int type = 1, const std::vector<double>& geometry = {0.9, 1.0, 0.004}) {
    const int n = static_cast<int>(x.size() / 3), np = static_cast<int>(conn.size() / 4);
    a.book("EXPCOO", x);
    a.book("MNPCEX", conn);
    std::vector<std::int32_t> mp;
    for (int i = 0; i <= np; ++i) mp.push_back(4 * i + 1);
    a.book("MPNPCX", mp);
    std::vector<double> eta(n), yz(2 * n);
    std::vector<std::int32_t> mastel(n, 1), mtboun(n);
    for (int i = 0; i < n; ++i) {
      eta[i] = 0.1 * i;
      yz[2 * i] = i;
      mtboun[i] = i;
    }
    a.book("ETA", eta);
    a.book("YZLOC", yz);
    a.book("MASTEL", mastel);
    a.book("MTBOUN", mtboun);
    a.put("NMOVNP", n);
    a.put("NELTMP", np);
    a.put("NPOLY", np);
    a.put("NEL", 1);
    a.put("NGE", 1);
    a.put("MXGEPR", static_cast<int>(geometry.size()));
    a.book("MGETYP", std::vector<std::int32_t>{type});
    a.book("TCRGEO", geometry);
  }
};

TEST_F(MergeArea, NodesWithinTheToleranceMerge) {
  struct Case {
    double tolmrg, dx;
    int kept;
  };
  // TOLMRG comes back from the store rounded: 0.001 exactly. 0 takes a
  // tenth of the smallest section dimension, the pipe wall 0.004.
  const Case cases[] = {{0.001, 0.001, 3}, {0.001, 0.0010001, 4}, {0.0, 0.0004, 3},
                        {0.0, 0.00041, 4}, {0.0, 0.004, 4}};
  for (const Case& c : cases) {
    NamedWorkArray fresh{200000};
    std::swap(a, fresh);
    mesh({0, 0, 0, 1, 0, 0, 1, 1, 0, c.dx, 0, 0}, {1, 2, 3, 4});
    a.put_real("TOLMRG", c.tolmrg);
    int ierr = 0;
    for (int opt : {1, 0}) LIB_MERGNP(a.iw(), a.rw(), opt, 0, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(a.get("NMOVNP"), c.kept) << c.tolmrg << " " << c.dx;
    EXPECT_EQ(a.ints("MNPCEX", 4)[3], c.kept == 3 ? 1 : 4) << c.tolmrg << " " << c.dx;
  }
}

TEST_F(MergeArea, WithoutADistanceSectionsOfAnyKindMergeWithinTheirThinnestPlate) {
  // TOLMRG 0: an angle merges within a tenth of the thinner of its flange
  // (0.03) and web (0.02); a solid bar, which has no plate, only where nodes
  // coincide (within 0.0001), so that its mesh is never merged into one
  // node.
  struct Case {
    int type;
    std::vector<double> geometry;
    double dx;
    int kept;
  };
  const std::vector<double> angle = {0.19, 0.01, 0.01, 0.01, 0.3, 0.03, 0.02, 0.0};
  const std::vector<double> bar = {2.0, 0.3, 0.2, 0.0, 0.0, 0.0, 0.0, 0.0};
  const Case cases[] = {{5, angle, 0.002, 3},  {5, angle, 0.0021, 4}, {5, angle, 0.02, 4},
                        {13, bar, 0.0001, 3},  {13, bar, 0.00011, 4}, {13, bar, 0.02, 4}};
  for (const Case& c : cases) {
    NamedWorkArray fresh{200000};
    std::swap(a, fresh);
    mesh({0, 0, 0, 1, 0, 0, 1, 1, 0, c.dx, 0, 0}, {1, 2, 3, 4}, c.type, c.geometry);
    a.put_real("TOLMRG", 0.0);
    int ierr = 0;
    for (int opt : {1, 0}) LIB_MERGNP(a.iw(), a.rw(), opt, 0, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(a.get("NMOVNP"), c.kept) << c.type << " " << c.dx;
  }
}

TEST_F(MergeArea, NodesMergeIntoTheLowestAndRowsCompact) {
  // Nodes 1 < 3 < 4 within the tolerance of each other; node 2 apart.
  mesh({0, 0, 0, 1, 0, 0, 0.0004, 0, 0, 0.0008, 0, 0, 1, 1, 0}, {1, 2, 5, 3, 4, 2, 5, 1});
  a.put_real("TOLMRG", 0.001);
  int ierr = 0;
  LIB_MERGNP(a.iw(), a.rw(), 0, 0, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(a.get("NMOVNP"), 3);
  EXPECT_EQ(a.ints("MNPCEX", 8), (std::vector<std::int32_t>{1, 2, 3, 1, 1, 2, 3, 1}));
  // The kept nodes' rows move up in order; the lower node keeps its values.
  EXPECT_EQ(a.reals("EXPCOO", 9), (std::vector<double>{0, 0, 0, 1, 0, 0, 1, 1, 0}));
  EXPECT_EQ(a.ints("MTBOUN", 5), (std::vector<std::int32_t>{0, 1, 4, 0, 0}));
  EXPECT_EQ(a.reals("ETA", 5), (std::vector<double>{0.0, 0.1, 0.4, 0, 0}));
}

TEST_F(MergeArea, RenumberingThatDoesNotGainChangesNothingAndTheMeshFileIsWritten) {
  // One quadrilateral: no numbering has a smaller profile.
  mesh({0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0}, {1, 2, 3, 4});
  a.put("NPART", 1);
  a.book("MPART", std::vector<std::int32_t>{1, 1});
  a.put("IMOVPR", 1);
  const std::filesystem::path prefix =
      std::filesystem::temp_directory_path() / ("zanto_mg_" + std::to_string(::getpid()));
  std::vector<std::int32_t> codes(256, 0);
  int e = 0;
  const std::string text = prefix.string();
  CH2INT(&text, codes.data(), 256, 1, 0, e);
  a.book("ICRPRE", codes);
  int ierr = 0;
  LIB_FATOPT(a.iw(), a.rw(), 0, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(a.ints("MNPCEX", 4), (std::vector<std::int32_t>{1, 2, 3, 4}));
  EXPECT_EQ(a.reals("EXPCOO", 12), (std::vector<double>{0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0}));
  EXPECT_EQ(a.ints("MTBOUN", 4), (std::vector<std::int32_t>{0, 1, 2, 3}));
  std::ifstream in(prefix.string() + ".mg");
  std::stringstream got;
  got << in.rdbuf();
  EXPECT_EQ(got.str(),
            "       1       4       1       4\n"
            "       1       1\n"
            "     0.00000     0.00000     0.00000\n"
            "     1.00000     0.00000     0.00000\n"
            "     1.00000     1.00000     0.00000\n"
            "     0.00000     1.00000     0.00000\n"
            "       4       3       2      -1\n");
  std::filesystem::remove(prefix.string() + ".mg");
}

TEST_F(JointListLimits, PolygonsAtEachNode) {
  const std::vector<std::int32_t> conn = {1, 2, 3, 4, 2, 5, 6, 3}, mp = {1, 5, 9};
  std::vector<std::int32_t> count(7, 0);
  EXPECT_EQ(GTMXNP(conn.data(), mp.data(), 2, 6, count.data(), 0), 2);
  EXPECT_EQ(count, (std::vector<std::int32_t>{1, 2, 2, 1, 1, 1, 0}));
  // A node without polygons: refused unless allowed (negative print unit).
  EXPECT_EQ(GTMXNP(conn.data(), mp.data(), 2, 7, count.data(), 6), 0);
  EXPECT_EQ(GTMXNP(conn.data(), mp.data(), 2, 7, count.data(), -6), 2);
  // A node number outside the nodes.
  EXPECT_EQ(GTMXNP(conn.data(), mp.data(), 2, 5, count.data(), -6), 0);
  unit_flush(kUnitTerminalOut);
  EXPECT_EQ(terminal_.str(),
            "   No elements connected to node:          7\n"
            "*** ERROR IN GTMXNP ***\n"
            "   Element        2 connected to illegal node: $       6\n");
}

}  // namespace
}  // namespace zanto
