// Geometry records: the parameters of each kind with their defaults,
// composites built from earlier geometries, wing profiles and their property
// geometry, and the refused records with their reason lines.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "formats/qaf/qaf_sections.h"
#include "platform/edit.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

class QafSections : public SizingDeck {
 protected:
  int run(const std::string& deck, int nge, int mxgepr = 50) {
    read(deck);
    pr_ = mxgepr;
    mexgeo.assign(static_cast<std::size_t>(nge), 3);
    mgetyp.assign(static_cast<std::size_t>(nge), 3);
    tcrgeo.assign(static_cast<std::size_t>(nge * mxgepr), 3.0);
    int ierr = 0;
    QAFGEO(rwa(), first(), last(), nge, mxgepr, mexgeo.data(), mgetyp.data(), tcrgeo.data(), 2,
           mexmat.data(), kPrint, ierr);
    return ierr;
  }
  double P(int g, int p) const { return tcrgeo[static_cast<std::size_t>((g - 1) * pr_ + p - 1)]; }
  int pr_ = 50;
  std::vector<std::int32_t> mexgeo, mgetyp, mexmat = {100, 200};
  std::vector<double> tcrgeo;
};

TEST_F(QafSections, KindsAndDefaults) {
  ASSERT_EQ(run("GEOMETRY 9 16 1 2 3\nLSGEO 8 1 2 3 4\nPIPE 1 0.5 0.02 4 5 6\n"
                "PIPE 2 0.5 0.02 4 5 6 0\nLSECTION 3 0.3 0.02\n"
                "GBEAMG 4 0 1 2 3 4 5 6 7 8 9 10\nCOMPOSIT 5 2 200 1 100 2\n",
                8),
            0)
      << print_file();
  EXPECT_EQ(mexgeo, (std::vector<std::int32_t>{1, 2, 3, 4, 8, 5, 9, 0}));
  EXPECT_EQ(mgetyp, (std::vector<std::int32_t>{1, 1, 5, 4, 12, 14, 16, 0}));
  EXPECT_NEAR(P(1, 1), 0.46, 1e-15);
  EXPECT_EQ(P(1, 2), 0.5);
  EXPECT_DOUBLE_EQ(P(1, 3), 0.02);
  EXPECT_EQ(P(1, 6), 6.0);
  for (int p = 7; p <= 10; ++p) EXPECT_EQ(P(1, p), 0.0);
  EXPECT_EQ((std::vector<double>{P(2, 7), P(2, 8), P(2, 9), P(2, 10)}),
            (std::vector<double>{0, 1, 0.02, 0.02}));
  EXPECT_NEAR(P(3, 1), 0.29, 1e-15);
  EXPECT_NEAR(P(3, 2), 0.01, 1e-15);
  EXPECT_DOUBLE_EQ(P(3, 5), 0.3);
  EXPECT_DOUBLE_EQ(P(3, 6), 0.02);
  EXPECT_EQ(P(4, 1), 1.0);
  EXPECT_EQ(P(4, 10), 10.0);
  EXPECT_EQ(P(4, 11), 0.0);
  EXPECT_EQ(P(5, 5), -99.0);
  // Composite: two blocks of pipe values behind the block starts.
  EXPECT_EQ((std::vector<double>{P(6, 1), P(6, 2), P(6, 3), P(6, 4)}),
            (std::vector<double>{2, 7, 12, 17}));
  EXPECT_EQ((std::vector<double>{P(6, 7), P(6, 8), P(6, 10), P(6, 12), P(6, 13)}),
            (std::vector<double>{2, 1, 0.5, 1, 1}));
  EXPECT_EQ(P(7, 3), 3.0);
}

TEST_F(QafSections, WingProfileProperties) {
  ASSERT_EQ(run("GENBEAM 6 1 2 3 4 6 7 8 9 10\nWINGPROF 7 1 1 2 3 4 5 6\n"
                "WINGPROF 8 2 1 2 3 4 5 6 7 11 12 13 14 16 17 18 19 20\n",
                3),
            0)
      << print_file();
  EXPECT_EQ(P(2, 1), 9.0);
  EXPECT_EQ(P(2, 8), 1.0);
  EXPECT_EQ(P(2, 9), 1.0);
  EXPECT_EQ(P(2, 13), 0.0);
  EXPECT_EQ(P(2, 18), 10.0);
  EXPECT_EQ(P(3, 1), 11.0);
  EXPECT_EQ(P(3, 10), 0.0);
  EXPECT_EQ((std::vector<double>{P(3, 11), P(3, 14), P(3, 15), P(3, 16), P(3, 20)}),
            (std::vector<double>{11, 14, 0, 16, 20}));
}

TEST_F(QafSections, RefusedRecords) {
  struct Case {
    std::string deck;
    std::string tail;  // the lines after the read line
    int line;          // of the refused record, which the refusal ends with
  };
  auto in_line = [](int n) {
    return "      in line       " + std::to_string(n) + " of file deck.fem\n";
  };
  auto read_line = [](std::string key) {
    key.resize(8, ' ');
    return "*** ERROR IN QAFGEO ***\n   Error during read of *" + key + "*  input: \n";
  };
  auto bad_tube = [](int id) {
    return "   Illegal geometry parameter(s) for\n   geometry number:" + edit_i(id, 11) + "\n";
  };
  const Case cases[] = {
      // Tube dimensions: the parameter at fault is named with its value.
      {"PIPE 1 0.5 0.25\n", read_line("PIPE") + bad_tube(1) +
                                "   Wall thickness t              :  2.5000E-01  must be below "
                                "half the outer diameter  2.5000E-01\n", 1},
      {"PIPE 1 0.5 -0.01\n", read_line("PIPE") + bad_tube(1) +
                                 "   Wall thickness t              : -1.0000E-02  must be "
                                 "positive\n", 1},
      {"PIPE 2 0.0 0.01\n", read_line("PIPE") + bad_tube(2) +
                                "   Outer diameter D              :  0.0000E+00  must be "
                                "positive\n", 1},
      {"PIPE 3 -1.0 0.0\n", read_line("PIPE") + bad_tube(3) +
                                "   Outer diameter D              : -1.0000E+00  must be "
                                "positive\n"
                                "   Wall thickness t              :  0.0000E+00  must be "
                                "positive\n", 1},
      {"LSBEAM 6 1 0.5 -0.02 1 1 1 1 1 1 1\n",
       read_line("LSBEAM") + bad_tube(6) +
           "   Wall thickness t              : -2.0000E-02  must be positive\n", 1},
      {"ARBITOPN 8 0 1 1 2 0.01\n",
       read_line("ARBITOPN") + bad_tube(8) +
           "   Number of points              :          0  must be 1 to 200\n", 1},
      {"PIPE 1 0.5\n", read_line("PIPE") +
                           "   Too few parameters given      :          2\n"
                           "   For geometry ID               :          1\n", 1},
      {"PIPE 1 0.5 0.01\nBOX 1 1 1 1 1 1\n",
       read_line("BOX") + "   Geometry is doubly defined    :          1\n", 2},
      {"BAR 4 3 1\n", read_line("BAR") +
                          "   Illegal type:        3 for\n"
                          "   geometry number:          4\n", 1},
      {"COMPOSIT 5 1 100 9\n",
       read_line("COMPOSIT") + "   Nonexisting geometry ID       :          9\n", 1},
      {"COMPOSIT 5 1 100 6\nLSBEAM 6 1 0.5 0.02 1 1 1 1 1 1 1\n",
       read_line("COMPOSIT") + "   Nonexisting geometry ID       :          6\n", 1},
      {"PIPE 1 0.5 0.01\nCOMPOSIT 5 1 7 1\n",
       read_line("COMPOSIT") + "   Nonexisting material ID       :          7\n", 2},
      {"PIPE 1 0.5 0.01\nWINGPROF 7 1 1 2 3 4 5 1\n",
       read_line("WINGPROF") +
           "   Property ref:        1 is not GENBEAM\n   Check geometry number:          7\n", 2},
      {"COMPOSIT 5 5 1 1 1 1 1 1 1 1 1 1\n",
       read_line("COMPOSIT") + "   Number of Components Exeeds Max ( 4 )\n", 1},
      // Channel and unsymmetric I-sections have no properties: refused, not
      // left unread (a beam naming one would find no section).
      {"PIPE 1 0.5 0.01\nCHANNEL 3 0.4 0.01 0.1 0.015\n",
       read_line("CHANNEL") + "   Not available in this build   :          3\n", 2},
      {"USYMMI 4 0.6 0.01 0.2 0.02 0.3 0.02\n",
       read_line("USYMMI") + "   Not available in this build   :          4\n", 1},
  };
  for (const Case& c : cases) {
    start_up();
    print_file();
    EXPECT_EQ(run(c.deck, 3), -1) << c.deck;
    EXPECT_EQ(print_file(), c.tail + in_line(c.line)) << c.deck;
  }
}

}  // namespace
}  // namespace zanto
