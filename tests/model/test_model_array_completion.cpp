// Model arrays completed by the input-processing driver.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/model_array_completion.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using I = std::vector<std::int32_t>;
using R = std::vector<double>;

TEST(ModelArrayCompletion, GroundSpringsTakeTheirFirstNodeAsAxisReference) {
  // Elements: ground spring (18) at node 2, ground spring (48) at node 3,
  // beam, ground spring with its own axis reference 7.
  const I meltyp = {18, 48, 15, 18};
  const I mpmnpc = {1, 2, 3, 5, 6};
  const I mnpc = {2, 3, 1, 2, 1};
  const I mnpex = {101, 102, 103};
  I melloc = {0, 0, 0, 7};
  GRDLOC(4, meltyp.data(), mnpc.data(), mpmnpc.data(), melloc.data(), mnpex.data());
  EXPECT_EQ(melloc, (I{-102, -103, 0, 7}));
}

TEST(ModelArrayCompletion, BeamsOfFormulationCodeMinusFourGetModelOne) {
  struct Case {
    int type;
    int melmod;
    double code;  // sixth material value
    int expected;
  };
  const Case cases[] = {
      {15, 0, -4.0, 1}, {15, 0, -3.6, 1}, {15, 0, -4.5, 0},  // nearest integer, halves away
      {15, 2, -4.0, 2}, {18, 0, -4.0, 0}, {15, 0, 0.0, 0},
  };
  for (const Case& c : cases) {
    const int mxmapr = 6;
    R tmapa(mxmapr, 0.0);
    tmapa[5] = c.code;
    const I meltyp = {c.type};
    const I melmat = {1};
    I melmod = {c.melmod};
    BMMOD4(1, melmod.data(), meltyp.data(), melmat.data(), tmapa.data(), mxmapr);
    EXPECT_EQ(melmod[0], c.expected) << c.type << " " << c.melmod << " " << c.code;
  }
}

TEST(ModelArrayCompletion, ElasticMaterialsBecomeKindTen) {
  // Materials (E, ., fy): 41 E = fy unused; 42 E = fy used by a plastic
  // beam (model 0); 43 E and fy differ by more than 1e-9 relative; 44 E = fy
  // within 1e-10 used by a beam of model 1 only; 45 kind 2 with E = fy.
  const int mxmapr = 3;
  const R tmapa = {2.1e11, 0, 2.1e11, 2.1e11, 0, 2.1e11, 2.1e11, 0, 2.1e11 * (1 + 1e-8),
                   2.1e11, 0, 2.1e11 * (1 + 1e-10), 2.1e11, 0, 2.1e11};
  I matyp = {1, 1, 1, 1, 2};
  const I mexmat = {41, 42, 43, 44, 45};
  const I meltyp = {15, 15, 18};
  const I melmat = {2, 4, 1};
  const I melmod = {0, 1, 0};
  TerminalCapture terminal;
  ELAMAT(5, mxmapr, tmapa.data(), matyp.data(), 3, melmat.data(), melmod.data(), meltyp.data(),
         mexmat.data(), 6);
  EXPECT_EQ(matyp, (I{10, 1, 1, 10, 2}));
  EXPECT_EQ(terminal.take(),
            "   Elastic material                     :         41\n"
            "   Elastic material                     :         44\n");
}

TEST(ModelArrayCompletion, ZoneElementsTakeTheirParentsTemperatures) {
  // Four elements: 2 is a child of 1, 3 of 4. Two load cases of two values
  // per element, in blocks of 5 element rows (the rows of the load input),
  // so the second block starts at value 11.
  const int nel = 4, nblk = 5, mxtpel = 2;
  const I mparnt = {0, 1, 4, 0};
  R tempi(2 * nblk * mxtpel, 0.0);
  for (std::size_t i = 0; i < tempi.size(); ++i) tempi[i] = 10.0 * (i + 1);
  R expected = tempi;
  for (int l = 0; l < 2; ++l) {
    const int b = l * nblk * mxtpel;
    expected[b + 2] = tempi[b + 0];
    expected[b + 3] = tempi[b + 1];
    expected[b + 4] = tempi[b + 6];
    expected[b + 5] = tempi[b + 7];
  }
  CHDTMP(nel, 2, mparnt.data(), tempi.data(), mxtpel, nblk);
  EXPECT_EQ(tempi, expected);
}

TEST(ModelArrayCompletion, ZoneElementsBeyondTheLoadRowsAreLeftAlone) {
  // Three elements, but the load input has rows for two only: element 3
  // (child of 1) has no row, and nothing beyond the two blocks is written.
  const I mparnt = {0, 1, 1};
  R tempi = {1, 2, 3, 4, 99};
  CHDTMP(3, 2, mparnt.data(), tempi.data(), 1, 2);
  EXPECT_EQ(tempi, (R{1, 1, 3, 3, 99}));
}

// Geometry tables with room for `room` geometries, of which the first
// `used` are given (the rest 0).
struct Geometries {
  int mxgepr = 7;
  I mgetyp, msutyp, mexgeo;
  R tcrgeo, tsugeo;
  Geometries(int room, const std::vector<R>& given, const I& types) {
    mgetyp.assign(room, 0);
    msutyp.assign(room, 0);
    mexgeo.assign(room, 0);
    tcrgeo.assign(room * mxgepr, 0.0);
    tsugeo.assign(room * mxgepr, 0.0);
    for (std::size_t g = 0; g < given.size(); ++g) {
      mgetyp[g] = msutyp[g] = types[g];
      mexgeo[g] = 500 + static_cast<int>(g) + 1;
      for (std::size_t i = 0; i < given[g].size(); ++i) tcrgeo[g * mxgepr + i] = given[g][i];
    }
  }
  R values(int g) const {
    return R(tcrgeo.begin() + (g - 1) * mxgepr, tcrgeo.begin() + g * mxgepr);
  }
  R surface(int g) const {
    return R(tsugeo.begin() + (g - 1) * mxgepr, tsugeo.begin() + g * mxgepr);
  }
};

TEST(ModelArrayCompletion, TaperedPipeFamiliesGetOneGeometryPerMember) {
  // Geometry 1: tapered pipe 1.0 -> 1.3, wall 0.02; geometry 2: straight
  // pipe 0.8 -> 0.8; geometry 3: a box (type 2) with a sixth value.
  Geometries geo(10, {{0.96, 1.0, 0.02, 4.0, 5.0, 1.3}, {0.76, 0.8, 0.02, 0, 0, 0.8},
                      {1, 2, 3, 4, 5, 6}},
                 {1, 1, 2});
  // Family of 1: elements 1, 3, 4 (m = 3); family of 2: element 5; family
  // of 6 (box): element 7.
  const I mparnt = {0, 0, 1, 1, 2, 0, 6};
  I melgeo = {1, 2, 1, 1, 2, 3, 3};
  const I meltyp(7, 15);
  I scratch(7, -1);
  int nge = 10, ierr = 0;
  CONREF(7, mparnt.data(), nge, melgeo.data(), geo.mgetyp.data(), geo.tcrgeo.data(), geo.mxgepr,
         geo.mexgeo.data(), meltyp.data(), geo.msutyp.data(), geo.tsugeo.data(), 7000,
         scratch.data(), 0, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(nge, 6);
  EXPECT_EQ(melgeo, (I{4, 2, 5, 6, 2, 3, 3}));
  const double step = 0.3 / 3;
  for (int k = 1; k <= 3; ++k) {
    const int g = 3 + k;
    const double d = 1.0 + (k - 1) * step;
    const R expected = {d - 0.04, d, 0.02, 4.0, 5.0, d + step, 0.0};
    const R got = geo.values(g);
    for (int i = 0; i < 7; ++i) EXPECT_NEAR(got[i], expected[i], 1e-15) << g << " " << i;
    EXPECT_EQ(geo.surface(g), got);
    EXPECT_EQ(geo.mgetyp[g - 1], 1);
    EXPECT_EQ(geo.msutyp[g - 1], 1);
    EXPECT_EQ(geo.mexgeo[g - 1], 7000 + g);
  }
  EXPECT_EQ(geo.mexgeo[6], 0);
}

TEST(ModelArrayCompletion, ZoneFamiliesOfAnySizeAreRefined) {
  const int nel = 151;  // a parent and 150 children
  Geometries geo(200, {{1.9, 2.0, 0.05, 0, 0, 3.51}}, {1});
  I mparnt(nel, 1);
  mparnt[0] = 0;
  I melgeo(nel, 1);
  const I meltyp(nel, 15);
  I scratch(nel, 0);
  int nge = 200, ierr = 0;
  CONREF(nel, mparnt.data(), nge, melgeo.data(), geo.mgetyp.data(), geo.tcrgeo.data(),
         geo.mxgepr, geo.mexgeo.data(), meltyp.data(), geo.msutyp.data(), geo.tsugeo.data(), 0,
         scratch.data(), 0, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(nge, 1 + nel);
  EXPECT_EQ(melgeo[0], 2);
  EXPECT_EQ(melgeo[nel - 1], 1 + nel);
  EXPECT_NEAR(geo.values(1 + nel)[5], 3.51, 1e-12);  // the last member ends at the end diameter
}

TEST(ModelArrayCompletion, RefinementWithoutRoomIsRefused) {
  // Room for 3 geometries, one in use, a family of 3 members.
  Geometries geo(3, {{0.9, 1.0, 0.05, 0, 0, 2.0}}, {1});
  const I mparnt = {0, 1, 1};
  I melgeo = {1, 1, 1};
  const I meltyp(3, 15);
  I scratch(3, 0);
  int nge = 3, ierr = 0;
  CONREF(3, mparnt.data(), nge, melgeo.data(), geo.mgetyp.data(), geo.tcrgeo.data(), geo.mxgepr,
         geo.mexgeo.data(), meltyp.data(), geo.msutyp.data(), geo.tsugeo.data(), 0,
         scratch.data(), 0, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(nge, 1);
  EXPECT_EQ(melgeo, (I{1, 1, 1}));
  EXPECT_EQ(geo.mexgeo, (I{501, 0, 0}));
}

TEST(ModelArrayCompletion, GroutAddsMassInsidePipes) {
  // Geometries: pipe with first value 0.8, box; materials: grout (kind 14,
  // density 2400), steel (kind 1).
  const int mxgepr = 2, mxmapr = 3;
  const R tcrgeo = {0.8, 1.0, 0.5, 0.5};
  const I mgetyp = {1, 2};
  const R tmapa = {0, 0, 2400, 0, 0, 7850};
  const I matyp = {14, 1};
  const I melgrout = {1, 1, 2, 0};
  const I melgeo = {1, 2, 1, 1};
  R mass = {10, 10, 10, 10};
  GRTMAS(4, melgrout.data(), mass.data(), melgeo.data(), mgetyp.data(), matyp.data(),
         tcrgeo.data(), tmapa.data(), mxgepr, mxmapr);
  EXPECT_DOUBLE_EQ(mass[0], 10 + 3.14159 * 0.8 * 0.8 * 0.25 * 2400);
  EXPECT_EQ(mass[1], 10);
  EXPECT_EQ(mass[2], 10);
  EXPECT_EQ(mass[3], 10);
}

TEST(ModelArrayCompletion, CalibrationKeysOfPipeBeams) {
  // Beams 1-3 on a pipe with keys 0, 19902, 5; beam 4 on a box; spring 5.
  const int mx = 4;
  auto run = [&](int isizindf, I aux, int& calib, R& taux) {
    const I melgeo = {1, 1, 1, 2, 1};
    const I mgetyp = {1, 2};
    const I meltyp = {15, 15, 15, 15, 18};
    int ierr = 0;
    ISOAUX(5, isizindf, calib, mx, aux.data(), taux.data(), melgeo.data(), mgetyp.data(),
           meltyp.data(), ierr);
    EXPECT_EQ(ierr, 0);
    return aux;
  };
  const I aux = {4, 1, 0, 0, 4, 2, 0, 19902, 4, 3, 0, 5, 4, 4, 0, 0, 0, 0, 0, 0};
  int calib = 0;
  R taux(20, 0.5);
  EXPECT_EQ(run(0, aux, calib, taux), aux);
  EXPECT_EQ(calib, 0);
  const I got = run(16, aux, calib, taux);
  EXPECT_EQ(got, (I{4, 1, 0, 19902, 4, 2, 0, 19902, 4, 3, 0, 5, 4, 4, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(calib, 1);
  EXPECT_EQ(taux[3], 1.0);
  EXPECT_EQ(taux[7], 1.0);
  EXPECT_EQ(taux[11], 0.5);

  // A pipe beam whose column was never set up fails.
  I bare = aux;
  bare[8] = 0;
  int ierr = 0;
  const I melgeo = {1, 1, 1, 2, 1};
  const I mgetyp = {1, 2};
  const I meltyp = {15, 15, 15, 15, 18};
  ISOAUX(5, 16, calib, mx, bare.data(), taux.data(), melgeo.data(), mgetyp.data(), meltyp.data(),
         ierr);
  EXPECT_EQ(ierr, -1);
}

TEST(ModelArrayCompletion, BucklingRecordsTakeTheYieldStress) {
  const int mxmapr = 3;
  const R tmapa = {0, 0, 355e6, 0, 0, 235e6};
  const I meltyp = {15, 18, 15};
  const I melmat = {2, 1, 1};
  R buck(3 * 7, -1.0);
  int ierr = 0;
  BUCMAT(3, meltyp.data(), mxmapr, melmat.data(), tmapa.data(), buck.data(), 7, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(buck[6], 235e6);
  EXPECT_EQ(buck[13], -1.0);
  EXPECT_EQ(buck[20], 355e6);
  // Records of six values have no room for the seventh.
  R short_records(3 * 6, -1.0);
  BUCMAT(3, meltyp.data(), mxmapr, melmat.data(), tmapa.data(), short_records.data(), 6, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(short_records, R(18, -1.0));
}

TEST(ModelArrayCompletion, AccelerationPointersNineWordsPerBeam) {
  const I meltyp = {15, 18, 15, 24};
  const I mpmnpc = {1, 3, 4, 6, 10};
  I mpaccup(5, -1);
  MPACUP(4, mpmnpc.data(), meltyp.data(), mpaccup.data());
  EXPECT_EQ(mpaccup, (I{1, 10, 10, 19, 19}));
}

TEST(ModelArrayCompletion, SupportedNodesAreListedWithTheirCodes) {
  const I nboun = {0, 0, 0, 0, 0, 0,  //
                   1, 1, 1, 0, 0, 0,  //
                   0, 0, 0, 0, 0, 0,  //
                   0, 0, 0, 0, 0, 3};
  I list(28, -1);
  int count = -1;
  MKNDBO(4, nboun.data(), count, list.data());
  EXPECT_EQ(count, 2);
  EXPECT_EQ(I(list.begin(), list.begin() + 14), (I{2, 1, 1, 1, 0, 0, 0, 4, 0, 0, 0, 0, 0, 3}));
  EXPECT_EQ(list[14], -1);
}

TEST(ModelArrayCompletion, LoadStepsOfTheControlTable) {
  struct Case {
    R rows;  // (first value, second value) per row
    int mxlds;
    int steps;
  };
  const Case cases[] = {
      {{0.0, 1.0, 10.0, 1.0}, 2, 0},                 // empty first row
      {{10.0, 1.0, 25.0, 5.0, 0.0, 0.0}, 3, 15},     // stops at the empty row
      {{1.0, 0.3, 2.5, 1.0}, 2, 3 + 3},              // 3.33 -> 3, 2.5 -> 3
      {{10.0, 1.0, 20.0, 2.0}, 2, 20},               // every row filled: stops at the last row
      {{10.0, 1.0, 20.0, 2.0, 30.0, 0.0}, 2, 20},    // row 3 lies beyond the table
  };
  for (const Case& c : cases) {
    R table;
    for (std::size_t i = 0; i + 1 < c.rows.size(); i += 2) {
      R row(10, 0.0);
      row[0] = c.rows[i];
      row[1] = c.rows[i + 1];
      table.insert(table.end(), row.begin(), row.end());
    }
    EXPECT_EQ(NSTPLC(table.data(), c.mxlds), c.steps) << c.rows.size();
  }
}

TEST(ModelArrayCompletionDeathTest, TooSmallTimeIncrementEndsTheRun) {
  R table(20, 0.0);
  table[0] = 1.0;
  table[1] = 1e-36;
  EXPECT_EXIT(NSTPLC(table.data(), 2), ::testing::ExitedWithCode(1), "");
}

}  // namespace
}  // namespace zanto
