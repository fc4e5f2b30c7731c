// The section core against closed forms computed from its own section
// points: the elastic beam matrix at rest, the geometric stiffness of a
// stretched beam, end moments of an end rotation, rigid motions, restrained
// heating, fully plastic sections, shear estimates and the error exit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "elements/beam/fibre/section_core.h"
#include "elements/beam/fibre/section_points.h"
#include "elements/beam/fibre/station_table.h"
#include "support/rotation_matrix.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

constexpr double kCoreL = 2.0, kCoreE = 2.0e5, kCoreNu = 0.3, kCoreRit = 3.0, kCoreAlpha = 1.2e-5;
constexpr int kCoreWords = 20;

using M3 = std::vector<double>;

M3 core_identity() { return {1, 0, 0, 0, 1, 0, 0, 0, 1}; }

// One beam along global x from the origin, its section the five points of a
// general section (corner areas 1 at y = +-1, z = +-2; centre area 2), its
// material the hardening law without hardening.
struct CoreBeam {
  int ipri = 0, nis = 3, nip = 5, mtyp = 1, nrwmat = kCoreWords, lstiff = 1, transform = 0, temp_flag = 0;
  double sy = 1e30;
  int kind = -1;
  std::vector<double> stations = std::vector<double>(22 * 8);
  std::vector<double> points = std::vector<double>(15);
  std::vector<double> mat = std::vector<double>(20, 0.0);
  std::vector<double> rw, rw0;
  M3 tc0 = core_identity(), tnod1 = core_identity(), tnod2 = core_identity();
  std::vector<double> x1 = {0, 0, 0}, x2 = {kCoreL, 0, 0}, u1 = {0, 0, 0}, u2 = {0, 0, 0};
  std::vector<double> e1 = {0, 0, 0}, e2 = {0, 0, 0};
  std::vector<double> temdat = {0, 0, 0, 0};
  std::vector<double> ekt = std::vector<double>(144), sint = std::vector<double>(12);
  std::vector<double> ekt2 = std::vector<double>(144), sint2 = std::vector<double>(12);
  int ierr = 9;

  explicit CoreBeam(int stations_given = 3) { set_stations(stations_given); }
  void set_stations(int given) {
    nis = given;
    int st = 0;
    BINPOL(0, 6, nis, stations.data(), st);
    Beam10c(6.0, 16.0, 4.0, 8.0, 4.0, 5, points.data());
    rw.assign(6 * nis + nis * nip * nrwmat, 0.0);
    for (int i = 0; i < nis * nip; ++i) rw[6 * nis + i * nrwmat + 12] = 1.0;  // strength
    rw0 = rw;
  }
  double sum(int py, int pz, bool absolute = false) const {
    double s = 0.0;
    for (int p = 0; p < nip; ++p) {
      const double y = points[3 * p], z = points[3 * p + 1];
      const double v = std::pow(y, py) * std::pow(z, pz);
      s += points[3 * p + 2] * (absolute ? std::fabs(v) : v);
    }
    return s;
  }
  void run() {
    mat[0] = kCoreE;
    mat[1] = kCoreNu;
    mat[2] = sy;
    mat[4] = kCoreAlpha;
    mat[5] = kind;
    const std::int32_t mp[1] = {1};
    const std::int32_t curves[4] = {0, 0, 0, 0};
    BEAM3D(ipri, 6, 1, lstiff, 1, mtyp, nip, nis, kCoreL, kCoreRit, mp, stations.data(), points.data(),
           e1.data(), e2.data(), mat.data(), temdat.data(), tc0.data(), tnod1.data(),
           tnod2.data(), x1.data(), x2.data(), u1.data(), u2.data(), rw.data(), nrwmat,
           ekt.data(), sint.data(), ekt2.data(), sint2.data(), 1, curves, nullptr, transform,
           temp_flag, rw0.data(), ierr);
  }
  double station(int s, int word) const { return rw[6 * (s - 1) + word - 1]; }
};

double& core_at(std::vector<double>& k, int i, int j) { return k[(i - 1) + 12 * (j - 1)]; }

// The Euler-Bernoulli beam of length L in element axes; bending in the
// x-z plane has its rotation terms with the opposite sign.
std::vector<double> core_elastic_matrix(double ea, double eiz, double eiy, double gj, double l) {
  std::vector<double> k(144, 0.0);
  auto put = [&](int i, int j, double v) { core_at(k, i, j) = core_at(k, j, i) = v; };
  put(1, 1, ea / l);
  put(7, 7, ea / l);
  put(1, 7, -ea / l);
  put(4, 4, gj / l);
  put(10, 10, gj / l);
  put(4, 10, -gj / l);
  const int v[4] = {2, 6, 8, 12}, w[4] = {3, 5, 9, 11};
  const double base[4][4] = {{12 / (l * l * l), 6 / (l * l), -12 / (l * l * l), 6 / (l * l)},
                             {0, 4 / l, -6 / (l * l), 2 / l},
                             {0, 0, 12 / (l * l * l), -6 / (l * l)},
                             {0, 0, 0, 4 / l}};
  const double sign[4] = {1, -1, 1, -1};
  for (int i = 0; i < 4; ++i)
    for (int j = i; j < 4; ++j) {
      put(v[i], v[j], eiz * base[i][j]);
      put(w[i], w[j], eiy * base[i][j] * sign[i] * sign[j]);
    }
  return k;
}

// The geometric stiffness of an axial force N in both bending planes.
std::vector<double> core_geometric_matrix(double n, double l) {
  std::vector<double> k(144, 0.0);
  auto put = [&](int i, int j, double v) { core_at(k, i, j) = core_at(k, j, i) = v; };
  const int v[4] = {2, 6, 8, 12}, w[4] = {3, 5, 9, 11};
  const double base[4][4] = {{6 / (5 * l), 0.1, -6 / (5 * l), 0.1},
                             {0, 2 * l / 15, -0.1, -l / 30},
                             {0, 0, 6 / (5 * l), -0.1},
                             {0, 0, 0, 2 * l / 15}};
  const double sign[4] = {1, -1, 1, -1};
  for (int i = 0; i < 4; ++i)
    for (int j = i; j < 4; ++j) {
      put(v[i], v[j], n * base[i][j]);
      put(w[i], w[j], n * base[i][j] * sign[i] * sign[j]);
    }
  return k;
}

void core_expect_matrix(const std::vector<double>& got, const std::vector<double>& want,
                        double tol) {
  for (int j = 1; j <= 12; ++j)
    for (int i = 1; i <= 12; ++i)
      EXPECT_NEAR(got[(i - 1) + 12 * (j - 1)], want[(i - 1) + 12 * (j - 1)], tol)
          << "(" << i << ", " << j << ")";
}

using SectionCore = TerminalTest;

TEST_F(SectionCore, ElasticBeamAtRest) {
  CoreBeam b;
  b.run();
  ASSERT_EQ(b.ierr, 0);
  const double gj = kCoreE / (2 * (1 + kCoreNu)) * kCoreRit;
  const auto want = core_elastic_matrix(kCoreE * b.sum(0, 0), kCoreE * b.sum(2, 0), kCoreE * b.sum(0, 2), gj, kCoreL);
  core_expect_matrix(b.ekt, want, 1e-9 * kCoreE);
  core_expect_matrix(b.ekt2, want, 1e-9 * kCoreE);
  for (double f : b.sint) EXPECT_EQ(f, 0.0);
  // Mirrored to the last bit before the transformation.
  for (int i = 0; i < 12; ++i)
    for (int j = 0; j < 12; ++j) EXPECT_EQ(b.ekt[i + 12 * j], b.ekt[j + 12 * i]);
  // Without stiffness the matrices stay zero and the forces come all the same.
  CoreBeam f;
  f.lstiff = 0;
  f.u2 = {1e-4, 0, 0};
  f.run();
  for (double k : f.ekt) EXPECT_EQ(k, 0.0);
  for (double k : f.ekt2) EXPECT_EQ(k, 0.0);
  EXPECT_NEAR(f.sint[6], kCoreE * f.sum(0, 0) * 1e-4 / kCoreL, 1e-9);
  EXPECT_EQ(printed(), "");
}

TEST_F(SectionCore, StretchedBeamGainsTheGeometricStiffness) {
  CoreBeam rest, pulled;
  rest.run();
  const double delta = 1e-4;
  pulled.u2 = {delta, 0, 0};
  pulled.run();
  ASSERT_EQ(pulled.ierr, 0);
  const double n = kCoreE * pulled.sum(0, 0) * delta / kCoreL;
  EXPECT_NEAR(pulled.station(2, 1), n, 1e-9 * n);
  EXPECT_NEAR(pulled.sint[0], -n, 1e-9 * n);
  EXPECT_NEAR(pulled.sint[6], n, 1e-9 * n);
  std::vector<double> gained(144);
  for (int i = 0; i < 144; ++i) gained[i] = pulled.ekt[i] - rest.ekt[i];
  core_expect_matrix(gained, core_geometric_matrix(n, kCoreL), 1e-9 * n);
}

TEST_F(SectionCore, EndRotationGivesTheEndMoments) {
  struct Case {
    const char* what;
    std::vector<double> axis;
    int near_moment, far_moment, near_shear;
    double ei_py, ei_pz, sign;
  };
  const double theta = 1e-3;
  const Case cases[] = {
      {"about z", {0, 0, 1}, 12, 6, 2, 2, 0, 1.0},
      {"about y", {0, 1, 0}, 11, 5, 3, 0, 2, -1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CoreBeam b;
    b.tnod2 = transpose3(rotation_about(c.axis, theta));
    b.run();
    ASSERT_EQ(b.ierr, 0);
    const double ei = kCoreE * b.sum(c.ei_py, c.ei_pz);
    EXPECT_NEAR(b.sint[c.near_moment - 1], 4 * ei * theta / kCoreL, 1e-9 * ei * theta);
    EXPECT_NEAR(b.sint[c.far_moment - 1], 2 * ei * theta / kCoreL, 1e-9 * ei * theta);
    EXPECT_NEAR(b.sint[c.near_shear - 1], c.sign * 6 * ei * theta / (kCoreL * kCoreL), 1e-9 * ei * theta);
  }
}

TEST_F(SectionCore, RigidMotionMakesNoForces) {
  std::mt19937 gen(3);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  CoreBeam b;
  const M3 rot = rotation_about({u(gen), u(gen), u(gen)}, 2.0);
  b.tnod1 = b.tnod2 = transpose3(rot);
  const std::vector<double> shift = {0.3, -0.2, 0.5};
  for (int i = 0; i < 3; ++i) {
    b.u1[i] = shift[i];
    b.u2[i] = rot[i] * kCoreL - b.x2[i] + shift[i];
  }
  b.run();
  ASSERT_EQ(b.ierr, 0);
  for (double f : b.sint) EXPECT_NEAR(f, 0.0, 1e-6);
  for (double f : b.sint2) EXPECT_NEAR(f, 0.0, 1e-6);
  // The stiffness turned with the beam: the transformed copy is the element
  // matrix rotated, here with rows and columns of the frame R^T.
  CoreBeam rest;
  rest.run();
  for (int i = 0; i < 12; ++i)
    for (int j = 0; j < 12; ++j) {
      double want = 0.0;
      for (int a = 0; a < 3; ++a)
        for (int c = 0; c < 3; ++c)
          want += rot[i % 3 + 3 * a] * rest.ekt[(i / 3 * 3 + a) + 12 * (j / 3 * 3 + c)] *
                  rot[j % 3 + 3 * c];
      EXPECT_NEAR(b.ekt2[i + 12 * j], want, 1e-8 * kCoreE) << i << ", " << j;
    }
}

// Restrained and heated below 20 degrees: the axial force of the blocked
// expansion, the moment of a gradient, each only once for the same
// temperatures; a short point record takes no thermal strain.
TEST_F(SectionCore, RestrainedHeating) {
  const double dt = 10.0, g = 4.0;
  CoreBeam b;
  b.temdat = {dt, 0, 0, 0};
  b.run();
  ASSERT_EQ(b.ierr, 0);
  const double ea = kCoreE * b.sum(0, 0);
  for (int s = 1; s <= 3; ++s) EXPECT_NEAR(b.station(s, 1), -ea * kCoreAlpha * dt, 1e-9 * ea * kCoreAlpha);
  EXPECT_NEAR(b.sint[0], ea * kCoreAlpha * dt, 1e-9 * ea * kCoreAlpha);
  b.run();
  EXPECT_NEAR(b.station(2, 1), -ea * kCoreAlpha * dt, 1e-9 * ea * kCoreAlpha);
  // Temperatures kept: the stored thermal strain stands for a new gradient.
  b.temp_flag = 1;
  b.temdat = {0, 0, g, 0};
  b.run();
  EXPECT_NEAR(b.station(2, 1), -ea * kCoreAlpha * dt, 1e-9 * ea * kCoreAlpha);

  CoreBeam grad;
  grad.temdat = {0, 0, g, 0};
  grad.run();
  ASSERT_EQ(grad.ierr, 0);
  const double want = kCoreE * kCoreAlpha * g * grad.sum(2, 0);
  for (int s = 1; s <= 3; ++s) {
    EXPECT_NEAR(grad.station(s, 3), want, 1e-9 * want);
    EXPECT_NEAR(grad.station(s, 1), 0.0, 1e-9);
  }

  CoreBeam linear;
  linear.mtyp = 10;
  linear.nrwmat = 2;
  linear.set_stations(3);
  linear.temdat = {dt, 0, g, 0};
  linear.run();
  ASSERT_EQ(linear.ierr, 0);
  for (double f : linear.sint) EXPECT_EQ(f, 0.0);
}

// Fully plastic fibres: a long stretch gives sigma_y times the area; a
// strong uniform curvature tends to sigma_y times the first moment of |y|.
TEST_F(SectionCore, PlasticSection) {
  const double sy = 300.0;
  CoreBeam b;
  b.sy = sy;
  b.u2 = {0.1, 0, 0};
  b.run();
  ASSERT_EQ(b.ierr, 0);
  for (int s = 1; s <= 3; ++s) EXPECT_NEAR(b.station(s, 1), sy * b.sum(0, 0), 1e-6 * sy);
  // The tangent of a yielded section is its geometric stiffness alone.
  EXPECT_NEAR(b.ekt[0], 0.0, 1e-6);

  for (double theta : {0.01, 0.1}) {
    CoreBeam m;
    m.sy = sy;
    m.tnod1 = transpose3(rotation_about({0, 0, 1}, -theta));
    m.tnod2 = transpose3(rotation_about({0, 0, 1}, theta));
    m.run();
    ASSERT_EQ(m.ierr, 0);
    for (int s = 1; s <= 3; ++s)
      EXPECT_NEAR(m.station(s, 3), sy * m.sum(1, 0, true), 1e-4 * sy * m.sum(1, 0, true))
          << theta;  // each fibre within the return mapping's tolerance
  }
}

// Shear estimates of three- and four-station elements: a linear moment
// gives its exact shear at every station whatever the rule; other counts
// leave the words as they were.
TEST_F(SectionCore, ShearEstimates) {
  const double theta = 1e-3;
  for (int given : {3, -3, 4, -4, 2, 5}) {
    SCOPED_TRACE(given);
    CoreBeam b(given);
    for (int s = 0; s < b.nis; ++s) b.rw[6 * s + 4] = b.rw[6 * s + 5] = -7.0;
    b.tnod1 = b.tnod2 = transpose3(rotation_about({0, 0, 1}, theta));
    b.u2 = {0, 0, 0};
    b.run();
    ASSERT_EQ(b.ierr, 0);
    const double v = -12.0 * kCoreE * b.sum(2, 0) * theta / (kCoreL * kCoreL);
    for (int s = 1; s <= b.nis; ++s) {
      if (b.nis == 3 || b.nis == 4) {
        EXPECT_NEAR(b.station(s, 5), v, 1e-9 * std::fabs(v)) << s;
        EXPECT_NEAR(b.station(s, 6), 0.0, 1e-9) << s;
      } else {
        EXPECT_EQ(b.station(s, 5), -7.0);
        EXPECT_EQ(b.station(s, 6), -7.0);
      }
    }
  }
}

// A skew beam with equal end eccentricities, stretched: the transformed
// copies are the frame and link transformation of the element results, with
// `transform` 1 in place.
TEST_F(SectionCore, TransformedResults) {
  const M3 rot = rotation_about({1, 2, 3}, 0.9);
  const std::vector<double> ecc = {0.1, 0.2, -0.1};
  CoreBeam local;
  local.tc0 = transpose3(rot);  // rows: the element axes in global components
  local.x2 = {rot[0] * kCoreL, rot[1] * kCoreL, rot[2] * kCoreL};
  local.e1 = local.e2 = ecc;
  local.u2 = {rot[0] * 1e-4, rot[1] * 1e-4, rot[2] * 1e-4};
  local.run();
  ASSERT_EQ(local.ierr, 0);
  CoreBeam inplace = local;
  inplace.transform = 1;
  inplace.run();
  EXPECT_EQ(inplace.sint, local.sint2);
  EXPECT_EQ(inplace.ekt, local.ekt2);
  EXPECT_EQ(inplace.sint2, local.sint2);
  EXPECT_NE(local.sint[0], 0.0);
  // Forces rotated to global axes; the node moments gain ecc x force.
  for (int end = 0; end < 2; ++end) {
    double f[3] = {}, m[3] = {};
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) {
        f[i] += local.tc0[j + 3 * i] * local.sint[6 * end + j];
        m[i] += local.tc0[j + 3 * i] * local.sint[6 * end + 3 + j];
      }
    m[0] += ecc[1] * f[2] - ecc[2] * f[1];
    m[1] += ecc[2] * f[0] - ecc[0] * f[2];
    m[2] += ecc[0] * f[1] - ecc[1] * f[0];
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(local.sint2[6 * end + i], f[i], 1e-9) << end << i;
      EXPECT_NEAR(local.sint2[6 * end + 3 + i], m[i], 1e-9) << end << i;
    }
  }
}

// Print level 3 writes the entering lines of the core and of the routines
// it calls, nothing more.
TEST_F(SectionCore, EnteringLinesAtLevelThree) {
  CoreBeam b;
  b.ipri = 3;
  b.run();
  ASSERT_EQ(b.ierr, 0);
  EXPECT_EQ(printed(),
            " ENTERING SUBROUTINE BEAM3D\n ENTERING SUBROUTINE BECO3D\n"
            " ENTERING SUBROUTINE LNOROT\n ENTERING SUBROUTINE LNOROT\n"
            " ENTERING SUBROUTINE TBEF3D\n ENTERING SUBROUTINE TBES3D\n");
}

TEST_F(SectionCore, ErrorExit) {
  CoreBeam b;
  b.kind = -2;
  b.run();
  EXPECT_EQ(b.ierr, -1);
  const std::string out = printed();
  EXPECT_EQ(out.rfind(" *** ERROR RETURN FROM BEAM3D\n     ERROR FLAG =    -1\n"
                      "     WITH INPUT PARAMETERS:\n",
                      0),
            0u);
  EXPECT_NE(out.find("     RWMAT = \n"), std::string::npos);
  EXPECT_NE(out.find("     SINT = \n"), std::string::npos);
  EXPECT_NE(out.find("     EKT = \n"), std::string::npos);
  EXPECT_EQ(out.substr(out.size() - 101), std::string(100, '-') + "\n");
  // The ends meet: the frame fails first.
  CoreBeam c;
  c.u2 = {-kCoreL, 0, 0};
  c.run();
  EXPECT_EQ(c.ierr, -1);
  EXPECT_NE(printed().find(" *** ERROR RETURN FROM BECO3D\n"), std::string::npos);
}

}  // namespace
}  // namespace zanto
