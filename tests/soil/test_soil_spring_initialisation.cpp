// Soil spring initialisation: the soil-history record behind every curve,
// the element parameters of the pile soil springs and the refusal of skin
// springs without soil capacity; the user fracture lists rebuilt over the
// generated pile elements.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/named_array_register.h"
#include "numerics/spring_curves.h"
#include "soil/pile_fracture_lists.h"
#include "soil/soil_history.h"
#include "soil/soil_spring_initialisation.h"
#include "support/sizing_deck.h"
#include "support/terminal_capture.h"
#include "pile_model_fixture.h"

namespace zanto {
namespace {

constexpr int kRe = 8;  // RELPA words per element

struct Springs {
  PileModelFixture f;
  std::vector<double> relpa = std::vector<double>(kRe * 10, -1.0);
  int tz = 0, py = 0, spring = 0, el = 0;
  // A skin spring (layer 2 of pile 7) whose material names T-Z curve tz and
  // P-Y curve py, with D 1.5, t 4 and 4.0 in words 7-9.
  explicit Springs(std::initializer_list<double> tz_points) {
    tz = f.curve(12, tz_points);
    py = f.curve(11, {-300.0, -0.1, 0.0, 0.0, 200.0, 0.01, 300.0, 0.1});
    spring = f.m.add_material(3, "TEST", 0);
    double* s = f.m.material(spring);
    s[0] = tz, s[1] = py, s[2] = py, s[6] = 1.5, s[7] = 4.0, s[8] = 4.0;
    const int n = f.node(1, 0, 0, 0);
    const int ends[2] = {n, n};
    f.m.add_element(15, ends, 2, 0, 0, 0, "TEST", 0);
    el = f.m.add_element(48, &n, 1, spring, 0, 0, "TEST", 0);
    f.mel2pi[2 * (el - 1)] = 7;
    f.mel2pi[2 * (el - 1) + 1] = 2;
  }
  int run(int isprmod, int lpu = 0) {
    int ierr = 0;
    Spring_ini(f.m.nma, f.matyp.data(), f.tmapa.data(), PileModelFixture::kMxmapr, f.m.nel,
               f.meltyp.data(), relpa.data(), kRe, f.melmat.data(), f.melmod.data(),
               f.mel2pi.data(), isprmod, f.mexmat.data(), lpu, ierr);
    return ierr;
  }
};

TEST(SoilSpringInitialisation, HistoryBehindTheCurveAndSpringParameters) {
  TerminalCapture terminal;
  // Ten points: history from word 2 * 10 + 9 = 29.
  Springs s({-5e3, -0.5, -4e3, -0.2, -2e3, -0.05, -1e3, -0.01, 0.0, 0.0, 1e3, 0.01, 2e3, 0.05,
             4e3, 0.2, 5e3, 0.5, 5e3, 1.0});
  ASSERT_EQ(s.run(3), 0);
  EXPECT_EQ(s.f.m.material(s.tz)[6], 29.0);
  EXPECT_EQ(s.f.m.material(s.py)[6], 2 * 4 + 9.0);
  EXPECT_EQ(s.f.melmod[s.el - 1], 3);  // a skin spring takes ISprMod
  const double* r = s.relpa.data() + kRe * (s.el - 1);
  EXPECT_EQ(r[1], 1.5);
  EXPECT_EQ(r[2], 4.0);
  EXPECT_EQ(r[3], 4.0);
  // Peaks of the history records: the axial curve's 5e3, the lateral 300.
  EXPECT_DOUBLE_EQ(r[4], 5e3);
  EXPECT_DOUBLE_EQ(r[5], 300.0);
  EXPECT_DOUBLE_EQ(r[6], 300.0);
  // The beam is no soil spring.
  EXPECT_EQ(s.relpa[0], -1.0);
}

TEST(SoilSpringInitialisation, SkinSpringWithoutCapacityIsRefusedUnderModelOne) {
  TerminalCapture terminal;
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("zanto_springini_" + std::to_string(::getpid()));
  for (const int model : {0, 1}) {
    // The first point of the positive branch carries no force.
    Springs s({-100.0, -0.1, 0.0, 0.0, 0.0, 0.01, 100.0, 0.1});
    OpenSpec o;
    o.file = path.string();
    ASSERT_EQ(unit_open(44, o), 0);
    const int ierr = s.run(model, 44);
    unit_close(44);
    const std::string text = read_file(path);
    if (model == 0) {
      EXPECT_EQ(ierr, 0) << text;
    } else {
      EXPECT_EQ(ierr, -1);
      EXPECT_EQ(text,
                "*** ERROR IN Spring_ini ***\n*** Zero Soil Capacity  Detected !\n"
                "*** Pile No. :          7\n*** Layer    :          2\n");
    }
  }
  std::filesystem::remove(path);
}

class PileFractureLists : public SizingDeck {};

TEST_F(PileFractureLists, MaterialDefinitionsListTheGeneratedPileElements) {
  // Two input beams of material 1 (ID 5) and 40 generated pile beams of it;
  // elements of material 2 (ID 6) in between.
  std::vector<std::int32_t> melmat;
  for (int e = 0; e < 3; ++e) melmat.push_back(e == 1 ? 2 : 1);
  for (int e = 0; e < 40; ++e) melmat.push_back(1);
  const int nel = static_cast<int>(melmat.size());
  const std::vector<std::int32_t> mexmat = {5, 6};
  read("USERFRAC 12 0.1 0.2\nUSERFRAC -2 0.3 0.4 5\n");
  const int mx = 50;
  std::vector<double> tusfra(2 * mx, -7.0);
  int ierr = 0;
  PILUFR(rwa(), first(), last(), 2, nel, tusfra.data(), mx, 2, mexmat.data(), melmat.data(),
         kPrint, ierr);
  ASSERT_EQ(ierr, 0) << print_file();
  EXPECT_EQ(tusfra[0], -7.0);  // an element definition stays as it was
  const double* c = tusfra.data() + mx;
  EXPECT_EQ(c[0], -42.0);
  EXPECT_FLOAT_EQ(c[1], 0.3);
  EXPECT_FLOAT_EQ(c[2], 0.4);
  EXPECT_EQ(c[3], 1.0);
  EXPECT_EQ(c[4], 3.0);
  EXPECT_EQ(c[44], 43.0);
  // Room for mxufpr - 3 elements: 42 fit in 45, not in 44.
  std::vector<double> small(2 * 45, 0.0);
  PILUFR(rwa(), first(), last(), 2, nel, small.data(), 45, 2, mexmat.data(), melmat.data(),
         kPrint, ierr);
  EXPECT_EQ(ierr, 0) << print_file();
  PILUFR(rwa(), first(), last(), 2, nel, small.data(), 44, 2, mexmat.data(), melmat.data(),
         kPrint, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(print_file(),
            "*** ERROR IN PROUFR ***\n   Error during read of \"USERFRAC\" input \n"
            "   Number of elements exeeds limit of    :         41\n"
            "   Spread input over several UserFrac records.    \n"
            "      in line       2 of file deck.fem\n");
}

TEST_F(PileFractureLists, MaterialDefinitionWithoutMaterials) {
  read("USERFRAC -2 0.3 0.4\n");
  std::vector<double> tusfra(10, 0.0);
  const std::vector<std::int32_t> mexmat = {5}, melmat = {1};
  int ierr = 0;
  PILUFR(rwa(), first(), last(), 1, 1, tusfra.data(), 10, 1, mexmat.data(), melmat.data(),
         kPrint, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_NE(print_file().find("   Too few  parameters specified         :          0\n"),
            std::string::npos);
}

}  // namespace
}  // namespace zanto

namespace zanto {
namespace {

class SoilHistoryReferences : public SizingDeck {};

// Curves 1 and 2 (ten words each) behind springs 3 and 4 of elements 1 (pile
// 100, with a cyclic-degradation option) and 2 (pile 200, without).
TEST_F(SoilHistoryReferences, PilesWithoutDegradationLoseTheirWorkReference) {
  constexpr int kMx = 60;
  std::int32_t err = 0, p = 0;
  for (const char* name : {"MELMAT", "MEL2PI", "MATYP", "MPILE"}) {
    ARBOOK(iwa(), name, p, 40, "STRU", "IN", 0, err);
  }
  for (const char* name : {"YLOC", "TCOORD"}) ARBOOK(iwa(), name, p, 6, "STRU", "RE", 0, err);
  ARBOOK(iwa(), "TMAPA", p, 4 * kMx, "STRU", "RE", 0, err);
  ASSERT_EQ(err, 0);
  set_param("NEL", 2);
  set_param("nPile", 2);
  set_param("MXMAPR", kMx);
  std::int32_t* melmat = int_array_at(iwa(), "MELMAT", 0, err);
  std::int32_t* mel2pi = int_array_at(iwa(), "MEL2PI", 0, err);
  std::int32_t* matyp = int_array_at(iwa(), "MATYP", 0, err);
  std::int32_t* mpile = int_array_at(iwa(), "MPILE", 0, err);
  double* tmapa = real_array_at(iwa(), rwa(), "TMAPA", 0, err);
  ASSERT_EQ(err, 0);
  const double curve[6] = {0.0, 0.0, 100.0, 0.01, 200.0, 0.1};
  std::vector<double*> refs;
  for (int c = 1; c <= 2; ++c) {
    double* col = tmapa + (c - 1) * kMx;
    matyp[c - 1] = 2;
    col[6] = 2 * 3 + 9;
    col[7] = 3;
    std::copy(curve, curve + 6, col + 8);
    int st = 0;
    Spr2Soil(3, col + 8, col + 14, kMx - 14, 0, st);
    ASSERT_EQ(st, 0);
    SoilHist_Set("WORKREF", 7, col, 5.0);
    const int m = static_cast<int>(col[15]);
    refs.push_back(col + 14 + 3 * m + 12);
    EXPECT_EQ(*refs.back(), 5.0);
    matyp[c + 1] = 3;
    tmapa[(c + 1) * kMx] = c;  // spring c + 2: axial curve c
    melmat[c - 1] = c + 2;
    mel2pi[2 * (c - 1)] = 100 * c;
    mpile[20 * (c - 1)] = 100 * c;
  }
  mpile[9] = 1;  // pile 100 degrades
  TerminalCapture terminal;
  int ierr = 0;
  SoilHist_03(iwa(), rwa(), kPrint, ierr);
  EXPECT_EQ(ierr, 0) << print_file();
  EXPECT_EQ(*refs[0], 5.0);
  EXPECT_EQ(*refs[1], 0.0);
}

}  // namespace
}  // namespace zanto
