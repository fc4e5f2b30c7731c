// The module's own input: control keywords, the sizing pass and the
// structure transformation, on decks read into a real input-record store.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "base/views.h"
#include "data/named_array_register.h"
#include "elements/superelement/superelement_keywords.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

class ModuleInput : public SizingDeck {
 protected:
  // Reads the deck and runs the control keywords; returns the status.
  int control(const std::string& deck, std::array<std::string, 3>& header, int& iprint) {
    read(deck);
    int ierr = 0;
    CTRKMB(nocc(), first(), rwa(), mstru(), header, iprint, last(), kPrint, ierr);
    return ierr;
  }
  int sizing(const std::string& deck) {
    read(deck);
    int ierr = 0;
    KMBKEY(mstru(), nocc(), rwa(), first(), last(), kPrint, ierr);
    return ierr;
  }
  double real_param(std::string_view name) { return param_real(mstru(), name, 0); }
};

// ---------------------------------------------------------------- control keywords

TEST_F(ModuleInput, ControlKeywordsAndTheirDefaults) {
  struct Case {
    std::string deck;
    int iprint, idumpw, imshty, iopqaf;
    double tolmrg;
  };
  const Case cases[] = {
      {"", 0, 0, 4, 0, 0.0},
      {"CPRINT -3\n", 0, 0, 4, 0, 0.0},
      {"CPRINT 7\n", 7, 0, 4, 0, 0.0},
      {"DUMPWORK\n", 0, 1, 4, 0, 0.0},
      {"DUMPWORK 2\n", 0, 2, 4, 0, 0.0},
      {"MESH_TYP 3\n", 0, 0, 3, 0, 0.0},
      {"QAF\n", 0, 0, 4, 1, 0.0},
      {"TOLMERGE 0.005\n", 0, 0, 4, 0, sp(0.005)},
  };
  for (const Case& c : cases) {
    start_up();
    std::array<std::string, 3> header;
    int iprint = -99;
    ASSERT_EQ(control(c.deck, header, iprint), 0) << c.deck;
    EXPECT_EQ(iprint, c.iprint) << c.deck;
    EXPECT_EQ(param("IPRINT"), c.iprint) << c.deck;
    EXPECT_EQ(param("IDUMPW"), c.idumpw) << c.deck;
    EXPECT_EQ(param("IMSHTY"), c.imshty) << c.deck;
    EXPECT_EQ(param("IOPQAF"), c.iopqaf) << c.deck;
    EXPECT_NEAR(real_param("TOLMRG"), c.tolmrg, 1e-9) << c.deck;
    // The fixed parameters of the module's run.
    EXPECT_EQ(param("IDPROG"), 11);
    EXPECT_EQ(param("iShElm"), 30);
    EXPECT_EQ(param("iShMat"), 6);
    EXPECT_EQ(param("iEqCor"), 1);
    EXPECT_NEAR(real_param("ERRMAX"), 0.02, 1e-9);
  }
}

TEST_F(ModuleInput, HeadBuildsThreeTitleLinesOf72Characters) {
  std::array<std::string, 3> header;
  int iprint = 0;
  ASSERT_EQ(control("HEAD    Tubular member with a dent\n"
                    "        second line of the title\n"
                    "        third\n",
                    header, iprint),
            0);
  auto line = [](const std::string& text) { return text + std::string(72 - text.size(), ' '); };
  EXPECT_EQ(header[0], line("Tubular member with a dent"));
  EXPECT_EQ(header[1], line("second line of the title"));
  EXPECT_EQ(header[2], line("third"));
}

// ---------------------------------------------------------------- sizing

// A MERLA structure of four nodes: two beams, a spring, a quadrilateral, a
// six-node triangle and an element of type 24, which no count takes.
const std::string kMerlaMember =
    "GNODE 1 1\nGNODE 2 2\nGNODE 3 3\nGNODE 4 4\n"
    "GELMNT1 1 1 15 0 1 2\n"
    "GELMNT1 2 2 49 0 2 3\n"
    "GELMNT1 3 3 18 0 2\n"
    "GELMNT1 4 4 9 0 1 2 3 4\n"
    "GELMNT1 5 5 24 0 1 2 3 4\n"
    "GELMNT1 6 6 26 0 1 2 3 4 1 2\n"
    "GPIPE 7 1.0 0.05\n"
    "GBOX 9 1.0 1.0 0.02 0.02\n"
    "GPIPE 7 1.0 0.05\n"
    "MISOSEL 1 2.1E11 0.3 7850.0 0 0 1 3.55E8\n"
    "GUNIVEC 1 0 0 1\n"
    "BNTRCOS 3 1 0 0 0 1 0 0 0 1\n";

TEST_F(ModuleInput, MerlaCountsAndAnIllegalElementType) {
  ASSERT_EQ(sizing(kMerlaMember), 0) << print_file();
  struct Count {
    const char* name;
    int want;
  };
  const Count counts[] = {
      {"NNP", 4},   {"NBEAM", 2},  {"NSPRNG", 1}, {"NQUAD", 1}, {"NTRI6", 1}, {"NQUAD8", 0},
      {"NEL", 5},   {"NGE", 2},    {"NMA", 1},    {"NLC", 1},   {"NTRANS", 3},
      // 2 per beam, 1 per spring, 4 per quadrilateral, 6 per triangle.
      {"NWMNPC", 2 * 2 + 1 + 4 + 6},
      // Node 2: both beams, the spring, the quadrilateral, the triangle
      // twice (its node list names it twice) and the type-24 element.
      {"MXELNP", 7},
  };
  for (const Count& c : counts) EXPECT_EQ(param(c.name), c.want) << c.name;
  EXPECT_EQ(print_file(),
            " *ERROR* in routine KMBKEY\n"
            " Illegal ELEM.-type value \n"
            " Illegal value     =        24\n");
}

TEST_F(ModuleInput, QafStructureIsSizedByTheQafPassWithItsMaterials) {
  // Two shells with one elastic-plastic material and one reference
  // material: the QAF pass counts neither kind of material record.
  ASSERT_EQ(sizing("NODE 1 0 0 0\nNODE 2 1 0 0\nNODE 3 1 1 0\nNODE 4 0 1 0\n"
                   "NODE 5 2 0 0\nNODE 6 2 1 0\n"
                   "QUADSHEL 1 1 2 3 4 1 1\nQUADSHEL 2 2 5 6 3 1 1\n"
                   "MISOIEP 1 2.1E+11 0.3 3.55E+08 7850.0\n"
                   "PLTHICK 1 0.02\n"),
            0)
      << print_file();
  EXPECT_EQ(param("INPQAF"), 1);
  EXPECT_EQ(param("NNP"), 6);
  EXPECT_EQ(param("NEL"), 2);
  EXPECT_EQ(param("NMA"), 1);
}

TEST_F(ModuleInput, SizingRefusals) {
  struct Case {
    std::string deck;
    std::string printed;
  };
  std::string many_sections = "GNODE 1 1\nGNODE 2 2\nGELMNT1 1 1 15 0 1 2\n";
  for (int k = 1; k <= 1001; ++k) many_sections += "GPIPE " + std::to_string(k) + " 1.0 0.05\n";
  const Case cases[] = {
      {"NODE 1 0 0 0\nGNODE 1 1\n",
       "*** ERROR IN KMBKEY ***\n*MERLA* format and *QAF* format are mixed! \n"},
      {"GNODE 1 1\nGNODE 2 2\nGELMNT1 1 1 15 0 1 2\n",
       "*** ERROR IN KMBKEY ***\nNo  geometries specified\nLeaving KMBKEY\n"},
      {"GNODE 1 1\nGNODE 2 2\nGELMNT1 1 1 15 0 1 5001\nGPIPE 1 1.0 0.05\n",
       "*** ERROR IN KMBKEY ***\n Node number above the sizing limit :       5001\n"},
      {many_sections,
       "*** ERROR IN KMBKEY ***\n More distinct sections than       :       1000\n"
       " Section refused                   :       1001\n"},
  };
  for (const Case& c : cases) {
    start_up();
    print_file();
    EXPECT_EQ(sizing(c.deck), -1) << c.deck.substr(0, 60);
    EXPECT_EQ(print_file(), c.printed) << c.deck.substr(0, 60);
  }
}

// ---------------------------------------------------------------- transformation

// Two nodes, one local-axis vector and one eccentricity entry, turned by the
// STRUTRAN record of the deck.
class StructureTransformation : public ModuleInput {
 protected:
  std::vector<double> x = {1.0, 2.0, 3.0, -4.0, 0.5, 2.0};
  std::vector<double> zloc = {0.0, 0.0, 1.0};
  std::vector<double> ecc = {1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0};

  int transform(const std::string& deck, int isutra) {
    read(deck);
    int ierr = 0;
    PRSTRA(rwa(), first(), last(), 0, x.data(), nullptr, nullptr, 0, ecc.data(), zloc.data(), 2,
           0, 1, 1, isutra, kPrint, ierr);
    return ierr;
  }
};

// T by columns (unscaled), turned into unit columns here: 90 degrees about z.
const double kColumns[9] = {0.0, 2.0, 0.0, -3.0, 0.0, 0.0, 0.0, 0.0, 0.5};

// T-transposed times v: the dot products of v with the unit columns.
std::array<double, 3> t_transposed(const double* v) {
  std::array<double, 3> r{};
  for (int c = 0; c < 3; ++c) {
    const double* col = kColumns + 3 * c;
    const double len = std::sqrt(col[0] * col[0] + col[1] * col[1] + col[2] * col[2]);
    r[static_cast<std::size_t>(c)] = (col[0] * v[0] + col[1] * v[1] + col[2] * v[2]) / len;
  }
  return r;
}

std::string strutran(int nvalues, const double* x0 = nullptr) {
  std::string s = "STRUTRAN";
  for (int k = 0; k < std::min(nvalues, 9); ++k) s += " " + std::to_string(kColumns[k]);
  for (int k = 9; k < nvalues; ++k) s += " " + std::to_string(x0 ? x0[k - 9] : 0.0);
  return s + "\n";
}

TEST_F(StructureTransformation, NineValuesTurnAboutTheOrigin) {
  const std::vector<double> before = x;
  ASSERT_EQ(transform(strutran(9), 0), 0) << print_file();
  for (int n = 0; n < 2; ++n) {
    const auto want = t_transposed(before.data() + 3 * n);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(x[3 * n + k], want[k], 1e-12) << n << k;
  }
  // The axis vector and the three vectors of the eccentricity entry turn.
  const double z[3] = {0.0, 0.0, 1.0};
  EXPECT_NEAR(zloc[2], t_transposed(z)[2], 1e-12);
  const double ex[3] = {1.0, 0.0, 0.0};
  const auto e1 = t_transposed(ex);
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(ecc[k], e1[k], 1e-12);
}

TEST_F(StructureTransformation, TwelveValuesTurnAboutTheGivenPoint) {
  const double x0[3] = {10.0, -5.0, 2.0};
  struct Case {
    int isutra;
  };
  for (const Case c : {Case{0}, Case{1}}) {
    start_up();
    x = {1.0, 2.0, 3.0, -4.0, 0.5, 2.0};
    const std::vector<double> before = x;
    ASSERT_EQ(transform(strutran(12, x0), c.isutra), 0) << print_file();
    for (int n = 0; n < 2; ++n) {
      const double* p = before.data() + 3 * n;
      std::array<double, 3> want{};
      if (c.isutra == 0) {
        const double d[3] = {p[0] - x0[0], p[1] - x0[1], p[2] - x0[2]};
        want = t_transposed(d);
      } else {
        want = t_transposed(p);
        for (int k = 0; k < 3; ++k) want[static_cast<std::size_t>(k)] += x0[k];
      }
      for (int k = 0; k < 3; ++k) EXPECT_NEAR(x[3 * n + k], want[k], 1e-12) << c.isutra;
    }
  }
}

TEST_F(StructureTransformation, RecordsThatCannotBeUsed) {
  struct Case {
    std::string deck;
    std::string detail;
  };
  const Case cases[] = {
      {strutran(8), "   Too few parameters given      :          8\n"},
      {"STRUTRAN 1 0 0 0 0 0 0 0 1\n",
       "   Zero row(s) in trans_matix\n"
       "     1.00000E+00  0.00000E+00  0.00000E+00\n"
       "     0.00000E+00  0.00000E+00  0.00000E+00\n"
       "     0.00000E+00  0.00000E+00  1.00000E+00\n"},
  };
  for (const Case& c : cases) {
    start_up();
    print_file();
    x = {1.0, 2.0, 3.0, -4.0, 0.5, 2.0};
    EXPECT_EQ(transform(c.deck, 0), -1);
    EXPECT_EQ(print_file(), "*** ERROR IN PRSTRA ***\n"
                            "   Error during read of *STRUTRAN*  input: \n" +
                                c.detail);
    EXPECT_EQ(x[0], 1.0) << "nothing moves";
  }
}

TEST_F(StructureTransformation, OnlyASingleRecordApplies) {
  struct Case {
    int records;
    bool moved;
  };
  for (const Case c : {Case{1, true}, Case{2, false}}) {
    start_up();
    print_file();
    std::int32_t at = 0, e = 0;
    ARBOOK(iwa(), "TCOORD", at, 6, "STRU", "RE", kPrint, e);
    ASSERT_EQ(e, 0);
    // The input-record store goes behind the array.
    start_ = next_ = DMSINF(iwa(), 4) / 2 + 2;
    double* tc = rwa() + (at - 1);
    tc[0] = 1.0, tc[1] = 2.0, tc[2] = 3.0;
    set_param("NNP", 1);
    std::string deck;
    for (int r = 0; r < c.records; ++r) deck += strutran(9);
    read(deck);
    int ierr = 0;
    apply_single_strutran(iwa(), rwa(), first(), last(), rwa(), mstru(), kPrint, ierr);
    EXPECT_EQ(ierr, 0) << c.records;
    const double p[3] = {1.0, 2.0, 3.0};
    const auto want = t_transposed(p);
    EXPECT_EQ(std::fabs(tc[0] - want[0]) < 1e-12, c.moved) << c.records;
    const std::string printed = print_file();
    EXPECT_EQ(printed.find("STRUTRAN records given:    2 - none of them is applied") !=
                  std::string::npos,
              !c.moved)
        << printed;
  }
}

}  // namespace
}  // namespace zanto
