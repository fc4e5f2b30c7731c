// The steps of the linear-mode analysis: element histories made positive;
// the unit right-hand sides (force records before acceleration records,
// dof codes as digit lists, element and node axes) against hand-made load
// vectors; one solution for all right-hand sides on a beam frame checked by
// the residual of the independent stiffness; the hot-spot stresses taken
// from the result columns of each attribute; each step's error line.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "analysis/nonlinear/iteration_setup.h"
#include "linalg/element_assembly.h"
#include "linalg/solver_interface.h"
#include "platform/units.h"
#include "results/linear_mode/lin_steps.h"
#include "support/classic_beam_model.h"
#include "support/frame_system.h"
#include "support/named_work_array.h"
#include "support/print_file.h"

namespace zanto {
namespace {

using Ints = std::vector<std::int32_t>;
using Reals = std::vector<double>;

constexpr int kStepsPrint = 17;

// The print unit on a file of its own.
class PrintUnit {
 public:
  PrintUnit() {
    dir_ = std::filesystem::temp_directory_path() /
           ("zanto_lin_" + std::to_string(::getpid()) + "_" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir_);
    OpenSpec s;
    s.file = (dir_ / "print.out").string();
    EXPECT_EQ(unit_open(kStepsPrint, s), 0);
  }
  ~PrintUnit() {
    unit_close(kStepsPrint);
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  std::string text() { return print_file_since(kStepsPrint, dir_ / "print.out", seen_); }
  std::filesystem::path dir() const { return dir_; }

 private:
  std::filesystem::path dir_;
  std::size_t seen_ = 0;
};

// F2S records from their values.
struct F2SRecords {
  Ints mp{1};
  Reals data{0.0};
  explicit F2SRecords(const std::vector<Reals>& values) {
    data.clear();
    for (const Reals& r : values) {
      data.insert(data.end(), r.begin(), r.end());
      mp.push_back(mp.back() + static_cast<int>(r.size()));
    }
    data.push_back(0.0);
  }
  int n() const { return static_cast<int>(mp.size()) - 1; }
};

TEST(LinSteps, ElementHistoriesBecomeNonNegative) {
  PrintUnit p;
  // Element 1: -2.5 and -1 (only the first value changes); element 2 has no
  // history; element 3 starts at 4.
  Reals elhist{-2.5, -1.0, 4.0};
  const Ints mpelhi{1, 3, 3, 4};
  int ierr = 0;
  LIN_0010(elhist.data(), mpelhi.data(), 3, kStepsPrint, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(elhist, (Reals{2.5, -1.0, 4.0}));
  LIN_0010(elhist.data(), mpelhi.data(), 0, kStepsPrint, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(p.text(), "*** ERROR IN LIN_0010 ***\n");
}

// Two nodes of six free dofs each (equations 1..12), one element from node
// 1 to node 2 whose local x is global y and local y is global -x; node 2 has
// its own axes (x' = x, y' = z, z' = -y). Nodal masses 2 and 3 in every
// direction of nodes 1 and 2.
struct TwoNodes {
  Ints mpar{2, 1, 12};
  Ints madof{1, 7, 13};
  Ints meqn{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  Reals ttcc{0.0};
  Ints mpmceq{1};
  Ints mmceq{0};
  Ints mnt{0, 2};
  // Column-major 3 x 3, rows the axes.
  Reals trot{0, -1, 0, 1, 0, 0, 0, 0, 1,   // element 1
             1, 0, 0, 0, 0, -1, 0, 1, 0};  // node matrix 2
  Ints mpmnpc{1, 3};
  Ints mnpc{1, 2};
  Reals tnmass{2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3};

  int build(const F2SRecords& r, int nrhside, Reals& rhs, int lpu) {
    rhs.assign(static_cast<std::size_t>(12 * std::max(nrhside, 1)), 0.0);
    Reals work(12, 0.0);
    int ierr = 0;
    LIN_1000(1, 2, 12, nrhside, r.n(), r.mp.data(), r.data.data(), mpar.data(), madof.data(),
             meqn.data(), ttcc.data(), mpmceq.data(), mmceq.data(), mnt.data(), trot.data(),
             mpmnpc.data(), mnpc.data(), tnmass.data(), work.data(), rhs.data(), lpu, ierr);
    return ierr;
  }
};

Reals unit_column(std::initializer_list<std::pair<int, double>> entries) {
  Reals c(12, 0.0);
  for (const auto& [eq, v] : entries) c[static_cast<std::size_t>(eq - 1)] = v;
  return c;
}

TEST(LinSteps, RightHandSidesForceRecordsFirstInElementAndNodeAxes) {
  PrintUnit p;
  TwoNodes m;
  // An acceleration record before the force records; a force record of
  // code 0; one without an end value (node 1); one at end 2.
  const F2SRecords r({{-1}, {2, 3, 0}, {1, 1, 0}, {1, 1, 12}, {1, 1, 4, 2}});
  Reals rhs;
  ASSERT_EQ(m.build(r, 4, rhs, kStepsPrint), 0) << p.text();
  auto col = [&](int i) { return Reals(rhs.begin() + 12 * (i - 1), rhs.begin() + 12 * i); };
  // Local x = global y at node 1; local y = global -x at node 1.
  EXPECT_EQ(col(1), unit_column({{2, 1.0}}));
  EXPECT_EQ(col(2), unit_column({{1, -1.0}}));
  // Moment about local x = global y at node 2, in node 2's axes: -z'.
  EXPECT_EQ(col(3), unit_column({{12, -1.0}}));
  // Unit acceleration along z: the masses along z, node 2's turned to +y'.
  EXPECT_EQ(col(4), unit_column({{3, 2.0}, {8, 3.0}}));
}

TEST(LinSteps, RightHandSideCountsAndRecordsThatCannotBeLoaded) {
  PrintUnit p;
  TwoNodes m;
  Reals rhs;
  struct Case {
    const char* what;
    std::vector<Reals> records;
    int nrhside;
  };
  const std::vector<Case> cases = {
      {"more right-hand sides than booked", {{1, 1, 123}}, 2},
      {"fewer right-hand sides than booked", {{1, 1, 12}}, 3},
      {"an element outside the model", {{1, 2, 1}}, 1},
      {"an end the element does not have", {{1, 1, 1, 3}}, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(m.build(F2SRecords(c.records), c.nrhside, rhs, kStepsPrint), -1) << c.what;
    EXPECT_EQ(p.text(), "*** ERROR IN LIN_1000 ***\n") << c.what;
  }
}

TEST(LinSteps, MemberEndLoadAtANodeOutsideTheModelFails) {
  PrintUnit p;
  TwoNodes m;
  Reals rhs(12, 0.0);
  int ierr = 0;
  LIN_1010(1, 1, 3, 12, m.mpar.data(), m.madof.data(), m.meqn.data(), m.ttcc.data(),
           m.mpmceq.data(), m.mmceq.data(), m.mnt.data(), m.trot.data(), rhs.data(), kStepsPrint,
           ierr);
  EXPECT_EQ(ierr, -1);
  const std::string text = p.text();
  EXPECT_EQ(text.substr(text.size() - 26), "*** ERROR IN LIN_1010 ***\n") << text;
  EXPECT_EQ(rhs, Reals(12, 0.0));
}

TEST(LinSteps, ElementUpdateWithoutTheSavedAxesFails) {
  PrintUnit p;
  NamedWorkArray w;
  w.put("NNP", 1);
  w.book("MADOF", Ints{1, 7});
  w.book("MEQN", Ints{1, 2, 3, 4, 5, 6});
  w.book("MPMCEQ", Ints{1});
  w.book("MMCEQ", Ints{0});
  w.book("TTCC", Reals{0.0});
  w.book("DU", Reals(6, 0.0));
  w.book("U", Reals(6, 0.0));
  w.book("TFLE", Reals(1, 0.0));
  w.book("TNROT", Reals(9, 0.0));
  w.book("MEVENT", Ints(3, 0));
  const Reals rhs(6, 1.0);
  int ierr = 0;
  LIN_1200(w.iw(), w.rw(), rhs.data(), kStepsPrint, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_NE(p.text().find("*** ERROR IN LIN_1200 ***\n"), std::string::npos);
}

// The L-frame: a column clamped at node 1 up to node 2, an arm on to node 3.
const std::vector<P3> kLinFramePoints = {{0.0, 0.0, 0.0}, {0.0, 0.0, 4.0}, {3.0, 0.0, 4.0}};
const std::vector<std::vector<int>> kLinFrameElements = {{1, 2}, {2, 3}};

using LinFrameSolve = ClassicBeamTest;

TEST_F(LinFrameSolve, EverySolvedRightHandSideSatisfiesTheFrameStiffness) {
  PrintUnit p;
  for (std::int32_t isolvr : {FrameSystem::kSkyline, FrameSystem::kSparse}) {
    SCOPED_TRACE(FrameSystem::solver_name(isolvr));
    ClassicBeamModel m(kLinFramePoints, kLinFrameElements);
    FrameSystem fs(m, FrameSystem::clamped({1}), isolvr);
    int ierr = 0;
    STIFMA(m.iw(), m.rw(), 0, 0, 0, ierr);
    ASSERT_EQ(ierr, 0);
    // Forces along the arm's three local axes at its far end, and the
    // column's moments about its local axes at its top.
    const F2SRecords r({{-1}, {1, 2, 123, 2}, {1, 1, 456, 2}});
    const int neq = fs.neq(), nrhs = 6, ndof = 18;
    Reals rhs(static_cast<std::size_t>(neq * nrhs), 0.0), work(static_cast<std::size_t>(ndof), 0.0);
    Reals tnmass(static_cast<std::size_t>(ndof), 0.0);
    LIN_1000(2, 3, neq, nrhs, r.n(), r.mp.data(), r.data.data(), m.ia("MPAR"), m.ia("MADOF"),
             m.ia("MEQN"), m.ra("TTCC"), m.ia("MPMCEQ"), m.ia("MMCEQ"), m.ia("MNT"), m.ra("TROT"),
             m.ia("MPMNPC"), m.ia("MNPC"), tnmass.data(), work.data(), rhs.data(), kStepsPrint,
             ierr);
    ASSERT_EQ(ierr, 0) << p.text();
    const Reals loads = rhs;
    Reals tscra(static_cast<std::size_t>(std::max(MSOLWS(isolvr, m.ia("MSOL")), 0) + 1), 0.0);
    Ints mnelnp{1, 2, 1}, melnp{1, 0, 1, 2, 2, 0};
    LIN_1100(isolvr, 1e-20, neq, nrhs, m.ia("MSOL"), m.ra("TK"), rhs.data(), tscra.data(),
             m.ia("MADOF"), m.ia("MEQN"), 2, 3, m.ia("MNPEX"), m.ia("MELEX"), melnp.data(),
             mnelnp.data(), kStepsPrint, ierr);
    ASSERT_EQ(ierr, 0) << p.text();
    // K u against the load, K from the element matrices of beam theory.
    const Reals k = fs.global_matrix(kLinFramePoints, kLinFrameElements, frame_section(m),
                                     [](int) { return true; });
    for (int c = 1; c <= nrhs; ++c) {
      Reals u(static_cast<std::size_t>(ndof), 0.0), f(u);
      GETEVC(rhs.data() + neq * (c - 1), m.ra("TTCC"), m.ia("MPMCEQ"), m.ia("MMCEQ"),
             m.ia("MEQN"), 1.0, 1.0, ndof, u.data());
      GETEVC(loads.data() + neq * (c - 1), m.ra("TTCC"), m.ia("MPMCEQ"), m.ia("MMCEQ"),
             m.ia("MEQN"), 1.0, 1.0, ndof, f.data());
      double norm = 0.0, load = 0.0, residual = 0.0;
      for (int i = 1; i <= ndof; ++i) {
        if (fs.eq(i) <= 0) continue;
        double ku = 0.0;
        for (int j = 1; j <= ndof; ++j)
          ku += k[static_cast<std::size_t>((i - 1) + ndof * (j - 1))] * u[static_cast<std::size_t>(j - 1)];
        residual = std::max(residual, std::abs(ku - f[static_cast<std::size_t>(i - 1)]));
        norm = std::max(norm, std::abs(ku));
        load += f[static_cast<std::size_t>(i - 1)] * f[static_cast<std::size_t>(i - 1)];
      }
      EXPECT_NEAR(load, 1.0, 1e-12) << "a unit load, column " << c;
      EXPECT_LT(residual, 1e-10 * std::max(norm, 1.0)) << "column " << c;
    }
    // The arm's local x is global x: the first load is a unit force along x
    // at node 3.
    EXPECT_DOUBLE_EQ(loads[static_cast<std::size_t>(fs.eq(FrameSystem::dof(3, 1)) - 1)], 1.0);
  }
}

TEST_F(LinFrameSolve, SolverFailureNamesTheEquation) {
  PrintUnit p;
  // A zero stiffness: the factorisation fails at the first equation.
  ClassicBeamModel m(kLinFramePoints, kLinFrameElements);
  FrameSystem fs(m, FrameSystem::clamped({1}), FrameSystem::kSkyline);
  const int neq = fs.neq();
  Reals rhs(static_cast<std::size_t>(neq), 1.0), tscra(1, 0.0);
  Ints mnelnp{1, 2, 1}, melnp{1, 0, 1, 2, 2, 0};
  int ierr = 0;
  LIN_1100(FrameSystem::kSkyline, 1e-20, neq, 1, m.ia("MSOL"), m.ra("TK"), rhs.data(),
           tscra.data(), m.ia("MADOF"), m.ia("MEQN"), 2, 3, m.ia("MNPEX"), m.ia("MELEX"),
           melnp.data(), mnelnp.data(), kStepsPrint, ierr);
  EXPECT_EQ(ierr, -1);
  const std::string text = p.text();
  EXPECT_NE(text.find("Corresponding node number"), std::string::npos) << text;
  EXPECT_NE(text.find("*** ERROR IN LIN_1100 ***\n"), std::string::npos) << text;
}

// Hot-spot results: elements 1 (quadrilateral shell, weld line 1),
// 2 (triangle, weld line 2), 3 (beam on a weld line) and 4 (shell off the
// weld lines); TELRES(row, column) = 1000 column + row, 23 columns.
struct HotSpots {
  Ints meltyp{24, 25, 15, 24};
  Ints melweld{1, 2, 1, 0};
  Ints melex{11, 12, 13, 14};
  Ints mpmnpc{1, 5, 8, 10, 14};
  int nwmnpc = 13, ncols = 23;
  Reals telres;
  HotSpots() {
    for (int c = 1; c <= ncols; ++c)
      for (int r = 1; r <= nwmnpc; ++r) telres.push_back(1000.0 * c + r);
  }
};

TEST(LinSteps, HotSpotStressesFromTheColumnsOfEachAttribute) {
  PrintUnit p;
  HotSpots h;
  struct Case {
    int str, natt;
    int first_column;
  };
  // Stress option 0: columns 21 to 23; 1: columns 6 to 8.
  for (const Case& c : {Case{0, 3, 21}, Case{1, 3, 6}, Case{0, 2, 21}}) {
    // Row j = 2 of a table of three right-hand sides.
    Reals target(static_cast<std::size_t>(3 * 2 * 3), -1.0);
    int ierr = 0;
    LIN_1310(2, 3, 2, 4, target.data(), h.ncols, h.telres.data(), h.nwmnpc, h.melweld.data(),
             h.melex.data(), h.meltyp.data(), h.mpmnpc.data(), c.str, c.natt, kStepsPrint, ierr);
    ASSERT_EQ(ierr, 0) << p.text();
    for (int a = 1; a <= 3; ++a) {
      for (int hs = 1; hs <= 2; ++hs) {
        const int row = hs == 1 ? 1 : 5;  // local node 1 of elements 1 and 2
        const double expected = a <= c.natt ? 1000.0 * (c.first_column + a - 1) + row : -1.0;
        EXPECT_EQ(target[static_cast<std::size_t>(1 + 3 * ((hs - 1) + 2 * (a - 1)))], expected);
        EXPECT_EQ(target[static_cast<std::size_t>(3 * ((hs - 1) + 2 * (a - 1)))], -1.0);
      }
    }
  }
  Reals target(18, 0.0);
  int ierr = 0;
  LIN_1310(1, 3, 3, 4, target.data(), h.ncols, h.telres.data(), h.nwmnpc, h.melweld.data(),
           h.melex.data(), h.meltyp.data(), h.mpmnpc.data(), 0, 3, kStepsPrint, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(p.text(), "*** ERROR IN LIN_1310 ***\n");
}

TEST(LinSteps, HotSpotStepTakesItsTableAndAttributes) {
  PrintUnit p;
  HotSpots h;
  constexpr int kWeldUnit = 61;
  OpenSpec s;
  s.file = (p.dir() / "weld.usl").string();
  ASSERT_EQ(unit_open(kWeldUnit, s), 0);
  struct Case {
    int natt_param, irhs;
    const char* table;
    int row;
  };
  // The hot-spot model and the weld-line output on its own unit.
  auto model = [&](NamedWorkArray& w) {
    w.book("MELEX", h.melex);
    w.book("MELTYP", h.meltyp);
    w.book("MPMNPC", h.mpmnpc);
    w.book("MELWELD", h.melweld);
    w.book("TELRES", h.telres);
    w.put("NEL", 4);
    w.put("NWMNPC", h.nwmnpc);
    w.put("LPUWeld", kWeldUnit);
    w.put("iWeldPri", 1);
  };
  // Attribute counts outside 1..3 give three; right-hand side 3 of two
  // force ones is the first acceleration one.
  for (const Case& c : {Case{0, 2, "F2S", 2}, Case{4, 2, "F2S", 2}, Case{2, 3, "A2S", 1}}) {
    NamedWorkArray w;
    model(w);
    w.book("F2S", Reals(12, -1.0));
    w.book("A2S", Reals(6, -1.0));
    for (const auto& [name, v] :
         {std::pair<const char*, int>{"nF2S_Att", c.natt_param}, {"nHot", 2}, {"nForRHS", 2},
          {"nAccRHS", 1}, {"iF2S_Str", 0}})
      w.put(name, v);
    int ierr = 0;
    LIN_1300(w.iw(), w.rw(), c.irhs, kStepsPrint, ierr);
    ASSERT_EQ(ierr, 0) << p.text();
    const bool force = std::string(c.table) == "F2S";
    const int ncol = force ? 2 : 1, natt = c.natt_param == 2 ? 2 : 3;
    const Reals t = w.reals(c.table, ncol * 2 * 3);
    for (int a = 1; a <= 3; ++a)
      EXPECT_EQ(t[static_cast<std::size_t>(c.row - 1 + ncol * 2 * (a - 1))],
                a <= natt ? 1000.0 * (20 + a) + 1 : -1.0)
          << c.natt_param << " attribute " << a;
  }
  // Without its table the step fails with its own line.
  NamedWorkArray w;
  model(w);
  w.put("nForRHS", 1);
  int ierr = 0;
  p.text();
  LIN_1300(w.iw(), w.rw(), 1, kStepsPrint, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_NE(p.text().find("*** ERROR IN _LIN_1300 ***\n"), std::string::npos);
  unit_close(kWeldUnit);
}

}  // namespace
}  // namespace zanto
