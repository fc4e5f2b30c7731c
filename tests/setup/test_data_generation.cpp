#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/process_records.h"
#include "data/array_start_index.h"
#include "setup/data_generation.h"
#include "setup/model_input_services.h"
#include "support/element_model.h"

namespace zanto {
namespace {

using R = std::vector<double>;
constexpr double kDataGenerationPi = 3.14159265358979323846;

// The bundled portal: columns 1-2 and 3-4 of PIPE 1.2/0.040 (geometry 1),
// the beam 2-3 of PIPE 0.8/0.025 (geometry 2), steel of density 7850, both
// column bases fixed, one load case with gravity -9.81 along z.
class DataGeneration : public ElementModel {
 protected:
  static constexpr double kRho = 7850.0, kG = -9.81;
  void adjust_sizes(ModelSizes& s) override {
    s.NGE = 2;
    maxcom().MXELRE = 20;  // room for the end codes of two-node elements
    maxcom().MXZYB = 6;    // the interaction parameters of a section
  }
  void SetUp() override {
    ElementModel::SetUp();
    portal();
  }
  // Books and fills the model afresh.
  void portal() {
    extra_sizes_ = {{"NGESIZ", 2}, {"NWSOL", 4000}};
    build({{15, 0, {1, 2}}, {15, 0, {2, 3}}, {15, 0, {3, 4}}},
          {{0, 0, 0}, {0, 0, 12}, {15, 0, 12}, {15, 0, 0}});
    unitcm().LPU = kLpu;
    stpcom().ISOLVR = 1;
    put("NGE", 2);

    const int mxgepr = kMxGePr;
    for (int g = 0; g < 2; ++g) ints("MGETYP")[g] = 1, ints("MEXGEO")[g] = g + 1;
    reals("TCRGEO")[1] = 1.2, reals("TCRGEO")[2] = 0.040;
    reals("TCRGEO")[mxgepr + 1] = 0.8, reals("TCRGEO")[mxgepr + 2] = 0.025;
    ints("MELGEO")[1] = 2;
    ints("MATYP")[0] = 1;
    const R steel = {2.1e11, 0.3, 3.55e8, kRho};
    for (int p = 0; p < 4; ++p) reals("TMAPA")[p] = steel[static_cast<std::size_t>(p)];
    for (int node : {1, 4})
      for (int d = 0; d < 6; ++d) ints("NBOUN")[6 * (node - 1) + d] = 1;
    for (int k = 0; k < 3; ++k) ints("MELSO")[k] = k + 1;
    reals("GLOADI")[2] = kG;
    const int elements_at[4] = {1, 2, 2, 1};
    for (int n = 0; n < 4; ++n) ints("MNELNP")[n] = elements_at[n], ints("MXAFNP")[n] = -1;
    // The elements at each node, four slots a node.
    const int melnp[4][2] = {{1, 0}, {1, 2}, {2, 3}, {3, 0}};
    for (int n = 0; n < 4; ++n)
      for (int j = 0; j < 2; ++j) ints("MELNP")[4 * n + j] = melnp[n][j];
    // Beam 2 has a hinge about y at its second end.
    const int fix[6] = {111111, 111111, 111111, 110111, 111111, 111111};
    for (int j = 0; j < 6; ++j) ints("MELFIX")[j] = fix[j];
  }
  int dtgend() {
    int ierr = 0;
    DTGEND(iw(), rw(), ierr);
    return ierr;
  }
  // Whether the list of mass nodes is part of this build.
  bool mass_nodes_available() {
    R mass(6, 0.0);
    std::vector<std::int32_t> list(1, 0);
    int count = 0, ierr = 0;
    MASNOD(mass.data(), 1, list.data(), count, kLpu, ierr);
    printed();
    return ierr == 0;
  }
  static double tube_area(double d, double t) {
    return kDataGenerationPi / 4 * (d * d - (d - 2 * t) * (d - 2 * t));
  }
  // Local axis a (1 x, 2 y, 3 z) of element k from TROT.
  R axis(int k, int a) {
    const double* t = reals("TROT") + 9 * (k - 1);
    return {t[a - 1], t[a + 2], t[a + 5]};
  }
};

TEST_F(DataGeneration, PortalEquationsSystemsLoadsAndMasses) {
  const bool masses = mass_nodes_available();
  const int ierr = dtgend();
  const std::string out = printed();

  // Equations: nodes 2 and 3 free.
  EXPECT_EQ(param("NEQ"), 12);
  EXPECT_EQ(sizcom().NEQ, 12);
  EXPECT_GT(param("NWSOL"), 0);
  EXPECT_GT(param("NTK"), 0);
  EXPECT_GT(param("NBW"), 0);

  // Element systems: up the left column, down the right one, along the beam.
  EXPECT_EQ(axis(1, 1), (R{0, 0, 1}));
  EXPECT_EQ(axis(1, 2), (R{1, 0, 0}));
  EXPECT_EQ(axis(1, 3), (R{0, 1, 0}));
  EXPECT_EQ(axis(3, 1), (R{0, 0, -1}));
  EXPECT_EQ(axis(3, 2), (R{-1, 0, 0}));
  EXPECT_EQ(axis(3, 3), (R{0, 1, 0}));
  EXPECT_EQ(axis(2, 1), (R{1, 0, 0}));

  // Gravity: A rho g at both ends of each beam's load of case 1.
  const double a1 = tube_area(1.2, 0.040), a2 = tube_area(0.8, 0.025);
  const double area[3] = {a1, a2, a1};
  const int nel = 3;
  for (int k = 1; k <= 3; ++k) {
    const double* q = reals("DLOADI") + 6 * nel + 6 * (k - 1);
    const double w = area[k - 1] * kRho * kG;
    // The section routine works with pi in single precision.
    const R expected = {0, 0, w, 0, 0, w};
    for (int d = 0; d < 6; ++d) EXPECT_NEAR(q[d], expected[d], 1e-6 * std::abs(w)) << k;
    const double* q0 = reals("DLOADI") + 6 * (k - 1);
    EXPECT_EQ(R(q0, q0 + 6), R(6, 0.0)) << "block 0 of element " << k;
  }

  // Two-surface model: every node's limit is its element count.
  const std::int32_t* mxafnp = ints("MXAFNP");
  EXPECT_EQ(std::vector<int>(mxafnp, mxafnp + 4), (std::vector<int>{1, 2, 2, 1}));
  // End codes kept only for the beam with a released end.
  const double* relpa = reals("RELPA");
  const int mxelre = maxcom().MXELRE;
  EXPECT_EQ(relpa[17], 0.0);
  EXPECT_EQ(relpa[18], 0.0);
  EXPECT_EQ(relpa[mxelre + 17], 111111.0);
  EXPECT_EQ(relpa[mxelre + 18], 110111.0);
  // Cycle counters and nodal rotations.
  EXPECT_EQ(ints("MCYCL")[6 * nel - 1], 1);
  const double* tnrot = reals("TNROT") + 9 * 3;
  EXPECT_EQ(R(tnrot, tnrot + 9), (R{1, 0, 0, 0, 1, 0, 0, 0, 1}));

  if (!masses) {
    // The list of mass nodes is not built yet: the run stops there.
    EXPECT_EQ(ierr, 1);
    EXPECT_NE(out.find("MASNOD is not available in this build"), std::string::npos) << out;
    return;
  }
  ASSERT_EQ(ierr, 0) << out;
  const double total = 2 * 12 * a1 * kRho + 15 * a2 * kRho;
  EXPECT_NEAR(total, 34630.3, 0.1);
  const double* sm = reals("STRUMASS");
  for (int d = 0; d < 3; ++d) EXPECT_NEAR(sm[d], total, 1e-6 * total);
  // The columns' upper halves and the beam are at z = 12.
  const double zc = (12 * a1 * kRho + 15 * a2 * kRho) * 12 / total;
  EXPECT_NEAR(sm[6], 7.5, 1e-9);
  EXPECT_NEAR(sm[7], 0.0, 1e-12);
  EXPECT_NEAR(sm[8], zc, 1e-9);
  EXPECT_NEAR(zc, 7.2418, 1e-4);
}

TEST_F(DataGeneration, SolverStructureRecordedAndScratchReleased) {
  put("iPlatEdg", 1);
  const bool masses = mass_nodes_available();
  dtgend();
  printed();
  // The system-matrix structure that the equation numbering booked is
  // addressed through the start-index record from here on.
  std::int32_t err = 0;
  EXPECT_GT(arpnts().MSOL, 0);
  EXPECT_EQ(arpnts().MSOL, ARGTIP(iw(), "MSOL", 0, err));
  EXPECT_EQ(ARSIZE(iw(), "MSOL", 0, err), param("NWSOL"));
  // The scratch lists of the plate-edge pass and of the centre of gravity
  // are given back.
  EXPECT_EQ(ArStat(iw(), "MSCRA", 0, err), 2);
  if (masses) {
    EXPECT_EQ(ArStat(iw(), "TSCRA", 0, err), 2);
  }
  EXPECT_EQ(err, 0);
}

TEST_F(DataGeneration, LoadsOfAPassiveBeamGoToItsNodes) {
  ints("MELPAS")[1] = 1;
  put("NKMM", 7);
  dtgend();
  printed();
  EXPECT_EQ(param("NDL2NL"), 1);
  EXPECT_EQ(param("NKMM"), 7) << "no element formulations: the count is left alone";
  // The beam's own weight q over L = 15 at nodes 2 and 3 of load case 1.
  const double q = tube_area(0.8, 0.025) * kRho * kG, len = 15.0;
  const double* q2 = reals("DLOADI") + 6 * 3 + 6;
  EXPECT_EQ(R(q2, q2 + 6), R(6, 0.0));
  const double* f2 = reals("CLOADI") + 6 * 4 + 6;
  const double* f3 = f2 + 6;
  EXPECT_NEAR(f2[2], q * len / 2, 1e-6 * std::abs(q * len));
  EXPECT_NEAR(f3[2], q * len / 2, 1e-6 * std::abs(q * len));
  EXPECT_NEAR(std::abs(f2[4]), std::abs(q) * len * len / 12, 1e-6 * std::abs(q) * len * len);
  EXPECT_NEAR(f2[4] + f3[4], 0.0, 1e-9 * std::abs(q) * len * len);
  // The columns keep their distributed loads.
  EXPECT_NE(reals("DLOADI")[6 * 3 + 2], 0.0);
}

TEST_F(DataGeneration, EccentricitiesBecomeMatricesThatKeepTheOffset) {
  put("NECC", 1);
  double* ecc = reals("ECC");
  ecc[0] = 0.1, ecc[1] = 0.2, ecc[2] = 0.3;
  dtgend();
  printed();
  ecc = reals("ECC");
  EXPECT_EQ(R(ecc, ecc + 9), (R{0, -0.3, 0.2, 0.3, 0, -0.1, -0.2, 0.1, 0}));
  EXPECT_EQ((R{ecc[7], ecc[2], ecc[3]}), (R{0.1, 0.2, 0.3}));
}

TEST_F(DataGeneration, PipeInPipeGoesOnAsAGeneralSection) {
  // The beam: a pipe 0.8/0.025 around a pipe 0.6/0.02.
  ints("MGETYP")[1] = 21;
  double* w = reals("TCRGEO") + kMxGePr;
  w[1] = 0.8, w[2] = 0.025, w[3] = 0.6, w[4] = 0.02;
  dtgend();
  printed();
  EXPECT_EQ(ints("MGETYP")[1], 4);
  const double* zyb = reals("TZYB") + 6;
  EXPECT_EQ(R(zyb, zyb + 6), (R{0.47999998927116394, 0.47999998927116394, 1.0,
                                0.36000001430511475, 0.36000001430511475, 1.0}));
  const double area = tube_area(0.8, 0.025) + tube_area(0.6, 0.02);
  EXPECT_NEAR(reals("TGEPA")[kMxGePr], area, 1e-6 * area);
  // The first geometry stays a tube with its own interaction parameters.
  EXPECT_EQ(ints("MGETYP")[0], 1);
  EXPECT_EQ(reals("TZYB")[0], 0.0);
}

TEST_F(DataGeneration, OneSurfaceModelLimitsFromBoundaryAndHardening) {
  swtcom().ISURF1 = 1;
  dtgend();
  printed();
  // Node 1 and 4 have fixed rotations: their element count; 2 and 3 one less.
  const std::int32_t* mxafnp = ints("MXAFNP");
  EXPECT_EQ(std::vector<int>(mxafnp, mxafnp + 4), (std::vector<int>{1, 1, 1, 1}));

  // A hardening material raises every node to its element count.
  portal();
  swtcom().ISURF1 = 1;
  reals("THAPA")[4] = 0.5;  // entry 5
  dtgend();
  printed();
  mxafnp = ints("MXAFNP");
  EXPECT_EQ(std::vector<int>(mxafnp, mxafnp + 4), (std::vector<int>{1, 2, 2, 1}));
}

TEST_F(DataGeneration, FailingStepsEndTheRun) {
  struct Case {
    const char* what;
    std::function<void()> spoil;
    const char* expected;  // a line the report must hold
    const char* last;      // its last line
  };
  const Case cases[] = {
      {"illegal boundary code",
       [this] { ints("NBOUN")[6 + 2] = 7; },
       "Illegal status code for node       no  :         12",
       "*** DTGEND: ERROR RETURN FROM PRESTF ***"},
      {"tube wall beyond its radius",
       [this] { reals("TCRGEO")[kMxGePr + 2] = 0.5; },
       "*** ERROR IN GEO2CR ***", " * ERROR   IN ROUTINE DTGEND *"},
      {"element processing order never filled",
       [this] { ints("MELSO")[1] = 0; },
       " Illegal internal elem number:          0", " * ERROR   IN ROUTINE DTGEND *"},
      {"beam of zero length",
       [this] { reals("TCOORD")[6] = 0.0; },
       " Element has zero length", nullptr},
  };
  for (const Case& c : cases) {
    portal();
    c.spoil();
    EXPECT_EQ(dtgend(), 1) << c.what;
    const std::string out = printed();
    EXPECT_NE(out.find(c.expected), std::string::npos) << c.what << "\n" << out;
    if (c.last != nullptr) {
      const std::string tail = std::string(c.last) + "\n";
      ASSERT_GE(out.size(), tail.size());
      EXPECT_EQ(out.substr(out.size() - tail.size()), tail) << c.what;
    }
  }
}

}  // namespace
}  // namespace zanto
