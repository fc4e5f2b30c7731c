// Support and pile-head reactions of a step: equilibrium of a solved frame
// with the applied loads, the selection of the support nodes, the spring,
// pile and foundation paths and the signed resultants.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "analysis/nonlinear/reactions.h"
#include "data/named_parameters.h"
#include "platform/units.h"
#include "support/frame_beams.h"
#include "support/store_parameters.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using I32 = std::int32_t;
using Vec = std::vector<double>;
using P3 = std::array<double, 3>;
constexpr int kLpu = kUnitTerminalOut;
constexpr int kStoreWords = 610;
constexpr int kMxReaRes = 20;
constexpr int kMxElNp = 4;
constexpr int kMxPilG = 5;

// The model tables of Reac_Sto for a set of nodes and elements; every
// element gets 6 values per node in TFLE, no eccentricity, and the element
// frame of identity unless set.
struct ReactionModel {
  int nnp = 0, nel = 0, npile = 0, npreac = 0, nfdinod = 0;
  Vec tcoord, cload, reac, cumdlo, tfle, trot, ecc = Vec(9, 0.0), pilrea, reacres, reacnp,
                                                fdi_loat, pilecap = Vec(2, 0.0);
  std::vector<I32> nboun, mnelnp, melnp, meltyp, mnpc, mpmnpc, melecc, mpevec, mnp2pi, mpilehd,
      mfdinod, mnpex, mpilex = std::vector<I32>(2, 0);
  std::vector<I32> store = std::vector<I32>(kStoreWords, 0);

  ReactionModel(const std::vector<P3>& points, const std::vector<std::vector<int>>& elements,
                const std::vector<int>& types) {
    nnp = static_cast<int>(points.size());
    nel = static_cast<int>(elements.size());
    for (const P3& p : points) tcoord.insert(tcoord.end(), p.begin(), p.end());
    cload.assign(6 * nnp, 0.0);
    reac.assign(6 * nnp, 0.0);
    nboun.assign(6 * nnp, 0);
    mnelnp.assign(nnp, 0);
    melnp.assign(kMxElNp * nnp, 0);
    mnp2pi.assign(nnp, 0);
    mnpex.assign(nnp, 0);
    cumdlo.assign(6 * nel, 0.0);
    int at = 1, vec = 1;
    for (int e = 1; e <= nel; ++e) {
      meltyp.push_back(types[e - 1]);
      mpmnpc.push_back(at);
      mpevec.push_back(vec);
      for (int n : elements[e - 1]) {
        mnpc.push_back(n);
        melecc.push_back(0);
        melnp[kMxElNp * (n - 1) + mnelnp[n - 1]++] = e;
        ++at;
        vec += 6;
      }
      for (int k = 0; k < 9; ++k) trot.push_back(k % 4 == 0 ? 1.0 : 0.0);
    }
    mpmnpc.push_back(at);
    mpevec.push_back(vec);
    tfle.assign(vec - 1, 0.0);
    int err = 0;
    STROPN(store.data(), kStoreWords, 1, 1, 0, err);
    EXPECT_EQ(err, 0);
    piles(0);
  }

  void piles(int n) {
    npile = n;
    pilrea.assign(6 * std::max(n, 1), 0.0);
    reacres.assign(kMxReaRes * (n + 10), 99.0);  // anything: the step clears it
    mpilehd.assign(kMxPilG * std::max(n, 1), 0);
  }
  void clamp(int node, int code = 1) {
    for (int j = 0; j < 6; ++j) nboun[6 * (node - 1) + j] = code;
  }
  double* node(Vec& v, int n) { return v.data() + 6 * (n - 1); }
  void put_real(std::string_view name, double v) {
    int err = 0;
    PTTSTR(store.data(), name, v, 0, err);
    EXPECT_EQ(err, 0) << name;
  }
  double real(std::string_view name) { return param_real(store.data(), name, kLpu, true); }
  int integer(std::string_view name) { return param_int(store.data(), name, kLpu, true); }

  int run() {
    int ierr = 0;
    Reac_Sto(cload.data(), reac.data(), nnp, mnpex.data(), cumdlo.data(), store.data(), nel,
             mnpc.data(), npile, mpilex.data(), mnp2pi.data(), mpilehd.data(), melecc.data(),
             melnp.data(), meltyp.data(), mnelnp.data(), mpevec.data(), mpmnpc.data(), kMxElNp,
             nboun.data(), ecc.data(), tfle.data(), trot.data(), pilrea.data(), pilecap.data(),
             reacres.data(), kMxReaRes, kMxPilG, npreac, reacnp.data(), nfdinod, mfdinod.data(),
             fdi_loat.data(), 1, tcoord.data(), kLpu, ierr);
    return ierr;
  }
  std::array<double, 6> node_reaction(int n, int& ierr) {
    std::array<double, 6> r{};
    Reac_NodFrc(n, mnelnp.data(), melnp.data(), meltyp.data(), melecc.data(), tfle.data(),
                mpevec.data(), nboun.data(), cload.data(), ecc.data(), trot.data(), reac.data(),
                r.data(), 1, kMxElNp, nfdinod, mfdinod.data(), fdi_loat.data(), mpmnpc.data(),
                kLpu, ierr);
    return r;
  }
  double res(int row, int col) { return reacres[kMxReaRes * (col - 1) + row - 1]; }
};

// Solves a x = b (n x n, column by column) by elimination with row pivots.
Vec solve_dense(Vec a, Vec b) {
  const int n = static_cast<int>(b.size());
  for (int c = 0; c < n; ++c) {
    int p = c;
    for (int r = c + 1; r < n; ++r)
      if (std::abs(a[r + n * c]) > std::abs(a[p + n * c])) p = r;
    for (int k = 0; k < n; ++k) std::swap(a[c + n * k], a[p + n * k]);
    std::swap(b[c], b[p]);
    for (int r = c + 1; r < n; ++r) {
      const double f = a[r + n * c] / a[c + n * c];
      for (int k = c; k < n; ++k) a[r + n * k] -= f * a[c + n * k];
      b[r] -= f * b[c];
    }
  }
  Vec x(n, 0.0);
  for (int r = n - 1; r >= 0; --r) {
    double s = b[r];
    for (int k = r + 1; k < n; ++k) s -= a[r + n * k] * x[k];
    x[r] = s / a[r + n * r];
  }
  return x;
}

P3 cross(const P3& a, const P3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

void expect_rel(double got, double want, double scale, const char* what) {
  EXPECT_NEAR(got, want, 1e-5 * scale) << what;
}

// A three-dimensional portal (columns 1-2 and 4-3 clamped at their feet, a
// skew girder 2-3) under nodal loads, a load on a support and a uniform line
// load on the girder, solved linearly: the internal forces REAC of the
// converged state are K u minus the girder's equivalent end loads, equal to
// the nodal loads at the free nodes.
TEST(Reactions, SolvedFrameBalancesTheAppliedLoads) {
  const std::vector<P3> points = {{0, 0, 0}, {0, 0, 4}, {6, 2, 4}, {6, 2, 0}};
  const std::vector<std::vector<int>> elements = {{1, 2}, {2, 3}, {4, 3}};
  ReactionModel m(points, elements, {15, 15, 15});
  m.clamp(1);
  m.clamp(4);
  const double loads[3][6] = {{0, 0, -1.5e3, 0, 0, 0},             // node 1 (a support)
                              {10e3, 5e3, -20e3, 1e3, 0, 0},        // node 2
                              {0, -3e3, -10e3, 0, 0, 2e3}};         // node 3
  for (int n = 1; n <= 3; ++n)
    for (int j = 0; j < 6; ++j) m.node(m.cload, n)[j] = loads[n - 1][j];
  const P3 w = {1.0e3, 0.0, -4.0e3};  // line load on the girder, per length, global
  for (int c = 0; c < 3; ++c) m.cumdlo[6 * 1 + c] = m.cumdlo[6 * 1 + 3 + c] = w[c];

  // Global stiffness and the girder's equivalent end loads (statically
  // equivalent to the line load: w L / 2 at each end, end moments that
  // cancel).
  frame_beams::Section s;
  const int ndof = 24;
  Vec k(ndof * ndof, 0.0);
  for (const auto& e : elements) {
    const Vec ke = frame_beams::beam_matrix(points[e[0] - 1], points[e[1] - 1], s);
    for (int i = 0; i < 12; ++i)
      for (int j = 0; j < 12; ++j) {
        const int gi = 6 * (e[i / 6] - 1) + i % 6, gj = 6 * (e[j / 6] - 1) + j % 6;
        k[gi + ndof * gj] += ke[i + 12 * j];
      }
  }
  const P3 a = points[1], b = points[2];
  const P3 d = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
  const double len = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
  const P3 ex = {d[0] / len, d[1] / len, d[2] / len};
  const P3 mend = cross(ex, w);
  Vec feq(ndof, 0.0);
  for (int c = 0; c < 3; ++c) {
    feq[6 + c] = feq[12 + c] = w[c] * len / 2;
    feq[9 + c] = mend[c] * len * len / 12;
    feq[15 + c] = -mend[c] * len * len / 12;
  }
  // Free dofs: nodes 2 and 3.
  Vec kf(144), rhs(12);
  for (int i = 0; i < 12; ++i) {
    rhs[i] = m.cload[6 + i] + feq[6 + i];
    for (int j = 0; j < 12; ++j) kf[i + 12 * j] = k[(6 + i) + ndof * (6 + j)];
  }
  const Vec uf = solve_dense(kf, rhs);
  Vec u(ndof, 0.0);
  for (int i = 0; i < 12; ++i) u[6 + i] = uf[i];
  for (int i = 0; i < ndof; ++i) {
    double s2 = -feq[i];
    for (int j = 0; j < ndof; ++j) s2 += k[i + ndof * j] * u[j];
    m.reac[i] = s2;
  }

  param_put(m.store.data(), "ITER", 7, 0, true);
  param_put(m.store.data(), "ITFLAG", 2, 0, true);
  const P3 ref = {1.0, -2.0, 0.5};
  m.put_real("ReacXCoo", ref[0]);
  m.put_real("ReacYCoo", ref[1]);
  m.put_real("ReacZCoo", ref[2]);
  m.put_real("Z_OvtMom", -1.0);
  ASSERT_EQ(m.run(), 0);

  // The applied loads and their moment about the reference point.
  P3 force = {0, 0, 0}, moment = {0, 0, 0};
  auto apply = [&](const P3& at, const P3& f, const P3& couple) {
    const P3 r = {at[0] - ref[0], at[1] - ref[1], at[2] - ref[2]};
    const P3 mm = cross(r, f);
    for (int c = 0; c < 3; ++c) {
      force[c] += f[c];
      moment[c] += mm[c] + couple[c];
    }
  };
  for (int n = 1; n <= 3; ++n) {
    const double* l = loads[n - 1];
    apply(points[n - 1], {l[0], l[1], l[2]}, {l[3], l[4], l[5]});
  }
  const P3 mid = {(a[0] + b[0]) / 2, (a[1] + b[1]) / 2, (a[2] + b[2]) / 2};
  apply(mid, {w[0] * len, w[1] * len, w[2] * len}, {0, 0, 0});

  const double fscale = 2.5e4, mscale = 1.5e5;
  const char* app[] = {"AppXdir", "AppYdir", "AppZdir"};
  const char* rea[] = {"ReacXdir", "ReacYdir", "ReacZdir"};
  const char* mom[] = {"ReacXMom", "ReacYMom", "ReacZMom"};
  for (int c = 0; c < 3; ++c) {
    expect_rel(m.real(app[c]), force[c], fscale, app[c]);
    expect_rel(m.real(rea[c]), -force[c], fscale, rea[c]);
    expect_rel(m.real(mom[c]), -moment[c], mscale, mom[c]);
    EXPECT_NEAR(m.res(c + 1, 1), -force[c], 1e-6 * fscale);
  }
  EXPECT_EQ(m.res(4, 1), 7.0);
  EXPECT_EQ(m.res(5, 1), 2.0);
  for (int col = 2; col <= 10; ++col)
    for (int row = 1; row <= kMxReaRes; ++row) EXPECT_EQ(m.res(row, col), 0.0);

  // The base shear and overturning moment of the applied loads about the
  // level Z_OvtMom: the nodal loads at their nodes, the line load at the
  // girder's middle.
  double ox = 0.0, oy = 0.0;
  for (int n = 1; n <= 3; ++n) {
    ox -= (points[n - 1][2] + 1.0) * loads[n - 1][1];
    oy += (points[n - 1][2] + 1.0) * loads[n - 1][0];
  }
  ox -= (mid[2] + 1.0) * w[1] * len;
  oy += (mid[2] + 1.0) * w[0] * len;
  const int dir = static_cast<int>(std::lround(std::atan2(force[1], force[0]) * 57.296));
  EXPECT_EQ(m.integer("iDirBSGL"), dir);
  expect_rel(m.real("BShearGL"), std::hypot(force[0], force[1]), fscale, "BShearGL");
  expect_rel(m.real("OvtMomGL"), std::hypot(ox, oy), mscale, "OvtMomGL");

  // A support node's reaction is REAC - CLOAD on its supported components.
  int ierr = 0;
  const auto r1 = m.node_reaction(1, ierr);
  for (int j = 0; j < 6; ++j) EXPECT_EQ(r1[j], m.reac[j] - m.cload[j]);
  EXPECT_EQ(ierr, 0);
}

// A one-beam model between node 1 (supported) and node 2 (free), a third
// node carrying one element of another type.
ReactionModel two_supports(int third_type) {
  ReactionModel m({{0, 0, 0}, {0, 0, 5}, {3, 0, 0}}, {{1, 2}, {3}}, {15, third_type});
  m.clamp(1);
  m.clamp(3);
  for (int j = 0; j < 6; ++j) {
    m.node(m.reac, 1)[j] = 10.0 + j;
    m.node(m.reac, 2)[j] = 100.0;  // a free node: no reaction
    m.node(m.reac, 3)[j] = 1000.0;
  }
  return m;
}

TEST(Reactions, OnlyNodesWithSupportedComponentsAndElementsAreSupports) {
  struct Case {
    const char* what;
    int third_type, third_code;
    double x_sum;
  };
  const Case cases[] = {
      {"beam and a type 112 element at two supports", 112, 1, 10.0 + 1000.0},
      {"a support whose only element is of type 45", 45, 1, 10.0},
      {"codes 3 are no support of the sums", 112, 3, 10.0},
      {"code 2 counts as support", 112, 2, 10.0 + 1000.0},
  };
  for (const Case& c : cases) {
    ReactionModel m = two_supports(c.third_type);
    m.clamp(3, c.third_code);
    ASSERT_EQ(m.run(), 0) << c.what;
    EXPECT_DOUBLE_EQ(m.real("ReacXdir"), c.x_sum) << c.what;
  }
  // A node without elements is no support either.
  ReactionModel m = two_supports(112);
  m.mnelnp[2] = 0;
  ASSERT_EQ(m.run(), 0);
  EXPECT_DOUBLE_EQ(m.real("ReacXdir"), 10.0);
}

TEST(Reactions, TinyComponentsAreReportedAsZero) {
  ReactionModel m = two_supports(112);
  m.mnelnp[2] = 0;
  m.node(m.reac, 1)[0] = 1.5e-36;
  m.node(m.reac, 1)[1] = 2.0e-35;
  int ierr = 0;
  const auto r = m.node_reaction(1, ierr);
  EXPECT_EQ(r[0], 0.0);
  EXPECT_EQ(r[1], 2.0e-35);
  ASSERT_EQ(m.run(), 0);
  EXPECT_EQ(m.res(1, 1), 0.0);
}

// Code-5 components take the forces of the elements at the node.
TEST(Reactions, ComponentsHeldByElementsTakeTheElementForces) {
  struct Case {
    const char* what;
    int type;
    bool foundation;
    double want_x, want_z;
  };
  // Element force (4, 0, 6) in element axes equal to the global ones;
  // REAC - CLOAD is 50 on every component and only z is code 5.
  const Case cases[] = {
      {"one-node spring", 18, false, 50.0, -6.0},
      {"friction spring 484 on a foundation node", 484, true, 50.0, 2.5 - 6.0},
      {"type 112 as it stands", 112, false, 50.0, -6.0},
      {"a beam adds nothing", 15, false, 50.0, 0.0},
  };
  for (const Case& c : cases) {
    ReactionModel m({{0, 0, 0}}, {{1}}, {c.type});
    m.clamp(1);
    m.nboun[2] = 5;
    for (int j = 0; j < 6; ++j) m.reac[j] = 50.0;
    m.tfle = {4.0, 0.0, 6.0, 0.0, 0.0, 0.0};
    if (c.foundation) {
      m.nfdinod = 1;
      m.mfdinod = {1};
      m.fdi_loat = {0, 0, 2.5, 0, 0, 0};
    }
    int ierr = 0;
    const auto r = m.node_reaction(1, ierr);
    EXPECT_EQ(ierr, 0) << c.what;
    EXPECT_DOUBLE_EQ(r[0], c.want_x) << c.what;
    EXPECT_DOUBLE_EQ(r[2], c.want_z) << c.what;
  }
  // The spring's force in element axes is turned to global axes with the
  // transpose of its frame: local (4, 0, 6) with local x = global y, local
  // y = -global x, local z = global z gives global (0, 4, 6).
  ReactionModel m({{0, 0, 0}}, {{1}}, {18});
  m.clamp(1, 5);
  m.trot = {0, -1, 0, 1, 0, 0, 0, 0, 1};  // rows: local axes in global components
  m.tfle = {4.0, 0.0, 6.0, 0.0, 0.0, 0.0};
  int ierr = 0;
  const auto r = m.node_reaction(1, ierr);
  EXPECT_DOUBLE_EQ(r[0], 0.0);
  EXPECT_DOUBLE_EQ(r[1], -4.0);
  EXPECT_DOUBLE_EQ(r[2], -6.0);
}

TEST(Reactions, FoundationLoadsAreTakenOffBothVectors) {
  const Vec cloadt = {1, 2, 3, 4, 5, 6, 10, 20, 30, 40, 50, 60};
  const Vec reac = {7, 8, 9, 10, 11, 12, 70, 80, 90, 100, 110, 120};
  const std::vector<I32> mfdinod = {2};
  const Vec fdi = {1, 1, 1, 2, 2, 2};
  Vec clt(12, -1.0), rf(12, -1.0);
  int ierr = 0;
  Reac_RelVec(1, mfdinod.data(), fdi.data(), cloadt.data(), reac.data(), 2, clt.data(), rf.data(),
              kLpu, ierr);
  EXPECT_EQ(ierr, 0);
  for (int k = 0; k < 12; ++k) {
    const double f = k < 6 ? 0.0 : fdi[k - 6];
    EXPECT_EQ(clt[k], cloadt[k] - f) << k;
    EXPECT_EQ(rf[k], reac[k] - f) << k;
  }
  EXPECT_EQ(Reac_FdiLoad(2, 4, 1, mfdinod.data(), fdi.data()), 2.0);
  EXPECT_EQ(Reac_FdiLoad(1, 4, 1, mfdinod.data(), fdi.data()), 0.0);
}

// The applied horizontal resultant: direction and signs.
TEST(Reactions, AppliedLoadDirectionAndSigns) {
  struct Case {
    const char* what;
    double fx, fy;
    int dir;
    double shear_sign, moment_sign, moment;
  };
  const Case cases[] = {
      // +3 at the base, -3 at level 10: no shear, a moment of 30.
      {"loads that cancel", 0.0, 0.0, 0, 0.0, 1.0, 30.0},
      {"-X load", -5.0, 0.0, 180, -1.0, -1.0, 50.0},
      {"+Y load", 0.0, 5.0, 90, 1.0, -1.0, 50.0},
      {"-Y load", 0.0, -5.0, 270, -1.0, 1.0, 50.0},
      {"+X load", 5.0, 0.0, 0, 1.0, 1.0, 50.0},
      {"X dominant at 30 degrees", 5.0 * std::cos(0.5236), 5.0 * std::sin(0.5236), 30, 1.0, 1.0,
       50.0},
  };
  for (const Case& c : cases) {
    ReactionModel m({{0, 0, 0}, {0, 0, 10}}, {{1, 2}}, {15});
    m.clamp(1);
    // A pair of loads at node 2 that cancels when the case has none.
    m.node(m.cload, 2)[0] = c.fx;
    m.node(m.cload, 2)[1] = c.fy;
    if (c.fx == 0.0 && c.fy == 0.0) {
      m.node(m.cload, 1)[0] = 3.0;
      m.node(m.cload, 2)[0] = -3.0;
    }
    ASSERT_EQ(m.run(), 0) << c.what;
    EXPECT_EQ(m.integer("iDirBSGL"), c.dir) << c.what;
    EXPECT_NEAR(m.real("BShearGL"), c.shear_sign * std::hypot(c.fx, c.fy), 1e-5) << c.what;
    EXPECT_NEAR(m.real("OvtMomGL"), c.moment_sign * c.moment, 1e-4) << c.what;
  }
  EXPECT_EQ(Reac_ShrSign(1.0, 20.0, 0.0), -1.0);  // Y dominant at direction 0
  EXPECT_EQ(Reac_MomSign(1.0, 20.0, 180.0), 1.0);
  EXPECT_EQ(Reac_ShrSign(5.0, 1.0, 270.0), -1.0);
}

TEST(Reactions, WaveLoadResultantsOnlyWhenStored) {
  for (int isto : {0, -1, 1}) {
    ReactionModel m({{0, 0, 0}, {0, 0, 10}}, {{1, 2}}, {15});
    m.clamp(1);
    param_put(m.store.data(), "iStoBsh", isto, 0, true);
    m.put_real("BSHEAR", 40.0);
    m.put_real("OVTMOM", 300.0);
    m.put_real("DirBSH", 180.0);
    m.put_real("WaveXLoa", -40.0);
    m.put_real("WaveYLoa", 0.0);
    ASSERT_EQ(m.run(), 0);
    EXPECT_EQ(m.real("WaveBSH"), isto > 0 ? -40.0 : 0.0) << isto;
    EXPECT_EQ(m.real("WaveOVTM"), isto > 0 ? -300.0 : 0.0) << isto;
  }
}

// One pile: node 1 mapped with a negative class, node 2 with a positive
// one; two head elements (3 and 4) whose summed forces are turned to
// global axes with the frame of the last one.
TEST(Reactions, PileReactionsAndHeadForces) {
  ReactionModel m({{0, 0, 0}, {2, 0, 0}, {2, 3, -1}, {2, 3, -2}, {2, 3, -3}},
                  {{1, 3}, {2, 3}, {3, 4}, {4, 5}}, {15, 15, 15, 15});
  m.piles(1);
  m.clamp(1);
  m.clamp(2);
  m.mnp2pi = {-1, 1, 0, 0, 0};
  for (int j = 0; j < 6; ++j) {
    m.node(m.reac, 1)[j] = 1.0 + j;
    m.node(m.reac, 2)[j] = 10.0 + j;
  }
  m.mpilehd = {2, 3, 4, 0, 0};
  for (int e : {3, 4})
    for (int j = 0; j < 6; ++j) m.tfle[m.mpevec[e - 1] - 1 + j] = e * (j + 1);
  // Frame of element 4: local x = global z, local y = global x, local z =
  // global y (rows of TROT stored by columns).
  const double t[9] = {0, 1, 0, 0, 0, 1, 1, 0, 0};
  for (int k = 0; k < 9; ++k) m.trot[9 * 3 + k] = t[k];
  const P3 ref = {1.0, 1.0, 0.0};
  m.put_real("ReacXCoo", ref[0]);
  m.put_real("ReacYCoo", ref[1]);
  ASSERT_EQ(m.run(), 0);
  // Pile reactions: both nodes in rows 1-3, the negative one in rows 4-6.
  const double want[6] = {11, 13, 15, 1, 2, 3};
  for (int r = 1; r <= 6; ++r) EXPECT_EQ(m.res(r, 11), want[r - 1]) << r;
  EXPECT_EQ(m.res(7, 11), 1.0);
  EXPECT_EQ(m.res(8, 11), 1.0);
  // Head forces: sum (7, 14, 21 | 28, 35, 42) in element axes; global =
  // T' v: global x = local y, global y = local z, global z = local x.
  const double local[6] = {7, 14, 21, 28, 35, 42};
  const double global[6] = {local[1], local[2], local[0], local[4], local[5], local[3]};
  for (int r = 9; r <= 14; ++r) EXPECT_EQ(m.res(r, 11), -global[r - 9]) << r;
  EXPECT_EQ(m.res(15, 11), 3.0);  // first node of the first head element
  // Pile-head resultants about the reference point, lever of node 3.
  const double fz = -global[2], dx = 2.0 - ref[0], dy = 3.0 - ref[1];
  EXPECT_NEAR(m.real("pHeadRMx"), dy * fz - global[3], 1e-4);
  EXPECT_NEAR(m.real("pHeadRMy"), -dx * fz - global[4], 1e-4);
  EXPECT_NEAR(m.real("pHeadrFx"), -global[0], 1e-5);
  EXPECT_NEAR(m.real("pHeadrFy"), -global[1], 1e-5);
  EXPECT_NEAR(m.real("pHeadrFz"), fz, 1e-5);
}

TEST(Reactions, WithoutPilesNoPileHeadParameters) {
  ReactionModel m({{0, 0, 0}, {0, 0, 10}}, {{1, 2}}, {15});
  m.clamp(1);
  ASSERT_EQ(m.run(), 0);
  int err = 0;
  // The store was opened so that unknown names read 0: look for the name.
  std::vector<I32> strict = m.store;
  const int words = (kStoreWords - 10) / 3;
  strict[words + 5 - 1] = 0;  // no adding, unknown names are errors
  GTTSTR(strict.data(), "pHeadRMx", 0, err);
  EXPECT_NE(err, 0);
}

// The reaction points: the reactions of the listed nodes and their moment
// with the given levers, starting from the pile-head moments.
TEST(Reactions, ReactionPointResultants) {
  ReactionModel m({{0, 0, 0}, {4, 0, 0}, {0, 0, 5}}, {{1, 3}, {2, 3}}, {15, 15});
  m.clamp(1);
  m.clamp(2);
  for (int j = 0; j < 6; ++j) {
    m.node(m.reac, 1)[j] = j == 0 ? 3.0 : 0.0;
    m.node(m.reac, 2)[j] = j == 0 ? 3.0 : (j == 2 ? 8.0 : 0.0);
  }
  m.npreac = 2;
  m.reacnp = {1, 0, 0, 1, 2, 4, 0, 1};
  m.put_real("pHeadRMx", 5.0);
  m.put_real("pHeadRMy", 0.0);
  double out[9];
  int ierr = 0;
  Reac_Util02(m.cload.data(), m.reac.data(), m.npreac, m.reacnp.data(), m.melecc.data(),
              m.melnp.data(), m.meltyp.data(), m.mnelnp.data(), m.mpevec.data(),
              m.mpmnpc.data(), kMxElNp, m.nboun.data(), m.ecc.data(), m.tfle.data(),
              m.trot.data(), m.mnp2pi.data(), 0, nullptr, nullptr, m.store.data(), out, kLpu,
              ierr);
  ASSERT_EQ(ierr, 0);
  // Moments: point 1 at (0, 0, 1) with (3, 0, 0): My += 1*3; point 2 at
  // (4, 0, 1) with (3, 0, 8): Mx += 0, My += 1*3 - 4*8.
  const double want[9] = {6, 0, 8, 5, 3 + 3 - 32, 0, 6, 0, std::hypot(5.0, -26.0)};
  for (int k = 0; k < 9; ++k) EXPECT_DOUBLE_EQ(out[k], want[k]) << k;
}

class ReactionFailures : public TerminalTest {};

// A store that cannot take the pile-head names fails the pile heads and
// with them the reaction store.
TEST_F(ReactionFailures, ParameterStoreFailureFailsThePileHeads) {
  ReactionModel m({{0, 0, 0}, {0, 0, 10}}, {{1, 2}}, {15});
  m.clamp(1);
  m.piles(1);
  m.mpilehd = {1, 1, 0, 0, 0};
  for (std::string_view name : {"ITER", "ITFLAG", "Z_OvtMom", "ReacXCoo", "ReacYCoo",
                                "ReacZCoo"})
    param_put(m.store.data(), name, 0, 0, true);
  const int words = (kStoreWords - 10) / 3;
  m.store[words + 5 - 1] = 0;  // no adding
  int ierr = 0;
  const double ref[3] = {0, 0, 0};
  m.reacres.assign(m.reacres.size(), 0.0);
  Reac_PileHead(m.store.data(), 1, ref, m.reacres.data(), kMxReaRes, m.tcoord.data(), kLpu, ierr);
  EXPECT_EQ(ierr, -1);
  printed();
  EXPECT_EQ(m.run(), -1);
  const std::string out = printed();
  EXPECT_NE(out.find("*** ERROR IN Reac_PileHead ***"), std::string::npos) << out;
  EXPECT_NE(out.find("*** ERROR IN Reac_Sto ***"), std::string::npos) << out;
}

}  // namespace
}  // namespace zanto
