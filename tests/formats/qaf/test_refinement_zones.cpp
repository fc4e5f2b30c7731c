// Beam refinement zones: REFINE records, the split of a beam into pieces
// with their numbers, coordinates, parents and imperfection groups, the
// loads passed on to the pieces, and the bow shapes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "formats/qaf/refinement_zones.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

using IV = std::vector<std::int32_t>;
using RV = std::vector<double>;

// Beam 12 from node 1 (0,0,0) to node 2 (8,0,0) and a shell 20 on nodes
// 1, 2, 3, with room for `extra` more nodes and elements.
class Zones : public SizingDeck {
 protected:
  int split(const std::string& deck, int extra, int nelzon, int nnpzon, int group_type = -1) {
    read(deck);
    const int cap_n = 3 + extra, cap_e = 2 + extra;
    mnpex = {1, 2, 3};
    mnpex.resize(static_cast<std::size_t>(cap_n), 0);
    tcoord = {0, 0, 0, 8, 0, 0, 0, 8, 0};
    tcoord.resize(static_cast<std::size_t>(3 * cap_n), 0.0);
    melex = {12, 20};
    melex.resize(static_cast<std::size_t>(cap_e), 0);
    meltyp = {15, 24};
    meltyp.resize(static_cast<std::size_t>(cap_e), 0);
    mnpc = {1, 2, 1, 2, 3};
    mnpc.resize(static_cast<std::size_t>(5 + 2 * extra), 0);
    melecc.assign(mnpc.size(), 0);
    mpmnpc = {1, 3, 6};
    mpmnpc.resize(static_cast<std::size_t>(cap_e + 1), 0);
    mnelnp = {2, 2, 1};
    mnelnp.resize(static_cast<std::size_t>(cap_n), 0);
    melnp.assign(static_cast<std::size_t>(4 * cap_n), 0);
    melnp[0] = 1, melnp[1] = 2, melnp[4] = 1, melnp[5] = 2, melnp[8] = 2;
    meldiv.assign(static_cast<std::size_t>(cap_e), 1);
    mparnt.assign(static_cast<std::size_t>(cap_e), 9);
    melimp.assign(static_cast<std::size_t>(cap_e), 0);
    meximp.assign(8, 0);
    mimpty.assign(8, 0);
    timper.assign(40, 0.0);
    nimpg_ = 8;
    if (group_type >= 0) {
      meximp[0] = 3;
      mimpty[0] = group_type;
      timper[0] = 30.0;
      timper[1] = 0.001;
      melimp[0] = 1;
    }
    int ierr = 0, offset = 0;
    QAFZON(rwa(), first(), last(), 2, meldiv.data(), melex.data(), offset, kPrint, ierr);
    if (ierr != 0) return ierr;
    nnp_ = 3;
    nel_ = 2;
    const IV melloc(static_cast<std::size_t>(cap_e), 0);
    const RV zloc(3), ecc(9);
    REZONE(nnp_, nel_, 4, mparnt.data(), mnpc.data(), mpmnpc.data(), meltyp.data(), melloc.data(),
           melecc.data(), melimp.data(), melex.data(), mnpex.data(), mnelnp.data(), melnp.data(),
           meldiv.data(), zloc.data(), tcoord.data(), ecc.data(), 9, nelzon, nnpzon,
           mimpty.data(), timper.data(), 0, meximp.data(), nimpg_, offset, kPrint, ierr);
    return ierr;
  }
  int nnp_ = 0, nel_ = 0, nimpg_ = 0;
  IV mnpex, melex, meltyp, mnpc, melecc, mpmnpc, mnelnp, melnp, meldiv, mparnt, melimp, meximp,
      mimpty;
  RV tcoord, timper;
};

TEST_F(Zones, BeamSplitIntoFourPieces) {
  ASSERT_EQ(split("REFINE 4 12\n", 3, 3, 3), 0) << print_file();
  EXPECT_EQ(nnp_, 6);
  EXPECT_EQ(nel_, 5);
  EXPECT_EQ(mnpex, (IV{1, 2, 3, 1201, 1202, 1203}));
  EXPECT_EQ(melex, (IV{12, 20, 1202, 1203, 1204}));
  EXPECT_EQ(mparnt, (IV{0, 0, 1, 1, 1}));
  EXPECT_EQ((RV{tcoord[9], tcoord[12], tcoord[15]}), (RV{2, 4, 6}));
  EXPECT_EQ(mpmnpc, (IV{1, 3, 6, 8, 10, 12}));
  EXPECT_EQ(mnpc, (IV{1, 4, 1, 2, 3, 4, 5, 5, 6, 6, 2}));
  EXPECT_EQ(meltyp, (IV{15, 24, 15, 15, 15}));
  // Node 2 now joins the last piece instead of the beam.
  EXPECT_EQ((IV{melnp[4], melnp[5]}), (IV{5, 2}));
  EXPECT_EQ((IV{melnp[12], melnp[13]}), (IV{1, 3}));
}

TEST_F(Zones, OffsetNumbersAndShellsNotSplit) {
  ASSERT_EQ(split("REFINE 4\nREFINE -987 5000\n", 3, 3, 3), 0) << print_file();
  EXPECT_EQ(meldiv[1], 4);
  EXPECT_EQ(nel_, 5);
  EXPECT_EQ(mnpex, (IV{1, 2, 3, 5001, 5002, 5003}));
  EXPECT_EQ(melex, (IV{12, 20, 5001, 5002, 5003}));
}

TEST_F(Zones, FewerPiecesThanCountedAndNoRoom) {
  // The sizing count may exceed what the split makes.
  ASSERT_EQ(split("REFINE 2 12\n", 3, 3, 3), 0) << print_file();
  EXPECT_EQ(nnp_, 4);
  EXPECT_EQ(nel_, 3);
  // Room for two elements only where three are needed.
  print_file();
  EXPECT_EQ(split("REFINE 4 12\n", 3, 2, 3), -1);
  EXPECT_EQ(print_file(),
            "\n\n * ERROR   IN ROUTINE REZONE *\n * Wrong number of generated elements  *\n");
}

TEST_F(Zones, SineBowGroupsForThePieces) {
  ASSERT_EQ(split("REFINE 4 12\n", 3, 3, 3, 0), 0) << print_file();
  const double a = 0.001;
  EXPECT_EQ(nimpg_, 5);
  EXPECT_EQ((IV{melimp[0], melimp[2], melimp[3], melimp[4]}), (IV{2, 3, 4, 5}));
  EXPECT_EQ((IV{meximp[1], meximp[4]}), (IV{301, 304}));
  EXPECT_NEAR(timper[5 + 1] / a, 0.1165, 5e-5);
  EXPECT_NEAR(timper[10 + 1] / a, 0.2813, 5e-5);
  EXPECT_NEAR(timper[20 + 1] / a, 0.1165, 5e-5);
  EXPECT_EQ(timper[5], -30.0);
  // The new nodes sit on the bow: a L sin(pi/4), a L, a L sin(3 pi/4) off
  // the axis.
  const double pi = 3.14159, l = 8;
  const double off[3] = {a * l * std::sin(pi / 4), a * l, a * l * std::sin(3 * pi / 4)};
  for (int k = 0; k < 3; ++k) {
    const double dy = tcoord[static_cast<std::size_t>(10 + 3 * k)];
    const double dz = tcoord[static_cast<std::size_t>(11 + 3 * k)];
    EXPECT_NEAR(std::hypot(dy, dz), off[k], 1e-12) << k;
  }
  // An arc group leaves the pieces without one.
  ASSERT_EQ(split("REFINE 4 12\n", 3, 3, 3, 10), 0);
  EXPECT_EQ((IV{melimp[0], melimp[2]}), (IV{0, 0}));
}

TEST(ZoneLoads, LinearLoadAcrossPieces) {
  // Beam 1 from (0,0,0) to (8,0,0) split into itself (to node 3 at x = 4)
  // and piece 2; two load cases of DISLOA with room for three elements.
  const IV mnpc = {1, 3, 3, 2}, mpmnpc = {1, 3, 5}, mparnt = {0, 1}, melecc = {0, 0, 0, 0};
  const RV tcoord = {0, 0, 0, 8, 0, 0, 4, 0, 0}, ecc(9), pend = {0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0};
  RV disloa(36, 0.0);
  for (int c = 0; c < 2; ++c) {
    const double q[6] = {2, 0, 1, 4, 0, 1};
    for (int v = 0; v < 6; ++v) disloa[static_cast<std::size_t>(18 * c + v)] = q[v];
  }
  IV flags(2);
  int ierr = 0;
  ZonLoa2(2, 2, mparnt.data(), mnpc.data(), mpmnpc.data(), tcoord.data(), melecc.data(), 9,
          ecc.data(), disloa.data(), pend.data(), flags.data(), 3, 6, ierr);
  ASSERT_EQ(ierr, 0);
  for (int c = 0; c < 2; ++c) {
    const auto at = [&](int k, int v) { return disloa[static_cast<std::size_t>(18 * c + 6 * (k - 1) + v)]; };
    EXPECT_EQ((RV{at(1, 0), at(1, 3), at(2, 0), at(2, 3), at(2, 2)}), (RV{2, 3, 3, 4, 1}));
  }
  RV uniform = {1, 2, 3, 4, 5, 6, 0, 0, 0, 0, 0, 0, 9, 9, 9, 9, 9, 9};
  ZONCPY(2, 1, mparnt.data(), uniform.data(), 3);
  EXPECT_EQ(uniform[6], 1.0);
  EXPECT_EQ(uniform[11], 6.0);
  EXPECT_EQ(uniform[12], 9.0);
}

TEST(ZoneShapes, ClippedLineAndShapes) {
  EXPECT_EQ(CLPLIN(-1, 2, 4), 2.0);
  EXPECT_EQ(CLPLIN(0.5, 2, 4), 3.0);
  EXPECT_EQ(CLPLIN(2, 2, 4), 4.0);
  double w = 0;
  int ierr = 0;
  IMPCO2(10, 1.0, 10.0, 0.5, w, -1, ierr);
  // The radius is raised to 0.501 L: the rise at the middle of the arc.
  const double r = 5.01;
  EXPECT_NEAR(w, r - std::sqrt(r * r - 25.0), 1e-12);
  IMPCO2(7, 1.0, 10.0, 0.5, w, -1, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(w, 0.0);
}

}  // namespace
}  // namespace zanto
