// The general matrix element: a two-node element holding a cantilever
// beam's stiffness deflects like the beam (with and without a local
// system), blocks given above or below the diagonal, load vectors sent to
// the nodal loads, the force increment and the totals over a step, and the
// refusals with their report lines.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "base/process_records.h"
#include "data/model_array_access.h"
#include "elements/element_instructions.h"
#include "elements/springs/general_matrix_element.h"
#include "support/element_model.h"

namespace zanto {
namespace {

constexpr double kE = 2.1e11, kA = 0.03, kI = 8.0e-4, kJ = 1.6e-3, kG = 8.0e10, kL = 5.0;

// The 12 x 12 stiffness of an Euler-Bernoulli beam along its local x axis
// (column-major), with the same bending stiffness in both planes.
std::vector<double> gm_beam_stiffness() {
  std::vector<double> k(144, 0.0);
  auto put = [&](int r, int c, double v) {
    k[r + 12 * c] = v;
    k[c + 12 * r] = v;
  };
  const double ea = kE * kA / kL, gj = kG * kJ / kL;
  const double b12 = 12 * kE * kI / (kL * kL * kL), b6 = 6 * kE * kI / (kL * kL);
  const double b4 = 4 * kE * kI / kL, b2 = 2 * kE * kI / kL;
  for (int n = 0; n < 2; ++n) {
    const int o = 6 * n;
    put(o, o, ea);
    put(o + 3, o + 3, gj);
    put(o + 1, o + 1, b12);
    put(o + 2, o + 2, b12);
    put(o + 4, o + 4, b4);
    put(o + 5, o + 5, b4);
  }
  put(0, 6, -ea);
  put(3, 9, -gj);
  put(1, 7, -b12);
  put(2, 8, -b12);
  put(4, 10, b2);
  put(5, 11, b2);
  // Coupling of the lateral displacements and the end rotations.
  put(1, 5, b6);
  put(1, 11, b6);
  put(7, 5, -b6);
  put(7, 11, -b6);
  put(2, 4, -b6);
  put(2, 10, -b6);
  put(8, 4, b6);
  put(8, 10, b6);
  return k;
}

// The 6 x 6 block (a, b) of the 12 x 12 k, column-major.
std::array<double, 36> gm_block_of(const std::vector<double>& k, int a, int b) {
  std::array<double, 36> blk{};
  for (int j = 0; j < 6; ++j)
    for (int i = 0; i < 6; ++i) blk[i + 6 * j] = k[(6 * (a - 1) + i) + 12 * (6 * (b - 1) + j)];
  return blk;
}

// Solves the 6 x 6 system a x = b by elimination (a is changed).
std::array<double, 6> gm_solve6(std::array<double, 36> a, std::array<double, 6> b) {
  for (int p = 0; p < 6; ++p) {
    for (int r = p + 1; r < 6; ++r) {
      const double f = a[r + 6 * p] / a[p + 6 * p];
      for (int c = p; c < 6; ++c) a[r + 6 * c] -= f * a[p + 6 * c];
      b[r] -= f * b[p];
    }
  }
  std::array<double, 6> x{};
  for (int r = 5; r >= 0; --r) {
    double s = b[r];
    for (int c = r + 1; c < 6; ++c) s -= a[r + 6 * c] * x[c];
    x[r] = s / a[r + 6 * r];
  }
  return x;
}

// An entry of TAMD: type, reference, node a, node b (or load case), then
// the values from word 6.
struct GmEntry {
  int type, ref, a, b;
  std::vector<double> values;
};

class GeneralMatrixElement : public ElementModel {
 protected:
  static constexpr int kMxAmPr = 50;
  void adjust_sizes(ModelSizes&) override { maxcom().MXAMPR = kMxAmPr; }

  // One element of type 70 between nodes 1 and 2 (node 2 at (x2, y2, 0)),
  // its material with the references and entries given, two load cases.
  void make(double x2, double y2, const std::vector<int>& ref_types,
            const std::vector<GmEntry>& entries, int nnod = 2) {
    build({{70, 0, {1, 2}}}, {{0, 0, 0}, {x2, y2, 0}}, 2,
          {{"NAMD", static_cast<int>(entries.size())}, {"NEL70", 1}, {"NNOD70", 2}});
    ints("MATYP")[0] = 7;
    double* mat = reals("TMAPA");
    mat[0] = nnod;
    mat[2] = static_cast<double>(ref_types.size());
    int pos = 1;
    for (std::size_t r = 0; r < ref_types.size(); ++r) {
      mat[3 + r] = pos;
      mat[10 + 4 * r] = ref_types[r];
      for (std::size_t e = 0; e < entries.size(); ++e) {
        if (entries[e].ref != static_cast<int>(r) + 1) continue;
        ints("MPTAMD")[pos - 1] = static_cast<int>(e) + 1;
        ++pos;
      }
    }
    mat[3 + ref_types.size()] = pos;
    for (std::size_t e = 0; e < entries.size(); ++e) {
      double* col = reals("TAMD") + kMxAmPr * e;
      col[0] = entries[e].type;
      col[1] = entries[e].ref;
      col[2] = entries[e].a;
      col[3] = entries[e].b;
      for (std::size_t v = 0; v < entries[e].values.size(); ++v) col[5 + v] = entries[e].values[v];
    }
    for (int n = 1; n <= 3; ++n) ints("MADOF")[n - 1] = 6 * (n - 1) + 1;
  }
  // Local system 1 on the element: local x along global Y, local y along
  // global -X, local z along Z (rows of R are the local axes).
  void local_system_along_y() {
    const double t[3][3] = {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}};
    double* r = reals("RNTRAN");
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) r[i + 3 * j] = t[i][j];
    ints("MELLOC")[0] = 1;
  }
  static std::vector<double> values(const std::array<double, 36>& b) {
    return std::vector<double>(b.begin(), b.end());
  }
  static std::vector<GmEntry> beam_entries() {
    const std::vector<double> k = gm_beam_stiffness();
    return {{1, 1, 1, 1, values(gm_block_of(k, 1, 1))},
            {1, 1, 1, 2, values(gm_block_of(k, 1, 2))},
            {1, 1, 2, 2, values(gm_block_of(k, 2, 2))}};
  }
  std::vector<double> stiffness(int& ierr, int& ndof) {
    std::vector<double> ek(144, -7.0);
    GEMAEL(iw(), rw(), element_instruction(kInstrCalculateStiffness), 1, 0, ndof, ek.data(),
           nullptr, kLpu, ierr);
    return ek;
  }
  // Node 2's displacements under the global force p with node 1 fixed.
  static std::array<double, 6> tip(const std::vector<double>& ek, std::array<double, 6> p) {
    return gm_solve6(gm_block_of(ek, 2, 2), p);
  }
  bool scratch_booked(std::string_view name) {
    ModelArrays m(iw(), rw(), kLpu);
    return m.booked(name);
  }
};

TEST_F(GeneralMatrixElement, HoldingABeamStiffnessItDeflectsLikeTheBeam) {
  const double p = 1.0e4;
  const double bending = p * kL * kL * kL / (3 * kE * kI), axial = p * kL / (kE * kA);
  struct Case {
    const char* name;
    bool along_y;
    std::array<double, 6> load;
    int dof;
    double expected;
  };
  const Case cases[] = {
      {"global axes, tip load in Z", false, {0, 0, p, 0, 0, 0}, 2, bending},
      {"global axes, axial load", false, {p, 0, 0, 0, 0, 0}, 0, axial},
      {"local system, tip load in Z", true, {0, 0, p, 0, 0, 0}, 2, bending},
      {"local system, axial load along Y", true, {0, p, 0, 0, 0, 0}, 1, axial},
      {"local system, lateral load along X", true, {p, 0, 0, 0, 0, 0}, 0, bending},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    make(c.along_y ? 0.0 : kL, c.along_y ? kL : 0.0, {1}, beam_entries());
    if (c.along_y) local_system_along_y();
    int ierr = 0, ndof = 0;
    const std::vector<double> ek = stiffness(ierr, ndof);
    ASSERT_EQ(ierr, 0) << printed();
    EXPECT_EQ(ndof, 12);
    const std::array<double, 6> u = tip(ek, c.load);
    EXPECT_NEAR(u[c.dof], c.expected, 1e-9 * std::abs(c.expected));
    for (int d = 0; d < 3; ++d) {
      if (d == c.dof) continue;
      EXPECT_NEAR(u[d], 0.0, 1e-9 * std::abs(c.expected));
    }
    // The element keeps its stiffness in local axes.
    const std::vector<double> k = gm_beam_stiffness();
    for (int i = 0; i < 144; ++i) EXPECT_DOUBLE_EQ(kept_stiffness(1)[i], k[i]);
    // The stiffness scratch is released after the call.
    EXPECT_FALSE(scratch_booked("MSCRA"));
  }
}

TEST_F(GeneralMatrixElement, BlocksOffTheDiagonalGivenAboveOrBelowIt) {
  const std::vector<double> k = gm_beam_stiffness();
  std::array<double, 36> other{};
  for (double& v : other) v = 1.0;
  struct Case {
    const char* name;
    std::vector<GmEntry> entries;
  };
  const Case cases[] = {
      {"above the diagonal only", beam_entries()},
      {"below the diagonal only",
       {{1, 1, 1, 1, values(gm_block_of(k, 1, 1))},
        {1, 1, 2, 1, values(gm_block_of(k, 2, 1))},
        {1, 1, 2, 2, values(gm_block_of(k, 2, 2))}}},
      // Where both are given, the block above the diagonal holds.
      {"both, the one below differing",
       {{1, 1, 1, 1, values(gm_block_of(k, 1, 1))},
        {1, 1, 2, 1, values(other)},
        {1, 1, 1, 2, values(gm_block_of(k, 1, 2))},
        {1, 1, 2, 2, values(gm_block_of(k, 2, 2))}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    make(kL, 0.0, {1}, c.entries);
    int ierr = 0, ndof = 0;
    const std::vector<double> ek = stiffness(ierr, ndof);
    ASSERT_EQ(ierr, 0) << printed();
    for (int i = 0; i < 144; ++i) EXPECT_DOUBLE_EQ(ek[i], k[i]) << i;
  }
}

TEST_F(GeneralMatrixElement, ReferencesOfOtherTypesAndPassiveElements) {
  // A reference of type 4 holds no stiffness; a passive element's matrix is
  // left as it was.
  make(kL, 0.0, {4, 1},
       {{4, 1, 1, 1, {1, 2, 3, 4, 5, 6}}, {1, 2, 1, 1, std::vector<double>(36, 2.0)}});
  int ierr = 0, ndof = 0;
  std::vector<double> ek = stiffness(ierr, ndof);
  ASSERT_EQ(ierr, 0);
  EXPECT_DOUBLE_EQ(ek[0], 2.0);
  EXPECT_DOUBLE_EQ(ek[6 + 12 * 6], 0.0);
  std::vector<double> kept(144, 3.0);
  GEMA11(reals("TMAPA"), 7, true, 2, ints("MPTAMD"), reals("TAMD"), kMxAmPr, kept.data(), kLpu,
         ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_DOUBLE_EQ(kept[0], 3.0);
}

TEST_F(GeneralMatrixElement, LoadVectorsGoToTheNodalLoadsOfTheirLoadCase) {
  make(0.0, kL, {1, 4}, {beam_entries()[0], {4, 2, 2, 2, {1, 2, 3, 4, 5, 6}}});
  local_system_along_y();
  int ierr = 0, ndof = 0;
  GEMAEL(iw(), rw(), element_instruction("**Transfer nodal loads**"), 1, 0, ndof, nullptr, nullptr,
         kLpu, ierr);
  ASSERT_EQ(ierr, 0) << printed();
  // Block 2 of CLOADI (after the current step and load case 1), node 2; the
  // local (1, 2, 3) is global (-2, 1, 3).
  const double* f = reals("CLOADI") + 6 * 2 * 2 + 6;
  const double expected[6] = {-2, 1, 3, -5, 4, 6};
  for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(f[i], expected[i]) << i;
  for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(reals("CLOADI")[6 * 2 * 2 + i], 0.0);
}

TEST_F(GeneralMatrixElement, RefusedDataWithItsReportLines) {
  struct Case {
    const char* name;
    std::vector<int> refs;
    std::vector<GmEntry> entries;
    int nnod;
    const char* instruction;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"load case 0",
       {4},
       {{4, 1, 1, 0, {1, 2, 3, 4, 5, 6}}},
       2,
       "**Transfer nodal loads**",
       {"*** ERROR IN GEMA41 ***", "   Illegal load data , General element node:         1",
        "Load case number    :         0", "Nodal dofs          :         6",
        "*** ERROR IN ROUTINE : GELM01 ***", " Error return from: GELM41",
        "*** ERROR IN ROUTINE GEMAEL (Eltyp 70)   ***"}},
      {"load case beyond the last",
       {4},
       {{4, 1, 1, 3, {1}}},
       2,
       "**Transfer nodal loads**",
       {"Load case number    :         3"}},
      {"node count mismatch",
       {1},
       beam_entries(),
       3,
       "**Calculate stiffness**",
       {"*** ERROR IN ROUTINE : GEMA01 ***", " MISMATCH IN NUMBER OF GENERAL MATRIX ELEMENT ",
        " NODE NUMBERS  -  NENOD =          2",
        " Occured during execution of instruction :**Calculate stiffness**"}},
      {"block at a node the element lacks",
       {1},
       {{1, 1, 1, 3, std::vector<double>(36, 1.0)}},
       2,
       "**Calculate stiffness**",
       {"*** ERROR IN GEMA11 ***", " Returned from : GELM11"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    make(kL, 0.0, c.refs, c.entries, c.nnod);
    printed();
    int ierr = 0, ndof = 0;
    std::vector<double> ek(144, 0.0);
    GEMAEL(iw(), rw(), element_instruction(c.instruction), 1, 0, ndof, ek.data(), nullptr, kLpu,
           ierr);
    EXPECT_LT(ierr, 0);
    const std::string out = printed();
    for (const std::string& line : c.lines)
      EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
    EXPECT_FALSE(scratch_booked("MSCRA"));
  }
}

TEST_F(GeneralMatrixElement, UnknownInstructionIsReportedNotFailed) {
  make(kL, 0.0, {1}, beam_entries());
  printed();
  int ierr = 0, ndof = 0;
  GEMAEL(iw(), rw(), element_instruction("**Scale increment**"), 1, 0, ndof, nullptr, nullptr, kLpu,
         ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(printed(),
            "** UNKNOWN INSTRUCTION: **\n" + element_instruction("**Scale increment**") + "\n");
}

TEST_F(GeneralMatrixElement, ForceIncrementAndTotalsOverTwoSteps) {
  make(0.0, kL, {1}, beam_entries());
  local_system_along_y();
  int ierr = 0, ndof = 0;
  stiffness(ierr, ndof);
  ASSERT_EQ(ierr, 0);
  const std::vector<double> k = gm_beam_stiffness();
  // Node 2 moves 0.001 along global Y: an axial stretch in local axes.
  const double d = 1e-3, axial = kE * kA / kL;
  auto increment = [&](int iter, double scale) {
    std::fill(reals("DU"), reals("DU") + 18, 0.0);
    std::fill(reals("DREAC"), reals("DREAC") + 18, 0.0);
    reals("DU")[6 + 1] = d;
    int st = 0;
    GEMAEL(iw(), rw(), element_instruction(kInstrFullIncrement), 1, iter, ndof, nullptr, nullptr,
           kLpu, st);
    EXPECT_EQ(st, 0) << printed();
    EXPECT_FALSE(scratch_booked("TSCRA"));
    double s[1] = {scale};
    GEMAEL(iw(), rw(), element_instruction(kInstrUpdateTotals), 1, iter, ndof, nullptr, s, kLpu,
           st);
    EXPECT_EQ(st, 0) << printed();
  };
  increment(0, 1.0);
  // The reaction increments in global axes: -EA d/L at node 1, +EA d/L at
  // node 2, along Y.
  EXPECT_NEAR(reals("DREAC")[1], -axial * d, 1e-6);
  EXPECT_NEAR(reals("DREAC")[7], axial * d, 1e-6);
  EXPECT_NEAR(element_vector("TDULE", 1)[6], d, 1e-15);
  EXPECT_NEAR(element_vector("TFLE", 1)[6], axial * d, 1e-6);
  // A half increment with the forces from the totals.
  increment(1, 0.5);
  EXPECT_NEAR(element_vector("TULE", 1)[6], 1.5 * d, 1e-15);
  EXPECT_NEAR(element_vector("TDFLE", 1)[6], 0.5 * axial * d, 1e-6);
  EXPECT_NEAR(element_vector("TFLE", 1)[6], 1.5 * axial * d, 1e-6);
  EXPECT_NEAR(element_vector("TFLE", 1)[0], -1.5 * axial * d, 1e-6);
  // The internal forces in global axes added to a nodal force vector.
  std::vector<double> f(18, 0.0);
  GEMAEL(iw(), rw(), element_instruction(kInstrInternalForces), 1, 0, ndof, nullptr, f.data(), kLpu,
         ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_NEAR(f[7], 1.5 * axial * d, 1e-6);
  EXPECT_NEAR(f[1], -1.5 * axial * d, 1e-6);
}

TEST(GeneralMatrixTransforms, RefuseAnEmptyElement) {
  struct Case {
    bool vector;
    const char* header;
  };
  const Case cases[] = {{false, "*** ERROR IN ROUTINE GEMAT1 (elem. type 70)***"},
                        {true, "*** ERROR IN ROUTINE GEMATV (elem. type 70)***"}};
  for (const Case& c : cases) {
    TerminalCapture out;
    double t[36] = {}, v[6] = {}, w[6] = {};
    int ierr = 0;
    if (c.vector) {
      GEMATV(0, 6, t, v, w, 1, kUnitTerminalOut, ierr);
    } else {
      GEMAT2(6, 0, t, v, kUnitTerminalOut, ierr);
    }
    EXPECT_EQ(ierr, -1);
    EXPECT_EQ(out.take(), std::string(c.header) + "\n Number of element NODES or DOFS < 0 \n");
  }
}

}  // namespace
}  // namespace zanto
