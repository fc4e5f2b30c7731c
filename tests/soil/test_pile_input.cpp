// The pile and soil input: the records it reads and the counts it stores,
// and every refusal of its record checks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "soil/pile_input.h"
#include "support/sizing_deck.h"
#include "support/terminal_capture.h"
#include "pile_model_fixture.h"

namespace zanto {
namespace {

// Input nodes 1 (0, 0, 0), 2 (0, 0, -30) and 3, an element 50, steel 1,
// curves 11 (P-Y), 12 (T-Z), 13 (Q-Z), a pipe section 3.
class PileInput : public SizingDeck {
 protected:
  std::unique_ptr<PileModelFixture> f;
  PileInputArrays a;
  std::vector<double> pilgrdat, xsoil;
  std::vector<std::int32_t> minpile;

  void model() {
    f = std::make_unique<PileModelFixture>();
    f->node(1, 0, 0, 0);
    f->node(2, 0, 0, -30);
    f->node(3, 5, 0, 0);
    const int n[2] = {1, 3};
    f->m.add_element(15, n, 2, 1, 0, 0, "TEST", 0);
    f->melex[0] = 50;
    f->steel(1);
    f->curve(11, {-2.0e5, -0.1, 0.0, 0.0, 1.0e5, 0.01, 2.0e5, 0.1});
    f->curve(12, {-1.0e4, -0.01, 0.0, 0.0, 1.0e4, 0.01});
    f->curve(13, {-1.0, -1.0, 0.0, 0.0, 5.0e5, 0.05});
    f->m.add_pipe(1.0, 0.03, "TEST", 0);
    f->mexgeo[0] = 3;
    pilgrdat.assign(20 * 4, 0.0);
    xsoil.assign(20 * 4, 0.0);
    minpile.assign(20, 0);
    a = PileInputArrays{};
    a.pilgrdat = pilgrdat.data();
    a.x_soilda = xsoil.data();
    a.mxsoilxd = 20;
    a.minpile = minpile.data();
    a.ninpil = 1;
    a.npile = 2;
    a.nsoil = 1;
    a.npildt = 2;
    a.nsoilsu = 1;
  }
  int run(const std::string& deck) {
    start_up();
    model();
    read(deck);
    int ndamp = 0, ierr = 0;
    PROPIL(rwa(), first(), last(), mstru(), f->m, a, ndamp, kPrint, ierr);
    return ierr;
  }
};

const std::string kGood =
    "PILEGEO 7 1 1.2 0.04\n"
    "PILEGEO -9876 100 0.0 -5.0 3\n"
    "SOILCHAR 5 1 0.0 1.2 1.0 1.0  0 -10 11 12 0  -10 -40 11 12 13\n"
    "PILE 100 1 2 5 1 7\n";

TEST_F(PileInput, GoodDeckGeneratesThePileAndStoresTheCounts) {
  ASSERT_EQ(run(kGood), 0) << print_file();
  // The -9876 record is a geometry override, not a pile geometry.
  EXPECT_EQ(f->m.ngeo_cols, 1);
  EXPECT_EQ(f->m.spring_type, 48);
  // Points at -5, -20 (layer 2 cut at the tip) and the tip -30: pile
  // element, 3 beams, 3 springs.
  EXPECT_EQ(param("NELPIL"), 7);
  EXPECT_EQ(param("NNPPIL"), 3);
  EXPECT_EQ(param("NEL"), 8);
  EXPECT_EQ(param("NNP"), 6);
  EXPECT_EQ(param("NPILE"), 1);
  EXPECT_EQ(param("NTRPIL"), 1);
  EXPECT_EQ(param("NGEPIL"), 1);
  // The first beam (above -5 m below the mudline) takes the overriding
  // section 3, the others the pipe made for the pile geometry.
  EXPECT_EQ(f->meltyp[2], 15);
  EXPECT_EQ(f->melgeo[2], 1);
  EXPECT_EQ(f->melgeo[4], 2);
  EXPECT_EQ(f->mexgeo[1], 1000002);
  // The pile table holds the record.
  EXPECT_EQ(f->mpile[0], 100);
  EXPECT_EQ(f->mpile[1], 1);
  EXPECT_EQ(f->mpile[2], 2);
  EXPECT_EQ(f->mpile[3], 1);
  EXPECT_EQ(f->mpile[5], 1);
}

TEST_F(PileInput, SoilDisplacementRecordsGiveSpringsWithSoilNodes) {
  ASSERT_EQ(run(kGood + "SOILDISP 1 1 1.0\n"), 0) << print_file();
  EXPECT_EQ(f->m.spring_type, 49);
  EXPECT_EQ(param("NNPPIL"), 6);
}

TEST_F(PileInput, EveryRecordCheckRefuses) {
  struct Case {
    const char* what;
    std::string deck;
    std::vector<std::string> lines;
  };
  const std::string geo = "PILEGEO 7 1 1.2 0.04\n";
  const std::string soil = "SOILCHAR 5 1 0.0 1.2 1.0 1.0  0 -10 11 12 0  -10 -40 11 12 13\n";
  const std::string base = geo + soil;
  const Case cases[] = {
      {"too few", base + "PILE 100 1 2 5 1\n",
       {"*** ERROR IN PROPIL ***", "   Error during read of *PILE    *  input: ",
        "   Too few parameters given      :          5", "      in line       3 of file deck.fem"}},
      {"geometry twice", geo + geo, {"   Identifier doubly defined    :          7"}},
      {"geometry type 4", "PILEGEO 8 4 1.2 0.04\n",
       {"   Illegal Pile_Geo type       :          4", "   Pile_Geo   ID               :          8",
        "      in line       1 of file deck.fem"}},
      {"type 2 without lines", "PILEGEO 8 2 1.2 0.04 2 0 1\n",
       {"   Too few parameters given      :          7"}},
      {"D-T twice", geo + "PILE_D-T 7 0 0 -10 1.2 0.04\nPILE_D-T 7 0 0 -10 1.2 0.04\n",
       {"   Error during read of *PILE_D-T*  input: ", "   Identifier doubly defined    :          7",
        "      in line       3 of file deck.fem"}},
      {"D-T of no geometry", geo + "PILE_D-T 9 0 0 -10 1.2 0.04\n",
       {"   Nonexistent ID                :          9"}},
      {"D-T wall too thick", geo + "PILE_D-T 7 0 0 -10 1.0 0.5\n",
       {"   Illegal pipe Data          ", "   Pile_Geo   ID               :          7"}},
      {"diameter zero", geo + "SOILDIAM 7 0 0 -10 0.0 0\n", {"   Illegal pipe Data          "}},
      {"D-T upside down", geo + "PILE_D-T 7 0 -10 0 1.2 0.04\n",
       {"   Illegal Data for pilegeo  :         7",
        "   The Profile should be  defined from top->bottom.", "   (Simiar to SoilChar)"}},
      {"too many soil diameters", geo + "SOILDIAM 7 0 0 -10 1.0 0\nSOILDIAM 7 0 0 -10 1.0 0\n",
       {"   Error during read of *SOILDIAM*  input: "}},
      {"soil twice", base + soil, {"   Soil Char is doubly defined   :          5", "      in line       3 of file deck.fem"}},
      {"gap", "SOILCHAR 5 1 0.0 1.2 1.0 1.0  0 -10 11 12 0  -11 -40 11 12 13\n",
       {"*** ERROR IN Chk_SoilChar ***", "   Layer number              :         2",
        "   \"gaps\" between layers."}},
      {"format 3", "SOILCHAR 5 3 0.0 1.2 1.0 1.0  0 -10 11\n",
       {"*** ERROR IN Chk_SoilChar ***", "   Illegal Data for ID       :         5",
        "   Illegal format (1 or 2)   :         3"}},
      {"API material taken", "API_SOIL 11 1 2 3 4 5 6 7 8\n",
       {"   Material ID already in use    :         11"}},
      {"group of no soil", base + "PILGROUP 1 2.0 6\n",
       {"   Illegal Soil ID             :          6"}},
      {"group row 21", base + "PILGROUP 21 2.0\n",
       {"   Illegal row (1-20)          :         21", "      in line       3 of file deck.fem"}},
      {"extra data of no soil", base + "X_SOILDA 6 1\n",
       {"   Illegal Soil ID             :          6"}},
      {"imperfection", base + "PILE 100 1 2 5 1 7 0 4\n",
       {"   Illegal pile Imperfection  ", "   Imperfection Group ID       :          4"}},
      {"pile ID 0", base + "PILE 0 1 2 5 1 7\n", {"   Illegal Pile    ID number    :          0"}},
      {"pile ID of an element", base + "PILE 50 1 2 5 1 7\n",
       {"   Identifier doubly defined    :         50"}},
      {"pile node", base + "PILE 100 1 9 5 1 7\n",
       {"   Illegal PILE node number", "   Pile number                 :        100",
        "   Node number                 :          9"}},
      {"pile twice", base + "PILE 100 1 2 5 1 7\nPILE 100 1 2 5 1 7\n",
       {"   Pile    is doubly defined    :        100", "      in line       4 of file deck.fem"}},
      {"pile soil", base + "PILE 100 1 2 6 1 7\n",
       {"   Illegal Soil ID            ", "   Soil ID                     :          6"}},
      {"pile geometry", base + "PILE 100 1 2 5 1 8\n",
       {"   Illegal Pile_Geo ID        ", "   Pile_Geo ID                 :          8"}},
      {"pile material", base + "PILE 100 1 2 5 2 7\n",
       {"   Illegal pile material      ", "   Material ID                 :          2"}},
      {"pile local system", base + "PILE 100 1 2 5 1 7 3\n",
       {"   Illegal pile local Coord   ", "   Local Coord ID              :          3"}},
      {"inner pile main", base + "PILE 100 1 2 5 1 7\nINNERPIL 200 1 2 101 1 3 1\n",
       {"   Nonexisting main pile.     ", "   Main Pile                   :        101"}},
      {"inner pile tie", base + "PILE 100 1 2 5 1 7\nINNERPIL 200 1 2 100 1 3 99\n",
       {"   Illegal ZL spring material ", "   Material ID                 :         99",
        "      in line       4 of file deck.fem"}},
      {"too many inner piles",
       base + "PILE 100 1 2 5 1 7\nINNERPIL 200 1 2 100 1 3 1\nINNERPIL 201 1 2 100 1 3 1\n",
       {"   Error during read of *INNERPIL*  input: "}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.deck), -1) << c.what;
    const std::string text = print_file();
    for (const std::string& l : c.lines) {
      EXPECT_NE(text.find(l + "\n"), std::string::npos) << c.what << ": " << l << "\n" << text;
    }
  }
}

TEST_F(PileInput, MoreThanOneHundredPilesWithTheirOverrides) {
  // 101 piles side by side, each from (x, 0, 0) to (x, 0, -30); a material
  // override for the top 5 m of every pile.
  const int np = 101;
  start_up();
  model();
  f = std::make_unique<PileModelFixture>(1200, 600, 1200, 20, np, 4);
  const int steel = f->steel(1);
  f->curve(11, {-2.0e5, -0.1, 0.0, 0.0, 1.0e5, 0.01, 2.0e5, 0.1});
  f->curve(12, {-1.0e4, -0.01, 0.0, 0.0, 1.0e4, 0.01});
  f->curve(13, {-1.0, -1.0, 0.0, 0.0, 5.0e5, 0.05});
  const int soft = f->steel(2);
  std::string deck = "PILEGEO 7 1 1.2 0.04\n"
                     "SOILCHAR 5 1 0.0 1.2 1.0 1.0  0 -10 11 12 0  -10 -40 11 12 13\n"
                     "PILEMAT -987 0.0 -5.0 2\n";
  for (int p = 1; p <= np; ++p) {
    f->node(2 * p - 1, 3.0 * p, 0, 0);
    f->node(2 * p, 3.0 * p, 0, -30);
    deck += "PILE " + std::to_string(1000 + p) + " " + std::to_string(2 * p - 1) + " " +
            std::to_string(2 * p) + " 5 1 7\n";
  }
  a.npile = np;
  read(deck);
  int ndamp = 0, ierr = 0;
  {
    TerminalCapture terminal;
    PROPIL(rwa(), first(), last(), mstru(), f->m, a, ndamp, kPrint, ierr);
  }
  ASSERT_EQ(ierr, 0) << print_file();
  EXPECT_EQ(param("NPILE"), np);
  // The last pile's first beam (above -5 m) has the overriding material,
  // its others the pile material.
  int first_beam = 0, second_beam = 0;
  for (int e = 1; e <= f->m.nel; ++e) {
    if (f->meltyp[e - 1] != 15 || f->mel2pi[2 * (e - 1)] != 1000 + np) continue;
    (first_beam == 0 ? first_beam : second_beam) = e;
    if (second_beam != 0) break;
  }
  ASSERT_GT(second_beam, 0);
  EXPECT_EQ(f->melmat[first_beam - 1], soft);
  EXPECT_EQ(f->melmat[second_beam - 1], steel);
}

TEST(SoilCharacteristicCheck, AtMostOneHundredLayers) {
  for (const int n : {100, 101}) {
    std::vector<double> col(6 + 5 * 102 + 1, 9.9e36);
    const double head[6] = {5, 1, 0.0, 1, 1, 1};
    std::copy(head, head + 6, col.begin());
    for (int k = 0; k < n; ++k) {
      double* l = col.data() + 6 + 5 * k;
      l[0] = -k, l[1] = -(k + 1), l[2] = 11, l[3] = 12, l[4] = 0;
    }
    int ierr = 0;
    TerminalCapture terminal;
    Chk_SoilChar(static_cast<int>(col.size()), col.data(), kUnitTerminalOut, ierr);
    const std::string text = terminal.take();
    if (n == 100) {
      EXPECT_EQ(ierr, 0) << text;
    } else {
      EXPECT_EQ(ierr, -1);
      EXPECT_NE(text.find("   Too many layers (max=100) :       101\n"), std::string::npos)
          << text;
    }
  }
}

}  // namespace
}  // namespace zanto
