// The tangent stiffness of a model with a heated membrane plate: the
// assembly hands the plate the iteration number, so the plate's load vector
// takes the change of its existing forces with the reduced material at the
// step's first assembly (iteration 0) and not at a later one.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/nonlinear/iteration_setup.h"
#include "base/process_records.h"
#include "data/named_array_copy.h"
#include "data/named_array_register.h"
#include "support/classic_beam_model.h"
#include "support/frame_system.h"

namespace zanto {
namespace plate_stiffness_assembly_test {

using PlateStiffnessAssembly = ClassicBeamTest;

// One plate (type 9) on the unit square in the XY plane; its element axes
// are the global axes (x from node 3 to node 4, z out of the plane).
const std::vector<P3> kSquare = {{1, 1, 0}, {0, 1, 0}, {0, 0, 0}, {1, 0, 0}};
const std::vector<std::vector<int>> kPlate = {{1, 2, 3, 4}};
constexpr double kE = 2.0e5, kNu = 0.3, kFy = 250.0, kAlpha = 1.2e-5, kThick = 0.02;
constexpr double kT = 400.0;

// Reduction curves of the material, tables of (T, factor): the modulus
// falls linearly to 0.5 at 1000 degrees, the yield stress to 0.2.
//   E:  f(400) = 0.80, f(450) = 0.775  -> share of change -0.025 / 0.80
//   fy: f(400) = 0.68, f(450) = 0.64   -> share of change -0.04 / 0.68
constexpr double kModulusCurve[] = {0, 2, 0.0, 1.0, 1000.0, 0.5};
constexpr double kYieldCurve[] = {0, 2, 0.0, 1.0, 1000.0, 0.2};
constexpr double kEAt400 = 0.8 * kE, kFyAt400 = 0.68 * kFy;

// The plate in the frame system: its type, 24-value element vectors, the
// coordinates, material, thickness and curves the plate reads, and room
// for its 24 x 24 matrix.
void add_plate(ClassicBeamModel& m) {
  std::int32_t err = 0, pos = 0;
  for (const char* name : {"TFLE", "DQL"}) {
    ARFREE(m.iw(), name, "NOCLEAN", 0, err);
    ARBOOK(m.iw(), name, pos, 24, "SKIP", "RE", 0, err);
    ASSERT_EQ(err, 0) << name;
  }
  ARBOOK(m.iw(), "TCOORD", pos, 3 * m.nnp(), "SKIP", "RE", 0, err);
  ASSERT_EQ(err, 0);
  m.in("MPEVEC", 2) = 25;
  m.in("MELTYP", 1) = 9;
  for (int n = 0; n < m.nnp(); ++n)
    for (int c = 0; c < 3; ++c) m.re("TCOORD", 3 * n + c + 1) = kSquare[n][c];
  double* mat = m.ra("TMAPA");
  mat[0] = kE, mat[1] = kNu, mat[2] = kFy, mat[4] = kAlpha;
  m.re("TGEPA", 1) = kThick;
  m.re("TCRGEO", 1) = 0.5;
  m.in("MATDEP", 1) = 1;  // modulus: curve 1
  m.in("MATDEP", 2) = 2;  // yield stress: curve 2
  const int row = ClassicBeamModel::kMxDpPr;
  for (int k = 0; k < 6; ++k) {
    m.re("TMPDEP", k + 1) = kModulusCurve[k];
    m.re("TMPDEP", row + k + 1) = kYieldCurve[k];
  }
  m.put("MXWELK", 24 * 24);
  CapacityLimits& z = maxcom();
  z.MXMAPR = ClassicBeamModel::kMxMaPr;
  z.MXGEPR = ClassicBeamModel::kMxGePr;
  z.MXTHPR = ClassicBeamModel::kMxThPr;
  z.MXDPPR = ClassicBeamModel::kMxDpPr;
  z.MXELRE = ClassicBeamModel::kMxElRe;
  sizcom().MXTPEL = ClassicBeamModel::kMxTpEl;
}

TEST_F(PlateStiffnessAssembly, HeatedPlateCorrectsItsForcesAtIterationZeroOnly) {
  // The plate at 400 degrees has expanded freely (total displacements
  // alpha T (x, y)), plus, when yielded, a uniaxial stress of 1.1 fy(T)
  // along x. The step heats it by dT. Its load vector (DQL, six values per
  // corner) is then, at the corners' x and y:
  //   thermal: +-f, f = E(T) alpha dT / (1 - nu) * t / 2, outwards (the
  //     consistent edge forces of the free thermal strain on a unit square;
  //     none after yield, where the material cannot take it);
  //   correction, at iteration 0 only: -share * TFLE, share the relative
  //     change of E (elastic) or of fy (yielded) from T to T + dT.
  struct Case {
    const char* name;
    double dt;
    bool yielded;
    double thermal, share;
  };
  const double f = kEAt400 * kAlpha * 50.0 / (1.0 - kNu) * kThick / 2.0;  // 1.3714...
  const Case cases[] = {
      {"elastic: modulus change", 50.0, false, f, -0.025 / 0.8},
      {"yielded: yield-stress change", 50.0, true, 0.0, -0.04 / 0.68},
      {"increment below 1e-5: no load", 1e-6, false, 0.0, 0.0},
  };
  // Outward directions of the corners (1,1), (0,1), (0,0), (1,0).
  const double out[4][2] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClassicBeamModel m(kSquare, kPlate);
    FrameSystem fs(m, FrameSystem::clamped({3}), FrameSystem::kSkyline);
    add_plate(m);
    m.tempt(1)[0] = kT;
    m.tempi(1)[0] = c.dt;
    const double ex = c.yielded ? 1.1 * kFyAt400 / kEAt400 : 0.0;
    double* ul = m.per12("UL", 1);
    double* tfle = m.vec("TFLE", 1);
    for (int n = 0; n < 4; ++n) {
      ul[2 * n] = (kAlpha * kT + ex) * kSquare[n][0];
      ul[2 * n + 1] = (kAlpha * kT - kNu * ex) * kSquare[n][1];
      tfle[6 * n] = 1000.0 * (n + 1);
      tfle[6 * n + 1] = -300.0 * (n + 1);
    }
    for (int iter : {0, 1}) {
      SCOPED_TRACE("iteration " + std::to_string(iter));
      int ierr = 0;
      STIFMA(m.iw(), m.rw(), iter, 0, 0, ierr);
      ASSERT_EQ(ierr, 0) << printed();
      const double* dql = m.vec("DQL", 1);
      for (int n = 0; n < 4; ++n) {
        for (int k = 0; k < 2; ++k) {
          const int i = 6 * n + k;
          const double correction = iter == 0 ? -c.share * tfle[i] : 0.0;
          EXPECT_NEAR(dql[i], c.thermal * out[n][k] + correction, 1e-9 * 1000.0 * (n + 1))
              << "corner " << n + 1 << ", value " << k + 1;
        }
        for (int k = 2; k < 6; ++k) EXPECT_EQ(dql[6 * n + k], 0.0);
      }
    }
  }
}

}  // namespace plate_stiffness_assembly_test
}  // namespace zanto
