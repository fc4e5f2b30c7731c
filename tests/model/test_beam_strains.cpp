#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <cmath>
#include <cstdint>
#include <vector>

#include "model/beam_strains.h"
#include "model/section_properties.h"
#include "model/section_strains.h"
#include "platform/threads.h"
#include "support/terminal_capture.h"
#include "support/tube_strain_formula.h"

namespace zanto {
namespace {

using R = std::vector<double>;
using I = std::vector<std::int32_t>;

constexpr double kSigy = 355e6, kEmod = 2.1e11, kEll = 8.0, kLmax = 10.0;
constexpr double kDiameter = 0.5, kWall = 0.02;

// One classic beam with the arrays STRA00 reads.
struct Beam {
  int type = 1;
  int mmfail = 1;
  int incldent = 0;
  int icomp = 1;
  int ialgstrn = 2;
  R tfle = R(12, 0.0), upl = R(12, 0.0), tmidfo = R(6, 0.0), tmidpl = R(6, 0.0);
  R tcrgeo = R(20, 0.0), relpa = R(14, 0.0), thapa = R(31, 0.0), tdent = R(24, 0.0);
  R elstra = R(67, 0.0);
  int status = 0;

  Beam() {
    tcrgeo[1] = kDiameter, tcrgeo[2] = kWall;
    relpa[0] = kEll, relpa[3] = kEmod, relpa[5] = kSigy, relpa[13] = kLmax;
  }
  void run() {
    const I melgeo{1}, melmat{1}, meltyp{15}, mgetyp{type}, melex{101}, mpevec{1, 13},
        mmf{mmfail}, melmod{0}, mpstra{1, 68};
    STRA00(tfle.data(), upl.data(), relpa.data(), tcrgeo.data(), melgeo.data(), melmat.data(),
           meltyp.data(), thapa.data(), 20, 31, 14, mgetyp.data(), melex.data(), 1,
           elstra.data(), mpevec.data(), mmf.data(), tmidpl.data(), tmidfo.data(), icomp,
           tdent.data(), 24, incldent, ialgstrn, melmod.data(), mpstra.data(), 6, status);
  }
};

class BeamStrains : public TerminalTest {};

TEST_F(BeamStrains, PipeCantileverPeakStrainFromItsPlasticRotation) {
  // A cantilever of a pipe with a plastic hinge at its root (end 1): the
  // moment falls to zero at the tip, so the hinge factor L is 1.
  Beam b;
  R prop(60, 0.0);
  int ierr = 0;
  GEO2CR(b.tcrgeo.data(), prop.data(), 1, 6, ierr);
  const double mp = prop[4] * kSigy;
  b.tfle[4] = 1.05 * mp, b.tfle[10] = 0.0;
  const double theta = 0.04;
  b.upl[4] = theta;
  b.run();
  ASSERT_EQ(b.status, 0);
  // Strain_Tot of e = theta / L with L = 1, from the formulas.
  const double epsy = kSigy / kEmod, r = kDiameter / 2;
  const double p1 = 1.2999999523162842, p2 = 0.15000000596046448, p3 = 20.0;
  const double sigu = p1 * kSigy, dsig = sigu - kSigy, epsu = p3 * epsy;
  const double e = theta / 1.0;
  const double s = std::min(e * 2.3299999237060547 * r / (epsy * kEll), 0.9990000128746033);
  ASSERT_GT(epsy / (1 - s), 5 * epsy);
  const double expected = tube_total_strain(e, epsy, epsu, p2, sigu, dsig, kEll, r);
  EXPECT_NEAR(b.elstra[0], expected, 1e-12 * expected);
  EXPECT_EQ(b.elstra[2], 0.0);  // no plasticity at the tip
  EXPECT_EQ(b.elstra[1], 0.0);  // no midspan hinge
  EXPECT_EQ(b.elstra[3], b.elstra[0]);
  EXPECT_EQ(b.elstra[12], 1.0);  // hinge factors of the root
  EXPECT_EQ(b.elstra[13], 1.0);
  EXPECT_EQ(b.elstra[54], 1.0);
  EXPECT_EQ(b.elstra[22], theta);  // stored plastic displacements
}

TEST_F(BeamStrains, OtherStrainAlgorithmWritesNothing) {
  for (int alg : {0, 1, 3}) {
    Beam b;
    b.ialgstrn = alg;
    b.upl[4] = 0.04;
    std::fill(b.elstra.begin(), b.elstra.end(), -3.0);
    b.run();
    for (double x : b.elstra) EXPECT_EQ(x, -3.0) << alg;
  }
}

TEST_F(BeamStrains, StrainsAccumulateOnlyWithNewPlasticity) {
  Beam b;
  b.icomp = 0;
  b.tfle[4] = 5e6;
  b.upl[4] = 0.02;
  b.run();
  const R first = b.elstra;
  ASSERT_GT(first[0], 0.0);
  // The same plastic displacements a step later: nothing changes.
  b.tfle[4] = 4e6;
  b.run();
  EXPECT_EQ(b.elstra, first);
  // New plasticity adds the change of the section strains to the stored ones.
  b.upl[4] = 0.05;
  b.run();
  Beam fresh;
  fresh.icomp = 0;
  fresh.tfle[4] = 4e6;
  fresh.upl[4] = 0.05;
  fresh.run();
  Beam old;
  old.icomp = 0;
  old.tfle[4] = 4e6;
  old.upl[4] = 0.02;
  old.run();
  for (int c = 42; c < 45; ++c)
    EXPECT_NEAR(b.elstra[c], first[c] + fresh.elstra[c] - old.elstra[c], 1e-15) << c;
}

TEST_F(BeamStrains, MidspanHingeSplitsTheStoredDataOnce) {
  R s(67, 0.0);
  for (int k = 18; k < 30; ++k) s[k] = k;    // the element's plastic displacements
  for (int k = 42; k < 48; ++k) s[k] = 100 + k;
  s[54] = 1.0;
  Strain_Split(s.data(), 5);
  EXPECT_EQ(s[54], 5.0);
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(s[18 + k], 18 + k);       // half 1, end 1 kept
    EXPECT_EQ(s[24 + k], 0.0);          // half 1, midspan
    EXPECT_EQ(s[30 + k], 0.0);          // half 2, midspan
    EXPECT_EQ(s[36 + k], 24 + k);       // half 2, end 2
  }
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(s[42 + k], 142 + k);
    EXPECT_EQ(s[45 + k], 0.0);
    EXPECT_EQ(s[48 + k], 0.0);
    EXPECT_EQ(s[51 + k], 145 + k);
  }
  // A later step finds word 54 at 4 or more and does not split again.
  const R once = s;
  s[24] = 7.0;
  Strain_Split(s.data(), 4);
  EXPECT_EQ(s[24], 7.0);
  EXPECT_EQ(s[54], 4.0);
  s[54] = once[54];
  s[24] = once[24];
  EXPECT_EQ(s, once);
}

TEST_F(BeamStrains, HingedBeamIsEvaluatedAsTwoHalves) {
  Beam b;
  b.mmfail = -4;
  b.icomp = 0;
  b.tfle[4] = 3e6, b.tfle[10] = 2e6;
  b.tmidfo[4] = 6e6;
  b.tmidpl[4] = 0.06;
  b.run();
  ASSERT_EQ(b.status, 0);
  EXPECT_EQ(b.elstra[54], 4.0);
  // Half 1 stores half the midspan rotation at its second end, half 2 minus
  // half of it at its first end.
  EXPECT_EQ(b.elstra[18 + 10], 0.03);
  EXPECT_EQ(b.elstra[30 + 4], -0.03);
  EXPECT_GT(b.elstra[1], 0.0);   // midspan peak
  EXPECT_EQ(b.elstra[0], 0.0);   // no plasticity at the ends
  EXPECT_EQ(b.elstra[2], 0.0);
}

TEST_F(BeamStrains, DentReducesThePlasticDisplacementsOfATube) {
  struct Case {
    const char* what;
    double flag1, flag2, depth1, depth2;
    double p_end1, p_end2, rot_end1, rot_end2;  // factors on the two ends
  };
  const double h = 0.25;
  const double f = std::pow(1 - 0.1 / h, 3);
  const Case cases[] = {
      {"dent deeper than half the diameter", 0, 0, 0.3, 0, 1, 1, 0, 1},
      {"partial dent at end 2", 0, 0, 0, 0.1, 1, 1, 1, f},
      {"flag of end 1 halves that end", 1, 0, 0, 0, 0.5, 1, 0.5, 1},
      {"flag of end 2", 0, 1, 0, 0, 1, 0.5, 1, 0.5},
      {"other flag values count as 0", 2, -1, 0, 0, 1, 1, 1, 1},
  };
  for (const Case& c : cases) {
    R tdent(24, 0.0);
    tdent[0] = c.depth1, tdent[1] = c.depth2, tdent[22] = c.flag1, tdent[23] = c.flag2;
    R p(12, 1.0);
    Strain_Dent(p.data(), 1, 1, tdent.data(), h);
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(p[k], c.p_end1) << c.what;
      EXPECT_EQ(p[6 + k], c.p_end2) << c.what;
      EXPECT_NEAR(p[3 + k], c.rot_end1, 1e-15) << c.what;
      EXPECT_NEAR(p[9 + k], c.rot_end2, 1e-15) << c.what;
    }
  }
  // In STRA00 (with "InclDent" 1) a deep dent at end 1 removes its rotation.
  Beam b;
  b.incldent = 1;
  b.tdent[0] = 0.3;
  b.tfle[4] = 5e6;
  b.upl[4] = 0.04;
  b.run();
  EXPECT_EQ(b.elstra[0], 0.0);
}

TEST_F(BeamStrains, SectionsWithoutStrainModelGetZero) {
  Beam b;
  b.type = 5;
  b.upl[4] = 0.04;
  std::fill(b.elstra.begin(), b.elstra.begin() + 12, 9.0);
  b.run();
  EXPECT_EQ(b.status, 0);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(b.elstra[k], 0.0);
}

TEST_F(BeamStrains, ISectionAndBoxHaveNoHingeLengthWords) {
  struct Case {
    int type;
    std::vector<std::pair<int, double>> words;
  };
  const Case cases[] = {
      {2, {{1, 0.4}, {2, 0.01}, {3, 0.2}, {4, 0.02}, {5, 0.2}, {6, 0.02}}},
      {3, {{1, 0.6}, {2, 0.02}, {3, 0.02}, {4, 0.02}, {5, 0.4}}},
  };
  for (const Case& c : cases) {
    Beam b;
    b.type = c.type;
    std::fill(b.tcrgeo.begin(), b.tcrgeo.end(), 0.0);
    for (auto [k, x] : c.words) b.tcrgeo[static_cast<std::size_t>(k - 1)] = x;
    b.tfle[4] = 5e6;
    b.upl[4] = 0.04;
    std::fill(b.elstra.begin() + 12, b.elstra.begin() + 18, 9.0);
    b.run();
    ASSERT_EQ(b.status, 0);
    EXPECT_GT(b.elstra[0], 0.0) << c.type;
    for (int k = 12; k < 18; ++k) EXPECT_EQ(b.elstra[k], 0.0) << c.type << " word " << k;
  }
}

TEST_F(BeamStrains, PeakOnlyModeChangesOnlyThePeakWordsOfTheComponents) {
  Beam b;
  b.icomp = 1;
  b.tfle[4] = 5e6;
  b.upl[4] = 0.04, b.upl[10] = 0.02;
  for (int k = 3; k < 12; ++k) b.elstra[static_cast<std::size_t>(k)] = -5.0;
  b.run();
  for (int k = 3; k < 12; ++k) {
    if (k == 3 || k == 6 || k == 9) {
      EXPECT_EQ(b.elstra[k], b.elstra[(k - 3) / 3]) << k;
    } else {
      EXPECT_EQ(b.elstra[k], -5.0) << k;
    }
  }
  EXPECT_GT(b.elstra[3], 0.0);
}

// A row of beams as a tower's strain update sees them: members of two beams
// sharing a section, tubes and a cone, midspan hinges, dents, elements that
// are not classic beams or not active in the model, stored plastic
// displacements of an earlier step, neighbouring members whose sections
// differ in one word. `bad` (a beam index, or -1) gets a tube
// whose wall is thicker than its radius.
struct Row {
  static constexpr int kBeams = 60, kRecord = 67;
  int bad = -1;
  R tfle, upl, tmidfo, tmidpl, tcrgeo, relpa, thapa = R(31, 0.0), tdent, elstra;
  I melgeo, melmat, meltyp, mgetyp, melex, mpevec, mmfail, melmod, mpstra;
  int status = 0;

  explicit Row(int bad_beam) : bad(bad_beam) {
    const int ngeo = kBeams / 2 + 1;
    tcrgeo.assign(20 * ngeo, 0.0);
    for (int g = 0; g < ngeo; ++g) {
      double* w = tcrgeo.data() + 20 * g;
      // Neighbouring sections differ in their wall only.
      w[1] = 0.4 + 0.02 * (g / 2);
      w[2] = 0.012 + 0.002 * (g % 2);
      if (g % 7 == 3) w[5] = w[1] + 0.1;  // a cone: a larger end 2
    }
    tcrgeo[20 * (ngeo - 1) + 1] = 0.5, tcrgeo[20 * (ngeo - 1) + 2] = 0.3;
    mgetyp.assign(ngeo, 1);
    for (int i = 0; i < kBeams; ++i) {
      melgeo.push_back(i == bad ? ngeo : i / 2 + 1);
      melmat.push_back(1);
      meltyp.push_back(i % 9 == 4 ? 11 : 15);
      melmod.push_back(i % 11 == 7 ? 1 : 0);
      melex.push_back(100 + i);
      mpevec.push_back(12 * i + 1);
      mmfail.push_back(i % 5 == 0 ? -4 : 1);
      mpstra.push_back(kRecord * i + 1);
      for (int k = 0; k < 12; ++k) {
        tfle.push_back(0.0);
        upl.push_back(0.0);
      }
      double* f = tfle.data() + 12 * i;
      double* u = upl.data() + 12 * i;
      f[0] = 1e6 * (i % 4), f[4] = (1.0 + 0.1 * (i % 7)) * 5e6, f[5] = 2e6 * (i % 3);
      f[10] = -0.5 * f[4] * (i % 3), f[11] = 1e6;
      u[0] = 0.001 * (i % 3), u[4] = 0.01 + 0.002 * i, u[5] = 0.003 * (i % 4);
      u[10] = 0.005 * (i % 2), u[11] = -0.002;
      for (int k = 0; k < 6; ++k) {
        tmidfo.push_back(k == 4 ? 3e6 : 0.0);
        tmidpl.push_back(k == 4 ? 0.02 : 0.0);
      }
      for (int k = 0; k < 14; ++k) relpa.push_back(0.0);
      relpa[14 * i] = kEll + 0.1 * (i % 5), relpa[14 * i + 3] = kEmod;
      relpa[14 * i + 5] = kSigy, relpa[14 * i + 13] = kLmax;
      for (int k = 0; k < 24; ++k) tdent.push_back(0.0);
      if (i % 6 == 1) tdent[24 * i] = 0.05;
      if (i % 8 == 3) tdent[24 * i + 22] = 1.0;
      for (int k = 0; k < kRecord; ++k) {
        elstra.push_back(k >= 18 && k < 42 ? 0.001 * (k - 18) * (i % 3) : 0.0);
      }
    }
    mpstra.push_back(kRecord * kBeams + 1);
    mpevec.push_back(12 * kBeams + 1);
  }
  void run() {
    STRA00(tfle.data(), upl.data(), relpa.data(), tcrgeo.data(), melgeo.data(), melmat.data(),
           meltyp.data(), thapa.data(), 20, 31, 14, mgetyp.data(), melex.data(), kBeams,
           elstra.data(), mpevec.data(), mmfail.data(), tmidpl.data(), tmidfo.data(), 0,
           tdent.data(), 24, 1, 2, melmod.data(), mpstra.data(), 6, status);
  }
  // Beam i alone, from the record `record`.
  R alone(int i, const R& record) {
    R s(record.begin() + kRecord * i, record.begin() + kRecord * (i + 1));
    const I pointers{1, 13}, record_pointers{1, kRecord + 1};
    int st = 0;
    STRA00(tfle.data() + 12 * i, upl.data() + 12 * i, relpa.data() + 14 * i, tcrgeo.data(),
           melgeo.data() + i, melmat.data() + i, meltyp.data() + i, thapa.data(), 20, 31, 14,
           mgetyp.data(), melex.data() + i, 1, s.data(), pointers.data(), mmfail.data() + i,
           tmidpl.data() + 6 * i, tmidfo.data() + 6 * i, 0, tdent.data() + 24 * i, 24, 1, 2,
           melmod.data() + i, record_pointers.data(), 6, st);
    EXPECT_EQ(st, 0) << i;
    return s;
  }
};

bool same_bits(const R& a, const R& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), sizeof(double) * a.size()) == 0;
}

class BeamStrainThreads : public TerminalTest {
 protected:
  void TearDown() override { set_thread_count(0); }
};

TEST_F(BeamStrainThreads, EveryThreadCountGivesTheRecordsAndTextOfOne) {
  // With a beam whose section fails, one thread reports it, stops there and
  // leaves the beams after it as they were; so must the workers, which may
  // have computed them.
  for (const int bad : {-1, 37}) {
    SCOPED_TRACE(bad);
    set_thread_count(1);
    Row one(bad);
    const R before = one.elstra;
    one.run();
    const std::string text = printed();
    if (bad < 0) {
      ASSERT_EQ(one.status, 0);
      EXPECT_EQ(text, "");
      // Each beam of the row gets what it gets alone (taken in the other
      // order, so that no section evaluation is left over from the beam
      // before it in the row).
      for (int i = Row::kBeams - 1; i >= 0; --i) {
        const R s = one.alone(i, before);
        const R row(one.elstra.begin() + Row::kRecord * i,
                    one.elstra.begin() + Row::kRecord * (i + 1));
        EXPECT_TRUE(same_bits(s, row)) << "beam " << i;
      }
      printed();
    } else {
      EXPECT_EQ(one.status, -1);
      EXPECT_NE(text.find("*** ERROR IN STRA00 ***"), std::string::npos) << text;
      EXPECT_FALSE(std::equal(before.begin(), before.begin() + Row::kRecord * bad,
                              one.elstra.begin()));
      EXPECT_TRUE(std::equal(before.begin() + Row::kRecord * (bad + 1), before.end(),
                             one.elstra.begin() + Row::kRecord * (bad + 1)));
    }
    for (const int threads : {2, 3, 8}) {
      set_thread_count(threads);
      Row many(bad);
      many.run();
      EXPECT_EQ(many.status, one.status) << threads;
      EXPECT_EQ(printed(), text) << threads;
      EXPECT_TRUE(same_bits(many.elstra, one.elstra)) << threads;
    }
  }
}

}  // namespace
}  // namespace zanto
