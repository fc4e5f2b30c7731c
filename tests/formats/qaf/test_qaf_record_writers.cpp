// Node, section, mass, group, node-set and part records of the structural
// file format as the model writer writes them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/named_parameters.h"
#include "formats/qaf/element_data_writer.h"
#include "formats/qaf/group_writers.h"
#include "formats/qaf/qaf_node_writer.h"
#include "formats/qaf/section_writer.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using QafRecordWriters = TerminalTest;

const std::string kNodeHeading =
    "'\n'            Node ID            X              Y              Z    Boundary code\n";

TEST_F(QafRecordWriters, NodeDecimalsFollowTheLargestCoordinate) {
  struct Case {
    double y;
    std::string line;
  };
  for (const Case& c : {Case{12345678.9, " NODE              1         1.0000  12345678.9000         0.0000"},
                        Case{1e8, " NODE              1          1.000  100000000.000          0.000"},
                        Case{9999999.0, " NODE              1        1.00000  9999999.00000        0.00000"},
                        // Too wide for F15.3: the field is asterisks.
                        Case{1e12, " NODE              1          1.000***************          0.000"}}) {
    const std::vector<std::int32_t> mnpex = {1}, nboun(6, 0);
    const std::vector<double> xyz = {1.0, c.y, 0.0};
    std::vector<std::int32_t> order(1);
    int ierr = 3;
    UWRNOD(1, mnpex.data(), xyz.data(), nboun.data(), order.data(), 6, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(printed(), kNodeHeading + c.line + "\n") << c.y;
  }
}

TEST_F(QafRecordWriters, NodeCodesFourAndFiveAreWrittenAsZeroAndAllNinesAreLeftOut) {
  const std::vector<std::int32_t> mnpex = {30, 10, 20};
  const std::vector<std::int32_t> nboun = {1, 1, 1, 4, 5, 0, 0, 0, 0, 4, 5, 4, 9, 9, 9, 9, 9, 9};
  const std::vector<double> xyz(9, 0.0);
  std::vector<std::int32_t> order(3);
  int ierr = 0;
  UWRNOD(3, mnpex.data(), xyz.data(), nboun.data(), order.data(), 6, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(printed(), kNodeHeading +
                           " NODE             10        0.00000        0.00000        0.00000\n"
                           " NODE             30        0.00000        0.00000        0.00000   "
                           "1 1 1 0 0 0\n");
  // Two nodes with one number leave a position empty.
  const std::vector<std::int32_t> twice = {5, 5, 6};
  UWRNOD(3, twice.data(), xyz.data(), nboun.data(), order.data(), 6, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_NE(printed().find("  *** ERROR IN UWRNOD ***"), std::string::npos);
}

TEST_F(QafRecordWriters, NullEccentricitiesAreUnlinked) {
  const std::vector<double> ecc = {0, 0, 1e-11, 0, 0, 0, 0, 0, 0, 0.5, 0, 0, 0, 0, 0, 0, 0, 0};
  std::vector<std::int32_t> melecc = {1, 2, 0, 1};
  ECCCLR(ecc.data(), 9, 2, melecc.data(), 4);
  EXPECT_EQ(melecc, (std::vector<std::int32_t>{0, 2, 0, 0}));
  // The writer leaves the null entry out but keeps the heading.
  const std::vector<std::int32_t> mexecc = {8, 9};
  std::vector<std::int32_t> order(2);
  int ierr = 0;
  UWRECC(2, mexecc.data(), ecc.data(), 9, order.data(), 6, ierr);
  EXPECT_EQ(printed(), "'\n'            Ecc-ID             Ex             Ey             Ez\n"
                       " ECCENT            9          0.500          0.000          0.000\n");
}

TEST_F(QafRecordWriters, NodeMassesOneOrSixValuesAndZeroSumsLeftOut) {
  const std::vector<std::int32_t> mnpex = {1, 2, 3, 4}, melex = {1};
  const std::vector<double> tnmass = {2, 2, 2, 0, 0, 0, 2, 2, 2.1, 0, 0, 0,
                                      5, -5, 0, 0, 0, 0, 2, 2, 2, 0, 0, 1};
  const std::vector<double> adma(3, 0.0), xmass = {0.0};
  std::vector<std::int32_t> order(5);
  int ierr = 0;
  UWRMAS(4, 1, mnpex.data(), melex.data(), tnmass.data(), adma.data(), 3, order.data(),
         xmass.data(), 6, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(printed(),
            "'\n'            Node ID                             M A S S                \n"
            " NODEMASS          1              2.00000E+00\n"
            " NODEMASS          2    2.00000E+00    2.00000E+00    2.10000E+00\n"
            "                                  0.00000E+00    0.00000E+00    0.00000E+00\n"
            " NODEMASS          4    2.00000E+00    2.00000E+00    2.00000E+00\n"
            "                                  0.00000E+00    0.00000E+00    1.00000E+00\n");
}

TEST_F(QafRecordWriters, ElementTransformationsNameTheirMainBeamOrNode) {
  const std::vector<std::int32_t> melex = {11, 12, 13, 14, 15}, meltyp(5, 15), mnpex = {101, 102};
  const std::vector<std::int32_t> meltrans = {-1000005, 0, -2, 2, 0};
  int ierr = 0;
  UWR_ElmTr(5, melex.data(), meltyp.data(), meltrans.data(), mnpex.data(), 6, ierr);
  EXPECT_EQ(printed(),
            "'\n'            Type      MstElm  ListType   SpriElm\n"
            " ElmTrans   MainBeam       15  ZeroSpri       11\n"
            "'\n'            Type      Node    ListType        ID \n"
            " ElmTrans   LocNode         2  Elem           13\n"
            " ElmTrans   GlobNode      102  Elem           14\n");
}

TEST_F(QafRecordWriters, SectionDecimalsAndOptionalFields) {
  struct Case {
    int kind;
    std::vector<double> p;
    std::string record;
  };
  const std::vector<Case> cases = {
      {1, {0, 0.5, 0.02, 1.0, 1.0, 0}, " PIPE              1       0.500       0.020"},
      {1, {0, 0.5, 0.008, 1.0, 1.0, 0}, " PIPE              1       0.50000     0.00800"},
      {1, {0, 0.5, 0.02, 0.9, 1.0, 0}, " PIPE              1       0.500       0.020      0.90      1.00"},
      {2, {300, 12, 150, 20, 150, 20, 0, 0}, " IHPROFIL          1    300.0    12.0    150.0    20.0    150.0    20.0"},
      {2, {0.3, 0.012, 0.15, 0.02, 0.15, 0.02, 0, 0}, " IHPROFIL          1    0.300   0.012    0.150   0.020    0.150   0.020"},
      {5, {0.05, 0.1, 0, 0, 0.2, 0.01, 0.012}, " LSECTION          1     0.20   0.012   0.150   0.010     1"},
  };
  for (const Case& c : cases) {
    std::vector<double> p = c.p;
    p.resize(20, 0.0);
    const std::vector<std::int32_t> mexgeo = {1}, mgetyp = {c.kind};
    std::vector<std::int32_t> ids = {0}, order(1);
    int ierr = 0;
    UWRGEO(1, 20, mexgeo.data(), mgetyp.data(), p.data(), ids.data(), order.data(), 6, ierr);
    EXPECT_EQ(ierr, 0);
    const std::string out = printed();
    EXPECT_EQ(out.substr(out.rfind('\n', out.size() - 2) + 1), c.record + "\n") << out;
  }
  // A buoyancy section of type 2 has a heading but no record.
  std::vector<double> p(20, 0.0);
  p[0] = 2;
  const std::vector<std::int32_t> mexgeo = {4}, mgetyp = {11};
  std::vector<std::int32_t> ids = {0}, order(1);
  int ierr = 0;
  UWRGEO(1, 20, mexgeo.data(), mgetyp.data(), p.data(), ids.data(), order.data(), 6, ierr);
  EXPECT_EQ(printed(), "'\n'            Geom ID     Type      Diam or Depth  Model \n");
}

TEST_F(QafRecordWriters, WingProfilesEachUnderTheirOwnHeading) {
  // Geometry 1 shaped, geometry 2 straight; section values from parameter 10.
  std::vector<double> p(40, 0.0);
  const double shaped[] = {10, 2, 1.5, -0.1, 0.2, 0.03, 4.0, 0.25, 0.1};
  const double straight[] = {10, 1, 0.8, 0.15, 0.02, 0.3, 0.05};
  for (int k = 0; k < 9; ++k) p[k] = shaped[k];
  for (int k = 0; k < 7; ++k) p[20 + k] = straight[k];
  for (int k = 9; k < 19; ++k) p[k] = k + 1;
  const std::vector<std::int32_t> mexgeo = {1, 2}, mgetyp = {6, 6};
  std::vector<std::int32_t> ids = {0, 0}, order(2);
  int ierr = 0;
  UWRGEO(2, 20, mexgeo.data(), mgetyp.data(), p.data(), ids.data(), order.data(), 6, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(printed(),
            "'\n'            Geom ID     Type    B1     dBdL    HoB    Thick    Twist  AeroOffs "
            "YDisNose\n"
            " WINGPROF          1 Shaped      1.500  -0.100   0.200   0.030   4.000   0.250   0.100\n"
            "          1.000E+01 1.100E+01 1.200E+01 1.300E+01 1.500E+01 1.600E+01 1.700E+01"
            " 1.800E+01 1.900E+01\n"
            "'\n'            Geom ID    Type     B      HoB     Thick AeroOffs YDisNose        "
            "               \n"
            " WINGPROF          2 Straight    0.800   0.150   0.020   0.300   0.050\n"
            "          0.000E+00 0.000E+00 0.000E+00 0.000E+00 0.000E+00 0.000E+00 0.000E+00"
            " 0.000E+00 0.000E+00\n");
}

TEST_F(QafRecordWriters, UnitVectorHeadingWithoutVectorsAndNoTransformationHeading) {
  std::vector<std::int32_t> order(1);
  int ierr = 0;
  UWRTRA(0, nullptr, nullptr, 0, nullptr, nullptr, order.data(), 6, ierr);
  EXPECT_EQ(printed(), "'\n'            Loc-Coo           dx             dy             dz \n");
  // A transformation matrix stored by column is written row by row.
  const std::vector<std::int32_t> mextra = {12};
  const std::vector<double> t = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  UWRTRA(0, nullptr, nullptr, 1, mextra.data(), t.data(), order.data(), 6, ierr);
  const std::string out = printed();
  EXPECT_NE(out.find("'\n'           Node_Trans                 Matrix  \n"
                     " NODTRANS         12          1.000          4.000          7.000\n"
                     "                              2.000          5.000          8.000\n"
                     "                              3.000          6.000          9.000\n"),
            std::string::npos)
      << out;
}

TEST_F(QafRecordWriters, GroupsListOnlyWrittenElementsAndLeaveTheirNumbers) {
  // Group 7 "Legs   of  jacket" with elements 1 and 2, group 8 with only
  // element 3 (type 9999), group 9 with a blank name.
  auto codes = [](const std::string& s) {
    std::vector<std::int32_t> c(20, ' ');
    for (std::size_t k = 0; k < s.size(); ++k) c[k] = s[k];
    return c;
  };
  std::vector<std::int32_t> icegr = codes("Legs   of  jacket");
  const std::vector<std::int32_t> second = codes("Deleted"), third = codes("");
  icegr.insert(icegr.end(), second.begin(), second.end());
  icegr.insert(icegr.end(), third.begin(), third.end());
  const std::vector<std::int32_t> mpmgrp = {1, 2, 3, 4}, mmgrup = {7, 8, 9};
  const std::vector<std::int32_t> mpmegr = {1, 3, 4, 6}, megr = {1, 2, 3, 1, 2};
  const std::vector<std::int32_t> meltyp = {15, 15, 9999};
  std::vector<std::int32_t> melex = {101, 102, 103}, ids(3);
  int ierr = 0;
  UWrGrup(3, mpmgrp.data(), mmgrup.data(), mpmegr.data(), megr.data(), icegr.data(), 20,
          meltyp.data(), 3, melex.data(), ids.data(), 6, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(printed(), "\n\n Name  Group         7  Legs of jacket\n"
                       " GroupDef            7  Elem \n"
                       "                   101       102\n"
                       "\n\n#Name  Group         8  Deleted\n"
                       "\n\n GroupDef            9  Elem \n"
                       "                   101       102\n");
  EXPECT_EQ(melex, (std::vector<std::int32_t>{101, 102, 103}));
}

TEST_F(QafRecordWriters, PartsWithTransparencyColoursNamesAndElements) {
  std::vector<std::int32_t> info(20, 0), names(80, ' ');
  info[1] = 55;
  info[2] = 10;
  info[9] = 4;
  info[11] = 300;  // outside 1..254
  info[19] = 5;
  names[0] = 'A';
  names[40] = 'B';
  const std::vector<std::int32_t> melpart = {1, 0, 1, 1}, meltyp = {15, 15, 11, 15};
  const std::vector<std::int32_t> melex = {21, 22, 23, 24};
  std::vector<std::int32_t> ids(4);
  int ierr = 0;
  UWrPart(2, melpart.data(), names.data(), info.data(), meltyp.data(), 4, melex.data(),
          ids.data(), 6, ierr);
  const std::string out = printed();
  EXPECT_NE(out.find(" PartData         4     200    10     0     0     0     0\n"), std::string::npos)
      << out;
  EXPECT_NE(out.find(" PartData         5       0     0     0     0     0     0\n"), std::string::npos)
      << out;
  EXPECT_NE(out.find(" Name    Part        4   A" + std::string(39, ' ') + "\n"), std::string::npos)
      << out;
  EXPECT_NE(out.find(" PartElem         4      Elem  \n"
                     "                  21        24\n"),
            std::string::npos)
      << out;
  EXPECT_EQ(out.find(" PartElem         5"), std::string::npos) << out;
}

TEST_F(QafRecordWriters, TwelveNodesOfASetOnThreeLinesAndASetWithoutName) {
  // Set 3 has no name in the name store, set 4 is named.
  std::vector<std::int32_t> store(2000, 0);
  int serr = 0;
  STROPN_32(store.data(), 2000, 1, 1, 0, serr);
  PTSTRU_32(store.data(), "Bottom", 4, 0, serr);
  ASSERT_EQ(serr, 0);
  std::vector<std::int32_t> mnpex(12), mnset(13, 1);
  for (int k = 0; k < 12; ++k) {
    mnpex[k] = 100 + k;
    mnset[k] = k + 1;
  }
  const std::vector<std::int32_t> mpmnset = {1, 13, 14}, mexnset = {3, 4};
  int ierr = 0;
  UWrNSet(2, mnpex.data(), mpmnset.data(), mnset.data(), store.data(), mexnset.data(), 6, ierr);
  EXPECT_EQ(printed(),
            "\n\n#Name  NodeSet         3   *No_Name_Defined*\n"
            " NodeSet   Define           3  Node \n"
            "                          100       101       102       103       104\n"
            "                          105       106       107       108       109\n"
            "                          110       111\n"
            "\n\n Name  NodeSet         4  BOTTOM                          \n"
            " NodeSet   Define           4  Node \n"
            "                          100\n");
}

TEST_F(QafRecordWriters, BlankRunsCollapse) {
  const std::string in = "A   B C  ";
  std::vector<std::int32_t> t(in.begin(), in.end());
  GRPCMP(t.data(), static_cast<int>(t.size()));
  EXPECT_EQ(std::string(t.begin(), t.end()), "A B C    ");
}

}  // namespace
}  // namespace zanto
