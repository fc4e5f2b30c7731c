// Classification of one joint connection on a hand-made joint record: chord
// elements 1 (nodes 4, 5) and 2 (nodes 5, 6) at the joint node 5, braces on
// elements 3, 4, ..., joint spring elements after them; D 1, T 0.04,
// yield 355; braces d 0.5, t 0.02, E 2.1e5.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "joints/joint_classification_print.h"
#include "joints/joint_connection_classification.h"
#include "joints/joint_spring_materials.h"
#include "platform/units.h"
#include "support/print_file.h"

namespace zanto {
namespace {

constexpr double kJcPi = 3.141592653589793;
constexpr int kJcNv = 40;
constexpr int kJcMxmapr = 83;

struct JcJoint {
  int nb;
  std::vector<std::int32_t> mjcd, mpmjcd, mptjpd{1}, mpevec, melmat, mpmnpc, mnpc;
  std::vector<double> tjpd, tfle, tmapa, tjcr, scalejnt;
  std::vector<std::int32_t> mptjcr;

  // nb braces, all on one side at 45 degrees 2 apart, connections of code
  // `code`, axial forces `forces` (element end force component 1 is minus
  // the brace force).
  JcJoint(int nbraces, int code, const std::vector<double>& forces) : nb(nbraces) {
    const int nel = 2 + 2 * nb;
    tjpd.assign(3 + nb + nb * kJcNv + 30, 0.0);
    tjpd[1] = nb;
    tjpd[2] = kJcNv;
    for (int k = 1; k <= nb; ++k) {
      tjpd[2 + k] = 2 + k;
      row(k, 1) = 0.5;
      row(k, 2) = 0.02;
      row(k, 3) = kJcPi / 4;
      row(k, 4) = 2.0 * (k - 1);
      row(k, 5) = 1.0;
      row(k, 8) = 355.0;
      row(k, 9) = 2.1e5;
      row(k, 19) = -9999.9;
      row(k, 31) = 1.0;
    }
    jv(1) = 1.0;
    jv(2) = 0.04;
    jv(3) = 355.0;
    jv(7) = 1e9;
    jv(8) = 1e9;
    jv(9) = 1;
    jv(10) = 1.0;
    jv(11) = 2;
    jv(13) = -1.0;
    jv(14) = 355.0;
    for (int e = 1; e <= nel; ++e) {
      mpevec.push_back((e - 1) * 12 + 1);
      mpmnpc.push_back(2 * (e - 1) + 1);
    }
    mpmnpc.push_back(2 * nel + 1);
    mnpc = {4, 5, 5, 6};
    for (int k = 1; k <= 2 * nb; ++k) mnpc.insert(mnpc.end(), {5, 10 + k});
    tfle.assign(12 * nel, 0.0);
    for (int k = 1; k <= nb; ++k) tfle[(2 + k - 1) * 12] = -forces[k - 1];
    // Spring element of brace k: material k; its freedoms use materials
    // nb + 5 (k - 1) + 1 ... + 5.
    melmat.assign(nel, 0);
    tmapa.assign(static_cast<size_t>(6 * nb) * kJcMxmapr, -3.0);
    for (int k = 1; k <= nb; ++k) {
      melmat[2 + nb + k - 1] = k;
      double* m = &tmapa[static_cast<size_t>(k - 1) * kJcMxmapr];
      const int base = nb + 5 * (k - 1);
      m[0] = base + 1;
      m[1] = base + 2;
      m[2] = -77.0;
      m[3] = base + 3;
      m[4] = base + 4;
      m[5] = base + 5;
    }
    mpmjcd.push_back(1);
    for (int k = 1; k <= nb; ++k) {
      mjcd.insert(mjcd.end(), {1, 5, 2 + nb + k, k, code});
      mpmjcd.push_back(static_cast<std::int32_t>(mjcd.size()) + 1);
    }
    scalejnt.assign(10 * nb, 1.0);
    mptjcr.assign(nb + 1, 0);
    tjcr.assign(361 * nb, -9.0);
  }
  double& row(int k, int c) { return tjpd[3 + nb + (k - 1) * kJcNv + (c - 1)]; }
  double& jv(int c) { return tjpd[3 + nb + nb * kJcNv + (c - 1)]; }
  double* material(int k, int word) {
    const int base = nb + 5 * (k - 1);
    const int slot = word <= 2 ? word : word - 1;  // parameter 3 names none
    return &tmapa[static_cast<size_t>(base + slot - 1) * kJcMxmapr];
  }
  // The classification print of all connections (external node and
  // element numbers: internal + 1000 and + 100).
  std::string print_all(const std::string& tag) {
    std::vector<std::int32_t> mnpex(60), melex(60);
    for (int k = 0; k < 60; ++k) {
      mnpex[k] = k + 1001;
      melex[k] = k + 101;
    }
    TemporaryPrintFile print(tag);
    EXPECT_TRUE(print.opened());
    int ierr = 5;
    jntMSLpri(nb, mjcd.data(), tjpd.data(), mpmjcd.data(), mptjpd.data(), mptjcr.data(),
              tjcr.data(), mnpex.data(), melex.data(), melmat.data(), tmapa.data(), kJcMxmapr, 2,
              7, 0.75, 0, "title", scalejnt.data(), kUnitPrint, ierr);
    EXPECT_EQ(ierr, 0);
    return print.text();
  }
  int classify_all() {
    int ierr = 0;
    for (int i = 1; i <= nb; ++i) ierr += classify(i);
    return ierr;
  }
  int classify(int i, int lpu = 0) {
    int ierr = 0;
    Jnt_Class(i, 1, mjcd.data(), tjpd.data(), mpmjcd.data(), mptjpd.data(), mpevec.data(),
              tfle.data(), melmat.data(), tmapa.data(), mptjcr.data(), tjcr.data(), mpmnpc.data(),
              mnpc.data(), scalejnt.data(), kJcMxmapr, lpu, ierr);
    return ierr;
  }
};

TEST(JointConnection, LocalNodeNumberOnlyForANodeFoundOnce) {
  const std::vector<std::int32_t> mpmnpc = {1, 3, 5, 8};
  const std::vector<std::int32_t> mnpc = {4, 5, 5, 5, 7, 8, 9};
  EXPECT_EQ(Jnt_ElmLocNode(5, 1, mpmnpc.data(), mnpc.data()), 2);
  EXPECT_EQ(Jnt_ElmLocNode(4, 1, mpmnpc.data(), mnpc.data()), 1);
  EXPECT_EQ(Jnt_ElmLocNode(5, 2, mpmnpc.data(), mnpc.data()), -1);  // twice
  EXPECT_EQ(Jnt_ElmLocNode(6, 1, mpmnpc.data(), mnpc.data()), -1);  // absent
  EXPECT_EQ(Jnt_ElmLocNode(9, 3, mpmnpc.data(), mnpc.data()), 3);
}

TEST(JointConnection, ForcesAreTakenFromTheElementEndForces) {
  JcJoint j(1, -9, {150.0});
  // Chord 1 has the joint node at its end 2; chord 2 is moved away from it.
  for (int c = 0; c < 12; ++c) j.tfle[c] = c + 1.0;
  for (int c = 0; c < 12; ++c) j.tfle[12 + c] = 100.0 + c;
  j.mnpc[2] = 6;
  j.mnpc[3] = 7;
  ASSERT_EQ(j.classify(1), 0);
  EXPECT_EQ(j.row(1, 7), 150.0);
  EXPECT_EQ(j.jv(4), 7.0);
  EXPECT_EQ(j.jv(5), -11.0);
  EXPECT_EQ(j.jv(6), 12.0);
  for (int c : {15, 16, 17}) EXPECT_EQ(j.jv(c), 0.0) << c;
}

TEST(JointConnection, CodesWithoutSpringsStoreNoEntries) {
  for (const int code : {-5, -2, -3, -101}) {
    JcJoint j(2, code, {100.0, -50.0});
    const std::vector<double> materials = j.tmapa;
    ASSERT_EQ(j.classify(1), 0) << code;
    EXPECT_EQ(j.mptjcr[0], 1) << code;
    EXPECT_EQ(j.mptjcr[1], 26) << code;  // 28 * 0 + 25
    EXPECT_EQ(j.tjcr[0], 0.0) << code;
    EXPECT_EQ(j.tmapa, materials) << code;
    for (int r = 1; r <= 24; ++r) EXPECT_EQ(j.tjcr[r], 0.0) << code << " row " << r;
    EXPECT_EQ(j.tjcr[25], -9.0) << code;
  }
}

TEST(JointConnection, OlderApiRuleStoresNoEntriesButWritesItsCurvesIntoTheSpring) {
  // One Y brace in compression (force 100) at 45 degrees to the chord, no
  // chord load: Qf = 1. Capacities of the older API rule (before its 21st
  // edition), beta = d / D = 0.5, s = sin 45:
  //   axial       Q1 = Fy (3.4 + 19 beta) T^2 / s        = 10.362
  //   in-plane    Q3 = 0.8 Fy (3.4 + 19 beta) T^2 d / s  = 4.1449
  //   out-of-pl.  Q4 = 0.8 Fy (3.4 + 7 beta) T^2 d / s   = 2.2171 (Qbeta 1)
  // The curve rises to 0.75 Q at 0.001 D and carries Q from 0.01 D (or
  // 0.01 D of rotation) on; its material is point-symmetric.
  JcJoint j(1, -1, {-100.0});
  ASSERT_EQ(j.classify(1), 0);
  // The connection's record keeps no entries, only the combined column.
  EXPECT_EQ(j.mptjcr[1], 26);
  EXPECT_EQ(j.tjcr[0], 0.0);
  const double fy = 355.0, T = 0.04, d = 0.5, beta = 0.5, s = std::sin(kJcPi / 4);
  struct Case {
    int word;
    double capacity;
  } const cases[] = {
      {1, fy * (3.4 + 19.0 * beta) * T * T / s},
      {5, 0.8 * fy * (3.4 + 19.0 * beta) * T * T * d / s},
      {6, 0.8 * fy * (3.4 + 7.0 * beta) * T * T * d / s},
  };
  for (const Case& c : cases) {
    const double* k = j.material(1, c.word);
    ASSERT_EQ(k[0], 4.0) << c.word;
    const int points = static_cast<int>(k[7]);
    ASSERT_EQ(points, 10) << c.word;
    // Pairs (force, deformation) from word 9, most negative first.
    const double* p = k + 8;
    EXPECT_NEAR(p[10], 0.75 * c.capacity, 1e-6 * c.capacity) << c.word;
    EXPECT_NEAR(p[11], 0.001, 1e-9) << c.word;
    for (int q = 6; q < 10; ++q) {
      EXPECT_NEAR(p[2 * q], c.capacity, 1e-6 * c.capacity) << c.word << " point " << q;
      EXPECT_NEAR(p[18 - 2 * q], -c.capacity, 1e-6 * c.capacity) << c.word << " point " << q;
    }
    EXPECT_NEAR(p[13], 0.01, 1e-9) << c.word;
  }
}

TEST(JointConnection, CodeCurveJointStoresEntriesAndWritesTheSpring) {
  // Brace 1 is balanced half by brace 2: a K entry 0.5 and a Y entry 0.5.
  JcJoint j(2, -9, {100.0, -50.0});
  ASSERT_EQ(j.classify(1), 0);
  ASSERT_EQ(j.tjcr[0], 2.0);
  EXPECT_EQ(j.mptjcr[1], 1 + 28 * 2 + 25);
  const std::vector<double> entries = {1, 2, 3, 1};
  for (int w = 0; w < 4; ++w) EXPECT_EQ(j.tjcr[1 + w], entries[w]) << w;
  EXPECT_NEAR(j.tjcr[5], 0.5, 1e-12);
  EXPECT_NEAR(j.tjcr[7], 0.5, 1e-12);
  // Tension: the axial spring comes from the tension curve, whose last
  // point is far beyond the compression curve's end at 0.5 D.
  const double* k1 = j.material(1, 1);
  EXPECT_EQ(k1[0], 4.0);
  const int m2 = static_cast<int>(k1[7]);
  EXPECT_NE(k1[8 + m2 * 2 - 1], 0.5);
  // Shear and torsion freedoms: stub of length 1 (column 5 only, x 0).
  const double inertia = 0.049087345600128174 * (std::pow(0.5, 4) - std::pow(0.46, 4));
  EXPECT_NEAR(j.material(1, 2)[12], 6.0 * 2.1e5 * inertia, 1e-9);
  EXPECT_NEAR(j.material(1, 4)[12], 2.1e5 / (2.0 * double(1.3f)) * 2.0 * inertia, 1e-9);
  EXPECT_EQ(j.tmapa[2], -77.0);  // parameter 3 of the spring material stays
}

TEST(JointConnection, ZeroBraceForceTakesTheCompressionCurve) {
  JcJoint j(1, -9, {0.0});
  ASSERT_EQ(j.classify(1), 0);
  const double* k1 = j.material(1, 1);
  const int pts = static_cast<int>(k1[7]);
  // The most positive point ends the compression curve at 0.5 D.
  EXPECT_NEAR(k1[8 + 2 * pts - 1], 0.5, 1e-12);
}

TEST(JointConnection, TwelveBracesWithMoreEntriesThanTheTableAreRefused) {
  // Brace 1 (100) is balanced by eleven small braces on its side: eleven K
  // entries and a Y entry, one more than the capacity table holds.
  std::vector<double> forces(12, -1.0);
  forces[0] = 100.0;
  JcJoint j(12, -9, forces);
  TemporaryPrintFile print("jntclass12");
  ASSERT_TRUE(print.opened());
  EXPECT_EQ(j.classify(1, kUnitPrint), -1);
  const std::string out = print.text();
  EXPECT_NE(out.find("Brace   1 of the joint at node       5 has  12 classification entries"),
            std::string::npos)
      << out;
  EXPECT_EQ(j.mptjcr[1], 0);
  // A brace of the same joint with fewer entries is classified (its record
  // following an empty one).
  j.mptjcr[1] = 1;
  EXPECT_EQ(j.classify(2, kUnitPrint), 0);
  EXPECT_EQ(j.tjcr[0], 1.0);
}

std::vector<std::string> jc_lines(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  for (size_t k = 0; k < text.size(); ++k) {
    if (text[k] == '\n') {
      out.push_back(text.substr(start, k - start));
      start = k + 1;
    }
  }
  return out;
}

const std::string kJcHead =
    "\n\n     -----     J O I N T   C L A S S I F I C A T I O N      -----\n\n"
    "               ZANTO load combination no              =        2\n"
    "               Load step no                           =        7\n"
    "               Load level                             =    0.750\n";

TEST(JointClassificationPrint, OlderApiJointsGiveNoJointBlock) {
  JcJoint j(2, -1, {100.0, -60.0});
  ASSERT_EQ(j.classify_all(), 0);
  EXPECT_EQ(j.print_all("jntpri1"), kJcHead);
}

TEST(JointClassificationPrint, KAndYSharesWithCombinedAndQfLines) {
  JcJoint j(2, -9, {100.0, -60.0});
  ASSERT_EQ(j.classify_all(), 0);
  const std::string out = j.print_all("jntpri2");
  ASSERT_EQ(out.substr(0, kJcHead.size()), kJcHead);
  const std::vector<std::string> l = jc_lines(out.substr(kJcHead.size()));
  ASSERT_GE(l.size(), 13u) << out;
  // Node (I8), rule (12), label (15), 6 blanks, D (E12.3).
  EXPECT_EQ(l[6].substr(0, 55), std::string(" ") + "    1005" + " " + "      Norsok" +
                                    " N-004 R3      " + std::string(6, ' ') + "   1.000E+00")
      << out;
  // Brace 1 (element 3, external 103) at 45 degrees: K 60 % with brace 2
  // (external 104), gap 2 - 0.5 / sin 45 = 1.293, then Y 40 %.
  EXPECT_EQ(l[12].substr(0, 43), "      103    45   60% K       104     1.293") << out;
  EXPECT_EQ(l[12].substr(79), "  N/A     N/A      N/A   ") << out;
  EXPECT_EQ(l[13].substr(0, 43), "                  40% Y                    ") << out;
  EXPECT_EQ(l[14].substr(0, 43), "                 100% =>                   ") << out;
  EXPECT_EQ(l[15].substr(0, 43), std::string(43, ' ')) << out;
  EXPECT_EQ(l[15].size(), 43u + 36u) << out;
}

TEST(JointClassificationPrint, RightAngleYBraceIsTAndScaleFactorsScaleCapacitiesOnly) {
  JcJoint j(1, -9, {100.0});
  j.row(1, 3) = kJcPi / 2;
  ASSERT_EQ(j.classify_all(), 0);
  const std::vector<std::string> plain = jc_lines(j.print_all("jntpri3"));
  j.scalejnt[2] = 0.5;
  const std::vector<std::string> half = jc_lines(j.print_all("jntpri4"));
  ASSERT_EQ(plain.size(), half.size());
  const std::string& entry = plain[plain.size() - 2];
  EXPECT_EQ(entry.substr(0, 43), "      103    90       T                    ") << entry;
  // Only the in-plane capacity (second field) changes, to half.
  const std::string& hentry = half[half.size() - 2];
  EXPECT_EQ(hentry.substr(43, 12), entry.substr(43, 12));
  EXPECT_EQ(hentry.substr(67), entry.substr(67));
  EXPECT_NEAR(std::stod(hentry.substr(55, 12)), 0.5 * std::stod(entry.substr(55, 12)),
              0.002 * std::stod(entry.substr(55, 12)));
  EXPECT_EQ(plain.back(), half.back());  // the Qf line
}

// A Y brace with a can (Lc 0.6, nominal chord wall 0.02): an MSL joint
// prints the MSL short-can factor, r = Lc / (2 D) = 0.3 for beta 0.5,
// r + (1 - r) (Tn / T)^2 = 0.3 + 0.7 x 0.25 = 0.475; another code prints
// brace row column 30 as it stands.
TEST(JointClassificationPrint, YBraceShortCanFactorOfMslJoints) {
  for (const int code : {-4, -9}) {
    JcJoint j(1, code, {100.0});
    j.row(1, 24) = 0.6;
    j.row(1, 27) = 0.02;
    ASSERT_EQ(j.classify_all(), 0) << code;
    j.row(1, 30) = 0.777;
    const std::vector<std::string> l = jc_lines(j.print_all("jntpri5"));
    ASSERT_GE(l.size(), 2u);
    const std::string& entry = l[l.size() - 2];
    EXPECT_EQ(entry.substr(0, 43), "      103    45       Y                    ") << entry;
    EXPECT_EQ(entry.substr(79), code == -4 ? "  0.475    0.600    0.020" : "  0.777    0.600    0.020")
        << code << "\n" << entry;
  }
}

// A brace in tension prints the tension capacity Q times the tension factor
// (SCALEJNT word 2); when the end deformation du of the tension curve comes
// before the load Q Qf, the load at du over Qf instead: with du almost 0 that
// load is almost 0 (the curve starts at the origin).
TEST(JointClassificationPrint, TensionCapacityIsCutAtTheEndDeformation) {
  JcJoint j(1, -4, {100.0});
  ASSERT_EQ(j.classify_all(), 0);
  j.scalejnt[0] = 3.0;
  j.scalejnt[1] = 0.5;
  // The entry column of the record of one entry: after n, 2 codes, 2 values
  // and the combined column.
  double* col = j.tjcr.data() + (j.mptjcr[0] - 1) + 1 + 4 + 24;
  const double q = col[6];
  ASSERT_GT(q, 0.0);
  col[11] = 1e6;
  std::vector<std::string> l = jc_lines(j.print_all("jntpri6"));
  ASSERT_GE(l.size(), 2u);
  EXPECT_NEAR(std::stod(l[l.size() - 2].substr(43, 12)), 0.5 * q, 0.002 * q) << l[l.size() - 2];
  col[11] = 1e-12;
  l = jc_lines(j.print_all("jntpri7"));
  ASSERT_GE(l.size(), 2u);
  EXPECT_NEAR(std::stod(l[l.size() - 2].substr(43, 12)), 0.0, 0.002 * q) << l[l.size() - 2];
}

}  // namespace
}  // namespace zanto
