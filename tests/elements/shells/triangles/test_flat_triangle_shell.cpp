// The flat shell triangle and its worker of model code 0: local frame and
// placement of the two parts, invariance under a rigid rotation, refused
// input, the history record, and the membrane and bending patch tests on
// the distorted patch with the resultants recovered by the update.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "elements/shells/shell_workers.h"
#include "elements/shells/triangles/flat_triangle_library.h"
#include "elements/shells/triangles/flat_triangle_shell.h"
#include "elements/shells/triangles/hybrid_triangles.h"
#include "elements/shells/triangles/flat_triangle_support.h"
#include "platform/units.h"

namespace zanto {
namespace {

using namespace flat_tri_test;

// Checks the flat shell triangle from the bottom up: FTSA31 and its helpers are called directly,
// then the worker TRISH01 is run in modes 0 (initiate), 1 (stiffness) and 2 (update), and last a
// ten-triangle patch is assembled and solved from the worker's matrices. A history record carries
// data from one worker mode to the next, so the order 0, 1, 2 matters. The fixture holds the
// elasticity matrix and the output arrays that ftsa() overwrites, so a test that needs an earlier
// result must copy it before the next call.
class FlatTriangleShell : public TerminalTest {
 protected:
  void TearDown() override { flat_triangle_messages() = {}; }
  std::vector<double> d = plane_stress(1.0e6, 0.25);
  double ek[324] = {}, wm[63] = {}, wb[81] = {};
  int ftsa(const double* x, const double* y, const double* z, const double* h) {
    // The start value 99 is no expected status, so a call that forgot to set ierr would fail the
    // test.
    int ierr = 99;
    FTSA31(ek, wm, wb, d.data(), x, y, z, h, 1, 7, kUnitTerminalOut, 0, ierr);
    return ierr;
  }
};

// Zero-based places of the membrane and bending freedoms among the 18 of the element, six per
// corner in the order u, v, w and three rotations. The membrane part takes u, v and the rotation
// about z, the bending part takes w and the other two rotations; together the tables cover each of
// 0 to 17 once.
const int kMem[9] = {0, 1, 5, 6, 7, 11, 12, 13, 17};
const int kBen[9] = {2, 3, 4, 8, 9, 10, 14, 15, 16};

TEST_F(FlatTriangleShell, TriangleOnTheXAxisPlacesThePartsUnchanged) {
  const double x[3] = {1.0, 3.0, 1.5}, y[3] = {2.0, 2.0, 3.2}, z[3] = {0.5, 0.5, 0.5};
  const double h[3] = {0.02, 0.02, 0.02};
  ASSERT_EQ(ftsa(x, y, z, h), 0);
  double t[9];
  int st = 1;
  TRAN31(t, x, y, z, st);
  EXPECT_EQ(st, 0);
  // Side 1-2 runs along global x, so the frame must be the identity; k % 4 == 0 picks the diagonal
  // places 0, 4 and 8.
  for (int k = 0; k < 9; ++k) EXPECT_NEAR(t[k], k % 4 == 0 ? 1.0 : 0.0, 1e-15);
  // The same triangle seen from corner 1: x less 1.0 and y less 2.0. With an identity frame, the
  // parts computed from these local coordinates can be compared with the global matrix entry by
  // entry.
  const double xl[3] = {0.0, 2.0, 0.5}, yl[3] = {0.0, 0.0, 1.2};
  double sm[81], wm2[63], sb[81], wb2[81];
  int ierr = 0;
  HLST31(sm, wm2, d.data(), xl, yl, 0.02, 1, 7, kUnitTerminalOut, 0, ierr);
  TEBA31(sb, wb2, d.data(), xl, yl, h, 7, kUnitTerminalOut, 0, ierr);
  ASSERT_EQ(ierr, 0);
  for (int i = 0; i < 9; ++i)
    for (int j = 0; j < 9; ++j) {
      EXPECT_NEAR(ek[kMem[i] + 18 * kMem[j]], sm[i + 9 * j], 1e-9 * std::fabs(sm[0]));
      EXPECT_NEAR(ek[kBen[i] + 18 * kBen[j]], sb[i + 9 * j], 1e-9 * std::fabs(sb[0]));
      // No membrane-bending coupling in local axes.
      EXPECT_EQ(ek[kMem[i] + 18 * kBen[j]], 0.0);
    }
  for (int k = 0; k < 63; ++k) EXPECT_NEAR(wm[k], wm2[k], 1e-12 * max_abs({wm2, wm2 + 63}));
  for (int k = 0; k < 81; ++k) EXPECT_NEAR(wb[k], wb2[k], 1e-12 * max_abs({wb2, wb2 + 81}));
}

// A turned element has different matrix entries but the same eigenvalues, because the frame change
// is an orthogonal similarity. Unequal corner thicknesses make sure that they travel with their
// corners.
TEST_F(FlatTriangleShell, RigidlyRotatedTriangleKeepsItsStiffness) {
  const double x[3] = {0.0, 2.0, 0.5}, y[3] = {0.0, 0.0, 1.2}, z[3] = {0.0, 0.0, 0.0};
  const double h[3] = {0.02, 0.03, 0.025};
  ASSERT_EQ(ftsa(x, y, z, h), 0);
  const std::vector<double> k0(ek, ek + 324);
  // Rotation about the axis (1, 2, 2)/3 by 0.7 rad, then a shift.
  const double c = std::cos(0.7), s = std::sin(0.7), a[3] = {1.0 / 3, 2.0 / 3, 2.0 / 3};
  double r[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      // Entry (i, j) of the cross-product matrix of the axis: 3 - i - j is the remaining index,
      // and the sign is minus when j follows i cyclically. For i = 0, j = 1 this is -a[2], for i =
      // 1, j = 0 it is +a[2].
      const double cross = i == j ? 0.0 : (((j - i + 3) % 3 == 1 ? -1.0 : 1.0) * a[3 - i - j]);
      r[i][j] = (i == j ? c : 0.0) + (1 - c) * a[i] * a[j] + s * cross;
    }
  double xr[3], yr[3], zr[3];
  for (int k = 0; k < 3; ++k) {
    const double p[3] = {x[k], y[k], z[k]};
    // The shift (5, -1, 2) must have no effect on the stiffness, which may depend on coordinate
    // differences alone.
    xr[k] = 5.0 + r[0][0] * p[0] + r[0][1] * p[1] + r[0][2] * p[2];
    yr[k] = -1.0 + r[1][0] * p[0] + r[1][1] * p[1] + r[1][2] * p[2];
    zr[k] = 2.0 + r[2][0] * p[0] + r[2][1] * p[1] + r[2][2] * p[2];
  }
  ASSERT_EQ(ftsa(xr, yr, zr, h), 0);
  const std::vector<double> k1(ek, ek + 324);
  const auto e0 = sym_eigenvalues(k0, 18), e1 = sym_eigenvalues(k1, 18);
  for (int k = 0; k < 18; ++k) EXPECT_NEAR(e1[k], e0[k], 1e-9 * e0[17]) << k;
  // Six rigid motions of the element in space.
  EXPECT_LT(std::fabs(e1[5]), 1e-9 * e0[17]);
  // The eigenvalues are ascending, so index 6 is the first that must carry strain energy; a value
  // near zero here would mean a spurious mechanism beyond the six rigid motions.
  EXPECT_GT(e1[6], 1e-6 * e0[17]);
  // The frame: rows e1 along side 1-2, e3 the rotated z axis.
  double t[9];
  int st = 0;
  TRAN31(t, xr, yr, zr, st);
  for (int j = 0; j < 3; ++j) {
    // T is stored by columns, so t[3 * j] runs along its first row. The unrotated frame was the
    // identity, hence row i must equal column i of the rotation r.
    EXPECT_NEAR(t[3 * j], r[j][0], 1e-14);
    EXPECT_NEAR(t[3 * j + 1], r[j][1], 1e-14);
    EXPECT_NEAR(t[3 * j + 2], r[j][2], 1e-14);
  }
}

TEST_F(FlatTriangleShell, CornersOnCornerOneOrCollinearAreRefused) {
  const double h[3] = {0.02, 0.02, 0.02};
  struct Case {
    const char* what;
    double x[3], y[3], z[3];
    const char* part_lines;  // the part's own lines before those of FTSA31
  };
  // Coincident corners give the message of FTSA31 alone. Collinear corners get as far as the
  // membrane part, whose own block with flag -2 therefore comes first.
  const Case cases[] = {
      {"corner 2 on corner 1", {1, 1, 2}, {1, 1, 3}, {0, 0, 0}, ""},
      {"corner 3 on corner 1", {1, 2, 1}, {1, 3, 1}, {0, 0, 0}, ""},
      {"collinear", {0, 1, 2}, {0, 1, 2}, {0, 1, 2},
       "\n\n\n *** ERROR RETURN FROM HLST31 ***\n\n     ERROR FLAG = -2\n\n"
       "     ELEMENT     7   IN ERROR\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ftsa(c.x, c.y, c.z, h), -2);
    EXPECT_EQ(printed(), std::string(c.part_lines) +
                             "\n\n\n *** ERROR RETURN FROM FTSA31 ***\n\n"
                             "     ELEMENT     7   IN ERROR\n");
    // The fill value 4 shows whether a refused frame was written to; here TRAN31 refuses the
    // collinear corners as well.
    double t[9] = {4, 4, 4, 4, 4, 4, 4, 4, 4};
    int st = 0;
    TRAN31(t, c.x, c.y, c.z, st);
    EXPECT_EQ(st, -2);
    EXPECT_EQ(t[0], 4.0);
  }
}

TEST_F(FlatTriangleShell, SplitAndMergeFollowTheFreedomTable) {
  double v[18];
  // Each entry is its index plus one, so a split value names the place it was taken from.
  for (int k = 0; k < 18; ++k) v[k] = k + 1;
  double vm[9], vb[9];
  SPLT31(vm, vb, v);
  for (int k = 0; k < 9; ++k) {
    EXPECT_EQ(vm[k], kMem[k] + 1);
    EXPECT_EQ(vb[k], kBen[k] + 1);
  }
  // Three points of (Nx, Ny, Nxy) and (Mx, My, Mxy) become (Nx, Ny, Mx, My,
  // Mxy, Nxy) per point.
  const double n[9] = {1, 2, 3, 11, 12, 13, 21, 22, 23};
  // Signs tell the two parts apart, the tens tell the point and the units the component, so 13 is
  // Nxy of the second point and must land at index 11, after that point's moments.
  const double m[9] = {-1, -2, -3, -11, -12, -13, -21, -22, -23};
  double list[18];
  MERG31(n, m, list);
  const double expected[18] = {1,  2,  -1,  -2,  -3,  3,  11, 12, -11,
                               -12, -13, 13, 21, 22, -21, -22, -23, 23};
  for (int k = 0; k < 18; ++k) EXPECT_EQ(list[k], expected[k]) << k;
}

// ---- The worker of model code 0 --------------------------------------------

// One triangle of the model arrays: nodes 1 to 3 of TCOORD, material
// E = 1e6, nu = 0.25, thickness 0.001.
struct FlatTriModel {
  std::vector<double> tcoord;
  double matrec[2] = {1.0e6, 0.25};
  double georec[1] = {0.001};
  // Longer than the 166 words the worker needs, and all zero, which is the state of a record
  // before initiation.
  std::vector<double> hist = std::vector<double>(170, 0.0);
  double trot[9] = {};
  // Three points of six resultants each.
  double ev[18] = {};
  double ek[324] = {};
};

TEST_F(FlatTriangleShell, WorkerInitiationLaysOutTheRecordAndRefusesAShortOne) {
  struct Case {
    int nhist;
    int status;
    const char* printed;
  };
  const Case cases[] = {{166, 0, ""}, {170, 0, ""}, {165, -1, "*** ERROR IN TRISH01 ***\n"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nhist);
    FlatTriModel m;
    int ierr = 0;
    // Displacements, coordinates and nodes are null: initiation has to manage without them.
    TRISH01(3, m.ek, m.ev, nullptr, nullptr, m.matrec, m.georec, nullptr, m.hist.data(), m.trot,
            c.nhist, 0, kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, c.status);
    EXPECT_EQ(printed(), c.printed);
    if (c.status == 0) {
      // The length, then one-based starts of the record's blocks: corner x, y and z at 11, 14 and
      // 17, thicknesses at 20, and two blocks at 23 and 86. Their lengths, 86 - 23 = 63 and 167 -
      // 86 = 81, equal the sizes of wm and wb in the fixture. 167 is one past the end, so 166
      // words suffice and 165 do not.
      const std::vector<double> head = {double(c.nhist), 11, 14, 17, 20, 23, 86, 167};
      EXPECT_EQ(std::vector<double>(m.hist.begin(), m.hist.begin() + 8), head);
    } else {
      EXPECT_EQ(m.hist[0], 0.0);
    }
  }
  // A stiffness request on a record never initiated is refused, not read.
  FlatTriModel m;
  // A failure lowers the caller's ierr by one instead of setting a fixed code, so starting from -2
  // the refusal must give -3.
  int ierr = -2;
  TRISH01(3, m.ek, m.ev, nullptr, nullptr, m.matrec, m.georec, nullptr, m.hist.data(), m.trot,
          170, 1, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, -3);
  EXPECT_EQ(printed(), "*** ERROR IN TRISH01 ***\n");
}

TEST_F(FlatTriangleShell, WorkerStiffnessIsFixedAndUpdateGivesThreeEqualPoints) {
  FlatTriModel m;
  m.tcoord = {9, 9, 9, 0.3, 0.1, 0.2, 1.4, 0.5, 0.0, 0.6, 1.3, 0.4};  // nodes 2 to 4 used
  const std::int32_t nodes[3] = {2, 3, 4};
  std::vector<double> disp(24, 0.0);
  int ierr = 0;
  TRISH01(1, m.ek, m.ev, disp.data(), m.tcoord.data(), m.matrec, m.georec, nodes,
          m.hist.data(), m.trot, 170, 0, kUnitTerminalOut, ierr);
  TRISH01(1, m.ek, m.ev, disp.data(), m.tcoord.data(), m.matrec, m.georec, nodes,
          m.hist.data(), m.trot, 170, 1, kUnitTerminalOut, ierr);
  ASSERT_EQ(ierr, 0);
  const std::vector<double> k0(m.ek, m.ek + 324);
  // Displacements that differ in every freedom; the stiffness must come out bit for bit the same,
  // as this element is linear.
  for (int k = 0; k < 24; ++k) disp[k] = 0.01 * std::sin(k + 1.0);
  TRISH01(1, m.ek, m.ev, disp.data(), m.tcoord.data(), m.matrec, m.georec, nodes,
          m.hist.data(), m.trot, 170, 1, kUnitTerminalOut, ierr);
  EXPECT_EQ(std::vector<double>(m.ek, m.ek + 324), k0);
  // The record keeps the corners and thicknesses.
  EXPECT_EQ(m.hist[10], 0.3);
  EXPECT_EQ(m.hist[13], 0.1);
  EXPECT_EQ(m.hist[16], 0.2);
  EXPECT_EQ(m.hist[21], 0.001);
  TRISH01(1, m.ek, m.ev, disp.data(), m.tcoord.data(), m.matrec, m.georec, nodes,
          m.hist.data(), m.trot, 170, 2, kUnitTerminalOut, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(printed(), "");
  for (int p = 1; p < 3; ++p)
    for (int c = 0; c < 6; ++c) EXPECT_EQ(m.ev[6 * p + c], m.ev[c]);
  // Guards the comparison above, which three points of zeros would also pass.
  EXPECT_NE(m.ev[0], 0.0);
  double t[9];
  int st = 0;
  // The update must deliver the very frame that follows from the corners kept in the record, hence
  // the exact comparison.
  TRAN31(t, &m.hist[10], &m.hist[13], &m.hist[16], st);
  for (int k = 0; k < 9; ++k) EXPECT_EQ(m.trot[k], t[k]);
}

TEST_F(FlatTriangleShell, WorkerOnCoincidentCornersFailsAndLeavesTheResultsAlone) {
  FlatTriModel m;
  // Nodes 1 and 2 coincide, so side 1-2 has no length and no frame exists.
  m.tcoord = {0.3, 0.1, 0.2, 0.3, 0.1, 0.2, 0.6, 1.3, 0.4};
  const std::int32_t nodes[3] = {1, 2, 3};
  std::vector<double> disp(18, 0.01);
  for (double& v : m.ev) v = 5.0;
  for (double& v : m.trot) v = 6.0;
  int ierr = 0;
  TRISH01(4, m.ek, m.ev, disp.data(), m.tcoord.data(), m.matrec, m.georec, nodes, m.hist.data(),
          m.trot, 170, 0, kUnitTerminalOut, ierr);
  TRISH01(4, m.ek, m.ev, disp.data(), m.tcoord.data(), m.matrec, m.georec, nodes, m.hist.data(),
          m.trot, 170, 1, kUnitTerminalOut, ierr);
  // Initiation does not look at the geometry and leaves ierr at 0; the stiffness call then takes
  // it to -1 and the update to -2, because ierr is handed on between the calls.
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(),
            "\n\n\n *** ERROR RETURN FROM FTSA31 ***\n\n     ELEMENT     4   IN ERROR\n"
            "*** ERROR IN TRISH01 ***\n");
  TRISH01(4, m.ek, m.ev, disp.data(), m.tcoord.data(), m.matrec, m.georec, nodes, m.hist.data(),
          m.trot, 170, 2, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, -2);
  // The update prints the worker's line without a new FTSA31 block, and must leave the fill values
  // 5 and 6 in place.
  EXPECT_EQ(printed(), "*** ERROR IN TRISH01 ***\n");
  for (double v : m.ev) EXPECT_EQ(v, 5.0);
  for (double v : m.trot) EXPECT_EQ(v, 6.0);
}

TEST_F(FlatTriangleShell, TraceLinesAroundTheStiffness) {
  const double x[3] = {0.0, 2.0, 0.5}, y[3] = {0.0, 0.0, 1.2}, z[3] = {0.0, 0.0, 0.0};
  const double h[3] = {0.02, 0.02, 0.02};
  int ierr = 1;
  FTSA31(ek, wm, wb, d.data(), x, y, z, h, 1, 7, kUnitTerminalOut, 2, ierr);
  EXPECT_EQ(ierr, 0);
  const std::string out = printed();
  // A search backwards from position 0 can match only at the start, so this tests the beginning of
  // the text.
  EXPECT_EQ(out.rfind("\n\n\n ENTERING FTSA31 FOR ELEMENT     7 :\n\n     CORNER THICKNESSES :\n"
                      "     H1 =",
                      0),
            0u)
      << out;
  for (const char* line : {"     CORNER COORDINATES :\n     X1 =", "\n     Z1 =",
                           "\n\n     ELASTICITY MATRIX  :\n"})
    EXPECT_NE(out.find(line), std::string::npos) << line;
  // The closing line with its three leading newlines and its own newline is 37 characters long.
  EXPECT_EQ(out.substr(out.size() - 37), "\n\n\n LEAVING FTSA31 FOR ELEMENT     7\n");
  EXPECT_EQ(out.find("STIFFNESS MATRIX"), std::string::npos);
  // Level 3 adds the matrix, printed as 18 rows in three groups of columns.
  FTSA31(ek, wm, wb, d.data(), x, y, z, h, 1, 7, kUnitTerminalOut, 3, ierr);
  const std::string out3 = printed();
  EXPECT_NE(out3.find("\n     ELEMENT STIFFNESS MATRIX :\n\n"), std::string::npos);
  // Columns print in groups of eight, so 18 columns give 8 + 8 + 2 and the last heading holds 17
  // and 18.
  EXPECT_NE(out3.find(std::string(13, ' ') + "17" + std::string(13, ' ') + "18\n"),
            std::string::npos);
}

// The distorted patch of ten triangles in the global x-y plane, six
// freedoms per node, edge nodes prescribed from a field, inner nodes
// solved; returns each triangle's resultants (Nx, Ny, Mx, My, Mxy, Nxy)
// turned to global axes.
std::vector<std::array<double, 6>> patch_resultants(
    const std::function<std::array<double, 6>(double, double)>& field) {
  const Patch patch;
  const int nn = static_cast<int>(patch.xy.size()), nd = 6 * nn;
  std::vector<double> tcoord;
  for (const auto& p : patch.xy) tcoord.insert(tcoord.end(), {p[0], p[1], 0.0});
  std::vector<double> big(nd * nd, 0.0), u(nd, 0.0);
  std::vector<FlatTriModel> models(patch.tris.size());
  for (std::size_t e = 0; e < patch.tris.size(); ++e) {
    FlatTriModel& m = models[e];
    const std::int32_t nodes[3] = {patch.tris[e][0] + 1, patch.tris[e][1] + 1,
                                   patch.tris[e][2] + 1};
    int ierr = 0;
    // Initiation must come before the stiffness. That u is still zero does not matter, since the
    // stiffness does not depend on it.
    for (int mode : {0, 1})
      TRISH01(int(e) + 1, m.ek, m.ev, u.data(), tcoord.data(), m.matrec, m.georec, nodes,
              m.hist.data(), m.trot, 170, mode, kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, 0);
    // Local freedom a belongs to corner a / 6 and component a % 6. In the first triangle, nodes 1,
    // 2 and 6, a = 14 is component 2 of corner 3 and goes to global row 6 * 5 + 2 = 32. Shared
    // nodes sum the contributions of their triangles.
    for (int a = 0; a < 18; ++a)
      for (int b = 0; b < 18; ++b)
        big[(6 * (nodes[a / 6] - 1) + a % 6) + nd * (6 * (nodes[b / 6] - 1) + b % 6)] +=
            m.ek[a + 18 * b];
  }
  std::vector<int> free;
  for (int n = 0; n < nn; ++n) {
    if (Patch::inner(n)) {
      for (int c = 0; c < 6; ++c) free.push_back(6 * n + c);
    } else {
      const auto f = field(patch.xy[n][0], patch.xy[n][1]);
      for (int c = 0; c < 6; ++c) u[6 * n + c] = f[c];
    }
  }
  // K_ff u_f = -K_fp u_p by Gaussian elimination with partial pivoting.
  const int nf = static_cast<int>(free.size());
  // One extra column, number nf, carries the right-hand side through the elimination.
  std::vector<double> a(nf * (nf + 1), 0.0);
  for (int i = 0; i < nf; ++i) {
    for (int j = 0; j < nf; ++j) a[i + nf * j] = big[free[i] + nd * free[j]];
    double rhs = 0.0;
    // The sum may run over all freedoms because the free entries of u are still zero here; the
    // solution is written into u only after the solve.
    for (int j = 0; j < nd; ++j) rhs -= big[free[i] + nd * j] * u[j];
    a[i + nf * nf] = rhs;
  }
  for (int k = 0; k < nf; ++k) {
    int p = k;
    for (int i = k + 1; i < nf; ++i)
      if (std::fabs(a[i + nf * k]) > std::fabs(a[p + nf * k])) p = i;
    // The swap reaches column nf, so the right-hand side moves with its row.
    for (int j = 0; j <= nf; ++j) std::swap(a[k + nf * j], a[p + nf * j]);
    for (int i = k + 1; i < nf; ++i) {
      const double f = a[i + nf * k] / a[k + nf * k];
      for (int j = k; j <= nf; ++j) a[i + nf * j] -= f * a[k + nf * j];
    }
  }
  std::vector<double> sol(nf);
  for (int i = nf - 1; i >= 0; --i) {
    double s = a[i + nf * nf];
    for (int j = i + 1; j < nf; ++j) s -= a[i + nf * j] * sol[j];
    sol[i] = s / a[i + nf * i];
  }
  for (int i = 0; i < nf; ++i) u[free[i]] = sol[i];
  // Each triangle's update, its local resultants turned back to x, y.
  std::vector<std::array<double, 6>> out;
  // The update reuses the models of the first loop, whose records were filled by the stiffness
  // call, and needs the complete u.
  for (std::size_t e = 0; e < patch.tris.size(); ++e) {
    FlatTriModel& m = models[e];
    const std::int32_t nodes[3] = {patch.tris[e][0] + 1, patch.tris[e][1] + 1,
                                   patch.tris[e][2] + 1};
    int ierr = 0;
    TRISH01(int(e) + 1, m.ek, m.ev, u.data(), tcoord.data(), m.matrec, m.georec, nodes,
            m.hist.data(), m.trot, 170, 2, kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, 0);
    // Rows of T: e1 = (c, s, 0), e2 = (-s, c, 0) since the patch is flat.
    const double c = m.trot[0], s = m.trot[3];
    // Turns a symmetric tensor from local to global axes. For side 1-2 along global y, c = 0 and s
    // = 1: the local xx value becomes the global yy value and the shear changes sign.
    auto to_global = [c, s](double xx, double yy, double xy) {
      return std::array<double, 3>{c * c * xx + s * s * yy - 2 * c * s * xy,
                                   s * s * xx + c * c * yy + 2 * c * s * xy,
                                   c * s * (xx - yy) + (c * c - s * s) * xy};
    };
    // The worker lists Nxy last, after the moments, so the membrane triple takes index 5 and the
    // moment triple indices 2 to 4.
    const auto n = to_global(m.ev[0], m.ev[1], m.ev[5]);
    const auto mm = to_global(m.ev[2], m.ev[3], m.ev[4]);
    out.push_back({n[0], n[1], mm[0], mm[1], mm[2], n[2]});
  }
  return out;
}

TEST_F(FlatTriangleShell, MembranePatchTestWithAndWithoutRigidRotation) {
  // eps = (1, 1, 1)e-3 with E = 1e6, nu = 0.25, t = 0.001:
  // N/t = E/(1 - nu^2) (1 + nu) 1e-3 = 1333.33 and E/(2(1 + nu)) 1e-3 = 400.
  const double q = 1.0e6 / (1 - 0.0625);
  const double nx = q * 1.25e-3, nxy = 1.0e6 / 2.5 * 1e-3;
  for (double om : {0.0, 1e-3}) {
    SCOPED_TRACE(om);
    // The om terms are a small rigid rotation: they cancel in du/dy + dv/dx, which stays 1e-3, and
    // match the nodal rotation om, so both runs must give the same forces.
    const auto res = patch_resultants([om](double x, double y) {
      return std::array<double, 6>{1e-3 * (x + y / 2) - om * y, 1e-3 * (y + x / 2) + om * x,
                                   0.0, 0.0, 0.0, om};
    });
    // Inner nodes were solved, not prescribed, so a constant state in all ten distorted triangles
    // shows that the elements reproduce it together.
    for (const auto& r : res) {
      EXPECT_NEAR(r[0] / 0.001, nx, 1e-8 * nx);
      EXPECT_NEAR(r[1] / 0.001, nx, 1e-8 * nx);
      EXPECT_NEAR(r[5] / 0.001, nxy, 1e-8 * nx);
      for (int k = 2; k < 5; ++k) EXPECT_NEAR(r[k], 0.0, 1e-20);
    }
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(FlatTriangleShell, BendingPatchTest) {
  // w = 1e-3 (x^2 + xy + y^2)/2: kappa = (1, 1, 1)e-3 and, with the
  // plate stiffness D = E t^3 / (12 (1 - nu^2)), M = -D (1 + nu) 1e-3 =
  // -1.111e-7 and Mxy = -D (1 - nu)/2 1e-3 = -3.333e-8.
  const double db = 1.0e6 * 1e-9 / (12 * (1 - 0.0625));
  const double mx = -db * 1.25e-3, mxy = -db * 0.375e-3;
  // Ties the computed references to the rounded figures above: D = 1e-3 / 11.25 = 8.889e-5, times
  // 1.25e-3 and 0.375e-3.
  EXPECT_NEAR(mx, -1.111e-7, 1e-10);
  EXPECT_NEAR(mxy, -3.333e-8, 1e-11);
  const auto res = patch_resultants([](double x, double y) {
    const double wx = 1e-3 * (x + y / 2), wy = 1e-3 * (y + x / 2);
    // The rotations must fit the slopes, wy about x and -wx about y; a wrong sign would prescribe
    // edge rotations that contradict w and spoil the constant curvature.
    return std::array<double, 6>{0.0, 0.0, 1e-3 * (x * x + x * y + y * y) / 2, wy, -wx, 0.0};
  });
  for (const auto& r : res) {
    EXPECT_NEAR(r[2], mx, 1e-6 * std::fabs(mx));
    EXPECT_NEAR(r[3], mx, 1e-6 * std::fabs(mx));
    EXPECT_NEAR(r[4], mxy, 1e-6 * std::fabs(mx));
    // Bending of a flat patch must leave the membrane forces at zero, so the tolerance is
    // absolute.
    EXPECT_NEAR(r[0], 0.0, 1e-9);
    EXPECT_NEAR(r[1], 0.0, 1e-9);
    EXPECT_NEAR(r[5], 0.0, 1e-9);
  }
}

}  // namespace
}  // namespace zanto
