// The classic beam driver EL01ST element by element: the refused three-node
// element, the passive and the removed element, the recall of the kept
// matrix, the loads of later iterations, the material and section changes of
// a step, the refused records, a hinge section without capacities, the
// midspan node and its failure, the release failure and the axes of a node.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "elements/beam/classic/beam_column_stiffness.h"
#include "elements/beam/classic/classic_beam_driver.h"
#include "elements/beam/classic/temperature_section.h"
#include "model/cross_section_properties.h"
#include "support/classic_beam_model.h"

namespace zanto {
namespace {

using Mat12 = std::array<double, 144>;

// One call of the driver with fresh, marked outputs.
struct Call {
  int ndof = -1;
  Mat12 ek{};
  int ierr = -99;
  Call() { ek.fill(7.0); }
  Call& run(ClassicBeamModel& m, int iel, int iter = 0, int icalc = 1) {
    EL01ST(m.iw(), m.rw(), iel, iter, icalc, ndof, ek.data(), ierr);
    return *this;
  }
  double at(int i, int j) const { return ek[(i - 1) + 12 * (j - 1)]; }
};

bool all_zero(const double* v, int n) {
  return std::all_of(v, v + n, [](double x) { return x == 0.0; });
}

double max_abs_classic_beam_driver(const double* v, int n) {
  double s = 0.0;
  for (int i = 0; i < n; ++i) s = std::max(s, std::abs(v[i]));
  return s;
}

// A single element of length 4 along x, or along (0, 3, 4) when inclined.
ClassicBeamModel single(bool inclined = false) {
  return ClassicBeamModel({{0.0, 0.0, 0.0}, inclined ? P3{0.0, 3.0, 4.0} : P3{4.0, 0.0, 0.0}},
                          {{1, 2}});
}

// The two halves of element 1 lie along the element: identity rotations in
// its extra record.
void set_half_frames(ClassicBeamModel& m) {
  double* x = m.extra(1);
  for (int s : {535, 544})
    for (int i = 0; i < 3; ++i) x[s - 1 + 4 * i] = 1.0;
}

const std::string kFramedBlank = "\n\n";

std::string refusal(const std::string& what) {
  return kFramedBlank + "     *** ERROR IN EL01ST: " + what +
         " ***\n Element Number :        101\n" + kFramedBlank;
}

using ClassicBeamDriver = ClassicBeamTest;

// ------------------------------------------------------------ refusals

TEST_F(ClassicBeamDriver, ThreeNodeElementIsRefused) {
  ClassicBeamModel m({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {{1, 2, 3}});
  Call c;
  c.run(m, 1);
  EXPECT_EQ(c.ierr, 1);
  EXPECT_TRUE(all_zero(c.ek.data(), 144));
  EXPECT_EQ(printed(),
            "\n\n     *** ERROR IN EL01ST: ONLY TWO-NODE BEAM ELEMENT\n"
            "         ALLOWED IN THIS ROUTINE ***\n\n\n");
}

TEST_F(ClassicBeamDriver, RecordsOutsideTheElementBlockAreRefused) {
  const std::string kSection = "SECTION RECORD POSITION OUTSIDE THE ELEMENT RECORD";
  const std::string kExtra = "NO EXTRA RECORD FOR THE MIDSPAN NODE";
  struct Case {
    const char* name;
    std::function<void(ClassicBeamModel&)> set;
    std::string what;
  };
  const Case cases[] = {
      {"no extension position", [](ClassicBeamModel& m) { m.relpa(1)[16] = 0.0; }, kSection},
      {"extension flags past the block",
       [](ClassicBeamModel& m) { m.relpa(1)[16] = ClassicBeamModel::kMxElRe; }, kSection},
      {"I-section values past the block",
       [](ClassicBeamModel& m) {
         m.set_geometry_type(2);
         m.relpa(1)[16] = 30.0;
         m.relpa(1)[29] = 1.0;
       },
       kSection},
      {"alternative section past the block",
       [](ClassicBeamModel& m) {
         m.relpa(1)[16] = 40.0;
         m.relpa(1)[40] = 1.0;
       },
       kSection},
      {"midspan hinge without extra record", [](ClassicBeamModel& m) { m.in("MMFAIL", 1) = 8; },
       kExtra},
      {"extra record past the records",
       [](ClassicBeamModel& m) {
         m.in("MMFAIL", 1) = -4;
         m.in("MPXTRA", 1) = 2;
       },
       kExtra},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    ClassicBeamModel m = single();
    k.set(m);
    Call c;
    c.run(m, 1);
    EXPECT_EQ(c.ierr, 1);
    EXPECT_TRUE(all_zero(c.ek.data(), 144));
    EXPECT_EQ(printed(), refusal(k.what));
  }
}

// ------------------------------------------------- passive and removed

TEST_F(ClassicBeamDriver, PassiveElementGivesZeroMatrixAndTakesItsLoad) {
  for (bool local : {false, true}) {
    SCOPED_TRACE(local ? "local load" : "global load");
    ClassicBeamModel m = single(true);
    m.in("MELPAS", 1) = 1;
    if (local) m.in("MLOTYP", 1) = 1;
    std::fill(m.eskel(1), m.eskel(1) + 144, 5.0);
    std::fill(m.vec("DQL", 1), m.vec("DQL", 1) + 12, 3.0);
    const P3 given = {1.0e3, -2.0e3, 4.0e3};
    double* dl = m.dloadi(1);
    for (int i = 0; i < 3; ++i) dl[i] = dl[3 + i] = given[i];
    Call c;
    c.run(m, 1);
    EXPECT_EQ(c.ierr, 0);
    EXPECT_EQ(c.ndof, 12);
    EXPECT_TRUE(all_zero(c.ek.data(), 144));
    EXPECT_EQ(m.eskel(1)[77], 5.0);
    EXPECT_EQ(m.vec("DQL", 1)[5], 3.0);
    // The load as the element sees it: global loads in element axes.
    const auto axes = m.frame(1);
    for (int i = 0; i < 3; ++i) {
      double expected = given[i];
      if (!local) expected = axes[i][0] * given[0] + axes[i][1] * given[1] + axes[i][2] * given[2];
      EXPECT_NEAR(classic_beam_scratch().load[i], expected, 1e-9) << i;
      EXPECT_NEAR(classic_beam_scratch().load[3 + i], expected, 1e-9) << i;
    }
  }
  EXPECT_EQ(printed(), "");
}

// A removed element keeps no stiffness; its distributed load goes to its
// ends: fracture code 1 all at end 2, 2 all at end 1, 3 shared 0.35 / 0.15
// of each end value, others nothing. A midspan configuration's element
// record (hinge codes 4 to 8) holds half the member length; other codes the
// whole.
TEST_F(ClassicBeamDriver, RemovedElementPassesItsLoadToTheEnds) {
  struct Case {
    int fracture;
    int mmfail;
    int iter;
  };
  const Case cases[] = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {3, 5, 0}, {1, -6, 1},
                        {2, 8, 0}, {3, 9, 0}, {3, 0, 2}, {4, 0, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE("fracture " + std::to_string(k.fracture) + ", hinge code " +
                 std::to_string(k.mmfail) + ", iteration " + std::to_string(k.iter));
    ClassicBeamModel m = single();
    m.in("MFRACT", 1) = k.fracture;
    m.in("MMFAIL", 1) = k.mmfail;
    m.in("MLOTYP", 1) = 1;
    m.relpa(1)[16] = 0.0;  // not read for a removed element
    const bool midspan = std::abs(k.mmfail) >= 4 && std::abs(k.mmfail) <= 8;
    if (midspan) m.relpa(1)[0] = m.length(1) / 2;
    const double l = m.length(1);
    const P3 q1 = {1.0e3, -2.0e3, 3.0e3}, q2 = {2.0e3, -6.0e3, 3.0e3};
    double* dl = m.dloadi(1);
    for (int i = 0; i < 3; ++i) {
      dl[i] = q1[i];
      dl[3 + i] = q2[i];
    }
    std::fill(m.eskel(1), m.eskel(1) + 144, 5.0);
    Call c;
    c.run(m, 1, k.iter);
    EXPECT_EQ(c.ierr, 0);
    EXPECT_TRUE(all_zero(c.ek.data(), 144));
    EXPECT_TRUE(all_zero(m.eskel(1), 144));
    const double* dql = m.vec("DQL", 1);
    for (int i = 0; i < 3; ++i) {
      const double total = l * (q1[i] + q2[i]) / 2;
      double f1 = 0.0, f2 = 0.0;
      if (k.fracture == 1) f2 = total;
      if (k.fracture == 2) f1 = total;
      if (k.fracture == 3) {
        f1 = l * (7 * q1[i] + 3 * q2[i]) / 20;
        f2 = l * (3 * q1[i] + 7 * q2[i]) / 20;
      }
      EXPECT_NEAR(dql[i], f1, 1e-7 * std::abs(total)) << i;
      EXPECT_NEAR(dql[6 + i], f2, 1e-7 * std::abs(total)) << i;
      EXPECT_EQ(dql[3 + i], 0.0);
      EXPECT_EQ(dql[9 + i], 0.0);
    }
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(ClassicBeamDriver, RemovedElementSharesAUniformLoadEqually) {
  ClassicBeamModel m = single();
  m.in("MFRACT", 1) = 3;
  m.in("MLOTYP", 1) = 1;
  const double q = -2.5e3, l = m.length(1);
  m.dloadi(1)[1] = m.dloadi(1)[4] = q;
  Call c;
  c.run(m, 1);
  EXPECT_EQ(m.vec("DQL", 1)[1], 0.5 * q * l);
  EXPECT_EQ(m.vec("DQL", 1)[7], 0.5 * q * l);
}

// -------------------------------------------- recall and later iterations

TEST_F(ClassicBeamDriver, RecallReturnsTheTransformedKeptMatrix) {
  ClassicBeamModel m = single(true);
  m.in("MLOTYP", 1) = 1;
  m.dloadi(1)[1] = m.dloadi(1)[4] = 1.0e4;
  Call first;
  first.run(m, 1);
  ASSERT_EQ(first.ierr, 0);
  const std::vector<double> kept(m.eskel(1), m.eskel(1) + 144);
  const std::vector<double> loads(m.vec("DQL", 1), m.vec("DQL", 1) + 12);

  // The global matrix is the kept one turned by the element frame.
  const auto axes = m.frame(1);
  auto t = [&](int i, int j) { return i / 3 == j / 3 ? axes[i % 3][j % 3] : 0.0; };
  for (int i = 0; i < 12; ++i)
    for (int j = 0; j < 12; ++j) {
      double g = 0.0;
      for (int a = 0; a < 12; ++a)
        for (int b = 0; b < 12; ++b) g += t(a, i) * kept[a + 12 * b] * t(b, j);
      EXPECT_NEAR(first.ek[i + 12 * j], g, 1e-9 * max_abs_classic_beam_driver(kept.data(), 144));
    }

  // A changed state does not reach a recall.
  m.vec("TFLE", 1)[0] = 1.0e6;
  m.vec("TFLE", 1)[6] = -1.0e6;
  m.dloadi(1)[1] = 0.0;
  Call recall;
  recall.run(m, 1, 3, 0);
  EXPECT_EQ(recall.ierr, 0);
  EXPECT_EQ(recall.ndof, 12);
  EXPECT_EQ(recall.ek, first.ek);
  EXPECT_TRUE(std::equal(kept.begin(), kept.end(), m.eskel(1)));
  EXPECT_TRUE(std::equal(loads.begin(), loads.end(), m.vec("DQL", 1)));

  // A calculation does.
  Call again;
  again.run(m, 1, 3);
  EXPECT_NE(again.ek, first.ek);
  EXPECT_EQ(printed(), "");
}

TEST_F(ClassicBeamDriver, LaterIterationsFormNoLoads) {
  ClassicBeamModel m = single();
  m.in("MLOTYP", 1) = 1;
  m.dloadi(1)[2] = m.dloadi(1)[5] = 3.0e4;
  Call c;
  c.run(m, 1, 0);
  EXPECT_FALSE(all_zero(m.vec("DQL", 1), 12));
  c.run(m, 1, 1);
  EXPECT_EQ(c.ierr, 0);
  EXPECT_TRUE(all_zero(m.vec("DQL", 1), 12));
}

// ---------------------------------------------------- material of the step

// RELPA slot 5 (change of Young's modulus) and slot 7 (change of the yield
// stress) after a calculation, from the temperature factors of the built-in
// steel curves (0.1731 and 0.2692 at 600 degrees), the damage and the
// auxiliary-element factor.
TEST_F(ClassicBeamDriver, MaterialChangesOfTheStep) {
  const BeamMaterial mat;
  const double fe600 = 0.1731, fy600 = 0.2692;
  struct Case {
    const char* name;
    std::function<void(ClassicBeamModel&)> set;
    int iter;
    double de, dfy;  // expected changes over E and fy
    double tol;
  };
  const Case cases[] = {
      {"no temperature increment", [](ClassicBeamModel& m) { m.tempt(1)[0] = 600.0; }, 0, 0.0,
       0.0, 0.0},
      {"temperature increment",
       [](ClassicBeamModel& m) {
         m.tempt(1)[0] = 350.0;
         m.tempi(1)[0] = 250.0;
       },
       0, fe600 - 1.0, fy600 - 1.0, 1e-4},
      {"increment in a gradient only",
       [](ClassicBeamModel& m) {
         m.tempt(1)[0] = 600.0;
         m.tempi(1)[2] = 5.0;
       },
       0, fe600 - 1.0, fy600 - 1.0, 1e-4},
      {"damage",
       [](ClassicBeamModel& m) {
         m.in("MELDAMG", 1) = 1;
         m.re("ELMDAMG", 1) = 0.3;
         m.re("ELMDAMG", 2) = 0.5;
       },
       0, -0.3, -0.5, 1e-12},
      {"damage beyond its cap",
       [](ClassicBeamModel& m) {
         m.in("MELDAMG", 1) = 1;
         m.re("ELMDAMG", 1) = 2.0;
         m.re("ELMDAMG", 2) = 1e-12;
       },
       0, -0.99, 0.0, 1e-12},
      {"temperature and damage",
       [](ClassicBeamModel& m) {
         m.tempi(1)[0] = 600.0;
         m.in("MELDAMG", 1) = 1;
         m.re("ELMDAMG", 1) = 0.3;
         m.re("ELMDAMG", 2) = 0.5;
       },
       0, fe600 * 0.7 - 1.0, fy600 * 0.5 - 1.0, 1e-4},
      {"auxiliary element",
       [](ClassicBeamModel& m) {
         m.in("M_AUXELM", 4) = 1;
         m.re("T_AUXELM", 4) = 0.8;
       },
       0, 0.0, -0.2, 1e-12},
      {"damage and auxiliary element",
       [](ClassicBeamModel& m) {
         m.in("MELDAMG", 1) = 1;
         m.re("ELMDAMG", 2) = 0.5;
         m.in("M_AUXELM", 4) = 1;
         m.re("T_AUXELM", 4) = 0.8;
       },
       0, 0.0, 0.4 - 1.0, 1e-12},
      {"later iteration",
       [](ClassicBeamModel& m) {
         m.tempi(1)[0] = 600.0;
         m.in("MELDAMG", 1) = 1;
         m.re("ELMDAMG", 1) = 0.3;
       },
       1, 0.0, 0.0, 0.0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    ClassicBeamModel m = single();
    m.relpa(1)[4] = m.relpa(1)[6] = 123.0;  // left from an earlier step
    k.set(m);
    Call c;
    c.run(m, 1, k.iter);
    ASSERT_EQ(c.ierr, 0);
    EXPECT_NEAR(m.relpa(1)[4], k.de * mat.e, k.tol * mat.e);
    EXPECT_NEAR(m.relpa(1)[6], k.dfy * mat.fy, k.tol * mat.fy);
    EXPECT_EQ(m.relpa(1)[3], mat.e);
    EXPECT_EQ(m.relpa(1)[5], mat.fy);
  }
}

// ------------------------------------------------------------- sections

// The section used: the geometry's, an alternative record in the element
// record (flags p = 0, p+1 > 0, values from p+14), or the temperature-
// dependent I-section record from p+2 (geometry type 2, flag p > 0, first
// iteration), whose change in the step is stored after it. Seen in the axial
// stiffness E A / L.
TEST_F(ClassicBeamDriver, SectionRecordsOfTheElement) {
  constexpr int p = ClassicBeamModel::kExtension;
  constexpr int kWidth = ClassicBeamModel::kMxGePr;
  const BeamMaterial mat;
  const BeamSection base;
  const double a_temp = 0.7 * base.area, a_alt = 0.4 * base.area;
  struct Case {
    const char* name;
    int gtype;
    int record;  // first slot of the record written, 0 none
    double flag_p, flag_p1;
    int iter;
    double area;  // expected area
  };
  const Case cases[] = {
      {"geometry section", 4, 0, 0, 0, 0, base.area},
      {"alternative section", 4, p + 14, 0, 1, 0, a_alt},
      {"alternative flag under the I-section flag", 4, p + 14, 1, 1, 0, base.area},
      {"I-section record", 2, p + 2, 1, 0, 0, a_temp},
      {"I-section record on a later iteration", 2, p + 2, 1, 0, 1, base.area},
      {"I-section flag on another geometry type", 4, p + 2, 1, 0, 0, base.area},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    ClassicBeamModel m = single();
    m.set_geometry_type(k.gtype);
    double* r = m.relpa(1);
    r[p - 1] = k.flag_p;
    r[p] = k.flag_p1;
    const double* g = m.ra("TGEPA");
    if (k.record > 0) {
      for (int i = 0; i < kWidth; ++i) r[k.record - 1 + i] = g[i];
      r[k.record - 1] = k.record == p + 2 ? a_temp : a_alt;
    }
    // A stale change after the I-section record.
    if (k.record == p + 2)
      for (int i = 0; i < kWidth; ++i) r[p + 1 + kWidth + i] = 9.0;
    Call c;
    c.run(m, 1, k.iter);
    ASSERT_EQ(c.ierr, 0);
    EXPECT_NEAR(c.at(1, 1), mat.e * k.area / m.length(1), 1e-12 * mat.e);
    if (k.gtype == 2 && k.iter == 0) {
      // Below 0.001 degrees the record's values are kept: no change.
      for (int i = 0; i < kWidth; ++i) EXPECT_EQ(r[p + 1 + kWidth + i], 0.0) << i;
    }
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(ClassicBeamDriver, HotIProfileStoresTheChangeOfItsReducedSection) {
  // Height 0.6, web 0.012, flanges 0.3 x 0.02 and 0.25 x 0.025, hot at the
  // top: the change of the section values in this step goes after the
  // temperature-dependent record.
  const double dims[] = {0.6, 0.012, 0.3, 0.02, 0.25, 0.025};
  ClassicBeamModel m = single();
  m.set_geometry_type(2);
  const int p = ClassicBeamModel::kExtension, w = ClassicBeamModel::kMxGePr;
  double* g = m.ra("TCRGEO");
  for (int i = 0; i < 6; ++i) g[i] = dims[i];
  double* rec = m.relpa(1) + (p + 1);
  int st = 0;
  ICROSS(g, rec, 0, st);
  ASSERT_EQ(st, 0);
  m.relpa(1)[p - 1] = 1.0;
  const double hot[3] = {500.0, 0.0, 100.0};
  for (int i = 0; i < 3; ++i) m.tempt(1)[i] = hot[i];
  std::vector<double> reduced(rec, rec + w);
  TMPSEC(1, ClassicBeamModel::kMxThPr, ClassicBeamModel::kMxDpPr, m.ia("MATDEP"), m.ra("TMPDEP"),
         2, hot, g, reduced.data(), 0, st);
  ASSERT_EQ(st, 0);
  ASSERT_LT(reduced[0], rec[0]);  // the hot top flange lost width
  Call c;
  c.run(m, 1);
  EXPECT_EQ(c.ierr, 0);
  for (int i = 0; i < w; ++i) EXPECT_DOUBLE_EQ(rec[w + i], reduced[i] - rec[i]) << i + 1;
  EXPECT_EQ(printed(), "");
}

TEST_F(ClassicBeamDriver, HotIProfileWithoutDimensionsIsRefused) {
  ClassicBeamModel m = single();
  m.set_geometry_type(2);
  m.relpa(1)[ClassicBeamModel::kExtension - 1] = 1.0;
  m.tempt(1)[2] = 20.0;
  Call c;
  c.run(m, 1);
  EXPECT_EQ(c.ierr, 1);
  EXPECT_NE(printed().find(" * ERROR   IN ROUTINE ICROSS - INCORRECT GEOMETRY:"),
            std::string::npos);
}

// ---------------------------------------------------------------- hinges

// The model's section has no plastic moduli: every hinge configuration that
// reaches the hinge routine fails in its hardening step, and the driver
// reports the failure.
TEST_F(ClassicBeamDriver, HingeInSectionWithoutCapacitiesIsRefused) {
  const std::string kReturn =
      kFramedBlank + "     *** EL01ST : ERROR RETURN FROM EL01S2 ***\n" + kFramedBlank;
  for (int code : {1, 2, 3, -1, -3, 4, 5, 6, 7, -5, -6, -7}) {
    SCOPED_TRACE(code);
    ClassicBeamModel m = single();
    m.in("MMFAIL", 1) = code;
    m.in("MPXTRA", 1) = 1;
    Call c;
    c.run(m, 1);
    EXPECT_EQ(c.ierr, 1);
    const std::string out = printed();
    EXPECT_NE(out.find("\n     **** EL01S2 : ERROR RETURN FROM EL01SH\n\n\n"), std::string::npos)
        << out;
    ASSERT_GE(out.size(), kReturn.size());
    EXPECT_EQ(out.substr(out.size() - kReturn.size()), kReturn);
  }
}

TEST_F(ClassicBeamDriver, HingeStateOutsideItsTableIsRefused) {
  ClassicBeamModel m = single();
  m.in("MMFAIL", 1) = 1;
  m.in("MCYCL", 2) = ClassicBeamModel::kMxHaPr;  // twelve parameters past the record
  Call c;
  c.run(m, 1);
  EXPECT_EQ(c.ierr, 1);
  EXPECT_EQ(printed(), refusal("HINGE STATE POSITION OUTSIDE ITS TABLE"));
}

// --------------------------------------------------------------- midspan

// Element 1 carries the midspan node (hinge code -4: no hinge call; element
// record with half the length), element 2 is the same member in one piece:
// the condensed halves give the member's matrix and loads, and the midspan
// displacement of the fixed-end member is q L^4 / (384 EI).
TEST_F(ClassicBeamDriver, MidspanNodeCondensesTheHalves) {
  for (bool shear : {false, true}) {
    SCOPED_TRACE(shear ? "with shear areas" : "without shear areas");
    ClassicBeamModel m({{0, 0, 0}, {6, 0, 0}}, {{1, 2}, {1, 2}});
    BeamSection sec;
    if (shear) sec.shear_z = sec.shear_y = 5.0e-3;
    m.set_section(sec);
    const double l = m.length(1), q = 1.2e4;
    m.in("MMFAIL", 1) = -4;
    m.in("MPXTRA", 1) = 1;
    m.relpa(1)[0] = l / 2;
    set_half_frames(m);
    const double* x = m.extra(1);
    for (int e : {1, 2}) {
      m.in("MLOTYP", e) = 1;
      m.dloadi(e)[1] = m.dloadi(e)[4] = q;
      m.dloadi(e)[2] = m.dloadi(e)[5] = -0.5 * q;
    }
    Call halves, whole;
    halves.run(m, 1);
    whole.run(m, 2);
    ASSERT_EQ(halves.ierr, 0);
    ASSERT_EQ(whole.ierr, 0);
    EXPECT_EQ(m.in("MFRACT", 1), 0);
    const double scale = max_abs_classic_beam_driver(whole.ek.data(), 144);
    for (int i = 0; i < 144; ++i) EXPECT_NEAR(halves.ek[i], whole.ek[i], 1e-9 * scale) << i;
    for (int i = 0; i < 12; ++i)
      EXPECT_NEAR(m.vec("DQL", 1)[i], m.vec("DQL", 2)[i], 1e-9 * q * l * l) << i;
    if (!shear) {
      const double ei = m.material().e * sec.iz;
      EXPECT_NEAR(x[445 - 1 + 1], q * l * l * l * l / (384 * ei), 1e-9 * q * l * l * l * l / ei);
    }
  }
  EXPECT_EQ(printed(), "");
}

// The same with an axial compression in the member and in both halves: the
// halves' Euler loads are four times the member's, and the condensed
// beam-columns give the member's beam-column matrix.
TEST_F(ClassicBeamDriver, MidspanNodeUnderAxialForce) {
  ClassicBeamModel m({{0, 0, 0}, {6, 0, 0}}, {{1, 2}, {1, 2}});
  const double l = m.length(1);
  // 0.8 of the member's lower Euler load: the halves of both planes stay
  // above a tenth of theirs, where the closed forms hold.
  const double n = 0.8 * m.relpa(1)[2];
  m.in("MMFAIL", 1) = -4;
  m.in("MPXTRA", 1) = 1;
  m.relpa(1)[0] = l / 2;
  set_half_frames(m);
  double* x = m.extra(1);
  for (int s : {73, 97}) {
    x[s - 1] = n;
    x[s + 5] = -n;
  }
  m.vec("TFLE", 2)[0] = n;
  m.vec("TFLE", 2)[6] = -n;
  Call halves, whole;
  halves.run(m, 1);
  whole.run(m, 2);
  ASSERT_EQ(halves.ierr, 0);
  ASSERT_EQ(whole.ierr, 0);
  const double scale = max_abs_classic_beam_driver(whole.ek.data(), 144);
  for (int i = 0; i < 144; ++i) EXPECT_NEAR(halves.ek[i], whole.ek[i], 1e-9 * scale) << i;
  // The axial force softens the member: the end rotation stiffness is below
  // 4 EI / L.
  EXPECT_LT(whole.at(6, 6), 4 * m.material().e * m.section().iz / l);
}

// Each half takes its own state from the extra record: end forces (slots
// 73-84, 97-108), displacements (25-36, 49-60) less the plastic ones (the
// element's UPL at the member ends, slots 529-534 at the midspan) and
// reference deformations (553-564, 565-576); its matrix is kept in the
// record (slots 157-300, 301-444).
TEST_F(ClassicBeamDriver, HalvesTakeTheirOwnState) {
  ClassicBeamModel m({{0, 0, 0}, {6, 0, 0}}, {{1, 2}});
  const double l = m.length(1);
  m.in("MMFAIL", 1) = -4;
  m.in("MPXTRA", 1) = 1;
  m.relpa(1)[0] = l / 2;
  set_half_frames(m);
  double* x = m.extra(1);
  double* upl = m.per12("UPL", 1);
  for (int i = 0; i < 12; ++i) {
    x[25 - 1 + i] = 1e-3 * std::sin(1.0 + i);
    x[49 - 1 + i] = 1e-3 * std::cos(2.0 + i);
    upl[i] = 2e-4 * std::sin(3.0 + i);
  }
  for (int i = 0; i < 6; ++i) x[529 - 1 + i] = 1e-4 * (i + 1);
  const double pe = m.relpa(1)[2];
  x[73 - 1] = 0.9 * pe;
  x[73 + 5] = -0.9 * pe;
  x[97 - 1] = -0.6 * pe;
  x[97 + 5] = 0.6 * pe;
  Call c;
  c.run(m, 1, 1);
  ASSERT_EQ(c.ierr, 0);

  std::vector<double> half(m.relpa(1), m.relpa(1) + ClassicBeamModel::kMxElRe);
  half[1] *= 4.0;
  half[2] *= 4.0;
  const double zero[12] = {};
  for (int n = 0; n < 2; ++n) {
    SCOPED_TRACE(n == 0 ? "first half" : "second half");
    double d[12];
    for (int i = 0; i < 6; ++i) {
      d[i] = n == 0 ? x[25 - 1 + i] - upl[i] : x[49 - 1 + i];
      d[6 + i] = n == 0 ? x[31 - 1 + i] - x[529 - 1 + i] : x[55 - 1 + i] - upl[6 + i];
    }
    double k[144], q[12] = {};
    EL01BC(1, 4, 1, half.data(), m.ra("TGEPA"), m.ra("TMAPA"), zero, zero, zero, zero, 0.0, 0.0,
           x + (n == 0 ? 72 : 96), d, k, q, x + (n == 0 ? 552 : 564), 0);
    const double* kept = x + (n == 0 ? 156 : 300);
    const double scale = max_abs_classic_beam_driver(k, 144);
    for (int i = 0; i < 144; ++i) EXPECT_NEAR(kept[i], k[i], 1e-12 * scale) << i;
  }
}

// Impact data handed to the plastic hinges: the impacted element of the
// current load case takes the case's impact, any other element its
// surface-impact record (type, then reals 4, 3 and 1).
TEST_F(ClassicBeamDriver, ImpactDataOfTheElement) {
  ClassicBeamModel m({{0, 0, 0}, {4, 0, 0}, {8, 0, 0}}, {{1, 2}, {2, 3}});
  m.in("MIMPCT", 1) = 2;
  m.in("MIMPCT", 2) = 2;
  m.re("TIMPFO", 1) = 5.0;
  m.re("TIMPCT", 1) = 6.0;
  m.re("TIMPCT", 2) = 7.0;
  m.in("MSURFIMP", 1) = 1;
  m.in("MSURFIMP", 2) = 4;
  for (int k = 1; k <= 4; ++k) m.re("TSURFIMP", k) = 10.0 * k;
  const ClassicBeamScratch& sc = classic_beam_scratch();
  Call c;
  c.run(m, 2);
  EXPECT_EQ(sc.impact_type, 2);
  EXPECT_EQ(sc.impact[0], 5.0);
  EXPECT_EQ(sc.impact[1], 6.0);
  EXPECT_EQ(sc.impact[2], 7.0);
  c.run(m, 1);
  EXPECT_EQ(sc.impact_type, 4);
  EXPECT_EQ(sc.impact[0], 40.0);
  EXPECT_EQ(sc.impact[1], 30.0);
  EXPECT_EQ(sc.impact[2], 10.0);
  m.in("MSURFIMP", 1) = 0;
  c.run(m, 1);
  EXPECT_EQ(sc.impact_type, 0);
  EXPECT_EQ(sc.impact[0], 0.0);
}

// Hinge code 8: both halves fully plastic (axial stiffness scaled by
// h / (1 + h), h word 1 of the material's hardening record; torsion by 0.001).
TEST_F(ClassicBeamDriver, FullyPlasticHalves) {
  ClassicBeamModel m({{0, 0, 0}, {6, 0, 0}}, {{1, 2}});
  const double l = m.length(1);
  m.in("MMFAIL", 1) = 8;
  m.in("MPXTRA", 1) = 1;
  m.relpa(1)[0] = l / 2;
  m.re("THAPA", 1) = 0.05;
  set_half_frames(m);
  Call c;
  c.run(m, 1);
  ASSERT_EQ(c.ierr, 0);
  const BeamMaterial& mat = m.material();
  const BeamSection& sec = m.section();
  EXPECT_NEAR(c.at(1, 1), mat.e * sec.area / l * (0.05 / 1.05), 1e-9 * mat.e * sec.area / l);
  EXPECT_NEAR(c.at(4, 4), 0.001 * mat.g() * sec.torsion / l, 1e-9 * mat.g() * sec.torsion / l);
  EXPECT_EQ(m.in("MFRACT", 1), 0);
  EXPECT_EQ(printed(), "");
}

// A midspan block that cannot be inverted removes the element: status 0,
// zero matrix, fracture code 3, the load shared by the ends of the whole
// member, and the removal line; later calculations take the removed path.
TEST_F(ClassicBeamDriver, FailedMidspanCondensationRemovesTheElement) {
  ClassicBeamModel m({{0, 0, 0}, {6, 0, 0}}, {{1, 2}});
  const double l = m.length(1), q = -3.0e3;
  m.in("MMFAIL", 1) = -4;
  m.in("MPXTRA", 1) = 1;
  m.relpa(1)[0] = l / 2;
  m.in("MLOTYP", 1) = 1;
  m.dloadi(1)[1] = m.dloadi(1)[4] = q;
  set_half_frames(m);
  swtcom().EPSSOL = 1e30;  // no pivot passes
  const std::string kRemoval = " Removal of element       101 due to problems in *SOLBC*\n";
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    Call c;
    c.run(m, 1, round - 1);
    EXPECT_EQ(c.ierr, 0);
    EXPECT_TRUE(all_zero(c.ek.data(), 144));
    EXPECT_TRUE(all_zero(m.eskel(1), 144));
    EXPECT_EQ(m.in("MFRACT", 1), 3);
    EXPECT_EQ(m.vec("DQL", 1)[1], 0.5 * q * l);
    EXPECT_EQ(m.vec("DQL", 1)[7], 0.5 * q * l);
    const std::string out = printed();
    if (round == 1) {
      ASSERT_GE(out.size(), kRemoval.size());
      EXPECT_EQ(out.substr(out.size() - kRemoval.size()), kRemoval);
    } else {
      EXPECT_EQ(out, "");
    }
  }
}

// ------------------------------------------------ releases and node axes

TEST_F(ClassicBeamDriver, FailedReleaseReportsTheElement) {
  ClassicBeamModel m = single();
  m.in("MELFIX", 1) = 11111;  // ux released at both ends: no axial support
  m.in("MELFIX", 2) = 11111;
  Call c;
  c.run(m, 1);
  EXPECT_EQ(c.ierr, 1);
  const std::string out = printed();
  const std::string kLine = " Element Number :        101\n";
  ASSERT_GE(out.size(), kLine.size());
  EXPECT_EQ(out.substr(out.size() - kLine.size()), kLine);
}

// An end whose six flags are all released has code 0: the driver keeps it
// connected, as the force update does.
TEST_F(ClassicBeamDriver, EndCodeZeroIsAConnectedEnd) {
  ClassicBeamModel rigid = single();
  Call want;
  want.run(rigid, 1);
  ClassicBeamModel zero = single();
  zero.in("MELFIX", 1) = 0;
  Call got;
  got.run(zero, 1);
  EXPECT_EQ(got.ierr, want.ierr);
  EXPECT_EQ(got.ek, want.ek);
  EXPECT_EQ(printed(), "");
}

// Node 2 with axes of its own, turned a quarter about x (its y axis is
// global z): its translation rows take the other bending plane.
TEST_F(ClassicBeamDriver, NodeAxesTurnTheNodesRows) {
  ClassicBeamModel m = single();
  m.in("MNT", 2) = 2;
  double* t = m.trot(2);
  // Rows x, z, -y: the node's axes in global components.
  const double rows[3][3] = {{1, 0, 0}, {0, 0, 1}, {0, -1, 0}};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) t[i + 3 * j] = rows[i][j];
  Call c;
  c.run(m, 1);
  ASSERT_EQ(c.ierr, 0);
  const double l = m.length(1), e = m.material().e;
  const double kz = 12 * e * m.section().iy / (l * l * l);
  const double ky = 12 * e * m.section().iz / (l * l * l);
  EXPECT_NEAR(c.at(8, 8), kz, 1e-12 * kz);
  EXPECT_NEAR(c.at(9, 9), ky, 1e-12 * ky);
  EXPECT_NEAR(c.at(2, 2), ky, 1e-12 * ky);
  EXPECT_NEAR(c.at(2, 9), ky, 1e-12 * ky);  // -(-ky): node 2's z is global -y
}

}  // namespace
}  // namespace zanto
