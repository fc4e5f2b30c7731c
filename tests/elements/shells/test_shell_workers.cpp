// The corotated shell workers of model code 1: the history record their
// initiation lays out (codes, material curve, eccentricities), the recall
// and decay of the stored tangent, the correction vector, the refusal of an
// element never stiffened, the frame kept for a triangle, and the element
// mechanics: zero force under a rigid rotation and a cantilever strip of
// plates against beam theory.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "base/views.h"
#include "elements/shells/corotated/kernel_entries.h"
#include "elements/shells/shell_workers.h"
#include "elements/shells/corotated_test_support.h"
#include "model/material_input.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using Vec = std::vector<double>;
using IVec = std::vector<std::int32_t>;

// The symmetric part (K + K^T) / 2 of an n x n matrix: the element
// stiffness the workers hand on, since the equation system takes element
// matrices as symmetric.
Vec symmetric_part(const Vec& k, int n) {
  Vec s(k.size());
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i)
      s[static_cast<std::size_t>(i + n * j)] =
          0.5 * (k[static_cast<std::size_t>(i + n * j)] + k[static_cast<std::size_t>(j + n * i)]);
  return s;
}

constexpr int kWorkerLpu = kUnitTerminalOut;

// A patch of shell elements given by their node lists, with one material
// and one geometry, and every array the workers read.
struct ShellPatch {
  static constexpr int kMxMaPr = 11, kMxHaPr = 31, kMxTpEl = 2;
  std::vector<std::array<double, 3>> xyz;
  std::vector<IVec> elements;
  IVec mnpc, mpmnpc, melmat, melgeo, melecc, matyp = {1}, mgetyp = {1}, matdep = {0, 0, 0, 0};
  Vec ecc = Vec(9 * 4, 0.0), tcoord, tmapa, tcrgeo = {0.01}, thapa = Vec(kMxHaPr, 0.0);
  Vec tmpdep = Vec(4, 0.0), disp, tnrot, temps, tempi, relpa, trot;
  std::vector<Vec> hist;
  int ishelm = 30, ishmat = 6, ithinsw = 0, isoftsw = 0, ishootsw = 0;
  double usrfrac = -1.0, chktemp = 0.0;

  ShellPatch(std::vector<std::array<double, 3>> points, std::vector<IVec> els, double e_mod,
             double nu, double fy, double thickness)
      : xyz(std::move(points)), elements(std::move(els)) {
    tmapa = {e_mod, nu, fy, 0.0, 1.2e-5, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    tcrgeo[0] = thickness;
    int at = 1;
    for (const IVec& e : elements) {
      mpmnpc.push_back(at);
      for (int n : e) {
        mnpc.push_back(n);
        melecc.push_back(0);
        ++at;
      }
      melmat.push_back(1);
      melgeo.push_back(1);
      hist.emplace_back(e.size() == 4 ? kQuadSh1HistoryLength : kTriSh1HistoryLength, 0.0);
    }
    mpmnpc.push_back(at);
    for (const auto& p : xyz) tcoord.insert(tcoord.end(), p.begin(), p.end());
    disp.assign(6 * xyz.size(), 0.0);
    tnrot.clear();
    for (std::size_t k = 0; k < xyz.size(); ++k) tnrot.insert(tnrot.end(), {1, 0, 0, 0, 1, 0, 0, 0, 1});
    const std::size_t nel = elements.size();
    temps.assign(kMxTpEl * nel, 0.0);
    tempi.assign(kMxTpEl * nel, 0.0);
    relpa.assign(10 * nel, 0.0);
    trot.assign(9 * nel, 0.0);
  }

  int nodes(int e) const { return static_cast<int>(elements[static_cast<std::size_t>(e - 1)].size()); }
  double* h(int e) { return hist[static_cast<std::size_t>(e - 1)].data(); }
  double& word(int e, int k) { return hist[static_cast<std::size_t>(e - 1)][static_cast<std::size_t>(k - 1)]; }

  int initiate(int e, int nhist = -1) {
    int ierr = 0;
    const int len = nhist >= 0 ? nhist : static_cast<int>(hist[static_cast<std::size_t>(e - 1)].size());
    const std::size_t i = static_cast<std::size_t>(e - 1);
    if (nodes(e) == 4)
      QuadSh10(e, mnpc.data(), mpmnpc.data(), melmat.data(), melgeo.data(), melecc.data(),
               ecc.data(), tcoord.data(), kMxMaPr, tmapa.data(), 1, tcrgeo.data(), disp.data(),
               temps.data() + kMxTpEl * i, 0, usrfrac, thapa.data(), kMxHaPr, ithinsw, isoftsw,
               matyp.data(), mgetyp.data(), ishelm, ishmat, chktemp, ishootsw, h(e), len,
               kWorkerLpu, ierr);
    else
      TriSh10(e, mnpc.data(), mpmnpc.data(), melmat.data(), melgeo.data(), melecc.data(),
              ecc.data(), tcoord.data(), kMxMaPr, tmapa.data(), 1, tcrgeo.data(), matyp.data(),
              mgetyp.data(), ishelm, ishmat, disp.data(), temps.data() + kMxTpEl * i, 0, usrfrac,
              thapa.data(), kMxHaPr, ithinsw, isoftsw, chktemp, ishootsw, h(e), len, kWorkerLpu,
              ierr);
    return ierr;
  }

  // Stiffness (by columns), force and correction of element e.
  int stiffness(int e, int iter, Vec& ek, Vec& fe, Vec& fcorr) {
    const int nd = 6 * nodes(e);
    ek.assign(static_cast<std::size_t>(nd * nd), -7.0);
    fe.assign(static_cast<std::size_t>(nd), -7.0);
    fcorr.assign(static_cast<std::size_t>(nd), -7.0);
    const std::size_t i = static_cast<std::size_t>(e - 1);
    int ierr = 0;
    if (nd == 24)
      QuadSh11(e, ek.data(), fcorr.data(), mnpc.data(), mpmnpc.data(), disp.data(), fe.data(),
               tnrot.data(), h(e), tempi.data() + kMxTpEl * i, iter, temps.data() + kMxTpEl * i,
               1, matdep.data(), tmpdep.data(), kWorkerLpu, ierr);
    else
      TriSh11(e, ek.data(), fcorr.data(), mnpc.data(), mpmnpc.data(), disp.data(), fe.data(),
              tnrot.data(), h(e), tempi.data() + kMxTpEl * i, iter, temps.data() + kMxTpEl * i,
              1, matdep.data(), tmpdep.data(), trot.data() + 9 * i, kWorkerLpu, ierr);
    return ierr;
  }

  int update(int e, Vec& fe) {
    const int nd = 6 * nodes(e);
    fe.assign(static_cast<std::size_t>(nd), -7.0);
    const std::size_t i = static_cast<std::size_t>(e - 1);
    int ierr = 0;
    if (nd == 24)
      QuadSh12(e, mnpc.data(), mpmnpc.data(), disp.data(), fe.data(), tnrot.data(), h(e),
               temps.data() + kMxTpEl * i, 1, matdep.data(), tmpdep.data(), kWorkerLpu, ierr);
    else
      TriSh12(e, mnpc.data(), mpmnpc.data(), disp.data(), fe.data(), tnrot.data(), h(e),
              temps.data() + kMxTpEl * i, 1, matdep.data(), tmpdep.data(), trot.data() + 9 * i,
              kWorkerLpu, ierr);
    return ierr;
  }

  int final_update(int e, Vec& list) {
    list.assign(62, -7.0);
    int ierr = 0;
    double* rp = relpa.data() + 10 * (e - 1);
    if (nodes(e) == 4)
      QuadSh13(h(e), list.data(), rp, 0.0, kWorkerLpu, ierr);
    else
      TriSh13(h(e), list.data(), rp, 0.0, kWorkerLpu, ierr);
    return ierr;
  }
};

ShellPatch unit_quad() {
  return ShellPatch({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {{1, 2, 3, 4}}, 2.0e5, 0.3,
                    300.0, 0.01);
}

ShellPatch unit_triangle() {
  return ShellPatch({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{1, 2, 3}}, 2.0e5, 0.3, 300.0, 0.01);
}

class ShellWorkers : public TerminalTest {};

// ------------------------------------------------------------- initiation

TEST_F(ShellWorkers, QuadInitiationNeedsItsRecordLengthAndMaterialType) {
  struct Case {
    int nhist, type;
    bool ok;
  };
  const Case cases[] = {{879, 1, false}, {881, 1, false}, {880, 3, false}, {880, 1, true},
                        {880, 10, true}};
  for (const Case& c : cases) {
    ShellPatch p = unit_quad();
    p.matyp[0] = c.type;
    p.hist[0].assign(static_cast<std::size_t>(std::max(c.nhist, 880)), -3.0);
    const int ierr = p.initiate(1, c.nhist);
    if (!c.ok) {
      EXPECT_EQ(ierr, -1) << c.nhist << " " << c.type;
      EXPECT_EQ(printed(), "*** ERROR IN QuadSh10 ***\n");
      EXPECT_EQ(p.hist[0], Vec(p.hist[0].size(), -3.0)) << "nothing written";
      continue;
    }
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(printed(), "");
    EXPECT_EQ(Vec(p.h(1), p.h(1) + 13),
              (Vec{-880, 11, 91, 186, 762, 786, 881, 881, 881, 881, 5, 1, 5}));
    EXPECT_EQ(p.word(1, 14), 0.01);
    // Kernel code 40 (the four-node code) whatever iShElm holds; section
    // code 1 for material type 10, else iShMAt.
    EXPECT_EQ(p.word(1, 15), 40.0);
    EXPECT_EQ(p.word(1, 16), c.type == 10 ? 1.0 : 6.0);
    EXPECT_EQ(p.word(1, 90), -3.0) << "word 90 is not written";
  }
  // A kernel element code of another kind is replaced too.
  ShellPatch p = unit_quad();
  p.ishelm = 31;
  p.ishmat = 1;
  ASSERT_EQ(p.initiate(1), 0);
  EXPECT_EQ(p.word(1, 15), 40.0);
  EXPECT_EQ(p.word(1, 16), 1.0);
}

TEST_F(ShellWorkers, TriangleInitiationCodes) {
  struct Case {
    int ishelm, ishmat, type;
    double kernel, section;
  };
  const Case cases[] = {{31, 6, 1, 30, 6}, {31, 1, 1, 31, 1}, {30, 6, 10, 30, 1},
                        {31, 7, 1, 31, 1}};
  for (const Case& c : cases) {
    ShellPatch p = unit_triangle();
    p.ishelm = c.ishelm;
    p.ishmat = c.ishmat;
    p.matyp[0] = c.type;
    ASSERT_EQ(p.initiate(1), 0);
    EXPECT_EQ(p.word(1, 15), c.kernel) << c.ishelm << " " << c.ishmat;
    EXPECT_EQ(p.word(1, 16), c.section) << c.ishelm << " " << c.ishmat;
    EXPECT_EQ(Vec(p.h(1), p.h(1) + 13),
              (Vec{-574, 11, 81, 157, 481, 499, 575, 575, 575, 575, 4, 1, 5}));
  }
  ShellPatch p = unit_triangle();
  EXPECT_EQ(p.initiate(1, 573), -1);
  EXPECT_EQ(printed(), "*** ERROR IN TriSh10 ***\n");
}

TEST_F(ShellWorkers, MaterialCurvePoints) {
  // Sh_CrvFrac: the curve rebuilt around the user fracture value.
  {
    double e = 2.0e5, fy = 300.0, a = 0.1, b = 0.15, ee = 0.3, ca = 340.0;
    double uf = 0.03;  // above the yield strain 0.0015
    const double slope = (ca - fy) / (a - fy / e);
    Sh_CrvFrac(e, fy, a, b, ee, uf, ca);
    EXPECT_DOUBLE_EQ(b, 0.03);
    EXPECT_DOUBLE_EQ(a, 0.02);
    EXPECT_DOUBLE_EQ(ee, 0.06);
    EXPECT_DOUBLE_EQ(ca, fy + slope * (0.02 - 0.0015));
  }
  {
    double e = 2.0e5, fy = 300.0, a = 0.1, b = 0.15, ee = 0.3, ca = 340.0, uf = 0.001;
    Sh_CrvFrac(e, fy, a, b, ee, uf, ca);
    EXPECT_DOUBLE_EQ(b, 2 * 0.0015);
    EXPECT_DOUBLE_EQ(ee, 4 * 0.0015);
  }
  {
    double e = 2.0e5, fy = 300.0, a = 0.1, b = 0.15, ee = 0.3, ca = 340.0, uf = -1.0;
    Sh_CrvFrac(e, fy, a, b, ee, uf, ca);
    EXPECT_EQ((Vec{a, b, ee, ca}), (Vec{0.1, 0.15, 0.3, 340.0}));
  }
  // Sh_CrvTemp: strains stretched from 400 degrees on.
  for (auto [temp, f] : {std::pair{800.0, 1.5}, {399.9, 1.0}, {400.0, 1.0}, {1200.0, 2.0}}) {
    double a = 0.1, b = 0.15, ee = 0.3;
    Sh_CrvTemp(temp, a, b, ee);
    EXPECT_DOUBLE_EQ(a, 0.1 * f) << temp;
    EXPECT_DOUBLE_EQ(b, 0.15 * f) << temp;
    EXPECT_DOUBLE_EQ(ee, 0.3 * f) << temp;
  }
  // Sh_CrvSlope: points put in order, then the three slopes.
  double e = 1000.0, fy = 10.0, a = 0.005, b = 0.05, ca = 12.0, cb = 11.0, ee = 0.1;
  double s1 = 0, s2 = 0, s3 = 0;
  Sh_CrvSlope(e, fy, a, b, ca, cb, ee, s1, s2, s3);
  EXPECT_DOUBLE_EQ(a, 0.11);
  EXPECT_DOUBLE_EQ(b, 0.165);
  EXPECT_DOUBLE_EQ(ee, 0.33);
  EXPECT_DOUBLE_EQ(s1, 2.0 / 0.1);
  EXPECT_DOUBLE_EQ(s2, -1.0 / 0.055);
  EXPECT_DOUBLE_EQ(s3, -11.0 / 0.165);
}

TEST_F(ShellWorkers, InitiationStoresTheCurveDividedBy112) {
  const double e = 2.0e5, fy = 300.0, ey = fy / e;
  struct Case {
    const char* what;
    double chktemp, formulation;
    double a, b, ee, ca, cb;
  };
  // The defaults are single-precision constants.
  const double a = sp(0.1), b = sp(0.15), ee = sp(0.3);
  const double ca_default = fy + sp(0.002) * e * (a - ey);
  const Case cases[] = {
      {"default curve", 0.0, 0.0, a, b, ee, ca_default, fy},
      {"check temperature 800", 800.0, 0.0, 1.5 * a, 1.5 * b, 1.5 * ee, ca_default, fy},
      {"check temperature 399.9", 399.9, 0.0, a, b, ee, ca_default, fy},
      {"explicit curve", 0.0, -3.0, 0.05, 0.12, 0.2, 350.0, 360.0},
  };
  for (const Case& c : cases) {
    ShellPatch p = unit_quad();
    p.chktemp = c.chktemp;
    p.tmapa[5] = c.formulation;
    p.tmapa[6] = 350.0, p.tmapa[7] = 0.05, p.tmapa[8] = 360.0, p.tmapa[9] = 0.12,
    p.tmapa[10] = 0.2;
    ASSERT_EQ(p.initiate(1), 0);
    const double s1 = (c.ca - fy) / (c.a - ey), s2 = (c.cb - c.ca) / (c.b - c.a);
    const double s3 = -c.cb / (c.ee - c.b);
    EXPECT_EQ(p.word(1, 45), e) << c.what;
    EXPECT_EQ(p.word(1, 46), 0.3);
    EXPECT_DOUBLE_EQ(p.word(1, 47), fy / 1.12) << c.what;
    EXPECT_DOUBLE_EQ(p.word(1, 48), s1 / 1.12) << c.what;
    EXPECT_EQ(p.word(1, 49), 1.2e-5);
    EXPECT_DOUBLE_EQ(p.word(1, 50), c.ca / 1.12) << c.what;
    EXPECT_DOUBLE_EQ(p.word(1, 51), c.a) << c.what;
    EXPECT_DOUBLE_EQ(p.word(1, 52), c.cb / 1.12) << c.what;
    EXPECT_EQ(p.word(1, 53), 1.0);
    EXPECT_DOUBLE_EQ(p.word(1, 79), s2 / 1.12) << c.what;
    EXPECT_DOUBLE_EQ(p.word(1, 85), s3 / 1.12) << c.what;
    EXPECT_DOUBLE_EQ(p.word(1, 86), c.b) << c.what;
    EXPECT_DOUBLE_EQ(p.word(1, 87), c.ee) << c.what;
  }
}

TEST_F(ShellWorkers, InitiationKeepsSwitchesFactorsAndRateParameters) {
  ShellPatch p = unit_quad();
  p.ithinsw = 1, p.isoftsw = 1, p.ishootsw = 1, p.usrfrac = 0.2;
  p.thapa[28] = 101.4, p.thapa[29] = 40.0, p.thapa[30] = 5.0;
  p.temps[0] = 20.0;
  p.disp[6 * 2 + 1] = 0.5;  // node 3, y
  ASSERT_EQ(p.initiate(1), 0);
  EXPECT_EQ(p.word(1, 63), 0.5);
  EXPECT_EQ(Vec(p.h(1) + 67, p.h(1) + 89),
            (Vec{0, 0, 20.0, 0, 0, 0, 1.0, 101, 40.0, 5.0, 1.0, p.word(1, 79), 1, 1.0, 0.01, 1,
                 0.2, p.word(1, 85), p.word(1, 86), p.word(1, 87), 1.0, 1}));
}

TEST_F(ShellWorkers, OnlyCornersWithAnEccentricityAreFlagged) {
  ShellPatch p = unit_quad();
  p.melecc = {0, 2, 0, 0};
  p.ecc[9] = 0.0, p.ecc[10] = 0.0, p.ecc[11] = 0.05;  // entry 2: z offset
  ASSERT_EQ(p.initiate(1), 0);
  EXPECT_EQ(Vec(p.h(1) + 28, p.h(1) + 44),
            (Vec{0, 1, 0, 0, 0, 0, 0, 0, 0, 0.05, 0, 0, 0, 0, 0, 0}));
  // The kernel receives the flags as stored: the worker's tangent is the
  // kernel's with corner 2 alone offset.
  p.disp[6 * 2 + 2] = 0.01;
  Vec ek, fe, fc;
  ASSERT_EQ(p.stiffness(1, 0, ek, fe, fc), 0);
  const int flags[4] = {0, 1, 0, 0}, none[4] = {};
  const double t = 0.01, ref[3] = {};
  const double u[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0.01, 0, 0, 0};
  const double offsets[12] = {0, 0, 0, 0, 0, 0.05, 0, 0, 0, 0, 0, 0};
  Vec rot;
  for (int k = 0; k < 4; ++k) rot.insert(rot.end(), {1, 0, 0, 0, 1, 0, 0, 0, 1});
  Vec props(p.h(1) + 44, p.h(1) + 55), state(95, 0.0), k(576), f(24);
  const double* sys[4] = {};
  double frame[9], temps[4] = {};
  corElement(0, 40, 6, flags, none, props.data(), &t, ref, p.tcoord.data(), offsets, u,
             rot.data(), sys, frame, state.data() + 70, state.data(), state.data() + 30,
             f.data(), k.data(), 1, 1.0, 1.0, 1.0, temps);
  EXPECT_EQ(fe, f);
  EXPECT_EQ(ek, symmetric_part(k, 24));
}

// -------------------------------------------------- stiffness and updates

TEST_F(ShellWorkers, StiffnessRecallReleaseDecayAndCorrection) {
  ShellPatch p = unit_quad();
  ASSERT_EQ(p.initiate(1), 0);
  // Node 3 lifted: a first stiffness at iteration 0 makes the element
  // stiffened and sets the correction to minus the new force.
  p.disp[6 * 2 + 2] = 0.02;
  Vec ek, fe, fc;
  ASSERT_EQ(p.stiffness(1, 0, ek, fe, fc), 0);
  EXPECT_EQ(p.word(1, 1), 880.0);
  for (int i = 0; i < 24; ++i) EXPECT_EQ(fc[static_cast<std::size_t>(i)], -fe[static_cast<std::size_t>(i)]) << i;
  EXPECT_EQ(Vec(p.h(1) + 761, p.h(1) + 785), fe);
  const Vec stored_k(p.h(1) + 185, p.h(1) + 761);
  EXPECT_EQ(symmetric_part(stored_k, 24), ek);
  // The stored tangent keeps the kernel's geometric terms, which are
  // unsymmetric once the element is deformed; the matrix handed on is
  // symmetric.
  EXPECT_NE(stored_k, symmetric_part(stored_k, 24));
  EXPECT_EQ(ek, symmetric_part(ek, 24));

  // An update stores its tangent and force; a request at iteration 3 with
  // no temperature change returns exactly those and no correction.
  p.disp[6 * 2 + 2] = 0.03;
  Vec fu;
  ASSERT_EQ(p.update(1, fu), 0);
  const Vec k_upd(p.h(1) + 185, p.h(1) + 761);
  ASSERT_EQ(p.stiffness(1, 3, ek, fe, fc), 0);
  EXPECT_EQ(ek, symmetric_part(k_upd, 24));
  EXPECT_EQ(fe, fu);
  EXPECT_EQ(fc, Vec(24, 0.0));

  // Released: the stored tangent and force decay at each step start.
  ASSERT_EQ([&] { int e = 0; QuadSh14(p.h(1), kWorkerLpu, e); return e; }(), 0);
  EXPECT_EQ(p.word(1, 68), 1.0);
  ASSERT_EQ(p.stiffness(1, 0, ek, fe, fc), 0);
  EXPECT_EQ(p.word(1, 68), 2.0);
  EXPECT_EQ(p.word(1, 69), 0.95);
  for (std::size_t i = 0; i < 24; ++i) EXPECT_EQ(fe[i], fu[i] * 0.95);
  const Vec sym_upd = symmetric_part(k_upd, 24);
  double kmax = 0.0;
  for (double v : sym_upd) kmax = std::fmax(kmax, std::fabs(v));
  for (std::size_t i = 0; i < 576; ++i) ASSERT_NEAR(ek[i], sym_upd[i] * 0.95, 1e-15 * kmax);
  const Vec scaled = ek;
  ASSERT_EQ(p.stiffness(1, 1, ek, fe, fc), 0);
  EXPECT_EQ(ek, scaled) << "unscaled within the step";
  EXPECT_EQ(p.word(1, 68), 2.0);
  for (double n : {20.0, 35.0}) {
    p.word(1, 68) = n;
    ASSERT_EQ(p.stiffness(1, 0, ek, fe, fc), 0);
    EXPECT_EQ(p.word(1, 69), 0.01) << n;
  }
  // The update of a released element returns the stored force.
  Vec fr;
  ASSERT_EQ(p.update(1, fr), 0);
  EXPECT_EQ(fr, Vec(p.h(1) + 761, p.h(1) + 785));

  // A temperature change recomputes at iteration 0 with a correction of
  // stored minus new force over all entries.
  ShellPatch q = unit_quad();
  ASSERT_EQ(q.initiate(1), 0);
  q.disp[6 * 2 + 2] = 0.02;
  ASSERT_EQ(q.stiffness(1, 0, ek, fe, fc), 0);
  const Vec stored(q.h(1) + 761, q.h(1) + 785);
  q.disp[6 * 2 + 2] = 0.01;
  q.disp[6 * 1 + 0] = 0.001;
  q.tempi[0] = 0.002;
  ASSERT_EQ(q.stiffness(1, 0, ek, fe, fc), 0);
  for (std::size_t i = 0; i < 24; ++i) EXPECT_EQ(fc[i], stored[i] - fe[i]) << i;
}

TEST_F(ShellWorkers, NeverStiffenedElementsAreRefused) {
  ShellPatch p = unit_quad();
  ASSERT_EQ(p.initiate(1), 0);
  Vec fe, list;
  EXPECT_EQ(p.update(1, fe), -1);
  EXPECT_EQ(p.final_update(1, list), -1);
  int ierr = 0;
  QuadSh14(p.h(1), kWorkerLpu, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(),
            "*** ERROR IN QuadSh12 ***\n*** ERROR IN QuadSh13 ***\n*** ERROR IN QuadSh14 ***\n");
  EXPECT_EQ(fe, Vec(24, -7.0));
  EXPECT_EQ(list, Vec(62, -7.0));

  ShellPatch t = unit_triangle();
  ASSERT_EQ(t.initiate(1), 0);
  EXPECT_EQ(t.update(1, fe), -1);
  EXPECT_EQ(t.final_update(1, list), -1);
  EXPECT_EQ(printed(), "*** ERROR IN TriSh12 ***\n*** ERROR IN TriSh13 ***\n");

  // A record never initiated (all zeros) is refused by every phase.
  ShellPatch z = unit_quad();
  Vec ek, fc;
  EXPECT_EQ(z.stiffness(1, 0, ek, fe, fc), -1);
  EXPECT_EQ(printed(), "*** ERROR IN QuadSh11 ***\n");
}

TEST_F(ShellWorkers, TriangleCorrectionAndFrame) {
  ShellPatch p = unit_triangle();
  ASSERT_EQ(p.initiate(1), 0);
  // A general small motion: every entry of the force is non-zero.
  const double u[18] = {0.001, -0.002, 0.003, 0.01, -0.02, 0.005, -0.001, 0.002, 0.004,
                        0.02, 0.01, -0.01, 0.002, 0.001, -0.003, -0.01, 0.03, 0.02};
  std::copy(u, u + 18, p.disp.begin());
  Vec ek, fe, fc;
  ASSERT_EQ(p.stiffness(1, 0, ek, fe, fc), 0);
  for (std::size_t i = 0; i < 18; ++i) {
    EXPECT_NE(fe[i], 0.0) << i;
    EXPECT_EQ(fc[i], -fe[i]) << i;
  }
  // The element frame of the kernel lands in TROT, rows e1, e2, e3: after
  // the small motion e3 is still close to z.
  EXPECT_NEAR(p.trot[8], 1.0, 1e-3);
  // Back in the initial position, the update gives the initial frame.
  std::fill(p.disp.begin(), p.disp.end(), 0.0);
  std::fill(p.trot.begin(), p.trot.end(), 0.0);
  ASSERT_EQ(p.update(1, fe), 0);
  const Vec frame1 = p.trot;
  EXPECT_NEAR(frame1[8], 1.0, 1e-3);
  for (int r = 0; r < 3; ++r) {
    double n = 0.0;
    for (int c = 0; c < 3; ++c) n += frame1[3 * r + c] * frame1[3 * r + c];
    EXPECT_NEAR(n, 1.0, 1e-12);
  }
  // A rigid turn of 90 degrees about z: the update's frame turns with it.
  for (int k = 0; k < 3; ++k) {
    const double x = p.xyz[static_cast<std::size_t>(k)][0], y = p.xyz[static_cast<std::size_t>(k)][1];
    p.disp[6 * k] = -y - x;
    p.disp[6 * k + 1] = x - y;
    p.disp[6 * k + 2] = 0.0;
    const double r[9] = {0, -1, 0, 1, 0, 0, 0, 0, 1};
    std::copy(r, r + 9, p.tnrot.begin() + 9 * k);
  }
  std::fill(p.trot.begin(), p.trot.end(), 0.0);
  ASSERT_EQ(p.update(1, fe), 0);
  // e1 turned: (e1x, e1y) -> (-e1y, e1x).
  EXPECT_NEAR(p.trot[0], -frame1[1], 1e-9);
  EXPECT_NEAR(p.trot[1], frame1[0], 1e-9);
  EXPECT_NEAR(p.trot[8], 1.0, 1e-9);
}

// ------------------------------------------------------ element mechanics

// Rigid in-plane turn of 90 degrees about z of every node, with the node
// matrices turned too: no strain, no internal force.
TEST_F(ShellWorkers, RigidRotationGivesNoInternalForce) {
  std::vector<ShellPatch> patches;
  patches.push_back(unit_quad());
  patches.push_back(ShellPatch({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {{1, 2, 3}, {1, 3, 4}},
                               2.0e5, 0.3, 300.0, 0.01));
  for (ShellPatch& p : patches) {
    const int nel = static_cast<int>(p.elements.size());
    Vec ek, fe, fc;
    for (int e = 1; e <= nel; ++e) {
      ASSERT_EQ(p.initiate(e), 0);
      ASSERT_EQ(p.stiffness(e, 0, ek, fe, fc), 0);
    }
    // Scale of a real force: a stretch of 1e-3 along x.
    double scale = 0.0;
    ShellPatch stretched = p;
    for (std::size_t k = 0; k < p.xyz.size(); ++k) stretched.disp[6 * k] = 1e-3 * p.xyz[k][0];
    for (int e = 1; e <= nel; ++e) {
      ASSERT_EQ(stretched.update(e, fe), 0);
      for (double v : fe) scale = std::max(scale, std::fabs(v));
    }
    ASSERT_GT(scale, 1.0);
    for (std::size_t k = 0; k < p.xyz.size(); ++k) {
      const double x = p.xyz[k][0], y = p.xyz[k][1];
      p.disp[6 * k] = -y - x;
      p.disp[6 * k + 1] = x - y;
      const double r[9] = {0, -1, 0, 1, 0, 0, 0, 0, 1};
      std::copy(r, r + 9, p.tnrot.begin() + static_cast<std::ptrdiff_t>(9 * k));
    }
    for (int e = 1; e <= nel; ++e) {
      ASSERT_EQ(p.update(e, fe), 0);
      for (double v : fe) EXPECT_LT(std::fabs(v), 1e-9 * scale) << nel;
    }
  }
}

// Dense solve of A x = b (n x n by columns) by Gaussian elimination with
// partial pivoting.
Vec shell_solve(Vec a, Vec b, int n) {
  auto at = [&](int i, int j) -> double& { return a[static_cast<std::size_t>(i + j * n)]; };
  for (int c = 0; c < n; ++c) {
    int piv = c;
    for (int r = c + 1; r < n; ++r)
      if (std::fabs(at(r, c)) > std::fabs(at(piv, c))) piv = r;
    for (int j = 0; j < n; ++j) std::swap(at(c, j), at(piv, j));
    std::swap(b[static_cast<std::size_t>(c)], b[static_cast<std::size_t>(piv)]);
    for (int r = c + 1; r < n; ++r) {
      const double f = at(r, c) / at(c, c);
      if (f == 0.0) continue;
      for (int j = c; j < n; ++j) at(r, j) -= f * at(c, j);
      b[static_cast<std::size_t>(r)] -= f * b[static_cast<std::size_t>(c)];
    }
  }
  Vec x(static_cast<std::size_t>(n));
  for (int r = n - 1; r >= 0; --r) {
    double s = b[static_cast<std::size_t>(r)];
    for (int j = r + 1; j < n; ++j) s -= at(r, j) * x[static_cast<std::size_t>(j)];
    x[static_cast<std::size_t>(r)] = s / at(r, r);
  }
  return x;
}

// A strip of plates clamped at x = 0 with a transverse load P shared by the
// two tip nodes: with nu = 0 it bends as a beam, tip deflection P L^3 / 3EI.
TEST_F(ShellWorkers, CantileverStripOfQuadsFollowsBeamTheory) {
  const int n = 10;
  const double length = 1.0, width = 0.1, t = 0.01, e_mod = 2.0e5, p_load = 1.0e-3;
  std::vector<std::array<double, 3>> pts;
  for (int i = 0; i <= n; ++i) {
    pts.push_back({length * i / n, 0.0, 0.0});
    pts.push_back({length * i / n, width, 0.0});
  }
  std::vector<IVec> els;
  for (int i = 0; i < n; ++i) els.push_back({2 * i + 1, 2 * i + 3, 2 * i + 4, 2 * i + 2});
  ShellPatch p(pts, els, e_mod, 0.0, 1.0e9, t);
  const int ndof = 6 * static_cast<int>(pts.size());
  Vec k(static_cast<std::size_t>(ndof * ndof), 0.0);
  Vec ek, fe, fc;
  for (int e = 1; e <= n; ++e) {
    ASSERT_EQ(p.initiate(e), 0);
    ASSERT_EQ(p.stiffness(e, 0, ek, fe, fc), 0);
    const IVec& nodes = els[static_cast<std::size_t>(e - 1)];
    for (int a = 0; a < 24; ++a)
      for (int b = 0; b < 24; ++b) {
        const int ga = 6 * (nodes[static_cast<std::size_t>(a / 6)] - 1) + a % 6;
        const int gb = 6 * (nodes[static_cast<std::size_t>(b / 6)] - 1) + b % 6;
        k[static_cast<std::size_t>(ga + gb * ndof)] += ek[static_cast<std::size_t>(a + 24 * b)];
      }
  }
  // Clamp nodes 1 and 2; the drilling freedoms of the others are held by
  // the element's own drilling stiffness.
  Vec f(static_cast<std::size_t>(ndof), 0.0);
  f[static_cast<std::size_t>(6 * (2 * n) + 2)] = p_load / 2;
  f[static_cast<std::size_t>(6 * (2 * n + 1) + 2)] = p_load / 2;
  for (int d = 0; d < 12; ++d) {
    for (int j = 0; j < ndof; ++j) {
      k[static_cast<std::size_t>(d + j * ndof)] = 0.0;
      k[static_cast<std::size_t>(j + d * ndof)] = 0.0;
    }
    k[static_cast<std::size_t>(d + d * ndof)] = 1.0;
  }
  const Vec u = shell_solve(k, f, ndof);
  const double inertia = width * t * t * t / 12.0;
  const double want = p_load * length * length * length / (3.0 * e_mod * inertia);
  for (int node : {2 * n + 1, 2 * n + 2}) {
    const double w = u[static_cast<std::size_t>(6 * (node - 1) + 2)];
    EXPECT_NEAR(w / want, 1.0, 0.02) << node << " " << w << " " << want;
  }
}

}  // namespace
}  // namespace zanto
