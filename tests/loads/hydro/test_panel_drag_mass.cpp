// Drag and added-mass loads of a flat panel: the drag options by the side
// the relative flow comes from, the tangential part, the added-mass force
// and node masses from the relative normal acceleration, and the node-mass
// list. Closed forms: 0.5 rho Cp u^2 A for flow square on the face, Ct u A
// tangentially, (Cm - 1) rho La a A for the added mass.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "loads/hydro/panel_drag_mass.h"
#include "loads/hydro/panel_pressure.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

constexpr int kDragLpu = kUnitTerminalOut;

class PanelDragMass : public TerminalTest {};

// A 2 x 2 horizontal square, counter-clockwise from above: normal +z.
const std::vector<double> kSquare = {0, 0, -3, 2, 0, -3, 2, 2, -3, 0, 2, -3};

// The node forces of the drag chain on the square with the same water
// velocity at every node and a still structure.
std::vector<double> drag_forces(const double* vel, double Cp, double Ct, int option) {
  const double rho = 1025.0;
  double T[9];
  int ierr = 0;
  MSC_0126(kSquare.data(), 4, T, kDragLpu, ierr);
  std::vector<double> kin(24, 0.0), vs(24, 0.0), f(24, 0.0);
  for (int k = 0; k < 4; ++k)
    for (int c = 0; c < 3; ++c) kin[6 * k + c] = vel[c];
  double u[12], alpha[4], pv[12];
  LOA_0150(4, T, kin.data(), u, alpha, vs.data(), kDragLpu, ierr);
  Pan_DragPres(4, u, alpha, Cp, Ct, rho, option, pv);
  LOA_0152(4, T, pv, kSquare.data(), f.data(), kDragLpu, ierr);
  EXPECT_EQ(ierr, 0);
  return f;
}

TEST_F(PanelDragMass, DragOptionsLoadTheFaceByFlowSide) {
  // Flow square onto the face from above (down, uz < 0) or from below (up,
  // uz > 0), speed 2, Cp 1.2: drag 0.5 rho Cp u^2 A along the flow. Option 1
  // loads only the inflow from above, 2 only from below, 3 both.
  const double rho = 1025.0, Cp = 1.2, A = 4.0, u = 2.0;
  const double drag = 0.5 * rho * Cp * u * u * A;
  struct Case {
    int option;
    double w;          // vertical water velocity
    double expect_fz;  // total vertical force
  } cases[] = {
      {1, -u, -drag}, {1, u, 0.0}, {2, -u, 0.0}, {2, u, drag}, {3, -u, -drag}, {3, u, drag},
      {4, -u, 0.0},
  };
  for (const Case& c : cases) {
    const double vel[3] = {0.0, 0.0, c.w};
    const std::vector<double> f = drag_forces(vel, Cp, 0.0, c.option);
    for (int k = 0; k < 4; ++k) {
      EXPECT_NEAR(f[6 * k + 2], c.expect_fz / 4.0, 1e-9 * drag) << c.option << " " << c.w;
      EXPECT_NEAR(f[6 * k], 0.0, 1e-9 * drag);
    }
  }
}

TEST_F(PanelDragMass, TangentialAndObliqueFlow) {
  // Along the face (3, 0, 0) with Ct 10: Ct u A along x, doubled by option
  // 3; no normal components, so equal shares. Oblique flow (1, 0, -1) at 45
  // degrees, option 1: the normal amplitude B = 0.5 rho Cp |u|^2 along u
  // times |cos 135| = 1/sqrt 2, i.e. (B/2, 0, -B/2).
  const double rho = 1025.0, Ct = 10.0, Cp = 1.0, A = 4.0;
  for (int option : {1, 3}) {
    const double vel[3] = {3.0, 0.0, 0.0};
    const std::vector<double> f = drag_forces(vel, 0.0, Ct, option);
    const double fx = Ct * 3.0 * A * (option == 3 ? 2.0 : 1.0);
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(f[6 * k], fx / 4.0, 1e-9) << option;
  }
  const double vel[3] = {1.0, 0.0, -1.0};
  const std::vector<double> f = drag_forces(vel, Cp, 0.0, 1);
  const double B = 0.5 * rho * Cp * 2.0;
  double F[3] = {0, 0, 0};
  for (int k = 0; k < 4; ++k)
    for (int c = 0; c < 3; ++c) F[c] += f[6 * k + c];
  EXPECT_NEAR(F[0], B / 2.0 * A, 1e-9);
  EXPECT_NEAR(F[1], 0.0, 1e-9);
  EXPECT_NEAR(F[2], -B / 2.0 * A, 1e-9);
}

TEST_F(PanelDragMass, NoRelativeFlowNoDrag) {
  // The structure moving with the water: no relative velocity, no load.
  double T[9];
  int ierr = 0;
  MSC_0126(kSquare.data(), 4, T, kDragLpu, ierr);
  std::vector<double> kin(24, 0.0), vs(24, 0.0), f(24, 1.0);
  for (int k = 0; k < 4; ++k) kin[6 * k + 2] = vs[6 * k + 2] = -2.0;
  double u[12], alpha[4], pv[12];
  LOA_0150(4, T, kin.data(), u, alpha, vs.data(), kDragLpu, ierr);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(alpha[k], 0.0);
  Pan_DragPres(4, u, alpha, 1.0, 1.0, 1025.0, 3, pv);
  LOA_0152(4, T, pv, kSquare.data(), f.data(), kDragLpu, ierr);
  for (double v : f) EXPECT_EQ(v, 0.0);
}

TEST_F(PanelDragMass, EquilateralTriangleSharesEqually) {
  const double s3 = std::sqrt(3.0);
  const std::vector<double> tri = {0, 0, 0, 2, 0, 0, 1, s3, 0};
  double T[9];
  int ierr = 0;
  MSC_0126(tri.data(), 3, T, kDragLpu, ierr);
  // Pressure vectors differing between the nodes: the triangle still shares
  // its force in thirds.
  const double pv[9] = {0, 0, 100, 0, 0, 300, 0, 0, 200};
  std::vector<double> f(18, 0.0);
  LOA_0152(3, T, pv, tri.data(), f.data(), kDragLpu, ierr);
  const double F = s3 * 200.0;  // area sqrt 3 times the mean 200
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(f[6 * k + 2], F / 3.0, 1e-9);
}

// One or two square shell elements sharing nodes 2 and 3.
struct MassModel {
  std::vector<double> xyz = {0, 0, -3, 2, 0, -3, 2, 2, -3, 0, 2, -3, 4, 0, -3, 4, 2, -3};
  std::vector<std::int32_t> mnpc = {1, 2, 3, 4, 2, 5, 6, 3};
  std::vector<std::int32_t> mpmnpc = {1, 5, 9};
  std::vector<double> acc = std::vector<double>(36, 0.0);
  std::vector<double> thydma = std::vector<double>(60, 0.0);
  std::vector<std::int32_t> mhydma = std::vector<std::int32_t>(10, 0);
  int count = 0;
  std::vector<double> f = std::vector<double>(24, 0.0);
  int add(int iel, double Cm, double La, double water_az) {
    const std::vector<double> H = [] {
      std::vector<double> h(20, 0.0);
      h[5] = 1025.0;
      return h;
    }();
    std::vector<double> kin(24, 0.0);
    for (int k = 0; k < 4; ++k) kin[6 * k + 5] = water_az;
    int ierr = 0;
    Pan_AddMass(iel, 0.0, 1, nullptr, H.data(), Cm, La, mnpc.data(), mpmnpc.data(), xyz.data(),
                acc.data(), kin.data(), thydma.data(), mhydma.data(), count, f.data(), kDragLpu,
                ierr);
    return ierr;
  }
};

TEST_F(PanelDragMass, AddedMassForceAndNodeMasses) {
  // Cm 2, La 0.5, water accelerating 3 m/s2 up on a still 2 x 2 face:
  // h = (Cm - 1) rho La = 512.5 kg/m2; force h a A along the normal, mass
  // h A in z, a quarter at each node.
  const double h = 1.0 * 1025.0 * 0.5, A = 4.0;
  MassModel m;
  ASSERT_EQ(m.add(1, 2.0, 0.5, 3.0), 0);
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(m.f[6 * k + 2], h * 3.0 * A / 4.0, 1e-9);
  ASSERT_EQ(m.count, 4);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(m.mhydma[k], k + 1);
    EXPECT_NEAR(m.thydma[6 * k + 2], h * A / 4.0, 1e-9);
    EXPECT_EQ(m.thydma[6 * k], 0.0);
  }
  // The neighbour adds to nodes 2 and 3 and appends 5 and 6.
  ASSERT_EQ(m.add(2, 2.0, 0.5, 3.0), 0);
  ASSERT_EQ(m.count, 6);
  EXPECT_EQ(m.mhydma[4], 5);
  EXPECT_EQ(m.mhydma[5], 6);
  EXPECT_NEAR(m.thydma[6 * 1 + 2], h * A / 2.0, 1e-9);
  EXPECT_NEAR(m.thydma[6 * 0 + 2], h * A / 4.0, 1e-9);
}

TEST_F(PanelDragMass, NoAddedMassWithoutExcessInertia) {
  // Cm 1 (or below), or no added-mass length: no force and no node masses.
  struct Case {
    double Cm, La;
  } cases[] = {{1.0, 0.5}, {0.8, 0.5}, {2.0, 0.0}};
  for (const Case& c : cases) {
    MassModel m;
    m.f.assign(24, 9.0);
    ASSERT_EQ(m.add(1, c.Cm, c.La, 3.0), 0);
    for (double v : m.f) EXPECT_EQ(v, 0.0) << c.Cm << " " << c.La;
    EXPECT_EQ(m.count, 0);
  }
}

}  // namespace
}  // namespace zanto
