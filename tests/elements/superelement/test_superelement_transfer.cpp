// The shell model of a super element: the transfer of the mesh into the
// local work array and the ties of the mesh to the super nodes.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "elements/superelement/superelement_mesh.h"
#include "elements/superelement/superelement_ties.h"
#include "elements/superelement/superelement_transfer.h"
#include "platform/units.h"
#include "support/named_work_array.h"
#include "support/superelement_member.h"

namespace zanto {
namespace {

// The pipe member's mesh transferred into a local work array.
struct ShellModel {
  PipeMember pipe;
  std::vector<double> local = std::vector<double>(1000000, 0.0);
  int nwl = 0;

  explicit ShellModel(int mxgepr = 12) : pipe(mxgepr) {}
  std::int32_t* iwl() { return reinterpret_cast<std::int32_t*>(local.data()); }
  double* rwl() { return local.data(); }
  int mesh() {
    int ierr = pipe.set_up();
    if (ierr == 0) MKSHLL(pipe.iw(), pipe.rw(), 0, ierr);
    return ierr;
  }
  int transfer() {
    nwl = 2 * static_cast<int>(local.size());
    int ierr = 0;
    MKSHL4(pipe.iw(), pipe.rw(), iwl(), rwl(), nwl, 0, ierr);
    return ierr;
  }
  std::int32_t* store() {
    std::int32_t e = 0;
    return int_array_at(iwl(), "MSTRU", 0, e);
  }
  int get(std::string_view n) { return param_int(store(), n, 0, true); }
  std::vector<std::int32_t> ints(std::string_view n, int len) { return booked_ints(iwl(), n, len); }
  std::vector<double> reals(std::string_view n, int len) {
    return booked_reals(iwl(), rwl(), n, len);
  }
};

TEST(SuperElementTransfer, TubeMemberTiedToItsEndsByEndBeams) {
  ShellModel m;
  ASSERT_EQ(m.mesh(), 0);
  const int nmovnp = m.pipe.get("NMOVNP"), npoly = m.pipe.get("NPOLY");
  ASSERT_EQ(m.transfer(), 0);
  // Mesh nodes, then the member's two nodes as super nodes.
  const int nnp = nmovnp + 2;
  EXPECT_EQ(m.get("NNP"), nnp);
  EXPECT_EQ(m.get("NNPSUP"), 2);
  // Every ring node lies at the tube radius: every tie is an end beam.
  const int rings = 2 * 8;
  EXPECT_EQ(m.get("NEL"), npoly + rings);
  EXPECT_EQ(m.get("NBEAM"), rings);
  EXPECT_EQ(m.get("NELSUP"), rings);
  EXPECT_EQ(m.get("NCEQ"), 0);
  EXPECT_EQ(m.get("IDPROG"), 11);
  EXPECT_EQ(m.get("iEndBeam"), 16);
  EXPECT_GT(m.nwl, 0);
  const std::vector<std::int32_t> meltyp = m.ints("MELTYP", npoly + rings);
  const std::vector<std::int32_t> melex = m.ints("MELEX", npoly + rings);
  const std::vector<std::int32_t> mp = m.ints("MPMNPC", npoly + rings + 1);
  const std::vector<std::int32_t> mnpc = m.ints("MNPC", mp.back() - 1);
  const std::vector<double> x = m.reals("TCOORD", 3 * nnp);
  for (int e = 1; e <= npoly; ++e) {
    EXPECT_EQ(meltyp[e - 1], 24);
    EXPECT_EQ(melex[e - 1], 10000 + e);
  }
  for (int e = npoly + 1; e <= npoly + rings; ++e) {
    EXPECT_EQ(meltyp[e - 1], 16);
    EXPECT_EQ(melex[e - 1], 990000 + e);
    // From the nearer super node to a ring node at the same axial place.
    const int s = mnpc[mp[e - 1] - 1], n = mnpc[mp[e - 1]];
    EXPECT_EQ(s, x[3 * (n - 1)] == 0.0 ? nnp - 1 : nnp) << e;
  }
  // Super nodes at the member's ends in its local system, coded 4.
  EXPECT_EQ(std::vector<double>(x.end() - 6, x.end()),
            (std::vector<double>{0, 0, 0, PipeMember::kLength, 0, 0}));
  const std::vector<std::int32_t> nboun = m.ints("NBOUN", 6 * nnp);
  for (int n = 1; n <= nnp; ++n)
    for (int d = 0; d < 6; ++d) EXPECT_EQ(nboun[6 * (n - 1) + d], n > nmovnp ? 4 : 0) << n;
  EXPECT_EQ(m.ints("MEXSUP", 2), (std::vector<std::int32_t>{nnp - 1, nnp}));
  // One thickness geometry, then the end-beam pipe: D = 100 t.
  const double t = PipeMember::kWall;
  EXPECT_EQ(m.get("NGE"), 2);
  EXPECT_EQ(m.ints("MGETYP", 2), (std::vector<std::int32_t>{10, 1}));
  const std::vector<double> geo = m.reals("TCRGEO", 10);
  EXPECT_DOUBLE_EQ(geo[0], t);
  EXPECT_DOUBLE_EQ(geo[5], 100 * t - 2 * t);
  EXPECT_DOUBLE_EQ(geo[6], 100 * t);
  EXPECT_DOUBLE_EQ(geo[7], t);
  // Area of the end-beam tube: pi (D^2 - d^2) / 4.
  const double area = std::numbers::pi * (std::pow(100 * t, 2) - std::pow(98 * t, 2)) / 4;
  EXPECT_NEAR(m.reals("TGEPA", 6)[5], area, 1e-6 * area);
  // The end-beam material is a copy of material 1 of kind 10.
  EXPECT_EQ(m.get("NMA"), 2);
  EXPECT_EQ(m.ints("MATYP", 2)[1], 10);
  // Every shell has a corner on an end ring: all are edge elements.
  EXPECT_EQ(m.get("NELEDG"), npoly);
  // The member's frame and the super nodes' global places come along.
  EXPECT_EQ(m.reals("X_INI", 6), (std::vector<double>{0, 0, 0, PipeMember::kLength, 0, 0}));
  EXPECT_EQ(m.reals("TRANSI", 12), m.reals("TRANS0", 12));
}

TEST(SuperElementTransfer, MeshTypeThreeSplitsEveryQuadrilateral) {
  // A first geometry whose word 10 is below 0.5 has no line springs, so
  // the mesh type stays as set.
  ShellModel m;
  m.pipe.model.reals("TCRGEO")[9] = 0.4;
  ASSERT_EQ(m.mesh(), 0);
  m.pipe.put("IMSHTY", 3);
  const int npoly = m.pipe.get("NPOLY");
  ASSERT_EQ(m.transfer(), 0);
  EXPECT_EQ(m.get("NEL"), 2 * npoly + 16);
  const std::vector<std::int32_t> meltyp = m.ints("MELTYP", 2 * npoly);
  const std::vector<std::int32_t> melex = m.ints("MELEX", 2 * npoly);
  for (int e = 1; e <= 2 * npoly; ++e) {
    EXPECT_EQ(meltyp[e - 1], 25) << e;
    EXPECT_EQ(melex[e - 1], e) << e;
  }
  const std::vector<std::int32_t> mp = m.ints("MPMNPC", 3);
  EXPECT_EQ(mp, (std::vector<std::int32_t>{1, 4, 7}));
}

TEST(SuperElementTransfer, ThicknessesWithinOnePartIn100000AreOne) {
  const std::vector<double> t = {0.05, 0.0500004, 0.06, 0.0499997, 0.050001};
  std::vector<double> unique(t.size());
  int count = 0;
  KMB_UniqThick(static_cast<int>(t.size()), t.data(), unique.data(), count);
  ASSERT_EQ(count, 3);
  EXPECT_EQ(std::vector<double>(unique.begin(), unique.begin() + 3),
            (std::vector<double>{0.05, 0.06, 0.050001}));
}

TEST(SuperElementTransfer, SuperNodeListHoldsEveryNodeOfAFourNodeShell) {
  // One 4-node shell: 4 super nodes, 12 reals, more than 6 per element.
  const std::vector<std::int32_t> mnpc = {1, 2, 3, 4}, mp = {1, 5}, meltyp = {24},
                                  melecc = {0, 0, 0, 0};
  const std::vector<double> x = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0};
  EXPECT_EQ(supnod_reals(1, mp.data(), meltyp.data()), 12);
  std::vector<double> xsup(13, -7.0);
  int nsup = 0, ierr = 0;
  SUPNOD(1, mnpc.data(), mp.data(), meltyp.data(), x.data(), melecc.data(), nullptr, nsup,
         xsup.data(), 0, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(nsup, 4);
  EXPECT_EQ(std::vector<double>(xsup.begin(), xsup.begin() + 12), x);
  EXPECT_EQ(xsup[12], -7.0);
}

TEST(SuperElementTransfer, MoreLineSpringsThanGeometrySlotsAreRefused) {
  NamedWorkArray a;
  a.put("NEL", 3);
  a.put("MXMAPR", 11);
  a.put("MXGEPR", 5);
  a.book("MELTYP", std::vector<std::int32_t>{241, 24, 241});
  a.book("MELGEO", std::vector<std::int32_t>{1, 1, 1});
  a.book("MELMAT", std::vector<std::int32_t>{1, 1, 1});
  a.book("MATYP", std::vector<std::int32_t>{1, 0});
  a.book("TMAPA", std::vector<double>(22, 0.0));
  // Geometry 1 the thickness, then one line-spring slot only.
  a.book("MGETYP", std::vector<std::int32_t>{10, 0, -7});
  a.book("TCRGEO", std::vector<double>(15, -7.0));
  std::vector<double> w(14, 0.0);
  for (int k = 0; k < 14; ++k) w[k] = k + 1;
  int ierr = 0;
  KMB_LineSpring(a.iw(), a.rw(), w.data(), 14, 1, 2, 2, 0, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(a.ints("MGETYP", 3), (std::vector<std::int32_t>{10, 12, -7}));
  EXPECT_EQ(a.reals("TCRGEO", 15)[10], -7.0);
  // Room for both: the type-12 records (1, w3, w9, w9, -99) and material 2.
  a.book("MGETYP", std::vector<std::int32_t>{10, 0, 0});
  ierr = 0;
  KMB_LineSpring(a.iw(), a.rw(), w.data(), 14, 2, 2, 2, 0, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(a.ints("MGETYP", 3), (std::vector<std::int32_t>{10, 12, 12}));
  const std::vector<double> geo = a.reals("TCRGEO", 15);
  EXPECT_EQ(std::vector<double>(geo.begin() + 10, geo.end()),
            (std::vector<double>{1, 3, 9, 9, -99}));
  EXPECT_EQ(a.ints("MELGEO", 3), (std::vector<std::int32_t>{2, 1, 3}));
  EXPECT_EQ(a.ints("MELMAT", 3), (std::vector<std::int32_t>{2, 1, 2}));
  EXPECT_EQ(a.ints("MATYP", 2)[1], 11);
  const std::vector<double> mat = a.reals("TMAPA", 18);
  EXPECT_EQ(std::vector<double>(mat.begin() + 11, mat.end()),
            (std::vector<double>{1, 11, 13, 12, 14, 1, 0}));
}

// Ties on a small shell model: nodes 1-4 of a quadrilateral (element 1),
// nodes 5 and 6 super nodes at x = 0 and x = 2.
struct TieModel {
  std::vector<std::int32_t> nboun = std::vector<std::int32_t>(36, 0);
  std::vector<double> x = {0, 0, 0, 0, 1, 0, 1, 1, 0, 1, 0, 0, 0, 0, 0, 2, 0, 0};
  std::vector<double> tcoloc = std::vector<double>(18, 0.0);
  std::vector<double> ceqdat = std::vector<double>(18, 0.0);
  std::vector<std::int32_t> mnpc = {1, 2, 3, 4, 0, 0, 0, 0}, mp = {1, 5, 5, 5};
  std::vector<std::int32_t> meltyp = {24, 0, 0}, melmat = {1, 0, 0}, melex = {1, 0, 0},
                            melgeo = {1, 0, 0};
  TieModel() {
    for (int n : {5, 6}) std::fill(nboun.begin() + 6 * (n - 1), nboun.begin() + 6 * n, 4);
  }
  void tie(int n, double y, double z) {
    std::fill(nboun.begin() + 6 * (n - 1), nboun.begin() + 6 * n, 3);
    tcoloc[3 * (n - 1) + 1] = y;
    tcoloc[3 * (n - 1) + 2] = z;
  }
  int ceqkmb() {
    int ierr = 0;
    CEQKMB(6, 2, nboun.data(), x.data(), x.data() + 12, ceqdat.data(), tcoloc.data(), 0, ierr);
    return ierr;
  }
};

TEST(SuperElementTies, EndBeamsOnlyForNodesOffTheAxis) {
  struct Case {
    const char* what;
    double r;
    int beams, nceq;
  };
  const double tol = 0.01;
  const Case cases[] = {{"on the axis", 0.0, 0, 6},
                        {"at the tolerance", tol, 0, 6},
                        {"beyond the tolerance", 0.0100001, 1, 0}};
  for (const Case& c : cases) {
    TieModel m;
    m.tie(2, c.r, 0.0);
    ASSERT_EQ(m.ceqkmb(), 0);
    EXPECT_EQ(m.ceqdat[3], 5.0) << c.what;
    int nel = 1, nceq = 6, slots = 2, ierr = 0;
    CEQ2BEAM(nel, m.ceqdat.data(), m.nboun.data(), m.x.data(), m.mnpc.data(), m.mp.data(),
             m.meltyp.data(), m.melmat.data(), m.melex.data(), m.melgeo.data(), nceq, 6, tol, 7,
             9, slots, kEndBeamType, 0, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(slots, c.beams) << c.what;
    EXPECT_EQ(nel, 1 + c.beams) << c.what;
    EXPECT_EQ(nceq, c.nceq) << c.what;
    if (c.beams == 1) {
      EXPECT_EQ(std::vector<std::int32_t>(m.mnpc.begin() + 4, m.mnpc.begin() + 6),
                (std::vector<std::int32_t>{5, 2}));
      EXPECT_EQ(m.mp[2], 7);
      EXPECT_EQ(m.meltyp[1], 16);
      EXPECT_EQ(m.melgeo[1], 7);
      EXPECT_EQ(m.melmat[1], 9);
      EXPECT_EQ(m.melex[1], 990002);
      EXPECT_EQ(m.nboun[6], 0);
    }
  }
}

TEST(SuperElementTies, MoreEndBeamsThanSlotsAreRefused) {
  TieModel m;
  m.tie(2, 1.0, 0.0);
  m.tie(3, 1.0, 0.0);
  ASSERT_EQ(m.ceqkmb(), 0);
  int nel = 1, nceq = 12, slots = 1, ierr = 0;
  CEQ2BEAM(nel, m.ceqdat.data(), m.nboun.data(), m.x.data(), m.mnpc.data(), m.mp.data(),
           m.meltyp.data(), m.melmat.data(), m.melex.data(), m.melgeo.data(), nceq, 6, 0.01, 7,
           9, slots, kEndBeamType, 0, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(m.meltyp[2], 0);
  EXPECT_EQ(m.mp[3], 5);
}

TEST(SuperElementTies, NearestSuperNodeAndTheFirstOfEquallyNearOnes) {
  TieModel m;
  // Node 2 (0, 1, 0) is nearer to node 5; a point at x = 1 is as near to
  // both: the first listed wins.
  EXPECT_EQ(GTMNOD(2, m.x.data(), 6, 2, m.x.data() + 12), 5);
  EXPECT_EQ(GTMNOD(4, m.x.data(), 6, 2, m.x.data() + 12), 5);
  const std::vector<double> swapped = {2, 0, 0, 0, 0, 0};
  EXPECT_EQ(GTMNOD(2, m.x.data(), 6, 2, swapped.data()), 6);
}

TEST(SuperElementTies, AnElementWithOneTiedCornerIsAnEdgeElement) {
  TieModel m;
  m.tie(3, 0.5, -0.25);
  ASSERT_EQ(m.ceqkmb(), 0);
  const std::vector<std::int32_t> mnelnp = {1, 1, 1, 1, 0, 0}, melnp = {1, 1, 1, 1, 0, 0};
  std::vector<std::int32_t> mexsup(2, 0), meledg(1, 0);
  std::vector<double> edge(12, -7.0);
  int nledg = 0, ierr = 0;
  edge_key1(6, 1, m.ceqdat.data(), m.nboun.data(), m.mnpc.data(), m.mp.data(), m.meltyp.data(),
            mnelnp.data(), melnp.data(), 1, 2, mexsup.data(), nledg, meledg.data(), edge.data(), 0,
            ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(mexsup, (std::vector<std::int32_t>{5, 6}));
  EXPECT_EQ(nledg, 1);
  EXPECT_EQ(meledg[0], 1);
  EXPECT_EQ(edge, (std::vector<double>{0, 0, 0, 0, 0, 0, 1, 0.5, -0.25, 0, 0, 0}));
  // A super-node count other than the one given is refused.
  edge_key1(6, 1, m.ceqdat.data(), m.nboun.data(), m.mnpc.data(), m.mp.data(), m.meltyp.data(),
            mnelnp.data(), melnp.data(), 1, 1, mexsup.data(), nledg, meledg.data(), edge.data(), 0,
            ierr);
  EXPECT_EQ(ierr, -1);
}

}  // namespace
}  // namespace zanto
