// Load records: load-case numbering by first appearance, node, beam,
// gravity, pressure and shell loads, partial beam loads converted with the
// consistent end forces, and the refused records.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "formats/qaf/qaf_loads.h"
#include "loads/beam_load_positions.h"
#include "support/sizing_deck.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using IV = std::vector<std::int32_t>;
using RV = std::vector<double>;

// Two nodes 10 apart (12, 13), a beam 7 and a quadrilateral shell 40 at
// z = -10 (nodes 14..17), materials 1 and 2, three load cases.
class QafLoads : public SizingDeck {
 protected:
  int run(const std::string& deck, int nldcs = 3, int mode = 0) {
    read(deck);
    if (mode == 0) mexloa.assign(static_cast<std::size_t>(nldcs), 0);
    nldcs_ = nldcs;
    conloa.assign(static_cast<std::size_t>(6 * 6 * nldcs), 0.0);
    disloa.assign(static_cast<std::size_t>(6 * 2 * nldcs), 0.0);
    surloa.assign(static_cast<std::size_t>(6 * 2 * nldcs), 0.0);
    volmlo.assign(static_cast<std::size_t>(3 * nldcs), 0.0);
    mlotyp.assign(static_cast<std::size_t>(2 * nldcs), 0);
    int ierr = 0;
    QAFLOA(rwa(), first(), last(), nldcs, mexloa.data(), mnpex.data(), melex.data(),
           mlotyp.data(), conloa.data(), disloa.data(), surloa.data(), volmlo.data(),
           melmat.data(), meltyp.data(), mexmat.data(), 2, melgeo.data(), mexgeo.data(), 1, mode,
           mnpc.data(), mpmnpc.data(), tcoord.data(), 6, 2, kPrint, ierr);
    return ierr;
  }
  double dis(int c, int i, int k) const { return disloa[static_cast<std::size_t>(12 * (c - 1) + 6 * (i - 1) + k - 1)]; }
  double sur(int c, int i, int k) const { return surloa[static_cast<std::size_t>(12 * (c - 1) + 6 * (i - 1) + k - 1)]; }
  int nldcs_ = 3;
  IV mnpex = {12, 13, 14, 15, 16, 17}, melex = {7, 40}, meltyp = {15, 24}, melmat = {1, 2},
     melgeo = {0, 5}, mexmat = {1, 2}, mexgeo = {5};
  IV mnpc = {1, 2, 3, 4, 5, 6}, mpmnpc = {1, 3, 7};
  RV tcoord = {0, 0, 0, 10, 0, 0, 0, 0, -10, 1, 0, -10, 1, 1, -10, 0, 1, -10};
  IV mexloa, mlotyp;
  RV conloa, disloa, surloa, volmlo;
};

TEST_F(QafLoads, CasesByFirstAppearance) {
  ASSERT_EQ(run("GRAVITY 3 0 0 -9.81\nGRAVITY 1 1\nNODELOAD 5 -4321\nNODELOAD 1 12 100.0\n"
                "NODELOAD 1 12 100.0\nBEAMLOAD 1 7 2.0 0 0 4.0\n",
                4),
            0)
      << print_file();
  EXPECT_EQ(mexloa, (IV{5, 1, 3, 0}));
  EXPECT_EQ(conloa[36], 200.0);
  EXPECT_EQ(conloa[37], 0.0);
  EXPECT_EQ((RV{dis(2, 1, 1), dis(2, 1, 4), dis(2, 1, 2)}), (RV{2, 4, 0}));
  EXPECT_DOUBLE_EQ(volmlo[8], -9.81);
  EXPECT_EQ(volmlo[3], 1.0);
}

TEST_F(QafLoads, PressureAndShellLoads) {
  ASSERT_EQ(run("PRESSURE 2 40 1.5\nSHELLOAD 1 1 2 3 1 7 40\nSHELPRES 1 3 0.0 1 1025 1\n"
                "SHELPRES 3 3 -20 1 1025 1 40\n"),
            0)
      << print_file();
  EXPECT_EQ(mexloa, (IV{2, 1, 3}));
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(sur(1, 2, k), 1.5);
  EXPECT_EQ(mlotyp[1], 2);
  // The beam named in the SHELLOAD list takes nothing.
  EXPECT_EQ((RV{sur(2, 2, 1), sur(2, 2, 3), sur(2, 1, 1)}), (RV{1 - 100552.5, 3 - 100552.5, 0}));
  EXPECT_DOUBLE_EQ(sur(2, 2, 4), -100552.5);
  // Above the water level: no pressure, load type 2 all the same.
  EXPECT_EQ(sur(3, 2, 1), 0.0);
  EXPECT_EQ(mlotyp[5], 2);
}

TEST_F(QafLoads, PartialBeamLoadKeepsEndForces) {
  ASSERT_EQ(run("BEAMLOAD 1 7 2.0 0 0 2.0 0 0 1.0 0.0\n"), 0) << print_file();
  // Uniform 2 from x = 1 to 10 on a beam of 10: the cubic shape functions
  // give I1 and I2, and the full-length load the same end forces.
  auto n1 = [](double x) { return x - x * x * x + x * x * x * x / 2; };  // integral of N1
  const double i1 = 2 * (n1(1.0) - n1(0.1));
  const double i2 = 2 * 0.9 - i1;
  EXPECT_NEAR(dis(1, 1, 1), (7 * i1 - 3 * i2) / 2, 1e-12);
  EXPECT_NEAR(dis(1, 1, 4), (7 * i2 - 3 * i1) / 2, 1e-12);
}

TEST_F(QafLoads, RefusedRecords) {
  struct Case {
    std::string deck, tail;
  };
  // Each refusal ends with the line of its record in the deck.
  auto in_line = [](int n) {
    const std::string number = std::to_string(n);
    return "      in line " + std::string(7 - number.size(), ' ') + number + " of file deck.fem\n";
  };
  auto head = [](std::string key) {
    key.resize(8, ' ');
    return "\n  *** ERROR IN QAFLOA ***\n\n\n   Error during read of *" + key + "*  input: \n";
  };
  const Case cases[] = {
      {"NODELOAD 1 12\n",
       head("NODELOAD") + "   Too few parameters given      :          2\n" + in_line(1)},
      {"NODELOAD 0 12 1\n",
       head("NODELOAD") + "   Illegal Loadcase ID number :          0\n" + in_line(1)},
      {"NODELOAD 1 99 1\n",
       head("NODELOAD") + "   Nonexisting  Node ID number :         99\n" + in_line(1)},
      {"BEAMLOAD 1 8 1\n",
       head("BEAMLOAD") + "   Nonexisting  Element ID number :          8\n" + in_line(1)},
      {"SHELLOAD 1 1 1 1 2 9\n",
       head("SHELLOAD") + "   Nonexisting  Material ID number :          9\n" + in_line(1)},
      {"SHELPRES 1 1 5 3 0\n",
       head("SHELPRES") + "   Illegal Geometry ID number :          0\n" + in_line(1)},
      // A fourth load case where three were counted.
      {"GRAVITY 1 1\nGRAVITY 2 1\nGRAVITY 3 1\nGRAVITY 4 1\n",
       head("GRAVITY") + "   Number of load cases exceeds    :          3\n" + in_line(4)},
      {"BEAMLOAD 1 7 1 0 0 1 0 0 11 0\n",
       "\n  *** ERROR IN LDCONV ***\n\n\n   Distance from beam_end to load       \n"
       "   is greater than the beam_length      \n   or negative !!!                      \n\n"
       "   Beam length            :   1.00000E+01\n   Distance from beam end :   1.10000E+01\n" +
           head("BEAMLOAD") +
           "   Load Case ID                    :          1\n"
           "   Element   ID                    :          7\n" + in_line(1)},
  };
  for (const Case& c : cases) {
    start_up();
    print_file();
    EXPECT_EQ(run(c.deck), -1) << c.deck;
    EXPECT_EQ(print_file(), c.tail) << c.deck;
  }
}

TEST_F(QafLoads, ContinueModeAddsToEarlierCases) {
  mexloa = {10, 20, 0};
  ASSERT_EQ(run("GRAVITY 30 1\nGRAVITY 20 2\n", 3, 2), 0);
  EXPECT_EQ(mexloa, (IV{10, 20, 30}));
  EXPECT_EQ(volmlo[3], 2.0);
  EXPECT_EQ(volmlo[6], 1.0);
}

class LoadConversion : public TerminalTest {};

TEST_F(LoadConversion, LinearLoadOverTheWholeLengthIsKept) {
  const double pos[2] = {0, 8}, q[6] = {2, 0, 1, 4, 0, -1};
  double a[12], out[6];
  int ierr = 0;
  LDCONV(8, 2, pos, q, 1, a, out, 6, ierr);
  EXPECT_EQ(ierr, 0);
  const double expect[6] = {2, 0, 1, 4, 0, -1};
  for (int k = 0; k < 6; ++k) EXPECT_NEAR(out[k], expect[k], 1e-6) << k;
  const double bad[2] = {-1, 8};
  LDCONV(8, 2, bad, q, 1, a, out, 6, ierr);
  EXPECT_EQ(ierr, -1);
  printed();
}

}  // namespace
}  // namespace zanto
