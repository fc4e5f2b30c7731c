// A super element's local model of four-node shells: a faceted tube whose
// end rings are tied rigidly to the two super nodes, condensed onto them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "data/work_array_store.h"
#include "elements/superelement/superelement_condensation.h"
#include "platform/units.h"
#include "support/booked_arrays.h"
#include "support/named_work_array.h"
#include "support/print_file.h"
#include "elements/superelement/local_beam_model.h"

namespace zanto {
namespace {

constexpr int kAround = 8, kRings = 5;
constexpr double kRadius = 250.0, kThick = 20.0, kLength = 2000.0, kE = 2.1e5, kNu = 0.3;

// Mesh nodes ring by ring (node k of ring j at 1 + j*8 + k), then the super
// nodes 41 (x = 0) and 42 (x = L).
void build_tube(std::int32_t* iw, double* rw, int words, int lpu) {
  constexpr int nmesh = kAround * kRings, nnp = nmesh + 2;
  constexpr int nel = kAround * (kRings - 1), tied = 2 * kAround;
  std::int32_t* mstru = open_local_area(iw, words, lpu);
  std::int32_t err = 0, pos = 0;
  int ierr = 0;
  const std::pair<std::string_view, int> params[] = {
      {"NNP", nnp},          {"NEL", nel},       {"NNPSUP", 2},     {"NCEQ", 6 * tied},
      {"NMMCEQ", 16 * tied}, {"ISOLVR", 1},      {"MXGEPR", 5},     {"MXMAPR", 11},
      {"NGE", 1},            {"NMA", 1},         {"NLDCS", 1},      {"NKMBLOA", 0},
      {"MXKMBLOA", 100},     {"NWMNPC", 4 * nel}, {"nEresShl", 4},  {"MXELRE", 4},
      {"MXNSTR", 3},         {"nSpring", 0},     {"MXELNP", 4},     {"ISHELM", 30},
      {"ISHMAT", 6},         {"MXHAPR", 0}};
  for (const auto& [name, value] : params) PTSTRU(mstru, name, value, lpu, ierr);
  ASSERT_EQ(ierr, 0);
  std::vector<std::int32_t> mnpex(nnp), mnpc, mpmnpc, nboun(6 * nnp, 0);
  std::vector<double> tcoord, ceqdat(3 * nnp, 0.0);
  for (int j = 0; j < kRings; ++j)
    for (int k = 0; k < kAround; ++k) {
      const double a = 2.0 * std::numbers::pi * k / kAround;
      const double y = kRadius * std::sin(a), z = kRadius * std::cos(a);
      tcoord.insert(tcoord.end(), {kLength * j / (kRings - 1), y, z});
      if (j == 0 || j == kRings - 1) {
        const int node = j * kAround + k + 1;
        std::fill_n(nboun.begin() + 6 * (node - 1), 6, 3);
        ceqdat[3 * (node - 1)] = j == 0 ? nmesh + 1 : nmesh + 2;
        ceqdat[3 * (node - 1) + 1] = y;
        ceqdat[3 * (node - 1) + 2] = z;
      }
    }
  tcoord.insert(tcoord.end(), {0.0, 0.0, 0.0, kLength, 0.0, 0.0});
  std::fill(nboun.end() - 12, nboun.end(), 4);
  for (int i = 0; i < nnp; ++i) mnpex[i] = i + 1;
  std::vector<std::int32_t> mnelnp(nnp, 0), melnp(4 * nnp, 0);
  for (int j = 0; j + 1 < kRings; ++j)
    for (int k = 0; k < kAround; ++k) {
      const int a = j * kAround + k + 1, b = j * kAround + (k + 1) % kAround + 1;
      mpmnpc.push_back(static_cast<int>(mnpc.size()) + 1);
      mnpc.insert(mnpc.end(), {a, b, b + kAround, a + kAround});
      const int e = static_cast<int>(mpmnpc.size());
      for (int n : {a, b, b + kAround, a + kAround}) melnp[4 * (n - 1) + mnelnp[n - 1]++] = e;
    }
  mpmnpc.push_back(static_cast<int>(mnpc.size()) + 1);
  auto ints = [&](std::string_view n, std::vector<std::int32_t> v) {
    book_filled(iw, rw, n, v, lpu);
  };
  auto reals = [&](std::string_view n, std::vector<double> v) { book_filled(iw, rw, n, v, lpu); };
  ints("MNPEX", mnpex);
  ints("MNPC", mnpc);
  ints("MPMNPC", mpmnpc);
  ints("MELTYP", std::vector<std::int32_t>(nel, 24));
  for (std::string_view n : {"MELMAT", "MELGEO", "MELMOD", "MELACT"})
    ints(n, std::vector<std::int32_t>(nel, 1));
  ints("MELECC", std::vector<std::int32_t>(4 * nel, 0));
  ints("MATYP", {1});
  ints("MGETYP", {10});
  reals("TCRGEO", {kThick, 0, 0, 0, 0});
  reals("TGEPA", std::vector<double>(5, 0.0));
  std::vector<double> tmapa(11, 0.0);
  tmapa[0] = kE, tmapa[1] = kNu, tmapa[2] = 1.0e6;
  reals("TMAPA", tmapa);
  for (std::string_view n : {"THAPA", "ECC", "TUSFRA"}) reals(n, {0.0});
  ints("NBOUN", nboun);
  ARBOOK(iw, "CEQDAT", pos, 3 * nnp, "SCRA", "RE", lpu, err);
  std::copy(ceqdat.begin(), ceqdat.end(), rw + pos - 1);
  reals("TCOORD", tcoord);
  reals("X_INI", {0.0, 0.0, 0.0, kLength, 0.0, 0.0});
  reals("TRANS0", {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0});
  reals("TRANSI", {1, 0, 0, 0, 1, 0, 0, 0, 1});
  reals("KMBLOA", std::vector<double>(100, 0.0));
  ints("MNELNP", mnelnp);
  ints("MELNP", melnp);
}

TEST(SuperElementShellTube, CondensedTubeIsABeamWithSixRigidBodyModes) {
  TemporaryPrintFile print("kmb_tube");
  std::vector<double> mem(200000, 0.0);
  auto* iw = reinterpret_cast<std::int32_t*>(mem.data());
  build_tube(iw, mem.data(), 400000, kUnitPrint);
  ASSERT_EQ(LocalBeamModel::set_up(iw, mem.data(), kUnitPrint), 0) << print.text();
  NamedWorkArray x;
  book_exchange(x.iw(), x.rw(), {0.0}, kUnitPrint);
  int ierr = 0;
  KMBGlStf(iw, mem.data(), x.iw(), x.rw(), kUnitPrint, ierr);
  ASSERT_EQ(ierr, 0) << print.text();
  const std::vector<double> k = x.reals("ESKEL", 144);

  const double l = kLength;
  expect_rigid_body_modes(k, l, 1e-7);
  // Axial stiffness against EA/L of the faceted section (perimeter
  // 8 x 2R sin(pi/8)); the rigid end rings hold the Poisson contraction,
  // which stiffens the short tube by a few percent at most.
  const double area = kAround * 2.0 * kRadius * std::sin(std::numbers::pi / kAround) * kThick;
  const double ea = kE * area / kLength;
  EXPECT_NEAR(k[0] / ea, 1.0, 0.05) << k[0] << " " << ea;
  EXPECT_NEAR(k[6 * 12 + 6], k[0], 1e-9 * k[0]);
  EXPECT_NEAR(k[6 * 12], -k[0], 1e-9 * k[0]);
}

}  // namespace
}  // namespace zanto
