// A one-element cantilever of the beam models 1, 3 and 4 through the beam
// handler BEAM ("**Initiate**", "**Calculate stiffness**", "**Update**"),
// its matrix added into the equation system (MADDEM) and solved (MSOLVE) by
// the skyline and the sparse solver, against beam theory.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "data/work_array_store.h"
#include "elements/element_handlers.h"
#include "elements/element_instructions.h"
#include "linalg/solver_interface.h"
#include "linalg/system_setup.h"
#include "support/rotation_matrix.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using i32 = std::int32_t;
constexpr int kHandlerLpu = 6;
constexpr double kHandlerE = 2.0e5, kHandlerL = 4.0, kHandlerD = 0.5, kHandlerT = 0.02;
constexpr int kHandlerMxGePr = 5, kHandlerMxMaPr = 20, kHandlerMxHaPr = 31, kHandlerMxElRe = 13;

// One beam of model `model` from node 1 at the origin to node 2 at (L, 0, 0):
// a pipe (8 points on the mean circle, 3 stations) of elastic fibres.
class FibreHandlerModel {
 public:
  static constexpr i32 kWords = 60000;

  explicit FibreHandlerModel(int model) : mem_(kWords / 2, 0.0) {
    const int lhist = model == 1 ? 1148 : 287;
    const struct {
      std::string_view name, type;
      i32 length;
    } arrays[] = {
        {"MSTRU", "IN", 610},     {"MATYP", "IN", 1},       {"MGETYP", "IN", 1},
        {"MELECC", "IN", 2},      {"MELGEO", "IN", 1},      {"MELINT", "IN", 3},
        {"MELMAT", "IN", 1},      {"MELMOD", "IN", 1},      {"MELTYP", "IN", 1},
        {"MNPC", "IN", 2},        {"MNT", "IN", 2},         {"MPELHI", "IN", 2},
        {"MPESEL", "IN", 2},      {"MPEVEC", "IN", 2},      {"MPMNPC", "IN", 2},
        {"DQL", "RE", 12},        {"DUL", "RE", 12},        {"DUPL", "RE", 12},
        {"ECC", "RE", 9},         {"ELHIST", "RE", lhist},  {"ESKEL", "RE", 144},
        {"TCOORD", "RE", 6},      {"TCRGEO", "DP", kHandlerMxGePr},
        {"TGEPA", "RE", kHandlerMxGePr},                    {"TDFLE", "RE", 12},
        {"TFLE", "RE", 12},       {"TMAPA", "RE", kHandlerMxMaPr},
        {"THAPA", "RE", kHandlerMxHaPr},                    {"TNROT", "RE", 18},
        {"TROT", "RE", 9},        {"U", "RE", 12},          {"U_REAL", "RE", 12},
        {"UL", "RE", 12},         {"UPL", "RE", 12},        {"RELPA", "RE", kHandlerMxElRe},
        {"MATDEP", "IN", 4},      {"TMPDEP", "RE", 4},      {"TEMPT", "RE", 3},
        {"TEMPI", "RE", 3},       {"MELEX", "IN", 1},       {"ELSTRA", "RE", 9},
        {"MPSTRA", "IN", 2},      {"MELHIN", "IN", 3},      {"KMBLC", "RE", 1},
        {"MFRACT", "IN", 1},      {"TIMHST", "RE", 1},      {"MEXHST", "IN", 1},
        {"MELACT", "IN", 1},      {"MELPAS", "IN", 1},      {"TFLELOC", "RE", 12},
    };
    i32 err = 0;
    DMSOPN_32(iw(), kWords, 90, 0, 0, err);
    ARINIT(iw(), std::span<const std::string_view>{}, 8, 80, 1, 0, err);
    for (const auto& a : arrays) {
      i32 pos = 0;
      ARBOOK(iw(), a.name, pos, a.length, "SKIP", a.type, 0, err);
      EXPECT_EQ(err, 0) << a.name;
    }
    STROPN(ia("MSTRU"), 610, 1, 1, 0, err);
    const std::pair<std::string_view, int> params[] = {
        {"MXMAPR", kHandlerMxMaPr}, {"MXHAPR", kHandlerMxHaPr}, {"MXGEPR", kHandlerMxGePr},
        {"MXELRE", kHandlerMxElRe}, {"MXTHPR", 4}, {"MXDPPR", 1}, {"MXTPEL", 3},
        {"MXTHST", 1}, {"NTHIST", 1}, {"NEL", 1}, {"NKMM", 0}, {"iRisEcc", 0}};
    for (const auto& [name, value] : params) PTSTRU(ia("MSTRU"), name, value, 0, err);
    EXPECT_EQ(err, 0);
    ia("MELTYP")[0] = 15;
    ia("MELMOD")[0] = model;
    ia("MELEX")[0] = 101;
    ia("MELMAT")[0] = ia("MELGEO")[0] = ia("MATYP")[0] = ia("MGETYP")[0] = 1;
    ia("MELACT")[0] = 1;
    const i32 mpmnpc[2] = {1, 3}, mnpc[2] = {1, 2}, mpelhi[2] = {1, lhist + 1};
    const i32 mpesel[2] = {1, 145}, mpevec[2] = {1, 13}, mpstra[2] = {1, 10};
    std::copy_n(mpmnpc, 2, ia("MPMNPC"));
    std::copy_n(mnpc, 2, ia("MNPC"));
    std::copy_n(mpelhi, 2, ia("MPELHI"));
    std::copy_n(mpesel, 2, ia("MPESEL"));
    std::copy_n(mpevec, 2, ia("MPEVEC"));
    std::copy_n(mpstra, 2, ia("MPSTRA"));
    ra("TCOORD")[3] = kHandlerL;
    ra("TCRGEO")[1] = kHandlerD;
    ra("TCRGEO")[2] = kHandlerT;
    const double inner = kHandlerD - 2 * kHandlerT;
    area_ = 0.25 * M_PI * (kHandlerD * kHandlerD - inner * inner);
    ra("TGEPA")[0] = area_;
    ra("TGEPA")[1] = 2.0 * area_ * std::pow((kHandlerD + inner) / 4, 2);  // thin-walled J
    double* mat = ra("TMAPA");
    mat[0] = kHandlerE;
    mat[1] = 0.3;
    mat[2] = 1e30;  // never yields
    mat[5] = -1;
    const double id[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    std::copy_n(id, 9, ra("TROT"));
    std::copy_n(id, 9, ra("TNROT"));
    std::copy_n(id, 9, ra("TNROT") + 9);
  }

  i32* iw() { return reinterpret_cast<i32*>(mem_.data()); }
  double* rw() { return mem_.data(); }
  i32* ia(std::string_view name) {
    i32 st = 0;
    return iw() + (ARGTIP(iw(), name, 0, st) - 1);
  }
  double* ra(std::string_view name) {
    i32 st = 0;
    return rw() + (ARGTIP(iw(), name, 0, st) - 1);
  }
  double area() const { return area_; }

  // BEAM on element 1; ek and fe receive the handler's matrix and forces.
  int send(std::string_view literal, int iter = 1) {
    int istep = iter, ndof = iter, ierr = 0;
    BEAM(iw(), rw(), element_instruction(literal), literal == kInstrPointers ? 0 : 1, istep, ndof,
         ek.data(), fe.data(), fcorr.data(), upd.data(), kHandlerLpu, ierr);
    return ierr;
  }

  std::array<double, 144> ek{};
  std::array<double, 12> fe{}, fcorr{};
  std::array<double, 10> upd{};

 private:
  std::vector<double> mem_;
  double area_ = 0.0;
};

// The matrix of node 2 (node 1 clamped, and of node 2 only the dofs of
// `free`) added into the system of the solver and solved for the load
// vector p (6 values at node 2).
std::vector<double> fibre_handler_solve(int isolvr, const double* ek, std::vector<double> p,
                                        int& ierr, std::vector<int> free = {1, 2, 3, 4, 5, 6}) {
  const i32 nnp = 2, ndof = 12;
  std::vector<i32> madof = {1, 7, 13}, msc(ndof, 1), mpmceq = {1}, mmceq = {0}, meqn(ndof, 0);
  std::vector<i32> mpar(25, 0), mnpex = {11, 12}, mpmnpc = {1, 3}, mnpc = {1, 2};
  std::vector<double> ttcc = {0.0};
  for (int k = 0; k < 12; ++k) msc[k] = k >= 6 && std::count(free.begin(), free.end(), k - 5) ? 1 : 0;
  mpar[0] = nnp;
  mpar[1] = 1;
  mpar[2] = ndof;
  std::vector<i32> msol(400 * ndof + 4000, 0);
  i32 length = static_cast<i32>(msol.size());
  MPRASS(isolvr, msol.data(), length, mnpex.data(), madof.data(), mpmnpc.data(), mnpc.data(),
         msc.data(), mpmceq.data(), mmceq.data(), mpar.data(), meqn.data(), 0, ierr);
  if (ierr != 0) return {};
  const i32 neq = mpar[10];
  std::vector<double> tk(std::max<i32>(mpar[11], 1), 0.0), sv(neq, 0.0);
  MADDEM(isolvr, ek, ttcc.data(), mpar.data(), madof.data(), meqn.data(), mpmnpc.data(),
         mnpc.data(), mpmceq.data(), mmceq.data(), msol.data(), 1, 12, kHandlerLpu, 0, tk.data(),
         sv.data(), ierr);
  if (ierr != 0) return {};
  std::vector<double> rhs(neq, 0.0);
  for (int k = 0; k < 6; ++k) {
    if (meqn[6 + k] > 0) rhs[meqn[6 + k] - 1] = p[k];
  }
  std::vector<double> rwork(std::max(MSOLWS(isolvr, msol.data()), 0) + 1);
  const double eps = 1e-20;
  i32 ieqerr = 0, kount = 0;
  double ratio = 0.0, detlog = 0.0;
  MSOLVE(isolvr, 3, msol.data(), ieqerr, tk.data(), rhs.data(), rwork.data(), &eps, neq, neq, 1,
         kount, ratio, detlog, 0, ierr);
  std::vector<double> u(6);
  for (int k = 0; k < 6; ++k) u[k] = meqn[6 + k] > 0 ? rhs[meqn[6 + k] - 1] : 0.0;
  return u;
}

using FibreBeamHandler = TerminalTest;

TEST_F(FibreBeamHandler, PipeCantileverSolvesToBeamTheoryOnBothSolvers) {
  FibreHandlerModel m(1);
  ASSERT_EQ(m.send(kInstrPointers), 0) << printed();
  ASSERT_EQ(m.send(kInstrInitiate), 0) << printed();
  ASSERT_EQ(m.send(kInstrCalculateStiffness), 0) << printed();
  // EI and EA from the element's own points (y, z, area each).
  const double* hist = m.ra("ELHIST");
  const int ip = static_cast<int>(hist[3]);
  double iy = 0.0, area = 0.0;
  for (int p = 0; p < 8; ++p) {
    const double z = hist[ip + 3 * p], a = hist[ip + 3 * p + 1];
    iy += z * z * a;
    area += a;
  }
  const double ei = kHandlerE * iy, ea = kHandlerE * area;
  const double gj = kHandlerE / 2.6 * hist[15];
  const double l = kHandlerL, p = 10.0;
  struct Case {
    int dof;
    double want;
  };
  const Case cases[] = {{1, p * l / ea},
                        {2, p * l * l * l / (3 * ei)},
                        {3, p * l * l * l / (3 * ei)},
                        {4, p * l / gj}};
  for (int isolvr : {1, 2}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::to_string(isolvr) + " dof " + std::to_string(c.dof));
      std::vector<double> load(6, 0.0);
      load[c.dof - 1] = p;
      int ierr = 0;
      const std::vector<double> u = fibre_handler_solve(isolvr, m.ek.data(), load, ierr);
      ASSERT_EQ(ierr, 0);
      EXPECT_NEAR(u[c.dof - 1], c.want, 1e-8 * c.want);
    }
  }
}

TEST_F(FibreBeamHandler, UpdateAfterARigidRotationGivesNoForces) {
  FibreHandlerModel m(1);
  ASSERT_EQ(m.send(kInstrPointers), 0);
  ASSERT_EQ(m.send(kInstrInitiate), 0);
  ASSERT_EQ(m.send(kInstrCalculateStiffness), 0);
  const std::vector<double> rot = rotation_about({1.0, 2.0, -0.5}, 0.9);
  const std::vector<double> t = transpose3(rot);
  std::copy(t.begin(), t.end(), m.ra("TNROT"));
  std::copy(t.begin(), t.end(), m.ra("TNROT") + 9);
  for (int i = 0; i < 3; ++i) m.ra("U_REAL")[6 + i] = rot[i] * kHandlerL - (i == 0 ? kHandlerL : 0);
  m.fe.fill(7.0);
  ASSERT_EQ(m.send(kInstrUpdate), 0) << printed();
  for (double f : m.fe) EXPECT_NEAR(f, 0.0, 1e-6);
}

TEST_F(FibreBeamHandler, BarsCarryTheirTensionLoad) {
  for (int model : {3, 4}) {
    SCOPED_TRACE(model);
    FibreHandlerModel m(model);
    ASSERT_EQ(m.send(kInstrPointers), 0);
    ASSERT_EQ(m.send(kInstrInitiate), 0) << printed();
    ASSERT_EQ(m.send(kInstrCalculateStiffness), 0) << printed();
    // A bar has no bending stiffness: only the axial dof of node 2 is free.
    const double p = 50.0, want = p * kHandlerL / (kHandlerE * m.area());
    for (int isolvr : {1, 2}) {
      int ierr = 0;
      const std::vector<double> u =
          fibre_handler_solve(isolvr, m.ek.data(), {p, 0, 0, 0, 0, 0}, ierr, {1});
      ASSERT_EQ(ierr, 0) << isolvr;
      EXPECT_NEAR(u[0], want, 1e-8 * want) << isolvr;
    }
    // The update at that elongation gives the load back, as tension.
    m.ra("U_REAL")[6] = want;
    ASSERT_EQ(m.send(kInstrUpdate), 0) << printed();
    EXPECT_NEAR(m.fe[6], p, 1e-8 * p);
    EXPECT_NEAR(m.fe[0], -p, 1e-8 * p);
  }
}

// The element axes of the handler are those of TROT (here the initial
// ones: the run turns them with the chord, not with the nodes' twist). A
// beam whose two nodes are twisted by 0.7 about its axis, node 2 then
// turned by theta about global z, is bent about global z: the end moments
// 4 EI theta / L at node 2 and 2 EI theta / L at node 1 about z and the
// shears -+6 EI theta / L^2 along y that balance them, whatever the twist (the pipe's points
// give it the same EI about every axis), and no moment about y.
TEST_F(FibreBeamHandler, TwistedBeamBendsAboutTheAxesOfTheHandler) {
  FibreHandlerModel m(1);
  ASSERT_EQ(m.send(kInstrPointers), 0);
  ASSERT_EQ(m.send(kInstrInitiate), 0);
  ASSERT_EQ(m.send(kInstrCalculateStiffness), 0);
  const double* hist = m.ra("ELHIST");
  const int ip = static_cast<int>(hist[3]);
  double iz = 0.0;
  for (int p = 0; p < 8; ++p) iz += hist[ip + 3 * p] * hist[ip + 3 * p] * hist[ip + 3 * p + 1];
  const double ei = kHandlerE * iz, l = kHandlerL, theta = 1e-3;
  const std::vector<double> twist = rotation_about({1.0, 0.0, 0.0}, 0.7);
  const std::vector<double> bend = rotation_about({0.0, 0.0, 1.0}, theta);
  std::vector<double> turned(9, 0.0);  // bend x twist
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k) turned[i + 3 * j] += bend[i + 3 * k] * twist[k + 3 * j];
  const std::vector<double> t1 = transpose3(twist), t2 = transpose3(turned);
  std::copy(t1.begin(), t1.end(), m.ra("TNROT"));
  std::copy(t2.begin(), t2.end(), m.ra("TNROT") + 9);
  ASSERT_EQ(m.send(kInstrUpdate), 0) << printed();
  const double scale = 4 * ei * theta / l;
  EXPECT_NEAR(m.fe[11], 4 * ei * theta / l, 1e-3 * scale);
  EXPECT_NEAR(m.fe[5], 2 * ei * theta / l, 1e-3 * scale);
  EXPECT_NEAR(m.fe[1], 6 * ei * theta / (l * l), 1e-3 * scale / l);
  EXPECT_NEAR(m.fe[7], -6 * ei * theta / (l * l), 1e-3 * scale / l);
  for (int k : {2, 3, 4, 8, 9, 10}) EXPECT_NEAR(m.fe[k], 0.0, 1e-3 * scale) << k;
}

}  // namespace
}  // namespace zanto
