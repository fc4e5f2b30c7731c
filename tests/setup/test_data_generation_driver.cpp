// The portal frame deck taken from the read-in through the model input
// processing, the data generation and the element initialisation, in the
// order and with the bookings the main routine makes between them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/nonlinear/load_step_setup.h"
#include "base/process_records.h"
#include "base/views.h"
#include "data/array_start_index.h"
#include "data/named_array_register.h"
#include "loads/compact_load_list.h"
#include "setup/data_generation.h"
#include "setup/model_array_allocation.h"
#include "setup/model_input_processing.h"
#include "support/portal_input_deck.h"

namespace zanto {
namespace {

using R = std::vector<double>;
constexpr double kPi = 3.14159265358979323846;

// The deck's own numbers: both columns of PIPE 1 (1.2/0.040), the beam of
// PIPE 2 (0.8/0.025), steel of E 2.1e11, fy 3.55e8 and density 7850, the
// columns 12 long and the beam 15.
constexpr double kDataGenerationDriverE = 2.1e11, kDataGenerationDriverFy = 3.55e8, kRho = 7850.0;
constexpr double kColumnLength = 12.0, kBeamLength = 15.0;
constexpr double kColumnD = 1.2, kColumnT = 0.040, kBeamD = 0.8, kBeamT = 0.025;

double tube_area(double d, double t) { return kPi / 4 * (d * d - (d - 2 * t) * (d - 2 * t)); }
// The section routine works with pi in single precision.
double tube_second_moment(double d, double t) {
  const double di = d - 2 * t;
  return sp(kPi) / 64 * (d * d * d * d - di * di * di * di);
}

class DataGenerationDriver : public PortalInputDeck {
 protected:
  // Reads, sizes and books the portal deck and processes its input, as the
  // main routine does for a new analysis.
  void process_input() {
    prepare(portal("structure"));
    if (HasFatalFailure()) return;
    int flag = -99;
    INPPRO(iwa(), rwa(), first(), last(), nocc(), store_start(), flag);
    ASSERT_EQ(flag, 0) << print_file();
    int ierr = 0;
    ITSKDF(mstru(), kPrint, ierr);
    ASSERT_EQ(ierr, 0) << print_file();
    // The read-in store is given back before the data generation.
    ZERORA(iwa(), rwa(), start_, std::min<int>(next_, static_cast<int>(mem_.size())));
  }

  // The data generation, then the second allocation pass and the start
  // indexes checked against the register.
  int generate_data() {
    int ierr = -99;
    DTGEND(iwa(), rwa(), ierr);
    if (ierr != 0) return ierr;
    std::int32_t nerr = 0;
    NEWMAN(iwa(), rwa(), nocc(), 4, nerr);
    EXPECT_EQ(nerr, 0) << print_file();
    std::int32_t serr = 0;
    SETPTR(iwa(), kPrint, serr);
    EXPECT_EQ(serr, 0) << print_file();
    return ierr;
  }

  int initialise_elements() {
    int ierr = 0;
    Inp_2050(iwa(), rwa(), kPrint, ierr);
    EXPECT_EQ(ierr, 0) << print_file();
    ierr = -99;
    DTGENI(iwa(), rwa(), kPrint, ierr);
    return ierr;
  }

  const double* reals(std::string_view name) {
    std::int32_t e = 0;
    return real_array_at(iwa(), rwa(), name, 0, e);
  }
  // Local axis a (1 x, 2 y, 3 z) of element k.
  R axis(std::string_view name, int k, int a) {
    const double* t = reals(name) + 9 * (k - 1);
    return {t[a - 1], t[a + 2], t[a + 5]};
  }
};

TEST_F(DataGenerationDriver, PortalDeckThroughDataGeneration) {
  ASSERT_NO_FATAL_FAILURE(process_input());
  ASSERT_EQ(generate_data(), 0) << print_file();

  // Nodes 2 and 3 free, six degrees of freedom each.
  EXPECT_EQ(param("NEQ"), 12);
  EXPECT_EQ(sizcom().NEQ, 12);
  // The sizes of the equation system, where the second allocation pass reads
  // them; the sparse solver of this deck has no band width.
  EXPECT_GT(param("NWSOL"), 0);
  EXPECT_GT(param("NTK"), 0);
  EXPECT_EQ(param("NTK"), sizcom().NTK);
  EXPECT_EQ(param("NBW"), sizcom().NBW);

  // Element axes: up the left column, down the right one, along the beam.
  struct Axes {
    int element;
    R x, y, z;
  };
  const Axes axes[] = {{1, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
                       {2, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
                       {3, {0, 0, -1}, {-1, 0, 0}, {0, 1, 0}}};
  for (const Axes& a : axes) {
    EXPECT_EQ(axis("TROT", a.element, 1), a.x) << a.element;
    EXPECT_EQ(axis("TROT", a.element, 2), a.y) << a.element;
    EXPECT_EQ(axis("TROT", a.element, 3), a.z) << a.element;
    // Each system is right-handed: z = x cross y.
    const R x = axis("TROT", a.element, 1), y = axis("TROT", a.element, 2);
    EXPECT_EQ(axis("TROT", a.element, 3),
              (R{x[1] * y[2] - x[2] * y[1], x[2] * y[0] - x[0] * y[2], x[0] * y[1] - x[1] * y[0]}))
        << a.element;
  }

  // Gravity: A rho g at both ends of each beam's load of case 1, behind the
  // leading block.
  const double a1 = tube_area(kColumnD, kColumnT), a2 = tube_area(kBeamD, kBeamT);
  const int nel = param("NEL");
  ASSERT_EQ(nel, 3);
  const double area[3] = {a1, a2, a1};
  for (int k = 1; k <= 3; ++k) {
    const double w = area[k - 1] * kRho * -9.81;
    const double* q = reals("DLOADI") + 6 * nel + 6 * (k - 1);
    const R expected = {0, 0, w, 0, 0, w};
    for (int d = 0; d < 6; ++d)
      EXPECT_NEAR(q[d], expected[static_cast<std::size_t>(d)], 1e-6 * std::abs(w)) << k;
  }

  // Mass and centre of gravity: the columns' upper halves and the beam sit
  // at the height of the beam.
  const double m_columns = 2 * kColumnLength * a1 * kRho, m_beam = kBeamLength * a2 * kRho;
  const double total = m_columns + m_beam;
  EXPECT_NEAR(total, 34630.3, 0.05);
  const double zc = (m_columns / 2 + m_beam) * kColumnLength / total;
  EXPECT_NEAR(zc, 7.2418, 5e-5);
  const double* sm = reals("STRUMASS");
  ASSERT_NE(sm, nullptr);
  for (int d = 0; d < 3; ++d) EXPECT_NEAR(sm[d], total, 1e-6 * total) << d;
  EXPECT_NEAR(sm[6], kBeamLength / 2, 1e-9);
  EXPECT_NEAR(sm[7], 0.0, 1e-12);
  EXPECT_NEAR(sm[8], zc, 1e-6);
}

TEST_F(DataGenerationDriver, PortalDeckThroughElementInitialisation) {
  ASSERT_NO_FATAL_FAILURE(process_input());
  ASSERT_EQ(generate_data(), 0) << print_file();
  ASSERT_EQ(initialise_elements(), 0) << print_file();

  // The compact load list of the one load case: the lateral load at node 2,
  // the line loads data generation made of the gravity, and the gravity.
  std::int32_t e = 0;
  const std::int32_t* mploads = int_array_at(iwa(), "MPLOADS", 0, e);
  const std::int32_t* mloanos = int_array_at(iwa(), "MLOANOS", 0, e);
  const std::int32_t* mloadtyp = int_array_at(iwa(), "MLOADTYP", 0, e);
  ASSERT_EQ(e, 0);
  EXPECT_EQ(mploads[0], 1);
  EXPECT_EQ(mploads[1], 6);
  const std::int32_t codes[] = {11, 21, 21, 21, 51};
  const std::int32_t numbers[] = {2, 1, 2, 3};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(mloadtyp[k], codes[k]) << k;
  for (int k = 0; k < 4; ++k) EXPECT_EQ(mloanos[k], numbers[k]) << k;

  const int width = maxcom().MXELRE;
  const double* relpa = reals("RELPA");
  ASSERT_NE(relpa, nullptr);
  struct Member {
    int element;
    double length, iy;
  };
  // The Euler load is formed with pi in single precision.
  const double pi_sp = sp(kPi);
  const double pi2 = pi_sp * pi_sp;
  EXPECT_EQ(pi2, 9.869604950382893);
  const Member members[] = {{1, kColumnLength, tube_second_moment(kColumnD, kColumnT)},
                            {2, kBeamLength, tube_second_moment(kBeamD, kBeamT)},
                            {3, kColumnLength, tube_second_moment(kColumnD, kColumnT)}};
  for (const Member& m : members) {
    const double* r = relpa + width * (m.element - 1);
    EXPECT_DOUBLE_EQ(r[0], m.length) << m.element;
    // The member walk stops at each corner: every beam is its own member.
    EXPECT_DOUBLE_EQ(r[13], m.length) << m.element;
    const double euler = pi2 * kDataGenerationDriverE * m.iy / (m.length * m.length);
    EXPECT_NEAR(r[1], euler, 1e-12 * euler) << m.element;
    EXPECT_EQ(r[3], kDataGenerationDriverE) << m.element;
    EXPECT_EQ(r[4], 0.0) << m.element;
    EXPECT_EQ(r[5], kDataGenerationDriverFy) << m.element;
    EXPECT_EQ(r[6], 0.0) << m.element;
    for (int k = 7; k < 13; ++k) EXPECT_EQ(r[k], -1.0) << m.element << " " << k + 1;
  }
  // The axes as the element initialisation sets them, kept as the initial ones.
  for (int k = 1; k <= 3; ++k)
    for (int a = 1; a <= 3; ++a) EXPECT_EQ(axis("TROT_INI", k, a), axis("TROT", k, a)) << k;
  EXPECT_EQ(axis("TROT", 1, 2), (R{1, 0, 0}));
  EXPECT_EQ(axis("TROT", 3, 2), (R{-1, 0, 0}));
}

}  // namespace
}  // namespace zanto
